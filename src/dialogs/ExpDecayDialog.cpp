/*
 * Collects initial guesses for an exponential fit, runs it and shows what it found. The type
 * decides which fields exist, which fit class is used and how long the list of guesses is.
 * activateCurve() fills the guesses from the curve's extent, fit() turns them into the solver's
 * parameters, and showResults() puts the results back into the same fields. The last converged fit
 * is held in m_fit, and it is deleted by the next attempt, by a new layer or on closing.
 */
#include "dialogs/ExpDecayDialog.h"

#include "analysis/AnalysisHost.h"
#include "analysis/ExponentialFit.h"
#include "analysis/FitSettings.h"
#include "analysis/ThreeExpFit.h"
#include "analysis/TwoExpFit.h"
#include "plot2d/Graph.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRectF>

#include <qwt_plot_curve.h>

#include <memory>
#include <vector>

ExpDecayDialog::ExpDecayDialog(int type, QWidget *parent, Qt::WindowFlags flags)
    : CurveAnalysisDialog(Range::Followed, tr("Exponential Fit of"), tr("&Fit"), parent, flags),
      m_type(type),
      m_firstTime(new QLineEdit(QStringLiteral("1"), this)),
      m_offset(new QLineEdit(QStringLiteral("0"), this)),
      m_start(new QLineEdit(QStringLiteral("0"), this))
{
    setWindowTitle(tr("Verify initial guesses"));
    const QString firstLabel = type == -1  ? tr("Growth time")
                               : type == 1 ? tr("Decay time")
                                           : tr("First decay time (t1)");
    addRow(firstLabel, m_firstTime);
    // Growth (-1) and a single decay (1) share this branch. Only here does an amplitude field
    // exist, so code that touches m_amplitude must test the type or the pointer first.
    if (type < 2) {
        m_amplitude = new QLineEdit(QStringLiteral("1"), this);
        addRow(tr("Amplitude"), m_amplitude);
    } else {
        m_secondTime = new QLineEdit(QStringLiteral("1"), this);
        addRow(tr("Second decay time (t2)"), m_secondTime);
        m_thirdTime = new QLineEdit(QStringLiteral("1"), this);
        QLabel *thirdLabel = addRow(tr("Third decay time (t3)"), m_thirdTime);
        if (type == 2) {
            thirdLabel->hide();
            m_thirdTime->hide();
        }
    }
    addRow(tr("Y Offset"), m_offset);
    addRow(tr("Initial time"), m_start);
    addColorRow();
    setRangeFields(m_start);
    connect(actionButton(), &QPushButton::clicked, this, &ExpDecayDialog::fit);
}

void ExpDecayDialog::setGraph(Graph *layer)
{
    // Deleting through the QPointer also resets it to null, so closeEvent() cannot meet the old
    // fit again. A null layer leaves the kept fit alone.
    if (layer)
        delete m_fit;
    CurveAnalysisDialog::setGraph(layer);
}

void ExpDecayDialog::reject()
{
    close();
}

void ExpDecayDialog::closeEvent(QCloseEvent *event)
{
    if (m_fit) {
        // By the layer's destroyed() the layer is null here: nothing to paste onto.
        const AnalysisHost *main = host();
        // The legend comes from the fit, so it has to be shown before the fit is deleted.
        if (graph() && main && main->fitSettings().pasteResultsToPlot)
            m_fit->showLegend();
        delete m_fit;
    }
    event->accept();
}

QString ExpDecayDialog::number(double value) const
{
    const AnalysisHost *main = host();
    // The fit settings decide the number of significant digits; without a host it is 15.
    return QString::number(value, 'g', main ? main->fitSettings().outputPrecision : 15);
}

void ExpDecayDialog::activateCurve(const QString &title)
{
    const QwtPlotCurve *curve = layerCurve(title);
    if (!curve)
        return;
    CurveAnalysisDialog::activateCurve(title);
    const QRectF rect = curve->boundingRect();
    // In a QRectF top() is the smaller y, and Qwt measures the curve upwards from there. Data
    // between 2 and 10 thus gives an offset of 2 and an amplitude of 8.
    m_offset->setText(number(rect.top()));
    if (m_amplitude)
        m_amplitude->setText(number(rect.height()));
}

void ExpDecayDialog::fit()
{
    AnalysisHost *main = host();
    const QwtPlotCurve *curve = main ? checkedCurve(tr("Warning")) : nullptr;
    if (!curve)
        return;
    // From here on the dialog holds no fit until a new one converges, so a failed attempt leaves
    // closeEvent() with no legend to paste.
    delete m_fit;

    // The fits solve for rates: each time goes to them as one over it.
    const double firstRate = 1.0 / m_firstTime->text().toDouble();
    const double offset = m_offset->text().toDouble();
    // Owned locally until it has converged, so that each early return below also deletes it.
    std::unique_ptr<Fit> fit;
    std::vector<double> guesses;
    if (m_type < 2) {
        fit = std::make_unique<ExponentialFit>(main, graph(), m_type == -1);
        // The type doubles as the sign of the rate: a time of 4 becomes 0.25 for a decay and -0.25
        // for growth.
        guesses = {m_amplitude->text().toDouble(), m_type * firstRate, offset};
    } else {
        const double secondRate = 1.0 / m_secondTime->text().toDouble();
        if (m_type == 2) {
            fit = std::make_unique<TwoExpFit>(main, graph());
            // Guesses run in pairs of amplitude and rate, with the offset last, which makes 3, 5
            // or 7 values. The amplitudes of several exponentials have no field and start at 1.
            guesses = {1, firstRate, 1, secondRate, offset};
        } else {
            fit = std::make_unique<ThreeExpFit>(main, graph());
            guesses = {1,     firstRate, 1, secondRate, 1, 1.0 / m_thirdTime->text().toDouble(),
                       offset};
        }
    }
    fit->setInitialGuesses(guesses.data());

    double left = 0.0;
    double right = 0.0;
    // Only the right end is used; the left one is fetched because the call delivers both, and the
    // fit begins at the initial time typed by the user.
    curveXExtent(curve, &left, &right);
    if (!fit->setDataFromCurve(curveBox()->currentText(), m_start->text().toDouble(), right))
        return;
    setUpFit(fit.get());
    // Only a converged fit has values to show and a legend worth pasting.
    if (!fit->fit())
        return;
    // The dialog becomes the owner before the unique_ptr lets go, so the fit is deleted with the
    // dialog at the latest.
    fit->setParent(this);
    m_fit = fit.release();
    showResults();
}

void ExpDecayDialog::showResults()
{
    // The results are read in the order of the guesses: times at 1, 3 and 5 and the offset last.
    // With two exponentials that means 1, 3 and 4; the amplitudes at 0 and 2 are not shown.
    const std::vector<double> &results = m_fit->results();
    m_firstTime->setText(number(results[1]));
    if (m_type < 2) {
        m_amplitude->setText(number(results[0]));
        m_offset->setText(number(results[2]));
        return;
    }
    m_secondTime->setText(number(results[3]));
    if (m_type == 2) {
        m_offset->setText(number(results[4]));
        return;
    }
    m_thirdTime->setText(number(results[5]));
    m_offset->setText(number(results[6]));
}
