/*
 * Checks the cell function that a muParser script offers when its context is a matrix window. Qt
 * Test runs init and cleanup around each data row, so a test starts with a new matrix of two rows
 * and three columns inside the shared project. The tests hand short formulas to newScript and look
 * at the value, at the error signal, or at how a result follows later changes of the matrix.
 */
#include "core/Project.h"
#include "matrix/Matrix.h"
#include "matrix/future_Matrix.h"
#include "scripting/MuParserScript.h"
#include "scripting/MuParserScripting.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include <memory>

// Formulas that run for a matrix window read its cells with cell(row, column), counted from 1.
class TestMuParserMatrixCell : public QObject
{
    Q_OBJECT

private:
    Project project;
    Matrix *window = nullptr;

    // The window serves twice: it supplies the scripting environment, and as the context it gives
    // cell a matrix to read. The caller owns the script.
    std::unique_ptr<MuParserScript> newScript(const QString &code) const
    {
        return std::make_unique<MuParserScript>(window->scriptingEnv(), code, window,
                                                QStringLiteral("<test>"));
    }

private slots:
    void init()
    {
        window = new Matrix(new MuParserScripting(nullptr), 2, 3, QStringLiteral("M"));
        window->setName(QStringLiteral("M"));
        project.addChild(window->matrix());
        // A value spells its own 1-based position: row index 1 and column index 2 give 10 * 2 + 2
        // + 1 = 23, which cell(2, 3) reads.
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 3; ++column)
                window->setCell(row, column, 10 * (row + 1) + column + 1);
    }

    void cleanup()
    {
        project.removeChildAt(0);
        // The project outlives the single test, so commands left on its undo stack would otherwise
        // reach into the next one.
        project.undoStack()->clear();
    }

    void readsCells_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("value");
        QTest::newRow("first cell") << "cell(1, 1)" << 11.0;
        QTest::newRow("last cell") << "cell(2, 3)" << 23.0;
        // 1.5 becomes row 2 and 2.49 becomes column 2, hence 22.
        QTest::newRow("halves round upwards") << "cell(1.5, 2.49)" << 22.0;
        // cell(2, 1) + cell(1, 3) is 21 + 13 = 34.
        QTest::newRow("row and column variables")
            << "i = 2; j = 1; cell(i, j) + cell(1, j + 2)" << 34.0;
    }

    void readsCells()
    {
        QFETCH(QString, code);
        QFETCH(double, value);
        QCOMPARE(newScript(code)->eval(), QVariant(value));
    }

    void cellsOutsideAreErrors_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("row 0") << "cell(0, 1)"
                               << "There's no row 0 in matrix M!";
        QTest::newRow("row beyond") << "cell(3, 1)"
                                    << "There's no row 3 in matrix M!";
        QTest::newRow("column 0") << "cell(1, 0)"
                                  << "There's no column 0 in matrix M!";
        QTest::newRow("column beyond") << "cell(2, 4)"
                                       << "There's no column 4 in matrix M!";
    }

    void cellsOutsideAreErrors()
    {
        QFETCH(QString, code);
        QFETCH(QString, message);
        const auto script = newScript(code);
        // The spy has to be connected before eval, since the error is emitted while that runs.
        QSignalSpy errors(script.get(), &Script::error);
        QVERIFY(!script->eval().isValid());
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().first().toString(), message);
    }

    // A cell read with constant arguments must not be folded into the value it first had.
    void readsTheCellAsItIsNow()
    {
        const auto script = newScript(QStringLiteral("cell(1, 2) * 2"));
        QCOMPARE(script->eval().toDouble(), 24.0);
        // setCell counts from 0, so this changes cell(1, 2) from 12 to 5.
        window->setCell(0, 1, 5);
        QCOMPARE(script->eval().toDouble(), 10.0);
        // With a single cell left, column 2 is gone and the same script has to fail.
        window->setDimensions(1, 1);
        QVERIFY(!script->eval().isValid());
    }
};

QTEST_MAIN(TestMuParserMatrixCell)
#include "tst_MuParserMatrixCell.moc"
