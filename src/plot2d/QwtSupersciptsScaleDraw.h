#ifndef QWTSUPERSCIPTSSCALEDRAW_H
#define QWTSUPERSCIPTSSCALEDRAW_H

#include "plot2d/ScaleDraw.h"

/**
 * \brief Labels an axis with powers of ten, the exponent raised as rich text: 1.50x10<sup>3</sup>,
 * or 10<sup>3</sup> with no digits after the point.
 */
class QwtSupersciptsScaleDraw : public ScaleDraw
{
public:
    explicit QwtSupersciptsScaleDraw(const QString &formula = QString());
    //! Keeps the drawing state of \a other, without its formula.
    explicit QwtSupersciptsScaleDraw(const ScaleDraw &other);

    //! Uses the precision of the label format; its format character is not read.
    QwtText label(double value) const override;
};

#endif // QWTSUPERSCIPTSSCALEDRAW_H
