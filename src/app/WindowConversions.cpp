#include "app/WindowConversions.h"

#include "app/ApplicationWindow.h"

#include "app/WindowFactory.h"
#include "core/CreationBatch.h"
#include "core/column/Column.h"
#include "matrix/Matrix.h"
#include "matrix/future_Matrix.h"
#include "plot2d/MultiLayer.h"
#include "plot3d/Graph3D.h"
#include "scripting/Note.h"
#include "table/Table.h"
#include "table/future_Table.h"
#include "widgets/Folder.h"
#include "widgets/MessageBoxHook.h"
#include "widgets/WaitCursor.h"
#include "widgets/Workspace.h"

#include <QIcon>
#include <QLocale>
#include <QMdiSubWindow>

#include <algorithm>

namespace {

//! \a target's frame takes the size of \a source's.
void takeSize(MyWidget *target, const MyWidget *source)
{
    if (target->frame() && source->frame())
        target->frame()->resize(source->frame()->size());
}

//! The cells of \a column of \a table as matrix values. Numbers pass with every digit; a text
//! that reads as a number in the default locale becomes that number, and any other non-empty
//! text is left in \a formulas, by row, for the matrix to evaluate.
QVector<double> matrixValues(const Table *table, int column, QVector<QPair<int, QString>> *formulas)
{
    const Column *cells = table->column(column);
    const int rows = table->numRows();
    if (cells->columnMode() == Kelvaro::Numeric) {
        // The column's block as it is, shared until either side writes it; rows beyond it and
        // invalid ones 0. resize() detaches even at the same size, which would copy it.
        QVector<double> values = cells->numbers();
        if (values.size() != rows)
            values.resize(rows);
        for (const Interval<int> &invalid : cells->invalidIntervals())
            std::fill(values.begin() + qBound(0, invalid.start(), rows),
                      values.begin() + qBound(0, invalid.end() + 1, rows), 0.0);
        return values;
    }
    QVector<double> values(rows, 0.0);
    const QLocale locale;
    for (int row = 0; row < rows; ++row) {
        const QString text = table->text(row, column);
        bool isNumber = false;
        const double value = locale.toDouble(text, &isNumber);
        if (isNumber)
            values[row] = value;
        else if (!text.isEmpty())
            formulas->append(qMakePair(row, text));
    }
    return values;
}

//! A new 3D plot named \a name over the same source and ranges as \a plot, from the creator
//! that matches the source; null when that source is gone.
Graph3D *plot3DLike(ApplicationWindow &app, const Graph3D *plot, const QString &name)
{
    const QString source = plot->formula();
    const double xl = plot->xStart(), xr = plot->xStop();
    const double yl = plot->yStart(), yr = plot->yStop();
    const double zl = plot->zStart(), zr = plot->zStop();
    if (plot->userFunction())
        return app.newPlot3D(name, source, xl, xr, yl, yr, zl, zr);
    if (source.contains(QLatin1String("(Z)")))
        return app.dataPlotXYZ(name, source, xl, xr, yl, yr, zl, zr);
    if (source.contains(QLatin1String("(Y)")))
        return app.dataPlot3D(name, source, xl, xr, yl, yr, zl, zr);
    return app.openMatrixPlot3D(name, source, xl, xr, yl, yr, zl, zr);
}

} // namespace

WindowConversions::WindowConversions(ApplicationWindow *main, WindowFactory *factory)
    : m_main(main), m_factory(factory)
{ }

Table *WindowConversions::convertMatrixToTable()
{
    auto *matrix = qobject_cast<Matrix *>(m_main->workspace()->activeProjectWindow());
    if (!matrix)
        return nullptr;
    const WaitCursor waitCursor;
    const int rows = matrix->numRows();
    const int columns = matrix->numCols();
    // Filled before its part joins the project, the table's creation is one undo step. The
    // columns are made with their cells, as the worksheet would have made them empty, and
    // join it as one block: the view is told once, not once for each column's new values.
    auto *table = new Table(m_main->scriptingEnv(), rows, 0, QString());
    QList<Column *> cells;
    {
        const CreationBatch batch;
        for (int column = 0; column < columns; ++column) {
            const QString name = QString::number(column + 1);
            auto *values =
                rows > 0 ? new Column(name, matrix->matrix()->columnCells(column, 0, rows - 1))
                         : new Column(name, Kelvaro::Numeric);
            values->setPlotDesignation(column == 0 ? Kelvaro::X : Kelvaro::Y);
            cells << values;
        }
    }
    table->table()->appendColumns(cells);
    table->setWindowLabel(matrix->windowLabel());
    table->setCaptionPolicy(matrix->captionPolicy());
    m_factory->adoptTable(table, m_main->makeUniqueWindowName(tr("Table")));
    takeSize(table, matrix);
    table->setNormal();
    return table;
}

