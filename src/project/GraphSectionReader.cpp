/*
 * Turns the tab-separated lines of one layer's section into a Graph inside a MultiLayer. read()
 * steps through the lines with m_next; each line's key selects an entry of lineKinds(), and the
 * split and checked fields go to that entry's reader, which hands them to the layer. The geometry
 * line must come first, since it makes the layer the others fill. Readers of multi-line blocks
 * advance m_next themselves, and the curve readers share m_item, the index of the next curve. A
 * line with a value out of range is noted in m_refused and left out, while reading goes on.
 */
#include "project/GraphSectionReader.h"

#include "plot2d/CurveLayout.h"
#include "plot2d/FontFields.h"
#include "plot2d/FunctionCurve.h"
#include "plot2d/Graph.h"
#include "plot2d/Grid.h"
#include "plot2d/MarkerDefaults.h"
#include "plot2d/MultiLayer.h"
#include "plot2d/Plot.h"
#include "plot2d/QwtHistogram.h"
#include "plot2d/QwtPieCurve.h"
#include "project/GraphSectionHost.h"
#include "settings/Plot2DSettings.h"
#include "widgets/ColorBox.h"

#include <QPen>

#include <qwt_plot_curve.h>

namespace {

const QChar tab = QLatin1Char('\t');
// Matched as a prefix by keyOf(), because the axis number stands inside the tag and the line
// therefore has no fixed text to look up. The same string is the key in lineKinds().
const QString axisFormulaTag = QStringLiteral("<AxisFormula ");

//! The tag lines: their key is the opening tag, and the closing tag ends the line.
const QStringList taggedKeys = {QStringLiteral("<Antialiasing>"), QStringLiteral("<image>"),
                                QStringLiteral("<line>"), QStringLiteral("<text>"),
                                QStringLiteral("<legend>")};

// A field past the end of the line, or one that is no whole number, gives 0, so optional trailing
// fields can be read without a size check where 0 is a fitting default.
int intField(const QStringList &fields, int i)
{
    return fields.value(i).toInt();
}

// As with intField(), a missing or malformed field gives 0. The conversion uses the C locale, so
// the decimal separator is a point whatever the user's settings are.
double realField(const QStringList &fields, int i)
{
    return fields.value(i).toDouble();
}

// Flags are numbers in the file: "1" is true, while "0", a missing field and a word such as "true"
// are all false.
bool flagField(const QStringList &fields, int i)
{
    return intField(fields, i) != 0;
}

//! The fields after the key.
QStringList rest(const QStringList &fields)
{
    return fields.mid(1);
}

//! A colour and, on a line of exactly three fields, its alpha.
QColor colorWithAlpha(const QStringList &fields)
{
    QColor color(fields.value(1));
    if (fields.size() == 3)
        color.setAlpha(intField(fields, 2));
    return color;
}

using Ranges = QVector<FieldRange>;

//! The font of six fields from \a first: its point size and weight, the toolkit's 0 to 99.
Ranges fontRanges(int first)
{
    // With first = 1, as on the title font line, the size is field 2 and the weight field 3; with
    // first = 3, as on text lines, they are fields 4 and 5.
    return {FieldRange::pointSizes(first + 1, first + 1),
            FieldRange::codes(first + 2, first + 2, 0, 99)};
}

//! A text or legend line: its corner, font, frame style, angle and background alpha.
const Ranges textRanges = fontRanges(3)
                          + Ranges{FieldRange::coordinates(1, 2), FieldRange::codes(10, 10, 0, 2),
                                   FieldRange::angles(11, 11), FieldRange::codes(13, 13, 0, 255)};
//! A line marker: its ends, pen width, head length and head angle.
const Ranges lineMarkerRanges = {FieldRange::coordinates(1, 4), FieldRange::sizes(5, 5),
                                 FieldRange::sizes(10, 10), FieldRange::angles(11, 11)};
//! The alpha after a colour.
const Ranges alphaRanges = {FieldRange::codes(2, 2, 0, 255)};

// Tells whether the field after the eleven layout fields is a symbol pen width. layoutOf(),
// layoutRanges() and readFunctionCurve() all ask here, so that they agree on where the following
// fields start. The test relies on the order of the enumerators from Line to LineSymbols.
bool hasSymbolPenWidth(int type)
{
    return type == Graph::Box || (type >= Graph::Line && type <= Graph::LineSymbols);
}

bool isBars(int type)
{
    return type == Graph::VerticalBars || type == Graph::Histogram || type == Graph::HorizontalBars;
}

//! The layout of a curve line whose connect style stands at \a first, followed by colour,
//! style and width of the line, size, kind, edge and fill colour of the symbol, fill flag,
//! colour and pattern of the area, and for the kinds that have it the symbol pen width,
//! which other kinds take from the line width.
CurveLayout layoutOf(const QStringList &fields, int first, int type)
{
    // The eleven fields from first to first + 10 are present on a line that reached its reader: a
    // data curve starts at 4 and has at least 15 fields, a function curve starts at 6 and has at
    // least 17.
    CurveLayout layout;
    layout.connectType = intField(fields, first);
    layout.lineColor = intField(fields, first + 1);
    layout.lineStyle = intField(fields, first + 2);
    layout.lineWidth = intField(fields, first + 3);
    layout.symbolSize = intField(fields, first + 4);
    layout.symbolStyle = intField(fields, first + 5);
    layout.symbolColor = intField(fields, first + 6);
    layout.symbolFillColor = intField(fields, first + 7);
    layout.filledArea = intField(fields, first + 8);
    layout.areaColor = intField(fields, first + 9);
    layout.areaStyle = intField(fields, first + 10);
    // The type has to be asked as well as the length. On a data curve first + 11 is field 15,
    // which for bars holds a gap and for vectors a colour, so reading it as a pen width would take
    // a foreign value.
    layout.symbolPenWidth = fields.size() > first + 11 && hasSymbolPenWidth(type)
                                ? intField(fields, first + 11)
                                : layout.lineWidth;
    return layout;
}

//! The codes and sizes of the layout that layoutOf() reads from \a first on.
Ranges layoutRanges(const QStringList &fields, int first, int type)
{
    // Covers the connect style, line style, line width with symbol size, and area pattern. For a
    // data curve, with first = 4, these are fields 4, 6, 7 to 8 and 14.
    Ranges ranges{
        FieldRange::codes(first, first, 0, 6), FieldRange::codes(first + 2, first + 2, 0, 4),
        FieldRange::sizes(first + 3, first + 4), FieldRange::codes(first + 10, first + 10, 0, 13)};
    if (fields.size() > first + 11 && hasSymbolPenWidth(type))
        ranges << FieldRange::sizes(first + 11, first + 11);
    return ranges;
}

//! What the type block of a data-curve line of \a type may hold.
Ranges typeBlockRanges(int type)
{
    // The positions must match those readDataCurve() uses: the gap of bars at 15 and 16, the bins
    // of a histogram at 18 to 20, the arrows of vectors from 15 on. Only the angle and magnitude
    // kind has an arrow position, at field 22. For a box, field 1 is checked as a coordinate,
    // whereas insertCurve() gets it as a column name for other kinds.
    switch (type) {
    case Graph::VerticalBars:
    case Graph::HorizontalBars:
        return {FieldRange::pixels(15, 16)};
    case Graph::Histogram:
        return {FieldRange::pixels(15, 16), FieldRange::coordinates(18, 20)};
    case Graph::VectXYXY:
        return {FieldRange::sizes(16, 17), FieldRange::angles(18, 18)};
    case Graph::VectXYAM:
        return {FieldRange::sizes(16, 17), FieldRange::angles(18, 18),
                FieldRange::codes(22, 22, 0, 2)};
    case Graph::Box:
        return {FieldRange::coordinates(1, 1),   FieldRange::codes(21, 21, 0, 4),
                FieldRange::sizes(22, 22),       FieldRange::codes(23, 23, 0, 8),
                FieldRange::coordinates(24, 24), FieldRange::codes(25, 25, 0, 8),
                FieldRange::coordinates(26, 26)};
    default:
        return {};
    }
}

//! The most major and minor ticks an axis may ask for; the scale engine would make that
//! many ticks, so a count far beyond any readable axis is a damaged one.
constexpr int maxMajorTicks = 1000;
constexpr int maxMinorTicks = 100;
//! The most digits a numeric axis label may ask for.
constexpr int maxPrecision = 100;
//! The most points a function curve may ask for, as its dialog allows.
constexpr int maxFunctionPoints = 1000000;

//! The longest start of a refused line that its message quotes.
constexpr int quotedLength = 60;

} // namespace

