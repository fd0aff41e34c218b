/*
 * Checks Graph::copy() by filling a source layer, copying it into a fresh Graph and comparing the
 * two. What must carry over is compared item by item: curves with class, look and worksheet link,
 * error bars with their master, scales, tick texts, titles and formats. The last test names what a
 * copy must not take over. A test that plots curves first builds a NumbersTable, whose columns are
 * then addressed as Table1_A, Table1_B and so on. Every slot makes its own tables and layers, so
 * no state passes between tests. Qt Test runs a slot once per row of the slot named like it with
 * _data.
 */
#include "common/LaidOutLayer.h"
#include "common/NumbersTable.h"
#include "plot2d/BoxCurve.h"
#include "plot2d/DataCurve.h"
#include "plot2d/Legend.h"
#include "plot2d/Plot.h"
#include "plot2d/QwtErrorPlotCurve.h"
#include "plot2d/ScaleDraw.h"

#include <QtTest>

#include <qwt_scale_div.h>
#include <qwt_scale_engine.h>

#include <functional>
#include <typeinfo>

namespace {

// Gathers the samples by value, so that one QCOMPARE can match two curves in number, order and
// coordinates of their points. A curve without samples gives an empty vector.
QVector<QPointF> pointsOf(const QwtPlotCurve *curve)
{
    QVector<QPointF> points;
    for (size_t i = 0; i < curve->dataSize(); ++i)
        points << curve->sample(i);
    return points;
}

using Plotting = std::function<void(Graph &layer, Table *table)>;

} // namespace

// QTest columns travel through QVariant, which needs the metatype of the std::function. The macro
// specialises a Qt template and so has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Plotting)

class TestGraphCopy : public QObject
{
    Q_OBJECT

private slots:
    void copiesEveryKindOfCurve_data()
    {
        QTest::addColumn<Plotting>("plot");
        // Style and names are captured by value because the returned function runs later, in the
        // test body, when this slot and its arguments are gone.
        const auto columns = [](int style, const QStringList &names) {
            return Plotting([style, names](Graph &layer, Table *table) {
                QVERIFY(layer.insertCurvesList(table, names, style, 1, 7));
            });
        };
        QTest::newRow("line and symbols") << columns(Graph::LineSymbols, {"Table1_B", "Table1_C"});
        QTest::newRow("vertical bars") << columns(Graph::VerticalBars, {"Table1_B"});
        QTest::newRow("horizontal bars") << columns(Graph::HorizontalBars, {"Table1_B"});
        QTest::newRow("histogram") << columns(Graph::Histogram, {"Table1_B"});
        QTest::newRow("boxes") << columns(Graph::Box, {"Table1_B", "Table1_C"});
        QTest::newRow("vectors") << columns(Graph::VectXYXY,
                                            {"Table1_A", "Table1_B", "Table1_C", "Table1_D"});
        QTest::newRow("pie") << columns(Graph::Pie, {"Table1_B"});
    }

    // Each item comes back in its own class, type and look, with the source's points and
    // on the source's worksheet columns.
    void copiesEveryKindOfCurve()
    {
        QFETCH(Plotting, plot);
        NumbersTable table({{1, 2, 3, 4}, {3, 1, 4, 1}, {5, 9, 2, 6}, {2, 7, 1, 8}});
        LaidOutLayer source;
        plot(source.layer, table.window);
        // A QVERIFY that fails inside plot only returns from the lambda, not from this slot. This
        // check ends the test before curve 0 is used on an empty layer.
        QVERIFY(source.layer.curves() > 0);
        // A thick dashed green pen on the first curve makes the pen comparison below telling: a
        // copy that built its curve anew without taking over the look would differ.
        source.layer.setCurvePen(0, QPen(Qt::darkGreen, 3, Qt::DashLine));

        Graph copy;
        copy.copy(nullptr, &source.layer);
        QCOMPARE(copy.curveTypeList(), source.layer.curveTypeList());
        for (int i = 0; i < source.layer.curves(); ++i) {
            const QwtPlotCurve *original = source.layer.curve(i);
            const QwtPlotCurve *copied = copy.curve(i);
            // The copy needs curve objects of its own; sharing the source's pointer would pass all
            // the comparisons that follow.
            QVERIFY(copied && copied != original);
            // typeid of the dereferenced pointer gives the class of the object itself, so a
            // special curve that came back as a plain DataCurve fails here although the cast below
            // would accept it.
            QCOMPARE(typeid(*copied).name(), typeid(*original).name());
            QCOMPARE(pointsOf(copied), pointsOf(original));
            QCOMPARE(copied->pen(), original->pen());
            QCOMPARE(copied->brush(), original->brush());
            QCOMPARE(copied->style(), original->style());
            const auto *data = dynamic_cast<const DataCurve *>(copied);
            QVERIFY(data);
            QCOMPARE(data->table(), table.window.data());
            // The original needs no checked cast: it has the class of the copied curve, which was
            // just found to be a DataCurve.
            QCOMPARE(data->plotAssociation(),
                     static_cast<const DataCurve *>(original)->plotAssociation());
            QCOMPARE(copied->plot(), copy.plotWidget());
        }
    }

