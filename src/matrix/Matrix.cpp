/*
 * Shows one matrix part in a window and fills its cells from script formulas. Reads and edits pass
 * straight to the part, whose change signals come back to handleChange() and leave as
 * modifiedWindow(). A formula travels from applyFormula(), which stores the text of the box,
 * through recalculate(), which compiles it, to evaluateSelection(), which runs it for the selected
 * cells and writes the results together. Determinant and inverse hand the part's columns to
 * LuDecomposition, and restore() reads back the settings that saveAsTemplate() writes.
 */
#include "matrix/Matrix.h"

#include "core/PartSection.h"
#include "matrix/LuDecomposition.h"
#include "matrix/SelectionMask.h"
#include "matrix/future_Matrix.h"
#include "scripting/Script.h"
#include "scripting/ScriptEdit.h"
#include "scripting/ScriptVariable.h"
#include "scripting/ScriptingEnv.h"
#include "ui_matrixcontroltabs.h"
#include "widgets/WaitCursor.h"

#include <QComboBox>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

namespace {

//! The coordinate distance between neighbouring sections: signed, so that coordinates that
//! run downwards give falling values, as the headers show them.
double sectionStep(double start, double end, int count)
{
    // Between count sections lie count - 1 steps, so the last section lands on the end: 1 to 10
    // over 4 columns steps by 3, and 10 to 1 by -3. A single section has no neighbour, and its 0
    // also avoids dividing by zero.
    return count > 1 ? (end - start) / (count - 1) : 0.0;
}

//! The number a formula gave; NaN for a result that is none, as the empty value of a cell
//! that cannot be read.
double resultValue(const QVariant &result)
{
    bool ok = false;
    const double value = result.toDouble(&ok);
    return ok ? value : std::numeric_limits<double>::quiet_NaN();
}

//! The variables a formula gets for each cell.
class CellVariables
{
public:
    // The order has to match the names in the constructor's list, because set() uses the value as
    // an index. Count stays last, as it gives the size of the array.
    enum Variable { I, Row, Y, J, Column, X, Count };

    explicit CellVariables(Script &script)
        : m_variables{{script, "i"}, {script, "row"}, {script, "y"},
                      {script, "j"}, {script, "col"}, {script, "x"}}
    { }

    void set(Variable variable, double value) { m_variables[variable].setDouble(value); }

private:
    ScriptVariable m_variables[Count];
};

} // namespace

Matrix::Matrix(ScriptingEnv *env, int rows, int columns, const QString &label, QWidget *parent,
               const QString &name, Qt::WindowFlags flags)
    : FormulaPartWindow(env, label, parent, name, flags),
      m_matrix(new future::Matrix(rows, columns, label))
{
    init('f', 6);
}

Matrix::Matrix(ScriptingEnv *env, int rows, int columns, const QChar &format, int digits)
    : FormulaPartWindow(env, QString(), nullptr, QString(), Qt::WindowFlags()),
      m_matrix(new future::Matrix(rows, columns, QString()))
{
    init(format.toLatin1(), digits);
}

Matrix::Matrix(future::Matrix *matrix, ScriptingEnv *env, int, int, const QString &label,
               QWidget *parent, const QString &name, Qt::WindowFlags flags)
    : FormulaPartWindow(env, label, parent, name, flags), m_matrix(matrix)
{
    init('f', 6);
}

Matrix::~Matrix() = default;

