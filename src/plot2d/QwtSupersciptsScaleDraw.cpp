/*
 * Rewrites the locale's exponent notation as a mantissa and a raised power: 1500 at precision 2 is
 * first written like 1.50e+03, split at the exponential mark, and put together again from 1.50 and
 * 3.
 */
#include "plot2d/QwtSupersciptsScaleDraw.h"

QwtSupersciptsScaleDraw::QwtSupersciptsScaleDraw(const QString &formula) : ScaleDraw(formula)
{ }

QwtSupersciptsScaleDraw::QwtSupersciptsScaleDraw(const ScaleDraw &other)
    : ScaleDraw(other, QString())
{ }

QwtText QwtSupersciptsScaleDraw::label(double value) const
{
    char format;
    int precision;
    labelFormat(format, precision);
    const QLocale locale;
    const QString text = locale.toString(transformValue(value), 'e', precision);
    const QStringList parts = text.split(locale.exponential(), Qt::SkipEmptyParts);
    // An infinite or undefined value has no exponent to raise.
    if (parts.size() < 2)
        return QwtText(text);

    const QString &mantissa = parts[0];
    if (locale.toDouble(mantissa) == 0.0)
        return QwtText(QStringLiteral("0"));

    QString exponent = parts[1];
    const QChar sign = exponent.at(0);
    exponent.remove(sign);
    // Stops at the last digit, so that 00 becomes 0 and not an empty exponent.
    while (exponent.size() > 1 && exponent.startsWith(QLatin1Char('0')))
        exponent.remove(0, 1);
    if (sign == locale.negativeSign())
        exponent.prepend(QLatin1Char('-'));

    const QString power = QStringLiteral("10<sup>") + exponent + QStringLiteral("</sup>");
    // The comparison is of text: 1 drops out, while 1.00 and -1 stay in front of the power.
    return QwtText(mantissa == QLatin1String("1") ? power : mantissa + QLatin1Char('x') + power);
}
