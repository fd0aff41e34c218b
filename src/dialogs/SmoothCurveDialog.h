#ifndef SMOOTHCURVEDIALOG_H
#define SMOOTHCURVEDIALOG_H

#include "dialogs/CurveAnalysisDialog.h"

class QSpinBox;

/**
 * \brief Draws on a layer a smoothed copy of a whole curve of it: Savitzky-Golay, FFT or
 * moving average, as fixed when the dialog is made, as often as the user asks.
 *
 * The dialog checks nothing itself: the smoothing refuses a window that does not suit it.
 */
class SmoothCurveDialog : public CurveAnalysisDialog
{
    Q_OBJECT

public:
    //! \a method is a SmoothFilter::SmoothType.
    SmoothCurveDialog(int method, QWidget *parent, Qt::WindowFlags flags = Qt::WindowFlags());

    int method() const { return m_method; }

public slots:
    //! Smooths the chosen curve; the dialog stays open.
    void smooth();

protected slots:
    //! A moving average may take at most half the points of the curve titled \a title.
    void activateCurve(const QString &title) override;

private:
    const int m_method;
    // Savitzky-Golay only.
    QSpinBox *m_order = nullptr;
    QSpinBox *m_left = nullptr;
    QSpinBox *m_right = nullptr;
    // The other methods only.
    QSpinBox *m_points = nullptr;
};

#endif // SMOOTHCURVEDIALOG_H
