#include "core/column/ColumnPrivate.h"

#include "core/CreationBatch.h"
#include "core/column/ColumnStringIO.h"
#include "core/column/ZeroPageBlock.h"
#include "core/filters/DateTime2DoubleFilter.h"
#include "core/filters/DateTime2StringFilter.h"
#include "core/filters/DayOfWeek2DoubleFilter.h"
#include "core/filters/Double2DateTimeFilter.h"
#include "core/filters/Double2DayOfWeekFilter.h"
#include "core/filters/Double2MonthFilter.h"
#include "core/filters/Double2StringFilter.h"
#include "core/filters/Month2DoubleFilter.h"
#include "core/filters/NumericFormatSetting.h"
#include "core/filters/SimpleCopyThroughFilter.h"
#include "core/filters/String2DateTimeFilter.h"
#include "core/filters/String2DayOfWeekFilter.h"
#include "core/filters/String2DoubleFilter.h"
#include "core/filters/String2MonthFilter.h"

#include <algorithm>
#include <climits>
#include <new>
#include <type_traits>
#include <typeinfo>

namespace {

const QString dateTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz");

// How a cell type is read from any column, and which of its values count as valid.
template <typename T>
struct CellType;

template <>
struct CellType<double> {
    static constexpr bool alwaysValid = true;
    static double read(const AbstractColumn *column, int row) { return column->valueAt(row); }
    static bool isValid(double) { return true; }
};

template <>
struct CellType<QString> {
    static constexpr bool alwaysValid = true;
    static QString read(const AbstractColumn *column, int row) { return column->textAt(row); }
    static bool isValid(const QString &) { return true; }
};

template <>
struct CellType<QDateTime> {
    static constexpr bool alwaysValid = false;
    static QDateTime read(const AbstractColumn *column, int row) { return column->dateTimeAt(row); }
    static bool isValid(const QDateTime &value) { return value.isValid(); }
};

// Calls \a action with the cell type of \a type as a value of that type.
template <typename Action>
auto withCellType(Kelvaro::ColumnDataType type, Action action)
{
    switch (type) {
    case Kelvaro::TypeQString:
        return action(QString());
    case Kelvaro::TypeQDateTime:
        return action(QDateTime());
    case Kelvaro::TypeDouble:
        break;
    }
    return action(0.0);
}

// Rows \a first to \a first + \a count - 1 exist in a column of int rows only.
bool fitsRows(int first, int count)
{
    return first >= 0 && count >= 0 && count <= INT_MAX - first;
}

// The filter that converts values from \a from to \a to when the caller gives none; null for
// the current output filter (changes to text) and where the values need no conversion.
AbstractSimpleFilter *defaultConversion(Kelvaro::ColumnMode from, Kelvaro::ColumnMode to)
{
    switch (from) {
    case Kelvaro::Numeric:
        switch (to) {
        case Kelvaro::Month:
            return new Double2MonthFilter();
        case Kelvaro::Day:
            return new Double2DayOfWeekFilter();
        case Kelvaro::DateTime:
            return new Double2DateTimeFilter(Double2DateTimeFilter::Days, QDateTime());
        default:
            return nullptr;
        }
    case Kelvaro::Text:
        switch (to) {
        case Kelvaro::Numeric:
            return new String2DoubleFilter();
        case Kelvaro::Month:
            return new String2MonthFilter();
        case Kelvaro::Day:
            return new String2DayOfWeekFilter();
        case Kelvaro::DateTime:
            return new String2DateTimeFilter(dateTimeFormat);
        default:
            return nullptr;
        }
    case Kelvaro::Month:
        return to == Kelvaro::Numeric ? new Month2DoubleFilter() : nullptr;
    case Kelvaro::Day:
        return to == Kelvaro::Numeric ? new DayOfWeek2DoubleFilter() : nullptr;
    case Kelvaro::DateTime:
        return to == Kelvaro::Numeric ? new DateTime2DoubleFilter() : nullptr;
    }
    return nullptr;
}

// Marks invalid, in \a rows, the runs of rows \a first + i (0 <= i < \a count) for which
// \a invalidAt(i) holds: one edit per run, not per row.
template <typename InvalidAt>
void markInvalidRuns(RowAttribute<bool> &rows, int first, int count, InvalidAt invalidAt)
{
    for (const Interval<int> &run : IntervalBase<int>::runsWhere(first, count, invalidAt))
        rows.setValue(run, true);
}

bool isKnownMode(Kelvaro::ColumnMode mode)
{
    switch (mode) {
    case Kelvaro::Numeric:
    case Kelvaro::Text:
    case Kelvaro::Month:
    case Kelvaro::Day:
    case Kelvaro::DateTime:
        return true;
    }
    return false;
}

} // namespace

