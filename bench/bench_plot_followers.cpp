#include "Timing.h"

#include "app/ApplicationWindow.h"
#include "core/column/Column.h"
#include "plot2d/DataCurve.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "plot2d/Plot.h"
#include "table/Table.h"
#include "table/future_Table.h"
#include "widgets/Folder.h"
#include "widgets/Workspace.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVector>

#include <qwt_plot.h>
#include <qwt_plot_item.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

// Curves following the worksheets they show, in a project of 50 graph windows of 40 curves
// each, all on the worksheet Data (an X column and 2000 Y columns of 10 rows).
//
// BM_CloseUnplottedTable: removeCurves() for each of the 2000 columns of a worksheet that no
// curve shows, as closing it does, against a bare loop that looks each of the 2000 full
// names up in a QHash<QString, int> of all 2000 curve titles. ratio = ours / bare; target:
// below 10.
//
// BM_CloseTableOfEveryCurve: removeCurves() for each column of Data, which takes every curve
// off its layer, against the floor of that: layer by layer, each curve whose X or Y column is
// among the closed ones (a look-up of its column names in a hash of theirs) detached from its
// plot widget, with one redraw per layer. ratio = ours / bare; target: below 2. On both sides
// the windows have been made before and the events of their making delivered, and on ours
// the look-ups have read the graph windows.
//
// BM_RowInsertion: a row inserted at the top of a worksheet of 1000 columns of 10,000 rows,
// which tells the main window of a change in each column, while one more graph window shows
// 40 columns of that worksheet; against a bare loop that copies each of 1000 columns of the
// same length into a new block one row longer, with the new row first. The two alternate;
// min and median of both are printed, ratio = ours / bare (medians); target: below 3.
//
// BM_RepeatedRowAppends: 1000 single rows added one after another at the end of a worksheet
// of 10 columns, starting at 100,000 rows and at 400,000 rows, one row per undo step.
// ratio = time per row at 400,000 / time per row at 100,000; target: below 1.5 (a worksheet
// that copied its columns at every row would be near 4).

namespace {

constexpr int graphCount = 50;
constexpr int curvesPerGraph = 40;
constexpr int curveCount = graphCount * curvesPerGraph;
constexpr int wideColumns = 1000;
constexpr int wideRows = 10000;

//! A worksheet of \a yColumns Y columns after one X column, each of \a rows rows.
Table *addTable(ApplicationWindow &main, const QString &name, int yColumns, int rows)
{
    QList<Column *> columns;
    for (int i = 0; i <= yColumns; ++i) {
        QVector<double> values(rows);
        for (int row = 0; row < rows; ++row)
            values[row] = row + i;
        auto *column = new Column(QStringLiteral("c%1").arg(i), values);
        column->setPlotDesignation(i == 0 ? Kelvaro::X : Kelvaro::Y);
        columns << column;
    }
    return main.newTable(name, QString(), columns);
}

//! A graph window showing the Y columns \a first to \a first + curvesPerGraph - 1 of \a table;
//! in the project of \a main when it is given.
MultiLayer *addGraph(Table *table, int first, ApplicationWindow *main)
{
    auto *graph = new MultiLayer(QString());
    Graph *layer = graph->addLayer();
    for (int i = first; i < first + curvesPerGraph; ++i)
        layer->insertCurve(table, table->colName(0), table->colName(i), Graph::Line);
    if (main) {
        graph->setName(main->makeUniqueWindowName(QStringLiteral("Graph")));
        main->currentFolder()->addWindow(graph);
        main->workspace()->addWindow(graph);
    }
    return graph;
}

std::vector<MultiLayer *> addGraphs(Table *table, ApplicationWindow *main)
{
    std::vector<MultiLayer *> graphs;
    for (int i = 0; i < graphCount; ++i)
        graphs.push_back(addGraph(table, 1 + i * curvesPerGraph, main));
    return graphs;
}

//! Lets removed items and closed windows go.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList columnNames(const Table *table)
{
    QStringList names;
    for (int i = 0; i < table->numCols(); ++i)
        names << table->colName(i);
    return names;
}

} // namespace

static void BM_CloseUnplottedTable(benchmark::State &state)
{
    ApplicationWindow main;
    Table *data = addTable(main, QStringLiteral("Data"), curveCount, 10);
    addGraphs(data, &main);
    const QStringList closed =
        columnNames(addTable(main, QStringLiteral("Big"), curveCount - 1, 10));
    QHash<QString, int> titles;
    for (int i = 1; i <= curveCount; ++i)
        titles.insert(data->colName(i), i);
    const int repeats = 20;

    SideBySide sides;
    for (auto _ : state) {
        sides.roundOf(
            [&] {
                for (int r = 0; r < repeats; ++r) {
                    for (const QString &name : closed)
                        main.removeCurves(name);
                }
            },
            [&] {
                for (int r = 0; r < repeats; ++r) {
                    for (const QString &name : closed)
                        benchmark::DoNotOptimize(titles.value(name, -1));
                }
            });
    }
    // The times are of a round of repeats closes.
    sides.report(state);
}
BENCHMARK(BM_CloseUnplottedTable)->Unit(benchmark::kMillisecond)->Iterations(20);

