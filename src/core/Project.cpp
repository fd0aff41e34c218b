/*
 * Keeps the project-wide state and wraps the folder tree in an XML document. Saving puts the base
 * folder's output inside a project_root element, and loading walks the same nesting back in. A
 * load notes the undo position first, so that a failure can be rolled back to it.
 */
#include "core/Project.h"

#include "core/Kelvaro.h"
#include "core/XmlStreamReader.h"

#include <QUndoStack>
#include <QXmlStreamWriter>

class Project::Private
{
public:
    QUndoStack undoStack;
    bool undoEnabled = true;
    int mdiWindowVisibility = 0;
    QString fileName;
};

Project::Project() : future::Folder(tr("Unnamed")), d(new Private)
{
    d->mdiWindowVisibility = globalSetting(QStringLiteral("default_mdi_window_visibility")).toInt();
}

Project::~Project()
{
    // The stack goes first: commands may hold children that nothing else owns.
    delete d;
}

QUndoStack *Project::undoStack() const
{
    // Undo is switched off by hiding the stack, not by clearing it, so its steps are there again
    // once undo is enabled.
    return d->undoEnabled ? &d->undoStack : nullptr;
}

void Project::setUndoEnabled(bool enabled)
{
    d->undoEnabled = enabled;
}

QString Project::path() const
{
    return QString();
}

QMenu *Project::createContextMenu() const
{
    return nullptr;
}

void Project::setMdiWindowVisibility(int visibility)
{
    d->mdiWindowVisibility = visibility;
}

int Project::mdiWindowVisibility() const
{
    return d->mdiWindowVisibility;
}

void Project::setFileName(const QString &fileName)
{
    d->fileName = fileName;
}

QString Project::fileName() const
{
    return d->fileName;
}

QMenu *Project::createFolderContextMenu(const future::Folder *) const
{
    return nullptr;
}

void Project::save(QXmlStreamWriter *writer) const
{
    writer->writeStartDocument();
    writer->writeStartElement(QStringLiteral("Kelvaro_project"));
    writer->writeAttribute(QStringLiteral("version"), QString::number(Kelvaro::version()));
    writer->writeStartElement(QStringLiteral("project_root"));
    // The qualified call writes the folder itself; a plain save() would be dispatched back to this
    // method and never end.
    future::Folder::save(writer);
    writer->writeEndElement();
    writer->writeEndElement();
    writer->writeEndDocument();
}

bool Project::load(XmlStreamReader *reader)
{
    // Taken before anything is read, since it marks which steps belong to this load.
    const int start = undoIndex();
    if (readProjectElement(reader))
        return true;
    // What the document changed before it failed is taken back and leaves the history.
    discardUndoStepsSince(start);
    return false;
}

bool Project::readProjectElement(XmlStreamReader *reader)
{
    // A reader already standing at the document start is not moved; testing for the end as well
    // stops the loop on input that has no start.
    while (!reader->isStartDocument() && !reader->atEnd())
        reader->readNext();
    if (reader->atEnd()) {
        reader->raiseError(tr("no valid XML document found"));
        return false;
    }
    if (!reader->skipToNextTag())
        return false;
    if (reader->name() != QLatin1String("Kelvaro_project")) {
        reader->raiseError(tr("no Kelvaro_project element found"));
        return false;
    }
    // The order matters: step from project_root to the folder's element, let the folder read it,
    // then move on to the next tag. The first step that fails skips the rest and fails the load.
    auto readRoot = [=] {
        return reader->skipToNextTag() && future::Folder::load(reader) && reader->skipToNextTag();
    };
    return reader->readChildElements({{QLatin1String("project_root"), readRoot}},
                                     tr("unknown element '%1'"));
}
