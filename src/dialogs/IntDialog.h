#ifndef INTDIALOG_H
#define INTDIALOG_H

#include "dialogs/CurveAnalysisDialog.h"

class QComboBox;
class QLineEdit;

/**
 * \brief Integrates a curve of a layer between two limits through a linear, cubic or Akima
 * spline, and writes the area to the results log.
 *
 * The limits are expressions checked against the curve's x extent, where "min" and "max"
 * stand for its ends; they follow the layer's range selector.
 */
class IntDialog : public CurveAnalysisDialog
{
    Q_OBJECT

public:
    explicit IntDialog(QWidget *parent, Qt::WindowFlags flags = Qt::WindowFlags());

public slots:
    //! Checks the curve and the limits and integrates; the dialog stays open.
    void accept() override;
    void help();

private:
    //! The limit in \a field, evaluated into \a value and checked against the curve's extent
    //! from \a minX to \a maxX. False when nothing may run: "min" or "max" was written out
    //! as its number, or a refusal was shown.
    bool readLimit(QLineEdit *field, bool lower, double minX, double maxX, double *value);

    QComboBox *m_method;
    QLineEdit *m_from;
    QLineEdit *m_to;
};

#endif // INTDIALOG_H
