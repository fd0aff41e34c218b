/*
 * Checks the Plot widget: the keys it gives to curves and markers, the search for the curve
 * closest to a point, the settings of its axes, and how it draws its frame and inward ticks. Tests
 * that need pixel places use LaidOutPlot, which lays a plot out without showing it. The frame is
 * checked through RectRecorder, a paint device whose engine notes each rectangle with the pen in
 * force, and once more on a real image. Removal hands items back to the caller, so the tests that
 * remove an item also see to its deletion.
 */
#include "common/CurveThrough.h"
#include "plot2d/Grid.h"
#include "plot2d/Plot.h"
#include "plot2d/PlotCurve.h"
#include "plot2d/ScaleDraw.h"

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QtTest>

#include <qwt_plot_marker.h>
#include <qwt_plot_spectrogram.h>

#include <memory>

namespace {

// A paint device that keeps the rectangles drawn on it and the pen of each.
class RectRecorder : public QPaintDevice
{
public:
    // QPaintDevice declares this method const but wants a pointer that can be changed, so the
    // engine is a mutable member.
    QPaintEngine *paintEngine() const override { return &m_engine; }

    // In drawing order; each pen is the one that was set when its rectangle was drawn.
    QList<QPair<QRectF, QPen>> rects;

protected:
    // QPainter asks for these values before it draws. Size and resolution must not be zero; 1000
    // pixels leave room for the rectangles used here.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 1000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt divides this value by the same scale, which gives a ratio of 1. Falling through
            // to 0 would tell it that the device has no pixels per unit.
            return int(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        // Claiming every feature keeps QPainter from emulating what is missing, which could turn a
        // rectangle into other shapes before it gets here.
        explicit Engine(RectRecorder *device) : QPaintEngine(AllFeatures), m_device(device) { }
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &state) override
        {
            // The painter reports only what changed since the last call, so the pen is kept
            // between calls and read just when its flag is set.
            if (state.state() & DirtyPen)
                m_pen = state.pen();
        }
        // Both overloads are needed, since the painter uses either whole or fractional
        // coordinates. Whole ones are turned into QRectF so that the tests compare one type.
        void drawRects(const QRect *rects, int count) override
        {
            for (int i = 0; i < count; ++i)
                m_device->rects.append({QRectF(rects[i]), m_pen});
        }
        void drawRects(const QRectF *rects, int count) override
        {
            for (int i = 0; i < count; ++i)
                m_device->rects.append({rects[i], m_pen});
        }
        // Pure virtual in QPaintEngine, so it has to be here; pixmaps are not recorded.
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
        Type type() const override { return User; }

    private:
        // Not owned: the engine is a member of this device and cannot outlive it.
        RectRecorder *m_device;
        QPen m_pen;
    };

    mutable Engine m_engine{this};
};

// A laid-out plot with both shown axes from 0 to 10.
struct LaidOutPlot {
    LaidOutPlot()
    {
        plot.resize(500, 400);
        // A step of 5 puts major ticks at 0, 5 and 10, the values the tick test looks at.
        plot.setAxisScale(QwtPlot::xBottom, 0, 10, 5);
        plot.setAxisScale(QwtPlot::yLeft, 0, 10, 5);
        // The plot does not replot by itself, so new scales take effect with updateAxes(). The
        // layout comes after it, because the width of the axis labels decides how much is left for
        // the canvas.
        plot.updateAxes();
        plot.updateLayout();
    }

    QPoint pixel(double x, double y) const
    {
        // Canvas coordinates, rounded to the whole pixels that mouse positions and images use.
        return QPoint(qRound(plot.transform(QwtPlot::xBottom, x)),
                      qRound(plot.transform(QwtPlot::yLeft, y)));
    }

    Plot plot;
};

} // namespace

class TestPlot : public QObject
{
    Q_OBJECT

private slots:
    void keysCountFromOneAndAreNotReused()
    {
        Plot plot;
        QCOMPARE(plot.insertCurve(new PlotCurve), 1);
        // Markers count on their own: the first one gets 1 although a curve already has that key.
        QCOMPARE(plot.insertMarker(new QwtPlotMarker), 1);
        // Fetched before the removal, because the plot forgets the item then and leaves deleting
        // it to the caller.
        QwtPlotItem *first = plot.curves().value(1);
        plot.removeCurve(1);
        delete first;
        // Key 1 is free again but is not given out a second time, so an old key cannot come to
        // mean a new curve.
        QCOMPARE(plot.insertCurve(new PlotCurve), 2);
        QCOMPARE(plot.insertCurve(new PlotCurve), 3);
        QCOMPARE(plot.curveKeys(), (QList<int>{2, 3}));
        QCOMPARE(plot.markerKeys(), QList<int>{1});
    }

