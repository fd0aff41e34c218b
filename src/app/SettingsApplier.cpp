// The user settings: the default fonts, the one table of every key of the settings tree with
// its default, which reading and writing go through, and putting them into effect. Each key is
// read with a check, so that a value the program never offers leaves its value at the default;
// reading writes nothing back.

#include "app/SettingsApplier.h"

#include "app/ApplicationWindow.h"
#include "dialogs/UserSettings.h"
#include "app/ViewToggle.h"
#include "core/Project.h"
#include "core/filters/NumericFormatSetting.h"
#include "dialogs/ImportASCIIDialog.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "plot2d/Plot.h"
#include "plot3d/Graph3D.h"
#include "scripting/ScriptingLangManager.h"
#include "settings/FitSettingsGroup.h"
#include "settings/MarkerDefaultsGroup.h"
#include "settings/SettingsDialog.h"
#include "settings/SettingsTable.h"
#include "settings/StoredValues.h"
#include "table/Table.h"
#include "widgets/SharedIconStyle.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QLocale>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStyle>
#include <QStyleFactory>
#include <QUndoStack>

#include <limits>

namespace {

//! The recent projects as a stored list holds them. An older form kept them all in the first
//! entry, each name followed by "^e"; blank entries name no file.
QStringList recentProjectsFrom(QStringList stored)
{
    // An entry such as "a.qti^eb.qti^e" gives the two names "a.qti" and "b.qti": the split skips
    // the empty part after the last "^e". Once the first entry has the separator, the entries
    // after it are dropped.
    const QString separator = QStringLiteral("^e");
    if (!stored.isEmpty() && stored.first().contains(separator))
        stored = stored.first().split(separator, Qt::SkipEmptyParts);
    QStringList names;
    for (const QString &name : qAsConst(stored)) {
        // Trimming serves only the test for blanks: a name that is kept goes into the list with
        // its own spaces, as they may belong to the path.
        if (!name.trimmed().isEmpty())
            names << name;
    }
    return names;
}

//! The locale named \a name, with or without group separators.
QLocale namedLocale(const QString &name, bool groupSeparators)
{
    // QLocale falls back to the C locale for a name it does not know, so an odd stored name still
    // gives a usable locale. The options are fetched first and one flag is changed in them, which
    // keeps the others as the locale has them.
    QLocale locale(name);
    QLocale::NumberOptions options = locale.numberOptions();
    options.setFlag(QLocale::OmitGroupSeparator, !groupSeparators);
    locale.setNumberOptions(options);
    return locale;
}

// The range of the undo limit starts at 1, not 0, because QUndoStack takes 0 as no limit at all.
const int lastUndoLimit = 10000;
const int lastDecimalDigits = 16;
//! The share of its screen's free width and height that the main window takes at first.
const double firstStartShare = 0.85;

//! The explorer dock's widget of \a main, which holds the folder tree beside the window list.
QSplitter *explorerSplitter(const ApplicationWindow *main)
{
    // The cast is not checked: it relies on the window building the explorer dock around a
    // QSplitter. Whoever puts another widget into the dock has to change this function too, since
    // the splitter state is read and written through it.
    return static_cast<QSplitter *>(main->explorerWindow()->widget());
}

//! Every window of \a windows that is a \a Window.
template <class Window>
QList<Window *> windowsOfClass(const QList<MyWidget *> &windows)
{
    // The cast goes by the meta-object, so windows of a class derived from Window are found as
    // well. The order of the given list is kept.
    QList<Window *> found;
    for (MyWidget *window : windows) {
        if (auto *wanted = qobject_cast<Window *>(window))
            found << wanted;
    }
    return found;
}

//! Every layer of every graph window of \a windows, window by window.
QList<Graph *> layersOf(const QList<MyWidget *> &windows)
{
    // Gathers the layers into a list of its own first, so that the setters below can go through
    // all of them in one plain loop. Windows that are no MultiLayer add nothing.
    QList<Graph *> layers;
    for (const MultiLayer *window : windowsOfClass<MultiLayer>(windows))
        layers += window->layerList();
    return layers;
}

} // namespace

// The settings are held by reference: the setters here change the caller's object directly, and it
// must outlive this one. As a child of the main window this object is deleted with it.
SettingsApplier::SettingsApplier(ApplicationWindow *parent, UserSettings &settings)
    : QObject(parent), m_main(parent), m_settings(settings), m_dialog(new SettingsDialog(parent))
{ }

