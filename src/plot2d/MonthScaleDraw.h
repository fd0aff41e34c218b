#ifndef MONTHSCALEDRAW_H
#define MONTHSCALEDRAW_H

#include "plot2d/ScaleDraw.h"

/**
 * \brief Labels an axis with the names of months: 1 is January, 12 and 0 are December, and the
 * year repeats in both directions.
 */
class MonthScaleDraw : public ScaleDraw
{
public:
    //! \a nameStyle is a NameStyle value; any other labels nothing.
    explicit MonthScaleDraw(int nameStyle);
    //! Keeps the drawing state of \a other, without its formula.
    MonthScaleDraw(const ScaleDraw &other, int nameStyle);

    QwtText label(double value) const override;

private:
    int m_nameStyle;
};

#endif // MONTHSCALEDRAW_H
