#ifndef FIT_H
#define FIT_H

#include "analysis/Filter.h"
#include "scripting/scripted.h"

#include <QString>
#include <QStringList>

#include <gsl/gsl_matrix.h>
#include <gsl/gsl_multifit_nlin.h>
#include <gsl/gsl_vector.h>

#include <functional>
#include <memory>
#include <vector>

class Matrix;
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
 *
 * A finished fit draws its curve in the source layer, reports to the results log, gives the
 * text of its legend, and makes a table of its parameters and a matrix of their covariance
 * on request.
 */
class Fit : public Filter, public scripted
{
    Q_OBJECT

public:
    enum Solver {
        ScaledLevenbergMarquardt = 0,
        UnscaledLevenbergMarquardt = 1,
        NelderMeadSimplex = 2
    };
    //! Where the standard errors of the points come from.
    enum ErrorSource {
        UnknownErrors = 0,
        AssociatedErrors = 1,
        PoissonErrors = 2,
        CustomErrors = 3
    };

    // The model callbacks, in GSL's shapes; each receives a FitData record as its data. They
    // give the residuals (model - y) / sigma, the Jacobian rows divided by sigma, both, and the
    // sum of the squared residuals.
    using ResidualsFunction = int (*)(const gsl_vector *params, void *data, gsl_vector *f);
    using JacobianFunction = int (*)(const gsl_vector *params, void *data, gsl_matrix *J);
    using ResidualsJacobianFunction = int (*)(const gsl_vector *params, void *data, gsl_vector *f,
                                              gsl_matrix *J);
    using SumOfSquaresFunction = double (*)(const gsl_vector *params, void *data);

    //! What a built-in model is made of: its name, its texts and its parameters with their
    //! explanations, and the callbacks that solve it; no callbacks for a linear model.
    struct Model {
        QString name;
        QString explanation;
        QString formula;
        QStringList parameters;
        QStringList parameterExplanations;
        ResidualsFunction f = nullptr;
        SumOfSquaresFunction d = nullptr;
        JacobianFunction df = nullptr;
        ResidualsJacobianFunction fdf = nullptr;
        bool nonLinear = true;
    };

    //! A fit on curves of \a graph without parameters; models name themselves.
    Fit(AnalysisHost *parent, Graph *graph, const QString &name = QString());
    //! A fit of \a model on curves of \a graph; a model without parameters leaves them to be
    //! set later.
    Fit(AnalysisHost *parent, Graph *graph, const Model &model);
    ~Fit() override;

    //! Checks the set-up, solves, keeps the parameters, draws the fitted curve when the solve
    //! converged and reports to the results log when the settings ask for it. Nothing without
    //! a layer or after taking the data failed. True when the solve converged and its
    //! parameters are the results; false when the fit was refused or did not converge, which
    //! the user is told.
    virtual bool fit();
    //! Whether a solve that ended with GSL's \a status reached a point it cannot improve on:
    //! success, or a tolerance that the rounding of doubles keeps it from reaching.
    static bool hasConverged(int status);
    //! Computes starting values from the data, for models that can.
    virtual void guessInitialValues() { }

    void setSolver(Solver solver) { this->solver = solver; }
    void setScaleErrors(bool on);
    //! Copies one starting value per parameter from \a values.
    void setInitialGuesses(const double *values);
    //! The starting values, one per parameter, in parameter order.
    const std::vector<double> &initialValues() const { return initialGuesses; }
    //! The starting value of parameter \a index; nothing for an index out of range.
    void setInitialGuess(int index, double value);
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
    //! degree of freedom when scaleErrors is on; not-a-number without errorsKnown().
    const std::vector<double> &errors() const;
    //! Whether the covariance of the parameters can be told: the points' errors are given, or
    //! more points than parameters show the scatter.
    bool covarianceKnown() const;
    //! Whether the parameters' errors can be told: the covariance is known and, when the errors
    //! are scaled, there are degrees of freedom to scale them by.
    bool errorsKnown() const;

    //! The source curve, the formula, chi-square per degree of freedom, R² and each parameter
    //! with its error, one a line.
    QString legendInfo() const override;
    //! A worksheet \a name of the parameters, one a row: name, value and error (designated Y
    //! error, never scaled), shown.
    Table *parametersTable(const QString &name);
    //! A matrix \a name of the covariance of the parameters, shown.
    Matrix *covarianceMatrix(const QString &name);

