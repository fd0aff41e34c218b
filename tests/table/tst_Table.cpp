/*
 * Checks the table window against the part behind it: names, captions, change notices, formulas,
 * closing, queries, cell access and column edits. Changes go in through the window or the part,
 * and the tests then compare the state of both, the notices the window sent and the number of
 * steps on the undo stack. Many tests clear the stack after their setup, so that the count covers
 * just the change under test. Lifetime matters too: a removed part lives on in the undo stack and
 * keeps its window with it.
 */
#include "common/MessageBoxAnswer.h"
#include "common/TableWindow.h"
#include "core/column/Column.h"
#include "core/filters/DateTime2StringFilter.h"
#include "table/Table.h"
#include "table/future_Table.h"
#include "widgets/IconLoader.h"
#include "widgets/Workspace.h"

#include <QLocale>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

namespace {

// Every notice of a window in the order it came, as "signal: argument".
class Notices : public QObject
{
public:
    // The connections use this object as context and so end with it. Tests build it after their
    // setup, because the list is not cleared and would otherwise hold the notices of the setup as
    // well.
    explicit Notices(Table *window)
    {
        connect(window, &Table::modifiedData, this,
                [this](Table *, const QString &name) { list << "data: " + name; });
        connect(window, &Table::aboutToRemoveCol, this,
                [this](const QString &name) { list << "about to remove: " + name; });
        connect(window, &Table::removedCol, this,
                [this](const QString &name) { list << "removed: " + name; });
        connect(window, &Table::changedColHeader, this,
                [this](const QString &old, const QString &now) {
                    list << "header: " + old + " " + now;
                });
        connect(window, &MyWidget::modifiedWindow, this, [this] { list << "window"; });
    }

    QStringList list;
};

// What a list query answers, for the table of query cases.
QStringList answer(const Table &table, const QString &query)
{
    // Turns each query into a list of strings, so that one data table can hold the expected
    // results of methods with different return types.
    if (query == "selectedColumns")
        return table.selectedColumns();
    if (query == "selectedYColumns")
        return table.selectedYColumns();
    if (query == "selectedErrColumns")
        return table.selectedErrColumns();
    if (query == "drawableColumnSelection")
        return table.drawableColumnSelection();
    if (query == "YColumns")
        return table.YColumns();
    if (query == "columnsList")
        return table.columnsList();
    // QMap iterates in ascending key order, so the result is stable: labels B at 1 and D at 3 give
    // "1:B", "3:D".
    if (query == "selectedYLabels") {
        QStringList labels;
        const QMap<int, QString> map = table.selectedYLabels();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            labels << QString::number(it.key()) + ":" + it.value();
        return labels;
    }
    // Columns first, then rows.
    if (query == "counts")
        return {QString::number(table.selectedColsNumber()),
                QString::number(table.numSelectedRows())};
    // The argument follows the prefix, which is 9 characters long with its space: "colIndex T_B"
    // asks for "T_B".
    if (query.startsWith("colIndex "))
        return {QString::number(table.colIndex(query.mid(9)))};
    // Here the prefix is 8 characters long; "colName -1" passes -1 on, so indices out of range can
    // be asked for too.
    if (query.startsWith("colName "))
        return {table.colName(query.mid(8).toInt())};
    if (query == "firstXCol")
        return {QString::number(table.firstXCol())};
    if (query == "columnFormat")
        return {table.columnFormat(0), table.columnFormat(1)};
    // A misspelt query yields a text that no row expects and so fails, where an empty list might
    // pass for an answer.
    return {QStringLiteral("unknown query")};
}

} // namespace

class TestTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { IconLoader::init(); }

    void newWindowIsNamedThroughItsPart()
    {
        // Nothing in the test deletes this window, since it belongs to its part and goes when the
        // part does.
        Table *window = new Table(new MuParserScripting(nullptr), 30, 2, QString());
        Project project;
        window->setName(QStringLiteral("Table1"));
        project.addChild(window->table());
        QCOMPARE(window->objectName(), QStringLiteral("Table1"));
        QCOMPARE(window->numRows(), 30);
        QCOMPARE(window->colNames(), (QStringList{"1", "2"}));
        QCOMPARE(window->plotDesignations(), (QList<int>{Kelvaro::X, Kelvaro::Y}));
        // Full names are the window's name, an underscore and the column's name.
        QCOMPARE(window->columnsList(), (QStringList{"Table1_1", "Table1_2"}));
        QCOMPARE(window->birthDate(),
                 QLocale::system().toString(window->table()->creationTime(), QLocale::ShortFormat));

        window->setWindowLabel(QStringLiteral("data"));
        QCOMPARE(window->table()->comment(), QStringLiteral("data"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Table1 - data"));
        window->setCaptionPolicy(MyWidget::Label);
        // The policy is stored in the part as a caption pattern: with "%c" the title is the
        // comment alone, "data" in place of "Table1 - data".
        QCOMPARE(window->table()->captionSpec(), QStringLiteral("%c"));
        QCOMPARE(window->windowTitle(), QStringLiteral("data"));
        // A policy made from 7 leaves the pattern of the previous call in place.
        window->setCaptionPolicy(MyWidget::CaptionPolicy(7));
        QCOMPARE(window->table()->captionSpec(), QStringLiteral("%c"));

        // Renaming the part renames every full name, without header notices.
        Notices notices(window);
        window->setName(QStringLiteral("Data"));
        QCOMPARE(window->objectName(), QStringLiteral("Data"));
        QCOMPARE(window->colName(1), QStringLiteral("Data_2"));
        // All notices are joined into one text, so a header notice anywhere in the list would be
        // found.
        QVERIFY(!notices.list.join(' ').contains("header"));
    }

    // The window's own text must not move the time: it has no seconds and maybe two-digit years.
    void birthDateStaysTheCreationTime()
    {
        TableWindow w({"a"});
        const QDateTime created(QDate(2024, 3, 5), QTime(10, 11, 12, 13));
        w.window->table()->setCreationTime(created);
        // Setting the creation time is setup; the count of 0 below then shows that writing the
        // same text back adds no undo step.
        w.stack()->clear();
        w.window->setBirthDate(w.window->birthDate());
        QCOMPARE(w.window->table()->creationTime(), created);
        QCOMPARE(w.stack()->count(), 0);
    }

    void changeNotices_data()
    {
        // The number selects a case in the switch of changeNotices(), so rows and cases have to be
        // kept in step.
        QTest::addColumn<int>("change");
        QTest::addColumn<QStringList>("notices");

        // The row header's change comes first, then the rows themselves.
        QTest::newRow("rows inserted")
            << 0 << QStringList{"window",    "data: T_a", "data: T_b", "data: T_c",
                                "data: T_d", "data: T_e", "window"};
        // The window notice comes once, after the three columns, and not once for each.
        QTest::newRow("data of columns 2 to 4")
            << 1 << QStringList{"data: T_c", "data: T_d", "data: T_e", "window"};
        // The part removes the columns as one block, which changes the header once.
        QTest::newRow("columns 1 and 2 removed") << 2 << QStringList{"about to remove: T_b",
                                                                     "about to remove: T_c",
                                                                     "removed: T_b",
                                                                     "removed: T_c",
                                                                     "window",
                                                                     "window"};
        // Replacing a column is reported like changed data, with no notice of removal.
        QTest::newRow("columns replaced") << 3 << QStringList{"data: T_b", "window"};
    }

    void changeNotices()
    {
        QFETCH(int, change);
        TableWindow w({"a", "b", "c", "d", "e"});
        future::Table *part = w.window->table();
        Notices notices(w.window);
        switch (change) {
        case 0:
            // The window starts with 3 rows, so this inserts one.
            w.window->setNumRows(4);
            break;
        case 1:
            // The signal is emitted by hand, so just the window's reaction is tested and no cell
            // changes. The range covers rows 0 to 1 of columns 2 to 4, which are c, d and e.
            emit part->dataChanged(0, 2, 1, 4);
            break;
        case 2:
            // Takes out b and c in one call. Both are announced before the first is reported as
            // removed, so a listener hears of the whole block while it is still complete.
            part->removeColumns(1, 2);
            break;
        case 3:
            emit part->columnsReplaced(1, 1);
            break;
        }
        QTEST(notices.list, "notices");
    }

    // Rows inserted into or removed from every column are one change: each column is
    // announced once, after the change, and those who follow whole changes hear once.
    void rowChangesAnnounceEachColumnOnce_data()
    {
        QTest::addColumn<bool>("insert");
        QTest::newRow("rows inserted") << true;
        QTest::newRow("rows removed") << false;
    }

    void rowChangesAnnounceEachColumnOnce()
    {
        QFETCH(bool, insert);
        TableWindow w({"a", "b", "c"});
        future::Table *part = w.window->table();
        Notices notices(w.window);
        // Counts the signal for whole changes; its second argument is the list of full column
        // names.
        QSignalSpy whole(w.window.data(), &Table::columnsModified);
        if (insert)
            part->insertRows(1, 2);
        else
            part->removeRows(0, 1);
        // From 3 rows, inserting 2 gives 5 and removing 1 gives 2.
        QCOMPARE(w.window->numRows(), insert ? 5 : 2);
        const QStringList names{"T_a", "T_b", "T_c"};
        // The filter drops the window notices, so just the order and number of the column notices
        // are compared.
        QCOMPARE(notices.list.filter("data: "),
                 QStringList({"data: T_a", "data: T_b", "data: T_c"}));
        QCOMPARE(whole.count(), 1);
        QCOMPARE(whole.first().at(1).toStringList(), names);

        // Undone, each column tells of its own change as it comes.
        whole.clear();
        w.stack()->undo();
        QCOMPARE(w.window->numRows(), 3);
        // The number is left open on purpose: undo reports column by column, so more than one
        // signal is fine here, unlike in the forward direction.
        QVERIFY(whole.count() >= 1);
    }

    void renameFollowsInFormulas()
    {
        TableWindow w({"A", "B", "C"});
        Column *b = w.window->column(1);
        Column *c = w.window->column(2);
        // Columns are referred to by quoted name inside col(), and this is the form a rename has
        // to follow.
        b->setFormula(Interval<int>(0, 2), QStringLiteral("col(\"A\")*2"));
        // Must survive the rename unchanged: "AB" only starts with the old name, and the bare A
        // stands outside col(). A plain text replacement of A by X would damage both.
        c->setFormula(Interval<int>(0, 2), QStringLiteral("col(\"AB\")+A"));
        w.stack()->clear();
        Notices notices(w.window);

        w.window->setColName(0, QStringLiteral("X"));
        // The header notice comes before any notice caused by the rewritten formulas.
        QCOMPARE(notices.list.first(), QStringLiteral("header: T_A T_X"));
        QCOMPARE(b->formulaAt(1), QStringLiteral("col(\"X\")*2"));
        QCOMPARE(c->formulaAt(1), QStringLiteral("col(\"AB\")+A"));
        // The rename and what it rewrote are one step.
        QCOMPARE(w.stack()->count(), 1);

        // Undo sends the header notice with the names swapped, and the formula comes back with the
        // label.
        w.stack()->undo();
        QCOMPARE(w.window->colLabel(0), QStringLiteral("A"));
        QCOMPARE(b->formulaAt(1), QStringLiteral("col(\"A\")*2"));
        QVERIFY(notices.list.contains("header: T_X T_A"));
        w.stack()->redo();
        QCOMPARE(w.window->colLabel(0), QStringLiteral("X"));
        QCOMPARE(b->formulaAt(1), QStringLiteral("col(\"X\")*2"));
        w.stack()->undo();
        QCOMPARE(w.window->colLabel(0), QStringLiteral("A"));
        QCOMPARE(b->formulaAt(1), QStringLiteral("col(\"A\")*2"));
        // Undo and redo also rename the column. Were the formulas rewritten by new commands each
        // time, the stack would hold more than this one step.
        QCOMPARE(w.stack()->count(), 1);
    }

    void commentChangeRewritesNothing()
    {
        TableWindow w({"A", "B"});
        w.window->column(1)->setFormula(Interval<int>(0, 2), QStringLiteral("col(\"A\")"));
        w.stack()->clear();
        Notices notices(w.window);
        w.window->setColComment(0, QStringLiteral("note"));
        // A comment change is reported as a header change whose old and new names are equal.
        // Whoever handles this notice has to compare the two names before taking it for a rename.
        QVERIFY(notices.list.contains("header: T_A T_A"));
        // One step, and its text is that of the comment change: no formula rewrite was bundled in.
        QCOMPARE(w.stack()->count(), 1);
        QCOMPARE(w.stack()->text(0), QStringLiteral("A: change comment"));
    }

    void closeQuestion_data()
    {
        QTest::addColumn<QString>("answer");
        // Serves as the expected result of close() and also tells whether the part leaves the
        // project.
        QTest::addColumn<bool>("removed");
        QTest::addColumn<int>("hidden");
        QTest::newRow("delete") << "Delete" << true << 0;
        QTest::newRow("hide") << "Hide" << false << 1;
        QTest::newRow("cancel") << "Cancel" << false << 0;
        QTest::newRow("escape") << QString() << false << 0;
    }

    void closeQuestion()
    {
        QFETCH(QString, answer);
        QFETCH(bool, removed);
        QFETCH(int, hidden);
        TableWindow w({"a"});
        QSignalSpy hiddenSpy(w.window.data(), &MyWidget::hiddenWindow);
        QSignalSpy closedSpy(w.window.data(), &MyWidget::closedWindow);
        // Has to be in place before close(), which asks its question and waits for the answer.
        MessageBoxAnswer box(answer);
        // Hiding counts as a refused close: close() returns false and the part stays in the
        // project, as it does after Cancel.
        QCOMPARE(w.window->close(), removed);
        QVERIFY(box.answered);
        QCOMPARE(box.title, QStringLiteral("Kelvaro"));
        QCOMPARE(box.text, QStringLiteral("Do you want to hide or delete<p><b>'T'</b> ?"));
        QCOMPARE(box.buttons, (QStringList{"Delete", "Hide", "Cancel"}));
        QCOMPARE(box.defaultButton, QStringLiteral("Delete"));
        QCOMPARE(w.project.childCount(), removed ? 0 : 1);
        QCOMPARE(hiddenSpy.count(), hidden);
        // Holds for each answer, Delete included: the window signals no closing, because removing
        // the part is what takes it out of the project.
        QCOMPARE(closedSpy.count(), 0);
        // The window outlives even Delete, as the undo stack may still have to bring it back.
        QVERIFY(w.window);
    }

    // The part owns the window: closing its frame keeps it, undo brings the same one back,
    // and the window goes only with the part.
    void deleteInTheWorkspaceIsUndoable()
    {
        Workspace workspace;
        TableWindow w({"a", "b"});
        // The plain pointer is kept for comparing identity after undo, while w.window turns null
        // once the window is destroyed.
        Table *window = w.window;
        future::Table *part = window->table();
        // Without the question, closing the frame goes straight to removing the part.
        window->setConfirmClose(false);
        QMdiSubWindow *frame = workspace.addWindow(window);
        workspace.show();
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(&workspace));

        QVERIFY(frame->close());
        // Delivers pending deletions now. Without this, a window already marked for deletion would
        // still pass the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.window);
        QCOMPARE(w.project.childCount(), 0);
        QCOMPARE(w.stack()->count(), 1);

        w.stack()->undo();
        // Undo has to restore the very same part, window and frame, not copies, or pointers held
        // elsewhere would go stale.
        QCOMPARE(w.project.child(0), part);
        QCOMPARE(part->view(), window);
        QCOMPARE(window->frame(), frame);
        QCOMPARE(window->colNames(), (QStringList{"a", "b"}));

        // After redo the part is out of the project and kept just by the undo step, so clearing
        // the stack destroys the part and its window.
        w.stack()->redo();
        QVERIFY(w.window);
        w.stack()->clear();
        QVERIFY(!w.window);
    }

    void queries_data()
    {
        // The expected values rest on the table built in queries(): A is X, B is a text column and
        // Y, C is a Y error, D is Y, and B to D are selected in row 1.
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("selected columns") << "selectedColumns" << QStringList{"T_B", "T_C", "T_D"};
        QTest::newRow("selected Y") << "selectedYColumns" << QStringList{"T_B", "T_D"};
        QTest::newRow("selected errors") << "selectedErrColumns" << QStringList{"T_C"};
        // Error columns come after the Y columns here, so C follows D; selectedColumns above keeps
        // the order of the table.
        QTest::newRow("drawable") << "drawableColumnSelection" << QStringList{"T_B", "T_D", "T_C"};
        // The keys are positions in the table, 1 and 3, not positions within the selection.
        QTest::newRow("Y labels") << "selectedYLabels" << QStringList{"1:B", "3:D"};
        QTest::newRow("Y columns") << "YColumns" << QStringList{"T_B", "T_D"};
        QTest::newRow("all columns") << "columnsList" << QStringList{"T_A", "T_B", "T_C", "T_D"};
        // Three cells are selected, but all in one row.
        QTest::newRow("selection counts") << "counts" << QStringList{"3", "1"};
        QTest::newRow("index of full name") << "colIndex T_B" << QStringList{"1"};
        QTest::newRow("index of plain name") << "colIndex B" << QStringList{"1"};
        // The table's name in front is not compared with this table's own, so a name from another
        // table still finds column B.
        QTest::newRow("index in other table") << "colIndex Other_B" << QStringList{"1"};
        QTest::newRow("index of nothing") << "colIndex Z" << QStringList{"-1"};
        QTest::newRow("name of column 2") << "colName 2" << QStringList{"T_C"};
        // There are four columns, so 4 is the first index past the end; it yields an empty name,
        // as -1 does.
        QTest::newRow("name beyond the last") << "colName 4" << QStringList{""};
        QTest::newRow("name before the first") << "colName -1" << QStringList{""};
        QTest::newRow("first X") << "firstXCol" << QStringList{"0"};
        QTest::newRow("no format for numbers and texts") << "columnFormat" << QStringList{"", ""};
    }

    void queries()
    {
        QFETCH(QString, query);
        TableWindow w({"A", "B", "C", "D"});
        w.window->setColPlotDesignation(2, Kelvaro::yErr);
        // Changing the type leaves the designation alone: B still counts as a Y column in the
        // queries.
        w.window->setColumnType(1, Kelvaro::Text);
        w.window->setCellSelected(1, 1);
        w.window->setCellSelected(1, 2);
        w.window->setCellSelected(1, 3);
        QTEST(answer(*w.window, query), "expected");
    }

    void noXColumn()
    {
        TableWindow w({"A", "B"});
        // The first column is the only X by default, so this leaves the table without one.
        w.window->setColPlotDesignation(0, Kelvaro::Y);
        QCOMPARE(w.window->firstXCol(), -1);
        QVERIFY(w.window->noXColumn());
        QVERIFY(!w.window->noYColumn());
    }

    void cellNumbers()
    {
        TableWindow w({"N", "S", "D"});
        w.window->setCell(0, 0, 2.5);
        w.window->setCell(1, 0, 3.0);
        // The 3.0 stays stored, but an invalid cell has to read as 0.0 through cell().
        w.window->column(0)->setInvalidAt(1);
        w.window->setColumnType(1, Kelvaro::Text);
        w.window->setText(0, 1, QStringLiteral("12.5"));
        // Text that is no number reads as 0.0, while "12.5" in the row above is converted.
        w.window->setText(1, 1, QStringLiteral("twelve"));
        w.window->setColumnType(2, Kelvaro::DateTime);
        w.window->column(2)->setDateTimeAt(0, QDateTime(QDate(2020, 1, 2), QTime(3, 4)));
        // The cast relies on the type set just before: the output filter of a DateTime column is a
        // DateTime2StringFilter. With another type it would reach into the wrong class.
        static_cast<DateTime2StringFilter *>(w.window->column(2)->outputFilter())
            ->setFormat(QStringLiteral("yyyy-MM-dd"));

        QCOMPARE(w.window->cell(0, 0), 2.5);
        QCOMPARE(w.window->cell(1, 0), 0.0);
        QCOMPARE(w.window->cell(0, 1), 12.5);
        QCOMPARE(w.window->cell(1, 1), 0.0);
        // A date has no value as a number here and gives 0.0, although text() shows it formatted.
        QCOMPARE(w.window->cell(0, 2), 0.0);
        // Column 7 does not exist; cell() answers 0.0 and text() an empty string.
        QCOMPARE(w.window->cell(0, 7), 0.0);
        QCOMPARE(w.window->text(0, 2), QStringLiteral("2020-01-02"));
        QCOMPARE(w.window->columnFormat(2), QStringLiteral("yyyy-MM-dd"));
        QCOMPARE(w.window->text(0, 7), QString());
    }

    void clearCellLeavesAnInvalidZero()
    {
        TableWindow w({"N"});
        w.window->setCell(1, 0, 5.0);
        w.stack()->clear();
        w.window->clearCell(1, 0);
        QCOMPARE(w.window->column(0)->valueAt(1), 0.0);
        QVERIFY(w.window->column(0)->isInvalidAt(1));
        // Clearing is not grouped into one step, so restoring the value takes four undos; the loop
        // below makes them all.
        QCOMPARE(w.stack()->count(), 4);
        while (w.stack()->canUndo())
            w.stack()->undo();
        QCOMPARE(w.window->cell(1, 0), 5.0);
    }

    void addingColumns()
    {
        TableWindow w({"1", "2"});
        w.window->addCol();
        QCOMPARE(w.window->numCols(), 3);
        // Without an argument the new column is a Y, and adding it takes one step. Asking for X
        // takes two more, which brings the count from 1 to 3.
        QCOMPARE(w.window->colPlotDesignation(2), Kelvaro::Y);
        QCOMPARE(w.stack()->count(), 1);
        w.window->addCol(Kelvaro::X);
        QCOMPARE(w.window->colPlotDesignation(3), Kelvaro::X);
        QCOMPARE(w.stack()->count(), 3);

        // A negative position is treated as 0. The two new columns come first, so the old column
        // "1" moves from index 0 to 2, and 4 columns become 6.
        w.window->insertCols(-3, 2);
        QCOMPARE(w.window->numCols(), 6);
        QCOMPARE(w.window->colPlotDesignation(0), Kelvaro::noDesignation);
        const QStringList names = w.window->colNames();
        // The set drops duplicates, so a size of 6 proves that the new names clash neither with
        // each other nor with the old ones.
        QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).size(), 6);
        QCOMPARE(w.window->colLabel(2), QStringLiteral("1"));
        const int steps = w.stack()->count();
        // A position more than one past the end of the table, or a count of zero, changes nothing
        // and adds no undo step.
        w.window->insertCols(w.window->numCols() + 1, 1);
        w.window->insertCols(0, 0);
        QCOMPARE(w.window->numCols(), 6);
        QCOMPARE(w.stack()->count(), steps);
    }

    void removingAndRenamingColumns()
    {
        TableWindow w({"a", "b", "c"});
        // Full and plain names are both accepted and an unknown one is skipped. Each column
        // removed is a step of its own, hence 2.
        w.window->removeCol({"T_a", "nothing", "c"});
        QCOMPARE(w.window->colNames(), QStringList{"b"});
        QCOMPARE(w.stack()->count(), 2);

        // The index is one past the last column, so the call is ignored and the stack keeps its 2
        // steps.
        w.window->setColName(w.window->numCols(), QStringLiteral("z"));
        QCOMPARE(w.stack()->count(), 2);
        w.window->addCol();
        w.window->setColName(1, QStringLiteral("1"));
        // Given no name, the column must end up with one that is still free; "1" was handed to its
        // neighbour just before, so that the choice could collide.
        w.window->setColName(0, QString());
        QCOMPARE(w.window->colLabel(1), QStringLiteral("1"));
        QVERIFY(w.window->colLabel(0) != QStringLiteral("1"));
    }
};

QTEST_MAIN(TestTable)
#include "tst_Table.moc"
