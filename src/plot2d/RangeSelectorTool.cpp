/*
 * Lets the user pick a range on a curve with two plot markers, by mouse and keyboard. Clicks
 * arrive through append(), key presses through eventFilter(), and both update the selected curve,
 * the two point indices and the two markers. These belong together: the indices count into the
 * selected curve, so the curve is set first, the markers are placed from it, and listeners are
 * told last. setSelectedCurve() and setActivePoint() leave the replot to their callers, so one
 * user action can end in a single replot.
 */
#include "plot2d/RangeSelectorTool.h"

#include "plot2d/Graph.h"
#include "plot2d/Plot.h"
#include "widgets/MessageBoxHook.h"

#include <QKeyEvent>

#include <qwt_picker_machine.h>
#include <qwt_plot_curve.h>
#include <qwt_symbol.h>

#include <utility>

namespace {

// The most pixels between a click and the point it picks.
constexpr int pickDistance = 4;
// The status line writes the points of curves without worksheet cells this exactly.
constexpr int statusDigits = 15;

void styleCursor(QwtPlotMarker &marker, const QColor &color)
{
    // The marker takes ownership of its symbol and deletes it, so the two cursors cannot share
    // one.
    marker.setSymbol(new QwtSymbol(QwtSymbol::Ellipse, QBrush(QColor(255, 255, 0, 128)),
                                   QPen(color, 2), QSize(20, 20)));
    marker.setLineStyle(QwtPlotMarker::VLine);
    marker.setLinePen(QPen(color, 1, Qt::DashLine));
}

} // namespace

RangeSelectorTool::RangeSelectorTool(Graph *graph, const QObject *statusTarget,
                                     const char *statusSlot)
    : QwtPlotPicker(graph->plotWidget()->canvas()), PlotToolInterface(graph)
{
    // The last curve with points; error bars show the points of another curve.
    for (int index = graph->curves(); index >= 0 && !m_selectedCurve; --index) {
        if (QwtPlotCurve *curve = graph->curve(index); selectable(curve))
            m_selectedCurve = curve;
    }
    // Returns before the picker is set up. The selected curve then stays null, which is why later
    // methods test it.
    if (!m_selectedCurve) {
        MessageBoxHook::show(QMessageBox::Critical, graph, tr("Warning"),
                             tr("All the curves on this plot are empty!"));
        return;
    }

    m_activePoint = 0;
    m_inactivePoint = int(m_selectedCurve->dataSize()) - 1;
    styleCursor(m_activeMarker, Qt::red);
    styleCursor(m_inactiveMarker, Qt::black);
    placeMarker(m_activeMarker, m_activePoint);
    placeMarker(m_inactiveMarker, m_inactivePoint);

    setTrackerMode(QwtPicker::AlwaysOn);
    // Makes one mouse press a whole selection, which calls append() with the clicked pixel; the
    // picker takes ownership of the machine.
    setStateMachine(new QwtPickerClickPointMachine);
    canvas()->setCursor(QCursor(QPixmap(QStringLiteral(":/vizor.xpm")), -1, -1));
    canvas()->setFocus(Qt::OtherFocusReason);
    plot()->replot();
    // Connected before the first text is emitted, or the hint would not reach the target.
    connectStatusText(this, statusTarget, statusSlot);
    emit statusText(
        tr("Click or use Ctrl+arrow key to select range (arrows select active cursor)!"));
}

RangeSelectorTool::~RangeSelectorTool()
{
    // Taken off before the replot, which would otherwise paint the cursors once more.
    m_activeMarker.detach();
    m_inactiveMarker.detach();
    canvas()->unsetCursor();
    plot()->replot();
}

double RangeSelectorTool::minXValue() const
{
    return qMin(m_activeMarker.xValue(), m_inactiveMarker.xValue());
}

double RangeSelectorTool::maxXValue() const
{
    return qMax(m_activeMarker.xValue(), m_inactiveMarker.xValue());
}

void RangeSelectorTool::placeMarker(QwtPlotMarker &marker, int point)
{
    marker.setValue(m_selectedCurve->sample(size_t(point)));
    if (marker.plot() != plot())
        marker.attach(plot());
}

void RangeSelectorTool::setSelectedCurve(QwtPlotCurve *curve)
{
    if (!curve || curve == m_selectedCurve || curve->dataSize() == 0)
        return;
    // placeMarker() reads the selected curve, so it must change before the cursors move.
    m_selectedCurve = curve;
    m_activePoint = 0;
    m_inactivePoint = int(curve->dataSize()) - 1;
    placeMarker(m_activeMarker, m_activePoint);
    placeMarker(m_inactiveMarker, m_inactivePoint);
    emitStatusText();
    emit changed();
}

