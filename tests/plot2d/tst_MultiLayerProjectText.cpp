/*
 * Checks the text a MultiLayer window writes for a project and for a template, and how it takes
 * layout lines and grids that may be damaged. The tests set up a Window with a fixed name and
 * birth date, change it through its setters or restoreLayout(), and compare the written text line
 * by line. Layout that was read back is checked by saving again, so those tests lean on the exact
 * order of lines fixed by the first two.
 */
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"

#include <QtTest>

namespace {

// The window does not work this line out: the caller passes it to the save methods, and it must
// come back unchanged, its trailing tab included.
const QString geometry = QStringLiteral("geometry\t0\t0\t500\t400\t\n");

// A window named Graph1, born at a fixed time, without layers.
struct Window {
    Window()
    {
        window.setName(QStringLiteral("Graph1"));
        // The birth date is part of the section's second line, so it is fixed to make the whole
        // text predictable.
        window.setBirthDate(QStringLiteral("1/2/24 10:00"));
    }
    MultiLayer window{QString()};
};

QStringList lines(const QString &text)
{
    // Empty pieces are kept, so a text that ends in a line break gives a last empty string. The
    // expected lists end in one for that reason.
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
        // These are the values of a new window, and the ones that damaged layout lines fall back
        // to further down.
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
        // The four margins all differ, as do the two values of each later pair, so two fields
        // swapped in the text would show.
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
        // A template leaves out the window's name, birth date and label, and carries the grid in
        // its opening tag instead.
        QCOMPARE(lines(w.window.saveAsTemplate(geometry)),
                 (QStringList{"<multiLayer>\t2\t3", "geometry\t0\t0\t500\t400\t",
                              "Margins\t1\t2\t3\t4", "Spacing\t6\t7", "LayerCanvasSize\t320\t240",
                              "Alignement\t1\t2", "</multiLayer>", ""}));
    }

    void layoutLinesOutOfRangeAreLeftOut_data()
    {
        // Index into the list of good lines: 0 for margins, 1 for spacing, 2 for the canvas size,
        // 3 for the alignment.
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("damaged");
        QTest::addColumn<QString>("kept");
        // One more than the largest 32-bit int. The good values beside it are dropped too, so the
        // line falls back as a whole.
        QTest::newRow("margin of 2^31 pixels") << 0 << "Margins\t1\t2147483648\t3\t4"
                                               << "Margins\t5\t5\t5\t5";
        QTest::newRow("spacing of no number") << 1 << "Spacing\tnan\t7"
                                              << "Spacing\t5\t5";
        QTest::newRow("negative canvas") << 2 << "LayerCanvasSize\t-320\t240"
                                         << "LayerCanvasSize\t400\t300";
        // The first code is valid and still not kept: the result is 0 and 0, not 1 and 0.
        QTest::newRow("alignment code 3") << 3 << "Alignement\t1\t3"
                                          << "Alignement\t0\t0";
    }

    // Each line is taken alone: a damaged one keeps what a new window has, the others apply.
    void layoutLinesOutOfRangeAreLeftOut()
    {
        QFETCH(int, line);
        QFETCH(QString, damaged);
        QFETCH(QString, kept);
        const QStringList good{"Margins\t1\t2\t3\t4", "Spacing\t6\t7", "LayerCanvasSize\t320\t240",
                               "Alignement\t1\t2"};
        QStringList layout = good;
        layout[line] = damaged;
        Window w;
        w.window.restoreLayout(layout);
        QStringList expected = good;
        expected[line] = kept;
        // The tag, name, geometry and label lines come first, so the four layout lines are numbers
        // 4 to 7. With the spacing damaged they must read as the good ones, except for a spacing
        // of 5 and 5.
        QCOMPARE(lines(w.window.saveToString(geometry)).mid(4, 4), expected);
    }

    // A damaged project may give a grid of no column or of more rows than memory holds.
    void anUnusableGridIsChosenAnewWhenTheLayersAreArranged_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::newRow("no column") << 1 << 0;
        QTest::newRow("negative rows") << -3 << 2;
        QTest::newRow("two billion rows") << 2000000000 << 1;
    }

    void anUnusableGridIsChosenAnewWhenTheLayersAreArranged()
    {
        QFETCH(int, rows);
        QFETCH(int, cols);
        Window w;
        w.window.resize(500, 400);
        // Two layers are there so that the grid chosen anew has a definite answer, one row of two
        // columns, whichever damaged grid was set before.
        w.window.addLayer(0, 0, 200, 150);
        w.window.addLayer(210, 0, 200, 150);
        w.window.setRows(rows);
        w.window.setCols(cols);
        // The check belongs to arranging: the damaged counts are set without complaint, and must
        // be replaced before they are used to divide the space or to size anything.
        w.window.arrangeLayers(false, false);
        QCOMPARE(w.window.getRows(), 1);
        QCOMPARE(w.window.getCols(), 2);
    }

    void layersFollowInTheirOrder()
    {
        Window w;
        Graph *first = w.window.addLayer(0, 0, 200, 150);
        Graph *second = w.window.addLayer(210, 0, 200, 150);
        // Gives the two layers different texts, so writing them in the wrong order would be
        // noticed.
        second->setTitle(QStringLiteral("second"));
        const QString section = w.window.saveToString(geometry);
        const QString header = section.left(section.indexOf(QStringLiteral("<graph>")));
        // Eight lines stand before the first layer; the ninth piece is the empty one behind the
        // last line break.
        QCOMPARE(lines(header).size(), 9);
        // Layers are written between the header and the closing tag, in the order they were added
        // and with nothing in between.
        QCOMPARE(section, header + first->saveToString(false) + second->saveToString(false)
                              + QStringLiteral("</multiLayer>\n"));

        const QString body = w.window.saveAsTemplate(geometry);
        const QString templateHeader = body.left(body.indexOf(QStringLiteral("<graph>")));
        // The flag passed to the layers is true for a template and false for a project.
        QCOMPARE(body, templateHeader + first->saveToString(true) + second->saveToString(true)
                           + QStringLiteral("</multiLayer>\n"));
    }
};

QTEST_MAIN(TestMultiLayerProjectText)
#include "tst_MultiLayerProjectText.moc"
