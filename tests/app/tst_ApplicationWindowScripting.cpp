#include "app/ApplicationWindow.h"
#include "app/Workspace.h"
#include "common/MessageBoxAnswer.h"
#include "project/Folder.h"
#include "scripting/ScriptingChangeEvent.h"
#include "scripting/ScriptingEnv.h"
#include "widgets/Note.h"

#include <QPointer>
#include <QTemporaryDir>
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
        script.close();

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
        QCOMPARE(note->text().contains(QLatin1String("\n#> ")), execute);
        QVERIFY(m_main->projectFolder()->windowsList().isEmpty());

        loaded->savedProject();
        loaded->close();
        QTRY_VERIFY(loaded.isNull());
    }
};

QTEST_MAIN(TestApplicationWindowScripting)
#include "tst_ApplicationWindowScripting.moc"
