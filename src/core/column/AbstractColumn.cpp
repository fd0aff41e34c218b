/*
 * Supplies the fallback behaviour of a column that can only be read, and passes its end or
 * replacement on to whatever reads it. Filters in the reader list are called directly and first,
 * other observers get the signal afterwards. Validity is derived from rowCount() alone, so a
 * subclass that stores invalid rows must override those queries.
 */
#include "core/column/AbstractColumn.h"

#include "core/filters/AbstractFilter.h"

AbstractColumn::AbstractColumn(const QString &name) : AbstractAspect(name)
{ }

AbstractColumn::~AbstractColumn()
{
    // Each reader empties its port, which takes it off the list.
    while (!m_readers.isEmpty())
        m_readers.last()->inputAboutToBeDestroyed(this);
    // Derived parts are already destroyed here, so a receiver calling a pure virtual such as
    // rowCount() would be undefined behaviour.
    emit aboutToBeDestroyed(this);
}

bool AbstractColumn::isReadOnly() const
{
    return true;
}

void AbstractColumn::setColumnMode(Kelvaro::ColumnMode)
{ }

bool AbstractColumn::copy(const AbstractColumn *)
{
    // False tells the caller that nothing was copied.
    return false;
}

bool AbstractColumn::copyRows(const AbstractColumn *, int, int, int)
{
    return false;
}

void AbstractColumn::insertRows(int, int)
{ }

void AbstractColumn::removeRows(int, int)
{ }

void AbstractColumn::clear()
{ }

void AbstractColumn::announceReplacement(const AbstractColumn *replacement)
{
    // The readers move their ports, and so leave the list, as they hear of it.
    const QVarLengthArray<AbstractFilter *, 1> readers = m_readers;
    // Walks the copy, since a reader leaving m_readers during the call would upset iteration over
    // the list itself.
    for (AbstractFilter *reader : readers)
        reader->inputAboutToBeReplaced(this, replacement);
    emit aboutToBeReplaced(this, replacement);
}

bool AbstractColumn::isInvalidAt(int row) const
{
    return row < 0 || row >= rowCount();
}

bool AbstractColumn::isInvalid(const Interval<int> &i) const
{
    // One row outside is enough: with 5 rows, 3 to 5 is invalid because 5 > 4.
    return i.start() < 0 || i.end() > rowCount() - 1;
}

QList<Interval<int>> AbstractColumn::invalidIntervals() const
{
    return {};
}

bool AbstractColumn::isMaskedAt(int) const
{
    return false;
}

bool AbstractColumn::isMasked(const Interval<int> &) const
{
    return false;
}

QList<Interval<int>> AbstractColumn::maskedIntervals() const
{
    return {};
}

void AbstractColumn::clearValidity()
{ }

void AbstractColumn::clearMasks()
{ }

QString AbstractColumn::formulaAt(int) const
{
    return QString();
}

QList<Interval<int>> AbstractColumn::formulaIntervals() const
{
    return {};
}

void AbstractColumn::clearFormulas()
{ }

QString AbstractColumn::textAt(int) const
{
    return QString();
}

void AbstractColumn::replaceTexts(int, const QStringList &)
{ }

QDate AbstractColumn::dateAt(int) const
{
    return QDate();
}

QTime AbstractColumn::timeAt(int) const
{
    return QTime();
}

QDateTime AbstractColumn::dateTimeAt(int) const
{
    return QDateTime();
}

void AbstractColumn::replaceDateTimes(int, const QList<QDateTime> &)
{ }

double AbstractColumn::valueAt(int) const
{
    // Zero is also an ordinary cell value, so callers need dataType() to tell the two apart.
    return 0.0;
}

void AbstractColumn::replaceValues(int, const QVector<double> &)
{ }
