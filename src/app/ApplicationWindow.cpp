#include "app/ApplicationWindow.h"
#include "app/PartCurvesKeeper.h"

#include "app/ColumnAnalyses.h"
#include "app/ContextMenus.h"
#include "app/CurveAnalysisDialogs.h"
#include "app/CurveCommands.h"
#include "app/FolderCommands.h"
#include "app/GraphClipboard.h"
#include "app/GraphCommands.h"
#include "app/LayerCommands.h"
#include "app/InterfaceLanguages.h"
#include "app/MainWindowActions.h"
#include "app/MainWindowMenus.h"
#include "app/MainWindowToolbars.h"
#include "app/Plot3DCommands.h"
#include "app/PlotExporter.h"
#include "app/ProjectOpener.h"
#include "app/ProjectSaver.h"
#include "app/ProjectSearch.h"
#include "app/ResultsLog.h"
#include "app/RenameWindowDialog.h"
#include "app/TableExporter.h"
#include "app/WindowFactory.h"
#include "app/WindowKind.h"
#include "core/Project.h"
#include "dialogs/ImageDialog.h"
#include "dialogs/TeXTableExportDialog.h"
#include "matrix/Matrix.h"
#include "matrix/future_Matrix.h"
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
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmapCache>
#include <QPushButton>
#include <QSignalMapper>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTextEdit>
#include <QTimerEvent>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUndoStack>

#include <algorithm>
#include <iterator>

namespace {

//! The first of \a windows that is a \a Window named \a name.
template <typename Window>
Window *namedWindow(const QList<MyWidget *> &windows, const QString &name)
{
    for (MyWidget *window : windows) {
        auto *found = qobject_cast<Window *>(window);
        if (found && found->name() == name)
            return found;
    }
    return nullptr;
}

} // namespace

ApplicationWindow::ApplicationWindow()
    : scripted(ScriptingLangManager::newEnv(this)),
      m_log(new ResultsLog(this)),
      m_explorerWindow(new QDockWidget(this)),
      m_consoleWindow(new ConsoleWidget(this)),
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
      m_settingsDialog(new SettingsDialog(this)),
      m_languages(new InterfaceLanguages(this)),
      m_windowFactory(std::make_unique<WindowFactory>(this)),
      m_plotIndex(new PlotIndex(this)),
      m_partCurves(new PartCurvesKeeper(m_plotIndex, this))
{
    m_ui->setupUi(this);
    IconLoader::init();
    // The icons are themed once, by the palette the window starts with.
    const QColor background = palette().color(QPalette::Window);
    IconLoader::paletteLuma =
        int(0.2126 * background.red() + 0.7152 * background.green() + 0.0722 * background.blue());

    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(QStringLiteral(":/appicon-16")));
    setWindowTitle(QStringLiteral("Kelvaro - ") + tr("untitled"));
    initFonts();
    // Raised once for the program: multiplied again by every further main window, the limit
    // would soon overflow.
    static const int pixmapCacheLimit = QPixmapCache::cacheLimit() * 20;
    QPixmapCache::setCacheLimit(pixmapCacheLimit);

    m_project = std::make_unique<Project>();
    using A = AbstractAspect;
    connect(m_project.get(), qOverload<const A *, int>(&A::aspectAdded), this,
            &ApplicationWindow::handleAspectAdded);
    connect(m_project.get(), qOverload<const A *, int>(&A::aspectAboutToBeRemoved), this,
            &ApplicationWindow::handleAspectAboutToBeRemoved);
    connect(m_workspace, &Workspace::windowAdded, m_plotIndex, &PlotIndex::addWindow);
    connect(m_workspace, &Workspace::windowRemoved, m_plotIndex, &PlotIndex::removeWindow);

    initExplorer();
    initLogAndConsole();
    createActions();
    m_toolbars->build();
    m_menus->build();
    // The form's own central area goes: the workspace holds every project window.
    setCentralWidget(m_workspace);
    setAcceptDrops(true);
    readSettings();
    createLanguagesList();
    insertTranslatedStrings();
    connectWindow();
}

