#include "app/MainWindowMenus.h"

#include "app/ApplicationWindow.h"
#include "app/MainWindowActions.h"

#include "matrix/Matrix.h"
#include "matrix/future_Matrix.h"
#include "plot2d/MultiLayer.h"
#include "plot3d/Graph3D.h"
#include "scripting/Note.h"
#include "table/Table.h"
#include "table/future_Table.h"
#include "widgets/MyWidget.h"
#include "widgets/Workspace.h"

#include "ui_ApplicationWindow.h"

#include <QAction>
#include <QMenu>
#include <QMdiSubWindow>
#include <QMenuBar>

namespace {

//! Gives \a bar the entries of \a menus, in their order, and no others. Only the entries that
//! differ are taken out or put in: each change lays the bar out anew and tells the accessibility
//! layer, and windows of one kind, or of kinds alike, share most of their menus.
void showMenus(QMenuBar *bar, const QList<QMenu *> &menus)
{
    QList<QAction *> wanted;
    for (const QMenu *menu : menus)
        wanted << menu->menuAction();
    for (QAction *entry : bar->actions()) {
        if (wanted.contains(entry))
            continue;
        bar->removeAction(entry);
        // As QMenuBar::clear() does: an entry of the bar's own that no other widget shows goes.
        if (entry->parent() == bar && entry->associatedWidgets().isEmpty())
            delete entry;
    }
    for (int index = 0; index < wanted.size(); ++index) {
        const QList<QAction *> shown = bar->actions();
        if (index < shown.size() && shown.at(index) == wanted.at(index))
            continue;
        // An entry the bar shows already moves to its place.
        bar->insertAction(shown.value(index), wanted.at(index));
    }
}

//! An action list for QWidget::addActions() with null standing for a separator.
void addEntries(QMenu *menu, const QList<QAction *> &entries)
{
    for (QAction *entry : entries) {
        if (entry)
            menu->addAction(entry);
        else
            menu->addSeparator();
    }
}

//! Empties a menu that a window part fills: its separators and the submenus the part made for
//! it go, the shared actions stay, and so does no request of the part to hear the menu open.
void emptyPartMenu(QMenu *menu)
{
    menu->clear();
    qDeleteAll(menu->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly));
    QObject::disconnect(menu, &QMenu::aboutToShow, nullptr, nullptr);
}

} // namespace

MainWindowMenus::MainWindowMenus(ApplicationWindow *parent, const MainWindowActions *actions)
    : QObject(parent),
      m_main(parent),
      m_actions(actions),
      m_actionNextWindow(
          new QAction(QIcon(QStringLiteral(":/next.xpm")), tr("&Next", "next window"), parent)),
      m_actionPrevWindow(new QAction(QIcon(QStringLiteral(":/prev.xpm")),
                                     tr("&Previous", "previous window"), parent))
{
    Workspace *workspace = parent->workspace();
    m_actionNextWindow->setShortcut(tr("F5", "next window shortcut"));
    connect(m_actionNextWindow, &QAction::triggered, workspace, &QMdiArea::activateNextSubWindow);
    m_actionPrevWindow->setShortcut(tr("F6", "previous window shortcut"));
    connect(m_actionPrevWindow, &QAction::triggered, workspace,
            &QMdiArea::activatePreviousSubWindow);
}

