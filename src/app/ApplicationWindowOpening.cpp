// The ways files reach the program, which the file opener tells apart; the project opener
// reads the projects.

#include "app/ApplicationWindow.h"

#include "app/DataCommands.h"
#include "app/ProjectOpener.h"
#include "app/SurfacePlotReader.h"

#include <QAction>

// Dereferences m_commands without a check, so the data commands must exist before any method that
// goes through them runs, drag and drop events included.
DataCommands &ApplicationWindow::commands()
{
    return *m_commands;
}

FileOpener &ApplicationWindow::fileOpener()
{
    return commands().files;
}

// Goes straight to the project opener, whereas openKvw() below passes the name to the file opener
// first.
ApplicationWindow *ApplicationWindow::openProject(const QString &fileName)
{
    return m_opener->openProject(fileName);
}

void ApplicationWindow::appendProject(const QString &fileName)
{
    m_opener->appendProject(fileName);
}

QIODevice *ApplicationWindow::openCompressedFile(const QString &fileName)
{
    return m_opener->openCompressedFile(fileName);
}

Graph3D *ApplicationWindow::openSurfacePlotKvw(ApplicationWindow *app, const QStringList &lines,
                                               QWidget *messageParent)
{
    // The plot is read for app, which may be another main window than this one. Messages get
    // messageParent as their parent, or this window when none is given.
    return SurfacePlotReader(app, messageParent ? messageParent : this).read(lines);
}

ApplicationWindow *ApplicationWindow::openKvw(const QString &fileName)
{
    return commands().files.openKvw(fileName);
}

void ApplicationWindow::openKvw()
{
    commands().files.openKvw();
}

void ApplicationWindow::openRecentKvw()
{
    // sender() is only set while a signal is calling this slot. Called directly, or by something
    // other than an action, it passes a null pointer on.
    commands().files.openRecentKvw(qobject_cast<QAction *>(sender()));
}

void ApplicationWindow::newKvw()
{
    commands().files.newKvw();
}

void ApplicationWindow::appendProject()
{
    commands().files.appendProject();
}

void ApplicationWindow::parseCommandLineArguments(const QStringList &arguments)
{
    commands().files.parseCommandLineArguments(arguments);
}

ApplicationWindow *ApplicationWindow::plotFile(const QString &fileName)
{
    return commands().files.plotFile(fileName);
}

// This and dropEvent() replace Qt's own handlers, so accepting or refusing the event is left to
// the file opener.
void ApplicationWindow::dragEnterEvent(QDragEnterEvent *event)
{
    commands().files.dragEnterEvent(event);
}

void ApplicationWindow::dropEvent(QDropEvent *event)
{
    commands().files.dropEvent(event);
}

bool ApplicationWindow::fileExistsOrSay(const QString &fileName)
{
    return commands().files.fileExistsOrSay(fileName);
}