void ApplicationWindow::initExplorer()
{
    m_explorerWindow->setWindowTitle(tr("Project Explorer"));
    m_explorerWindow->setObjectName(QStringLiteral("explorerWindow"));
    m_explorerWindow->setMinimumHeight(150);
    addDockWidget(Qt::BottomDockWidgetArea, m_explorerWindow);

    // A rename in progress is committed when its editor loses the focus, as the toolkit's
    // editors do.
    m_folderView->setHeaderLabels({tr("Folder")});
    m_folderView->header()->setSectionsClickable(false);
    m_folderView->setRootIsDecorated(true);
    m_folderView->header()->setStretchLastSection(true);
    m_folderView->setHeaderHidden(true);
    m_folderView->setSelectionMode(QAbstractItemView::SingleSelection);

    m_folders->connectFolderChanges();
    connect(m_folderView, &FolderListView::itemRenamed, this, &ApplicationWindow::renameFolder);
    connect(m_folderView, &FolderListView::renameAbandoned, this,
            &ApplicationWindow::folderRenameAbandoned);
    connect(m_folderView, &FolderListView::contextMenuRequested, this,
            qOverload<QTreeWidgetItem *, const QPoint &>(&ApplicationWindow::showFolderPopupMenu));
    connectExplorerRequests(m_folderView);

    Folder *root = m_windows->projectFolder();
    root->setFolderListItem(new FolderListItem(m_folderView, root));

    m_windowListView->setColumnCount(WindowListItem::LabelColumn + 1);
    m_windowListView->header()->setStretchLastSection(true);
    m_windowListView->setRootIsDecorated(false);
    m_windowListView->setMinimumHeight(80);
    m_windowListView->setSelectionMode(QAbstractItemView::ExtendedSelection);

    auto *splitter = new QSplitter(Qt::Horizontal, m_explorerWindow);
    splitter->addWidget(m_folderView);
    splitter->addWidget(m_windowListView);
    m_explorerWindow->setWidget(splitter);
    splitter->setSizes({50, 50});
    m_explorerWindow->hide();
}

void ApplicationWindow::initLogAndConsole()
{
    QDockWidget *dock = m_log->dock();
    dock->setObjectName(QStringLiteral("logWindow"));
    dock->setWindowTitle(tr("Results Log"));
    addDockWidget(Qt::TopDockWidgetArea, dock);
    m_log->view()->setReadOnly(true);
    dock->setWidget(m_log->view());
    dock->hide();

    m_consoleWindow->setObjectName(QStringLiteral("consoleWindow"));
    addDockWidget(Qt::TopDockWidgetArea, m_consoleWindow);
    m_consoleWindow->hide();
}

void ApplicationWindow::connectExplorerRequests(FolderListView *view)
{
    connect(view, &FolderListView::dragItems, this, &ApplicationWindow::dragFolderItems);
    connect(view, &FolderListView::dropItems, this, &ApplicationWindow::dropFolderItems);
    connect(view, &FolderListView::renameItem, this,
            qOverload<QTreeWidgetItem *>(&ApplicationWindow::startRenameFolder));
    connect(view, &FolderListView::addFolderItem, this, &ApplicationWindow::addFolder);
    connect(view, &FolderListView::deleteSelection, this, &ApplicationWindow::deleteSelectedItems);
}

void ApplicationWindow::connectWindow()
{
    connect(this, &ApplicationWindow::modified, this,
            qOverload<>(&ApplicationWindow::modifiedProject));
    connect(m_workspace, &QMdiArea::subWindowActivated, this,
            [this](QMdiSubWindow *frame) { windowActivated(frame ? frame->widget() : nullptr); });
    connect(m_windowListView, &QTreeWidget::itemDoubleClicked, this,
            &ApplicationWindow::folderItemDoubleClicked);
    connect(m_windowListView, &FolderListView::contextMenuRequested, this,
            &ApplicationWindow::showWindowPopupMenu);
    connectExplorerRequests(m_windowListView);
    connect(m_windowListView, &FolderListView::itemRenamed, this,
            qOverload<QTreeWidgetItem *, int, const QString &>(&ApplicationWindow::renameWindow));
    if (ScriptingEnv *env = scriptingEnv()) {
        connectScriptingEnv(env);
        env->initialize();
    }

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
        if (!toggle.shows)
            continue;
        toggle.shows->setVisible(toggle.action->isChecked());
        connect(toggle.action, &QAction::toggled, toggle.shows, &QWidget::setVisible);
    }

    // The undo stack enables them once there is something to undo or redo.
    ui->actionUndo->setEnabled(false);
    ui->actionRedo->setEnabled(false);

    m_actions->create();
    connect(m_actions->plotTypeMapper(), &QSignalMapper::mappedInt, this, &W::selectPlotType);
}

