/*
 * Extends the parser library with named constants, GSL functions and if(), and turns user text
 * into numbers. The constructor registers the additions, so a parser is ready before
 * setExpression() is called; evaluation then throws the library's errors to the caller.
 * fieldValue() tries a plain number in the locale's spelling first and falls back on
 * constantValue(), which uses a parser of its own. Apart from that, a static table pairs insertion
 * templates with help texts, and functionsList() and explainFunction() share its order as their
 * index.
 */
#include "scripting/MyParser.h"

#include "scripting/GslSpecialFunction.h"
#include "scripting/MuParserFunctions.h"

#include <gsl/gsl_sf_bessel.h>
#include <gsl/gsl_sf_erf.h>
#include <gsl/gsl_sf_gamma.h>

#include <QLocale>

#include <cmath>
#include <iterator>

namespace {

using Gsl = GslSpecialFunction;
// The GSL wrappers registered below share this choice, so they treat a failed call alike.
constexpr Gsl::Failure gslValue = Gsl::FailureIsGslValue;

//! An entry of the fit dialog's function list. An entry without help text of its own shows
//! the formula language's help text of the function it inserts.
struct ListEntry {
    // Text put into the formula; the part before the bracket also serves as the key for the shared
    // help text.
    const char *insertion;
    const char *help;
};

// The position of an entry is the index that explainFunction() takes, so a new entry shifts the
// ones after it.
const ListEntry functionList[] = {
    {"abs()", nullptr},
    {"acos()", nullptr},
    {"acosh()", nullptr},
    {"asin()", nullptr},
    {"asinh()", nullptr},
    {"atan()", nullptr},
    {"atanh()", nullptr},
    {"avg(,)", nullptr},
    {"bessel_j0()", nullptr},
    {"bessel_j1()", nullptr},
    {"bessel_jn(,)", nullptr},
    {"bessel_y0()", nullptr},
    {"bessel_y1()", nullptr},
    {"bessel_yn(,)", nullptr},
    {"beta(,)", "beta (a,b):\n Computes the Beta Function, B(a,b) = "
                "Gamma(a)*Gamma(b)/Gamma(a+b) for a > 0, b > 0."},
    {"cos()", "cos (x):\n Calculate cosine."},
    {"cosh()", nullptr},
    {"erf()", nullptr},
    {"erfc()", nullptr},
    {"erfz()", nullptr},
    {"erfq()", nullptr},
    {"exp()", nullptr},
    {"gamma()", nullptr},
    {"gammaln()", nullptr},
    {"hazard()", nullptr},
    {"if( , , )", "if(e1, e2, e3):\tif e1 then e2 else e3."},
    {"ln()", "ln(x):\n Calculate natural logarithm."},
    // The parser's log is the natural logarithm.
    {"log()", "log(x):\n Calculate natural logarithm."},
    {"log2()", "log2(x):\n Calculate \tlogarithm to the base 2."},
    {"min()", nullptr},
    {"max()", nullptr},
    {"rint()", nullptr},
    {"sign()", nullptr},
    {"sin()", nullptr},
    {"sinh()", nullptr},
    {"sqrt()", nullptr},
    {"tan()", nullptr},
    {"tanh()", nullptr},
};

} // namespace

MyParser::MyParser()
{
    // Names are case-sensitive in the parser, hence one constant per spelling.
    for (const char *name : {"pi", "Pi", "PI"})
        DefineConst(name, M_PI);

    DefineFun("bessel_j0", &Gsl::unary<gslValue, gsl_sf_bessel_J0_e>);
    DefineFun("bessel_j1", &Gsl::unary<gslValue, gsl_sf_bessel_J1_e>);
    DefineFun("bessel_jn", &Gsl::ofOrder<gslValue, gsl_sf_bessel_Jn_e>);
    DefineFun("bessel_y0", &Gsl::unary<gslValue, gsl_sf_bessel_Y0_e>);
    DefineFun("bessel_y1", &Gsl::unary<gslValue, gsl_sf_bessel_Y1_e>);
    DefineFun("bessel_yn", &Gsl::ofOrder<gslValue, gsl_sf_bessel_Yn_e>);
    DefineFun("beta", &Gsl::binary<gslValue, gsl_sf_beta_e>);
    DefineFun("erf", &Gsl::unary<gslValue, gsl_sf_erf_e>);
    DefineFun("erfc", &Gsl::unary<gslValue, gsl_sf_erfc_e>);
    DefineFun("erfz", &Gsl::unary<gslValue, gsl_sf_erf_Z_e>);
    DefineFun("erfq", &Gsl::unary<gslValue, gsl_sf_erf_Q_e>);
    DefineFun("gamma", &Gsl::unary<gslValue, gsl_sf_gamma_e>);
    DefineFun("gammaln", &Gsl::unary<gslValue, gsl_sf_lngamma_e>);
    DefineFun("hazard", &Gsl::unary<gslValue, gsl_sf_hazard_e>);
    // The function list offers if(); the library itself only knows the "?" operator.
    DefineFun("if", &MuParserFunctions::ifElse);
}

void MyParser::setExpression(const QString &expression)
{
    const std::string text = expression.toStdString();
    try {
        SetExpr(text);
    } catch (const mu::ParserError &error) {
        // Other parser errors pass on unchanged. The limit itself is already too long for the
        // library, hence the 1 taken off in the message.
        if (error.GetCode() != mu::ecEXPRESSION_TOO_LONG)
            throw;
        throw mu::ParserError(tr("The expression has %1 characters, but at most %2 are allowed.")
                                  .arg(text.size())
                                  .arg(mu::MaxLenExpression - 1)
                                  .toStdString());
    }
}

QStringList MyParser::functionsList()
{
    QStringList list;
    for (const ListEntry &entry : functionList)
        list << QLatin1String(entry.insertion);
    return list;
}

QString MyParser::explainFunction(int index)
{
    if (index < 0 || index >= static_cast<int>(std::size(functionList)))
        return QString();
    const ListEntry &entry = functionList[index];
    if (entry.help)
        return QString::fromLatin1(entry.help);
    // "bessel_jn(,)" is cut to "bessel_jn", the name under which the shared table is searched.
    const QString name = QString::fromLatin1(entry.insertion).section(QLatin1Char('('), 0, 0);
    const FunctionEntry *shared = MuParserFunctions::find(name);
    return shared ? QString::fromLatin1(shared->description) : QString();
}

double MyParser::fieldValue(const QString &text)
{
    bool isNumber = false;
    // The locale goes first because the parser has another view of a comma: where it is the
    // decimal sign, "1,5" is 1.5 here but two expressions to the parser.
    const double number = QLocale().toDouble(text.trimmed(), &isNumber);
    if (isNumber)
        return number;
    return constantValue(text);
}

double MyParser::constantValue(const QString &expression)
{
    // No variables are bound in this fresh parser, so an expression that names one throws.
    MyParser parser;
    parser.setExpression(expression);
    return parser.Eval();
}
