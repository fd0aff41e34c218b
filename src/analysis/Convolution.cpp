#include "analysis/Convolution.h"

#include "analysis/ResultPoints.h"
#include "core/column/Column.h"
#include "table/Table.h"

#include <gsl/gsl_fft_halfcomplex.h>
#include <gsl/gsl_fft_real.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

namespace {

//! The cells among the first \a rows of the column \a column of \a table that show something.
int filledCells(const Table &table, int column, int rows)
{
    const Column *cells = table.column(column);
    // Cells beyond the end of a column are empty.
    rows = std::min(rows, cells->rowCount());
    // A number shows in every valid cell.
    if (cells->columnMode() == Kelvaro::Numeric) {
        int filled = rows;
        for (const Interval<int> &invalid : cells->invalidIntervals())
            filled -=
                std::max(0, std::min(invalid.end(), rows - 1) - std::max(invalid.start(), 0) + 1);
        return filled;
    }
    int filled = 0;
    for (int row = 0; row < rows; ++row) {
        if (!table.text(row, column).isEmpty())
            ++filled;
    }
    return filled;
}

} // namespace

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
    const int response =
        columnIndex(responseColName, tr("The response data set %1 does not exist!"));
    if (response < 0)
        return;
    // Released before the checks, so that refused columns leave no data of earlier ones.
    releaseData();

    const int rows = this->table->numRows();
    const int points = filledCells(*this->table, response, rows);
    if (points >= rows / 2) {
        showWarning(tr("The response dataset '%1' must be less then half the size of the signal "
                       "dataset '%2'!")
                        .arg(responseColName, signalColName));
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
    if (!allocateData(0, points))
        return;
    // The response is read from the top, wherever its filled cells are counted; the signal
    // is read when the operation runs, into the array its way of convolving needs.
    readColumn(response, points, yData.data());
    signalColumn = signal;
    pointCount = rows;
    responseSize = points;
}

void Convolution::output()
{
    if (!sumsDirectly(pointCount, responseSize, paddedSize)) {
        publishResult(transformedSignal(1));
        return;
    }
    // Summed in place: the result column's block holds the signal first.
    QVector<double> result = readColumn(signalColumn, pointCount);
    const QwtInterval range = directConvolve(result.data(), pointCount, yData.data(), responseSize);
    publishResult(result, range);
}

bool Convolution::sumsDirectly(int n, int m, int N)
{
    // A product and a sum per signal value and response point against three real radix-2
    // transforms of N log2 N steps each. Measured on a million values, a transform step costs
    // 4 to 20 products of the sum, which runs over blocks that stay in the cache while the
    // transforms stride through memory: the sum is taken up to about 8, which keeps every
    // response up to a few hundred points on it.
    constexpr double productsPerTransformStep = 8.0;
    return double(n) * m <= productsPerTransformStep * 3.0 * N * std::log2(double(N));
}

QwtInterval Convolution::directConvolve(double *signal, int n, const double *response, int m)
{
    // result[i] is the sum over j, rising, of response[j] * signal[i + h - j], with zeros
    // beyond the signal's ends. A block of sums takes one response point at a time:
    // independent sums that the compiler vectorizes, over the block's window of the signal,
    // which stays in the cache for every point.
    const int h = m / 2;
    constexpr int Block = 256;
    // window[k] is the signal's value at first - h + k, kept before the results overwrite it.
    std::vector<double> window(size_t(Block + 2 * h), 0.0);
    const auto load = [&](int from, int row, int count) {
        const int available = std::clamp(n - row, 0, count);
        if (available > 0)
            std::copy_n(signal + row, available, window.begin() + from);
        std::fill_n(window.begin() + from + available, count - available, 0.0);
    };
    load(h, 0, Block + h);
    double sums[Block];
    QwtInterval range;
    for (int first = 0; first < n; first += Block) {
        const int count = std::min(Block, n - first);
        std::fill_n(sums, count, 0.0);
        for (int j = 0; j < m; ++j) {
            const double weight = response[j];
            const double *values = window.data() + 2 * h - j;
            for (int i = 0; i < count; ++i)
                sums[i] += weight * values[i];
        }
        // The next block's window: the last 2h values of this one, then the rows after them,
        // which no result has reached yet.
        std::copy(window.cend() - 2 * h, window.cend(), window.begin());
        load(2 * h, first + Block + h, Block);
        std::copy_n(sums, count, signal + first);
        // Measured while the block is in the cache: the curve's autoscale needs the range.
        range |= ResultPoints::numberRange(sums, size_t(count));
    }
    return range;
}

QVector<double> Convolution::transformedSignal(int sign)
{
    QVector<double> padded;
    try {
        // Reserved first, so that the block holds the padded length exactly.
        padded.reserve(paddedSize);
        padded.resize(paddedSize);
    } catch (const std::bad_alloc &) {
        refuseMemory();
        return {};
    }
    readColumn(signalColumn, pointCount, padded.data());
    fftConvolve(padded.data(), paddedSize, yData.data(), responseSize, sign);
    // The padded block becomes the result column's, which saves a fresh block and a copy,
    // unless the padding would leave the column holding much more memory than its values.
    padded.resize(pointCount);
    if (padded.capacity() - pointCount > pointCount / 8)
        padded.squeeze();
    return padded;
}

std::vector<double> Convolution::responseSpectrum(const double *response, int m, int N)
{
    // The response in wrap-around order: its centre at 0, the points before it at the end.
    const int h = m / 2;
    std::vector<double> r(size_t(N), 0.0);
    std::copy(response + h, response + m, r.begin());
    std::copy(response, response + h, r.end() - h);
    gsl_fft_real_radix2_transform(r.data(), 1, size_t(N));
    return r;
}

bool Convolution::hasZeros(const std::vector<double> &spectrum)
{
    const size_t N = spectrum.size();
    const size_t half = N / 2;
    std::vector<double> moduli{std::fabs(spectrum[0]), std::fabs(spectrum[half])};
    for (size_t k = 1; k < half; ++k)
        moduli.push_back(std::hypot(spectrum[k], spectrum[N - k]));
    // An element no larger than the rounding of the transform is a zero whose digits are
    // noise: dividing by it gives nonsense as surely as dividing by 0.
    const double noise = double(N) * std::numeric_limits<double>::epsilon()
                         * *std::max_element(moduli.cbegin(), moduli.cend());
    return std::any_of(moduli.cbegin(), moduli.cend(),
                       [noise](double modulus) { return modulus <= noise; });
}

void Convolution::fftConvolve(double *signal, int N, const double *response, int m, int sign)
{
    std::vector<double> r = responseSpectrum(response, m, N);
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

void Convolution::publishResult(const QVector<double> &result, const QwtInterval &range)
{
    if (result.isEmpty())
        return;
    QVector<double> index(pointCount);
    // Each row number converted on its own: a running sum of doubles is one long chain of
    // dependent additions, the conversions run side by side.
    double *rows = index.data();
    for (int i = 0; i < pointCount; ++i)
        rows[i] = double(i + 1);
    addResultColumns(tr("Index"),
                     new ResultPoints(index, result, QwtInterval(1.0, pointCount), range));
}