    void removalDetachesWithoutDeleting()
    {
        Plot plot;
        // Declared after the plot and so destroyed before it. The pointer keeps ownership
        // throughout: if removeMarker() deleted the marker, it would be deleted twice.
        const std::unique_ptr<QwtPlotMarker> marker(new QwtPlotMarker);
        const int key = plot.insertMarker(marker.get());
        QCOMPARE(marker->plot(), &plot);
        plot.removeMarker(key);
        QCOMPARE(marker->plot(), nullptr);
        QVERIFY(plot.markers().isEmpty());
    }

    void removingAnEmptyKeyChangesNothing()
    {
        Plot plot;
        plot.insertCurve(new PlotCurve);
        plot.insertMarker(new QwtPlotMarker);
        plot.removeCurve(5);
        plot.removeMarker(5);
        plot.removeCurve(-1);
        QCOMPARE(plot.curveKeys(), QList<int>{1});
        QCOMPARE(plot.markerKeys(), QList<int>{1});
    }

    void curveLookUp()
    {
        Plot plot;
        auto *curve = new PlotCurve;
        const int curveKey = plot.insertCurve(curve);
        const int spectrogramKey = plot.insertCurve(new QwtPlotSpectrogram);
        QCOMPARE(plot.curve(curveKey), curve);
        QVERIFY(plot.curves().contains(spectrogramKey));
        // Spectrograms share the keys and the map of the curves, but are no curves themselves, so
        // looking one up as a curve gives null, just like an unknown key.
        QCOMPARE(plot.curve(spectrogramKey), nullptr);
        QCOMPARE(plot.curve(7), nullptr);
    }

    void itemsTakeTheLayersAntialiasing()
    {
        // A plain widget will do as the layer, because the plot reads the setting as a property by
        // name from its parent. It is declared first so that the plot is destroyed before its
        // parent.
        QWidget layer;
        layer.setProperty("antialiasing", true);
        Plot plot(&layer);
        const int key = plot.insertCurve(new PlotCurve);
        QVERIFY(plot.curves()[key]->testRenderHint(QwtPlotItem::RenderAntialiased));
        QVERIFY(plot.curve(key)->testPaintAttribute(QwtPlotCurve::FilterPoints));
        // The property is read at each insertion, so a change holds for the marker added next.
        layer.setProperty("antialiasing", false);
        const int marker = plot.insertMarker(new QwtPlotMarker);
        QVERIFY(!plot.markers()[marker]->testRenderHint(QwtPlotItem::RenderAntialiased));
    }

    void closestCurveWithoutCurves()
    {
        Plot plot;
        plot.insertCurve(new QwtPlotSpectrogram);
        int dist = 0;
        // A value the search would not produce here, to show that the point is left untouched when
        // nothing is found, while the distance is set to 100000.
        int point = 42;
        QCOMPARE(plot.closestCurve(10, 10, dist, point), -1);
        QCOMPARE(dist, 100000);
        QCOMPARE(point, 42);
    }

    void closestCurveFindsTheNearestPoint()
    {
        LaidOutPlot laidOut;
        Plot &plot = laidOut.plot;
        plot.insertCurve(curveThrough({{1, 1}, {2, 8}}));
        const int key = plot.insertCurve(curveThrough({{9, 1}, {5, 5}, {2, 2}}));
        // Moved 3 pixels across and 4 down from the point, which makes a distance of exactly 5.
        // The other points lie far enough away for the second curve's middle point to win.
        const QPoint at = laidOut.pixel(5, 5) + QPoint(3, 4);
        int dist = 0;
        int point = -1;
        QCOMPARE(plot.closestCurve(at.x(), at.y(), dist, point), key);
        QCOMPARE(point, 1);
        QCOMPARE(dist, 5);
    }

    void closestCurveNeverPicksErrorBars()
    {
        LaidOutPlot laidOut;
        Plot &plot = laidOut.plot;
        const int errorBarsKey = plot.insertCurve(curveThrough({{3, 3}}, errorBarsType));
        plot.insertCurve(new QwtPlotSpectrogram);
        // Exactly on the error bar's point, so a search that counted error bars would return their
        // key with distance 0.
        const QPoint at = laidOut.pixel(3, 3);
        int dist = 0;
        int point = -1;
        QCOMPARE(plot.closestCurve(at.x(), at.y(), dist, point), -1);

        // Of points at the same distance the earlier one is kept.
        const int key = plot.insertCurve(curveThrough({{1, 1}, {3, 3}, {3, 3}}));
        // A later curve through the same place. Together with the doubled point in the curve
        // before it, this shows that a candidate must be strictly closer to replace the one found:
        // the answer stays at the earlier curve and at index 1, not 2.
        plot.insertCurve(curveThrough({{3, 3}}));
        QVERIFY(key != errorBarsKey);
        QCOMPARE(plot.closestCurve(at.x(), at.y(), dist, point), key);
        QCOMPARE(point, 1);
        QCOMPARE(dist, 0);
    }

