/*
 * Drives the plot dialog's curve pages through their widgets and compares what the dialog shows
 * and applies with the curves on the graph. For each case init() builds a fresh worksheet, a
 * matrix and one graph window, and the test then opens the dialog on one layer, either by emitting
 * the layer's signal or by clicking its canvas. Controls are looked up by object name, so renaming
 * a widget in the dialog breaks the lookups here. Some pages are applied with the Apply button,
 * while the percentile and error-bar cases expect changes to reach the curve without it.
 */
#include "app/ApplicationWindow.h"
#include "common/LetteredWorksheet.h"
#include "common/MainWindowTest.h"
#include "common/MessageBoxRecorder.h"
#include "common/PlotDialogProbe.h"
#include "core/Project.h"
#include "core/column/Column.h"
#include "dialogs/CurveTreeItem.h"
#include "dialogs/PlotDialog.h"
#include "matrix/Matrix.h"
#include "plot2d/BoxCurve.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "plot2d/Plot.h"
#include "plot2d/QwtErrorPlotCurve.h"
#include "plot2d/QwtHistogram.h"
#include "plot2d/Spectrogram.h"
#include "table/Table.h"
#include "widgets/SymbolBox.h"
#include "widgets/Workspace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <QUndoStack>
#include <QtTest>

#include <qwt_plot_curve.h>
#include <qwt_symbol.h>

#include <memory>

using namespace PlotDialogProbe;

// The pages of box, histogram, error-bar, vector and spectrogram curves, each kind on a layer
// of its own in one graph window.
class TestPlotDialogCurvePages : public MainWindowTest
{
    Q_OBJECT

private:
    // The worksheet behind the box, histogram, error-bar and vector layers, set again by init()
    // for each case.
    Table *m_table = nullptr;
    MultiLayer *m_window = nullptr;
    // The numbers follow the order of the addLayer() calls in init(), starting at 1, because
    // layer() hands them straight to layerAt(). A layer added in between shifts those after it.
    enum Layer { Boxes = 1, Histograms, ErrorBars, Vectors, Map };

    Graph *layer(Layer number) const { return m_window->layerAt(number); }
    // The curve is looked up at each call instead of being kept, so no stale pointer survives a
    // change to the layer. The cast gives null when item 0 is of another kind.
    BoxCurve *box() const { return dynamic_cast<BoxCurve *>(layer(Boxes)->plotItem(0)); }
    QwtHistogram *histogram() const
    {
        return dynamic_cast<QwtHistogram *>(layer(Histograms)->plotItem(0));
    }

    //! The dialog of the first item of \a number, opened as a double click on it opens it.
    PlotDialog *openedOn(Layer number, int item = 0)
    {
        // The window and then the layer are made active before the signal goes out, as they would
        // be after a user's click. The emitted signal takes the place of the double click itself,
        // so no pixel position is needed.
        m_main->workspace()->setActiveSubWindow(m_window->frame());
        m_window->setActiveGraph(layer(number));
        emit layer(number)->showPlotDialog(layer(number)->curveKey(item));
        // Null stands for no dialog and also for more than one, so a dialog left over from an
        // earlier opening fails the caller's check instead of being mistaken for the new one.
        const QList<PlotDialog *> dialogs = m_main->findChildren<PlotDialog *>();
        return dialogs.size() == 1 ? dialogs.first() : nullptr;
    }

    //! The dialog that a double click on the first point of the first item of \a number opens.
    PlotDialog *doubleClickedOn(Layer number)
    {
        m_main->workspace()->setActiveSubWindow(m_window->frame());
        Graph *clicked = layer(number);
        // The click position comes from the first sample, so an item that is not a QwtPlotCurve
        // has no position to offer and gives null.
        const auto *curve = dynamic_cast<const QwtPlotCurve *>(clicked->plotItem(0));
        if (!curve)
            return nullptr;
        Plot *plot = clicked->plotWidget();
        // The sample is converted with the axes the curve is attached to, then rounded to whole
        // canvas pixels, which is what the mouse events take.
        const QPoint point(qRound(plot->transform(curve->xAxis(), curve->sample(0).x())),
                           qRound(plot->transform(curve->yAxis(), curve->sample(0).y())));
        // A user's double click presses first, which makes the layer the active one.
        QTest::mouseClick(plot->canvas(), Qt::LeftButton, {}, point);
        QTest::mouseDClick(plot->canvas(), Qt::LeftButton, {}, point);
        const QList<PlotDialog *> dialogs = m_main->findChildren<PlotDialog *>();
        return dialogs.size() == 1 ? dialogs.first() : nullptr;
    }

