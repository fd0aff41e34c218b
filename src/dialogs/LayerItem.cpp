#include "dialogs/LayerItem.h"

#include "dialogs/CurveTreeItem.h"
#include "plot2d/DataCurve.h"
#include "plot2d/Graph.h"
#include "table/Table.h"

#include <QIcon>
#include <QPixmap>

#include <qwt_plot_item.h>

namespace {

//! How the tree names \a item: a curve of worksheet columns by its worksheet and columns
//! without the worksheet's name in them, anything else by its title.
QString itemLabel(const QwtPlotItem *item)
{
    const auto *curve = dynamic_cast<const DataCurve *>(item);
    if (!curve || !curve->table())
        return item->title().text();
    const QString table = curve->table()->name();
    return table + QStringLiteral(": ") + curve->plotAssociation().remove(table + QLatin1Char('_'));
}

} // namespace

LayerItem::LayerItem(Graph *layer, QTreeWidgetItem *parent, const QString &label)
    : QTreeWidgetItem(parent, QStringList(label), LayerType), m_layer(layer)
{
    setActive(false);
    if (layer)
        insertCurvesList();
}

void LayerItem::setActive(bool on)
{
    setIcon(0, QIcon(QPixmap(on ? QStringLiteral(":/layer_enabled.xpm")
                                : QStringLiteral(":/layer_disabled.xpm"))));
}

void LayerItem::insertCurvesList()
{
    for (int index = 0; index < m_layer->curves(); ++index) {
        if (QwtPlotItem *item = m_layer->plotItem(index))
            new CurveTreeItem(item, this, itemLabel(item));
    }
}
