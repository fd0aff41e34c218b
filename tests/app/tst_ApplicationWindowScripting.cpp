#include "app/ApplicationWindow.h"
#include "common/MessageBoxAnswer.h"
#include "scripting/ScriptingChangeEvent.h"
#include "scripting/ScriptingEnv.h"

#include <QPointer>
#include <QtTest>

#include <memory>

namespace {

//! A scriptable window below the main window, following language switches as windows do.
class ScriptedWidget : public QWidget, public scripted
{
public:
    ScriptedWidget(ScriptingEnv *env, QWidget *parent) : QWidget(parent), scripted(env) {}

protected:
    void customEvent(QEvent *event) override
    {
        if (event->type() == ScriptingChangeEvent::EventType)
            scriptingChangeEvent(static_cast<ScriptingChangeEvent *>(event));
    }
};

} // namespace

class TestApplicationWindowScripting : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ApplicationWindow> m_main;

private slots:
    void init() { m_main = std::make_unique<ApplicationWindow>(); }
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
    }

    void forcedSwitchMovesEveryUser()
    {
        QPointer<ScriptingEnv> old = m_main->scriptingEnv();
        auto *widget = new ScriptedWidget(old, m_main.get());
        QVERIFY(m_main->setScriptingLang(QStringLiteral("muParser"), true));
        QVERIFY(!QApplication::overrideCursor());

        ScriptingEnv *env = m_main->scriptingEnv();
        QVERIFY(env != old.data());
        QCOMPARE(env->objectName(), QStringLiteral("muParser"));
        QCOMPARE(widget->scriptingEnv(), old.data());
        QCoreApplication::sendPostedEvents(widget, ScriptingChangeEvent::EventType);
        QCOMPARE(widget->scriptingEnv(), env);
        QVERIFY(!old);
    }

    void refusedLanguageKeepsTheEnvironment_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<bool>("force");
        QTest::newRow("unknown") << "Python" << false;
        QTest::newRow("wrong case") << "MuParser" << true;
        QTest::newRow("empty") << QString() << false;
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
        QTest::newRow("switched environment") << true;
    }

    void scriptErrorsShowACriticalBox()
    {
        QFETCH(bool, switched);
        if (switched)
            QVERIFY(m_main->setScriptingLang(QStringLiteral("muParser"), true));
        MessageBoxAnswer answer(QStringLiteral("OK"));
        emit m_main->scriptingEnv()->error(QStringLiteral("Unexpected end of expression"),
                                           QStringLiteral("<Table1>"), 3);
        QVERIFY(answer.answered);
        QCOMPARE(answer.title, QStringLiteral("Kelvaro - Script Error"));
        QCOMPARE(answer.text, QStringLiteral("Unexpected end of expression"));
        QCOMPARE(answer.buttons, QStringList{QStringLiteral("OK")});
    }
};

QTEST_MAIN(TestApplicationWindowScripting)
#include "tst_ApplicationWindowScripting.moc"
