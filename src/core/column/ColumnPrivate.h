#ifndef COLUMNPRIVATE_H
#define COLUMNPRIVATE_H

#include "core/Interval.h"
#include "core/Kelvaro.h"
#include "core/RowAttribute.h"
#include "core/column/Column.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVector>

#include <memory>
#include <variant>

class AbstractColumn;
class AbstractSimpleFilter;

/**
 * \brief The storage behind a column: its values, mode, conversion filters, invalid and
 * masked rows, formulas and plot designation.
 *
 * Every change is made at once, without undo, and announced through the owning column's
 * signals; the column's undo commands call these operations. The values live in one block
 * whose kind follows the data type, numbers in one contiguous vector of doubles, and a run of
 * values is written as one block with one pair of signals. Operations that install another
 * block hand the displaced one to the caller, who keeps it for undo.
 */
class Column::Private
{
public:
    //! A block of values: numbers, texts or date-times, by data type.
    using Data = std::variant<QVector<double>, QVector<QString>, QVector<QDateTime>>;

    Private(Column *owner, Kelvaro::ColumnMode mode);
    //! Takes over \a data, which must fit \a mode.
    Private(Column *owner, Kelvaro::ColumnMode mode, std::unique_ptr<Data> data,
            const QList<Interval<int>> &invalid);
    //! A storage of no column, without filters or signals, that keeps rows for undo.
    explicit Private(Kelvaro::ColumnMode mode);
    ~Private();

    Private(const Private &) = delete;
    Private &operator=(const Private &) = delete;

    static Kelvaro::ColumnDataType dataTypeOf(Kelvaro::ColumnMode mode);
    static std::unique_ptr<Data> emptyData(Kelvaro::ColumnDataType type);

    Column *owner() const { return m_owner; }
    QString name() const;
    QString comment() const;
    Kelvaro::ColumnDataType dataType() const;
    Kelvaro::ColumnMode columnMode() const { return m_mode; }
    const Data &data() const { return *m_data; }
    //! The input filter, made if it is not yet; null for a storage of no column.
    AbstractSimpleFilter *inputFilter() const;
    AbstractSimpleFilter *outputFilter() const { return m_outputFilter; }
    const RowAttribute<bool> &invalidRows() const { return m_invalid; }
    const RowAttribute<bool> &maskedRows() const { return m_masked; }
    const RowAttribute<QString> &formulas() const { return m_formulas; }
    Kelvaro::PlotDesignation plotDesignation() const { return m_plotDesignation; }

    int rowCount() const;
    //! Appends empty values or drops values at the end; no signal, row attributes untouched.
    void resizeTo(int rows);
    void insertRows(int before, int count);
    void removeRows(int first, int count);
    void removeAllRows();
    void setPlotDesignation(const Kelvaro::PlotDesignation &designation);

    // Reads outside the data type or the rows give the empty value of the type.
    QString textAt(int row) const;
    QDateTime dateTimeAt(int row) const;
    QDate dateAt(int row) const;
    QTime timeAt(int row) const;
    double valueAt(int row) const;

    // Writes of another data type, or at a negative row, change nothing. Writing beyond the
    // end grows the column; the rows skipped become invalid.
    void setTextAt(int row, const QString &text);
    void replaceTexts(int first, const QStringList &texts);
    void setValueAt(int row, double value);
    void replaceValues(int first, const QVector<double> &values);
    void setDateTimeAt(int row, const QDateTime &dateTime);
    void setDateAt(int row, const QDate &date);
    void setTimeAt(int row, const QTime &time);
    void replaceDateTimes(int first, const QList<QDateTime> &dateTimes);

    //! The values and invalid rows of \a source; false, changing nothing, for another data type.
    bool copy(const AbstractColumn *source);
    bool copy(const Private &source);
    bool copyRows(const AbstractColumn *source, int sourceStart, int destStart, int count);
    bool copyRows(const Private &source, int sourceStart, int destStart, int count);

    void setInvalid(const Interval<int> &rows, bool invalid = true);
    void setInvalid(int row, bool invalid = true);
    void clearValidity();
    //! Installs \a data (the present block stays when it is null) with \a invalid as the
    //! invalid rows; returns the block it displaced.
    std::unique_ptr<Data> replaceData(std::unique_ptr<Data> data,
                                      const RowAttribute<bool> &invalid);

