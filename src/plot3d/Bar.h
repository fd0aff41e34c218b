#ifndef BAR_H
#define BAR_H

#include <qwt3d_enrichment.h>

/**
 * \brief A vertical square column from the floor of the data box up to a data point, drawn
 * by the surface plot at every vertex of its data.
 *
 * Its half width is a fraction of the data box diagonal, so bars keep their look whatever the
 * units of the data. Faces take the plot's data colours at the top and at the foot; edges take
 * the mesh colour.
 */
class Bar : public Qwt3D::VertexEnrichment
{
public:
    Bar();
    explicit Bar(double rad);

    Qwt3D::Enrichment *clone() const override;
    //! Detaches the bar from its plot and gives it the half width \a rad.
    void configure(double rad);
    //! Measures the data box once for the whole drawing pass.
    void drawBegin() override;
    void draw(const Qwt3D::Triple &pos) override;

private:
    //! Half width as a fraction of the data box diagonal.
    double radius_ = 0;
    //! Half width in scene units, valid during a drawing pass.
    double diag_ = 0;
};

#endif // BAR_H
