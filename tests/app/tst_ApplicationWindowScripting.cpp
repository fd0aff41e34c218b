/*
 * Drives a main window through switches, restarts and failures of its scripting environment and
 * checks which object holds which environment afterwards. A switch gives the main window its new
 * environment at once, while other users get it from posted ScriptingChangeEvents, so the tests
 * compare the state before and after those events are delivered. The old environment has to live
 * until its last user has moved on, which QPointers watch. CountingWindow stands between the tests
 * and the real environments: it counts requests and can hand out environments that refuse to
 * start. Message boxes are caught by recorders that are set up before the error is raised.
 */
#include "app/ApplicationWindow.h"
#include "app/ScriptingCommands.h"
#include "common/FolderWithRow.h"
#include "common/MessageBoxAnswer.h"
#include "common/MessageBoxRecorder.h"
#include "core/Project.h"
#include "core/column/Column.h"
#include "dialogs/ScriptingLangDialog.h"
#include "scripting/Note.h"
#include "scripting/Script.h"
#include "scripting/ScriptEdit.h"
#include "scripting/ScriptingChangeEvent.h"
#include "scripting/ScriptingEnv.h"
#include "table/Table.h"
#include "widgets/Folder.h"
#include "widgets/Workspace.h"

#include <QDockWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

//! A scriptable object below the main window, following language switches as windows and
//! fits do.
template <typename Base>
class Scripted : public Base, public scripted
{
public:
    // The parent owns the object, so tests create it with a bare new, and it also places the
    // object below the main window.
    Scripted(ScriptingEnv *env, Base *parent) : Base(parent), scripted(env) { }

protected:
    void customEvent(QEvent *event) override
    {
        // QObject hands events of user types to customEvent(). The type is tested first because
        // the static_cast checks nothing itself.
        if (event->type() == ScriptingChangeEvent::EventType)
            scriptingChangeEvent(static_cast<ScriptingChangeEvent *>(event));
    }
};

//! An environment of a language that cannot start.
class FailingEnv : public ScriptingEnv
{
public:
    // Passes on the language name the tests ask for, so a failure comes from initialize() alone
    // and not from an unknown language.
    explicit FailingEnv(ApplicationWindow *parent) : ScriptingEnv(parent, "muParser") { }
    bool initialize() override { return false; }
};

//! A main window whose scripting commands count the environments they ask for and can be made
//! to get ones that fail to start.
class CountingWindow : public ApplicationWindow
{
public:
    // Counts requests that end in a failing environment too. The default environment is not
    // counted, as it exists before the maker is installed.
    int created = 0;
    // Read at each request, so a test can start with a working environment and let a later switch
    // fail.
    bool failing = false;
    // Turns null when the environment is destroyed, which shows whether a rejected one was cleaned
    // up.
    QPointer<ScriptingEnv> lastCreated;

    CountingWindow()
    {
        // Runs after the base constructor, which has made the default environment by then; created
        // is therefore still 0 when a test begins.
        scriptingCommands().setEnvironmentMaker([this](const QString &lang) {
            ++created;
            lastCreated = failing ? new FailingEnv(this) : newScriptingEnv(lang);
            return lastCreated.data();
        });
    }
};

//! A note of \a main that runs when notes are executed, with code whose run writes below it.
Note *autoexecNote(ApplicationWindow *main, Folder *folder)
{
    Note *note = main->newNote();
    // The note leaves the project folder before it joins the other one, so that it is listed in
    // one folder at a time.
    if (folder != main->projectFolder()) {
        main->projectFolder()->removeWindow(note);
        folder->addWindow(note);
    }
    // An incomplete expression makes a run visible: executing appends a line starting with "#> ",
    // so a text that is still "1+" means the note was not run.
    note->setText(QStringLiteral("1+"));
    note->setAutoexec(true);
    return note;
}

} // namespace

class TestApplicationWindowScripting : public QObject
{
    Q_OBJECT

private:
    // Made anew by init() and destroyed by cleanup() around each test function and data row, so
    // counts, windows and environments do not carry over.
    std::unique_ptr<CountingWindow> m_main;

private slots:
    void init() { m_main = std::make_unique<CountingWindow>(); }
    void cleanup() { m_main.reset(); }

    void startsWithTheDefaultLanguage()
    {
        ScriptingEnv *env = m_main->scriptingEnv();
        QVERIFY(env);
        QCOMPARE(env->objectName(), QStringLiteral("muParser"));
        QCOMPARE(env->application(), m_main.get());
    }

