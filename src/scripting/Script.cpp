/*
 * Holds what the scripts of the different languages share: code, name, context, compile state and
 * error reporting. Changing the code, name or context marks the script as not compiled, and a
 * subclass records the outcome through setCompileState(). The running and variable-setting methods
 * here just answer with failure, so a language must override those it supports; evalRows() works
 * on top of its eval().
 */
#include "scripting/Script.h"

#include "scripting/ScriptVariable.h"
#include "scripting/ScriptingEnv.h"

#include <climits>
#include <limits>
#include <new>

Script::Script(ScriptingEnv *env, const QString &code, QObject *context, const QString &name)
    : d_env(env), d_code(code), d_name(name), d_context(context)
{
    d_env->incref();
}

Script::~Script()
{
    d_env->decref();
}

void Script::addCode(const QString &code)
{
    d_code.append(code);
    d_compileState = NotCompiled;
    emit codeChanged();
}

void Script::setCode(const QString &code)
{
    d_code = code;
    d_compileState = NotCompiled;
    emit codeChanged();
}

void Script::setContext(QObject *context)
{
    d_context = context;
    d_compileState = NotCompiled;
}

QString Script::code() const
{
    return d_code;
}

QString Script::name() const
{
    return d_name;
}

void Script::setName(const QString &name)
{
    d_name = name;
    d_compileState = NotCompiled;
}

QObject *Script::context() const
{
    return d_context;
}

ScriptingEnv *Script::environment() const
{
    return d_env;
}

Script::CompileState Script::compileState() const
{
    return d_compileState;
}

bool Script::emitErrors() const
{
    return d_emitErrors;
}

void Script::setEmitErrors(bool emitErrors)
{
    d_emitErrors = emitErrors;
}

bool Script::compile(bool)
{
    reportError(tr("Script::compile called!"));
    return false;
}

QVariant Script::eval()
{
    reportError(tr("Script::eval called!"));
    return QVariant();
}

bool Script::exec()
{
    reportError(tr("Script::exec called!"));
    return false;
}

// A negative count turns into a huge one as size_t and is refused as well. With 8-byte numbers the
// limit is about 268 million rows.
void Script::RowValues::reset(int rows)
{
    // A block holds at most as many bytes as an int counts; the toolkit would ask the
    // allocator for an impossible size before it failed.
    if (size_t(rows) > (size_t(INT_MAX) - sizeof(QArrayData)) / sizeof(double))
        throw std::bad_alloc();
    // The numbers may still be those of an earlier use, which evalRows() overwrites row by row;
    // others has to be emptied, as it gets entries for some rows only.
    numbers.resize(rows);
    others.clear();
}

bool Script::evalRows(const Interval<int> &rows, RowValues &values)
{
    ScriptVariable row(*this, "i");
    values.reset(rows.size());
    for (int k = 0; k < rows.size(); ++k) {
        // For rows starting at 4, k = 0 sets "i" to 5, and the result goes to index 0, not 4.
        row.setInt(rows.start() + k + 1);
        const QVariant value = eval();
        if (!value.isValid())
            return false;
        // Only a double counts as a number here: an integer result goes into others, with NaN in
        // its place.
        if (value.type() == QVariant::Double) {
            values.numbers[k] = value.toDouble();
        } else {
            values.numbers[k] = std::numeric_limits<double>::quiet_NaN();
            values.others.insert(k, value);
        }
    }
    return true;
}

bool Script::setQObject(const QObject *, const char *)
{
    return false;
}

bool Script::setInt(int, const char *)
{
    return false;
}

bool Script::setDouble(double, const char *)
{
    return false;
}

void Script::setCompileState(CompileState state)
{
    d_compileState = state;
}

void Script::reportError(const QString &message)
{
    if (d_emitErrors)
        emit error(message, d_name, 0);
}
