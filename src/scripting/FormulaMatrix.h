#ifndef FORMULAMATRIX_H
#define FORMULAMATRIX_H

/**
 * \brief What a formula reads of a matrix window: its size and its cells.
 *
 * The matrix window implements it, so that the formula language, which lies below the
 * matrices, reads their cells without depending on them.
 */
class FormulaMatrix
{
public:
    virtual ~FormulaMatrix() = default;

    virtual int formulaRowCount() const = 0;
    virtual int formulaColumnCount() const = 0;
    //! The value of the cell at \a row and \a column, both counted from 0 and inside the matrix.
    virtual double formulaCell(int row, int column) const = 0;
};

#endif // FORMULAMATRIX_H
