// The main window's own menus, and the menu bar that follows the kind of the active window.

#include "app/ApplicationWindow.h"

#include "matrix/Matrix.h"
#include "matrix/future_Matrix.h"
#include "plot2d/MultiLayer.h"
#include "plot3d/Graph3D.h"
#include "scripting/Note.h"
#include "table/Table.h"
#include "table/future_Table.h"

#include "ui_ApplicationWindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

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

void ApplicationWindow::initMainMenu()
{
    m_ui->actionShowConsole->setEnabled(true);
    m_ui->actionShowConsole->setVisible(true);

    const auto newMenu = [this](const QString &title) {
        auto *menu = new QMenu(title, this);
        menu->setFont(m_settings.appFont);
        m_appFontMenus << menu;
        return menu;
    };
    matrixMenu = newMenu(QString());
    tableMenu = newMenu(QString());
    tableAnalysisMenu = newMenu(tr("&Analysis"));
    initTableAnalysisMenu();
    plotDataMenu = newMenu(tr("&Tools"));
    initPlotDataMenu();

    analysisMenu = newMenu(tr("&Analysis"));
    translateMenu = newMenu(QString());
    addEntries(translateMenu, {actionTranslateVertical, actionTranslateHorizontal});
    translateMenuID = analysisMenu->addMenu(translateMenu);
    translateMenuID->setText(tr("&Translate"));
    addEntries(analysisMenu, {nullptr, actionDifferentiate, actionIntegrate, nullptr});
    smoothMenu = newMenu(QString());
    addEntries(smoothMenu, {actionSmoothSavGol, actionSmoothAverage, actionSmoothFFT});
    smoothMenuID = analysisMenu->addMenu(smoothMenu);
    smoothMenuID->setText(tr("&Smooth"));
    filterMenu = newMenu(QString());
    addEntries(filterMenu, {actionLowPassFilter, actionHighPassFilter, actionBandPassFilter,
                            actionBandBlockFilter});
    filterMenuID = analysisMenu->addMenu(filterMenu);
    filterMenuID->setText(tr("&FFT Filter"));
    addEntries(analysisMenu, {nullptr, actionInterpolate, actionFFT, nullptr});

    quickFitMenu = newMenu(tr("&Quick Fit"));
    addEntries(quickFitMenu, {actionFitLinear, actionFitPolynomial, nullptr});
    decayMenu = newMenu(QString());
    addEntries(decayMenu, {actionFitExpDecay1, actionFitExpDecay2, actionFitExpDecay3});
    fitExpMenuID = quickFitMenu->addMenu(decayMenu);
    fitExpMenuID->setText(tr("Fit E&xponential Decay"));
    addEntries(quickFitMenu,
               {actionFitExpGrowth, actionFitBoltzmann, actionFitGauss, actionFitLorentz});
    multiPeakMenu = newMenu(QString());
    addEntries(multiPeakMenu, {actionFitMultiPeakGauss, actionFitMultiPeakLorentz});
    multiPeakMenuID = quickFitMenu->addMenu(multiPeakMenu);
    multiPeakMenuID->setText(tr("Fit &Multi-peak"));
    quickFitMenu->addSeparator();
    analysisMenu->addMenu(quickFitMenu);
    analysisMenu->addAction(actionFitWizard);

    formatMenu = newMenu(QString());
    m_windowsMenu = newMenu(QString());
    connect(m_windowsMenu, &QMenu::aboutToShow, this, &ApplicationWindow::windowsMenuAboutToShow);

    // Nothing carries these out.
    for (QAction *help :
         {m_ui->actionChooseHelpFolder, m_ui->actionCheckUpdates, m_ui->actionDownloadManual})
        help->setVisible(false);
    disableActions();
}

void ApplicationWindow::initTableAnalysisMenu()
{
    addEntries(tableAnalysisMenu,
               {actionStatisticsOnColumns, actionStatisticsOnRows, nullptr, actionFFT, nullptr,
                actionCorrelate, actionAutoCorrelate, nullptr, actionConvolute, actionDeconvolute,
                nullptr, actionFitWizard});
}

void ApplicationWindow::initPlotDataMenu()
{
    // The graph tools are those of the Graph toolbar: checking one here checks it there.
    addEntries(plotDataMenu,
               {actionDisableGraphTools, actionZoomIn, actionZoomOut, actionRescaleToShowAll,
                nullptr, actionScreenReader, actionDataReader, actionSelectDataRange, nullptr,
                actionMoveDataPoints, actionRemoveBadDataPoints});
}

