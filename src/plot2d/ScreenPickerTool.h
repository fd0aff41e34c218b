#ifndef SCREENPICKERTOOL_H
#define SCREENPICKERTOOL_H

#include "plot2d/PlotToolInterface.h"

#include <qwt_plot_marker.h>
#include <qwt_plot_picker.h>

class Graph;

/**
 * \brief The screen reader: shows the plot coordinates of the place clicked on a layer's
 * canvas, marked by a red cross, and of the place under the cursor.
 *
 * A double click, Return or Enter confirms the marked place with selected(const QPointF &),
 * which tools that ask for a place listen to; a click only marks it.
 */
class ScreenPickerTool : public QwtPlotPicker, public PlotToolInterface
{
    Q_OBJECT

public:
    //! Without \a statusTarget the status texts go nowhere; \a statusSlot is written as the
    //! SLOT() or SIGNAL() macro writes it.
    ScreenPickerTool(Graph *graph, const QObject *statusTarget = nullptr,
                     const char *statusSlot = "");
    ~ScreenPickerTool() override;

    int rtti() const override { return ScreenPicker; }
    bool eventFilter(QObject *object, QEvent *event) override;

signals:
    void statusText(const QString &text);

protected:
    //! Marks the place clicked; the picker's own selection stays empty, so that a click
    //! confirms nothing.
    void append(const QPoint &pos) override;
    QwtText trackerTextF(const QPointF &pos) const override;

private:
    QwtPlotMarker m_selectionMarker;
};

#endif // SCREENPICKERTOOL_H
