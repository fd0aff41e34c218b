/*
 * Drives a scripting console with simulated keys and compares its whole text, prompts included.
 * Return sends the typed line out as a command, and the console then waits until a result is
 * passed back, which prints the text and a new prompt. Most cases connect the command signal
 * straight to the result slot, so the answer is there as soon as the key press returns. Others
 * leave that connection out to look at the waiting state, or test the dock, which does the wiring
 * itself.
 */
#include "scripting/Console.h"
#include "scripting/ConsoleWidget.h"

#include <QGridLayout>
#include <QSignalSpy>
#include <QTextBlock>
#include <QtTest>

#include <memory>

namespace {

QString currentLine(const Console &console)
{
    // The prompt is part of the returned text, so callers that want just the command must cut it
    // off.
    return console.textCursor().block().text();
}

void enter(Console &console, const QString &command)
{
    QTest::keyClicks(&console, command);
    QTest::keyClick(&console, Qt::Key_Return);
}

} // namespace

class TestConsole : public QObject
{
    Q_OBJECT

private:
    //! A console that answers every command with the command itself, as the dock does.
    static std::unique_ptr<Console> echoingConsole()
    {
        auto console = std::make_unique<Console>();
        // Sender and receiver live in the same thread, so the result slot runs inside the emission
        // and no test has to wait for an answer.
        connect(console.get(), &Console::command, console.get(), &Console::result);
        return console;
    }

private slots:
    void enteringACommandPrintsItsResultAndANewPrompt()
    {
        auto console = echoingConsole();
        QCOMPARE(console->toPlainText(), QStringLiteral(">> "));
        QSignalSpy commands(console.get(), &Console::command);
        enter(*console, QStringLiteral("1+2"));
        QCOMPARE(console->toPlainText(), QStringLiteral(">> 1+2\n1+2\n>> "));
        // The cursor must end up behind the new prompt, ready for the next command.
        QCOMPARE(console->textCursor().position(), console->toPlainText().size());
        QCOMPARE(commands.count(), 1);
        QCOMPARE(commands.at(0).at(0).toString(), QStringLiteral("1+2"));

        // Return on a bare prompt only adds a prompt.
        QTest::keyClick(console.get(), Qt::Key_Return);
        QCOMPARE(console->toPlainText(), QStringLiteral(">> 1+2\n1+2\n>> \n>> "));
        QCOMPARE(commands.count(), 1);
        // Up recalls "1+2" at once, which shows that the empty line was not stored in the history.
        QTest::keyClick(console.get(), Qt::Key_Up);
        QCOMPARE(currentLine(*console), QStringLiteral(">> 1+2"));
    }

    // In the first column "U" stands for the Up key and other entries are commands. The second
    // lists the keys pressed afterwards, and the third the line after each of them, without its
    // prompt.
    void browsingTheHistory_data()
    {
        QTest::addColumn<QStringList>("entered");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("shown");
        const QStringList abc{"a", "b", "c"};
        QTest::newRow("up, up, down, down") << abc << "UUDD" << QStringList{"c", "b", "c", ""};
        // Up after a Down shows c again, not b: stepping down to c leaves the position behind it,
        // so c is also the next one found going up.
        QTest::newRow("up, up, down, up") << abc << "UUDU" << QStringList{"c", "b", "c", "c"};
        // At the oldest command a further Up changes nothing.
        QTest::newRow("past the oldest") << abc << "UUUU" << QStringList{"c", "b", "a", "a"};
        QTest::newRow("down with nothing stepped over") << abc << "D" << QStringList{""};
        // With no history, Up leaves the typed text alone, while Down still clears the line.
        QTest::newRow("empty history") << QStringList{} << "UD" << QStringList{"typed", ""};
        // The two Ups bring back b, which Return then enters as it stands. It is appended as a new
        // entry, giving a, b, c, b, and browsing restarts from the end: b, c, b, a.
        QTest::newRow("recalled command entered again")
            << QStringList{"a", "b", "c", "U", "U", "b"} << "UUUU"
            << QStringList{"b", "c", "b", "a"};
    }

    void browsingTheHistory()
    {
        QFETCH(QStringList, entered);
        QFETCH(QString, keys);
        QFETCH(QStringList, shown);
        auto console = echoingConsole();
        for (const QString &command : entered) {
            if (command == QLatin1String("U")) {
                QTest::keyClick(console.get(), Qt::Key_Up);
                continue;
            }
            // A recalled command is entered as it stands on the line.
            if (!currentLine(*console).endsWith(command))
                QTest::keyClicks(console.get(), command);
            QTest::keyClick(console.get(), Qt::Key_Return);
        }
        // Gives Up something it could wrongly erase when there is no history.
        if (entered.isEmpty())
            QTest::keyClicks(console.get(), QStringLiteral("typed"));
        QStringList seen;
        for (const QChar key : keys) {
            QTest::keyClick(console.get(), key == QLatin1Char('U') ? Qt::Key_Up : Qt::Key_Down);
            // Drops the three characters of ">> ".
            seen << currentLine(*console).mid(3);
        }
        QCOMPARE(seen, shown);
        // Checked separately, because cutting three characters above would hide a damaged prompt.
        QVERIFY(currentLine(*console).startsWith(QLatin1String(">> ")));
    }

