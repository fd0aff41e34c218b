/*
 * Lays the cells of a table view out as ruled pages on a printer or in a PDF file. print()
 * prepares the device and painter and hands both to paint(), which splits the columns into groups
 * that fit the page width and has paintColumns() draw the rows of each group. Column widths are
 * taken from the view, while row heights are measured from the texts in the print font.
 */
#include "widgets/GridPrinter.h"

#include <QHeaderView>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTableView>

namespace {

// Cells and row numbers are measured and drawn with a trailing tab, which keeps empty cells
// one text line high.
const QString Tab = QStringLiteral("\t");

constexpr double InchesPerCentimetre = 0.39370078740157477;

} // namespace

GridPrinter::GridPrinter(const QTableView *view, CellText cellText, const QFont &font)
    : m_view(view), m_cellText(std::move(cellText)), m_font(font)
{ }

bool GridPrinter::print(const QString &fileName) const
{
    // At screen resolution a device unit is about a pixel of the view, so its column widths serve
    // on the page without scaling.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setColorMode(QPrinter::GrayScale);
    if (!fileName.isEmpty()) {
        printer.setCreator(QStringLiteral("Kelvaro"));
        // Setting the format explicitly makes the file a PDF whatever suffix its name has.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(fileName);
    } else {
        QPrintDialog dialog(&printer);
        if (dialog.exec() != QDialog::Accepted)
            return false;
    }
    // Positions count from the paper's corner; the margin is ours.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    paint(painter, printer, margin(printer));
    return painter.end();
}

int GridPrinter::margin(const QPagedPaintDevice &device)
{
    // The fraction is cut off: at 96 units per inch, 96 * 0.3937 = 37.8 gives a margin of 37.
    return int(device.logicalDpiY() * InchesPerCentimetre);
}

int GridPrinter::paint(QPainter &painter, QPagedPaintDevice &device, int margin) const
{
    painter.setFont(m_font);
    const int columns = m_view->model()->columnCount();
    int pages = 0;
    int first = 0;
    // The body runs at least once, so a model without columns still gives a page with its row
    // headers.
    do {
        // paintColumns() leaves its last page open, so the break comes before each further group
        // and not after the final one.
        if (pages > 0)
            device.newPage();
        const int last = lastFittingColumn(first, device.width(), margin);
        pages += paintColumns(painter, device, margin, first, last);
        first = last + 1;
    } while (first < columns);
    return pages;
}

int GridPrinter::lastFittingColumn(int first, int width, int margin) const
{
    const int columns = m_view->model()->columnCount();
    // The first column is taken untested, so paint() advances by at least one column each time.
    // With width 800, margin 37, a row header of 30 and columns of 100, x starts at 167 and stops
    // at 667, since another 100 would pass 763: six columns fit.
    int x = margin + m_view->verticalHeader()->width() + m_view->columnWidth(first);
    int last = first;
    while (last + 1 < columns && x + m_view->columnWidth(last + 1) <= width - margin)
        x += m_view->columnWidth(++last);
    // Without columns this gives -1, and the column loops in paintColumns() do nothing.
    return qMin(last, columns - 1);
}

int GridPrinter::paintColumns(QPainter &painter, QPagedPaintDevice &device, int margin, int first,
                              int last) const
{
    const QAbstractItemModel *model = m_view->model();
    const int rowHeaderWidth = m_view->verticalHeader()->width();
    const int pageHeight = device.height();
    const auto extent = [&painter](const QString &text) {
        return painter.boundingRect(QRect(), Qt::AlignCenter, text).height();
    };
    const auto header = [model](int section, Qt::Orientation orientation) {
        return model->headerData(section, orientation, Qt::DisplayRole).toString();
    };

    // The header row, above the columns only.
    const int headerHeight = extent(header(qMax(first, 0), Qt::Horizontal));
    int x = margin + rowHeaderWidth;
    painter.drawLine(x, margin, x, margin + headerHeight);
    for (int i = first; i <= last; ++i) {
        const int w = m_view->columnWidth(i);
        painter.drawText(QRect(x, margin, w, headerHeight), Qt::AlignCenter,
                         header(i, Qt::Horizontal));
        x += w;
        painter.drawLine(x, margin, x, margin + headerHeight);
    }
    painter.drawLine(margin + rowHeaderWidth, margin, x - 1, margin);
    int y = margin + headerHeight;
    painter.drawLine(margin, y, x - 1, y);

    int pages = 1;
    const int rows = model->rowCount();
    for (int row = 0; row < rows; ++row) {
        const QString rowHeader = header(row, Qt::Vertical) + Tab;
        int h = extent(rowHeader);
        painter.drawLine(margin, y, margin, y + h);
        painter.drawText(QRect(margin, y, rowHeaderWidth, h), Qt::AlignCenter, rowHeader);
        painter.drawLine(margin + rowHeaderWidth, y, margin + rowHeaderWidth, y + h);
        x = margin + rowHeaderWidth;
        for (int column = first; column <= last; ++column) {
            const int w = m_view->columnWidth(column);
            const QString text = m_cellText(row, column) + Tab;
            h = extent(text);
            painter.drawText(QRect(x, y, w, h), Qt::AlignCenter, text);
            x += w;
            painter.drawLine(x, y, x, y + h);
        }
        y += h;
        painter.drawLine(margin, y, x - 1, y);
        // A row that crosses the bottom margin is finished before the break; the last row
        // starts no empty page.
        if (y >= pageHeight - margin && row + 1 < rows) {
            device.newPage();
            ++pages;
            // The header row is not repeated: the rows go on at the top margin, under a line as
            // wide as the row just drawn, whose right edge x still holds.
            y = margin;
            painter.drawLine(margin, margin, x, margin);
        }
    }
    return pages;
}
