// The coordinate system of a 3D plot window: axis titles and fonts, number font, tick counts
// and lengths, limits and scale types. Setters act on the four parallel axes of a direction
// (0 x, 1 y, 2 z); getters read the first of them.

#include "plot3d/Graph3D.h"

#include "plot3d/UserFunction.h"

#include <QtGlobal>

namespace {

//! The four axes of each direction x, y, z; the first one is read, all four are set.
const Qwt3D::AXIS directionAxes[3][4] = {
    {Qwt3D::X1, Qwt3D::X2, Qwt3D::X3, Qwt3D::X4},
    {Qwt3D::Y1, Qwt3D::Y2, Qwt3D::Y3, Qwt3D::Y4},
    {Qwt3D::Z1, Qwt3D::Z2, Qwt3D::Z3, Qwt3D::Z4},
};

// Guards each index taken from a caller before it reaches the three-row tables; -1 and 3 both
// fail.
bool isDirection(int direction)
{
    return direction >= 0 && direction < 3;
}

//! \a font with its size times \a factor; a size the toolkit would refuse is kept.
QFont scaled(QFont font, double factor)
{
    // Qt reports a point size of -1 for a font sized in pixels, so with a positive factor the
    // product is negative and the font comes back unchanged. A 10 point font with factor 1.5
    // becomes 15 points.
    const double size = font.pointSizeF() * factor;
    if (size > 0)
        font.setPointSizeF(size);
    return font;
}

//! A font as project lines keep it: a tag, then family, point size, weight and italic.
QFont fontFromFields(const QStringList &fields)
{
    // Index 0 is the tag and is skipped. Fields missing at the end read as empty strings and
    // convert to 0, so a short line gives a non-italic font rather than an error.
    return QFont(fields.value(1), fields.value(2).toInt(), fields.value(3).toInt(),
                 fields.value(4).toInt() != 0);
}

//! The library raises a tick count below 1 to 1 itself; doing it here keeps what is read back
//! equal to what the plot draws.
int tickCount(const QString &text)
{
    // Text that is no integer converts to 0 and therefore also ends up as 1.
    return qMax(1, text.toInt());
}

QString numberText(double value)
{
    // Six significant digits are kept: 1234567 becomes 1.23457e+06, so text read back need not
    // equal the exact double.
    return QString::number(value, 'g', 6);
}

} // namespace

// The pointers refer to axes held by the plot's coordinate system; the caller doesn't own them. A
// direction out of range gives an empty list, so loops over the result do nothing.
std::vector<Qwt3D::Axis *> Graph3D::axesOf(int direction)
{
    std::vector<Qwt3D::Axis *> axes;
    if (isDirection(direction)) {
        for (Qwt3D::AXIS which : directionAxes[direction])
            axes.push_back(&m_surfacePlot->coordinates()->axes[which]);
    }
    return axes;
}

void Graph3D::setAxesLabels(const QStringList &labels)
{
    // The titles are kept here as well as on the axes, so that resetAxesLabels() can apply them
    // again later. Nothing is redrawn at this point.
    m_axisTitles = labels;
    resetAxesLabels();
}

void Graph3D::resetAxesLabels()
{
    for (int direction = 0; direction < 3; ++direction) {
        // A list with fewer than three titles leaves the remaining directions with an empty label.
        for (Qwt3D::Axis *each : axesOf(direction))
            each->setLabelString(m_axisTitles.value(direction));
    }
}

void Graph3D::updateLabel(int direction, const QString &title, const QFont &font)
{
    if (isDirection(direction)) {
        if (m_axisTitles.value(direction) != title) {
            for (Qwt3D::Axis *each : axesOf(direction))
                each->setLabelString(title);
            m_axisTitles[direction] = title;
        }
        // The first axis stands for all four in this comparison, which holds as long as fonts are
        // set on the four together.
        if (axis(directionAxes[direction][0]).labelFont() != font) {
            for (Qwt3D::Axis *each : axesOf(direction))
                each->setLabelFont(font);
        }
    }
    // Reached for an unknown direction or unchanged values too, so each call redraws and signals a
    // modification.
    redrawPlot();
    emit modified();
}

void Graph3D::setXAxisLabelFont(const QFont &font)
{
    for (Qwt3D::Axis *each : axesOf(0))
        each->setLabelFont(font);
}

void Graph3D::setYAxisLabelFont(const QFont &font)
{
    for (Qwt3D::Axis *each : axesOf(1))
        each->setLabelFont(font);
}

