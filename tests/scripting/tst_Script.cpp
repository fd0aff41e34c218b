/*
 * Checks the base class of scripts: how it counts its environment, which methods it offers by
 * name, how its unimplemented operations fail and which changes discard a compiled state. init()
 * and cleanup() surround each test with a fresh environment held by one count, and cleanup() also
 * proves that the scripts of the test gave back theirs. Methods are called by name through
 * invoke() where the result and the reported error matter, and directly elsewhere.
 */
#include "scripting/Script.h"
#include "scripting/ScriptingEnv.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {

//! A script whose compile step always succeeds, to see what resets the compile state.
class CompilingScript : public Script
{
public:
    using Script::Script;
    // Without this override no test could see a reset, since the base class refuses to compile and
    // stays at NotCompiled.
    bool compile(bool) override
    {
        setCompileState(Compiled);
        return true;
    }
};

} // namespace

class TestScript : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        env = new ScriptingEnv(nullptr, "test");
        // A new environment starts without users. This count keeps it alive when a script of the
        // test goes away, which would otherwise take the environment along.
        env->incref();
    }

    void cleanup()
    {
        env->decref();
        // The pointer clears itself when the environment is deleted, so a count left over from the
        // test shows up here.
        QVERIFY(!env);
    }

    void constructionCountsTheEnvironment()
    {
        // No incref() here: the script holds the only count, 0 + 1 = 1, and deleting it brings the
        // count back to 0, which deletes the environment.
        QPointer<ScriptingEnv> own = new ScriptingEnv(nullptr, "own");
        QObject context;
        auto *script = new Script(own, QStringLiteral("1+1"), &context, QStringLiteral("<T>"));
        QVERIFY(!script->parent());
        QCOMPARE(script->environment(), own.data());
        QCOMPARE(script->code(), QStringLiteral("1+1"));
        QCOMPARE(script->context(), &context);
        QCOMPARE(script->name(), QStringLiteral("<T>"));
        QCOMPARE(script->compileState(), Script::NotCompiled);
        QVERIFY(script->emitErrors());
        QVERIFY(own);
        delete script;
        QVERIFY(!own);
    }

    void signalsAndSlotsInOrder()
    {
        QStringList signatures;
        const QMetaObject &meta = Script::staticMetaObject;
        // Starting at methodOffset() leaves out what QObject declares. The default argument of
        // compile() gives two entries, "compile(bool)" and "compile()", and the second lets it be
        // called by name without arguments.
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
            signatures << QString::fromLatin1(meta.method(i).methodSignature());
        const QStringList expected{"codeChanged()",
                                   "error(QString,QString,int)",
                                   "print(QString)",
                                   "compile(bool)",
                                   "compile()",
                                   "eval()",
                                   "exec()",
                                   "setQObject(const QObject*,const char*)",
                                   "setInt(int,const char*)",
                                   "setDouble(double,const char*)"};
        QCOMPARE(signatures, expected);
    }

    void baseOperationsReport_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("message");
        QTest::newRow("compile") << QByteArray("compile") << "Script::compile called!";
        QTest::newRow("eval") << QByteArray("eval") << "Script::eval called!";
        QTest::newRow("exec") << QByteArray("exec") << "Script::exec called!";
    }

    void baseOperationsReport()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, message);
        Script script(env, QStringLiteral("x"), nullptr, QStringLiteral("<Table1>"));
        QSignalSpy errors(&script, &Script::error);

        QVERIFY(!invoke(&script, method));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0), (QVariantList{message, QStringLiteral("<Table1>"), 0}));

        // With errors switched off the operation still fails, but no signal is added, so the count
        // stays at 1.
        script.setEmitErrors(false);
        QVERIFY(!invoke(&script, method));
        QCOMPARE(errors.count(), 1);
    }

    void baseVariablesAreRefused()
    {
        Script script(env, QString());
        QVERIFY(!script.setQObject(&script, "o"));
        QVERIFY(!script.setInt(1, "i"));
        QVERIFY(!script.setDouble(2.0, "x"));
    }

    void editsResetTheCompileState()
    {
        CompilingScript script(env, QStringLiteral("a"), nullptr, QStringLiteral("<N>"));
        QSignalSpy changes(&script, &Script::codeChanged);

        // Compiling before each change is needed: from NotCompiled, a missing reset would go
        // unnoticed.
        QVERIFY(script.compile(true));
        script.setCode(QStringLiteral("b"));
        QCOMPARE(script.compileState(), Script::NotCompiled);
        QCOMPARE(script.code(), QStringLiteral("b"));
        QCOMPARE(changes.count(), 1);

        QVERIFY(script.compile(true));
        script.addCode(QStringLiteral("+c"));
        QCOMPARE(script.compileState(), Script::NotCompiled);
        QCOMPARE(script.code(), QStringLiteral("b+c"));
        QCOMPARE(changes.count(), 2);

        QObject context;
        QVERIFY(script.compile(true));
        script.setContext(&context);
        QCOMPARE(script.compileState(), Script::NotCompiled);
        QCOMPARE(script.context(), &context);

        QVERIFY(script.compile(true));
        script.setName(QStringLiteral("<M>"));
        QCOMPARE(script.compileState(), Script::NotCompiled);
        QCOMPARE(script.name(), QStringLiteral("<M>"));
        // A new context or name resets the state too but leaves the code alone, so codeChanged()
        // stays at the 2 signals from setCode() and addCode().
        QCOMPARE(changes.count(), 2);
    }

private:
    //! Calls a slot by name, as connections made by name do.
    static bool invoke(Script *script, const QByteArray &method)
    {
        // The type given for the return value must match that of the slot, hence a branch of its
        // own for eval().
        if (method == "eval") {
            QVariant result;
            QMetaObject::invokeMethod(script, method.constData(), Q_RETURN_ARG(QVariant, result));
            return result.isValid();
        }
        // Starts as true so that a call that never reaches the slot fails the test instead of
        // looking like a refusal.
        bool result = true;
        QMetaObject::invokeMethod(script, method.constData(), Q_RETURN_ARG(bool, result));
        return result;
    }

    QPointer<ScriptingEnv> env;
};

QTEST_GUILESS_MAIN(TestScript)
#include "tst_Script.moc"
