/*
 * Draws a cone as a GLU cylinder with zero base radius, closed on top by a disk. Copies share the
 * quadrics through shared pointers but keep their own radius and facet count.
 */
#include "plot3d/Cone3D.h"

#include <qwt3d_plot.h>

namespace {

std::shared_ptr<GLUquadric> newQuadric()
{
    return std::shared_ptr<GLUquadric>(gluNewQuadric(), gluDeleteQuadric);
}

} // namespace

Cone3D::Cone3D() : Cone3D(0, 3)
{ }

Cone3D::Cone3D(double rad, unsigned quality) : hat(newQuadric()), disk(newQuadric())
{
    configure(rad, quality);
}

Qwt3D::Enrichment *Cone3D::clone() const
{
    return new Cone3D(*this);
}

void Cone3D::configure(double rad, unsigned quality)
{
    plot = nullptr;
    radius_ = rad;
    quality_ = int(quality);
    for (GLUquadric *quadric : {hat.get(), disk.get()}) {
        gluQuadricDrawStyle(quadric, GLU_FILL);
        gluQuadricNormals(quadric, GLU_SMOOTH);
        gluQuadricOrientation(quadric, GLU_OUTSIDE);
    }
}

void Cone3D::draw(const Qwt3D::Triple &pos)
{
    const Qwt3D::RGBA rgba = (*plot->dataColor())(pos);
    glColor4d(rgba.r, rgba.g, rgba.b, rgba.a);

    GLint matrixMode = GL_MODELVIEW;
    // The caller's matrix mode is saved because the push and pop below must act on the modelview
    // stack.
    glGetIntegerv(GL_MATRIX_MODE, &matrixMode);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();

    glTranslated(pos.x, pos.y, pos.z);
    gluCylinder(hat.get(), 0, radius_, 2 * radius_, quality_, 1);
    // The disk is drawn at z = 0 of its own frame, so the origin moves up to the rim first.
    glTranslated(0, 0, 2 * radius_);
    gluDisk(disk.get(), 0, radius_, quality_, 1);

    glPopMatrix();
    glMatrixMode(GLenum(matrixMode));
}
