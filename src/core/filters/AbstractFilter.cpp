/*
 * Keeps the columns a filter reads on its ports and tells the filter when they change.
 * connectInput() is the one path by which a port is filled, emptied or moved: it calls the
 * about-to-change slots with the old column, stores the new one and calls the changed slots with
 * that. The slots for replacement and destruction come back to it too. A connected column lists
 * the filter among its readers in either case, while its change signals are connected only if the
 * filter follows notices. The other virtual slots are empty here, for subclasses to fill.
 */
#include "core/filters/AbstractFilter.h"

#include "core/column/AbstractColumn.h"

AbstractFilter::AbstractFilter(const QString &name, bool followsInputNotices)
    : AbstractAspect(name), m_followsInputNotices(followsInputNotices)
{ }

void AbstractFilter::followInputNotices()
{
    if (m_followsInputNotices)
        return;
    // There is no way back from following. Inputs connected so far are caught up below; for later
    // ones connectSignals() sees the flag.
    m_followsInputNotices = true;
    for (const AbstractColumn *source : qAsConst(m_inputs)) {
        if (source)
            connectNotices(source);
    }
}

AbstractFilter::~AbstractFilter()
{
    // The inputs outlive this part of the filter only by their signals: no slot of a filter
    // that is being taken down must run.
    for (const AbstractColumn *source : qAsConst(m_inputs)) {
        if (source) {
            // Without this the column would keep a pointer to a filter that is gone.
            leaveReaders(source);
            disconnect(source, nullptr, this, nullptr);
        }
    }
}

QString AbstractFilter::inputLabel(int port) const
{
    return QObject::tr("In%1").arg(port + 1);
}

const AbstractColumn *AbstractFilter::input(int port) const
{
    // Ports below 0 or past the end give null as well, since value() checks the range.
    return m_inputs.value(port, nullptr);
}

bool AbstractFilter::connectInput(int port, const AbstractColumn *source)
{
    // This also refuses the -1 that portOf() gives for a column on no port. A negative
    // inputCount() sets no upper limit.
    if (port < 0 || (inputCount() >= 0 && port >= inputCount()))
        return false;
    // A refused source leaves the port and its old column as they were.
    if (source && !inputAcceptable(port, source))
        return false;
    const AbstractColumn *old = input(port);
    if (source == old)
        return true;
    // Ports skipped on the way are filled with null: connecting port 2 of a filter without inputs
    // makes the list 3 long, with ports 0 and 1 empty.
    while (m_inputs.size() <= port)
        m_inputs.append(nullptr);

    // A mode change is reported only between two columns; filling an empty port or emptying one
    // counts as a change of data alone.
    const bool modeChanges = old && source && source->columnMode() != old->columnMode();
    if (old) {
        leaveReaders(old);
        disconnect(old, nullptr, this, nullptr);
        // These run while the port still holds the old column, so that a slot calling input()
        // finds the state that is about to end.
        inputDescriptionAboutToChange(old);
        inputPlotDesignationAboutToChange(old);
        inputMaskingAboutToChange(old);
        inputDataAboutToChange(old);
        if (modeChanges)
            inputModeAboutToChange(old);
    }

    if (!source) {
        if (old)
            inputAboutToBeDisconnected(old);
        // Emptying a port calls none of the changed slots. Trailing nulls are dropped, so the last
        // entry is a connected column: with columns on ports 0 and 2, emptying port 2 shortens the
        // list from 3 to 1.
        m_inputs[port] = nullptr;
        while (!m_inputs.isEmpty() && !m_inputs.last())
            m_inputs.removeLast();
        return true;
    }

    // Stored before the changed slots run, as they may read the new column through input().
    m_inputs[port] = source;
    if (modeChanges)
        inputModeChanged(source);
    inputDataChanged(source);
    inputMaskingChanged(source);
    inputPlotDesignationChanged(source);
    inputDescriptionChanged(source);
    connectSignals(source);
    return true;
}

void AbstractFilter::connectSignals(const AbstractColumn *source)
{
    // The port follows its input's replacement and end whether or not the notices are heard.
    source->m_readers.append(this);
    if (m_followsInputNotices)
        connectNotices(source);
}

