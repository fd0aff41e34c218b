// The dialogs that set up an analysis of one curve of the active layer, and the fit dialog,
// which the main window's curve analysis dialogs open.

#include "app/ApplicationWindow.h"

#include "analysis/FFTFilter.h"
#include "analysis/SmoothFilter.h"
#include "app/CurveAnalysisDialogs.h"

void ApplicationWindow::showFitPolynomDialog()
{
    m_analysisDialogs->showFitPolynomDialog();
}

// One dialog serves growth and decay, told apart by type: the fixed entries below pass -1 for
// growth and 1, 2 or 3 for the decays.
void ApplicationWindow::showExpDecayDialog(int type)
{
    m_analysisDialogs->showExpDecayDialog(type);
}

void ApplicationWindow::showExpGrowthDialog()
{
    // Growth has no dialog call of its own; the negative type is what separates it from the decay
    // entries.
    m_analysisDialogs->showExpDecayDialog(-1);
}

// A separate overload rather than a default argument, so it can be used where a method without
// parameters is needed; it gives the same result as showExpDecayDialog(1).
void ApplicationWindow::showExpDecayDialog()
{
    m_analysisDialogs->showExpDecayDialog(1);
}

void ApplicationWindow::showTwoExpDecayDialog()
{
    m_analysisDialogs->showExpDecayDialog(2);
}

void ApplicationWindow::showExpDecay3Dialog()
{
    m_analysisDialogs->showExpDecayDialog(3);
}

void ApplicationWindow::showIntegrationDialog()
{
    m_analysisDialogs->showIntegrationDialog();
}

void ApplicationWindow::showInterpolationDialog()
{
    m_analysisDialogs->showInterpolationDialog();
}

// The method is an int that carries a SmoothFilter constant, as the three entries below show; it
// is forwarded unchecked.
void ApplicationWindow::showSmoothDialog(int method)
{
    m_analysisDialogs->showSmoothDialog(method);
}

void ApplicationWindow::showSmoothSavGolDialog()
{
    m_analysisDialogs->showSmoothDialog(SmoothFilter::SavitzkyGolay);
}

void ApplicationWindow::showSmoothFFTDialog()
{
    m_analysisDialogs->showSmoothDialog(SmoothFilter::FFT);
}

void ApplicationWindow::showSmoothAverageDialog()
{
    m_analysisDialogs->showSmoothDialog(SmoothFilter::Average);
}

// The type carries an FFTFilter constant. The four entries below differ only in that constant, so
// lowPassFilterDialog() does the same as showFilterDialog(FFTFilter::LowPass).
void ApplicationWindow::showFilterDialog(int type)
{
    m_analysisDialogs->showFilterDialog(type);
}

void ApplicationWindow::lowPassFilterDialog()
{
    m_analysisDialogs->showFilterDialog(FFTFilter::LowPass);
}

void ApplicationWindow::highPassFilterDialog()
{
    m_analysisDialogs->showFilterDialog(FFTFilter::HighPass);
}

void ApplicationWindow::bandPassFilterDialog()
{
    m_analysisDialogs->showFilterDialog(FFTFilter::BandPass);
}

void ApplicationWindow::bandBlockFilterDialog()
{
    m_analysisDialogs->showFilterDialog(FFTFilter::BandBlock);
}

void ApplicationWindow::showFFTDialog()
{
    m_analysisDialogs->showFFTDialog();
}

// The name of the analysis travels on as a string, as it does in analysis().
void ApplicationWindow::showDataSetDialog(const QString &whichFit)
{
    m_analysisDialogs->showDataSetDialog(whichFit);
}

void ApplicationWindow::showFitDialog()
{
    m_analysisDialogs->showFitDialog();
}
