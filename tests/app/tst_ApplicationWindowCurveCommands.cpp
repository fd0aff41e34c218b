/*
 * Tests the commands that work on plotted curves: adding error bars, hiding, showing and removing
 * curves, and going from a curve to its worksheet. init() fills two worksheets, and most tests
 * plot columns of the first with plotted(), which also activates the graph window. Curve actions
 * get their target through the curve key stored in the action's data, which must be set before the
 * action is triggered. Message boxes are recorded and compared as text, while the modal error-bar
 * dialog is operated by a callback set up before the command that opens it.
 */
#include "app/ApplicationWindow.h"
#include "common/MainWindowTest.h"
#include "common/MessageBoxRecorder.h"
#include "common/ModalDialogAnswerer.h"
#include "core/column/Column.h"
#include "dialogs/ErrDialog.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "project/FolderListView.h"
#include "table/Table.h"
#include "widgets/Workspace.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <qwt_plot_curve.h>

#include <cmath>
#include <memory>

class TestApplicationWindowCurveCommands : public MainWindowTest
{
    Q_OBJECT

private:
    //! Table1: A (X) 1 to 4, B (Y) 1 to 4, C texts, D (Y) 5 to 8.
    Table *m_table = nullptr;
    //! Table2 of three rows: A (X) and B, numbers.
    Table *m_shorter = nullptr;

    // The workspace knows the frame around a window, not the window itself, so the frame is what
    // gets activated.
    void activate(MyWidget *window) { m_main->workspace()->setActiveSubWindow(window->frame()); }

    //! An active graph window of the columns \a columns of Table1.
    Graph *plotted(const QStringList &columns)
    {
        // Curves follow the order of the columns, so curve 0 belongs to the first name given.
        // Activating the window matters, as commands such as addErrorBars() are not told which
        // graph to use.
        MultiLayer *graph = m_main->multilayerPlot(m_table, columns, Graph::Line);
        activate(graph);
        return graph->activeGraph();
    }

    //! Columns A (X), B, C, ... (Y).
    static void nameColumns(Table *table)
    {
        // Column 0 becomes A and the X column, column 1 becomes B, and column 3 becomes D. The
        // letters suit up to 26 columns.
        for (int column = 0; column < table->numCols(); ++column) {
            table->setColName(column, QString(QChar('A' + column)));
            table->setColPlotDesignation(column, column == 0 ? Kelvaro::X : Kelvaro::Y);
        }
    }

    //! Picks the column \a column of \a table in the error-bar dialog and adds it; the dialog
    //! stays open.
    static void addExistingColumn(QDialog *dialog, const QString &table, const QString &column)
    {
        // The button is found by its label, so the text here must match the dialog's word for
        // word.
        for (QRadioButton *button : dialog->findChildren<QRadioButton *>()) {
            if (button->text() == QStringLiteral("Existing column"))
                button->setChecked(true);
        }
        auto *tables = dialog->findChild<QComboBox *>(QStringLiteral("tables"));
        // Selecting an entry from code emits no activated(), which Qt keeps for choices made by
        // the user; hence the explicit signal below. The column is picked only after that, once
        // the dialog has been told its worksheet.
        const int index = tables->findText(table);
        tables->setCurrentIndex(index);
        // As a choice in the list does.
        emit tables->activated(index);
        dialog->findChild<QComboBox *>(QStringLiteral("columns"))->setCurrentText(column);
        dialog->findChild<QPushButton *>(QStringLiteral("buttonAdd"))->click();
    }

private slots:
    // Hides the slot of the base class, so that one has to be called by hand, and first, since
    // m_main is used right after. A failed check in there returns from that function alone;
    // without the test for failure this one would carry on with a window that may not exist.
    void init()
    {
        MainWindowTest::init();
        if (QTest::currentTestFailed())
            return;
        m_table = m_main->newTable(4, 4, QStringLiteral("Table1"));
        nameColumns(m_table);
        // The type is set before the texts go in. C is the column that the error-bar dialog has to
        // refuse as not numeric.
        m_table->setColumnType(2, Kelvaro::Text);
        for (int row = 0; row < 4; ++row) {
            m_table->setCell(row, 0, row + 1);
            m_table->setCell(row, 1, row + 1);
            m_table->setText(row, 2, QStringLiteral("t"));
            m_table->setCell(row, 3, row + 5);
        }
        m_table->setColPlotDesignation(3, Kelvaro::Y);
        // Three rows against the four of Table1: this difference is what the test with the shorter
        // worksheet relies on.
        m_shorter = m_main->newTable(3, 2, QStringLiteral("Table2"));
        nameColumns(m_shorter);
        for (int row = 0; row < 3; ++row)
            m_shorter->setCell(row, 1, row);
    }

