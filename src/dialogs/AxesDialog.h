#ifndef AXESDIALOG_H
#define AXESDIALOG_H

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QList>
#include <QPointer>
#include <QStringList>

#include <array>

class ColorBox;
class ColorButton;
class EditedPages;
class Graph;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPen;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTextEdit;

/**
 * \brief The "General Plot Options" dialog of one 2D layer: its scales, grid, axes and the
 * drawing options that all axes share, each on a page of its own.
 *
 * Most controls change the layer at once; Apply applies the page that is current, OK every
 * page changed since it was applied as well, and Cancel only hides the dialog. What was
 * changed for one axis goes to it before the page shows another. The parent is the main window, a TableDirectory, which names
 * the worksheets that axis labels may come from. The dialog does not own the layer and acts
 * on it only while the layer lives.
 *
 * Axes are named three ways here: the rows of the axis lists (0 bottom, 1 left, 2 top,
 * 3 right), the plot axis ids of the layer (Graph::mapToQwtAxis() turns a row into one) and
 * the scale positions that a double click on an axis reports (0 bottom, 1 top, 2 left,
 * 3 right).
 */
class AxesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AxesDialog(QWidget *parent = nullptr, Qt::WindowFlags fl = {});

    //! Fills every page from \a g; nothing for null, or when the parent is no TableDirectory.
    void setGraph(Graph *g);

public slots:
    //! Shows the label type of the Axis page's axis as the layer has it.
    void setAxisType(int);
    //! The title of the axis of list row \a row.
    void updateTitleBox(int row);
    //! Applies the current page; false when an input was refused, after a message.
    bool updatePlot();
    //! Shows the scale of the Scale page's axis.
    void updateScale();
    // Step or tick count, as the two radio buttons choose.
    void stepEnabled();
    void stepDisabled();
    void majorGridEnabled(bool on);
    void minorGridEnabled(bool on);
    //! Shows the grid lines of list row \a row: 0 horizontal, 1 vertical.
    void showGridOptions(int row);
    //! Applies the current page and closes the dialog when nothing was refused.
    void accept() override;
    void customAxisFont();
    void showAxis();
    void updateShowBox(int row);
    void drawFrame(bool on);
    void pickAxisColor();
    void pickAxisNumColor();
    void updateAxisColor(int);
    //! The plot axis of the Axis page's current row; -1 without one.
    int mapToQwtAxisId() const;
    void updateTickLabelsList(bool on);
    //! Applies the scale of \a type (0 linear, 1 logarithmic) and offers its minor tick counts.
    void updateMinorTicksList(int type);
    void setTicksType(int);
    //! Selects the axis at scale position \a position on the Scale or the Axis page, whichever
    //! is current; a position outside 0..3 leaves no axis selected.
    void setCurrentScale(int position);
    void updateMajTicksType(int);
    void updateMinTicksType(int);
    //! Writes the lines of the chosen direction, the zero lines and the grid's axes to the
    //! layer, while the Grid page is current.
    void updateGrid();
    void updateFrame(int width);
    //! Applies the format, precision or pattern shown to the Axis page's axis.
    void setLabelsNumericFormat(int);
    void updateLabelsFormat(int);
    //! Offers \a names besides the project's columns as label sources.
    void insertColList(const QStringList &names);
    //! Shows the format controls of the label type at \a index of the type list.
    void showAxisFormatOptions(int index);
    void setBaselineDist(int);
    void changeBaselineDist(int value);
    void changeMinorTicksLength(int minor);
    void changeMajorTicksLength(int major);
    void pickCanvasFrameColor();
    void changeAxesLinewidth(int width);
    void drawAxesBackbones(bool on);
    void showGeneralPage();
    void showAxesPage();
    void showGridPage();
    void showFormulaBox();
    void showAxisFormula(int axis);
    void customAxisLabelFont();
    //! Selects the first row of every axis and grid list, then shows the dialog as a modal
    //! one and returns 0 at once, without waiting for it to close.
    int exec() override;

private slots:
    //! Carries the axis row between the Scale and the Axis page, whichever was left last.
    void pageChanged(QWidget *page);

