#include "plot3d/RangedSurfacePlot.h"

#include "plot3d/LocaleScale.h"

#include <GL/gl.h>

RangedSurfacePlot::RangedSurfacePlot(QWidget *parent) : Qwt3D::SurfacePlot(parent)
{
    m_axisScales.fill(Qwt3D::LINEARSCALE);
}

void RangedSurfacePlot::setAxisScale(Qwt3D::AXIS axis, Qwt3D::SCALETYPE type)
{
    m_axisScales[std::size_t(axis)] = type;
    // The library's own scale of the type first: it also sets the tick counts that go with it.
    coordinates()->axes[axis].setScale(type);
    coordinates()->axes[axis].setScale(LocaleScale::make(type));
}

void RangedSurfacePlot::setLegendScale(Qwt3D::SCALETYPE type)
{
    m_legendScale = type;
    legend()->setScale(type);
    legend()->setScale(LocaleScale::make(type));
}

void RangedSurfacePlot::localizeScales()
{
    // The library makes new axes with scales of its own whenever it builds the coordinate
    // system again, so each drawing gives them the locale's before it writes their numbers.
    for (std::size_t axis = 0; axis < m_axisScales.size(); ++axis)
        coordinates()->axes[axis].setScale(LocaleScale::make(m_axisScales[axis]));
    legend()->setScale(LocaleScale::make(m_legendScale));
}

void RangedSurfacePlot::loadGrid(double **data, unsigned columns, unsigned rows, double minX,
                                 double maxX, double minY, double maxY, double minZ, double maxZ)
{
    m_heightRange = std::make_pair(minZ, maxZ);
    loadFromData(data, columns, rows, minX, maxX, minY, maxY);
}

void RangedSurfacePlot::calculateHull()
{
    // The library finds the hull again whenever it rebuilds its display data, not only
    // when data is loaded, so the given range stays until other data replaces the grid.
    Qwt3D::SurfacePlot::calculateHull();
    if (!m_heightRange)
        return;
    Qwt3D::ParallelEpiped box = hull();
    box.minVertex.z = m_heightRange->first;
    box.maxVertex.z = m_heightRange->second;
    setHull(box);
}

void RangedSurfacePlot::setDrawsDataDirectly(bool direct)
{
    m_drawsDataDirectly = direct;
    updateData();
}

void RangedSurfacePlot::createData()
{
    if (!m_drawsDataDirectly) {
        Qwt3D::SurfacePlot::createData();
        return;
    }
    // In place of the data, the display list keeps a copy of the transformation the view
    // draws its data with, past the end of the drawing, where paintGL() draws the data.
    glPushAttrib(GL_TRANSFORM_BIT);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glPopAttrib();
}

void RangedSurfacePlot::createEnrichments()
{
    if (!m_drawsDataDirectly)
        Qwt3D::SurfacePlot::createEnrichments();
}

void RangedSurfacePlot::paintGL()
{
    localizeScales();
    GLint depthBefore = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthBefore);
    Qwt3D::SurfacePlot::paintGL();
    GLint depth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    // Without the copy (a display list built before the direct drawing began) nothing is drawn
    // here, and the stack stays as the library leaves it.
    if (!m_drawsDataDirectly || depth <= depthBefore)
        return;
    // The texts of the next drawing take the colour the drawing ends with, as they do when the
    // data comes from the display list before the axes.
    glPushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT);
    glMatrixMode(GL_MODELVIEW);
    if (lightingEnabled())
        glEnable(GL_NORMALIZE);
    Qwt3D::SurfacePlot::createEnrichments();
    Qwt3D::SurfacePlot::createData();
    glPopMatrix();
    glPopAttrib();
}
