// The user settings, which the settings applier reads, writes and puts into effect, and the
// View menu's toggles of the toolbars and docks whose states they keep.

#include "app/ApplicationWindow.h"

#include "app/MainWindowToolbars.h"
#include "app/ResultsLog.h"

#include "app/ResultsLog.h"
#include "app/SettingsApplier.h"
#include "app/ViewToggle.h"
#include "scripting/ConsoleWidget.h"
#include "settings/SettingsTable.h"

#include "ui_ApplicationWindow.h"

#include <QDockWidget>
#include <QSettings>
#include <QToolBar>

void ApplicationWindow::initFonts()
{
    m_settingsApplier->initFonts();
}

void ApplicationWindow::readSettings()
{
    // Reading and writing build their table from the same toggles and function lists, so both
    // cover the same settings. An entry added to viewToggles() takes part in both.
    m_settingsApplier->table(viewToggles(), userFunctionLists()).read(QSettings());
}

void ApplicationWindow::saveSettings()
{
    // QSettings writes outstanding changes at the latest when it is destroyed, here at the end of
    // the method.
    QSettings settings;
    m_settingsApplier->table(viewToggles(), userFunctionLists()).write(settings);
}

// Each entry ties a name to its View menu action and the widget it belongs to. The widgets are
// fetched while the list is built, so the menus, the toolbars and the results log must exist
// before settings are read or saved.
QList<ViewToggle> ApplicationWindow::viewToggles() const
{
    const Ui_ApplicationWindow *ui = m_ui.get();
    // Locking the toolbars has no widget of its own, hence the null pointer in that entry: code
    // that walks the list must check for it. The last value is true for the seven toolbars and
    // false for the other four entries.
    return {
        {QStringLiteral("FileToolbar"), ui->actionShowFileToolbar, m_toolbars->fileTools(), true},
        {QStringLiteral("EditToolbar"), ui->actionShowEditToolbar, m_toolbars->editTools(), true},
        {QStringLiteral("GraphToolbar"), ui->actionShowGraphToolbar, m_toolbars->graphTools(),
         true},
        {QStringLiteral("PlotToolbar"), ui->actionShowPlotToolbar, m_toolbars->plotTools(), true},
        {QStringLiteral("TableToolbar"), ui->actionShowTableToolbar, m_toolbars->tableTools(),
         true},
        {QStringLiteral("MatrixPlotToolbar"), ui->actionShowMatrixPlotToolbar,
         m_toolbars->matrixPlotTools(), true},
        {QStringLiteral("3DSurfacePlotToolbar"), ui->actionShow3DSurfacePlotToolbar,
         m_toolbars->graph3DTools(), true},
        {QStringLiteral("LockToolbars"), ui->actionLockToolbars, nullptr, false},
        {QStringLiteral("ShowExplorer"), ui->actionShowExplorer, explorerWindow(), false},
        {QStringLiteral("ShowResultsLog"), ui->actionShowResultsLog, m_log->dock(), false},
        {QStringLiteral("ShowConsole"), ui->actionShowConsole, consoleWindow(), false}};
}