    void setMasked(const Interval<int> &rows, bool masked = true);
    void setMasked(int row, bool masked = true);
    void clearMasks();
    void replaceMasks(const RowAttribute<bool> &masked);

    void setFormula(const Interval<int> &rows, const QString &formula);
    void setFormula(int row, const QString &formula);
    void clearFormulas();
    void replaceFormulas(const RowAttribute<QString> &formulas);

    //! Whether setColumnMode() would take \a conversion for a change to \a mode: it must
    //! read the present data type and give the new one.
    bool acceptsConversion(Kelvaro::ColumnMode mode, AbstractSimpleFilter *conversion) const;
    /**
     * Converts the values to \a mode through \a conversion (or the usual filter for the
     * change) and installs the new mode's filters. Returns the block of the old values, or
     * null when the values stay where they are. The caller keeps the old filters, the old
     * block and \a conversion. A conversion that does not fit is refused: nothing changes.
     */
    std::unique_ptr<Data> setColumnMode(Kelvaro::ColumnMode mode,
                                        AbstractSimpleFilter *conversion = nullptr);
    //! Installs a mode state kept from an earlier change; a null \a data keeps the present
    //! block. Returns the block it displaced.
    std::unique_ptr<Data> replaceModeData(Kelvaro::ColumnMode mode, std::unique_ptr<Data> data,
                                          AbstractSimpleFilter *inputFilter,
                                          AbstractSimpleFilter *outputFilter,
                                          const RowAttribute<bool> &invalid);

private:
    friend class Column;

    template <typename T>
    QVector<T> *cells();
    template <typename T>
    const QVector<T> *cells() const;
    template <typename T>
    T cellAt(int row) const;
    template <typename T>
    void setCellAt(int row, const T &value);
    template <typename T, typename List>
    void replaceCells(int first, const List &values);
    template <typename T>
    bool copyCellsFrom(const AbstractColumn *source);
    template <typename T>
    bool copyCellRows(const AbstractColumn *source, const Private *storage, int sourceStart,
                      int destStart, int count);
    bool copyRowsFrom(const AbstractColumn *source, const Private *storage, int sourceStart,
                      int destStart, int count);

    //! Makes sure a block of \a rows rows can be written without allocating, so that a
    //! failed allocation stops an edit before anything changed.
    void reserveRows(int rows);
    //! Marks rows invalid or valid according to \a valid for each of the written values.
    template <typename T, typename List>
    void markWrittenRows(int first, const List &values);

    //! A column of the values and invalid rows, for a conversion to read.
    std::unique_ptr<Column> temporaryCopy() const;
    //! The block that \a conversion makes of the values, with its invalid rows in \a invalid,
    //! for the conversions that a column can make in one pass over its block; null for the
    //! others, which read the values cell by cell.
    std::unique_ptr<Data> convertedAtOnce(const AbstractSimpleFilter *conversion,
                                          RowAttribute<bool> *invalid) const;
    //! Tells the owning column where its numbers are, when this is that column's storage.
    void publishData();
    void createFilters(Kelvaro::ColumnMode mode);
    void createOutputFilter(Kelvaro::ColumnMode mode);
    //! Makes the input filter, reading the owning column's text view.
    void createInputFilter();
    void installFilters(AbstractSimpleFilter *inputFilter, AbstractSimpleFilter *outputFilter);

    //! Tells the column's listener, then emits \a Signal of the column.
    template <auto Signal, typename... Args>
    void notify(Args... args) const;

    Kelvaro::ColumnMode m_mode;
    std::unique_ptr<Data> m_data;
    AbstractSimpleFilter *m_inputFilter = nullptr;
    AbstractSimpleFilter *m_outputFilter = nullptr;
    RowAttribute<bool> m_invalid;
    RowAttribute<bool> m_masked;
    RowAttribute<QString> m_formulas;
    Kelvaro::PlotDesignation m_plotDesignation = Kelvaro::noDesignation;
    Column *m_owner;
};

#endif // COLUMNPRIVATE_H
