#ifndef CONE3D_H
#define CONE3D_H

#include <qwt3d_enrichment.h>

#include <GL/glu.h>

#include <memory>

/**
 * \brief A small cone standing on its tip at a data point and opening upwards, drawn by the
 * surface plot at every vertex of its data in the plot's data colour there.
 *
 * The plot draws with clones of the cone it was given; all of them share the two quadrics,
 * which go with the last of them.
 */
class Cone3D : public Qwt3D::VertexEnrichment
{
public:
    Cone3D();
    Cone3D(double rad, unsigned quality);

    Qwt3D::Enrichment *clone() const override;
    //! Detaches the cone from its plot and gives it its radius and number of facets.
    void configure(double rad, unsigned quality);
    void draw(const Qwt3D::Triple &pos) override;

private:
    //! The mantle.
    std::shared_ptr<GLUquadric> hat;
    //! The disk that closes the open end.
    std::shared_ptr<GLUquadric> disk;
    int quality_ = 0;
    //! Radius of the open end in scene units; the cone is twice as high.
    double radius_ = 0;
};

#endif // CONE3D_H
