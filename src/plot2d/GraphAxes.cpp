/*
 * Reads and changes the axes of a Graph's plot: titles, colours, ticks, label formats, distances
 * from the canvas and scales. The Qwt axis number indexes the plot's axes and also the lists of
 * label types, format infos and formulas kept beside it. A label format changes by building a new
 * scale draw from the current one and handing it to the plot, while the lists record the choice
 * for showAxis to compare with. Ticks, backbone and rotation live on the scale draw, so they are
 * set after the format. Setters that take a QStringList neither replot nor emit modifiedGraph
 * themselves.
 */
#include "plot2d/Graph.h"

#include "core/Kelvaro.h"
#include "core/column/Column.h"
#include "plot2d/DateScaleDraw.h"
#include "plot2d/DateTimeScaleDraw.h"
#include "plot2d/MonthScaleDraw.h"
#include "plot2d/Plot.h"
#include "plot2d/QwtSupersciptsScaleDraw.h"
#include "plot2d/QwtTextScaleDraw.h"
#include "plot2d/ScaleDraw.h"
#include "plot2d/ScalePicker.h"
#include "plot2d/TimeScaleDraw.h"
#include "plot2d/WeekDayScaleDraw.h"
#include "table/Table.h"
#include "table/future_Table.h"
#include "widgets/MessageBoxHook.h"

#include <QFont>

#include <qwt_plot_layout.h>
#include <qwt_scale_engine.h>
#include <qwt_scale_widget.h>

#include <array>

namespace {

// Qwt numbers the axes yLeft 0, yRight 1, xBottom 2, xTop 3; lists with one entry per axis follow
// this order.
constexpr int axisCount = QwtPlot::axisCnt;

// The per-axis lists are read with at() and operator[], which need an index inside the list, so an
// axis number from a caller is checked first.
bool validAxis(int axis)
{
    return axis >= 0 && axis < axisCount;
}

// Ticks of these types have no outward part for the scale draw to draw.
bool drawnInside(int ticksType)
{
    return ticksType == ScaleDraw::NoTicks || ticksType == ScaleDraw::In;
}

//! What a replot hands the scale widgets of a plot: each axis's division and engine.
struct AxesScales {
    // The divisions are copied by value, so a snapshot keeps the old bounds and ticks after a
    // replot has given the axes new ones.
    explicit AxesScales(const QwtPlot *plot)
    {
        for (int axis = 0; axis < axisCount; ++axis) {
            divisions[axis] = plot->axisScaleDiv(axis);
            engines[axis] = plot->axisScaleEngine(axis);
        }
    }
    bool operator==(const AxesScales &other) const
    {
        // Bounds and ticks must match exactly, so even a tiny shift counts as a change. Engines
        // are compared by address and never dereferenced, so a snapshot may outlive them.
        return divisions == other.divisions && engines == other.engines;
    }
    bool operator!=(const AxesScales &other) const { return !(*this == other); }

    std::array<QwtScaleDiv, axisCount> divisions;
    // A replaced engine is made before the old one goes: it never has the old address.
    std::array<const QwtScaleEngine *, axisCount> engines;
};

// Edits a copy of the whole title and writes it back, so a change of font keeps the text, colour
// and alignment. Replotting and emitting modifiedGraph are left to the caller.
template <typename Edit>
void editAxisTitle(Plot *plot, int axis, Edit edit)
{
    QwtText title = plot->axisTitle(axis);
    edit(title);
    plot->setAxisTitle(axis, title);
}

// Falls back to black when there is no scale widget, so callers always get a valid colour to name
// or compare.
QColor paletteColor(const QwtScaleWidget *scale, QPalette::ColorRole role)
{
    return scale ? scale->palette().color(QPalette::Active, role) : QColor(Qt::black);
}

// Colour names, entry i for axis i.
void setPaletteColors(Plot *plot, const QStringList &colors, QPalette::ColorRole role)
{
    // A short list leaves the remaining axes as they are, and surplus entries are ignored. The
    // palette is changed as a copy so that its other colour roles survive.
    for (int axis = 0; axis < qMin(axisCount, colors.size()); ++axis) {
        QwtScaleWidget *scale = plot->axisWidget(axis);
        QPalette palette = scale->palette();
        palette.setColor(role, QColor(colors.at(axis)));
        scale->setPalette(palette);
    }
}

// Gives names like "#ff0000", which setPaletteColors can read back; an alpha value is not part of
// the name.
QStringList paletteColorNames(const Plot *plot, QPalette::ColorRole role)
{
    QStringList names;
    for (int axis = 0; axis < axisCount; ++axis)
        names << paletteColor(plot->axisWidget(axis), role).name();
    return names;
}

// The setter is passed as a member pointer so that major and minor types share one loop. Text that
// is not a number becomes type 0.
void setTicksTypes(Plot *plot, const QStringList &types, void (Plot::*set)(int, int))
{
    for (int axis = 0; axis < qMin(axisCount, types.size()); ++axis)
        (plot->*set)(axis, types.at(axis).toInt());
}

} // namespace

