/*
 * Runs commands that create windows and measures the results: graphs, a function surface, a new
 * worksheet and statistics tables. Before each test a worksheet of known numbers is made, and the
 * graph and statistics tests activate it, select cells and trigger an action. The window made is
 * then picked up as the workspace's active window, so a command has to activate what it creates.
 * Pending events are processed before sizes are read, since the layout may still be unfinished.
 */
#include "app/ApplicationWindow.h"
#include "common/LetteredWorksheet.h"
#include "common/MainWindowTest.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "plot2d/Plot.h"
#include "plot3d/Graph3D.h"
#include "table/Table.h"
#include "table/TableStatistics.h"
#include "widgets/Workspace.h"

#include <QAction>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTableView>
#include <QtTest>

#include <cmath>

namespace {

//! The frame of \a window lies inside the workspace the user sees.
bool insideWorkspace(ApplicationWindow &main, const MyWidget *window)
{
    // Both rectangles are in the viewport's coordinates, because the frame is a child of the
    // viewport. A frame that sticks out by a single pixel fails.
    return window->frame()
           && main.workspace()->viewport()->rect().contains(window->frame()->geometry());
}

//! The only layer of \a window fills its canvas and is as large as its plot.
bool layerFillsWindow(const MultiLayer *window)
{
    // The plot must match its layer exactly, while the layer may leave a margin in the canvas: on
    // a canvas 500 wide it has to be wider than 450.
    const Graph *layer = window->activeGraph();
    const QSize canvas = layer->parentWidget()->size();
    return layer->plotWidget()->size() == layer->size() && layer->width() > 0.9 * canvas.width()
           && layer->height() > 0.9 * canvas.height();
}

} // namespace

// Windows that commands make come up large enough to be read, inside the workspace: graphs
// with their layers and fonts at full size, 3D plots beyond their title bars, duplicates
// named in their title bars, statistics with every digit of their numbers in view.
class TestApplicationWindowNewWindowSizes : public MainWindowTest
{
    Q_OBJECT

private:
    // Replaced by init() before each test; the helpers below may be used only after that.
    Table *m_table = nullptr;

    //! Activates \a window as a click on its frame does.
    void activate(MyWidget *window) { m_main->workspace()->setActiveSubWindow(window->frame()); }

    //! A line plot of the worksheet, through the menu's action.
    MultiLayer *linePlot()
    {
        // The plot action works on the active window and its selection, so the worksheet has to be
        // activated before the cells are selected and the action is triggered.
        activate(m_table);
        // Takes all rows of columns 0 and 1, the X column and the first Y column; the square roots
        // stay out of the plot.
        m_table->setCellsSelected(0, 0, m_table->numRows() - 1, 1);
        m_main->findChild<QAction *>(QStringLiteral("actionPlot2DLine"))->trigger();
        // Null if the active window is not a graph, which the caller has to check.
        return qobject_cast<MultiLayer *>(m_main->workspace()->activeProjectWindow());
    }

private slots:
    void init()
    {
        // The base class goes first, because the worksheet is made in the main window it provides.
        MainWindowTest::init();
        // Squares and square roots, whose statistics have all the digits a double holds.
        m_table = letteredWorksheet(*m_main, QString(), 12, QStringLiteral("XYY"),
                                    [](int row, int column) {
                                        // Rows count from 0, so row 2 holds 3, 9 and the square
                                        // root of 3.
                                        return column == 0   ? row + 1.0
                                               : column == 1 ? (row + 1.0) * (row + 1.0)
                                                             : std::sqrt(row + 1.0);
                                    });
    }

    void cleanup()
    {
        m_main->savedProject();
        MainWindowTest::cleanup();
    }

