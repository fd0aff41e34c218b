/*
 * Builds the main window, wires its parts together and then mostly hands each request on to the
 * helper object that does the work. Project windows live in the workspace and their data in the
 * project; the saver keeps the saved state, the log its text and the registry the folders and
 * names. The constructor creates the helpers, loads the form, makes the project and connects
 * signals last, and the destructor cuts those connections before it takes anything down. Changes
 * report to modifiedProject() and a save to savedProject(), which keep the Save action and the
 * saver's flag in step.
 */
#include "app/ApplicationWindow.h"

#include "app/ColumnAnalyses.h"
#include "app/ContextMenus.h"
#include "app/CurveAnalysisDialogs.h"
#include "app/CurveCommands.h"
#include "app/DataCommands.h"
#include "app/FolderCommands.h"
#include "app/GraphClipboard.h"
#include "app/GraphCommands.h"
#include "app/LayerCommands.h"
#include "app/InterfaceLanguages.h"
#include "app/MainWindowActions.h"
#include "app/MainWindowMenus.h"
#include "app/MainWindowToolbars.h"
#include "app/MainWindowDocks.h"
#include "app/Plot3DCommands.h"
#include "app/PlotExporter.h"
#include "app/ProjectOpener.h"
#include "app/ProjectSaver.h"
#include "app/ProjectSearch.h"
#include "app/ProjectWindows.h"
#include "app/ResultsLog.h"
#include "app/SettingsApplier.h"
#include "app/TableExporter.h"
#include "app/ViewToggle.h"
#include "app/WindowFactory.h"
#include "core/Project.h"
#include "dialogs/TeXTableExportDialog.h"
#include "matrix/Matrix.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "project/FolderListItem.h"
#include "project/FolderListView.h"
#include "project/GraphSectionReader.h"
#include "project/PlotIndex.h"
#include "project/ProjectSectionReader.h"
#include "project/ProjectWriter.h"
#include "project/WindowGeometry.h"
#include "project/WindowListItem.h"
#include "project/WindowRegistry.h"
#include "scripting/ConsoleWidget.h"
#include "scripting/Note.h"
#include "scripting/ScriptingEnv.h"
#include "scripting/ScriptingLangManager.h"
#include "settings/SettingsDialog.h"
#include "table/Table.h"
#include "table/TableStatistics.h"
#include "table/future_Table.h"
#include "widgets/Folder.h"
#include "widgets/IconLoader.h"
#include "widgets/MessageBoxHook.h"
#include "widgets/MyWidget.h"
#include "widgets/QuestionBox.h"
#include "widgets/Workspace.h"

#include "ui_ApplicationWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDockWidget>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmapCache>
#include <QSignalMapper>
#include <QStatusBar>
#include <QTimerEvent>
#include <QToolBar>
#include <QTreeWidget>
#include <QUndoStack>

