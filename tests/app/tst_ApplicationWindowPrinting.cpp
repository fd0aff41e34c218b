/*
 * Checks what the main window does when it prints, loads or imports pictures, saves a note and
 * walks through the undo history. A slot puts an answerer or recorder in place and then calls the
 * command, since the command blocks in its dialog until it is answered. The files go into a
 * temporary folder made anew by init() for each slot. The tests of huge pictures write small files
 * whose headers declare far more pixels than follow, and expect a refusal that leaves the list of
 * windows as it was.
 */
#include "app/ApplicationWindow.h"
#include "common/EventsDelivered.h"
#include "common/FileDialogAnswer.h"
#include "common/FolderWithRow.h"
#include "common/MainWindowTest.h"
#include "common/MessageBoxRecorder.h"
#include "common/PdfDocumentInfo.h"
#include "common/PrintDialogAnswer.h"
#include "common/WindowNames.h"
#include "core/MemoryBudget.h"
#include "core/Project.h"
#include "matrix/Matrix.h"
#include "matrix/future_Matrix.h"
#include "plot2d/Graph.h"
#include "plot2d/ImageMarker.h"
#include "plot2d/MultiLayer.h"
#include "plot2d/Plot.h"
#include "project/FolderListItem.h"
#include "project/FolderListView.h"
#include "scripting/Note.h"
#include "table/Table.h"
#include "widgets/Folder.h"
#include "widgets/Workspace.h"

#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QUndoView>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

//! A 24-bit BMP file of \a width x \a height pixels that holds its headers and only
//! \a pixelBytes bytes of pixels: its size is all a reader can learn from it.
QByteArray bmpHeaders(qint32 width, qint32 height, int pixelBytes)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // BMP stores its numbers with the low byte first, while QDataStream writes the high byte first
    // unless told otherwise.
    out.setByteOrder(QDataStream::LittleEndian);
    // The pixels start after the file header of 14 bytes and the information header of 40.
    const quint32 pixelsAt = 54;
    // Raw, because the stream operator for a C string would put its length in front.
    out.writeRawData("BM", 2);
    out << quint32(pixelsAt + pixelBytes) << quint16(0) << quint16(0) << pixelsAt;
    out << quint32(40) << width << height << quint16(1) << quint16(24) << quint32(0) << quint32(0)
        << qint32(2835) << qint32(2835) << quint32(0) << quint32(0);
    // Appended past the stream, whose own position stays at 54: nothing may be written through it
    // after this. With 20 bytes of pixels the file has 74.
    bytes.append(QByteArray(pixelBytes, '\0'));
    return bytes;
}

} // namespace

class TestApplicationWindowPrinting : public MainWindowTest
{
    Q_OBJECT

private:
    // Giving it a new value deletes the previous folder with its files, so slots do not see each
    // other's pictures.
    std::unique_ptr<QTemporaryDir> m_dir;

