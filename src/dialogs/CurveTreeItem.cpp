/*
 * Stands for one plot item in the tree and finds it again through its layer on each use. The
 * stored pointer serves only as a search key after construction, since the item may be deleted
 * meanwhile.
 */
#include "dialogs/CurveTreeItem.h"

#include "dialogs/LayerItem.h"
#include "plot2d/Graph.h"

#include <QIcon>
#include <QPixmap>

CurveTreeItem::CurveTreeItem(QwtPlotItem *item, LayerItem *parent, const QString &label)
    : QTreeWidgetItem(parent, QStringList(label), CurveType), m_item(item), m_rtti(item->rtti())
{
    setActive(false);
}

Graph *CurveTreeItem::graph() const
{
    const auto *layerNode = dynamic_cast<const LayerItem *>(parent());
    return layerNode ? layerNode->graph() : nullptr;
}

int CurveTreeItem::plotItemIndex() const
{
    const Graph *layer = graph();
    return layer ? layer->plotItemIndex(m_item) : -1;
}

QwtPlotItem *CurveTreeItem::plotItem() const
{
    const int index = plotItemIndex();
    if (index < 0)
        return nullptr;
    QwtPlotItem *item = graph()->plotItem(index);
    // A new item may reuse the address of a deleted one; a different rtti() exposes that.
    return item->rtti() == m_rtti ? item : nullptr;
}

int CurveTreeItem::plotItemType() const
{
    // plotItem() is checked first, so curveType() gets a valid position only.
    return plotItem() ? graph()->curveType(plotItemIndex()) : -1;
}

void CurveTreeItem::setActive(bool on)
{
    setIcon(0, QIcon(QPixmap(on ? QStringLiteral(":/graph.xpm")
                                : QStringLiteral(":/graph_disabled.xpm"))));
}
