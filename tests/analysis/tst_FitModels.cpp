/*
 * Checks the GSL callbacks of the fit models against the same formulas written in plain C++. A
 * ModelSet ties four callbacks to a reference function; the helpers wrap parameters and points
 * into GSL vectors and a FitData record, call one callback and copy its output into std::vector.
 * The data-driven tests compare those copies with the reference, with finite differences and with
 * one another. The user_* callbacks are tested apart, through a Fit subclass that logs the
 * requests reaching it.
 */
#include "analysis/Fit.h"
#include "analysis/FitData.h"
#include "analysis/FitModels.h"
#include "analysis/GslPointer.h"
#include "common/BareAnalysisHost.h"
#include "common/TemporarySettings.h"

#include <QMetaType>
#include <QStringList>
#include <QtTest>

#include <gsl/gsl_errno.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using Values = std::vector<double>;
using Rows = std::vector<Values>;

// The four callbacks of one model, with the model written out plainly for comparison.
struct ModelSet {
    Fit::ResidualsFunction f = nullptr;
    Fit::SumOfSquaresFunction d = nullptr;
    Fit::JacobianFunction df = nullptr;
    Fit::ResidualsJacobianFunction fdf = nullptr;
    double (*model)(const Values &p, double x) = nullptr;
};

// y0 + the terms A*exp(-l*x) of the pairs (A, l) before it.
double exponentials(const Values &p, double x)
{
    // The offset is the last of an odd number of parameters, and k + 1 < size keeps it out of the
    // pairs: with five, k takes 0 and 2 and stops at 4. The vector must not be empty.
    double m = p.back();
    for (size_t k = 0; k + 1 < p.size(); k += 2)
        m += p[k] * std::exp(-p[k + 1] * x);
    return m;
}

// Here the offset comes first, not last. p[1] is the height above it, reached at x = p[2], and
// p[3] is the standard deviation, which must not be zero.
double gaussAmplitude(const Values &p, double x)
{
    return p[0] + p[1] * std::exp(-(x - p[2]) * (x - p[2]) / (2 * p[3] * p[3]));
}

// The factor sqrt(2/pi)/w makes a the area under a peak of positive width, not its height. The
// size gives the number of peaks: seven parameters let k be 0 and 1, a single one leaves just the
// offset. An empty vector is not allowed, because size() - 1 is unsigned and would wrap around.
double gaussPeaks(const Values &p, double x)
{
    double m = 0.0;
    for (size_t k = 0; 3 * k + 3 <= p.size() - 1; ++k) {
        const double a = p[3 * k], xc = p[3 * k + 1], w = p[3 * k + 2];
        m += a * std::sqrt(2 / M_PI) / w * std::exp(-2 * (x - xc) * (x - xc) / (w * w));
    }
    return m + p.back();
}

// Same parameter layout as gaussPeaks(), but a is not the area: the peak height is a/w, and at a
// distance of w/2 from xc the term is down to a/(2w), so w is the full width at half height.
double lorentzPeaks(const Values &p, double x)
{
    double m = 0.0;
    for (size_t k = 0; 3 * k + 3 <= p.size() - 1; ++k) {
        const double a = p[3 * k], xc = p[3 * k + 1], w = p[3 * k + 2];
        m += a * w / (4 * (x - xc) * (x - xc) + w * w);
    }
    return m + p.back();
}

// For positive p[3] the curve runs from p[0] far below p[2] to p[1] far above it. At p[2] it
// passes their mean: 1 and 4 give 4 - 3/2 = 2.5.
double boltzmann(const Values &p, double x)
{
    return p[1] + (p[0] - p[1]) / (1 + std::exp((x - p[2]) / p[3]));
}

const ModelSet exponential{exp_f, exp_d, exp_df, exp_fdf, exponentials};
const ModelSet twoExponentials{exp2_f, exp2_d, exp2_df, exp2_fdf, exponentials};
const ModelSet threeExponentials{exp3_f, exp3_d, exp3_df, exp3_fdf, exponentials};
const ModelSet gaussAmp{gauss_amp_f, gauss_amp_d, gauss_amp_df, gauss_amp_fdf, gaussAmplitude};
const ModelSet gaussMultiPeak{gauss_multi_peak_f, gauss_multi_peak_d, gauss_multi_peak_df,
                              gauss_multi_peak_fdf, gaussPeaks};
