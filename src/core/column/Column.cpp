#include "core/column/Column.h"

#include "core/CellRun.h"
#include "core/CreationBatch.h"
#include "core/MemoryBudget.h"
#include "core/SavedNumberText.h"
#include "core/ThemedIconLookup.h"
#include "core/XmlStreamReader.h"
#include "core/column/ColumnClearFormulasCmd.h"
#include "core/column/ColumnClearMasksCmd.h"
#include "core/column/ColumnClearValidityCmd.h"
#include "core/column/ColumnFullCopyCmd.h"
#include "core/column/ColumnInsertEmptyRowsCmd.h"
#include "core/column/ColumnPartialCopyCmd.h"
#include "core/column/ColumnPrivate.h"
#include "core/column/ColumnRemoveRowsCmd.h"
#include "core/column/ColumnReplaceDataCmd.h"
#include "core/column/ColumnReplaceMasksCmd.h"
#include "core/column/ColumnReplaceDateTimesCmd.h"
#include "core/column/ColumnReplaceTextsCmd.h"
#include "core/column/ColumnReplaceValuesCmd.h"
#include "core/column/ColumnSetDateTimeCmd.h"
#include "core/column/ColumnSetFormulaCmd.h"
#include "core/column/ColumnSetInvalidCmd.h"
#include "core/column/ColumnSetMaskedCmd.h"
#include "core/column/ColumnSetModeCmd.h"
#include "core/column/ColumnSetPlotDesignationCmd.h"
#include "core/column/ColumnSetTextCmd.h"
#include "core/column/ColumnSetValueCmd.h"
#include "core/column/ColumnStringIO.h"
#include "core/column/ZeroPageBlock.h"
#include "core/filters/AbstractSimpleFilter.h"

#include <QIcon>
#include <QXmlStreamWriter>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <map>
#include <memory>
#include <type_traits>
#include <variant>

namespace {

// Date-times in the aspect XML put the day before the month.
const QString xmlDateTimeFormat = QStringLiteral("yyyy-dd-MM hh:mm:ss:zzz");

//! What a row of a column takes in its block, in bytes: a number, or the pointer of a text or
//! of a date-time.
constexpr qint64 cellBytes = 8;

//! The most rows a column read through \a reader may have: a row far below the others makes
//! the column's block that long, so no more than the memory budget holds.
int maxRowCount(const XmlStreamReader *reader)
{
    const qint64 budgetRows = MemoryBudget::mostRows(1, cellBytes, 0, 0);
    return int(qMin(qint64(qMin(int(Column::MaxRowCount), reader->rowLimit())), budgetRows));
}

//! Whether \a cell is what a row that a file leaves out reads back as, once its row is invalid.
bool isBlank(double cell)
{
    // A zero is written without its sign, so a negative one too reads back as a new cell.
    return cell == 0;
}

bool isBlank(const QString &cell)
{
    return cell.isEmpty();
}

bool isBlank(const QDateTime &cell)
{
    return !cell.isValid();
}

/**
 * Calls \a write(first, last, invalid) for each run of rows that a saved column of \a storage
 * holds, in the order of the rows. A row that is left out reads back invalid with the value
 * of a new cell, so every invalid row holding such a value is left out but the last row,
 * which gives the row count: what is written follows the cells that hold something, and a
 * column whose one cell lies far below costs that cell, not the rows above it. The cells are
 * looked at only where rows are invalid.
 */
template <typename Write>
void forEachSavedRun(const Column::Private &storage, Write write)
{
    QList<Interval<int>> invalid = storage.invalidRows().intervals();
    // The runs come in no order and may overlap.
    std::sort(invalid.begin(), invalid.end(),
              [](const Interval<int> &a, const Interval<int> &b) { return a.start() < b.start(); });
    std::visit(
        [&](const auto &cells) {
            const int rows = cells.size();
            int next = 0;
            for (const Interval<int> &run : qAsConst(invalid)) {
                const int first = qMax(run.start(), next);
                const int last = qMin(run.end(), rows - 1);
                if (first > last)
                    continue;
                if (first > next)
                    write(next, first - 1, false);
                const auto begin = cells.cbegin();
                const auto end = begin + last + 1;
                for (auto at = begin + first; at != end;) {
                    const auto filled =
                        std::find_if_not(at, end, [](const auto &cell) { return isBlank(cell); });
                    at = std::find_if(filled, end, [](const auto &cell) { return isBlank(cell); });
                    if (filled != end)
                        write(int(filled - begin), int(at - begin) - 1, true);
                }
                // The last row is written even when blank: it carries the row count.
                if (last == rows - 1 && isBlank(cells.at(last)))
                    write(last, last, true);
                next = last + 1;
            }
            if (next < rows)
                write(next, rows - 1, false);
        },
        storage.data());
}

} // namespace

