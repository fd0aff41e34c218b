/*
 * Adds a mask overlay to the standard cell painting and carries edit values through whichever
 * property the editor class marks as its user property, such as a line edit's text. An editor
 * without one is neither filled nor read.
 */
#include "table/TableItemDelegate.h"

#include "table/TableModel.h"

#include <QMetaProperty>
#include <QPainter>

TableItemDelegate::TableItemDelegate(QObject *parent)
    : QItemDelegate(parent), m_maskingColor(255, 0, 0)
{ }

void TableItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    QItemDelegate::paint(painter, option, index);
    if (!index.model() || !index.data(TableModel::MaskRole).toBool())
        return;
    painter->save();
    // The pattern leaves gaps between its diagonal lines, through which the value painted before
    // shows.
    painter->fillRect(option.rect, QBrush(m_maskingColor, Qt::BDiagPattern));
    painter->restore();
}

void TableItemDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QMetaProperty property = editor->metaObject()->userProperty();
    if (property.isValid())
        property.write(editor, index.model() ? index.data(Qt::EditRole) : QVariant());
}

void TableItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                     const QModelIndex &index) const
{
    const QMetaProperty property = editor->metaObject()->userProperty();
    // With this role TableModel stores a formula in formula mode and typed text otherwise.
    if (property.isValid())
        model->setData(index, property.read(editor), Qt::EditRole);
}
