/*
 * Checks the ASCII export dialog from its first appearance to the signal that OK sends. Separators
 * are tested in both directions: real characters are shown as entries or codes, and typed text is
 * resolved back into characters or refused. No data is written; spies take the place of the
 * receiver and compare the arguments. Message boxes are caught by a recorder, which has to exist
 * before the step that raises the box.
 */
#include "common/MessageBoxRecorder.h"

#include "dialogs/ExportDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSizeGrip>
#include <QtTest>

#include <algorithm>

namespace {

// The same text is expected as tooltip, as what's-this text and in the help box. The doubled
// backslashes leave the codes \t and \s readable in it, while the single \n are real line breaks.
const QString rules = QStringLiteral(
    "The column separator can be customized. The following special codes can be used:\n\\t for a TAB character "
    "\n\\s for a SPACE\nThe separator must not contain the following characters: 0-9eE.+-");

// Both the object name and the widget type have to match; otherwise the result is null.
template <class Widget>
Widget *part(const QWidget &dialog, const char *name)
{
    return dialog.findChild<Widget *>(QLatin1String(name));
}

QComboBox *tableBox(const ExportDialog &dialog)
{
    return part<QComboBox>(dialog, "tableBox");
}

QComboBox *separatorBox(const ExportDialog &dialog)
{
    return part<QComboBox>(dialog, "separatorBox");
}

QStringList entries(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// A dialog listing the tables T1, T2 and T3, T2 chosen.
struct Dialog {
    Dialog()
    {
        // The names are listed before one is made active, because a name that is not in the list
        // selects no entry.
        dialog.setTableNames({QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("T3")});
        dialog.setActiveTableName(QStringLiteral("T2"));
    }

    // Declared ahead of the spies, which take its address: members are built in this order and
    // destroyed in reverse, so the dialog outlives both spies.
    ExportDialog dialog;
    QSignalSpy table{&dialog, &ExportDialog::exportTable};
    QSignalSpy all{&dialog, &ExportDialog::exportAllTables};
};

} // namespace

class TestExportDialog : public QObject
{
    Q_OBJECT

private slots:
    void dialogStartsWithNamesOnAndSelectionOff()
    {
        ExportDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Export ASCII"));
        QVERIFY(dialog.isSizeGripEnabled());
        QVERIFY(!tableBox(dialog)->isEditable());
        QVERIFY(separatorBox(dialog)->isEditable());
        // The order counts, since other tests pick or expect these entries by index, for example 3
        // for a comma and a TAB.
        QCOMPARE(entries(separatorBox(dialog)),
                 (QStringList{"TAB", "SPACE", ";TAB", ",TAB", ";SPACE", ",SPACE", ";", ","}));
        QVERIFY(part<QCheckBox>(dialog, "namesBox")->isChecked());
        QCOMPARE(part<QCheckBox>(dialog, "namesBox")->text(),
                 QStringLiteral("Include Column &Names"));
        QVERIFY(!part<QCheckBox>(dialog, "selectionBox")->isChecked());
        QCOMPARE(part<QCheckBox>(dialog, "selectionBox")->text(),
                 QStringLiteral("Export &Selection"));
        QVERIFY(!part<QCheckBox>(dialog, "allBox")->isChecked());
        QVERIFY(part<QPushButton>(dialog, "okButton")->isDefault());
        QCOMPARE(separatorBox(dialog)->toolTip(), rules);
        QCOMPARE(separatorBox(dialog)->whatsThis(), rules);
        const QList<QLabel *> labels = dialog.findChildren<QLabel *>();
        // The label is found by its text, to check that the rules show over it as well as over the
        // box.
        const auto separatorLabel = std::find_if(
            labels.begin(), labels.end(), [](QLabel *l) { return l->text() == "Separator"; });
        QVERIFY(separatorLabel != labels.end());
        QCOMPARE((*separatorLabel)->toolTip(), rules);
    }

