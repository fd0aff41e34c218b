#include "scripting/MuParserColumnCache.h"

#include "table/Table.h"
#include "table/future_Table.h"

MuParserColumnCache::MuParserColumnCache(QObject *parent) : QObject(parent) {}

void MuParserColumnCache::insert(const Table *worksheet, const char *name, Column *column)
{
    if (worksheet != m_worksheet)
        watch(worksheet);
    m_entries.push_back({name, column});
}

void MuParserColumnCache::clear()
{
    m_entries.clear();
}

void MuParserColumnCache::watch(const Table *worksheet)
{
    clear();
    for (const QMetaObject::Connection &connection : qAsConst(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_worksheet = worksheet;

    using Part = future::Table;
    const Part *part = worksheet->table();
    m_connections << connect(part, &Part::columnsInserted, this, &MuParserColumnCache::clear)
                  << connect(part, &Part::columnsRemoved, this, &MuParserColumnCache::clear)
                  << connect(part, &Part::columnsReplaced, this, &MuParserColumnCache::clear)
                  // The part passes on its columns' renames.
                  << connect(part, &Part::aspectDescriptionChanged, this,
                             &MuParserColumnCache::clear)
                  // Another window may later take the same address.
                  << connect(worksheet, &QObject::destroyed, this, [this]() {
                         clear();
                         m_worksheet = nullptr;
                     });
}
