/*
 * Builds the layer's curves from table columns, finds them again and gives them their looks.
 * Parallel lists hold each item's type, plot key and pointer, so one index means the same item in
 * all of them, and appendItem extends them together. Column names come in through
 * insertCurvesList, which hands pies, boxes, histograms and vectors to their own plotting methods
 * and the rest to insertCurvesWithErrorBars. That one inserts a column, asks initCurveLayout for a
 * look and applies it with updateCurveLayout to the last item, so the insertion has to come before
 * the layout.
 */
#include "plot2d/Graph.h"

#include "core/Kelvaro.h"
#include "plot2d/DataCurve.h"
#include "plot2d/Plot.h"
#include "plot2d/QwtBarCurve.h"
#include "plot2d/QwtErrorPlotCurve.h"
#include "plot2d/RangeSelectorTool.h"
#include "table/Table.h"
#include "widgets/ColorBox.h"
#include "widgets/PatternBox.h"
#include "widgets/SymbolBox.h"

#include <qwt_plot_curve.h>
#include <qwt_symbol.h>

#include <algorithm>
#include <cmath>

namespace {

// Automatic colours step through the first 16 of the colour table.
constexpr int guessedColors = 16;
// The automatic colours leave this one out.
constexpr int skippedColor = 13;
// Automatic symbols wrap at this number and step over 0, so a guessed symbol lies between 1 and
// 14.
constexpr int guessedSymbols = 15;

// Stored connection codes start at "none", one below the toolkit's styles.
QwtPlotCurve::CurveStyle qwtCurveStyle(int connectType)
{
    // Code 0 becomes NoCurve (-1), 1 Lines (0), 2 Sticks (1) and 3 Steps (2). Codes 5 and 6, for
    // splines and inverted steps, have no toolkit style of their own, so setCurveStyle picks them
    // out before it comes here.
    return QwtPlotCurve::CurveStyle(connectType - 1);
}

} // namespace

bool Graph::isPiePlot() const
{
    // The count is tested first because first() must not be called on an empty list.
    return curves() == 1 && m_curveTypeList.first() == Pie;
}

QwtPlotItem *Graph::plotItem(int index) const
{
    if (index < 0 || index >= curves())
        return nullptr;
    return m_items.at(index);
}

QwtPlotCurve *Graph::curve(int index) const
{
    // Goes through the plot key instead of m_items. The loops below take a null result for an item
    // that is not a curve and skip it, so a new caller has to test for null too.
    if (index < 0 || index >= curves())
        return nullptr;
    return m_plot->curve(m_curveKeyList.at(index));
}

QwtPlotCurve *Graph::curve(const QString &title) const
{
    return curve(curveIndex(title));
}

int Graph::plotItemIndex(const QwtPlotItem *item) const
{
    // Compares addresses only: a pointer that is not in the list gives -1 and is never
    // dereferenced.
    const auto found = std::find(m_items.cbegin(), m_items.cend(), item);
    return found == m_items.cend() ? -1 : int(found - m_items.cbegin());
}

int Graph::curveIndex(const QwtPlotCurve *curve) const
{
    return plotItemIndex(curve);
}

QStringList Graph::plotItemsList() const
{
    // One title for each item, so a position in this list is also the item's index. curvesList and
    // analysableCurvesList leave items out, and their positions may therefore differ from the
    // indexes.
    QStringList titles;
    for (int index = 0; index < curves(); ++index)
        titles << plotItem(index)->title().text();
    return titles;
}

QStringList Graph::curvesList() const
{
    QStringList titles;
    for (int index = 0; index < curves(); ++index) {
        if (const QwtPlotCurve *c = curve(index))
            titles << c->title().text();
    }
    return titles;
}

QStringList Graph::analysableCurvesList() const
{
    QStringList titles;
    for (int index = 0; index < curves(); ++index) {
        const QwtPlotCurve *c = curve(index);
        if (c && m_curveTypeList.at(index) != ErrorBars)
            titles << c->title().text();
    }
    return titles;
}

int Graph::visibleCurves() const
{
    int visible = 0;
    for (int index = 0; index < curves(); ++index)
        visible += plotItem(index)->isVisible() ? 1 : 0;
    return visible;
}

DataCurve *Graph::curveWithAssociation(const QString &association) const
{
    // The cast passes over items that are not table curves; among several with the same
    // association the first one wins.
    for (int index = 0; index < curves(); ++index) {
        auto *c = dynamic_cast<DataCurve *>(plotItem(index));
        if (c && c->plotAssociation() == association)
            return c;
    }
    return nullptr;
}