    void graphsOfCommandsOpenAtTheSizeOfAPlot_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("derivative") << QStringLiteral("derivative");
        QTest::newRow("duplicate") << QStringLiteral("duplicate");
        QTest::newRow("new graph") << QStringLiteral("new graph");
        QTest::newRow("plot wizard") << QStringLiteral("plot wizard");
    }

    void graphsOfCommandsOpenAtTheSizeOfAPlot()
    {
        QFETCH(QString, command);
        MultiLayer *source = linePlot();
        QVERIFY(source);
        // The font is copied before the command runs, so the comparison at the end uses the source
        // as it was.
        const QFont sourceTitle = source->activeGraph()->plotWidget()->title().font();
        // The derivative and duplicate commands act on the active graph, so the source must be the
        // active window.
        activate(source);
        if (command == QLatin1String("derivative")) {
            m_main->actionDifferentiate->trigger();
        } else if (command == QLatin1String("duplicate")) {
            m_main->actionDuplicateWindow->trigger();
        } else if (command == QLatin1String("new graph")) {
            m_main->findChild<QAction *>(QStringLiteral("actionNewGraph"))->trigger();
        } else {
            // What the wizard's plot button asks for.
            m_main->multilayerPlot(QStringList{m_table->name() + QStringLiteral(": A(X), B(Y)")});
        }
        auto *made = qobject_cast<MultiLayer *>(m_main->workspace()->activeProjectWindow());
        QVERIFY(made);
        // If the command made no window, the source would still be active and would pass the size
        // checks in its place.
        QVERIFY(made != source);
        QCoreApplication::processEvents();

        QCOMPARE(made->frame()->windowTitle(), made->name());
        QVERIFY(!made->name().isEmpty());
        QVERIFY(insideWorkspace(*m_main, made));
        QVERIFY2(made->width() >= 400 && made->height() >= 300,
                 qPrintable(QStringLiteral("%1 x %2").arg(made->width()).arg(made->height())));
        QVERIFY(layerFillsWindow(made));
        QCOMPARE(made->activeGraph()->plotWidget()->title().font().pointSizeF(),
                 sourceTitle.pointSizeF());
    }

    void functionSurfaceOpensBeyondItsTitleBar()
    {
        // What the surface dialog's OK asks for.
        Graph3D *plot = m_main->newPlot3D(QStringLiteral("x*y"), -1, 1, -1, 1, -1, 1);
        QVERIFY(plot);
        QCoreApplication::processEvents();
        QCOMPARE(plot->frame()->windowTitle(), plot->name());
        QVERIFY(insideWorkspace(*m_main, plot));
        QVERIFY2(plot->width() >= 400 && plot->height() >= 300,
                 qPrintable(QStringLiteral("%1 x %2").arg(plot->width()).arg(plot->height())));
    }

    void newWorksheetsShowTheirColumnsWhole()
    {
        m_main->findChild<QAction *>(QStringLiteral("actionNewTable"))->trigger();
        auto *table = qobject_cast<Table *>(m_main->workspace()->activeProjectWindow());
        QVERIFY(table);
        // The worksheet from init() is of the same type, so without this check it could be
        // mistaken for the new one.
        QVERIFY(table != m_table);
        QCoreApplication::processEvents();
        QVERIFY(insideWorkspace(*m_main, table));
        const QTableView *cells = table->findChild<QTableView *>();
        QVERIFY(cells);
        // A maximum of 0 means that there is nothing to scroll sideways, so all columns fit into
        // the view.
        QCOMPARE(cells->horizontalScrollBar()->maximum(), 0);
        // The viewport does not include the header, so the height of ten rows is really available
        // to cells.
        QVERIFY(cells->viewport()->height() >= 10 * cells->verticalHeader()->sectionSize(0));
    }

    void statisticsShowEveryDigitOfTheirNumbers_data()
    {
        QTest::addColumn<bool>("ofColumns");
        QTest::newRow("columns") << true;
        QTest::newRow("rows") << false;
    }

    void statisticsShowEveryDigitOfTheirNumbers()
    {
        QFETCH(bool, ofColumns);
        activate(m_table);
        // All three columns are selected for both variants; only the action decides whether
        // columns or rows are summarised.
        m_table->setCellsSelected(0, 0, m_table->numRows() - 1, 2);
        (ofColumns ? m_main->actionStatisticsOnColumns : m_main->actionStatisticsOnRows)->trigger();
        auto *statistics =
            qobject_cast<TableStatistics *>(m_main->workspace()->activeProjectWindow());
        QVERIFY(statistics);
        QCoreApplication::processEvents();

        QVERIFY(insideWorkspace(*m_main, statistics));
        const QTableView *cells = statistics->findChild<QTableView *>();
        QVERIFY(cells);
        // Texts are measured in the font of the cells, as another font would give widths that say
        // nothing about this table.
        const QFontMetrics metrics(cells->font());
        const QRect view = cells->viewport()->rect();
        int widest = 0;
        for (int column = 0; column < statistics->numCols(); ++column) {
            for (int row = 0; row < statistics->numRows(); ++row) {
                const QString text = statistics->text(row, column);
                widest = std::max(widest, metrics.horizontalAdvance(text));
                // The comparison is strict: a text 80 wide in a column of 80 fails, since it would
                // leave no room around the digits.
                QVERIFY2(metrics.horizontalAdvance(text) < statistics->columnWidth(column),
                         qPrintable(QStringLiteral("%1 in a column of %2")
                                        .arg(text)
                                        .arg(statistics->columnWidth(column))));
            }
        }
        // Makes the check above meaningful: at least one text must be wider than a number with six
        // decimals, or rounded numbers would pass easily.
        QVERIFY(widest > metrics.horizontalAdvance(QStringLiteral("0.000000")));
        // As many columns in view as the workspace holds, and every row.
        QVERIFY(view.width() >= std::min(cells->horizontalHeader()->length(),
                                         m_main->workspace()->viewport()->width() / 2));
        // Rows get no such allowance: the height of all of them together must fit into the view.
        QVERIFY(view.height() >= cells->verticalHeader()->length());
    }
};

QTEST_MAIN(TestApplicationWindowNewWindowSizes)
#include "tst_ApplicationWindowNewWindowSizes.moc"
