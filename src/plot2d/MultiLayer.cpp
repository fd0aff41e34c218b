/*
 * Runs a window that stacks plot layers on one canvas, with a row of numbered buttons to choose
 * among them. A button and its layer hold the same position in m_buttons and m_layers, and
 * m_layerCount and m_activeGraph must be kept in step with both lists. arrangeLayers places the
 * layers in a grid by repeating layOutPass until the sizes settle. When the canvas changes size,
 * eventFilter hands the event to canvasResized, and rescaleLayers scales the layers from the old
 * size and saves the new one for the next time.
 */
#include "plot2d/MultiLayer.h"

#include "core/column/Column.h"
#include "plot2d/Graph.h"
#include "plot2d/LayerButton.h"
#include "plot2d/Legend.h"
#include "plot2d/Plot.h"
#include "plot2d/SelectionMoveResizer.h"
#include "widgets/QuestionBox.h"
#include "widgets/WaitCursor.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLocale>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <qwt_plot_layout.h>

#include <algorithm>

namespace {

// The share of a layer's height or width that its title and axes take, in units of its
// plot canvas. A canvas without extent gives no measure, so it counts as taking none.
double ratio(double extent, double canvasExtent)
{
    return canvasExtent > 0 ? extent / canvasExtent : 0.0;
}

// How much of its plot canvas a layer spends on each side. A hidden axis has an empty scale
// rectangle.
struct Allowance {
    explicit Allowance(const QwtPlot *plot)
    {
        // These rectangles come from the plot's last layout, so the shares describe the size the
        // layer has now, not the one it is about to get.
        const QwtPlotLayout *layout = plot->plotLayout();
        const double cw = layout->canvasRect().width();
        const double ch = layout->canvasRect().height();
        double topExtent = layout->scaleRect(QwtPlot::xTop).height();
        // The spacing counts only with a title. A top axis of 20, a title of 25 and a spacing of 5
        // over a canvas 200 high give 50 / 200 = 0.25.
        if (!layout->titleRect().isNull())
            topExtent += layout->titleRect().height() + layout->spacing();
        top = ratio(topExtent, ch);
        bottom = ratio(layout->scaleRect(QwtPlot::xBottom).height(), ch);
        left = ratio(layout->scaleRect(QwtPlot::yLeft).width(), cw);
        right = ratio(layout->scaleRect(QwtPlot::yRight).width(), cw);
    }

    double top;
    double bottom;
    double left;
    double right;
};

// The offset of each row (column) from the first and the height (width) of all, from the
// largest allowances before and after the canvas of every row (column).
QVector<double> offsets(const QVector<double> &before, const QVector<double> &after, double &all)
{
    QVector<double> offset(before.size());
    all = 0;
    for (int i = 0; i < before.size(); ++i) {
        offset[i] = all;
        // The 1 is the canvas itself. Two columns with 0.25 before and 0 after get the offsets 0
        // and 1.25, and a total of 2.5 canvases.
        all += 1 + before[i] + after[i];
    }
    return offset;
}

// Where a layer starts within its cell: \a alignment 0 puts the canvases of a row (column) in
// line, 1 puts the layer at the cell's start, 2 at its end.
double alignedOffset(int alignment, double cellStart, double maxBefore, double before,
                     double maxAfter, double after)
{
    switch (alignment) {
    case 0:
        // If the largest allowance of the column is 0.25 and this layer's is 0.125, the layer
        // starts 0.125 into its cell, and its canvas begins where the others do.
        return cellStart + maxBefore - before;
    case 1:
        return cellStart;
    case 2:
        // The room this layer does not need on either side all goes before it, so that its far
        // edge meets the end of the cell.
        return cellStart + maxBefore - before + maxAfter - after;
    default:
        return 0;
    }
}

} // namespace

// Builds the window without any layer. The canvas gets no layout of its own, because layers are
// placed on it by explicit geometry.
MultiLayer::MultiLayer(const QString &label, QWidget *parent, const QString &name,
                       Qt::WindowFlags flags)
    : MyWidget(label, parent, name, flags)
{
    if (name.isEmpty())
        setObjectName(QStringLiteral("multilayer plot"));

    QPalette background = palette();
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        background.setColor(group, QPalette::Window, Qt::white);
    setPalette(background);

    setBirthDate(QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));

    auto *buttons = new QHBoxLayout;
    // newLayerButton appends to this inner row, so the stretch that follows it stays last and
    // keeps the buttons together at the start.
    m_buttonRow = new QHBoxLayout;
    buttons->addLayout(m_buttonRow);
    buttons->addStretch();

    m_canvas = new QWidget(this);
    // The canvas is a plain widget; its presses and resizes are handled in eventFilter.
    m_canvas->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(buttons);
    layout->addWidget(m_canvas, 1);

    setMinimumHeight(50);
    setGeometry(0, 0, 500, 400);
    setFocusPolicy(Qt::StrongFocus);
}

