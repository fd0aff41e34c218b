#ifndef WINDOWNAMES_H
#define WINDOWNAMES_H

#include "widgets/MyWidget.h"

#include <QList>
#include <QStringList>

// The names of \a windows, in their order.
inline QStringList windowNames(const QList<MyWidget *> &windows)
{
    QStringList result;
    for (const MyWidget *window : windows)
        result << window->name();
    return result;
}

#endif // WINDOWNAMES_H
