// The "<graph>" section of the project text: one layer as lines of a key and tab-separated
// fields, in the order in which the project reader needs them.

#include "plot2d/Graph.h"

#include "plot2d/ArrowMarker.h"
#include "plot2d/BoxCurve.h"
#include "plot2d/DataCurve.h"
#include "plot2d/FontFields.h"
#include "plot2d/FunctionCurve.h"
#include "plot2d/Grid.h"
#include "plot2d/ImageMarker.h"
#include "plot2d/Legend.h"
#include "plot2d/Plot.h"
#include "plot2d/QwtBarCurve.h"
#include "plot2d/QwtErrorPlotCurve.h"
#include "plot2d/QwtHistogram.h"
#include "plot2d/QwtPieCurve.h"
#include "plot2d/ScaleDraw.h"
#include "plot2d/Spectrogram.h"
#include "plot2d/VectorCurve.h"
#include "widgets/ColorBox.h"
#include "widgets/PatternBox.h"
#include "widgets/SymbolBox.h"

#include <QMetaEnum>

#include <qwt_plot_canvas.h>
#include <qwt_scale_engine.h>
#include <qwt_scale_widget.h>
#include <qwt_symbol.h>

#include <stdexcept>

namespace {

// Bounds the axis loops below. The per-axis lists read with at(), such as m_axesFormulas and
// m_axesTypes, therefore need an entry for each of these ids.
constexpr int axisCount = QwtPlot::axisCnt;
const QChar tab = QLatin1Char('\t');
const QChar lineBreak = QLatin1Char('\n');
//! Where a title is not shown its alignment is written as centred.
constexpr int hiddenTitleAlignment = Qt::AlignHCenter;

//! \a key and \a fields separated by tabs, ended by a line break.
QString line(const QString &key, const QStringList &fields)
{
    // An empty list leaves the key alone with no tab after it. No tab follows the last field
    // either, which is the difference from lineWithTrailingTab().
    return (QStringList(key) + fields).join(tab) + lineBreak;
}

//! As line(), with a tab after every field.
QString lineWithTrailingTab(const QString &key, const QStringList &fields)
{
    // Fields "1" and "0" under the key K give K, tab, 1, tab, 0, tab, break. Splitting such a line
    // at tabs yields one more, empty, entry at the end.
    QString text = key + tab;
    for (const QString &field : fields)
        text += field + tab;
    return text + lineBreak;
}

//! A tag line: the closing tag follows the last field directly.
QString tagLine(const QString &tag, const QStringList &fields)
{
    // The opening tag is joined like a key, so a tab separates it from the first field. No tab
    // stands before the closing tag, so the last field and the closing tag share one tab-separated
    // piece.
    QString text = (QStringList(QLatin1Char('<') + tag + QLatin1Char('>')) + fields).join(tab);
    return text + QStringLiteral("</") + tag + QStringLiteral(">\n");
}

// Fifteen significant digits keep binary rounding noise out of the text: 0.1 + 0.2 is written as
// 0.3. Fields that need less pass 6. Trailing zeros are dropped by the 'g' format, and very large
// or small values switch to an exponent.
QString number(double value, int precision = 15)
{
    return QString::number(value, 'g', precision);
}

// Keeps integers and plain enum values out of the floating-point overload. Other integer types,
// such as size_t, would be ambiguous between the two, so they have to be cast to int first.
QString number(int value)
{
    return QString::number(value);
}

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

QString colorIndex(const QColor &color)
{
    return number(ColorBox::colorIndex(color));
}

//! A title as one field: its line breaks as "<br>", which the title shows as breaks again. A
//! tab would split it and shift every later field of the line, so it is written as a blank.
QString titleField(QString text)
{
    text.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    text.replace(tab, QLatin1Char(' '));
    return text;
}

//! One field per axis id, made by \a each.
template <typename Value>
QStringList axisFields(Value each)
{
    // The position of a field is its axis id, so each must return a field for a disabled axis too;
    // leaving one out would move the later axes down by one.
    QStringList fields;
    for (int axis = 0; axis < axisCount; ++axis)
        fields << each(axis);
    return fields;
}

//! The formula lines of a function curve, each ended by a line break: a formula read back
//! from the text keeps the break after its last line and is not given a second one, so
//! that every save writes the same lines.
QString formulaBlocks(const QStringList &formulas)
{
    QString text;
    // Taken by value because a break may be appended; the curve's own list stays as it is. The
    // formulas "x" and "x" plus a break both give the same three lines.
    for (QString formula : formulas) {
        if (!formula.endsWith(lineBreak))
            formula += lineBreak;
        text += QStringLiteral("<formula>\n") + formula + QStringLiteral("</formula>\n");
    }
    return text;
}

//! The symbol of \a curve, or the look of a new curve's symbol when it has none.
const QwtSymbol &symbolOf(const QwtPlotCurve *curve)
{
    // Static because a reference is returned and must outlive the call. When the curve has its own
    // symbol the reference points into the curve, so it must not be kept after that symbol is
    // replaced. The curve itself must not be null.
    static const QwtSymbol none(QwtSymbol::NoSymbol, QBrush(), QPen(Qt::black, 1), QSize(7, 7));
    return curve->symbol() ? *curve->symbol() : none;
}

// Decides whether a curve line has the extra symbol pen width field. As that field stands before
// those of typeFields(), changing the set of types here moves everything behind it in the line.
bool hasSymbolPenWidth(int type)
{
    return type == Graph::Line || type == Graph::Scatter || type == Graph::LineSymbols
           || type == Graph::Box;
}

// Box curves give their marker styles as plain integers, while the text holds the index SymbolBox
// assigns to a style, as it does for the curve symbol in saveCurveLayout().
int symbolIndex(int style)
{
    return SymbolBox::symbolIndex(QwtSymbol::Style(style));
}

//! The fields of a curve's own kind: bars, histogram binning, vectors, box.
QStringList typeFields(const QwtPlotCurve *curve, int type)
{
    // Each block needs both the matching class and the matching type, since the type is what tells
    // how many fields follow. With neither, the list stays empty and adds nothing to the line.
    QStringList fields;
    if (const auto *bars = dynamic_cast<const QwtBarCurve *>(curve);
        bars
        && (type == Graph::VerticalBars || type == Graph::HorizontalBars
            || type == Graph::Histogram))
        fields << number(bars->gap()) << number(bars->offset());
    // Not an alternative to the block above: an object that passes both casts with type Histogram
    // writes gap and offset first, then these four binning fields.
    if (const auto *histogram = dynamic_cast<const QwtHistogram *>(curve);
        histogram && type == Graph::Histogram)
        fields << flag(histogram->autoBinning()) << number(histogram->binSize(), 6)
               << number(histogram->begin(), 6) << number(histogram->end(), 6);
    if (const auto *vectors = dynamic_cast<const VectorCurve *>(curve);
        vectors && (type == Graph::VectXYXY || type == Graph::VectXYAM)) {
        // Seven fields for both vector types. VectXYAM adds the position as an eighth, so it has
        // to stay last for the first seven to keep their places.
        fields << vectors->color().name() << number(vectors->width())
               << number(vectors->headLength()) << number(vectors->headAngle())
               << flag(vectors->filledArrowHead()) << vectors->endXColumnName()
               << vectors->endYColumnName();
        if (type == Graph::VectXYAM)
            fields << number(vectors->position());
    }
    // Eleven fields: the five marker symbols from maximum to minimum, then style and width of the
    // box, then a type and a value each for the box range and the whiskers range.
    if (const auto *box = dynamic_cast<const BoxCurve *>(curve); box && type == Graph::Box)
        fields << number(symbolIndex(box->maxStyle())) << number(symbolIndex(box->p99Style()))
               << number(symbolIndex(box->meanStyle())) << number(symbolIndex(box->p1Style()))
               << number(symbolIndex(box->minStyle())) << number(box->boxStyle())
               << number(box->boxWidth()) << number(box->boxRangeType())
               << number(box->boxRange(), 6) << number(box->whiskersRangeType())
               << number(box->whiskersRange(), 6);
    return fields;
}

//! The fields that close a curve line: axes, the rows and whether it is shown.
QString closingFields(const QwtPlotItem *item, int startRow, int endRow)
{
    // Starts without a tab because the text of saveCurveLayout() before it already ends in one. It
    // also ends the line, so whatever a caller appends, such as formula blocks, begins on a new
    // one.
    return QStringList{number(item->xAxis()), number(item->yAxis()), number(startRow),
                       number(endRow), flag(item->isVisible())}
               .join(tab)
           + lineBreak;
}

QString errorBarsLine(const QwtErrorPlotCurve *errorBars)
{
    // Error bars are written by the x column and title of the curve they belong to. Without a
    // master curve those two fields can't be filled, so the whole line is left out.
    const DataCurve *master = errorBars->masterCurve();
    if (!master)
        return QString();
    const QPen pen = errorBars->pen();
    return line(QStringLiteral("ErrorBars"),
                {number(errorBars->direction()), master->xColumnName(), master->title().text(),
                 errorBars->title().text(), number(pen.width()), number(errorBars->capLength()),
                 pen.color().name(), flag(errorBars->throughSymbol()), flag(errorBars->plusSide()),
                 flag(errorBars->minusSide())});
}

// The definition is a single tab-separated field whose parts are split by commas. Type 0, title
// F1, variable x and the range 0 to 10 give 0,F1,x,0,10. The formulas are not part of it; they
// follow as blocks after the curve line.
QString functionDefinition(const FunctionCurve *function)
{
    return QStringList{number(function->functionType()), function->title().text(),
                       function->variable(), number(function->rangeStart()),
                       number(function->rangeEnd())}
        .join(QLatin1Char(','));
}

} // namespace