    void sameLanguageStaysWithoutForce()
    {
        ScriptingEnv *env = m_main->scriptingEnv();
        QVERIFY(m_main->setScriptingLang(QStringLiteral("muParser")));
        QCOMPARE(m_main->scriptingEnv(), env);
        // The same pointer alone would not rule out an environment that was made and thrown away;
        // the count of 0 does.
        QCOMPARE(m_main->created, 0);
    }

    void forcedSwitchMovesEveryUser()
    {
        // A QPointer, because the old environment is expected to be gone at the end and a plain
        // pointer could not tell.
        QPointer<ScriptingEnv> old = m_main->scriptingEnv();
        auto *widget = new Scripted<QWidget>(old, m_main.get());
        // Fits are objects below the main window, but no widgets.
        auto *object = new Scripted<QObject>(old, m_main.get());
        QVERIFY(m_main->setScriptingLang(QStringLiteral("muParser"), true));
        // An override cursor applies to the whole application until it is restored, so a null here
        // means the switch left none behind.
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(m_main->created, 1);

        ScriptingEnv *env = m_main->scriptingEnv();
        QVERIFY(env != old.data());
        QCOMPARE(env->objectName(), QStringLiteral("muParser"));
        // The events are posted, not sent: both users still hold the old environment, which must
        // therefore outlive the switch itself.
        QCOMPARE(widget->scriptingEnv(), old.data());
        QCOMPARE(object->scriptingEnv(), old.data());
        // A null receiver delivers the pending events of this one type to all objects, without
        // running the rest of the event loop.
        QCoreApplication::sendPostedEvents(nullptr, ScriptingChangeEvent::EventType);
        QCOMPARE(widget->scriptingEnv(), env);
        QCOMPARE(object->scriptingEnv(), env);
        // With both users moved on, nothing keeps the old environment alive.
        QVERIFY(!old);
    }

    void failedStartKeepsTheEnvironment()
    {
        ScriptingEnv *old = m_main->scriptingEnv();
        m_main->failing = true;
        // Forced, since asking for the current language without force succeeds without a new
        // environment and would not reach the failure.
        QVERIFY(!m_main->setScriptingLang(QStringLiteral("muParser"), true));
        QCOMPARE(m_main->created, 1);
        // The environment that failed to start was destroyed, not left as a child of the main
        // window.
        QVERIFY(!m_main->lastCreated);
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(m_main->scriptingEnv(), old);

        // Keeping the pointer is not enough: the old environment must still evaluate, here 1+2 to
        // 3.
        const std::unique_ptr<Script> script =
            m_main->newScript(QStringLiteral("1+2"), m_main.get(), QStringLiteral("x"));
        QVERIFY(script);
        QCOMPARE(script->eval().toDouble(), 3.0);
        MessageBoxRecorder boxes;
        // Raised by hand to test the connection to the main window. Exactly one recorded text
        // shows that the failed switch neither cut nor doubled it.
        emit old->error(QStringLiteral("still here"), QString(), 0);
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Kelvaro - Script Error: still here")});
    }

    void restartRunsTheTopFolderNotesOnTheNewEnvironment()
    {
        QPointer<ScriptingEnv> old = m_main->scriptingEnv();
        Note *top = autoexecNote(m_main.get(), m_main->projectFolder());
        Note *plain = autoexecNote(m_main.get(), m_main->projectFolder());
        // Same folder and same code as the first note, so the autoexec flag is the one difference
        // between the note that runs and this one.
        plain->setAutoexec(false);
        Note *below = autoexecNote(m_main.get(),
                                   folderWithRow(m_main->projectFolder(), QStringLiteral("Sub")));
        MessageBoxRecorder boxes;

        m_main->restartScriptingEnv();
        QCOMPARE(m_main->created, 1);
        ScriptingEnv *env = m_main->scriptingEnv();
        QVERIFY(env != old.data());
        QCOMPARE(env->objectName(), QStringLiteral("muParser"));
        // The run wrote below the code of the top folder's note, with a script of the new
        // environment; the others were left alone.
        QCOMPARE(top->textWidget()->scriptingEnv(), env);
        QVERIFY(top->text().startsWith(QLatin1String("1+\n#> ")));
        QCOMPARE(plain->text(), QStringLiteral("1+"));
        QCOMPARE(below->text(), QStringLiteral("1+"));
        // The expression does fail, but a note writes its error into its own text and shows no
        // box.
        QVERIFY(boxes.boxes.isEmpty());

        QCoreApplication::sendPostedEvents(nullptr, ScriptingChangeEvent::EventType);
        QVERIFY(!old);
        // A second connection to the new environment would show the same error twice; the list
        // holds it once.
        emit env->error(QStringLiteral("once"), QString(), 0);
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Kelvaro - Script Error: once")});
    }