// Each constructor ends here, so a part that was handed in starts with the same coordinates as a
// new one. The part has to exist by then.
void Matrix::init(char format, int digits)
{
    // Set before the view is made, whose headers would measure all their texts again for each
    // change: the coordinates alone are announced four times.
    m_matrix->setNumericFormat(format);
    m_matrix->setDisplayedDigits(digits);
    m_matrix->setCoordinates(1.0, 10.0, 1.0, 10.0);
    setMatrix(m_matrix);
    m_matrix->setView(this);
    // Straight into the base: reading the text back would cost the time its seconds and,
    // with a two-digit year, its century.
    MyWidget::setBirthDate(birthDate());

    replaceFormulaBox();
    Ui::MatrixControlTabs *ui = controlTabs();
    ui->add_cell_combobox->addItem(QStringLiteral("cell(i, j)"));
    initFunctionList();

    // The connections come after the format, digits and coordinates are set, so that setting them
    // up does not reach handleChange() and report the new window as modified.
    connect(ui->button_set_formula, &QPushButton::pressed, this, &Matrix::applyFormula);
    connect(ui->add_cell_button, &QPushButton::pressed, this, &Matrix::addCell);
    connect(m_matrix, &future::Matrix::columnsInserted, this, &Matrix::handleChange);
    connect(m_matrix, &future::Matrix::columnsRemoved, this, &Matrix::handleChange);
    connect(m_matrix, &future::Matrix::rowsInserted, this, &Matrix::handleChange);
    connect(m_matrix, &future::Matrix::rowsRemoved, this, &Matrix::handleChange);
    connect(m_matrix, &future::Matrix::dataChanged, this, &Matrix::handleChange);
    connect(m_matrix, &future::Matrix::coordinatesChanged, this, &Matrix::handleChange);
    connect(m_matrix, &future::Matrix::formulaChanged, this, &Matrix::handleChange);
    connect(m_matrix, &future::Matrix::formatChanged, this, &Matrix::handleChange);
    connect(m_matrix, &future::Matrix::recalculate, this, &Matrix::recalculate);
    connect(m_matrix, &future::Matrix::aspectDescriptionChanged, this,
            &Matrix::handleAspectDescriptionChange);
}

void Matrix::replaceFormulaBox()
{
    installFormulaBox(controlTabs()->gridLayout2);
    updateFormulaTab();
}

future::Matrix *Matrix::matrix() const
{
    return m_matrix;
}

int Matrix::numRows() const
{
    return m_matrix->rowCount();
}

int Matrix::numCols() const
{
    return m_matrix->columnCount();
}

void Matrix::setNumRows(int rows)
{
    setDimensions(rows, numCols());
}

void Matrix::setNumCols(int columns)
{
    setDimensions(numRows(), columns);
}

void Matrix::setDimensions(int rows, int columns)
{
    m_matrix->setDimensions(rows, columns);
}

double Matrix::cell(int row, int column) const
{
    return m_matrix->cell(row, column);
}

int Matrix::formulaRowCount() const
{
    return numRows();
}

int Matrix::formulaColumnCount() const
{
    return numCols();
}

double Matrix::formulaCell(int row, int column) const
{
    return cell(row, column);
}

void Matrix::setCell(int row, int column, double value)
{
    m_matrix->setCell(row, column, value);
}

QString Matrix::text(int row, int column) const
{
    return m_matrix->text(row, column);
}

bool Matrix::setText(int row, int column, const QString &text)
{
    if (row < 0 || column < 0 || row >= numRows() || column >= numCols())
        return false;
    // The base class tries the text first; only what it turns down is run as a script, so a plain
    // number costs no evaluation.
    if (MatrixView::setText(row, column, text))
        return true;
    // The script's name counts the cell from 0, but the variables count from 1: row 0, column 2 of
    // a window called m gives <m_0_2>, with i = 1 and j = 3.
    const std::unique_ptr<Script> script =
        newScript(text, this, QStringLiteral("<%1_%2_%3>").arg(name()).arg(row).arg(column));
    if (!script)
        return false;
    script->setInt(row + 1, "row");
    script->setInt(row + 1, "i");
    script->setInt(column + 1, "col");
    script->setInt(column + 1, "j");
    const QVariant result = script->eval();
    // An invalid result means the evaluation failed, and the cell keeps its value. A valid result
    // that is not a number goes on and is stored as NaN.
    if (!result.isValid())
        return false;
    m_matrix->setCell(row, column, resultValue(result));
    return true;
}

double Matrix::xStart() const
{
    return m_matrix->xStart();
}

double Matrix::xEnd() const
{
    return m_matrix->xEnd();
}

double Matrix::yStart() const
{
    return m_matrix->yStart();
}

double Matrix::yEnd() const
{
    return m_matrix->yEnd();
}

