#ifndef DATESCALEDRAW_H
#define DATESCALEDRAW_H

#include "plot2d/OriginScaleDraw.h"

#include <QDate>

/**
 * \brief Labels an axis whose values are days after an origin date, or Julian day numbers when
 * there is no origin, with the dates they reach, written in a QDate pattern.
 */
class DateScaleDraw : public OriginScaleDraw<QDate>
{
public:
    using OriginScaleDraw::OriginScaleDraw;

    //! The origin in the toolkit's text date form.
    QString originText() const;
    QwtText label(double value) const override;
};

#endif // DATESCALEDRAW_H
