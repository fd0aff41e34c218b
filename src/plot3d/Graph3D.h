#ifndef GRAPH3D_H
#define GRAPH3D_H

#include "plot3d/RangedSurfacePlot.h"
#include "widgets/MyWidget.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstddef>
#include <utility>
#include <vector>

class Matrix;
class QContextMenuEvent;
class QEvent;
class QPixmap;
class QResizeEvent;
class QShowEvent;
class QTimer;
class Table;
class UserFunction;

/**
 * \brief The project window that shows one surface in an OpenGL view: a formula z = f(x, y),
 * worksheet columns or a matrix.
 *
 * It owns the 3D library's surface plot and keeps beside it every setting that the library
 * does not give back in a readable form (colours, fonts, titles, marker options, the data
 * source and the style chosen last), so that dialogs, the project file and copies can read
 * them. Data and style changes end with the common refresh update().
 */
class Graph3D : public MyWidget
{
    Q_OBJECT

public:
    //! The marker drawn at every data point; NoPoints draws the surface in a plain style.
    enum PointStyle { NoPoints = 0, Dots = 1, VerticalBars = 2, HairCross = 3, Cones = 4 };
    Q_ENUM(PointStyle)

    explicit Graph3D(const QString &label = QString(), QWidget *parent = nullptr,
                     const QString &name = QString(), Qt::WindowFlags flags = Qt::WindowFlags());
    ~Graph3D() override;

signals:
    void showContextMenu();
    void showOptionsDialog();
    void modified();
    //! A marker style was changed from the options dialog.
    void custom3DActions(QWidget *window);

public slots:
    //! Creates the surface plot, the rotation timer and every default of a new window.
    void initPlot();
    //! Tick counts, axis titles and coordinate style of a new plot.
    void initCoord();

    //! Shows \a formula over the given ranges and fits the view to it; does not repaint.
    void addFunction(const QString &formula, double xl, double xr, double yl, double yr, double zl,
                     double zr);
    //! addFunction() followed by the common refresh.
    void insertFunction(const QString &formula, double xl, double xr, double yl, double yr,
                        double zl, double zr);

    Matrix *matrix() const { return m_sourceMatrix; }
    //! Drops the data source and leaves an empty box.
    void clearData();
    bool hasData() const { return m_surfacePlot->hasData(); }

    //! The formula object of a formula surface; null for data plots and empty windows.
    UserFunction *userFunction() const { return m_formulaSurface; }
    //! The formula of a formula surface, else the text naming the data source.
    QString formula() const;

    //! Scales the number, title and axis title fonts by \a factor.
    void scaleFonts(double factor);
    void setIgnoreFonts(bool ignore) { m_ignoreFontScaling = ignore; }

    bool isOrthogonal() const { return m_surfacePlot->ortho(); }
    void setOrtho(bool on);
    void setOrtho() { setOrtho(true); }

    // The coordinate system. A direction is 0 x, 1 y or 2 z; a setter acts on the four axes
    // of its direction, a getter reads the first one. Fonts in list form are those of project
    // lines: a tag, then family, point size, weight and italic.
    QStringList axesLabels() const { return m_axisTitles; }
    //! Sets the title and title font of \a direction; repaints and marks the window modified.
    void updateLabel(int direction, const QString &title, const QFont &font);
    //! Items 0, 1, 2 are the x, y and z titles.
    void setAxesLabels(const QStringList &labels);
    //! Gives the stored titles to the axes again, after the coordinate system was rebuilt.
    void resetAxesLabels();
    QFont xAxisLabelFont() const { return axis(Qwt3D::X1).labelFont(); }
    QFont yAxisLabelFont() const { return axis(Qwt3D::Y1).labelFont(); }
    QFont zAxisLabelFont() const { return axis(Qwt3D::Z1).labelFont(); }
    void setXAxisLabelFont(const QFont &font);
    void setYAxisLabelFont(const QFont &font);
    void setZAxisLabelFont(const QFont &font);
    void setXAxisLabelFont(const QStringList &fields);
    void setYAxisLabelFont(const QStringList &fields);
    void setZAxisLabelFont(const QStringList &fields);
    QFont numbersFont() const { return axis(Qwt3D::X1).numberFont(); }
    //! The number font of all twelve axes; repaints.
    void setNumbersFont(const QFont &font);
    void setNumbersFont(const QStringList &fields);
    double xStart() const { return limits(Qwt3D::X1).first; }
    double xStop() const { return limits(Qwt3D::X1).second; }
    double yStart() const { return limits(Qwt3D::Y1).first; }
    double yStop() const { return limits(Qwt3D::Y1).second; }
    double zStart() const { return limits(Qwt3D::Z1).first; }
    double zStop() const { return limits(Qwt3D::Z1).second; }
    //! For x, y and z: start, stop, major and minor tick counts, scale type (0 linear, 1 log10).
    QStringList scaleLimits() const;
    //! Applies start, stop, major and minor counts and scale type (\a options, as texts) to
    //! \a direction. New limits evaluate the formula or read the data again over all six.
    void updateScale(int direction, const QStringList &options);

