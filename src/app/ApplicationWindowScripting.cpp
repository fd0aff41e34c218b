// The scripting environment, which the scripting commands switch, and the help pages.

#include "app/ApplicationWindow.h"

#include "app/About.h"
#include "app/DataCommands.h"
#include "core/Kelvaro.h"
#include "scripting/ScriptingChangeEvent.h"
#include "scripting/ScriptingEnv.h"
#include "widgets/MessageBoxHook.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QLabel>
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
    return commands().scripting.setScriptingLang(lang, force);
}

ScriptingEnv *ApplicationWindow::newScriptingEnv(const QString &lang)
{
    return commands().scripting.newEnvironment(lang);
}

ScriptingCommands &ApplicationWindow::scriptingCommands()
{
    return commands().scripting;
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
    commands().scripting.connectScriptingEnv(env);
}

void ApplicationWindow::restartScriptingEnv()
{
    commands().scripting.restartScriptingEnv();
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
    commands().scripting.showScriptingLangDialog();
}

void ApplicationWindow::executeNotes()
{
    commands().scripting.executeNotes();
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
