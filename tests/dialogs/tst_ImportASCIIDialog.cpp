/*
 * Drives the import dialog through its child widgets, found by object name, and checks what its
 * accessors then return. Each test builds its own dialogs, so no state passes from one test to the
 * next. The data-driven tests come in pairs: Qt Test calls the slot ending in _data first, then
 * runs its partner once for each row. Two tests open a further modal window, the dialog itself or
 * its help box, and put a helper object in place before the call that opens it.
 */
#include "common/MessageBoxRecorder.h"
#include "common/ModalDialogAnswerer.h"

#include "dialogs/ImportASCIIDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

namespace {

// Looks a child up by both type and object name. A name that no longer matches gives a null
// pointer, which the callers dereference at once, so renaming a widget in the dialog means
// changing the string here too. The child comes back non-const even from a const dialog.
template <class Widget>
Widget *part(const QWidget &dialog, const char *name)
{
    return dialog.findChild<Widget *>(QLatin1String(name));
}

QComboBox *separatorBox(const ImportASCIIDialog &dialog)
{
    return part<QComboBox>(dialog, "separatorBox");
}

QComboBox *modeBox(const ImportASCIIDialog &dialog)
{
    return part<QComboBox>(dialog, "importModeBox");
}

QComboBox *decimalBox(const ImportASCIIDialog &dialog)
{
    return part<QComboBox>(dialog, "decimalSeparatorsBox");
}

} // namespace

class TestImportASCIIDialog : public QObject
{
    Q_OBJECT

private slots:
    void separatorTextsResolveWordsAndCodes_data();
    void separatorTextsResolveWordsAndCodes();
    void separatorsShowAsEntriesOrCodes_data();
    void separatorsShowAsEntriesOrCodes();
    void panelShowsAndGivesBackTheOptions();
    void overwritingTakesASingleFile();
    void modeBoxIsEnabledOnlyWhenAsked();
    void decimalSeparatorsFollowNumericDataButKeepTheirLocale();
    void localesChooseTheirEntry_data();
    void localesChooseTheirEntry();
    void closingReportsThePanelAndTheFilter();
    void helpShowsInABox();
};

// The rows fix two rules: the words TAB and SPACE count in whatever case they are written, while
// the backslash codes count only in lower case, so "\T\S" stays four plain characters. Words and
// codes may also stand next to other text, as in "tab;" or "|\t".
void TestImportASCIIDialog::separatorTextsResolveWordsAndCodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("simplify");
    QTest::addColumn<QString>("separator");
    QTest::newRow("tab word then semicolon") << "tab;" << false << "\t;";
    QTest::newRow("TAB while simplifying") << "TAB" << true << " ";
    QTest::newRow("two space codes") << "\\s\\s" << false << "  ";
    QTest::newRow("Tab in mixed case") << "Tab" << false << "\t";
    QTest::newRow("space in lower case") << "space" << false << " ";
    QTest::newRow("text and tab code") << "|\\t" << false << "|\t";
    QTest::newRow("codes keep their case") << "\\T\\S" << false << "\\T\\S";
}

void TestImportASCIIDialog::separatorTextsResolveWordsAndCodes()
{
    QFETCH(QString, text);
    QFETCH(bool, simplify);
    QFETCH(QString, separator);
    ImportASCIIDialog dialog(true);
    // The tick changes what the same word means: "Tab" gives a tab character without it, and "TAB"
    // gives a single space with it.
    part<QCheckBox>(dialog, "simplifySpacesBox")->setChecked(simplify);
    separatorBox(dialog)->setEditText(text);
    QCOMPARE(dialog.columnSeparator(), separator);
}

// The entry column is the position in the separator box, with -1 for a separator that has no entry
// there. The order of the entries is therefore part of what is tested.
void TestImportASCIIDialog::separatorsShowAsEntriesOrCodes_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("shown");
    QTest::newRow("tab") << "\t" << 0 << "TAB";
    QTest::newRow("space") << " " << 1 << "SPACE";
    QTest::newRow("semicolon tab") << ";\t" << 2 << ";TAB";
    QTest::newRow("comma tab") << ",\t" << 3 << ",TAB";
    QTest::newRow("semicolon space") << "; " << 4 << ";SPACE";
    QTest::newRow("comma space") << ", " << 5 << ",SPACE";
    QTest::newRow("semicolon") << ";" << 6 << ";";
    QTest::newRow("comma") << "," << 7 << ",";
    // Without an entry the text falls back on codes instead of words: a bar and a tab show as
    // "|\t", whereas a semicolon and a tab, which have an entry, show as ";TAB".
    QTest::newRow("bar tab") << "|\t" << -1 << "|\\t";
    QTest::newRow("bar between spaces") << " | " << -1 << "\\s|\\s";
}

