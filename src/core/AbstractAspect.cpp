/*
 * Carries out what callers ask of a node in the project tree, and leaves the node's data and
 * signals to its Private object. A change typically goes from a public method, which checks its
 * input, to a command that exec() pushes on the undo stack found by climbing the parents, or runs
 * at once if there is none. Adding, removing and reparenting wrap their command and a subclass
 * hook in one macro, so that they undo as one step. Methods that look into the child list call
 * makeDeferredChildren() first, since some children may not exist yet.
 */
#include "core/AbstractAspect.h"

#include "core/AbstractAspectPrivate.h"
#include "core/AspectCaptionSpecChangeCmd.h"
#include "core/AspectChildAddCmd.h"
#include "core/AspectChildMoveCmd.h"
#include "core/AspectChildRemoveCmd.h"
#include "core/AspectChildReparentCmd.h"
#include "core/AspectCommentChangeCmd.h"
#include "core/AspectCreationTimeChangeCmd.h"
#include "core/AspectNameChangeCmd.h"
#include "core/XmlStreamReader.h"
#include "core/future_Folder.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QMenu>
#include <QScopeGuard>
#include <QSettings>
#include <QStyle>
#include <QUndoStack>
#include <QXmlStreamWriter>

#include <algorithm>
#include <memory>
#include <new>

namespace {

// Both writeBasicAttributes() and readBasicAttributes() depend on this pattern. With another one,
// times in files already saved would fail to parse or come back as a different date.
const QString creationTimeFormat = QStringLiteral("yyyy-dd-MM hh:mm:ss:zzz");

// Commands being run for the first time through exec(), nested ones included.
int firstRunsUnderWay = 0;

// Made on first use, after the application has its names, so values land in Kelvaro's store.
QSettings &globalSettings()
{
    static QSettings *settings =
        new QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kelvaro"),
                      QStringLiteral("Kelvaro"));
    return *settings;
}

QHash<QString, QVariant> &globalDefaults()
{
    static QHash<QString, QVariant> defaults;
    return defaults;
}

// Stored values and defaults share these full keys, so globalSetting() can look in both places
// with one key.
QString globalKey(const QString &key)
{
    return QStringLiteral("AbstractAspect/") + key;
}

// Line breaks are written as "\n" and carriage returns as "\r" (XML would turn a raw one into a
// line feed); backslashes are doubled so that a comment holding "\n" literally comes back.
QString escapeComment(const QString &comment)
{
    QString result;
    result.reserve(comment.size());
    for (const QChar c : comment) {
        if (c == QLatin1Char('\\'))
            result += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            result += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            result += QLatin1String("\\r");
        else
            result += c;
    }
    return result;
}

// Undoes escapeComment() in one pass from left to right, taking both characters of an escape
// together. A doubled backslash followed by n therefore gives one backslash and the letter n, not
// a line feed, which replacing one escape after another over the whole text could get wrong.
QString unescapeComment(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        QChar c = text.at(i);
        if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            switch (text.at(i + 1).unicode()) {
            case 'n':
                c = QLatin1Char('\n');
                ++i;
                break;
            case 'r':
                c = QLatin1Char('\r');
                ++i;
                break;
            // c already holds the backslash to keep, so only the second one is skipped.
            case '\\':
                ++i;
                break;
            // A backslash before any other character is kept, and that character is read normally
            // in the next round. A lone backslash at the end of the text is kept too.
            default:
                break;
            }
        }
        result += c;
    }
    return result;
}

} // namespace

AbstractAspect::AbstractAspect(const QString &name) : d(new Private(this, name))
{ }

// Deleting the private object deletes the children with it. Nothing here takes the aspect out of
// its parent's list, so an aspect that still has a parent must be removed from it before it is
// deleted.
AbstractAspect::~AbstractAspect()
{
    delete d;
}

QString AbstractAspect::name() const
{
    return d->name();
}

QString AbstractAspect::comment() const
{
    return d->comment();
}

QString AbstractAspect::captionSpec() const
{
    return d->captionSpec();
}

QDateTime AbstractAspect::creationTime() const
{
    return d->creationTime();
}

QString AbstractAspect::caption() const
{
    return d->caption();
}

AbstractAspect *AbstractAspect::parentAspect() const
{
    return d->parent();
}

