#ifndef PARTCURVESKEEPER_H
#define PARTCURVESKEEPER_H

#include <QObject>

#include <map>
#include <memory>

class Graph;
class MyWidget;
class PlotIndex;
class TakenCurves;

/**
 * \brief Keeps the curves that left the graphs with a worksheet or matrix whose part left the
 * project, until the part comes back or is deleted.
 *
 * A part leaves by its deletion or by the undo of its creation, and comes back by the undo
 * of the deletion or the redo of the creation: its curves, error bars, legend lines and
 * spectrograms come back with it, each where it was and as it looked.
 */
class PartCurvesKeeper : public QObject
{
    Q_OBJECT

public:
    //! \a plots lists the graph windows.
    explicit PartCurvesKeeper(PlotIndex *plots, QObject *parent = nullptr);
    ~PartCurvesKeeper() override;

    //! Takes the items that show the worksheet or matrix \a window out of every graph window
    //! and out of \a copiedLayer, when there is one; nothing for other windows.
    void take(MyWidget *window, Graph *copiedLayer);
    //! Puts back what was taken with \a window; nothing when nothing was.
    void giveBack(MyWidget *window);

private:
    PlotIndex *m_plots;
    struct Kept {
        std::unique_ptr<TakenCurves> curves;
        //! A part that will not come back takes its curves with it.
        QMetaObject::Connection partDeleted;
    };
    //! By the part of the window, which lives while its removal can be undone.
    std::map<const QObject *, Kept> m_kept;
};

#endif // PARTCURVESKEEPER_H
