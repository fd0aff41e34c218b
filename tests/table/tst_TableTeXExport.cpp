/*
 * Exports tables to TeX files and compares the files byte by byte, first through export_to_TeX
 * directly and then through the export dialog. The table part does not open that dialog itself: it
 * emits a request, which a test connects to the dialog's exportTable or leaves to the main window.
 * The dialogs block until they are closed, so each test sets up its answerer or timer before it
 * opens one. The last tests use the same pattern for the dialog that resizes the table, and check
 * its undo steps.
 */
#include "common/MessageBoxAnswer.h"
#include "common/ModalDialogAnswerer.h"
#include "common/TableInProject.h"
#include "common/TableWindow.h"

#include "app/ApplicationWindow.h"
#include "core/Project.h"
#include "core/column/Column.h"
#include "dialogs/TeXTableExportDialog.h"
#include "table/TeXTableSettings.h"
#include "dialogs/TeXTableSettingsWidget.h"
#include "table/Table.h"
#include "table/future_Table.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

namespace {

// Lets every column of \a w show its numbers in their shortest form.
void showShortest(TableWindow &w)
{
    for (int c = 0; c < w.window->numCols(); ++c)
        showNumbersShortest(w.window->column(c));
}

// A window T whose columns hold the given texts, row by row.
void fill(TableWindow &w, const QList<QStringList> &rows)
{
    // Done before the texts are set, so that a cell holding 1 is exported as "1" and not with a
    // fixed number of decimals.
    showShortest(w);
    w.window->setNumRows(rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows.at(r).size(); ++c)
            w.window->setText(r, c, rows.at(r).at(c));
    }
}

// A file that cannot be opened gives a marker text, so that it is not mistaken for an empty file
// and shows up in the comparison.
QByteArray readAll(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The alignment numbers used here are 0 for left, 1 for centred and 2 for right.
TeXTableSettings options(bool caption, bool labels, int alignment)
{
    TeXTableSettings settings;
    settings.with_caption = caption;
    settings.with_labels = labels;
    settings.columns_alignment = alignment;
    return settings;
}

// The part of w asks for its export dialog as the worksheets of a main window have it
// answered.
void answerTeXExport(TableWindow &w)
{
    // Without this connection the part's request has no receiver in a bare TableWindow and no
    // dialog would open.
    QObject::connect(w.window->table(), &future::Table::texTableExportRequested,
                     &TeXTableExportDialog::exportTable);
}

} // namespace

class TestTableTeXExport : public QObject
{
    Q_OBJECT

private slots:
    void exportsExactBytes_data();
    void exportsExactBytes();
    void exportsTheRowsAndColumnsTheSelectionTouches();
    void exportsEverythingWithoutView();
    void reportsAnUnwritableFile();
    void dialogAppendsTheSuffixOnlyWhenMissing_data();
    void dialogAppendsTheSuffixOnlyWhenMissing();
    void dialogCancelledWritesNothing();
    void exportActionOpensTheDialog();
    void mainWindowAnswersTheRequestOnce();

    void dimensionsDialogResizesInTwoUndoSteps();
    void dimensionsDialogCancelledOrUnchangedChangesNothing_data();
    void dimensionsDialogCancelledOrUnchangedChangesNothing();
    void dimensionsDialogShowsItsForm();

private:
    // The folder is removed with the test object. The tests share it, so they use file or folder
    // names of their own.
    QTemporaryDir m_dir;
};

void TestTableTeXExport::exportsExactBytes_data()
{
    QTest::addColumn<bool>("caption");
    QTest::addColumn<bool>("labels");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QByteArray>("bytes");
    const QStringList ab{QStringLiteral("A"), QStringLiteral("B")};
    // The caption brings the surrounding table environment with it; without a caption the output
    // starts at tabular. The caption text is the table's name, T.
    QTest::newRow("caption, labels, centred")
        << true << true << 1 << ab
        << QByteArray("\\begin{table} \n \\caption{T}\n\\begin{tabular}{|*{2}{c|}}\n\\hline \n"
                      "A & B\\\\ \\hline \n1 & 2 \\\\ \\hline \n 3 & 4 \\\\ \\hline \n "
                      "\\end{tabular} \n\\end{table} \n");
    // The second data line begins with a space because the line before it ends in a newline and a
    // space; the first follows the header's newline directly. Such spaces are part of the compared
    // bytes.
    QTest::newRow("plain, right")
        << false << false << 2 << ab
        << QByteArray("\\begin{tabular}{|*{2}{r|}}\n\\hline \n1 & 2 \\\\ \\hline \n "
                      "3 & 4 \\\\ \\hline \n \\end{tabular} \n");
    QTest::newRow("left") << false << false << 0 << ab
                          << QByteArray("\\begin{tabular}{|*{2}{l|}}\n\\hline \n"
                                        "1 & 2 \\\\ \\hline \n 3 & 4 \\\\ \\hline \n "
                                        "\\end{tabular} \n");
    // 7 is none of the known alignments and is written as c, the same as 1.
    QTest::newRow("unknown alignment is centred, ampersands unchanged")
        << false << true << 7 << QStringList{QStringLiteral("a&b"), QStringLiteral("B")}
        << QByteArray("\\begin{tabular}{|*{2}{c|}}\n\\hline \na&b & B\\\\ \\hline \n"
                      "1 & 2 \\\\ \\hline \n 3 & 4 \\\\ \\hline \n \\end{tabular} \n");
}

