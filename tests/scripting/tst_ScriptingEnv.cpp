/*
 * Checks how a reference-counted ScriptingEnv is shared, switched and freed, along with the base
 * class defaults, the file filter and the registry that creates environments by name. Receivers,
 * scripts and change events each hold a count on their environment, while QPointer variables hold
 * none and so show the moment it is deleted. switchLanguage() delivers one change event at once
 * and posts the others, which lets a test decide through sendPostedEvents() when a queued switch
 * happens. A new environment starts uncounted, so a test hands it to a holder, counts it by hand
 * or deletes it.
 */
#include "scripting/ScriptingChangeEvent.h"
#include "scripting/ScriptingEnv.h"
#include "scripting/ScriptingLangManager.h"
#include "scripting/Script.h"
#include "scripting/scripted.h"

#include <QPointer>
#include <QtTest>

namespace {

//! A language with source files, to see the file filter.
class SourceFileEnv : public ScriptingEnv
{
public:
    SourceFileEnv(const char *name, const QStringList &extensions)
        : ScriptingEnv(nullptr, name), m_extensions(extensions)
    { }
    QStringList fileExtensions() const override { return m_extensions; }

private:
    QStringList m_extensions;
};

//! A scriptable object that follows language switches the way windows do.
class Receiver : public QObject, public scripted
{
public:
    explicit Receiver(ScriptingEnv *env) : scripted(env) { }

protected:
    // The change event has type 1000, which is QEvent::User, and QObject::event() passes events
    // from that value upwards to customEvent().
    void customEvent(QEvent *event) override
    {
        // Other user events would arrive here too, so the type has to be checked before the
        // static_cast.
        if (event->type() == ScriptingChangeEvent::EventType)
            scriptingChangeEvent(static_cast<ScriptingChangeEvent *>(event));
    }
};

//! The main window's part of a switch: itself at once, every other user by a queued event.
void switchLanguage(Receiver *mainWindow, const QList<Receiver *> &widgets, ScriptingEnv *env)
{
    // The local event holds a count on env until this function returns, so env stays alive even
    // when nobody else uses it yet.
    ScriptingChangeEvent event(env);
    QCoreApplication::sendEvent(mainWindow, &event);
    // postEvent() takes ownership, so each widget needs an event of its own from the heap. Each of
    // these keeps env alive until it is delivered or discarded.
    for (Receiver *widget : widgets)
        QCoreApplication::postEvent(widget, new ScriptingChangeEvent(env));
}

QStringList methodSignatures(const QMetaObject &meta)
{
    QStringList signatures;
    // Starting at methodOffset() leaves out the methods inherited from the base classes, such as
    // deleteLater().
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        signatures << QString::fromLatin1(meta.method(i).methodSignature());
    return signatures;
}

} // namespace

class TestScriptingEnv : public QObject
{
    Q_OBJECT

private slots:
    // The environment lives on the stack, which works as long as nothing takes a count and drops
    // it again: reaching zero would make it delete itself.
    void neutralDefaults()
    {
        ScriptingEnv env(nullptr, "plain");
        QCOMPARE(env.objectName(), QStringLiteral("plain"));
        QVERIFY(!env.parent());
        QVERIFY(!env.application());
        QVERIFY(!env.initialized());
        QVERIFY(env.initialize());
        QVERIFY(!env.isRunning());
        QVERIFY(!env.newScript(QStringLiteral("1+1"), nullptr, QStringLiteral("<t>")));
        QVERIFY(env.stackTraceString().isEmpty());
        QVERIFY(env.mathFunctions().isEmpty());
        QVERIFY(env.mathFunctionDoc(QStringLiteral("sin")).isEmpty());
        QVERIFY(env.fileExtensions().isEmpty());
        QVERIFY(env.fileFilter().isEmpty());
        QVERIFY(!env.setQObject(&env, "o"));
        QVERIFY(!env.setInt(1, "i"));
        QVERIFY(!env.setDouble(1.0, "x"));
    }