// Overwrites every font it derives, so a call after the stored fonts have been read would lose
// them. With an application font of 10 points, axes and numbers get 10 and the titles 12. The size
// must be set in points, since pointSize() gives -1 for a font sized in pixels.
void SettingsApplier::initFonts()
{
    const QString family = m_settings.appFont.family();
    const int size = m_settings.appFont.pointSize();
    m_settings.tableTextFont = m_settings.appFont;
    m_settings.tableHeaderFont = m_settings.appFont;
    m_main->plotAxesFont = QFont(family, size, QFont::Bold, false);
    // A weight of -1 stands for the normal weight in this QFont constructor, so the numbers stay
    // plain beside the bold axis titles.
    m_main->plotNumbersFont = QFont(family, size, -1, false);
    m_main->plotLegendFont = m_settings.appFont;
    m_main->plotTitleFont = QFont(family, size + 2, QFont::Bold, false);
    m_settings.plot3DSettings.axesFont = QFont(family, size, QFont::Bold, false);
    m_settings.plot3DSettings.numbersFont = QFont(family, size, -1, false);
    m_settings.plot3DSettings.titleFont = QFont(family, size + 2, QFont::Bold, false);
}

// Each hand-written entry has its keys, a function that reads them, one that writes them, and one
// that puts the value in memory back to its default, or null where there is none. The functions
// copy the key strings but hold this object and pointers into the window and the settings, so the
// table must not be used after those are gone. The order of the entries matters, as some rely on
// what earlier ones have set.
SettingsTable SettingsApplier::table(const QList<ViewToggle> &toggles,
                                     const QList<QPair<QStringList *, QString>> &functionLists)
{
    // A file dialog first opens in the user's own folder, not in the one that holds the program.
    const QString home = QDir::homePath();
    // QSettings takes the slash as the border between groups, so these prefixes nest. They are
    // part of the stored format: after a change to one, the values stored under the old path are
    // no longer found and the defaults apply.
    const QString general = QStringLiteral("General/");
    const QString dialogs = QStringLiteral("General/Dialogs/");
    const QString colors = QStringLiteral("General/Colors/");
    const QString paths = QStringLiteral("General/Paths/");
    const QString confirmations = QStringLiteral("Confirmations/");
    const QString tables = QStringLiteral("Tables/");
    // The keys of the hand-written entries have names because each is used several times, in the
    // list of keys, in reading and in writing, and these uses must agree.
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
    // The clean path drops the "./": a program in /opt/app/bin gives /opt/app/bin/fitPlugins.
    const QString besideProgram = QDir::cleanPath(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("./fitPlugins")));
    // A freshly made object supplies the default, so that the value is stated only in
    // ImageExportOptions.
    const ImageExportOptions initialExport;

    // The default language is the part of the system locale's name before the underscore: "de_DE"
    // gives "de".
    SettingsTable table;
    table
        .text(general + QLatin1String("Language"), &m_settings.appLanguage,
              QLocale::system().name().section(QLatin1Char('_'), 0, 0))
        .number(general + QLatin1String("ShowWindowsPolicy"), &m_settings.showWindowsPolicy,
                ApplicationWindow::ActiveFolderWindows, ApplicationWindow::HideAllWindows,
                ApplicationWindow::FolderAndSubfolderWindows)
        .add({{recentProjects},
              [=](const StoredValues &stored) {
                  // The names must be in the settings before the window updates its list, as that
                  // call is handed no names.
                  m_settings.recentProjects = recentProjectsFrom(stored.texts(recentProjects));
                  m_main->updateRecentProjectsList();
              },
              [=](QSettings &settings) {
                  // Writes one entry for each project, so a list that was read in the older joined
                  // form is stored in the new form from the next writing on.
                  settings.setValue(recentProjects, m_settings.recentProjects);
              },
              [=] {
                  m_settings.recentProjects.clear();
              }})
        // By default the style in use stays.
        .add({{style},
              [=](const StoredValues &stored) {
                  // The fallback is the style already held, and changeAppStyle() returns at once
                  // for that name. An absent key therefore changes nothing.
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
                  // Both keys belong to one entry because the locale is set in a single step. The
                  // new default reaches only the QLocale objects made without a name from now on;
                  // copies that exist keep the old one.
                  QLocale::setDefault(namedLocale(stored.text(locale, QLocale::system().name()),
                                                  stored.flag(groupSeparators, true)));
              },
              [=](QSettings &settings) {
                  // A QLocale made without a name is a copy of the default set by the reading
                  // function. The toolkit's flag says that separators are left out while the key
                  // says that they are used, hence the negation here and in namedLocale().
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
                  // The fallback letter 'g' is the same as the one the third function sets; the
                  // two have to be changed together.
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
                  // Leaves before the value in memory is touched as well, so a window that is not
                  // shown keeps both the stored state and the one read earlier.
                  if (!m_main->isVisible())
                      return;
                  m_settings.maximized = m_main->isMaximized();
                  settings.setValue(maximized, m_settings.maximized);
              },
              [=] {
                  m_settings.maximized = false;
              }})
        // The toolkit refuses what it did not write, an absent key too, and then changes
        // nothing: the window then takes most of the screen it starts on, in the middle of it.
        .add({{geometry},
              [=](const StoredValues &stored) {
                  if (m_main->restoreGeometry(stored.value(geometry).toByteArray()))
                      return;
                  const QRect available = m_main->screen()->availableGeometry();
                  // On a screen with 1920 by 1040 free pixels the window becomes 1632 by 884 and
                  // starts 144 pixels from the left and 78 from the top of the free area.
                  m_main->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                                          available.size() * firstStartShare,
                                                          available));
              },
              [=](QSettings &settings) {
                  if (m_main->isVisible())
                      settings.setValue(geometry, m_main->saveGeometry());
              },
              nullptr})
        .add({{docks},
              [=](const StoredValues &stored) {
                  // The 0 is the version of the layout and must equal the one given to saveState()
                  // below. The toolkit refuses a state of another version, so raising both numbers
                  // discards the layouts users have stored. An empty array, from an absent key, is
                  // refused too and leaves the docks as they are.
                  m_main->restoreState(stored.value(docks).toByteArray(), 0);
              },
              [=](QSettings &settings) {
                  if (m_main->isVisible())
                      settings.setValue(docks, m_main->saveState(0));
              },
              nullptr})
        .add({{splitter},
              [=](const StoredValues &stored) {
                  // An absent key gives an empty array, which the splitter refuses, keeping the
                  // sizes it has.
                  explorerSplitter(m_main)->restoreState(stored.value(splitter).toByteArray());
              },
              [=](QSettings &settings) {
                  if (m_main->isVisible())
                      settings.setValue(splitter, explorerSplitter(m_main)->saveState());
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
        .flag(dialogs + QLatin1String("ExtendedPlotDialog"), &m_main->extendedPlotDialog, true)
        .number(dialogs + QLatin1String("AddRemoveCurves/Width"),
                &m_main->addRemoveCurvesSize.rwidth(), 700, 1, QWIDGETSIZE_MAX)
        .number(dialogs + QLatin1String("AddRemoveCurves/Height"),
                &m_main->addRemoveCurvesSize.rheight(), 400, 1, QWIDGETSIZE_MAX)
        .flag(dialogs + QLatin1String("AddRemoveCurves/ShowCurrentFolder"),
              &m_main->addRemoveCurvesCurrentFolder, false)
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
    for (const ViewToggle &toggle : toggles) {
        // The functions below capture by copy, so each entry keeps its own path and its own copy
        // of the toggle after the loop has moved on. The action and the widget in it are still
        // shared pointers to the window's objects.
        const QString path = QLatin1String("View/") + toggle.key;
        table.add(
            {{path},
             [=](const StoredValues &stored) {
                 // The widget is shown or hidden explicitly because setChecked() signals only a
                 // change: the restored dock state may have altered the widget while the action
                 // already had the wanted value. A toggle without a widget only has its action
                 // set.
                 toggle.action->setChecked(stored.flag(path, toggle.checkedByDefault));
                 if (toggle.shows)
                     toggle.shows->setVisible(toggle.action->isChecked());
             },
             [=](QSettings &settings) { settings.setValue(path, toggle.action->isChecked()); },
             nullptr});
    }
    // The entries hold pointers to the caller's lists, which have to live as long as the table.
    for (const auto &list : functionLists)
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
               {&m_main->plotAxesFont, &m_main->plotNumbersFont, &m_main->plotLegendFont,
                &m_main->plotTitleFont})
        .add(MarkerDefaultsGroup::table(&m_settings.markerDefaults))
        .add(m_settings.plot3DSettings.table())
        .applied([this] {
            // Perspective is the opposite of the stored orthogonal value. This stands behind the
            // entries of the 3D settings because it needs the value they have read.
            m_main->actionPerspective->setChecked(!m_settings.plot3DSettings.orthogonal);
        })
        .add(FitSettingsGroup::table(&m_settings.fitSettings))
        .add(asciiImportSettings())
        .add(m_settings.imageExportOptions.table());
    return table;
}

SettingsTable SettingsApplier::asciiImportSettings()
{
    // The one source of the defaults in this group. The functions capture it by copy, as it ends
    // with this call while the table lives on.
    const AsciiImportOptions initial;
    const QString group = QStringLiteral("ImportASCII/");
    const QString separator = group + QLatin1String("ColumnSeparator");
    const QString locale = group + QLatin1String("AsciiImportLocale");
    // The functions capture this by reference, which reaches the options inside the settings
    // themselves, not a local variable. They stay valid after the return for as long as the
    // settings exist.
    AsciiImportOptions &options = m_settings.asciiImportOptions;
    SettingsTable table;
    table
        .add({{separator},
              [=, &options](const StoredValues &stored) {
                  // No separator would split a line between every two characters.
                  const QString read = AsciiImportOptions::separatorFromCodes(stored.text(
                      separator, AsciiImportOptions::separatorCodes(initial.columnSeparator)));
                  // A stored text that yields no separator is replaced by the default, so the
                  // separator is never empty after reading.
                  options.columnSeparator = read.isEmpty() ? initial.columnSeparator : read;
              },
              [=, &options](QSettings &settings) {
                  // The separator is stored as codes, which the reading function turns back with
                  // separatorFromCodes(). The two conversions have to remain each other's inverse.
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
                  // Only the name of the locale is stored, so number options set on it do not come
                  // back. A name that QLocale does not know gives the C locale.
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

// Works from the style held in the settings: a name that differs from it only in letter case, such
// as "Fusion" for "fusion", returns early and the style is not built again.
void SettingsApplier::changeAppStyle(const QString &name)
{
    if (name.compare(m_settings.appStyle, Qt::CaseInsensitive) == 0)
        return;
    // The toolkit knows its styles by keys in any letter case.
    if (QStyleFactory::keys().contains(name, Qt::CaseInsensitive)) {
        // setStyle() replaces the application's style object, so the icon style is installed after
        // it, each time the style changes.
        QApplication::setStyle(name);
        SharedIconStyle::install();
    }
    // The name is taken from the style now in effect and not from the argument. After an unknown
    // name the settings thus still tell the style that is really used, and that is what gets
    // stored.
    m_settings.appStyle = QApplication::style()->objectName();
}

void SettingsApplier::setUndoLimit(int limit)
{
    // The setting changes in any case. While the project's stack holds commands, the stack itself
    // keeps its old limit, and the new one needs another call once the stack is empty.
    m_settings.undoLimit = limit;
    // The undo stack takes a limit only while it holds nothing.
    if (m_main->project()->undoStack()->count() == 0)
        m_main->project()->undoStack()->setUndoLimit(limit);
}

void SettingsApplier::setAppColors(const QColor &workspace, const QColor &panels,
                                   const QColor &panelsText)
{
    // Only keeps the three colours: nothing is repainted and nothing is stored from here.
    m_settings.workspaceColor = workspace;
    m_settings.panelsColor = panels;
    m_settings.panelsTextColor = panelsText;
}

PreferencesHost::TableLook SettingsApplier::tableLook() const
{
    // The values go by position. Three colours and two fonts follow each other, so an exchanged
    // pair would compile and show up only as wrong looks.
    return {m_settings.tableBackgroundColor, m_settings.tableTextColor,
            m_settings.tableHeaderColor,     m_settings.tableTextFont,
            m_settings.tableHeaderFont,      m_settings.tableCommentsShown};
}

PreferencesHost::Plot2DFonts SettingsApplier::plot2DFonts() const
{
    // Again by position: axes, numbers, legend, title. The font list of the 2D plots in table()
    // has the same order.
    return {m_main->plotAxesFont, m_main->plotNumbersFont, m_main->plotLegendFont,
            m_main->plotTitleFont};
}

void SettingsApplier::setPlot2DFonts(const PreferencesHost::Plot2DFonts &fonts)
{
    // Changes only what later calls of setPreferences() hand to a layer; the open layers are not
    // touched here.
    m_main->plotAxesFont = fonts.axes;
    m_main->plotNumbersFont = fonts.numbers;
    m_main->plotLegendFont = fonts.legend;
    m_main->plotTitleFont = fonts.title;
}

void SettingsApplier::customTable(Table *window)
{
    // Takes its values from the settings and not from arguments, so a caller with new ones has to
    // store them first.
    window->setTextFont(m_settings.tableTextFont);
    window->setHeaderFont(m_settings.tableHeaderFont);
    window->showComments(m_settings.tableCommentsShown);
}

void SettingsApplier::customizeTables(const QColor &background, const QColor &text,
                                      const QColor &header, const QFont &textFont,
                                      const QFont &headerFont, bool showComments)
{
    // All values are stored before the loop, because customTable() reads the fonts and the comment
    // switch from the settings. In the other order the open tables would get the previous look.
    m_settings.tableBackgroundColor = background;
    m_settings.tableTextColor = text;
    m_settings.tableHeaderColor = header;
    m_settings.tableTextFont = textFont;
    m_settings.tableHeaderFont = headerFont;
    m_settings.tableCommentsShown = showComments;
    for (Table *table : windowsOfClass<Table>(m_main->windowsList()))
        customTable(table);
}

void SettingsApplier::setPreferences(Graph *layer)
{
    // The look comes from two places: switches, ticks and widths from the settings, the four fonts
    // from the main window. Both must have been read before a layer is passed in.
    const Plot2DSettings &plot = m_settings.plot2DSettings;
    // A pie has no axes to show: its layer keeps those the pie gave it.
    if (!layer->isPiePlot()) {
        if (plot.allAxes) {
            // All four axes are switched on first, then the top and the right one are updated as
            // secondary axes. Without the setting the layer keeps the axes it has.
            layer->enableAxes(QVector<bool>(QwtPlot::axisCnt, true));
            layer->updateSecondaryAxis(QwtPlot::xTop);
            layer->updateSecondaryAxis(QwtPlot::yRight);
        }
        // One entry for each of the four axes. The settings know a single style for major and one
        // for minor ticks, so all four entries are equal.
        layer->setMajorTicksType(QList<int>{plot.majorTicksStyle, plot.majorTicksStyle,
                                            plot.majorTicksStyle, plot.majorTicksStyle});
        layer->setMinorTicksType(QList<int>{plot.minorTicksStyle, plot.minorTicksStyle,
                                            plot.minorTicksStyle, plot.minorTicksStyle});
        // The minor length comes first here, although the major ticks are set first above; both
        // are numbers, so exchanging them would go unnoticed by the compiler.
        layer->setTicksLength(plot.minorTicksLength, plot.majorTicksLength);
        layer->setAxesLinewidth(plot.axesLineWidth);
        layer->drawAxesBackbones(plot.axesBackbones);
    }
    // From here on the settings apply to pies too.
    layer->initFonts(m_main->plotAxesFont, m_main->plotNumbersFont);
    const MarkerDefaults &markers = m_settings.markerDefaults;
    // The legend font serves for all text markers, so changing it changes the texts a user adds
    // later as well.
    layer->setTextMarkerDefaults(markers.textFrameStyle, m_main->plotLegendFont, markers.textColor,
                                 markers.textBackground);
    const LineLook &line = markers.line;
    layer->setArrowDefaults(line.width, line.color, line.style, line.headLength, line.headAngle,
                            line.filledHead);
    layer->initTitle(plot.title, m_main->plotTitleFont);
    layer->drawCanvasFrame(plot.canvasFrame, plot.canvasFrameWidth);
    layer->plotWidget()->setMargin(plot.margin);
    layer->enableAutoscaling(plot.autoscale);
    layer->setAutoscaleFonts(plot.autoScaleFonts);
    // The setting says that layers resize with the window, the layer's switch that they ignore it,
    // hence the negation.
    layer->setIgnoreResizeEvents(!plot.autoResizeLayers);
    layer->setAntialiasing(plot.antialiasing, true);
}

void SettingsApplier::setGraphDefaultSettings(bool autoscale, bool scaleFonts, bool doNotResize,
                                              bool antialiasing)
{
    // The argument doNotResize is the reverse of the stored autoResizeLayers, both in the
    // comparison and in the assignment: true goes with a stored false. When all four values are
    // unchanged the open layers are left alone.
    Plot2DSettings &plot = m_settings.plot2DSettings;
    if (autoscale == plot.autoscale && scaleFonts == plot.autoScaleFonts
        && doNotResize == !plot.autoResizeLayers && antialiasing == plot.antialiasing)
        return;
    plot.autoscale = autoscale;
    plot.autoScaleFonts = scaleFonts;
    plot.autoResizeLayers = !doNotResize;
    plot.antialiasing = antialiasing;
    for (Graph *layer : layersOf(m_main->windowsList())) {
        // Autoscaling is switched before the scale is updated, so that the update already works
        // under the new value.
        layer->enableAutoscaling(autoscale);
        layer->updateScale();
        layer->setIgnoreResizeEvents(doNotResize);
        layer->setAutoscaleFonts(scaleFonts);
        layer->setAntialiasing(antialiasing, true);
    }
}

void SettingsApplier::setLegendDefaultSettings(int frameStyle, const QFont &font,
                                               const QColor &textColor,
                                               const QColor &backgroundColor)
{
    // The backgrounds are compared by rgba(), which gives 8 bits for each channel whatever colour
    // model the QColor was made in. The text colour is compared as a QColor, which also tells the
    // models apart.
    MarkerDefaults &markers = m_settings.markerDefaults;
    // The alpha counts: it is the transparency of the texts' background.
    if (frameStyle == markers.textFrameStyle && font == m_main->plotLegendFont
        && textColor == markers.textColor
        && backgroundColor.rgba() == markers.textBackground.rgba())
        return;
    markers.textFrameStyle = frameStyle;
    m_main->plotLegendFont = font;
    markers.textColor = textColor;
    markers.textBackground = backgroundColor;
    for (Graph *layer : layersOf(m_main->windowsList()))
        layer->setTextMarkerDefaults(frameStyle, font, textColor, backgroundColor);
    // Comes last, and once for all layers, so that the store receives the new values. It is
    // skipped when the early return finds nothing changed.
    m_main->saveSettings();
}

void SettingsApplier::setArrowDefaultSettings(int width, const QColor &color, Qt::PenStyle style,
                                              int headLength, int headAngle, bool fillHead)
{
    // The arguments are gathered into one value so that a single comparison covers all six. They
    // go by position, and headLength and headAngle are both integers, so their order needs care.
    const LineLook look{width, color, style, headLength, headAngle, fillHead};
    if (look == m_settings.markerDefaults.line)
        return;
    m_settings.markerDefaults.line = look;
    for (Graph *layer : layersOf(m_main->windowsList()))
        layer->setArrowDefaults(width, color, style, headLength, headAngle, fillHead);
    // The new look is already in the settings at this point, so it is included in what is saved.
    m_main->saveSettings();
}

void SettingsApplier::customPlot3D(Graph3D *plot)
{
    const Plot3DSettings &defaults = m_settings.plot3DSettings;
    using S = Plot3DSettings;
    // The plot takes the colour of its highest values first.
    plot->setDataColors(defaults.color(S::MaxData), defaults.color(S::MinData));
    // Six colours by position: mesh, axes, numbers, labels, background, grid.
    plot->updateColors(defaults.color(S::Mesh), defaults.color(S::Axes), defaults.color(S::Numbers),
                       defaults.color(S::Labels), defaults.color(S::Background),
                       defaults.color(S::Grid));
    plot->setResolution(defaults.resolution);
    plot->showColorLegend(defaults.legend);
    plot->setSmoothMesh(defaults.smoothMesh);
    plot->setOrtho(defaults.orthogonal);
    // Without the projection nothing is called, so the plot keeps the floor it has.
    if (defaults.projection)
        plot->setFloorData();
    plot->setNumbersFont(defaults.numbersFont);
    // The settings hold one font for axis labels, which all three axes share.
    plot->setXAxisLabelFont(defaults.axesFont);
    plot->setYAxisLabelFont(defaults.axesFont);
    plot->setZAxisLabelFont(defaults.axesFont);
    plot->setTitleFont(defaults.titleFont);
}

void SettingsApplier::setPlot3DOptions()
{
    // Hands over the values now in the settings, so they must be changed before this call. Only
    // these three options reach the open plots; their colours, fonts and resolution stay as they
    // are.
    for (Graph3D *plot : windowsOfClass<Graph3D>(m_main->windowsList())) {
        plot->setSmoothMesh(m_settings.plot3DSettings.smoothMesh);
        plot->setOrtho(m_settings.plot3DSettings.orthogonal);
        plot->setAutoscale(m_settings.plot3DSettings.autoscale);
    }
}