// Builds the section by appending the result of one helper after another; the sequence of these
// statements is the file format, so a new line must go where the reader expects it. A template
// keeps the window, axes, scales and markers but has no curves. Nothing in the graph is changed by
// saving.
QString Graph::saveToString(bool asTemplate) const
{
    QString text = QStringLiteral("<graph>\n");
    text += line(QStringLiteral("ggeometry"),
                 {number(x()), number(y()), number(width()), number(height())});
    text += saveTitle();
    text += QStringLiteral("<Antialiasing>") + flag(m_antialiasing)
            + QStringLiteral("</Antialiasing>\n");
    // QColor::name() gives only #rrggbb, so the opacity needs a field of its own. saveCanvas() and
    // the text markers do the same.
    const QColor background = m_plot->paletteBackgroundColor();
    text += line(QStringLiteral("Background"), {background.name(), number(background.alpha())});
    text += line(QStringLiteral("Margin"), {number(m_plot->margin())});
    text +=
        line(QStringLiteral("Border"), {number(m_plot->lineWidth()), m_plot->frameColor().name()});
    text += m_plot->grid()->saveToString();
    text += saveEnabledAxes();
    // saveScaleTitles() returns only the titles, without a key, so the key and its tab are put in
    // front here.
    text += QStringLiteral("AxesTitles\t") + saveScaleTitles();
    text += saveAxesTitleColors();
    text += saveAxesTitleAlignement();
    text += saveFonts();
    text += saveEnabledTickLabels();
    text += saveAxesColors();
    text += saveAxesBaseline();
    text += saveCanvas();
    // Only the curves are skipped; the scales are still written. The flag is passed to
    // saveMarkers() as well, because the legend text refers to curves that a template lacks.
    if (!asTemplate)
        text += saveCurves();
    text += saveScale();
    text += saveAxesFormulas();
    text += saveLabelsFormat();
    text += saveAxesLabelsType();
    text += saveTicksType();
    text +=
        line(QStringLiteral("TicksLength"), {number(minorTickLength()), number(majorTickLength())});
    text += line(QStringLiteral("DrawAxesBackbone"), {flag(m_drawAxesBackbone)});
    text += line(QStringLiteral("AxesLineWidth"), {number(m_plot->axesLinewidth())});
    text += saveLabelsRotation();
    text += saveMarkers(asTemplate);
    return text + QStringLiteral("</graph>\n");
}

