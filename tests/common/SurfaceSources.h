#ifndef SURFACESOURCES_H
#define SURFACESOURCES_H

#include "core/Project.h"
#include "matrix/Matrix.h"
#include "scripting/MuParserScripting.h"
#include "matrix/future_Matrix.h"
#include "table/Table.h"
#include "table/future_Table.h"

#include <QString>
#include <QVector>

#include <cmath>

// Worksheets and matrices in projects, as the sources of 3D plots find them.

using Columns = QVector<QVector<double>>;

// A worksheet T in a project with the columns A (X), B (Y), C (Z) and D (Z), as many as
// given, cell by cell; a NaN cell is left without a value.
struct Worksheet {
    explicit Worksheet(const Columns &columns)
        : window(new Table(new MuParserScripting(nullptr), columns.first().size(), columns.size(),
                           QString()))
    {
        window->setName(QStringLiteral("T"));
        const Kelvaro::PlotDesignation designations[] = {Kelvaro::X, Kelvaro::Y, Kelvaro::Z,
                                                         Kelvaro::Z};
        for (int i = 0; i < columns.size(); ++i) {
            window->setColName(i, QString(QChar('A' + i)));
            window->setColPlotDesignation(i, designations[i]);
        }
        fill(columns);
        project.addChild(window->table());
    }

    void fill(const Columns &columns)
    {
        window->setNumRows(columns.first().size());
        for (int i = 0; i < columns.size(); ++i) {
            for (int row = 0; row < columns.at(i).size(); ++row) {
                if (!std::isnan(columns.at(i).at(row)))
                    window->setCell(row, i, columns.at(i).at(row));
            }
        }
    }

    Project project;
    Table *window;
};

// A matrix window m of rows by columns in a project, cell (r, c) holding 10 r + c + 1.
struct MatrixWindow {
    MatrixWindow(int rows, int columns, QVector<double> coordinates,
                 const QString &name = QStringLiteral("m"))
        : window(new Matrix(new MuParserScripting(nullptr), rows, columns, QString()))
    {
        window->setName(name);
        project.addChild(window->matrix());
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column)
                window->setCell(row, column, 10 * row + column + 1);
        }
        window->setCoordinates(coordinates[0], coordinates[1], coordinates[2], coordinates[3]);
    }

    Project project;
    Matrix *window;
};

#endif // SURFACESOURCES_H