// Layers are numbered from 1, as on their buttons, so number must lie between 1 and the number of
// layers.
Graph *MultiLayer::layerAt(int number) const
{
    return m_layers.at(number - 1);
}

bool MultiLayer::isEmpty() const
{
    return m_layerCount <= 0;
}

// Makes the button and counts the layer before the layer exists. addLayer calls this first and
// then appends the layer, which gives both the same position in their lists.
LayerButton *MultiLayer::newLayerButton()
{
    for (LayerButton *button : qAsConst(m_buttons))
        button->setChecked(false);

    ++m_layerCount;
    auto *button = new LayerButton(QString::number(m_layerCount));
    connect(button, qOverload<LayerButton *>(&LayerButton::clicked), this,
            &MultiLayer::activateGraph);
    connect(button, &LayerButton::showContextMenu, this, &MultiLayer::showLayerButtonContextMenu);
    connect(button, &LayerButton::showCurvesDialog, this, &MultiLayer::showCurvesDialog);
    m_buttons << button;
    m_buttonRow->addWidget(button);
    return button;
}

Graph *MultiLayer::addLayer(int x, int y, int width, int height)
{
    newLayerButton();
    // Only a width and a height that are both 0 ask for the default size; a single 0 is taken as
    // given.
    if (width == 0 && height == 0) {
        width = m_defaultLayerWidth;
        height = m_defaultLayerHeight;
    }

    auto *layer = new Graph(m_canvas);
    // closeLayer relies on this attribute: closing a layer is what deletes it.
    layer->setAttribute(Qt::WA_DeleteOnClose);
    setLayerGeometry(layer, QRect(x, y, width, height));

    m_layers << layer;
    m_activeGraph = layer;
    layer->show();
    connectLayer(layer);
    return layer;
}

// The plot widget is resized along with its layer, since wheelEvent and layOutPass measure the
// plot and not the layer around it.
void MultiLayer::setLayerGeometry(Graph *layer, const QRect &geometry) const
{
    layer->setGeometry(geometry);
    layer->plotWidget()->resize(geometry.size());
}

void MultiLayer::discardButton(LayerButton *button)
{
    // Taken out of the list first, so that the loops that pair buttons with layers by position no
    // longer meet it.
    m_buttons.removeOne(button);
    button->close();
    // The button may be the one whose press is being handled.
    button->deleteLater();
}

// Takes the layer out of the list and closes it, which deletes it. The callers bring m_buttons,
// m_layerCount and m_activeGraph back in step.
void MultiLayer::closeLayer(Graph *layer)
{
    if (layer->zoomOn() || layer->activeTool())
        emit setPointerCursor();
    m_layers.removeOne(layer);
    layer->close();
    emit curveNamesChanged();
}

void MultiLayer::checkActiveButton()
{
    // value gives null past the end of m_layers, so a button that has no layer yet is no reading
    // out of range.
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setChecked(m_layers.value(i) == m_activeGraph);
}

// Removes the active layer together with the checked button. The two must belong to each other, or
// the positions in both lists would no longer match.
void MultiLayer::removeLayer()
{
    const auto checked =
        std::find_if(m_buttons.cbegin(), m_buttons.cend(),
                     [](const LayerButton *button) { return button->isChecked(); });
    if (checked != m_buttons.cend())
        discardButton(*checked);
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setText(QString::number(i + 1));

    // Read before closeLayer takes the layer out. The layer that moves into its place becomes
    // active, or else the last one: with the third of three removed, qMin(2, 1) picks the second.
    const int position = m_layers.indexOf(m_activeGraph);
    closeLayer(m_activeGraph);
    if (--m_layerCount == 0) {
        m_activeGraph = nullptr;
        return;
    }
    m_activeGraph = m_layers.at(qMin(position, m_layers.size() - 1));
    checkActiveButton();
    emit modifiedPlot();
}