// The host must be non-null and outlive the reading, since tables, given names and defaults are
// fetched from it while lines are read and once more at the end.
GraphSectionReader::GraphSectionReader(GraphSectionHost *host, bool autoscale)
    : m_host(host), m_autoscale(autoscale)
{ }

const QHash<QString, GraphSectionReader::LineKind> &GraphSectionReader::lineKinds()
{
    using R = GraphSectionReader;
    // Built once, on first use. Each entry gives the least number of fields with the key counted
    // as one, whether empty fields are dropped before counting, the reader, and the ranges its
    // fields must keep. Ranges that depend on the length or the curve type cannot stand here and
    // are checked by the reader itself.
    static const QHash<QString, LineKind> kinds = [] {
        QHash<QString, LineKind> table{
            {QStringLiteral("ggeometry"),
             {5, false, &R::readGeometry, {FieldRange::pixels(1, 2), FieldRange::sizes(3, 4)}}},
            {QStringLiteral("PlotTitle"), {4, false, &R::readTitle}},
            {QStringLiteral("<Antialiasing>"), {1, false, &R::readAntialiasing}},
            {QStringLiteral("Background"), {2, false, &R::readBackground, alphaRanges}},
            {QStringLiteral("Margin"), {2, false, &R::readMargin, {FieldRange::sizes(1, 1)}}},
            {QStringLiteral("Border"), {3, false, &R::readBorder, {FieldRange::sizes(1, 1)}}},
            {QStringLiteral("grid"), {1, false, &R::readGrid}},
            {QStringLiteral("EnabledAxes"), {5, false, &R::readEnabledAxes}},
            {QStringLiteral("AxesTitles"), {1, false, &R::readAxesTitles}},
            {QStringLiteral("AxesTitleColors"), {5, false, &R::readAxesTitleColors}},
            {QStringLiteral("AxesTitleAlignment"), {5, false, &R::readAxesTitleAlignment}},
            {QStringLiteral("TitleFont"), {7, false, &R::readTitleFont, fontRanges(1)}},
            {QStringLiteral("EnabledTickLabels"), {5, false, &R::readEnabledTickLabels}},
            {QStringLiteral("AxesColors"), {5, false, &R::readAxesColors}},
            {QStringLiteral("AxesNumberColors"), {5, false, &R::readAxesNumberColors}},
            {QStringLiteral("AxesBaseline"),
             {5, false, &R::readAxesBaseline, {FieldRange::pixels(1, 4)}}},
            {QStringLiteral("CanvasFrame"),
             {3, false, &R::readCanvasFrame, {FieldRange::sizes(1, 1)}}},
            {QStringLiteral("CanvasBackground"), {2, false, &R::readCanvasBackground, alphaRanges}},
            {QStringLiteral("curve"), {15, true, &R::readDataCurve}},
            {QStringLiteral("FunctionCurve"), {17, false, &R::readFunctionCurve}},
            {QStringLiteral("ErrorBars"),
             {11,
              true,
              &R::readErrorBars,
              {FieldRange::codes(1, 1, 0, 1), FieldRange::sizes(5, 6)}}},
            {QStringLiteral("PieCurve"),
             {11,
              false,
              &R::readPie,
              {FieldRange::sizes(2, 2), FieldRange::codes(5, 5, 0, 13), FieldRange::sizes(6, 6),
               FieldRange::codes(7, 7, 0, ColorBox::numPredefinedColors() - 1)}}},
            {QStringLiteral("<spectrogram>"), {1, false, &R::readSpectrogram}},
            {QStringLiteral("scale"),
             {9,
              false,
              &R::readScale,
              {FieldRange::codes(1, 1, 0, QwtPlot::axisCnt - 1), FieldRange::coordinates(2, 4),
               FieldRange::codes(5, 5, 0, maxMajorTicks), FieldRange::codes(6, 6, 0, maxMinorTicks),
               FieldRange::codes(7, 7, 0, 1)}}},
            {axisFormulaTag, {1, false, &R::readAxisFormula}},
            {QStringLiteral("AxesFormulas"), {1, false, &R::readAxesFormulas}},
            {QStringLiteral("LabelsFormat"),
             {9,
              false,
              &R::readLabelsFormat,
              {FieldRange::codes(1, 1, 0, 3), FieldRange::codes(3, 3, 0, 3),
               FieldRange::codes(5, 5, 0, 3), FieldRange::codes(7, 7, 0, 3),
               FieldRange::codes(2, 2, 0, maxPrecision), FieldRange::codes(4, 4, 0, maxPrecision),
               FieldRange::codes(6, 6, 0, maxPrecision),
               FieldRange::codes(8, 8, 0, maxPrecision)}}},
            {QStringLiteral("AxisType"), {5, false, &R::readAxisTypes}},
            {QStringLiteral("MajorTicks"),
             {5, false, &R::readMajorTicks, {FieldRange::codes(1, 4, 0, 3)}}},
            {QStringLiteral("MinorTicks"),
             {5, false, &R::readMinorTicks, {FieldRange::codes(1, 4, 0, 3)}}},
            {QStringLiteral("EnabledTicks"),
             {5, false, &R::readTicks, {FieldRange::codes(1, 4, -1, 3)}}},
            {QStringLiteral("TicksLength"),
             {3, false, &R::readTicksLength, {FieldRange::sizes(1, 2)}}},
            {QStringLiteral("DrawAxesBackbone"), {2, false, &R::readAxesBackbone}},
            {QStringLiteral("AxesLineWidth"),
             {2, false, &R::readAxesLineWidth, {FieldRange::sizes(1, 1)}}},
            {QStringLiteral("LabelsRotation"),
             {3, false, &R::readLabelsRotation, {FieldRange::angles(1, 2)}}},
            {QStringLiteral("<image>"), {6, false, &R::readImage, {FieldRange::coordinates(2, 5)}}},
            {QStringLiteral("ImageMarker"),
             {6, false, &R::readImage, {FieldRange::coordinates(2, 5)}}},
            {QStringLiteral("<line>"), {10, false, &R::readLineMarker, lineMarkerRanges}},
            {QStringLiteral("lineMarker"), {10, false, &R::readLineMarker, lineMarkerRanges}},
            {QStringLiteral("<text>"), {14, false, &R::readText, textRanges}},
            {QStringLiteral("textMarker"), {14, false, &R::readText, textRanges}},
            {QStringLiteral("<legend>"), {14, false, &R::readLegend, textRanges}},
            {QStringLiteral("Legend"), {14, false, &R::readLegend, textRanges}}};
        // The axis number is part of these keys, giving ScaleFont0 to ScaleFont3 and AxisFont0 to
        // AxisFont3. The ScaleFont lines hold the fonts of the axis titles. Their readers recover
        // the axis from the last character, which works as long as the number has one digit.
        for (int axis = 0; axis < QwtPlot::axisCnt; ++axis) {
            table.insert(QStringLiteral("ScaleFont") + QString::number(axis),
                         {7, false, &R::readAxisTitleFont, fontRanges(1)});
            table.insert(QStringLiteral("AxisFont") + QString::number(axis),
                         {7, false, &R::readAxisFont, fontRanges(1)});
        }
        return table;
    }();
    return kinds;
}