QList<QToolBar *> ApplicationWindow::toolBars() const
{
    return m_toolbars->toolBars();
}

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
    m_ui.reset();
    // Graph windows and 3D plots read the worksheets and matrices of the project: they go
    // before their data does. The windows of the parts go with them, which the parts notice.
    qDeleteAll(m_workspace->subWindowList());
    m_project.reset();
    // Nothing copied from this project outlives it.
    QApplication::clipboard()->clear(QClipboard::Clipboard);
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

QDockWidget *ApplicationWindow::logWindow() const
{
    return m_log->dock();
}

QDockWidget *ApplicationWindow::explorerWindow() const
{
    return m_explorerWindow;
}

ConsoleWidget *ApplicationWindow::consoleWindow() const
{
    return m_consoleWindow;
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

int ApplicationWindow::showWindowsPolicy() const
{
    return m_settings.showWindowsPolicy;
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

QList<QPair<QString, QString>> &ApplicationWindow::changedWindowNames()
{
    return m_opener->changedWindowNames();
}

QString ApplicationWindow::givenWindowName(const QString &asked) const
{
    return m_opener->givenWindowName(asked);
}

const MarkerDefaults &ApplicationWindow::markerDefaults() const
{
    return m_settings.markerDefaults;
}

QFont ApplicationWindow::legendFont() const
{
    return plotLegendFont;
}

bool ApplicationWindow::confirmCloseNotes() const
{
    return m_settings.confirmCloseNotes;
}

bool ApplicationWindow::confirmCloseTables() const
{
    return m_settings.confirmCloseTable;
}

bool ApplicationWindow::confirmCloseMatrices() const
{
    return m_settings.confirmCloseMatrix;
}

QChar ApplicationWindow::defaultNumericFormat() const
{
    return m_settings.defaultNumericFormat;
}

bool ApplicationWindow::confirmClosePlots2D() const
{
    return m_settings.confirmClosePlot2D;
}

int ApplicationWindow::decimalDigits() const
{
    return m_settings.decimalDigits;
}

QMenu *ApplicationWindow::plotMenu() const
{
    return m_ui->menuPlot;
}

QStringList ApplicationWindow::projectTableNames() const
{
    QStringList names;
    for (const AbstractAspect *part :
         AbstractAspect::aspectsInheriting(m_project.get(), "future::Table"))
        names << part->name();
    return names;
}

Table *ApplicationWindow::table(const QString &name) const
{
    return namedWindow<Table>(windowsList(), name.section(QLatin1Char('_'), 0, 0));
}

Matrix *ApplicationWindow::matrix(const QString &name) const
{
    return namedWindow<Matrix>(windowsList(), givenWindowName(name));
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
    connect(base->table(),
            qOverload<const AbstractAspect *>(&AbstractAspect::aspectAboutToBeRemoved), this,
            &ApplicationWindow::removeDependentTableStatistics, Qt::UniqueConnection);
    return window;
}

void ApplicationWindow::handleAspectAdded(const AbstractAspect *parent, int index)
{
    MyWidget *window = partWindow(parent, index);
    if (auto *matrix = qobject_cast<Matrix *>(window))
        initMatrix(matrix);
    else if (auto *table = qobject_cast<Table *>(window))
        initTable(table);
    else
        return;
    m_partCurves->giveBack(window);
}

void ApplicationWindow::handleAspectAboutToBeRemoved(const AbstractAspect *parent, int index)
{
    MyWidget *window = partWindow(parent, index);
    if (!window)
        return;
    m_partCurves->take(window, m_clipboard->layer());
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

MyWidget *ApplicationWindow::partWindow(const AbstractAspect *parent, int index)
{
    return partWindow(parent->child(index));
}

MyWidget *ApplicationWindow::partWindow(const AbstractAspect *part)
{
    if (const auto *matrix = qobject_cast<const future::Matrix *>(part))
        return qobject_cast<Matrix *>(matrix->view());
    if (const auto *table = qobject_cast<const future::Table *>(part))
        return qobject_cast<Table *>(table->view());
    return nullptr;
}

Note *ApplicationWindow::newNote(const QString &caption)
{
    return m_windowFactory->newNote(caption);
}

void ApplicationWindow::initNote(Note *note, const QString &caption)
{
    m_windowFactory->initNote(note, caption);
}

Table *ApplicationWindow::openTableKvw(ApplicationWindow *app, QTextStream &stream)
{
    return ProjectSectionReader(app, app->m_windowFactory.get(), this).openTable(stream);
}

Matrix *ApplicationWindow::openMatrixKvw(ApplicationWindow *app, const QStringList &lines)
{
    return ProjectSectionReader(app, app->m_windowFactory.get(), this).openMatrix(lines);
}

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
    GraphSectionReader reader(app, m_settings.plot2DSettings.autoscale);
    Graph *layer = reader.read(window, lines);
    const QStringList refused = reader.refusedLines();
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
    return layer;
}

void ApplicationWindow::saveNoteAs()
{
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

void ApplicationWindow::activateWindow()
{
    setWindowState(m_settings.maximized ? Qt::WindowMaximized | Qt::WindowActive
                                        : Qt::WindowActive);
    raise();
    show();
    const auto *row = dynamic_cast<WindowListItem *>(m_windowListView->currentItem());
    if (!row)
        return;
    // Bringing forward the window that the explorer points to changes nothing in the project.
    const bool saved = m_saver->isSaved();
    activateWindow(row->window());
    if (saved)
        savedProject();
}

QWidget *ApplicationWindow::hostWindow()
{
    return this;
}

const FitSettings &ApplicationWindow::fitSettings() const
{
    return m_settings.fitSettings;
}

void ApplicationWindow::updateLog(const QString &text)
{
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
        QWidget::activateWindow();
        const int answer = QuestionBox::ask(
            this, tr("Kelvaro"),
            tr("Save changes to project: <p><b> %1 </b> ?").arg(m_saver->projectName()),
            {tr("Yes"), tr("No"), tr("Cancel")});
        if ((answer == 0 && !saveProject()) || answer == 2) {
            event->ignore();
            return;
        }
    }
    saveSettings();
    event->accept();
}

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

void ApplicationWindow::saveAsProject()
{
    saveFolderAsProject(currentFolder());
}

void ApplicationWindow::setSaveSettings(bool autoSaving, int minutes)
{
    if (autoSaving == m_settings.autoSave && minutes == m_settings.autoSaveTime)
        return;
    m_settings.autoSave = autoSaving;
    m_settings.autoSaveTime = minutes;
    m_saver->restartAutoSaveTimer();
}

void ApplicationWindow::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_saver->timerId()) {
        QMainWindow::timerEvent(event);
        return;
    }
    m_saver->autoSave();
}

