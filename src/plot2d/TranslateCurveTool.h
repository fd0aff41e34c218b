#ifndef TRANSLATECURVETOOL_H
#define TRANSLATECURVETOOL_H

#include "plot2d/PlotToolInterface.h"

#include <QObject>
#include <QPointF>

class DataCurve;
class FunctionCurve;
class Graph;
class QwtPlotCurve;

/**
 * \brief Shifts a curve vertically or horizontally so that a picked data point lands on a
 * picked place.
 *
 * A data reader asks for the point, then a screen reader for the place. A data curve has the
 * cells of its column moved, as one undo step; a normal function curve gets the offset added
 * to its formula. The tool then ends itself by clearing the layer's active tool.
 */
class TranslateCurveTool : public QObject, public PlotToolInterface
{
    Q_OBJECT

public:
    enum Direction { Vertical = 0, Horizontal = 1 };

    //! Without \a statusTarget the status texts go nowhere; \a statusSlot is written as the
    //! SLOT() or SIGNAL() macro writes it.
    TranslateCurveTool(Graph *graph, Direction direction, const QObject *statusTarget = nullptr,
                       const char *statusSlot = "");
    ~TranslateCurveTool() override;

    int rtti() const override { return TranslateCurve; }

signals:
    void statusText(const QString &text);

public slots:
    //! The user confirmed point \a point of \a curve: now the place is asked for.
    void selectCurvePoint(QwtPlotCurve *curve, int point);
    //! The user confirmed the place \a destination: the curve moves there.
    void selectDestination(const QPointF &destination);

private:
    void translateFunction(FunctionCurve *curve, const QPointF &destination);
    //! False when nothing could be written; the tool then stays without a sub-tool.
    bool translateData(DataCurve *curve, const QPointF &destination);
    void replaceSubTool(PlotToolInterface *tool);

    Direction m_direction;
    PlotToolInterface *m_subTool = nullptr;
    QwtPlotCurve *m_selectedCurve = nullptr;
    QPointF m_curvePoint;
};

#endif // TRANSLATECURVETOOL_H
