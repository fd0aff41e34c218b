#ifndef HISTOGRAMDATAPAGE_H
#define HISTOGRAMDATAPAGE_H

#include <QWidget>

class Graph;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QwtHistogram;

/**
 * \brief The "Histogram Data" page of the plot details dialog: automatic binning, or the bin
 * size and the range binned, and the button that asks for the statistics of the bins
 * (statisticsRequested()).
 *
 * The limits and the bin size are typed: plain numbers are read as they are, anything else
 * as an expression of the formula language. A refusal names the field in its title, puts the
 * focus on it and changes nothing.
 */
class HistogramDataPage : public QWidget
{
    Q_OBJECT

public:
    explicit HistogramDataPage(QWidget *parent = nullptr);

    void load(const QwtHistogram *histogram);
    //! Bins \a histogram of \a layer anew; false, with the user told why, on a field that
    //! does not give a value. Unchanged values change nothing.
    bool apply(Graph *layer, QwtHistogram *histogram);

signals:
    void statisticsRequested();

private slots:
    void setAutomaticBinning();

private:
    //! Reads the three fields into \a begin, \a end and \a binSize; false, after a message
    //! and with the focus on the field, at the first that fails.
    bool validInput(double &begin, double &end, double &binSize);
    //! The value of \a field; false, after a message titled \a title, when it gives none.
    bool fieldValue(QLineEdit *field, bool minusIsPlain, const QString &title, double &value);

    QCheckBox *m_automatic;
    QGroupBox *m_values;
    QLineEdit *m_binSize;
    QLineEdit *m_begin;
    QLineEdit *m_end;
};

#endif // HISTOGRAMDATAPAGE_H
