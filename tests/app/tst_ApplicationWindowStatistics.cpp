/*
 * Checks how worksheets and their statistics tables live together in a main window: registration,
 * recalculation, joint removal with undo, and reading a saved statistics section back. addTable()
 * builds a worksheet window and adds its part to the project, and that joining is what makes the
 * main window list it. Statistics name their base worksheet and the rows or columns they describe,
 * then follow its changes. Recalculation may arrive after the change, so new values are awaited
 * with QTRY_COMPARE.
 */
#include "app/ApplicationWindow.h"
#include "common/MainWindowTest.h"
#include "common/MessageBoxRecorder.h"
#include "core/Project.h"
#include "core/column/Column.h"
#include "project/FolderListView.h"
#include "table/Table.h"
#include "table/TableStatistics.h"
#include "table/future_Table.h"
#include "widgets/Folder.h"
#include "widgets/MyWidget.h"
#include "widgets/Workspace.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

//! A worksheet window named \a name whose part joins the project of \a main, with column A
//! holding \a values.
Table *addTable(ApplicationWindow &main, const QString &name, const QVector<double> &values)
{
    // One row for each value and two columns; the second column stays empty unless a test fills
    // it.
    auto *window = new Table(main.scriptingEnv(), values.size(), 2, QString());
    window->setName(name);
    window->setColName(0, QStringLiteral("A"));
    window->column(0)->replaceValues(0, values);
    // Comes last, because joining the project registers the window: by then its name and cells are
    // in place.
    main.project()->addChild(window->table());
    return window;
}

double value(const Table *window, int row, const char *column)
{
    // The column is looked up by its heading, such as "Mean", so the tests do not depend on the
    // order of the statistics columns. Rows count from 0.
    return window->column(window->colIndex(QLatin1String(column)))->valueAt(row);
}

//! The lines between the tags of the section of \a window.
QStringList sectionLines(const TableStatistics *window, const QString &geometry)
{
    QStringList lines = window->saveToString(geometry).split(QLatin1Char('\n'));
    return lines.mid(1, lines.indexOf(QStringLiteral("</TableStatistics>")) - 1);
}

} // namespace

class TestApplicationWindowStatistics : public MainWindowTest
{
    Q_OBJECT

private slots:
    void worksheetPartsJoiningTheProjectAreRegistered()
    {
        Table *base = addTable(*m_main, QStringLiteral("T"), {1, 2});
        QCOMPARE(m_main->windowsList(), QList<MyWidget *>{base});
        QCOMPARE(base->folder(), m_main->currentFolder());
        QVERIFY(base->frame() && base->frame()->isVisible());
        QVERIFY(!m_main->isSaved());

        // Removal goes through the part, not the window; the main window must drop the window from
        // its list and its frame from the workspace.
        base->table()->remove();
        QVERIFY(m_main->windowsList().isEmpty());
        QVERIFY(m_main->workspace()->subWindowList().isEmpty());
        m_main->project()->undoStack()->undo();
        // Undo brings back the same window object, so pointers to it stay valid while it is
        // removed.
        QCOMPARE(m_main->windowsList(), QList<MyWidget *>{base});
    }

    void newStatisticsFollowTheirBase()
    {
        Table *base = addTable(*m_main, QStringLiteral("T"), {1, 2, 3, 4});
        TableStatistics *named =
            m_main->newTableStatistics(base, TableStatistics::Column, {0}, QStringLiteral("S"));
        // Without a name the window is called after its base and its kind, here "T" and
        // "-RowStats".
        TableStatistics *unnamed = m_main->newTableStatistics(base, TableStatistics::Row, {1});
        QCOMPARE(named->name(), QStringLiteral("S"));
        QCOMPARE(unnamed->name(), QStringLiteral("T-RowStats"));
        QCOMPARE(m_main->windowsList(), (QList<MyWidget *>{base, named, unnamed}));
        QCOMPARE(named->table()->parentAspect(), m_main->project());
        // (1 + 2 + 3 + 4) / 4 = 2.5.
        QCOMPARE(value(named, 0, "Mean"), 2.5);

        // The 1 becomes a 5, so the mean goes to (5 + 2 + 3 + 4) / 4 = 3.5.
        base->setCell(0, 0, 5);
        QTRY_COMPARE(value(named, 0, "Mean"), 3.5);
        // What follows the first "_" is the column's name.
        base->setColName(0, QStringLiteral("x_y"));
        // The full name is "T_x_y". Cutting it at the last underscore would leave "y" here.
        QCOMPARE(named->text(0, 0), QStringLiteral("x_y"));
        base->removeCol({base->colName(0)});
        // The statistics had this one column as their target, so no row is left, but the window
        // itself stays.
        QCOMPARE(named->numRows(), 0);
    }

