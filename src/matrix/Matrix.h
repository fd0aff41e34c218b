#ifndef MATRIX_H
#define MATRIX_H

#include "matrix/MatrixView.h"
#include "scripting/FormulaMatrix.h"
#include "scripting/FormulaPartWindow.h"

#include <QChar>
#include <QRectF>
#include <QString>
#include <QVector>

#include <memory>

class AbstractAspect;
class QCloseEvent;
class QImage;
class QStringList;
class Script;

namespace future {
class Matrix;
}

/**
 * \brief The project window of a matrix: the view of one matrix part, whose cells it fills
 * from formulas of the current scripting language.
 *
 * The window keeps no cells of its own: every read goes to the part and every change is one
 * of the part's undoable operations. Its label, name, caption policy and birth date live in
 * the part too. The part owns the window, so closing it with Delete is the undoable removal
 * of the part, and undoing that brings back this very window.
 */
class Matrix : public FormulaPartWindow<MatrixView>, public FormulaMatrix
{
    Q_OBJECT

public:
    //! A window around a new part of \a rows by \a columns named \a label.
    Matrix(ScriptingEnv *env, int rows, int columns, const QString &label,
           QWidget *parent = nullptr, const QString &name = QString(),
           Qt::WindowFlags flags = Qt::WindowFlags());
    //! A window around a new unnamed part of \a rows by \a columns, whose cells show in
    //! \a format with \a digits digits from the start: its headers measure their texts once.
    Matrix(ScriptingEnv *env, int rows, int columns, const QChar &format, int digits);
    //! A window around \a matrix, which keeps its size: \a rows and \a columns are not used.
    Matrix(future::Matrix *matrix, ScriptingEnv *env, int rows, int columns, const QString &label,
           QWidget *parent = nullptr, const QString &name = QString(),
           Qt::WindowFlags flags = Qt::WindowFlags());
    //! Leaves the part alone: the part is what deletes the window.
    ~Matrix() override;

    //! The part the window shows, for the whole life of the window.
    future::Matrix *matrix() const;

    int numRows() const;
    int numCols() const;
    void setNumRows(int rows);
    void setNumCols(int columns);
    //! 0 outside the matrix.
    double cell(int row, int column) const;
    QString text(int row, int column) const;
    //! A number in the default locale, or else an expression evaluated for the cell with its
    //! row and column numbers. False, leaving the cell as it was, when the cell lies outside
    //! the matrix or the expression fails; the error goes to the scripting environment.
    bool setText(int row, int column, const QString &text) override;
    double xStart() const;
    double xEnd() const;
    double yStart() const;
    double yEnd() const;
    //! The coordinates' rectangle, with width and height not negative.
    QRectF boundingRect() const;
    QChar textFormat() const;
    int precision() const;
    QString formula() const;

    //! The determinant of a square matrix, 1 for the empty one; +infinity after a message for
    //! a matrix that is not square.
    double determinant() const;
    //! The smallest and the largest cell that is a number; 0 and 0 when there is none.
    void range(double *min, double *max) const;
    //! An array of \a rows pointers to rows of \a columns uninitialised values, for the code
    //! that hands cells to plots; null when memory is short. freeMatrixData() frees it.
    static double **allocateMatrixData(int rows, int columns);
    //! Frees the rows among the first \a rows entries, then the array; null is accepted.
    static void freeMatrixData(double **data, int rows);
    //! A new window, without parent, around a part of the grey values of \a image; null
    //! when the user cancels the conversion. The caller names it and adds its part.
    static Matrix *fromImage(const QImage &image, ScriptingEnv *env);

    //! The project section: "<matrix>", the length of the part's XML in UTF-16 code units,
    //! the XML, \a geometry, an empty line and "</matrix>".
    QString saveToString(const QString &geometry) const override;
    //! The template body: size, \a geometry, width of column 0, formula, format and
    //! coordinates, no cells.
    QString saveAsTemplate(const QString &geometry) const override;
    //! Takes the width, formula, format and coordinates from the lines of a template body
    //! that follow its geometry line; lines it does not know are passed over.
    void restore(const QStringList &lines) override;

    //! Whether, and how many, rows or columns are wholly selected.
    bool rowsSelected() const;
    bool columnsSelected() const;
    int numSelectedRows() const;
    int numSelectedColumns() const;

public slots:
    void setDimensions(int rows, int columns);
    void setCell(int row, int column, double value);
    void setCoordinates(double xStart, double xEnd, double yStart, double yEnd);
    void setNumericPrecision(int digits);
    //! Nothing when both are as they are; otherwise one undo step for each that changes.
    void setNumericFormat(const QChar &format, int digits);
    void setTextFormat(const QChar &format, int digits);
    void setColumnsWidth(int width);
    void setFormula(const QString &formula);
    //! Takes over everything of \a other's part; nothing for null.
    void copy(Matrix *other);
    //! Replaces the cells of a square matrix by its inverse, as one undo step. A matrix that
    //! is not square or is singular stays as it is, and the user is told.
    void invert();
    void transpose();
    //! "<data>", then per row its number and the cells with every digit, then "</data>".
    QString saveText() const;

    // The editing commands of the window, each the part's command of the same kind.
    //! Copies, then clears, with no undo macro of its own.
    void cutSelection();
    void copySelection();
    void clearSelection();
    void pasteSelection();
    void insertRow();
    void insertColumn();
    void deleteSelectedRows();
    void deleteSelectedColumns();

    //! Evaluates the formula once for every selected cell, from the values all cells had
    //! before, and writes the results as one undo step. False when the formula does not
    //! compile or one cell gets no value; the cells before that one are written all the same.
    bool recalculate();

    //! Prints the cells as a ruled grid under their headers into the PDF file \a fileName,
    //! or through the print dialog when the name is empty.
    void print(const QString &fileName);
    void print() override;
    void exportPDF(const QString &fileName) override;

    void handleChange();
    void handleAspectDescriptionChange(const AbstractAspect *aspect);

signals:
    //! Asks the main window for the window's context menu; the menus of the cells and the
    //! headers are the part's own, so nothing here asks yet.
    void showContextMenu();

protected slots:
    //! Stores the formula box's text as the formula and recalculates, as one undo step.
    void applyFormula();
    void addCell();

protected:
    const char *closeQuestionContext() const override;
    AbstractAspect *shownPart() const override;

private:
    // What formulas read of the matrix.
    int formulaRowCount() const override;
    int formulaColumnCount() const override;
    double formulaCell(int row, int column) const override;

    void init(char format, int digits);
    //! Every column of the part, shared, not copied.
    QVector<QVector<double>> allColumns() const;
    //! A critical message box titled "Error" with \a message translated.
    static void showError(const char *message);
    //! False, after telling the user \a failure, for a matrix that is not square.
    bool isSquare(const char *failure) const;
    void replaceFormulaBox();
    //! Runs \a script for the selected cells and writes what it gave; false when one cell got
    //! no value.
    bool evaluateSelection(Script &script);

    future::Matrix *m_matrix;
};

#endif // MATRIX_H