void ApplicationWindow::disableActions()
{
    Ui_ApplicationWindow *ui = m_ui.get();
    for (QAction *action :
         {ui->actionSaveAsTemplate, ui->actionPrintAllPlots, ui->actionPrint, ui->actionExportASCII,
          ui->actionUndo, ui->actionRedo, ui->actionCutSelection, ui->actionCopySelection,
          ui->actionPasteSelection, ui->actionClearSelection})
        action->setEnabled(false);
    ui->menuExportGraph->setEnabled(false);
}

void ApplicationWindow::routeNoteCommands(Note *note)
{
    for (const QMetaObject::Connection &connection : qAsConst(m_noteCommands))
        disconnect(connection);
    m_noteCommands = {
        connect(m_ui->actionExecute, &QAction::triggered, note, &Note::execute),
        connect(m_ui->actionExecuteAll, &QAction::triggered, note, &Note::executeAll),
        connect(m_ui->actionEvaluateExpression, &QAction::triggered, note, &Note::evaluate)};
}

void ApplicationWindow::customMenu(QWidget *window)
{
    Ui_ApplicationWindow *ui = m_ui.get();
    QMenuBar *bar = menuBar();
    const auto append = [bar](QMenu *menu, const QString &title) {
        menu->setTitle(title);
        bar->addMenu(menu);
    };
    bar->clear();
    append(ui->menuFile, tr("&File"));
    append(ui->menuEdit, tr("&Edit"));
    append(ui->menuView, tr("&View"));
    append(ui->menuScripting, tr("Scripting"));
    ui->actionScriptingLanguage->setVisible(true);
    ui->actionEvaluateExpression->setEnabled(false);

    if (!window) {
        disableActions();
        append(ui->menuHelp, tr("&Help"));
        return;
    }

    ui->actionPrintAllPlots->setEnabled(projectHas2DPlots());
    for (QAction *action :
         {ui->actionPrint, ui->actionCutSelection, ui->actionCopySelection,
          ui->actionPasteSelection, ui->actionClearSelection, ui->actionSaveAsTemplate})
        action->setEnabled(true);

    if (qobject_cast<MultiLayer *>(window)) {
        // Alt+G, Alt+T and Alt+A are the shortcuts of graph commands: the titles take other
        // letters, so that each key reaches one thing.
        append(ui->menuGraph, tr("Gra&ph"));
        append(plotDataMenu, tr("T&ools"));
        append(analysisMenu, tr("A&nalysis"));
        append(formatMenu, tr("For&mat"));
        ui->menuExportGraph->setEnabled(true);
        ui->actionExportASCII->setEnabled(false);
        formatMenu->clear();
        addEntries(formatMenu,
                   {actionShowPlotDialog, nullptr, actionShowScaleDialog, actionShowAxisDialog,
                    nullptr, actionShowGridDialog, actionShowTitleDialog});
        actionShowAxisDialog->setEnabled(true);
    } else if (auto *plot = qobject_cast<Graph3D *>(window)) {
        disableActions();
        append(formatMenu, tr("For&mat"));
        ui->actionPrint->setEnabled(true);
        ui->actionSaveAsTemplate->setEnabled(true);
        ui->menuExportGraph->setEnabled(true);
        formatMenu->clear();
        formatMenu->addActions({actionShowPlotDialog, actionShowScaleDialog, actionShowAxisDialog,
                                actionShowTitleDialog});
        actionShowAxisDialog->setEnabled(plot->coordStyle() != Qwt3D::NOCOORD);
    } else if (auto *table = qobject_cast<Table *>(window)) {
        append(ui->menuPlot, tr("&Plot"));
        append(tableAnalysisMenu, tr("&Analysis"));
        ui->actionExportASCII->setEnabled(true);
        ui->menuExportGraph->setEnabled(false);
        emptyPartMenu(tableMenu);
        table->table()->fillProjectMenu(tableMenu);
        addEntries(tableMenu,
                   {nullptr, ui->actionExportASCII, nullptr, actionConvertTableToMatrix});
        append(tableMenu, tr("&Table"));
    } else if (auto *matrix = qobject_cast<Matrix *>(window)) {
        append(ui->menu3DPlot, tr("3D &Plot"));
        emptyPartMenu(matrixMenu);
        matrix->matrix()->fillProjectMenu(matrixMenu);
        addEntries(matrixMenu, {nullptr, actionInvertMatrix, actionMatrixDeterminant, nullptr,
                                actionConvertMatrixToTable});
        append(matrixMenu, tr("&Matrix"));
    } else if (auto *note = qobject_cast<Note *>(window)) {
        ui->actionSaveAsTemplate->setEnabled(false);
        ui->actionEvaluateExpression->setEnabled(true);
        routeNoteCommands(note);
    } else {
        disableActions();
    }
    append(m_windowsMenu, tr("&Windows"));
    append(ui->menuHelp, tr("&Help"));
}
