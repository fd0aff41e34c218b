#include "plot3d/Bar.h"
#include "plot3d/Cone3D.h"
#include "plot3d/Graph3D.h"

#include <QVector>
#include <QtTest>

#include <qwt3d_surfaceplot.h>

#include <algorithm>
#include <memory>

namespace {

struct Vertex {
    Qwt3D::Triple position;
    Qwt3D::RGBA color;
};

// What one marker drew at one point, as the OpenGL feedback mode reports it.
struct Drawing {
    QVector<QVector<Vertex>> polygons;
    QVector<QVector<Vertex>> lines;
    bool offsetFill = false;
    GLfloat lineWidth = 0;

    QVector<Vertex> polygonVertices() const
    {
        QVector<Vertex> all;
        for (const QVector<Vertex> &polygon : polygons)
            all += polygon;
        return all;
    }
    //! Lowest and highest value of one coordinate over every polygon vertex.
    std::pair<double, double> span(double Qwt3D::Triple::*coordinate) const
    {
        const QVector<Vertex> all = polygonVertices();
        const auto [low, high] = std::minmax_element(
            all.begin(), all.end(), [coordinate](const Vertex &a, const Vertex &b) {
                return a.position.*coordinate < b.position.*coordinate;
            });
        return {low->position.*coordinate, high->position.*coordinate};
    }
};

// The scene cube [-extent, extent]³ maps onto a viewport 2 * extent pixels wide, so that
// window coordinates are scene coordinates shifted by extent.
constexpr double extent = 128;

//! Runs \a marker at \a pos in the GL context of \a plot and reads back its primitives.
Drawing record(Qwt3D::SurfacePlot *plot, Qwt3D::VertexEnrichment &marker, Qwt3D::Triple pos)
{
    plot->makeCurrent();
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glViewport(0, 0, GLsizei(2 * extent), GLsizei(2 * extent));
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(-extent, extent, -extent, extent, -extent, extent);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();

    QVector<GLfloat> buffer(1 << 20);
    glFeedbackBuffer(buffer.size(), GL_3D_COLOR, buffer.data());
    glRenderMode(GL_FEEDBACK);
    marker.drawBegin();
    // The offset a marker may set moves depths only, and without bound on faces seen edge-on.
    Drawing drawing;
    drawing.offsetFill = glIsEnabled(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glGetFloatv(GL_LINE_WIDTH, &drawing.lineWidth);
    marker.draw(pos);
    marker.drawEnd();
    const GLint used = glRenderMode(GL_RENDER);

    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glPopAttrib();

    int i = 0;
    const auto vertex = [&buffer, &i]() {
        const GLfloat *v = buffer.constData() + i;
        i += 7;
        // glOrtho turns z around; depth 0 to 1 covers extent down to -extent.
        return Vertex{Qwt3D::Triple(v[0] - extent, v[1] - extent, extent * (1 - 2 * v[2])),
                      Qwt3D::RGBA(v[3], v[4], v[5], v[6])};
    };
    const auto vertices = [&vertex](int count) {
        QVector<Vertex> list;
        while (count-- > 0)
            list << vertex();
        return list;
    };
    while (i < used) {
        const GLint token = GLint(buffer[i++]);
        if (token == GL_POLYGON_TOKEN) {
            const int count = int(buffer[i++]);
            drawing.polygons << vertices(count);
        } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            drawing.lines << vertices(2);
        } else if (token == GL_PASS_THROUGH_TOKEN) {
            ++i;
        } else {
            vertices(1);
        }
    }
    return drawing;
}

bool near(double a, double b)
{
    return std::fabs(a - b) < 1e-4;
}

bool sameColor(const Qwt3D::RGBA &a, const Qwt3D::RGBA &b)
{
    return std::fabs(a.r - b.r) < 1e-2 && std::fabs(a.g - b.g) < 1e-2 && std::fabs(a.b - b.b) < 1e-2
           && std::fabs(a.a - b.a) < 1e-2;
}

Qwt3D::SurfacePlot *surfaceOf(const Graph3D &graph)
{
    return graph.findChild<Qwt3D::SurfacePlot *>();
}

enum class Made { Constructed, Default, Cloned };

} // namespace

Q_DECLARE_METATYPE(Made)

class TestVertexMarkers : public QObject
{
    Q_OBJECT

private slots:
    void barWidthFollowsTheDataBoxDiagonal_data()
    {
        QTest::addColumn<Made>("made");
        QTest::addColumn<double>("width");
        QTest::newRow("radius 0.007") << Made::Constructed << 1.4;
        QTest::newRow("default, no radius") << Made::Default << 0.0;
        QTest::newRow("clone keeps radius and plot") << Made::Cloned << 1.4;
    }

