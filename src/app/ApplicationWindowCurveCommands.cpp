// The commands on single curves of the active layer and on the worksheets behind them, and
// error bars from an existing or a computed column.

#include "app/ApplicationWindow.h"

#include "core/column/Column.h"
#include "dialogs/ErrDialog.h"
#include "matrix/Matrix.h"
#include "plot2d/DataCurve.h"
#include "plot2d/FunctionCurve.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "plot2d/Plot.h"
#include "plot2d/Spectrogram.h"
#include "project/FolderListView.h"
#include "table/Table.h"
#include "table/future_Table.h"
#include "widgets/MessageBoxHook.h"
#include "widgets/Workspace.h"

#include <QAction>
#include <QLocale>

#include <cmath>
#include <optional>

namespace {

//! The active layer of \a window when it is a graph window; else null.
Graph *activeLayerOf(MyWidget *window)
{
    const auto *graph = qobject_cast<MultiLayer *>(window);
    return graph ? graph->activeGraph() : nullptr;
}

//! p × v(i) for \a type 0, \a percent of the data; the population deviation of the data on
//! every row for 1; nothing for other types.
//! The number in \a text, written in the user's locale or with a decimal point.
std::optional<double> typedNumber(const QString &text)
{
    bool ok = false;
    double value = QLocale().toDouble(text, &ok);
    if (!ok)
        value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

QVector<double> errorValues(const Column &data, int type, double percent)
{
    const int rows = data.rowCount();
    QVector<double> values;
    if (type == 0) {
        const double part = percent / 100.0;
        for (int row = 0; row < rows; ++row)
            values << part * data.valueAt(row);
    } else if (type == 1 && rows > 0) {
        double mean = 0.0;
        for (int row = 0; row < rows; ++row)
            mean += data.valueAt(row);
        mean /= rows;
        double squares = 0.0;
        for (int row = 0; row < rows; ++row)
            squares += (data.valueAt(row) - mean) * (data.valueAt(row) - mean);
        values.fill(std::sqrt(squares / rows), rows);
    }
    return values;
}

//! The active layer and the index of the curve whose key \a action carries, as the curve
//! context menu left it; no layer unless the active window is a graph window with one.
struct CurveTarget {
    Graph *layer;
    int index;
};

CurveTarget curveTarget(const Workspace &workspace, const QAction &action)
{
    Graph *layer = activeLayerOf(workspace.activeProjectWindow());
    return {layer, layer ? layer->curveIndex(action.data().toInt()) : -1};
}

} // namespace

void ApplicationWindow::hideCurve()
{
    const CurveTarget target = curveTarget(*m_workspace, *actionHideCurve);
    if (target.layer)
        target.layer->showCurve(target.index, false);
}

void ApplicationWindow::hideOtherCurves()
{
    const CurveTarget target = curveTarget(*m_workspace, *actionHideOtherCurves);
    if (!target.layer)
        return;
    for (int index = 0; index < target.layer->curves(); ++index)
        target.layer->showCurve(index, false);
    target.layer->showCurve(target.index, true);
    target.layer->plotWidget()->replot();
}

void ApplicationWindow::removeCurve()
{
    const CurveTarget target = curveTarget(*m_workspace, *actionRemoveCurve);
    if (!target.layer)
        return;
    target.layer->removeCurve(target.index);
    target.layer->updatePlot();
}

void ApplicationWindow::setCurveFullRange()
{
    const CurveTarget target = curveTarget(*m_workspace, *actionCurveFullRange);
    if (target.layer)
        target.layer->setCurveFullRange(target.index);
}

void ApplicationWindow::showCurveRangeDialog()
{
    const CurveTarget target = curveTarget(*m_workspace, *actionEditCurveRange);
    if (target.layer)
        showCurveRangeDialog(target.layer, target.index);
}

void ApplicationWindow::showFunctionDialog()
{
    const CurveTarget target = curveTarget(*m_workspace, *actionEditFunction);
    if (target.layer)
        showFunctionDialog(target.layer, target.index);
}

void ApplicationWindow::showCurveWorksheet()
{
    const CurveTarget target = curveTarget(*m_workspace, *actionShowCurveWorksheet);
    if (target.layer)
        showCurveWorksheet(target.layer, target.index);
}

void ApplicationWindow::showAllCurves()
{
    Graph *layer = activeLayerOf(m_workspace->activeProjectWindow());
    if (!layer)
        return;
    for (int index = 0; index < layer->curves(); ++index)
        layer->showCurve(index, true);
    layer->plotWidget()->replot();
}

void ApplicationWindow::showCurveWorksheet(Graph *layer, int curveIndex)
{
    const QwtPlotItem *item = layer ? layer->plotItem(curveIndex) : nullptr;
    if (!item)
        return;
    if (const auto *spectrogram = dynamic_cast<const Spectrogram *>(item)) {
        if (Matrix *matrix = spectrogram->matrix())
            showWindow(matrix, &MyWidget::setMaximized);
    } else if (const auto *function = dynamic_cast<const FunctionCurve *>(item)) {
        layer->createTable(function);
    } else {
        showTable(item->title().text());
    }
}

void ApplicationWindow::showTable(const QString &curveName)
{
    Table *window = table(curveName);
    if (!window)
        return;
    updateWindowLists(window);
    const int column = window->colIndex(curveName);
    window->deselectAll();
    if (column >= 0)
        window->setCellsSelected(0, column, window->numRows() - 1, column, true);
    window->setMaximized();
    setListView(window->name(), tr("Maximized"));
    emit modified();
}

void ApplicationWindow::addColToTable()
{
    MyWidget *window = m_workspace->activeProjectWindow();
    if (window && window->inherits("Table"))
        static_cast<Table *>(window)->addCol(Kelvaro::Y);
}

void ApplicationWindow::addErrorBars()
{
    MultiLayer *graph = graphWindowWithLayers(false);
    if (!graph)
        return;
    Graph *layer = graph->activeGraph();
    if (!layer)
        return;
    if (layer->curves() == 0) {
        MessageBoxHook::show(QMessageBox::Warning, this, tr("Warning"),
                             tr("There are no curves available on this plot!"));
        return;
    }
    if (layer->isPiePlot()) {
        MessageBoxHook::show(QMessageBox::Warning, this, tr("Warning"),
                             tr("This functionality is not available for pie plots!"));
        return;
    }
    auto *dialog = new ErrDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, QOverload<const QString &, int, const QString &, int>::of(&ErrDialog::options),
            this,
            QOverload<const QString &, int, const QString &, int>::of(
                &ApplicationWindow::defineErrorBars));
    connect(
        dialog, QOverload<const QString &, const QString &, int>::of(&ErrDialog::options), this,
        QOverload<const QString &, const QString &, int>::of(&ApplicationWindow::defineErrorBars));
    dialog->setCurveNames(layer->analysableCurvesList());
    dialog->setSrcTables(tableList());
    dialog->exec();
}

