/*
 * Checks how the main window reads and writes its settings, key by key. The usual path is to fill
 * a temporary store, build an ApplicationWindow, which reads it, close the window, which writes
 * its settings back, and then look at the store through a new QSettings. Table-driven tests start
 * afresh for every row, with a store of their own. Values may come back as another type than they
 * were stored, so readsAs() compares them by the type of the expected value. closeSaved() waits
 * until a window is gone, so the next one does not overlap it.
 */
#include "app/ApplicationWindow.h"
#include "common/MessageBoxAnswer.h"
#include "common/TemporarySettings.h"
#include "core/column/Column.h"
#include "core/filters/Double2StringFilter.h"
#include "scripting/ConsoleWidget.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QLocale>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QToolBar>
#include <QtTest>

namespace {

//! Family, point size, weight and style number of each font, as the store keeps fonts.
QStringList fontItems(const QList<QFont> &fonts)
{
    // Four strings per font in one flat list, so two fonts give eight items. A 20 point italic
    // Serif font of weight 75 becomes "Serif", "20", "75", "1".
    QStringList items;
    for (const QFont &font : fonts)
        items << font.family() << QString::number(font.pointSize())
              << QString::number(font.weight()) << QString::number(int(font.style()));
    return items;
}

//! The application font with \a sizeStep points more and the weight \a weight (-1 normal).
QFont appFont(int sizeStep, int weight)
{
    // Only the family and size of the application font are carried over, so the result can differ
    // from QApplication::font() in other attributes. With a 10 point application font, a step of 2
    // gives 12 points. pointSize() is -1 for a font sized in pixels, so the step needs an
    // application font sized in points.
    const QFont font = QApplication::font();
    return QFont(font.family(), font.pointSize() + sizeStep, weight, false);
}

QFont boldAppFont(int sizeStep = 0)
{
    return appFont(sizeStep, QFont::Bold);
}

QFont normalAppFont()
{
    return appFont(0, -1);
}

//! Whether \a value, of whatever type the store gives it back as, reads as \a expected.
bool readsAs(const QVariant &value, const QVariant &expected)
{
    // The expected value's type picks the comparison, so a row of test data has to hold the type
    // it wants to be compared as: a colour given as a string is compared as text, one given as a
    // QColor as a colour.
    switch (expected.userType()) {
    case QMetaType::QStringList:
        // A list of one item can come back from an INI file as a plain string; toStringList()
        // makes the same one-item list of both. A missing value becomes an empty list here.
        return value.toStringList() == expected.toStringList();
    case QMetaType::QColor:
        return value.value<QColor>() == expected.value<QColor>()
               && value.value<QColor>().alpha() == expected.value<QColor>().alpha();
    default: {
        // convert() changes the variant in place, hence the copy. The string "15" converts to the
        // number 15 and matches it, while a missing value fails to convert and does not pass for 0
        // or false.
        QVariant converted = value;
        return converted.convert(expected.userType()) && converted == expected;
    }
    }
}

QString shown(const QVariant &value)
{
    // toString() gives an empty text for a list of several items, so the items are joined.
    if (value.userType() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char('|'));
    // The alpha comes first: white with alpha 0 is shown as "#00ffffff".
    if (value.userType() == QMetaType::QColor)
        return value.value<QColor>().name(QColor::HexArgb);
    return value.toString();
}

void store(const QVariantMap &values)
{
    QSettings settings;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings.setValue(it.key(), it.value());
}

//! Closes \a window with nothing unsaved, as the user leaves the program, and waits until it
//! is gone: closing writes the settings.
void closeSaved(ApplicationWindow *window)
{
    const QPointer<ApplicationWindow> alive(window);
    window->savedProject();
    // A failed check here marks the test as failed but returns from this helper only; the calling
    // test goes on with its next line.
    QVERIFY(window->close());
    QTRY_VERIFY(alive.isNull());
}

//! A main window built on the store as it stands, closed again at once.
void startAndQuit()
{
    closeSaved(new ApplicationWindow);
}

} // namespace

