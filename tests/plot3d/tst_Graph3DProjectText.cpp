/*
 * Checks the text section a 3D plot window writes into a project. Windows are set up through their
 * setters and saved with a fixed geometry line, and the result is compared as a whole or split at
 * line breaks. Lines are addressed by index, from 0 for the opening tag to 23 for the closing one,
 * and restored() relies on the same numbering when it feeds each line back to its setter.
 * Inserting or moving a line in the saved section therefore affects restored() and the expected
 * rows alike.
 */
#include "common/SurfaceSources.h"
#include "plot3d/Graph3D.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <qwt3d_enrichment_std.h>

#include <functional>
#include <memory>

namespace {

// The closing line break belongs to the argument: the window puts the text in as given, and
// without the break the source line would join this one and all later indexes would drop by one.
const QString geometry = QStringLiteral("geometry\t0\t0\t500\t400\tactive\n");

Qwt3D::SurfacePlot *surfaceOf(Graph3D &graph)
{
    return graph.findChild<Qwt3D::SurfacePlot *>();
}

// The section ends in a line break, so the last entry is an empty string after the closing tag.
QStringList linesOf(const Graph3D &graph)
{
    return graph.saveToString(geometry).split('\n');
}

// Writes a map of two colours, red and blue, and returns its path, or an empty string if the file
// cannot be opened. The file vanishes with \a dir, so the folder has to outlive each window that
// may still read it.
QString colorMapFile(const QTemporaryDir &dir, const QString &name)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("255 0 0\n0 0 255\n");
    return file.fileName();
}

//! A new window restored from \a section as the project reader restores one, its points
//! taken from the first three columns of \a table.
std::unique_ptr<Graph3D> restored(const QString &section, Table *table)
{
    const QStringList lines = section.split('\n');
    // A line or field that is missing reads as empty text instead of failing.
    const auto fields = [&lines](int line) {
        return lines.value(line).split('\t');
    };
    // Drops the keyword and converts the rest. A missing line gives an empty vector, and the fixed
    // indexes used below would then run out of range, so \a section has to be complete.
    const auto numbers = [&fields](int line) {
        QVector<double> values;
        for (const QString &field : fields(line).mid(1))
            values << field.toDouble();
        return values;
    };

    auto graph = std::make_unique<Graph3D>(QString(), nullptr, fields(1).value(0));
    graph->setBirthDate(fields(1).value(1));
    // The first value is the source text, which converts to 0 and is cut off here.
    // "SurfaceFunction, T_A(X)..., 0, 4, 0, 10, -1, 3" becomes 0, 0, 4, 0, 10, -1, 3 and then the
    // six limits.
    const QVector<double> limits = numbers(3).mid(1);
    graph->addData(table, 0, 1, 2, limits[0], limits[1], limits[2], limits[3], limits[4],
                   limits[5]);
    graph->setStyle(fields(4));
    graph->setGrid(fields(5).value(1).toInt());
    graph->setTitle(fields(6));
    // Without a colour map the line ends in an empty field, which is skipped so that it does not
    // reach setColors() as a file name.
    graph->setColors(lines.value(7).split('\t', Qt::SkipEmptyParts));
    // Takes the titles alone, whereas setters such as setTicks() are handed the line with its
    // keyword still in front.
    graph->setAxesLabels(fields(8).mid(1));
    graph->setTicks(fields(9));
    graph->setTickLengths(fields(10));
    graph->setOptions(fields(11));
    graph->setNumbersFont(fields(12));
    graph->setXAxisLabelFont(fields(13));
    graph->setYAxisLabelFont(fields(14));
    graph->setZAxisLabelFont(fields(15));
    const QVector<double> rotation = numbers(16);
    graph->setRotation(rotation[0], rotation[1], rotation[2]);
    graph->setZoom(numbers(17)[0]);
    const QVector<double> scaling = numbers(18);
    graph->setScale(scaling[0], scaling[1], scaling[2]);
    const QVector<double> shift = numbers(19);
    graph->setShift(shift[0], shift[1], shift[2]);
    graph->setMeshLineWidth(fields(20).value(1).toInt());
    graph->setWindowLabel(fields(21).value(1));
    graph->setCaptionPolicy(MyWidget::CaptionPolicy(fields(21).value(2).toInt()));
    graph->setOrtho(fields(22).value(1).toInt() != 0);
    return graph;
}

