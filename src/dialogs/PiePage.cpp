/*
 * Edits the border, fill and radius of a pie curve. load() reads them from the curve into the
 * controls, and apply() writes all of them back. The page sends no signal of its own, so its owner
 * decides when to apply.
 */
#include "dialogs/PiePage.h"

#include "dialogs/PageControls.h"
#include "dialogs/PenStyleBox.h"
#include "plot2d/QwtPieCurve.h"
#include "widgets/ColorBox.h"
#include "widgets/PatternBox.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPen>

PiePage::PiePage(QWidget *parent)
    : QWidget(parent),
      m_borderColor(new ColorBox),
      m_borderStyle(new PenStyleBox(QStringLiteral("- - -"))),
      m_borderWidth(namedSpinBox("boxPieLineWidth", 0, 99)),
      m_firstColor(new ColorBox),
      m_pattern(new PatternBox),
      m_radius(namedSpinBox("boxRadius", 0, 10000, 10))
{
    // namedSpinBox() has already named the two spin boxes.
    m_borderColor->setObjectName(QStringLiteral("boxPieLineColor"));
    m_borderStyle->setObjectName(QStringLiteral("boxPieLineStyle"));
    m_firstColor->setObjectName(QStringLiteral("boxFirstColor"));
    m_pattern->setObjectName(QStringLiteral("boxPiePattern"));

    // Putting the group boxes into the page layout makes this page the owner of all the controls,
    // which start without a parent.
    auto *border = new QGroupBox(tr("Border"));
    fillFormGrid(
        new QGridLayout(border),
        {{tr("Color"), m_borderColor}, {tr("Style"), m_borderStyle}, {tr("Width"), m_borderWidth}});
    auto *fill = new QGroupBox(tr("Fill"));
    fillFormGrid(new QGridLayout(fill), {{tr("First color"), m_firstColor},
                                         {tr("Pattern"), m_pattern},
                                         {tr("Pie radius"), m_radius}});
    auto *page = new QHBoxLayout(this);
    page->addWidget(border);
    page->addWidget(fill);
}

void PiePage::load(const QwtPieCurve *pie)
{
    const QPen pen = pie->pen();
    m_radius->setValue(pie->radius());
    m_pattern->setPattern(pie->brush().style());
    m_borderWidth->setValue(pen.width());
    m_borderColor->setColor(pen.color());
    m_borderStyle->setPenStyle(pen.style());
    // The first colour is an index into the colour box, not a colour, so it is set and read as the
    // current index, unlike the border colour.
    m_firstColor->setCurrentIndex(pie->firstColor());
}

void PiePage::apply(QwtPieCurve *pie) const
{
    pie->setPen(QPen(m_borderColor->color(), m_borderWidth->value(), m_borderStyle->penStyle()));
    pie->setRadius(m_radius->value());
    // Comes after setRadius(), so that the rectangle is not worked out from the old radius.
    pie->updateBoundingRect();
    pie->setBrushStyle(m_pattern->selectedPattern());
    pie->setFirstColor(m_firstColor->currentIndex());
}
