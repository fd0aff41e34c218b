#ifndef WEEKDAYSCALEDRAW_H
#define WEEKDAYSCALEDRAW_H

#include "plot2d/ScaleDraw.h"

/**
 * \brief Labels an axis with the names of weekdays: 1 is Monday, 7 and 0 are Sunday, and the
 * week repeats in both directions.
 */
class WeekDayScaleDraw : public ScaleDraw
{
public:
    //! \a nameStyle is a NameStyle value; any other labels nothing.
    explicit WeekDayScaleDraw(int nameStyle);
    //! Keeps the drawing state of \a other, without its formula.
    WeekDayScaleDraw(const ScaleDraw &other, int nameStyle);

    QwtText label(double value) const override;

private:
    int m_nameStyle;
};

#endif // WEEKDAYSCALEDRAW_H
