#ifndef USERFUNCTION_H
#define USERFUNCTION_H

#include <QString>

#include <qwt3d_function.h>

/**
 * \brief The surface z = f(x, y) of a formula in the expression language, with x and y as its
 * variables, evaluated by the 3D library at every point of its mesh.
 *
 * A formula that cannot be evaluated is reported in one box per build of the surface, and its
 * points lie at 0.
 */
class UserFunction : public Qwt3D::Function
{
public:
    UserFunction(const QString &formula, Qwt3D::SurfacePlot &plot);

    double operator()(double x, double y) override;
    //! Builds the surface anew; its first faulty point is the one reported.
    bool create() override;
    using Qwt3D::Function::create;

    QString formula() const;

private:
    QString m_formulaText;
    bool m_errorReported = false;
};

#endif // USERFUNCTION_H
