/*
 * Exercises MuParserScript on its own: how code is split into statements and stripped of comments,
 * how errors come out, and how variables live between evaluations. The tests share one environment
 * pointer; init creates the environment and takes a count on it, scripts made by newScript or on
 * the stack use it, and cleanup gives the count back and expects the environment to vanish. A
 * script must therefore be destroyed before its test function returns, which the scoped pointers
 * see to.
 */
#include "scripting/MuParserScript.h"
#include "scripting/MuParserScripting.h"
#include "widgets/MyWidget.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {

//! Counts how often the script compiles, to see that setting a variable parses nothing.
class CountingScript : public MuParserScript
{
public:
    using MuParserScript::MuParserScript;
    // Counts before passing the call on, so an attempt that fails is counted as well.
    bool compile(bool asFunction) override
    {
        ++compiles;
        return MuParserScript::compile(asFunction);
    }
    int compiles = 0;
};

//! A window without data of its own, as notes are.
class Note : public MyWidget
{
    Q_OBJECT

public:
    using MyWidget::MyWidget;
};

} // namespace

class TestMuParserScript : public QObject
{
    Q_OBJECT

private:
    MuParserScripting *env = nullptr;

    // The script is returned without an owner; callers put it into a QScopedPointer at once.
    // Without a context the script has no window to draw data from.
    MuParserScript *newScript(const QString &code, QObject *context = nullptr)
    {
        return new MuParserScript(env, code, context, QStringLiteral("<test>"));
    }

private slots:
    void init()
    {
        env = new MuParserScripting(nullptr);
        // This count keeps the environment alive when a test destroys its last script, so a second
        // script can still be made in the same test.
        env->incref();
    }

    void cleanup()
    {
        // QPointer turns null when its object is destroyed. A script that still held a count here
        // would keep the environment alive and make the check fail.
        QPointer<ScriptingEnv> watch = env;
        env->decref();
        QVERIFY(!watch);
    }