// Besides switching the axis, this puts its distance from the canvas back to 0, so a caller that
// wants another baseline has to set it afterwards.
void Graph::enableAxis(int axis, bool on)
{
    m_plot->enableAxis(axis, on);
    if (QwtScaleWidget *scale = m_plot->axisWidget(axis))
        scale->setMargin(0);
    m_scalePicker->refresh();
}

void Graph::enableAxes(const QVector<bool> &axesOn)
{
    // Only axes covered by the list are switched, but the loop below resets the margin of all of
    // them, including those past the end of a short list.
    for (int axis = 0; axis < qMin(axisCount, axesOn.size()); ++axis)
        m_plot->enableAxis(axis, axesOn.at(axis));
    for (int axis = 0; axis < axisCount; ++axis)
        m_plot->axisWidget(axis)->setMargin(0);
    m_scalePicker->refresh();
}

void Graph::enableAxes(const QStringList &fields)
{
    QVector<bool> axesOn;
    // Entry 0 is skipped, so entry i belongs to axis i - 1: with "1", "0", "1", "0" in entries 1
    // to 4, axes 0 and 2 are on and axes 1 and 3 off.
    for (int i = 1; i < qMin(axisCount + 1, fields.size()); ++i)
        axesOn << (fields.at(i).toInt() != 0);
    enableAxes(axesOn);
}

QVector<bool> Graph::enabledAxes() const
{
    QVector<bool> axesOn;
    for (int axis = 0; axis < axisCount; ++axis)
        axesOn << m_plot->axisEnabled(axis);
    return axesOn;
}

void Graph::showAxis(int axis, int type, const QString &formatInfo, Table *table, bool axisOn,
                     int majTicksType, int minTicksType, bool labelsOn, const QColor &axisColor,
                     int format, int prec, int rotation, int baselineDist, const QString &formula,
                     const QColor &labelsColor)
{
    if (!validAxis(axis))
        return;
    // Switching an axis off ends right after this call, leaving its format, colours and ticks as
    // they were for the next time it is shown.
    m_plot->enableAxis(axis, axisOn);
    if (!axisOn)
        return;

    QwtScaleWidget *scale = m_plot->axisWidget(axis);
    // Compares each requested setting with what the plot and the lists hold now, to spare a new
    // scale draw, a replot and a modifiedGraph signal when nothing differs. Colours are compared
    // by name, so a difference in alpha alone does not count.
    const bool unchanged =
        majTicksType == m_plot->getMajorTicksType().at(axis)
        && minTicksType == m_plot->getMinorTicksType().at(axis)
        && axisColor.name() == this->axisColor(axis).name()
        && labelsColor.name() == axisNumbersColor(axis).name()
        && prec == m_plot->axisLabelPrecision(axis) && format == m_plot->axisLabelFormat(axis)
        && rotation == labelsRotation(axis) && type == m_axesTypes.at(axis)
        && formatInfo == m_axesFormatInfo.at(axis) && formula == m_axesFormulas.at(axis)
        && baselineDist == scale->margin()
        && labelsOn == m_plot->scaleDraw(axis)->hasComponent(QwtAbstractScaleDraw::Labels);
    if (unchanged)
        return;

    scale->setMargin(baselineDist);
    QPalette palette = scale->palette();
    if (palette.color(QPalette::WindowText) != axisColor)
        palette.setColor(QPalette::WindowText, axisColor);
    if (palette.color(QPalette::Text) != labelsColor)
        palette.setColor(QPalette::Text, labelsColor);
    scale->setPalette(palette);

    // The format setters replace the axis's scale draw, so this step comes before the rotation,
    // backbone and ticks, which are set on whichever draw is current. With labels off the draw
    // stays and only its labels are hidden, and the recorded type and format info do not change.
    if (labelsOn) {
        switch (type) {
        case Numeric:
            setLabelsNumericFormat(axis, format, prec, formula);
            break;
        case Txt:
            setLabelsTextFormat(axis, table, formatInfo);
            break;
        case Day:
            setLabelsDayFormat(axis, format);
            break;
        case Month:
            setLabelsMonthFormat(axis, format);
            break;
        case Time:
        case Date:
        case DateTime:
            setLabelsDateTimeFormat(axis, type, formatInfo);
            break;
        case ColHeader:
            setLabelsColHeaderFormat(axis, table);
            break;
        }
        setAxisLabelRotation(axis, rotation);
    } else {
        m_plot->scaleDraw(axis)->enableComponent(QwtAbstractScaleDraw::Labels, false);
    }
    // The draw is fetched again here because a format setter above may have replaced and deleted
    // the earlier one; a pointer kept from before the switch would dangle.
    m_plot->scaleDraw(axis)->enableComponent(QwtAbstractScaleDraw::Backbone, m_drawAxesBackbone);
    setAxisTicksLength(axis, majTicksType, minTicksType, minorTickLength(), majorTickLength());
    if (axis == QwtPlot::yRight || axis == QwtPlot::xTop)
        updateSecondaryAxis(axis);

    m_scalePicker->refresh();
    m_plot->updateLayout();
    scale->repaint();
    m_plot->replot();
    emit modifiedGraph();
}

