#include "analysis/FitModels.h"

#include "analysis/Fit.h"
#include "analysis/FitData.h"

#include <gsl/gsl_errno.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// sqrt(2/pi), the height of a Gauss peak of area 1 and width 1 in the peak sums.
constexpr double gaussHeight = 0.7978845608028654;

const FitData &record(void *data)
{
    return *static_cast<const FitData *>(data);
}

/*
 * Each model reads its parameters once when it is made, for one call of a callback, and then
 * gives value(x), the model at x, and derivatives(x, row), its partial derivatives with
 * respect to the parameters at x, in parameter order.
 */

// y0 + the sum of Terms terms A*exp(-l*x), from the pairs (A, l) and then y0.
template <size_t Terms>
class ExponentialSum
{
public:
    ExponentialSum(const gsl_vector *params, const FitData &)
        : offset(gsl_vector_get(params, 2 * Terms))
    {
        for (size_t k = 0; k < Terms; ++k) {
            amplitude[k] = gsl_vector_get(params, 2 * k);
            rate[k] = gsl_vector_get(params, 2 * k + 1);
        }
    }

    double value(double x) const
    {
        double m = offset;
        for (size_t k = 0; k < Terms; ++k)
            m += amplitude[k] * std::exp(-rate[k] * x);
        return m;
    }

    void derivatives(double x, gsl_vector *row) const
    {
        for (size_t k = 0; k < Terms; ++k) {
            const double e = std::exp(-rate[k] * x);
            gsl_vector_set(row, 2 * k, e);
            gsl_vector_set(row, 2 * k + 1, -amplitude[k] * x * e);
        }
        gsl_vector_set(row, 2 * Terms, 1.0);
    }

private:
    std::array<double, Terms> amplitude{};
    std::array<double, Terms> rate{};
    double offset;
};

// y0 + A*exp(-(x-xc)^2/(2*w^2)) from y0, A, xc, w.
class GaussAmplitude
{
public:
    GaussAmplitude(const gsl_vector *params, const FitData &)
        : offset(gsl_vector_get(params, 0)),
          height(gsl_vector_get(params, 1)),
          centre(gsl_vector_get(params, 2)),
          width(gsl_vector_get(params, 3))
    { }

    double value(double x) const { return offset + height * shape(x - centre); }

    void derivatives(double x, gsl_vector *row) const
    {
        const double u = x - centre;
        const double g = shape(u);
        gsl_vector_set(row, 0, 1.0);
        gsl_vector_set(row, 1, g);
        gsl_vector_set(row, 2, height * u * g / (width * width));
        gsl_vector_set(row, 3, height * u * u * g / (width * width * width));
    }

private:
    double shape(double u) const { return std::exp(-u * u / (2 * width * width)); }

    double offset;
    double height;
    double centre;
    double width;
};

// One peak of a peak sum, with what its profile computes once a call.
struct Peak {
    double amplitude;
    double centre;
    double width;
    //! The square of the width.
    double width2;
    //! amplitude*sqrt(2/pi)/width, the height of a Gauss peak of that area.
    double gaussTop;
};

// The peaks (A, xc, w) of a sum of (p-1)/3 peaks, and the offset y0 that follows them.
class PeakSum
{
public:
    PeakSum(const gsl_vector *params, const FitData &data)
        : peaks((data.p - 1) / 3),
          offsetColumn(data.p - 1),
          offset(gsl_vector_get(params, offsetColumn))
    {
        for (size_t k = 0; k < peaks.size(); ++k) {
            const double amplitude = gsl_vector_get(params, 3 * k);
            const double width = gsl_vector_get(params, 3 * k + 2);
            peaks[k] = Peak{amplitude, gsl_vector_get(params, 3 * k + 1), width, width * width,
                            amplitude * gaussHeight / width};
        }
    }

protected:
    //! The offset plus the values \a peakValue(peak, x - centre) of the peaks, in their order.
    template <typename PeakValue>
    double sum(double x, PeakValue peakValue) const
    {
        double m = 0.0;
        for (const Peak &peak : peaks)
            m += peakValue(peak, x - peak.centre);
        return m + offset;
    }

    //! Writes \a peakDerivatives(peak, x - centre, row, first column) for each peak, and the
    //! derivative 1 of the offset.
    template <typename PeakDerivatives>
    void write(double x, gsl_vector *row, PeakDerivatives peakDerivatives) const
    {
        for (size_t k = 0; k < peaks.size(); ++k)
            peakDerivatives(peaks[k], x - peaks[k].centre, row, 3 * k);
        gsl_vector_set(row, offsetColumn, 1.0);
    }

    std::vector<Peak> peaks;

private:
    size_t offsetColumn;
    double offset;
};

// Gauss peaks of area A: (A*sqrt(2/pi)/w)*exp(-2*u^2/w^2).
class GaussPeaks : public PeakSum
{
public:
    using PeakSum::PeakSum;

    double value(double x) const
    {
        return sum(x, [](const Peak &peak, double u) {
            return peak.gaussTop * std::exp(-2 * u * u / peak.width2);
        });
    }

    void derivatives(double x, gsl_vector *row) const
    {
        write(x, row, [](const Peak &peak, double u, gsl_vector *r, size_t column) {
            const double w = peak.width;
            const double g = gaussHeight * std::exp(-2 * u * u / peak.width2);
            gsl_vector_set(r, column, g / w);
            gsl_vector_set(r, column + 1, 4 * peak.amplitude * u * g / (w * peak.width2));
            gsl_vector_set(r, column + 2,
                           peak.amplitude / peak.width2 * g * (4 * u * u / peak.width2 - 1));
        });
    }
};

