#include "widgets/PartBirthDate.h"

#include "core/AbstractAspect.h"

#include <QDateTime>
#include <QLocale>

QString PartBirthDate::text(const AbstractAspect *part)
{
    return QLocale::system().toString(part->creationTime(), QLocale::ShortFormat);
}

void PartBirthDate::setText(AbstractAspect *part, const QString &text)
{
    // The text of the time itself must not move it: the short format drops the seconds.
    if (text == PartBirthDate::text(part))
        return;
    const QLocale locale = QLocale::system();
    const QString format = locale.dateTimeFormat(QLocale::ShortFormat);
    QDateTime time = locale.toDateTime(text, format);
    if (!time.isValid())
        return;
    // A two-digit year reads as one of the 1900s; a creation time is never in the future, so
    // it belongs to the latest century that keeps it in the past.
    if (!format.contains(QLatin1String("yyyy"))) {
        const QDateTime now = QDateTime::currentDateTime();
        while (time.addYears(100) <= now)
            time = time.addYears(100);
    }
    part->setCreationTime(time);
}
