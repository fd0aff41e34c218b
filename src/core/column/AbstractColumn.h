#ifndef ABSTRACTCOLUMN_H
#define ABSTRACTCOLUMN_H

#include "core/AbstractAspect.h"
#include "core/Interval.h"
#include "core/Kelvaro.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVarLengthArray>
#include <QVector>

class AbstractFilter;

/**
 * \brief The interface of everything that reads like a column: typed cells by row, validity,
 * masks, formulas, and the signals that tell observers what changed.
 *
 * Reads never fail: outside its data type or its rows a column answers 0.0, the null text or
 * an invalid date, time or date-time. The base class is read-only and its editing operations
 * do nothing, so views of other data only implement what they can read.
 */
class AbstractColumn : public AbstractAspect
{
    Q_OBJECT

public:
    explicit AbstractColumn(const QString &name);
    //! Emits aboutToBeDestroyed() once the derived parts are gone.
    ~AbstractColumn() override;

    virtual Kelvaro::ColumnDataType dataType() const = 0;
    virtual bool isReadOnly() const;
    virtual Kelvaro::ColumnMode columnMode() const = 0;
    virtual void setColumnMode(Kelvaro::ColumnMode mode);
    virtual bool copy(const AbstractColumn *other);
    virtual bool copyRows(const AbstractColumn *source, int sourceStart, int destStart,
                          int numRows);
    virtual int rowCount() const = 0;
    virtual void insertRows(int before, int count);
    virtual void removeRows(int first, int count);
    virtual Kelvaro::PlotDesignation plotDesignation() const = 0;
    virtual void clear();
    //! Tells the observers that \a replacement takes this column's place.
    virtual void announceReplacement(const AbstractColumn *replacement);

    //! Rows outside the column are invalid.
    virtual bool isInvalidAt(int row) const;
    //! True when \a i reaches outside the column.
    virtual bool isInvalid(const Interval<int> &i) const;
    virtual QList<Interval<int>> invalidIntervals() const;
    virtual bool isMaskedAt(int row) const;
    virtual bool isMasked(const Interval<int> &i) const;
    virtual QList<Interval<int>> maskedIntervals() const;
    virtual void clearValidity();
    virtual void clearMasks();

    virtual QString formulaAt(int row) const;
    virtual QList<Interval<int>> formulaIntervals() const;
    virtual void clearFormulas();

    virtual QString textAt(int row) const;
    virtual void replaceTexts(int first, const QStringList &texts);
    virtual QDate dateAt(int row) const;
    virtual QTime timeAt(int row) const;
    virtual QDateTime dateTimeAt(int row) const;
    virtual void replaceDateTimes(int first, const QList<QDateTime> &dateTimes);
    virtual double valueAt(int row) const;
    virtual void replaceValues(int first, const QVector<double> &values);

signals:
    void plotDesignationAboutToChange(const AbstractColumn *source);
    void plotDesignationChanged(const AbstractColumn *source);
    void modeAboutToChange(const AbstractColumn *source);
    void modeChanged(const AbstractColumn *source);
    void dataAboutToChange(const AbstractColumn *source);
    void dataChanged(const AbstractColumn *source);
    void aboutToBeReplaced(const AbstractColumn *source, const AbstractColumn *newColumn);
    void rowsAboutToBeInserted(const AbstractColumn *source, int before, int count);
    void rowsInserted(const AbstractColumn *source, int before, int count);
    void rowsAboutToBeRemoved(const AbstractColumn *source, int first, int count);
    void rowsRemoved(const AbstractColumn *source, int first, int count);
    void maskingAboutToChange(const AbstractColumn *source);
    void maskingChanged(const AbstractColumn *source);
    //! Sent while the column is taken down: receivers may only compare the pointer.
    void aboutToBeDestroyed(const AbstractColumn *source);

private:
    friend class AbstractFilter;

    //! The filters that read this column, once for each port. They hear of its replacement
    //! and its end directly: a connection each would give every column, its text view and
    //! its filters tables of connections of their own.
    mutable QVarLengthArray<AbstractFilter *, 1> m_readers;
};

#endif // ABSTRACTCOLUMN_H