    void removingTheBaseRemovesItsStatistics()
    {
        Table *t = addTable(*m_main, QStringLiteral("T"), {1, 2});
        // A second worksheet with statistics of its own shows that the removal does not reach
        // beyond T.
        Table *u = addTable(*m_main, QStringLiteral("U"), {3});
        QPointer<TableStatistics> ofT1 =
            m_main->newTableStatistics(t, TableStatistics::Column, {0});
        QPointer<TableStatistics> ofT2 = m_main->newTableStatistics(t, TableStatistics::Row, {0});
        QPointer<TableStatistics> ofU = m_main->newTableStatistics(u, TableStatistics::Column, {0});
        QUndoStack *stack = m_main->project()->undoStack();
        const int steps = stack->count();

        t->table()->remove();
        QCOMPARE(m_main->windowsList(), (QList<MyWidget *>{u, ofU}));
        // What remains is U and its statistics.
        QCOMPARE(m_main->project()->childCount(), 2);
        // Their removals belong to the base's.
        QCOMPARE(stack->count(), steps + 1);

        // The statistics come back with their base, and follow it again.
        stack->undo();
        // T, U and the three statistics tables.
        QCOMPARE(m_main->project()->childCount(), 5);
        QCOMPARE(m_main->windowsList().size(), 5);
        // Asked with contains(), so the order in which the windows come back does not matter.
        QVERIFY(m_main->windowsList().contains(ofT1) && m_main->windowsList().contains(ofT2));
        stack->redo();
        QCOMPARE(m_main->windowsList(), (QList<MyWidget *>{u, ofU}));
        stack->undo();
        t->setCell(1, 0, 4);
        // The cells 1 and 2 became 1 and 4, and (1 + 4) / 2 = 2.5. The restored table reacts
        // again, so undo also renewed its link to the base.
        QTRY_COMPARE(value(ofT1, 0, "Mean"), 2.5);
    }

