#ifndef COLUMN_H
#define COLUMN_H

#include "core/RowAttribute.h"
#include "core/column/AbstractColumn.h"

class AbstractSimpleFilter;
class ColumnStringIO;

/**
 * \brief The editable column: cells of one data type with a mode that says how they are
 * shown and entered, a plot designation, invalid and masked rows, and formulas.
 *
 * Its input filter turns texts into the column's values and its output filter turns values
 * into texts; both are its children. The input filter and the text view are made when first
 * needed: most columns of a wide worksheet are never typed into. Every edit is one undo
 * command on the column's storage.
 */
class Column : public AbstractColumn
{
    Q_OBJECT

public:
    class Private;

    /**
     * \brief Hears what changes in a column's cells, rows, masks, mode and plot role, without
     * a connection: a worksheet follows each of its columns, and connections for every column
     * would give each its own table of them. A column has at most one listener.
     */
    class Listener
    {
    public:
        virtual void columnDescriptionChanged(const Column *column) = 0;
        virtual void columnModeChanged(const Column *column) = 0;
        virtual void columnPlotDesignationChanged(const Column *column) = 0;
        virtual void columnDataChanged(const Column *column) = 0;
        virtual void columnMaskingChanged(const Column *column) = 0;
        virtual void columnRowsAboutToBeInserted(const Column *column, int before, int count) = 0;
        virtual void columnRowsInserted(const Column *column, int before, int count) = 0;
        virtual void columnRowsRemoved(const Column *column, int first, int count) = 0;

    protected:
        ~Listener() = default;
    };

    //! The most rows a column read from a file may have: row numbers beyond it would make the
    //! column take memory no worksheet needs.
    static constexpr int MaxRowCount = 100000000;

    Column(const QString &name, Kelvaro::ColumnMode mode);
    Column(const QString &name, const QVector<double> &data,
           const QList<Interval<int>> &invalid = {});
    Column(const QString &name, const QStringList &data, const QList<Interval<int>> &invalid = {});
    Column(const QString &name, const QList<QDateTime> &data,
           const QList<Interval<int>> &invalid = {});
    ~Column() override;

    Kelvaro::ColumnDataType dataType() const override;
    bool isReadOnly() const override;
    Kelvaro::ColumnMode columnMode() const override;
    int rowCount() const override;
    Kelvaro::PlotDesignation plotDesignation() const override;

    //! Converts the values to \a mode, through \a conversion when given; the column takes
    //! over \a conversion. A conversion that cannot read this column's values, or does not
    //! give the values of \a mode, is refused and nothing changes.
    void setColumnMode(Kelvaro::ColumnMode mode, AbstractSimpleFilter *conversion = nullptr);
    void setPlotDesignation(Kelvaro::PlotDesignation designation);

    //! Copies the values and invalid rows of \a other, which must hold the same data type.
    bool copy(const AbstractColumn *other) override;
    bool copyRows(const AbstractColumn *source, int sourceStart, int destStart,
                  int numRows) override;
    void insertRows(int before, int count) override;
    void removeRows(int first, int count) override;
    //! Removes the values and the invalid rows; masks and formulas stay.
    void clear() override;

    bool isInvalidAt(int row) const override;
    bool isInvalid(const Interval<int> &i) const override;
    QList<Interval<int>> invalidIntervals() const override;
    bool isMaskedAt(int row) const override;
    bool isMasked(const Interval<int> &i) const override;
    QList<Interval<int>> maskedIntervals() const override;
    void clearValidity() override;
    void clearMasks() override;
    void setInvalid(const Interval<int> &rows, bool invalid = true);
    void setInvalidAt(int row, bool invalid = true);
    void setMasked(const Interval<int> &rows, bool mask = true);
    void setMaskedAt(int row, bool mask = true);
    //! Masks exactly the rows of \a masked, which must not overlap: one undo step.
    void replaceMasks(const QList<Interval<int>> &masked);

    QString formulaAt(int row) const override;
    QList<Interval<int>> formulaIntervals() const override;
    void clearFormulas() override;
    void setFormula(const Interval<int> &rows, const QString &formula);
    void setFormulaAt(int row, const QString &formula);

