#ifndef MUPARSERSCRIPTING_H
#define MUPARSERSCRIPTING_H

#include "scripting/ScriptingEnv.h"

/**
 * \brief The environment of the program's formula language, muParser.
 *
 * It hands out MuParserScript objects and serves the function table to function menus and
 * help panels; the variables live in the scripts, so the environment keeps nothing per
 * script.
 */
class MuParserScripting : public ScriptingEnv
{
    Q_OBJECT

public:
    //! The language name, as the language table and the environment's objectName spell it.
    static const char langName[];

    //! Switches GSL's error handler off for the rest of the process, so that GSL functions
    //! report failures by their status instead of ending the program.
    explicit MuParserScripting(ApplicationWindow *parent);
    //! The factory of the language table.
    static ScriptingEnv *constructor(ApplicationWindow *parent);

    bool isRunning() const override;
    Script *newScript(const QString &code, QObject *context, const QString &name) override;
    QStringList mathFunctions() const override;
    QString mathFunctionDoc(const QString &name) const override;
};

#endif // MUPARSERSCRIPTING_H
