/*
 * Turns tick values into label texts, optionally through a formula in one variable, and decides
 * which ticks are drawn. label() sends the value through transformValue(), which binds it to a
 * parser and evaluates the formula, and then formats the result; cyclicName() takes the same route
 * to a name that repeats with a period. The setters for formula and format clear the toolkit's
 * label cache, which holds texts by tick value and would go on showing the old ones.
 */
#include "plot2d/ScaleDraw.h"

#include "scripting/MyParser.h"

#include <qwt_scale_map.h>
#include <qwt_transform.h>

#include <cmath>

ScaleDraw::ScaleDraw(const QString &formula) : m_formula(formula)
{ }

ScaleDraw::ScaleDraw(const ScaleDraw &other, const QString &formula)
    : m_formula(formula),
      m_format(other.m_format),
      m_precision(other.m_precision),
      m_minorTicksStyle(other.m_minorTicksStyle),
      m_majorTicksStyle(other.m_majorTicksStyle)
{
    // The toolkit's scale draw cannot be copied as a whole.
    for (const ScaleComponent component : {Backbone, Ticks, Labels})
        enableComponent(component, other.hasComponent(component));
    for (int type = QwtScaleDiv::MinorTick; type < QwtScaleDiv::NTickTypes; ++type) {
        const auto tickType = static_cast<QwtScaleDiv::TickType>(type);
        setTickLength(tickType, other.tickLength(tickType));
    }
    setSpacing(other.spacing());
    setPenWidth(other.penWidth());
    setMinimumExtent(other.minimumExtent());
    setAlignment(other.alignment());
    setLabelRotation(other.labelRotation());
    setLabelAlignment(other.labelAlignment());
    setScaleDiv(other.scaleDiv());
    // setTransformation() takes ownership, so this scale draw gets a copy and the other one keeps
    // its own object.
    if (const QwtTransform *transformation = other.scaleMap().transformation())
        setTransformation(transformation->copy());
    move(other.pos());
    setLength(other.length());
}

void ScaleDraw::setFormula(const QString &formula)
{
    m_formula = formula;
    invalidateCache();
}

double ScaleDraw::transformValue(double value) const
{
    if (m_formula.isEmpty())
        return value;
    try {
        MyParser parser;
        // The parser keeps the address, not the value, so this variable has to live until Eval()
        // is done. A formula that cannot be parsed or evaluated gives 0.
        double tick = value;
        setFormulaOf(parser, m_formula, &tick);
        return parser.Eval();
    } catch (const mu::ParserError &) {
        return 0.0;
    }
}

void ScaleDraw::setFormulaOf(MyParser &parser, const QString &formula, double *value)
{
    parser.setExpression(formula);
    // Decided by whole names, which the parser lists before any is defined: "exp(y)" is
    // written in y though it holds the letter x, and "x+y" names a y the axis does not have.
    const bool inX = parser.GetUsedVar().count("x") > 0;
    // A formula with both names gets only x; y stays undefined and evaluation throws a parser
    // error.
    parser.DefineVar(inX ? "x" : "y", value);
}

void ScaleDraw::setLabelFormat(char format, int precision)
{
    m_format = format;
    m_precision = precision;
    invalidateCache();
}

void ScaleDraw::labelFormat(char &format, int &precision) const
{
    format = m_format;
    precision = m_precision;
}

QwtText ScaleDraw::label(double value) const
{
    return QwtText(QLocale().toString(transformValue(value), m_format, m_precision));
}

void ScaleDraw::drawTick(QPainter *painter, double value, double length) const
{
    // A tick drawn only inside the canvas is the plot widget's to draw.
    const auto outward = [](int style) {
        return style != NoTicks && style != In;
    };
    const QwtScaleDiv &division = scaleDiv();
    // A value in none of the three tick lists passes both tests and is drawn.
    if (division.ticks(QwtScaleDiv::MajorTick).contains(value)) {
        if (!outward(m_majorTicksStyle))
            return;
    } else if (division.ticks(QwtScaleDiv::MediumTick).contains(value)
               || division.ticks(QwtScaleDiv::MinorTick).contains(value)) {
        if (!outward(m_minorTicksStyle))
            return;
    }
    QwtScaleDraw::drawTick(painter, value, length);
}

QString ScaleDraw::cyclicName(double value, int period, int style, LocaleName name) const
{
    // With period 7, 9 gives 2, 7 gives 0 and then 7, and -1 gives 6, so the entry ends up between
    // 1 and 7.
    const double remainder = std::fmod(std::trunc(transformValue(value)), period);
    if (std::isnan(remainder)) // an infinite or undefined value names nothing
        return QString();
    int entry = int(remainder);
    if (entry <= 0)
        entry += period;
    // Names follow the system locale, whereas label() formats with the default one.
    const QLocale locale = QLocale::system();
    switch (style) {
    case Abbreviated:
        return (locale.*name)(entry, QLocale::ShortFormat);
    case Full:
        return (locale.*name)(entry, QLocale::LongFormat);
    case FirstLetter:
        return (locale.*name)(entry, QLocale::ShortFormat).left(1);
    default:
        return QString();
    }
}
