#ifndef COLUMNSTORAGE_H
#define COLUMNSTORAGE_H

#include "common/ColumnSignalRecorder.h"
#include "common/IntervalText.h"
#include "core/column/Column.h"
#include "core/column/ColumnPrivate.h"
#include "core/filters/AbstractSimpleFilter.h"

// A column's storage of its own, sending the signals of an ordinary column that nobody else
// writes to: a storage as the undo commands see it. The filters it made and that no column
// took as children go with it.
struct ColumnStorage {
    explicit ColumnStorage(Kelvaro::ColumnMode mode)
        : owner(QStringLiteral("c"), mode), d(&owner, mode)
    { }
    ~ColumnStorage()
    {
        for (AbstractSimpleFilter *filter : {d.inputFilter(), d.outputFilter()}) {
            if (!filter->parentAspect())
                delete filter;
        }
    }

    QString invalid() const { return intervalsText(d.invalidRows().intervals()); }
    QString masked() const { return intervalsText(d.maskedRows().intervals()); }

    Column owner;
    Column::Private d;
    ColumnSignalRecorder signalLog{&owner};
};

#endif // COLUMNSTORAGE_H
