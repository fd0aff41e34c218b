/*
 * Checks how three filters keep their format settings: through undo and redo in a project, through
 * saving and loading as XML, and when the loaded attributes are faulty. The helpers build a filter
 * from its class name, change one setting and give all settings as one text, so that a single test
 * body serves the three classes and the data rows carry the differences. Inside a project a setter
 * puts a command on the project's undo stack; a filter without a project is changed directly.
 */
#include "common/AspectXml.h"
#include "core/Project.h"
#include "core/filters/DateTime2StringFilter.h"
#include "core/filters/DateTime2StringFilterSetFormatCmd.h"
#include "core/filters/Double2StringFilter.h"
#include "core/filters/Double2StringFilterSetDigitsCmd.h"
#include "core/filters/Double2StringFilterSetFormatCmd.h"
#include "core/filters/String2DateTimeFilter.h"
#include "core/filters/String2DateTimeFilterSetFormatCmd.h"

#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

// The filters with a display or reading format, built from their class name.
AbstractSimpleFilter *makeFilter(const QString &className)
{
    if (className == QLatin1String("Double2StringFilter"))
        return new Double2StringFilter;
    if (className == QLatin1String("String2DateTimeFilter"))
        return new String2DateTimeFilter;
    // Any other name ends up here. The rows for this class count on MMMM as the starting format,
    // both as the value before a change and as the one used when the attribute is missing. The
    // caller receives a plain pointer and has to see to its deletion.
    return new DateTime2StringFilter(QStringLiteral("MMMM"));
}

// The filter's settings as one text: "format digits" for numbers, the format for date-times.
QString settings(const AbstractSimpleFilter *filter)
{
    // The cast gives null for another class, so the branches pick the filter's real type. A new
    // number filter yields "e 6".
    if (auto numbers = qobject_cast<const Double2StringFilter *>(filter))
        return QStringLiteral("%1 %2")
            .arg(QLatin1Char(numbers->numericFormat()))
            .arg(numbers->numDigits());
    if (auto reader = qobject_cast<const String2DateTimeFilter *>(filter))
        return reader->format();
    // The last cast is used without a test for null, so the filter has to be one of the three
    // classes.
    return qobject_cast<const DateTime2StringFilter *>(filter)->format();
}

// Changes the one setting named by \a setting to \a value.
void change(AbstractSimpleFilter *filter, const QString &setting, const QString &value)
{
    if (auto numbers = qobject_cast<Double2StringFilter *>(filter)) {
        // For numbers, each setting name other than "digits" means the format, of which the first
        // character of the value is taken; the value must not be empty then.
        if (setting == QLatin1String("digits"))
            numbers->setNumDigits(value.toInt());
        else
            numbers->setNumericFormat(value.at(0).toLatin1());
    } else if (auto reader = qobject_cast<String2DateTimeFilter *>(filter)) {
        // The date-time filters have a single setting, so the setting name plays no part for them.
        reader->setFormat(value);
    } else {
        qobject_cast<DateTime2StringFilter *>(filter)->setFormat(value);
    }
}

} // namespace