    //! Major and minor tick counts of x, y and z.
    QStringList scaleTicks() const;
    //! The six counts of scaleTicks(), or a tag and the six counts.
    void setTicks(const QStringList &counts);
    //! Tick lengths of \a direction; repaints.
    void updateTickLength(int direction, double majorLength, double minorLength);
    //! Distance of the axis titles from their axes; marks the window modified.
    void adjustLabels(int distance);
    int labelsDistance() const { return m_axisTitleDistance; }
    //! Major and minor tick lengths of x, y and z.
    QStringList axisTickLengths() const;
    //! The six lengths of axisTickLengths(), or a tag and the six lengths.
    void setTickLengths(const QStringList &lengths);

    double meshLineWidth() const { return m_surfacePlot->meshLineWidth(); }
    //! The sides of the coordinate box that show grid lines.
    int grids() const { return m_surfacePlot->coordinates()->grids(); }

    double xRotation() const { return m_surfacePlot->xRotation(); }
    double yRotation() const { return m_surfacePlot->yRotation(); }
    double zRotation() const { return m_surfacePlot->zRotation(); }
    double xScale() const { return m_surfacePlot->xScale(); }
    double yScale() const { return m_surfacePlot->yScale(); }
    double zScale() const { return m_surfacePlot->zScale(); }
    double xShift() const { return m_surfacePlot->xShift(); }
    double yShift() const { return m_surfacePlot->yShift(); }
    double zShift() const { return m_surfacePlot->zShift(); }
    double zoom() const { return m_surfacePlot->zoom(); }
    // The plot ignores unchanged values; a change repaints and comes back as one of the
    // *Changed() signals below.
    void setRotation(double x, double y, double z);
    void setScale(double x, double y, double z);
    void setShift(double x, double y, double z);
    void setZoom(double zoom);
    // As setScale() and setZoom(), but also rebuild the display data under the wait cursor.
    void updateScaling(double x, double y, double z);
    void updateZoom(double zoom);

    Qwt3D::PLOTSTYLE plotStyle() const { return m_surfacePlot->plotStyle(); }
    Qwt3D::FLOORSTYLE floorStyle() const { return m_surfacePlot->floorStyle(); }
    Qwt3D::COORDSTYLE coordStyle() const { return m_surfacePlot->coordinates()->style(); }

    // Every change of the view, by mouse or by a setter, marks the window modified.
    void zoomChanged(double);
    void rotationChanged(double, double, double);
    void scaleChanged(double, double, double);
    void shiftChanged(double, double, double);

