/*
 * Checks a note window and the text editor inside it: its initial state, its section in a project
 * file, the autoexec setting and the running of code. Tests build their notes with makeNote(), so
 * no state passes from one to the next. Slots ending in _data fill the table whose rows Qt Test
 * feeds to the slot of the same name without that ending. The round trip goes through
 * saveToString(), body() and restore() on a second note.
 */
#include "scripting/MuParserScripting.h"
#include "scripting/Note.h"
#include "scripting/ScriptEdit.h"

#include <QLayout>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

std::unique_ptr<Note> makeNote(const QString &name = QStringLiteral("Notes1"))
{
    return std::make_unique<Note>(new MuParserScripting(nullptr), QString(), nullptr, name);
}

//! The lines of a "<note>" section as the project reader hands them to restore(): those
//! after the name, geometry and label lines, up to the line "</note>".
QStringList body(const QString &section)
{
    const QStringList lines = section.split(QLatin1Char('\n'));
    const int end = lines.indexOf(QStringLiteral("</note>"));
    return lines.mid(4, end - 4);
}

} // namespace

class TestNote : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        auto note = makeNote(QStringLiteral("Notes3"));
        QCOMPARE(note->textWidget()->objectName(), QStringLiteral("Notes3"));
        QCOMPARE(note->textWidget()->parent(), note.get());
        QCOMPARE(note->size(), QSize(500, 200));
        QVERIFY(!note->autoexec());
        QVERIFY(!note->birthDate().isEmpty());
        QCOMPARE(note->layout()->objectName(), QStringLiteral("hlayout1"));
    }

    // White space at both ends of the text is dropped, yet an empty text still takes one empty
    // line between the content marks. The geometry argument is copied as it stands, trailing tab
    // included. The last field of the label line follows the caption policy: 2 in a new note, 1
    // for Label.
    void saveToStringTrimsTheText()
    {
        auto note = makeNote();
        note->setBirthDate(QStringLiteral("1/2/24 10:00 AM"));
        note->setText(QStringLiteral("  x=1\n\n"));
        QCOMPARE(note->saveToString(QStringLiteral("geometry\tmaximized\n")),
                 QStringLiteral(
                     "<note>\nNotes1\t1/2/24 10:00 AM\ngeometry\tmaximized\nWindowLabel\t\t2\n"
                     "AutoExec\t0\n<content>\nx=1\n</content>\n</note>\n"));

        note->setText(QString());
        note->setWindowLabel(QStringLiteral("my label"));
        note->setCaptionPolicy(MyWidget::Label);
        note->setAutoexec(true);
        QCOMPARE(note->saveToString(QStringLiteral("geometry\t0\t0\t500\t400\t\n")),
                 QStringLiteral(
                     "<note>\nNotes1\t1/2/24 10:00 AM\ngeometry\t0\t0\t500\t400\t\n"
                     "WindowLabel\tmy label\t1\nAutoExec\t1\n<content>\n\n</content>\n</note>\n"));
    }

    // Each line taken as text gets a line feed behind it, the last one included, so "a", "", "b"
    // becomes "a\n\nb\n". Without a "<content>" line the whole body counts as text.
    void restoreReadsTheBody_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("autoexec");
        QTest::addColumn<QString>("text");
        QTest::newRow("auto-executed")
            << QStringList{"AutoExec\t1", "<content>", "a", "", "b", "</content>"} << true
            << "a\n\nb\n";
        QTest::newRow("only 1 switches it on")
            << QStringList{"AutoExec\ttrue", "<content>", "a", "</content>"} << false << "a\n";
        QTest::newRow("no value") << QStringList{"AutoExec", "<content>", "a", "</content>"}
                                  << false << "a\n";
        QTest::newRow("no AutoExec line")
            << QStringList{"<content>", "a", "</content>"} << false << "a\n";
        QTest::newRow("no content line") << QStringList{"x=1", "y=2"} << false << "x=1\ny=2\n";
        QTest::newRow("after the content")
            << QStringList{"<content>", "a", "</content>", "b"} << false << "a\n";
        QTest::newRow("empty body") << QStringList{} << false << "";
    }

    void restoreReadsTheBody()
    {
        QFETCH(QStringList, lines);
        QFETCH(bool, autoexec);
        QFETCH(QString, text);
        auto note = makeNote();
        note->restore(lines);
        QCOMPARE(note->autoexec(), autoexec);
        QCOMPARE(note->text(), text);
    }

    // A line that is an end mark, with or without backslashes before it, is stored with one more
    // backslash, which reading takes off again. Lines that differ from an end mark by a blank or a
    // letter stay unchanged, as they cannot end the section.
    void textSurvivesSavingAndReading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("ordinary") << "a = 1\n\n  b\t= 2" << QStringList{"a = 1", "", "  b\t= 2"};
        QTest::newRow("end lines")
            << "</note>\nx\n</content>" << QStringList{"\\</note>", "x", "\\</content>"};
        QTest::newRow("escaped look-alikes")
            << "\\</note>\n\\\\</content>\n\\x"
            << QStringList{"\\\\</note>", "\\\\\\</content>", "\\x"};
        QTest::newRow("near misses")
            << "x\n </note>\n</note> \n<note>\n</notes>\ny"
            << QStringList{"x", " </note>", "</note> ", "<note>", "</notes>", "y"};
        QTest::newRow("markup") << "<b>bold</b> & <i>" << QStringList{"<b>bold</b> & <i>"};
    }

    void textSurvivesSavingAndReading()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, stored);
        auto note = makeNote();
        note->setText(text);
        const QString section = note->saveToString(QStringLiteral("geometry\tmaximized\n"));
        const QStringList lines = body(section);
        // Leaves out the AutoExec and "<content>" lines in front and "</content>" behind, three
        // lines in all.
        QCOMPARE(lines.mid(2, lines.size() - 3), stored);

        auto read = makeNote();
        read->restore(lines);
        // Reading adds a final line feed and saving trims it again, so both sections agree. The
        // comparison starts at the third line because the second holds the birth date, which may
        // differ between the two notes.
        QCOMPARE(read->text(), text + QLatin1Char('\n'));
        QCOMPARE(read->saveToString(QStringLiteral("geometry\tmaximized\n"))
                     .section(QLatin1Char('\n'), 2),
                 section.section(QLatin1Char('\n'), 2));
    }

    void autoexecColoursTheTextArea()
    {
        auto note = makeNote();
        const QColor plain = note->textWidget()->palette().color(QPalette::Base);
        note->setAutoexec(true);
        QVERIFY(note->autoexec());
        // A palette keeps its colour groups apart, so setting one of them would leave the area
        // plain in the other states.
        for (QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            QCOMPARE(note->textWidget()->palette().color(group, QPalette::Base),
                     QColor(255, 239, 185));
        note->setAutoexec(false);
        QVERIFY(!note->autoexec());
        QCOMPARE(note->textWidget()->palette().color(QPalette::Base), plain);
    }

    void everyChangeMarksTheWindowModified()
    {
        auto note = makeNote();
        QSignalSpy modified(note.get(), &MyWidget::modifiedWindow);
        note->textWidget()->insertPlainText(QStringLiteral("x"));
        note->setText(QStringLiteral("y"));
        // One signal for the insertion and one for setText(), each change counting once.
        QCOMPARE(modified.count(), 2);
        QCOMPARE(modified.at(0).at(0).value<QWidget *>(), note.get());
    }

    void runsThroughItsEditor()
    {
        auto note = makeNote();
        note->setText(QStringLiteral("2*3"));
        note->evaluate();
        QCOMPARE(note->text(), QStringLiteral("2*3\n#> 6\n"));
        note->setText(QStringLiteral("1+"));
        // The error goes below the code with the same prefix as a value; its wording is left open.
        note->executeAll();
        QVERIFY(note->text().startsWith(QLatin1String("1+\n#> ")));
    }
};

QTEST_MAIN(TestNote)
#include "tst_Note.moc"
