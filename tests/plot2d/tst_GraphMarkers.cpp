/*
 * Checks how a plot layer handles what lies on its canvas besides curves: legends and other texts,
 * lines, pictures and the title. Tests build a fresh layer, drive it through its public calls or
 * by emitting a signal on a marker's or frame's behalf, and then read back keys, texts and
 * positions. Markers are known by integer keys, with -1 standing for no selection, and the
 * selection frame is looked up as a child of the canvas. The folder of sample pictures is the one
 * thing tests share, so it has to be filled before the first of them runs.
 */
#include "common/CurveThrough.h"
#include "common/LaidOutLayer.h"
#include "common/MessageBoxRecorder.h"
#include "common/NumbersTable.h"
#include "common/ShownActive.h"
#include "plot2d/ArrowMarker.h"
#include "plot2d/FunctionCurve.h"
#include "plot2d/Graph.h"
#include "plot2d/ImageMarker.h"
#include "plot2d/Legend.h"
#include "plot2d/Plot.h"
#include "plot2d/SelectionMoveResizer.h"
#include "widgets/IconLoader.h"

#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <qwt_text_label.h>

#include <memory>

namespace {

struct MarkerLayer : LaidOutLayer {
    // Null while the canvas has no frame, so the tests use it both to reach the frame and to show
    // that there is none.
    SelectionMoveResizer *frame() const { return canvas()->findChild<SelectionMoveResizer *>(); }

    //! A line as a project line gives it, from (x1, y1) to (x2, y2); returns its key.
    int addLine(double x1, double y1, double x2, double y2)
    {
        // The end points are in axis units, not pixels: the rescale test gives 2 as x and later
        // compares the start's axis coordinate with it.
        layer.addArrow(QStringList{"<line>", QString::number(x1), QString::number(y1),
                                   QString::number(x2), QString::number(y2), "1", "#000000",
                                   "SolidLine", "1", "0", "4", "45", "1"});
        // Relies on a new line's key being added at the end of the list.
        return layer.lineMarkerKeys().last();
    }
};

// Columns A (X), B and C.
struct CurvesLayer : MarkerLayer {
    bool insert(const QString &y)
    {
        // X is column A for every curve inserted this way, so only the Y name tells the legend
        // entries apart.
        return layer.insertCurve(table->window, QStringLiteral("Table1_A"), y, Graph::Line);
    }

    // A member of the derived struct, so it is destroyed before the layer in the base.
    std::unique_ptr<NumbersTable> table{new NumbersTable({{1, 2, 3}, {10, 20, 30}, {5, 6, 7}})};
};

// Gives the layer a curve with a title of its own and no table behind it. The same type goes to
// the curve and to the layer, which is told the kind separately.
void insertTitled(Graph &layer, const QString &title, int type)
{
    PlotCurve *curve = curveThrough({{1, 1}, {2, 2}}, type);
    curve->setTitle(title);
    layer.insertPlotItem(curve, type);
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// fills the rows for the slot of the same name without the suffix, which then runs once per row.
class TestGraphMarkers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        IconLoader::init();
        // A failure in here keeps all the other tests from running, so no later test meets a
        // missing picture.
        QVERIFY(m_folder.isValid());
        // One picture for each case of the shrinking test: within the canvas, too wide, too tall,
        // and both.
        for (const QSize &size :
             {QSize(30, 20), QSize(2000, 20), QSize(30, 2000), QSize(2000, 2000)}) {
            QImage picture(size, QImage::Format_RGB32);
            // A QImage made from a size alone has undefined pixels until it is filled.
            picture.fill(Qt::red);
            QVERIFY(picture.save(pictureFile(size)));
        }
    }

