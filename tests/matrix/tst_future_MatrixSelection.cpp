/*
 * Runs the commands that act on a matrix's selection, current cell and size, then checks the cells
 * and the undo stack. Each test builds a MatrixInProject, fills and selects through it where
 * needed, calls the command on its matrix and compares the outcome. Commands that ask for numbers
 * block in modal dialogs, so an IntDialogAnswers must exist before the call; its timer fires
 * inside the dialog's event loop and answers there.
 */
#include "common/MatrixInProject.h"

#include <QApplication>
#include <QInputDialog>
#include <QMap>
#include <QTimer>
#include <QtTest>

#include <initializer_list>

namespace {

using Rect = MatrixInProject::Rect;
using Rows = QVector<QVector<double>>;

// Answers the integer input dialogs that come up while it lives, in order: each with its
// value from the list, or cancelled where the list holds no more. Records each label.
class IntDialogAnswers : public QObject
{
public:
    // While a modal dialog blocks the caller, its own event loop still delivers timeouts, which is
    // how the answer gets in. A tick that finds no visible input dialog uses up no answer and
    // waits for the next.
    explicit IntDialogAnswers(const QList<int> &values) : m_values(values)
    {
        connect(&m_poll, &QTimer::timeout, this, [this] {
            auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            // Recorded before the dialog closes, and for cancelled dialogs too, so labels and
            // maximums keep one entry per dialog at the same index.
            labels << dialog->labelText();
            maximums << dialog->intMaximum();
            if (m_values.isEmpty()) {
                dialog->reject();
                return;
            }
            // QInputDialog limits the value to its range, so an answer above the maximum would
            // arrive as the maximum.
            dialog->setIntValue(m_values.takeFirst());
            dialog->accept();
        });
        m_poll.start(10);
    }

    QStringList labels;
    QList<int> maximums;

private:
    QList<int> m_values;
    QTimer m_poll;
};

const Rows twoByTwo{{1, 2}, {3, 4}};

} // namespace

class TestFutureMatrixSelection : public QObject
{
    Q_OBJECT

private slots:
    // Columns 0 to 5 hold 1 to 6, rows 0 to 5 the same; the selection touches 1, 2 and 4, so
    // that an insertion puts empty sections at 1, 2 and 6.
    void structureCommands_data()
    {
        QTest::addColumn<bool>("columns");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("undoText");
        // Each run of touched sections gets as many empty ones in front of it as it is long: two
        // before index 1, one before index 4. The last lands at 6 because the first two have
        // already moved the rest up.
        QTest::newRow("insert empty columns") << true << "insert"
                                              << "1 0 0 2 3 4 0 5 6"
                                              << "M: insert empty column(s)";
        QTest::newRow("insert empty rows") << false << "insert"
                                           << "1 0 0 2 3 4 0 5 6"
                                           << "M: insert empty rows(s)";
        // Indices 1, 2 and 4 hold 2, 3 and 5, so 1, 4 and 6 remain.
        QTest::newRow("remove columns") << true << "remove"
                                        << "1 4 6"
                                        << "M: remove selected column(s)";
        QTest::newRow("remove rows") << false << "remove"
                                     << "1 4 6"
                                     << "M: remove selected rows(s)";
        QTest::newRow("clear columns") << true << "clear"
                                       << "1 0 0 4 0 6"
                                       << "M: clear selected column(s)";
        QTest::newRow("clear rows") << false << "clear"
                                    << "1 0 0 4 0 6"
                                    << "M: clear selected rows(s)";
        // Only the number of touched sections counts here, not where they are: three are touched,
        // so three are appended at the end.
        QTest::newRow("add columns") << true << "add"
                                     << "1 2 3 4 5 6 0 0 0"
                                     << "M: add 3 column(s)";
        QTest::newRow("add rows") << false << "add"
                                  << "1 2 3 4 5 6 0 0 0"
                                  << "M: add 3 rows(s)";
    }