void Graph3D::setZAxisLabelFont(const QFont &font)
{
    for (Qwt3D::Axis *each : axesOf(2))
        each->setLabelFont(font);
}

void Graph3D::setXAxisLabelFont(const QStringList &fields)
{
    setXAxisLabelFont(fontFromFields(fields));
}

void Graph3D::setYAxisLabelFont(const QStringList &fields)
{
    setYAxisLabelFont(fontFromFields(fields));
}

void Graph3D::setZAxisLabelFont(const QStringList &fields)
{
    setZAxisLabelFont(fontFromFields(fields));
}

// This overload redraws at once; the one taking project fields sets the font without a redraw.
void Graph3D::setNumbersFont(const QFont &font)
{
    m_surfacePlot->coordinates()->setNumberFont(font);
    redrawPlot();
}

void Graph3D::setNumbersFont(const QStringList &fields)
{
    m_surfacePlot->coordinates()->setNumberFont(fontFromFields(fields));
}

// Scaling starts from the present sizes, so calls compound: factor 2 followed by 0.5 returns to
// the starting size.
void Graph3D::scaleFonts(double factor)
{
    m_surfacePlot->coordinates()->setNumberFont(scaled(numbersFont(), factor));

    m_titleTextFont = scaled(m_titleTextFont, factor);
    applyTitleFont();

    for (int direction = 0; direction < 3; ++direction) {
        // The font is read once, before the loop. Reading the first axis again inside it would
        // scale an already scaled font for the other three.
        const QFont font = scaled(axis(directionAxes[direction][0]).labelFont(), factor);
        for (Qwt3D::Axis *each : axesOf(direction))
            each->setLabelFont(font);
    }
}

void Graph3D::adjustLabels(int distance)
{
    if (distance != m_axisTitleDistance) {
        m_axisTitleDistance = distance;
        m_surfacePlot->coordinates()->adjustLabels(distance);
        redrawPlot();
    }
    emit modified();
}

// Gives five texts per direction, fifteen in all: start, end, majors, minors, scale type.
// updateScale() expects the options of one direction in this same order.
QStringList Graph3D::scaleLimits() const
{
    QStringList texts;
    for (int direction = 0; direction < 3; ++direction) {
        const Qwt3D::AXIS first = directionAxes[direction][0];
        const std::pair<double, double> range = limits(first);
        texts << numberText(range.first) << numberText(range.second)
              << QString::number(axis(first).majors()) << QString::number(axis(first).minors())
              << QString::number(m_axisScaleTypes[direction]);
    }
    return texts;
}

void Graph3D::updateScale(int direction, const QStringList &options)
{
    if (!isDirection(direction))
        return;
    // Rebuilding the plot data can issue OpenGL calls, which need this widget's context to be
    // current.
    m_surfacePlot->makeCurrent();
    const Qwt3D::Axis &first = axis(directionAxes[direction][0]);
    const int majors = first.majors();
    const int minors = first.minors();
    std::pair<double, double> ranges[3] = {limits(Qwt3D::X1), limits(Qwt3D::Y1), limits(Qwt3D::Z1)};
    // The names are aliases of the array elements, so writing ranges[direction] changes one of
    // them. With direction 1 and options 0 and 5, y becomes (0, 5) while x and z keep their
    // present limits.
    auto &[x, y, z] = ranges;

    const std::pair<double, double> wanted(options.value(0).toDouble(),
                                           options.value(1).toDouble());
    if (ranges[direction] != wanted) {
        ranges[direction] = wanted;
        if (m_formulaSurface) {
            // The domain and z bounds must be set before create(), which computes the surface from
            // them. The coordinate system is then rebuilt to the same box.
            m_formulaSurface->setDomain(x.first, x.second, y.first, y.second);
            m_formulaSurface->setMinZ(z.first);
            m_formulaSurface->setMaxZ(z.second);
            m_surfacePlot->clearHeightRange();
            m_formulaSurface->create();
            rebuildCoordinateSystem(Qwt3D::Triple(x.first, y.first, z.first),
                                    Qwt3D::Triple(x.second, y.second, z.second));
        } else {
            updateScales(x.first, x.second, y.first, y.second, z.first, z.second);
        }
        setLegendLimits(z.first, z.second);
    }

    const QString scaleType = options.value(4);
    // Text other than "0" selects the logarithmic scale. This follows the range change, because a
    // rebuild there applies the scale types stored so far.
    if (QString::number(m_axisScaleTypes[direction]) != scaleType)
        setScaleType(direction, scaleType == QLatin1String("0") ? 0 : 1);

    const int newMajors = tickCount(options.value(2));
    if (newMajors != majors) {
        for (Qwt3D::Axis *each : axesOf(direction))
            each->setMajors(newMajors);
    }
    const int newMinors = tickCount(options.value(3));
    if (newMinors != minors) {
        for (Qwt3D::Axis *each : axesOf(direction))
            each->setMinors(newMinors);
    }

    update();
    emit modified();
}

