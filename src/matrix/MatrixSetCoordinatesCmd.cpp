/*
 * Swaps the four ends of the x and y ranges together, in a single setCoordinates() call. redo()
 * has to save the present ends before it applies the new ones, because undo() applies whatever was
 * saved last.
 */
#include "matrix/MatrixSetCoordinatesCmd.h"

#include "matrix/future_MatrixPrivate.h"

#include <QObject>

MatrixSetCoordinatesCmd::MatrixSetCoordinatesCmd(future::Matrix::Private *d, double xStart,
                                                 double xEnd, double yStart, double yEnd,
                                                 QUndoCommand *parent)
    : QUndoCommand(parent), m_d(d), m_new{xStart, xEnd, yStart, yEnd}
{
    setText(QObject::tr("%1: set matrix coordinates").arg(d->owner()->name()));
}

void MatrixSetCoordinatesCmd::redo()
{
    m_old = {m_d->xStart(), m_d->xEnd(), m_d->yStart(), m_d->yEnd()};
    apply(m_new);
}

void MatrixSetCoordinatesCmd::undo()
{
    apply(m_old);
}

void MatrixSetCoordinatesCmd::apply(const Coordinates &coordinates)
{
    m_d->setCoordinates(coordinates.xStart, coordinates.xEnd, coordinates.yStart, coordinates.yEnd);
}