    void structureCommands()
    {
        QFETCH(bool, columns);
        QFETCH(QString, command);
        QFETCH(QString, result);
        QFETCH(QString, undoText);
        // One row of six columns or one column of six rows, so that both directions share the same
        // expected strings.
        MatrixInProject m(columns ? 1 : 6, columns ? 6 : 1);
        Rows cells(m.matrix->rowCount(), QVector<double>(m.matrix->columnCount()));
        for (int k = 0; k < 6; ++k)
            (columns ? cells[0][k] : cells[k][0]) = k + 1;
        m.fill(cells);
        const auto cell = [columns](int k) {
            return columns ? Rect{0, k, 0, k} : Rect{k, 0, k, 0};
        };
        // Single cells, not whole sections, and not adjacent throughout: a command has to find the
        // touched sections itself and cope with the gap at 3.
        m.select({cell(1), cell(2), cell(4)});

        future::Matrix &matrix = *m.matrix;
        // The names must match those in the data function: value() returns a null member pointer
        // for an unknown name, and calling through it is undefined.
        const QMap<QString, void (future::Matrix::*)()> commands =
            columns
                ? QMap<QString,
                       void (future::Matrix::*)()>{{"insert", &future::Matrix::insertEmptyColumns},
                                                   {"remove",
                                                    &future::Matrix::removeSelectedColumns},
                                                   {"clear", &future::Matrix::clearSelectedColumns},
                                                   {"add", &future::Matrix::addColumns}}
                : QMap<QString, void (future::Matrix::*)()>{
                    {"insert", &future::Matrix::insertEmptyRows},
                    {"remove", &future::Matrix::removeSelectedRows},
                    {"clear", &future::Matrix::clearSelectedRows},
                    {"add", &future::Matrix::addRows}};
        (matrix.*commands.value(command))();

        QStringList values;
        // Read after the command, which changes it: 9 after an insertion, 3 after a removal.
        const int count = columns ? matrix.columnCount() : matrix.rowCount();
        for (int k = 0; k < count; ++k)
            values << QString::number(columns ? matrix.cell(0, k) : matrix.cell(k, 0));
        QCOMPARE(values.join(QLatin1Char(' ')), result);
        // However many runs the selection has, the command must be a single step, so that the one
        // undo below restores everything.
        QCOMPARE(m.stack()->count(), 1);
        QCOMPARE(m.stack()->text(0), undoText);
        m.stack()->undo();
        QCOMPARE(m.cells(),
                 columns ? QStringLiteral("1 2 3 4 5 6") : QStringLiteral("1; 2; 3; 4; 5; 6"));
    }

