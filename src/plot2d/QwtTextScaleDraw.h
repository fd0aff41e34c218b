#ifndef QWTTEXTSCALEDRAW_H
#define QWTTEXTSCALEDRAW_H

#include "plot2d/ScaleDraw.h"

#include <QMap>

/**
 * \brief Labels an axis with texts at integer positions, as an axis over a text column shows
 * the column's texts at their row numbers.
 */
class QwtTextScaleDraw : public ScaleDraw
{
public:
    explicit QwtTextScaleDraw(const QMap<int, QString> &labels);
    //! Keeps the drawing state of \a other, without its formula.
    QwtTextScaleDraw(const ScaleDraw &other, const QMap<int, QString> &labels);

    //! The text at the position \a value reaches; empty outside the scale or between texts.
    QwtText label(double value) const override;
    //! The texts by their positions.
    QMap<int, QString> labels() const { return m_labels; }

private:
    QMap<int, QString> m_labels;
};

#endif // QWTTEXTSCALEDRAW_H
