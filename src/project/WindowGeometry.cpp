#include "project/WindowGeometry.h"

#include "project/WindowListHost.h"
#include "widgets/Folder.h"
#include "widgets/MyWidget.h"

#include <QMdiSubWindow>
#include <QSignalBlocker>
#include <QStringList>

namespace {

bool isActiveInFolder(const MyWidget *window)
{
    return window->folder() && window->folder()->activeWindow() == window;
}

//! Fields 1 to 4 of \a fields as position and size; a shorter line leaves the geometry alone.
void applyGeometry(MyWidget *window, const QStringList &fields)
{
    if (fields.size() < 5)
        return;
    QWidget *placed = window->frame() ? static_cast<QWidget *>(window->frame()) : window;
    placed->setGeometry(fields.at(1).toInt(), fields.at(2).toInt(), fields.at(3).toInt(),
                        fields.at(4).toInt());
}

} // namespace

QString WindowGeometry::info(const WindowListHost *windows, MyWidget *window)
{
    QString line = QStringLiteral("geometry\t");
    if (window->status() == MyWidget::Maximized)
        return line
               + (isActiveInFolder(window) ? QStringLiteral("maximized\tactive\n")
                                           : QStringLiteral("maximized\n"));

    // A minimized frame is written where it comes back to. A window outside the workspace
    // gets the size a new frame would have.
    const QRect geometry = window->frame() ? window->normalFrameGeometry() : QRect(0, 0, 500, 400);
    for (int value : {geometry.x(), geometry.y(), geometry.width(), geometry.height()})
        line += QString::number(value) + QLatin1Char('\t');
    if (window->status() == MyWidget::Minimized)
        line += QStringLiteral("minimized\t");
    if (windows->hidden(window))
        line += QStringLiteral("hidden");
    else if (isActiveInFolder(window))
        line += QStringLiteral("active");
    return line + QLatin1Char('\n');
}

void WindowGeometry::restore(WindowListHost *windows, MyWidget *window, const QString &line)
{
    // The window is being rebuilt: nobody hears of its intermediate states.
    const QSignalBlocker blocker(window);
    const QString name = window->name();
    const QStringList fields = line.split(QLatin1Char('\t'));
    if (line.contains(QLatin1String("minimized"))) {
        applyGeometry(window, fields);
        window->setStatus(MyWidget::Minimized);
        // The blocked signal cannot tell the explorer.
        windows->setListView(name, window->statusText());
    } else if (line.contains(QLatin1String("maximized"))) {
        window->setStatus(MyWidget::Maximized);
        windows->setListView(name, window->statusText());
    } else {
        applyGeometry(window, fields);
        window->setStatus(MyWidget::Normal);
        if (fields.size() >= 6 && fields.at(5) == QLatin1String("hidden"))
            windows->hideWindow(window);
    }
    if (line.contains(QLatin1String("active")) && window->folder())
        window->folder()->setActiveWindow(window);
}