const ModelSet lorentzMultiPeak{lorentz_multi_peak_f, lorentz_multi_peak_d, lorentz_multi_peak_df,
                                lorentz_multi_peak_fdf, lorentzPeaks};
const ModelSet boltzmannSigmoid{boltzmann_f, boltzmann_d, boltzmann_df, boltzmann_fdf, boltzmann};

// Twelve points of unequal errors, no data point on a peak centre.
const Values fixtureX{0.25, 0.75, 1.25, 1.75, 2.25, 2.75, 3.25, 3.75, 4.25, 4.75, 5.25, 5.75};
const Values fixtureY{3.1, 2.4, 2.9, 1.7, 1.2, 0.8, 1.9, 2.6, 1.1, 0.4, 0.6, 0.3};
const Values fixtureSigma{0.5, 1.0, 1.5, 2.0, 0.75, 0.25, 1.25, 0.5, 3.0, 1.0, 0.8, 0.6};

// The points of the fixture, or of \a y and \a sigma over its x.
struct Points {
    // The three columns must stay equally long, as record() takes the point count from x alone.
    Values x = fixtureX;
    Values y = fixtureY;
    Values sigma = fixtureSigma;

    // The record is given pointers into these vectors, so the points have to outlive it, and a
    // vector must not be resized while a record is in use.
    FitData record(size_t p, Fit *fit = nullptr) const
    {
        return FitData{
            std::uint32_t(x.size()), std::uint32_t(p), x.data(), y.data(), sigma.data(), fit};
    }
};

GslPointer<gsl_vector> newVector(const Values &values)
{
    // A newly allocated GSL vector has stride 1, so a plain copy fills it. The returned pointer
    // owns it and frees it with gsl_vector_free.
    GslPointer<gsl_vector> vector(gsl_vector_alloc(values.size()), gsl_vector_free);
    std::copy(values.cbegin(), values.cend(), vector->data);
    return vector;
}

Values valuesOf(const gsl_vector *vector)
{
    return Values(vector->data, vector->data + vector->size);
}

Rows rowsOf(const gsl_matrix *matrix)
{
    Rows rows(matrix->size1, Values(matrix->size2));
    for (size_t i = 0; i < matrix->size1; ++i)
        for (size_t j = 0; j < matrix->size2; ++j)
            rows[i][j] = gsl_matrix_get(matrix, i, j);
    return rows;
}

Values residuals(const ModelSet &set, const Values &params, const Points &points,
                 int *status = nullptr)
{
    const auto p = newVector(params);
    GslPointer<gsl_vector> f(gsl_vector_alloc(points.x.size()), gsl_vector_free);
    FitData data = points.record(params.size());
    const int result = set.f(p.get(), &data, f.get());
    if (status)
        *status = result;
    return valuesOf(f.get());
}

Rows jacobian(const ModelSet &set, const Values &params, const Points &points)
{
    const auto p = newVector(params);
    GslPointer<gsl_matrix> J(gsl_matrix_alloc(points.x.size(), params.size()), gsl_matrix_free);
    FitData data = points.record(params.size());
    set.df(p.get(), &data, J.get());
    return rowsOf(J.get());
}

double sumOfSquares(const ModelSet &set, const Values &params, const Points &points)
{
    const auto p = newVector(params);
    FitData data = points.record(params.size());
    return set.d(p.get(), &data);
}

// The floor of 1e-300 keeps the bound above zero when expected is 0, but so little that in
// practice just an exact 0 passes. A NaN on either side makes the comparison false, which fails
// the test.
bool near(double actual, double expected, double relative)
{
    return std::fabs(actual - expected) <= relative * std::max(std::fabs(expected), 1e-300);
}

// A fit of a formula model that records what the forwarding callbacks ask of it.
class FormulaFit : public Fit
{
public:
    explicit FormulaFit(AnalysisHost *host) : Fit(host, nullptr, QStringLiteral("Formula")) { }

    QStringList calls;
    int status = GSL_SUCCESS;

    int formulaResiduals(const gsl_vector *params, gsl_vector *f) override
    {
        calls << QStringLiteral("residuals at %1").arg(gsl_vector_get(params, 0));
        gsl_vector_set_all(f, 7.0);
        return status;
    }
    double formulaSumOfSquares(const gsl_vector *params) override
    {
        calls << QStringLiteral("sum at %1").arg(gsl_vector_get(params, 0));
        return 42.5;
    }
    int formulaJacobian(const gsl_vector *params, gsl_matrix *J) override
    {
        calls << QStringLiteral("jacobian at %1").arg(gsl_vector_get(params, 0));
        gsl_matrix_set_all(J, 3.0);
        return status;
    }
};

