// The main window's look-ups of worksheets, matrices and columns, and the slots that keep
// curves and 3D plots in step when those are renamed, changed or removed.

#include "app/ApplicationWindow.h"

#include "app/PlotReferences.h"
#include "app/ProjectWindows.h"

// The look-ups down to columnsList() leave the search to the project windows object and keep no
// result here, so each call asks it anew.
QWidgetList ApplicationWindow::tableList() const
{
    return m_projectWindows->tableList();
}

QStringList ApplicationWindow::matrixNames() const
{
    return m_projectWindows->matrixNames();
}

QStringList ApplicationWindow::currentFolderMatrixNames() const
{
    return m_projectWindows->currentFolderMatrixNames();
}

// Limited to columns of the given designation, as is currentFolderColumns(); the overload without
// an argument passes no such limit.
QStringList ApplicationWindow::columnsList(Kelvaro::PlotDesignation plotType) const
{
    return m_projectWindows->columnsList(plotType);
}

QStringList ApplicationWindow::currentFolderColumns(Kelvaro::PlotDesignation plotType) const
{
    return m_projectWindows->currentFolderColumns(plotType);
}

QStringList ApplicationWindow::columnsList() const
{
    return m_projectWindows->columnsList();
}

void ApplicationWindow::updateTableNames(const QString &oldName, const QString &newName)
{
    // A PlotReferences object is made for this one call from the main window and its plot index,
    // and is gone afterwards. The slots below do the same, so nothing may rely on state kept in it
    // between calls.
    PlotReferences(this, m_plotIndex).updateTableNames(oldName, newName);
}

void ApplicationWindow::updateColNames(const QString &oldName, const QString &newName)
{
    PlotReferences(this, m_plotIndex).updateColNames(oldName, newName);
}

void ApplicationWindow::changeMatrixName(const QString &oldName, const QString &newName)
{
    PlotReferences(this, m_plotIndex).changeMatrixName(oldName, newName);
}

void ApplicationWindow::updateCurves(Table *table, const QStringList &names)
{
    PlotReferences(this, m_plotIndex).updateCurves(table, names);
}

void ApplicationWindow::removeCurves(const QString &name)
{
    PlotReferences(this, m_plotIndex).removeCurves(name);
}

// Takes the matrix itself, where changeMatrixName() and removeCurves() go by name, so the pointer
// must still be valid when this is called.
void ApplicationWindow::remove3DMatrixPlots(Matrix *matrix)
{
    PlotReferences(this, m_plotIndex).remove3DMatrixPlots(matrix);
}

QStringList ApplicationWindow::dependingPlots(const QString &name) const
{
    // The plots are found through the same index as the updates above, so what is reported as
    // depending and what gets updated rest on one source.
    return PlotReferences(this, m_plotIndex).dependingPlots(name);
}

QStringList ApplicationWindow::plotsShowing(MyWidget *window) const
{
    return PlotReferences(this, m_plotIndex).plotsShowing(window);
}

QStringList ApplicationWindow::multilayerDependencies(QWidget *window) const
{
    // Called on the class: the window passed in is enough, and the plot index is not used.
    return PlotReferences::multilayerDependencies(window);
}
