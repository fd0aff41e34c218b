/*
 * Runs the main window's analysis commands for worksheets and matrices and checks which selections
 * they accept, what they refuse and where their results go. The commands take no window as an
 * argument but work on the active one, so the helpers fill a new window and then activate it.
 * Message boxes are recorded from before a command until its checks, so that a refusal can be
 * compared word for word and silence can be proved. Where a data row names the command, it is
 * called through the meta-object system.
 */
#include "app/ApplicationWindow.h"
#include "common/MainWindowTest.h"
#include "common/MessageBoxRecorder.h"
#include "common/ModalDialogAnswerer.h"
#include "common/WindowsOfKind.h"
#include "core/column/Column.h"
#include "matrix/Matrix.h"
#include "plot2d/MultiLayer.h"
#include "table/Table.h"
#include "table/TableStatistics.h"
#include "widgets/Workspace.h"

#include <QDockWidget>
#include <QMdiSubWindow>
#include <QtTest>

#include <memory>

namespace {

// These are compared whole with the recorded boxes, so a change of wording or of a line break in
// the program has to be repeated here.
const QString twoColumns = QStringLiteral("Error: Please select two columns for this operation!");
const QString signalAndResponse = QStringLiteral(
    "Error: Please select two columns for this operation:\n the first represents the signal and the second the "
    "response function!");
const QString oneColumn =
    QStringLiteral("Error: Please select exactly one columns for this operation!");

} // namespace

// The tests count windows and log entries from zero, so they rely on m_main holding nothing from
// an earlier row.
class TestApplicationWindowColumnAnalyses : public MainWindowTest
{
    Q_OBJECT

private:
    //! An active worksheet of 16 rows and 4 columns of numbers, nothing selected.
    Table *table()
    {
        Table *window = m_main->newTable(16, 4);
        // The values repeat every five rows and differ between columns: row 7 of column 2 gets 2 *
        // 3 + 2 = 8. No column is constant.
        for (int column = 0; column < 4; ++column) {
            for (int row = 0; row < 16; ++row)
                window->column(column)->setValueAt(row, (row % 5) * (column + 1) + column);
        }
        m_main->workspace()->setActiveSubWindow(window->frame());
        // The commands count each column or row that the selection touches, so a leftover selected
        // cell would change their verdict.
        window->deselect();
        return window;
    }

    Matrix *matrix(int rows, int columns, const QVector<double> &cells)
    {
        Matrix *window = m_main->newMatrix(rows, columns);
        // The cells are given row by row: with 2 columns, index 3 lands in row 1, column 1.
        for (int i = 0; i < cells.size(); ++i)
            window->setCell(i / columns, i % columns, cells.at(i));
        m_main->workspace()->setActiveSubWindow(window->frame());
        return window;
    }

private slots:
    void columnCountsAreChecked_data()
    {
        QTest::addColumn<QByteArray>("command");
        // Zero-based and inclusive: 2 selects three columns, 0 selects one.
        QTest::addColumn<int>("lastColumn");
        QTest::addColumn<QString>("refusal");

        QTest::newRow("correlation of three columns") << QByteArray("correlate") << 2 << twoColumns;
        QTest::newRow("correlation of one column") << QByteArray("correlate") << 0 << twoColumns;
        QTest::newRow("autocorrelation of two columns")
            << QByteArray("autoCorrelate") << 1 << oneColumn;
        QTest::newRow("convolution of three columns")
            << QByteArray("convolute") << 2 << signalAndResponse;
        QTest::newRow("deconvolution of one column")
            << QByteArray("deconvolute") << 0 << signalAndResponse;
    }