// What the forwarding callbacks receive for \a fit: the fixture, the one parameter 2.5, and
// residuals and Jacobian to write.
struct ForwardedCall {
    explicit ForwardedCall(Fit *fit) : data(points.record(1, fit)) { }

    // Has to be declared before data: members are built in declaration order, and the constructor
    // fills data with pointers into these vectors.
    const Points points;
    FitData data;
    const GslPointer<gsl_vector> p = newVector({2.5});
    const GslPointer<gsl_vector> f{gsl_vector_alloc(points.x.size()), gsl_vector_free};
    const GslPointer<gsl_matrix> J{gsl_matrix_alloc(points.x.size(), 1), gsl_matrix_free};
};

} // namespace

// Lets QTest::addColumn and QFETCH carry a ModelSet in a QVariant. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(ModelSet)

class TestFitModels : public QObject
{
    Q_OBJECT

private:
    TemporarySettings m_settings;

    // The seven built-in sets at parameters away from any fit of the fixture; the peak sums
    // with two peaks.
    static void builtInSets()
    {
        QTest::addColumn<ModelSet>("set");
        QTest::addColumn<Values>("params");

        // No parameter in these rows may be zero: the derivative test takes its step as a fraction
        // of the parameter, and a zero step would give 0/0.
        QTest::newRow("exp") << exponential << Values{2.0, 0.4, 0.5};
        QTest::newRow("exp2") << twoExponentials << Values{2.0, 0.4, -1.0, 1.3, 0.5};
        QTest::newRow("exp3") << threeExponentials << Values{2.0, 0.4, -1.0, 1.3, 0.7, 0.1, 0.5};
        QTest::newRow("gauss_amp") << gaussAmp << Values{0.5, 3.0, 2.1, 1.2};
        QTest::newRow("gauss_multi_peak")
            << gaussMultiPeak << Values{3.0, 1.6, 0.9, 1.5, 4.3, 1.4, 0.2};
        QTest::newRow("lorentz_multi_peak")
            << lorentzMultiPeak << Values{3.0, 1.6, 0.9, 1.5, 4.3, 1.4, 0.2};
        QTest::newRow("boltzmann") << boltzmannSigmoid << Values{1.0, 4.0, 2.9, 0.7};
    }

private slots:
    // GSL's default error handler aborts the program; with it off, errors come back as status
    // codes that the tests can compare.
    void initTestCase() { gsl_set_error_handler_off(); }

    void residualsAreModelMinusDataOverSigma_data() { builtInSets(); }

    // Traced for exp at the first point: the model gives 2*exp(-0.4*0.25) + 0.5 = 2.3097; less 3.1
    // and divided by 0.5 that is -1.5807.
    void residualsAreModelMinusDataOverSigma()
    {
        QFETCH(ModelSet, set);
        QFETCH(Values, params);
        const Points points;
        int status = -1;
        const Values r = residuals(set, params, points, &status);
        QCOMPARE(status, GSL_SUCCESS);
        double sum = 0.0;
        for (size_t i = 0; i < r.size(); ++i) {
            const double expected =
                (set.model(params, points.x[i]) - points.y[i]) / points.sigma[i];
            QVERIFY2(
                near(r[i], expected, 1e-12),
                qPrintable(QStringLiteral("point %1: %2, not %3").arg(i).arg(r[i]).arg(expected)));
            sum += r[i] * r[i];
        }
        QVERIFY(near(sumOfSquares(set, params, points), sum, 1e-12));
    }

    void unitErrorsGiveThePlainSumOfSquares_data() { builtInSets(); }

    void unitErrorsGiveThePlainSumOfSquares()
    {
        QFETCH(ModelSet, set);
        QFETCH(Values, params);
        Points points;
        points.sigma.assign(points.x.size(), 1.0);
        double plain = 0.0;
        for (size_t i = 0; i < points.x.size(); ++i)
            plain += std::pow(set.model(params, points.x[i]) - points.y[i], 2);
        QVERIFY(near(sumOfSquares(set, params, points), plain, 1e-12));

        // Data that the model itself gives leave nothing to minimise.
        Points exact;
        // With y at 0 and sigma at 1 the residuals are the model values themselves, so both must
        // be set before residuals() is called. Stored as y, they cancel to exactly 0, and QCOMPARE
        // against 0.0 accepts nothing else.
        exact.y.assign(exact.x.size(), 0.0);
        exact.sigma.assign(exact.x.size(), 1.0);
        exact.y = residuals(set, params, exact);
        QCOMPARE(sumOfSquares(set, params, exact), 0.0);
    }

