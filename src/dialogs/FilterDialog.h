#ifndef FILTERDIALOG_H
#define FILTERDIALOG_H

#include "dialogs/CurveAnalysisDialog.h"

class QCheckBox;
class QLineEdit;

/**
 * \brief Draws on a layer a whole curve of it with its Fourier transform cut: low pass,
 * high pass, band pass or band block, as fixed when the dialog is made, as often as the user
 * asks.
 *
 * The frequencies are expressions, with a decimal comma taken as a point.
 */
class FilterDialog : public CurveAnalysisDialog
{
    Q_OBJECT

public:
    //! \a type is an FFTFilter::FilterType.
    FilterDialog(int type, QWidget *parent, Qt::WindowFlags flags = Qt::WindowFlags());

    int type() const { return m_type; }

public slots:
    //! Checks the frequencies and filters the chosen curve; the dialog stays open.
    void filter();

private:
    //! The frequency in \a field into \a value, refused in a box titled \a errorTitle when it
    //! is no expression or below 0.
    static bool readFrequency(QLineEdit *field, const QString &errorTitle, double *value);

    const int m_type;
    QLineEdit *m_low;
    // The bands only.
    QLineEdit *m_high = nullptr;
    //! Checked keeps the zero frequency for a band pass and takes it out for a band block.
    QCheckBox *m_offset = nullptr;
};

#endif // FILTERDIALOG_H
