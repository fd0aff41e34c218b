/*
 * Selects a point of a curve with the mouse or keys and, depending on the mode, shows its
 * coordinates, moves it or removes it. Canvas events reach eventFilter() first, which handles
 * double clicks and the tool's keys and leaves the rest to the picker; the picker then calls
 * append(), move() and end(). These share the selected curve and point and m_moveTarget, the pixel
 * a move has reached. During a drag only the marker moves; end() writes the worksheet cells and
 * then sets marker and target to where the point really is.
 */
#include "plot2d/DataPickerTool.h"

#include "core/Kelvaro.h"
#include "core/column/Column.h"
#include "plot2d/DataCurve.h"
#include "plot2d/Graph.h"
#include "plot2d/Plot.h"
#include "table/Table.h"
#include "widgets/MessageBoxHook.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSettings>

#include <qwt_picker_machine.h>
#include <qwt_symbol.h>

namespace {

// The most pixels between a click and the point it picks.
constexpr int pickDistance = 4;
// How far one key moves a point, in pixels.
constexpr int keyStep = 5;

// Called once per tool, so a setting changed later applies only to the next tool; 6 digits are
// used when none is stored.
int settingsDecimalDigits()
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kelvaro"),
                       QStringLiteral("Kelvaro"));
    return settings.value(QStringLiteral("General/DecimalDigits"), 6).toInt();
}

// The step of a key of the numeric block, which points in the direction it has there.
QPoint keypadStep(int key)
{
    // Pixel rows count downwards, so the 8 key, which moves up, has a negative y. Other keys give
    // a null point, which keyEventFilter() takes as no step.
    switch (key) {
    case Qt::Key_7:
        return {-keyStep, -keyStep};
    case Qt::Key_8:
        return {0, -keyStep};
    case Qt::Key_9:
        return {keyStep, -keyStep};
    case Qt::Key_4:
        return {-keyStep, 0};
    case Qt::Key_6:
        return {keyStep, 0};
    case Qt::Key_1:
        return {-keyStep, keyStep};
    case Qt::Key_2:
        return {0, keyStep};
    case Qt::Key_3:
        return {keyStep, keyStep};
    default:
        return {};
    }
}

bool isFunction(const QwtPlotCurve *curve)
{
    const auto *c = dynamic_cast<const PlotCurve *>(curve);
    return c && c->type() == Graph::Function;
}

} // namespace

DataPickerTool::DataPickerTool(Graph *graph, Mode mode, const QObject *statusTarget,
                               const char *statusSlot)
    : QwtPlotPicker(graph->plotWidget()->canvas()),
      PlotToolInterface(graph),
      m_mode(mode),
      m_digits(settingsDecimalDigits())
{
    // The marker takes ownership of the symbol.
    m_selectionMarker.setSymbol(new QwtSymbol(QwtSymbol::Ellipse, QBrush(QColor(255, 255, 0, 128)),
                                              QPen(Qt::black, 2), QSize(20, 20)));
    m_selectionMarker.setLineStyle(QwtPlotMarker::Cross);
    m_selectionMarker.setLinePen(QPen(Qt::red, 1, Qt::SolidLine));
    setTrackerMode(QwtPicker::AlwaysOn);
    // The drag machine reports a press, the moves while the button is held and the release, as
    // moving a point needs; the click machine completes a selection with the press alone.
    if (mode == Move) {
        setStateMachine(new QwtPickerDragPointMachine);
        canvas()->setCursor(Qt::PointingHandCursor);
    } else {
        setStateMachine(new QwtPickerClickPointMachine);
        canvas()->setCursor(QCursor(QPixmap(QStringLiteral(":/vizor.xpm")), -1, -1));
    }
    // Connected before the first text is emitted below, which would otherwise not reach the
    // target.
    connectStatusText(this, statusTarget, statusSlot);
    switch (mode) {
    case Move:
        emit statusText(tr("Please, click on plot and move cursor!"));
        break;
    case Remove:
        emit statusText(tr("Select point and double click to remove it!"));
        break;
    case Display:
        emit statusText(tr("Click on plot or move cursor to display coordinates!"));
        break;
    }
}

DataPickerTool::~DataPickerTool()
{
    m_selectionMarker.detach();
    canvas()->unsetCursor();
}

QwtText DataPickerTool::trackerTextF(const QPointF &pos) const
{
    return axesText(*this, pos);
}

