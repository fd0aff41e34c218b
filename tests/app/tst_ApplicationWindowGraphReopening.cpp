/*
 * Checks that graph settings and window names survive saving a project and opening it again. Each
 * test builds a graph, takes a snapshot of it as text, calls reopened() and compares the same
 * snapshot taken from the new main window. axisSettings() and windowNames() make the snapshots, so
 * only what they list is compared. The saved and the reopened main window exist side by side until
 * cleanup().
 */
#include "app/ApplicationWindow.h"
#include "common/LetteredWorksheet.h"
#include "common/MainWindowTest.h"
#include "plot2d/Graph.h"
#include "plot2d/Grid.h"
#include "plot2d/MultiLayer.h"
#include "plot2d/Plot.h"
#include "table/Table.h"
#include "widgets/MyWidget.h"
#include "widgets/Workspace.h"

#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <qwt_scale_div.h>
#include <qwt_scale_engine.h>
#include <qwt_transform.h>

#include <memory>

namespace {

// QPen(Qt::blue, 2, Qt::DashLine) gives "#0000ff 2 2". The colour name has no alpha part, so a
// change of transparency alone would not show.
QString penText(const QPen &pen)
{
    return QStringLiteral("%1 %2 %3")
        .arg(pen.color().name())
        .arg(pen.width())
        .arg(int(pen.style()));
}

//! Every setting of the axes, scales, grid and frame of \a layer that the General Plot Options
//! dialog edits, one "what: value" line each.
QStringList axisSettings(const Graph *layer)
{
    const Plot *plot = layer->plotWidget();
    // One setting per line lets a failed comparison of two lists point to the setting, because
    // QCOMPARE reports the first index at which they differ.
    QStringList lines;
    const auto add = [&lines](const QString &what, const QVariant &value) {
        lines << what + QStringLiteral(": ") + value.toString();
    };
    for (int axis = 0; axis < QwtPlot::axisCnt; ++axis) {
        const QString name = QStringLiteral("axis %1 ").arg(axis);
        const QwtScaleDiv &division = plot->axisScaleDiv(axis);
        const QwtScaleEngine *engine = plot->axisScaleEngine(axis);
        // Qwt hands out a copy of the transformation that the caller has to delete, or null if
        // there is none. The cast further down turns null into "not logarithmic".
        const std::unique_ptr<QwtTransform> transform(engine->transformation());
        QStringList ticks;
        for (double tick : division.ticks(QwtScaleDiv::MajorTick))
            ticks << QString::number(tick, 'g', 6);
        add(name + "shown", plot->axisEnabled(axis));
        // Limits and ticks are rounded to six significant digits, so tiny differences from writing
        // numbers as text do not count.
        add(name + "from", QString::number(division.lowerBound(), 'g', 6));
        add(name + "to", QString::number(division.upperBound(), 'g', 6));
        add(name + "major ticks at", ticks.join(QLatin1Char(' ')));
        add(name + "step", layer->axisStep(axis));
        add(name + "major ticks", plot->axisMaxMajor(axis));
        add(name + "minor ticks", plot->axisMaxMinor(axis));
        add(name + "logarithmic",
            dynamic_cast<const QwtLogTransform *>(transform.get()) != nullptr);
        add(name + "inverted", engine->testAttribute(QwtScaleEngine::Inverted));
        add(name + "title", layer->axisTitle(axis));
        add(name + "title font", layer->axisTitleFont(axis).toString());
        add(name + "title colour", layer->axisTitleColor(axis).name());
        // A hidden axis shows no title to align.
        if (plot->axisEnabled(axis))
            add(name + "title alignment", layer->axisTitleAlignment(axis));
        add(name + "font", layer->axisFont(axis).toString());
        add(name + "colour", layer->axisColor(axis).name());
        add(name + "numbers colour", layer->axisNumbersColor(axis).name());
        // value() gives a default for an axis that the list does not reach, so a list that comes
        // back too short shows up as a difference instead of a crash.
        add(name + "label type", layer->axesType().value(axis));
        add(name + "format info", layer->axisFormatInfo(axis));
        add(name + "format", plot->axisLabelFormat(axis));
        add(name + "precision", plot->axisLabelPrecision(axis));
        add(name + "formula", layer->getAxesFormulas().value(axis));
        add(name + "stand-off", layer->axesBaseline().value(axis));
        add(name + "major tick type", plot->getMajorTicksType().value(axis));
        add(name + "minor tick type", plot->getMinorTicksType().value(axis));
        add(name + "labels shown", layer->enabledTickLabels().value(axis));
        add(name + "labels angle", layer->labelsRotation(axis));
    }
    const Grid *grid = plot->grid();
    // The flags print as 1 or 0: major lines on and minor lines off read "1 0".
    add("grid vertical", QStringLiteral("%1 %2").arg(grid->xEnabled()).arg(grid->xMinEnabled()));
    add("grid horizontal", QStringLiteral("%1 %2").arg(grid->yEnabled()).arg(grid->yMinEnabled()));
    // The lines of the two directions have separate pens, so all four are listed.
    add("grid pens", QStringList{penText(grid->majorPen()), penText(grid->minorPen()),
                                 penText(grid->majPenY()), penText(grid->minPenY())}
                         .join(QStringLiteral(", ")));
    add("grid axes", QStringLiteral("%1 %2").arg(grid->xAxis()).arg(grid->yAxis()));
    add("grid zero lines",
        QStringLiteral("%1 %2").arg(grid->xZeroLineEnabled()).arg(grid->yZeroLineEnabled()));
    add("canvas frame", QStringLiteral("%1 %2 %3")
                            .arg(layer->framed())
                            .arg(layer->canvasFrameWidth())
                            .arg(layer->canvasFrameColor().name()));
    add("backbones", layer->axesBackbones());
    add("axes line width", plot->axesLinewidth());
    add("tick lengths",
        QStringLiteral("%1 %2").arg(plot->majorTickLength()).arg(plot->minorTickLength()));
    return lines;
}

QStringList windowNames(const ApplicationWindow &main)
{
    QStringList names;
    for (const MyWidget *window : main.windowsList())
        names << window->name();
    // Sorted, so the order in which windows were created or read back does not matter.
    names.sort();
    return names;
}

} // namespace

