#ifndef ASPECTFIELDSWAPCMD_H
#define ASPECTFIELDSWAPCMD_H

#include "core/AbstractAspectPrivate.h"
#include "core/FieldSwapCmd.h"

/**
 * \brief An undo command that swaps one field of an aspect's record with a kept value.
 *
 * The renaming, comment, caption and creation time commands are made from it.
 */
template <typename T, T (AbstractAspect::Private::*Getter)() const,
          void (AbstractAspect::Private::*Setter)(const T &)>
class AspectFieldSwapCmd : public FieldSwapCmd<AbstractAspect::Private, T, Getter, Setter>
{
public:
    AspectFieldSwapCmd(AbstractAspect::Private *target, const T &value)
        : FieldSwapCmd<AbstractAspect::Private, T, Getter, Setter>(target, value)
    { }
};

#endif // ASPECTFIELDSWAPCMD_H
