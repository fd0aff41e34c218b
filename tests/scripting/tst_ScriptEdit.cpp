/*
 * Checks the script editor: which lines it runs and under what name, where values, errors and
 * printed output go, how run lines are coloured, and how it handles menus, files, printing and a
 * change of language. Tests of real arithmetic use MuParserScripting, while FakeScripting hands
 * out FakeScript objects whose code dictates the outcome. Blocking dialogs are met by answer
 * objects that must exist before the call that opens the dialog. Files go to one temporary folder
 * shared by the tests, except where a test changes the folder itself.
 */
#include "common/FileDialogAnswer.h"
#include "common/FileSizeLimit.h"
#include "common/MessageBoxAnswer.h"
#include "common/ModalDialogAnswerer.h"
#include "scripting/MuParserScripting.h"
#include "scripting/Note.h"
#include "scripting/Script.h"
#include "scripting/ScriptEdit.h"
#include "scripting/ScriptingChangeEvent.h"

#include <QContextMenuEvent>
#include <QFileDialog>
#include <QMenu>
#include <QPointer>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

#include <memory>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

//! A script whose code says what the run does, line by line: "print X" prints X, "fail X"
//! reports the error X; eval() yields the code itself. In texts "|" stands for a line feed.
class FakeScript : public Script
{
public:
    using Script::Script;

    // Static because the editor creates the scripts itself and the tests never hold one; it keeps
    // the name given to the latest run.
    static inline QString lastName;

    bool exec() override
    {
        lastName = name();
        // "print " has 6 characters and "fail " has 5, hence the two offsets. Printed text is sent
        // without a line feed, a failure ends the run at once, and any other line, an empty one
        // included, does nothing and succeeds.
        for (const QString &line : code().split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("print ")))
                emit print(line.mid(6));
            else if (line.startsWith(QLatin1String("fail "))) {
                reportError(line.mid(5).replace(QLatin1Char('|'), QLatin1Char('\n')));
                return false;
            }
        }
        return true;
    }

    QVariant eval() override
    {
        lastName = name();
        // Works on a copy, since replace() changes the string it is called on and the code of the
        // script must stay as it is.
        return QVariant(QString(code()).replace(QLatin1Char('|'), QLatin1Char('\n')));
    }
};

// An environment whose function list is chosen by the test, so that the grouping in the context
// menu can be checked. Its name and its extension "fk" together yield the file filter "Fake Source
// (*.fk)".
class FakeScripting : public ScriptingEnv
{
public:
    explicit FakeScripting(const QStringList &functions = QStringList())
        : ScriptingEnv(nullptr, "Fake"), functions(functions)
    { }

    Script *newScript(const QString &code, QObject *context, const QString &name) override
    {
        return new FakeScript(this, code, context, name);
    }
    QStringList mathFunctions() const override { return functions; }
    QString mathFunctionDoc(const QString &name) const override
    {
        return QStringLiteral("help on ") + name;
    }
    QStringList fileExtensions() const override { return {QStringLiteral("fk")}; }

    QStringList functions;
};

const QColor success(128, 255, 128);
const QColor failure(255, 128, 128);

// Returns an invalid colour for a block that has no background set. The property is tested first
// because an unset brush still reports a colour, black, which would not equal QColor().
QColor background(const ScriptEdit &edit, int block)
{
    const QTextBlockFormat format = edit.document()->findBlockByNumber(block).blockFormat();
    return format.hasProperty(QTextFormat::BackgroundBrush) ? format.background().color()
                                                            : QColor();
}

// Sets the cursor to a position, or selects from anchor to position when an anchor is given. The
// anchor may lie behind the position, which makes an upward selection: position 0 with anchor 15
// selects 15 characters and leaves the cursor at the start.
void placeCursor(ScriptEdit &edit, int position, int anchor = -1)
{
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(anchor < 0 ? position : anchor);
    if (anchor >= 0)
        cursor.setPosition(position, QTextCursor::KeepAnchor);
    // textCursor() returned a copy, so the editor sees the change only after this call.
    edit.setTextCursor(cursor);
}

