#ifndef LOCALESCALE_H
#define LOCALESCALE_H

#include <QLocale>
#include <QString>

#include <qwt3d_scale.h>

#include <cmath>

/**
 * \brief A linear or logarithmic scale of the 3D library whose numbers are written as the
 * program's locale writes numbers, as the axes of 2D graphs write theirs.
 *
 * The library's own scales write every number with a decimal point.
 */
class LocaleScale
{
public:
    //! A new scale of \a type for an axis or the colour legend, which take it over.
    static Qwt3D::Scale *make(Qwt3D::SCALETYPE type)
    {
        if (type == Qwt3D::LOG10SCALE)
            return new Log;
        return new Linear;
    }

    //! \a value with at most six significant digits, in the program's locale.
    static QString text(double value) { return QLocale().toString(value, 'g', 6); }

private:
    class Linear : public Qwt3D::LinearScale
    {
    protected:
        QString ticLabel(unsigned int idx) const override
        {
            return idx < majors_p.size() ? text(majors_p[idx]) : QString();
        }
        Qwt3D::Scale *clone() const override { return new Linear(*this); }
    };

    // The majors of a logarithmic scale are the exponents of its numbers.
    class Log : public Qwt3D::LogScale
    {
    protected:
        QString ticLabel(unsigned int idx) const override
        {
            return idx < majors_p.size() ? text(std::pow(10.0, majors_p[idx])) : QString();
        }
        Qwt3D::Scale *clone() const override { return new Log(*this); }
    };
};

#endif // LOCALESCALE_H