void DataPickerTool::transition(const QEvent *event)
{
    const auto type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<const QMouseEvent *>(event);
        // The picker's mouse patterns compare the modifiers too, so a press with Ctrl or Alt,
        // which restrict the direction of a move, would start no drag. The copy differs from the
        // event only in having no modifiers.
        const QMouseEvent plain(type, mouse->localPos(), mouse->windowPos(), mouse->screenPos(),
                                mouse->button(), mouse->buttons(), Qt::NoModifier);
        QwtPlotPicker::transition(&plain);
        return;
    }
    QwtPlotPicker::transition(event);
}

void DataPickerTool::append(const QPoint &pos)
{
    int distance = 0;
    int point = 0;
    const Plot *plot = m_graph->plotWidget();
    const int key = plot->closestCurve(pos.x(), pos.y(), distance, point);
    // A point 4 pixels away is picked, one 5 pixels away is not. A click that picks nothing passes
    // a null curve on and so clears the selection.
    QwtPlotCurve *curve = key > 0 && distance <= pickDistance ? plot->curve(key) : nullptr;
    setSelection(curve, point);
    if (!m_selectedCurve)
        return;
    // A drag starts where the point is, also when it was selected already.
    m_moveTarget = transform(selectedValue());
    QwtPlotPicker::append(m_moveTarget);
}

void DataPickerTool::setSelection(QwtPlotCurve *curve, int point)
{
    // Picking the same point again needs neither a new status text nor a replot.
    if (curve == m_selectedCurve && point == m_selectedPoint)
        return;
    // Callers may pass an index out of range, such as 10 for a curve of 10 points or -1 for an
    // empty one; it ends the selection.
    if (curve && (point < 0 || size_t(point) >= curve->dataSize()))
        curve = nullptr;
    m_selectedCurve = curve;
    m_selectedPoint = point;
    if (!curve) {
        m_selectionMarker.detach();
        plot()->replot();
        return;
    }
    // The picker converts between values and pixels on its current axes, so they must be the
    // curve's before transform() is called.
    setAxis(curve->xAxis(), curve->yAxis());
    m_moveTarget = transform(selectedValue());
    const QString text = pointText(curve, point, m_digits);
    if (!text.isNull())
        emit statusText(text);
    showMarkerAt(selectedValue());
}

QPointF DataPickerTool::selectedValue() const
{
    return m_selectedCurve->sample(size_t(m_selectedPoint));
}

void DataPickerTool::showMarkerAt(const QPointF &value)
{
    m_selectionMarker.setValue(value);
    if (m_selectionMarker.plot() != plot())
        m_selectionMarker.attach(plot());
    plot()->replot();
}

bool DataPickerTool::eventFilter(QObject *object, QEvent *event)
{
    // A curve that left the layer, with its worksheet column for instance, is no longer
    // selected.
    if (m_selectedCurve && m_graph->curveIndex(m_selectedCurve) < 0) {
        m_selectedCurve = nullptr;
        m_selectionMarker.detach();
    }
    if (object != canvas())
        return QwtPlotPicker::eventFilter(object, event);

    switch (event->type()) {
    case QEvent::MouseMove: {
        // Set before the picker handles the same event, so that move() already follows it. The
        // comparison is exact: Ctrl with Shift moves freely.
        const Qt::KeyboardModifiers modifiers = static_cast<QMouseEvent *>(event)->modifiers();
        if (modifiers == Qt::ControlModifier)
            m_moveMode = VerticalMove;
        else if (modifiers == Qt::AltModifier)
            m_moveMode = HorizontalMove;
        else
            m_moveMode = FreeMove;
        break;
    }
    case QEvent::KeyPress:
        if (keyEventFilter(static_cast<QKeyEvent *>(event)))
            return true;
        break;
    case QEvent::MouseButtonDblClick:
        if (m_mode == Remove)
            removePoint();
        else if (m_selectedCurve)
            emit selected(m_selectedCurve, m_selectedPoint);
        // Kept from the picker, which would otherwise handle the double click as well.
        return true;
    default:
        break;
    }
    return QwtPlotPicker::eventFilter(object, event);
}

bool DataPickerTool::keyEventFilter(QKeyEvent *event)
{
    const int key = event->key();
    // Taken even when nothing is selected, so the key does not go on to the picker.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (m_selectedCurve)
            emit selected(m_selectedCurve, m_selectedPoint);
        return true;
    }
    if (const int step = pointStep(key)) {
        selectNextPoint(step);
        return true;
    }
    if (const int step = curveStep(key)) {
        selectNextCurve(step);
        return true;
    }
    const QPoint step = keypadStep(key);
    // In the other modes these keys are not used up and go on to the picker.
    if (m_mode != Move || step.isNull())
        return false;
    moveBy(step.x(), step.y());
    return true;
}

