#ifndef GRAPHCLIPBOARD_H
#define GRAPHCLIPBOARD_H

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>

#include <memory>

class ApplicationWindow;
class Graph;
class MultiLayer;

/**
 * \brief What the main window's copy and cut keep for its next paste into a graph window:
 * either a hidden copy of a whole layer, or the kind, corners and look of one text, line or
 * picture.
 *
 * Whichever was copied last is pasted. The layer copy stays after a marker is copied, and
 * the project's renames and removals of columns reach it as they reach the project's layers.
 */
class GraphClipboard
{
public:
    //! \a main is where copied layers take their look from and report to, as the project's do.
    explicit GraphClipboard(ApplicationWindow *main);
    ~GraphClipboard();
    GraphClipboard(const GraphClipboard &) = delete;
    GraphClipboard &operator=(const GraphClipboard &) = delete;

    //! The copy of a graph layer kept for pasting; null when none was copied.
    Graph *layer() const { return m_layer.get(); }
    //! Whether the last copy copied a whole layer.
    bool holdsLayer() const { return m_holdsLayer; }
    //! The kind of marker copied last, a Graph::MarkerType; -1 for none.
    int markerType() const { return m_markerType; }

    //! The selected marker of \a layer; without one, what was copied before stays.
    void copyMarker(Graph *layer);
    //! A hidden copy of \a layer, and its image on the system clipboard; nothing for null.
    void copyLayer(Graph *layer);
    //! The copied layer as a new layer of \a window at the mouse cursor, or else the copied
    //! marker onto \a layer, the active layer of \a window. False when a marker was to be
    //! pasted and \a layer is null.
    bool paste(MultiLayer *window, Graph *layer) const;
    //! Drops the layer copy, which reads the project's worksheets, before they go.
    void dropLayer();

private:
    //! The copied marker onto \a layer, unselected.
    void pasteMarker(Graph *layer) const;

    ApplicationWindow *m_main;
    std::unique_ptr<Graph> m_layer;
    bool m_holdsLayer = false;
    // The marker buffer: a text and a line share the colour.
    int m_markerType = -1;
    QPoint m_markerStart;
    QPoint m_markerEnd;
    QString m_markerText;
    QFont m_markerFont;
    QColor m_markerColor;
    QColor m_markerBackground;
    int m_markerFrameStyle = 0;
    Qt::PenStyle m_lineStyle = Qt::SolidLine;
    int m_lineWidth = 1;
    bool m_startArrow = false;
    bool m_endArrow = false;
    bool m_headFill = false;
    int m_headLength = 0;
    int m_headAngle = 0;
    QString m_imageFileName;
};

#endif // GRAPHCLIPBOARD_H
