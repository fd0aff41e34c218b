/*
 * Builds the window around a Qwt3D surface plot and keeps the two in step. Construction creates
 * the plot, its axes and the rotation timer. A formula is later evaluated on a fixed mesh, the
 * coordinate box is rebuilt to its limits, and the view is fitted to that box. A refresh makes the
 * plot's OpenGL context current, rebuilds the display data and repaints last. View changes come
 * back as signals from the plot and leave as modified(), while a change of parent postpones a
 * refresh until the next show.
 */
#include "plot3d/Graph3D.h"

#include "plot3d/UserFunction.h"

#include <QContextMenuEvent>
#include <QDateTime>
#include <QEvent>
#include <QLocale>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTimer>

#include <cfloat>
#include <cmath>

namespace {

// The mesh on which formula surfaces are evaluated.
constexpr unsigned formulaMeshColumns = 41;
constexpr unsigned formulaMeshRows = 31;

//! One over the span of an axis, so that the axis fills a unit of the view; an empty or
//! unbounded span leaves the axis unscaled.
double unitScale(std::pair<double, double> limits)
{
    // The absolute value keeps the factor positive for a reversed axis: limits of 10 and 0 give
    // 0.1. Equal limits divide by zero, and the infinite result is replaced by 1.
    const double scale = 1 / std::fabs(limits.second - limits.first);
    return std::isfinite(scale) ? scale : 1;
}

} // namespace

Graph3D::Graph3D(const QString &label, QWidget *parent, const QString &name, Qt::WindowFlags flags)
    : MyWidget(label, parent, name, flags)
{
    initPlot();
}

Graph3D::~Graph3D()
{
    // The formula object was built on a reference to the plot, so it goes first. Deleting the plot
    // here also removes it from this widget's children, so Qt does not delete it a second time.
    delete m_formulaSurface;
    delete m_surfacePlot;
}

void Graph3D::initPlot()
{
    setBirthDate(QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));

    m_rotationTimer = new QTimer(this);
    // The timer is only prepared here; nothing turns until it is started.
    connect(m_rotationTimer, &QTimer::timeout, this, &Graph3D::rotate);

    m_surfacePlot = new RangedSurfacePlot(this);
    m_surfacePlot->resize(500, 400);
    // The filter lets this window see double clicks that land on the plot, which eventFilter()
    // turns into a request for the options dialog.
    m_surfacePlot->installEventFilter(this);

    m_surfacePlot->setRotation(30, 0, 15);
    m_surfacePlot->setScale(1, 1, 1);
    m_surfacePlot->setShift(0.15, 0, 0);
    m_surfacePlot->setZoom(0.9);
    m_surfacePlot->setOrtho(false);
    m_surfacePlot->setSmoothMesh(m_meshSmoothing);

    m_surfacePlot->setTitle(m_titleText);
    m_surfacePlot->setTitleColor(Qwt3D::Qt2GL(m_titleTextColor));
    applyTitleFont();

    m_surfacePlot->showColorLegend(m_legendShown);
    m_surfacePlot->legend()->setAutoScale(true);
    m_surfacePlot->legend()->setMajors(m_legendMajorTicks);

    initCoord();

    // The signals are connected after the defaults are set, so that setting up a new window does
    // not report it as modified.
    connect(m_surfacePlot, &Qwt3D::Plot3D::rotationChanged, this, &Graph3D::rotationChanged);
    connect(m_surfacePlot, &Qwt3D::Plot3D::zoomChanged, this, &Graph3D::zoomChanged);
    connect(m_surfacePlot, &Qwt3D::Plot3D::scaleChanged, this, &Graph3D::scaleChanged);
    connect(m_surfacePlot, &Qwt3D::Plot3D::shiftChanged, this, &Graph3D::shiftChanged);
}

void Graph3D::initCoord()
{
    m_surfacePlot->makeCurrent();
    for (Qwt3D::Axis &axis : m_surfacePlot->coordinates()->axes) {
        axis.setMajors(5);
        axis.setMinors(5);
    }
    const QString titles[3] = {tr("X axis"), tr("Y axis"), tr("Z axis")};
    for (int direction = 0; direction < 3; ++direction) {
        for (Qwt3D::Axis *each : axesOf(direction))
            each->setLabelString(titles[direction]);
        // Titles are appended, so index and direction agree only if the list was empty before.
        m_axisTitles << titles[direction];
    }
    m_surfacePlot->setCoordinateStyle(Qwt3D::BOX);
    m_surfacePlot->coordinates()->setAutoScale(false);
}

void Graph3D::addFunction(const QString &formula, double xl, double xr, double yl, double yr,
                          double zl, double zr)
{
    m_surfacePlot->makeCurrent();
    m_surfacePlot->resize(size());

    // Nothing refers to a replaced formula once its surface has been loaded.
    delete m_formulaSurface;
    m_formulaSurface = new UserFunction(formula, *m_surfacePlot);
    m_formulaSurface->setMesh(formulaMeshColumns, formulaMeshRows);
    m_formulaSurface->setDomain(xl, xr, yl, yr);
    m_formulaSurface->setMinZ(zl);
    m_formulaSurface->setMaxZ(zr);
    // A height range left from an earlier surface has to be gone before create() loads the new
    // one.
    m_surfacePlot->clearHeightRange();
    m_formulaSurface->create();

    setLegendLimits(zl, zr);

    // A window emptied by a data refresh draws nothing until it gets a style again.
    if (m_surfacePlot->plotStyle() == Qwt3D::NOPLOT) {
        m_surfacePlot->setPlotStyle(Qwt3D::FILLED);
        m_savedPlotStyle = Qwt3D::FILLED;
        m_pointStyle = NoPoints;
    }

    // The box comes before the layout, because findBestLayout() reads its scale factors from the
    // axis limits.
    rebuildCoordinateSystem(Qwt3D::Triple(xl, yl, zl), Qwt3D::Triple(xr, yr, zr));
    findBestLayout();
}