    double transparency() const { return m_dataAlpha; }
    QColor minDataColor() const { return m_dataColorMin; }
    QColor maxDataColor() const { return m_dataColorMax; }
    QColor meshColor() const { return m_meshLineColor; }
    QColor axesColor() const { return m_axesLineColor; }
    QColor labelColor() const { return m_axisTitleColor; }
    QColor numColor() const { return m_axisNumberColor; }
    QColor bgColor() const { return m_backgroundFillColor; }
    QColor gridColor() const { return m_gridLineColor; }
    QString colorMap() const { return m_colorMapFile; }
    QFont titleFont() const { return m_titleTextFont; }
    QString plotTitle() const { return m_titleText; }
    QColor titleColor() const { return m_titleTextColor; }
    int resolution() const { return m_surfacePlot->resolution(); }
    bool isLegendOn() const { return m_legendShown; }
    //! The range that the colour legend shows.
    std::pair<double, double> legendLimits() const { return m_legendLimits; }

    // The colours of mesh, axes, axis numbers, axis titles, background and grid. setColors()
    // applies those that differ from the stored ones and neither repaints nor says so;
    // updateColors() then also rebuilds, repaints and marks the window modified.
    void setColors(const QColor &mesh, const QColor &axes, const QColor &numbers,
                   const QColor &labels, const QColor &background, const QColor &grid);
    void updateColors(const QColor &mesh, const QColor &axes, const QColor &numbers,
                      const QColor &labels, const QColor &background, const QColor &grid);
    //! A "colors" project line split at tabs without empty fields: the tag, six colours, and
    //! optionally the two data colours, the data alpha and a colour map file.
    void setColors(const QStringList &fields);
    //! A ramp of 255 colours from \a max at the lowest values to \a min at the highest; the
    //! colour map file stays named. Nothing happens when both are the present ones.
    void setDataColors(const QColor &min, const QColor &max);
    //! Reads a colour map: one colour a line, red, green and blue from 0 to 255, the lowest
    //! values first. False for an empty name or a file that does not open.
    static bool openColorMap(Qwt3D::ColorVector &table, const QString &fileName);
    //! Colours the data from a colour map file, opaque whatever the transparency. A file that
    //! opens becomes the window's map even without colours; then the present colours stay.
    void setDataColorMap(const QString &fileName);
    //! The alpha of the data colours, stored and given to the colour table; repaints and
    //! marks the window modified.
    void changeTransparency(double alpha);
    //! Stores the alpha; only one within 0 to 1 reaches the colour table.
    void setTransparency(double alpha);
    //! Repaints and marks the window modified when the legend appears or goes.
    void showColorLegend(bool show);
    //! Every \a resolution-th data point; a change rebuilds and marks the window modified.
    void setResolution(int resolution);
    //! Legend, resolution and axis title distance; marks the window modified.
    void setOptions(bool legend, int resolution, int distance);
    //! An "options" project line split at tabs: the tag, legend flag, resolution, distance.
    void setOptions(const QStringList &fields);

    // The title. setTitle() and setTitleFont() neither repaint nor say so.
    void setTitle(const QString &text, const QColor &color, const QFont &font);
    void updateTitle(const QString &text, const QColor &color, const QFont &font);
    //! A "title" project line split at tabs with empty fields kept: the tag, text, colour
    //! name, then family, point size, weight and italic of the font.
    void setTitle(const QStringList &fields);
    void setTitleFont(const QFont &font);

    //! The common refresh after a data or style change: axis titles, display data, repaint.
    void update();

    double pointsSize() const { return m_pointSize; }
    bool smoothPoints() const { return m_pointsSmooth; }
    bool smoothCrossHair() const { return m_crossHairSmooth; }
    bool boxedCrossHair() const { return m_crossHairBoxed; }
    double crossHairRadius() const { return m_crossHairRad; }
    double crossHairLinewidth() const { return m_crossHairWidth; }
    double coneRadius() const { return m_conesRad; }
    int coneQuality() const { return m_conesQuality; }
    PointStyle pointType() const { return m_pointStyle; }

    Table *getTable() const { return m_worksheet; }

    //! One step of the rotation animation: a degree more about each axis.
    void rotate();
    bool isAnimated() const;
    //! Starts or stops the rotation animation.
    void animate(bool on);
    void animate() { animate(true); }

