/*
 * Averages the slopes on both sides of each inner point and publishes the result as a hidden
 * two-column table with its own graph. The points come from xData and yData, filled when the curve
 * was taken; output builds the columns, then the table, then the plot, which finds its curve by
 * the table's name.
 */
#include "analysis/Differentiation.h"

#include "analysis/AnalysisHost.h"
#include "core/column/Column.h"
#include "plot2d/Graph.h"
#include "plot2d/Legend.h"
#include "plot2d/MultiLayer.h"
#include "table/Table.h"

#include <QVector>

#include <qwt_plot_curve.h>

Filter::Setup Differentiation::model()
{
    return {tr("Derivative"), 4, false};
}

void Differentiation::output()
{
    // Nothing to differentiate, and no curve either when no data were taken.
    if (pointCount <= 2)
        return;
    const auto slope = [this](int from, int to) {
        return (yData[size_t(to)] - yData[size_t(from)])
               / (xData[size_t(to)] - xData[size_t(from)]);
    };
    // The end points have a neighbour on one side only and get no row.
    QVector<double> x;
    QVector<double> derivative;
    // n points give n - 2 rows.
    for (int i = 1; i + 1 < pointCount; ++i) {
        x << xData[size_t(i)];
        // Both slopes weigh the same whatever the spacing: for the points (0, 0), (1, 1), (3, 9)
        // they are 1 and 4, and the row at x = 1 gets 2.5.
        derivative << 0.5 * (slope(i, i + 1) + slope(i - 1, i));
    }
    auto *xColumn = new Column(tr("1", "differention table x column name"), x);
    auto *yColumn = new Column(tr("2", "differention table y column name"), derivative);
    xColumn->setPlotDesignation(Kelvaro::X);
    yColumn->setPlotDesignation(Kelvaro::Y);

    const QString label = tr("Derivative") + QLatin1Char(' ') + tr("of", "Derivative of")
                          + QLatin1Char(' ') + curve->title().text();
    // The unique name also prefixes the column name passed to the plot below, so both must come
    // from this one string.
    const QString name = host()->makeUniqueWindowName(objectName());
    Table *result = host()->newHiddenTable(name, label, {xColumn, yColumn});

    MultiLayer *plot = plotInNewGraph(tr("Plot") + tr("Derivative"), result,
                                      name + QLatin1Char('_') + yColumn->name());
    Graph *layer = plot ? plot->activeGraph() : nullptr;
    if (!layer)
        return;
    layer->legend()->setText(QStringLiteral("\\c{1}") + label);
    layer->replot();
}
