#ifndef POLYNOMFITDIALOG_H
#define POLYNOMFITDIALOG_H

#include "dialogs/CurveAnalysisDialog.h"

class QCheckBox;
class QLineEdit;
class QSpinBox;

/**
 * \brief Fits a polynomial of order 1 to 9 to a curve of a layer between two x limits, and
 * draws it there, as often as the user asks.
 *
 * The limits start on the chosen curve's whole x range and follow the layer's range selector;
 * they are read as plain numbers.
 */
class PolynomFitDialog : public CurveAnalysisDialog
{
    Q_OBJECT

public:
    explicit PolynomFitDialog(QWidget *parent, Qt::WindowFlags flags = Qt::WindowFlags());

public slots:
    //! Fits the chosen curve between the limits; nothing when the curve has gone.
    void fit();

private:
    QSpinBox *m_order;
    QLineEdit *m_from;
    QLineEdit *m_to;
    QCheckBox *m_showFormula;
};

#endif // POLYNOMFITDIALOG_H