    //! Fits scale factors, zoom and tick lengths to the data box.
    void findBestLayout();
    //! Whether data changes fit the view to the data again.
    bool autoscale() const { return m_autoScaling; }
    void setAutoscale(bool on) { m_autoScaling = on; }
    void setAutoscale() { setAutoscale(true); }

    //! Takes over every display setting of \a g, but not its data.
    void copy(Graph3D *g);

    // The plain plot styles; the wireframe and hidden-line styles hide the colour legend.
    void setLineGrid();
    void setHiddenLineGrid();
    void setNoGrid();
    void setFilledMesh();

    // A marker at every data point, built from the present marker options.
    void setPointsMesh();
    void setBarsPlot();
    void setCrossMesh();
    void setConesMesh();

    void setFloorData();
    void setFloorIsolines();
    void setEmptyFloor();
    void setBoxed();
    void setFramed();
    void setNoAxes();

    //! Switches the grid lines of the sides \a side on or off; repaints.
    void setGrid(Qwt3D::SIDE side, bool on);
    void setLeftGrid(bool on) { setGrid(Qwt3D::LEFT, on); }
    void setRightGrid(bool on) { setGrid(Qwt3D::RIGHT, on); }
    void setCeilGrid(bool on) { setGrid(Qwt3D::CEIL, on); }
    void setFloorGrid(bool on) { setGrid(Qwt3D::FLOOR, on); }
    void setFrontGrid(bool on) { setGrid(Qwt3D::FRONT, on); }
    void setBackGrid(bool on) { setGrid(Qwt3D::BACK, on); }
    //! Grid lines on exactly the sides of the mask \a sides, as a project file gives them.
    void setGrid(int sides);

    void setMeshLineWidth(int width);
    void setSmoothMesh(bool on);

    //! Coordinate and floor style, and the plot style \a plot or else the marker \a marker;
    //! neither rebuilds nor repaints.
    void setStyle(Qwt3D::COORDSTYLE coord, Qwt3D::FLOORSTYLE floor, Qwt3D::PLOTSTYLE plot,
                  Graph3D::PointStyle marker);
    //! Reads a "Style" line split at tabs, the key first; neither rebuilds nor repaints.
    void setStyle(const QStringList &items);
    //! The style codes of the matrix plot commands: 1 wireframe, 2 hidden line, 3 polygons,
    //! 4 polygons with mesh, 5 smoothed small dots, 6 bars.
    void customPlotStyle(int code);
    //! Brings back the style chosen last on a plot that a data refresh emptied.
    void resetNonEmptyStyle();

    //! The bar radius while a marker is shown, else 0.
    double barsRadius() const;
    // The set*Options forms and setBarsRadius() only store the options; the update* forms
    // also show the marker with them.
    void setBarsRadius(double radius) { m_barsRad = radius; }
    void updateBars(double radius);
    void setPointOptions(double size, bool smooth);
    void updatePoints(double size, bool smooth);
    void setCrossOptions(double radius, double width, bool smooth, bool boxed);
    void updateCross(double radius, double width, bool smooth, bool boxed);
    void setConesOptions(double radius, int quality);
    void updateCones(double radius, int quality);

    // Surfaces from worksheet columns and matrices. A table source is named by the text
    // "t_A(X),t_B(Y)" or "t_A(X),t_B(Y),t_C(Z)", a matrix source by "matrix<m>"; a row of a
    // table counts only where every column in use holds a valid cell.

