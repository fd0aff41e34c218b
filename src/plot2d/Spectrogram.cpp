/*
 * Draws a matrix as a colour image and contour lines on a Qwt plot and writes that state as
 * project text. The z interval of the raster data, read through valueRange(), drives contour
 * levels, pixel colours and colour bar alike, so data must be set before levels are computed.
 * Colour changes run through applyColorMap(), which keeps the drawn map, the stored map and the
 * policy in step. The colour bar lives in a scale widget of the plot, so it is reachable only
 * while the item is attached.
 */
#include "plot2d/Spectrogram.h"

#include "matrix/Matrix.h"
#include "plot2d/MatrixData.h"
#include "widgets/ColorMapCopy.h"

#include <QImage>
#include <QPen>

#include <qwt_color_map.h>
#include <qwt_plot.h>
#include <qwt_scale_map.h>
#include <qwt_scale_widget.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr int initialLevels = 5;

bool validAxis(int axis)
{
    return axis >= 0 && axis < QwtPlot::axisCnt;
}

// The index of the band of \a count bands of width \a step from \a start that holds
// \a position; positions on or past either end fall into the end bands.
int bandIndex(double position, double start, double step, int count)
{
    // A start of 10 with a step of -2 puts position 5 at floor(2.5), band 2, so descending axes
    // work too; the step must not be zero.
    const double index = std::floor((position - start) / step);
    // The negated test sends NaN to band 0 along with negative indexes. The comparison with count
    // is done in double, so a huge index is clamped before any conversion to int.
    if (!(index >= 0.0))
        return 0;
    return index < count ? int(index) : count - 1;
}

QString tagged(int tabs, const char *tag, const QString &value)
{
    return QString(tabs, QLatin1Char('\t')) + QLatin1Char('<') + QLatin1String(tag)
           + QLatin1Char('>') + value + QStringLiteral("</") + QLatin1String(tag)
           + QStringLiteral(">\n");
}

QString tagged(int tabs, const char *tag, int value)
{
    return tagged(tabs, tag, QString::number(value));
}

} // namespace

Spectrogram::Spectrogram() : Spectrogram(nullptr)
{ }

// The toolkit's item starts with its own default map, as the kept map does.
Spectrogram::Spectrogram(Matrix *matrix)
    : m_matrix(matrix),
      m_colorScaleAxis(QwtPlot::yRight),
      m_colorMapPolicy(Default),
      m_customColorMap(std::make_unique<QwtLinearColorMap>())
{
    if (matrix) {
        setTitle(matrix->name());
        setData(new MatrixData(matrix));
    }
    // Comes after setData() because the levels are cut from the data's value range; without a
    // matrix that range is invalid and no contours result.
    setLevelsNumber(initialLevels);
}

Spectrogram::~Spectrogram() = default;

const MatrixData *Spectrogram::matrixData() const
{
    return dynamic_cast<const MatrixData *>(data());
}

QwtInterval Spectrogram::valueRange() const
{
    // A default QwtInterval is invalid, which setLevelsNumber() and renderImage() test to skip
    // their work without data.
    return data() ? data()->interval(Qt::ZAxis) : QwtInterval();
}

QwtLinearColorMap *Spectrogram::defaultColorMap()
{
    auto *map = new QwtLinearColorMap(Qt::blue, Qt::red);
    map->addColorStop(0.25, Qt::cyan);
    map->addColorStop(0.5, Qt::green);
    map->addColorStop(0.75, Qt::yellow);
    return map;
}

void Spectrogram::setGrayScale()
{
    applyColorMap(new QwtLinearColorMap(Qt::black, Qt::white), GrayScale);
}

void Spectrogram::setDefaultColorMap()
{
    applyColorMap(defaultColorMap(), Default);
}

void Spectrogram::setCustomColorMap(const QwtLinearColorMap &map)
{
    // The copy is made before the stored and drawn maps are replaced, so \a map may be the item's
    // own customColorMap().
    applyColorMap(copyColorMap(map), Custom);
}

void Spectrogram::applyColorMap(QwtLinearColorMap *map, ColorMapPolicy policy)
{
    // Copied first because setColorMap() hands \a map over to the item, which owns it from then
    // on. The colour bar comes last, since it copies the map now drawn.
    m_customColorMap.reset(copyColorMap(*map));
    setColorMap(map);
    m_colorMapPolicy = policy;
    updateColorBarMap();
}

void Spectrogram::updateColorBarMap() const
{
    const auto *drawn = dynamic_cast<const QwtLinearColorMap *>(colorMap());
    // The scale widget takes ownership of the map it gets, so it needs one separate from the map
    // the item owns and draws with.
    if (plot() && drawn)
        plot()->axisWidget(m_colorScaleAxis)->setColorMap(valueRange(), copyColorMap(*drawn));
}

