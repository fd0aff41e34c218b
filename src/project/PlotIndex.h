#ifndef PLOTINDEX_H
#define PLOTINDEX_H

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <unordered_map>

class Graph3D;
class MultiLayer;
class MyWidget;

/**
 * \brief The graph windows and 3D plots of a project, with the graph windows indexed by the
 * names their curves use, so that a change of one column reaches its curves without a walk
 * over every curve of every layer.
 *
 * The index keys are the runs of names in the titles and plot associations of the items
 * (WholeName::runs). A graph window tells when the names of its items may have changed
 * (MultiLayer::curveNamesChanged()); the index reads such a window again when it is asked
 * next, so a burst of changes costs one reading.
 */
class PlotIndex : public QObject
{
    Q_OBJECT

public:
    explicit PlotIndex(QObject *parent = nullptr);

    //! Follows \a window from now on when it is a graph window or a 3D plot; any other window
    //! is ignored.
    void addWindow(MyWidget *window);
    void removeWindow(MyWidget *window);
    //! The items of \a window may name other things than the index holds; it is read again
    //! when a look-up comes.
    void markChanged(MultiLayer *window);

    QList<MultiLayer *> graphWindows() const { return m_graphWindows; }
    QList<Graph3D *> plots3D() const { return m_plots3D; }
    //! Every graph window with an item titled \a name or a curve whose plot association
    //! holds \a name as a whole name, perhaps with a few whose items only begin with it.
    QList<MultiLayer *> graphWindowsNaming(const QString &name);
    //! The 3D plots whose formula text holds \a name as a whole name.
    QList<Graph3D *> plots3DNaming(const QString &name) const;

private:
    void forget(MultiLayer *window);
    void forget(Graph3D *plot);
    //! Takes the keys of \a window out of the index.
    void dropKeys(MultiLayer *window);
    //! Indexes the windows marked changed anew.
    void readChanged();
    //! Forgets the keys that no window holds any more.
    void dropUnusedKeys();

    QList<MultiLayer *> m_graphWindows;
    QList<Graph3D *> m_plots3D;
    QSet<MultiLayer *> m_changed;
    // Each window once per key. A key whose windows all went stays, with no window, until
    // new keys come while such keys are as many as the others: a worksheet that closes
    // under many graph windows empties thousands of keys at once.
    std::unordered_map<QString, QList<MultiLayer *>> m_windowsByName;
    int m_usedKeys = 0;
    // The windows of the keys of each window, where m_windowsByName keeps them: they stay in
    // place as the map grows. Lists, not vectors: a look-up hands its windows over shared.
    QHash<MultiLayer *, QVector<QList<MultiLayer *> *>> m_keysOf;
};

#endif // PLOTINDEX_H
