#ifndef POPUPMENUCLOSER_H
#define POPUPMENUCLOSER_H

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QObject>
#include <QStringList>
#include <QTimer>

// Closes every popup menu that runs its own event loop while it lives, as a user pressing
// Escape would, and records the entries of the last one: action texts, "-" for a separator.
class PopupMenuCloser : public QObject
{
public:
    PopupMenuCloser()
    {
        connect(&poll, &QTimer::timeout, this, [this] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            ++closed;
            entries.clear();
            for (const QAction *action : menu->actions())
                entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
            menu->close();
        });
        poll.start(10);
    }

    int closed = 0;
    QStringList entries;

private:
    QTimer poll;
};

#endif // POPUPMENUCLOSER_H
