#include "widgets/PartWindowIdentity.h"

#include "core/AbstractAspect.h"

#include <QDateTime>
#include <QLocale>

void PartWindowIdentity::setCaptionPolicy(AbstractAspect *part, MyWidget::CaptionPolicy policy)
{
    switch (policy) {
    case MyWidget::Name:
        part->setCaptionSpec(QStringLiteral("%n"));
        break;
    case MyWidget::Label:
        part->setCaptionSpec(QStringLiteral("%c"));
        break;
    case MyWidget::Both:
        part->setCaptionSpec(QStringLiteral("%n%C{ - }%c"));
        break;
    }
}

QString PartWindowIdentity::birthDate(const AbstractAspect *part)
{
    return QLocale::system().toString(part->creationTime(), QLocale::ShortFormat);
}

void PartWindowIdentity::setBirthDate(AbstractAspect *part, const QString &text)
{
    // The text of the time itself must not move it: the short format drops the seconds.
    if (text == birthDate(part))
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
