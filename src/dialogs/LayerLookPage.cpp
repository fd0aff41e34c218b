/*
 * Builds a page whose controls change a layer's frame, margin, colours and antialiasing as soon as
 * they are used. load() fills the controls from a layer and makes it the one they act on; the
 * slots then ask targets() which layers to change and call the matching Graph setters on them.
 * backgroundColor() and canvasColor() join the solid colour of a button with the number in its
 * opacity box, so neither widget holds the full colour alone. The margin, border width and
 * antialiasing slots do nothing unless isCurrentPage() holds, while the colour and opacity slots
 * have no such test.
 */
#include "dialogs/LayerLookPage.h"

#include "dialogs/PageControls.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "plot2d/Plot.h"
#include "widgets/ColorButton.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QStackedWidget>

namespace {

//! An opacity from 0, shown as "Transparent", to 255, stepping round at either end.
QSpinBox *opacityBox(const char *name)
{
    QSpinBox *box = namedSpinBox(name, 0, 255, 5);
    box->setWrapping(true);
    // The special text replaces the minimum of the range, so the lower bound must stay 0 for it to
    // mean an alpha of 0.
    box->setSpecialValueText(LayerLookPage::tr("Transparent"));
    return box;
}

//! A colour button followed by a label and its spin box, as one cell of the page's grid.
QWidget *buttonWithBox(ColorButton *button, const QString &label, QSpinBox *box)
{
    auto *cell = new QWidget;
    auto *row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(button);
    row->addWidget(new QLabel(label));
    row->addWidget(box);
    return cell;
}

//! \a color with the opacity \a alpha.
QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

//! Loads a colour into its button, shown opaque, and its opacity box; the button is off for
//! a colour that cannot be seen.
void showColor(const QColor &color, ColorButton *button, QSpinBox *opacity)
{
    opacity->setValue(color.alpha());
    button->setEnabled(color.alpha() != 0);
    // The alpha lives only in the opacity box: a colour with alpha 64 gives 64 in the box and a
    // solid button, and withAlpha() joins the two again when the page is read.
    button->setColor(withAlpha(color, 255));
}

} // namespace

LayerLookPage::LayerLookPage(QWidget *parent)
    : QWidget(parent),
      m_backgroundButton(new ColorButton),
      m_backgroundOpacity(opacityBox("boxBackgroundTransparency")),
      m_canvasButton(new ColorButton),
      m_canvasOpacity(opacityBox("boxCanvasTransparency")),
      m_borderButton(new ColorButton),
      m_borderWidth(namedSpinBox("boxBorderWidth", 0, 99)),
      m_margin(namedSpinBox("boxMargin", 0, 1000, 5)),
      m_antialiasing(new QCheckBox(tr("Antialiasing"))),
      m_applyToAll(new QCheckBox(tr("Apply to all layers")))
{
    m_backgroundButton->setObjectName(QStringLiteral("boxBackgroundColor"));
    m_canvasButton->setObjectName(QStringLiteral("boxCanvasColor"));
    m_borderButton->setObjectName(QStringLiteral("boxBorderColor"));
    m_antialiasing->setObjectName(QStringLiteral("boxAntialiasing"));
    m_applyToAll->setObjectName(QStringLiteral("boxAll"));

    auto *colors = new QGroupBox;
    fillFormGrid(
        new QGridLayout(colors),
        {{tr("Background Color"),
          buttonWithBox(m_backgroundButton, tr("Opacity"), m_backgroundOpacity)},
         {tr("Canvas Color"), buttonWithBox(m_canvasButton, tr("Opacity"), m_canvasOpacity)},
         {tr("Border Color"), buttonWithBox(m_borderButton, tr("Width"), m_borderWidth)}});

    auto *options = new QGroupBox;
    auto *optionsGrid = new QGridLayout(options);
    fillFormGrid(optionsGrid, {{tr("Margin"), m_margin}});
    // Row 1 holds a check box and must not stretch; the spare height goes to the empty row 3 below
    // the controls.
    optionsGrid->setRowStretch(1, 0);
    optionsGrid->addWidget(m_antialiasing, 1, 1);
    optionsGrid->addWidget(m_applyToAll, 2, 1);
    optionsGrid->setRowStretch(3, 1);

    auto *page = new QHBoxLayout(this);
    page->addWidget(colors);
    page->addWidget(options);

    connect(m_backgroundOpacity, qOverload<int>(&QSpinBox::valueChanged), this,
            &LayerLookPage::updateBackgroundTransparency);
    connect(m_canvasOpacity, qOverload<int>(&QSpinBox::valueChanged), this,
            &LayerLookPage::updateCanvasTransparency);
    connect(m_antialiasing, &QCheckBox::toggled, this, &LayerLookPage::updateAntialiasing);
    connect(m_margin, qOverload<int>(&QSpinBox::valueChanged), this, &LayerLookPage::changeMargin);
    connect(m_borderButton, &ColorButton::clicked, this, &LayerLookPage::pickBorderColor);
    connect(m_backgroundButton, &ColorButton::clicked, this, &LayerLookPage::pickBackgroundColor);
    connect(m_canvasButton, &ColorButton::clicked, this, &LayerLookPage::pickCanvasColor);
    connect(m_borderWidth, qOverload<int>(&QSpinBox::valueChanged), this,
            &LayerLookPage::updateBorder);
}

void LayerLookPage::setWindow(MultiLayer *window)
{
    m_window = window;
}