// Returns null when no acceptable geometry line was found; other lines are then skipped, as there
// is no layer to take them. The state of an earlier call is reset first, so one reader can take
// several sections in turn, with m_refused covering only the latest.
Graph *GraphSectionReader::read(MultiLayer *window, const QStringList &lines)
{
    m_window = window;
    m_layer = nullptr;
    m_lines = lines;
    // Index of the curve that the next curve line will make. It advances only when an item was
    // really added; otherwise the layout of a later line would go to the wrong curve.
    m_item = 0;
    m_refused.clear();
    // The last line is the closing one, whatever it holds; a block may still consume it.
    for (m_next = 0; m_next < m_lines.size() - 1;)
        readSectionLine(m_lines.at(m_next++));
    if (!m_layer)
        return nullptr;

    m_layer->plotWidget()->replot();
    // A pie is laid out around the canvas's middle, which the replot has only now placed.
    if (m_layer->isPiePlot()) {
        if (auto *pie = dynamic_cast<QwtPieCurve *>(m_layer->curve(0)))
            pie->updateBoundingRect();
    }
    // Ends the blocking begun in readGeometry(). It comes after the replot, so the layer emits
    // nothing of its own while it is being filled.
    m_layer->blockSignals(false);
    const Plot2DSettings &behaviour = m_host->plot2DSettings();
    m_layer->setAutoscaleFonts(behaviour.autoScaleFonts);
    // The setting says whether layers follow the window's size, and the layer is told whether to
    // ignore it, hence the negation. It is applied only after the section has been read.
    m_layer->setIgnoreResizeEvents(!behaviour.autoResizeLayers);
    const MarkerDefaults &defaults = m_host->markerDefaults();
    m_layer->setTextMarkerDefaults(defaults.textFrameStyle, m_host->legendFont(),
                                   defaults.textColor, defaults.textBackground);
    const LineLook &line = defaults.line;
    m_layer->setArrowDefaults(line.width, line.color, line.style, line.headLength, line.headAngle,
                              line.filledHead);
    return m_layer;
}