// The answer is the index of the button pressed: 0 removes and rearranges, 1 only removes, 2
// changes nothing. With fewer than two layers none would remain to arrange, so nothing is asked.
void MultiLayer::confirmRemoveLayer()
{
    if (m_layerCount < 2) {
        removeLayer();
        return;
    }

    const int answer =
        QuestionBox::ask(this, tr("Guess best layout?"),
                         tr("Do you want Kelvaro to rearrange the remaining layers?"),
                         {tr("&Yes"), tr("&No"), tr("&Cancel")});
    if (answer == 2)
        return;
    removeLayer();
    if (answer == 0)
        arrangeLayers(true, false);
}

void MultiLayer::setLayersNumber(int n)
{
    // There is no sense in fewer than no layers.
    n = qMax(n, 0);
    if (n == m_layerCount)
        return;

    if (n > m_layerCount) {
        // addLayer raises m_layerCount through newLayerButton at each turn, which ends the loop.
        while (m_layerCount < n)
            addLayer();
        emit modifiedPlot();
        return;
    }

    // Buttons and layers go in pairs from the end, so going from 5 to 3 leaves 1 to 3, and no
    // button needs a new number.
    for (int surplus = m_layerCount - n; surplus > 0; --surplus) {
        discardButton(m_buttons.last());
        if (!m_layers.isEmpty())
            closeLayer(m_layers.last());
    }
    m_layerCount = n;
    if (n == 0) {
        m_activeGraph = nullptr;
        return;
    }
    // The active layer may be among those just closed. Only its address is compared here; the
    // layer itself is not touched.
    if (!m_layers.contains(m_activeGraph))
        m_activeGraph = m_layers.last();
    checkActiveButton();
    emit modifiedPlot();
}

// Callers need not look for a frame first, since deleting a null pointer does nothing.
void MultiLayer::deleteLayerFrame()
{
    delete m_layerFrame;
}

void MultiLayer::frameLayer(Graph *layer)
{
    m_layerFrame = new SelectionMoveResizer(layer);
    connect(m_layerFrame, &SelectionMoveResizer::targetsChanged, this, &MultiLayer::modifiedPlot);
}

// Leaves everything as it is for the layer that is already active, its frame included. For another
// layer the frame is deleted, because it was drawn for the earlier choice.
void MultiLayer::setActiveGraph(Graph *layer)
{
    if (!layer || layer == m_activeGraph)
        return;
    m_activeGraph = layer;
    layer->setFocus();
    deleteLayerFrame();
    layer->raise();
    checkActiveButton();
}

void MultiLayer::activateGraph(LayerButton *button)
{
    // The position of the button in m_buttons gives the layer. The loop runs on after the match,
    // so that buttons behind it are unchecked too.
    for (int i = 0; i < m_buttons.size(); ++i) {
        LayerButton *current = m_buttons[i];
        if (current->isChecked())
            current->setChecked(false);
        if (current == button) {
            m_activeGraph = m_layers.at(i);
            m_activeGraph->setFocus();
            m_activeGraph->raise();
            button->setChecked(true);
        }
    }
}

// Searches from the end of the list, so that where layers overlap the one added later is found.
// The result is null when hit accepts no layer.
Graph *MultiLayer::topLayer(const std::function<bool(const Graph *)> &hit) const
{
    const auto found = std::find_if(m_layers.crbegin(), m_layers.crend(), hit);
    return found == m_layers.crend() ? nullptr : *found;
}

void MultiLayer::mousePressEvent(QMouseEvent *event)
{
    // Layers are children of the canvas and have their geometry in its coordinates, so the press
    // is mapped there before comparing.
    const QPoint pos = m_canvas->mapFrom(this, event->pos());
    // A margin of 5 pixels lets a press just outside the edge count: a layer at (10, 10) is hit
    // from (5, 5) on.
    Graph *layer = topLayer([pos](const Graph *candidate) {
        return candidate->geometry().adjusted(-5, -5, 5, 5).contains(pos);
    });
    if (!layer) {
        deleteLayerFrame();
        return;
    }

    // With Shift the layer joins the frame, or starts one, and the active layer stays the same.
    if (event->modifiers() & Qt::ShiftModifier) {
        if (m_layerFrame)
            m_layerFrame->add(layer);
        else
            frameLayer(layer);
        return;
    }
    setActiveGraph(layer);
    // setActiveGraph returns early for the layer that is already active, so the layer is raised
    // here as well.
    layer->raise();
    if (!m_layerFrame)
        frameLayer(layer);
}

