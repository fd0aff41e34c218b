#include "plot2d/Legend.h"

#include <QPainter>
#include <QStringList>

#include <qwt_plot.h>
#include <qwt_scale_map.h>

namespace {

constexpr int horizontalMargin = 10;
constexpr int verticalMargin = 5;
constexpr int shadowOffset = 5;

} // namespace

Legend::Legend(QwtPlot *plot)
    : m_plot(plot),
      m_text(QString(), QwtText::RichText)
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
    m_origin = origin;
    setValue(m_plot->canvasMap(xAxis()).invTransform(origin.x()),
             m_plot->canvasMap(yAxis()).invTransform(origin.y()));
}

QRect Legend::rect() const
{
    const QPoint anchor(qRound(m_plot->canvasMap(xAxis()).transform(xValue())),
                        qRound(m_plot->canvasMap(yAxis()).transform(yValue())));
    QList<QSize> lineSizes;
    return QRect(anchor, layoutLines(lineSizes) - QSize(1, 1));
}

QStringList Legend::lines() const
{
    return m_text.text().trimmed().split(QLatin1Char('\n'));
}

QSize Legend::layoutLines(QList<QSize> &lineSizes) const
{
    int width = 0;
    int height = 0;
    for (const QString &line : lines()) {
        const QSizeF size = QwtText(line).textSize(m_text.font());
        lineSizes << QSize(qRound(size.width()), qRound(size.height()));
        width = qMax(width, lineSizes.last().width());
        height += lineSizes.last().height();
    }
    return QSize(width + 2 * horizontalMargin, height + 2 * verticalMargin);
}

void Legend::paintFrame(QPainter *painter, const QRect &box) const
{
    if (m_frameStyle < 0 || m_frameStyle > 2)
        return;
    painter->save();
    painter->setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter->fillRect(box, m_text.backgroundBrush());
    if (m_frameStyle > 0)
        painter->drawRect(box.adjusted(0, 0, -1, -1));
    if (m_frameStyle == 2) {
        const QPoint corner = box.bottomRight() + QPoint(shadowOffset - 1, shadowOffset - 1);
        painter->fillRect(QRect(QPoint(box.right(), box.top() + shadowOffset), corner), Qt::black);
        painter->fillRect(QRect(QPoint(box.left() + shadowOffset, box.bottom()), corner), Qt::black);
    }
    painter->restore();
}

void Legend::draw(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                  const QRectF &) const
{
    const QPoint anchor(qRound(xMap.transform(xValue())), qRound(yMap.transform(yValue())));
    QList<QSize> lineSizes;
    const QRect box(anchor, layoutLines(lineSizes));
    paintFrame(painter, box);

    const QStringList texts = lines();
    int top = box.top() + verticalMargin;
    for (int i = 0; i < texts.size(); ++i) {
        QwtText line(texts[i]);
        line.setFont(m_text.font());
        line.setColor(m_text.color());
        line.draw(painter, QRect(QPoint(box.left() + horizontalMargin, top), lineSizes[i]));
        top += lineSizes[i].height();
    }
}
