/*
 * Fits a model function to the points of a curve with GSL and turns the outcome into a drawn
 * curve, log text, a legend, a parameter table and a covariance matrix. Loading data fills the
 * points and one y error per point; fit() then checks the input, creates a script from the
 * formula, runs a Levenberg-Marquardt or simplex solve and stores parameters, covariance and
 * chi-square. The report and table methods read these stored results, so they describe a fit only
 * after fit() has run. The arrays they share are sized by setParameters(), which has to come
 * before guesses are set or a solve starts.
 */
#include "analysis/Fit.h"

#include "analysis/AnalysisHost.h"
#include "analysis/FitData.h"
#include "analysis/FitSettings.h"
#include "analysis/GslPointer.h"
#include "core/Interval.h"
#include "core/column/Column.h"
#include "matrix/Matrix.h"
#include "matrix/future_Matrix.h"
#include "plot2d/DataCurve.h"
#include "plot2d/FunctionCurve.h"
#include "plot2d/Graph.h"
#include "plot2d/QwtErrorPlotCurve.h"
#include "scripting/Script.h"
#include "scripting/ScriptingChangeEvent.h"
#include "scripting/ScriptingLangManager.h"
#include "table/Table.h"
#include "table/future_Table.h"
#include "widgets/ColorBox.h"
#include "widgets/WaitCursor.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QPen>
#include <QVector>

#include <gsl/gsl_blas.h>
#include <gsl/gsl_errno.h>
#include <gsl/gsl_machine.h>
#include <gsl/gsl_multifit_nlin.h>
#include <gsl/gsl_multimin.h>
#include <gsl/gsl_nan.h>
#include <gsl/gsl_statistics_double.h>

#include <algorithm>
#include <cmath>

namespace {

//! The values of \a vector.
std::vector<double> toVector(const gsl_vector *vector)
{
    std::vector<double> result(vector->size);
    for (size_t i = 0; i < vector->size; ++i)
        result[i] = gsl_vector_get(vector, i);
    return result;
}

//! Runs \a step and then \a test until one of them ends the solve or \a maxIterations rounds
//! asked for more; the final status. \a iterations counts the rounds after which the test
//! still asked for more. Without a positive limit nothing runs and the solve has not
//! converged.
template <typename Step, typename Test>
int iterate(int maxIterations, int &iterations, Step step, Test test)
{
    iterations = 0;
    if (maxIterations <= 0)
        return GSL_CONTINUE;
    for (;;) {
        int status = step();
        // A failed step ends the solve at once, so its round is neither tested nor counted.
        if (status)
            return status;
        status = test();
        // The count rises only when the test asks for more. With a limit of 3 and a test that
        // keeps asking, iterations goes 1, 2, 3 and GSL_CONTINUE is returned; a test satisfied in
        // the first round leaves it at 0.
        if (status != GSL_CONTINUE || ++iterations >= maxIterations)
            return status;
    }
}

} // namespace

Fit::Fit(AnalysisHost *parent, Graph *graph, const QString &name)
    : Filter(parent, graph, name), scripted(ScriptingLangManager::newEnv("muParser", nullptr))
{
    // With the points in x order, front() and back() of xData are the ends of the fitted range,
    // which the curve, its range and the log all rely on.
    sortData = true;
}

Fit::Fit(AnalysisHost *parent, Graph *graph, const Model &model) : Fit(parent, graph, model.name)
{
    functionF = model.f;
    functionD = model.d;
    functionDf = model.df;
    functionFdf = model.fdf;
    isNonLinear = model.nonLinear;
    explanation = model.explanation;
    formula = model.formula;
    // A model may come without parameter names; the arrays are then left for a later
    // setParameters().
    if (!model.parameters.isEmpty())
        setParameters(model.parameters, model.parameterExplanations);
}

Fit::~Fit() = default;

// Defines how many parameters the fit has and resizes whatever is stored per parameter. Earlier
// guesses, results, errors and covariance are lost: guesses restart at 1 and results at 0, so
// guesses have to be set afterwards.
void Fit::setParameters(const QStringList &names, const QStringList &explanations)
{
    parameterNames = names;
    parameterCount = int(names.size());
    // Surplus explanations are cut and missing ones padded, so both lists have the same length: 3
    // names with 1 explanation get 2 empty ones.
    parameterExplanations = explanations.mid(0, parameterCount);
    while (parameterExplanations.size() < parameterCount)
        parameterExplanations << QString();
    const size_t p = size_t(parameterCount);
    initialGuesses.assign(p, 1.0);
    fitResults.assign(p, 0.0);
    parameterErrors.clear();
    // Without parameters the pointer is null instead of holding a 0 by 0 matrix; errors() checks
    // for that.
    covariance.reset(p ? gsl_matrix_calloc(p, p) : nullptr);
    minPoints = parameterCount;
}

