#ifndef COLUMNSTRINGIO_H
#define COLUMNSTRINGIO_H

#include "core/column/AbstractColumn.h"

class Column;

/**
 * \brief A column seen as text: each cell reads as the column's output filter shows it.
 *
 * Texts written through it pass the column's input filter, which turns them into the
 * column's values. The column makes and owns its text view; the view is not its child.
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

private:
    Column *const m_owner;
    bool m_setting = false;
    QString m_pendingText;
};

#endif // COLUMNSTRINGIO_H
