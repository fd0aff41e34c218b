#ifndef WAITCURSOR_H
#define WAITCURSOR_H

#include <QCursor>
#include <QGuiApplication>

/**
 * \brief Shows the wait cursor for as long as it lives.
 *
 * Operations that may take a while hold one on the stack, so the cursor comes back on every
 * way out of them.
 */
class WaitCursor
{
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

#endif // WAITCURSOR_H
