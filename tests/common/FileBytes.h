#ifndef FILEBYTES_H
#define FILEBYTES_H

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtTest>

// The bytes of the file \a fileName; none when it cannot be read.
inline QByteArray fileContents(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes \a fileName a file of \a bytes; false when not all of them could be written.
inline bool fileWritten(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Makes \a fileName a file of \a bytes, failing the test when it cannot.
inline void writeFile(const QString &fileName, const QByteArray &bytes)
{
    QVERIFY(fileWritten(fileName, bytes));
}

#endif // FILEBYTES_H
