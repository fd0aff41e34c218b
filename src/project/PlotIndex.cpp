/*
 * Answers which graph windows may name a worksheet or column, and which 3D plots do, without
 * searching each curve on each query. Adding a window or a change of its curve names only marks
 * it; the next graph query rereads the marked windows and then looks up the name's leading run.
 * Both maps must stay in step: one leads from key to windows, the other from window to the key
 * lists holding it.
 */
#include "project/PlotIndex.h"

#include "core/WholeName.h"
#include "plot2d/DataCurve.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "plot3d/Graph3D.h"

#include <qwt_plot_item.h>

PlotIndex::PlotIndex(QObject *parent) : QObject(parent)
{ }

void PlotIndex::addWindow(MyWidget *window)
{
    if (auto *graph = qobject_cast<MultiLayer *>(window)) {
        if (m_graphWindows.contains(graph))
            return;
        m_graphWindows << graph;
        m_changed << graph;
        connect(graph, &MultiLayer::curveNamesChanged, this, [this, graph] { markChanged(graph); });
        // The pointer only names the window here: it is not a graph window any more.
        connect(graph, &QObject::destroyed, this, [this, graph] { forget(graph); });
    } else if (auto *plot = qobject_cast<Graph3D *>(window)) {
        if (m_plots3D.contains(plot))
            return;
        m_plots3D << plot;
        connect(plot, &QObject::destroyed, this, [this, plot] { forget(plot); });
    }
}

void PlotIndex::removeWindow(MyWidget *window)
{
    if (!window)
        return;
    // Goes first, so that a window taken out can no longer mark itself, and adding it again does
    // not connect it twice.
    disconnect(window, nullptr, this, nullptr);
    if (auto *graph = qobject_cast<MultiLayer *>(window))
        forget(graph);
    else if (auto *plot = qobject_cast<Graph3D *>(window))
        forget(plot);
}

void PlotIndex::markChanged(MultiLayer *window)
{
    if (m_graphWindows.contains(window))
        m_changed << window;
}

void PlotIndex::forget(MultiLayer *window)
{
    m_graphWindows.removeOne(window);
    // A pointer left here would be dereferenced by the next readChanged(), perhaps after the
    // window is gone.
    m_changed.remove(window);
    dropKeys(window);
}

void PlotIndex::forget(Graph3D *plot)
{
    m_plots3D.removeOne(plot);
}

void PlotIndex::dropKeys(MultiLayer *window)
{
    // These pointers lead into the values of m_windowsByName, so that map must keep its values at
    // fixed addresses. An unknown window yields nothing to walk.
    for (QList<MultiLayer *> *windows : m_keysOf.take(window)) {
        windows->removeOne(window);
        if (windows->isEmpty())
            --m_usedKeys;
    }
}

void PlotIndex::dropUnusedKeys()
{
    // Erasing is limited to empty lists, which no entry of m_keysOf points to any more.
    for (auto entry = m_windowsByName.begin(); entry != m_windowsByName.end();) {
        if (entry->second.isEmpty())
            entry = m_windowsByName.erase(entry);
        else
            ++entry;
    }
}

void PlotIndex::readChanged()
{
    if (m_changed.isEmpty())
        return;
    // With growth from 90 to 110 keys, 50 in use triggers the purge (110 > 100), but 60 does not.
    const size_t grownFrom = m_windowsByName.size();
    for (MultiLayer *window : qAsConst(m_changed)) {
        dropKeys(window);
        QString names;
        for (const Graph *layer : window->layerList()) {
            for (int index = 0; index < layer->curves(); ++index) {
                const QwtPlotItem *item = layer->plotItem(index);
                names += item->title().text() + QLatin1Char(',');
                if (const auto *curve = dynamic_cast<const DataCurve *>(item))
                    names += curve->plotAssociation() + QLatin1Char(',');
            }
        }
        QStringList keys = WholeName::runs(names);
        // A repeated key would enter the window twice, and dropKeys() would leave a stale pointer
        // behind.
        keys.removeDuplicates();
        QVector<QList<MultiLayer *> *> &windowsOfKeys = m_keysOf[window];
        windowsOfKeys.reserve(keys.size());
        for (const QString &key : qAsConst(keys)) {
            QList<MultiLayer *> &windows = m_windowsByName[key];
            if (windows.isEmpty())
                ++m_usedKeys;
            windows.append(window);
            windowsOfKeys.append(&windows);
        }
    }
    m_changed.clear();
    // Unused keys go when the index grows, not when it shrinks: a closed worksheet costs no
    // walk over all keys, and the index never holds more than its largest size or twice
    // the keys in use.
    if (m_windowsByName.size() > grownFrom && m_windowsByName.size() > 2 * size_t(m_usedKeys))
        dropUnusedKeys();
}

QList<MultiLayer *> PlotIndex::graphWindowsNaming(const QString &name)
{
    readChanged();
    const QString key = WholeName::leadingRun(name);
    // Without a key nothing can be ruled out, so every graph window is returned.
    if (key.isEmpty())
        return m_graphWindows;
    const auto found = m_windowsByName.find(key);
    if (found == m_windowsByName.cend())
        return {};
    return found->second;
}

QList<Graph3D *> PlotIndex::plots3DNaming(const QString &name) const
{
    QList<Graph3D *> naming;
    for (Graph3D *plot : m_plots3D) {
        // Formulas are read afresh on each call, so 3D plots need no change mark.
        if (WholeName::contains(plot->formula(), name))
            naming << plot;
    }
    return naming;
}
