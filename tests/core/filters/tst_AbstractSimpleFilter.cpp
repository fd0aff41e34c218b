/*
 * Connects fake columns to simple filters and compares what the filter's output column shows and
 * announces with what went in. Changes made to a source travel through the filter's input port to
 * its output, where a signal recorder attached beforehand logs them in order. The tests cover
 * connecting and disconnecting, replaced or deleted sources, masks held by the filter itself,
 * chains of filters, and saving to and loading from XML. A recorder sees only what happens after
 * it is built, so its place among the connection calls decides what a test measures.
 */
#include "common/AspectXml.h"
#include "common/ColumnSignalRecorder.h"
#include "common/FakeColumn.h"
#include "common/IntervalText.h"
#include "core/filters/AbstractSimpleFilter.h"
#include "core/filters/SimpleCopyThroughFilter.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

// Counts the calls of the disconnection hook.
class ProbeFilter : public SimpleCopyThroughFilter
{
public:
    // Source names in the order the hook received them; a test compares the whole list, so an
    // additional call fails as surely as a missing one.
    QStringList disconnected;

protected:
    void inputAboutToBeDisconnected(const AbstractColumn *source) override
    {
        // Keeps the name rather than the pointer, so the log can be compared with the table row
        // and does not depend on how long the source lives.
        disconnected << source->name();
    }
};

} // namespace

// Source columns that live on the stack are declared before the filters connected to them. Locals
// are destroyed in reverse order, so those filters go first, and a source vanishes under a live
// filter only where a test deletes it.
class TestAbstractSimpleFilter : public QObject
{
    Q_OBJECT

private slots:
    void emptyPortDefaults()
    {
        // The output column exists even with nothing connected and answers with neutral values, so
        // readers need no null check for port 0.
        AbstractSimpleFilter filter;
        const AbstractColumn *out = filter.output(0);
        QCOMPARE(filter.inputCount(), 1);
        QCOMPARE(filter.outputCount(), 1);
        QVERIFY(!filter.output(1));
        QCOMPARE(filter.inputLabel(0), QStringLiteral("In1"));
        QCOMPARE(out->rowCount(), 0);
        // Row 0 lies outside a column of zero rows, yet reading it must give an empty text and
        // 0.0.
        QVERIFY(out->textAt(0).isEmpty());
        QCOMPARE(out->valueAt(0), 0.0);
        QCOMPARE(out->columnMode(), Kelvaro::Text);
        QCOMPARE(out->dataType(), Kelvaro::TypeQString);
        QCOMPARE(out->plotDesignation(), Kelvaro::noDesignation);
        QVERIFY(!out->isInvalidAt(0));
        QVERIFY(out->invalidIntervals().isEmpty());
        QCOMPARE(out->name(), QStringLiteral("SimpleFilter"));
        // The output is also the filter's first child in the aspect tree.
        QCOMPARE(filter.child(0), out);
    }

    void refusedPorts()
    {
        AbstractSimpleFilter filter;
        FakeColumn column(QStringList{"a"});
        // The filter has one input, so index 1 is just past the end and -1 just before the start.
        // Both are refused and port 0 stays empty.
        QVERIFY(!filter.connectInput(1, &column));
        QVERIFY(!filter.connectInput(-1, &column));
        QVERIFY(!filter.input(0));
    }

