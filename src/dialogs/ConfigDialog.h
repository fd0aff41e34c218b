#ifndef CONFIGDIALOG_H
#define CONFIGDIALOG_H

#include <QDialog>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

class ColorBox;
class ColorButton;
class ColumnSeparatorBox;
class PreferencesHost;
class QCheckBox;
class QComboBox;
class QEvent;
class QGridLayout;
class QGroupBox;
class QLabel;
class QListWidget;
class QLocale;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTabWidget;

/**
 * \brief The preferences dialog: the user settings of the main window on the pages General,
 * Tables, 2D Plots, 3D Plots and Fitting, changed here and handed back when the user applies.
 *
 * The dialog reads the settings from its parent, the main window, while it is built; fonts
 * and 3D colours are working copies that only the pickers change. Nothing reaches the main
 * window before apply(), which writes every page back and saves the settings. A language
 * chosen in the language box takes effect at once, applied or not. The dialog reaches the main
 * window only as a PreferencesHost; without one, applying does nothing.
 */
class ConfigDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ConfigDialog(QWidget *parent, Qt::WindowFlags flags = Qt::WindowFlags());

public slots:
    //! Sets every text in the current language and fills the item lists from the main
    //! window's values again, so that choices not applied in them are lost; the first page
    //! becomes current.
    void languageChange();
    //! Lists the languages of the main window, each by the name its translation file gives it.
    void insertLanguagesList();
    //! apply(), then closes, unless the column separator was refused: then the dialog stays
    //! open on it, so that no other choice is lost.
    void accept() override;
    //! Writes every page into the main window and saves the settings. A column separator
    //! holding a digit, ".", "e", "E", "+" or "-" is refused with a warning, and then nothing
    //! at all is applied.
    void apply();
    void setCurrentPage(int index);
    //! Selects the item of \a separator, or shows it in the codes "\s" and "\t".
    void setColumnSeparator(const QString &separator);
    void pickBgColor();
    void pickTextColor();
    void pickHeaderColor();
    void pickTextFont();
    void pickHeaderFont();
    void pickAxesFont();
    void pickNumbersFont();
    void pickLegendFont();
    void pickTitleFont();
    //! "Scale Fonts" is offered only while layers follow their window's size.
    void enableScaleFonts();
    void showFrameWidth(bool on);
    void pickApplicationFont();
    void pickPanelsTextColor();
    void pickPanelsColor();
    void pickWorkspaceColor();
    //! The Graph::CurveType of the chosen default curve style; a line for none.
    int curveStyle() const;
    void pickDataMaxColor();
    void pickDataMinColor();
    void pick3DBackgroundColor();
    void pickMeshColor();
    void pickGridColor();
    void pick3DAxesColor();
    void pick3DNumbersColor();
    void pick3DLabelsColor();
    void pick3DTitleFont();
    void pick3DNumbersFont();
    void pick3DAxesFont();
    //! The number of points is asked for only for a uniform X function.
    void showPointsBox(bool);
    //! Switches the whole program to the language at \a index of the language box at once.
    void switchToLanguage(int index);

protected:
    //! A new language reaches the dialog: languageChange().
    void changeEvent(QEvent *event) override;

private slots:
    //! Shows how the chosen decimal separator writes a number.
    void updateDecSepPreview();

