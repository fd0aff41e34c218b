#ifndef FUTURE_FOLDER_H
#define FUTURE_FOLDER_H

#include "core/AbstractAspect.h"

namespace future {

/**
 * \brief An aspect that only groups other aspects.
 *
 * It writes its children into its XML element and reads them back, making folders and
 * columns itself and asking plug-ins for any other kind.
 */
class Folder : public AbstractAspect
{
    Q_OBJECT

public:
    explicit Folder(const QString &name);

    QIcon icon() const override;
    //! The project's menu for this folder; null outside a project.
    QMenu *createContextMenu() const override;

    void save(QXmlStreamWriter *writer) const override;
    //! Replaces the children by those of the "folder" element the reader stands on.
    bool load(XmlStreamReader *reader) override;
    //! Reads one "child_aspect" element and adds the aspect it holds as the last child.
    bool readChildAspectElement(XmlStreamReader *reader);

private:
    //! The aspect that a plug-in makes of the element the reader stands on; null with the
    //! reader's error or warning when none could.
    AbstractAspect *makeAspectByPlugin(XmlStreamReader *reader, bool *failed);
};

} // namespace future

#endif // FUTURE_FOLDER_H