    //! Points of \a zName over its X and Y columns, joined in row order; repaints.
    void insertNewData(Table *table, const QString &zName);
    //! The whole matrix over its own coordinates; nothing when \a m is shown already.
    void addMatrixData(Matrix *m);
    //! The matrix re-sampled into the limits, however it was shown before.
    void addMatrixData(Matrix *m, double xl, double xr, double yl, double yr, double zl, double zr);
    //! Reads \a m again after its cells or coordinates changed; repaints.
    void updateMatrixData(Matrix *m);
    // A ribbon two rows deep whose heights are the Y values, over X, or points in space.
    //! The ribbon of \a yName over its X column.
    void addData(Table *table, const QString &yName);
    void addData(Table *table, int xCol, int yCol);
    void addData(Table *table, const QString &xName, const QString &yName);
    //! The rows with X within the limits, heights clamped, spread evenly over x.
    void addData(Table *table, const QString &xName, const QString &yName, double xl, double xr,
                 double yl, double yr, double zl, double zr);
    //! Points styled by \a type: 0 dots, 1 a trajectory line, any other bars.
    void addData(Table *table, int xCol, int yCol, int zCol, int type);
    //! The points with X and Y within the limits, heights clamped; keeps the marker style.
    void addData(Table *table, int xCol, int yCol, int zCol, double xl, double xr, double yl,
                 double yr, double zl, double zr);
    //! The \a count columns named by the source text \a text, resolved in \a table; -1 for a
    //! name that the text lacks or the table does not know. The X name is the part of its
    //! full name after the first "_"; the others are read as written.
    static QVector<int> sourceColumns(const Table *table, const QString &text, int count);
    //! Reads the columns named by the source text from \a table again; repaints.
    void updateData(Table *table);
    // Refreshes: fewer than two valid rows hide the surface until a refresh finds data again.
    void updateDataXY(Table *table, int xCol, int yCol);
    void updateDataXYZ(Table *table, int xCol, int yCol, int zCol);
    void changeMatrix(Matrix *m);
    //! The points of the same rows with the heights of \a zName.
    void changeDataColumn(Table *table, const QString &zName);

    //! Reads the data source again within the limits; does not repaint.
    void updateScales(double xl, double xr, double yl, double yr, double zl, double zr);
    // The ribbon or the points of the source table within the limits; does not repaint.
    void updateScales(double xl, double xr, double yl, double yr, double zl, double zr, int xCol,
                      int yCol);
    void updateScales(double xl, double xr, double yl, double yr, double zl, double zr, int xCol,
                      int yCol, int zCol);
    //! The source matrix re-sampled at its own cell steps into the limits; repaints.
    void updateScalesFromMatrix(double xl, double xr, double yl, double yr, double zl, double zr);

    //! Shows the source table or matrix maximized.
    void showWorksheet();
    void setPlotAssociation(const QString &text);