void DataPickerTool::selectNextPoint(int step)
{
    if (!m_selectedCurve) {
        // Error bars, often the last items, show the points of another curve.
        QwtPlotCurve *curve = nextSelectableCurve(step > 0 ? -1 : m_graph->curves(), step);
        if (curve)
            setSelection(curve, 0);
        return;
    }
    const int count = int(m_selectedCurve->dataSize());
    // Wraps around at both ends. With 10 points, a step of 1 from point 9 gives 20 % 10 = 0, and a
    // step of -1 from point 0 gives 9; adding the count keeps the dividend from going negative
    // there.
    if (count > 0)
        setSelection(m_selectedCurve, (count + m_selectedPoint + step) % count);
}

void DataPickerTool::selectNextCurve(int step)
{
    if (!m_selectedCurve)
        return;
    QwtPlotCurve *curve = nextSelectableCurve(m_graph->curveIndex(m_selectedCurve), step);
    // Keeps the point number where it can: from point 50 to a curve of 20 points the selection
    // goes to point 19. An empty curve gives -1, which setSelection() turns into no selection.
    if (curve)
        setSelection(curve, qMin(m_selectedPoint, int(curve->dataSize()) - 1));
}

bool DataPickerTool::moveBy(int dx, int dy)
{
    if (!m_selectedCurve)
        return false;
    // Goes through the same two steps as a drag and its release, so each key press writes the
    // worksheet by itself.
    move(m_moveTarget + QPoint(dx, dy));
    end(true);
    return true;
}

QPointF DataPickerTool::targetValue() const
{
    const QPointF value = selectedValue();
    const QPoint pixel = transform(value);
    const QPointF target = invTransform(m_moveTarget);
    // A pixel covers a range of values, so converting back would alter a coordinate that was not
    // moved. If x is 1.2345 at pixel 300 and the target is still at 300, x stays exactly 1.2345
    // and its cell is not written.
    return {m_moveTarget.x() == pixel.x() ? value.x() : target.x(),
            m_moveTarget.y() == pixel.y() ? value.y() : target.y()};
}

QPointF DataPickerTool::cellValues(const QPointF &value) const
{
    const auto *c = dynamic_cast<const PlotCurve *>(m_selectedCurve);
    // Horizontal bars are loaded with their columns swapped; swapping the pair back puts the X
    // column's value first.
    return c && c->type() == Graph::HorizontalBars ? value.transposed() : value;
}

int DataPickerTool::pointNumber() const
{
    const auto *c = dynamic_cast<const DataCurve *>(m_selectedCurve);
    const int row = c ? c->tableRow(m_selectedPoint) : -1;
    // Counted from 1 as the worksheet shows it: row 7 is reported as 8. A point without a row
    // gives its place in the curve instead.
    return row >= 0 ? row + 1 : m_selectedPoint + 1;
}

void DataPickerTool::move(const QPoint &pos)
{
    if (m_mode == Move && m_selectedCurve) {
        switch (m_moveMode) {
        case FreeMove:
            m_moveTarget = pos;
            break;
        case VerticalMove:
            // The target's x stays where it was, so a vertical move ignores sideways drift of the
            // mouse.
            m_moveTarget.setY(pos.y());
            break;
        case HorizontalMove:
            m_moveTarget.setX(pos.x());
            break;
        }
        const QPointF value = targetValue();
        // Only the marker follows here; the curve's point still has its old value, from which
        // targetValue() works.
        showMarkerAt(value);
        const QPointF cells = cellValues(value);
        emit statusText(formatPoint(m_selectedCurve->title().text(), pointNumber(),
                                    number(cells.x(), m_digits), number(cells.y(), m_digits)));
    }
    // The picker gets the restricted target, not the place of the mouse.
    QwtPlotPicker::move(m_moveTarget);
}

bool DataPickerTool::end(bool ok)
{
    if (m_mode == Move && m_selectedCurve) {
        // An aborted drag leaves the worksheet alone.
        if (ok)
            writeMovedPoint();
        // Also needed after an aborted drag or a refused edit, to bring the marker back to the
        // point.
        followSelectedPoint();
    }
    return QwtPlotPicker::end(ok);
}

