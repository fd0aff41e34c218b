#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"

#include <QtTest>

namespace {

const QString geometry = QStringLiteral("geometry\t0\t0\t500\t400\t\n");

// A window named Graph1, born at a fixed time, without layers.
struct Window {
    Window()
    {
        window.setName(QStringLiteral("Graph1"));
        window.setBirthDate(QStringLiteral("1/2/24 10:00"));
    }
    MultiLayer window{QString()};
};

QStringList lines(const QString &text)
{
    return text.split(QLatin1Char('\n'));
}

} // namespace

class TestMultiLayerProjectText : public QObject
{
    Q_OBJECT

private slots:
    void windowWithoutLayersWritesItsHeaderOnly()
    {
        Window w;
        QCOMPARE(
            lines(w.window.saveToString(geometry)),
            (QStringList{"<multiLayer>", "Graph1\t1\t1\t1/2/24 10:00", "geometry\t0\t0\t500\t400\t",
                         "WindowLabel\t\t2", "Margins\t5\t5\t5\t5", "Spacing\t5\t5",
                         "LayerCanvasSize\t400\t300", "Alignement\t0\t0", "</multiLayer>", ""}));
    }

    void sectionHoldsTheWindowsLayout()
    {
        Window w;
        w.window.setRows(2);
        w.window.setCols(3);
        w.window.setWindowLabel(QStringLiteral("a label"));
        w.window.setCaptionPolicy(MyWidget::Label);
        w.window.setMargins(1, 2, 3, 4);
        w.window.setSpacing(6, 7);
        w.window.setLayerCanvasSize(320, 240);
        w.window.setAlignement(1, 2);
        // Columns before rows in the section, rows first in the template.
        QCOMPARE(
            lines(w.window.saveToString(geometry)),
            (QStringList{"<multiLayer>", "Graph1\t3\t2\t1/2/24 10:00", "geometry\t0\t0\t500\t400\t",
                         "WindowLabel\ta label\t1", "Margins\t1\t2\t3\t4", "Spacing\t6\t7",
                         "LayerCanvasSize\t320\t240", "Alignement\t1\t2", "</multiLayer>", ""}));
        QCOMPARE(lines(w.window.saveAsTemplate(geometry)),
                 (QStringList{"<multiLayer>\t2\t3", "geometry\t0\t0\t500\t400\t",
                              "Margins\t1\t2\t3\t4", "Spacing\t6\t7", "LayerCanvasSize\t320\t240",
                              "Alignement\t1\t2", "</multiLayer>", ""}));
    }

    void layersFollowInTheirOrder()
    {
        Window w;
        Graph *first = w.window.addLayer(0, 0, 200, 150);
        Graph *second = w.window.addLayer(210, 0, 200, 150);
        second->setTitle(QStringLiteral("second"));
        const QString section = w.window.saveToString(geometry);
        const QString header = section.left(section.indexOf(QStringLiteral("<graph>")));
        QCOMPARE(lines(header).size(), 9);
        QCOMPARE(section, header + first->saveToString(false) + second->saveToString(false)
                              + QStringLiteral("</multiLayer>\n"));

        const QString body = w.window.saveAsTemplate(geometry);
        const QString templateHeader = body.left(body.indexOf(QStringLiteral("<graph>")));
        QCOMPARE(body, templateHeader + first->saveToString(true) + second->saveToString(true)
                           + QStringLiteral("</multiLayer>\n"));
    }
};

QTEST_MAIN(TestMultiLayerProjectText)
#include "tst_MultiLayerProjectText.moc"
