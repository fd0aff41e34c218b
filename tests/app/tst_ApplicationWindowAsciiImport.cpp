/*
 * Checks how the main window imports text files: into new tables, as new columns or rows of the
 * active table, or over its cells, and through the import dialog. Each test writes small input
 * files to a shared temporary folder, runs the import either by a direct call or through a modal
 * dialog answered by a callback, then compares tables, window state, undo steps, message boxes and
 * settings. Settings are emptied before each test, so what an earlier one stored cannot leak in.
 * Tests that merge into a table must first make one active, and they take undo counts after that
 * setup so that only the import is measured.
 */
#include "app/ApplicationWindow.h"
#include "common/MainWindowTest.h"
#include "common/MessageBoxRecorder.h"
#include "common/ModalDialogAnswerer.h"
#include "common/ShownMainWindow.h"
#include "common/WindowNames.h"
#include "core/Project.h"
#include "core/column/Column.h"
#include "dialogs/ImportASCIIDialog.h"
#include "project/FolderListView.h"
#include "scripting/Note.h"
#include "table/Table.h"
#include "table/future_Table.h"
#include "widgets/Workspace.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Mode = ImportASCIIDialog::ImportMode;

// Finds a child widget of the dialog by its object name and class. The result is null when either
// does not match, and callers use it unchecked, so renaming a widget in the dialog means changing
// the name here too.
template <class Widget>
Widget *part(const QWidget *dialog, const char *name)
{
    return dialog->findChild<Widget *>(QLatin1String(name));
}

// The cells of \a table's column \a column from row \a first on, numbers in their shortest
// form, "-" for an empty cell.
QStringList cells(const Table *table, int column, int first = 0)
{
    const Column *cells = table->column(column);
    QStringList texts;
    // Index 0 of the result is row \a first, not row 0: with first = 9, entry 1 describes row 10.
    for (int row = first; row < table->numRows(); ++row) {
        // A column can hold fewer rows than the table shows, so rows past its end count as empty
        // too and are never read from it.
        if (row >= cells->rowCount() || cells->isInvalidAt(row))
            texts << QStringLiteral("-");
        else
            texts << (cells->columnMode() == Kelvaro::Text ? cells->textAt(row)
                                                           : QString::number(cells->valueAt(row)));
    }
    return texts;
}

} // namespace

class TestApplicationWindowAsciiImport : public MainWindowTest
{
    Q_OBJECT

private:
    // One folder serves all tests of the class. Tests that reuse a name simply overwrite the
    // earlier file, because opening for writing only truncates it.
    QTemporaryDir m_dir;