    // What the callbacks of a formula model ask of the fit that runs the solve: the residuals
    // (model - y) / sigma of the formula at \a params into \a f, their sum of squares, and
    // the Jacobian of the formula into \a J, each row divided by sigma; GSL's status. A fit
    // whose model is no formula has none to evaluate: its residuals and Jacobian are an
    // invalid argument and its sum of squares is infinite, so no solver settles there.
    virtual int formulaResiduals(const gsl_vector *params, gsl_vector *f);
    virtual double formulaSumOfSquares(const gsl_vector *params);
    virtual int formulaJacobian(const gsl_vector *params, gsl_matrix *J);

public slots:
    //! Tells the user of an error in the formula script.
    void scriptError(const QString &message, const QString &scriptName, int lineNumber);

protected:
    //! Takes the environment of a language switch.
    void customEvent(QEvent *event) override;

    //! Readies the formula in the script before the solve, for models that evaluate it; false,
    //! told to the user, when it cannot be fitted.
    virtual bool prepareFormula() { return true; }

    //! Keeps the solved parameters \a par as the results; models solved for other quantities
    //! convert them here.
    virtual void storeCustomFitResults(const double *par);
    //! Draws the curve of the solved parameters \a par in the layer: a function curve of
    //! outputPoints points when generateFunction is on, else a curve on a hidden worksheet
    //! at the fitted x values.
    virtual void generateFitCurve(const double *par);
    //! Fills outputPoints x values spread as fitCurveX() spreads them, and the model's y at
    //! them for the parameters \a par. Models given by callbacks need not override it: the
    //! residual callback, asked about points of y 0 and error 1, gives the model itself.
    virtual void calculateFitCurveData(const double *par, double *x, double *y);
    //! Adds a function curve of the outputPoints points \a x, \a y, titled \a name and the
    //! next number free among the layer's function curves, drawn \a penWidth wide, whose
    //! formula lists the parameters' values before the model.
    void insertFitFunctionCurve(const QString &name, const double *x, const double *y,
                                int penWidth);
    //! The report of the fit for the results log; \a status is GSL's final status, and the
    //! plot is named \a plotName.
    virtual QString logFitInfo(const double *par, int iterations, int status,
                               const QString &plotName);
    //! Hands logFitInfo() to the results log when the settings ask for reports.
    void reportToLog(const double *par, int iterations, int status);

    //! The x values of the fitted curve: outputPoints of them spread evenly from the first to
    //! the last fitted x with generateFunction, else the fitted x values themselves.
    void fitCurveX(double *x) const;
    //! False, telling the user, when fewer points than parameters were taken.
    bool hasPointsForParameters() const;
    //! Whether the points are weighted by their errors; otherwise all weigh the same.
    bool isWeighted() const { return yErrorSource != UnknownErrors; }
    //! The weight 1 / sigma² of each point.
    std::vector<double> weights() const;

    //! Makes \a names the parameters, in order, each explained by the text at the same place
    //! of \a explanations (empty where there is none). Sizes the results and covariance to
    //! match, starts every parameter at 1 and asks for at least as many points.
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
    //! Whether the user was told of an error of the formula during this fit().
    bool formulaFailed = false;

private:
    //! Where one Levenberg-Marquardt solve ended.
    struct LevenbergMarquardt {
        std::vector<double> parameters;
        int iterations;
        int status;
        double chiSquare;
        //! The Jacobian at the parameters reached.
        std::unique_ptr<gsl_matrix, void (*)(gsl_matrix *)> jacobian;
        //! Whether a parameter that changed the model at the start no longer does.
        bool lostParameter;
    };

    //! The record the callbacks receive for one solve.
    FitData fitData();
    //! A solve by GSL's solver \a type from the starting values.
    LevenbergMarquardt levenbergMarquardt(const gsl_multifit_fdfsolver_type *type);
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
    //! The report's and the legend's line of chi-square per degree of freedom, or of their
    //! lack, with \a number writing numbers.
    QString chiSquareLine(const std::function<QString(double)> &number) const;
    //! The report's and the legend's " +/- " and error of parameter \a index; nothing without
    //! errors.
    QString errorText(int index, const std::function<QString(double)> &number) const;
    //! The refusal of a fit with fewer points than parameters.
    QString tooFewPointsText() const;
    //! The title of the source curve; empty without one.
    QString curveTitle() const;
    //! How the report names the source of the errors.
    QString errorSourceText() const;
    //! The report's line of the solver and its tolerance.
    QString solverText() const;

    //! The errors of the curve's first Y error bars, each read at its point's table row.
    bool readErrorBars(bool failSilently);
    //! The errors of the column named \a name, each read at its point's stored position.
    bool readErrorColumn(const QString &name, bool failSilently);
};

#endif // FIT_H
