// The user settings: the default fonts, and reading and writing every key of the settings tree
// with its default. Each key is read with a check, so that a value the program never offers
// leaves its member at the default; reading writes nothing back.

#include "app/ApplicationWindow.h"

#include "core/filters/NumericFormatSetting.h"
#include "scripting/ConsoleWidget.h"
#include "scripting/ScriptingLangManager.h"
#include "settings/FitSettingsGroup.h"
#include "settings/MarkerDefaultsGroup.h"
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
#include <utility>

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
    const QString family = m_appFont.family();
    const int size = m_appFont.pointSize();
    m_tableTextFont = m_appFont;
    m_tableHeaderFont = m_appFont;
    plotAxesFont = QFont(family, size, QFont::Bold, false);
    plotNumbersFont = QFont(family, size, -1, false);
    plotLegendFont = m_appFont;
    plotTitleFont = QFont(family, size + 2, QFont::Bold, false);
    m_plot3DSettings.axesFont = QFont(family, size, QFont::Bold, false);
    m_plot3DSettings.numbersFont = QFont(family, size, -1, false);
    m_plot3DSettings.titleFont = QFont(family, size + 2, QFont::Bold, false);
}

QString ApplicationWindow::fitPluginsFolder() const
{
    return m_fitPluginsFolder;
}

void ApplicationWindow::setFitPluginsFolder(const QString &folder)
{
    m_fitPluginsFolder = folder;
}

void ApplicationWindow::setFitSettings(const FitSettings &fit)
{
    m_fitSettings = fit;
}

