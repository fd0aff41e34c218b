#ifndef PARTBIRTHDATE_H
#define PARTBIRTHDATE_H

#include <QString>

class AbstractAspect;

/**
 * \brief The birth date of a window that shows a part: the part's creation time written in
 * the system locale's short date and time format, and read back into it.
 *
 * The time itself stays with the part, so the text never has to carry it: writing a window's
 * own text back leaves the time as it is, and a two-digit year is read into the latest
 * century that keeps the time in the past. Static members only.
 */
class PartBirthDate
{
public:
    static QString text(const AbstractAspect *part);
    //! Sets the part's creation time (undoably) from \a text; a text that does not read as a
    //! date and time keeps the time.
    static void setText(AbstractAspect *part, const QString &text);

private:
    PartBirthDate() = delete;
};

#endif // PARTBIRTHDATE_H
