// The plot, floor, coordinate and grid styles of a 3D plot window and the markers it draws at
// the data points.

#include "plot3d/Graph3D.h"

#include "plot3d/Bar.h"
#include "plot3d/Cone3D.h"
#include "widgets/WaitCursor.h"

#include <qwt3d_enrichment_std.h>

#include <cstddef>
#include <utility>

namespace {

//! The value of the token \a text in \a tokens, or null when it is none of them.
template <typename Code, std::size_t N>
const Code *lookUp(const std::pair<const char *, Code> (&tokens)[N], const QString &text)
{
    // The comparison is exact and case-sensitive. The result points into the table itself, so it
    // stays valid as long as the table does; callers test it for null before reading the value.
    for (const auto &token : tokens) {
        if (text == QLatin1String(token.first))
            return &token.second;
    }
    return nullptr;
}

//! The token of \a code in \a tokens, or an empty text when it has none.
template <typename Code, std::size_t N>
QString wordOf(const std::pair<const char *, Code> (&tokens)[N], Code code)
{
    for (const auto &token : tokens) {
        if (token.second == code)
            return QLatin1String(token.first);
    }
    return QString();
}

// Both directions use these tables: styleFields() turns a code into its word and setStyle(const
// QStringList &) turns the word back. Changing a word here makes lines saved with the former word
// fail the lookup, which leaves that setting as it was.
const std::pair<const char *, Qwt3D::COORDSTYLE> coordinateTokens[] = {
    {"nocoord", Qwt3D::NOCOORD}, {"frame", Qwt3D::FRAME}, {"box", Qwt3D::BOX}};

const std::pair<const char *, Qwt3D::FLOORSTYLE> floorTokens[] = {
    {"nofloor", Qwt3D::NOFLOOR}, {"flooriso", Qwt3D::FLOORISO}, {"floordata", Qwt3D::FLOORDATA}};

// Styles such as NOPLOT and USER have no word here. styleFields() relies on that gap to tell a
// plain style from a marker or from a style that cannot be written.
const std::pair<const char *, Qwt3D::PLOTSTYLE> plainStyleTokens[] = {
    {"filledmesh", Qwt3D::FILLEDMESH},
    {"filled", Qwt3D::FILLED},
    {"wireframe", Qwt3D::WIREFRAME},
    {"hiddenline", Qwt3D::HIDDENLINE}};

// These words must differ from those in plainStyleTokens, because the reader searches the plain
// styles first and would never reach a marker of the same name.
const std::pair<const char *, Graph3D::PointStyle> markerTokens[] = {
    {"points", Graph3D::Dots},
    {"bars", Graph3D::VerticalBars},
    {"cones", Graph3D::Cones},
    {"cross", Graph3D::HairCross}};

} // namespace

void Graph3D::copy(Graph3D *g)
{
    if (!g)
        return;

    // The marker's options are stored before setStyle() below, because chooseMarker() builds the
    // marker from the stored values; in the other order the plot would show this window's former
    // sizes.
    if (g->plotStyle() == Qwt3D::USER) {
        switch (g->pointType()) {
        case Dots:
            setPointOptions(g->pointsSize(), g->smoothPoints());
            break;
        case VerticalBars:
            setBarsRadius(g->barsRadius());
            break;
        case HairCross:
            setCrossOptions(g->crossHairRadius(), g->crossHairLinewidth(), g->smoothCrossHair(),
                            g->boxedCrossHair());
            break;
        case Cones:
            setConesOptions(g->coneRadius(), g->coneQuality());
            break;
        case NoPoints:
            break;
        }
    }
    setStyle(g->coordStyle(), g->floorStyle(), g->plotStyle(), g->pointType());
    setGrid(g->grids());
    setTitle(g->plotTitle(), g->titleColor(), g->titleFont());
    setTransparency(g->transparency());
    // A named colour map takes precedence; the two end colours are used only when the source has
    // no map name.
    if (!g->colorMap().isEmpty())
        setDataColorMap(g->colorMap());
    else
        setDataColors(g->minDataColor(), g->maxDataColor());
    setColors(g->meshColor(), g->axesColor(), g->numColor(), g->labelColor(), g->bgColor(),
              g->gridColor());
    setAxesLabels(g->axesLabels());
    setTicks(g->scaleTicks());
    setTickLengths(g->axisTickLengths());
    setOptions(g->isLegendOn(), g->resolution(), g->labelsDistance());
    setNumbersFont(g->numbersFont());
    setXAxisLabelFont(g->xAxisLabelFont());
    setYAxisLabelFont(g->yAxisLabelFont());
    setZAxisLabelFont(g->zAxisLabelFont());

    m_surfacePlot->setRotation(g->xRotation(), g->yRotation(), g->zRotation());
    m_surfacePlot->setZoom(g->zoom());
    m_surfacePlot->setScale(g->xScale(), g->yScale(), g->zScale());
    m_surfacePlot->setShift(g->xShift(), g->yShift(), g->zShift());

    setMeshLineWidth(int(g->meshLineWidth()));
    m_surfacePlot->setOrtho(g->isOrthogonal());

    update();
    animate(g->isAnimated());
}

