/*
 * Edits a plot window through a tree of the window, its layers and their curves, beside tabs whose
 * pages depend on the current node. One set of pages serves all nodes: when the current node
 * changes, pending edits go to the node being left, then the pages are swapped, loaded from the
 * new node and marked unchanged. Apply and OK both end in acceptParams(), which sends the current
 * tab page to the tree's current node, so these two must agree at that moment. Plot items can
 * vanish while the dialog is open, so most actions fetch their node through currentCurveNode(),
 * which weeds out nodes without an item. Other windows, worksheets and the log are reached through
 * the parent, if it is a PlotDetailsHost.
 */
#include "dialogs/PlotDialog.h"

#include "dialogs/BarSpacingPage.h"
#include "dialogs/BoxWhiskersPage.h"
#include "dialogs/ContourPage.h"
#include "dialogs/CurveLinePage.h"
#include "dialogs/CurveSymbolPage.h"
#include "dialogs/CurveTreeItem.h"
#include "dialogs/EditedPages.h"
#include "dialogs/ErrorBarsPage.h"
#include "dialogs/HistogramDataPage.h"
#include "dialogs/HistogramStatistics.h"
#include "dialogs/ItemAxesPage.h"
#include "dialogs/LayerItem.h"
#include "dialogs/LayerLookPage.h"
#include "dialogs/NamedButton.h"
#include "dialogs/PercentilePage.h"
#include "dialogs/PiePage.h"
#include "dialogs/PlotDetailsHost.h"
#include "dialogs/WindowFontsPage.h"
#include "dialogs/VectorPage.h"
#include "dialogs/WindowPrintPage.h"
#include "plot2d/BoxCurve.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "plot2d/Plot.h"
#include "plot2d/PlotCurve.h"
#include "plot2d/QwtErrorPlotCurve.h"
#include "plot2d/QwtHistogram.h"
#include "plot2d/QwtPieCurve.h"
#include "plot2d/Spectrogram.h"
#include "plot2d/VectorCurve.h"
#include "table/Table.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

#include <qwt_plot_curve.h>
#include <qwt_symbol.h>

namespace {

// The type tag is tested first, which makes the static_cast valid. A null item, the root and a
// layer node all give null, so callers can pass currentItem() unchecked.
CurveTreeItem *curveNode(QTreeWidgetItem *item)
{
    return item && item->type() == CurveTreeItem::CurveType ? static_cast<CurveTreeItem *>(item)
                                                            : nullptr;
}

// Works as curveNode() does, for layers: null for no item and for a node of another kind.
LayerItem *layerNode(QTreeWidgetItem *item)
{
    return item && item->type() == LayerItem::LayerType ? static_cast<LayerItem *>(item) : nullptr;
}

// A null item, or one that is no PlotCurve, such as a spectrogram, fails the cast and counts as no
// function.
bool isFunctionCurve(const QwtPlotItem *item)
{
    const auto *curve = dynamic_cast<const PlotCurve *>(item);
    return curve && curve->type() == Graph::Function;
}

} // namespace