// The cells of the "row" elements as they are read, gathered in one block that the column
// then takes over as it is, whatever order the rows come in. A row that is never written
// stays invalid. The invalid rows are kept as runs, so that a row far beyond the others
// costs no more than its place in the block.
struct Column::LoadedRows {
    LoadedRows(Kelvaro::ColumnDataType type, int maxRowCount)
        : block(Private::emptyData(type)), maxRowCount(maxRowCount)
    { }

    template <typename T>
    void set(int row, const T &value, bool rowInvalid)
    {
        QVector<T> &cells = grown<T>(row + 1, row);
        cells[row] = value;
        setInvalid(row, row, rowInvalid);
    }

    //! Sets the numbers of \a run, whose rows follow the last row one by one, as set() does
    //! row by row.
    void append(const CellRun &run)
    {
        const int first = rowCount;
        QVector<double> &cells = grown<double>(first + run.size(), first);
        std::copy(run.values.cbegin(), run.values.cend(), cells.data() + first);
        // A row added beyond the last is valid unless it is marked.
        for (int i = 0; i < run.size(); ++i) {
            if (run.second.at(i) != 0)
                setInvalid(first + i, first + i, true);
        }
    }

    //! The block, made \a size rows long where it is shorter; the rows added before
    //! \a written, which no row gave, are invalid.
    template <typename T>
    QVector<T> &grown(int size, int written)
    {
        QVector<T> &cells = std::get<QVector<T>>(*block);
        if (size > cells.size()) {
            // The block doubles as it fills, but a row far ahead takes its exact size, so
            // that the block stays within twice the column's rows.
            const int capacity = size > cells.capacity()
                                     ? qMax(size, qMin(2 * cells.capacity(), maxRowCount))
                                     : cells.capacity();
            setInvalid(cells.size(), written - 1, true);
            // Numbers up to a far row cost nothing until written.
            if constexpr (std::is_same_v<T, double>) {
                ZeroPageBlock::grow(&cells, size, capacity);
            } else {
                cells.reserve(capacity);
                cells.resize(size);
            }
            rowCount = size;
        }
        return cells;
    }

    //! Marks the rows from \a first to \a last invalid or valid.
    void setInvalid(int first, int last, bool invalid)
    {
        if (first > last)
            return;
        // The runs to look at: those that overlap the rows, and to join invalid rows also
        // those right next to them.
        const int reach = invalid ? 1 : 0;
        auto run = invalidRuns.upper_bound(first);
        if (run != invalidRuns.begin() && std::prev(run)->second >= first - reach)
            --run;
        int start = first;
        int end = last;
        while (run != invalidRuns.end() && run->first <= last + reach) {
            const int runStart = run->first;
            const int runEnd = run->second;
            run = invalidRuns.erase(run);
            if (invalid) {
                start = qMin(start, runStart);
                end = qMax(end, runEnd);
                continue;
            }
            if (runStart < first)
                invalidRuns.emplace(runStart, first - 1);
            if (runEnd > last)
                invalidRuns.emplace(last + 1, runEnd);
        }
        if (invalid)
            invalidRuns.emplace(start, end);
    }

    RowAttribute<bool> invalidRows() const
    {
        QList<Interval<int>> intervals;
        intervals.reserve(int(invalidRuns.size()));
        for (const auto &run : invalidRuns)
            intervals << Interval<int>(run.first, run.second);
        RowAttribute<bool> rows;
        rows.assign(intervals);
        return rows;
    }

    //! The data type key that every row must name.
    QString typeKey;
    std::unique_ptr<Private::Data> block;
    //! The rows the block may grow to.
    int maxRowCount;
    int rowCount = 0;
    //! The first and the last row of each run of invalid rows; runs neither overlap nor touch.
    std::map<int, int> invalidRuns;
};