void Fit::setScaleErrors(bool on)
{
    scaleErrors = on;
    // The cached errors include the scaling factor, so they are dropped here and errors() computes
    // them again when next asked.
    parameterErrors.clear();
}

// The array must hold at least parameterCount values, in the order of the parameter names.
void Fit::setInitialGuesses(const double *values)
{
    std::copy(values, values + parameterCount, initialGuesses.begin());
}

void Fit::setInitialGuess(int index, double value)
{
    // An index out of range is ignored. The sign is checked before the cast, which would turn a
    // negative index into a huge one.
    if (index >= 0 && size_t(index) < initialGuesses.size())
        initialGuesses[size_t(index)] = value;
}

void Fit::setGenerateFunction(bool on, int points)
{
    generateFunction = on;
    if (on)
        outputPoints = points;
}

// The base class loads the points first, because the errors are sized by pointCount and matched
// through sourceRows. Error bars attached to the curve are then tried silently, and without them
// the fit falls back to unknown errors.
void Fit::setDataFromCurve(int curveIndex, double start, double end)
{
    yErrors.clear();
    Filter::setDataFromCurve(curveIndex, start, end);
    if (!setYErrorSource(AssociatedErrors, QString(), true))
        setYErrorSource(UnknownErrors);
}

// Fills yErrors for the points loaded at this moment, so it has to run again after the points
// change.
bool Fit::setYErrorSource(ErrorSource source, const QString &dataset, bool failSilently)
{
    yErrorSource = source;
    switch (source) {
    case UnknownErrors:
        yErrorDataset.clear();
        // Equal errors of 1 give each point the same influence. The real noise level is unknown
        // and is later estimated in storeCovariance() from the scatter about the fit.
        yErrors.assign(size_t(pointCount), 1.0);
        return true;
    case AssociatedErrors:
        return readErrorBars(failSilently);
    case PoissonErrors:
        yErrorDataset = curve ? curve->title().text() : QString();
        yErrors.resize(size_t(pointCount));
        // The error of a count is its square root: a y of 100 gets an error of 10.
        std::transform(yData.cbegin(), yData.cend(), yErrors.begin(),
                       [](double y) { return std::sqrt(y); });
        return true;
    case CustomErrors:
        return readErrorColumn(dataset, failSilently);
    }
    return true;
}

bool Fit::readErrorBars(bool failSilently)
{
    const auto *source = dynamic_cast<const DataCurve *>(curve);
    const QwtErrorPlotCurve *bars = nullptr;
    if (source) {
        const QList<QwtErrorPlotCurve *> attached = source->errorBarsList();
        // The first attached bar curve that does not hold x errors is used; further ones are
        // ignored.
        const auto found = std::find_if(attached.cbegin(), attached.cend(),
                                        [](const QwtErrorPlotCurve *e) { return !e->xErrors(); });
        bars = found == attached.cend() ? nullptr : *found;
    }
    if (!bars) {
        if (!failSilently)
            showError(tr("Error"), tr("The curve %1 has no associated Y error bars.")
                                       .arg(curve ? curve->title().text() : QString()));
        return false;
    }

    // The points were sorted and cut to the range, and the bars leave out rows whose error
    // cell is empty: each point finds its error through the table row it was read from.
    QHash<int, int> barAtRow;
    // Maps table rows to bar indices. Bars for rows 0 and 2 give 0 to 0 and 2 to 1, so a point
    // from row 2 finds bar 1, while a point from row 1 finds none and passes -1 to errorValue().
    for (int bar = 0; bar < int(bars->dataSize()); ++bar)
        barAtRow.insert(bars->tableRow(bar), bar);
    yErrorDataset = bars->title().text();
    yErrors.resize(size_t(pointCount));
    for (size_t i = 0; i < yErrors.size(); ++i)
        yErrors[i] = bars->errorValue(barAtRow.value(source->tableRow(sourceRows[i]), -1));
    return true;
}

