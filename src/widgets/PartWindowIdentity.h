#ifndef PARTWINDOWIDENTITY_H
#define PARTWINDOWIDENTITY_H

#include "widgets/MyWidget.h"

#include <QString>

class AbstractAspect;

/**
 * \brief How a window that shows a part keeps its identity in the part: the caption policy
 * as the part's caption template, the birth date as the part's creation time.
 *
 * The time itself stays with the part, so the text never has to carry it: writing a window's
 * own text back leaves the time as it is, and a two-digit year is read into the latest
 * century that keeps the time in the past. Static members only.
 */
class PartWindowIdentity
{
public:
    //! Gives \a part the caption template of \a policy (undoably); nothing for a value
    //! that is no policy.
    static void setCaptionPolicy(AbstractAspect *part, MyWidget::CaptionPolicy policy);
    //! The part's creation time in the system locale's short date and time format.
    static QString birthDate(const AbstractAspect *part);
    //! Sets the part's creation time (undoably) from \a text; a text that does not read as a
    //! date and time keeps the time.
    static void setBirthDate(AbstractAspect *part, const QString &text);

private:
    PartWindowIdentity() = delete;
};

#endif // PARTWINDOWIDENTITY_H
