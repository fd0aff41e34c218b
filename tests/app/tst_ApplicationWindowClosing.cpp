/*
 * Closes real ApplicationWindow objects and checks the question about unsaved changes, what
 * closing writes into QSettings, and whether stored settings come back unchanged after a window
 * has lived with them. A test creates its window with new and follows it through a QPointer,
 * because an accepted close leads to the window's own deletion. The settings are emptied before
 * each data row, so a key found afterwards comes from that row or from the window it closed.
 */
#include "app/ApplicationWindow.h"
#include "app/ProjectSaver.h"
#include "common/FileDialogAnswer.h"
#include "common/MessageBoxAnswer.h"
#include "common/TemporarySettings.h"
#include "scripting/ConsoleWidget.h"

#include "ui_ApplicationWindow.h"

#include <QDockWidget>
#include <QPointer>
#include <QSettings>
#include <QToolBar>
#include <QtTest>

#include <memory>

namespace {

// Any key the window writes on closing.
bool settingsWritten()
{
    // closeQuestion() expects this to equal the result of close(). It can only tell a refused
    // close from an accepted one because init() has removed the key beforehand.
    return QSettings().contains(QStringLiteral("General/AutoSave"));
}

} // namespace

class TestApplicationWindowClosing : public QObject
{
    Q_OBJECT

private:
    // A member, so that it lasts as long as the test object and covers all tests.
    TemporarySettings m_settings;

private slots:
    // When this check fails, Qt Test skips the test functions, so none of them clears or writes
    // settings.
    void initTestCase() { QVERIFY(m_settings.isValid()); }

    // Qt Test calls this before each data row, not just once for a test function.
    void init() { QSettings().clear(); }

    void closeQuestion_data()
    {
        // An empty answer on an unsaved window stands for the Escape key; in the saved row it is
        // unused, as no box is expected. In the "Yes" row one save starts, its file dialog is
        // cancelled, and the window has to stay open.
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("saves");
        QTest::newRow("saved: no question") << true << QString() << true << 0;
        QTest::newRow("cancel") << false << "Cancel" << false << 0;
        QTest::newRow("escape") << false << QString() << false << 0;
        QTest::newRow("no: closes unsaved") << false << "No" << true << 0;
        QTest::newRow("yes, save fails") << false << "Yes" << false << 1;
    }

    void closeQuestion()
    {
        QFETCH(bool, saved);
        QFETCH(QString, answer);
        QFETCH(bool, closes);
        QFETCH(int, saves);
        auto *window = new ApplicationWindow;
        // Becomes null when the window is destroyed, which is how the test sees the deletion
        // without touching a dangling pointer.
        const QPointer<ApplicationWindow> alive(window);
        // Every save of the untitled project fails: its file dialog is cancelled.
        int saveCount = 0;
        // Made only when a save starts, but owned out here so that it outlives the slot call and
        // can still be asked for its result after close().
        std::unique_ptr<FileDialogAnswer> cancel;
        connect(window->projectSaver(), &ProjectSaver::saveStarted, this, [&] {
            ++saveCount;
            cancel = std::make_unique<FileDialogAnswer>();
        });
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        if (saved)
            window->savedProject();
        else
            window->modifiedProject();

        // Has to exist before close(), which does not return until the box is answered.
        std::unique_ptr<MessageBoxAnswer> box;
        if (!saved)
            box = std::make_unique<MessageBoxAnswer>(answer);
        QCOMPARE(window->close(), closes);
        if (box) {
            QVERIFY(box->answered);
            QCOMPARE(box->icon, QMessageBox::Information);
            QCOMPARE(box->title, QStringLiteral("Kelvaro"));
            QCOMPARE(box->text, QStringLiteral("Save changes to project: <p><b> untitled </b> ?"));
            QCOMPARE(box->buttons, (QStringList{"Yes", "No", "Cancel"}));
            QCOMPARE(box->defaultButton, QStringLiteral("Yes"));
            QCOMPARE(box->escapeButton, QStringLiteral("Cancel"));
        }
        // A refused close must leave the store untouched; an accepted one must have written to it.
        QCOMPARE(settingsWritten(), closes);
        if (closes) {
            // Polls with the event loop running, since the window need not be gone when close()
            // returns. Nothing below may run in this case, as it uses the window.
            QTRY_VERIFY(alive.isNull());
            return;
        }
        QCOMPARE(saveCount, saves);
        // Without a save, cancel is null and both sides are false. After "Yes", the dialog must
        // really have appeared and been answered.
        QCOMPARE(cancel && cancel->answered(), saves > 0);
        QVERIFY(window->isVisible());
        QVERIFY(!window->isSaved());
        // Gets rid of the window that stayed open: once marked as saved, it closes without a
        // question, as in the first row.
        window->savedProject();
        window->close();
        QTRY_VERIFY(alive.isNull());
    }

