/*
 * Drives the preferences dialog through a real main window and checks both directions: what the
 * controls show for the window's values, and what Apply or OK puts into the window and into
 * QSettings. Before each test a fresh settings store and then a fresh window are made, and
 * afterwards they are torn down in the opposite order. A typical test changes the window first,
 * opens the dialog on it, works the controls by their visible English text, applies, and reads the
 * window and the store back. The working directory, the style and the default locale belong to the
 * whole process, so they are put back explicitly.
 */
#include "analysis/FitSettings.h"
#include "app/ApplicationWindow.h"
#include "common/DialogControls.h"
#include "common/MessageBoxRecorder.h"
#include "common/ModalDialogAnswerer.h"
#include "common/TemporarySettings.h"
#include "dialogs/ColumnSeparatorBox.h"
#include "dialogs/ConfigDialog.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "settings/Plot2DSettings.h"
#include "settings/Plot3DSettings.h"
#include "widgets/ColorButton.h"

#include "ui_ApplicationWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCommonStyle>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPalette>
#include <QPointer>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QStyle>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

//! A main window that records every default locale it is asked to make.
class LocaleRecordingWindow : public ApplicationWindow
{
public:
    // Records the request before passing it on, so a repeated locale counts as well. Calls made
    // inside the ApplicationWindow constructor do not arrive here, because virtual dispatch does
    // not reach a derived class while its base is being built.
    void setDefaultLocale(const QLocale &locale) override
    {
        defaultLocales << locale;
        ApplicationWindow::setDefaultLocale(locale);
    }

    // In the order of the calls. Nothing clears it, since each test gets a new window.
    QList<QLocale> defaultLocales;
};

using Setup = std::function<void(ApplicationWindow &)>;

// Finds a button-like control by its exact text, so the caller must include the "&" of the
// shortcut, as in "Scale &Fonts". The search is recursive and takes in controls on pages not
// currently shown.
template <class Control>
Control *controlWithText(const QWidget *dialog, const QString &text)
{
    for (Control *candidate : dialog->findChildren<Control *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    // Callers here use the result without a check, so a renamed label ends the run with a crash
    // rather than a failed comparison.
    return nullptr;
}

ColumnSeparatorBox *separatorBox(const QDialog *dialog)
{
    return labelledControl<ColumnSeparatorBox>(dialog, QStringLiteral("Default Column Separator"));
}

} // namespace

// QTest::addColumn and QFETCH carry values through the meta-type system, which has to know Setup.
// The macro specialises a Qt template and so must stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Setup)

class tst_ConfigDialog : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    // Working directory from before initTestCase, restored when all tests are done.
    QString m_startDir;
    // Name of the style the program started with. cleanup() compares against it, as one row of
    // initialStates replaces the application's style.
    QString m_styleName;
    // Declared before m_main so that, even without cleanup(), the window is destroyed first and
    // the temporary store outlives it.
    std::unique_ptr<TemporarySettings> m_settings;
    std::unique_ptr<LocaleRecordingWindow> m_main;

    //! The dialog as the Preferences command fills it, shown without a loop of its own.
    ConfigDialog *shownDialog()
    {
        // Being a child of the main window, the dialog is still freed when a failed check returns
        // before the test's own delete: cleanup() destroys the window and the dialog with it.
        auto *dialog = new ConfigDialog(m_main.get());
        // Closing deletes the dialog, which is why the tests hold it in a QPointer: that turns
        // null instead of dangling.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setColumnSeparator(m_main->asciiImportOptions().columnSeparator);
        dialog->show();
        return dialog;
    }

    // Gives a path below the temporary folder that does not depend on the current directory.
    QString path(const QString &name) const { return QDir(m_folder.path()).filePath(name); }