void ApplicationWindow::defineErrorBars(const QString &curveName, int type, const QString &percent,
                                        int direction)
{
    Graph *layer = activeLayerOf(m_workspace->activeProjectWindow());
    if (!layer)
        return;
    Table *window = table(curveName);
    if (!window) {
        MessageBoxHook::show(QMessageBox::Critical, this, tr("Error bars error"),
                             tr("This feature is not available for user defined function curves!"));
        return;
    }
    const int index = layer->plotItemsList().indexOf(curveName);
    const auto *curve = dynamic_cast<const DataCurve *>(layer->curve(index));
    if (!curve || curve->xColumnName().isEmpty())
        return;
    const Column *data = window->column(direction == 0 ? curve->xColumnName() : curveName);
    if (!data)
        return;
    const std::optional<double> share = typedNumber(percent);
    if (type == 0 && !share) {
        MessageBoxHook::show(QMessageBox::Critical, this, tr("Error bars error"),
                             tr("Please enter a number in the field \"Percent of data (%)\"!"));
        return;
    }

    auto *errors = new Column(QStringLiteral("1"), Kelvaro::Numeric);
    errors->setPlotDesignation(direction == 0 ? Kelvaro::xErr : Kelvaro::yErr);
    const QVector<double> values = errorValues(*data, type, share.value_or(0.0));
    for (int row = 0; row < values.size(); ++row)
        errors->setValueAt(row, values.at(row));
    // The worksheet makes the name unique when "1" is taken.
    window->table()->addChild(errors);
    const QString errorName = window->name() + QLatin1Char('_') + errors->name();
    layer->addErrorBars(curve->xColumnName(), curveName, window, errorName, direction, 1, 8,
                        Qt::black, true, true, true);
}

void ApplicationWindow::defineErrorBars(const QString &curveName, const QString &errColumnName,
                                        int direction)
{
    Table *window = table(curveName);
    if (!window) {
        MessageBoxHook::show(QMessageBox::Critical, this, tr("Error"),
                             tr("This feature is not available for user defined function curves!"));
        return;
    }
    Table *errorWindow = table(errColumnName);
    if (!errorWindow)
        return;
    if (window->numRows() != errorWindow->numRows()) {
        MessageBoxHook::show(QMessageBox::Critical, this, tr("Error"),
                             tr("The selected columns have different numbers of rows!"));
        return;
    }
    const Column *errors = errorWindow->column(errorWindow->colIndex(errColumnName));
    if (!errors)
        return;
    if (errors->dataType() != Kelvaro::TypeDouble) {
        MessageBoxHook::show(QMessageBox::Critical, this, tr("Error"),
                             tr("You can only define error bars for numeric columns."));
        return;
    }
    Graph *layer = activeLayerOf(m_workspace->activeProjectWindow());
    if (!layer)
        return;
    layer->addErrorBars(curveName, errorWindow, errColumnName, direction, 1, 8, Qt::black, true,
                        true, true);
    emit modified();
}
