#include "app/ApplicationWindow.h"

#include "app/Workspace.h"
#include "core/Project.h"
#include "project/Folder.h"
#include "project/WindowFactory.h"
#include "project/WindowGeometry.h"
#include "scripting/ScriptingChangeEvent.h"
#include "scripting/ScriptingEnv.h"
#include "scripting/ScriptingLangManager.h"
#include "table/Table.h"
#include "table/TableStatistics.h"
#include "table/future_Table.h"
#include "widgets/IconLoader.h"
#include "widgets/MyWidget.h"
#include "widgets/Note.h"

#include "ui_ApplicationWindow.h"

#include <QApplication>
#include <QCursor>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSettings>
#include <QUndoStack>

#include <algorithm>

namespace {

void collectWindows(const Folder *folder, QList<MyWidget *> &windows)
{
    windows += folder->windowsList();
    for (const Folder *subfolder : folder->folders())
        collectWindows(subfolder, windows);
}

} // namespace

ApplicationWindow::ApplicationWindow()
    : scripted(ScriptingLangManager::newEnv(this)),
      m_workspace(new Workspace(this)),
      m_windowFactory(std::make_unique<WindowFactory>(this)),
      m_projectFolder(std::make_unique<Folder>(nullptr, tr("UNTITLED"))),
      m_currentFolder(m_projectFolder.get()),
      m_ui(std::make_unique<Ui_ApplicationWindow>()),
      m_project(std::make_unique<Project>()),
      m_appFont(QApplication::font())
{
    m_ui->setupUi(this);
    IconLoader::init();
    // The icons are themed once, by the palette the program starts with.
    const QColor background = palette().color(QPalette::Window);
    IconLoader::paletteLuma =
        int(0.2126 * background.red() + 0.7152 * background.green() + 0.0722 * background.blue());

    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Kelvaro") + QLatin1String(" - ") + tr("untitled"));
    connect(this, &ApplicationWindow::modified, this, qOverload<>(&ApplicationWindow::modifiedProject));
    connectScriptingEnv(scriptingEnv());
    using A = AbstractAspect;
    connect(m_project.get(), qOverload<const A *, int>(&A::aspectAdded), this,
            &ApplicationWindow::handleAspectAdded);
    connect(m_project.get(), qOverload<const A *, int>(&A::aspectAboutToBeRemoved), this,
            &ApplicationWindow::handleAspectAboutToBeRemoved);
    // The form's own central area goes: the workspace holds every project window.
    setCentralWidget(m_workspace);
    readSettings();
}

// The project goes before the workspace: its parts delete their own windows.
ApplicationWindow::~ApplicationWindow()
{
    // The windows die with the workspace, after this object's own members: what they report
    // while their frames are torn down must not reach a main window that is half gone.
    for (MyWidget *window : windowsList())
        window->disconnect(this);
}

Workspace *ApplicationWindow::workspace() const
{
    return m_workspace;
}

Project *ApplicationWindow::project() const
{
    return m_project.get();
}

Ui_ApplicationWindow *ApplicationWindow::ui() const
{
    return m_ui.get();
}

QList<MyWidget *> ApplicationWindow::windowsList() const
{
    QList<MyWidget *> windows;
    collectWindows(m_projectFolder.get(), windows);
    return windows;
}

bool ApplicationWindow::isSaved() const
{
    return m_saved;
}

bool ApplicationWindow::confirmCloseNotes() const
{
    return m_confirmCloseNotes;
}

bool ApplicationWindow::confirmCloseTables() const
{
    return m_confirmCloseTable;
}

QString ApplicationWindow::makeUniqueWindowName(const QString &base, bool increment) const
{
    const QList<MyWidget *> windows = windowsList();
    const int n = int(std::count_if(windows.cbegin(), windows.cend(),
                                    [&base](const MyWidget *w) { return w->name().startsWith(base); }));
    int number = increment ? n + 1 : n;
    QString name = number > 0 ? base + QString::number(number) : base;
    while (alreadyUsedName(name))
        name = base + QString::number(++number);
    return name;
}

bool ApplicationWindow::alreadyUsedName(const QString &name) const
{
    const QList<MyWidget *> windows = windowsList();
    return std::any_of(windows.cbegin(), windows.cend(), [&name](const MyWidget *w) { return w->name() == name; });
}

Table *ApplicationWindow::table(const QString &name) const
{
    const QString tableName = name.section(QLatin1Char('_'), 0, 0);
    for (MyWidget *window : windowsList()) {
        auto *found = qobject_cast<Table *>(window);
        if (found && found->name() == tableName)
            return found;
    }
    return nullptr;
}

void ApplicationWindow::initTable(Table *window)
{
    m_windowFactory->initTable(window);
}

