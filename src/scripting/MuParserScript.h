#ifndef MUPARSERSCRIPT_H
#define MUPARSERSCRIPT_H

#include "scripting/Script.h"

#include <muParser.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

class AbstractColumn;

/**
 * \brief A script of the muParser language: one formula, compiled once and evaluated as
 * often as the caller wants, with the variables the caller sets in between.
 *
 * On top of the parser library it knows comments from "#" to the end of the line, line feeds
 * and ";" as statement separators (the last statement gives the value), names that nobody
 * set as NaN, the constants pi and e, the program's function table, and functions that read
 * the worksheet or matrix it runs for. Variables are bound to the parser by address, so
 * setting one between evaluations parses nothing again.
 */
class MuParserScript : public Script
{
    Q_OBJECT

public:
    //! The functions that read project data are those of \a context's kind at construction.
    MuParserScript(ScriptingEnv *env, const QString &code, QObject *context = nullptr,
                   const QString &name = QString());
    ~MuParserScript() override;

    //! The script being evaluated, whose context the data-access functions read; null before
    //! the first evaluation.
    static MuParserScript *current();
    //! The value of the row variable "i", which is created as 0 when missing.
    double rowVariable();
    //! Where the variable \a name lives, defined as NaN when missing; null for a name the
    //! parser refuses. The address holds as long as the script, so a caller that evaluates
    //! it many times sets the variable there without any look-up.
    double *variable(const char *name);
    //! The column that the plain column name \a name resolved to for this script before, as
    //! long as that column still has the name among the same siblings; null otherwise. A
    //! formula evaluated for many rows so looks each of its columns up once.
    AbstractColumn *knownColumn(const char *name) const;
    void rememberColumn(const char *name, AbstractColumn *column);

    using Script::setQObject;

public slots:
    //! \a asFunction makes no difference: every script yields the value of its last statement.
    bool compile(bool asFunction = true) override;
    //! A double; an empty text when a cell the formula reads is empty.
    QVariant eval() override;
    bool exec() override;
    bool setQObject(QObject *object, const char *name);
    bool setDouble(double value, const char *name) override;
    bool setInt(int value, const char *name) override;

private:
    struct KnownColumn;

    static double *variableFactory(const char *name, void *script);

    // A node-based map: the parser holds the address of every value.
    std::map<std::string, double, std::less<>> m_variables;
    mu::Parser m_parser;
    double *m_row = nullptr;
    std::vector<KnownColumn> m_knownColumns;
    static MuParserScript *s_current;
};

#endif // MUPARSERSCRIPT_H