void Spectrogram::setLevelsNumber(int levels)
{
    // Each level is computed from the minimum, not summed up step by step: sums drift, and
    // past the precision of the values the step no longer moves them at all.
    QList<double> contours;
    const QwtInterval range = valueRange();
    if (levels >= 2 && range.isValid()) {
        const double width = std::abs(range.maxValue() - range.minValue());
        for (int k = 1; k < levels; ++k) {
            // For a range of 0 to 10 and five bands, k runs from 1 to 4 and gives contours at 2,
            // 4, 6 and 8; levels() then reports 4 + 1 = 5.
            const double level = range.minValue() + k * width / levels;
            // Leaves out a level that is not below the maximum, as in a range of zero width, where
            // every level equals the minimum.
            if (level < range.maxValue())
                contours << level;
        }
    }
    setContourLevels(contours);
}

bool Spectrogram::hasColorScale() const
{
    return plot() && plot()->axisWidget(m_colorScaleAxis)->isColorBarEnabled();
}

int Spectrogram::colorBarWidth() const
{
    return plot() ? plot()->axisWidget(m_colorScaleAxis)->colorBarWidth() : 0;
}

void Spectrogram::setColorBarWidth(int width)
{
    if (plot())
        plot()->axisWidget(m_colorScaleAxis)->setColorBarWidth(width);
}

void Spectrogram::showColorScale(int axis, bool on)
{
    QwtPlot *canvasPlot = plot();
    if (!canvasPlot || !validAxis(axis) || (hasColorScale() == on && m_colorScaleAxis == axis))
        return;

    canvasPlot->axisWidget(m_colorScaleAxis)->setColorBarEnabled(false);
    m_colorScaleAxis = axis;

    // The item leaves the colour bar's axis for the opposite one, which takes the scale the
    // item was drawn with.
    if (axis == QwtPlot::xBottom || axis == QwtPlot::xTop) {
        // The scale is read before the item moves, since xAxis() names the new axis afterwards.
        // The sum minus \a axis gives the other of the pair: xTop for xBottom.
        const QwtInterval scale = canvasPlot->axisInterval(xAxis());
        setXAxis(QwtPlot::xBottom + QwtPlot::xTop - axis);
        canvasPlot->setAxisScale(xAxis(), scale.minValue(), scale.maxValue());
    } else {
        const QwtInterval scale = canvasPlot->axisInterval(yAxis());
        setYAxis(QwtPlot::yLeft + QwtPlot::yRight - axis);
        canvasPlot->setAxisScale(yAxis(), scale.minValue(), scale.maxValue());
    }

    const QwtInterval range = valueRange();
    canvasPlot->setAxisScale(axis, range.minValue(), range.maxValue());
    QwtScaleWidget *scale = canvasPlot->axisWidget(axis);
    scale->setColorBarEnabled(on);
    updateColorBarMap();
    if (!canvasPlot->axisEnabled(axis))
        canvasPlot->enableAxis(axis);
    scale->show();
    canvasPlot->replot();
}

void Spectrogram::updateData(Matrix *matrix)
{
    QwtPlot *canvasPlot = plot();
    if (!matrix || !canvasPlot)
        return;
    const int bands = levels();
    auto *cells = dynamic_cast<MatrixData *>(data());
    if (cells && cells->matrix() == matrix) {
        // Read into the data drawn: a new copy would be made beside it before it goes.
        cells->reread();
        // The data object stays the same, so no setData() call tells the item about the new
        // values; the cached image must be dropped and the change announced here.
        invalidateCache();
        itemChanged();
    } else {
        setData(new MatrixData(matrix));
    }
    setLevelsNumber(bands);
    updateColorBarMap();
    const QwtInterval range = valueRange();
    canvasPlot->setAxisScale(m_colorScaleAxis, range.minValue(), range.maxValue());
    canvasPlot->replot();
}

Spectrogram *Spectrogram::copy() const
{
    // The constructor reads the matrix's present cells, so the new item can differ from this one
    // if the matrix changed since the last updateData().
    auto *other = new Spectrogram(m_matrix);
    other->setDisplayMode(ImageMode, testDisplayMode(ImageMode));
    other->setDisplayMode(ContourMode, testDisplayMode(ContourMode));
    if (const auto *drawn = dynamic_cast<const QwtLinearColorMap *>(colorMap()))
        other->setColorMap(copyColorMap(*drawn));
    other->m_customColorMap.reset(copyColorMap(*m_customColorMap));
    other->m_colorMapPolicy = m_colorMapPolicy;
    other->setAxes(xAxis(), yAxis());
    other->setDefaultContourPen(defaultContourPen());
    other->setLevelsNumber(levels());
    return other;
}