TableStatistics *ApplicationWindow::newTableStatistics(Table *base, int type,
                                                        const QList<int> &targets,
                                                        const QString &caption)
{
    if (!base)
        return nullptr;
    auto *window = new TableStatistics(scriptingEnv(), m_workspace, base,
                                       TableStatistics::Type(type), targets);
    if (!caption.isEmpty())
        window->setName(caption);
    // The project registers the window; a name a sibling bears is changed there.
    m_project->addChild(window->table());
    connect(base, &Table::modifiedData, window, &TableStatistics::update);
    connect(base, &Table::changedColHeader, window, &TableStatistics::renameCol);
    connect(base, &Table::removedCol, window, &TableStatistics::removeCol);
    connect(base->table(), qOverload<const AbstractAspect *>(&AbstractAspect::aspectAboutToBeRemoved),
            this, &ApplicationWindow::removeDependentTableStatistics, Qt::UniqueConnection);
    return window;
}

TableStatistics *ApplicationWindow::openTableStatisticsKvw(const QStringList &lines)
{
    return m_windowFactory->openTableStatistics(lines);
}

void ApplicationWindow::handleAspectAdded(const AbstractAspect *parent, int index)
{
    if (Table *window = tableChild(parent, index))
        initTable(window);
}

void ApplicationWindow::handleAspectAboutToBeRemoved(const AbstractAspect *parent, int index)
{
    if (Table *window = tableChild(parent, index))
        closeWindow(window);
}

void ApplicationWindow::removeDependentTableStatistics(const AbstractAspect *aspect)
{
    const auto *part = qobject_cast<const future::Table *>(aspect);
    if (!part)
        return;
    for (MyWidget *window : windowsList()) {
        auto *statistics = qobject_cast<TableStatistics *>(window);
        if (statistics && statistics->base()->table() == part)
            statistics->table()->remove();
    }
}

Table *ApplicationWindow::tableChild(const AbstractAspect *parent, int index)
{
    const auto *part = qobject_cast<const future::Table *>(parent->child(index));
    return part ? qobject_cast<Table *>(part->view()) : nullptr;
}

Note *ApplicationWindow::newNote(const QString &caption)
{
    return m_windowFactory->newNote(caption);
}

void ApplicationWindow::initNote(Note *note, const QString &caption)
{
    m_windowFactory->initNote(note, caption);
}

MyWidget *ApplicationWindow::clone(MyWidget *window)
{
    return m_windowFactory->clone(window);
}

Note *ApplicationWindow::openNote(ApplicationWindow *app, const QStringList &lines)
{
    return app->m_windowFactory->openNote(lines);
}

void ApplicationWindow::saveNoteAs()
{
    if (auto *note = qobject_cast<Note *>(m_workspace->activeProjectWindow()))
        note->exportASCII();
}

void ApplicationWindow::executeNotes()
{
    // Only the top folder: notes in subfolders are not run.
    for (MyWidget *window : m_projectFolder->windowsList()) {
        auto *note = qobject_cast<Note *>(window);
        if (note && note->autoexec())
            note->executeAll();
    }
}

Table *ApplicationWindow::newTable()
{
    return m_windowFactory->newTable(30, 2);
}

void ApplicationWindow::applyUserSettings()
{
    updateAppFonts();
    setScriptingLang(m_defaultScriptingLang);
}

void ApplicationWindow::updateAppFonts()
{
    QApplication::setFont(m_appFont);
    setFont(m_appFont);
    m_ui->menuFile->setFont(m_appFont);
}

void ApplicationWindow::parseCommandLineArguments(const QStringList &)
{
}

void ApplicationWindow::activateWindow()
{
    setWindowState(m_maximized ? Qt::WindowMaximized | Qt::WindowActive : Qt::WindowActive);
    raise();
    show();
}

void ApplicationWindow::readSettings()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("General"));
    m_defaultScriptingLang = settings.value(QStringLiteral("ScriptingLang")).toString();
    m_maximized = settings.value(QStringLiteral("Maximized"), false).toBool();
}

QString ApplicationWindow::windowGeometryInfo(MyWidget *window) const
{
    return WindowGeometry::info(this, window);
}

void ApplicationWindow::restoreWindowGeometry(ApplicationWindow *app, MyWidget *window, const QString &line)
{
    WindowGeometry::restore(app, window, line);
}

Folder *ApplicationWindow::currentFolder() const
{
    return m_currentFolder;
}

Folder *ApplicationWindow::projectFolder() const
{
    return m_projectFolder.get();
}

void ApplicationWindow::savedProject()
{
    m_ui->actionSaveProject->setEnabled(false);
    m_saved = true;
    m_project->undoStack()->setClean();
}

void ApplicationWindow::modifiedProject()
{
    m_ui->actionSaveProject->setEnabled(true);
    m_saved = false;
}

void ApplicationWindow::modifiedProject(QWidget *)
{
    modifiedProject();
    m_ui->actionUndo->setEnabled(true);
}

void ApplicationWindow::closeWindow(MyWidget *window)
{
    if (!window)
        return;
    removeWindowFromLists(window);
    if (Folder *folder = window->folder())
        folder->removeWindow(window);
    m_workspace->removeWindow(window);
    if (!window->inherits("Table") && !window->inherits("Matrix"))
        window->deleteLater();
    emit modified();
}