void TestImportASCIIDialog::separatorsShowAsEntriesOrCodes()
{
    QFETCH(QString, separator);
    QFETCH(int, entry);
    QFETCH(QString, shown);
    ImportASCIIDialog dialog(true);
    // Starting elsewhere, so that an entry that stays selected shows no match.
    dialog.setColumnSeparator(entry == 6 ? QStringLiteral(",") : QStringLiteral(";"));
    dialog.setColumnSeparator(separator);
    QCOMPARE(separatorBox(dialog)->currentText(), shown);
    // Rows with -1 skip the index and rely on the shown text and the round trip below.
    if (entry >= 0)
        QCOMPARE(separatorBox(dialog)->currentIndex(), entry);
    // Reading the separator back proves that the shown text, whether entry or code, resolves to
    // the very characters that were set.
    QCOMPARE(dialog.columnSeparator(), separator);
}

void TestImportASCIIDialog::panelShowsAndGivesBackTheOptions()
{
    ImportASCIIDialog dialog(true);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Import ASCII File(s)"));
    QCOMPARE(
        dialog.nameFilters(),
        QStringList({QStringLiteral("All files (*)"), QStringLiteral("Text files (*.TXT *.txt)"),
                     QStringLiteral("Data files (*.DAT *.dat)"),
                     QStringLiteral("Comma Separated Values (*.CSV *.csv)"),
                     QStringLiteral("Tab Separated Values (*.TSV *.tsv)")}));
    QCOMPARE(dialog.fileMode(), QFileDialog::ExistingFiles);
    QCOMPARE(part<QSpinBox>(dialog, "ignoredLinesBox")->suffix(), QStringLiteral(" lines"));
    QCOMPARE(part<QSpinBox>(dialog, "ignoredLinesBox")->maximum(), 10000);
    QVERIFY(!dialog.rememberOptions());

    AsciiImportOptions options;
    options.columnSeparator = QStringLiteral(" ; ");
    options.ignoredLines = 12;
    options.renameColumns = false;
    options.stripSpaces = true;
    options.simplifySpaces = false;
    options.convertToNumeric = false;
    options.asciiImportLocale = QLocale(QLocale::French);
    // From here on the values make a round trip: they go into the widgets and are read out of them
    // again, so a field that is written but not read back, or the reverse, fails its comparison.
    dialog.setOptions(options);
    const AsciiImportOptions shown = dialog.options();
    QCOMPARE(shown.columnSeparator, options.columnSeparator);
    QCOMPARE(shown.ignoredLines, options.ignoredLines);
    QCOMPARE(shown.renameColumns, options.renameColumns);
    QCOMPARE(shown.stripSpaces, options.stripSpaces);
    QCOMPARE(shown.simplifySpaces, options.simplifySpaces);
    QCOMPARE(shown.convertToNumeric, options.convertToNumeric);
    // Comparing names covers the language and country only; number options set on a locale would
    // not show up here.
    QCOMPARE(shown.asciiImportLocale.name(), options.asciiImportLocale.name());
}

void TestImportASCIIDialog::overwritingTakesASingleFile()
{
    ImportASCIIDialog dialog(true);
    // The enum value serves as the combo box index, so the entries must stay in the order of the
    // enum.
    modeBox(dialog)->setCurrentIndex(ImportASCIIDialog::Overwrite);
    QCOMPARE(dialog.importMode(), int(ImportASCIIDialog::Overwrite));
    QCOMPARE(dialog.fileMode(), QFileDialog::ExistingFile);
    // Going back to another mode has to lift the limit again, not just set it once.
    modeBox(dialog)->setCurrentIndex(ImportASCIIDialog::NewRows);
    QCOMPARE(dialog.fileMode(), QFileDialog::ExistingFiles);
}

void TestImportASCIIDialog::modeBoxIsEnabledOnlyWhenAsked()
{
    const ImportASCIIDialog enabled(true);
    QVERIFY(modeBox(enabled)->isEnabled());
    const ImportASCIIDialog disabled(false);
    QVERIFY(!modeBox(disabled)->isEnabled());
    // A disabled box still has to report a usable mode, and that mode is the creation of new
    // tables.
    QCOMPARE(disabled.importMode(), int(ImportASCIIDialog::NewTables));
    QCOMPARE(modeBox(disabled)->currentText(), QStringLiteral("New Table"));
}

