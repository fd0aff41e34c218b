#ifndef RANGESELECTORTOOL_H
#define RANGESELECTORTOOL_H

#include "plot2d/PlotToolInterface.h"

#include <qwt_plot_marker.h>
#include <qwt_plot_picker.h>

class Graph;
class QKeyEvent;
class QwtPlotCurve;

/**
 * \brief Marks a range of data points on one curve of a layer with two vertical cursors,
 * for the analyses that work on part of a curve.
 *
 * The active cursor is red: a click on a point of its curve or Ctrl+Left and Ctrl+Right move
 * it, Left and Right alone hand the active role to the other, black cursor. A click on
 * another curve, or Up and Down, move both cursors to that curve. The cursors always sit on
 * data points. changed() tells that the range moved.
 */
class RangeSelectorTool : public QwtPlotPicker, public PlotToolInterface
{
    Q_OBJECT

public:
    //! On the layer's last curve that has points, the cursors on its first and last point;
    //! without such a curve, after a warning, on none. Without \a statusTarget the status
    //! texts go nowhere; \a statusSlot is written as the SLOT() or SIGNAL() macro writes it.
    RangeSelectorTool(Graph *graph, const QObject *statusTarget = nullptr,
                      const char *statusSlot = "");
    ~RangeSelectorTool() override;

    int rtti() const override { return RangeSelector; }

    //! Null only when no curve had points at the start.
    QwtPlotCurve *selectedCurve() const { return m_selectedCurve; }
    const QwtPlotMarker &activeMarker() const { return m_activeMarker; }
    const QwtPlotMarker &inactiveMarker() const { return m_inactiveMarker; }
    int activePoint() const { return m_activePoint; }
    int inactivePoint() const { return m_inactivePoint; }
    //! The smaller and the larger x of the two cursors.
    double minXValue() const;
    double maxXValue() const;

    //! Puts the cursors on the first and last point of \a curve; nothing for a curve without
    //! points or the selected one. The caller replots.
    void setSelectedCurve(QwtPlotCurve *curve);
    //! Puts the active cursor on point \a point of the selected curve. The caller replots.
    void setActivePoint(int point);
    //! The cursors exchange their roles; the range stays.
    void switchActiveMarker();
    //! The side of the active cursor and its point, as the status line shows them.
    void emitStatusText();
    //! Whether the key was used.
    bool keyEventFilter(QKeyEvent *event);
    bool eventFilter(QObject *object, QEvent *event) override;

signals:
    void statusText(const QString &text);
    void changed();

public slots:
    //! A click at the canvas pixel \a pos: on a point of the selected curve the active cursor
    //! goes there; on another curve's point that curve is selected, the active cursor on the
    //! point and the other one on the curve's far end.
    virtual void pointSelected(const QPoint &pos);

protected:
    void append(const QPoint &pos) override;

private:
    //! Sets \a marker on point \a point of the selected curve and onto the plot.
    void placeMarker(QwtPlotMarker &marker, int point);
    //! Moves the active cursor by \a step points round the end of the curve.
    void stepActivePoint(int step);
    //! Moves the selector to the next curve with points in the direction \a step.
    void selectNextCurve(int step);
    //! The index of a point of \a curve at \a x, searched from \a point on as the click on
    //! another curve needs it: the farthest match \a forward, the nearest one backward.
    static int pointAtX(const QwtPlotCurve *curve, int point, double x, bool forward);

    QwtPlotMarker m_activeMarker;
    QwtPlotMarker m_inactiveMarker;
    int m_activePoint = 0;
    int m_inactivePoint = 0;
    QwtPlotCurve *m_selectedCurve = nullptr;
};

#endif // RANGESELECTORTOOL_H