private:
    static constexpr int axisCount = 4;

    void buildScalePage();
    void buildGridPage();
    void buildAxesPage();
    void buildGeneralPage();

    //! The Scale branch of updatePlot(): nothing is applied unless every value is accepted.
    //! Limits at or below 0 on a logarithmic scale are refused, but when the scale has just
    //! been made logarithmic: it then shows the positive part of the data.
    bool applyScale();
    //! What was changed on \a page for the axis of row \a shownRow of its \a list goes to
    //! that axis, now that the list has another row; \a shownRow becomes that row.
    void keepEditsOfRow(QListWidget *list, QWidget *page, int &shownRow);
    //! The value of the formula in \a field; false, after the box titled \a title that gives
    //! the parser's complaint, with the focus on \a field.
    bool readValue(QLineEdit *field, const QString &title, double &value) const;
    //! Empties the minor tick counts and offers those of a \a logarithmic scale or a linear one;
    //! the count of the Scale page's axis becomes the current text.
    void fillMinorTicksBox(bool logarithmic);
    //! The General branch of updatePlot().
    void applyGeneral();

    //! Everything the layer is told about one axis at once.
    struct AxisOptions {
        int axis;
        int type;
        QString formatInfo;
        bool axisOn;
        int majTicksType;
        int minTicksType;
        bool labelsOn;
        QColor axisColor;
        int format;
        int prec;
        int rotation;
        int baselineDist;
        QString formula;
        QColor labelsColor;
    };
    //! The options of the Axis page's axis as the page shows them.
    AxisOptions currentAxisOptions() const;
    //! Hands \a options to the layer; nothing when labels from a worksheet have none to come
    //! from.
    void applyAxisOptions(const AxisOptions &options);
    //! The Axis branch of updatePlot(); false when the formula was refused.
    bool applyAxis();
    //! The tick type chosen in \a box, when it is not the one in \a types already, becomes
    //! that of the Axis page's axis and is applied.
    void applyTicksType(const QComboBox *box, QList<int> &types);
    //! The controls that mean something only for a shown axis.
    void enableShownAxisControls(bool on);
    //! The label type code of the current type entry; 0 without one.
    int currentLabelType() const;
    //! Takes the format shown into the format information of \a axis for labels of \a type;
    //! \a dropEmptyParts reads a stored origin and pattern without their empty parts.
    void refreshFormatInfo(int axis, int type, bool dropEmptyParts = false);
    //! Whether the formula, when one is asked for, evaluates; when not the user is told.
    bool formulaAccepted();

    //! The colour, line type and thickness controls of one kind of grid line.
    struct GridPenControls {
        ColorBox *color;
        QComboBox *style;
        QSpinBox *width;
        void show(const QPen &pen) const;
        QPen pen() const;
        void setEnabled(bool on) const;
    };
    //! Whether the General page is current: only then do its controls act at once.
    bool generalPageCurrent() const;
    //! Asks for a colour starting from that of \a button; true when the button took another.
    bool pickColor(ColorButton *button);

    QPointer<Graph> m_graph;
    QStringList tickLabelsShown;
    QStringList labelsFormatInfo;
    QStringList tableNames;
    QList<int> majorTicksTypes;
    QList<int> minorTicksTypes;
    QList<int> labelsTypes;
    QList<int> axesBaselines;
    std::array<QFont, axisCount> axisFonts;
    std::array<bool, axisCount> axisShown{};
    int bottomLabelsAngle = 0;
    int topLabelsAngle = 0;

    QTabWidget *m_tabs;
    QWidget *m_scalePage;
    QWidget *m_gridPage;
    QWidget *m_axesPage;
    QWidget *m_generalPage;
    //! The Scale or the Axis page, whichever was entered last.
    QWidget *m_lastPage;

    EditedPages *m_edited;
    //! The rows whose axis the Scale and the Axis page show.
    int m_shownScaleRow = -1;
    int m_shownAxisRow = -1;
    //! Set while the scale type changes.
    bool m_typeSwitch = false;

    // Scale page.
    QListWidget *m_scaleAxesList;
    QLineEdit *m_fromEdit;
    QLineEdit *m_toEdit;
    QComboBox *m_scaleTypeBox;
    QCheckBox *m_invertedBox;
    QRadioButton *m_stepButton;
    QLineEdit *m_stepEdit;
    QComboBox *m_stepUnitBox;
    QRadioButton *m_majorTicksButton;
    QSpinBox *m_majorTicksBox;
    QComboBox *m_minorTicksBox;

    // Grid page.
    QListWidget *m_gridList;
    QCheckBox *m_majorGridBox;
    QCheckBox *m_minorGridBox;
    GridPenControls m_majorPen;
    GridPenControls m_minorPen;
    QComboBox *m_xAxisBox;
    QComboBox *m_yAxisBox;
    QCheckBox *m_xZeroLineBox;
    QCheckBox *m_yZeroLineBox;

    // Axis page.
    QListWidget *m_axesList;
    QCheckBox *m_showAxisBox;
    QGroupBox *m_titleGroup;
    QTextEdit *m_titleEdit;
    QPushButton *m_titleFontButton;
    QComboBox *m_labelTypeBox;
    QPushButton *m_axisFontButton;
    ColorButton *m_axisColorButton;
    QComboBox *m_majorTicksTypeBox;
    QComboBox *m_minorTicksTypeBox;
    QSpinBox *m_standoffBox;
    QGroupBox *m_showLabelsGroup;
    QLabel *m_columnLabel;
    QComboBox *m_columnBox;
    QLabel *m_tableLabel;
    QComboBox *m_tableBox;
    QLabel *m_formatLabel;
    QComboBox *m_formatBox;
    QLabel *m_precisionLabel;
    QSpinBox *m_precisionBox;
    QSpinBox *m_angleBox;
    ColorButton *m_labelsColorButton;
    QCheckBox *m_formulaBox;
    QTextEdit *m_formulaEdit;

    // General page.
    QGroupBox *m_frameGroup;
    ColorButton *m_frameColorButton;
    QSpinBox *m_frameWidthBox;
    QCheckBox *m_backbonesBox;
    QSpinBox *m_axesLinewidthBox;
    QSpinBox *m_majorTicksLengthBox;
    QSpinBox *m_minorTicksLengthBox;
};

#endif // AXESDIALOG_H
