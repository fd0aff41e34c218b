/*
 * Turns clicks on a canvas into a marked position and a later confirmation. append() converts the
 * pixel to plot coordinates, reports them and moves the cross there; eventFilter() then sends the
 * marker's value with selected(), so a confirmation gives the last marked place, not the cursor's.
 */
#include "plot2d/ScreenPickerTool.h"

#include "plot2d/Graph.h"
#include "plot2d/Plot.h"

#include <QKeyEvent>

#include <qwt_picker_machine.h>

ScreenPickerTool::ScreenPickerTool(Graph *graph, const QObject *statusTarget,
                                   const char *statusSlot)
    : QwtPlotPicker(graph->plotWidget()->canvas()), PlotToolInterface(graph)
{
    m_selectionMarker.setLineStyle(QwtPlotMarker::Cross);
    m_selectionMarker.setLinePen(QPen(Qt::red, 1, Qt::SolidLine));
    setTrackerMode(QwtPicker::AlwaysOn);
    setStateMachine(new QwtPickerClickPointMachine);
    canvas()->setCursor(QCursor(QPixmap(QStringLiteral(":/cursor.xpm")), -1, -1));
    // Connected before the first emit, or the opening hint would be lost.
    connectStatusText(this, statusTarget, statusSlot);
    emit statusText(tr("Click on plot or move cursor to display coordinates!"));
}

ScreenPickerTool::~ScreenPickerTool()
{
    // Detached before the replot so that the cross disappears from the plot.
    m_selectionMarker.detach();
    canvas()->unsetCursor();
    plot()->replot();
}

void ScreenPickerTool::append(const QPoint &pos)
{
    const QPointF value = invTransform(pos);
    emit statusText(trackerTextF(value).text());
    m_selectionMarker.setValue(value);
    if (m_selectionMarker.plot() != plot())
        m_selectionMarker.attach(plot());
    plot()->replot();
}

QwtText ScreenPickerTool::trackerTextF(const QPointF &pos) const
{
    return axesText(*this, pos);
}

bool ScreenPickerTool::eventFilter(QObject *object, QEvent *event)
{
    // The first press of a double click has already gone through append(), so the place under it
    // is marked.
    bool confirmed = event->type() == QEvent::MouseButtonDblClick;
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<const QKeyEvent *>(event)->key();
        confirmed = key == Qt::Key_Return || key == Qt::Key_Enter;
    }
    if (object == canvas() && confirmed) {
        emit selected(m_selectionMarker.value());
        return true;
    }
    return QwtPlotPicker::eventFilter(object, event);
}
