/*
 * Checks how a picture on a plot gets its file, its pixels and its place on the scales.
 * initTestCase() writes small red PNG files into a folder that the tests then only read. The
 * placement tests set either the scale rectangle or the pixel origin and size, and check that the
 * other follows through the maps of a laid-out plot, or stays put when there is no plot.
 */
#include "plot2d/ImageMarker.h"
#include "plot2d/Plot.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <qwt_scale_map.h>

namespace {

// Width and height differ, so a mix-up of the two would show.
const QSize pictureSize(20, 10);

// A plot over 0..10 on both axes, laid out at a fixed size.
struct LaidOutPlot {
    // The plot is never shown, so its layout is forced here. The maps depend on both last steps:
    // updateAxes() applies the scales and updateLayout() gives the canvas its size.
    LaidOutPlot()
    {
        plot.resize(400, 300);
        plot.setAxisScale(QwtPlot::xBottom, 0, 10);
        plot.setAxisScale(QwtPlot::yLeft, 0, 10);
        plot.updateAxes();
        plot.updateLayout();
    }

    QwtScaleMap xMap() const { return plot.canvasMap(QwtPlot::xBottom); }
    QwtScaleMap yMap() const { return plot.canvasMap(QwtPlot::yLeft); }

    Plot plot;
};

} // namespace

class TestImageMarker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // save() creates no folders, so this one has to exist before the loop below.
        QVERIFY(QDir(m_folder.path()).mkdir(QStringLiteral("a.bmp.d")));
        QImage picture(pictureSize, QImage::Format_RGB32);
        picture.fill(Qt::red);
        // The format is named outright, so the contents are PNG whatever the file name suggests.
        for (const char *name : {"picture.png", "a.bmp.d/b.png", "graph.PNG"})
            QVERIFY(picture.save(m_folder.filePath(QLatin1String(name)), "png"));
    }

    void theFileNameChoosesTheFormat_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("formatFound");
        QTest::addColumn<QSize>("size");

        QTest::newRow("its own suffix") << "picture.png" << true << pictureSize;
        // bmp comes before png among the formats, and reads nothing of a png.
        QTest::newRow("an earlier format in a folder name")
            << "a.bmp.d/b.png" << true << QSize(0, 0);
        // Suffixes are matched by case, so no format is found: the file name stays empty and the
        // size is an invalid QSize.
        QTest::newRow("an upper-case suffix") << "graph.PNG" << false << QSize(-1, -1);
    }

    void theFileNameChoosesTheFormat()
    {
        QFETCH(QString, name);
        QFETCH(bool, formatFound);
        QFETCH(QSize, size);

        const QString path = m_folder.filePath(name);
        const ImageMarker marker(path);
        QCOMPARE(marker.fileName(), formatFound ? path : QString());
        QCOMPARE(marker.size(), size);
        // A null pixmap measures 0 by 0, so the invalid -1 by -1 is raised to that before
        // comparing.
        QCOMPARE(marker.pixmap().size(), size.expandedTo(QSize(0, 0)));
        QCOMPARE(marker.origin(), QPoint());
    }

    void aReversedScaleRectangleDrawsFromItsLeftEdge()
    {
        LaidOutPlot laidOut;
        auto *marker = new ImageMarker(m_folder.filePath(QStringLiteral("picture.png")));
        laidOut.plot.insertMarker(marker);
        // Right of left, and on the upward y axis bottom above top.
        marker->setBoundingRect(6, 4, 3, 6);

        QImage image(laidOut.plot.canvas()->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        marker->draw(&painter, laidOut.xMap(), laidOut.yMap(), image.rect());
        painter.end();

        const int left = qRound(laidOut.xMap().transform(6));
        const int top = qRound(laidOut.yMap().transform(4));
        // The given left and top fix the start corner, and the extents are positive distances. The
        // picture therefore covers about 6 to 9 on x, not 3 to 6, and reaches from 4 down to about
        // 2 on y.
        const QRect expected(left, top, left - qRound(laidOut.xMap().transform(3)),
                             top - qRound(laidOut.yMap().transform(6)));
        QVERIFY(expected.width() > 0 && expected.height() > 0);
        QCOMPARE(marker->rect(), expected);
        // QRect::bottomRight() is the last pixel inside, so these corners and their outer
        // neighbours fix the painted area exactly.
        QCOMPARE(QColor(image.pixel(expected.topLeft())), QColor(Qt::red));
        QCOMPARE(QColor(image.pixel(expected.bottomRight())), QColor(Qt::red));
        QCOMPARE(QColor(image.pixel(expected.topLeft() - QPoint(1, 1))), QColor(Qt::white));
        QCOMPARE(QColor(image.pixel(expected.bottomRight() + QPoint(1, 1))), QColor(Qt::white));
    }

    void originAndSizePlaceThePicture()
    {
        LaidOutPlot laidOut;
        auto *marker = new ImageMarker(m_folder.filePath(QStringLiteral("picture.png")));
        laidOut.plot.insertMarker(marker);
        marker->setOrigin(QPoint(100, 80));
        marker->setSize(QSize(60, 40));
        QCOMPARE(marker->rect(), QRect(100, 80, 60, 40));
        QCOMPARE(marker->boundingRect().left(), laidOut.xMap().invTransform(100));

        // A new origin above and left of the picture keeps its far corner.
        marker->setOrigin(QPoint(90, 70));
        // The far corner is at 100 + 60 and 80 + 40, that is (160, 120). Moving the origin by 10
        // each way therefore stretches 60 x 40 to 70 x 50.
        QCOMPARE(marker->rect(), QRect(90, 70, 70, 50));
        QCOMPARE(marker->origin(), QPoint(90, 70));
        QCOMPARE(marker->size(), QSize(70, 50));

        // A rescale moves the picture with the axes until the pixels are taken again.
        laidOut.plot.setAxisScale(QwtPlot::xBottom, 0, 20);
        laidOut.plot.updateAxes();
        QVERIFY(marker->rect() != QRect(90, 70, 70, 50));
        // After a rescale the scale rectangle is the one that holds and rect() follows it; this
        // call works the other way, deriving the scale rectangle from the stored origin and size.
        marker->updateBoundingRect();
        QCOMPARE(marker->rect(), QRect(90, 70, 70, 50));
    }

    void withoutPlotThePixelsStay()
    {
        ImageMarker marker(m_folder.filePath(QStringLiteral("picture.png")));
        marker.setOrigin(QPoint(5, 6));
        // The arguments are left, top, right and bottom, which makes a rectangle of 2 by 2. With
        // no plot there are no maps to carry it over to pixels.
        marker.setBoundingRect(1, 2, 3, 4);
        QCOMPARE(marker.rect(), QRect(QPoint(5, 6), pictureSize));
        QCOMPARE(marker.boundingRect(), QRectF(1, 2, 2, 2));
    }

private:
    // Shared by all tests and deleted with its contents when the test object is destroyed.
    QTemporaryDir m_folder;
};

QTEST_MAIN(TestImageMarker)
#include "tst_ImageMarker.moc"
