/*
 * Computes the points of a curve from formulas in one parameter. The setters, setRange() and
 * copy() only store settings; the points change when loadData() runs. That method has
 * prepareFormulas() build one script per needed formula, then writes each parameter value through
 * the scripts' bound addresses and evaluates them point by point. The scripts live for one load,
 * so a changed formula or variable name takes effect at the next one.
 */
#include "plot2d/FunctionCurve.h"

#include "plot2d/Graph.h"
#include "scripting/MuParserScript.h"
#include "scripting/ScriptingLangManager.h"

#include <QMessageBox>
#include <QVector>

#include <cmath>
#include <memory>
#include <vector>

FunctionCurve::FunctionCurve(ApplicationWindow *parent, const QString &name)
    : FunctionCurve(parent, Normal, name)
{ }

FunctionCurve::FunctionCurve(ApplicationWindow *parent, FunctionType type, const QString &name)
    : PlotCurve(name),
      scripted(ScriptingLangManager::newEnv("muParser", parent)),
      m_functionType(type)
{
    setType(Graph::Function);
}

void FunctionCurve::setRange(double start, double end)
{
    m_rangeStart = start;
    m_rangeEnd = end;
}

void FunctionCurve::copy(const FunctionCurve *other)
{
    m_functionType = other->m_functionType;
    m_variable = other->m_variable;
    m_formulas = other->m_formulas;
    m_rangeStart = other->m_rangeStart;
    m_rangeEnd = other->m_rangeEnd;
}

bool FunctionCurve::loadData(int points)
{
    if (points <= 0)
        points = int(dataSize());
    // setFunctionType() takes any int; an unknown type stops here, or the default branch below
    // would compute it as Polar.
    if (m_functionType < Normal || m_functionType > Polar)
        return false;
    std::vector<Formula> formulas = prepareFormulas(m_functionType == Normal ? 1 : 2);
    if (formulas.empty())
        return false;

    QVector<double> xs(points);
    QVector<double> ys(points);
    double *x = xs.data();
    double *y = ys.data();
    // Both ends count as points: 11 points from 0 to 10 give a step of 1.
    const double step = (m_rangeEnd - m_rangeStart) / (points - 1);
    // Added up step by step, so the last point may miss the end of the range by rounding.
    double parameter = m_rangeStart;
    double results[2] = {0.0, 0.0};
    for (int i = 0; i < points; ++i) {
        for (size_t k = 0; k < formulas.size(); ++k) {
            *formulas[k].parameter = parameter;
            // The values so far are in local buffers, so leaving here does not touch the curve's
            // samples.
            if (!formulas[k].script->evalNumber(results[k]))
                return false;
        }
        switch (m_functionType) {
        case Normal:
            x[i] = parameter;
            y[i] = results[0];
            break;
        case Parametric:
            x[i] = results[0];
            y[i] = results[1];
            break;
        default:
            // Radius 2 at angle 0 gives the point (2, 0).
            x[i] = results[0] * std::cos(results[1]);
            y[i] = results[0] * std::sin(results[1]);
            break;
        }
        parameter += step;
    }
    setSamples(xs, ys);
    return true;
}

std::vector<FunctionCurve::Formula> FunctionCurve::prepareFormulas(int count)
{
    std::vector<Formula> formulas;
    if (m_formulas.size() < count)
        return formulas;
    const QByteArray name = m_variable.toUtf8();
    for (int k = 0; k < count; ++k) {
        std::unique_ptr<Script> made = newScript(m_formulas.at(k), nullptr, title().text());
        // The first pointer keeps ownership until the cast has succeeded: it frees a script of
        // another class, and gives up a muParser script below so that it is not deleted twice.
        Formula formula{std::unique_ptr<MuParserScript>(dynamic_cast<MuParserScript *>(made.get())),
                        nullptr};
        if (!formula.script)
            return {};
        made.release();
        // Only a plain function tells the user why it failed; the layer decides about the
        // others.
        if (m_functionType == Normal)
            connect(formula.script.get(), &Script::error, this, &FunctionCurve::scriptError);
        formula.parameter = formula.script->variable(name.constData());
        if (!formula.parameter)
            return {};
        formulas.push_back(std::move(formula));
    }
    return formulas;
}

// A Parametric curve F1 of t with cos(t) and sin(t) reads "F1: X(t)=cos(t), Y(t)=sin(t)"; a
// missing formula leaves its place empty.
QString FunctionCurve::legend() const
{
    const QString shown = title().text() + QStringLiteral(": ");
    const QString first = m_formulas.value(0);
    const QString second = m_formulas.value(1);
    const QString of = QLatin1Char('(') + m_variable + QStringLiteral(")=");
    switch (m_functionType) {
    case Parametric:
        return shown + QLatin1Char('X') + of + first + QStringLiteral(", Y") + of + second;
    case Polar:
        return shown + QLatin1Char('R') + of + first + QStringLiteral(", Theta") + of + second;
    default:
        return shown + first;
    }
}

void FunctionCurve::scriptError(const QString &message, const QString &scriptName, int lineNumber)
{
    // The box has no parent and open() returns at once, so it must delete itself on closing.
    auto *box = new QMessageBox(
        QMessageBox::Critical, tr("Input function error"),
        QStringLiteral("%1:%2\n\n%3").arg(scriptName, QString::number(lineNumber), message),
        QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