    void storedMaximizedState_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("stored");
        QTest::newRow("never shown keeps it") << false << true;
        QTest::newRow("shown normal writes its own") << true << false;
    }

    void storedMaximizedState()
    {
        QFETCH(bool, shown);
        QFETCH(bool, stored);
        const QString key = QStringLiteral("General/Maximized");
        // Both rows start from true, so the final value tells who wrote last: true survives if the
        // window was never shown, and false is the state of the window shown normal.
        QSettings().setValue(key, true);
        auto *window = new ApplicationWindow;
        const QPointer<ApplicationWindow> alive(window);
        if (shown) {
            window->showNormal();
            QVERIFY(QTest::qWaitForWindowExposed(window));
        }
        window->savedProject();
        QVERIFY(window->close());
        QTRY_VERIFY(alive.isNull());
        QCOMPARE(QSettings().value(key).toBool(), stored);
    }

    void settingsSurviveAWindow()
    {
        // The values cover bool, int, string and string list, and their types matter: the
        // comparison at the end converts to them.
        const QVariantMap stored{
            {QStringLiteral("General/AutoSave"), false},
            {QStringLiteral("General/AutoSaveTime"), 7},
            {QStringLiteral("General/RecentProjects"), QStringList{"/a.kvw", "/b.kvw"}},
            {QStringLiteral("General/ScriptingLang"), QStringLiteral("muParser")},
            {QStringLiteral("General/Language"), QStringLiteral("de")},
            {QStringLiteral("General/ShowWindowsPolicy"), 2},
            {QStringLiteral("General/Paths/WorkingDir"), QStringLiteral("/work")},
            {QStringLiteral("General/Paths/TemplatesDir"), QStringLiteral("/templates")},
            {QStringLiteral("General/Paths/ASCII"), QStringLiteral("/ascii")},
            {QStringLiteral("General/Paths/Images"), QStringLiteral("/images")},
            {QStringLiteral("General/Paths/HelpFile"), QStringLiteral("/help.html")},
            {QStringLiteral("View/FileToolbar"), false},
            {QStringLiteral("View/LockToolbars"), true},
            {QStringLiteral("View/ShowExplorer"), true},
            {QStringLiteral("View/ShowResultsLog"), false},
            {QStringLiteral("View/ShowConsole"), true}};
        {
            // The block destroys this object, which writes out its changes, before the window is
            // built.
            QSettings settings;
            for (auto it = stored.cbegin(); it != stored.cend(); ++it)
                settings.setValue(it.key(), it.value());
        }
        auto *window = new ApplicationWindow;
        const QPointer<ApplicationWindow> alive(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Samples that the window took the stored values up, before the store is emptied.
        QCOMPARE(window->showWindowsPolicy(), 2);
        QVERIFY(window->ui()->actionShowExplorer->isChecked());
        QVERIFY(window->explorerWindow()->isVisible());
        QVERIFY(window->logWindow()->isHidden());
        QVERIFY(window->consoleWindow()->isVisible());
        QVERIFY(window->findChild<QToolBar *>(QStringLiteral("file_tools"))->isHidden());
        // No key is stored for this toolbar, so it shows that the hidden one above follows its own
        // key.
        QVERIFY(window->findChild<QToolBar *>(QStringLiteral("edit_tools"))->isVisible());

        // From here on, a value can only return to the store if the window writes it from its own
        // state.
        QSettings().clear();
        window->savedProject();
        QVERIFY(window->close());
        QTRY_VERIFY(alive.isNull());
        const QSettings settings;
        for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
            // An INI-style store hands values back as text, for example "7" for 7, so the value is
            // converted to the stored type first. The message names the key that fails.
            QVariant value = settings.value(it.key());
            QVERIFY2(value.convert(it.value().userType()), qPrintable(it.key()));
            QCOMPARE(value, it.value());
        }
    }
};

QTEST_MAIN(TestApplicationWindowClosing)
#include "tst_ApplicationWindowClosing.moc"