// An empty or unknown column name returns false without a message, whatever failSilently says;
// only a column that is too short is reported.
bool Fit::readErrorColumn(const QString &name, bool failSilently)
{
    const Table *errorTable = name.isEmpty() ? nullptr : host()->table(name);
    if (!errorTable)
        return false;
    // Each point reads the row it is stored at in the curve, so the column must reach the
    // last of those rows, which for a whole curve is its number of points.
    const int rowsNeeded =
        sourceRows.empty() ? 0 : *std::max_element(sourceRows.cbegin(), sourceRows.cend()) + 1;
    // Points stored at rows 4, 7 and 5 need 8 rows, even though there are only 3 of them.
    if (errorTable->numRows() < rowsNeeded) {
        if (!failSilently)
            showError(tr("Error"), tr("The column %1 has less points than the fitted data set. "
                                      "Please choose another column!.")
                                       .arg(name));
        return false;
    }
    const int column = errorTable->colIndex(name);
    yErrorDataset = name;
    yErrors.resize(size_t(pointCount));
    for (size_t i = 0; i < yErrors.size(); ++i)
        yErrors[i] = errorTable->cell(sourceRows[i], column);
    return true;
}

// Returns true only when the solver converged to finite values, and only then is a curve drawn.
// The log report is written for a failed solve too, but not when the input is refused or the
// formula cannot be prepared.
bool Fit::fit()
{
    if (!graph || initError)
        return false;
    // The first reason that applies is the one shown. As many points as parameters is still
    // accepted, although no degree of freedom is left; the report methods handle that case.
    QString refusal;
    if (pointCount == 0)
        refusal =
            tr("You didn't specify a valid data set for this fit operation. Operation aborted!");
    else if (parameterCount == 0)
        refusal =
            tr("There are no parameters specified for this fit operation. Operation aborted!");
    else if (pointCount < parameterCount)
        refusal = tooFewPointsText();
    else if (formula.isEmpty())
        refusal = tr("You must specify a valid fit function first. Operation aborted!");
    if (!refusal.isEmpty()) {
        showError(tr("Fit Error"), refusal);
        return false;
    }

    int iterations = 0;
    int status = GSL_SUCCESS;
    bool finite = true;
    {
        // The wait cursor lasts only for this block, so it is gone before the closing message is
        // shown.
        const WaitCursor waiting;
        // Cleared before the script exists, since scriptError() may set it from then on; at the
        // end it keeps a formula error from being followed by a second message.
        formulaFailed = false;
        script = newScript(formula, this, QString::fromLatin1(metaObject()->className()));
        // Connected before prepareFormula(), so that errors raised there already reach the user.
        if (script)
            connect(script.get(), &Script::error, this, &Fit::scriptError);
        if (!prepareFormula()) {
            script.reset();
            return false;
        }

        const std::vector<double> par = solver == NelderMeadSimplex
                                            ? fitGslMultimin(iterations, status)
                                            : fitGslMultifit(iterations, status);
        // The cached errors belong to the previous covariance and must go before the log or legend
        // reads them.
        parameterErrors.clear();
        // This has to precede generateFitCurve(), which writes fitResults into the formula text of
        // a function curve.
        storeCustomFitResults(par.data());
        // A status alone does not prove usable numbers, so both chi-square and each parameter are
        // checked. A Levenberg-Marquardt solve that ran out of memory still carries its initial
        // GSL_NAN and is caught here as well.
        finite = std::isfinite(chiSquare)
                 && std::all_of(par.cbegin(), par.cend(),
                                [](double value) { return std::isfinite(value); });
        if (finite && hasConverged(status))
            generateFitCurve(par.data());
        // Released only after the curve is drawn, because drawing evaluates the model function
        // once more.
        script.reset();
        // The report shows the stored results: the values the user reads in the formula, which
        // for models solved for other quantities are not the solver's.
        reportToLog(fitResults.data(), iterations, status);
    }
    const bool converged = finite && hasConverged(status);
    // A formula that failed has told the user why already.
    if (!converged && !formulaFailed)
        showError(tr("Fit Error"),
                  finite ? tr("The fit did not converge: %1.\nNo fit curve was drawn.")
                               .arg(QString::fromLatin1(gsl_strerror(status)))
                         : tr("The fit ended with values that are not finite numbers.\n"
                              "No fit curve was drawn."));
    return converged;
}

// The three tolerance codes mean that the solver cannot improve the result any further at machine
// precision, so they count as converged. GSL_CONTINUE, left when the iteration limit is reached,
// does not.
bool Fit::hasConverged(int status)
{
    return status == GSL_SUCCESS || status == GSL_ETOLF || status == GSL_ETOLX
           || status == GSL_ETOLG;
}

QString Fit::tooFewPointsText() const
{
    return tr("You need at least %1 data points for this fit operation. Operation aborted!")
        .arg(parameterCount);
}

bool Fit::hasPointsForParameters() const
{
    if (pointCount >= parameterCount)
        return true;
    showError(tr("Fit Error"), tooFewPointsText());
    return false;
}

