/*
 * Gives a part its defaults: a sub-window made on request and deleted with the part, window
 * entries in the context menu, and hooks and clipboard slots that do nothing unless a subclass
 * overrides them.
 */
#include "core/AbstractPart.h"

#include "core/PartMdiView.h"

#include <QMenu>
#include <QStyle>

AbstractPart::AbstractPart(const QString &name) : AbstractAspect(name)
{ }

AbstractPart::~AbstractPart()
{
    delete m_mdiWindow;
}

PartMdiView *AbstractPart::mdiSubWindow()
{
    // The QPointer turns null if the window is destroyed elsewhere, so the next call makes a fresh
    // one.
    if (!m_mdiWindow)
        m_mdiWindow = new PartMdiView(this, view());
    return m_mdiWindow;
}

QMenu *AbstractPart::createContextMenu() const
{
    QMenu *menu = AbstractAspect::createContextMenu();
    PartMdiView *window = m_mdiWindow;
    // Asking for a menu makes no window; a part without one shows just the aspect's entries.
    if (!window)
        return menu;

    const QStyle *style = window->style();
    if (window->isMinimized() || window->isMaximized())
        menu->addAction(style->standardIcon(QStyle::SP_TitleBarNormalButton), tr("&Restore"),
                        window, &QWidget::showNormal);
    if (!window->isMinimized())
        menu->addAction(style->standardIcon(QStyle::SP_TitleBarMinButton), tr("Mi&nimize"), window,
                        &QWidget::showMinimized);
    if (!window->isMaximized())
        menu->addAction(style->standardIcon(QStyle::SP_TitleBarMaxButton), tr("Ma&ximize"), window,
                        &QWidget::showMaximized);
    return menu;
}

bool AbstractPart::fillProjectMenu(QMenu *)
{
    return false;
}

bool AbstractPart::fillToolBar(QToolBar *)
{
    return false;
}

void AbstractPart::copy()
{ }

void AbstractPart::cut()
{ }

void AbstractPart::paste()
{ }
