// The main window's ASCII export of worksheets, which its table exporter carries out.

#include "app/ApplicationWindow.h"

#include "app/TableExporter.h"
#include "table/Table.h"
#include "widgets/Workspace.h"

void ApplicationWindow::showExportASCIIDialog()
{
    // The cast yields null when the active window is not a worksheet or there is none, and that
    // null is passed on to the dialog.
    m_tableExporter->showDialog(qobject_cast<Table *>(m_workspace->activeProjectWindow()));
}

void ApplicationWindow::exportASCII(const QString &tableName, const QString &separator,
                                    bool withNames, bool selectionOnly)
{
    // The worksheet is looked up by name first, and the lookup's result is handed over without a
    // check here.
    m_tableExporter->exportTable(table(tableName), separator, withNames, selectionOnly);
}

void ApplicationWindow::exportAllTables(const QString &separator, bool withNames,
                                        bool selectionOnly)
{
    m_tableExporter->exportAll(tableList(), separator, withNames, selectionOnly);
}