Matrix *WindowConversions::convertTableToMatrix()
{
    auto *table = qobject_cast<Table *>(m_main->workspace()->activeProjectWindow());
    if (!table)
        return nullptr;
    const WaitCursor waitCursor;
    const int rows = table->numRows();
    const int columns = table->numCols();
    auto *matrix = new Matrix(m_main->scriptingEnv(), rows, columns, m_main->defaultNumericFormat(),
                              m_main->decimalDigits());
    QVector<QVector<double>> values;
    values.reserve(columns);
    QVector<QVector<QPair<int, QString>>> formulas(columns);
    for (int column = 0; column < columns; ++column)
        values << matrixValues(table, column, &formulas[column]);
    if (rows > 0 && columns > 0)
        matrix->matrix()->setCells(0, 0, values);
    matrix->setCaptionPolicy(table->captionPolicy());
    m_factory->adoptMatrix(matrix, m_main->makeUniqueWindowName(table->name()));
    // Texts that are no numbers are formulas of their cells, evaluated once the matrix has its
    // name and its place in the project.
    for (int column = 0; column < columns; ++column) {
        for (const auto &formula : qAsConst(formulas.at(column)))
            matrix->setText(formula.first, column, formula.second);
    }
    takeSize(matrix, table);
    matrix->setNormal();
    return matrix;
}

MyWidget *WindowConversions::clone()
{
    MyWidget *window = m_main->workspace()->activeProjectWindow();
    if (!window) {
        MessageBoxHook::show(QMessageBox::Critical, m_main, tr("Duplicate window error"),
                             tr("There are no windows available in this project!"));
        return nullptr;
    }
    return clone(window);
}

MyWidget *WindowConversions::clone(MyWidget *window)
{
    if (!window)
        return nullptr;
    const WaitCursor waitCursor;
    MyWidget *copy = nullptr;
    if (auto *graph = qobject_cast<MultiLayer *>(window)) {
        auto *plot = m_main->multilayerPlot(m_main->makeUniqueWindowName(tr("Graph")));
        // The duplicate's frame is as large as the source's was when last shown normal.
        plot->frame()->resize(graph->normalFrameGeometry().size());
        m_main->workspace()->fitIntoView(plot->frame());
        plot->copy(m_main, graph);
        if (graph->status() == MyWidget::Maximized)
            plot->setMaximized();
        copy = plot;
    } else if (auto *table = qobject_cast<Table *>(window)) {
        // A statistics window becomes a plain worksheet that no longer follows its base.
        Table *duplicate = m_main->newTable(m_main->makeUniqueWindowName(tr("Table")),
                                            table->numRows(), table->numCols());
        duplicate->copy(table);
        copy = duplicate;
    } else if (auto *plot3D = qobject_cast<Graph3D *>(window)) {
        if (!plot3D->hasData()) {
            MessageBoxHook::show(QMessageBox::Warning, m_main, tr("Duplicate error"),
                                 tr("Empty 3D surface plots cannot be duplicated!"));
            return nullptr;
        }
        // A maximized source gives way to its duplicate at a size of its own. It does so
        // before the duplicate shows: the workspace would otherwise hand the maximized state
        // over on its own and restore the source's former size later.
        const bool maximized = plot3D->status() == MyWidget::Maximized;
        if (maximized) {
            plot3D->setNormal();
            plot3D->frame()->resize(500, 400);
        }
        Graph3D *duplicate = plot3DLike(*m_main, plot3D, m_main->makeUniqueWindowName(tr("Graph")));
        if (!duplicate)
            return nullptr;
        duplicate->copy(plot3D);
        m_main->customToolBars(duplicate);
        // The resize would otherwise rescale the copied fonts.
        duplicate->setIgnoreFonts(true);
        takeSize(duplicate, plot3D);
        if (maximized)
            duplicate->setMaximized();
        duplicate->setIgnoreFonts(false);
        copy = duplicate;
    } else if (auto *matrix = qobject_cast<Matrix *>(window)) {
        Matrix *duplicate = m_main->newMatrix(matrix->numRows(), matrix->numCols());
        duplicate->copy(matrix);
        copy = duplicate;
    } else if (auto *note = qobject_cast<Note *>(window)) {
        Note *duplicate = m_main->newNote();
        // As plain text: a note that begins like markup must not be read as rich text.
        duplicate->setText(note->text());
        copy = duplicate;
    } else {
        return nullptr;
    }
    if (!qobject_cast<MultiLayer *>(copy) && !qobject_cast<Graph3D *>(copy)) {
        takeSize(copy, window);
        copy->setNormal();
    }
    copy->setWindowLabel(window->windowLabel());
    copy->setCaptionPolicy(window->captionPolicy());
    m_main->setListViewLabel(copy->name(), copy->windowLabel());
    return copy;
}
