/*
 * Two spin boxes carry the gap and offset of a bar curve, in percent: load() fills them from a
 * curve that must not be null, and apply() writes both back together, changed or not.
 */
#include "dialogs/BarSpacingPage.h"

#include "dialogs/PageControls.h"
#include "plot2d/Graph.h"
#include "plot2d/QwtBarCurve.h"

BarSpacingPage::BarSpacingPage(QWidget *parent)
    : QWidget(parent),
      m_gap(namedSpinBox("gapBox", 0, 100, 10)),
      m_offset(namedSpinBox("offsetBox", -1000, 1000, 50))
{
    fillFormGrid(new QGridLayout(this),
                 {{tr("Gap Between Bars (in %)"), m_gap}, {tr("Offset (in %)"), m_offset}});
}

void BarSpacingPage::load(const QwtBarCurve *bars)
{
    m_gap->setValue(bars->gap());
    m_offset->setValue(bars->offset());
}

void BarSpacingPage::apply(Graph *layer, int index) const
{
    layer->setBarsGap(index, m_gap->value(), m_offset->value());
}
