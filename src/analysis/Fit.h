#ifndef FIT_H
#define FIT_H

#include "analysis/Filter.h"
#include "scripting/scripted.h"

#include <QString>
#include <QStringList>

#include <gsl/gsl_matrix.h>
#include <gsl/gsl_vector.h>

#include <memory>
#include <vector>

class QEvent;
class Script;
struct FitData;

/**
 * \brief The base of every curve fit: a model of p parameters, given as four GSL callbacks and
 * a formula text, fitted to the points of a curve weighted by their standard errors.
 *
 * The least-squares solvers are GSL's Levenberg-Marquardt, scaled or not, and its Nelder-Mead
 * simplex. A fit keeps the parameters, their covariance matrix and chi-square, and answers the
 * coefficient of determination and the parameter errors. Each fit holds a formula-language
 * environment of its own, in which fits that evaluate their formula compile it for one solve.
 */
class Fit : public Filter, public scripted
{
    Q_OBJECT

public:
    enum Solver { ScaledLevenbergMarquardt = 0, UnscaledLevenbergMarquardt = 1, NelderMeadSimplex = 2 };
    //! Where the standard errors of the points come from.
    enum ErrorSource { UnknownErrors = 0, AssociatedErrors = 1, PoissonErrors = 2, CustomErrors = 3 };

    // The model callbacks, in GSL's shapes; each receives a FitData record as its data. They
    // give the residuals (model - y) / sigma, the Jacobian rows divided by sigma, both, and the
    // sum of the squared residuals.
    using ResidualsFunction = int (*)(const gsl_vector *params, void *data, gsl_vector *f);
    using JacobianFunction = int (*)(const gsl_vector *params, void *data, gsl_matrix *J);
    using ResidualsJacobianFunction = int (*)(const gsl_vector *params, void *data,
                                              gsl_vector *f, gsl_matrix *J);
    using SumOfSquaresFunction = double (*)(const gsl_vector *params, void *data);

    //! A fit on curves of \a graph without parameters; models name themselves.
    Fit(AnalysisHost *parent, Graph *graph, const QString &name = QString());
    ~Fit() override;

    //! Checks the set-up, solves, keeps the parameters, draws the fitted curve when the solve
    //! converged and reports to the results log when the settings ask for it. Nothing without
    //! a layer or after taking the data failed.
    virtual void fit();
    //! Computes starting values from the data, for models that can.
    virtual void guessInitialValues() {}

    void setSolver(Solver solver) { this->solver = solver; }
    void setScaleErrors(bool on);
    //! Copies one starting value per parameter from \a values.
    void setInitialGuesses(const double *values);
    //! With \a on, the result is drawn as a function curve of \a points points; otherwise at
    //! the fitted x values.
    void setGenerateFunction(bool on, int points);

    //! Fills the standard errors of the points from \a source: all 1, the curve's first Y
    //! error bars, the square roots of the y values, or the column whose full name is
    //! \a dataset. False when the source has none for the points, told to the user unless
    //! \a failSilently.
    bool setYErrorSource(ErrorSource source, const QString &dataset = QString(),
                         bool failSilently = false);

    using Filter::setDataFromCurve;
    //! Also weights the points by the curve's Y error bars when it has some, else by 1.
    void setDataFromCurve(int curveIndex, double start, double end) override;

    //! The parameters of the last fit, in parameter order.
    const std::vector<double> &results() const { return fitResults; }
    //! The coefficient of determination of the last fit, weighted unless the errors are
    //! unknown.
    double rSquare() const;
    //! The standard errors of the parameters, scaled by the square root of chi-square per
    //! degree of freedom when scaleErrors is on.
    const std::vector<double> &errors() const;

public slots:
    //! Tells the user of an error in the formula script.
    void scriptError(const QString &message, const QString &scriptName, int lineNumber);

protected:
    //! Takes the environment of a language switch.
    void customEvent(QEvent *event) override;

    //! Keeps the solved parameters \a par as the results; models solved for other quantities
    //! convert them here.
    virtual void storeCustomFitResults(const double *par);
    //! Draws the curve of the solved parameters \a par.
    virtual void generateFitCurve(const double *par);
    //! The report of the fit for the results log; \a status is GSL's final status.
    virtual QString logFitInfo(const double *par, int iterations, int status,
                               const QString &plotName);

    //! Makes \a names the parameters, in order, each explained by the text at the same place
    //! of \a explanations (empty where there is none). Sizes the starting values, results and
    //! covariance to match and asks for at least as many points.
    void setParameters(const QStringList &names, const QStringList &explanations = QStringList());

    struct GslMatrixFree {
        void operator()(gsl_matrix *matrix) const { gsl_matrix_free(matrix); }
    };

    ResidualsFunction functionF = nullptr;
    JacobianFunction functionDf = nullptr;
    ResidualsJacobianFunction functionFdf = nullptr;
    SumOfSquaresFunction functionD = nullptr;
    int parameterCount = 0;
    //! Where the iterative solvers start, one value per parameter.
    std::vector<double> initialGuesses;
    //! False for fits solved by linear least squares.
    bool isNonLinear = true;
    //! The standard error (sigma) of each point.
    std::vector<double> yErrors;
    QStringList parameterNames;
    //! Short descriptions such as "(center)", or empty texts.
    QStringList parameterExplanations;
    bool generateFunction = true;
    Solver solver = ScaledLevenbergMarquardt;
    //! The model in the formula language.
    QString formula;
    //! The parameters' covariance matrix of the last fit, p x p.
    std::unique_ptr<gsl_matrix, GslMatrixFree> covariance;
    ErrorSource yErrorSource = UnknownErrors;
    //! The name of the error bars, curve or column the errors come from.
    QString yErrorDataset;
    //! The parameters of the last fit; results() reads them.
    std::vector<double> fitResults;
    //! The errors() of the last fit, computed when first asked for.
    mutable std::vector<double> parameterErrors;
    //! The weighted sum of squared residuals of the last fit; -1 before one.
    double chiSquare = -1;
    bool scaleErrors = false;
    //! The formula, compiled for the duration of one fit().
    std::unique_ptr<Script> script;

private:
    //! The record the callbacks receive for one solve.
    FitData fitData();
    //! Levenberg-Marquardt from the starting values; the parameters reached.
    std::vector<double> fitGslMultifit(int &iterations, int &status);
    //! The Nelder-Mead simplex from the starting values, with steps of 10; the parameters
    //! reached.
    std::vector<double> fitGslMultimin(int &iterations, int &status);
    //! The covariance of the parameters from the Jacobian \a jacobian at the result, scaled by
    //! chi-square per degree of freedom when the errors are unknown.
    void storeCovariance(const gsl_matrix *jacobian);
    //! Chi-square divided by the points left over after the parameters.
    double chiSquarePerDegreeOfFreedom() const;

    //! The errors of the curve's first Y error bars, each read at its point's table row.
    bool readErrorBars(bool failSilently);
    //! The errors of the column named \a name, each read at its point's stored position.
    bool readErrorColumn(const QString &name, bool failSilently);
};

#endif // FIT_H
