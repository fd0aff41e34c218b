/*
 * Converts one input column into one output column, cell by cell, at the moment a cell is read.
 * The readers here hand on the input's own answers, or a fixed default without an input, and
 * subclasses override those they convert. Changes travel the other way: the input slots re-emit
 * each notice as a signal of the output column, and stay silent until that column has been made.
 * Masks are kept in the filter and do not come from the input. save() and load() store the filter
 * as an XML element bearing its class name, with the settings of subclasses as attributes.
 */
#include "core/filters/AbstractSimpleFilter.h"

#include "core/CreationBatch.h"
#include "core/XmlStreamReader.h"
#include "core/filters/SimpleFilterColumn.h"

#include <QXmlStreamWriter>

// The false starts the filter without connections to its input's change signals;
// followInputNotices() makes them later.
AbstractSimpleFilter::AbstractSimpleFilter() : AbstractFilter(QStringLiteral("SimpleFilter"), false)
{ }

SimpleFilterColumn *AbstractSimpleFilter::outputColumn() const
{
    makeDeferredChildren();
    return m_outputColumn;
}

void AbstractSimpleFilter::makeDeferredChildren() const
{
    // The column is made once and kept, so pointers handed out by output() keep naming the same
    // column.
    if (m_outputColumn)
        return;
    // Made along with the filter, the column would share its creation time.
    const CreationBatch batch(creationTime());
    // Making the column does not change what the filter converts, so const readers may trigger it;
    // hence the mutable member and the cast.
    m_outputColumn = new SimpleFilterColumn(const_cast<AbstractSimpleFilter *>(this));
    adoptDeferredChild(m_outputColumn, 0);
}

void AbstractSimpleFilter::emitOutputSignal(
    void (AbstractColumn::*signal)(const AbstractColumn *)) const
{
    if (m_outputColumn)
        (m_outputColumn->*signal)(m_outputColumn);
}

QString AbstractSimpleFilter::settingText(const QString &ofColumn, const QString &alone,
                                          const QString &value) const
{
    // Both texts go into one arg() call, which replaces the markers in a single pass. With chained
    // calls, a column named "%2" would have its name replaced by the value.
    if (const AbstractAspect *column = parentAspect())
        return ofColumn.arg(column->name(), value);
    return alone.arg(value);
}

int AbstractSimpleFilter::inputCount() const
{
    return 1;
}

int AbstractSimpleFilter::outputCount() const
{
    return 1;
}

AbstractColumn *AbstractSimpleFilter::output(int port)
{
    return port == 0 ? outputColumn() : nullptr;
}

const AbstractColumn *AbstractSimpleFilter::output(int port) const
{
    return port == 0 ? outputColumn() : nullptr;
}

Kelvaro::PlotDesignation AbstractSimpleFilter::plotDesignation() const
{
    // Without an input the filter acts as a text column of 0 rows with no plot designation.
    return input(0) ? input(0)->plotDesignation() : Kelvaro::noDesignation;
}

Kelvaro::ColumnDataType AbstractSimpleFilter::dataType() const
{
    return input(0) ? input(0)->dataType() : Kelvaro::TypeQString;
}

Kelvaro::ColumnMode AbstractSimpleFilter::columnMode() const
{
    return input(0) ? input(0)->columnMode() : Kelvaro::Text;
}

QString AbstractSimpleFilter::textAt(int row) const
{
    return input(0) ? input(0)->textAt(row) : QString();
}

QDate AbstractSimpleFilter::dateAt(int row) const
{
    return input(0) ? input(0)->dateAt(row) : QDate();
}

QTime AbstractSimpleFilter::timeAt(int row) const
{
    return input(0) ? input(0)->timeAt(row) : QTime();
}

QDateTime AbstractSimpleFilter::dateTimeAt(int row) const
{
    return input(0) ? input(0)->dateTimeAt(row) : QDateTime();
}

double AbstractSimpleFilter::valueAt(int row) const
{
    return input(0) ? input(0)->valueAt(row) : 0.0;
}

int AbstractSimpleFilter::rowCount() const
{
    return input(0) ? input(0)->rowCount() : 0;
}