class TestApplicationWindowGraphReopening : public MainWindowTest
{
    Q_OBJECT

private:
    // Replaced before every test, so a project saved by one test is not there for the next.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Turns null by itself if the window is deleted elsewhere, which keeps cleanup() from deleting
    // it twice.
    QPointer<ApplicationWindow> m_opened;

    //! The project saved and opened again, in a main window of its own.
    ApplicationWindow *reopened()
    {
        const QString fileName = m_dir->filePath(QStringLiteral("graphs.kvw"));
        // saveProject() takes no file name, so the name has to be set first. The result is null
        // when saving fails, and callers check it before use.
        m_main->setProjectName(fileName);
        if (!m_main->saveProject())
            return nullptr;
        m_opened = m_main->openProject(fileName);
        return m_opened;
    }

    //! The active layer of the only graph window of \a main.
    static Graph *layerOf(const ApplicationWindow *main)
    {
        // Searches all levels below the main window. Anything but exactly one graph window gives
        // null, so a graph that was lost or doubled in reading is noticed.
        const QList<MultiLayer *> graphs = main->findChildren<MultiLayer *>();
        return graphs.size() == 1 ? graphs.first()->activeGraph() : nullptr;
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // QtTest calls init() by name before each test function. This one takes the place of the
        // base class's, so it has to call that itself; the same holds for cleanup().
        MainWindowTest::init();
    }

    void cleanup()
    {
        // Null when the test never got as far as reopening. The reopened window goes first, then
        // the base class deals with m_main.
        if (m_opened) {
            m_opened->savedProject();
            delete m_opened;
        }
        m_main->savedProject();
        MainWindowTest::cleanup();
    }