    // Marks the project as saved first, so that the base class takes down a window without unsaved
    // changes.
    void cleanup()
    {
        m_main->savedProject();
        MainWindowTest::cleanup();
    }

    void computedErrorBars_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QVector<double>>("errors");
        QTest::addColumn<int>("designation");
        // The deviation of 1, 2, 3, 4: the mean is 2.5, the squared distances add up to 5, and 5 /
        // 4 = 1.25. Dividing by the count and not by one less is what makes it the population
        // deviation, about 1.118.
        const double deviation = std::sqrt(1.25);
        QTest::newRow("ten percent of y")
            << 0 << 1 << QVector<double>{0.1, 0.2, 0.3, 0.4} << int(Kelvaro::yErr);
        // A and B hold the same numbers, so the errors equal those of the row above and the
        // designation makes the difference.
        QTest::newRow("ten percent of x")
            << 0 << 0 << QVector<double>{0.1, 0.2, 0.3, 0.4} << int(Kelvaro::xErr);
        QTest::newRow("population deviation")
            << 1 << 1 << QVector<double>{deviation, deviation, deviation, deviation}
            << int(Kelvaro::yErr);
    }

    // Type 0 takes a percentage of the data and type 1 the standard deviation; direction 1 gives y
    // errors and 0 gives x errors. The percentage is passed as text and has no effect on the
    // deviation, which comes out the same in every row of the column.
    void computedErrorBars()
    {
        QFETCH(int, type);
        QFETCH(int, direction);
        QFETCH(QVector<double>, errors);
        QFETCH(int, designation);
        Graph *layer = plotted({QStringLiteral("Table1_B")});
        m_main->defineErrorBars(QStringLiteral("Table1_B"), type, QStringLiteral("10"), direction);
        // The errors go into a new column at the end of the curve's own worksheet, index 4 after A
        // to D.
        QCOMPARE(m_table->numCols(), 5);
        const Column *column = m_table->column(4);
        QCOMPARE(column->name(), QStringLiteral("1"));
        QCOMPARE(int(column->plotDesignation()), designation);
        QCOMPARE(column->rowCount(), errors.size());
        // QCOMPARE allows doubles a small relative difference, so rounding in ten percent of 3
        // does no harm.
        for (int row = 0; row < errors.size(); ++row)
            QCOMPARE(column->valueAt(row), errors.at(row));
        QCOMPARE(layer->curves(), 2);
        QCOMPARE(layer->curveType(1), int(Graph::ErrorBars));
    }

    // The first error column is called 1, so the second cannot be. The test asks only for a name
    // that is not empty and occurs once, and leaves its exact form open.
    void aSecondErrorColumnGetsAUniqueName()
    {
        plotted({QStringLiteral("Table1_B")});
        m_main->defineErrorBars(QStringLiteral("Table1_B"), 0, QStringLiteral("5"), 1);
        m_main->defineErrorBars(QStringLiteral("Table1_B"), 1, QStringLiteral("5"), 1);
        QCOMPARE(m_table->numCols(), 6);
        QCOMPARE(m_table->column(4)->name(), QStringLiteral("1"));
        const QString second = m_table->column(5)->name();
        QVERIFY(!second.isEmpty());
        QVERIFY(second != QStringLiteral("1"));
        QCOMPARE(m_table->colNames().count(second), 1);
    }

    void aPercentThatIsNoNumberIsRefused_data()
    {
        QTest::addColumn<QString>("percent");
        QTest::newRow("a word") << "abc";
        QTest::newRow("empty") << "";
        // The whole text has to be a number. Reading just the leading 5 would let this one
        // through.
        QTest::newRow("a number and more") << "5x";
    }

    void aPercentThatIsNoNumberIsRefused()
    {
        QFETCH(QString, percent);
        Graph *layer = plotted({QStringLiteral("Table1_B")});
        MessageBoxRecorder boxes;
        // addErrorBars() returns only when its dialog is closed, so the answer has to be in place
        // before the call. The callback picks the percentage, enters the text, presses the add
        // button and then rejects the dialog, which lets the command return.
        ModalDialogAnswerer answer([&percent](QDialog *dialog) {
            for (QRadioButton *button : dialog->findChildren<QRadioButton *>()) {
                if (button->text() == QLatin1String("Percent of data (%)"))
                    button->click();
            }
            dialog->findChild<QLineEdit *>(QStringLiteral("percent"))->setText(percent);
            dialog->findChild<QPushButton *>(QStringLiteral("buttonAdd"))->click();
            dialog->reject();
        });
        m_main->addErrorBars();
        QVERIFY(answer.seen());
        QCOMPARE(
            boxes.texts(),
            QStringList{QStringLiteral(
                "Error bars error: Please enter a number in the field \"Percent of data (%)\"!")});
        // A refusal leaves nothing half done: no column is added to the worksheet and no curve to
        // the layer.
        QCOMPARE(m_table->numCols(), 4);
        QCOMPARE(layer->curves(), 1);
    }

    void errorBarsOfAFunctionCurveAreRefused()
    {
        plotted({QStringLiteral("Table1_B")});
        MessageBoxRecorder boxes;
        // No dialog is involved here, and no curve called f1 is plotted; the refusal comes
        // straight from the call.
        m_main->defineErrorBars(QStringLiteral("f1"), 0, QStringLiteral("5"), 1);
        QCOMPARE(
            boxes.texts(),
            QStringList{QStringLiteral(
                "Error bars error: This feature is not available for user defined function curves!")});
    }

    void anExistingColumnGivesErrorBars()
    {
        Graph *layer = plotted({QStringLiteral("Table1_B")});
        // Adding leaves the dialog open, so the callback has to close it. Rejecting it afterwards
        // does not take back the error bars already added.
        ModalDialogAnswerer answer([](QDialog *dialog) {
            addExistingColumn(dialog, QStringLiteral("Table1"), QStringLiteral("D"));
            dialog->reject();
        });
        m_main->addErrorBars();
        QVERIFY(answer.seen());
        QCOMPARE(layer->curves(), 2);
        QCOMPARE(layer->curveType(1), int(Graph::ErrorBars));
        QCOMPARE(layer->curve(1)->title().text(), QStringLiteral("Table1_D"));
    }

    void aRefusedColumnLeavesTheDialogOpen_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("message");
        // C has as many rows as the curve but holds texts. The row below is the opposite case:
        // numbers, but three rows against four.
        QTest::newRow("text column")
            << QStringLiteral("Table1") << QStringLiteral("C")
            << QStringLiteral("Error: You can only define error bars for numeric columns.");
        QTest::newRow("shorter worksheet")
            << QStringLiteral("Table2") << QStringLiteral("B")
            << QStringLiteral("Error: The selected columns have different numbers of rows!");
    }

    void aRefusedColumnLeavesTheDialogOpen()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QString, message);
        Graph *layer = plotted({QStringLiteral("Table1_B")});
        MessageBoxRecorder boxes;
        bool stayed = false;
        // Everything is captured by reference, which is fine since the callback runs while
        // addErrorBars() below is still waiting for the dialog.
        ModalDialogAnswerer answer([&](QDialog *dialog) {
            addExistingColumn(dialog, table, column);
            QCOMPARE(boxes.texts(), QStringList{message});
            // The same dialog is there for another choice, and no other one came up.
            stayed = dialog->isVisible() && QApplication::activeModalWidget() == dialog
                     && m_main->findChildren<ErrDialog *>().size() == 1;
            addExistingColumn(dialog, QStringLiteral("Table1"), QStringLiteral("D"));
            dialog->reject();
        });
        m_main->addErrorBars();
        QVERIFY(answer.seen());
        QVERIFY(stayed);
        // Still the one message from the refused choice: the second choice, column D, went through
        // without another.
        QCOMPARE(boxes.texts(), QStringList{message});
        QCOMPARE(layer->curves(), 2);
        QCOMPARE(layer->curve(1)->title().text(), QStringLiteral("Table1_D"));
    }

    void addErrorBarsNeedsACurveThatIsNoPie()
    {
        // A new graph window has a layer but no curves. No callback stands ready for a dialog, so
        // the warning has to come in place of one.
        MultiLayer *graph = m_main->newGraph(QStringLiteral("Graph"));
        activate(graph);
        MessageBoxRecorder boxes;
        m_main->addErrorBars();
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral(
                                    "Warning: There are no curves available on this plot!")});
    }

    void hideOtherCurves_data()
    {
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QList<bool>>("visible");
        QTest::newRow("the only curve stays")
            << QStringList{QStringLiteral("Table1_B")} << QList<bool>{true};
        QTest::newRow("the others go")
            << QStringList{QStringLiteral("Table1_B"), QStringLiteral("Table1_D")}
            << QList<bool>{true, false};
    }

    void hideOtherCurves()
    {
        QFETCH(QStringList, columns);
        QFETCH(QList<bool>, visible);
        Graph *layer = plotted(columns);
        QCOMPARE(layer->curves(), columns.size());
        // The key names the curve that stays. With B and D plotted, the key of curve 0 keeps B
        // visible and hides D; with B alone there is nothing to hide.
        m_main->actionHideOtherCurves->setData(layer->curveKey(0));
        m_main->actionHideOtherCurves->trigger();
        for (int index = 0; index < visible.size(); ++index)
            QCOMPARE(layer->plotItem(index)->isVisible(), visible.at(index));

        // Brings back whatever the command before has hidden; hidden curves stay in the layer, so
        // their indices still hold.
        m_main->actionShowAllCurves->trigger();
        for (int index = 0; index < visible.size(); ++index)
            QVERIFY(layer->plotItem(index)->isVisible());
    }

    void curveCommandsFollowTheKeyOfTheirAction()
    {
        Graph *layer = plotted({QStringLiteral("Table1_B"), QStringLiteral("Table1_D")});
        m_main->actionHideCurve->setData(layer->curveKey(1));
        m_main->actionHideCurve->trigger();
        QVERIFY(layer->plotItem(0)->isVisible());
        QVERIFY(!layer->plotItem(1)->isVisible());

        // Removing curve 0 moves D from index 1 to index 0, so the title is checked to see that
        // the right one has gone. Each key is asked for just before its use, not kept across a
        // removal.
        m_main->actionRemoveCurve->setData(layer->curveKey(0));
        m_main->actionRemoveCurve->trigger();
        QCOMPARE(layer->curves(), 1);
        QCOMPARE(layer->plotItem(0)->title().text(), QStringLiteral("Table1_D"));

        // A key that names no curve is ignored.
        m_main->actionRemoveCurve->setData(-5);
        m_main->actionRemoveCurve->trigger();
        QCOMPARE(layer->curves(), 1);
    }

    // showTable() takes the name of a curve, not of a worksheet: from Table1_D it finds Table1,
    // shows it maximized and selects column D.
    void showTableBringsAHiddenWorksheetBackMaximized()
    {
        m_main->hideWindow(m_table);
        QVERIFY(m_main->hidden(m_table));
        m_main->showTable(QStringLiteral("Table1_D"));
        QVERIFY(!m_main->hidden(m_table));
        QCOMPARE(m_table->status(), MyWidget::Maximized);
        QVERIFY(m_table->isVisible());
        QCOMPARE(m_table->selectedColumns(), QStringList{QStringLiteral("Table1_D")});
        // value(0) gives a null pointer when nothing was found, so a missing row fails the check
        // below instead of reading past an empty list.
        const QTreeWidgetItem *row = m_main->windowListView()
                                         ->findItems(QStringLiteral("Table1"), Qt::MatchExactly)
                                         .value(0);
        QVERIFY(row);
        // The third column of the window list shows the state, which has to follow the window when
        // it is brought back.
        QCOMPARE(row->text(2), QStringLiteral("Maximized"));
    }

    // Takes the same way back to the worksheet, but from the key of a curve in the active graph
    // instead of a name.
    void theWorksheetCommandShowsTheCurvesTable()
    {
        Graph *layer = plotted({QStringLiteral("Table1_D")});
        m_main->hideWindow(m_table);
        m_main->actionShowCurveWorksheet->setData(layer->curveKey(0));
        m_main->actionShowCurveWorksheet->trigger();
        QVERIFY(!m_main->hidden(m_table));
        QCOMPARE(m_table->selectedColumns(), QStringList{QStringLiteral("Table1_D")});
    }

    void addColToTableAppendsAYColumnToTheActiveWorksheet()
    {
        // The command works on the active window, and init() has made Table2 after Table1, so
        // Table1 is activated explicitly.
        activate(m_table);
        m_main->addColToTable();
        QCOMPARE(m_table->numCols(), 5);
        QCOMPARE(m_table->colPlotDesignation(4), Kelvaro::Y);
        QCOMPARE(m_table->columnType(4), int(Kelvaro::Numeric));
    }
};

QTEST_MAIN(TestApplicationWindowCurveCommands)
#include "tst_ApplicationWindowCurveCommands.moc"
