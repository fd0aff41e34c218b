#ifndef GRAPH_H
#define GRAPH_H

#include "plot2d/CurveLayout.h"
#include "plot2d/LineLook.h"
#include "plot2d/TakenCurves.h"
#include "plot2d/TextLook.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QMap>
#include <QPageLayout>
#include <QPageSize>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <qwt_plot_item.h>

#include <functional>
#include <memory>
#include <vector>

class ApplicationWindow;
class ArrowMarker;
class CanvasPicker;
class Column;
class DataCurve;
class ImageMarker;
class Legend;
class Matrix;
class MatrixLookup;
class PictureExporter;
class Plot;
class PlotToolInterface;
class QBrush;
class QFont;
class QPaintDevice;
class QPainter;
class QPen;
class QTimer;
class QwtErrorPlotCurve;
class QwtPlotCurve;
class QwtPlotMarker;
class QwtPlotZoomer;
class QwtSymbol;
class RangeSelectorTool;
class ScaleDraw;
class ScalePicker;
class SelectionMoveResizer;
class Spectrogram;
class Table;
class TitlePicker;

/**
 * \brief One 2D plot layer: a widget filled by its plot widget, with the pickers that turn
 * mouse input on the canvas, the title and the axes into requests, two zoomers and at most
 * one active tool.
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
    // What a layer took comes back through the layer, which knows the places.
    friend class TakenCurves;
    // Plot items take their antialiasing from here when they are inserted.
    Q_PROPERTY(bool antialiasing READ antialiasing WRITE setAntialiasing)

public:
    //! A layer without \a name is called "graph".
    explicit Graph(QWidget *parent = nullptr, const QString &name = QString(),
                   Qt::WindowFlags flags = {});
    ~Graph() override;

    Plot *plotWidget() const { return m_plot; }
    ScalePicker *scalePicker() const { return m_scalePicker; }
    TitlePicker *titlePicker() const { return m_titlePicker; }

    //! The axis id of \a index in the order bottom, left, top, right; -1 for any other index.
    static int mapToQwtAxis(int index);
    //! The name of the graph window that holds the layer (the parent of its parent).
    QString parentPlotName() const;

    PlotToolInterface *activeTool() const { return m_activeTool; }
    //! Deletes the active tool and makes \a tool (which may be null) the active one; the range
    //! selector is off while a tool is active.
    void setActiveTool(PlotToolInterface *tool);

    //! Ends every tool, then starts a range selector, whose changed() the layer reports as
    //! dataRangeChanged(); \a statusTarget and \a statusSlot receive its status texts.
    bool enableRangeSelectors(const QObject *statusTarget = nullptr, const char *statusSlot = "");
    bool rangeSelectorsEnabled() const;
    //! Null without a range selector.
    RangeSelectorTool *rangeSelectorTool() const;
    //! The smaller x value of the range selector's cursors; 0.0 without a range selector.
    double selectedXStartValue() const;
    //! The larger x value of the range selector's cursors; 0.0 without a range selector.
    double selectedXEndValue() const;

    bool zoomOn() const;

    //! -1 when no marker is selected.
    int selectedMarkerKey() const { return m_selectedMarker; }
    bool markerSelected() const { return m_selectedMarker >= 0; }
    //! Selects the marker key \a key, which need not belong to a marker. A listed marker
    //! gets the selection frame; with \a add it joins the frame there is, and without, a
    //! marker already framed keeps the frame as it is.
    void setSelectedMarker(int key, bool add = false);
    //! Drops every selection: the marker, the title's frame, and the title or labels of an
    //! axis.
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
    //! Multiplies the point sizes of the texts and the legend, the axis numbers, the axis
    //! titles and the title.
    void scaleFonts(double factor);

    // Axes and scales. Axes are axis ids; lists in axis id order hold one entry per axis, and
    // project lines are lists of fields whose first field is the line's key unless said
    // otherwise. Project-line setters report nothing.

    //! How the labels of an axis are written.
    enum AxisType {
        Numeric = 0,
        Txt = 1, //!< texts of a worksheet column at their 1-based row numbers
        Day = 2,
        Month = 3,
        Time = 4,
        Date = 5,
        ColHeader = 6, //!< names of a worksheet's Y columns at their 0-based indexes
        DateTime = 22
    };

    //! Also puts the axis against the canvas (margin 0).
    void enableAxis(int axis, bool on = true);
    void enableAxes(const QVector<bool> &axesOn);
    //! Field i + 1, non-zero for on, is axis i.
    void enableAxes(const QStringList &fields);
    QVector<bool> enabledAxes() const;
    //! Applies every option of the axis dialog at once; changes nothing, and reports nothing,
    //! when every option is as it is. \a formatInfo and \a table serve the label type \a type;
    //! \a format and \a prec are a numeric format code and precision, or a name style.
    void showAxis(int axis, int type, const QString &formatInfo, Table *table, bool axisOn,
                  int majTicksType, int minTicksType, bool labelsOn, const QColor &axisColor,
                  int format, int prec, int rotation, int baselineDist, const QString &formula,
                  const QColor &labelsColor);

    QString axisTitle(int axis) const;
    //! The titles in the order bottom, left, top, right.
    QStringList scalesTitles() const;
    QFont axisTitleFont(int axis) const;
    //! Invalid for an axis outside 0..3.
    QColor axisTitleColor(int axis) const;
    //! Qt alignment flags.
    int axisTitleAlignment(int axis) const;
    //! Field i is the colour name of axis i - 1.
    void setAxesTitleColor(const QStringList &fields);
    //! Field i + 1 is the alignment of axis i.
    void setAxesTitlesAlignment(const QStringList &fields);

    //! Every axis's title and numbers fonts, without a replot.
    void initFonts(const QFont &titleFont, const QFont &numbersFont);
    //! The numbers font.
    QFont axisFont(int axis) const;
    void setAxisFont(int axis, const QFont &font);
    // Colour names, entry i for axis i (no key): the axis line and ticks, and the numbers.
    void setAxesColors(const QStringList &colors);
    void setAxesNumColors(const QStringList &colors);
    QStringList axesColors() const;
    QStringList axesNumColors() const;
    QColor axisColor(int axis) const;
    QColor axisNumbersColor(int axis) const;

    // Tick lengths are shared by all axes; tick types are ScaleDraw::TickStyle values.
    int minorTickLength() const;
    int majorTickLength() const;
    void setAxisTicksLength(int axis, int majTicksType, int minTicksType, int minLength,
                            int majLength);
    //! Keeps each axis's tick types.
    void setTicksLength(int minLength, int majLength);
    //! Also lays the axes out anew and reports the change.
    void changeTicksLength(int minLength, int majLength);
    //! Nothing when the types are the current ones; a type drawn outward gets the shared
    //! lengths back.
    void setMajorTicksType(const QList<int> &types);
    void setMinorTicksType(const QList<int> &types);
    //! Entry i (no key) is the type of axis i; nothing else changes.
    void setMajorTicksType(const QStringList &types);
    void setMinorTicksType(const QStringList &types);
    //! Entry i (no key) "1" shows the labels of axis i.
    void setEnabledTickLabels(const QStringList &labelsOn);
    //! "1" or "0" per axis.
    QStringList enabledTickLabels() const;
    //! The bottom and top labels turn their ends to the axis; left and right keep theirs.
    void setAxisLabelRotation(int axis, int rotation);
    //! In whole degrees.
    int labelsRotation(int axis) const;

    //! \a format 0 automatic, 1 decimal, 2 scientific, 3 powers of ten; \a formula turns the
    //! tick values into the values shown.
    void setLabelsNumericFormat(int axis, int format, int prec = 6,
                                const QString &formula = QString());
    //! Entries 2 axis and 2 axis + 1 (no key) are the format and precision; only for numeric
    //! labels that are shown.
    void setLabelsNumericFormat(int axis, const QStringList &formats);
    void setLabelsNumericFormat(const QStringList &formats);
    //! \a type Time, Date or DateTime; \a formatInfo is the origin, ";" and a Qt pattern.
    void setLabelsDateTimeFormat(int axis, int type, const QString &formatInfo);
    //! \a format is a ScaleDraw::NameStyle value.
    void setLabelsDayFormat(int axis, int format);
    void setLabelsMonthFormat(int axis, int format);
    //! The valid rows of a worksheet column; nothing for a column outside a worksheet.
    void setLabelsTextFormat(int axis, const Column *column, int startRow, int endRow);
    //! All rows of the column \a columnName (a full name will do) of \a table.
    void setLabelsTextFormat(int axis, Table *table, const QString &columnName);
    void setLabelsColHeaderFormat(int axis, Table *table);
    //! AxisType values.
    QList<int> axesType() const;
    //! What the label type reads from: a full column name, a name style, origin and pattern,
    //! or a worksheet name; empty for an axis outside 0..3.
    QString axisFormatInfo(int axis) const;
    QStringList axesLabelsFormatInfo() const;
    // Formulas are kept without a redraw.
    QStringList getAxesFormulas() const;
    //! Entries past the fourth are ignored; missing ones are empty.
    void setAxesFormulas(const QStringList &formulas);
    void setAxisFormula(int axis, const QString &formula);

    //! The distance of each axis from the canvas.
    void setAxesBaseline(const QList<int> &margins);
    //! Takes the key off \a fields.
    void setAxesBaseline(QStringList &fields);
    QList<int> axesBaseline() const;
    void setAxesLinewidth(int width);
    //! Without a redraw.
    void loadAxesLinewidth(int width);
    bool axesBackbones() const { return m_drawAxesBackbone; }
    void drawAxesBackbones(bool on);
    //! Shows or hides the line of every axis and reports the change.
    void applyAxesBackbones(bool on);
    //! Any text but "1" hides the axis lines, without a replot.
    void loadAxesOptions(const QString &backbones);

    //! A \a type other than 0 is a base-10 logarithmic scale, on which limits at or below 0
    //! give way to the positive part of the data. The scale no longer follows the data, and a
    //! left or bottom scale passes on to its secondary axis.
    void setScale(int axis, double start, double end, double step = 0.0, int majorTicks = 5,
                  int minorTicks = 5, int type = 0, bool inverted = false);

    // Markers, title and legend. Every decoration is a marker of the plot under its marker
    // key; the layer lists the keys by kind, and one text marker may be its legend. Pixels
    // are canvas pixels.

    //! The kinds of decoration, as the copy buffer records them.
    enum MarkerType { None = -1, Text = 0, Arrow = 1, Image = 2 };

    //! Marker keys of the text markers, the legend among them.
    QList<int> textMarkerKeys() const { return m_textMarkerKeys; }
    QList<int> lineMarkerKeys() const { return m_lineMarkerKeys; }
    QList<int> imageMarkerKeys() const { return m_imageMarkerKeys; }
    // The plot's marker under the key as that kind, whatever the key lists say; null when
    // there is none.
    Legend *textMarker(int key) const;
    ArrowMarker *arrow(int key) const;
    ImageMarker *imageMarker(int key) const;
    bool hasLegend() const { return m_legendKey >= 0; }
    Legend *legend() const;

    //! Null when nothing is selected or no marker has the selected key.
    QwtPlotMarker *selectedMarkerPtr() const;
    bool arrowMarkerSelected() const { return m_lineMarkerKeys.contains(m_selectedMarker); }
    bool imageMarkerSelected() const { return m_imageMarkerKeys.contains(m_selectedMarker); }

    //! A new legend at (10, 10) listing the curves, in the text defaults; it is not selected.
    //! A legend there was before stays as an ordinary text marker.
    Legend *newLegend();
    //! A text marker with \a text and the text defaults at (5, 5); it becomes the selected
    //! marker, without a frame, not the legend. Nothing is repainted or reported.
    Legend *newLegend(const QString &text);
    //! A text marker with the current date and time, at the top centre of the canvas.
    void addTimeStamp();
    //! A copy of \a source at its scale position; it becomes the selected marker, without a
    //! frame. Returns its key.
    int insertTextMarker(const Legend *source);
    //! A text marker from the fields of a project line: scale position, font, colours, frame
    //! style, angle and the text lines from field 14 on. Not selected; returns its key.
    int insertTextMarker(const QStringList &fields);
    //! insertTextMarker() that becomes the legend.
    void insertLegend(const QStringList &fields);
    //! Takes the legend off the plot and deletes it; nothing is repainted or reported.
    void removeLegend();

    //! A copy of \a source at its scale position, not selected; nothing is repainted or
    //! reported.
    void addArrow(const ArrowMarker *source);
    //! A line from the fields of a project line: scale ends, pen, arrow flags and, where
    //! present, the heads.
    void addArrow(const QStringList &fields);
    //! The picture of \a fileName at the canvas's top-left corner, no larger than the canvas
    //! in either direction; null, after a warning, for a file that does not exist.
    ImageMarker *addImage(const QString &fileName);
    //! A copy of \a source at its scale rectangle; null for a null source.
    ImageMarker *addImage(const ImageMarker *source);
    //! A picture from the fields of a project line: file name and scale rectangle; a warning
    //! and nothing else for a file that does not exist.
    void insertImageMarker(const QStringList &fields);

    // These change the selected marker, when there is one, and report the change.
    void updateTextMarker(const QString &text, int angle, int frameStyle, const QFont &font,
                          const QColor &textColor, const QColor &backgroundColor);
    void updateImageMarker(int x, int y, int width, int height);
    //! Asks for the intensity table of the selected picture.
    void showIntensityTable();

    //! Removes the selected marker from the plot and reports the change.
    void removeMarker();
    void cutMarker();
    //! Fills the copy buffer with the kind and corners of the selected marker; the caller
    //! adds a text's options.
    void copyMarker();
    //! Adds a marker from the copy buffer, unselected: a line 10 pixels right of and below the
    //! copied one, a picture or text at the mouse cursor when it is over the canvas, else 20
    //! pixels right of and below the copied corner.
    void pasteMarker();
    MarkerType copiedMarkerType() const { return m_copied.type; }
    //! From the copied start to the copied end, both corners included.
    QRect copiedMarkerRect() const { return QRect(m_copied.start, m_copied.end); }
    void setCopiedMarkerType(MarkerType type) { m_copied.type = type; }
    void setCopiedMarkerEnds(const QPoint &start, const QPoint &end);
    void setCopiedTextOptions(int frameStyle, const QString &text, const QFont &font,
                              const QColor &textColor, const QColor &backgroundColor);
    void setCopiedArrowOptions(int width, Qt::PenStyle style, const QColor &color, bool startArrow,
                               bool endArrow, int headLength, int headAngle, bool filledHead);
    void setCopiedImageName(const QString &fileName) { m_copied.fileName = fileName; }

    // Defaults of the markers created from now on.
    void setTextMarkerDefaults(int frameStyle, const QFont &font, const QColor &textColor,
                               const QColor &backgroundColor);
    int textMarkerDefaultFrame() const { return m_textMarkerDefaults.frameStyle; }
    QFont defaultTextMarkerFont() const { return m_textMarkerDefaults.font; }
    QColor textMarkerDefaultColor() const { return m_textMarkerDefaults.textColor; }
    QColor textMarkerDefaultBackground() const { return m_textMarkerDefaults.backgroundColor; }
    void setArrowDefaults(int width, const QColor &color, Qt::PenStyle style, int headLength,
                          int headAngle, bool filledHead);
    int arrowDefaultWidth() const { return m_arrowDefaults.width; }
    QColor arrowDefaultColor() const { return m_arrowDefaults.color; }
    Qt::PenStyle arrowLineDefaultStyle() const { return m_arrowDefaults.style; }
    int arrowHeadDefaultLength() const { return m_arrowDefaults.headLength; }
    int arrowHeadDefaultAngle() const { return m_arrowDefaults.headAngle; }
    bool arrowHeadDefaultFill() const { return m_arrowDefaults.filledHead; }

    //! One "\c{n}" line per curve n but error bars and spectrograms.
    QString legendText() const;
    //! One "\p{n}" line per point of the first curve.
    QString pieLegendText() const;
    //! Appends a line for the newest curve, named \a name, to the legend.
    void addLegendItem(const QString &name);
    //! Takes the line of the curve at \a index out of the legend and numbers the later
    //! curves' lines one lower.
    void removeLegendItem(int index) { takeLegendLines(index); }
    //! Keeps the lines and pictures at their place on the canvas after the axes changed, and
    //! the texts too while their place lies within the axes.
    void updateMarkersBoundingRect();

    //! The title's text; reported, not replotted.
    void setTitle(const QString &text);
    void setTitleFont(const QFont &font);
    void setTitleColor(const QColor &color);
    //! \a flags holds Qt alignment flags.
    void setTitleAlignment(int flags);
    //! On gives the title \a font and the text "Title"; nothing is reported.
    void initTitle(bool on, const QFont &font);
    //! The title is selected while it has the keyboard focus.
    bool titleSelected() const;
    //! Selects the title, activating the layer unless the plot has the focus, and deselects
    //! the marker.
    void selectTitle();
    //! Blanks a selected title; nothing otherwise.
    void removeTitle();
    void copyTitle();
    void cutTitle();
    void showTitleContextMenu();

    //! Tab selects the next marker key, whether or not a marker has it. Public, so that the
    //! graph window can hand Tab on to its active layer.
    bool focusNextPrevChild(bool next) override;

    //! The step last asked of \a axis (an axis id); 0.0 lets the scale engine choose.
    double axisStep(int axis) const { return m_axisSteps.value(axis); }
    //! Whether a change of data rescales the axes.
    bool autoscaling() const { return m_autoscale; }
    void enableAutoscaling(bool on) { m_autoscale = on; }
    //! The right axis (\a axis 1) takes the scale of the left one and the top axis (3) that
    //! of the bottom one, unless something is plotted on it or it carries a spectrogram's
    //! colour bar.
    void updateSecondaryAxis(int axis);

    // Curves. The layer keeps its curves and spectrograms in one list of plot items; an index
    // is a position in that list, in insertion order. Each item is recorded with a CurveType
    // and with the key under which the plot widget holds it.

    //! The kinds of plot, as project files, templates and settings number them.
    enum CurveType {
        Line = 0,
        Scatter = 1,
        LineSymbols = 2,
        VerticalBars = 3,
        Area = 4,
        Pie = 5,
        VerticalDropLines = 6,
        Spline = 7,
        HorizontalSteps = 8,
        Histogram = 9,
        HorizontalBars = 10,
        VectXYXY = 11,
        ErrorBars = 12,
        Box = 13,
        VectXYAM = 14,
        VerticalSteps = 15,
        ColorMap = 16,
        GrayMap = 17,
        ContourMap = 18,
        Function = 19 //!< a curve's own type only: the layer records function curves as Line
    };

    //! The number of items.
    int curves() const { return int(m_curveKeyList.size()); }
    //! The recorded type and the plot widget's key of each item.
    QVector<int> curveTypeList() const { return m_curveTypeList; }
    QVector<int> curveKeyList() const { return m_curveKeyList; }
    //! \a index must hold an item.
    int curveKey(int index) const { return m_curveKeyList.at(index); }
    //! -1 for an index without an item.
    int curveType(int index) const { return m_curveTypeList.value(index, -1); }
    //! True for a layer whose only item is a pie.
    bool isPiePlot() const;

    // Look-ups give null or -1 where nothing answers.
    QwtPlotItem *plotItem(int index) const;
    //! Null for a spectrogram.
    QwtPlotCurve *curve(int index) const;
    QwtPlotCurve *curve(const QString &title) const;
    int plotItemIndex(const QwtPlotItem *item) const;
    int curveIndex(const QwtPlotCurve *curve) const;
    int curveIndex(int key) const { return int(m_curveKeyList.indexOf(key)); }
    //! The first item with that title.
    int curveIndex(const QString &title) const { return int(plotItemsList().indexOf(title)); }
    //! The titles of all items, of the curves among them, and of the curves an analysis can
    //! work on (all but error bars).
    QStringList plotItemsList() const;
    QStringList curvesList() const;
    QStringList analysableCurvesList() const;
    int visibleCurves() const;
    //! The first data curve with the plot association of the master of \a errorBars.
    DataCurve *masterCurve(const QwtErrorPlotCurve *errorBars) const;
    //! The first data curve over the columns of these full names.
    DataCurve *masterCurve(const QString &xColumnName, const QString &yColumnName) const;

    // The curve the range selector is on: -1 or empty without a range selector.
    int selectedCurveID() const;
    int selectedCurveIndex() const;
    QString selectedCurveTitle() const;
    //! The first and last x of the curve at \a index and its number of points; with the range
    //! selector on it, the x of its cursors, smaller first, and the number of points between
    //! them. 0, with \a start and \a end untouched, for a curve without points.
    int range(int index, double *start, double *end) const;

    //! A thin black solid line without symbol or fill.
    static CurveLayout initCurveLayout();
    //! The look of a new curve of plot type \a style, one of \a newCurves inserted together
    //! (0 for a curve added on its own), in a colour and with a symbol the layer's curves do not
    //! have yet. For bars inserted together, the gap and offset of the layer's last curve, when
    //! it is a bar curve, place it beside the others.
    CurveLayout initCurveLayout(int style, int newCurves = 0);
    //! A colour index and a symbol index that the items do not use yet, or for a layer that
    //! ends with error bars, the colour of their master.
    void guessUniqueCurveLayout(int &colorIndex, int &symbolIndex) const;
    //! The toolkit brush style of a fill pattern index; solid for an index outside the table,
    //! so that a damaged file still gives a pattern that can be saved again.
    static Qt::BrushStyle getBrushStyle(int style);
    //! The symbol index that an older numbering's \a style stands for.
    static int obsoleteSymbolStyle(int style);

    // The layer's section of the project text (GraphProjectText.cpp). Every writer returns
    // whole lines, each ended by a line break. The lines are a key and fields separated by
    // tabs; the project reader recognises a line by its key alone, so the order of the lines
    // is what ties them together: the axes are enabled before their baselines are set, the
    // axis formulas and shown tick labels stand before the label formats, those before the
    // label types, and the curve lines follow the item order, because the reader styles the
    // item that each of them made at a running item index.

    //! The whole "<graph>" section; \a asTemplate leaves out every curve line, error-bar
    //! line, pie line and spectrogram block. Throws std::runtime_error "pattern out of range"
    //! for a pie whose fill is none of the fourteen patterns.
    QString saveToString(bool asTemplate = false) const;
    //! "PlotTitle": text with "<br>" for its line breaks, colour, alignment flags.
    QString saveTitle() const;
    //! The axis titles bottom, left, top, right, each followed by a tab, and a line break:
    //! the fields of the "AxesTitles" line, which has line breaks as "<br>" too.
    QString saveScaleTitles() const;
    QString saveEnabledAxes() const;
    QString saveAxesTitleColors() const;
    //! An axis that is not shown writes 4, centred.
    QString saveAxesTitleAlignement() const;
    //! "TitleFont", then "ScaleFont" (axis titles) and "AxisFont" (numbers) with the axis id
    //! as the last character of the key.
    QString saveFonts() const;
    QString saveEnabledTickLabels() const;
    QString saveAxesBaseline() const;
    //! "AxesColors" and "AxesNumberColors".
    QString saveAxesColors() const;
    //! "CanvasFrame", only when the canvas has a frame, and "CanvasBackground".
    QString saveCanvas() const;
    //! A line, or a block, for each item in item order; a pie layer writes its pie line only.
    //! Items that no reader could make again (curves without worksheet columns, error bars
    //! without master, a pie beside other items, which has no line of its own) are left out.
    QString saveCurves() const;
    //! The layout of the curve at \a index, its symbol pen width where its type has one and
    //! the fields of its type, each followed by a tab; \a index must hold a curve.
    QString saveCurveLayout(int index) const;
    //! The "PieCurve" line of the first item, which must be a pie; throws as saveToString().
    QString savePieCurveLayout() const;
    //! One "scale" line per axis id: the lower bound first whatever the direction.
    QString saveScale() const;
    //! An "<AxisFormula pos=...>" block for each axis with a formula.
    QString saveAxesFormulas() const;
    QString saveLabelsFormat() const;
    //! "AxisType": each axis's AxisType, and but for Numeric ";" and its format information.
    QString saveAxesLabelsType() const;
    //! "MajorTicks" and "MinorTicks"; an axis that is not shown writes Out.
    QString saveTicksType() const;
    //! The bottom axis, then the top one.
    QString saveLabelsRotation() const;
    //! The pictures, then the lines, then the texts in their list orders; the legend writes
    //! "<legend>" where the other texts write "<text>".
    //! A template's legend keeps no line for the curves it leaves out.
    QString saveMarkers(bool asTemplate) const;

    //! The name of a pen style in the project text; "SolidLine" for a style without one.
    static QString penStyleName(Qt::PenStyle style);
    //! The pen style of a name the project text uses; solid for any other name.
    static Qt::PenStyle getPenStyle(const QString &name);
    //! 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot; solid for any other index.
    static Qt::PenStyle getPenStyle(int style);

    // Copy, print and export of the whole layer (GraphCopy.cpp, GraphExport.cpp). Every
    // picture is the plot widget's: its size is that of images and of a vector file's custom
    // page, whatever the size of the window.

    //! Draws the whole plot into \a source, by default the plot's own rectangle, scaled so
    //! that \a source fills \a target, by default the plot's size, or fits into it with
    //! \a keepAspect.
    void exportPainter(QPainter &painter, bool keepAspect = false, const QRect &source = QRect(),
                       const QSize &target = QSize()) const;
    //! exportPainter() of a painter on \a device, with the device's size as the target.
    void exportPainter(QPaintDevice &device, bool keepAspect = false,
                       const QRect &source = QRect()) const;
    //! The smallest standard page that holds \a rect, in pixels of \a printer, with 2 mm
    //! to spare on every side; A5 for a rectangle larger than every page.
    static QPageSize::PageSizeId minPageSize(const QPaintDevice &printer, const QRect &rect);
    //! Whether printing stretches the plot to the page, else it is printed at its size.
    bool scaleOnPrint() const { return m_scaleOnPrint; }
    //! Whether printing draws crop marks around the plot.
    bool printCropmarksEnabled() const { return m_printCropmarks; }
    //! Prints the plot on the page of \a painter's device as print() does once a printer is
    //! chosen.
    void printPage(QPainter *painter) const;

public slots:
    //! Makes this new, empty layer a copy of \a source: its look, axes, scales, label
    //! formats, items and markers. Position, size, the print flags, the resize and autoscale
    //! flags, the marker defaults, tools, zoom and selection stay this layer's own. \a parent
    //! is the main window, which copied function curves compute in.
    void copy(ApplicationWindow *parent, const Graph *source);

    void setScaleOnPrint(bool on) { m_scaleOnPrint = on; }
    void printCropmarks(bool on) { m_printCropmarks = on; }
    //! Asks for a printer, in landscape for a plot at least as wide as high, and prints.
    void print();
    //! Draws the plot into \a rect of \a painter.
    void print(QPainter *painter, const QRect &rect) const;
    //! An image of the plot on the clipboard.
    void copyImage();
    //! The exports answer false, after a message naming the file, when it could not be
    //! written; a file of that name is then left as it was.
    //! \a format as PictureExporter::exportImage() takes it.
    bool exportImage(const QString &fileName, int quality = -1,
                     const QByteArray &format = QByteArray());
    //! PDF, PostScript or EPS by the name (VectorPrinter::format()). \a resolution does not
    //! change the file: the printer draws at the screen's resolution, which the plot's fonts
    //! are measured in.
    bool exportVector(const QString &fileName, int resolution = 0, bool color = true,
                      bool keepAspect = true, QPageSize::PageSizeId pageSize = QPageSize::Custom,
                      QPageLayout::Orientation orientation = QPageLayout::Portrait);
    //! Titled with the layer's object name.
    bool exportSVG(const QString &fileName);
    //! One of the exports, chosen by the name as PictureExporter::exportToFile() does.
    bool exportToFile(const QString &fileName);

    //! Reports the layer as selected and gives it the keyboard focus.
    void activateGraph();
    void notifyChanges();
    void replot();

    //! The zoomer on the side of a spectrogram's colour bar stays off.
    void zoom(bool on);
    void zoomOut();
    void zoomed(const QRectF &rect);
    //! Ends zooming, line drawing, the active tool and the range selector; text drawing
    //! stays as it is.
    void disableTools();

    void deselectMarker();

    //! Scales every axis to its data again.
    void setAutoScale();
    //! Keeps the steps the engine chose for the bottom and left axes when autoscaling is off.
    void updateScale();
    //! Redraws after a change of data, rescaling unless autoscaling is off or zoom or a tool
    //! is on.
    void updatePlot();

    // Axis titles: text, font and alignment redraw, colour only reports.
    void setAxisTitle(int axis, const QString &text);
    void setXAxisTitle(const QString &text);
    void setYAxisTitle(const QString &text);
    void setRightAxisTitle(const QString &text);
    void setTopAxisTitle(const QString &text);
    void setAxisTitleFont(int axis, const QFont &font);
    void setXAxisTitleFont(const QFont &font);
    void setYAxisTitleFont(const QFont &font);
    void setRightAxisTitleFont(const QFont &font);
    void setTopAxisTitleFont(const QFont &font);
    void setAxisTitleColor(int axis, const QColor &color);
    void setXAxisTitleColor(const QColor &color);
    void setYAxisTitleColor(const QColor &color);
    void setRightAxisTitleColor(const QColor &color);
    void setTopAxisTitleColor(const QColor &color);
    //! \a alignment holds Qt alignment flags.
    void setAxisTitleAlignment(int axis, int alignment);
    void setXAxisTitleAlignment(int alignment);
    void setYAxisTitleAlignment(int alignment);
    void setRightAxisTitleAlignment(int alignment);
    void setTopAxisTitleAlignment(int alignment);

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

    // Curves. These change what is drawn without a replot unless said otherwise.

    //! A curve of the full column names \a xColumnName and \a yColumnName of \a table over
    //! the rows from \a startRow to \a endRow (a negative end is the last row), black and
    //! solid; replots. False for a style with a creator of its own, or when the columns give
    //! no point.
    bool insertCurve(Table *table, const QString &xColumnName, const QString &yColumnName,
                     int style, int startRow = 0, int endRow = -1);
    //! The column over its X column; reports the change.
    bool insertCurve(Table *table, const QString &columnName, int style, int startRow = 0,
                     int endRow = -1);
    //! The column over the column at \a xColumn, on all rows.
    bool insertCurve(Table *table, int xColumn, const QString &columnName, int style);
    //! A curve of each named column that is not an error column, each in its own colour and
    //! symbol, then error bars of each error column on the first Y column of the list (or the
    //! worksheet's Y column for it); stops at the first that fails. Pies, boxes, histograms
    //! and vectors go to their own creators and answer true. Replots once all are in.
    bool insertCurvesList(Table *table, const QStringList &names, int style, int lineWidth,
                          int symbolSize, int startRow = 0, int endRow = -1);
    //! Appends an item made elsewhere, such as the result of an analysis.
    void insertPlotItem(QwtPlotItem *item, int type);

    void updateCurveLayout(int index, const CurveLayout *layout);
    //! \a style is a connection code of CurveLayout, or 6 for steps that rise first. Codes 5,
    //! 6 and 3 record the curve as a spline, rising steps and steps; the others change only
    //! the drawing, so a spline drawn straight stays a spline on record. A negative code
    //! changes nothing.
    void setCurveStyle(int index, int style);
    //! The connection code that the project text keeps for \a curve recorded as \a type:
    //! one above the toolkit's style, 5 for splines and 6 for steps that rise first.
    static int connectCode(const QwtPlotCurve *curve, int type);
    //! The code of setCurveStyle() that draws \a curve as it is drawn now, whatever its
    //! recorded type: a spline drawn with straight lines gives 1.
    static int drawnConnectCode(const QwtPlotCurve *curve);
    void setCurveSymbol(int index, const QwtSymbol &symbol);
    void setCurvePen(int index, const QPen &pen);
    void setCurveBrush(int index, const QBrush &brush);

    //! Reports the change.
    void showCurve(int index, bool visible = true);
    //! Reloads the curve at \a index on every row of its table, replots and reports.
    void setCurveFullRange(int index);
    // Changing, removing and following curves (GraphCurveUpdates.cpp).

    //! Whether \a curve, a data or bar curve, may become a line, symbol, area, step, drop-line
    //! or bar curve of type \a type.
    bool canConvertTo(QwtPlotCurve *curve, int type) const;
    //! Between lines, symbols, areas, steps and drop lines the curve stays and only its type
    //! changes; to or from bars it is rebuilt at the same index under a new key, without its
    //! error bars. With \a update it takes the look of a new curve of that type and the layer
    //! replots. Nothing for other types, nor for bars of a curve that is no data curve.
    void setCurveType(int index, int type, bool update = true);
    //! Takes the item at \a index and its error bars out of the layer without destroying
    //! them at once, and reports the change.
    void removeCurve(int index);
    //! The first item titled \a title.
    void removeCurve(const QString &title);

    // Curves that follow the worksheets they show; columns go by their full names.
    //! Removes the items titled \a name and the data curves that have \a name among the
    //! columns of their plot association, with their error bars; replots when any went.
    void removeCurves(const QString &name);
    //! As removeCurves(), but the items go into \a taken as they are, with their legend lines,
    //! to come back by TakenCurves::giveBack().
    void takeCurves(const QString &name, TakenCurves &taken);
    //! The spectrograms of \a matrix into \a taken, as takeCurves() does.
    void takeSpectrograms(const Matrix *matrix, TakenCurves &taken);
    //! Data curves and the legend follow the rename of the worksheet (with \a table) or of
    //! the column \a oldName to \a newName, as whole names only; nothing is reloaded.
    void updateCurveNames(const QString &oldName, const QString &newName, bool table = true);
    //! Reloads the curves of \a table that use the column \a columnName. A column that became
    //! text or date-times where its axis shows other labels takes its curves away instead.
    //! Without any change nothing is redrawn or rescaled.
    void updateCurvesData(Table *table, const QString &columnName);
    //! The same for all columns of \a columnNames at once: each curve reloads once, and the
    //! layer is redrawn once.
    void updateCurvesOfColumns(Table *table, const QStringList &columnNames);
    //! Whether some curve has more than two points, as analyses need; warns when not.
    bool validCurvesDataSize();
    //! Restores the cursor and warns that the columns \a emptyColumns were not plotted.
    static void showPlotErrorMessage(QWidget *parent, const QStringList &emptyColumns);

    // Special plots (GraphSpecialPlots.cpp). Negative end rows are the last row.

    //! Turns the layer into a pie layer, without axes or title, and adds a pie of the column
    //! \a name with a percentage label per slice; no pie when no row gives a number.
    void plotPie(Table *table, const QString &name, int startRow = 0, int endRow = -1);
    //! A pie as the project text describes it: no labels, the legend as it is, no replot.
    void plotPie(Table *table, const QString &name, const QPen &pen, int brush, int size,
                 int firstColor, int startRow = 0, int endRow = -1, bool visible = true);
    //! Empties the list and the legend of a pie layer; the percentage labels stay.
    void removePie();
    //! A histogram of each numeric column of \a names; false when none was made.
    bool plotHistogram(Table *table, const QStringList &names, int startRow = 0, int endRow = -1);
    //! A box of each column of \a names at x = 1, 2, ..., each in the next colour, and
    //! column names on the bottom and top axes.
    void plotBoxDiagram(Table *table, const QStringList &names, int startRow = 0, int endRow = -1);
    //! A box from the fields of a project line; the reader applies the line's layout.
    void openBoxDiagram(Table *table, const QStringList &fields);
    //! Vectors of the X column, the Y column (the title) and the two end columns of
    //! \a columns, which must be four; \a style VectXYXY or VectXYAM.
    void plotVectorCurve(Table *table, const QStringList &columns, int style, int startRow = 0,
                         int endRow = -1);
    //! Restyles the vectors at \a index; both end column names change the end columns.
    void updateVectorsLayout(int index, const QColor &color, int width, int arrowLength,
                             int arrowAngle, bool filled, int position,
                             const QString &xEndColName = QString(),
                             const QString &yEndColName = QString());
    //! Neither replots nor reports.
    void setBarsGap(int index, int gapPercent, int offset);
    //! Error bars of the column \a errColName of \a errTable on the data curve of these X and
    //! Y columns, \a type 0 for errors of X and 1 for errors of Y; false without that curve.
    //! Bars of an empty error column join the layer without points.
    bool addErrorBars(const QString &xColName, const QString &yColName, Table *errTable,
                      const QString &errColName, int type = 1, int width = 1, int cap = 8,
                      const QColor &color = Qt::black, bool through = true, bool minus = true,
                      bool plus = true);
    //! On the first curve titled \a yColName that is no error-bar curve.
    bool addErrorBars(const QString &yColName, Table *errTable, const QString &errColName,
                      int type = 1, int width = 1, int cap = 8, const QColor &color = Qt::black,
                      bool through = true, bool minus = true, bool plus = true);
    //! Nothing when everything is as it is.
    void updateErrorBars(QwtErrorPlotCurve *errorBars, bool xErr, int width, int cap,
                         const QColor &color, bool plus, bool minus, bool through);

    //! A function curve of \a formulas over \a ranges (start, end) in \a points points,
    //! titled \a title or by generateFunctionName(); false, adding nothing, when it does not
    //! evaluate. \a type is a FunctionCurve::FunctionType.
    bool addFunctionCurve(ApplicationWindow *parent, int type, const QStringList &formulas,
                          const QString &var, const QList<double> &ranges, int points,
                          const QString &title = QString());
    //! From the project text: "type,title,variable,start,end", then one formula, or two for
    //! other than plain functions.
    bool insertFunctionCurve(ApplicationWindow *parent, const QStringList &funcSpec, int points);
    //! True at once when nothing changes; false, with the curve as it was, when the new
    //! settings do not evaluate or \a index holds no function curve.
    bool modifyFunctionCurve(ApplicationWindow *parent, int index, int type,
                             const QStringList &formulas, const QString &var,
                             const QList<double> &ranges, int points);
    //! The first of \a name followed by 1, 2, ... that titles no function curve.
    QString generateFunctionName(const QString &name = tr("F")) const;

    //! Marks \a curve, which its creator appended, as the result of a fit.
    void addFitCurve(QwtPlotCurve *curve);
    //! Removes every fit curve from the layer and replots.
    void deleteFitCurves();
    QList<QwtPlotCurve *> fitCurvesList() const { return m_fitCurveList; }

    //! Asks for a worksheet of the points of \a curve, through the signal createTable(), when
    //! someone listens.
    void createTable(const QwtPlotCurve *curve);
    //! Of the curve titled \a curveName.
    void createTable(const QString &curveName);

    // Spectrograms.

    //! Adds the spectrogram of a block of the project text, given the lines between
    //! "<spectrogram>" and "</spectrogram>", on the matrix that its first line names; nothing
    //! when \a matrices has no such matrix. A block cut short keeps what it holds. Reports
    //! nothing and does not replot.
    void restoreSpectrogram(const MatrixLookup *matrices, const QStringList &lines);
    //! A colour map (ColorMap), grey scale (GrayMap) or contour lines (ContourMap) of
    //! \a matrix over its coordinates, with a colour bar on the right axis but for contours;
    //! nothing for other types.
    void plotSpectrogram(Matrix *matrix, int type);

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
    //! The worksheets, columns and matrices that the items name may have changed: an item
    //! joined or left the layer, or its columns were renamed.
    void curveNamesChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    //! The plot axis id of the axis whose menu is open.
    int selectedQwtAxis() const;
    void emitAxisTitleDblClicked(int alignment);
    void setZoomBases();

    // Axes and scales.
    //! Gives \a draw the scale of \a axis and puts it in place of the axis's draw.
    void installScaleDraw(int axis, ScaleDraw *draw, bool labelsOn = true);
    //! Without a replot.
    void showAxesBackbones(bool on);
    //! Replots after a change of data, rescaling every axis to it with \a autoscale; the
    //! markers and the secondary axes follow.
    void redrawData(bool autoscale);
    //! updateMarkersBoundingRect() without its replot.
    void placeMarkers();
    //! Column names of the worksheet \a tableName at their column indexes.
    void setColHeaderLabels(int axis, const QString &tableName, const QMap<int, QString> &labels);

    // Curves.
    static constexpr int defaultCurveLineWidth = 1;
    //! insertCurvesList() of the kinds that insertCurve() makes.
    bool insertCurvesWithErrorBars(Table *table, const QStringList &names, int style, int lineWidth,
                                   int symbolSize, int startRow, int endRow);
    //! Records \a item as the last one, of type \a type.
    void appendItem(QwtPlotItem *item, int type);
    //! The first data curve whose plot association is \a association.
    DataCurve *curveWithAssociation(const QString &association) const;
    //! The items that removeCurves() of \a name removes.
    QList<QwtPlotItem *> itemsNaming(const QString &name) const;
    //! removeCurve() without curveNamesChanged(); false when there is no item at \a index.
    bool removeItem(int index);
    //! Takes \a item, the item at \a index, out of the plot and the layer's lists; \a errorBars
    //! is the item when it is an error-bar curve, which leaves its master. The legend and
    //! curveNamesChanged() are the caller's. The caller owns the item.
    std::unique_ptr<QwtPlotItem> detachItem(int index, QwtPlotItem *item,
                                            QwtErrorPlotCurve *errorBars);
    //! Takes the item at \a index into \a taken, after the error bars that it is master of.
    void takeItem(int index, TakenCurves &taken);
    //! Puts a taken item back at its place; error bars whose master is gone are dropped.
    void putBack(TakenCurves::Item &taken);
    //! The legend lines of the curve at \a index, which leave the legend, and the later
    //! curves' lines numbered one lower; nothing for error bars but the numbering.
    QList<TakenCurves::LegendLine> takeLegendLines(int index);
    //! The inverse of takeLegendLines(): the lines of a curve that is back at \a index.
    void putLegendLines(int index, const QList<TakenCurves::LegendLine> &lines);
    //! Keeps a removed item until the event loop runs again, so that an operation of the
    //! item that led to its removal can finish.
    void keepUntilIdle(QwtPlotItem *item);
    //! The curve of the range selector left the items at \a index: the selector goes to the
    //! nearest curve that can carry it, the one before first, or goes itself.
    void moveRangeSelectorFrom(int index);
    //! A percentage text beside each slice of \a pie, which fills the canvas.
    void labelPieSlices(const QwtPlotCurve *pie);

    // Spectrograms.
    QList<const Spectrogram *> spectrograms() const;

    // Markers, title and legend.
    //! What copyMarker() and the main window leave for pasteMarker(). A text takes the
    //! line's colour: the buffer keeps one colour for both.
    struct CopiedMarker {
        MarkerType type = None;
        QPoint start;
        QPoint end;
        QString fileName;
        QString text;
        QFont font;
        int frameStyle = 0;
        QColor backgroundColor;
        LineLook line;
        bool startArrow = false;
        bool endArrow = false;
    };
    // Each puts a new marker on the plot and lists its key as the last of its kind.
    Legend *appendTextMarker();
    ArrowMarker *appendLine(const LineLook &look, bool startArrow, bool endArrow);
    ImageMarker *appendImage(const QString &fileName);
    //! Selects \a key and drops the frame, which a marker just made does not need.
    void selectWithoutFrame(int key);
    void applyTextDefaults(Legend *marker) const;
    //! False, after a warning, for an empty name or a file that does not exist.
    static bool imageFileFound(const QString &fileName);
    //! Where a pasted text or picture goes.
    QPoint pastePosition() const;
    //! The menu of a title: cut, copy, delete and the properties.
    void execTitleMenu(void (Graph::*cut)(), void (Graph::*copy)(), void (Graph::*remove)(),
                       const std::function<void()> &properties);

    Plot *m_plot;
    QwtPlotZoomer *m_zoomers[2];
    CanvasPicker *m_canvasPicker;
    TitlePicker *m_titlePicker;
    ScalePicker *m_scalePicker;
    PlotToolInterface *m_activeTool = nullptr;
    QPointer<RangeSelectorTool> m_rangeSelector;
    bool m_antialiasing = true;
    bool m_autoscaleFonts = false;
    bool m_ignoreResizeEvents = true;
    bool m_autoscale = true;
    bool m_drawTextOn = false;
    bool m_drawLineOn = false;
    bool m_drawArrowOn = false;
    //! A scale alignment, set when an axis menu opens.
    int m_selectedAxis = -1;
    QVector<double> m_axisSteps;
    QList<int> m_axesTypes{Numeric, Numeric, Numeric, Numeric};
    QStringList m_axesFormatInfo{QString(), QString(), QString(), QString()};
    QStringList m_axesFormulas{QString(), QString(), QString(), QString()};
    bool m_drawAxesBackbone = true;

    // Markers, title and legend.
    int m_selectedMarker = -1;
    QPointer<SelectionMoveResizer> m_markersFrame;
    QList<int> m_textMarkerKeys;
    QList<int> m_lineMarkerKeys;
    QList<int> m_imageMarkerKeys;
    int m_legendKey = -1;
    TextLook m_textMarkerDefaults;
    LineLook m_arrowDefaults;
    CopiedMarker m_copied;

    // Curves.
    QVector<int> m_curveTypeList;
    QVector<int> m_curveKeyList;
    //! The plot's item under each key of m_curveKeyList, at the same index.
    QVector<QwtPlotItem *> m_items;
    std::vector<std::unique_ptr<QwtPlotItem>> m_removedItems;
    //! Lets the removed items go once the event loop is idle; a timer costs less to start
    //! than a posted call, which wakes the loop.
    QTimer *m_removedItemsTimer;
    //! Not owned: the curves are the layer's items.
    QList<QwtPlotCurve *> m_fitCurveList;

    // Copy, print and export.
    //! Each step of copy() in its order.
    void copyLook(const Graph *source);
    void copyAxes(const Graph *source);
    void copyItems(ApplicationWindow *parent, const Graph *source);
    //! A new curve of \a source's own kind on its worksheet, columns and rows, with its kind's
    //! settings; null for error bars whose master this layer lacks.
    QwtPlotCurve *newCurveLike(ApplicationWindow *parent, const QwtPlotCurve *source) const;
    void copySpectrogram(const Spectrogram *source, int type);
    void copyLabelFormats(const Graph *source);
    void copyScales(const Graph *source);
    void copyTicks(const Graph *source);
    void copyMarkers(const Graph *source);
    PictureExporter exporter();

    bool m_scaleOnPrint = true;
    bool m_printCropmarks = false;
};

#endif // GRAPH_H
