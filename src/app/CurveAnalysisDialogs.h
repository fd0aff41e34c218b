#ifndef CURVEANALYSISDIALOGS_H
#define CURVEANALYSISDIALOGS_H

#include <QCoreApplication>

class ApplicationWindow;
class CurveAnalysisDialog;
class Graph;
class QString;

/**
 * \brief Opens the dialogs of the analyses of one curve of the main window's active layer: the
 * fits, integration and interpolation beside the graph, the smoothing, filter, FFT and fit
 * dialogs, and the choice of the curve of a quick analysis, modally.
 *
 * Each opens only on a layer with a curve of more than two points; the layer says so when it
 * has none. A dialog beside the graph closes with its layer.
 */
class CurveAnalysisDialogs
{
    // Its texts were written for the main window and are translated there.
    Q_DECLARE_TR_FUNCTIONS(ApplicationWindow)

public:
    //! The dialogs are children of \a main.
    explicit CurveAnalysisDialogs(ApplicationWindow *main);

    void showFitPolynomDialog();
    //! \a type -1 for exponential growth, 1 to 3 for a decay of that many exponentials.
    void showExpDecayDialog(int type);
    void showIntegrationDialog();
    void showInterpolationDialog();
    //! \a method is a SmoothFilter::SmoothType.
    void showSmoothDialog(int method);
    //! \a type is an FFTFilter::FilterType.
    void showFilterDialog(int type);
    //! On a curve of the active layer, or on the columns of the active worksheet.
    void showFFTDialog();
    // As the main window's members of the same names.
    void showDataSetDialog(const QString &whichFit);
    void showFitDialog();

private:
    //! The active layer when some curve of it has enough points to analyse; null, after the
    //! layer's warning when it has none.
    Graph *analysableLayer() const;
    //! Shows \a dialog on \a layer beside the graph, deleted when it closes, and closed when
    //! the layer goes.
    static void showRangeDialog(CurveAnalysisDialog *dialog, Graph *layer);
    //! Runs \a dialog on \a layer modally, deleted when it closes.
    static void runCurveDialog(CurveAnalysisDialog *dialog, Graph *layer);

    ApplicationWindow *m_main;
};

#endif // CURVEANALYSISDIALOGS_H
