/*
 * Keeps one table as the source for the functions that formulas can use: their names, their help
 * texts and, for some of them, the code to call. Searching, listing and defining all walk this
 * table from the top down to its closing entry, so a row added there is found, listed and, if it
 * carries a function, defined without further changes. description() relies on find() and
 * translates the text only when asked. Rows without a function pointer supply just a name and a
 * help text, and the parser's own function of that name does the work.
 */
#include "scripting/MuParserFunctions.h"

#include "scripting/GslSpecialFunction.h"

#include <QCoreApplication>

#include <gsl/gsl_sf_bessel.h>
#include <gsl/gsl_sf_erf.h>
#include <gsl/gsl_sf_gamma.h>
#include <gsl/gsl_sf_lambert.h>
#include <muParserBase.h>

#include <cmath>

namespace {

using Gsl = GslSpecialFunction;
// The failure policy that the GSL entries of the table share. It is a template argument of the
// adapters, so it has to be a compile-time constant, and another value here would change how all
// those functions treat a GSL error.
constexpr Gsl::Failure nanOnFailure = Gsl::FailureIsNaN;

//! The help texts are translated in the context of the environment that serves them.
const char translationContext[] = "MuParserScripting";

} // namespace

// A row holds the name, the number of arguments, one slot each for a function of one, two and
// three arguments, and the help text. A function must stand in the slot that matches the number,
// or defineFunctions() passes it over. The number -1 marks functions that take any number of
// arguments. The lambdas around std::ceil, std::floor, std::fmod and std::pow pick the double
// version of an overloaded name and convert to plain function pointers. The row with the null name
// must stay last, because the loops over the table have no other end.
const FunctionEntry MuParserFunctions::table[] = {
    {"abs", 1, nullptr, nullptr, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting", "abs(x):\n Absolute value of x.")},
    {"acos", 1, nullptr, nullptr, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting", "acos(x):\n Inverse cos function.")},
    {"acosh", 1, nullptr, nullptr, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting", "acosh(x):\n Hyperbolic inverse cos function.")},
    {"asin", 1, nullptr, nullptr, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting", "asin(x):\n Inverse sin function.")},
    {"asinh", 1, nullptr, nullptr, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting", "asinh(x):\n Hyperbolic inverse sin function.")},
    {"atan", 1, nullptr, nullptr, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting", "atan(x):\n Inverse tan function.")},
    {"atanh", 1, nullptr, nullptr, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting", "atanh(x):\n  Hyperbolic inverse tan function.")},
    {"avg", -1, nullptr, nullptr, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting", "avg(x,y,...):\n  Mean value of all arguments.")},
    {"bessel_j0", 1, Gsl::unary<nanOnFailure, gsl_sf_bessel_J0_e>, nullptr, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting",
                       "bessel_j0(x):\n  Regular cylindrical Bessel function of zeroth order, "
                       "J_0(x).")},
    {"bessel_j1", 1, Gsl::unary<nanOnFailure, gsl_sf_bessel_J1_e>, nullptr, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting",
                       "bessel_j1(x):\n  Regular cylindrical Bessel function of first order, "
                       "J_1(x).")},
    {"bessel_jn", 2, nullptr, Gsl::ofOrder<nanOnFailure, gsl_sf_bessel_Jn_e>, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting",
                       "bessel_jn(double x, int n):\n Regular cylindrical Bessel function of "
                       "order n, J_n(x).")},
    {"bessel_jn_zero", 2, nullptr, Gsl::ofIndex<nanOnFailure, gsl_sf_bessel_zero_Jnu_e>, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting",
                       "bessel_jn_zero(double n, unsigned int s):\n s-th positive zero x_s of "
                       "regular cylindrical Bessel function of order n, J_n(x_s)=0")},
    {"bessel_y0", 1, Gsl::unary<nanOnFailure, gsl_sf_bessel_Y0_e>, nullptr, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting",
                       "bessel_y0(x):\n Irregular cylindrical Bessel function of zeroth order, "
                       "Y_0(x), for x>0.")},
    {"bessel_y1", 1, Gsl::unary<nanOnFailure, gsl_sf_bessel_Y1_e>, nullptr, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting",
                       "bessel_y1(x):\n Irregular cylindrical Bessel function of first order, "
                       "Y_1(x), for x>0.")},
    {"bessel_yn", 2, nullptr, Gsl::ofOrder<nanOnFailure, gsl_sf_bessel_Yn_e>, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting",
                       "bessel_yn(double x, int n):\n Irregular cylindrical Bessel function of "
                       "order n, Y_n(x), for x>0.")},
    {"beta", 2, nullptr, Gsl::binary<nanOnFailure, gsl_sf_beta_e>, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting", "beta(a,b):\n Computes the Beta Function, B(a,b) = "
                                            "Gamma(a)*Gamma(b)/Gamma(a+b) for a > 0, b > 0.")},
    {"ceil", 1, [](double x) { return std::ceil(x); }, nullptr, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting",
                       "ceil(x):\n Round to the next larger integer,\n smallest integer larger "
                       "or equal to x.")},
    {"cos", 1, nullptr, nullptr, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting", "cos(x):\n Calculate cosine.")},
    {"cosh", 1, nullptr, nullptr, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting", "cosh(x):\n Hyperbolic cos function.")},
    {"erf", 1, Gsl::unary<nanOnFailure, gsl_sf_erf_e>, nullptr, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting", "erf(x):\n  The error function.")},
    {"erfc", 1, Gsl::unary<nanOnFailure, gsl_sf_erfc_e>, nullptr, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting",
                       "erfc(x):\n Complementary error function erfc(x) = 1 - erf(x).")},
    {"erfz", 1, Gsl::unary<nanOnFailure, gsl_sf_erf_Z_e>, nullptr, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting",
                       "erfz(x):\n The Gaussian probability density function Z(x).")},
    {"erfq", 1, Gsl::unary<nanOnFailure, gsl_sf_erf_Q_e>, nullptr, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting",
                       "erfq(x):\n The upper tail of the Gaussian probability function Q(x).")},
    {"exp", 1, nullptr, nullptr, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting",
                       "exp(x):\n Exponential function: e raised to the power of x.")},
    {"floor", 1, [](double x) { return std::floor(x); }, nullptr, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting",
                       "floor(x):\n Round to the next smaller integer,\n largest integer smaller "
                       "or equal to x.")},
    {"gamma", 1, Gsl::unary<nanOnFailure, gsl_sf_gamma_e>, nullptr, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting",
                       "gamma(x):\n Computes the Gamma function, subject to x not being a "
                       "negative integer.")},
    {"gammaln", 1, Gsl::unary<nanOnFailure, gsl_sf_lngamma_e>, nullptr, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting",
                       "gammaln(x):\n Computes the logarithm of the Gamma function, subject to x "
                       "not a being negative integer. For x<0, log(|Gamma(x)|) is returned.")},
    {"hazard", 1, Gsl::unary<nanOnFailure, gsl_sf_hazard_e>, nullptr, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting",
                       "hazard(x):\n Computes the hazard function for the normal distribution "
                       "h(x) = erfz(x)/erfq(x).")},
    {"if", 3, nullptr, nullptr, MuParserFunctions::ifElse,
     QT_TRANSLATE_NOOP("MuParserScripting", "if(e1, e2, e3):\n if e1 then e2 else e3.")},
    {"ln", 1, nullptr, nullptr, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting", "ln(x):\n Calculate natural logarithm log_e.")},
    // The parser's log is the natural logarithm, and saved formulas rely on that value.
    {"log", 1, nullptr, nullptr, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting", "log(x):\n Calculate natural logarithm log_e.")},
    {"log10", 1, nullptr, nullptr, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting", "log10(x):\n Calculate decimal logarithm log_10.")},
    {"log2", 1, nullptr, nullptr, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting", "log2(x):\n Calculate binary logarithm log_2.")},
    {"min", -1, nullptr, nullptr, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting", "min(x,y,...):\n Calculate minimum of all arguments.")},
    {"max", -1, nullptr, nullptr, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting", "max(x,y,...):\n Calculate maximum of all arguments.")},
    {"mod", 2, nullptr, [](double x, double y) { return std::fmod(x, y); }, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting",
                       "mod(x,y):\n Calculate rest of integer division x/y,\n x modulo y.")},
    {"pow", 2, nullptr, [](double x, double y) { return std::pow(x, y); }, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting", "pow(x,y):\n Raise x to the power of y, x^y.")},
    {"rint", 1, nullptr, nullptr, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting", "rint(x):\n Round to nearest integer.")},
    {"sign", 1, nullptr, nullptr, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting", "sign(x):\n Sign function: -1 if x<0; 1 if x>0.")},
    {"sin", 1, nullptr, nullptr, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting", "sin(x):\n Calculate sine.")},
    {"sinh", 1, nullptr, nullptr, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting", "sinh(x):\n Hyperbolic sin function.")},
    {"sqrt", 1, nullptr, nullptr, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting", "sqrt(x):\n Square root function.")},
    {"sum", -1, nullptr, nullptr, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting", "sum(x,y,...):\n Calculate sum of all arguments.")},
    {"tan", 1, nullptr, nullptr, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting", "tan(x):\n Calculate tangent function.")},
    {"tanh", 1, nullptr, nullptr, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting", "tanh(x):\n Hyperbolic tan function.")},
    {"w0", 1, Gsl::unary<nanOnFailure, gsl_sf_lambert_W0_e>, nullptr, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting",
                       "w0(x):\n Compute the principal branch of Lambert's W function, W_0(x).\n"
                       " W is defined as a solution to the equation W(x)*exp(W(x))=x.\n For x<0, "
                       "there are two real-valued branches; this function computes the one "
                       "where W>-1 for x<0 (also see wm1(x)).")},
    {"wm1", 1, Gsl::unary<nanOnFailure, gsl_sf_lambert_Wm1_e>, nullptr, nullptr,
     QT_TRANSLATE_NOOP("MuParserScripting",
                       "wm1(x):\n Compute the secondary branch of Lambert's W function, "
                       "W_{-1}(x).\n W is defined as a solution to the equation "
                       "W(x)*exp(W(x))=x.\n For x<0, there are two real-valued branches; this "
                       "function computes the one where W<-1 for x<0. (also see w0(x)).")},
    {nullptr, 0, nullptr, nullptr, nullptr, nullptr},
};

// Compares the names one after the other, exactly and with regard to case, so "sin" is found and
// "Sin" is not. The result points into the static table: it stays valid as long as the program
// runs, and the caller must not delete it. If a name stood in the table twice, only the first row
// would ever be found.
const FunctionEntry *MuParserFunctions::find(const QString &name)
{
    for (const FunctionEntry *entry = table; entry->name; ++entry) {
        if (QLatin1String(entry->name) == name)
            return entry;
    }
    // Reached for a name that is not in the table, the empty one included, so callers have to test
    // for null.
    return nullptr;
}

QStringList MuParserFunctions::names()
{
    QStringList result;
    // The names come out in the order of the table, which is nearly but not fully alphabetical:
    // "min" stands before "max", and "erfz" before "erfq". A caller that needs them sorted has to
    // do that itself.
    for (const FunctionEntry *entry = table; entry->name; ++entry)
        result << QLatin1String(entry->name);
    return result;
}

QString MuParserFunctions::description(const QString &name)
{
    const FunctionEntry *entry = find(name);
    // QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves it as it is, so the
    // lookup happens here, in the language in use at the time of the call. The context must equal
    // the one written in the table's macros, or no translation is found and the English text comes
    // back. An unknown name gives an empty string.
    return entry ? QCoreApplication::translate(translationContext, entry->description) : QString();
}

// Passes true for every function, which lets the parser work out a call with constant arguments
// once, so that pow(2,10) becomes 1024 before the rows are evaluated. That suits functions whose
// result depends on their arguments alone. A function that reads changing data must not be added
// to this table, but be defined with false, as the data-access functions are.
void MuParserFunctions::defineFunctions(mu::ParserBase &parser)
{
    for (const FunctionEntry *entry = table; entry->name; ++entry) {
        // Both the number of arguments and the matching slot must agree. "bessel_jn", with 2
        // arguments and a binary function, takes the second branch, and "if" the third. "sin" has
        // 1 argument but no function, and "avg" has -1, so both fall through and nothing is
        // defined over the parser's own versions.
        if (entry->argumentCount == 1 && entry->unaryFunction)
            parser.DefineFun(entry->name, entry->unaryFunction, true);
        else if (entry->argumentCount == 2 && entry->binaryFunction)
            parser.DefineFun(entry->name, entry->binaryFunction, true);
        else if (entry->argumentCount == 3 && entry->ternaryFunction)
            parser.DefineFun(entry->name, entry->ternaryFunction, true);
    }
}

// Any condition other than 0 counts as true, negative numbers and NaN included: ifElse(-1, 5, 7)
// gives 5, and only a condition of 0 gives 7. An error in the branch that is not chosen still ends
// the evaluation: if(i>1, cell("a",i-1), 0) reads row 0 when i is 1, although the result would
// have been the last argument.
double MuParserFunctions::ifElse(double condition, double whenTrue, double whenFalse)
{
    // Both branches have been evaluated by the time the parser calls a function.
    return condition != 0 ? whenTrue : whenFalse;
}
