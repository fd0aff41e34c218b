/*
 * Checks the kinds of plot that need more than a plain table curve: pies, histograms, box plots,
 * vectors, bars, error bars, functions, fit curves and spectrograms. Data comes from a small table
 * or matrix built in the test, goes through one of the layer's creating calls, and is read back
 * from the resulting plot item, the legend and the axes. Several tests enter by the project text
 * as well, and many also pass input that must be refused and then check that the number of curves
 * is unchanged. Spies on modifiedGraph are mostly made after the setup, so that they count only
 * the call under test.
 */
#include "common/CurvePoints.h"
#include "common/LaidOutLayer.h"
#include "common/MatrixWindow.h"
#include "common/NumbersTable.h"
#include "plot2d/BoxCurve.h"
#include "plot2d/DataCurve.h"
#include "plot2d/FunctionCurve.h"
#include "plot2d/Graph.h"
#include "plot2d/Legend.h"
#include "plot2d/Plot.h"
#include "plot2d/QwtBarCurve.h"
#include "plot2d/QwtErrorPlotCurve.h"
#include "plot2d/QwtHistogram.h"
#include "plot2d/QwtPieCurve.h"
#include "plot2d/Spectrogram.h"
#include "plot2d/VectorCurve.h"
#include "widgets/ColorBox.h"
#include "widgets/IconLoader.h"
#include "widgets/SymbolBox.h"

#include <QSignalSpy>
#include <QtTest>

#include <qwt_scale_widget.h>
#include <qwt_symbol.h>

#include <cmath>
#include <memory>

namespace {

// Leaves a cell without a valid number when put among a column's values.
constexpr double empty = std::nan("");

// The texts of the layer's text markers that are not its legend, in the order they came.
QStringList labelTexts(const Graph &layer)
{
    QStringList texts;
    for (const int key : layer.textMarkerKeys()) {
        // Compared by pointer and not by text, so a label that happens to read like the legend
        // would still be listed.
        if (layer.textMarker(key) != layer.legend())
            texts << layer.textMarker(key)->text();
    }
    return texts;
}

// Finds the first text marker with exactly this text, the legend included, and gives null if there
// is none.
const Legend *label(const Graph &layer, const QString &text)
{
    for (const int key : layer.textMarkerKeys()) {
        if (layer.textMarker(key)->text() == text)
            return layer.textMarker(key);
    }
    return nullptr;
}

QPoint canvasCentre(const Graph &layer)
{
    const QRect canvas = layer.plotWidget()->canvas()->rect();
    // QRect::right() is left plus width minus 1, so a canvas 101 pixels wide runs from 0 to 100
    // and has its centre at 50. The result is in the canvas's own coordinates, like the rectangles
    // of the markers.
    return QPoint((canvas.left() + canvas.right()) / 2, (canvas.top() + canvas.bottom()) / 2);
}

int symbolIndex(const QwtPlotCurve *curve)
{
    // A curve without a symbol object counts as index 0, so callers need not tell it from a symbol
    // that draws nothing.
    return curve->symbol() ? SymbolBox::symbolIndex(curve->symbol()->style()) : 0;
}

} // namespace