// C++ initialises the members in the order of their declaration in the class, whatever the order
// written here. Several take earlier ones as arguments, such as m_toolbars with m_actions or
// m_graphs with m_settings and m_plot3D, so moving a declaration can hand a helper an
// uninitialised pointer.
ApplicationWindow::ApplicationWindow()
    : scripted(ScriptingLangManager::newEnv(this)),
      m_log(new ResultsLog(this)),
      m_docks(new MainWindowDocks(this)),
      m_workspace(new Workspace(this)),
      // Without a parent until the explorer's splitter takes them.
      m_windowListView(new FolderListView),
      m_folderView(new FolderListView),
      m_actions(new MainWindowActions(this)),
      m_toolbars(new MainWindowToolbars(this, m_actions)),
      m_windows(std::make_unique<WindowRegistry>(tr("UNTITLED"))),
      m_ui(std::make_unique<Ui_ApplicationWindow>()),
      m_clipboard(std::make_unique<GraphClipboard>(this)),
      m_plotExporter(std::make_unique<PlotExporter>(this, m_settings.imageExportOptions,
                                                    m_settings.workingDir)),
      m_tableExporter(
          std::make_unique<TableExporter>(this, m_settings.asciiDir, m_settings.workingDir)),
      m_plot3D(std::make_unique<Plot3DCommands>(this)),
      m_columnAnalyses(std::make_unique<ColumnAnalyses>(this)),
      m_analysisDialogs(std::make_unique<CurveAnalysisDialogs>(this)),
      m_search(std::make_unique<ProjectSearch>(this)),
      m_opener(new ProjectOpener(this)),
      m_folders(new FolderCommands(this, m_windows.get())),
      m_graphs(std::make_unique<GraphCommands>(this, m_settings, m_plot3D.get())),
      m_layers(std::make_unique<LayerCommands>(this, m_settings)),
      m_curves(std::make_unique<CurveCommands>(this, *m_layers)),
      m_saver(new ProjectSaver(this, m_settings)),
      m_menus(new MainWindowMenus(this, m_actions)),
      m_contextMenus(std::make_unique<ContextMenus>(this, m_windows.get(), m_actions)),
      m_settingsApplier(new SettingsApplier(this, m_settings)),
      m_languages(new InterfaceLanguages(this)),
      m_windowFactory(std::make_unique<WindowFactory>(this)),
      m_plotIndex(new PlotIndex(this)),
      m_projectWindows(new ProjectWindows(this, m_windows.get(), m_settings, m_plotIndex))
{
    // Made here, not in the list above: it needs the factory, declared after it.
    m_commands =
        new DataCommands(this, m_settings, m_windowFactory.get(), m_log, m_clipboard.get());
    // The form comes first: createActions(), connectWindow() and the two functions that track the
    // saved state all reach its actions through m_ui.
    m_ui->setupUi(this);
    IconLoader::init();
    // The icons are themed once, by the palette the window starts with.
    const QColor background = palette().color(QPalette::Window);
    // The weights add up to 1, so the result runs from 0 for black to about 255 for white. Green
    // counts most: pure green, (0, 255, 0), gives int(182.376) = 182.
    IconLoader::paletteLuma =
        int(0.2126 * background.red() + 0.7152 * background.green() + 0.0722 * background.blue());

    // An accepted close deletes the window, so it has to be made with new, as loadScript() does,
    // and no pointer to it may be used after it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(QStringLiteral(":/appicon-16")));
    setWindowTitle(QStringLiteral("Kelvaro - ") + tr("untitled"));
    initFonts();
    // Raised once for the program: multiplied again by every further main window, the limit
    // would soon overflow.
    static const int pixmapCacheLimit = QPixmapCache::cacheLimit() * 20;
    QPixmapCache::setCacheLimit(pixmapCacheLimit);

    // Made before the connections below and before connectWindow(), which takes the undo stack
    // from it.
    m_project = std::make_unique<Project>();
    using A = AbstractAspect;
    // Received here, so that the window's tear-down cuts them with its other connections.
    connect(m_project.get(), qOverload<const A *, int>(&A::aspectAdded), this,
            [this](const A *parent, int index) { m_projectWindows->partAdded(parent, index); });
    connect(m_project.get(), qOverload<const A *, int>(&A::aspectAboutToBeRemoved), this,
            [this](const A *parent, int index) {
                m_projectWindows->partAboutToBeRemoved(parent, index);
            });
    connect(m_workspace, &Workspace::windowAdded, m_plotIndex, &PlotIndex::addWindow);
    connect(m_workspace, &Workspace::windowRemoved, m_plotIndex, &PlotIndex::removeWindow);

    m_docks->initExplorer(m_folderView, m_windowListView, m_folders);
    m_docks->initLogAndConsole(m_log);
    // This creates the actions of m_actions, the object that the tool bars and the menus were both
    // given, so it runs before either of them is built.
    createActions();
    m_toolbars->build();
    m_menus->build();
    // The form's own central area goes: the workspace holds every project window.
    setCentralWidget(m_workspace);
    setAcceptDrops(true);
    readSettings();
    createLanguagesList();
    insertTranslatedStrings();
    // Connected last, so that signals sent during the set-up above reach none of these slots and
    // cannot mark the new project as modified.
    connectWindow();
}