    void errorBarsHangOnTheCopysMaster()
    {
        NumbersTable table({{1, 2, 3}, {10, 20, 30}, {1, 2, 3}});
        // Column 2 is Table1_C. It is marked as Y errors before the insertion, so the list of two
        // names yields one line and its error bars instead of two lines.
        table.window->setColPlotDesignation(2, Kelvaro::yErr);
        Graph source;
        QVERIFY(source.insertCurvesList(table.window, {"Table1_B", "Table1_C"}, Graph::Line, 1, 7));
        QCOMPARE(source.curveTypeList(), (QVector<int>{Graph::Line, Graph::ErrorBars}));

        Graph copy;
        copy.copy(nullptr, &source);
        QCOMPARE(copy.curveTypeList(), source.curveTypeList());
        const auto *bars = dynamic_cast<const QwtErrorPlotCurve *>(copy.plotItem(1));
        QVERIFY(bars);
        QCOMPARE(bars->masterCurve(), copy.curve(0));
        // The list holds non-const pointers, hence the const_cast. Together with the next check it
        // proves that the new bars are registered with the copied master alone: had they joined
        // the source's master, its list would hold two entries.
        QCOMPARE(static_cast<const DataCurve *>(copy.curve(0))->errorBarsList(),
                 (QList<QwtErrorPlotCurve *>{const_cast<QwtErrorPlotCurve *>(bars)}));
        QCOMPARE(static_cast<const DataCurve *>(source.curve(0))->errorBarsList().size(), 1);
        QCOMPARE(bars->errorValue(2), 3.0);
        QCOMPARE(bars->plotAssociation(),
                 static_cast<const QwtErrorPlotCurve *>(source.plotItem(1))->plotAssociation());
    }

    // Once the line is titled Table1_X, no curve of the source bears the name Table1_B to which
    // the bars were added. The copy then takes the line and leaves out the bars, one item instead
    // of two.
    void errorBarsWithoutTheirMasterStayBehind()
    {
        NumbersTable table({{1, 2, 3}, {10, 20, 30}, {1, 2, 3}});
        Graph source;
        source.insertCurve(table.window, QStringLiteral("Table1_B"), Graph::Line);
        QVERIFY(source.addErrorBars(QStringLiteral("Table1_B"), table.window,
                                    QStringLiteral("Table1_C")));
        // The master is gone from the layer, its bars are not.
        static_cast<DataCurve *>(source.curve(0))->setTitle(QStringLiteral("Table1_X"));

        Graph copy;
        copy.copy(nullptr, &source);
        QCOMPARE(copy.curveTypeList(), QVector<int>{Graph::Line});
    }

    // The copy shows what the source shows, though the source was zoomed in on and its
    // scale engine would divide the range differently now.
    void keepsZoomedScales()
    {
        NumbersTable table({{1, 2, 3, 4}, {3, 1, 4, 1}});
        LaidOutLayer source;
        source.layer.insertCurve(table.window, QStringLiteral("Table1_B"), Graph::Line);
        source.layer.setScale(QwtPlot::xBottom, 0, 10, 2, 6, 3);
        // The bounds run from 100 down to 1; the engine checks at the end expect an inverted
        // logarithmic axis from this call.
        source.layer.setScale(QwtPlot::yLeft, 100, 1, 0, 4, 1, 1, true);
        // Zooms through the plot directly, so the range shown, 2.5 to 7.25, differs from the 0 to
        // 10 that the layer was given. The copy has to follow the plot.
        source.plot()->setAxisScale(QwtPlot::xBottom, 2.5, 7.25);
        source.plot()->setAxisMaxMinor(QwtPlot::yRight, 7);
        // Qwt only marks a changed axis as outdated; replot() computes the divisions that the loop
        // reads.
        source.plot()->replot();

        Graph copy;
        copy.copy(nullptr, &source.layer);
        for (int axis = 0; axis < QwtPlot::axisCnt; ++axis) {
            const QwtScaleDiv &original = source.plot()->axisScaleDiv(axis);
            const QwtScaleDiv &copied = copy.plotWidget()->axisScaleDiv(axis);
            QCOMPARE(copied.lowerBound(), original.lowerBound());
            QCOMPARE(copied.upperBound(), original.upperBound());
            for (const auto kind :
                 {QwtScaleDiv::MajorTick, QwtScaleDiv::MediumTick, QwtScaleDiv::MinorTick})
                QCOMPARE(copied.ticks(kind), original.ticks(kind));
            // Equal ticks do not prove equal tick limits, and these decide how the axis is divided
            // next time.
            QCOMPARE(copy.plotWidget()->axisMaxMajor(axis), source.plot()->axisMaxMajor(axis));
            QCOMPARE(copy.plotWidget()->axisMaxMinor(axis), source.plot()->axisMaxMinor(axis));
            QCOMPARE(copy.axisStep(axis), source.layer.axisStep(axis));
            // With autoscaling on, the next replot of the copy would compute the ranges from its
            // curves and lose the zoom.
            QCOMPARE(copy.plotWidget()->axisAutoScale(axis), false);
        }
        // A scale division does not tell which engine made it, so the engines are checked apart.
        // Neither of the two Qwt classes derives from the other, so each cast accepts just its own
        // kind.
        const QwtScaleEngine *left = copy.plotWidget()->axisScaleEngine(QwtPlot::yLeft);
        QVERIFY(dynamic_cast<const QwtLogScaleEngine *>(left));
        QVERIFY(left->testAttribute(QwtScaleEngine::Inverted));
        QVERIFY(dynamic_cast<const QwtLinearScaleEngine *>(
            copy.plotWidget()->axisScaleEngine(QwtPlot::xBottom)));
    }

