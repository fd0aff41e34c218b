#ifndef MONTHSCALEDRAW_H
#define MONTHSCALEDRAW_H

#include "plot2d/CyclicNameScaleDraw.h"

/**
 * \brief Labels an axis with the names of months: 1 is January, 12 and 0 are December, and the
 * year repeats in both directions.
 */
class MonthScaleDraw : public CyclicNameScaleDraw<12, &QLocale::monthName>
{
public:
    using CyclicNameScaleDraw::CyclicNameScaleDraw;
};

#endif // MONTHSCALEDRAW_H
