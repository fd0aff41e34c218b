/*
 * Builds notes, worksheets and statistics windows for the main window. Notes and worksheets end in
 * registerWindow, which files the window in the current folder and the workspace, connects its
 * signals, lists it and reports the project as modified. A worksheet gets there by a detour, since
 * newTable only adds its part to the project. The open functions first make a fresh window and
 * then lay the saved geometry, label and birth date over it, so they rely on the creating step
 * having run completely.
 */
#include "project/WindowFactory.h"

#include "app/ApplicationWindow.h"
#include "app/Workspace.h"
#include "core/Project.h"
#include "project/Folder.h"
#include "project/WindowGeometry.h"
#include "table/Table.h"
#include "table/TableStatistics.h"
#include "table/TableTemplate.h"
#include "table/future_Table.h"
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
    if (name.isEmpty() || m_app->alreadyUsedName(name))
        name = m_app->makeUniqueWindowName(ApplicationWindow::tr("Notes"));
    note->setWindowTitle(name);
    note->setName(name);
    note->setWindowIcon(QIcon(QStringLiteral(":/note.xpm")));
    note->setConfirmClose(m_app->confirmCloseNotes());
    registerWindow(note);
}

Table *WindowFactory::newTable(int rows, int columns)
{
    auto *window = new Table(m_app->scriptingEnv(), rows, columns, QString());
    window->setName(m_app->makeUniqueWindowName(ApplicationWindow::tr("Table")));
    // registerWindow is not called here: the project answers the added part through initTable, and
    // a second call would file the window twice.
    m_app->project()->addChild(window->table());
    return window;
}

void WindowFactory::initTable(Table *window)
{
    window->setWindowIcon(window->table()->icon());
    window->setConfirmClose(m_app->confirmCloseTables());
    registerWindow(window);
    window->setNormal();
}

void WindowFactory::registerWindow(MyWidget *window)
{
    m_app->currentFolder()->addWindow(window);
    m_app->workspace()->addWindow(window);
    connectWindow(window);
    m_app->addListViewItem(window);
    // Sent last, so that a listener finds the window already filed, connected and listed.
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
    // Override cursors form a stack, so each one set needs one restore; the guard pays it back
    // however the function is left.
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
    // Empty fields are dropped here, so a birth date is taken only from a line with exactly two
    // filled fields. A missing line gives an empty name, and newNote then picks one.
    const QStringList header = lines.value(0).split(QLatin1Char('\t'), Qt::SkipEmptyParts);
    Note *note = newNote(header.value(0));
    if (header.size() == 2)
        note->setBirthDate(header.at(1));
    WindowGeometry::restore(m_app, note, lines.value(1));
    // Empty fields are kept here so that an empty label does not shift the policy: with nothing
    // between the first two tabs and 2 after them, the label is empty and the policy 2.
    const QStringList label = lines.value(2).split(QLatin1Char('\t'));
    note->setWindowLabel(label.value(1));
    note->setCaptionPolicy(MyWidget::CaptionPolicy(label.value(2).toInt()));
    return note;
}

TableStatistics *WindowFactory::openTableStatistics(const QStringList &lines)
{
    TableStatistics::Link link;
    Table *base = TableStatistics::readLink(lines, &link) ? m_app->table(link.baseName) : nullptr;
    if (!base)
        return nullptr;
    TableStatistics *window = m_app->newTableStatistics(base, link.type, link.targets, link.name);
    window->setBirthDate(link.birthDate);
    const QStringList keyed = lines.mid(2);
    for (const QString &line : keyed) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.first() == QLatin1String("geometry")) {
            WindowGeometry::restore(m_app, window, line);
        } else if (fields.first() == QLatin1String("WindowLabel")) {
            window->setWindowLabel(fields.value(1));
            window->setCaptionPolicy(MyWidget::CaptionPolicy(fields.value(2).toInt()));
        }
    }
    // Applied after the loop, to a window that already has its columns, as their number is needed
    // to read the keyed lines.
    window->applyTemplateBody(TableTemplate::readKeyedLines(keyed, window->numCols()));
    return window;
}
