#ifndef ORIGINSCALEDRAW_H
#define ORIGINSCALEDRAW_H

#include "plot2d/ScaleDraw.h"

#include <QString>

/**
 * \brief The state of a draw that labels an axis with dates or times counted from an origin
 * of type \a Origin and written in a pattern of that type; each draw keeps only its way of
 * reading a value.
 */
template <class Origin>
class OriginScaleDraw : public ScaleDraw
{
public:
    OriginScaleDraw(const Origin &origin, const QString &format)
        : m_origin(origin), m_format(format)
    { }
    //! Keeps the drawing state of \a other, without its formula.
    OriginScaleDraw(const ScaleDraw &other, const Origin &origin, const QString &format)
        : ScaleDraw(other, QString()), m_origin(origin), m_format(format)
    { }

protected:
    Origin m_origin;
    QString m_format;
};

#endif // ORIGINSCALEDRAW_H
