#ifndef CYCLICNAMESCALEDRAW_H
#define CYCLICNAMESCALEDRAW_H

#include "plot2d/ScaleDraw.h"

#include <qwt_text.h>

/**
 * \brief Labels an axis with the locale's names of a cycle of \a Period entries, as \a Name
 * gives them, the cycle repeating in both directions.
 */
template <int Period, QString (QLocale::*Name)(int, QLocale::FormatType) const>
class CyclicNameScaleDraw : public ScaleDraw
{
public:
    //! \a nameStyle is a NameStyle value; any other labels nothing.
    explicit CyclicNameScaleDraw(int nameStyle) : m_nameStyle(nameStyle) { }
    //! Keeps the drawing state of \a other, without its formula.
    CyclicNameScaleDraw(const ScaleDraw &other, int nameStyle)
        : ScaleDraw(other, QString()), m_nameStyle(nameStyle)
    { }

    QwtText label(double value) const override
    {
        return QwtText(cyclicName(value, Period, m_nameStyle, Name));
    }

private:
    int m_nameStyle;
};

#endif // CYCLICNAMESCALEDRAW_H
