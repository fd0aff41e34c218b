#ifndef CONVOLUTION_H
#define CONVOLUTION_H

#include "analysis/Filter.h"

/**
 * \brief Convolves a signal column of a worksheet with a response column: a kernel of an odd
 * number of points, centred on its middle point and shorter than half the signal.
 *
 * Both go through zero-padded radix-2 real transforms, padded far enough that the result
 * for the signal's rows never wraps around. The result is appended to the worksheet as an
 * Index column and a column named after the operation, and drawn in a new graph window.
 */
class Convolution : public Filter
{
    Q_OBJECT

public:
    //! Takes the columns \a signalColName and \a responseColName of \a table.
    Convolution(AnalysisHost *parent, Table *table, const QString &signalColName,
                const QString &responseColName);

    //! Checks and reads the two columns; refused columns are reported and set initError.
    //! A non-null \a table becomes the operation's worksheet.
    void setColumnData(Table *table, const QString &signalColName, const QString &responseColName);

    //! The length of transforms that hold \a points values: 16, or the smallest power of
    //! two that is not below \a points.
    static int paddedLength(int points);

protected:
    void output() override;
    //! Multiplies (\a sign 1) or divides (any other sign) the spectrum of the \a N values of
    //! \a signal by that of the \a m values of \a response, centred on its middle point and
    //! padded to \a N; in place. \a N is a power of two.
    static void fftConvolve(double *signal, int N, const double *response, int m, int sign);
    //! The result columns and their graph window.
    void publishResult();

    //! The length of the transforms.
    int paddedSize = 0;
    //! The number of response points.
    int responseSize = 0;
};

#endif // CONVOLUTION_H
