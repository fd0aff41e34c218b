#include "app/ApplicationWindow.h"
#include "common/MessageBoxRecorder.h"
#include "common/ShownMainWindow.h"
#include "matrix/Matrix.h"
#include "plot2d/ArrowMarker.h"
#include "plot2d/DataCurve.h"
#include "plot2d/Graph.h"
#include "plot2d/ImageMarker.h"
#include "plot2d/Legend.h"
#include "plot2d/MultiLayer.h"
#include "plot2d/Plot.h"
#include "plot2d/QwtPieCurve.h"
#include "table/Table.h"
#include "widgets/ColorBox.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <qwt_plot_canvas.h>
#include <qwt_text.h>

#include <memory>

namespace {

//! The lines of a section without its "<graph>" line, as the project reader hands them on.
QStringList sectionLines(const QString &section)
{
    QStringList lines = section.split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines.mid(1);
}

//! The lines of \a section whose key, the text before the first tab, is \a key.
QStringList linesWithKey(const QString &section, const QString &key)
{
    QStringList found;
    for (const QString &line : section.split(QLatin1Char('\n'))) {
        if (line.section(QLatin1Char('\t'), 0, 0) == key)
            found << line;
    }
    return found;
}

//! A section of the geometry line and \a body.
QStringList section(const QStringList &body)
{
    return QStringList{QStringLiteral("ggeometry\t0\t0\t400\t300")} + body
            + QStringList{QStringLiteral("</graph>")};
}

//! The height of one line of \a text in its font, for telling one line from two.
int lineHeight(const QwtText &text)
{
    return QFontMetrics(text.font()).height();
}

} // namespace

