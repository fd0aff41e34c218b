/*
 * Does calendar and clock arithmetic on whole counts, and turns numbers and texts into such
 * counts. Floating-point values pass through roundHalfUp() or wholePart(), which refuse what would
 * not fit; addMonths() and addClockMSecs() then work on the date and the time of day separately. A
 * count that leads past QDate's range comes back as an invalid date, so callers must test
 * validity.
 */
#include "core/filters/DateConversion.h"

#include "core/XmlStreamReader.h"

#include <QObject>
#include <QXmlStreamAttributes>

#include <cmath>
#include <limits>

namespace {

constexpr qint64 msecsPerDay = 86400000;
// Far beyond every date QDate holds, in days and in milliseconds, yet far from overflowing
// the sums made with it.
constexpr double largestCount = 4611686018427387904.0; // 2^62

bool countable(double value)
{
    return std::isfinite(value) && std::fabs(value) < largestCount;
}

qint64 floorDiv(qint64 a, qint64 b)
{
    // Division truncates towards zero, so a remainder between operands of opposite sign takes one
    // off: floorDiv(-1, 12) is 0 - 1 = -1.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

} // namespace

namespace DateConversion {

QString defaultFormat()
{
    return QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz");
}

bool roundHalfUp(double value, int *result)
{
    // qRound() needs the room of one more whole number below the result.
    if (!(value > std::numeric_limits<int>::min() + 1.0
          && value < std::numeric_limits<int>::max() - 1.0))
        return false;
    *result = qRound(value);
    return true;
}

bool roundHalfUp(double value, qint64 *result)
{
    if (!countable(value))
        return false;
    *result = qRound64(value);
    return true;
}

bool wholePart(double value, int *result)
{
    const double whole = std::floor(value);
    // The negated range test also refuses NaN, which fails both comparisons, before the cast to
    // int.
    if (!(whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max()))
        return false;
    *result = int(whole);
    return true;
}

bool wholePart(double value, qint64 *result)
{
    if (!countable(value))
        return false;
    *result = qint64(std::floor(value));
    return true;
}

QDate addMonths(const QDate &date, qint64 months)
{
    if (!date.isValid() || !countable(double(months)))
        return QDate();
    // Count months from year 0 of the astronomical numbering: the calendar has no year 0,
    // its year -1 is the one before year 1.
    const qint64 year = date.year() > 0 ? date.year() : date.year() + 1;
    // For 1900-01-31 plus 1 month this is 1900 * 12 + 0 + 1 = 22801, which splits into year 1900
    // and month 2; the day is then cut from 31 to 28.
    const qint64 total = year * 12 + (date.month() - 1) + months;
    qint64 newYear = floorDiv(total, 12);
    const int newMonth = int(total - newYear * 12) + 1;
    if (newYear <= 0)
        --newYear;
    // Checked in 64 bits, since the casts to int below would otherwise wrap to a wrong year.
    if (newYear < std::numeric_limits<int>::min() || newYear > std::numeric_limits<int>::max())
        return QDate();
    const QDate first(int(newYear), newMonth, 1);
    if (!first.isValid())
        return QDate();
    return QDate(int(newYear), newMonth, qMin(date.day(), first.daysInMonth()));
}

QDateTime addClockMSecs(const QDateTime &base, qint64 msecs)
{
    const qint64 total = base.time().msecsSinceStartOfDay() + msecs;
    // Flooring keeps the rest within one day: 1 ms back from 00:00 gives total -1, days -1 and a
    // rest of 86399999, which is 23:59:59.999.
    const qint64 days = floorDiv(total, msecsPerDay);
    QDateTime result = base;
    result.setDate(base.date().addDays(days));
    result.setTime(QTime::fromMSecsSinceStartOfDay(int(total - days * msecsPerDay)));
    return result;
}

QDateTime monthDateTime(int month)
{
    // Widened before the subtraction, so the smallest int cannot overflow; month 13 adds 12 months
    // and gives 1901-01-01.
    const QDate date = addMonths(QDate(1900, 1, 1), qint64(month) - 1);
    return date.isValid() ? QDateTime(date, QTime(0, 0)) : QDateTime();
}

QDateTime weekdayDateTime(int day)
{
    const QDate date = QDate(1900, 1, 1).addDays(qint64(day) - 1);
    return date.isValid() ? QDateTime(date, QTime(0, 0)) : QDateTime();
}

bool readNumberOrName(const QString &text, const QString &shortFormat, const QString &longFormat,
                      int (QDate::*part)() const, int *result)
{
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    // An integer is taken as it stands, with no range check, so 13 passes for a month.
    if (isNumber) {
        *result = number;
        return true;
    }
    QDate named = QDate::fromString(text, shortFormat);
    if (!named.isValid())
        named = QDate::fromString(text, longFormat);
    if (!named.isValid())
        return false;
    *result = (named.*part)();
    return true;
}

QString formatAttribute(const QXmlStreamAttributes &attributes, XmlStreamReader *reader,
                        const QString &current)
{
    const QString format = attributes.value(QStringLiteral("format")).toString();
    if (!format.isEmpty())
        return format;
    reader->raiseWarning(QObject::tr("missing or empty date-time format, using '%1'").arg(current));
    return current;
}

} // namespace DateConversion
