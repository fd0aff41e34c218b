#ifndef GUNZIP_H
#define GUNZIP_H

#include <QByteArray>
#include <QFile>
#include <QString>

#include <zlib.h>

//! What \a fileName holds, unpacked when it is compressed with gzip (zlib reads a plain file
//! as it is); empty when it cannot be opened.
inline QByteArray gunzip(const QString &fileName)
{
    QByteArray bytes;
    gzFile file = gzopen(QFile::encodeName(fileName).constData(), "rb");
    if (!file)
        return bytes;
    char block[4096];
    int size = 0;
    while ((size = gzread(file, block, sizeof block)) > 0)
        bytes.append(block, size);
    gzclose(file);
    return bytes;
}

#endif // GUNZIP_H