QString selection(const ScriptEdit &edit)
{
    // Qt separates the lines of selected text by the paragraph separator U+2029, which would never
    // equal the "\n" in the expected strings.
    return edit.textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

//! The menu titles and action texts of \a menu, submenus in brackets.
QString outline(const QMenu *menu)
{
    QStringList entries;
    // Calls itself for submenus, so a submenu "a" with two entries becomes "a[abs acos]".
    // Separators are skipped because they have no text to compare.
    for (const QAction *action : menu->actions()) {
        if (action->menu())
            entries << action->text() + QLatin1Char('[') + outline(action->menu())
                           + QLatin1Char(']');
        else if (!action->isSeparator())
            entries << action->text();
    }
    return entries.join(QLatin1Char(' '));
}

QByteArray contents(const QString &fileName)
{
    QFile file(fileName);
    // The marker keeps a file that cannot be opened apart from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void write(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    // On failure this marks the running test as failed but returns from this helper only. The file
    // is flushed and closed when the object goes out of scope.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// While it lives, \a folder takes no new file but the files in it stay writable: by its
// permissions, which bind the superuser too while this thread sets aside its right to
// override them.
class FolderWithoutNewFiles
{
public:
    explicit FolderWithoutNewFiles(const QString &folder) : m_folder(QFile::encodeName(folder))
    {
        chmod(m_folder.constData(), 0555);
        // For an ordinary user the permissions suffice and nothing more is changed. The right to
        // override them is dropped only if a new file could still be made.
        if (takesNewFiles())
            m_overrideDropped = setPermissionOverride(false);
    }
    ~FolderWithoutNewFiles()
    {
        // Only a right dropped by the constructor is raised again. The folder then becomes
        // writable, without which its files could not be removed at the end of the test.
        if (m_overrideDropped)
            setPermissionOverride(true);
        chmod(m_folder.constData(), 0755);
    }

    bool takesNewFiles() const
    {
        const QByteArray probe = m_folder + "/probe";
        // Trying is the only sure test, as permission bits alone do not bind the superuser. O_EXCL
        // makes the call fail rather than open an existing file, and the probe is removed at once
        // so that it does not appear in a listing of the folder.
        const int fd = open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0)
            return false;
        close(fd);
        unlink(probe.constData());
        return true;
    }

private:
    // Switches the right in the effective set and leaves the permitted set alone, which is what
    // allows it to be raised again later. Returns false when either system call fails.
    static bool setPermissionOverride(bool on)
    {
        // Process number 0 means the calling thread. This version of the interface describes the
        // rights in two 32-bit words, hence the array of two; a single element would let the
        // kernel write past its end.
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2]{};
        // The present sets are read first, because capset replaces them whole and the other rights
        // have to stay.
        if (syscall(SYS_capget, &header, data) != 0)
            return false;
        const __u32 dacOverride = 1u << CAP_DAC_OVERRIDE;
        data[0].effective = on ? data[0].effective | dacOverride : data[0].effective & ~dacOverride;
        return syscall(SYS_capset, &header, data) == 0;
    }

    QByteArray m_folder;
    bool m_overrideDropped = false;
};

} // namespace

