#ifndef MUPARSERCOLUMNCACHE_H
#define MUPARSERCOLUMNCACHE_H

#include <QMetaObject>
#include <QObject>
#include <QVector>

#include <string>
#include <vector>

class Column;

/**
 * \brief The columns that one script's column names have found in the worksheet it runs for,
 * so that a formula evaluated once per row looks each name up once.
 *
 * Whatever changes which column a name finds (columns inserted, removed, replaced or renamed)
 * or the end of the worksheet forgets every entry. Only the values are read anew each time.
 */
class MuParserColumnCache : public QObject
{
    Q_OBJECT

public:
    explicit MuParserColumnCache(QObject *parent = nullptr);

    //! What \a name found in \a worksheet when it was last kept; null when it was not.
    Column *column(const QObject *worksheet, const char *name) const
    {
        if (worksheet != m_worksheet)
            return nullptr;
        // A formula names few columns: a scan beats hashing the name.
        for (const Entry &entry : m_entries) {
            if (sameName(entry.name, name))
                return entry.column;
        }
        return nullptr;
    }
    //! Keeps \a column as what \a name finds in \a worksheet, a worksheet window, forgetting
    //! another worksheet's.
    void insert(const QObject *worksheet, const char *name, Column *column);

public slots:
    void clear();

private:
    //! Written out, since names are short and this runs for every cell a formula reads.
    static bool sameName(const std::string &kept, const char *name)
    {
        const char *k = kept.c_str();
        while (*k && *k == *name) {
            ++k;
            ++name;
        }
        return *k == *name;
    }
    void watch(const QObject *worksheet);

    struct Entry {
        std::string name;
        Column *column;
    };

    const QObject *m_worksheet = nullptr;
    std::vector<Entry> m_entries;
    QVector<QMetaObject::Connection> m_connections;
};

#endif // MUPARSERCOLUMNCACHE_H
