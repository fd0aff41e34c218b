#ifndef TOOLSGRAPHWINDOW_H
#define TOOLSGRAPHWINDOW_H

#include "app/ApplicationWindow.h"
#include "core/column/Column.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "table/Table.h"
#include "widgets/Workspace.h"

#include <QMdiSubWindow>
#include <QString>

//! A registered graph window of \a main without layers, made the active window.
inline MultiLayer *activeGraphWindow(ApplicationWindow *main,
                                     const QString &name = QStringLiteral("Graph1"))
{
    auto *window = new MultiLayer(QString());
    window->setAttribute(Qt::WA_DeleteOnClose);
    main->initMultilayerPlot(window, name);
    main->workspace()->setActiveSubWindow(window->frame());
    return window;
}

//! The active graph window of \a main that the graph tools are tried on: a layer with the line
//! curves of Table1's B and C over A (ten rows each), a pie layer of B and a layer without
//! curves. The layer with the curves is active.
struct ToolsGraphWindow {
    explicit ToolsGraphWindow(ApplicationWindow *main)
        : table(main->newTable(10, 3)),
          window(activeGraphWindow(main)),
          curves(window->addLayer()),
          pie(window->addLayer()),
          empty(window->addLayer())
    {
        for (int column = 0; column < 3; ++column) {
            table->setColName(column, QString(QChar('A' + column)));
            table->setColPlotDesignation(column, column == 0 ? Kelvaro::X : Kelvaro::Y);
        }
        for (int row = 0; row < 10; ++row) {
            table->column(0)->setValueAt(row, row + 1);
            table->column(1)->setValueAt(row, 2 * (row + 1));
            table->column(2)->setValueAt(row, 3 * (row + 1));
        }
        curves->insertCurve(table, QStringLiteral("Table1_B"), Graph::Line);
        curves->insertCurve(table, QStringLiteral("Table1_C"), Graph::Line);
        pie->plotPie(table, QStringLiteral("Table1_B"));
        window->setActiveGraph(curves);
        main->workspace()->setActiveSubWindow(window->frame());
    }

    Table *table;
    MultiLayer *window;
    Graph *curves;
    Graph *pie;
    Graph *empty;
};

#endif // TOOLSGRAPHWINDOW_H