QString Graph::saveTitle() const
{
    // The render flags of a QwtText carry its alignment, so that number is what keeps the title
    // left, centred or right. Only the text goes through titleField().
    const QwtText title = m_plot->title();
    return line(QStringLiteral("PlotTitle"),
                {titleField(title.text()), title.color().name(), number(title.renderFlags())});
}

QString Graph::saveScaleTitles() const
{
    QStringList titles;
    // Each title is cleaned by itself before joining, so the only tabs left are the separators.
    // The line ends in a tab, as those of lineWithTrailingTab() do.
    for (const QString &title : scalesTitles())
        titles << titleField(title);
    return titles.join(tab) + tab + lineBreak;
}

QString Graph::saveEnabledAxes() const
{
    // Qwt numbers the axes left, right, bottom, top. A plot showing only the left and bottom axes
    // thus writes 1, 0, 1, 0.
    return lineWithTrailingTab(QStringLiteral("EnabledAxes"), axisFields([this](int axis) {
                                   return flag(m_plot->axisEnabled(axis));
                               }));
}

QString Graph::saveAxesTitleColors() const
{
    return lineWithTrailingTab(QStringLiteral("AxesTitleColors"), axisFields([this](int axis) {
                                   return axisTitleColor(axis).name();
                               }));
}