// Titles

QString Graph::axisTitle(int axis) const
{
    return m_plot->axisTitle(axis).text();
}

QStringList Graph::scalesTitles() const
{
    // Entry i is the title of axis mapToQwtAxis(i), not of axis i as in the other lists returned
    // here.
    QStringList titles;
    for (int index = 0; index < axisCount; ++index)
        titles << axisTitle(mapToQwtAxis(index));
    return titles;
}

void Graph::setAxisTitle(int axis, const QString &text)
{
    editAxisTitle(m_plot, axis, [&text](QwtText &title) { title.setText(text); });
    m_plot->replot();
    emit modifiedGraph();
}

void Graph::setXAxisTitle(const QString &text)
{
    setAxisTitle(QwtPlot::xBottom, text);
}

void Graph::setYAxisTitle(const QString &text)
{
    setAxisTitle(QwtPlot::yLeft, text);
}

void Graph::setRightAxisTitle(const QString &text)
{
    setAxisTitle(QwtPlot::yRight, text);
}

void Graph::setTopAxisTitle(const QString &text)
{
    setAxisTitle(QwtPlot::xTop, text);
}

QFont Graph::axisTitleFont(int axis) const
{
    return m_plot->axisTitle(axis).font();
}

void Graph::setAxisTitleFont(int axis, const QFont &font)
{
    editAxisTitle(m_plot, axis, [&font](QwtText &title) { title.setFont(font); });
    m_plot->replot();
    emit modifiedGraph();
}

void Graph::setXAxisTitleFont(const QFont &font)
{
    setAxisTitleFont(QwtPlot::xBottom, font);
}

void Graph::setYAxisTitleFont(const QFont &font)
{
    setAxisTitleFont(QwtPlot::yLeft, font);
}

void Graph::setRightAxisTitleFont(const QFont &font)
{
    setAxisTitleFont(QwtPlot::yRight, font);
}

void Graph::setTopAxisTitleFont(const QFont &font)
{
    setAxisTitleFont(QwtPlot::xTop, font);
}

// Returns an invalid colour when the axis has no widget, unlike axisColor and axisNumbersColor,
// which return black.
QColor Graph::axisTitleColor(int axis) const
{
    return m_plot->axisWidget(axis) ? m_plot->axisTitle(axis).color() : QColor();
}

void Graph::setAxisTitleColor(int axis, const QColor &color)
{
    editAxisTitle(m_plot, axis, [&color](QwtText &title) { title.setColor(color); });
    emit modifiedGraph();
}

void Graph::setXAxisTitleColor(const QColor &color)
{
    setAxisTitleColor(QwtPlot::xBottom, color);
}

void Graph::setYAxisTitleColor(const QColor &color)
{
    setAxisTitleColor(QwtPlot::yLeft, color);
}

void Graph::setRightAxisTitleColor(const QColor &color)
{
    setAxisTitleColor(QwtPlot::yRight, color);
}

void Graph::setTopAxisTitleColor(const QColor &color)
{
    setAxisTitleColor(QwtPlot::xTop, color);
}

void Graph::setAxesTitleColor(const QStringList &fields)
{
    // Entry 0 is skipped, so entry 1 colours the title of axis 0 (yLeft) and entry 4 that of axis
    // 3 (xTop). Missing entries leave their titles unchanged.
    for (int i = 1; i < qMin(axisCount + 1, fields.size()); ++i) {
        const QColor color(fields.at(i));
        editAxisTitle(m_plot, i - 1, [&color](QwtText &title) { title.setColor(color); });
    }
}

int Graph::axisTitleAlignment(int axis) const
{
    return m_plot->axisTitle(axis).renderFlags();
}

void Graph::setAxisTitleAlignment(int axis, int alignment)
{
    // The value replaces the whole set of render flags, so text flags set earlier, such as word
    // wrapping, are lost unless the new value contains them.
    editAxisTitle(m_plot, axis, [alignment](QwtText &title) { title.setRenderFlags(alignment); });
    m_plot->replot();
    emit modifiedGraph();
}

void Graph::setXAxisTitleAlignment(int alignment)
{
    setAxisTitleAlignment(QwtPlot::xBottom, alignment);
}

void Graph::setYAxisTitleAlignment(int alignment)
{
    setAxisTitleAlignment(QwtPlot::yLeft, alignment);
}

void Graph::setRightAxisTitleAlignment(int alignment)
{
    setAxisTitleAlignment(QwtPlot::yRight, alignment);
}

void Graph::setTopAxisTitleAlignment(int alignment)
{
    setAxisTitleAlignment(QwtPlot::xTop, alignment);
}