void ApplicationWindow::connectWindow()
{
    // The overload without a window is picked: it marks the project as changed but leaves the Undo
    // action and the record of the last modified window alone.
    connect(this, &ApplicationWindow::modified, this,
            qOverload<>(&ApplicationWindow::modifiedProject));
    // Qt sends a null frame when no subwindow is active any more. It is passed on as a null widget
    // instead of being dropped, so windowActivated() is also called for the loss of the active
    // window.
    connect(m_workspace, &QMdiArea::subWindowActivated, this,
            [this](QMdiSubWindow *frame) { windowActivated(frame ? frame->widget() : nullptr); });
    connect(m_windowListView, &QTreeWidget::itemDoubleClicked, this,
            &ApplicationWindow::folderItemDoubleClicked);
    connect(m_windowListView, &FolderListView::contextMenuRequested, this,
            &ApplicationWindow::showWindowPopupMenu);
    m_docks->connectExplorerRequests(m_windowListView);
    connect(m_windowListView, &FolderListView::itemRenamed, this,
            qOverload<QTreeWidgetItem *, int, const QString &>(&ApplicationWindow::renameWindow));
    // There may be no scripting environment. Where there is one, it is connected before
    // initialize(), so that what it reports while starting already arrives.
    if (ScriptingEnv *env = scriptingEnv()) {
        connectScriptingEnv(env);
        env->initialize();
    }

    // These connections hold for the stack of this one project object. A project put in its place
    // later would need them made again, or Undo and Redo would stay as they were.
    QUndoStack *stack = m_project->undoStack();
    connect(stack, &QUndoStack::canUndoChanged, m_ui->actionUndo, &QAction::setEnabled);
    connect(stack, &QUndoStack::canRedoChanged, m_ui->actionRedo, &QAction::setEnabled);
}

void ApplicationWindow::createActions()
{
    Ui_ApplicationWindow *ui = m_ui.get();
    using W = ApplicationWindow;
    // Each starts in step with its toggle.
    for (const ViewToggle &toggle : viewToggles()) {
        // A toggle may come without a widget; it then has no visibility to keep in step here.
        if (!toggle.shows)
            continue;
        // The signal toggled() tells of changes only, so the state that the action has now is
        // applied by hand before the connection takes over.
        toggle.shows->setVisible(toggle.action->isChecked());
        connect(toggle.action, &QAction::toggled, toggle.shows, &QWidget::setVisible);
    }

    // The undo stack enables them once there is something to undo or redo.
    ui->actionUndo->setEnabled(false);
    ui->actionRedo->setEnabled(false);

    m_actions->create();
    // The mapper turns the trigger of each mapped action into one integer, so that a single slot
    // serves them all.
    connect(m_actions->plotTypeMapper(), &QSignalMapper::mappedInt, this, &W::selectPlotType);
}

QList<QToolBar *> ApplicationWindow::toolBars() const
{
    return m_toolbars->toolBars();
}

// The order matters: first silence everything that reports to this window, then drop the copied
// layer and the form, then delete the subwindows, and the project after them. The base classes
// delete the remaining child widgets once this body has ended.
ApplicationWindow::~ApplicationWindow()
{
    // What the windows report while they and their frames are torn down must not reach a main
    // window that is half gone.
    for (MyWidget *window : windowsList())
        window->disconnect(this);
    // The same holds for the workspace, the explorer and the project, which announce
    // activations, current items and removals while their children go.
    m_workspace->disconnect(this);
    m_folderView->disconnect(this);
    m_windowListView->disconnect(this);
    m_project->disconnect(this);

    m_clipboard->dropLayer();
    // This frees only the form's set of pointers, as the widgets belong to the window. From here
    // on modifiedProject(), savedProject() and plotMenu() would read through a null m_ui, one more
    // reason for cutting the connections first.
    m_ui.reset();
    // Graph windows and 3D plots read the worksheets and matrices of the project: they go
    // before their data does. The windows of the parts go with them, which the parts notice.
    qDeleteAll(m_workspace->subWindowList());
    m_project.reset();
    // Nothing copied from this project outlives it.
    QApplication::clipboard()->clear(QClipboard::Clipboard);
}

QDockWidget *ApplicationWindow::logWindow() const
{
    return m_log->dock();
}

QDockWidget *ApplicationWindow::explorerWindow() const
{
    return m_docks->explorerWindow();
}

ConsoleWidget *ApplicationWindow::consoleWindow() const
{
    return m_docks->consoleWindow();
}

bool ApplicationWindow::isSaved() const
{
    return m_saver->isSaved();
}

QString ApplicationWindow::projectName() const
{
    return m_saver->projectName();
}

QWidget *ApplicationWindow::lastModified() const
{
    return m_saver->lastModified();
}

QString ApplicationWindow::resultsLog() const
{
    return m_log->text();
}

int ApplicationWindow::savingTimerId() const
{
    return m_saver->timerId();
}

Graph *ApplicationWindow::lastCopiedLayer() const
{
    return m_clipboard->layer();
}

bool ApplicationWindow::copiedLayer() const
{
    return m_clipboard->holdsLayer();
}

int ApplicationWindow::copiedMarkerType() const
{
    return m_clipboard->markerType();
}

// Hands out a reference to the opener's own list, so that a caller who changes it changes what the
// opener holds.
QList<QPair<QString, QString>> &ApplicationWindow::changedWindowNames()
{
    return m_opener->changedWindowNames();
}

