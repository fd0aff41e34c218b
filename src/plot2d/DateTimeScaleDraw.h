#ifndef DATETIMESCALEDRAW_H
#define DATETIMESCALEDRAW_H

#include "plot2d/OriginScaleDraw.h"

#include <QDateTime>

/**
 * \brief Labels an axis whose values are astronomical Julian dates (days counted from noon)
 * with the local dates and times they stand for, written in a QDateTime pattern.
 *
 * The labels do not depend on the origin; the layer keeps it with the format.
 */
class DateTimeScaleDraw : public OriginScaleDraw<QDateTime>
{
public:
    using OriginScaleDraw::OriginScaleDraw;

    //! The origin in the draw's format.
    QString originText() const;
    QwtText label(double value) const override;
};

#endif // DATETIMESCALEDRAW_H