    void onlyTheNewestLegendFollowsTheCurves()
    {
        CurvesLayer fixture;
        Graph &layer = fixture.layer;
        QVERIFY(fixture.insert(QStringLiteral("Table1_B")));
        const Legend *first = layer.newLegend();
        // The second legend takes over as the layer's legend, while the first stays on as an
        // ordinary text marker. Both keys are therefore still listed.
        const Legend *second = layer.newLegend();
        QCOMPARE(layer.legend(), second);
        QCOMPARE(layer.textMarkerKeys().size(), 2);
        QCOMPARE(layer.selectedMarkerKey(), -1);
        // The number in \c{1} is the curve's position counted from 1, and each entry ends with a
        // line break.
        const QString before = QStringLiteral("\\c{1}Table1_B\n");
        QCOMPARE(first->text(), before);

        QVERIFY(fixture.insert(QStringLiteral("Table1_C")));
        QCOMPARE(second->text(), QStringLiteral("\\c{1}Table1_B\n\\c{2}Table1_C\n"));
        // The index here counts from 0, so this removes Table1_B. Table1_C then moves from number
        // 2 to number 1, and the older legend still names the removed curve.
        layer.removeCurve(0);
        QCOMPARE(second->text(), QStringLiteral("\\c{1}Table1_C\n"));
        QCOMPARE(first->text(), before);
    }

    void newEntryGoesOnALineOfItsOwn_data()
    {
        QTest::addColumn<QString>("text");

        // Both rows expect the same result: the break is added when it is missing and not doubled
        // when it is there.
        QTest::newRow("without a final line break") << "Data";
        QTest::newRow("with a final line break") << "Data\n";
    }

    void newEntryGoesOnALineOfItsOwn()
    {
        QFETCH(QString, text);

        CurvesLayer fixture;
        Legend *legend = fixture.layer.newLegend();
        legend->setText(text);
        QVERIFY(fixture.insert(QStringLiteral("Table1_B")));
        QCOMPARE(legend->text(), QStringLiteral("Data\n\\c{1}Table1_B\n"));
    }

    void legendLeavesOutErrorBarsAndShowsFormulas()
    {
        Graph layer;
        insertTitled(layer, QStringLiteral("one"), Graph::Line);
        insertTitled(layer, QStringLiteral("bars"), Graph::ErrorBars);
        insertTitled(layer, QStringLiteral("three"), Graph::Scatter);
        auto *function = new FunctionCurve(nullptr, FunctionCurve::Normal, QStringLiteral("F1"));
        function->setFormulas({QStringLiteral("x")});
        layer.insertPlotItem(function, Graph::Line);
        // Error bars get no entry but still use up a number, so the scatter curve keeps 3 instead
        // of moving up to 2. A function's entry is its title followed by its formula.
        QCOMPARE(layer.legendText(), QStringLiteral("\\c{1}one\n\\c{3}three\n\\c{4}F1: x\n"));
    }

    void removedCurveRenumbersTheLaterOnes()
    {
        Graph layer;
        const Legend *legend = layer.newLegend();
        for (const char *title : {"one", "two", "three"})
            insertTitled(layer, QLatin1String(title), Graph::Line);
        // The legend was made on an empty layer, so its text was empty when the first entry came
        // and that entry still got a line break in front of it. After the removal below the text
        // starts directly with an entry.
        QCOMPARE(legend->text(), QStringLiteral("\n\\c{1}one\n\\c{2}two\n\\c{3}three\n"));

        layer.removeCurve(0);
        QCOMPARE(legend->text(), QStringLiteral("\\c{1}two\n\\c{2}three\n"));
    }

    void shiftAddsToTheFrameAndAClickKeepsIt()
    {
        MarkerLayer fixture;
        Graph &layer = fixture.layer;
        layer.newLegend(QStringLiteral("note"));
        const int text = layer.textMarkerKeys().last();
        const int line = fixture.addLine(2, 8, 4, 6);
        const int other = fixture.addLine(6, 4, 8, 2);
        QSignalSpy modified(&layer, &Graph::modifiedGraph);

        layer.setSelectedMarker(text);
        // A QPointer turns null when its object is deleted, so it can tell a frame that was kept
        // from one that was replaced.
        QPointer<SelectionMoveResizer> frame = fixture.frame();
        QVERIFY(frame);
        // The second argument adds the line to the existing frame instead of starting a new one.
        layer.setSelectedMarker(line, true);
        QCOMPARE(fixture.frame(), frame.data());
        QVERIFY(frame->holds(layer.arrow(line)));

        // Selecting a marker the frame already holds, without the flag, keeps the whole group
        // together.
        layer.setSelectedMarker(text);
        QCOMPARE(fixture.frame(), frame.data());
        QVERIFY(frame->holds(layer.arrow(line)));
        // Emitted by hand in place of a real move. A count of exactly 1 also shows that the
        // selections above did not report a change and that selecting repeatedly did not connect
        // the frame twice.
        emit frame->targetsChanged();
        QCOMPARE(modified.count(), 1);

        // This line is outside the group, so the old frame is deleted and a new one holds this
        // line alone.
        layer.setSelectedMarker(other);
        QVERIFY(!frame);
        QVERIFY(fixture.frame()->holds(layer.arrow(other)));
        QVERIFY(!fixture.frame()->holds(layer.arrow(line)));
    }