void Fit::reportToLog(const double *par, int iterations, int status)
{
    if (host()->fitSettings().writeResultsToLog)
        host()->updateLog(logFitInfo(par, iterations, status, graph->parentPlotName()));
}

// The result borrows pointers into this fit's vectors, so it must not be used after the points or
// errors are reloaded.
FitData Fit::fitData()
{
    return FitData{std::uint32_t(pointCount),
                   std::uint32_t(parameterCount),
                   xData.data(),
                   yData.data(),
                   yErrors.data(),
                   this};
}

// Takes over one of up to two solves. Chi-square, covariance, iterations and status all come from
// the chosen one, so they fit together.
std::vector<double> Fit::fitGslMultifit(int &iterations, int &status)
{
    const bool scaled = solver != UnscaledLevenbergMarquardt;
    LevenbergMarquardt solve =
        levenbergMarquardt(scaled ? gsl_multifit_fdfsolver_lmsder : gsl_multifit_fdfsolver_lmder);
    // Scaling by the Jacobian's columns lets a parameter whose column shrinks take ever longer
    // steps: it can run off to where the model no longer depends on it, a plateau the solver
    // cannot leave. The unscaled steps from the same start then go where the data lead.
    if (scaled && solve.lostParameter) {
        LevenbergMarquardt unscaled = levenbergMarquardt(gsl_multifit_fdfsolver_lmder);
        // The negated comparison also accepts the unscaled solve when the scaled chi-square is
        // NaN, since any comparison with NaN is false. On a tie, such as 4 against 4, the scaled
        // solve stays.
        if (hasConverged(unscaled.status) && !(unscaled.chiSquare >= solve.chiSquare))
            solve = std::move(unscaled);
    }
    iterations = solve.iterations;
    status = solve.status;
    chiSquare = solve.chiSquare;
    if (solve.jacobian)
        storeCovariance(solve.jacobian.get());
    return solve.parameters;
}

// Runs one solve from initialGuesses and returns everything in the result instead of storing it in
// the fit, which lets fitGslMultifit() run two and compare them.
Fit::LevenbergMarquardt Fit::levenbergMarquardt(const gsl_multifit_fdfsolver_type *type)
{
    FitData data = fitData();
    const size_t n = size_t(pointCount);
    const size_t p = size_t(parameterCount);
    gsl_multifit_function_fdf model{};
    model.f = functionF;
    model.df = functionDf;
    model.fdf = functionFdf;
    model.n = n;
    model.p = p;
    model.params = &data;

    // These starting values are what the caller gets if an allocation fails: the guesses, no
    // iterations, GSL_ENOMEM and a chi-square that is not a number.
    LevenbergMarquardt solve{initialGuesses, 0, GSL_ENOMEM, GSL_NAN, {nullptr, gsl_matrix_free},
                             false};
    const GslPointer<gsl_multifit_fdfsolver> s(gsl_multifit_fdfsolver_alloc(type, n, p),
                                               gsl_multifit_fdfsolver_free);
    const GslPointer<gsl_matrix> start(gsl_matrix_alloc(n, p), gsl_matrix_free);
    solve.jacobian.reset(gsl_matrix_alloc(n, p));
    if (!s || !start || !solve.jacobian)
        return solve;
    const gsl_vector_const_view guesses = gsl_vector_const_view_array(initialGuesses.data(), p);
    // Setting the solver evaluates the model and its Jacobian at the guesses. That Jacobian is
    // copied before the first step overwrites it, as the measure for lost parameters below.
    solve.status = gsl_multifit_fdfsolver_set(s.get(), &model, &guesses.vector);
    gsl_multifit_fdfsolver_jac(s.get(), start.get());
    if (!solve.status)
        solve.status = iterate(
            maxIterations, solve.iterations,
            [&] { return gsl_multifit_fdfsolver_iterate(s.get()); },
            [&] {
                // Data the model meets exactly leave nothing to improve, while the solver's
                // trial steps, which it keeps as its last, need not shrink there.
                return gsl_blas_dnrm2(s->f) == 0.0
                           ? GSL_SUCCESS
                           : gsl_multifit_test_delta(s->dx, s->x, tolerance, tolerance);
            });

    // Chi-square is the residual vector times itself: residuals of 2 and -1 give 5.
    gsl_blas_ddot(s->f, s->f, &solve.chiSquare);
    gsl_multifit_fdfsolver_jac(s.get(), solve.jacobian.get());
    for (size_t j = 0; j < p && !solve.lostParameter; ++j) {
        const gsl_vector_const_view before = gsl_matrix_const_column(start.get(), j);
        const gsl_vector_const_view after = gsl_matrix_const_column(solve.jacobian.get(), j);
        // The factor is about 1.5e-8. A column of length 10 at the start marks its parameter as
        // lost once it is shorter than about 1.5e-7; a column that was zero from the start never
        // does, because the comparison is strict.
        solve.lostParameter =
            gsl_blas_dnrm2(&after.vector) < GSL_SQRT_DBL_EPSILON * gsl_blas_dnrm2(&before.vector);
    }
    solve.parameters = toVector(s->x);
    return solve;
}

