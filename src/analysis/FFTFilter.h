#ifndef FFTFILTER_H
#define FFTFILTER_H

#include "analysis/Filter.h"

/**
 * \brief Removes frequency ranges from a curve: low pass, high pass, band pass and band
 * block, with frequencies in cycles per unit of x.
 *
 * The curve, taken in ascending x, is resampled by linear interpolation onto an even grid of
 * as many points, a pointCount-th of its x span apart from its first x on, and the result is
 * given over that grid, not at the curve's own x: a transform needs even steps, and the grid
 * ends a step short of the last x because the transform repeats it with the x span T as its
 * period. Harmonic k therefore has the frequency k / T. The transform loses the elements of
 * the unwanted harmonics, both parts of each together, before it is transformed back; the
 * result is drawn in the same layer, on a hidden worksheet FFTFiltered1, ...
 */
class FFTFilter : public Filter
{
    Q_OBJECT

public:
    enum FilterType { LowPass = 1, HighPass = 2, BandPass = 3, BandBlock = 4 };

    //! Filters the curve titled \a curveTitle of \a graph by \a type, a FilterType.
    FFTFilter(AnalysisHost *parent, Graph *graph, const QString &curveTitle, int type);
    //! The same over the x values from \a from to \a to.
    FFTFilter(AnalysisHost *parent, Graph *graph, const QString &curveTitle, double from,
              double to, int type);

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

    //! Fills the pointCount values of \a x and \a y with the data resampled at even steps of
    //! a pointCount-th of the data's x range, from the first x on.
    void resample(double *x, double *y) const;
    //! Zeroes the elements of the half-complex transform \a y that the filter removes; \a g
    //! is the frequency of the first harmonic.
    void removeFrequencies(double *y, double g) const;
    //! The filter's name in the result's label.
    QString typeName() const;
};

#endif // FFTFILTER_H