void Matrix::setCoordinates(double xStart, double xEnd, double yStart, double yEnd)
{
    m_matrix->setCoordinates(xStart, xEnd, yStart, yEnd);
}

QRectF Matrix::boundingRect() const
{
    // Coordinates may run downwards: from 10 to 1 the raw width is -9, and normalizing turns that
    // into a left edge of 1 and a width of 9.
    return QRectF(xStart(), yStart(), xEnd() - xStart(), yEnd() - yStart()).normalized();
}

QChar Matrix::textFormat() const
{
    return QLatin1Char(m_matrix->numericFormat());
}

int Matrix::precision() const
{
    return m_matrix->displayedDigits();
}

void Matrix::setNumericPrecision(int digits)
{
    m_matrix->setDisplayedDigits(digits);
}

void Matrix::setNumericFormat(const QChar &format, int digits)
{
    // The early return keeps an unchanged format from reporting a modification. setTextFormat()
    // makes no such check and emits nothing itself, which is what restore() uses.
    if (format == textFormat() && digits == precision())
        return;
    setTextFormat(format, digits);
    emit modifiedWindow(this);
}

void Matrix::setTextFormat(const QChar &format, int digits)
{
    m_matrix->setNumericFormat(format.toLatin1());
    m_matrix->setDisplayedDigits(digits);
}

void Matrix::setColumnsWidth(int width)
{
    for (int column = 0; column < numCols(); ++column)
        setColumnWidth(column, width);
}

QString Matrix::formula() const
{
    return m_matrix->formula();
}

void Matrix::setFormula(const QString &formula)
{
    m_matrix->setFormula(formula);
}

void Matrix::copy(Matrix *other)
{
    if (other)
        m_matrix->copy(other->m_matrix);
}

QVector<QVector<double>> Matrix::allColumns() const
{
    QVector<QVector<double>> columns;
    const int rows = numRows();
    columns.reserve(numCols());
    // Without rows the last index would be -1, so a matrix of no rows gives an empty list,
    // whatever its column count.
    for (int column = 0; column < numCols() && rows > 0; ++column)
        columns.append(m_matrix->columnCells(column, 0, rows - 1));
    return columns;
}

void Matrix::showError(const char *message)
{
    // The text is looked up here, at run time. Callers therefore wrap their literals in
    // QT_TR_NOOP, which lets the translation tools find them.
    QMessageBox::critical(nullptr, tr("Error"), tr(message));
}

bool Matrix::isSquare(const char *failure) const
{
    if (numRows() == numCols())
        return true;
    showError(failure);
    return false;
}

double Matrix::determinant() const
{
    if (!isSquare(QT_TR_NOOP("Calculation failed, the matrix is not square!")))
        return std::numeric_limits<double>::infinity();
    // The empty product: GSL cannot make a matrix without rows.
    if (numRows() == 0)
        return 1.0;
    // Stays NaN when the decomposition fails, which keeps that case apart from the infinity
    // returned for a matrix that is not square.
    double determinant = std::numeric_limits<double>::quiet_NaN();
    bool decomposed = false;
    {
        // The inner block ends the wait cursor and frees the factors before a message box can
        // open.
        WaitCursor wait;
        const LuDecomposition lu(allColumns());
        decomposed = lu.isValid();
        if (decomposed)
            determinant = lu.determinant();
    }
    if (!decomposed)
        showError(QT_TR_NOOP("Calculation failed, not enough memory!"));
    return determinant;
}

void Matrix::invert()
{
    // The shape is tested first, so a matrix of 0 by 3 still gets its message, while one of 0 by 0
    // returns silently with nothing to invert.
    if (!isSquare(QT_TR_NOOP("Inversion failed, the matrix is not square!")) || numRows() == 0)
        return;
    // Only noted inside the block and shown after it, once the wait cursor is gone.
    const char *failure = nullptr;
    {
        WaitCursor wait;
        const LuDecomposition lu(allColumns());
        QVector<QVector<double>> inverse;
        // No isValid() test is needed before this: a decomposition that failed comes back as
        // OutOfMemory, and the shape has been checked above.
        switch (lu.invert(&inverse)) {
        case LuDecomposition::Inverted:
            m_matrix->setCells(0, 0, inverse);
            break;
        case LuDecomposition::Singular:
            failure = QT_TR_NOOP("Inversion failed, the matrix is singular!");
            break;
        case LuDecomposition::OutOfMemory:
            failure = QT_TR_NOOP("Inversion failed, not enough memory!");
            break;
        }
    }
    if (failure)
        showError(failure);
}

