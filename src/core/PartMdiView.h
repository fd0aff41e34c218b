#ifndef PARTMDIVIEW_H
#define PARTMDIVIEW_H

#include <QMdiSubWindow>

class AbstractAspect;
class AbstractPart;

/**
 * \brief The workspace sub-window that shows a part's view.
 *
 * Its title follows the part's caption. Closing it removes the part from the project as one
 * undoable step, and removing the part in any other way closes it; it reports every show,
 * hide and close with the previous and the new state.
 */
class PartMdiView : public QMdiSubWindow
{
    Q_OBJECT

public:
    enum SubWindowStatus { Closed = 0, Hidden = 1, Visible = 2 };
    Q_ENUM(SubWindowStatus)

    //! Does not own \a part; \a embeddedView becomes the sub-window's widget.
    PartMdiView(AbstractPart *part, QWidget *embeddedView);

    AbstractPart *part() const;
    SubWindowStatus status() const;

signals:
    void statusChanged(PartMdiView *view, PartMdiView::SubWindowStatus from,
                       PartMdiView::SubWindowStatus to);

protected:
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void handleAspectDescriptionChanged(const AbstractAspect *aspect);
    void handleAspectAboutToBeRemoved(const AbstractAspect *aspect);

private:
    //! Reported on every show, hide and close, also when the state stays the same.
    void report(SubWindowStatus status);

    AbstractPart *m_part;
    //! Set while the window closes, so that the part is removed only once.
    bool m_closing = false;
    SubWindowStatus m_status = Closed;
};

#endif // PARTMDIVIEW_H