    void clearingRowsAndColumnsTakesWholeSections()
    {
        MatrixInProject m(3, 3);
        m.fill({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
        m.select({{1, 1, 1, 1}});
        m.matrix->clearSelectedRows();
        QCOMPARE(m.cells(), QStringLiteral("1 2 3; 0 0 0; 7 8 9"));
        // The selection must have outlived the first command: it is still the cell at row 1,
        // column 1, so column 1 loses its 2 and 8 while the 5 is already 0.
        m.matrix->clearSelectedColumns();
        QCOMPARE(m.cells(), QStringLiteral("1 0 3; 0 0 0; 7 0 9"));
    }

    void clearSelectedCellsKeepsTheOthers()
    {
        MatrixInProject m(2, 3);
        m.fill({{1, 2, 3}, {4, 5, 6}});
        // Two separate one-cell ranges, given row before column: the cells that hold 1 and 6.
        m.select({{0, 0, 0, 0}, {1, 2, 1, 2}});
        m.matrix->clearSelectedCells();
        QCOMPARE(m.cells(), QStringLiteral("0 2 3; 4 5 0"));
        QCOMPARE(m.stack()->text(0), QStringLiteral("M: clear selected cell(s)"));
    }

    void commandsWithoutSelectionLeaveNoStep()
    {
        MatrixInProject m(2, 2);
        m.fill(twoByTwo);
        using Command = void (future::Matrix::*)();
        // Nothing has been selected, so adding has no sections to count either and must not push
        // an empty step.
        for (Command command : std::initializer_list<Command>{
                 &future::Matrix::cutSelection, &future::Matrix::clearSelectedCells,
                 &future::Matrix::insertEmptyColumns, &future::Matrix::insertEmptyRows,
                 &future::Matrix::removeSelectedColumns, &future::Matrix::removeSelectedRows,
                 &future::Matrix::clearSelectedColumns, &future::Matrix::clearSelectedRows,
                 &future::Matrix::addColumns, &future::Matrix::addRows})
            (m.matrix->*command)();
        QCOMPARE(m.stack()->count(), 0);
        QCOMPARE(m.cells(), QStringLiteral("1 2; 3 4"));
    }

    void goToCell_data()
    {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        // Answers are one-based with the column first; the expected row and column are zero-based,
        // so 3 and 2 lead to row 1, column 2.
        QTest::newRow("column 3, row 2") << QList<int>{3, 2} << 1 << 2;
        QTest::newRow("row dialog cancelled") << QList<int>{3} << 0 << 0;
    }

    void goToCell()
    {
        QFETCH(QList<int>, answers);
        QFETCH(int, row);
        QFETCH(int, column);
        MatrixInProject m(4, 4);
        // A known starting point: after a cancelled dialog the current cell must still be this
        // one.
        m.view->goToCell(0, 0);
        const IntDialogAnswers dialogs(answers);
        m.matrix->goToCell();
        QCOMPARE(dialogs.labels, QStringList({"Enter column", "Enter row"}));
        QCOMPARE(dialogs.maximums, QList<int>({4, 4}));
        int currentRow = -1;
        int currentColumn = -1;
        m.view->getCurrentCell(&currentRow, &currentColumn);
        QCOMPARE(currentRow, row);
        QCOMPARE(currentColumn, column);
    }

    void dimensionsDialog()
    {
        MatrixInProject m(2, 3);
        // Drops any steps from the setup, so that the counts below belong to the dialog alone.
        m.stack()->clear();
        {
            // Five columns, then the row dialog is cancelled, which must discard the columns too.
            // The block ends this object before the next one starts; otherwise its empty list
            // would cancel the later dialogs.
            const IntDialogAnswers dialogs({5});
            m.matrix->dimensionsDialog();
            QCOMPARE(dialogs.labels,
                     QStringList({"Enter number of columns", "Enter number of rows"}));
            // Bounded by what memory holds, so that no answer is refused afterwards: columns
            // with at least one row, rows with the columns just given.
            const qint64 columns = dialogs.maximums.at(0);
            // In 64 bits, the sums with 1 below cannot overflow even if a maximum is the largest
            // int.
            const qint64 rows = dialogs.maximums.at(1);
            QVERIFY(future::Matrix::canHold(1, columns));
            QVERIFY(!future::Matrix::canHold(1, columns + 1));
            QVERIFY(future::Matrix::canHold(rows, 5));
            QVERIFY(!future::Matrix::canHold(rows + 1, 5));
        }
        QCOMPARE(m.matrix->rowCount(), 2);
        QCOMPARE(m.matrix->columnCount(), 3);
        QCOMPARE(m.stack()->count(), 0);

        const IntDialogAnswers dialogs({5, 4});
        m.matrix->dimensionsDialog();
        QCOMPARE(m.matrix->rowCount(), 4);
        QCOMPARE(m.matrix->columnCount(), 5);
        // Both counts changed, yet one undo step covers them.
        QCOMPARE(m.stack()->count(), 1);
    }
};

QTEST_MAIN(TestFutureMatrixSelection)
#include "tst_future_MatrixSelection.moc"