    void removingTheFramedMarkerRemovesTheFrame_data()
    {
        QTest::addColumn<bool>("legend");

        QTest::newRow("the selected line") << false;
        QTest::newRow("the legend") << true;
    }

    void removingTheFramedMarkerRemovesTheFrame()
    {
        QFETCH(bool, legend);

        MarkerLayer fixture;
        Graph &layer = fixture.layer;
        if (legend)
            layer.newLegend();
        const int key = legend ? layer.textMarkerKeys().last() : fixture.addLine(2, 8, 4, 6);
        layer.setSelectedMarker(key);
        QPointer<SelectionMoveResizer> frame = fixture.frame();
        QVERIFY(frame);

        // The legend has a call of its own, while removeMarker() takes no key and works on
        // whatever is selected.
        if (legend)
            layer.removeLegend();
        else
            layer.removeMarker();
        QVERIFY(!frame);
        QVERIFY(layer.lineMarkerKeys().isEmpty() && layer.textMarkerKeys().isEmpty());
        // The plot keeps its own record of markers, which must lose the key along with the layer's
        // lists.
        QVERIFY(!fixture.plot()->markers().contains(key));
        QVERIFY(!layer.hasLegend());
    }

    void removeTitleNeedsTheTitleSelected_data()
    {
        QTest::addColumn<bool>("onTitle");
        QTest::addColumn<QString>("title");

        QTest::newRow("focus on the plot") << false << "Heading";
        // A removed title becomes a single blank, not an empty text.
        QTest::newRow("focus on the title") << true << " ";
    }

    void removeTitleNeedsTheTitleSelected()
    {
        QFETCH(bool, onTitle);
        QFETCH(QString, title);

        Graph layer;
        layer.setTitle(QStringLiteral("Heading"));
        // A widget only gets the keyboard focus in an active window, and the focus decides here
        // whether the title counts as selected.
        QVERIFY(shownActive(&layer));
        Plot *plot = layer.plotWidget();
        if (onTitle)
            plot->titleLabel()->setFocus();
        else
            plot->setFocus();
        QCOMPARE(layer.titleSelected(), onTitle);

        layer.removeTitle();
        QCOMPARE(plot->title().text(), title);
    }

    void selectingTheTitleActivatesTheLayer()
    {
        QWidget window;
        auto *elsewhere = new QLineEdit(&window);
        auto *layer = new Graph(&window);
        layer->move(0, 30);
        // An empty title is hidden and cannot be selected.
        layer->setTitle(QStringLiteral("Heading"));
        // Starts from a key other than -1, so that the last check can show selectTitle() giving up
        // the marker selection.
        layer->setSelectedMarker(1);
        QVERIFY(shownActive(&window));
        // Moves the focus out of the layer before the spy is made, so the one signal counted comes
        // from selectTitle().
        elsewhere->setFocus();
        QSignalSpy selected(layer, &Graph::selectedGraph);

        layer->selectTitle();
        QCOMPARE(selected.count(), 1);
        QVERIFY(layer->titleSelected());
        QCOMPARE(layer->selectedMarkerKey(), -1);
    }

    void lineAskingForItsOptionsIsSelectedFirst()
    {
        MarkerLayer fixture;
        Graph &layer = fixture.layer;
        // A second line on the layer, so that selecting just any line would not pass.
        fixture.addLine(1, 1, 3, 3);
        const int key = fixture.addLine(2, 8, 4, 6);
        ArrowMarker *line = layer.arrow(key);
        QSignalSpy asked(&layer, &Graph::viewLineDialog);
        emit line->optionsDialogRequested(line);
        QCOMPARE(asked.count(), 1);
        QCOMPARE(layer.selectedMarkerKey(), key);
        QCOMPARE(layer.selectedMarkerPtr(), line);
        // Selecting a line for its dialog puts no frame round it, unlike setSelectedMarker().
        QVERIFY(!fixture.frame());
    }

