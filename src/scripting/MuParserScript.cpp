#include "scripting/MuParserScript.h"

#include "scripting/EmptySourceError.h"
#include "scripting/MuParserCallTranslator.h"
#include "scripting/MuParserDataAccess.h"
#include "scripting/MuParserFunctions.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>
#include <string_view>

namespace {

//! Letters stay operator characters so that word operators keep working; ";" joins them to
//! separate statements.
const char operatorCharacters[] =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ+-*^/?<>=#!$%&|~'_;";

//! Below the assignment, so that the assignments on both sides bind first.
constexpr int statementPriority = -2;

//! "a ; b" evaluates a for the effect of its assignments and yields b.
double lastStatement(double, double second)
{
    return second;
}

//! \a text without its comments: a "#" outside a string opens one up to the line feed.
QString withoutComments(const QString &text)
{
    QString result;
    result.reserve(text.size());
    bool inString = false;
    bool inComment = false;
    for (const QChar c : text) {
        if (inComment) {
            if (c != QLatin1Char('\n'))
                continue;
            inComment = false;
        } else if (c == QLatin1Char('"')) {
            inString = !inString;
        } else if (c == QLatin1Char('#') && !inString) {
            inComment = true;
            continue;
        }
        result += c;
    }
    return result;
}

//! One expression of the statements of \a code, joined by ";".
QString statements(const QString &code)
{
    static const QRegularExpression separators(QStringLiteral("([;\\n]\\s*)+"));
    static const QRegularExpression emptyStatement(QStringLiteral("^;|;$"));
    // A comment on the first or last line leaves a separator at the edge once it is gone;
    // the parser refuses an empty statement there.
    QString text = withoutComments(code.trimmed()).trimmed();
    return text.replace(separators, QStringLiteral("; ")).trimmed().remove(emptyStatement).trimmed();
}

} // namespace

MuParserScript *MuParserScript::s_current = nullptr;

MuParserScript::MuParserScript(ScriptingEnv *env, const QString &code, QObject *context,
                               const QString &name)
    : Script(env, code, context, name)
{
    m_parser.SetVarFactory(variableFactory, this);
    m_parser.DefineOprtChars(operatorCharacters);
    m_parser.DefineInfixOprtChars(operatorCharacters);
    // The library keeps the priority as a signed number behind its unsigned parameter.
    m_parser.DefineOprt(";", lastStatement, static_cast<unsigned>(statementPriority), mu::oaLEFT,
                        false);
    for (const char *pi : {"pi", "Pi", "PI"})
        m_parser.DefineConst(pi, M_PI);
    for (const char *e : {"e", "E"})
        m_parser.DefineConst(e, M_E);
    MuParserFunctions::defineFunctions(m_parser);
    MuParserDataAccess::defineFunctions(m_parser, context);
}

MuParserScript::~MuParserScript()
{
    if (s_current == this)
        s_current = nullptr;
}

double *MuParserScript::addRowVariable()
{
    m_row = &m_variables.try_emplace("i", 0.0).first->second;
    return m_row;
}

bool MuParserScript::compile(bool)
{
    QString text = statements(code());
    if (MuParserDataAccess::isWorksheet(context())) {
        const QObject *worksheet = context();
        MuParserCallTranslator translator([worksheet](const QString &column) {
            return MuParserDataAccess::hasColumn(worksheet, column);
        });
        if (!translator.translate(text)) {
            reportError(translator.errorMessage());
            setCompileState(CompileFailed);
            return false;
        }
    }
    try {
        m_parser.SetExpr(text.toStdString());
    } catch (const mu::ParserError &error) {
        reportError(QString::fromStdString(error.GetMsg()));
        return false;
    }
    setCompileState(Compiled);
    return true;
}

QVariant MuParserScript::eval()
{
    if (compileState() != Compiled && !compile(true))
        return QVariant();
    s_current = this;
    try {
        return QVariant(m_parser.Eval());
    } catch (const EmptySourceError &) {
        return QVariant(QStringLiteral(""));
    } catch (const mu::ParserError &error) {
        reportError(QString::fromStdString(error.GetMsg()));
        return QVariant();
    }
}

bool MuParserScript::exec()
{
    return eval().isValid();
}

bool MuParserScript::setQObject(QObject *, const char *)
{
    return false;
}

bool MuParserScript::setDouble(double value, const char *name)
{
    double *address = variable(name);
    if (address)
        *address = value;
    return address != nullptr;
}

double *MuParserScript::variable(const char *name)
{
    const auto found = m_variables.find(std::string_view(name));
    if (found != m_variables.end())
        return &found->second;
    const auto added
        = m_variables.emplace(name, std::numeric_limits<double>::quiet_NaN()).first;
    try {
        m_parser.DefineVar(name, &added->second);
    } catch (const mu::ParserError &error) {
        m_variables.erase(added);
        reportError(QString::fromStdString(error.GetMsg()));
        return nullptr;
    }
    return &added->second;
}

bool MuParserScript::setInt(int value, const char *name)
{
    return setDouble(value, name);
}

double *MuParserScript::variableFactory(const char *name, void *script)
{
    double &value = static_cast<MuParserScript *>(script)->m_variables[name];
    value = std::numeric_limits<double>::quiet_NaN();
    return &value;
}
