#ifndef COLUMNREFERENCEMODEL_H
#define COLUMNREFERENCEMODEL_H

#include <QAbstractListModel>
#include <QPointer>

namespace future {
class Table;
}

/**
 * \brief Lists a worksheet's columns as the references a formula names them by, col("name").
 *
 * The texts are made when a view asks for them, so that a worksheet of thousands of columns
 * keeps no list of references beside its columns. The worksheet's column insertions, removals
 * and header changes are followed as rows.
 */
class ColumnReferenceModel : public QAbstractListModel
{
    Q_OBJECT

public:
    //! Does not own \a table; once it is gone the list is empty.
    explicit ColumnReferenceModel(future::Table *table, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    void handleHeaderDataChanged(Qt::Orientation orientation, int first, int last);

    QPointer<future::Table> m_table;
};

#endif // COLUMNREFERENCEMODEL_H
