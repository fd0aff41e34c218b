/*
 * Checks TableModel, which presents a table to Qt views: what it answers for cells and headers,
 * how edits reach the columns, and which signals follow a change of the table. The read tests use
 * Cells, a small table whose rows cover the combinations of valid, invalid, masked and formula.
 * The edit test uses TableInProject instead, because it also counts and undoes commands on an undo
 * stack. The structure tests change the table directly and compare the ranges the model announces.
 */
#include "common/TableInProject.h"

#include "core/column/Column.h"
#include "table/TableModel.h"
#include "table/future_Table.h"
#include "widgets/IconLoader.h"

#include <QBrush>
#include <QIcon>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A table of one numeric column with rows 0 valid, 1 invalid, 2 valid and masked, 3 invalid
// and masked, and a formula on rows 0 and 1.
struct Cells {
    Cells() : table(nullptr, 5, 1, QStringLiteral("T")), model(&table)
    {
        Column *column = table.column(0);
        showNumbersShortest(column);
        // Four values go into five rows, so row 4 exists in the table but lies below the column's
        // data. The invalid marks come afterwards, on rows that already hold values.
        column->replaceValues(0, {1.5, 2, 3.25, 4});
        column->setInvalidAt(1);
        column->setInvalidAt(3);
        // Both ends of an interval are included, so this masks rows 2 and 3.
        column->setMasked(Interval<int>(2, 3));
        column->setFormula(Interval<int>(0, 1), QStringLiteral("i*2"));
    }

    future::Table table;
    TableModel model;
};

} // namespace

class TestTableModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt Test runs initTestCase() once before the other slots, so the icons and the meta type
        // are ready for each of them.
        IconLoader::init();
        qRegisterMetaType<Qt::Orientation>();
    }

    void rolesAreNumbered()
    {
        // Custom roles start at Qt::UserRole, which keeps them apart from Qt's own roles. The test
        // pins the numbers, so reordering the enum fails here.
        QCOMPARE(int(TableModel::MaskRole), int(Qt::UserRole));
        QCOMPARE(int(TableModel::CellFormulaRole), Qt::UserRole + 1);
        QCOMPARE(int(TableModel::ColumnCommentRole), Qt::UserRole + 2);
    }

    // Rows with false ask in value mode, those with true in formula mode. The row numbers refer to
    // the states set up in Cells.
    void cellRoles_data()
    {
        QTest::addColumn<bool>("formulaMode");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("expected");
        const QString invalid = QStringLiteral("invalid cell (ignored in all operations)");
        const QVariant none;
        QTest::newRow("valid display") << false << 0 << int(Qt::DisplayRole) << QVariant("1.5");
        QTest::newRow("valid edit") << false << 0 << int(Qt::EditRole) << QVariant("1.5");
        QTest::newRow("valid tool tip") << false << 0 << int(Qt::ToolTipRole) << QVariant("1.5");
        QTest::newRow("valid foreground") << false << 0 << int(Qt::ForegroundRole) << none;
        QTest::newRow("valid unmasked")
            << false << 0 << int(TableModel::MaskRole) << QVariant(false);
        QTest::newRow("formula") << false << 1 << int(TableModel::CellFormulaRole)
                                 << QVariant("i*2");
        QTest::newRow("no formula")
            << false << 2 << int(TableModel::CellFormulaRole) << QVariant(QString());
        // An invalid cell displays a dash but has an empty edit text, so an editor does not start
        // with the dash.
        QTest::newRow("invalid display") << false << 1 << int(Qt::DisplayRole) << QVariant("-");
        QTest::newRow("invalid edit") << false << 1 << int(Qt::EditRole) << QVariant(QString());
        QTest::newRow("invalid tool tip")
            << false << 1 << int(Qt::ToolTipRole) << QVariant(invalid);
        // The masked note is appended to whatever the tool tip says, here the message for an
        // invalid cell and below the number 3.25.
        QTest::newRow("invalid masked tool tip")
            << false << 3 << int(Qt::ToolTipRole) << QVariant(invalid + " (masked)");
        QTest::newRow("masked display") << false << 2 << int(Qt::DisplayRole) << QVariant("3.25");
        QTest::newRow("masked tool tip")
            << false << 2 << int(Qt::ToolTipRole) << QVariant("3.25 (masked)");
        QTest::newRow("masked") << false << 2 << int(TableModel::MaskRole) << QVariant(true);
        QTest::newRow("background") << false << 1 << int(Qt::BackgroundRole) << none;
        QTest::newRow("no decoration") << false << 0 << int(Qt::DecorationRole) << none;
        // Row 4 is within the table but past the last value, which gives an empty string and not
        // the dash of an invalid cell.
        QTest::newRow("below the data")
            << false << 4 << int(Qt::DisplayRole) << QVariant(QString());
        QTest::newRow("formula display") << true << 0 << int(Qt::DisplayRole) << QVariant("i*2");
        // In formula mode the display shows the formula even if the cell's value is invalid,
        // whereas the tool tip still reports the cell as invalid.
        QTest::newRow("formula of an invalid cell")
            << true << 1 << int(Qt::DisplayRole) << QVariant("i*2");
        QTest::newRow("empty formula") << true << 2 << int(Qt::DisplayRole) << QVariant(QString());
        QTest::newRow("formula edit") << true << 0 << int(Qt::EditRole) << QVariant("i*2");
        // Row 2 is masked but has no formula. In formula mode its tool tip is simply empty,
        // without the masked note it has in value mode.
        QTest::newRow("formula tool tip")
            << true << 2 << int(Qt::ToolTipRole) << QVariant(QString());
        QTest::newRow("formula mode invalid tool tip")
            << true << 1 << int(Qt::ToolTipRole) << QVariant(invalid);
        QTest::newRow("formula mode mask")
            << true << 3 << int(TableModel::MaskRole) << QVariant(true);
    }

    void cellRoles()
    {
        QFETCH(bool, formulaMode);
        QFETCH(int, row);
        QFETCH(int, role);
        QFETCH(QVariant, expected);
        Cells cells;
        // The mode belongs to the model, not to the query, so it has to be set before data() is
        // called.
        cells.model.setFormulaMode(formulaMode);
        QCOMPARE(cells.model.formulaModeActive(), formulaMode);
        QCOMPARE(cells.model.data(cells.model.index(row, 0), role), expected);
    }

    void invalidCellsAreRed()
    {
        Cells cells;
        for (bool formulaMode : {false, true}) {
            cells.model.setFormulaMode(formulaMode);
            const QVariant brush = cells.model.data(cells.model.index(1, 0), Qt::ForegroundRole);
            QCOMPARE(brush.value<QBrush>().color(), QColor(255, 0, 0));
            QCOMPARE(brush.value<QBrush>().style(), Qt::SolidPattern);
        }
    }

    void formulaModeShowsTheEqualsIcon()
    {
        Cells cells;
        cells.model.setFormulaMode(true);
        // Row 0 has a formula, row 2 has none and row 4 has not even a value. The icon marks the
        // mode, not the presence of a formula.
        for (int row : {0, 2, 4}) {
            const QIcon icon =
                cells.model.data(cells.model.index(row, 0), Qt::DecorationRole).value<QIcon>();
            QVERIFY(!icon.isNull());
        }
    }

    void outsideAnswersNothing()
    {
        Cells cells;
        // The table is 5 by 1, so column 1 and row 5 are the first positions outside.
        QVERIFY(!cells.model.index(0, 1).isValid());
        QVERIFY(!cells.model.index(5, 0).isValid());
        QVERIFY(!cells.model.data(QModelIndex()).isValid());
        QVERIFY(!cells.model.setData(QModelIndex(), QStringLiteral("1")));
        QCOMPARE(cells.model.flags(QModelIndex()), Qt::ItemIsEnabled);
        // The model is flat: a cell has no parent and no child rows.
        QVERIFY(!cells.model.parent(cells.model.index(0, 0)).isValid());
        QCOMPARE(cells.model.rowCount(cells.model.index(0, 0)), 0);
        QCOMPARE(cells.model.rowCount(), 5);
        QCOMPARE(cells.model.columnCount(), 1);
    }

    void editsGoThroughTheColumn()
    {
        TableInProject fixture(3, 1);
        TableModel model(fixture.table);
        Column *column = fixture.table->column(0);
        showNumbersShortest(column);
        // Drops whatever the setup pushed, so that the counts below cover the test's own edits
        // only.
        fixture.stack->clear();
        QSignalSpy changed(&model, &TableModel::dataChanged);

        QVERIFY(model.setData(model.index(1, 0), QStringLiteral("2.5")));
        QCOMPARE(column->valueAt(1), 2.5);
        QVERIFY(!column->isInvalidAt(1));
        QVERIFY(!changed.isEmpty());
        // Text that is no number is still accepted as an edit. It returns true and turns the cell
        // invalid.
        QVERIFY(model.setData(model.index(2, 0), QStringLiteral("abc")));
        QVERIFY(column->isInvalidAt(2));
        QVERIFY(model.setData(model.index(0, 0), true, TableModel::MaskRole));
        QVERIFY(column->isMaskedAt(0));
        QVERIFY(model.setData(model.index(0, 0), false, TableModel::MaskRole));
        QVERIFY(!column->isMaskedAt(0));
        QVERIFY(model.setData(model.index(0, 0), QStringLiteral("i"), TableModel::CellFormulaRole));
        QCOMPARE(column->formulaAt(0), QStringLiteral("i"));
        // One command for each edit so far: the number, the bad text, mask on, mask off and the
        // formula.
        QCOMPARE(fixture.stack->count(), 5);

        // The display role is not writable. The call is refused, and neither the value nor the
        // undo stack changes.
        QVERIFY(!model.setData(model.index(1, 0), QStringLiteral("7"), Qt::DisplayRole));
        QCOMPARE(column->valueAt(1), 2.5);
        QCOMPARE(fixture.stack->count(), 5);

        model.setFormulaMode(true);
        // setData() uses the edit role by default, and in formula mode that role writes the
        // formula. The value 2.5 from before stays.
        QVERIFY(model.setData(model.index(1, 0), QStringLiteral("sqrt(i)")));
        QCOMPARE(column->formulaAt(1), QStringLiteral("sqrt(i)"));
        QCOMPARE(column->valueAt(1), 2.5);

        // One undo is enough to remove the formula, so switching the mode did not add a command of
        // its own.
        fixture.stack->undo();
        QCOMPARE(column->formulaAt(1), QString());
    }

    void readOnlyModelWithholdsEditing()
    {
        Cells cells;
        const QModelIndex cell = cells.model.index(0, 0);
        QCOMPARE(cells.model.flags(cell),
                 Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
        cells.model.setReadOnly(true);
        QVERIFY(cells.model.isReadOnly());
        QCOMPARE(cells.model.flags(cell), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        // Read-only removes the editable flag, which keeps views from opening an editor. It does
        // not block setData(), so a direct call still changes the column.
        QVERIFY(cells.model.setData(cell, QStringLiteral("8")));
        QCOMPARE(cells.table.column(0)->valueAt(0), 8.0);
    }

    void headersComeFromThePart()
    {
        Cells cells;
        cells.table.column(0)->setComment(QStringLiteral("note"));
        // Row headers count from one, so section 0 reads 1.
        QCOMPARE(cells.model.headerData(0, Qt::Vertical), QVariant(1));
        // The horizontal text is the column name followed by its plot designation in brackets.
        // After the rename below only the part before the bracket differs.
        QCOMPARE(cells.model.headerData(0, Qt::Horizontal), QVariant("1[X]"));
        QCOMPARE(cells.model.headerData(0, Qt::Horizontal, TableModel::ColumnCommentRole),
                 QVariant("note"));
        QVERIFY(!cells.model.headerData(1, Qt::Horizontal).isValid());

        QSignalSpy spy(&cells.model, &QAbstractItemModel::headerDataChanged);
        cells.table.column(0)->setName(QStringLiteral("x"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(cells.model.headerData(0, Qt::Horizontal), QVariant("x[X]"));
    }

    void columnInsertionIsAnnouncedBeforeItHappens()
    {
        future::Table table(nullptr, 2, 3, QStringLiteral("T"));
        TableModel model(&table);
        QList<QVariantList> announced;
        // The column count is read inside the slot because its value at that moment is the point
        // of the test. A model must announce an insertion while it still has the old size.
        connect(&model, &QAbstractItemModel::columnsAboutToBeInserted, this,
                [&](const QModelIndex &, int first, int last) {
                    announced << QVariantList({first, last, model.columnCount()});
                });
        QSignalSpy inserted(&model, &QAbstractItemModel::columnsInserted);
        table.insertColumns(2, {new Column(QStringLiteral("a"), Kelvaro::Numeric),
                                new Column(QStringLiteral("b"), Kelvaro::Numeric),
                                new Column(QStringLiteral("c"), Kelvaro::Numeric)});
        // The part inserts the columns as one block, announced before it joins.
        QCOMPARE(announced, QList<QVariantList>({{2, 4, 3}}));
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(model.columnCount(), 6);
    }

    void structureChangesReachTheModel()
    {
        future::Table table(nullptr, 2, 2, QStringLiteral("T"));
        TableModel model(&table);
        QSignalSpy rowsInserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy rowsRemoved(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy columnsRemoved(&model, &QAbstractItemModel::columnsRemoved);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        table.setRowCount(6);
        // Growing from 2 to 6 rows adds rows 2 to 5; mid(1) leaves out the parent index.
        QCOMPARE(rowsInserted.takeFirst().mid(1), QVariantList({2, 5}));
        QCOMPARE(model.rowCount(), 6);
        table.removeRows(1, 2);
        // Rows 1 and 2 are removed from the table, yet the model reports 4 and 5. The contents
        // move up and the grid loses its last two rows.
        QCOMPARE(rowsRemoved.takeFirst().mid(1), QVariantList({4, 5}));
        table.removeColumns(0, 1);
        QCOMPARE(columnsRemoved.takeFirst().mid(1), QVariantList({0, 0}));
        // The steps above may have sent data changes too, so the spy is emptied before the single
        // edit.
        changed.clear();
        table.column(0)->setValueAt(1, 3.0);
        QCOMPARE(changed.count(), 1);
        // Only row 1 was written, but the signal spans rows 0 to 3, the full height of the column
        // after the removal. The column is index 0 because the one before it is gone.
        QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(0, 0));
        QCOMPARE(changed.at(0).at(1).toModelIndex(), model.index(3, 0));
    }
};

QTEST_MAIN(TestTableModel)
#include "tst_TableModel.moc"
