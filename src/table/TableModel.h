#ifndef TABLEMODEL_H
#define TABLEMODEL_H

#include "widgets/PartGridModel.h"

#include <QIcon>

namespace future {
class Table;
}

/**
 * \brief Presents a worksheet part to item views as a flat grid of its cells.
 *
 * Cells read through each column's text view, so every column shows its own mode and
 * format; invalid cells show a red "-", and in formula mode every cell shows its formula.
 * Edits go back through the column as undoable changes. The model keeps no copy of any
 * cell: the part's change signals become the model signals that views follow.
 */
class TableModel : public PartGridModel
{
    Q_OBJECT

public:
    enum CustomDataRole {
        //! Whether the cell's row is masked in its column (bool; writable).
        MaskRole = Qt::UserRole,
        //! The formula of the cell's row in its column (writable).
        CellFormulaRole = Qt::UserRole + 1,
        //! Horizontal header only: the column's comment.
        ColumnCommentRole = Qt::UserRole + 2,
    };

    //! Does not own \a table, which must outlive the model.
    explicit TableModel(future::Table *table, QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    //! Masks, formulas and typed texts; the input filter alone decides what a text means.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    //! Not editable while read-only; setData() still writes when called directly.
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void setReadOnly(bool readOnly);
    bool isReadOnly() const;
    //! The cells show their formulas from the next repaint on.
    void setFormulaMode(bool on);
    bool formulaModeActive() const;

protected:
    int partRowCount() const override;
    int partColumnCount() const override;

private:
    future::Table *m_table;
    //! Marks every cell in formula mode.
    const QIcon m_formulaIcon;
    bool m_readOnly = false;
    bool m_formulaMode = false;
};

#endif // TABLEMODEL_H
