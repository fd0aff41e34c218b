// The commands of the 3D toolbar, which act on the active 3D plot, and the toolbars' slots,
// which MainWindowToolbars carries out.

#include "app/ApplicationWindow.h"

#include "app/MainWindowToolbars.h"
#include "plot3d/Graph3D.h"
#include "widgets/Workspace.h"

namespace {

//! Makes \a change, with its arguments, on the active 3D plot of \a app, if there is one.
template <typename... Args, typename... Values>
void on3DPlot(const ApplicationWindow &app, void (Graph3D::*change)(Args...), Values... values)
{
    // The cast gives null both when no window is active and when the active one is not a 3D plot,
    // so the commands below do nothing then.
    if (auto *plot = qobject_cast<Graph3D *>(app.workspace()->activeProjectWindow()))
        (plot->*change)(values...);
}

} // namespace

QLabel *ApplicationWindow::statusInfoLabel() const
{
    return m_toolbars->statusLabel();
}

void ApplicationWindow::lockToolbars(bool lock)
{
    m_toolbars->lockToolbars(lock);
}

// Called with the window whose toolbars are wanted, which need not be the active one: initPlot3D()
// passes the plot it has just registered.
void ApplicationWindow::customToolBars(QWidget *window)
{
    m_toolbars->customToolBars(window);
}

void ApplicationWindow::setFramed3DPlot()
{
    // The three axes commands go through the toolbars object, while the grid, mesh and floor
    // commands below call the active plot directly.
    m_toolbars->setFramed3DPlot();
}

void ApplicationWindow::setBoxed3DPlot()
{
    m_toolbars->setBoxed3DPlot();
}

void ApplicationWindow::removeAxes3DPlot()
{
    m_toolbars->removeAxes3DPlot();
}

void ApplicationWindow::setLineGrid3DPlot()
{
    // The plot is looked up afresh at each call, so the command reaches whichever 3D plot is
    // active at that moment.
    on3DPlot(*this, &Graph3D::setLineGrid);
}

void ApplicationWindow::setHiddenLineGrid3DPlot()
{
    on3DPlot(*this, &Graph3D::setHiddenLineGrid);
}

void ApplicationWindow::removeGrid3DPlot()
{
    on3DPlot(*this, &Graph3D::setNoGrid);
}

void ApplicationWindow::setFilledMesh3DPlot()
{
    on3DPlot(*this, &Graph3D::setFilledMesh);
}

void ApplicationWindow::setPoints3DPlot()
{
    on3DPlot(*this, &Graph3D::setPointsMesh);
}

void ApplicationWindow::setCones3DPlot()
{
    on3DPlot(*this, &Graph3D::setConesMesh);
}

void ApplicationWindow::setCrosses3DPlot()
{
    on3DPlot(*this, &Graph3D::setCrossMesh);
}

void ApplicationWindow::setBars3DPlot()
{
    on3DPlot(*this, &Graph3D::setBarsPlot);
}

void ApplicationWindow::setFloorData3DPlot()
{
    on3DPlot(*this, &Graph3D::setFloorData);
}

void ApplicationWindow::setFloorIso3DPlot()
{
    on3DPlot(*this, &Graph3D::setFloorIsolines);
}

void ApplicationWindow::setEmptyFloor3DPlot()
{
    on3DPlot(*this, &Graph3D::setEmptyFloor);
}

void ApplicationWindow::setFrontGrid3DPlot(bool on)
{
    // The state of the toggle is passed through unchanged, as in the other five grid commands:
    // true switches that grid on.
    on3DPlot(*this, &Graph3D::setFrontGrid, on);
}

void ApplicationWindow::setBackGrid3DPlot(bool on)
{
    on3DPlot(*this, &Graph3D::setBackGrid, on);
}

void ApplicationWindow::setFloorGrid3DPlot(bool on)
{
    on3DPlot(*this, &Graph3D::setFloorGrid, on);
}

void ApplicationWindow::setCeilGrid3DPlot(bool on)
{
    on3DPlot(*this, &Graph3D::setCeilGrid, on);
}

void ApplicationWindow::setRightGrid3DPlot(bool on)
{
    on3DPlot(*this, &Graph3D::setRightGrid, on);
}

void ApplicationWindow::setLeftGrid3DPlot(bool on)
{
    on3DPlot(*this, &Graph3D::setLeftGrid, on);
}

void ApplicationWindow::toggle3DAnimation(bool on)
{
    // Graph3D::animate has more than one overload, so the one taking a bool must be named;
    // otherwise the template could not tell which is meant.
    on3DPlot(*this, qOverload<bool>(&Graph3D::animate), on);
}

void ApplicationWindow::togglePerspective(bool on)
{
    // The flag is reversed because the plot is told about orthogonal projection, the opposite of
    // perspective: switching perspective on calls setOrtho(false).
    on3DPlot(*this, qOverload<bool>(&Graph3D::setOrtho), !on);
}

void ApplicationWindow::resetRotation()
{
    // Sets fixed angles and does not undo single turns, so the result is the same from any
    // position. They are written as doubles, since the template takes the values' types from the
    // call.
    on3DPlot(*this, &Graph3D::setRotation, 30.0, 0.0, 15.0);
}

void ApplicationWindow::fitFrameToLayer()
{
    on3DPlot(*this, &Graph3D::findBestLayout);
}

void ApplicationWindow::pickPlotStyle(QAction *action)
{
    // The action picked tells the toolbars object which style is wanted; the coordinate system and
    // floor slots below work the same way.
    m_toolbars->pickPlotStyle(action);
}

void ApplicationWindow::pickCoordSystem(QAction *action)
{
    m_toolbars->pickCoordSystem(action);
}

void ApplicationWindow::pickFloorStyle(QAction *action)
{
    m_toolbars->pickFloorStyle(action);
}

// connectSurfacePlot() connects this slot to the signal of the same name of each 3D plot it is
// given, so a plot can have the 3D actions brought into line with it.
void ApplicationWindow::custom3DActions(QWidget *window)
{
    m_toolbars->custom3DActions(window);
}

void ApplicationWindow::custom3DGrids(int sides)
{
    m_toolbars->custom3DGrids(sides);
}
