/*
 * Ties the kept columns to one worksheet at a time, and drops them as soon as its column names
 * change or it is destroyed.
 */
#include "scripting/MuParserColumnCache.h"

#include "scripting/FormulaWorksheet.h"

MuParserColumnCache::MuParserColumnCache(QObject *parent) : QObject(parent)
{ }

void MuParserColumnCache::insert(const QObject *worksheet, const char *name, Column *column)
{
    if (worksheet != m_worksheet)
        watch(worksheet);
    m_entries.push_back({name, column});
}

void MuParserColumnCache::clear()
{
    m_entries.clear();
}

void MuParserColumnCache::watch(const QObject *worksheet)
{
    clear();
    // Left connected, the previous worksheet would go on clearing entries that now belong to the
    // new one.
    for (const QMetaObject::Connection &connection : qAsConst(m_connections))
        disconnect(connection);
    m_worksheet = worksheet;

    const auto &columns = dynamic_cast<const FormulaWorksheet &>(*worksheet);
    m_connections = columns.watchColumnNames(this, [this]() { clear(); });
    // Another window may later take the same address.
    m_connections << connect(worksheet, &QObject::destroyed, this, [this]() {
        clear();
        m_worksheet = nullptr;
    });
}
