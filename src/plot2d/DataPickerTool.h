#ifndef DATAPICKERTOOL_H
#define DATAPICKERTOOL_H

#include "plot2d/PlotToolInterface.h"

#include <QPoint>
#include <QPointF>

#include <qwt_plot_marker.h>
#include <qwt_plot_picker.h>

class DataCurve;
class Graph;
class QKeyEvent;
class QwtPlotCurve;

/**
 * \brief The data reader: selects data points of a layer's curves with the mouse or the keys
 * and shows their worksheet cells; in its move and remove modes it also edits those cells.
 *
 * A selected point carries a yellow ring and a red cross. In move mode a press picks the
 * nearest point, a drag moves it (only up and down with Ctrl held, only sideways with Alt)
 * and the release writes the new values into the point's row, one undo step per changed
 * cell; the keys 1 to 9 but 5 move it by 5 pixels at once. In remove mode a double click
 * empties the point's Y cell. A double click, Return or Enter confirms the selected point
 * with selected(), which tools that ask for a point listen to.
 */
class DataPickerTool : public QwtPlotPicker, public PlotToolInterface
{
    Q_OBJECT

public:
    enum Mode { Display = 0, Move = 1, Remove = 2 };
    enum MoveMode { FreeMove = 0, VerticalMove = 1, HorizontalMove = 2 };

    //! Without \a statusTarget the status texts go nowhere; \a statusSlot is written as the
    //! SLOT() or SIGNAL() macro writes it. Numbers are written with as many digits as the
    //! user's settings ask (General/DecimalDigits).
    DataPickerTool(Graph *graph, Mode mode, const QObject *statusTarget = nullptr,
                   const char *statusSlot = "");
    ~DataPickerTool() override;

    int rtti() const override { return DataPicker; }
    Mode mode() const { return m_mode; }
    //! Null when nothing is selected.
    QwtPlotCurve *selectedCurve() const { return m_selectedCurve; }
    int selectedPoint() const { return m_selectedPoint; }

    //! Selects point \a point of \a curve; a null curve clears the selection.
    void setSelection(QwtPlotCurve *curve, int point);
    //! Empties the Y cell of the selected point, then clears the selection.
    void removePoint();
    //! In move mode, moves the selected point by (\a dx, \a dy) pixels and writes it; false
    //! without a selection.
    bool moveBy(int dx, int dy);
    //! Whether the key was used.
    bool keyEventFilter(QKeyEvent *event);
    bool eventFilter(QObject *object, QEvent *event) override;

signals:
    void statusText(const QString &text);
    void selected(QwtPlotCurve *curve, int point);

protected:
    //! Selects the point nearest to \a pos, within 4 pixels; the picker's selection holds the
    //! point's own pixel.
    void append(const QPoint &pos) override;
    //! Drags the selected point in move mode.
    void move(const QPoint &pos) override;
    //! Writes a dragged point in move mode.
    bool end(bool ok = true) override;
    QwtText trackerTextF(const QPointF &pos) const override;
    //! Ctrl and Alt steer a drag, so a press and a release with them pick as without.
    void transition(const QEvent *event) override;

private:
    //! Selects a point of the next selectable curve in the direction \a step, at the same
    //! index as far as it has points; nothing without a selection.
    void selectNextCurve(int step);
    //! Selects the next point of the selected curve in the direction \a step, round its
    //! end; without a selection, the first point of the first or last selectable curve.
    void selectNextPoint(int step);
    //! The selected point's place.
    QPointF selectedValue() const;
    //! Where the move target puts the selected point. A coordinate whose pixel did not move
    //! keeps its value, so that neither a click nor a move along one axis rounds the other
    //! value to the pixel grid.
    QPointF targetValue() const;
    //! \a value as the worksheet's X and Y cells hold it: horizontal bars lay the Y values
    //! along the x axis.
    QPointF cellValues(const QPointF &value) const;
    //! The point's 1-based row, or 1-based index for a point without a row of its own.
    int pointNumber() const;
    void showMarkerAt(const QPointF &value);
    //! Writes the moved point into its worksheet row.
    void writeMovedPoint();
    //! Shows the selected point where its curve has it now, which a reload may have changed;
    //! the selection goes when the point went.
    void followSelectedPoint();
    //! The selected point's curve as a worksheet curve whose row and both columns are there;
    //! null after telling the user, in the status line, that the point has no cells.
    DataCurve *editableCurve(int &row, int &xColumn, int &yColumn);
    //! The warning that non-numeric columns cannot be edited.
    void warnNotNumeric();

    QwtPlotMarker m_selectionMarker;
    Mode m_mode;
    QwtPlotCurve *m_selectedCurve = nullptr;
    int m_selectedPoint = 0;
    MoveMode m_moveMode = FreeMove;
    //! The canvas pixel the selected point is dragged to.
    QPoint m_moveTarget;
    int m_digits;
};

#endif // DATAPICKERTOOL_H