QString ApplicationWindow::givenWindowName(const QString &asked) const
{
    return m_opener->givenWindowName(asked);
}

QMenu *ApplicationWindow::plotMenu() const
{
    return m_ui->menuPlot;
}

namespace {

//! Appends the names of the worksheets in \a folder and its subfolders, depth first. Worksheets
//! live in folders only: a walk into a worksheet would visit each of its columns and their
//! filters, and the tool bars ask for these names at every activation of a window.
void appendTableNames(const AbstractAspect *folder, QStringList &names)
{
    // Names come in the order of the children, with a subfolder's names at its place: table A, a
    // subfolder holding B, then table C give A, B, C. Children of other kinds are passed over.
    for (int index = 0; index < folder->childCount(); ++index) {
        const AbstractAspect *child = folder->child(index);
        // The class is compared by its name as text, namespace included. Renaming or moving the
        // class would still compile, but its worksheets would silently be missing from the list.
        if (child->inherits("future::Table"))
            names << child->name();
        else if (child->inherits("future::Folder"))
            appendTableNames(child, names);
    }
}

} // namespace

// Walks the tree of the project itself and not the window registry, so the list does not depend on
// which windows are shown, hidden or registered.
QStringList ApplicationWindow::projectTableNames() const
{
    QStringList names;
    appendTableNames(m_project.get(), names);
    return names;
}

Table *ApplicationWindow::table(const QString &name) const
{
    return m_projectWindows->table(name);
}

Matrix *ApplicationWindow::matrix(const QString &name) const
{
    return m_projectWindows->matrix(name);
}

void ApplicationWindow::initTable(Table *window)
{
    m_windowFactory->initTable(window);
}

void ApplicationWindow::connectTable(Table *window)
{
    m_windowFactory->connectTable(window);
}

void ApplicationWindow::exportTableToTeX(future::Table *table)
{
    TeXTableExportDialog::exportTable(table);
}

void ApplicationWindow::initMatrix(Matrix *window)
{
    m_windowFactory->initMatrix(window);
}

TableStatistics *ApplicationWindow::newTableStatistics(Table *base, int type,
                                                       const QList<int> &targets,
                                                       const QString &caption)
{
    return m_projectWindows->newTableStatistics(base, type, targets, caption);
}

// Looks the child up and leaves the rest to the overload for a part, so both forms answer alike
// for the same part.
MyWidget *ApplicationWindow::partWindow(const AbstractAspect *parent, int index)
{
    return ProjectWindows::partWindow(parent->child(index));
}

MyWidget *ApplicationWindow::partWindow(const AbstractAspect *part)
{
    return ProjectWindows::partWindow(part);
}

Note *ApplicationWindow::newNote(const QString &caption)
{
    return m_windowFactory->newNote(caption);
}

void ApplicationWindow::initNote(Note *note, const QString &caption)
{
    m_windowFactory->initNote(note, caption);
}

// The main window being filled is app, which need not be this one: its factory is used for the
// table, while this window goes along as a separate argument. The readers for matrices and notes
// below follow the same pattern.
Table *ApplicationWindow::openTableKvw(ApplicationWindow *app, QTextStream &stream)
{
    return ProjectSectionReader(app, app->m_windowFactory.get(), this).openTable(stream);
}

Matrix *ApplicationWindow::openMatrixKvw(ApplicationWindow *app, const QStringList &lines)
{
    return ProjectSectionReader(app, app->m_windowFactory.get(), this).openMatrix(lines);
}

// Unlike its neighbours this one has no app argument: the main window being filled and the one
// that reads are both this window.
TableStatistics *ApplicationWindow::openTableStatisticsKvw(const QStringList &lines)
{
    return ProjectSectionReader(this, m_windowFactory.get(), this).openTableStatistics(lines);
}

Note *ApplicationWindow::openNote(ApplicationWindow *app, const QStringList &lines)
{
    return ProjectSectionReader(app, app->m_windowFactory.get(), this).openNote(lines);
}

