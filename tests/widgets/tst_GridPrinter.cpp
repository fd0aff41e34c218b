/*
 * Checks the printing of table and matrix grids in two ways. Layout tests paint onto a recording
 * device that keeps the texts of each page, so the order and the page breaks can be compared
 * exactly. PDF tests write files into a temporary folder and read back only the creator and the
 * number of pages. Headers and row numbers come from the view, whereas cell texts come from a
 * function passed to the printer.
 */
#include "common/PdfDocumentInfo.h"
#include "common/RecordingPageDevice.h"
#include "common/TableWindow.h"

#include "core/Project.h"
#include "matrix/Matrix.h"
#include "matrix/MatrixViewWidget.h"
#include "matrix/future_Matrix.h"
#include "scripting/MuParserScripting.h"
#include "table/Table.h"
#include "table/TableViewWidget.h"
#include "widgets/GridPrinter.h"

#include <QHeaderView>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A4 at 100 dots per inch.
constexpr int PageWidth = 826;
// 297 mm / 25.4 * 100 is 1169.3, cut to 1169; in the same way the width of 210 mm gives 826.8, cut
// to 826.
constexpr int PageHeight = 1169;
constexpr int Dpi = 100;

// What the printer of \a view puts on each page of an A4 device at 100 dots per inch.
QList<QStringList> printedPages(const QTableView *view, const GridPrinter::CellText &text)
{
    RecordingPageDevice device(PageWidth, PageHeight, Dpi);
    QPainter painter(&device);
    const int pages =
        GridPrinter(view, text, QFont()).paint(painter, device, GridPrinter::margin(device));
    painter.end();
    // A failing QCOMPARE returns without a value, which a function returning a list cannot do, so
    // it sits in a lambda of its own. A mismatch is recorded, and the pages are returned all the
    // same.
    [&] {
        QCOMPARE(pages, device.pages.size());
    }();
    return device.pages;
}

// The painted texts without the tabs that cells and row numbers carry, and without the
// empty cells.
QStringList trimmed(const QStringList &texts)
{
    QStringList shown;
    for (const QString &text : texts) {
        if (!text.trimmed().isEmpty())
            shown << text.trimmed();
    }
    return shown;
}

// The QPointer does not own the window and turns null if the window is deleted. As the project is
// declared first, it is destroyed last.
struct MatrixWindow {
    MatrixWindow(int rows, int columns)
        : window(new Matrix(new MuParserScripting(nullptr), rows, columns, QString()))
    {
        project.addChild(window->matrix());
    }
    Project project;
    QPointer<Matrix> window;
};

} // namespace

class TestGridPrinter : public QObject
{
    Q_OBJECT

private slots:
    void marginIsOneCentimetreAtTheResolution_data();
    void marginIsOneCentimetreAtTheResolution();
    void printsHeadersRowNumbersAndCells();
    void continuesRowsOnNewPagesWithoutHeaders();
    void printsColumnsBeyondThePageOnFurtherPages();
    void printsATableWithoutColumns();
    void worksheetPdfNamesItsCreatorAndBreaksPages();
    void matrixPdfNamesItsCreatorAndBreaksPages();
    void unwritablePdfPrintsNothing();

private:
    // Removed with its contents when the test object is destroyed; each test uses its own file
    // name in it.
    QTemporaryDir m_dir;
};

void TestGridPrinter::marginIsOneCentimetreAtTheResolution_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("margin");
    // One centimetre is dpi / 2.54, cut to whole dots: 96 gives 37.8 and so 37, 100 gives 39.4 and
    // so 39, 300 gives 118.1 and so 118.
    QTest::newRow("96 dpi") << 96 << 37;
    QTest::newRow("100 dpi") << 100 << 39;
    QTest::newRow("300 dpi") << 300 << 118;
}

void TestGridPrinter::marginIsOneCentimetreAtTheResolution()
{
    QFETCH(int, dpi);
    QFETCH(int, margin);
    QPdfWriter writer(m_dir.filePath(QStringLiteral("margin.pdf")));
    writer.setResolution(dpi);
    QCOMPARE(GridPrinter::margin(writer), margin);
}

void TestGridPrinter::printsHeadersRowNumbersAndCells()
{
    TableWindow w({QStringLiteral("x"), QStringLiteral("y")}, 2);
    // Text columns keep the letters entered below as they are.
    w.window->setColumnType(0, Kelvaro::Text);
    w.window->setColumnType(1, Kelvaro::Text);
    w.window->setText(0, 0, QStringLiteral("a"));
    w.window->setText(0, 1, QStringLiteral("b"));
    w.window->setText(1, 0, QStringLiteral("c"));
    const QList<QStringList> pages =
        printedPages(w.grid(), [&](int row, int column) { return w.window->text(row, column); });
    QCOMPARE(pages.size(), 1);
    // The empty cell paints nothing but its lines.
    QCOMPARE(trimmed(pages.first()), (QStringList{"x[X]", "y[Y]", "1", "a", "b", "2", "c"}));
}

