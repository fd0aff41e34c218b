/*
 * Checks the conversions between matrix and worksheet, and the duplication of windows by clone().
 * The conversions take no argument and work on the active window, which is why the cases call
 * activate() first; they return null when that window is of the wrong kind. clone() takes a
 * window, or uses the active one when called without. The new window is compared with its source
 * in cells, name, label, caption, size or state. Further checks look for a leftover override
 * cursor and for edits that leak from one window into the other.
 */
#include "app/ApplicationWindow.h"
#include "common/MainWindowTest.h"
#include "common/MessageBoxRecorder.h"
#include "common/ModalDialogAnswerer.h"
#include "core/Project.h"
#include "core/column/Column.h"
#include "matrix/Matrix.h"
#include "matrix/future_Matrix.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "plot3d/Graph3D.h"
#include "project/FolderListView.h"
#include "scripting/Note.h"
#include "table/Table.h"
#include "table/TableStatistics.h"
#include "widgets/Folder.h"
#include "widgets/Workspace.h"

#include <QMdiSubWindow>
#include <QSettings>
#include <QTreeWidget>
#include <QUndoStack>
#include <QtTest>

#include <memory>

class TestApplicationWindowConversions : public MainWindowTest
{
    Q_OBJECT

private:
    // The workspace manages frames, which are its MDI subwindows, so the frame is activated and
    // not the window inside it.
    void activate(MyWidget *window) { m_main->workspace()->setActiveSubWindow(window->frame()); }

    //! The label the window list shows for \a name.
    QString listLabel(const QString &name) const
    {
        const QList<QTreeWidgetItem *> rows =
            m_main->windowListView()->findItems(name, Qt::MatchExactly);
        // A name without a row gives an empty string, just as a row without a label does. Only a
        // comparison with a non-empty label therefore shows that the row exists.
        return rows.isEmpty() ? QString() : rows.first()->text(4);
    }

private slots:
    void initTestCase()
    {
        MainWindowTest::initTestCase();
        // Above the default limit, so that every step a case makes is counted.
        QSettings().setValue(QStringLiteral("General/UndoLimit"), 100);
    }

