/*
 * Asks for the variable's address once, at construction, and only from a MuParserScript; without
 * an address, each value goes through the script by name.
 */
#include "scripting/ScriptVariable.h"

#include "scripting/MuParserScript.h"

ScriptVariable::ScriptVariable(Script &script, const char *name)
    : m_script(script), m_name(name), m_address(nullptr)
{
    if (auto *parsed = qobject_cast<MuParserScript *>(&script))
        m_address = parsed->variable(name);
}

void ScriptVariable::setByName(double value)
{
    m_script.setDouble(value, m_name);
}

void ScriptVariable::setByName(int value)
{
    m_script.setInt(value, m_name);
}