    // Writes \a text byte for byte and returns the full path, or an empty string if opening or
    // writing fails. The file is flushed and closed when the local QFile is destroyed on return,
    // so the importer sees the complete contents.
    QString file(const QString &name, const QByteArray &text) const
    {
        const QString path = m_dir.filePath(name);
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size())
            return QString();
        return path;
    }

    // Imports with the options a plain tab-separated numeric file needs, names from the first
    // line as \a names says.
    void import(const QStringList &files, Mode mode, bool names = true, bool numeric = true)
    {
        m_main->importASCII(files, mode, QStringLiteral("\t"), 0, names, false, false, numeric,
                            QLocale::c());
    }

    // A worksheet of \a rows rows, column c holding 100 * c + row, made the active window.
    Table *activeTable(int rows, int columns)
    {
        // The values tell where a cell came from: row 2 of column 1 holds 102. This stays
        // unambiguous as long as a table has at most 100 rows.
        Table *table = m_main->newTable(rows, columns);
        for (int c = 0; c < columns; ++c) {
            for (int row = 0; row < rows; ++row)
                table->setCell(row, c, 100 * c + row);
        }
        // The merging modes work on the active window, so the table has to be activated before the
        // import.
        m_main->workspace()->setActiveSubWindow(table->frame());
        // Filling the cells must not count as a change: with the project marked as saved here, a
        // later isSaved() speaks for the import alone.
        m_main->savedProject();
        return table;
    }

    // Runs the interactive import; \a act answers its dialog, then the dialog is accepted with
    // \a files typed, or cancelled without.
    void importInteractively(const std::function<void(ImportASCIIDialog *)> &act,
                             const QStringList &files = QStringList())
    {
        // The answerer has to exist before importASCII() is called, since that call blocks in the
        // modal dialog until something closes it.
        const ModalDialogAnswerer answer([&act, &files](QDialog *shown) {
            auto *dialog = qobject_cast<ImportASCIIDialog *>(shown);
            // An unexpected dialog is turned away at once so the test goes on instead of waiting
            // for a user.
            if (!dialog) {
                shown->reject();
                return;
            }
            act(dialog);
            if (files.isEmpty()) {
                dialog->reject();
                return;
            }
            // Each name gets its own quotes, with a space between them, as a file dialog expects
            // for several files: a.dat and b.dat become "a.dat" "b.dat".
            const QString typed =
                QLatin1Char('"') + files.join(QStringLiteral("\" \"")) + QLatin1Char('"');
            // The names go in after \a act has run, so a folder or filter chosen there cannot
            // disturb them. They are full paths and do not depend on the dialog's folder.
            part<QLineEdit>(dialog, "fileNameEdit")->setText(typed);
            shown->accept();
        });
        m_main->importASCII();
        // Fails if no dialog was seen. QVERIFY returns from this helper only, so the calling test
        // still runs on to its own checks.
        QVERIFY(answer.seen());
    }

    // The options the next import dialog starts with, which it shows and then cancels.
    AsciiImportOptions nextDialogOptions()
    {
        AsciiImportOptions shown;
        // With no files given, the dialog is cancelled after its options are copied, so looking at
        // them imports nothing.
        importInteractively([&shown](ImportASCIIDialog *dialog) { shown = dialog->options(); });
        return shown;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        QVERIFY(m_dir.isValid());
    }

    void init()
    {
        // Clearing comes before the base class's setup, so a main window prepared there cannot
        // pick up options remembered by an earlier test.
        QSettings().clear();
        MainWindowTest::init();
    }

    void newTablesFollowTheOrderOfTheNamesStepByStep()
    {
        const QByteArray text = "x\ty\n1\t2\n";
        const QStringList files = {file(QStringLiteral("b.dat"), text),
                                   file(QStringLiteral("A.dat"), text),
                                   file(QStringLiteral("a.dat"), text)};
        import(files, ImportASCIIDialog::NewTables);

        const QList<MyWidget *> windows = m_main->windowsList();
        QCOMPARE(windowNames(windows), QStringList({"Table1", "Table2", "Table3"}));
        // The files were passed as b, A, a and are expected as A, a, b, hence the indexes 1, 2, 0.
        const QStringList order = {files.at(1), files.at(2), files.at(0)};
        QPoint step;
        for (int i = 0; i < windows.size(); ++i) {
            auto *table = qobject_cast<Table *>(windows.at(i));
            QVERIFY(table);
            QCOMPARE(table->windowLabel(), order.at(i));
            QCOMPARE(table->captionPolicy(), MyWidget::Both);
            QCOMPARE(table->colNames(), QStringList({"x", "y"}));
            QCOMPARE(m_main->windowListView()
                         ->findItems(table->name(), Qt::MatchExactly)
                         .value(0)
                         ->text(4),
                     order.at(i));
            // The offset is measured on the first table: the width of its row header across, and
            // the height its frame adds around it down. Table i then has to sit at i times this
            // offset, which puts the first at the origin and the third at twice the offset.
            if (i == 0)
                step = QPoint(table->verticalHeaderWidth(),
                              table->frame()->height() - table->height());
            QCOMPARE(table->frame()->pos(), step * i);
        }
        // With a zero offset the position checks above would also pass for tables stacked on one
        // spot.
        QVERIFY(step.x() > 0 && step.y() > 0);
        QVERIFY(!m_main->isSaved());
    }

    void newColumnsJoinTheActiveTableWhateverTheirKind()
    {
        Table *target = activeTable(3, 2);
        // Both existing columns are made text although the import is numeric. Adding columns never
        // writes into them, so their kind must not stop it.
        target->setColumnType(0, Kelvaro::Text);
        target->setColumnType(1, Kelvaro::Text);
        const QString data = file(QStringLiteral("more.dat"), "p\tq\n7\t8\n9\t10\n");
        const MessageBoxRecorder boxes;
        // Creating the table and changing the column types may have pushed steps of their own, so
        // the count is taken only now.
        const int steps = m_main->project()->undoStack()->count();
        import({data}, ImportASCIIDialog::NewColumns);

        QVERIFY(boxes.boxes.isEmpty());
        QCOMPARE(target->colNames(), QStringList({"1", "2", "p", "q"}));
        QCOMPARE(target->columnType(2), int(Kelvaro::Numeric));
        // The file has two rows and the table three, so the last cell of the new column stays
        // empty.
        QCOMPARE(cells(target, 3), QStringList({"8", "10", "-"}));
        QCOMPARE(target->windowLabel(), data);
        QCOMPARE(m_main->project()->undoStack()->count(), steps + 1);
        QVERIFY(!m_main->isSaved());
        QCOMPARE(m_main->lastModified(), target);
    }

    void newRowsGoBelowWithNewColumnsForTheRest()
    {
        Table *target = activeTable(3, 2);
        const QString data = file(QStringLiteral("rows.dat"), "1\t2\t3\t4\n5\t6\t7\t8\n");
        QUndoStack *stack = m_main->project()->undoStack();
        const int steps = stack->count();
        import({data}, ImportASCIIDialog::NewRows, false);

        // The first line is data here, so the two columns the table lacked get generated names
        // instead of names from the file.
        QCOMPARE(target->colNames(), QStringList({"1", "2", "new_by_import1", "new_by_import2"}));
        QCOMPARE(target->colPlotDesignation(3), Kelvaro::Y);
        QCOMPARE(target->numRows(), 5);
        QCOMPARE(cells(target, 0), QStringList({"0", "1", "2", "1", "5"}));
        QCOMPARE(cells(target, 1), QStringList({"100", "101", "102", "2", "6"}));
        // A column added by the import is empty beside the three old rows and filled only in the
        // two appended ones.
        QCOMPARE(cells(target, 3), QStringList({"-", "-", "-", "4", "8"}));

        // One step takes the whole import back.
        QCOMPARE(stack->count(), steps + 1);
        stack->undo();
        QCOMPARE(target->numCols(), 2);
        QCOMPARE(target->numRows(), 3);
        QCOMPARE(cells(target, 1), QStringList({"100", "101", "102"}));
    }

    void overwriteReplacesTheFirstRowsAndAppendsTheRestOfTheColumns()
    {
        Table *target = activeTable(30, 3);
        // Ten data rows against thirty in the table: the first column counts 0, -1 down to -9, the
        // others repeat -1 to -4. None of the negative values can be mistaken for an old cell.
        QByteArray text = "a\tb\tc\td\te\n";
        for (int row = 0; row < 10; ++row)
            text += QByteArray::number(-row) + "\t-1\t-2\t-3\t-4\n";
        import({file(QStringLiteral("over.dat"), text)}, ImportASCIIDialog::Overwrite);

        QCOMPARE(target->numRows(), 30);
        QCOMPARE(target->colNames(), QStringList({"a", "b", "c", "d", "e"}));
        // Rows 8 to 11 straddle the edge of the import: -8 and -9 come from the file, 10 and 11
        // are the table's own values.
        QCOMPARE(cells(target, 0).mid(8, 4), QStringList({"-8", "-9", "10", "11"}));
        QCOMPARE(target->cell(9, 2), -2.0);
        // The first row below the imported ones keeps its old value, 100 * 2 + 10.
        QCOMPARE(target->cell(10, 2), 210.0);
        QCOMPARE(target->cell(29, 2), 229.0);
        // Reading from row 9 gives the last imported value and then the first empty cell of a
        // column the table did not have before.
        QCOMPARE(cells(target, 4, 9).mid(0, 2), QStringList({"-4", "-"}));
    }

    void overwriteGrowsAShorterTable()
    {
        Table *target = activeTable(2, 1);
        import({file(QStringLiteral("long.dat"), "1\n2\n3\n4\n")}, ImportASCIIDialog::Overwrite,
               false);
        QCOMPARE(target->numRows(), 4);
        QCOMPARE(cells(target, 0), QStringList({"1", "2", "3", "4"}));
    }

    void columnOfTheWrongKindStopsTheImport_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<QString>("message");
        QTest::newRow("numbers below texts")
            << int(ImportASCIIDialog::NewRows) << true
            << "Numeric data cannot be imported into non-numeric column \"2\".";
        QTest::newRow("texts over numbers")
            << int(ImportASCIIDialog::Overwrite) << false
            << "Non-numeric data cannot be imported into non-text column \"2\".";
    }

    void columnOfTheWrongKindStopsTheImport()
    {
        QFETCH(int, mode);
        QFETCH(bool, numeric);
        QFETCH(QString, message);
        Table *target = activeTable(2, 2);
        // The first column is of the kind the import reads, the second is not.
        target->setColumnType(numeric ? 1 : 0, Kelvaro::Text);
        // The first file reaches the fitting column only; the second the other one too.
        const QStringList files = {file(QStringLiteral("one.dat"), "7\n"),
                                   file(QStringLiteral("two.dat"), "8\t9\n")};
        const MessageBoxRecorder boxes;
        m_main->importASCII(files, mode, QStringLiteral("\t"), 0, false, false, false, numeric,
                            QLocale::c());

        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.at(0).icon, QMessageBox::Critical);
        QCOMPARE(boxes.boxes.at(0).title, QStringLiteral("ASCII Import Failed"));
        QCOMPARE(boxes.boxes.at(0).text, message);
        // What the first file brought stays although the second one fails. New rows put its 7
        // below the two existing rows, at row 2, while overwriting puts it at row 0.
        QCOMPARE(cells(target, 0).value(mode == ImportASCIIDialog::NewRows ? 2 : 0),
                 QStringLiteral("7"));
        QCOMPARE(target->numCols(), 2);
        // The label is not set when the import stops, even though one file was read.
        QVERIFY(target->windowLabel().isEmpty());
    }

    void mergingWithoutAnActiveTableDoesNothing()
    {
        // The only window is a note, so there is an active window but no table to merge into.
        m_main->newNote();
        m_main->savedProject();
        const MessageBoxRecorder boxes;
        for (Mode mode : {ImportASCIIDialog::NewColumns, ImportASCIIDialog::NewRows,
                          ImportASCIIDialog::Overwrite})
            import({file(QStringLiteral("x.dat"), "1\n")}, mode);
        // Each of the three modes has to end silently: no message, no new window and no change to
        // the project.
        QVERIFY(boxes.boxes.isEmpty());
        QCOMPARE(m_main->windowsList().size(), 1);
        QVERIFY(m_main->isSaved());
    }

    void unreadableFileIsReported()
    {
        const MessageBoxRecorder boxes;
        // Only the path is built; no file is written under it.
        const QString missing = m_dir.filePath(QStringLiteral("missing.dat"));
        import({missing}, ImportASCIIDialog::NewTables);
        QVERIFY(m_main->windowsList().isEmpty());
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.at(0).icon, QMessageBox::Warning);
        QVERIFY(boxes.boxes.at(0).text.contains(missing));
    }

    // The dialog and dropped files come here with the options chosen or remembered.
    void quotedFieldsReadWhole()
    {
        const QString name = file(
            QStringLiteral("quoted.csv"),
            "\"Name\",\"Note\"\n\"Hong Kong, China\",\"said \"\"hi\"\"\nthen left\"\nx,\"open\n");
        const MessageBoxRecorder boxes;
        m_main->importASCII({name}, ImportASCIIDialog::NewTables, QStringLiteral(","), 0, true,
                            false, false, false, QLocale::c());
        QCOMPARE(m_main->windowsList().size(), 1);
        auto *table = qobject_cast<Table *>(m_main->windowsList().at(0));
        QVERIFY(table);
        QCOMPARE(table->colNames(), QStringList({"Name", "Note"}));
        QCOMPARE(cells(table, 0), QStringList({"Hong Kong, China", "x"}));
        QCOMPARE(cells(table, 1), QStringList({"said \"hi\"\nthen left", "open"}));
        // The last quote is never closed: the user learns where it opens.
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.at(0).title, QStringLiteral("ASCII Import"));
        QVERIFY2(boxes.boxes.at(0).text.contains(QStringLiteral("line 4 is never closed")),
                 qPrintable(boxes.boxes.at(0).text));
    }

    void fileWithoutDataLeavesNothingBehind_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("reason");
        // The length is passed explicitly because the data contains zero bytes, at which a plain
        // string constructor would stop. The literal is split after \x7f since the E that follows
        // would otherwise be read as another hex digit.
        const QByteArray binary("\x7f"
                                "ELF\x02\x01\0\0\x03",
                                9);
        const struct {
            const char *name;
            Mode mode;
        } modes[] = {{"new table", ImportASCIIDialog::NewTables},
                     {"new columns", ImportASCIIDialog::NewColumns},
                     {"new rows", ImportASCIIDialog::NewRows},
                     {"overwrite", ImportASCIIDialog::Overwrite}};
        // Every kind of empty content is crossed with every mode, giving sixteen rows.
        for (const auto &mode : modes) {
            QTest::addRow("binary, %s", mode.name)
                << binary << int(mode.mode) << "This is not a text file";
            QTest::addRow("empty, %s", mode.name)
                << QByteArray() << int(mode.mode) << "holds no data";
            QTest::addRow("blank lines, %s", mode.name)
                << QByteArray("\n\n") << int(mode.mode) << "holds no data";
            // The first line is used up as column names, and the second holds only a separator, so
            // no cell has a value.
            QTest::addRow("names only, %s", mode.name)
                << QByteArray("x\ty\n\t\n") << int(mode.mode) << "holds no data";
        }
    }

    // A file imported as text that gives nothing leaves neither a worksheet nor an undo step,
    // and the user is told.
    void fileWithoutDataLeavesNothingBehind()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, mode);
        QFETCH(QString, reason);
        const bool newTable = mode == ImportASCIIDialog::NewTables;
        Table *target = newTable ? nullptr : activeTable(2, 2);
        QUndoStack *stack = m_main->project()->undoStack();
        const int steps = stack->count();
        const QString name = file(QStringLiteral("nothing.dat"), bytes);
        const MessageBoxRecorder boxes;
        // The columns are named by the first line, as the dialog offers by default.
        import({name}, Mode(mode));

        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.at(0).title,
                 newTable ? QStringLiteral("ASCII Import") : QStringLiteral("ASCII Import Failed"));
        QVERIFY2(boxes.boxes.at(0).text.contains(reason), qPrintable(boxes.boxes.at(0).text));
        QVERIFY(boxes.boxes.at(0).text.contains(name));
        QCOMPARE(stack->count(), steps);
        // Count and index are both compared: a step pushed and then undone would leave the index
        // right but the count one too high.
        QCOMPARE(stack->index(), steps);
        QVERIFY(m_main->isSaved());
        if (newTable) {
            QVERIFY(m_main->windowsList().isEmpty());
            return;
        }
        QCOMPARE(m_main->windowsList().size(), 1);
        QCOMPARE(target->numCols(), 2);
        QCOMPARE(cells(target, 1), QStringList({"100", "101"}));
        QVERIFY(target->windowLabel().isEmpty());
    }

    void modeBoxNeedsAnActiveTable_data()
    {
        QTest::addColumn<QString>("active");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("no window") << "" << false;
        QTest::newRow("a note") << "note" << false;
        QTest::newRow("a table") << "table" << true;
    }

    void modeBoxNeedsAnActiveTable()
    {
        QFETCH(QString, active);
        QFETCH(bool, enabled);
        if (active == QLatin1String("note"))
            m_main->workspace()->setActiveSubWindow(m_main->newNote()->frame());
        else if (active == QLatin1String("table"))
            activeTable(1, 1);
        // Both results start with values the checks reject, so the test fails if the callback
        // never runs.
        bool modeEnabled = !enabled;
        int mode = -1;
        importInteractively([&](ImportASCIIDialog *dialog) {
            modeEnabled = part<QComboBox>(dialog, "importModeBox")->isEnabled();
            mode = dialog->importMode();
        });
        QCOMPARE(modeEnabled, enabled);
        // New tables is the preselected mode even when a table is active and the box can be
        // changed.
        QCOMPARE(mode, int(ImportASCIIDialog::NewTables));
    }

    void optionsAreRememberedOnlyWhenAsked_data()
    {
        QTest::addColumn<bool>("remember");
        QTest::newRow("not remembered") << false;
        QTest::newRow("remembered") << true;
    }

    void optionsAreRememberedOnlyWhenAsked()
    {
        QFETCH(bool, remember);
        // One line to skip, one with names and one of data. The values need both the semicolon as
        // separator and the comma as decimal sign: 1,5 has to arrive as 1.5.
        const QString data = file(QStringLiteral("semi.csv"), "skipped\nu;v\n1,5;2\n");
        importInteractively(
            [remember](ImportASCIIDialog *dialog) {
                part<QComboBox>(dialog, "separatorBox")->setEditText(QStringLiteral(";"));
                part<QSpinBox>(dialog, "ignoredLinesBox")->setValue(1);
                part<QCheckBox>(dialog, "stripSpacesBox")->setChecked(true);
                // Entry 2 is the German number format, stored below as de_DE.
                part<QComboBox>(dialog, "decimalSeparatorsBox")->setCurrentIndex(2);
                part<QCheckBox>(dialog, "rememberBox")->setChecked(remember);
            },
            {data});

        // The import takes the dialog's options either way.
        auto *table = qobject_cast<Table *>(m_main->windowsList().value(0));
        QVERIFY(table);
        QCOMPARE(table->colNames(), QStringList({"u", "v"}));
        QCOMPARE(table->cell(0, 0), 1.5);

        QSettings settings;
        // An absent key yields an invalid QVariant, so this also proves that nothing was written
        // when remembering was off.
        QCOMPARE(settings.value(QStringLiteral("ImportASCII/ColumnSeparator")),
                 remember ? QVariant(QStringLiteral(";")) : QVariant());
        if (remember) {
            QCOMPARE(settings.value(QStringLiteral("ImportASCII/IgnoreLines")).toInt(), 1);
            QCOMPARE(settings.value(QStringLiteral("ImportASCII/StripSpaces")).toBool(), true);
            QCOMPARE(settings.value(QStringLiteral("ImportASCII/AsciiImportLocale")).toString(),
                     QStringLiteral("de_DE"));
        }
        // A second dialog shows what survived: the chosen options if remembered, otherwise tab, no
        // ignored lines, no stripping and the C locale.
        const AsciiImportOptions next = nextDialogOptions();
        QCOMPARE(next.columnSeparator, remember ? QStringLiteral(";") : QStringLiteral("\t"));
        QCOMPARE(next.ignoredLines, remember ? 1 : 0);
        QCOMPARE(next.stripSpaces, remember);
        QCOMPARE(next.asciiImportLocale.name(),
                 remember ? QStringLiteral("de_DE") : QStringLiteral("C"));
    }

    void dialogStartsWhereTheLastOneWasLeft()
    {
        const QString data = file(QStringLiteral("tab.tsv"), "1\n2\n");
        const QString tsv = QStringLiteral("Tab Separated Values (*.TSV *.tsv)");
        importInteractively(
            [&tsv, &data](ImportASCIIDialog *dialog) {
                dialog->selectNameFilter(tsv);
                // The options part starts out open, so a single click folds it away.
                part<QPushButton>(dialog, "extensionToggle")->click();
                dialog->setDirectory(QFileInfo(data).absolutePath());
            },
            {data});
        QString filter;
        // Starts as true, the opposite of what is expected, so an unread value cannot pass.
        bool extended = true;
        QString folder;
        importInteractively([&](ImportASCIIDialog *dialog) {
            filter = dialog->selectedNameFilter();
            extended = dialog->isExtended();
            folder = dialog->directory().absolutePath();
        });
        QCOMPARE(filter, tsv);
        QVERIFY(!extended);
        QCOMPARE(folder, QFileInfo(data).absolutePath());
    }

    void storedOptionsFillTheDialog_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("shownSeparator");
        QTest::addColumn<int>("localeEntry");
        QTest::newRow("nothing stored") << ""
                                        << ""
                                        << "TAB" << 1;
        // Separators are stored with a backslash and a letter for tab and space, not with the
        // characters themselves. Some combinations are shown by name, such as ;TAB, while the bar
        // with a tab appears just as it was stored. A locale without an entry of its own selects
        // entry 0.
        QTest::newRow("semicolon and tab, German") << ";\\t"
                                                   << "de_DE"
                                                   << ";TAB" << 2;
        QTest::newRow("bar and tab, French") << "|\\t"
                                             << "fr_FR"
                                             << "|\\t" << 3;
        QTest::newRow("space, another locale") << "\\s"
                                               << "pt_BR"
                                               << "SPACE" << 0;
    }

    void storedOptionsFillTheDialog()
    {
        QFETCH(QString, separator);
        QFETCH(QString, locale);
        QFETCH(QString, shownSeparator);
        QFETCH(int, localeEntry);
        // The settings are written while no main window exists, and the new window is created
        // afterwards. It thus starts with the stored values, and the old one has no chance to
        // change them.
        m_main.reset();
        if (!separator.isEmpty()) {
            QSettings settings;
            settings.setValue(QStringLiteral("ImportASCII/ColumnSeparator"), separator);
            settings.setValue(QStringLiteral("ImportASCII/AsciiImportLocale"), locale);
        }
        m_main = shownMainWindow();
        QVERIFY(m_main);
        QString shown;
        int entry = -1;
        importInteractively([&](ImportASCIIDialog *dialog) {
            shown = part<QComboBox>(dialog, "separatorBox")->currentText();
            entry = part<QComboBox>(dialog, "decimalSeparatorsBox")->currentIndex();
        });
        QCOMPARE(shown, shownSeparator);
        QCOMPARE(entry, localeEntry);
    }

    void importCommandOpensTheDialog()
    {
        const ModalDialogAnswerer answer([](QDialog *shown) {
            QVERIFY(qobject_cast<ImportASCIIDialog *>(shown));
            shown->reject();
        });
        // Triggering the action tests its connection to the import as well, which a direct call to
        // importASCII() would bypass. Exactly one action may carry this name.
        const QList<QAction *> actions =
            m_main->findChildren<QAction *>(QStringLiteral("actionImportASCII"));
        QCOMPARE(actions.size(), 1);
        actions.first()->trigger();
        QVERIFY(answer.seen());
    }
};

// Supplies main() with an application object, which the widgets need. The class is declared in a
// source file, so its generated meta-object code has to be included below it.
QTEST_MAIN(TestApplicationWindowAsciiImport)
#include "tst_ApplicationWindowAsciiImport.moc"