void LayerLookPage::load(Graph *layer)
{
    // The layer must not be null, as its plot is read below. It is stored before the controls are
    // filled, so that slots running during the load reach this layer and not the one shown before.
    m_layer = layer;
    // Without the blockers a changed opacity would run its slot while the button still has the
    // previous layer's colour, and that mixture would be written to the targets. The border width
    // needs the same, being set before the border colour.
    const QSignalBlocker backgroundBlocker(m_backgroundOpacity);
    const QSignalBlocker canvasBlocker(m_canvasOpacity);
    const QSignalBlocker borderBlocker(m_borderWidth);
    // Margin and antialiasing load live: with "Apply to all layers" every layer takes them.
    const Plot *plot = layer->plotWidget();
    m_margin->setValue(plot->margin());
    m_borderWidth->setValue(plot->lineWidth());
    m_borderButton->setColor(plot->frameColor());
    showColor(plot->paletteBackgroundColor(), m_backgroundButton, m_backgroundOpacity);
    showColor(plot->canvasBackground().color(), m_canvasButton, m_canvasOpacity);
    m_antialiasing->setChecked(layer->antialiasing());
}

bool LayerLookPage::appliesToAllLayers() const
{
    return m_applyToAll->isChecked();
}

void LayerLookPage::applyToAllLayers()
{
    // The reach is decided by targets() here too: with the box unchecked only the loaded layer is
    // changed.
    for (Graph *layer : targets()) {
        layer->setFrame(m_borderWidth->value(), m_borderButton->color());
        layer->setMargin(m_margin->value());
        layer->setBackgroundColor(backgroundColor());
        layer->setCanvasBackground(canvasColor());
        layer->setAntialiasing(m_antialiasing->isChecked(), true);
    }
}

QList<Graph *> LayerLookPage::targets() const
{
    // The pointers are guarded, so a destroyed layer or window gives an empty list and the
    // callers' loops do nothing. Null entries of the window's list are dropped below, which lets
    // callers use each pointer unchecked.
    if (!m_applyToAll->isChecked())
        return m_layer ? QList<Graph *>{m_layer} : QList<Graph *>();
    QList<Graph *> layers;
    if (m_window) {
        for (Graph *layer : m_window->layerList()) {
            if (layer)
                layers << layer;
        }
    }
    return layers;
}

bool LayerLookPage::isCurrentPage() const
{
    // A page added to a QStackedWidget becomes its child, which is why the parent is asked. Under
    // another kind of parent the cast gives null and the page counts as not current.
    const auto *pages = qobject_cast<const QStackedWidget *>(parentWidget());
    return pages && pages->currentWidget() == this;
}

QColor LayerLookPage::backgroundColor() const
{
    return withAlpha(m_backgroundButton->color(), m_backgroundOpacity->value());
}

QColor LayerLookPage::canvasColor() const
{
    return withAlpha(m_canvasButton->color(), m_canvasOpacity->value());
}

void LayerLookPage::updateBackgroundTransparency(int alpha)
{
    // At 0 the button is off but keeps its colour, so stepping from 0 to 5 brings the same colour
    // back with alpha 5. The box already holds the new value when it signals, so backgroundColor()
    // agrees with the argument.
    m_backgroundButton->setEnabled(alpha != 0);
    colorTargets(&Graph::setBackgroundColor, backgroundColor(), false);
}

void LayerLookPage::updateCanvasTransparency(int alpha)
{
    m_canvasButton->setEnabled(alpha != 0);
    colorTargets(&Graph::setCanvasBackground, canvasColor(), false);
}

void LayerLookPage::pickBackgroundColor()
{
    if (pickNewColor(m_backgroundButton, this))
        colorTargets(&Graph::setBackgroundColor, backgroundColor(), true);
}

void LayerLookPage::pickCanvasColor()
{
    if (pickNewColor(m_canvasButton, this))
        colorTargets(&Graph::setCanvasBackground, canvasColor(), true);
}

void LayerLookPage::colorTargets(void (Graph::*setColor)(const QColor &), const QColor &color,
                                 bool replot) const
{
    for (Graph *layer : targets()) {
        (layer->*setColor)(color);
        if (replot)
            layer->replot();
    }
}

void LayerLookPage::pickBorderColor()
{
    // Graph::setFrame() takes width and colour together, so the width in the box goes along with
    // the new colour.
    if (pickNewColor(m_borderButton, this))
        applyBorder(m_borderWidth->value());
}

void LayerLookPage::updateBorder(int width)
{
    if (isCurrentPage())
        applyBorder(width);
}

void LayerLookPage::applyBorder(int width)
{
    const QList<Graph *> layers = targets();
    // With no target nothing changes, so the window does not report a modification.
    if (layers.isEmpty())
        return;
    for (Graph *layer : layers)
        layer->setFrame(width, m_borderButton->color());
    // Emitted once after the loop, however many layers changed. Without a window the frame is
    // still set, but nothing is emitted.
    if (m_window)
        emit m_window->modifiedWindow(m_window);
}

void LayerLookPage::changeMargin(int margin)
{
    // load() sets the margin with its signal live, so this test keeps the loading of a layer from
    // writing margins while another page is shown.
    if (!isCurrentPage())
        return;
    for (Graph *layer : targets())
        layer->setMargin(margin);
}

void LayerLookPage::updateAntialiasing(bool on)
{
    if (!isCurrentPage())
        return;
    for (Graph *layer : targets())
        layer->setAntialiasing(on, true);
}
