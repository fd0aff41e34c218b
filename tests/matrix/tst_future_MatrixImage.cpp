// The image format below is linked into this test the way image plug-ins are linked in.
#define QT_STATICPLUGIN

#include "common/MatrixInProject.h"
#include "common/MessageBoxAnswer.h"
#include "matrix/Matrix.h"
#include "scripting/MuParserScripting.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QImageIOHandler>
#include <QImageIOPlugin>
#include <QPointer>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QtPlugin>
#include <QtTest>

#include <memory>

namespace {

// Cancels the conversion's progress dialog as soon as it exists, as a user pressing Cancel.
class ProgressCanceller : public QObject
{
public:
    ProgressCanceller()
    {
        // The dialog appears inside a blocking import call, so it can't be cancelled from the
        // test's own sequence. The timer reaches it whenever the import lets events run.
        connect(&m_poll, &QTimer::timeout, this, [this] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (auto *progress = qobject_cast<QProgressDialog *>(widget)) {
                    // The modality is noted before cancelling, while the dialog is certain to
                    // exist; the test reads it after the import has returned.
                    modality = progress->windowModality();
                    progress->cancel();
                    ++cancelled;
                }
            }
        });
        // An interval of 0 fires on each pass of the event loop, so even a short conversion is
        // likely to be met.
        m_poll.start(0);
    }

    // Counts cancel calls, not dialogs: a dialog still present at the next timeout is counted
    // again. Tests should therefore ask for more than 0 and not for an exact number.
    int cancelled = 0;
    Qt::WindowModality modality = Qt::NonModal;

private:
    QTimer m_poll;
};

// Files of the format "huge" declare more pixels than any matrix may have, and count how
// often their pixels are decoded.
class HugeImageHandler : public QImageIOHandler
{
public:
    bool canRead() const override { return true; }
    bool read(QImage *image) override
    {
        // Counting here reveals whether a reader went beyond asking for the size. The image handed
        // back is a mere 1 x 1 and doesn't match the declared size.
        ++decodings;
        *image = QImage(1, 1, QImage::Format_RGB32);
        return true;
    }
    // Offering the size as an option lets a reader learn it without a call to read().
    bool supportsOption(ImageOption option) const override { return option == Size; }
    QVariant option(ImageOption option) const override
    {
        // With a width of 1, the height alone is one more than MaxCount, so the declared image is
        // just over the limit.
        return option == Size ? QVariant(QSize(1, future::Matrix::MaxCount + 1)) : QVariant();
    }

    static int decodings;
};

// The count is static because Qt creates the handlers through the plug-in, and the test never gets
// hold of one.
int HugeImageHandler::decodings = 0;

class HugeImagePlugin : public QImageIOPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "tst_future_MatrixImage.json")

public:
    Capabilities capabilities(QIODevice *, const QByteArray &format) const override
    {
        // Other formats, and the empty name Qt passes when it probes by content, get no
        // capabilities, so this plug-in doesn't interfere with the PNG and BMP files.
        return format == "huge" ? CanRead : Capabilities();
    }
    QImageIOHandler *create(QIODevice *device, const QByteArray &format) const override
    {
        // The caller takes ownership of the handler. It has to leave here with its device and
        // format set, as Qt expects from a plug-in.
        auto *handler = new HugeImageHandler;
        handler->setDevice(device);
        handler->setFormat(format);
        return handler;
    }
};

// The 74 bytes of a one-bit bitmap whose header declares 16777225 x 5 pixels, which would
// need some ten megabytes of pixel rows.
QByteArray sparseBmp()
{
    return QByteArray::fromHex("424d4a000000000000003e0000002800000009000001050000000100010000"
                               "0000000c000000610f0000610f0000020000000200000000000000ffffff00ff"
                               "ff0000ffff0000ffff6893");
}

// A file of \a width by \a height pixels, all of \a colour, in \a folder.
QString imageFile(const QTemporaryDir &folder, int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    // The file name is fixed, so a second call with the same folder overwrites the first image.
    // The returned path is valid as long as the folder object lives, since QTemporaryDir removes
    // its contents when destroyed.
    const QString name = folder.filePath(QStringLiteral("image.png"));
    image.save(name);
    return name;
}

} // namespace

// Registers the plug-in during static initialisation, so Qt's image readers know the format before
// the first test runs.
Q_IMPORT_PLUGIN(HugeImagePlugin)