void Graph::setAxesTitlesAlignment(const QStringList &fields)
{
    // As with the title colours, entry i belongs to axis i - 1. An entry that is not a number
    // gives flags of 0.
    for (int i = 1; i < qMin(axisCount + 1, fields.size()); ++i) {
        const int alignment = fields.at(i).toInt();
        editAxisTitle(m_plot, i - 1,
                      [alignment](QwtText &title) { title.setRenderFlags(alignment); });
    }
}

// Numbers

void Graph::initFonts(const QFont &titleFont, const QFont &numbersFont)
{
    // Sets fonts for each axis, enabled or not, without a replot or a modifiedGraph signal.
    for (int axis = 0; axis < axisCount; ++axis) {
        m_plot->setAxisFont(axis, numbersFont);
        editAxisTitle(m_plot, axis, [&titleFont](QwtText &title) { title.setFont(titleFont); });
    }
}

QFont Graph::axisFont(int axis) const
{
    return m_plot->axisFont(axis);
}

void Graph::setAxisFont(int axis, const QFont &font)
{
    m_plot->setAxisFont(axis, font);
    m_plot->replot();
    emit modifiedGraph();
}

void Graph::setAxesColors(const QStringList &colors)
{
    // Qwt paints the backbone and ticks of a scale in the WindowText role and its labels in the
    // Text role, which is why axis and number colours can differ.
    setPaletteColors(m_plot, colors, QPalette::WindowText);
}

void Graph::setAxesNumColors(const QStringList &colors)
{
    setPaletteColors(m_plot, colors, QPalette::Text);
}

QStringList Graph::axesColors() const
{
    return paletteColorNames(m_plot, QPalette::WindowText);
}

QStringList Graph::axesNumColors() const
{
    return paletteColorNames(m_plot, QPalette::Text);
}

QColor Graph::axisColor(int axis) const
{
    return paletteColor(m_plot->axisWidget(axis), QPalette::WindowText);
}

QColor Graph::axisNumbersColor(int axis) const
{
    return paletteColor(m_plot->axisWidget(axis), QPalette::Text);
}

// Ticks and tick labels

int Graph::minorTickLength() const
{
    return m_plot->minorTickLength();
}

int Graph::majorTickLength() const
{
    return m_plot->majorTickLength();
}

void Graph::setAxisTicksLength(int axis, int majTicksType, int minTicksType, int minLength,
                               int majLength)
{
    ScaleDraw *draw = m_plot->scaleDraw(axis);
    if (!draw)
        return;
    // The plot is given the full lengths, before the reductions below, so minorTickLength and
    // majorTickLength do not depend on the tick types of one axis. The reduced values go only to
    // this axis's draw.
    m_plot->setTickLength(minLength, majLength);
    draw->setMajorTicksStyle(majTicksType);
    draw->setMinorTicksStyle(minTicksType);
    draw->enableComponent(QwtAbstractScaleDraw::Ticks,
                          majTicksType != ScaleDraw::NoTicks || minTicksType != ScaleDraw::NoTicks);

    // The outward lengths place the labels, so inward major ticks still leave a minor length.
    if (drawnInside(majTicksType))
        majLength = minLength;
    // This has to follow the major length, which may have just been taken from minLength. With
    // lengths 5 and 9 and both types In, the major length becomes 5 and the minor 0; the other way
    // round both would be 0 and the labels would move up to the axis.
    if (drawnInside(minTicksType))
        minLength = 0;
    draw->setTickLength(QwtScaleDiv::MinorTick, minLength);
    draw->setTickLength(QwtScaleDiv::MediumTick, minLength);
    draw->setTickLength(QwtScaleDiv::MajorTick, majLength);
}

void Graph::setTicksLength(int minLength, int majLength)
{
    // Each axis keeps its own tick types; only the two lengths are shared by all of them.
    const QList<int> majorTypes = m_plot->getMajorTicksType();
    const QList<int> minorTypes = m_plot->getMinorTicksType();
    for (int axis = 0; axis < axisCount; ++axis)
        setAxisTicksLength(axis, majorTypes.at(axis), minorTypes.at(axis), minLength, majLength);
}

void Graph::changeTicksLength(int minLength, int majLength)
{
    if (minLength == minorTickLength() && majLength == majorTickLength())
        return;
    setTicksLength(minLength, majLength);

    // Switching the axes off and on lays out the scales for the new lengths.
    m_plot->hide();
    for (int axis = 0; axis < axisCount; ++axis) {
        // Only enabled axes are toggled, so disabled ones stay off. The plot is hidden meanwhile,
        // which keeps the states in between off the screen.
        if (m_plot->axisEnabled(axis)) {
            m_plot->enableAxis(axis, false);
            m_plot->enableAxis(axis, true);
        }
    }
    m_plot->replot();
    m_plot->show();
    emit modifiedGraph();
}

