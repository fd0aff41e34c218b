#ifndef LETTEREDWORKSHEET_H
#define LETTEREDWORKSHEET_H

#include "app/ApplicationWindow.h"
#include "core/Kelvaro.h"
#include "table/Table.h"

#include <QChar>
#include <QString>

//! The plot designation of the letter \a letter: X, Y, Z, or E for Y errors.
inline Kelvaro::PlotDesignation letteredDesignation(QChar letter)
{
    switch (letter.toLatin1()) {
    case 'X':
        return Kelvaro::X;
    case 'Y':
        return Kelvaro::Y;
    case 'Z':
        return Kelvaro::Z;
    case 'E':
        return Kelvaro::yErr;
    default:
        return Kelvaro::noDesignation;
    }
}

//! A worksheet of \a main named \a name, or the next free worksheet name when empty, of \a rows
//! rows and one column for each letter of \a designations: the columns are named A, B, C, ...
//! and designated as their letters say (see letteredDesignation()); cell (row, column) holds
//! \a value(row, column).
template <class Value>
Table *letteredWorksheet(ApplicationWindow &main, const QString &name, int rows,
                         const QString &designations, Value value)
{
    Table *table = main.newTable(rows, designations.size(), name);
    for (int column = 0; column < designations.size(); ++column) {
        table->setColName(column, QString(QChar('A' + column)));
        const Kelvaro::PlotDesignation designation = letteredDesignation(designations.at(column));
        if (table->colPlotDesignation(column) != designation)
            table->setColPlotDesignation(column, designation);
        for (int row = 0; row < rows; ++row)
            table->setCell(row, column, value(row, column));
    }
    return table;
}

#endif // LETTEREDWORKSHEET_H