void ApplicationWindow::updateRecentProjectsList()
{
    constexpr int kept = 10;
    while (m_settings.recentProjects.size() > kept)
        m_settings.recentProjects.removeLast();
    QMenu *menu = m_ui->menuRecentProjects;
    const QList<QAction *> entries = menu->actions();
    for (QAction *entry : entries) {
        menu->removeAction(entry);
        // The entry may be the one whose trigger asked for this rebuild.
        entry->deleteLater();
    }
    for (int i = 0; i < m_settings.recentProjects.size(); ++i) {
        // A file name's own "&" is shown, not taken as the entry's shortcut key; the entry
        // keeps the name itself, which its text no longer tells exactly.
        const QString &fileName = m_settings.recentProjects.at(i);
        QString shown = fileName;
        shown.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction *entry =
            menu->addAction(QStringLiteral("&%1 %2").arg(QString::number(i + 1), shown));
        entry->setData(fileName);
        connect(entry, &QAction::triggered, this, &ApplicationWindow::openRecentKvw);
    }
}

QStringList ApplicationWindow::recentProjects() const
{
    return m_settings.recentProjects;
}

void ApplicationWindow::setProjectName(const QString &name)
{
    m_saver->setProjectName(name);
}

ApplicationWindow *ApplicationWindow::loadScript(const QString &fileName, bool execute)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto *app = new ApplicationWindow;
    app->applyUserSettings();
    const bool python = fileName.endsWith(QLatin1String(".py"), Qt::CaseInsensitive);
    // A language that no environment provides is refused, and the window keeps its own.
    app->setScriptingLang(python ? QStringLiteral("Python") : QStringLiteral("muParser"));
    app->showMaximized();
    Note *note = app->newNote(fileName);
    note->importASCII(fileName);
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
    WindowGeometry::restore(app, window, line);
}

