/*
 * Carries out the commands on the curves of the active layer: showing, hiding, removing, editing,
 * adding error bars and opening the data behind a curve. The context menu's commands receive a
 * QAction that carries a curve key; CurveTarget turns it into a layer and an index, which go to
 * the layer itself or to the main window's member for the command. The two defineErrorBars()
 * overloads match the two answers of ErrDialog, an error to compute or a column that already holds
 * it. The layer is looked up anew for each command, and no curve index is kept between calls.
 */
#include "app/CurveCommands.h"

#include "app/ApplicationWindow.h"
#include "app/LayerCommands.h"
#include "core/column/Column.h"
#include "dialogs/AssociationsDialog.h"
#include "dialogs/CurveRangeDialog.h"
#include "dialogs/ErrDialog.h"
#include "dialogs/FunctionDialog.h"
#include "matrix/Matrix.h"
#include "plot2d/DataCurve.h"
#include "plot2d/FunctionCurve.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "plot2d/Plot.h"
#include "plot2d/Spectrogram.h"
#include "table/Table.h"
#include "table/future_Table.h"
#include "widgets/MessageBoxHook.h"
#include "widgets/Workspace.h"

#include <QAction>
#include <QLocale>

#include <cmath>
#include <optional>

namespace {

using W = ApplicationWindow;

//! The number in \a text, written in the user's locale or with a decimal point.
std::optional<double> typedNumber(const QString &text)
{
    // The locale has the first say. With a German one "1,5" reads as 1.5 and "1.500" as 1500,
    // since the point groups digits there; text that the locale refuses gets a second try with a
    // decimal point.
    bool ok = false;
    double value = QLocale().toDouble(text, &ok);
    if (!ok)
        value = text.toDouble(&ok);
    // Qt also reads "inf" and "nan" as numbers; they are turned away here so that they cannot end
    // up in an error column.
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

//! p × v(i) for \a type 0, \a percent of the data; the population deviation of the data on
//! every row for 1; nothing for other types.
QVector<double> errorValues(const Column &data, int type, double percent)
{
    const int rows = data.rowCount();
    QVector<double> values;
    if (type == 0) {
        // At 5 percent a value of 40 gives 2, and a value of -40 gives -2: the sign of the data is
        // kept.
        const double part = percent / 100.0;
        for (int row = 0; row < rows; ++row)
            values << part * data.valueAt(row);
    } else if (type == 1 && rows > 0) {
        // The values 1 and 5 have the mean 3 and squared deviations that sum to 8; 8 / 2 is 4, so
        // both rows get 2. The test for rows above keeps an empty column from dividing by zero.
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

//! The active layer and the index of the curve whose key an action carries, as the curve
//! context menu left it; no layer unless the active window is a graph window with one.
struct CurveTarget {
    // Without a layer the index is -1 and the action's data are not read, so callers test the
    // layer before they use the index. Data that are no number count as key 0, as
    // QVariant::toInt() has it.
    CurveTarget(Graph *layer, const QAction &action)
        : layer(layer), index(layer ? layer->curveIndex(action.data().toInt()) : -1)
    { }

    Graph *layer;
    int index;
};

} // namespace

CurveCommands::CurveCommands(ApplicationWindow *main, const LayerCommands &layers)
    : m_main(main), m_layers(layers)
{ }

Graph *CurveCommands::activeLayer() const
{
    return m_layers.activeLayer();
}

void CurveCommands::hideCurve(const QAction &action)
{
    const CurveTarget target(activeLayer(), action);
    if (target.layer)
        target.layer->showCurve(target.index, false);
}

void CurveCommands::hideOtherCurves(const QAction &action)
{
    const CurveTarget target(activeLayer(), action);
    if (!target.layer)
        return;
    // The target is hidden along with the others and shown again after the loop, so the loop needs
    // no exception, and one replot after the last change is enough.
    for (int index = 0; index < target.layer->curves(); ++index)
        target.layer->showCurve(index, false);
    target.layer->showCurve(target.index, true);
    target.layer->plotWidget()->replot();
}

void CurveCommands::removeCurve(const QAction &action)
{
    const CurveTarget target(activeLayer(), action);
    if (!target.layer)
        return;
    // The index is spent once its curve is gone; the plot is updated afterwards, from the curves
    // that remain.
    target.layer->removeCurve(target.index);
    target.layer->updatePlot();
}

void CurveCommands::setCurveFullRange(const QAction &action)
{
    const CurveTarget target(activeLayer(), action);
    if (target.layer)
        target.layer->setCurveFullRange(target.index);
}

void CurveCommands::showCurveRangeDialog(const QAction &action)
{
    const CurveTarget target(activeLayer(), action);
    if (target.layer)
        m_main->showCurveRangeDialog(target.layer, target.index);
}

void CurveCommands::showFunctionDialog(const QAction &action)
{
    const CurveTarget target(activeLayer(), action);
    if (target.layer)
        m_main->showFunctionDialog(target.layer, target.index);
}

void CurveCommands::showCurveWorksheet(const QAction &action)
{
    const CurveTarget target(activeLayer(), action);
    if (target.layer)
        m_main->showCurveWorksheet(target.layer, target.index);
}

void CurveCommands::showAllCurves()
{
    Graph *layer = activeLayer();
    if (!layer)
        return;
    for (int index = 0; index < layer->curves(); ++index)
        layer->showCurve(index, true);
    layer->plotWidget()->replot();
}

// The class of the plot item decides where its data are found. A spectrogram leads to its matrix,
// if it has one. A function curve has a table made from it. For anything else the title is taken
// as the curve's name, by which showTable() finds the worksheet.
void CurveCommands::showCurveWorksheet(Graph *layer, int curveIndex)
{
    const QwtPlotItem *item = layer ? layer->plotItem(curveIndex) : nullptr;
    if (!item)
        return;
    if (const auto *spectrogram = dynamic_cast<const Spectrogram *>(item)) {
        if (Matrix *matrix = spectrogram->matrix()) {
            matrix->setMaximized();
            m_main->updateWindowLists(matrix);
            emit m_main->modified();
        }
    } else if (const auto *function = dynamic_cast<const FunctionCurve *>(item)) {
        layer->createTable(function);
    } else {
        m_main->showTable(item->title().text());
    }
}

// \a curveName stands for a worksheet and one of its columns together, in the form that
// defineErrorBars() builds for a new column: Table1_2 for column 2 of Table1.
void CurveCommands::showTable(const QString &curveName)
{
    Table *window = m_main->table(curveName);
    if (!window)
        return;
    m_main->updateWindowLists(window);
    const int column = window->colIndex(curveName);
    window->deselectAll();
    // Rows count from 0, so with 30 rows the selection runs from 0 to 29. A name that matches no
    // column still opens the worksheet, with nothing selected.
    if (column >= 0)
        window->setCellsSelected(0, column, window->numRows() - 1, column, true);
    window->setMaximized();
    m_main->setListView(window->name(), tr("Maximized"));
    emit m_main->modified();
}

void CurveCommands::addColToTable()
{
    MyWidget *window = m_main->workspace()->activeProjectWindow();
    // inherits() also holds for classes derived from Table, for which the cast is just as valid.
    // The null test has to come first.
    if (window && window->inherits("Table"))
        static_cast<Table *>(window)->addCol(Kelvaro::Y);
}

void CurveCommands::addErrorBars()
{
    MultiLayer *graph = m_layers.graphWindowWithLayers(false);
    if (!graph)
        return;
    Graph *layer = graph->activeGraph();
    if (!layer)
        return;
    // An empty layer is dealt with before the pie test, so it gets the message about missing
    // curves.
    if (layer->curves() == 0) {
        MessageBoxHook::show(QMessageBox::Warning, m_main, tr("Warning"),
                             tr("There are no curves available on this plot!"));
        return;
    }
    if (layer->isPiePlot()) {
        MessageBoxHook::show(QMessageBox::Warning, m_main, tr("Warning"),
                             tr("This functionality is not available for pie plots!"));
        return;
    }
    auto *dialog = new ErrDialog(m_main);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Both the signal and the member it is connected to are overloaded, so QOverload has to name
    // the argument types. The form with four arguments asks for errors to be computed, the one
    // with three names an existing column.
    QObject::connect(
        dialog, QOverload<const QString &, int, const QString &, int>::of(&ErrDialog::options),
        m_main, QOverload<const QString &, int, const QString &, int>::of(&W::defineErrorBars));
    QObject::connect(
        dialog, QOverload<const QString &, const QString &, int>::of(&ErrDialog::options), m_main,
        QOverload<const QString &, const QString &, int>::of(&W::defineErrorBars));
    dialog->setCurveNames(layer->analysableCurvesList());
    dialog->setSrcTables(m_main->tableList());
    dialog->exec();
}

// Computes an error column from the curve's own data, adds it to the curve's worksheet and draws
// it. A \a direction of 0 means x errors, taken from the x column; any other value means y errors,
// taken from the curve's own column.
void CurveCommands::defineErrorBars(const QString &curveName, int type, const QString &percent,
                                    int direction)
{
    Graph *layer = activeLayer();
    if (!layer)
        return;
    Table *window = m_main->table(curveName);
    if (!window) {
        MessageBoxHook::show(QMessageBox::Critical, m_main, tr("Error bars error"),
                             tr("This feature is not available for user defined function curves!"));
        return;
    }
    const int index = layer->plotItemsList().indexOf(curveName);
    // The cast gives null both where there is no curve and where the curve is of another class, so
    // the next test covers the two cases.
    const auto *curve = dynamic_cast<const DataCurve *>(layer->curve(index));
    if (!curve || curve->xColumnName().isEmpty())
        return;
    const Column *data = window->column(direction == 0 ? curve->xColumnName() : curveName);
    if (!data)
        return;
    // The text is read for each type but required for type 0 alone. For type 1 an unreadable entry
    // becomes 0.0 further down, and errorValues() does not use it.
    const std::optional<double> share = typedNumber(percent);
    if (type == 0 && !share) {
        MessageBoxHook::show(QMessageBox::Critical, m_main, tr("Error bars error"),
                             tr("Please enter a number in the field \"Percent of data (%)\"!"));
        return;
    }

    // The column is created after the last early return, so no refusal can leave it without an
    // owner.
    auto *errors = new Column(QStringLiteral("1"), Kelvaro::Numeric);
    errors->setPlotDesignation(direction == 0 ? Kelvaro::xErr : Kelvaro::yErr);
    const QVector<double> values = errorValues(*data, type, share.value_or(0.0));
    for (int row = 0; row < values.size(); ++row)
        errors->setValueAt(row, values.at(row));
    // The worksheet makes the name unique when "1" is taken.
    window->table()->addChild(errors);
    // The name has to be read back after addChild(): if the worksheet Table1 changed "1" to "3",
    // the bars must refer to Table1_3.
    const QString errorName = window->name() + QLatin1Char('_') + errors->name();
    layer->addErrorBars(curve->xColumnName(), curveName, window, errorName, direction, 1, 8,
                        Qt::black, true, true, true);
}

// Draws error bars from an existing column, which may lie in another worksheet than the curve.
// Nothing is computed, so both worksheets must have the same number of rows: 30 against 40 is
// refused.
void CurveCommands::defineErrorBars(const QString &curveName, const QString &errColumnName,
                                    int direction)
{
    Table *window = m_main->table(curveName);
    if (!window) {
        MessageBoxHook::show(QMessageBox::Critical, m_main, tr("Error"),
                             tr("This feature is not available for user defined function curves!"));
        return;
    }
    Table *errorWindow = m_main->table(errColumnName);
    if (!errorWindow)
        return;
    if (window->numRows() != errorWindow->numRows()) {
        MessageBoxHook::show(QMessageBox::Critical, m_main, tr("Error"),
                             tr("The selected columns have different numbers of rows!"));
        return;
    }
    const Column *errors = errorWindow->column(errorWindow->colIndex(errColumnName));
    if (!errors)
        return;
    if (errors->dataType() != Kelvaro::TypeDouble) {
        MessageBoxHook::show(QMessageBox::Critical, m_main, tr("Error"),
                             tr("You can only define error bars for numeric columns."));
        return;
    }
    // The layer is looked up after the checks of the columns, so their messages appear even when
    // no graph window is active.
    Graph *layer = activeLayer();
    if (!layer)
        return;
    layer->addErrorBars(curveName, errorWindow, errColumnName, direction, 1, 8, Qt::black, true,
                        true, true);
    emit m_main->modified();
}

// The common start of adding and of editing a function curve. The dialog is already on screen when
// it is returned, and the caller must still tie it to a layer and tell it what to work on. It
// deletes itself when closed, so the pointer must not be kept.
FunctionDialog *CurveCommands::functionDialog()
{
    auto *dialog = new FunctionDialog(m_main);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &FunctionDialog::clearParamFunctionsList, m_main,
                     &W::clearParamFunctionsList);
    QObject::connect(dialog, &FunctionDialog::clearPolarFunctionsList, m_main,
                     &W::clearPolarFunctionsList);
    dialog->insertParamFunctionsList(m_main->xFunctions(), m_main->yFunctions());
    dialog->insertPolarFunctionsList(m_main->rFunctions(), m_main->thetaFunctions());
    dialog->show();
    dialog->activateWindow();
    return dialog;
}

void CurveCommands::addFunctionCurve()
{
    MultiLayer *plot = m_layers.graphWindowWithLayers(false);
    // A graph window can come back without an active layer, hence the test of both before a dialog
    // is created.
    Graph *layer = plot ? plot->activeGraph() : nullptr;
    if (!layer)
        return;
    FunctionDialog *dialog = functionDialog();
    // The dialog never outlives the layer it adds to.
    QObject::connect(layer, &QObject::destroyed, dialog, &QWidget::close);
    dialog->setGraph(layer);
}

void CurveCommands::showFunctionDialog(Graph *layer, int curve)
{
    if (!layer)
        return;
    FunctionDialog *dialog = functionDialog();
    QObject::connect(layer, &QObject::destroyed, dialog, &QWidget::close);
    dialog->setCurveToModify(layer, curve);
    // Where no function curve is, the dialog adds one and keeps its own title.
    if (dialog->curveToModify() >= 0)
        dialog->setWindowTitle(tr("Edit function"));
}

void CurveCommands::showPlotAssociations(int curve)
{
    Graph *layer = activeLayer();
    if (!layer)
        return;
    auto *dialog = new AssociationsDialog(m_main, Qt::WindowStaysOnTopHint);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The layer has to be set before rowOfCurve() is called below, since the row depends on that
    // layer's items. With a function curve at index 0 and a data curve at index 1, the caller's 1
    // becomes row 0.
    dialog->setGraph(layer);
    // Callers count every item of the layer; the rows leave out function curves and
    // spectrograms.
    dialog->initTablesList(m_main->tableList(), dialog->rowOfCurve(curve));
    dialog->exec();
}

// Returns the open dialog, or null when there is no layer. The dialog deletes itself on closing,
// so the pointer is good only while it is open.
QDialog *CurveCommands::showCurveRangeDialog(Graph *layer, int curve)
{
    if (!layer)
        return nullptr;
    auto *dialog = new CurveRangeDialog(m_main);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog stays open beside the graph: it goes with the layer it edits.
    QObject::connect(layer, &QObject::destroyed, dialog, &QWidget::close);
    // The curve is set before show(), so the dialog appears with its range already filled in.
    dialog->setCurveToModify(layer, curve);
    dialog->show();
    return dialog;
}
