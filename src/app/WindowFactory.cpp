/*
 * Makes the project windows of the main window and registers them: each gets a name, a place in
 * the current folder, the workspace and the window list, and its signal connections. Worksheets
 * and matrices take two steps: a creator builds and names the window and adds its part to the
 * project, and the project's registration then leads to initTable or initMatrix, which run again
 * when undo or redo brings the part back. Notes and graph windows have no such part here and are
 * registered directly by initNote and initBareMultilayerPlot. Whatever must happen once, or be
 * undoable, therefore belongs in the creators and not in the init methods.
 */
#include "app/WindowFactory.h"

#include "app/ApplicationWindow.h"
#include "core/PartActionIcons.h"
#include "core/Project.h"
#include "core/column/Column.h"
#include "matrix/Matrix.h"
#include "matrix/future_Matrix.h"
#include "plot2d/MultiLayer.h"
#include "project/WindowRegistry.h"
#include "scripting/Note.h"
#include "settings/Plot2DSettings.h"
#include "table/Table.h"
#include "table/future_Table.h"
#include "widgets/Folder.h"
#include "widgets/IconLoader.h"
#include "widgets/MessageBoxHook.h"
#include "widgets/Workspace.h"

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QMdiSubWindow>

WindowFactory::WindowFactory(ApplicationWindow *app) : m_app(app)
{ }

ScriptingEnv *WindowFactory::scriptingEnv() const
{
    // Asked of the main window at each call and not kept, so a caller gets the environment that is
    // current at that moment.
    return m_app->scriptingEnv();
}

Note *WindowFactory::newNote(const QString &caption)
{
    auto *note = new Note(m_app->scriptingEnv(), QString());
    initNote(note, caption);
    // Showing comes after initNote, which files the note but leaves its state to the caller.
    note->setNormal();
    return note;
}

void WindowFactory::initNote(Note *note, const QString &caption)
{
    QString name = caption;
    // A taken caption is dropped, not numbered: if "Ideas" is in use, the note gets the next free
    // "Notes" name. Unlike for worksheets and matrices, the change is neither announced nor
    // recorded.
    if (name.isEmpty() || m_app->alreadyUsedName(name))
        name = m_app->makeUniqueWindowName(ApplicationWindow::tr("Notes"));
    note->setWindowTitle(name);
    note->setName(name);
    note->setWindowIcon(PartActionIcons::icon(QStringLiteral(":/note.xpm")));
    note->setConfirmClose(m_app->confirmCloseNotes());
    fileWindow(note);
    connectWindow(note);
    // connectWindow leaves closing to the methods for the single kinds of window, so it is
    // connected here.
    QObject::connect(note, &MyWidget::closedWindow, m_app, &ApplicationWindow::closeWindow,
                     Qt::UniqueConnection);
    emit m_app->modified();
}

Table *WindowFactory::newTable(int rows, int columns, const QString &name, const QString &legend)
{
    auto *window = new Table(m_app->scriptingEnv(), rows, columns, legend);
    window->setWindowLabel(legend);
    return addTable(window, tableName(name));
}

Table *WindowFactory::newTable(const QString &caption, int rows, int columns)
{
    return adoptTable(new Table(m_app->scriptingEnv(), rows, columns, QString()), caption);
}

Table *WindowFactory::adoptTable(Table *window, const QString &caption)
{
    // Three names are in play: the caption wanted, the one asked of the project, and the one
    // granted. If "Data" is taken, asked is "Data" and the granted name "Data 1": the pair is
    // recorded and the user warned. If the caption breaks the rule, asked is already a free
    // "Table" name; when that is granted, the pair is recorded but no message appears.
    const QString asked = ruledName(caption, ApplicationWindow::tr("Table"));
    // Only another part makes a worksheet give up its name, and the project then picks the
    // new one by its own rule ("Data" gives "Data 1", "Table12" gives "Table 13").
    addTable(window, asked);
    // Read back only now, because addChild inside addTable may have changed the name.
    const QString name = window->name();
    recordRenaming(caption, name);
    if (name != asked)
        MessageBoxHook::show(
            QMessageBox::Warning, m_app, ApplicationWindow::tr("Renamed Window"),
            ApplicationWindow::tr("The table '%1' already exists. It has been renamed '%2'.")
                .arg(caption, name));
    return window;
}

