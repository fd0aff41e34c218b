#ifndef SELECTIONMOVERESIZER_H
#define SELECTIONMOVERESIZER_H

#include <QList>
#include <QRect>
#include <QWidget>

/**
 * \brief The frame around the selected objects of a graph: it lies over the whole of its
 * parent and keeps the rectangle that bounds its targets.
 *
 * A frame around layers is a child of the graph window's canvas and takes layers of that
 * canvas only. It does not own its targets; a target that is destroyed leaves the frame, and
 * the frame deletes itself when its last target has gone, so owners hold it by a guarded
 * pointer.
 */
class SelectionMoveResizer : public QWidget
{
    Q_OBJECT

public:
    //! A frame on the parent of \a target, holding \a target.
    explicit SelectionMoveResizer(QWidget *target);
    ~SelectionMoveResizer() override;

    //! Invalid while the frame holds nothing.
    QRect boundingRect() const { return m_boundingRect; }

public slots:
    //! Ignored unless \a target lies on the frame's parent.
    void add(QWidget *target);
    //! Returns how many times \a target was held.
    int removeAll(QWidget *target);
    void recalcBoundingRect();

signals:
    //! The frame wrote new positions or sizes into its targets.
    void targetsChanged();

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private slots:
    void removeWidget(QObject *target);

private:
    void coverParent();
    //! Unites the bounding rectangle with \a rect, or makes it \a rect while invalid.
    void takeIn(const QRect &rect);

    QList<QWidget *> m_widgets;
    QRect m_boundingRect;
};

#endif // SELECTIONMOVERESIZER_H
