/*
 * Checks future::Table through its public interface: header texts, column pairing, row and column
 * edits, copying, undo steps and the actions it offers. The tests that look at the history take a
 * TableInProject, whose table records its changes on the fixture's undo stack; the rest build a
 * bare table with a null first argument. Small helpers turn a table's state into plain lists, so
 * that one comparison covers a whole state. Setup edits land on the same stack as the edit under
 * test, so a test that counts steps clears the stack in between. Slots ending in _data supply the
 * rows for the slot of the same name.
 */
#include "common/AspectXml.h"
#include "common/TableInProject.h"

#include "core/ActionManager.h"
#include "core/column/Column.h"
#include "table/TableModel.h"
#include "table/TableView.h"
#include "table/future_Table.h"
#include "widgets/IconLoader.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QSignalSpy>
#include <QUndoStack>
#include <QWidget>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Looks the code up in a table built on the first call and kept afterwards. An unknown code does
// not fail here: QHash::value then returns a value-initialised PlotDesignation, so a mistyped code
// shows up as a wrong designation later in the test.
Kelvaro::PlotDesignation designationOf(const QString &code)
{
    static const QHash<QString, Kelvaro::PlotDesignation> codes = {
        {QStringLiteral("-"), Kelvaro::noDesignation},
        {QStringLiteral("X"), Kelvaro::X},
        {QStringLiteral("Y"), Kelvaro::Y},
        {QStringLiteral("Z"), Kelvaro::Z},
        {QStringLiteral("xE"), Kelvaro::xErr},
        {QStringLiteral("yE"), Kelvaro::yErr},
    };
    return codes.value(code);
}

// Columns named by \a names with the designations of \a codes ("X Y - xE ..."), in order.
void setColumns(future::Table &table, const QString &names, const QString &codes)
{
    // Splitting is on single spaces, so two spaces in a row would produce an empty name, and an
    // empty string still yields one entry and so one column.
    const QStringList nameList = names.split(QLatin1Char(' '));
    const QStringList codeList = codes.split(QLatin1Char(' '));
    // The columns must exist before the loop reaches them through column(i). They first get the
    // table's own numbered names and are then renamed one by one, which leaves several steps on an
    // undo stack.
    table.setColumnCount(nameList.size());
    for (int i = 0; i < nameList.size(); ++i) {
        table.column(i)->setName(nameList.at(i));
        // There must be at least as many codes as names, because at() does not allow an index past
        // the end of the list.
        table.column(i)->setPlotDesignation(designationOf(codeList.at(i)));
    }
}

QList<int> columnWidths(const future::Table &table)
{
    QList<int> widths;
    for (int i = 0; i < table.columnCount(); ++i)
        widths << table.columnWidth(i);
    return widths;
}

// Reads the names through the aspect tree instead of the table's column list. Comparing the result
// with columnNames() shows whether both orders still agree after a move, a removal or an undo.
QStringList childNames(const AbstractAspect &aspect)
{
    QStringList names;
    for (int i = 0; i < aspect.childCount(); ++i)
        names << aspect.child(i)->name();
    return names;
}

// Runs to the column's own row count, which can be smaller than the table's, so the length of the
// result also tells how many rows the column holds. Invalid cells are not marked; they appear with
// whatever valueAt() returns for them.
QVector<double> values(const Column &column)
{
    QVector<double> result;
    for (int row = 0; row < column.rowCount(); ++row)
        result << column.valueAt(row);
    return result;
}

// countTo(3) gives 1, 2, 3, and countTo(0) gives an empty list. Since no value is 0, the cells of
// an inserted gap stand out from the filled ones.
QVector<double> countTo(int n)
{
    QVector<double> result;
    for (int i = 1; i <= n; ++i)
        result << i;
    return result;
}

// Column i of the fixture's table holds 1 .. lengths[i]; the undo stack starts after that.
void fill(TableInProject &fixture, const QList<int> &lengths)
{
    // The list may be shorter than the number of columns; the columns beyond it keep what they
    // have. With {10} in a table of two columns, column 1 stays empty.
    for (int i = 0; i < lengths.size(); ++i)
        fixture.table->column(i)->replaceValues(0, countTo(lengths.at(i)));
    // Clearing deletes the setup commands, so the next edit is step 0 and undo cannot go back past
    // the filled state.
    fixture.stack->clear();
}

using Change = std::function<void(future::Table &)>;

} // namespace

// Lets QTest::addColumn and QFETCH carry a Change in a QVariant. The macro has to stand at global
// scope, which is why it follows the end of the unnamed namespace.
Q_DECLARE_METATYPE(Change)

