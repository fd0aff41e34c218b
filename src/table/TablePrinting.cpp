// Printing of a worksheet window.

#include "table/Table.h"

#include "table/TableViewWidget.h"
#include "widgets/GridPrinter.h"

#include <QHeaderView>

void Table::print(const QString &fileName)
{
    TableViewWidget *grid = tableViewWidget();
    // The printer walks the rows of the grid's model, which must hold them all.
    grid->fetchAllRows();
    GridPrinter(
        grid, [this](int row, int column) { return text(row, column); },
        grid->horizontalHeader()->font())
        .print(fileName);
}

void Table::print()
{
    print(QString());
}

void Table::exportPDF(const QString &fileName)
{
    print(fileName);
}
