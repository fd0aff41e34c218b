// The main window's graph windows made from a function, from curve descriptions and from
// matrices, which GraphCommands makes.

#include "app/ApplicationWindow.h"

#include "app/GraphCommands.h"
#include "plot2d/Graph.h"

bool ApplicationWindow::newFunctionPlot(int type, const QStringList &formulas, const QString &var,
                                        const QList<double> &ranges, int points)
{
    return m_graphs->newFunctionPlot(type, formulas, var, ranges, points);
}

MultiLayer *ApplicationWindow::multilayerPlot(const QStringList &curves)
{
    return m_graphs->multilayerPlot(curves);
}

// The three overloads below that take a matrix end here, each with its own Graph constant as the
// type, so a change to this call reaches them all.
MultiLayer *ApplicationWindow::plotSpectrogram(Matrix *matrix, int type)
{
    return m_graphs->plotSpectrogram(matrix, type);
}

MultiLayer *ApplicationWindow::plotColorMap(Matrix *matrix)
{
    return plotSpectrogram(matrix, Graph::ColorMap);
}

MultiLayer *ApplicationWindow::plotContour(Matrix *matrix)
{
    return plotSpectrogram(matrix, Graph::ContourMap);
}

MultiLayer *ApplicationWindow::plotGrayScale(Matrix *matrix)
{
    return plotSpectrogram(matrix, Graph::GrayMap);
}

// The overloads without a matrix leave the choice of it to plotActiveMatrix() and return nothing.
// A caller that needs the new window has to use the overload that takes a matrix.
void ApplicationWindow::plotColorMap()
{
    m_graphs->plotActiveMatrix(Graph::ColorMap);
}

void ApplicationWindow::plotContour()
{
    m_graphs->plotActiveMatrix(Graph::ContourMap);
}

void ApplicationWindow::plotGrayScale()
{
    m_graphs->plotActiveMatrix(Graph::GrayMap);
}