    void failedRestartTellsTheUser()
    {
        ScriptingEnv *old = m_main->scriptingEnv();
        // This note would run after a successful restart. Its unchanged "1+" at the end shows that
        // a failed restart executes nothing.
        Note *note = autoexecNote(m_main.get(), m_main->projectFolder());
        m_main->failing = true;
        MessageBoxRecorder boxes;
        m_main->restartScriptingEnv();
        QCOMPARE(boxes.texts(),
                 QStringList{QStringLiteral(
                     "Scripting Error: Scripting language \"muParser\" failed to initialize.")});
        QCOMPARE(boxes.boxes.first().icon, QMessageBox::Critical);
        QCOMPARE(m_main->scriptingEnv(), old);
        QCOMPARE(note->text(), QStringLiteral("1+"));
    }

    void queuedSwitchesHandOverLiveEnvironments()
    {
        // Two users of the environments besides the main window, so each old environment has to
        // last until both notes have left it.
        const QList<Note *> notes{m_main->newNote(), m_main->newNote()};
        QPointer<ScriptingEnv> first = m_main->scriptingEnv();
        QVERIFY(m_main->setScriptingLang(QStringLiteral("muParser"), true));
        QPointer<ScriptingEnv> second = m_main->scriptingEnv();
        // The second switch happens before any event of the first is delivered, so the notes still
        // hold the first environment while the main window is two ahead.
        QVERIFY(m_main->setScriptingLang(QStringLiteral("muParser"), true));
        ScriptingEnv *last = m_main->scriptingEnv();
        // The first switch's events still carry the second environment, which the main
        // window has let go of already.
        QVERIFY(second);

        // Delivers the events of both switches in the order they were posted: the notes go from
        // the first environment to the second and then to the last.
        QCoreApplication::processEvents();
        QVERIFY(!first);
        QVERIFY(!second);
        for (Note *note : notes) {
            QCOMPARE(note->textWidget()->scriptingEnv(), last);
            note->setText(QStringLiteral("1+"));
            // Running the note shows that the environment it ended up with works, beyond being the
            // right pointer.
            note->executeAll();
            QVERIFY(note->text().startsWith(QLatin1String("1+\n#> ")));
        }
    }

    void printedTextIsDropped()
    {
        MessageBoxRecorder boxes;
        emit m_main->scriptingEnv()->print(QStringLiteral("printed"));
        QVERIFY(boxes.boxes.isEmpty());
        QVERIFY(m_main->resultsLog().isEmpty());
        // isVisibleTo() asks whether the log would show if the main window did. The window is
        // never shown in this test, so isVisible() would be false in any case.
        QVERIFY(!m_main->logWindow()->isVisibleTo(m_main.get()));
    }

    void languageDialogOpensWithoutBlocking()
    {
        m_main->show();
        // Returns while the dialog is still open; a blocking dialog would hold the test here until
        // someone closed it.
        m_main->showScriptingLangDialog();
        const QList<ScriptingLangDialog *> dialogs = m_main->findChildren<ScriptingLangDialog *>();
        QCOMPARE(dialogs.size(), 1);
        ScriptingLangDialog *dialog = dialogs.first();
        QCOMPARE(dialog->scriptingEnv(), m_main->scriptingEnv());
        QVERIFY(!dialog->isModal());
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QCOMPARE(dialog->windowState(), Qt::WindowNoState);
        dialog->close();
        // Closing leaves the same dialog object among the children of the main window.
        QCOMPARE(m_main->findChildren<ScriptingLangDialog *>(), dialogs);
    }

