#ifndef XMLELEMENTASPECTMAKER_H
#define XMLELEMENTASPECTMAKER_H

#include <QString>
#include <QtPlugin>

class AbstractAspect;
class XmlStreamReader;

/**
 * \brief The interface of plug-ins that make aspects of kinds the program does not know
 * from their XML elements inside a folder.
 *
 * Folders offer every such element to the plug-in objects linked into the program.
 */
class XmlElementAspectMaker
{
public:
    virtual ~XmlElementAspectMaker() = default;

    virtual bool acceptsElement(const QString &elementName) const = 0;
    //! Reads the element the reader stands on, up to its end tag; null when that fails.
    virtual AbstractAspect *makeAspect(XmlStreamReader *reader) = 0;
};

Q_DECLARE_INTERFACE(XmlElementAspectMaker, "Kelvaro.xmlelementaspectmaker/0.1")

#endif // XMLELEMENTASPECTMAKER_H
