#ifndef POPUPMENUCATCHER_H
#define POPUPMENUCATCHER_H

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QtTest>

// The entries of \a menu as texts: "-" for a separator, "title>" for a submenu followed by its
// own entries and "<".
inline QStringList menuEntries(const QMenu &menu)
{
    QStringList result;
    for (const QAction *action : menu.actions()) {
        if (action->isSeparator()) {
            result << QStringLiteral("-");
        } else if (const QMenu *submenu = action->menu()) {
            result << submenu->title() + QLatin1Char('>') << menuEntries(*submenu)
                   << QStringLiteral("<");
        } else {
            result << action->text();
        }
    }
    return result;
}

// Answers the next popup menu from inside its own event loop once it shows, and keeps what it
// offered: chooses the entry with the text \a choose as a user pressing Return on it would, or,
// without one, closes the menu as Escape would. A test asks entries() and checkedEntries()
// afterwards.
class PopupMenuCatcher : public QObject
{
public:
    explicit PopupMenuCatcher(const QString &choose = QString())
    {
        connect(&poll, &QTimer::timeout, this, [this, choose] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu || !menu->isVisible())
                return;
            poll.stop();
            shown = menuEntries(*menu);
            for (const QAction *action : menu->actions()) {
                if (action->isChecked())
                    checked << action->text();
            }
            if (choose.isEmpty()) {
                menu->close();
                return;
            }
            for (QAction *action : menu->actions()) {
                if (action->text() == choose) {
                    menu->setActiveAction(action);
                    QTest::keyClick(menu, Qt::Key_Return);
                    return;
                }
            }
            menu->close();
            QFAIL(qPrintable(QStringLiteral("no entry \"%1\" in the menu").arg(choose)));
        });
        poll.start(10);
    }

    QStringList entries() const { return shown; }
    //! The texts of the entries that showed a check mark.
    QStringList checkedEntries() const { return checked; }

private:
    QTimer poll;
    QStringList shown;
    QStringList checked;
};

// The entries of the menu that a mouse request for a context menu on \a widget opens; empty
// when none opens.
inline QStringList contextMenuEntries(QWidget *widget)
{
    const PopupMenuCatcher catcher;
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            widget->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(widget, &event);
    return catcher.entries();
}

#endif // POPUPMENUCATCHER_H
