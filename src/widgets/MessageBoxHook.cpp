#include "widgets/MessageBoxHook.h"

namespace {

MessageBoxHook::Hook &installedHook()
{
    static MessageBoxHook::Hook hook;
    return hook;
}

} // namespace

QMessageBox::StandardButton MessageBoxHook::show(QMessageBox::Icon icon, QWidget *parent,
                                                 const QString &title, const QString &text,
                                                 QMessageBox::StandardButtons buttons)
{
    if (const Hook &hook = installedHook())
        return hook(Request{icon, parent, title, text, buttons});
    QMessageBox box(icon, title, text, buttons, parent);
    return QMessageBox::StandardButton(box.exec());
}

MessageBoxHook::Hook MessageBoxHook::install(Hook hook)
{
    std::swap(hook, installedHook());
    return hook;
}