class TestGraphSectionReader : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ApplicationWindow> m_main;
    Table *m_table = nullptr;
    QTemporaryDir m_dir;

    //! A worksheet \a name of columns A to D, each of five rising numbers.
    Table *columnsAToD(const QString &name)
    {
        Table *table = m_main->newTable(name, 5, 4);
        for (int column = 0; column < 4; ++column) {
            table->setColName(column, QString(QChar('A' + column)));
            for (int row = 0; row < 5; ++row)
                table->setCell(row, column, 1 + row * (column + 1));
        }
        return table;
    }

    //! A new layer of a new graph window, with a legend, as the user makes it.
    Graph *newLayer()
    {
        return m_main->newGraph(QStringLiteral("Graph"))->activeGraph();
    }

    //! A layer read from \a lines into a fresh graph window.
    Graph *read(const QStringList &lines)
    {
        return m_main->openGraphKvw(m_main.get(), m_main->newGraph(QStringLiteral("Read")), lines);
    }

    //! \a layer's section, read into a new layer, written again.
    QString roundTrip(const Graph *layer)
    {
        Graph *copy = read(sectionLines(layer->saveToString()));
        return copy ? copy->saveToString() : QString();
    }

    QString pictureFile()
    {
        const QString name = m_dir.filePath(QStringLiteral("picture.png"));
        QImage image(20, 10, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.save(name);
        return name;
    }

    //! One curve of every kind but the pie, a text, a line and a picture, four axis titles,
    //! a date axis and a logarithmic one.
    Graph *layerOfEveryKind()
    {
        Graph *layer = newLayer();
        const QString x = QStringLiteral("Table1_A");
        const QString y = QStringLiteral("Table1_B");
        for (int type : {Graph::Line, Graph::Scatter, Graph::VerticalBars, Graph::HorizontalBars,
                         Graph::Area, Graph::HorizontalSteps}) {
            layer->insertCurve(m_table, x, y, type);
            const CurveLayout look = layer->initCurveLayout(type, 1);
            layer->updateCurveLayout(layer->curves() - 1, &look);
        }
        layer->addErrorBars(x, y, m_table, QStringLiteral("Table1_C"), 1, 2, 6, Qt::red, true,
                            true, false);
        layer->plotHistogram(m_table, {y});
        layer->plotBoxDiagram(m_table, {QStringLiteral("Table1_C")});
        layer->plotVectorCurve(m_table, {x, y, QStringLiteral("Table1_C"), QStringLiteral("Table1_D")},
                               Graph::VectXYXY);
        layer->plotVectorCurve(m_table, {x, y, QStringLiteral("Table1_C"), QStringLiteral("Table1_D")},
                               Graph::VectXYAM);
        layer->updateVectorsLayout(layer->curves() - 1, Qt::blue, 2, 7, 30, false, 1);
        layer->addFunctionCurve(m_main.get(), 0, {QStringLiteral("x*x")}, QStringLiteral("x"),
                                {0.0, 2.0}, 11);
        layer->plotSpectrogram(m_main->matrix(QStringLiteral("Matrix1")), Graph::ColorMap);

        layer->setTitle(QStringLiteral("Two\nlines"));
        const QStringList titles{QStringLiteral("Bottom"), QStringLiteral("Left"),
                                 QStringLiteral("Top"), QStringLiteral("Right")};
        for (int i = 0; i < titles.size(); ++i)
            layer->setAxisTitle(Graph::mapToQwtAxis(i), titles.at(i));
        layer->setLabelsDateTimeFormat(QwtPlot::xTop, Graph::Date,
                                       QStringLiteral("2020-01-01;yyyy-MM-dd"));
        layer->setScale(QwtPlot::yLeft, 1, 1000, 0, 5, 5, 1);
        layer->setAxisFormula(QwtPlot::yRight, QStringLiteral("y/2"));

        layer->newLegend(QStringLiteral("a text\nof two lines"));
        layer->legend()->setText(QStringLiteral("the legend"));
        layer->addArrow(QStringList{QStringLiteral("<line>"), "0.5", "2", "1.5", "20", "2",
                                    "#ff0000", "DashLine", "1", "0", "6", "30", "1"});
        layer->insertImageMarker({QStringLiteral("<image>"), pictureFile(), "0.2", "500", "0.8",
                                  "50"});
        return layer;
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale::c());
        QVERIFY(m_dir.isValid());
    }

    void init()
    {
        m_main = shownMainWindow();
        QVERIFY(m_main);
        m_table = columnsAToD(QStringLiteral("Table1"));
        Matrix *matrix = m_main->newMatrix(QStringLiteral("Matrix1"), 3, 3);
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column)
                matrix->setCell(row, column, row + column);
        }
    }

    void cleanup() { m_main.reset(); }

    void everyKindOfItemReadsBackAsWritten()
    {
        const Graph *layer = layerOfEveryKind();
        const QString text = layer->saveToString();
        QCOMPARE(linesWithKey(text, QStringLiteral("curve")).size(), 10);
        QCOMPARE(linesWithKey(text, QStringLiteral("ErrorBars")).size(), 1);
        QCOMPARE(linesWithKey(text, QStringLiteral("FunctionCurve")).size(), 1);
        QCOMPARE(linesWithKey(text, QStringLiteral("<spectrogram>")).size(), 1);
        QCOMPARE(roundTrip(layer).split(QLatin1Char('\n')), text.split(QLatin1Char('\n')));
    }

    void aPieLayerReadsBackAsWritten()
    {
        Graph *layer = newLayer();
        layer->plotPie(m_table, QStringLiteral("Table1_B"), QPen(Qt::blue, 2, Qt::DotLine), 3,
                       80, 4, 1, 3, false);
        const QString text = layer->saveToString();
        QCOMPARE(linesWithKey(text, QStringLiteral("PieCurve")),
                 QStringList{"PieCurve\tTable1_B\t2\t#0000ff\tDotLine\t3\t80\t4\t1\t3\t0"});
        QVERIFY(linesWithKey(text, QStringLiteral("curve")).isEmpty());
        QCOMPARE(roundTrip(layer).split(QLatin1Char('\n')), text.split(QLatin1Char('\n')));

        // Beside other items a pie has no line of its own; a curve line would shift the
        // items after it.
        layer->insertCurve(m_table, QStringLiteral("Table1_A"), QStringLiteral("Table1_C"),
                           Graph::Line);
        const QString mixed = layer->saveToString();
        QVERIFY(linesWithKey(mixed, QStringLiteral("PieCurve")).isEmpty());
        QCOMPARE(linesWithKey(mixed, QStringLiteral("curve")).size(), 1);
        QCOMPARE(linesWithKey(mixed, QStringLiteral("curve")).value(0).section('\t', 2, 2),
                 QStringLiteral("Table1_C"));
    }

    void aTemplateKeepsScalesAndMarkersOnly()
    {
        const QString text = layerOfEveryKind()->saveToString(true);
        for (const char *key : {"curve", "FunctionCurve", "ErrorBars", "PieCurve",
                                   "<formula>", "<spectrogram>"})
            QVERIFY2(linesWithKey(text, QString::fromLatin1(key)).isEmpty(), key);
        QCOMPARE(linesWithKey(text, QStringLiteral("scale")).size(), 4);
        QCOMPARE(linesWithKey(text, QStringLiteral("<AxisFormula pos=\"1\">")).size(), 1);
        QVERIFY(text.contains(QStringLiteral("\n<legend>\t")));
        QVERIFY(text.contains(QStringLiteral("\n<text>\t")));
        QVERIFY(text.contains(QStringLiteral("\n<line>\t")));
        QVERIFY(text.contains(QStringLiteral("\n<image>\t")));
    }

    void aCanvasWithoutFrameKeepsTheNewLayersFrame()
    {
        Graph *layer = newLayer();
        layer->drawCanvasFrame(false, 0, Qt::black);
        const QString text = layer->saveToString();
        QVERIFY(linesWithKey(text, QStringLiteral("CanvasFrame")).isEmpty());

        Graph *fresh = newLayer();
        Graph *copy = read(sectionLines(text));
        QVERIFY(copy);
        QCOMPARE(copy->canvasFrameWidth(), fresh->canvasFrameWidth());
        QCOMPARE(copy->canvasFrameColor(), fresh->canvasFrameColor());
    }

    void aTitleOfTwoLinesReadsBackInTwoLines()
    {
        Graph *layer = newLayer();
        layer->setTitle(QStringLiteral("first\nsecond"));
        const QString text = layer->saveToString();
        QCOMPARE(linesWithKey(text, QStringLiteral("PlotTitle")).value(0).section('\t', 1, 1),
                 QStringLiteral("first<br>second"));

        const QwtText title = read(sectionLines(text))->plotWidget()->title();
        const double height = title.textSize(title.font()).height();
        QVERIFY2(height > 1.5 * lineHeight(title) && height < 2.5 * lineHeight(title),
                 qPrintable(QString::number(height)));
    }

    void keyWordsInTextsAreReadAsTexts_data()
    {
        QTest::addColumn<QString>("word");
        QTest::newRow("Margin") << "Margin";
        QTest::newRow("Legend") << "Legend";
        QTest::newRow("curve") << "curve";
        QTest::newRow("scale") << "scale";
    }

    void keyWordsInTextsAreReadAsTexts()
    {
        QFETCH(QString, word);
        m_table->setColName(1, word);
        const QString column = QStringLiteral("Table1_") + word;
        Graph *layer = newLayer();
        layer->setMargin(3);
        layer->insertCurve(m_table, QStringLiteral("Table1_A"), column, Graph::Line);
        layer->setTitle(word + QStringLiteral(" title"));
        layer->setAxisTitle(QwtPlot::yLeft, word);
        layer->newLegend(word + QStringLiteral("\n") + word);

        MessageBoxRecorder boxes;
        const Graph *copy = read(sectionLines(layer->saveToString()));
        QVERIFY(copy);
        QCOMPARE(copy->plotWidget()->title().text(), word + QStringLiteral(" title"));
        QCOMPARE(copy->axisTitle(QwtPlot::yLeft), word);
        QCOMPARE(copy->plotItemsList(), QStringList{column});
        QCOMPARE(copy->textMarker(copy->textMarkerKeys().last())->text(), word + '\n' + word);
        QCOMPARE(copy->plotWidget()->margin(), 3);
        QCOMPARE(copy->textMarkerKeys().size(), 2);
        QVERIFY(boxes.texts().isEmpty());
    }

    void textLinesAreFieldsOfTheirLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("read");
        QTest::newRow("blank lines around") << "\n\nmiddle\n\n" << "middle";
        QTest::newRow("a tab makes two lines") << "left\tright" << "left\nright";
        QTest::newRow("blank lines inside stay") << "one\n\ntwo" << "one\n\ntwo";
    }

    void textLinesAreFieldsOfTheirLine()
    {
        QFETCH(QString, text);
        QFETCH(QString, read);
        Graph *layer = newLayer();
        layer->newLegend(text);
        const Graph *copy = this->read(sectionLines(layer->saveToString()));
        QCOMPARE(copy->textMarker(copy->textMarkerKeys().last())->text(), read);
    }

    void curvesAfterMissingErrorBarsKeepTheirLayouts()
    {
        const QString layout = QStringLiteral("\t1\t%1\t0\t1\t7\t0\t0\t0\t0\t0\t0\t1\t2\t0\t0\t4\t1");
        const QStringList lines = section(
                {QStringLiteral("curve\tTable1_A\tTable1_B\t0") + layout.arg(3),
                 QStringLiteral("ErrorBars\t1\tTable1_A\tTable1_B\tGone_C\t1\t8\t#000000\t1\t1\t1"),
                 QStringLiteral("<spectrogram>"), QStringLiteral("\t<matrix>Gone</matrix>"),
                 QStringLiteral("</spectrogram>"),
                 QStringLiteral("curve\tTable1_A\tTable1_C\t0") + layout.arg(5)});

        const Graph *layer = read(lines);
        QCOMPARE(layer->curves(), 2);
        QCOMPARE(ColorBox::colorIndex(layer->curve(0)->pen().color()), 3);
        QCOMPARE(ColorBox::colorIndex(layer->curve(1)->pen().color()), 5);
        QCOMPARE(layer->curve(1)->title().text(), QStringLiteral("Table1_C"));
    }

    void aDateAxisWithoutOriginReadsBackWithout()
    {
        Graph *layer = newLayer();
        layer->setLabelsDateTimeFormat(QwtPlot::xBottom, Graph::Date, QStringLiteral(";dd.MM.yyyy"));
        const QString text = layer->saveToString();
        QCOMPARE(linesWithKey(text, QStringLiteral("AxisType")),
                 QStringList{"AxisType\t0\t0\t5;;dd.MM.yyyy\t0\t"});

        MessageBoxRecorder boxes;
        const Graph *copy = read(sectionLines(text));
        QCOMPARE(copy->axesType().at(QwtPlot::xBottom), int(Graph::Date));
        QCOMPARE(copy->axisFormatInfo(QwtPlot::xBottom), QStringLiteral(";dd.MM.yyyy"));
        QVERIFY(boxes.texts().isEmpty());
    }

    void linesCarryTheirFieldsInTheirOrder()
    {
        Graph *layer = newLayer();
        layer->setTicksLength(3, 11);
        QFont bottom(QStringLiteral("Serif"), 17, QFont::Bold, true);
        bottom.setStrikeOut(true);
        layer->setAxisTitleFont(QwtPlot::xBottom, bottom);
        const QString text = layer->saveToString();
        QCOMPARE(linesWithKey(text, QStringLiteral("TicksLength")), QStringList{"TicksLength\t3\t11"});
        QCOMPARE(linesWithKey(text, QStringLiteral("ScaleFont2")).value(0).section('\t', 1),
                 QStringLiteral("Serif\t17\t%1\t1\t0\t1").arg(int(QFont::Bold)));

        const Graph *copy = read(sectionLines(text));
        QCOMPARE(copy->minorTickLength(), 3);
        QCOMPARE(copy->majorTickLength(), 11);
        QCOMPARE(copy->axisTitleFont(QwtPlot::xBottom).family(), QStringLiteral("Serif"));
        QCOMPARE(copy->axisTitleFont(QwtPlot::xBottom).pointSize(), 17);
        QVERIFY(copy->axisTitleFont(QwtPlot::xBottom).strikeOut());
    }

    void unknownAndShortLinesAreSkippedSilently()
    {
        MessageBoxRecorder boxes;
        const Graph *fresh = newLayer();
        const Graph *layer = read(section(
                {QStringLiteral("Nonsense\t1\t2"), QStringLiteral("Margin"),
                 QStringLiteral("scale\t0\t1\t2"), QStringLiteral("PlotTitle\tonly"),
                 QStringLiteral("<Antialiasing>0"), QStringLiteral("curve\tTable1_A\tTable1_B\t0"),
                 QStringLiteral("<text>\t1\t2\tno closing tag"), QStringLiteral("<formula>")}));
        QVERIFY(layer);
        QCOMPARE(layer->plotWidget()->margin(), fresh->plotWidget()->margin());
        QCOMPARE(layer->plotWidget()->title().text(), fresh->plotWidget()->title().text());
        QCOMPARE(layer->antialiasing(), fresh->antialiasing());
        QCOMPARE(layer->curves(), 0);
        QVERIFY(layer->textMarkerKeys().isEmpty());
        QVERIFY(boxes.texts().isEmpty());
        QVERIFY(!read({QStringLiteral("Margin\t4"), QStringLiteral("</graph>")}));
    }

    void olderKeysAreRead()
    {
        const QString font = QStringLiteral("\tSans\t10\t50\t0\t0\t0\t#000000\t1\t0\t#ffffff\t255\t");
        const Graph *layer = read(section(
                {QStringLiteral("EnabledAxes\t1\t1\t1\t1\t"),
                 QStringLiteral("EnabledTicks\t1\t-1\t0\t-1"),
                 QStringLiteral("AxesFormulas\tx+1\t\t2*x\t"),
                 QStringLiteral("Legend\t1\t2") + font + QStringLiteral("legend"),
                 QStringLiteral("textMarker\t1\t2") + font + QStringLiteral("text"),
                 QStringLiteral("lineMarker\t0\t1\t2\t3\t2\t#ff0000\tDotLine\t1\t0"),
                 QStringLiteral("ImageMarker\t") + pictureFile() + QStringLiteral("\t0\t1\t2\t0</image>")}));

        const QList<int> insideAndOut{1, 3, 0, 3};
        QCOMPARE(layer->plotWidget()->getMajorTicksType(), insideAndOut);
        QCOMPARE(layer->plotWidget()->getMinorTicksType(), insideAndOut);
        QCOMPARE(layer->getAxesFormulas(), (QStringList{"x+1", "", "2*x", ""}));
        QCOMPARE(layer->legend()->text(), QStringLiteral("legend"));
        QCOMPARE(layer->textMarkerKeys().size(), 2);
        QCOMPARE(layer->textMarker(layer->textMarkerKeys().last())->text(), QStringLiteral("text"));
        QCOMPARE(layer->lineMarkerKeys().size(), 1);
        QCOMPARE(layer->arrow(layer->lineMarkerKeys().first())->style(), Qt::DotLine);
        QCOMPARE(layer->imageMarkerKeys().size(), 1);
        QCOMPARE(layer->imageMarker(layer->imageMarkerKeys().first())->fileName(), pictureFile());
    }

    void renamedWorksheetsAreFollowed()
    {
        Table *renamed = columnsAToD(QStringLiteral("Table2"));
        m_main->changedWindowNames() << qMakePair(QStringLiteral("Old"), QStringLiteral("Table2"));
        const QString layout = QStringLiteral("\t0\t1\t0\t0\t1\t7\t0\t0\t0\t0\t0\t0\t1\t2\t0\t0\t4\t1");
        const Graph *layer = read(section(
                {QStringLiteral("curve\tOld_A\tOld_B") + layout,
                 QStringLiteral("ErrorBars\t1\tOld_A\tOld_B\tOld_C\t1\t8\t#000000\t1\t1\t1"),
                 QStringLiteral("AxisType\t0\t0\t1;Old_D\t0\t")}));

        QCOMPARE(layer->curves(), 2);
        const auto *curve = dynamic_cast<const DataCurve *>(layer->curve(0));
        QCOMPARE(curve->table(), renamed);
        QCOMPARE(curve->xColumnName(), QStringLiteral("Table2_A"));
        QCOMPARE(layer->curve(1)->title().text(), QStringLiteral("Table2_C"));
        QCOMPARE(layer->axisFormatInfo(QwtPlot::xBottom), QStringLiteral("Table2_D"));
    }

    void penStyleNames_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("read");
        QTest::newRow("solid") << int(Qt::SolidLine) << "SolidLine" << int(Qt::SolidLine);
        QTest::newRow("dash") << int(Qt::DashLine) << "DashLine" << int(Qt::DashLine);
        QTest::newRow("dot") << int(Qt::DotLine) << "DotLine" << int(Qt::DotLine);
        QTest::newRow("dash-dot") << int(Qt::DashDotLine) << "DashDotLine" << int(Qt::DashDotLine);
        QTest::newRow("dash-dot-dot") << int(Qt::DashDotDotLine) << "DashDotDotLine"
                                      << int(Qt::DashDotDotLine);
        QTest::newRow("no pen") << int(Qt::NoPen) << "SolidLine" << int(Qt::SolidLine);
        QTest::newRow("custom") << int(Qt::CustomDashLine) << "SolidLine" << int(Qt::SolidLine);
    }

    void penStyleNames()
    {
        QFETCH(int, style);
        QFETCH(QString, name);
        QFETCH(int, read);
        QCOMPARE(Graph::penStyleName(Qt::PenStyle(style)), name);
        QCOMPARE(int(Graph::getPenStyle(name)), read);
    }

    void aPieWithoutPatternStopsTheWriter()
    {
        Graph *layer = newLayer();
        layer->plotPie(m_table, QStringLiteral("Table1_B"));
        auto *pie = dynamic_cast<QwtPieCurve *>(layer->curve(0));
        pie->setBrushStyle(Qt::NoBrush);
        QVERIFY_EXCEPTION_THROWN(layer->saveToString(), std::runtime_error);
    }
};

QTEST_MAIN(TestGraphSectionReader)
#include "tst_GraphSectionReader.moc"