void MainWindowMenus::build()
{
    ApplicationWindow &w = *m_main;
    // The Windows menu is filled only when it opens: the shortcuts work while it is closed too.
    w.addActions({m_actionNextWindow, m_actionPrevWindow, w.actionCloseWindow});
    w.ui()->actionShowConsole->setEnabled(true);
    w.ui()->actionShowConsole->setVisible(true);

    const auto newMenu = [this](const QString &title) {
        auto *menu = new QMenu(title, m_main);
        menu->setFont(m_main->appFont());
        m_appFontMenus << menu;
        return menu;
    };
    w.matrixMenu = newMenu(QString());
    w.tableMenu = newMenu(QString());
    w.tableAnalysisMenu = newMenu(tr("&Analysis"));
    initTableAnalysisMenu();
    w.plotDataMenu = newMenu(tr("&Tools"));
    initPlotDataMenu();

    w.analysisMenu = newMenu(tr("&Analysis"));
    w.translateMenu = newMenu(QString());
    addEntries(w.translateMenu, {w.actionTranslateVertical, w.actionTranslateHorizontal});
    w.translateMenuID = w.analysisMenu->addMenu(w.translateMenu);
    w.translateMenuID->setText(tr("&Translate"));
    addEntries(w.analysisMenu, {nullptr, w.actionDifferentiate, w.actionIntegrate, nullptr});
    w.smoothMenu = newMenu(QString());
    addEntries(w.smoothMenu, {w.actionSmoothSavGol, w.actionSmoothAverage, w.actionSmoothFFT});
    w.smoothMenuID = w.analysisMenu->addMenu(w.smoothMenu);
    w.smoothMenuID->setText(tr("&Smooth"));
    w.filterMenu = newMenu(QString());
    addEntries(w.filterMenu, {w.actionLowPassFilter, w.actionHighPassFilter, w.actionBandPassFilter,
                              w.actionBandBlockFilter});
    w.filterMenuID = w.analysisMenu->addMenu(w.filterMenu);
    w.filterMenuID->setText(tr("&FFT Filter"));
    addEntries(w.analysisMenu, {nullptr, w.actionInterpolate, w.actionFFT, nullptr});

    w.quickFitMenu = newMenu(tr("&Quick Fit"));
    addEntries(w.quickFitMenu, {w.actionFitLinear, w.actionFitPolynomial, nullptr});
    w.decayMenu = newMenu(QString());
    addEntries(w.decayMenu, {w.actionFitExpDecay1, w.actionFitExpDecay2, w.actionFitExpDecay3});
    w.fitExpMenuID = w.quickFitMenu->addMenu(w.decayMenu);
    w.fitExpMenuID->setText(tr("Fit E&xponential Decay"));
    addEntries(w.quickFitMenu,
               {w.actionFitExpGrowth, w.actionFitBoltzmann, w.actionFitGauss, w.actionFitLorentz});
    w.multiPeakMenu = newMenu(QString());
    addEntries(w.multiPeakMenu, {w.actionFitMultiPeakGauss, w.actionFitMultiPeakLorentz});
    w.multiPeakMenuID = w.quickFitMenu->addMenu(w.multiPeakMenu);
    w.multiPeakMenuID->setText(tr("Fit &Multi-peak"));
    w.quickFitMenu->addSeparator();
    w.analysisMenu->addMenu(w.quickFitMenu);
    w.analysisMenu->addAction(w.actionFitWizard);

    w.formatMenu = newMenu(QString());
    m_windowsMenu = newMenu(QString());
    connect(m_windowsMenu, &QMenu::aboutToShow, m_main, &ApplicationWindow::windowsMenuAboutToShow);

    // Nothing carries these out.
    for (QAction *help :
         {w.ui()->actionChooseHelpFolder, w.ui()->actionCheckUpdates, w.ui()->actionDownloadManual})
        help->setVisible(false);
    disableActions();
}

void MainWindowMenus::initTableAnalysisMenu()
{
    ApplicationWindow &w = *m_main;
    addEntries(w.tableAnalysisMenu,
               {w.actionStatisticsOnColumns, w.actionStatisticsOnRows, nullptr, w.actionFFT,
                nullptr, w.actionCorrelate, w.actionAutoCorrelate, nullptr, w.actionConvolute,
                w.actionDeconvolute, nullptr, w.actionFitWizard});
}

void MainWindowMenus::initPlotDataMenu()
{
    ApplicationWindow &w = *m_main;
    // The graph tools are those of the Graph toolbar: checking one here checks it there.
    addEntries(w.plotDataMenu, {w.actionDisableGraphTools, w.actionZoomIn, w.actionZoomOut,
                                w.actionRescaleToShowAll, nullptr, w.actionScreenReader,
                                w.actionDataReader, w.actionSelectDataRange, nullptr,
                                w.actionMoveDataPoints, w.actionRemoveBadDataPoints});
}

void MainWindowMenus::disableActions()
{
    Ui_ApplicationWindow *ui = m_main->ui();
    for (QAction *action :
         {ui->actionSaveAsTemplate, ui->actionPrintAllPlots, ui->actionPrint, ui->actionExportASCII,
          ui->actionUndo, ui->actionRedo, ui->actionCutSelection, ui->actionCopySelection,
          ui->actionPasteSelection, ui->actionClearSelection})
        action->setEnabled(false);
    ui->menuExportGraph->setEnabled(false);
}

void MainWindowMenus::routeNoteCommands(Note *note)
{
    for (const QMetaObject::Connection &connection : qAsConst(m_noteCommands))
        QObject::disconnect(connection);
    m_noteCommands = {
        connect(m_main->ui()->actionExecute, &QAction::triggered, note, &Note::execute),
        connect(m_main->ui()->actionExecuteAll, &QAction::triggered, note, &Note::executeAll),
        connect(m_main->ui()->actionEvaluateExpression, &QAction::triggered, note,
                &Note::evaluate)};
}