DataCurve *Graph::masterCurve(const QwtErrorPlotCurve *errorBars) const
{
    // The master's association is looked up again among this layer's own curves, so the result is
    // a curve of this layer that may be changed, or null when none here matches.
    const DataCurve *master = errorBars ? errorBars->masterCurve() : nullptr;
    return master ? curveWithAssociation(master->plotAssociation()) : nullptr;
}

DataCurve *Graph::masterCurve(const QString &xColumnName, const QString &yColumnName) const
{
    // Columns "T_1" and "T_2" give "T_1(X),T_2(Y)". The text is compared as a whole, so its
    // punctuation must stay exactly as the curves write it.
    return curveWithAssociation(xColumnName + QStringLiteral("(X),") + yColumnName
                                + QStringLiteral("(Y)"));
}

int Graph::selectedCurveID() const
{
    // The result is the plot key, not the list index. It is -1 without a range selector and also
    // when the selector's curve is not in this layer.
    const int index = m_rangeSelector ? curveIndex(m_rangeSelector->selectedCurve()) : -1;
    return index < 0 ? -1 : m_curveKeyList.at(index);
}

int Graph::selectedCurveIndex() const
{
    return curveIndex(selectedCurveID());
}

QString Graph::selectedCurveTitle() const
{
    const QwtPlotCurve *selected = curve(selectedCurveIndex());
    return selected ? selected->title().text() : QString();
}

// Without points the result is 0, and *start and *end stay untouched. The range selector counts
// only while it sits on this very curve. Otherwise the bounds are the x values of the first and
// last samples as stored, so *start lies above *end when x descends.
int Graph::range(int index, double *start, double *end) const
{
    const QwtPlotCurve *c = curve(index);
    const int points = c ? int(c->dataSize()) : 0;
    if (points == 0)
        return 0;
    if (m_rangeSelector && m_rangeSelector->selectedCurve() == c) {
        *start = m_rangeSelector->minXValue();
        *end = m_rangeSelector->maxXValue();
        return qAbs(m_rangeSelector->activePoint() - m_rangeSelector->inactivePoint());
    }
    *start = c->sample(0).x();
    *end = c->sample(points - 1).x();
    return points;
}

void Graph::appendItem(QwtPlotItem *item, int type)
{
    // An item may come back after a removal; it is then the plot's again.
    const auto removed = std::find_if(m_removedItems.begin(), m_removedItems.end(),
                                      [item](const auto &kept) { return kept.get() == item; });
    if (removed != m_removedItems.end()) {
        // The list of removed items owns them: without the release, erasing the entry would delete
        // the item that is about to be shown again.
        removed->release();
        m_removedItems.erase(removed);
    }
    // The three appends belong together, and the signal waits until they are done so that its
    // receivers find lists of equal length.
    m_curveTypeList.append(type);
    m_curveKeyList.append(m_plot->insertCurve(item));
    m_items.append(item);
    emit curveNamesChanged();
}

void Graph::insertPlotItem(QwtPlotItem *item, int type)
{
    // The item has to be in the lists first, because the new legend line takes its number from the
    // count of items. Spectrograms get no line.
    appendItem(item, type);
    if (item->rtti() != QwtPlotItem::Rtti_PlotSpectrogram)
        addLegendItem(item->title().text());
}

bool Graph::insertCurve(Table *table, const QString &xColumnName, const QString &yColumnName,
                        int style, int startRow, int endRow)
{
    if (!table)
        return false;
    DataCurve *c = nullptr;
    switch (style) {
    case VerticalBars:
        c = new QwtBarCurve(QwtBarCurve::Vertical, table, xColumnName, yColumnName, startRow,
                            endRow);
        break;
    case HorizontalBars:
        c = new QwtBarCurve(QwtBarCurve::Horizontal, table, xColumnName, yColumnName, startRow,
                            endRow);
        break;
    // These kinds are drawn by methods of their own, see insertCurvesList, and are refused before
    // anything is created.
    case Pie:
    case Histogram:
    case Box:
        return false;
    default:
        c = new DataCurve(table, xColumnName, yColumnName, startRow, endRow);
        break;
    }
    // The curve joins the layer before its data are loaded, since a failed load takes it out
    // again. After such a failure c must not be used any more.
    appendItem(c, style);
    c->setPen(QPen(Qt::black, defaultCurveLineWidth));
    // A curve without points has already left the layer.
    if (!c->loadData())
        return false;
    // Waits for a successful load, so a curve without points leaves no line in the legend.
    addLegendItem(yColumnName);
    updatePlot();
    return true;
}

