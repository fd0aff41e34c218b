/*
 * Holds one copied marker or one copied layer and pastes it into a layer or a window. Marker
 * properties are stored as plain values, a layer as a separate Graph, and the latest copy decides
 * which of them a paste uses.
 */
#include "app/GraphClipboard.h"

#include "app/ApplicationWindow.h"
#include "plot2d/ArrowMarker.h"
#include "plot2d/Graph.h"
#include "plot2d/ImageMarker.h"
#include "plot2d/Legend.h"
#include "plot2d/MultiLayer.h"
#include "widgets/WaitCursor.h"

#include <QCursor>

GraphClipboard::GraphClipboard(ApplicationWindow *main) : m_main(main)
{ }

// Deleting the held Graph needs its complete type, which is included here.
GraphClipboard::~GraphClipboard() = default;

void GraphClipboard::copyMarker(Graph *layer)
{
    // Without a selected marker there is nothing to copy: what was copied before stays
    // what a paste pastes.
    if (!layer || !layer->markerSelected() || !layer->selectedMarkerPtr())
        return;
    // The layer copies first, because the type and the ends are read from its copy.
    layer->copyMarker();
    m_markerType = layer->copiedMarkerType();
    const QRect ends = layer->copiedMarkerRect();
    m_markerStart = ends.topLeft();
    m_markerEnd = ends.bottomRight();

    QwtPlotMarker *marker = layer->selectedMarkerPtr();
    if (const auto *text = dynamic_cast<const Legend *>(marker)) {
        m_markerText = text->text();
        m_markerColor = text->textColor();
        m_markerFont = text->font();
        m_markerFrameStyle = text->frameStyle();
        m_markerBackground = text->backgroundColor();
    } else if (const auto *line = dynamic_cast<const ArrowMarker *>(marker)) {
        m_lineWidth = line->width();
        m_markerColor = line->color();
        m_lineStyle = line->style();
        m_startArrow = line->hasStartArrow();
        m_endArrow = line->hasEndArrow();
        m_headLength = line->headLength();
        m_headAngle = line->headAngle();
        m_headFill = line->filledArrowHead();
    } else if (const auto *image = dynamic_cast<const ImageMarker *>(marker)) {
        m_imageFileName = image->fileName();
    }
    // Set only after a successful copy; a held layer stays in memory but is no longer pasted.
    m_holdsLayer = false;
}

void GraphClipboard::copyLayer(Graph *layer)
{
    if (!layer)
        return;
    m_holdsLayer = true;
    // The copy follows the renames and removals of the worksheets it shows, as the project's
    // layers do (see the main window's look-ups), so that a paste never reads a column that
    // is gone.
    m_layer = std::make_unique<Graph>();
    m_layer->setGeometry(0, 0, layer->width(), layer->height());
    m_layer->copy(m_main, layer);
    layer->copyImage();
}

bool GraphClipboard::paste(MultiLayer *window, Graph *layer) const
{
    // dropLayer() leaves the flag set, so the pointer is tested too; without a layer the paste
    // falls back to the marker.
    if (m_holdsLayer && m_layer) {
        WaitCursor wait;
        Graph *pasted = window->addLayer(0, 0, 0, 0);
        // The preferences come first, so that whatever the copy sets afterwards stands.
        m_main->setPreferences(pasted);
        pasted->copy(m_main, m_layer.get());
        const QPoint cursor = window->mapFromGlobal(QCursor::pos());
        // The size is that of the copied layer. With the cursor at (300, 200) in the window, it is
        // placed at (300, 180).
        window->setGraphGeometry(cursor.x(), cursor.y() - 20, m_layer->width(), m_layer->height());
        return true;
    }
    // A marker needs a target layer; false tells the caller that nothing was pasted.
    if (!layer)
        return false;
    pasteMarker(layer);
    return true;
}

void GraphClipboard::dropLayer()
{
    m_layer.reset();
}

// Loads the stored values into the target layer's own copied marker and lets it paste that, so a
// marker can go to a different layer than it came from.
void GraphClipboard::pasteMarker(Graph *layer) const
{
    layer->setCopiedMarkerType(Graph::MarkerType(m_markerType));
    layer->setCopiedMarkerEnds(m_markerStart, m_markerEnd);
    switch (m_markerType) {
    case Graph::Text:
        layer->setCopiedTextOptions(m_markerFrameStyle, m_markerText, m_markerFont, m_markerColor,
                                    m_markerBackground);
        break;
    case Graph::Arrow:
        layer->setCopiedArrowOptions(m_lineWidth, m_lineStyle, m_markerColor, m_startArrow,
                                     m_endArrow, m_headLength, m_headAngle, m_headFill);
        break;
    case Graph::Image:
        layer->setCopiedImageName(m_imageFileName);
        break;
    default:
        break;
    }
    layer->pasteMarker();
}