void ApplicationWindow::readSettings()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    QSettings settings;
    const StoredValues stored(settings);
    settings.beginGroup(QStringLiteral("General"));
    m_appLanguage = stored.text(QStringLiteral("Language"),
                                QLocale::system().name().section(QLatin1Char('_'), 0, 0));
    m_showWindowsPolicy = stored.number(QStringLiteral("ShowWindowsPolicy"), ActiveFolderWindows,
                                        HideAllWindows, FolderAndSubfolderWindows);
    m_recentProjects =
        recentProjectsFrom(settings.value(QStringLiteral("RecentProjects")).toStringList());
    updateRecentProjectsList();
    changeAppStyle(stored.text(QStringLiteral("Style"), m_appStyle));
    setUndoLimit(stored.number(QStringLiteral("UndoLimit"), 10, 1, lastUndoLimit));
    // Only stored: the timer starts with the first save. Minutes the preferences do not
    // offer are kept as the user stored them; the timer takes them within its range.
    m_autoSave = stored.flag(QStringLiteral("AutoSave"), true);
    m_autoSaveTime =
        stored.number(QStringLiteral("AutoSaveTime"), 15, std::numeric_limits<int>::min(),
                      std::numeric_limits<int>::max());
    const QString muParser = QStringLiteral("muParser");
    m_defaultScriptingLang = stored.text(QStringLiteral("ScriptingLang"), muParser);
    if (!ScriptingLangManager::languages().contains(m_defaultScriptingLang))
        m_defaultScriptingLang = muParser;
    QLocale::setDefault(namedLocale(stored.text(QStringLiteral("Locale"), QLocale::system().name()),
                                    stored.flag(QStringLiteral("LocaleUseGroupSeparator"), true)));
    m_decimalDigits = stored.number(QStringLiteral("DecimalDigits"), 6, 0, lastDecimalDigits);
    m_defaultNumericFormat = QLatin1Char(
        NumericFormatSetting::letter(settings.value(QStringLiteral("DefaultNumericFormat")), 'g'));
    m_maximized = stored.flag(QStringLiteral("Maximized"), false);
    // The toolkit refuses what it did not write, an absent key too, and then changes nothing:
    // the window then takes most of the screen it starts on, in the middle of it.
    if (!restoreGeometry(settings.value(QStringLiteral("ProjectWindowGeometry")).toByteArray())) {
        const QRect available = screen()->availableGeometry();
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                        available.size() * firstStartShare, available));
    }
    restoreState(settings.value(QStringLiteral("DockWindows")).toByteArray(), 0);
    m_explorerSplitter->restoreState(
        settings.value(QStringLiteral("ExplorerSplitter")).toByteArray());
    // Applied once the window is built, with the scripting language.
    stored.fonts(QStringLiteral("Font"), {&m_appFont});

    settings.beginGroup(QStringLiteral("Dialogs"));
    m_extendedOpenDialog = stored.flag(QStringLiteral("ExtendedOpenDialog"), true);
    m_imageExportOptions.extendedExportDialog =
        stored.flag(QStringLiteral("ExtendedExportDialog"), true);
    m_extendedImportAsciiDialog = stored.flag(QStringLiteral("ExtendedImportAsciiDialog"), true);
    extendedPlotDialog = stored.flag(QStringLiteral("ExtendedPlotDialog"), true);
    settings.beginGroup(QStringLiteral("AddRemoveCurves"));
    addRemoveCurvesSize = QSize(stored.number(QStringLiteral("Width"), 700, 1, QWIDGETSIZE_MAX),
                                stored.number(QStringLiteral("Height"), 400, 1, QWIDGETSIZE_MAX));
    addRemoveCurvesCurrentFolder = stored.flag(QStringLiteral("ShowCurrentFolder"), false);
    settings.endGroup();
    settings.endGroup();

    settings.beginGroup(QStringLiteral("Colors"));
    m_workspaceColor = stored.color(QStringLiteral("Workspace"), Qt::darkGray);
    m_panelsColor = stored.color(QStringLiteral("Panels"), Qt::white);
    m_panelsTextColor = stored.color(QStringLiteral("PanelsText"), Qt::black);
    settings.endGroup();

    settings.beginGroup(QStringLiteral("Paths"));
    // A file dialog first opens in the user's own folder, not in the one that holds the program.
    const QString home = QDir::homePath();
    m_workingDir = stored.text(QStringLiteral("WorkingDir"), home);
    m_helpFilePath = stored.text(QStringLiteral("HelpFile"), QString());
    m_templatesDir = stored.text(QStringLiteral("TemplatesDir"), home);
    m_asciiDir = stored.text(QStringLiteral("ASCII"), home);
    m_imagesDirPath = stored.text(QStringLiteral("Images"), home);
    // Never read: a folder chosen for plug-ins holds until the program ends. Native libraries
    // are loaded from there, so it is the one beside the program, not beside wherever the
    // program was started from.
    m_fitPluginsFolder =
        QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral("./fitPlugins")));
    settings.endGroup();
    settings.endGroup();

    // After the dock and toolbar state, so that these decide what shows.
    settings.beginGroup(QStringLiteral("View"));
    for (const ViewToggle &toggle : viewToggles()) {
        toggle.action->setChecked(stored.flag(toggle.key, toggle.checkedByDefault));
        if (toggle.shows)
            toggle.shows->setVisible(toggle.action->isChecked());
    }
    settings.endGroup();

    readUserFunctions(settings);

    settings.beginGroup(QStringLiteral("Confirmations"));
    m_confirmCloseFolder = stored.flag(QStringLiteral("Folder"), true);
    m_confirmCloseTable = stored.flag(QStringLiteral("Table"), true);
    m_confirmCloseMatrix = stored.flag(QStringLiteral("Matrix"), true);
    m_confirmClosePlot2D = stored.flag(QStringLiteral("Plot2D"), true);
    m_confirmClosePlot3D = stored.flag(QStringLiteral("Plot3D"), true);
    m_confirmCloseNotes = stored.flag(QStringLiteral("Note"), true);
    settings.endGroup();

    settings.beginGroup(QStringLiteral("Tables"));
    m_tableCommentsShown = stored.flag(QStringLiteral("DisplayComments"), false);
    stored.fonts(QStringLiteral("Fonts"), {&m_tableTextFont, &m_tableHeaderFont});
    m_tableHeaderColor = stored.color(QStringLiteral("Colors/Header"), Qt::black);
    // No colour chosen is the default.
    m_tableBackgroundColor = stored.color(QStringLiteral("Colors/Background"), QColor());
    settings.endGroup();

    m_plot2DSettings = Plot2DSettings::read(settings);
    stored.fonts(QStringLiteral("2DPlots/General/Fonts"),
                 {&plotAxesFont, &plotNumbersFont, &plotLegendFont, &plotTitleFont});
    MarkerDefaultsGroup::read(settings, &m_markerDefaults);

    m_plot3DSettings.read(settings);
    actionPerspective->setChecked(!m_plot3DSettings.orthogonal);

    m_fitSettings = FitSettingsGroup::read(settings);
    readAsciiImportSettings(&settings);
    m_imageExportOptions.read(settings);
}

