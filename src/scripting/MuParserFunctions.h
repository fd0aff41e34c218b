#ifndef MUPARSERFUNCTIONS_H
#define MUPARSERFUNCTIONS_H

#include <QString>
#include <QStringList>

namespace mu {
class ParserBase;
}

//! One mathematical function of the formula language.
struct FunctionEntry {
    const char *name;
    //! 1, 2 or 3; -1 for any number of arguments.
    int argumentCount;
    //! Only the implementation matching argumentCount is used; a row without one documents a
    //! function of the parser library itself.
    double (*unaryFunction)(double);
    double (*binaryFunction)(double, double);
    double (*ternaryFunction)(double, double, double);
    //! The help text, untranslated.
    const char *description;
};

/**
 * \brief The mathematical functions the formula language offers to users, in the order
 * function menus list them, with the implementations the program adds to the parser library
 * and their help texts.
 *
 * Functions backed by GSL give NaN wherever GSL reports any failure. Static members only.
 */
class MuParserFunctions
{
public:
    //! The rows, ended by a row whose name is null.
    static const FunctionEntry table[];

    //! The row named exactly \a name (case-sensitive), or null.
    static const FunctionEntry *find(const QString &name);
    static QStringList names();
    //! The help text of \a name, translated in the context of the muParser environment;
    //! empty for a name that is not in the table.
    static QString description(const QString &name);
    //! Defines in \a parser every row that brings an implementation for its argument count,
    //! as an optimisable function; the parser's own functions stay for the other rows.
    static void defineFunctions(mu::ParserBase &parser);

    //! The value of if(condition, whenTrue, whenFalse): any condition but 0 is true, as
    //! for the parser's own "?" operator.
    static double ifElse(double condition, double whenTrue, double whenFalse);

private:
    MuParserFunctions() = delete;
};

#endif // MUPARSERFUNCTIONS_H
