/*
 * Checks how a DataCurve turns table columns into points and keeps in step with its table, its
 * layer and its error bars. Most tests fill a small table, put a curve of Table1_B over Table1_A
 * on a layer and call loadData(), which copies the usable rows and returns whether there were any.
 * Later writes to the table reach the points only through another load, be it a direct call,
 * updateData() or a change of row range. The tests of names and associations pass no table, as
 * they need only the column names.
 */
#include "common/CurvePoints.h"
#include "common/NumbersTable.h"
#include "core/column/Column.h"
#include "core/filters/DateTime2StringFilter.h"
#include "plot2d/DataCurve.h"
#include "plot2d/DateTimeScaleDraw.h"
#include "plot2d/Graph.h"
#include "plot2d/Plot.h"
#include "plot2d/QwtErrorPlotCurve.h"
#include "widgets/IconLoader.h"

#include <QtTest>

#include <qwt_scale_draw.h>

#include <cmath>

namespace {

// Stands for a cell without a valid number when a table is filled.
constexpr double empty = std::nan("");

QVector<double> xs(const QwtPlotCurve *curve)
{
    QVector<double> all;
    for (const QPointF &point : curvePoints(*curve))
        all << point.x();
    return all;
}

// Both ends are included: count(3, 5) gives 3, 4, 5, and a start past the end gives an empty list.
// Columns filled from 0 hold their own row numbers, which lets tests read rows off the x values.
QVector<double> count(int from, int to)
{
    QVector<double> values;
    for (int value = from; value <= to; ++value)
        values << value;
    return values;
}

// A curve of B over A of Table1 on \a layer, loaded.
DataCurve *curveOn(Graph &layer, Table *table, int startRow = 0, int endRow = -1)
{
    auto *curve = new DataCurve(table, QStringLiteral("Table1_A"), QStringLiteral("Table1_B"),
                                startRow, endRow);
    // The curve joins the layer before it loads, because loading also acts on the layer: it sets
    // the axis type, and takes a curve without points off again.
    layer.insertPlotItem(curve, Graph::Line);
    curve->loadData();
    return curve;
}

} // namespace