PlotDialog::PlotDialog(bool showExtended, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags),
      m_tree(new QTreeWidget),
      m_tabs(new QTabWidget),
      m_plotTypeBox(new QWidget),
      m_plotType(new QComboBox),
      m_axesPage(new ItemAxesPage),
      m_linePage(new CurveLinePage),
      m_symbolPage(new CurveSymbolPage),
      m_histogramPage(new HistogramDataPage),
      m_errorBarsPage(new ErrorBarsPage),
      m_spacingPage(new BarSpacingPage),
      m_vectorPage(new VectorPage),
      m_boxPage(new BoxWhiskersPage),
      m_percentilePage(new PercentilePage),
      m_contourPage(new ContourPage),
      m_piePage(new PiePage),
      m_layerPage(new LayerLookPage),
      m_fontsPage(new WindowFontsPage),
      m_printPage(new WindowPrintPage)
{
    setWindowTitle(tr("Plot details"));

    m_tree->setObjectName(QStringLiteral("listBox"));
    m_tree->setColumnCount(1);
    m_tree->setHeaderHidden(true);
    m_tree->setIndentation(15);
    m_tabs->setObjectName(QStringLiteral("privateTabWidget"));
    m_plotType->setObjectName(QStringLiteral("boxPlotType"));
    auto *plotTypeRow = new QHBoxLayout(m_plotTypeBox);
    plotTypeRow->addWidget(new QLabel(tr("Plot type")));
    plotTypeRow->addWidget(m_plotType);

    auto *grid = new QGridLayout(this);
    grid->addWidget(m_tree, 0, 0);
    grid->addWidget(m_tabs, 0, 1);
    grid->addWidget(m_plotTypeBox, 1, 0);

    // Each page is built once and moves in and out of the tab widget with the nodes.
    for (QWidget *page : std::initializer_list<QWidget *>{
             m_axesPage, m_linePage, m_symbolPage, m_histogramPage, m_errorBarsPage, m_spacingPage,
             m_vectorPage, m_boxPage, m_percentilePage, m_contourPage, m_piePage, m_layerPage,
             m_fontsPage, m_printPage})
        m_tabs->addTab(page, QString());
    // removeTab() does not delete a page. The round of addTab() above has given each page a
    // parent, so pages that are never shown still go with the dialog.
    clearTabWidget();

    m_showAllButton = namedButton(tr("&<<"), "btnMore", this);
    m_showAllButton->setCheckable(true);
    m_showAllButton->setMaximumWidth(30);
    // Checked before it is connected: the constructor itself does not show the tree.
    m_showAllButton->setChecked(showExtended);
    m_worksheetButton = namedButton(tr("&Worksheet"), "btnWorksheet", this);
    QPushButton *okButton = namedButton(tr("&OK"), "btnOk", this);
    okButton->setDefault(true);
    QPushButton *cancelButton = namedButton(tr("&Cancel"), "btnCancel", this);
    QPushButton *applyButton = namedButton(tr("&Apply"), "btnApply", this);
    m_associationsButton = namedButton(tr("&Plot Associations..."), "btnEditCurve", this);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {m_showAllButton, m_worksheetButton, okButton, cancelButton,
                                applyButton, m_associationsButton})
        buttons->addWidget(button);
    buttons->addStretch();
    grid->addLayout(buttons, 1, 1);

    connect(m_showAllButton, &QPushButton::toggled, this, &PlotDialog::showAll);
    connect(okButton, &QPushButton::clicked, this, &PlotDialog::quit);
    connect(cancelButton, &QPushButton::clicked, this, &PlotDialog::close);
    connect(applyButton, &QPushButton::clicked, this, &PlotDialog::acceptParams);
    connect(m_worksheetButton, &QPushButton::clicked, this, &PlotDialog::showWorksheet);
    connect(m_associationsButton, &QPushButton::clicked, this, &PlotDialog::editCurve);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, &PlotDialog::showPlotAssociations);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &PlotDialog::updateTabWindow);
    connect(m_tree, &QTreeWidget::itemCollapsed, this, &PlotDialog::updateTreeWidgetItem);
    connect(m_tree, &QTreeWidget::itemExpanded, this, &PlotDialog::updateTreeWidgetItem);
    connect(m_linePage, &CurveLinePage::applyRequested, this, &PlotDialog::acceptParams);
    connect(m_symbolPage, &CurveSymbolPage::applyRequested, this, &PlotDialog::acceptParams);
    connect(m_percentilePage, &PercentilePage::applyRequested, this, &PlotDialog::acceptParams);
    connect(m_errorBarsPage, &ErrorBarsPage::applyRequested, this, &PlotDialog::applyErrorBars);
    connect(m_histogramPage, &HistogramDataPage::statisticsRequested, this,
            &PlotDialog::showStatistics);
    connect(m_plotType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &PlotDialog::changePlotType);
    connect(new QShortcut(QKeySequence::Delete, this), &QShortcut::activated, this,
            &PlotDialog::removeSelectedCurve);

    // The slots connected above use m_edited, but they wait for tree nodes or the user. The tree
    // stays empty until setMultiLayer(), so none of them runs before this line.
    m_edited = new EditedPages(this, m_tabs);
    for (QWidget *page : std::initializer_list<QWidget *>{
             m_axesPage, m_linePage, m_symbolPage, m_histogramPage, m_errorBarsPage, m_spacingPage,
             m_vectorPage, m_boxPage, m_percentilePage, m_contourPage, m_piePage, m_layerPage,
             m_fontsPage, m_printPage})
        m_edited->watch(page);
}

// A cross cast: PlotDetailsHost is no QWidget, so the parent has to inherit both. Without a
// parent, or with one of another kind, the result is null, and each caller tests for that.
PlotDetailsHost *PlotDialog::host() const
{
    return dynamic_cast<PlotDetailsHost *>(parentWidget());
}

void PlotDialog::setColumnNames(const QStringList &names)
{
    m_columnNames = names;
    m_vectorPage->setColumnNames(names);
}

void PlotDialog::initFonts(const QFont &titleFont, const QFont &axesLabelsFont,
                           const QFont &axesNumbersFont, const QFont &legendFont)
{
    m_fontsPage->setFonts(titleFont, axesLabelsFont, axesNumbersFont, legendFont);
}