QString Spectrogram::saveToString() const
{
    QString text = QStringLiteral("<spectrogram>\n");
    text += tagged(1, "matrix", m_matrix ? m_matrix->name() : QString());

    if (m_colorMapPolicy == Custom) {
        const QwtLinearColorMap &map = *m_customColorMap;
        text += QStringLiteral("\t<ColorMap>\n");
        text += tagged(2, "Mode", int(map.mode()));
        text += tagged(2, "MinColor", map.color1().name());
        text += tagged(2, "MaxColor", map.color2().name());
        const QVector<double> stops = map.colorStops();
        // The end stops are already written as MinColor and MaxColor. Stops at 0, 0.25, 0.5, 0.75
        // and 1 therefore count as 3, and the loop writes indexes 1 to 3.
        text += tagged(2, "ColorStops", stops.size() - 2);
        for (int i = 1; i < stops.size() - 1; ++i)
            text += tagged(2, "Stop",
                           QString::number(stops[i], 'g', 6) + QLatin1Char('\t')
                               + colorMapColor(map, stops[i]).name());
        text += QStringLiteral("\t</ColorMap>\n");
    } else {
        text += tagged(1, "ColorPolicy", int(m_colorMapPolicy));
    }

    text += tagged(1, "Image", testDisplayMode(ImageMode) ? 1 : 0);
    const bool contours = testDisplayMode(ContourMode);
    text += tagged(1, "ContourLines", contours ? 1 : 0);
    if (contours) {
        text += tagged(2, "Levels", levels());
        const QPen pen = defaultContourPen();
        const bool defaultPen = pen.style() != Qt::NoPen;
        text += tagged(2, "DefaultPen", defaultPen ? 1 : 0);
        if (defaultPen) {
            text += tagged(3, "PenColor", pen.color().name());
            text += tagged(3, "PenWidth", pen.width());
            // Written one below the Qt value, so Qt::SolidLine, 1, becomes 0. Qt::NoPen, 0, does
            // not get here, which keeps the number from being negative.
            text += tagged(3, "PenStyle", int(pen.style()) - 1);
        }
    }

    if (hasColorScale()) {
        text += QStringLiteral("\t<ColorBar>\n");
        text += tagged(2, "axis", m_colorScaleAxis);
        text += tagged(2, "width", colorBarWidth());
        text += QStringLiteral("\t</ColorBar>\n");
    }
    text += tagged(1, "Visible", isVisible() ? 1 : 0);
    text += QStringLiteral("</spectrogram>\n");
    return text;
}

QImage Spectrogram::renderImage(const QwtScaleMap &xMap, const QwtScaleMap &yMap, const QRectF &,
                                const QSize &imageSize) const
{
    const MatrixData *cells = matrixData();
    const QwtColorMap *map = colorMap();
    const QwtInterval range = valueRange();
    // bandIndex() divides by the cell size and clamps to count - 1, so a zero size or an empty
    // dimension has to stop here.
    if (!cells || imageSize.isEmpty() || !map || !range.isValid() || cells->rows() == 0
        || cells->columns() == 0 || cells->dx() == 0.0 || cells->dy() == 0.0)
        return QImage();

    // The maps place each image pixel at its centre, or at its edge when the image has the
    // resolution of the paint device.
    std::vector<int> cellColumns(size_t(imageSize.width()));
    for (int x = 0; x < imageSize.width(); ++x)
        cellColumns[size_t(x)] =
            bandIndex(xMap.invTransform(x), cells->xStart(), cells->dx(), cells->columns());

    QImage image(imageSize, QImage::Format_ARGB32);
    // No row is -1, so the first line is always computed and the copy below never asks for a line
    // before the image starts.
    int previousRow = -1;
    for (int y = 0; y < imageSize.height(); ++y) {
        const int row =
            bandIndex(yMap.invTransform(y), cells->yStart(), cells->dy(), cells->rows());
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        if (row == previousRow) {
            std::memcpy(line, image.constScanLine(y - 1), size_t(image.bytesPerLine()));
            continue;
        }
        for (int x = 0; x < imageSize.width(); ++x)
            line[x] = map->rgb(range, cells->cell(row, cellColumns[size_t(x)]));
        previousRow = row;
    }
    return image;
}

QSize Spectrogram::contourRasterSize(const QRectF &area, const QRect &rect) const
{
    QSize raster = rect.size() / 2;
    const MatrixData *cells = matrixData();
    // A rect of 400 by 300 allows at most 200 by 150 samples. An area of 10 by 10 with dx 0.5 and
    // dy 0.25 needs only 20 by 40, so that is returned.
    if (cells && cells->dx() != 0.0 && cells->dy() != 0.0)
        raster = raster.boundedTo(QSize(int(std::ceil(std::abs(area.width() / cells->dx()))),
                                        int(std::ceil(std::abs(area.height() / cells->dy())))));
    return raster;
}
