/*
 * Checks how the main window turns worksheet selections into graph windows and how it reacts to
 * the signals of such a window. A typical test fills Table1 with table(), selects cells, triggers
 * an action by its object name and then looks up the resulting windows with graphWindows(). The
 * main window is a subclass that can swap its slots for dialogs and menus for recorders, so that
 * requests can be compared as text. It is made anew for each test, while the settings object lasts
 * for the whole run, so a test that writes settings has to clear them itself.
 */
#include "app/ApplicationWindow.h"
#include "common/LetteredWorksheet.h"
#include "common/MessageBoxRecorder.h"
#include "common/ShownMainWindow.h"
#include "common/TemporarySettings.h"
#include "common/WindowsOfKind.h"
#include "core/column/Column.h"
#include "plot2d/DataCurve.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "plot2d/Plot.h"
#include "project/FolderListView.h"
#include "scripting/Note.h"
#include "table/Table.h"
#include "widgets/Workspace.h"

#include "ui_ApplicationWindow.h"

#include <QAction>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSettings>
#include <QtTest>

#include <qwt_plot.h>
#include <qwt_symbol.h>
#include <qwt_text.h>

#include <memory>

namespace {

//! Records the requests of a graph window that reach the slots of the main window meant for
//! them, instead of opening their dialogs and menus.
class RecordingGraphRequests : public ApplicationWindow
{
public:
    // Holds the calls in the order of their arrival, in the form "showPlotDialog(3)" or, without
    // an argument, "showTextDialog".
    QStringList calls;

    //! Each request of \a graph that reaches its slot here records the slot's name, with the
    //! request's argument, instead.
    void recordRequests(MultiLayer *graph)
    {
        using M = MultiLayer;
        using W = ApplicationWindow;
        // The connections belong to one graph window, so this has to be called for the particular
        // window under test. Signal and slot often differ in name: showScaleDialog is recorded as
        // showScalePageFromAxisDialog.
        record(graph, &M::showTextDialog, &W::showTextDialog, "showTextDialog");
        record(graph, &M::showPlotDialog, &W::showPlotDialog, "showPlotDialog");
        record(graph, &M::showScaleDialog, &W::showScalePageFromAxisDialog,
               "showScalePageFromAxisDialog");
        record(graph, &M::showAxisDialog, &W::showAxisPageFromAxisDialog,
               "showAxisPageFromAxisDialog");
        record(graph, &M::showCurveContextMenu, &W::showCurveContextMenu, "showCurveContextMenu");
        record(graph, &M::showCurvesDialog, &W::showCurvesDialog, "showCurvesDialog");
        record(graph, &M::drawTextOff, &W::disableAddText, "disableAddText");
        record(graph, &M::showXAxisTitleDialog, &W::showXAxisTitleDialog, "showXAxisTitleDialog");
        record(graph, &M::showYAxisTitleDialog, &W::showYAxisTitleDialog, "showYAxisTitleDialog");
        record(graph, &M::showRightAxisTitleDialog, &W::showRightAxisTitleDialog,
               "showRightAxisTitleDialog");
        record(graph, &M::showTopAxisTitleDialog, &W::showTopAxisTitleDialog,
               "showTopAxisTitleDialog");
        record(graph, &M::showMarkerPopupMenu, &W::showMarkerPopupMenu, "showMarkerPopupMenu");
        record(graph, &M::showImageDialog, &W::showImageDialog, "showImageDialog");
        record(graph, &M::viewTitleDialog, &W::showTitleDialog, "showTitleDialog");
        record(graph, &M::showLineDialog, &W::showLineDialog, "showLineDialog");
        record(graph, &M::showGeometryDialog, &W::showPlotGeometryDialog, "showPlotGeometryDialog");
        record(graph, &M::pasteMarker, &W::pasteSelection, "pasteSelection");
        record(graph, &M::showGraphContextMenu, &W::showGraphContextMenu, "showGraphContextMenu");
        record(graph, &M::showLayerButtonContextMenu, &W::showLayerButtonContextMenu,
               "showLayerButtonContextMenu");
        // importImage is overloaded, so qOverload names the version that takes the file name; the
        // bare address would be ambiguous.
        record(graph, &M::createIntensityTable, qOverload<const QString &>(&W::importImage),
               "importImage");
    }

private:
    // record() expands the signal's arguments into this call, so the overload is chosen by their
    // number. None gives the bare name; one gives the name with the value in brackets, so 3
    // becomes "showPlotDialog(3)". Two arguments would match neither overload and not compile.
    static QString call(const char *slot) { return QLatin1String(slot); }
    template <typename Value>
    static QString call(const char *slot, const Value &value)
    {
        return QStringLiteral("%1(%2)").arg(QLatin1String(slot)).arg(value);
    }

    //! A request that does not reach \a slot is left alone, so that it records nothing.
    template <typename... Args, typename Result>
    void record(MultiLayer *graph, void (MultiLayer::*request)(Args...),
                Result (ApplicationWindow::*slot)(Args...), const char *name)
    {
        // disconnect() returns true only if the signal was connected to this very slot, so it
        // tests the wiring and removes it in one step. The lambda then takes the slot's place,
        // with the main window as context, so the connection ends with that window. Args is
        // deduced from signal and slot together, so both need the same parameter list.
        if (QObject::disconnect(graph, request, this, slot))
            connect(graph, request, this,
                    [this, name](Args... values) { calls << call(name, values...); });
    }
};

// Tests pick windows with first(), at(1) and mid(1), so they count on the list being in order of
// creation.
QList<MultiLayer *> graphWindows(const ApplicationWindow &main)
{
    return windowsOfKind<MultiLayer>(main);
}

// Reads the points that the curve itself holds, so a plot of a part of the rows shows up as just
// those x values.
QVector<double> xValues(const QwtPlotCurve *curve)
{
    QVector<double> values;
    for (size_t i = 0; i < curve->dataSize(); ++i)
        values << curve->sample(i).x();
    return values;
}

} // namespace