future::Folder *AbstractAspect::folder()
{
    for (AbstractAspect *aspect = this; aspect; aspect = aspect->parentAspect()) {
        // The class is tested by its meta-object name, namespace included, so renaming or moving
        // the class means changing this string as well.
        if (aspect->inherits("future::Folder"))
            return static_cast<future::Folder *>(aspect);
    }
    return nullptr;
}

bool AbstractAspect::isDescendantOf(AbstractAspect *other) const
{
    for (const AbstractAspect *aspect = this; aspect; aspect = aspect->parentAspect()) {
        if (aspect == other)
            return true;
    }
    return false;
}

// Const for the caller, yet the first call may create the children that a subclass has put off
// making.
int AbstractAspect::childCount() const
{
    makeDeferredChildren();
    return d->children().size();
}

AbstractAspect *AbstractAspect::child(int index) const
{
    makeDeferredChildren();
    return d->children().at(index);
}

int AbstractAspect::indexOfChild(const AbstractAspect *child) const
{
    makeDeferredChildren();
    return d->indexOfChild(child);
}

// Makes the deferred children of every aspect it visits, so a search from high up in the tree
// brings the whole subtree into being.
QList<AbstractAspect *> AbstractAspect::aspectsInheriting(AbstractAspect *root,
                                                          const char *className)
{
    QList<AbstractAspect *> result;
    if (root->inherits(className))
        result << root;
    root->makeDeferredChildren();
    for (AbstractAspect *child : root->d->children())
        result << aspectsInheriting(child, className);
    return result;
}

void AbstractAspect::addChild(AbstractAspect *child)
{
    insertChildAt(child, childCount(), true);
}

void AbstractAspect::insertChild(AbstractAspect *child, int index)
{
    insertChildAt(child, index, false);
}

void AbstractAspect::insertChildAt(AbstractAspect *child, int index, bool append)
{
    // A null child is reported like a failed allocation, as exec() does with a null command.
    if (!child)
        throw std::bad_alloc();
    // An index outside the list is moved to the nearest end: with 3 children, -1 becomes 0 and 10
    // becomes 3.
    index = qBound(0, index, childCount());
    // Asked while the child is not in the list yet; afterwards its own name would count as taken.
    const QString newName = uniqueNameFor(child->name());
    // Outside an undo history the step needs no name: a wide worksheet adds thousands.
    const bool recorded = undoStack();
    if (recorded && append)
        beginMacro(tr("%1: add %2.").arg(name(), newName));
    else if (recorded)
        beginMacro(tr("%1: insert %2 at position %3.").arg(name(), newName).arg(index + 1));
    renameForCollision(child, newName);
    // Without a history the step is made at once: building a command only to run and delete
    // it is much of the cost of a wide worksheet's thousands of columns and filters.
    if (recorded)
        exec(new AspectChildAddCmd(d, child, index));
    else
        d->insertChild(index, child);
    // Called before the macro closes, so that commands issued by the hook are undone together with
    // the insertion.
    completeChildInsertion(child, index);
    if (recorded)
        endMacro();
}

// Does its work through setName(), which looks for the undo stack through the child's parent. A
// child being moved still has its old parent, so its renaming can be recorded; a child without a
// parent finds no stack in the base undoStack() and is renamed at once.
void AbstractAspect::renameForCollision(AbstractAspect *child, const QString &newName)
{
    if (newName == child->name())
        return;
    d->emitUpwards(&AbstractAspect::statusInfo,
                   tr("Renaming \"%1\" to \"%2\" in order to avoid name collision.")
                       .arg(child->name(), newName));
    child->setName(newName);
}

void AbstractAspect::removeChild(AbstractAspect *child, bool detach)
{
    // A child of another parent is ignored, as the command works on this aspect's list only.
    if (!child || child->parentAspect() != this)
        return;
    makeDeferredChildren();
    beginMacro(tr("%1: remove %2.").arg(name(), child->name()));
    // The hook runs while the child is still in place and inside the macro, so whatever it changes
    // through commands comes back when the removal is undone.
    prepareChildRemoval(child);
    exec(new AspectChildRemoveCmd(d, child, detach));
    endMacro();
}

void AbstractAspect::removeChildAt(int index)
{
    if (index < 0 || index >= childCount())
        return;
    removeChild(child(index));
}

