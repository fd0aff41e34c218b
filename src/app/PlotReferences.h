#ifndef PLOTREFERENCES_H
#define PLOTREFERENCES_H

#include <QString>
#include <QStringList>

class ApplicationWindow;
class Matrix;
class MyWidget;
class PlotIndex;
class QWidget;
class Table;

/**
 * \brief The references of curves and 3D plots to the worksheets, columns and matrices they
 * show, kept in step when those are renamed, changed or removed.
 *
 * The layers of the graph windows of the index, and the copy of a layer the main window keeps
 * for pasting, hear of every change: a paste must not find curves of a worksheet or column that
 * is gone, nor names that are no longer.
 */
class PlotReferences
{
public:
    //! The plots of \a main, found through \a plots.
    PlotReferences(const ApplicationWindow *main, PlotIndex *plots);

    // Each as the main window's member of the same name.
    void updateTableNames(const QString &oldName, const QString &newName);
    void updateColNames(const QString &oldName, const QString &newName);
    void changeMatrixName(const QString &oldName, const QString &newName);
    void updateCurves(Table *table, const QStringList &names);
    void removeCurves(const QString &name);
    void remove3DMatrixPlots(Matrix *matrix);
    QStringList dependingPlots(const QString &name) const;
    QStringList plotsShowing(MyWidget *window) const;
    static QStringList multilayerDependencies(QWidget *window);

private:
    const ApplicationWindow *const m_main;
    PlotIndex *const m_plots;
};

#endif // PLOTREFERENCES_H
