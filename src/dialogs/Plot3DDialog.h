#ifndef PLOT3DDIALOG_H
#define PLOT3DDIALOG_H

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <optional>

class EditedPages;
class Graph3D;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTabWidget;

/**
 * \brief The "Surface Plot Options" dialog of a 3D plot: its scales, axis titles and ticks,
 * title, colours, view options and, for a plot of markers, the marker options, one page each.
 *
 * Its creator fills it from the plot through the set-up slots and connects its signals to the
 * plot. Apply and OK send the current page only; a few view controls send at once. The dialog
 * keeps the values of every axis and shows those of the axis chosen in a page's list, so that
 * switching the axis drops edits not applied yet.
 */
class Plot3DDialog : public QDialog
{
    Q_OBJECT

public:
    explicit Plot3DDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    //! The title font of axis 0 (x), 1 (y) or 2 (z); a default font for any other axis.
    QFont axisFont(int axis) const;
    //! [start, end, majors, minors, scale type index] of \a axis as texts, the numbers with
    //! six significant digits; they become the kept scale texts of that axis.
    QStringList scaleOptions(int axis, double start, double end, const QString &majors,
                             const QString &minors);

signals:
    // Everything the dialog changes reaches the plot through these; it never calls the plot.
    void showWorksheet();
    void updatePoints(double size, bool smooth);
    void updateBars(double radius);
    //! The opacity from 0 to 1.
    void updateTransparency(double opacity);
    //! The colour of the highest data values, then that of the lowest.
    void updateDataColors(const QColor &highest, const QColor &lowest);
    void updateColors(const QColor &mesh, const QColor &axes, const QColor &numbers,
                      const QColor &labels, const QColor &background, const QColor &grid);
    void updateTitle(const QString &text, const QColor &color, const QFont &font);
    void updateResolution(int resolution);
    void showColorLegend(bool show);
    void setOrtho(bool on);
    void updateLabel(int axis, const QString &title, const QFont &font);
    //! Start, end, major and minor tick counts and scale type index of \a axis, as texts.
    void updateScale(int axis, const QStringList &options);
    void updateTickLength(int axis, double majorLength, double minorLength);
    void adjustLabels(int distance);
    void setNumbersFont(const QFont &font);
    void updateMeshLineWidth(int width);
    //! Factors: 1 is 100 % in the zoom boxes.
    void updateZoom(double zoom);
    void updateScaling(double x, double y, double z);
    void updateCones(double radius, int quality);
    void updateCross(double radius, double width, bool smooth, bool boxed);
    //! The user chose a colour map file.
    void setDataColorMap(const QString &fileName);

public slots:
    //! Sends the values of the current page, changed or not; false, after telling the user,
    //! when the page holds a limit or a number that cannot be drawn, and then nothing is sent.
    bool updatePlot();
    //! Closes only after the current page was applied.
    void accept() override;
    //! Asks for the plot's source and closes without applying.
    void worksheet();
    //! Sends the zoom boxes while the General page is current.
    void changeZoom(double);
    //! Sends the opacity while the Colors page is current.
    void changeTransparency(int val);

    void setPlot(Graph3D *plot);
    void setColors(const QColor &title, const QColor &mesh, const QColor &axes, const QColor &num,
                   const QColor &label, const QColor &bg, const QColor &grid);
    //! The colour of the highest data values, then that of the lowest.
    void setDataColors(const QColor &minColor, const QColor &maxColor);
    //! The opacity box shows \a t from 0 to 1 as a whole percentage, truncated.
    void setTransparency(double t);
    void setTitle(const QString &title);
    void setTitleFont(const QFont &font);
    void setResolution(int r);
    void showLegend(bool show);
    void setOrthogonal(bool on);
    //! The x, y and z titles.
    void setAxesLabels(const QStringList &list);
    void setAxesFonts(const QFont &xf, const QFont &yf, const QFont &zf);
    void setNumbersFonts(const QFont &f);
    //! Start, end, major and minor tick counts and scale type of x, y and z, as texts.
    void setScales(const QStringList &list);
    //! Major and minor tick lengths of x, y and z, as texts.
    void setAxesTickLengths(const QStringList &list);
    //! The line width box shows \a lw truncated.
    void setMeshLineWidth(double lw);
    void setLabelsDistance(int dist);
    //! The zoom boxes show factors as percentages.
    void setZoom(double zoom);
    void setScaling(double xVal, double yVal, double zVal);

