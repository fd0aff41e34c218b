#include "plot2d/Graph.h"

#include "plot2d/Legend.h"
#include "plot2d/Plot.h"

#include <qwt_plot_curve.h>

Legend *Graph::textMarker(int key) const
{
    return dynamic_cast<Legend *>(m_plot->markers().value(key));
}

int Graph::addTextMarker(const QPoint &origin, const QString &text)
{
    auto *marker = new Legend(m_plot);
    marker->setOrigin(origin);
    marker->setText(text);
    marker->setFrameStyle(m_textMarkerFrame);
    marker->setFont(m_textMarkerFont);
    marker->setTextColor(m_textMarkerColor);
    marker->setBackgroundColor(m_textMarkerBackground);

    const int key = m_plot->insertMarker(marker);
    m_textMarkerKeys << key;
    return key;
}

Legend *Graph::newLegend(const QString &text)
{
    m_selectedMarker = addTextMarker(QPoint(5, 5), text);
    return textMarker(m_selectedMarker);
}

Legend *Graph::newLegend()
{
    m_legendKey = addTextMarker(QPoint(10, 10), isPiePlot() ? pieLegendText() : legendText());
    emit modifiedGraph();
    m_plot->replot();
    return legend();
}

Legend *Graph::legend() const
{
    return m_legendKey < 0 ? nullptr : textMarker(m_legendKey);
}

QString Graph::legendText() const
{
    QString text;
    for (int index = 0; index < curves(); ++index) {
        const QwtPlotCurve *c = curve(index);
        if (c && curveType(index) != ErrorBars)
            text += QStringLiteral("\\c{%1}").arg(index + 1) + c->title().text() + QLatin1Char('\n');
    }
    return text;
}

QString Graph::pieLegendText() const
{
    const QList<int> keys = m_plot->curveKeys();
    const QwtPlotCurve *pie = keys.isEmpty() ? nullptr : m_plot->curve(keys.first());
    QString text;
    for (size_t point = 1; pie && point <= pie->dataSize(); ++point)
        text += QStringLiteral("\\p{%1} %1\n").arg(point);
    return text;
}

void Graph::removeLegend()
{
    if (m_legendKey < 0)
        return;
    QwtPlotMarker *legend = m_plot->markers().value(m_legendKey);
    m_textMarkerKeys.removeAll(m_legendKey);
    m_plot->removeMarker(m_legendKey);
    delete legend;
    m_legendKey = -1;
}

void Graph::setTextMarkerDefaults(int frameStyle, const QFont &font, const QColor &textColor,
                                  const QColor &backgroundColor)
{
    m_textMarkerFrame = frameStyle;
    m_textMarkerFont = font;
    m_textMarkerColor = textColor;
    m_textMarkerBackground = backgroundColor;
}

void Graph::setTitle(const QString &text)
{
    QwtText title = m_plot->title();
    title.setText(text);
    m_plot->setTitle(title);
    emit modifiedGraph();
}
