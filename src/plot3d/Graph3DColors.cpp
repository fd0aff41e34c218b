// The look and point of view of a 3D plot window: element colours, the colour table of the data
// with its transparency, the colour legend, the data resolution, the title, the view and the
// rotation animation.

#include "plot3d/Graph3D.h"

#include "widgets/WaitCursor.h"

#include <QFile>
#include <QTimer>

#include <fstream>
#include <functional>
#include <locale>

namespace {

//! The number of entries in a ramp between the two data colours.
constexpr int rampSize = 255;

//! Characters skipped at most after the three numbers of a colour map line.
constexpr std::streamsize colorMapLineLimit = 10000;

bool isAlpha(double alpha)
{
    return alpha >= 0 && alpha <= 1;
}

} // namespace

void Graph3D::setColors(const QColor &mesh, const QColor &axes, const QColor &numbers,
                        const QColor &labels, const QColor &background, const QColor &grid)
{
    applyColors({mesh, axes, numbers, labels, background, grid}, true);
}

void Graph3D::updateColors(const QColor &mesh, const QColor &axes, const QColor &numbers,
                           const QColor &labels, const QColor &background, const QColor &grid)
{
    m_surfacePlot->makeCurrent();
    setColors(mesh, axes, numbers, labels, background, grid);
    rebuildDisplay();
    emit modified();
}

void Graph3D::setColors(const QStringList &fields)
{
    const auto color = [&fields](int i) {
        return QColor(fields.value(i));
    };
    m_surfacePlot->makeCurrent();
    applyColors({color(1), color(2), color(3), color(4), color(5), color(6)}, false);
    if (fields.size() <= 7)
        return;

    // Through setTransparency(), so that a table kept because its colours did not change
    // still draws with the alpha read here.
    setTransparency(fields.value(9).toDouble());
    if (fields.size() == 11)
        setDataColorMap(fields.value(10));
    else
        setDataColors(color(7), color(8));
}

void Graph3D::applyColors(const QColor (&colors)[6], bool onlyChanged)
{
    Qwt3D::SurfacePlot *plot = m_surfacePlot;
    Qwt3D::CoordinateSystem *coordinates = plot->coordinates();
    const struct {
        QColor *stored;
        std::function<void(Qwt3D::RGBA)> apply;
    } elements[6] = {
        {&m_meshLineColor,
         [plot](Qwt3D::RGBA c) {
             plot->setMeshColor(c);
         }},
        {&m_axesLineColor,
         [coordinates](Qwt3D::RGBA c) {
             coordinates->setAxesColor(c);
         }},
        {&m_axisNumberColor,
         [coordinates](Qwt3D::RGBA c) {
             coordinates->setNumberColor(c);
         }},
        {&m_axisTitleColor,
         [coordinates](Qwt3D::RGBA c) {
             coordinates->setLabelColor(c);
         }},
        {&m_backgroundFillColor,
         [plot](Qwt3D::RGBA c) {
             plot->setBackgroundColor(c);
         }},
        {&m_gridLineColor,
         [coordinates](Qwt3D::RGBA c) {
             coordinates->setGridLinesColor(c);
         }},
    };
    for (int i = 0; i < 6; ++i) {
        if (onlyChanged && *elements[i].stored == colors[i])
            continue;
        *elements[i].stored = colors[i];
        elements[i].apply(Qwt3D::Qt2GL(colors[i]));
    }
}

void Graph3D::setDataColors(const QColor &min, const QColor &max)
{
    if (min == m_dataColorMin && max == m_dataColorMax)
        return;
    m_dataColorMin = min;
    m_dataColorMax = max;

    // Entry 0 goes with the lowest data value, so max colours the lowest values.
    const auto step = [](int i, double high, double low) {
        return high - i * (high - low) / rampSize;
    };
    Qwt3D::ColorVector ramp(rampSize);
    for (int i = 0; i < rampSize; ++i) {
        ramp[i] = Qwt3D::RGBA(step(i, max.redF(), min.redF()), step(i, max.greenF(), min.greenF()),
                              step(i, max.blueF(), min.blueF()), m_dataAlpha);
    }
    m_surfacePlot->makeCurrent();
    handColorTable(ramp);
    if (m_legendShown) {
        // Showing the legend again builds it from the new table.
        m_surfacePlot->showColorLegend(false);
        m_surfacePlot->showColorLegend(true);
    }
}

bool Graph3D::openColorMap(Qwt3D::ColorVector &table, const QString &fileName)
{
    if (fileName.isEmpty())
        return false;
    std::ifstream file(QFile::encodeName(fileName).constData());
    if (!file)
        return false;
    file.imbue(std::locale::classic());

    table.clear();
    for (;;) {
        double red = 0;
        double green = 0;
        double blue = 0;
        file >> red >> green >> blue;
        file.ignore(colorMapLineLimit, '\n');
        // A line that the end of the file cuts short, or text where a number should be,
        // ends the map.
        if (!file.good())
            break;
        table.push_back(Qwt3D::RGBA(red / 255, green / 255, blue / 255, 1));
    }
    return true;
}

void Graph3D::setDataColorMap(const QString &fileName)
{
    if (fileName == m_colorMapFile)
        return;
    Qwt3D::ColorVector table;
    if (!openColorMap(table, fileName))
        return;

    // The map's colours are drawn as the file gives them, opaque; the window's transparency
    // is a setting of its own. A map without any colour is still the window's map, but the
    // plot needs a colour to look up, so the present table stays.
    m_colorMapFile = fileName;
    m_surfacePlot->makeCurrent();
    if (!table.empty())
        handColorTable(table);
    m_surfacePlot->updateData();
    m_surfacePlot->showColorLegend(m_legendShown);
    m_surfacePlot->updateGL();
}