bool Graph::insertCurve(Table *table, const QString &columnName, int style, int startRow,
                        int endRow)
{
    const int column = table ? table->colIndex(columnName) : -1;
    if (column < 0)
        return false;
    // The x values come from the column that the table pairs with this one. Of the overloads here
    // that insert a single curve, this is the one that announces the change.
    const bool inserted = insertCurve(table, table->colName(table->colX(column)),
                                      table->colName(column), style, startRow, endRow);
    if (inserted)
        emit modifiedGraph();
    return inserted;
}

bool Graph::insertCurve(Table *table, int xColumn, const QString &columnName, int style)
{
    if (!table)
        return false;
    return insertCurve(table, table->colName(xColumn), table->colName(table->colIndex(columnName)),
                       style);
}

bool Graph::insertCurvesList(Table *table, const QStringList &names, int style, int lineWidth,
                             int symbolSize, int startRow, int endRow)
{
    if (!table)
        return false;
    // The special kinds choose their own look, so lineWidth and symbolSize reach ordinary curves
    // only. A pie uses just the first name, and value(0) gives an empty one for an empty list.
    switch (style) {
    case Pie:
        plotPie(table, names.value(0), startRow, endRow);
        break;
    case Box:
        plotBoxDiagram(table, names, startRow, endRow);
        break;
    case Histogram:
        plotHistogram(table, names, startRow, endRow);
        break;
    case VectXYXY:
    case VectXYAM:
        plotVectorCurve(table, names, style, startRow, endRow);
        break;
    default:
        return insertCurvesWithErrorBars(table, names, style, lineWidth, symbolSize, startRow,
                                         endRow);
    }
    updatePlot();
    return true;
}

// Names that are not in the table are skipped in silence, whereas a curve that cannot be inserted
// ends the run with false; the curves added before it stay in the layer.
bool Graph::insertCurvesWithErrorBars(Table *table, const QStringList &names, int style,
                                      int lineWidth, int symbolSize, int startRow, int endRow)
{
    // Error columns are drawn as error bars on these curves, not as curves of their own.
    QStringList drawable;
    QStringList errors;
    for (const QString &name : names) {
        const int column = table->colIndex(name);
        if (column < 0)
            continue;
        const Kelvaro::PlotDesignation designation = table->colPlotDesignation(column);
        if (designation == Kelvaro::xErr || designation == Kelvaro::yErr)
            errors << name;
        else
            drawable << name;
    }
    // Error bars hang on the first Y column of the selection. The iterator points into drawable,
    // which must not change until the loop below has ended.
    const auto firstY =
        std::find_if(drawable.cbegin(), drawable.cend(), [table](const QString &name) {
            return table->colPlotDesignation(table->colIndex(name)) == Kelvaro::Y;
        });

    // Curves go first and error columns last, so that the master curve is already in the layer
    // when its error bars are added.
    for (const QString &name : drawable + errors) {
        const int column = table->colIndex(name);
        const Kelvaro::PlotDesignation designation = table->colPlotDesignation(column);
        int layoutStyle = style;
        // Without a Y column in the selection, the table's own Y column for this error column
        // serves as the master. The last argument of addErrorBars is 0 for x errors and 1 for y
        // errors.
        if (designation == Kelvaro::xErr || designation == Kelvaro::yErr) {
            const QString master =
                firstY != drawable.cend() ? *firstY : table->colName(table->colY(column));
            if (master.isEmpty()
                || !addErrorBars(master, table, name, designation == Kelvaro::xErr ? 0 : 1))
                return false;
            layoutStyle = ErrorBars;
        } else if (!insertCurve(table, name, style, startRow, endRow)) {
            return false;
        }
        // Only the drawable columns count as new curves, so error columns take no room among bars
        // standing side by side.
        CurveLayout layout = initCurveLayout(layoutStyle, drawable.size());
        layout.lineWidth = lineWidth;
        layout.symbolSize = symbolSize;
        updateCurveLayout(curves() - 1, &layout);
    }
    updatePlot();
    return true;
}

CurveLayout Graph::initCurveLayout()
{
    return CurveLayout();
}

