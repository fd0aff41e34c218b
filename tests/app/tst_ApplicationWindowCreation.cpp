/*
 * Drives a live main window through the calls that create worksheets, matrices, graph windows and
 * notes, and through deletion and undo of worksheets and matrices. Each test gets a fresh window
 * from init(), and cleanup() destroys it, so automatic names start again at 1 and the undo stack
 * holds just the steps of that test. A result is checked from several sides that must agree: the
 * window returned, its folder's list, the rows of the window list, the subwindows of the workspace
 * and the undo stack of the project. Two groups of tests pin down how a wanted name that is taken
 * gets replaced and who is told about it.
 */
#include "app/ApplicationWindow.h"
#include "common/MessageBoxRecorder.h"
#include "common/ShownMainWindow.h"
#include "common/TemporarySettings.h"
#include "common/WindowNames.h"
#include "core/Project.h"
#include "core/column/Column.h"
#include "core/future_Folder.h"
#include "matrix/Matrix.h"
#include "matrix/future_Matrix.h"
#include "plot2d/Graph.h"
#include "plot2d/Legend.h"
#include "plot2d/MultiLayer.h"
#include "project/FolderListView.h"
#include "scripting/Note.h"
#include "table/Table.h"
#include "table/future_Table.h"
#include "widgets/Folder.h"
#include "widgets/Workspace.h"

#include <QFile>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

//! How many connections leave \a signal of \a sender. Qt tells the count to the sender's
//! class alone; a class that makes the count public reads it of any object.
int connectionsOf(const QObject *sender, const char *signal)
{
    // QObject::receivers() is protected. The using declaration makes the name public here without
    // adding a function, so its address is still that of a QObject member and can be applied to a
    // plain QObject with no cast.
    struct ConnectionCount : QObject {
        using QObject::receivers;
    };
    // The signal must come wrapped in SIGNAL(), the form that receivers() looks up.
    return (sender->*&ConnectionCount::receivers)(signal);
}

} // namespace

class TestApplicationWindowCreation : public QObject
{
    Q_OBJECT

private:
    // Declared before m_main and so destroyed after it: the settings outlast every window that may
    // use them.
    TemporarySettings m_settings;
    std::unique_ptr<ApplicationWindow> m_main;

    int windowListRows() const { return m_main->windowListView()->topLevelItemCount(); }
    // Asked for anew at each call, since a test may replace m_main and the project with it.
    QUndoStack *stack() const { return m_main->project()->undoStack(); }

private slots:
    void initTestCase() { QVERIFY(m_settings.isValid()); }

    // Runs before each test and each data row. A failed check here makes Qt Test skip the test
    // function, so the tests use m_main without looking for null.
    void init()
    {
        m_main = shownMainWindow();
        QVERIFY(m_main);
    }

    void cleanup() { m_main.reset(); }

    // Fixes what a call with no arguments gives: 30 rows, 2 columns, the name Table1, a visible
    // frame in the current folder, and a project that no longer counts as saved.
    void firstTableOfAnEmptyProject()
    {
        Table *table = m_main->newTable();
        QCOMPARE(table->name(), QStringLiteral("Table1"));
        QCOMPARE(table->numRows(), 30);
        QCOMPARE(table->numCols(), 2);
        QCOMPARE(table->folder(), m_main->currentFolder());
        QCOMPARE(m_main->currentFolder()->windowsList(), QList<MyWidget *>{table});
        QCOMPARE(table->status(), MyWidget::Normal);
        QVERIFY(table->frame() && table->frame()->isVisible());
        QCOMPARE(windowListRows(), 1);
        QVERIFY(!m_main->isSaved());
        QCOMPARE(table->table()->plotMenu(), m_main->plotMenu());
        // Creating the worksheet is a single undo step, however many parts are set up on the way.
        QCOMPARE(stack()->count(), 1);
    }

