/*
 * Exports and prints a plot layer and judges the result by what comes out: file headers, page
 * sizes, pixels, message boxes and recorded crop marks. Qt Test calls a slot ending in _data first
 * to fill a table, then runs the slot of the same name once for each row. Files go into a
 * temporary folder that init() replaces before every run, so no test sees what another wrote.
 * Helpers that catch message boxes or answer dialogs are created before the call they watch, as
 * they have to be in place when the box or dialog opens.
 */
#include "common/CropMarks.h"
#include "common/FileBytes.h"
#include "common/LaidOutLayer.h"
#include "common/MessageBoxRecorder.h"
#include "common/ModalDialogAnswerer.h"
#include "common/PageImage.h"
#include "common/PdfDocumentInfo.h"
#include "plot2d/Graph.h"
#include "plot2d/Plot.h"

#include <QClipboard>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The bounding box that a PostScript file announces, in points, as exactly as it is given.
QRectF postScriptBoundingBox(const QString &fileName)
{
    // Returns a null rectangle when the comment is missing or does not hold exactly four parts,
    // which then fails the comparison in aboutTheSize().
    const QByteArray text = fileContents(fileName);
    const QByteArray key("%%HiResBoundingBox:");
    const int start = text.indexOf(key);
    if (start < 0)
        return QRectF();
    const int end = text.indexOf('\n', start);
    // simplified() drops the blank after the colon and any carriage return, so that splitting at
    // single blanks gives just the numbers.
    const QList<QByteArray> box =
        text.mid(start + key.size(), end - start - key.size()).simplified().split(' ');
    if (box.size() != 4)
        return QRectF();
    // PostScript counts y upwards, so top() of this rectangle holds the lower edge and bottom()
    // the upper one.
    return QRectF(QPointF(box[0].toDouble(), box[1].toDouble()),
                  QPointF(box[2].toDouble(), box[3].toDouble()));
}

// Whether \a box is \a size within half a point, as the converter measures what is drawn.
bool aboutTheSize(const QRectF &box, const QSizeF &size)
{
    // The box has to begin at the origin as well, so a plot of the right size that is shifted on
    // its page does not pass.
    return qAbs(box.left()) <= 0.5 && qAbs(box.top()) <= 0.5
           && qAbs(box.right() - size.width()) <= 0.5 && qAbs(box.bottom() - size.height()) <= 0.5;
}

// A 500 x 400 layer whose plot is red with no frame, on a canvas of white.
struct RedLayer : LaidOutLayer {
    RedLayer()
    {
        // A frame would cover the outermost pixels, and several tests expect plain red two pixels
        // from the corner.
        layer.setFrame(0);
        layer.setBackgroundColor(Qt::red);
        layer.setCanvasBackground(Qt::white);
    }
};

// Restores the search path of programs when it ends.
struct SearchPath {
    explicit SearchPath(const QByteArray &path) { qputenv("PATH", path); }
    ~SearchPath() { qputenv("PATH", before); }
    // This initializer runs before the body of the constructor, so it reads the old path before
    // qputenv() replaces it.
    const QByteArray before = qgetenv("PATH");
};

} // namespace

