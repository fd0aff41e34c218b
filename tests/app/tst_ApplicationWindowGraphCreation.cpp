/*
 * Makes 2D graph windows through m_main, from captions, column descriptions, matrices and
 * formulas, then checks the window, its layer and its curves. A slot ending in _data fills a
 * table, and the slot named without that ending runs once for each row, fetching the values by
 * column name. Curve and matrix tests share the worksheet that tableT() adds to m_main, which the
 * plot calls then find by its name or as the active window. Expected names such as Graph1 hold as
 * long as m_main has no earlier graph when a test starts.
 */
#include "app/ApplicationWindow.h"
#include "common/MainWindowTest.h"
#include "common/WindowsOfKind.h"
#include "core/column/Column.h"
#include "matrix/Matrix.h"
#include "plot2d/DataCurve.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "plot2d/QwtErrorPlotCurve.h"
#include "plot2d/Spectrogram.h"
#include "table/Table.h"
#include "widgets/Workspace.h"

#include "ui_ApplicationWindow.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QtTest>

#include <qwt_plot_item.h>

#include <memory>

// QtTest runs the private slots as tests, so a helper such as tableT() has to stay outside that
// section or it would be run as a test too.
class TestApplicationWindowGraphCreation : public MainWindowTest
{
    Q_OBJECT

private:
    //! Worksheet T of five rows: a holds 1 to 5, b their squares, c a tenth of b.
    Table *tableT()
    {
        // The name is part of the expected results: the descriptions refer to "T: a(X), b(Y)" and
        // the curves come out as T_b and T_c.
        Table *window = m_main->newTable(5, 3, QStringLiteral("T"));
        const QStringList names{"a", "b", "c"};
        for (int column = 0; column < 3; ++column) {
            window->setColName(column, names.at(column));
            for (int row = 0; row < 5; ++row) {
                // Rows count from 0 but x from 1: row 2 has x = 3, so a = 3, b = 9 and c = 0.9. As
                // x is a double, x * x / 10 keeps its fraction.
                const double x = row + 1;
                window->column(column)->setValueAt(row, column == 0   ? x
                                                        : column == 1 ? x * x
                                                                      : x * x / 10);
            }
        }
        window->setColPlotDesignation(0, Kelvaro::X);
        return window;
    }

private slots:
    void emptyWindowUnderACaption_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");
        // The new name, not the caption, is what the window must then be found under.
        QTest::newRow("underscores become hyphens") << "my_graph"
                                                    << "my-graph";
        QTest::newRow("a free name") << "Plot"
                                     << "Plot";
    }

    void emptyWindowUnderACaption()
    {
        QFETCH(QString, caption);
        QFETCH(QString, name);
        MultiLayer *graph = m_main->multilayerPlot(caption);
        QCOMPARE(graph->name(), name);
        QCOMPARE(graph->layers(), 0);
        QCOMPARE(m_main->window(name), graph);
        // With this attribute Qt deletes the window when it is closed instead of just hiding it.
        QVERIFY(graph->testAttribute(Qt::WA_DeleteOnClose));

        // A taken caption gives the next free "Graph" name.
        MultiLayer *second = m_main->multilayerPlot(caption);
        // The name is built on "Graph", not on the caption, so a second "Plot" is not called
        // Plot1. In the underscore row the caption my_graph clashes with a window called my-graph,
        // so the clash has to be found on the hyphenated form.
        QCOMPARE(second->name(), QStringLiteral("Graph1"));
    }

    // Unlike multilayerPlot() with a caption, newGraph() does not take the bare name even when it
    // is free: "Graph" gives Graph1 at once, then Graph2.
    void newGraphsAreNumberedWithOneLayerAndALegend()
    {
        MultiLayer *first = m_main->newGraph(QStringLiteral("Graph"));
        MultiLayer *second = m_main->newGraph(QStringLiteral("Graph"));
        QCOMPARE(first->name(), QStringLiteral("Graph1"));
        QCOMPARE(second->name(), QStringLiteral("Graph2"));
        for (MultiLayer *graph : {first, second}) {
            QCOMPARE(graph->layers(), 1);
            QVERIFY(graph->activeGraph()->hasLegend());
        }
    }

    void curvesFromDescriptions_data()
    {
        QTest::addColumn<QStringList>("descriptions");
        QTest::addColumn<QStringList>("curves");
        // The direction expected of the error bars, 0 for horizontal and 1 for vertical, or -1
        // when the row has none to check.
        QTest::addColumn<int>("errorBars");

        QTest::newRow("one curve") << QStringList{"T: a(X), b(Y)"} << QStringList{"T_b"} << -1;
        // The second description repeats the X and Y columns of the first, which is how the bars
        // find the curve they belong to. The bars are listed under their error column, hence T_c.
        QTest::newRow("curve and vertical error bars")
            << QStringList{"T: a(X), b(Y)", "T: a(X), b(Y), c(yErr)"} << QStringList{"T_b", "T_c"}
            << 1;
        QTest::newRow("curve and horizontal error bars")
            << QStringList{"T: a(X), b(Y)", "T: a(X), b(Y), c(xErr)"} << QStringList{"T_b", "T_c"}
            << 0;
        QTest::newRow("error bars alone plot nothing")
            << QStringList{"T: a(X), b(Y), c(xErr)"} << QStringList{} << -1;
        QTest::newRow("a missing worksheet plots nothing")
            << QStringList{"U: a(X), b(Y)"} << QStringList{} << -1;
    }

    void curvesFromDescriptions()
    {
        QFETCH(QStringList, descriptions);
        QFETCH(QStringList, curves);
        QFETCH(int, errorBars);

        // The returned pointer is not needed, since the descriptions reach the worksheet by its
        // name.
        tableT();
        MultiLayer *graph = m_main->multilayerPlot(descriptions);
        QCOMPARE(graph->name(), QStringLiteral("Graph1"));
        QCOMPARE(graph->layers(), 1);
        Graph *layer = graph->activeGraph();
        QCOMPARE(layer->curvesList(), curves);
        QVERIFY(layer->hasLegend());
        // Rows that plot nothing end here, after it is checked that they still get a window with
        // one layer and a legend. The code below needs a first curve.
        if (curves.isEmpty())
            return;
        auto *curve = dynamic_cast<DataCurve *>(layer->curve(0));
        QVERIFY(curve);
        QCOMPARE(curve->xColumnName(), QStringLiteral("T_a"));
        // Sample 2 is the third row, x = 3, whose square is 9.
        QCOMPARE(curve->sample(2).y(), 9.0);
        QCOMPARE(curve->pen().width(), m_main->plot2DSettings().defaultCurveLineWidth);
        if (errorBars < 0)
            return;
        // The curve is plot item 0 and its bars, described second, are item 1.
        auto *bars = dynamic_cast<QwtErrorPlotCurve *>(layer->plotItem(1));
        QVERIFY(bars);
        QCOMPARE(bars->direction(), errorBars);
        // Compares pointers: the bars must refer to the very curve in the layer, not to one with
        // equal data.
        QCOMPARE(bars->masterCurve(), curve);
        QCOMPARE(bars->pen().color(), QColor(Qt::black));
        QCOMPARE(bars->capLength(), 8);
    }

    void matrixPlots_data()
    {
        // The name of the method as invokeMethod() looks it up at run time, so a renamed method
        // shows up as a failing test and not as a compile error.
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<int>("type");
        QTest::newRow("colour map") << QByteArray("plotColorMap") << int(Graph::ColorMap);
        QTest::newRow("contour") << QByteArray("plotContour") << int(Graph::ContourMap);
        QTest::newRow("grey scale") << QByteArray("plotGrayScale") << int(Graph::GrayMap);
    }

    void matrixPlots()
    {
        QFETCH(QByteArray, command);
        QFETCH(int, type);

        // With a worksheet active the command does nothing.
        Table *table = tableT();
        m_main->workspace()->setActiveSubWindow(table->frame());
        // True means that the method was found and called, not that it plotted anything, so the
        // absence of graphs is checked on its own.
        QVERIFY(QMetaObject::invokeMethod(m_main.get(), command.constData()));
        QVERIFY(windowsOfKind<MultiLayer>(*m_main).isEmpty());

        Matrix *matrix = m_main->newMatrix(4, 4);
        m_main->workspace()->setActiveSubWindow(matrix->frame());
        // Puts the project in the saved state after the matrix is added, so that isSaved()
        // returning false further down is due to the plot command.
        m_main->savedProject();
        QVERIFY(QMetaObject::invokeMethod(m_main.get(), command.constData()));
        const QList<MultiLayer *> graphs = windowsOfKind<MultiLayer>(*m_main);
        QCOMPARE(graphs.size(), 1);
        Graph *layer = graphs.first()->activeGraph();
        QCOMPARE(graphs.first()->layers(), 1);
        QCOMPARE(layer->curves(), 1);
        QCOMPARE(layer->plotItem(0)->rtti(), int(QwtPlotItem::Rtti_PlotSpectrogram));
        QCOMPARE(layer->curveType(0), type);
        // The spectrogram must refer to the matrix itself, as the pointers are compared.
        QCOMPARE(dynamic_cast<Spectrogram *>(layer->plotItem(0))->matrix(), matrix);
        QCOMPARE(graphs.first()->status(), MyWidget::Normal);
        QVERIFY(!m_main->isSaved());
        // Qt returns null when no override cursor is set, so a busy cursor that was not taken back
        // would fail here.
        QVERIFY(!QGuiApplication::overrideCursor());

        // Without a matrix the call returns null instead of making a window.
        QCOMPARE(m_main->plotSpectrogram(nullptr, type), nullptr);
    }

    void functionPlots_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<bool>("plotted");
        QTest::newRow("a formula that evaluates") << "sin(x)" << true;
        // The bracket is left open, so the formula cannot be parsed.
        QTest::newRow("one that does not") << "sin(" << false;
    }

    void functionPlots()
    {
        QFETCH(QString, formula);
        QFETCH(bool, plotted);
        // Type 0 takes one formula in x, while type 1, in the next test, takes a pair in t. The
        // result tells whether the formula could be plotted.
        QCOMPARE(m_main->newFunctionPlot(0, {formula}, QStringLiteral("x"), {0.0, 1.0}, 20),
                 plotted);
        const QList<MultiLayer *> graphs = windowsOfKind<MultiLayer>(*m_main);
        // A window is left either way, with an empty layer after a failure.
        QCOMPARE(graphs.size(), 1);
        QCOMPARE(graphs.first()->activeGraph()->curves(), plotted ? 1 : 0);
    }

    // The first formula of the pair goes to the x list and the second to the y list, both read at
    // index 0. On an empty list value(0) gives an empty string, so a missing entry fails the
    // comparison without an assertion in Qt.
    void parametricPlotsAreRemembered()
    {
        QVERIFY(
            m_main->newFunctionPlot(1, {"cos(t)", "sin(t)"}, QStringLiteral("t"), {0.0, 6.0}, 50));
        QCOMPARE(m_main->xFunctions().value(0), QStringLiteral("cos(t)"));
        QCOMPARE(m_main->yFunctions().value(0), QStringLiteral("sin(t)"));
    }

    void matrixMenuCommandsReachThePlots()
    {
        Matrix *matrix = m_main->newMatrix(3, 3);
        // The order of the actions fixes the order of the types compared at the end: colour fill,
        // contour lines, grey scale.
        for (QAction *action :
             {m_main->ui()->action3DCountourColorFill, m_main->ui()->action3DCountourLines,
              m_main->ui()->action3DGreyScaleMap}) {
            // Each new graph window becomes the active one.
            m_main->workspace()->setActiveSubWindow(matrix->frame());
            action->trigger();
        }
        QList<int> types;
        for (MultiLayer *graph : windowsOfKind<MultiLayer>(*m_main))
            types << graph->activeGraph()->curveType(0);
        QCOMPARE(types, (QList<int>{Graph::ColorMap, Graph::ContourMap, Graph::GrayMap}));
    }
};

// The class has Q_OBJECT in a source file instead of a header, so the moc output must be included
// below it.
QTEST_MAIN(TestApplicationWindowGraphCreation)
#include "tst_ApplicationWindowGraphCreation.moc"
