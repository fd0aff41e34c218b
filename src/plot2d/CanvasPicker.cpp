#include "plot2d/CanvasPicker.h"

#include "plot2d/ArrowMarker.h"
#include "plot2d/Graph.h"
#include "plot2d/ImageMarker.h"
#include "plot2d/Legend.h"
#include "plot2d/Plot.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

enum class Search { Miss, Hit, Stop };

// Looks for the first of \a keys whose marker \a hits; a key without its marker stops the
// search.
template <typename Marker, typename Hits>
Search search(const Graph &layer, const QList<int> &keys, Marker *(Graph::*lookup)(int) const,
              Hits hits, int &found)
{
    for (const int key : keys) {
        const Marker *marker = (layer.*lookup)(key);
        if (!marker)
            return Search::Stop;
        if (hits(*marker)) {
            found = key;
            return Search::Hit;
        }
    }
    return Search::Miss;
}

} // namespace

CanvasPicker::CanvasPicker(Graph *layer) : QObject(layer), m_plot(layer->plotWidget())
{
    m_plot->canvas()->installEventFilter(this);
}

// The line preview goes off the plot with the picker.
CanvasPicker::~CanvasPicker() = default;

Graph *CanvasPicker::layer() const
{
    return static_cast<Graph *>(parent());
}

void CanvasPicker::disableEditing()
{
    if (!m_editedLine)
        return;
    m_editedLine->setEditable(false);
    m_editedLine = nullptr;
}

bool CanvasPicker::eventFilter(QObject *object, QEvent *event)
{
    if (object != m_plot->canvas())
        return false;

    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return mousePress(static_cast<QMouseEvent *>(event));
    case QEvent::MouseButtonRelease:
        return mouseRelease(static_cast<QMouseEvent *>(event));
    case QEvent::MouseMove:
        return mouseMove(static_cast<QMouseEvent *>(event));
    case QEvent::MouseButtonDblClick:
        return mouseDoubleClick(object, event);
    case QEvent::KeyPress:
        return keyPress(static_cast<QKeyEvent *>(event));
    case QEvent::ContextMenu:
        // The right press has asked for the marker's menu already; the layer would ask again.
        if (!m_markerMenuShown)
            return false;
        m_markerMenuShown = false;
        return static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Mouse;
    default:
        return false;
    }
}

bool CanvasPicker::mousePress(const QMouseEvent *event)
{
    m_markerMenuShown = false;
    dropLinePreview();

    Graph *layer = this->layer();
    const bool left = event->button() == Qt::LeftButton;
    const bool adding = left && (layer->drawLineActive() || layer->drawTextActive());
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    // A Shift press beside every marker goes on to the graph window, which frames several
    // layers at once; activating this layer first would drop the frame the window has.
    if (!shift || adding || (!layer->zoomOn() && markerAt(event->pos()) >= 0))
        emit selectPlot();

    if (left && layer->drawLineActive()) {
        m_lineStart = event->pos();
        return true;
    }
    if (left && layer->drawTextActive()) {
        placeText(event->pos());
        return true;
    }
    if (!layer->zoomOn() && pickMarkerAt(event)) {
        if (event->button() == Qt::RightButton) {
            m_markerMenuShown = true;
            emit showMarkerPopupMenu();
        }
        return true;
    }

    disableEditing();
    if (layer->markerSelected())
        layer->deselectMarker();
    return !shift;
}

int CanvasPicker::markerAt(const QPoint &p) const
{
    const Graph &layer = *this->layer();
    int key = -1;
    const auto holds = [&p](const PlotEnrichement &marker) {
        return marker.rect().contains(p);
    };
    const auto near = [&p](const ArrowMarker &line) {
        return line.dist(p.x(), p.y()) <= line.grabTolerance();
    };
    Search found = search(layer, layer.textMarkerKeys(), &Graph::textMarker, holds, key);
    if (found == Search::Miss)
        found = search(layer, layer.imageMarkerKeys(), &Graph::imageMarker, holds, key);
    if (found == Search::Miss)
        found = search(layer, layer.lineMarkerKeys(), &Graph::arrow, near, key);
    return found == Search::Hit ? key : -1;
}

bool CanvasPicker::pickMarkerAt(const QMouseEvent *event)
{
    const int key = markerAt(event->pos());
    if (key < 0)
        return false;
    disableEditing();
    Graph *layer = this->layer();
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    if (!layer->lineMarkerKeys().contains(key) || shift) {
        layer->setSelectedMarker(key, shift);
    } else if (event->button() == Qt::RightButton) {
        layer->arrow(key)->setEditable(false);
        layer->setSelectedMarker(key, false);
    } else {
        // The line takes the mouse from here on, to drag its ends.
        layer->deselectMarker();
        m_editedLine = layer->arrow(key);
        m_editedLine->setEditable(true);
    }
    return true;
}

