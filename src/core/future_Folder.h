#ifndef FUTURE_FOLDER_H
#define FUTURE_FOLDER_H

#include "core/AbstractAspect.h"

namespace future {

/**
 * \brief An aspect that only groups other aspects.
 *
 * It writes its children into its XML element and reads them back.
 */
class Folder : public AbstractAspect
{
    Q_OBJECT

public:
    explicit Folder(const QString &name);

    QIcon icon() const override;
    //! The project's menu for this folder; null outside a project.
    QMenu *createContextMenu() const override;
};

} // namespace future

#endif // FUTURE_FOLDER_H