    void jacobianColumnsAreDerivativesOfTheResiduals_data() { builtInSets(); }

    void jacobianColumnsAreDerivativesOfTheResiduals()
    {
        QFETCH(ModelSet, set);
        QFETCH(Values, params);
        const Points points;
        const Rows J = jacobian(set, params, points);
        for (size_t j = 0; j < params.size(); ++j) {
            // The step is in proportion to the parameter, 4e-7 for 0.4, and is taken to both
            // sides, so the error of the difference shrinks with its square.
            const double step = 1e-6 * std::fabs(params[j]);
            Values up = params;
            Values down = params;
            up[j] += step;
            down[j] -= step;
            const Values above = residuals(set, up, points);
            const Values below = residuals(set, down, points);
            for (size_t i = 0; i < points.x.size(); ++i) {
                // For exp at the first point both residuals are near -1.58, so with a step of 4e-7
                // the allowance is 1e-15 * 3.16 / 8e-7, about 4e-9.
                const double difference = (above[i] - below[i]) / (2 * step);
                // What the difference loses to the rounding of the two residuals, a few units
                // in their last place, is all it may miss beyond the relative accuracy.
                const double rounding =
                    1e-15 * (std::fabs(above[i]) + std::fabs(below[i])) / (2 * step);
                QVERIFY2(std::fabs(difference - J[i][j]) <= 1e-6 * std::fabs(J[i][j]) + rounding,
                         qPrintable(QStringLiteral("column %1, point %2: %3, the difference %4")
                                        .arg(j)
                                        .arg(i)
                                        .arg(J[i][j], 0, 'g', 12)
                                        .arg(difference, 0, 'g', 12)));
            }
        }
    }

    void fdfGivesTheResidualsAndJacobianOfFAndDf_data() { builtInSets(); }

    void fdfGivesTheResidualsAndJacobianOfFAndDf()
    {
        QFETCH(ModelSet, set);
        QFETCH(Values, params);
        const Points points;
        const auto p = newVector(params);
        GslPointer<gsl_vector> f(gsl_vector_alloc(points.x.size()), gsl_vector_free);
        GslPointer<gsl_matrix> J(gsl_matrix_alloc(points.x.size(), params.size()), gsl_matrix_free);
        FitData data = points.record(params.size());
        QCOMPARE(set.fdf(p.get(), &data, f.get(), J.get()), GSL_SUCCESS);
        // std::vector compares doubles with ==, so fdf must arrive at the same values as f and df,
        // not just at close ones.
        QCOMPARE(valuesOf(f.get()), residuals(set, params, points));
        QCOMPARE(rowsOf(J.get()), jacobian(set, params, points));
    }

    void noPointsGiveNothing_data() { builtInSets(); }

    void noPointsGiveNothing()
    {
        QFETCH(ModelSet, set);
        QFETCH(Values, params);
        const auto p = newVector(params);
        // The parameter count stays true while the point count is 0. The null pointers would trip
        // a callback that read a point before checking the count.
        const FitData empty{0, std::uint32_t(params.size()), nullptr, nullptr, nullptr, nullptr};
        FitData data = empty;
        // One element each, which an empty record must leave as it is.
        const auto f = newVector({-5.0});
        GslPointer<gsl_matrix> J(gsl_matrix_alloc(1, params.size()), gsl_matrix_free);
        gsl_matrix_set_all(J.get(), -5.0);

        QCOMPARE(set.f(p.get(), &data, f.get()), GSL_SUCCESS);
        QCOMPARE(set.df(p.get(), &data, J.get()), GSL_SUCCESS);
        QCOMPARE(set.fdf(p.get(), &data, f.get(), J.get()), GSL_SUCCESS);
        QCOMPARE(set.d(p.get(), &data), 0.0);
        QCOMPARE(valuesOf(f.get()), Values{-5.0});
        QCOMPARE(rowsOf(J.get()), Rows{Values(params.size(), -5.0)});
    }

