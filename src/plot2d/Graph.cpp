/*
 * Runs one plot layer: it owns the plot widget, the pickers on its canvas, title and scales, and
 * two zoomers, and turns their signals into its own signals and edits. Zooming, line drawing, the
 * active tool and the range selectors are interaction modes that disableTools() ends together.
 * updateScale() settles the bottom and left axes first and then has updateSecondaryAxis() copy
 * them to the top and right axes that nothing else uses. The axis menus leave the clicked axis in
 * m_selectedAxis, from which the edit slots without arguments work.
 */
#include "plot2d/Graph.h"

#include "plot2d/CanvasPicker.h"
#include "plot2d/Grid.h"
#include "plot2d/Legend.h"
#include "plot2d/Plot.h"
#include "plot2d/PlotToolInterface.h"
#include "plot2d/RangeSelectorTool.h"
#include "plot2d/ScalePicker.h"
#include "plot2d/Spectrogram.h"
#include "plot2d/TitlePicker.h"
#include "widgets/WaitCursor.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QResizeEvent>
#include <QTimer>

#include <qwt_picker_machine.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_layout.h>
#include <qwt_plot_marker.h>
#include <qwt_plot_zoomer.h>
#include <qwt_scale_engine.h>
#include <qwt_scale_widget.h>
#include <qwt_transform.h>

#include <memory>
#include <typeinfo>

