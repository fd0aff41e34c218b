#ifndef EXPDECAYDIALOG_H
#define EXPDECAYDIALOG_H

#include "dialogs/CurveAnalysisDialog.h"

#include <QPointer>

class Fit;
class QCloseEvent;
class QLineEdit;

/**
 * \brief Fits an exponential growth, or a decay of one, two or three exponentials, to a curve
 * of a layer from an initial time to the curve's right end.
 *
 * Choosing a curve fills the guesses from its extent; the user corrects them, and a fit that
 * converges writes its values back, so that the next fit starts from them. The dialog keeps
 * the last converged fit until the next one or until it closes, when the fit's legend goes
 * onto the layer if the fit settings ask for it.
 */
class ExpDecayDialog : public CurveAnalysisDialog
{
    Q_OBJECT

public:
    //! \a type -1 for growth, 1, 2 or 3 for a decay of that many exponentials.
    ExpDecayDialog(int type, QWidget *parent, Qt::WindowFlags flags = Qt::WindowFlags());

    int type() const { return m_type; }

public slots:
    //! Fits the chosen curve from the guesses; nothing when the curve has gone.
    void fit();
    //! Also lets go of the fit kept for the layer before.
    void setGraph(Graph *layer) override;
    //! Closes through closeEvent(), so that Escape too lets go of the kept fit.
    void reject() override;

protected:
    //! Pastes the kept fit's legend onto a living layer when the fit settings ask for it,
    //! then deletes the fit.
    void closeEvent(QCloseEvent *event) override;

protected slots:
    //! The initial time, offset and, for one exponential, amplitude from the curve.
    void activateCurve(const QString &title) override;

private:
    //! The converged fit's values into the fields, times where the solver had rates.
    void showResults();
    QString number(double value) const;

    const int m_type;
    QLineEdit *m_firstTime;
    //! Null for two or three exponentials.
    QLineEdit *m_amplitude = nullptr;
    //! Null for one exponential.
    QLineEdit *m_secondTime = nullptr;
    //! Null for one exponential; hidden for two.
    QLineEdit *m_thirdTime = nullptr;
    QLineEdit *m_offset;
    QLineEdit *m_start;
    //! A child of the dialog.
    QPointer<Fit> m_fit;
};

#endif // EXPDECAYDIALOG_H