void PlotDialog::setMultiLayer(MultiLayer *window)
{
    if (!window)
        return;
    m_window = window;
    m_layerPage->setWindow(window);
    m_printPage->load(window);
    // The tree drops the nodes of items that other commands take off the layers.
    connect(window, &MultiLayer::curveNamesChanged, this, &PlotDialog::removeDeadNodes,
            Qt::QueuedConnection);

    auto *root = new QTreeWidgetItem(QStringList(window->name()));
    root->setIcon(0, QIcon(QPixmap(QStringLiteral(":/folder_open.xpm"))));
    m_tree->addTopLevelItem(root);
    // updateTabWindow() ignores a change that has no previous node, as this first one. Making the
    // root current here gives the later move to the active layer a previous node, and so its page
    // and its contents.
    m_tree->setCurrentItem(root);
    root->setExpanded(true);
    int number = 0;
    for (Graph *layer : window->layerList()) {
        // Counted before the null test, so that a label keeps the layer's position in the list:
        // with the second of three layers null, the nodes are Layer1 and Layer3.
        ++number;
        if (!layer)
            continue;
        auto *node = new LayerItem(layer, root, tr("Layer") + QString::number(number));
        if (layer == window->activeGraph()) {
            node->setExpanded(true);
            node->setActive(true);
            m_tree->setCurrentItem(node);
        }
    }
}

// The index is the position of the curve's node under the current layer node, so setMultiLayer()
// must have made a layer current first. Any other current node or an index out of range changes
// nothing. Afterwards a curve node is current, so a second call in a row has no effect.
void PlotDialog::selectCurve(int index)
{
    LayerItem *node = layerNode(m_tree->currentItem());
    if (!node || index < 0 || index >= node->childCount())
        return;
    auto *child = static_cast<CurveTreeItem *>(node->child(index));
    child->setActive(true);
    m_tree->setCurrentItem(child);
}

// The checked state of the button is the one record of whether the tree is shown; closeEvent()
// hands it to the main window. The plot type box belongs to the tree's side and appears only with
// it, and only for a curve.
void PlotDialog::showAll(bool on)
{
    m_tree->setVisible(on);
    if (on) {
        m_tree->setFocus();
        m_plotTypeBox->setVisible(curveNode(m_tree->currentItem()) != nullptr);
        m_showAllButton->setText(tr("&>>"));
    } else {
        m_plotTypeBox->hide();
        m_showAllButton->setText(tr("&<<"));
    }
}

// Takes tab 0 until none is left, as the others move down each time. The pages live on with their
// contents and can be added again.
void PlotDialog::clearTabWidget()
{
    while (m_tabs->count() > 0)
        m_tabs->removeTab(0);
}

// Null means either that no curve is current or that its plot item is gone, in which case the dead
// nodes are cleared at once. A node returned here has a live item, so callers need not test
// plotItem() again, as long as nothing removes the curve in between.
CurveTreeItem *PlotDialog::currentCurveNode()
{
    CurveTreeItem *node = curveNode(m_tree->currentItem());
    if (!node || node->plotItem())
        return node;
    removeDeadNodes();
    return nullptr;
}

// Also runs from the event loop after the window reports changed curve names, so it never deletes
// a node in the middle of the code that removed the curve. If the current node is among the dead,
// taking it out moves the tree on and calls updateTabWindow(), where applyEditsTo() drops the
// edits meant for the lost curve.
void PlotDialog::removeDeadNodes()
{
    for (int top = 0; top < m_tree->topLevelItemCount(); ++top) {
        QTreeWidgetItem *root = m_tree->topLevelItem(top);
        for (int layer = 0; layer < root->childCount(); ++layer) {
            QTreeWidgetItem *layerNode = root->child(layer);
            // Backwards, because takeChild() shifts the later children down. With children 1 and 2
            // dead, going forwards would take out 1, move 2 into its place and step past it.
            for (int child = layerNode->childCount() - 1; child >= 0; --child) {
                const CurveTreeItem *node = curveNode(layerNode->child(child));
                // Taken out first, so that the tree moves its current node while this one lives.
                if (node && !node->plotItem())
                    delete layerNode->takeChild(child);
            }
        }
    }
}

