/*
 * Opens statistics windows on a small base table and checks that their cells follow edits, undo,
 * renames and column removals in the base. The fixture wires three signals of the base window to
 * the statistics window, and the tests then change the base, let pending events run through
 * settle, and read the statistics by column name. Column statistics have one row per chosen base
 * column, row statistics one per chosen base row. Further tests cover the reduced actions and
 * menus, and the saved section from which the link to the base is read back.
 */
#include "common/PopupMenuCatcher.h"
#include "common/TableWindow.h"

#include "core/Project.h"
#include "core/column/Column.h"
#include "scripting/MuParserScripting.h"
#include "table/Table.h"
#include "table/TableStatistics.h"
#include "table/TableViewWidget.h"
#include "table/future_Table.h"

#include <QAction>
#include <QBuffer>
#include <QHeaderView>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include <cmath>

namespace {

// A statistics window on a base window T, in the base's project and wired to the base as the
// window-creation command wires it.
struct Statistics {
    // Targets are zero-based column or row indexes of the base, depending on the type. The base
    // must be filled before this call if its steps are not to be counted, since the undo stack is
    // cleared at the end.
    Statistics(TableWindow &base, TableStatistics::Type type, const QList<int> &targets)
        : window(new TableStatistics(new MuParserScripting(nullptr), nullptr, base.window, type,
                                     targets))
    {
        base.project.addChild(window->table());
        // The three connections carry edits, renames and removals. Without them the window would
        // keep the values computed when it was built.
        QObject::connect(base.window, &Table::modifiedData, window, &TableStatistics::update);
        QObject::connect(base.window, &Table::changedColHeader, window,
                         &TableStatistics::renameCol);
        QObject::connect(base.window, &Table::removedCol, window, &TableStatistics::removeCol);
        base.stack()->clear();
    }

    // Cells are looked up by column name because the two types have different layouts: Max is
    // column 7 in column statistics and column 6 in row statistics, counted from 0.
    double value(int row, const char *column) const
    {
        return window->column(window->colIndex(QLatin1String(column)))->valueAt(row);
    }
    bool invalid(int row, const char *column) const
    {
        return window->column(window->colIndex(QLatin1String(column)))->isInvalidAt(row);
    }
    QString text(int row, const char *column) const
    {
        return window->text(row, window->colIndex(QLatin1String(column)));
    }

    // Becomes null by itself if the window is destroyed; this struct does not delete the window.
    QPointer<TableStatistics> window;
};

// Sets the row count of the whole table to the number of values, so columns filled one after
// another should get lists of equal length.
void fillColumn(TableWindow &base, int column, const QVector<double> &values)
{
    base.window->setNumRows(values.size());
    base.window->column(column)->replaceValues(0, values);
}

// Lets queued recomputations run.
void settle()
{
    // A test has to come through here between a change of the base and a look at the statistics,
    // or it may read the old values.
    QCoreApplication::processEvents();
}

} // namespace

class TestTableStatistics : public QObject
{
    Q_OBJECT

private slots:
    void columnStatistics_data();
    void columnStatistics();
    void columnRowsCountInvalidCellsButNotN();
    void rowStatistics();
    void rowBeyondEveryColumnHasNoValues_data();
    void rowBeyondEveryColumnHasNoValues();
    void followsBaseEditsUndoAndRedoWithoutUndoSteps();
    void recomputesOncePerChange();
    void followsRenames_data();
    void followsRenames();
    void removingABaseColumnRemovesItsRowAndRenumbers();
    void removingABaseColumnRecomputesRowStatistics();
    void emptiedOrTextColumnGivesInvalidCells();
    void isReadOnlyWithReducedActions();
    void offersReducedContextMenus();
    void sectionNamesBaseTypeAndTargets();
    void sectionBringsBackTheLink();
    void linkLines_data();
    void linkLines();
};

