#ifndef QWTHISTOGRAM_H
#define QWTHISTOGRAM_H

#include "plot2d/QwtBarCurve.h"

/**
 * \brief Vertical bars that count how many values of one worksheet column fall into each bin.
 *
 * Bin k spans [lower edge, upper edge), the last bin its upper edge as well, and becomes the
 * point (lower edge, count). Automatic binning makes ten bins from the floor of the smallest
 * to the ceiling of the largest value, so every value is counted; user binning makes bins of
 * a chosen size from a chosen beginning until the end lies inside the last bin, and values
 * outside them are not counted. The statistics are those of all the column's values, not of
 * the bins. The title names the column; the X column name is the fixed "dummy".
 */
class QwtHistogram : public QwtBarCurve
{
public:
    //! Bins automatically; reads nothing until loadData().
    QwtHistogram(Table *table, const QString &name, int startRow = 0, int endRow = -1);

    //! Takes the bars' look and the binning of \a other, not its statistics.
    void copy(const QwtHistogram *other);

    //! Stores the binning for the next load. User binning with a bin size that is not a
    //! positive number, bounds that are not finite, or a bin count below 1 or above a million
    //! is refused: false, and nothing changes.
    bool setBinning(bool autoBinning, double binSize, double begin, double end);
    bool autoBinning() const { return m_autoBinning; }
    double binSize() const { return m_binSize; }
    double begin() const { return m_begin; }
    double end() const { return m_end; }

    // The values of the last load that succeeded.
    double mean() const { return m_mean; }
    //! The root of the mean squared deviation from the mean: the n values are the whole
    //! population, as for a distribution.
    double standardDeviation() const { return m_standardDeviation; }
    //! The smallest and largest value.
    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }

    //! Bins the column. Fewer than two values, or two equal ones, give two points at (0, 0)
    //! and false; bins that cannot be made give false and keep the points.
    bool loadData() override;

    //! From the first lower edge to one bin size past the last; counts from 0 to 1.2 times
    //! the largest.
    QRectF boundingRect() const override;

protected:
    //! Each bar starts at its bin's lower edge, moved right by half the gap and by the
    //! offset; all are as wide as the first bin.
    void drawBars(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap, int from,
                  int to) const override;

private:
    //! The bin edges of \a values for the current binning; empty when the bins cannot be
    //! made. Automatic binning writes its beginning, end and bin size back.
    QVector<double> binEdges(const QVector<double> &values);

    bool m_autoBinning = true;
    double m_binSize = 0.0;
    double m_begin = 0.0;
    double m_end = 0.0;
    double m_mean = 0.0;
    double m_standardDeviation = 0.0;
    double m_minimum = 0.0;
    double m_maximum = 0.0;
};

#endif // QWTHISTOGRAM_H
