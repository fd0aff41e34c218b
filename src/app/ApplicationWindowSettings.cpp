// The user settings: the default fonts, and the one table of every key of the settings tree with
// its default, which reading and writing go through. Each key is read with a check, so that a
// value the program never offers leaves its member at the default; reading writes nothing back.

#include "app/ApplicationWindow.h"

#include "app/MainWindowToolbars.h"
#include "app/ResultsLog.h"

#include "core/filters/NumericFormatSetting.h"
#include "scripting/ConsoleWidget.h"
#include "scripting/ScriptingLangManager.h"
#include "dialogs/ImportASCIIDialog.h"
#include "settings/FitSettingsGroup.h"
#include "settings/MarkerDefaultsGroup.h"
#include "settings/SettingsTable.h"
#include "settings/StoredValues.h"

#include "ui_ApplicationWindow.h"

#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QLocale>
#include <QSettings>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>

#include <limits>

namespace {

//! The recent projects as a stored list holds them. An older form kept them all in the first
//! entry, each name followed by "^e"; blank entries name no file.
QStringList recentProjectsFrom(QStringList stored)
{
    const QString separator = QStringLiteral("^e");
    if (!stored.isEmpty() && stored.first().contains(separator))
        stored = stored.first().split(separator, Qt::SkipEmptyParts);
    QStringList names;
    for (const QString &name : qAsConst(stored)) {
        if (!name.trimmed().isEmpty())
            names << name;
    }
    return names;
}

//! The locale named \a name, with or without group separators.
QLocale namedLocale(const QString &name, bool groupSeparators)
{
    QLocale locale(name);
    QLocale::NumberOptions options = locale.numberOptions();
    options.setFlag(QLocale::OmitGroupSeparator, !groupSeparators);
    locale.setNumberOptions(options);
    return locale;
}

const int lastUndoLimit = 10000;
const int lastDecimalDigits = 16;
//! The share of its screen's free width and height that the main window takes at first.
const double firstStartShare = 0.85;

} // namespace

void ApplicationWindow::initFonts()
{
    const QString family = m_settings.appFont.family();
    const int size = m_settings.appFont.pointSize();
    m_settings.tableTextFont = m_settings.appFont;
    m_settings.tableHeaderFont = m_settings.appFont;
    plotAxesFont = QFont(family, size, QFont::Bold, false);
    plotNumbersFont = QFont(family, size, -1, false);
    plotLegendFont = m_settings.appFont;
    plotTitleFont = QFont(family, size + 2, QFont::Bold, false);
    m_settings.plot3DSettings.axesFont = QFont(family, size, QFont::Bold, false);
    m_settings.plot3DSettings.numbersFont = QFont(family, size, -1, false);
    m_settings.plot3DSettings.titleFont = QFont(family, size + 2, QFont::Bold, false);
}

QString ApplicationWindow::fitPluginsFolder() const
{
    return m_settings.fitPluginsFolder;
}

void ApplicationWindow::setFitPluginsFolder(const QString &folder)
{
    m_settings.fitPluginsFolder = folder;
}

void ApplicationWindow::setFitSettings(const FitSettings &fit)
{
    m_settings.fitSettings = fit;
}

void ApplicationWindow::readSettings()
{
    settingsTable().read(QSettings());
}

void ApplicationWindow::saveSettings()
{
    QSettings settings;
    settingsTable().write(settings);
}

