#ifndef FILTER_H
#define FILTER_H

#include "analysis/CurveRange.h"

#include <QObject>
#include <QString>
#include <QVector>

#include <vector>

class AnalysisHost;
class Column;
class DataCurve;
class Graph;
class MultiLayer;
class QwtPlotCurve;
class QwtPlotItem;
class ResultPoints;
class Table;

/**
 * \brief The base of every analysis operation: it takes the points of a curve of a layer
 * within an x range (or, in column-based operations, columns of a worksheet), checks them,
 * computes, and publishes the result as a curve on a hidden two-column worksheet, drawn in
 * the same layer, with an optional legend and a text for the results log.
 *
 * An operation is made by a command or dialog of the main window, set up, run once and
 * deleted by its maker; what it publishes belongs to the project and outlives it. Subclasses
 * read and write the data fields directly and set minPoints, outputPoints, sortData and
 * explanation when they are made.
 */
class Filter : public QObject
{
    Q_OBJECT

public:
    //! An operation on curves of \a graph, named \a name: the name its result tables take.
    Filter(AnalysisHost *parent, Graph *graph, const QString &name);
    //! What sets an operation on curves apart before it takes any: its name, the fewest
    //! points it works on and whether it takes them in ascending x.
    struct Setup {
        QString name;
        int minPoints = 2;
        bool sortData = false;
    };
    //! An operation on curves of \a graph set up by \a setup.
    Filter(AnalysisHost *parent, Graph *graph, const Setup &setup);
    //! An operation on columns of \a table.
    Filter(AnalysisHost *parent, Table *table, const QString &name);

    //! The whole operation; false when nothing was done.
    virtual bool run();

    //! The points of the curve titled \a curveTitle over the range selector's range when it
    //! is on the curve, else over the whole curve;
    //! \a graph, unless null, becomes the operation's layer. False, with initError set, when
    //! the curve is not found or its points are refused.
    bool setDataFromCurve(const QString &curveTitle, Graph *graph = nullptr)
    {
        return setDataFromCurve(CurveRange(curveTitle), graph);
    }
    //! The same between the x values \a start and \a end.
    bool setDataFromCurve(const QString &curveTitle, double start, double end,
                          Graph *graph = nullptr)
    {
        return setDataFromCurve(CurveRange(curveTitle, start, end), graph);
    }
    //! The points of \a range, as the two forms above take them.
    bool setDataFromCurve(const CurveRange &range, Graph *graph = nullptr);
    //! The points of the layer's curve at \a curveIndex with x between \a start and \a end,
    //! in either order.
    virtual void setDataFromCurve(int curveIndex, double start, double end);
    //! Takes the current curve again over a new x range.
    void setInterval(double from, double to);
    //! The index of the item titled \a curveTitle in \a graph, or in the operation's layer for
    //! a null \a graph; -1, with initError set, when there is none.
    int curveIndex(const QString &curveTitle, Graph *graph);

    //! Inserts a legend with legendInfo() into the layer, below its main legend if it has one.
    virtual void showLegend();
    virtual QString legendInfo() const { return QString(); }

    //! Whether enough points were taken; tells the user when not.
    virtual bool isDataAcceptable();

    // The colour of the result curve, as an index of the colour box's table or by name.
    void setColor(int colorIndex) { curveColorIndex = colorIndex; }
    //! A name outside the colour table is refused with a message, and red is used.
    void setColor(const QString &colorName);
    void setColorIndex(int colorIndex) { curveColorIndex = colorIndex; }

    void setTolerance(double value) { tolerance = value; }
    void setMaximumIterations(int iterations) { maxIterations = iterations; }
    //! The number of points of the result curve.
    void setOutputPoints(int points) { outputPoints = points; }
    void setResultPoints(int points) { outputPoints = points; }
    void setOutputPrecision(int precision) { outputPrecision = precision; }

protected:
    //! The text for the results log; nothing is logged when it is empty. A report that
    //! finds the data unusable sets initError, and the run then counts as failed.
    virtual QString logInfo() { return QString(); }
    //! Computes the result and inserts it as one curve of outputPoints points.
    virtual void output();
    //! Fills the two arrays of outputPoints values of the result.
    virtual void calculateOutputData(double *x, double *y);

