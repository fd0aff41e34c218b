#ifndef PLOTDETAILSHOST_H
#define PLOTDETAILSHOST_H

#include <QList>

class Column;
class Graph;
class QString;
class Table;

/**
 * \brief What the plot details dialog asks of its parent, the main window: the windows and
 * dialogs it hands a curve on to, the worksheets it looks up and makes, the results log, and
 * the memory of how it was last shown.
 */
class PlotDetailsHost
{
public:
    virtual ~PlotDetailsHost() = default;

    //! Remembers whether the dialog showed its tree, for the next one to open the same way.
    virtual void setExtendedPlotDialog(bool on) = 0;
    //! The editor of the columns of the curve at \a curve of the active layer.
    virtual void showPlotAssociations(int curve) = 0;
    //! The editor of the function curve at \a curve of \a layer.
    virtual void showFunctionDialog(Graph *layer, int curve) = 0;
    //! The source of the curve at \a curveIndex of \a layer.
    virtual void showCurveWorksheet(Graph *layer, int curveIndex) = 0;
    //! The worksheet named as \a name up to its first "_"; null when there is none.
    virtual Table *table(const QString &name) const = 0;
    //! \a base followed by a number that no window name has yet.
    virtual QString makeUniqueWindowName(const QString &base, bool increment = true) const = 0;
    //! A worksheet of exactly \a columns, which it takes over, named \a name and labelled
    //! \a legend, added to the project in one undoable step.
    virtual Table *newTable(const QString &name, const QString &legend,
                            const QList<Column *> &columns) = 0;
    //! Appends \a text to the results log and shows it.
    virtual void updateLog(const QString &text) = 0;
};

#endif // PLOTDETAILSHOST_H
