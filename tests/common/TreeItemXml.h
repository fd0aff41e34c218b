#ifndef TREEITEMXML_H
#define TREEITEMXML_H

#include "core/AbstractTreeItem.h"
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

// Loads \a aspect from the first element that \a reader finds.
inline bool loadXml(AbstractAspect &aspect, XmlStreamReader &reader)
{
    return reader.skipToNextTag() && aspect.load(&reader);
}

#endif // TREEITEMXML_H