    //! Appends \a x and \a y to the operation's worksheet as ResultColumns, the x column named
    //! \a xWord and the y column after the operation, and draws them in a new graph window
    //! named after the operation and "Plot".
    void addResultColumns(const QString &xWord, const QVector<double> &x, const QVector<double> &y);
    //! The same for the arrays of \a points, which it takes and draws.
    void addResultColumns(const QString &xWord, ResultPoints *points);
    //! The index of the worksheet's column \a name; -1, telling the user \a missingText with
    //! the name for %1 and setting initError, when the worksheet has none.
    int columnIndex(const QString &name, const QString &missingText);
    //! Lets go of the data taken before and clears initError, ready for new data.
    void releaseData();
    //! Makes xData \a xSize and yData \a ySize zeros; false, telling the user and setting
    //! initError, when there is not enough memory for them.
    bool allocateData(int xSize, int ySize);
    //! Tells the user that there is not enough memory for the operation and sets initError.
    void refuseMemory();
    //! The numbers of the first \a rows cells of the worksheet's \a column into \a values;
    //! 0 for an empty cell.
    void readColumn(int column, int rows, double *values) const;
    //! The same in a block of their own, copied straight from the column's where it can be.
    QVector<double> readColumn(int column, int rows) const;

    //! The outputPoints values of \a x and \a y as a hidden table, named after the operation,
    //! and a curve of it in the layer. The values are copied: the caller keeps its arrays.
    DataCurve *addResultCurve(const double *x, const double *y);
    //! The same with \a x and \a y of outputPoints values each, which the table's columns and
    //! the curve share instead of copying.
    DataCurve *addResultCurve(const QVector<double> &x, const QVector<double> &y);

    //! Takes the points of \a item with x in [start, end] in ascending x order, points of
    //! equal x in their stored order; the number taken. A null item or one that is no curve
    //! gives none and leaves the data alone.
    int sortedCurveData(const QwtPlotItem *item, double start, double end);
    //! Takes the stored points from the first with x >= \a start to the last with
    //! x <= \a end, in stored order, with whatever x the points between them have.
    int curveData(const QwtPlotItem *item, double start, double end);

    //! A new graph window named \a caption and the next free number, with a line curve of the
    //! column named \a columnName of \a table in its layer; null when no window was made.
    MultiLayer *plotInNewGraph(const QString &caption, Table *table, const QString &columnName);

    //! Tells the user that the operation needs at least \a points points.
    void showTooFewPoints(int points) const;
    //! False, telling the user, when two neighbouring points have the same x, which a spline
    //! through them would divide by.
    bool hasDistinctNeighbourX() const;

    AnalysisHost *host() const { return m_host; }
    //! A critical box with one OK button over the main window.
    void showError(const QString &title, const QString &text) const;
    //! A warning box under the error title, with one OK button over the main window.
    void showWarning(const QString &text) const;
    //! The title of the operations' general error messages.
    static QString errorTitle();

    Graph *graph = nullptr;
    Table *table = nullptr;
    int pointCount = 0;
    //! The input points, pointCount of each.
    std::vector<double> xData;
    std::vector<double> yData;
    //! Where each taken point is stored in the source curve, so that values kept beside the
    //! curve's points, such as its errors, follow the points into sorted order.
    std::vector<int> sourceRows;
    double tolerance = 1e-4;
    int outputPoints = 100;
    //! Red.
    int curveColorIndex = 1;
    int maxIterations = 1000;
    //! The source curve, in graph; not owned.
    QwtPlotCurve *curve = nullptr;
    int outputPrecision = 15;
    //! Set when taking the data failed; running then does nothing.
    bool initError = false;
    //! The x range that the data actually cover.
    double fromX = 0.0;
    double toX = 0.0;
    bool sortData = false;
    int minPoints = 2;
    //! The operation's name in log texts and result table labels.
    QString explanation;

private:
    Filter(AnalysisHost *parent, const QString &name);
    //! The defaults that depend on the name and on the main window.
    void init();
    //! Puts into fromX and toX the range selector's range when it is on the layer's curve at
    //! \a curveIndex, otherwise the smallest and largest x of that curve.
    void wholeRange(int curveIndex);
    //! A line curve in \a layer of the columns of \a source with the full names \a xName and
    //! \a yName, drawn from \a points directly, which it takes, in the result colour.
    DataCurve *insertResultCurve(Graph *layer, Table *source, const QString &xName,
                                 const QString &yName, ResultPoints *points) const;
    //! Sets the invalid cells among the first \a rows of \a source to 0 in \a values.
    static void clearInvalidRows(const Column &source, int rows, double *values);
    //! Copies the points of \a source at the stored positions \a points.
    int takePoints(const QwtPlotCurve *source, const std::vector<int> &points);

    AnalysisHost *m_host;
};

#endif // FILTER_H
