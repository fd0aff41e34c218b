#ifndef PLOTTOOLINTERFACE_H
#define PLOTTOOLINTERFACE_H

class Graph;

/**
 * \brief What every interactive tool of a 2D layer shares: the layer it works on and its
 * type code.
 *
 * A layer holds at most one active tool and deletes it through this interface when another
 * tool replaces it; the main window reads the type code to check the matching tool action.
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
    explicit PlotToolInterface(Graph *graph) : m_graph(graph) {}
    virtual ~PlotToolInterface() = default;

    PlotToolInterface(const PlotToolInterface &) = delete;
    PlotToolInterface &operator=(const PlotToolInterface &) = delete;

    //! An RTTI value.
    virtual int rtti() const = 0;

protected:
    Graph *m_graph;
};

#endif // PLOTTOOLINTERFACE_H