QString GraphSectionReader::keyOf(const QString &line, QString *body)
{
    *body = line;
    if (line.startsWith(axisFormulaTag))
        return axisFormulaTag;
    const QString key = line.section(tab, 0, 0);
    if (!key.startsWith(QLatin1Char('<')))
        return key;
    // Without a ">" indexOf() gives -1, so the tag is empty and the first field itself is the key.
    // "<spectrogram>" takes the same way out: it is not in taggedKeys, because its closing tag
    // stands on a later line.
    const QString tag = key.left(key.indexOf(QLatin1Char('>')) + 1);
    if (!taggedKeys.contains(tag))
        return key;
    const QString closing = QStringLiteral("</") + tag.mid(1);
    // A tag line cut off before its closing tag gets an empty key, which is not in lineKinds(), so
    // the line is skipped.
    if (!line.endsWith(closing))
        return QString();
    // Only the closing tag is removed, and the opening one stays in field 0: "<text>", a tab, the
    // values and "</text>" become "<text>", a tab and the values. Field numbers are thus the same
    // as on the older untagged lines.
    body->chop(closing.size());
    return tag;
}

void GraphSectionReader::readSectionLine(const QString &line)
{
    QString body;
    const QString key = keyOf(line, &body);
    // Lines with an unknown key are passed over without an entry in m_refused, as are lines that
    // are too short.
    const auto kind = lineKinds().constFind(key);
    if (kind == lineKinds().constEnd())
        return;
    // Nothing but the line that makes the layer can come before it.
    if (!m_layer && kind->read != &GraphSectionReader::readGeometry)
        return;
    // The older image line may still carry the closing tag of the newer one.
    if (key == QLatin1String("ImageMarker") && body.endsWith(QLatin1String("</image>")))
        body.chop(int(qstrlen("</image>")));
    // Where empty fields are dropped, later ones move up: "curve", an empty field and "A" give "A"
    // the number 1 instead of 2. Positions and minimum counts of such lines refer to the filled
    // fields.
    const QStringList fields =
        body.split(tab, kind->dropEmptyFields ? Qt::SkipEmptyParts : Qt::KeepEmptyParts);
    // The length is tested first, and the readers rely on it: they use at() for fields below the
    // minimum and test the size, or use value(), for those beyond it.
    if (fields.size() < kind->minimumFields || !admitted(fields, kind->ranges))
        return;
    (this->*kind->read)(fields);
}

// A refusal is noted here, so a caller that gets false has only to return.
bool GraphSectionReader::admitted(const QStringList &fields, const QVector<FieldRange> &ranges)
{
    if (FieldRange::allAdmit(fields, ranges))
        return true;
    refuseLine();
    return false;
}

void GraphSectionReader::refuseLine()
{
    // The line just read; the section's lines follow its "<graph>" line.
    QString quoted = m_lines.at(m_next - 1).left(quotedLength);
    quoted.replace(tab, QLatin1Char(' '));
    m_refused << tr("line %1: %2").arg(m_next + 1).arg(quoted);
}

// The layer as a whole and its axes