void Graph::setMajorTicksType(const QList<int> &types)
{
    if (types == m_plot->getMajorTicksType())
        return;
    for (int axis = 0; axis < qMin(axisCount, types.size()); ++axis) {
        ScaleDraw *draw = m_plot->scaleDraw(axis);
        const bool outward = !drawnInside(types.at(axis));
        draw->enableComponent(QwtAbstractScaleDraw::Ticks, outward);
        // The full lengths are put back here because setAxisTicksLength may have shortened them
        // while the ticks pointed inwards.
        if (outward) {
            draw->setTickLength(QwtScaleDiv::MinorTick, minorTickLength());
            draw->setTickLength(QwtScaleDiv::MediumTick, minorTickLength());
            draw->setTickLength(QwtScaleDiv::MajorTick, majorTickLength());
        }
        m_plot->setMajorTicksType(axis, types.at(axis));
    }
}

void Graph::setMinorTicksType(const QList<int> &types)
{
    if (types == m_plot->getMinorTicksType())
        return;
    for (int axis = 0; axis < qMin(axisCount, types.size()); ++axis)
        m_plot->setMinorTicksType(axis, types.at(axis));
}

// Hands the types to the plot only. Unlike the QList overload it leaves the tick lengths and the
// Ticks component of the scale draws untouched, so those need setting separately, for instance
// through setTicksLength.
void Graph::setMajorTicksType(const QStringList &types)
{
    setTicksTypes(m_plot, types, &Plot::setMajorTicksType);
}

void Graph::setMinorTicksType(const QStringList &types)
{
    setTicksTypes(m_plot, types, &Plot::setMinorTicksType);
}

void Graph::setEnabledTickLabels(const QStringList &labelsOn)
{
    // Just the exact text "1" shows labels; any other entry hides them. Axes past the end of the
    // list keep their state.
    for (int axis = 0; axis < qMin(axisCount, labelsOn.size()); ++axis)
        m_plot->scaleDraw(axis)->enableComponent(QwtAbstractScaleDraw::Labels,
                                                 labelsOn.at(axis) == QLatin1String("1"));
}

QStringList Graph::enabledTickLabels() const
{
    QStringList labelsOn;
    for (int axis = 0; axis < axisCount; ++axis) {
        const bool on = m_plot->axisScaleDraw(axis)->hasComponent(QwtAbstractScaleDraw::Labels);
        labelsOn << QString::number(on ? 1 : 0);
    }
    return labelsOn;
}

// On the horizontal axes the sign of the angle picks the side of the tick on which a label lies,
// so that a slanted label has an end at its tick. An angle of 45 aligns right on xBottom and left
// on xTop, -45 does the opposite, and 0 centres the labels again. Vertical axes keep their
// alignment and only rotate.
void Graph::setAxisLabelRotation(int axis, int rotation)
{
    const Qt::Alignment towardsStart = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment towardsEnd = Qt::AlignLeft | Qt::AlignVCenter;
    if (axis == QwtPlot::xBottom) {
        m_plot->setAxisLabelAlignment(axis, rotation > 0   ? towardsStart
                                            : rotation < 0 ? towardsEnd
                                                           : Qt::AlignHCenter | Qt::AlignBottom);
    } else if (axis == QwtPlot::xTop) {
        m_plot->setAxisLabelAlignment(axis, rotation > 0   ? towardsEnd
                                            : rotation < 0 ? towardsStart
                                                           : Qt::AlignHCenter | Qt::AlignTop);
    }
    m_plot->setAxisLabelRotation(axis, rotation);
}

int Graph::labelsRotation(int axis) const
{
    const QwtScaleDraw *draw = m_plot->axisScaleDraw(axis);
    // The fraction is cut off, so a rotation of 22.5 is reported as 22.
    return draw ? int(draw->labelRotation()) : 0;
}

// Label formats

void Graph::installScaleDraw(int axis, ScaleDraw *draw, bool labelsOn)
{
    // With labelsOn false the Labels component stays as the new draw already has it; it is not
    // switched off.
    if (labelsOn)
        draw->enableComponent(QwtAbstractScaleDraw::Labels, true);
    // The new draw gets the axis's present division at once, so it has the right ticks before the
    // next replot.
    draw->setScaleDiv(m_plot->axisScaleDiv(axis));
    // The plot takes ownership of the new draw and deletes the previous one. Callers must be done
    // with their pointer to the current draw by now.
    m_plot->setAxisScaleDraw(axis, draw);
}

void Graph::setLabelsNumericFormat(int axis, int format, int prec, const QString &formula)
{
    const ScaleDraw *current = m_plot->scaleDraw(axis);
    if (!current)
        return;
    m_axesTypes[axis] = Numeric;
    m_axesFormulas[axis] = formula;

    // Format 3 needs its own draw class, which gets the formula through a setter instead of the
    // constructor. It is installed without forcing the labels on.
    if (format == 3) {
        auto *draw = new QwtSupersciptsScaleDraw(*current);
        draw->setFormula(formula);
        draw->setLabelFormat('s', prec);
        installScaleDraw(axis, draw, false);
        return;
    }
    auto *draw = new ScaleDraw(*current, formula);
    char character;
    int copiedPrecision;
    // Reads the format character the new draw starts with, so a format other than 0 to 3 keeps
    // that character. The precision read along with it is dropped in favour of prec.
    draw->labelFormat(character, copiedPrecision);
    switch (format) {
    case 0:
        character = 'g';
        break;
    case 1:
        character = 'f';
        break;
    case 2:
        character = 'e';
        break;
    }
    draw->setLabelFormat(character, prec);
    installScaleDraw(axis, draw);
}

