#ifndef CURVEINLAYER_H
#define CURVEINLAYER_H

#include "Timing.h"

#include "app/ApplicationWindow.h"
#include "core/Project.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "plot2d/PlotCurve.h"
#include "table/Table.h"
#include "table/future_Table.h"

#include <QString>
#include <QUndoStack>
#include <QVector>

#include <benchmark/benchmark.h>

// A main window with a graph window whose layer holds a line curve titled Table1_B, for
// benchmarks of operations that draw their result as a second curve of that layer.
struct CurveInLayer {
    //! The curve through the points (x[i], y[i]).
    CurveInLayer(const QVector<double> &x, const QVector<double> &y)
        : layer(main.newGraph(QStringLiteral("Graph"))->activeGraph())
    {
        auto *source = new PlotCurve;
        source->setSamples(x, y);
        source->setTitle(title);
        layer->insertPlotItem(source, Graph::Line);
    }

    //! Times \a operation against \a baseline as timeAgainst() does. The operation is to make
    //! the result table \a resultName of \a rows rows and its curve; both go after each round,
    //! with the history of their removal, so that every round starts alike. A result missing
    //! ends the benchmark with an error.
    template <typename Operation, typename Baseline>
    void timeAgainst(benchmark::State &state, Operation operation, const QString &resultName,
                     int rows, Baseline baseline)
    {
        const auto round = [&] {
            const double seconds = secondsFor(operation);
            Table *result = main.table(resultName);
            if (!result || result->numRows() != rows || layer->curves() != 2) {
                state.SkipWithError("the operation made no result curve of every point");
                return seconds;
            }
            layer->removeCurve(1);
            result->table()->remove();
            main.project()->undoStack()->clear();
            return seconds;
        };
        ::timeAgainst(state, round, baseline);
    }

    const QString title = QStringLiteral("Table1_B");
    ApplicationWindow main;
    Graph *layer;
};

#endif // CURVEINLAYER_H
