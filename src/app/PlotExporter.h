#ifndef PLOTEXPORTER_H
#define PLOTEXPORTER_H

#include <QList>
#include <QString>

class Graph;
class MyWidget;
class QTreeWidgetItem;
class QWidget;
struct ImageExportOptions;

/**
 * \brief Exports and prints the graph windows, their layers and the 3D plots: to image, vector
 * and PDF files one at a time, all of them into one folder, or on paper.
 *
 * It asks for the files in the export dialog, refuses a file that cannot be written before any
 * drawing starts, and tells over its parent window what failed.
 */
class PlotExporter
{
public:
    //! The dialogs and messages show over \a parent; \a options are what the export dialog
    //! starts from and keeps; \a workingDir is the folder the file dialogs start in, which
    //! follows the user's choice. Both outlive the exporter.
    PlotExporter(QWidget *parent, ImageExportOptions &options, QString &workingDir);

    //! \a window, a graph window or a 3D plot, into a file of the user's choice; nothing for
    //! other kinds, and a graph window without layers is refused.
    void exportWindow(MyWidget *window);
    //! \a layer alone into a file of the user's choice; nothing for null.
    void exportLayer(Graph *layer);
    //! Every graph window and 3D plot of \a windows into a folder of the user's choice, a file
    //! each named after the window.
    void exportAll(const QList<MyWidget *> &windows);
    //! \a window into a PDF file of the user's choice; nothing for null.
    void exportPdf(MyWidget *window);
    //! \a window as its own print command prints it; a graph window without layers is
    //! refused, other widgets are left alone.
    void print(QWidget *window);
    //! The window of the explorer's window row \a row as print() prints it; nothing for a
    //! folder row or none.
    void printRow(QTreeWidgetItem *row);
    //! Every graph window of \a windows on a page each of one print job.
    void printAll(const QList<MyWidget *> &windows);

private:
    QWidget *m_parent;
    ImageExportOptions &m_options;
    QString &m_workingDir;
};

#endif // PLOTEXPORTER_H