void ApplicationWindow::saveSettings()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("General"));
    settings.setValue(QStringLiteral("Language"), m_appLanguage);
    settings.setValue(QStringLiteral("ShowWindowsPolicy"), m_showWindowsPolicy);
    settings.setValue(QStringLiteral("RecentProjects"), m_recentProjects);
    settings.setValue(QStringLiteral("Style"), m_appStyle);
    settings.setValue(QStringLiteral("UndoLimit"), m_undoLimit);
    settings.setValue(QStringLiteral("AutoSave"), m_autoSave);
    settings.setValue(QStringLiteral("AutoSaveTime"), m_autoSaveTime);
    settings.setValue(QStringLiteral("ScriptingLang"), m_defaultScriptingLang);
    const QLocale locale;
    settings.setValue(QStringLiteral("Locale"), locale.name());
    settings.setValue(QStringLiteral("LocaleUseGroupSeparator"),
                      !locale.numberOptions().testFlag(QLocale::OmitGroupSeparator));
    settings.setValue(QStringLiteral("DecimalDigits"), m_decimalDigits);
    settings.setValue(QStringLiteral("DefaultNumericFormat"), QString(m_defaultNumericFormat));
    // A window never shown has no state of its own to tell: what is stored stays.
    if (isVisible()) {
        m_maximized = isMaximized();
        settings.setValue(QStringLiteral("Maximized"), m_maximized);
        settings.setValue(QStringLiteral("ProjectWindowGeometry"), saveGeometry());
        settings.setValue(QStringLiteral("DockWindows"), saveState(0));
        settings.setValue(QStringLiteral("ExplorerSplitter"), m_explorerSplitter->saveState());
    }
    settings.setValue(QStringLiteral("Font"), StoredValues::fontItems({m_appFont}));

    settings.beginGroup(QStringLiteral("Dialogs"));
    settings.setValue(QStringLiteral("ExtendedOpenDialog"), m_extendedOpenDialog);
    settings.setValue(QStringLiteral("ExtendedExportDialog"),
                      m_imageExportOptions.extendedExportDialog);
    settings.setValue(QStringLiteral("ExtendedImportAsciiDialog"), m_extendedImportAsciiDialog);
    settings.setValue(QStringLiteral("ExtendedPlotDialog"), extendedPlotDialog);
    settings.beginGroup(QStringLiteral("AddRemoveCurves"));
    settings.setValue(QStringLiteral("Width"), addRemoveCurvesSize.width());
    settings.setValue(QStringLiteral("Height"), addRemoveCurvesSize.height());
    settings.setValue(QStringLiteral("ShowCurrentFolder"), addRemoveCurvesCurrentFolder);
    settings.endGroup();
    settings.endGroup();

    settings.beginGroup(QStringLiteral("Colors"));
    settings.setValue(QStringLiteral("Workspace"), m_workspaceColor);
    settings.setValue(QStringLiteral("Panels"), m_panelsColor);
    settings.setValue(QStringLiteral("PanelsText"), m_panelsTextColor);
    settings.endGroup();

    settings.beginGroup(QStringLiteral("Paths"));
    settings.setValue(QStringLiteral("WorkingDir"), m_workingDir);
    settings.setValue(QStringLiteral("HelpFile"), m_helpFilePath);
    settings.setValue(QStringLiteral("TemplatesDir"), m_templatesDir);
    settings.setValue(QStringLiteral("ASCII"), m_asciiDir);
    settings.setValue(QStringLiteral("Images"), m_imagesDirPath);
    settings.setValue(QStringLiteral("FitPlugins"), m_fitPluginsFolder);
    settings.endGroup();
    settings.endGroup();

    settings.beginGroup(QStringLiteral("View"));
    for (const ViewToggle &toggle : viewToggles())
        settings.setValue(toggle.key, toggle.action->isChecked());
    settings.endGroup();

    saveUserFunctions(settings);

    settings.beginGroup(QStringLiteral("Confirmations"));
    settings.setValue(QStringLiteral("Folder"), m_confirmCloseFolder);
    settings.setValue(QStringLiteral("Table"), m_confirmCloseTable);
    settings.setValue(QStringLiteral("Matrix"), m_confirmCloseMatrix);
    settings.setValue(QStringLiteral("Plot2D"), m_confirmClosePlot2D);
    settings.setValue(QStringLiteral("Plot3D"), m_confirmClosePlot3D);
    settings.setValue(QStringLiteral("Note"), m_confirmCloseNotes);
    settings.endGroup();

    settings.beginGroup(QStringLiteral("Tables"));
    settings.setValue(QStringLiteral("DisplayComments"), m_tableCommentsShown);
    settings.setValue(QStringLiteral("Fonts"),
                      StoredValues::fontItems({m_tableTextFont, m_tableHeaderFont}));
    // A colour not chosen is no colour to keep: the key stays away, as before the first choice.
    for (const auto &[key, color] :
         {std::pair(QStringLiteral("Colors/Header"), m_tableHeaderColor),
          std::pair(QStringLiteral("Colors/Background"), m_tableBackgroundColor)}) {
        if (color.isValid())
            settings.setValue(key, color);
        else
            settings.remove(key);
    }
    settings.endGroup();

    m_plot2DSettings.write(settings);
    settings.setValue(
        QStringLiteral("2DPlots/General/Fonts"),
        StoredValues::fontItems({plotAxesFont, plotNumbersFont, plotLegendFont, plotTitleFont}));
    MarkerDefaultsGroup::write(settings, m_markerDefaults);

    m_plot3DSettings.write(settings);

    FitSettingsGroup::write(settings, m_fitSettings);
    saveAsciiImportSettings(&settings);
    m_imageExportOptions.write(settings);
}