Graph *ApplicationWindow::openGraphKvw(ApplicationWindow *app, MultiLayer *window,
                                       const QStringList &lines)
{
    // The autoscale setting comes from this window, not from app, whose own settings may differ
    // while a project is being read into it.
    GraphSectionReader reader(app, m_settings.plot2DSettings.autoscale);
    Graph *layer = reader.read(window, lines);
    // The refused lines are gathered during the whole read and shown in one box, so that a damaged
    // layer does not raise a message for each line.
    const QStringList refused = reader.refusedLines();
    // The layer is named by its number in the window. Without a layer from read() the number is
    // one past those present: a window with two layers then reports layer 3.
    if (!refused.isEmpty())
        MessageBoxHook::show(
            QMessageBox::Warning, this, tr("File opening error"),
            tr("In the graph window '%1', these lines of layer %2 hold a value out of range or "
               "an unknown code and were left out:\n%3")
                .arg(window->name())
                .arg(layer ? window->layers() : window->layers() + 1)
                .arg(refused.join(QLatin1Char('\n'))));
    // The frame has its size from the geometry line before the layers: they stood in the canvas
    // it gives. A window written maximized brought no size.
    window->keepRestoredLayers(window->status() != MyWidget::Maximized);
    // Null when the reader gave no layer, so a caller has to check it before use.
    return layer;
}

void ApplicationWindow::saveNoteAs()
{
    // The cast gives null for a window of another kind as well as for none, and the request then
    // does nothing.
    if (auto *note = qobject_cast<Note *>(m_workspace->activeProjectWindow()))
        note->exportASCII();
}

Table *ApplicationWindow::newTable()
{
    return m_windowFactory->newTable(30, 2);
}

Table *ApplicationWindow::newTable(int rows, int columns, const QString &name,
                                   const QString &legend)
{
    return m_windowFactory->newTable(rows, columns, name, legend);
}

Table *ApplicationWindow::newTable(const QString &caption, int rows, int columns)
{
    return m_windowFactory->newTable(caption, rows, columns);
}

Table *ApplicationWindow::newTable(const QString &fileName, const QString &separator,
                                   int ignoredLines, bool renameCols, bool stripSpaces,
                                   bool simplifySpaces, bool convertToNumeric,
                                   const QLocale &numericLocale, QString *report)
{
    return m_windowFactory->newTable(fileName, separator, ignoredLines, renameCols, stripSpaces,
                                     simplifySpaces, convertToNumeric, numericLocale, report);
}

Table *ApplicationWindow::newTable(const QString &name, const QString &legend,
                                   const QList<Column *> &columns)
{
    return m_windowFactory->newTable(name, legend, columns);
}

Table *ApplicationWindow::newHiddenTable(const QString &name, const QString &label,
                                         const QList<Column *> &columns)
{
    return m_windowFactory->newHiddenTable(name, label, columns);
}

Matrix *ApplicationWindow::newMatrix(int rows, int columns)
{
    return m_windowFactory->newMatrix(rows, columns);
}

Matrix *ApplicationWindow::newMatrix(const QString &caption, int rows, int columns)
{
    return m_windowFactory->newMatrix(caption, rows, columns);
}

// This overload has the name of QWidget::activateWindow() and hides it within the class. It does
// more: it also sets the window state from the settings and activates the project window that the
// explorer's current row stands for.
void ApplicationWindow::activateWindow()
{
    setWindowState(m_settings.maximized ? Qt::WindowMaximized | Qt::WindowActive
                                        : Qt::WindowActive);
    raise();
    show();
    // The cast gives null when no row is current, and also for a row that does not stand for a
    // window, such as a folder; the main window alone then comes to the front.
    const auto *row = dynamic_cast<WindowListItem *>(m_windowListView->currentItem());
    if (!row)
        return;
    // Bringing forward the window that the explorer points to changes nothing in the project.
    const bool saved = m_saver->isSaved();
    activateWindow(row->window());
    if (saved)
        savedProject();
}

void ApplicationWindow::updateLog(const QString &text)
{
    // An empty text must not open the log or mark the project as modified, since nothing would
    // have been added to it.
    if (text.isEmpty())
        return;
    m_log->append(text);
    showResults(true);
    modifiedProject();
}

void ApplicationWindow::closeEvent(QCloseEvent *event)
{
    if (!m_saver->isSaved()) {
        // The question stands above this window, which may lie under another one, as under
        // the main window of a project opened in its place: raised, the question is seen.
        raise();
        // The qualified call is needed: the class's own activateWindow() would also activate a
        // project window and might call savedProject().
        QWidget::activateWindow();
        const int answer = QuestionBox::ask(
            this, tr("Kelvaro"),
            tr("Save changes to project: <p><b> %1 </b> ?").arg(m_saver->projectName()),
            {tr("Yes"), tr("No"), tr("Cancel")});
        // The answers count from 0 in the order of the buttons. Yes (0) closes only if
        // saveProject() succeeds, Cancel (2) keeps the window open, and No (1) passes the test and
        // closes without saving.
        if ((answer == 0 && !saveProject()) || answer == 2) {
            event->ignore();
            return;
        }
    }
    // Reached only when the window really closes, including after a No: that answer drops the
    // changes to the project, not the settings.
    saveSettings();
    event->accept();
}

