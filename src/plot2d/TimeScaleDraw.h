#ifndef TIMESCALEDRAW_H
#define TIMESCALEDRAW_H

#include "plot2d/ScaleDraw.h"

#include <QTime>

/**
 * \brief Labels an axis whose values are milliseconds after an origin time with the times of
 * day they reach.
 */
class TimeScaleDraw : public ScaleDraw
{
public:
    //! An invalid \a origin counts from midnight; \a format is a QTime pattern.
    TimeScaleDraw(const QTime &origin, const QString &format);
    //! Keeps the drawing state of \a other, without its formula.
    TimeScaleDraw(const ScaleDraw &other, const QTime &origin, const QString &format);

    //! The origin as "hh:mm:ss.zzz".
    QString originText() const;
    QwtText label(double value) const override;

private:
    QTime m_origin;
    QString m_format;
};

#endif // TIMESCALEDRAW_H