void TestTableTeXExport::exportsExactBytes()
{
    QFETCH(bool, caption);
    QFETCH(bool, labels);
    QFETCH(int, alignment);
    QFETCH(QStringList, names);
    QFETCH(QByteArray, bytes);
    TableWindow w(names);
    fill(w, {{"1", "2"}, {"3", "4"}});
    const QString fileName = m_dir.filePath(QStringLiteral("bytes.tex"));
    TeXTableSettings settings = options(caption, labels, alignment);
    QVERIFY(w.window->table()->export_to_TeX(fileName, settings));
    QCOMPARE(readAll(fileName), bytes);
}

void TestTableTeXExport::exportsTheRowsAndColumnsTheSelectionTouches()
{
    TableWindow w({"a", "b", "c", "d", "e"}, 7);
    showShortest(w);
    for (int r = 0; r < 7; ++r) {
        // The value tells its place: 31 is row index 3, column index 1.
        for (int c = 0; c < 5; ++c)
            w.window->setCell(r, c, 10 * r + c);
    }
    // Columns 2 and 4, rows 3 to 5, as cells that are not a rectangle.
    w.window->setCellSelected(2, 1);
    // The two cells touch column indexes 1 and 3 and row indexes 2 and 4. Row 3 is exported
    // although nothing in it is selected, because the rows run from first to last, while column c
    // in between is left out.
    w.window->setCellSelected(4, 3);
    const QString fileName = m_dir.filePath(QStringLiteral("selection.tex"));
    TeXTableSettings settings = options(false, true, 1);
    QVERIFY(w.window->table()->export_to_TeX(fileName, settings));
    QCOMPARE(readAll(fileName),
             QByteArray("\\begin{tabular}{|*{2}{c|}}\n\\hline \nb & d\\\\ \\hline \n"
                        "21 & 23 \\\\ \\hline \n 31 & 33 \\\\ \\hline \n 41 & 43 \\\\ \\hline \n "
                        "\\end{tabular} \n"));
}

void TestTableTeXExport::exportsEverythingWithoutView()
{
    // Built with no rows, two columns and no window around it. Without a view there is no
    // selection to ask for, so both columns are exported.
    future::Table table(nullptr, 0, 2, QStringLiteral("Bare"));
    const QString fileName = m_dir.filePath(QStringLiteral("bare.tex"));
    TeXTableSettings settings = options(true, false, 1);
    QVERIFY(table.export_to_TeX(fileName, settings));
    // No rows still gives one data line, for row 0.
    QCOMPARE(readAll(fileName),
             QByteArray("\\begin{table} \n \\caption{Bare}\n\\begin{tabular}{|*{2}{c|}}\n"
                        "\\hline \n &  \\\\ \\hline \n \\end{tabular} \n\\end{table} \n"));
}

void TestTableTeXExport::reportsAnUnwritableFile()
{
    TableWindow w({"A"});
    // The folders in this path do not exist, so opening the file for writing fails.
    const QString fileName = m_dir.filePath(QStringLiteral("no/such/folder/x.tex"));
    TeXTableSettings settings;
    // Must exist before the export starts, since the error box blocks until it is answered.
    MessageBoxAnswer answer(QStringLiteral("OK"));
    QVERIFY(!w.window->table()->export_to_TeX(fileName, settings));
    QVERIFY(answer.answered);
    QCOMPARE(answer.title, QStringLiteral("TeX Export Error"));
    QVERIFY(answer.text.contains(fileName));
    QVERIFY(!QFile::exists(fileName));
    // A wait cursor set for the export has to be taken back on the failure path too.
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestTableTeXExport::dialogAppendsTheSuffixOnlyWhenMissing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    // An empty typed name means that the test leaves the name suggested by the dialog, T, as it
    // is.
    QTest::newRow("preselected name") << QString() << QStringLiteral("T.tex");
    QTest::newRow("typed without suffix") << QStringLiteral("out") << QStringLiteral("out.tex");
    QTest::newRow("typed with suffix") << QStringLiteral("has.tex") << QStringLiteral("has.tex");
}

