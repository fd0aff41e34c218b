/*
 * Converts integer intervals to text and back, the list functions splitting or joining around the
 * single-interval ones.
 */
#ifndef INTERVALTEXT_H
#define INTERVALTEXT_H

#include "core/Interval.h"

#include <QList>
#include <QString>
#include <QStringList>

// Interval lists written as "0..9, 20..30", so that test tables read like the behaviour.

inline Interval<int> intervalFromText(const QString &text)
{
    const QStringList ends = text.trimmed().split(QStringLiteral(".."));
    // A missing or unreadable end becomes 0 without an error: "5" gives the ends 5 and 0.
    return Interval<int>(ends.value(0).toInt(), ends.value(1).toInt());
}

inline QList<Interval<int>> intervalsFromText(const QString &text)
{
    QList<Interval<int>> result;
    // Skipping empty parts makes empty text an empty list, not one interval 0..0.
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        result << intervalFromText(part);
    return result;
}

inline QString intervalText(const Interval<int> &interval)
{
    return QStringLiteral("%1..%2").arg(interval.start()).arg(interval.end());
}

inline QString intervalsText(const QList<Interval<int>> &intervals)
{
    QStringList parts;
    for (const Interval<int> &interval : intervals)
        parts << intervalText(interval);
    return parts.join(QStringLiteral(", "));
}

#endif // INTERVALTEXT_H