void Graph::setLabelsNumericFormat(int axis, const QStringList &formats)
{
    // Axes with hidden labels or another label type are skipped, because the setter called below
    // would turn them into numeric axes and, for formats other than 3, show their labels.
    const ScaleDraw *draw = m_plot->scaleDraw(axis);
    if (!draw || !draw->hasComponent(QwtAbstractScaleDraw::Labels)
        || m_axesTypes.at(axis) != Numeric)
        return;
    // The list holds a format and a precision for each axis in turn: axis 2 reads entries 4 and 5.
    // Missing entries read as 0, which means format 'g' with precision 0.
    setLabelsNumericFormat(axis, formats.value(2 * axis).toInt(),
                           formats.value(2 * axis + 1).toInt(), m_axesFormulas.at(axis));
}

void Graph::setLabelsNumericFormat(const QStringList &formats)
{
    for (int axis = 0; axis < axisCount; ++axis)
        setLabelsNumericFormat(axis, formats);
}

void Graph::setLabelsDateTimeFormat(int axis, int type, const QString &formatInfo)
{
    const ScaleDraw *current = m_plot->scaleDraw(axis);
    if (!current)
        return;
    // The info has the form "origin;format". For type Time, ";hh:mm" gives an empty origin, which
    // becomes 12:00, and the format "hh:mm". A missing or empty format is reported and leaves the
    // axis as it was.
    const QStringList parts = formatInfo.split(QLatin1Char(';'));
    if (parts.size() < 2 || parts.at(1).isEmpty()) {
        MessageBoxHook::show(QMessageBox::Critical, this, tr("Error"),
                             tr("Couldn't change the axis type to the requested format!"));
        return;
    }
    const QString &origin = parts.at(0);
    const QString &format = parts.at(1);

    // Stored files carry these patterns as they are, literal letters and all.
    ScaleDraw *draw;
    switch (type) {
    case Date:
        draw = new DateScaleDraw(*current, QDate::fromString(origin, QStringLiteral("YYYY-MM-DD")),
                                 format);
        break;
    case DateTime:
        draw = new DateTimeScaleDraw(
            *current, QDateTime::fromString(origin, QStringLiteral("YYYY-MM-DDTHH:MM:SS")), format);
        break;
    case Time:
        draw = new TimeScaleDraw(
            *current, origin.isEmpty() ? QTime(12, 0) : QTime::fromString(origin, Qt::TextDate),
            format);
        break;
    default:
        return;
    }
    draw->enableComponent(QwtAbstractScaleDraw::Backbone, m_drawAxesBackbone);
    installScaleDraw(axis, draw);
    // Recorded only once the draw is installed, so a rejected format or type leaves the lists
    // matching the draw still in use.
    m_axesTypes[axis] = type;
    m_axesFormatInfo[axis] = formatInfo;
}

void Graph::setLabelsDayFormat(int axis, int format)
{
    const ScaleDraw *current = m_plot->scaleDraw(axis);
    if (!current)
        return;
    m_axesTypes[axis] = Day;
    // The number is stored as text because the format infos of all label types share one string
    // list.
    m_axesFormatInfo[axis] = QString::number(format);
    installScaleDraw(axis, new WeekDayScaleDraw(*current, format));
}

void Graph::setLabelsMonthFormat(int axis, int format)
{
    const ScaleDraw *current = m_plot->scaleDraw(axis);
    if (!current)
        return;
    m_axesTypes[axis] = Month;
    m_axesFormatInfo[axis] = QString::number(format);
    installScaleDraw(axis, new MonthScaleDraw(*current, format));
}

void Graph::setLabelsTextFormat(int axis, const Column *column, int startRow, int endRow)
{
    const ScaleDraw *current = m_plot->scaleDraw(axis);
    const auto *table =
        column ? qobject_cast<const future::Table *>(column->parentAspect()) : nullptr;
    // The column must belong to a future::Table, whose name goes into the format info; otherwise
    // the axis keeps its present labels.
    if (!current || !table)
        return;
    m_axesTypes[axis] = Txt;
    m_axesFormatInfo[axis] = table->name() + QLatin1Char('_') + column->name();

    // Rows past the end are invalid anyway.
    QMap<int, QString> labels;
    // Rows count from 0 but labels sit at scale values from 1, hence row + 1. With startRow 0,
    // endRow 9 and 5 rows, rows 0 to 4 label the values 1 to 5; if row 2 is invalid, value 3
    // simply has no label.
    for (int row = qMax(0, startRow); row <= qMin(endRow, column->rowCount() - 1); ++row) {
        if (!column->isInvalidAt(row))
            labels.insert(row + 1, column->textAt(row));
    }
    installScaleDraw(axis, new QwtTextScaleDraw(*current, labels));
}