void Graph3D::insertFunction(const QString &formula, double xl, double xr, double yl, double yr,
                             double zl, double zr)
{
    addFunction(formula, xl, xr, yl, yr, zl, zr);
    update();
}

void Graph3D::clearData()
{
    // Matrices and tables are not owned by this window, so only the pointer is forgotten, whereas
    // the formula object is owned and deleted.
    if (m_sourceMatrix) {
        m_sourceMatrix = nullptr;
    } else if (m_worksheet) {
        m_worksheet = nullptr;
    } else {
        delete m_formulaSurface;
        m_formulaSurface = nullptr;
    }
    m_plotAssociation.clear();

    m_surfacePlot->makeCurrent();
    m_surfacePlot->clearHeightRange();
    // The cast selects one overload of loadFromData(), since a bare null pointer would fit more
    // than one pointer type.
    m_surfacePlot->loadFromData(static_cast<Qwt3D::Triple **>(nullptr), 0, 0);
    m_surfacePlot->updateData();
    m_surfacePlot->updateGL();
}

QString Graph3D::formula() const
{
    return m_formulaSurface ? m_formulaSurface->formula() : m_plotAssociation;
}

void Graph3D::zoomChanged(double)
{
    emit modified();
}

void Graph3D::rotationChanged(double, double, double)
{
    emit modified();
}

void Graph3D::scaleChanged(double, double, double)
{
    emit modified();
}

void Graph3D::shiftChanged(double, double, double)
{
    emit modified();
}

void Graph3D::update()
{
    // Titles and display data are renewed before updateGL(), which would otherwise paint the old
    // ones. This method hides QWidget::update(), so a plain update() call inside the class runs
    // the full refresh.
    m_surfacePlot->makeCurrent();
    resetAxesLabels();
    m_surfacePlot->updateData();
    m_surfacePlot->updateGL();
}

void Graph3D::rotate()
{
    const auto step = [](double angle) {
        // The sum is cut to whole degrees and wrapped: 14.5 becomes 15, and 359 becomes 0.
        return int(angle + 1) % 360;
    };
    m_surfacePlot->setRotation(step(xRotation()), step(yRotation()), step(zRotation()));
}

bool Graph3D::isAnimated() const
{
    return m_rotationTimer->isActive();
}

void Graph3D::findBestLayout()
{
    const double sx = unitScale(limits(Qwt3D::X1));
    const double sy = unitScale(limits(Qwt3D::Y1));
    const double sz = unitScale(limits(Qwt3D::Z1));

    const Qwt3D::ParallelEpiped hull = m_surfacePlot->hull();
    const double diagonal = (hull.maxVertex - hull.minVertex).length();

    m_surfacePlot->setScale(sx, sy, sz);
    // The scales make each axis one unit long, which gives the box a diagonal of the square root
    // of 3, while the hull is still measured in data units. A box of 10 by 10 by 10 has a diagonal
    // of about 17.3, so its scales are 0.1 and its zoom is 10.
    m_surfacePlot->setZoom(diagonal / std::sqrt(3.0));

    // Ticks a tenth of the neighbouring range long: those of the x axes measure y, those of
    // the y and z axes measure x.
    const double xTicks = 0.1 / sy;
    updateTickLength(0, xTicks, 0.6 * xTicks);
    const double otherTicks = 0.1 / sx;
    updateTickLength(1, otherTicks, 0.6 * otherTicks);
    updateTickLength(2, otherTicks, 0.6 * otherTicks);
}

bool Graph3D::eventFilter(QObject *object, QEvent *event)
{
    if (object == m_surfacePlot && event->type() == QEvent::MouseButtonDblClick) {
        emit showOptionsDialog();
        // Returning true ends the event here, so the plot itself does not receive the double
        // click.
        return true;
    }
    return MyWidget::eventFilter(object, event);
}

void Graph3D::resizeEvent(QResizeEvent *event)
{
    m_surfacePlot->makeCurrent();
    m_surfacePlot->resize(event->size());
    const int oldHeight = event->oldSize().height();
    // The first resize has no valid old size, and its height of -1 would give a senseless factor.
    // Growing from 400 to 500 pixels scales the fonts by 1.25.
    if (!m_ignoreFontScaling && isVisible() && oldHeight > 0)
        scaleFonts(double(event->size().height()) / oldHeight);
    m_surfacePlot->updateGL();
    emit resizedWindow(this);
    emit modified();
}

void Graph3D::contextMenuEvent(QContextMenuEvent *event)
{
    emit showContextMenu();
    event->accept();
}

void Graph3D::showEvent(QShowEvent *event)
{
    MyWidget::showEvent(event);
    if (m_refreshOnShow) {
        // The flag is cleared so that later shows skip the rebuild until the parent changes again.
        m_refreshOnShow = false;
        update();
    }
}

void Graph3D::changeEvent(QEvent *event)
{
    MyWidget::changeEvent(event);
    // The window is hidden by its new parent; it rebuilds its display data when shown there.
    if (event->type() == QEvent::ParentChange)
        m_refreshOnShow = true;
}

const Qwt3D::Axis &Graph3D::axis(Qwt3D::AXIS which) const
{
    return m_surfacePlot->coordinates()->axes[which];
}

std::pair<double, double> Graph3D::limits(Qwt3D::AXIS which) const
{
    std::pair<double, double> range;
    // The axis writes its start and stop into the two references, in that order.
    axis(which).limits(range.first, range.second);
    return range;
}
