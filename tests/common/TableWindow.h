#ifndef TABLEWINDOW_H
#define TABLEWINDOW_H

#include "core/Project.h"
#include "scripting/MuParserScripting.h"
#include "table/Table.h"
#include "table/TableViewWidget.h"
#include "table/future_Table.h"

#include <QHeaderView>
#include <QPointer>
#include <QStringList>
#include <QUndoStack>

// A worksheet window named T with columns of the given names, whose part is in a project, as
// the window-creation commands leave it; the undo stack is counted from after that.
struct TableWindow {
    explicit TableWindow(const QStringList &columns, int rows = 3)
        : window(new Table(new MuParserScripting(nullptr), rows, columns.size(), QString()))
    {
        window->setName(QStringLiteral("T"));
        for (int i = 0; i < columns.size(); ++i)
            window->setColName(i, columns.at(i));
        project.addChild(window->table());
        stack()->clear();
    }

    QUndoStack *stack() const { return project.undoStack(); }
    TableViewWidget *grid() const { return window->findChild<TableViewWidget *>(); }
    QHeaderView *header() const { return grid()->horizontalHeader(); }

    Project project;
    QPointer<Table> window;
};

#endif // TABLEWINDOW_H