Table *WindowFactory::newTable(const QString &fileName, const QString &separator, int ignoredLines,
                               bool renameCols, bool stripSpaces, bool simplifySpaces,
                               bool convertToNumeric, const QLocale &numericLocale, QString *report)
{
    auto *window =
        new Table(m_app->scriptingEnv(), fileName, separator, ignoredLines, renameCols, stripSpaces,
                  simplifySpaces, convertToNumeric, numericLocale, QString());
    // Copied before the column check, while the window still exists, so the caller also learns why
    // a reading ended in null.
    if (report)
        *report = window->importReport();
    // A file that could not be read, or held nothing, leaves no empty worksheet behind.
    if (window->numCols() == 0) {
        delete window->table();
        return nullptr;
    }
    // An empty name makes tableName choose the next free "Table" name.
    return addTable(window, tableName(QString()));
}

Table *WindowFactory::newTable(const QString &name, const QString &legend,
                               const QList<Column *> &columns)
{
    auto *window = new Table(m_app->scriptingEnv(), 0, 0, legend);
    window->setWindowLabel(legend);
    // The table starts at 0 by 0, so it holds exactly the given columns. They go in before the
    // part joins the project, which keeps filling it out of the undo history: creating the
    // worksheet stays one step.
    window->table()->appendColumns(columns);
    return addTable(window, tableName(name));
}

Table *WindowFactory::newHiddenTable(const QString &name, const QString &label,
                                     const QList<Column *> &columns)
{
    Table *window = newTable(name, label, columns);
    // newTable has already registered the window and set it to normal through initTable, so hiding
    // has to come last.
    m_app->hideWindow(window);
    return window;
}

Table *WindowFactory::addTable(Table *window, const QString &name)
{
    // The name is set first because addChild registers the window at once, and registration enters
    // it in the window list. The project may still replace a taken name, so a caller that needs
    // the final one must ask the window afterwards.
    window->setName(name);
    m_app->project()->addChild(window->table());
    return window;
}

// Where ruledName replaces a name that breaks the rule, this keeps what windowNameFrom can make of
// it. It does not check whether the result is taken; that clash is left to the project in
// addTable.
QString WindowFactory::tableName(const QString &name) const
{
    // A name that breaks the rule would come back from the project file as another one.
    const QString ruled =
        WindowRegistry::isWindowName(name) ? name : WindowRegistry::windowNameFrom(name);
    // Without a name the part would be called "1", and its columns "1_1", "1_2", ...
    return ruled.isEmpty() ? m_app->makeUniqueWindowName(ApplicationWindow::tr("Table")) : ruled;
}

void WindowFactory::initTable(Table *window)
{
    window->setWindowIcon(IconLoader::load(QStringLiteral("table"), IconLoader::Themed));
    fileWindow(window);
    // A worksheet brought back by undo or redo also passes here, so it returns in the normal state
    // whatever state it had before.
    window->setNormal();
    connectTable(window);
    m_app->customTable(window);
    window->table()->setPlotMenu(m_app->plotMenu());
    emit m_app->modified();
}

void WindowFactory::connectTable(Table *window)
{
    ApplicationWindow *app = m_app;
    connectWindow(window);
    // Qt recognises a repeated connection only for pointers to member functions. A lambda
    // connected here would be added again at each registration, and its work would then be done
    // several times for one signal.
    const auto unique = Qt::UniqueConnection;
    QObject::connect(window, &MyWidget::closedWindow, app, &ApplicationWindow::closeWindow, unique);
    QObject::connect(window, &Table::aboutToRemoveCol, app, &ApplicationWindow::removeCurves,
                     unique);
    QObject::connect(window, &Table::columnsModified, app, &ApplicationWindow::updateCurves,
                     unique);
    QObject::connect(window, &Table::changedColHeader, app, &ApplicationWindow::updateColNames,
                     unique);
    // These three requests are signals of the part, not of its window, so they need the part as
    // sender.
    future::Table *part = window->table();
    QObject::connect(part, &future::Table::requestRowStatistics, app,
                     &ApplicationWindow::showRowStatistics, unique);
    QObject::connect(part, &future::Table::requestColumnStatistics, app,
                     &ApplicationWindow::showColStatistics, unique);
    QObject::connect(part, &future::Table::texTableExportRequested, app,
                     &ApplicationWindow::exportTableToTeX, unique);
    // Read at each registration, so a worksheet that comes back takes the preference as it is
    // then.
    window->setConfirmClose(app->confirmCloseTables());
}

