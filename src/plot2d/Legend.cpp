/*
 * Lays out a block of text lines at a scale position and paints it, with samples of the layer's
 * curves beside them. The text is held as one string and is split and parsed anew on each use, so
 * no stored layout can go stale. sampleWidth() comes first, since indent(), layoutLines() and the
 * painters need the column width it gives; layoutLines() then yields the box size and the line
 * centres that samples and texts share. draw() uses the maps it is handed, rect() the plot's
 * current ones.
 */
#include "plot2d/Legend.h"

#include "plot2d/Graph.h"
#include "plot2d/Plot.h"
#include "plot2d/QwtPieCurve.h"
#include "plot2d/VectorCurve.h"

#include <QPainter>
#include <QStringList>

#include <algorithm>

#include <qwt_painter.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_map.h>
#include <qwt_symbol.h>

namespace {

// Between the left edge of the sample column and the text.
constexpr int sampleGap = 30;
// A sample reaches this far beyond the widest symbol, short of the text by the difference.
constexpr int sampleOverhang = 20;
constexpr int horizontalMargin = 10;
constexpr int verticalMargin = 5;
constexpr int shadowOffset = 5;
// The box drawn is longer than this column by sampleOverhang, 10 + 20 = 30 pixels, and its text
// starts at 10 + 30 = 40.
constexpr int pieSampleWidth = 10;
// A curve sample that is a box rather than a line stands this far above the line's centre.
constexpr int sampleBoxOffset = 4;
// With the offset of 4, the box reaches from 4 pixels above the line's centre to 6 below it.
constexpr int sampleBoxHeight = 10;

const QString curveCode = QStringLiteral("\\c{");
const QString curveCodeInParentheses = QStringLiteral("\\l(");
const QString pieCode = QStringLiteral("\\p{");
const QString titleCode = QStringLiteral("%(");

// The sample a line asks for, and the 1-based number of its curve or slice; 0 where the number
// is missing or not a number.
struct LineSample {
    enum Kind { None, Curve, PieSlice };
    Kind kind = None;
    int number = 0;
};

// The number between the first \a open of \a line and the next \a close after it.
int numberBetween(const QString &line, QChar open, QChar close)
{
    // In "\c{3} fit" start is 2 and end is 4, so the one character at 3 is read and gives 3. The
    // first bracket of the line counts, so one standing before the code would be read instead.
    const int start = line.indexOf(open);
    const int end = line.indexOf(close, start + 1);
    return end < 0 ? 0 : line.mid(start + 1, end - start - 1).toInt();
}

LineSample sampleOf(const QString &line)
{
    // The order decides for a line with several codes: a curve code wins over a pie code.
    if (line.contains(curveCode))
        return {LineSample::Curve, numberBetween(line, QLatin1Char('{'), QLatin1Char('}'))};
    if (line.contains(curveCodeInParentheses))
        return {LineSample::Curve, numberBetween(line, QLatin1Char('('), QLatin1Char(')'))};
    if (line.contains(pieCode))
        return {LineSample::PieSlice, numberBetween(line, QLatin1Char('{'), QLatin1Char('}'))};
    return {};
}

// Very small or very large symbols would squeeze or swamp the text beside them.
int sampleSymbolWidth(const QwtSymbol &symbol)
{
    // A width of 1 becomes 3 and one of 40 becomes 15. sampleWidth() and paintCurveSample() both
    // go through here, so the column fits the symbol drawn in it.
    return qBound(3, symbol.size().width(), 15);
}

QSize measured(const QwtText &text)
{
    // layoutLines() and paintLines() must round alike, or a line's centre would not lead back to
    // its top.
    const QSizeF size = text.textSize();
    return QSize(qRound(size.width()), qRound(size.height()));
}

} // namespace

// m_text stores the text and its look but is not painted itself: lineText() copies its font and
// colour to each line, and paintFrame() fills the box with its brush.
Legend::Legend(Plot *plot) : m_plot(plot), m_text(QString(), QwtText::RichText)
{
    m_text.setFont(QFont(QStringLiteral("Arial"), 12, QFont::Normal, false));
    m_text.setRenderFlags(Qt::AlignLeft | Qt::AlignTop);
    m_text.setBackgroundBrush(QBrush(Qt::NoBrush));
    m_text.setColor(Qt::black);
    m_text.setBorderPen(QPen(Qt::NoPen));
    m_text.setPaintAttribute(QwtText::PaintBackground);
}

QString Legend::text() const
{
    return m_text.text();
}