Column::Column(const QString &name, Kelvaro::ColumnMode mode)
    : AbstractColumn(name), d(new Private(this, mode))
{
    initFilters();
}

Column::Column(const QString &name, const QVector<double> &data,
               const QList<Interval<int>> &invalid)
    : AbstractColumn(name),
      d(new Private(this, Kelvaro::Numeric,
                    std::make_unique<Private::Data>(std::in_place_type<QVector<double>>, data),
                    invalid))
{
    initFilters();
}

Column::Column(const QString &name, const QStringList &data, const QList<Interval<int>> &invalid)
    : AbstractColumn(name),
      d(new Private(
          this, Kelvaro::Text,
          std::make_unique<Private::Data>(std::in_place_type<QVector<QString>>, data.toVector()),
          invalid))
{
    initFilters();
}

Column::Column(const QString &name, const QList<QDateTime> &data,
               const QList<Interval<int>> &invalid)
    : AbstractColumn(name),
      d(new Private(
          this, Kelvaro::DateTime,
          std::make_unique<Private::Data>(std::in_place_type<QVector<QDateTime>>, data.toVector()),
          invalid))
{
    initFilters();
}

Column::~Column()
{
    delete m_stringIO;
    delete d;
    m_numbers = nullptr;
    m_invalidRows = nullptr;
}

void Column::initFilters()
{
    d->publishData();
    d->outputFilter()->connectInput(0, this);
    // Taken in as the input filter will be, later: a column being made has no one to tell.
    adoptDeferredChild(d->outputFilter(), 0);
}

void Column::makeDeferredChildren() const
{
    d->inputFilter();
}

void Column::setListener(Listener *listener)
{
    m_listener = listener;
}

Column::Listener *Column::listener() const
{
    return m_listener;
}

void Column::descriptionChangeAnnounced()
{
    if (m_listener)
        m_listener->columnDescriptionChanged(this);
}

void Column::childDisplayChanged(AbstractAspect *child)
{
    if (child == d->outputFilter())
        notifyDisplayChange();
}

void Column::notifyDisplayChange()
{
    if (m_listener)
        m_listener->columnDataChanged(this);
    emit dataChanged(this);
    announceDescriptionChange();
}

Kelvaro::ColumnDataType Column::dataType() const
{
    return d->dataType();
}

bool Column::isReadOnly() const
{
    return false;
}

Kelvaro::ColumnMode Column::columnMode() const
{
    return d->columnMode();
}

int Column::rowCount() const
{
    return d->rowCount();
}

Kelvaro::PlotDesignation Column::plotDesignation() const
{
    return d->plotDesignation();
}

void Column::setColumnMode(Kelvaro::ColumnMode mode, AbstractSimpleFilter *conversion)
{
    std::unique_ptr<AbstractSimpleFilter> given(conversion);
    if (mode == columnMode() || !d->acceptsConversion(mode, conversion))
        return;
    beginMacro(tr("%1: change column type").arg(name()));
    AbstractSimpleFilter *oldInput = d->inputFilter();
    AbstractSimpleFilter *oldOutput = d->outputFilter();
    exec(new ColumnSetModeCmd(d, mode, given.release()));
    replaceFilter(oldInput, d->inputFilter(), stringIO());
    replaceFilter(oldOutput, d->outputFilter(), this);
    endMacro();
}

void Column::replaceFilter(AbstractSimpleFilter *old, AbstractSimpleFilter *filter,
                           const AbstractColumn *input)
{
    if (filter == old)
        return;
    removeChild(old);
    addChild(filter);
    filter->connectInput(0, input);
}

void Column::setPlotDesignation(Kelvaro::PlotDesignation designation)
{
    if (designation == plotDesignation())
        return;
    if (undoStack())
        exec(new ColumnSetPlotDesignationCmd(d, designation));
    else
        d->setPlotDesignation(designation);
}

bool Column::copy(const AbstractColumn *other)
{
    Q_CHECK_PTR(other);
    if (other->dataType() != dataType())
        return false;
    exec(new ColumnFullCopyCmd(d, other));
    return true;
}

bool Column::copyRows(const AbstractColumn *source, int sourceStart, int destStart, int numRows)
{
    Q_CHECK_PTR(source);
    if (source->dataType() != dataType() || sourceStart < 0 || destStart < 0 || numRows < 0)
        return false;
    exec(new ColumnPartialCopyCmd(d, source, sourceStart, destStart, numRows));
    return true;
}

