#include "scripting/MuParserScript.h"

#include "core/column/Column.h"
#include "scripting/EmptySourceError.h"
#include "scripting/MuParserCallTranslator.h"
#include "scripting/MuParserDataAccess.h"
#include "scripting/MuParserFunctions.h"

#include <QRegularExpression>
#include <QRegularExpressionMatchIterator>

#include <omp.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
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
    return text.replace(separators, QStringLiteral("; "))
        .trimmed()
        .remove(emptyStatement)
        .trimmed();
}

//! Whether the character of \a text at \a k opens, closes or lies in a string, which
//! \a inString follows; an escape in a string moves \a k past the character it escapes.
bool skipsString(const QString &text, int &k, bool &inString)
{
    const QChar c = text.at(k);
    if (inString) {
        if (c == QLatin1Char('\\'))
            ++k;
        else if (c == QLatin1Char('"'))
            inString = false;
        return true;
    }
    inString = c == QLatin1Char('"');
    return inString;
}

//! Where in \a text the last "(" that no ")" closes stands, strings left out; -1 for none.
int unclosedParenthesis(const QString &text)
{
    std::vector<int> open;
    bool inString = false;
    for (int k = 0; k < text.size(); ++k) {
        if (skipsString(text, k, inString))
            continue;
        const QChar c = text.at(k);
        if (c == QLatin1Char('('))
            open.push_back(k);
        else if (c == QLatin1Char(')') && !open.empty())
            open.pop_back();
    }
    return open.empty() ? -1 : open.back();
}

bool isNameStart(QChar c)
{
    return c == QLatin1Char('_') || (c.unicode() < 128 && c.isLetter());
}

//! The characters the parser takes into a name.
bool isNameCharacter(QChar c)
{
    return isNameStart(c) || (c.unicode() < 128 && c.isDigit());
}

//! While it lives the parser evaluates many rows in the calling thread alone: the program's
//! functions keep state of the process, such as GSL's error handler, and the library's other
//! threads would stay awake spinning after it.
class SingleThread
{
public:
    SingleThread() : m_threads(omp_get_max_threads()) { omp_set_num_threads(1); }
    ~SingleThread() { omp_set_num_threads(m_threads); }
    SingleThread(const SingleThread &) = delete;
    SingleThread &operator=(const SingleThread &) = delete;

private:
    const int m_threads;
};

} // namespace

MuParserScript *MuParserScript::s_current = nullptr;

MuParserScript::MuParserScript(ScriptingEnv *env, const QString &code, QObject *context,
                               const QString &name)
    : Script(env, code, context, name)
{
    configure(m_parser);
}

MuParserScript::~MuParserScript()
{
    if (s_current == this)
        s_current = nullptr;
}

void MuParserScript::configure(mu::Parser &parser)
{
    parser.SetVarFactory(variableFactory, this);
    configureArithmetic(parser);
    MuParserDataAccess::defineFunctions(parser, context());
}

void MuParserScript::configureArithmetic(mu::Parser &parser)
{
    parser.DefineOprtChars(operatorCharacters);
    parser.DefineInfixOprtChars(operatorCharacters);
    // The library keeps the priority as a signed number behind its unsigned parameter.
    parser.DefineOprt(";", lastStatement, static_cast<unsigned>(statementPriority), mu::oaLEFT,
                      false);
    for (const char *pi : {"pi", "Pi", "PI"})
        parser.DefineConst(pi, M_PI);
    for (const char *e : {"e", "E"})
        parser.DefineConst(e, M_E);
    MuParserFunctions::defineFunctions(parser);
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
        reportCompileError(error, text);
        return false;
    }
    if ((m_refusesUnsetNames || MuParserDataAccess::isWorksheet(context()))
        && !readsKnownNamesOnly(text)) {
        setCompileState(CompileFailed);
        return false;
    }
    bindColumns(text);
    setCompileState(Compiled);
    return true;
}