void TestTableTeXExport::dialogAppendsTheSuffixOnlyWhenMissing()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    TableWindow w({"A"}, 1);
    answerTeXExport(w);
    showShortest(w);
    w.window->setCell(0, 0, 5);
    // Each data row has a folder of its own, so the listing below can demand exactly one file.
    const QString dir = m_dir.filePath(QTest::currentDataTag());
    QVERIFY(QDir().mkpath(dir));
    // Runs while the dialog is open and ends by accepting it; the call that shows the dialog
    // returns only after that.
    ModalDialogAnswerer answerer([&](QDialog *dialog) {
        auto *fileDialog = qobject_cast<TeXTableExportDialog *>(dialog);
        QVERIFY(fileDialog);
        QCOMPARE(fileDialog->windowTitle(), QStringLiteral("TeX table export dialog"));
        QCOMPARE(fileDialog->nameFilters(), QStringList{QStringLiteral("*.tex")});
        fileDialog->setDirectory(dir);
        // This is the object name of the name field in Qt's own file dialog; a native dialog of
        // the platform would not have it.
        auto *name = fileDialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        // The suggested name has no suffix yet; T.tex comes about when the dialog is accepted.
        if (typed.isEmpty())
            QCOMPARE(name->text(), QStringLiteral("T"));
        else
            name->setText(typed);
        fileDialog->findChild<QCheckBox *>(QStringLiteral("captionCheckBox"))->setChecked(false);
        fileDialog->findChild<QCheckBox *>(QStringLiteral("labelsCheckBox"))->setChecked(false);
        // Right alignment and the two cleared boxes differ from the centred export with caption
        // and labels, and the r in the expected bytes shows that the choices reach the file.
        fileDialog->findChild<QRadioButton *>(QStringLiteral("rightButton"))->setChecked(true);
        dialog->accept();
    });
    w.window->table()->showTeXTableExportDialog();
    QVERIFY(answerer.seen());
    // One exact name in the listing rules out both a missing suffix and a doubled one such as
    // has.tex.tex.
    QCOMPARE(QDir(dir).entryList(QDir::Files), QStringList{written});
    QCOMPARE(readAll(QDir(dir).filePath(written)),
             QByteArray("\\begin{tabular}{|*{1}{r|}}\n\\hline \n5 \\\\ \\hline \n "
                        "\\end{tabular} \n"));
}

void TestTableTeXExport::dialogCancelledWritesNothing()
{
    TableWindow w({"A"});
    answerTeXExport(w);
    const QString dir = m_dir.filePath(QStringLiteral("cancel"));
    QVERIFY(QDir().mkpath(dir));
    ModalDialogAnswerer answerer([&](QDialog *dialog) {
        // Points the dialog at the empty folder, so that a file written in spite of the cancel
        // would be found there.
        static_cast<QFileDialog *>(dialog)->setDirectory(dir);
        dialog->reject();
    });
    w.window->table()->showTeXTableExportDialog();
    QVERIFY(answerer.seen());
    QVERIFY(QDir(dir).entryList(QDir::Files).isEmpty());
}

void TestTableTeXExport::exportActionOpensTheDialog()
{
    TableWindow w({"A"});
    answerTeXExport(w);
    bool sawExportDialog = false;
    ModalDialogAnswerer answerer([&](QDialog *dialog) {
        sawExportDialog = qobject_cast<TeXTableExportDialog *>(dialog) != nullptr;
        dialog->reject();
    });
    // The action is looked up by its visible text and triggered as a menu would do it, which
    // covers the path from action to request to dialog.
    for (QAction *action : w.window->table()->findChildren<QAction *>()) {
        if (action->text() == QLatin1String("Export to TeX..."))
            action->trigger();
    }
    QVERIFY(sawExportDialog);
}