void Graph::setLabelsTextFormat(int axis, Table *table, const QString &columnName)
{
    // A null table and an unknown column name end in the same message, and the axis keeps its
    // labels.
    const Column *column = table ? table->column(columnName) : nullptr;
    if (!column) {
        const QString tracker = Kelvaro::bugTrackerUrl();
        MessageBoxHook::show(
            QMessageBox::Critical, this, tr("Internal Error"),
            tr("<html>Failed to set axis labels on Graph %1. Maybe you're trying to open a "
               "corrupted project file; or there's some problem within Kelvaro. Please "
               "report this as a bug (together with detailed instructions how to reproduce "
               "this message or the corrupted file).<p>")
                    .arg(objectName())
                + QStringLiteral("<a href=\"%1\">%1</a></html>").arg(tracker));
        return;
    }
    // For a column without rows the end is -1, so the loop over the rows does not run and the axis
    // gets an empty set of labels.
    setLabelsTextFormat(axis, column, 0, column->rowCount() - 1);
}

void Graph::setLabelsColHeaderFormat(int axis, Table *table)
{
    if (!table)
        return;
    QMap<int, QString> labels;
    for (int column = 0; column < table->columnCount(); ++column) {
        // The key is the index among all columns, not among the Y columns. In a table with columns
        // X, Y, Y the labels sit at 1 and 2.
        if (table->colPlotDesignation(column) == Kelvaro::Y)
            labels.insert(column, table->colLabel(column));
    }
    setColHeaderLabels(axis, table->name(), labels);
}

void Graph::setColHeaderLabels(int axis, const QString &tableName, const QMap<int, QString> &labels)
{
    const ScaleDraw *current = m_plot->scaleDraw(axis);
    if (!current)
        return;
    m_axesTypes[axis] = ColHeader;
    m_axesFormatInfo[axis] = tableName;
    installScaleDraw(axis, new QwtTextScaleDraw(*current, labels));
}

QList<int> Graph::axesType() const
{
    return m_axesTypes;
}

QString Graph::axisFormatInfo(int axis) const
{
    // value() returns an empty string for an axis number outside the list, where at() would not be
    // allowed.
    return m_axesFormatInfo.value(axis);
}

QStringList Graph::axesLabelsFormatInfo() const
{
    return m_axesFormatInfo;
}

QStringList Graph::getAxesFormulas() const
{
    return m_axesFormulas;
}

void Graph::setAxesFormulas(const QStringList &formulas)
{
    // Axes without an entry get an empty formula. The formulas are only stored here; the scale
    // draws take them up when a numeric format is next set.
    for (int axis = 0; axis < axisCount; ++axis)
        m_axesFormulas[axis] = formulas.value(axis);
}

void Graph::setAxisFormula(int axis, const QString &formula)
{
    if (validAxis(axis))
        m_axesFormulas[axis] = formula;
}

// Distance from the canvas, line width, backbones

void Graph::setAxesBaseline(const QList<int> &margins)
{
    for (int axis = 0; axis < qMin(axisCount, margins.size()); ++axis)
        m_plot->axisWidget(axis)->setMargin(margins.at(axis));
}

void Graph::setAxesBaseline(QStringList &fields)
{
    if (fields.isEmpty())
        return;
    // The first entry is not a margin. It is removed from the caller's own list, so passing the
    // same list twice would drop a real margin the second time.
    fields.removeFirst();
    QList<int> margins;
    for (const QString &field : qAsConst(fields))
        margins << field.toInt();
    setAxesBaseline(margins);
}

QList<int> Graph::axesBaseline() const
{
    QList<int> margins;
    for (int axis = 0; axis < axisCount; ++axis)
        margins << m_plot->axisWidget(axis)->margin();
    return margins;
}

void Graph::setAxesLinewidth(int width)
{
    if (width == m_plot->axesLinewidth())
        return;
    m_plot->setAxesLinewidth(width);
    m_plot->replot();
    emit modifiedGraph();
}

// Unlike setAxesLinewidth, this neither replots nor emits modifiedGraph.
void Graph::loadAxesLinewidth(int width)
{
    m_plot->setAxesLinewidth(width);
}

void Graph::drawAxesBackbones(bool on)
{
    if (on == m_drawAxesBackbone)
        return;
    m_drawAxesBackbone = on;
    applyAxesBackbones(on);
}

// Changes only the scale draws and repaints their widgets. The m_drawAxesBackbone flag, from which
// showAxis and setLabelsDateTimeFormat restore the backbone on new draws, is up to the caller.
void Graph::showAxesBackbones(bool on)
{
    for (int axis = 0; axis < axisCount; ++axis) {
        m_plot->axisScaleDraw(axis)->enableComponent(QwtAbstractScaleDraw::Backbone, on);
        m_plot->axisWidget(axis)->repaint();
    }
}

