#ifndef COLUMN_H
#define COLUMN_H

#include "core/column/AbstractColumn.h"

class AbstractSimpleFilter;
class ColumnStringIO;

/**
 * \brief The editable column: cells of one data type with a mode that says how they are
 * shown and entered, a plot designation, invalid and masked rows, and formulas.
 *
 * Its input filter turns texts into the column's values and its output filter turns values
 * into texts; both are its children. Every edit is one undo command on the column's storage.
 */
class Column : public AbstractColumn
{
    Q_OBJECT

public:
    class Private;

    Column(const QString &name, Kelvaro::ColumnMode mode);
    Column(const QString &name, const QVector<double> &data, const QList<Interval<int>> &invalid = {});
    Column(const QString &name, const QStringList &data, const QList<Interval<int>> &invalid = {});
    Column(const QString &name, const QList<QDateTime> &data, const QList<Interval<int>> &invalid = {});
    ~Column() override;

    Kelvaro::ColumnDataType dataType() const override;
    bool isReadOnly() const override;
    Kelvaro::ColumnMode columnMode() const override;
    int rowCount() const override;
    Kelvaro::PlotDesignation plotDesignation() const override;

    bool isInvalidAt(int row) const override;
    bool isInvalid(const Interval<int> &i) const override;
    QList<Interval<int>> invalidIntervals() const override;
    bool isMaskedAt(int row) const override;
    bool isMasked(const Interval<int> &i) const override;
    QList<Interval<int>> maskedIntervals() const override;
    QString formulaAt(int row) const override;
    QList<Interval<int>> formulaIntervals() const override;

    QString textAt(int row) const override;
    QDate dateAt(int row) const override;
    QTime timeAt(int row) const override;
    QDateTime dateTimeAt(int row) const override;
    double valueAt(int row) const override
    {
        // Read inline where the caller knows the column: formulas and fits read row by row.
        return m_numbers && uint(row) < uint(m_numbers->size()) ? m_numbers->at(row) : 0.0;
    }

    //! Converts the cells into texts for display; its format is the column's display format.
    AbstractSimpleFilter *outputFilter() const;
    //! The column seen as text, through which typed texts are entered.
    ColumnStringIO *stringIO() const;
    QIcon icon() const override;

private slots:
    void notifyDisplayChange();

private:
    void initFilters();

    Private *d;
    //! The storage's numbers; null unless the column holds numbers.
    const QVector<double> *m_numbers = nullptr;
    ColumnStringIO *m_stringIO = nullptr;
};

#endif // COLUMN_H