    void barWidthFollowsTheDataBoxDiagonal()
    {
        QFETCH(Made, made);
        QFETCH(double, width);
        // A flat surface over x 0-60 and y 0-80: the data box diagonal is 100 long.
        Graph3D graph;
        graph.addFunction(QStringLiteral("0"), 0, 60, 0, 80, 0, 0);
        graph.setMeshLineWidth(3);
        Qwt3D::SurfacePlot *plot = surfaceOf(graph);

        std::unique_ptr<Bar> bar(made == Made::Default ? new Bar : new Bar(0.007));
        bar->assign(*plot);
        if (made == Made::Cloned)
            bar.reset(static_cast<Bar *>(bar->clone()));

        const Drawing drawing = record(plot, *bar, Qwt3D::Triple(30, 40, 5));
        QCOMPARE(drawing.lines.size(), 12);
        const auto xSpan = drawing.span(&Qwt3D::Triple::x);
        const auto ySpan = drawing.span(&Qwt3D::Triple::y);
        QVERIFY(near(xSpan.second - xSpan.first, width));
        QVERIFY(near(ySpan.second - ySpan.first, width));
        QVERIFY(near((xSpan.first + xSpan.second) / 2, 30));

        // From the floor of the data box up to the point, in the data colours there.
        const auto zSpan = drawing.span(&Qwt3D::Triple::z);
        QVERIFY(near(zSpan.first, 0));
        QVERIFY(near(zSpan.second, 5));
        const Qwt3D::Color &colors = *plot->dataColor();
        for (const Vertex &v : drawing.polygonVertices()) {
            const double z = near(v.position.z, 0) ? 0 : 5;
            QVERIFY(sameColor(v.color, colors(30, 40, z)));
        }
        // Edges in the mesh colour and width, drawn over faces pushed back a little.
        QVERIFY(drawing.offsetFill);
        QCOMPARE(drawing.lineWidth, GLfloat(plot->meshLineWidth()));
        const Qwt3D::RGBA mesh = plot->meshColor();
        for (const QVector<Vertex> &line : drawing.lines)
            QVERIFY(sameColor(line.first().color, Qwt3D::RGBA(mesh.r, mesh.g, mesh.b)));
    }

    void barBelowTheFloorHangsDown()
    {
        Graph3D graph;
        graph.addFunction(QStringLiteral("x"), 0, 60, 0, 80, 0, 60);
        Bar bar(0.007);
        bar.assign(*surfaceOf(graph));
        const auto zSpan =
            record(surfaceOf(graph), bar, Qwt3D::Triple(30, 40, -5)).span(&Qwt3D::Triple::z);
        QVERIFY(near(zSpan.first, -5));
        QVERIFY(near(zSpan.second, 0));
    }

    void coneStandsOnItsTip_data()
    {
        QTest::addColumn<Made>("made");
        QTest::newRow("constructed") << Made::Constructed;
        QTest::newRow("clone outliving the cone") << Made::Cloned;
    }

    void coneStandsOnItsTip()
    {
        QFETCH(Made, made);
        Graph3D graph;
        graph.addFunction(QStringLiteral("x+y"), 0, 4, 0, 4, 0, 8);
        Qwt3D::SurfacePlot *plot = surfaceOf(graph);

        std::unique_ptr<Cone3D> cone(new Cone3D(0.5, 16));
        cone->assign(*plot);
        if (made == Made::Cloned)
            cone.reset(static_cast<Cone3D *>(cone->clone())); // the clone shares the quadrics

        const Qwt3D::Triple tip(1, 2, 3);
        const Drawing drawing = record(plot, *cone, tip);
        QVERIFY(!drawing.polygons.isEmpty());
        const auto zSpan = drawing.span(&Qwt3D::Triple::z);
        QVERIFY(near(zSpan.first, 3));
        QVERIFY(near(zSpan.second, 4));

        double widest = 0;
        for (const Vertex &v : drawing.polygonVertices()) {
            const double fromAxis = std::hypot(v.position.x - 1, v.position.y - 2);
            // The mantle widens from the tip by half its height.
            QVERIFY(fromAxis <= (v.position.z - 3) / 2 + 1e-4);
            widest = std::max(widest, fromAxis);
            QVERIFY(sameColor(v.color, (*plot->dataColor())(tip)));
        }
        QVERIFY(near(widest, 0.5));
    }
};

QTEST_MAIN(TestVertexMarkers)
#include "tst_VertexMarkers.moc"