QList<Interval<int>> AbstractSimpleFilter::dependentRows(const Interval<int> &inputRange) const
{
    // Output row n comes from input row n. A filter that moves or drops rows has to override this,
    // as emitDependentRows() builds its notices from it.
    return {inputRange};
}

bool AbstractSimpleFilter::isMaskedAt(int row) const
{
    return m_masking.isSet(row);
}

bool AbstractSimpleFilter::isMasked(const Interval<int> &i) const
{
    return m_masking.isSet(i);
}

QList<Interval<int>> AbstractSimpleFilter::maskedIntervals() const
{
    return m_masking.intervals();
}

void AbstractSimpleFilter::clearMasks()
{
    // The two signals must enclose the change, so that a follower can still read the old masks at
    // the first and finds the new ones at the second.
    emitOutputSignal(&AbstractColumn::maskingAboutToChange);
    m_masking.clear();
    emitOutputSignal(&AbstractColumn::maskingChanged);
}

void AbstractSimpleFilter::setMasked(const Interval<int> &i, bool mask)
{
    emitOutputSignal(&AbstractColumn::maskingAboutToChange);
    m_masking.setValue(i, mask);
    emitOutputSignal(&AbstractColumn::maskingChanged);
}

void AbstractSimpleFilter::setMaskedAt(int row, bool mask)
{
    // Intervals include both ends, so a single row starts and ends at itself.
    setMasked(Interval<int>(row, row), mask);
}

bool AbstractSimpleFilter::isInvalidAt(int row) const
{
    // Without an input no row counts as invalid; there are no rows then.
    return input(0) ? input(0)->isInvalidAt(row) : false;
}

bool AbstractSimpleFilter::isInvalid(const Interval<int> &i) const
{
    return input(0) ? input(0)->isInvalid(i) : false;
}

QList<Interval<int>> AbstractSimpleFilter::invalidIntervals() const
{
    return input(0) ? input(0)->invalidIntervals() : QList<Interval<int>>();
}

void AbstractSimpleFilter::writeExtraAttributes(QXmlStreamWriter *) const
{ }

void AbstractSimpleFilter::readExtraAttributes(const QXmlStreamAttributes &, XmlStreamReader *)
{ }

bool AbstractSimpleFilter::noRowConverts(const Interval<int> &i) const
{
    if (!input(0))
        return false;
    // Stops at the first row that converts. Each row is asked through the virtual isInvalidAt(),
    // so a subclass's own test decides.
    for (int row = i.start(); row <= i.end(); ++row) {
        if (!isInvalidAt(row))
            return false;
    }
    return true;
}

QList<Interval<int>> AbstractSimpleFilter::nonConvertingRuns() const
{
    QList<Interval<int>> runs;
    if (!input(0))
        return runs;
    const int rows = input(0)->rowCount();
    for (int row = 0; row < rows; ++row) {
        if (!isInvalidAt(row))
            continue;
        // A row directly after the last run lengthens it, else a new run begins. If rows 1, 2 and
        // 4 do not convert, row 1 opens 1 to 1, row 2 stretches it to 1 to 2, and row 4 opens 4 to
        // 4, as 2 is not 3.
        if (!runs.isEmpty() && runs.last().end() == row - 1)
            runs.last().setEnd(row);
        else
            runs << Interval<int>(row, row);
    }
    return runs;
}

void AbstractSimpleFilter::save(QXmlStreamWriter *writer) const
{
    writer->writeStartElement(QStringLiteral("simple_filter"));
    // All attributes have to be written before the comment element, because the writer accepts
    // them only directly after the start element.
    writeBasicAttributes(writer);
    writeExtraAttributes(writer);
    writer->writeAttribute(QStringLiteral("filter_name"), QLatin1String(metaObject()->className()));
    writeCommentElement(writer);
    writer->writeEndElement();
}

