#include "analysis/NonLinearFit.h"

#include "analysis/FitData.h"
#include "analysis/FitModels.h"
#include "scripting/MuParserScript.h"
#include "scripting/Script.h"

#include <QRegularExpression>
#include <QVariant>

#include <gsl/gsl_deriv.h>
#include <gsl/gsl_errno.h>
#include <gsl/gsl_nan.h>

#include <algorithm>
#include <cmath>

namespace {

//! The central differences of the Jacobian step each parameter by this share of its value:
//! a fixed step would be lost in the rounding of large parameters and swamp small ones. GSL
//! shortens the step where the differences show it too long.
constexpr double RelativeStep = 1e-4;
//! The shortest step, for parameters at or near zero, which have no scale of their own.
constexpr double SmallestStep = 1e-8;

//! The value of \a script as a number into \a value; false when it gives none.
bool numberOf(Script *script, double &value)
{
    bool ok = false;
    value = script->eval().toDouble(&ok);
    return ok;
}

//! The formula as a function of one parameter, the others and "x" as they are set.
struct VariedParameter {
    Script *script;
    const char *name;
    bool ok;

    static double valueAt(double v, void *record)
    {
        auto *varied = static_cast<VariedParameter *>(record);
        varied->script->setDouble(v, varied->name);
        double value = 0.0;
        if (!numberOf(varied->script, value)) {
            // One message a fit is enough: the other differences would only repeat it.
            QObject::disconnect(varied->script, &Script::error, nullptr, nullptr);
            varied->ok = false;
        }
        return value;
    }
};

} // namespace

Fit::Model NonLinearFit::model()
{
    return {tr("NonLinear"), tr("Non-linear"), QString(), {},      {},
            user_f,          user_d,           user_df,   user_fdf};
}

void NonLinearFit::setParametersList(const QStringList &names)
{
    if (names.isEmpty()) {
        showError(tr("Fit Error"),
                  tr("You must provide a list containing at least one parameter for this type "
                     "of fit. Operation aborted!"));
        initError = true;
        return;
    }
    initError = false;
    setParameters(names);
    variableNames.clear();
    for (const QString &name : names)
        variableNames.push_back(name.toLocal8Bit());
}

bool NonLinearFit::setParameterVariables(const gsl_vector *values)
{
    if (!script)
        return false;
    for (size_t i = 0; i < variableNames.size(); ++i)
        script->setDouble(gsl_vector_get(values, i), variableNames[i].constData());
    return true;
}

bool NonLinearFit::evaluateAt(double x, double &value)
{
    script->setDouble(x, "x");
    return numberOf(script.get(), value);
}

int NonLinearFit::formulaResiduals(const gsl_vector *params, gsl_vector *f)
{
    if (!setParameterVariables(params))
        return GSL_EINVAL;
    for (int j = 0; j < pointCount; ++j) {
        double value = 0.0;
        if (!evaluateAt(xData[size_t(j)], value))
            return GSL_EINVAL;
        gsl_vector_set(f, size_t(j), (value - yData[size_t(j)]) / yErrors[size_t(j)]);
    }
    return GSL_SUCCESS;
}

double NonLinearFit::formulaSumOfSquares(const gsl_vector *params)
{
    if (!setParameterVariables(params))
        return GSL_POSINF;
    double sum = 0.0;
    for (int j = 0; j < pointCount; ++j) {
        double value = 0.0;
        // A parameter set where the formula fails must never look like a minimum.
        if (!evaluateAt(xData[size_t(j)], value))
            return GSL_POSINF;
        const double residual = (value - yData[size_t(j)]) / yErrors[size_t(j)];
        sum += residual * residual;
    }
    return sum;
}

bool NonLinearFit::fit()
{
    const bool converged = Fit::fit();
    // The derivatives read the variables of the script, which lives for one fit only.
    gradient.reset();
    return converged;
}

