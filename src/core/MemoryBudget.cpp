#include "core/MemoryBudget.h"

#include <unistd.h>

#include <limits>

qint64 MemoryBudget::s_override = 0;

qint64 MemoryBudget::bytes()
{
    if (s_override > 0)
        return s_override;
    static const qint64 budget = [] {
        const long pages = sysconf(_SC_PHYS_PAGES);
        const long pageSize = sysconf(_SC_PAGESIZE);
        if (pages <= 0 || pageSize <= 0)
            return qint64(1) << 31;
        return qint64(pages) * pageSize / 2;
    }();
    return budget;
}

bool MemoryBudget::allows(qint64 rows, qint64 columns, qint64 cellBytes, qint64 rowBytes,
                          qint64 columnBytes)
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

qint64 MemoryBudget::mostRows(qint64 columns, qint64 cellBytes, qint64 rowBytes, qint64 columnBytes)
{
    const qint64 budget = bytes();
    if (columns < 0 || (cellBytes > 0 && columns > budget / cellBytes)
        || (columnBytes > 0 && columns > budget / columnBytes))
        return 0;
    const qint64 left = budget - columns * columnBytes;
    const qint64 perRow = columns * cellBytes + rowBytes;
    if (left < 0)
        return 0;
    return perRow > 0 ? left / perRow : std::numeric_limits<qint64>::max();
}

MemoryBudget::Override::Override(qint64 bytes) : m_previous(s_override)
{
    s_override = qMax(qint64(1), bytes);
}

MemoryBudget::Override::~Override()
{
    s_override = m_previous;
}
