#ifndef COLUMNSTRINGIO_H
#define COLUMNSTRINGIO_H

#include "core/column/AbstractColumn.h"

class Column;

/**
 * \brief A column seen as text: each cell reads as the column's output filter shows it.
 *
 * Texts written through it pass the column's input filter, which turns them into the
 * column's values. The column makes its text view when first asked for and owns it; the view
 * is not its child.
 */
class ColumnStringIO : public AbstractColumn
{
    Q_OBJECT

public:
    explicit ColumnStringIO(Column *owner);

    Kelvaro::ColumnDataType dataType() const override;
    Kelvaro::ColumnMode columnMode() const override;
    int rowCount() const override;
    Kelvaro::PlotDesignation plotDesignation() const override;
    //! Valid while a text is being entered, else as the column says.
    bool isInvalidAt(int row) const override;
    QString textAt(int row) const override;

    //! Copies the texts of a text column through the input filter; false for other columns.
    bool copy(const AbstractColumn *other) override;
    bool copyRows(const AbstractColumn *source, int sourceStart, int destStart,
                  int numRows) override;
    void replaceTexts(int first, const QStringList &texts) override;
    //! Enters \a text at \a row as the input filter reads it: one undo step.
    virtual void setTextAt(int row, const QString &text);

private:
    //! Lets the column's input filter read \a source while \a copy runs.
    template <typename Copy>
    bool copyThroughInputFilter(const AbstractColumn *source, Copy copy);

    Column *const m_owner;
    bool m_setting = false;
    QString m_pendingText;
};

#endif // COLUMNSTRINGIO_H
