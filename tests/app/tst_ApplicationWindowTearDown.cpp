/*
 * Deletes a main window that holds a worksheet, a matrix, a 2D graph and two 3D plots, and checks
 * through guarded pointers and destroyed signals that each plot went while its data was still
 * alive. A second test checks that text copied from a worksheet has left the clipboard once the
 * main window is gone. Both tests delete the window by hand, because the deletion is the step
 * under test.
 */
#include "app/ApplicationWindow.h"
#include "common/PlacedWindow.h"
#include "matrix/Matrix.h"
#include "matrix/future_Matrix.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "plot3d/Graph3D.h"
#include "table/Table.h"
#include "table/future_Table.h"

#include <QClipboard>
#include <QPointer>
#include <QtTest>

// Deleting a main window must leave nothing behind that points into it, and no plot may
// outlive the data it reads; under the address sanitizer (make asan-test) a window that reads
// freed data while it goes is caught too.
class TestApplicationWindowTearDown : public QObject
{
    Q_OBJECT

private slots:
    void plotsGoBeforeTheirData_data()
    {
        QTest::addColumn<bool>("hidden");
        // The two rows differ only in whether the windows pass through hideWindow first; the order
        // of deletion must be the same for both.
        QTest::newRow("shown") << false;
        QTest::newRow("hidden") << true;
    }

    void plotsGoBeforeTheirData()
    {
        QFETCH(bool, hidden);
        auto *main = new ApplicationWindow;
        QPointer<Table> table = main->newTable(QStringLiteral("T"), 3, 2);
        for (int row = 0; row < 3; ++row) {
            table->setCell(row, 0, row);
            table->setCell(row, 1, row * row);
        }
        QPointer<MultiLayer> graph =
            main->multilayerPlot(table, {QStringLiteral("T_2")}, Graph::Line);
        QVERIFY(graph);
        QPointer<Matrix> matrix = main->newMatrix(QStringLiteral("M"), 2, 2);

        // The first plot reads the worksheet and the second the matrix, so each kind of data has a
        // 3D plot that depends on it.
        QList<QPointer<Graph3D>> plots{new Graph3D(), new Graph3D()};
        plots.at(0)->addData(table, QStringLiteral("T_2"));
        plots.at(1)->addMatrixData(matrix);
        for (Graph3D *plot : plots)
            placedWindow(main, plot, main->makeUniqueWindowName(QStringLiteral("Graph")));
        if (hidden) {
            for (MyWidget *window : main->windowsList())
                main->hideWindow(window);
        }
        // Each plot tells whether the data it reads was still there when it went.
        const QPointer<future::Table> tableData = table->table();
        const QPointer<future::Matrix> matrixData = matrix->matrix();
        QStringList goneWithData;
        // The data is held as a QPointer copied into the slot, which turns null when the data
        // object is destroyed. A name is therefore recorded only if the plot went first. The list
        // is captured by reference and has to outlive the main window.
        const auto recordGoing = [&](QObject *plot, const char *name, const QObject *data) {
            connect(plot, &QObject::destroyed,
                    [&goneWithData, name, data = QPointer<const QObject>(data)] {
                        if (data)
                            goneWithData << QLatin1String(name);
                    });
        };
        recordGoing(graph, "graph", tableData);
        recordGoing(plots.at(0), "table plot", tableData);
        recordGoing(plots.at(1), "matrix plot", matrixData);

        delete main;
        // The order of the plots among themselves does not matter, so the names are sorted. A
        // missing name means that the plot lost its data first or was not destroyed.
        goneWithData.sort();
        QCOMPARE(goneWithData, (QStringList{QStringLiteral("graph"), QStringLiteral("matrix plot"),
                                            QStringLiteral("table plot")}));
        QVERIFY(!table && !graph && !matrix);
        for (const QPointer<Graph3D> &plot : plots)
            QVERIFY(!plot);
    }

    void closingEmptiesTheClipboard()
    {
        auto *main = new ApplicationWindow;
        Table *table = main->newTable(QStringLiteral("T"), 2, 1);
        table->setCell(0, 0, 42);
        table->selectAllTable();
        table->copySelection();
        // Shows that the copy did fill the clipboard, as otherwise the empty text after the
        // deletion would prove nothing.
        QVERIFY(!QApplication::clipboard()->text().isEmpty());
        delete main;
        QCOMPARE(QApplication::clipboard()->text(), QString());
    }
};

QTEST_MAIN(TestApplicationWindowTearDown)
#include "tst_ApplicationWindowTearDown.moc"
