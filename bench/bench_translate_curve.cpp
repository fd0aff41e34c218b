#include "plot2d/DataCurve.h"
#include "plot2d/Graph.h"
#include "plot2d/TranslateCurveTool.h"

#include "ColumnWorksheet.h"
#include "Timing.h"

#include <benchmark/benchmark.h>

#include <QObject>
#include <QSignalBlocker>

// Translating a data curve of 10^5 rows vertically, against the least that the same edit
// needs: reading its column, shifting the values into a fresh block and writing that block
// back as one undo step, timed in the same run; the curve must reload once per translation.
//
// BM_TranslateDataCurve: the target "ratio" is below 3.

namespace {

constexpr int Rows = 100000;

QList<Column *> columns()
{
    QVector<double> x(Rows);
    QVector<double> y(Rows);
    for (int i = 0; i < Rows; ++i) {
        x[i] = i;
        y[i] = (i % 977) * 0.5;
    }
    return {new Column(QStringLiteral("A"), x), new Column(QStringLiteral("B"), y)};
}

// The worksheet's change notices are held back, as the tool holds them back.
double setValuesTime(Table *table, Column *column)
{
    const QSignalBlocker blocker(table);
    return secondsFor([column] {
        QVector<double> shifted;
        shifted.reserve(Rows);
        for (int row = 0; row < Rows; ++row)
            shifted.append(column->valueAt(row) + 1);
        column->replaceValues(0, shifted);
    });
}

void BM_TranslateDataCurve(benchmark::State &state)
{
    ColumnWorksheet sheet(columns());
    Graph layer;
    auto *curve =
        new DataCurve(sheet.window, QStringLiteral("Table1_A"), QStringLiteral("Table1_B"));
    layer.insertPlotItem(curve, Graph::Line);
    curve->loadData();
    int reloads = 0;
    QObject::connect(sheet.window, &Table::modifiedData, &layer,
                     [&layer, &reloads](Table *table, const QString &name) {
                         ++reloads;
                         layer.updateCurvesData(table, name);
                     });

    timeAgainst(
        state,
        [&] {
            reloads = 0;
            const double seconds = secondsFor([&] {
                auto *tool = new TranslateCurveTool(&layer, TranslateCurveTool::Vertical);
                layer.setActiveTool(tool);
                tool->selectCurvePoint(curve, 0);
                tool->selectDestination(curve->sample(0) + QPointF(0, 1));
            });
            if (reloads != 1)
                state.SkipWithError("the curve did not reload exactly once");
            return seconds;
        },
        [&] { return setValuesTime(sheet.window, sheet.window->column(1)); });
}

} // namespace

BENCHMARK(BM_TranslateDataCurve)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);
