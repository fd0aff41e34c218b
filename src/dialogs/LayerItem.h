#ifndef LAYERITEM_H
#define LAYERITEM_H

#include <QPointer>
#include <QTreeWidgetItem>

class Graph;

/**
 * \brief The node of one layer in the tree of the plot details dialog, with a child node for
 * each of the layer's plot items.
 *
 * It follows the layer by a guarded pointer: once the layer is gone the node has none.
 */
class LayerItem : public QTreeWidgetItem
{
public:
    enum { LayerType = 1001 };

    //! Lists the items of \a layer, which may be null, below the node.
    LayerItem(Graph *layer, QTreeWidgetItem *parent, const QString &label);

    //! Null once the layer is gone.
    Graph *graph() const { return m_layer; }
    //! The bright icon of the node whose pages are shown, or the dim one.
    void setActive(bool on);
    //! A child node for each plot item of the layer, labelled by its title or, for curves of
    //! worksheet columns, by the worksheet and the columns.
    void insertCurvesList();

private:
    QPointer<Graph> m_layer;
};

#endif // LAYERITEM_H