bool MuParserScript::readsKnownNamesOnly(const QString &text)
{
    // Reading the expression once finds its syntax errors, and the names it reads.
    std::set<std::string> unknown;
    try {
        for (const auto &used : m_parser.GetUsedVar())
            unknown.insert(used.first);
    } catch (const mu::ParserError &error) {
        reportCompileError(error, text);
        return false;
    }
    unknown.erase("i");
    for (const std::string &given : m_givenNames)
        unknown.erase(given);
    static const QRegularExpression assigned(
        QStringLiteral("\\b([A-Za-z_]\\w*)\\s*(?<![=<>!])=(?!=)"));
    for (QRegularExpressionMatchIterator it = assigned.globalMatch(text); it.hasNext();)
        unknown.erase(it.next().captured(1).toStdString());
    if (unknown.empty())
        return true;

    // The first of them as the parser meets it, outside the texts of column names.
    int position = 0;
    std::string name;
    bool inString = false;
    for (int k = 0; k < text.size() && name.empty(); ++k) {
        if (skipsString(text, k, inString))
            continue;
        const QChar c = text.at(k);
        if (!isNameStart(c) || (k > 0 && isNameCharacter(text.at(k - 1))))
            continue;
        int end = k + 1;
        while (end < text.size() && isNameCharacter(text.at(end)))
            ++end;
        const std::string word = text.mid(k, end - k).toStdString();
        if (unknown.count(word)) {
            name = word;
            position = k;
        }
        k = end - 1;
    }
    if (name.empty())
        name = *unknown.begin();
    reportCompileError(
        mu::ParserError(mu::ecUNASSIGNABLE_TOKEN, name, text.toStdString(), position), text);
    return false;
}

void MuParserScript::reportCompileError(const mu::ParserError &error, const QString &text)
{
    if (!m_refusesUnsetNames) {
        reportError(QString::fromStdString(error.GetMsg()));
        return;
    }
    // The statements were joined by "; ": the one the error is in is what the user wrote.
    static const QString separator = QStringLiteral("; ");
    const int position = error.GetPos();
    int start = 0;
    for (int next = text.indexOf(separator); next >= 0 && next < position;
         next = text.indexOf(separator, start))
        start = next + separator.size();
    const int end = text.indexOf(separator, start);
    const QString statement = text.mid(start, end < 0 ? -1 : end - start);
    const int open = unclosedParenthesis(statement);
    const QString message =
        error.GetCode() == mu::ecMISSING_PARENS && open >= 0
            ? tr("Missing parenthesis: the \"(\" at position %1 is not closed.").arg(open)
            : QString::fromStdString(mu::ParserError(error.GetCode(), error.GetToken(),
                                                     statement.toStdString(),
                                                     qMax(0, position - start))
                                         .GetMsg());
    reportError(message + QLatin1Char('\n') + statement);
}

std::unique_ptr<FormulaGradient> MuParserScript::gradient(const std::vector<QByteArray> &names)
{
    std::vector<const double *> addresses;
    for (const QByteArray &name : names) {
        const double *address = variable(name.constData());
        if (!address)
            return nullptr;
        addresses.push_back(address);
    }
    if (compileState() != Compiled && !compile(true))
        return nullptr;
    s_current = this;
    try {
        // The parser makes its bytecode when it first evaluates.
        m_parser.Eval();
    } catch (const mu::ParserError &) {
        return nullptr;
    }
    return FormulaGradient::make(m_parser, addresses,
                                 [this](mu::Parser &parser) { configure(parser); });
}

void MuParserScript::bindColumns(const QString &text)
{
    // An assignment may change the row that a column is read at, or the variables the next
    // row starts from, so such formulas keep reading through the calls.
    static const QRegularExpression assignment(QStringLiteral("(?<![=<>!])=(?!=)"));
    // What the translator makes of a plain column name.
    static const QRegularExpression columnRead(QStringLiteral("\\bcolumn\\(\"([^\"\\\\/]*)\"\\)"));
    static const QString prefix = QStringLiteral("_col");
    m_boundParser.reset();
    m_boundNames.clear();
    m_arrayParser.reset();
    m_arrayInputs.clear();
    if (!MuParserDataAccess::isWorksheet(context()) || text.contains(assignment)
        || text.contains(prefix))
        return;

    QString bound;
    int copied = 0;
    for (QRegularExpressionMatchIterator reads = columnRead.globalMatch(text); reads.hasNext();) {
        const QRegularExpressionMatch read = reads.next();
        if (!m_boundNames.contains(read.captured(1)))
            m_boundNames << read.captured(1);
        bound += text.midRef(copied, read.capturedStart() - copied) + prefix
                 + QString::number(m_boundNames.indexOf(read.captured(1)));
        copied = read.capturedEnd();
    }
    bound += text.midRef(copied);
    if (m_boundNames.isEmpty()) {
        bindArrays(bound);
        return;
    }

    auto parser = std::make_unique<mu::Parser>();
    configure(*parser);
    m_boundCells.assign(size_t(m_boundNames.size()), 0.0);
    try {
        for (int k = 0; k < m_boundNames.size(); ++k)
            parser->DefineVar((prefix + QString::number(k)).toStdString(),
                              &m_boundCells[size_t(k)]);
        parser->SetExpr(bound.toStdString());
    } catch (const mu::ParserError &) {
        m_boundNames.clear();
        return;
    }
    m_boundParser = std::move(parser);
    bindArrays(bound);
}

