#ifndef FORMULAWORKSHEET_H
#define FORMULAWORKSHEET_H

#include <QMetaObject>
#include <QString>
#include <QVector>

#include <functional>

class Column;
class QObject;

/**
 * \brief What a formula reads of a worksheet window: its columns by name and by number, its
 * path in the project for messages, and when a name may come to find another column.
 *
 * The worksheet window implements it, so that the formula language, which lies below the
 * worksheets, reaches their columns without depending on them.
 */
class FormulaWorksheet
{
public:
    virtual ~FormulaWorksheet() = default;

    //! The column named exactly \a name; null when there is none.
    virtual Column *formulaColumn(const QString &name) const = 0;
    //! The column at \a index, counted from 0; null when there is none.
    virtual Column *formulaColumn(int index) const = 0;
    //! The worksheet's path in the project, as messages show it.
    virtual QString formulaPath() const = 0;
    //! Runs \a changed, in the thread of \a receiver and while it lives, whenever a name may
    //! come to find another column: columns inserted, removed, replaced or renamed.
    virtual QVector<QMetaObject::Connection> watchColumnNames(
        QObject *receiver, const std::function<void()> &changed) const = 0;
};

#endif // FORMULAWORKSHEET_H
