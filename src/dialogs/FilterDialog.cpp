/*
 * Builds the frequency fields for one filter type and, at each press of the action button, checks
 * them and runs an FFTFilter on the chosen curve. A null m_high marks the types with a single
 * cutoff, so filter() decides by it whether to read one frequency or two.
 */
#include "dialogs/FilterDialog.h"

#include "analysis/FFTFilter.h"
#include "dialogs/FieldInput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

FilterDialog::FilterDialog(int type, QWidget *parent, Qt::WindowFlags flags)
    : CurveAnalysisDialog(Range::Ignored, tr("Filter curve: "), tr("&Filter"), parent, flags),
      m_type(type),
      m_low(new QLineEdit(QStringLiteral("0"), this))
{
    setWindowTitle(tr("Filter options"));
    const bool band = type == FFTFilter::BandPass || type == FFTFilter::BandBlock;
    if (band) {
        m_high = new QLineEdit(QStringLiteral("0"), this);
        m_offset = new QCheckBox(
            type == FFTFilter::BandPass ? tr("Add DC Offset") : tr("Substract DC Offset"), this);
        addRow(tr("Low Frequency (Hz)"), m_low);
        addRow(tr("High Frequency (Hz)"), m_high);
        addRow(m_offset);
    } else {
        addRow(tr("Frequency cutoff (Hz)"), m_low);
    }
    addColorRow();
    stretchLastRow();
    connect(actionButton(), &QPushButton::clicked, this, &FilterDialog::filter);
}

bool FilterDialog::readFrequency(QLineEdit *field, const QString &errorTitle, double *value)
{
    // "0,5" is evaluated as "0.5". The field keeps the text as typed, since the replacement works
    // on a copy.
    if (!evaluate(field, field->text().replace(QLatin1Char(','), QLatin1Char('.')), errorTitle,
                  value))
        return false;
    if (*value < 0) {
        refuseField(field, field->window(), errorTitle,
                    tr("Please enter positive frequency values!"));
        return false;
    }
    return true;
}

void FilterDialog::filter()
{
    AnalysisHost *main = host();
    double low = 0.0;
    if (!main || !readFrequency(m_low, tr("Frequency input error"), &low))
        return;
    double high = 0.0;
    if (m_high) {
        if (!readFrequency(m_high, tr("High Frequency input error"), &high))
            return;
        // Equal limits are refused too: 50 and 50 would leave a band of no width.
        if (high <= low) {
            refuseField(m_high, this, tr("Frequency input error"),
                        tr("Please enter frequency limits that satisfy: Low < High !"));
            return;
        }
    }
    FFTFilter filter(main, graph(), curveBox()->currentText(), m_type);
    if (m_high) {
        filter.setBand(low, high);
        const bool checked = m_offset->isChecked();
        // The box means the opposite for the two bands: checked gives true for a band pass and
        // false for a band block, whose box offers to take the offset out.
        filter.setKeepDcOffset(m_type == FFTFilter::BandPass ? checked : !checked);
    } else {
        filter.setCutoff(low);
    }
    setUpFilter(&filter);
    filter.run();
}