class TestScriptEdit : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so files written by one test or row are still there for
    // the next. A test that needs a certain content writes it first.
    QTemporaryDir m_dir;

    static std::unique_ptr<ScriptEdit> muParserEdit(const QString &text)
    {
        auto edit = std::make_unique<ScriptEdit>(new MuParserScripting(nullptr), nullptr,
                                                 QStringLiteral("Notes1"));
        edit->setPlainText(text);
        return edit;
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    // The column "cursor" is where the run leaves the cursor, at the start of the line below the
    // value. For "1\n2+3\n7" the code ends at 5 and "\n#> 5\n" adds 6, giving 11; the line feed
    // before "7" stays, so an empty line remains. In the last row only "1+1" is selected, and the
    // value is 2 rather than the 14 of the whole line.
    void evaluateWritesTheValueBelowTheCode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("cursor");
        // In double precision the sum is slightly above 0.3 and would show as 0.30000000000000004
        // with 17 digits.
        QTest::newRow("15 digits") << "0.1+0.2" << 0 << -1 << "0.1+0.2\n#> 0.3\n" << 15;
        QTest::newRow("current line") << "1\n2+3\n7" << 3 << -1 << "1\n2+3\n#> 5\n\n7" << 11;
        QTest::newRow("two selected lines")
            << "a=2\na*3\nx" << 7 << 0 << "a=2\na*3\n#> 6\n\nx" << 13;
        QTest::newRow("selection within a line") << "12+1+1" << 6 << 3 << "12+1+1\n#> 2\n" << 12;
    }

    void evaluateWritesTheValueBelowTheCode()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(int, anchor);
        QFETCH(QString, result);
        QFETCH(int, cursor);
        auto edit = muParserEdit(text);
        placeCursor(*edit, position, anchor);
        edit->evaluate();
        QCOMPARE(edit->toPlainText(), result);
        QCOMPARE(edit->textCursor().position(), cursor);
        QVERIFY(!edit->textCursor().hasSelection());
        // The code turns green, the value and the lines below keep the plain background.
        const int firstCode = edit->document()
                                  ->findBlock(qMin(position, anchor < 0 ? position : anchor))
                                  .blockNumber();
        QCOMPARE(background(*edit, firstCode), success);
        QCOMPARE(background(*edit, edit->textCursor().blockNumber() - 1), QColor());
        QCOMPARE(background(*edit, edit->textCursor().blockNumber()), QColor());
    }

    void shortcutsActWhileTheEditorHasTheFocus()
    {
        auto edit = muParserEdit(QStringLiteral("2+3"));
        edit->show();
        edit->activateWindow();
        // Key events reach a shortcut only in the active window, and activation takes effect some
        // time after the request.
        QVERIFY(QTest::qWaitForWindowActive(edit.get()));
        edit->setFocus();
        QTest::keyClick(edit.get(), Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(edit->toPlainText(), QStringLiteral("2+3\n#> 5\n"));
    }

    void errorIsInsertedAndSelected()
    {
        auto edit = muParserEdit(QStringLiteral("1+\n5"));
        edit->evaluate();
        const QString message = selection(*edit);
        // The selection includes the line feed before the message. The prefix "\n#> " is 4
        // characters long, so a longer selection proves that there is some error text behind it.
        QVERIFY2(message.startsWith(QLatin1String("\n#> ")) && message.size() > 4,
                 qPrintable(message));
        QVERIFY(!message.mid(1).contains(QLatin1Char('\n')));
        // Unlike a value, an error gets no line feed of its own at the end: the one in front of
        // "5" already follows it.
        QCOMPARE(edit->toPlainText(), QStringLiteral("1+") + message + QStringLiteral("\n5"));
        QCOMPARE(background(*edit, 0), failure);
        QCOMPARE(background(*edit, 1), QColor());
    }

    void namesRunsAfterTheirFirstLine()
    {
        ScriptEdit edit(new FakeScripting, nullptr, QStringLiteral("Notes7"));
        edit.setPlainText(QStringLiteral("a\nb\n\nprint x"));
        placeCursor(edit, 4);
        edit.execute();
        QCOMPARE(FakeScript::lastName, QStringLiteral("<Notes7:3>"));
        // An empty line runs too and is coloured.
        QCOMPARE(background(edit, 2), success);
        placeCursor(edit, 1, 3);
        edit.evaluate();
        QCOMPARE(FakeScript::lastName, QStringLiteral("<Notes7:1>"));
        edit.executeAll();
        QCOMPARE(FakeScript::lastName, QStringLiteral("<Notes7>"));
    }

    void multiLineValuesAndMessagesGetAPrefixOnEveryLine()
    {
        ScriptEdit edit(new FakeScripting, nullptr, QStringLiteral("Notes1"));
        edit.setPlainText(QStringLiteral("one|two"));
        edit.evaluate();
        QCOMPARE(edit.toPlainText(), QStringLiteral("one|two\n#> one\n#> two\n"));

        edit.setPlainText(QStringLiteral("fail bad|worse"));
        edit.execute();
        // Every line of the message is prefixed and all of them end up selected, so the whole
        // message can be removed with one key.
        QCOMPARE(edit.toPlainText(), QStringLiteral("fail bad|worse\n#> bad\n#> worse"));
        QCOMPARE(selection(edit), QStringLiteral("\n#> bad\n#> worse"));
        QCOMPARE(background(edit, 0), failure);
    }

    // Both rows select the two print lines, 8 + 7 = 15 characters, and differ only in the end at
    // which the cursor stands. Output must go below the selection either way; following the cursor
    // would put it above the code in the second row.
    void printedOutputStartsOnANewLineAndContinues_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("anchor");
        QTest::newRow("selected downwards") << 15 << 0;
        QTest::newRow("selected upwards") << 0 << 15;
    }

    void printedOutputStartsOnANewLineAndContinues()
    {
        QFETCH(int, position);
        QFETCH(int, anchor);
        ScriptEdit edit(new FakeScripting, nullptr, QStringLiteral("Notes1"));
        edit.setPlainText(QStringLiteral("print a\nprint b\nend"));
        placeCursor(edit, position, anchor);
        edit.execute();
        // The first print opens a new line and the second continues it, since neither text brings
        // a line feed: "a" and "b" become "ab".
        QCOMPARE(edit.toPlainText(), QStringLiteral("print a\nprint b\nab\nend"));
        QCOMPARE(background(edit, 0), success);
        QCOMPARE(background(edit, 1), success);
    }

    void editingARunLineClearsItsColour()
    {
        auto edit = muParserEdit(QStringLiteral("1+1\n2+2"));
        edit->execute();
        placeCursor(*edit, 4);
        edit->execute();
        QCOMPARE(background(*edit, 0), success);
        QCOMPARE(background(*edit, 1), success);
        // Position 3 is the end of the first line, so the edit makes it "1+10" and belongs to that
        // line alone. The second line keeps its colour because its text is still what was run.
        placeCursor(*edit, 3);
        edit->insertPlainText(QStringLiteral("0"));
        QCOMPARE(background(*edit, 0), QColor());
        QCOMPARE(background(*edit, 1), success);
    }

    void returnCarriesTheIndentationOver_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("next");
        QTest::newRow("blanks and a tab") << "  \tx=1"
                                          << "  \t";
        QTest::newRow("no indentation") << "x=1"
                                        << "";
    }

    void returnCarriesTheIndentationOver()
    {
        QFETCH(QString, line);
        QFETCH(QString, next);
        auto edit = muParserEdit(line);
        edit->moveCursor(QTextCursor::End);
        QTest::keyClick(edit.get(), Qt::Key_Return);
        QCOMPARE(edit->toPlainText(), line + QLatin1Char('\n') + next);
        QCOMPARE(edit->textCursor().position(), edit->toPlainText().size());
    }

    // A selection is wrapped and the cursor goes behind the closing bracket, at 10 in
    // "y=sin(x+1)". With nothing selected it goes between the brackets, at 6 in "y=sin()x+1",
    // ready for the argument.
    void insertFunctionWrapsTheSelection_data()
    {
        QTest::addColumn<int>("anchor");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("cursor");
        QTest::newRow("selection") << 2 << "y=sin(x+1)" << 10;
        QTest::newRow("nothing selected") << -1 << "y=sin()x+1" << 6;
    }

    void insertFunctionWrapsTheSelection()
    {
        QFETCH(int, anchor);
        QFETCH(QString, result);
        QFETCH(int, cursor);
        auto edit = muParserEdit(QStringLiteral("y=x+1"));
        // With a selection the cursor stands at 5, the end of "x+1"; otherwise at 2, just before
        // the "x".
        placeCursor(*edit, anchor < 0 ? 2 : 5, anchor);
        edit->insertFunction(QStringLiteral("sin"));
        QCOMPARE(edit->toPlainText(), result);
        QCOMPARE(edit->textCursor().position(), cursor);
    }

    // Functions that share an initial go into a submenu named after it, while one that is alone
    // with its initial stands directly in the list. Where all initials differ there are no
    // submenus. The autoexec entry appears only for an editor inside a note.
    void contextMenuOffersCommandsAndFunctions_data()
    {
        QTest::addColumn<QStringList>("functions");
        QTest::addColumn<bool>("inNote");
        QTest::addColumn<QString>("outline");
        QTest::newRow("grouped by initial")
            << QStringList{"abs", "acos", "bessel_j0", "ceil", "cos"} << false
            << "&Functions[a[abs acos] bessel_j0 c[ceil cos]]";
        QTest::newRow("all initials differ, in a note")
            << QStringList{"abs", "bessel_j0", "cos"} << true
            << "Auto&exec &Functions[abs bessel_j0 cos]";
    }

    void contextMenuOffersCommandsAndFunctions()
    {
        QFETCH(QStringList, functions);
        QFETCH(bool, inNote);
        QFETCH(QString, outline);
        auto *env = new FakeScripting(functions);
        std::unique_ptr<Note> note;
        std::unique_ptr<ScriptEdit> plain;
        ScriptEdit *edit = nullptr;
        if (inNote) {
            note = std::make_unique<Note>(env, QString(), nullptr, QStringLiteral("Notes1"));
            edit = note->textWidget();
        } else {
            plain = std::make_unique<ScriptEdit>(env, nullptr, QStringLiteral("Notes1"));
            edit = plain.get();
        }
        edit->setPlainText(QStringLiteral("x"));
        edit->selectAll();
        edit->window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(edit->window()));

        QString shown;
        QString help;
        // The menu runs its own event loop and sendEvent() returns only when it is closed. The
        // timer therefore has to be set beforehand; it fires inside that loop.
        QTimer::singleShot(0, this, [&]() {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            // The global scope is named because the local variable from the data table hides the
            // function.
            shown = ::outline(menu);
            for (QAction *action : menu->actions()) {
                if (action->text() == QLatin1String("Auto&exec"))
                    action->trigger();
                if (action->menu() && action->text() == QLatin1String("&Functions")) {
                    // The last entry is "cos" in both rows, once inside the submenu "c" and once
                    // directly in the list, so the checks below hold for either layout.
                    QAction *last = action->menu()->actions().constLast();
                    if (last->menu())
                        last = last->menu()->actions().constLast();
                    help = last->whatsThis();
                    last->trigger();
                }
            }
            menu->close();
        });
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5),
                                  edit->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(edit->viewport(), &request);

        const QStringList commands{"&Print",   "&Import",      "&Export",
                                   "E&xecute", "Execute &All", "&Evaluate Expression"};
        // A part of the outline is looked for, as the menu may hold further entries around these.
        QVERIFY2(shown.contains(commands.join(QLatin1Char(' ')) + QLatin1Char(' ') + outline),
                 qPrintable(shown));
        QCOMPARE(help, QStringLiteral("help on cos"));
        // The text was selected in full, so the chosen function wraps it.
        QCOMPARE(edit->toPlainText(), QStringLiteral("cos(x)"));
        if (note)
            QVERIFY(note->autoexec());
    }

    void exportWritesUtf8AndImportInsertsAtTheCursor()
    {
        auto edit = muParserEdit(QStringLiteral("µ = 1\nx"));
        const QString file = path(QStringLiteral("plain"));
        // A name given directly is used as it is, without a suffix.
        QCOMPARE(edit->exportASCII(file), file);
        QCOMPARE(contents(file), QByteArray("\xc2\xb5 = 1\nx"));

        write(path(QStringLiteral("in.txt")), "first\r\nsecond");
        placeCursor(*edit, 1);
        QCOMPARE(edit->importASCII(path(QStringLiteral("in.txt"))), path(QStringLiteral("in.txt")));
        // The line end "\r\n" arrives as a single line feed, and the last line gets one although
        // the file has none there. The text goes in at position 1, behind the "µ".
        QCOMPARE(edit->toPlainText(), QStringLiteral("µfirst\nsecond\n = 1\nx"));
    }

    void unreadableAndUnwritableFilesAreReported()
    {
        auto edit = muParserEdit(QStringLiteral("keep"));
        const QString missing = path(QStringLiteral("missing.txt"));
        {
            // The scope limits the answer object to one message box, so the second failure below
            // gets its own.
            MessageBoxAnswer box(QStringLiteral("OK"));
            QCOMPARE(edit->importASCII(missing), QString());
            QVERIFY(box.answered);
            QCOMPARE(box.title, QStringLiteral("Error Opening File"));
            QCOMPARE(box.text,
                     QStringLiteral("Could not open file \"%1\" for reading.").arg(missing));
        }
        const QString unwritable = path(QStringLiteral("no/such/folder.txt"));
        {
            MessageBoxAnswer box(QStringLiteral("OK"));
            QCOMPARE(edit->exportASCII(unwritable), QString());
            QVERIFY(box.answered);
            QCOMPARE(box.title, QStringLiteral("File Save Error"));
            QVERIFY(box.text.contains(unwritable));
        }
        QCOMPARE(edit->toPlainText(), QStringLiteral("keep"));
    }

    // A failed export once replaced the old file by the part written, or wrote into it.
    void failedExportKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("disk full part way") << "full";
        QTest::newRow("folder takes no new file") << "folder";
    }

    void failedExportKeepsTheOldFile()
    {
        QFETCH(QString, failure);
        // A folder of its own, because one row changes its permissions and the listing at the end
        // must show nothing but the file of this test.
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("note.txt"));
        write(file, "before");
        // More than the file's write buffer holds, so that the bytes go out at once.
        auto edit = muParserEdit(QString(20000, QLatin1Char('x')));
        // Starts as the file name, so that the final check passes only if the export really
        // returned an empty string.
        QString result = file;
        {
            MessageBoxAnswer box(QStringLiteral("OK"));
            if (failure == QLatin1String("full")) {
                // 20000 bytes do not fit into 4096, so writing fails part way. The limit ends with
                // this block, before the results are read.
                const FileSizeLimit limit(4096);
                result = edit->exportASCII(file);
            } else {
                const FolderWithoutNewFiles locked(folder.path());
                if (locked.takesNewFiles())
                    QSKIP("this folder cannot be kept from taking new files");
                result = edit->exportASCII(file);
            }
            QVERIFY(box.answered);
            QCOMPARE(box.title, QStringLiteral("File Save Error"));
        }
        QCOMPARE(result, QString());
        QCOMPARE(contents(file), QByteArray("before"));
        // No partly written or temporary file may stay behind.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("note.txt")});
    }

    // The text filter turns "old" into "old.txt", and the question about replacing concerns that
    // name. A name that already has a dot is left alone, and the other two filters add nothing. An
    // empty "replace" means that no question is expected, an empty "written" that the export is
    // given up.
    void exportDialogAddsTheSuffixBeforeAskingToReplace_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("replace");
        QTest::addColumn<QString>("written");
        QTest::newRow("text filter, replaced") << "old"
                                               << "Text (*.txt *.TXT)"
                                               << "&Yes"
                                               << "old.txt";
        QTest::newRow("text filter, kept") << "old"
                                           << "Text (*.txt *.TXT)"
                                           << "&No"
                                           << "";
        QTest::newRow("language filter") << "script"
                                         << "Fake Source (*.fk)"
                                         << ""
                                         << "script";
        QTest::newRow("all files") << "fresh"
                                   << "All Files (*)"
                                   << ""
                                   << "fresh";
        QTest::newRow("name with a dot") << "results.dat"
                                         << "Text (*.txt *.TXT)"
                                         << ""
                                         << "results.dat";
    }

    void exportDialogAddsTheSuffixBeforeAskingToReplace()
    {
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, replace);
        QFETCH(QString, written);
        const QString existing = path(QStringLiteral("old.txt"));
        // Written anew for each row, since the first row replaces its content with "after".
        write(existing, "before");
        ScriptEdit edit(new FakeScripting, nullptr, QStringLiteral("Notes1"));
        edit.setPlainText(QStringLiteral("after"));

        // Created only for rows that expect the question and declared outside the condition, so
        // that it is still there when the export asks.
        std::unique_ptr<MessageBoxAnswer> question;
        if (!replace.isEmpty())
            question = std::make_unique<MessageBoxAnswer>(replace);
        const FileDialogAnswer answer(path(typed), filter);
        const QString result = edit.exportASCII();
        QVERIFY(answer.answered());
        QCOMPARE(answer.filters,
                 (QStringList{"Text (*.txt *.TXT)", "Fake Source (*.fk)", "All Files (*)"}));
        if (question) {
            QVERIFY(question->answered);
            QVERIFY(question->text.contains(QLatin1String("old.txt")));
        }
        // Refusing to replace counts as cancelling: the result is empty and the old content stays.
        QCOMPARE(result, written.isEmpty() ? QString() : path(written));
        QCOMPARE(contents(existing),
                 QByteArray(written == QLatin1String("old.txt") ? "after" : "before"));
        if (!written.isEmpty())
            QCOMPARE(contents(path(written)), QByteArray("after"));
    }

    void importDialogCancelledChangesNothing()
    {
        auto edit = muParserEdit(QStringLiteral("keep"));
        // Without a file name the answer object cancels the dialog.
        const FileDialogAnswer answer;
        QCOMPARE(edit->importASCII(), QString());
        QVERIFY(answer.answered());
        QCOMPARE(edit->toPlainText(), QStringLiteral("keep"));
    }

    void exportPdfWritesAPdfFile()
    {
        auto edit = muParserEdit(QStringLiteral("x = 1"));
        const QString file = path(QStringLiteral("note.pdf"));
        edit->exportPDF(file);
        // A PDF file starts with these four characters; the rest of the content is not compared.
        QVERIFY(contents(file).startsWith("%PDF"));
    }

    void rejectedPrintDialogPrintsNothing()
    {
        auto edit = muParserEdit(QStringLiteral("x = 1"));
        // print() blocks in its dialog, so the answer must be in place first. It also checks that
        // the dialog is the one for printing.
        ModalDialogAnswerer answer([](QDialog *dialog) {
            QVERIFY(qobject_cast<QPrintDialog *>(dialog));
            dialog->reject();
        });
        edit->print();
        QVERIFY(answer.seen());
    }

    void languageSwitchBringsANewScript()
    {
        // The pointer clears itself on deletion, which shows below that the editor held the only
        // count on its old environment and gave it back.
        QPointer<ScriptingEnv> old = new MuParserScripting(nullptr);
        auto edit = std::make_unique<ScriptEdit>(old, nullptr, QStringLiteral("Notes1"));
        auto *fake = new FakeScripting;
        {
            ScriptingChangeEvent event(fake);
            QCoreApplication::sendEvent(edit.get(), &event);
        }
        QCOMPARE(edit->scriptingEnv(), fake);
        QVERIFY(!old);
        edit->setPlainText(QStringLiteral("print out"));
        // The output can come only from FakeScript, so the editor has made a new script in the new
        // language. Its name still begins with that of the editor.
        edit->execute();
        QCOMPARE(edit->toPlainText(), QStringLiteral("print out\nout"));
        QCOMPARE(FakeScript::lastName, QStringLiteral("<Notes1:1>"));
    }
};

QTEST_MAIN(TestScriptEdit)
#include "tst_ScriptEdit.moc"