void TestTableStatistics::columnStatistics_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<QVector<double>>("expected"); // Mean SD Var Sum iMax Max iMin Min N
    // Stands for an expected value that is not compared as a number; see how columnStatistics
    // treats it.
    const double nan = std::nan("");
    // The squared distances from 2.5 add up to 5, and 5 / 3 gives the variance 1.666..., so the
    // divisor is N - 1. iMax and iMin are row numbers counted from 1.
    QTest::newRow("1 2 3 4") << QVector<double>{1, 2, 3, 4}
                             << QVector<double>{
                                    2.5, 1.2909944487358056, 1.6666666666666667, 10, 4, 4, 1, 1, 4};
    // The maximum 5 is in rows 1 and 3 and the minimum 1 in rows 2 and 4; the smaller row number
    // is reported for both.
    QTest::newRow("ties keep the first row")
        << QVector<double>{5, 1, 5, 1} << QVector<double>{3, nan, nan, 12, 1, 5, 2, 1, 4};
    // With N - 1 = 0 the spread has no value, so standard deviation and variance must really be
    // nan here.
    QTest::newRow("one value") << QVector<double>{7}
                               << QVector<double>{7, nan, nan, 7, 1, 7, 1, 7, 1};
}

void TestTableStatistics::columnStatistics()
{
    QFETCH(QVector<double>, values);
    QFETCH(QVector<double>, expected);
    TableWindow base({QStringLiteral("A")});
    fillColumn(base, 0, values);
    Statistics s(base, TableStatistics::Column, {0});
    QCOMPARE(s.window->name(), QStringLiteral("T-ColStats"));
    QCOMPARE(s.window->windowLabel(), QStringLiteral("Column Statistics of T"));
    QCOMPARE(s.window->colNames(), (QStringList{"Col", "Rows", "Mean", "StandardDev", "Variance",
                                                "Sum", "iMax", "Max", "iMin", "Min", "N"}));
    QCOMPARE(s.text(0, "Col"), QStringLiteral("A"));
    const char *names[] = {"Mean", "StandardDev", "Variance", "Sum", "iMax",
                           "Max",  "iMin",        "Min",      "N"};
    // The names are in the order of the expected list, so index k serves both.
    for (int k = 0; k < 9; ++k) {
        if (std::isnan(expected.at(k))) {
            // Only the spread of a single value is checked as not a number.
            if (values.size() == 1)
                QVERIFY2(std::isnan(s.value(0, names[k])), names[k]);
            continue;
        }
        // The comparison is relative, which works because none of the expected numbers is zero.
        QVERIFY2(qFuzzyCompare(s.value(0, names[k]), expected.at(k)), names[k]);
    }
    QCOMPARE(s.text(0, "N"), QString::number(values.size()));
}

// Two of ten cells are made invalid before the window is built: the row range stays [1:10] while N
// drops to 8.
void TestTableStatistics::columnRowsCountInvalidCellsButNotN()
{
    TableWindow base({QStringLiteral("A")}, 10);
    fillColumn(base, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    base.window->column(0)->setInvalidAt(2);
    base.window->column(0)->setInvalidAt(3);
    Statistics s(base, TableStatistics::Column, {0});
    QCOMPARE(s.text(0, "Rows"), QStringLiteral("[1:10]"));
    QCOMPARE(s.value(0, "N"), 8.0);
}

void TestTableStatistics::rowStatistics()
{
    TableWindow base({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("t")}, 2);
    base.window->setColumnType(2, Kelvaro::Text);
    base.window->setCell(0, 0, 1);
    base.window->setCell(0, 1, 4);
    base.window->setText(0, 2, QStringLiteral("100"));
    base.window->setCell(1, 0, 2);
    // The cell is masked, yet its value 6 enters the figures below: (2 + 6) / 2 = 4.
    base.window->column(1)->setMaskedAt(1);
    base.window->setCell(1, 1, 6);
    // The targets are given in reverse, and the statistics rows must keep that order rather than
    // sort it.
    Statistics s(base, TableStatistics::Row, {1, 0});
    QCOMPARE(s.window->name(), QStringLiteral("T-RowStats"));
    QCOMPARE(s.window->colNames(), (QStringList{"Row", "Cols", "Mean", "StandardDev", "Variance",
                                                "Sum", "Max", "Min", "N"}));
    QCOMPARE(s.window->colPlotDesignation(0), Kelvaro::X);
    // Row 2 with its masked cell, then row 1; the text column counts only in "Cols".
    QCOMPARE(s.text(0, "Row"), QStringLiteral("2"));
    // All three base columns are counted here, though N is 2 because the text column gives no
    // number.
    QCOMPARE(s.value(0, "Cols"), 3.0);
    QCOMPARE(s.value(0, "Mean"), 4.0);
    QCOMPARE(s.value(0, "Sum"), 8.0);
    QCOMPARE(s.value(0, "Max"), 6.0);
    QCOMPARE(s.value(0, "Min"), 2.0);
    QCOMPARE(s.value(0, "N"), 2.0);
    QCOMPARE(s.value(1, "Row"), 1.0);
    // From the cells 1 and 4; the text "100" in the same row would have changed the mean had it
    // been read as a number.
    QCOMPARE(s.value(1, "Mean"), 2.5);
}

// The target is a zero-based index and the shown value the row number counted from 1, so 5 is
// shown as 6.
void TestTableStatistics::rowBeyondEveryColumnHasNoValues_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<double>("shown");
    QTest::newRow("a few rows beyond") << 5 << 6.0;
    // Adding 1 to this target does not fit a 32-bit int, so the shown number has to be formed in a
    // wider type: 2147483648.
    QTest::newRow("the largest row a section may name") << 2147483647 << 2147483648.0;
}