void AbstractAspect::reparentChild(AbstractAspect *newParent, AbstractAspect *child, int index)
{
    // Moving an aspect below itself would make the tree a cycle.
    if (!newParent || !child || child->parentAspect() != this || newParent->isDescendantOf(child))
        return;
    makeDeferredChildren();
    // The name must be free among the new siblings, so the new parent is asked, which also makes
    // its deferred children.
    const QString newName = newParent->uniqueNameFor(child->name());
    beginMacro(tr("%1: move %2 to %3.").arg(name(), child->name(), newParent->name()));
    renameForCollision(child, newName);
    prepareChildRemoval(child);
    // The index is passed on as given, not limited to the new parent's range as in
    // insertChildAt().
    exec(new AspectChildReparentCmd(d, newParent->d, child, index));
    newParent->completeChildInsertion(child, index);
    endMacro();
}

void AbstractAspect::reparentChildAtEnd(AbstractAspect *newParent, AbstractAspect *child)
{
    if (newParent)
        reparentChild(newParent, child, newParent->childCount());
}

void AbstractAspect::moveChild(int from, int to)
{
    // Both positions must be those of present children, so to may not equal childCount(). Anything
    // else is ignored and leaves no undo step.
    if (from < 0 || from >= childCount() || to < 0 || to >= childCount())
        return;
    exec(new AspectChildMoveCmd(d, from, to));
}

void AbstractAspect::removeAllChildren()
{
    beginMacro(tr("%1: remove all children.").arg(name()));
    // Going from the back keeps the remaining indexes valid. Each removal opens its own macro,
    // which nests in the outer one, so that a single undo brings all the children back.
    for (int i = childCount() - 1; i >= 0; --i)
        removeChildAt(i);
    endMacro();
}

const Project *AbstractAspect::project() const
{
    // parentAspect() returns a non-const pointer even here; without the cast the call would go to
    // the non-const overload.
    return parentAspect() ? static_cast<const AbstractAspect *>(parentAspect())->project()
                          : nullptr;
}

Project *AbstractAspect::project()
{
    return parentAspect() ? parentAspect()->project() : nullptr;
}

// The root gives an empty path, so its name does not appear: a table "T" in a folder "F" below the
// root has the path "/F/T".
QString AbstractAspect::path() const
{
    return parentAspect() ? parentAspect()->path() + QLatin1Char('/') + name() : QString();
}

QIcon AbstractAspect::icon() const
{
    return QIcon();
}

QMenu *AbstractAspect::createContextMenu() const
{
    auto *menu = new QMenu();
    // remove() is virtual, so the action reaches a subclass's own version.
    menu->addAction(QApplication::style()->standardIcon(QStyle::SP_TrashIcon), tr("&Remove"), this,
                    &AbstractAspect::remove);
    return menu;
}

// Looked up through the parents at each call, so an aspect gains a history on joining a tree that
// has one and loses it on leaving.
QUndoStack *AbstractAspect::undoStack() const
{
    return parentAspect() ? parentAspect()->undoStack() : nullptr;
}

void AbstractAspect::exec(QUndoCommand *command)
{
    if (!command)
        throw std::bad_alloc();
    // A command whose redo throws, such as a growth that cannot be allocated, is not kept.
    std::unique_ptr<QUndoCommand> owned(command);
    // A counter and not a flag, because a running command may call exec() again; the end of the
    // inner run must not hide the outer one. The guard counts down even when redo() throws.
    ++firstRunsUnderWay;
    const auto done = qScopeGuard([] { --firstRunsUnderWay; });
    if (QUndoStack *stack = undoStack()) {
        // push() calls redo() itself and then owns the command, which it may already have merged
        // into the previous one and deleted. So the pointer is released straight afterwards and
        // not touched again.
        stack->push(command);
        owned.release();
    } else {
        command->redo();
    }
}

// Meant to be asked from within a signal handler. It infers a replay from the absence of a first
// run and of an open macro, so with a stack that is merely idle it also returns true.
bool AbstractAspect::isUndoStackReplaying() const
{
    const QUndoStack *stack = undoStack();
    if (!stack || firstRunsUnderWay > 0)
        return false;
    // The stack refuses to undo or redo while a macro is open. An open macro is the one state
    // in which the stack holds a command beyond its index and still cannot redo.
    const bool macroOpen = stack->count() > stack->index() && !stack->canRedo();
    return !macroOpen;
}

