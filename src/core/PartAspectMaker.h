#ifndef PARTASPECTMAKER_H
#define PARTASPECTMAKER_H

#include "core/XmlElementAspectMaker.h"

#include <QLatin1String>

/**
 * \brief The base of the element makers built into the program, one per kind of part that
 * folders do not make themselves.
 *
 * Such a maker offers itself to folders exactly as a plug-in does, so that a project reads
 * back every part it writes. It makes a new part and lets the part read its own element.
 */
class PartAspectMaker : public XmlElementAspectMaker
{
public:
    bool acceptsElement(const QString &elementName) const override;
    //! The part read from the element, or null with the part's error in \a reader.
    AbstractAspect *makeAspect(XmlStreamReader *reader) override;

protected:
    //! A maker of parts written as \a element.
    explicit PartAspectMaker(QLatin1String element);
    //! A new, empty part of the kind, owned by the caller.
    virtual AbstractAspect *newPart() const = 0;

private:
    QLatin1String m_element;
};

#endif // PARTASPECTMAKER_H