static void BM_CloseTableOfEveryCurve(benchmark::State &state)
{
    ApplicationWindow main;
    Table *data = addTable(main, QStringLiteral("Data"), curveCount, 10);
    const QStringList closed = columnNames(data);
    const QSet<QString> closedNames(closed.cbegin(), closed.cend());

    SideBySide sides;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<MultiLayer *> graphs = addGraphs(data, nullptr);
        settle();
        state.ResumeTiming();
        // Each side needs graphs of its own making: the order cannot alternate.
        // The floor: each curve of a closed column taken off its plot widget, kept alive as
        // the program keeps its removed curves until the event loop is idle, and one redraw
        // per layer.
        std::vector<QwtPlotItem *> detached;
        detached.reserve(curveCount);
        const double bareSeconds = secondsFor([&] {
            for (MultiLayer *graph : graphs) {
                QwtPlot *plot = graph->layerAt(1)->plotWidget();
                for (QwtPlotItem *item : plot->itemList(QwtPlotItem::Rtti_PlotCurve)) {
                    const auto *curve = dynamic_cast<const DataCurve *>(item);
                    if (!curve
                        || (!closedNames.contains(curve->xColumnName())
                            && !closedNames.contains(curve->title().text())))
                        continue;
                    item->detach();
                    detached.push_back(item);
                }
                plot->replot();
            }
        });
        state.PauseTiming();
        if (detached.size() != size_t(curveCount))
            state.SkipWithError("the floor did not find every curve");
        for (QwtPlotItem *item : detached)
            delete item;
        for (MultiLayer *graph : graphs)
            delete graph;
        settle();
        graphs = addGraphs(data, &main);
        // The windows were made long before a worksheet closes: the events of their making
        // have been delivered and some look-up has read them.
        settle();
        main.removeCurves(QStringLiteral("Other_c0"));
        state.ResumeTiming();
        sides.add(secondsFor([&] {
                      for (const QString &name : closed)
                          main.removeCurves(name);
                  }),
                  bareSeconds);
        state.PauseTiming();
        for (MultiLayer *graph : graphs) {
            if (graph->layerAt(1)->curves() != 0)
                state.SkipWithError("a curve of the closed worksheet stayed");
            main.closeWindow(graph);
        }
        settle();
        state.ResumeTiming();
    }
    sides.report(state);
}
BENCHMARK(BM_CloseTableOfEveryCurve)->Unit(benchmark::kMillisecond)->Iterations(15);

static void BM_RowInsertion(benchmark::State &state)
{
    ApplicationWindow main;
    addGraphs(addTable(main, QStringLiteral("Data"), curveCount, 10), &main);
    Table *wide = addTable(main, QStringLiteral("Wide"), wideColumns - 1, wideRows);
    addGraph(wide, 1, &main);
    QVector<QVector<double>> columns;
    for (int i = 0; i < wideColumns; ++i)
        columns << QVector<double>(wideRows, i);

    SideBySide sides;
    for (auto _ : state) {
        const double seconds =
            sides.round([&] { return secondsFor([&] { wide->table()->insertRows(0, 1); }); },
                        [&] {
                            return secondsFor([&] {
                                for (QVector<double> &column : columns) {
                                    QVector<double> longer(column.size() + 1);
                                    std::copy(column.cbegin(), column.cend(), longer.begin() + 1);
                                    column.swap(longer);
                                    benchmark::DoNotOptimize(column.data());
                                }
                            });
                        });
        state.SetIterationTime(seconds);
    }
    sides.report(state);
}
BENCHMARK(BM_RowInsertion)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

//! The seconds each of \a appends single rows added at the end of a worksheet of 10 columns
//! of \a rows rows takes, on average.
static double secondsPerAppendedRow(int rows, int appends)
{
    ApplicationWindow main;
    Table *table = addTable(main, QStringLiteral("Long"), 9, rows);
    future::Table *part = table->table();
    return secondsFor([&] {
               for (int i = 0; i < appends; ++i)
                   part->insertRows(part->rowCount(), 1);
           })
           / appends;
}

static void BM_RepeatedRowAppends(benchmark::State &state)
{
    constexpr int appends = 1000;
    std::vector<double> small;
    std::vector<double> large;
    int iteration = 0;
    for (auto _ : state) {
        if (iteration++ % 2 == 0) {
            small.push_back(secondsPerAppendedRow(100000, appends));
            large.push_back(secondsPerAppendedRow(400000, appends));
        } else {
            large.push_back(secondsPerAppendedRow(400000, appends));
            small.push_back(secondsPerAppendedRow(100000, appends));
        }
    }
    state.counters["small_us_per_row_min"] = 1e6 * SideBySide::min(small);
    state.counters["small_us_per_row_median"] = 1e6 * SideBySide::median(small);
    state.counters["large_us_per_row_min"] = 1e6 * SideBySide::min(large);
    state.counters["large_us_per_row_median"] = 1e6 * SideBySide::median(large);
    state.counters["ratio"] = SideBySide::median(large) / SideBySide::median(small);
}
BENCHMARK(BM_RepeatedRowAppends)->Unit(benchmark::kMillisecond)->Iterations(3);