    void everyAxisSettingComesBack()
    {
        Table *table = letteredWorksheet(
            *m_main, QStringLiteral("Table1"), 20, QStringLiteral("XY"),
            [](int row, int column) { return column == 0 ? row : 1.5 * row * row + 1; });
        MultiLayer *graph =
            m_main->multilayerPlot(table, {QStringLiteral("Table1_B")}, Graph::LineSymbols);
        Graph *layer = graph->activeGraph();
        // With the top and right axes shown, axisSettings() lists their title alignment too, which
        // it leaves out for hidden axes.
        layer->enableAxis(QwtPlot::xTop);
        layer->enableAxis(QwtPlot::yRight);
        // Each of these scales has its own limits, so settings that come back on the wrong axis do
        // not pass unnoticed.
        layer->setScale(QwtPlot::xBottom, 0, 20, 5, 5, 4);
        layer->setScale(QwtPlot::yLeft, 1, 1000, 0, 4, 8, 1, true);
        layer->setScale(QwtPlot::xTop, -2, 22, 3, 5, 1);
        layer->setAxisTitle(QwtPlot::xBottom, QStringLiteral("Distance"));
        layer->setAxisTitleFont(QwtPlot::xBottom, QFont(QStringLiteral("Serif"), 15, QFont::Bold));
        layer->setAxisTitleColor(QwtPlot::xBottom, Qt::darkBlue);
        layer->setAxisTitleAlignment(QwtPlot::xBottom, Qt::AlignLeft);
        layer->setAxisFont(QwtPlot::yLeft, QFont(QStringLiteral("Serif"), 13));
        // One call for each of the four axes, with arguments that vary between them. The top axis
        // is the one that gets a formula, "2*x".
        layer->showAxis(QwtPlot::xBottom, Graph::Numeric, QString(), nullptr, true, 2, 0, true,
                        Qt::darkRed, 1, 3, 30, 7, QString(), Qt::blue);
        layer->showAxis(QwtPlot::yLeft, Graph::Numeric, QString(), nullptr, true, 3, 1, true,
                        Qt::darkGreen, 2, 2, 0, 0, QString(), Qt::magenta);
        layer->showAxis(QwtPlot::yRight, Graph::Numeric, QString(), nullptr, true, 1, 2, false,
                        Qt::black, 0, 6, 0, 4, QString(), Qt::black);
        layer->showAxis(QwtPlot::xTop, Graph::Numeric, QString(), nullptr, true, 1, 1, true,
                        Qt::black, 0, 6, 0, 0, QStringLiteral("2*x"), Qt::black);
        Grid *grid = layer->plotWidget()->grid();
        grid->enableX(true);
        grid->enableXMin(true);
        // The major pens of the two directions differ in colour, width and style, so swapping them
        // changes the "grid pens" line.
        grid->setMajorPen(QPen(Qt::blue, 2, Qt::DashLine));
        grid->setMinorPen(QPen(Qt::gray, 1, Qt::DotLine));
        grid->enableY(true);
        grid->setMajPenY(QPen(Qt::red, 3, Qt::SolidLine));
        grid->setAxes(QwtPlot::xTop, QwtPlot::yRight);
        grid->enableZeroLineX(true);
        layer->drawCanvasFrame(true, 3, Qt::darkCyan);
        layer->drawAxesBackbones(false);
        layer->setAxesLinewidth(2);
        layer->changeTicksLength(3, 9);
        // Qwt may leave working out the scale divisions until a replot, so the snapshot is taken
        // only after it.
        layer->replot();
        const QStringList before = axisSettings(layer);

        ApplicationWindow *opened = reopened();
        QVERIFY(opened);
        const Graph *read = layerOf(opened);
        QVERIFY(read);
        QCOMPARE(axisSettings(read), before);
    }

    void aStepSetInTheDialogComesBack()
    {
        Table *table = letteredWorksheet(
            *m_main, QStringLiteral("Table1"), 20, QStringLiteral("XY"),
            [](int row, int column) { return column == 0 ? row * 0.7 : 1.5 * row * row + 1; });
        MultiLayer *graph =
            m_main->multilayerPlot(table, {QStringLiteral("Table1_B")}, Graph::LineSymbols);
        // The call that opens the dialog is not told which graph to edit, so the graph's window is
        // made active first.
        m_main->workspace()->setActiveSubWindow(graph->frame());
        QDialog *dialog = m_main->showScalePageFromAxisDialog(0);
        QVERIFY(dialog);
        // The widgets are found by object name. findChild() returns null for an unknown name, so
        // renaming one in the dialog breaks this test.
        dialog->findChild<QRadioButton *>(QStringLiteral("stepButton"))->click();
        dialog->findChild<QLineEdit *>(QStringLiteral("stepEdit"))->setText(QStringLiteral("5"));
        dialog->findChild<QPushButton *>(QStringLiteral("buttonOk"))->click();
        // Taken after the dialog has applied the step, so the step of 5 is part of what must come
        // back.
        const QStringList before = axisSettings(graph->activeGraph());
        ApplicationWindow *opened = reopened();
        QVERIFY(opened);
        QCOMPARE(axisSettings(layerOf(opened)), before);
    }

    void aFunctionCurvesWorksheetKeepsItsName()
    {
        MultiLayer *graph = m_main->newGraph(QStringLiteral("Graph"));
        Graph *layer = graph->activeGraph();
        QVERIFY(layer->addFunctionCurve(m_main.get(), 0, {QStringLiteral("x^2")},
                                        QStringLiteral("x"), {0, 1}, 5));
        m_main->showCurveWorksheet(layer, 0);
        const QStringList names = windowNames(*m_main);
        // Fixes the names before saving: the function curve's worksheet is CurveData1 and the
        // graph Graph1. A worksheet that was numbered anew on reading, say as CurveData2, would
        // fail the last comparison.
        QCOMPARE(names, (QStringList{QStringLiteral("CurveData1"), QStringLiteral("Graph1")}));

        ApplicationWindow *opened = reopened();
        QVERIFY(opened);
        QCOMPARE(windowNames(*opened), names);
    }
};

QTEST_MAIN(TestApplicationWindowGraphReopening)
#include "tst_ApplicationWindowGraphReopening.moc"