void TestTableStatistics::rowBeyondEveryColumnHasNoValues()
{
    QFETCH(int, target);
    TableWindow base({QStringLiteral("a"), QStringLiteral("b")}, 2);
    Statistics s(base, TableStatistics::Row, {target});
    // Compares with the "shown" column of the current data row.
    QTEST(s.value(0, "Row"), "shown");
    QCOMPARE(s.value(0, "Cols"), 2.0);
    // N is a valid zero, since there is nothing to count, while the figures that need at least one
    // value are invalid cells.
    QCOMPARE(s.value(0, "N"), 0.0);
    for (const char *name : {"Mean", "StandardDev", "Variance", "Sum", "Max", "Min"})
        QVERIFY2(s.invalid(0, name), name);
}

void TestTableStatistics::followsBaseEditsUndoAndRedoWithoutUndoSteps()
{
    TableWindow base({QStringLiteral("A")});
    fillColumn(base, 0, {1, 2, 3});
    Statistics s(base, TableStatistics::Column, {0});
    QCOMPARE(s.value(0, "Sum"), 6.0);
    // Changes the sum from 1 + 2 + 3 = 6 to 10 + 2 + 3 = 15.
    base.window->setCell(0, 0, 10);
    settle();
    QCOMPARE(s.value(0, "Sum"), 15.0);
    // Only the edit of the base is a step; the statistics follow it without one.
    QCOMPARE(base.stack()->count(), 1);
    base.stack()->undo();
    settle();
    QCOMPARE(s.value(0, "Sum"), 6.0);
    base.stack()->redo();
    settle();
    QCOMPARE(s.value(0, "Sum"), 15.0);
    // A recomputation that pushed its own command after the undo would have dropped the step to be
    // redone, and one after the redo would have raised the count.
    QCOMPARE(base.stack()->count(), 1);
    QVERIFY(base.stack()->canUndo());
}

// Ten cell edits in one macro must lead to a single recomputation. If each edit caused its own
// round, ten times as many notices would arrive.
void TestTableStatistics::recomputesOncePerChange()
{
    TableWindow base({QStringLiteral("A"), QStringLiteral("B")}, 5);
    Statistics s(base, TableStatistics::Row, {0, 1, 2, 3, 4});
    // Attached after the window is built, so the computation done while building it is not
    // counted.
    QSignalSpy announced(s.window.data(), &Table::modifiedData);
    base.window->table()->beginMacro(QStringLiteral("many cells"));
    for (int r = 0; r < 5; ++r) {
        base.window->setCell(r, 0, r);
        base.window->setCell(r, 1, 2 * r);
    }
    base.window->table()->endMacro();
    settle();
    // One round of notices, one per statistics column.
    QCOMPARE(announced.count(), s.window->numCols());
    // The last base row holds 4 and 2 * 4 = 8, which shows that the single round saw the final
    // values.
    QCOMPARE(s.value(4, "Sum"), 12.0);
}

