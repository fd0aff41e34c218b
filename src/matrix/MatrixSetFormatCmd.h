/*
 * Pairs numericFormat() with setNumericFormat() in the field-swapping command.
 */
#ifndef MATRIXSETFORMATCMD_H
#define MATRIXSETFORMATCMD_H

#include "core/FieldSwapCmd.h"
#include "matrix/future_MatrixPrivate.h"

#include <QObject>
#include <QString>

//! Changes the numeric format character of a matrix.
class MatrixSetFormatCmd
    : public FieldSwapCmd<future::Matrix::Private, char, &future::Matrix::Private::numericFormat,
                          &future::Matrix::Private::setNumericFormat>
{
public:
    MatrixSetFormatCmd(future::Matrix::Private *d, char format) : FieldSwapCmd(d, format)
    {
        // One arg() call fills both places, so a matrix name that itself contains %2 stays as it
        // is.
        setText(QObject::tr("%1: set numeric format to '%2'")
                    .arg(d->owner()->name(), QString(QLatin1Char(format))));
    }
};

#endif // MATRIXSETFORMATCMD_H
