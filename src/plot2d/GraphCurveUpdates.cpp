#include "plot2d/Graph.h"

#include "core/Kelvaro.h"
#include "core/WholeName.h"
#include "core/column/Column.h"
#include "plot2d/DataCurve.h"
#include "plot2d/Legend.h"
#include "plot2d/Plot.h"
#include "plot2d/QwtBarCurve.h"
#include "plot2d/QwtErrorPlotCurve.h"
#include "plot2d/QwtHistogram.h"
#include "plot2d/RangeSelectorTool.h"
#include "plot2d/Spectrogram.h"
#include "table/Table.h"
#include "widgets/MessageBoxHook.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>

#include <qwt_plot_curve.h>

#include <algorithm>

namespace {

// The kinds a data or bar curve can be turned into, and come from.
bool convertible(int type)
{
    switch (type) {
    case Graph::Line:
    case Graph::Scatter:
    case Graph::LineSymbols:
    case Graph::VerticalBars:
    case Graph::Area:
    case Graph::VerticalDropLines:
    case Graph::Spline:
    case Graph::HorizontalSteps:
    case Graph::HorizontalBars:
    case Graph::VerticalSteps:
        return true;
    default:
        return false;
    }
}

bool isBars(int type)
{
    return type == Graph::VerticalBars || type == Graph::HorizontalBars;
}

// A curve of the same columns and rows as \a curve, drawn as \a type.
DataCurve *rebuilt(const DataCurve *curve, int type)
{
    if (!isBars(type))
        return new DataCurve(curve->table(), curve->xColumnName(), curve->title().text(),
                             curve->startRow(), curve->endRow());
    auto *bars = new QwtBarCurve(type == Graph::VerticalBars ? QwtBarCurve::Vertical
                                                             : QwtBarCurve::Horizontal,
                                 curve->table(), curve->xColumnName(), curve->title().text(),
                                 curve->startRow(), curve->endRow());
    bars->setStyle(QwtPlotCurve::UserCurve);
    return bars;
}

} // namespace

bool Graph::canConvertTo(QwtPlotCurve *curve, int type) const
{
    // Histograms are bar curves of their own binning; function and analysis curves have no
    // columns to rebuild from.
    const auto *data = dynamic_cast<const DataCurve *>(curve);
    if (!data || dynamic_cast<const QwtHistogram *>(curve))
        return false;
    return convertible(data->type()) && convertible(type);
}

void Graph::setCurveType(int index, int type, bool update)
{
    const int old = curveType(index);
    if (type == old || !convertible(old) || !convertible(type))
        return;

    if (isBars(old) || isBars(type)) {
        auto *oldCurve = dynamic_cast<DataCurve *>(curve(index));
        if (!oldCurve)
            return;
        DataCurve *newCurve = rebuilt(oldCurve, type);
        const bool carriesSelector =
            m_rangeSelector && m_rangeSelector->selectedCurve() == oldCurve;
        oldCurve->clearErrorBars();
        const int fitted = m_fitCurveList.indexOf(oldCurve);
        if (fitted >= 0)
            m_fitCurveList[fitted] = newCurve;
        m_plot->removeCurve(m_curveKeyList.at(index));
        keepUntilIdle(oldCurve);
        m_curveKeyList[index] = m_plot->insertCurve(newCurve);
        m_items[index] = newCurve;
        emit curveNamesChanged();
        // A curve without points has left the layer, and the next item holds the index.
        if (!newCurve->loadData()) {
            if (carriesSelector)
                moveRangeSelectorFrom(index);
            return;
        }
        if (carriesSelector)
            m_rangeSelector->setSelectedCurve(newCurve);
    } else if (QwtPlotCurve *kept = curve(index)) {
        // What a spline or rising steps set would outlive their type: a line drawn fitted.
        kept->setCurveAttribute(QwtPlotCurve::Fitted, false);
        kept->setCurveAttribute(QwtPlotCurve::Inverted, false);
    }

    m_curveTypeList[index] = type;
    if (update) {
        const CurveLayout layout = initCurveLayout(type, 1);
        updateCurveLayout(index, &layout);
        updatePlot();
    }
}