// Does nothing outside an undo history. Each call needs its endMacro(), since the stack can
// neither undo nor redo while a macro is open.
void AbstractAspect::beginMacro(const QString &text)
{
    if (QUndoStack *stack = undoStack())
        stack->beginMacro(text);
}

void AbstractAspect::endMacro()
{
    if (QUndoStack *stack = undoStack())
        stack->endMacro();
}

int AbstractAspect::undoIndex() const
{
    const QUndoStack *stack = undoStack();
    return stack ? stack->index() : 0;
}

// If the history stood at 5 and the operation made 3 steps, setIndex(5) undoes steps 8 to 6 and
// the push below deletes them. No macro may be open, because QUndoStack refuses to set its index
// inside one.
void AbstractAspect::discardUndoStepsSince(int index)
{
    QUndoStack *stack = undoStack();
    if (!stack || stack->index() <= index)
        return;
    stack->setIndex(index);
    // Pushing a command that is obsolete drops the undone steps and leaves nothing itself.
    auto dropUndoneSteps = new QUndoCommand;
    dropUndoneSteps->setObsolete(true);
    stack->push(dropUndoneSteps);
}

void AbstractAspect::save(QXmlStreamWriter *) const
{ }

bool AbstractAspect::load(XmlStreamReader *)
{
    return false;
}

QVariant AbstractAspect::globalSetting(const QString &key)
{
    const QString fullKey = globalKey(key);
    const QVariant stored = globalSettings().value(fullKey);
    // A stored value wins over the default. With neither, the caller gets an invalid QVariant.
    return stored.isValid() ? stored : globalDefaults()[fullKey];
}

void AbstractAspect::setGlobalSetting(const QString &key, const QVariant &value)
{
    globalSettings().setValue(globalKey(key), value);
    // The store is never destroyed, so nothing else would write it out at exit.
    globalSettings().sync();
}

// Defaults live in memory only and are not written to the store, so they have to be set again in
// each run of the program.
void AbstractAspect::setGlobalSettingDefault(const QString &key, const QVariant &value)
{
    globalDefaults()[globalKey(key)] = value;
}

void AbstractAspect::setName(const QString &value)
{
    const QString wanted = value.isEmpty() ? QStringLiteral("1") : value;
    // This has to come before the search for a unique name. The aspect's own name is among those
    // its parent knows, so giving "A" the name "A" again would otherwise turn it into "A 1".
    if (wanted == name())
        return;

    QString newName = wanted;
    // One look for the three, as most names hold none: every filter of every column is named.
    const auto breaksLine = [](QChar c) {
        return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t');
    };
    if (std::any_of(wanted.cbegin(), wanted.cend(), breaksLine)) {
        newName.remove(QLatin1Char('\n')).remove(QLatin1Char('\r')).remove(QLatin1Char('\t'));
        d->emitUpwards(&AbstractAspect::statusInfo,
                       tr("Tabs and line breaks in object names are currently not supported. "
                          "They have been removed."));
        // A name made of tabs and line breaks alone is empty by now and gets the same fallback as
        // an empty one.
        if (newName.isEmpty())
            newName = QStringLiteral("1");
    }
    if (AbstractAspect *parent = parentAspect()) {
        const QString unique = parent->uniqueNameFor(newName);
        if (unique != newName) {
            d->emitUpwards(
                &AbstractAspect::statusInfo,
                tr("Intended name \"%1\" diverted to \"%2\" in order to avoid name collision.")
                    .arg(newName, unique));
            newName = unique;
        }
    }
    // Without a history the name is set directly, which saves making a command just to run and
    // delete it.
    if (undoStack())
        exec(new AspectNameChangeCmd(d, newName));
    else
        d->setName(newName);
}

void AbstractAspect::setComment(const QString &value)
{
    // An unchanged value leaves no step in the undo history and sends no signals.
    if (value == comment())
        return;
    exec(new AspectCommentChangeCmd(d, value));
}

void AbstractAspect::setCaptionSpec(const QString &value)
{
    if (value == captionSpec())
        return;
    exec(new AspectCaptionSpecChangeCmd(d, value));
}

