#ifndef RESIDENTBYTES_H
#define RESIDENTBYTES_H

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <unistd.h>

//! The memory the process holds in pages, as the system counts it: what a block of zeros not
//! yet written does not take.
inline qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

#endif // RESIDENTBYTES_H