std::unique_ptr<QwtPlotItem> Graph::detachItem(int index, QwtPlotItem *item,
                                               QwtErrorPlotCurve *errorBars)
{
    if (DataCurve *master = errorBars ? errorBars->masterCurve() : nullptr)
        master->removeErrorBars(errorBars);
    if (item->rtti() == QwtPlotItem::Rtti_PlotCurve)
        m_fitCurveList.removeAll(static_cast<QwtPlotCurve *>(item));
    m_plot->removeCurve(m_curveKeyList.at(index));
    m_curveKeyList.remove(index);
    m_items.remove(index);
    m_curveTypeList.remove(index);
    if (m_rangeSelector && m_rangeSelector->selectedCurve() == item)
        moveRangeSelectorFrom(index);
    return std::unique_ptr<QwtPlotItem>(item);
}

void Graph::removeCurve(int index)
{
    if (removeItem(index))
        emit curveNamesChanged();
}

bool Graph::removeItem(int index)
{
    QwtPlotItem *item = plotItem(index);
    if (!item)
        return false;
    auto *data = dynamic_cast<DataCurve *>(item);
    // The curve's own type tells error bars: a cast that fails costs more than one that holds.
    auto *errorBars =
        data && data->type() == ErrorBars ? dynamic_cast<QwtErrorPlotCurve *>(data) : nullptr;
    // Each error-bar curve goes through its own removal first.
    if (data && !errorBars && !data->errorBarsList().isEmpty()) {
        data->clearErrorBars();
        index = plotItemIndex(item);
    }
    removeLegendItem(index);
    keepUntilIdle(detachItem(index, item, errorBars).release());
    emit modifiedGraph();
    return true;
}

void Graph::removeCurve(const QString &title)
{
    removeCurve(curveIndex(title));
}

QList<QwtPlotItem *> Graph::itemsNaming(const QString &name) const
{
    QList<QwtPlotItem *> matching;
    matching.reserve(curves());
    for (int index = 0; index < curves(); ++index) {
        QwtPlotItem *item = plotItem(index);
        const auto *c = dynamic_cast<const DataCurve *>(item);
        if (c && !name.isEmpty() ? c->associatesColumn(name) : item->title().text() == name)
            matching << item;
    }
    return matching;
}

void Graph::removeCurves(const QString &name)
{
    const QList<QwtPlotItem *> matching = itemsNaming(name);
    if (matching.isEmpty())
        return;
    for (QwtPlotItem *item : matching) {
        // Error bars leave with their master; removed items stay alive until the loop is idle.
        if (item->plot())
            removeItem(plotItemIndex(item));
    }
    // Told once: those who follow the names read them all again anyway.
    emit curveNamesChanged();
    updatePlot();
}

void Graph::takeCurves(const QString &name, TakenCurves &taken)
{
    const QList<QwtPlotItem *> matching = itemsNaming(name);
    if (matching.isEmpty())
        return;
    for (QwtPlotItem *item : matching) {
        // Error bars leave with their master.
        if (item->plot())
            takeItem(plotItemIndex(item), taken);
    }
    emit curveNamesChanged();
    updatePlot();
    emit modifiedGraph();
}

void Graph::takeSpectrograms(const Matrix *matrix, TakenCurves &taken)
{
    bool took = false;
    // The item after a taken one takes its index.
    for (int index = 0; index < curves();) {
        const auto *spectrogram = dynamic_cast<const Spectrogram *>(plotItem(index));
        if (spectrogram && spectrogram->matrix() == matrix) {
            takeItem(index, taken);
            took = true;
        } else {
            ++index;
        }
    }
    if (!took)
        return;
    emit curveNamesChanged();
    replot();
    emit modifiedGraph();
}

