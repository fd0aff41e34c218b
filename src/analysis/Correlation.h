#ifndef CORRELATION_H
#define CORRELATION_H

#include "analysis/Filter.h"

/**
 * \brief The cross-correlation of two worksheet columns, or the autocorrelation of one given
 * twice, through zero-padded radix-2 real transforms.
 *
 * The correlation is circular: the padding reaches the next power of two only, not twice the
 * columns' length, so the lags wrap around at that length and the end of one column meets the
 * start of the other, as if both repeated. The result is appended to the worksheet as a Lag
 * column, in rows and centred on lag 0, and a column named after the operation, and drawn in
 * a new graph window.
 */
class Correlation : public Filter
{
    Q_OBJECT

public:
    //! Takes the columns \a firstColName and \a secondColName of \a table.
    Correlation(AnalysisHost *parent, Table *table, const QString &firstColName,
                const QString &secondColName);

    //! Checks and reads the two columns; a missing one is reported and sets initError. A
    //! non-null \a table becomes the operation's worksheet.
    void setColumnData(Table *table, const QString &firstColName, const QString &secondColName);

protected:
    //! A failed transform is reported and publishes nothing.
    void output() override;
    //! The result columns and their graph window.
    void publishResult();
};

#endif // CORRELATION_H