Column::Private::Private(Column *owner, Kelvaro::ColumnMode mode)
    : Private(owner, mode, emptyData(dataTypeOf(mode)), {})
{ }

Column::Private::Private(Column *owner, Kelvaro::ColumnMode mode, std::unique_ptr<Data> data,
                         const QList<Interval<int>> &invalid)
    : m_mode(isKnownMode(mode) ? mode : Kelvaro::Numeric), m_data(std::move(data)), m_owner(owner)
{
    m_invalid.assign(invalid);
    // The output filter is made along with the column and shares its creation time; the
    // input filter only when texts are first entered or the column's children are looked at.
    const CreationBatch batch(owner->creationTime());
    createOutputFilter(m_mode);
}

Column::Private::Private(Kelvaro::ColumnMode mode)
    : m_mode(isKnownMode(mode) ? mode : Kelvaro::Numeric),
      m_data(emptyData(dataTypeOf(m_mode))),
      m_owner(nullptr)
{ }

// The filters belong to the column, as its children; the storage never deletes them.
Column::Private::~Private() = default;

Kelvaro::ColumnDataType Column::Private::dataTypeOf(Kelvaro::ColumnMode mode)
{
    switch (mode) {
    case Kelvaro::Text:
        return Kelvaro::TypeQString;
    case Kelvaro::Month:
    case Kelvaro::Day:
    case Kelvaro::DateTime:
        return Kelvaro::TypeQDateTime;
    case Kelvaro::Numeric:
        break;
    }
    return Kelvaro::TypeDouble;
}

std::unique_ptr<Column::Private::Data> Column::Private::emptyData(Kelvaro::ColumnDataType type)
{
    return withCellType(type, [](auto cell) {
        return std::make_unique<Data>(std::in_place_type<QVector<decltype(cell)>>);
    });
}

namespace {

// Told apart by template argument, not by comparing the pointers: some compilers do not take a
// comparison of member function pointers as a constant expression in every build mode.
template <auto Signal, auto Other>
constexpr bool isSignal = false;
template <auto Signal>
constexpr bool isSignal<Signal, Signal> = true;

//! Passes \a Signal of \a column on to \a listener, if it is one the listener hears.
template <auto Signal, typename... Args>
void tellListener(Column::Listener *listener, const Column *column, Args... args)
{
    using C = AbstractColumn;
    if constexpr (isSignal<Signal, &C::modeChanged>)
        listener->columnModeChanged(column);
    else if constexpr (isSignal<Signal, &C::plotDesignationChanged>)
        listener->columnPlotDesignationChanged(column);
    else if constexpr (isSignal<Signal, &C::dataChanged>)
        listener->columnDataChanged(column);
    else if constexpr (isSignal<Signal, &C::maskingChanged>)
        listener->columnMaskingChanged(column);
    else if constexpr (isSignal<Signal, &C::rowsAboutToBeInserted>)
        listener->columnRowsAboutToBeInserted(column, args...);
    else if constexpr (isSignal<Signal, &C::rowsInserted>)
        listener->columnRowsInserted(column, args...);
    else if constexpr (isSignal<Signal, &C::rowsRemoved>)
        listener->columnRowsRemoved(column, args...);
}

} // namespace