// The hook comes last, so a subclass acting in it can rely on all directly connected receivers
// having heard the news.
void AbstractAspect::announceDescriptionChange()
{
    d->emitUpwards(&AbstractAspect::aspectDescriptionChanged, this);
    descriptionChangeAnnounced();
}

void AbstractAspect::descriptionChangeAnnounced()
{ }

void AbstractAspect::childDisplayChanged(AbstractAspect *)
{ }

void AbstractAspect::announceDisplayChange()
{
    if (AbstractAspect *parent = parentAspect())
        parent->childDisplayChanged(this);
}

void AbstractAspect::setCreationTime(const QDateTime &time)
{
    if (time == creationTime())
        return;
    exec(new AspectCreationTimeChangeCmd(d, time));
}

void AbstractAspect::remove()
{
    // An aspect without a parent, such as the root, stays as it is.
    if (AbstractAspect *parent = parentAspect())
        parent->removeChildAt(parent->indexOfChild(this));
}

QString AbstractAspect::uniqueNameFor(const QString &current) const
{
    makeDeferredChildren();
    return d->uniqueNameFor(current);
}

void AbstractAspect::completeChildInsertion(AbstractAspect *, int)
{ }

void AbstractAspect::prepareChildRemoval(AbstractAspect *)
{ }

void AbstractAspect::makeDeferredChildren() const
{ }

// Const so that makeDeferredChildren() can call it. The name is not checked against the siblings
// and the index is not limited, so the caller must supply a free name and a valid position.
void AbstractAspect::adoptDeferredChild(AbstractAspect *child, int index) const
{
    d->adoptChild(index, child);
}

void AbstractAspect::nameNewPart(AbstractAspect *aspect, const QString &name)
{
    // With a parent, the name would change behind the back of the parent's name count. An empty
    // name is not replaced by "1" here as it is in setName().
    Q_ASSERT(!aspect->parentAspect() && !name.isEmpty());
    aspect->d->takeName(name);
}

void AbstractAspect::writeBasicAttributes(QXmlStreamWriter *writer) const
{
    writer->writeAttribute(QStringLiteral("creation_time"),
                           creationTime().toString(creationTimeFormat));
    writer->writeAttribute(QStringLiteral("caption_spec"),
                           XmlStreamReader::readableText(captionSpec()));
    writer->writeAttribute(QStringLiteral("name"), XmlStreamReader::readableText(name()));
}

void AbstractAspect::writeCommentElement(QXmlStreamWriter *writer) const
{
    writer->writeStartElement(QStringLiteral("comment"));
    // Escaping comes last, so that the backslashes it adds reach the file as they are;
    // readCommentElement() undoes it first thing after reading.
    writer->writeCDATA(escapeComment(XmlStreamReader::readableText(comment())));
    writer->writeEndElement();
}

// Expects the reader to stand on the aspect's start element. Faults in the attributes only raise
// warnings, and the method returns true in every case, so a damaged attribute does not stop the
// loading.
bool AbstractAspect::readBasicAttributes(XmlStreamReader *reader)
{
    const QString prefix = tr("XML read error: ", "prefix for XML error messages");
    const QString postfix = tr(" (non-critical)", "postfix for XML error messages");
    const QXmlStreamAttributes attributes = reader->attributes();

    const QString name = attributes.value(QStringLiteral("name")).toString();
    if (name.isEmpty())
        reader->raiseWarning(prefix + tr("aspect name missing or empty") + postfix);
    // An empty name becomes "1", and a name already used by a sibling is diverted, so the result
    // can differ from the text in the file.
    setName(name);

    const QString timeText = attributes.value(QStringLiteral("creation_time")).toString();
    const QDateTime time = QDateTime::fromString(timeText, creationTimeFormat);
    if (!timeText.isEmpty() && time.isValid()) {
        setCreationTime(time);
    } else {
        // The local variable hides the method of the same name; the method gives the name as
        // setName() settled it.
        reader->raiseWarning(
            tr("Invalid creation time for '%1'. Using current time.").arg(this->name()));
        setCreationTime(QDateTime::currentDateTime());
    }

    setCaptionSpec(attributes.value(QStringLiteral("caption_spec")).toString());
    return true;
}

bool AbstractAspect::readCommentElement(XmlStreamReader *reader)
{
    setComment(unescapeComment(reader->readElementText()));
    return true;
}