class TestGraphExport : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Assigning the new folder destroys the one before it, together with its files. The _data
        // slots run before init(), so they give bare names only and the tests add the folder.
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
    }

    void vectorFilesByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("pdf") << "plot.pdf" << QByteArray("%PDF-");
        QTest::newRow("eps") << "plot.eps" << QByteArray("%!PS-Adobe-3.0 EPSF");
        QTest::newRow("ps") << "plot.ps" << QByteArray("%!PS");
        // The extension is looked for anywhere in the name.
        QTest::newRow("png in a folder x.ps") << "x.ps/plot.png" << QByteArray("%!PS");
        // The .eps inside the name decides, although the name ends in .png.
        QTest::newRow("eps before png") << "plot.eps.png" << QByteArray("%!PS-Adobe-3.0 EPSF");
    }

    // Every vector file is exactly as large as the plot, in points.
    void vectorFilesByName()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        // One row writes into this folder, and the export is not relied on to create it.
        QVERIFY(QDir(folder->path()).mkpath(QStringLiteral("x.ps")));
        const QString fileName = filePath(name);
        RedLayer plot;
        MessageBoxRecorder boxes;
        QVERIFY(plot.layer.exportToFile(fileName));
        QCOMPARE(boxes.texts(), QStringList());
        QVERIFY2(fileContents(fileName).startsWith(start),
                 fileContents(fileName).left(40).constData());
        // A PDF tells its page size exactly, while for EPS and PS the size comes from the bounding
        // box and is compared with a tolerance.
        if (start.startsWith("%PDF")) {
            QCOMPARE(PdfDocumentInfo(fileName).pageSize(), QSizeF(500, 400));
            QCOMPARE(PdfDocumentInfo(fileName).info("Creator"), QStringLiteral("Kelvaro"));
        } else {
            const QRectF box = postScriptBoundingBox(fileName);
            QVERIFY2(aboutTheSize(box, QSizeF(500, 400)), qPrintable(QStringLiteral("%1 %2 %3 %4")
                                                                         .arg(box.left())
                                                                         .arg(box.top())
                                                                         .arg(box.right())
                                                                         .arg(box.bottom())));
        }
    }

    void standardPageInItsOrientation()
    {
        RedLayer plot;
        const QString fileName = filePath(QStringLiteral("a4.pdf"));
        QVERIFY(plot.layer.exportVector(fileName, 600, false, true, QPageSize::A4,
                                        QPageLayout::Landscape));
        const QSizeF page = PdfDocumentInfo(fileName).pageSize();
        // A4 is 297 x 210 mm, and 297 / 25.4 * 72 = 841.9 and 210 / 25.4 * 72 = 595.3 points,
        // hence the rounding.
        QCOMPARE(qRound(page.width()), 842);
        QCOMPARE(qRound(page.height()), 595);
    }

    void rasterAndSvgFilesByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("png") << "plot.png";
        QTest::newRow("jpg") << "plot.jpg";
        QTest::newRow("bmp") << "plot.bmp";
        QTest::newRow("tif") << "plot.tif";
        QTest::newRow("tiff") << "plot.tiff";
    }

    void rasterAndSvgFilesByName()
    {
        QFETCH(QString, name);
        RedLayer plot;
        const QString fileName = filePath(name);
        QVERIFY(plot.layer.exportToFile(fileName));
        // Reading back needs a Qt image plugin for the format, TIFF included. Without one the
        // image is null and the size comparison fails.
        const QImage image(fileName);
        QCOMPARE(image.size(), QSize(500, 400));
        // JPEG keeps colours only nearly.
        const QRgb corner = image.pixel(2, 2);
        QVERIFY(qRed(corner) > 240 && qGreen(corner) < 15 && qBlue(corner) < 15);
    }

    void svgOfThePlotsSize()
    {
        RedLayer plot;
        plot.layer.setObjectName(QStringLiteral("layer one"));
        const QString fileName = filePath(QStringLiteral("plot.svg"));
        QVERIFY(plot.layer.exportToFile(fileName));
        const QByteArray svg = fileContents(fileName);
        // The viewBox carries the plot's size, and the title is the object name set above.
        QVERIFY(svg.contains("viewBox=\"0 0 500 400\""));
        QVERIFY(svg.contains("<title>layer one</title>"));
    }

    void namesThatAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        const QString unhandled =
            QStringLiteral("Error: File format not handled, operation aborted!");
        QTest::newRow("empty") << ""
                               << "Error: Please provide a valid file name!";
        // The extension is matched with regard to case, so .PNG is refused where .png is written.
        QTest::newRow("capitals") << "plot.PNG" << unhandled;
        QTest::newRow("gif, which nothing writes") << "plot.gif" << unhandled;
        QTest::newRow("no extension") << "plot" << unhandled;
    }

    void namesThatAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        RedLayer plot;
        MessageBoxRecorder boxes;
        // An empty name is passed on as it is, because filePath() would turn it into the path of
        // the folder, which is not empty.
        QVERIFY(!plot.layer.exportToFile(name.isEmpty() ? name : filePath(name)));
        QCOMPARE(boxes.texts(), QStringList{message});
        // A refused name must not leave even an empty file behind. This relies on the fresh folder
        // from init().
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList());
    }

    void unwritablePathsAreReported_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"plot.png", "plot.svg", "plot.pdf", "plot.eps", "plot.ps"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void unwritablePathsAreReported()
    {
        QFETCH(QString, name);
        RedLayer plot;
        // The folder "missing" is never created, so no file can be opened there, whatever the
        // format.
        const QString fileName = filePath(QStringLiteral("missing/") + name);
        MessageBoxRecorder boxes;
        QVERIFY(!plot.layer.exportToFile(fileName));
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().icon, QMessageBox::Critical);
        QVERIFY2(boxes.boxes.first().text.contains(fileName), qPrintable(boxes.texts().join("")));
        QVERIFY(!QFile::exists(fileName));
    }

    // A failed export leaves a file of that name as it was.
    void failedExportsKeepTheOldFile()
    {
        RedLayer plot;
        MessageBoxRecorder boxes;
        const QString image = filePath(QStringLiteral("old.unknown"));
        writeFile(image, "old picture");
        QVERIFY(!plot.layer.exportImage(image));
        QCOMPARE(fileContents(image), QByteArray("old picture"));

        const QString eps = filePath(QStringLiteral("old.eps"));
        writeFile(eps, "old vectors");
        {
            // Without Ghostscript no PostScript can be made.
            const SearchPath nowhere(filePath(QStringLiteral("no-programs")).toLocal8Bit());
            // The path is put back at the end of this block, and also when QVERIFY returns early,
            // so later tests find their programs again.
            QVERIFY(!plot.layer.exportToFile(eps));
        }
        QCOMPARE(fileContents(eps), QByteArray("old vectors"));
        // The recorder covers both exports: one box for each failure, the last being the one about
        // the EPS file.
        QCOMPARE(boxes.boxes.size(), 2);
        QVERIFY(boxes.boxes.last().text.contains(QStringLiteral("Ghostscript")));
        QVERIFY(boxes.boxes.last().text.contains(eps));
    }

    void imagesHaveThePlotsSizeWhateverTheLayers()
    {
        RedLayer plot;
        plot.layer.setGeometry(0, 0, 300, 200);
        // Resizing the layer must leave the plot at 500 x 400, or the checks below could not tell
        // the two sizes apart.
        QCOMPARE(plot.plot()->size(), QSize(500, 400));
        const QString fileName = filePath(QStringLiteral("plot.png"));
        QVERIFY(plot.layer.exportImage(fileName));
        QCOMPARE(QImage(fileName).size(), QSize(500, 400));
        plot.layer.copyImage();
        QCOMPARE(QApplication::clipboard()->image().size(), QSize(500, 400));
    }

    void transparentBackgroundStaysTransparent()
    {
        RedLayer plot;
        plot.layer.setBackgroundColor(QColor(0, 0, 255, 0));
        const QString fileName = filePath(QStringLiteral("plot.png"));
        QVERIFY(plot.layer.exportImage(fileName));
        // An image saved without an alpha channel would become fully opaque here and fail the next
        // two checks.
        const QImage image = QImage(fileName).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(qAlpha(image.pixel(1, 1)), 0);
        QCOMPARE(qAlpha(image.pixel(498, 398)), 0);
        // The image has the plot's size, so the canvas geometry, given within the plot, can be
        // used as pixel coordinates.
        const QPoint inCanvas = plot.canvas()->geometry().center();
        QCOMPARE(QColor(image.pixel(inCanvas)), QColor(Qt::white));
    }

    void painterExportScalesToTheTarget()
    {
        RedLayer plot;
        QImage half(250, 100, QImage::Format_ARGB32);
        half.fill(Qt::blue);
        plot.layer.exportPainter(half, true);
        // The aspect kept, the plot fills the height and half of its width stays blue.
        QCOMPARE(QColor(half.pixel(2, 2)), QColor(Qt::red));
        // The scale is the smaller of 250 / 500 and 100 / 400, so the plot becomes 125 x 100 and x
        // = 130 lies just beyond it.
        QCOMPARE(QColor(half.pixel(130, 50)), QColor(Qt::blue));
        half.fill(Qt::blue);
        plot.layer.exportPainter(half, false);
        // This column stayed blue while the aspect was kept. Painting blue again before the second
        // export makes sure that the red comes from that one.
        QCOMPARE(QColor(half.pixel(248, 2)), QColor(Qt::red));
    }

    void minPageSize_data()
    {
        QTest::addColumn<QSize>("millimetres");
        QTest::addColumn<int>("page");
        QTest::newRow("100 x 140") << QSize(100, 140) << int(QPageSize::A6);
        QTest::newRow("140 x 100, turned") << QSize(140, 100) << int(QPageSize::A6);
        // A6 is 105 x 148 mm, two millimetres too short for this plot, so the next larger page
        // that holds it is B6 with 125 x 176 mm.
        QTest::newRow("100 x 150") << QSize(100, 150) << int(QPageSize::B6);
        QTest::newRow("200 x 290") << QSize(200, 290) << int(QPageSize::A4);
        QTest::newRow("100 x 230, a long envelope") << QSize(100, 230) << int(QPageSize::Comm10E);
        // No page holds this plot, and A5 is the fallback, not a fit.
        QTest::newRow("1100 x 1500, larger than all") << QSize(1100, 1500) << int(QPageSize::A5);
    }

    void minPageSize()
    {
        QFETCH(QSize, millimetres);
        QFETCH(int, page);
        // 254 dots per inch: ten pixels a millimetre.
        QImage device(1, 1, QImage::Format_ARGB32);
        // Only the resolution of the device matters, not its single pixel: 100 x 140 mm is passed
        // as 1000 x 1400 pixels.
        device.setDotsPerMeterX(10000);
        device.setDotsPerMeterY(10000);
        QCOMPARE(int(Graph::minPageSize(device, QRect(QPoint(), millimetres * 10))), page);
    }

    // A4 in landscape at 100 dots per inch is 1169 x 827 pixels; a 500 x 400 plot scaled
    // keeps 2 cm (78 pixels) above and below.
    void printedPlace_data()
    {
        QTest::addColumn<bool>("scale");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("place");
        // The width follows from the full height of the sheet, 1.25 * 827 = 1034, and then loses
        // both margins: 1034 - 156 = 878. The height is 827 - 156 = 671, so the place is not
        // exactly 5:4. The + 1 below rounds the left edge up, (1169 - 878 + 1) / 2 = 146.
        const int width = qRound(500.0 / 400 * 827) - 2 * 78;
        QTest::newRow("scaled") << true << QSize(500, 400)
                                << QRect((1169 - width + 1) / 2, 78, width, 827 - 156);
        QTest::newRow("at its size")
            << false << QSize(500, 400) << QRect((1169 - 500) / 2, (827 - 400) / 2, 500, 400);
        // Twice as wide as the sheet: at half its size, whole, in the middle.
        QTest::newRow("larger than the page")
            << false << QSize(2338, 500) << QRect(0, (827 - 250) / 2, 1169, 250);
    }

    void printedPlace()
    {
        QFETCH(bool, scale);
        QFETCH(QSize, size);
        QFETCH(QRect, place);
        RedLayer plot;
        plot.plot()->resize(size);
        plot.layer.setScaleOnPrint(scale);
        plot.layer.printCropmarks(true);
        QImage page = pageImage(1169, 827);
        QPainter painter(&page);
        plot.layer.printPage(&painter);
        painter.end();
        // bottomRight() of a QRect is its last pixel inside, so both points lie within the plot.
        QCOMPARE(QColor(page.pixel(place.topLeft() + QPoint(2, 2))), QColor(Qt::red));
        QCOMPARE(QColor(page.pixel(place.bottomRight() - QPoint(2, 2))), QColor(Qt::red));
        // Outside the plot the sheet stays white, where there is sheet.
        for (const QPoint &outside :
             {place.topLeft() - QPoint(3, 3), place.bottomRight() + QPoint(4, 4)}) {
            // The plot as wide as the sheet begins at x = 0 and ends at x = 1168, so both of its
            // outside points fall off the sheet and are skipped.
            if (page.rect().contains(outside))
                QCOMPARE(QColor(page.pixel(outside)), QColor(Qt::white));
        }

        // The page is printed a second time on a device that records the drawing, since the marks
        // are compared by position and not by pixels.
        RecordingPageDevice device(1169, 827, 100);
        QPainter recording(&device);
        plot.layer.printPage(&recording);
        recording.end();
        QCOMPARE(cropMarks(device), cropMarksAround(place, QSize(1169, 827)));
    }

    void printAsksInLandscapeForAWidePlot_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("orientation");
        QTest::newRow("wide") << QSize(500, 400) << int(QPageLayout::Landscape);
        // Equal sides count as wide; only a plot higher than wide asks for portrait.
        QTest::newRow("square") << QSize(400, 400) << int(QPageLayout::Landscape);
        QTest::newRow("high") << QSize(300, 400) << int(QPageLayout::Portrait);
    }

    void printAsksInLandscapeForAWidePlot()
    {
        QFETCH(QSize, size);
        QFETCH(int, orientation);
        RedLayer plot;
        plot.plot()->resize(size);
        // No orientation has this value, so the comparison fails if the dialog that opened was not
        // a print dialog.
        int asked = -1;
        // print() blocks while its dialog is open, so the answer has to be set up beforehand.
        // Every dialog is rejected, print dialog or not, which lets print() return without
        // printing.
        ModalDialogAnswerer answer([&asked](QDialog *dialog) {
            if (auto *print = qobject_cast<QPrintDialog *>(dialog))
                asked = print->printer()->pageLayout().orientation();
            dialog->reject();
        });
        plot.layer.print();
        QVERIFY(answer.seen());
        QCOMPARE(asked, orientation);
    }

private:
    // Usable only once init() has run, as the folder is null before that.
    QString filePath(const QString &name) const { return folder->filePath(name); }

    std::unique_ptr<QTemporaryDir> folder;
};

QTEST_MAIN(TestGraphExport)
#include "tst_GraphExport.moc"