template <auto Signal, typename... Args>
void Column::Private::notify(Args... args) const
{
    if (!m_owner)
        return;
    if (Listener *listener = m_owner->listener())
        tellListener<Signal>(listener, m_owner, args...);
    (m_owner->*Signal)(m_owner, args...);
}

template <typename T>
QVector<T> *Column::Private::cells()
{
    return std::get_if<QVector<T>>(m_data.get());
}

template <typename T>
const QVector<T> *Column::Private::cells() const
{
    return std::get_if<QVector<T>>(m_data.get());
}

QString Column::Private::name() const
{
    return m_owner ? m_owner->name() : QString();
}

QString Column::Private::comment() const
{
    return m_owner ? m_owner->comment() : QString();
}

Kelvaro::ColumnDataType Column::Private::dataType() const
{
    switch (m_data->index()) {
    case 1:
        return Kelvaro::TypeQString;
    case 2:
        return Kelvaro::TypeQDateTime;
    default:
        return Kelvaro::TypeDouble;
    }
}

int Column::Private::rowCount() const
{
    return std::visit([](const auto &block) { return block.size(); }, *m_data);
}

void Column::Private::resizeTo(int rows)
{
    if (rows < 0)
        return;
    std::visit(
        [rows](auto &block) {
            block.resize(rows);
            // Undoing a write far beyond the end would otherwise keep its memory for good.
            if (block.capacity() > 2 * rows + 64)
                block.squeeze();
        },
        *m_data);
}

void Column::Private::reserveRows(int rows)
{
    std::visit(
        [rows](auto &block) {
            using T = typename std::decay_t<decltype(block)>::value_type;
            // A block holds at most as many bytes as an int counts; asking for more fails
            // here, before any allocator is asked.
            const size_t most = (size_t(INT_MAX) - sizeof(QArrayData)) / sizeof(T);
            if (size_t(rows) > most)
                throw std::bad_alloc();
            // A block that must grow grows by half again, so that rows added one at a time
            // move the cells once in a while rather than at every row.
            if (rows > block.capacity())
                block.reserve(int(qBound(size_t(rows), size_t(block.capacity()) * 3 / 2, most)));
            block.detach();
        },
        *m_data);
}

void Column::Private::insertRows(int before, int count)
{
    if (count <= 0 || before < 0 || count > INT_MAX - qMax(before, rowCount()))
        return;
    const int rows = rowCount();
    if (before <= rows)
        reserveRows(rows + count);
    notify<&AbstractColumn::rowsAboutToBeInserted>(before, count);
    m_invalid.insertRows(before, count);
    m_masked.insertRows(before, count);
    m_formulas.insertRows(before, count);
    if (before <= rows) {
        m_invalid.setValue(Interval<int>(before, before + count - 1), true);
        std::visit(
            [before, count](auto &block) {
                using T = typename std::decay_t<decltype(block)>::value_type;
                block.insert(before, count, T());
            },
            *m_data);
    }
    notify<&AbstractColumn::rowsInserted>(before, count);
}

void Column::Private::removeRows(int first, int count)
{
    if (count <= 0 || first < 0)
        return;
    const int rows = rowCount();
    if (first < rows)
        reserveRows(rows);
    notify<&AbstractColumn::rowsAboutToBeRemoved>(first, count);
    const int last = count > INT_MAX - first ? INT_MAX : first + count - 1;
    m_invalid.removeRows(first, last - first + 1);
    m_masked.removeRows(first, last - first + 1);
    m_formulas.removeRows(first, last - first + 1);
    if (first < rows) {
        const int removed = qMin(count, rows - first);
        std::visit([first, removed](auto &block) { block.remove(first, removed); }, *m_data);
    }
    notify<&AbstractColumn::rowsRemoved>(first, count);
}