Matrix *WindowFactory::newMatrix(int rows, int columns)
{
    return addMatrix(formattedMatrix(rows, columns),
                     m_app->makeUniqueWindowName(ApplicationWindow::tr("Matrix")));
}

Matrix *WindowFactory::newMatrix(const QString &caption, int rows, int columns)
{
    return adoptMatrix(formattedMatrix(rows, columns), caption);
}

Matrix *WindowFactory::adoptMatrix(Matrix *window, const QString &caption)
{
    // Unlike adoptTable, this settles the name before the part joins the project. A free, valid
    // caption stays; a valid but taken one is numbered below; one that breaks the rule has already
    // become a free "Matrix" name here.
    QString name = ruledName(caption, ApplicationWindow::tr("Matrix"));
    // The first test skips names that ruledName has just made, which are unique already.
    if (name == caption && m_app->alreadyUsedName(caption))
        name = m_app->makeUniqueWindowName(caption);
    recordRenaming(caption, name);
    return addMatrix(window, name);
}

Matrix *WindowFactory::formattedMatrix(int rows, int columns) const
{
    // While the part is outside the project the format is no undo step: registration runs
    // again inside undo and redo, where a new step would break the history.
    return new Matrix(m_app->scriptingEnv(), rows, columns, m_app->defaultNumericFormat(),
                      m_app->decimalDigits());
}

Matrix *WindowFactory::addMatrix(Matrix *window, const QString &name)
{
    window->setName(name);
    m_app->project()->addChild(window->matrix());
    return window;
}

// A valid caption comes back even when it is taken: adoptMatrix resolves that itself, while
// adoptTable leaves it to the project.
QString WindowFactory::ruledName(const QString &caption, const QString &base) const
{
    // A name that breaks the rule would break formulas, curves and the file names of exports.
    return WindowRegistry::isWindowName(caption) ? caption : m_app->makeUniqueWindowName(base);
}

void WindowFactory::recordRenaming(const QString &caption, const QString &name) const
{
    // An empty caption asked for no particular name, so there is nothing to record. The order of
    // the pair is the wanted name, then the granted one.
    if (name != caption && !caption.isEmpty())
        m_app->changedWindowNames() << qMakePair(caption, name);
}

void WindowFactory::initMatrix(Matrix *window)
{
    ApplicationWindow *app = m_app;
    window->setWindowIcon(PartActionIcons::icon(QStringLiteral(":/matrix.xpm")));
    window->setConfirmClose(app->confirmCloseMatrices());
    fileWindow(window);
    window->setNormal();
    connectWindow(window);
    const auto unique = Qt::UniqueConnection;
    // modifiedWindow now has two receivers in the main window, this one and modifiedProject from
    // connectWindow. A unique connection compares the slot as well, so both remain.
    QObject::connect(window, &MyWidget::modifiedWindow, app, &ApplicationWindow::updateMatrixPlots,
                     unique);
    QObject::connect(window, &Matrix::showContextMenu, app,
                     &ApplicationWindow::showWindowContextMenu, unique);
    emit app->modified();
}

void WindowFactory::initBareMultilayerPlot(MultiLayer *window, const QString &name)
{
    QString granted = name;
    // As with notes, a taken name gives way to a "Graph" name and is not numbered itself. Each new
    // name is tested again before it is accepted.
    while (m_app->alreadyUsedName(granted))
        granted = m_app->makeUniqueWindowName(ApplicationWindow::tr("Graph"));
    window->setWindowTitle(granted);
    window->setName(granted);
    window->setWindowIcon(PartActionIcons::icon(QStringLiteral(":/graph.xpm")));
    const Plot2DSettings &settings = m_app->plot2DSettings();
    window->setScaleLayersOnPrint(settings.scaleLayersOnPrint);
    window->printCropmarks(settings.printCropmarks);
    // Its frame takes the window's own first size, which filing it would lose, inside the
    // workspace the user sees; a hidden one, as a project being read has, has no size yet.
    const QSize size = window->size();
    fileWindow(window);
    window->frame()->resize(size);
    const Workspace *workspace = m_app->workspace();
    if (workspace->isVisible())
        workspace->fitIntoView(window->frame());
    // Connected last, so nothing the window emits while it is filed and resized reaches the main
    // window through these connections.
    connectMultilayerPlot(window);
}