void MainWindowMenus::customMenu(QWidget *window)
{
    ApplicationWindow &w = *m_main;
    Ui_ApplicationWindow *ui = w.ui();
    QList<QMenu *> menus;
    const auto append = [&menus](QMenu *menu, const QString &title) {
        menu->setTitle(title);
        menus << menu;
    };
    append(ui->menuFile, tr("&File"));
    append(ui->menuEdit, tr("&Edit"));
    append(ui->menuView, tr("&View"));
    append(ui->menuScripting, tr("Scripting"));
    ui->actionScriptingLanguage->setVisible(true);
    ui->actionEvaluateExpression->setEnabled(false);

    if (!window) {
        disableActions();
        append(ui->menuHelp, tr("&Help"));
        showMenus(w.menuBar(), menus);
        return;
    }

    ui->actionPrintAllPlots->setEnabled(w.projectHas2DPlots());
    for (QAction *action :
         {ui->actionPrint, ui->actionCutSelection, ui->actionCopySelection,
          ui->actionPasteSelection, ui->actionClearSelection, ui->actionSaveAsTemplate})
        action->setEnabled(true);

    if (qobject_cast<MultiLayer *>(window)) {
        // Alt+G, Alt+T and Alt+A are the shortcuts of graph commands: the titles take other
        // letters, so that each key reaches one thing.
        append(ui->menuGraph, tr("Gra&ph"));
        append(w.plotDataMenu, tr("T&ools"));
        append(w.analysisMenu, tr("A&nalysis"));
        append(w.formatMenu, tr("For&mat"));
        ui->menuExportGraph->setEnabled(true);
        ui->actionExportASCII->setEnabled(false);
        w.formatMenu->clear();
        addEntries(w.formatMenu, {w.actionShowPlotDialog, nullptr, w.actionShowScaleDialog,
                                  w.actionShowAxisDialog, nullptr, w.actionShowGridDialog,
                                  w.actionShowTitleDialog});
        w.actionShowAxisDialog->setEnabled(true);
    } else if (auto *plot = qobject_cast<Graph3D *>(window)) {
        disableActions();
        append(w.formatMenu, tr("For&mat"));
        ui->actionPrint->setEnabled(true);
        ui->actionSaveAsTemplate->setEnabled(true);
        ui->menuExportGraph->setEnabled(true);
        w.formatMenu->clear();
        w.formatMenu->addActions({w.actionShowPlotDialog, w.actionShowScaleDialog,
                                  w.actionShowAxisDialog, w.actionShowTitleDialog});
        w.actionShowAxisDialog->setEnabled(plot->coordStyle() != Qwt3D::NOCOORD);
    } else if (auto *table = qobject_cast<Table *>(window)) {
        append(ui->menuPlot, tr("&Plot"));
        append(w.tableAnalysisMenu, tr("&Analysis"));
        ui->actionExportASCII->setEnabled(true);
        ui->menuExportGraph->setEnabled(false);
        emptyPartMenu(w.tableMenu);
        table->table()->fillProjectMenu(w.tableMenu);
        addEntries(w.tableMenu,
                   {nullptr, ui->actionExportASCII, nullptr, w.actionConvertTableToMatrix});
        append(w.tableMenu, tr("&Table"));
    } else if (auto *matrix = qobject_cast<Matrix *>(window)) {
        append(ui->menu3DPlot, tr("3D &Plot"));
        emptyPartMenu(w.matrixMenu);
        matrix->matrix()->fillProjectMenu(w.matrixMenu);
        addEntries(w.matrixMenu, {nullptr, w.actionInvertMatrix, w.actionMatrixDeterminant, nullptr,
                                  w.actionConvertMatrixToTable});
        append(w.matrixMenu, tr("&Matrix"));
    } else if (auto *note = qobject_cast<Note *>(window)) {
        ui->actionSaveAsTemplate->setEnabled(false);
        ui->actionEvaluateExpression->setEnabled(true);
        routeNoteCommands(note);
    } else {
        disableActions();
    }
    append(m_windowsMenu, tr("&Windows"));
    append(ui->menuHelp, tr("&Help"));
    showMenus(w.menuBar(), menus);
}

void MainWindowMenus::windowsMenuAboutToShow()
{
    ApplicationWindow &w = *m_main;
    const QList<QMdiSubWindow *> frames = w.workspace()->subWindowList(QMdiArea::CreationOrder);
    if (frames.isEmpty())
        return;
    QMenu *menu = m_windowsMenu;
    menu->clear();
    menu->addActions(
        {m_actions->action("actionCascadeWindows"), m_actions->action("actionTileWindows")});
    menu->addSeparator();
    menu->addActions({m_actionNextWindow, m_actionPrevWindow});
    menu->addSeparator();
    menu->addActions({w.actionRenameWindow, w.actionDuplicateWindow});
    menu->addSeparator();
    menu->addActions({w.actionWindowGeometry, w.actionHideWindow, w.actionCloseWindow});

    // Hidden windows are reached through the explorer only.
    QList<int> listed;
    for (int index = 0; index < frames.size(); ++index) {
        const QMdiSubWindow *frame = frames.at(index);
        if (!frame->isHidden() && qobject_cast<MyWidget *>(frame->widget()))
            listed << index;
    }
    if (listed.isEmpty())
        return;
    constexpr int menuEntries = 9;
    menu->addSeparator();
    const MyWidget *active = w.workspace()->activeProjectWindow();
    for (int index : listed.mid(0, menuEntries)) {
        const auto *window = static_cast<MyWidget *>(frames.at(index)->widget());
        QAction *entry = menu->addAction(window->name());
        entry->setData(index);
        entry->setCheckable(true);
        entry->setChecked(window == active);
        connect(entry, &QAction::triggered, m_main,
                [main = m_main, entry]() { main->windowsMenuActivated(entry->data().toInt()); });
    }
    if (listed.size() > menuEntries) {
        menu->addSeparator();
        menu->addAction(m_actions->action("actionMoreWindows"));
    }
}