// Keeps pages, buttons and plot type box in step with the current node. The order matters: edits
// go out first, because loading the shared pages for the new node would overwrite them.
void PlotDialog::updateTabWindow(QTreeWidgetItem *current, QTreeWidgetItem *previous)
{
    if (!current || !previous)
        return;
    applyEditsTo(previous);
    if (CurveTreeItem *node = curveNode(previous))
        node->setActive(false);
    else if (LayerItem *node = layerNode(previous))
        node->setActive(false);

    // Set only after applyEditsTo(), which may need this signal to change the type of the curve
    // being left. From here on the box is refilled for the new node, and without the blocker each
    // change of its index would reach changePlotType() and alter the curve just chosen.
    const QSignalBlocker blocker(m_plotType);
    if (CurveTreeItem *node = curveNode(current)) {
        // A node whose item is gone goes once the tree has settled.
        if (!node->plotItem())
            QTimer::singleShot(0, this, &PlotDialog::removeDeadNodes);
        setActiveCurve(node);
        const CurveTreeItem *before = curveNode(previous);
        // Between two curves of the same type the tabs stay as they are, so the user remains on
        // the same page and sees it filled with the other curve's values. setActiveCurve() has
        // already loaded it above.
        if (!before || before->plotItemType() != node->plotItemType()) {
            clearTabWidget();
            // A negative code means that no pages fit the item, and the tabs stay empty.
            const int code = setPlotType(node);
            if (code >= 0)
                insertTabs(code);
            if (m_showAllButton->isChecked())
                m_plotTypeBox->show();
        }
    } else if (LayerItem *node = layerNode(current)) {
        // Moving from layer to layer keeps the page in place and only reloads it below.
        if (!layerNode(previous)) {
            clearTabWidget();
            m_tabs->addTab(m_layerPage, tr("Layer"));
            m_tabs->setCurrentWidget(m_layerPage);
        }
        setActiveLayer(node);
    } else {
        clearTabWidget();
        m_tabs->addTab(m_printPage, tr("Print"));
        m_tabs->addTab(m_fontsPage, tr("Fonts"));
        m_tabs->setCurrentWidget(m_printPage);
        m_plotTypeBox->hide();
        m_worksheetButton->hide();
        m_associationsButton->hide();
    }
    // The pages show the new node as it is.
    m_edited->setAllUnchanged();
}

// acceptParams() works on the tree's current node, which is already the new one when this is
// called. So the node being left is made current again for the time of applying, and the new one
// is put back at the end.
void PlotDialog::applyEditsTo(QTreeWidgetItem *node)
{
    const CurveTreeItem *curve = curveNode(node);
    // A curve gone takes what was changed for it along.
    if (!m_edited->anyEdited() || (curve && !curve->plotItem()))
        return;
    QTreeWidgetItem *shown = m_tree->currentItem();
    QWidget *page = m_tabs->currentWidget();
    {
        // Without the blocker this step back would itself call updateTabWindow() and reload the
        // pages before their edits were applied.
        const QSignalBlocker blocker(m_tree);
        m_tree->setCurrentItem(node);
    }
    // The page argument is dropped because acceptParams() reads the current page from the tab
    // widget.
    m_edited->applyEdited([this](QWidget *) { return acceptParams(); }, false);
    // Applying can replace the tabs: a Line page set to no connection turns the curve into a
    // scatter curve, whose tabs have no Line page. The page shown before is restored only if it is
    // still there.
    if (m_tabs->indexOf(page) >= 0)
        m_tabs->setCurrentWidget(page);
    const QSignalBlocker blocker(m_tree);
    m_tree->setCurrentItem(shown);
}

// Fills the plot type box for the node and returns the code that insertTabs() takes, or -1 when
// there are no pages for it. Kinds with a single entry cannot be changed, as changePlotType()
// ignores a box with fewer than two. The caller must block the box's signals.
int PlotDialog::setPlotType(CurveTreeItem *node)
{
    const int type = node->plotItemType();
    if (type == -1)
        return -1;
    m_plotType->clear();
    switch (type) {
    case Graph::VerticalBars:
        m_plotType->addItem(tr("Vertical Bars"));
        return type;
    case Graph::Pie:
        m_plotType->addItem(tr("Pie"));
        return type;
    case Graph::Histogram:
        m_plotType->addItem(tr("Histogram"));
        return type;
    case Graph::HorizontalBars:
        m_plotType->addItem(tr("Horizontal Bars"));
        return type;
    case Graph::ErrorBars:
        m_plotType->addItem(tr("Error Bars"));
        return type;
    case Graph::Box:
        m_plotType->addItem(tr("Box"));
        return type;
    case Graph::VectXYXY:
    case Graph::VectXYAM:
        m_plotType->addItems({tr("Vector XYXY"), tr("Vector XYAM")});
        m_plotType->setCurrentIndex(type == Graph::VectXYAM ? 1 : 0);
        return type;
    case Graph::ColorMap:
    case Graph::GrayMap:
    case Graph::ContourMap:
        m_plotType->addItem(tr("Contour") + QStringLiteral(" / ") + tr("Image"));
        return type;
    default:
        break;
    }
    // The entries stand in the order of Graph::Line, Graph::Scatter and Graph::LineSymbols, whose
    // values must stay 0, 1 and 2: the index is used as the type code here and in
    // changePlotType().
    m_plotType->addItems({tr("Line"), tr("Scatter"), tr("Line + Symbol")});
    const auto *curve = dynamic_cast<const QwtPlotCurve *>(node->plotItem());
    if (!curve)
        return -1;
    // A new curve has no symbol of its own until its layout gives it one.
    const QwtSymbol *symbol = curve->symbol();
    // The code follows from how the curve is drawn now, not from its stored type. No symbol gives
    // Line, whatever the curve style; a symbol with the style NoCurve gives Scatter; a symbol with
    // any other style gives LineSymbols.
    int code = Graph::Scatter;
    if (!symbol || symbol->style() == QwtSymbol::NoSymbol)
        code = Graph::Line;
    else if (curve->style() != QwtPlotCurve::NoCurve)
        code = Graph::LineSymbols;
    m_plotType->setCurrentIndex(code);
    return code;
}