    void columnCountsAreChecked()
    {
        QFETCH(QByteArray, command);
        QFETCH(int, lastColumn);
        QFETCH(QString, refusal);

        Table *window = table();
        // Cells of a few rows touch every column between the first and the last.
        window->setCellsSelected(2, 0, 4, lastColumn);
        MessageBoxRecorder boxes;
        // Returns false when there is no invokable method of that name, so a misspelt data row
        // fails here and not as a missing box.
        QVERIFY(QMetaObject::invokeMethod(m_main.get(), command.constData()));
        // Equality with a list of one also proves that there is exactly one box, which the calls
        // of first() below need.
        QCOMPARE(boxes.texts(), QStringList{refusal});
        QCOMPARE(boxes.boxes.first().icon, QMessageBox::Warning);
        QCOMPARE(boxes.boxes.first().parent, m_main.get());
        // A refused command must not have added result columns.
        QCOMPARE(window->numCols(), 4);
    }

    void aFullColumnAndOneCellCountAsTwo_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("correlation") << QByteArray("correlate") << twoColumns;
        QTest::newRow("convolution") << QByteArray("convolute") << signalAndResponse;
    }

    void aFullColumnAndOneCellCountAsTwo()
    {
        QFETCH(QByteArray, command);
        QFETCH(QString, refusal);
        Table *window = table();
        // All 16 rows of column 1, then a single cell of column 3: two touched columns of very
        // different length.
        window->setCellsSelected(0, 1, 15, 1);
        window->setCellSelected(3, 3);
        // Guards the set-up: if the second call replaced the first selection, the test would check
        // something else.
        QCOMPARE(window->selectedColumns().size(), 2);
        MessageBoxRecorder boxes;
        QVERIFY(QMetaObject::invokeMethod(m_main.get(), command.constData()));
        // Only the refusal for a wrong number of columns is ruled out. Another box is allowed, and
        // then there is no result to look at.
        QVERIFY(!boxes.texts().contains(refusal));
        // The operation's own checks speak for themselves: the response is too long here.
        if (!boxes.boxes.isEmpty())
            return;
        // The result joins the worksheet as new columns and is plotted in a new graph window.
        QVERIFY(window->numCols() > 4);
        // The set-up creates no graph window, so finding one means that the command made it.
        bool plotted = false;
        for (MyWidget *other : m_main->windowsList())
            plotted = plotted || qobject_cast<MultiLayer *>(other);
        QVERIFY(plotted);
    }

    void autocorrelationOfOneColumn()
    {
        Table *window = table();
        window->setCellsSelected(0, 2, 15, 2);
        MessageBoxRecorder boxes;
        m_main->autoCorrelate();
        QVERIFY(boxes.boxes.isEmpty());
        // The result is appended to the same worksheet, which started with 4 columns.
        QVERIFY(window->numCols() > 4);
    }

    void columnStatisticsOfTheTouchedColumns()
    {
        Table *window = table();
        // The cells are selected from right to left, yet the targets are expected in ascending
        // order: 1, then 3.
        window->setCellSelected(5, 3);
        window->setCellSelected(2, 1);
        m_main->showColStatistics();
        const QList<TableStatistics *> windows = windowsOfKind<TableStatistics>(*m_main);
        QCOMPARE(windows.size(), 1);
        QCOMPARE(windows.first()->type(), TableStatistics::Column);
        QCOMPARE(windows.first()->targets(), (QList<int>{1, 3}));
        QCOMPARE(windows.first()->base(), window);
        QCOMPARE(windows.first()->status(), MyWidget::Normal);
    }

    void rowStatisticsOfTheTouchedRows()
    {
        Table *window = table();
        // Only the rows count here; the cells lie in different columns on purpose, and the later
        // row is selected first.
        window->setCellSelected(7, 0);
        window->setCellSelected(2, 3);
        m_main->showRowStatistics();
        const QList<TableStatistics *> windows = windowsOfKind<TableStatistics>(*m_main);
        QCOMPARE(windows.size(), 1);
        QCOMPARE(windows.first()->type(), TableStatistics::Row);
        QCOMPARE(windows.first()->targets(), (QList<int>{2, 7}));
    }

    void statisticsWithoutASelection_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("columns") << QByteArray("showColStatistics")
                                 << "Column selection error: Please select a column first!";
        QTest::newRow("rows") << QByteArray("showRowStatistics")
                              << "Row selection error: Please select a row first!";
    }

    void statisticsWithoutASelection()
    {
        QFETCH(QByteArray, command);
        QFETCH(QString, refusal);
        // Called for its effect: it leaves an active worksheet with nothing selected, so the
        // missing selection is the only ground for refusal.
        table();
        MessageBoxRecorder boxes;
        QVERIFY(QMetaObject::invokeMethod(m_main.get(), command.constData()));
        QCOMPARE(boxes.texts(), QStringList{refusal});
        QVERIFY(windowsOfKind<TableStatistics>(*m_main).isEmpty());
    }

    void commandsNeedTheirKindOfWindow()
    {
        // The matrix is active for the three worksheet commands. Then a worksheet takes its place
        // for the two matrix commands, selected in full so that an empty selection cannot explain
        // the silence. All five must do nothing, without a box or a log entry.
        matrix(2, 2, {1, 2, 3, 4});
        MessageBoxRecorder boxes;
        m_main->correlate();
        m_main->showColStatistics();
        m_main->showRowStatistics();
        table()->selectAllTable();
        m_main->matrixDeterminant();
        m_main->invertMatrix();
        QVERIFY(boxes.boxes.isEmpty());
        QVERIFY(m_main->resultsLog().isEmpty());
    }

    void determinantGoesToTheLog_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QVector<double>>("cells");
        QTest::addColumn<QString>("value");

        // The value is logged with six significant digits, so 1.23456789 becomes 1.23457. A matrix
        // that is not square still gets an entry, with "inf" as its value.
        QTest::newRow("one cell") << 1 << 1 << QVector<double>{2.5} << "2.5";
        QTest::newRow("identity") << 3 << 3 << QVector<double>{1, 0, 0, 0, 1, 0, 0, 0, 1} << "1";
        QTest::newRow("six digits") << 1 << 1 << QVector<double>{1.23456789} << "1.23457";
        QTest::newRow("not square") << 1 << 2 << QVector<double>{1, 2} << "inf";
    }

    void determinantGoesToTheLog()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(QVector<double>, cells);
        QFETCH(QString, value);

        Matrix *window = matrix(rows, columns, cells);
        // Clears the modified state, so that isSaved() at the end shows that writing to the log
        // does not count as a change to the project.
        m_main->savedProject();
        // The second run shows that entries are appended and do not replace each other.
        for (int twice = 0; twice < 2; ++twice) {
            // A matrix that is not square is refused in a box of its own.
            ModalDialogAnswerer answerer;
            m_main->matrixDeterminant();
        }
        // Each entry closes with 61 dashes and a line break.
        const QString separator = QString(61, QLatin1Char('-')) + QLatin1Char('\n');
        const QString entry = QStringLiteral("\nDeterminant of ") + window->name()
                              + QStringLiteral(":\tdet = ") + value + QStringLiteral("\n")
                              + separator;
        const QString log = m_main->resultsLog();
        // The entry text begins with the line break that follows the date and time, so the time
        // stamps do not disturb the count.
        QCOMPARE(log.count(entry), 2);
        QVERIFY(log.endsWith(entry));
        // Each entry starts with the date and time.
        QVERIFY(
            log.startsWith(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat)));
        // The command has to bring up the log, as its result appears nowhere else.
        QVERIFY(m_main->logWindow()->isVisible());
        QVERIFY(m_main->isSaved());
    }

    void inverseReplacesTheCells()
    {
        // The inverse of a diagonal matrix holds the reciprocals: 2 and 4 become 0.5 and 0.25.
        // They are read from the same window, so the result must overwrite the input.
        Matrix *window = matrix(2, 2, {2, 0, 0, 4});
        m_main->invertMatrix();
        QCOMPARE(window->cell(0, 0), 0.5);
        QCOMPARE(window->cell(1, 1), 0.25);
        // QCOMPARE allows doubles a relative tolerance, which is nothing at zero: this cell has to
        // be exactly 0.
        QCOMPARE(window->cell(0, 1), 0.0);
    }
};

QTEST_MAIN(TestApplicationWindowColumnAnalyses)
#include "tst_ApplicationWindowColumnAnalyses.moc"