    void matrixToTable()
    {
        Matrix *matrix = m_main->newMatrix(3, 4);
        for (int row = 0; row < 3; ++row) {
            // Thirds have no finite decimal form, so values rounded on the way would differ.
            // Swapped indices would show as well: row 2, column 1 holds 2.333... while row 1,
            // column 2 holds 1.666...
            for (int column = 0; column < 4; ++column)
                matrix->setCell(row, column, row + column / 3.0);
        }
        matrix->setWindowLabel(QStringLiteral("measured"));
        matrix->setCaptionPolicy(MyWidget::Label);
        matrix->frame()->resize(420, 310);
        activate(matrix);
        // Taken after the setup, so that only the steps of the conversion are counted. The raised
        // limit matters here, because a full undo stack drops its oldest step for each new one and
        // its count stands still.
        const int steps = m_main->project()->undoStack()->count();

        Table *table = m_main->convertMatrixToTable();
        QVERIFY(table);
        QCOMPARE(table->name(), QStringLiteral("Table1"));
        QCOMPARE(table->numRows(), 3);
        QCOMPARE(table->numCols(), 4);
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 4; ++column)
                QCOMPARE(table->column(column)->valueAt(row), row + column / 3.0);
        }
        QCOMPARE(table->windowLabel(), QStringLiteral("measured"));
        QCOMPARE(table->captionPolicy(), MyWidget::Label);
        QCOMPARE(table->frame()->size(), matrix->frame()->size());
        QCOMPARE(table->status(), MyWidget::Normal);
        QCOMPARE(m_main->window(QStringLiteral("Table1")), table);
        // Null means that no override cursor is in force, so one set for the conversion and not
        // restored would fail here.
        QVERIFY(!QGuiApplication::overrideCursor());
        // The new worksheet is one undo step.
        QCOMPARE(m_main->project()->undoStack()->count(), steps + 1);

        activate(table);
        QCOMPARE(m_main->convertMatrixToTable(), nullptr);
    }

    void matrixToTableAsAFilledNewWorksheet_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::newRow("one cell") << 1 << 1;
        QTest::newRow("a few rows and columns") << 3 << 4;
        QTest::newRow("more columns than rows") << 7 << 120;
    }

    // The converted worksheet is the one a new worksheet of the matrix's size would be with
    // each column's cells written into it.
    void matrixToTableAsAFilledNewWorksheet()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        Matrix *matrix = m_main->newMatrix(rows, columns);
        // The outer index is the column, so one inner vector can be handed to replaceValues() as a
        // whole column.
        QVector<QVector<double>> cells(columns);
        for (int column = 0; column < columns; ++column) {
            // Rows differ by 0.75 and columns by 0.001, so no two cells are equal even with 120
            // columns, where the last one adds only 0.119. Row 0 starts at -1.5 and row 2 at 0,
            // which brings in a negative and a zero value.
            for (int row = 0; row < rows; ++row)
                cells[column] << (row - 2) * 0.75 + column * 1e-3;
        }
        matrix->matrix()->setCells(0, 0, cells);
        // The reference is built before the conversion and becomes a window of its own, hence the
        // activate() that follows to make the matrix the source again.
        Table *expected = m_main->newTable(rows, columns);
        for (int column = 0; column < columns; ++column)
            expected->column(column)->replaceValues(0, cells.at(column));
        activate(matrix);

        Table *table = m_main->convertMatrixToTable();
        QVERIFY(table);
        QCOMPARE(table->numRows(), expected->numRows());
        QCOMPARE(table->colNames(), expected->colNames());
        QCOMPARE(table->columnTypes(), expected->columnTypes());
        QCOMPARE(table->colComments(), expected->colComments());
        for (int column = 0; column < columns; ++column) {
            QCOMPARE(table->colLabel(column), expected->colLabel(column));
            QCOMPARE(table->colPlotDesignation(column), expected->colPlotDesignation(column));
            QCOMPARE(table->columnFormat(column), expected->columnFormat(column));
            QCOMPARE(table->columnWidth(column), expected->columnWidth(column));
            // Compares which cells count as empty, a state kept apart from the values themselves.
            QCOMPARE(table->column(column)->invalidIntervals(),
                     expected->column(column)->invalidIntervals());
            for (int row = 0; row < rows; ++row)
                QCOMPARE(table->text(row, column), expected->text(row, column));
        }
    }

    void tableToMatrix()
    {
        Table *table = m_main->newTable(3, 2);
        QCOMPARE(table->name(), QStringLiteral("Table1"));
        table->column(0)->replaceValues(0, {1.23456789012, -2.5, 1e-12});
        table->setColumnType(1, Kelvaro::Text);
        table->setText(0, 1, QStringLiteral("abc"));
        table->setText(1, 1, QStringLiteral("7.25"));
        // i and j are the row and column counted from one, so the third row and second column give
        // 3 * 10 + 2 = 32. Counting from zero would give 21.
        table->setText(2, 1, QStringLiteral("i*10+j"));
        table->setWindowLabel(QStringLiteral("not copied"));
        table->setCaptionPolicy(MyWidget::Both);
        table->frame()->resize(380, 290);
        activate(table);

        // The text abc is a formula of an unknown name, which gives no number.
        ModalDialogAnswerer scriptError;
        // The settings are put back before the first check, because a failing QVERIFY returns from
        // the function at once and would leave them changed.
        const QChar format = m_main->defaultNumericFormat();
        const int digits = m_main->decimalDigits();
        m_main->setDefaultNumericFormat(QLatin1Char('E'));
        m_main->setDecimalDigits(3);
        Matrix *matrix = m_main->convertTableToMatrix();
        m_main->setDefaultNumericFormat(format);
        m_main->setDecimalDigits(digits);
        QVERIFY(matrix);
        // Its cells show as the settings ask.
        QCOMPARE(matrix->textFormat(), QChar('E'));
        QCOMPARE(matrix->precision(), 3);
        // The name is that of the worksheet, Table1, with a 2 appended; it does not mean a twelfth
        // table.
        QCOMPARE(matrix->name(), QStringLiteral("Table12"));
        QCOMPARE(matrix->numRows(), 3);
        QCOMPARE(matrix->numCols(), 2);
        // Numbers keep every digit, whatever the worksheet shows of them.
        QCOMPARE(matrix->cell(0, 0), 1.23456789012);
        QCOMPARE(matrix->cell(1, 0), -2.5);
        QCOMPARE(matrix->cell(2, 0), 1e-12);
        QVERIFY(qIsNaN(matrix->cell(0, 1)));
        QCOMPARE(matrix->cell(1, 1), 7.25);
        // Evaluated for its own cell: row 3, column 2.
        QCOMPARE(matrix->cell(2, 1), 32.0);
        QCOMPARE(matrix->captionPolicy(), MyWidget::Both);
        // The label stays behind, unlike in matrixToTable(), although the caption policy is taken
        // over in both directions.
        QVERIFY(matrix->windowLabel().isEmpty());
        QCOMPARE(matrix->frame()->size(), table->frame()->size());
        QCOMPARE(matrix->status(), MyWidget::Normal);
        QVERIFY(!QGuiApplication::overrideCursor());

        activate(matrix);
        QCOMPARE(m_main->convertTableToMatrix(), nullptr);
    }

    void tableToMatrixKeepsTheWindowsApart()
    {
        Table *table = m_main->newTable(3, 2);
        table->column(0)->replaceValues(0, {1.0, 2.0, 3.0});
        table->column(1)->replaceValues(0, {4.0, 5.0, 6.0});
        table->column(1)->setInvalidAt(1);
        activate(table);
        Matrix *matrix = m_main->convertTableToMatrix();
        QVERIFY(matrix);
        // An invalid cell arrives as 0.0, which is neither the 5.0 written before it was marked
        // nor the NaN that unusable text gives in tableToMatrix().
        QCOMPARE(matrix->cell(1, 1), 0.0);
        QVERIFY(table->column(1)->isInvalidAt(1));

        // Each window's edits stay its own, both ways, and so do their undos.
        matrix->setCell(0, 0, 10.0);
        table->column(0)->setValueAt(1, 20.0);
        QCOMPARE(table->column(0)->valueAt(0), 1.0);
        QCOMPARE(matrix->cell(1, 0), 2.0);
        QCOMPARE(matrix->cell(0, 0), 10.0);
        QCOMPARE(table->column(0)->valueAt(1), 20.0);
        // Both windows put their steps on the project's one stack, so they are undone in reverse
        // order: first the worksheet's cell goes from 20 back to 2, then the matrix's from 10 back
        // to 1.
        m_main->project()->undoStack()->undo();
        m_main->project()->undoStack()->undo();
        QCOMPARE(matrix->cell(0, 0), 1.0);
        QCOMPARE(table->column(0)->valueAt(1), 2.0);
        QCOMPARE(matrix->cell(1, 0), 2.0);
    }

    void cloneWithoutWindows()
    {
        MessageBoxRecorder boxes;
        QCOMPARE(m_main->clone(), nullptr);
        QCOMPARE(
            boxes.texts(),
            QStringList{"Duplicate window error: There are no windows available in this project!"});
        // first() needs a list that is not empty. The comparison of the texts above makes sure of
        // that, since it leaves the function when it fails.
        QCOMPARE(boxes.boxes.first().icon, QMessageBox::Critical);
        QCOMPARE(m_main->clone(nullptr), nullptr);
    }

    void cloneOfAStatisticsWindowIsAPlainTable()
    {
        Table *base = m_main->newTable(4, 1);
        base->column(0)->replaceValues(0, {1, 2, 3, 4});
        TableStatistics *statistics =
            m_main->newTableStatistics(base, TableStatistics::Column, {0});
        statistics->setWindowLabel(QStringLiteral("sums"));
        activate(statistics);

        // The cast gives null for a failed clone as well as for a window of another type, so the
        // check after it covers both.
        auto *copy = qobject_cast<Table *>(m_main->clone());
        QVERIFY(copy);
        QVERIFY(!qobject_cast<TableStatistics *>(copy));
        // Three names start with "Table": Table1, Table1ColStats and the copy's.
        QCOMPARE(copy->name(), QStringLiteral("Table3"));
        QCOMPARE(copy->numRows(), statistics->numRows());
        QCOMPARE(copy->numCols(), statistics->numCols());
        for (int column = 0; column < copy->numCols(); ++column) {
            QCOMPARE(copy->cell(0, column), statistics->cell(0, column));
            // Text columns are compared by what they say as well, since cell() yields a number.
            if (statistics->column(column)->columnMode() == Kelvaro::Text)
                QCOMPARE(copy->text(0, column), statistics->text(0, column));
        }
        QCOMPARE(copy->windowLabel(), QStringLiteral("sums"));
        QCOMPARE(listLabel(copy->name()), QStringLiteral("sums"));
        QCOMPARE(copy->frame()->size(), statistics->frame()->size());

        const int sum = statistics->colIndex(QStringLiteral("Sum"));
        QVERIFY(sum >= 0);
        QCOMPARE(copy->cell(0, sum), 10.0);
        base->setCell(0, 0, 91);
        // The sum becomes 91 + 2 + 3 + 4 = 100, perhaps only after some turns of the event loop,
        // hence the wait. Once the statistics have followed, the copy's unchanged 10 shows that it
        // is not tied to the base worksheet.
        QTRY_COMPARE(statistics->cell(0, sum), 100.0);
        QCOMPARE(copy->cell(0, sum), 10.0);
    }

    void cloneOfAMaximizedGraph()
    {
        MultiLayer *graph = m_main->newGraph(QStringLiteral("Graph"));
        graph->addLayer();
        graph->setWindowLabel(QStringLiteral("two layers"));
        graph->setMaximized();

        auto *copy = qobject_cast<MultiLayer *>(m_main->clone(graph));
        QVERIFY(copy);
        QCOMPARE(copy->name(), QStringLiteral("Graph2"));
        QCOMPARE(copy->layers(), 2);
        QCOMPARE(copy->status(), MyWidget::Maximized);
        QCOMPARE(copy->windowLabel(), QStringLiteral("two layers"));
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void cloneOfAMaximized3DPlot()
    {
        // The plot is created directly, so it has to be added to both the folder and the workspace
        // before it can be maximized and cloned like other windows.
        auto *plot = new Graph3D(QString(), nullptr, QStringLiteral("Graph1"));
        plot->addFunction(QStringLiteral("x*y"), -1, 1, -1, 1, -1, 1);
        m_main->currentFolder()->addWindow(plot);
        m_main->workspace()->addWindow(plot);
        plot->setMaximized();
        QVERIFY(plot->hasData());

        auto *copy = qobject_cast<Graph3D *>(m_main->clone(plot));
        QVERIFY(copy);
        QCOMPARE(copy->name(), QStringLiteral("Graph2"));
        // The maximized state passes to the copy: the original falls back to a normal window of
        // 500 by 400, and the copy ends up maximized.
        QCOMPARE(plot->status(), MyWidget::Normal);
        QCOMPARE(plot->frame()->size(), QSize(500, 400));
        QCOMPARE(copy->status(), MyWidget::Maximized);
        QCOMPARE(copy->folder(), m_main->currentFolder());
        QCOMPARE(m_main->window(QStringLiteral("Graph2")), copy);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void emptyPlotsAreNotDuplicated()
    {
        auto *plot = new Graph3D(QString(), nullptr, QStringLiteral("Graph1"));
        m_main->currentFolder()->addWindow(plot);
        m_main->workspace()->addWindow(plot);
        MessageBoxRecorder boxes;
        QCOMPARE(m_main->clone(plot), nullptr);
        QCOMPARE(boxes.texts(),
                 QStringList{"Duplicate error: Empty 3D surface plots cannot be duplicated!"});
        // The one window is the plot itself, so the refusal left no half-made copy in the project.
        QCOMPARE(m_main->windowsList().size(), 1);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void cloneOfAMatrixAndOfANote()
    {
        Matrix *matrix = m_main->newMatrix(2, 3);
        // The last cell of a matrix of two rows and three columns, so a copy with too few rows or
        // columns could not hold the value.
        matrix->setCell(1, 2, 4.5);
        matrix->setCaptionPolicy(MyWidget::Name);
        auto *matrixCopy = qobject_cast<Matrix *>(m_main->clone(matrix));
        QVERIFY(matrixCopy);
        QCOMPARE(matrixCopy->name(), QStringLiteral("Matrix2"));
        QCOMPARE(matrixCopy->numCols(), 3);
        QCOMPARE(matrixCopy->cell(1, 2), 4.5);
        QCOMPARE(matrixCopy->captionPolicy(), MyWidget::Name);
        QCOMPARE(matrixCopy->frame()->size(), matrix->frame()->size());

        Note *note = m_main->newNote();
        note->setText(QStringLiteral("remember"));
        auto *noteCopy = qobject_cast<Note *>(m_main->clone(note));
        QVERIFY(noteCopy);
        QCOMPARE(noteCopy->name(), QStringLiteral("Notes2"));
        QCOMPARE(noteCopy->text(), QStringLiteral("remember"));
    }
};

// Supplies main() and runs the slots above. The .moc file is included after it because a class
// with Q_OBJECT defined in a source file needs its generated code in the same translation unit.
QTEST_MAIN(TestApplicationWindowConversions)
#include "tst_ApplicationWindowConversions.moc"
