#ifndef MATRIXSETCOORDINATESCMD_H
#define MATRIXSETCOORDINATESCMD_H

#include "matrix/future_Matrix.h"

#include <QUndoCommand>

//! Sets the x and y ranges of a matrix; the old ones are read again on every redo.
class MatrixSetCoordinatesCmd : public QUndoCommand
{
public:
    MatrixSetCoordinatesCmd(future::Matrix::Private *d, double xStart, double xEnd, double yStart,
                            double yEnd, QUndoCommand *parent = nullptr);

    void redo() override;
    void undo() override;

private:
    struct Coordinates {
        double xStart;
        double xEnd;
        double yStart;
        double yEnd;
    };
    void apply(const Coordinates &coordinates);

    future::Matrix::Private *m_d;
    Coordinates m_new;
    Coordinates m_old{};
};

#endif // MATRIXSETCOORDINATESCMD_H