void Column::insertRows(int before, int count)
{
    if (count >= 1 && before >= 0)
        exec(new ColumnInsertEmptyRowsCmd(d, before, count));
}

void Column::removeRows(int first, int count)
{
    if (count >= 1 && first >= 0)
        exec(new ColumnRemoveRowsCmd(d, first, count));
}

void Column::clear()
{
    exec(new ColumnReplaceDataCmd(d, Private::emptyData(dataType()), RowAttribute<bool>(),
                                  tr("%1: clear column").arg(name())));
}

bool Column::isInvalidAt(int row) const
{
    return d->invalidRows().isSet(row);
}

bool Column::isInvalid(const Interval<int> &i) const
{
    return d->invalidRows().isSet(i);
}

QList<Interval<int>> Column::invalidIntervals() const
{
    return d->invalidRows().intervals();
}

bool Column::isMaskedAt(int row) const
{
    return d->maskedRows().isSet(row);
}

bool Column::isMasked(const Interval<int> &i) const
{
    return d->maskedRows().isSet(i);
}

QList<Interval<int>> Column::maskedIntervals() const
{
    return d->maskedRows().intervals();
}

void Column::clearValidity()
{
    exec(new ColumnClearValidityCmd(d));
}

void Column::clearMasks()
{
    exec(new ColumnClearMasksCmd(d));
}

void Column::setInvalid(const Interval<int> &rows, bool invalid)
{
    exec(new ColumnSetInvalidCmd(d, rows, invalid));
}

void Column::setInvalidAt(int row, bool invalid)
{
    setInvalid(Interval<int>(row, row), invalid);
}

void Column::setMasked(const Interval<int> &rows, bool mask)
{
    exec(new ColumnSetMaskedCmd(d, rows, mask));
}

void Column::setMaskedAt(int row, bool mask)
{
    setMasked(Interval<int>(row, row), mask);
}

void Column::replaceMasks(const QList<Interval<int>> &masked)
{
    exec(new ColumnReplaceMasksCmd(d, masked));
}

QString Column::formulaAt(int row) const
{
    return d->formulas().value(row);
}

QList<Interval<int>> Column::formulaIntervals() const
{
    return d->formulas().intervals();
}

void Column::clearFormulas()
{
    exec(new ColumnClearFormulasCmd(d));
}

void Column::setFormula(const Interval<int> &rows, const QString &formula)
{
    exec(new ColumnSetFormulaCmd(d, rows, formula));
}

void Column::setFormulaAt(int row, const QString &formula)
{
    setFormula(Interval<int>(row, row), formula);
}

QString Column::textAt(int row) const
{
    return d->textAt(row);
}

void Column::setTextAt(int row, const QString &text)
{
    if (row >= 0)
        exec(new ColumnSetTextCmd(d, row, text));
}

void Column::replaceTexts(int first, const QStringList &texts)
{
    if (!texts.isEmpty() && first >= 0)
        exec(new ColumnReplaceTextsCmd(d, first, texts));
}

QDate Column::dateAt(int row) const
{
    return d->dateAt(row);
}

void Column::setDateAt(int row, const QDate &date)
{
    setDateTimeAt(row, QDateTime(date, timeAt(row)));
}

QTime Column::timeAt(int row) const
{
    return d->timeAt(row);
}

void Column::setTimeAt(int row, const QTime &time)
{
    setDateTimeAt(row, QDateTime(dateAt(row), time));
}

QDateTime Column::dateTimeAt(int row) const
{
    return d->dateTimeAt(row);
}

void Column::setDateTimeAt(int row, const QDateTime &dateTime)
{
    if (row >= 0)
        exec(new ColumnSetDateTimeCmd(d, row, dateTime));
}

void Column::replaceDateTimes(int first, const QList<QDateTime> &dateTimes)
{
    if (!dateTimes.isEmpty() && first >= 0)
        exec(new ColumnReplaceDateTimesCmd(d, first, dateTimes));
}

void Column::setValueAt(int row, double value)
{
    if (row >= 0)
        exec(new ColumnSetValueCmd(d, row, value));
}

