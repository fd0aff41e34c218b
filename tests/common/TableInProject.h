#ifndef TABLEINPROJECT_H
#define TABLEINPROJECT_H

#include "core/Project.h"
#include "core/column/Column.h"
#include "core/filters/Double2StringFilter.h"
#include "table/future_Table.h"

#include <QString>
#include <QStringList>
#include <QUndoStack>

// A worksheet part in a project, with the undo stack counted from after its insertion.
struct TableInProject {
    TableInProject(int rows, int columns, const QString &name = QStringLiteral("T"))
        : table(new future::Table(nullptr, rows, columns, name))
    {
        project.addChild(table);
        stack->clear();
    }

    Project project;
    future::Table *table;
    QUndoStack *stack = project.undoStack();
};

// Lets the numbers of \a column read in their shortest form, whatever the settings say.
inline void showNumbersShortest(Column *column)
{
    auto *format = static_cast<Double2StringFilter *>(column->outputFilter());
    format->setNumericFormat('g');
    format->setNumDigits(6);
}

// The columns' names in table order.
inline QStringList columnNames(const future::Table &table)
{
    QStringList names;
    for (int i = 0; i < table.columnCount(); ++i)
        names << table.column(i)->name();
    return names;
}

// The horizontal header texts in table order.
inline QStringList headerTexts(const future::Table &table)
{
    QStringList texts;
    for (int i = 0; i < table.columnCount(); ++i)
        texts << table.headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
    return texts;
}

#endif // TABLEINPROJECT_H