void Graph::takeItem(int index, TakenCurves &taken)
{
    QwtPlotItem *item = plotItem(index);
    auto *errorBars = dynamic_cast<QwtErrorPlotCurve *>(item);
    if (auto *c = dynamic_cast<DataCurve *>(item); c && !errorBars) {
        // Taken first, they come back after their master.
        for (QwtErrorPlotCurve *bars : c->errorBarsList())
            takeItem(plotItemIndex(bars), taken);
        index = plotItemIndex(item);
    }

    TakenCurves::Item kept;
    kept.layer = this;
    kept.index = index;
    kept.type = curveType(index);
    kept.fitResult = m_fitCurveList.contains(dynamic_cast<QwtPlotCurve *>(item));
    if (const DataCurve *master = errorBars ? errorBars->masterCurve() : nullptr) {
        kept.masterXColumn = master->xColumnName();
        kept.masterYColumn = master->title().text();
    }
    if (const auto *spectrogram = dynamic_cast<const Spectrogram *>(item))
        kept.colorScaleAxis = spectrogram->hasColorScale() ? spectrogram->colorScaleAxis() : -1;
    if (Legend *marker = isPiePlot() ? legend() : nullptr)
        kept.pieLegend = marker->text();
    kept.legendLines = takeLegendLines(index);
    kept.item = detachItem(index, item, errorBars);
    taken.m_items.push_back(std::move(kept));
}

void Graph::putBack(TakenCurves::Item &taken)
{
    QwtPlotItem *item = taken.item.get();
    auto *errorBars = dynamic_cast<QwtErrorPlotCurve *>(item);
    DataCurve *master = errorBars ? masterCurve(taken.masterXColumn, taken.masterYColumn) : nullptr;
    // Error bars without their master have nothing to stand on.
    if (errorBars && !master)
        return;
    const int index = qBound(0, taken.index, curves());
    putLegendLines(index, taken.legendLines);
    m_curveTypeList.insert(index, taken.type);
    m_curveKeyList.insert(index, m_plot->insertCurve(taken.item.release()));
    m_items.insert(index, item);
    if (Legend *marker = legend(); marker && !taken.pieLegend.isEmpty() && marker->text().isEmpty())
        marker->setText(taken.pieLegend);
    if (taken.fitResult)
        m_fitCurveList << dynamic_cast<QwtPlotCurve *>(item);
    if (errorBars)
        errorBars->setMasterCurve(master);
    if (auto *spectrogram = dynamic_cast<Spectrogram *>(item);
        spectrogram && taken.colorScaleAxis >= 0)
        spectrogram->showColorScale(taken.colorScaleAxis);
    emit curveNamesChanged();
}

void Graph::updateCurveNames(const QString &oldName, const QString &newName, bool table)
{
    bool renamed = false;
    for (int index = 0; index < curves(); ++index) {
        auto *c = dynamic_cast<DataCurve *>(plotItem(index));
        if (!c)
            continue;
        const QString association = c->plotAssociation();
        c->updateColumnNames(oldName, newName, table);
        renamed = renamed || c->plotAssociation() != association;
    }
    if (renamed)
        emit curveNamesChanged();

    Legend *marker = legend();
    if (!marker)
        return;
    // Whole names only: a worksheet "c" must not turn the curve codes "\c{1}" into "\d{1}",
    // nor Table1 the columns of Table10.
    const WholeName::Kind kind = table ? WholeName::TablePart : WholeName::Whole;
    QStringList lines = marker->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString &line : lines)
        line = WholeName::replaced(line, oldName, newName, kind);
    marker->setText(lines.join(QLatin1Char('\n')));
    m_plot->replot();
}

void Graph::updateCurvesData(Table *table, const QString &columnName)
{
    updateCurvesOfColumns(table, QStringList{columnName});
}

