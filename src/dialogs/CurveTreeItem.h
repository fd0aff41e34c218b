#ifndef CURVETREEITEM_H
#define CURVETREEITEM_H

#include <QTreeWidgetItem>

class Graph;
class LayerItem;
class QwtPlotItem;

/**
 * \brief The node of one plot item (a curve, pie, error bars or spectrogram) of a layer in the
 * tree of the plot details dialog.
 *
 * Other commands may take the item off its layer while the dialog is open; the node then
 * answers no item, so that nothing reaches one that is gone.
 */
class CurveTreeItem : public QTreeWidgetItem
{
public:
    enum { CurveType = 1002 };

    CurveTreeItem(QwtPlotItem *item, LayerItem *parent, const QString &label);

    //! The item while it is still one of its layer's items, of the kind it was; else null.
    QwtPlotItem *plotItem() const;
    //! The layer of the parent node; null when it has none or it is gone.
    Graph *graph() const;
    //! The item's index in its layer; -1 without layer or item.
    int plotItemIndex() const;
    //! The layer's curve type at that index; -1 without layer or item.
    int plotItemType() const;
    void setActive(bool on);

private:
    //! Never dereferenced before the layer confirms that it still holds it.
    QwtPlotItem *m_item;
    int m_rtti;
};

#endif // CURVETREEITEM_H