    void tableFindsTheWorksheetOfAFullColumnName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("found");
        QTest::newRow("table") << "T" << true;
        QTest::newRow("column") << "T_A" << true;
        // The worksheet's name ends at the underscore even when no column name follows.
        QTest::newRow("trailing underscore") << "T_" << true;
        QTest::newRow("other") << "Q" << false;
        QTest::newRow("empty") << "" << false;
    }

    void tableFindsTheWorksheetOfAFullColumnName()
    {
        QFETCH(QString, name);
        QFETCH(bool, found);
        Table *t = addTable(*m_main, QStringLiteral("T"), {1});
        // A window named Q does exist but is a note, so the search has to look at the kind of
        // window as well as the name.
        m_main->newNote(QStringLiteral("Q"));
        QCOMPARE(m_main->table(name), found ? t : nullptr);
    }

    void statisticsSectionComesBackOnItsBase()
    {
        Table *base = addTable(*m_main, QStringLiteral("T"), {1, 2, 3});
        // Statistics of the rows 0 and 2 with row 1 left out, so a reader that took a range or all
        // rows would be noticed.
        TableStatistics *saved =
            m_main->newTableStatistics(base, TableStatistics::Row, {0, 2}, QStringLiteral("S"));
        saved->setWindowLabel(QStringLiteral("my label"));
        saved->setCaptionPolicy(MyWidget::Label);
        saved->setBirthDate(QStringLiteral("1/2/20 3:04 PM"));
        saved->setColumnWidth(2, 77);
        const QStringList lines = sectionLines(saved, m_main->windowGeometryInfo(saved));

        // A second main window with a worksheet of the same name: the base must be found there by
        // name, not carried over from the first.
        ApplicationWindow other;
        Table *otherBase = addTable(other, QStringLiteral("T"), {1, 2, 3});
        TableStatistics *read = other.openTableStatisticsKvw(lines);
        QVERIFY(read);
        QCOMPARE(read->name(), QStringLiteral("S"));
        QCOMPARE(read->base(), otherBase);
        QCOMPARE(read->type(), TableStatistics::Row);
        QCOMPARE(read->targets(), (QList<int>{0, 2}));
        QCOMPARE(read->birthDate(), saved->birthDate());
        // The date and the label are kept in the list view as well as in the window, and both
        // places have to agree.
        QCOMPARE(other.listViewDate(QStringLiteral("S")), saved->birthDate());
        QCOMPARE(other.windowListView()
                     ->findItems(QStringLiteral("S"), Qt::MatchExactly)
                     .value(0)
                     ->text(4),
                 QStringLiteral("my label"));
        QCOMPARE(read->windowLabel(), QStringLiteral("my label"));
        QCOMPARE(read->captionPolicy(), MyWidget::Label);
        QCOMPARE(read->columnWidth(2), 77);
        // The geometry is passed as empty on both sides, so the position of the windows does not
        // count in this comparison.
        QCOMPARE(sectionLines(read, QString()).mid(3), sectionLines(saved, QString()).mid(3));
        QCOMPARE(other.windowsList(), (QList<MyWidget *>{otherBase, read}));

        // Gives row 0 a second value: its count N becomes 2 and its mean (1 + 7) / 2 = 4. The
        // table that was read follows its new base.
        otherBase->setCell(0, 1, 7);
        QTRY_COMPARE(value(read, 0, "N"), 2.0);
        QCOMPARE(value(read, 0, "Mean"), 4.0);
    }

    void sectionWithoutItsBaseIsSkippedWithOneWarning()
    {
        addTable(*m_main, QStringLiteral("T"), {1});
        const MessageBoxRecorder boxes;
        // The fields of the first line are the name, the base, the kind and the date, separated by
        // tabs.
        const QStringList lines{QStringLiteral("S\tMissing\trow\tdate"),
                                QStringLiteral("Targets\t0")};
        QCOMPARE(m_main->openTableStatisticsKvw(lines), nullptr);
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().icon, QMessageBox::Warning);
        QCOMPARE(boxes.boxes.first().title, QStringLiteral("Project loading partly failed"));
        QCOMPARE(boxes.boxes.first().text,
                 QStringLiteral(
                     "The following problems occured when loading the project file:\n"
                     "The statistics table 'S' was left out: its table 'Missing' is missing.\n"));
        // A first line without its further fields gets a warning of its own and also yields null.
        QCOMPARE(m_main->openTableStatisticsKvw({QStringLiteral("broken")}), nullptr);
        QCOMPARE(boxes.boxes.size(), 2);
        QVERIFY(boxes.boxes.last().text.contains(QLatin1String("'broken'")));
        // Neither attempt left a window or a project child behind; the worksheet T is still alone.
        QCOMPARE(m_main->windowsList().size(), 1);
        QCOMPARE(m_main->project()->childCount(), 1);
    }

    void sectionFindsItsBaseUnderTheNameItWasGiven()
    {
        addTable(*m_main, QStringLiteral("T"), {1});
        Table *renamed = addTable(*m_main, QStringLiteral("T2"), {1, 2});
        // Both T and T2 exist, so the plain name would find a worksheet, but the wrong one. The
        // recorded change has to be applied before the search.
        m_main->changedWindowNames() << qMakePair(QStringLiteral("T"), QStringLiteral("T2"));
        const QStringList lines{QStringLiteral("S\tT\tcol\tdate"), QStringLiteral("Targets\t0")};
        TableStatistics *read = m_main->openTableStatisticsKvw(lines);
        QVERIFY(read);
        QCOMPARE(read->base(), renamed);
    }
};

QTEST_MAIN(TestApplicationWindowStatistics)
#include "tst_ApplicationWindowStatistics.moc"
