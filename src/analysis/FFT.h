#ifndef FFT_H
#define FFT_H

#include "analysis/Filter.h"

#include <QVector>

#include <array>
#include <cstddef>
#include <vector>

/**
 * \brief The discrete Fourier transform, forward or inverse, of the y values of a curve or
 * of a worksheet's real and optional imaginary column.
 *
 * The result is a hidden worksheet FFT1, FFT2, ... of five columns (frequency or time, real
 * and imaginary part, amplitude, phase angle) and a new graph window of the amplitude; the
 * source layer gets no curve. Transforms have the data's exact length; real data forward take
 * the real transform, radix 2 for a power of two and mixed radix otherwise.
 *
 * The phase is the principal arctangent of im / re, between -pi/2 and pi/2, not the full
 * angle of the complex value: values of opposite sign share a phase. A zero element has the
 * phase 0.
 */
class FFT : public Filter
{
    Q_OBJECT

public:
    //! Transforms the y values of the curve titled \a curveTitle, in stored order.
    FFT(AnalysisHost *parent, Graph *graph, const QString &curveTitle);
    //! Transforms the columns named \a realColName and \a imagColName of \a table.
    FFT(AnalysisHost *parent, Table *table, const QString &realColName,
        const QString &imagColName = QString());

    //! Takes every row of the column named \a realColName as real parts and, unless
    //! \a imagColName is empty, of the column named so as imaginary parts. A column not in the
    //! table, and every empty or invalid cell, reads as 0. A non-null \a table becomes the
    //! operation's table.
    void setColumnData(Table *table, const QString &realColName,
                       const QString &imagColName = QString());

    //! Refuses, telling the user, a sampling interval that samplingIntervalError() refuses.
    bool run() override;
    //! Why \a interval cannot be a sampling interval: 0 and intervals that are not finite give
    //! no frequency scale. Empty for a usable one.
    static QString samplingIntervalError(double interval);

    void setInverse(bool on) { inverse = on; }
    void setSamplingInterval(double interval) { samplingInterval = interval; }
    void setNormalizeAmplitude(bool on) { normalizeAmplitude = on; }
    //! Whether the result runs from the most negative frequency to the most positive one,
    //! with frequency 0 in the middle row, instead of from frequency 0 up.
    void setShiftResults(bool on) { shiftSpectrum = on; }

protected:
    //! The five result series: frequency or time, real and imaginary part, amplitude, angle.
    using Series = std::array<QVector<double>, 5>;

    void init();
    //! Transforms the data and publishes the five columns.
    void output() override;
    // The transforms into the five result series; empty series, with the user told and
    // initError set, when GSL cannot make its tables for the length.
    Series transformCurve();
    Series transformTable();
    //! The hidden worksheet of \a series and the graph window of its amplitude, shown
    //! maximized.
    void createResultGraph(const Series &series);

    //! The distance between successive input values; for an inverse transform the frequency
    //! step.
    double samplingInterval = 1.0;
    bool inverse = false;
    //! Divides the amplitudes by the largest one.
    bool normalizeAmplitude = true;
    bool shiftSpectrum = true;
    int realColumn = -1;
    //! -1: every imaginary part is 0.
    int imaginaryColumn = -1;

private:
    //! The result series of \a n complex values, \a element(k) giving value k.
    template <typename Element>
    Series resultSeries(int n, Element element) const;
    //! The result series of the \a z.size() / 2 complex values \a z, real and imaginary parts
    //! interleaved.
    Series interleavedResult(const std::vector<double> &z) const;
    //! The result series of the forward transform of the real values \a data, transformed
    //! in place by the radix-2 routine for a power of two and the mixed-radix one otherwise;
    //! empty series when GSL cannot transform them.
    Series realForwardResult(std::vector<double> &data) const;
};

// Fourier transforms in place, by GSL's mixed-radix routines for any length \a n; each is
// false when GSL cannot make its tables for \a n, which is then left alone.

//! The \a n real values at \a data become the half-complex array of their unscaled transform.
bool realForwardTransform(double *data, size_t n);
//! A half-complex array of \a n values becomes the real values of its inverse, scaled by 1/n.
bool halfComplexInverseTransform(double *data, size_t n);
//! The \a n complex values at \a data, real and imaginary parts interleaved, become their
//! unscaled forward transform, or with \a inverse their inverse scaled by 1/n.
bool complexTransform(double *data, size_t n, bool inverse);

#endif // FFT_H
