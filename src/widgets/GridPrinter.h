#ifndef GRIDPRINTER_H
#define GRIDPRINTER_H

#include <QFont>
#include <QString>

#include <functional>

class QPainter;
class QPagedPaintDevice;
class QTableView;

/**
 * \brief Prints the cells of a grid window as a ruled grid, with the header texts of its view
 * along the top and down the left, to a printer the user chooses or into a PDF file.
 *
 * Worksheets and matrices print this way: the header texts come from the view's item model,
 * the column widths from the view, and the cell texts from the window, as the user sees them.
 * Columns that do not fit across the page go on pages of their own after the rows of the
 * columns before them, so that nothing is dropped.
 */
class GridPrinter
{
public:
    using CellText = std::function<QString(int row, int column)>;

    //! The grid of \a view, written in \a font; \a view and what \a cellText reads must live
    //! as long as the printer.
    GridPrinter(const QTableView *view, CellText cellText, const QFont &font);

    //! Into the PDF file \a fileName, or through the print dialog when the name is empty.
    //! False when the dialog was cancelled or printing could not begin.
    bool print(const QString &fileName) const;

    //! Paints the grid on \a painter, begun on \a device, with \a margin device units around
    //! it, starting new pages as it goes. The number of pages painted.
    int paint(QPainter &painter, QPagedPaintDevice &device, int margin) const;

    //! One centimetre at the vertical resolution of \a device, in its units.
    static int margin(const QPagedPaintDevice &device);

private:
    //! The last column, from \a first on, that fits on a page \a width wide; a column wider
    //! than the page stands alone.
    int lastFittingColumn(int first, int width, int margin) const;
    //! Paints columns \a first to \a last of every row, after the header row; the pages used.
    int paintColumns(QPainter &painter, QPagedPaintDevice &device, int margin, int first,
                     int last) const;

    const QTableView *m_view;
    CellText m_cellText;
    QFont m_font;
};

#endif // GRIDPRINTER_H
