#include "app/ApplicationWindow.h"

#include "app/About.h"
#include "core/Kelvaro.h"
#include "dialogs/ScriptingLangDialog.h"
#include "scripting/Note.h"
#include "scripting/ScriptEdit.h"
#include "scripting/ScriptingChangeEvent.h"
#include "scripting/ScriptingEnv.h"
#include "scripting/ScriptingLangManager.h"
#include "widgets/Folder.h"
#include "widgets/MessageBoxHook.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QLabel>
#include <QScopeGuard>
#include <QSettings>
#include <QUrl>

namespace {

//! Opens the web page stored under \a key in the settings group "Help", \a fallback when none
//! is stored. Only web addresses are opened: an empty text or another kind of address, which
//! would start whatever program handles it, opens nothing.
void openHelpPage(const QString &key, const QString &fallback)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Help"));
    const QUrl url(settings.value(key, fallback).toString(), QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("https") || scheme == QLatin1String("http")))
        QDesktopServices::openUrl(url);
}

} // namespace

bool ApplicationWindow::setScriptingLang(const QString &lang, bool force)
{
    if (!force && scriptingEnv() && lang == scriptingEnv()->objectName())
        return true;
    if (lang.isEmpty())
        return false;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([]() { QApplication::restoreOverrideCursor(); });
    ScriptingEnv *env = newScriptingEnv(lang);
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
    QCoreApplication::sendEvent(this, &event);
    const QList<QObject *> descendants = findChildren<QObject *>();
    for (QObject *object : descendants)
        QCoreApplication::postEvent(object, new ScriptingChangeEvent(env));
    return true;
}

ScriptingEnv *ApplicationWindow::newScriptingEnv(const QString &lang)
{
    return ScriptingLangManager::newEnv(lang.toUtf8().constData(), this);
}

void ApplicationWindow::customEvent(QEvent *event)
{
    if (event->type() != ScriptingChangeEvent::EventType) {
        QMainWindow::customEvent(event);
        return;
    }
    scriptingChangeEvent(static_cast<ScriptingChangeEvent *>(event));
    // Connected afresh, so that each signal reaches this window once however often the
    // environment was announced.
    ScriptingEnv *env = scriptingEnv();
    env->disconnect(this);
    connectScriptingEnv(env);
}

void ApplicationWindow::connectScriptingEnv(ScriptingEnv *env)
{
    connect(env, &ScriptingEnv::error, this, &ApplicationWindow::scriptError);
    connect(env, &ScriptingEnv::print, this, &ApplicationWindow::scriptPrint);
}

void ApplicationWindow::restartScriptingEnv()
{
    const QString lang = scriptingEnv() ? scriptingEnv()->objectName() : QString();
    if (setScriptingLang(lang, true)) {
        executeNotes();
        return;
    }
    MessageBoxHook::show(QMessageBox::Critical, this, tr("Scripting Error"),
                         tr("Scripting language \"%1\" failed to initialize.").arg(lang));
}

void ApplicationWindow::scriptError(const QString &message, const QString &, int)
{
    MessageBoxHook::show(QMessageBox::Critical, this,
                         tr("Kelvaro") + QLatin1String(" - ") + tr("Script Error"), message);
}

void ApplicationWindow::scriptPrint(const QString &)
{ }

void ApplicationWindow::showScriptingLangDialog()
{
    auto *dialog = new ScriptingLangDialog(scriptingEnv(), this);
    dialog->showNormal();
    dialog->activateWindow();
}

void ApplicationWindow::executeNotes()
{
    // Only the top folder: notes in subfolders are not run.
    for (MyWidget *window : projectFolder()->windowsList()) {
        auto *note = qobject_cast<Note *>(window);
        if (!note || !note->autoexec())
            continue;
        // A language switch reaches the editor by a posted event; delivered now, the note
        // runs on the environment announced last, not on the one it is about to leave.
        QCoreApplication::sendPostedEvents(note->textWidget(), ScriptingChangeEvent::EventType);
        note->executeAll();
    }
}

void ApplicationWindow::showHomePage()
{
    openHelpPage(QStringLiteral("HomePage"), QStringLiteral("https://kelvaro.org/"));
}

void ApplicationWindow::showForums()
{
    openHelpPage(QStringLiteral("Forum"), QStringLiteral("https://forum.kelvaro.org/"));
}

void ApplicationWindow::showBugTracker()
{
    openHelpPage(QStringLiteral("BugTracker"), Kelvaro::bugTrackerUrl());
}

void ApplicationWindow::about()
{
    About dialog;
    dialog.exec();
}

QString ApplicationWindow::versionString() const
{
    return Kelvaro::displayVersion();
}

void ApplicationWindow::copyStatusBarText()
{
    QApplication::clipboard()->setText(statusInfoLabel()->text());
}