void DataPickerTool::writeMovedPoint()
{
    const QPointF value = targetValue();
    const QPointF old = selectedValue();
    // A click without a move ends here, before any message about points that cannot be moved.
    if (value == old)
        return;
    if (isFunction(m_selectedCurve)) {
        MessageBoxHook::show(QMessageBox::Critical, m_graph, tr("Move point error"),
                             tr("Sorry, but moving points of a function is not possible."));
        return;
    }
    int row = 0;
    int xColumn = 0;
    int yColumn = 0;
    DataCurve *curve = editableCurve(row, xColumn, yColumn);
    if (!curve)
        return;
    Table *table = curve->table();
    // Both columns must be numeric, even if the move changes only one coordinate.
    if (table->columnType(xColumn) != Kelvaro::Numeric
        || table->columnType(yColumn) != Kelvaro::Numeric) {
        warnNotNumeric();
        return;
    }
    // One undo step per cell, and none for a cell that keeps its value. The worksheet
    // announces each change, and the curves of its columns reload.
    const QPointF cells = cellValues(value);
    // Both pairs are worked out before the first write, since that write makes the curve reload.
    const QPointF oldCells = cellValues(old);
    if (cells.x() != oldCells.x())
        table->column(xColumn)->setValueAt(row, cells.x());
    if (cells.y() != oldCells.y())
        table->column(yColumn)->setValueAt(row, cells.y());
}

DataCurve *DataPickerTool::editableCurve(int &row, int &xColumn, int &yColumn)
{
    auto *curve = dynamic_cast<DataCurve *>(m_selectedCurve);
    // No message for a curve without a worksheet; the status text below is only for one that has a
    // table but no single row for the point.
    const Table *table = curve ? curve->table() : nullptr;
    if (!table)
        return nullptr;
    // The three results count only when a curve is returned; on null they may hold -1.
    row = curve->tableRow(m_selectedPoint);
    xColumn = table->colIndex(curve->xColumnName());
    yColumn = table->colIndex(curve->title().text());
    if (row >= 0 && xColumn >= 0 && yColumn >= 0)
        return curve;
    // Boxes, pies, histograms and vectors sum up or pair their rows.
    emit statusText(tr("This point stands for no single row of the worksheet and cannot be "
                       "edited!"));
    return nullptr;
}

void DataPickerTool::warnNotNumeric()
{
    MessageBoxHook::show(QMessageBox::Warning, m_graph, tr("Warning"),
                         tr("This operation cannot be performed on curves plotted from columns "
                            "having a non-numerical format."));
}

void DataPickerTool::followSelectedPoint()
{
    // Writing the cells may have made the curve leave the layer or lose points, so its place in
    // the layer is checked before its size is asked.
    if (m_graph->curveIndex(m_selectedCurve) < 0
        || size_t(m_selectedPoint) >= m_selectedCurve->dataSize()) {
        setSelection(nullptr, 0);
        return;
    }
    m_moveTarget = transform(selectedValue());
    showMarkerAt(selectedValue());
}

void DataPickerTool::removePoint()
{
    if (!m_selectedCurve)
        return;
    if (isFunction(m_selectedCurve)) {
        MessageBoxHook::show(QMessageBox::Critical, m_graph, tr("Remove point error"),
                             tr("Sorry, but removing points of a function is not possible."));
        return;
    }
    const auto *c = dynamic_cast<const DataCurve *>(m_selectedCurve);
    if (!c || !c->table())
        return;

    int row = 0;
    int xColumn = 0;
    int yColumn = 0;
    if (DataCurve *curve = editableCurve(row, xColumn, yColumn)) {
        Table *table = curve->table();
        // Only the Y cell is changed, so the X column may be of another type.
        if (table->columnType(yColumn) != Kelvaro::Numeric) {
            warnNotNumeric();
        } else {
            // The number goes with the cell, so that marking the row valid again shows no
            // old value.
            Column *column = table->column(yColumn);
            // The macro joins both changes, so that one undo brings back the number and its
            // validity together. The invalid row then gives no point when the curve loads.
            column->beginMacro(tr("%1: remove data point").arg(column->name()));
            column->setValueAt(row, 0.0);
            column->setInvalidAt(row, true);
            column->endMacro();
        }
    }
    // The selection ends here even when the worksheet was left unchanged.
    m_selectionMarker.detach();
    plot()->replot();
    m_graph->setFocus(Qt::OtherFocusReason);
    m_selectedCurve = nullptr;
}