// There is no init() or cleanup(): each test function creates its TemporarySettings before it
// touches QSettings or builds a window, and as a local object it outlives the windows that the
// test closes.
class TestSettingsKeyTree : public QObject
{
    Q_OBJECT

private slots:
    void emptyStoreGivesTheDefaults()
    {
        const TemporarySettings settings;
        QVERIFY(settings.isValid());
        auto *window = new ApplicationWindow;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        for (const char *toolbar : {"file_tools", "edit_tools", "graph_tools", "plot_tools",
                                    "table_tools", "matrix_plot_tools", "graph_3D_tools"})
            QVERIFY2(window->findChild<QToolBar *>(QLatin1String(toolbar))->isVisible(), toolbar);
        QVERIFY(window->explorerWindow()->isHidden());
        QVERIFY(window->logWindow()->isHidden());
        QVERIFY(window->consoleWindow()->isHidden());
        QVERIFY(window->recentProjects().isEmpty());
        // Zero means that no saving timer runs at this point, although General/AutoSave defaults
        // to true.
        QCOMPARE(window->savingTimerId(), 0);
        QCOMPARE(window->plotAxesFont, boldAppFont());
        QCOMPARE(window->plotNumbersFont, normalAppFont());
        QCOMPARE(window->plotTitleFont, boldAppFont(2));
        QCOMPARE(window->plotLegendFont, QApplication::font());
        QVERIFY(window->extendedPlotDialog);
        closeSaved(window);
    }

