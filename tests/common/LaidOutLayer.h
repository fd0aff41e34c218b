#ifndef LAIDOUTLAYER_H
#define LAIDOUTLAYER_H

#include "plot2d/Graph.h"
#include "plot2d/Plot.h"

// A layer whose plot is 500 x 400 pixels, over 0..10 on both axes, laid out, so that its
// canvas maps are fixed.
struct LaidOutLayer {
    LaidOutLayer()
    {
        plot()->resize(500, 400);
        layer.setScale(QwtPlot::xBottom, 0, 10);
        layer.setScale(QwtPlot::yLeft, 0, 10);
        plot()->updateLayout();
    }

    Plot *plot() const { return layer.plotWidget(); }
    QWidget *canvas() const { return plot()->canvas(); }

    Graph layer;
};

#endif // LAIDOUTLAYER_H