// The simplex needs no derivatives and minimises functionD directly, so the Jacobian is computed
// only once, at the end, for the covariance.
std::vector<double> Fit::fitGslMultimin(int &iterations, int &status)
{
    FitData data = fitData();
    const size_t n = size_t(pointCount);
    const size_t p = size_t(parameterCount);
    // The search runs in parameter space, so the size given here is the number of parameters, not
    // of points.
    gsl_multimin_function model{functionD, p, &data};

    const GslPointer<gsl_vector> steps(gsl_vector_alloc(p), gsl_vector_free);
    const GslPointer<gsl_multimin_fminimizer> s(
        gsl_multimin_fminimizer_alloc(gsl_multimin_fminimizer_nmsimplex, p),
        gsl_multimin_fminimizer_free);
    const GslPointer<gsl_matrix> jacobian(gsl_matrix_alloc(n, p), gsl_matrix_free);
    iterations = 0;
    if (!steps || !s || !jacobian) {
        status = GSL_ENOMEM;
        return initialGuesses;
    }
    // The first simplex reaches 10 from the guess along each parameter: guesses of (1, 1) give the
    // corners (1, 1), (11, 1) and (1, 11).
    gsl_vector_set_all(steps.get(), 10.0);
    const gsl_vector_const_view start = gsl_vector_const_view_array(initialGuesses.data(), p);
    status = gsl_multimin_fminimizer_set(s.get(), &model, &start.vector, steps.get());
    if (!status)
        status = iterate(
            maxIterations, iterations, [&] { return gsl_multimin_fminimizer_iterate(s.get()); },
            [&] {
                return gsl_multimin_test_size(gsl_multimin_fminimizer_size(s.get()), tolerance);
            });

    // The minimum is taken over as it is, so functionD has to return the same sum of squares that
    // the other solvers report.
    chiSquare = s->fval;
    functionDf(s->x, &data, jacobian.get());
    storeCovariance(jacobian.get());
    return toVector(s->x);
}

// The covariance is the inverse of the Jacobian's product with its own transpose. With unknown y
// errors it is multiplied by the scatter per degree of freedom: chi-square 16 from 10 points and 2
// parameters doubles it.
void Fit::storeCovariance(const gsl_matrix *jacobian)
{
    gsl_multifit_covar(jacobian, 0.0, covariance.get());
    if (yErrorSource == UnknownErrors)
        gsl_matrix_scale(covariance.get(), chiSquarePerDegreeOfFreedom());
}

// With as many points as parameters the divisor is 0 and the result is meaningless. Check the
// point count, covarianceKnown() or errorsKnown() before showing anything that depends on it.
double Fit::chiSquarePerDegreeOfFreedom() const
{
    return chiSquare / double(pointCount - parameterCount);
}

// The solver's parameters are kept unchanged here, in the order of the parameter names.
void Fit::storeCustomFitResults(const double *par)
{
    std::copy(par, par + parameterCount, fitResults.begin());
}

// Draws either a function curve on evenly spaced x values or a result curve on the fitted points
// themselves. In the second case outputPoints is overwritten with pointCount.
void Fit::generateFitCurve(const double *par)
{
    if (!generateFunction)
        outputPoints = pointCount;
    // A negative number of output points counts as none, because a vector cannot have a negative
    // size.
    QVector<double> x(std::max(outputPoints, 0));
    QVector<double> y(x.size());
    calculateFitCurveData(par, x.data(), y.data());
    if (generateFunction) {
        insertFitFunctionCurve(objectName() + tr("Fit"), x.constData(), y.constData(), 1);
        graph->replot();
    } else {
        graph->addFitCurve(addResultCurve(x, y));
    }
}

