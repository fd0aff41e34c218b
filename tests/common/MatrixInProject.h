#ifndef MATRIXINPROJECT_H
#define MATRIXINPROJECT_H

#include "core/Project.h"
#include "matrix/MatrixView.h"
#include "matrix/MatrixViewWidget.h"
#include "matrix/future_Matrix.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QStringList>
#include <QUndoStack>
#include <QVector>

#include <functional>

// A matrix part in a project with its view bound as its window binds it; the part owns the
// view, the project the part.
struct MatrixInProject {
    // A rectangle of cells: top row, left column, bottom row, right column.
    using Rect = QVector<int>;

    MatrixInProject(int rows, int columns, const std::function<void(future::Matrix &)> &before = {})
        : matrix(new future::Matrix(rows, columns, QStringLiteral("M")))
    {
        if (before)
            before(*matrix);
        project.addChild(matrix);
        view = new MatrixView;
        view->setMatrix(matrix);
        matrix->setView(view);
    }

    MatrixViewWidget *table() const { return view->findChild<MatrixViewWidget *>(); }
    template <typename T>
    T *widget(const char *name) const
    {
        return view->findChild<T *>(QLatin1String(name));
    }
    QUndoStack *stack() const { return project.undoStack(); }
    //! Each rectangle is added to the selection, as separate Ctrl-drags add them.
    void select(const QVector<Rect> &rects) const
    {
        const QAbstractItemModel *cells = table()->model();
        for (const Rect &rect : rects)
            table()->selectionModel()->select(
                QItemSelection(cells->index(rect[0], rect[1]), cells->index(rect[2], rect[3])),
                QItemSelectionModel::Select);
    }
    //! Writes row-major \a rows from the top left corner, without an undo step.
    void fill(const QVector<QVector<double>> &rows) const
    {
        QVector<QVector<double>> columns(rows.first().size());
        for (const QVector<double> &row : rows) {
            for (int column = 0; column < row.size(); ++column)
                columns[column].append(row[column]);
        }
        matrix->setCells(0, 0, columns);
        stack()->clear();
    }
    //! The cells row by row, "1 2 3; 4 5 6", so that a failing comparison shows the matrix.
    QString cells() const
    {
        QStringList rows;
        for (int row = 0; row < matrix->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < matrix->columnCount(); ++column)
                cells << QString::number(matrix->cell(row, column));
            rows << cells.join(QLatin1Char(' '));
        }
        return rows.join(QStringLiteral("; "));
    }

    Project project;
    future::Matrix *matrix;
    MatrixView *view;
};

#endif // MATRIXINPROJECT_H