    // Writes at a negative row do nothing; writing beyond the end grows the column and
    // marks the rows in between invalid.
    QString textAt(int row) const override;
    void setTextAt(int row, const QString &text);
    void replaceTexts(int first, const QStringList &texts) override;
    QDate dateAt(int row) const override;
    void setDateAt(int row, const QDate &date);
    QTime timeAt(int row) const override;
    void setTimeAt(int row, const QTime &time);
    QDateTime dateTimeAt(int row) const override;
    void setDateTimeAt(int row, const QDateTime &dateTime);
    void replaceDateTimes(int first, const QList<QDateTime> &dateTimes) override;
    double valueAt(int row) const override
    {
        // Read inline where the caller knows the column: formulas and fits read row by row.
        return m_numbers && uint(row) < uint(m_numbers->size()) ? m_numbers->at(row) : 0.0;
    }
    void setValueAt(int row, double value);
    //! Whether the column holds numbers (of a numeric, month or day column).
    bool holdsNumbers() const { return m_numbers; }
    //! Whether \a row holds a valid number. Inline, as valueAt(): formulas read cell by cell.
    bool hasNumberAt(int row) const
    {
        return m_numbers && uint(row) < uint(m_numbers->size()) && !m_invalidRows->isSet(row);
    }
    //! The numbers as one block, shared until either side changes it; empty unless the
    //! column holds numbers. Rows marked invalid keep the value they last had.
    QVector<double> numbers() const { return m_numbers ? *m_numbers : QVector<double>(); }
    //! One undo step holding \a values as one block, however many there are.
    void replaceValues(int first, const QVector<double> &values) override;

    //! \a listener hears each change before the column's signal does; null for none.
    void setListener(Listener *listener);
    Listener *listener() const;

    //! Converts the cells into texts for display; its format is the column's display format.
    AbstractSimpleFilter *outputFilter() const;
    //! The column seen as text, through which typed texts are entered.
    ColumnStringIO *stringIO() const;
    QIcon icon() const override;

    //! Writes the "column" element: attributes, filters, masks, formulas and the rows, but for
    //! invalid rows that hold nothing, which read back as they are without being written; the
    //! last row is always written, for the row count.
    void save(QXmlStreamWriter *writer) const override;
    //! Reads a "column" element through the editing operations; false with the reader's error.
    bool load(XmlStreamReader *reader) override;

protected:
    void descriptionChangeAnnounced() override;
    //! Makes the input filter, the column's first child.
    void makeDeferredChildren() const override;
    //! The output filter's display format changed: the column's texts did.
    void childDisplayChanged(AbstractAspect *child) override;

private:
    void notifyDisplayChange();

    friend class ColumnStringIO;
    struct LoadedRows;

    //! Writes the "row" elements of a column of numbers, whose type is called \a typeKey.
    void saveNumberRows(QXmlStreamWriter *writer, const QString &typeKey) const;
    bool readFilterElement(XmlStreamReader *reader, AbstractSimpleFilter *filter);
    bool readMaskElement(XmlStreamReader *reader);
    bool readFormulaElement(XmlStreamReader *reader);
    bool readRowElement(XmlStreamReader *reader, LoadedRows *rows);
    //! Reads "start_row" and "end_row"; false with the reader's error when either is missing or
    //! the rows lie outside those a column may have.
    bool readRowInterval(XmlStreamReader *reader, Interval<int> *rows);

    void initFilters();
    //! Makes \a filter a child in place of \a old and connects it to \a input.
    void replaceFilter(AbstractSimpleFilter *old, AbstractSimpleFilter *filter,
                       const AbstractColumn *input);

    Private *d;
    //! The storage's numbers; null unless the column holds numbers.
    const QVector<double> *m_numbers = nullptr;
    //! The storage's invalid rows.
    const RowAttribute<bool> *m_invalidRows = nullptr;
    mutable ColumnStringIO *m_stringIO = nullptr;
    Listener *m_listener = nullptr;
};

#endif // COLUMN_H
