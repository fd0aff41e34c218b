/*
 * Forwards the calls of the column interface to the filter that owns the column, so that a
 * filter's result can be used like any other column. The column holds no cells and caches nothing;
 * its one field is a bare pointer, used without a null check and never deleted here. The filter
 * must therefore exist for as long as the column is read.
 */
#include "core/filters/SimpleFilterColumn.h"

#include "core/filters/AbstractSimpleFilter.h"

// The name every simple filter bears while it is being made, when it made its column.
SimpleFilterColumn::SimpleFilterColumn(AbstractSimpleFilter *owner)
    : AbstractColumn(QStringLiteral("SimpleFilter")), m_owner(owner)
{ }

// Qt calls this for each connection made to a signal of the column, whichever signal it is, so the
// filter can get this call many times over.
void SimpleFilterColumn::connectNotify(const QMetaMethod &)
{
    m_owner->followInputNotices();
}

Kelvaro::ColumnDataType SimpleFilterColumn::dataType() const
{
    return m_owner->dataType();
}

Kelvaro::ColumnMode SimpleFilterColumn::columnMode() const
{
    return m_owner->columnMode();
}

int SimpleFilterColumn::rowCount() const
{
    return m_owner->rowCount();
}

Kelvaro::PlotDesignation SimpleFilterColumn::plotDesignation() const
{
    return m_owner->plotDesignation();
}

bool SimpleFilterColumn::isInvalidAt(int row) const
{
    return m_owner->isInvalidAt(row);
}

bool SimpleFilterColumn::isInvalid(const Interval<int> &i) const
{
    return m_owner->isInvalid(i);
}

QList<Interval<int>> SimpleFilterColumn::invalidIntervals() const
{
    return m_owner->invalidIntervals();
}

// Masks are the filter's to answer too: one that overrides isMaskedAt(), as
// SimpleCopyThroughFilter does, shows its input's masks here.
bool SimpleFilterColumn::isMaskedAt(int row) const
{
    return m_owner->isMaskedAt(row);
}

bool SimpleFilterColumn::isMasked(const Interval<int> &i) const
{
    return m_owner->isMasked(i);
}

QList<Interval<int>> SimpleFilterColumn::maskedIntervals() const
{
    return m_owner->maskedIntervals();
}

void SimpleFilterColumn::clearMasks()
{
    // Unlike the reads around it, this is a request for a change, and the filter decides what
    // comes of it.
    m_owner->clearMasks();
}

QString SimpleFilterColumn::textAt(int row) const
{
    return m_owner->textAt(row);
}

QDate SimpleFilterColumn::dateAt(int row) const
{
    return m_owner->dateAt(row);
}

QTime SimpleFilterColumn::timeAt(int row) const
{
    return m_owner->timeAt(row);
}

QDateTime SimpleFilterColumn::dateTimeAt(int row) const
{
    return m_owner->dateTimeAt(row);
}

double SimpleFilterColumn::valueAt(int row) const
{
    return m_owner->valueAt(row);
}
