// The main window's 3D plots: the registration that every new 3D plot goes through, the plots
// that follow their matrices, and the commands that its 3D plot commands carry out.

#include "app/ApplicationWindow.h"

#include "app/MainWindowToolbars.h"
#include "app/Plot3DCommands.h"
#include "matrix/Matrix.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "plot2d/Spectrogram.h"
#include "plot3d/Graph3D.h"
#include "project/PlotIndex.h"
#include "widgets/Folder.h"
#include "widgets/WaitCursor.h"
#include "widgets/Workspace.h"

#include <QIcon>
#include <QMdiSubWindow>
#include <QSignalBlocker>
#include <QToolBar>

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
    // The new plot is the folder's active window from the start: its activation is no move
    // from one window to another, which would mark a project just read modified.
    currentFolder()->addWindow(plot);
    currentFolder()->setActiveWindow(plot);
    // The plot has no layout to tell its frame a size: a frame filed without one would shrink
    // to its title bar, so it takes the size the command gave the plot.
    const bool sized = plot->testAttribute(Qt::WA_Resized);
    const QSize size = plot->size();
    QMdiSubWindow *frame = m_workspace->addWindow(plot);
    if (sized)
        frame->resize(size);
    // A new window comes up inside the workspace the user sees; a hidden one, as a project
    // being read has, has no size yet.
    if (m_workspace->isVisible())
        m_workspace->fitIntoView(frame);
    connectSurfacePlot(plot);
    plot->setWindowIcon(QIcon(QStringLiteral(":/trajectory.xpm")));
    {
        // Showing lays the new window out, which changes nothing of the project; its row in
        // the window list, added below, reads the status itself.
        const QSignalBlocker layout(plot);
        plot->setNormal();
    }
    // The new window is the one the user works in: the area would otherwise keep the frame
    // that was active, minimised or not, and give it the menus.
    m_workspace->setActiveSubWindow(frame);
    plot->setFocus();
    addListViewItem(plot);
    if (!m_toolbars->graph3DTools()->isEnabled())
        m_toolbars->graph3DTools()->setEnabled(true);
    customMenu(plot);
    customToolBars(plot);
}

void ApplicationWindow::connectSurfacePlot(Graph3D *plot)
{
    using W = ApplicationWindow;
    connect(plot, &MyWidget::showTitleBarMenu, this, &W::showWindowTitleBarMenu);
    connect(plot, &Graph3D::showContextMenu, this, &W::showWindowContextMenu);
    connect(plot, &Graph3D::showOptionsDialog, this, &W::showPlot3dDialog);
    connect(plot, &MyWidget::closedWindow, this, &W::closeWindow);
    connect(plot, &MyWidget::hiddenWindow, this, &W::hideWindow);
    connect(plot, &MyWidget::statusChanged, this, &W::updateWindowStatus);
    connect(plot, &Graph3D::modified, this, &W::modified);
    connect(plot, &Graph3D::custom3DActions, this, &W::custom3DActions);
    plot->setConfirmClose(m_settings.confirmClosePlot3D);
}

void ApplicationWindow::updateMatrixPlots(QWidget *window)
{
    auto *source = qobject_cast<Matrix *>(window);
    if (!source)
        return;
    const WaitCursor wait;
    // The index holds every 3D plot and graph window of the workspace, the hidden ones too.
    for (Graph3D *plot : m_plotIndex->plots3D()) {
        if (plot->matrix() == source)
            plot->updateMatrixData(source);
    }
    for (const MultiLayer *graph : m_plotIndex->graphWindows()) {
        for (const Graph *layer : graph->layerList()) {
            for (int index = 0; index < layer->curves(); ++index) {
                auto *spectrogram = dynamic_cast<Spectrogram *>(layer->plotItem(index));
                if (spectrogram && spectrogram->matrix() == source)
                    spectrogram->updateData(source);
            }
        }
    }
}
