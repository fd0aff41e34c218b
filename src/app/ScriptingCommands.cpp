#include "app/ScriptingCommands.h"

#include "app/ApplicationWindow.h"
#include "dialogs/ScriptingLangDialog.h"
#include "scripting/Note.h"
#include "scripting/ScriptEdit.h"
#include "scripting/ScriptingChangeEvent.h"
#include "scripting/ScriptingEnv.h"
#include "scripting/ScriptingLangManager.h"
#include "widgets/Folder.h"
#include "widgets/MessageBoxHook.h"

#include <QApplication>
#include <QScopeGuard>

ScriptingCommands::ScriptingCommands(ApplicationWindow *main)
    : m_main(main), m_makeEnvironment([this](const QString &lang) { return newEnvironment(lang); })
{ }

ScriptingEnv *ScriptingCommands::newEnvironment(const QString &lang) const
{
    return ScriptingLangManager::newEnv(lang.toUtf8().constData(), m_main);
}

void ScriptingCommands::setEnvironmentMaker(const EnvironmentMaker &maker)
{
    m_makeEnvironment = maker;
}

bool ScriptingCommands::setScriptingLang(const QString &lang, bool force)
{
    if (!force && m_main->scriptingEnv() && lang == m_main->scriptingEnv()->objectName())
        return true;
    if (lang.isEmpty())
        return false;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([]() { QApplication::restoreOverrideCursor(); });
    ScriptingEnv *env = m_makeEnvironment(lang);
    if (!env)
        return false;
    connectScriptingEnv(env);
    if (!env->initialize()) {
        delete env;
        return false;
    }

    // The main window moves at once; every other user when its event arrives, and the old
    // environment goes with the last of them. Each event counts the environment it carries,
    // so one still queued when the language is switched again hands over a live one.
    ScriptingChangeEvent event(env);
    QCoreApplication::sendEvent(m_main, &event);
    const QList<QObject *> descendants = m_main->findChildren<QObject *>();
    for (QObject *object : descendants)
        QCoreApplication::postEvent(object, new ScriptingChangeEvent(env));
    return true;
}

void ScriptingCommands::connectScriptingEnv(ScriptingEnv *env) const
{
    QObject::connect(env, &ScriptingEnv::error, m_main, &ApplicationWindow::scriptError);
    QObject::connect(env, &ScriptingEnv::print, m_main, &ApplicationWindow::scriptPrint);
}

void ScriptingCommands::restartScriptingEnv()
{
    const QString lang = m_main->scriptingEnv() ? m_main->scriptingEnv()->objectName() : QString();
    if (setScriptingLang(lang, true)) {
        executeNotes();
        return;
    }
    MessageBoxHook::show(QMessageBox::Critical, m_main, tr("Scripting Error"),
                         tr("Scripting language \"%1\" failed to initialize.").arg(lang));
}

void ScriptingCommands::showScriptingLangDialog() const
{
    auto *dialog = new ScriptingLangDialog(m_main->scriptingEnv(), m_main);
    dialog->showNormal();
    dialog->activateWindow();
}

void ScriptingCommands::executeNotes() const
{
    // Only the top folder: notes in subfolders are not run.
    for (MyWidget *window : m_main->projectFolder()->windowsList()) {
        auto *note = qobject_cast<Note *>(window);
        if (!note || !note->autoexec())
            continue;
        // A language switch reaches the editor by a posted event; delivered now, the note
        // runs on the environment announced last, not on the one it is about to leave.
        QCoreApplication::sendPostedEvents(note->textWidget(), ScriptingChangeEvent::EventType);
        note->executeAll();
    }
}