bool NonLinearFit::prepareFormula()
{
    gradient.reset();
    auto *formulaScript = qobject_cast<MuParserScript *>(script.get());
    if (!formulaScript)
        return false;
    const QString refusal = unusableParameter(*formulaScript);
    if (!refusal.isEmpty()) {
        showError(tr("Fit Error"), refusal);
        return false;
    }
    // The script tells the user where the formula cannot be read.
    const gsl_vector_const_view start =
        gsl_vector_const_view_array(initialGuesses.data(), initialGuesses.size());
    setParameterVariables(&start.vector);
    script->setDouble(xData.empty() ? 0.0 : xData.front(), "x");
    formulaScript->refuseUnsetNames();
    if (!formulaScript->compile(true))
        return false;

    gradient = formulaScript->gradient(variableNames);
    // The derivatives must follow the formula at every point, whichever way its conditions go
    // there; otherwise the differences stand in for them. Where the formula fails, the solve
    // tells the user.
    std::vector<double> row(variableNames.size());
    script->setEmitErrors(false);
    for (int i = 0; gradient && i < pointCount; ++i) {
        double value = 0.0;
        const bool evaluated = evaluateAt(xData[size_t(i)], value);
        const double derived = gradient->evaluate(row.data());
        const bool same = std::isnan(value)
                              ? std::isnan(derived)
                              : std::fabs(derived - value) <= 1e-12 * std::fabs(value);
        if (!evaluated || !same)
            gradient.reset();
    }
    script->setEmitErrors(true);
    return true;
}

QString NonLinearFit::unusableParameter(MuParserScript &formulaScript)
{
    static const QRegularExpression variableName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    for (int i = 0; i < parameterNames.size(); ++i) {
        const QString &name = parameterNames.at(i);
        if (!variableName.match(name).hasMatch())
            return tr("The parameter \"%1\" is no name: a name begins with a letter or \"_\", "
                      "followed by letters, digits and \"_\".")
                .arg(name);
        if (name == QLatin1String("x"))
            return tr(
                "The parameter x would hide the variable x of the formula: please rename it.");
        if (parameterNames.indexOf(name) < i)
            return tr("The parameter %1 is listed twice.").arg(name);
        // A name of that form that cannot be a variable is the name of a constant.
        formulaScript.setEmitErrors(false);
        const bool variable = formulaScript.variable(variableNames[size_t(i)].constData());
        formulaScript.setEmitErrors(true);
        if (!variable)
            return tr("The parameter %1 has the name of a constant of the formula language: please "
                      "rename it.")
                .arg(name);
    }
    return QString();
}

int NonLinearFit::formulaJacobian(const gsl_vector *params, gsl_matrix *J)
{
    if (!setParameterVariables(params))
        return GSL_EINVAL;
    if (!gradient)
        return differencesJacobian(params, J);
    std::vector<double> derivatives(variableNames.size());
    for (int i = 0; i < pointCount; ++i) {
        script->setDouble(xData[size_t(i)], "x");
        gradient->evaluate(derivatives.data());
        for (size_t j = 0; j < derivatives.size(); ++j)
            gsl_matrix_set(J, size_t(i), j, derivatives[j] / yErrors[size_t(i)]);
    }
    return GSL_SUCCESS;
}

int NonLinearFit::differencesJacobian(const gsl_vector *params, gsl_matrix *J)
{
    VariedParameter varied{script.get(), nullptr, true};
    gsl_function function{&VariedParameter::valueAt, &varied};
    for (int i = 0; i < pointCount; ++i) {
        script->setDouble(xData[size_t(i)], "x");
        for (size_t j = 0; j < variableNames.size(); ++j) {
            varied.name = variableNames[j].constData();
            const double value = gsl_vector_get(params, j);
            const double step = std::max(RelativeStep * std::fabs(value), SmallestStep);
            double derivative = 0.0;
            double error = 0.0;
            gsl_deriv_central(&function, value, step, &derivative, &error);
            if (!varied.ok)
                return GSL_EINVAL;
            // The other derivatives are taken at the parameters themselves.
            script->setDouble(value, varied.name);
            gsl_matrix_set(J, size_t(i), j, derivative / yErrors[size_t(i)]);
        }
    }
    return GSL_SUCCESS;
}

void NonLinearFit::calculateFitCurveData(const double *par, double *x, double *y)
{
    fitCurveX(x);
    const gsl_vector_const_view parameters = gsl_vector_const_view_array(par, variableNames.size());
    const bool evaluable = setParameterVariables(&parameters.vector);
    for (int i = 0; i < outputPoints; ++i)
        if (!evaluable || !evaluateAt(x[i], y[i]))
            y[i] = 0.0;
}
