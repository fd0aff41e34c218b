#include "core/Project.h"
#include "core/column/Column.h"
#include "dialogs/PlotDetailsHost.h"
#include "dialogs/PlotDialog.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "plot2d/QwtHistogram.h"
#include "table/future_Table.h"

#include "ColumnWorksheet.h"
#include "Timing.h"

#include <QPointF>
#include <QPushButton>
#include <QUndoStack>
#include <QVector>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

// "Show statistics" of the plot details dialog on a histogram of 100,000 bins: the columns of its
// bins, counts, running totals and percentages join the project as a worksheet, against a bare
// loop that reads each bin once, fills four blocks of that length with the same running totals
// and hands each to a column with replaceValues(), which takes it over uncopied, timed in the
// same run. The window that the main window
// builds around the worksheet costs the same for any histogram: the host leaves it out.
//
// BM_HistogramStatistics: the target "ratio" is below 3; the project's undo stack grows by one
// step per run.

namespace {

constexpr int Bins = 100000;

// What the dialog asks of the main window, with the project of the worksheets it makes.
class StatisticsHost : public QWidget, public PlotDetailsHost
{
public:
    void setExtendedPlotDialog(bool) override { }
    void showPlotAssociations(int) override { }
    void showFunctionDialog(Graph *, int) override { }
    void showCurveWorksheet(Graph *, int) override { }
    Table *table(const QString &) const override { return nullptr; }
    QString makeUniqueWindowName(const QString &base, bool) const override
    {
        return base + QLatin1Char('1');
    }
    //! The worksheet part alone, without its window.
    Table *newTable(const QString &name, const QString &legend,
                    const QList<Column *> &columns) override
    {
        auto *part = new future::Table(nullptr, 0, 0, name);
        part->setComment(legend);
        part->appendColumns(columns);
        project->addChild(part);
        return nullptr;
    }
    void updateLog(const QString &text) override { log = text; }

    std::unique_ptr<Project> project = std::make_unique<Project>();
    QString log;
};

//! Values from 0 to 99,999 in no order, two of them in each bin of width 1.
QVector<double> spreadValues()
{
    QVector<double> values(2 * Bins);
    for (int i = 0; i < values.size(); ++i)
        values[i] = double(qint64(i) * 7919 % Bins);
    return values;
}

double baselineTime(const QwtHistogram &histogram)
{
    return secondsFor([&] {
        const int bins = int(histogram.dataSize());
        QVector<double> x(bins), counts(bins), sums(bins), percents(bins);
        double total = 0.0;
        for (int bin = 0; bin < bins; ++bin) {
            const QPointF sample = histogram.sample(size_t(bin));
            x[bin] = sample.x();
            counts[bin] = sample.y();
            total += counts[bin];
        }
        double running = 0.0;
        for (int bin = 0; bin < bins; ++bin) {
            running += counts[bin];
            sums[bin] = running;
            percents[bin] = running / total * 100.0;
        }
        // Each column takes its block over as it is.
        for (const QVector<double> *values : {&x, &counts, &sums, &percents}) {
            Column column(QStringLiteral("c"), Kelvaro::Numeric);
            column.replaceValues(0, *values);
            benchmark::DoNotOptimize(column.valueAt(bins - 1));
        }
    });
}

void BM_HistogramStatistics(benchmark::State &state)
{
    ColumnWorksheet sheet({new Column(QStringLiteral("A"), spreadValues())});
    auto *histogram = new QwtHistogram(sheet.window, QStringLiteral("Table1_A"));
    histogram->setBinning(false, 1.0, 0.0, Bins - 1);
    histogram->loadData();
    MultiLayer window{QString()};
    Graph *layer = window.addLayer();
    layer->insertPlotItem(histogram, Graph::Histogram);

    StatisticsHost host;
    PlotDialog dialog(false, &host);
    dialog.setMultiLayer(&window);
    dialog.selectCurve(0);
    auto *statistics = dialog.findChild<QPushButton *>(QStringLiteral("buttonStatistics"));
    if (histogram->dataSize() != size_t(Bins) || !statistics) {
        state.SkipWithError("the histogram has not the bins it should");
        return;
    }

    timeAgainst(
        state,
        [&] {
            const int steps = host.project->undoStack()->count();
            const double seconds = secondsFor([&] { statistics->click(); });
            if (host.project->undoStack()->count() != steps + 1)
                state.SkipWithError("the worksheet was not one step to undo");
            host.project = std::make_unique<Project>();
            return seconds;
        },
        [&] { return baselineTime(*histogram); });
}

} // namespace

BENCHMARK(BM_HistogramStatistics)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(5)
    ->ComputeStatistics("min", [](const std::vector<double> &times) {
        return *std::min_element(times.begin(), times.end());
    });
