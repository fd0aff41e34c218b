#ifndef MULTIPEAKFIT_H
#define MULTIPEAKFIT_H

#include "analysis/Fit.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

/**
 * \brief A fit of N Gauss or N Lorentz peaks on a constant offset, each peak given by its
 * area A, its centre xc and its width w, the offset y0 last.
 *
 * With more than one peak the fitted curve can come with one curve per peak, each drawn on the
 * offset, and the report ends in a table of the peaks with their heights. Lorentz peaks are
 * solved for the amplitude 2A/pi; the results and the report hold the area.
 */
class MultiPeakFit : public Fit
{
    Q_OBJECT

public:
    enum PeakProfile { Gauss = 0, Lorentz = 1 };
    //! A one-peak fit of a profile under a fixed name and explanation.
    struct SinglePeak {
        PeakProfile profile;
        QString objectName;
        QString explanation;
    };

    MultiPeakFit(AnalysisHost *parent, Graph *graph, PeakProfile profile = Gauss, int peaks = 1);

    //! Makes the model a sum of \a n peaks: its texts, parameters and starting values of 1.
    void setNumPeaks(int n);
    //! Whether a fit of more than one peak also draws each peak.
    void enablePeakCurves(bool on) { generatePeakCurves = on; }
    //! The colour box index of the peak curves.
    void setPeakCurvesColor(int colorIndex) { peaksColor = colorIndex; }

    //! For one peak: the height above the lowest point as area, the x of the first highest
    //! point as centre, width 1 and the lowest y as offset. Several peaks keep the starting
    //! values their caller set.
    void guessInitialValues() override;

    static QString generateFormula(int peaks, PeakProfile profile);
    static QStringList generateParameterList(int peaks);
    static QStringList generateExplanationList(int peaks);
    //! The term of the peak numbered \a peak, its parameters numbered alike.
    static QString peakFormula(int peak, PeakProfile profile);

protected:
    //! Keeps \a par, Lorentz amplitudes turned into areas; the covariance stays the solver's.
    void storeCustomFitResults(const double *par) override;
    //! Draws the sum and, for several peaks and when asked, each peak on the offset.
    void generateFitCurve(const double *par) override;
    //! The report of every fit, then for several peaks the table of their areas, centres,
    //! widths and heights.
    QString logFitInfo(const double *par, int iterations, int status,
                       const QString &plotName) override;
    //! Adds the outputPoints values \a x, \a y of the peak at \a peak (from 0) as a function
    //! curve titled "Peak" and one more than the layer's curves so titled.
    void insertPeakFunctionCurve(const double *x, const double *y, int peak);
    //! The one-peak fit of \a peak, its parameters explained by area, centre, width and
    //! offset.
    MultiPeakFit(AnalysisHost *parent, Graph *graph, const SinglePeak &peak);

    int peaks = 1;
    bool generatePeakCurves = true;
    int peaksColor = 2;
    PeakProfile profile;

private:
    //! The value of peak \a peak (from 0) of the solver's parameters \a par at \a x, without
    //! the offset.
    double peakValue(const double *par, int peak, double x) const;
    //! The sum as a curve on a hidden worksheet of the x values, each peak on the offset and
    //! the sum, and each peak as a curve of its column when asked.
    void insertResultTable(const QVector<double> &x, const std::vector<QVector<double>> &peakValues,
                           const QVector<double> &sum);
    //! A line curve of \a table's columns \a xName and \a yName drawn from \a x and \a y.
    void insertDataCurve(Table *table, const QString &xName, const QString &yName,
                         const QVector<double> &x, const QVector<double> &y, int colorIndex,
                         int penWidth);
};

#endif // MULTIPEAKFIT_H
