/*
 * Gives the interactive tools of a layer common rules for which curves a cursor may sit on, how
 * keys turn into steps and how a picked point reads in the status line. The key helpers only yield
 * a direction; one between curves suits nextSelectableCurve(), which walks the layer's curves and
 * filters them with selectable(). pointText() prefers the worksheet cells behind a point and falls
 * back to the curve's own coordinates, both worded by formatPoint().
 */
#include "plot2d/PlotToolInterface.h"

#include "plot2d/DataCurve.h"
#include "plot2d/Graph.h"
#include "table/Table.h"

#include <QLocale>
#include <QObject>

#include <qwt_plot.h>
#include <qwt_plot_picker.h>
#include <qwt_scale_draw.h>

bool PlotToolInterface::selectable(const QwtPlotCurve *curve)
{
    const auto *typed = dynamic_cast<const PlotCurve *>(curve);
    // The cast yields null for a null curve and also for one that is no PlotCurve; the latter is
    // selectable as long as it has points.
    return curve && curve->dataSize() > 0 && !(typed && typed->type() == Graph::ErrorBars);
}

void PlotToolInterface::connectStatusText(const QObject *tool, const QObject *target,
                                          const char *member)
{
    if (target)
        QObject::connect(tool, SIGNAL(statusText(const QString &)), target, member);
}

QwtText PlotToolInterface::axesText(const QwtPlotPicker &picker, const QPointF &pos)
{
    const QwtPlot *plot = picker.plot();
    return plot->axisScaleDraw(picker.xAxis())->label(pos.x()).text() + QStringLiteral(", ")
           + plot->axisScaleDraw(picker.yAxis())->label(pos.y()).text();
}

QString PlotToolInterface::formatPoint(const QString &title, int number, const QString &x,
                                       const QString &y)
{
    return QStringLiteral("%1[%2]: x=%3; y=%4").arg(title).arg(number).arg(x, y);
}

QString PlotToolInterface::number(double value, int digits)
{
    return QLocale().toString(value, 'G', digits);
}

QString PlotToolInterface::pointText(const QwtPlotCurve *curve, int point, int digits)
{
    const QString title = curve->title().text();
    if (const auto *c = dynamic_cast<const DataCurve *>(curve)) {
        const Table *table = c->table();
        if (!table)
            return QString();
        const int row = c->tableRow(point);
        // Boxes, pies, histograms and vectors sum up or pair their rows: their points stand
        // for no single row.
        if (row >= 0)
            return formatPoint(title, row + 1, table->text(row, table->colIndex(c->xColumnName())),
                               table->text(row, table->colIndex(title)));
    }
    // Reached also by worksheet curves whose point has no row. The sign is tested before the cast,
    // since -1 as size_t would be a huge index.
    if (point < 0 || size_t(point) >= curve->dataSize())
        return QString();
    const QPointF p = curve->sample(size_t(point));
    return formatPoint(title, point + 1, number(p.x(), digits), number(p.y(), digits));
}

int PlotToolInterface::pointStep(int key)
{
    switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Plus:
        return 1;
    case Qt::Key_Left:
    case Qt::Key_Minus:
        return -1;
    default:
        return 0;
    }
}

int PlotToolInterface::curveStep(int key)
{
    switch (key) {
    case Qt::Key_Up:
        return 1;
    case Qt::Key_Down:
        return -1;
    default:
        return 0;
    }
}

QwtPlotCurve *PlotToolInterface::nextSelectableCurve(int index, int step) const
{
    const int count = m_graph->curves();
    for (int k = 1; k <= count; ++k) {
        // k * step may lead below 0, and % keeps the sign in C++, hence the added count: with 3
        // curves, index 0 and step -1, k = 1 gives (-1 + 3) % 3 = 2. An empty layer never enters
        // the loop, so nothing is divided by 0.
        QwtPlotCurve *c = m_graph->curve(((index + k * step) % count + count) % count);
        if (selectable(c))
            return c;
    }
    return nullptr;
}