void MuParserScript::bindArrays(const QString &bound)
{
    static const QString prefix = QStringLiteral("_col");
    // The names the formula reads are met as the parser reads it: without the functions that
    // read project data, any call of one is an error here, and the formula stays with them.
    std::map<std::string, double, std::less<>> placeholders;
    const auto placeholder = [](const char *name, void *names) {
        return &static_cast<std::map<std::string, double, std::less<>> *>(names)
                    ->try_emplace(name, std::numeric_limits<double>::quiet_NaN())
                    .first->second;
    };
    auto parser = std::make_unique<mu::Parser>();
    configureArithmetic(*parser);
    parser->SetVarFactory(placeholder, &placeholders);
    std::vector<ArrayInput> inputs;
    try {
        parser->SetExpr(bound.toStdString());
        for (const auto &used : parser->GetUsedVar()) {
            const QString name = QString::fromStdString(used.first);
            ArrayInput input{used.first, ArrayInput::Variable, -1, nullptr, nullptr};
            if (used.first == "i") {
                input.source = ArrayInput::RowNumber;
            } else if (name.startsWith(prefix)) {
                input.source = ArrayInput::Cells;
                bool isNumber = false;
                input.column = name.midRef(prefix.size()).toInt(&isNumber);
                if (!isNumber || input.column < 0 || input.column >= m_boundNames.size())
                    return;
            } else {
                const auto found = m_variables.find(used.first);
                if (found == m_variables.end())
                    return;
                input.variable = &found->second;
            }
            inputs.push_back(std::move(input));
        }
        // A formula whose value is no number fails here, not over the rows.
        parser->Eval();
    } catch (const mu::ParserError &) {
        return;
    }
    // Every name it reads is bound from now on; the placeholders go with this call.
    parser->SetVarFactory(nullptr, nullptr);
    m_arrayParser = std::move(parser);
    m_arrayInputs = std::move(inputs);
}

bool MuParserScript::evaluateAtOnce(const Interval<int> &rows,
                                    const std::vector<const Column *> &columns, double *results)
{
    const int count = rows.size();
    if (!m_arrayParser || count <= 0 || (!m_boundNames.isEmpty() && columns.empty()))
        return false;
    const int first = rows.start();
    try {
        for (ArrayInput &input : m_arrayInputs) {
            input.values.reset(new double[size_t(count)]);
            double *values = input.values.get();
            switch (input.source) {
            case ArrayInput::Cells: {
                // Rows the column lacks, or holds no number in, are evaluated again one by one.
                const Column *column = columns[size_t(input.column)];
                const int held = qBound(0, column->rowCount() - first, count);
                for (int k = 0; k < held; ++k)
                    values[k] = column->valueAt(first + k);
                std::fill(values + held, values + count, std::numeric_limits<double>::quiet_NaN());
                break;
            }
            case ArrayInput::RowNumber:
                for (int k = 0; k < count; ++k)
                    values[k] = first + k + 1;
                break;
            case ArrayInput::Variable:
                std::fill(values, values + count, *input.variable);
                break;
            }
            m_arrayParser->DefineVar(input.name, values);
        }
        s_current = this;
        const SingleThread thread;
        m_arrayParser->Eval(results, count);
    } catch (const mu::ParserError &) {
        return false;
    }
    return true;
}

std::vector<const Column *> MuParserScript::boundColumns() const
{
    std::vector<const Column *> columns;
    try {
        for (const QString &name : m_boundNames)
            columns.push_back(MuParserDataAccess::resolveColumnPath(context(), name));
    } catch (const mu::ParserError &) {
        // The calls report the missing column.
        columns.clear();
    }
    return columns;
}