class TestApplicationWindowGraphs : public QObject
{
    Q_OBJECT

private:
    // Declared before m_main and therefore destroyed after it.
    TemporarySettings m_settings;
    std::unique_ptr<RecordingGraphRequests> m_main;

    //! Table1 of ten rows: A (X) holds 1 to 10, then one column per letter of \a designations
    //! ("Y", "X", "Z", "E" for Y errors) holds ten times its row number and the column's.
    Table *table(const QString &designations = QStringLiteral("Y"))
    {
        // Row and column count from 0 here. Row 3 has index 2, so A holds 3 there, B holds 10 * 3
        // + 1 = 31 and C holds 32; the last digit tells the column.
        const auto cell = [](int row, int column) {
            return column == 0 ? row + 1 : 10 * (row + 1) + column;
        };
        // Column A is always the X put in front: "YE" becomes "XYE", with A as X, B as Y and C as
        // its errors.
        Table *window =
            letteredWorksheet(*m_main, QString(), 10, QLatin1Char('X') + designations, cell);
        // The plot actions work on the active window, so the worksheet is made active before a
        // test triggers one.
        m_main->workspace()->setActiveSubWindow(window->frame());
        // Filling the table may count as a change. Marking the project as saved lets tests see
        // whether the command under test modifies it.
        m_main->savedProject();
        return window;
    }

    //! Every cell of the first \a columns columns selected.
    static void selectColumns(Table *window, int columns)
    {
        // The corners are counted from 0 and included: two columns of ten rows run from cell (0,
        // 0) to cell (9, 1). Since A counts too, a table of n designations needs n + 1 columns to
        // be selected completely.
        window->setCellsSelected(0, 0, window->numRows() - 1, columns - 1);
    }

    void trigger(const char *actionName)
    {
        auto *action = m_main->findChild<QAction *>(QLatin1String(actionName));
        // On a missing action this leaves just the helper. The failure is recorded under the
        // action's name and the test goes on with its next step.
        QVERIFY2(action, actionName);
        action->trigger();
    }

    // Counts worksheets as well as graphs: 2 after a plot from Table1, 1 if the plot was refused.
    int windowListRows() const { return m_main->windowListView()->topLevelItemCount(); }

private slots:
    void initTestCase() { QVERIFY(m_settings.isValid()); }

    void init()
    {
        // QTest runs init() and cleanup() around each data row too, so Table1 and Graph1 are free
        // names again for the next row.
        m_main = shownMainWindow<RecordingGraphRequests>();
        QVERIFY(m_main);
    }

    void cleanup() { m_main.reset(); }

    void lineOfTheSelectedColumns_data()
    {
        QTest::addColumn<int>("firstRow");
        QTest::addColumn<int>("lastRow");
        QTest::addColumn<QVector<double>>("x");

        QTest::newRow("whole columns") << 0 << 9 << QVector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        // The rows count from 0, and A holds the index plus one, so indexes 2 to 6 give x values
        // from 3 to 7.
        QTest::newRow("rows 3 to 7") << 2 << 6 << QVector<double>{3, 4, 5, 6, 7};
    }