class TestFutureTable : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot once, before the first test.
    void initTestCase()
    {
        IconLoader::init();
        // QSignalSpy keeps signal arguments as QVariants and needs their types registered. Without
        // these two lines the orientation of headerDataChanged and the column list of
        // columnsAboutToBeInserted could not be read back.
        qRegisterMetaType<Qt::Orientation>();
        qRegisterMetaType<QList<Column *>>();
    }

    // Pins down what the constructor alone produces. Names count from 1, the first column is X and
    // the second Y, and each is 120 wide.
    void newTableHasDefaults()
    {
        future::Table table(nullptr, 30, 2, QStringLiteral("T"));
        QCOMPARE(table.rowCount(), 30);
        QCOMPARE(columnNames(table), QStringList({"1", "2"}));
        QCOMPARE(childNames(table), QStringList({"1", "2"}));
        QCOMPARE(table.column(0)->plotDesignation(), Kelvaro::X);
        QCOMPARE(table.column(1)->plotDesignation(), Kelvaro::Y);
        QCOMPARE(table.column(0)->columnMode(), Kelvaro::Numeric);
        // The table's 30 rows are independent of what its columns hold: a new column stores no
        // rows until something is written to it.
        QCOMPARE(table.column(0)->rowCount(), 0);
        QCOMPARE(columnWidths(table), QList<int>({120, 120}));
        QCOMPARE(headerTexts(table), QStringList({"1[X]", "2[Y]"}));
        // Vertical sections are indexed from 0 but labelled from 1, so section 29 is labelled 30
        // and section 30 is already one past the end.
        QCOMPARE(table.headerData(0, Qt::Vertical, Qt::DisplayRole), QVariant(1));
        QCOMPARE(table.headerData(29, Qt::Vertical, Qt::ToolTipRole), QVariant(30));
        QVERIFY(!table.headerData(30, Qt::Vertical, Qt::DisplayRole).isValid());
        QVERIFY(!table.headerData(0, Qt::Vertical, Qt::EditRole).isValid());
        QVERIFY(!table.headerData(2, Qt::Horizontal, Qt::DisplayRole).isValid());
        // Indexes outside 0 .. count - 1 give a null column, and below a width of 0, instead of an
        // assertion.
        QVERIFY(!table.column(-1));
        QVERIFY(!table.column(2));
        QCOMPARE(table.columnWidth(5), 0);
        QCOMPARE(table.columnCount(Kelvaro::Y), 1);
        QVERIFY(!table.view());
        QCOMPARE(table.icon().availableSizes(),
                 QList<QSize>({QSize(16, 16), QSize(24, 24), QSize(32, 32)}));
    }

    void headerDataOfColumns()
    {
        future::Table table(nullptr, 3, 1, QStringLiteral("T"));
        table.column(0)->setComment(QStringLiteral("length\nin m"));
        // The edit and tooltip roles return the same composed text as the display role, including
        // the designation. The comment is not mixed into it but has a role of its own, which keeps
        // the line break.
        QCOMPARE(table.headerData(0, Qt::Horizontal, Qt::EditRole), QVariant("1[X]"));
        QCOMPARE(table.headerData(0, Qt::Horizontal, Qt::ToolTipRole), QVariant("1[X]"));
        QCOMPARE(table.headerData(0, Qt::Horizontal, TableModel::ColumnCommentRole),
                 QVariant("length\nin m"));
        QVERIFY(table.headerData(0, Qt::Horizontal, Qt::DecorationRole).canConvert<QIcon>());
        QVERIFY(!table.headerData(0, Qt::Horizontal, TableModel::MaskRole).isValid());
        QVERIFY(!table.headerData(-1, Qt::Horizontal, Qt::DisplayRole).isValid());
    }

    // Each row gives names, designation codes and the expected texts. The rule they trace: when
    // the table has more than one X column, a designated column carries the number of X columns
    // counted from the left up to and including itself. With one X or none, no number appears.
    void headerTextsNumberByXColumns_data()
    {
        QTest::addColumn<QString>("names");
        QTest::addColumn<QString>("designations");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("one X") << "1 2 3"
                               << "X Y Y" << QStringList({"1[X]", "2[Y]", "3[Y]"});
        // The Y column has two X columns to its left and therefore belongs to the second, giving
        // Y2.
        QTest::newRow("two X") << "1 2 3"
                               << "X X Y" << QStringList({"1[X1]", "2[X2]", "3[Y2]"});
        QTest::newRow("pairs") << "A B C D"
                               << "X Y X Y" << QStringList({"A[X1]", "B[Y1]", "C[X2]", "D[Y2]"});
        // Column A stands before the first X, so its count is 0 and it stays without a number
        // although the table has two X columns. C has one X to its left and gets Z1.
        QTest::newRow("left of the first X")
            << "A B C D"
            << "Y X Z X" << QStringList({"A[Y]", "B[X1]", "C[Z1]", "D[X2]"});
        QTest::newRow("every kind, one X")
            << "A B C D E F"
            << "X Y Z xE yE -" << QStringList({"A[X]", "B[Y]", "C[Z]", "D[xEr]", "E[yEr]", "F"});
        // A column without designation shows its bare name with no brackets, whatever the
        // numbering. The error columns C and D follow the first X and take number 1; F follows the
        // second and takes 2.
        QTest::newRow("every kind, two X")
            << "A B C D E F"
            << "- X xE yE X Z"
            << QStringList({"A", "B[X1]", "C[xEr1]", "D[yEr1]", "E[X2]", "F[Z2]"});
        QTest::newRow("no X") << "A B"
                              << "Y -" << QStringList({"A[Y]", "B"});
    }

    void headerTextsNumberByXColumns()
    {
        QFETCH(QString, names);
        QFETCH(QString, designations);
        QFETCH(QStringList, expected);
        // Starting without columns leaves the names and designations entirely to setColumns().
        future::Table table(nullptr, 3, 0, QStringLiteral("T"));
        setColumns(table, names, designations);
        QCOMPARE(headerTexts(table), expected);
    }

    void designationChangeRenumbersAndAnnounces()
    {
        future::Table table(nullptr, 3, 3, QStringLiteral("T"));
        QSignalSpy spy(&table, &future::Table::headerDataChanged);
        // A second X switches numbering on for the whole table, so even column 0, which was not
        // touched, goes from 1[X] to 1[X1]. That is why the one notice has to span sections 0 to
        // 2.
        table.column(1)->setPlotDesignation(Kelvaro::X);
        QCOMPARE(headerTexts(table), QStringList({"1[X1]", "2[X2]", "3[Y2]"}));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0), QVariantList({QVariant::fromValue(Qt::Horizontal), 0, 2}));
        // Back to a single X, the numbers vanish again from the columns that did not change
        // themselves.
        table.column(1)->setPlotDesignation(Kelvaro::Y);
        QCOMPARE(headerTexts(table), QStringList({"1[X]", "2[Y]", "3[Y]"}));
        table.column(2)->setName(QStringLiteral("c"));
        QCOMPARE(headerTexts(table), QStringList({"1[X]", "2[Y]", "c[Y]"}));
    }

    // Removing the columns at the end renumbers the columns before them.
    void removingTrailingXColumnRenumbersEarlierHeaders()
    {
        future::Table table(nullptr, 3, 0, QStringLiteral("T"));
        setColumns(table, QStringLiteral("A B C D"), QStringLiteral("X Y X Y"));
        // The spy is attached after the setup, so the notices raised while the columns were
        // created and named are not counted.
        QSignalSpy spy(&table, &future::Table::headerDataChanged);
        // Before the removal the texts are A[X1] and B[Y1]. Taking away C and D leaves one X, so
        // the remaining two lose their numbers.
        table.removeColumns(2, 2);
        QCOMPARE(headerTexts(table), QStringList({"A[X]", "B[Y]"}));
        // The removal of both at once renumbers A and B, the sections left.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0), QVariantList({QVariant::fromValue(Qt::Horizontal), 0, 1}));
    }

    // Each row asks for the partner of one column: its X through colX() if forX is set, otherwise
    // its Y through colY(). The expected value is a column index, or -1 where there is no partner.
    // A column is not its own partner.
    void pairingOfColumns_data()
    {
        QTest::addColumn<QString>("designations");
        QTest::addColumn<bool>("forX");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("expected");
        QTest::newRow("only X has no X") << "X Y Y" << true << 0 << -1;
        // The search for an X goes left first and takes the first hit. From column 2 that is
        // column 0, although the X in column 3 is nearer.
        QTest::newRow("X left of Y") << "X Y Y X Y" << true << 2 << 0;
        QTest::newRow("X left, not right") << "X Y Y X Y" << true << 4 << 3;
        QTest::newRow("X right when none left") << "Y Y X" << true << 0 << 2;
        // colX() also accepts the positions directly outside the table: -1 searches to the right
        // from the first column, and the column count searches to the left from the last. Anything
        // further out, such as 3 with two columns, gives -1.
        QTest::newRow("X of the column before the first") << "Y X" << true << -1 << 1;
        QTest::newRow("X of the column after the last") << "X Y" << true << 2 << 0;
        QTest::newRow("X outside") << "X Y" << true << 3 << -1;
        QTest::newRow("no X at all") << "Y Y" << true << 1 << -1;
        // Error columns look for their Y to the left first, so column 2 takes column 1 and not
        // column 3. If the left side has none, the right side is tried.
        QTest::newRow("error column takes Y to the left") << "X Y xE Y" << false << 2 << 1;
        QTest::newRow("y error column takes Y to the left") << "X Y yE Y" << false << 2 << 1;
        QTest::newRow("error column falls back right") << "X xE Y" << false << 1 << 2;
        // An X column searches the other way round, right before left: column 2 takes column 3
        // although column 1 is just as near.
        QTest::newRow("X takes Y to the right") << "Y Y X Y" << false << 2 << 3;
        QTest::newRow("X falls back left") << "Y X" << false << 1 << 0;
        QTest::newRow("Y never itself") << "Y" << false << 0 << -1;
        // Unlike colX(), colY() gives -1 for both positions directly outside the table.
        QTest::newRow("Y of no column") << "X Y" << false << -1 << -1;
        QTest::newRow("Y outside") << "X Y" << false << 2 << -1;
    }

    void pairingOfColumns()
    {
        QFETCH(QString, designations);
        QFETCH(bool, forX);
        QFETCH(int, column);
        QFETCH(int, expected);
        future::Table table(nullptr, 1, 0, QStringLiteral("T"));
        QStringList names;
        // A string of n codes has n - 1 spaces, hence the + 1. The columns are named a, b, c and
        // so on; the names play no part in the pairing.
        for (int i = 0; i < designations.count(QLatin1Char(' ')) + 1; ++i)
            names << QString(QLatin1Char('a' + i));
        setColumns(table, names.join(QLatin1Char(' ')), designations);
        QCOMPARE(forX ? table.colX(column) : table.colY(column), expected);
    }

    // The legacy flag allows a lookup that carries a table name in front, as in Table1_A. An empty
    // expected name means that no column is found.
    void columnByName_data()
    {
        QTest::addColumn<QString>("lookup");
        QTest::addColumn<bool>("legacy");
        QTest::addColumn<QString>("expected");
        QTest::newRow("exact") << "A" << false << "A";
        QTest::newRow("full name without legacy") << "Table1_A" << false << "";
        QTest::newRow("full name with legacy") << "Table1_A" << true << "A";
        // The prefix ends at the first underscore: a_b_c leaves b_c, which exists. In the next row
        // x_y_c leaves y_c, which does not, and the existing column c must not be returned
        // instead.
        QTest::newRow("after the first underscore") << "a_b_c" << true << "b_c";
        QTest::newRow("not after the last underscore") << "x_y_c" << true << "";
        QTest::newRow("exact name with underscore") << "b_c" << false << "b_c";
        QTest::newRow("legacy without underscore") << "A" << true << "A";
        QTest::newRow("missing") << "Q" << true << "";
    }

    void columnByName()
    {
        QFETCH(QString, lookup);
        QFETCH(bool, legacy);
        QFETCH(QString, expected);
        future::Table table(nullptr, 1, 0, QStringLiteral("T"));
        setColumns(table, QStringLiteral("A b_c c"), QStringLiteral("X Y Y"));
        const Column *found = table.column(lookup, legacy);
        // A null result becomes a null QString, which compares equal to the empty string used for
        // the failing rows.
        QCOMPARE(found ? found->name() : QString(), expected);
        if (found)
            QCOMPARE(table.column(table.columnIndex(found)), found);
        // Carries the name of an existing column but does not belong to the table, so
        // columnIndex() has to identify the column object and not its name.
        Column stranger(QStringLiteral("A"), Kelvaro::Numeric);
        QCOMPARE(table.columnIndex(&stranger), -1);
    }

    void textShowsCellsInTheColumnFormat()
    {
        future::Table table(nullptr, 3, 2, QStringLiteral("T"));
        showNumbersShortest(table.column(0));
        table.column(0)->replaceValues(0, {1.5, 2});
        // The cell held 2 before it was made invalid, so the empty text comes from the invalid
        // mark and not from a missing value.
        table.column(0)->setInvalidAt(1);
        QCOMPARE(table.text(0, 0), QStringLiteral("1.5"));
        QCOMPARE(table.text(1, 0), QString());
        // Row 2 is inside the table but past the two rows the column holds. Such a cell reads as
        // empty, just like the positions outside the table in the next two checks.
        QCOMPARE(table.text(2, 0), QString());
        QCOMPARE(table.text(-1, 0), QString());
        QCOMPARE(table.text(0, 2), QString());
    }

    // Shrinking from 30 rows to 5 also cuts values 6 to 10 from the column. The cut belongs to the
    // same undo step as the new row count, so a single undo must bring back both.
    void setRowCountCutsColumnsInOneStep()
    {
        TableInProject fixture(30, 2);
        future::Table &table = *fixture.table;
        fill(fixture, {10});

        table.setRowCount(5);
        QCOMPARE(table.rowCount(), 5);
        QCOMPARE(values(*table.column(0)), countTo(5));
        QCOMPARE(fixture.stack->count(), 1);
        QCOMPARE(fixture.stack->text(0), QStringLiteral("T: set the number of rows to 5"));

        fixture.stack->undo();
        QCOMPARE(table.rowCount(), 30);
        QCOMPARE(values(*table.column(0)), countTo(10));
        fixture.stack->redo();
        QCOMPARE(table.rowCount(), 5);
        QCOMPARE(values(*table.column(0)), countTo(5));
    }

    // The signals carry the first affected row and the number of rows, not a first and last row.
    // Growing from 3 to 7 gives 3 and 4; shrinking from 7 to 2 gives 2 and 5.
    void rowSignalsOfTheRecord()
    {
        future::Table table(nullptr, 3, 1, QStringLiteral("T"));
        QSignalSpy aboutToInsert(&table, &future::Table::rowsAboutToBeInserted);
        QSignalSpy inserted(&table, &future::Table::rowsInserted);
        QSignalSpy aboutToRemove(&table, &future::Table::rowsAboutToBeRemoved);
        QSignalSpy removed(&table, &future::Table::rowsRemoved);
        table.setRowCount(7);
        QCOMPARE(aboutToInsert.takeFirst(), QVariantList({3, 4}));
        QCOMPARE(inserted.takeFirst(), QVariantList({3, 4}));
        table.setRowCount(2);
        QCOMPARE(aboutToRemove.takeFirst(), QVariantList({2, 5}));
        QCOMPARE(removed.takeFirst(), QVariantList({2, 5}));
    }

    void writingBeyondTheEndGrowsTheTable()
    {
        TableInProject fixture(30, 1);
        future::Table &table = *fixture.table;
        // Row 40 needs 41 rows, so the table must grow along with the write.
        table.column(0)->setValueAt(40, 1.0);
        QCOMPARE(table.rowCount(), 41);
        // Growth and write are two separate steps, with the growth first. The first undo takes
        // back the write and leaves 41 rows; the second returns to 30. Redoing both replays them
        // in the order growth, then write.
        QCOMPARE(fixture.stack->count(), 2);
        fixture.stack->undo();
        QCOMPARE(table.column(0)->rowCount(), 0);
        QCOMPARE(table.rowCount(), 41);
        fixture.stack->undo();
        QCOMPARE(table.rowCount(), 30);
        fixture.stack->redo();
        fixture.stack->redo();
        QCOMPARE(table.rowCount(), 41);
        QCOMPARE(table.column(0)->valueAt(40), 1.0);
    }

    void insertAndRemoveRows()
    {
        TableInProject fixture(4, 2);
        future::Table &table = *fixture.table;
        fill(fixture, {4, 2});

        // The new rows go in front of old row 1, so 1 stays and 2, 3, 4 move down by two. The
        // cells in the gap are invalid and read as 0.
        table.insertRows(1, 2);
        QCOMPARE(table.rowCount(), 6);
        QCOMPARE(values(*table.column(0)), QVector<double>({1, 0, 0, 2, 3, 4}));
        QVERIFY(table.column(0)->isInvalidAt(1));
        QCOMPARE(fixture.stack->count(), 1);
        QCOMPARE(fixture.stack->text(0), QStringLiteral("T: insert 2 row(s)"));

        // Removes the value 1 and the two empty rows inserted before, leaving 2, 3, 4.
        table.removeRows(0, 3);
        QCOMPARE(table.rowCount(), 3);
        QCOMPARE(values(*table.column(0)), QVector<double>({2, 3, 4}));
        QCOMPARE(fixture.stack->text(1), QStringLiteral("T: remove 3 row(s)"));

        fixture.stack->undo();
        fixture.stack->undo();
        QCOMPARE(table.rowCount(), 4);
        QCOMPARE(values(*table.column(0)), countTo(4));
        // The second column is shorter than the table; undoing must restore its own length of two
        // rows, not fill it up to four.
        QCOMPARE(values(*table.column(1)), countTo(2));
        fixture.stack->redo();
        QCOMPARE(table.rowCount(), 6);
    }

    void moveColumnAndUndo()
    {
        TableInProject fixture(3, 0);
        future::Table &table = *fixture.table;
        setColumns(table, QStringLiteral("A B C"), QStringLiteral("X Y Y"));
        table.setColumnWidth(0, 100);
        table.setColumnWidth(1, 110);
        fixture.stack->clear();
        QSignalSpy data(&table, &future::Table::dataChanged);

        // The target is the index the column has afterwards: moving 0 to 2 puts A last. The width
        // travels with its column, so 100, 110, 120 becomes 110, 120, 100. The command text counts
        // positions from 1.
        table.moveColumn(0, 2);
        QCOMPARE(columnNames(table), QStringList({"B", "C", "A"}));
        QCOMPARE(childNames(table), QStringList({"B", "C", "A"}));
        QCOMPARE(columnWidths(table), QList<int>({110, 120, 100}));
        QCOMPARE(headerTexts(table), QStringList({"B[Y]", "C[Y]", "A[X]"}));
        QCOMPARE(fixture.stack->count(), 1);
        QCOMPARE(fixture.stack->text(0), QStringLiteral("T: move column A from position 1 to 3."));
        QCOMPARE(data.count(), 2);

        // The moved column still reaches the table's handlers.
        table.column(2)->setName(QStringLiteral("a"));
        QCOMPARE(headerTexts(table).last(), QStringLiteral("a[X]"));
        // This undo takes back the rename to a; the next one takes back the move itself.
        fixture.stack->undo();

        fixture.stack->undo();
        QCOMPARE(columnNames(table), QStringList({"A", "B", "C"}));
        QCOMPARE(childNames(table), QStringList({"A", "B", "C"}));
        QCOMPARE(columnWidths(table), QList<int>({100, 110, 120}));
        // Writing to row 7 shows that the table still listens to the column after the move was
        // undone: it grows to 8 rows.
        table.column(0)->setValueAt(7, 1.0);
        QCOMPARE(table.rowCount(), 8);
    }

    void insertLongColumnAndUndo()
    {
        TableInProject fixture(30, 2);
        future::Table &table = *fixture.table;
        // Brings 50 rows into a table of 30. The table grows to hold them as part of the insert
        // step, so one undo removes the column and restores 30 rows.
        auto *column = new Column(QStringLiteral("long"), countTo(50));
        table.appendColumns({column});
        QCOMPARE(table.rowCount(), 50);
        QCOMPARE(fixture.stack->count(), 1);
        QCOMPARE(fixture.stack->text(0), QStringLiteral("T: insert 1 column(s)"));
        fixture.stack->undo();
        QCOMPARE(table.rowCount(), 30);
        QCOMPARE(columnNames(table), QStringList({"1", "2"}));
        fixture.stack->redo();
        QCOMPARE(table.rowCount(), 50);
        // Redo puts back the very same Column object, not a copy, so pointers to it stay usable
        // across undo and redo.
        QCOMPARE(table.column(2), column);
    }

    void removeColumnAndUndo()
    {
        TableInProject fixture(5, 0);
        future::Table &table = *fixture.table;
        setColumns(table, QStringLiteral("A B C"), QStringLiteral("X Y Y"));
        table.setColumnWidth(1, 60);
        Column *b = table.column(1);
        fixture.stack->clear();

        table.removeColumn(b);
        QCOMPARE(columnNames(table), QStringList({"A", "C"}));
        QCOMPARE(table.rowCount(), 5);
        // While removed, the column has no parent but still exists, since undo below returns the
        // same object.
        QVERIFY(!b->parentAspect());
        QCOMPARE(fixture.stack->text(0), QStringLiteral("T: remove 1 column(s)"));

        fixture.stack->undo();
        QCOMPARE(columnNames(table), QStringList({"A", "B", "C"}));
        QCOMPARE(table.column(1), b);
        // The width of 60 is not restored: a column that comes back through undo has the default
        // width of 120.
        QCOMPARE(table.columnWidth(1), 120);
        QCOMPARE(headerTexts(table), QStringList({"A[X]", "B[Y]", "C[Y]"}));
        // Row 9 lies beyond the five rows. The table growing to 10 proves that the restored column
        // is connected to it again.
        b->setValueAt(9, 1.0);
        QCOMPARE(table.rowCount(), 10);
    }

    void removeEveryColumnKeepsRows()
    {
        TableInProject fixture(7, 3);
        future::Table &table = *fixture.table;
        table.removeColumns(0, 3);
        QCOMPARE(table.columnCount(), 0);
        QCOMPARE(table.childCount(), 0);
        // The row count belongs to the table and does not fall to 0 with the last column.
        QCOMPARE(table.rowCount(), 7);
        QCOMPARE(fixture.stack->count(), 1);
        fixture.stack->undo();
        QCOMPARE(columnNames(table), QStringList({"1", "2", "3"}));
        QCOMPARE(childNames(table), QStringList({"1", "2", "3"}));
        QCOMPARE(headerTexts(table), QStringList({"1[X]", "2[Y]", "3[Y]"}));
        fixture.stack->redo();
        QCOMPARE(table.columnCount(), 0);
    }

    void setColumnCountAddsNumberedYColumns()
    {
        TableInProject fixture(3, 2);
        future::Table &table = *fixture.table;
        // New columns continue the numbering of the names and are designated Y. Lowering the count
        // later removes columns from the end.
        table.setColumnCount(4);
        QCOMPARE(columnNames(table), QStringList({"1", "2", "3", "4"}));
        QCOMPARE(table.column(3)->plotDesignation(), Kelvaro::Y);
        QCOMPARE(fixture.stack->text(0), QStringLiteral("T: insert 2 column(s)"));
        table.setColumnCount(1);
        QCOMPARE(columnNames(table), QStringList({"1"}));
        table.addColumn();
        // With only column 1 left, the name 2 is free again and is reused.
        QCOMPARE(columnNames(table), QStringList({"1", "2"}));
        // The third of three steps, after the insert and the removal, so the three undos below
        // lead back to the initial two columns.
        QCOMPARE(fixture.stack->text(2), QStringLiteral("T: add column"));
        fixture.stack->undo();
        fixture.stack->undo();
        fixture.stack->undo();
        QCOMPARE(columnNames(table), QStringList({"1", "2"}));
    }

    void insertedColumnsAreRenamedAndJoinInOrder()
    {
        future::Table table(nullptr, 3, 2, QStringLiteral("T"));
        // Named 1 like the table's first column, so it has to be renamed on joining. The test
        // leaves the new name open and checks that it differs and that the header shows it.
        auto *a = new Column(QStringLiteral("1"), Kelvaro::Text);
        auto *b = new Column(QStringLiteral("b"), Kelvaro::Numeric);
        QSignalSpy aboutToInsert(&table, &future::Table::columnsAboutToBeInserted);
        table.insertColumns(1, {a, b});
        QCOMPARE(table.column(1), a);
        QCOMPARE(table.column(2), b);
        QVERIFY(a->name() != QStringLiteral("1"));
        QCOMPARE(headerTexts(table).at(1), a->name());
        QCOMPARE(aboutToInsert.count(), 1);
        // The signal announces the position and the whole list, so two columns cause one notice.
        QCOMPARE(aboutToInsert.at(0).at(0), QVariant(1));
        QCOMPARE(aboutToInsert.at(0).at(1).value<QList<Column *>>(), QList<Column *>({a, b}));
    }

    // However many columns come, the table takes them as one block: the view learns of them
    // once, and the header texts are made and announced once.
    void wideGrowthAnnouncesTheHeaderOnce_data()
    {
        QTest::addColumn<Change>("grow");
        QTest::addColumn<int>("added");
        // The expected number of notices is the same for 2 and for 3000 columns; work done once
        // per column would show in the counts.
        for (const int added : {2, 3000}) {
            const QByteArray count = QByteArray::number(added);
            // The new columns share the name c, so the insertion must also make the names unique.
            QTest::newRow(("insert " + count).constData()) << Change([added](future::Table &table) {
                QList<Column *> columns;
                for (int i = 0; i < added; ++i)
                    columns << new Column(QStringLiteral("c"), Kelvaro::Numeric);
                table.insertColumns(0, columns);
            }) << added;
            QTest::newRow(("column count " + count).constData())
                << Change([added](future::Table &table) {
                       table.setColumnCount(table.columnCount() + added);
                   })
                << added;
            QTest::newRow(("load " + count).constData()) << Change([added](future::Table &table) {
                // Loading replaces the column the table already has. The source therefore has 1 +
                // added columns, so that this way ends with the same count as the other two.
                const future::Table source(nullptr, 2, 1 + added, QStringLiteral("S"));
                XmlStreamReader reader(savedXml(source));
                // QVERIFY returns from the lambda alone. A failed load is recorded, but the
                // calling test goes on to its next checks.
                QVERIFY(loadXml(table, reader));
            }) << added;
        }
    }

    void wideGrowthAnnouncesTheHeaderOnce()
    {
        QFETCH(Change, grow);
        QFETCH(int, added);
        TableInProject fixture(2, 1);
        QSignalSpy inserted(fixture.table, &future::Table::columnsInserted);
        QSignalSpy header(fixture.table, &future::Table::headerDataChanged);
        grow(*fixture.table);
        QCOMPARE(fixture.table->columnCount(), 1 + added);
        QCOMPARE(inserted.count(), 1);
        // headerDataChanged serves both orientations, so the notices about row headers must be
        // left out of the count.
        const auto horizontal =
            std::count_if(header.cbegin(), header.cend(), [](const QVariantList &notice) {
                return notice.at(0).value<Qt::Orientation>() == Qt::Horizontal;
            });
        QCOMPARE(horizontal, 1);
        const QStringList names = columnNames(*fixture.table);
        // A set drops duplicates, so equal sizes mean that no two columns share a name.
        QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).size(), names.size());
        QCOMPARE(headerTexts(*fixture.table).size(), names.size());
    }

    void childrenAddedOrRemovedDirectlyFollowTheTable()
    {
        future::Table table(nullptr, 3, 1, QStringLiteral("T"));
        auto *column = new Column(QStringLiteral("c"), countTo(4));
        // Goes through the aspect tree and not through the table's column methods. The table must
        // still take the column into its list and grow to its four rows.
        table.addChild(column);
        QCOMPARE(table.column(1), column);
        QCOMPARE(table.rowCount(), 4);
        table.removeChild(column);
        QCOMPARE(table.columnCount(), 1);
    }

    void copyTakesOverColumnsAndDescription()
    {
        // Gives each copied property a value that differs from the default: column mode, invalid
        // cell, mask, formulas, comment, caption and width.
        future::Table source(nullptr, 5, 0, QStringLiteral("S"));
        setColumns(source, QStringLiteral("x y"), QStringLiteral("X yE"));
        source.column(1)->setColumnMode(Kelvaro::Text);
        source.column(0)->replaceValues(0, countTo(10));
        source.column(0)->setInvalidAt(3);
        source.column(0)->setMasked(Interval<int>(1, 2));
        source.column(1)->setFormula(Interval<int>(0, 4), QStringLiteral("i*2"));
        source.column(1)->setTextAt(0, QStringLiteral("a"));
        source.setComment(QStringLiteral("notes"));
        source.setCaptionSpec(QStringLiteral("%c"));
        source.setColumnWidth(1, 77);

        TableInProject fixture(30, 3);
        future::Table &table = *fixture.table;
        table.copy(&source);
        // The whole copy is a single step, however many columns it replaces, and it keeps the
        // target's own name T.
        QCOMPARE(fixture.stack->count(), 1);
        QCOMPARE(fixture.stack->text(0), QStringLiteral("T: copy S"));
        QCOMPARE(table.name(), QStringLiteral("T"));
        QCOMPARE(columnNames(table), QStringList({"x", "y"}));
        // Copying does not shrink the target: the ten source values fit into its 30 rows. The
        // smaller table below grows from 5 rows to 10.
        QCOMPARE(table.rowCount(), 30);
        QCOMPARE(values(*table.column(0)), countTo(10));
        QVERIFY(table.column(0)->isInvalidAt(3));
        QCOMPARE(table.column(0)->maskedIntervals(), QList<Interval<int>>({Interval<int>(1, 2)}));
        QCOMPARE(table.column(1)->plotDesignation(), Kelvaro::yErr);
        QCOMPARE(table.column(1)->columnMode(), Kelvaro::Text);
        QCOMPARE(table.column(1)->textAt(0), QStringLiteral("a"));
        QCOMPARE(table.column(1)->formulaAt(4), QStringLiteral("i*2"));
        QCOMPARE(table.comment(), QStringLiteral("notes"));
        QCOMPARE(table.captionSpec(), QStringLiteral("%c"));
        QCOMPARE(columnWidths(table), QList<int>({120, 77}));

        fixture.stack->undo();
        QCOMPARE(columnNames(table), QStringList({"1", "2", "3"}));
        QCOMPARE(table.comment(), QString());

        future::Table small(nullptr, 5, 1, QStringLiteral("U"));
        small.copy(&source);
        QCOMPARE(small.rowCount(), 10);
        // A table copied onto itself, or from a null pointer, must stay as it is. Replacing its
        // own columns while reading from them would lose the content.
        small.copy(&small);
        small.copy(nullptr);
        QCOMPARE(columnNames(small), QStringList({"x", "y"}));
    }

    void clearKeepsStructure()
    {
        TableInProject fixture(30, 2);
        future::Table &table = *fixture.table;
        table.column(1)->setName(QStringLiteral("b"));
        fill(fixture, {10});
        // Empties the cells and nothing else: names, designations and the row count of 30 stay,
        // and one undo brings the values back.
        table.clear();
        QCOMPARE(table.column(0)->rowCount(), 0);
        QCOMPARE(columnNames(table), QStringList({"1", "b"}));
        QCOMPARE(table.column(0)->plotDesignation(), Kelvaro::X);
        QCOMPARE(table.rowCount(), 30);
        QCOMPARE(fixture.stack->text(0), QStringLiteral("T: clear"));
        fixture.stack->undo();
        QCOMPARE(values(*table.column(0)), countTo(10));
    }

    // Each row is a call that must do nothing to a table of 3 rows and 2 columns, either because
    // it changes nothing or because an argument is out of range.
    void refusedChangesLeaveNoStep_data()
    {
        QTest::addColumn<Change>("change");
        using T = future::Table;
        QTest::newRow("same row count") << Change([](T &t) { t.setRowCount(3); });
        QTest::newRow("negative row count") << Change([](T &t) { t.setRowCount(-1); });
        QTest::newRow("insert no rows") << Change([](T &t) { t.insertRows(0, 0); });
        QTest::newRow("insert rows past the end") << Change([](T &t) { t.insertRows(4, 1); });
        QTest::newRow("insert rows before the start") << Change([](T &t) { t.insertRows(-1, 1); });
        // Rows 2 and 3 are asked for, but the last one is 2. The call is refused as a whole; row 2
        // is not removed either.
        QTest::newRow("remove rows past the end") << Change([](T &t) { t.removeRows(2, 2); });
        QTest::newRow("remove no rows") << Change([](T &t) { t.removeRows(0, 0); });
        QTest::newRow("insert no columns") << Change([](T &t) { t.insertColumns(0, {}); });
        QTest::newRow("remove columns past the end") << Change([](T &t) { t.removeColumns(1, 2); });
        QTest::newRow("remove a stranger") << Change([](T &t) {
            // A local object that dies with the lambda, so the table must neither take it over nor
            // keep a pointer to it.
            Column stranger(QStringLiteral("s"), Kelvaro::Numeric);
            t.removeColumn(&stranger);
        });
        QTest::newRow("same column count") << Change([](T &t) { t.setColumnCount(2); });
        QTest::newRow("negative column count") << Change([](T &t) { t.setColumnCount(-2); });
        // The target index must be below the column count; 2 is already one past the last column.
        QTest::newRow("move outside") << Change([](T &t) { t.moveColumn(0, 2); });
        QTest::newRow("move in place") << Change([](T &t) { t.moveColumn(1, 1); });
        QTest::newRow("copy of nothing") << Change([](T &t) { t.copy(nullptr); });
        QTest::newRow("width outside") << Change([](T &t) { t.setColumnWidth(2, 50); });
    }

    void refusedChangesLeaveNoStep()
    {
        QFETCH(Change, change);
        TableInProject fixture(3, 2);
        change(*fixture.table);
        // An empty stack alone would miss a change made without a command, so the row count, names
        // and widths are compared as well.
        QCOMPARE(fixture.stack->count(), 0);
        QCOMPARE(fixture.table->rowCount(), 3);
        QCOMPARE(columnNames(*fixture.table), QStringList({"1", "2"}));
        QCOMPARE(columnWidths(*fixture.table), QList<int>({120, 120}));
    }

    // A handler that rewrites formulas after a rename, as the worksheet window does, pushes
    // only on the first run: the rewrite is part of the history and replayed with it.
    void handlersPushNothingWhileTheStackReplays()
    {
        TableInProject fixture(3, 2);
        future::Table &table = *fixture.table;
        Column *a = table.column(0);
        Column *b = table.column(1);
        a->setName(QStringLiteral("A"));
        b->setFormula(Interval<int>(0, 2), QStringLiteral("col(\"A\")*2"));
        fixture.stack->clear();

        // Records what the guard said at each call of the handler, which the final comparison
        // reads as a timeline.
        QList<bool> replaying;
        connect(a, &AbstractAspect::aspectDescriptionChanged, &table, [&] {
            replaying << table.isUndoStackReplaying();
            // Pushing from inside an undo or redo would cut off the commands still waiting to be
            // redone. The rewrite needs no repeating here, because it is a recorded step that gets
            // replayed itself.
            if (table.isUndoStackReplaying())
                return;
            table.beginMacro(QStringLiteral("rewrite"));
            b->setFormula(Interval<int>(0, 2), QStringLiteral("col(\"%1\")*2").arg(a->name()));
            table.endMacro();
        });

        a->setName(QStringLiteral("B2"));
        QCOMPARE(b->formulaAt(1), QStringLiteral("col(\"B2\")*2"));
        // Compared again after undo, redo and undo. A handler that pushed during the replay would
        // change this number.
        const int steps = fixture.stack->count();
        // Two calls, because the rename and the rewrite of the formula are separate steps.
        fixture.stack->undo();
        fixture.stack->undo();
        QCOMPARE(a->name(), QStringLiteral("A"));
        QCOMPARE(b->formulaAt(1), QStringLiteral("col(\"A\")*2"));
        fixture.stack->redo();
        fixture.stack->redo();
        QCOMPARE(b->formulaAt(1), QStringLiteral("col(\"B2\")*2"));
        fixture.stack->undo();
        fixture.stack->undo();
        QCOMPARE(fixture.stack->count(), steps);
        QCOMPARE(a->name(), QStringLiteral("A"));
        QCOMPARE(b->formulaAt(1), QStringLiteral("col(\"A\")*2"));
        // One entry for each time the name changed: the first run, where pushing is allowed, then
        // undo, redo and undo.
        QCOMPARE(replaying, QList<bool>({false, true, true, true}));
    }

    void guardAllowsPushesOfFirstRunsAndMacros()
    {
        TableInProject fixture(3, 1);
        future::Table &table = *fixture.table;
        // The guard answers true on an idle stack too, although nothing is being replayed. It is
        // false inside an open macro, during the first run of a command, and for a table that is
        // not in a project.
        QVERIFY(table.isUndoStackReplaying());
        table.beginMacro(QStringLiteral("m"));
        QVERIFY(!table.isUndoStackReplaying());
        table.endMacro();
        future::Table outside(nullptr, 1, 1, QStringLiteral("O"));
        QVERIFY(!outside.isUndoStackReplaying());
    }

    // Undo and redo of edits that grew the table replay the growth without pushing anew.
    void undoAndRedoOfGrowingEditsRestoreRowCounts()
    {
        TableInProject fixture(3, 2);
        future::Table &table = *fixture.table;
        fill(fixture, {3, 3});
        // The table grows from 3 to 5 rows here and to 10 with the write to row 9 below.
        table.insertRows(0, 2);
        table.column(0)->setValueAt(9, 1.0);
        const int steps = fixture.stack->count();
        // The second round makes sure that the first replay left the commands in a state that can
        // be undone and redone again.
        for (int round = 0; round < 2; ++round) {
            while (fixture.stack->canUndo())
                fixture.stack->undo();
            QCOMPARE(table.rowCount(), 3);
            while (fixture.stack->canRedo())
                fixture.stack->redo();
            QCOMPARE(table.rowCount(), 10);
            // If replaying the growth pushed a command of its own, the count would no longer
            // match.
            QCOMPARE(fixture.stack->count(), steps);
        }
    }

    void actionRegistryIsFilledOnce()
    {
        // Static, so the registry can be asked for before this test builds a table.
        ActionManager *manager = future::Table::actionManager();
        QCOMPARE(manager->title(), QStringLiteral("Table"));
        const QStringList names = {"cut_selection",    "copy_selection",     "paste_into_selection",
                                   "set_formula",      "clear_selection",    "recalculate",
                                   "fill_row_numbers", "fill_random",        "toggle_comments",
                                   "toggle_tabbar",    "formula_mode",       "select_all",
                                   "add_column",       "clear_table",        "export_to_TeX",
                                   "sort_table",       "go_to_cell",         "dimensions_dialog",
                                   "insert_columns",   "remove_columns",     "clear_columns",
                                   "add_columns",      "set_as_x",           "set_as_y",
                                   "set_as_z",         "set_as_xerr",        "set_as_yerr",
                                   "set_as_none",      "normalize_columns",  "normalize_selection",
                                   "sort_columns",     "statistics_columns", "type_format",
                                   "edit_description", "insert_rows",        "remove_rows",
                                   "clear_rows",       "add_rows",           "statistics_rows"};
        // Guards the list above against a lost or doubled entry, and ties it to the 39 actions
        // expected of a table and of its view.
        QCOMPARE(names.size(), 39);
        // The expected names are sorted because registeredNames() returns them in that order.
        QStringList sorted = names;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(manager->registeredNames(), sorted);
        QCOMPARE(manager->shortcutsFor(QStringLiteral("set_formula")),
                 QList<QKeySequence>({QKeySequence(QStringLiteral("Alt+Q"))}));

        future::Table table(nullptr, 1, 1, QStringLiteral("T"));
        // Building a table leaves the same manager in place; it is shared, whereas the QAction
        // objects are children of the table itself.
        QCOMPARE(future::Table::actionManager(), manager);
        QCOMPARE(manager->displayText(QStringLiteral("add_column")), QStringLiteral("&Add Column"));
        QCOMPARE(table.findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly).size(), 39);
    }

    void actionsReachTheViewAndTheirSlots()
    {
        future::Table table(nullptr, 2, 1, QStringLiteral("T"));
        // QPointer turns null when the view is deleted, which the last check of this test relies
        // on.
        QPointer<TableView> view = new TableView;
        table.setView(view);
        QCOMPARE(table.view(), view.data());
        QCOMPARE(view->actions().size(), 39);
        QAction *addColumn = nullptr;
        for (QAction *action : view->actions()) {
            if (action->text() == QStringLiteral("&Add Column"))
                addColumn = action;
        }
        QVERIFY(addColumn);
        // Triggering the action found on the view adds a column to the table, which shows that the
        // view received working actions and not just their texts.
        addColumn->trigger();
        QCOMPARE(table.columnCount(), 2);

        // The caller owns the returned menu and has to delete it.
        std::unique_ptr<QMenu> menu(table.createContextMenu());
        QVERIFY(menu->actions().last()->isSeparator());

        {
            future::Table owner(nullptr, 1, 1, QStringLiteral("O"));
            // The view now belongs to the second table, which deletes it when the block ends.
            owner.setView(view);
        }
        QVERIFY(!view);
    }
};

// Supplies main() with an application object and runs the test slots. The moc output is included
// below it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestFutureTable)
#include "tst_future_Table.moc"