QString Graph::saveAxesTitleAlignement() const
{
    // A disabled axis still fills its place, with the fixed alignment, so that the fields stay in
    // step with the axis ids.
    return line(QStringLiteral("AxesTitleAlignment"), axisFields([this](int axis) {
                    return number(m_plot->axisEnabled(axis) ? axisTitleAlignment(axis)
                                                            : hiddenTitleAlignment);
                }));
}

QString Graph::saveFonts() const
{
    // ScaleFont lines hold the fonts of the axis titles and AxisFont lines those of the tick
    // labels. The axis id is part of the key, as in ScaleFont0, so each axis has a line of its
    // own.
    QString text = line(QStringLiteral("TitleFont"), FontFields::write(m_plot->title().font()));
    for (int axis = 0; axis < axisCount; ++axis)
        text += line(QStringLiteral("ScaleFont") + number(axis),
                     FontFields::write(axisTitleFont(axis)));
    for (int axis = 0; axis < axisCount; ++axis)
        text += line(QStringLiteral("AxisFont") + number(axis), FontFields::write(axisFont(axis)));
    return text;
}

QString Graph::saveEnabledTickLabels() const
{
    return lineWithTrailingTab(QStringLiteral("EnabledTickLabels"), enabledTickLabels());
}

QString Graph::saveAxesBaseline() const
{
    // The baseline is stored as the margin of the scale widget, its distance from the canvas in
    // pixels.
    return lineWithTrailingTab(QStringLiteral("AxesBaseline"), axisFields([this](int axis) {
                                   return number(m_plot->axisWidget(axis)->margin());
                               }));
}

QString Graph::saveAxesColors() const
{
    return line(QStringLiteral("AxesColors"), axesColors())
           + line(QStringLiteral("AxesNumberColors"), axesNumColors());
}

QString Graph::saveCanvas() const
{
    QString text;
    // An unframed canvas has no CanvasFrame line at all; its absence is the only sign of that. The
    // background line is written in both cases.
    if (framed())
        text = line(QStringLiteral("CanvasFrame"),
                    {number(canvasFrameWidth()), canvasFrameColor().name()});
    const QColor background = m_plot->canvasBackground().color();
    return text
           + line(QStringLiteral("CanvasBackground"),
                  {background.name(), number(background.alpha())});
}

