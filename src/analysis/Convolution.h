#ifndef CONVOLUTION_H
#define CONVOLUTION_H

#include "analysis/Filter.h"

#include <QVector>

#include <qwt_interval.h>

#include <vector>

/**
 * \brief Convolves a signal column of a worksheet with a response column: a kernel of an odd
 * number of points, centred on its middle point and shorter than half the signal.
 *
 * Beyond its ends the signal counts as zeros. A short response is summed directly; a long one
 * goes through zero-padded radix-2 real transforms, padded far enough that the result for the
 * signal's rows never wraps around; whichever takes fewer operations is used, and both give
 * the same values to rounding. The result is appended to the worksheet as an Index column and
 * a column named after the operation, and drawn in a new graph window.
 */
class Convolution : public Filter
{
    Q_OBJECT

public:
    //! Takes the columns \a signalColName and \a responseColName of \a table.
    Convolution(AnalysisHost *parent, Table *table, const QString &signalColName,
                const QString &responseColName);

    //! Checks the two columns and reads the response; refused columns are reported and set
    //! initError. The signal is read when the operation runs. A non-null \a table becomes
    //! the operation's worksheet.
    void setColumnData(Table *table, const QString &signalColName, const QString &responseColName);

    //! The length of transforms that hold \a points values: 16, or the smallest power of
    //! two that is not below \a points.
    static int paddedLength(int points);

protected:
    void output() override;
    //! Whether summing a response of \a m points over \a n signal values directly takes fewer
    //! operations than the three transforms of length \a N.
    static bool sumsDirectly(int n, int m, int N);
    //! Convolves the \a n values of \a signal with the \a m values of \a response, centred
    //! on its middle point, by summing the products; in place. The smallest and largest
    //! number of the result, found as it is written.
    static QwtInterval directConvolve(double *signal, int n, const double *response, int m);
    //! Multiplies (\a sign 1) or divides (any other sign) the spectrum of the \a N values of
    //! \a signal by that of the \a m values of \a response, centred on its middle point and
    //! padded to \a N; in place. \a N is a power of two.
    static void fftConvolve(double *signal, int N, const double *response, int m, int sign);
    //! The half-complex transform of length \a N of the \a m values of \a response, centred
    //! on its middle point and padded with zeros; \a N is a power of two.
    static std::vector<double> responseSpectrum(const double *response, int m, int N);
    //! Whether an element of the half-complex \a spectrum is 0 to within the rounding of
    //! its transform, so that dividing by the spectrum would give infinite or meaningless
    //! values.
    static bool hasZeros(const std::vector<double> &spectrum);
    //! Takes the transform's way: the signal padded with zeros to paddedSize values, then
    //! multiplied (\a sign 1) or divided by the response's spectrum; the result for the
    //! signal's rows. Empty, with the user told, when there is no memory for the padding.
    QVector<double> transformedSignal(int sign);
    //! The result columns of \a result, one value per signal row, and their graph window;
    //! nothing for an empty result. \a range is the result's, where it is known already.
    void publishResult(const QVector<double> &result, const QwtInterval &range = QwtInterval());

    //! The length of the transforms.
    int paddedSize = 0;
    //! The number of response points.
    int responseSize = 0;
    //! The signal's column in the worksheet.
    int signalColumn = -1;
};

#endif // CONVOLUTION_H