void Graph3D::setLineGrid()
{
    showPlainStyle(Qwt3D::WIREFRAME);
}

void Graph3D::setHiddenLineGrid()
{
    showPlainStyle(Qwt3D::HIDDENLINE);
}

void Graph3D::setNoGrid()
{
    showPlainStyle(Qwt3D::FILLED);
}

void Graph3D::setFilledMesh()
{
    showPlainStyle(Qwt3D::FILLEDMESH);
}

void Graph3D::setPointsMesh()
{
    showMarker(Dots);
}

void Graph3D::setBarsPlot()
{
    // Lives until the end of the method, so it also covers the rebuild of the display data inside
    // showMarker().
    const WaitCursor wait;
    showMarker(VerticalBars);
}

void Graph3D::setCrossMesh()
{
    showMarker(HairCross);
}

void Graph3D::setConesMesh()
{
    const WaitCursor wait;
    showMarker(Cones);
}

void Graph3D::setFloorData()
{
    showFloor(Qwt3D::FLOORDATA);
}

void Graph3D::setFloorIsolines()
{
    showFloor(Qwt3D::FLOORISO);
}

void Graph3D::setEmptyFloor()
{
    showFloor(Qwt3D::NOFLOOR);
}

void Graph3D::setBoxed()
{
    showCoordinates(Qwt3D::BOX);
}

void Graph3D::setFramed()
{
    showCoordinates(Qwt3D::FRAME);
}

void Graph3D::setNoAxes()
{
    showCoordinates(Qwt3D::NOCOORD);
}

void Graph3D::setGrid(Qwt3D::SIDE side, bool on)
{
    // The sides are bits of one number, so a single side changes without touching the others: with
    // grids() at 5, adding side 2 gives 7, and removing side 4 gives 1. Once the last bit is gone,
    // the first argument below also turns the major lines off.
    const int sides = on ? grids() | side : grids() & ~side;
    m_surfacePlot->makeCurrent();
    m_surfacePlot->coordinates()->setGridLines(sides != 0, false, sides);
    m_surfacePlot->updateGL();
    emit modified();
}

void Graph3D::setGrid(int sides)
{
    // Replaces the whole set of sides and neither redraws nor emits modified(), so the caller has
    // to redraw, as copy() does with its closing update().
    m_surfacePlot->coordinates()->setGridLines(true, false, sides);
}

void Graph3D::setMeshLineWidth(int width)
{
    // The present width is compared as a whole number, so 1.5 counts as 1. An unchanged width
    // skips the costly rebuild.
    if (width == int(meshLineWidth()))
        return;
    m_surfacePlot->makeCurrent();
    m_surfacePlot->setMeshLineWidth(width);
    rebuildDisplay();
}

