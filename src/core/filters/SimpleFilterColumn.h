#ifndef SIMPLEFILTERCOLUMN_H
#define SIMPLEFILTERCOLUMN_H

#include "core/column/AbstractColumn.h"

class AbstractSimpleFilter;

/**
 * \brief The read-only output column of a simple filter.
 *
 * Every read goes to the filter, which converts the input's cell. The column emits the
 * input's notifications on the filter's behalf; it is saved as part of the filter's element.
 */
class SimpleFilterColumn : public AbstractColumn
{
    Q_OBJECT

public:
    explicit SimpleFilterColumn(AbstractSimpleFilter *owner);

    Kelvaro::ColumnDataType dataType() const override;
    Kelvaro::ColumnMode columnMode() const override;
    int rowCount() const override;
    Kelvaro::PlotDesignation plotDesignation() const override;
    bool isInvalidAt(int row) const override;
    bool isInvalid(const Interval<int> &i) const override;
    QList<Interval<int>> invalidIntervals() const override;
    bool isMaskedAt(int row) const override;
    bool isMasked(const Interval<int> &i) const override;
    QList<Interval<int>> maskedIntervals() const override;
    void clearMasks() override;
    QString textAt(int row) const override;
    QDate dateAt(int row) const override;
    QTime timeAt(int row) const override;
    QDateTime dateTimeAt(int row) const override;
    double valueAt(int row) const override;

protected:
    //! The filter repeats its input's notices once the column has a follower: the filters
    //! behind every column are mostly read and never followed.
    void connectNotify(const QMetaMethod &signal) override;

private:
    AbstractSimpleFilter *const m_owner;
};

#endif // SIMPLEFILTERCOLUMN_H