private:
    //! A widget whose text languageChange() sets.
    struct TranslatedText {
        QWidget *widget;
        const char *source;
        const char *comment;
    };
    struct TabTitle {
        QTabWidget *tabs;
        int index;
        const char *source;
    };

    PreferencesHost *host() const;
    // The controls that show a text of their own, registered for languageChange().
    QLabel *newLabel(const char *text, QWidget *buddy = nullptr);
    QCheckBox *newCheckBox(const char *text, const char *comment = nullptr);
    QPushButton *newButton(const char *text);
    QGroupBox *newGroupBox(const char *title);
    void addTab(QTabWidget *tabs, QWidget *page, const char *title);
    void keepTranslated(QWidget *widget, const char *source, const char *comment = nullptr);

    QWidget *generalPage();
    QWidget *applicationTab();
    QWidget *confirmationsTab();
    QWidget *colorsTab();
    QWidget *numericFormatTab();
    QWidget *tablesPage();
    QWidget *plots2DPage();
    QWidget *plotOptionsTab();
    QWidget *curvesTab();
    QWidget *ticksTab();
    QWidget *plotFontsTab();
    QWidget *printTab();
    QWidget *plots3DPage();
    QWidget *fittingPage();

    //! The item lists that follow the language and the main window's values.
    void fillTickStyles();
    void fillCurveStyles();
    void fillNumericFormats();
    void fillDecimalSeparators();
    void fitPageListWidth();
    //! The locale of the decimal separator entry, without group separators unless they are
    //! asked for.
    QLocale chosenLocale() const;
    //! What apply() does; false when the separator was refused.
    bool applyAll();
    void applyLocale(PreferencesHost *main) const;
    //! Asks for a colour in place of the 3D colour at \a index.
    void pick3DColor(int index);
    //! Asks for a font in place of \a font; false when the user cancelled.
    bool pickFont(QFont *font);

    QList<TranslatedText> m_texts;
    QList<TabTitle> m_tabTitles;

    // The working copies: fonts, in the order of the settings, and the 3D colour names.
    QFont m_tableTextFont;
    QFont m_tableHeaderFont;
    QFont m_plotAxesFont;
    QFont m_plotNumbersFont;
    QFont m_plotLegendFont;
    QFont m_plotTitleFont;
    QFont m_appFont;
    QFont m_plot3DTitleFont;
    QFont m_plot3DNumbersFont;
    QFont m_plot3DAxesFont;
    QStringList m_plot3DColors;

    QListWidget *m_pageList;
    QStackedWidget *m_pages;
    QLabel *m_header;

    // General.
    QComboBox *m_languageBox;
    QComboBox *m_styleBox;
    QPushButton *m_appFontButton;
    QComboBox *m_scriptingBox;
    QCheckBox *m_autoSave;
    QSpinBox *m_autoSaveMinutes;
    QSpinBox *m_undoLimit;
    QCheckBox *m_confirmFolders;
    QCheckBox *m_confirmTables;
    QCheckBox *m_confirmMatrices;
    QCheckBox *m_confirmPlots2D;
    QCheckBox *m_confirmPlots3D;
    QCheckBox *m_confirmNotes;
    ColorButton *m_workspaceColor;
    ColorButton *m_panelsColor;
    ColorButton *m_panelsTextColor;
    QSpinBox *m_decimalDigits;
    QComboBox *m_decimalSeparators;
    QCheckBox *m_groupSeparators;
    QLabel *m_preview;
    QComboBox *m_numericFormat;

    // Tables.
    QCheckBox *m_tableComments;
    ColumnSeparatorBox *m_columnSeparator;
    ColorButton *m_tableBackground;
    ColorButton *m_tableText;
    ColorButton *m_tableHeader;

    // 2D plots.
    QCheckBox *m_autoscale;
    QCheckBox *m_scaleFonts;
    QCheckBox *m_title;
    QCheckBox *m_allAxes;
    QCheckBox *m_antialiasing;
    QCheckBox *m_axesBackbones;
    QCheckBox *m_canvasFrame;
    QLabel *m_frameWidthLabel;
    QSpinBox *m_frameWidth;
    QSpinBox *m_axesLineWidth;
    QSpinBox *m_margin;
    QCheckBox *m_doNotResize;
    QComboBox *m_curveStyle;
    QSpinBox *m_lineWidth;
    QSpinBox *m_symbolSize;
    QComboBox *m_majorTicks;
    QSpinBox *m_majorTicksLength;
    QComboBox *m_minorTicks;
    QSpinBox *m_minorTicksLength;
    QCheckBox *m_scaleLayersOnPrint;
    QCheckBox *m_printCropmarks;

    // 3D plots.
    QSpinBox *m_resolution;
    QCheckBox *m_legend3D;
    QCheckBox *m_projection;
    QCheckBox *m_smoothLine;
    QCheckBox *m_orthogonal;
    QCheckBox *m_autoscale3D;

    // Fitting.
    QRadioButton *m_uniformX;
    QRadioButton *m_sameX;
    QLabel *m_pointsLabel;
    QSpinBox *m_points;
    QCheckBox *m_twoPointsLinear;
    QGroupBox *m_peakCurves;
    ColorBox *m_peaksColor;
    QSpinBox *m_significantDigits;
    QCheckBox *m_writeToLog;
    QCheckBox *m_pasteToPlot;
    QCheckBox *m_scaleErrors;
};

#endif // CONFIGDIALOG_H
