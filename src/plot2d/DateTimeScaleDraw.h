#ifndef DATETIMESCALEDRAW_H
#define DATETIMESCALEDRAW_H

#include "plot2d/ScaleDraw.h"

#include <QDateTime>

/**
 * \brief Labels an axis whose values are astronomical Julian dates (days counted from noon)
 * with the local dates and times they stand for.
 */
class DateTimeScaleDraw : public ScaleDraw
{
public:
    //! \a format is a QDateTime pattern. The labels do not depend on \a origin; the layer
    //! keeps it with the format.
    DateTimeScaleDraw(const QDateTime &origin, const QString &format);
    //! Keeps the drawing state of \a other, without its formula.
    DateTimeScaleDraw(const ScaleDraw &other, const QDateTime &origin, const QString &format);

    //! The origin in the draw's format.
    QString originText() const;
    QwtText label(double value) const override;

private:
    QDateTime m_origin;
    QString m_format;
};

#endif // DATETIMESCALEDRAW_H
