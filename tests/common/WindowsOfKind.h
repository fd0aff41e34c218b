#ifndef WINDOWSOFKIND_H
#define WINDOWSOFKIND_H

#include "app/ApplicationWindow.h"
#include "widgets/MyWidget.h"

#include <QList>

// The project windows of \a main that are of the class \a Kind, in windowsList() order.
template <class Kind>
QList<Kind *> windowsOfKind(const ApplicationWindow &main)
{
    QList<Kind *> windows;
    for (MyWidget *window : main.windowsList()) {
        if (auto *kind = qobject_cast<Kind *>(window))
            windows << kind;
    }
    return windows;
}

#endif // WINDOWSOFKIND_H
