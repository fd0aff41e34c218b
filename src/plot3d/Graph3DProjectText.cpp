// The project section of a 3D plot window and its template: one line of tab-separated fields
// for each group of settings, in a fixed order by which the project reader knows the lines.

#include "plot3d/Graph3D.h"

#include <QColor>
#include <QFont>

#include <algorithm>
#include <initializer_list>

namespace {

const QChar fieldSeparator = QLatin1Char('\t');
const QChar lineBreak = QLatin1Char('\n');

//! \a text as one field. A tab or a line break in it would shift every later field or line
//! when the section is read, so each is written as a blank.
QString textField(QString text)
{
    const auto breaksTheLine = [](QChar c) {
        return c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
    };
    std::replace_if(text.begin(), text.end(), breaksTheLine, QLatin1Char(' '));
    return text;
}

QStringList textFields(const QStringList &texts)
{
    QStringList fields;
    for (const QString &text : texts)
        fields << textField(text);
    return fields;
}

QStringList numberFields(std::initializer_list<double> values)
{
    QStringList fields;
    for (double value : values)
        fields << QString::number(value);
    return fields;
}

QStringList colorFields(std::initializer_list<QColor> colors)
{
    QStringList fields;
    for (const QColor &color : colors)
        fields << color.name();
    return fields;
}

//! Family, point size, weight and italic.
QStringList fontFields(const QFont &font)
{
    return {textField(font.family()), QString::number(font.pointSize()),
            QString::number(font.weight()), QString::number(int(font.italic()))};
}

//! A line of the section: \a tag and \a fields, separated by tabs.
QString line(const QString &tag, const QStringList &fields = QStringList())
{
    return (QStringList(tag) + fields).join(fieldSeparator) + lineBreak;
}

const QString sourceTag = QStringLiteral("SurfaceFunction");

} // namespace

QString Graph3D::saveToString(const QString &geometry) const
{
    QString text = line(QStringLiteral("<SurfacePlot>"));
    text += line(textField(name()), {textField(birthDate())});
    text += geometry;

    m_surfacePlot->makeCurrent();
    text += line(sourceTag,
                 QStringList(textField(formula()))
                     + numberFields({xStart(), xStop(), yStart(), yStop(), zStart(), zStop()}));
    text += line(QStringLiteral("Style"), styleFields());
    text += line(QStringLiteral("grids"), {QString::number(grids())});
    text += line(QStringLiteral("title"), QStringList{textField(plotTitle()), titleColor().name()}
                                              + fontFields(titleFont()));
    text += line(QStringLiteral("colors"),
                 colorFields({meshColor(), axesColor(), numColor(), labelColor(), bgColor(),
                              gridColor(), minDataColor(), maxDataColor()})
                     + numberFields({transparency()}) + QStringList(textField(colorMap())));
    text += line(QStringLiteral("axesLabels"), textFields(axesLabels()));
    text += line(QStringLiteral("tics"), scaleTicks());
    text += line(QStringLiteral("tickLengths"), axisTickLengths());
    text += line(QStringLiteral("options"),
                 {QString::number(int(isLegendOn())), QString::number(resolution()),
                  QString::number(labelsDistance())});
    text += line(QStringLiteral("numbersFont"), fontFields(numbersFont()));
    text += line(QStringLiteral("xAxisLabelFont"), fontFields(xAxisLabelFont()));
    text += line(QStringLiteral("yAxisLabelFont"), fontFields(yAxisLabelFont()));
    text += line(QStringLiteral("zAxisLabelFont"), fontFields(zAxisLabelFont()));
    text += line(QStringLiteral("rotation"), numberFields({xRotation(), yRotation(), zRotation()}));
    text += line(QStringLiteral("zoom"), numberFields({zoom()}));
    text += line(QStringLiteral("scaling"), numberFields({xScale(), yScale(), zScale()}));
    text += line(QStringLiteral("shift"), numberFields({xShift(), yShift(), zShift()}));
    text += line(QStringLiteral("LineWidth"), numberFields({meshLineWidth()}));
    text += line(QStringLiteral("WindowLabel"),
                 {textField(windowLabel()), QString::number(captionPolicy())});
    text += line(QStringLiteral("Orthogonal"), {QString::number(int(isOrthogonal()))});
    text += line(QStringLiteral("</SurfacePlot>"));
    return text;
}

QString Graph3D::saveAsTemplate(const QString &geometry) const
{
    QStringList lines = saveToString(geometry).split(lineBreak, Qt::SkipEmptyParts);
    // The source line follows the name line; a window may be named like its tag.
    const auto source = std::find_if(lines.begin() + 2, lines.end(), [](const QString &text) {
        return text.startsWith(sourceTag + fieldSeparator);
    });
    if (source != lines.end()) {
        QStringList fields = source->split(fieldSeparator);
        fields[1].clear();
        *source = fields.join(fieldSeparator);
    }
    return lines.join(lineBreak);
}