void Column::Private::removeAllRows()
{
    removeRows(0, rowCount());
}

void Column::Private::setPlotDesignation(const Kelvaro::PlotDesignation &designation)
{
    notify<&AbstractColumn::plotDesignationAboutToChange>();
    m_plotDesignation = designation;
    notify<&AbstractColumn::plotDesignationChanged>();
}

template <typename T>
T Column::Private::cellAt(int row) const
{
    const QVector<T> *values = cells<T>();
    return values && row >= 0 && row < values->size() ? values->at(row) : T();
}

QString Column::Private::textAt(int row) const
{
    return cellAt<QString>(row);
}

QDateTime Column::Private::dateTimeAt(int row) const
{
    return cellAt<QDateTime>(row);
}

QDate Column::Private::dateAt(int row) const
{
    return dateTimeAt(row).date();
}

QTime Column::Private::timeAt(int row) const
{
    return dateTimeAt(row).time();
}

double Column::Private::valueAt(int row) const
{
    return cellAt<double>(row);
}

template <typename T, typename List>
void Column::Private::markWrittenRows(int first, const List &values)
{
    m_invalid.setValue(Interval<int>(first, first + int(values.size()) - 1), false);
    if constexpr (!CellType<T>::alwaysValid)
        markInvalidRuns(m_invalid, first, values.size(),
                        [&values](int i) { return !CellType<T>::isValid(values.at(i)); });
}

template <typename T>
void Column::Private::setCellAt(int row, const T &value)
{
    QVector<T> *values = cells<T>();
    if (!values || !fitsRows(row, 1))
        return;
    const int rows = values->size();
    // Numbers up to a far row come as a block of their own, made before anything changes,
    // whose empty cells cost nothing until written.
    QVector<T> far;
    if constexpr (std::is_same_v<T, double>) {
        if (row - rows >= ZeroPageBlock::FarRows) {
            far = *values;
            ZeroPageBlock::grow(&far, row + 1, row + 1);
        }
    }
    if (far.isEmpty())
        reserveRows(row + 1);
    notify<&AbstractColumn::dataAboutToChange>();
    if (row > rows)
        m_invalid.setValue(Interval<int>(rows, row - 1), true);
    if (!far.isEmpty())
        values->swap(far);
    else if (row >= rows)
        values->resize(row + 1);
    (*values)[row] = value;
    m_invalid.setValue(Interval<int>(row, row), !CellType<T>::isValid(value));
    notify<&AbstractColumn::dataChanged>();
}

template <typename T, typename List>
void Column::Private::replaceCells(int first, const List &source)
{
    QVector<T> *values = cells<T>();
    const int count = source.size();
    if (!values || count == 0 || !fitsRows(first, count))
        return;
    const int rows = values->size();
    if constexpr (std::is_same_v<List, QVector<T>>) {
        // A block that replaces every cell is taken over as it is, shared with its command:
        // a whole column written at once is neither zeroed nor copied.
        if (first == 0 && count >= rows) {
            notify<&AbstractColumn::dataAboutToChange>();
            *values = source;
            markWrittenRows<T>(first, source);
            notify<&AbstractColumn::dataChanged>();
            return;
        }
    }
    reserveRows(first + count);
    notify<&AbstractColumn::dataAboutToChange>();
    if (first > rows)
        m_invalid.setValue(Interval<int>(rows, first - 1), true);
    if (rows < first + count)
        values->resize(first + count);
    std::copy(source.cbegin(), source.cend(), values->begin() + first);
    markWrittenRows<T>(first, source);
    notify<&AbstractColumn::dataChanged>();
}

void Column::Private::setTextAt(int row, const QString &text)
{
    setCellAt(row, text);
}

void Column::Private::replaceTexts(int first, const QStringList &texts)
{
    replaceCells<QString>(first, texts);
}

void Column::Private::setValueAt(int row, double value)
{
    setCellAt(row, value);
}

