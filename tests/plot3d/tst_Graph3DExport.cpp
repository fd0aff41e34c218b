#include "common/MessageBoxRecorder.h"
#include "common/ModalDialogAnswerer.h"
#include "common/PdfDocumentInfo.h"
#include "plot3d/Graph3D.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <qwt3d_surfaceplot.h>

#include <memory>
#include <stdexcept>

namespace {

Qwt3D::SurfacePlot *surfaceOf(const Graph3D &graph)
{
    return graph.findChild<Qwt3D::SurfacePlot *>();
}

QByteArray contents(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A window with a formula surface and a title, shown unless asked not to, and a folder for
// what it writes.
struct ShownPlot {
    explicit ShownPlot(bool shown = true) : graph(QString(), nullptr, QStringLiteral("Graph1"))
    {
        graph.resize(400, 300);
        graph.addFunction(QStringLiteral("x*y"), -1, 1, -1, 1, -1, 1);
        graph.setTitle(QStringLiteral("Heat map"), Qt::black, graph.titleFont());
        if (!shown)
            return;
        graph.show();
        QVERIFY(QTest::qWaitForWindowExposed(&graph));
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    Graph3D graph;
};

//! The text of the runtime error that \a exportVector raises; empty when it raises none.
QString errorOf(Graph3D &graph, const QString &fileName, const QString &format)
{
    try {
        graph.exportVector(fileName, format);
    } catch (const std::runtime_error &error) {
        return QString::fromLocal8Bit(error.what());
    }
    return QString();
}

//! Counts, in a vector file as gl2ps writes it, the line pieces stroked in one colour and the
//! filled patches of any colour. A line piece is one line operator \a lineOps names after the
//! colour operator \a colourOp with the colour's three components \a rgb.
struct VectorStrokes {
    VectorStrokes(const QByteArray &file, const QByteArray &rgb, const QByteArray &colourOp,
                  const QList<QByteArray> &lineOps, const QList<QByteArray> &patchOps)
    {
        bool inColour = false;
        for (const QByteArray &line : file.split('\n')) {
            const QByteArray op = line.simplified().split(' ').last();
            if (op == colourOp)
                inColour = line.startsWith(rgb + ' ');
            else if (inColour && lineOps.contains(op))
                ++linePieces;
            else if (patchOps.contains(op))
                ++patches;
        }
    }

    int linePieces = 0;
    int patches = 0;
};

//! Checks that \a recorder saw one box, without a parent and with an OK button.
void verifyOneBox(const MessageBoxRecorder &recorder, QMessageBox::Icon icon, const QString &title,
                  const QString &text)
{
    QCOMPARE(recorder.boxes.size(), 1);
    const MessageBoxHook::Request &box = recorder.boxes.first();
    QCOMPARE(box.icon, icon);
    QVERIFY(!box.parent);
    QCOMPARE(box.title, title);
    QCOMPARE(box.text, text);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

//! Accepts the print dialog with its output going to the PDF file \a fileName.
void printToPdf(QDialog *dialog, const QString &fileName)
{
    QVERIFY(qobject_cast<QPrintDialog *>(dialog));
    auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
    QVERIFY(printers);
    printers->setCurrentIndex(printers->findText(QPrintDialog::tr("Print to File (PDF)")));
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
    QVERIFY(name);
    name->setText(fileName);
    dialog->accept();
}

//! Points the temporary folder at \a path while it lives.
struct TemporaryFolder {
    explicit TemporaryFolder(const QString &path) : before(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(path));
    }
    ~TemporaryFolder() { qputenv("TMPDIR", before); }

    QByteArray before;
};

//! Runs in \a path while it lives.
struct WorkingFolder {
    explicit WorkingFolder(const QString &path) : before(QDir::currentPath())
    {
        QDir::setCurrent(path);
    }
    ~WorkingFolder() { QDir::setCurrent(before); }

    QString before;
};

} // namespace

class TestGraph3DExport : public QObject
{
    Q_OBJECT

private slots:
    void vectorFormatsInAnyCase_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("eps") << "eps" << QByteArray("%!PS-Adobe-3.0 EPSF")
                             << QByteArray("(Heat map)");
        QTest::newRow("PS") << "PS" << QByteArray("%!PS-Adobe-3.0") << QByteArray("(Heat map)");
        QTest::newRow("Pdf") << "Pdf" << QByteArray("%PDF") << QByteArray();
    }

    void vectorFormatsInAnyCase()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, text);
        ShownPlot plot;
        const QString file = plot.path(QStringLiteral("plot.") + format);
        QCOMPARE(errorOf(plot.graph, file, format), QString());
        const QByteArray written = contents(file);
        QVERIFY(written.startsWith(start));
        // Texts are written as text, not as pictures of it.
        QVERIFY(written.contains(text));
    }

    void plotOffTheScreenStillWritesItsDrawing_data()
    {
        QTest::addColumn<bool>("shownBefore");
        QTest::newRow("hidden") << true;
        QTest::newRow("never shown") << false;
    }

    void plotOffTheScreenStillWritesItsDrawing()
    {
        QFETCH(bool, shownBefore);
        ShownPlot plot(shownBefore);
        plot.graph.hide();
        QTRY_VERIFY(!plot.graph.windowHandle() || !plot.graph.windowHandle()->isExposed());
        const QString file = plot.path(QStringLiteral("plot.eps"));
        QCOMPARE(errorOf(plot.graph, file, QStringLiteral("eps")), QString());
        const QByteArray written = contents(file);
        QVERIFY(written.startsWith("%!PS-Adobe-3.0 EPSF"));
        // The whole drawing, texts included.
        QVERIFY(written.contains("(Heat map)"));
    }

    void vectorFileDrawsTheMeshOverThePatches_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("colourOp");
        QTest::addColumn<QList<QByteArray>>("lineOps");
        QTest::addColumn<QList<QByteArray>>("patchOps");
        QTest::addColumn<int>("leastPatches");
        // A PDF file fills its patches in a few shadings, PostScript triangle by triangle.
        QTest::newRow("eps") << "eps" << QByteArray("C") << QList<QByteArray>{"L", "LE"}
                             << QList<QByteArray>{"T", "ST"} << 2 * 40 * 30;
        QTest::newRow("ps") << "ps" << QByteArray("C") << QList<QByteArray>{"L", "LE"}
                            << QList<QByteArray>{"T", "ST"} << 2 * 40 * 30;
        QTest::newRow("pdf") << "pdf" << QByteArray("RG") << QList<QByteArray>{"l"}
                             << QList<QByteArray>{"sh"} << 1;
    }

    void vectorFileDrawsTheMeshOverThePatches()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, colourOp);
        QFETCH(QList<QByteArray>, lineOps);
        QFETCH(QList<QByteArray>, patchOps);
        QFETCH(int, leastPatches);
        ShownPlot plot;
        // A flat surface, on which every mesh line is in sight.
        plot.graph.insertFunction(QStringLiteral("0"), -1, 1, -1, 1, -1, 1);
        plot.graph.setFilledMesh();
        // A mesh colour that nothing else of the plot has.
        plot.graph.updateColors(Qt::green, Qt::black, Qt::black, Qt::black, Qt::white, Qt::black);
        const QString file = plot.path(QStringLiteral("plot.") + format);
        QCOMPARE(errorOf(plot.graph, file, format), QString());
        const VectorStrokes strokes(contents(file), "0 1 0", colourOp, lineOps, patchOps);
        // Every piece of the mesh over the formula's 41 x 31 points, not only its border.
        QVERIFY2(strokes.linePieces >= 41 * 30 + 31 * 40,
                 qPrintable(QString::number(strokes.linePieces)));
        QVERIFY2(strokes.patches >= leastPatches, qPrintable(QString::number(strokes.patches)));
    }

    void pdfExportWritesAVectorPdf()
    {
        ShownPlot plot;
        const QString file = plot.path(QStringLiteral("plot.pdf"));
        plot.graph.exportPDF(file);
        QVERIFY(contents(file).startsWith("%PDF"));
    }

    void fileNameCannotBreakTheFilesHeader_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "surface.pdf"
                               << "surface.pdf";
        QTest::newRow("brackets") << "a) >> (b.pdf"
                                  << "a >> b.pdf";
        QTest::newRow("backslash") << "c\\.pdf"
                                   << "c.pdf";
    }

    void fileNameCannotBreakTheFilesHeader()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        ShownPlot plot;
        const QString file = plot.path(name);
        plot.graph.exportPDF(file);
        const PdfDocumentInfo pdf(file);
        QVERIFY(pdf.isPdf());
        // The title names the file, without the folders above it.
        QCOMPARE(pdf.info("Title"), title);
        QCOMPARE(pdf.info("Producer"), QStringLiteral("Kelvaro"));
    }

    void pdfPageIsUprightAsTheWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("wide") << QSize(600, 300);
        QTest::newRow("high") << QSize(300, 500);
    }

    void pdfPageIsUprightAsTheWindow()
    {
        QFETCH(QSize, size);
        ShownPlot plot;
        plot.graph.resize(size);
        QTRY_COMPARE(plot.graph.size(), size);
        const QString file = plot.path(QStringLiteral("plot.pdf"));
        plot.graph.exportPDF(file);
        const QByteArray written = contents(file);
        QVERIFY(written.startsWith("%PDF"));
        // A page laid on its side would be turned back by the reader, the view with it.
        QVERIFY(!written.contains("/Rotate"));
        const QSizeF page = PdfDocumentInfo(file).pageSize();
        QCOMPARE(page.width() > page.height(), size.width() > size.height());
    }

    void otherVectorFormatsAreRefused_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("file");
        QTest::newRow("svg, which the library could write") << "svg"
                                                            << "plot.svg";
        QTest::newRow("unknown format") << "wmf"
                                        << "plot.wmf";
        QTest::newRow("folder that does not exist") << "eps"
                                                    << "none/plot.eps";
    }

    void otherVectorFormatsAreRefused()
    {
        QFETCH(QString, format);
        QFETCH(QString, file);
        ShownPlot plot;
        QCOMPARE(errorOf(plot.graph, plot.path(file), format), format + " not supported");
        QVERIFY(!QFile::exists(plot.path(file)));
    }

    void vectorExportWithoutAFileNameSaysSo()
    {
        MessageBoxRecorder recorder;
        ShownPlot plot;
        QCOMPARE(errorOf(plot.graph, QString(), QStringLiteral("eps")), QString());
        verifyOneBox(recorder, QMessageBox::Critical, QStringLiteral("Error"),
                     QStringLiteral("Please provide a valid file name!"));
    }

    void opaqueImageIsTheFrameBuffer()
    {
        ShownPlot plot;
        const QString file = plot.path(QStringLiteral("plot.png"));
        plot.graph.exportImage(file);
        const QImage image(file);
        QCOMPARE(image.size(), surfaceOf(plot.graph)->size());
        QCOMPARE(image.pixel(0, 0), qRgba(255, 255, 255, 255));
    }

    void transparentImageLosesOnlyPureWhite_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("backgroundShown");
        QTest::newRow("white background") << QColor(Qt::white) << false;
        QTest::newRow("grey background") << QColor(Qt::gray) << true;
    }

    void transparentImageLosesOnlyPureWhite()
    {
        QFETCH(QColor, background);
        QFETCH(bool, backgroundShown);
        ShownPlot plot;
        plot.graph.setTitle(plot.graph.plotTitle(), Qt::white, plot.graph.titleFont());
        plot.graph.setColors(Qt::black, Qt::black, Qt::black, Qt::black, background, Qt::black);
        const QString file = plot.path(QStringLiteral("plot.png"));
        plot.graph.exportImage(file, 100, true);

        const QImage image = QImage(file).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), plot.graph.size());
        QCOMPARE(qAlpha(image.pixel(0, 0)), backgroundShown ? 255 : 0);
        int transparent = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                transparent += qAlpha(pixel) == 0;
                QVERIFY(pixel != qRgba(255, 255, 255, 255));
            }
        }
        // The white title is cut out of the grey background.
        QVERIFY(transparent > 0);
        if (backgroundShown)
            QVERIFY(transparent < image.width() * image.height() / 10);
    }

    void copiedImageHasTheWindowsSize()
    {
        ShownPlot plot;
        QApplication::clipboard()->clear();
        const QImage before = plot.graph.frameImage();
        plot.graph.copyImage();
        QCOMPARE(QApplication::clipboard()->pixmap().size(), plot.graph.size());
        // The software renderer draws a few edge pixels of the mesh differently from frame to
        // frame; a view spoilt by the copy would differ nearly everywhere.
        const QImage after = plot.graph.frameImage();
        QCOMPARE(after.size(), before.size());
        int differing = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                differing += after.pixel(x, y) != before.pixel(x, y);
        QVERIFY2(differing < after.width() * after.height() / 200,
                 qPrintable(QString::number(differing)));
    }

    void printLeavesTheUsersFilesAlone()
    {
        ShownPlot plot;
        QTemporaryDir temporary;
        const TemporaryFolder temporaryFolder(temporary.path());
        const WorkingFolder workingFolder(plot.dir.path());
        const QByteArray mine = "the user's own picture";
        QFile own(plot.path(QStringLiteral("kelvaro.png")));
        QVERIFY(own.open(QIODevice::WriteOnly));
        own.write(mine);
        own.close();

        const QString pdf = plot.path(QStringLiteral("page.pdf"));
        ModalDialogAnswerer answer([&pdf](QDialog *dialog) { printToPdf(dialog, pdf); });
        MessageBoxRecorder recorder;
        plot.graph.print();
        QVERIFY(answer.seen());
        QVERIFY(recorder.boxes.isEmpty());
        const QByteArray page = contents(pdf);
        QVERIFY(page.startsWith("%PDF"));
        // One landscape page with the picture at its pixel size.
        const QRegularExpression mediaBox(
            QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
        const QRegularExpressionMatch box =
            mediaBox.match(QString::fromLatin1(page.constData(), page.size()));
        QVERIFY(box.hasMatch());
        QVERIFY(box.captured(1).toDouble() > box.captured(2).toDouble());
        QVERIFY(page.contains("/Subtype /Image\n/Width 400\n/Height 300\n"));
        QCOMPARE(contents(own.fileName()), mine);
        // The picture printed was the program's own, and it is gone.
        QCOMPARE(QDir(temporary.path()).entryList(QDir::Files), QStringList());
    }

    void printWithoutAPictureSaysSo()
    {
        ShownPlot plot;
        // A file where the temporary folder should be: nothing can be written below it.
        const QString notAFolder = plot.path(QStringLiteral("file"));
        QFile(notAFolder).open(QIODevice::WriteOnly);
        const TemporaryFolder temporaryFolder(notAFolder);
        const QString pdf = plot.path(QStringLiteral("page.pdf"));
        ModalDialogAnswerer answer([&pdf](QDialog *dialog) { printToPdf(dialog, pdf); });
        MessageBoxRecorder recorder;
        plot.graph.print();
        QVERIFY(answer.seen());
        // The box of the about kind, which shows the application's icon.
        verifyOneBox(recorder, QMessageBox::NoIcon, QStringLiteral("IO Error"),
                     QStringLiteral("Could not print: <h4>Graph1</h4>."));
        QVERIFY(!QFile::exists(pdf));
    }

    void cancelledPrintDialogPrintsNothing()
    {
        ShownPlot plot;
        MessageBoxRecorder recorder;
        ModalDialogAnswerer answer([](QDialog *dialog) { dialog->reject(); });
        plot.graph.print();
        QVERIFY(answer.seen());
        QVERIFY(recorder.boxes.isEmpty());
    }
};

QTEST_MAIN(TestGraph3DExport)
#include "tst_Graph3DExport.moc"