SettingsTable ApplicationWindow::settingsTable()
{
    // A file dialog first opens in the user's own folder, not in the one that holds the program.
    const QString home = QDir::homePath();
    const QString general = QStringLiteral("General/");
    const QString dialogs = QStringLiteral("General/Dialogs/");
    const QString colors = QStringLiteral("General/Colors/");
    const QString paths = QStringLiteral("General/Paths/");
    const QString confirmations = QStringLiteral("Confirmations/");
    const QString tables = QStringLiteral("Tables/");
    const QString recentProjects = general + QLatin1String("RecentProjects");
    const QString style = general + QLatin1String("Style");
    const QString locale = general + QLatin1String("Locale");
    const QString groupSeparators = general + QLatin1String("LocaleUseGroupSeparator");
    const QString numericFormat = general + QLatin1String("DefaultNumericFormat");
    const QString maximized = general + QLatin1String("Maximized");
    const QString geometry = general + QLatin1String("ProjectWindowGeometry");
    const QString docks = general + QLatin1String("DockWindows");
    const QString splitter = general + QLatin1String("ExplorerSplitter");
    const QString fitPlugins = paths + QLatin1String("FitPlugins");
    const QString besideProgram = QDir::cleanPath(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("./fitPlugins")));
    const ImageExportOptions initialExport;

    SettingsTable table;
    table
        .text(general + QLatin1String("Language"), &m_settings.appLanguage,
              QLocale::system().name().section(QLatin1Char('_'), 0, 0))
        .number(general + QLatin1String("ShowWindowsPolicy"), &m_settings.showWindowsPolicy,
                ActiveFolderWindows, HideAllWindows, FolderAndSubfolderWindows)
        .add({{recentProjects},
              [=](const StoredValues &stored) {
                  m_settings.recentProjects = recentProjectsFrom(stored.texts(recentProjects));
                  updateRecentProjectsList();
              },
              [=](QSettings &settings) {
                  settings.setValue(recentProjects, m_settings.recentProjects);
              },
              [=] {
                  m_settings.recentProjects.clear();
              }})
        // By default the style in use stays.
        .add({{style},
              [=](const StoredValues &stored) {
                  changeAppStyle(stored.text(style, m_settings.appStyle));
              },
              [=](QSettings &settings) { settings.setValue(style, m_settings.appStyle); },
              nullptr})
        .number(general + QLatin1String("UndoLimit"), &m_settings.undoLimit, 10, 1, lastUndoLimit)
        .applied([this] { setUndoLimit(m_settings.undoLimit); })
        // Only stored: the timer starts with the first save. Minutes the preferences do not
        // offer are kept as the user stored them; the timer takes them within its range.
        .flag(general + QLatin1String("AutoSave"), &m_settings.autoSave, true)
        .number(general + QLatin1String("AutoSaveTime"), &m_settings.autoSaveTime, 15,
                std::numeric_limits<int>::min(), std::numeric_limits<int>::max())
        .text(general + QLatin1String("ScriptingLang"), &m_settings.defaultScriptingLang,
              QStringLiteral("muParser"), ScriptingLangManager::languages())
        // The process's default locale, which the program keeps no copy of.
        .add({{locale, groupSeparators},
              [=](const StoredValues &stored) {
                  QLocale::setDefault(namedLocale(stored.text(locale, QLocale::system().name()),
                                                  stored.flag(groupSeparators, true)));
              },
              [=](QSettings &settings) {
                  const QLocale current;
                  settings.setValue(locale, current.name());
                  settings.setValue(groupSeparators,
                                    !current.numberOptions().testFlag(QLocale::OmitGroupSeparator));
              },
              nullptr})
        .number(general + QLatin1String("DecimalDigits"), &m_settings.decimalDigits, 6, 0,
                lastDecimalDigits)
        .add({{numericFormat},
              [=](const StoredValues &stored) {
                  m_settings.defaultNumericFormat =
                      QLatin1Char(NumericFormatSetting::letter(stored.value(numericFormat), 'g'));
              },
              [=](QSettings &settings) {
                  settings.setValue(numericFormat, QString(m_settings.defaultNumericFormat));
              },
              [=] {
                  m_settings.defaultNumericFormat = QLatin1Char('g');
              }})
        // A window never shown has no state of its own to tell: what is stored stays.
        .add({{maximized},
              [=](const StoredValues &stored) {
                  m_settings.maximized = stored.flag(maximized, false);
              },
              [=](QSettings &settings) {
                  if (!isVisible())
                      return;
                  m_settings.maximized = isMaximized();
                  settings.setValue(maximized, m_settings.maximized);
              },
              [=] {
                  m_settings.maximized = false;
              }})
        // The toolkit refuses what it did not write, an absent key too, and then changes
        // nothing: the window then takes most of the screen it starts on, in the middle of it.
        .add({{geometry},
              [=](const StoredValues &stored) {
                  if (restoreGeometry(stored.value(geometry).toByteArray()))
                      return;
                  const QRect available = screen()->availableGeometry();
                  setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                                  available.size() * firstStartShare, available));
              },
              [=](QSettings &settings) {
                  if (isVisible())
                      settings.setValue(geometry, saveGeometry());
              },
              nullptr})
        .add({{docks},
              [=](const StoredValues &stored) {
                  restoreState(stored.value(docks).toByteArray(), 0);
              },
              [=](QSettings &settings) {
                  if (isVisible())
                      settings.setValue(docks, saveState(0));
              },
              nullptr})
        .add({{splitter},
              [=](const StoredValues &stored) {
                  explorerSplitter()->restoreState(stored.value(splitter).toByteArray());
              },
              [=](QSettings &settings) {
                  if (isVisible())
                      settings.setValue(splitter, explorerSplitter()->saveState());
              },
              nullptr})
        // Applied once the window is built, with the scripting language.
        .fonts(general + QLatin1String("Font"), {&m_settings.appFont})
        .flag(dialogs + QLatin1String("ExtendedOpenDialog"), &m_settings.extendedOpenDialog, true)
        .flag(dialogs + QLatin1String("ExtendedExportDialog"),
              &m_settings.imageExportOptions.extendedExportDialog,
              initialExport.extendedExportDialog)
        .flag(dialogs + QLatin1String("ExtendedImportAsciiDialog"),
              &m_settings.extendedImportAsciiDialog, true)
        .flag(dialogs + QLatin1String("ExtendedPlotDialog"), &extendedPlotDialog, true)
        .number(dialogs + QLatin1String("AddRemoveCurves/Width"), &addRemoveCurvesSize.rwidth(),
                700, 1, QWIDGETSIZE_MAX)
        .number(dialogs + QLatin1String("AddRemoveCurves/Height"), &addRemoveCurvesSize.rheight(),
                400, 1, QWIDGETSIZE_MAX)
        .flag(dialogs + QLatin1String("AddRemoveCurves/ShowCurrentFolder"),
              &addRemoveCurvesCurrentFolder, false)
        .color(colors + QLatin1String("Workspace"), &m_settings.workspaceColor, Qt::darkGray)
        .color(colors + QLatin1String("Panels"), &m_settings.panelsColor, Qt::white)
        .color(colors + QLatin1String("PanelsText"), &m_settings.panelsTextColor, Qt::black)
        .text(paths + QLatin1String("WorkingDir"), &m_settings.workingDir, home)
        .text(paths + QLatin1String("HelpFile"), &m_settings.helpFilePath, QString())
        .text(paths + QLatin1String("TemplatesDir"), &m_settings.templatesDir, home)
        .text(paths + QLatin1String("ASCII"), &m_settings.asciiDir, home)
        .text(paths + QLatin1String("Images"), &m_settings.imagesDirPath, home)
        // Never read: a folder chosen for plug-ins holds until the program ends. Native
        // libraries are loaded from there, so it is the one beside the program, not beside
        // wherever the program was started from.
        .add({{fitPlugins},
              [=](const StoredValues &) { m_settings.fitPluginsFolder = besideProgram; },
              [=](QSettings &settings) {
                  settings.setValue(fitPlugins, m_settings.fitPluginsFolder);
              },
              [=] {
                  m_settings.fitPluginsFolder = besideProgram;
              }});

    // After the dock and toolbar state, so that these decide what shows.
    for (const ViewToggle &toggle : viewToggles()) {
        const QString path = QLatin1String("View/") + toggle.key;
        table.add(
            {{path},
             [=](const StoredValues &stored) {
                 toggle.action->setChecked(stored.flag(path, toggle.checkedByDefault));
                 if (toggle.shows)
                     toggle.shows->setVisible(toggle.action->isChecked());
             },
             [=](QSettings &settings) { settings.setValue(path, toggle.action->isChecked()); },
             nullptr});
    }
    for (const auto &list : userFunctionLists())
        table.texts(QLatin1String("UserFunctions/") + list.second, list.first);

    table.flag(confirmations + QLatin1String("Folder"), &m_settings.confirmCloseFolder, true)
        .flag(confirmations + QLatin1String("Table"), &m_settings.confirmCloseTable, true)
        .flag(confirmations + QLatin1String("Matrix"), &m_settings.confirmCloseMatrix, true)
        .flag(confirmations + QLatin1String("Plot2D"), &m_settings.confirmClosePlot2D, true)
        .flag(confirmations + QLatin1String("Plot3D"), &m_settings.confirmClosePlot3D, true)
        .flag(confirmations + QLatin1String("Note"), &m_settings.confirmCloseNotes, true)
        .flag(tables + QLatin1String("DisplayComments"), &m_settings.tableCommentsShown, false)
        .fonts(tables + QLatin1String("Fonts"),
               {&m_settings.tableTextFont, &m_settings.tableHeaderFont})
        .color(tables + QLatin1String("Colors/Header"), &m_settings.tableHeaderColor, Qt::black)
        // No colour chosen is the default, and no colour to keep.
        .color(tables + QLatin1String("Colors/Background"), &m_settings.tableBackgroundColor,
               QColor())
        .add(m_settings.plot2DSettings.table())
        .fonts(QStringLiteral("2DPlots/General/Fonts"),
               {&plotAxesFont, &plotNumbersFont, &plotLegendFont, &plotTitleFont})
        .add(MarkerDefaultsGroup::table(&m_settings.markerDefaults))
        .add(m_settings.plot3DSettings.table())
        .applied([this] { actionPerspective->setChecked(!m_settings.plot3DSettings.orthogonal); })
        .add(FitSettingsGroup::table(&m_settings.fitSettings))
        .add(asciiImportSettings())
        .add(m_settings.imageExportOptions.table());
    return table;
}