    // For plots that lack what these options change: the controls stay, disabled.
    void disableAxesOptions();
    void disableMeshOptions();
    void disableLegend();
    void disableGridOptions();

    //! Adds the "Points" page of the dot, cross-hair and cone options.
    void initPointsOptionsStack();
    // Show one marker's options on the "Points" page, which must exist.
    void showPointsTab(double rad, bool smooth);
    void showCrossHairTab(double rad, double linewidth, bool smooth, bool boxed);
    void showConesTab(double rad, int quality);
    //! Adds the "Bars" page with the bar radius \a rad.
    void showBarsTab(double rad);
    //! Shows the button that opens the plot's source, captioned \a text; an empty text
    //! leaves it as it is.
    void customWorksheetBtn(const QString &text);

    void showTitleTab();
    void showAxisTab();
    void showGeneralTab();

    // The colour choosers; each gives back the colour kept afterwards.
    QColor pickFromColor();
    QColor pickToColor();
    QColor pickMeshColor();
    QColor pickAxesColor();
    QColor pickTitleColor();
    QColor pickNumberColor();
    QColor pickBgColor();
    QColor pickLabelColor();
    QColor pickGridColor();

    void pickTitleFont();
    //! The title font of the axis chosen on the Axis page.
    void pickAxisLabelFont();
    void pickNumbersFont();
    //! Asks for a colour map file and hands it on at once.
    void pickDataColorMap();

    //! A Greek letter chooser beside the dialog, until the user closes it.
    void showLowerGreek();
    void showUpperGreek();
    //! Inserts \a letter into the title box of the Title or the Axis page, when one of them
    //! is current.
    void addSymbol(const QString &letter);

    //! Shows the kept scale texts of \a axis on the Scale page.
    void viewScaleLimits(int axis);
    //! Shows the kept title and tick lengths of \a axis on the Axis page.
    void viewAxisOptions(int axis);

private:
    QWidget *scalePage();
    QWidget *axisPage();
    QWidget *titlePage();
    QWidget *colorsPage();
    QWidget *generalPage();
    //! The buttons of the two Greek letter choosers, added to \a row.
    void addGreekButtons(QHBoxLayout *row, QWidget *page);
    void showGreek(int charSet);
    QColor chooseColor(QColor &stored);
    void chooseFont(QFont &stored);
    //! The point options page, which must exist, showing the options of marker \a style.
    void showPointStyle(int style);
    //! False, after telling the user, when a box holds no number.
    bool applyPointOptions();
    void applyGeneral();
    //! False, after telling the user, when the limits are refused.
    bool applyScale();
    //! False, after telling the user, when a tick length is no number.
    bool applyAxis();
    void emitZoom();
    //! The plot's own value of limit \a end (0 start, 1 end) of \a axis while \a box shows
    //! the text the plot gave for it; none once the text was changed.
    std::optional<double> plotLimit(int axis, int end, const QLineEdit *box) const;
    //! The finite number in \a box, the \a what of the plot, as limitOf() reads it; none,
    //! after telling the user, with the focus in the box, when it holds none.
    std::optional<double> numberIn(QLineEdit *box, const QString &what);
    //! The value of the expression in \a box; none, after the parser's message under
    //! \a errorTitle and with the focus in the box, when the parser refuses it.
    std::optional<double> limitOf(QLineEdit *box, const QString &errorTitle);