void AbstractFilter::connectNotices(const AbstractColumn *source)
{
    using A = AbstractAspect;
    using C = AbstractColumn;
    using F = AbstractFilter;
    connect(source, &A::aspectDescriptionAboutToChange, this,
            qOverload<const A *>(&F::inputDescriptionAboutToChange));
    connect(source, &A::aspectDescriptionChanged, this,
            qOverload<const A *>(&F::inputDescriptionChanged));
    connect(source, &C::plotDesignationAboutToChange, this, &F::inputPlotDesignationAboutToChange);
    connect(source, &C::plotDesignationChanged, this, &F::inputPlotDesignationChanged);
    connect(source, &C::modeAboutToChange, this, &F::inputModeAboutToChange);
    connect(source, &C::modeChanged, this, &F::inputModeChanged);
    connect(source, &C::dataAboutToChange, this, &F::inputDataAboutToChange);
    connect(source, &C::dataChanged, this, &F::inputDataChanged);
    connect(source, &C::rowsAboutToBeInserted, this, &F::inputRowsAboutToBeInserted);
    connect(source, &C::rowsInserted, this, &F::inputRowsInserted);
    connect(source, &C::rowsAboutToBeRemoved, this, &F::inputRowsAboutToBeRemoved);
    connect(source, &C::rowsRemoved, this, &F::inputRowsRemoved);
    connect(source, &C::maskingAboutToChange, this, &F::inputMaskingAboutToChange);
    connect(source, &C::maskingChanged, this, &F::inputMaskingChanged);
}

bool AbstractFilter::connectInputs(AbstractFilter *sources)
{
    if (!sources)
        return false;
    bool result = true;
    // connectInput() stands before the && so that it runs for the remaining ports even after one
    // was refused; the result is then false all the same.
    for (int port = 0; port < sources->outputCount(); ++port)
        result = connectInput(port, sources->output(port)) && result;
    return result;
}

void AbstractFilter::leaveReaders(const AbstractColumn *source)
{
    // One entry goes per call, matching the one that connectSignals() appends for each port. A
    // column that does not list this filter is left alone.
    QVarLengthArray<AbstractFilter *, 1> &readers = source->m_readers;
    const int entry = readers.indexOf(this);
    if (entry >= 0)
        readers.remove(entry);
}

int AbstractFilter::portOf(const AbstractColumn *source) const
{
    // Gives the lowest port the column is on, or -1 if it is on none.
    return m_inputs.indexOf(source);
}

bool AbstractFilter::inputAcceptable(int, const AbstractColumn *) const
{
    return true;
}

void AbstractFilter::inputAboutToBeDisconnected(const AbstractColumn *)
{ }

void AbstractFilter::inputDescriptionAboutToChange(const AbstractColumn *)
{ }

// The signal is declared for aspects in general; this overload passes it on to the column version
// if the sender is a column.
void AbstractFilter::inputDescriptionAboutToChange(const AbstractAspect *aspect)
{
    if (auto column = qobject_cast<const AbstractColumn *>(aspect))
        inputDescriptionAboutToChange(column);
}

void AbstractFilter::inputDescriptionChanged(const AbstractColumn *)
{ }

void AbstractFilter::inputDescriptionChanged(const AbstractAspect *aspect)
{
    auto column = qobject_cast<const AbstractColumn *>(aspect);
    // Unlike its counterpart before the change, this one also requires that the column is still on
    // a port.
    if (column && portOf(column) >= 0)
        inputDescriptionChanged(column);
}

void AbstractFilter::inputPlotDesignationAboutToChange(const AbstractColumn *)
{ }

void AbstractFilter::inputPlotDesignationChanged(const AbstractColumn *)
{ }

void AbstractFilter::inputModeAboutToChange(const AbstractColumn *)
{ }

void AbstractFilter::inputModeChanged(const AbstractColumn *)
{ }

void AbstractFilter::inputDataAboutToChange(const AbstractColumn *)
{ }

void AbstractFilter::inputDataChanged(const AbstractColumn *)
{ }

void AbstractFilter::inputAboutToBeReplaced(const AbstractColumn *source,
                                            const AbstractColumn *replacement)
{
    // A source that is on no port gives -1, which connectInput() turns down without touching the
    // ports.
    connectInput(portOf(source), replacement);
}

void AbstractFilter::inputRowsAboutToBeInserted(const AbstractColumn *, int, int)
{ }

void AbstractFilter::inputRowsInserted(const AbstractColumn *, int, int)
{ }

void AbstractFilter::inputRowsAboutToBeRemoved(const AbstractColumn *, int, int)
{ }

void AbstractFilter::inputRowsRemoved(const AbstractColumn *, int, int)
{ }

void AbstractFilter::inputMaskingAboutToChange(const AbstractColumn *)
{ }

void AbstractFilter::inputMaskingChanged(const AbstractColumn *)
{ }

void AbstractFilter::inputAboutToBeDestroyed(const AbstractColumn *source)
{
    // The source is still used on the way: connectInput() removes this filter from its readers and
    // hands it to the about-to-change slots. It must therefore be called before those parts of the
    // column are gone.
    connectInput(portOf(source), nullptr);
}
