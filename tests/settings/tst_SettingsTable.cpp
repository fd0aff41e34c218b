/*
 * Checks that a table binding settings keys to variables writes them to an INI file, reads them
 * back, and falls back to a default where a key is absent or holds a value its binding does not
 * accept. Values has the bound variables, and its table() builds bindings that point into that
 * very object. The tests write and read through separate or shared QSettings objects on files in
 * one temporary folder, then compare the variables or the stored keys. init() removes the main
 * file before each test, so keys of an earlier test cannot leak in.
 */
#include "settings/SettingsTable.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

//! One variable of every form a table binds.
struct Values {
    bool flag = false;
    int number = 0;
    int choice = 0;
    QString text;
    QString language;
    QStringList texts;
    QColor color;
    QColor named;
    QString colorName;
    QFont first;
    QFont second;

    // The bindings hold addresses of this object's members, so a table must not be used once its
    // object is gone, and a copy of the object needs a table of its own.
    SettingsTable table()
    {
        SettingsTable table;
        table.flag(QStringLiteral("A/Flag"), &flag, true)
            .number(QStringLiteral("A/Number"), &number, 5, 1, 10)
            .oneOf(QStringLiteral("A/Choice"), &choice, 2, {2, 4, 8})
            .text(QStringLiteral("A/Text"), &text, QStringLiteral("none"))
            .text(QStringLiteral("A/Language"), &language, QStringLiteral("de"),
                  {QStringLiteral("de"), QStringLiteral("fr")})
            .texts(QStringLiteral("B/Texts"), &texts)
            .color(QStringLiteral("B/Color"), &color, Qt::red)
            .colorName(QStringLiteral("B/Named"), &named, Qt::green)
            .colorName(QStringLiteral("B/ColorName"), &colorName, Qt::blue)
            .fonts(QStringLiteral("C/Fonts"), {&first, &second});
        return table;
    }
};

// Differs from the defaults in table() wherever there is one, such as number 7 against 5 and
// choice 8 against 2, so a key that wrongly falls back to its default shows up.
Values changed()
{
    Values values;
    values.flag = false;
    values.number = 7;
    values.choice = 8;
    // A comma separates list entries in an INI file, so this text and the entry "x, y" below come
    // back whole only if they are quoted in the store.
    values.text = QStringLiteral("a, b");
    values.language = QStringLiteral("fr");
    values.texts = QStringList{QStringLiteral("x*y"), QStringLiteral("x, y")};
    values.color = QColor(10, 20, 30, 40);
    values.named = QColor(0x12, 0x34, 0x56);
    values.colorName = QStringLiteral("#abcdef");
    values.first = QFont(QStringLiteral("Serif"), 13, QFont::Bold, true);
    values.second = QFont(QStringLiteral("Mono"), 9, QFont::Normal, false);
    return values;
}

// A failing QCOMPARE returns from this helper only: the test counts as failed, but the caller runs
// on.
void compare(const Values &read, const Values &written)
{
    QCOMPARE(read.flag, written.flag);
    QCOMPARE(read.number, written.number);
    QCOMPARE(read.choice, written.choice);
    QCOMPARE(read.text, written.text);
    QCOMPARE(read.language, written.language);
    QCOMPARE(read.texts, written.texts);
    QCOMPARE(read.color, written.color);
    QCOMPARE(read.color.alpha(), written.color.alpha());
    QCOMPARE(read.named, written.named);
    QCOMPARE(read.colorName, written.colorName);
    QCOMPARE(read.first, written.first);
    QCOMPARE(read.second, written.second);
}

} // namespace

class TestSettingsTable : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

    QString fileName() const { return m_folder.filePath(QStringLiteral("table.conf")); }

    //! Every key as \a values are written, read back as the store gives it.
    QVariantMap writtenBy(Values values) const
    {
        const QString name = m_folder.filePath(QStringLiteral("written.conf"));
        QFile::remove(name);
        {
            // Leaving this block destroys the writer, which saves pending changes before the
            // reader below is opened.
            QSettings settings(name, QSettings::IniFormat);
            values.table().write(settings);
        }
        const QSettings settings(name, QSettings::IniFormat);
        QVariantMap keys;
        for (const QString &key : settings.allKeys())
            keys.insert(key, settings.value(key));
        return keys;
    }