QString Legend::textWithoutSamples() const
{
    // Splits the untrimmed text, so blank lines at either end survive, unlike in lines().
    QStringList kept = text().split(QLatin1Char('\n'));
    kept.erase(
        std::remove_if(kept.begin(), kept.end(),
                       [](const QString &line) { return sampleOf(line).kind != LineSample::None; }),
        kept.end());
    return kept.join(QLatin1Char('\n'));
}

void Legend::setText(const QString &text)
{
    m_text.setText(text);
}

void Legend::setFrameStyle(int style)
{
    m_frameStyle = style;
}

QColor Legend::backgroundColor() const
{
    return m_text.backgroundBrush().color();
}

void Legend::setBackgroundColor(const QColor &color)
{
    if (m_text.backgroundBrush().color() == color)
        return;
    m_text.setBackgroundBrush(QBrush(color));
}

QColor Legend::textColor() const
{
    return m_text.color();
}

void Legend::setTextColor(const QColor &color)
{
    m_text.setColor(color);
}

QFont Legend::font() const
{
    return m_text.font();
}

void Legend::setFont(const QFont &font)
{
    m_text.setFont(font);
}

void Legend::setOrigin(const QPoint &origin)
{
    // The pixel is stored as given, not converted back from scale values, so updateOrigin() can
    // return to exactly this place.
    m_origin = origin;
    setValue(m_plot->canvasMap(xAxis()).invTransform(origin.x()),
             m_plot->canvasMap(yAxis()).invTransform(origin.y()));
}

void Legend::setOriginCoord(double x, double y)
{
    // Returning here leaves m_origin untouched too, even if the axes have been rescaled since it
    // was set.
    if (xValue() == x && yValue() == y)
        return;
    setValue(x, y);
    m_origin = pixelOf(m_plot->canvasMap(xAxis()), m_plot->canvasMap(yAxis()), x, y);
}

void Legend::updateOrigin()
{
    // After a rescale the same pixel stands for other scale values. Both axes are tested before
    // setValue(), so the marker is not moved along one axis alone: if the pixel now reads 12 on an
    // x axis from 0 to 10, y is not changed either.
    const double x = m_plot->canvasMap(xAxis()).invTransform(m_origin.x());
    if (!m_plot->axisScaleDiv(xAxis()).contains(x))
        return;
    const double y = m_plot->canvasMap(yAxis()).invTransform(m_origin.y());
    if (!m_plot->axisScaleDiv(yAxis()).contains(y))
        return;
    setValue(x, y);
}

QRect Legend::rect() const
{
    const QPoint topLeft =
        pixelOf(m_plot->canvasMap(xAxis()), m_plot->canvasMap(yAxis()), xValue(), yValue());
    int width, height;
    layoutLines(topLeft.y(), sampleWidth(), width, height);
    return QRect(topLeft, QSize(width - 1, height - 1));
}

QRectF Legend::boundingRect() const
{
    const QRect pixels = rect();
    const QwtScaleMap xMap = m_plot->canvasMap(xAxis());
    const QwtScaleMap yMap = m_plot->canvasMap(yAxis());
    const double left = xMap.invTransform(pixels.left());
    const double right = xMap.invTransform(pixels.right());
    const double top = yMap.invTransform(pixels.top());
    const double bottom = yMap.invTransform(pixels.bottom());
    return QRectF(left, top, qAbs(right - left), qAbs(bottom - top));
}

QStringList Legend::lines() const
{
    // An empty text still gives one empty line, so the list has at least one entry. Layout and
    // painting match their lines by index in this list, so they must all take it from here.
    return m_text.text().trimmed().split(QLatin1Char('\n'));
}

Graph *Legend::layer() const
{
    // Null when the plot's parent is not a Graph; the callers then leave out samples and keep
    // title codes as written.
    return qobject_cast<Graph *>(m_plot->parent());
}

QString Legend::displayText(const QString &line) const
{
    QString shown = line;
    if (sampleOf(line).kind != LineSample::None) {
        const QChar codeEnd =
            line.contains(curveCodeInParentheses) ? QLatin1Char(')') : QLatin1Char('}');
        // For "\l(2) %(2)" the rest after the first ")" is " %(2)". The title code then runs from
        // 1 to 4, its number is 2, and the title of curve(1) replaces those four characters.
        // Without a closing bracket indexOf() gives -1, and the whole line is kept.
        shown = line.mid(line.indexOf(codeEnd) + 1);
    }

    const int start = shown.indexOf(titleCode);
    const int end = start < 0 ? -1 : shown.indexOf(QLatin1Char(')'), start);
    if (end < 0)
        return shown;
    const Graph *graph = layer();
    const int number = shown.mid(start + titleCode.size(), end - start - titleCode.size()).toInt();
    if (const QwtPlotCurve *curve = graph ? graph->curve(number - 1) : nullptr)
        shown.replace(start, end - start + 1, curve->title().text());
    return shown;
}