bool ApplicationWindow::saveFolder(Folder *folder, const QString &fileName)
{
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
    if (!window)
        return false;
    QString name;
    const QString refusal = m_windows->renameRefusal(window, text, &name);
    if (!refusal.isEmpty()) {
        QMessageBox::critical(this, tr("Error"), refusal);
        return false;
    }
    const QString oldName = window->name();
    // References follow before the window takes the name.
    if (window->inherits("Table"))
        updateTableNames(oldName, name);
    else if (window->inherits("Matrix"))
        changeMatrixName(oldName, name);
    window->setName(name);
    window->setCaptionPolicy(window->captionPolicy());
    renameListViewItem(oldName, name);
    // A rename is a change of the project like any other: it must not be lost on closing.
    emit modified();
    return true;
}

void ApplicationWindow::renameWindow(QTreeWidgetItem *item, int, const QString &text)
{
    auto *row = dynamic_cast<WindowListItem *>(item);
    MyWidget *window = row ? row->window() : nullptr;
    if (!window || text == window->name())
        return;
    const bool renamed = renameWindow(window, text);
    // The row shows the name that the window bears, not the text typed: a refused name is
    // not taken and a taken one has minus signs for underscores.
    row->setText(WindowListItem::NameColumn, window->name());
    if (renamed)
        return;
    if (auto *view = qobject_cast<FolderListView *>(row->treeWidget()))
        view->startRenameLater(row);
}

void ApplicationWindow::renameActiveWindow()
{
    MyWidget *window = m_workspace->activeProjectWindow();
    if (!window)
        return;
    auto *dialog = new RenameWindowDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWidget(window);
    dialog->exec();
}

bool ApplicationWindow::projectHasMatrices() const
{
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

FolderListView *ApplicationWindow::folderView() const
{
    return m_folderView;
}

FolderListView *ApplicationWindow::windowListView() const
{
    return m_windowListView;
}

QMenu *ApplicationWindow::windowsMenu() const
{
    return m_menus->windowsMenu();
}

void ApplicationWindow::addListViewItem(MyWidget *window)
{
    if (!window)
        return;
    auto *row = new WindowListItem(m_windowListView, window);
    if (const WindowKind *kind = WindowKind::of(window)) {
        row->setIcon(WindowListItem::NameColumn, QIcon(kind->pixmap()));
        row->setText(WindowListItem::TypeColumn, kind->typeName());
    }
    row->setText(WindowListItem::NameColumn, window->name());
    row->setText(WindowListItem::ViewColumn, window->statusText());
    row->setText(WindowListItem::CreatedColumn, window->birthDate());
    row->setText(WindowListItem::LabelColumn, window->windowLabel());
}

void ApplicationWindow::addFolderListViewItem(Folder *folder)
{
    if (!folder)
        return;
    auto *row = new FolderListItem(m_windowListView, folder);
    row->setActive(false);
    row->setText(WindowListItem::NameColumn, folder->objectName());
    row->setText(WindowListItem::TypeColumn, tr("Folder"));
    row->setText(WindowListItem::CreatedColumn, folder->birthDate());
}

QTreeWidgetItem *ApplicationWindow::windowListRow(const QString &name) const
{
    return m_windowListView
        ->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive, WindowListItem::NameColumn)
        .value(0);
}

void ApplicationWindow::setWindowListText(const QString &name, int column, const QString &text)
{
    if (QTreeWidgetItem *row = windowListRow(name))
        row->setText(column, text);
}