    // The peak sums read their number of peaks from p: none is the constant offset, one is
    // A, xc, w and then y0, whose column is always the last.
    void peakSumsEndWithTheOffset_data()
    {
        QTest::addColumn<ModelSet>("set");
        QTest::addColumn<Values>("params");

        // The peak count is (size - 1) / 3: 0 for one value, 1 for four.
        QTest::newRow("Gauss, no peak") << gaussMultiPeak << Values{0.7};
        QTest::newRow("Lorentz, no peak") << lorentzMultiPeak << Values{0.7};
        QTest::newRow("Gauss, one peak") << gaussMultiPeak << Values{3.0, 2.4, 1.1, 0.7};
        QTest::newRow("Lorentz, one peak") << lorentzMultiPeak << Values{3.0, 2.4, 1.1, 0.7};
    }

    void peakSumsEndWithTheOffset()
    {
        QFETCH(ModelSet, set);
        QFETCH(Values, params);
        const Points points;
        const Values r = residuals(set, params, points);
        const Rows J = jacobian(set, params, points);
        const size_t offset = params.size() - 1;
        for (size_t i = 0; i < points.x.size(); ++i) {
            const double expected =
                (set.model(params, points.x[i]) - points.y[i]) / points.sigma[i];
            QVERIFY(near(r[i], expected, 1e-12));
            // The offset enters the residual as y0 / sigma, so its derivative is 1 / sigma
            // whatever the peaks do: 2 at the first point.
            QCOMPARE(J[i][offset], 1.0 / points.sigma[i]);
        }
        if (params.size() == 1)
            for (size_t i = 0; i < points.x.size(); ++i)
                QCOMPARE(r[i], (0.7 - points.y[i]) / points.sigma[i]);
    }

    void exponentialsAreSolvedForRates()
    {
        // A decay of time constant 2 is the rate 0.5.
        Points points;
        for (size_t i = 0; i < points.x.size(); ++i)
            points.y[i] = 5 * std::exp(-points.x[i] / 2) + 1;
        // Read as a time constant, 0.5 would give exp(-2x) and a sum far above this bound, which
        // leaves room for rounding alone.
        QVERIFY(sumOfSquares(exponential, {5.0, 0.5, 1.0}, points) < 1e-28);
    }

    void formulaModelsForwardToTheirFit()
    {
        BareAnalysisHost host;
        FormulaFit fit(&host);
        // An error code shows that user_f and user_df pass on the fit's own status; a constant
        // success would not match.
        fit.status = GSL_EINVAL;
        ForwardedCall call(&fit);

        QCOMPARE(user_f(call.p.get(), &call.data, call.f.get()), GSL_EINVAL);
        QCOMPARE(user_d(call.p.get(), &call.data), 42.5);
        QCOMPARE(user_df(call.p.get(), &call.data, call.J.get()), GSL_EINVAL);
        QCOMPARE(fit.calls, (QStringList{"residuals at 2.5", "sum at 2.5", "jacobian at 2.5"}));

        fit.calls.clear();
        gsl_vector_set_zero(call.f.get());
        gsl_matrix_set_zero(call.J.get());
        // The combined callback asks for the residuals first, then for the Jacobian, and not for
        // the sum. GSL_SUCCESS is expected while fit.status is still GSL_EINVAL.
        QCOMPARE(user_fdf(call.p.get(), &call.data, call.f.get(), call.J.get()), GSL_SUCCESS);
        QCOMPARE(fit.calls, (QStringList{"residuals at 2.5", "jacobian at 2.5"}));
        // Index 11 is the last of the twelve points, so the output was filled to its end.
        QCOMPARE(gsl_vector_get(call.f.get(), 11), 7.0);
        QCOMPARE(gsl_matrix_get(call.J.get(), 11, 0), 3.0);
    }

    void fitsWithoutAFormulaHaveNoneToEvaluate()
    {
        BareAnalysisHost host;
        Fit fit(&host, nullptr);
        ForwardedCall call(&fit);

        QCOMPARE(user_f(call.p.get(), &call.data, call.f.get()), GSL_EINVAL);
        QCOMPARE(user_df(call.p.get(), &call.data, call.J.get()), GSL_EINVAL);
        // The sum callback returns a bare double with no room for a status, so positive infinity,
        // worse than a finite sum, stands for a fit with nothing to evaluate.
        const double sum = user_d(call.p.get(), &call.data);
        QVERIFY(std::isinf(sum) && sum > 0);
    }
};

QTEST_MAIN(TestFitModels)
#include "tst_FitModels.moc"
