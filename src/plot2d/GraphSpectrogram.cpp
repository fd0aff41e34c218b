#include "plot2d/Graph.h"

#include "matrix/Matrix.h"
#include "matrix/MatrixLookup.h"
#include "plot2d/Plot.h"
#include "plot2d/Spectrogram.h"

#include <QColor>
#include <QPen>
#include <QRegularExpression>

#include <qwt_color_map.h>
#include <qwt_scale_widget.h>

namespace {

// Files may ask for any number of contour bands; more than these draw no more detail.
constexpr int maxLevels = 1000;

// The lines of a block after its first, taken in order. A block cut short gives what it
// still holds and no more.
class BlockLines
{
public:
    explicit BlockLines(const QStringList &lines) : m_lines(lines) { }

    bool atEnd() const { return m_next >= m_lines.size(); }
    QString next() { return m_lines.at(m_next++); }
    //! The next \a count lines into \a taken; false, taking the rest, when fewer are left.
    bool take(int count, QStringList *taken)
    {
        const bool enough = count <= m_lines.size() - m_next;
        *taken = m_lines.mid(m_next, enough ? count : -1);
        m_next += taken->size();
        return enough;
    }
    void skip() { m_next = qMin(m_next + 1, int(m_lines.size())); }

private:
    const QStringList &m_lines;
    int m_next = 1;
};

// The text between a line's tags.
QString fieldText(const QString &line)
{
    static const QRegularExpression tag(QStringLiteral("</?[^<>]*>"));
    return QString(line).remove(tag).trimmed();
}

int fieldValue(const QString &line)
{
    return fieldText(line).toInt();
}

// Mode, the two end colours, the number of inner stops and the stops; the map is dropped
// when the block ends before them.
void readColorMap(BlockLines &block, Spectrogram *spectrogram)
{
    QStringList head;
    if (!block.take(4, &head))
        return;
    QStringList stops;
    if (!block.take(qMax(0, fieldValue(head[3])), &stops))
        return;

    QwtLinearColorMap map(QColor(fieldText(head[1])), QColor(fieldText(head[2])));
    map.setMode(fieldValue(head[0]) == QwtLinearColorMap::FixedColors
                    ? QwtLinearColorMap::FixedColors
                    : QwtLinearColorMap::ScaledColors);
    for (const QString &stop : qAsConst(stops)) {
        const QStringList fields = fieldText(stop).split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        if (fields.size() >= 2)
            map.addColorStop(fields[0].toDouble(), QColor(fields[1]));
    }
    spectrogram->setCustomColorMap(map);
    block.skip();
}

Qt::PenStyle contourPenStyle(int code)
{
    return code >= 0 && code <= 4 ? Qt::PenStyle(Qt::SolidLine + code) : Qt::NoPen;
}

// The number of bands, then the default pen: a flag, and with it colour, width and style.
void readContourLines(BlockLines &block, Spectrogram *spectrogram)
{
    QStringList fields;
    if (!block.take(1, &fields))
        return;
    spectrogram->setLevelsNumber(qBound(1, fieldValue(fields[0]), maxLevels));
    if (!block.take(1, &fields))
        return;
    if (fieldValue(fields[0]) == 0) {
        spectrogram->setDefaultContourPen(QPen(Qt::NoPen));
        return;
    }
    if (!block.take(3, &fields))
        return;
    spectrogram->setDefaultContourPen(QPen(QColor(fieldText(fields[0])), fieldValue(fields[1]),
                                           contourPenStyle(fieldValue(fields[2]))));
}

} // namespace

QList<const Spectrogram *> Graph::spectrograms() const
{
    QList<const Spectrogram *> found;
    for (const QwtPlotItem *item : m_plot->curves()) {
        if (const auto *spectrogram = dynamic_cast<const Spectrogram *>(item))
            found << spectrogram;
    }
    return found;
}

void Graph::restoreSpectrogram(const MatrixLookup *matrices, const QStringList &lines)
{
    if (!matrices || lines.isEmpty())
        return;
    Matrix *matrix = matrices->matrix(fieldText(lines.first()));
    if (!matrix)
        return;
    auto *spectrogram = new Spectrogram(matrix);
    appendItem(spectrogram, ColorMap);

    BlockLines block(lines);
    while (!block.atEnd()) {
        const QString line = block.next();
        if (line.contains(QLatin1String("<ColorPolicy>"))) {
            switch (fieldValue(line)) {
            case Spectrogram::GrayScale:
                spectrogram->setGrayScale();
                break;
            case Spectrogram::Default:
                spectrogram->setDefaultColorMap();
                break;
            }
        } else if (line.contains(QLatin1String("<ColorMap>"))) {
            readColorMap(block, spectrogram);
        } else if (line.contains(QLatin1String("<Image>"))) {
            spectrogram->setDisplayMode(Spectrogram::ImageMode, fieldValue(line) != 0);
        } else if (line.contains(QLatin1String("<ContourLines>"))) {
            const bool on = fieldValue(line) != 0;
            spectrogram->setDisplayMode(Spectrogram::ContourMode, on);
            if (on)
                readContourLines(block, spectrogram);
        } else if (line.contains(QLatin1String("<ColorBar>"))) {
            // The bar goes where the file says; the item's colour-scale axis stays.
            QStringList fields;
            if (!block.take(2, &fields))
                break;
            if (QwtScaleWidget *scale = m_plot->axisWidget(fieldValue(fields[0]))) {
                scale->setColorBarWidth(fieldValue(fields[1]));
                scale->setColorBarEnabled(true);
            }
            block.skip();
        } else if (line.contains(QLatin1String("<Visible>"))) {
            spectrogram->setVisible(fieldValue(line) != 0);
        }
    }
}

void Graph::plotSpectrogram(Matrix *matrix, int type)
{
    if (!matrix || (type != ColorMap && type != GrayMap && type != ContourMap))
        return;
    auto *spectrogram = new Spectrogram(matrix);
    switch (type) {
    case GrayMap:
        spectrogram->setGrayScale();
        break;
    case ContourMap:
        spectrogram->setDisplayMode(Spectrogram::ImageMode, false);
        spectrogram->setDisplayMode(Spectrogram::ContourMode, true);
        break;
    default:
        spectrogram->setDefaultColorMap();
        spectrogram->setDisplayMode(Spectrogram::ContourMode, true);
        break;
    }
    appendItem(spectrogram, type);

    // Contour lines need no colour bar.
    const bool colorBar = type != ContourMap;
    spectrogram->showColorScale(QwtPlot::yRight, colorBar);
    const QwtInterval values = spectrogram->data()->interval(Qt::ZAxis);
    m_plot->setAxisScale(QwtPlot::xBottom, matrix->xStart(), matrix->xEnd());
    m_plot->setAxisScale(QwtPlot::yLeft, matrix->yStart(), matrix->yEnd());
    m_plot->setAxisScale(QwtPlot::yRight, values.minValue(), values.maxValue());
    m_plot->enableAxis(QwtPlot::yRight, colorBar);
    m_plot->replot();
}
