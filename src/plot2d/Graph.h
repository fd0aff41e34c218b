#ifndef GRAPH_H
#define GRAPH_H

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

class Column;
class Plot;
class PlotToolInterface;
class QwtPlotZoomer;
class ScalePicker;

/**
 * \brief One 2D plot layer: a widget filled by its plot widget, with the pickers that turn
 * mouse input on the axes into requests, two zoomers and at most one active tool.
 *
 * A graph window holds one or more layers. A layer tells its window what happened through
 * signals (changes as modifiedGraph(), requests for dialogs and menus by name) and builds only
 * the menus of its own axes.
 *
 * Axes are named in three ways. The plot widget and most operations use the plot axis ids
 * (0 left, 1 right, 2 bottom, 3 top); the scale picker, the selected axis, showAxisDialog(int)
 * and axisDblClicked(int) use scale alignments (0 bottom, 1 top, 2 left, 3 right, axis id =
 * (alignment + 2) mod 4 and back); lists of axis titles use the order bottom, left, top,
 * right, which mapToQwtAxis() turns into axis ids.
 */
class Graph : public QWidget
{
    Q_OBJECT
    // Plot items take their antialiasing from here when they are inserted.
    Q_PROPERTY(bool antialiasing READ antialiasing WRITE setAntialiasing)

public:
    //! A layer without \a name is called "graph".
    explicit Graph(QWidget *parent = nullptr, const QString &name = QString(),
                   Qt::WindowFlags flags = {});
    ~Graph() override;

    Plot *plotWidget() const { return m_plot; }
    ScalePicker *scalePicker() const { return m_scalePicker; }

    //! The axis id of \a index in the order bottom, left, top, right; -1 for any other index.
    static int mapToQwtAxis(int index);
    //! The name of the graph window that holds the layer (the parent of its parent).
    QString parentPlotName() const;

    PlotToolInterface *activeTool() const { return m_activeTool; }
    //! Deletes the active tool and makes \a tool (which may be null) the active one.
    void setActiveTool(PlotToolInterface *tool);

    // These arrive with the range selector tool.
    bool enableRangeSelectors(const QObject *statusTarget = nullptr, const char *statusSlot = "");
    bool rangeSelectorsEnabled() const;
    //! The smaller x value of the range selector's cursors; 0.0 without a range selector.
    double selectedXStartValue() const;
    //! The larger x value of the range selector's cursors; 0.0 without a range selector.
    double selectedXEndValue() const;

    bool zoomOn() const;

    //! -1 when no marker is selected.
    int selectedMarkerKey() const { return m_selectedMarker; }
    bool markerSelected() const { return m_selectedMarker >= 0; }
    //! Selects the marker key \a key, which need not belong to a marker.
    void setSelectedMarker(int key, bool add = false);
    //! Drops every selection: the marker, and the title or labels of an axis.
    void deselect();

    //! While on, a click on the canvas adds a text.
    bool drawTextActive() const { return m_drawTextOn; }
    void drawText(bool on);
    //! While on, a drag on the canvas adds a line, with an arrow head when drawArrow().
    bool drawLineActive() const { return m_drawLineOn; }
    bool drawArrow() const { return m_drawArrowOn; }
    //! Switching line drawing off reports drawLineEnded(true).
    void drawLine(bool on, bool arrow = false);

    void setMargin(int margin);
    //! Frames the plot widget in \a color; changes nothing when width and colour are the
    //! current ones. Reports nothing.
    void setFrame(int width = 1, const QColor &color = Qt::black);
    void setBackgroundColor(const QColor &color);
    void setCanvasBackground(const QColor &color);

    bool framed() const;
    int canvasFrameWidth() const;
    QColor canvasFrameColor() const;
    //! Off takes the frame away (width 0, black).
    void drawCanvasFrame(bool on, int width, const QColor &color);
    //! On sets the frame's width; off changes nothing.
    void drawCanvasFrame(bool on, int width);
    //! Reads the width (field 1) and colour name (field 2) of a project line; a shorter line
    //! changes nothing. Reports nothing.
    void drawCanvasFrame(const QStringList &fields);

    bool antialiasing() const { return m_antialiasing; }
    //! With \a update, redraws the items already on the plot (spectrograms keep theirs).
    void setAntialiasing(bool on = true, bool update = true);