void GraphSectionReader::readGeometry(const QStringList &fields)
{
    // A second geometry line is ignored; it would otherwise add another layer and send the rest of
    // the section there.
    if (m_layer)
        return;
    m_layer = m_window->addLayer(intField(fields, 1), intField(fields, 2), intField(fields, 3),
                                 intField(fields, 4));
    // Blocked until read() has filled and replotted the layer.
    m_layer->blockSignals(true);
    m_layer->enableAutoscaling(m_autoscale);
}

void GraphSectionReader::readTitle(const QStringList &fields)
{
    m_layer->setTitle(fields.at(1));
    m_layer->setTitleColor(QColor(fields.at(2)));
    m_layer->setTitleAlignment(intField(fields, 3));
}

void GraphSectionReader::readTitleFont(const QStringList &fields)
{
    m_layer->setTitleFont(FontFields::read(fields, 1));
}

void GraphSectionReader::readAntialiasing(const QStringList &fields)
{
    // The value follows the tag without a tab, so it is cut out of field 0: "<Antialiasing>1"
    // leaves "1". The length cut off is that of the first entry of taggedKeys, so the antialiasing
    // tag must stay first in that list.
    m_layer->setAntialiasing(fields.at(0).mid(taggedKeys.first().size()).toInt() != 0, false);
}

void GraphSectionReader::readBackground(const QStringList &fields)
{
    m_layer->setBackgroundColor(colorWithAlpha(fields));
}

void GraphSectionReader::readMargin(const QStringList &fields)
{
    m_layer->setMargin(intField(fields, 1));
}

void GraphSectionReader::readBorder(const QStringList &fields)
{
    m_layer->setFrame(intField(fields, 1), QColor(fields.at(2)));
}

void GraphSectionReader::readGrid(const QStringList &fields)
{
    // The pen widths: of four pens on the newer line of 21 fields, of two on older ones.
    Ranges ranges{FieldRange::sizes(7, 7), FieldRange::sizes(10, 10)};
    // Only on a line of exactly 21 fields are 13 and 16 pen widths, so they are checked for that
    // length alone. This is why the grid has no ranges in lineKinds().
    if (fields.size() == 21)
        ranges << FieldRange::sizes(13, 13) << FieldRange::sizes(16, 16);
    if (!admitted(fields, ranges))
        return;
    if (Grid *grid = m_layer->plotWidget()->grid())
        grid->load(fields);
}

void GraphSectionReader::readEnabledAxes(const QStringList &fields)
{
    // This setter gets the whole line with the key at index 0, while others, such as
    // setEnabledTickLabels(), get rest(), where index 0 is the first value. Exchanging the two
    // forms would shift the values by one axis.
    m_layer->enableAxes(fields);
}

void GraphSectionReader::readAxesTitles(const QStringList &fields)
{
    // In the order bottom, left, top, right; a shorter line leaves the other titles.
    const QStringList titles = rest(fields);
    // The file's order differs from the axis numbers of QwtPlot, which begin with the left axis,
    // so each index is mapped. A line with two titles sets the bottom and left ones only; titles
    // beyond the fourth are ignored.
    for (int i = 0; i < qMin(int(titles.size()), int(QwtPlot::axisCnt)); ++i)
        m_layer->setAxisTitle(Graph::mapToQwtAxis(i), titles.at(i));
}

void GraphSectionReader::readAxesTitleColors(const QStringList &fields)
{
    m_layer->setAxesTitleColor(fields);
}

void GraphSectionReader::readAxesTitleAlignment(const QStringList &fields)
{
    m_layer->setAxesTitlesAlignment(fields);
}

void GraphSectionReader::readAxisTitleFont(const QStringList &fields)
{
    // The last character of the key is the axis: "ScaleFont2" gives 2, used unmapped.
    m_layer->setAxisTitleFont(fields.at(0).right(1).toInt(), FontFields::read(fields, 1));
}

void GraphSectionReader::readAxisFont(const QStringList &fields)
{
    m_layer->setAxisFont(fields.at(0).right(1).toInt(), FontFields::read(fields, 1));
}

void GraphSectionReader::readEnabledTickLabels(const QStringList &fields)
{
    m_layer->setEnabledTickLabels(rest(fields));
}

void GraphSectionReader::readAxesColors(const QStringList &fields)
{
    m_layer->setAxesColors(rest(fields));
}

void GraphSectionReader::readAxesNumberColors(const QStringList &fields)
{
    m_layer->setAxesNumColors(rest(fields));
}

void GraphSectionReader::readAxesBaseline(const QStringList &fields)
{
    QStringList baselines = fields;
    m_layer->setAxesBaseline(baselines);
}

void GraphSectionReader::readCanvasFrame(const QStringList &fields)
{
    m_layer->drawCanvasFrame(fields);
}

void GraphSectionReader::readCanvasBackground(const QStringList &fields)
{
    m_layer->setCanvasBackground(colorWithAlpha(fields));
}

void GraphSectionReader::readScale(const QStringList &fields)
{
    m_layer->setScale(intField(fields, 1), realField(fields, 2), realField(fields, 3),
                      realField(fields, 4), intField(fields, 5), intField(fields, 6),
                      intField(fields, 7), flagField(fields, 8));
}

