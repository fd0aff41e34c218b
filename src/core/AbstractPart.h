#ifndef ABSTRACTPART_H
#define ABSTRACTPART_H

#include "core/AbstractAspect.h"

#include <QPointer>

class PartMdiView;
class QMenu;
class QToolBar;
class QWidget;

/**
 * \brief An aspect that the user sees and edits in a window of its own.
 *
 * Tables and matrices derive from it. It offers the view that shows it, hooks that put its
 * actions into the main window's project menu and a tool bar, the clipboard slots, and a
 * workspace sub-window around its view whose title follows the part's caption.
 */
class AbstractPart : public AbstractAspect
{
    Q_OBJECT

public:
    explicit AbstractPart(const QString &name);
    //! Also deletes the sub-window: it shows this part and is useless without it.
    ~AbstractPart() override;

    virtual QWidget *view() const = 0;
    //! The sub-window around view(), made on the first call and kept.
    PartMdiView *mdiSubWindow();
    //! The aspect's menu followed by the sub-window's restore, minimize and maximize entries.
    QMenu *createContextMenu() const override;
    //! Titles \a menu and adds the part's actions to it; true if it added any.
    virtual bool fillProjectMenu(QMenu *menu);
    //! Adds the part's actions to \a bar; true if it added any.
    virtual bool fillToolBar(QToolBar *bar);

public slots:
    virtual void copy();
    virtual void cut();
    virtual void paste();

private:
    QPointer<PartMdiView> m_mdiWindow;
};

#endif // ABSTRACTPART_H