    void lineOfTheSelectedColumns()
    {
        QFETCH(int, firstRow);
        QFETCH(int, lastRow);
        QFETCH(QVector<double>, x);

        Table *window = table();
        window->setCellsSelected(firstRow, 0, lastRow, 1);
        trigger("actionPlot2DLine");

        const QList<MultiLayer *> graphs = graphWindows(*m_main);
        QCOMPARE(graphs.size(), 1);
        MultiLayer *graph = graphs.first();
        QCOMPARE(graph->name(), QStringLiteral("Graph1"));
        QCOMPARE(graph->windowTitle(), QStringLiteral("Graph1"));
        QCOMPARE(graph->layers(), 1);
        Graph *layer = graph->activeGraph();
        QCOMPARE(layer->curves(), 1);
        QCOMPARE(layer->curveType(0), int(Graph::Line));
        auto *curve = dynamic_cast<DataCurve *>(layer->curve(0));
        QVERIFY(curve);
        QCOMPARE(curve->title().text(), QStringLiteral("Table1_B"));
        QCOMPARE(curve->xColumnName(), QStringLiteral("Table1_A"));
        QCOMPARE(xValues(curve), x);
        // Ties y to the same row as x: with rows 3 to 7 the first x is 3, so y has to be 31, the
        // cell of B in row 3.
        QCOMPARE(curve->sample(0).y(), 10.0 * x.first() + 1);
        QVERIFY(layer->hasLegend());
        // The worksheet and the new graph window.
        QCOMPARE(windowListRows(), 2);
        // table() marked the project as saved, so the change comes from the plot.
        QVERIFY(!m_main->isSaved());
        QCOMPARE(graph->folder(), m_main->currentFolder());
        QCOMPARE(graph->status(), MyWidget::Normal);
        QVERIFY(graph->frame()->isVisible());
        // Closing the window is meant to delete it as well; the close at the end of
        // graphWindowChangesReachTheMainWindow() waits for that.
        QVERIFY(graph->testAttribute(Qt::WA_DeleteOnClose));
        // Qt returns null if no override cursor is set, so a wait cursor shown during the plot
        // would have to be restored by now.
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // The designations start at column B, but firstColumn and lastColumn count from A as 0. The
    // types are those of the layer's curves in order: "YE" with columns 0 to 2 gives a line for B
    // and error bars for C.
    void everyKindOfPlot_data()
    {
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<QString>("designations");
        QTest::addColumn<int>("firstColumn");
        QTest::addColumn<int>("lastColumn");
        QTest::addColumn<QList<int>>("types");

        QTest::newRow("line with error bars") << QByteArray("actionPlot2DLine") << "YE" << 0 << 2
                                              << QList<int>{Graph::Line, Graph::ErrorBars};
        QTest::newRow("two lines") << QByteArray("actionPlot2DLine") << "YY" << 0 << 2
                                   << QList<int>{Graph::Line, Graph::Line};
        QTest::newRow("vertical steps") << QByteArray("actionPlot2DVerticalSteps") << "Y" << 0 << 1
                                        << QList<int>{Graph::VerticalSteps};
        QTest::newRow("vertical bars") << QByteArray("actionPlot2DVerticalBars") << "Y" << 0 << 1
                                       << QList<int>{Graph::VerticalBars};
        QTest::newRow("horizontal bars") << QByteArray("actionPlot2DHorizontalBars") << "Y" << 0
                                         << 1 << QList<int>{Graph::HorizontalBars};
        // Histogram, box and pie are drawn from the value columns alone, so these selections start
        // at 1 and leave out the X column A.
        QTest::newRow("histogram") << QByteArray("actionPlot2DStatHistogram") << "Y" << 1 << 1
                                   << QList<int>{Graph::Histogram};
        QTest::newRow("box plots") << QByteArray("actionPlot2DStatBox") << "YY" << 1 << 2
                                   << QList<int>{Graph::Box, Graph::Box};
        QTest::newRow("pie") << QByteArray("actionPlot2DPie") << "Y" << 1 << 1
                             << QList<int>{Graph::Pie};
        // Four columns make one curve here, since a vector takes two pairs of coordinates.
        QTest::newRow("vectors") << QByteArray("actionPlot2DVectorsXYXY") << "YYY" << 0 << 3
                                 << QList<int>{Graph::VectXYXY};
    }

    void everyKindOfPlot()
    {
        QFETCH(QByteArray, action);
        QFETCH(QString, designations);
        QFETCH(int, firstColumn);
        QFETCH(int, lastColumn);
        QFETCH(QList<int>, types);

        Table *window = table(designations);
        window->setCellsSelected(0, firstColumn, 9, lastColumn);
        trigger(action.constData());
        // value(0) gives null for an empty list where first() would not be allowed, so a missing
        // window ends in a failed check.
        MultiLayer *graph = graphWindows(*m_main).value(0);
        QVERIFY(graph);
        const Graph *layer = graph->activeGraph();
        const QVector<int> recorded = layer->curveTypeList();
        // QCOMPARE needs the same type on both sides, so the QVector is copied into a QList.
        QCOMPARE(QList<int>(recorded.begin(), recorded.end()), types);
        QVERIFY(layer->hasLegend());
        // Comparing two booleans checks both directions: horizontal bars must put the X title on
        // the right axis, and the other plots must not.
        QCOMPARE(layer->axisTitle(QwtPlot::yRight) == QLatin1String("X Axis Title"),
                 types.first() == Graph::HorizontalBars);
    }

    void curvesTakeTheDefaultsOfTheSettings()
    {
        QSettings settings;
        // The values differ from one another and are written before the next main window is built,
        // which reads them.
        settings.setValue(QStringLiteral("2DPlots/Curves/LineWidth"), 3);
        settings.setValue(QStringLiteral("2DPlots/Curves/SymbolSize"), 11);
        settings.setValue(QStringLiteral("2DPlots/General/ScaleLayersOnPrint"), true);
        settings.setValue(QStringLiteral("2DPlots/General/PrintCropmarks"), true);
        settings.setValue(QStringLiteral("2DPlots/General/AutoResizeLayers"), false);
        // The window from init() was built before the settings were written, so a second one takes
        // its place. The assignment destroys the first only after the second exists.
        m_main = shownMainWindow<RecordingGraphRequests>();
        // The settings outlast this test, so they are emptied as soon as the window has started;
        // otherwise later tests would inherit them.
        settings.clear();

        Table *window = table();
        selectColumns(window, 2);
        trigger("actionPlot2DLineSymbol");
        MultiLayer *graph = graphWindows(*m_main).value(0);
        QVERIFY(graph);
        const QwtPlotCurve *curve = graph->activeGraph()->curve(0);
        QCOMPARE(curve->pen().width(), 3);
        QCOMPARE(curve->symbol()->size(), QSize(11, 11));
        QVERIFY(graph->scaleLayersOnPrint());
        QVERIFY(graph->printCropmarksEnabled());

        // Panels and new graphs take the layer behaviour as well.
        m_main->workspace()->setActiveSubWindow(window->frame());
        trigger("actionPanel4Layers");
        m_main->newGraph(QStringLiteral("Graph"));
        // Leaves out the graph checked above, so the list holds the panel and the empty new graph.
        const QList<MultiLayer *> later = graphWindows(*m_main).mid(1);
        QCOMPARE(later.size(), 2);
        for (MultiLayer *graph : later) {
            // The setting and the getter have opposite senses: AutoResizeLayers set to false has
            // to show as ignoring resize events.
            QVERIFY(graph->activeGraph()->ignoresResizeEvents());
            QVERIFY(graph->activeGraph()->autoscaleFonts());
        }
    }

    // selectedColumns counts from A, and 0 selects nothing, except in the "YX" row, where the test
    // selects a column of its own. An empty message means that the selection is accepted.
    void selectionChecks_data()
    {
        QTest::addColumn<QString>("designations");
        QTest::addColumn<int>("selectedColumns");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("message");

        const QString noColumn = QStringLiteral("Please select a column to plot!");
        const QString noPair = QStringLiteral("Please select a X & Y column to plot!");
        QTest::newRow("pie, nothing selected") << "Y" << 0 << int(Graph::Pie) << noColumn;
        QTest::newRow("histogram, nothing selected")
            << "Y" << 0 << int(Graph::Histogram) << noColumn;
        QTest::newRow("box, nothing selected") << "Y" << 0 << int(Graph::Box) << noColumn;
        // Just column A is selected, and a histogram accepts it although it is an X column.
        QTest::newRow("histogram of an X column") << "Y" << 1 << int(Graph::Histogram) << "";
        QTest::newRow("line, nothing selected") << "Y" << 0 << int(Graph::Line) << noPair;
        // A and B are both X columns here, yet the expected message is about the missing pair.
        // With a Y column added, as in the row "two X columns", the complaint is about the second
        // X.
        QTest::newRow("line without Y") << "XY" << 2 << int(Graph::Line) << noPair;
        QTest::newRow("line without X") << "YX" << 0 << int(Graph::Line) << noPair;
        QTest::newRow("two X columns") << "XY" << 3 << int(Graph::Scatter)
                                       << "You can only select one X column for this operation!";
        QTest::newRow("a Z column")
            << "YZ" << 3 << int(Graph::Line) << "Please dont select Z column for this operation!";
        QTest::newRow("X, Y and error") << "YE" << 3 << int(Graph::Line) << "";
    }

    void selectionChecks()
    {
        QFETCH(QString, designations);
        QFETCH(int, selectedColumns);
        QFETCH(int, style);
        QFETCH(QString, message);

        Table *window = table(designations);
        // selectColumns() starts at A, which is an X column. For a Y without its X the test
        // selects B directly, although the table does have X columns.
        if (selectedColumns > 0)
            selectColumns(window, selectedColumns);
        else if (designations == QLatin1String("YX"))
            window->setCellsSelected(0, 1, 9, 1);
        MessageBoxRecorder boxes;
        // The function's result and its message are tied together: true goes with no box at all,
        // false with one box.
        QCOMPARE(m_main->checkSelectionFor2DPlot(window, style), message.isEmpty());
        if (message.isEmpty()) {
            QVERIFY(boxes.boxes.isEmpty());
            return;
        }
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Error: ") + message});
        QCOMPARE(boxes.boxes.first().icon, QMessageBox::Warning);
        QCOMPARE(boxes.boxes.first().parent, m_main.get());
    }

    // The messages are given with the box's title in front, since they are compared with texts()
    // as they are. Selections count from A, as in selectionChecks().
    void refusedPlotsBuildNoWindow_data()
    {
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<QString>("designations");
        QTest::addColumn<int>("selectedColumns");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");

        const int warning = QMessageBox::Warning;
        QTest::newRow("line without Y")
            << QByteArray("actionPlot2DLine") << "Y" << 1
            << "Error: Please select a X & Y column to plot!" << warning;
        QTest::newRow("scatter of two X")
            << QByteArray("actionPlot2DScatter") << "XY" << 3
            << "Error: You can only select one X column for this operation!" << warning;
        QTest::newRow("histogram of nothing")
            << QByteArray("actionPlot2DStatHistogram") << "Y" << 0
            << "Error: Please select a column to plot!" << warning;
        QTest::newRow("pie of two columns")
            << QByteArray("actionPlot2DPie") << "Y" << 2
            << "Plot error: You must select exactly one column for plotting!" << warning;
        // With no letters the table consists of column A alone, which the test then turns into a Y
        // column. The 0 is not used in this row.
        QTest::newRow("pie without X")
            << QByteArray("actionPlot2DPie") << "" << 0
            << "Error: Please set a default X column for this table, first!"
            << int(QMessageBox::Critical);
        // A, B and C are selected, one column short of the four that a vector plot needs.
        QTest::newRow("vectors of three")
            << QByteArray("actionPlot2DVectorsXYXY") << "YY" << 3
            << "Error: Please select four columns for this operation!" << warning;
        // Four columns pass the count, so the refusal has to come from the Z column among them.
        QTest::newRow("vectors of Z")
            << QByteArray("actionPlot2DVectorsXYAM") << "YZY" << 4
            << "Error: Please dont select Z column for this operation!" << warning;
        QTest::newRow("panel without Y")
            << QByteArray("actionPanel4Layers") << "Y" << 1
            << "Error: Please select a X & Y column to plot!" << warning;
    }

    void refusedPlotsBuildNoWindow()
    {
        QFETCH(QByteArray, action);
        QFETCH(QString, designations);
        QFETCH(int, selectedColumns);
        QFETCH(QString, message);
        QFETCH(int, icon);

        Table *window = table(designations);
        if (designations.isEmpty()) {
            // A pie needs the worksheet to have an X column, even if it is not selected.
            window->setColPlotDesignation(0, Kelvaro::Y);
            selectColumns(window, 1);
            // The designation was changed after table() had marked the project as saved. Marking
            // it again keeps that change out of the isSaved() check below.
            m_main->savedProject();
        } else if (selectedColumns > 0) {
            selectColumns(window, selectedColumns);
        }
        MessageBoxRecorder boxes;
        trigger(action.constData());
        QCOMPARE(boxes.texts(), QStringList{message});
        QCOMPARE(int(boxes.boxes.first().icon), icon);
        // The critical box is expected without a parent, the warnings with the main window as
        // theirs.
        QCOMPARE(boxes.boxes.first().parent,
                 icon == QMessageBox::Critical ? nullptr : m_main.get());
        // A refused plot must leave no trace: no graph window, just the worksheet in the window
        // list, and a project that still counts as saved.
        QVERIFY(graphWindows(*m_main).isEmpty());
        QCOMPARE(windowListRows(), 1);
        QVERIFY(m_main->isSaved());
    }

    void plotTypeOfAGraphWindowChangesItsLastCurve()
    {
        Table *window = table(QStringLiteral("YYY"));
        MultiLayer *graph =
            m_main->multilayerPlot(window, {"Table1_B", "Table1_C", "Table1_D"}, Graph::Line);
        // With a graph window active, the plot actions change a curve in it; with a worksheet
        // active, they build a new window.
        m_main->workspace()->setActiveSubWindow(graph->frame());
        const Graph *layer = graph->activeGraph();
        QCOMPARE(layer->curves(), 3);
        // The pointer is kept to show below that the same curve object was restyled and not
        // replaced by a new one.
        const QwtPlotCurve *last = layer->curve(2);

        trigger("actionPlot2DScatter");
        QCOMPARE(layer->curveType(0), int(Graph::Line));
        QCOMPARE(layer->curveType(1), int(Graph::Line));
        QCOMPARE(layer->curveType(2), int(Graph::Scatter));
        QCOMPARE(layer->curve(2), last);
        // A scatter plot has no line between its points, and in Qwt this is the NoCurve style;
        // symbols are drawn independently of it.
        QCOMPARE(last->style(), QwtPlotCurve::NoCurve);
        QCOMPARE(graphWindows(*m_main).size(), 1);

        // A layer without curves has nothing to change.
        MultiLayer *empty = m_main->newGraph(QStringLiteral("Graph"));
        m_main->workspace()->setActiveSubWindow(empty->frame());
        trigger("actionPlot2DSpline");
        QCOMPARE(empty->activeGraph()->curves(), 0);
        // The first graph and the empty one; the spline action must not open a third.
        QCOMPARE(graphWindows(*m_main).size(), 2);
    }

    // rows and columns describe the grid of the panel, while layerCurves names the single curve of
    // each layer in order. Its length is also the number of layers expected, which can be smaller
    // than the grid.
    void panels_data()
    {
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<QString>("designations");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QStringList>("layerCurves");

        // One Y column fills one layer, while the grid still counts two rows and two columns.
        QTest::newRow("four layers of one Y")
            << QByteArray("actionPanel4Layers") << "Y" << 2 << 2 << QStringList{"Table1_B"};
        // B to G are Y columns, but there are four places, so F and G are not plotted.
        QTest::newRow("four layers of six Y")
            << QByteArray("actionPanel4Layers") << "YYYYYY" << 2 << 2
            << QStringList{"Table1_B", "Table1_C", "Table1_D", "Table1_E"};
        QTest::newRow("stacked layers") << QByteArray("actionPanelStackedLayers") << "YYY" << 3 << 1
                                        << QStringList{"Table1_B", "Table1_C", "Table1_D"};
        QTest::newRow("two layers above each other")
            << QByteArray("actionPanelVertical2Layers") << "YYY" << 2 << 1
            << QStringList{"Table1_B", "Table1_C"};
        QTest::newRow("two layers side by side")
            << QByteArray("actionPanelHorizontal2Layers") << "YY" << 1 << 2
            << QStringList{"Table1_B", "Table1_C"};
        // A is X, B and D are Y, and C holds errors. That leaves two stacked layers, and the layer
        // of B has its line without an error bar curve.
        QTest::newRow("error columns are left out")
            << QByteArray("actionPanelStackedLayers") << "YEY" << 2 << 1
            << QStringList{"Table1_B", "Table1_D"};
    }

    void panels()
    {
        QFETCH(QByteArray, action);
        QFETCH(QString, designations);
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(QStringList, layerCurves);

        // One more than the letters, because column A is in front of them.
        selectColumns(table(designations), designations.size() + 1);
        trigger(action.constData());
        const QList<MultiLayer *> graphs = graphWindows(*m_main);
        QCOMPARE(graphs.size(), 1);
        MultiLayer *graph = graphs.first();
        QCOMPARE(graph->name(), QStringLiteral("Graph1"));
        QCOMPARE(graph->getRows(), rows);
        QCOMPARE(graph->getCols(), columns);
        QCOMPARE(graph->layers(), layerCurves.size());
        for (int i = 0; i < layerCurves.size(); ++i) {
            const Graph *layer = graph->layerList().at(i);
            // Comparing the complete list makes sure that no second curve, such as error bars, is
            // in the layer.
            QCOMPARE(layer->curvesList(), QStringList{layerCurves.at(i)});
            QCOMPARE(layer->curveType(0), int(Graph::LineSymbols));
            QVERIFY(layer->hasLegend());
            // The default settings: fonts scale, layers follow the window.
            QVERIFY(layer->autoscaleFonts());
            QVERIFY(!layer->ignoresResizeEvents());
        }
        QCOMPARE(windowListRows(), 2);
        QVERIFY(!m_main->isSaved());
    }

    void stackedHistogramsCountEverySelectedColumn()
    {
        // The X column A is part of the selection and gets its own histogram like B and C, so
        // three columns give three layers stacked in one column.
        selectColumns(table(QStringLiteral("YY")), 3);
        trigger("actionPlot2DStatStackedHistogram");
        MultiLayer *graph = graphWindows(*m_main).value(0);
        QVERIFY(graph);
        QCOMPARE(graph->layers(), 3);
        QCOMPARE(graph->getRows(), 3);
        QCOMPARE(graph->getCols(), 1);
        // The names are gathered over the layers, so the final comparison checks their order from
        // layer to layer as well.
        QStringList histograms;
        for (const Graph *layer : graph->layerList()) {
            QCOMPARE(layer->curveTypeList(), QVector<int>{Graph::Histogram});
            histograms << layer->curvesList();
        }
        QCOMPARE(histograms, (QStringList{"Table1_A", "Table1_B", "Table1_C"}));
    }

    // Names are shared between kinds of windows, so a worksheet or a note can take the name that a
    // graph would get.
    void newGraphWindowsTakeFreeNames_data()
    {
        QTest::addColumn<QStringList>("takenNotes");
        QTest::addColumn<QString>("tableName");
        QTest::addColumn<QString>("graphName");

        QTest::newRow("a worksheet Graph1") << QStringList{} << "Graph1"
                                            << "Graph2";
        QTest::newRow("a worksheet Graph1 and a note Graph2") << QStringList{"Graph2"} << "Graph1"
                                                              << "Graph3";
        // Graph2 is free here, yet Graph4 is expected: the new name does not fill the first gap in
        // the numbers.
        QTest::newRow("a note Graph3 among two") << QStringList{"Graph3"} << "Graph1"
                                                 << "Graph4";
    }

    void newGraphWindowsTakeFreeNames()
    {
        QFETCH(QStringList, takenNotes);
        QFETCH(QString, tableName);
        QFETCH(QString, graphName);

        // The notes come before the table, since table() makes the worksheet active and the plot
        // action needs it to be so.
        for (const QString &name : takenNotes)
            m_main->newNote(name);
        Table *window = table(QStringLiteral("Y"));
        QVERIFY(m_main->renameWindow(window, tableName));
        selectColumns(window, 2);
        trigger("actionPlot2DLine");
        MultiLayer *graph = graphWindows(*m_main).value(0);
        QVERIFY(graph);
        QCOMPARE(graph->name(), graphName);
        // The curve takes the worksheet's new name, so the table called Graph1 gives the curve
        // Graph1_B.
        QCOMPARE(graph->activeGraph()->curvesList(), QStringList{tableName + QStringLiteral("_B")});

        // Registration itself never gives a taken name either.
        auto *bare = new MultiLayer(QString());
        // Asks for the name that the worksheet holds already.
        m_main->initBareMultilayerPlot(bare, tableName);
        QVERIFY(bare->name() != tableName);
        // Looks the window up by the name it was given and counts it in the list: it has to be
        // found under that name and be registered once.
        QCOMPARE(m_main->windowsList().count(m_main->window(bare->name())), 1);
        // Registration alone does not show the window.
        QVERIFY(!bare->frame()->isVisible());
    }

    // The signal is given by name for QMetaObject, and -1 stands for a signal without an argument.
    // The last column names the slot that has to answer, which is not the signal's own name in
    // rows such as "text placed" or "paste". createIntensityTable carries a string and is tested
    // in graphWindowChangesReachTheMainWindow().
    void graphWindowRequestsReachTheMainWindow_data()
    {
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<int>("argument");
        QTest::addColumn<QString>("call");

        const int none = -1;
        QTest::newRow("text") << QByteArray("showTextDialog") << none << "showTextDialog";
        QTest::newRow("plot") << QByteArray("showPlotDialog") << 3 << "showPlotDialog(3)";
        QTest::newRow("scale") << QByteArray("showScaleDialog") << 2
                               << "showScalePageFromAxisDialog(2)";
        QTest::newRow("axis") << QByteArray("showAxisDialog") << 1
                              << "showAxisPageFromAxisDialog(1)";
        QTest::newRow("curve menu")
            << QByteArray("showCurveContextMenu") << 7 << "showCurveContextMenu(7)";
        QTest::newRow("curves") << QByteArray("showCurvesDialog") << none << "showCurvesDialog";
        QTest::newRow("text placed") << QByteArray("drawTextOff") << none << "disableAddText";
        QTest::newRow("x title") << QByteArray("showXAxisTitleDialog") << none
                                 << "showXAxisTitleDialog";
        QTest::newRow("y title") << QByteArray("showYAxisTitleDialog") << none
                                 << "showYAxisTitleDialog";
        QTest::newRow("right title")
            << QByteArray("showRightAxisTitleDialog") << none << "showRightAxisTitleDialog";
        QTest::newRow("top title")
            << QByteArray("showTopAxisTitleDialog") << none << "showTopAxisTitleDialog";
        QTest::newRow("marker menu")
            << QByteArray("showMarkerPopupMenu") << none << "showMarkerPopupMenu";
        QTest::newRow("image") << QByteArray("showImageDialog") << none << "showImageDialog";
        QTest::newRow("title") << QByteArray("viewTitleDialog") << none << "showTitleDialog";
        QTest::newRow("line") << QByteArray("showLineDialog") << none << "showLineDialog";
        QTest::newRow("geometry") << QByteArray("showGeometryDialog") << none
                                  << "showPlotGeometryDialog";
        QTest::newRow("paste") << QByteArray("pasteMarker") << none << "pasteSelection";
        QTest::newRow("layer menu")
            << QByteArray("showGraphContextMenu") << none << "showGraphContextMenu";
        QTest::newRow("button menu")
            << QByteArray("showLayerButtonContextMenu") << none << "showLayerButtonContextMenu";
    }

    void graphWindowRequestsReachTheMainWindow()
    {
        QFETCH(QByteArray, signal);
        QFETCH(int, argument);
        QFETCH(QString, call);

        MultiLayer *graph = m_main->newGraph(QStringLiteral("Graph"));
        // Must come before the signal is sent; otherwise the real slots would run and open their
        // dialogs.
        m_main->recordRequests(graph);
        m_main->calls.clear();
        // Signals are listed as methods by moc, so they can be invoked by name. The direct
        // connection makes the call run before invokeMethod() returns, so the record can be read
        // at once. An unknown name or a wrong argument type gives false, which is checked
        // separately from the wiring.
        const bool invoked =
            argument < 0
                ? QMetaObject::invokeMethod(graph, signal.constData(), Qt::DirectConnection)
                : QMetaObject::invokeMethod(graph, signal.constData(), Qt::DirectConnection,
                                            Q_ARG(int, argument));
        QVERIFY(invoked);
        // The list must hold exactly this one entry, so a signal wired to a second recorded slot
        // would fail too.
        QCOMPARE(m_main->calls, QStringList{call});
    }

    void graphWindowChangesReachTheMainWindow()
    {
        MultiLayer *graph = m_main->newGraph(QStringLiteral("Graph"));
        m_main->recordRequests(graph);
        // Making a graph modifies the project, so the mark is cleared before the signals are
        // tested.
        m_main->savedProject();
        m_main->calls.clear();

        emit graph->createIntensityTable(QStringLiteral("picture.png"));
        QCOMPARE(m_main->calls, QStringList{"importImage(picture.png)"});
        // This signal is not among the recorded ones, so the main window's own reaction is checked
        // on its status label.
        emit graph->cursorInfo(QStringLiteral("x = 1"));
        QCOMPARE(m_main->statusInfoLabel()->text(), QStringLiteral("x = 1"));

        emit graph->modifiedPlot();
        QVERIFY(!m_main->isSaved());
        // Cleared between the two signals; otherwise the second check would pass on the change
        // made by the first.
        m_main->savedProject();
        emit graph->modifiedWindow(graph);
        QVERIFY(!m_main->isSaved());
        QCOMPARE(m_main->lastModified(), graph);

        // Ending a line, or a layer going while a tool ran, shows that no tool runs.
        QVERIFY(m_main->actionDisableGraphTools->isChecked());
        // Each lambda has a type of its own, so the list could not hold both. The unary plus turns
        // them into plain function pointers of one common type.
        for (const auto &ended : {+[](MultiLayer *g) { emit g->drawLineEnded(true); },
                                  +[](MultiLayer *g) {
                                      emit g->setPointerCursor();
                                  }}) {
            // Checking the line action takes the check mark from the pointer, so each round starts
            // from a running tool and the signal has to bring the pointer back.
            m_main->ui()->actionDrawLine->setChecked(true);
            QVERIFY(!m_main->actionDisableGraphTools->isChecked());
            ended(graph);
            QVERIFY(m_main->actionDisableGraphTools->isChecked());
            QVERIFY(!m_main->ui()->actionDrawLine->isChecked());
        }

        auto *x = new Column(QStringLiteral("1"), QVector<double>{1, 2});
        emit graph->createTable(QStringLiteral("Curve"), QStringLiteral("data"), {x});
        Table *made = m_main->table(QStringLiteral("Curve"));
        QVERIFY(made);
        // Pointers are compared here: the new table holds the very column sent with the signal and
        // not a copy, so the test does not delete it.
        QCOMPARE(made->column(0), x);

        emit graph->hiddenWindow(graph);
        QVERIFY(m_main->hidden(graph));

        // A QPointer turns null when its object is deleted, which a plain pointer could not show.
        QPointer<MultiLayer> closed = graph;
        graph->setConfirmClose(false);
        graph->frame()->close();
        // The window leaves the list as soon as it closes. Its deletion follows later from the
        // event loop, so the next check keeps processing events until the pointer is null.
        QVERIFY(!graphWindows(*m_main).contains(graph));
        QTRY_VERIFY(closed.isNull());
    }

    void closeQuestionFollowsTheConfirmation()
    {
        // The third argument is the one that differs between the two calls. The option has to be
        // set before newGraph(), because a window that is just being created is what takes it over
        // here.
        m_main->updateConfirmOptions(true, true, false, true, true);
        QVERIFY(!m_main->newGraph(QStringLiteral("Graph"))->confirmClose());
        m_main->updateConfirmOptions(true, true, true, true, true);
        QVERIFY(m_main->newGraph(QStringLiteral("Graph"))->confirmClose());
    }

    // outward means that the layer's ticks change to the type 1 on all axes; verticalTitles means
    // that the left and right axes get new titles.
    void barPlotsGetOutwardTicks_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("outward");
        QTest::addColumn<bool>("verticalTitles");

        QTest::newRow("vertical bars") << int(Graph::VerticalBars) << true << false;
        // The one row with both effects: the ticks change, and the titles move to the vertical
        // axes.
        QTest::newRow("horizontal bars") << int(Graph::HorizontalBars) << true << true;
        QTest::newRow("histogram") << int(Graph::Histogram) << true << false;
        QTest::newRow("line") << int(Graph::Line) << false << false;
        QTest::newRow("box") << int(Graph::Box) << false << false;
    }