void Matrix::transpose()
{
    m_matrix->transpose();
}

void Matrix::range(double *min, double *max) const
{
    // Starting from the opposite infinities, the first number replaces both bounds. The flag is
    // needed besides, since infinity can itself be a cell's value and so cannot stand for an empty
    // range.
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    bool found = false;
    // NaN compares with nothing, so it neither starts nor moves the range.
    for (const QVector<double> &column : allColumns()) {
        for (const double value : column) {
            if (std::isnan(value))
                continue;
            low = std::min(low, value);
            high = std::max(high, value);
            found = true;
        }
    }
    *min = found ? low : 0.0;
    *max = found ? high : 0.0;
}

double **Matrix::allocateMatrixData(int rows, int columns)
{
    if (rows < 0 || columns < 0)
        return nullptr;
    // The closing parentheses set every row pointer to null. With 0 rows the result is still an
    // array that is not null, so null is left to mean failure.
    auto **data = new (std::nothrow) double *[size_t(rows)]();
    if (!data)
        return nullptr;
    for (int row = 0; row < rows; ++row) {
        data[row] = new (std::nothrow) double[size_t(columns)];
        if (!data[row]) {
            // Only the rows before this one were allocated: when row 2 fails, rows 0 and 1 are
            // freed, then the array.
            freeMatrixData(data, row);
            return nullptr;
        }
    }
    return data;
}

void Matrix::freeMatrixData(double **data, int rows)
{
    if (!data)
        return;
    for (int row = 0; row < rows; ++row)
        delete[] data[row];
    delete[] data;
}

Matrix *Matrix::fromImage(const QImage &image, ScriptingEnv *env)
{
    future::Matrix *part = future::Matrix::fromImage(image);
    if (!part)
        return nullptr;
    // An image's height gives the rows and its width the columns, but the window takes its size
    // from the part. The new window holds on to that part without owning it.
    return new Matrix(part, env, image.height(), image.width(), tr("Matrix %1").arg(1));
}

QString Matrix::saveToString(const QString &geometry) const
{
    return PartSection::toString(QStringLiteral("matrix"), *m_matrix, geometry);
}

QString Matrix::saveAsTemplate(const QString &geometry) const
{
    QString text = QStringLiteral("<matrix>\t%1\t%2\n").arg(numRows()).arg(numCols());
    text += geometry;
    // One width stands for the whole matrix, as restore() gives it to every column. Without
    // columns there is none to ask, and 0 is written.
    text += QStringLiteral("ColWidth\t%1\n").arg(numCols() > 0 ? columnWidth(0) : 0);
    text += QLatin1String("<formula>\n") + formula() + QLatin1String("\n</formula>\n");
    text += QStringLiteral("TextFormat\t%1\t%2\n").arg(textFormat()).arg(precision());
    text += QLatin1String("Coordinates");
    // The order is the one in which restore() passes the four fields to setCoordinates(). They are
    // written with 15 significant digits.
    for (const double coordinate : {xStart(), xEnd(), yStart(), yEnd()})
        text += QLatin1Char('\t') + QString::number(coordinate, 'g', 15);
    text += QLatin1String("\n</matrix>\n");
    return text;
}