class TestFutureMatrixImage : public QObject
{
    Q_OBJECT

private slots:
    void pixelsBecomeGreyValues()
    {
        // The top line: red, green, white; the bottom line: blue, black, a grey with alpha.
        QImage image(3, 2, QImage::Format_ARGB32);
        image.setPixel(0, 0, qRgb(255, 0, 0));
        image.setPixel(1, 0, qRgb(0, 255, 0));
        image.setPixel(2, 0, qRgb(255, 255, 255));
        image.setPixel(0, 1, qRgb(0, 0, 255));
        image.setPixel(1, 1, qRgb(0, 0, 0));
        image.setPixel(2, 1, qRgba(100, 100, 100, 255));
        const std::unique_ptr<future::Matrix> matrix(future::Matrix::fromImage(image));
        QVERIFY(matrix);
        QCOMPARE(matrix->name(), QStringLiteral("Matrix 1"));
        QCOMPARE(matrix->rowCount(), 2);
        QCOMPARE(matrix->columnCount(), 3);
        // The image's top line is the matrix's last row.
        QCOMPARE(matrix->rowCells(1, 0, 2), QVector<double>({87, 127, 255}));
        // Grey is (11 * red + 16 * green + 5 * blue) / 32 in whole numbers. Pure blue gives 1275 /
        // 32 = 39, pure red 2805 / 32 = 87 and pure green 4080 / 32 = 127, while an equal grey of
        // 100 stays 100.
        QCOMPARE(matrix->rowCells(0, 0, 2), QVector<double>({39, 0, 100}));
    }

    void windowFromImageHasOneCellPerPixel()
    {
        QImage image(640, 480, QImage::Format_RGB32);
        image.fill(qRgb(10, 20, 30));
        Matrix *window = Matrix::fromImage(image, new MuParserScripting(nullptr));
        QVERIFY(window);
        // The part deletes its window.
        const std::unique_ptr<future::Matrix> part(window->matrix());
        QCOMPARE(window->numRows(), 480);
        QCOMPARE(window->numCols(), 640);
        QCOMPARE(window->name(), QStringLiteral("Matrix 1"));
        // The sum is 110 + 320 + 150 = 580, and the integer division by 32 gives 18 before the
        // conversion to double. The cell is the one with the highest row and column, so the fill
        // has to reach the far corner.
        QCOMPARE(window->cell(479, 639), double((11 * 10 + 16 * 20 + 5 * 30) / 32));
    }

    void importReplacesEverythingAsOneStep()
    {
        QTemporaryDir folder;
        const QString file = imageFile(folder, 4, 3, qRgb(255, 255, 255));
        // The matrix starts with coordinates, a format and a value that differ from what the
        // import leaves, so that both the replacement and its undo can be seen.
        MatrixInProject m(2, 2, [](future::Matrix &matrix) {
            matrix.setCoordinates(1, 10, 1, 10);
            matrix.setNumericFormat('e');
            matrix.setCell(0, 0, -5);
        });
        m.matrix->setComment(QStringLiteral("kept"));
        // Setting the comment may have left a step behind; clearing the stack makes the later
        // count cover the import alone.
        m.stack()->clear();
        QVERIFY(m.matrix->importImage(file));
        QCOMPARE(m.matrix->rowCount(), 3);
        QCOMPARE(m.matrix->columnCount(), 4);
        QCOMPARE(m.matrix->cell(2, 3), 255.0);
        QCOMPARE(m.matrix->xEnd(), 1.0);
        // The import replaces the format 'e' along with the cells and coordinates, while the name
        // and comment belong to the matrix and stay.
        QCOMPARE(m.matrix->numericFormat(), 'f');
        QCOMPARE(m.matrix->name(), QStringLiteral("M"));
        QCOMPARE(m.matrix->comment(), QStringLiteral("kept"));
        // The expected path is canonical because the temporary folder may be reached through a
        // symbolic link.
        QCOMPARE(future::Matrix::globalSetting(QStringLiteral("images_path")).toString(),
                 QDir(folder.path()).canonicalPath());
        QCOMPARE(m.stack()->count(), 1);
        // A single undo has to bring back the size, the values, the coordinates and the format
        // together.
        m.stack()->undo();
        QCOMPARE(m.cells(), QStringLiteral("-5 0; 0 0"));
        QCOMPARE(m.matrix->xEnd(), 10.0);
        QCOMPARE(m.matrix->numericFormat(), 'e');
    }