void Column::Private::replaceValues(int first, const QVector<double> &values)
{
    replaceCells<double>(first, values);
}

void Column::Private::setDateTimeAt(int row, const QDateTime &dateTime)
{
    setCellAt(row, dateTime);
}

void Column::Private::setDateAt(int row, const QDate &date)
{
    setDateTimeAt(row, QDateTime(date, timeAt(row)));
}

void Column::Private::setTimeAt(int row, const QTime &time)
{
    setDateTimeAt(row, QDateTime(dateAt(row), time));
}

void Column::Private::replaceDateTimes(int first, const QList<QDateTime> &dateTimes)
{
    replaceCells<QDateTime>(first, dateTimes);
}

template <typename T>
bool Column::Private::copyCellsFrom(const AbstractColumn *source)
{
    // The new block is read first: a source that fails to allocate or that reads this very
    // column leaves everything as it was.
    const int count = source->rowCount();
    QVector<T> copied(qMax(count, 0));
    for (int row = 0; row < copied.size(); ++row)
        copied[row] = CellType<T>::read(source, row);
    RowAttribute<bool> invalid;
    invalid.assign(source->invalidIntervals());
    notify<&AbstractColumn::dataAboutToChange>();
    cells<T>()->swap(copied);
    m_invalid = invalid;
    notify<&AbstractColumn::dataChanged>();
    return true;
}

bool Column::Private::copy(const AbstractColumn *source)
{
    if (!source || source->dataType() != dataType())
        return false;
    if (auto column = qobject_cast<const Column *>(source))
        return copy(*column->d);
    return withCellType(
        dataType(), [this, source](auto cell) { return copyCellsFrom<decltype(cell)>(source); });
}

bool Column::Private::copy(const Private &source)
{
    if (source.dataType() != dataType())
        return false;
    notify<&AbstractColumn::dataAboutToChange>();
    // The blocks share their values until one of them is written.
    *m_data = *source.m_data;
    m_invalid = source.m_invalid;
    notify<&AbstractColumn::dataChanged>();
    return true;
}

template <typename T>
bool Column::Private::copyCellRows(const AbstractColumn *source, const Private *storage,
                                   int sourceStart, int destStart, int count)
{
    // Rows of another storage are read straight from its block, which this copy shares: a
    // copy within this column then reads the block as it was before the write detaches it.
    const QVector<T> block = storage ? *storage->cells<T>() : QVector<T>();
    QVector<T> copied;
    RowAttribute<bool> invalid;
    if (storage) {
        const Interval<int> range(sourceStart, sourceStart + count - 1);
        for (const Interval<int> &member : storage->m_invalid.intervals()) {
            Interval<int> piece(qMax(member.start(), range.start()),
                                qMin(member.end(), range.end()));
            if (piece.isValid()) {
                piece.translate(destStart - sourceStart);
                invalid.setValue(piece, true);
            }
        }
    } else {
        copied.resize(count);
        for (int i = 0; i < count; ++i)
            copied[i] = CellType<T>::read(source, sourceStart + i);
        markInvalidRuns(invalid, destStart, count, [source, sourceStart](int i) {
            return source->isInvalidAt(sourceStart + i);
        });
    }

    QVector<T> *values = cells<T>();
    const int rows = values->size();
    reserveRows(destStart + count);
    notify<&AbstractColumn::dataAboutToChange>();
    if (destStart > rows)
        m_invalid.setValue(Interval<int>(rows, destStart - 1), true);
    if (rows < destStart + count)
        values->resize(destStart + count);
    const auto to = values->begin() + destStart;
    if (storage) {
        // Rows beyond the end of the source's block read as empty cells.
        const int held = qBound(0, block.size() - sourceStart, count);
        if (held > 0)
            std::copy(block.cbegin() + sourceStart, block.cbegin() + sourceStart + held, to);
        std::fill(to + held, to + count, T());
    } else {
        std::copy(copied.cbegin(), copied.cend(), to);
    }
    m_invalid.setValue(Interval<int>(destStart, destStart + count - 1), false);
    for (const Interval<int> &member : invalid.intervals())
        m_invalid.setValue(member, true);
    notify<&AbstractColumn::dataChanged>();
    return true;
}

