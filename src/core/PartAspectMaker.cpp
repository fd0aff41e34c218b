/*
 * Matches an element by its exact name, then lets the part from newPart() load itself; a failed
 * load deletes that part.
 */
#include "core/PartAspectMaker.h"

#include "core/AbstractAspect.h"

#include <memory>

PartAspectMaker::PartAspectMaker(QLatin1String element) : m_element(element)
{ }

bool PartAspectMaker::acceptsElement(const QString &elementName) const
{
    return elementName == m_element;
}

AbstractAspect *PartAspectMaker::makeAspect(XmlStreamReader *reader)
{
    std::unique_ptr<AbstractAspect> part(newPart());
    return part->load(reader) ? part.release() : nullptr;
}
