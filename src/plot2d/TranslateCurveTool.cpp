#include "plot2d/TranslateCurveTool.h"

#include "core/Kelvaro.h"
#include "core/column/Column.h"
#include "plot2d/DataCurve.h"
#include "plot2d/DataPickerTool.h"
#include "plot2d/FunctionCurve.h"
#include "plot2d/Graph.h"
#include "plot2d/Plot.h"
#include "plot2d/ScreenPickerTool.h"
#include "table/Table.h"
#include "widgets/MessageBoxHook.h"

#include <QSignalBlocker>

#include <algorithm>

TranslateCurveTool::TranslateCurveTool(Graph *graph, Direction direction,
                                       const QObject *statusTarget, const char *statusSlot)
    : PlotToolInterface(graph), m_direction(direction)
{
    connectStatusText(this, statusTarget, statusSlot);
    auto *reader = new DataPickerTool(graph, DataPickerTool::Display, this,
                                      SIGNAL(statusText(const QString &)));
    connect(reader, &DataPickerTool::selected, this, &TranslateCurveTool::selectCurvePoint);
    m_subTool = reader;
}

TranslateCurveTool::~TranslateCurveTool()
{
    delete m_subTool;
}

void TranslateCurveTool::replaceSubTool(PlotToolInterface *tool)
{
    // The readers touch nothing of theirs after confirming, so the one that sent the signal
    // being handled may go at once; a late deletion would leave its marker on the plot.
    delete m_subTool;
    m_subTool = tool;
}

void TranslateCurveTool::selectCurvePoint(QwtPlotCurve *curve, int point)
{
    m_selectedCurve = curve;
    m_curvePoint = curve->sample(size_t(point));
    auto *reader = new ScreenPickerTool(m_graph, this, SIGNAL(statusText(const QString &)));
    connect(reader, qOverload<const QPointF &>(&ScreenPickerTool::selected), this,
            &TranslateCurveTool::selectDestination);
    replaceSubTool(reader);
    emit statusText(tr("Curve selected! Move cursor and click to choose a point and "
                       "double-click/press 'Enter' to finish!"));
}

void TranslateCurveTool::selectDestination(const QPointF &destination)
{
    replaceSubTool(nullptr);
    if (auto *function = dynamic_cast<FunctionCurve *>(m_selectedCurve)) {
        translateFunction(function, destination);
    } else if (auto *data = dynamic_cast<DataCurve *>(m_selectedCurve)) {
        if (!translateData(data, destination))
            return;
    }
    m_graph->setActiveTool(nullptr);
}

void TranslateCurveTool::translateFunction(FunctionCurve *curve, const QPointF &destination)
{
    if (m_direction == Horizontal) {
        MessageBoxHook::show(QMessageBox::Warning, m_graph, tr("Warning"),
                             tr("This operation cannot be performed on function curves."));
        return;
    }
    if (curve->functionType() != FunctionCurve::Normal)
        return;
    const double d = destination.y() - m_curvePoint.y();
    // A zero offset leaves the formula as it is.
    if (d == 0)
        return;
    QString formula = curve->formulas().value(0);
    if (d > 0)
        formula += QLatin1Char('+');
    formula += QString::number(d, 'g', 15);
    curve->setFormulas({formula});
    curve->loadData(int(curve->dataSize()));
    m_graph->plotWidget()->replot();
}

bool TranslateCurveTool::translateData(DataCurve *curve, const QPointF &destination)
{
    const bool vertical = m_direction == Vertical;
    const QString name = vertical ? curve->title().text() : curve->xColumnName();
    const double d =
        vertical ? destination.y() - m_curvePoint.y() : destination.x() - m_curvePoint.x();
    Table *table = curve->table();
    if (!table)
        return false;
    const int col = table->colIndex(name);
    if (col < 0) {
        emit statusText(tr("The curve has no column %1 to move its points in.").arg(name));
        return false;
    }
    if (table->columnType(col) != Kelvaro::Numeric) {
        MessageBoxHook::show(QMessageBox::Warning, m_graph, tr("Warning"),
                             tr("This operation cannot be performed on curves plotted from "
                                "columns having a non-numerical format."));
        return false;
    }
    Column *column = table->column(col);
    const QVector<double> values = column->numbers();
    const int points = int(curve->dataSize());
    // The curve keeps its rows in ascending order; rows the column no longer has hold no cell.
    int firstPoint = 0;
    while (firstPoint < points && uint(curve->tableRow(firstPoint)) >= uint(values.size()))
        ++firstPoint;
    int lastPoint = points - 1;
    while (lastPoint >= firstPoint && uint(curve->tableRow(lastPoint)) >= uint(values.size()))
        --lastPoint;
    if (firstPoint <= lastPoint) {
        // The rows from the curve's first to its last are written back as one block: those it
        // shows moved, the others as they were. A row marked invalid since the curve loaded
        // keeps its value, and every invalid row gets its mark back within the same step.
        const int first = curve->tableRow(firstPoint);
        const Interval<int> span(first, curve->tableRow(lastPoint));
        QVector<double> block = values.mid(first, span.size());
        double *cells = block.data();
        if (lastPoint - firstPoint + 1 == span.size()) {
            // Rising rows as many as the span are every row of it: one pass over the block.
            for (double &cell : block)
                cell += d;
        } else {
            for (int i = firstPoint; i <= lastPoint; ++i) {
                const int row = curve->tableRow(i);
                if (row >= 0)
                    cells[row - first] += d;
            }
        }
        QList<Interval<int>> invalid;
        for (const Interval<int> &rows : column->invalidIntervals()) {
            const Interval<int> kept(qMax(rows.start(), span.start()),
                                     qMin(rows.end(), span.end()));
            if (kept.size() <= 0)
                continue;
            std::copy(values.cbegin() + kept.start(), values.cbegin() + kept.end() + 1,
                      cells + (kept.start() - first));
            invalid << kept;
        }
        // The worksheet's change notices wait, so that the curves of the column reload once.
        const QSignalBlocker blocker(table);
        column->beginMacro(tr("%1: translate curve").arg(column->name()));
        column->replaceValues(first, block);
        for (const Interval<int> &rows : qAsConst(invalid))
            column->setInvalid(rows);
        column->endMacro();
    }
    table->announceModifiedColumns({name});
    emit m_graph->modifiedGraph();
    return true;
}
