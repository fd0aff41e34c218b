#include "plot2d/PlotCurve.h"

PlotCurve::PlotCurve(const QString &title)
    : QwtPlotCurve(title)
{
}
