#include "core/MemoryBudget.h"

#include <unistd.h>

qint64 MemoryBudget::bytes()
{
    static const qint64 budget = [] {
        const long pages = sysconf(_SC_PHYS_PAGES);
        const long pageSize = sysconf(_SC_PAGESIZE);
        if (pages <= 0 || pageSize <= 0)
            return qint64(1) << 31;
        return qint64(pages) * pageSize / 2;
    }();
    return budget;
}

bool MemoryBudget::allows(qint64 rows, qint64 columns, qint64 cellBytes, qint64 rowBytes, qint64 columnBytes)
{
    if (rows < 0 || columns < 0)
        return false;
    const qint64 budget = bytes();
    // Each product is tested before it is taken, so that none can overflow; each term then
    // stays within the budget and so does their sum.
    if (rows > 0 && columns > budget / rows)
        return false;
    const qint64 cells = rows * columns;
    if (cellBytes > 0 && cells > budget / cellBytes)
        return false;
    if (rowBytes > 0 && rows > budget / rowBytes)
        return false;
    if (columnBytes > 0 && columns > budget / columnBytes)
        return false;
    return cells * cellBytes + rows * rowBytes + columns * columnBytes <= budget;
}