void TestTableStatistics::followsRenames_data()
{
    QTest::addColumn<QString>("newName");
    QTest::newRow("plain") << QStringLiteral("B");
    // Full column names join table and column with an underscore, as in T_a, so a name with an
    // underscore of its own tests that the right part is taken.
    QTest::newRow("with an underscore") << QStringLiteral("x_y");
}

void TestTableStatistics::followsRenames()
{
    QFETCH(QString, newName);
    TableWindow base({QStringLiteral("A"), QStringLiteral("C")});
    Statistics s(base, TableStatistics::Column, {0, 1});
    // Just one of the two base columns is renamed; the row of the other must keep its label.
    base.window->setColName(0, newName);
    settle();
    QCOMPARE(s.text(0, "Col"), newName);
    QCOMPARE(s.text(1, "Col"), QStringLiteral("C"));
    // Still linked under the new name.
    base.window->setCell(0, 0, 42);
    // The edit reaches the statistics row only if the column is still found after the rename.
    settle();
    QCOMPARE(s.value(0, "Max"), 42.0);
}

void TestTableStatistics::removingABaseColumnRemovesItsRowAndRenumbers()
{
    TableWindow base({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    // Each column is filled with its own index, so a maximum of 2 identifies column c.
    for (int c = 0; c < 3; ++c)
        fillColumn(base, c, {double(c), double(c), double(c)});
    Statistics s(base, TableStatistics::Column, {0, 2});
    // Takes full names with the table's name in front. Column c moves from index 2 to 1, so the
    // remaining target must change from 2 to 1, and b is now at index 0.
    base.window->removeCol({QStringLiteral("T_a")});
    settle();
    QCOMPARE(s.window->numRows(), 1);
    QCOMPARE(s.window->targets(), QList<int>{1});
    QCOMPARE(s.text(0, "Col"), QStringLiteral("c"));
    // An edit of the column now at index 0 does not reach the row of c.
    base.window->setCell(0, 0, 100);
    settle();
    QCOMPARE(s.value(0, "Max"), 2.0);
    // Index 1 is now column c, so this edit must show up, while the one before at index 0 must
    // not.
    base.window->setCell(0, 1, 50);
    settle();
    QCOMPARE(s.value(0, "Max"), 50.0);
}

// In row statistics a removed column takes no row away, but it changes the figures of the rows:
// the mean of 1 and 3 is 2, and without b it is 1.
void TestTableStatistics::removingABaseColumnRecomputesRowStatistics()
{
    TableWindow base({QStringLiteral("a"), QStringLiteral("b")}, 1);
    base.window->setCell(0, 0, 1);
    base.window->setCell(0, 1, 3);
    Statistics s(base, TableStatistics::Row, {0});
    QCOMPARE(s.value(0, "Mean"), 2.0);
    base.window->removeCol({QStringLiteral("T_b")});
    settle();
    QCOMPARE(s.value(0, "Cols"), 1.0);
    QCOMPARE(s.value(0, "Mean"), 1.0);
}

void TestTableStatistics::emptiedOrTextColumnGivesInvalidCells()
{
    TableWindow base({QStringLiteral("A"), QStringLiteral("B")});
    fillColumn(base, 0, {1, 2, 3});
    fillColumn(base, 1, {4, 5, 6});
    Statistics s(base, TableStatistics::Column, {0, 1});
    // One column loses its numbers by a change of type, the other by being cleared. Both rows stay
    // in the statistics with N = 0 and no other figures.
    base.window->setColumnType(0, Kelvaro::Text);
    base.window->column(1)->clear();
    settle();
    for (int row : {0, 1}) {
        QCOMPARE(s.value(row, "N"), 0.0);
        for (const char *name :
             {"Mean", "StandardDev", "Variance", "Sum", "iMax", "Max", "iMin", "Min"})
            QVERIFY2(s.invalid(row, name), name);
    }
}

void TestTableStatistics::isReadOnlyWithReducedActions()
{
    TableWindow base({QStringLiteral("A")});
    Statistics s(base, TableStatistics::Column, {0});
    // The first row of the Mean column, a computed cell that may be selected and copied but not
    // edited.
    const QModelIndex cell = s.window->findChild<TableViewWidget *>()->model()->index(0, 2);
    QVERIFY(!(cell.flags() & Qt::ItemIsEditable));
    QVERIFY(cell.flags() & Qt::ItemIsSelectable);
    QVERIFY(!s.window->isControlTabBarVisible());
    // Finds actions of the table part by object name, not by the text shown in menus.
    const auto action = [&](const char *name) {
        return s.window->table()->findChild<QAction *>(QLatin1String(name));
    };
    // These would change the contents or shape of the table, or show the control tabs, so they are
    // disabled.
    for (const char *name :
         {"cut_selection", "paste_into_selection", "clear_selection", "sort_table",
          "dimensions_dialog", "remove_columns", "add_rows", "toggle_tabbar"})
        QVERIFY2(!action(name)->isEnabled(), name);
    // Copying, selecting, exporting, moving about and the plot role leave the computed values
    // alone and stay available.
    for (const char *name : {"copy_selection", "select_all", "export_to_TeX", "go_to_cell",
                             "set_as_x", "toggle_comments"})
        QVERIFY2(action(name)->isEnabled(), name);
}

void TestTableStatistics::offersReducedContextMenus()
{
    TableWindow base({QStringLiteral("A")});
    Statistics s(base, TableStatistics::Column, {0});
    QMenu plot(QStringLiteral("&Plot"));
    s.window->table()->setPlotMenu(&plot);
    auto *grid = s.window->findChild<TableViewWidget *>();
    const auto menuAt = contextMenuEntries;
    // In these lists ">" opens a submenu, "<" closes it and "-" is a separator.
    QCOMPARE(menuAt(grid), (QStringList{"&Plot>", "<", "-", "&Copy", "-", "Show Comments", "-",
                                        "Select All", "-", "&Go to Cell"}));
    QCOMPARE(menuAt(grid->horizontalHeader()),
             (QStringList{"&Plot>", "<", "-", "S&et Column(s) As>", "X", "Y", "Z", "-", "X Error",
                          "Y Error", "-", "None", "<", "-", "Show Comments"}));
    // The row header offers no menu, since the row actions would alter the table.
    QVERIFY(menuAt(grid->verticalHeader()).isEmpty());
    // The plot menu is a local object that is destroyed before the base window, so the part must
    // let go of it first.
    s.window->table()->setPlotMenu(nullptr);
}

void TestTableStatistics::sectionNamesBaseTypeAndTargets()
{
    TableWindow base({QStringLiteral("A"), QStringLiteral("B")});
    Statistics columns(base, TableStatistics::Column, {1, 0});
    // The geometry text passed in is expected as the fourth line, directly after the targets.
    const QStringList lines =
        columns.window->saveToString(QStringLiteral("geometry\t0\n")).split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0), QStringLiteral("<TableStatistics>"));
    QCOMPARE(lines.value(1), QStringLiteral("T-ColStats\tT\tcol\t") + columns.window->birthDate());
    QCOMPARE(lines.value(2), QStringLiteral("Targets\t1\t0"));
    QCOMPARE(lines.value(3), QStringLiteral("geometry\t0"));
    // The worksheet's own blocks, as its template has them.
    QCOMPARE(lines.mid(4, lines.size() - 7).join(QLatin1Char('\n')) + QLatin1Char('\n'),
             columns.window->saveHeader() + columns.window->saveColumnWidths()
                 + columns.window->saveCommands() + columns.window->saveColumnTypes()
                 + columns.window->saveComments());
    QCOMPARE(lines.value(lines.size() - 3),
             QStringLiteral("WindowLabel\tColumn Statistics of T\t2"));
    QCOMPARE(lines.value(lines.size() - 2), QStringLiteral("</TableStatistics>"));

    // With no targets there are no rows, and the line is the bare word "Targets" without a tab.
    Statistics none(base, TableStatistics::Row, {});
    QCOMPARE(none.window->numRows(), 0);
    QCOMPARE(none.window->saveToString(QString()).section(QLatin1Char('\n'), 2, 2),
             QStringLiteral("Targets"));
}