    void ticksTypesOfHiddenAxesAreOut()
    {
        Plot plot;
        for (int axis = 0; axis < QwtPlot::axisCnt; ++axis) {
            plot.setMajorTicksType(axis, ScaleDraw::In);
            plot.setMinorTicksType(axis, ScaleDraw::NoTicks);
        }
        // There is no axis 7; the call must leave the four real ones as they are.
        plot.setMajorTicksType(7, ScaleDraw::InOut);
        plot.enableAxis(QwtPlot::yRight, false);
        plot.enableAxis(QwtPlot::xTop, true);
        // The lists run left, right, bottom, top. The hidden right axis reads 1 in both, whatever
        // was set for it, while the others give the types set in the loop.
        QCOMPARE(plot.getMajorTicksType(), (QList<int>{3, 1, 3, 3}));
        QCOMPARE(plot.getMinorTicksType(), (QList<int>{0, 1, 0, 0}));
        plot.enableAxis(QwtPlot::yRight, true);
        // The type set while looping was kept all along and shows again together with the axis.
        QCOMPARE(plot.getMajorTicksType().at(1), 3);
    }

    void labelFormats_data()
    {
        QTest::addColumn<int>("axis");
        QTest::addColumn<char>("format");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("precision");
        QTest::newRow("automatic") << int(QwtPlot::yLeft) << 'g' << 0 << 3;
        QTest::newRow("decimal") << int(QwtPlot::yRight) << 'f' << 1 << 2;
        QTest::newRow("scientific") << int(QwtPlot::xBottom) << 'e' << 2 << 5;
        // Any letter but g, f and e gets code 3 and is handed back unchanged.
        QTest::newRow("other") << int(QwtPlot::xTop) << 's' << 3 << 1;
        // Axis numbers end at 3. For 4 the f is not taken: code 0 and g are read back, with a
        // precision of 4.
        QTest::newRow("no such axis") << 4 << 'f' << 0 << 4;
    }

    void labelFormats()
    {
        QFETCH(int, axis);
        QFETCH(char, format);
        QFETCH(int, code);
        QFETCH(int, precision);
        Plot plot;
        plot.setAxisLabelFormat(axis, format, precision);
        QCOMPARE(plot.axisLabelFormat(axis), code);
        // Left without a value on purpose, since both are filled by the call, for the axis that
        // does not exist as well.
        char storedFormat;
        int storedPrecision;
        plot.axisLabelFormat(axis, storedFormat, storedPrecision);
        QCOMPARE(storedFormat, code == 0 ? 'g' : format);
        QCOMPARE(storedPrecision, precision);
        QCOMPARE(plot.axisLabelPrecision(axis), precision);
    }

    void axesLinewidth()
    {
        Plot plot;
        plot.setAxesLinewidth(3);
        QCOMPARE(plot.axesLinewidth(), 3);
        QCOMPARE(plot.axisScaleDraw(QwtPlot::xTop)->penWidth(), 3);
        // A negative width is raised to 0 rather than refused, so the 3 set before does not
        // survive.
        plot.setAxesLinewidth(-2);
        QCOMPARE(plot.axesLinewidth(), 0);
    }

    void newPlot()
    {
        Plot plot;
        QCOMPARE(plot.minorTickLength(), 5);
        QCOMPARE(plot.majorTickLength(), 9);
        // Minor ticks are checked on Qwt's medium ones, and the lengths must have reached the
        // scale draw as well as the plot's own getters.
        QCOMPARE(plot.axisScaleDraw(QwtPlot::yRight)->tickLength(QwtScaleDiv::MediumTick), 5.0);
        QCOMPARE(plot.axisScaleDraw(QwtPlot::yRight)->tickLength(QwtScaleDiv::MajorTick), 9.0);
        QCOMPARE(plot.axisTitle(QwtPlot::yLeft).text(), QStringLiteral("Y Axis Title"));
        QCOMPARE(plot.paletteBackgroundColor(), QColor(Qt::white));
        QCOMPARE(plot.canvas()->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(!plot.autoReplot());
        // Minor length first, major length second.
        plot.setTickLength(2, 4);
        QCOMPARE(plot.majorTickLength(), 4);
        plot.setMargin(6);
        QCOMPARE(plot.margin(), 6);
        plot.setMargin(-3);
        QCOMPARE(plot.margin(), 0);
    }

    void printFrame_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QRectF>("drawn");
        QTest::addColumn<Qt::PenStyle>("penStyle");
        // The line is centred on the rectangle drawn, so that one moves in by half the width, cut
        // to whole pixels, and shrinks by the full width: 3 / 2 = 1 gives a start of (11, 21) and
        // a size of 100 - 3 by 50 - 3.
        QTest::newRow("odd width") << 3 << QRectF(11, 21, 97, 47) << Qt::SolidLine;
        QTest::newRow("even width") << 2 << QRectF(11, 21, 98, 48) << Qt::SolidLine;
        // A pen of width 0 still draws a hairline in Qt, so having no frame takes a pen style of
        // its own. The rectangle then keeps its full size.
        QTest::newRow("no frame") << 0 << QRectF(10, 20, 100, 50) << Qt::NoPen;
    }