// The connection to the dialog is made when a window is registered. A second registration must not
// connect twice, or one request would open two dialogs in a row.
void TestTableTeXExport::mainWindowAnswersTheRequestOnce()
{
    ApplicationWindow main;
    future::Table *part = main.newTable()->table();
    // Undoing the removal brings the part back, which registers its window again.
    part->remove();
    main.project()->undoStack()->undo();
    int dialogs = 0;
    QTimer answer;
    // The dialog runs its own event loop, in which this timer keeps firing, so it also closes a
    // second dialog and counts it.
    connect(&answer, &QTimer::timeout, this, [&dialogs] {
        auto *dialog = qobject_cast<TeXTableExportDialog *>(QApplication::activeModalWidget());
        // The visibility test keeps a dialog that is already closing from being counted again.
        if (dialog && dialog->isVisible()) {
            ++dialogs;
            dialog->reject();
        }
    });
    // Has to be started before the request, which does not return until the dialog is closed.
    answer.start(10);
    part->showTeXTableExportDialog();
    QCOMPARE(dialogs, 1);
}

void TestTableTeXExport::dimensionsDialogResizesInTwoUndoSteps()
{
    TableWindow w({"1", "2"}, 30);
    future::Table *table = w.window->table();
    // Changes both numbers and presses the real OK button, so the button's connection is tested as
    // well.
    ModalDialogAnswerer answerer([](QDialog *dialog) {
        dialog->findChild<QSpinBox *>(QStringLiteral("rowsSpinBox"))->setValue(40);
        dialog->findChild<QSpinBox *>(QStringLiteral("columnsSpinBox"))->setValue(4);
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    // Through the action, as the menu runs it.
    for (QAction *action : table->findChildren<QAction *>()) {
        if (action->text() == QLatin1String("&Dimensions"))
            action->trigger();
    }
    QVERIFY(answerer.seen());
    QCOMPARE(table->rowCount(), 40);
    QCOMPARE(table->columnCount(), 4);
    QCOMPARE(w.stack()->count(), 2);
    // The first undo takes back the rows while the four columns stay, so the columns were changed
    // first and the rows second.
    w.stack()->undo();
    QCOMPARE(table->rowCount(), 30);
    QCOMPARE(table->columnCount(), 4);
    w.stack()->undo();
    QCOMPARE(table->columnCount(), 2);
}

void TestTableTeXExport::dimensionsDialogCancelledOrUnchangedChangesNothing_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("cancelled after edits") << false;
    QTest::newRow("accepted without edits") << true;
}

void TestTableTeXExport::dimensionsDialogCancelledOrUnchangedChangesNothing()
{
    QFETCH(bool, accept);
    TableWindow w({"1", "2"}, 30);
    ModalDialogAnswerer answerer([accept](QDialog *dialog) {
        // Accepting with the numbers untouched must leave no step on the undo stack, not even an
        // empty one.
        if (accept) {
            dialog->accept();
            return;
        }
        // Both edits would shrink the table if they were applied; the cancel has to discard them.
        dialog->findChild<QSpinBox *>(QStringLiteral("rowsSpinBox"))->setValue(3);
        dialog->findChild<QSpinBox *>(QStringLiteral("columnsSpinBox"))->setValue(0);
        dialog->reject();
    });
    w.window->table()->dimensionsDialog();
    QVERIFY(answerer.seen());
    QCOMPARE(w.window->table()->rowCount(), 30);
    QCOMPARE(w.window->table()->columnCount(), 2);
    QCOMPARE(w.stack()->count(), 0);
}

void TestTableTeXExport::dimensionsDialogShowsItsForm()
{
    TableWindow w({"1", "2", "3"}, 7);
    // The form is examined inside this function because its widgets are at hand while the dialog
    // is open.
    ModalDialogAnswerer answerer([](QDialog *dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("DimensionsDialog"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Set Table Dimensions"));
        auto *rows = dialog->findChild<QSpinBox *>(QStringLiteral("rowsSpinBox"));
        auto *columns = dialog->findChild<QSpinBox *>(QStringLiteral("columnsSpinBox"));
        // The fields start with the current size of the table, which is why accepting at once
        // changes nothing.
        QCOMPARE(rows->value(), 7);
        QCOMPARE(columns->value(), 3);
        // Zero must be allowed, as the last step of this test relies on it.
        QCOMPARE(rows->minimum(), 0);
        QCOMPARE(rows->maximum(), 999999999);
        QCOMPARE(columns->maximum(), 999999999);
        // Zero columns and zero rows empty the table.
        rows->setValue(0);
        columns->setValue(0);
        dialog->accept();
    });
    w.window->table()->dimensionsDialog();
    QVERIFY(answerer.seen());
    QCOMPARE(w.window->table()->columnCount(), 0);
    QCOMPARE(w.window->table()->rowCount(), 0);
}

QTEST_MAIN(TestTableTeXExport)
#include "tst_TableTeXExport.moc"
