#include "plot2d/Graph.h"

#include "plot2d/Legend.h"
#include "plot2d/Plot.h"

Legend *Graph::textMarker(int key) const
{
    return dynamic_cast<Legend *>(m_plot->markers().value(key));
}

Legend *Graph::newLegend(const QString &text)
{
    auto *marker = new Legend(m_plot);
    marker->setOrigin(QPoint(5, 5));
    marker->setText(text);
    marker->setFrameStyle(m_textMarkerFrame);
    marker->setFont(m_textMarkerFont);
    marker->setTextColor(m_textMarkerColor);
    marker->setBackgroundColor(m_textMarkerBackground);

    const int key = m_plot->insertMarker(marker);
    m_textMarkerKeys << key;
    m_selectedMarker = key;
    return marker;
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