void ApplicationWindow::renameListViewItem(const QString &oldName, const QString &newName)
{
    setWindowListText(oldName, WindowListItem::NameColumn, newName);
}

void ApplicationWindow::setListView(const QString &name, const QString &status)
{
    setWindowListText(name, WindowListItem::ViewColumn, status);
}

void ApplicationWindow::setListViewDate(const QString &name, const QString &date)
{
    setWindowListText(name, WindowListItem::CreatedColumn, date);
}

QString ApplicationWindow::listViewDate(const QString &name) const
{
    const QTreeWidgetItem *row = windowListRow(name);
    return row ? row->text(WindowListItem::CreatedColumn) : QString();
}

void ApplicationWindow::setListViewLabel(const QString &name, const QString &label)
{
    setWindowListText(name, WindowListItem::LabelColumn, label);
}

void ApplicationWindow::folderItemChanged(QTreeWidgetItem *item)
{
    if (!item || item->type() != FolderListItem::FolderType)
        return;
    item->setExpanded(true);
    changeFolder(static_cast<FolderListItem *>(item)->folder());
    m_folderView->setFocus();
}

void ApplicationWindow::folderItemDoubleClicked(QTreeWidgetItem *item)
{
    if (!item)
        return;
    if (item->type() == FolderListItem::FolderType) {
        // The folder view's current row opens the folder.
        m_folderView->setCurrentItem(
            static_cast<FolderListItem *>(item)->folder()->folderListItem());
        return;
    }
    auto *row = dynamic_cast<WindowListItem *>(item);
    MyWidget *window = row ? row->window() : nullptr;
    if (!window)
        return;
    if (window != m_workspace->activeProjectWindow())
        activateWindow(window);
    else if (window->status() == MyWidget::Maximized)
        window->setNormal();
    else
        window->setMaximized();
}

void ApplicationWindow::deactivateFolders()
{
    for (QTreeWidgetItemIterator it(m_folderView); *it; ++it) {
        if ((*it)->type() == FolderListItem::FolderType)
            static_cast<FolderListItem *>(*it)->setActive(false);
    }
}

void ApplicationWindow::savedProject()
{
    m_ui->actionSaveProject->setEnabled(false);
    m_saver->setSaved(true);
    m_project->undoStack()->setClean();
}

void ApplicationWindow::modifiedProject()
{
    m_ui->actionSaveProject->setEnabled(true);
    m_saver->setSaved(false);
}

void ApplicationWindow::modifiedProject(QWidget *window)
{
    modifiedProject();
    m_ui->actionUndo->setEnabled(true);
    m_saver->setLastModified(window);
}

void ApplicationWindow::showWindow(MyWidget *window, void (MyWidget::*show)())
{
    if (!window)
        return;
    (window->*show)();
    updateWindowLists(window);
    emit modified();
}

void ApplicationWindow::activateWindow(MyWidget *window)
{
    showWindow(window, &MyWidget::setNormal);
    if (window && window->frame())
        m_workspace->setActiveSubWindow(window->frame());
}

void ApplicationWindow::windowActivated(QWidget *widget)
{
    auto *window = qobject_cast<MyWidget *>(widget);
    // With no window left the toolbars of the window kinds go out of use.
    customToolBars(window);
    customMenu(window);
    if (!window)
        return;
    // The workspace activates its first window only when the main window shows, after the
    // project was built or read: a folder's first active window is no change the user made,
    // only a move from one of its windows to another is. Nor is the activation that the
    // workspace itself gives a minimised window when it shows it, as it does with those of a
    // project just read; the user activates one with the mouse.
    Folder *folder = window->folder();
    if (!folder || folder->activeWindow() == window)
        return;
    const bool shownMinimised =
        window->status() == MyWidget::Minimized && QApplication::mouseButtons() == Qt::NoButton;
    const bool changed = folder->activeWindow() != nullptr && !shownMinimised;
    folder->setActiveWindow(window);
    if (changed)
        emit modified();
}

void ApplicationWindow::setActiveWindowFromAction()
{
    if (const auto *action = qobject_cast<QAction *>(sender()))
        activateWindow(window(action->text()));
}

void ApplicationWindow::maximizeWindow(QTreeWidgetItem *item)
{
    // Folder rows are no window rows.
    if (const auto *row = dynamic_cast<WindowListItem *>(item))
        showWindow(row->window(), &MyWidget::setMaximized);
}

