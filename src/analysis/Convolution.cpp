#include "analysis/Convolution.h"

#include "table/Table.h"

#include <QVector>

#include <gsl/gsl_fft_halfcomplex.h>
#include <gsl/gsl_fft_real.h>

#include <algorithm>
#include <numeric>

Convolution::Convolution(AnalysisHost *parent, Table *table, const QString &signalColName,
                         const QString &responseColName)
    : Filter(parent, table, tr("Convolution"))
{
    setColumnData(table, signalColName, responseColName);
}

int Convolution::paddedLength(int points)
{
    int length = 16;
    while (length < points)
        length *= 2;
    return length;
}

void Convolution::setColumnData(Table *table, const QString &signalColName,
                                const QString &responseColName)
{
    if (table)
        this->table = table;
    const int signal = columnIndex(signalColName, tr("The signal data set %1 does not exist!"));
    if (signal < 0)
        return;
    const int response = columnIndex(responseColName, tr("The response data set %1 does not exist!"));
    if (response < 0)
        return;
    // Released before the checks, so that refused columns leave no data of earlier ones.
    releaseData();

    const int rows = this->table->numRows();
    int points = 0;
    for (int row = 0; row < rows; ++row) {
        if (!this->table->text(row, response).isEmpty())
            ++points;
    }
    if (points >= rows / 2) {
        showWarning(tr("The response dataset '%1' must be less then half the size of the signal "
                       "dataset '%2'!").arg(responseColName, signalColName));
        initError = true;
        return;
    }
    if (points % 2 == 0) {
        showWarning(tr("The response dataset '%1' must contain an odd number of points!")
                        .arg(responseColName));
        initError = true;
        return;
    }

    paddedSize = paddedLength(rows + points / 2);
    if (!allocateData(paddedSize, points))
        return;
    readColumn(signal, rows, xData.data());
    // The filled cells are counted wherever they are, but the response is read from the top.
    readColumn(response, points, yData.data());
    pointCount = rows;
    responseSize = points;
}

void Convolution::output()
{
    fftConvolve(xData.data(), paddedSize, yData.data(), responseSize, 1);
    publishResult();
}

void Convolution::fftConvolve(double *signal, int N, const double *response, int m, int sign)
{
    // The response in wrap-around order: its centre at 0, the points before it at the end.
    const int h = m / 2;
    std::vector<double> r(size_t(N), 0.0);
    std::copy(response + h, response + m, r.begin());
    std::copy(response, response + h, r.end() - h);

    gsl_fft_real_radix2_transform(r.data(), 1, size_t(N));
    gsl_fft_real_radix2_transform(signal, 1, size_t(N));

    // Half-complex order: element k has its real part at k and its imaginary part at N - k;
    // the elements 0 and N/2 are real.
    const int half = N / 2;
    for (const int k : {0, half})
        signal[k] = sign == 1 ? signal[k] * r[size_t(k)] : signal[k] / r[size_t(k)];
    for (int k = 1; k < half; ++k) {
        const double a = r[size_t(k)];
        const double b = r[size_t(N - k)];
        const double c = signal[k];
        const double d = signal[N - k];
        if (sign == 1) {
            signal[k] = a * c - b * d;
            signal[N - k] = a * d + b * c;
        } else {
            const double s = a * a + b * b;
            signal[k] = (a * c + b * d) / s;
            signal[N - k] = (a * d - b * c) / s;
        }
    }
    // The inverse needs only the product: the response's spectrum goes first.
    r = std::vector<double>();
    gsl_fft_halfcomplex_radix2_inverse(signal, 1, size_t(N));
}

void Convolution::publishResult()
{
    QVector<double> index(pointCount);
    std::iota(index.begin(), index.end(), 1.0);
    addResultColumns(tr("Index"), index,
                     QVector<double>(xData.cbegin(), xData.cbegin() + pointCount));
}