// Adds the pages for a type code and makes the most specific one current. It only appends, so the
// tabs must have been cleared before. The choice of the current page also matters to
// changePlotType(), which applies that page straight afterwards. A pie gets its own page alone,
// without Axes.
void PlotDialog::insertTabs(int code)
{
    if (code == Graph::Pie) {
        m_tabs->addTab(m_piePage, tr("Pie"));
        m_tabs->setCurrentWidget(m_piePage);
        m_associationsButton->hide();
        return;
    }
    m_tabs->addTab(m_axesPage, tr("Axes"));
    QWidget *current = m_axesPage;
    switch (code) {
    case Graph::Line:
        m_tabs->addTab(m_linePage, tr("Line"));
        current = m_linePage;
        break;
    case Graph::Scatter:
        m_tabs->addTab(m_symbolPage, tr("Symbol"));
        current = m_symbolPage;
        break;
    case Graph::LineSymbols:
        m_tabs->addTab(m_linePage, tr("Line"));
        m_tabs->addTab(m_symbolPage, tr("Symbol"));
        current = m_symbolPage;
        break;
    case Graph::VerticalBars:
    case Graph::HorizontalBars:
        m_tabs->addTab(m_linePage, tr("Pattern"));
        m_tabs->addTab(m_spacingPage, tr("Spacing"));
        current = m_linePage;
        break;
    case Graph::Histogram:
        m_tabs->addTab(m_linePage, tr("Pattern"));
        m_tabs->addTab(m_spacingPage, tr("Spacing"));
        m_tabs->addTab(m_histogramPage, tr("Histogram Data"));
        current = m_histogramPage;
        break;
    case Graph::VectXYXY:
    case Graph::VectXYAM:
        m_tabs->addTab(m_vectorPage, tr("Vector"));
        m_vectorPage->customVectorsPage(code == Graph::VectXYAM);
        current = m_vectorPage;
        break;
    case Graph::ErrorBars:
        m_tabs->addTab(m_errorBarsPage, tr("Error Bars"));
        current = m_errorBarsPage;
        break;
    case Graph::Box:
        m_tabs->addTab(m_linePage, tr("Pattern"));
        m_tabs->addTab(m_boxPage, tr("Box/Whiskers"));
        m_tabs->addTab(m_percentilePage, tr("Percentile"));
        current = m_linePage;
        break;
    case Graph::ColorMap:
    case Graph::GrayMap:
    case Graph::ContourMap:
        m_tabs->addTab(m_contourPage, tr("Colors") + QStringLiteral(" / ") + tr("Contour"));
        current = m_contourPage;
        break;
    default:
        break;
    }
    // The Line page is shared, so a connection box disabled for one kind of curve would stay
    // disabled for the next. The first comparison covers Line, Scatter and LineSymbols, the lowest
    // codes. A code that fits neither branch leaves the box as it was.
    if (code <= Graph::LineSymbols || code == Graph::VectXYXY || code == Graph::VectXYAM)
        m_linePage->setConnectEnabled(true);
    else if (CurveLinePage::drawsNoConnection(code))
        m_linePage->setConnectEnabled(false);
    m_tabs->setCurrentWidget(current);
}