void ApplicationWindow::maximizeWindow()
{
    showWindow(m_workspace->activeProjectWindow(), &MyWidget::setMaximized);
}

void ApplicationWindow::minimizeWindow()
{
    showWindow(m_workspace->activeProjectWindow(), &MyWidget::setMinimized);
}

void ApplicationWindow::hideWindow(MyWidget *window)
{
    if (!window)
        return;
    m_windows->addHidden(window);
    window->setHidden();
    // A hidden window left active would still own the tool bars, the title and the place from
    // which the next and previous window commands count.
    m_workspace->keepShownFrameActive();
    emit modified();
}

void ApplicationWindow::hideActiveWindow()
{
    hideWindow(m_workspace->activeProjectWindow());
}

void ApplicationWindow::updateWindowLists(MyWidget *window)
{
    if (window)
        m_windows->removeHidden(window);
}

void ApplicationWindow::updateWindowStatus(MyWidget *window)
{
    if (!window)
        return;
    setListView(window->name(), window->statusText());
    if (window->status() == MyWidget::Maximized) {
        for (MyWidget *other : currentFolder()->windowsList()) {
            if (other != window && other->status() == MyWidget::Maximized)
                other->setStatus(MyWidget::Normal);
        }
    }
    modifiedProject();
}

void ApplicationWindow::closeActiveWindow()
{
    if (MyWidget *window = m_workspace->activeProjectWindow())
        window->shownWidget()->close();
}

void ApplicationWindow::closeWindow(MyWidget *window)
{
    if (!window)
        return;
    removeWindowFromLists(window);
    if (Folder *folder = window->folder())
        folder->removeWindow(window);
    delete windowListRow(window->name());
    m_workspace->removeWindow(window);
    if (!window->inherits("Table") && !window->inherits("Matrix"))
        window->deleteLater();
    emit modified();
}

void ApplicationWindow::removeWindowFromLists(MyWidget *window)
{
    if (!window)
        return;
    if (auto *table = qobject_cast<Table *>(window)) {
        for (int column = 0; column < table->numCols(); ++column)
            removeCurves(table->colName(column));
        // What is left to undo was done to the table that goes.
        if (m_saver->lastModified() == table) {
            m_ui->actionUndo->setEnabled(false);
            m_ui->actionRedo->setEnabled(false);
        }
    } else if (auto *matrix = qobject_cast<Matrix *>(window)) {
        remove3DMatrixPlots(matrix);
    } else if (const auto *plot = qobject_cast<MultiLayer *>(window)) {
        // The tool that ran on its layers goes with them; the toolbar must not show it still on.
        if (plot->activeGraph())
            pickPointerCursor();
    }
    m_windows->removeHidden(window);
}

void ApplicationWindow::hideFolderWindows(Folder *folder)
{
    if (!folder)
        return;
    for (MyWidget *window : folder->windowsList() + folder->windowsBelow())
        window->shownWidget()->hide();
}

void ApplicationWindow::hideAllFolderWindows()
{
    QList<MyWidget *> windows = currentFolder()->windowsList();
    if (m_settings.showWindowsPolicy == FolderAndSubfolderWindows)
        windows += currentFolder()->windowsBelow();
    for (MyWidget *window : windows)
        hideWindow(window);
}

void ApplicationWindow::showAllFolderWindows()
{
    const auto showAsRecorded = [this](MyWidget *window) {
        updateWindowLists(window);
        QWidget *shown = window->shownWidget();
        switch (window->status()) {
        case MyWidget::Minimized:
            shown->showMinimized();
            break;
        case MyWidget::Maximized:
            shown->showMaximized();
            break;
        case MyWidget::Hidden:
        case MyWidget::Normal:
            shown->showNormal();
            break;
        }
    };
    Folder *folder = currentFolder();
    for (MyWidget *window : folder->windowsList())
        showAsRecorded(window);
    const bool subfolders = m_settings.showWindowsPolicy == FolderAndSubfolderWindows;
    for (MyWidget *window : folder->windowsBelow()) {
        if (subfolders)
            showAsRecorded(window);
        else
            window->shownWidget()->hide();
    }
}