QString Graph::saveCurves() const
{
    // A pie plot is written as the one PieCurve line, and the loop below is not entered.
    if (isPiePlot())
        return savePieCurveLayout();

    QString text;
    // The same index selects the plot item here and the curve and its entry in m_curveTypeList in
    // saveCurveLayout(). These sequences must stay parallel, or a curve is written with another
    // one's type.
    for (int index = 0; index < curves(); ++index) {
        const QwtPlotItem *item = plotItem(index);
        // The first cast that succeeds decides the form of the line, so special kinds are tested
        // before the general DataCurve. An item that matches no branch, or a null one, adds
        // nothing.
        if (const auto *spectrogram = dynamic_cast<const Spectrogram *>(item)) {
            text += spectrogram->saveToString();
        } else if (const auto *errorBars = dynamic_cast<const QwtErrorPlotCurve *>(item)) {
            text += errorBarsLine(errorBars);
        } else if (const auto *function = dynamic_cast<const FunctionCurve *>(item)) {
            // The three tabs end the point count and leave two empty fields before the layout.
            // Function curves have no table rows, so the row range is made from the point count:
            // 100 points give 0 to 99, and an empty curve gives 0 to 0 instead of 0 to -1.
            text += QStringLiteral("FunctionCurve\t") + functionDefinition(function) + tab
                    + number(int(function->dataSize())) + QStringLiteral("\t\t\t")
                    + saveCurveLayout(index)
                    + closingFields(function, 0, qMax(0, int(function->dataSize()) - 1))
                    + formulaBlocks(function->formulas());
        } else if (const auto *box = dynamic_cast<const BoxCurve *>(item)) {
            // The box position takes the place that the x column name has in the line of an
            // ordinary curve; the rest of the line has the same layout.
            text += QStringLiteral("curve\t") + number(box->position(), 6) + tab
                    + box->title().text() + tab + saveCurveLayout(index)
                    + closingFields(box, box->startRow(), box->endRow());
        } else if (const auto *data = dynamic_cast<const DataCurve *>(item);
                   data && !dynamic_cast<const QwtPieCurve *>(data)) {
            // Pie curves are excluded here because their line has a different form, written by
            // savePieCurveLayout().
            text += QStringLiteral("curve\t") + data->xColumnName() + tab + data->title().text()
                    + tab + saveCurveLayout(index)
                    + closingFields(data, data->startRow(), data->endRow());
        }
    }
    return text;
}

QString Graph::saveCurveLayout(int index) const
{
    // The curve is used without a null check. saveCurves() calls this only after the item at the
    // same index has passed a cast to a curve class.
    const QwtPlotCurve *c = curve(index);
    const QwtSymbol &symbol = symbolOf(c);
    // A spline or steps that the user has since connected otherwise stay so on record, but a
    // file keeps what is drawn: written as the spline or steps, they would come back as such.
    int type = m_curveTypeList.at(index);
    // Example: a curve recorded as Spline but now drawn with a different connection is written as
    // LineSymbols if it has a symbol, otherwise as Line. Only the local type changes. It must be
    // settled before the fields are built, since the connect code and the number of optional
    // fields both follow from it.
    if ((type == Spline || type == HorizontalSteps || type == VerticalSteps)
        && drawnConnectCode(c) != connectCode(c, type))
        type = symbol.style() != QwtSymbol::NoSymbol ? LineSymbols : Line;
    const QPen pen = c->pen();
    const QBrush area = c->brush();
    const QBrush symbolFill = symbol.brush();

    // Twelve fields common to all types. The pen style is written one below Qt's value, so
    // SolidLine (1) becomes 0 and DashDotDotLine (5) becomes 4, the range getPenStyle(int) turns
    // back. A symbol fill of -1 means no fill, as opposed to a colour index. Only the width of the
    // symbol stands for its size.
    QStringList fields{number(type),
                       number(connectCode(c, type)),
                       colorIndex(pen.color()),
                       number(int(pen.style()) - 1),
                       number(pen.width()),
                       number(symbol.size().width()),
                       number(SymbolBox::symbolIndex(symbol.style())),
                       colorIndex(symbol.pen().color()),
                       symbolFill.style() == Qt::NoBrush ? QStringLiteral("-1")
                                                         : colorIndex(symbolFill.color()),
                       flag(area.style() != Qt::NoBrush),
                       colorIndex(area.color()),
                       number(PatternBox::patternIndex(area.style()))};
    // Optional fields come after the twelve common ones, pen width first. A box curve therefore
    // has 12 + 1 + 11 = 24 fields here.
    if (hasSymbolPenWidth(type))
        fields << number(symbol.pen().width());
    fields << typeFields(c, type);
    // The closing tab lets the caller append closingFields() directly.
    return fields.join(tab) + tab;
}

