#ifndef MATRIXDATA_H
#define MATRIXDATA_H

#include <QRectF>

#include <qwt_raster_data.h>

#include <vector>

class Matrix;

/**
 * \brief The raster data of a spectrogram: a copy of the cells of a matrix window, laid
 * over the matrix's x and y coordinates.
 *
 * Cells that are not finite are replaced when the copy is made, so that they never reach
 * the image or the value range. The x and y intervals run from the matrix's starts to its
 * ends; the value interval from the smallest to the largest stored value, invalid without
 * cells.
 */
class MatrixData : public QwtRasterData
{
public:
    //! A copy of the cells of \a matrix, which is read now and kept, not owned.
    explicit MatrixData(const Matrix *matrix);

    //! A new copy, read afresh from the same matrix; owned by the caller.
    MatrixData *copy() const;
    //! Reads the matrix again, its size, coordinates and cells, as a new copy would.
    void reread();

    const Matrix *matrix() const { return m_matrix; }
    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    //! The width and height of one cell in coordinates.
    double dx() const { return m_dx; }
    double dy() const { return m_dy; }
    double xStart() const { return m_xStart; }
    double yStart() const { return m_yStart; }
    //! The stored value of a cell inside the copy.
    double cell(int row, int column) const
    {
        return m_values[size_t(row) * size_t(m_columns) + size_t(column)];
    }

    //! The value of the cell under (\a x, \a y), 0 outside the copy. A row is found one band
    //! lower than its y coordinate, so that sampling the upper edge of a band reads its own
    //! row.
    double value(double x, double y) const override;
    //! One cell at the matrix origin, so that the image is drawn cell by cell.
    QRectF pixelHint(const QRectF &area) const override;

private:
    const Matrix *m_matrix;
    //! Row by row.
    std::vector<double> m_values;
    int m_rows;
    int m_columns;
    double m_dx;
    double m_dy;
    double m_xStart;
    double m_yStart;
};

#endif // MATRIXDATA_H
