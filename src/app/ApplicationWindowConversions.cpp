// The commands that make a new window from an existing one, which the window conversions carry
// out.

#include "app/ApplicationWindow.h"

#include "app/DataCommands.h"

Table *ApplicationWindow::convertMatrixToTable()
{
    return commands().conversions.convertMatrixToTable();
}

Matrix *ApplicationWindow::convertTableToMatrix()
{
    return commands().conversions.convertTableToMatrix();
}

MyWidget *ApplicationWindow::clone()
{
    return commands().conversions.clone();
}

MyWidget *ApplicationWindow::clone(MyWidget *window)
{
    return commands().conversions.clone(window);
}
