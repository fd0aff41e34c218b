#ifndef TABLECOMMENTSHEADERMODEL_H
#define TABLECOMMENTSHEADERMODEL_H

#include <QAbstractTableModel>
#include <QPointer>

/**
 * \brief Offers a worksheet model's column comments as horizontal header texts.
 *
 * It holds no cells: it exists so that a second header view can draw the comment row of the
 * worksheet's header. The worksheet model's column insertions, removals and header changes
 * are relayed as its own.
 */
class TableCommentsHeaderModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    //! Does not own \a tableModel; once it is gone this model is empty.
    explicit TableCommentsHeaderModel(QAbstractItemModel *tableModel, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    //! Always empty.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    //! The column's comment for the display role of a horizontal section; else empty.
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QPointer<QAbstractItemModel> m_tableModel;
};

#endif // TABLECOMMENTSHEADERMODEL_H