    void failedImportChangesNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("told");
        // The %1 stays open here, because the path is known only once the test has made its
        // temporary folder; arg() fills it in at the comparison.
        const QString failed = QStringLiteral("Import of image '%1' failed");
        QTest::newRow("unreadable file") << "missing" << failed;
        QTest::newRow("conversion cancelled") << "readable" << failed;
        QTest::newRow("more pixels than a matrix may have")
            << "huge"
            << QStringLiteral("The image '%1' of 1 x ")
                   + QString::number(future::Matrix::MaxCount + 1)
                   + QStringLiteral(" pixels is too large for a matrix.");
        // A one-bit image of 16777225 x 5 pixels in 74 bytes, which would take seconds and
        // gigabytes to decode and convert.
        QTest::newRow("more pixels than the file holds")
            << "bmp"
            << QStringLiteral("The image '%1' declares 16777225 x 5 pixels, far more than its 74 "
                              "bytes can hold.");
    }

    void failedImportChangesNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, told);
        const bool readable = kind == QLatin1String("readable");
        QTemporaryDir folder;
        // The "missing" row keeps this name, and no file is ever created under it.
        QString file = folder.filePath(QStringLiteral("none.png"));
        if (readable) {
            file = imageFile(folder, 50, 4, qRgb(1, 2, 3));
        } else if (kind == QLatin1String("huge")) {
            file = folder.filePath(QStringLiteral("image.huge"));
            QFile header(file);
            QVERIFY(header.open(QIODevice::WriteOnly) && header.write("huge") == 4);
        } else if (kind == QLatin1String("bmp")) {
            file = folder.filePath(QStringLiteral("image.bmp"));
            QFile bmp(file);
            // The length is checked because the expected message names 74 bytes.
            QVERIFY(bmp.open(QIODevice::WriteOnly) && bmp.write(sparseBmp()) == 74);
        }
        // The count is static and would otherwise carry over from an earlier data row.
        HugeImageHandler::decodings = 0;
        MatrixInProject m(2, 2);
        m.fill({{1, 2}, {3, 4}});
        // Both helpers have to be in place before the import, since the progress dialog and the
        // message box appear while that call is still running.
        const ProgressCanceller canceller;
        const MessageBoxAnswer answer(QStringLiteral("OK"));
        QVERIFY(!m.matrix->importImage(file));
        QVERIFY(answer.answered);
        QCOMPARE(answer.title, QStringLiteral("Error importing image"));
        QCOMPARE(answer.text, told.arg(file));
        QCOMPARE(m.cells(), QStringLiteral("1 2; 3 4"));
        QCOMPARE(m.stack()->count(), 0);
        // The folder is kept even for a file that does not read.
        QCOMPARE(future::Matrix::globalSetting(QStringLiteral("images_path")).toString(),
                 QDir(folder.path()).canonicalPath());
        // Only the readable image gets as far as the conversion, so the other rows have no
        // progress dialog to cancel.
        if (readable) {
            QVERIFY(canceller.cancelled > 0);
            // Application modality keeps the user from editing other windows while the conversion
            // lets events run.
            QCOMPARE(canceller.modality, Qt::ApplicationModal);
        }
        // Its size alone refuses an image too large: its pixels are never decoded.
        QCOMPARE(HugeImageHandler::decodings, 0);
    }

    void targetDeletedDuringTheImport()
    {
        QTemporaryDir folder;
        const QString file = imageFile(folder, 50, 4, qRgb(1, 2, 3));
        // A plain pointer is used because the timer's function deletes the matrix; a smart pointer
        // here would delete it a second time.
        auto *matrix = new future::Matrix(1, 1, QStringLiteral("gone"));
        QPointer<future::Matrix> target(matrix);
        // The timer can't fire before control returns to an event loop, so the deletion falls
        // inside importImage(), when the conversion processes events.
        QTimer::singleShot(0, matrix, [matrix] { delete matrix; });
        // After the deletion the call may not touch its own members any more; it has to notice the
        // loss and return false.
        QVERIFY(!matrix->importImage(file));
        // No events run between the call and this line, so a null pointer proves that the matrix
        // was deleted during the import.
        QVERIFY(target.isNull());
    }
};

QTEST_MAIN(TestFutureMatrixImage)
#include "tst_future_MatrixImage.moc"
