/*
 * Turns the signals of one aspect into text, so that a test can compare a whole sequence of tree
 * changes with a list of expected strings. The constructor makes all the connections and nothing
 * else is called afterwards: each signal appends one line to a shared list, which keeps the order
 * across different signals. Status messages go to a list of their own and so never disturb that
 * order.
 */
#ifndef ASPECTSIGNALRECORDER_H
#define ASPECTSIGNALRECORDER_H

#include "core/AbstractAspect.h"

#include <QObject>
#include <QStringList>

// Records the tree signals that reach one aspect as "signal(name[,index])" lines, in order.
class AspectSignalRecorder : public QObject
{
public:
    explicit AspectSignalRecorder(AbstractAspect *aspect)
    {
        using A = AbstractAspect;
        // The name is read while the signal is being delivered, so a line shows the name the
        // aspect had at that moment, not a later one.
        connect(aspect, &A::aspectDescriptionAboutToChange, this, [this](const A *a) {
            log << QStringLiteral("descriptionAboutToChange(%1)").arg(a->name());
        });
        connect(aspect, &A::aspectDescriptionChanged, this, [this](const A *a) {
            log << QStringLiteral("descriptionChanged(%1)").arg(a->name());
        });
        connect(aspect, &A::aspectAboutToBeAdded, this, [this](const A *p, int i) {
            log << QStringLiteral("aboutToBeAdded(%1,%2)").arg(p->name()).arg(i);
        });
        // aspectAdded has two overloads, so qOverload has to pick one. Index 2 under a parent
        // named p gives "added(p,2)", while the other overload gives just "added(name)".
        connect(aspect, qOverload<const A *, int>(&A::aspectAdded), this,
                [this](const A *p, int i) {
                    log << QStringLiteral("added(%1,%2)").arg(p->name()).arg(i);
                });
        connect(aspect, qOverload<const A *>(&A::aspectAdded), this,
                [this](const A *a) { log << QStringLiteral("added(%1)").arg(a->name()); });
        connect(aspect, qOverload<const A *>(&A::aspectAboutToBeRemoved), this, [this](const A *a) {
            log << QStringLiteral("aboutToBeRemoved(%1)").arg(a->name());
        });
        connect(aspect, qOverload<const A *, int>(&A::aspectAboutToBeRemoved), this,
                [this](const A *p, int i) {
                    log << QStringLiteral("aboutToBeRemoved(%1,%2)").arg(p->name()).arg(i);
                });
        connect(aspect, &A::aspectRemoved, this, [this](const A *p, int i) {
            log << QStringLiteral("removed(%1,%2)").arg(p->name()).arg(i);
        });
        connect(aspect, &A::statusInfo, this, [this](const QString &text) { status << text; });
    }

    QStringList log;
    QStringList status;
};

#endif // ASPECTSIGNALRECORDER_H
