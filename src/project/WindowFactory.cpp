#include "project/WindowFactory.h"

#include "app/ApplicationWindow.h"
#include "app/Workspace.h"
#include "project/Folder.h"
#include "project/WindowGeometry.h"
#include "widgets/Note.h"

#include <QApplication>
#include <QIcon>
#include <QMdiSubWindow>
#include <QScopeGuard>

WindowFactory::WindowFactory(ApplicationWindow *app) : m_app(app)
{
}

Note *WindowFactory::newNote(const QString &caption)
{
    auto *note = new Note(m_app->scriptingEnv(), QString());
    initNote(note, caption);
    note->setNormal();
    return note;
}

void WindowFactory::initNote(Note *note, const QString &caption)
{
    QString name = caption;
    while (name.isEmpty() || m_app->alreadyUsedName(name))
        name = m_app->makeUniqueWindowName(ApplicationWindow::tr("Notes"));
    note->setWindowTitle(name);
    note->setName(name);
    note->setWindowIcon(QIcon(QStringLiteral(":/note.xpm")));
    note->setConfirmClose(m_app->confirmCloseNotes());
    m_app->currentFolder()->addWindow(note);
    m_app->workspace()->addWindow(note);
    connectWindow(note);
    emit m_app->modified();
}

void WindowFactory::connectWindow(MyWidget *window)
{
    ApplicationWindow *app = m_app;
    QObject::connect(window, &MyWidget::modifiedWindow, app, qOverload<QWidget *>(&ApplicationWindow::modifiedProject));
    QObject::connect(window, &MyWidget::closedWindow, app, &ApplicationWindow::closeWindow);
    QObject::connect(window, &MyWidget::hiddenWindow, app, &ApplicationWindow::hideWindow);
    QObject::connect(window, &MyWidget::statusChanged, app, &ApplicationWindow::updateWindowStatus);
    QObject::connect(window, &MyWidget::showTitleBarMenu, app, &ApplicationWindow::showWindowTitleBarMenu);
}

MyWidget *WindowFactory::clone(MyWidget *window)
{
    auto *note = qobject_cast<Note *>(window);
    if (!note)
        return nullptr;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([]() { QApplication::restoreOverrideCursor(); });

    Note *copy = newNote();
    // As plain text: a note that begins like markup must not be read as rich text.
    copy->setText(note->text());
    if (note->frame() && copy->frame())
        copy->frame()->resize(note->frame()->size());
    copy->setWindowLabel(note->windowLabel());
    copy->setCaptionPolicy(note->captionPolicy());
    return copy;
}

Note *WindowFactory::openNote(const QStringList &lines)
{
    const QStringList header = lines.value(0).split(QLatin1Char('\t'), Qt::SkipEmptyParts);
    Note *note = newNote(header.value(0));
    if (header.size() == 2)
        note->setBirthDate(header.at(1));
    WindowGeometry::restore(m_app, note, lines.value(1));
    const QStringList label = lines.value(2).split(QLatin1Char('\t'));
    note->setWindowLabel(label.value(1));
    note->setCaptionPolicy(MyWidget::CaptionPolicy(label.value(2).toInt()));
    return note;
}
