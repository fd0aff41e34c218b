// The "<multiLayer>" section of the project text and the body of a 2D graph template. The
// reader takes the lines after the geometry line by their position, so their order is fixed.

#include "plot2d/MultiLayer.h"

#include "core/FieldRange.h"
#include "plot2d/Graph.h"

namespace {

const QChar tab = QLatin1Char('\t');
const QChar lineBreak = QLatin1Char('\n');

QString line(const QStringList &fields)
{
    return fields.join(tab) + lineBreak;
}

QString number(int value)
{
    return QString::number(value);
}

} // namespace

QString MultiLayer::layoutLines() const
{
    return line({QStringLiteral("Margins"), number(m_leftMargin), number(m_rightMargin),
                 number(m_topMargin), number(m_bottomMargin)})
           + line({QStringLiteral("Spacing"), number(m_rowsSpace), number(m_colsSpace)})
           + line({QStringLiteral("LayerCanvasSize"), number(m_layerCanvasWidth),
                   number(m_layerCanvasHeight)})
           + line({QStringLiteral("Alignement"), number(m_hAlign), number(m_vAlign)});
}

void MultiLayer::restoreLayout(const QStringList &lines)
{
    const auto fields = [&lines](int index) {
        return lines.value(index).split(tab, Qt::SkipEmptyParts);
    };
    // Pixel counts beyond range would overflow the sums that arrange the layers.
    const QStringList margins = fields(0);
    if (FieldRange::pixels(1, 4).admits(margins))
        setMargins(margins.value(1).toInt(), margins.value(2).toInt(), margins.value(3).toInt(),
                   margins.value(4).toInt());
    const QStringList spacing = fields(1);
    if (FieldRange::pixels(1, 2).admits(spacing))
        setSpacing(spacing.value(1).toInt(), spacing.value(2).toInt());
    const QStringList canvas = fields(2);
    if (FieldRange::sizes(1, 2).admits(canvas))
        setLayerCanvasSize(canvas.value(1).toInt(), canvas.value(2).toInt());
    // Centred, then one side and the other, in each direction.
    const QStringList alignment = fields(3);
    if (FieldRange::codes(1, 2, 0, 2).admits(alignment))
        setAlignement(alignment.value(1).toInt(), alignment.value(2).toInt());
}

QString MultiLayer::saveToString(const QString &geometry) const
{
    // Columns before rows here, rows first in the template.
    QString text = QStringLiteral("<multiLayer>\n");
    text += line({name(), number(m_cols), number(m_rows), birthDate()});
    text += geometry;
    // An empty label keeps its field, so that the policy stays the third.
    text += line({QStringLiteral("WindowLabel"), windowLabel(), number(captionPolicy())});
    text += layoutLines();
    for (const Graph *layer : m_layers)
        text += layer->saveToString(false);
    return text + QStringLiteral("</multiLayer>\n");
}

QString MultiLayer::saveAsTemplate(const QString &geometry) const
{
    QString text = line({QStringLiteral("<multiLayer>"), number(m_rows), number(m_cols)});
    text += geometry;
    text += layoutLines();
    for (const Graph *layer : m_layers)
        text += layer->saveToString(true);
    return text + QStringLiteral("</multiLayer>\n");
}