void TestTableStatistics::sectionBringsBackTheLink()
{
    TableWindow base({QStringLiteral("A"), QStringLiteral("B")});
    fillColumn(base, 1, {2, 4});
    Statistics saved(base, TableStatistics::Column, {1});
    const QString section = saved.window->saveToString(QString());
    // A project writes every worksheet window through its device writer.
    QBuffer device;
    device.open(QIODevice::WriteOnly);
    QVERIFY(saved.window->saveToDevice(&device, QString()));
    QCOMPARE(QString::fromUtf8(device.data()), section);

    QStringList lines = section.split(QLatin1Char('\n'));
    // Drops the opening tag and everything from the closing tag on. With the closing tag at index
    // n, n - 1 lines remain, starting with the header line.
    lines = lines.mid(1, lines.indexOf(QStringLiteral("</TableStatistics>")) - 1);
    TableStatistics::Link link;
    QVERIFY(TableStatistics::readLink(lines, &link));
    QCOMPARE(link.name, QStringLiteral("T-ColStats"));
    QCOMPARE(link.baseName, base.window->name());
    QCOMPARE(link.type, TableStatistics::Column);
    QCOMPARE(link.targets, QList<int>{1});
    QCOMPARE(link.birthDate, saved.window->birthDate());

    // Builds a second window from the link alone. Its mean must be (2 + 4) / 2 = 3 at once and (10
    // + 4) / 2 = 7 after the edit, so the restored window is live and not a copy of old figures.
    Statistics restored(base, link.type, link.targets);
    QCOMPARE(restored.value(0, "Mean"), 3.0);
    base.window->setCell(0, 1, 10);
    settle();
    QCOMPARE(restored.value(0, "Mean"), 7.0);
}