class TestFilterFormats : public QObject
{
    Q_OBJECT

private slots:
    void changesAreUndoable_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("commandText");
        // The number rows expect both settings in the text although only one is changed, which
        // shows that the other keeps its value: "e 6" becomes "f 6" here and "e 3" in the next
        // row.
        QTest::newRow("numeric format") << "Double2StringFilter"
                                        << "format"
                                        << "f"
                                        << "e 6"
                                        << "f 6"
                                        << "%1: set numeric format to 'f'";
        QTest::newRow("decimal digits") << "Double2StringFilter"
                                        << "digits"
                                        << "3"
                                        << "e 6"
                                        << "e 3"
                                        << "%1: set decimal digits to 3";
        QTest::newRow("reading format") << "String2DateTimeFilter"
                                        << "format"
                                        << "dd.MM.yyyy"
                                        << "yyyy-MM-dd hh:mm:ss.zzz"
                                        << "dd.MM.yyyy"
                                        << "%1: set date-time format to dd.MM.yyyy";
        QTest::newRow("display format") << "DateTime2StringFilter"
                                        << "format"
                                        << "dddd"
                                        << "MMMM"
                                        << "dddd"
                                        << "%1: set date-time format to dddd";
    }

    // The same value set twice makes two undo steps; every undo and redo announces itself.
    void changesAreUndoable()
    {
        QFETCH(QString, className);
        QFETCH(QString, setting);
        QFETCH(QString, value);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, commandText);

        Project project;
        AbstractSimpleFilter *filter = makeFilter(className);
        // The filter has to be in the project before it is changed, since otherwise its setters
        // would leave nothing on the undo stack.
        project.addChild(filter);
        QUndoStack *stack = project.undoStack();
        // Counting starts after the filter was added, so steps already on the stack do not disturb
        // the comparison.
        const int start = stack->count();
        // The spy is made before the first change, so that the signals of both changes are counted
        // too.
        QSignalSpy announced(filter, SIGNAL(formatChanged()));
        change(filter, setting, value);
        change(filter, setting, value);
        QCOMPARE(stack->count(), start + 2);
        // The first of the two new commands sits at index start. Its text is expected to begin
        // with the project's name, which fills the %1 of the row.
        QCOMPARE(stack->text(start), commandText.arg(project.name()));
        QCOMPARE(settings(filter), after);
        stack->undo();
        // The second command replaced the value by the same value, so taking it back changes
        // nothing to be seen; only the next undo brings back the old setting.
        QCOMPARE(settings(filter), after);
        stack->undo();
        QCOMPARE(settings(filter), before);
        stack->redo();
        QCOMPARE(settings(filter), after);
        // Two changes, two undos and one redo make five signals. The step from the new value to
        // the same value counts as well, both when done and when undone.
        QCOMPARE(announced.count(), 5);
    }

    void commandTextsWithoutColumn()
    {
        Double2StringFilter numbers;
        String2DateTimeFilter reader;
        DateTime2StringFilter shower;
        // The commands are made only to read their texts and are not pushed on a stack. Without a
        // project the text has no name and colon in front.
        QCOMPARE(Double2StringFilterSetFormatCmd(&numbers, 'g').text(),
                 QStringLiteral("set numeric format to 'g'"));
        QCOMPARE(Double2StringFilterSetDigitsCmd(&numbers, 4).text(),
                 QStringLiteral("set decimal digits to 4"));
        QCOMPARE(String2DateTimeFilterSetFormatCmd(&reader, "hh:mm").text(),
                 QStringLiteral("set date-time format to hh:mm"));
        QCOMPARE(DateTime2StringFilterSetFormatCmd(&shower, "MMMM").text(),
                 QStringLiteral("set date-time format to MMMM"));

        // Outside a project a change takes effect at once and leaves nothing to undo.
        numbers.setNumericFormat('g');
        numbers.setNumDigits(4);
        QCOMPARE(settings(&numbers), QStringLiteral("g 4"));
    }

    void settingsRoundTrip_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("attributes");
        // The attributes are compared as one piece of text, so their order counts: format comes
        // before digits.
        QTest::newRow("numbers") << "Double2StringFilter"
                                 << "digits"
                                 << "12"
                                 << "format=\"e\" digits=\"12\"";
        QTest::newRow("reading format") << "String2DateTimeFilter"
                                        << "format"
                                        << "d.M.yyyy"
                                        << "format=\"d.M.yyyy\"";
        QTest::newRow("display format") << "DateTime2StringFilter"
                                        << "format"
                                        << "dddd"
                                        << "format=\"dddd\"";
    }

    void settingsRoundTrip()
    {
        QFETCH(QString, className);
        QFETCH(QString, setting);
        QFETCH(QString, value);
        QFETCH(QString, attributes);
        const std::unique_ptr<AbstractSimpleFilter> original(makeFilter(className));
        change(original.get(), setting, value);
        const QString xml = savedXml(*original);
        // The two-argument form of arg() fills both places in one pass, so a percent sign in the
        // attributes would not be taken for another place. The name SimpleFilter is the one a
        // filter has when none was given.
        QVERIFY2(xml.contains(QStringLiteral("name=\"SimpleFilter\" %1 filter_name=\"%2\"")
                                  .arg(attributes, className)),
                 qPrintable(xml));

        const std::unique_ptr<AbstractSimpleFilter> loaded(makeFilter(className));
        // The second filter first gets a format that differs from the saved one. If loading left
        // the format alone, the comparison below would fail instead of passing on equal defaults.
        change(loaded.get(), QStringLiteral("format"), QStringLiteral("x"));
        XmlStreamReader reader(xml);
        QVERIFY(loadXml(*loaded, reader));
        QCOMPARE(settings(loaded.get()), settings(original.get()));
        QVERIFY(!reader.hasWarnings());
    }

    void faultyAttributes_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("result");
        const QString badFormat = QStringLiteral("missing or invalid format attribute(s)");
        // In the three rows that fail to load, "e 6" is the state of a new filter. Nothing may be
        // taken over from a refused element, not even a format that is valid by itself, as the "f"
        // in the next two rows.
        QTest::newRow("two format characters")
            << "Double2StringFilter"
            << "format=\"fx\" digits=\"2\"" << false << badFormat << "e 6";
        QTest::newRow("digits missing") << "Double2StringFilter"
                                        << "format=\"f\"" << false << badFormat << "e 6";
        QTest::newRow("digits not a number")
            << "Double2StringFilter"
            << "format=\"f\" digits=\"two\"" << false << badFormat << "e 6";
        QTest::newRow("most digits") << "Double2StringFilter"
                                     << "format=\"g\" digits=\"16\"" << true << ""
                                     << "g 16";
        // A number of digits out of range is only a warning: the filter loads, takes the format
        // "g" and keeps its 6 digits. The row before shows that 16 is still accepted.
        QTest::newRow("too many digits") << "Double2StringFilter"
                                         << "format=\"g\" digits=\"50000000\"" << true
                                         << "decimal digits 50000000 outside 0 to 16, keeping 6"
                                         << "g 6";
        QTest::newRow("negative digits")
            << "Double2StringFilter"
            << "format=\"f\" digits=\"-1\"" << true << "decimal digits -1 outside 0 to 16"
            << "f 6";
        QTest::newRow("empty reading format")
            << "String2DateTimeFilter"
            << "format=\"\"" << true
            << "missing or empty date-time format, using 'yyyy-MM-dd hh:mm:ss.zzz'"
            << "yyyy-MM-dd hh:mm:ss.zzz";
        QTest::newRow("missing display format")
            << "DateTime2StringFilter"
            << "" << true << "missing or empty date-time format, using 'MMMM'"
            << "MMMM";
    }

    void faultyAttributes()
    {
        QFETCH(QString, className);
        QFETCH(QString, attributes);
        QFETCH(bool, loads);
        QFETCH(QString, message);
        // The element is written by hand, since a filter would not save such attributes itself.
        // Only the part under test varies from row to row; an empty string leaves the attribute
        // out.
        const QString xml =
            QStringLiteral(
                "<simple_filter creation_time=\"2010-03-05 10:00:00:000\" caption_spec=\"\" "
                "name=\"F\" %1 filter_name=\"%2\"><comment/></simple_filter>")
                .arg(attributes, className);
        const std::unique_ptr<AbstractSimpleFilter> filter(makeFilter(className));
        XmlStreamReader reader(xml);
        QCOMPARE(loadXml(*filter, reader), loads);
        // A failed load is explained by the reader's error, a successful one by its warnings, here
        // joined into one text.
        const QString reported =
            loads ? reader.warningStrings().join(QLatin1Char('\n')) : reader.errorString();
        QVERIFY2(reported.contains(message), qPrintable(reported));
        // Each text contains the empty string, so the check above would pass for the row without a
        // message even if a warning came. This line demands silence there.
        QCOMPARE(reported.isEmpty(), message.isEmpty());
        // The state is checked after failed loads too, against the result column, which QTEST
        // looks up by itself.
        QTEST(settings(filter.get()), "result");
    }
};

QTEST_GUILESS_MAIN(TestFilterFormats)
#include "tst_FilterFormats.moc"