    static void showTab(const PlotDialog *dialog, const QString &text)
    {
        // The tab is found by its visible text, so the index does not depend on which pages the
        // dialog shows for the kind of curve.
        tabs(dialog)->setCurrentIndex(tabTexts(dialog).indexOf(text));
    }
    static void apply(const PlotDialog *dialog) { click(dialog, "btnApply"); }
    //! The label of \a dialog reading \a text, null when none does.
    static QLabel *label(const PlotDialog *dialog, const QString &text, int nth = 0)
    {
        // nth is counted down on matching labels alone, because the text is compared first: with
        // nth 1 the first match is passed over and the second returned.
        for (QLabel *label : dialog->findChildren<QLabel *>())
            if (label->text() == text && nth-- == 0)
                return label;
        return nullptr;
    }
    //! The user's choice of \a index in \a box.
    static void choose(QComboBox *box, int index)
    {
        // QComboBox emits activated() for a user's choice but not for setCurrentIndex(), so the
        // signal is emitted by hand for slots that listen to it.
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

    // Copies of the samples, so that the bins before an action can be compared with those after
    // it.
    QVector<QPointF> bins() const
    {
        QVector<QPointF> points;
        for (size_t i = 0; i < histogram()->dataSize(); ++i)
            points << histogram()->sample(i);
        return points;
    }

    // Turns automatic binning off and sets fixed limits; mind that the bin size comes before the
    // limits in setBinning(). A failed check here leaves only this helper, and the calling test
    // carries on.
    void binInto(double begin, double end, double size)
    {
        QVERIFY(histogram()->setBinning(false, size, begin, end));
        QVERIFY(histogram()->loadData());
    }

private slots:
    void initTestCase()
    {
        // A failure here makes Qt Test skip the test functions, so none of them runs without valid
        // settings.
        QVERIFY(m_settings.isValid());
        // Above the default limit, so that every step a case makes is counted.
        QSettings().setValue(QStringLiteral("General/UndoLimit"), 100);
    }

    void init()
    {
        MainWindowTest::init();
        // A failed check in the base class returns from that function alone, so it has to be asked
        // for here before m_main is used.
        if (QTest::currentTestFailed())
            return;
        // Table1: A (X), B, C, D: the points, the errors and the vectors' ends.
        const auto cell = [](int row, int column) {
            // For rows 0 to 4 column 1 gives 1 to 5, and row 5 starts again at 1. The values
            // therefore repeat and stay small, which the histogram limits of the statistics cases
            // build on.
            return column == 0 ? row : (row % 5) + column;
        };
        m_table =
            letteredWorksheet(*m_main, QStringLiteral("Table1"), 10, QStringLiteral("XYYY"), cell);
        // The name begins with "Table1" as well, so a page that picks columns by a bare name
        // prefix would offer this table's X among those of Table1. vectorEnds() checks the exact
        // list.
        Table *other = m_main->newTable(2, 2, QStringLiteral("Table10"));
        other->setColName(0, QStringLiteral("X"));
        Matrix *matrix = m_main->newMatrix(QStringLiteral("Matrix1"), 3, 3);
        // Fills the nine cells row by row with 0, 12.5 and so on up to 100; cell 5, for example,
        // is row 1, column 2 and holds 62.5. The contour levels expected later depend on this
        // range.
        for (int cell = 0; cell < 9; ++cell)
            matrix->setCell(cell / 3, cell % 3, cell * 12.5);

        m_window = m_main->multilayerPlot(QStringLiteral("Graph"));
        m_window->addLayer()->plotBoxDiagram(m_table, {QStringLiteral("Table1_B")});
        QVERIFY(m_window->addLayer()->plotHistogram(m_table, {QStringLiteral("Table1_B")}));
        Graph *errors = m_window->addLayer();
        // The curve comes first because the error bars are attached to it by its name. That makes
        // the line item 0 and the error bars item 1 of this layer.
        QVERIFY(errors->insertCurve(m_table, QStringLiteral("Table1_B"), Graph::Line));
        QVERIFY(
            errors->addErrorBars(QStringLiteral("Table1_B"), m_table, QStringLiteral("Table1_C")));
        // A and B give the position, C and D the angle and the magnitude. vectorEnds() expects C
        // to be the current choice for the first of the two.
        m_window->addLayer()->plotVectorCurve(
            m_table,
            {QStringLiteral("Table1_A"), QStringLiteral("Table1_B"), QStringLiteral("Table1_C"),
             QStringLiteral("Table1_D")},
            Graph::VectXYAM);
        m_window->addLayer()->plotSpectrogram(matrix, Graph::ColorMap);
        m_window->arrangeLayers(true, false);
        // Confirms that the last number of the enum meets the last layer added, which would fail
        // if the numbering and the calls above drifted apart.
        QCOMPARE(layer(Map)->curveType(0), int(Graph::ColorMap));
    }

    void cleanup()
    {
        m_main->savedProject();
        MainWindowTest::cleanup();
    }

    // Goes through real mouse events instead of the emitted signal, so it also covers the way from
    // the canvas to the right tree item and tab.
    void doubleClickOnAHistogramShowsItsData()
    {
        PlotDialog *dialog = doubleClickedOn(Histograms);
        QVERIFY(dialog);
        const auto *tree = dialog->findChild<QTreeWidget *>();
        QCOMPARE(static_cast<const CurveTreeItem *>(tree->currentItem())->plotItem(),
                 layer(Histograms)->plotItem(0));
        // The field is compared at six significant digits, the precision in which the dialog is
        // expected to print the limit.
        QCOMPARE(currentTab(dialog), QStringLiteral("Histogram Data"));
        QCOMPARE(control<QLineEdit>(dialog, "histogramEndBox")->text(),
                 QString::number(histogram()->end(), 'g', 6));
    }

    void boxRows_data()
    {
        // The last three columns say which controls must be on show for the combination: the range
        // choice with its label, the percentage, and the coefficient.
        QTest::addColumn<int>("boxStyle");
        QTest::addColumn<int>("rangeType");
        QTest::addColumn<bool>("range");
        QTest::addColumn<bool>("percentage");
        QTest::addColumn<bool>("coefficient");
        QTest::newRow("maximum to minimum")
            << 1 << int(BoxCurve::MinToMax) << true << false << false;
        QTest::newRow("deviation")
            << 2 << int(BoxCurve::StandardDeviation) << true << false << true;
        QTest::newRow("constant") << 4 << int(BoxCurve::UserPercentile) << true << true << false;
        QTest::newRow("no box") << 0 << int(BoxCurve::UserPercentile) << false << false << false;
        // This box has a range of its own, whatever the type asked for.
        QTest::newRow("percentile box")
            << 3 << int(BoxCurve::Percentile10To90) << false << false << false;
    }

    void boxRows()
    {
        QFETCH(int, boxStyle);
        QFETCH(int, rangeType);
        QFETCH(bool, range);
        QFETCH(bool, percentage);
        QFETCH(bool, coefficient);
        // The curve is changed before the dialog opens, so the page has to read its state from the
        // curve and not from its own defaults.
        box()->setBoxStyle(boxStyle);
        box()->setBoxRange(rangeType, 80);
        PlotDialog *dialog = openedOn(Boxes);
        QVERIFY(dialog);
        QCOMPARE(currentTab(dialog), QStringLiteral("Pattern"));
        // The entries follow the range types, which start at 1, so the index is one less than the
        // type.
        QCOMPARE(control(dialog, "boxRange")->currentIndex(), rangeType - 1);
        // isHidden() reports the widget's own state and not that of its parents, so these rows can
        // be checked although another tab, "Pattern", is in front.
        QCOMPARE(!control(dialog, "boxRange")->isHidden(), range);
        QCOMPARE(!label(dialog, QStringLiteral("Range"))->isHidden(), range);
        QCOMPARE(!control<QSpinBox>(dialog, "boxPercentile")->isHidden(), percentage);
        QCOMPARE(!control<QDoubleSpinBox>(dialog, "boxCoef")->isHidden(), coefficient);
        // The curve was given 80, yet from minimum to maximum the page must show the full 100
        // percent.
        if (rangeType == BoxCurve::MinToMax)
            QCOMPARE(control<QSpinBox>(dialog, "boxPercentile")->value(), 100);
    }

    // Entry 7 of the box range is the percentage of the user's own and entry 1 of the whiskers is
    // the standard deviation. Each brings up its own kind of number field, and Apply must carry
    // type and number to the curve for box and whiskers separately.
    void boxRangesApply()
    {
        PlotDialog *dialog = openedOn(Boxes);
        QVERIFY(dialog);
        showTab(dialog, QStringLiteral("Box/Whiskers"));
        choose(control(dialog, "boxRange"), 7);
        auto *percentage = control<QSpinBox>(dialog, "boxPercentile");
        QVERIFY(!percentage->isHidden());
        QCOMPARE(percentage->minimum(), 50);
        QCOMPARE(percentage->maximum(), 100);
        QCOMPARE(percentage->singleStep(), 5);
        percentage->setValue(90);
        choose(control(dialog, "boxWhiskersRange"), 1);
        QVERIFY(!control<QDoubleSpinBox>(dialog, "whiskerCoef")->isHidden());
        QVERIFY(control<QSpinBox>(dialog, "whiskerPercentile")->isHidden());
        control<QDoubleSpinBox>(dialog, "whiskerCoef")->setValue(1.5);
        apply(dialog);
        QCOMPARE(box()->boxRangeType(), int(BoxCurve::UserPercentile));
        QCOMPARE(box()->boxRange(), 90.0);
        QCOMPARE(box()->whiskersRangeType(), int(BoxCurve::StandardDeviation));
        QCOMPARE(box()->whiskersRange(), 1.5);
    }

    // Apply is not clicked here. The size 4 on the page becomes a symbol of 9 by 9, that is 2 * 4
    // + 1, and the marker chosen for the maximum must leave the style of the curve's own symbol at
    // none.
    void percentileMarkersApplyAtOnce()
    {
        PlotDialog *dialog = openedOn(Boxes);
        QVERIFY(dialog);
        showTab(dialog, QStringLiteral("Percentile"));
        QCOMPARE(control<QSpinBox>(dialog, "boxPercSize")->value(), 3);
        control<QSpinBox>(dialog, "boxPercSize")->setValue(4);
        choose(control(dialog, "boxMaxStyle"), 2);
        QCOMPARE(box()->maxStyle(), int(SymbolBox::style(2)));
        QCOMPARE(box()->symbol()->size(), QSize(9, 9));
        QCOMPARE(box()->symbol()->style(), QwtSymbol::NoSymbol);
    }

    void histogramLimits_data()
    {
        // The typed start limit, the number it must become, and the beginning of the message that
        // refuses it. An empty refusal marks a limit that is accepted; the number has no part in
        // the refused rows.
        QTest::addColumn<QString>("begin");
        QTest::addColumn<double>("applied");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("negative number") << "-3.5" << -3.5 << "";
        QTest::newRow("expression") << "2*pi" << 2 * M_PI << "";
        QTest::newRow("incomplete expression") << "2*" << 0.0 << "Start limit error";
        QTest::newRow("two decimal points") << "1.2.3" << 0.0 << "Start limit error";
        QTest::newRow("empty") << "" << 0.0 << "Input error: Please enter a valid start limit!";
        // With the end at 9 and a bin size of 1 this start would ask for more than ten million
        // bins.
        QTest::newRow("more bins than a histogram holds")
            << "-1e7" << 0.0
            << "Bin size input error: Please enter a bin size that makes at most a million bins!";
        QTest::newRow("begin at the end")
            << "9" << 0.0 << "Input error: Please enter limits that satisfy: begin < end!";
    }

    void histogramLimits()
    {
        QFETCH(QString, begin);
        QFETCH(double, applied);
        QFETCH(QString, refusal);
        // The end of 9 and the size of 1 are what the rows are measured against, so "9" makes an
        // empty range.
        binInto(0, 9, 1);
        const QVector<QPointF> before = bins();
        PlotDialog *dialog = openedOn(Histograms);
        QVERIFY(dialog);
        auto *automatic = control<QCheckBox>(dialog, "automaticBox");
        QVERIFY(!automatic->isChecked());
        control<QLineEdit>(dialog, "histogramBeginBox")->setText(begin);
        // Created after the dialog is open, so that the messages counted are those of Apply.
        MessageBoxRecorder boxes;
        apply(dialog);
        if (refusal.isEmpty()) {
            QCOMPARE(boxes.texts(), QStringList());
            QCOMPARE(histogram()->begin(), applied);
            return;
        }
        QCOMPARE(boxes.boxes.size(), 1);
        // Only the beginning is compared, as the message may go on with details after it.
        QVERIFY2(boxes.texts().first().startsWith(refusal), qPrintable(boxes.texts().first()));
        // A refused limit must leave the curve as it was, both its start and its computed bins.
        QCOMPARE(histogram()->begin(), 0.0);
        QCOMPARE(bins(), before);
    }

    void statistics_data()
    {
        QTest::addColumn<double>("begin");
        QTest::addColumn<double>("lastPercent");
        // Column B holds 1 to 5, so bins from 0 to 9 take in all of its values and bins from 100
        // to 109 none. The running percentage then ends at 100, or at 0 when there is no sum to
        // divide by.
        QTest::newRow("values in the bins") << 0.0 << 100.0;
        QTest::newRow("all bins empty") << 100.0 << 0.0;
    }

    void statistics()
    {
        QFETCH(double, begin);
        QFETCH(double, lastPercent);
        binInto(begin, begin + 9, 1);
        QUndoStack *undo = m_main->project()->undoStack();
        const int steps = undo->count();
        // The second round shows that a new table is made under the next free name and the first
        // one is not reused.
        for (const QString &name : {QStringLiteral("Bins1"), QStringLiteral("Bins2")}) {
            QPointer<PlotDialog> dialog = openedOn(Histograms);
            QVERIFY(dialog);
            control<QPushButton>(dialog, "buttonStatistics")->click();
            // The dialog has to be gone before the next round, since openedOn() gives null when it
            // finds two. Its deletion may wait for the event loop, hence the retrying check.
            QTRY_VERIFY(dialog.isNull());
            Table *bins = m_main->table(name);
            QVERIFY(bins);
            // A range of 9 with bins of size 1 gives ten rows, not nine, so the last percentage is
            // in row 9.
            QCOMPARE(bins->numRows(), 10);
            QCOMPARE(bins->colNames(), (QStringList{"Bins", "Quantity", "Sum", "Percent"}));
            QCOMPARE(bins->column(3)->valueAt(9), lastPercent);
            QCOMPARE(bins->column(0)->valueAt(0), histogram()->sample(0).x());
        }
        // Each click must count as one undo step, so two tables add two.
        QCOMPARE(undo->count(), steps + 2);
        QVERIFY(m_main->resultsLog().contains(
            QStringLiteral("Histogram and Probabilities for Table1_B")));
        QVERIFY(m_main->resultsLog().contains(QStringLiteral("Bins = 10")));
    }

    void vectorEnds_data()
    {
        // The entry of the plot type, then the group title and the two labels it must bring, and
        // whether the choice of the vector's position is on show.
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("position");
        QTest::newRow("angle and magnitude") << 1 << "Vector Data"
                                             << "Angle"
                                             << "Magnitude" << true;
        QTest::newRow("end points") << 0 << "End Point"
                                    << "X End"
                                    << "Y End" << false;
    }

    // The texts of the end point controls change with the plot type, so the labels are searched by
    // text after the entry is set. The columns offered must stay the same for both types.
    void vectorEnds()
    {
        QFETCH(int, entry);
        QFETCH(QString, title);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, position);
        PlotDialog *dialog = openedOn(Vectors);
        QVERIFY(dialog);
        QCOMPARE(currentTab(dialog), QStringLiteral("Vector"));
        control(dialog, "boxPlotType")->setCurrentIndex(entry);
        QCOMPARE(control<QGroupBox>(dialog, "endPointGroup")->title(), title);
        QVERIFY(label(dialog, first));
        QVERIFY(label(dialog, second));
        QCOMPARE(!control(dialog, "vectPosBox")->isHidden(), position);
        QComboBox *endX = control(dialog, "xEndBox");
        QStringList offered;
        for (int i = 0; i < endX->count(); ++i)
            offered << endX->itemText(i);
        QCOMPARE(offered, (QStringList{"Table1_A", "Table1_B", "Table1_C", "Table1_D"}));
        // The column given to the curve in init(), still selected after the change of type.
        QCOMPARE(endX->currentText(), QStringLiteral("Table1_C"));
    }

