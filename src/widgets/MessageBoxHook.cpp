/*
 * Routes message boxes either to a real QMessageBox or to one replaceable function shared by the
 * whole program. show() and about() look at that function on each call, and install() exchanges
 * it.
 */
#include "widgets/MessageBoxHook.h"

namespace {

// The function starts out empty, which means that real boxes are shown until install() is given
// one.
MessageBoxHook::Hook &installedHook()
{
    static MessageBoxHook::Hook hook;
    return hook;
}

} // namespace

QMessageBox::StandardButton MessageBoxHook::show(QMessageBox::Icon icon, QWidget *parent,
                                                 const QString &title, const QString &text,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton)
{
    // The hook's answer is returned as it is, without a check that it is among the buttons
    // offered.
    if (const Hook &hook = installedHook())
        return hook(Request{icon, parent, title, text, buttons, defaultButton});
    QMessageBox box(icon, title, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

void MessageBoxHook::about(QWidget *parent, const QString &title, const QString &text)
{
    if (const Hook &hook = installedHook())
        hook(Request{QMessageBox::NoIcon, parent, title, text, QMessageBox::Ok,
                     QMessageBox::NoButton});
    else
        QMessageBox::about(parent, title, text);
}

MessageBoxHook::Hook MessageBoxHook::install(Hook hook)
{
    // After the swap the parameter holds the previous hook, which the caller can pass to install()
    // again to restore it.
    std::swap(hook, installedHook());
    return hook;
}