void Graph::applyAxesBackbones(bool on)
{
    showAxesBackbones(on);
    m_plot->replot();
    emit modifiedGraph();
}

void Graph::loadAxesOptions(const QString &backbones)
{
    // "1" leaves the flag and the draws as they are; any other text, an empty one included,
    // switches the backbones off.
    if (backbones == QLatin1String("1"))
        return;
    m_drawAxesBackbone = false;
    showAxesBackbones(false);
}

// Scales

void Graph::setScale(int axis, double start, double end, double step, int majorTicks,
                     int minorTicks, int type, bool inverted)
{
    if (!validAxis(axis))
        return;
    if (type && !(qMin(start, end) > 0.0)) {
        // 0 and below have no place on a logarithmic scale: the scale shows the positive part
        // of the data instead.
        m_plot->setAxisScaleEngine(axis, new QwtLogScaleEngine);
        m_plot->setAxisAutoScale(axis);
        // Fits the logarithmic scale to the data now, so that the bounds can be read just below
        // instead of after the next replot.
        m_plot->updateAxes();
        const QwtScaleDiv &fitted = m_plot->axisScaleDiv(axis);
        start = qMin(fitted.lowerBound(), fitted.upperBound());
        end = qMax(fitted.lowerBound(), fitted.upperBound());
        // If the fit gives no usable positive range, the scale runs from 1 to 10.
        if (!(start > 0.0) || !(end > start)) {
            start = 1.0;
            end = 10.0;
        }
    }
    QwtScaleEngine *engine =
        type ? static_cast<QwtScaleEngine *>(new QwtLogScaleEngine) : new QwtLinearScaleEngine;
    // The engine is asked for steps between majors, one more than the ticks between them; a
    // single tick asks for three, which the engine rounds to two steps around a middle tick.
    const int minorSteps = minorTicks == 1 ? 3 : minorTicks > 1 ? minorTicks + 1 : minorTicks;
    // The limits are sorted first, so the direction depends on inverted alone: start 10 and end 0
    // without it still give a scale rising from 0 to 10. Four minor ticks ask for 5 steps. A step
    // of 0 lets the engine choose one.
    QwtScaleDiv division =
        engine->divideScale(qMin(start, end), qMax(start, end), majorTicks, minorSteps, step);
    m_plot->setAxisMaxMajor(axis, majorTicks);
    m_plot->setAxisMaxMinor(axis, minorTicks);
    // Both are turned round: the division for the scale shown now, and the engine so that
    // divisions it computes later run the same way.
    if (inverted) {
        engine->setAttribute(QwtScaleEngine::Inverted);
        division.invert();
    }
    m_plot->setAxisScaleEngine(axis, engine);
    // Comes after the tick counts and the engine, since changing those makes Qwt discard an axis's
    // division and compute it again. Set last, this division survives the replot, and it also ends
    // autoscaling for the axis.
    m_plot->setAxisScaleDiv(axis, division);
    setZoomBases();
    // Keeps the step as requested, which may be 0, not the one the engine settled on.
    m_axisSteps[axis] = step;

    if (axis == QwtPlot::yLeft || axis == QwtPlot::xBottom) {
        updateSecondaryAxis(QwtPlot::xTop);
        updateSecondaryAxis(QwtPlot::yRight);
    }
    m_plot->replot();
    updateMarkersBoundingRect();
}

void Graph::updatePlot()
{
    // Scales are refitted only while autoscaling is on, no zoom is active and no tool is in use;
    // otherwise the data are redrawn on the present scales.
    redrawData(m_autoscale && !zoomOn() && !m_activeTool);
}

void Graph::redrawData(bool autoscale)
{
    // This only marks the axes for autoscaling. Their divisions change in the replot below, which
    // is why the first snapshot can still be taken after it.
    if (autoscale) {
        for (int axis = 0; axis < axisCount; ++axis)
            m_plot->setAxisAutoScale(axis);
    }
    const AxesScales before(m_plot);
    // The scales, the layout a shown plot asks for and a redraw, which is painted once the
    // event loop runs: the markers and secondary axes set below are drawn with it.
    m_plot->replot();
    // Taken before the secondary axes are updated, so the comparison further down also notices a
    // division or engine changed by those calls alone. If nothing changes at all, the first replot
    // is the only one.
    const AxesScales rescaled(m_plot);
    // The layout is redone for the markers and for scales that changed; with neither the
    // old one holds.
    const bool changed = rescaled != before;
    if (changed || !m_lineMarkerKeys.isEmpty() || !m_textMarkerKeys.isEmpty()
        || !m_imageMarkerKeys.isEmpty())
        placeMarkers();
    updateSecondaryAxis(QwtPlot::xTop);
    updateSecondaryAxis(QwtPlot::yRight);
    // New secondary scales, and the borders that follow changed primary ones, reach their
    // widgets in a replot.
    if (changed || AxesScales(m_plot) != rescaled)
        m_plot->replot();
    // Runs last so that the zoom bases come from the final scales, secondary axes included.
    setZoomBases();
}
