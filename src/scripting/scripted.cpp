#include "scripting/scripted.h"

#include "scripting/Script.h"
#include "scripting/ScriptingChangeEvent.h"
#include "scripting/ScriptingEnv.h"

scripted::scripted(ScriptingEnv *env) : d_env(env)
{
    if (d_env)
        d_env->incref();
}

scripted::~scripted()
{
    if (d_env)
        d_env->decref();
}

void scripted::scriptingChangeEvent(ScriptingChangeEvent *event)
{
    // Releasing first is safe even when the event brings the held environment again: the
    // event keeps its own count until it is destroyed.
    if (d_env)
        d_env->decref();
    d_env = event->scriptingEnv();
    d_env->incref();
}

ScriptingEnv *scripted::scriptingEnv() const
{
    return d_env;
}

std::unique_ptr<Script> scripted::newScript(const QString &code, QObject *context,
                                            const QString &name) const
{
    std::unique_ptr<Script> script(d_env ? d_env->newScript(code, context, name) : nullptr);
    if (script) {
        QObject::connect(script.get(), &Script::error, d_env, &ScriptingEnv::error);
        QObject::connect(script.get(), &Script::print, d_env, &ScriptingEnv::print);
    }
    return script;
}
