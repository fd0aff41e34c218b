/*
 * Checks how a graph layer's text section is read and, through it, how it is written. Layers are
 * built in a main window, written with saveToString, stripped of their first line, read into a
 * fresh graph window, then written again or compared value by value. Other cases hand the reader
 * lines spelled out by hand: whole, short, unknown or out of range. Where a test looks at what the
 * user is told, a message box recorder is created before the read. Each test function and data row
 * starts from init, which makes the Table1 and Matrix1 that the fixture lines name.
 */
#include "app/ApplicationWindow.h"
#include "common/LetteredWorksheet.h"
#include "common/MainWindowTest.h"
#include "common/MessageBoxRecorder.h"
#include "common/ShownMainWindow.h"
#include "matrix/Matrix.h"
#include "plot2d/ArrowMarker.h"
#include "plot2d/DataCurve.h"
#include "plot2d/FunctionCurve.h"
#include "plot2d/Graph.h"
#include "plot2d/ImageMarker.h"
#include "plot2d/Legend.h"
#include "plot2d/MultiLayer.h"
#include "plot2d/Plot.h"
#include "plot2d/QwtErrorPlotCurve.h"
#include "plot2d/QwtHistogram.h"
#include "plot2d/QwtPieCurve.h"
#include "plot2d/VectorCurve.h"
#include "project/GraphSectionReader.h"
#include "table/Table.h"
#include "widgets/ColorBox.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <qwt_plot_canvas.h>
#include <qwt_symbol.h>
#include <qwt_text.h>

#include <memory>

namespace {

//! The lines of a section without its "<graph>" line, as the project reader hands them on.
QStringList sectionLines(const QString &section)
{
    // Text that ends in a newline splits into one entry more than it has lines: "a\nb\n" gives
    // "a", "b" and an empty string. That empty entry would become the last line, which the reader
    // does not take as content, and "</graph>" would no longer stand there.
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
        // A line without a tab is its own key in full, which is how "<spectrogram>" and
        // "<AxisFormula pos="1">" are found. The key must match exactly, so "curve" does not find
        // "FunctionCurve".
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

//! The fixtures spell a line with "|" for each tab.
QStringList tabbed(const QStringList &lines)
{
    // The loop below takes each line by value, since replace changes the string in place and the
    // caller's list is const.
    QStringList result;
    for (QString line : lines)
        result << line.replace(QLatin1Char('|'), QLatin1Char('\t'));
    return result;
}

//! The fields after the curve type of a line curve's line: the line in colour \a color and
//! one pixel wide, symbols of seven pixels drawn with a pen of one, on the bottom and left
//! axes over rows 0 to 4, shown.
QString lineCurveFields(int color)
{
    // After the four fields "curve", x column, y column and type, these 17 make a line of 21, f0
    // to f20. The colour is then f5, the line width f7, the symbol size f8, the symbol pen f15,
    // the axis ids f16 = 2 and f17 = 0, the rows f18 and f19, and the shown flag f20.
    return QStringLiteral("|1|%1|0|1|7|0|0|0|0|0|0|1|2|0|0|4|1").arg(color);
}

//! An item as the fixtures name it: its title and recorded type, the top and right axes
//! when it is on them, "hidden" when it is; for a curve the colour of its line and the
//! widths of line and symbol pen; then what its own kind keeps of its line.
QString describe(const Graph *layer, int index)
{
    const QwtPlotItem *item = layer->plotItem(index);
    // The type is the one the layer has recorded, not one deduced from the item's class. A line of
    // type 11 that was made as a plain curve therefore still reads "11", and only the missing
    // "arrows" tells the difference.
    QStringList words{item->title().text(), QString::number(layer->curveType(index))};
    if (item->xAxis() == QwtPlot::xTop)
        words << QStringLiteral("top");
    if (item->yAxis() == QwtPlot::yRight)
        words << QStringLiteral("right");
    if (!item->isVisible())
        words << QStringLiteral("hidden");
    // Error bars are described by their own title, the error column, and that of the curve they
    // sit on, as in "Table1_C 12 on Table1_B". This shows that they found the right curve.
    if (const auto *errorBars = dynamic_cast<const QwtErrorPlotCurve *>(item))
        words << QStringLiteral("on") << errorBars->masterCurve()->title().text();
    // Items that are not plot curves, such as a spectrogram, end here, because the cast below is
    // valid only for a curve. Pies and error bars end here too, so their expected strings hold no
    // colour or pen.
    if (item->rtti() != QwtPlotItem::Rtti_PlotCurve || dynamic_cast<const QwtPieCurve *>(item)
        || dynamic_cast<const QwtErrorPlotCurve *>(item))
        return words.join(QLatin1Char(' '));

    const auto *curve = static_cast<const QwtPlotCurve *>(item);
    // A curve without a symbol gives -1 as its second pen width, which no real pen has, so a
    // missing symbol cannot pass for a thin pen.
    words << QStringLiteral("colour %1 pen %2/%3")
                 .arg(ColorBox::colorIndex(curve->pen().color()))
                 .arg(curve->pen().width())
                 .arg(curve->symbol() ? curve->symbol()->pen().width() : -1);
    // A histogram passes this cast as well as the next one, so its words hold both parts: "gap 2/0
    // binned automatically into 10".
    if (const auto *bars = dynamic_cast<const QwtBarCurve *>(item))
        words << QStringLiteral("gap %1/%2").arg(bars->gap()).arg(bars->offset());
    if (const auto *histogram = dynamic_cast<const QwtHistogram *>(item)) {
        words << (histogram->autoBinning() ? QStringLiteral("binned automatically")
                                           : QStringLiteral("binned by %1 from %2 to %3")
                                                 .arg(histogram->binSize())
                                                 .arg(histogram->begin())
                                                 .arg(histogram->end()))
              << QStringLiteral("into %1").arg(histogram->dataSize());
    }
    if (const auto *vectors = dynamic_cast<const VectorCurve *>(item))
        words << QStringLiteral("arrows %1 at %2 to %3 %4")
                     .arg(vectors->color().name())
                     .arg(vectors->position())
                     .arg(vectors->endXColumnName(), vectors->endYColumnName());
    // The list of formulas is appended entry by entry. Each formula keeps the newline it was read
    // with, hence expected strings such as "formula t\n 2*t\n", where the space comes from the
    // join.
    if (const auto *function = dynamic_cast<const FunctionCurve *>(item))
        words << QStringLiteral("formula") << function->formulas();
    return words.join(QLatin1Char(' '));
}

//! The "<table>" section of \a window as the project writer writes it, without its first
//! line, as the project reader hands it on.
QString tableSectionBody(ApplicationWindow &main, Table *window)
{
    QBuffer buffer;
    // The buffer must be open before the worksheet writes to it; a closed device takes no data and
    // the section would come out empty.
    buffer.open(QIODevice::WriteOnly);
    window->saveToDevice(&buffer, main.windowGeometryInfo(window));
    // Taking the text from the second line onwards drops the opening line and keeps all later
    // newlines, including the one at the end.
    return QString::fromUtf8(buffer.data()).section(QLatin1Char('\n'), 1);
}

//! The height of one line of \a text in its font, for telling one line from two.
int lineHeight(const QwtText &text)
{
    return QFontMetrics(text.font()).height();
}

} // namespace

// Each test is a private slot, and a slot whose name ends in "_data" supplies the rows for the
// slot of the same name without that ending. State does not carry over between tests except for
// the temporary directory, which lives as long as the object.
class TestGraphSectionReader : public MainWindowTest
{
    Q_OBJECT

private:
    // Set anew by init before each test and data row, so a test may rename its columns, as
    // keyWordsInTextsAreReadAsTexts does, without touching the next one.
    Table *m_table = nullptr;
    QTemporaryDir m_dir;

