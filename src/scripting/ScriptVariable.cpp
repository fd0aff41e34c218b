#include "scripting/ScriptVariable.h"

#include "scripting/MuParserScript.h"

ScriptVariable::ScriptVariable(Script &script, const char *name)
    : m_script(script), m_name(name), m_address(nullptr)
{
    if (auto *parsed = qobject_cast<MuParserScript *>(&script))
        m_address = parsed->variable(name);
}

void ScriptVariable::setDouble(double value)
{
    if (m_address)
        *m_address = value;
    else
        m_script.setDouble(value, m_name);
}

void ScriptVariable::setInt(int value)
{
    if (m_address)
        *m_address = value;
    else
        m_script.setInt(value, m_name);
}
