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
 *
 * A view keeps data for every row of its model, so the model holds the part's first rows only,
 * at most RowsAtOnce of them at first, and more as a view fetches them or asks for a row
 * further down: a worksheet that declares a hundred million rows costs its view what the rows
 * it has shown cost. Model row i is always the part's row i.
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

    //! The rows the model holds at first, and its least step when it grows.
    static constexpr int RowsAtOnce = 1 << 18;

    //! Does not own \a table, which must outlive the model.
    explicit TableModel(future::Table *table, QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    //! Masks, formulas and typed texts; the input filter alone decides what a text means.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    //! Not editable while read-only; setData() still writes when called directly.
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    //! While the part has rows the model does not hold yet.
    bool canFetchMore(const QModelIndex &parent) const override;
    //! Holds as many rows again as it holds, at least RowsAtOnce more, as far as the part goes.
    void fetchMore(const QModelIndex &parent) override;
    //! Holds the part's rows up to \a row and RowsAtOnce more, as far as the part goes.
    void showRow(int row);

    void setReadOnly(bool readOnly);
    bool isReadOnly() const;
    //! The cells show their formulas from the next repaint on.
    void setFormulaMode(bool on);
    bool formulaModeActive() const;

protected:
    int partRowCount() const override;
    int partColumnCount() const override;
    void beginRowInsertion(int before, int count) override;
    void endRowInsertion() override;
    void beginRowRemoval(int first, int count) override;
    void endRowRemoval() override;

private:
    //! Grows to \a rows, no further than the part.
    void showRows(int rows);

    future::Table *m_table;
    //! The part's rows from 0 that the model holds.
    int m_shownRows;
    //! What the part's change under way does to m_shownRows once it is done.
    int m_shownRowsAfter;
    //! Marks every cell in formula mode.
    const QIcon m_formulaIcon;
    bool m_readOnly = false;
    bool m_formulaMode = false;
};

#endif // TABLEMODEL_H
