#ifndef INTERPOLATIONDIALOG_H
#define INTERPOLATIONDIALOG_H

#include "dialogs/CurveAnalysisDialog.h"

class QComboBox;
class QLineEdit;
class QSpinBox;

/**
 * \brief Draws on a layer a linear, cubic or Akima spline through a curve of it, evenly
 * sampled between two x limits, as often as the user asks.
 *
 * The limits are expressions, with a decimal comma taken as a point; they follow the layer's
 * range selector.
 */
class InterpolationDialog : public CurveAnalysisDialog
{
    Q_OBJECT

public:
    explicit InterpolationDialog(QWidget *parent, Qt::WindowFlags flags = Qt::WindowFlags());

public slots:
    //! Checks the curve and the limits and interpolates; the dialog stays open.
    void interpolate();

private:
    QComboBox *m_method;
    QSpinBox *m_points;
    QLineEdit *m_from;
    QLineEdit *m_to;
};

#endif // INTERPOLATIONDIALOG_H
