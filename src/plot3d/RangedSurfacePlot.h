#ifndef RANGEDSURFACEPLOT_H
#define RANGEDSURFACEPLOT_H

#include <qwt3d_surfaceplot.h>

#include <optional>
#include <utility>

/**
 * \brief A surface plot whose height range can be given instead of found in the loaded grid.
 *
 * A grid loaded thinned out may miss the highest and the lowest cell of its source; the
 * colour ramp and the z axis still span the source's exact heights when they are given.
 * Without a given range the plot finds its hull in the data, as the library does.
 *
 * The plot can also draw its data straight into each drawing of the view rather than from
 * the display list it builds: vector output records the drawing through the GL feedback
 * mode, and the software driver's feedback loses every primitive of a display list that
 * follows a line loop in it, which are the mesh lines.
 */
class RangedSurfacePlot : public Qwt3D::SurfacePlot
{
    Q_OBJECT

public:
    explicit RangedSurfacePlot(QWidget *parent = nullptr);

    //! Loads \a data as loadFromData() does, spanning the heights \a minZ to \a maxZ whatever
    //! the grid holds, until the next load of data.
    void loadGrid(double **data, unsigned columns, unsigned rows, double minX, double maxX,
                  double minY, double maxY, double minZ, double maxZ);
    //! Lets the hull follow the loaded data again; the loads of any other data call it first.
    void clearHeightRange() { m_heightRange.reset(); }

    //! Draws the data and its markers straight into each drawing of the view while \a direct,
    //! from the display list otherwise; rebuilds the display data.
    void setDrawsDataDirectly(bool direct);

protected:
    void calculateHull() override;
    void createData() override;
    void createEnrichments() override;
    void paintGL() override;

private:
    std::optional<std::pair<double, double>> m_heightRange;
    bool m_drawsDataDirectly = false;
};

#endif // RANGEDSURFACEPLOT_H
