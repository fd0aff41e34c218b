#ifndef SELECTIONMOVERESIZER_H
#define SELECTIONMOVERESIZER_H

#include <QList>
#include <QPoint>
#include <QRect>
#include <QWidget>

class ArrowMarker;
class ImageMarker;
class Legend;
class PlotEnrichement;

/**
 * \brief The frame that moves and resizes the selected objects of a graph: markers on one
 * plot canvas, or layers on a graph window's canvas.
 *
 * It lies over the whole of its parent and draws a rectangle with eight handles around the
 * union of its targets. A drag, or the arrow keys followed by Return, shows the result in the
 * frame only; the release, or Return, writes it into every target and reports
 * targetsChanged(). The frame does not own its targets; a layer that is destroyed leaves it,
 * and the frame deletes itself when its last target has gone, so owners hold it by a guarded
 * pointer.
 */
class SelectionMoveResizer : public QWidget
{
    Q_OBJECT

public:
    //! What a drag or the keys do; the resize codes are the numbers of the handles.
    enum Operation {
        None = -2,
        Move = -1,
        Top = 0,
        TopRight = 1,
        Right = 2,
        BottomRight = 3,
        Bottom = 4,
        BottomLeft = 5,
        Left = 6,
        TopLeft = 7
    };

    // A marker's frame lies on the canvas of the marker's plot, a widget's frame on the
    // widget's parent.
    explicit SelectionMoveResizer(Legend *target);
    explicit SelectionMoveResizer(ArrowMarker *target);
    explicit SelectionMoveResizer(ImageMarker *target);
    explicit SelectionMoveResizer(QWidget *target);
    ~SelectionMoveResizer() override;

    //! Invalid while the frame holds nothing.
    QRect boundingRect() const { return m_boundingRect; }
    bool holds(const PlotEnrichement *marker) const;

    //! The 10 x 10 handle \a code (an Operation from Top to TopLeft) of \a rect; an empty
    //! rectangle at the top-left corner for any other code. The top handles start one pixel
    //! below the top edge, the bottom ones end on the bottom edge.
    static QRect handleRect(const QRect &rect, int code);
    //! Where the operation so far takes \a rect: the bounding rectangle goes where the
    //! operation puts it, normalised, and anything within it goes along by the same change
    //! of scale and place.
    QRect applyOperation(const QRect &rect) const;
    //! Writes the operation into the targets and reports it; the caller ends the operation.
    void commitOperation();

public slots:
    // Each add is ignored unless the target lies on the frame's parent.
    void add(Legend *target);
    void add(ArrowMarker *target);
    void add(ImageMarker *target);
    void add(QWidget *target);
    // Each returns how many times the target was held; the frame deletes itself once it
    // holds nothing.
    int removeAll(Legend *target);
    int removeAll(ArrowMarker *target);
    int removeAll(ImageMarker *target);
    int removeAll(QWidget *target);
    void recalcBoundingRect();

signals:
    //! The frame wrote new positions or sizes into its targets.
    void targetsChanged();

protected:
    bool eventFilter(QObject *object, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void removeWidget(QObject *target);

private:
    void settleOnParent();
    void coverParent();
    //! Takes \a marker's rectangle in; false for a marker of another canvas.
    bool takeInMarker(const PlotEnrichement *marker);
    //! Unites the bounding rectangle with \a rect, or makes it \a rect while invalid.
    void takeIn(const QRect &rect);
    //! Deletes the frame once it holds nothing, else fits it to what is left.
    void afterRemoval();
    //! The operation a press at \a position starts; None outside the frame.
    int operationAt(const QPoint &position) const;
    //! Ends a mouse drag or keyboard move at the displacement reached.
    void finishOperation();

    QList<Legend *> m_textMarkers;
    QList<ArrowMarker *> m_lineMarkers;
    QList<ImageMarker *> m_imageMarkers;
    QList<QWidget *> m_widgets;
    QRect m_boundingRect;
    int m_operation = None;
    //! (-1, -1) while the arrow keys move the targets.
    QPoint m_operationStart;
    QPoint m_displacement;
};

#endif // SELECTIONMOVERESIZER_H