namespace {

// With replot set, the zoomer replots the plot before it takes its zoom base, so the base comes
// from up-to-date scales.
QwtPlotZoomer *newZoomer(int xAxis, int yAxis, QWidget *canvas, bool replot)
{
    auto *zoomer = new QwtPlotZoomer(xAxis, yAxis, canvas, replot);
    zoomer->setStateMachine(new QwtPickerDragRectMachine);
    zoomer->setRubberBand(QwtPicker::RectRubberBand);
    zoomer->setTrackerMode(QwtPicker::AlwaysOff);
    return zoomer;
}

// Callers use the result unchecked, so the plot's canvas has to be a QwtPlotCanvas.
QwtPlotCanvas *plotCanvas(const Plot *plot)
{
    return qobject_cast<QwtPlotCanvas *>(const_cast<QWidget *>(plot->canvas()));
}

// Judges by the transformation, not the engine's class, so a subclass that also maps
// logarithmically counts.
bool isLogarithmic(const QwtScaleEngine *engine)
{
    // Every call hands out a new transformation.
    const std::unique_ptr<QwtTransform> transform(engine->transformation());
    return dynamic_cast<const QwtLogTransform *>(transform.get()) != nullptr;
}

//! Whether \a engine is as a new linear or \a logarithmic engine, \a inverted or not, is.
bool isFreshEngine(const QwtScaleEngine *engine, bool logarithmic, bool inverted)
{
    // Through a reference to a polymorphic object typeid gives the run-time class, so a subclass
    // of either engine does not count as fresh.
    const QwtScaleEngine &kind = *engine;
    const QwtScaleEngine::Attributes attributes =
        inverted ? QwtScaleEngine::Inverted : QwtScaleEngine::NoAttribute;
    // New linear and logarithmic engines share the same base, reference and margins, so one linear
    // engine is the model for both.
    static const QwtLinearScaleEngine fresh;
    return typeid(kind) == (logarithmic ? typeid(QwtLogScaleEngine) : typeid(QwtLinearScaleEngine))
           && engine->attributes() == attributes && engine->base() == fresh.base()
           && engine->reference() == fresh.reference()
           && engine->lowerMargin() == fresh.lowerMargin()
           && engine->upperMargin() == fresh.upperMargin();
}

QFont scaled(QFont font, double factor)
{
    font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

} // namespace

Graph::Graph(QWidget *parent, const QString &name, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_axisSteps(QwtPlot::axisCnt, 0.0)
{
    setObjectName(name.isEmpty() ? QStringLiteral("graph") : name);

    m_plot = new Plot(this);
    // A single shot of 0 ms fires once control is back in the event loop, so what m_removedItems
    // holds outlasts the handler that is running when the timer is started.
    m_removedItemsTimer = new QTimer(this);
    m_removedItemsTimer->setSingleShot(true);
    m_removedItemsTimer->setInterval(0);
    connect(m_removedItemsTimer, &QTimer::timeout, this, [this] { m_removedItems.clear(); });
    // Before the zoomers: the canvas's newest event filter runs first, so the zoomers see
    // every press before the picker consumes it.
    m_canvasPicker = new CanvasPicker(this);
    m_titlePicker = new TitlePicker(m_plot);
    m_scalePicker = new ScalePicker(m_plot);

    // The first zoomer's replot gives every axis its scale: the second takes its base from it.
    m_zoomers[0] = newZoomer(QwtPlot::xBottom, QwtPlot::yLeft, m_plot->canvas(), true);
    m_zoomers[0]->setRubberBandPen(QPen(Qt::black));
    m_zoomers[1] = newZoomer(QwtPlot::xTop, QwtPlot::yRight, m_plot->canvas(), false);
    // Zoomers are enabled from their construction on; the layer starts with zooming off and the
    // arrow cursor.
    zoom(false);

    setGeometry(0, 0, 500, 400);
    setFocusPolicy(Qt::StrongFocus);
    // Focus given to the layer, as activateGraph() does, goes on to the plot.
    setFocusProxy(m_plot);
    setMouseTracking(true);

    connect(m_canvasPicker, &CanvasPicker::selectPlot, this, &Graph::activateGraph);
    connect(m_canvasPicker, &CanvasPicker::drawTextOff, this, &Graph::drawTextOff);
    connect(m_canvasPicker, &CanvasPicker::viewImageDialog, this, &Graph::viewImageDialog);
    connect(m_canvasPicker, &CanvasPicker::viewTextDialog, this, &Graph::viewTextDialog);
    connect(m_canvasPicker, &CanvasPicker::viewLineDialog, this, &Graph::viewLineDialog);
    connect(m_canvasPicker, &CanvasPicker::showPlotDialog, this, &Graph::showPlotDialog);
    connect(m_canvasPicker, &CanvasPicker::showMarkerPopupMenu, this, &Graph::showMarkerPopupMenu);
    connect(m_canvasPicker, &CanvasPicker::modified, this, &Graph::modifiedGraph);
    connect(m_titlePicker, &TitlePicker::showTitleMenu, this, &Graph::showTitleContextMenu);
    connect(m_titlePicker, &TitlePicker::doubleClicked, this, &Graph::viewTitleDialog);
    connect(m_titlePicker, &TitlePicker::removeTitle, this, &Graph::removeTitle);
    connect(m_titlePicker, &TitlePicker::clicked, this, &Graph::selectTitle);
    // Slots run in the order of their connection: the layer is activated before its marker is
    // deselected.
    connect(m_scalePicker, &ScalePicker::clicked, this, &Graph::activateGraph);
    connect(m_scalePicker, &ScalePicker::clicked, this, &Graph::deselectMarker);
    connect(m_scalePicker, &ScalePicker::axisDblClicked, this, &Graph::axisDblClicked);
    connect(m_scalePicker, &ScalePicker::axisTitleRightClicked, this, &Graph::showAxisTitleMenu);
    connect(m_scalePicker, &ScalePicker::axisRightClicked, this, &Graph::showAxisContextMenu);
    connect(m_scalePicker, &ScalePicker::xAxisTitleDblClicked, this, &Graph::xAxisTitleDblClicked);
    connect(m_scalePicker, &ScalePicker::yAxisTitleDblClicked, this, &Graph::yAxisTitleDblClicked);
    connect(m_scalePicker, &ScalePicker::rightAxisTitleDblClicked, this,
            &Graph::rightAxisTitleDblClicked);
    connect(m_scalePicker, &ScalePicker::topAxisTitleDblClicked, this,
            &Graph::topAxisTitleDblClicked);
    // Connected for the bottom and left zoomer alone, so a drag that zooms both pairs of axes
    // reports one change, not two.
    connect(m_zoomers[0], &QwtPlotZoomer::zoomed, this, &Graph::zoomed);
}

// The tool goes first, as it may work on the canvas; the plot goes while the layer's members
// are still whole.
Graph::~Graph()
{
    setActiveTool(nullptr);
    delete m_rangeSelector;
    delete m_titlePicker;
    delete m_scalePicker;
    delete m_canvasPicker;
    delete m_plot;
}

// The index order is bottom, left, top, right, which differs from Qwt's own axis numbers: index 0
// gives xBottom, which is 2. Callers must check for -1 before they use the result as an axis.
int Graph::mapToQwtAxis(int index)
{
    switch (index) {
    case 0:
        return QwtPlot::xBottom;
    case 1:
        return QwtPlot::yLeft;
    case 2:
        return QwtPlot::xTop;
    case 3:
        return QwtPlot::yRight;
    default:
        return -1;
    }
}

// The window is the parent of the layer's parent; without either, the name is empty.
QString Graph::parentPlotName() const
{
    const QObject *window = parent() ? parent()->parent() : nullptr;
    return window ? window->objectName() : QString();
}

void Graph::activateGraph()
{
    emit selectedGraph(this);
    setFocus();
}

void Graph::notifyChanges()
{
    emit modifiedGraph();
}

void Graph::replot()
{
    m_plot->replot();
}

// Takes ownership of the tool and deletes the one before it; null just ends the current tool. The
// range selectors rest while a tool is active and work again after null.
void Graph::setActiveTool(PlotToolInterface *tool)
{
    // Setting the current tool again must stop here, or it would be deleted and then kept as a
    // dangling pointer.
    if (tool == m_activeTool)
        return;
    delete m_activeTool;
    m_activeTool = tool;
    if (m_rangeSelector)
        m_rangeSelector->setEnabled(!tool);
}

// Each mode is tested before it is ended, because drawLine(false) emits drawLineEnded(true) even
// when no line was being drawn. The range selector goes last, as setActiveTool() still enables it;
// its guarded pointer then turns null, which rangeSelectorsEnabled() reads.
void Graph::disableTools()
{
    if (zoomOn())
        zoom(false);
    if (drawLineActive())
        drawLine(false);
    setActiveTool(nullptr);
    delete m_rangeSelector;
}

// The tools go first, an earlier range selector among them, so there is at most one. The result is
// true in every case.
bool Graph::enableRangeSelectors(const QObject *statusTarget, const char *statusSlot)
{
    disableTools();
    m_rangeSelector = new RangeSelectorTool(this, statusTarget, statusSlot);
    connect(m_rangeSelector, &RangeSelectorTool::changed, this, &Graph::dataRangeChanged);
    return true;
}

bool Graph::rangeSelectorsEnabled() const
{
    return !m_rangeSelector.isNull();
}

RangeSelectorTool *Graph::rangeSelectorTool() const
{
    return m_rangeSelector;
}

// 0 without range selectors, which a selected value of 0 looks just like; rangeSelectorsEnabled()
// tells them apart.
double Graph::selectedXStartValue() const
{
    return m_rangeSelector ? m_rangeSelector->minXValue() : 0.0;
}

double Graph::selectedXEndValue() const
{
    return m_rangeSelector ? m_rangeSelector->maxXValue() : 0.0;
}

// One enabled zoomer is enough, since zoom(true) leaves the other one off when a colour bar uses
// one of its axes.
bool Graph::zoomOn() const
{
    return m_zoomers[0]->isEnabled() || m_zoomers[1]->isEnabled();
}

void Graph::zoom(bool on)
{
    // Both are switched first and the colour bars' zoomers are turned off after that; in the other
    // order this loop would enable them again.
    for (QwtPlotZoomer *zoomer : m_zoomers)
        zoomer->setEnabled(on);
    // A colour bar's axis shows values, not positions to zoom into.
    for (const Spectrogram *spectrogram : spectrograms()) {
        const int axis = spectrogram->colorScaleAxis();
        // A zoomer serves a pair of axes: a colour bar on the right axis turns off the second
        // zoomer, and with it zooming on the top axis.
        m_zoomers[axis == QwtPlot::yRight || axis == QwtPlot::xTop ? 1 : 0]->setEnabled(false);
    }
    QWidget *canvas = m_plot->canvas();
    // A hot spot of -1, -1 puts the cursor's active point in the middle of the lens picture.
    if (on)
        canvas->setCursor(QCursor(QPixmap(QStringLiteral(":/lens.xpm")), -1, -1));
    else
        canvas->setCursor(Qt::ArrowCursor);
}

// Goes back one step in each zoom stack, not to the base at once. The top and right axes are then
// matched to the primary ones again, unless curves or a colour bar use them.
void Graph::zoomOut()
{
    for (QwtPlotZoomer *zoomer : m_zoomers)
        zoomer->zoom(-1);
    updateSecondaryAxis(QwtPlot::xTop);
    updateSecondaryAxis(QwtPlot::yRight);
}

void Graph::zoomed(const QRectF &)
{
    emit modifiedGraph();
}

// Takes the present scales as the bases without a replot, so the scales must be up to date before
// the call.
void Graph::setZoomBases()
{
    for (QwtPlotZoomer *zoomer : m_zoomers)
        zoomer->setZoomBase(false);
}

void Graph::deselect()
{
    deselectMarker();
    m_scalePicker->deselect();
    m_titlePicker->setSelected(false);
}

void Graph::drawText(bool on)
{
    m_plot->canvas()->setCursor(on ? Qt::IBeamCursor : Qt::ArrowCursor);
    m_drawTextOn = on;
}

// The arrow setting is stored when switching off too, so drawLine(false) resets it to the
// argument's default if none is given.
void Graph::drawLine(bool on, bool arrow)
{
    m_drawLineOn = on;
    m_drawArrowOn = arrow;
    if (!on)
        emit drawLineEnded(true);
}

void Graph::setAutoScale()
{
    // Large curves take a while to measure and draw.
    const WaitCursor waitCursor;
    for (int axis = 0; axis < QwtPlot::axisCnt; ++axis)
        m_plot->setAxisAutoScale(axis);
    // Autoscaling is worked out in the replot, so the zoom bases can be taken only after it;
    // updateScale() then fixes the new ranges if the layer does not autoscale.
    m_plot->replot();
    setZoomBases();
    updateScale();
    // The drawing of the new scales is the slow part; it happens under the wait cursor.
    m_plot->repaint();
    emit modifiedGraph();
}

// Replots twice: the first pass settles the bottom and left scales that updateSecondaryAxis()
// copies, the second draws the copies.
void Graph::updateScale()
{
    // Setting an explicit scale switches Qwt's autoscaling off for the axis, so the range now
    // shown stays when the data change.
    if (!m_autoscale) {
        for (const int axis : {int(QwtPlot::xBottom), int(QwtPlot::yLeft)}) {
            const QwtScaleDiv division = m_plot->axisScaleDiv(axis);
            const QList<double> ticks = division.ticks(QwtScaleDiv::MajorTick);
            // Major ticks at 0, 20 and 40 give a step of 20. The ticks of an inverted axis
            // descend, hence the absolute value; with fewer than two ticks the step is 0, which
            // lets Qwt choose one.
            const double step = ticks.size() > 1 ? qAbs(ticks[1] - ticks[0]) : 0.0;
            m_plot->setAxisScale(axis, division.lowerBound(), division.upperBound(), step);
        }
    }
    m_plot->replot();
    updateMarkersBoundingRect();
    updateSecondaryAxis(QwtPlot::xTop);
    updateSecondaryAxis(QwtPlot::yRight);
    m_plot->replot();
}

// Makes the top axis mirror the bottom one, or the right axis the left one. An axis with a colour
// bar or a curve of its own keeps its scale, as does one whose primary axis is hidden.
void Graph::updateSecondaryAxis(int axis)
{
    for (const Spectrogram *spectrogram : spectrograms()) {
        if (spectrogram->colorScaleAxis() == axis)
            return;
    }
    for (const QwtPlotItem *item : m_plot->curves()) {
        if ((axis == QwtPlot::yRight && item->yAxis() == QwtPlot::yRight)
            || (axis == QwtPlot::xTop && item->xAxis() == QwtPlot::xTop))
            return;
    }

    const int primary = axis == QwtPlot::yRight ? QwtPlot::yLeft : QwtPlot::xBottom;
    if (!m_plot->axisEnabled(primary))
        return;

    const QwtScaleEngine *primaryEngine = m_plot->axisScaleEngine(primary);
    const bool logarithmic = isLogarithmic(primaryEngine);
    const bool inverted = primaryEngine->testAttribute(QwtScaleEngine::Inverted);
    // A new engine lays the axis out again: the one in place stays when it is what a new one
    // would be.
    if (!isFreshEngine(m_plot->axisScaleEngine(axis), logarithmic, inverted)) {
        QwtScaleEngine *engine = logarithmic ? static_cast<QwtScaleEngine *>(new QwtLogScaleEngine)
                                             : new QwtLinearScaleEngine;
        engine->setAttribute(QwtScaleEngine::Inverted, inverted);
        // The plot takes ownership of the engine and deletes the old one.
        m_plot->setAxisScaleEngine(axis, engine);
    }
    // The division is copied after the engine is in place, since a new engine lays the axis out
    // again; the step goes along so that both axes keep the same one.
    m_plot->setAxisScaleDiv(axis, m_plot->axisScaleDiv(primary));
    m_axisSteps[axis] = m_axisSteps[primary];

    const QwtScaleWidget *primaryScale = m_plot->axisWidget(primary);
    // Equal minimum distances at the ends keep the ticks of both axes opposite each other even
    // when their labels need different room.
    m_plot->axisWidget(axis)->setMinBorderDist(primaryScale->startBorderDist(),
                                               primaryScale->endBorderDist());
}

// Scale alignments run bottom, top, left, right, Qwt's axes left, right, bottom, top, so a shift
// by two maps them: 0 (bottom) gives 2 (xBottom), and 3 (right) gives 5 % 4 = 1 (yRight).
int Graph::selectedQwtAxis() const
{
    return (m_selectedAxis + 2) % QwtPlot::axisCnt;
}

void Graph::showAxisTitleMenu(int alignment)
{
    // Stored before the menu opens, because the cut, copy and remove slots take no argument and
    // read the axis from here.
    m_selectedAxis = alignment;
    execTitleMenu(&Graph::cutAxisTitle, &Graph::copyAxisTitle, &Graph::removeAxisTitle,
                  [this, alignment] { emitAxisTitleDblClicked(alignment); });
}

void Graph::execTitleMenu(void (Graph::*cut)(), void (Graph::*copy)(), void (Graph::*remove)(),
                          const std::function<void()> &properties)
{
    QMenu menu(this);
    menu.addAction(QIcon(QPixmap(QStringLiteral(":/cut.xpm"))), tr("&Cut"), this, cut);
    menu.addAction(QIcon(QPixmap(QStringLiteral(":/copy.xpm"))), tr("&Copy"), this, copy);
    menu.addAction(tr("&Delete"), this, remove);
    menu.addSeparator();
    menu.addAction(tr("&Properties..."), this, properties);
    // Blocks until the menu closes, so the menu can live on the stack and the properties callback
    // by reference.
    menu.exec(QCursor::pos());
}

void Graph::emitAxisTitleDblClicked(int alignment)
{
    switch (alignment) {
    case 0:
        emit xAxisTitleDblClicked();
        break;
    case 1:
        emit topAxisTitleDblClicked();
        break;
    case 2:
        emit yAxisTitleDblClicked();
        break;
    case 3:
        emit rightAxisTitleDblClicked();
        break;
    }
}

void Graph::showAxisContextMenu(int alignment)
{
    m_selectedAxis = alignment;

    QMenu menu(this);
    QAction *rescale = menu.addAction(QIcon(QPixmap(QStringLiteral(":/unzoom.xpm"))),
                                      tr("&Rescale to show all"), this, &Graph::setAutoScale);
    rescale->setShortcut(QKeySequence(tr("Ctrl+Shift+R")));
    menu.addSeparator();
    menu.addAction(tr("&Hide axis"), this, &Graph::hideSelectedAxis);

    QAction *grids = menu.addAction(tr("&Show grids"), this, &Graph::showGrids);
    grids->setCheckable(true);
    if (const Grid *grid = m_plot->grid()) {
        // Bottom and top axes stand for the vertical grid lines, left and right axes for the
        // horizontal ones. The check mark only shows the major lines' state: showGrid() toggles
        // from the grid's own flags, not from the mark.
        const bool vertical = alignment == 0 || alignment == 1;
        grids->setChecked(vertical ? grid->xEnabled() : grid->yEnabled());
    }
    menu.addSeparator();
    menu.addAction(tr("&Scale..."), this, &Graph::showScaleDialog);
    // Picks the slot without arguments, which sends the stored axis on through the signal of the
    // same name.
    menu.addAction(tr("&Properties..."), this, qOverload<>(&Graph::showAxisDialog));
    menu.exec(QCursor::pos());
}

void Graph::removeAxisTitle()
{
    m_plot->setAxisTitle(selectedQwtAxis(), QString());
    m_plot->replot();
    emit modifiedGraph();
}

void Graph::copyAxisTitle()
{
    QApplication::clipboard()->setText(m_plot->axisTitle(selectedQwtAxis()).text());
}

void Graph::cutAxisTitle()
{
    // The copy must come first, as removing the title leaves nothing to put on the clipboard.
    copyAxisTitle();
    removeAxisTitle();
}

void Graph::showAxisDialog()
{
    emit showAxisDialog(m_selectedAxis);
}

void Graph::showScaleDialog()
{
    // Sends the same signal as a double click on the axis, so both ways lead to the same receiver.
    emit axisDblClicked(m_selectedAxis);
}

void Graph::hideSelectedAxis()
{
    m_plot->enableAxis(selectedQwtAxis(), false);
    m_scalePicker->refresh();
    emit modifiedGraph();
}

void Graph::showGrids()
{
    showGrid(m_selectedAxis);
}

// Toggles each direction by itself: with vertical lines on and horizontal lines off, the two
// change places.
void Graph::showGrid()
{
    showGrid(2);
    showGrid(0);
}

void Graph::showGrid(int alignment)
{
    Grid *grid = m_plot->grid();
    if (!grid)
        return;
    switch (alignment) {
    case 0:
    case 1:
        // Major and minor lines flip from their own states, so if just one of them was on, just
        // the other is on afterwards.
        grid->enableX(!grid->xEnabled());
        grid->enableXMin(!grid->xMinEnabled());
        break;
    case 2:
    case 3:
        grid->enableY(!grid->yEnabled());
        grid->enableYMin(!grid->yMinEnabled());
        break;
    default:
        // An unknown alignment changes nothing, so it also skips the replot and the change signal.
        return;
    }
    m_plot->replot();
    emit modifiedGraph();
}

void Graph::setMargin(int margin)
{
    if (margin == m_plot->margin())
        return;
    m_plot->setMargin(margin);
    emit modifiedGraph();
}

void Graph::setFrame(int width, const QColor &color)
{
    if (color == m_plot->frameColor() && width == m_plot->lineWidth())
        return;
    QPalette palette = m_plot->palette();
    // A plain frame is drawn in the palette's WindowText colour, so the frame colour is kept
    // there.
    palette.setColor(QPalette::WindowText, color);
    m_plot->setPalette(palette);
    m_plot->setLineWidth(width);
}

void Graph::setBackgroundColor(const QColor &color)
{
    QPalette palette = m_plot->palette();
    palette.setColor(QPalette::Window, color);
    m_plot->setPalette(palette);
    // Without this a child widget does not paint its own Window colour, and the parent's
    // background shows through.
    m_plot->setAutoFillBackground(true);
    emit modifiedGraph();
}

void Graph::setCanvasBackground(const QColor &color)
{
    m_plot->setCanvasBackground(color);
    emit modifiedGraph();
}

bool Graph::framed() const
{
    return canvasFrameWidth() > 0;
}

int Graph::canvasFrameWidth() const
{
    return plotCanvas(m_plot)->lineWidth();
}

QColor Graph::canvasFrameColor() const
{
    return m_plot->canvas()->palette().color(QPalette::Active, QPalette::WindowText);
}

// Does nothing when the wanted frame is already there, so no false change is reported. Switching
// off sets the width to 0, which framed() reads as no frame, and resets the colour to black.
void Graph::drawCanvasFrame(bool on, int width, const QColor &color)
{
    if (on && width == canvasFrameWidth() && color == canvasFrameColor())
        return;

    QwtPlotCanvas *canvas = plotCanvas(m_plot);
    QPalette palette = canvas->palette();
    canvas->setLineWidth(on ? width : 0);
    palette.setColor(QPalette::WindowText, on ? color : QColor(Qt::black));
    canvas->setPalette(palette);
    emit modifiedGraph();
}

// Sets the width alone; with on false the frame stays as it is. Does not emit modifiedGraph().
void Graph::drawCanvasFrame(bool on, int width)
{
    if (on)
        plotCanvas(m_plot)->setLineWidth(width);
}

// Field 1 is the width and field 2 the colour; field 0 is not read. A line of fewer than three
// fields leaves the frame alone, and a width that is no number becomes 0.
void Graph::drawCanvasFrame(const QStringList &fields)
{
    if (fields.size() < 3)
        return;
    QwtPlotCanvas *canvas = plotCanvas(m_plot);
    canvas->setLineWidth(fields[1].toInt());
    QPalette palette = canvas->palette();
    palette.setColor(QPalette::WindowText, QColor(fields[2]));
    canvas->setPalette(palette);
}

// With update false only the flag is stored and existing items keep their look. A later call with
// the same value returns at once, so it does not bring them up to date either.
void Graph::setAntialiasing(bool on, bool update)
{
    if (m_antialiasing == on)
        return;
    m_antialiasing = on;
    if (!update)
        return;

    for (QwtPlotItem *item : m_plot->curves()) {
        // A colour map is raster data, which smoothing only blurs.
        if (item->rtti() != QwtPlotItem::Rtti_PlotSpectrogram)
            item->setRenderHint(QwtPlotItem::RenderAntialiased, on);
    }
    for (QwtPlotMarker *marker : m_plot->markers())
        marker->setRenderHint(QwtPlotItem::RenderAntialiased, on);
    m_plot->replot();
}

void Graph::scaleFonts(double factor)
{
    for (const int key : qAsConst(m_textMarkerKeys)) {
        if (Legend *marker = textMarker(key))
            marker->setFont(scaled(marker->font(), factor));
    }
    for (int axis = 0; axis < QwtPlot::axisCnt; ++axis) {
        m_plot->setAxisFont(axis, scaled(m_plot->axisFont(axis), factor));
        // Titles are changed as copies that keep their text and other attributes, and take effect
        // only when set again.
        QwtText title = m_plot->axisTitle(axis);
        title.setFont(scaled(title.font(), factor));
        m_plot->setAxisTitle(axis, title);
    }
    QwtText title = m_plot->title();
    title.setFont(scaled(title.font(), factor));
    m_plot->setTitle(title);
    m_plot->replot();
}

// Fonts follow the height alone: from 400 to 500 pixels the factor is 1.25, and 12 points become
// 15. While the layer is hidden or ignores resizes, neither the fonts nor the plot's size change.
void Graph::resizeEvent(QResizeEvent *event)
{
    if (m_ignoreResizeEvents || !isVisible())
        return;
    // The first resize of a layer has no old size to scale from.
    const int oldHeight = event->oldSize().height();
    if (m_autoscaleFonts && oldHeight > 0)
        scaleFonts(double(event->size().height()) / oldHeight);
    m_plot->resize(event->size());
}

void Graph::closeEvent(QCloseEvent *event)
{
    emit closedGraph();
    event->accept();
}

void Graph::contextMenuEvent(QContextMenuEvent *event)
{
    // One request, one menu: the window must not add its own after the marker's.
    if (markerSelected()) {
        emit showMarkerPopupMenu();
        event->accept();
        return;
    }

    const QPoint pos = m_plot->canvas()->mapFrom(m_plot, event->pos());
    int distance = 0;
    int point = 0;
    const int key = m_plot->closestCurve(pos.x(), pos.y(), distance, point);
    // The key may name no curve, so it is tested before the distance counts; a distance of 9 opens
    // the curve's menu, 10 the layer's.
    if (m_plot->curve(key) && distance < 10)
        emit showCurveContextMenu(key);
    else
        emit showContextMenu();
    event->accept();
}

// Makes Tab step through the markers instead of the widgets. The direction is ignored, so
// Shift+Tab steps forward too. With fewer than two markers the result is false and no marker is
// selected.
bool Graph::focusNextPrevChild(bool)
{
    const QList<int> keys = m_plot->markerKeys();
    if (keys.size() < 2)
        return false;
    m_canvasPicker->disableEditing();

    // Keys are not contiguous: the next key may belong to no marker, and then none is shown
    // selected until the next Tab.
    int next = m_selectedMarker + 1;
    // A negative selection means no marker is selected. The test needs the keys in ascending
    // order: with keys 1 and 4, the step from 4 gives 5, which is past the last key and wraps to
    // 1.
    if (m_selectedMarker < 0 || next > keys.last())
        next = keys.first();
    setSelectedMarker(next, false);
    return true;
}