    void thePromptIsProtected()
    {
        auto console = echoingConsole();
        QTest::keyClicks(console.get(), QStringLiteral("ab"));
        QTest::keyClick(console.get(), Qt::Key_Home);
        // Home stops behind the three characters of the prompt instead of at column 0.
        QCOMPARE(console->textCursor().positionInBlock(), 3);
        // At the first editable position Backspace and Left must both do nothing, or the prompt
        // could be deleted or entered.
        QTest::keyClick(console.get(), Qt::Key_Backspace);
        QTest::keyClick(console.get(), Qt::Key_Left);
        QCOMPARE(console->toPlainText(), QStringLiteral(">> ab"));
        QCOMPARE(console->textCursor().positionInBlock(), 3);
        QTest::keyClick(console.get(), Qt::Key_End);
        QTest::keyClick(console.get(), Qt::Key_Backspace);
        QCOMPARE(console->toPlainText(), QStringLiteral(">> a"));

        // The mouse neither moves the cursor nor selects.
        console->show();
        // The mouse positions below only mean something once the widget is on screen and laid out.
        // The wait gives false on a timeout, which ends the test here.
        QVERIFY(QTest::qWaitForWindowExposed(console.get()));
        const int position = console->textCursor().position();
        QTest::mouseClick(console->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QTest::mouseDClick(console->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 5));
        QCOMPARE(console->textCursor().position(), position);
        QVERIFY(!console->textCursor().hasSelection());
    }

    // Nothing answers the command signal here, so the console keeps waiting until the test calls
    // result itself.
    void keysWaitForTheResult()
    {
        Console console;
        enter(console, QStringLiteral("x"));
        QTest::keyClicks(&console, QStringLiteral("ignored"));
        QTest::keyClick(&console, Qt::Key_Up);
        // Keys pressed while waiting are dropped, not queued: they do not turn up after the result
        // either.
        QCOMPARE(console.toPlainText(), QStringLiteral(">> x\n"));
        // Appended output is shown but does not end the wait; only result brings back the prompt
        // and the keyboard.
        console.append(QStringLiteral("still waiting"));
        QTest::keyClicks(&console, QStringLiteral("ignored"));
        console.result(QStringLiteral("done"));
        QTest::keyClicks(&console, QStringLiteral("y"));
        QCOMPARE(console.toPlainText(), QStringLiteral(">> x\nstill waiting\ndone\n>> y"));
    }

    void newPromptReplacesTheCurrentLine()
    {
        Console console;
        QTest::keyClicks(&console, QStringLiteral("typed"));
        console.setPrompt(QStringLiteral("$ "));
        QCOMPARE(console.prompt(), QStringLiteral("$ "));
        // Setting a prompt starts the line afresh, so the typed text is lost.
        QCOMPARE(console.toPlainText(), QStringLiteral("$ "));
        // The protected part follows the length of the new prompt, now two characters instead of
        // three.
        QTest::keyClick(&console, Qt::Key_Backspace);
        QCOMPARE(console.toPlainText(), QStringLiteral("$ "));
    }

    void dockHoldsAnEchoingConsole()
    {
        ConsoleWidget dock;
        QCOMPARE(dock.objectName(), QStringLiteral("ConsoleWidget"));
        QCOMPARE(dock.windowTitle(), QStringLiteral("Scripting Console"));
        QCOMPARE(dock.size(), QSize(400, 300));
        QCOMPARE(dock.widget()->objectName(), QStringLiteral("dockWidgetContents"));
        auto *grid = qobject_cast<QGridLayout *>(dock.widget()->layout());
        // The cast gives null for another kind of layout; stopping here keeps the lines below from
        // using it.
        QVERIFY(grid);
        QCOMPARE(grid->objectName(), QStringLiteral("gridLayout"));
        QCOMPARE(grid->spacing(), 0);
        QCOMPARE(grid->contentsMargins(), QMargins());
        Console *console = dock.console();
        QCOMPARE(console->objectName(), QStringLiteral("console"));
        QCOMPARE(grid->itemAtPosition(0, 0)->widget(), console);
        // No signal is connected in this test, so the echo shows that the dock connects its own
        // console.
        enter(*console, QStringLiteral("hello"));
        QCOMPARE(console->toPlainText(), QStringLiteral(">> hello\nhello\n>> "));
    }
};

QTEST_MAIN(TestConsole)
#include "tst_Console.moc"
