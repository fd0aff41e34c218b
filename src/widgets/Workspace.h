#ifndef WORKSPACE_H
#define WORKSPACE_H

#include <QMdiArea>

class MyWidget;
class QMdiSubWindow;

/**
 * \brief The main window's multiple-document area, holding every project window in a frame.
 *
 * Frames never delete their window when they close: tables and matrices belong to their parts,
 * which bring the same window back when a removal is undone, and the main window deletes the
 * other kinds itself once it has taken them out of its lists.
 */
class Workspace : public QMdiArea
{
    Q_OBJECT

public:
    explicit Workspace(QWidget *parent = nullptr);

    //! Puts \a window into a new frame of its own; the frame is not shown yet.
    QMdiSubWindow *addWindow(MyWidget *window);
    //! Takes \a window out of its frame, leaving it without a parent, and disposes of the frame.
    void removeWindow(MyWidget *window);
    //! Moves \a frame, and shrinks it where it is larger, so that it lies inside the view.
    void fitIntoView(QMdiSubWindow *frame) const;
    //! The window of the active frame when it is a project window; null otherwise.
    MyWidget *activeProjectWindow() const;
    //! Leaves a shown frame active whenever one is left: when the active frame is hidden or
    //! gone, the shown frame that was active most recently becomes active, or none at all when
    //! every frame is hidden.
    void keepShownFrameActive();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void windowAdded(MyWidget *window);
    void windowRemoved(MyWidget *window);
};

#endif // WORKSPACE_H