    void tableBoxAppendsNamesAndChoosesTheExactOne_data()
    {
        QTest::addColumn<QString>("active");
        QTest::addColumn<int>("index");
        // The two setTableNames() calls add up: Table1 is at 0, Table1x at 1 and Table2 at 2. An
        // index of -1 in the other rows means that no entry is selected.
        QTest::newRow("listed") << "Table2" << 2;
        QTest::newRow("another letter case") << "table1" << -1;
        QTest::newRow("not listed") << "Table9" << -1;
    }

    void tableBoxAppendsNamesAndChoosesTheExactOne()
    {
        QFETCH(QString, active);
        QFETCH(int, index);
        ExportDialog dialog;
        dialog.setTableNames({QStringLiteral("Table1")});
        dialog.setTableNames({QStringLiteral("Table1x"), QStringLiteral("Table2")});
        QCOMPARE(entries(tableBox(dialog)), (QStringList{"Table1", "Table1x", "Table2"}));
        dialog.setActiveTableName(active);
        QCOMPARE(tableBox(dialog)->currentIndex(), index);
    }

    // A separator that equals a listed entry is shown by that entry. Others are spelled out with
    // codes: a bar and a tab become |\t, and a bar between two spaces becomes \s|\s.
    void separatorsShowAsEntriesOrCodes_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("TAB") << "\t" << 0 << "TAB";
        QTest::newRow("space") << " " << 1 << "SPACE";
        QTest::newRow("semicolon TAB") << ";\t" << 2 << ";TAB";
        QTest::newRow("comma TAB") << ",\t" << 3 << ",TAB";
        QTest::newRow("semicolon space") << "; " << 4 << ";SPACE";
        QTest::newRow("comma space") << ", " << 5 << ",SPACE";
        QTest::newRow("semicolon") << ";" << 6 << ";";
        QTest::newRow("comma") << "," << 7 << ",";
        QTest::newRow("bar TAB in codes") << "|\t" << -1 << "|\\t";
        QTest::newRow("spaces in codes") << " | " << -1 << "\\s|\\s";
    }

    void separatorsShowAsEntriesOrCodes()
    {
        QFETCH(QString, separator);
        QFETCH(int, index);
        QFETCH(QString, text);
        ExportDialog dialog;
        dialog.setColumnSeparator(separator);
        // For the rows in codes -1 just marks that there is no entry to expect, so the text alone
        // is compared.
        if (index >= 0)
            QCOMPARE(separatorBox(dialog)->currentIndex(), index);
        QCOMPARE(separatorBox(dialog)->currentText(), text);
    }

