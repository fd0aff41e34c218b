/*
 * Plugs the formula language into the scripting framework: newScript() supplies its scripts, while
 * names and help texts of the functions come unchanged from the table in MuParserFunctions.
 */
#include "scripting/MuParserScripting.h"

#include "scripting/MuParserFunctions.h"
#include "scripting/MuParserScript.h"

#include <gsl/gsl_errno.h>

const char MuParserScripting::langName[] = "muParser";

MuParserScripting::MuParserScripting(ApplicationWindow *parent) : ScriptingEnv(parent, langName)
{
    setInitialized(true);
    gsl_set_error_handler_off();
}

ScriptingEnv *MuParserScripting::constructor(ApplicationWindow *parent)
{
    return new MuParserScripting(parent);
}

bool MuParserScripting::isRunning() const
{
    return true;
}

Script *MuParserScripting::newScript(const QString &code, QObject *context, const QString &name)
{
    // The new script counts this environment through its Script base, which needs it until the
    // script is destroyed.
    return new MuParserScript(this, code, context, name);
}

QStringList MuParserScripting::mathFunctions() const
{
    return MuParserFunctions::names();
}

QString MuParserScripting::mathFunctionDoc(const QString &name) const
{
    return MuParserFunctions::description(name);
}