class TestDataCurve : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        IconLoader::init();
        // A fixed locale keeps number and date texts from depending on the machine's settings.
        QLocale::setDefault(QLocale::c());
    }

    void invalidCellsDropTheirRow()
    {
        // Row 2 lacks its x and row 3 its y, so only rows 0 and 1 become points.
        NumbersTable table({{1, 2, empty, 4}, {10, 20, 30, empty}});
        Graph layer;
        DataCurve *curve = curveOn(layer, table.window, 0, 3);
        QCOMPARE(curvePoints(*curve), (QVector<QPointF>{{1, 10}, {2, 20}}));
        // tableRow() leads from a point's index back to its table row, and gives -1 for an index
        // outside the points.
        QCOMPARE(curve->tableRow(1), 1);
        QCOMPARE(curve->tableRow(2), -1);
        QCOMPARE(curve->tableRow(-1), -1);
    }

    void rowRangeIsClampedToTheColumns_data()
    {
        QTest::addColumn<int>("startRow");
        QTest::addColumn<int>("endRow");
        QTest::addColumn<QVector<double>>("x");

        // The table has ten rows, 0 to 9, so an end of 99 is cut to 9, while a start of 12 leaves
        // nothing to plot.
        QTest::newRow("end past the last row") << 0 << 99 << count(0, 9);
        QTest::newRow("inside") << 3 << 5 << count(3, 5);
        QTest::newRow("negative end is the last row") << 8 << -1 << count(8, 9);
        QTest::newRow("start past the end") << 12 << 99 << QVector<double>();
    }

    void rowRangeIsClampedToTheColumns()
    {
        QFETCH(int, startRow);
        QFETCH(int, endRow);
        QFETCH(QVector<double>, x);

        NumbersTable table({count(0, 9), count(10, 19)});
        Graph layer;
        auto *curve = new DataCurve(table.window, QStringLiteral("Table1_A"),
                                    QStringLiteral("Table1_B"), startRow, endRow);
        layer.insertPlotItem(curve, Graph::Line);
        QCOMPARE(curve->loadData(), !x.isEmpty());
        // A curve without points leaves the layer, and is still whole after it.
        QCOMPARE(layer.curves(), x.isEmpty() ? 0 : 1);
        QCOMPARE(curve->plot() != nullptr, !x.isEmpty());
        QCOMPARE(curve->title().text(), QStringLiteral("Table1_B"));
        if (!x.isEmpty()) {
            QCOMPARE(xs(curve), x);
            // The x column holds the row numbers, so the last x is also the row of the last point:
            // for rows 3 to 5, tableRow(2) is 5.
            QCOMPARE(curve->tableRow(x.size() - 1), int(x.last()));
        }
    }

    void pointsStayAsLoadedWhateverTheColumnsDo()
    {
        NumbersTable table({count(0, 4), count(10, 14)});
        Graph layer;
        DataCurve *curve = curveOn(layer, table.window);
        const QVector<QPointF> loaded = curvePoints(*curve);
        Column *y = table.window->column(1);
        // Each kind of write the columns take: one cell, a block, rows in between, new rows.
        y->setValueAt(0, 99);
        y->replaceValues(2, {7, 7});
        y->insertRows(1, 2);
        table.window->column(0)->setValueAt(4, -1);
        QCOMPARE(curvePoints(*curve), loaded);
        // The column did take the write, and the rows inserted at 1 left row 0 in place, so the
        // unchanged points are the curve's own copy.
        QCOMPARE(y->valueAt(0), 99.0);

        // Loading again is what brings the new value in.
        curve->loadData();
        QCOMPARE(curvePoints(*curve).first(), QPointF(0, 99));
    }

    void missingColumnRemovesTheCurve()
    {
        NumbersTable table({count(0, 2), count(0, 2)});
        Graph layer;
        // The table has no column Table1_Z, so the load fails and takes the curve off the layer.
        auto *curve =
            new DataCurve(table.window, QStringLiteral("Table1_A"), QStringLiteral("Table1_Z"));
        layer.insertPlotItem(curve, Graph::Line);
        QVERIFY(!curve->loadData());
        QCOMPARE(layer.curves(), 0);
    }

    void textColumnIsPlottedAtRowNumbers()
    {
        // Six rows but only five texts: the last row has a y value and no label, so it gives no
        // point.
        NumbersTable table({{empty, empty, empty, empty, empty, empty}, count(1, 6)});
        Column *labels = table.column(0);
        labels->setColumnMode(Kelvaro::Text);
        const QStringList texts{"a", "b", "c", "d", "e"};
        for (int row = 0; row < texts.size(); ++row)
            labels->setTextAt(row, texts.at(row));

        Graph layer;
        DataCurve *curve = curveOn(layer, table.window);
        // A text has no number of its own, so x is the row counted from 1: row 0 is plotted at 1,
        // row 4 at 5.
        QCOMPARE(xs(curve), count(1, 5));
        QCOMPARE(layer.axesType().at(QwtPlot::xBottom), int(Graph::Txt));
        const QwtScaleDraw *draw = layer.plotWidget()->axisScaleDraw(QwtPlot::xBottom);
        // The axis shows the text of row 0 at 1, hence row + 1.
        for (int row = 0; row < texts.size(); ++row)
            QCOMPARE(draw->label(row + 1).text(), texts.at(row));
    }

    void dateTimeIsAJulianDay_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<double>("offset");

        // Julian days begin at noon, so an earlier time falls below the date's whole number: 06:00
        // is (6 - 12) / 24 = -0.25.
        QTest::newRow("06:00") << QTime(6, 0) << -0.25;
        QTest::newRow("noon") << QTime(12, 0) << 0.0;
        QTest::newRow("18:00") << QTime(18, 0) << 0.25;
        QTest::newRow("midnight") << QTime(0, 0) << -0.5;
    }

    void dateTimeIsAJulianDay()
    {
        QFETCH(QTime, time);
        QFETCH(double, offset);

        NumbersTable table({{empty}, {5}});
        Column *dates = table.column(0);
        dates->setColumnMode(Kelvaro::DateTime);
        const QDate date(2024, 3, 1);
        dates->setDateTimeAt(0, QDateTime(date, time));

        Graph layer;
        DataCurve *curve = curveOn(layer, table.window);
        // For 2024-03-01 the day number is 2460371, so 06:00 is 2460370.75. Quarters of a day are
        // exact in binary, which allows an exact comparison.
        QCOMPARE(xs(curve), QVector<double>{date.toJulianDay() + offset});
        QCOMPARE(layer.axesType().at(QwtPlot::xBottom), int(Graph::DateTime));
        // The axis has to take over the date format of the column's output filter, stored behind
        // the last semicolon of its format info.
        const QString format =
            qobject_cast<DateTime2StringFilter *>(dates->outputFilter())->format();
        QVERIFY(layer.axisFormatInfo(QwtPlot::xBottom).endsWith(QLatin1Char(';') + format));
        QVERIFY(dynamic_cast<const DateTimeScaleDraw *>(
            layer.plotWidget()->axisScaleDraw(QwtPlot::xBottom)));
    }

    void horizontalBarsLayTheYColumnAlongX()
    {
        NumbersTable table({{1, 2}, {10, 20}});
        Graph layer;
        auto *curve =
            new DataCurve(table.window, QStringLiteral("Table1_A"), QStringLiteral("Table1_B"));
        // The type is set before loading, since the load decides by it which column goes along x:
        // the row (1, 10) becomes the point (10, 1).
        curve->setType(Graph::HorizontalBars);
        layer.insertPlotItem(curve, Graph::HorizontalBars);
        QVERIFY(curve->loadData());
        QCOMPARE(curvePoints(*curve), (QVector<QPointF>{{10, 1}, {20, 2}}));
    }

    void plotAssociation_data()
    {
        QTest::addColumn<QString>("xColumn");
        QTest::addColumn<QString>("association");

        QTest::newRow("two columns") << "Table1_A"
                                     << "Table1_A(X),Table1_B(Y)";
        // Without an X column the association is the bare Y name, with no (X) or (Y) behind the
        // names.
        QTest::newRow("one column, as a pie") << ""
                                              << "Table1_B";
    }

    void plotAssociation()
    {
        QFETCH(QString, xColumn);
        QFETCH(QString, association);
        const DataCurve curve(nullptr, xColumn, QStringLiteral("Table1_B"));
        QCOMPARE(curve.plotAssociation(), association);
    }

    void namesFollowRenames_data()
    {
        QTest::addColumn<QString>("oldName");
        QTest::addColumn<QString>("newName");
        // Tells whether the names given are those of a table, which are matched against the part
        // before the column name, or full column names.
        QTest::addColumn<bool>("tableName");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");

        QTest::newRow("table renamed") << "Table1"
                                       << "Data" << true << QStringList{"Table1_A", "Table1_B"}
                                       << QStringList{"Data_A", "Data_B"};
        // Table10 begins with Table1, so comparing the beginnings alone would wrongly turn
        // Table10_A into Data0_A.
        QTest::newRow("other table with the same start")
            << "Table1"
            << "Data" << true << QStringList{"Table10_A", "Table10_B"}
            << QStringList{"Table10_A", "Table10_B"};
        // Only the table's part may change; the underscores within the column names x_1 and y_1
        // must not confuse the split.
        QTest::newRow("column names with underscores")
            << "Table1"
            << "Data" << true << QStringList{"Table1_x_1", "Table1_y_1"}
            << QStringList{"Data_x_1", "Data_y_1"};
        QTest::newRow("X column renamed")
            << "Table1_A"
            << "Table1_X" << false << QStringList{"Table1_A", "Table1_B"}
            << QStringList{"Table1_X", "Table1_B"};
        QTest::newRow("curve over another column")
            << "Table1_A"
            << "Table1_X" << false << QStringList{"Table1_C", "Table1_B"}
            << QStringList{"Table1_C", "Table1_B"};
    }

    void namesFollowRenames()
    {
        QFETCH(QString, oldName);
        QFETCH(QString, newName);
        QFETCH(bool, tableName);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);

        DataCurve curve(nullptr, before.at(0), before.at(1));
        curve.updateColumnNames(oldName, newName, tableName);
        // The curve's title holds the name of its Y column, so it has to follow a rename too.
        QCOMPARE((QStringList{curve.xColumnName(), curve.title().text()}), after);
    }

    void updateDataReloadsOnlyItsColumns_data()
    {
        QTest::addColumn<bool>("sameTable");
        QTest::addColumn<QString>("column");
        QTest::addColumn<bool>("reloaded");

        QTest::newRow("Y column") << true << "Table1_B" << true;
        QTest::newRow("X column") << true << "Table1_A" << true;
        QTest::newRow("other column") << true << "Table1_C" << false;
        // A matching column name is not enough: the table passed has to be the curve's own.
        QTest::newRow("other table") << false << "Table1_B" << false;
    }

    void updateDataReloadsOnlyItsColumns()
    {
        QFETCH(bool, sameTable);
        QFETCH(QString, column);
        QFETCH(bool, reloaded);

        NumbersTable table({{1}, {10}, {100}});
        NumbersTable other({{1}, {10}, {100}});
        Graph layer;
        DataCurve *curve = curveOn(layer, table.window);
        // The write alone leaves the curve at 10, so reading 11 afterwards proves that
        // updateData() loaded again.
        table.column(1)->setValueAt(0, 11);
        QCOMPARE(curve->updateData(sameTable ? table.window : other.window, column), reloaded);
        QCOMPARE(curve->sample(0).y(), reloaded ? 11.0 : 10.0);
    }

    void rowRangeReloadsOnChangeAndFullRangeAlways()
    {
        NumbersTable table({count(0, 3), count(10, 13)});
        Graph layer;
        DataCurve *curve = curveOn(layer, table.window);
        QVERIFY(curve->isFullRange());

        table.column(1)->setValueAt(0, 99);
        // The range is already 0 to 3, so nothing is reloaded and the value written above stays
        // unseen.
        curve->setRowRange(0, 3);
        QCOMPARE(curve->sample(0).y(), 10.0);

        // Here the range does not change either, but setFullRange() loads again regardless.
        curve->setFullRange();
        QCOMPARE(curve->sample(0).y(), 99.0);

        curve->setRowRange(1, 2);
        QCOMPARE(xs(curve), (QVector<double>{1, 2}));
        QVERIFY(!curve->isFullRange());
        curve->setFullRange();
        QCOMPARE((QVector<int>{curve->startRow(), curve->endRow()}), (QVector<int>{0, 3}));
        QCOMPARE(xs(curve), count(0, 3));
    }

    void errorBarsFollowTheirCurve()
    {
        NumbersTable table({count(0, 3), count(10, 13), {1, 1, 1, 1}});
        Graph layer;
        DataCurve *curve = curveOn(layer, table.window);
        auto *errorBars = new QwtErrorPlotCurve(table.window, QStringLiteral("Table1_C"));
        layer.insertPlotItem(errorBars, Graph::ErrorBars);
        // Tying the bars to a master curve enters them in that curve's list, through which
        // visibility, row range and points are handed on.
        errorBars->setMasterCurve(curve);
        QCOMPARE(curve->errorBarsList(), QList<QwtErrorPlotCurve *>{errorBars});

        // A reload hands the error bars the curve's points.
        QVERIFY(curve->loadData());
        QCOMPARE(curvePoints(*errorBars), curvePoints(*curve));

        curve->setVisible(false);
        QVERIFY(!errorBars->isVisible());
        curve->setVisible(true);
        QVERIFY(errorBars->isVisible());

        // The bars take over the new range along with the curve, so both keep covering the same
        // rows.
        curve->setRowRange(1, 2);
        QCOMPARE((QVector<int>{errorBars->startRow(), errorBars->endRow()}), (QVector<int>{1, 2}));

        QwtErrorPlotCurve unattached(table.window, QStringLiteral("Table1_C"));
        // Neither null nor bars that were never attached may disturb the list.
        curve->removeErrorBars(nullptr);
        curve->removeErrorBars(&unattached);
        QCOMPARE(curve->errorBarsList().size(), 1);

        // Clearing empties the list and also takes the bars off the layer, where only the curve
        // remains.
        curve->clearErrorBars();
        QVERIFY(curve->errorBarsList().isEmpty());
        QCOMPARE(layer.curves(), 1);
        QVERIFY(!errorBars->plot());
    }

    void removeOutsideALayerDoesNothing()
    {
        NumbersTable table({{1}, {10}});
        // The curve is put straight on a plot with no Graph around it. The missing column still
        // makes the load fail, but there is no layer to remove the curve from, so it stays
        // attached.
        Plot plot;
        auto *curve =
            new DataCurve(table.window, QStringLiteral("Table1_A"), QStringLiteral("Table1_Z"));
        plot.insertCurve(curve);
        QVERIFY(!curve->loadData());
        QCOMPARE(curve->plot(), &plot);
    }
};

QTEST_MAIN(TestDataCurve)
#include "tst_DataCurve.moc"