void Column::replaceValues(int first, const QVector<double> &values)
{
    if (!values.isEmpty() && first >= 0)
        exec(new ColumnReplaceValuesCmd(d, first, values));
}

AbstractSimpleFilter *Column::outputFilter() const
{
    return d->outputFilter();
}

ColumnStringIO *Column::stringIO() const
{
    if (!m_stringIO) {
        // Not a child, the view shows no creation time; the column's spares a clock reading.
        const CreationBatch batch(creationTime());
        m_stringIO = new ColumnStringIO(const_cast<Column *>(this));
    }
    return m_stringIO;
}

void Column::save(QXmlStreamWriter *writer) const
{
    const QString typeKey = Kelvaro::enumValueToKey(dataType(), QStringLiteral("ColumnDataType"));
    writer->writeStartElement(QStringLiteral("column"));
    writeBasicAttributes(writer);
    writer->writeAttribute(QStringLiteral("type"), typeKey);
    writer->writeAttribute(QStringLiteral("mode"),
                           Kelvaro::enumValueToKey(columnMode(), QStringLiteral("ColumnMode")));
    writer->writeAttribute(
        QStringLiteral("plot_designation"),
        Kelvaro::enumValueToKey(plotDesignation(), QStringLiteral("PlotDesignation")));
    writeCommentElement(writer);
    writer->writeStartElement(QStringLiteral("input_filter"));
    d->inputFilter()->save(writer);
    writer->writeEndElement();
    writer->writeStartElement(QStringLiteral("output_filter"));
    d->outputFilter()->save(writer);
    writer->writeEndElement();

    auto writeRowInterval = [writer](const Interval<int> &rows) {
        writer->writeAttribute(QStringLiteral("start_row"), QString::number(rows.start()));
        writer->writeAttribute(QStringLiteral("end_row"), QString::number(rows.end()));
    };
    for (const Interval<int> &rows : d->maskedRows().intervals()) {
        writer->writeStartElement(QStringLiteral("mask"));
        writeRowInterval(rows);
        writer->writeEndElement();
    }
    for (const Interval<int> &rows : d->formulas().intervals()) {
        writer->writeStartElement(QStringLiteral("formula"));
        writeRowInterval(rows);
        writer->writeCharacters(XmlStreamReader::readableText(formulaAt(rows.start())));
        writer->writeEndElement();
    }

    if (dataType() == Kelvaro::TypeDouble && !writer->autoFormatting()) {
        saveNumberRows(writer, typeKey);
        writer->writeEndElement();
        return;
    }
    const QString yes = QStringLiteral("yes");
    const QString no = QStringLiteral("no");
    forEachSavedRun(*d, [&](int first, int last, bool invalid) {
        for (int row = first; row <= last; ++row) {
            writer->writeStartElement(QStringLiteral("row"));
            writer->writeAttribute(QStringLiteral("type"), typeKey);
            writer->writeAttribute(QStringLiteral("index"), QString::number(row));
            writer->writeAttribute(QStringLiteral("invalid"), invalid ? yes : no);
            switch (dataType()) {
            case Kelvaro::TypeDouble:
                writer->writeCharacters(QString::number(valueAt(row), 'e', 16));
                break;
            case Kelvaro::TypeQString:
                writer->writeCharacters(XmlStreamReader::readableText(textAt(row)));
                break;
            case Kelvaro::TypeQDateTime:
                writer->writeCharacters(dateTimeAt(row).toString(xmlDateTimeFormat));
                break;
            }
            writer->writeEndElement();
        }
    });
    writer->writeEndElement();
}

void Column::saveNumberRows(QXmlStreamWriter *writer, const QString &typeKey) const
{
    // The rows are nearly all of a large project, and writing them element by element costs
    // the writer several times what formatting their numbers does. Their markup needs no
    // escaping (the type's name, digits, signs, points and e), so runs of them are made here,
    // exactly as the writer would write them, and handed over whole through writeDTD(), the
    // one call that passes text on unchanged. The writer's indenting, when it has any, is
    // left to it.
    constexpr int runRows = 1 << 14;
    const QString start = QLatin1String("<row type=\"") + typeKey + QLatin1String("\" index=\"");
    QString run;
    int inRun = 0;
    forEachSavedRun(*d, [&](int first, int last, bool invalid) {
        const QLatin1String afterIndex =
            invalid ? QLatin1String("\" invalid=\"yes\">") : QLatin1String("\" invalid=\"no\">");
        for (int row = first; row <= last; ++row) {
            run += start;
            // The index is spelled in place, not in a string of its own per row.
            char index[16];
            const char *indexEnd = std::to_chars(index, index + sizeof index, row).ptr;
            run += QLatin1String(index, int(indexEnd - index));
            run += afterIndex;
            SavedNumberText::append(&run, valueAt(row));
            run += QLatin1String("</row>");
            if (++inRun == runRows) {
                writer->writeDTD(run);
                run.resize(0);
                inRun = 0;
            }
        }
    });
    if (inRun > 0)
        writer->writeDTD(run);
}