void MultiLayer::wheelEvent(QWheelEvent *event)
{
    const WaitCursor waitCursor;
    const QPoint pos = m_canvas->mapFrom(this, event->position().toPoint());
    Graph *layer = topLayer([pos](const Graph *candidate) {
        return QRect(candidate->pos(), candidate->plotWidget()->size()).contains(pos, true);
    });
    if (!layer || event->buttons() != Qt::NoButton)
        return;

    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Alt changes the width, Ctrl the height and Shift both. The modifiers are compared whole, so
    // Ctrl and Shift held together change nothing.
    const bool wider = modifiers == Qt::AltModifier || modifiers == Qt::ShiftModifier;
    const bool higher = modifiers == Qt::ControlModifier || modifiers == Qt::ShiftModifier;
    if (!wider && !higher)
        return;

    // X11 turns a wheel held with Alt into a sideways one: the larger turn counts.
    const QPoint turn = event->angleDelta();
    const int delta = qAbs(turn.x()) > qAbs(turn.y()) ? turn.x() : turn.y();
    // One event counts 5 pixels however far the wheel turned: deltas of 120 and 240 both add 5,
    // and -120 takes 5 off.
    const int step = delta > 0 ? 5 : (delta < 0 ? -5 : 0);
    QSize size = layer->plotWidget()->size();
    if (wider)
        size.rwidth() += step;
    if (higher)
        size.rheight() += step;
    setLayerGeometry(layer, QRect(layer->pos(), size));
    emit modifiedPlot();
}

void MultiLayer::activateNeighbour(int step)
{
    if (m_layers.isEmpty())
        return;
    const int count = m_layers.size();
    const int position = m_layers.indexOf(m_activeGraph);
    // Adding count keeps the sum from turning negative: from position 0 of 3, a step of -1 gives
    // (0 - 1 + 3) % 3 = 2, the last layer.
    setActiveGraph(m_layers.at((position + step + count) % count));
}

void MultiLayer::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_F12:
        // Deleted here because with a single layer the neighbour is the active layer itself, and
        // setActiveGraph then returns before it reaches the frame.
        deleteLayerFrame();
        activateNeighbour(1);
        break;
    case Qt::Key_F10:
        deleteLayerFrame();
        activateNeighbour(-1);
        break;
    case Qt::Key_F11:
        emit showWindowContextMenu();
        break;
    default:
        break;
    }
}

void MultiLayer::contextMenuEvent(QContextMenuEvent *event)
{
    emit showWindowContextMenu();
    event->accept();
}

bool MultiLayer::focusNextPrevChild(bool next)
{
    // Tab moves the focus inside the active layer. Without one, true tells Qt that the request is
    // dealt with, so the focus stays where it is.
    return m_activeGraph ? m_activeGraph->focusNextPrevChild(next) : true;
}

// Works on the active layer, which must exist. An unchanged geometry returns early, so that the
// window is not reported as modified.
void MultiLayer::setGraphGeometry(int x, int y, int width, int height)
{
    const QRect geometry(x, y, width, height);
    if (m_activeGraph->geometry() == geometry)
        return;
    setLayerGeometry(m_activeGraph, geometry);
    emit modifiedPlot();
}

// Rounds an odd number of layers up to an even one and spreads them over half as many columns.
// Three layers count as 4 and get 2 by 2, five count as 6 and get 2 rows of 3, eight get 2 rows of
// 4; one layer gets a single cell and two stand side by side.
void MultiLayer::findBestLayout(int &rows, int &cols) const
{
    const int n = m_layerCount;
    const int m = n % 2 == 0 ? n : n + 1;
    if (m > 2) {
        cols = m / 2;
        rows = m > 7 ? m / 4 : m / 4 + 1;
    } else {
        rows = 1;
        cols = n == 1 ? 1 : m / 2 + 1;
    }
}

// A single pass, without the repetition that lets the sizes settle; returns the canvas size that
// the layers were given.
QSize MultiLayer::arrangeLayers(bool userSize)
{
    return layOutPass(userSize, false);
}