    void textLabelsOfAColumnSurvive()
    {
        NumbersTable table({{1, 2, 3}, {4, 5, 6}});
        setTexts(table.column(0), {"low", "mid", "high"});
        Graph source;
        source.insertCurve(table.window, QStringLiteral("Table1_B"), Graph::Line);
        QCOMPARE(source.axesType().at(QwtPlot::xBottom), int(Graph::Txt));

        Graph copy;
        copy.copy(nullptr, &source);
        // The worksheet may change or go; the copy keeps the texts it was given.
        setTexts(table.column(0), {"changed", "changed", "changed"});
        const ScaleDraw *draw = copy.plotWidget()->scaleDraw(QwtPlot::xBottom);
        // Labels count from 1: the text of the first row stands at 1, that of the third at 3.
        QCOMPARE(draw->label(1).text(), QStringLiteral("low"));
        QCOMPARE(draw->label(3).text(), QStringLiteral("high"));
        QCOMPARE(copy.axesType(), source.axesType());
        QCOMPARE(copy.axesLabelsFormatInfo(), source.axesLabelsFormatInfo());
    }

    void copiesAxesTitlesAndLabelFormats()
    {
        Graph source;
        source.setTitle(QStringLiteral("Title"));
        source.setAxisTitle(QwtPlot::yLeft, QStringLiteral("left"));
        source.setAxisTitleColor(QwtPlot::yLeft, Qt::red);
        source.setAxisTitleAlignment(QwtPlot::yLeft, Qt::AlignLeft);
        source.enableAxis(QwtPlot::yRight);
        source.setLabelsNumericFormat(QwtPlot::yLeft, 2, 3, QStringLiteral("x*2"));
        source.setLabelsDayFormat(QwtPlot::xTop, ScaleDraw::Full);
        source.setAxesColors({"#ff0000", "#00ff00", "#0000ff", "#000000"});
        source.drawAxesBackbones(false);
        source.setMajorTicksType(
            QList<int>{ScaleDraw::In, ScaleDraw::Out, ScaleDraw::InOut, ScaleDraw::NoTicks});
        source.changeTicksLength(3, 12);
        source.setAxisLabelRotation(QwtPlot::xBottom, 45);
        source.drawCanvasFrame(true, 3, Qt::blue);
        source.setTextMarkerDefaults(0, QFont(), Qt::black, Qt::white);
        source.newLegend();
        source.newLegend(QStringLiteral("note"));

        Graph copy;
        copy.copy(nullptr, &source);
        // Everything the project text holds of the axes, title and markers is the same.
        const QString text = source.saveToString();
        // Comparing the whole saved text covers the many setters above at once; the checks after
        // it look at the live objects.
        QCOMPARE(copy.saveToString(), text);
        QVERIFY(copy.hasLegend());
        QCOMPARE(copy.legend()->text(), source.legend()->text());
        QCOMPARE(copy.selectedMarkerKey(), -1);
        QCOMPARE(copy.plotWidget()->scaleDraw(QwtPlot::yLeft)->label(2).text(),
                 source.plotWidget()->scaleDraw(QwtPlot::yLeft)->label(2).text());
    }

    // The source gets the opposite of each value expected of the copy, so a flag that was carried
    // over turns its own check.
    void copyLeavesPrintFlagsAndFlagsOfItsOwn()
    {
        Graph source;
        source.setScaleOnPrint(false);
        source.printCropmarks(true);
        source.setIgnoreResizeEvents(false);
        Graph copy;
        copy.copy(nullptr, &source);
        QVERIFY(copy.scaleOnPrint());
        QVERIFY(!copy.printCropmarksEnabled());
        QVERIFY(copy.ignoresResizeEvents());
    }
};

// Graph is a widget and needs the QApplication that this main creates. The moc file is included
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestGraphCopy)
#include "tst_GraphCopy.moc"