bool Column::Private::copyRowsFrom(const AbstractColumn *source, const Private *storage,
                                   int sourceStart, int destStart, int count)
{
    const Kelvaro::ColumnDataType type = storage ? storage->dataType() : source->dataType();
    if (type != dataType())
        return false;
    if (count == 0)
        return true;
    if (!fitsRows(sourceStart, count) || !fitsRows(destStart, count))
        return false;
    return withCellType(type, [&](auto cell) {
        return copyCellRows<decltype(cell)>(source, storage, sourceStart, destStart, count);
    });
}

bool Column::Private::copyRows(const AbstractColumn *source, int sourceStart, int destStart,
                               int count)
{
    if (!source)
        return false;
    auto column = qobject_cast<const Column *>(source);
    return copyRowsFrom(source, column ? column->d : nullptr, sourceStart, destStart, count);
}

bool Column::Private::copyRows(const Private &source, int sourceStart, int destStart, int count)
{
    return copyRowsFrom(nullptr, &source, sourceStart, destStart, count);
}

void Column::Private::setInvalid(const Interval<int> &rows, bool invalid)
{
    notify<&AbstractColumn::dataAboutToChange>();
    m_invalid.setValue(rows, invalid);
    notify<&AbstractColumn::dataChanged>();
}

void Column::Private::setInvalid(int row, bool invalid)
{
    setInvalid(Interval<int>(row, row), invalid);
}

void Column::Private::clearValidity()
{
    notify<&AbstractColumn::dataAboutToChange>();
    m_invalid.clear();
    notify<&AbstractColumn::dataChanged>();
}

std::unique_ptr<Column::Private::Data> Column::Private::replaceData(
    std::unique_ptr<Data> data, const RowAttribute<bool> &invalid)
{
    notify<&AbstractColumn::dataAboutToChange>();
    if (data) {
        std::swap(data, m_data);
        publishData();
    }
    m_invalid = invalid;
    notify<&AbstractColumn::dataChanged>();
    return data;
}

void Column::Private::setMasked(const Interval<int> &rows, bool masked)
{
    notify<&AbstractColumn::maskingAboutToChange>();
    m_masked.setValue(rows, masked);
    notify<&AbstractColumn::maskingChanged>();
}

void Column::Private::setMasked(int row, bool masked)
{
    setMasked(Interval<int>(row, row), masked);
}

void Column::Private::clearMasks()
{
    notify<&AbstractColumn::maskingAboutToChange>();
    m_masked.clear();
    notify<&AbstractColumn::maskingChanged>();
}

void Column::Private::replaceMasks(const RowAttribute<bool> &masked)
{
    notify<&AbstractColumn::maskingAboutToChange>();
    m_masked = masked;
    notify<&AbstractColumn::maskingChanged>();
}

void Column::Private::setFormula(const Interval<int> &rows, const QString &formula)
{
    m_formulas.setValue(rows, formula);
}

void Column::Private::setFormula(int row, const QString &formula)
{
    setFormula(Interval<int>(row, row), formula);
}

void Column::Private::clearFormulas()
{
    m_formulas.clear();
}

void Column::Private::replaceFormulas(const RowAttribute<QString> &formulas)
{
    m_formulas = formulas;
}

void Column::Private::publishData()
{
    // Storages kept for undo report to a column that is not theirs; they must not redirect it.
    if (m_owner && m_owner->d == this) {
        m_owner->m_numbers = cells<double>();
        m_owner->m_invalidRows = &m_invalid;
    }
}

