#ifndef ASPECTXML_H
#define ASPECTXML_H

#include "core/AbstractAspect.h"
#include "core/XmlStreamReader.h"

#include <QString>
#include <QXmlStreamWriter>

// The element an aspect saves, as a document of its own.
inline QString savedXml(const AbstractAspect &aspect)
{
    QString text;
    QXmlStreamWriter writer(&text);
    writer.writeStartDocument();
    aspect.save(&writer);
    writer.writeEndDocument();
    return text;
}

// What an aspect that writes a whole document of its own, such as a project, saves.
inline QString savedDocument(const AbstractAspect &aspect)
{
    QString text;
    QXmlStreamWriter writer(&text);
    aspect.save(&writer);
    return text;
}

// Loads \a aspect from the first element that \a reader finds.
inline bool loadXml(AbstractAspect &aspect, XmlStreamReader &reader)
{
    return reader.skipToNextTag() && aspect.load(&reader);
}

#endif // ASPECTXML_H