    void newMatrixTakesTheNumericDefaults_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("digits");
        // An empty format means that the settings are left alone, so this row checks the defaults
        // 'g' and 6.
        QTest::newRow("built-in") << "" << 6;
        QTest::newRow("from the settings") << "e" << 3;
    }

    void newMatrixTakesTheNumericDefaults()
    {
        QFETCH(QString, format);
        QFETCH(int, digits);
        // The window from init() was made before these settings were written, so a second one has
        // to be made to pick them up. The matrix is created after settings.clear() and still gets
        // 'e' and 3, which shows that the window holds the values itself. Clearing also keeps them
        // out of the tests that follow.
        if (!format.isEmpty()) {
            QSettings settings;
            settings.setValue(QStringLiteral("General/DefaultNumericFormat"), format);
            settings.setValue(QStringLiteral("General/DecimalDigits"), digits);
            m_main = shownMainWindow();
            settings.clear();
        }
        Matrix *matrix = m_main->newMatrix();
        QCOMPARE(matrix->name(), QStringLiteral("Matrix1"));
        QCOMPARE(matrix->numRows(), 32);
        QCOMPARE(matrix->numCols(), 32);
        QCOMPARE(matrix->textFormat(), format.isEmpty() ? QChar('g') : format.at(0));
        QCOMPARE(matrix->precision(), digits);
        QCOMPARE(matrix->folder(), m_main->currentFolder());
        QCOMPARE(matrix->status(), MyWidget::Normal);
        QCOMPARE(windowListRows(), 1);
        // The format is no step of its own: undo takes the whole matrix back.
        QCOMPARE(stack()->count(), 1);
        // A single count leaves the columns at 32. This matrix also uses up the name Matrix2, so
        // the next one is Matrix3.
        QCOMPARE(m_main->newMatrix(3)->numCols(), 32);
        QCOMPARE(m_main->newMatrix(3, 4)->name(), QStringLiteral("Matrix3"));
    }

    void tableForms()
    {
        Table *sized = m_main->newTable(4, 3);
        QCOMPARE(sized->name(), QStringLiteral("Table1"));
        QCOMPARE(sized->numRows(), 4);
        QCOMPARE(sized->numCols(), 3);
        // A free name is kept as it is and uses up no number: the next automatic name below is
        // Table2.
        QCOMPARE(m_main->newTable(4, 3, QStringLiteral("Bins1"))->name(), QStringLiteral("Bins1"));

        QTemporaryDir folder;
        const QString fileName = folder.filePath(QStringLiteral("data.txt"));
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("1 2 3\n4 5 6\n") > 0);
        // Closing writes out the buffered text before the worksheet reads the file by name.
        file.close();
        Table *read = m_main->newTable(fileName, QStringLiteral(" "), 0, false, true, false, true,
                                       QLocale::c());
        QCOMPARE(read->name(), QStringLiteral("Table2"));
        QCOMPARE(read->windowLabel(), fileName);
        QCOMPARE(read->numCols(), 3);
        // Rows and columns count from 0, so this is the last field of "4 5 6". The line "1 2 3" is
        // thus row 0 of the data and was not taken for column names.
        QCOMPARE(read->cell(1, 2), 6.0);

        // An empty column list is valid and gives a worksheet with no columns, which is still
        // shown like the others.
        Table *empty = m_main->newTable(QStringLiteral("Empty"), QString(), {});
        QCOMPARE(empty->name(), QStringLiteral("Empty"));
        QCOMPARE(empty->numCols(), 0);
        QCOMPARE(empty->status(), MyWidget::Normal);
        QVERIFY(empty->frame()->isVisible());
        // Table1, Bins1, Table2 and Empty.
        QCOMPARE(windowListRows(), 4);
    }

    // The worksheet takes over the very columns passed in, not copies: x ends up with the
    // worksheet's table as its parent, so the test must not delete it. The row count follows from
    // the three values in each column. Although hidden, the worksheet belongs to the current
    // folder and has a frame.
    void hiddenTableHoldsItsColumnsOutOfSight()
    {
        auto *x = new Column(QStringLiteral("x"), QVector<double>{1, 2, 3});
        auto *y = new Column(QStringLiteral("y"), QVector<double>{4, 5, 6});
        Table *table =
            m_main->newHiddenTable(QStringLiteral("Fit"), QStringLiteral("results"), {x, y});
        QCOMPARE(table->name(), QStringLiteral("Fit"));
        QCOMPARE(table->windowLabel(), QStringLiteral("results"));
        QCOMPARE(table->colNames(), (QStringList{"x", "y"}));
        QCOMPARE(x->parentAspect(), table->table());
        QCOMPARE(table->numRows(), 3);
        QCOMPARE(table->folder(), m_main->currentFolder());
        QVERIFY(m_main->hidden(table));
        QCOMPARE(table->status(), MyWidget::Hidden);
        QVERIFY(!table->frame()->isVisible());
    }

    // The name passed to newGraph() is a stem that gets a number even when it is free:
    // "PlotDerivative" becomes PlotDerivative1, and "Graph" twice gives Graph1 and Graph2. Each
    // window arrives with one visible layer that has a legend, ready for curves.
    void graphWindowsForResults()
    {
        MultiLayer *first = m_main->newGraph(QStringLiteral("Graph"));
        MultiLayer *second = m_main->newGraph(QStringLiteral("Graph"));
        QCOMPARE(m_main->newGraph(QStringLiteral("PlotDerivative"))->name(),
                 QStringLiteral("PlotDerivative1"));
        QCOMPARE(windowNames(m_main->currentFolder()->windowsList()),
                 (QStringList{"Graph1", "Graph2", "PlotDerivative1"}));
        QCOMPARE(windowListRows(), 3);
        QVERIFY(!m_main->isSaved());
        for (MultiLayer *graph : {first, second}) {
            QCOMPARE(graph->layers(), 1);
            QVERIFY(graph->activeGraph());
            QVERIFY(graph->activeGraph()->legend());
            QCOMPARE(graph->status(), MyWidget::Normal);
            QVERIFY(graph->frame() && graph->frame()->isVisible());
            QVERIFY(graph->activeGraph()->isVisible());
        }

        // Closing it for good takes it out of the project.
        QPointer<MultiLayer> closed = first;
        closed->setConfirmClose(false);
        closed->frame()->close();
        QCOMPARE(windowNames(m_main->windowsList()), (QStringList{"Graph2", "PlotDerivative1"}));
        QCOMPARE(windowListRows(), 2);
        // The window leaves the lists at once but may be deleted only later from the event loop,
        // which this macro keeps running while it waits.
        QTRY_VERIFY(closed.isNull());
    }

    // An empty name and no name both give the next free number. A taken name is not extended but
    // replaced in the same way: Notes1 asked for again gives Notes3, as Notes2 exists by then.
    void newNotesAvoidTakenAndEmptyNames()
    {
        QCOMPARE(m_main->newNote(QString())->name(), QStringLiteral("Notes1"));
        QCOMPARE(m_main->newNote()->name(), QStringLiteral("Notes2"));
        QCOMPARE(m_main->newNote(QStringLiteral("Notes1"))->name(), QStringLiteral("Notes3"));
    }

    void wantedNames()
    {
        // Put into the folder and the workspace by hand, without newGraph(), so that a window
        // called Graph1 exists that the worksheet below does not give way to.
        auto *graph = new MultiLayer(QString());
        graph->setName(QStringLiteral("Graph1"));
        m_main->currentFolder()->addWindow(graph);
        m_main->workspace()->addWindow(graph);
        const MessageBoxRecorder boxes;

        // Only another part makes a worksheet change its name.
        QCOMPARE(m_main->newTable(QStringLiteral("Graph1"), 3, 2)->name(),
                 QStringLiteral("Graph1"));
        QVERIFY(boxes.boxes.isEmpty());
        QVERIFY(m_main->changedWindowNames().isEmpty());

        // A matrix avoids every window's name, without a word.
        const QString matrixName = m_main->newMatrix(QStringLiteral("Graph1"), 2, 2)->name();
        QVERIFY(matrixName != QLatin1String("Graph1"));
        QVERIFY(boxes.boxes.isEmpty());
        using Names = QList<QPair<QString, QString>>;
        QCOMPARE(m_main->changedWindowNames(), (Names{{"Graph1", matrixName}}));

        // Now a worksheet called Graph1 exists, so a second one has to give way. The list of
        // changes grows by one pair of wanted and given name, in order of creation.
        const QString tableName = m_main->newTable(QStringLiteral("Graph1"), 3, 2)->name();
        QVERIFY(tableName != QLatin1String("Graph1"));
        QCOMPARE(m_main->changedWindowNames(),
                 (Names{{"Graph1", matrixName}, {"Graph1", tableName}}));
        // The single box belongs to this last worksheet; the renamed matrix added its pair without
        // one.
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().icon, QMessageBox::Warning);
        QCOMPARE(boxes.boxes.first().title, QStringLiteral("Renamed Window"));
        QCOMPARE(boxes.boxes.first().text,
                 QStringLiteral("The table 'Graph1' already exists. It has been renamed '%1'.")
                     .arg(tableName));
    }

    void tablesUnderTakenNamesTakeTheProjectsName_data()
    {
        QTest::addColumn<QStringList>("tables");
        QTest::addColumn<QStringList>("matrices");
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<QString>("given");
        const QStringList none;
        QTest::newRow("free") << none << none << "Data"
                              << "Data";
        QTest::newRow("taken by a table") << QStringList{"Data"} << none << "Data"
                                          << "Data 1";
        // The setup asks for Data twice and gets "Data" and "Data 1", so the worksheet under test
        // has to go on to "Data 2".
        QTest::newRow("its unique name taken too") << QStringList{"Data", "Data"} << none << "Data"
                                                   << "Data 2";
        // The number at the end is split off, raised by one and joined again with a space: Table12
        // becomes "Table 13", not "Table12 1".
        QTest::newRow("trailing digits count on") << QStringList{"Table12"} << none << "Table12"
                                                  << "Table 13";
        // With nothing before the digits there is no space either: 7 becomes 8.
        QTest::newRow("digits alone") << QStringList{"7"} << none << "7"
                                      << "8";
        QTest::newRow("taken by a matrix") << none << QStringList{"Data"} << "Data"
                                           << "Data 1";
        // Names are compared with regard to case, so "data" does not stand in the way of "Data".
        QTest::newRow("names differ in case") << QStringList{"data"} << none << "Data"
                                              << "Data";
    }

    void tablesUnderTakenNamesTakeTheProjectsName()
    {
        QFETCH(QStringList, tables);
        QFETCH(QStringList, matrices);
        QFETCH(QString, wanted);
        QFETCH(QString, given);
        {
            // The worksheets made here may be renamed too.
            const MessageBoxRecorder setUp;
            for (const QString &name : tables)
                m_main->newTable(name, 1, 1);
            for (const QString &name : matrices)
                m_main->newMatrix(name, 1, 1);
        }
        // Drops what the setup left behind, such as the pair of "Data" and "Data 1" from the row
        // with two worksheets. Otherwise the exact comparison below would see it too.
        m_main->changedWindowNames().clear();

        const MessageBoxRecorder boxes;
        QCOMPARE(m_main->newTable(wanted, 2, 2)->name(), given);
        using Names = QList<QPair<QString, QString>>;
        if (given == wanted) {
            QVERIFY(m_main->changedWindowNames().isEmpty());
            QCOMPARE(boxes.texts(), QStringList());
        } else {
            QCOMPARE(m_main->changedWindowNames(), (Names{{wanted, given}}));
            QCOMPARE(boxes.texts(),
                     QStringList{QStringLiteral("Renamed Window: The table '%1' already "
                                                "exists. It has been renamed '%2'.")
                                     .arg(wanted, given)});
        }
    }

    void undoneTableDeletionComesBackIntoTheCurrentFolder()
    {
        Table *table = m_main->newTable();
        auto *other = new Folder(m_main->projectFolder(), QStringLiteral("other"));
        // Each round undoes the deletion while a different folder is current. The first brings the
        // worksheet back into other; the second deletes it from there and brings it back into the
        // project folder. It must turn up where the user is, not where it was deleted, and be
        // listed only once.
        for (Folder *atUndo : {other, m_main->projectFolder()}) {
            // Minimized before it goes, so that the normal state found after undo has to come from
            // the undo itself.
            table->setMinimized();
            table->table()->remove();
            QVERIFY(m_main->windowsList().isEmpty());
            m_main->changeFolder(atUndo);
            stack()->undo();
            QCOMPARE(table->folder(), atUndo);
            QCOMPARE(m_main->windowsList(), QList<MyWidget *>{table});
            QCOMPARE(atUndo->windowsList(), QList<MyWidget *>{table});
            QCOMPARE(table->status(), MyWidget::Normal);
            QVERIFY(table->frame()->isVisible());
            QCOMPARE(m_main->windowListView()->findItems(table->name(), Qt::MatchExactly).size(),
                     1);
        }

        // Registered three times, the window still reports each change once: through one
        // connection, which takes the curves of a removed column out of their layers.
        QCOMPARE(connectionsOf(table, SIGNAL(aboutToRemoveCol(QString))), 1);
        // Gives both columns three numbers to plot: 0, 1, 2 in the first and 1, 2, 3 in the
        // second.
        for (int column : {0, 1}) {
            for (int row = 0; row < 3; ++row)
                table->column(column)->setValueAt(row, row + column);
        }
        const QString plotted = table->colName(1);
        Graph *layer = m_main->multilayerPlot(table, {plotted}, Graph::Line)->activeGraph();
        QCOMPARE(layer->curves(), 1);
        table->removeCol({plotted});
        QCOMPARE(layer->curves(), 0);
    }

    void matrixDeletionUndoesAndRedoesAsOneStep()
    {
        Matrix *matrix = m_main->newMatrix();
        // A format of its own, which coming back must not reset.
        matrix->setNumericFormat('e', 2);
        // Counted after the format was set, so the checks below hold whether or not that took a
        // step of its own.
        const int steps = stack()->count();
        matrix->matrix()->remove();
        QCOMPARE(stack()->index(), steps + 1);
        QVERIFY(m_main->windowsList().isEmpty());
        // The steps to take in turn, each with the stack index and the presence of the matrix
        // expected after it. The second undo shows that a redo leaves a state that can be undone
        // again.
        const struct {
            void (QUndoStack::*step)();
            int index;
            bool present;
        } sequence[] = {{&QUndoStack::undo, steps, true},
                        {&QUndoStack::redo, steps + 1, false},
                        {&QUndoStack::undo, steps, true}};
        for (const auto &step : sequence) {
            (stack()->*step.step)();
            QCOMPARE(stack()->index(), step.index);
            // Undo and redo move the index but must push nothing. A command pushed while the
            // window is registered again would change this count.
            QCOMPARE(stack()->count(), steps + 1);
            QCOMPARE(m_main->project()->childCount(), step.present ? 1 : 0);
            QCOMPARE(m_main->windowsList(),
                     step.present ? QList<MyWidget *>{matrix} : QList<MyWidget *>{});
            QCOMPARE(m_main->workspace()->subWindowList().size(), step.present ? 1 : 0);
        }
        // The matrix came back twice by now and still has 'e' and 2, not the defaults of a new
        // matrix.
        QCOMPARE(matrix->textFormat(), QChar('e'));
        QCOMPARE(matrix->precision(), 2);
    }

    void otherAspectsRegisterNoWindow_data()
    {
        QTest::addColumn<bool>("column");
        QTest::newRow("folder") << false;
        QTest::newRow("column") << true;
    }

    void otherAspectsRegisterNoWindow()
    {
        QFETCH(bool, column);
        Table *table = m_main->newTable();
        // Clears the modified state left by newTable(). Registering a window would set it again,
        // so isSaved() below tells whether that happened.
        m_main->savedProject();
        if (column)
            m_main->project()->addChild(new Column(QStringLiteral("c"), Kelvaro::Numeric));
        else
            m_main->project()->addChild(new future::Folder(QStringLiteral("f")));
        QVERIFY(m_main->isSaved());
        // Nor does a column that joins a worksheet register the worksheet again.
        table->table()->appendColumns({new Column(QStringLiteral("3"), Kelvaro::Numeric)});
        QCOMPARE(m_main->windowsList(), QList<MyWidget *>{table});
        QCOMPARE(m_main->workspace()->subWindowList().size(), 1);
        QCOMPARE(windowListRows(), 1);
    }

    // The project's children are walked in order, and a folder's contents come at the folder's
    // place: Table1, then Inner from within f, then Table2. The matrix between them is left out.
    void projectTableNamesGoDepthFirst()
    {
        m_main->newTable();
        m_main->newMatrix();
        auto *folder = new future::Folder(QStringLiteral("f"));
        m_main->project()->addChild(folder);
        auto *inner = new Table(m_main->scriptingEnv(), 1, 1, QString());
        inner->setName(QStringLiteral("Inner"));
        folder->addChild(inner->table());
        m_main->newTable();
        QCOMPARE(m_main->projectTableNames(), (QStringList{"Table1", "Inner", "Table2"}));
    }
};

// Supplies main() with the QApplication that widgets need. The moc output is included below
// because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestApplicationWindowCreation)
#include "tst_ApplicationWindowCreation.moc"
