/*
 * Turns the bins of a histogram into worksheet columns and its key figures into text for a log.
 * The histogram is only read, and nothing is kept between calls. columns() walks the bins twice,
 * since the percentages need the total of all counts first; logText() builds on title(), so both
 * name the histogram alike.
 */
#include "dialogs/HistogramStatistics.h"

#include "core/column/Column.h"
#include "plot2d/QwtHistogram.h"

#include <QDateTime>
#include <QLocale>
#include <QVector>

namespace {

QString number(double value)
{
    // QString::number() writes a decimal point whatever the system's locale is.
    return QString::number(value, 'g', 6);
}

Column *column(const QString &name, const QVector<double> &values,
               Kelvaro::PlotDesignation designation)
{
    // Made without an owner: the pointer passes through columns() to its caller, who must delete
    // it.
    auto *made = new Column(name, values);
    made->setPlotDesignation(designation);
    return made;
}

} // namespace

QList<Column *> HistogramStatistics::columns(const QwtHistogram &histogram)
{
    const int bins = int(histogram.dataSize());
    QVector<double> positions(bins);
    QVector<double> counts(bins);
    QVector<double> sums(bins);
    QVector<double> percents(bins);
    double total = 0.0;
    // The first pass copies the bins and adds up the total that the second one divides by.
    for (int bin = 0; bin < bins; ++bin) {
        const QPointF point = histogram.sample(size_t(bin));
        positions[bin] = point.x();
        counts[bin] = point.y();
        total += point.y();
    }
    double running = 0.0;
    // Sum and percentage are cumulative, not the share of the single bin: counts of 2, 3 and 5
    // give sums of 2, 5 and 10 and percentages of 20, 50 and 100.
    for (int bin = 0; bin < bins; ++bin) {
        running += counts.at(bin);
        sums[bin] = running;
        // Empty bins everywhere leave nothing to share out, not a division by zero.
        percents[bin] = total != 0.0 ? running / total * 100.0 : 0.0;
    }
    return {column(tr("Bins"), positions, Kelvaro::X), column(tr("Quantity"), counts, Kelvaro::Y),
            column(tr("Sum"), sums, Kelvaro::Y), column(tr("Percent"), percents, Kelvaro::Y)};
}

QString HistogramStatistics::title(const QwtHistogram &histogram)
{
    return tr("Histogram and Probabilities for") + QLatin1Char(' ') + histogram.title().text();
}

QString HistogramStatistics::logText(const QwtHistogram &histogram)
{
    const QString equals = QStringLiteral(" = ");
    const QChar tab = QLatin1Char('\t');
    const QChar lineFeed = QLatin1Char('\n');
    // Tabs part the entries of a line and line feeds end it. Only the date follows the system's
    // locale; the figures go through number() and keep the decimal point. The closing rule is 61
    // dashes long.
    return QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat) + tab
           + title(histogram) + lineFeed + tr("Mean") + equals + number(histogram.mean()) + tab
           + tr("Standard Deviation") + equals + number(histogram.standardDeviation()) + lineFeed
           + tr("Minimum") + equals + number(histogram.minimum()) + tab + tr("Maximum") + equals
           + number(histogram.maximum()) + tab + tr("Bins") + equals
           + QString::number(histogram.dataSize()) + lineFeed + QString(61, QLatin1Char('-'))
           + lineFeed;
}