    void okHandsOnTheResolvedSeparator_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        QTest::newRow("TAB entry") << "TAB"
                                   << "\t";
        QTest::newRow("tab in lower case") << "tab"
                                           << "\t";
        QTest::newRow("SPACE entry") << ";SPACE"
                                     << "; ";
        QTest::newRow("bar and TAB code") << "|\\t"
                                          << "|\t";
        QTest::newRow("space code") << "\\s;\\s"
                                    << " ; ";
        // The word gives a tab whatever its case, \s gives a space and \t a second tab, so three
        // characters go out.
        QTest::newRow("word and codes") << "Tab\\s\\t"
                                        << "\t \t";
        QTest::newRow("plain text") << "|"
                                    << "|";
    }

    void okHandsOnTheResolvedSeparator()
    {
        QFETCH(QString, text);
        QFETCH(QString, separator);
        Dialog d;
        // Sets the text without choosing an entry, as typing does, so what is resolved is the text
        // and not an index.
        separatorBox(d.dialog)->setEditText(text);
        d.dialog.accept();
        QCOMPARE(d.all.count(), 0);
        QCOMPARE(d.table.count(), 1);
        // The arguments are the table, the separator, whether column names go along and whether
        // the selection alone is exported. The last two are the starting states of their check
        // boxes.
        QCOMPARE(d.table.first(), (QVariantList{"T2", separator, true, false}));
    }

    void numberCharactersAreRefused_data()
    {
        QTest::addColumn<QString>("text");
        // SPACE in capitals is resolved before the check and passes, although E is a refused
        // character. In lower case the word is not resolved, unlike tab, and its e is refused.
        QTest::newRow("space in lower case holds an e") << "space";
        QTest::newRow("digit") << "1";
        QTest::newRow("point") << ".";
        QTest::newRow("exponent") << "E";
        QTest::newRow("plus") << "+";
        // One refused character is enough, wherever it stands in the text.
        QTest::newRow("minus among others") << ";-;";
    }

    void numberCharactersAreRefused()
    {
        QFETCH(QString, text);
        // In place before the click that raises the warning.
        const MessageBoxRecorder boxes;
        Dialog d;
        // Shown first, so that still being visible after the click proves that OK did not close
        // it.
        d.dialog.show();
        separatorBox(d.dialog)->setEditText(text);
        part<QPushButton>(d.dialog, "okButton")->click();
        QVERIFY(d.dialog.isVisible());
        QCOMPARE(d.table.count() + d.all.count(), 0);
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().icon, QMessageBox::Warning);
        QVERIFY(!boxes.boxes.first().parent);
        QCOMPARE(boxes.texts().first(),
                 QStringLiteral("Import options error: The separator must not contain the "
                                "following characters: 0-9eE.+-"));
    }

    void allTablesDisableTheTableBoxAndGoOutTogether()
    {
        Dialog d;
        auto *all = part<QCheckBox>(d.dialog, "allBox");
        all->setChecked(true);
        QVERIFY(!tableBox(d.dialog)->isEnabled());
        part<QCheckBox>(d.dialog, "namesBox")->setChecked(false);
        part<QCheckBox>(d.dialog, "selectionBox")->setChecked(true);
        // Entry 3 reads ,TAB and goes out as a comma and a tab.
        separatorBox(d.dialog)->setCurrentIndex(3);
        d.dialog.accept();
        QCOMPARE(d.table.count(), 0);
        QCOMPARE(d.all.count(), 1);
        // This signal carries no table name: just the separator, the column names choice and the
        // selection choice, both switched from their starting states above.
        QCOMPARE(d.all.first(), (QVariantList{",\t", false, true}));
        // accept() merely hides a dialog held on the stack, so its boxes can still be used here.
        all->setChecked(false);
        QVERIFY(tableBox(d.dialog)->isEnabled());
    }

    void okHidesBeforeTheExportAndClosesAfter()
    {
        // Made with new because WA_DeleteOnClose makes the dialog delete itself, which must not
        // happen to an object on the stack. The guard turns null once that is done.
        auto *dialog = new ExportDialog;
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setTableNames({QStringLiteral("T1")});
        dialog->show();
        QPointer<ExportDialog> guard(dialog);
        // Starts as false, so the test also fails if the signal never comes.
        bool hiddenDuringExport = false;
        connect(dialog, &ExportDialog::exportTable, this,
                [&] { hiddenDuringExport = !dialog->isVisible(); });
        part<QPushButton>(*dialog, "okButton")->click();
        QVERIFY(hiddenDuringExport);
        // The deletion waits for the event loop, so the dialog can still be asked for its result
        // here. QTRY_VERIFY then runs the loop until the guard is null.
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QTRY_VERIFY(guard.isNull());
    }

    void helpTellsTheSeparatorRules()
    {
        const MessageBoxRecorder boxes;
        ExportDialog dialog;
        part<QPushButton>(dialog, "helpButton")->click();
        QCOMPARE(boxes.boxes.size(), 1);
        QVERIFY(!boxes.boxes.first().parent);
        QCOMPARE(boxes.texts().first(), QStringLiteral("Help: ") + rules);
    }
};

QTEST_MAIN(TestExportDialog)
#include "tst_ExportDialog.moc"