void ApplicationWindow::setShowWindowsPolicy(int policy)
{
    if (policy == m_settings.showWindowsPolicy)
        return;
    m_settings.showWindowsPolicy = policy;
    if (policy != HideAllWindows) {
        showAllFolderWindows();
        return;
    }
    for (MyWidget *window : windowsList()) {
        m_windows->addHidden(window);
        window->shownWidget()->hide();
        setListView(window->name(), tr("Hidden"));
    }
}

void ApplicationWindow::cascade()
{
    int step = 0;
    for (QMdiSubWindow *frame : m_workspace->subWindowList(QMdiArea::StackingOrder)) {
        auto *window = qobject_cast<MyWidget *>(frame->widget());
        if (!window || frame->isHidden())
            continue;
        m_workspace->setActiveSubWindow(frame);
        window->setNormal();
        // Frames keep their size: cascading again leaves every window as large as it was.
        frame->move(13 * step, 20 * step);
        frame->raise();
        ++step;
    }
    modifiedProject();
}

void ApplicationWindow::windowsMenuAboutToShow()
{
    m_menus->windowsMenuAboutToShow();
}

void ApplicationWindow::windowsMenuActivated(int index)
{
    const QList<QMdiSubWindow *> frames = m_workspace->subWindowList(QMdiArea::CreationOrder);
    if (index >= 0 && index < frames.size())
        activateWindow(qobject_cast<MyWidget *>(frames.at(index)->widget()));
}

void ApplicationWindow::showMoreWindows()
{
    if (m_explorerWindow->isVisible()) {
        MessageBoxHook::show(QMessageBox::Information, this, QStringLiteral("Kelvaro"),
                             tr("Please use the project explorer to select a window!"));
        return;
    }
    // The toggle keeps the View menu in step; it stays on when the dock's own button closed it.
    m_ui->actionShowExplorer->setChecked(true);
    m_explorerWindow->show();
}

namespace {

//! The geometry dialog of \a frame, whose "&Apply" and "&Ok" reach \a main, run modally:
//! nothing else can become the current frame while it runs, so the main window applies it there.
void runWindowGeometryDialog(ApplicationWindow *main, const QMdiSubWindow *frame)
{
    ImageDialog::run(main, QRect(frame->pos(), frame->size()), main,
                     &ApplicationWindow::setWindowGeometry,
                     ApplicationWindow::tr("Window Geometry"));
}

} // namespace

void ApplicationWindow::resizeActiveWindow()
{
    if (const QMdiSubWindow *frame = m_workspace->activeSubWindow())
        runWindowGeometryDialog(this, frame);
}

void ApplicationWindow::resizeWindow()
{
    MyWidget *window = m_workspace->activeProjectWindow();
    if (!window)
        return;
    m_workspace->setActiveSubWindow(window->frame());
    runWindowGeometryDialog(this, window->frame());
}

void ApplicationWindow::setWindowGeometry(int x, int y, int w, int h)
{
    // The frame that was active: while the modal geometry dialog has the focus, the workspace
    // may already count no frame as active.
    QMdiSubWindow *frame = m_workspace->currentSubWindow();
    if (!frame)
        return;
    // A maximized or minimized frame keeps its state over a new geometry, without its title
    // bar: the geometry is that of the window restored.
    if (frame->isMaximized() || frame->isMinimized())
        frame->showNormal();
    frame->setGeometry(x, y, w, h);
}
void ApplicationWindow::updateConfirmOptions(bool tables, bool matrices, bool plots2D, bool plots3D,
                                             bool notes)
{
    struct Kind {
        bool &stored;
        bool wanted;
        const char *windowClass;
    };
    const Kind kinds[] = {{m_settings.confirmCloseTable, tables, "Table"},
                          {m_settings.confirmCloseMatrix, matrices, "Matrix"},
                          {m_settings.confirmClosePlot2D, plots2D, "MultiLayer"},
                          {m_settings.confirmClosePlot3D, plots3D, "Graph3D"},
                          {m_settings.confirmCloseNotes, notes, "Note"}};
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

void ApplicationWindow::showSettingsDialog()
{
    m_settingsDialog->exec();
}