    QString picture(const QString &name) const
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString path = m_dir->filePath(name);
        // The format comes from the suffix of the name, so the callers' .png makes a PNG file.
        image.save(path);
        return path;
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        MainWindowTest::init();
    }

    void emptyGraphWindowWarnsAndFolderRowPrintsNothing()
    {
        MessageBoxRecorder boxes;
        // Built by hand, since the windows that newGraph() makes come with a layer and the warning
        // needs one without.
        auto *empty = new MultiLayer(QString());
        m_main->initMultilayerPlot(empty, QStringLiteral("Graph1"));
        // Rejects a print dialog should one open after all, so that the slot fails at the check of
        // seen() instead of hanging.
        ModalDialogAnswerer unexpected([](QDialog *dialog) { dialog->reject(); });
        m_main->print();
        QCOMPARE(
            boxes.texts(),
            QStringList{"Warning: <h4>There are no plot layers available in this window.</h4>"});

        folderWithRow(m_main->currentFolder(), QStringLiteral("sub"));
        m_main->changeFolder(m_main->currentFolder(), true);
        FolderListView *list = m_main->windowListView();
        // The list mixes rows of windows and of folders, and the type tells them apart; printing
        // is then asked for while a folder row is current.
        QTreeWidgetItem *folderRow = nullptr;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->type() == FolderListItem::FolderType)
                folderRow = list->topLevelItem(i);
        QVERIFY(folderRow);
        list->setCurrentItem(folderRow);
        m_main->printWindow();
        QVERIFY(eventsDelivered());
        QVERIFY(shownDialogs().isEmpty());
        // Still the one warning from the empty graph window: the folder row has added none.
        QCOMPARE(boxes.boxes.size(), 1);
        QVERIFY(!unexpected.seen());
    }

    void allPlotsPrintOnePageEach()
    {
        m_main->newGraph();
        // The worksheet and the matrix must not get pages. The two pages are those of the graph in
        // the first folder and of the hidden graph in the sub folder.
        m_main->newTable();
        m_main->newMatrix();
        Folder *sub = folderWithRow(m_main->currentFolder(), QStringLiteral("sub"));
        m_main->changeFolder(sub);
        m_main->hideWindow(m_main->newGraph(QStringLiteral("Graph")));
        const QString pdf = m_dir->filePath(QStringLiteral("all.pdf"));
        PrintDialogAnswer answer(pdf);
        m_main->printAllPlots();
        QVERIFY(answer.answered());
        PdfDocumentInfo info(pdf);
        QVERIFY(info.isPdf());
        QCOMPARE(info.pageCount(), 2);
    }

    void loadedPictureMakesABareGraphWindow()
    {
        // Two graphs beforehand, so the window for the picture has to take the third number.
        m_main->newGraph();
        m_main->newGraph();
        const QString file = picture(QStringLiteral("red.png"));
        FileDialogAnswer answer(file);
        m_main->loadImage();
        QVERIFY(answer.answered());
        auto *plot = qobject_cast<MultiLayer *>(m_main->workspace()->activeProjectWindow());
        QVERIFY(plot);
        QCOMPARE(plot->name(), QStringLiteral("Graph3"));
        QCOMPARE(plot->windowLabel(), file);
        QCOMPARE(answer.title, QStringLiteral("Load image from file"));
        QVERIFY(answer.filters.first().startsWith(QStringLiteral("Images ( *.bmp ")));
        // All formats together, one filter for each, and the empty one after the last ";;".
        QCOMPARE(answer.filters.size(), QImageReader::supportedImageFormats().size() + 2);
        bool listed = false;
        // Looks for one row that has both the name in column 0 and the file as the label in column
        // 4; the iterator also visits rows below other rows.
        for (QTreeWidgetItemIterator it(m_main->windowListView()); *it; ++it)
            listed = listed || ((*it)->text(0) == plot->name() && (*it)->text(4) == file);
        QVERIFY(listed);
        QCOMPARE(plot->layers(), 1);
        Graph *layer = plot->activeGraph();
        QVERIFY(layer->plotWidget()->title().isEmpty());
        // One flag for each of the four axes. With the empty title and the missing legend this
        // leaves the picture alone on the layer.
        QCOMPARE(layer->enabledAxes(), QVector<bool>(4, false));
        QVERIFY(!layer->legend());
        QVERIFY(!layer->ignoresResizeEvents());
        QCOMPARE(layer->imageMarkerKeys().size(), 1);
    }

    void droppedPictureKeepsTheImagesFolderAndUnreadableOneWarns()
    {
        const QString before = m_main->imagesDirPath();
        QVERIFY(m_main->loadImage(picture(QStringLiteral("red.png"))));
        // A path given directly must not move the folder that the dialog starts in, whereas an
        // import through the dialog does, as the next slot checks.
        QCOMPARE(m_main->imagesDirPath(), before);

        MessageBoxRecorder boxes;
        const QString bad = m_dir->filePath(QStringLiteral("bad.png"));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Text under a .png name: the file exists and opens, so the failure comes from reading the
        // picture.
        file.write("no picture");
        file.close();
        const int windows = m_main->windowsList().size();
        QVERIFY(!m_main->loadImage(bad));
        // The window must not be left behind empty when its picture cannot be read.
        QCOMPARE(m_main->windowsList().size(), windows);
        QCOMPARE(boxes.boxes.size(), 1);
        QVERIFY(boxes.boxes.first().text.contains(bad));
    }

    void importedPicturesBecomeNumberedMatrices()
    {
        const QString file = picture(QStringLiteral("red.png"));
        {
            // The braces end the answerer's life before the import by path, which has to do
            // without a dialog.
            FileDialogAnswer answer(file);
            QVERIFY(m_main->importImage());
            QCOMPARE(answer.title, QStringLiteral("Import image from file"));
        }
        QCOMPARE(m_main->imagesDirPath(), m_dir->path());
        QVERIFY(m_main->importImage(file));
        QCOMPARE(windowNames(m_main->currentFolder()->windowsList()),
                 (QStringList{"Matrix1", "Matrix2"}));
        const QString missing = m_dir->filePath(QStringLiteral("missing.png"));
        MessageBoxRecorder boxes;
        QVERIFY(!m_main->importImage(missing));
        QCOMPARE(
            boxes.texts(),
            QStringList{
                QStringLiteral("Error importing image: Import of image '%1' failed").arg(missing)});
    }

    void imageTooLargeForAMatrixIsRefusedBeforeDecoding_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // In bytes, with 0 for the real budget. The last row has 16777225 * 5 = 83886125 pixels,
        // which as doubles take about 671 million bytes against a budget of about 268 million.
        QTest::addColumn<qint64>("budget");
        // 74 bytes each: the headers and a few pixels.
        QTest::newRow("wider than a matrix may be")
            << future::Matrix::MaxCount + 1 << 1 << qint64(0);
        QTest::newRow("higher than a matrix may be")
            << 1 << future::Matrix::MaxCount + 1 << qint64(0);
        // Within the counts, beyond the memory: the budget is made small, so the size is too.
        QTest::newRow("more pixels than the memory holds") << 16777225 << 5 << (qint64(256) << 20);
    }

    void imageTooLargeForAMatrixIsRefusedBeforeDecoding()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(qint64, budget);
        // An optional lets the override live to the end of the slot, beyond the if that makes it,
        // and stay absent when the row asks for none.
        std::optional<MemoryBudget::Override> smaller;
        if (budget > 0)
            smaller.emplace(budget);
        const QString file = m_dir->filePath(QStringLiteral("huge.bmp"));
        QFile bmp(file);
        QVERIFY(bmp.open(QIODevice::WriteOnly));
        QVERIFY(bmp.write(bmpHeaders(width, height, 20)) == 74);
        bmp.close();
        // The size can be had from the headers alone. This check makes sure of it, as otherwise
        // the refusal might come from an unreadable file.
        QCOMPARE(QImageReader(file).size(), QSize(width, height));
        const int windows = m_main->windowsList().size();
        MessageBoxRecorder boxes;
        QVERIFY(!m_main->importImage(file));
        QCOMPARE(boxes.texts(),
                 QStringList{
                     QStringLiteral(
                         "Error importing image: The image '%1' of %2 x %3 pixels is too large for "
                         "a matrix.")
                         .arg(file)
                         .arg(width)
                         .arg(height)});
        QCOMPARE(boxes.boxes.at(0).parent, m_main.get());
        QCOMPARE(m_main->windowsList().size(), windows);
    }

    void imageBeyondItsFileIsRefusedBeforeDecoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The size as the message spells it. The square picture would need 4000 * 4000 * 3 =
        // 48000000 bytes of pixels and brings 20.
        QTest::addColumn<QString>("size");
        // A one-bit image of 16777225 x 5 pixels in 74 bytes, which would take seconds and
        // gigabytes to decode and convert, and a colour image of 4000 x 4000 pixels in as many.
        QTest::newRow("one bit, wide") << QByteArray::fromHex(
            "424d4a000000000000003e0000002800000009000001050000000100010000"
            "0000000c000000610f0000610f0000020000000200000000000000ffffff00ff"
            "ff0000ffff0000ffff6893") << "16777225 x 5";
        QTest::newRow("colour, square") << bmpHeaders(4000, 4000, 20) << "4000 x 4000";
    }

    void imageBeyondItsFileIsRefusedBeforeDecoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, size);
        const QString file = m_dir->filePath(QStringLiteral("sparse.bmp"));
        QFile bmp(file);
        QVERIFY(bmp.open(QIODevice::WriteOnly));
        // The message compared below names 74 bytes, so both rows must have that length.
        QCOMPARE(bmp.write(bytes), qint64(74));
        bmp.close();
        const int windows = m_main->windowsList().size();
        MessageBoxRecorder boxes;
        QVERIFY(!m_main->importImage(file));
        QCOMPARE(boxes.texts(),
                 QStringList{QStringLiteral("Error importing image: The image '%1' declares %2 "
                                            "pixels, far more than its 74 bytes can hold.")
                                 .arg(file, size)});
        QCOMPARE(m_main->windowsList().size(), windows);
    }

    void noteSavedWithTheTextFilterGetsItsExtension()
    {
        Note *note = m_main->newNote();
        note->setText(QStringLiteral("remember"));
        // The name is answered without a suffix, with the text filter chosen; the .txt has to come
        // from the filter.
        FileDialogAnswer answer(m_dir->filePath(QStringLiteral("notes")),
                                QStringLiteral("Text (*.txt *.TXT)"));
        m_main->saveNoteAs();
        QVERIFY(answer.answered());
        QFile saved(m_dir->filePath(QStringLiteral("notes.txt")));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("remember"));
    }

    void undoHistoryMovesAndCancelGoesBack_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("cancel") << false;
        QTest::newRow("ok") << true;
    }

    void undoHistoryMovesAndCancelGoesBack()
    {
        QFETCH(bool, accept);
        // Each matrix puts at least one step on the undo stack, so going back by three stays above
        // the bottom.
        for (int i = 0; i < 4; ++i)
            m_main->newMatrix();
        QUndoStack *stack = m_main->project()->undoStack();
        const int index = stack->index();
        QVERIFY(index >= 4);
        // In a QUndoView row 0 is the state before the first command and row n the state after n
        // of them, so row index - 3 undoes three. Selecting it moves the stack at once, before the
        // dialog is closed.
        ModalDialogAnswerer answer([accept, index](QDialog *dialog) {
            auto *view = dialog->findChild<QUndoView *>();
            view->setCurrentIndex(view->model()->index(index - 3, 0));
            accept ? dialog->accept() : dialog->reject();
        });
        m_main->showUndoRedoHistory();
        QVERIFY(answer.seen());
        // With an index of 4, accepting leaves 1, and cancelling must redo the three steps to
        // return to 4.
        QCOMPARE(stack->index(), accept ? index - 3 : index);
        if (accept) {
            // A new command drops the undone ones: the stack then ends at its index, and the one
            // step added to index - 3 gives index - 2.
            m_main->newMatrix();
            QCOMPARE(stack->count(), stack->index());
            QCOMPARE(stack->index(), index - 2);
        }
    }
};

QTEST_MAIN(TestApplicationWindowPrinting)
#include "tst_ApplicationWindowPrinting.moc"
