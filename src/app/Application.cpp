#include "app/Application.h"

#include "widgets/MessageBoxHook.h"

#include <exception>
#include <typeinfo>

namespace {

// " to object ", the receiver's name and its class, as the run-time type information names it.
QString receiverText(const QObject *receiver)
{
    return QApplication::tr(" to object ") + receiver->objectName() + QLatin1String(" \"")
           + QLatin1String(typeid(*receiver).name()) + QLatin1Char('"');
}

} // namespace

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{ }

Application::~Application() = default;

bool Application::notify(QObject *receiver, QEvent *event)
{
    QString text;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        text = tr("Error ") + QString::fromLocal8Bit(e.what()) + tr(" sending event ")
               + QLatin1String(typeid(*event).name()) + receiverText(receiver);
    } catch (...) {
        text = tr("Error <unknown> sending event") + QLatin1String(typeid(*event).name())
               + receiverText(receiver);
    }
    // Shown outside the handlers: the box runs an event loop of its own.
    MessageBoxHook::show(QMessageBox::Critical, nullptr, tr("Error!"), text);
    return false;
}