private slots:
    void init()
    {
        QVERIFY(m_folder.isValid());
        QFile::remove(fileName());
    }

    // Through the file, so that every value goes through its stored text.
    void everyKeyReadsBackWhatWasWritten()
    {
        Values written = changed();
        {
            QSettings settings(fileName(), QSettings::IniFormat);
            written.table().write(settings);
            QStringList paths = written.table().paths();
            // The comparison depends on order, hence the sorting. Equality also shows that nothing
            // is stored that paths() does not name.
            paths.sort();
            QCOMPARE(settings.allKeys(), paths);
        }
        Values read;
        read.table().read(QSettings(fileName(), QSettings::IniFormat));
        compare(read, written);
    }

    void emptyStoreGivesTheDefaults()
    {
        // Starting from changed values proves that reading an empty store assigns the defaults
        // instead of leaving variables alone.
        Values read = changed();
        read.table().read(QSettings(fileName(), QSettings::IniFormat));
        Values defaults = changed();
        defaults.table().setDefaults();
        compare(read, defaults);
        QCOMPARE(defaults.flag, true);
        QCOMPARE(defaults.number, 5);
        QCOMPARE(defaults.choice, 2);
        QCOMPARE(defaults.text, QStringLiteral("none"));
        QCOMPARE(defaults.language, QStringLiteral("de"));
        QVERIFY(defaults.texts.isEmpty());
        QCOMPARE(defaults.color, QColor(Qt::red));
        QCOMPARE(defaults.named, QColor(Qt::green));
        QCOMPARE(defaults.colorName, QStringLiteral("#0000ff"));
        // Fonts are derived elsewhere; what they hold stays.
        QCOMPARE(defaults.first, changed().first);
    }

    void valuesNotOfferedGiveTheDefault_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        // The binding takes 1 to 10, so 11 is the first number above it.
        QTest::newRow("number out of range") << "A/Number" << QVariant(11);
        QTest::newRow("choice not offered") << "A/Choice" << QVariant(3);
        QTest::newRow("text not offered") << "A/Language" << QVariant("es");
        QTest::newRow("text as a list") << "A/Text" << QVariant(QStringList{"a", "b"});
        QTest::newRow("texts as a colour") << "B/Texts" << QVariant(QColor(Qt::red));
        QTest::newRow("colour as a list") << "B/Color" << QVariant(QStringList{"red", "blue"});
        QTest::newRow("colour name that is none") << "B/ColorName" << QVariant("no colour");
    }

    void valuesNotOfferedGiveTheDefault()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        {
            QSettings settings(fileName(), QSettings::IniFormat);
            changed().table().write(settings);
            // Overwrites one key behind the table's back, after the table has written valid values
            // for the rest.
            settings.setValue(key, stored);
        }
        Values read = changed();
        read.table().read(QSettings(fileName(), QSettings::IniFormat));
        Values defaults;
        defaults.table().setDefaults();
        // Every other key reads as written, this one as its default.
        QVariantMap expected = writtenBy(changed());
        // For the key A/Number the expected map is that of changed() with 5 in place of 7.
        expected.insert(key, writtenBy(defaults).value(key));
        QCOMPARE(writtenBy(read), expected);
    }

    // A colour never chosen is no colour to keep.
    void invalidColourRemovesItsKey()
    {
        Values values = changed();
        QSettings settings(fileName(), QSettings::IniFormat);
        values.table().write(settings);
        // The key is already in the store from the first write, so the second one has to remove
        // it, not merely skip it.
        values.color = QColor();
        values.table().write(settings);
        QVERIFY(!settings.contains(QStringLiteral("B/Color")));
    }
};

QTEST_MAIN(TestSettingsTable)
#include "tst_SettingsTable.moc"