void Matrix::restore(const QStringList &lines)
{
    // Settings are applied as their lines turn up, so a line that is missing or malformed leaves
    // that setting as it was and does not stop the rest.
    for (auto line = lines.cbegin(); line != lines.cend(); ++line) {
        if (*line == QLatin1String("<formula>")) {
            // The formula may span lines; the writer ends it with one line feed of its own.
            QStringList formula;
            // Steps the loop's own iterator, which ends on the closing tag; the outer loop then
            // moves past it. The lines a and b are joined to "a", a line feed and "b", without one
            // at the end.
            while (++line != lines.cend() && *line != QLatin1String("</formula>"))
                formula << *line;
            setFormula(formula.join(QLatin1Char('\n')));
            // A formula that is never closed runs to the end of the lines. Going on would make the
            // outer loop step beyond the end.
            if (line == lines.cend())
                return;
            continue;
        }
        // Splitting an empty line still gives one empty field, so taking the first is valid for
        // every line.
        const QStringList fields = line->split(QLatin1Char('\t'));
        const QString &key = fields.constFirst();
        bool ok = false;
        if (key == QLatin1String("ColWidth") && fields.size() >= 2) {
            const int width = fields.at(1).toInt(&ok);
            if (ok && width >= 0)
                setColumnsWidth(width);
        } else if (key == QLatin1String("TextFormat") && fields.size() >= 3
                   && fields.at(1).size() == 1) {
            // Digits that are readable but out of range are pulled to the nearest limit, so -3
            // becomes 0, while unreadable ones drop the format letter too.
            const int digits = fields.at(2).toInt(&ok);
            if (ok)
                setTextFormat(fields.at(1).at(0),
                              qBound(0, digits, int(future::Matrix::MaxDisplayedDigits)));
        } else if (key == QLatin1String("Coordinates") && fields.size() >= 5) {
            double coordinates[4];
            // All four numbers have to be readable before any is used, so a damaged line cannot
            // leave half of the old coordinates mixed with new ones. The flag gathers the results
            // because ok is overwritten each time round.
            bool read = true;
            for (int k = 0; k < 4; ++k) {
                coordinates[k] = fields.at(k + 1).toDouble(&ok);
                read = read && ok;
            }
            if (read)
                setCoordinates(coordinates[0], coordinates[1], coordinates[2], coordinates[3]);
        }
    }
}

QString Matrix::saveText() const
{
    QString text = QStringLiteral("<data>\n");
    for (int row = 0; row < numRows(); ++row) {
        // Rows are numbered from 0 here, unlike in formulas. The 16 decimals after the leading
        // digit make 17 significant digits, enough to read a finite double back exactly.
        text += QString::number(row);
        for (int column = 0; column < numCols(); ++column)
            text += QLatin1Char('\t') + QString::number(cell(row, column), 'e', 16);
        text += QLatin1Char('\n');
    }
    text += QLatin1String("</data>\n");
    return text;
}

void Matrix::cutSelection()
{
    // The copy has to come first, since clearing empties the very cells it takes.
    m_matrix->copySelection();
    m_matrix->clearSelectedCells();
}

void Matrix::copySelection()
{
    m_matrix->copySelection();
}

void Matrix::clearSelection()
{
    m_matrix->clearSelectedCells();
}

void Matrix::pasteSelection()
{
    m_matrix->pasteIntoSelection();
}

void Matrix::insertRow()
{
    m_matrix->insertEmptyRows();
}

void Matrix::insertColumn()
{
    m_matrix->insertEmptyColumns();
}

void Matrix::deleteSelectedRows()
{
    m_matrix->removeSelectedRows();
}

void Matrix::deleteSelectedColumns()
{
    m_matrix->removeSelectedColumns();
}

bool Matrix::rowsSelected() const
{
    // The true asks for rows that are selected from end to end. evaluateSelection() leaves it out,
    // so that rows selected in part count there.
    return firstSelectedRow(true) >= 0;
}

bool Matrix::columnsSelected() const
{
    return firstSelectedColumn(true) >= 0;
}

int Matrix::numSelectedRows() const
{
    return selectedRowCount(true);
}

int Matrix::numSelectedColumns() const
{
    return selectedColumnCount(true);
}

bool Matrix::recalculate()
{
    WaitCursor wait;
    const std::unique_ptr<Script> script =
        newScript(formula(), this, QStringLiteral("<%1>").arg(name()));
    if (!script)
        return false;
    // Compiling once up front means a formula that does not compile changes no cell and reports no
    // modification.
    if (!script->compile(true))
        return false;
    bool complete = true;
    {
        // The main window hears of the whole run once, after it.
        const QSignalBlocker hold(this);
        complete = evaluateSelection(*script);
    }
    // Sent for a run that stopped early as well, because the cells before the failing one may have
    // been written.
    emit modifiedWindow(this);
    return complete;
}