CurveLayout Graph::initCurveLayout(int style, int newCurves)
{
    CurveLayout layout;
    const int count = curves();
    int color = 0;
    // Both values are filled by reference. The colour goes to line and symbol alike, while several
    // styles below drop the guessed symbol again.
    guessUniqueCurveLayout(color, layout.symbolStyle);
    layout.lineColor = color;
    layout.symbolColor = color;
    layout.symbolFillColor = color;

    switch (style) {
    case Line:
        layout.symbolStyle = 0;
        break;
    case VerticalDropLines:
        layout.connectType = 2;
        break;
    case Spline:
        layout.connectType = 5;
        break;
    // Both directions of steps share code 3; updateCurveLayout tells them apart by the recorded
    // type and inverts the vertical ones.
    case HorizontalSteps:
    case VerticalSteps:
        layout.connectType = 3;
        layout.symbolStyle = 0;
        break;
    case VerticalBars:
    case HorizontalBars:
        layout.filledArea = 1;
        layout.lineColor = 0;
        layout.symbolStyle = 0;
        // A bar curve added on its own is filled in the new colour and keeps its place; bars
        // inserted together are coloured by their place and stand side by side within each
        // step.
        layout.areaColor = newCurves ? count : color;
        // Three bar curves in an empty layer get a gap of 67 each and, as count runs from 1 to 3,
        // the offsets -100, 0 and 100. Two get a gap of 50 and the offsets -50 and 50.
        if (auto *bars = newCurves ? dynamic_cast<QwtBarCurve *>(curve(count - 1)) : nullptr) {
            bars->setGap(int(std::lround(100 * (1 - 1.0 / newCurves))));
            bars->setOffset(100 * (count - 1) - 50 * (newCurves - 1));
        }
        break;
    case Histogram:
        layout.filledArea = 1;
        layout.lineColor = count;
        layout.areaColor = count;
        layout.areaStyle = 4;
        layout.symbolStyle = 0;
        break;
    case Area:
        layout.filledArea = 1;
        layout.areaColor = color;
        layout.symbolStyle = 0;
        break;
    default:
        break;
    }
    return layout;
}

// Takes the highest colour and symbol in use and moves one on. Callers insert the new curve first,
// so it is among those looked at.
void Graph::guessUniqueCurveLayout(int &colorIndex, int &symbolIndex) const
{
    colorIndex = 0;
    symbolIndex = 0;

    // Error bars take the colour of the curve they belong to.
    if (curves() > 0 && m_curveTypeList.last() == ErrorBars) {
        const auto *errorBars = dynamic_cast<const QwtErrorPlotCurve *>(plotItem(curves() - 1));
        if (const DataCurve *master = errorBars ? errorBars->masterCurve() : nullptr) {
            colorIndex = ColorBox::colorIndex(master->pen().color());
            return;
        }
    }

    for (int index = 0; index < curves(); ++index) {
        const QwtPlotCurve *c = curve(index);
        if (!c)
            continue;
        const QwtSymbol *symbol = c->symbol();
        colorIndex = qMax(colorIndex, ColorBox::colorIndex(c->pen().color()));
        symbolIndex = qMax(symbolIndex,
                           SymbolBox::symbolIndex(symbol ? symbol->style() : QwtSymbol::NoSymbol));
    }
    // A highest colour of 4 gives 5, and 15 wraps round to 0; 12 leads to the skipped 13 and so to
    // 0 as well. A curve alone in the layer makes no step.
    if (curves() > 1)
        colorIndex = (colorIndex + 1) % guessedColors;
    if (colorIndex == skippedColor)
        colorIndex = 0;
    // A highest symbol of 3 gives 4, while 14 wraps to 0 and is lifted to 1.
    symbolIndex = (symbolIndex + 1) % guessedSymbols;
    if (symbolIndex == 0)
        symbolIndex = 1;
}

void Graph::updateCurveLayout(int index, const CurveLayout *layout)
{
    QwtPlotCurve *c = curve(index);
    if (!c || !layout)
        return;

    // A fill colour of -1 means a hollow symbol: the default brush paints nothing.
    const QBrush symbolBrush =
        layout->symbolFillColor == -1 ? QBrush() : QBrush(ColorBox::color(layout->symbolFillColor));
    // The curve takes ownership of the symbol and deletes the one it had, so each call needs a new
    // object.
    c->setSymbol(new QwtSymbol(SymbolBox::style(layout->symbolStyle), symbolBrush,
                               QPen(ColorBox::color(layout->symbolColor), layout->symbolPenWidth),
                               QSize(layout->symbolSize, layout->symbolSize)));
    c->setPen(QPen(ColorBox::color(layout->lineColor), layout->lineWidth,
                   getPenStyle(layout->lineStyle)));

    // The recorded type goes before the layout's connection code: a scatter stays without a line
    // whatever connectType says.
    switch (m_curveTypeList.at(index)) {
    case Scatter:
        c->setStyle(QwtPlotCurve::NoCurve);
        break;
    case Spline:
        c->setStyle(QwtPlotCurve::Lines);
        c->setCurveAttribute(QwtPlotCurve::Fitted);
        break;
    case VerticalSteps:
        c->setStyle(QwtPlotCurve::Steps);
        c->setCurveAttribute(QwtPlotCurve::Inverted);
        break;
    default:
        c->setStyle(qwtCurveStyle(layout->connectType));
        break;
    }

    // Any value but 1 sets an empty brush, which also clears an earlier fill.
    c->setBrush(layout->filledArea == 1
                    ? QBrush(ColorBox::color(layout->areaColor), getBrushStyle(layout->areaStyle))
                    : QBrush());
}