    // The pen controls belong to the default contour pen, so they must vanish once the lines take
    // their colors from the map, and the applied default pen must be none.
    void contourLinesFromTheColorMap()
    {
        PlotDialog *dialog = openedOn(Map);
        QVERIFY(dialog);
        QCOMPARE(currentTab(dialog), QStringLiteral("Colors / Contour"));
        control<QGroupBox>(dialog, "levelsGroupBox")->setChecked(true);
        control<QRadioButton>(dialog, "defaultContourBox")->setChecked(true);
        QVERIFY(!control<QGroupBox>(dialog, "penGroupBox")->isHidden());
        control<QRadioButton>(dialog, "autoContourBox")->setChecked(true);
        QVERIFY(control<QGroupBox>(dialog, "penGroupBox")->isHidden());
        control<QSpinBox>(dialog, "levelsBox")->setValue(10);
        control<QRadioButton>(dialog, "grayScaleBox")->setChecked(true);
        apply(dialog);
        const auto *map = dynamic_cast<const Spectrogram *>(layer(Map)->plotItem(0));
        QCOMPARE(map->defaultContourPen().style(), Qt::NoPen);
        QVERIFY(map->testDisplayMode(QwtPlotSpectrogram::ContourMode));
        QCOMPARE(map->colorMapPolicy(), Spectrogram::GrayScale);
        // Values from 0 to 100 in ten steps: a line at every tenth but the ends.
        QCOMPARE(map->contourLevels(), (QList<double>{10, 20, 30, 40, 50, 60, 70, 80, 90}));
    }

    // The width is read after each click on the plus box, without Apply. A text that is no number
    // must give width 0 and not keep the 3 applied before it.
    void errorBarsApplyAtOnce()
    {
        PlotDialog *dialog = openedOn(ErrorBars, 1);
        QVERIFY(dialog);
        QCOMPARE(currentTab(dialog), QStringLiteral("Error Bars"));
        const auto *errors = dynamic_cast<const QwtErrorPlotCurve *>(layer(ErrorBars)->plotItem(1));
        control(dialog, "widthBox")->setEditText(QStringLiteral("3"));
        control<QCheckBox>(dialog, "plusBox")->click();
        QCOMPARE(errors->pen().width(), 3);
        QVERIFY(!errors->plusSide());
        control(dialog, "widthBox")->setEditText(QStringLiteral("wide"));
        control<QCheckBox>(dialog, "plusBox")->click();
        QCOMPARE(errors->pen().width(), 0);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the code that moc generates for it is
// included below.
QTEST_MAIN(TestPlotDialogCurvePages)
#include "tst_PlotDialogCurvePages.moc"
