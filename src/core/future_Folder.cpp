/*
 * Keeps a branch of the project tree and moves it to and from XML. save() wraps each child in a
 * child_aspect element, and load() takes the wrappers apart again, building folders and columns
 * itself and asking plugins for other elements. The stream reader's position is shared by these
 * steps: each has to leave it at the tag the next one expects. Failure is passed up as false.
 */
#include "core/future_Folder.h"

#include "core/Project.h"
#include "core/XmlElementAspectMaker.h"
#include "core/XmlStreamReader.h"
#include "core/column/Column.h"

#include <QIcon>
#include <QPluginLoader>
#include <QXmlStreamWriter>

#include <memory>

namespace future {

Folder::Folder(const QString &name) : AbstractAspect(name)
{ }

QIcon Folder::icon() const
{
    QIcon result;
    result.addFile(QStringLiteral(":/folder_closed.xpm"), QSize(), QIcon::Normal, QIcon::Off);
    // Item views ask for the On state when a branch is expanded, which shows the open folder.
    result.addFile(QStringLiteral(":/folder_open.xpm"), QSize(), QIcon::Normal, QIcon::On);
    return result;
}

QMenu *Folder::createContextMenu() const
{
    const Project *owner = project();
    return owner ? owner->createFolderContextMenu(this) : nullptr;
}

void Folder::save(QXmlStreamWriter *writer) const
{
    writer->writeStartElement(QStringLiteral("folder"));
    // Attributes have to come before any child element, as the writer can add them only while the
    // start tag is open.
    writeBasicAttributes(writer);
    writeCommentElement(writer);
    for (int i = 0; i < childCount(); ++i) {
        writer->writeStartElement(QStringLiteral("child_aspect"));
        // A child folder comes back into this method, so the whole subtree is written depth first.
        child(i)->save(writer);
        writer->writeEndElement();
    }
    writer->writeEndElement();
}

bool Folder::load(XmlStreamReader *reader)
{
    if (!reader->isStartElement() || reader->name() != QLatin1String("folder")) {
        reader->raiseError(tr("no folder element found"));
        return false;
    }
    // Old content is dropped only after the tag check, so a wrong element leaves the folder as it
    // was, and a load replaces instead of adding.
    setComment(QString());
    removeAllChildren();
    if (!readBasicAttributes(reader))
        return false;
    return reader->readChildElements(
        {
            {QLatin1String("comment"),
             [=] {
                 return readCommentElement(reader);
             }},
            {QLatin1String("child_aspect"),
             [=] {
                 return readChildAspectElement(reader);
             }},
        },
        tr("unknown element '%1'"));
}

bool Folder::readChildAspectElement(XmlStreamReader *reader)
{
    // Moves from the wrapper's start tag to the child's own, whose name decides who builds the
    // child.
    if (!reader->skipToNextTag())
        return false;
    // An empty wrapper is accepted and adds nothing; the reader already stands on its end tag.
    if (reader->isEndElement() && reader->name() == QLatin1String("child_aspect"))
        return true;

    // A child that fails to load is never added: the folder keeps no half-read aspect.
    std::unique_ptr<AbstractAspect> child;
    if (reader->name() == QLatin1String("folder") || reader->name() == QLatin1String("column")) {
        if (reader->name() == QLatin1String("folder"))
            child = std::make_unique<Folder>(tr("Folder %1").arg(1));
        else
            child = std::make_unique<Column>(tr("Column %1").arg(1), Kelvaro::Text);
        if (!child->load(reader))
            return false;
    } else {
        bool failed = false;
        // A null result without failed means an element nobody knows: loading goes on without that
        // child.
        child.reset(makeAspectByPlugin(reader, &failed));
        if (failed)
            return false;
    }
    // release() gives up ownership to the tree; before this point an early return deletes the
    // child.
    if (child)
        addChild(child.release());
    // Goes on from the child's end tag to the wrapper's, so each loader must stop at the end tag
    // of its own element.
    return reader->skipToNextTag() && !reader->hasError();
}

AbstractAspect *Folder::makeAspectByPlugin(XmlStreamReader *reader, bool *failed)
{
    // Copied now because the maker moves the reader on, and the messages below still need this
    // name.
    const QString name = reader->name().toString();
    const QObjectList plugins = QPluginLoader::staticInstances();
    for (QObject *plugin : plugins) {
        auto maker = qobject_cast<XmlElementAspectMaker *>(plugin);
        if (!maker || !maker->acceptsElement(name))
            continue;
        // The first maker that accepts the name decides; if it fails, no other is tried.
        AbstractAspect *aspect = maker->makeAspect(reader);
        if (!aspect) {
            // The error of the part that could not be read says more.
            if (!reader->hasError())
                reader->raiseError(tr("creation of aspect from element '%1' failed").arg(name));
            *failed = true;
        }
        return aspect;
    }
    // An unknown element is only a warning. Its content is skipped so that the siblings after it
    // can still load, and only a failed skip counts as failure.
    reader->raiseWarning(tr("no plugin to load element '%1' found").arg(name));
    *failed = !reader->skipToEndElement();
    return nullptr;
}

} // namespace future
