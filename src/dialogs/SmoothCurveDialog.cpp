/*
 * Builds the input fields that suit the smoothing method and copies their values into a new filter
 * on each click. The constructor and smooth() must branch on the method alike, because the fields
 * of the branch not taken stay null. Choosing another curve adjusts the limit of the moving
 * average.
 */
#include "dialogs/SmoothCurveDialog.h"

#include "analysis/SmoothFilter.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>

#include <qwt_plot_curve.h>

namespace {

QSpinBox *spinBox(QWidget *parent, int minimum, int maximum, int value)
{
    auto *box = new QSpinBox(parent);
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}

} // namespace

SmoothCurveDialog::SmoothCurveDialog(int method, QWidget *parent, Qt::WindowFlags flags)
    : CurveAnalysisDialog(Range::Ignored, tr("Curve"), tr("&Smooth"), parent, flags),
      m_method(method)
{
    setWindowTitle(tr("Smoothing Options"));
    if (method == SmoothFilter::SavitzkyGolay) {
        m_order = spinBox(this, 0, 9, 2);
        m_left = spinBox(this, 1, 25, 2);
        m_right = spinBox(this, 1, 25, 2);
        addRow(tr("Polynomial Order"), m_order);
        addRow(tr("Points to the Left"), m_left);
        addRow(tr("Points to the Right"), m_right);
    } else {
        m_points = spinBox(this, 1, 1000000, 5);
        m_points->setSingleStep(10);
        addRow(tr("Points"), m_points);
    }
    addColorRow();
    stretchLastRow();
    connect(actionButton(), &QPushButton::clicked, this, &SmoothCurveDialog::smooth);
}

void SmoothCurveDialog::activateCurve(const QString &title)
{
    // This also keeps Savitzky-Golay away from m_points, which is null there. For FFT the maximum
    // stays at 1000000.
    if (m_method != SmoothFilter::Average)
        return;
    // The division rounds down, so 101 points allow 50. The spin box lowers a value above the new
    // maximum: with 8 points the initial 5 becomes 4.
    if (const QwtPlotCurve *curve = layerCurve(title))
        m_points->setMaximum(int(curve->dataSize() / 2));
}

void SmoothCurveDialog::smooth()
{
    AnalysisHost *main = host();
    if (!main)
        return;
    SmoothFilter filter(main, graph(), curveBox()->currentText(), m_method);
    if (m_method == SmoothFilter::SavitzkyGolay) {
        // The filter takes the points after the target first, then those before it.
        filter.setSmoothPoints(m_right->value(), m_left->value());
        filter.setPolynomOrder(m_order->value());
    } else {
        filter.setSmoothPoints(m_points->value(), 0);
    }
    setUpFilter(&filter);
    filter.run();
}
