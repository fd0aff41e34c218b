#ifndef ABSTRACTASPECT_H
#define ABSTRACTASPECT_H

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

class Project;
class QIcon;
class QMenu;
class QUndoCommand;
class QUndoStack;
class QXmlStreamWriter;
class XmlStreamReader;

namespace future {
class Folder;
}

/**
 * \brief A node of the project tree: folders, parts, columns and filters are all aspects.
 *
 * An aspect has a name unique among its siblings, a comment, a caption template, a
 * creation time and an ordered list of children that it owns. Every change goes through an
 * undo command handed to exec(), and every signal of a child is forwarded to its parent, so
 * that whoever listens at the root hears every change of the tree.
 */
class AbstractAspect : public QObject
{
    Q_OBJECT

public:
    class Private;
    friend class Private;

    explicit AbstractAspect(const QString &name);
    ~AbstractAspect() override;

    QString name() const;
    QString comment() const;
    QString captionSpec() const;
    QDateTime creationTime() const;
    //! The caption template with its escapes expanded.
    QString caption() const;
    void setCreationTime(const QDateTime &time);

    AbstractAspect *parentAspect() const;
    //! The nearest folder on the way to the root, this aspect included; null if none.
    future::Folder *folder();
    //! True if \a other is this aspect or one of its ancestors.
    bool isDescendantOf(AbstractAspect *other) const;

    int childCount() const;
    //! The child at \a index; the caller keeps 0 <= index < childCount().
    AbstractAspect *child(int index) const;
    int indexOfChild(const AbstractAspect *child) const;
    //! \a root and all its descendants inheriting \a className, depth first, parents first.
    static QList<AbstractAspect *> aspectsInheriting(AbstractAspect *root, const char *className);

    void addChild(AbstractAspect *child);
    void insertChild(AbstractAspect *child, int index);
    //! With \a detach the caller keeps \a child: no command ever deletes it.
    void removeChild(AbstractAspect *child, bool detach = false);
    void removeChildAt(int index);
    void reparentChild(AbstractAspect *newParent, AbstractAspect *child, int index);
    void reparentChildAtEnd(AbstractAspect *newParent, AbstractAspect *child);
    void moveChild(int from, int to);
    virtual void removeAllChildren();

    virtual const Project *project() const;
    virtual Project *project();
    virtual QString path() const;
    virtual QIcon icon() const;
    //! A new menu that the caller deletes.
    virtual QMenu *createContextMenu() const;
    virtual QUndoStack *undoStack() const;

    //! Pushes \a command on the project's undo stack, or runs and deletes it outside a project.
    void exec(QUndoCommand *command);
    //! True while the undo stack that owns this aspect undoes or redoes a command. A signal
    //! handler must then change nothing through commands: a command pushed inside undo() lands
    //! in the redo tail, and the next redo deletes the command that is still running. Every
    //! change of the tree is a command, so a signal raised outside any first run through
    //! exec() and outside any macro counts as replayed.
    bool isUndoStackReplaying() const;
    void beginMacro(const QString &text);
    void endMacro();
    //! Where the undo history stands, to hand to discardUndoStepsSince(); 0 without one.
    int undoIndex() const;
    //! Takes back the steps done since the history stood at \a index and drops them from it,
    //! as if they had never been done: for an operation that failed part way.
    void discardUndoStepsSince(int index);

    virtual void save(QXmlStreamWriter *writer) const;
    virtual bool load(XmlStreamReader *reader);

    static QVariant globalSetting(const QString &key);
    static void setGlobalSetting(const QString &key, const QVariant &value);
    static void setGlobalSettingDefault(const QString &key, const QVariant &value);

public slots:
    void setName(const QString &value);
    void setComment(const QString &value);
    void setCaptionSpec(const QString &value);
    virtual void remove();
    //! A name for a new child that no present child has, derived from \a current.
    QString uniqueNameFor(const QString &current) const;

signals:
    void aspectDescriptionAboutToChange(const AbstractAspect *aspect);
    void aspectDescriptionChanged(const AbstractAspect *aspect);
    void aspectAboutToBeAdded(const AbstractAspect *parent, int index);
    void aspectAdded(const AbstractAspect *aspect);
    void aspectAdded(const AbstractAspect *parent, int index);
    void aspectAboutToBeRemoved(const AbstractAspect *aspect);
    void aspectAboutToBeRemoved(const AbstractAspect *parent, int index);
    void aspectRemoved(const AbstractAspect *parent, int index);
    void statusInfo(const QString &text);

protected:
    //! Called when \a child, which shows some of this aspect's contents, changed how it shows
    //! them (a display format, say).
    virtual void childDisplayChanged(AbstractAspect *child);
    //! Tells the parent that this aspect changed how it shows the parent's contents.
    void announceDisplayChange();

    //! Called after \a child was added, inserted or moved in at \a index.
    virtual void completeChildInsertion(AbstractAspect *child, int index);
    //! Called before \a child is removed or moved away.
    virtual void prepareChildRemoval(AbstractAspect *child);

    //! Called before the children are counted, looked at or changed: an aspect that makes some
    //! of its children only when they are first needed makes them here, through
    //! adoptDeferredChild(). The columns of a wide worksheet and their filters are mostly
    //! never looked into, and each child costs them memory and time.
    virtual void makeDeferredChildren() const;
    //! Takes \a child in at \a index without an undo step or a change notice, as the aspect
    //! would have taken it while being made: for a child made on first need.
    void adoptDeferredChild(AbstractAspect *child, int index) const;
    //! Names \a aspect, made just now and no one's child yet, without an undo step or a notice:
    //! no one can have heard of it. For the parts that an aspect makes of itself, by the
    //! thousand in a wide worksheet.
    static void nameNewPart(AbstractAspect *aspect, const QString &name);

    //! Emits aspectDescriptionChanged() for this aspect here and at every ancestor, for a
    //! change of how the aspect shows that no command of the tree makes.
    void announceDescriptionChange();
    //! Called after every announcement of a new name, comment, caption or look, once the
    //! aspect's receivers and those of its ancestors have heard it.
    virtual void descriptionChangeAnnounced();

    void writeBasicAttributes(QXmlStreamWriter *writer) const;
    void writeCommentElement(QXmlStreamWriter *writer) const;
    bool readBasicAttributes(XmlStreamReader *reader);
    bool readCommentElement(XmlStreamReader *reader);

private:
    void insertChildAt(AbstractAspect *child, int index, bool append);
    //! Gives a child that is about to move in its collision-free name, with the notice.
    void renameForCollision(AbstractAspect *child, const QString &newName);

    Private *d;
};

#endif // ABSTRACTASPECT_H