namespace {

// The filter through which texts typed into a column of \a mode become its values: the
// conversion from text to that mode, or a copy for a text column.
AbstractSimpleFilter *inputFilterFor(Kelvaro::ColumnMode mode)
{
    if (mode == Kelvaro::Text)
        return new SimpleCopyThroughFilter();
    AbstractSimpleFilter *filter = defaultConversion(Kelvaro::Text, mode);
    return filter ? filter : new String2DoubleFilter();
}

// The filter that shows the values of a column of \a mode as texts.
AbstractSimpleFilter *outputFilterFor(Kelvaro::ColumnMode mode)
{
    switch (mode) {
    case Kelvaro::Text:
        return new SimpleCopyThroughFilter();
    case Kelvaro::Month:
    case Kelvaro::Day: {
        auto dates = new DateTime2StringFilter(dateTimeFormat);
        dates->setFormat(mode == Kelvaro::Month ? QStringLiteral("MMMM") : QStringLiteral("dddd"));
        return dates;
    }
    case Kelvaro::DateTime:
        return new DateTime2StringFilter(dateTimeFormat);
    case Kelvaro::Numeric:
        break;
    }
    const NumericFormatSetting::ColumnDefaults shown = CreationBatch::numericColumnDefaults();
    return new Double2StringFilter(shown.format, shown.digits);
}

} // namespace

void Column::Private::createFilters(Kelvaro::ColumnMode mode)
{
    m_inputFilter = inputFilterFor(mode);
    nameNewPart(m_inputFilter, QStringLiteral("InputFilter"));
    createOutputFilter(mode);
}

void Column::Private::createOutputFilter(Kelvaro::ColumnMode mode)
{
    m_outputFilter = outputFilterFor(mode);
    nameNewPart(m_outputFilter, QStringLiteral("OutputFilter"));
}

void Column::Private::createInputFilter()
{
    // Made along with the column, the filter would share its creation time.
    const CreationBatch batch(m_owner->creationTime());
    m_inputFilter = inputFilterFor(m_mode);
    nameNewPart(m_inputFilter, QStringLiteral("InputFilter"));
    m_inputFilter->connectInput(0, m_owner->stringIO());
    // The column's own storage gives it the filter as its first child; a storage that only
    // speaks through a column keeps its filters to itself, as it keeps its output filter.
    if (m_owner->d == this)
        m_owner->adoptDeferredChild(m_inputFilter, 0);
}

AbstractSimpleFilter *Column::Private::inputFilter() const
{
    if (!m_inputFilter && m_owner)
        const_cast<Private *>(this)->createInputFilter();
    return m_inputFilter;
}

void Column::Private::installFilters(AbstractSimpleFilter *inputFilter,
                                     AbstractSimpleFilter *outputFilter)
{
    inputFilter->setName(QStringLiteral("InputFilter"));
    outputFilter->setName(QStringLiteral("OutputFilter"));
    m_inputFilter = inputFilter;
    m_outputFilter = outputFilter;
    if (m_owner) {
        m_inputFilter->connectInput(0, m_owner->stringIO());
        m_outputFilter->connectInput(0, m_owner);
    }
}

bool Column::Private::acceptsConversion(Kelvaro::ColumnMode mode,
                                        AbstractSimpleFilter *conversion) const
{
    const Kelvaro::ColumnDataType newType = dataTypeOf(mode);
    if (!conversion || newType == dataType())
        return true;
    if (conversion->dataType() != newType)
        return false;
    // A filter that cannot read this column's values cannot read the copy that a change
    // converts either; connecting tells, and the filter goes back to what it read before.
    const AbstractColumn *previous = conversion->input(0);
    if (!m_owner || !conversion->connectInput(0, m_owner))
        return false;
    conversion->connectInput(0, previous);
    return true;
}

