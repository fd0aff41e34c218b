/*
 * Drives the scripting language dialog through its list and buttons, against a real main window.
 * Each test opens the dialog as a child of a freshly built window, acts on the widgets, then
 * checks whether the dialog is still visible and, where a switch could have happened, whether the
 * window still holds the same scripting environment.
 */
#include "app/ApplicationWindow.h"
#include "common/MessageBoxAnswer.h"
#include "dialogs/ScriptingLangDialog.h"
#include "scripting/ScriptingEnv.h"

#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// Compares the whole caption, case included, and returns null when no button has it.
QPushButton *button(const QDialog &dialog, const QString &text)
{
    for (QPushButton *b : dialog.findChildren<QPushButton *>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

} // namespace

class TestScriptingLangDialog : public QObject
{
    Q_OBJECT

private:
    // Owns the window and, through Qt's parent link, the dialogs opened on it, so the tests delete
    // none themselves.
    std::unique_ptr<ApplicationWindow> m_main;

    //! The dialog as the main window opens it: non-modal, shown, a child of the main window.
    ScriptingLangDialog *openDialog(ScriptingEnv *env = nullptr)
    {
        auto *dialog = new ScriptingLangDialog(env ? env : m_main->scriptingEnv(), m_main.get());
        dialog->show();
        return dialog;
    }

private slots:
    // Qt Test calls init() and cleanup() around every test function and every data row, so no
    // environment or dialog carries over.
    void init() { m_main = std::make_unique<ApplicationWindow>(); }
    void cleanup() { m_main.reset(); }

    void listsTheLanguagesWithTheCurrentOneMarked()
    {
        ScriptingLangDialog *dialog = openDialog();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Select scripting language"));
        auto *list = dialog->findChild<QListWidget *>();
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), QStringLiteral("muParser"));
        QCOMPARE(list->currentItem(), list->item(0));
        QVERIFY(button(*dialog, QStringLiteral("OK")));
        QVERIFY(button(*dialog, QStringLiteral("Cancel")));
    }

    void aNameInOtherLettersMarksNothing()
    {
        // The name differs from the listed "muParser" only in its first letter, so this shows that
        // the current entry is looked up with case respected.
        ScriptingLangDialog *dialog = openDialog(new ScriptingEnv(m_main.get(), "MuParser"));
        QCOMPARE(dialog->findChild<QListWidget *>()->currentItem(), nullptr);
        // Without a current item OK does nothing.
        button(*dialog, QStringLiteral("OK"))->click();
        QVERIFY(dialog->isVisible());
    }

    void choosingTheLanguageInUseSwitchesNothing_data()
    {
        QTest::addColumn<bool>("activate");
        QTest::newRow("OK") << false;
        QTest::newRow("double click") << true;
    }

    void choosingTheLanguageInUseSwitchesNothing()
    {
        QFETCH(bool, activate);
        // A QPointer turns null if the environment is deleted, so the comparison at the end cannot
        // be fooled by a new environment at the old address.
        QPointer<ScriptingEnv> env = m_main->scriptingEnv();
        ScriptingLangDialog *dialog = openDialog();
        auto *list = dialog->findChild<QListWidget *>();
        if (activate) {
            // The click position comes from the list's layout, so the window has to be on screen
            // first.
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            // visualItemRect() gives viewport coordinates, which is why the clicks go to the
            // viewport and not to the list.
            const QPoint item = list->visualItemRect(list->item(0)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, item);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, item);
        } else
            button(*dialog, QStringLiteral("OK"))->click();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(m_main->scriptingEnv(), env.data());
        QCOMPARE(dialog->parent(), m_main.get());
    }

    void aLanguageThatFailsKeepsTheDialogOpen()
    {
        QPointer<ScriptingEnv> env = m_main->scriptingEnv();
        ScriptingLangDialog *dialog = openDialog();
        auto *list = dialog->findChild<QListWidget *>();
        // Added by hand as row 1, after "muParser" in row 0, to have a language whose start fails.
        list->addItem(QStringLiteral("Python"));
        list->setCurrentRow(1);
        // Must exist before the click, because the error box comes and goes while click() is still
        // running.
        MessageBoxAnswer box(QStringLiteral("OK"));
        button(*dialog, QStringLiteral("OK"))->click();
        QVERIFY(box.answered);
        QCOMPARE(box.title, QStringLiteral("Scripting Error"));
        QCOMPARE(box.text, QStringLiteral("Scripting language \"Python\" failed to initialize."));
        QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
        QVERIFY(dialog->isVisible());
        QCOMPARE(m_main->scriptingEnv(), env.data());
    }

    void cancelClosesWithoutChange()
    {
        QPointer<ScriptingEnv> env = m_main->scriptingEnv();
        ScriptingLangDialog *dialog = openDialog();
        button(*dialog, QStringLiteral("Cancel"))->click();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(m_main->scriptingEnv(), env.data());
    }
};

QTEST_MAIN(TestScriptingLangDialog)
#include "tst_ScriptingLangDialog.moc"