QString Graph::savePieCurveLayout() const
{
    // Only the first curve is looked at. If it is not a pie, the result is empty and the section
    // has no curve line.
    const auto *pie = dynamic_cast<const QwtPieCurve *>(curve(0));
    if (!pie)
        return QString();
    const Qt::BrushStyle fill = pie->brush().style();
    const int pattern = PatternBox::patternIndex(fill);
    // Turns the index back into a style to prove that it stands for this fill. A style that
    // PatternBox can't represent would come back as another pattern, so the save is stopped
    // instead. The exception leaves through saveCurves() and saveToString(), which then return no
    // text.
    if (PatternBox::brushStyle(pattern) != fill)
        throw std::runtime_error("pattern out of range");
    const QPen pen = pie->pen();
    // The pen style is written by name here, not as a number as in the other curve lines, so it is
    // read back by getPenStyle(const QString &).
    return line(QStringLiteral("PieCurve"),
                {pie->title().text(), number(pen.width()), pen.color().name(),
                 penStyleName(pen.style()), number(pattern), number(pie->radius()),
                 number(pie->firstColor()), number(pie->startRow()), number(pie->endRow()),
                 flag(pie->isVisible())});
}

QString Graph::saveScale() const
{
    QString text;
    for (int axis = 0; axis < axisCount; ++axis) {
        const QwtScaleDiv &division = m_plot->axisScaleDiv(axis);
        const QwtScaleEngine *engine = m_plot->axisScaleEngine(axis);
        // The kind of scale is taken from the class of the engine, so an engine derived from
        // QwtLogScaleEngine counts as logarithmic too.
        const bool logarithmic = dynamic_cast<const QwtLogScaleEngine *>(engine);
        // The bounds are put in ascending order and the direction is left to the last flag. An
        // inverted axis running from 10 down to 0 writes 0, then 10, and ends with 1.
        text += line(QStringLiteral("scale"),
                     {number(axis), number(qMin(division.lowerBound(), division.upperBound())),
                      number(qMax(division.lowerBound(), division.upperBound())),
                      number(axisStep(axis)), number(m_plot->axisMaxMajor(axis)),
                      number(m_plot->axisMaxMinor(axis)), flag(logarithmic),
                      flag(engine->testAttribute(QwtScaleEngine::Inverted))});
    }
    return text;
}

QString Graph::saveAxesFormulas() const
{
    QString text;
    for (int axis = 0; axis < axisCount; ++axis) {
        // Axes without a formula write no block, so the blocks can't be matched by counting; the
        // pos attribute names the axis.
        const QString &formula = m_axesFormulas.at(axis);
        if (formula.isEmpty())
            continue;
        // arg() is applied to the opening tag alone, before the formula is appended. Applied to
        // the whole text, it would also replace a %1 inside the formula.
        text += QStringLiteral("<AxisFormula pos=\"%1\">\n").arg(axis) + formula
                + QStringLiteral("\n</AxisFormula>\n");
    }
    return text;
}

QString Graph::saveLabelsFormat() const
{
    // Two fields per axis, format then precision, so the pair of axis n stands at positions 2n and
    // 2n + 1 after the key.
    QStringList fields;
    for (int axis = 0; axis < axisCount; ++axis)
        fields << number(m_plot->axisLabelFormat(axis)) << number(m_plot->axisLabelPrecision(axis));
    return lineWithTrailingTab(QStringLiteral("LabelsFormat"), fields);
}

QString Graph::saveAxesLabelsType() const
{
    return lineWithTrailingTab(QStringLiteral("AxisType"), axisFields([this](int axis) {
                                   // Types other than Numeric need their format information too.
                                   // It shares the field with the type, split by a semicolon, so
                                   // there is still one tab-separated field per axis: type 3 with
                                   // the information abc gives 3;abc.
                                   const int type = m_axesTypes.at(axis);
                                   if (type == Numeric)
                                       return number(type);
                                   return number(type) + QLatin1Char(';')
                                          + m_axesFormatInfo.at(axis);
                               }));
}

QString Graph::saveTicksType() const
{
    // Turns the list of tick styles into text fields in the order the plot returns them; major and
    // minor ticks share it.
    const auto types = [](const QList<int> &styles) {
        QStringList fields;
        for (int style : styles)
            fields << number(style);
        return fields;
    };
    return lineWithTrailingTab(QStringLiteral("MajorTicks"), types(m_plot->getMajorTicksType()))
           + lineWithTrailingTab(QStringLiteral("MinorTicks"), types(m_plot->getMinorTicksType()));
}