bool Column::load(XmlStreamReader *reader)
{
    if (!reader->isStartElement() || reader->name() != QLatin1String("column")) {
        reader->raiseError(tr("no column element found"));
        return false;
    }
    if (!readBasicAttributes(reader))
        return false;
    const QXmlStreamAttributes attributes = reader->attributes();

    const QString typeText = attributes.value(QStringLiteral("type")).toString();
    if (typeText.isEmpty()) {
        reader->raiseError(tr("column type missing"));
        return false;
    }
    const int type = Kelvaro::enumKeyToValue(typeText, QStringLiteral("ColumnDataType"));
    if (type < 0) {
        reader->raiseError(tr("column type invalid"));
        return false;
    }
    const QString modeText = attributes.value(QStringLiteral("mode")).toString();
    if (modeText.isEmpty()) {
        reader->raiseError(tr("column mode missing"));
        return false;
    }
    const int mode = Kelvaro::enumKeyToValue(modeText, QStringLiteral("ColumnMode"));
    if (mode < 0) {
        reader->raiseError(tr("column mode invalid"));
        return false;
    }
    setColumnMode(Kelvaro::ColumnMode(mode));
    if (dataType() != type) {
        reader->raiseError(tr("column type or mode invalid"));
        return false;
    }
    const QString designationText = attributes.value(QStringLiteral("plot_designation")).toString();
    if (designationText.isEmpty()) {
        setPlotDesignation(Kelvaro::noDesignation);
    } else {
        const int designation =
            Kelvaro::enumKeyToValue(designationText, QStringLiteral("PlotDesignation"));
        if (designation < 0) {
            reader->raiseError(tr("column plot designation invalid"));
            return false;
        }
        setPlotDesignation(Kelvaro::PlotDesignation(designation));
    }

    setComment(QString());
    if (rowCount() > 0)
        removeRows(0, rowCount());
    clearValidity();
    clearMasks();
    clearFormulas();

    LoadedRows rows(dataType(), maxRowCount(reader));
    rows.typeKey = typeText;
    const bool read = reader->readChildElements(
        {
            {QLatin1String("comment"),
             [=] {
                 return readCommentElement(reader);
             }},
            {QLatin1String("input_filter"),
             [=] {
                 return readFilterElement(reader, d->inputFilter());
             }},
            {QLatin1String("output_filter"),
             [=] {
                 return readFilterElement(reader, d->outputFilter());
             }},
            {QLatin1String("mask"),
             [=] {
                 return readMaskElement(reader);
             }},
            {QLatin1String("formula"),
             [=] {
                 return readFormulaElement(reader);
             }},
            {QLatin1String("row"),
             [=, &rows] {
                 return readRowElement(reader, &rows);
             }},
        },
        tr("unknown element '%1'"), [=, &rows](CellRun &run) {
            // The scanner took only rows that name the column's own type and hold a number;
            // what it cannot know is how many rows the column may have.
            const int limit = maxRowCount(reader);
            // Rows that follow the last one by one, as the writer gives them, go in at once.
            bool following = qint64(rows.rowCount) + run.size() <= limit;
            const qint32 *const indices = run.first.constData();
            for (int i = 0; following && i < run.size(); ++i)
                following = indices[i] == rows.rowCount + i;
            if (following) {
                rows.append(run);
                return true;
            }
            for (int i = 0; i < run.size(); ++i) {
                const int index = run.first.at(i);
                if (index >= limit) {
                    reader->raiseErrorAt(run.placeOf(i), tr("invalid or missing row index"));
                    return false;
                }
                rows.set(index, run.values.at(i), run.second.at(i) != 0);
            }
            return true;
        });
    if (!read)
        return false;

    // The cells arrive as one block, one step of the history, however many rows there are.
    if (rows.rowCount > 0)
        exec(new ColumnReplaceDataCmd(d, std::move(rows.block), rows.invalidRows(),
                                      tr("%1: change cell value(s)").arg(name())));
    return true;
}

