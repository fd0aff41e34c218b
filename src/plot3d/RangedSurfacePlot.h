#ifndef RANGEDSURFACEPLOT_H
#define RANGEDSURFACEPLOT_H

#include <qwt3d_surfaceplot.h>

#include <array>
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

    //! Gives \a axis a scale of \a type. The numbers of every axis and of the colour legend
    //! are written in the program's locale, also after the library made new axes.
    void setAxisScale(Qwt3D::AXIS axis, Qwt3D::SCALETYPE type);
    //! Gives the colour legend a scale of \a type.
    void setLegendScale(Qwt3D::SCALETYPE type);

protected:
    void calculateHull() override;
    void createData() override;
    void createEnrichments() override;
    void paintGL() override;

private:
    //! Gives every axis and the legend a scale that writes numbers in the locale, of the type
    //! each was given.
    void localizeScales();

    std::optional<std::pair<double, double>> m_heightRange;
    std::array<Qwt3D::SCALETYPE, Qwt3D::Z4 + 1> m_axisScales;
    Qwt3D::SCALETYPE m_legendScale = Qwt3D::LINEARSCALE;
    bool m_drawsDataDirectly = false;
};

#endif // RANGEDSURFACEPLOT_H
