/*
 * Checks the arithmetic of a matrix window: determinant, inversion, smallest and largest value,
 * and the raw cell arrays. The window tests fill a matrix inside a project and read the cells back
 * through the window. The project's undo stack is emptied after the fill, so a later count of 0
 * means that an operation left no step, and 1 means that a single undo takes it back. Where an
 * operation should refuse, the answer to its message box is set up before the call and the box's
 * text is compared afterwards.
 */
#include "common/MessageBoxAnswer.h"
#include "core/Project.h"
#include "matrix/Matrix.h"
#include "matrix/future_Matrix.h"
#include "scripting/MuParserScripting.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

using Rows = QVector<QVector<double>>;

// A matrix window in a project, filled row by row.
struct Window {
    // The first row decides the number of columns, so rows of equal length are expected. An empty
    // list gives a 0 x 0 matrix without asking for a first row.
    explicit Window(const Rows &rows)
        : window(new Matrix(new MuParserScripting(nullptr), rows.size(),
                            rows.isEmpty() ? 0 : rows.first().size(), QStringLiteral("M")))
    {
        project.addChild(window->matrix());
        for (int row = 0; row < rows.size(); ++row)
            for (int column = 0; column < rows.at(row).size(); ++column)
                window->setCell(row, column, rows.at(row).at(column));
        // Makes the filled matrix the starting point: the tests count steps from 0, and one undo
        // must lead back to exactly these cells.
        project.undoStack()->clear();
    }

    // Reads the matrix at its present size, so one comparison with the input covers both the shape
    // and the values.
    Rows cells() const
    {
        Rows rows(window->numRows());
        for (int row = 0; row < rows.size(); ++row)
            for (int column = 0; column < window->numCols(); ++column)
                rows[row] << window->cell(row, column);
        return rows;
    }

    // Const, so that a test can hold its window as const and still undo.
    QUndoStack *stack() const { return project.undoStack(); }

    Project project;
    Matrix *window;
};

// Ordered comparisons with NaN are false, so a search for the minimum that started from it would
// never find a smaller value.
const double notANumber = std::numeric_limits<double>::quiet_NaN();

} // namespace

class TestMatrixAlgebra : public QObject
{
    Q_OBJECT

private slots:
    void determinant_data()
    {
        QTest::addColumn<Rows>("cells");
        QTest::addColumn<double>("determinant");
        // 1 * 4 - 2 * 3 = -2.
        QTest::newRow("2 x 2") << Rows{{1, 2}, {3, 4}} << -2.0;
        QTest::newRow("diagonal") << Rows{{2, 0}, {0, 3}} << 6.0;
        QTest::newRow("two equal rows") << Rows{{1, 2, 3}, {4, 5, 6}, {1, 2, 3}} << 0.0;
        QTest::newRow("one cell") << Rows{{-7}} << -7.0;
        // The determinant of a matrix without cells is 1, the empty product.
        QTest::newRow("empty") << Rows{} << 1.0;
    }

    void determinant()
    {
        QFETCH(Rows, cells);
        QFETCH(double, determinant);
        const Window w(cells);
        // QCOMPARE compares doubles relative to their size, so a rounding rest such as 1e-17 would
        // not pass as 0. Adding 1 to both sides moves that case to 1. A row with determinant -1
        // would bring the problem back, as its sum is 0.
        QCOMPARE(w.window->determinant() + 1.0, determinant + 1.0);
        // The calculation must leave the window's own cells alone.
        QCOMPARE(w.cells(), cells);
    }

    void notSquareIsRefused_data()
    {
        QTest::addColumn<bool>("inverting");
        QTest::addColumn<QString>("message");
        QTest::newRow("determinant")
            << false << QStringLiteral("Calculation failed, the matrix is not square!");
        QTest::newRow("inverse") << true
                                 << QStringLiteral("Inversion failed, the matrix is not square!");
    }

    void notSquareIsRefused()
    {
        QFETCH(bool, inverting);
        QFETCH(QString, message);
        const Rows cells{{1, 2, 3}, {4, 5, 6}};
        const Window w(cells);
        // Has to exist before the call that raises the message box, and tells afterwards whether a
        // box came up at all.
        MessageBoxAnswer answer(QStringLiteral("OK"));
        if (inverting)
            w.window->invert();
        else
            QCOMPARE(w.window->determinant(), std::numeric_limits<double>::infinity());
        QVERIFY(answer.answered);
        QCOMPARE(answer.title, QStringLiteral("Error"));
        QCOMPARE(answer.text, message);
        QCOMPARE(w.cells(), cells);
        QCOMPARE(w.stack()->count(), 0);
    }

