/*
 * Shows which axes a plot item uses and moves it to others, by converting between Qwt's axis
 * numbers and the indexes of two boxes: load() subtracts an offset and apply() adds it back.
 */
#include "dialogs/ItemAxesPage.h"

#include "dialogs/PageControls.h"
#include "plot2d/Graph.h"

#include <QComboBox>
#include <QGroupBox>
#include <QVBoxLayout>

#include <qwt_plot.h>
#include <qwt_plot_item.h>

ItemAxesPage::ItemAxesPage(QWidget *parent)
    : QWidget(parent), m_xAxis(new QComboBox), m_yAxis(new QComboBox)
{
    m_xAxis->setObjectName(QStringLiteral("boxXAxis"));
    m_xAxis->addItems({tr("Bottom"), tr("Top")});
    m_yAxis->setObjectName(QStringLiteral("boxYAxis"));
    m_yAxis->addItems({tr("Left"), tr("Right")});
    auto *group = new QGroupBox(tr("Attach curve to: "));
    fillFormGrid(new QGridLayout(group), {{tr("x Axis"), m_xAxis}, {tr("y Axis"), m_yAxis}});
    auto *page = new QVBoxLayout(this);
    page->addWidget(group);
}

void ItemAxesPage::load(const QwtPlotItem *item)
{
    // Qwt numbers the axes yLeft 0, yRight 1, xBottom 2, xTop 3, so an item on the top axis gives
    // 3 - 2 = 1, the entry Top.
    m_xAxis->setCurrentIndex(item->xAxis() - QwtPlot::xBottom);
    m_yAxis->setCurrentIndex(item->yAxis() - QwtPlot::yLeft);
}

void ItemAxesPage::apply(QwtPlotItem *item, Graph *layer) const
{
    item->setAxes(m_xAxis->currentIndex() + QwtPlot::xBottom,
                  m_yAxis->currentIndex() + QwtPlot::yLeft);
    layer->setAutoScale();
}