void Graph::updateCurvesOfColumns(Table *table, const QStringList &columnNames)
{
    QList<DataCurve *> dataCurves;
    for (int index = 0; index < curves(); ++index) {
        if (auto *c = dynamic_cast<DataCurve *>(plotItem(index)))
            dataCurves << c;
    }

    // Whether the column \a columnName, when \a c shows it along an axis, still fits the
    // labels of that axis.
    auto fitsAxis = [this, table](const DataCurve *c, const QString &columnName) {
        const bool xColumn = columnName == c->xColumnName();
        // Pies and boxes sum up the numbers of their column, texts included, and lay nothing
        // out along an axis.
        const bool onAxis = c->type() != Pie && c->type() != Box;
        if (!onAxis || table != c->table() || (!xColumn && columnName != c->title().text()))
            return true;
        const Column *column = table->column(columnName);
        const bool horizontal = c->type() == HorizontalBars;
        const int axis = xColumn != horizontal ? QwtPlot::xBottom : QwtPlot::yLeft;
        const int labels = m_axesTypes.at(axis);
        const int mode = column ? column->columnMode() : Kelvaro::Numeric;
        return !((mode == Kelvaro::Text && labels != Txt)
                 || (mode == Kelvaro::DateTime && labels != DateTime));
    };

    QList<DataCurve *> unfit;
    bool reloaded = false;
    for (DataCurve *c : qAsConst(dataCurves)) {
        // Gone already, with a master that left or by a reload that found no point.
        if (!c->plot())
            continue;
        if (!std::all_of(columnNames.cbegin(), columnNames.cend(),
                         [&](const QString &name) { return fitsAxis(c, name); })) {
            unfit << c;
            continue;
        }
        // A reload reads every column of the curve: one for the first name it follows.
        if (std::any_of(columnNames.cbegin(), columnNames.cend(),
                        [&](const QString &name) { return c->updateData(table, name); }))
            reloaded = true;
    }

    for (DataCurve *c : qAsConst(unfit)) {
        if (c->plot())
            removeCurve(plotItemIndex(c));
    }
    if (unfit.isEmpty() && !reloaded)
        return;
    // A new value rescales even a zoomed layer.
    if (isPiePlot())
        updatePlot();
    else
        redrawData(m_autoscale);
}

bool Graph::validCurvesDataSize()
{
    if (curves() == 0) {
        MessageBoxHook::show(QMessageBox::Warning, this, tr("Warning"),
                             tr("There are no curves available on this plot!"));
        return false;
    }
    for (int index = 0; index < curves(); ++index) {
        const QwtPlotCurve *c = curve(index);
        if (c && c->dataSize() > 2)
            return true;
    }
    MessageBoxHook::show(
        QMessageBox::Warning, this, tr("Error"),
        tr("There are no curves with more than two points on this plot. Operation aborted!"));
    return false;
}

void Graph::showPlotErrorMessage(QWidget *parent, const QStringList &emptyColumns)
{
    QApplication::restoreOverrideCursor();
    if (emptyColumns.isEmpty())
        return;
    QString text;
    if (emptyColumns.size() == 1) {
        text = tr("The column") + QStringLiteral(" <b>") + emptyColumns.first()
               + QStringLiteral("</b> ") + tr("is empty and will not be added to the plot!");
    } else {
        text = tr("The columns") + QStringLiteral(": ");
        for (const QString &name : emptyColumns)
            text += QStringLiteral("<p><b>") + name + QStringLiteral("</b></p>");
        text += tr("are empty and will not be added to the plot!");
    }
    MessageBoxHook::show(QMessageBox::Warning, parent, tr("Warning"), text);
}

void Graph::moveRangeSelectorFrom(int index)
{
    // Spectrograms, error bars and curves without points cannot carry it.
    for (int distance = 1; distance <= curves(); ++distance) {
        for (const int near : {index - distance, index + distance - 1}) {
            QwtPlotCurve *c = curve(near);
            if (PlotToolInterface::selectable(c)) {
                m_rangeSelector->setSelectedCurve(c);
                return;
            }
        }
    }
    delete m_rangeSelector;
}

void Graph::keepUntilIdle(QwtPlotItem *item)
{
    if (m_removedItems.empty())
        m_removedItemsTimer->start();
    m_removedItems.emplace_back(item);
}