void ApplicationWindow::hideWindow(MyWidget *window)
{
    if (!window)
        return;
    if (!m_hiddenWindows.contains(window))
        m_hiddenWindows.append(window);
    window->setHidden();
    emit modified();
}

void ApplicationWindow::removeWindowFromLists(MyWidget *window)
{
    m_hiddenWindows.removeAll(window);
}

bool ApplicationWindow::hidden(QWidget *window) const
{
    // Compared by address only: the caller may ask about any widget.
    return std::any_of(m_hiddenWindows.cbegin(), m_hiddenWindows.cend(),
                       [window](const MyWidget *hidden) { return hidden == window; });
}

void ApplicationWindow::updateWindowStatus(MyWidget *window)
{
    if (!window)
        return;
    if (window->status() == MyWidget::Maximized) {
        for (MyWidget *other : m_currentFolder->windowsList()) {
            if (other != window && other->status() == MyWidget::Maximized)
                other->setStatus(MyWidget::Normal);
        }
    }
    modifiedProject();
}

void ApplicationWindow::updateConfirmOptions(bool tables, bool matrices, bool plots2D, bool plots3D,
                                             bool notes)
{
    struct Kind {
        bool &stored;
        bool wanted;
        const char *windowClass;
    };
    const Kind kinds[] = {{m_confirmCloseTable, tables, "Table"},
                          {m_confirmCloseMatrix, matrices, "Matrix"},
                          {m_confirmClosePlot2D, plots2D, "MultiLayer"},
                          {m_confirmClosePlot3D, plots3D, "Graph3D"},
                          {m_confirmCloseNotes, notes, "Note"}};
    const QList<MyWidget *> windows = windowsList();
    for (const Kind &kind : kinds) {
        if (kind.stored == kind.wanted)
            continue;
        kind.stored = kind.wanted;
        for (MyWidget *window : windows) {
            if (window->inherits(kind.windowClass))
                window->setConfirmClose(kind.wanted);
        }
    }
}

void ApplicationWindow::showWindowTitleBarMenu()
{
    // A right click on a frame's title bar does not activate the frame, so the menu is for the
    // window that asked, and for the active one only when the request came from elsewhere.
    auto *window = qobject_cast<MyWidget *>(sender());
    if (!window)
        window = m_workspace->activeProjectWindow();
    if (window)
        showWindowMenu(window);
}

void ApplicationWindow::showWindowMenu(MyWidget *window)
{
    QMdiSubWindow *frame = window->frame();
    if (frame)
        m_workspace->setActiveSubWindow(frame);

    QMenu menu(this);
    QWidget *closing = frame ? static_cast<QWidget *>(frame) : window;
    menu.addAction(tr("Close &Window"), closing, &QWidget::close);
    if (!hidden(window))
        menu.addAction(tr("&Hide Window"), this, [this, window]() { hideWindow(window); });
    menu.addAction(tr("Mi&nimize Window"), window, &MyWidget::setMinimized);
    menu.addAction(tr("Ma&ximize Window"), window, &MyWidget::setMaximized);
    menu.exec(QCursor::pos());
}

bool ApplicationWindow::setScriptingLang(const QString &lang, bool force)
{
    if (!force && scriptingEnv() && lang == scriptingEnv()->objectName())
        return true;
    if (lang.isEmpty())
        return false;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([]() { QApplication::restoreOverrideCursor(); });
    ScriptingEnv *env = ScriptingLangManager::newEnv(lang.toUtf8().constData(), this);
    if (!env)
        return false;
    connectScriptingEnv(env);
    if (!env->initialize()) {
        delete env;
        return false;
    }

    // The main window moves at once; every other user when its event arrives, and the old
    // environment goes with the last of them.
    ScriptingChangeEvent event(env);
    QCoreApplication::sendEvent(this, &event);
    const QList<QWidget *> widgets = findChildren<QWidget *>();
    for (QWidget *widget : widgets)
        QCoreApplication::postEvent(widget, new ScriptingChangeEvent(env));
    return true;
}

void ApplicationWindow::scriptError(const QString &message, const QString &, int)
{
    QMessageBox::critical(this, tr("Kelvaro") + QLatin1String(" - ") + tr("Script Error"), message);
}

void ApplicationWindow::scriptPrint(const QString &)
{
}

void ApplicationWindow::customEvent(QEvent *event)
{
    if (event->type() == ScriptingChangeEvent::EventType)
        scriptingChangeEvent(static_cast<ScriptingChangeEvent *>(event));
    else
        QMainWindow::customEvent(event);
}

void ApplicationWindow::connectScriptingEnv(ScriptingEnv *env)
{
    connect(env, &ScriptingEnv::error, this, &ApplicationWindow::scriptError);
    connect(env, &ScriptingEnv::print, this, &ApplicationWindow::scriptPrint);
}
