#ifndef DATECONVERSION_H
#define DATECONVERSION_H

#include <QDate>
#include <QDateTime>
#include <QString>

class QXmlStreamAttributes;
class XmlStreamReader;

/**
 * \brief Calendar arithmetic shared by the conversion filters between numbers, texts and dates.
 *
 * Every result is computed on the calendar date and the time of day, never through the
 * machine's UTC offsets, so that conversions give the same date-times in every time zone.
 * Numbers that no date can stand for (NaN, infinities, huge magnitudes) give invalid results
 * instead of overflowing.
 */
namespace DateConversion {

//! The format that date-time columns show and read first.
QString defaultFormat();

//! \a value rounded to the nearest whole number, halves upwards (-0.5 gives 0); false when
//! \a value is not finite or the result would not fit \a result.
bool roundHalfUp(double value, int *result);
//! The same for counts of milliseconds, whose limit lies far beyond every date.
bool roundHalfUp(double value, qint64 *result);
//! The largest whole number not above \a value; false as for roundHalfUp().
bool wholePart(double value, int *result);
bool wholePart(double value, qint64 *result);

//! \a date moved by \a months, a day missing in the target month becoming its last day, as
//! QDate::addMonths() does, but at a cost independent of the count; invalid beyond QDate's years.
QDate addMonths(const QDate &date, qint64 months);
//! \a base moved by \a msecs on its own clock: whole days onto the date, the rest onto the
//! time of day, whatever daylight-saving changes lie between.
QDateTime addClockMSecs(const QDateTime &base, qint64 msecs);

//! The first day of month \a month of 1900 at 00:00; months past 12 or below 1 run into
//! the neighbouring years.
QDateTime monthDateTime(int month);
//! Day \a day of January 1900 at 00:00, running on into the neighbouring months: 1 is a
//! Monday and 7 a Sunday.
QDateTime weekdayDateTime(int day);

//! The decimal integer \a text holds, or else the \a part (such as QDate::month) of the date
//! that \a text names in \a shortFormat or \a longFormat (such as "MMM" and "MMMM"); false
//! when \a text is neither.
bool readNumberOrName(const QString &text, const QString &shortFormat, const QString &longFormat,
                      int (QDate::*part)() const, int *result);

//! The "format" attribute of a date-time filter's element. A missing or empty one would show
//! every cell as empty text: it gives \a current instead, with a warning on \a reader.
QString formatAttribute(const QXmlStreamAttributes &attributes, XmlStreamReader *reader,
                        const QString &current);

} // namespace DateConversion

#endif // DATECONVERSION_H