SettingsTable ApplicationWindow::asciiImportSettings()
{
    const AsciiImportOptions initial;
    const QString group = QStringLiteral("ImportASCII/");
    const QString separator = group + QLatin1String("ColumnSeparator");
    const QString locale = group + QLatin1String("AsciiImportLocale");
    AsciiImportOptions &options = m_settings.asciiImportOptions;
    SettingsTable table;
    table
        .add({{separator},
              [=, &options](const StoredValues &stored) {
                  // No separator would split a line between every two characters.
                  const QString read = AsciiImportOptions::separatorFromCodes(stored.text(
                      separator, AsciiImportOptions::separatorCodes(initial.columnSeparator)));
                  options.columnSeparator = read.isEmpty() ? initial.columnSeparator : read;
              },
              [=, &options](QSettings &settings) {
                  settings.setValue(separator,
                                    AsciiImportOptions::separatorCodes(options.columnSeparator));
              },
              [=, &options] {
                  options.columnSeparator = initial.columnSeparator;
              }})
        .number(group + QLatin1String("IgnoreLines"), &options.ignoredLines, initial.ignoredLines,
                0, ImportASCIIDialog::mostIgnoredLines)
        .flag(group + QLatin1String("RenameColumns"), &options.renameColumns, initial.renameColumns)
        .flag(group + QLatin1String("StripSpaces"), &options.stripSpaces, initial.stripSpaces)
        .flag(group + QLatin1String("SimplifySpaces"), &options.simplifySpaces,
              initial.simplifySpaces)
        .text(group + QLatin1String("AsciiFileTypeFilter"), &m_settings.asciiFileTypeFilter,
              QStringLiteral("*"))
        .add({{locale},
              [=, &options](const StoredValues &stored) {
                  options.asciiImportLocale =
                      QLocale(stored.text(locale, initial.asciiImportLocale.name()));
              },
              [=, &options](QSettings &settings) {
                  settings.setValue(locale, options.asciiImportLocale.name());
              },
              [=, &options] {
                  options.asciiImportLocale = initial.asciiImportLocale;
              }})
        .flag(group + QLatin1String("ConvertToNumeric"), &options.convertToNumeric,
              initial.convertToNumeric);
    return table;
}

QSplitter *ApplicationWindow::explorerSplitter() const
{
    return static_cast<QSplitter *>(m_explorerWindow->widget());
}

QList<ApplicationWindow::ViewToggle> ApplicationWindow::viewToggles() const
{
    const Ui_ApplicationWindow *ui = m_ui.get();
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
        {QStringLiteral("ShowExplorer"), ui->actionShowExplorer, m_explorerWindow, false},
        {QStringLiteral("ShowResultsLog"), ui->actionShowResultsLog, m_log->dock(), false},
        {QStringLiteral("ShowConsole"), ui->actionShowConsole, m_consoleWindow, false}};
}
