#ifndef MUPARSERSCRIPT_H
#define MUPARSERSCRIPT_H

#include "scripting/FormulaGradient.h"
#include "scripting/MuParserColumnCache.h"
#include "scripting/Script.h"

#include <muParser.h>

#include <QByteArray>
#include <QStringList>

class Column;

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

/**
 * \brief A script of the muParser language: one formula, compiled once and evaluated as
 * often as the caller wants, with the variables the caller sets in between.
 *
 * On top of the parser library it knows comments from "#" to the end of the line, line feeds
 * and ";" as statement separators (the last statement gives the value), names that nobody
 * set as NaN, the constants pi and e, the program's function table, and functions that read
 * the worksheet or matrix it runs for. A worksheet formula refuses such names instead: a
 * column filled with NaN for a mistyped name would fail without a word. Variables are bound to the parser by address, so
 * setting one between evaluations parses nothing again.
 *
 * A formula for a worksheet that reads columns of it by name at the current row, and assigns
 * nothing, is also compiled with those columns as variables: a run over many rows then sets
 * them from the columns' numbers instead of calling a function per cell, and only rows where
 * one of the cells is empty take the function calls.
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
    static MuParserScript *current() { return s_current; }
    //! The value of the row variable "i", which is created as 0 when missing.
    double rowVariable() { return m_row ? *m_row : *addRowVariable(); }
    //! Where the variable \a name lives, defined as NaN when missing; null for a name the
    //! parser refuses. The address holds as long as the script, so a caller that evaluates
    //! it many times sets the variable there without any look-up.
    double *variable(const char *name);
    //! The columns that the formula's column names have found in its worksheet.
    MuParserColumnCache &columnCache() { return m_columnCache; }
    //! eval() for a caller that wants the number alone, evaluating the formula many times:
    //! false where eval() gives anything but a double.
    bool evalNumber(double &value);
    bool evalRows(const Interval<int> &rows, RowValues &values) override;
    //! From now on compiling refuses a name that nobody set and the formula does not assign,
    //! as a worksheet's formula does, and an error found in compiling counts its position
    //! in the statement it is in, which follows the message. For formulas whose variables are
    //! all set before they are compiled, such as the model of a fit.
    void refuseUnsetNames() { m_refusesUnsetNames = true; }
    //! The derivatives of the formula by the variables \a names, which are made when missing;
    //! null when it does not compile or a part of it has no derivative. Compiles the formula
    //! and evaluates it once at the variables' current values.
    std::unique_ptr<FormulaGradient> gradient(const std::vector<QByteArray> &names);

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
    //! Gives \a parser the operators, constants and functions of the language.
    void configure(mu::Parser &parser);
    //! The same without the functions that read project data and without names made on
    //! demand: what a formula evaluated over many rows at once may use.
    static void configureArithmetic(mu::Parser &parser);
    //! Whether \a text, the translated formula of a worksheet, reads only names that have a
    //! value: the row "i", the variables the caller set and those the formula assigns. Otherwise
    //! the first other name is reported as the parser reports an unknown one, with its position.
    bool readsKnownNamesOnly(const QString &text);
    //! Reports \a error of \a text, the translated formula; with unset names refused, at its
    //! position in its statement.
    void reportCompileError(const mu::ParserError &error, const QString &text);
    //! Compiles \a text, the translated formula, again with the columns it reads as variables.
    void bindColumns(const QString &text);
    //! Compiles \a bound, the formula with the columns it reads as variables, for evaluation
    //! of many rows at once, if it reads nothing but those variables.
    void bindArrays(const QString &bound);
    //! Evaluates the rows \a rows at once into \a results, reading \a columns, the bound
    //! columns; false, with nothing reported, where that cannot be done.
    bool evaluateAtOnce(const Interval<int> &rows, const std::vector<const Column *> &columns,
                        double *results);
    enum class Outcome { Number, Empty, Failed };
    //! Evaluates \a parser into \a value; an error is reported.
    Outcome evaluate(mu::Parser &parser, double &value);
    //! evaluate() for row \a k of \a values; false on an error.
    bool evaluateRow(mu::Parser &parser, int k, RowValues &values);
    //! The columns that the bound formula reads, found now; none when one is missing.
    std::vector<const Column *> boundColumns() const;
    double *addRowVariable();
    static double *variableFactory(const char *name, void *script);

    // A node-based map: the parser holds the address of every value.
    std::map<std::string, double, std::less<>> m_variables;
    //! The variables set through variable(), as opposed to those the parser met unset.
    std::set<std::string> m_givenNames;
    mu::Parser m_parser;
    //! Where "i" lives once it exists, since the data-access functions read it for every
    //! cell; map entries keep their addresses.
    double *m_row = nullptr;
    MuParserColumnCache m_columnCache;
    //! The formula with the columns it reads as variables; null when it cannot have them.
    std::unique_ptr<mu::Parser> m_boundParser;
    //! The names of those columns, and where their variables live.
    QStringList m_boundNames;
    std::vector<double> m_boundCells;
    //! What a variable of the formula evaluated at once reads, row by row.
    struct ArrayInput {
        enum Source { Cells, RowNumber, Variable };
        std::string name;
        Source source;
        //! The bound column, for cells.
        int column;
        //! Where the variable lives, for a variable the caller set.
        const double *variable;
        //! Every cell is written before the parser reads it.
        std::unique_ptr<double[]> values;
    };
    //! The formula over arrays, or null when it reads anything but numbers.
    std::unique_ptr<mu::Parser> m_arrayParser;
    std::vector<ArrayInput> m_arrayInputs;
    bool m_refusesUnsetNames = false;
    static MuParserScript *s_current;
};

#endif // MUPARSERSCRIPT_H
