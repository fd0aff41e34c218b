#ifndef SCALEDRAW_H
#define SCALEDRAW_H

#include <QLocale>
#include <QString>

#include <qwt_scale_draw.h>

class MyParser;

/**
 * \brief Draws one axis of a 2D layer: numeric labels in a chosen format, optionally through
 * an axis formula, and the outward part of its ticks.
 *
 * The plot widget draws the inward part of the ticks; the tick styles say which part each kind
 * of tick has. The label subclasses replace only the text of a label. A draw is never edited
 * once installed for a new label type: a new one is built from it with the copy constructor.
 */
class ScaleDraw : public QwtScaleDraw
{
public:
    enum TickStyle { NoTicks = 0, Out = 1, InOut = 2, In = 3 };
    enum NameStyle { Abbreviated = 0, Full = 1, FirstLetter = 2 };

    explicit ScaleDraw(const QString &formula = QString());
    //! Takes the whole drawing state, label format and tick styles of \a other, with its own
    //! \a formula and an empty label cache.
    ScaleDraw(const ScaleDraw &other, const QString &formula);

    //! \a value after the axis formula; 0 when the formula fails.
    double transformValue(double value) const;
    //! Sets \a formula as the expression of \a parser, with \a value bound to the name the
    //! formula is written in: x when the name x occurs in it, else y. Throws mu::ParserError
    //! as the parser does.
    static void setFormulaOf(MyParser &parser, const QString &formula, double *value);

    QString formula() const { return m_formula; }
    void setFormula(const QString &formula);

    //! \a format is 'g' (automatic), 'f' (decimal) or 'e' (scientific); the superscript draw
    //! is given 's'.
    void setLabelFormat(char format, int precision);
    void labelFormat(char &format, int &precision) const;

    //! Styles are TickStyle values; project files may hold others, which draw like Out.
    int majorTicksStyle() const { return m_majorTicksStyle; }
    void setMajorTicksStyle(int style) { m_majorTicksStyle = style; }
    //! The style of minor and medium ticks.
    int minorTicksStyle() const { return m_minorTicksStyle; }
    void setMinorTicksStyle(int style) { m_minorTicksStyle = style; }

    QwtText label(double value) const override;
    void drawTick(QPainter *painter, double value, double length) const override;

protected:
    using LocaleName = QString (QLocale::*)(int, QLocale::FormatType) const;
    //! The name of the system locale, in \a style, of the entry of a cycle of \a period names
    //! (1 to period) that the transformed \a value falls on: 0 is the last entry.
    QString cyclicName(double value, int period, int style, LocaleName name) const;

private:
    QString m_formula;
    char m_format = 'g';
    int m_precision = 4;
    int m_minorTicksStyle = Out;
    int m_majorTicksStyle = Out;
};

#endif // SCALEDRAW_H