QSize MultiLayer::layOutPass(bool userSize, bool scaleFonts)
{
    // A grid of no row or column, or of more than any window shows, as a damaged project can
    // give, is chosen anew: its layout would divide by nothing or take all memory.
    constexpr int mostRowsOrColumns = 1000;
    const auto usable = [](int count) {
        return count >= 1 && count <= mostRowsOrColumns;
    };
    if (!usable(m_rows) || !usable(m_cols))
        findBestLayout(m_rows, m_cols);
    QVector<Allowance> allowances;
    QVector<double> maxTop(m_rows), maxBottom(m_rows), maxLeft(m_cols), maxRight(m_cols);
    // Layers beyond the grid stay in the last row, which keeps the index inside the row vectors.
    // In a grid of 2 by 2 the fifth layer, i = 4, gets row qMin(2, 1) = 1.
    const auto rowOf = [this](int i) {
        return qMin(i / m_cols, m_rows - 1);
    };
    for (int i = 0; i < m_layers.size(); ++i) {
        // Measured for all layers before any is moved; allowances keeps the order of m_layers, and
        // the second loop reads it by the same index.
        const Allowance allowance(m_layers[i]->plotWidget());
        allowances << allowance;
        const int row = rowOf(i);
        const int col = i % m_cols;
        maxTop[row] = qMax(maxTop[row], allowance.top);
        maxBottom[row] = qMax(maxBottom[row], allowance.bottom);
        maxLeft[col] = qMax(maxLeft[col], allowance.left);
        maxRight[col] = qMax(maxRight[col], allowance.right);
    }

    double height = 0;
    double width = 0;
    const QVector<double> rowOffsets = offsets(maxTop, maxBottom, height);
    const QVector<double> colOffsets = offsets(maxLeft, maxRight, width);

    // What gaps and margins leave is divided by the total in canvases. With a width of 500, two
    // columns, a gap of 5, margins of 5 and a total of 2.5, each canvas gets 485 / 2.5 = 194.
    if (!userSize) {
        m_layerCanvasWidth =
            int((m_canvas->width() - (m_cols - 1) * m_colsSpace - m_rightMargin - m_leftMargin)
                / width);
        m_layerCanvasHeight =
            int((m_canvas->height() - (m_rows - 1) * m_rowsSpace - m_topMargin - m_bottomMargin)
                / height);
    }
    const double cw = m_layerCanvasWidth;
    const double ch = m_layerCanvasHeight;

    for (int i = 0; i < m_layers.size(); ++i) {
        Graph *layer = m_layers[i];
        const Allowance &a = allowances[i];
        const int row = rowOf(i);
        const int col = i % m_cols;
        const int w = int(cw * (1 + a.left + a.right));
        const int h = int(ch * (1 + a.top + a.bottom));
        // Margins and gaps are in pixels, the offsets in canvases. For the second column with cw =
        // 200, margin and gap of 5, a column offset of 1.25, a largest left share of 0.25 and an
        // own share of 0.125, alignment 0 gives 10 + 200 * 1.375 = 285.
        const int x = m_leftMargin + col * m_colsSpace
                      + int(cw
                            * alignedOffset(m_hAlign, colOffsets[col], maxLeft[col], a.left,
                                            maxRight[col], a.right));
        const int y = m_topMargin + row * m_rowsSpace
                      + int(ch
                            * alignedOffset(m_vAlign, rowOffsets[row], maxTop[row], a.top,
                                            maxBottom[row], a.bottom));

        // A layout of a window being made fits the layers to it, fonts as they are.
        const bool keepFonts = !userSize && !scaleFonts;
        // The layer's own setting is put back after the geometry change, so that it still holds
        // for later resizes.
        const bool autoscaleFonts = layer->autoscaleFonts();
        if (keepFonts)
            layer->setAutoscaleFonts(false);
        setLayerGeometry(layer, QRect(x, y, w, h));
        if (keepFonts)
            layer->setAutoscaleFonts(autoscaleFonts);
    }
    return QSize(m_layerCanvasWidth, m_layerCanvasHeight);
}

void MultiLayer::arrangeLayers(bool fit, bool userSize)
{
    arrangeLayers(fit, userSize, false);
}

