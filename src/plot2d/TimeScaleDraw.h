#ifndef TIMESCALEDRAW_H
#define TIMESCALEDRAW_H

#include "plot2d/OriginScaleDraw.h"

#include <QTime>

/**
 * \brief Labels an axis whose values are milliseconds after an origin time with the times of
 * day they reach, written in a QTime pattern; an invalid origin counts from midnight.
 */
class TimeScaleDraw : public OriginScaleDraw<QTime>
{
public:
    using OriginScaleDraw::OriginScaleDraw;

    //! The origin as "hh:mm:ss.zzz".
    QString originText() const;
    QwtText label(double value) const override;
};

#endif // TIMESCALEDRAW_H