class TestGraphSpecialPlots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        IconLoader::init();
        // Cell texts and labels must read the same on every machine, whatever decimal sign its own
        // locale uses.
        QLocale::setDefault(QLocale::c());
    }

    void pieSlicesAreLabelledWithTheirShares_data()
    {
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QVector<double>>("values");
        QTest::addColumn<QStringList>("labels");

        QTest::newRow("two values")
            << QStringList{"1", "3"} << QVector<double>{1, 3} << QStringList{"25%", "75%"};
        // A single slice is the whole pie. Two significant digits cannot write 100 in plain form,
        // so the label falls back to an exponent.
        QTest::newRow("one value, two digits")
            << QStringList{"7"} << QVector<double>{7} << QStringList{"1e+02%"};
        // Shares are taken over the valid cells alone: 1 and 3 add up to 4, giving 25% and 75% as
        // in the first row.
        QTest::newRow("texts that are no numbers are skipped")
            << QStringList{"1", "many", "", "3"} << QVector<double>{1, 3}
            << QStringList{"25%", "75%"};
    }

    void pieSlicesAreLabelledWithTheirShares()
    {
        QFETCH(QStringList, cells);
        QFETCH(QVector<double>, values);
        QFETCH(QStringList, labels);

        // Column B starts without numbers and gets its cells as texts below, which lets a row mix
        // numbers with words and empty cells.
        NumbersTable table({{1, 2, 3, 4}, {}});
        setTexts(table.column(1), cells);
        LaidOutLayer laidOut;
        Graph &layer = laidOut.layer;
        // Made before the pie, so that the test can see plotting fill a legend that is already
        // there.
        layer.newLegend();
        layer.plotPie(table.window, QStringLiteral("Table1_B"));

        QVERIFY(layer.isPiePlot());
        const auto *pie = dynamic_cast<const QwtPieCurve *>(layer.curve(0));
        QVERIFY(pie);
        QVector<double> ys;
        for (const QPointF &point : curvePoints(*pie)) {
            // A slice has just one value, which the pie stores as both x and y.
            QCOMPARE(point.x(), point.y());
            ys << point.y();
        }
        QCOMPARE(ys, values);
        QCOMPARE(labelTexts(layer), labels);
        // A pie has no use for scales, so all four axes are off.
        QCOMPARE(layer.enabledAxes(), QVector<bool>(4, false));
        QCOMPARE(layer.canvasFrameWidth(), 1);
        QCOMPARE(layer.legend()->text(), layer.pieLegendText());
        // The first entry is named 1 even in the row whose only value is 7, so the name is not the
        // slice's value.
        QVERIFY(layer.legend()->text().startsWith(QLatin1String("\\p{1} 1\n")));
    }

    void pieLabelsStandBesideTheirSlices()
    {
        // The values 1 and 3 give a quarter and three quarters of the circle, so the two labels
        // fall on opposite sides of the centre.
        NumbersTable table({{1, 3}});
        LaidOutLayer laidOut;
        Graph &layer = laidOut.layer;
        layer.plotPie(table.window, QStringLiteral("Table1_A"));
        const QPoint centre = canvasCentre(layer);
        // The first slice runs clockwise from 12 o'clock to 3 o'clock, the second round the
        // rest of the circle: its middle is at half past seven.
        const QRect quarter = label(layer, QStringLiteral("25%"))->rect();
        // Pixel rows count downwards, so above the centre means a smaller y. The whole label must
        // lie in the upper right part, and the other one in the lower left.
        QVERIFY(quarter.left() > centre.x() && quarter.bottom() < centre.y());
        const QRect rest = label(layer, QStringLiteral("75%"))->rect();
        QVERIFY(rest.right() < centre.x() && rest.top() > centre.y());
        QCOMPARE(label(layer, QStringLiteral("25%"))->frameStyle(), 0);
    }

    void pieWithoutValuesChangesOnlyTheLayer_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("startRow");
        QTest::addColumn<int>("endRow");

        // An end row of -1 stands for the last row of the column.
        QTest::newRow("no valid cell") << "Table1_B" << 0 << -1;
        QTest::newRow("no such column") << "Table1_Z" << 0 << -1;
        QTest::newRow("rows the wrong way round") << "Table1_A" << 2 << 1;
    }

    void pieWithoutValuesChangesOnlyTheLayer()
    {
        QFETCH(QString, column);
        QFETCH(int, startRow);
        QFETCH(int, endRow);

        // Column A is full of valid numbers, so in the third row only the reversed range can be
        // what leaves the pie empty.
        NumbersTable table({{1, 2, 3}, {empty, empty, empty}});
        Graph layer;
        layer.plotPie(table.window, column, startRow, endRow);
        QCOMPARE(layer.curves(), 0);
        QVERIFY(layer.textMarkerKeys().isEmpty());
        // The layer is set up for a pie before the values are looked at: the axes go even though
        // no curve or label comes.
        QCOMPARE(layer.enabledAxes(), QVector<bool>(4, false));
    }

    void pieFromTheProjectText()
    {
        NumbersTable table({{2, 2}});
        Graph layer;
        // After the pen come the brush pattern, the radius, the first colour, the row range and
        // the visibility. The range 0 to -1 takes in both rows.
        layer.plotPie(table.window, QStringLiteral("Table1_A"), QPen(Qt::red, 3), 4, 70, 5, 0, -1,
                      false);
        const auto *pie = dynamic_cast<const QwtPieCurve *>(layer.curve(0));
        QVERIFY(pie);
        QCOMPARE(pie->dataSize(), size_t(2));
        QCOMPARE(pie->pen(), QPen(Qt::red, 3));
        QCOMPARE(pie->radius(), 70);
        QCOMPARE(pie->firstColor(), 5);
        QCOMPARE(pie->brush().style(), Qt::BDiagPattern);
        QVERIFY(!pie->isVisible());
        // A pie that starts out hidden gets no percentage labels.
        QVERIFY(layer.textMarkerKeys().isEmpty());
        QCOMPARE(layer.curveType(0), int(Graph::Pie));
    }

    void removingThePieKeepsItsLabels()
    {
        NumbersTable table({{1, 3}});
        LaidOutLayer laidOut;
        Graph &layer = laidOut.layer;
        layer.newLegend();
        layer.plotPie(table.window, QStringLiteral("Table1_A"));
        // Made after plotPie(), so the single signal counted below belongs to removePie().
        QSignalSpy modified(&layer, &Graph::modifiedGraph);
        layer.removePie();
        QCOMPARE(layer.curves(), 0);
        QVERIFY(layer.plotWidget()->curves().isEmpty());
        QVERIFY(layer.legend()->text().isEmpty());
        // The legend is emptied, but the percentages live on as ordinary text markers that no
        // longer depend on the pie.
        QCOMPARE(labelTexts(layer), (QStringList{"25%", "75%"}));
        QCOMPARE(modified.count(), 1);
    }

    void histogramsOfNumericColumnsOnly()
    {
        NumbersTable table({{1, 2, 3, 4}, {}, {1, 2, 2, 5}});
        // Turns column B into texts. They look like numbers, but the column is no longer numeric
        // and must be passed over.
        setTexts(table.column(1), {"1", "2", "3", "4"});
        Graph layer;
        layer.newLegend();
        // Succeeds although two of the three names are left out, B for its texts and Z because
        // there is no such column. C therefore becomes curve 0.
        QVERIFY(layer.plotHistogram(table.window, {"Table1_B", "Table1_C", "Table1_Z"}));
        QCOMPARE(layer.curves(), 1);
        QCOMPARE(layer.curveType(0), int(Graph::Histogram));
        const auto *histogram = dynamic_cast<const QwtHistogram *>(layer.curve(0));
        QVERIFY(histogram);
        QCOMPARE(histogram->title().text(), QStringLiteral("Table1_C"));
        QVERIFY(histogram->dataSize() > 0);
        QCOMPARE(histogram->brush().style(), Qt::BDiagPattern);
        QVERIFY(layer.legend()->text().contains(QLatin1String("\\c{1}Table1_C")));

        // A layer of its own, to show that the call fails when no name is usable or there is no
        // table.
        Graph none;
        QVERIFY(!none.plotHistogram(table.window, {"Table1_B"}));
        QVERIFY(!none.plotHistogram(nullptr, {"Table1_C"}));
        QCOMPARE(none.curves(), 0);
    }

    void boxPlotsStandSideBySide()
    {
        NumbersTable table({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
        table.window->setColPlotDesignation(1, Kelvaro::Y);
        Graph layer;
        layer.newLegend();
        layer.plotBoxDiagram(table.window, {"Table1_B", "Table1_C"});

        QCOMPARE(layer.curveTypeList(), (QVector<int>{Graph::Box, Graph::Box}));
        for (int index = 0; index < 2; ++index) {
            const auto *box = dynamic_cast<const BoxCurve *>(layer.curve(index));
            QVERIFY(box);
            // Boxes stand at whole numbers counted from 1, the first at 1 and the second at 2, and
            // each takes the palette colour of its index.
            QCOMPARE(box->position(), index + 1.0);
            QCOMPARE(box->pen(), QPen(ColorBox::color(index), 1, Qt::SolidLine));
            // The symbol object is there with its size set although it draws nothing, so the later
            // size check can rely on it.
            QCOMPARE(box->symbol()->style(), QwtSymbol::NoSymbol);
            QCOMPARE(box->symbol()->size(), QSize(7, 7));
            QCOMPARE(box->dataSize(), size_t(3));
        }
        QCOMPARE(layer.legend()->text(), layer.legendText());
        // Both horizontal axes show column headers taken from the table in place of numbers, with
        // no minor ticks between them.
        for (const int axis : {int(QwtPlot::xBottom), int(QwtPlot::xTop)}) {
            QCOMPARE(layer.axesType().at(axis), int(Graph::ColHeader));
            QCOMPARE(layer.axisFormatInfo(axis), QStringLiteral("Table1"));
            QCOMPARE(layer.plotWidget()->axisMaxMajor(axis), 3);
            QCOMPARE(layer.plotWidget()->axisMaxMinor(axis), 0);
        }
    }

    void boxFromTheProjectText()
    {
        NumbersTable table({{1, 2, 3, 4}, {4, 5, 6, 7}});
        QStringList fields{"curve", "3", "Table1_B"};
        // Pads the line with zeros up to index 15, since the fields that belong to the box plot
        // start at index 16. The 3 at index 1 becomes the box's position.
        while (fields.size() < 16)
            fields << "0";
        // Markers of the maximum, 99 %, mean, 1 % and minimum; box style, width, ranges.
        fields << "1"
               << "2"
               << "3"
               << "4"
               << "5"
               << "2"
               << "60"
               << "1"
               << "2"
               << "7"
               << "1"
               << "1"
               << "2"
               << "0";
        Graph layer;
        layer.openBoxDiagram(table.window, fields);
        const auto *box = dynamic_cast<const BoxCurve *>(layer.curve(0));
        QVERIFY(box);
        QCOMPARE(box->position(), 3.0);
        // The row range among the last fields keeps two of the column's four rows.
        QCOMPARE(box->dataSize(), size_t(2));
        // The project text holds indexes into the symbol list, which have to be turned into symbol
        // styles before they are compared.
        QCOMPARE((QList<int>{box->maxStyle(), box->p99Style(), box->meanStyle(), box->p1Style(),
                             box->minStyle()}),
                 (QList<int>{SymbolBox::style(1), SymbolBox::style(2), SymbolBox::style(3),
                             SymbolBox::style(4), SymbolBox::style(5)}));
        QCOMPARE(box->boxStyle(), 2);
        QCOMPARE(box->boxWidth(), 60);
        QCOMPARE(box->boxRangeType(), 1);
        QCOMPARE(box->boxRange(), 2.0);
        QCOMPARE(box->whiskersRangeType(), 7);
        QCOMPARE(layer.curveType(0), int(Graph::Box));

        // Without a table nothing is added, so the count stays at the one box from above.
        layer.openBoxDiagram(nullptr, fields);
        QCOMPARE(layer.curves(), 1);
    }

    void vectorsNeedFourColumns()
    {
        NumbersTable table({{0, 1}, {0, 1}, {1, 2}, {1, 2}});
        Graph layer;
        layer.newLegend();
        // Three names are one too few for a vector plot, so the call adds nothing and the next one
        // still gets index 0.
        layer.plotVectorCurve(table.window, {"Table1_A", "Table1_B", "Table1_C"}, Graph::VectXYXY);
        QCOMPARE(layer.curves(), 0);
        layer.plotVectorCurve(table.window, {"Table1_A", "Table1_B", "Table1_C", "Table1_D"},
                              Graph::VectXYAM);
        const auto *vectors = dynamic_cast<const VectorCurve *>(layer.curve(0));
        QVERIFY(vectors);
        QCOMPARE(vectors->type(), int(Graph::VectXYAM));
        QCOMPARE(layer.curveType(0), int(Graph::VectXYAM));
        QCOMPARE(vectors->style(), QwtPlotCurve::NoCurve);
        QCOMPARE(vectors->dataSize(), size_t(2));
        // The legend names the vectors after the second column given, the Y column.
        QVERIFY(layer.legend()->text().contains(QLatin1String("\\c{1}Table1_B")));

        QSignalSpy modified(&layer, &Graph::modifiedGraph);
        // Passes the last two columns in swapped order, so the end column moves from Table1_C to
        // Table1_D and the change can be seen.
        layer.updateVectorsLayout(0, Qt::red, 3, 9, 30, false, VectorCurve::Middle,
                                  QStringLiteral("Table1_D"), QStringLiteral("Table1_C"));
        QCOMPARE(vectors->color(), QColor(Qt::red));
        QCOMPARE(vectors->width(), 3);
        QCOMPARE(vectors->headLength(), 9);
        QCOMPARE(vectors->headAngle(), 30);
        QVERIFY(!vectors->filledArrowHead());
        QCOMPARE(vectors->position(), int(VectorCurve::Middle));
        QCOMPARE(vectors->endXColumnName(), QStringLiteral("Table1_D"));
        QCOMPARE(modified.count(), 1);
        // There is no curve 1, so this must not report a change: the count stays at 1.
        layer.updateVectorsLayout(1, Qt::red, 3, 9, 30, false, VectorCurve::Middle);
        QCOMPARE(modified.count(), 1);
    }

    void barsGap()
    {
        NumbersTable table({{1, 2}, {3, 4}});
        Graph layer;
        layer.insertCurve(table.window, QStringLiteral("Table1_B"), Graph::VerticalBars);
        layer.setBarsGap(0, 40, 25);
        const auto *bars = static_cast<const QwtBarCurve *>(layer.curve(0));
        QCOMPARE(bars->gap(), 40);
        QCOMPARE(bars->offset(), 25);
        // Only index 0 holds a curve. No check follows, as the test is just that an index past the
        // end does no harm.
        layer.setBarsGap(1, 10, 10);
    }

    void errorBarsByTheTitleOfTheirCurve()
    {
        NumbersTable table({{1, 2, 3}, {10, 20, 30}, {1, 1, 1}, {2, 2, 2}});
        Graph layer;
        // Error bars titled like the curve come first, but never become masters.
        layer.insertPlotItem(new QwtErrorPlotCurve(table.window, QStringLiteral("Table1_B")),
                             Graph::ErrorBars);
        layer.insertCurve(table.window, QStringLiteral("Table1_B"), Graph::Line);
        // Has the same Y column as the curve before it but takes X from Table1_C, so the title
        // alone does not tell the two apart.
        layer.insertCurve(table.window, QStringLiteral("Table1_C"), QStringLiteral("Table1_B"),
                          Graph::Line);
        // Given only a title, the layer picks the first curve that fits and is not itself error
        // bars: index 1, not 0 or 2. The type 0 makes the bars run along x, and the last three
        // flags turn off drawing through the symbol, keep the minus side and drop the plus side.
        QVERIFY(layer.addErrorBars(QStringLiteral("Table1_B"), table.window,
                                   QStringLiteral("Table1_D"), 0, 2, 6, Qt::red, false, true,
                                   false));

        const auto *master = static_cast<const DataCurve *>(layer.curve(1));
        QCOMPARE(master->xColumnName(), QStringLiteral("Table1_A"));
        // The master keeps a list of its error bars, and the other curve with the same Y column
        // must not get them as well.
        QCOMPARE(master->errorBarsList().size(), 1);
        QVERIFY(static_cast<const DataCurve *>(layer.curve(2))->errorBarsList().isEmpty());
        const QwtErrorPlotCurve *bars = master->errorBarsList().last();
        // The new bars go to the end of the layer and not next to their master.
        QCOMPARE(layer.curveIndex(bars), 3);
        QCOMPARE(layer.curveType(3), int(Graph::ErrorBars));
        QVERIFY(bars->xErrors());
        QCOMPARE(bars->pen(), QPen(Qt::red, 2));
        QCOMPARE(bars->capLength(), 6);
        QVERIFY(!bars->throughSymbol());
        QVERIFY(bars->minusSide());
        QVERIFY(!bars->plusSide());
        QCOMPARE(bars->errorValue(1), 2.0);

        // Table1_A is only the X column of a curve and not a title, so there is no master for the
        // bars.
        QVERIFY(!layer.addErrorBars(QStringLiteral("Table1_A"), table.window,
                                    QStringLiteral("Table1_D")));
        // This form asks for X and Y together. A curve of Table1_B exists, but none has Table1_D
        // as its X, so it fails too.
        QVERIFY(!layer.addErrorBars(QStringLiteral("Table1_B"), QStringLiteral("Table1_D"),
                                    table.window, QStringLiteral("Table1_D")));
        QCOMPARE(layer.curves(), 4);
    }

    void errorBarsOfAnEmptyColumnJoinWithoutPoints()
    {
        NumbersTable table({{1, 2, 3}, {10, 20, 30}, {empty, empty, empty}});
        Graph layer;
        layer.insertCurve(table.window, QStringLiteral("Table1_B"), Graph::Line);
        // With no valid error values the bars still join the layer and their master, only without
        // points, and the call counts as a success.
        QVERIFY(layer.addErrorBars(QStringLiteral("Table1_A"), QStringLiteral("Table1_B"),
                                   table.window, QStringLiteral("Table1_C")));
        QCOMPARE(layer.curves(), 2);
        QCOMPARE(layer.curve(1)->dataSize(), size_t(0));
        QCOMPARE(static_cast<const DataCurve *>(layer.curve(0))->errorBarsList().size(), 1);
    }

    void errorBarsRestyledOnlyWhenSomethingChanges()
    {
        NumbersTable table({{1, 2, 3}, {10, 20, 30}, {1, 1, 1}});
        Graph layer;
        layer.insertCurve(table.window, QStringLiteral("Table1_B"), Graph::Line);
        layer.addErrorBars(QStringLiteral("Table1_B"), table.window, QStringLiteral("Table1_C"));
        auto *bars = static_cast<QwtErrorPlotCurve *>(layer.curve(1));
        QSignalSpy modified(&layer, &Graph::modifiedGraph);
        // These are the values the bars already have from the defaults of addErrorBars(), so
        // nothing changes and no signal is sent.
        layer.updateErrorBars(bars, false, 1, 8, Qt::black, true, true, true);
        QCOMPARE(modified.count(), 0);
        // Differs from the call before in the first flag alone, which turns the bars from y to x.
        layer.updateErrorBars(bars, true, 1, 8, Qt::black, true, true, true);
        QCOMPARE(modified.count(), 1);
        QVERIFY(bars->xErrors());
        // Null bars are ignored without a signal.
        layer.updateErrorBars(nullptr, true, 1, 8, Qt::black, true, true, true);
        QCOMPARE(modified.count(), 1);
    }

    void errorColumnsOfAListGoOnTheFirstYColumn()
    {
        NumbersTable table({{1, 2, 3}, {0.5, 0.5, 0.5}, {10, 20, 30}, {5, 6, 7}});
        // Column B holds x errors and is named first in the list below, before there is any curve
        // it could belong to.
        table.window->setColPlotDesignation(1, Kelvaro::xErr);
        table.window->setColPlotDesignation(2, Kelvaro::Y);
        table.window->setColPlotDesignation(3, Kelvaro::Y);
        Graph layer;
        // A black curve already there, so that the first Y column of the list is not black.
        layer.insertCurve(table.window, QStringLiteral("Table1_D"), Graph::Line);
        QVERIFY(layer.insertCurvesList(table.window, {"Table1_B", "Table1_C", "Table1_D"},
                                       Graph::LineSymbols, 1, 7));
        // Curves come before error bars whatever the order of the list. B is held back until C and
        // D are in, so the bars end up last, at index 3.
        QCOMPARE(layer.curveTypeList(), (QVector<int>{Graph::Line, Graph::LineSymbols,
                                                      Graph::LineSymbols, Graph::ErrorBars}));
        const auto *bars = static_cast<const QwtErrorPlotCurve *>(layer.curve(3));
        // Table1_C is the first Y column of the list. The curve of Table1_D at index 0 was there
        // before and is not taken as master.
        QCOMPARE(bars->masterCurve(), static_cast<DataCurve *>(layer.curve(1)));
        QCOMPARE(bars->title().text(), QStringLiteral("Table1_B"));
        QVERIFY(bars->xErrors());
        QCOMPARE(layer.curve(1)->pen().color(), ColorBox::color(1));
        // The bars take the colour of their master, not the next one in the palette, and get no
        // symbol although the list asks for LineSymbols.
        QCOMPARE(bars->pen().color(), ColorBox::color(1));
        QCOMPARE(symbolIndex(bars), 0);

        // A layer that ends in error bars gives the next curve their master's colour.
        const CurveLayout next = layer.initCurveLayout(Graph::LineSymbols, 1);
        // Index 1 is the colour of the master, where counting the four items already on the layer
        // would have led to a different one.
        QCOMPARE(next.lineColor, 1);
        QCOMPARE(next.symbolStyle, 0);
    }

    void errorColumnsWithoutAnyYColumnFail()
    {
        NumbersTable table({{1, 2, 3}, {0.5, 0.5, 0.5}});
        // The only column of the list becomes an error column, so there is no curve for it to go
        // on and the whole call fails.
        table.window->setColPlotDesignation(0, Kelvaro::yErr);
        Graph layer;
        QVERIFY(!layer.insertCurvesList(table.window, {"Table1_A"}, Graph::Line, 1, 7));
        QCOMPARE(layer.curves(), 0);
    }

    void specialKindsOfAListGoToTheirCreators()
    {
        NumbersTable table({{1, 2, 3}, {4, 5, 6}});
        Graph layer;
        QVERIFY(layer.insertCurvesList(table.window, {"Table1_B"}, Graph::Box, 1, 7));
        QCOMPARE(layer.curveTypeList(), QVector<int>{Graph::Box});
        Graph pie;
        // The result only says that the kind was passed on to its own creator: it is true although
        // the column does not exist and no pie is made.
        QVERIFY(pie.insertCurvesList(table.window, {"Table1_Z"}, Graph::Pie, 1, 7));
        QCOMPARE(pie.curves(), 0);
    }

    void functionNamesFillTheFirstGap()
    {
        Graph layer;
        // Leaves the number 2 free between the two names.
        for (const QString &title : {QStringLiteral("F1"), QStringLiteral("F3")})
            QVERIFY(layer.addFunctionCurve(nullptr, FunctionCurve::Normal, {"x"}, "x", {0, 1}, 3,
                                           title));
        QCOMPARE(layer.generateFunctionName(), QStringLiteral("F2"));
        // Numbers are counted for each prefix on its own, so G starts at 1 although F1 is taken.
        QCOMPARE(layer.generateFunctionName(QStringLiteral("G")), QStringLiteral("G1"));
        QVERIFY(layer.addFunctionCurve(nullptr, FunctionCurve::Normal, {"x"}, "x", {0, 1}, 3));
        // The curve added without a title got the generated F2, but it stands last since the list
        // follows the order of insertion.
        QCOMPARE(layer.plotItemsList(), (QStringList{"F1", "F3", "F2"}));
    }

    void functionCurves()
    {
        Graph layer;
        layer.newLegend();
        QSignalSpy modified(&layer, &Graph::modifiedGraph);
        QVERIFY(layer.addFunctionCurve(nullptr, FunctionCurve::Normal, {"2*t"}, "t", {0, 2}, 3));
        const auto *function = dynamic_cast<const FunctionCurve *>(layer.curve(0));
        QVERIFY(function);
        // The layer files the function as a line, while the curve itself reports Function. Code
        // that looks for functions has to ask the curve.
        QCOMPARE(layer.curveType(0), int(Graph::Line));
        QCOMPARE(function->type(), int(Graph::Function));
        // Three points over 0 to 2 are one apart, both ends included, and 2*t doubles each: 0, 2
        // and 4.
        QCOMPARE(curvePoints(*function), (QVector<QPointF>{{0, 0}, {1, 2}, {2, 4}}));
        QCOMPARE(function->pen(), QPen(Qt::black, 1, Qt::SolidLine));
        QVERIFY(layer.legend()->text().contains(QLatin1String("\\c{1}F1: 2*t")));
        QCOMPARE(modified.count(), 1);

        // Two formulas are needed for a parametric curve.
        QVERIFY(!layer.addFunctionCurve(nullptr, FunctionCurve::Parametric, {"t"}, "t", {0, 1}, 3));
        // A refused function leaves no curve and sends no signal, so both counts stay as they
        // were.
        QCOMPARE(layer.curves(), 1);
        QCOMPARE(modified.count(), 1);
    }

    void functionCurvesFromTheProjectText()
    {
        Graph layer;
        // The first text holds type, title, variable, start and end, parted by commas, and the
        // others are the formulas. Two points put t at 0 and 1, so t and t*t give (0, 0) and (1,
        // 1).
        QVERIFY(layer.insertFunctionCurve(nullptr, {"1,P,t,0,1", "t", "t*t"}, 2));
        const auto *function = dynamic_cast<const FunctionCurve *>(layer.curve(0));
        QVERIFY(function);
        QCOMPARE(function->title().text(), QStringLiteral("P"));
        QCOMPARE(function->functionType(), int(FunctionCurve::Parametric));
        QCOMPARE(function->formulas(), (QStringList{"t", "t*t"}));
        QCOMPARE(curvePoints(*function), (QVector<QPointF>{{0, 0}, {1, 1}}));
        // Type 0 needs just one formula, so the second is dropped. The title field is left blank,
        // so a name is generated, and as P does not use up a number it is F1.
        QVERIFY(layer.insertFunctionCurve(nullptr, {"0,,x,1,2", "x", "ignored"}, 2));
        QCOMPARE(static_cast<const FunctionCurve *>(layer.curve(1))->formulas(), QStringList{"x"});
        QCOMPARE(layer.curve(1)->title().text(), QStringLiteral("F1"));
    }

    void modifyingAFunctionCurve()
    {
        Graph layer;
        layer.newLegend();
        layer.addFunctionCurve(nullptr, FunctionCurve::Normal, {"x"}, "x", {0, 1}, 3);
        auto *function = static_cast<FunctionCurve *>(layer.curve(0));
        // The address of the data shows whether the points were made anew, which comparing their
        // values could not.
        const QwtSeriesData<QPointF> *points = function->data();
        const int key = layer.curveKey(0);
        QSignalSpy modified(&layer, &Graph::modifiedGraph);
        // Unchanged settings count as a success but do no work: the data object is the same and no
        // signal goes out.
        QVERIFY(
            layer.modifyFunctionCurve(nullptr, 0, FunctionCurve::Normal, {"x"}, "x", {0, 1}, 3));
        QCOMPARE(function->data(), points);
        QCOMPARE(modified.count(), 0);

        QVERIFY(
            layer.modifyFunctionCurve(nullptr, 0, FunctionCurve::Normal, {"3*x"}, "x", {0, 1}, 2));
        // Two points over 0 to 1 are the ends themselves, and 3*x turns them into 0 and 3.
        QCOMPARE(curvePoints(*function), (QVector<QPointF>{{0, 0}, {1, 3}}));
        QVERIFY(layer.legend()->text().contains(QLatin1String("\\c{1}F1: 3*x")));
        // The curve is changed in place and keeps its key, so pointers and keys taken earlier
        // still hold.
        QCOMPARE(layer.curveKey(0), key);
        QCOMPARE(modified.count(), 1);

        // Settings that do not evaluate leave the curve as it was.
        QVERIFY(!layer.modifyFunctionCurve(nullptr, 0, FunctionCurve::Parametric, {"x"}, "x",
                                           {5, 6}, 2));
        QCOMPARE(function->functionType(), int(FunctionCurve::Normal));
        QCOMPARE(function->formulas(), QStringList{"3*x"});
        // The refused call asked for a range from 5 to 6. The start is still 0, so none of the new
        // settings were taken over before the failure showed.
        QCOMPARE(function->rangeStart(), 0.0);
        QCOMPARE(curvePoints(*function), (QVector<QPointF>{{0, 0}, {1, 3}}));
        QCOMPARE(modified.count(), 1);

        NumbersTable table({{1, 2}, {3, 4}});
        layer.insertCurve(table.window, QStringLiteral("Table1_B"), Graph::Line);
        // Curve 1 comes from a table and is not a function, so it cannot be modified this way.
        QVERIFY(
            !layer.modifyFunctionCurve(nullptr, 1, FunctionCurve::Normal, {"x"}, "x", {0, 1}, 3));
    }

    void fitCurvesLeaveTogether()
    {
        NumbersTable table({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
        Graph layer;
        layer.insertCurvesList(table.window, {"Table1_B", "Table1_C"}, Graph::Line, 1, 7);
        layer.addFunctionCurve(nullptr, FunctionCurve::Normal, {"x"}, "x", {0, 1}, 3);
        // Any curve can be listed as a fit, not just a function: here one is a table curve and the
        // other the function.
        layer.addFitCurve(layer.curve(1));
        layer.addFitCurve(layer.curve(2));
        // Null is not put on the list, which is why the size below is 2 and not 3.
        layer.addFitCurve(nullptr);
        QCOMPARE(layer.fitCurvesList().size(), 2);
        // Removing the curve at index 1 moves the one at index 2 down, and still both must go.
        // Only the curve that was never listed stays.
        layer.deleteFitCurves();
        QCOMPARE(layer.plotItemsList(), QStringList{"Table1_B"});
        QVERIFY(layer.fitCurvesList().isEmpty());
    }

    void curveDataBecomesATable()
    {
        NumbersTable table({{1, 2, 3, 4, 5}, {5, 4, 3, 2, 1}});
        Graph layer;
        layer.insertCurve(table.window, QStringLiteral("Table1_B"), Graph::Line);
        QString caption;
        QString legend;
        // Holds the columns that come with the signal, so that they are deleted when the test
        // ends.
        QList<std::shared_ptr<Column>> columns;
        // createTable is the name of both this signal and the call made below, so the overload has
        // to be chosen by its parameters.
        connect(&layer,
                QOverload<const QString &, const QString &, const QList<Column *> &>::of(
                    &Graph::createTable),
                this, [&](const QString &name, const QString &label, const QList<Column *> &made) {
                    caption = name;
                    legend = label;
                    // The signal hands over plain pointers, and wrapping each one here makes the
                    // test its owner.
                    for (Column *column : made)
                        columns << std::shared_ptr<Column>(column);
                });
        // The connection is direct, so the handler has run by the time the call returns and the
        // checks need not wait.
        layer.createTable(QStringLiteral("Table1_B"));

        QCOMPARE(caption, QStringLiteral("Curve data 1"));
        QCOMPARE(legend, QStringLiteral("Data set generated from curve: Table1_B"));
        QCOMPARE(columns.size(), 2);
        QCOMPARE(columns[0]->name(), QStringLiteral("1"));
        QCOMPARE(columns[1]->name(), QStringLiteral("2"));
        // The x values become an X column and the y values a Y column, so the new table can be
        // plotted as it is.
        QCOMPARE(columns[0]->plotDesignation(), Kelvaro::X);
        QCOMPARE(columns[1]->plotDesignation(), Kelvaro::Y);
        QCOMPARE(columns[0]->rowCount(), 5);
        QCOMPARE(columns[1]->rowCount(), 5);
        QCOMPARE(columns[1]->valueAt(0), 5.0);
        QCOMPARE(columns[0]->columnMode(), Kelvaro::Numeric);

        // Neither name belongs to a curve. The handler adds to the list at each signal, so a size
        // still at 2 shows that none was sent.
        layer.createTable(QString());
        layer.createTable(QStringLiteral("Table1_Z"));
        QCOMPARE(columns.size(), 2);
    }

    void spectrogramsOfAMatrix_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("image");
        QTest::addColumn<bool>("contours");
        QTest::addColumn<int>("policy");
        QTest::addColumn<bool>("colorBar");

        // The three types differ in what they draw: the colour map has image and contours, the
        // grey scale only the image, and the contour map only lines and hence no colour bar.
        QTest::newRow("colour map")
            << int(Graph::ColorMap) << true << true << int(Spectrogram::Default) << true;
        QTest::newRow("grey scale")
            << int(Graph::GrayMap) << true << false << int(Spectrogram::GrayScale) << true;
        QTest::newRow("contours") << int(Graph::ContourMap) << false << true
                                  << int(Spectrogram::Default) << false;
    }

    void spectrogramsOfAMatrix()
    {
        QFETCH(int, type);
        QFETCH(bool, image);
        QFETCH(bool, contours);
        QFETCH(int, policy);
        QFETCH(bool, colorBar);

        // Columns span 10 to 20, rows span -5 to 5 and the cells run from 1 to 8. The three ranges
        // differ, so a mixed-up axis would show.
        MatrixWindow matrix({{1, 2}, {3, 8}}, 10, 20, -5, 5);
        Graph layer;
        layer.plotSpectrogram(matrix.window, type);
        QCOMPARE(layer.curveTypeList(), QVector<int>{type});
        // Fetched as a plot item and not through curve(), since a spectrogram is not a curve.
        const auto *spectrogram = dynamic_cast<const Spectrogram *>(layer.plotItem(0));
        QVERIFY(spectrogram);
        QCOMPARE(spectrogram->testDisplayMode(Spectrogram::ImageMode), image);
        QCOMPARE(spectrogram->testDisplayMode(Spectrogram::ContourMode), contours);
        QCOMPARE(int(spectrogram->colorMapPolicy()), policy);

        const Plot *plot = layer.plotWidget();
        QCOMPARE(plot->axisWidget(QwtPlot::yRight)->isColorBarEnabled(), colorBar);
        QCOMPARE(plot->axisEnabled(QwtPlot::yRight), colorBar);
        QCOMPARE(plot->axisScaleDiv(QwtPlot::xBottom).interval(), QwtInterval(10, 20));
        QCOMPARE(plot->axisScaleDiv(QwtPlot::yLeft).interval(), QwtInterval(-5, 5));
        // The right axis carries the range of the cell values. It is set for the contour map as
        // well, where the axis itself is switched off.
        QCOMPARE(plot->axisScaleDiv(QwtPlot::yRight).interval(), QwtInterval(1, 8));
    }

    void otherTypesMakeNoSpectrogram()
    {
        MatrixWindow matrix({{1, 2}, {3, 4}});
        Graph layer;
        // A type that is no spectrogram and a missing matrix are both turned away without adding
        // anything.
        layer.plotSpectrogram(matrix.window, Graph::Line);
        layer.plotSpectrogram(nullptr, Graph::ColorMap);
        QCOMPARE(layer.curves(), 0);
    }
};

// The class is declared in a .cpp file, so the moc output has to be included after it for its
// signals and slots to be built.
QTEST_MAIN(TestGraphSpecialPlots)
#include "tst_GraphSpecialPlots.moc"
