/*
 * Checks what a MultiLayer window gives away: image files, the clipboard, PDF, EPS and SVG files,
 * and printed pages. The tests on a window build a Window with a canvas of known size, put red
 * layers on it where colours matter, export or print, and compare pixels, page sizes or recorded
 * lines with places worked out beforehand. Printing is looked at twice, on an image for the
 * colours and on a RecordingPageDevice for the crop marks. Helpers that answer or record dialogs
 * are created before the call that opens the dialog. Files go to a temporary folder that init()
 * renews.
 */
#include "common/CropMarks.h"
#include "common/FileBytes.h"
#include "common/MessageBoxRecorder.h"
#include "common/ModalDialogAnswerer.h"
#include "common/PageImage.h"
#include "common/PdfDocumentInfo.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "plot2d/Plot.h"
#include "widgets/PictureExporter.h"

#include <QClipboard>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A shown graph window named Graph1 whose canvas has the size asked for.
struct Window {
    // The window has to be shown and exposed before it is resized, because the size of its canvas
    // is known only after a first layout.
    explicit Window(const QSize &canvasSize)
    {
        window.setName(QStringLiteral("Graph1"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The window is larger than its canvas by whatever else it holds, so that difference is
        // added to the size asked for. With a window of 500 x 430 around a canvas of 500 x 400,
        // asking for 400 x 300 resizes the window to 400 x 330.
        window.resize(canvasSize + window.size() - canvas()->size());
        // The layout follows the resize through the event loop, so the size is polled until it
        // fits rather than read once.
        QTRY_COMPARE(canvas()->size(), canvasSize);
    }

    QWidget *canvas() const
    {
        // Takes the first direct child widget whatever its name, so the canvas must come before
        // the window's other child widgets.
        return window.findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    }

    // A red layer without a frame, on a white canvas.
    Graph *addRedLayer(const QRect &geometry)
    {
        Graph *layer =
            window.addLayer(geometry.x(), geometry.y(), geometry.width(), geometry.height());
        // With the frame gone the red begins at the layer's very edge. The plot's canvas inside
        // stays white, which is why the tests look for red a few pixels from a layer's corner and
        // not in its middle.
        layer->setFrame(0);
        layer->setBackgroundColor(Qt::red);
        layer->setCanvasBackground(Qt::white);
        return layer;
    }

    MultiLayer window{QString()};
};

QColor pixel(const QImage &image, int x, int y)
{
    // A QColor made from a QRgb drops the alpha and is opaque, so the result compares equal to a
    // plain colour whatever the image's format.
    return QColor(image.pixel(x, y));
}

} // namespace

class TestMultiLayerExport : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Runs before each test function and each of its data rows. Assigning the new folder
        // destroys the old one together with its files, so no test finds a file left by another.
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
    }

    // Each layer at its place on the window's white background, whatever else the window
    // holds beside its canvas.
    void imageOfTheCanvas()
    {
        Window w(QSize(400, 300));
        w.addRedLayer(QRect(10, 20, 100, 80));
        w.addRedLayer(QRect(200, 150, 150, 100));
        const QString fileName = folder->filePath(QStringLiteral("all.png"));
        QVERIFY(w.window.exportImage(fileName));
        const QImage image(fileName);
        QCOMPARE(image.size(), QSize(400, 300));
        // The first layer covers x 10 to 109 and y 20 to 99, the second x 200 to 349 and y 150 to
        // 249. The four points lie just outside and just inside the first one's upper left corner,
        // then just inside and just outside the second one's lower right corner.
        QCOMPARE(pixel(image, 5, 5), QColor(Qt::white));
        QCOMPARE(pixel(image, 12, 22), QColor(Qt::red));
        QCOMPARE(pixel(image, 348, 248), QColor(Qt::red));
        QCOMPARE(pixel(image, 352, 252), QColor(Qt::white));

        w.window.copyAllLayers();
        QCOMPARE(QApplication::clipboard()->image().size(), QSize(400, 300));
    }

    void painterKeepsTheAspectWhenAsked()
    {
        // Twice as wide as high, while the target is square. Keeping the aspect halves the canvas
        // to 200 x 100 at the top of the target, so row 150 stays blue; without it the canvas is
        // stretched over all 200 rows and row 197 turns red.
        Window w(QSize(400, 200));
        w.addRedLayer(QRect(0, 0, 400, 200));
        QImage target(200, 200, QImage::Format_ARGB32);
        target.fill(Qt::blue);
        w.window.exportPainter(target, true);
        QCOMPARE(pixel(target, 2, 2), QColor(Qt::red));
        QCOMPARE(pixel(target, 2, 150), QColor(Qt::blue));
        // Filled anew so that the red near the bottom can come from the second export alone.
        target.fill(Qt::blue);
        w.window.exportPainter(target);
        QCOMPARE(pixel(target, 2, 197), QColor(Qt::red));
    }

    void vectorPageIsTheCanvasInPoints()
    {
        Window w(QSize(420, 280));
        w.addRedLayer(QRect(0, 0, 200, 150));
        const QString fileName = folder->filePath(QStringLiteral("all.pdf"));
        w.window.exportPDF(fileName);
        // One canvas pixel becomes one point of the page, with no conversion by the screen's
        // resolution.
        QCOMPARE(PdfDocumentInfo(fileName).pageSize(), QSizeF(420, 280));
        // The name ends in .png, yet the .eps inside it decides: the file must begin as
        // PostScript.
        QVERIFY(w.window.exportToFile(folder->filePath(QStringLiteral("all.eps.png"))));
        QVERIFY(fileContents(folder->filePath(QStringLiteral("all.eps.png"))).startsWith("%!PS"));
    }

    void svgNamedAfterTheWindow()
    {
        // No layer is added, so the title and the view box have to come from the window and its
        // canvas.
        Window w(QSize(300, 200));
        const QString fileName = folder->filePath(QStringLiteral("all.svg"));
        QVERIFY(w.window.exportToFile(fileName));
        const QByteArray text = fileContents(fileName);
        QVERIFY(text.contains("<title>Graph1</title>"));
        QVERIFY(text.contains("viewBox=\"0 0 300 200\""));
    }

    void refusedNamesAndTheirMessages()
    {
        Window w(QSize(300, 200));
        MessageBoxRecorder boxes;
        QVERIFY(!w.window.exportToFile(QString()));
        QVERIFY(!w.window.exportVector(QString()));
        // The suffix is compared with its case: PNG in capitals is no known format, although png
        // is.
        QVERIFY(!w.window.exportToFile(folder->filePath(QStringLiteral("all.PNG"))));
        QCOMPARE(boxes.texts(),
                 (QStringList{"Error: Please provide a valid file name!",
                              "Error: Please provide a valid file name!",
                              "Error: File format not handled, operation aborted!"}));
        // Only the export by name asks without the window.
        QCOMPARE(boxes.boxes.at(0).parent, nullptr);
        QCOMPARE(boxes.boxes.at(1).parent, &w.window);
        QCOMPARE(boxes.boxes.at(2).parent, &w.window);
    }

    // A 400 x 300 canvas on A4 at 100 dots per inch (827 x 1169): stretched to the sheet
    // within 1 cm (39 pixels), or at its size in the middle of the page.
    void printedPlaces_data()
    {
        QTest::addColumn<bool>("scale");
        QTest::addColumn<QRect>("canvas");
        QTest::addColumn<QRect>("second");
        // One centimetre at 100 dots per inch is 39 pixels, taken off on both sides: 827 - 78 =
        // 749 and 1169 - 78 = 1091. The factors, about 1.87 and 3.64, differ because scaling to
        // the sheet does not keep the aspect.
        const double fx = (827 - 78) / 400.0;
        const double fy = (1169 - 78) / 300.0;
        // Products are cut to whole pixels, not rounded. The second layer starts at 39 +
        // int(374.5) = 413 across and 39 + int(545.5) = 584 down, and measures 374 x 545.
        QTest::newRow("scaled") << true << QRect(39, 39, int(400 * fx), int(300 * fy))
                                << QRect(39 + int(200 * fx), 39 + int(150 * fy), int(200 * fx),
                                         int(150 * fy));
        // Whole-number halves put the canvas at (213, 434). The second layer then starts at (413,
        // 584), the same point as in the scaled row, because it begins at the canvas's centre; its
        // size tells the two rows apart.
        const QPoint middle((827 - 400) / 2, (1169 - 300) / 2);
        QTest::newRow("at its size") << false << QRect(middle, QSize(400, 300))
                                     << QRect(middle + QPoint(200, 150), QSize(200, 150));
    }

    void printedPlaces()
    {
        QFETCH(bool, scale);
        QFETCH(QRect, canvas);
        QFETCH(QRect, second);
        Window w(QSize(400, 300));
        w.addRedLayer(QRect(0, 0, 100, 100));
        // Ends at the canvas's lower right corner, so a pixel beyond this layer is beyond the
        // canvas as well.
        w.addRedLayer(QRect(200, 150, 200, 150));
        w.window.setScaleLayersOnPrint(scale);
        w.window.printCropmarks(true);

        QImage page = pageImage(827, 1169);
        QPainter painter(&page);
        w.window.printAllLayers(&painter);
        painter.end();
        // The first layer starts at the canvas's origin, so its corner shows where the whole
        // canvas was placed.
        QCOMPARE(pixel(page, canvas.left() + 2, canvas.top() + 2), QColor(Qt::red));
        QCOMPARE(pixel(page, second.left() + 2, second.top() + 2), QColor(Qt::red));
        QCOMPARE(pixel(page, second.right() - 2, second.bottom() - 2), QColor(Qt::red));
        // Left of the second layer lies bare canvas and beyond its lower right corner bare paper.
        // White at both points shows that the layer was not drawn too large or shifted.
        QCOMPARE(pixel(page, second.left() - 3, second.top() + 2), QColor(Qt::white));
        QCOMPARE(pixel(page, second.right() + 4, second.bottom() + 4), QColor(Qt::white));

        RecordingPageDevice device(827, 1169, 100);
        QPainter recording(&device);
        w.window.printAllLayers(&recording);
        recording.end();
        // The marks stand around the whole canvas, one set for the page and not one for each
        // layer.
        QCOMPARE(cropMarks(device), cropMarksAround(canvas, QSize(827, 1169)));

        w.window.printCropmarks(false);
        RecordingPageDevice plain(827, 1169, 100);
        QPainter withoutMarks(&plain);
        w.window.printAllLayers(&withoutMarks);
        withoutMarks.end();
        QCOMPARE(cropMarks(plain), QList<QLineF>());
        // Nothing to compare here: the call has to return without touching the null painter.
        w.window.printAllLayers(nullptr);
    }

    // A 400 x 300 canvas on a sheet of 300 x 400 pixels: at three quarters of its size, as a
    // whole, in the middle of the page.
    void canvasLargerThanThePageShrinksAsAWhole()
    {
        Window w(QSize(400, 300));
        // Bare red squares: their texts and axes would not fit them.
        for (const QRect &geometry : {QRect(0, 0, 100, 100), QRect(300, 200, 100, 100)}) {
            Graph *layer = w.addRedLayer(geometry);
            // Four entries, one for each axis of the plot, all switched off.
            layer->enableAxes(QVector<bool>(4, false));
            layer->setTitle(QString());
            layer->removeLegend();
            // Replaces the white set by addRedLayer(), so that points well inside the square are
            // red too.
            layer->setCanvasBackground(Qt::red);
        }
        w.window.setScaleLayersOnPrint(false);
        w.window.printCropmarks(true);
        // Width is the tighter side: 300 / 400 = 0.75 against 400 / 300 for the height. The canvas
        // becomes 300 x 225 and starts at (0, 87).
        const QRect placed(0, (400 - 225) / 2, 300, 225);
        // The layer's place and size shrink by the same 0.75: 300, 200 and 100 become 225, 150 and
        // 75.
        const QRect second(placed.left() + 225, placed.top() + 150, 75, 75);

        QImage page = pageImage(300, 400);
        QPainter painter(&page);
        w.window.printAllLayers(&painter);
        painter.end();
        // Scaled, the layers' edges blend into their neighbours: the pixels looked at keep off them.
        QCOMPARE(pixel(page, placed.left() + 4, placed.top() + 4), QColor(Qt::red));
        // The first square now ends 75 pixels from the canvas's corner, so 70 is still red and 80
        // is white. At its full size of 100 both would be red.
        QCOMPARE(pixel(page, placed.left() + 70, placed.top() + 70), QColor(Qt::red));
        QCOMPARE(pixel(page, placed.left() + 80, placed.top() + 80), QColor(Qt::white));
        QCOMPARE(pixel(page, second.left() + 4, second.top() + 4), QColor(Qt::red));
        QCOMPARE(pixel(page, second.right() - 4, second.bottom() - 4), QColor(Qt::red));
        QCOMPARE(pixel(page, second.left() - 5, second.top() + 4), QColor(Qt::white));
        QCOMPARE(pixel(page, 150, placed.bottom() + 4), QColor(Qt::white));

        RecordingPageDevice device(300, 400, 100);
        QPainter recording(&device);
        w.window.printAllLayers(&recording);
        recording.end();
        QCOMPARE(cropMarks(device), cropMarksAround(placed, QSize(300, 400)));
    }

    // On the full page a printer reports the whole sheet as its page: its margins still bound
    // what is printed.
    void printerMarginsBoundThePrintedCanvas()
    {
        QPrinter printer(QPrinter::ScreenResolution);
        // A name ending in .pdf makes QPrinter write a PDF file, so the test needs no real
        // printer.
        printer.setOutputFileName(folder->filePath(QStringLiteral("margins.pdf")));
        printer.setFullPage(true);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
        // Millimetres to pixels through 25.4 mm to the inch; at 96 dots per inch 20 mm would be
        // 75.6, rounded to 76.
        const int margin = qRound(20 / 25.4 * printer.resolution());
        const QRect printable = paper.adjusted(margin, margin, -margin, -margin);
        // One pixel of difference is allowed, since the margins may be rounded differently on the
        // way through the printer's layout.
        QVERIFY(qAbs(PictureExporter::pageRect(printer).left() - printable.left()) <= 1);
        QVERIFY(qAbs(PictureExporter::pageRect(printer).right() - printable.right()) <= 1);
        // Four times as wide as high, so on an upright sheet the width is the limit and the placed
        // canvas must fill the printable width exactly.
        const QRect placed = PictureExporter::placeOnPage(printer, QSize(4000, 1000));
        QVERIFY(printable.adjusted(-1, -1, 1, 1).contains(placed));
        QCOMPARE(placed.width(), PictureExporter::pageRect(printer).width());
    }

    void printAsksInLandscapeForASquareCanvas_data()
    {
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<int>("orientation");
        // The tie goes to landscape; the canvas has to be higher than wide to be asked for
        // upright.
        QTest::newRow("square") << QSize(300, 300) << int(QPageLayout::Landscape);
        QTest::newRow("high") << QSize(300, 320) << int(QPageLayout::Portrait);
    }

    void printAsksInLandscapeForASquareCanvas()
    {
        QFETCH(QSize, canvas);
        QFETCH(int, orientation);
        Window w(canvas);
        // Stays at -1 if no print dialog turns up, which matches neither orientation and fails the
        // comparison.
        int asked = -1;
        // Has to exist before print() is called, because the modal dialog holds that call until it
        // is closed. The orientation is read while the dialog is still open.
        ModalDialogAnswerer answer([&asked](QDialog *dialog) {
            if (auto *print = qobject_cast<QPrintDialog *>(dialog))
                asked = print->printer()->pageLayout().orientation();
            dialog->reject();
        });
        w.window.print();
        QVERIFY(answer.seen());
        QCOMPARE(asked, orientation);
    }

    void activeLayerPrintsWithTheWindowsFlags()
    {
        Window w(QSize(300, 200));
        Graph *layer = w.window.addLayer();
        w.window.setScaleLayersOnPrint(false);
        w.window.printCropmarks(true);
        ModalDialogAnswerer answer([](QDialog *dialog) { dialog->reject(); });
        w.window.printActiveLayer();
        QVERIFY(answer.seen());
        // The flags were set on the window after the layer was added, and the layer must have them
        // although the dialog was rejected.
        QVERIFY(!layer->scaleOnPrint());
        QVERIFY(layer->printCropmarksEnabled());
    }

private:
    std::unique_ptr<QTemporaryDir> folder;
};

QTEST_MAIN(TestMultiLayerExport)
#include "tst_MultiLayerExport.moc"