QString Graph::saveLabelsRotation() const
{
    // Rotation is saved for the two x axes only, bottom before top.
    return line(QStringLiteral("LabelsRotation"),
                {number(labelsRotation(QwtPlot::xBottom)), number(labelsRotation(QwtPlot::xTop))});
}

QString Graph::saveMarkers(bool asTemplate) const
{
    QString text;
    // Markers are written by kind: images, then lines, then texts, each in the order of its key
    // list. A key whose marker can't be found is skipped in all three loops.
    for (int key : m_imageMarkerKeys) {
        const ImageMarker *image = imageMarker(key);
        if (!image)
            continue;
        // An image is fixed by two opposite corners in plot coordinates, so its size follows from
        // them and has no field of its own.
        const QPointF far = image->farCornerCoord();
        text += tagLine(QStringLiteral("image"),
                        {image->fileName(), number(image->xValue()), number(image->yValue()),
                         number(far.x()), number(far.y())});
    }
    for (int key : m_lineMarkerKeys) {
        const ArrowMarker *arrow = this->arrow(key);
        if (!arrow)
            continue;
        const QPointF start = arrow->startPointCoord();
        const QPointF end = arrow->endPointCoord();
        // The flag for the end arrow stands before the one for the start arrow, the reverse of the
        // two points.
        text += tagLine(QStringLiteral("line"),
                        {number(start.x()), number(start.y()), number(end.x()), number(end.y()),
                         number(arrow->width()), arrow->color().name(),
                         penStyleName(arrow->style()), flag(arrow->hasEndArrow()),
                         flag(arrow->hasStartArrow()), number(arrow->headLength()),
                         number(arrow->headAngle()), flag(arrow->filledArrowHead())});
    }
    for (int key : m_textMarkerKeys) {
        const Legend *marker = textMarker(key);
        if (!marker)
            continue;
        const QColor background = marker->backgroundColor();
        // The text is split at its breaks and each line becomes a field, so "a" and "b" on two
        // lines end up as a, tab, b. As their number varies, they have to come last, after the
        // fixed fields. In a template the legend drops its curve samples, since the curves are not
        // written.
        const QStringList fields =
            QStringList{number(marker->xValue()), number(marker->yValue())}
            + FontFields::write(marker->font())
            + QStringList{marker->textColor().name(), number(marker->frameStyle()),
                          number(marker->angle()), background.name(), number(background.alpha())}
            + (asTemplate && key == m_legendKey ? marker->textWithoutSamples() : marker->text())
                  .split(lineBreak);
        // The legend has the same fields as any other text; only the tag tells them apart on
        // reading.
        text +=
            tagLine(key == m_legendKey ? QStringLiteral("legend") : QStringLiteral("text"), fields);
    }
    return text;
}

QString Graph::penStyleName(Qt::PenStyle style)
{
    // The four broken line styles are written under their Qt names, such as DashLine. Any other
    // style, NoPen and custom dashes included, is written as SolidLine.
    switch (style) {
    case Qt::DashLine:
    case Qt::DotLine:
    case Qt::DashDotLine:
    case Qt::DashDotDotLine:
        return QString::fromLatin1(QMetaEnum::fromType<Qt::PenStyle>().valueToKey(style));
    default:
        return QStringLiteral("SolidLine");
    }
}

Qt::PenStyle Graph::getPenStyle(const QString &name)
{
    bool known = false;
    // The lookup is case-sensitive and knows all names of the Qt enum, more than penStyleName()
    // writes. For an unknown or empty name it clears known, and the result is a solid line instead
    // of a cast of the -1 it returns.
    const int style =
        QMetaEnum::fromType<Qt::PenStyle>().keyToValue(name.toLatin1().constData(), &known);
    return known ? Qt::PenStyle(style) : Qt::SolidLine;
}

Qt::PenStyle Graph::getPenStyle(int style)
{
    // Reverses the shift made in saveCurveLayout(): 0 gives SolidLine and 4 gives DashDotDotLine.
    // The range check keeps other numbers from becoming NoPen, a custom dash or a value outside
    // the enum.
    return style >= 0 && style <= 4 ? Qt::PenStyle(Qt::SolidLine + style) : Qt::SolidLine;
}
