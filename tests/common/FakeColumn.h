/*
 * Keeps a column in plain lists and announces its edits the way readers of a column expect, with
 * one signal before the change and one after it. The mode chosen at construction decides which of
 * the three lists holds the cells; the other two stay empty unless a setter fills them. Row count,
 * insertion and removal all go through dataType() to reach that list. Invalid and masked rows are
 * kept beside the cells as row intervals, so marking a row leaves its value in place.
 */
#ifndef FAKECOLUMN_H
#define FAKECOLUMN_H

#include "core/RowAttribute.h"
#include "core/column/AbstractColumn.h"

#include <QDateTime>
#include <QStringList>
#include <QVector>

// A column of texts, numbers or date-times held in memory, with invalid and masked rows,
// whose edits emit the column signals: an input for filters until real columns exist.
class FakeColumn : public AbstractColumn
{
public:
    explicit FakeColumn(const QStringList &texts, const QString &name = QStringLiteral("texts"))
        : AbstractColumn(name), m_mode(Kelvaro::Text), m_texts(texts)
    { }
    explicit FakeColumn(const QVector<double> &values,
                        const QString &name = QStringLiteral("values"))
        : AbstractColumn(name), m_mode(Kelvaro::Numeric), m_values(values)
    { }
    // The mode may be any of the date-time kinds. Numeric or Text would make rowCount() look at a
    // list that is empty here.
    explicit FakeColumn(const QList<QDateTime> &dateTimes,
                        Kelvaro::ColumnMode mode = Kelvaro::DateTime,
                        const QString &name = QStringLiteral("dates"))
        : AbstractColumn(name), m_mode(mode), m_dateTimes(dateTimes)
    { }

    // Every mode other than Numeric and Text counts as date-time, so several modes share
    // m_dateTimes.
    Kelvaro::ColumnDataType dataType() const override
    {
        switch (m_mode) {
        case Kelvaro::Numeric:
            return Kelvaro::TypeDouble;
        case Kelvaro::Text:
            return Kelvaro::TypeQString;
        default:
            return Kelvaro::TypeQDateTime;
        }
    }
    Kelvaro::ColumnMode columnMode() const override { return m_mode; }
    int rowCount() const override
    {
        switch (dataType()) {
        case Kelvaro::TypeDouble:
            return m_values.size();
        case Kelvaro::TypeQString:
            return m_texts.size();
        default:
            return m_dateTimes.size();
        }
    }
    Kelvaro::PlotDesignation plotDesignation() const override { return m_designation; }

    // A row is invalid if the base class says so or if a test marked it with setInvalid().
    bool isInvalidAt(int row) const override
    {
        return AbstractColumn::isInvalidAt(row) || m_invalid.isSet(row);
    }
    bool isInvalid(const Interval<int> &i) const override
    {
        return AbstractColumn::isInvalid(i) || m_invalid.isSet(i);
    }
    QList<Interval<int>> invalidIntervals() const override { return m_invalid.intervals(); }
    bool isMaskedAt(int row) const override { return m_masked.isSet(row); }
    QList<Interval<int>> maskedIntervals() const override { return m_masked.intervals(); }

    // value() gives a default for a row out of range: an empty text, 0.0 or a null date-time. The
    // same happens when a reader asks for a type the column does not hold, such as textAt() on a
    // numeric column.
    QString textAt(int row) const override { return m_texts.value(row); }
    double valueAt(int row) const override { return m_values.value(row); }
    QDateTime dateTimeAt(int row) const override { return m_dateTimes.value(row); }
    QDate dateAt(int row) const override { return dateTimeAt(row).date(); }
    QTime timeAt(int row) const override { return dateTimeAt(row).time(); }

    // Replaces the cells only: rows marked invalid or masked before the call keep their marks. The
    // row count may change here without any row signals.
    void setTexts(const QStringList &texts)
    {
        emit dataAboutToChange(this);
        m_texts = texts;
        emit dataChanged(this);
    }
    void setInvalid(const Interval<int> &rows, bool invalid = true)
    {
        emit dataAboutToChange(this);
        m_invalid.setValue(rows, invalid);
        emit dataChanged(this);
    }
    // Masking has its own pair of signals, so a listener can tell it from a change of data.
    void setMasked(const Interval<int> &rows, bool masked = true)
    {
        emit maskingAboutToChange(this);
        m_masked.setValue(rows, masked);
        emit maskingChanged(this);
    }
    void setPlotDesignation(Kelvaro::PlotDesignation designation)
    {
        emit plotDesignationAboutToChange(this);
        m_designation = designation;
        emit plotDesignationChanged(this);
    }

    // The new cells all go in at the same index, pushing the old ones down: before 1 and count 2
    // turn a, b into a, empty, empty, b. The index must lie between 0 and rowCount(), where
    // rowCount() appends. A count of 0 changes no cells but still emits both signals.
    void insertRows(int before, int count) override
    {
        emit rowsAboutToBeInserted(this, before, count);
        for (int k = 0; k < count; ++k) {
            switch (dataType()) {
            case Kelvaro::TypeDouble:
                m_values.insert(before, 0.0);
                break;
            case Kelvaro::TypeQString:
                m_texts.insert(before, QString());
                break;
            default:
                m_dateTimes.insert(before, QDateTime());
            }
        }
        m_invalid.insertRows(before, count);
        emit rowsInserted(this, before, count);
    }
    // Removal repeats at the same index because the later rows move up each time: first 1 and
    // count 2 turn a, b, c, d into a, d. All the rows named must exist.
    void removeRows(int first, int count) override
    {
        emit rowsAboutToBeRemoved(this, first, count);
        for (int k = 0; k < count; ++k) {
            switch (dataType()) {
            case Kelvaro::TypeDouble:
                m_values.removeAt(first);
                break;
            case Kelvaro::TypeQString:
                m_texts.removeAt(first);
                break;
            default:
                m_dateTimes.removeAt(first);
            }
        }
        // The invalid marks are adjusted before rowsRemoved goes out, so a listener that reads
        // back at once finds them matching the cells.
        m_invalid.removeRows(first, count);
        emit rowsRemoved(this, first, count);
    }

private:
    Kelvaro::ColumnMode m_mode;
    Kelvaro::PlotDesignation m_designation = Kelvaro::noDesignation;
    QStringList m_texts;
    QVector<double> m_values;
    QList<QDateTime> m_dateTimes;
    RowAttribute<bool> m_invalid;
    RowAttribute<bool> m_masked;
};

#endif // FAKECOLUMN_H