// closeEvent() reads false as not saved and keeps the window open, so a save that fails or is
// called off has to come back as false, or the changes would be lost with the window.
bool ApplicationWindow::saveProject()
{
    return m_saver->saveProject();
}

bool ApplicationWindow::saveProjectAs()
{
    return m_saver->saveProjectAs();
}

void ApplicationWindow::saveFolderAsProject(Folder *folder)
{
    m_saver->saveFolderAsProject(folder);
}

// Takes the folder that is current now, not the whole project.
void ApplicationWindow::saveAsProject()
{
    saveFolderAsProject(currentFolder());
}

void ApplicationWindow::setSaveSettings(bool autoSaving, int minutes)
{
    m_saver->setSaveSettings(autoSaving, minutes);
}

void ApplicationWindow::timerEvent(QTimerEvent *event)
{
    // The saver's timer delivers its events to this window. The id is asked for at each event
    // instead of being stored here, so a timer started anew with another id is still recognised;
    // events of other timers go on to the base class.
    if (event->timerId() != m_saver->timerId()) {
        QMainWindow::timerEvent(event);
        return;
    }
    m_saver->autoSave();
}

void ApplicationWindow::updateRecentProjectsList()
{
    m_saver->updateRecentProjectsList();
}

void ApplicationWindow::setProjectName(const QString &name)
{
    m_saver->setProjectName(name);
}

// Opens the script in a new main window of its own and leaves this one as it is. The language is
// chosen before the note is made, and the script runs only after its text has been read.
ApplicationWindow *ApplicationWindow::loadScript(const QString &fileName, bool execute)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto *app = new ApplicationWindow;
    app->applyUserSettings();
    // Only the ending decides, in upper or lower case: "fit.PY" asks for Python, while "fit.txt"
    // or a name without an ending asks for muParser.
    const bool python = fileName.endsWith(QLatin1String(".py"), Qt::CaseInsensitive);
    // A language that no environment provides is refused, and the window keeps its own.
    app->setScriptingLang(python ? QStringLiteral("Python") : QStringLiteral("muParser"));
    app->showMaximized();
    Note *note = app->newNote(fileName);
    note->importASCII(fileName);
    // Override cursors stack, so each one set needs its restore. It comes before the script runs,
    // so that a long script or one that waits for the user is not left under the wait cursor.
    QApplication::restoreOverrideCursor();
    if (execute)
        note->executeAll();
    return app;
}

QString ApplicationWindow::windowGeometryInfo(MyWidget *window) const
{
    return WindowGeometry::info(this, window);
}

void ApplicationWindow::restoreWindowGeometry(ApplicationWindow *app, MyWidget *window,
                                              const QString &line)
{
    // The geometry is restored relative to app, the main window that is being filled, whereas
    // windowGeometryInfo() describes a window relative to this one.
    WindowGeometry::restore(app, window, line);
}

bool ApplicationWindow::saveFolder(Folder *folder, const QString &fileName)
{
    // The writer lives for this one call and gets the log as it reads at this moment, so nothing
    // has to be kept up to date between two saves. The two functions below work the same way.
    return ProjectWriter(this, this, scriptingEnv(), m_log->text()).saveFolder(folder, fileName);
}

bool ApplicationWindow::rawSaveFolder(Folder *folder, QIODevice *device)
{
    return ProjectWriter(this, this, scriptingEnv(), m_log->text()).writeFolder(folder, device);
}

bool ApplicationWindow::compressProjectFile(const QString &fileName)
{
    return ProjectWriter(this, this, scriptingEnv(), m_log->text()).compressProjectFile(fileName);
}

Folder *ApplicationWindow::currentFolder() const
{
    return m_windows->currentFolder();
}

// The result can come from either of two places, so callers should ask here instead of keeping the
// pointer from an early call, made before the explorer had its first row.
Folder *ApplicationWindow::projectFolder() const
{
    // The explorer's first row stands for the project; before it exists, the registry's root does.
    const auto *root = dynamic_cast<const FolderListItem *>(m_folderView->topLevelItem(0));
    return root ? root->folder() : m_windows->projectFolder();
}

QList<MyWidget *> ApplicationWindow::windowsList() const
{
    return m_windows->windowsList();
}

