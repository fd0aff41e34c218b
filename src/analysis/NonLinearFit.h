#ifndef NONLINEARFIT_H
#define NONLINEARFIT_H

#include "analysis/CurveOperation.h"
#include "analysis/Fit.h"
#include "scripting/FormulaGradient.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class MuParserScript;

/**
 * \brief A fit of a model the user writes as a formula, with parameters the user names.
 *
 * The formula is evaluated by the fit's own formula-language script, with one variable per
 * parameter and the variable "x". A formula that reads any other name, or a parameter that
 * cannot be a variable, is refused before the solve. The Jacobian is the formula's exact
 * derivative where the formula language has one for every part of it, else central
 * differences, each parameter stepped by a share of its own value while the others keep
 * theirs. An evaluation that fails stops the Levenberg-Marquardt solvers with an
 * invalid-argument status and makes the simplex's objective infinite there, so no solver
 * settles on it.
 */
class NonLinearFit : public CurveOperation<NonLinearFit, Fit>
{
    Q_OBJECT

public:
    //! On a layer alone, on the whole curve titled curveTitle, or on the points of that
    //! curve with x from start to end.
    using CurveOperation::CurveOperation;

    //! The model every constructor starts from.
    static Model model();

    //! Makes \a names the parameters, each starting at 1. An empty list is refused, told to
    //! the user, and leaves the fit unable to run.
    void setParametersList(const QStringList &names);
    //! Keeps \a formula as it is; a formula that cannot be evaluated shows when the fit runs.
    void setFormula(const QString &formula) { this->formula = formula; }

    bool fit() override;

    int formulaResiduals(const gsl_vector *params, gsl_vector *f) override;
    double formulaSumOfSquares(const gsl_vector *params) override;
    int formulaJacobian(const gsl_vector *params, gsl_matrix *J) override;

protected:
    //! Refuses parameters that are no variable names, a parameter named x or named twice, and
    //! a formula that does not compile or reads a name that is neither x nor a parameter nor
    //! one it assigns; the user is told why. Takes the formula's derivatives where it has them.
    bool prepareFormula() override;
    //! The formula at the curve's x values; 0 where it cannot be evaluated.
    void calculateFitCurveData(const double *par, double *x, double *y) override;

private:
    //! Sets every parameter variable from \a values; false without a script.
    bool setParameterVariables(const gsl_vector *values);
    //! The formula at \a x into \a value; false when it gives no number.
    bool evaluateAt(double x, double &value);

    //! Why a parameter cannot be a variable of \a formulaScript; empty when all can, and are
    //! made variables of it.
    QString unusableParameter(MuParserScript &formulaScript);
    //! The Jacobian by differences into \a J.
    int differencesJacobian(const gsl_vector *params, gsl_matrix *J);

    //! The parameter names as the script's variables are named.
    std::vector<QByteArray> variableNames;
    //! The formula's derivatives by the parameters during one fit(); null where the formula
    //! has none.
    std::unique_ptr<FormulaGradient> gradient;
};

#endif // NONLINEARFIT_H