int Legend::sampleWidth() const
{
    int width = 0;
    const Graph *graph = layer();
    for (const QString &line : lines()) {
        const LineSample sample = sampleOf(line);
        if (sample.kind == LineSample::PieSlice) {
            width = pieSampleWidth;
        } else if (sample.kind == LineSample::Curve && graph) {
            // Numbered as the layer's items are, as the samples are drawn.
            const QwtPlotCurve *curve = graph->curve(sample.number - 1);
            const QwtSymbol *symbol = curve ? curve->symbol() : nullptr;
            if (symbol && symbol->style() != QwtSymbol::NoSymbol)
                width = qMax(width, sampleSymbolWidth(*symbol));
        }
    }
    // Stays 0 when no curve named has a symbol and there is no pie line; a curve sample is then 20
    // pixels long, with its text at 30.
    return width;
}

QwtText Legend::lineText(const QString &line) const
{
    // A QwtText made from a string alone detects rich text by itself, so markup is judged line by
    // line. The background brush is not passed on, since the fill belongs to the whole box.
    QwtText text(displayText(line));
    text.setFont(m_text.font());
    text.setColor(m_text.color());
    return text;
}

int Legend::indent(const QString &line, int sampleWidth) const
{
    // With a symbol 9 pixels wide, the sample ends at 29 and the text starts at 39, both counted
    // from the left margin.
    return sampleOf(line).kind == LineSample::None ? 0 : sampleWidth + sampleGap;
}

QList<int> Legend::layoutLines(int top, int sampleWidth, int &width, int &height) const
{
    QList<int> centres;
    width = 0;
    height = 0;
    for (const QString &line : lines()) {
        const QSize size = measured(lineText(line));
        width = qMax(width, size.width() + indent(line, sampleWidth));
        centres << top + verticalMargin + height + size.height() / 2;
        height += size.height();
    }
    width += 2 * horizontalMargin;
    height += 2 * verticalMargin;
    return centres;
}

void Legend::paintFrame(QPainter *painter, const QRect &box) const
{
    if (m_frameStyle < 0 || m_frameStyle > 2)
        return;
    painter->save();
    painter->setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // The fill precedes the outline, which it would otherwise cover.
    QwtPainter::fillRect(painter, box, m_text.backgroundBrush());
    // A pen one pixel wide draws an outline one pixel wider and higher than the rectangle given,
    // so the reduced rectangle keeps it inside the box.
    if (m_frameStyle > 0)
        QwtPainter::drawRect(painter, box.adjusted(0, 0, -1, -1));
    if (m_frameStyle == 2) {
        // For a box of 100 by 50 at (0, 0), bottomRight() is (99, 49) and the corner (103, 53).
        // The right strip covers x 99 to 103 from y 5 down, the lower one y 49 to 53 from x 5 on,
        // so both begin on the frame's own last column and row.
        const QPoint corner = box.bottomRight() + QPoint(shadowOffset - 1, shadowOffset - 1);
        const QBrush shadow(Qt::black);
        QwtPainter::fillRect(painter, QRect(QPoint(box.right(), box.top() + shadowOffset), corner),
                             shadow);
        QwtPainter::fillRect(
            painter, QRect(QPoint(box.left() + shadowOffset, box.bottom()), corner), shadow);
    }
    painter->restore();
}

void Legend::paintSamples(QPainter *painter, const QRect &box, const QList<int> &centres,
                          int sampleWidth) const
{
    const Graph *graph = layer();
    if (!graph)
        return;
    const int x = box.left() + horizontalMargin;
    const QStringList texts = lines();
    // The centres hold one entry for each of lines(), so the text must not change between
    // layoutLines() and this loop.
    for (int i = 0; i < texts.size(); ++i) {
        const LineSample sample = sampleOf(texts.at(i));
        const QPoint start(x, centres.at(i));
        const int length = sampleWidth + sampleOverhang;
        if (sample.kind == LineSample::Curve)
            paintCurveSample(painter, graph, sample.number - 1, start, length);
        else if (sample.kind == LineSample::PieSlice && graph->isPiePlot())
            paintPieSample(painter, graph, sample.number - 1, start, length);
    }
}