MuParserScript::Outcome MuParserScript::evaluate(mu::Parser &parser, double &value)
{
    s_current = this;
    try {
        value = parser.Eval();
        return Outcome::Number;
    } catch (const EmptySourceError &) {
        return Outcome::Empty;
    } catch (const mu::ParserError &error) {
        reportError(QString::fromStdString(error.GetMsg()));
        return Outcome::Failed;
    }
}

QVariant MuParserScript::eval()
{
    if (compileState() != Compiled && !compile(true))
        return QVariant();
    double value = 0;
    switch (evaluate(m_parser, value)) {
    case Outcome::Number:
        return QVariant(value);
    case Outcome::Empty:
        return QVariant(QStringLiteral(""));
    case Outcome::Failed:
        break;
    }
    return QVariant();
}

bool MuParserScript::evalNumber(double &value)
{
    return (compileState() == Compiled || compile(true))
           && evaluate(m_parser, value) == Outcome::Number;
}

bool MuParserScript::evaluateRow(mu::Parser &parser, int k, RowValues &values)
{
    double &number = values.numbers[k];
    switch (evaluate(parser, number)) {
    case Outcome::Number:
        return true;
    case Outcome::Empty:
        number = std::numeric_limits<double>::quiet_NaN();
        values.others.insert(k, QStringLiteral(""));
        return true;
    case Outcome::Failed:
        break;
    }
    return false;
}

bool MuParserScript::evalRows(const Interval<int> &rows, RowValues &values)
{
    if (compileState() != Compiled && !compile(true))
        return false;
    const std::vector<const Column *> columns =
        m_boundParser ? boundColumns() : std::vector<const Column *>();

    // The rows where every column read has a number take the variables; the others, and all
    // rows of a formula that reads no column through variables, the calls, which know what an
    // empty cell gives.
    QList<Interval<int>> numberRows;
    if (!columns.empty())
        numberRows << rows;
    for (const Column *column : columns) {
        if (column->rowCount() <= rows.end())
            IntervalBase<int>::cutFromList(numberRows,
                                           Interval<int>(column->rowCount(), rows.end()));
        for (const Interval<int> &invalid : column->invalidIntervals())
            IntervalBase<int>::cutFromList(numberRows, invalid);
    }
    std::sort(numberRows.begin(), numberRows.end(),
              [](const Interval<int> &a, const Interval<int> &b) { return a.start() < b.start(); });

    double *row = m_row ? m_row : addRowVariable();
    values.reset(rows.size());
    // A formula of numbers alone takes every row at once; the rows it cannot read numbers in
    // are then evaluated one by one as below, over what it gave them.
    const bool atOnce = evaluateAtOnce(rows, columns, values.numbers.data());
    if (atOnce && columns.empty())
        numberRows << rows;
    const auto callRows = [&](int first, int last) {
        for (int r = first; r <= last; ++r) {
            *row = r + 1;
            if (!evaluateRow(m_parser, r - rows.start(), values))
                return false;
        }
        return true;
    };
    int next = rows.start();
    for (const Interval<int> &run : qAsConst(numberRows)) {
        if (!callRows(next, run.start() - 1))
            return false;
        for (int r = run.start(); r <= run.end() && !atOnce; ++r) {
            *row = r + 1;
            for (size_t c = 0; c < columns.size(); ++c)
                m_boundCells[c] = columns[c]->valueAt(r);
            if (!evaluateRow(*m_boundParser, r - rows.start(), values))
                return false;
        }
        next = run.end() + 1;
    }
    if (!callRows(next, rows.end()))
        return false;
    // The row variable ends where a run row by row leaves it.
    if (rows.size() > 0)
        *row = rows.end() + 1;
    return true;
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
    const auto added = m_variables.emplace(name, std::numeric_limits<double>::quiet_NaN()).first;
    try {
        m_parser.DefineVar(name, &added->second);
    } catch (const mu::ParserError &error) {
        m_variables.erase(added);
        reportError(QString::fromStdString(error.GetMsg()));
        return nullptr;
    }
    m_givenNames.insert(name);
    return &added->second;
}

bool MuParserScript::setInt(int value, const char *name)
{
    return setDouble(value, name);
}

double *MuParserScript::variableFactory(const char *name, void *script)
{
    // Both parsers of a formula share its variables, and one may meet a name first that the
    // other has set since.
    return &static_cast<MuParserScript *>(script)
                ->m_variables.try_emplace(name, std::numeric_limits<double>::quiet_NaN())
                .first->second;
}
