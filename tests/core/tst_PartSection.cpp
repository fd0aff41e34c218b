/*
 * Checks the section of a project file that holds one table: an opening tag, a line with the
 * length of the XML, the XML itself, the geometry and a closing tag. The length counts UTF-16
 * units, not the bytes of the file, so the sample table has characters for which the two differ.
 * PartSection::toString() serves as the reference for what write() sends to a device, with and
 * without a usable temporary directory. A write that fails must report it and leave the device
 * empty.
 */
#include "common/FileSizeLimit.h"
#include "core/PartSection.h"
#include "core/column/Column.h"
#include "table/future_Table.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QXmlStreamWriter>
#include <QtTest>

#include <memory>

namespace {

const QString geometry = QStringLiteral("geometry\tmaximized\n");

// A worksheet whose texts need more than one UTF-16 unit or more than one byte per character.
std::unique_ptr<future::Table> tableWithWideCharacters(int rows = 3)
{
    auto table = std::make_unique<future::Table>(nullptr, rows, 2, QStringLiteral("T"));
    // The "é" is one UTF-16 unit and two bytes in UTF-8. The second character lies beyond U+FFFF,
    // so it takes two units and four bytes.
    table->setComment(QStringLiteral("caf\u00e9 \U0001D70B"));
    table->column(1)->setColumnMode(Kelvaro::Text);
    QStringList texts;
    for (int row = 0; row < rows; ++row)
        texts << QStringLiteral("\u00e9%1").arg(row);
    table->column(1)->replaceTexts(0, texts);
    return table;
}

QByteArray writtenSection(const future::Table &table, bool *written = nullptr)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const bool ok = PartSection::write(&buffer, QStringLiteral("table"), table, geometry);
    if (written)
        *written = ok;
    // The bytes are returned even when the write failed, so a caller can check that no partial
    // section got through.
    return buffer.data();
}

} // namespace

class TestPartSection : public QObject
{
    Q_OBJECT

private slots:
    void sectionCountsUtf16UnitsAndEndsWithGeometry()
    {
        const auto table = tableWithWideCharacters();
        const QString section = PartSection::toString(QStringLiteral("table"), *table, geometry);
        QVERIFY(section.startsWith(QStringLiteral("<table>\n")));
        // "<table>" and its line break take 8 characters, so the length starts at index 8 and runs
        // to the next line break.
        const int countEnd = section.indexOf(QLatin1Char('\n'), 8);
        bool ok = false;
        const int length = section.mid(8, countEnd - 8).toInt(&ok);
        QVERIFY(ok);
        // QString::mid() counts UTF-16 units as the length does. Cutting the UTF-8 bytes by this
        // number would end too early.
        const QString xml = section.mid(countEnd + 1, length);
        QString element;
        QXmlStreamWriter writer(&element);
        table->save(&writer);
        QCOMPARE(xml, element);
        QVERIFY(xml.startsWith(QStringLiteral("<table ")));
        QVERIFY(xml.endsWith(QStringLiteral("</table>")));
        QCOMPARE(section.mid(countEnd + 1 + length),
                 QStringLiteral("\ngeometry\tmaximized\n\n</table>\n"));
        // Every "é" counts once although the file holds two bytes for it.
        QVERIFY(xml.toUtf8().size() > length);
    }

    void deviceGetsTheSameTextInUtf8()
    {
        const auto table = tableWithWideCharacters();
        bool written = false;
        const QByteArray bytes = writtenSection(*table, &written);
        QVERIFY(written);
        // Neither a byte order mark nor an XML declaration may appear, as the section is a piece
        // within a larger file.
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        QVERIFY(!bytes.contains("<?xml"));
        QCOMPARE(QString::fromUtf8(bytes),
                 PartSection::toString(QStringLiteral("table"), *table, geometry));
    }

    void withoutTemporaryFileTheSectionIsBuiltInMemory()
    {
        const auto table = tableWithWideCharacters();
        const QByteArray tmp = qgetenv("TMPDIR");
        QTemporaryDir dir;
        // Qt takes the temporary directory from TMPDIR on Unix, so a path that does not exist
        // keeps a temporary file from being created.
        qputenv("TMPDIR", QFile::encodeName(dir.path() + QStringLiteral("/missing")));
        bool written = false;
        const QByteArray bytes = writtenSection(*table, &written);
        // The variable is put back before the checks, because a failing QVERIFY leaves the
        // function at once.
        qputenv("TMPDIR", tmp);
        QVERIFY(written);
        QCOMPARE(QString::fromUtf8(bytes),
                 PartSection::toString(QStringLiteral("table"), *table, geometry));
    }

    void failedTemporaryWriteIsAnError()
    {
        // With 20000 rows the XML is far larger than the 4096 given to the limit below.
        const auto table = tableWithWideCharacters(20000);
        bool written = true;
        QByteArray bytes;
        {
            // The limit ends with this block, so it covers the write and not the checks after it.
            const FileSizeLimit limit(4096);
            bytes = writtenSection(*table, &written);
        }
        QVERIFY(!written);
        QVERIFY(bytes.isEmpty());
    }
};

QTEST_MAIN(TestPartSection)
#include "tst_PartSection.moc"