void GraphSectionReader::readAxisFormula(const QStringList &fields)
{
    const QString &opening = fields.at(0);
    const int first = opening.indexOf(QLatin1Char('"'));
    const int last = opening.lastIndexOf(QLatin1Char('"'));
    // The axis is the text between the first and last quotation mark, so a tag ending in ="2">
    // gives 2, whatever the attribute is called.
    const int axis = opening.mid(first + 1, last - first - 1).toInt();
    // The block is consumed before the quotation marks are tested. Were it left in place for a
    // damaged tag, its formula lines would be read as lines of the section.
    const QString formula = blockUntil(QStringLiteral("</AxisFormula>")).join(QLatin1Char('\n'));
    if (first >= 0 && last > first)
        m_layer->setAxisFormula(axis, formula);
}

void GraphSectionReader::readAxesFormulas(const QStringList &fields)
{
    QStringList formulas = fields;
    // The key is passed from fields and not from formulas, because removeAll() takes a reference,
    // which must not point into the list being changed.
    formulas.removeAll(fields.at(0));
    m_layer->setAxesFormulas(formulas);
}

void GraphSectionReader::readLabelsFormat(const QStringList &fields)
{
    // The values are four pairs, a format code from 0 to 3 followed by a number of digits up to
    // maxPrecision.
    m_layer->setLabelsNumericFormat(rest(fields));
}

void GraphSectionReader::readAxisTypes(const QStringList &fields)
{
    // The label types, and the name formats of week days and months.
    for (int axis = 0; axis < QwtPlot::axisCnt; ++axis) {
        // All four axes are checked before the second loop changes one, so a bad type on the last
        // axis leaves the first three untouched as well. DateTime is tested separately from the
        // run of types between Numeric and ColHeader.
        const QStringList parts = fields.at(axis + 1).split(QLatin1Char(';'));
        const int type = parts.at(0).toInt();
        const bool known =
            (type >= Graph::Numeric && type <= Graph::ColHeader) || type == Graph::DateTime;
        const bool named = type == Graph::Day || type == Graph::Month;
        if (!known || (named && !FieldRange::codes(0, 0, 0, 2).admitsText(parts.value(1)))) {
            refuseLine();
            return;
        }
    }
    for (int axis = 0; axis < QwtPlot::axisCnt; ++axis) {
        // An empty part is kept: a date axis may have no origin.
        const QStringList parts = fields.at(axis + 1).split(QLatin1Char(';'));
        // Counts the filled parts: an axis with a type alone has one and keeps its labels as they
        // are. A date axis with a type, an empty origin and the format "dd.MM" has two and goes
        // on, its origin and format being passed as ";dd.MM".
        if (parts.size() - parts.count(QString()) < 2)
            continue;
        const int type = parts.at(0).toInt();
        QString info = parts.at(1);
        switch (type) {
        case Graph::Txt:
            // The name is translated before the lookup, since the window may have got another name
            // on loading and the one in the file may now belong to a different table.
            info = givenTableName(info);
            m_layer->setLabelsTextFormat(axis, m_host->table(info), info);
            break;
        case Graph::Day:
            m_layer->setLabelsDayFormat(axis, info.toInt());
            break;
        case Graph::Month:
            m_layer->setLabelsMonthFormat(axis, info.toInt());
            break;
        case Graph::Time:
        case Graph::Date:
        case Graph::DateTime:
            m_layer->setLabelsDateTimeFormat(axis, type, info + QLatin1Char(';') + parts.value(2));
            break;
        case Graph::ColHeader:
            m_layer->setLabelsColHeaderFormat(axis, m_host->table(givenTableName(info)));
            break;
        default:
            break;
        }
    }
}

void GraphSectionReader::readMajorTicks(const QStringList &fields)
{
    m_layer->setMajorTicksType(rest(fields));
}

void GraphSectionReader::readMinorTicks(const QStringList &fields)
{
    m_layer->setMinorTicksType(rest(fields));
}

void GraphSectionReader::readTicks(const QStringList &fields)
{
    QStringList types = rest(fields);
    // One code per axis serves major and minor ticks alike. A code of -1 becomes 3, so the setters
    // get 0 to 3 here, the same codes that the MajorTicks and MinorTicks lines may hold.
    for (QString &type : types)
        type.replace(QLatin1String("-1"), QLatin1String("3"));
    m_layer->setMajorTicksType(types);
    m_layer->setMinorTicksType(types);
}

void GraphSectionReader::readTicksLength(const QStringList &fields)
{
    m_layer->setTicksLength(intField(fields, 1), intField(fields, 2));
}

void GraphSectionReader::readAxesBackbone(const QStringList &fields)
{
    m_layer->loadAxesOptions(fields.at(1));
}

void GraphSectionReader::readAxesLineWidth(const QStringList &fields)
{
    m_layer->loadAxesLinewidth(intField(fields, 1));
}

void GraphSectionReader::readLabelsRotation(const QStringList &fields)
{
    m_layer->setAxisLabelRotation(QwtPlot::xBottom, intField(fields, 1));
    m_layer->setAxisLabelRotation(QwtPlot::xTop, intField(fields, 2));
}

// Markers

void GraphSectionReader::readImage(const QStringList &fields)
{
    m_layer->insertImageMarker(fields);
}