void TestGridPrinter::continuesRowsOnNewPagesWithoutHeaders()
{
    const int rows = 200;
    TableWindow w({QStringLiteral("x")}, rows);
    const QList<QStringList> pages = printedPages(w.grid(), [](int, int) { return QString(); });
    QVERIFY(pages.size() > 1);
    QCOMPARE(pages.first().first(), QStringLiteral("x[X]"));
    QStringList numbers;
    for (const QStringList &page : pages)
        numbers << trimmed(page);
    // Takes away the single column header of the first page. The cells are empty and already
    // dropped, so exactly one number per row must be left; a header repeated on a later page would
    // spoil the count.
    numbers.removeFirst();
    QCOMPARE(numbers.size(), rows);
    QCOMPARE(numbers.last(), QString::number(rows));
    // Every later page starts with a row number, not with a header.
    for (int i = 1; i < pages.size(); ++i)
        QCOMPARE(pages.at(i).first().trimmed().toInt() > 0, true);
}

void TestGridPrinter::printsColumnsBeyondThePageOnFurtherPages()
{
    // Two columns 300 wide fit across A4, three do not.
    TableWindow w({"a", "b", "c", "d", "e"}, 2);
    // The five columns are split 2 + 2 + 1, which makes three pages.
    for (int i = 0; i < 5; ++i)
        w.window->setColumnWidth(i, 300);
    const QList<QStringList> pages = printedPages(
        w.grid(), [](int row, int column) { return QStringLiteral("%1:%2").arg(row).arg(column); });
    QCOMPARE(pages.size(), 3);
    QCOMPARE(trimmed(pages.at(0)),
             (QStringList{"a[X]", "b[Y]", "1", "0:0", "0:1", "2", "1:0", "1:1"}));
    // A page of further columns starts again with its own headers and repeats the row numbers,
    // unlike a page that only continues the rows.
    QCOMPARE(trimmed(pages.at(1)),
             (QStringList{"c[Y]", "d[Y]", "1", "0:2", "0:3", "2", "1:2", "1:3"}));
    QCOMPARE(trimmed(pages.at(2)), (QStringList{"e[Y]", "1", "0:4", "2", "1:4"}));
}

void TestGridPrinter::printsATableWithoutColumns()
{
    // With no columns there are neither headers nor cells, yet the row numbers still make a page.
    TableWindow w({}, 3);
    const QList<QStringList> pages = printedPages(w.grid(), [](int, int) { return QString(); });
    QCOMPARE(pages.size(), 1);
    QCOMPARE(trimmed(pages.first()), (QStringList{"1", "2", "3"}));
}

void TestGridPrinter::worksheetPdfNamesItsCreatorAndBreaksPages()
{
    TableWindow w({QStringLiteral("x"), QStringLiteral("y")}, 200);
    const QString fileName = m_dir.filePath(QStringLiteral("table.pdf"));
    w.window->exportPDF(fileName);
    const PdfDocumentInfo pdf(fileName);
    QVERIFY(pdf.isPdf());
    QCOMPARE(pdf.info("Creator"), QStringLiteral("Kelvaro"));
    QVERIFY2(pdf.pageCount() > 1, qPrintable(QString::number(pdf.pageCount())));

    const QString small = m_dir.filePath(QStringLiteral("small.pdf"));
    // Shrinking the same table to three rows shows that the number of pages follows the content,
    // and print() with a file name is a second way to a PDF.
    w.window->setNumRows(3);
    w.window->print(small);
    QCOMPARE(PdfDocumentInfo(small).pageCount(), 1);
}

void TestGridPrinter::matrixPdfNamesItsCreatorAndBreaksPages()
{
    MatrixWindow m(150, 3);
    m.window->setCell(0, 0, 1.5);
    const QString fileName = m_dir.filePath(QStringLiteral("matrix.pdf"));
    m.window->exportPDF(fileName);
    const PdfDocumentInfo pdf(fileName);
    QVERIFY(pdf.isPdf());
    QCOMPARE(pdf.info("Creator"), QStringLiteral("Kelvaro"));
    QVERIFY(pdf.pageCount() > 1);

    // Row headers and cells in the matrix's own texts, after the three column headers.
    const auto *view = m.window->findChild<MatrixViewWidget *>();
    const QList<QStringList> pages =
        printedPages(view, [&](int row, int column) { return m.window->text(row, column); });
    const QString rowHeader = view->model()->headerData(0, Qt::Vertical).toString();
    // Positions 0 to 2 hold the three column headers, so the next two texts are the first row's
    // header and its first cell. Comparing with the matrix's own text keeps the number format out
    // of the test.
    QCOMPARE(trimmed(pages.first()).mid(3, 2), (QStringList{rowHeader, m.window->text(0, 0)}));
}

void TestGridPrinter::unwritablePdfPrintsNothing()
{
    TableWindow w({QStringLiteral("x")});
    // The folders in this path are never created, so the file cannot be opened. print() must
    // report that by returning false and leave no file behind.
    const QString fileName = m_dir.filePath(QStringLiteral("missing/folder/t.pdf"));
    QVERIFY(!GridPrinter(
                 w.grid(), [](int, int) { return QString(); }, QFont())
                 .print(fileName));
    QVERIFY(!QFile::exists(fileName));
}

QTEST_MAIN(TestGridPrinter)
#include "tst_GridPrinter.moc"
