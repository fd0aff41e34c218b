#include "app/ApplicationWindow.h"
#include "common/ShownMainWindow.h"
#include "common/TemporarySettings.h"

#include <QDockWidget>
#include <QSettings>
#include <QTextEdit>
#include <QtTest>

#include <memory>

class TestApplicationWindowAnalysisCommands : public QObject
{
    Q_OBJECT

private:
    TemporarySettings m_settings;
    std::unique_ptr<ApplicationWindow> m_main;

    QString logView() const { return m_main->logWindow()->findChild<QTextEdit *>()->toPlainText(); }

private slots:
    void init()
    {
        QSettings().clear();
        m_main = shownMainWindow();
        QVERIFY(m_main);
    }

    void cleanup() { m_main.reset(); }

    void emptyResultsChangeNothing()
    {
        m_main->updateLog(QString());
        m_main->clearLogInfo();
        QVERIFY(!m_main->logWindow()->isVisible());
        QVERIFY(m_main->isSaved());
    }

    void emptyLogShowsNoticeUntilRealText()
    {
        m_main->showResults(true);
        QVERIFY(m_main->logWindow()->isVisible());
        QCOMPARE(logView(), QStringLiteral("Sorry, there are no results to display!"));
        QVERIFY(m_main->resultsLog().isEmpty());
        m_main->updateLog(QStringLiteral("fit report\n"));
        QCOMPARE(logView(), QStringLiteral("fit report\n"));
        QVERIFY(!m_main->isSaved());
        m_main->clearLogInfo();
        QVERIFY(m_main->resultsLog().isEmpty());
        QVERIFY(m_main->logWindow()->isVisible());
        m_main->showResults(false);
        QVERIFY(!m_main->logWindow()->isVisible());
    }

    void formulaListsKeepNewestOnce()
    {
        m_main->updateSurfaceFuncList(QStringLiteral("x*y"));
        m_main->updateSurfaceFuncList(QStringLiteral("x+y"));
        m_main->updateSurfaceFuncList(QStringLiteral("x*y"));
        QCOMPARE(m_main->surfaceFunctions(), QStringList({"x*y", "x+y"}));
        for (int i = 0; i < 11; ++i)
            m_main->updateSurfaceFuncList(QString::number(i));
        QCOMPARE(m_main->surfaceFunctions().size(), 10);
        QCOMPARE(m_main->surfaceFunctions().first(), QStringLiteral("10"));

        m_main->updateFunctionLists(2, {"t", "sin(t)"});
        m_main->updateFunctionLists(2, {"2*t", "cos(t)"});
        m_main->updateFunctionLists(2, {"t", "tan(t)"});
        QCOMPARE(m_main->rFunctions(), QStringList({"t", "2*t"}));
        QCOMPARE(m_main->thetaFunctions(), QStringList({"tan(t)", "cos(t)", "sin(t)"}));
        QVERIFY(m_main->xFunctions().isEmpty());
        m_main->clearPolarFunctionsList();
        QVERIFY(m_main->rFunctions().isEmpty() && m_main->thetaFunctions().isEmpty());

        QStringList fits;
        for (int i = 0; i < 15; ++i)
            fits << QStringLiteral("a*x");
        m_main->saveFitFunctionsList(fits);
        QCOMPARE(m_main->fitFunctions(), fits);
    }

    void formulaListsComeFromTheSettings()
    {
        QSettings().setValue(QStringLiteral("UserFunctions/xFunctions"), QStringList({"cos(t)"}));
        QSettings().setValue(QStringLiteral("UserFunctions/yFunctions"), QStringList({"sin(t)"}));
        m_main = shownMainWindow();
        QCOMPARE(m_main->xFunctions(), QStringList({"cos(t)"}));
        QCOMPARE(m_main->yFunctions(), QStringList({"sin(t)"}));
    }
};

QTEST_MAIN(TestApplicationWindowAnalysisCommands)
#include "tst_ApplicationWindowAnalysisCommands.moc"
