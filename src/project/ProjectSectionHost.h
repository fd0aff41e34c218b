#ifndef PROJECTSECTIONHOST_H
#define PROJECTSECTIONHOST_H

#include "project/WindowListHost.h"

#include <QList>
#include <QPair>
#include <QString>

class Table;
class TableStatistics;

/**
 * \brief What reading the worksheet, statistics, matrix and note sections of a project file
 * asks of the main window, beyond its window list: the worksheets that statistics windows
 * stand on, the statistics windows themselves, and the names that windows got instead of
 * those they asked for.
 *
 * The main window implements it, so that the reader does not depend on the main window.
 */
class ProjectSectionHost : public WindowListHost
{
public:
    //! The worksheet named as \a name up to its first "_"; null when there is none.
    virtual Table *table(const QString &name) const = 0;
    //! A statistics window on \a base for its rows (\a type 0) or columns (1) \a targets,
    //! named \a caption unless that is empty, in the project.
    virtual TableStatistics *newTableStatistics(Table *base, int type, const QList<int> &targets,
                                                const QString &caption = QString()) = 0;
    //! The pairs of a name a worksheet or matrix asked for and the name it got instead.
    virtual QList<QPair<QString, QString>> &changedWindowNames() = 0;
};

#endif // PROJECTSECTIONHOST_H