// The direction indexes the tables unchecked, so callers must pass 0 to 2. Type 0 is linear and
// other values are logarithmic; the number is stored as given.
void Graph3D::setScaleType(int direction, int type)
{
    const Qwt3D::SCALETYPE scale = type == 0 ? Qwt3D::LINEARSCALE : Qwt3D::LOG10SCALE;
    m_surfacePlot->setAxisScale(directionAxes[direction][0], scale);
    // The legend shows z values, so its scale has to follow the z axis.
    if (direction == 2)
        m_surfacePlot->setLegendScale(scale);
    m_axisScaleTypes[direction] = type;
}

void Graph3D::rebuildCoordinateSystem(const Qwt3D::Triple &first, const Qwt3D::Triple &second)
{
    m_surfacePlot->createCoordinateSystem(first, second);
    // The new axes are linear; those meant to be logarithmic would draw otherwise than the
    // scale type kept (and saved) for them says.
    for (int direction = 0; direction < 3; ++direction) {
        if (m_axisScaleTypes[direction] != 0)
            setScaleType(direction, m_axisScaleTypes[direction]);
    }
}

// The six counts carry no tag, a form setTicks() accepts directly.
QStringList Graph3D::scaleTicks() const
{
    QStringList counts;
    for (const auto &axes : directionAxes) {
        const Qwt3D::Axis &first = axis(axes[0]);
        counts << QString::number(first.majors()) << QString::number(first.minors());
    }
    return counts;
}

void Graph3D::setTicks(const QStringList &counts)
{
    // A project line carries a tag before the six counts.
    const int offset = counts.size() == 6 ? 0 : 1;
    for (int direction = 0; direction < 3; ++direction) {
        // With a tag the offset is 1, so z reads indices 5 and 6; without one it reads 4 and 5. A
        // missing count becomes 1.
        const int majors = tickCount(counts.value(offset + 2 * direction));
        const int minors = tickCount(counts.value(offset + 2 * direction + 1));
        for (Qwt3D::Axis *each : axesOf(direction)) {
            each->setMajors(majors);
            each->setMinors(minors);
        }
    }
}

QStringList Graph3D::axisTickLengths() const
{
    QStringList lengths;
    for (const auto &axes : directionAxes) {
        double majorLength = 0;
        double minorLength = 0;
        axis(axes[0]).ticLength(majorLength, minorLength);
        lengths << numberText(majorLength) << numberText(minorLength);
    }
    return lengths;
}

void Graph3D::setTickLengths(const QStringList &lengths)
{
    // A project line carries a tag before the six lengths.
    QStringList values = lengths;
    // Works on a copy because the argument is const. Lists of six or fewer are taken as untagged,
    // and missing lengths become 0.
    if (values.size() > 6)
        values.removeFirst();
    for (int direction = 0; direction < 3; ++direction) {
        const double majorLength = values.value(2 * direction).toDouble();
        const double minorLength = values.value(2 * direction + 1).toDouble();
        for (Qwt3D::Axis *each : axesOf(direction))
            each->setTicLength(majorLength, minorLength);
    }
}

void Graph3D::updateTickLength(int direction, double majorLength, double minorLength)
{
    if (isDirection(direction)) {
        double presentMajor = 0;
        double presentMinor = 0;
        axis(directionAxes[direction][0]).ticLength(presentMajor, presentMinor);
        // Both lengths are set together, so a change in either one rewrites the pair on all four
        // axes.
        if (presentMajor != majorLength || presentMinor != minorLength) {
            for (Qwt3D::Axis *each : axesOf(direction))
                each->setTicLength(majorLength, minorLength);
        }
    }
    // Redraws even when nothing changed, but unlike updateLabel() emits no modified().
    redrawPlot();
}