std::unique_ptr<Column::Private::Data> Column::Private::setColumnMode(
    Kelvaro::ColumnMode mode, AbstractSimpleFilter *conversion)
{
    if (mode == m_mode || !isKnownMode(mode) || !acceptsConversion(mode, conversion))
        return nullptr;
    const Kelvaro::ColumnDataType newType = dataTypeOf(mode);
    const bool converts = newType != dataType();

    notify<&AbstractColumn::modeAboutToChange>();

    std::unique_ptr<Data> oldData;
    std::unique_ptr<Data> converted;
    RowAttribute<bool> convertedInvalid;
    std::unique_ptr<Column> temporary;
    std::unique_ptr<AbstractSimpleFilter> createdFilter;
    if (converts) {
        if (!conversion) {
            createdFilter.reset(defaultConversion(m_mode, mode));
            conversion = createdFilter ? createdFilter.get() : m_outputFilter;
        }
        converted = convertedAtOnce(conversion, &convertedInvalid);
        if (!converted)
            temporary = temporaryCopy();
        oldData = std::exchange(m_data, emptyData(newType));
        publishData();
    }

    m_mode = mode;
    createFilters(mode);
    installFilters(m_inputFilter, m_outputFilter);

    if (converted) {
        // The conversion ends reading nothing, as it does once the temporary column is gone.
        conversion->connectInput(0, nullptr);
        replaceData(std::move(converted), convertedInvalid);
    } else if (temporary) {
        conversion->connectInput(0, temporary.get());
        copy(conversion->output(0));
        // The output filter that served as the conversion lets go of the temporary column
        // when it goes; undoing the change connects it to this column again.
        temporary.reset();
    }
    notify<&AbstractColumn::modeChanged>();
    return oldData;
}

std::unique_ptr<Column> Column::Private::temporaryCopy() const
{
    const QList<Interval<int>> invalid = m_invalid.intervals();
    const QString name = QStringLiteral("temp_col");
    switch (dataType()) {
    case Kelvaro::TypeQString:
        return std::make_unique<Column>(name, cells<QString>()->toList(), invalid);
    case Kelvaro::TypeQDateTime:
        return std::make_unique<Column>(name, cells<QDateTime>()->toList(), invalid);
    case Kelvaro::TypeDouble:
        break;
    }
    return std::make_unique<Column>(name, *cells<double>(), invalid);
}

std::unique_ptr<Column::Private::Data> Column::Private::convertedAtOnce(
    const AbstractSimpleFilter *conversion, RowAttribute<bool> *invalid) const
{
    // Only the filters themselves, whose cell-by-cell reads these passes repeat: a subclass,
    // with or without a meta-object of its own, may read otherwise.
    const std::type_info &kind = typeid(*conversion);
    if (kind == typeid(Double2StringFilter) && dataType() == Kelvaro::TypeDouble) {
        // Numbers keep their invalid rows as texts, which are empty there.
        invalid->assign(m_invalid.intervals());
        return std::make_unique<Data>(static_cast<const Double2StringFilter *>(conversion)
                                          ->texts(*cells<double>(), m_invalid.intervals()));
    }
    if (kind == typeid(String2DoubleFilter) && dataType() == Kelvaro::TypeQString) {
        QList<Interval<int>> unread;
        auto data = std::make_unique<Data>(static_cast<const String2DoubleFilter *>(conversion)
                                               ->numbers(*cells<QString>(), &unread));
        invalid->assign(unread);
        return data;
    }
    return nullptr;
}

std::unique_ptr<Column::Private::Data> Column::Private::replaceModeData(
    Kelvaro::ColumnMode mode, std::unique_ptr<Data> data, AbstractSimpleFilter *inputFilter,
    AbstractSimpleFilter *outputFilter, const RowAttribute<bool> &invalid)
{
    notify<&AbstractColumn::modeAboutToChange>();
    m_mode = mode;
    if (data) {
        std::swap(data, m_data);
        publishData();
    }
    installFilters(inputFilter, outputFilter);
    m_invalid = invalid;
    notify<&AbstractColumn::modeChanged>();
    return data;
}