    void printFrame()
    {
        QFETCH(int, width);
        QFETCH(QRectF, drawn);
        QFETCH(Qt::PenStyle, penStyle);
        Plot plot;
        plot.setLineWidth(width);
        QPalette palette = plot.palette();
        palette.setColor(QPalette::WindowText, Qt::red);
        // Differs from the frame's colour, so a pen that took the background by mistake would be
        // noticed.
        palette.setColor(QPalette::Window, Qt::yellow);
        plot.setPalette(palette);

        RectRecorder device;
        QPainter painter(&device);
        plot.printFrame(&painter, QRect(10, 20, 100, 50));
        painter.end();
        // Background and frame come from a single rectangle; a separate fill would be recorded as
        // a second one.
        QCOMPARE(device.rects.size(), 1);
        QCOMPARE(device.rects[0].first, drawn);
        const QPen pen = device.rects[0].second;
        QCOMPARE(pen.style(), penStyle);
        if (penStyle != Qt::NoPen) {
            QCOMPARE(pen.color(), QColor(Qt::red));
            QCOMPARE(pen.width(), width);
            // Mitred joins keep the corners of a wide frame square.
            QCOMPARE(pen.joinStyle(), Qt::MiterJoin);
        }
    }

    void printDrawsTheFrameAndKeepsTheTitle()
    {
        Plot plot;
        plot.setTitle(QStringLiteral("Title"));
        plot.setLineWidth(4);
        QPalette palette = plot.palette();
        palette.setColor(QPalette::WindowText, Qt::red);
        plot.setPalette(palette);
        QImage image(500, 400, QImage::Format_RGB32);
        // Black at first, so red at the edges can only have been painted by print().
        image.fill(Qt::black);
        QPainter painter(&image);
        plot.print(&painter, image.rect());
        painter.end();
        // A frame 4 wide covers columns 0 to 3 and 496 to 499 and the rows from 396 on. The points
        // lie halfway along the sides, within those bands.
        QCOMPARE(image.pixelColor(1, 200), QColor(Qt::red));
        QCOMPARE(image.pixelColor(498, 200), QColor(Qt::red));
        QCOMPARE(image.pixelColor(250, 398), QColor(Qt::red));
        QCOMPARE(plot.title().text(), QStringLiteral("Title"));
    }

    void inwardTicks_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("inside");
        QTest::newRow("out") << int(ScaleDraw::Out) << false;
        QTest::newRow("in and out") << int(ScaleDraw::InOut) << true;
        QTest::newRow("in") << int(ScaleDraw::In) << true;
    }

    void inwardTicks()
    {
        QFETCH(int, style);
        QFETCH(bool, inside);
        LaidOutPlot laidOut;
        Plot &plot = laidOut.plot;
        plot.setMajorTicksType(QwtPlot::yLeft, style);
        // Grabbing renders the canvas into a pixmap, so the plot need not be shown.
        const QImage canvas = plot.canvas()->grab().toImage();
        const int bottom = canvas.height() - 1;
        // Tells whether something was drawn at the height of a value on the left axis, x pixels in
        // from the canvas's left edge. The background is white, so any other colour counts as a
        // tick.
        const auto tickAt = [&](double value, int x) {
            return canvas.pixelColor(x, laidOut.pixel(0, value).y()) != Qt::white;
        };
        // The range fills the canvas from its first row to its last, so the ticks at both ends
        // fall on rows that exist in the image.
        QCOMPARE(laidOut.pixel(0, 10).y(), 0);
        QCOMPARE(laidOut.pixel(0, 0).y(), bottom);
        QCOMPARE(tickAt(5, 1), inside);
        // Major ticks of a new plot are 9 long, so one that points inward still shows at column 9
        // and is over by column 11.
        QCOMPARE(tickAt(5, 9), inside);
        QVERIFY(!tickAt(5, 11));
        // The top end of the range is drawn; the bottom one would run into the ticks of the
        // bottom axis.
        QCOMPARE(tickAt(10, 5), inside);
        QVERIFY(!tickAt(0, 5));
    }
};

QTEST_MAIN(TestPlot)
#include "tst_Plot.moc"