QList<ApplicationWindow::ViewToggle> ApplicationWindow::viewToggles() const
{
    const Ui_ApplicationWindow *ui = m_ui.get();
    return {{QStringLiteral("FileToolbar"), ui->actionShowFileToolbar, m_fileTools, true},
            {QStringLiteral("EditToolbar"), ui->actionShowEditToolbar, m_editTools, true},
            {QStringLiteral("GraphToolbar"), ui->actionShowGraphToolbar, m_graphTools, true},
            {QStringLiteral("PlotToolbar"), ui->actionShowPlotToolbar, m_plotTools, true},
            {QStringLiteral("TableToolbar"), ui->actionShowTableToolbar, m_tableTools, true},
            {QStringLiteral("MatrixPlotToolbar"), ui->actionShowMatrixPlotToolbar,
             m_matrixPlotTools, true},
            {QStringLiteral("3DSurfacePlotToolbar"), ui->actionShow3DSurfacePlotToolbar,
             m_graph3DTools, true},
            {QStringLiteral("LockToolbars"), ui->actionLockToolbars, nullptr, false},
            {QStringLiteral("ShowExplorer"), ui->actionShowExplorer, m_explorerWindow, false},
            {QStringLiteral("ShowResultsLog"), ui->actionShowResultsLog, m_logWindow, false},
            {QStringLiteral("ShowConsole"), ui->actionShowConsole, m_consoleWindow, false}};
}
