#ifndef LUDECOMPOSITION_H
#define LUDECOMPOSITION_H

#include <QVector>

#include <gsl/gsl_matrix.h>
#include <gsl/gsl_permutation.h>

#include <memory>

/**
 * \brief The LU decomposition with partial pivoting of a square matrix, by GSL, and the
 * determinant and inverse that follow from it.
 *
 * The matrix is copied once into GSL's storage and decomposed there. GSL's error handler is
 * off while GSL works, so a failure comes back as a result instead of ending the program.
 */
class LuDecomposition
{
public:
    //! Decomposes the matrix given as \a columns: n columns of n cells each, n at least 1.
    explicit LuDecomposition(const QVector<QVector<double>> &columns);
    ~LuDecomposition();

    //! False when the storage could not be allocated or the matrix is not square.
    bool isValid() const;
    //! The sign of the permutation times the product of the factors' diagonal.
    double determinant() const;
    enum Inversion { Inverted, Singular, OutOfMemory };
    //! The inverse, as columns; \a columns stays as it was unless the result is Inverted.
    Inversion invert(QVector<QVector<double>> *columns) const;

private:
    struct MatrixFree {
        void operator()(gsl_matrix *matrix) const { gsl_matrix_free(matrix); }
    };
    struct PermutationFree {
        void operator()(gsl_permutation *permutation) const { gsl_permutation_free(permutation); }
    };

    std::unique_ptr<gsl_matrix, MatrixFree> m_factors;
    std::unique_ptr<gsl_permutation, PermutationFree> m_permutation;
    int m_sign = 0;
};

#endif // LUDECOMPOSITION_H