bool AbstractSimpleFilter::load(XmlStreamReader *reader)
{
    if (!reader->isStartElement() || reader->name() != QLatin1String("simple_filter")) {
        reader->raiseError(tr("no simple filter element found"));
        return false;
    }
    // Settings are taken from the start element now, as reading moves past it.
    const QXmlStreamAttributes attributes = reader->attributes();
    if (!readBasicAttributes(reader))
        return false;
    // The stored name must equal the class name exactly, so renaming a filter class makes elements
    // saved under the old name fail to load.
    if (attributes.value(QStringLiteral("filter_name"))
        != QLatin1String(metaObject()->className())) {
        reader->raiseError(tr("incompatible filter type"));
        return false;
    }

    // Ends at the filter's own end element. A read error also ends it, since atEnd() is true from
    // then on; the check after the loop turns that into a failure.
    while (!reader->atEnd()) {
        reader->readNext();
        if (reader->isEndElement() && reader->name() == QLatin1String("simple_filter"))
            break;
        if (!reader->isStartElement())
            continue;
        if (reader->name() == QLatin1String("comment")) {
            if (!readCommentElement(reader))
                return false;
        } else {
            reader->raiseWarning(tr("unknown element '%1'").arg(reader->name()));
            // Skips the unknown element with all it contains, so that nothing nested in it is
            // taken for a part of the filter.
            if (!reader->skipToEndElement())
                return false;
        }
    }
    if (reader->hasError())
        return false;
    // Settings are applied last, so a broken element leaves them untouched. The reader is asked
    // once more afterwards, as a setting may itself raise an error.
    readExtraAttributes(attributes, reader);
    return !reader->hasError();
}

void AbstractSimpleFilter::emitDependentRows(RowsSignal signal, int first, int count)
{
    if (!m_outputColumn)
        return;
    // Turns a first row and a count into an interval with both ends included: first 5 and count 2
    // give rows 5 to 6. One signal goes out for each interval returned, so a change in the input
    // can reach the output in several pieces.
    const QList<Interval<int>> rows = dependentRows(Interval<int>(first, first + count - 1));
    for (const Interval<int> &interval : rows)
        (m_outputColumn->*signal)(m_outputColumn, interval.start(), interval.size());
}

void AbstractSimpleFilter::inputPlotDesignationAboutToChange(const AbstractColumn *)
{
    // The output has the input's designation unless a subclass overrides plotDesignation(), so the
    // notice is repeated as it is.
    emitOutputSignal(&AbstractColumn::plotDesignationAboutToChange);
}

void AbstractSimpleFilter::inputPlotDesignationChanged(const AbstractColumn *)
{
    emitOutputSignal(&AbstractColumn::plotDesignationChanged);
}

// The output's data type is the filter's, so another input mode only changes its data.
void AbstractSimpleFilter::inputModeAboutToChange(const AbstractColumn *)
{
    emitOutputSignal(&AbstractColumn::dataAboutToChange);
}

void AbstractSimpleFilter::inputModeChanged(const AbstractColumn *)
{
    emitOutputSignal(&AbstractColumn::dataChanged);
}

void AbstractSimpleFilter::inputDataAboutToChange(const AbstractColumn *)
{
    // Nothing converted is stored that would have to be discarded; followers just need to read the
    // cells again.
    emitOutputSignal(&AbstractColumn::dataAboutToChange);
}

void AbstractSimpleFilter::inputDataChanged(const AbstractColumn *)
{
    emitOutputSignal(&AbstractColumn::dataChanged);
}

void AbstractSimpleFilter::inputRowsAboutToBeInserted(const AbstractColumn *, int before, int count)
{
    emitDependentRows(&AbstractColumn::rowsAboutToBeInserted, before, count);
}

void AbstractSimpleFilter::inputRowsInserted(const AbstractColumn *, int before, int count)
{
    emitDependentRows(&AbstractColumn::rowsInserted, before, count);
}

void AbstractSimpleFilter::inputRowsAboutToBeRemoved(const AbstractColumn *, int first, int count)
{
    // Sent while the input still has the rows, so followers can read them through the output one
    // last time.
    emitDependentRows(&AbstractColumn::rowsAboutToBeRemoved, first, count);
}

void AbstractSimpleFilter::inputRowsRemoved(const AbstractColumn *, int first, int count)
{
    emitDependentRows(&AbstractColumn::rowsRemoved, first, count);
}