bool CanvasPicker::mouseRelease(const QMouseEvent *event)
{
    // Only the left button draws: a right click in the mode would add a line from wherever
    // the last drag began.
    if (event->button() != Qt::LeftButton || !layer()->drawLineActive()) {
        dropLinePreview();
        return false;
    }
    addLine(event->pos());
    return true;
}

bool CanvasPicker::mouseMove(const QMouseEvent *event)
{
    if (event->buttons() != Qt::LeftButton || event->modifiers() != Qt::NoModifier)
        return true;
    if (!layer()->drawLineActive())
        return false;
    showLinePreview(event->pos(), layer()->drawArrow());
    return true;
}

bool CanvasPicker::mouseDoubleClick(QObject *object, QEvent *event)
{
    if (m_editedLine)
        return m_editedLine->eventFilter(object, event);

    Graph *layer = this->layer();
    if (!layer->markerSelected()) {
        if (layer->isPiePlot()) {
            emit showPlotDialog(layer->curveKey(0));
            return true;
        }
        const QPoint p = static_cast<QMouseEvent *>(event)->pos();
        int distance = 0;
        int point = 0;
        const int key = m_plot->closestCurve(p.x(), p.y(), distance, point);
        emit showPlotDialog(distance < 10 ? key : -1);
        return true;
    }
    return askForMarkerDialog();
}

bool CanvasPicker::keyPress(const QKeyEvent *event)
{
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
           && askForMarkerDialog();
}

bool CanvasPicker::askForMarkerDialog()
{
    const Graph *layer = this->layer();
    const int key = layer->selectedMarkerKey();
    if (layer->textMarkerKeys().contains(key))
        emit viewTextDialog();
    else if (layer->lineMarkerKeys().contains(key))
        emit viewLineDialog();
    else if (layer->imageMarkerKeys().contains(key))
        emit viewImageDialog();
    else
        return false;
    return true;
}

std::unique_ptr<ArrowMarker> CanvasPicker::temporaryLine(const QPoint &end) const
{
    auto line = std::make_unique<ArrowMarker>();
    line->attach(m_plot);
    // In scale values at once: the pixel setters would skip a point at the canvas's corner,
    // which a new line takes for its pixels already.
    line->setBoundingRect(m_plot->invTransform(line->xAxis(), m_lineStart.x()),
                          m_plot->invTransform(line->yAxis(), m_lineStart.y()),
                          m_plot->invTransform(line->xAxis(), end.x()),
                          m_plot->invTransform(line->yAxis(), end.y()));
    line->drawStartArrow(false);
    return line;
}

void CanvasPicker::showLinePreview(const QPoint &position, bool endArrow)
{
    // The canvas maps count from the canvas's own corner, frame included, so the preview
    // lies where the line will be added.
    m_linePreview = temporaryLine(position);
    m_linePreview->setWidth(1);
    m_linePreview->setStyle(Qt::SolidLine);
    m_linePreview->setColor(Qt::black);
    m_linePreview->drawEndArrow(endArrow);
    m_plot->replot();
}

void CanvasPicker::dropLinePreview()
{
    if (!m_linePreview)
        return;
    m_linePreview.reset();
    m_plot->replot();
}

void CanvasPicker::addLine(const QPoint &end)
{
    m_linePreview.reset();
    Graph *layer = this->layer();
    {
        const std::unique_ptr<ArrowMarker> line = temporaryLine(end);
        line->setColor(layer->arrowDefaultColor());
        line->setWidth(layer->arrowDefaultWidth());
        line->setStyle(layer->arrowLineDefaultStyle());
        line->setHeadLength(layer->arrowHeadDefaultLength());
        line->setHeadAngle(layer->arrowHeadDefaultAngle());
        line->fillArrowHead(layer->arrowHeadDefaultFill());
        line->drawEndArrow(layer->drawArrow());
        layer->addArrow(line.get());
        layer->drawLine(false, false);
    }
    m_plot->replot();
    // The layer adds the copy silently; unreported, the line would be lost on closing.
    emit modified();
}

void CanvasPicker::placeText(const QPoint &position)
{
    Graph *layer = this->layer();
    Legend text(m_plot);
    text.setOrigin(position);
    text.setFrameStyle(layer->textMarkerDefaultFrame());
    text.setFont(layer->defaultTextMarkerFont());
    text.setTextColor(layer->textMarkerDefaultColor());
    text.setBackgroundColor(layer->textMarkerDefaultBackground());
    text.setText(tr("enter your text here"));
    layer->insertTextMarker(&text);
    layer->drawText(false);
    emit drawTextOff();
    // Reported for the same reason as a line: the text dialog that follows may be cancelled.
    emit modified();
}