    void refusedLanguageKeepsTheEnvironment_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<bool>("force");
        QTest::newRow("unknown") << "Python" << false;
        // Language names are compared with their case, so "MuParser" is as unknown as "Python".
        QTest::newRow("wrong case") << "MuParser" << true;
        QTest::newRow("empty") << QString() << false;
        // Even with force an empty name is refused and does not stand for the current language.
        QTest::newRow("empty, forced") << QString() << true;
    }

    void refusedLanguageKeepsTheEnvironment()
    {
        QFETCH(QString, lang);
        QFETCH(bool, force);
        ScriptingEnv *env = m_main->scriptingEnv();
        QVERIFY(!m_main->setScriptingLang(lang, force));
        QCOMPARE(m_main->scriptingEnv(), env);
        QVERIFY(!QApplication::overrideCursor());
    }

    void scriptErrorsShowACriticalBox_data()
    {
        QTest::addColumn<bool>("switched");
        QTest::newRow("default environment") << false;
        // A switch has to connect the new environment to the message box just as the first one was
        // connected.
        QTest::newRow("switched environment") << true;
    }

    void scriptErrorsShowACriticalBox()
    {
        QFETCH(bool, switched);
        if (switched)
            QVERIFY(m_main->setScriptingLang(QStringLiteral("muParser"), true));
        // The box opens and is answered while the emit below is still running, so the answer has
        // to be prepared first.
        MessageBoxAnswer answer(QStringLiteral("OK"));
        emit m_main->scriptingEnv()->error(QStringLiteral("Unexpected end of expression"),
                                           QStringLiteral("<Table1>"), 3);
        QVERIFY(answer.answered);
        QCOMPARE(answer.title, QStringLiteral("Kelvaro - Script Error"));
        QCOMPARE(answer.text, QStringLiteral("Unexpected end of expression"));
        QCOMPARE(answer.buttons, QStringList{QStringLiteral("OK")});
    }

    // Typed into the worksheet's formula box and applied, as the user does.
    void columnFormulaWithAnUnknownNameIsShownAndChangesNothing()
    {
        Table *table = m_main->newTable(QStringLiteral("Table1"), 3, 2);
        table->column(1)->replaceValues(0, {4, 5, 6});
        QUndoStack *stack = m_main->project()->undoStack();
        // Taken after the cells are filled, so that a step added by the formula alone would change
        // the count.
        const int steps = stack->count();
        // Rows 0 to 2 of column 1, the column that holds 4, 5 and 6.
        table->setCellsSelected(0, 1, 2, 1);
        table->findChild<QTextEdit *>(QStringLiteral("formula_box"))
            ->setPlainText(QStringLiteral("x^2"));
        const MessageBoxRecorder boxes;
        // The signal is emitted directly, which runs the button's slot without a mouse event or a
        // visible window.
        emit table->findChild<QPushButton *>(QStringLiteral("set_formula_button"))->pressed();
        QCOMPARE(boxes.texts(),
                 QStringList{QStringLiteral(
                     "Kelvaro - Script Error: Unexpected token \"x\" found at position 0.")});
        // The last row still has its 6, no formula was recorded and no undo step was added: the
        // error came before anything was written.
        QCOMPARE(table->cell(2, 1), 6.0);
        QCOMPARE(table->column(1)->formulaAt(0), QString());
        QCOMPARE(stack->count(), steps);
    }

    void loadScriptOpensTheFileInANewWindow_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("execute");
        // The suffix asks for a language that no environment provides.
        QTest::newRow("python suffix, executed") << "x.PY" << true;
        QTest::newRow("plain text, not executed") << "x.txt" << false;
    }

    void loadScriptOpensTheFileInANewWindow()
    {
        QFETCH(QString, file);
        QFETCH(bool, execute);
        QTemporaryDir folder;
        const QString fileName = folder.filePath(file);
        QFile script(fileName);
        QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Text));
        // Under muParser an incomplete expression, whose error the run writes below it.
        script.write("1+");
        // Closed before loading, so that the text has left the buffer and is in the file.
        script.close();

        // The loaded window is deleted after its close, so a QPointer is needed to follow it to
        // the end.
        QPointer<ApplicationWindow> loaded = ApplicationWindow::loadScript(fileName, execute);
        QVERIFY(loaded && loaded != m_main.get());
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(loaded->scriptingEnv()->objectName(), QStringLiteral("muParser"));
        QVERIFY(loaded->isMaximized());
        QVERIFY(!loaded->isSaved());

        const QList<MyWidget *> windows = loaded->projectFolder()->windowsList();
        QCOMPARE(windows.size(), 1);
        auto *note = qobject_cast<Note *>(windows.first());
        QVERIFY(note);
        QCOMPARE(note->name(), fileName);
        QVERIFY(note->text().startsWith(QLatin1String("1+")));
        // Without execution the note holds just the text of the file; the "#> " line appears
        // exactly when a run was asked for.
        QCOMPARE(note->text().contains(QLatin1String("\n#> ")), execute);
        QVERIFY(m_main->projectFolder()->windowsList().isEmpty());

        // Marks the project as saved, since a window with unsaved changes could ask before it
        // closes.
        loaded->savedProject();
        loaded->close();
        // Deletion is left to the event loop, so the check is repeated until the pointer is null.
        QTRY_VERIFY(loaded.isNull());
    }
};

// The class is declared in a .cpp file, so the moc output has to be included below it, where the
// class is known.
QTEST_MAIN(TestApplicationWindowScripting)
#include "tst_ApplicationWindowScripting.moc"
