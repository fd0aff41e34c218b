#ifndef TABLEASPECTMAKER_H
#define TABLEASPECTMAKER_H

#include "core/PartAspectMaker.h"

#include <QObject>

/**
 * \brief Makes worksheet parts of the "table" elements in a project's folders.
 *
 * Linked in wherever worksheets are, as a static plug-in.
 */
class TableAspectMaker : public QObject, public PartAspectMaker
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Kelvaro.xmlelementaspectmaker/0.1")
    Q_INTERFACES(XmlElementAspectMaker)

public:
    TableAspectMaker();

protected:
    AbstractAspect *newPart() const override;
};

#endif // TABLEASPECTMAKER_H