void GraphSectionReader::readLineMarker(const QStringList &fields)
{
    m_layer->addArrow(fields);
}

void GraphSectionReader::readText(const QStringList &fields)
{
    m_layer->insertTextMarker(fields);
}

void GraphSectionReader::readLegend(const QStringList &fields)
{
    m_layer->insertLegend(fields);
}

// Curves

void GraphSectionReader::readDataCurve(const QStringList &line)
{
    // Names are translated before the first lookup, so the table found and the column names passed
    // on belong together.
    const QStringList fields = givenTableNames(line);
    Table *table = m_host->table(fields.at(2));
    if (!table)
        return;

    const int count = int(fields.size());
    const int type = intField(fields, 3);
    // The axes are checked by the item that takes them: older lines hold other fields where
    // the axes stand now.
    const Ranges ranges = layoutRanges(fields, 4, type) + typeBlockRanges(type)
                          + Ranges{FieldRange::codes(3, 3, Graph::Line, Graph::Function)};
    if (!admitted(fields, ranges))
        return;
    // The fields between the layout and the end vary with the type, so the last five are counted
    // from the end: two axes, start row, end row and visibility. On a line plot of 21 fields with
    // a symbol pen width at 15, the axes are 16 and 17, the rows 18 and 19, and the visibility 20.
    const int startRow = intField(fields, count - 3);
    const int endRow = intField(fields, count - 2);
    // The vector and box branches tell whether a curve was made by comparing the count with this
    // one, so it has to be taken before they run.
    const int before = m_layer->curves();
    bool made = false;
    // The end columns stand in fields 20 and 21, so at least 22 fields are needed. A shorter
    // vector line goes to the general branch at the end.
    if ((type == Graph::VectXYXY || type == Graph::VectXYAM) && count > 21) {
        m_layer->plotVectorCurve(table, {fields.at(1), fields.at(2), fields.at(20), fields.at(21)},
                                 type, startRow, endRow);
        made = m_layer->curves() > before;
        // An older line of angles and magnitudes ends before the position of its arrows.
        if (made && (type == Graph::VectXYXY || count > 22))
            m_layer->updateVectorsLayout(m_item, QColor(fields.at(15)), intField(fields, 16),
                                         intField(fields, 17), intField(fields, 18),
                                         flagField(fields, 19),
                                         type == Graph::VectXYAM ? intField(fields, 22) : 0);
    } else if (type == Graph::Box) {
        m_layer->openBoxDiagram(table, fields);
        made = m_layer->curves() > before;
    } else if (type == Graph::Histogram && count > 19) {
        made = m_layer->plotHistogram(table, {fields.at(2)}, startRow, endRow);
        auto *histogram = made ? dynamic_cast<QwtHistogram *>(m_layer->curve(m_item)) : nullptr;
        if (histogram) {
            if (count > 20)
                histogram->setBinning(flagField(fields, 17), realField(fields, 18),
                                      realField(fields, 19), realField(fields, 20));
            // Called after setBinning(), so that the data are loaded with the bins from fields 17
            // to 20 in place. A histogram line of exactly 20 fields has no complete set of bins
            // and skips that step.
            histogram->loadData();
        }
    } else {
        made = m_layer->insertCurve(table, fields.at(1), fields.at(2), type, startRow, endRow);
    }
    // Leaves m_item as it was, so the next curve line takes this index.
    if (!made)
        return;

    // Shorter bar lines lack the second gap field, and such a curve keeps the gap it was made
    // with.
    if (isBars(type) && count > 16)
        m_layer->setBarsGap(m_item, intField(fields, 15), intField(fields, 16));
    const CurveLayout layout = layoutOf(fields, 4, type);
    m_layer->updateCurveLayout(m_item, &layout);
    finishItem(fields, count - 5, count - 1);
}

void GraphSectionReader::readFunctionCurve(const QStringList &fields)
{
    const int type = intField(fields, 5);
    const int count = int(fields.size());
    // The layout ends at field 16. A symbol pen width takes field 17 where the type has one, and
    // the axes then start at 18; otherwise they start at 17.
    const int xAxisField = count > 17 && hasSymbolPenWidth(type) ? 18 : 17;
    // The definition holds the function type, title, variable and the ends of the interval.
    bool valid =
        FieldRange::allAdmit(fields.at(1).split(QLatin1Char(',')),
                             {FieldRange::codes(0, 0, FunctionCurve::Normal, FunctionCurve::Polar),
                              FieldRange::coordinates(3, 4)});
    // The two checks exclude each other so that a line is noted only once. Both run before the
    // formula blocks are consumed, while m_next still gives the right line number. Split at
    // commas, a definition such as "0,F1,x,0,10" has its interval ends, 0 and 10, in parts 3 and
    // 4.
    if (!valid)
        refuseLine();
    else
        valid =
            admitted(fields, layoutRanges(fields, 6, type)
                                 + Ranges{FieldRange::codes(2, 2, 0, maxFunctionPoints),
                                          FieldRange::codes(5, 5, Graph::Line, Graph::Function)});

    // The formulas, each line followed by a line break; they belong to a refused line too.
    QStringList definition{fields.at(1)};
    // Each block adds one entry after the definition, so a curve with two formulas yields a list
    // of three. The loop stops at the first line that does not open another block.
    while (m_next < m_lines.size() && m_lines.at(m_next) == QLatin1String("<formula>")) {
        ++m_next;
        QString formula;
        for (const QString &line : blockUntil(QStringLiteral("</formula>")))
            formula += line + QLatin1Char('\n');
        definition << formula;
    }
    if (!valid || !m_layer->insertFunctionCurve(nullptr, definition, intField(fields, 2)))
        return;

    // The type is set before the layout, so the layout is applied to a curve that already has its
    // final type.
    m_layer->setCurveType(m_item, type, false);
    const CurveLayout layout = layoutOf(fields, 6, type);
    m_layer->updateCurveLayout(m_item, &layout);
    // True when visibility follows both axes. With the axes starting at 18, a line of 21 fields
    // passes, since 18 + 2 is below 21; one of 20 fields has axes but no visibility and is handled
    // below.
    if (xAxisField + 2 < count) {
        finishItem(fields, xAxisField, count - 1);
        return;
    }
    // Older lines end before the visibility, or with the layout: such a curve is shown, on
    // its default axes unless the line has them.
    QwtPlotCurve *item = m_layer->curve(m_item);
    if (item && xAxisField + 1 < count)
        item->setAxes(intField(fields, xAxisField), intField(fields, xAxisField + 1));
    ++m_item;
}

