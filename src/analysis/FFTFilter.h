#ifndef FFTFILTER_H
#define FFTFILTER_H

#include "analysis/Filter.h"

/**
 * \brief Removes frequency ranges from a curve: low pass, high pass, band pass and band
 * block, with frequencies in cycles per unit of x.
 *
 * The curve is taken in ascending x. Points whose x steps are equal (to a relative 1e-9) are
 * filtered at their own x; others are first resampled by linear interpolation onto as many
 * evenly spaced points from the first to the last x. With the step d of those n points, the
 * transform repeats them after n d, so harmonic k has the frequency k / (n d) and the
 * highest, for an even n, the Nyquist frequency 1 / (2 d). The elements of the unwanted
 * harmonics, both parts of each together, go before the transform back; a filter that
 * removes none (a low pass at or above the Nyquist frequency, a high pass at 0) returns the
 * points unchanged. The result is drawn in the same layer, on a hidden worksheet
 * FFTFiltered1, ...
 */
class FFTFilter : public Filter
{
    Q_OBJECT

public:
    enum FilterType { LowPass = 1, HighPass = 2, BandPass = 3, BandBlock = 4 };

    //! Filters the curve titled \a curveTitle of \a graph by \a type, a FilterType.
    FFTFilter(AnalysisHost *parent, Graph *graph, const QString &curveTitle, int type);
    //! The same over the x values from \a from to \a to.
    FFTFilter(AnalysisHost *parent, Graph *graph, const QString &curveTitle, double from, double to,
              int type);

    void setFilterType(int type);
    //! The cut-off frequency of the low and high pass.
    void setCutoff(double f) { lowFrequency = f; }
    //! The limits of the band types, in either order; equal limits are refused. The low and
    //! high pass ignore it.
    void setBand(double lowFreq, double highFreq);
    //! Whether the band types keep the zero-frequency element, the mean of the signal.
    void setKeepDcOffset(bool keep) { keepDcOffset = keep; }

    //! The result has a point for each point of the data, also of data taken again.
    bool run() override;

protected:
    void init(int type);
    //! Refuses data whose x are all equal, which give no frequency scale.
    bool isDataAcceptable() override;
    void calculateOutputData(double *x, double *y) override;

    //! One of FilterType.
    int filterType = LowPass;
    //! The cut-off of the low and high pass; the lower band limit.
    double lowFrequency = 0.0;
    double highFrequency = 0.0;
    bool keepDcOffset = true;

private:
    FFTFilter(AnalysisHost *parent, Graph *graph);

    //! How far, relatively, x steps may differ from the mean step, and a limit from a
    //! harmonic, and still count as equal.
    static constexpr double relativeTolerance = 1e-9;

    //! Whether the data's x steps are all equal.
    bool evenlySpaced() const;
    //! Fills the pointCount values of \a x and \a y with the data when they are evenly
    //! spaced, otherwise with the data resampled at even steps from the first to the last x.
    void resample(double *x, double *y) const;
    //! The harmonic number, not always whole, of \a frequency for points repeated after
    //! \a period; within the tolerance of a harmonic, that harmonic.
    static double harmonicOf(double frequency, double period);
    //! Whether the filter removes harmonic \a k, with its limits at the harmonic numbers
    //! \a low and \a high.
    bool removesHarmonic(double k, double low, double high) const;
    //! The filter's name in the result's label.
    QString typeName() const;
};

#endif // FFTFILTER_H
