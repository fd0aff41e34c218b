/*
 * Checks which addresses the help menu hands to the desktop, how the About dialog behaves as a
 * modal window, and how the status bar text is copied. A URL recorder stands in for the desktop's
 * handlers, and a fresh main window is built for each data row from cleared settings. The tests
 * trigger the real actions or send a real context menu event, with catchers set up beforehand
 * because a modal dialog or menu would otherwise wait for a user.
 */
#include "app/About.h"
#include "app/ApplicationWindow.h"
#include "common/ModalDialogAnswerer.h"
#include "common/PopupMenuCatcher.h"
#include "common/TemporarySettings.h"
#include "common/UrlRecorder.h"
#include "core/Kelvaro.h"

#include "ui_ApplicationWindow.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QLabel>
#include <QPointer>
#include <QtTest>

#include <memory>

class TestApplicationWindowHelpLinks : public QObject
{
    Q_OBJECT

private:
    TemporarySettings m_settings;
    // Receives the URLs of the five schemes registered in initTestCase(); init() empties its list,
    // so a test sees just its own.
    UrlRecorder m_browser;
    std::unique_ptr<ApplicationWindow> m_main;

private slots:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        // The schemes expected to be refused are registered as well. If such an address did get
        // through, it would appear in the recorder and fail the comparison instead of reaching a
        // program on the desktop.
        for (const char *scheme : {"http", "https", "file", "mailto", "javascript"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), &m_browser, "open");
    }

    void init()
    {
        QSettings().clear();
        m_browser.opened.clear();
        // The window exists before a test stores an address, so the rows with a stored address
        // work only if the setting is read when the action is triggered.
        m_main = std::make_unique<ApplicationWindow>();
    }

    void cleanup() { m_main.reset(); }

    void helpPagesOpenInTheBrowser_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("key");
        // A null stored address stores nothing.
        QTest::addColumn<QString>("stored");
        // An empty text in this column means that nothing may be opened.
        QTest::addColumn<QString>("opened");
        QTest::newRow("home page") << "actionHomepage"
                                   << "HomePage" << QString() << "https://kelvaro.org/";
        QTest::newRow("forum") << "actionVisitForum"
                               << "Forum" << QString() << "https://forum.kelvaro.org/";
        QTest::newRow("bug tracker") << "actionReportBug"
                                     << "BugTracker" << QString() << Kelvaro::bugTrackerUrl();
        QTest::newRow("stored address") << "actionVisitForum"
                                        << "Forum"
                                        << "http://example.org/talk?x=1"
                                        << "http://example.org/talk?x=1";
        // The literal gives an empty but not null string, so it is stored. The address set to
        // nothing then opens nothing, unlike the absent one in the first row, which falls back to
        // the home page.
        QTest::newRow("empty address") << "actionHomepage"
                                       << "HomePage"
                                       << ""
                                       << "";
        // This row and the next two store addresses with a scheme other than http or https, and
        // none of them may reach the handler.
        QTest::newRow("local file") << "actionReportBug"
                                    << "BugTracker"
                                    << "file:///bin/sh"
                                    << "";
        QTest::newRow("mail") << "actionVisitForum"
                              << "Forum"
                              << "mailto:someone@example.org"
                              << "";
        QTest::newRow("script") << "actionHomepage"
                                << "HomePage"
                                << "javascript:alert(1)"
                                << "";
    }

    void helpPagesOpenInTheBrowser()
    {
        QFETCH(QString, action);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, opened);
        // isNull() and not isEmpty(), since the empty address has to be written to the settings.
        if (!stored.isNull())
            QSettings().setValue(QStringLiteral("Help/") + key, stored);
        m_main->findChild<QAction *>(action)->trigger();
        // The empty case needs a list of its own: a list holding QUrl(QString()) would have one
        // entry and not match an empty record.
        QCOMPARE(m_browser.opened, opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(opened)});
    }

    void aboutBlocksTheMainWindowUntilClosed()
    {
        m_main->show();
        // Turns null when the dialog is deleted, which lets the test check its destruction without
        // touching freed memory.
        QPointer<QDialog> shown;
        QString text;
        const ModalDialogAnswerer answerer([&](QDialog *dialog) {
            shown = dialog;
            // The texts are gathered while the dialog is open, because its labels are gone by the
            // time trigger() returns.
            for (const QLabel *label : dialog->findChildren<QLabel *>())
                text += label->text();
            dialog->reject();
        });
        // Comes back only after the answerer has rejected the dialog, so the checks below see the
        // state after closing.
        m_main->ui()->actionAbout->trigger();
        QVERIFY(answerer.seen());
        // Destroyed once closed, and it had no parent.
        QVERIFY(!shown);
        QVERIFY(text.contains(QLatin1String("Kelvaro")));
        QVERIFY(text.contains(Kelvaro::displayVersion()));
    }

    void aboutIsModalWithoutParent()
    {
        const About dialog;
        QVERIFY(dialog.isModal());
        QVERIFY(!dialog.parent());
    }

    // The About label carries a longer form, with "-alpha" at the end; versionString() has to stay
    // without it.
    void versionIsTheShortOne() { QCOMPARE(m_main->versionString(), QStringLiteral("0.01A")); }

    void statusBarTextGoesToTheClipboard_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("a tool's message") << "x = 1";
    }

    // Copying an empty text has to replace the clipboard too, so the clipboard is first given a
    // text that differs from both rows.
    void statusBarTextGoesToTheClipboard()
    {
        QFETCH(QString, text);
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
        m_main->statusInfoLabel()->setText(text);
        QApplication::clipboard()->setText(QStringLiteral("before"));
        // Through the label's own menu, as the user reaches the command.
        const PopupMenuCatcher catcher(QStringLiteral("&Copy status bar text"));
        // Carries the same point twice, in the label's coordinates and on the screen, as a real
        // right click would.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                m_main->statusInfoLabel()->mapToGlobal(QPoint(5, 5)));
        // sendEvent() delivers at once and does not take ownership, so the event can live on the
        // stack and the clipboard can be checked right after.
        QApplication::sendEvent(m_main->statusInfoLabel(), &event);
        QCOMPARE(catcher.entries(), QStringList{QStringLiteral("&Copy status bar text")});
        QCOMPARE(QApplication::clipboard()->text(), text);
    }
};

QTEST_MAIN(TestApplicationWindowHelpLinks)
#include "tst_ApplicationWindowHelpLinks.moc"