    // Every key of the tree, as a main window built on an empty store writes it back.
    void emptyStoreWritesEveryDefault_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("written");
        const QString programFolder = QCoreApplication::applicationDirPath();
        // A name such as "de_DE". General/Language expects the part before the underscore, "de"; a
        // name without one, such as "C", is kept whole. General/Locale expects the name that
        // QLocale makes of it.
        const QString systemLocale = QLocale::system().name();
        const QFont font = QApplication::font();
        // Typed as a QStringList so that readsAs() takes its list branch; it stands for keys that
        // must be present but hold no items.
        const QStringList noList;
        // Keys and expected values alternate, so an entry added or removed alone would shift every
        // pair after it. Tables/Colors/Background has no row, because an empty store must not gain
        // that key; a test of its own checks this.
        const QVariantList rows = {
            "General/Language",
            systemLocale.section(QLatin1Char('_'), 0, 0),
            "General/ShowWindowsPolicy",
            1,
            "General/RecentProjects",
            noList,
            "General/Style",
            QApplication::style()->objectName(),
            "General/UndoLimit",
            10,
            "General/AutoSave",
            true,
            "General/AutoSaveTime",
            15,
            "General/ScriptingLang",
            "muParser",
            "General/Locale",
            QLocale(systemLocale).name(),
            "General/LocaleUseGroupSeparator",
            true,
            "General/DecimalDigits",
            6,
            "General/DefaultNumericFormat",
            "g",
            "General/Font",
            fontItems({font}),
            "General/Dialogs/ExtendedOpenDialog",
            true,
            "General/Dialogs/ExtendedExportDialog",
            true,
            "General/Dialogs/ExtendedImportAsciiDialog",
            true,
            "General/Dialogs/ExtendedPlotDialog",
            true,
            "General/Colors/Workspace",
            QColor(Qt::darkGray),
            "General/Colors/Panels",
            QColor(Qt::white),
            "General/Colors/PanelsText",
            QColor(Qt::black),
            "General/Paths/WorkingDir",
            QDir::homePath(),
            "General/Paths/HelpFile",
            "",
            "General/Paths/TemplatesDir",
            QDir::homePath(),
            "General/Paths/ASCII",
            QDir::homePath(),
            "General/Paths/Images",
            QDir::homePath(),
            "General/Paths/FitPlugins",
            programFolder + "/fitPlugins",
            "View/FileToolbar",
            true,
            "View/EditToolbar",
            true,
            "View/GraphToolbar",
            true,
            "View/PlotToolbar",
            true,
            "View/TableToolbar",
            true,
            "View/MatrixPlotToolbar",
            true,
            "View/3DSurfacePlotToolbar",
            true,
            "View/LockToolbars",
            false,
            "View/ShowExplorer",
            false,
            "View/ShowResultsLog",
            false,
            "View/ShowConsole",
            false,
            "UserFunctions/FitFunctions",
            noList,
            "UserFunctions/SurfaceFunctions",
            noList,
            "UserFunctions/xFunctions",
            noList,
            "UserFunctions/yFunctions",
            noList,
            "UserFunctions/rFunctions",
            noList,
            "UserFunctions/thetaFunctions",
            noList,
            "Confirmations/Folder",
            true,
            "Confirmations/Table",
            true,
            "Confirmations/Matrix",
            true,
            "Confirmations/Plot2D",
            true,
            "Confirmations/Plot3D",
            true,
            "Confirmations/Note",
            true,
            "Tables/DisplayComments",
            false,
            "Tables/Fonts",
            fontItems({font, font}),
            "Tables/Colors/Header",
            QColor(Qt::black),
            "2DPlots/General/Title",
            true,
            "2DPlots/General/AllAxes",
            false,
            "2DPlots/General/CanvasFrame",
            false,
            "2DPlots/General/CanvasFrameWidth",
            0,
            "2DPlots/General/Margin",
            0,
            "2DPlots/General/AxesBackbones",
            true,
            "2DPlots/General/AxesLineWidth",
            1,
            "2DPlots/General/Autoscale",
            true,
            "2DPlots/General/AutoScaleFonts",
            true,
            "2DPlots/General/AutoResizeLayers",
            true,
            "2DPlots/General/Antialiasing",
            true,
            "2DPlots/General/ScaleLayersOnPrint",
            false,
            "2DPlots/General/PrintCropmarks",
            false,
            "2DPlots/General/Fonts",
            fontItems({boldAppFont(), normalAppFont(), font, boldAppFont(2)}),
            "2DPlots/Curves/Style",
            2,
            "2DPlots/Curves/LineWidth",
            1,
            "2DPlots/Curves/SymbolSize",
            7,
            "2DPlots/Ticks/MajTicksStyle",
            1,
            "2DPlots/Ticks/MinTicksStyle",
            1,
            "2DPlots/Ticks/MinTicksLength",
            5,
            "2DPlots/Ticks/MajTicksLength",
            9,
            "2DPlots/Legend/FrameStyle",
            1,
            "2DPlots/Legend/TextColor",
            QColor(Qt::black),
            "2DPlots/Legend/BackgroundColor",
            QColor(255, 255, 255, 0),
            "2DPlots/Legend/Transparency",
            0,
            "2DPlots/Arrows/Width",
            1,
            "2DPlots/Arrows/Color",
            "#000000",
            "2DPlots/Arrows/HeadLength",
            4,
            "2DPlots/Arrows/HeadAngle",
            45,
            "2DPlots/Arrows/HeadFill",
            true,
            "2DPlots/Arrows/LineStyle",
            "SolidLine",
            "3DPlots/Legend",
            true,
            "3DPlots/Projection",
            false,
            "3DPlots/Antialiasing",
            true,
            "3DPlots/Resolution",
            1,
            "3DPlots/Orthogonal",
            false,
            "3DPlots/Autoscale",
            true,
            "3DPlots/Fonts",
            fontItems({boldAppFont(2), normalAppFont(), boldAppFont()}),
            "3DPlots/Colors/MaxData",
            "#0000ff",
            "3DPlots/Colors/Labels",
            "#000000",
            "3DPlots/Colors/Mesh",
            "#000000",
            "3DPlots/Colors/Grid",
            "#000000",
            "3DPlots/Colors/MinData",
            "#ff0000",
            "3DPlots/Colors/Numbers",
            "#000000",
            "3DPlots/Colors/Axes",
            "#000000",
            "3DPlots/Colors/Background",
            "#ffffff",
            "Fitting/OutputPrecision",
            15,
            "Fitting/PasteResultsToPlot",
            false,
            "Fitting/WriteResultsToLog",
            true,
            "Fitting/GenerateFunction",
            true,
            "Fitting/Points",
            100,
            "Fitting/GeneratePeakCurves",
            true,
            "Fitting/PeaksColor",
            2,
            "Fitting/ScaleErrors",
            false,
            "Fitting/TwoPointsLinearFit",
            true,
            "ImportASCII/ColumnSeparator",
            "\\t",
            "ImportASCII/IgnoreLines",
            0,
            "ImportASCII/RenameColumns",
            true,
            "ImportASCII/StripSpaces",
            false,
            "ImportASCII/SimplifySpaces",
            false,
            "ImportASCII/AsciiFileTypeFilter",
            "*",
            "ImportASCII/AsciiImportLocale",
            "C",
            "ImportASCII/ConvertToNumeric",
            true,
            "ExportImage/ImageFileTypeFilter",
            ".png",
            "ExportImage/ExportTransparency",
            false,
            "ExportImage/ImageQuality",
            100,
            "ExportImage/Resolution",
            72,
            "ExportImage/ExportColor",
            true,
            "ExportImage/ExportPageSize",
            30,
            "ExportImage/KeepAspect",
            true,
            "ExportImage/Orientation",
            1,
        };
        // Steps over pairs: i is the key and i + 1 its value. The key also names the row, so one
        // setting can be run alone from the command line.
        for (int i = 0; i < rows.size(); i += 2) {
            const QString key = rows.at(i).toString();
            QTest::newRow(qPrintable(key)) << key << rows.at(i + 1);
        }
    }

    void emptyStoreWritesEveryDefault()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, written);
        const TemporarySettings settings;
        // The window starts on an empty store, so a value found afterwards was written by the
        // window itself.
        startAndQuit();
        const QVariant value = QSettings().value(key);
        // A missing key reads as an invalid variant, which readsAs() takes for an empty list.
        // Presence is therefore checked on its own, or keys such as General/RecentProjects would
        // pass without having been written.
        QVERIFY2(QSettings().contains(key), qPrintable(key));
        QVERIFY2(readsAs(value, written), qPrintable(shown(value)));
    }

    // What a main window takes from a stored value, as it writes it back; until then the
    // store keeps what it held.
    void storedValuesAreChecked_data()
    {
        QTest::addColumn<QString>("key");
        // The value put into the store before the window starts; "read" is what the store must
        // hold after the window has closed.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QVariant>("read");
        const QFont font = QApplication::font();
        const QStringList appFontItems = fontItems({font});
        const QStringList twoNames{"/a.kvw", "/b.kvw"};
        // An entry of nothing but blanks counts as no project, so the list comes back empty.
        QTest::newRow("recent: one entry of blanks")
            << "General/RecentProjects" << QVariant(QStringList{"  \t "})
            << QVariant(QStringList());
        QTest::newRow("recent: two entries")
            << "General/RecentProjects" << QVariant(twoNames) << QVariant(twoNames);
        // The mark "^e" ends each name inside the first entry: "/a.kvw^e/b.kvw^e" gives "/a.kvw"
        // and "/b.kvw". The entry after it, "/c.kvw", is expected to be dropped.
        QTest::newRow("recent: names run together")
            << "General/RecentProjects" << QVariant(QStringList{"/a.kvw^e/b.kvw^e", "/c.kvw"})
            << QVariant(twoNames);
        // A font needs exactly four items. Three or five make the window drop the stored font and
        // write the application font; the row with four items keeps "Serif" as it is.
        QTest::newRow("font of three items")
            << "General/Font" << QVariant(QStringList{"Serif", "20", "75"})
            << QVariant(appFontItems);
        QTest::newRow("font of five items")
            << "General/Font" << QVariant(QStringList{"Serif", "20", "75", "1", "x"})
            << QVariant(appFontItems);
        QTest::newRow("font of four items")
            << "General/Font" << QVariant(QStringList{"Serif", "20", "75", "1"})
            << QVariant(QStringList{"Serif", "20", "75", "1"});
        // Eight items are the right number for two fonts, but one weight that is no number
        // discards the whole list, so the valid first font falls back to the application font too.
        QTest::newRow("table fonts with a weight that is no number")
            << "Tables/Fonts"
            << QVariant(QStringList{"Serif", "20", "75", "0", "Serif", "20", "heavy", "0"})
            << QVariant(fontItems({font, font}));
        QTest::newRow("format as a character code")
            << "General/DefaultNumericFormat" << QVariant("103") << QVariant("g");
        QTest::newRow("format letter")
            << "General/DefaultNumericFormat" << QVariant("e") << QVariant("e");
        QTest::newRow("unknown format")
            << "General/DefaultNumericFormat" << QVariant("x") << QVariant("g");
        QTest::newRow("policy out of range")
            << "General/ShowWindowsPolicy" << QVariant(7) << QVariant(1);
        QTest::newRow("number that is no number")
            << "General/AutoSaveTime" << QVariant("soon") << QVariant(15);
        QTest::newRow("flag that is no flag")
            << "Confirmations/Plot3D" << QVariant("maybe") << QVariant(true);
        QTest::newRow("unknown scripting language")
            << "General/ScriptingLang" << QVariant("Cobol") << QVariant("muParser");
        QTest::newRow("colour by name")
            << "General/Colors/Workspace" << QVariant("blue") << QVariant(QColor(Qt::blue));
        QTest::newRow("colour that is none")
            << "Tables/Colors/Header" << QVariant("no colour") << QVariant(QColor(Qt::black));
        // The 3D colours are compared as text: the name "green" comes back in its hexadecimal
        // form, "#008000".
        QTest::newRow("3D colour by name")
            << "3DPlots/Colors/MinData" << QVariant("green") << QVariant("#008000");
        // 5 is refused although it is a number, and the default 2 is written; 15 in the next row
        // is kept, so a plain upper limit would not be enough here.
        QTest::newRow("pie as the curve style")
            << "2DPlots/Curves/Style" << QVariant(5) << QVariant(2);
        QTest::newRow("offered curve style")
            << "2DPlots/Curves/Style" << QVariant(15) << QVariant(15);
        // A pen style that cannot be used becomes "DotLine", not the "SolidLine" an empty store
        // gets, so here a wrong value and a missing one have different results.
        QTest::newRow("unknown pen style")
            << "2DPlots/Arrows/LineStyle" << QVariant("Wavy") << QVariant("DotLine");
        QTest::newRow("pen style without a line")
            << "2DPlots/Arrows/LineStyle" << QVariant("NoPen") << QVariant("DotLine");
        QTest::newRow("blank separator")
            << "ImportASCII/ColumnSeparator" << QVariant("\\s") << QVariant("\\s");
        QTest::newRow("semicolon and blank")
            << "ImportASCII/ColumnSeparator" << QVariant(";\\s") << QVariant(";\\s");
        QTest::newRow("no separator")
            << "ImportASCII/ColumnSeparator" << QVariant("") << QVariant("\\t");
        QTest::newRow("negative points") << "Fitting/Points" << QVariant(-5) << QVariant(100);
        QTest::newRow("page size out of range")
            << "ExportImage/ExportPageSize" << QVariant(999) << QVariant(30);
    }

    void storedValuesAreChecked()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, read);
        const TemporarySettings settings;
        QSettings().setValue(key, stored);
        auto *window = new ApplicationWindow;
        QCOMPARE(QSettings().value(key), stored);
        closeSaved(window);
        const QVariant value = QSettings().value(key);
        QVERIFY2(readsAs(value, read), qPrintable(shown(value)));
    }

    // A store damaged or written by something else, as its file holds it: a value of the wrong
    // type, or a colour of a spec the toolkit does not know, reads as the key's default.
    void damagedValuesReadAsTheDefault_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("read");
        // A colour of spec 49, as another writer could leave it; the toolkit writes spec 1.
        const QByteArray unknownSpec =
            "@Variant(\\0\\0\\0\\x43\\x31\\xff\\xff\\0\\0\\0\\0\\0\\0\\0\\0)";
        // In the INI file a backslash in a key separates groups, so "Legend\TextColor" under
        // [2DPlots] is the key 2DPlots/Legend/TextColor.
        QTest::newRow("legend text colour of an unknown spec")
            << "[2DPlots]\nLegend\\TextColor=" + unknownSpec + "\n"
            << "2DPlots/Legend/TextColor" << QVariant(QColor(Qt::black));
        QTest::newRow("3D colour of an unknown spec")
            << "[3DPlots]\nColors\\MaxData=" + unknownSpec + "\n"
            << "3DPlots/Colors/MaxData" << QVariant("#0000ff");
        QTest::newRow("colour as a list")
            << QByteArray("[General]\nColors\\Workspace=red, blue\n") << "General/Colors/Workspace"
            << QVariant(QColor(Qt::darkGray));
        QTest::newRow("number as a list")
            << QByteArray("[General]\nUndoLimit=20, 30\n") << "General/UndoLimit" << QVariant(10);
        // An unquoted comma makes the INI reader return a list of two strings. The first item,
        // false, is not picked out of it; the flag gets its default, true.
        QTest::newRow("flag as a list") << QByteArray("[Confirmations]\nTable=false, false\n")
                                        << "Confirmations/Table" << QVariant(true);
        QTest::newRow("text as a list")
            << QByteArray("[General]\nLanguage=de, fr\n") << "General/Language"
            << QVariant(QLocale::system().name().section(QLatin1Char('_'), 0, 0));
        QTest::newRow("folder as a colour") << "[General]\nPaths\\ASCII=" + unknownSpec + "\n"
                                            << "General/Paths/ASCII" << QVariant(QDir::homePath());
    }

    void damagedValuesReadAsTheDefault()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, key);
        QFETCH(QVariant, read);
        const TemporarySettings settings;
        // The path is asked for after the temporary settings are in place, so the bytes go to the
        // store of this test.
        const QString fileName = QSettings().fileName();
        // QFile does not create folders, so the one for the store is made first.
        QVERIFY(QDir().mkpath(QFileInfo(fileName).path()));
        QFile store(fileName);
        QVERIFY(store.open(QIODevice::WriteOnly));
        store.write(file);
        store.close();
        closeSaved(new ApplicationWindow);
        const QVariant value = QSettings().value(key);
        QVERIFY2(readsAs(value, read), qPrintable(shown(value)));
    }

    void legendTransparencyReplacesTheStoredAlpha_data()
    {
        QTest::addColumn<QVariant>("transparency");
        QTest::addColumn<int>("alpha");
        QTest::newRow("stored") << QVariant(128) << 128;
        // An invalid variant tells the test to leave the key out of the store; the expected alpha
        // is then 0.
        QTest::newRow("missing: transparent") << QVariant() << 0;
    }

    void legendTransparencyReplacesTheStoredAlpha()
    {
        QFETCH(QVariant, transparency);
        QFETCH(int, alpha);
        const TemporarySettings settings;
        // The stored colour is fully opaque in both rows, so an alpha of 128 or 0 afterwards can
        // have come only from the transparency setting or its default.
        QVariantMap values{{"2DPlots/Legend/BackgroundColor", QColor(10, 20, 30, 255)}};
        if (transparency.isValid())
            values.insert("2DPlots/Legend/Transparency", transparency);
        store(values);
        auto *window = new ApplicationWindow;
        QCOMPARE(window->markerDefaults().textBackground, QColor(10, 20, 30, alpha));
        closeSaved(window);
        // The alpha is written in two places, in the colour and in the transparency key, and both
        // must agree.
        QCOMPARE(QSettings().value("2DPlots/Legend/BackgroundColor").value<QColor>(),
                 QColor(10, 20, 30, alpha));
        QCOMPARE(QSettings().value("2DPlots/Legend/Transparency").toInt(), alpha);
    }

    // The 2D fonts list holds the axes, numbers, legend and title fonts, in this order.
    void plotFontsListIsReadInItsOrder()
    {
        const TemporarySettings settings;
        // Sixteen items make four fonts. Families A to D and sizes 8 to 11 are all different, so
        // two fonts read in the wrong order would show.
        store({{"2DPlots/General/Fonts", QStringList{"A", "8", "50", "0", "B", "9", "75", "0", "C",
                                                     "10", "50", "1", "D", "11", "75", "0"}}});
        auto *window = new ApplicationWindow;
        QCOMPARE(window->plotAxesFont, QFont("A", 8, 50, false));
        QCOMPARE(window->plotNumbersFont, QFont("B", 9, 75, false));
        QCOMPARE(window->plotLegendFont, QFont("C", 10, 50, true));
        QCOMPARE(window->plotTitleFont, QFont("D", 11, 75, false));
        closeSaved(window);
    }

    void unknownNumericFormatKeepsEachDefault()
    {
        const TemporarySettings settings;
        QSettings().setValue("General/DefaultNumericFormat", "x");
        auto *window = new ApplicationWindow;
        // The unknown letter leaves two separate defaults in force: 'g' for the window and 'f' for
        // the output filter of a new column.
        QCOMPARE(window->defaultNumericFormat(), QChar('g'));
        const Column column(QStringLiteral("c"), Kelvaro::Numeric);
        // The cast is not checked at run time, so it relies on a numeric column having a
        // Double2StringFilter as its output filter.
        QCOMPARE(static_cast<Double2StringFilter *>(column.outputFilter())->numericFormat(), 'f');
        closeSaved(window);
    }

    void storedFitPluginsFolderHasNoEffect()
    {
        const TemporarySettings settings;
        const QString besideProgram = QCoreApplication::applicationDirPath() + "/fitPlugins";
        QSettings().setValue("General/Paths/FitPlugins", "/somewhere/else");
        auto *window = new ApplicationWindow;
        QCOMPARE(window->fitPluginsFolder(), besideProgram);
        // A folder chosen while the program runs is written, and forgotten at the next start.
        window->setFitPluginsFolder("/chosen");
        closeSaved(window);
        QCOMPARE(QSettings().value("General/Paths/FitPlugins").toString(),
                 QStringLiteral("/chosen"));
        window = new ApplicationWindow;
        QCOMPARE(window->fitPluginsFolder(), besideProgram);
        closeSaved(window);
    }

    // Written by one main window, read by the next, which writes it again.
    void valuesSurviveARestart_data()
    {
        // The values here differ from what an empty store gets, so a key that was ignored could
        // not pass by falling back to its default.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("table background")
            << "Tables/Colors/Background" << QVariant(QColor(0x12, 0x34, 0x56));
        QTest::newRow("workspace colour")
            << "General/Colors/Workspace" << QVariant(QColor(Qt::cyan));
        QTest::newRow("undo limit") << "General/UndoLimit" << QVariant(25);
        QTest::newRow("3D fonts") << "3DPlots/Fonts"
                                  << QVariant(QStringList{"Serif", "12", "75", "0", "Sans", "9",
                                                          "50", "1", "Mono", "10", "50", "0"});
        QTest::newRow("2D fonts") << "2DPlots/General/Fonts"
                                  << QVariant(QStringList{"A", "8", "50", "0", "B", "9", "75", "0",
                                                          "C", "10", "50", "1", "D", "11", "75",
                                                          "0"});
        QTest::newRow("note confirmation") << "Confirmations/Note" << QVariant(false);
        QTest::newRow("major ticks") << "2DPlots/Ticks/MajTicksStyle" << QVariant(3);
        QTest::newRow("3D orthogonal") << "3DPlots/Orthogonal" << QVariant(true);
        QTest::newRow("arrow colour") << "2DPlots/Arrows/Color" << QVariant("#ff00ff");
        QTest::newRow("arrow line") << "2DPlots/Arrows/LineStyle" << QVariant("DashDotLine");
        QTest::newRow("surface formulas")
            << "UserFunctions/SurfaceFunctions" << QVariant(QStringList{"x*y", "x+y"});
    }

    void valuesSurviveARestart()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        const TemporarySettings settings;
        QSettings().setValue(key, value);
        // The second run reads what the first one wrote, so a value that is written in a form the
        // window cannot read back fails there.
        for (int run = 0; run < 2; ++run) {
            auto *window = new ApplicationWindow;
            // The window has read the store by now. Emptying it makes sure that the value found
            // later was written on closing and is not the one stored before.
            QSettings().clear();
            closeSaved(window);
            const QVariant written = QSettings().value(key);
            QVERIFY2(readsAs(written, value), qPrintable(shown(written)));
        }
    }

    void noGroupSeparatorsSurviveARestart()
    {
        const TemporarySettings settings;
        const QLocale before;
        // The window sets the default locale of the whole process; the guard restores it also when
        // a check returns early, so later tests keep their locale.
        const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
        store({{"General/Locale", "en_US"}, {"General/LocaleUseGroupSeparator", false}});
        auto *window = new ApplicationWindow;
        QVERIFY(QLocale().numberOptions().testFlag(QLocale::OmitGroupSeparator));
        QCOMPARE(QLocale().name(), QStringLiteral("en_US"));
        // With group separators, en_US would give "1,234,567".
        QCOMPARE(QLocale().toString(1234567), QStringLiteral("1234567"));
        closeSaved(window);
        QCOMPARE(QSettings().value("General/LocaleUseGroupSeparator").toBool(), false);
        QCOMPARE(QSettings().value("General/Locale").toString(), QStringLiteral("en_US"));
    }

    void fitOptionsChangedInMemoryAreWritten()
    {
        const TemporarySettings settings;
        auto *window = new ApplicationWindow;
        FitSettings fit = window->fitSettings();
        // 250 and true both differ from the defaults, 100 and false, so the second window can get
        // them only from the store.
        fit.points = 250;
        fit.scaleErrors = true;
        window->setFitSettings(fit);
        closeSaved(window);
        QCOMPARE(QSettings().value("Fitting/Points").toInt(), 250);
        window = new ApplicationWindow;
        QCOMPARE(window->fitSettings().points, 250);
        QVERIFY(window->fitSettings().scaleErrors);
        closeSaved(window);
    }

    void noColourIsWrittenForATableBackgroundNeverChosen()
    {
        const TemporarySettings settings;
        startAndQuit();
        // There is no default to write: a first start must leave the key out, so that its presence
        // tells that a background was chosen.
        QVERIFY(!QSettings().contains(QStringLiteral("Tables/Colors/Background")));
    }

    void firstStartTakesMostOfTheScreenInItsMiddle()
    {
        const TemporarySettings settings;
        auto *window = new ApplicationWindow;
        // The available area leaves out task bars and the like. Of 1920 x 1080 available pixels,
        // the window must take at least 1536 x 864.
        const QRect available = window->screen()->availableGeometry();
        const QRect frame = window->geometry();
        QVERIFY2(frame.width() >= available.width() * 0.8
                     && frame.height() >= available.height() * 0.8,
                 qPrintable(QStringLiteral("%1 x %2").arg(frame.width()).arg(frame.height())));
        QVERIFY(available.contains(frame));
        // The centres are whole pixels, so rounding can shift each axis a little; the two
        // differences together may come to 2.
        QVERIFY((frame.center() - available.center()).manhattanLength() <= 2);
        closeSaved(window);
    }

    void geometryAndDocksSurviveARestart()
    {
        const TemporarySettings settings;
        auto *window = new ApplicationWindow;
        window->resize(820, 610);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->addDockWidget(Qt::BottomDockWidgetArea, window->logWindow());
        // The size is taken after showing, because the window system may have changed the 820 x
        // 610 asked for.
        const QSize size = window->size();
        closeSaved(window);
        window = new ApplicationWindow;
        QCOMPARE(window->size(), size);
        QCOMPARE(window->dockWidgetArea(window->logWindow()), Qt::BottomDockWidgetArea);
        // The View settings still decide what shows.
        QVERIFY(window->logWindow()->isHidden());
        closeSaved(window);
    }

    void closingWritesUnlessCancelled_data()
    {
        QTest::addColumn<QString>("answer");
        // Whether closing goes through: it is both the result expected from close() and whether
        // the store gets its keys.
        QTest::addColumn<bool>("written");
        QTest::newRow("cancel") << "Cancel" << false;
        QTest::newRow("no") << "No" << true;
    }

    void closingWritesUnlessCancelled()
    {
        QFETCH(QString, answer);
        QFETCH(bool, written);
        const TemporarySettings settings;
        auto *window = new ApplicationWindow;
        const QPointer<ApplicationWindow> alive(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Marks the project as changed so that closing asks a question.
        window->modifiedProject();
        {
            // The answer has to be set up before close(), which does not return until its question
            // is settled. The block ends the life of the answering object before the window is
            // closed again in the cancel case.
            const MessageBoxAnswer box(answer);
            QCOMPARE(window->close(), written);
            QVERIFY(box.answered);
        }
        const QSettings store;
        // One key from each of five groups. After cancelling, the store is still as empty as it
        // began, so all of them must be missing.
        for (const char *key : {"General/UndoLimit", "Tables/Fonts", "2DPlots/Ticks/MajTicksLength",
                                "3DPlots/Colors/MinData", "Fitting/Points"})
            QVERIFY2(store.contains(QLatin1String(key)) == written, key);
        // A cancelled close leaves the window open, so it is closed here with nothing unsaved.
        // After "No" it has closed already and the plain pointer must not be used again, which is
        // why the wait below asks alive.
        if (!written)
            closeSaved(window);
        QTRY_VERIFY(alive.isNull());
    }
};

QTEST_MAIN(TestSettingsKeyTree)
#include "tst_SettingsKeyTree.moc"