MyWidget *ApplicationWindow::window(const QString &name) const
{
    return m_windows->window(name);
}

bool ApplicationWindow::hidden(QWidget *window) const
{
    return m_windows->isHidden(window);
}

void ApplicationWindow::addOutsideWindow(MyWidget *window)
{
    m_windows->addOutside(window);
}

bool ApplicationWindow::alreadyUsedName(const QString &name) const
{
    return m_windows->alreadyUsedName(name);
}

QString ApplicationWindow::makeUniqueWindowName(const QString &base, bool increment) const
{
    return m_windows->makeUniqueWindowName(base, increment);
}

bool ApplicationWindow::renameWindow(MyWidget *window, const QString &text)
{
    return m_projectWindows->renameWindow(window, text);
}

// The column is left unnamed because it is not used; it is there to match the arguments of the
// explorer's itemRenamed signal, to which connectWindow() ties this overload.
void ApplicationWindow::renameWindow(QTreeWidgetItem *item, int, const QString &text)
{
    m_projectWindows->renameWindow(item, text);
}

void ApplicationWindow::renameActiveWindow()
{
    m_projectWindows->renameActiveWindow();
}

bool ApplicationWindow::projectHasMatrices() const
{
    // The class is given as text, here and in the two questions below, so the compiler will not
    // notice when a class is renamed and its string is not.
    return m_windows->hasWindowOf("Matrix");
}

bool ApplicationWindow::projectHas2DPlots() const
{
    return m_windows->hasWindowOf("MultiLayer");
}

bool ApplicationWindow::projectHas3DPlots() const
{
    return m_windows->hasWindowOf("Graph3D");
}

QMenu *ApplicationWindow::windowsMenu() const
{
    return m_menus->windowsMenu();
}

void ApplicationWindow::addListViewItem(MyWidget *window)
{
    m_projectWindows->addListViewItem(window);
}

void ApplicationWindow::addFolderListViewItem(Folder *folder)
{
    m_projectWindows->addFolderListViewItem(folder);
}

// Changes only the text of the explorer's row, which is looked up by the old name. The window
// itself keeps its name; renameWindow() is the call for that.
void ApplicationWindow::renameListViewItem(const QString &oldName, const QString &newName)
{
    m_projectWindows->setWindowListText(oldName, WindowListItem::NameColumn, newName);
}

// The status, the date and the label take the same path as the name: one row found by the window's
// name and one column of it set.
void ApplicationWindow::setListView(const QString &name, const QString &status)
{
    m_projectWindows->setWindowListText(name, WindowListItem::ViewColumn, status);
}

void ApplicationWindow::setListViewDate(const QString &name, const QString &date)
{
    m_projectWindows->setWindowListText(name, WindowListItem::CreatedColumn, date);
}

QString ApplicationWindow::listViewDate(const QString &name) const
{
    return m_projectWindows->listViewDate(name);
}

void ApplicationWindow::setListViewLabel(const QString &name, const QString &label)
{
    m_projectWindows->setWindowListText(name, WindowListItem::LabelColumn, label);
}

void ApplicationWindow::folderItemChanged(QTreeWidgetItem *item)
{
    m_projectWindows->folderItemChanged(item);
}

void ApplicationWindow::folderItemDoubleClicked(QTreeWidgetItem *item)
{
    m_projectWindows->folderItemDoubleClicked(item);
}

void ApplicationWindow::deactivateFolders()
{
    m_projectWindows->deactivateFolders();
}

// The saved state has three holders, the Save action, the saver's flag and the undo stack's clean
// mark, and all of them are set here. Setting only the saver's flag would leave the action
// enabled.
void ApplicationWindow::savedProject()
{
    m_ui->actionSaveProject->setEnabled(false);
    m_saver->setSaved(true);
    m_project->undoStack()->setClean();
}

// The counterpart of savedProject() for the action and the flag. The undo stack is left out, since
// it moves away from its clean mark by itself when a command is pushed.
void ApplicationWindow::modifiedProject()
{
    m_ui->actionSaveProject->setEnabled(true);
    m_saver->setSaved(false);
}

void ApplicationWindow::modifiedProject(QWidget *window)
{
    modifiedProject();
    // Enabled by hand, besides the connection to the undo stack, so that a change reported by a
    // window offers Undo even if the stack did not announce one. A later canUndoChanged from the
    // stack sets the action again.
    m_ui->actionUndo->setEnabled(true);
    m_saver->setLastModified(window);
}

