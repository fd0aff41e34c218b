#ifndef QWTHISTOGRAM_H
#define QWTHISTOGRAM_H

#include "plot2d/QwtBarCurve.h"

/**
 * \brief Vertical bars that count how many values of one worksheet column fall into each bin.
 *
 * Bin k spans [lower edge, upper edge) and becomes the point (lower edge, count). Automatic
 * binning makes ten bins from the floor of the smallest to the ceiling of the largest value,
 * so a whole-numbered largest value lies on the end and is not counted; user binning makes
 * bins of a chosen size from a chosen beginning until the end lies inside the last bin. The
 * title names the column; the X column name is the fixed "dummy".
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

    // The distribution of the last load that succeeded.
    double mean() const { return m_mean; }
    double standardDeviation() const { return m_standardDeviation; }
    //! The smallest and largest count of a bin.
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
    void drawBars(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                  int from, int to) const override;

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