void TestTableStatistics::linkLines_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("targets");
    QTest::addColumn<bool>("read");
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<int>>("targetList");
    QTest::newRow("row") << "S\tT\trow\tdate"
                         << "Targets\t3\t1" << true << int(TableStatistics::Row)
                         << QList<int>{3, 1};
    // The type word is compared with its exact case, and a word other than "row" gives column
    // statistics instead of a failure.
    QTest::newRow("only \"row\" means rows")
        << "S\tT\tRow\tdate"
        << "Targets\t0" << true << int(TableStatistics::Column) << QList<int>{0};
    QTest::newRow("no targets") << "S\tT\tcol\tdate"
                                << "Targets" << true << int(TableStatistics::Column)
                                << QList<int>{};
    // An unreadable target becomes 0 and keeps its place in the list; the targets after it are
    // still read.
    QTest::newRow("a target that is no number")
        << "S\tT\trow\tdate"
        << "Targets\tx\t2" << true << int(TableStatistics::Row) << QList<int>{0, 2};
    QTest::newRow("no base") << "S"
                             << "Targets\t1" << false << 0 << QList<int>{};
    // A null string means that the line is left out altogether, unlike an empty one. Where reading
    // fails, the type and list are just fillers.
    QTest::newRow("no target line") << "S\tT\trow\tdate" << QString() << false << 0 << QList<int>{};
}

void TestTableStatistics::linkLines()
{
    QFETCH(QString, header);
    QFETCH(QString, targets);
    QFETCH(bool, read);
    QStringList lines{header};
    if (!targets.isNull())
        lines << targets;
    TableStatistics::Link link;
    QCOMPARE(TableStatistics::readLink(lines, &link), read);
    // After a failed read the contents of the link are not examined.
    if (!read)
        return;
    QFETCH(int, type);
    QFETCH(QList<int>, targetList);
    QCOMPARE(int(link.type), type);
    QCOMPARE(link.targets, targetList);
}

QTEST_MAIN(TestTableStatistics)
#include "tst_TableStatistics.moc"