    QPointer<Graph3D> m_plot;
    QFont m_titleFont;
    //! Title fonts of x, y and z.
    std::array<QFont, 3> m_axisFonts;
    QFont m_numbersFont;
    QStringList m_labels;
    //! Five texts an axis: start, end, major and minor tick counts, scale type index.
    QStringList m_scales;
    //! The scale texts as the plot gave them, with its own start and end of each axis beside
    //! them: a limit whose text is left as it came is sent back exactly, not rounded to the
    //! six digits of its text, so that an unedited Scale page changes nothing.
    QStringList m_plotScales;
    //! Start and end of x, y and z; empty when the scales came without a plot.
    QVector<double> m_plotLimits;
    //! Two texts an axis: major and minor tick length.
    QStringList m_tickLengths;
    QColor m_titleColor;
    QColor m_meshColor;
    QColor m_bgColor;
    QColor m_axesColor;
    QColor m_numColor;
    QColor m_labelColor;
    QColor m_gridColor;
    //! The colour of the highest data values, edited with "Max".
    QColor m_fromColor;
    //! The colour of the lowest data values, edited with "Min".
    QColor m_toColor;

    QTabWidget *m_tabs;
    EditedPages *m_edited;
    QPushButton *m_worksheetButton = nullptr;

    QWidget *m_scalePage = nullptr;
    QListWidget *m_scaleAxes = nullptr;
    QLineEdit *m_fromBox = nullptr;
    QLineEdit *m_toBox = nullptr;
    QComboBox *m_scaleTypeBox = nullptr;
    QGroupBox *m_ticksGroup = nullptr;
    QSpinBox *m_majorsBox = nullptr;
    QSpinBox *m_minorsBox = nullptr;

    QWidget *m_axisPage = nullptr;
    QListWidget *m_axisList = nullptr;
    QLineEdit *m_axisTitleBox = nullptr;
    QLineEdit *m_majorLengthBox = nullptr;
    QLineEdit *m_minorLengthBox = nullptr;

    QWidget *m_titlePage = nullptr;
    QLineEdit *m_titleBox = nullptr;

    QWidget *m_colorsPage = nullptr;
    QSpinBox *m_opacityBox = nullptr;
    QPushButton *m_meshColorButton = nullptr;
    QPushButton *m_gridColorButton = nullptr;
    QGroupBox *m_coordinateColors = nullptr;

    QWidget *m_generalPage = nullptr;
    QCheckBox *m_legendBox = nullptr;
    QCheckBox *m_orthoBox = nullptr;
    QSpinBox *m_lineWidthBox = nullptr;
    QSpinBox *m_resolutionBox = nullptr;
    QPushButton *m_numbersFontButton = nullptr;
    QSpinBox *m_distanceBox = nullptr;
    QDoubleSpinBox *m_zoomBox = nullptr;
    //! The zoom boxes of x, y and z.
    std::array<QDoubleSpinBox *, 3> m_axisZoomBoxes{};

    // The optional pages stay null until the creator asks for them.
    QWidget *m_pointsPage = nullptr;
    QComboBox *m_pointStyleBox = nullptr;
    QStackedWidget *m_pointOptions = nullptr;
    QLineEdit *m_dotWidthBox = nullptr;
    QCheckBox *m_smoothDotsBox = nullptr;
    QLineEdit *m_crossRadiusBox = nullptr;
    QLineEdit *m_crossWidthBox = nullptr;
    QCheckBox *m_smoothCrossBox = nullptr;
    QCheckBox *m_boxedCrossBox = nullptr;
    QLineEdit *m_coneWidthBox = nullptr;
    QSpinBox *m_coneQualityBox = nullptr;

    QWidget *m_barsPage = nullptr;
    QLineEdit *m_barsWidthBox = nullptr;
};

#endif // PLOT3DDIALOG_H
