#ifndef MATRIXWINDOW_H
#define MATRIXWINDOW_H

#include "core/Project.h"
#include "matrix/Matrix.h"
#include "matrix/future_Matrix.h"
#include "scripting/MuParserScripting.h"

#include <QVector>

// A matrix window named "M" whose part is in a project, filled row by row and laid over the
// given coordinates. The project deletes the part, and the part its window.
struct MatrixWindow {
    explicit MatrixWindow(const QVector<QVector<double>> &rows, double xStart = 0.0,
                          double xEnd = 1.0, double yStart = 0.0, double yEnd = 1.0)
        : window(new Matrix(new MuParserScripting(nullptr), rows.size(),
                            rows.isEmpty() ? 0 : rows.first().size(), QStringLiteral("M")))
    {
        project.addChild(window->matrix());
        window->setName(QStringLiteral("M"));
        window->setCoordinates(xStart, xEnd, yStart, yEnd);
        fill(rows);
    }

    //! Writes \a rows from the top left corner.
    void fill(const QVector<QVector<double>> &rows) const
    {
        if (rows.isEmpty())
            return;
        QVector<QVector<double>> columns(rows.first().size());
        for (const QVector<double> &row : rows) {
            for (int column = 0; column < row.size(); ++column)
                columns[column].append(row[column]);
        }
        window->matrix()->setCells(0, 0, columns);
    }

    Project project;
    Matrix *window;
};

#endif // MATRIXWINDOW_H
