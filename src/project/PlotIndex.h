#ifndef PLOTINDEX_H
#define PLOTINDEX_H

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

class Graph3D;
class MultiLayer;
class MyWidget;

/**
 * \brief The graph windows and 3D plots of a project, with the graph windows indexed by the
 * names their curves use, so that a change of one column reaches its curves without a walk
 * over every curve of every layer.
 *
 * The index keys are the runs of names in the titles and plot associations of the items
 * (WholeName::runs). It learns of new items and renamed columns from its graph windows and
 * reads a window again only when it is asked next; removals leave their keys behind, so a
 * look-up may answer a window that no longer uses the name, never miss one that does.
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
    //! The items of \a window may name more than the index holds; it is read again when a
    //! look-up comes.
    void markChanged(MultiLayer *window);

    QList<MultiLayer *> graphWindows() const { return m_graphWindows; }
    QList<Graph3D *> plots3D() const { return m_plots3D; }
    //! Every graph window with an item titled \a name or a curve whose plot association
    //! holds \a name as a whole name, perhaps with a few that no longer have one.
    QList<MultiLayer *> graphWindowsNaming(const QString &name);
    //! The 3D plots whose formula text holds \a name as a whole name.
    QList<Graph3D *> plots3DNaming(const QString &name) const;

private:
    void forget(MultiLayer *window);
    void forget(Graph3D *plot);
    //! Adds the keys of the windows marked changed.
    void readChanged();

    QList<MultiLayer *> m_graphWindows;
    QList<Graph3D *> m_plots3D;
    QSet<MultiLayer *> m_changed;
    QHash<QString, QSet<MultiLayer *>> m_windowsByName;
};

#endif // PLOTINDEX_H
