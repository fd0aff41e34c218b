/*
 * Pairs formula() with setFormula() in the field-swapping command, so just the formula text
 * changes; this class itself computes no cell and writes none.
 */
#ifndef MATRIXSETFORMULACMD_H
#define MATRIXSETFORMULACMD_H

#include "core/FieldSwapCmd.h"
#include "matrix/future_MatrixPrivate.h"

#include <QObject>
#include <QString>

//! Changes the formula of a matrix.
class MatrixSetFormulaCmd
    : public FieldSwapCmd<future::Matrix::Private, QString, &future::Matrix::Private::formula,
                          &future::Matrix::Private::setFormula>
{
public:
    MatrixSetFormulaCmd(future::Matrix::Private *d, const QString &formula)
        : FieldSwapCmd(d, formula)
    {
        setText(QObject::tr("%1: set formula").arg(d->owner()->name()));
    }
};

#endif // MATRIXSETFORMULACMD_H