void TestImportASCIIDialog::decimalSeparatorsFollowNumericDataButKeepTheirLocale()
{
    ImportASCIIDialog dialog(true);
    AsciiImportOptions options;
    options.asciiImportLocale = QLocale(QLocale::German);
    dialog.setOptions(options);
    QVERIFY(decimalBox(dialog)->isEnabled());

    auto *numeric = part<QCheckBox>(dialog, "convertToNumericBox");
    numeric->setChecked(false);
    QVERIFY(!decimalBox(dialog)->isEnabled());
    // Greying the box out must not lose the choice: German stays selected and is still reported,
    // both directly and through the options.
    QCOMPARE(dialog.decimalSeparators().name(), QLocale(QLocale::German).name());
    QCOMPARE(dialog.options().asciiImportLocale.name(), QLocale(QLocale::German).name());
    numeric->setChecked(true);
    QVERIFY(decimalBox(dialog)->isEnabled());

    // A panel filled without numbers starts disabled.
    options.convertToNumeric = false;
    // The check box was ticked again just above, so this also shows that filling the panel updates
    // the enabled state and not only the tick.
    dialog.setOptions(options);
    QVERIFY(!decimalBox(dialog)->isEnabled());
}

void TestImportASCIIDialog::localesChooseTheirEntry_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("chosen");
    // Read at run time because the result depends on the machine the test runs on.
    const QString system = QLocale::system().name();
    QTest::newRow("C") << "C" << 1 << "C";
    QTest::newRow("German") << "de_DE" << 2 << "de_DE";
    QTest::newRow("French") << "fr_FR" << 3 << "fr_FR";
    // Language and country must both match an entry. "de_AT" shares only the language with
    // "de_DE", so it falls back on entry 0, the system locale, just as an unlisted language does.
    QTest::newRow("another country's German") << "de_AT" << 0 << system;
    QTest::newRow("another language") << "pt_BR" << 0 << system;
}

void TestImportASCIIDialog::localesChooseTheirEntry()
{
    QFETCH(QString, locale);
    QFETCH(int, entry);
    QFETCH(QString, chosen);
    ImportASCIIDialog dialog(true);
    AsciiImportOptions options;
    options.asciiImportLocale = QLocale(locale);
    dialog.setOptions(options);
    QCOMPARE(decimalBox(dialog)->currentIndex(), entry);
    QCOMPARE(dialog.decimalSeparators().name(), chosen);
    // Only the start is compared, since what follows the bracket is not fixed here, unlike the
    // text of entry 1.
    QVERIFY(decimalBox(dialog)->itemText(0).startsWith(QStringLiteral("default (")));
    QCOMPARE(decimalBox(dialog)->itemText(1), QStringLiteral("1000.0"));
}

void TestImportASCIIDialog::closingReportsThePanelAndTheFilter()
{
    ImportASCIIDialog dialog(true, nullptr, true);
    QSignalSpy closed(&dialog, &ImportASCIIDialog::closedWith);
    const QString csv = dialog.nameFilters().at(3);
    // The answerer must exist before exec(), which blocks until the dialog is closed. Its function
    // then runs on the open dialog, picks a filter, clicks the toggle once and rejects. The cast
    // relies on the import dialog being the one that is shown.
    const ModalDialogAnswerer answer([csv](QDialog *shown) {
        auto *files = static_cast<ImportASCIIDialog *>(shown);
        files->selectNameFilter(csv);
        files->findChild<QPushButton *>(QStringLiteral("extensionToggle"))->click();
        files->reject();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(answer.seen());
    // The signal has to come once even though the dialog was rejected, carrying the state of the
    // panel after the click and the filter chosen last.
    QCOMPARE(closed.count(), 1);
    QCOMPARE(closed.at(0).at(0).toBool(), false);
    QCOMPARE(closed.at(0).at(1).toString(), csv);
}

void TestImportASCIIDialog::helpShowsInABox()
{
    ImportASCIIDialog dialog(true);
    // Created before the click, so that it is already in place when the help box opens.
    const MessageBoxRecorder boxes;
    part<QPushButton>(dialog, "helpButton")->click();
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.at(0).title, QStringLiteral("Help"));
    QCOMPARE(boxes.boxes.at(0).parent, &dialog);
    QVERIFY(boxes.boxes.at(0).text.startsWith(
        QStringLiteral("The column separator can be customized.")));
}

// The test class is declared in a source file, so the moc output has to be included below for its
// slots to be found.
QTEST_MAIN(TestImportASCIIDialog)
#include "tst_ImportASCIIDialog.moc"