void Graph3D::setSmoothMesh(bool on)
{
    if (m_meshSmoothing == on)
        return;
    m_meshSmoothing = on;
    m_surfacePlot->makeCurrent();
    m_surfacePlot->setSmoothMesh(on);
    m_surfacePlot->coordinates()->setLineSmooth(on);
    rebuildDisplay();
}

// The argument plot counts only when marker is NoPoints; otherwise the marker decides the plot
// style and plot is ignored. Nothing is redrawn here.
void Graph3D::setStyle(Qwt3D::COORDSTYLE coord, Qwt3D::FLOORSTYLE floor, Qwt3D::PLOTSTYLE plot,
                       Graph3D::PointStyle marker)
{
    m_surfacePlot->coordinates()->setStyle(coord);
    m_surfacePlot->setFloorStyle(floor);
    if (marker == NoPoints)
        choosePlotStyle(plot);
    else
        chooseMarker(marker);
}

// Reads the fields in the order styleFields() writes them, after the tag at index 0: coordinates,
// floor, plot style, then the marker's options from index 4. For the fields Style, box, floordata,
// cones, 0.5, 8 it sets the box and the data floor and calls setConesOptions(0.5, 8). A missing
// field reads as an empty text, and a missing or unknown word leaves its setting unchanged.
void Graph3D::setStyle(const QStringList &items)
{
    if (const auto *coord = lookUp(coordinateTokens, items.value(1)))
        m_surfacePlot->coordinates()->setStyle(*coord);
    if (const auto *floor = lookUp(floorTokens, items.value(2)))
        m_surfacePlot->setFloorStyle(*floor);

    // Numbers that do not parse read as 0.
    const auto number = [&items](int i) {
        return items.value(i).toDouble();
    };
    // Only the exact text 1 is true; a missing field or any other text is false.
    const auto flag = [&items](int i) {
        return items.value(i) == QLatin1String("1");
    };
    const QString plot = items.value(3);
    if (const auto *style = lookUp(plainStyleTokens, plot)) {
        // The marker is kept: a plain style read here does not forget it.
        m_surfacePlot->setPlotStyle(*style);
    } else if (const auto *marker = lookUp(markerTokens, plot)) {
        switch (*marker) {
        case Dots:
            setPointOptions(number(4), flag(5));
            break;
        case VerticalBars:
            setBarsRadius(number(4));
            break;
        case Cones:
            setConesOptions(number(4), items.value(5).toInt());
            break;
        case HairCross:
            setCrossOptions(number(4), number(5), flag(6), flag(7));
            break;
        case NoPoints:
            break;
        }
        // Comes after the switch because the marker is built from the options just stored.
        chooseMarker(*marker);
    }
    // Read back from the plot rather than from the text, so it is also right when the word was
    // unknown and the style stayed as it was.
    m_savedPlotStyle = plotStyle();
}

// Gives the fields that follow the Style tag. Numbers are written with six significant digits, so
// a radius of 0.1234567 comes back as 0.123457.
QStringList Graph3D::styleFields() const
{
    const QString floor = wordOf(floorTokens, floorStyle());
    QStringList fields{wordOf(coordinateTokens, coordStyle()), floor};
    if (const QString plain = wordOf(plainStyleTokens, plotStyle()); !plain.isEmpty()) {
        fields << plain;
        return fields;
    }
    // With a box, a data floor and no plot, the fields are box, floordata, floordata. The third is
    // found in neither style table, so reading it changes no plot style.
    if (plotStyle() != Qwt3D::USER || m_pointStyle == NoPoints) {
        // A style without a word repeats the floor word, which the reader passes over.
        fields << floor;
        return fields;
    }
    fields << wordOf(markerTokens, m_pointStyle);
    // The order of the options must match the indices in setStyle(const QStringList &): for the
    // hair cross, radius, width, smooth and boxed are read there from 4 to 7.
    switch (m_pointStyle) {
    case Dots:
        fields << QString::number(m_pointSize) << QString::number(int(m_pointsSmooth));
        break;
    case VerticalBars:
        fields << QString::number(m_barsRad);
        break;
    case Cones:
        fields << QString::number(m_conesRad) << QString::number(m_conesQuality);
        break;
    case HairCross:
        fields << QString::number(m_crossHairRad) << QString::number(m_crossHairWidth)
               << QString::number(int(m_crossHairSmooth)) << QString::number(int(m_crossHairBoxed));
        break;
    case NoPoints:
        break;
    }
    return fields;
}

