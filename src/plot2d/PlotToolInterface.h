#ifndef PLOTTOOLINTERFACE_H
#define PLOTTOOLINTERFACE_H

#include <QString>

class Graph;
class QObject;
class QPointF;
class QwtPlotCurve;
class QwtPlotPicker;
class QwtText;

/**
 * \brief What every interactive tool of a 2D layer shares: the layer it works on and its
 * type code.
 *
 * A layer holds at most one active tool and deletes it through this interface when another
 * tool replaces it; the main window reads the type code to check the matching tool action.
 * The tools that pick points of curves also share here which curves can be picked and how a
 * picked point reads in the status line.
 */
class PlotToolInterface
{
public:
    enum RTTI {
        DataPicker = 0,
        ScreenPicker = 1,
        LineProfile = 2,
        MultiPeakFit = 3,
        RangeSelector = 4,
        TranslateCurve = 5
    };

    //! The tool never owns \a graph.
    explicit PlotToolInterface(Graph *graph) : m_graph(graph) { }
    virtual ~PlotToolInterface() = default;

    PlotToolInterface(const PlotToolInterface &) = delete;
    PlotToolInterface &operator=(const PlotToolInterface &) = delete;

    //! An RTTI value.
    virtual int rtti() const = 0;

    //! Whether a tool may put its cursor on a point of \a curve: a curve with points that are
    //! its own, which error bars, showing the points of their master, are not.
    static bool selectable(const QwtPlotCurve *curve);

protected:
    //! Connects the signal statusText(const QString &) of \a tool to \a member of \a target,
    //! as the SLOT() or SIGNAL() macro writes it; nothing without a target.
    static void connectStatusText(const QObject *tool, const QObject *target, const char *member);
    //! The x of \a pos as the scale draw of the picker's x axis writes it, ", ", and the y as
    //! that of its y axis does: dates, texts and number formats of the axes apply.
    static QwtText axesText(const QwtPlotPicker &picker, const QPointF &pos);
    //! "title[number]: x=...; y=...": the status line's words for a point.
    static QString formatPoint(const QString &title, int number, const QString &x,
                               const QString &y);
    //! \a value in the default locale with \a digits significant digits.
    static QString number(double value, int digits);
    //! Point \a point of \a curve in the words of formatPoint(): for a curve read from a
    //! worksheet, the point's 1-based row and its cells as the worksheet shows them; for
    //! other curves and for points without a row of their own, its 1-based index and its
    //! coordinates with \a digits digits. Null for a worksheet curve whose worksheet is gone.
    static QString pointText(const QwtPlotCurve *curve, int point, int digits);

    //! The step through the points of a curve that \a key asks for: 1 for Right and +, -1 for
    //! Left and -, else 0.
    static int pointStep(int key);
    //! The step through the curves of the layer that \a key asks for: 1 for Up, -1 for Down,
    //! else 0.
    static int curveStep(int key);
    //! The next selectable curve of the layer after the layer index \a index in the direction
    //! \a step (1 or -1), round the end of the list; the curve at \a index comes last. Null
    //! when there is none.
    QwtPlotCurve *nextSelectableCurve(int index, int step) const;

    Graph *m_graph;
};

#endif // PLOTTOOLINTERFACE_H
