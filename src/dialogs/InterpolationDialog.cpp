/*
 * Collects a curve, a spline type, a number of points and two x limits, and passes them to an
 * Interpolation that makes the new curve. The work happens in interpolate(), which returns early
 * on a failed check and otherwise sets the object up completely before running it.
 */
#include "dialogs/InterpolationDialog.h"

#include "analysis/Interpolation.h"
#include "dialogs/FieldInput.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

InterpolationDialog::InterpolationDialog(QWidget *parent, Qt::WindowFlags flags)
    : CurveAnalysisDialog(Range::Followed, tr("Make curve from"), tr("&Make"), parent, flags),
      m_method(new QComboBox(this)),
      m_points(new QSpinBox(this)),
      m_from(new QLineEdit(QStringLiteral("0"), this)),
      m_to(new QLineEdit(this))
{
    setWindowTitle(tr("Interpolation Options"));
    // In the order of the interpolation methods.
    m_method->addItems({tr("Linear"), tr("Cubic"), tr("Non-rounded Akima")});
    addRow(tr("Spline"), m_method);
    // The range has to come before the value: a new QSpinBox ends at 99 and would cut 1000 down to
    // that.
    m_points->setRange(3, 100000);
    m_points->setSingleStep(10);
    m_points->setValue(1000);
    addRow(tr("Points"), m_points);
    addRow(tr("From Xmin"), m_from);
    addRow(tr("To Xmax"), m_to);
    addColorRow();
    stretchLastRow();
    setRangeFields(m_from, m_to);
    connect(actionButton(), &QPushButton::clicked, this, &InterpolationDialog::interpolate);
}

void InterpolationDialog::interpolate()
{
    AnalysisHost *main = host();
    if (!main || !checkedCurve(tr("Warning")))
        return;
    const QLatin1Char comma(',');
    const QLatin1Char point('.');
    double from = 0.0;
    double to = 0.0;
    // The replacement works on a copy of the text, so 1,5 is evaluated as 1.5 while the field
    // keeps its comma.
    if (!evaluate(m_from, m_from->text().replace(comma, point), tr("Start limit error"), &from)
        || !evaluate(m_to, m_to->text().replace(comma, point), tr("End limit error"), &to))
        return;
    // Equal limits are refused as well: from 2 to 2 leaves no interval to sample.
    if (from >= to) {
        refuseField(m_to, this, tr("Input error"),
                    tr("Please enter x limits that satisfy: from < to!"));
        return;
    }
    Interpolation interpolation(main, graph(), curveBox()->currentText(), from, to,
                                m_method->currentIndex());
    interpolation.setResultPoints(m_points->value());
    setUpFilter(&interpolation);
    interpolation.run();
}
