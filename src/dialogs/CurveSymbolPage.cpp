/*
 * Carries a curve's symbol into the page's controls and builds a new one from them. load() reads
 * the symbol and apply() replaces it on the layer's curve. User choices of style and colours emit
 * applyRequested() directly, while the fill check goes through fillSymbols(); size and edge width
 * wait for the next apply().
 */
#include "dialogs/CurveSymbolPage.h"

#include "dialogs/PageControls.h"
#include "plot2d/Graph.h"
#include "widgets/ColorBox.h"
#include "widgets/SymbolBox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

#include <qwt_plot_curve.h>
#include <qwt_symbol.h>

CurveSymbolPage::CurveSymbolPage(QWidget *parent)
    : QWidget(parent),
      m_style(new SymbolBox),
      m_size(namedSpinBox("boxSymbolSize", 1, 100)),
      m_fill(new QCheckBox(tr("Fill Color"))),
      m_fillColor(new ColorBox),
      m_edgeColor(new ColorBox),
      m_edgeWidth(namedSpinBox("boxPenWidth", 1, 100))
{
    m_style->setObjectName(QStringLiteral("boxSymbolStyle"));
    m_size->setValue(5);
    m_fill->setObjectName(QStringLiteral("boxFillSymbol"));
    m_fillColor->setObjectName(QStringLiteral("boxFillColor"));
    m_edgeColor->setObjectName(QStringLiteral("boxSymbolColor"));

    auto *group = new QGroupBox;
    auto *grid = new QGridLayout(group);
    fillFormGrid(grid, {{tr("Style"), m_style}, {tr("Size"), m_size}});
    // Row 2 now holds the fill controls, so any stretch on it is cleared; row 5, below the last
    // control, takes the spare height instead.
    grid->setRowStretch(2, 0);
    grid->addWidget(m_fill, 2, 0);
    grid->addWidget(m_fillColor, 2, 1);
    grid->addWidget(new QLabel(tr("Edge Color")), 3, 0);
    grid->addWidget(m_edgeColor, 3, 1);
    grid->addWidget(new QLabel(tr("Edge Width")), 4, 0);
    grid->addWidget(m_edgeWidth, 4, 1);
    grid->setRowStretch(5, 1);
    auto *page = new QVBoxLayout(this);
    page->addWidget(group);

    for (ColorBox *box : {m_edgeColor, m_fillColor})
        connect(box, qOverload<int>(&QComboBox::activated), this, &CurveSymbolPage::applyRequested);
    connect(m_style, qOverload<int>(&QComboBox::activated), this, &CurveSymbolPage::applyRequested);
    connect(m_fill, &QCheckBox::clicked, this, &CurveSymbolPage::fillSymbols);
}

void CurveSymbolPage::load(const QwtPlotCurve *curve)
{
    // A new curve has no symbol of its own until its layout gives it one.
    const QwtSymbol *symbol = curve->symbol();
    // Without a symbol there is no size, pen or brush to read, so only the style is set.
    if (!symbol) {
        m_style->setStyle(QwtSymbol::NoSymbol);
        return;
    }
    // Integer division undoes the 2s + 1 of apply(): a width of 11 shows as 5, and 5 is written
    // back as 11.
    m_size->setValue(symbol->size().width() / 2);
    m_style->setStyle(symbol->style());
    m_edgeColor->setColor(symbol->pen().color());
    m_edgeWidth->setValue(symbol->pen().width());
    // apply() gives an unfilled symbol a default brush, so any brush that differs from it counts
    // as a fill.
    const bool filled = symbol->brush() != QBrush();
    m_fill->setChecked(filled);
    m_fillColor->setEnabled(filled);
    m_fillColor->setColor(symbol->brush().color());
}

bool CurveSymbolPage::hasSymbol() const
{
    return m_style->selectedSymbol() != QwtSymbol::NoSymbol;
}

// Changes the controls only. Neither setCurrentIndex() nor setChecked() sends the signals that the
// page listens to, so the caller has to apply the symbol; the colour box is enabled here because
// fillSymbols() does not run.
void CurveSymbolPage::selectFirstSymbol()
{
    m_style->setCurrentIndex(1);
    m_fill->setChecked(true);
    m_fillColor->setEnabled(true);
}

void CurveSymbolPage::apply(Graph *layer, int index) const
{
    // The size is always odd, which gives the symbol a middle pixel: 5 makes 11.
    const int size = 2 * m_size->value() + 1;
    layer->setCurveSymbol(index,
                          QwtSymbol(m_style->selectedSymbol(),
                                    m_fill->isChecked() ? QBrush(m_fillColor->color()) : QBrush(),
                                    QPen(m_edgeColor->color(), m_edgeWidth->value(), Qt::SolidLine),
                                    QSize(size, size)));
}

void CurveSymbolPage::fillSymbols()
{
    // The colour box follows the check before the signal goes out, so a slot that applies or
    // reloads the page finds the two in agreement.
    m_fillColor->setEnabled(m_fill->isChecked());
    emit applyRequested();
}
