#ifndef MATRIXASPECTMAKER_H
#define MATRIXASPECTMAKER_H

#include "core/PartAspectMaker.h"

#include <QObject>

/**
 * \brief Makes matrix parts of the "matrix" elements in a project's folders.
 *
 * Linked in wherever matrices are, as a static plug-in.
 */
class MatrixAspectMaker : public QObject, public PartAspectMaker
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Kelvaro.xmlelementaspectmaker/0.1")
    Q_INTERFACES(XmlElementAspectMaker)

public:
    MatrixAspectMaker();

protected:
    AbstractAspect *newPart() const override;
};

#endif // MATRIXASPECTMAKER_H
