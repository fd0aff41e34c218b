#ifndef TABLEITEMDELEGATE_H
#define TABLEITEMDELEGATE_H

#include <QColor>
#include <QItemDelegate>

/**
 * \brief Paints and edits the cells of a worksheet view.
 *
 * Cells are painted as usual and masked ones are hatched in red on top, so their values stay
 * readable but stand out. Editors exchange the cell's edit text with the model through their
 * user property, and the model decides what the text means.
 */
class TableItemDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit TableItemDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

private:
    const QColor m_maskingColor;
};

#endif // TABLEITEMDELEGATE_H