    void inverseIsOneUndoStep()
    {
        const Rows cells{{4, 7}, {2, 6}};
        const Window w(cells);
        // Created after the fill, so it counts the signals of the inversion alone: one for the
        // whole matrix, not one for each cell.
        QSignalSpy modified(w.window, &MyWidget::modifiedWindow);
        w.window->invert();
        const Rows inverse = w.cells();
        // The determinant is 4 * 6 - 7 * 2 = 10, so the inverse is {{6, -7}, {-2, 4}} divided by
        // 10. Rounding makes a tolerance necessary below.
        const Rows expected{{0.6, -0.7}, {-0.2, 0.4}};
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 2; ++column)
                QVERIFY(std::abs(inverse[row][column] - expected[row][column]) < 1e-12);
        QCOMPARE(modified.count(), 1);
        QCOMPARE(w.stack()->count(), 1);
        w.stack()->undo();
        QCOMPARE(w.cells(), cells);
    }

    void singularMatrixStaysAsItIs()
    {
        // The second row is twice the first: 1 * 4 - 2 * 2 = 0, so the matrix is square but has no
        // inverse.
        const Rows cells{{1, 2}, {2, 4}};
        const Window w(cells);
        MessageBoxAnswer answer(QStringLiteral("OK"));
        w.window->invert();
        QVERIFY(answer.answered);
        QCOMPARE(answer.text, QStringLiteral("Inversion failed, the matrix is singular!"));
        QCOMPARE(w.cells(), cells);
        QCOMPARE(w.stack()->count(), 0);
    }

    // No message box answer is set up here: a 0 x 0 matrix is refused neither as not square nor as
    // singular, and it leaves no undo step.
    void emptyMatrixInvertsToItself()
    {
        const Window w(Rows{});
        w.window->invert();
        QCOMPARE(w.window->numRows(), 0);
        QCOMPARE(w.stack()->count(), 0);
    }

    void range_data()
    {
        QTest::addColumn<Rows>("cells");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::newRow("first cell inside") << Rows{{5, 1, 2}, {3, 4, 9}} << 1.0 << 9.0;
        // NaN cells are passed over wherever they stand, also as the first cell, where a search
        // would take its starting value.
        QTest::newRow("NaN first") << Rows{{notANumber, -1}, {8, notANumber}} << -1.0 << 8.0;
        // Without a single number to go by, both ends are 0, the same as for an empty matrix.
        QTest::newRow("only NaN") << Rows{{notANumber}} << 0.0 << 0.0;
        // Unlike NaN, an infinity counts as a value and may be an end of the range.
        QTest::newRow("infinite") << Rows{{-std::numeric_limits<double>::infinity(), 2}}
                                  << -std::numeric_limits<double>::infinity() << 2.0;
        QTest::newRow("empty") << Rows{} << 0.0 << 0.0;
    }

    void range()
    {
        QFETCH(Rows, cells);
        QFETCH(double, min);
        QFETCH(double, max);
        const Window w(cells);
        // 42 is not an expected result in any row, so a call that left its outputs unset would
        // fail.
        double low = 42;
        double high = 42;
        w.window->range(&low, &high);
        QCOMPARE(low, min);
        QCOMPARE(high, max);
    }

    void cellArrays()
    {
        double **data = Matrix::allocateMatrixData(3, 4);
        QVERIFY(data);
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 4; ++column)
                data[row][column] = row * 4 + column;
        // The last cell holds 2 * 4 + 3 = 11.
        QCOMPARE(data[2][3], 11.0);
        // The array does not know its own size, so the row count of the allocation has to be
        // passed again.
        Matrix::freeMatrixData(data, 3);
        Matrix::freeMatrixData(nullptr, 0);
        // A negative row count gives a null pointer instead of an array.
        QVERIFY(!Matrix::allocateMatrixData(-1, 4));
    }
};

// Matrix windows are widgets and need the application object that this macro creates. The moc file
// is included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestMatrixAlgebra)
#include "tst_MatrixAlgebra.moc"