    //! A worksheet \a name of columns A to D, each of five rising numbers.
    Table *columnsAToD(const QString &name)
    {
        // The factor column + 1 gives each column a step of its own, so the columns hold different
        // data. "XYYY" makes A the x column and B, C and D y columns.
        return letteredWorksheet(*m_main, name, 5, QStringLiteral("XYYY"),
                                 [](int row, int column) { return 1 + row * (column + 1); });
    }

    //! A new layer of a new graph window, with a legend, as the user makes it.
    Graph *newLayer() { return m_main->newGraph(QStringLiteral("Graph"))->activeGraph(); }

    //! A layer read from \a lines into a fresh graph window.
    Graph *read(const QStringList &lines)
    {
        // The new window already has a layer, so the layer read becomes its second; messages about
        // it speak of "layer 2". The result is null when the section does not begin with a
        // geometry line or when that line is refused, and callers that expect this test for it.
        return m_main->openGraphKvw(m_main.get(), m_main->newGraph(QStringLiteral("Read")), lines);
    }

    //! \a layer's section, read into a new layer, written again.
    QString roundTrip(const Graph *layer)
    {
        Graph *copy = read(sectionLines(layer->saveToString()));
        // If no layer was made, the empty string makes the caller's comparison fail instead of the
        // test crashing on a null pointer.
        return copy ? copy->saveToString() : QString();
    }

    QString pictureFile()
    {
        // Every call writes the same file again and returns the same path, so a test can call this
        // once to build a line and once more to compare the marker's file name.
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
        // The items land in this order: six curves at 0 to 5, error bars at 6, histogram at 7, box
        // at 8, two vector curves at 9 and 10, function at 11, spectrogram at 12. Tests that count
        // lines rely on this set, so adding an item here changes their numbers.
        Graph *layer = newLayer();
        const QString x = QStringLiteral("Table1_A");
        const QString y = QStringLiteral("Table1_B");
        for (int type : {Graph::Line, Graph::Scatter, Graph::VerticalBars, Graph::HorizontalBars,
                         Graph::Area, Graph::HorizontalSteps}) {
            // The new curve is the last item, so curves() - 1 is its index in the layout update
            // two lines further on.
            layer->insertCurve(m_table, x, y, type);
            const CurveLayout look = layer->initCurveLayout(type, 1);
            layer->updateCurveLayout(layer->curves() - 1, &look);
        }
        // The bars are added after the curves on the same two columns. An "ErrorBars" line names
        // its curve by those columns, and the reader leaves the bars out if no such curve is
        // there.
        layer->addErrorBars(x, y, m_table, QStringLiteral("Table1_C"), 1, 2, 6, Qt::red, true, true,
                            false);
        layer->plotHistogram(m_table, {y});
        layer->plotBoxDiagram(m_table, {QStringLiteral("Table1_C")});
        layer->plotVectorCurve(m_table,
                               {x, y, QStringLiteral("Table1_C"), QStringLiteral("Table1_D")},
                               Graph::VectXYXY);
        layer->plotVectorCurve(m_table,
                               {x, y, QStringLiteral("Table1_C"), QStringLiteral("Table1_D")},
                               Graph::VectXYAM);
        // This must follow directly on the second vector curve, because curves() - 1 means the
        // item added last. Only the curve of angles and magnitudes gets this look; the other keeps
        // that of a new one.
        layer->updateVectorsLayout(layer->curves() - 1, Qt::blue, 2, 7, 30, false, 1);
        layer->addFunctionCurve(m_main.get(), 0, {QStringLiteral("x*x")}, QStringLiteral("x"),
                                {0.0, 2.0}, 11);
        layer->plotSpectrogram(m_main->matrix(QStringLiteral("Matrix1")), Graph::ColorMap);

        layer->setTitle(QStringLiteral("Two\nlines"));
        const QStringList titles{QStringLiteral("Bottom"), QStringLiteral("Left"),
                                 QStringLiteral("Top"), QStringLiteral("Right")};
        for (int i = 0; i < titles.size(); ++i)
            layer->setAxisTitle(Graph::mapToQwtAxis(i), titles.at(i));
        // The format string holds the origin of the dates and the display format, separated by a
        // semicolon. The origin may be empty, as aDateAxisWithoutOriginReadsBackWithout shows.
        layer->setLabelsDateTimeFormat(QwtPlot::xTop, Graph::Date,
                                       QStringLiteral("2020-01-01;yyyy-MM-dd"));
        // The last argument, 1, makes the scale logarithmic, so it has to start above zero: here
        // it runs from 1 to 1000. The markers added below have their y values, 2, 20, 50 and 500,
        // inside that range.
        layer->setScale(QwtPlot::yLeft, 1, 1000, 0, 5, 5, 1);
        layer->setAxisFormula(QwtPlot::yRight, QStringLiteral("y/2"));

        // The layer already has a legend, so this adds a second text marker. The written section
        // then holds both a "<legend>" and a "<text>" line, which the template test looks for.
        layer->newLegend(QStringLiteral("a text\nof two lines"));
        layer->legend()->setText(QStringLiteral("the legend"));
        // The list has the fields of a "<line>" line, tag first: two end points, (0.5, 2) and
        // (1.5, 20), then width, colour and style. The head angle is the field holding 30.
        layer->addArrow(QStringList{QStringLiteral("<line>"), "0.5", "2", "1.5", "20", "2",
                                    "#ff0000", "DashLine", "1", "0", "6", "30", "1"});
        layer->insertImageMarker(
            {QStringLiteral("<image>"), pictureFile(), "0.2", "500", "0.8", "50"});
        return layer;
    }

private slots:
    void initTestCase()
    {
        // Numbers are written and parsed with a decimal point whatever the machine's own locale
        // is, since the expected lines are spelled that way.
        QLocale::setDefault(QLocale::c());
        QVERIFY(m_dir.isValid());
    }

