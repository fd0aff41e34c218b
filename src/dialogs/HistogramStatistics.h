#ifndef HISTOGRAMSTATISTICS_H
#define HISTOGRAMSTATISTICS_H

#include <QCoreApplication>
#include <QList>
#include <QString>

class Column;
class QwtHistogram;

/**
 * \brief What "Show statistics" makes of a histogram: a worksheet's columns of its bins with
 * their counts, running totals and percentages, its title, and the lines of the results log.
 */
class HistogramStatistics
{
    Q_DECLARE_TR_FUNCTIONS(HistogramStatistics)

public:
    //! "Bins" (X), "Quantity", "Sum" and "Percent" (Y), one row per bin; the percentages are
    //! 0 while no value falls into any bin. The caller owns them.
    static QList<Column *> columns(const QwtHistogram &histogram);
    //! "Histogram and Probabilities for" and the histogram's title.
    static QString title(const QwtHistogram &histogram);
    //! The date and title, mean and standard deviation, minimum, maximum and bin count, and a
    //! rule, each line ended.
    static QString logText(const QwtHistogram &histogram);
};

#endif // HISTOGRAMSTATISTICS_H
