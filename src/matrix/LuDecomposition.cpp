/*
 * Factors a square matrix with GSL once, in the constructor, so that the determinant and the
 * inverse are both taken from the same stored factors. A null m_factors is the mark of failure,
 * whatever the cause, and each later call tests it before touching GSL.
 */
#include "matrix/LuDecomposition.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_linalg.h>

namespace {

//! Keeps GSL's error handler off for as long as it lives, then puts the previous one back.
class GslErrorsReturned
{
public:
    GslErrorsReturned() : m_previous(gsl_set_error_handler_off()) { }
    ~GslErrorsReturned() { gsl_set_error_handler(m_previous); }
    GslErrorsReturned(const GslErrorsReturned &) = delete;
    GslErrorsReturned &operator=(const GslErrorsReturned &) = delete;

private:
    gsl_error_handler_t *m_previous;
};

} // namespace

LuDecomposition::LuDecomposition(const QVector<QVector<double>> &columns)
{
    const int n = columns.size();
    if (n < 1)
        return;
    for (const QVector<double> &column : columns) {
        if (column.size() != n)
            return;
    }
    // Has to stand before the allocations: GSL's default handler aborts the program, while with
    // the handler off a failure shows as a null pointer or a status code.
    const GslErrorsReturned errorsReturned;
    m_factors.reset(gsl_matrix_alloc(n, n));
    m_permutation.reset(gsl_permutation_alloc(n));
    if (!m_factors || !m_permutation) {
        m_factors.reset();
        return;
    }
    for (int column = 0; column < n; ++column) {
        const double *cells = columns.at(column).constData();
        for (int row = 0; row < n; ++row)
            gsl_matrix_set(m_factors.get(), row, column, cells[row]);
    }
    // The factors overwrite the copied cells, and the sign becomes 1 or -1 by the parity of the
    // row swaps. For the columns (0, 1) and (1, 0) one swap leaves the identity, so the sign and
    // the determinant are both -1.
    if (gsl_linalg_LU_decomp(m_factors.get(), m_permutation.get(), &m_sign) != GSL_SUCCESS)
        m_factors.reset();
}

LuDecomposition::~LuDecomposition() = default;

bool LuDecomposition::isValid() const
{
    return bool(m_factors);
}

double LuDecomposition::determinant() const
{
    // A singular matrix gives 0 as well, so only isValid() tells the two cases apart.
    return m_factors ? gsl_linalg_LU_det(m_factors.get(), m_sign) : 0.0;
}

LuDecomposition::Inversion LuDecomposition::invert(QVector<QVector<double>> *columns) const
{
    if (!m_factors)
        return OutOfMemory;
    const GslErrorsReturned errorsReturned;
    const int n = int(m_factors->size1);
    const std::unique_ptr<gsl_matrix, MatrixFree> inverse(gsl_matrix_alloc(n, n));
    if (!inverse)
        return OutOfMemory;
    // A singular matrix decomposes, but its factors hold a zero on the diagonal, and GSL
    // leaves the inverse unwritten.
    if (gsl_linalg_LU_invert(m_factors.get(), m_permutation.get(), inverse.get()) != GSL_SUCCESS)
        return Singular;
    QVector<QVector<double>> result(n, QVector<double>(n));
    for (int column = 0; column < n; ++column) {
        double *cells = result[column].data();
        for (int row = 0; row < n; ++row)
            cells[row] = gsl_matrix_get(inverse.get(), row, column);
    }
    columns->swap(result);
    return Inverted;
}
