// The main window's analyses of the selected columns or rows of the active worksheet, and of
// the active matrix, which its column analyses carry out.

#include "app/ApplicationWindow.h"

#include "app/ColumnAnalyses.h"

void ApplicationWindow::autoCorrelate()
{
    m_columnAnalyses->autoCorrelate();
}

void ApplicationWindow::correlate()
{
    m_columnAnalyses->correlate();
}

void ApplicationWindow::convolute()
{
    m_columnAnalyses->convolute();
}

void ApplicationWindow::deconvolute()
{
    m_columnAnalyses->deconvolute();
}

void ApplicationWindow::showColStatistics()
{
    m_columnAnalyses->showColStatistics();
}

void ApplicationWindow::showRowStatistics()
{
    m_columnAnalyses->showRowStatistics();
}

void ApplicationWindow::matrixDeterminant()
{
    m_columnAnalyses->matrixDeterminant();
}

void ApplicationWindow::invertMatrix()
{
    m_columnAnalyses->invertMatrix();
}
