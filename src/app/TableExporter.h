#ifndef TABLEEXPORTER_H
#define TABLEEXPORTER_H

#include <QString>
#include <QWidgetList>

class ApplicationWindow;
class Table;

/**
 * \brief Writes worksheets as ASCII text: one into a file of the user's choice, or all of them
 * into one folder, a file each named after the worksheet.
 *
 * It runs the export dialog of the main window, whose choices come back through the main
 * window's export slots, and asks before it overwrites a file the file dialog did not ask
 * about.
 */
class TableExporter
{
public:
    //! The dialogs show over \a main; \a asciiDir is the folder the dialog for one file starts
    //! in, \a workingDir the one for a folder; both follow the user's choice and outlive the
    //! exporter.
    TableExporter(ApplicationWindow *main, QString &asciiDir, QString &workingDir);

    //! The export dialog with \a active chosen; nothing for null.
    void showDialog(const Table *active);
    //! \a table into a file of the user's choice; nothing for null.
    void exportTable(Table *table, const QString &separator, bool withNames, bool selectionOnly);
    //! Each worksheet of \a tables into a folder of the user's choice.
    void exportAll(const QWidgetList &tables, const QString &separator, bool withNames,
                   bool selectionOnly);

private:
    ApplicationWindow *m_main;
    QString &m_asciiDir;
    QString &m_workingDir;
};

#endif // TABLEEXPORTER_H