    //! A new layer ignores resize events.
    bool ignoresResizeEvents() const { return m_ignoreResizeEvents; }
    void setIgnoreResizeEvents(bool ignore) { m_ignoreResizeEvents = ignore; }
    //! With autoscaled fonts the texts grow and shrink with the layer's height.
    bool autoscaleFonts() const { return m_autoscaleFonts; }
    void setAutoscaleFonts(bool on) { m_autoscaleFonts = on; }
    //! Multiplies the point sizes of the axis numbers, the axis titles and the title.
    void scaleFonts(double factor);

    //! The step last asked of \a axis (an axis id); 0.0 lets the scale engine choose.
    double axisStep(int axis) const { return m_axisSteps.value(axis); }
    //! Whether a change of data rescales the axes.
    void enableAutoscaling(bool on) { m_autoscale = on; }
    //! The right axis (\a axis 1) takes the scale of the left one and the top axis (3) that
    //! of the bottom one, unless something is plotted on it.
    void updateSecondaryAxis(int axis);

public slots:
    //! Reports the layer as selected and gives it the keyboard focus.
    void activateGraph();
    void notifyChanges();
    void replot();

    void zoom(bool on);
    void zoomOut();
    void zoomed(const QRectF &rect);
    //! Ends zooming, line drawing and the active tool; text drawing stays as it is.
    void disableTools();

    void deselectMarker();

    //! Scales every axis to its data again.
    void setAutoScale();
    //! Keeps the steps the engine chose for the bottom and left axes when autoscaling is off.
    void updateScale();

    //! The menu of the title of the axis at scale \a alignment.
    void showAxisTitleMenu(int alignment);
    //! The menu of the scale of the axis at \a alignment.
    void showAxisContextMenu(int alignment);

    // These act on the axis whose menu is open.
    void removeAxisTitle();
    void copyAxisTitle();
    void cutAxisTitle();
    void showAxisDialog();
    void showScaleDialog();
    void hideSelectedAxis();
    void showGrids();

    //! Switches the major and minor grid lines of both directions.
    void showGrid();
    //! Switches the major and minor grid lines across the axis at scale \a alignment: the
    //! vertical lines for the bottom and top axes, the horizontal ones for left and right.
    void showGrid(int alignment);

signals:
    void selectedGraph(Graph *layer);
    void closedGraph();
    void drawTextOff();
    void drawLineEnded(bool ended);
    void cursorInfo(const QString &text);
    void showPlotDialog(int curveKey);
    void createTable(const QString &caption, const QString &legend, const QList<Column *> &columns);
    void viewImageDialog();
    void viewTextDialog();
    void viewLineDialog();
    void viewTitleDialog();
    void modifiedGraph();
    void hiddenPlot(QWidget *window);
    void showLayerButtonContextMenu();
    void showContextMenu();
    void showCurveContextMenu(int curveKey);
    void showMarkerPopupMenu();
    void showAxisDialog(int alignment);
    void axisDblClicked(int alignment);
    void xAxisTitleDblClicked();
    void yAxisTitleDblClicked();
    void rightAxisTitleDblClicked();
    void topAxisTitleDblClicked();
    void createIntensityTable(const QString &imageFileName);
    void dataRangeChanged();
    void showFitResults(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    //! Tab selects the next marker key, whether or not a marker has it.
    bool focusNextPrevChild(bool next) override;

private:
    //! The plot axis id of the axis whose menu is open.
    int selectedQwtAxis() const;
    void emitAxisTitleDblClicked(int alignment);
    void setZoomBases();

    Plot *m_plot;
    QwtPlotZoomer *m_zoomers[2];
    ScalePicker *m_scalePicker;
    PlotToolInterface *m_activeTool = nullptr;
    bool m_antialiasing = true;
    bool m_autoscaleFonts = false;
    bool m_ignoreResizeEvents = true;
    bool m_autoscale = true;
    bool m_drawTextOn = false;
    bool m_drawLineOn = false;
    bool m_drawArrowOn = false;
    //! A scale alignment, set when an axis menu opens.
    int m_selectedAxis = -1;
    int m_selectedMarker = -1;
    QVector<double> m_axisSteps;
};

#endif // GRAPH_H
