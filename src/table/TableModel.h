#ifndef TABLEMODEL_H
#define TABLEMODEL_H

#include <QAbstractItemModel>
#include <QList>

class Column;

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
class TableModel : public QAbstractItemModel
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

    //! Invalid for a cell outside the table.
    QModelIndex index(int row, int column,
                      const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    //! The counts of the part for the root; 0 below a cell, which has no children.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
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

private slots:
    void handleColumnsAboutToBeInserted(int before, const QList<Column *> &columns);
    void handleColumnsInserted(int first, int count);
    void handleColumnsAboutToBeRemoved(int first, int count);
    void handleColumnsRemoved(int first, int count);
    void handleRowsAboutToBeInserted(int before, int count);
    void handleRowsInserted(int first, int count);
    void handleRowsAboutToBeRemoved(int first, int count);
    void handleRowsRemoved(int first, int count);
    void handleDataChanged(int top, int left, int bottom, int right);

private:
    future::Table *m_table;
    bool m_readOnly = false;
    bool m_formulaMode = false;
};

#endif // TABLEMODEL_H