// Runs the first pass and at most ten more, and stops once a pass returns the same canvas size as
// the one before. With userSize the size is given and not computed, so the loop ends after its
// first turn.
void MultiLayer::arrangeLayers(bool fit, bool userSize, bool scaleFonts)
{
    if (m_layers.isEmpty())
        return;
    const WaitCursor waitCursor;
    deleteLayerFrame();
    if (fit)
        findBestLayout(m_rows, m_cols);

    // Each pass changes the layer sizes and so the shares of their axes, which the next
    // pass reads.
    QSize size = layOutPass(userSize, scaleFonts);
    if (size != QSize(1, 1)) {
        for (int pass = 0; pass < 10; ++pass) {
            const QSize previous = size;
            size = layOutPass(userSize, scaleFonts);
            if (size == previous)
                break;
        }
    }

    if (userSize) {
        // The window is fitted to the layers here, not the layers to the window. rescaleLayers
        // passes over layers that ignore resizes, so the resize below does not scale what was just
        // laid out.
        const bool ignoreResizes = m_activeGraph->ignoresResizeEvents();
        for (Graph *layer : qAsConst(m_layers))
            layer->setIgnoreResizeEvents(true);
        showNormal();
        const QRect children = m_canvas->childrenRect();
        resize(children.width() + m_rightMargin, children.height() + m_bottomMargin + 20);
        for (Graph *layer : qAsConst(m_layers))
            layer->setIgnoreResizeEvents(ignoreResizes);
    }
    emit modifiedPlot();
}

void MultiLayer::adjustSize()
{
    m_canvas->resize(width(), height() - 20);
}

void MultiLayer::setSpacing(int rowsGap, int colsGap)
{
    m_rowsSpace = rowsGap;
    m_colsSpace = colsGap;
}

void MultiLayer::setMargins(int left, int right, int top, int bottom)
{
    m_leftMargin = left;
    m_rightMargin = right;
    m_topMargin = top;
    m_bottomMargin = bottom;
}

// Holds for layouts with userSize; layOutPass without it computes both values anew and overwrites
// these.
void MultiLayer::setLayerCanvasSize(int width, int height)
{
    m_layerCanvasWidth = width;
    m_layerCanvasHeight = height;
}

void MultiLayer::setAlignement(int horizontal, int vertical)
{
    m_hAlign = horizontal;
    m_vAlign = vertical;
}

// Watches the canvas and still passes each event on to the base class. The position of a press is
// in canvas coordinates already, as addTextLayer needs it.
bool MultiLayer::eventFilter(QObject *object, QEvent *event)
{
    if (object == m_canvas) {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto *press = static_cast<QMouseEvent *>(event);
            if (press->button() == Qt::LeftButton && m_addTextMode)
                addTextLayer(press->pos());
        } else if (event->type() == QEvent::Resize) {
            canvasResized(static_cast<QResizeEvent *>(event));
        }
    }
    return MyWidget::eventFilter(object, event);
}

void MultiLayer::canvasResized(QResizeEvent *event)
{
    // Set while keepRestoredLayers lays the window out; the layers already fit the coming size and
    // would be scaled a second time.
    if (m_settlingLayers)
        return;
    QSize oldSize = event->oldSize();
    if (!oldSize.isValid()) {
        // A hidden window hears of its canvas's size only once shown, and only of the last
        // one: the layers stand as they were placed in the size of the last rescale.
        const QSize saved(m_savedCanvasWidth, m_savedCanvasHeight);
        if (saved.isValid()) {
            oldSize = saved;
        } else {
            // With no size saved, the extent of the layers plus the margins stands for the old
            // size: layers reaching over 400 by 300 with margins of 5 give 410 by 310.
            const QRect children = m_canvas->childrenRect();
            oldSize = QSize(children.width() + m_leftMargin + m_rightMargin,
                            children.height() + m_topMargin + m_bottomMargin);
        }
    }
    rescaleLayers(event->size(), oldSize, false);
}

void MultiLayer::keepRestoredLayers(bool sized)
{
    // A QSize of -1 by -1 is not valid, which canvasResized takes as no saved size.
    m_savedCanvasWidth = -1;
    m_savedCanvasHeight = -1;
    if (!sized)
        return;
    // Laid out now, the canvas takes the size that the frame gives it, which it would otherwise
    // learn only once shown. The layers stand in that size already.
    {
        const QScopedValueRollback<bool> settling(m_settlingLayers, true);
        // The parent comes first, since its layout sizes this window, and the window's own layout
        // then sizes the canvas. A missing parent or layout is passed over.
        for (QWidget *holder : {parentWidget(), static_cast<QWidget *>(this)}) {
            if (QLayout *outer = holder ? holder->layout() : nullptr) {
                outer->invalidate();
                outer->activate();
            }
        }
    }
    // Once the window is shown, a first resize event to this same size gives factors of 1 and
    // leaves the layers in place.
    m_savedCanvasWidth = m_canvas->width();
    m_savedCanvasHeight = m_canvas->height();
}