// Lorentz peaks A*w/(4*u^2 + w^2), A being 2/pi times the area.
class LorentzPeaks : public PeakSum
{
public:
    using PeakSum::PeakSum;

    double value(double x) const
    {
        return sum(x, [](const Peak &peak, double u) {
            return peak.amplitude * peak.width / (4 * u * u + peak.width2);
        });
    }

    void derivatives(double x, gsl_vector *row) const
    {
        write(x, row, [](const Peak &peak, double u, gsl_vector *r, size_t column) {
            const double d = 1.0 / (peak.width2 + 4 * u * u);
            gsl_vector_set(r, column, peak.width * d);
            gsl_vector_set(r, column + 1, 8 * peak.amplitude * peak.width * u * d * d);
            gsl_vector_set(r, column + 2, peak.amplitude * (4 * u * u - peak.width2) * d * d);
        });
    }
};

// A2 + (A1-A2)/(1+exp((x-x0)/dx)) from A1, A2, x0, dx.
class Boltzmann
{
public:
    Boltzmann(const gsl_vector *params, const FitData &)
        : initialValue(gsl_vector_get(params, 0)),
          finalValue(gsl_vector_get(params, 1)),
          centre(gsl_vector_get(params, 2)),
          step(gsl_vector_get(params, 3))
    { }

    double value(double x) const
    {
        return finalValue + (initialValue - finalValue) / (1 + std::exp((x - centre) / step));
    }

    void derivatives(double x, gsl_vector *row) const
    {
        const double v = std::exp((x - centre) / step);
        const double w = 1 / (1 + v);
        const double slope = (initialValue - finalValue) * v * w * w / step;
        gsl_vector_set(row, 0, w);
        gsl_vector_set(row, 1, 1 - w);
        gsl_vector_set(row, 2, slope);
        gsl_vector_set(row, 3, (x - centre) * slope / step);
    }

private:
    double initialValue;
    double finalValue;
    double centre;
    double step;
};

template <class Model>
double residual(const Model &model, const FitData &points, std::uint32_t i)
{
    return (model.value(points.X[i]) - points.Y[i]) / points.sigma[i];
}

template <class Model>
int residuals(const gsl_vector *params, void *data, gsl_vector *f)
{
    const FitData &points = record(data);
    const Model model(params, points);
    for (std::uint32_t i = 0; i < points.n; ++i)
        gsl_vector_set(f, i, residual(model, points, i));
    return GSL_SUCCESS;
}

template <class Model>
double sumOfSquares(const gsl_vector *params, void *data)
{
    const FitData &points = record(data);
    const Model model(params, points);
    double sum = 0.0;
    for (std::uint32_t i = 0; i < points.n; ++i) {
        const double r = residual(model, points, i);
        sum += r * r;
    }
    return sum;
}

template <class Model>
int jacobian(const gsl_vector *params, void *data, gsl_matrix *J)
{
    const FitData &points = record(data);
    const Model model(params, points);
    for (std::uint32_t i = 0; i < points.n; ++i) {
        gsl_vector_view row = gsl_matrix_row(J, i);
        model.derivatives(points.X[i], &row.vector);
        for (size_t j = 0; j < row.vector.size; ++j)
            *gsl_vector_ptr(&row.vector, j) /= points.sigma[i];
    }
    return GSL_SUCCESS;
}

template <Fit::ResidualsFunction F, Fit::JacobianFunction Df>
int residualsAndJacobian(const gsl_vector *params, void *data, gsl_vector *f, gsl_matrix *J)
{
    F(params, data, f);
    Df(params, data, J);
    return GSL_SUCCESS;
}

} // namespace

// The four callbacks prefix_f, prefix_d, prefix_df and prefix_fdf of the model class Model.
#define KELVARO_MODEL_CALLBACKS(prefix, Model) \
    int prefix##_f(const gsl_vector *params, void *data, gsl_vector *f) \
    { \
        return residuals<Model>(params, data, f); \
    } \
    double prefix##_d(const gsl_vector *params, void *data) \
    { \
        return sumOfSquares<Model>(params, data); \
    } \
    int prefix##_df(const gsl_vector *params, void *data, gsl_matrix *J) \
    { \
        return jacobian<Model>(params, data, J); \
    } \
    int prefix##_fdf(const gsl_vector *params, void *data, gsl_vector *f, gsl_matrix *J) \
    { \
        return residualsAndJacobian<prefix##_f, prefix##_df>(params, data, f, J); \
    }

KELVARO_MODEL_CALLBACKS(exp, ExponentialSum<1>)
KELVARO_MODEL_CALLBACKS(exp2, ExponentialSum<2>)
KELVARO_MODEL_CALLBACKS(exp3, ExponentialSum<3>)
KELVARO_MODEL_CALLBACKS(gauss_amp, GaussAmplitude)
KELVARO_MODEL_CALLBACKS(gauss_multi_peak, GaussPeaks)
KELVARO_MODEL_CALLBACKS(lorentz_multi_peak, LorentzPeaks)
KELVARO_MODEL_CALLBACKS(boltzmann, Boltzmann)

#undef KELVARO_MODEL_CALLBACKS

int user_f(const gsl_vector *params, void *data, gsl_vector *f)
{
    return record(data).fit->formulaResiduals(params, f);
}

double user_d(const gsl_vector *params, void *data)
{
    return record(data).fit->formulaSumOfSquares(params);
}

int user_df(const gsl_vector *params, void *data, gsl_matrix *J)
{
    return record(data).fit->formulaJacobian(params, J);
}

int user_fdf(const gsl_vector *params, void *data, gsl_vector *f, gsl_matrix *J)
{
    return residualsAndJacobian<user_f, user_df>(params, data, f, J);
}
