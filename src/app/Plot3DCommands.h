#ifndef PLOT3DCOMMANDS_H
#define PLOT3DCOMMANDS_H

#include <QString>
#include <QStringList>

class ApplicationWindow;
class Graph3D;
class Matrix;
class Plot3DDialog;
class PlotIndex;
class QWidget;
class Table;

/**
 * \brief The main window's commands on 3D plots: new plots of formulas, worksheet columns and
 * matrices, the surface and options dialogs, and the choice of other data for the active plot.
 *
 * The menu commands name a new plot "Graph" and a number, give it 500 x 400 pixels and the 3D
 * defaults, and mark the project modified; the forms that take a caption rebuild plots read
 * from a project file or copied, and do none of that. Every plot is filed in the current
 * folder, the workspace and the window list and reports to the main window, which the choices
 * of the dialogs reach through its slots; the plots of a matrix follow its changes.
 */
class Plot3DCommands
{
public:
    explicit Plot3DCommands(ApplicationWindow *main);

    Graph3D *newPlot();
    Graph3D *newPlot(const QString &formula, double xl, double xr, double yl, double yr, double zl,
                     double zr);
    Graph3D *newPlot(const QString &caption, const QString &formula, double xl, double xr,
                     double yl, double yr, double zl, double zr);
    Graph3D *dataPlot(Table *table, const QString &colName);
    Graph3D *dataPlot(const QString &caption, const QString &formula, double xl, double xr,
                      double yl, double yr, double zl, double zr);
    Graph3D *dataPlotXYZ(Table *table, const QString &zColName, int type);
    Graph3D *dataPlotXYZ(const QString &caption, const QString &formula, double xl, double xr,
                         double yl, double yr, double zl, double zr);
    Graph3D *matrixPlot(const QString &caption, const QString &matrixName, double xl, double xr,
                        double yl, double yr, double zl, double zr);
    //! The active matrix in the style \a style of Graph3D::customPlotStyle().
    void plotMatrix(int style);
    //! The selected Z column of the active worksheet as dataPlotXYZ() \a type.
    void plotSelectionXYZ(int type);
    //! The ribbon of the selected column of the active worksheet.
    void plotRibbon();
    //! plotMatrix(\a matrixStyle) on an active matrix, else plotSelectionXYZ(\a xyzType).
    void plotMatrixOrSelection(int matrixStyle, int xyzType);

    //! The options dialog of the active 3D plot, with \a showTab, when not null, choosing the
    //! tab it opens on; closed and deleted once the events go on. Null when the active window
    //! is no 3D plot or, after a warning, when the plot has no data.
    Plot3DDialog *runOptionsDialog(void (Plot3DDialog::*showTab)());
    void newSurfacePlot();
    void editSurfacePlot();

    // The choices of a Z column or a matrix for the active 3D plot, and what takes them.
    void add3DData();
    void change3DData();
    void add3DMatrixPlot();
    void change3DMatrix();
    void insertNewData(const QString &colName);
    void changeData(const QString &colName);
    void insertMatrixPlot(const QString &matrixName);
    void changeMatrix(const QString &matrixName);

    //! The names of the 3D plots of \a matrix, in the main window's windowsList() order.
    QStringList dependingPlots(const Matrix *matrix) const;

    // Each as the main window's member of the same name.
    void initPlot3D(Graph3D *plot);
    void connectSurfacePlot(Graph3D *plot);
    //! The 3D plots and spectrograms of the matrix \a window that \a index knows read it again.
    static void updateMatrixPlots(QWidget *window, const PlotIndex &index);

private:
    //! Whether the selection of \a table can be plotted in 3D; when not, the user is told why.
    bool checkSelection(Table *table) const;
    //! The options dialog of the active 3D plot, filled from it and changing it, not shown.
    Plot3DDialog *newOptionsDialog();

    ApplicationWindow *m_main;
};

#endif // PLOT3DCOMMANDS_H
