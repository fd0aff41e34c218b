/*
 * Pairs displayedDigits() with setDisplayedDigits() in the field-swapping command, which does the
 * work; this class adds only the undo text with the digits asked for.
 */
#ifndef MATRIXSETDIGITSCMD_H
#define MATRIXSETDIGITSCMD_H

#include "core/FieldSwapCmd.h"
#include "matrix/future_MatrixPrivate.h"

#include <QObject>

//! Changes the number of digits a matrix shows.
class MatrixSetDigitsCmd
    : public FieldSwapCmd<future::Matrix::Private, int, &future::Matrix::Private::displayedDigits,
                          &future::Matrix::Private::setDisplayedDigits>
{
public:
    MatrixSetDigitsCmd(future::Matrix::Private *d, int digits) : FieldSwapCmd(d, digits)
    {
        setText(QObject::tr("%1: set decimal digits to %2").arg(d->owner()->name()).arg(digits));
    }
};

#endif // MATRIXSETDIGITSCMD_H