void Graph::setCurveStyle(int index, int style)
{
    QwtPlotCurve *c = curve(index);
    // Bars, histograms and boxes draw no connection: they hand a negative code.
    if (!c || style < 0)
        return;
    // Only the codes of splines and steps touch the recorded type; straight lines after a
    // spline keep it a spline on record, drawn straight while the code says so.
    switch (style) {
    case 5:
        c->setCurveAttribute(QwtPlotCurve::Fitted, true);
        m_curveTypeList[index] = Spline;
        c->setStyle(QwtPlotCurve::Lines);
        break;
    case 1:
        // The attribute has to go, or the toolkit would still draw the lines as a fitted curve.
        c->setCurveAttribute(QwtPlotCurve::Fitted, false);
        c->setStyle(QwtPlotCurve::Lines);
        break;
    case 6:
        c->setCurveAttribute(QwtPlotCurve::Inverted, true);
        m_curveTypeList[index] = VerticalSteps;
        c->setStyle(QwtPlotCurve::Steps);
        break;
    case 3:
        c->setCurveAttribute(QwtPlotCurve::Inverted, false);
        m_curveTypeList[index] = HorizontalSteps;
        c->setStyle(QwtPlotCurve::Steps);
        break;
    default:
        c->setStyle(qwtCurveStyle(style));
        break;
    }
}

// Goes by the recorded type first. A spline that setCurveStyle has set to straight lines still
// gives 5 here, while drawnConnectCode gives 1 for it.
int Graph::connectCode(const QwtPlotCurve *curve, int type)
{
    if (type == Spline)
        return 5;
    if (type == VerticalSteps)
        return 6;
    return int(curve->style()) + 1;
}

int Graph::drawnConnectCode(const QwtPlotCurve *curve)
{
    // The toolkit fits only lines and inverts only steps.
    const QwtPlotCurve::CurveStyle style = curve->style();
    if (style == QwtPlotCurve::Lines && curve->testCurveAttribute(QwtPlotCurve::Fitted))
        return 5;
    if (style == QwtPlotCurve::Steps && curve->testCurveAttribute(QwtPlotCurve::Inverted))
        return 6;
    return int(style) + 1;
}

void Graph::setCurveSymbol(int index, const QwtSymbol &symbol)
{
    // The curve owns the symbol it is given, so it gets a copy and the argument stays with the
    // caller.
    if (QwtPlotCurve *c = curve(index))
        c->setSymbol(new QwtSymbol(symbol.style(), symbol.brush(), symbol.pen(), symbol.size()));
}

void Graph::setCurvePen(int index, const QPen &pen)
{
    if (QwtPlotCurve *c = curve(index))
        c->setPen(pen);
}

void Graph::setCurveBrush(int index, const QBrush &brush)
{
    if (QwtPlotCurve *c = curve(index))
        c->setBrush(brush);
}

Qt::BrushStyle Graph::getBrushStyle(int style)
{
    return PatternBox::brushStyle(style);
}

int Graph::obsoleteSymbolStyle(int style)
{
    // Newer numbering has one more entry in between: 4 becomes 5, 5 becomes 7, and 6 is never the
    // result.
    return style <= 4 ? style + 1 : style + 2;
}

void Graph::showCurve(int index, bool visible)
{
    if (QwtPlotItem *item = plotItem(index))
        item->setVisible(visible);
    emit modifiedGraph();
}

void Graph::setCurveFullRange(int index)
{
    auto *c = dynamic_cast<DataCurve *>(curve(index));
    if (!c)
        return;
    c->setFullRange();
    updatePlot();
    emit modifiedGraph();
}