// The target must have room for outputPoints values; with generateFunction on and no data it is
// left untouched.
void Fit::fitCurveX(double *x) const
{
    if (!generateFunction) {
        std::copy(xData.cbegin(), xData.cbegin() + std::min(outputPoints, pointCount), x);
        return;
    }
    if (xData.empty())
        return;
    // A single point stands on the first fitted x.
    const double first = xData.front();
    // Both ends are included, hence one step fewer than points: 5 points from 0 to 10 give a step
    // of 2.5 and the values 0, 2.5, 5, 7.5 and 10.
    const double step = outputPoints > 1 ? (xData.back() - first) / (outputPoints - 1) : 0.0;
    for (int i = 0; i < outputPoints; ++i)
        x[i] = first + i * step;
}

void Fit::calculateFitCurveData(const double *par, double *x, double *y)
{
    fitCurveX(x);
    if (outputPoints <= 0 || !functionF)
        return;
    const size_t points = size_t(outputPoints);
    // functionF yields residuals, not model values. Against a y of 0 with an error of 1 the two
    // are the same: a model value of 3.7 gives (3.7 - 0) / 1. This spares a second implementation
    // of the model.
    const std::vector<double> zeros(points, 0.0);
    const std::vector<double> ones(points, 1.0);
    FitData model{
        std::uint32_t(points), std::uint32_t(parameterCount), x, zeros.data(), ones.data(), this};
    const gsl_vector_const_view parameters =
        gsl_vector_const_view_array(par, size_t(parameterCount));
    // The view wraps the caller's array, so the values land in y without a copy.
    gsl_vector_view values = gsl_vector_view_array(y, points);
    functionF(&parameters.vector, &model, &values.vector);
}

// Reads the parameter values from fitResults, so the results must be stored before it is called; x
// and y must hold outputPoints values.
void Fit::insertFitFunctionCurve(const QString &name, const double *x, const double *y,
                                 int penWidth)
{
    auto *fitCurve =
        new FunctionCurve(nullptr, FunctionCurve::Normal, graph->generateFunctionName(name));
    fitCurve->setPen(QPen(ColorBox::color(curveColorIndex), penWidth, Qt::SolidLine, Qt::SquareCap,
                          Qt::BevelJoin));
    fitCurve->setSamples(x, y, std::max(outputPoints, 0));
    // The range comes from the data, not from the samples.
    if (!xData.empty())
        fitCurve->setRange(xData.front(), xData.back());
    // The parameters go before the model, so that the curve can compute itself again; the
    // numbers are written the same in every locale.
    QString text;
    for (int i = 0; i < parameterCount; ++i)
        text += QStringLiteral("%1=%2\n").arg(
            parameterNames.value(i), QString::number(fitResults[size_t(i)], 'g', outputPrecision));
    // An empty line separates the parameters from the model: a=1.5 and b=2 become two lines, then
    // a blank one, then the formula.
    fitCurve->setFormulas({text + QLatin1Char('\n') + formula});
    graph->insertPlotItem(fitCurve, Graph::Line);
    graph->addFitCurve(fitCurve);
}

QString Fit::curveTitle() const
{
    return curve ? curve->title().text() : QString();
}

QString Fit::legendInfo() const
{
    const QLocale locale;
    // Handed to the helpers below, so that each number in the legend has the same locale and
    // precision.
    const auto number = [&](double value) {
        return locale.toString(value, 'g', outputPrecision);
    };
    QString info = tr("Dataset") + QLatin1String(": ") + curveTitle() + QLatin1Char('\n');
    info += tr("Function") + QLatin1String(": ") + formula + QLatin1String("\n\n");
    info += chiSquareLine(number);
    info += tr("R^2") + QLatin1String(" = ") + number(rSquare()) + QLatin1Char('\n');
    for (int i = 0; i < parameterCount; ++i)
        info += parameterNames.value(i) + QLatin1String(" = ") + number(fitResults[size_t(i)])
                + errorText(i, number) + QLatin1Char('\n');
    return info;
}

// With 3 points for 3 parameters the line says so in words instead of dividing by zero.
QString Fit::chiSquareLine(const std::function<QString(double)> &number) const
{
    QString line = QStringLiteral("Chi^2/doF = ");
    if (pointCount > parameterCount)
        line += number(chiSquarePerDegreeOfFreedom());
    else
        line += tr("undefined: %1 points for %2 parameters leave no degree of freedom")
                    .arg(pointCount)
                    .arg(parameterCount);
    return line + QLatin1Char('\n');
}

// Returns nothing when the errors are not known, so the line simply ends after the value.
QString Fit::errorText(int index, const std::function<QString(double)> &number) const
{
    return errorsKnown() ? QLatin1String(" +/- ") + number(errors()[size_t(index)]) : QString();
}