bool Column::readFilterElement(XmlStreamReader *reader, AbstractSimpleFilter *filter)
{
    return reader->skipToNextTag() && filter->load(reader) && reader->skipToNextTag();
}

bool Column::readRowInterval(XmlStreamReader *reader, Interval<int> *rows)
{
    bool startOk = false;
    bool endOk = false;
    const int start = reader->readAttributeInt(QStringLiteral("start_row"), &startOk);
    const int end = reader->readAttributeInt(QStringLiteral("end_row"), &endOk);
    const int limit = maxRowCount(reader);
    // Rows beyond those a column may have would make masks and formulas reach rows that no
    // evaluation could hold.
    if (!startOk || !endOk || start < 0 || start >= limit || end >= limit) {
        reader->raiseError(tr("invalid or missing start or end row"));
        return false;
    }
    // A backwards interval holds no row; taken as it stands it would merge into or cut the
    // intervals around it. The column loads without it.
    if (end < start)
        reader->raiseWarning(tr("the %1 of rows %2 to %3 runs backwards and was left out")
                                 .arg(reader->name().toString())
                                 .arg(start)
                                 .arg(end));
    *rows = Interval<int>(start, end);
    return true;
}

bool Column::readMaskElement(XmlStreamReader *reader)
{
    Interval<int> rows(0, -1);
    if (!readRowInterval(reader, &rows))
        return false;
    if (rows.isValid())
        setMasked(rows);
    return reader->skipToEndElement();
}

bool Column::readFormulaElement(XmlStreamReader *reader)
{
    Interval<int> rows(0, -1);
    if (!readRowInterval(reader, &rows))
        return false;
    const QString formula = reader->readElementText();
    if (rows.isValid())
        setFormula(rows, formula);
    return !reader->hasError();
}

bool Column::readRowElement(XmlStreamReader *reader, LoadedRows *rows)
{
    // Rows are most of a column's element: their attributes are read in one pass.
    bool typeOk = false;
    bool indexOk = false;
    bool markedInvalid = false;
    int index = -1;
    const QXmlStreamAttributes attributes = reader->attributes();
    for (const QXmlStreamAttribute &attribute : attributes) {
        const QStringRef name = attribute.name();
        if (name == QLatin1String("type"))
            typeOk = attribute.value() == rows->typeKey;
        else if (name == QLatin1String("index"))
            index = attribute.value().toInt(&indexOk);
        else if (name == QLatin1String("invalid"))
            markedInvalid = attribute.value() == QLatin1String("yes");
    }
    if (!typeOk) {
        reader->raiseError(tr("invalid or missing row type"));
        return false;
    }
    if (!indexOk || index < 0 || index >= maxRowCount(reader)) {
        reader->raiseError(tr("invalid or missing row index"));
        return false;
    }
    const QString text = reader->readElementText();
    if (reader->hasError())
        return false;
    switch (dataType()) {
    case Kelvaro::TypeQString:
        rows->set(index, text, markedInvalid);
        break;
    case Kelvaro::TypeQDateTime: {
        const QDateTime dateTime = QDateTime::fromString(text, xmlDateTimeFormat);
        rows->set(index, dateTime, markedInvalid || !dateTime.isValid());
        break;
    }
    case Kelvaro::TypeDouble: {
        bool ok = false;
        const double value = text.toDouble(&ok);
        if (!ok) {
            reader->raiseError(tr("invalid row value"));
            return false;
        }
        rows->set(index, value, markedInvalid);
        break;
    }
    }
    return true;
}

QIcon Column::icon() const
{
    switch (dataType()) {
    case Kelvaro::TypeDouble:
        return ThemedIconLookup::icon(QStringLiteral("number-type"));
    case Kelvaro::TypeQString:
        return ThemedIconLookup::icon(QStringLiteral("text-type"));
    case Kelvaro::TypeQDateTime:
        return QIcon(QStringLiteral(":/datetype.png"));
    }
    return QIcon();
}