    void evaluatesStatements_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("value");
        // The value of a script is that of its last statement: a becomes 2, then a*3 gives 6.
        QTest::newRow("line feed separates") << "a = 2\na*3" << 6.0;
        QTest::newRow("run of semicolons") << "a = 2;;  a*3" << 6.0;
        QTest::newRow("blank lines between") << "a = 2\n\n  \n a*3" << 6.0;
        // b becomes 1 + 1 = 2 before the last statement adds a and b to 3.
        QTest::newRow("assignments on both sides") << "a=1; b=a+1; a+b" << 3.0;
        QTest::newRow("comment to the end") << "1+1 # two" << 2.0;
        QTest::newRow("first hash opens the comment") << "1 # a # b" << 1.0;
        QTest::newRow("leading comment line") << "# setup\na = 4\na/2" << 2.0;
        // A comment after the last statement must not count as an empty statement that replaces
        // the result 6.
        QTest::newRow("trailing comment line") << "a = 3\na*2\n# done" << 6.0;
        QTest::newRow("comments only around") << "# one\n# two\n5\n# three\n" << 5.0;
        // The quote must be dropped with its comment; if it opened a string, the line feed would
        // be swallowed and the 2 never reached.
        QTest::newRow("quote inside a comment opens no string") << "1 # \"\n2" << 2.0;
        QTest::newRow("stray leading separator") << "; 7" << 7.0;
        QTest::newRow("stray trailing separator") << "7;" << 7.0;
        QTest::newRow("pi") << "pi" << M_PI;
        QTest::newRow("Pi and PI") << "Pi - PI" << 0.0;
        QTest::newRow("e and E") << "e * E" << M_E * M_E;
        QTest::newRow("function table: if") << "if(0, 2, 3)" << 3.0;
        QTest::newRow("function table: mod") << "mod(7, 4)" << 3.0;
        // atan2(1, 1) is a quarter of pi. The function is not in the environment's own table, so
        // this shows that adding the table keeps what muParser brings along.
        QTest::newRow("parser's own function stays") << "atan2(1, 1) * 4" << M_PI;
    }

    void evaluatesStatements()
    {
        QFETCH(QString, code);
        QFETCH(double, value);
        QScopedPointer<MuParserScript> script(newScript(code));
        QSignalSpy errors(script.data(), &Script::error);
        const QVariant result = script->eval();
        QCOMPARE(result.type(), QVariant::Double);
        // QCOMPARE allows doubles a small relative difference, which shrinks to nothing at 0; the
        // row expecting 0 thus needs an exact zero.
        QCOMPARE(result.toDouble(), value);
        QCOMPARE(errors.count(), 0);
        QVERIFY(script->exec());
        // Stripping comments and splitting statements must leave the stored source as it was
        // given.
        QCOMPARE(script->code(), code);
        double number = 0;
        QVERIFY(script->evalNumber(number));
        QCOMPARE(number, value);
    }

    void unsetNameIsNaN()
    {
        QScopedPointer<MuParserScript> script(newScript(QStringLiteral("foo + 1")));
        QSignalSpy errors(script.data(), &Script::error);
        const QVariant result = script->eval();
        // A NaN result is still a valid QVariant; an invalid one is reserved for failure, so the
        // two cases must be told apart with isValid.
        QVERIFY(result.isValid());
        QVERIFY(std::isnan(result.toDouble()));
        QCOMPARE(errors.count(), 0);
    }

    void parserErrorsAreReported_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("incomplete") << "2+";
        QTest::newRow("unknown function") << "nosuchfunction(1)";
        QTest::newRow("wrong argument count") << "mod(1)";
        QTest::newRow("only comments") << "# nothing here";
        QTest::newRow("worksheet call without a worksheet") << "col(1)";
        QTest::newRow("matrix cell without a matrix") << "cell(1, 1)";
    }

    void parserErrorsAreReported()
    {
        QFETCH(QString, code);
        // The note is declared before the script so that it is destroyed after it and the context
        // stays alive as long as the script. It is a window, yet offers neither a worksheet nor a
        // matrix, which makes col and cell fail.
        Note note;
        QScopedPointer<MuParserScript> script(newScript(code, &note));
        QSignalSpy errors(script.data(), &Script::error);
        QVERIFY(!script->eval().isValid());
        QCOMPARE(errors.count(), 1);
        QVERIFY(!errors.at(0).at(0).toString().isEmpty());
        // The signal carries the message, the script's name and a line number, which is 0 here for
        // parser errors.
        QCOMPARE(errors.at(0).at(1).toString(), QStringLiteral("<test>"));
        QCOMPARE(errors.at(0).at(2).toInt(), 0);
        QVERIFY(!script->exec());
        double number = 0;
        QVERIFY(!script->evalNumber(number));
        // One error each from eval, exec and evalNumber: a failure is reported again on a repeated
        // call, not just the first time.
        QCOMPARE(errors.count(), 3);

        // Silencing stops the signal only; the call itself still fails.
        script->setEmitErrors(false);
        QVERIFY(!script->eval().isValid());
        QCOMPARE(errors.count(), 3);
    }

    void settingVariablesParsesNothingAgain()
    {
        CountingScript script(env, QStringLiteral("x*2"), nullptr, QStringLiteral("<x>"));
        // Setting x before the first eval must not compile either, as the count of 1 below
        // includes everything up to then.
        QVERIFY(script.setDouble(5, "x"));
        QCOMPARE(script.eval().toDouble(), 10.0);
        QCOMPARE(script.compiles, 1);
        QVERIFY(script.setDouble(7, "x"));
        QCOMPARE(script.eval().toDouble(), 14.0);
        QVERIFY(script.setInt(-3, "x"));
        QCOMPARE(script.eval().toDouble(), -6.0);
        QCOMPARE(script.compiles, 1);
        // A changed value leaves the script in its compiled state, so the next eval can run the
        // parsed formula with the new x.
        QCOMPARE(script.compileState(), Script::Compiled);
    }

    void settingAnImplicitVariable()
    {
        QScopedPointer<MuParserScript> script(newScript(QStringLiteral("y + 1")));
        // This eval meets y without a value and creates it as NaN; setDouble must then reach that
        // same variable, so that 1 + 1 gives 2.
        QVERIFY(std::isnan(script->eval().toDouble()));
        QVERIFY(script->setDouble(1, "y"));
        QCOMPARE(script->eval().toDouble(), 2.0);
    }

    void valuesStayForTheNextCode()
    {
        QScopedPointer<MuParserScript> script(newScript(QStringLiteral("k = 4")));
        QCOMPARE(script->eval().toDouble(), 4.0);
        // New code replaces the formula but not the variables: k keeps the 4 assigned before, and
        // k + 1 gives 5.
        script->setCode(QStringLiteral("k + 1"));
        QCOMPARE(script->eval().toDouble(), 5.0);
    }

    void refusedNamesLeaveNoVariable_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("constant") << QByteArray("e");
        QTest::newRow("blank inside") << QByteArray("a b");
        QTest::newRow("starts with a digit") << QByteArray("1x");
    }

    void refusedNamesLeaveNoVariable()
    {
        QFETCH(QByteArray, name);
        // The formula is the constant e, so the last check also shows that the refused assignment
        // has not altered or hidden it.
        QScopedPointer<MuParserScript> script(newScript(QStringLiteral("e")));
        QSignalSpy errors(script.data(), &Script::error);
        QVERIFY(!script->setDouble(1, name.constData()));
        QCOMPARE(errors.count(), 1);
        QVERIFY(!errors.at(0).at(0).toString().isEmpty());
        QCOMPARE(errors.at(0).at(2).toInt(), 0);
        // A second attempt would succeed if the first had left its entry behind.
        QVERIFY(!script->setDouble(2, name.constData()));
        QCOMPARE(script->eval().toDouble(), M_E);
    }

    void rowVariableStartsAtZero()
    {
        QScopedPointer<MuParserScript> script(newScript(QStringLiteral("1")));
        // rowVariable reads the variable i, and must return 0 even if nothing has set it and the
        // script has not been evaluated.
        QCOMPARE(script->rowVariable(), 0.0);
        QVERIFY(script->setDouble(3, "i"));
        QCOMPARE(script->rowVariable(), 3.0);
    }

    void evaluationMakesTheScriptCurrent()
    {
        QScopedPointer<MuParserScript> first(newScript(QStringLiteral("1")));
        QScopedPointer<MuParserScript> second(newScript(QStringLiteral("2")));
        first->eval();
        QCOMPARE(MuParserScript::current(), first.data());
        second->eval();
        QCOMPARE(MuParserScript::current(), second.data());
        // Destroying the current script has to clear the pointer, or current() would return a
        // dangling one. It does not fall back to the first script, though that still exists.
        second.reset();
        QVERIFY(!MuParserScript::current());
    }

    void otherQObjectsAreRefused()
    {
        QScopedPointer<MuParserScript> script(newScript(QStringLiteral("1")));
        QObject object;
        QVERIFY(!script->setQObject(&object, "o"));
        // The cast selects the overload for const objects, which has to refuse as well.
        QVERIFY(!script->setQObject(static_cast<const QObject *>(&object), "o"));
    }

    void slotsInOrder()
    {
        QStringList signatures;
        const QMetaObject &meta = MuParserScript::staticMetaObject;
        // Starting at methodOffset leaves out the methods inherited from the base classes.
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
            signatures << QString::fromLatin1(meta.method(i).methodSignature());
        // The order is part of the check. moc lists a method with a default argument twice, in
        // full and shortened, hence both forms of compile.
        const QStringList expected{"compile(bool)",
                                   "compile()",
                                   "eval()",
                                   "exec()",
                                   "setQObject(QObject*,const char*)",
                                   "setDouble(double,const char*)",
                                   "setInt(int,const char*)"};
        QCOMPARE(signatures, expected);
    }
};

QTEST_MAIN(TestMuParserScript)
#include "tst_MuParserScript.moc"