void Graph3D::customPlotStyle(int code)
{
    m_surfacePlot->makeCurrent();
    // All markers share the code USER, so asking for USER while any marker is shown keeps that
    // marker.
    if (code == plotStyle())
        return;

    switch (code) {
    case Qwt3D::WIREFRAME:
    case Qwt3D::HIDDENLINE:
        choosePlotStyle(Qwt3D::PLOTSTYLE(code));
        hideColorLegend();
        break;
    case Qwt3D::FILLED:
    case Qwt3D::FILLEDMESH:
        choosePlotStyle(Qwt3D::PLOTSTYLE(code));
        break;
    // The library's own point style is not used: the request becomes the Dots marker with fixed
    // options, after which plotStyle() reports USER, not POINTS.
    case Qwt3D::POINTS:
        setPointOptions(0.5, true);
        chooseMarker(Dots);
        break;
    case Qwt3D::USER:
        chooseMarker(VerticalBars);
        break;
    default:
        break;
    }
    rebuildDisplay();
}

// Brings back the last chosen style after the plot was emptied. USER alone does not say what to
// draw, so in that case the marker is built again from m_pointStyle and its stored options; with
// NoPoints the plot stays empty.
void Graph3D::resetNonEmptyStyle()
{
    if (plotStyle() != Qwt3D::NOPLOT)
        return;
    if (m_savedPlotStyle != Qwt3D::USER)
        m_surfacePlot->setPlotStyle(Qwt3D::PLOTSTYLE(m_savedPlotStyle));
    else
        applyMarker(m_pointStyle);
}

double Graph3D::barsRadius() const
{
    // Any marker counts here, not only bars, since the test is on USER. Under a plain style the
    // result is 0 although the stored radius is kept.
    return plotStyle() == Qwt3D::USER ? m_barsRad : 0;
}

void Graph3D::updateBars(double radius)
{
    if (radius == m_barsRad)
        return;
    setBarsRadius(radius);
    m_surfacePlot->makeCurrent();
    applyMarker(VerticalBars);
    update();
}

// Only stores the values; the plot shows them once applyMarker() next builds the dots. The setters
// for bars, cross and cones work the same way.
void Graph3D::setPointOptions(double size, bool smooth)
{
    m_pointSize = size;
    m_pointsSmooth = smooth;
}

void Graph3D::updatePoints(double size, bool smooth)
{
    // The marker is compared too, so unchanged options still switch the plot to dots when another
    // marker or a plain style is shown.
    if (m_pointStyle == Dots && size == m_pointSize && smooth == m_pointsSmooth)
        return;
    setPointOptions(size, smooth);
    showChangedMarker(Dots);
}

void Graph3D::setCrossOptions(double radius, double width, bool smooth, bool boxed)
{
    m_crossHairRad = radius;
    m_crossHairWidth = width;
    m_crossHairSmooth = smooth;
    m_crossHairBoxed = boxed;
}

void Graph3D::updateCross(double radius, double width, bool smooth, bool boxed)
{
    if (m_pointStyle == HairCross && radius == m_crossHairRad && width == m_crossHairWidth
        && smooth == m_crossHairSmooth && boxed == m_crossHairBoxed)
        return;
    setCrossOptions(radius, width, smooth, boxed);
    showChangedMarker(HairCross);
}

void Graph3D::setConesOptions(double radius, int quality)
{
    m_conesRad = radius;
    m_conesQuality = quality;
}

