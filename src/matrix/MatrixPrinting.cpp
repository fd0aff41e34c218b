// Printing of a matrix window.

#include "matrix/Matrix.h"

#include "matrix/MatrixViewWidget.h"
#include "widgets/GridPrinter.h"

#include <QFont>

// Cell texts come through a callback on this window, while the widget handed to the printer is
// looked up among the window's children at each call.
void Matrix::print(const QString &fileName)
{
    GridPrinter(
        findChild<MatrixViewWidget *>(), [this](int row, int column) { return text(row, column); },
        QFont())
        .print(fileName);
}

void Matrix::print()
{
    print(QString());
}

void Matrix::exportPDF(const QString &fileName)
{
    print(fileName);
}
