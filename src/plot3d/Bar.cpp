#include "plot3d/Bar.h"

#include <qwt3d_plot.h>

#include <array>
#include <utility>

namespace {

void setColor(const Qwt3D::RGBA &rgba)
{
    glColor4d(rgba.r, rgba.g, rgba.b, rgba.a);
}

void vertex(double x, double y, double z)
{
    glVertex3d(x, y, z);
}

//! The corners of the rectangle from (\a a0, \a b0) to (\a a1, \a b1) in turn, starting
//! along b.
std::array<std::pair<double, double>, 4> around(double a0, double a1, double b0, double b1)
{
    return {{{a0, b0}, {a0, b1}, {a1, b1}, {a1, b0}}};
}

} // namespace

Bar::Bar()
{
    configure(0);
}

Bar::Bar(double rad)
{
    configure(rad);
}

Qwt3D::Enrichment *Bar::clone() const
{
    return new Bar(*this);
}

void Bar::configure(double rad)
{
    plot = nullptr;
    radius_ = rad;
}

void Bar::drawBegin()
{
    const Qwt3D::ParallelEpiped hull = plot->hull();
    diag_ = radius_ * (hull.maxVertex - hull.minVertex).length();

    glLineWidth(plot->meshLineWidth());
    // The edges are drawn over the faces they bound; the offset keeps them from flickering.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 1);
}

void Bar::draw(const Qwt3D::Triple &pos)
{
    const double h = diag_;
    const double x0 = pos.x - h;
    const double x1 = pos.x + h;
    const double y0 = pos.y - h;
    const double y1 = pos.y + h;
    const double z = pos.z;
    const double m = plot->hull().minVertex.z;
    const Qwt3D::Color &colors = *plot->dataColor();
    const Qwt3D::RGBA top = colors(pos.x, pos.y, z);
    const Qwt3D::RGBA foot = colors(pos.x, pos.y, m);

    glBegin(GL_QUADS);
    for (const auto &[color, height] : {std::make_pair(foot, m), std::make_pair(top, z)}) {
        setColor(color);
        vertex(x0, y0, height);
        vertex(x1, y0, height);
        vertex(x1, y1, height);
        vertex(x0, y1, height);
    }
    // A side from corner (xa, ya) to corner (xb, yb), foot first.
    const auto side = [&](double xa, double ya, double xb, double yb) {
        setColor(foot);
        vertex(xa, ya, m);
        vertex(xb, yb, m);
        setColor(top);
        vertex(xb, yb, z);
        vertex(xa, ya, z);
    };
    side(x0, y0, x1, y0);
    side(x0, y1, x1, y1);
    side(x0, y0, x0, y1);
    side(x1, y0, x1, y1);
    glEnd();

    const Qwt3D::RGBA mesh = plot->meshColor();
    glColor3d(mesh.r, mesh.g, mesh.b);
    const auto edge = [](double xa, double ya, double za, double xb, double yb, double zb) {
        vertex(xa, ya, za);
        vertex(xb, yb, zb);
    };
    glBegin(GL_LINES);
    // Four edges along each axis, around the rectangle of the other two.
    for (const auto &[y, height] : around(y0, y1, m, z))
        edge(x0, y, height, x1, y, height);
    for (const auto &[height, x] : around(m, z, x0, x1))
        edge(x, y0, height, x, y1, height);
    for (const auto &[y, x] : around(y0, y1, x0, x1))
        edge(x, y, m, x, y, z);
    glEnd();
}
