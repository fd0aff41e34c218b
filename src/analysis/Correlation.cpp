/*
 * Multiplies the conjugate spectrum of the first column by the spectrum of the second and
 * transforms the product back, which gives the sum of first[i] * second[i + lag] for the lags.
 * setColumnData reads the columns into xData and yData at one padded length, kept in pointCount.
 * output overwrites both buffers and leaves the correlation in xData, from which publishResult
 * picks one value per worksheet row.
 */
#include "analysis/Correlation.h"

#include "analysis/Convolution.h"
#include "table/Table.h"

#include <QVector>

#include <gsl/gsl_errno.h>
#include <gsl/gsl_fft_halfcomplex.h>
#include <gsl/gsl_fft_real.h>

Correlation::Correlation(AnalysisHost *parent, Table *table, const QString &firstColName,
                         const QString &secondColName)
    : Filter(parent, table, tr("Correlation"))
{
    setColumnData(table, firstColName, secondColName);
}

void Correlation::setColumnData(Table *table, const QString &firstColName,
                                const QString &secondColName)
{
    if (table)
        this->table = table;
    const int first = columnIndex(firstColName, tr("The data set %1 does not exist!"));
    if (first < 0)
        return;
    const int second = columnIndex(secondColName, tr("The data set %1 does not exist!"));
    if (second < 0)
        return;
    releaseData();

    const int rows = this->table->numRows();
    const int length = Convolution::paddedLength(rows);
    if (!allocateData(length, length))
        return;
    readColumn(first, rows, xData.data());
    readColumn(second, rows, yData.data());
    // The padded length, not the number of rows; publishResult asks the table for the rows again.
    pointCount = length;
}

void Correlation::output()
{
    const size_t N = size_t(pointCount);
    if (gsl_fft_real_radix2_transform(xData.data(), 1, N) != GSL_SUCCESS
        || gsl_fft_real_radix2_transform(yData.data(), 1, N) != GSL_SUCCESS) {
        showWarning(tr("Error in GSL forward FFT operation!"));
        initError = true;
        return;
    }

    // The conjugate of the first spectrum times the second, in half-complex order.
    xData[0] *= yData[0];
    // Elements 0 and N / 2 are real and have no imaginary partner, so the loop leaves them out.
    xData[N / 2] *= yData[N / 2];
    for (size_t k = 1; k < N / 2; ++k) {
        // All four parts are read first because both products overwrite xData: (a - ib)(c + id) =
        // (ac + bd) + i(ad - bc).
        const double a = xData[k];
        const double b = xData[N - k];
        const double c = yData[k];
        const double d = yData[N - k];
        xData[k] = a * c + b * d;
        xData[N - k] = a * d - b * c;
    }
    gsl_fft_halfcomplex_radix2_inverse(xData.data(), 1, N);
    publishResult();
}

void Correlation::publishResult()
{
    // The negative lags lie at the end of the circular result.
    const int rows = table->numRows();
    const int half = rows / 2;
    QVector<double> lags(rows);
    QVector<double> values(rows);
    // With 5 rows padded to 16, half is 2 and the lags run from -2 to 2; lag -2 is read from index
    // 14.
    for (int k = 0; k < rows; ++k) {
        const int lag = k - half;
        lags[k] = lag;
        values[k] = xData[size_t(k < half ? pointCount + lag : lag)];
    }
    addResultColumns(tr("Lag"), lags, values);
}
