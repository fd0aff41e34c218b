// The main window's 3D plots: the registration that every new 3D plot goes through, the plots
// that follow their matrices, and the commands on them, which Plot3DCommands carries out.

#include "app/ApplicationWindow.h"

#include "app/Plot3DCommands.h"

Graph3D *ApplicationWindow::newPlot3D()
{
    return m_plot3D->newPlot();
}

Graph3D *ApplicationWindow::newPlot3D(const QString &formula, double xl, double xr, double yl,
                                      double yr, double zl, double zr)
{
    return m_plot3D->newPlot(formula, xl, xr, yl, yr, zl, zr);
}

Graph3D *ApplicationWindow::newPlot3D(const QString &caption, const QString &formula, double xl,
                                      double xr, double yl, double yr, double zl, double zr)
{
    return m_plot3D->newPlot(caption, formula, xl, xr, yl, yr, zl, zr);
}

Graph3D *ApplicationWindow::dataPlot3D(Table *table, const QString &colName)
{
    return m_plot3D->dataPlot(table, colName);
}

Graph3D *ApplicationWindow::dataPlot3D(const QString &caption, const QString &formula, double xl,
                                       double xr, double yl, double yr, double zl, double zr)
{
    return m_plot3D->dataPlot(caption, formula, xl, xr, yl, yr, zl, zr);
}

Graph3D *ApplicationWindow::dataPlotXYZ(Table *table, const QString &zColName, int type)
{
    return m_plot3D->dataPlotXYZ(table, zColName, type);
}

Graph3D *ApplicationWindow::dataPlotXYZ(const QString &caption, const QString &formula, double xl,
                                        double xr, double yl, double yr, double zl, double zr)
{
    return m_plot3D->dataPlotXYZ(caption, formula, xl, xr, yl, yr, zl, zr);
}

Graph3D *ApplicationWindow::openMatrixPlot3D(const QString &caption, const QString &matrixName,
                                             double xl, double xr, double yl, double yr, double zl,
                                             double zr)
{
    return m_plot3D->matrixPlot(caption, matrixName, xl, xr, yl, yr, zl, zr);
}

void ApplicationWindow::plot3DMatrix(int style)
{
    m_plot3D->plotMatrix(style);
}

Plot3DDialog *ApplicationWindow::showPlot3dDialog()
{
    return m_plot3D->runOptionsDialog(nullptr);
}

void ApplicationWindow::newSurfacePlot()
{
    m_plot3D->newSurfacePlot();
}

void ApplicationWindow::editSurfacePlot()
{
    m_plot3D->editSurfacePlot();
}

void ApplicationWindow::plot3DRibbon()
{
    m_plot3D->plotRibbon();
}

void ApplicationWindow::plot3DScatter()
{
    m_plot3D->plotMatrixOrSelection(5, 0);
}

void ApplicationWindow::plot3DTrajectory()
{
    m_plot3D->plotSelectionXYZ(1);
}

void ApplicationWindow::plot3DBars()
{
    m_plot3D->plotMatrixOrSelection(6, 2);
}

void ApplicationWindow::plot3DWireframe()
{
    m_plot3D->plotMatrix(1);
}

void ApplicationWindow::plot3DHiddenLine()
{
    m_plot3D->plotMatrix(2);
}

void ApplicationWindow::plot3DPolygons()
{
    m_plot3D->plotMatrix(3);
}

void ApplicationWindow::plot3DWireSurface()
{
    m_plot3D->plotMatrix(4);
}

void ApplicationWindow::add3DData()
{
    m_plot3D->add3DData();
}

void ApplicationWindow::change3DData()
{
    m_plot3D->change3DData();
}

void ApplicationWindow::add3DMatrixPlot()
{
    m_plot3D->add3DMatrixPlot();
}

void ApplicationWindow::change3DMatrix()
{
    m_plot3D->change3DMatrix();
}

void ApplicationWindow::insertNew3DData(const QString &colName)
{
    m_plot3D->insertNewData(colName);
}

void ApplicationWindow::change3DData(const QString &colName)
{
    m_plot3D->changeData(colName);
}

void ApplicationWindow::insert3DMatrixPlot(const QString &matrixName)
{
    m_plot3D->insertMatrixPlot(matrixName);
}

void ApplicationWindow::change3DMatrix(const QString &matrixName)
{
    m_plot3D->changeMatrix(matrixName);
}

QStringList ApplicationWindow::depending3DPlots(const Matrix *matrix) const
{
    return m_plot3D->dependingPlots(matrix);
}

void ApplicationWindow::initPlot3D(Graph3D *plot)
{
    m_plot3D->initPlot3D(plot);
}

void ApplicationWindow::connectSurfacePlot(Graph3D *plot)
{
    m_plot3D->connectSurfacePlot(plot);
}

void ApplicationWindow::updateMatrixPlots(QWidget *window)
{
    Plot3DCommands::updateMatrixPlots(window, *m_plotIndex);
}