using Setup = std::function<void(Graph3D &)>;

} // namespace

// Lets the test table store a Setup. The macro specialises a template of Qt's global namespace, so
// it cannot stand inside the unnamed one.
Q_DECLARE_METATYPE(Setup)

class TestGraph3DProjectText : public QObject
{
    Q_OBJECT

private slots:
    // Gives the window values a new one does not save, such as rotation 40, 5, 300 instead of 30,
    // 0, 15, so that a line lost on the way back shows up as a difference.
    void restoredSectionSavesTheSameText()
    {
        QTemporaryDir dir;
        Worksheet sheet({{1, 2, 3}, {5, 7, 9}, {0, 1, 2}});
        Graph3D graph(QStringLiteral("Heat"), nullptr, QStringLiteral("Graph7"));
        graph.addData(sheet.window, 0, 1, 2, 0, 4, 0, 10, -1, 3);
        graph.setFramed();
        graph.setFloorIsolines();
        graph.updateCones(0.25, 12);
        graph.setGrid(Qwt3D::LEFT | Qwt3D::FLOOR);
        graph.setTitle(QStringLiteral("Heat map"), Qt::darkRed,
                       QFont(QStringLiteral("Courier"), 18, QFont::Normal, true));
        graph.setTransparency(0.5);
        graph.setDataColorMap(colorMapFile(dir, QStringLiteral("rb.map")));
        graph.setColors(Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::gray, Qt::magenta);
        graph.setAxesLabels({"east", "north", "height"});
        graph.setTicks({"3", "4", "6", "2", "8", "1"});
        graph.setTickLengths({"0.5", "0.3", "2", "1.2", "0.25", "0.125"});
        graph.setOptions(true, 2, 7);
        graph.setNumbersFont(QFont(QStringLiteral("Courier"), 9));
        graph.setXAxisLabelFont(QFont(QStringLiteral("Arial"), 11, QFont::Bold));
        graph.setYAxisLabelFont(QFont(QStringLiteral("Arial"), 12));
        graph.setZAxisLabelFont(QFont(QStringLiteral("Arial"), 13, QFont::Normal, true));
        graph.setRotation(40, 5, 300);
        graph.setZoom(1.25);
        graph.setScale(0.25, 0.1, 0.5);
        graph.setShift(0.2, -0.1, 0);
        graph.setMeshLineWidth(2);
        graph.setCaptionPolicy(MyWidget::Label);
        graph.setOrtho(true);

        const QString saved = graph.saveToString(geometry);
        // Both windows use the same worksheet, so the source line can name the same columns again.
        QCOMPARE(restored(saved, sheet.window)->saveToString(geometry), saved);
    }

    void sectionLines_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        // Shared pointers, because the rows run after this function has returned; the copies
        // captured by the setups keep the matrix and the worksheet alive until then.
        const auto matrix = std::make_shared<MatrixWindow>(3, 4, QVector<double>{0, 3, 0, 2});
        const auto sheet = std::make_shared<Worksheet>(Columns{{1, 2, 3}, {5, 7, 9}, {0, 1, 2}});
        const auto formula = [](Graph3D &g) {
            g.addFunction(QStringLiteral("sin(x)*cos(y)"), -1, 1, -1, 1, -1, 1);
        };
        const auto nothing = [](Graph3D &) {
        };

