#ifndef PARTWINDOW_H
#define PARTWINDOW_H

#include "core/AbstractAspect.h"
#include "widgets/MyWidget.h"
#include "widgets/PartWindowIdentity.h"

#include <QString>

/**
 * \brief A project window that keeps its identity in the part it shows: \a View, a view of
 * the part, whose label, name, caption policy and birth date are the part's.
 *
 * The window holds none of them itself; each change is the part's, undoable. The window's
 * object name follows the part's name, since formulas and folders find the window by it.
 * Windows name the part they show through shownPart().
 */
template <typename View>
class PartWindow : public View
{
public:
    //! The part's comment.
    QString windowLabel() const override { return shownPart()->comment(); }
    void setWindowLabel(const QString &label) override
    {
        shownPart()->setComment(label);
        this->updateCaption();
    }
    //! The part's name; the object name follows it.
    QString name() const override { return shownPart()->name(); }
    void setName(const QString &name) override
    {
        shownPart()->setName(name);
        // The part announces only a change: a window first named as its label was would keep
        // no object name, and formulas and folders know it by that one.
        followPartName();
    }
    //! Also gives the part the matching caption template.
    void setCaptionPolicy(MyWidget::CaptionPolicy policy) override
    {
        MyWidget::setCaptionPolicy(policy);
        PartWindowIdentity::setCaptionPolicy(shownPart(), policy);
    }
    //! The part's creation time, in the system locale's short date and time format.
    QString birthDate() const override { return PartWindowIdentity::birthDate(shownPart()); }
    //! Reads \a date back in the same format; a text that does not read keeps the time.
    void setBirthDate(const QString &date) override
    {
        MyWidget::setBirthDate(date);
        PartWindowIdentity::setBirthDate(shownPart(), date);
    }

protected:
    using View::View;

    //! Removes the part from the project, undoably; the window stays with the part.
    void deleteOnClose() override { shownPart()->remove(); }
    //! The part the window shows, for the whole life of the window.
    virtual AbstractAspect *shownPart() const = 0;
    //! Takes the part's name as the object name and the caption after it.
    void followPartName()
    {
        this->setObjectName(shownPart()->name());
        this->updateCaption();
    }
};

#endif // PARTWINDOW_H
