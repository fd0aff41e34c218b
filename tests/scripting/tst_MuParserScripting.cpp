/*
 * Checks the muParser environment: its creation through the language registry, its lifetime by
 * counting, its table of functions with their help texts, and its effect on GSL error handling.
 * Scripts appear only where they show something about the environment, such as the count they hold
 * on it. Environments come without a parent, so a test either deletes them, keeps them on the
 * stack or leaves them to the last script.
 */
#include "scripting/MuParserScript.h"
#include "scripting/MuParserScripting.h"
#include "scripting/ScriptingLangManager.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_sf_gamma.h>

#include <QPointer>
#include <QtTest>

#include <cmath>

namespace {

int gslErrorsSeen = 0;

// Stands in as GSL's error handler, a setting that holds for the whole process, and merely counts
// so that the test can tell whether it is still installed.
void countGslError(const char *, const char *, int, int)
{
    ++gslErrorsSeen;
}

} // namespace

class TestMuParserScripting : public QObject
{
    Q_OBJECT

private slots:
    void registryCreatesTheOneLanguage()
    {
        QCOMPARE(ScriptingLangManager::languages(), QStringList{QStringLiteral("muParser")});
        // Both overloads are tried, the one that picks a language by name and the one that picks
        // the default.
        for (ScriptingEnv *env : {ScriptingLangManager::newEnv("muParser", nullptr),
                                  ScriptingLangManager::newEnv(nullptr)}) {
            QVERIFY(qobject_cast<MuParserScripting *>(env));
            QCOMPARE(env->objectName(), QStringLiteral("muParser"));
            QVERIFY(!env->parent());
            QVERIFY(env->initialized());
            QVERIFY(env->initialize());
            QVERIFY(env->isRunning());
            QVERIFY(env->fileFilter().isEmpty());
            QVERIFY(env->stackTraceString().isEmpty());
            delete env;
        }
        // Names are matched with their case, so a capital M finds no language and gives null.
        QVERIFY(!ScriptingLangManager::newEnv("MuParser", nullptr));
    }

    void variablesBelongToScripts()
    {
        MuParserScripting env(nullptr);
        QVERIFY(!env.setDouble(1, "x"));
        QVERIFY(!env.setInt(1, "i"));
        QVERIFY(!env.setQObject(&env, "o"));
    }

    void gslErrorsNoLongerEndTheProgram()
    {
        // The counting handler goes in first, so the constructor has to replace it. The
        // replacement must also outlast the environment, which is deleted at once.
        gsl_error_handler_t *previous = gsl_set_error_handler(countGslError);
        delete new MuParserScripting(nullptr);
        gslErrorsSeen = 0;
        gsl_sf_result result;
        // Gamma has a pole at -1, so GSL reports a failure. It must arrive as a return code
        // without passing through the counting handler.
        QVERIFY(gsl_sf_gamma_e(-1.0, &result) != GSL_SUCCESS);
        QCOMPARE(gslErrorsSeen, 0);
        // Puts back the earlier handler for the tests that follow.
        gsl_set_error_handler(previous);
    }

    void handsOutCountedScripts()
    {
        // No count is taken here, so the script's count is the only one, and deleting the script
        // must delete the environment too. The QPointer makes that visible.
        QPointer<ScriptingEnv> env = new MuParserScripting(nullptr);
        QObject context;
        Script *script =
            env->newScript(QStringLiteral("x = 3\nx^2"), &context, QStringLiteral("<T>"));
        QVERIFY(qobject_cast<MuParserScript *>(script));
        QVERIFY(!script->parent());
        QCOMPARE(script->environment(), env.data());
        QCOMPARE(script->code(), QStringLiteral("x = 3\nx^2"));
        QCOMPARE(script->context(), &context);
        QCOMPARE(script->name(), QStringLiteral("<T>"));
        QCOMPARE(script->eval().toDouble(), 9.0);
        delete script;
        QVERIFY(!env);
    }

    void specialFunctionFailureIsNaN()
    {
        // The script holds the environment's only count.
        MuParserScript script(new MuParserScripting(nullptr), QStringLiteral("gamma(-1)"));
        const QVariant value = script.eval();
        QVERIFY(value.isValid());
        // The failing function yields a NaN value instead of turning the whole evaluation into an
        // error.
        QVERIFY(std::isnan(value.toDouble()));
    }

    void listsTheFunctionTable()
    {
        MuParserScripting env(nullptr);
        const QStringList names = env.mathFunctions();
        QCOMPARE(names.size(), 47);
        QCOMPARE(names.first(), QStringLiteral("abs"));
        QCOMPARE(names.last(), QStringLiteral("wm1"));
        for (const char *name : {"if", "avg", "min", "max", "sum"})
            QVERIFY2(names.contains(QLatin1String(name)), name);
        // atan2 works in formulas but comes from muParser itself, so it is not listed.
        QVERIFY(!names.contains(QStringLiteral("atan2")));
    }

    void documentsByExactName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("doc");
        // The expected text has no blank before the parenthesis, unlike the help that MyParser
        // gives for beta.
        QTest::newRow("beta") << "beta"
                              << "beta(a,b):\n Computes the Beta Function, B(a,b) = "
                                 "Gamma(a)*Gamma(b)/Gamma(a+b) for a > 0, b > 0.";
        QTest::newRow("capitals") << "BETA" << QString();
        QTest::newRow("parser's own function") << "atan2" << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    void documentsByExactName()
    {
        QFETCH(QString, name);
        QFETCH(QString, doc);
        MuParserScripting env(nullptr);
        QCOMPARE(env.mathFunctionDoc(name), doc);
    }
};

QTEST_GUILESS_MAIN(TestMuParserScripting)
#include "tst_MuParserScripting.moc"