QString Fit::errorSourceText() const
{
    switch (yErrorSource) {
    case UnknownErrors:
        return tr("Unknown");
    case AssociatedErrors:
        return tr("Associated dataset (%1)").arg(yErrorDataset);
    case PoissonErrors:
        return tr("Statistical (assuming Poisson distribution)");
    case CustomErrors:
        return tr("Arbitrary Dataset") + QLatin1String(": ") + yErrorDataset;
    }
    return QString();
}

QString Fit::solverText() const
{
    QString name;
    switch (solver) {
    case NelderMeadSimplex:
        name = tr("Nelder-Mead Simplex");
        break;
    case UnscaledLevenbergMarquardt:
        name = tr("Unscaled Levenberg-Marquardt");
        break;
    default:
        name = tr("Scaled Levenberg-Marquardt");
        break;
    }
    return name + tr(" algorithm with tolerance = ") + QLocale().toString(tolerance, 'g', 6);
}

// Prints the values in par but looks up names and errors by index, so par must follow the order of
// the parameter names. Solver, iterations and status appear only for nonlinear models.
QString Fit::logFitInfo(const double *par, int iterations, int status, const QString &plotName)
{
    const QLocale locale;
    const auto number = [&](double value) {
        return locale.toString(value, 'g', outputPrecision);
    };
    // The date follows the system's locale, while the numbers follow the application's default
    // one.
    const QString dateTime =
        QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    QString info = QLatin1Char('[') + dateTime + QLatin1Char('\t') + tr("Plot")
                   + QLatin1String(": ''") + plotName + QLatin1String("'']\n");
    info +=
        explanation + QLatin1Char(' ') + tr("fit of dataset") + QLatin1String(": ") + curveTitle();
    if (!formula.isEmpty())
        info += QLatin1String(", ") + tr("using function") + QLatin1String(": ") + formula;
    info += QLatin1Char('\n');
    info += tr("Y standard errors") + QLatin1String(": ") + errorSourceText() + QLatin1Char('\n');
    if (isNonLinear)
        info += solverText() + QLatin1Char('\n');
    if (!xData.empty())
        info += tr("From x") + QLatin1String(" = ") + locale.toString(xData.front(), 'g', 15)
                + QLatin1Char(' ') + tr("to x") + QLatin1String(" = ")
                + locale.toString(xData.back(), 'g', 15) + QLatin1Char('\n');
    for (int i = 0; i < parameterCount; ++i)
        info += parameterNames.value(i) + QLatin1Char(' ') + parameterExplanations.value(i)
                + QLatin1String(" = ") + number(par[i]) + errorText(i, number) + QLatin1Char('\n');
    // The rule above the statistics is one dash shorter than the others.
    const QString rule = QString(87, QLatin1Char('-')) + QLatin1Char('\n');
    info += QString(86, QLatin1Char('-')) + QLatin1Char('\n');
    info += chiSquareLine(number);
    info += tr("R^2") + QLatin1String(" = ") + number(rSquare()) + QLatin1Char('\n');
    info += rule;
    if (isNonLinear) {
        info += tr("Iterations") + QLatin1String(" = ") + QString::number(iterations)
                + QLatin1Char('\n');
        info += tr("Status") + QLatin1String(" = ") + QString::fromLatin1(gsl_strerror(status))
                + QLatin1Char('\n');
        info += rule;
    }
    return info;
}

// Builds one row per parameter from the stored results; returns null when the host creates no
// table.
Table *Fit::parametersTable(const QString &name)
{
    Table *parameters = host()->newTable(name, parameterCount, 3);
    if (!parameters)
        return nullptr;
    QStringList names = parameterNames.mid(0, parameterCount);
    QVector<double> values(parameterCount);
    QVector<double> unscaledErrors(parameterCount);
    for (int i = 0; i < parameterCount; ++i) {
        values[i] = fitResults[size_t(i)];
        // This is the bare square root of the variance, without the factor that errors() applies
        // when scaleErrors is on, so the table can differ from the log.
        unscaledErrors[i] = std::sqrt(gsl_matrix_get(covariance.get(), size_t(i), size_t(i)));
    }
    future::Table *part = parameters->table();
    // Must be matched by endMacro() below, so no early return may be added in between.
    part->beginMacro(tr("%1: fill in the parameters").arg(part->name()));
    parameters->setHeader({tr("Parameter"), tr("Value"), tr("Error")});
    parameters->column(0)->setColumnMode(Kelvaro::Text);
    parameters->column(1)->setColumnMode(Kelvaro::Numeric);
    parameters->column(2)->setColumnMode(Kelvaro::Numeric);
    parameters->column(0)->replaceTexts(0, names);
    parameters->column(1)->replaceValues(0, values);
    parameters->column(2)->replaceValues(0, unscaledErrors);
    // Without a covariance the errors are unknown, not infinite: their cells stay empty.
    if (!covarianceKnown() && parameterCount > 0)
        parameters->column(2)->setInvalid(Interval<int>(0, parameterCount - 1));
    parameters->setColPlotDesignation(2, Kelvaro::yErr);
    part->endMacro();
    parameters->setNormal();
    return parameters;
}

