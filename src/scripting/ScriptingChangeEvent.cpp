/*
 * Pairs one incref() at construction with one decref() at destruction, so the environment passed
 * in must not be null.
 */
#include "scripting/ScriptingChangeEvent.h"

#include "scripting/ScriptingEnv.h"

ScriptingChangeEvent::ScriptingChangeEvent(ScriptingEnv *env) : QEvent(EventType), d_env(env)
{
    d_env->incref();
}

ScriptingChangeEvent::~ScriptingChangeEvent()
{
    d_env->decref();
}

ScriptingEnv *ScriptingChangeEvent::scriptingEnv() const
{
    return d_env;
}