void WindowFactory::connectMultilayerPlot(MultiLayer *window)
{
    ApplicationWindow *app = m_app;
    using W = ApplicationWindow;
    using M = MultiLayer;
    connectWindow(window);
    // From here on the connections are not unique, so this method must run only once for a window:
    // a second call would make each request arrive twice, opening a dialog two times, for example.
    QObject::connect(window, &MyWidget::closedWindow, app, &W::closeWindow);
    QObject::connect(window, &M::showTextDialog, app, &W::showTextDialog);
    QObject::connect(window, &M::showPlotDialog, app, &W::showPlotDialog);
    QObject::connect(window, &M::showScaleDialog, app, &W::showScalePageFromAxisDialog);
    QObject::connect(window, &M::showAxisDialog, app, &W::showAxisPageFromAxisDialog);
    QObject::connect(window, &M::showCurveContextMenu, app, &W::showCurveContextMenu);
    QObject::connect(window, &M::showWindowContextMenu, app, &W::showWindowContextMenu);
    QObject::connect(window, &M::showCurvesDialog, app, &W::showCurvesDialog);
    // The signal's own argument becomes the checked state of the action. The action is looked up
    // now, so it must exist before the first graph window is connected; the same holds for the
    // status label below.
    QObject::connect(window, &M::drawLineEnded, app->actionDisableGraphTools, &QAction::setChecked);
    QObject::connect(window, &M::drawTextOff, app, &W::disableAddText);
    QObject::connect(window, &M::showXAxisTitleDialog, app, &W::showXAxisTitleDialog);
    QObject::connect(window, &M::showYAxisTitleDialog, app, &W::showYAxisTitleDialog);
    QObject::connect(window, &M::showRightAxisTitleDialog, app, &W::showRightAxisTitleDialog);
    QObject::connect(window, &M::showTopAxisTitleDialog, app, &W::showTopAxisTitleDialog);
    QObject::connect(window, &M::showMarkerPopupMenu, app, &W::showMarkerPopupMenu);
    QObject::connect(window, &M::cursorInfo, app->statusInfoLabel(), &QLabel::setText);
    QObject::connect(window, &M::showImageDialog, app, &W::showImageDialog);
    // newTable is overloaded, so the signature picks the version that takes finished columns. The
    // table it returns is ignored by the connection.
    QObject::connect(
        window, &M::createTable, app,
        qOverload<const QString &, const QString &, const QList<Column *> &>(&W::newTable));
    QObject::connect(window, &M::viewTitleDialog, app, &W::showTitleDialog);
    // The overload without arguments; connectWindow uses the one that is given the modified
    // window.
    QObject::connect(window, &M::modifiedPlot, app, qOverload<>(&W::modifiedProject));
    QObject::connect(window, &M::showLineDialog, app, &W::showLineDialog);
    QObject::connect(window, &M::showGeometryDialog, app, &W::showPlotGeometryDialog);
    QObject::connect(window, &M::pasteMarker, app, &W::pasteSelection);
    QObject::connect(window, &M::showGraphContextMenu, app, &W::showGraphContextMenu);
    QObject::connect(window, &M::showLayerButtonContextMenu, app, &W::showLayerButtonContextMenu);
    QObject::connect(window, &M::createIntensityTable, app,
                     qOverload<const QString &>(&W::importImage));
    QObject::connect(window, &M::setPointerCursor, app, &W::pickPointerCursor);
    window->setConfirmClose(app->confirmClosePlots2D());
}

void WindowFactory::fileWindow(MyWidget *window)
{
    // The folder is the one current at this moment, also when undo or redo registers a window
    // again. The workspace step comes before any use of the window's frame, which is why callers
    // resize or show the window only after this call.
    m_app->currentFolder()->addWindow(window);
    m_app->workspace()->addWindow(window);
    m_app->addListViewItem(window);
}

void WindowFactory::connectWindow(MyWidget *window)
{
    ApplicationWindow *app = m_app;
    // Worksheets and matrices are registered again each time their parts come back.
    const auto unique = Qt::UniqueConnection;
    QObject::connect(window, &MyWidget::showTitleBarMenu, app,
                     &ApplicationWindow::showWindowTitleBarMenu, unique);
    QObject::connect(window, &MyWidget::modifiedWindow, app,
                     qOverload<QWidget *>(&ApplicationWindow::modifiedProject), unique);
    QObject::connect(window, &MyWidget::hiddenWindow, app, &ApplicationWindow::hideWindow, unique);
    QObject::connect(window, &MyWidget::statusChanged, app, &ApplicationWindow::updateWindowStatus,
                     unique);
}
