/*
 * Lets a caller wait for the user's choice: pick() installs a data reader as the layer's active
 * tool and runs a local event loop, which pointSelected() leaves after storing the confirmed
 * point's values.
 */
#include "plot2d/DataPointPicker.h"

#include "plot2d/DataPickerTool.h"
#include "plot2d/Graph.h"

#include <qwt_plot_curve.h>

#include <limits>

DataPointPicker::DataPointPicker(Graph *graph, QObject *parent)
    : QObject(parent),
      m_graph(graph),
      m_result(std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN())
{ }

DataPointPicker::~DataPointPicker()
{
    m_loop.exit(1);
}

QPointF DataPointPicker::pick()
{
    if (m_graph->isPiePlot() || !m_graph->validCurvesDataSize())
        return m_result;
    auto *reader = new DataPickerTool(m_graph, DataPickerTool::Display);
    connect(reader, &DataPickerTool::selected, this, &DataPointPicker::pointSelected);
    m_graph->setActiveTool(reader);
    m_loop.exec();
    // Also deletes the reader, which the layer owns as its active tool.
    m_graph->setActiveTool(nullptr);
    return m_result;
}

void DataPointPicker::pointSelected(QwtPlotCurve *curve, int point)
{
    m_result = curve->sample(size_t(point));
    m_loop.exit(0);
}
