/*
 * Checks XmlStreamReader and the attribute and comment handling that aspects share. A minimal
 * aspect is saved and loaded to test round trips, warnings and reading from a text stream. Other
 * tests drive the reader directly and look at error positions, skipping, integer attributes and
 * progress reports. Several use texts around 2^20 units long, so that characters and lines meet
 * the borders of the blocks in which input is read.
 */
#include "common/AspectXml.h"
#include "core/AbstractAspect.h"
#include "core/XmlStreamReader.h"

#include <QBuffer>
#include <QTextStream>
#include <QXmlStreamWriter>
#include <QtTest>

namespace {

// An aspect whose element holds only the basics, to exercise the shared readers and writers.
class BasicAspect : public AbstractAspect
{
public:
    explicit BasicAspect(const QString &name = QString()) : AbstractAspect(name) { }

    // The attributes must be written before the comment element, because the XML writer accepts
    // them only directly after the start tag.
    void save(QXmlStreamWriter *writer) const override
    {
        writer->writeStartElement(QStringLiteral("basic"));
        writeBasicAttributes(writer);
        writeCommentElement(writer);
        writer->writeEndElement();
    }

    // Expects the reader to stand on the start tag already and leaves it on the matching end tag.
    // Unknown children only cause a warning, while a wrong element or a parser error makes the
    // load fail.
    bool load(XmlStreamReader *reader) override
    {
        if (!reader->isStartElement() || reader->name() != QLatin1String("basic")) {
            reader->raiseError(QStringLiteral("no basic element found"));
            return false;
        }
        // Attributes belong to the current start tag, so they have to be read before the first
        // readNext moves on.
        readBasicAttributes(reader);
        while (!reader->atEnd()) {
            reader->readNext();
            // Each child is consumed up to its own end tag, so an end tag seen here closes the
            // basic element itself. A child handler that stopped early would end this loop too
            // soon.
            if (reader->isEndElement())
                break;
            if (!reader->isStartElement())
                continue;
            if (reader->name() == QLatin1String("comment")) {
                readCommentElement(reader);
            } else {
                reader->raiseWarning(QStringLiteral("unknown element '%1'").arg(reader->name()));
                // Skipping covers the whole subtree, so elements nested in an unknown one are not
                // reported separately.
                if (!reader->skipToEndElement())
                    return false;
            }
        }
        return !reader->hasError();
    }
};

} // namespace