    void pastedLineLandsTenPixelsFurther()
    {
        MarkerLayer fixture;
        Graph &layer = fixture.layer;
        const int key = fixture.addLine(2, 8, 4, 6);
        const ArrowMarker *copied = layer.arrow(key);
        layer.setSelectedMarker(key);
        layer.copyMarker();
        QCOMPARE(layer.copiedMarkerType(), Graph::Arrow);
        // Changes the copied options between copy and paste: the new line takes its look from here
        // but its place from the line that was copied.
        layer.setCopiedArrowOptions(3, Qt::DashLine, Qt::red, true, false, 6, 30, false);

        layer.pasteMarker();
        QCOMPARE(layer.lineMarkerKeys().size(), 2);
        const ArrowMarker *pasted = layer.arrow(layer.lineMarkerKeys().last());
        // The points are in pixels, so the shift is 10 to the right and 10 down whatever the
        // scales are.
        QCOMPARE(pasted->startPoint(), copied->startPoint() + QPoint(10, 10));
        QCOMPARE(pasted->endPoint(), copied->endPoint() + QPoint(10, 10));
        QCOMPARE(pasted->color(), QColor(Qt::red));
        QCOMPARE(pasted->width(), 3);
        QVERIFY(pasted->hasStartArrow() && !pasted->hasEndArrow());
        // Pasting leaves nothing selected, and the frame round the copied line goes too.
        QCOMPARE(layer.selectedMarkerKey(), -1);
        QVERIFY(!fixture.frame());
    }

    void pasteBesideTheCopiedCornerWithTheCursorAway_data()
    {
        QTest::addColumn<bool>("picture");

        QTest::newRow("text") << false;
        QTest::newRow("picture") << true;
    }

    void pasteBesideTheCopiedCornerWithTheCursorAway()
    {
        QFETCH(bool, picture);

        MarkerLayer fixture;
        Graph &layer = fixture.layer;
        // The layer lies below and right of the cursor, which is thus off its canvas.
        layer.move(QCursor::pos() + QPoint(50, 50));
        QRect copied;
        if (picture) {
            const ImageMarker *image = layer.addImage(pictureFile(QSize(30, 20)));
            layer.setSelectedMarker(layer.imageMarkerKeys().last());
            copied = image->rect();
        } else {
            // Nothing is selected explicitly in this branch, so copyMarker() depends on
            // newLegend() with a text leaving that text as the one to copy.
            copied = layer.newLegend(QStringLiteral("note"))->rect();
        }
        layer.copyMarker();
        QCOMPARE(layer.copiedMarkerRect(), copied);
        layer.setCopiedTextOptions(0, QStringLiteral("note"), QFont(), Qt::blue, Qt::yellow);

        layer.pasteMarker();
        // With the cursor off the canvas the paste goes by the copied corner. A picture added at
        // (0, 0) is pasted at (20, 20) in its old size.
        const QPoint corner = copied.topLeft() + QPoint(20, 20);
        if (picture) {
            QCOMPARE(layer.copiedMarkerType(), Graph::Image);
            const ImageMarker *pasted = layer.imageMarker(layer.imageMarkerKeys().last());
            QCOMPARE(pasted->rect(), QRect(corner, copied.size()));
            QCOMPARE(pasted->fileName(), pictureFile(QSize(30, 20)));
        } else {
            QCOMPARE(layer.copiedMarkerType(), Graph::Text);
            const Legend *pasted = layer.textMarker(layer.textMarkerKeys().last());
            QCOMPARE(layer.textMarkerKeys().size(), 2);
            QCOMPARE(pasted->origin(), corner);
            QCOMPARE(pasted->text(), QStringLiteral("note"));
            QCOMPARE(pasted->textColor(), QColor(Qt::blue));
        }
    }

    void pictureShrinksToTheCanvasEachWay_data()
    {
        QTest::addColumn<QSize>("size");

        QTest::newRow("smaller") << QSize(30, 20);
        QTest::newRow("wider") << QSize(2000, 20);
        QTest::newRow("taller") << QSize(30, 2000);
        QTest::newRow("larger") << QSize(2000, 2000);
    }