// The way of showing is passed as a pointer to a member function, so that maximizing and
// minimizing share one path and differ only in the call made on the window.
void ApplicationWindow::showWindow(MyWidget *window, void (MyWidget::*show)())
{
    m_projectWindows->showWindow(window, show);
}

void ApplicationWindow::activateWindow(MyWidget *window)
{
    m_projectWindows->activateWindow(window);
}

void ApplicationWindow::windowActivated(QWidget *widget)
{
    m_projectWindows->windowActivated(widget);
}

void ApplicationWindow::setActiveWindowFromAction()
{
    // Does nothing when called directly, since sender() is null outside a signal. The action's
    // text serves as the window's name, so it has to match that name exactly: a number or a
    // mnemonic put into it would make the look-up miss.
    if (const auto *action = qobject_cast<QAction *>(sender()))
        activateWindow(window(action->text()));
}

void ApplicationWindow::maximizeWindow(QTreeWidgetItem *item)
{
    m_projectWindows->maximizeWindow(item);
}

void ApplicationWindow::maximizeWindow()
{
    // The active window is handed on without a check here, so the case of no active window is left
    // to ProjectWindows.
    showWindow(m_workspace->activeProjectWindow(), &MyWidget::setMaximized);
}

void ApplicationWindow::minimizeWindow()
{
    showWindow(m_workspace->activeProjectWindow(), &MyWidget::setMinimized);
}

void ApplicationWindow::hideWindow(MyWidget *window)
{
    m_projectWindows->hideWindow(window);
}

void ApplicationWindow::hideActiveWindow()
{
    hideWindow(m_workspace->activeProjectWindow());
}

// Despite its broad name it only takes the window off the registry's list of hidden ones; null is
// ignored.
void ApplicationWindow::updateWindowLists(MyWidget *window)
{
    if (window)
        m_windows->removeHidden(window);
}

void ApplicationWindow::updateWindowStatus(MyWidget *window)
{
    m_projectWindows->updateWindowStatus(window);
}

void ApplicationWindow::closeActiveWindow()
{
    // Closes the widget that stands on the screen for the window, which need not be the window
    // itself. A close event is sent, so the widget can still refuse, for instance after a question
    // to the user.
    if (MyWidget *window = m_workspace->activeProjectWindow())
        window->shownWidget()->close();
}

void ApplicationWindow::closeWindow(MyWidget *window)
{
    m_projectWindows->closeWindow(window);
}

void ApplicationWindow::removeWindowFromLists(MyWidget *window)
{
    m_projectWindows->removeWindowFromLists(window);
}

void ApplicationWindow::hideFolderWindows(Folder *folder)
{
    m_projectWindows->hideFolderWindows(folder);
}

void ApplicationWindow::hideAllFolderWindows()
{
    m_projectWindows->hideAllFolderWindows();
}

void ApplicationWindow::showAllFolderWindows()
{
    m_projectWindows->showAllFolderWindows();
}

void ApplicationWindow::setShowWindowsPolicy(int policy)
{
    m_projectWindows->setShowWindowsPolicy(policy);
}

void ApplicationWindow::cascade()
{
    m_projectWindows->cascade();
}

void ApplicationWindow::windowsMenuAboutToShow()
{
    m_menus->windowsMenuAboutToShow();
}

// The index arrives as the menu gives it and is turned into a window by ProjectWindows, so the two
// have to count the windows in the same order.
void ApplicationWindow::windowsMenuActivated(int index)
{
    m_projectWindows->windowsMenuActivated(index);
}

void ApplicationWindow::showMoreWindows()
{
    m_projectWindows->showMoreWindows();
}

void ApplicationWindow::resizeActiveWindow()
{
    m_projectWindows->resizeActiveWindow();
}

void ApplicationWindow::resizeWindow()
{
    m_projectWindows->resizeWindow();
}

void ApplicationWindow::setWindowGeometry(int x, int y, int w, int h)
{
    m_projectWindows->setWindowGeometry(x, y, w, h);
}
// All five arguments are of type bool, so a swapped pair would still compile: tables, matrices, 2D
// plots, 3D plots and notes have to keep this order in every call.
void ApplicationWindow::updateConfirmOptions(bool tables, bool matrices, bool plots2D, bool plots3D,
                                             bool notes)
{
    m_projectWindows->updateConfirmOptions(tables, matrices, plots2D, plots3D, notes);
}

void ApplicationWindow::showSettingsDialog()
{
    // Runs modally: the call returns only once the dialog has been closed.
    m_settingsApplier->dialog()->exec();
}
