#ifndef ABSTRACTASPECTPRIVATE_H
#define ABSTRACTASPECTPRIVATE_H

#include "core/AbstractAspect.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QVarLengthArray>

/**
 * \brief The record behind an aspect, changed only by the undo commands.
 *
 * Its mutators emit the owner's signals around each change, so undo and redo of the
 * commands notify exactly like the original edit.
 */
class AbstractAspect::Private
{
public:
    Private(AbstractAspect *owner, const QString &name);
    ~Private();

    AbstractAspect *owner() const { return m_owner; }
    AbstractAspect *parent() const { return m_parent; }

    const QList<AbstractAspect *> &children() const { return m_children; }
    int indexOfChild(const AbstractAspect *child) const;
    void insertChild(int index, AbstractAspect *child);
    //! Puts \a child at \a index without a signal.
    void adoptChild(int index, AbstractAspect *child);
    //! Takes \a child out of the list without deleting it; returns its former index.
    int removeChild(AbstractAspect *child);

    QString name() const { return m_name; }
    void setName(const QString &value);
    //! Takes \a value as the name, without a signal, of an aspect that has no parent.
    void takeName(const QString &value) { m_name = value; }
    QString comment() const { return m_comment; }
    void setComment(const QString &value);
    QString captionSpec() const { return m_captionSpec; }
    void setCaptionSpec(const QString &value);
    QDateTime creationTime() const { return m_creationTime; }
    void setCreationTime(const QDateTime &time) { m_creationTime = time; }

    QString caption() const;
    QString uniqueNameFor(const QString &current) const;

    //! Emits \a signal of the owner and of every ancestor, so that whoever listens at the
    //! root hears every change of the tree. The tree passes its signals on itself rather than
    //! through a connection per child, which would cost every aspect nine. The root emits
    //! first and the owner last, as when each child passed them on to its parent first.
    template <typename Signal, typename... Args>
    void emitUpwards(Signal signal, const Args &...args)
    {
        QVarLengthArray<AbstractAspect *, 8> chain;
        for (AbstractAspect *aspect = m_owner; aspect; aspect = aspect->d->m_parent)
            chain.append(aspect);
        for (int i = chain.size() - 1; i >= 0; --i)
            (chain[i]->*signal)(args...);
    }

private:
    //! Up to this many children are scanned for a name; beyond, they are counted by name.
    static constexpr int CountedChildren = 8;

    bool countsNames() const;
    void countAllNames();
    bool nameTaken(const QString &name) const;
    //! Changes the count of children named \a name by \a change, while names are counted.
    void countName(const QString &name, int change);

    QList<AbstractAspect *> m_children;
    // How many children bear each name, once there are so many that finding a free name by
    // a scan would cost; a column and its filters, with a child or two, keep no table.
    QHash<QString, int> m_childNames;
    // While names are counted: for each name made unique, the number before the one last
    // offered for it. The numbers up to there were all taken then, and stay taken until a
    // child leaves or is renamed, which forgets them all; so a thousand children of one name
    // cost a look-up or two each rather than a count through all the numbers taken.
    mutable QHash<QString, qulonglong> m_lastNumbers;
    QString m_name;
    QString m_comment;
    QString m_captionSpec;
    QDateTime m_creationTime;
    AbstractAspect *m_owner;
    AbstractAspect *m_parent = nullptr;
};

#endif // ABSTRACTASPECTPRIVATE_H