    void init()
    {
        // This init hides the one of the base class, so that one has to be called by name; without
        // it m_main would not be set up for the lines below.
        MainWindowTest::init();
        // A failed check inside the base's init only returns from that function. Without this test
        // the code below would go on with a main window that may not be there.
        if (QTest::currentTestFailed())
            return;
        m_table = columnsAToD(QStringLiteral("Table1"));
        Matrix *matrix = m_main->newMatrix(QStringLiteral("Matrix1"), 3, 3);
        // The cells run from 0 at the first corner to 4 at the opposite one, so a spectrogram of
        // the matrix has a range of values to draw.
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column)
                matrix->setCell(row, column, row + column);
        }
    }

    void everyKindOfItemReadsBackAsWritten()
    {
        const Graph *layer = layerOfEveryKind();
        const QString text = layer->saveToString();
        // Ten "curve" lines: the six plain curves, the histogram, the box and the two vector
        // curves. Error bars, function and spectrogram have keys of their own and are counted
        // below, which accounts for all thirteen items.
        QCOMPARE(linesWithKey(text, QStringLiteral("curve")).size(), 10);
        QCOMPARE(linesWithKey(text, QStringLiteral("ErrorBars")).size(), 1);
        QCOMPARE(linesWithKey(text, QStringLiteral("FunctionCurve")).size(), 1);
        QCOMPARE(linesWithKey(text, QStringLiteral("<spectrogram>")).size(), 1);
        // Comparing lists of lines instead of two long strings makes a failure name the first line
        // that differs. The counts above come first, because a kind the writer dropped would be
        // missing from both sides here and go unnoticed.
        QCOMPARE(roundTrip(layer).split(QLatin1Char('\n')), text.split(QLatin1Char('\n')));
    }

    void aPieLayerReadsBackAsWritten()
    {
        Graph *layer = newLayer();
        // After the pen, the arguments stand in the order in which the line carries them: 3, 80,
        // 4, 1, 3 and the shown flag. The pen itself is spread over three fields: width 2, colour
        // #0000ff and style DotLine.
        layer->plotPie(m_table, QStringLiteral("Table1_B"), QPen(Qt::blue, 2, Qt::DotLine), 3, 80,
                       4, 1, 3, false);
        const QString text = layer->saveToString();
        // The last field is 0 because the pie was plotted with false. A hidden pie is used so that
        // a flag lost on the way would show in the round trip.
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
        // Field 2 is the y column. It must be that of the added curve, Table1_C; Table1_B here
        // would mean that the pie had been written as a curve.
        QCOMPARE(linesWithKey(mixed, QStringLiteral("curve")).value(0).section('\t', 2, 2),
                 QStringLiteral("Table1_C"));
    }

    void aTemplateKeepsScalesAndMarkersOnly()
    {
        const QString text = layerOfEveryKind()->saveToString(true);
        // The key is passed as the message too, so a failure says which kind of line was left in
        // the template.
        for (const char *key :
             {"curve", "FunctionCurve", "ErrorBars", "PieCurve", "<formula>", "<spectrogram>"})
            QVERIFY2(linesWithKey(text, QString::fromLatin1(key)).isEmpty(), key);
        QCOMPARE(linesWithKey(text, QStringLiteral("scale")).size(), 4);
        // The 1 in the tag is the id of the right axis, the one axis that layerOfEveryKind gives a
        // formula.
        QCOMPARE(linesWithKey(text, QStringLiteral("<AxisFormula pos=\"1\">")).size(), 1);
        // The newline before and the tab after each tag tie the match to the start of a line, so
        // the same word inside a text does not count.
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
        // A frame that is off has no line at all, so the file cannot say "no frame". The copy then
        // shows whatever frame a new layer gets, which is what the comparison with a fresh layer
        // below states.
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
        // A section is read line by line, so a line break in the title would cut its line in two.
        // It is written as "<br>" instead.
        QCOMPARE(linesWithKey(text, QStringLiteral("PlotTitle")).value(0).section('\t', 1, 1),
                 QStringLiteral("first<br>second"));

        // The text alone would not tell whether "<br>" is drawn as a break or as four characters.
        // The height decides: two lines come to about twice the line height, and the limits of 1.5
        // and 2.5 leave room for leading while excluding one line and three.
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
        // Column 1, the B of Table1, takes the key word as its name, so the word stands in the
        // curve's line as part of "Table1_Margin" and the like, besides the title, the axis title
        // and the text.
        m_table->setColName(1, word);
        const QString column = QStringLiteral("Table1_") + word;
        Graph *layer = newLayer();
        // A margin set on purpose shows, for the word "Margin", that no text carrying the word was
        // read as the margin line.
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
        // The text from newLegend is the last marker, after the legend. Its second line consists
        // of nothing but the key word, which would be read as a key if it stood on a line of its
        // own in the section.
        QCOMPARE(copy->textMarker(copy->textMarkerKeys().last())->text(), word + '\n' + word);
        QCOMPARE(copy->plotWidget()->margin(), 3);
        QCOMPARE(copy->textMarkerKeys().size(), 2);
        QVERIFY(boxes.texts().isEmpty());
    }

    void textLinesAreFieldsOfTheirLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("read");
        // The lines of a text are written as tab-separated fields of one line, and this explains
        // all three rows. Empty fields at either end are dropped, those in the middle are kept,
        // and a tab in the text itself becomes one more separator, so "left\tright" comes back as
        // two lines.
        QTest::newRow("blank lines around") << "\n\nmiddle\n\n"
                                            << "middle";
        QTest::newRow("a tab makes two lines") << "left\tright"
                                               << "left\nright";
        QTest::newRow("blank lines inside stay") << "one\n\ntwo"
                                                 << "one\n\ntwo";
    }

    void textLinesAreFieldsOfTheirLine()
    {
        QFETCH(QString, text);
        // The fetched variable hides the method of the same name, which is why the call below goes
        // through this.
        QFETCH(QString, read);
        Graph *layer = newLayer();
        layer->newLegend(text);
        const Graph *copy = this->read(sectionLines(layer->saveToString()));
        QCOMPARE(copy->textMarker(copy->textMarkerKeys().last())->text(), read);
    }

    void curveLinesMakeTheirItems_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("items");
        // The index is the reader's count of items after the last line. A line that makes no item
        // must not raise it, or later lines would apply to the wrong item; the rows with a second
        // line test just that.
        QTest::addColumn<int>("index");

        // This is the line up to the type field f3, so each row goes on with its type and then f4
        // and up. In a line curve's 21 fields the two axis ids stand fifth and fourth from the end
        // and the shown flag is last.
        const QString curve = QStringLiteral("curve|Table1_A|Table1_B|");
        // A sound line on another column and in another colour. Placed after the line under test,
        // it shows that reading goes on and which index it reaches.
        const QString second = QStringLiteral("curve|Table1_A|Table1_C|0") + lineCurveFields(5);
        const QString secondItem = QStringLiteral("Table1_C 0 colour 5 pen 1/1");
        // Field f1 packs type, name, variable and range, separated by commas; f2 is the number of
        // points. These 17 fields hold neither axes nor shown flag; rows that need them append six
        // more, where f19 is the y axis and f22 the flag.
        const QString function =
            QStringLiteral("FunctionCurve|0,F1,x,0,2|11|||0|1|3|0|1|7|0|0|0|0|0|0");
        const QStringList square{QStringLiteral("<formula>"), QStringLiteral("x*x"),
                                 QStringLiteral("</formula>")};

        QTest::newRow("a line curve") << QStringList{curve + "0" + lineCurveFields(3)}
                                      << QStringList{"Table1_B 0 colour 3 pen 1/1"} << 1;
        // The line has 17 fields, three of them empty. With those dropped 14 are left, too few for
        // a curve, so the second line becomes the first item.
        QTest::newRow("14 fields once the empty ones are gone")
            << QStringList{curve + "0|1|3||0|1|7|0|0|0||0|0|", second} << QStringList{secondItem}
            << 1;
        QTest::newRow("a missing worksheet leaves its place to the next line")
            << QStringList{"curve|Gone_A|Gone_B|0" + lineCurveFields(3), second}
            << QStringList{secondItem} << 1;
        // Here f7 = 2 is the line's width and f15 = 4 that of the symbol pen, hence "pen 2/4". The
        // ids f16 = 3 and f17 = 1 are the top and the right axis.
        QTest::newRow("symbols with a pen of their own")
            << QStringList{curve + "1|0|3|0|2|7|1|0|0|0|0|0|4|3|1|0|4|1"}
            << QStringList{"Table1_B 1 top right colour 3 pen 2/4"} << 1;
        // Id 0 is the left axis, given here as the x axis, and id 3 the top axis, given as the y
        // axis. Neither suits its direction, so the curve stays on bottom and left.
        QTest::newRow("axes that do not fit the direction stay")
            << QStringList{curve + "0|1|3|0|1|7|0|0|0|0|0|0|1|0|3|0|4|1"}
            << QStringList{"Table1_B 0 colour 3 pen 1/1"} << 1;
        QTest::newRow("a hidden curve")
            << QStringList{curve + "0|1|3|0|1|7|0|0|0|0|0|0|1|2|0|0|4|0"}
            << QStringList{"Table1_B 0 hidden colour 3 pen 1/1"} << 1;

        // The recorded type stays 11, but without the fields for the arrows the item is an
        // ordinary curve, so its description ends after the pens.
        QTest::newRow("vectors of 21 fields are a plain curve")
            << QStringList{curve + "11|1|3|0|1|7|0|0|0|0|0|0|1|2|0|0|4|1"}
            << QStringList{"Table1_B 11 colour 3 pen 1/1"} << 1;
        // The arrow fields are f15, the colour, to f21, the second end column. No field is left
        // for the position, so it is 0. The line's last field is a column name where a line curve
        // has its shown flag, and the item comes out hidden.
        QTest::newRow("vectors of 22 fields end on the columns f20 and f21")
            << QStringList{curve + "11|1|3|0|1|7|0|0|0|0|0|0|#ff0000|2|7|30|1|Table1_C|Table1_D"}
            << QStringList{"Table1_B 11 hidden colour 3 pen 1/1 arrows #ff0000 at 0 to "
                           "Table1_C Table1_D"}
            << 1;
        // The fields are the same as in the row above, with #ff0000 in f15, but for type 14 the
        // arrows keep the black of a new curve. The end columns are taken all the same.
        QTest::newRow("angles and magnitudes of 22 fields keep the arrows of a new curve")
            << QStringList{curve + "14|1|3|0|1|7|0|0|0|0|0|0|#ff0000|2|7|30|1|Table1_C|Table1_D"}
            << QStringList{"Table1_B 14 hidden colour 3 pen 1/1 arrows #000000 at 0 to "
                           "Table1_C Table1_D"}
            << 1;
        // With a 23rd field the colour is taken and f22 = 2 is the position. Being last and not 0,
        // it also goes with a shown item, and f19 = 1, now fourth from the end, with one on the
        // right axis.
        QTest::newRow("angles and magnitudes of 23 fields stand where f22 says")
            << QStringList{curve + "14|1|3|0|1|7|0|0|0|0|0|0|#ff0000|2|7|30|1|Table1_C|Table1_D|2"}
            << QStringList{"Table1_B 14 right colour 3 pen 1/1 arrows #ff0000 at 2 to "
                           "Table1_C Table1_D"}
            << 1;

        // One field short of a histogram, the line makes no item at all, unlike a vector line that
        // is too short, which still gives a plain curve.
        QTest::newRow("a histogram of 19 fields is no histogram")
            << QStringList{curve + "9|1|3|0|1|7|0|0|0|0|0|0|2|0|0|4", second}
            << QStringList{secondItem} << 1;
        QTest::newRow("a histogram of 20 fields bins automatically")
            << QStringList{curve + "9|1|3|0|1|7|0|0|0|0|0|0|2|0|0|4|1"}
            << QStringList{"Table1_B 9 colour 3 pen 1/1 gap 2/0 binned automatically into 10"} << 1;
        // The fields are gap f15 = 10, offset f16 = 2, automatic binning off in f17 = 0, then bin
        // size f18 = 1, begin f19 = 4 and end f20 = 9.
        QTest::newRow("a histogram of 21 fields bins as f17 to f20 say")
            << QStringList{curve + "9|1|3|0|1|7|0|0|0|0|0|0|10|2|0|1|4|9"}
            << QStringList{"Table1_B 9 colour 3 pen 1/1 gap 10/2 binned by 1 from 4 to 9 into 6"}
            << 1;

        QTest::newRow("bars of 16 fields keep the gap of new bars")
            << QStringList{curve + "3|1|3|0|2|7|0|0|2|0|0|4|1"}
            << QStringList{"Table1_B 3 colour 3 pen 2/2 gap 0/0"} << 1;
        // In a line curve f15 is the width of the symbol pen. In this line it is the gap, so both
        // pens take the line's width f7 = 2; a second width of 20 would mean that f15 had been
        // read both ways.
        QTest::newRow("bars of 17 fields take gap f15 and offset f16, not a symbol pen")
            << QStringList{curve + "3|1|3|0|2|7|0|0|0|2|0|0|20|5"}
            << QStringList{"Table1_B 3 colour 3 pen 2/2 gap 20/5"} << 1;

        QTest::newRow("a function of one formula, then an ordinary line")
            << QStringList{function + "|1|2|0|0|10|1"} + square + QStringList{second}
            << QStringList{"F1 0 colour 3 pen 1/1 formula x*x\n", secondItem} << 2;
        QTest::newRow("a hidden function on the right axis")
            << QStringList{function + "|1|2|1|0|10|0"} + square
            << QStringList{"F1 0 right hidden colour 3 pen 1/1 formula x*x\n"} << 1;
        QTest::newRow("a function without axes is shown")
            << QStringList{function} + square << QStringList{"F1 0 colour 3 pen 1/1 formula x*x\n"}
            << 1;
        // The formula blocks after the line belong to it, one for each coordinate, and their order
        // is kept: t first, then 2*t. The whole makes one item, so the index is 1.
        QTest::newRow("a parametric function of two formulas")
            << QStringList{"FunctionCurve|1,F1,t,0,1|11|||0|1|3|0|1|7|0|0|0|0|0|0|1|2|0|0|10|1",
                           "<formula>",
                           "t",
                           "</formula>",
                           "<formula>",
                           "2*t",
                           "</formula>"}
            << QStringList{"F1 0 colour 3 pen 1/1 formula t\n 2*t\n"} << 1;
        // The function's line is in order, but "x*" is no complete expression. The item is dropped
        // together with its formula block, and the next line gets index 0.
        QTest::newRow("a function that does not evaluate")
            << QStringList{function, "<formula>", "x*", "</formula>", second}
            << QStringList{secondItem} << 1;

        // The pie is on the layer, hidden as its last field 0 says, yet the index stays 0: a pie
        // line does not count as the curve lines do.
        QTest::newRow("a hidden pie leaves the index")
            << QStringList{"PieCurve|Table1_B|2|#0000ff|DotLine|3|80|4|1|3|0"}
            << QStringList{"Table1_B 5 hidden"} << 0;
        QTest::newRow("a pie of a missing worksheet")
            << QStringList{"PieCurve|Gone_B|2|#0000ff|DotLine|3|80|4|1|3|1"} << QStringList{} << 0;

        QTest::newRow("error bars on their curve")
            << QStringList{curve + "0" + lineCurveFields(3),
                           "ErrorBars|1|Table1_A|Table1_B|Table1_C|1|8|#000000|1|1|1", second}
            << QStringList{"Table1_B 0 colour 3 pen 1/1", "Table1_C 12 on Table1_B", secondItem}
            << 3;
        // The curve is kept and only its bars are left out, so the line after them becomes item 1
        // and the index ends at 2, not 3.
        QTest::newRow("error bars of a missing error worksheet")
            << QStringList{curve + "0" + lineCurveFields(3),
                           "ErrorBars|1|Table1_A|Table1_B|Gone_C|1|8|#000000|1|1|1", second}
            << QStringList{"Table1_B 0 colour 3 pen 1/1", secondItem} << 2;
        // Table1_D is a column of the worksheet, but no curve on the layer shows it, so the bars
        // have nothing to sit on and are dropped.
        QTest::newRow("error bars without their curve")
            << QStringList{"ErrorBars|1|Table1_A|Table1_D|Table1_C|1|8|#000000|1|1|1", second}
            << QStringList{secondItem} << 1;

        QTest::newRow("a spectrogram")
            << QStringList{"<spectrogram>", "|<matrix>Matrix1</matrix>", "</spectrogram>", second}
            << QStringList{"Matrix1 16", secondItem} << 2;
        QTest::newRow("a spectrogram of a missing matrix")
            << QStringList{curve + "0" + lineCurveFields(3),
                           "ErrorBars|1|Table1_A|Table1_B|Gone_C|1|8|#000000|1|1|1",
                           "<spectrogram>",
                           "|<matrix>Gone</matrix>",
                           "</spectrogram>",
                           second}
            << QStringList{"Table1_B 0 colour 3 pen 1/1", secondItem} << 2;
    }

    void curveLinesMakeTheirItems()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, items);
        QFETCH(int, index);
        MessageBoxRecorder boxes;
        // The reader is used directly here, not through openGraphKvw, because the test asks it for
        // its itemIndex afterwards.
        GraphSectionReader reader(m_main.get(), true);
        const Graph *layer =
            reader.read(m_main->newGraph(QStringLiteral("Read")), section(tabbed(lines)));
        QVERIFY(layer);
        QStringList made;
        for (int i = 0; i < layer->curves(); ++i)
            made << describe(layer, i);
        QCOMPARE(made, items);
        QCOMPARE(reader.itemIndex(), index);
    }

    void appendedLinesFollowTheirRenamedWorksheet()
    {
        // The project to append has a Table1 of its own, with a curve, error bars and axis
        // labels of it.
        const auto appended = shownMainWindow();
        QVERIFY(appended);
        // The main window under test already has a Table1 from init. Reading this second one
        // therefore has to give it another name, while the graph's lines go on saying Table1.
        Table *source = appended->newTable(QStringLiteral("Table1"), 5, 3);
        for (int column = 0; column < 3; ++column) {
            source->setColName(column, QString(QChar('A' + column)));
            // The values differ from those of the other Table1, 10, 20, 30 against small odd
            // steps, so the two worksheets are not alike in content either.
            for (int row = 0; row < 5; ++row)
                source->setCell(row, column, 10 * (row + column + 1));
        }
        Graph *layer = appended->newGraph(QStringLiteral("Graph"))->activeGraph();
        layer->insertCurve(source, QStringLiteral("Table1_A"), QStringLiteral("Table1_B"),
                           Graph::Line);
        layer->addErrorBars(QStringLiteral("Table1_A"), QStringLiteral("Table1_B"), source,
                            QStringLiteral("Table1_C"));
        layer->setLabelsTextFormat(QwtPlot::xBottom, source, QStringLiteral("Table1_C"));
        // Both texts are taken while the window they come from is still open; from here on the
        // test works with the strings alone.
        const QString tableText = tableSectionBody(*appended, source);
        const QStringList graphLines = sectionLines(layer->saveToString());

        MessageBoxRecorder boxes;
        QTextStream stream(tableText.toUtf8());
        // The worksheet has to be read before the graph. Reading it records the new name that
        // givenWindowName returns, and the graph's lines are looked up through that record; the
        // other way round they would attach to the Table1 that was there before.
        Table *given = m_main->openTableKvw(m_main.get(), stream);
        QVERIFY(given);
        QVERIFY(given != m_table);
        QCOMPARE(m_main->givenWindowName(QStringLiteral("Table1")), given->name());
        const Graph *read = m_main->openGraphKvw(
            m_main.get(), m_main->newGraph(QStringLiteral("Read")), graphLines);
        QCOMPARE(read->curves(), 2);
        const auto *errorBars = dynamic_cast<const QwtErrorPlotCurve *>(read->curve(1));
        QVERIFY(errorBars);
        // Pointers are compared, not names alone, so a curve that shows the new name but draws
        // from the old worksheet would fail.
        QCOMPARE(errorBars->table(), given);
        QCOMPARE(errorBars->title().text(), given->name() + QStringLiteral("_C"));
        QCOMPARE(errorBars->masterCurve()->table(), given);
        QCOMPARE(read->axesType().at(QwtPlot::xBottom), int(Graph::Txt));
        QCOMPARE(read->axisFormatInfo(QwtPlot::xBottom), given->name() + QStringLiteral("_C"));
    }

    void aDateAxisWithoutOriginReadsBackWithout()
    {
        Graph *layer = newLayer();
        layer->setLabelsDateTimeFormat(QwtPlot::xBottom, Graph::Date,
                                       QStringLiteral(";dd.MM.yyyy"));
        const QString text = layer->saveToString();
        // The label types follow each other by axis id, so the third field is the bottom axis. It
        // reads as type 5, an empty origin and the format: "5", "", "dd.MM.yyyy". The empty origin
        // has to keep its semicolon, or the format would be read in its place.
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
        // The two lengths differ, minor 3 and major 11, so exchanging them in writer or reader
        // would show.
        layer->setTicksLength(3, 11);
        // Italic and strike-out are set and underline is not, so the three flags read 1, 0, 1 and
        // a flag that is dropped changes the line. The key ends in 2, the id of the bottom axis.
        QFont bottom(QStringLiteral("Serif"), 17, QFont::Bold, true);
        bottom.setStrikeOut(true);
        layer->setAxisTitleFont(QwtPlot::xBottom, bottom);
        const QString text = layer->saveToString();
        QCOMPARE(linesWithKey(text, QStringLiteral("TicksLength")),
                 QStringList{"TicksLength\t3\t11"});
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
        // Added as the reader adds its layers: a project's layer takes none of the user's defaults.
        const Graph *fresh = m_main->newGraph(QStringLiteral("Plain"))->addLayer();
        // The lines are, in turn, an unknown key, a key without a value, a scale and a title with
        // too few fields, a tag left open, a curve of four fields, a text without its closing tag,
        // and a formula block that never ends. The last must not swallow the rest or make the
        // layer fail.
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
        // The first line has to be the geometry. A section that begins with anything else gives no
        // layer.
        QVERIFY(!read({QStringLiteral("Margin\t4"), QStringLiteral("</graph>")}));
    }

    void aGeometryAloneGivesALayerWithTheMainWindowsBehaviour()
    {
        // The main window that reads decides the rescaling, the one that receives the layer
        // the font scaling and the resizing.
        QSettings settings;
        // The settings are written before the second main window is created, since that is when it
        // takes them in. m_main already exists and keeps its own.
        settings.setValue(QStringLiteral("2DPlots/General/Autoscale"), false);
        settings.setValue(QStringLiteral("2DPlots/General/AutoScaleFonts"), false);
        settings.setValue(QStringLiteral("2DPlots/General/AutoResizeLayers"), false);
        const auto reading = shownMainWindow();
        // The group is removed before the check that may end the test early, so the values cannot
        // reach the main windows of later tests.
        settings.remove(QStringLiteral("2DPlots"));
        QVERIFY(reading);

        MultiLayer *window = m_main->newGraph(QStringLiteral("Read"));
        // The call mixes the two windows: reading does the reading and m_main is passed as the one
        // that receives the layer. So autoscaling is off, as in reading, while font scaling and
        // resizing are on, as in m_main.
        const Graph *layer = reading->openGraphKvw(
            m_main.get(), window,
            {QStringLiteral("ggeometry\t12\t34\t321\t234"), QStringLiteral("</graph>")});
        QVERIFY(layer);
        QCOMPARE(layer->geometry(), QRect(12, 34, 321, 234));
        QCOMPARE(layer->curves(), 0);
        QVERIFY(!layer->autoscaling());
        QVERIFY(layer->autoscaleFonts());
        QVERIFY(!layer->ignoresResizeEvents());
        QVERIFY(!layer->signalsBlocked());

        // With reading in both roles its settings decide everything, so the fonts are not scaled
        // and resize events are ignored.
        const Graph *other = reading->openGraphKvw(
            reading.get(), reading->newGraph(QStringLiteral("Read")), section({}));
        QVERIFY(!other->autoscaleFonts());
        QVERIFY(other->ignoresResizeEvents());
    }

    void backgroundsTakeTheAlphaOfALineOfThreeFields_data()
    {
        QTest::addColumn<QString>("fields");
        QTest::addColumn<int>("alpha");
        QTest::newRow("a colour alone") << "#ff0000" << 255;
        QTest::newRow("a colour and its alpha") << "#ff0000|100" << 100;
        // The alpha counts only when the line has exactly three fields with its key. A fourth
        // field does not spoil the colour, but the alpha falls back to opaque.
        QTest::newRow("one field too many") << "#ff0000|100|7" << 255;
    }

    void backgroundsTakeTheAlphaOfALineOfThreeFields()
    {
        QFETCH(QString, fields);
        QFETCH(int, alpha);
        const Graph *layer =
            read(section(tabbed({"Background|" + fields, "CanvasBackground|" + fields})));
        const QColor background = layer->plotWidget()->palette().color(QPalette::Window);
        QCOMPARE(background.name(), QStringLiteral("#ff0000"));
        QCOMPARE(background.alpha(), alpha);
        const QColor canvas = layer->plotWidget()->canvasBackground().color();
        QCOMPARE(canvas.name(), QStringLiteral("#ff0000"));
        QCOMPARE(canvas.alpha(), alpha);
    }

    void perAxisLinesReachTheirAxes()
    {
        const Graph *fresh = read(section({}));
        // Both lists are shorter than the number of axes. The titles run bottom, left, top, right,
        // so two of them fill the bottom and left axes; the rotations run bottom, top and concern
        // no y axis. Axes without a value keep what a fresh layer has.
        const Graph *layer =
            read(section(tabbed({"AxesTitles|Under|Beside", "LabelsRotation|30|60"})));
        QCOMPARE(layer->axisTitle(QwtPlot::xBottom), QStringLiteral("Under"));
        QCOMPARE(layer->axisTitle(QwtPlot::yLeft), QStringLiteral("Beside"));
        for (int axis : {QwtPlot::xTop, QwtPlot::yRight})
            QCOMPARE(layer->axisTitle(axis), fresh->axisTitle(axis));
        QCOMPARE(layer->labelsRotation(QwtPlot::xBottom), 30);
        QCOMPARE(layer->labelsRotation(QwtPlot::xTop), 60);
        for (int axis : {QwtPlot::yLeft, QwtPlot::yRight})
            QCOMPARE(layer->labelsRotation(axis), fresh->labelsRotation(axis));

        // The label types are listed by axis id: left, right, bottom, top.
        const Graph *days = read(section(tabbed({"AxisType|0|0|2;1|0;5"})));
        QCOMPARE(days->axesType(),
                 (QList<int>{Graph::Numeric, Graph::Numeric, Graph::Day, Graph::Numeric}));
    }

    void linesThatAreNotReadLeaveTheLayerAsNew_data()
    {
        const QString font = QStringLiteral("|Sans|10|50|0|0|0|#000000|1|0|#ffffff|255|");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("antialiasing without its closing tag")
            << section(tabbed({"<Antialiasing>1"}));
        // The single space after the closing tag is enough for the line to be passed over.
        QTest::newRow("antialiasing with text after its closing tag")
            << section(tabbed({"<Antialiasing>1</Antialiasing> "}));
        QTest::newRow("a legend without its closing tag")
            << section(tabbed({"<legend>|1|2" + font + "legend"}));
        QTest::newRow("a text without its closing tag")
            << section(tabbed({"<text>|1|2" + font + "text"}));
        QTest::newRow("a line without its closing tag")
            << section(tabbed({"<line>|0|1|2|3|2|#ff0000|DotLine|1|0|6|30|1"}));
        // With its key the line has four fields, one short of a type for each of the four axes.
        QTest::newRow("label types of four fields") << section(tabbed({"AxisType|2;1|2;1|2;1"}));
        QTest::newRow("numeric label types") << section(tabbed({"AxisType|0|0|0;1|0"}));
        QTest::newRow("label types without their parts") << section(tabbed({"AxisType|2|3|1|6"}));
        QTest::newRow("label types with an empty part") << section(tabbed({"AxisType|1;|2;|;3|;"}));
        // This row has no closing line, so "Margin|9" is the last one. The reader takes the last
        // line as the end of the section, and the margin stays as it was.
        QTest::newRow("the last line, whatever it holds")
            << tabbed({"ggeometry|0|0|400|300", "Margin|9"});
    }

    void linesThatAreNotReadLeaveTheLayerAsNew()
    {
        QFETCH(QStringList, lines);
        MessageBoxRecorder boxes;
        // The reference is itself read from a section with nothing but geometry, not made with
        // newLayer, because a layer made for the user takes the user's defaults and has a legend.
        const QString fresh = read(section({}))->saveToString();
        const Graph *layer = read(lines);
        QVERIFY(layer);
        QCOMPARE(layer->saveToString().split(QLatin1Char('\n')), fresh.split(QLatin1Char('\n')));
        QVERIFY(boxes.texts().isEmpty());
    }

    void linesWithValuesOutOfRangeAreRefused_data()
    {
        const QString font = QStringLiteral("|Sans|10|50|0|0|0|#000000|1|0|#ffffff|255|x");
        const QString layout = QStringLiteral("|0|1|0|0|1|7|0|0|0|0|0|0|1|2|0|0|4|1");
        const QString function = QStringLiteral("|50|||0|1|0|0|1|7|0|0|-1|0|0|0|1|2|0|0|0|1");
        QTest::addColumn<QString>("line");
        QTest::newRow("legend at no number") << "<legend>|nan|1" + font + "</legend>";
        // 1e400 is larger than the largest double, about 1.8e308, and so cannot be held as a
        // finite number.
        QTest::newRow("legend beyond a double") << "<legend>|1|1e400" + font + "</legend>";
        QTest::newRow("text at infinity") << "<text>|-inf|1" + font + "</text>";
        QTest::newRow("text of a frame style without name")
            << "<text>|1|1|Sans|10|50|0|0|0|#000000|3|0|#ffffff|255|x</text>";
        QTest::newRow("text turned by a billion degrees")
            << "<text>|1|1|Sans|10|50|0|0|0|#000000|1|1e9|#ffffff|255|x</text>";
        // The older key "textMarker" is held to the same limits as "<text>".
        QTest::newRow("text in a font of a million points")
            << "textMarker|1|1|Sans|1000000|50|0|0|0|#000000|1|0|#ffffff|255|x";
        QTest::newRow("line marker from no number")
            << "<line>|nan|1|2|3|2|#ff0000|DotLine|1|0|6|30|1</line>";
        QTest::newRow("line marker with a head angle of 1000 degrees")
            << "<line>|0|1|2|3|2|#ff0000|DotLine|1|0|6|1000|1</line>";
        QTest::newRow("function of type 5") << "FunctionCurve|5,F1,x,0,10" + function;
        QTest::newRow("function to infinity") << "FunctionCurve|0,F1,x,0,inf" + function;
        QTest::newRow("function of a billion points")
            << "FunctionCurve|0,F1,x,0,1|1000000000|||0|1|0|0|1|7|0|0|-1|0|0|0|1|2|0|0|0|1";
        QTest::newRow("curve of connect style 9")
            << "curve|Table1_A|Table1_B|0|9|0|0|1|7|0|0|0|0|0|0|1|2|0|0|4|1";
        // The first two characters of the layout are "|0", its type field; cutting them off lets
        // 25 stand in that place without shifting the fields behind it.
        QTest::newRow("curve of type 25") << "curve|Table1_A|Table1_B|25" + layout.mid(2);
        QTest::newRow("curve of a line wider than a screen")
            << "curve|Table1_A|Table1_B|0|1|0|0|99999|7|0|0|0|0|0|0|1|2|0|0|4|1";
        QTest::newRow("error bars in a third direction")
            << "ErrorBars|2|Table1_A|Table1_B|Table1_C|1|6|#000000|1|1|1";
        // The fields of a scale are axis id, start, end, step, major ticks, minor ticks, type and
        // a last flag. The rows below each push one of them out of range: the number of ticks, the
        // type, which may be 0 or 1, and the axis id, which ends at 3.
        QTest::newRow("scale to no number") << "scale|2|0|nan|0|5|5|0|0";
        QTest::newRow("scale of a billion ticks") << "scale|2|0|10|0|1000000000|5|0|0";
        QTest::newRow("scale of a third type") << "scale|2|0|10|0|5|5|2|0";
        QTest::newRow("scale of axis 4") << "scale|4|0|10|0|5|5|0|0";
        QTest::newRow("tick type 7") << "MajorTicks|1|7|1|1|";
        QTest::newRow("label type 9") << "AxisType|0|0|9;1|0|";
        QTest::newRow("week days named by format 5") << "AxisType|0|0|2;5|0|";
        QTest::newRow("label format 4") << "LabelsFormat|4|6|0|6|0|6|0|6|";
        QTest::newRow("labels of a million digits") << "LabelsFormat|1|1000000|0|6|0|6|0|6|";
        QTest::newRow("labels turned by 1e10 degrees") << "LabelsRotation|1e10|0";
        QTest::newRow("title font of weight 500") << "TitleFont|Sans|12|500|0|0|0";
        QTest::newRow("negative margin") << "Margin|-5";
        // 2147483648 is one more than the largest 32-bit int, 2147483647, so a plain conversion
        // could not hold it.
        QTest::newRow("border of 2^31 pixels") << "Border|2147483648|#000000";
        QTest::newRow("background alpha 300") << "Background|#ff0000|300";
        QTest::newRow("grid of a pen a billion pixels wide")
            << "grid|1|0|1|0|#000000|1|1|#000000|3|1e9|#000000|1|1|#000000|3|1|0|0|2|0";
    }

    // Each line would have converted its value into what cannot hold it, or taken a code no
    // field knows; it changes nothing, and the user learns which line of which window it was.
    void linesWithValuesOutOfRangeAreRefused()
    {
        QFETCH(QString, line);
        MessageBoxRecorder boxes;
        // The reference is read while the recorder is already running, so the check that follows
        // proves that the geometry line alone raises no message.
        const QString fresh = read(section({}))->saveToString();
        QVERIFY(boxes.texts().isEmpty());
        MultiLayer *window = m_main->newGraph(QStringLiteral("Read"));
        const Graph *layer = m_main->openGraphKvw(m_main.get(), window, section(tabbed({line})));
        QVERIFY(layer);
        QCOMPARE(layer->saveToString().split(QLatin1Char('\n')), fresh.split(QLatin1Char('\n')));
        QCOMPARE(layer->curves(), 0);
        // All refused lines of a layer share one box; the user is not stopped once per line.
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.at(0).icon, QMessageBox::Warning);
        QCOMPARE(boxes.boxes.at(0).parent, m_main.get());
        // The message shows the line with spaces for tabs and cut to 60 characters, so long lines
        // such as those of a function are quoted in part. A copy is changed here, since replace
        // works in place.
        const QString quoted = QString(line).replace(QLatin1Char('|'), QLatin1Char(' ')).left(60);
        QCOMPARE(boxes.texts().at(0),
                 QStringLiteral("File opening error: In the graph window '%1', these lines of "
                                "layer %2 hold a value out of range or an unknown code and were "
                                "left out:\nline 3: %3")
                     .arg(window->name())
                     .arg(window->layers())
                     .arg(quoted));
    }

    void linesAfterARefusedOneAreRead()
    {
        MessageBoxRecorder boxes;
        const Graph *layer = read(section(tabbed(
            {"Margin|1e9", "FunctionCurve|7,F1,x,0,1|50|||0|1|0|0|1|7|0|0|-1|0|0|0|1|2|0|0|0|1",
             "<formula>", "x", "</formula>", "Margin|9", "MinorTicks|0|0|9|0|"})));
        QCOMPARE(layer->plotWidget()->margin(), 9);
        QCOMPARE(layer->curves(), 0);
        QCOMPARE(boxes.boxes.size(), 1);
        const QStringList told = boxes.texts().at(0).split(QLatin1Char('\n'));
        // One heading and three refused lines, in the order of the section.
        QCOMPARE(told.size(), 4);
        QCOMPARE(told.at(1), QStringLiteral("line 3: Margin 1e9"));
        QVERIFY(told.at(2).startsWith(QStringLiteral("line 4: FunctionCurve 7,F1,x,0,1 50 ")));
        // The space at the end is the line's closing tab; the quoted text is not trimmed.
        QCOMPARE(told.at(3), QStringLiteral("line 9: MinorTicks 0 0 9 0 "));
    }

    void aLayerOfRefusedGeometryIsNotMade()
    {
        MessageBoxRecorder boxes;
        QVERIFY(!read(tabbed({"ggeometry|0|0|1e6|300", "Margin|9", "</graph>"})));
        QCOMPARE(boxes.boxes.size(), 1);
        QVERIFY(boxes.texts().at(0).contains(
            QStringLiteral("layer 2 hold a value out of range or an unknown code and were left "
                           "out:\nline 2: ggeometry 0 0 1e6 300")));
    }

    // A legend at a finite place far off the scale is drawn where a pixel still holds it.
    void aLegendFarOffTheScaleIsReadAndDrawn()
    {
        MessageBoxRecorder boxes;
        Graph *layer = read(section(
            tabbed({"<legend>|1e300|-1e300|Sans|12|50|0|0|0|#000000|1|0|#ffffff|0|x</legend>"})));
        QVERIFY(layer->legend());
        // The marker keeps the position it was given; only the place in pixels worked out from it
        // is limited.
        QCOMPARE(layer->legend()->xValue(), 1e300);
        const QRect place = layer->legend()->rect();
        // 1e300 lies far beyond what an int can hold, so the pixel position is checked to be
        // positive and at most a million. Since y grows downwards on screen, -1e300 puts the top
        // edge far below as a large positive number, not a negative one.
        QVERIFY(place.left() > 0 && place.left() <= 1000000);
        QVERIFY(place.top() > 0 && place.top() <= 1000000);
        // The image must be declared before the painter, so that the painter is destroyed first
        // and never outlives the device it draws on.
        QImage image(200, 100, QImage::Format_ARGB32);
        QPainter painter(&image);
        layer->exportPainter(painter);
        QVERIFY(boxes.texts().isEmpty());
    }

    void olderKeysAreRead()
    {
        const QString font =
            QStringLiteral("\tSans\t10\t50\t0\t0\t0\t#000000\t1\t0\t#ffffff\t255\t");
        const Graph *layer =
            read(section({QStringLiteral("EnabledAxes\t1\t1\t1\t1\t"),
                          QStringLiteral("EnabledTicks\t1\t-1\t0\t-1"),
                          QStringLiteral("AxesFormulas\tx+1\t\t2*x\t"),
                          QStringLiteral("Legend\t1\t2") + font + QStringLiteral("legend"),
                          QStringLiteral("textMarker\t1\t2") + font + QStringLiteral("text"),
                          QStringLiteral("lineMarker\t0\t1\t2\t3\t2\t#ff0000\tDotLine\t1\t0"),
                          QStringLiteral("ImageMarker\t") + pictureFile()
                              + QStringLiteral("\t0\t1\t2\t0</image>")}));

        // Read against the line above, "1 -1 0 -1" becomes 1, 3, 0, 3: the older -1 is turned into
        // 3 and the rest stay. The one line sets major and minor ticks alike.
        const QList<int> insideAndOut{1, 3, 0, 3};
        QCOMPARE(layer->plotWidget()->getMajorTicksType(), insideAndOut);
        QCOMPARE(layer->plotWidget()->getMinorTicksType(), insideAndOut);
        // Empty fields keep their place, so "2*x" goes to the third axis and not to the second.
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
        // There is no worksheet called Old; the pair sends every "Old_" column to Table2. The
        // curve, the error bars and the axis labels each look the name up, and each is checked
        // below.
        m_main->changedWindowNames() << qMakePair(QStringLiteral("Old"), QStringLiteral("Table2"));
        const QString layout =
            QStringLiteral("\t0\t1\t0\t0\t1\t7\t0\t0\t0\t0\t0\t0\t1\t2\t0\t0\t4\t1");
        const Graph *layer = read(
            section({QStringLiteral("curve\tOld_A\tOld_B") + layout,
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
        QTest::newRow("dash-dot-dot")
            << int(Qt::DashDotDotLine) << "DashDotDotLine" << int(Qt::DashDotDotLine);
        // A style without a name of its own is written as "SolidLine", so these two rows read back
        // as a different style from the one they began with.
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
        // The pie gets a brush style that the writer has no pattern for. It answers with an
        // exception instead of a line, so a caller of saveToString has to be ready for
        // std::runtime_error.
        pie->setBrushStyle(Qt::NoBrush);
        QVERIFY_EXCEPTION_THROWN(layer->saveToString(), std::runtime_error);
    }
};

// The class is declared with Q_OBJECT in a .cpp file, so the output of moc has to be included
// here, after the full class definition.
QTEST_MAIN(TestGraphSectionReader)
#include "tst_GraphSectionReader.moc"
