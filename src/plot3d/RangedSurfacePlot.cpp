#include "plot3d/RangedSurfacePlot.h"

RangedSurfacePlot::RangedSurfacePlot(QWidget *parent)
    : Qwt3D::SurfacePlot(parent)
{
}

void RangedSurfacePlot::loadGrid(double **data, unsigned columns, unsigned rows, double minX,
                                 double maxX, double minY, double maxY, double minZ,
                                 double maxZ)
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
