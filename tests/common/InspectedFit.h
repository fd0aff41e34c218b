#ifndef INSPECTEDFIT_H
#define INSPECTEDFIT_H

#include <QString>
#include <QStringList>

#include <gsl/gsl_matrix.h>

#include <vector>

// A fit of \a Model that lets a test read what it keeps inside, and stand in for a solve.
template <typename Model>
class InspectedFit : public Model
{
public:
    using Model::Model;

    double chi2() const { return this->chiSquare; }
    double covarianceAt(size_t i, size_t j) const
    {
        return gsl_matrix_get(this->covariance.get(), i, j);
    }
    QString model() const { return this->formula; }
    QStringList names() const { return this->parameterNames; }
    QStringList explanations() const { return this->parameterExplanations; }
    QString explanationText() const { return this->explanation; }
    std::vector<double> guesses() const { return this->initialGuesses; }
    //! Stands for a solve that gave \a values.
    void setResults(const std::vector<double> &values) { this->fitResults = values; }
};

#endif // INSPECTEDFIT_H