void Graph3D::handColorTable(const Qwt3D::ColorVector &colors)
{
    auto *table = new Qwt3D::StandardColor(m_surfacePlot);
    table->setColorVector(colors);
    // The plot owns the table from here on and deletes the one it replaces.
    m_surfacePlot->setDataColor(table);
    m_colorTable = table;
}

Qwt3D::StandardColor *Graph3D::dataColorTable() const
{
    if (m_colorTable)
        return m_colorTable;
    // Until a table is handed over, the plot colours the data with one of its own.
    return dynamic_cast<Qwt3D::StandardColor *>(
        const_cast<Qwt3D::Color *>(m_surfacePlot->dataColor()));
}

void Graph3D::changeTransparency(double alpha)
{
    if (alpha == m_dataAlpha)
        return;
    setTransparency(alpha);
    m_surfacePlot->makeCurrent();
    m_surfacePlot->showColorLegend(m_legendShown);
    rebuildDisplay();
    emit modified();
}

void Graph3D::setTransparency(double alpha)
{
    if (alpha == m_dataAlpha)
        return;
    m_dataAlpha = alpha;
    if (Qwt3D::StandardColor *table = dataColorTable(); table && isAlpha(alpha))
        table->setAlpha(alpha);
}

void Graph3D::showColorLegend(bool show)
{
    if (show == m_legendShown)
        return;
    m_surfacePlot->makeCurrent();
    m_surfacePlot->showColorLegend(show);
    m_legendShown = show;
    m_surfacePlot->updateGL();
    emit modified();
}

void Graph3D::setResolution(int resolution)
{
    if (resolution == this->resolution())
        return;
    m_surfacePlot->makeCurrent();
    // Below 1 the plot keeps its resolution, and resolution() goes on saying which.
    m_surfacePlot->setResolution(resolution);
    rebuildDisplay();
    emit modified();
}

void Graph3D::setOptions(bool legend, int resolution, int distance)
{
    m_surfacePlot->makeCurrent();
    m_surfacePlot->showColorLegend(legend);
    m_legendShown = legend;
    m_surfacePlot->setResolution(resolution);
    adjustLabels(distance);
}

void Graph3D::setOptions(const QStringList &fields)
{
    setOptions(fields.value(1).toInt() == 1, fields.value(2).toInt(), fields.value(3).toInt());
}

void Graph3D::setTitle(const QString &text, const QColor &color, const QFont &font)
{
    if (text != m_titleText) {
        m_titleText = text;
        m_surfacePlot->setTitle(text);
    }
    m_titleTextColor = color;
    m_surfacePlot->setTitleColor(Qwt3D::Qt2GL(color));
    setTitleFont(font);
}

void Graph3D::updateTitle(const QString &text, const QColor &color, const QFont &font)
{
    setTitle(text, color, font);
    redrawPlot();
    emit modified();
}

void Graph3D::setTitle(const QStringList &fields)
{
    m_titleText = fields.value(1);
    m_surfacePlot->setTitle(m_titleText);
    m_titleTextColor = QColor(fields.value(2));
    m_surfacePlot->setTitleColor(Qwt3D::Qt2GL(m_titleTextColor));
    m_titleTextFont = QFont(fields.value(3), fields.value(4).toInt(), fields.value(5).toInt(),
                            fields.value(6).toInt() != 0);
    applyTitleFont();
}

void Graph3D::setTitleFont(const QFont &font)
{
    if (font == m_titleTextFont)
        return;
    m_titleTextFont = font;
    applyTitleFont();
}

void Graph3D::applyTitleFont()
{
    m_surfacePlot->setTitleFont(m_titleTextFont.family(), m_titleTextFont.pointSize(),
                                m_titleTextFont.weight(), m_titleTextFont.italic());
}

void Graph3D::redrawPlot()
{
    m_surfacePlot->makeCurrent();
    m_surfacePlot->updateGL();
}

void Graph3D::setOrtho(bool on)
{
    m_surfacePlot->setOrtho(on);
}

void Graph3D::setRotation(double x, double y, double z)
{
    m_surfacePlot->setRotation(x, y, z);
}

void Graph3D::setScale(double x, double y, double z)
{
    m_surfacePlot->setScale(x, y, z);
}

void Graph3D::setShift(double x, double y, double z)
{
    m_surfacePlot->setShift(x, y, z);
}

void Graph3D::setZoom(double zoom)
{
    m_surfacePlot->setZoom(zoom);
}

void Graph3D::updateScaling(double x, double y, double z)
{
    if (x == xScale() && y == yScale() && z == zScale())
        return;
    const WaitCursor wait;
    m_surfacePlot->makeCurrent();
    m_surfacePlot->setScale(x, y, z);
    rebuildDisplay();
}

void Graph3D::updateZoom(double zoom)
{
    if (zoom == this->zoom())
        return;
    const WaitCursor wait;
    m_surfacePlot->makeCurrent();
    m_surfacePlot->setZoom(zoom);
    rebuildDisplay();
}

void Graph3D::animate(bool on)
{
    if (on)
        m_rotationTimer->start(m_animationInterval);
    else
        m_rotationTimer->stop();
}