// The cells are written as text, which gives them the default locale and outputPrecision; returns
// null when the host creates no matrix.
Matrix *Fit::covarianceMatrix(const QString &name)
{
    Matrix *matrix = host()->newMatrix(name, parameterCount, parameterCount);
    if (!matrix)
        return nullptr;
    const QLocale locale;
    future::Matrix *part = matrix->matrix();
    part->beginMacro(tr("%1: fill in the covariance").arg(part->name()));
    // Without a covariance every cell holds no number.
    for (int i = 0; i < parameterCount; ++i)
        for (int j = 0; j < parameterCount; ++j)
            matrix->setText(i, j,
                            locale.toString(covarianceKnown() ? gsl_matrix_get(covariance.get(),
                                                                               size_t(i), size_t(j))
                                                              : GSL_NAN,
                                            'g', outputPrecision));
    part->endMacro();
    matrix->setNormal();
    return matrix;
}

// The part of the spread about the mean that the model explains: chi-square 2 against a spread of
// 50 gives 0.96. For a weighted fit the spread uses the same weights as the errors, since
// otherwise the two sums could not be compared.
double Fit::rSquare() const
{
    const size_t n = size_t(pointCount);
    const double spread = isWeighted() ? gsl_stats_wtss(weights().data(), 1, yData.data(), 1, n)
                                       : gsl_stats_tss(yData.data(), 1, n);
    return 1.0 - chiSquare / spread;
}

// A point with error 0.5 weighs 4, one with error 2 weighs 0.25.
std::vector<double> Fit::weights() const
{
    std::vector<double> result(yErrors.size());
    std::transform(yErrors.cbegin(), yErrors.cend(), result.begin(),
                   [](double sigma) { return 1.0 / (sigma * sigma); });
    return result;
}

// Computed on first use and kept until setParameters(), setScaleErrors() or fit() clears them. A
// variance of 0.04 with 4 per degree of freedom gives 0.4 when scaled and 0.2 when not. Errors
// that cannot be known are GSL_NAN, and without a covariance matrix the list stays empty.
const std::vector<double> &Fit::errors() const
{
    if (parameterErrors.empty() && covariance) {
        const double scale = scaleErrors ? chiSquarePerDegreeOfFreedom() : 1.0;
        parameterErrors.resize(size_t(parameterCount));
        for (size_t j = 0; j < parameterErrors.size(); ++j)
            parameterErrors[j] =
                errorsKnown() ? std::sqrt(gsl_matrix_get(covariance.get(), j, j) * scale) : GSL_NAN;
    }
    return parameterErrors;
}

// Given errors yield a covariance by themselves; without them it needs the scatter estimate and so
// at least one point more than there are parameters.
bool Fit::covarianceKnown() const
{
    return pointCount > parameterCount || isWeighted();
}

// Scaling needs a degree of freedom even in a weighted fit: 3 weighted points for 3 parameters
// have errors only while scaleErrors is off.
bool Fit::errorsKnown() const
{
    return covarianceKnown() && (pointCount > parameterCount || !scaleErrors);
}

// Computes nothing and leaves the output untouched; the error status tells the caller not to use
// it.
int Fit::formulaResiduals(const gsl_vector *, gsl_vector *)
{
    return GSL_EINVAL;
}

// An infinite sum can never beat a finite one as the minimum, and fit() rejects it as not finite.
double Fit::formulaSumOfSquares(const gsl_vector *)
{
    return GSL_POSINF;
}

int Fit::formulaJacobian(const gsl_vector *, gsl_matrix *)
{
    return GSL_EINVAL;
}

void Fit::scriptError(const QString &message, const QString &, int)
{
    // The script is named after the fit's class and counts no lines the user would know:
    // the message tells where in the formula the error is.
    formulaFailed = true;
    showError(tr("Input function error"), message);
}

void Fit::customEvent(QEvent *event)
{
    // The type is compared first, which is what makes the static cast valid; other events are
    // ignored.
    if (event->type() == ScriptingChangeEvent::EventType)
        scriptingChangeEvent(static_cast<ScriptingChangeEvent *>(event));
}