// Runs when the user picks an entry, and also when applyCurvePage() sets the box because a line or
// a symbol was switched off. It swaps the tabs, changes the curve and then applies the page that
// has become current.
void PlotDialog::changePlotType(int index)
{
    CurveTreeItem *node = currentCurveNode();
    if (!node || m_plotType->count() < 2)
        return;
    const int type = node->plotItemType();
    // Among the line kinds the index is the type code, so picking the present type ends here. For
    // vectors the index is just 0 or 1 and is handled below.
    if (index == type)
        return;
    clearTabWidget();
    if (type == Graph::VectXYXY || type == Graph::VectXYAM) {
        // The tabs are the same for both vector kinds. insertTabs() sets the page up for the old
        // kind, and the next line switches it to the chosen one, which acceptParams() then
        // applies.
        insertTabs(type);
        m_vectorPage->customVectorsPage(index != 0);
    } else {
        insertTabs(index);
        // The entry is the new type: the layer gives the curve a fresh look of that kind.
        node->graph()->setCurveType(node->plotItemIndex(), index, true);
        // Connection 0 means no line, and applyCurvePage() would turn the curve back into Scatter.
        // Going from Scatter to Line, the page may still hold that 0, so it is moved to 1 before
        // acceptParams() runs. In the same way a Symbol page without a symbol would send the curve
        // back to Line.
        m_linePage->setConnectIndex(1);
        if (index != Graph::Line)
            m_symbolPage->selectFirstSymbol();
    }
    acceptParams();
}

// Loads each page that suits the item, whether or not it is in the tabs now. The Line and Symbol
// pages are thus filled for any QwtPlotCurve, and changePlotType() can bring them in without
// loading. The casts further down do not exclude each other: one curve may fill several pages.
void PlotDialog::setActiveCurve(CurveTreeItem *node)
{
    QwtPlotItem *item = node ? node->plotItem() : nullptr;
    if (!item)
        return;
    node->setActive(true);
    m_worksheetButton->show();
    m_associationsButton->show();
    const int type = node->plotItemType();
    if (type == Graph::Pie) {
        if (const auto *pie = dynamic_cast<const QwtPieCurve *>(item))
            m_piePage->load(pie);
        return;
    }
    m_axesPage->load(item);
    // A spectrogram is no QwtPlotCurve, so its pages are complete here and the curve pages keep
    // what they had.
    if (const auto *spectrogram = dynamic_cast<const Spectrogram *>(item)) {
        m_associationsButton->hide();
        m_contourPage->load(spectrogram);
        return;
    }
    const auto *curve = dynamic_cast<const QwtPlotCurve *>(item);
    if (!curve)
        return;
    // The caption announces what editCurve() will open: the function dialog for a function curve,
    // the column associations for others.
    m_associationsButton->setText(isFunctionCurve(item) ? tr("&Edit...")
                                                        : tr("&Plot Associations..."));
    m_linePage->load(curve, type);
    m_symbolPage->load(curve);
    if (const auto *bars = dynamic_cast<const QwtBarCurve *>(item))
        m_spacingPage->load(bars);
    if (const auto *histogram = dynamic_cast<const QwtHistogram *>(item))
        m_histogramPage->load(histogram);
    if (const auto *vectors = dynamic_cast<const VectorCurve *>(item))
        m_vectorPage->load(vectors, node->text(0));
    if (const auto *errorBars = dynamic_cast<const QwtErrorPlotCurve *>(item))
        m_errorBarsPage->load(errorBars);
    if (const auto *box = dynamic_cast<const BoxCurve *>(item)) {
        m_boxPage->load(box);
        m_percentilePage->load(box);
    }
}

void PlotDialog::setActiveLayer(LayerItem *node)
{
    if (!node)
        return;
    node->setActive(true);
    Graph *layer = node->graph();
    if (!layer)
        return;
    // These controls concern a single curve. setActiveCurve() and updateTabWindow() show them
    // again when a curve becomes current.
    m_plotTypeBox->hide();
    m_worksheetButton->hide();
    m_associationsButton->hide();
    m_layerPage->load(layer);
}

// Sends the current page only and returns whether it counts as applied; a page that failed stays
// marked as edited. Window and layer pages count as applied even if there was nothing to send, for
// instance when the Layer page does not cover all layers. A curve page needs a live curve node.
bool PlotDialog::acceptParams()
{
    // Kept from the start, because applying may switch the plot type and with it the current tab.
    // The page marked unchanged below must be the one that was sent.
    QWidget *page = m_tabs->currentWidget();
    bool applied = true;
    if (page == m_fontsPage) {
        if (m_window)
            m_fontsPage->apply(m_window);
    } else if (page == m_printPage) {
        if (m_window)
            m_printPage->apply(m_window);
    } else if (page == m_layerPage) {
        if (m_layerPage->appliesToAllLayers())
            m_layerPage->applyToAllLayers();
    } else {
        CurveTreeItem *node = currentCurveNode();
        applied = node && applyCurvePage(node);
    }
    if (applied)
        m_edited->setUnchanged(page);
    return applied;
}