void MultiLayer::rescaleLayers(const QSize &newSize, const QSize &oldSize, bool scaleFonts)
{
    const WaitCursor waitCursor;
    // An old size without width or height gives no factor to scale by.
    if (oldSize.width() > 0 && oldSize.height() > 0) {
        // Position and size are scaled alike: from 500 to 750 in width, rx is 1.5, and a layer at
        // x = 100 that is 200 wide moves to 150 and becomes 300 wide.
        const double rx = double(newSize.width()) / oldSize.width();
        const double ry = double(newSize.height()) / oldSize.height();
        for (Graph *layer : qAsConst(m_layers)) {
            if (layer->ignoresResizeEvents())
                continue;
            const QRect geometry = layer->geometry();
            setLayerGeometry(layer,
                             QRect(qRound(geometry.x() * rx), qRound(geometry.y() * ry),
                                   qRound(geometry.width() * rx), qRound(geometry.height() * ry)));
            // Fonts follow the height alone, so a window that only gets wider keeps their size.
            if (scaleFonts)
                layer->scaleFonts(ry);
        }
    }
    // Saved even when nothing was scaled, since canvasResized and copy take it as the size in
    // which the layers now stand.
    m_savedCanvasWidth = newSize.width();
    m_savedCanvasHeight = newSize.height();
    emit modifiedPlot();
    emit resizedWindow(this);
}

// Only starts the mode: the look is kept, and the layer is made by the next left press on the
// canvas. The cursor and the mouse grab set here are undone by the other addTextLayer, so the two
// must stay paired.
void MultiLayer::addTextLayer(int frameStyle, const QFont &font, const QColor &textColor,
                              const QColor &backgroundColor)
{
    m_textLayerLook = TextLook{frameStyle, font, textColor, backgroundColor};
    m_addTextMode = true;
    QApplication::setOverrideCursor(Qt::IBeamCursor);
    m_canvas->grabMouse();
}

void MultiLayer::addTextLayer(const QPoint &pos)
{
    // addLayer also makes the new layer active, which setGraphGeometry below depends on.
    Graph *layer = addLayer();
    layer->removeLegend();
    layer->setTitle(QString());
    layer->enableAxes(QVector<bool>(QwtPlot::axisCnt, false));
    layer->setIgnoreResizeEvents(true);
    // Set before newLegend, so that the text made there can start with this look.
    layer->setTextMarkerDefaults(m_textLayerLook.frameStyle, m_textLayerLook.font,
                                 m_textLayerLook.textColor, m_textLayerLook.backgroundColor);
    const QRect box = layer->newLegend(tr("enter your text here"))->rect();
    // The layer becomes 10 pixels larger than its text each way: a text of 120 by 20 gives a layer
    // of 130 by 30.
    setGraphGeometry(pos.x(), pos.y(), box.width() + 10, box.height() + 10);
    layer->setIgnoreResizeEvents(false);
    layer->show();

    // Qt keeps override cursors on a stack, so one restore matches the one set when the mode
    // began.
    QApplication::restoreOverrideCursor();
    m_canvas->releaseMouse();
    m_addTextMode = false;
    emit drawTextOff();
    emit modifiedPlot();
}

// scaleFont goes to the titles of the axes and numbersFont to the labels at their ticks. Each plot
// is drawn again once, after its last change.
void MultiLayer::setFonts(const QFont &titleFont, const QFont &scaleFont, const QFont &numbersFont,
                          const QFont &legendFont)
{
    for (Graph *layer : qAsConst(m_layers)) {
        Plot *plot = layer->plotWidget();
        // The plot hands out its title as a copy, so the changed text has to be set again to take
        // effect; the axis titles below work the same way.
        QwtText title = plot->title();
        title.setFont(titleFont);
        plot->setTitle(title);
        for (int axis = 0; axis < QwtPlot::axisCnt; ++axis) {
            plot->setAxisFont(axis, numbersFont);
            QwtText axisTitle = plot->axisTitle(axis);
            axisTitle.setFont(scaleFont);
            plot->setAxisTitle(axis, axisTitle);
        }
        for (const int key : layer->textMarkerKeys()) {
            if (Legend *marker = layer->textMarker(key))
                marker->setFont(legendFont);
        }
        plot->replot();
    }
    emit modifiedPlot();
}