    void barPlotsGetOutwardTicks()
    {
        QFETCH(int, style);
        QFETCH(bool, outward);
        QFETCH(bool, verticalTitles);

        Graph layer;
        // A hidden axis tells no tick type of its own.
        layer.enableAxes(QVector<bool>(4, true));
        // The starting values differ from the 1 expected after polishing, so a layer that was left
        // alone can be told from one that was changed. Each list has one entry per axis.
        layer.setMajorTicksType(QList<int>{3, 3, 3, 3});
        layer.setMinorTicksType(QList<int>{0, 0, 0, 0});
        layer.setAxisTitle(QwtPlot::yLeft, QStringLiteral("left"));
        layer.setAxisTitle(QwtPlot::xBottom, QStringLiteral("bottom"));
        // No title was set for the right axis, so its present one is kept for comparison in the
        // rows that must not change it.
        const QString right = layer.axisTitle(QwtPlot::yRight);
        m_main->polishGraph(&layer, style);
        const Plot *plot = layer.plotWidget();
        const QList<int> out{1, 1, 1, 1};
        QCOMPARE(plot->getMajorTicksType(), outward ? out : QList<int>({3, 3, 3, 3}));
        QCOMPARE(plot->getMinorTicksType(), outward ? out : QList<int>({0, 0, 0, 0}));
        QCOMPARE(layer.axisTitle(QwtPlot::yLeft),
                 verticalTitles ? QStringLiteral("Y Axis Title") : "left");
        QCOMPARE(layer.axisTitle(QwtPlot::yRight),
                 verticalTitles ? QStringLiteral("X Axis Title") : right);
        // The bottom title stays as it was in all rows, horizontal bars included.
        QCOMPARE(layer.axisTitle(QwtPlot::xBottom), QStringLiteral("bottom"));
    }