void GraphSectionReader::readErrorBars(const QStringList &line)
{
    const QStringList fields = givenTableNames(line);
    Table *errorTable = m_host->table(fields.at(4));
    // Both tables must exist: the one of the curve the bars belong to, and the one holding the
    // errors.
    if (!m_host->table(fields.at(3)) || !errorTable)
        return;
    // The flag of field 10 is passed before that of field 9, so the order of the arguments differs
    // from that of the line. The line's axes and visibility are not read, which is why
    // finishItem() is not used and m_item is advanced here.
    if (m_layer->addErrorBars(fields.at(2), fields.at(3), errorTable, fields.at(4),
                              intField(fields, 1), intField(fields, 5), intField(fields, 6),
                              QColor(fields.at(7)), flagField(fields, 8), flagField(fields, 10),
                              flagField(fields, 9)))
        ++m_item;
}

void GraphSectionReader::readPie(const QStringList &line)
{
    const QStringList fields = givenTableNames(line);
    Table *table = m_host->table(fields.at(1));
    if (!table)
        return;
    const QPen pen(QColor(fields.at(3)), intField(fields, 2), Graph::getPenStyle(fields.at(4)),
                   Qt::SquareCap, Qt::BevelJoin);
    // The flag at the end is compared as text, so only "1" sets it. With the minimum of 11 fields
    // it is field 10 or a later one, clear of the fields read by number. m_item is not advanced;
    // read() looks for the pie at index 0.
    m_layer->plotPie(table, fields.at(1), pen, intField(fields, 5), intField(fields, 6),
                     intField(fields, 7), intField(fields, 8), intField(fields, 9),
                     fields.last() == QLatin1String("1"));
}

void GraphSectionReader::readSpectrogram(const QStringList &)
{
    const int before = m_layer->curves();
    // The block is consumed whether or not a spectrogram comes of it. The curve count then shows
    // if one was added and m_item has to move on.
    m_layer->restoreSpectrogram(m_host, blockUntil(QStringLiteral("</spectrogram>")));
    if (m_layer->curves() > before)
        ++m_item;
}

void GraphSectionReader::finishItem(const QStringList &fields, int xAxisField, int visibleField)
{
    // Only curves take axes and visibility from their line; a spectrogram keeps its own.
    if (QwtPlotCurve *item = m_layer->curve(m_item)) {
        // The vertical axis is the field right after the horizontal one, so callers give only the
        // position of the first.
        item->setAxes(intField(fields, xAxisField), intField(fields, xAxisField + 1));
        item->setVisible(flagField(fields, visibleField));
    }
    // Advances even when the item is no QwtPlotCurve, because it takes up an index in the layer
    // all the same.
    ++m_item;
}

QStringList GraphSectionReader::blockUntil(const QString &closing)
{
    // Takes lines from m_next up to the closing line, which is consumed but not returned and must
    // match exactly, with no blanks around it. If it is missing, the rest of the section is taken,
    // including its last line, and the loop in read() ends there.
    QStringList block;
    while (m_next < m_lines.size()) {
        const QString line = m_lines.at(m_next++);
        if (line == closing)
            break;
        block << line;
    }
    return block;
}

QString GraphSectionReader::givenTableName(const QString &name) const
{
    // Only the part before the first "_" is a window name. If the window that asked for "Table1"
    // was given "Table3", "Table1_2" becomes "Table3_2"; a name without "_" is translated as a
    // whole.
    const int end = name.indexOf(QLatin1Char('_'));
    const QString asked = end < 0 ? name : name.left(end);
    return m_host->givenWindowName(asked) + name.mid(asked.size());
}

QStringList GraphSectionReader::givenTableNames(QStringList fields) const
{
    // Works on the by-value copy, leaving the caller's line unchanged. Fields without "_", such as
    // numbers and colour codes, stay as they are, so positions and count do not change.
    for (QString &field : fields) {
        if (field.contains(QLatin1Char('_')))
            field = givenTableName(field);
    }
    return fields;
}