// Passes the signals of a layer on to those who listen to the window, and lets selectedGraph
// choose the active layer. Call it once for each layer: Qt keeps repeated connections, and every
// signal would then arrive twice.
void MultiLayer::connectLayer(Graph *layer)
{
    connect(layer, &Graph::drawLineEnded, this, &MultiLayer::drawLineEnded);
    connect(layer, &Graph::curveNamesChanged, this, &MultiLayer::curveNamesChanged);
    connect(layer, &Graph::drawTextOff, this, &MultiLayer::drawTextOff);
    connect(layer, &Graph::showPlotDialog, this, &MultiLayer::showPlotDialog);
    connect(layer,
            QOverload<const QString &, const QString &, const QList<Column *> &>::of(
                &Graph::createTable),
            this, &MultiLayer::createTable);
    connect(layer, &Graph::viewLineDialog, this, &MultiLayer::showLineDialog);
    connect(layer, &Graph::showContextMenu, this, &MultiLayer::showGraphContextMenu);
    connect(layer, &Graph::showLayerButtonContextMenu, this,
            &MultiLayer::showLayerButtonContextMenu);
    connect(layer, qOverload<int>(&Graph::showAxisDialog), this, &MultiLayer::showAxisDialog);
    connect(layer, &Graph::axisDblClicked, this, &MultiLayer::showScaleDialog);
    connect(layer, &Graph::xAxisTitleDblClicked, this, &MultiLayer::showXAxisTitleDialog);
    connect(layer, &Graph::yAxisTitleDblClicked, this, &MultiLayer::showYAxisTitleDialog);
    connect(layer, &Graph::rightAxisTitleDblClicked, this, &MultiLayer::showRightAxisTitleDialog);
    connect(layer, &Graph::topAxisTitleDblClicked, this, &MultiLayer::showTopAxisTitleDialog);
    connect(layer, &Graph::showMarkerPopupMenu, this, &MultiLayer::showMarkerPopupMenu);
    connect(layer, &Graph::showCurveContextMenu, this, &MultiLayer::showCurveContextMenu);
    connect(layer, &Graph::cursorInfo, this, &MultiLayer::cursorInfo);
    connect(layer, &Graph::viewImageDialog, this, &MultiLayer::showImageDialog);
    connect(layer, &Graph::viewTitleDialog, this, &MultiLayer::viewTitleDialog);
    connect(layer, &Graph::modifiedGraph, this, &MultiLayer::modifiedPlot);
    connect(layer, &Graph::selectedGraph, this, &MultiLayer::setActiveGraph);
    connect(layer, &Graph::viewTextDialog, this, &MultiLayer::showTextDialog);
    connect(layer, &Graph::createIntensityTable, this, &MultiLayer::createIntensityTable);
}

// Takes over the size, grid settings and layers of source, which is not changed. The layers are
// added behind those the window already has, and addLayer leaves the last one active.
void MultiLayer::copy(ApplicationWindow *app, const MultiLayer *source)
{
    hide();
    resize(source->size());

    setSpacing(source->rowsSpacing(), source->colsSpacing());
    setAlignement(source->horizontalAlignement(), source->verticalAlignement());
    setMargins(source->leftMargin(), source->rightMargin(), source->topMargin(),
               source->bottomMargin());

    for (const Graph *sourceLayer : source->m_layers) {
        Graph *layer = addLayer(sourceLayer->x(), sourceLayer->y(), sourceLayer->width(),
                                sourceLayer->height());
        layer->copy(app, sourceLayer);
        // Both settings are applied after the layer has its geometry and contents.
        layer->setIgnoreResizeEvents(sourceLayer->ignoresResizeEvents());
        layer->setAutoscaleFonts(sourceLayer->autoscaleFonts());
    }
    // The layers stand as in the source's canvas. A canvas that changed while hidden hears of
    // it once shown and scales them from there; one that kept its size hears nothing.
    const QSize sourceCanvas = source->m_canvas->size();
    m_savedCanvasWidth = sourceCanvas.width();
    m_savedCanvasHeight = sourceCanvas.height();
    show();
    // If showing the window has already brought a resize event, rescaleLayers has saved the new
    // size and the two are equal here, so the layers are not scaled twice.
    if (m_canvas->size() != QSize(m_savedCanvasWidth, m_savedCanvasHeight))
        rescaleLayers(m_canvas->size(), QSize(m_savedCanvasWidth, m_savedCanvasHeight), false);
}
