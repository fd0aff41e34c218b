#ifndef WEEKDAYSCALEDRAW_H
#define WEEKDAYSCALEDRAW_H

#include "plot2d/CyclicNameScaleDraw.h"

/**
 * \brief Labels an axis with the names of weekdays: 1 is Monday, 7 and 0 are Sunday, and the
 * week repeats in both directions.
 */
class WeekDayScaleDraw : public CyclicNameScaleDraw<7, &QLocale::dayName>
{
public:
    using CyclicNameScaleDraw::CyclicNameScaleDraw;
};

#endif // WEEKDAYSCALEDRAW_H