    // Printing, export and the clipboard; none of them changes the window.
    //! Prints the view at the top-left of one landscape page, after the print dialog.
    void print() override;
    //! Writes the view to \a fileName in the format its suffix names; with \a transparent
    //! every pure white pixel is left transparent.
    void exportImage(const QString &fileName, int quality = 100, bool transparent = false);
    //! The view drawn into the frame buffer and read back.
    QImage frameImage();
    //! Writes the view as EPS, PS or PDF (\a format in any case) with its texts as text.
    //! Any other format, or a failed write, throws std::runtime_error with \a format
    //! followed by " not supported".
    void exportVector(const QString &fileName, const QString &format = QStringLiteral("pdf"));
    void exportPDF(const QString &fileName) override;
    //! Puts the view on the clipboard as a pixmap of the window's size.
    void copyImage();

public:
    //! The "<SurfacePlot>" project section, the geometry line as its third line.
    QString saveToString(const QString &geometry) const override;
    //! The project section without the surface's source and without a final line break.
    QString saveAsTemplate(const QString &geometry) const override;

protected:
    //! A double click on the plot asks for the options dialog.
    bool eventFilter(QObject *object, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    const Qwt3D::Axis &axis(Qwt3D::AXIS which) const;
    //! The four axes of \a direction; none for a number outside 0 to 2.
    std::vector<Qwt3D::Axis *> axesOf(int direction);
    //! Scale type \a type (0 linear, else log10) on the first axis of \a direction, and for
    //! z on the colour legend.
    void setScaleType(int direction, int type);
    //! A new coordinate system from \a first to \a second that keeps the scale types.
    void rebuildCoordinateSystem(const Qwt3D::Triple &first, const Qwt3D::Triple &second);
    //! Start and stop of \a which.
    std::pair<double, double> limits(Qwt3D::AXIS which) const;
    //! Rebuilds the display data and repaints.
    void rebuildDisplay();
    //! Gives the plot the plain style \a style and forgets the marker.
    void choosePlotStyle(Qwt3D::PLOTSTYLE style);
    //! Shows \a marker with the present options and remembers it.
    void chooseMarker(PointStyle marker);
    //! Hands \a marker built from the present options to the plot; NoPoints does nothing.
    void applyMarker(PointStyle marker);
    //! The fields of a "Style" project line after its tag.
    QStringList styleFields() const;
    //! The view rendered into a pixmap of the window's size.
    QPixmap renderedView();
    void hideColorLegend();
    void showPlainStyle(Qwt3D::PLOTSTYLE style);
    void showMarker(PointStyle marker);
    void showFloor(Qwt3D::FLOORSTYLE floor);
    void showCoordinates(Qwt3D::COORDSTYLE coord);
    //! Shows \a marker after its options changed, and says so.
    void showChangedMarker(PointStyle marker);
    //! Gives the six element colours to the plot; with \a onlyChanged those equal to the
    //! stored ones are left alone.
    void applyColors(const QColor (&colors)[6], bool onlyChanged);
    //! Makes \a colors the plot's data colours.
    void handColorTable(const Qwt3D::ColorVector &colors);
    //! The colour table the plot colours its data with.
    Qwt3D::StandardColor *dataColorTable() const;
    void applyTitleFont();
    void redrawPlot();

    //! The colour legend's range, with the window's count of major ticks.
    void setLegendLimits(double start, double stop);
    //! Whether a refresh found rows enough to draw; with fewer than two the surface is
    //! hidden and repainted empty.
    bool refreshFinds(std::size_t rows);
    //! The cells of \a m over its coordinates, columns along x and rows along y.
    void loadMatrixData(const Matrix &m);

    RangedSurfacePlot *m_surfacePlot = nullptr;
    UserFunction *m_formulaSurface = nullptr;
    int m_animationInterval = 50;
    QString m_colorMapFile;
    QTimer *m_rotationTimer = nullptr;
    QString m_titleText;
    QString m_plotAssociation;
    QStringList m_axisTitles;
    QFont m_titleTextFont{QStringLiteral("Times New Roman"), 14, QFont::Bold};
    bool m_legendShown = false;
    bool m_meshSmoothing = true;
    bool m_autoScaling = true;
    QVector<int> m_axisScaleTypes = QVector<int>(3, 0);
    QColor m_axesLineColor{Qt::black};
    QColor m_axisTitleColor{Qt::black};
    QColor m_titleTextColor{Qt::black};
    QColor m_meshLineColor{Qt::black};
    QColor m_backgroundFillColor{Qt::white};
    QColor m_axisNumberColor{Qt::black};
    QColor m_gridLineColor{Qt::black};
    QColor m_dataColorMin{Qt::red};
    QColor m_dataColorMax{Qt::blue};
    int m_axisTitleDistance = 0;
    int m_legendMajorTicks = 5;
    std::pair<double, double> m_legendLimits{0, 0};
    bool m_ignoreFontScaling = false;
    Qwt3D::StandardColor *m_colorTable = nullptr;
    double m_barsRad = 0.007;
    double m_dataAlpha = 1;
    double m_pointSize = 5;
    double m_crossHairRad = 0.03;
    double m_crossHairWidth = 2;
    double m_conesRad = 0.5;
    bool m_pointsSmooth = false;
    bool m_crossHairSmooth = true;
    bool m_crossHairBoxed = false;
    int m_conesQuality = 32;
    PointStyle m_pointStyle = NoPoints;
    Table *m_worksheet = nullptr;
    Matrix *m_sourceMatrix = nullptr;
    //! The plot's own first style, so that a surface never restyled comes back after an
    //! empty refresh.
    int m_savedPlotStyle = Qwt3D::FILLEDMESH;
    //! Display data loaded before the window was shown in its present parent may draw black
    //! until they are rebuilt, so the next show runs the common refresh.
    bool m_refreshOnShow = true;
};

#endif // GRAPH3D_H