void RangeSelectorTool::setActivePoint(int point)
{
    // Setting the current point again emits nothing. The test for negative values has to precede
    // the cast to size_t.
    if (point == m_activePoint || !m_selectedCurve || point < 0
        || size_t(point) >= m_selectedCurve->dataSize())
        return;
    m_activePoint = point;
    placeMarker(m_activeMarker, point);
    emitStatusText();
    emit changed();
}

void RangeSelectorTool::switchActiveMarker()
{
    // The markers swap positions and keep their colours, so red appears at the other end. The
    // smaller and larger x stay the same, so changed() is not emitted.
    const QPointF active = m_activeMarker.value();
    m_activeMarker.setValue(m_inactiveMarker.value());
    m_inactiveMarker.setValue(active);
    std::swap(m_activePoint, m_inactivePoint);
    plot()->replot();
    emitStatusText();
}

void RangeSelectorTool::emitStatusText()
{
    if (!m_selectedCurve)
        return;
    const QString point = pointText(m_selectedCurve, m_activePoint, statusDigits);
    if (point.isNull())
        return;
    const QString side =
        m_inactiveMarker.xValue() < m_activeMarker.xValue() ? tr("Right") : tr("Left");
    emit statusText(side + QStringLiteral(" <=> ") + point);
}

bool RangeSelectorTool::eventFilter(QObject *object, QEvent *event)
{
    if (object == canvas() && event->type() == QEvent::KeyPress
        && keyEventFilter(static_cast<QKeyEvent *>(event)))
        return true;
    return QwtPlotPicker::eventFilter(object, event);
}

bool RangeSelectorTool::keyEventFilter(QKeyEvent *event)
{
    if (const int step = pointStep(event->key())) {
        // With or without other modifiers.
        if (event->modifiers() & Qt::ControlModifier)
            stepActivePoint(step);
        else
            switchActiveMarker();
        return true;
    }
    if (const int step = curveStep(event->key())) {
        selectNextCurve(step);
        return true;
    }
    return false;
}

void RangeSelectorTool::stepActivePoint(int step)
{
    const int count = m_selectedCurve ? int(m_selectedCurve->dataSize()) : 0;
    if (count == 0)
        return;
    // Adding count keeps the sum from going negative: with 10 points, a step of -1 from 0 gives 9,
    // and +1 from 9 gives 0.
    setActivePoint((count + m_activePoint + step) % count);
    plot()->replot();
}

void RangeSelectorTool::selectNextCurve(int step)
{
    if (!m_selectedCurve)
        return;
    setSelectedCurve(nextSelectableCurve(m_graph->curveIndex(m_selectedCurve), step));
    plot()->replot();
}

void RangeSelectorTool::append(const QPoint &pos)
{
    pointSelected(pos);
}

void RangeSelectorTool::pointSelected(const QPoint &pos)
{
    int distance = 0;
    int point = 0;
    const Plot *plot = m_graph->plotWidget();
    const int key = plot->closestCurve(pos.x(), pos.y(), distance, point);
    QwtPlotCurve *curve = key >= 0 && distance <= pickDistance ? plot->curve(key) : nullptr;
    if (!curve)
        return;

    if (curve == m_selectedCurve) {
        setActivePoint(point);
    } else {
        // The points' own extent: the curve's bounding rectangle makes room for symbols.
        const QRectF extent = curve->data()->boundingRect();
        const double minX = extent.left();
        const double maxX = extent.left() + extent.width();
        const double x = curve->sample(size_t(point)).x();
        // The inactive cursor stays on the side it was on, unless the clicked point is itself an
        // end; then it goes to the opposite one. On x from 0 to 10, a click at 0 sends it to 10,
        // whatever the old order.
        bool towardsMax = m_inactiveMarker.xValue() > m_activeMarker.xValue();
        if (x == minX)
            towardsMax = true;
        else if (x == maxX)
            towardsMax = false;

        m_selectedCurve = curve;
        m_inactivePoint = pointAtX(curve, point, towardsMax ? maxX : minX, towardsMax);
        // Both cursors are placed before the status text, which compares their x values, and
        // before changed().
        placeMarker(m_inactiveMarker, m_inactivePoint);
        m_activePoint = point;
        placeMarker(m_activeMarker, point);
        emitStatusText();
        emit changed();
    }
    // The local variable plot hides the member function of that name, hence the explicit this.
    this->plot()->replot();
}

int RangeSelectorTool::pointAtX(const QwtPlotCurve *curve, int point, double x, bool forward)
{
    const int count = int(curve->dataSize());
    for (int k = 0; k < count; ++k) {
        // With 5 points and a start at 2, forward tries 1, 0, 4, 3, 2 and backward 2, 3, 4, 0, 1.
        const int index = (point + (forward ? count - 1 - k : k)) % count;
        if (curve->sample(size_t(index)).x() == x)
            return index;
    }
    // Only values that are not numbers miss both ends.
    return point;
}