    void pictureShrinksToTheCanvasEachWay()
    {
        QFETCH(QSize, size);

        MarkerLayer fixture;
        QSignalSpy modified(&fixture.layer, &Graph::modifiedGraph);
        const ImageMarker *image = fixture.layer.addImage(pictureFile(size));
        QVERIFY(image);
        // Width and height are limited separately, so proportions are not kept: on a canvas
        // narrower than 2000 pixels, the 2000x20 picture becomes as wide as the canvas and stays
        // 20 high.
        QCOMPARE(image->rect(), QRect(QPoint(0, 0), size.boundedTo(fixture.canvas()->size())));
        QCOMPARE(modified.count(), 1);
    }

    void missingPictureWarns()
    {
        MarkerLayer fixture;
        // Has to exist before the failing calls in order to record their boxes.
        MessageBoxRecorder boxes;
        const QString missing = m_folder.filePath(QStringLiteral("gone.png"));
        QVERIFY(!fixture.layer.addImage(missing));
        fixture.layer.insertImageMarker({"<image>", missing, "1", "9", "3", "7"});

        // One box for each way in, the file name and the project fields, and neither leaves a
        // marker behind.
        QCOMPARE(boxes.boxes.size(), 2);
        QCOMPARE(boxes.boxes.first().title, QStringLiteral("File open error"));
        QVERIFY(boxes.boxes.first().text.contains(missing));
        QVERIFY(fixture.layer.imageMarkerKeys().isEmpty());
    }

    void rescaleKeepsLinesAndTextsInPlace()
    {
        MarkerLayer fixture;
        Graph &layer = fixture.layer;
        const ArrowMarker *line = layer.arrow(fixture.addLine(2, 8, 4, 6));
        Legend *text = layer.newLegend(QStringLiteral("note"));
        text->setOrigin(QPoint(60, 40));
        const QPoint start = line->startPoint();
        const QPoint end = line->endPoint();

        layer.setScale(QwtPlot::xBottom, 0, 20);
        QCOMPARE(line->startPoint(), start);
        QCOMPARE(line->endPoint(), end);
        // The pixels stay, so the axis coordinates must change. If the axis ran from 0 to 10
        // before, a start at 2 now reads about 4; asking for more than 3 leaves room for rounding
        // to whole pixels.
        QVERIFY(line->startPointCoord().x() > 3.0);
        QCOMPARE(text->rect().topLeft(), QPoint(60, 40));
    }

    void textFromAProjectLine()
    {
        Graph layer;
        // The position is in axis units. A weight of 75 has to come out as bold, and the 128 after
        // the second colour is its alpha.
        layer.insertLegend({"<legend>", "2.5", "7.5", "DejaVu Sans", "14", "75", "1", "1", "0",
                            "#ff0000", "2", "30", "#00ff00", "128", " first", "second "});

        const Legend *legend = layer.legend();
        QVERIFY(legend);
        QCOMPARE(legend->value(), QPointF(2.5, 7.5));
        // The fields after the alpha are the lines of the text. Each is trimmed, and they are
        // joined with line breaks.
        QCOMPARE(legend->text(), QStringLiteral("first\nsecond"));
        const QFont font = legend->font();
        QCOMPARE(font.family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(font.pointSize(), 14);
        QVERIFY(font.bold() && font.italic() && font.underline() && !font.strikeOut());
        QCOMPARE(legend->textColor(), QColor(Qt::red));
        QCOMPARE(legend->frameStyle(), 2);
        QCOMPARE(legend->angle(), 30);
        QCOMPARE(legend->backgroundColor(), QColor(0, 255, 0, 128));
        QCOMPARE(layer.selectedMarkerKey(), -1);
    }

private:
    // The file name is made from the size, so saving and loading agree without a list of names: 30
    // by 20 gives 30x20.png.
    QString pictureFile(const QSize &size) const
    {
        return m_folder.filePath(QStringLiteral("%1x%2.png").arg(size.width()).arg(size.height()));
    }

    // Deletes the folder and its pictures when the test object goes, which is after the last test.
    QTemporaryDir m_folder;
};

QTEST_MAIN(TestGraphMarkers)
#include "tst_GraphMarkers.moc"
