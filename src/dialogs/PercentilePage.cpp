/*
 * Lets the user choose the five percentile markers of a box curve and the symbol settings they
 * share. load() copies a curve's settings into the controls and apply() writes the controls back
 * to a curve; the page keeps no curve itself. Between the two, applyRequested() tells the owner
 * that a choice should take effect now.
 */
#include "dialogs/PercentilePage.h"

#include "dialogs/PageControls.h"
#include "plot2d/BoxCurve.h"
#include "widgets/ColorBox.h"
#include "widgets/SymbolBox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>

#include <qwt_symbol.h>

PercentilePage::PercentilePage(QWidget *parent)
    : QWidget(parent),
      m_max(new SymbolBox),
      m_p99(new SymbolBox),
      m_mean(new SymbolBox),
      m_p1(new SymbolBox),
      m_min(new SymbolBox),
      m_size(namedSpinBox("boxPercSize", 1, 99)),
      m_fill(new QCheckBox(tr("Fill Color"))),
      m_fillColor(new ColorBox),
      m_edgeColor(new ColorBox),
      m_edgeWidth(namedSpinBox("boxEdgeWidth", 0, 100))
{
    m_max->setObjectName(QStringLiteral("boxMaxStyle"));
    m_p99->setObjectName(QStringLiteral("box99Style"));
    m_mean->setObjectName(QStringLiteral("boxMeanStyle"));
    m_p1->setObjectName(QStringLiteral("box1Style"));
    m_min->setObjectName(QStringLiteral("boxMinStyle"));
    m_fill->setObjectName(QStringLiteral("boxFillSymbols"));
    m_fillColor->setObjectName(QStringLiteral("boxPercFillColor"));
    m_edgeColor->setObjectName(QStringLiteral("boxEdgeColor"));

    // The controls were created without a parent. The grids hand them to the group boxes, and the
    // page layout hands those to this page, which then deletes them all.
    auto *types = new QGroupBox(tr("Type"));
    fillFormGrid(new QGridLayout(types), {{tr("Max"), m_max},
                                          {tr("99%"), m_p99},
                                          {tr("Mean"), m_mean},
                                          {tr("1%"), m_p1},
                                          {tr("Min"), m_min}});
    auto *symbol = new QGroupBox(tr("Symbol"));
    auto *grid = new QGridLayout(symbol);
    grid->addWidget(new QLabel(tr("Size")), 0, 0);
    grid->addWidget(m_size, 0, 1);
    grid->addWidget(m_fill, 1, 0);
    grid->addWidget(m_fillColor, 1, 1);
    grid->addWidget(new QLabel(tr("Edge Color")), 2, 0);
    grid->addWidget(m_edgeColor, 2, 1);
    grid->addWidget(new QLabel(tr("Edge Width")), 3, 0);
    grid->addWidget(m_edgeWidth, 3, 1);
    grid->setRowStretch(4, 1);
    auto *page = new QHBoxLayout(this);
    page->addWidget(types);
    page->addWidget(symbol);

    // The list type is spelled out because SymbolBox and ColorBox pointers have no common type to
    // deduce. activated fires for a choice by the user only, so load() can set the boxes without
    // asking for the page to be applied.
    for (QComboBox *box : std::initializer_list<QComboBox *>{m_max, m_p99, m_mean, m_p1, m_min,
                                                             m_fillColor, m_edgeColor})
        connect(box, qOverload<int>(&QComboBox::activated), this, &PercentilePage::applyRequested);
    // clicked, unlike toggled, stays silent when load() calls setChecked().
    connect(m_fill, &QCheckBox::clicked, this, &PercentilePage::fillBoxSymbols);
}

void PercentilePage::load(const BoxCurve *curve)
{
    m_max->setStyle(QwtSymbol::Style(curve->maxStyle()));
    m_min->setStyle(QwtSymbol::Style(curve->minStyle()));
    m_mean->setStyle(QwtSymbol::Style(curve->meanStyle()));
    m_p99->setStyle(QwtSymbol::Style(curve->p99Style()));
    m_p1->setStyle(QwtSymbol::Style(curve->p1Style()));
    // A curve without a symbol leaves the size, fill and edge controls as they were.
    if (const QwtSymbol *symbol = curve->symbol()) {
        m_size->setValue(symbol->size().width() / 2);
        // apply() writes a default brush for unfilled markers, so any other brush means filled.
        const bool filled = symbol->brush() != QBrush();
        m_fill->setChecked(filled);
        m_fillColor->setEnabled(filled);
        m_fillColor->setColor(symbol->brush().color());
        m_edgeColor->setColor(symbol->pen().color());
        m_edgeWidth->setValue(symbol->pen().width());
    }
}

void PercentilePage::apply(BoxCurve *curve) const
{
    curve->setMaxStyle(m_max->selectedSymbol());
    curve->setP99Style(m_p99->selectedSymbol());
    curve->setMeanStyle(m_mean->selectedSymbol());
    curve->setP1Style(m_p1->selectedSymbol());
    curve->setMinStyle(m_min->selectedSymbol());
    // The box holds half the width: 5 gives 11, and load() gets 5 back from 11 / 2 in whole
    // numbers.
    const int size = 2 * m_size->value() + 1;
    // The five markers share the curve's symbol, whose own style is not drawn.
    curve->setSymbol(new QwtSymbol(
        QwtSymbol::NoSymbol, m_fill->isChecked() ? QBrush(m_fillColor->color()) : QBrush(),
        QPen(m_edgeColor->color(), m_edgeWidth->value(), Qt::SolidLine), QSize(size, size)));
}

void PercentilePage::fillBoxSymbols()
{
    // load() does this itself, since setting the check box there does not lead here.
    m_fillColor->setEnabled(m_fill->isChecked());
    emit applyRequested();
}