        QTest::newRow("opening tag") << Setup(nothing) << 0 << "<SurfacePlot>";
        QTest::newRow("name and birth date")
            << Setup([](Graph3D &g) { g.setBirthDate(QStringLiteral("5/4/21 9:30 AM")); }) << 1
            << "Graph1\t5/4/21 9:30 AM";
        QTest::newRow("geometry as given") << Setup(nothing) << 2 << geometry.trimmed();
        QTest::newRow("formula source")
            << Setup(formula) << 3 << "SurfaceFunction\tsin(x)*cos(y)\t-1\t1\t-1\t1\t-1\t1";
        // No limits are passed here: 0, 3, 0, 2 are the coordinates the matrix was made with.
        QTest::newRow("matrix source")
            << Setup([matrix](Graph3D &g) { g.addMatrixData(matrix->window); }) << 3
            << "SurfaceFunction\tmatrix<m>\t0\t3\t0\t2\t1\t24";
        QTest::newRow("worksheet source")
            << Setup([sheet](Graph3D &g) { g.addData(sheet->window, 0, 1, 2, 0, 4, 0, 10, -1, 3); })
            << 3 << "SurfaceFunction\tT_A(X),T_B(Y),T_C(Z)\t0\t4\t0\t10\t-1\t3";
        QTest::newRow("bars") << Setup([](Graph3D &g) { g.setBarsPlot(); }) << 4
                              << "Style\tbox\tnofloor\tbars\t0.007";
        QTest::newRow("dots") << Setup([](Graph3D &g) { g.updatePoints(2.5, true); }) << 4
                              << "Style\tbox\tnofloor\tpoints\t2.5\t1";
        QTest::newRow("cones") << Setup([](Graph3D &g) {
            g.setFloorData();
            g.setConesMesh();
        }) << 4 << "Style\tbox\tfloordata\tcones\t0.5\t32";
        // The options are radius, line width, smoothing and box, with the two flags written as 0
        // or 1.
        QTest::newRow("cross hairs") << Setup([](Graph3D &g) {
            g.setNoAxes();
            g.updateCross(0.05, 3, false, true);
        }) << 4 << "Style\tnocoord\tnofloor\tcross\t0.05\t3\t0\t1";
        QTest::newRow("hidden lines") << Setup([](Graph3D &g) {
            g.setFramed();
            g.setHiddenLineGrid();
        }) << 4 << "Style\tframe\tnofloor\thiddenline";
        // NOPLOT has no word of its own, so the floor's word appears a second time in the style
        // field. The next two rows pin the same result for POINTS and for a marker set on the
        // surface without the window's setters.
        QTest::newRow("no plot") << Setup([](Graph3D &g) {
            g.setFloorIsolines();
            surfaceOf(g)->setPlotStyle(Qwt3D::NOPLOT);
        }) << 4 << "Style\tbox\tflooriso\tflooriso";
        QTest::newRow("points code")
            << Setup([](Graph3D &g) { surfaceOf(g)->setPlotStyle(Qwt3D::POINTS); }) << 4
            << "Style\tbox\tnofloor\tnofloor";
        QTest::newRow("user style without a marker")
            << Setup([](Graph3D &g) { surfaceOf(g)->setPlotStyle(Qwt3D::Dot(2, false)); }) << 4
            << "Style\tbox\tnofloor\tnofloor";
        // The sides are bits: 4 for the ceiling plus 32 for the back gives 36.
        QTest::newRow("grid sides")
            << Setup([](Graph3D &g) { g.setGrid(Qwt3D::CEIL | Qwt3D::BACK); }) << 5 << "grids\t36";
        QTest::newRow("empty title")
            << Setup(nothing) << 6 << "title\t\t#000000\tTimes New Roman\t14\t75\t0";
        // The final tab opens the field for the map's file name, which is empty here.
        QTest::newRow("colours without a map")
            << Setup([](Graph3D &g) { g.setDataColors(Qt::green, Qt::yellow); }) << 7
            << "colors\t#000000\t#000000\t#000000\t#000000\t#ffffff\t#000000\t#00ff00\t#ffff00"
               "\t1\t";
        QTest::newRow("axis titles") << Setup(nothing) << 8 << "axesLabels\tX axis\tY axis\tZ axis";
        QTest::newRow("tick counts") << Setup(nothing) << 9 << "tics\t5\t5\t5\t5\t5\t5";
        QTest::newRow("legend shown")
            << Setup([](Graph3D &g) { g.setOptions(true, 3, 4); }) << 11 << "options\t1\t3\t4";
        QTest::newRow("rotation") << Setup(nothing) << 16 << "rotation\t30\t0\t15";
        QTest::newRow("shift") << Setup(nothing) << 19 << "shift\t0.15\t0\t0";
        QTest::newRow("empty window label") << Setup(nothing) << 21 << "WindowLabel\t\t2";
        QTest::newRow("orthogonal")
            << Setup([](Graph3D &g) { g.setOrtho(); }) << 22 << "Orthogonal\t1";
        QTest::newRow("closing tag") << Setup(nothing) << 23 << "</SurfacePlot>";
    }

    void sectionLines()
    {
        QFETCH(Setup, setup);
        QFETCH(int, line);
        QFETCH(QString, text);
        Graph3D graph(QString(), nullptr, QStringLiteral("Graph1"));
        setup(graph);
        const QStringList lines = linesOf(graph);
        // 24 lines and the empty string after the last break. Checking the count first also keeps
        // at(line) within range.
        QCOMPARE(lines.size(), 25);
        QCOMPARE(lines.last(), QString());
        QCOMPARE(lines.at(line), text);
    }

    void tabsAndLineBreaksInTextsBecomeBlanks()
    {
        QTemporaryDir dir;
        Graph3D plain;
        // The reference window needs a map too, so that both colour lines are built from the same
        // kind of fields.
        plain.setDataColorMap(colorMapFile(dir, QStringLiteral("plain.map")));
        Graph3D graph(QStringLiteral("two\tparts\nlabel"));
        graph.setTitle(QStringLiteral("a\tb\nc"), Qt::black, graph.titleFont());
        // Each character is replaced on its own, so the pair \\r\\n turns into two blanks: "z  z".
        graph.setAxesLabels({"x\tx", "y\ny", "z\r\nz"});
        graph.setDataColorMap(colorMapFile(dir, QStringLiteral("tab\tmap")));

        const QStringList lines = linesOf(graph);
        const QStringList plainLines = linesOf(plain);
        QCOMPARE(lines.size(), plainLines.size());
        // One extra tab in a text would shift the fields behind it for a reader that splits at
        // tabs.
        for (int i = 0; i < lines.size(); ++i)
            QCOMPARE(lines.at(i).count('\t'), plainLines.at(i).count('\t'));
        QCOMPARE(lines.at(6).section('\t', 1, 1), QStringLiteral("a b c"));
        QCOMPARE(lines.at(7).section('\t', -1), dir.filePath(QStringLiteral("tab map")));
        QCOMPARE(lines.at(8), QStringLiteral("axesLabels\tx x\ty y\tz  z"));
        QCOMPARE(lines.at(21), QStringLiteral("WindowLabel\ttwo parts label\t2"));
        // The window keeps its texts as they are.
        QCOMPARE(graph.plotTitle(), QStringLiteral("a\tb\nc"));
    }

    void templateLeavesTheSourceOut_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain name") << "Graph1";
        QTest::newRow("named like the source tag") << "SurfaceFunction";
    }

    void templateLeavesTheSourceOut()
    {
        QFETCH(QString, name);
        Graph3D graph(QString(), nullptr, name);
        graph.addFunction(QStringLiteral("x*y"), -1, 1, -2, 2, -3, 3);
        QStringList expected = graph.saveToString(geometry).split('\n');
        // Removes the empty last entry, so the joined text ends at the closing tag without a line
        // break, as a template does.
        expected.removeLast();
        // Only the formula goes; its field stays empty and the six limits are kept.
        expected[3] = QStringLiteral("SurfaceFunction\t\t-1\t1\t-2\t2\t-3\t3");
        QCOMPARE(graph.saveAsTemplate(geometry), expected.join('\n'));
    }
};

QTEST_MAIN(TestGraph3DProjectText)
#include "tst_Graph3DProjectText.moc"
