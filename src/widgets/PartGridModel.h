#ifndef PARTGRIDMODEL_H
#define PARTGRIDMODEL_H

#include <QAbstractItemModel>
#include <QItemSelection>

/**
 * \brief The base of the item models that present a part as a flat grid of cells.
 *
 * An item is a (row, column) pair of the part, without parent or children. The model keeps
 * no copy of anything: it follows the part's announcements of rows and columns to come and
 * gone and of changed cells, and turns them into the model signals that views expect.
 */
class PartGridModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    //! Invalid for a cell outside the part.
    QModelIndex index(int row, int column,
                      const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    //! The counts of the part for the root; 0 below a cell, which has no children.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;

    //! Every cell of \a model as one range, however many there are; empty without cells.
    static QItemSelection allCells(const QAbstractItemModel *model);

protected:
    explicit PartGridModel(QObject *parent);

    virtual int partRowCount() const = 0;
    virtual int partColumnCount() const = 0;

    /**
     * Follows the part's signals rowsAboutToBeInserted, rowsInserted, rowsAboutToBeRemoved,
     * rowsRemoved, columnsInserted, columnsAboutToBeRemoved and columnsRemoved (each with a
     * first row or column and a count) and dataChanged (top, left, bottom, right). A part
     * announces columns to come in its own way: the model calls beginColumnInsertion().
     */
    template <typename Part>
    void followStructure(const Part *part)
    {
        connect(part, &Part::rowsAboutToBeInserted, this, &PartGridModel::beginRowInsertion);
        connect(part, &Part::rowsInserted, this, &PartGridModel::endRowInsertion);
        connect(part, &Part::rowsAboutToBeRemoved, this, &PartGridModel::beginRowRemoval);
        connect(part, &Part::rowsRemoved, this, &PartGridModel::endRowRemoval);
        connect(part, &Part::columnsInserted, this, [this] { endInsertColumns(); });
        connect(part, &Part::columnsAboutToBeRemoved, this, [this](int first, int count) {
            beginRemoveColumns(QModelIndex(), first, first + count - 1);
        });
        connect(part, &Part::columnsRemoved, this, [this] { endRemoveColumns(); });
        connect(part, &Part::dataChanged, this, &PartGridModel::announceCellsChanged);
    }

    void beginColumnInsertion(int before, int count);
    //! The part's rows from \a before on, \a count of them, are to come; a model that shows
    //! fewer rows than its part has announces only those it shows.
    virtual void beginRowInsertion(int before, int count);
    virtual void endRowInsertion();
    //! The part's rows from \a first on, \a count of them, are to go.
    virtual void beginRowRemoval(int first, int count);
    virtual void endRowRemoval();
    //! The cells from (top, left) to (bottom, right) changed; those the model does not show
    //! are left out.
    void announceCellsChanged(int top, int left, int bottom, int right);
};

#endif // PARTGRIDMODEL_H