    // moc lists signals before slots, each in order of declaration, so this fails when one is
    // added, removed, moved or given other parameter types.
    void signalsAndSlotsInOrder()
    {
        const QStringList expected{"error(QString,QString,int)",
                                   "print(QString)",
                                   "setQObject(QObject*,const char*)",
                                   "setInt(int,const char*)",
                                   "setDouble(double,const char*)",
                                   "clear()",
                                   "stopExecution()",
                                   "startExecution()",
                                   "incref()",
                                   "decref()"};
        QCOMPARE(methodSignatures(ScriptingEnv::staticMetaObject), expected);
    }

    void fileFilter_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QStringList>("extensions");
        QTest::addColumn<QString>("filter");
        // The closing ;; is the separator between filters in Qt's file dialogs, so more filters
        // can be appended directly.
        QTest::newRow("one extension")
            << QByteArray("Python") << QStringList{"py"} << "Python Source (*.py);;";
        QTest::newRow("two extensions")
            << QByteArray("Python") << QStringList{"py", "pyw"} << "Python Source (*.py *.pyw);;";
        // If the name were put in first and the extensions by a later arg() call, the %2 of the
        // name would be replaced as well.
        QTest::newRow("placeholder in the name stays")
            << QByteArray("L%2") << QStringList{"l"} << "L%2 Source (*.l);;";
        QTest::newRow("no source files") << QByteArray("muParser") << QStringList() << QString();
    }

    void fileFilter()
    {
        QFETCH(QByteArray, language);
        QFETCH(QStringList, extensions);
        QFETCH(QString, filter);
        SourceFileEnv env(language.constData(), extensions);
        QCOMPARE(env.fileFilter(), filter);
    }

    // The count runs 1, 2, 1 with the object alive and then reaches 0, where it deletes itself.
    // Had it started at 1, the second decref() would not be enough.
    void deletedExactlyWhenTheCountReachesZero()
    {
        QPointer<ScriptingEnv> env = new ScriptingEnv(nullptr, "counted");
        env->incref();
        env->incref();
        env->decref();
        QVERIFY(env);
        env->decref();
        QVERIFY(!env);

        // The same without counting by hand: the receiver takes the only count when it is
        // constructed and gives it back in its destructor.
        env = new ScriptingEnv(nullptr, "counted");
        auto *holder = new Receiver(env);
        QCOMPARE(holder->scriptingEnv(), env.data());
        QVERIFY(env);
        delete holder;
        QVERIFY(!env);
    }

    // A null environment is accepted at construction, so the switch has only a new count to take
    // and no old one to drop. Once the local event in switchLanguage() is gone the receiver is the
    // sole user, and the end of the block frees env.
    void objectWithoutEnvironmentTakesTheSwitchedOne()
    {
        QPointer<ScriptingEnv> env = new ScriptingEnv(nullptr, "late");
        {
            Receiver receiver(nullptr);
            QVERIFY(!receiver.scriptingEnv());
            switchLanguage(&receiver, {}, env);
            QCOMPARE(receiver.scriptingEnv(), env.data());
        }
        QVERIFY(!env);
    }

    void scriptKeepsItsEnvironmentAlive()
    {
        QPointer<ScriptingEnv> oldEnv = new ScriptingEnv(nullptr, "old");
        QPointer<ScriptingEnv> newEnv = new ScriptingEnv(nullptr, "new");
        Receiver mainWindow(oldEnv);
        auto *script = new Script(oldEnv, QStringLiteral("1"), nullptr, QStringLiteral("<s>"));
        QCOMPARE(script->environment(), oldEnv.data());

        // The old environment has two users here, the main window and the script. The switch takes
        // away the first, and deleting the script takes away the second.
        switchLanguage(&mainWindow, {}, newEnv);
        QCOMPARE(mainWindow.scriptingEnv(), newEnv.data());
        QVERIFY(oldEnv);
        delete script;
        QVERIFY(!oldEnv);
        QVERIFY(newEnv);
    }

    void lastUserToSwitchFreesTheOldEnvironment()
    {
        QPointer<ScriptingEnv> oldEnv = new ScriptingEnv(nullptr, "old");
        QPointer<ScriptingEnv> newEnv = new ScriptingEnv(nullptr, "new");
        Receiver mainWindow(oldEnv);
        Receiver widget(oldEnv);

        switchLanguage(&mainWindow, {&widget}, newEnv);
        QCOMPARE(mainWindow.scriptingEnv(), newEnv.data());
        QCOMPARE(widget.scriptingEnv(), oldEnv.data());
        QVERIFY(oldEnv);

        // Delivers just the change events queued for this widget, with no event loop running. Its
        // switch drops the last count on the old environment.
        QCoreApplication::sendPostedEvents(&widget, ScriptingChangeEvent::EventType);
        QCOMPARE(widget.scriptingEnv(), newEnv.data());
        QVERIFY(!oldEnv);
    }

    void queuedEventSurvivesASecondSwitch()
    {
        QPointer<ScriptingEnv> first = new ScriptingEnv(nullptr, "first");
        QPointer<ScriptingEnv> second = new ScriptingEnv(nullptr, "second");
        QPointer<ScriptingEnv> third = new ScriptingEnv(nullptr, "third");
        auto *mainWindow = new Receiver(first);
        auto *widget = new Receiver(first);

        switchLanguage(mainWindow, {widget}, second);
        switchLanguage(mainWindow, {widget}, third);
        // Only the event still queued for the widget holds the second environment now.
        QVERIFY(second);

        // Both queued events are delivered in the order of posting, so the widget goes from first
        // to second and on to third. Each step frees the environment left behind.
        QCoreApplication::sendPostedEvents(widget, ScriptingChangeEvent::EventType);
        QVERIFY(!first);
        QVERIFY(!second);
        QCOMPARE(widget->scriptingEnv(), third.data());

        // The third environment still has two users, the widget and the main window, and goes with
        // the later of them.
        delete widget;
        delete mainWindow;
        QVERIFY(!third);
    }

    // Deleting a QObject also deletes the events still posted to it, so the event has to give its
    // count back in its destructor, not when it is handled.
    void undeliveredEventReleasesItsEnvironment()
    {
        QPointer<ScriptingEnv> env = new ScriptingEnv(nullptr, "unused");
        auto *receiver = new Receiver(nullptr);
        QCoreApplication::postEvent(receiver, new ScriptingChangeEvent(env));
        QVERIFY(env);
        delete receiver;
        QVERIFY(!env);
    }

    // No receiver takes the environment over, so the event holds the only count and the end of the
    // block deletes it.
    void changeEventCarriesItsEnvironment()
    {
        ScriptingEnv *env = new ScriptingEnv(nullptr, "carried");
        QPointer<ScriptingEnv> watch = env;
        {
            ScriptingChangeEvent event(env);
            QCOMPARE(int(event.type()), 1000);
            QCOMPARE(event.scriptingEnv(), env);
        }
        QVERIFY(!watch);
    }

    // Names that differ only in case or by a trailing blank must yield null, not the nearest
    // language.
    void registryMatchesNamesExactly_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("unknown") << QByteArray("Python");
        QTest::newRow("capital M") << QByteArray("MuParser");
        QTest::newRow("lower case") << QByteArray("muparser");
        QTest::newRow("trailing blank") << QByteArray("muParser ");
        QTest::newRow("empty") << QByteArray("");
    }

    void registryMatchesNamesExactly()
    {
        QFETCH(QByteArray, name);
        QVERIFY(!ScriptingLangManager::newEnv(name.constData(), nullptr));
    }

    void registryCreatesEveryListedLanguage()
    {
        // A null name in the call with two arguments creates nothing, while the call with one
        // argument further down asks for the default language.
        QVERIFY(!ScriptingLangManager::newEnv(nullptr, nullptr));
        const QStringList languages = ScriptingLangManager::languages();
        for (const QString &language : languages) {
            // The temporary byte array lives until the end of this statement, so the name pointer
            // is valid during the call only.
            ScriptingEnv *env =
                ScriptingLangManager::newEnv(language.toLatin1().constData(), nullptr);
            QVERIFY(env);
            QCOMPARE(env->objectName(), language);
            // Nobody has taken a count, so a plain delete is right here.
            delete env;
        }
        ScriptingEnv *defaultEnv = ScriptingLangManager::newEnv(nullptr);
        // Should no language be listed, value(0) is an empty string and a null default environment
        // matches it.
        QCOMPARE(defaultEnv ? defaultEnv->objectName() : QString(), languages.value(0));
        delete defaultEnv;
    }
};

// A QCoreApplication is enough, as the tests deliver events but show no widgets.
QTEST_GUILESS_MAIN(TestScriptingEnv)
#include "tst_ScriptingEnv.moc"
