/*
 * Supplies the neutral answers a language inherits where it overrides nothing, and the count that
 * decides how long the environment lives. The count starts at 0, so a new environment belongs to
 * nobody until its first incref(). The language's name is kept as the object name, from which
 * fileFilter() builds its text.
 */
#include "scripting/ScriptingEnv.h"

ScriptingEnv::ScriptingEnv(ApplicationWindow *parent, const char *langName) : d_application(parent)
{
    setObjectName(QString::fromLatin1(langName));
}

bool ScriptingEnv::initialize()
{
    return true;
}

bool ScriptingEnv::isRunning() const
{
    return false;
}

Script *ScriptingEnv::newScript(const QString &, QObject *, const QString &)
{
    return nullptr;
}

QString ScriptingEnv::stackTraceString() const
{
    return QString();
}

QStringList ScriptingEnv::mathFunctions() const
{
    return QStringList();
}

QString ScriptingEnv::mathFunctionDoc(const QString &) const
{
    return QString();
}

QStringList ScriptingEnv::fileExtensions() const
{
    return QStringList();
}

QString ScriptingEnv::fileFilter() const
{
    const QStringList extensions = fileExtensions();
    if (extensions.isEmpty())
        return QString();
    // The object name Lang with the extensions a and b gives "Lang Source (*.a *.b);;"; the
    // closing ";;" lets the next filter be appended directly.
    return tr("%1 Source (*.%2);;").arg(objectName(), extensions.join(QStringLiteral(" *.")));
}

bool ScriptingEnv::initialized() const
{
    return d_initialized;
}

ApplicationWindow *ScriptingEnv::application() const
{
    return d_application;
}

bool ScriptingEnv::setQObject(QObject *, const char *)
{
    return false;
}

bool ScriptingEnv::setInt(int, const char *)
{
    return false;
}

bool ScriptingEnv::setDouble(double, const char *)
{
    return false;
}

void ScriptingEnv::clear()
{ }

void ScriptingEnv::stopExecution()
{ }

void ScriptingEnv::startExecution()
{ }

void ScriptingEnv::incref()
{
    ++d_refCount;
}

void ScriptingEnv::decref()
{
    // The object must have been made with new, and nothing may touch a member after the delete.
    if (--d_refCount == 0)
        delete this;
}

void ScriptingEnv::setInitialized(bool initialized)
{
    d_initialized = initialized;
}