    void lineProfilePlot()
    {
        auto *pixels = new Column(QStringLiteral("pixel"), QVector<double>{0, 1, 2, 3});
        // The columns are made by hand and not by table(), so they are given their X and Y roles
        // here, before the plot is made from them.
        pixels->setPlotDesignation(Kelvaro::X);
        auto *intensity = new Column(QStringLiteral("intensity"), QVector<double>{5, 7, 6, 4});
        intensity->setPlotDesignation(Kelvaro::Y);
        // One call makes both windows: a worksheet with the given name and label, and a graph of
        // its columns. The worksheet is looked up by name, since the graph is what is returned.
        MultiLayer *graph = m_main->newWrksheetPlot(QStringLiteral("Profile"),
                                                    QStringLiteral("line"), {pixels, intensity});
        Table *window = m_main->table(QStringLiteral("Profile"));
        QVERIFY(window);
        QCOMPARE(window->windowLabel(), QStringLiteral("line"));
        QCOMPARE(graph->name(), QStringLiteral("Graph1"));
        const Graph *layer = graph->activeGraph();
        // Named after the worksheet and the column, as in Table1_B, but here the column has a word
        // for its name.
        QCOMPARE(layer->curvesList(), QStringList{"Profile_intensity"});
        QCOMPARE(layer->curveType(0), int(Graph::Line));
        QCOMPARE(layer->curve(0)->dataSize(), size_t(4));
        // The plot's title is empty and the axes carry fixed pixel titles, independent of the
        // column names.
        QVERIFY(layer->plotWidget()->title().text().isEmpty());
        QCOMPARE(layer->axisTitle(QwtPlot::xBottom), QStringLiteral("pixels"));
        QCOMPARE(layer->axisTitle(QwtPlot::yLeft), QStringLiteral("pixel intensity (a.u.)"));
    }

    void newGraphCommand()
    {
        // Triggered twice to see that the second window gets the next number and does not take the
        // place of the first.
        trigger("actionNewGraph");
        trigger("actionNewGraph");
        const QList<MultiLayer *> graphs = graphWindows(*m_main);
        QCOMPARE(graphs.size(), 2);
        QCOMPARE(graphs.at(1)->name(), QStringLiteral("Graph2"));
        for (MultiLayer *graph : graphs) {
            QCOMPARE(graph->layers(), 1);
            QVERIFY(graph->activeGraph()->hasLegend());
            QVERIFY(graph->testAttribute(Qt::WA_DeleteOnClose));
        }
        // A new graph without curves already counts as a change to the project.
        QVERIFY(!m_main->isSaved());
    }
};

// The tests show real windows, so they need the application object that QTEST_MAIN creates before
// it runs them.
QTEST_MAIN(TestApplicationWindowGraphs)
#include "tst_ApplicationWindowGraphs.moc"