// Returns false when the page does not fit the item, and then nothing is changed. The Axes,
// Histogram Data, Vector and Error Bars pages return early and so skip the replot and the change
// notice at the end; the other pages depend on these.
bool PlotDialog::applyCurvePage(CurveTreeItem *node)
{
    QWidget *page = m_tabs->currentWidget();
    Graph *layer = node->graph();
    const int index = node->plotItemIndex();
    QwtPlotItem *item = node->plotItem();
    if (page == m_axesPage) {
        m_axesPage->apply(item, layer);
        return true;
    }
    if (page == m_histogramPage) {
        auto *histogram = dynamic_cast<QwtHistogram *>(item);
        return histogram && m_histogramPage->apply(layer, histogram);
    }
    if (page == m_vectorPage) {
        // The end columns must name a worksheet of the project.
        PlotDetailsHost *main = host();
        // table() cuts the name at its first underscore, so an end column Table1_C finds the
        // worksheet Table1. The check comes before apply(), so a failed lookup leaves the curve as
        // it was.
        if (!main || !main->table(m_vectorPage->endXColumn()) || !dynamic_cast<VectorCurve *>(item))
            return false;
        m_vectorPage->apply(layer, index);
        // The node's text is input as well as display: setActiveCurve() passes it to this page's
        // load(). It therefore has to follow the columns just applied.
        node->setText(0, m_vectorPage->nodeText(node->text(0), node->plotItemType()));
        return true;
    }
    if (page == m_errorBarsPage) {
        applyErrorBars();
        return true;
    }
    if (page == m_contourPage) {
        auto *spectrogram = dynamic_cast<Spectrogram *>(item);
        if (!spectrogram)
            return false;
        m_contourPage->apply(spectrogram);
        // Showing the colour bar may have moved the spectrogram to the opposite axis.
        m_axesPage->load(item);
    } else if (page == m_spacingPage) {
        m_spacingPage->apply(layer, index);
    } else if (page == m_boxPage || page == m_percentilePage) {
        auto *box = dynamic_cast<BoxCurve *>(item);
        if (!box)
            return false;
        if (page == m_boxPage)
            m_boxPage->apply(box);
        else
            m_percentilePage->apply(box);
    } else if (page == m_linePage) {
        // Without a line the curve becomes a scatter curve, which applies the Symbol page.
        if (m_linePage->connectIndex() == 0)
            m_plotType->setCurrentIndex(Graph::Scatter);
        else
            m_linePage->apply(layer, index);
    } else if (page == m_symbolPage) {
        // Setting the box calls changePlotType(), which brings in the Line page and calls
        // acceptParams() again from within this call. That nested call ends because the connection
        // was set to 1 first, so it does not switch back to Scatter.
        if (!m_symbolPage->hasSymbol())
            m_plotType->setCurrentIndex(Graph::Line);
        else
            m_symbolPage->apply(layer, index);
    } else if (page == m_piePage) {
        auto *pie = dynamic_cast<QwtPieCurve *>(item);
        if (!pie)
            return false;
        m_piePage->apply(pie);
    } else {
        return false;
    }
    layer->plotWidget()->replot();
    layer->notifyChanges();
    return true;
}

// Called by the page's own signal as well as by applyCurvePage(), so it looks up the node and
// checks the kind of curve itself. It does nothing when the current curve has no error bars to
// edit.
void PlotDialog::applyErrorBars()
{
    CurveTreeItem *node = currentCurveNode();
    auto *errorBars = node ? dynamic_cast<QwtErrorPlotCurve *>(node->plotItem()) : nullptr;
    if (errorBars)
        m_errorBarsPage->apply(node->graph(), errorBars);
}

void PlotDialog::showStatistics()
{
    PlotDetailsHost *main = host();
    // Without a host the node stays null, and without a node the histogram does, so the one test
    // below covers all three.
    CurveTreeItem *node = main ? currentCurveNode() : nullptr;
    const auto *histogram = node ? dynamic_cast<const QwtHistogram *>(node->plotItem()) : nullptr;
    if (!histogram)
        return;
    // All four columns at once: the new worksheet is one step to undo.
    Table *table = main->newTable(main->makeUniqueWindowName(tr("Bins")),
                                  HistogramStatistics::title(*histogram),
                                  HistogramStatistics::columns(*histogram));
    // The statistics go to the log even when no worksheet came back.
    if (table)
        table->setMaximized();
    main->updateLog(HistogramStatistics::logText(*histogram));
    close();
}

// Only edited pages are applied here, unlike Apply, which sends the current page in any case. The
// dialog stays open unless applyEdited() reports success. Cancel goes to close() directly and
// applies nothing.
void PlotDialog::quit()
{
    if (m_edited->applyEdited([this](QWidget *) { return acceptParams(); }))
        close();
}