private slots:
    void initTestCase()
    {
        // A failed check in initTestCase makes Qt Test skip the test functions, so none of them
        // runs without its translations.
        QVERIFY(m_folder.isValid());
        // The program finds its translations in "translations" below the working directory:
        // German, and one for English that must not rename it.
        QVERIFY(QDir(m_folder.path()).mkdir(QStringLiteral("translations")));
        // Copies each file under the name the program looks for: tst_ConfigDialog_de.qm becomes
        // translations/Kelvaro_de.qm. The codes in these names are what
        // languagesAreNamedByTheirFiles expects back from locales().
        for (const QString &code : {QStringLiteral("de"), QStringLiteral("en")})
            QVERIFY(QFile::copy(
                QStringLiteral(TEST_TRANSLATIONS_DIR "/tst_ConfigDialog_%1.qm").arg(code),
                path(QStringLiteral("translations/Kelvaro_%1.qm").arg(code))));
        // Must be read before the next line changes it.
        m_startDir = QDir::currentPath();
        QDir::setCurrent(m_folder.path());
        m_styleName = QApplication::style()->objectName();
    }

    // Leaves the temporary folder before m_folder removes it; some platforms refuse to delete a
    // directory that is in use as the current one.
    void cleanupTestCase() { QDir::setCurrent(m_startDir); }

    void init()
    {
        // Comes before any use of QSettings and before the window, so that both work on the
        // temporary store.
        m_settings = std::make_unique<TemporarySettings>();
        QVERIFY(m_settings->isValid());
        // Set before the window is constructed. The tests find controls by their English text, so
        // another language would make the lookups fail.
        QSettings().setValue(QStringLiteral("General/Language"), QStringLiteral("en"));
        m_main = std::make_unique<LocaleRecordingWindow>();
        m_main->savedProject();
    }

    // Qt Test calls this after a failed test too, so the next one starts from the same state.
    void cleanup()
    {
        // The window goes while the temporary store is still in place, so anything it saves on the
        // way out lands there.
        m_main.reset();
        m_settings.reset();
        // The default locale is process-wide, and a test that applies German number formats would
        // otherwise affect the ones after it.
        QLocale::setDefault(QLocale::c());
        // The style is rebuilt only if a test has replaced it.
        if (QApplication::style()->objectName() != m_styleName)
            QApplication::setStyle(m_styleName);
    }

    void preferencesCommandRunsOneModalDialogWhoseOkWritesTheStore()
    {
        int dialogs = 0;
        bool modal = false;
        // The settings dialog follows the preferences: it is answered once they have closed.
        std::unique_ptr<ModalDialogAnswerer> settingsAnswerer;
        // Runs while trigger() below is blocked in the dialog's own event loop. What it learns is
        // kept in locals and checked afterwards, when the dialog is gone.
        ModalDialogAnswerer answerer([&](QDialog *dialog) {
            dialogs = m_main->findChildren<ConfigDialog *>().size();
            // The cast gives null for any other kind of dialog, so modal also proves that the
            // right one was opened.
            modal = qobject_cast<ConfigDialog *>(dialog) && dialog->isModal();
            dialog->findChild<QSpinBox *>(QStringLiteral("autoSaveMinutes"))->setValue(42);
            buttonWithText(dialog, QStringLiteral("&OK"))->click();
            settingsAnswerer =
                std::make_unique<ModalDialogAnswerer>([](QDialog *next) { next->reject(); });
        });
        // Returns only after the modal dialogs have closed, so the checks below see the final
        // state.
        m_main->ui()->actionPreferences->trigger();

        QVERIFY(answerer.seen());
        QVERIFY(settingsAnswerer && settingsAnswerer->seen());
        QCOMPARE(dialogs, 1);
        QVERIFY(modal);
        QVERIFY(m_main->findChildren<ConfigDialog *>().isEmpty());
        QCOMPARE(QSettings().value(QStringLiteral("General/AutoSaveTime")).toInt(), 42);
        // A second window has to get the value from the store; asking m_main would only show that
        // it remembers 42.
        const ApplicationWindow next;
        QCOMPARE(next.autoSaveTime(), 42);
    }

    // Each row prepares the window so that a combo box meets a particular value, then gives the
    // index and text expected. A style, language or format without an item leaves the box at -1
    // and empty, while an unknown curve style falls back to item 0.
    void initialStates_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");

        // The object name "plain" is not one QStyleFactory offers, so the Style box has no item to
        // select. QApplication takes ownership of the new style.
        QTest::newRow("style of no toolkit style") << Setup([](ApplicationWindow &main) {
            auto *style = new QCommonStyle;
            style->setObjectName(QStringLiteral("plain"));
            QApplication::setStyle(style);
            main.changeAppStyle(QStringLiteral("plain"));
        }) << "Style" << -1 << "";
        QTest::newRow("unregistered scripting language") << Setup([](ApplicationWindow &main) {
            main.setDefaultScriptingLang(QStringLiteral("Python"));
        }) << "Default scripting language" << -1 << "";
        QTest::newRow("numeric format x") << Setup(
            [](ApplicationWindow &main) { main.setDefaultNumericFormat(QLatin1Char('x')); })
                                          << "Default numeric format" << -1 << "";
        // The space in " Line" is part of the item's text and has to be matched.
        QTest::newRow("curve style of no item") << Setup([](ApplicationWindow &main) {
            Plot2DSettings plot = main.plot2DSettings();
            plot.defaultCurveStyle = Graph::Pie;
            main.setPlot2DSettings(plot);
        }) << "Default curve style" << 0 << " Line";
        QTest::newRow("separator ;") << Setup(
            [](ApplicationWindow &main) { main.setAsciiColumnSeparator(QStringLiteral(";")); })
                                     << "Default Column Separator" << 6 << ";";
        QTest::newRow("separator ,") << Setup(
            [](ApplicationWindow &main) { main.setAsciiColumnSeparator(QStringLiteral(",")); })
                                     << "Default Column Separator" << 7 << ",";
    }

    void initialStates()
    {
        QFETCH(Setup, setup);
        QFETCH(QString, label);
        QFETCH(int, index);
        QFETCH(QString, text);
        // Must run before the dialog is opened, as the test looks at the dialog's initial state.
        setup(*m_main);
        const QPointer<ConfigDialog> dialog = shownDialog();

        const auto *box = labelledControl<QComboBox>(dialog, label);
        QVERIFY(box);
        QCOMPARE(box->currentIndex(), index);
        QCOMPARE(box->currentText(), text);
        delete dialog;
    }

    void dependentControlsFollowTheirSwitches()
    {
        // Starts with the switches set so that the dependent controls are hidden or disabled;
        // otherwise the changes below would prove nothing.
        Plot2DSettings plot = m_main->plot2DSettings();
        plot.canvasFrame = false;
        plot.autoResizeLayers = false;
        m_main->setPlot2DSettings(plot);
        FitSettings fit = m_main->fitSettings();
        fit.generateFunction = false;
        m_main->setFitSettings(fit);
        const QPointer<ConfigDialog> dialog = shownDialog();

        auto *frameWidth = dialog->findChild<QSpinBox *>(QStringLiteral("frameWidth"));
        // isHidden() reports the control's own state. isVisible() would also be false merely
        // because its page is not the current one.
        QVERIFY(frameWidth->isHidden());
        controlWithText<QCheckBox>(dialog, QStringLiteral("Canvas Fra&me"))->setChecked(true);
        QVERIFY(!frameWidth->isHidden());

        auto *scaleFonts = controlWithText<QCheckBox>(dialog, QStringLiteral("Scale &Fonts"));
        QVERIFY(!scaleFonts->isEnabled());
        // The box says "Do not resize", the reverse of autoResizeLayers, so it starts checked. The
        // click clears it, and that enables font scaling.
        controlWithText<QCheckBox>(dialog,
                                   QStringLiteral("Do not &resize layers when window size changes"))
            ->click();
        QVERIFY(scaleFonts->isEnabled());

        auto *points = dialog->findChild<QSpinBox *>(QStringLiteral("points"));
        QVERIFY(controlWithText<QRadioButton>(dialog, QStringLiteral("Same X as Fitting Data"))
                    ->isChecked());
        QVERIFY(points->isHidden());
        // Checking this button unchecks "Same X as Fitting Data", and the number of points then
        // becomes relevant.
        controlWithText<QRadioButton>(dialog, QStringLiteral("Uniform X Function"))
            ->setChecked(true);
        QVERIFY(!points->isHidden());

        QCOMPARE(dialog->findChild<QSpinBox *>(QStringLiteral("resolution"))->text(),
                 QStringLiteral("1 (all data shown)"));
        delete dialog;
    }

    void separatorOfNoItemShowsCodesAndAppliesBack()
    {
        // A space followed by a tab matches no item, so the box shows it as the codes \s\t.
        // Applying turns the codes back into the two characters for the window, while the store
        // keeps the codes.
        m_main->setAsciiColumnSeparator(QStringLiteral(" \t"));
        const QPointer<ConfigDialog> dialog = shownDialog();
        QCOMPARE(separatorBox(dialog)->currentText(), QStringLiteral("\\s\\t"));

        dialog->apply();
        QCOMPARE(m_main->asciiImportOptions().columnSeparator, QStringLiteral(" \t"));
        QCOMPARE(QSettings().value(QStringLiteral("ImportASCII/ColumnSeparator")).toString(),
                 QStringLiteral("\\s\\t"));
        delete dialog;
    }

    // Every separator here contains a character that can occur in a number: the point, the minus
    // sign, and the "e" at the end of "space". Both buttons have to refuse it.
    void refusedSeparatorKeepsTheDialogOpenAndAppliesNothing_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("button");
        QTest::newRow(". with Apply") << "."
                                      << "&Apply";
        QTest::newRow("- with OK") << "-"
                                   << "&OK";
        // Only the word TAB is read in any letter case: "space" stays, with its "e".
        QTest::newRow("space in lower case with OK") << "space"
                                                     << "&OK";
    }

    void refusedSeparatorKeepsTheDialogOpenAndAppliesNothing()
    {
        QFETCH(QString, separator);
        QFETCH(QString, button);
        const QString separatorBefore = m_main->asciiImportOptions().columnSeparator;
        const int minutesBefore = m_main->autoSaveTime();
        // Taken before the dialog opens. Only the key names are compared later, so this detects
        // added or removed entries and not changed values.
        const QStringList storedBefore = QSettings().allKeys();
        const QPointer<ConfigDialog> dialog = shownDialog();
        // QApplication::focusWidget() gives a widget only while a window of the program is active,
        // and the focus is checked below.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // A valid change made beside the refused one: if the window still has minutesBefore at the
        // end, nothing was applied in part.
        dialog->findChild<QSpinBox *>(QStringLiteral("autoSaveMinutes"))
            ->setValue(minutesBefore + 1);
        // The user typed it on the Tables page, then went on to the General page.
        separatorBox(dialog)->setEditText(separator);
        dialog->setCurrentPage(0);

        // Has to exist before the click, which is what raises the message box.
        MessageBoxRecorder boxes;
        buttonWithText(dialog, button)->click();

        QCOMPARE(
            boxes.texts(),
            QStringList{QStringLiteral(
                "Import options error: The separator must not contain the following characters: 0-9eE.+-")});
        // first() is sound here because the comparison above has established that there is exactly
        // one box.
        QCOMPARE(boxes.boxes.first().icon, QMessageBox::Warning);
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        // Focus may arrive only after further events, so the check is retried. The box is on
        // another page than the one selected above, so the dialog has to go back to it.
        QTRY_COMPARE(QApplication::focusWidget(), separatorBox(dialog));
        QCOMPARE(separatorBox(dialog)->currentText(), separator);
        QCOMPARE(m_main->asciiImportOptions().columnSeparator, separatorBefore);
        QCOMPARE(m_main->autoSaveTime(), minutesBefore);
        QCOMPARE(QSettings().allKeys(), storedBefore);
        delete dialog;
    }

    void languagesAreNamedByTheirFiles()
    {
        QCOMPARE(m_main->locales(), (QStringList{QStringLiteral("de"), QStringLiteral("en")}));
        const QPointer<ConfigDialog> dialog = shownDialog();
        const auto *languages = labelledControl<QComboBox>(dialog, QStringLiteral("Language"));
        QVERIFY(languages);
        QCOMPARE(languages->count(), 2);
        QCOMPARE(languages->itemText(0), QStringLiteral("Deutsch"));
        QCOMPARE(languages->itemText(1), QStringLiteral("English"));
        // Entry 1 is English, the language init() stored.
        QCOMPARE(languages->currentIndex(), 1);
        delete dialog;
    }

    void switchingTheLanguageBringsBackTheMainWindowsValues()
    {
        const QPointer<ConfigDialog> dialog = shownDialog();
        auto *majorTicks = labelledControl<QComboBox>(dialog, QStringLiteral("Major Ticks"));
        auto *curveStyle =
            labelledControl<QComboBox>(dialog, QStringLiteral("Default curve style"));
        auto *format = labelledControl<QComboBox>(dialog, QStringLiteral("Default numeric format"));
        auto *decimal = labelledControl<QComboBox>(dialog, QStringLiteral("Decimal Separators"));
        auto *separator = separatorBox(dialog);
        const QList<QComboBox *> boxes{majorTicks, curveStyle, format, decimal, separator};
        QVERIFY(!boxes.contains(nullptr));
        QList<int> before;
        for (QComboBox *box : boxes) {
            before << box->currentIndex();
            // Moves every box to another item, wrapping at the end: in a box of four, index 3 goes
            // to (3 + 1) % 4 = 0. This needs at least two items to make a difference, and an empty
            // box would divide by zero.
            box->setCurrentIndex((box->currentIndex() + 1) % box->count());
        }
        // Changes only the edit text and not the current index, so the index comparison below
        // cannot notice it. The separate check of currentText() does.
        separator->setEditText(QStringLiteral("|"));

        auto *languages = labelledControl<QComboBox>(dialog, QStringLiteral("Language"));
        languages->setCurrentIndex(0);
        // setCurrentIndex() does not emit activated(), which Qt reserves for a choice by the user,
        // so the signal is sent by hand.
        emit languages->activated(0);

        QCOMPARE(m_main->appLanguage(), QStringLiteral("de"));
        // The unapplied changes are gone: every box is back at the index it had before the loop
        // above.
        for (int i = 0; i < boxes.size(); ++i)
            QCOMPARE(boxes.at(i)->currentIndex(), before.at(i));
        QCOMPARE(separator->currentText(), separator->itemText(0));
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("pageHeader"))->text(),
                 QStringLiteral("Allgemein"));
        delete dialog;
    }

    // The rows fit a dialog that shows half the size, rounded down, and stores twice the shown
    // number plus one: 7 shows 3 and returns as 7, but 8 shows 4 and returns as 9. The styles are
    // stored as Graph values, not as positions in the box.
    void storedCurveValues_data()
    {
        QTest::addColumn<int>("symbolSize");
        QTest::addColumn<int>("shownSize");
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("storedSize");
        QTest::addColumn<int>("storedStyle");
        QTest::newRow("symbol size 8")
            << 8 << 4 << " Line + Symbol" << 9 << int(Graph::LineSymbols);
        QTest::newRow("area") << 7 << 3 << " Area" << 7 << int(Graph::Area);
        QTest::newRow("vertical bars")
            << 7 << 3 << " Vertical Bars" << 7 << int(Graph::VerticalBars);
        QTest::newRow("vertical steps")
            << 7 << 3 << " Vertical steps" << 7 << int(Graph::VerticalSteps);
    }

    void storedCurveValues()
    {
        QFETCH(int, symbolSize);
        QFETCH(int, shownSize);
        QFETCH(QString, style);
        QFETCH(int, storedSize);
        QFETCH(int, storedStyle);
        Plot2DSettings plot = m_main->plot2DSettings();
        plot.defaultSymbolSize = symbolSize;
        m_main->setPlot2DSettings(plot);
        const QPointer<ConfigDialog> dialog = shownDialog();
        QCOMPARE(labelledControl<QSpinBox>(dialog, QStringLiteral("Symbol size"))->value(),
                 shownSize);
        auto *styles = labelledControl<QComboBox>(dialog, QStringLiteral("Default curve style"));
        // findText() compares the whole text, including the leading space. It gives -1 for an
        // unknown name, which clears the selection.
        styles->setCurrentIndex(styles->findText(style));

        dialog->apply();
        QCOMPARE(m_main->plot2DSettings().defaultSymbolSize, storedSize);
        QCOMPARE(m_main->plot2DSettings().defaultCurveStyle, storedStyle);
        QCOMPARE(QSettings().value(QStringLiteral("2DPlots/Curves/Style")).toInt(), storedStyle);
        delete dialog;
    }

    void pickedDataMaxColourIsWrittenAsHexEvenWhenUnchanged_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("written");
        // Colour names are read as SVG names: "darkGray" is lighter than "gray".
        QTest::newRow("darkGray") << "darkGray"
                                  << "#a9a9a9";
        QTest::newRow("gray") << "gray"
                              << "#808080";
    }

    void pickedDataMaxColourIsWrittenAsHexEvenWhenUnchanged()
    {
        QFETCH(QString, name);
        QFETCH(QString, written);
        Plot3DSettings plot = m_main->plot3DSettings();
        // Set as a colour name, so that the hex form found after applying shows it was rewritten.
        plot.colorNames[Plot3DSettings::MaxData] = name;
        m_main->setPlot3DSettings(plot);
        const QPointer<ConfigDialog> dialog = shownDialog();

        ModalDialogAnswerer answerer;
        // Opens the colour dialog and returns once the answerer has dealt with it, so apply() then
        // works with the picked colour.
        buttonWithText(dialog, QStringLiteral("&Data Max"))->click();
        QVERIFY(answerer.seen());
        dialog->apply();

        QCOMPARE(m_main->plot3DSettings().colorNames.at(Plot3DSettings::MaxData), written);
        QCOMPARE(QSettings().value(QStringLiteral("3DPlots/Colors/MaxData")).toString(), written);
        delete dialog;
    }

    void tableSwatchesShowTheColoursInUseAndOnlyValidOnesAreStored()
    {
        const QPointer<ConfigDialog> dialog = shownDialog();
        // A default-constructed palette is the application's own, the source of the colours
        // expected while none has been chosen.
        const QPalette palette;
        QCOMPARE(labelledControl<ColorButton>(dialog, QStringLiteral("Background"))->color(),
                 palette.color(QPalette::Base));
        QCOMPARE(labelledControl<ColorButton>(dialog, QStringLiteral("Text"))->color(),
                 palette.color(QPalette::Text));
        QCOMPARE(labelledControl<ColorButton>(dialog, QStringLiteral("Labels"))->color(),
                 QColor(Qt::black));
        delete dialog;
        // Never chosen, the background is not written, and an invalid one stored before goes.
        QSettings().setValue(QStringLiteral("Tables/Colors/Background"), QColor());
        // The dialog above was deleted without being applied, so the window has no chosen
        // background to save.
        m_main->saveSettings();
        QVERIFY(!QSettings().contains(QStringLiteral("Tables/Colors/Background")));

        // No control is touched this time. Applying alone makes the palette colour shown in the
        // swatch a chosen one, and the next save writes it.
        const QPointer<ConfigDialog> chosen = shownDialog();
        chosen->apply();
        delete chosen;
        m_main->saveSettings();
        QCOMPARE(QSettings().value(QStringLiteral("Tables/Colors/Background")).value<QColor>(),
                 palette.color(QPalette::Base));
        const QPointer<ConfigDialog> again = shownDialog();
        QCOMPARE(labelledControl<ColorButton>(again, QStringLiteral("Background"))->color(),
                 palette.color(QPalette::Base));
        delete again;
    }

    void applyGivesEveryGraphWindowThePrintFlags_data()
    {
        QTest::addColumn<bool>("scale");
        QTest::addColumn<bool>("cropMarks");
        QTest::newRow("crop marks") << false << true;
        QTest::newRow("scaled to the paper") << true << false;
    }

    void applyGivesEveryGraphWindowThePrintFlags()
    {
        QFETCH(bool, scale);
        QFETCH(bool, cropMarks);
        // Two windows, so that a change reaching only one of them would fail the test.
        QList<MultiLayer *> graphs{m_main->newGraph(QStringLiteral("Graph")),
                                   m_main->newGraph(QStringLiteral("Graph"))};
        for (MultiLayer *graph : graphs) {
            // Both flags start as the opposite of what is expected, so a window that Apply passes
            // over is noticed.
            graph->setScaleLayersOnPrint(!scale);
            graph->printCropmarks(!cropMarks);
        }
        const QPointer<ConfigDialog> dialog = shownDialog();
        controlWithText<QCheckBox>(dialog, QStringLiteral("&Scale layers to paper size"))
            ->setChecked(scale);
        controlWithText<QCheckBox>(dialog, QStringLiteral("Print Crop &Marks"))
            ->setChecked(cropMarks);

        buttonWithText(dialog, QStringLiteral("&Apply"))->click();
        for (const MultiLayer *graph : graphs) {
            QCOMPARE(graph->scaleLayersOnPrint(), scale);
            QCOMPARE(graph->printCropmarksEnabled(), cropMarks);
        }
        // The choice is also kept in the window's own plot settings, beyond the graphs already
        // open.
        QCOMPARE(m_main->plot2DSettings().printCropmarks, cropMarks);
        delete dialog;
    }

    void defaultLocaleIsSetOnlyWhenItChanges_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<bool>("toggleGroups");
        QTest::addColumn<QStringList>("set");
        // The stored locale is the system's, C, with group separators.
        QTest::newRow("entry of the default locale") << 1 << false << QStringList();
        QTest::newRow("German") << 2 << false << QStringList{QStringLiteral("de_DE 1.000,5")};
        QTest::newRow("without group separators")
            << 1 << true << QStringList{QStringLiteral("C 1000.5")};
    }

    void defaultLocaleIsSetOnlyWhenItChanges()
    {
        QFETCH(int, entry);
        QFETCH(bool, toggleGroups);
        QFETCH(QStringList, set);
        const QPointer<ConfigDialog> dialog = shownDialog();
        auto *decimal = labelledControl<QComboBox>(dialog, QStringLiteral("Decimal Separators"));
        // The rows with entry 1 count on this being the starting entry, so that selecting it again
        // is no change.
        QCOMPARE(decimal->currentIndex(), 1);
        decimal->setCurrentIndex(entry);
        auto *groups = controlWithText<QCheckBox>(dialog, QStringLiteral("Use group separator"));
        QVERIFY(groups->isChecked());
        // The box is checked at this point, so the new state is true != toggleGroups: a row with
        // true unchecks it, and a row with false leaves it as it is.
        groups->setChecked(groups->isChecked() != toggleGroups);

        dialog->apply();
        QStringList made;
        // Describes each recorded locale by its name and by 1000.5 written in it. That number is
        // large enough to show the group separator and has a fraction to show the decimal one, as
        // in "de_DE 1.000,5".
        for (const QLocale &locale : qAsConst(m_main->defaultLocales))
            made << locale.name() + QLatin1Char(' ') + locale.toString(1000.5, 'f', 1);
        // Compares the whole list, so a second call with the same locale fails as well as a
        // missing one.
        QCOMPARE(made, set);
        delete dialog;
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc file is included after it
// because a class with Q_OBJECT is defined in this source file rather than in a header.
QTEST_MAIN(tst_ConfigDialog)
#include "tst_ConfigDialog.moc"
