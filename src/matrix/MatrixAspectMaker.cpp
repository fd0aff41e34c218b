// The maker is a static plug-in: this must come before the toolkit's plug-in header.
#define QT_STATICPLUGIN

#include "matrix/MatrixAspectMaker.h"

#include "matrix/future_Matrix.h"

MatrixAspectMaker::MatrixAspectMaker() : PartAspectMaker(QLatin1String("matrix"))
{ }

AbstractAspect *MatrixAspectMaker::newPart() const
{
    return new future::Matrix(0, 0, future::Matrix::tr("Matrix %1").arg(1));
}

// Compiled here, where the plug-in is static, rather than with the other meta-object code.
#include "moc_MatrixAspectMaker.cpp"
