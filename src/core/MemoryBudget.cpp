#include "core/MemoryBudget.h"

#include <QFile>

#include <sys/resource.h>
#include <unistd.h>

#include <limits>

qint64 MemoryBudget::s_override = 0;

namespace {

//! The limit in the first line of the control group file \a fileName; none for a file that
//! is missing or says "max".
qint64 groupLimit(const char *fileName)
{
    QFile file(QString::fromLatin1(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return std::numeric_limits<qint64>::max();
    bool ok = false;
    const qint64 limit = file.readLine(32).trimmed().toLongLong(&ok);
    return ok && limit > 0 ? limit : std::numeric_limits<qint64>::max();
}

//! The memory the program can have: the machine's, or less where a limit of the process (its
//! address space or its data) or of its control group (as the newer and the older kernels
//! keep it) says so, since allocating beyond such a limit fails however much the machine has.
qint64 usableBytes()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    qint64 usable = pages > 0 && pageSize > 0 ? qint64(pages) * pageSize : qint64(1) << 32;
    for (const int resource : {RLIMIT_AS, RLIMIT_DATA}) {
        rlimit limit{};
        if (getrlimit(resource, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
            usable = qMin(usable, qint64(qMin(limit.rlim_cur, rlim_t(usable))));
    }
    usable = qMin(usable, groupLimit("/sys/fs/cgroup/memory.max"));
    return qMin(usable, groupLimit("/sys/fs/cgroup/memory/memory.limit_in_bytes"));
}

} // namespace

qint64 MemoryBudget::bytes()
{
    if (s_override > 0)
        return s_override;
    static const qint64 budget = usableBytes() / 2;
    return budget;
}

bool MemoryBudget::allows(qint64 rows, qint64 columns, qint64 cellBytes, qint64 rowBytes,
                          qint64 columnBytes)
{
    return fits(bytes(), rows, columns, cellBytes, rowBytes, columnBytes);
}

bool MemoryBudget::isLargeShare(qint64 rows, qint64 columns, qint64 cellBytes, qint64 rowBytes,
                                qint64 columnBytes)
{
    constexpr qint64 parts = 8;
    return !fits(bytes() / parts, rows, columns, cellBytes, rowBytes, columnBytes);
}

bool MemoryBudget::fits(qint64 budget, qint64 rows, qint64 columns, qint64 cellBytes,
                        qint64 rowBytes, qint64 columnBytes)
{
    if (rows < 0 || columns < 0)
        return false;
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