void Legend::paintPieSample(QPainter *painter, const Graph *graph, int slice, const QPoint &start,
                            int length) const
{
    // The layer's only curve is the pie, whatever key it was given.
    const auto *pie = dynamic_cast<const QwtPieCurve *>(graph->curve(0));
    // A line without a readable number arrives here as slice -1.
    if (!pie || slice < 0)
        return;
    painter->save();
    painter->setBrush(QBrush(pie->color(slice), pie->brush().style()));
    painter->setPen(QPen(pie->pen().color(), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    QwtPainter::drawRect(painter, start.x(), start.y() - sampleBoxOffset, length, sampleBoxHeight);
    painter->restore();
}

void Legend::paintVectorSample(QPainter *painter, const Graph *graph, int index,
                               const QPoint &start, int length) const
{
    const auto *vectors = dynamic_cast<const VectorCurve *>(graph->curve(index));
    if (!vectors)
        return;
    painter->save();
    painter->setPen(
        QPen(vectors->color(), vectors->width(), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    QwtPainter::drawLine(painter, start.x(), start.y(), start.x() + length, start.y());
    // The points of the arrow head count from the painter's origin, so the origin moves to the end
    // of the line; restore() puts it back.
    painter->translate(start.x() + length, start.y());
    painter->setBrush(vectors->filledArrowHead() ? QBrush(vectors->color()) : QBrush());
    QwtPainter::drawPolygon(painter, vectors->arrowHead());
    painter->restore();
}

void Legend::paintCurveSample(QPainter *painter, const Graph *graph, int index, const QPoint &start,
                              int length) const
{
    const int type = graph->curveType(index);
    // A vector field stands for arrows, which a line and symbol sample would misrepresent.
    if (type == Graph::VectXYXY || type == Graph::VectXYAM) {
        paintVectorSample(painter, graph, index, start, length);
        return;
    }
    const QwtPlotCurve *curve = graph->curve(index);
    if (!curve)
        return;

    painter->save();
    // A curve drawn without a line shows its symbol alone.
    if (curve->style() != QwtPlotCurve::NoCurve) {
        painter->setPen(curve->pen());
        // A filled curve is shown as a box in its brush, and a box plot gets one even without a
        // fill.
        if (curve->brush().style() != Qt::NoBrush || type == Graph::Box) {
            painter->setBrush(curve->brush());
            QwtPainter::drawRect(painter, start.x(), start.y() - sampleBoxOffset, length,
                                 sampleBoxHeight);
        } else {
            QwtPainter::drawLine(painter, start.x(), start.y(), start.x() + length, start.y());
        }
    }
    if (const QwtSymbol *symbol = curve->symbol()) {
        // The sample is a copy at the bounded size, so the curve's own symbol stays as it is. It
        // is drawn after the line to lie on top, at the middle: with size 9 as the column width,
        // length is 29 and the symbol sits 14 pixels from the start.
        const int size = sampleSymbolWidth(*symbol);
        const QwtSymbol sample(symbol->style(), symbol->brush(), symbol->pen(), QSize(size, size));
        sample.drawSymbol(painter, QPointF(start.x() + length / 2, start.y()));
    }
    painter->restore();
}

void Legend::paintLines(QPainter *painter, const QRect &box, const QList<int> &centres,
                        int sampleWidth) const
{
    const QStringList texts = lines();
    for (int i = 0; i < texts.size(); ++i) {
        const QwtText text = lineText(texts.at(i));
        const QSize size = measured(text);
        const int x = box.left() + horizontalMargin + indent(texts.at(i), sampleWidth);
        // layoutLines() added half of the same height, so taking it off gives the line's top even
        // for odd heights: 17 / 2 is 8 both times.
        text.draw(painter, QRect(QPoint(x, centres.at(i) - size.height() / 2), size));
    }
}

void Legend::draw(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                  const QRectF &) const
{
    const QPoint topLeft = pixelOf(xMap, yMap, xValue(), yValue());
    // Worked out once and handed to each step, so that box, samples and texts agree on the column.
    const int samples = sampleWidth();
    int width, height;
    const QList<int> centres = layoutLines(topLeft.y(), samples, width, height);
    const QRect box(topLeft, QSize(width, height));
    // The frame goes first, since its fill would cover the samples and texts.
    paintFrame(painter, box);
    paintSamples(painter, box, centres, samples);
    paintLines(painter, box, centres, samples);
}