class TestXmlStreamReader : public QObject
{
    Q_OBJECT

private slots:
    // The stored columns differ from the input only where characters cannot be kept.
    void basicsRoundTrip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("storedName");
        QTest::addColumn<QString>("storedComment");
        QTest::newRow("line break") << "T"
                                    << "a\nb"
                                    << "T"
                                    << "a\nb";
        QTest::newRow("windows path") << "T"
                                      << "C:\\new\\table"
                                      << "T"
                                      << "C:\\new\\table";
        QTest::newRow("backslash before line break") << "T"
                                                     << "x\\\ny"
                                                     << "T"
                                                     << "x\\\ny";
        QTest::newRow("trailing backslash") << "T"
                                            << "end\\"
                                            << "T"
                                            << "end\\";
        // XML 1.0 does not allow these control characters even in escaped form, so they are left
        // out. The tab is allowed and stays.
        QTest::newRow("control characters dropped")
            << QString::fromUtf8("N\x01m") << QString::fromUtf8("a\x02\tb\x1f") << "Nm"
            << "a\tb";
        // An XML parser turns a bare carriage return into a line feed, so these survive only if
        // they are written in escaped form.
        QTest::newRow("carriage return") << "T"
                                         << "a\r\nb\rc"
                                         << "T"
                                         << "a\r\nb\rc";
        // The sequence "]]>" may not stand unescaped in character data.
        QTest::newRow("cdata terminator") << "T"
                                          << "x]]>y"
                                          << "T"
                                          << "x]]>y";
        QTest::newRow("non-latin") << QString::fromUtf8("Tabelle Ä") << QString::fromUtf8("é ✓")
                                   << QString::fromUtf8("Tabelle Ä") << QString::fromUtf8("é ✓");
    }

    void basicsRoundTrip()
    {
        QFETCH(QString, name);
        QFETCH(QString, comment);
        QFETCH(QString, storedName);
        QFETCH(QString, storedComment);
        BasicAspect original(name);
        original.setComment(comment);
        // The caption differs from the default and the time has milliseconds, so losing either
        // would show in the comparison.
        original.setCaptionSpec(QStringLiteral("%n (%c)"));
        original.setCreationTime(QDateTime(QDate(2016, 4, 3), QTime(10, 20, 30, 456)));

        XmlStreamReader reader(savedXml(original));
        BasicAspect copy;
        QVERIFY2(loadXml(copy, reader), qPrintable(reader.errorString()));
        // A clean round trip must not even warn, since a warning can mean that a value was
        // replaced by a fallback.
        QVERIFY(!reader.hasWarnings());
        QCOMPARE(copy.name(), storedName);
        QCOMPARE(copy.comment(), storedComment);
        QCOMPARE(copy.captionSpec(), QStringLiteral("%n (%c)"));
        QCOMPARE(copy.creationTime(), original.creationTime());
    }

    // A document taken from a text stream, as a project's worksheet is, reads as the same text
    // given whole, and the stream goes on after it.
    void textFromAStreamReadsAsTheSameText_data()
    {
        QTest::addColumn<QString>("xml");
        // A value above zero asks for that many units more than the stream holds. Zero asks for
        // exactly the XML text.
        QTest::addColumn<int>("beyond");
        const QString basic = QStringLiteral(
            "<basic name=\"T\" creation_time=\"2016-31-12 10:00:00:000\" caption_spec=\"\">");
        QTest::newRow("whole") << basic + "<comment>a\r\nb\nc</comment></basic>" << 0;
        // The carriage return and line feed must count as one line break, or the reported error
        // line would differ.
        QTest::newRow("broken on its third line")
            << basic + "\n<comment>a\r\n</coment></basic>" << 0;
        // A character of two units stands across every place where a piece of the stream
        // could end, whatever its size (a power of two from 2^14 to 2^20).
        const QString comment = QStringLiteral("<comment>");
        QString across = basic + comment;
        for (int end = 1 << 14; end <= 1 << 20; end += 1 << 14) {
            // Padding to end - 1 puts the two halves of the next character at end - 1 and end. For
            // end = 16384 they are units 16383 and 16384, so a cut after 16384 units would
            // separate them.
            across += QString(end - 1 - across.size(), QLatin1Char('x'));
            across += QStringLiteral("𝛼");
        }
        QTest::newRow("across pieces of the stream") << across + "x\n</comment></basic>" << 0;
        // The comment is never closed, so both ways of reading must fail with the same message.
        QTest::newRow("cut") << basic + "<comment>a" << 0;
        QTest::newRow("the stream ends first") << basic + "</basic>" << 10;
    }

    void textFromAStreamReadsAsTheSameText()
    {
        QFETCH(QString, xml);
        QFETCH(int, beyond);
        const QString rest = QStringLiteral("\nrest");
        const QString text = xml + rest;
        // Lengths count UTF-16 units, not bytes. When more is asked for than exists, the trailing
        // text is part of what is read, which is why its size is added too.
        const qint64 length = xml.size() + (beyond > 0 ? rest.size() + beyond : 0);
        const QString given = text.left(int(length));
        XmlStreamReader whole(given);
        BasicAspect expected;
        const bool loaded = loadXml(expected, whole);

        QBuffer buffer;
        buffer.setData(text.toUtf8());
        // Opened without text mode, so that carriage returns reach the stream unchanged.
        buffer.open(QIODevice::ReadOnly);
        QTextStream stream(&buffer);
        // Without a codec the stream could decode the bytes by the system's locale.
        stream.setCodec("UTF-8");
        XmlStreamReader reader;
        qint64 lineFeeds = 0;
        // The return value is the number of units really taken, which is less than asked for when
        // the stream ends first.
        QCOMPARE(reader.addData(stream, length, &lineFeeds), qint64(given.size()));
        QCOMPARE(lineFeeds, qint64(given.count(QLatin1Char('\n'))));
        // Nothing past the requested length may be swallowed, because the caller goes on reading
        // from the same stream.
        QCOMPARE(stream.readAll(), text.mid(given.size()));
        BasicAspect copy;
        QCOMPARE(loadXml(copy, reader), loaded);
        QCOMPARE(reader.errorString(), whole.errorString());
        QCOMPARE(copy.comment(), expected.comment());
        // The loop above places 64 such characters, 2^20 / 2^14, each with an x on both sides. A
        // pair split between pieces would lower the count.
        if (xml.contains(QStringLiteral("𝛼")))
            QCOMPARE(copy.comment().count(QStringLiteral("x𝛼x")), 64);
    }

    void attributeOrderAndDateFormat()
    {
        BasicAspect aspect(QStringLiteral("T"));
        aspect.setCreationTime(QDateTime(QDate(2016, 4, 3), QTime(10, 0)));
        // Dates are stored as year, day, month: 3 April becomes 2016-03-04. The exact text also
        // fixes the order of the attributes.
        QVERIFY(savedXml(aspect).contains(
            QStringLiteral("<basic creation_time=\"2016-03-04 10:00:00:000\" "
                           "caption_spec=\"%n%C{ - }%c\" name=\"T\">")));

        // Reading does not depend on the attribute order, so the name may come first here.
        XmlStreamReader reader(QStringLiteral(
            "<basic name=\"T\" creation_time=\"2016-31-12 10:00:00:000\" caption_spec=\"\"/>"));
        BasicAspect copy;
        QVERIFY(loadXml(copy, reader));
        QCOMPARE(copy.creationTime(), QDateTime(QDate(2016, 12, 31), QTime(10, 0)));
        // An empty caption attribute is taken as given and does not fall back to the default
        // caption.
        QCOMPARE(copy.captionSpec(), QString());
    }

    void basicsWarnings_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("warnings");
        QTest::newRow("clean") << "<basic name=\"T\" creation_time=\"2016-31-12 10:00:00:000\"/>"
                               << "T" << QStringList();
        // The column is the one reached after the whole tag was read, which here is 34 characters
        // long.
        QTest::newRow("empty time")
            << "<basic name=\"T\" creation_time=\"\"/>"
            << "T"
            << QStringList{"XML reader warning: line 1, column 34: "
                           "Invalid creation time for 'T'. Using current time."};
        // A missing name is not fatal: the load succeeds and the aspect is called "1".
        QTest::newRow("missing name")
            << "<basic creation_time=\"2016-31-12 10:00:00:000\"/>"
            << "1"
            << QStringList{"XML reader warning: line 1, column 48: XML read error: "
                           "aspect name missing or empty (non-critical)"};
        // Columns start again after a line feed, so the three characters of the x tag give column
        // 3. The nested y element adds no warning of its own.
        QTest::newRow("unknown element")
            << "<basic name=\"T\" creation_time=\"2016-31-12 10:00:00:000\">\n<x><y/></x></basic>"
            << "T" << QStringList{"XML reader warning: line 2, column 3: unknown element 'x'"};
    }

    void basicsWarnings()
    {
        QFETCH(QString, xml);
        QFETCH(QString, name);
        QFETCH(QStringList, warnings);
        XmlStreamReader reader(xml);
        BasicAspect aspect;
        // Taken before loading, as a lower limit for a creation time that falls back to the
        // current time.
        const QDateTime before = QDateTime::currentDateTime();
        QVERIFY(loadXml(aspect, reader));
        QCOMPARE(aspect.name(), name);
        QCOMPARE(reader.warningStrings(), warnings);
        QCOMPARE(reader.hasWarnings(), !warnings.isEmpty());
        // Only the row with an empty time uses the clock, so only a limit can be checked, with one
        // millisecond of tolerance.
        if (xml.contains(QLatin1String("creation_time=\"\"")))
            QVERIFY(aspect.creationTime() >= before.addMSecs(-1));
    }

    void errorsCarryPosition()
    {
        XmlStreamReader reader(QStringLiteral("<a>\n  <b>"));
        QVERIFY(reader.skipToNextTag());
        QVERIFY(reader.skipToNextTag());
        // The first two calls reach a and b. The third finds no further tag and has to turn the
        // end of the text into an error.
        QVERIFY(!reader.skipToNextTag());
        QVERIFY(reader.hasError());
        QVERIFY2(
            reader.errorString().startsWith(QLatin1String("XML reader error: line 2, column ")),
            qPrintable(reader.errorString()));
        QVERIFY(reader.errorString().endsWith(
            QLatin1String("unexpected end of document (loading failed)")));

        XmlStreamReader custom(QStringLiteral("<a/>"));
        // The reader has consumed the four characters of the tag, which gives column 4 for an
        // error raised by the caller.
        custom.skipToNextTag();
        custom.raiseError(QStringLiteral("bad"));
        QCOMPARE(custom.errorString(),
                 QStringLiteral("XML reader error: line 1, column 4: bad (loading failed)"));
    }

    // Every loader reads the errors of the parser itself through the reader.
    void parserErrorsNameTheirPlace_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("error");
        QTest::newRow("not well formed")
            << "<a>\n <1/></a>"
            << "XML reader error: line 2, column 3: Unexpected '[0-9]'. (loading failed)";
        QTest::newRow("cut short")
            << "<a><b/>"
            << "XML reader error: line 1, column 7: Premature end of document. (loading failed)";
        // The mismatch is known only once the end tag has been read completely, hence column 4 of
        // the second line.
        QTest::newRow("tags do not match")
            << "<a>\n</b>"
            << "XML reader error: line 2, column 4: Opening and ending tag mismatch. (loading failed)";
    }

    void parserErrorsNameTheirPlace()
    {
        QFETCH(QString, xml);
        XmlStreamReader reader(xml);
        // An error also makes atEnd true, so the loop ends on broken input.
        while (!reader.atEnd())
            reader.readNext();
        QTEST(reader.errorString(), "error");
        // The same text given as its lines.
        XmlStreamReader lines;
        // The lines are given without their line feeds, yet line and column in the message must be
        // the same as for the joined text.
        lines.addLines(xml.split(QLatin1Char('\n')));
        while (!lines.atEnd())
            lines.readNext();
        QTEST(lines.errorString(), "error");
    }

    void linesReadAsTheirJoinedText_data()
    {
        QTest::addColumn<QString>("middle");
        // A line longer than a block of 2^20 units, between short ones.
        QTest::newRow("a long line") << QString((1 << 20) + 5, QLatin1Char('x'));
        // The last escaped character lies outside the basic plane and takes two UTF-16 units.
        QTest::newRow("characters beyond ASCII")
            << QStringLiteral("ab\u00e9\u20ac") + QString::fromUcs4(U"\U0001F600") + "cd";
        // The character beyond ASCII follows 2^20 plain ones, so looking at the start of the line
        // alone would not reveal it.
        QTest::newRow("a long line ending beyond ASCII")
            << QString(1 << 20, QLatin1Char('x')) + QStringLiteral("\u00ff");
    }

    void linesReadAsTheirJoinedText()
    {
        QFETCH(QString, middle);
        const QStringList lines{QStringLiteral("<a>"), middle, QStringLiteral("y</a>")};
        XmlStreamReader reader;
        reader.addLines(lines);
        QVERIFY(reader.skipToNextTag());
        // The line feeds between the list entries belong to the text, including the one right
        // after the start tag.
        QCOMPARE(reader.readElementText(), QLatin1Char('\n') + middle + QStringLiteral("\ny"));
        QVERIFY(!reader.hasError());
        QCOMPARE(reader.lineNumber(), 3);
    }

    void skipToEndElementStopsAtOwnEnd()
    {
        XmlStreamReader reader(QStringLiteral("<r><a><b><c/></b><d/></a><e/></r>"));
        QVERIFY(reader.skipToNextTag());
        QVERIFY(reader.skipToNextTag());
        QCOMPARE(reader.name(), QLatin1String("a"));
        // Starting on a, the call passes the end tags of c, b and d and stops at the one of a, so
        // the next tag is e.
        QVERIFY(reader.skipToEndElement());
        QVERIFY(reader.isEndElement());
        QCOMPARE(reader.name(), QLatin1String("a"));
        QVERIFY(reader.skipToNextTag());
        QCOMPARE(reader.name(), QLatin1String("e"));

        XmlStreamReader cut(QStringLiteral("<r><a><b/>"));
        cut.skipToNextTag();
        cut.skipToNextTag();
        // The b element is complete but a is never closed, so the skip must fail and leave an
        // error instead of stopping at the wrong end tag.
        QVERIFY(!cut.skipToEndElement());
        QVERIFY(cut.errorString().contains(QLatin1String("unexpected end of document")));
    }

    void charactersOfTwoUnitsStayWholeAcrossBlocks_data()
    {
        // A text is read in blocks of 2^20 UTF-16 units; the pair starts at this many before
        // the end of the first. A block with two tags side by side is cut between them
        // instead, and the pair then falls inside the next block.
        QTest::addColumn<QString>("open");
        QTest::addColumn<int>("before");
        QTest::newRow("last unit of a block") << "<a>" << 1;
        QTest::newRow("first unit of a block") << "<a>" << 0;
        QTest::newRow("far from a block's end") << "<a>" << 2;
        QTest::newRow("block cut between two tags") << "<a><b/>" << 1;
    }

    void charactersOfTwoUnitsStayWholeAcrossBlocks()
    {
        QFETCH(QString, open);
        QFETCH(int, before);
        // The opening tags count towards the block, so the pair starts at 2^20 - before in the
        // full text. With before = 1 its first half is the last unit of the first block and its
        // second half opens the next.
        const QString text = QString((1 << 20) - before - open.size(), QLatin1Char('x'))
                             + QString::fromUcs4(U"\U0001F600") + QStringLiteral("y");
        XmlStreamReader reader(open + text + QStringLiteral("</a>"));
        QVERIFY(reader.skipToNextTag());
        // Reading the element text of a would fail at the child b. This branch passes b first and
        // then expects the remaining text in a single characters token.
        if (open.contains(QLatin1String("<b/>"))) {
            QVERIFY(reader.skipToNextTag());
            QVERIFY(reader.skipToEndElement());
            QVERIFY(reader.readNext() == QXmlStreamReader::Characters);
            QCOMPARE(reader.text().toString(), text);
        } else {
            QCOMPARE(reader.readElementText(), text);
        }
        QVERIFY(!reader.hasError());
    }

    void readAttributeInt_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("ok");
        QTest::newRow("missing") << "<a/>" << 0 << false;
        // An empty or unreadable number gives 0, just as a missing attribute does, so only the
        // flag tells them from a stored 0.
        QTest::newRow("empty") << "<a n=\"\"/>" << 0 << false;
        QTest::newRow("number") << "<a n=\"12\"/>" << 12 << true;
        QTest::newRow("negative") << "<a n=\"-3\"/>" << -3 << true;
        QTest::newRow("text") << "<a n=\"x\"/>" << 0 << false;
    }

    void readAttributeInt()
    {
        QFETCH(QString, xml);
        QFETCH(int, value);
        QFETCH(bool, ok);
        XmlStreamReader reader(xml);
        QVERIFY(reader.skipToNextTag());
        // Starts as the opposite of the expected flag, so the test fails if the call leaves it
        // untouched.
        bool read = !ok;
        QCOMPARE(reader.readAttributeInt(QStringLiteral("n"), &read), value);
        QCOMPARE(read, ok);
    }

    void progressHookHearsOfChildrenAndStopsTheRead_data()
    {
        QTest::addColumn<int>("stopAt");
        QTest::addColumn<int>("reports");
        QTest::addColumn<bool>("read");
        // 3000 children: a report for every 1024 of them.
        QTest::newRow("never stopped") << 0 << 2 << true;
        // The second report comes at child 2048, and a third would need 3072.
        QTest::newRow("stopped at the second report") << 2 << 2 << false;
    }

    void progressHookHearsOfChildrenAndStopsTheRead()
    {
        QFETCH(int, stopAt);
        QFETCH(int, reports);
        QFETCH(bool, read);
        QString xml = QStringLiteral("<list>");
        for (int i = 0; i < 3000; ++i)
            xml += QStringLiteral("<i/>");
        xml += QStringLiteral("</list>");
        XmlStreamReader reader(xml);
        QList<qint64> heard;
        QVector<qint64> totals;
        reader.setProgressHook(
            [&](qint64 done, qint64 total) {
                heard << done;
                totals << total;
                // Returning false stops the read. With stopAt at 0 this stays true, because the
                // list already holds at least one entry here.
                return heard.size() != stopAt;
            },
            xml.size());
        QVERIFY(reader.skipToNextTag());
        int children = 0;
        // Each handler must consume its element up to the end tag and return whether reading may
        // go on.
        QCOMPARE(reader.readChildElements({{QLatin1String("i"),
                                            [&] {
                                                ++children;
                                                return reader.skipToEndElement();
                                            }}},
                                          QStringLiteral("unknown '%1'")),
                 read);
        QCOMPARE(heard.size(), reports);
        // The total given with the hook is passed back unchanged in each report.
        QCOMPARE(totals, QVector<qint64>(reports, xml.size()));
        // The reported positions must grow from one report to the next.
        QVERIFY(heard.constFirst() > 0 && heard.constLast() > heard.constFirst());
        // A stop at the second report leaves 2 * 1024 children handled and the rest unread.
        QCOMPARE(children, read ? 3000 : 2048);
        QCOMPARE(reader.wasCancelled(), !read);
        // A cancelled read also counts as an error, so callers that check only for errors stop
        // too.
        QCOMPARE(reader.hasError(), !read);
        // Once stopped, every later step is refused without asking the hook again.
        QCOMPARE(reader.goesOn(1, 2), read);
        // In the run that was not stopped, the extra call reaches the hook and adds a third
        // report.
        QCOMPARE(heard.size(), reports + (read ? 1 : 0));
    }
};

QTEST_GUILESS_MAIN(TestXmlStreamReader)
#include "tst_XmlStreamReader.moc"
