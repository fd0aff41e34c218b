#ifndef CANVASPICKER_H
#define CANVASPICKER_H

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <memory>

class ArrowMarker;
class Graph;
class Plot;
class QKeyEvent;
class QMouseEvent;

/**
 * \brief Turns mouse and key input on a layer's canvas into requests to the layer: it selects
 * texts, pictures and lines, places a text or draws a line while the layer's add modes are
 * on, and asks for the dialog of the selected marker or of the curve nearest a double click.
 *
 * A line picked with a plain click becomes editable, and then takes the canvas's mouse input
 * for dragging its ends until the editing is disabled.
 */
class CanvasPicker : public QObject
{
    Q_OBJECT

public:
    //! Watches the canvas of \a layer's plot; the layer becomes its parent.
    explicit CanvasPicker(Graph *layer);
    ~CanvasPicker() override;

    //! Ends the mouse editing of the line being edited, if any.
    void disableEditing();

    bool eventFilter(QObject *object, QEvent *event) override;

signals:
    //! The key of the curve double-clicked, -1 for none.
    void showPlotDialog(int curveKey);
    void viewTextDialog();
    void viewLineDialog();
    void viewImageDialog();
    //! A click in the add-text mode placed a text and ended the mode.
    void drawTextOff();
    void showMarkerPopupMenu();
    //! A text or line was added with the mouse.
    void modified();
    //! Any press on the canvas, before everything else it causes.
    void selectPlot();

private:
    Graph *layer() const;
    bool mousePress(const QMouseEvent *event);
    bool mouseRelease(const QMouseEvent *event);
    bool mouseMove(const QMouseEvent *event);
    bool mouseDoubleClick(QObject *object, QEvent *event);
    bool keyPress(const QKeyEvent *event);
    //! Asks for the dialog of the selected marker; false when no listed marker is selected.
    bool askForMarkerDialog();
    //! The key of the first text, picture or line marker at \a p, in that order; -1 for none.
    int markerAt(const QPoint &p) const;
    //! Selects the marker under the press, or lets a line take the mouse; false for none.
    bool pickMarkerAt(const QMouseEvent *event);
    //! A line from the press that started it to \a end, on the plot while it lives.
    std::unique_ptr<ArrowMarker> temporaryLine(const QPoint &end) const;
    //! Draws a thin black line from the press that started it to \a position.
    void showLinePreview(const QPoint &position, bool endArrow);
    //! Takes a preview left by a drag that ended without a line off the plot.
    void dropLinePreview();
    void addLine(const QPoint &end);
    void placeText(const QPoint &position);

    Plot *m_plot;
    QPoint m_lineStart;
    QPointer<ArrowMarker> m_editedLine;
    //! The line that follows a drag in the add-line mode. The plot draws after the event,
    //! not within its replot, so the line stays on it until the next move or the release
    //! puts the drawn line in its place.
    std::unique_ptr<ArrowMarker> m_linePreview;
    //! Set while the context menu event of a right press on a marker, already answered, is
    //! still to come.
    bool m_markerMenuShown = false;
};

#endif // CANVASPICKER_H