void Graph3D::updateCones(double radius, int quality)
{
    if (m_pointStyle == Cones && radius == m_conesRad && quality == m_conesQuality)
        return;
    setConesOptions(radius, quality);
    showChangedMarker(Cones);
}

// Builds the display data again and then draws at once. Building uses OpenGL, so callers make the
// plot's context current first.
void Graph3D::rebuildDisplay()
{
    m_surfacePlot->updateData();
    m_surfacePlot->updateGL();
}

// Clearing the marker matters to showMarker(), which would otherwise take a later request for the
// same marker as already fulfilled.
void Graph3D::choosePlotStyle(Qwt3D::PLOTSTYLE style)
{
    m_surfacePlot->setPlotStyle(style);
    m_savedPlotStyle = plotStyle();
    m_pointStyle = NoPoints;
}

void Graph3D::chooseMarker(PointStyle marker)
{
    m_pointStyle = marker;
    applyMarker(marker);
    // Must follow applyMarker(), which is what turns the plot's style to USER; read earlier, it
    // would save the style being replaced.
    m_savedPlotStyle = plotStyle();
}

// Builds the marker from the stored options and hands it to the plot, changing neither
// m_pointStyle nor m_savedPlotStyle. The objects are temporaries because the library keeps a clone
// of what it is given.
void Graph3D::applyMarker(PointStyle marker)
{
    switch (marker) {
    case Dots:
        m_surfacePlot->setPlotStyle(Qwt3D::Dot(m_pointSize, m_pointsSmooth));
        break;
    case VerticalBars:
        m_surfacePlot->setPlotStyle(Bar(m_barsRad));
        break;
    case HairCross:
        m_surfacePlot->setPlotStyle(Qwt3D::CrossHair(m_crossHairRad, m_crossHairWidth,
                                                     m_crossHairSmooth, m_crossHairBoxed));
        break;
    case Cones:
        m_surfacePlot->setPlotStyle(Cone3D(m_conesRad, unsigned(m_conesQuality)));
        break;
    case NoPoints:
        break;
    }
}

// The plot and the flag change together, so that the window's record of the legend matches what is
// drawn.
void Graph3D::hideColorLegend()
{
    m_surfacePlot->showColorLegend(false);
    m_legendShown = false;
}

void Graph3D::showPlainStyle(Qwt3D::PLOTSTYLE style)
{
    if (plotStyle() == style)
        return;
    m_surfacePlot->makeCurrent();
    choosePlotStyle(style);
    // Line styles fill no patches with colour, so the legend goes. Switching back to a filled
    // style does not bring it back.
    if (style == Qwt3D::WIREFRAME || style == Qwt3D::HIDDENLINE)
        hideColorLegend();
    rebuildDisplay();
}

void Graph3D::showMarker(PointStyle marker)
{
    // Compares the marker rather than plotStyle(), which is USER for every marker and could not
    // tell bars from cones.
    if (m_pointStyle == marker)
        return;
    m_surfacePlot->makeCurrent();
    chooseMarker(marker);
    rebuildDisplay();
}

void Graph3D::showChangedMarker(PointStyle marker)
{
    m_pointStyle = marker;
    m_surfacePlot->makeCurrent();
    applyMarker(marker);
    update();
    // The signals come last, so directly connected receivers already find the new marker and
    // options in place.
    emit modified();
    emit custom3DActions(this);
}

void Graph3D::showFloor(Qwt3D::FLOORSTYLE floor)
{
    if (floorStyle() == floor)
        return;
    m_surfacePlot->makeCurrent();
    m_surfacePlot->setFloorStyle(floor);
    // The floor is part of the display data, so a redraw alone would still show the former floor.
    rebuildDisplay();
}

void Graph3D::showCoordinates(Qwt3D::COORDSTYLE coord)
{
    if (coordStyle() == coord)
        return;
    m_surfacePlot->makeCurrent();
    // Axes are not part of the data's display lists, so no rebuild is needed; the library's setter
    // redraws the view itself.
    m_surfacePlot->setCoordinateStyle(coord);
}