bool Matrix::evaluateSelection(Script &script)
{
    const int firstRow = firstSelectedRow();
    const int lastRow = lastSelectedRow();
    const int firstColumn = firstSelectedColumn();
    const int lastColumn = lastSelectedColumn();
    // With nothing selected there is nothing to fail, so the run counts as complete.
    if (firstRow < 0 || firstColumn < 0)
        return true;
    // The first and last indices only frame the selection. With the cells (0, 0) and (2, 2)
    // selected the block has nine cells, and the mask picks out the two.
    const SelectionMask selected(firstRow, firstColumn, lastRow, lastColumn, selectedCellRects());
    CellVariables variables(script);
    const double xStart = this->xStart();
    const double yStart = this->yStart();
    // The steps come from the whole matrix, not from the selected block, so a cell gets the same x
    // and y however much is selected. With x from 1 to 10 over 4 columns, column 2 has x = 1 + 2 *
    // 3 = 7.
    const double xStep = sectionStep(xStart, xEnd(), numCols());
    const double yStep = sectionStep(yStart, yEnd(), numRows());

    // The results go into a copy of the block and reach the part in one write at the end, so
    // every formula reads the cells as they were before the run.
    QVector<QVector<double>> values;
    values.reserve(lastColumn - firstColumn + 1);
    // Starting from the present cells lets the unselected ones within the block go back unchanged
    // in the final write.
    for (int column = firstColumn; column <= lastColumn; ++column)
        values.append(m_matrix->columnCells(column, firstRow, lastRow));
    bool complete = true;
    bool changed = false;
    // The break below leaves only the inner loop; testing complete here stops the remaining rows.
    // Cells are therefore run row by row, left to right, up to the first failure.
    for (int row = firstRow; row <= lastRow && complete; ++row) {
        const double y = yStart + row * yStep;
        for (int column = firstColumn; column <= lastColumn; ++column) {
            if (!selected.contains(row, column))
                continue;
            // All six variables are set anew for each cell, so a formula that assigns to one of
            // them does not affect the next cell.
            variables.set(CellVariables::I, row + 1);
            variables.set(CellVariables::Row, row + 1);
            variables.set(CellVariables::Y, y);
            variables.set(CellVariables::J, column + 1);
            variables.set(CellVariables::Column, column + 1);
            variables.set(CellVariables::X, xStart + column * xStep);
            const QVariant result = script.eval();
            if (!result.isValid()) {
                complete = false;
                break;
            }
            // The indices are relative to the block: with the selection starting at row 4, column
            // 2, the cell at row 5, column 3 is values[1][1].
            values[column - firstColumn][row - firstRow] = resultValue(result);
            changed = true;
        }
    }
    // Cells before a failing one keep their results, as if written one by one.
    if (changed)
        m_matrix->setCells(firstRow, firstColumn, values);
    return complete;
}

void Matrix::applyFormula()
{
    WaitCursor wait;
    // The macro joins the change of formula and the write of the cells, so one undo takes back
    // both. It is closed even when the recalculation fails, and the new formula is then kept.
    m_matrix->beginMacro(tr("%1: apply formula to selection").arg(name()));
    // Has to precede recalculate(), which reads the formula from the part and not from the box.
    setFormula(m_formulaBox->toPlainText());
    recalculate();
    m_matrix->endMacro();
}

void Matrix::addCell()
{
    // Goes in at the text cursor and replaces any selected text in the box.
    m_formulaBox->insertPlainText(controlTabs()->add_cell_combobox->currentText());
}

void Matrix::handleChange()
{
    emit modifiedWindow(this);
}

void Matrix::handleAspectDescriptionChange(const AbstractAspect *aspect)
{
    // Descriptions of other aspects are ignored; only a change to the shown part can alter the
    // window's name.
    if (aspect == m_matrix)
        followPartName();
}

const char *Matrix::closeQuestionContext() const
{
    return "Matrix";
}

AbstractAspect *Matrix::shownPart() const
{
    return m_matrix;
}