    void connectionNotifications_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("log");
        // The closing signals mirror the opening ones in reverse, so the announced changes nest:
        // plot designation outermost, data innermost.
        const QStringList before{"plotDesignationAboutToChange", "maskingAboutToChange",
                                 "dataAboutToChange"};
        const QStringList after{"dataChanged", "maskingChanged", "plotDesignationChanged"};
        // Nothing was readable before, so only the closing half is expected.
        QTest::newRow("first connection") << ""
                                          << "texts" << after;
        // Connecting the source that is already there must be silent.
        QTest::newRow("same source again") << "texts"
                                           << "texts" << QStringList();
        QTest::newRow("same mode") << "texts"
                                   << "other texts" << before + after;
        // A change of column mode adds a data pair of its own between the two halves, which gives
        // 3 + 2 + 3 = 8 signals.
        QTest::newRow("other mode")
            << "texts"
            << "values" << before + QStringList{"dataAboutToChange", "dataChanged"} + after;
        // The opening half stands alone, since no new source follows to close it.
        QTest::newRow("disconnection") << "texts"
                                       << "" << before;
    }

    void connectionNotifications()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        FakeColumn texts(QStringList{"a"}, QStringLiteral("texts"));
        FakeColumn otherTexts(QStringList{"b"}, QStringLiteral("other texts"));
        FakeColumn values(QVector<double>{1.0}, QStringLiteral("values"));
        // The null entry lets the same connectInput call serve for connecting and for
        // disconnecting.
        const QHash<QString, const AbstractColumn *> columns{{QString(), nullptr},
                                                             {"texts", &texts},
                                                             {"other texts", &otherTexts},
                                                             {"values", &values}};

        ProbeFilter filter;
        QVERIFY(filter.connectInput(0, columns.value(from)));
        // Attached after the first connection, so the log holds only the signals of the step from
        // one source to the other.
        ColumnSignalRecorder recorder(filter.output(0));
        QVERIFY(filter.connectInput(0, columns.value(to)));
        QTEST(recorder.log, "log");
        QCOMPARE(filter.input(0), columns.value(to));
        // The hook runs only when the port ends up empty. Swapping one source for another must not
        // call it.
        QCOMPARE(filter.disconnected, to.isEmpty() ? QStringList{from} : QStringList());
    }

    void oldInputIsNoLongerFollowed()
    {
        FakeColumn first(QStringList{"a"});
        FakeColumn second(QStringList{"b"});
        AbstractSimpleFilter filter;
        filter.connectInput(0, &first);
        filter.connectInput(0, &second);
        // Recording starts after the switch to the second column; any entry would mean that the
        // first one is still being listened to.
        ColumnSignalRecorder recorder(filter.output(0));
        first.setTexts({"x"});
        QVERIFY(recorder.log.isEmpty());
        QCOMPARE(filter.output(0)->textAt(0), QStringLiteral("b"));
    }

    void portFollowsReplacementAndDestruction()
    {
        auto *input = new FakeColumn(QStringList{"a", "b"});
        FakeColumn replacement(QStringList{"c"});
        AbstractSimpleFilter filter;
        filter.connectInput(0, input);
        // The port moves to the replacement on the announcement alone, without another
        // connectInput.
        input->announceReplacement(&replacement);
        QCOMPARE(filter.input(0), &replacement);

        // Goes back to the first column, so that the deletion hits the current source and not one
        // already left behind.
        filter.connectInput(0, input);
        delete input;
        QVERIFY(!filter.input(0));
        QCOMPARE(filter.output(0)->rowCount(), 0);
    }

    void everyReaderFollowsReplacementAndDestruction()
    {
        auto *input = new FakeColumn(QStringList{"a"});
        FakeColumn replacement(QStringList{"c"});
        SimpleCopyThroughFilter first;
        // On the heap so that it can go before the input. It is connected between the other two,
        // which leaves a surviving reader on either side of the gap.
        auto *gone = new SimpleCopyThroughFilter;
        SimpleCopyThroughFilter last;
        for (AbstractSimpleFilter *filter : {&first, gone, &last})
            filter->connectInput(0, input);
        // A reader that goes before its input must leave nothing behind to be told.
        delete gone;
        input->announceReplacement(&replacement);
        QCOMPARE(first.input(0), &replacement);
        QCOMPARE(last.input(0), &replacement);

        // Both survivors read the replacement by now and must return to the input before its
        // deletion can reach them.
        first.connectInput(0, input);
        last.connectInput(0, input);
        delete input;
        QVERIFY(!first.input(0));
        QVERIFY(!last.input(0));
        QCOMPARE(replacement.rowCount(), 1);
    }

    void outputRepeatsInputSignals()
    {
        FakeColumn input(QStringList{"a", "b", "c", "d", "e", "f"});
        // The two filters get the same input and differ in one point: only the copying one passes
        // the input's masks on.
        AbstractSimpleFilter plain;
        SimpleCopyThroughFilter copy;
        plain.connectInput(0, &input);
        copy.connectInput(0, &input);
        ColumnSignalRecorder plainLog(plain.output(0));
        ColumnSignalRecorder copyLog(copy.output(0));

        input.insertRows(5, 3);
        input.removeRows(1, 2);
        input.setTexts({"x"});
        input.setPlotDesignation(Kelvaro::Y);
        input.setMasked(Interval<int>(0, 0));

        // Shared by both logs. The mask set last shows up in neither signals nor values of the
        // plain filter.
        const QStringList common{"rowsAboutToBeInserted(5,3)",
                                 "rowsInserted(5,3)",
                                 "rowsAboutToBeRemoved(1,2)",
                                 "rowsRemoved(1,2)",
                                 "dataAboutToChange",
                                 "dataChanged",
                                 "plotDesignationAboutToChange",
                                 "plotDesignationChanged"};
        QCOMPARE(plainLog.log, common);
        QCOMPARE(copyLog.log, (common + QStringList{"maskingAboutToChange", "maskingChanged"}));
        QCOMPARE(plain.output(0)->plotDesignation(), Kelvaro::Y);
        QVERIFY(!plain.output(0)->isMaskedAt(0));
        QVERIFY(copy.output(0)->isMaskedAt(0));
        QCOMPARE(intervalsText(copy.output(0)->maskedIntervals()), QStringLiteral("0..0"));
    }

    void outputReadsThroughAndStaysReadOnly()
    {
        FakeColumn input(QStringList{"a", "b"});
        input.setInvalid(Interval<int>(1, 1));
        SimpleCopyThroughFilter filter;
        filter.connectInput(0, &input);
        AbstractColumn *out = filter.output(0);
        filter.setName(QStringLiteral("OutputFilter"));

        // Renaming the filter leaves the name of its output as it was.
        QCOMPARE(out->name(), QStringLiteral("SimpleFilter"));
        QCOMPARE(out->rowCount(), 2);
        QCOMPARE(out->textAt(0), QStringLiteral("a"));
        QCOMPARE(out->columnMode(), Kelvaro::Text);
        QVERIFY(out->isInvalidAt(1) && out->isInvalid(Interval<int>(1, 1)));
        QCOMPARE(intervalsText(out->invalidIntervals()), QStringLiteral("1..1"));
        QVERIFY(out->isReadOnly());
        // Writes to the output are dropped without effect, and copy() reports the refusal by
        // returning false. The reads below prove that the input kept its text and both rows.
        out->replaceTexts(0, {"changed"});
        out->removeRows(0, 1);
        QVERIFY(!out->copy(&input));
        QCOMPARE(out->textAt(0), QStringLiteral("a"));
        QCOMPARE(out->rowCount(), 2);
    }

    void masking()
    {
        AbstractSimpleFilter filter;
        AbstractColumn *out = filter.output(0);
        ColumnSignalRecorder recorder(out);
        filter.setMasked(Interval<int>(2, 4));
        filter.setMasked(Interval<int>(3, 3), false);
        // Taking 3 out of 2..4 splits the interval, and the upper part is listed first.
        QCOMPARE(intervalsText(out->maskedIntervals()), QStringLiteral("4..4, 2..2"));
        QVERIFY(out->isMaskedAt(2) && !out->isMaskedAt(3));

        filter.setMasked(Interval<int>(2, 4));
        // Row 3 is masked already; the call leaves the interval 2..4 whole but is still announced.
        filter.setMaskedAt(3);
        QCOMPARE(intervalsText(filter.maskedIntervals()), QStringLiteral("2..4"));
        QVERIFY(filter.isMasked(Interval<int>(2, 4)));

        // Filter and output share one set of masks, so clearing through the output empties the
        // filter's too.
        out->clearMasks();
        QVERIFY(filter.maskedIntervals().isEmpty());
        // Five masking calls, each with one signal before and one after, make ten.
        QCOMPARE(recorder.log.size(), 10);
        QCOMPARE(recorder.log.count(QStringLiteral("maskingChanged")), 5);
    }

    void connectInputsChainsFilters()
    {
        FakeColumn input(QStringList{"a"});
        SimpleCopyThroughFilter first;
        SimpleCopyThroughFilter second;
        first.connectInput(0, &input);
        // Takes a whole filter as the source and wires its output 0 to input 0 of the second.
        QVERIFY(second.connectInputs(&first));
        QCOMPARE(second.input(0), first.output(0));
        QCOMPARE(second.output(0)->textAt(0), QStringLiteral("a"));
        QVERIFY(!second.connectInputs(nullptr));
    }

    void deletingAFilterReleasesFiltersReadingIt()
    {
        FakeColumn input(QStringList{"a"});
        auto *first = new SimpleCopyThroughFilter;
        SimpleCopyThroughFilter second;
        first->connectInput(0, &input);
        second.connectInput(0, first->output(0));
        // The output column dies with its filter, so the second filter must let go of it.
        delete first;
        QVERIFY(!second.input(0));
        // The input outlives its reader. This change must not be delivered to the deleted filter;
        // getting through the call is the check.
        input.setTexts({"b"});
    }

    void xmlRoundTrip()
    {
        SimpleCopyThroughFilter filter;
        filter.setName(QStringLiteral("InputFilter"));
        // The line break shows that a comment of several lines survives the trip.
        filter.setComment(QStringLiteral("reads\ntext"));
        const QString xml = savedXml(filter);
        // The creation time and caption may vary, but the order of the attributes and the comment
        // as first child are fixed.
        QVERIFY(
            QRegularExpression(
                QStringLiteral(
                    "<simple_filter creation_time=\"[^\"]+\" caption_spec=\"[^\"]*\" name=\"InputFilter\" "
                    "filter_name=\"SimpleCopyThroughFilter\"><comment>"))
                .match(xml)
                .hasMatch());

        SimpleCopyThroughFilter loaded;
        XmlStreamReader reader(xml);
        QVERIFY(loadXml(loaded, reader));
        QCOMPARE(loaded.name(), filter.name());
        QCOMPARE(loaded.comment(), filter.comment());
        QCOMPARE(loaded.creationTime().toString(Qt::ISODateWithMs),
                 filter.creationTime().toString(Qt::ISODateWithMs));
        QVERIFY(!reader.hasWarnings());
        // Loading must stop on the filter's own end tag, so that a caller can go on reading what
        // follows.
        QVERIFY(reader.isEndElement() && reader.name() == QLatin1String("simple_filter"));
    }

    void xmlLoadFailures_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<bool>("loads");
        // Looked for in the warnings when the load succeeds and in the error text when it fails.
        QTest::addColumn<QString>("message");
        const QString basics = QStringLiteral(
            "creation_time=\"2010-03-05 10:00:00:000\" caption_spec=\"\" name=\"F\"");
        QTest::newRow("other element")
            << "<column name=\"F\"/>" << false << "no simple filter element found";
        QTest::newRow("other class")
            << "<simple_filter " + basics + " filter_name=\"Double2StringFilter\"/>" << false
            << "incompatible filter type";
        // The unknown element is skipped with its nested child, and the comment after it is still
        // read.
        QTest::newRow("unknown child skipped")
            << "<simple_filter " + basics
                   + " filter_name=\"SimpleCopyThroughFilter\"><extra><x/></extra>"
                     "<comment>c</comment></simple_filter>"
            << true << "unknown element 'extra'";
        QTest::newRow("truncated")
            << "<simple_filter " + basics + " filter_name=\"SimpleCopyThroughFilter\"><comment>"
            << false << "";
    }

    void xmlLoadFailures()
    {
        QFETCH(QString, xml);
        QFETCH(bool, loads);
        QFETCH(QString, message);
        SimpleCopyThroughFilter filter;
        XmlStreamReader reader(xml);
        QCOMPARE(loadXml(filter, reader), loads);
        const QString reported =
            loads ? reader.warningStrings().join(QLatin1Char('\n')) : reader.errorString();
        QVERIFY2(reported.contains(message), qPrintable(reported));
        if (loads)
            QCOMPARE(filter.comment(), QStringLiteral("c"));
    }
};

// The class with its slots is declared in a source file, so the generated moc code has to be
// included after it.
QTEST_GUILESS_MAIN(TestAbstractSimpleFilter)
#include "tst_AbstractSimpleFilter.moc"
