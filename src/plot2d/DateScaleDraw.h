#ifndef DATESCALEDRAW_H
#define DATESCALEDRAW_H

#include "plot2d/ScaleDraw.h"

#include <QDate>

/**
 * \brief Labels an axis whose values are days after an origin date, or Julian day numbers when
 * there is no origin, with the dates they reach.
 */
class DateScaleDraw : public ScaleDraw
{
public:
    //! \a format is a QDate pattern.
    DateScaleDraw(const QDate &origin, const QString &format);
    //! Keeps the drawing state of \a other, without its formula.
    DateScaleDraw(const ScaleDraw &other, const QDate &origin, const QString &format);

    //! The origin in the toolkit's text date form.
    QString originText() const;
    QwtText label(double value) const override;

private:
    QDate m_origin;
    QString m_format;
};

#endif // DATESCALEDRAW_H