// Each close() in this code passes here, after OK, Cancel or a move to another window, so the
// state of the tree is remembered in all these cases.
void PlotDialog::closeEvent(QCloseEvent *event)
{
    if (PlotDetailsHost *main = host())
        main->setExtendedPlotDialog(m_showAllButton->isChecked());
    event->accept();
}

void PlotDialog::updateTreeWidgetItem(QTreeWidgetItem *item)
{
    // Only the root is a plain QTreeWidgetItem without a parent; layer and curve nodes carry types
    // of their own and keep their icons.
    if (item->type() != QTreeWidgetItem::Type || item->parent())
        return;
    item->setIcon(0, QIcon(QPixmap(item->isExpanded() ? QStringLiteral(":/folder_open.xpm")
                                                      : QStringLiteral(":/folder_closed.xpm"))));
}

// Takes the node that was double-clicked from the signal, not the tree's current one, and so tests
// its plot item here.
void PlotDialog::showPlotAssociations(QTreeWidgetItem *item, int)
{
    CurveTreeItem *node = curveNode(item);
    QwtPlotItem *plotItem = node ? node->plotItem() : nullptr;
    PlotDetailsHost *main = host();
    if (!plotItem || !main)
        return;
    // A spectrogram's source is its matrix, which the main window shows; the dialog stays.
    if (plotItem->rtti() == QwtPlotItem::Rtti_PlotSpectrogram) {
        main->showCurveWorksheet(node->graph(), node->plotItemIndex());
        return;
    }
    // What the next dialog needs is read from the node while this one is still open. The same
    // order is kept in editCurve().
    Graph *layer = node->graph();
    const int index = node->plotItemIndex();
    close();
    if (isFunctionCurve(plotItem))
        main->showFunctionDialog(layer, index);
    else
        main->showPlotAssociations(index);
}

void PlotDialog::editCurve()
{
    CurveTreeItem *node = currentCurveNode();
    if (!node)
        return;
    Graph *layer = node->graph();
    const int index = node->plotItemIndex();
    const bool function = isFunctionCurve(node->plotItem());
    close();
    if (PlotDetailsHost *main = host()) {
        if (function)
            main->showFunctionDialog(layer, index);
        else
            main->showPlotAssociations(index);
    }
}

void PlotDialog::showWorksheet()
{
    PlotDetailsHost *main = host();
    CurveTreeItem *node = main ? currentCurveNode() : nullptr;
    if (!node)
        return;
    // A node is looked up only when there is a host, so main is not null here. The dialog closes
    // after the worksheet was shown, since the node is still needed for the call.
    main->showCurveWorksheet(node->graph(), node->plotItemIndex());
    close();
}

// Serves the Delete key and the context menu. The curve leaves the layer before its node leaves
// the tree: taking out the current node calls updateTabWindow(), and with the plot item already
// gone the pending edits are dropped instead of being applied to it.
void PlotDialog::removeSelectedCurve()
{
    CurveTreeItem *node = currentCurveNode();
    if (!node)
        return;
    Graph *layer = node->graph();
    // If this makes the window report changed names, removeDeadNodes() is only queued, so the node
    // is still there for the lines below.
    layer->removeCurve(node->plotItemIndex());
    layer->updatePlot();
    QTreeWidgetItem *parent = node->parent();
    delete parent->takeChild(parent->indexOfChild(node));
}

void PlotDialog::contextMenuEvent(QContextMenuEvent *event)
{
    CurveTreeItem *node = currentCurveNode();
    if (!node)
        return;
    // Accepted before the position is tested, so the event is not passed on to the parent even
    // when no menu opens.
    event->accept();
    // visualItemRect() is given in the coordinates of the tree's viewport, so the pointer is
    // mapped there. The menu opens only over the row of the current curve, not over other rows or
    // the pages.
    const QPoint pointer = m_tree->viewport()->mapFromGlobal(QCursor::pos());
    if (!m_tree->visualItemRect(node).contains(pointer))
        return;
    QMenu menu(this);
    menu.addAction(tr("&Delete"), this, &PlotDialog::removeSelectedCurve);
    // A spectrogram has no columns or function to edit, so its menu holds Delete alone.
    if (dynamic_cast<const QwtPlotCurve *>(node->plotItem()))
        menu.addAction(isFunctionCurve(node->plotItem()) ? tr("&Edit...")
                                                         : tr("&Plot Associations..."),
                       this, &PlotDialog::editCurve);
    // A chosen action runs before exec() returns, and Delete frees the node, so the node must not
    // be used after this line.
    menu.exec(QCursor::pos());
}
