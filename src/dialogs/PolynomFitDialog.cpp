/*
 * Lays out the order, x limits, colour and formula option as rows of the base dialog and makes one
 * fit from them per click. The button leads to fit(), which checks host and curve, loads the
 * curve's points between the limits, lets the base class set up the fit and only then runs it.
 */
#include "dialogs/PolynomFitDialog.h"

#include "analysis/PolynomialFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <memory>

PolynomFitDialog::PolynomFitDialog(QWidget *parent, Qt::WindowFlags flags)
    : CurveAnalysisDialog(Range::Followed, tr("Polynomial Fit of"), tr("&Fit"), parent, flags),
      m_order(new QSpinBox(this)),
      m_from(new QLineEdit(QStringLiteral("0"), this)),
      m_to(new QLineEdit(this)),
      m_showFormula(new QCheckBox(tr("Show Formula on Graph?"), this))
{
    setWindowTitle(tr("Polynomial Fit Options"));
    setSizeGripEnabled(true);
    m_order->setRange(1, 9);
    m_order->setValue(2);
    addRow(tr("Order (1 - 9, 1 = linear)"), m_order);
    addRow(tr("Fit curve Xmin"), m_from);
    addRow(tr("Fit curve Xmax"), m_to);
    addColorRow();
    addRow(m_showFormula);
    stretchLastRow();
    setRangeFields(m_from, m_to);
    connect(actionButton(), &QPushButton::clicked, this, &PolynomFitDialog::fit);
}

void PolynomFitDialog::fit()
{
    if (!host() || !checkedCurve(tr("Warning")))
        return;
    const auto fit = std::make_unique<PolynomialFit>(host(), graph(), m_order->value(),
                                                     m_showFormula->isChecked());
    if (!fit->setDataFromCurve(curveBox()->currentText(), m_from->text().toDouble(),
                               m_to->text().toDouble()))
        return;
    setUpFit(fit.get());
    fit->fit();
}
