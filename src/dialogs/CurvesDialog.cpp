/*
 * Moves plot items between a list of available names and a list of the layer's contents, changing
 * the layer at once rather than when the dialog closes. Two static tables fill the style boxes,
 * and the same tables turn a box index back into a curve type. The addCurves() and removeCurves()
 * commands both rebuild the contents through showCurveRange(), so the layer, not the list, decides
 * what is shown. Names, tables, matrices and editors come from the parent through host(), which is
 * looked up at each use.
 */
#include "dialogs/CurvesDialog.h"

#include "dialogs/CurvesDialogHost.h"
#include "plot2d/CurveLayout.h"
#include "plot2d/DataCurve.h"
#include "plot2d/Graph.h"
#include "plot2d/PlotCurve.h"
#include "settings/Plot2DSettings.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <qwt_plot_item.h>

#include <algorithm>
#include <iterator>

namespace {

//! An entry of a style box: its text, its picture and the Graph::CurveType it plots.
struct PlotStyle {
    // Only marked for translation in the tables; styleBox() translates it when a box is filled,
    // since a static table is set up before a translator is installed.
    const char *text;
    const char *icon;
    int type;
};

// The texts begin with a blank, which keeps them off their pictures.
const PlotStyle curveStyles[] = {
    {QT_TRANSLATE_NOOP("CurvesDialog", " Line"), ":/lPlot.xpm", Graph::Line},
    {QT_TRANSLATE_NOOP("CurvesDialog", " Scatter"), ":/pPlot.xpm", Graph::Scatter},
    {QT_TRANSLATE_NOOP("CurvesDialog", " Line + Symbol"), ":/lpPlot.xpm", Graph::LineSymbols},
    {QT_TRANSLATE_NOOP("CurvesDialog", " Vertical drop lines"), ":/dropLines.xpm",
     Graph::VerticalDropLines},
    {QT_TRANSLATE_NOOP("CurvesDialog", " Spline"), ":/spline.xpm", Graph::Spline},
    {QT_TRANSLATE_NOOP("CurvesDialog", " Vertical steps"), ":/vert_steps.xpm",
     Graph::VerticalSteps},
    {QT_TRANSLATE_NOOP("CurvesDialog", " Horizontal steps"), ":/hor_steps.xpm",
     Graph::HorizontalSteps},
    {QT_TRANSLATE_NOOP("CurvesDialog", " Area"), ":/area.xpm", Graph::Area},
    {QT_TRANSLATE_NOOP("CurvesDialog", " Vertical Bars"), ":/vertBars.xpm", Graph::VerticalBars},
    {QT_TRANSLATE_NOOP("CurvesDialog", " Horizontal Bars"), ":/hBars.xpm", Graph::HorizontalBars}};

const PlotStyle matrixStyles[] = {
    {QT_TRANSLATE_NOOP("CurvesDialog", "Contour - Color Fill"), ":/color_map.xpm", Graph::ColorMap},
    {QT_TRANSLATE_NOOP("CurvesDialog", "Contour Lines"), ":/contour_map.xpm", Graph::ContourMap},
    {QT_TRANSLATE_NOOP("CurvesDialog", "Gray Scale Map"), ":/gray_map.xpm", Graph::GrayMap}};

// Entries go in by table order, so an index of the box is also an index into \a styles.
// styleType() relies on that: sorting the box, or adding an entry to it alone, would pair texts
// with the wrong types.
template <std::size_t count>
QComboBox *styleBox(const char *name, const PlotStyle (&styles)[count], QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    for (const PlotStyle &style : styles)
        box->addItem(QIcon(QLatin1String(style.icon)), CurvesDialog::tr(style.text));
    return box;
}

// An index outside the table, such as the -1 of a box without a current entry, falls back to the
// first style. With the ten entries of curveStyles, 1 gives Graph::Scatter, while -1 and 10 both
// give Graph::Line.
template <std::size_t count>
int styleType(const PlotStyle (&styles)[count], int index)
{
    return index >= 0 && index < int(count) ? styles[index].type : styles[0].type;
}

//! A button showing only the picture \a icon, at that picture's size.
QPushButton *arrowButton(const char *name, const char *icon, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    const QPixmap picture{QLatin1String(icon)};
    button->setIcon(picture);
    button->setIconSize(picture.size());
    button->setFixedSize(35, 30);
    return button;
}

QPushButton *textButton(const char *name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

QListWidget *listWidget(const char *name, QWidget *parent)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    // Lets Ctrl and Shift pick several rows, which addCurves() and removeCurves() then handle as
    // one batch.
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return list;
}

} // namespace

// The widgets kept as members are created in the initialiser list, so that the body, and
// showCurrentFolder() called from it, find them in place. Without a host the available list stays
// empty and the matrix style box hidden.
CurvesDialog::CurvesDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags),
      m_addButton(arrowButton("addButton", ":/next.xpm", this)),
      m_removeButton(arrowButton("removeButton", ":/prev.xpm", this)),
      m_okButton(textButton("okButton", tr("OK"), this)),
      m_closeButton(textButton("closeButton", tr("Close"), this)),
      m_associationsButton(textButton("associationsButton", tr("&Plot Associations..."), this)),
      m_editFunctionButton(textButton("editFunctionButton", tr("&Edit Function..."), this)),
      m_editRangeButton(textButton("editRangeButton", tr("Edit &Range..."), this)),
      m_availableList(listWidget("availableList", this)),
      m_contentsList(listWidget("contentsList", this)),
      m_curveStyleBox(styleBox("curveStyleBox", curveStyles, this)),
      m_matrixStyleBox(styleBox("matrixStyleBox", matrixStyles, this)),
      m_showRangeBox(new QCheckBox(tr("&Show Range"), this)),
      m_currentFolderBox(new QCheckBox(tr("Show current &folder only"), this))
{
    setWindowTitle(tr("Add/Remove curves"));
    setSizeGripEnabled(true);
    m_showRangeBox->setObjectName(QStringLiteral("showRangeBox"));
    m_currentFolderBox->setObjectName(QStringLiteral("currentFolderBox"));
    m_matrixStyleBox->hide();
    // These three stay disabled until a contents row becomes current and showCurveBtn() decides
    // which of them suit it.
    m_associationsButton->setEnabled(false);
    m_editFunctionButton->setEnabled(false);
    m_editRangeButton->setEnabled(false);
    m_okButton->setDefault(true);

    auto *styleRow = new QHBoxLayout;
    styleRow->addWidget(new QLabel(tr("New curves style"), this));
    styleRow->addWidget(m_curveStyleBox);
    styleRow->addWidget(m_matrixStyleBox);
    styleRow->addStretch();

    auto *arrows = new QVBoxLayout;
    arrows->addWidget(m_addButton);
    arrows->addWidget(m_removeButton);
    arrows->addStretch();

    auto *sideButtons = new QVBoxLayout;
    for (QWidget *widget : std::initializer_list<QWidget *>{m_associationsButton, m_editRangeButton,
                                                            m_editFunctionButton, m_okButton,
                                                            m_closeButton, m_showRangeBox})
        sideButtons->addWidget(widget);
    sideButtons->addStretch();

    auto *lists = new QGridLayout;
    lists->addWidget(new QLabel(tr("Available data"), this), 0, 0);
    lists->addWidget(new QLabel(tr("Graph contents"), this), 0, 2);
    lists->addWidget(m_availableList, 1, 0);
    lists->addLayout(arrows, 1, 1);
    lists->addWidget(m_contentsList, 1, 2);
    lists->addLayout(sideButtons, 1, 3);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(styleRow);
    layout->addLayout(lists);
    layout->addWidget(m_currentFolderBox);

    if (const CurvesDialogHost *main = host()) {
        const bool currentFolder = main->curvesDialogCurrentFolder();
        // The toggled signal is not connected yet, so the list is filled by a direct call below.
        // That also covers the unchecked case, where setChecked(false) changes nothing and would
        // emit no signal.
        m_currentFolderBox->setChecked(currentFolder);
        showCurrentFolder(currentFolder);
        // Asks for the matrices of the whole project, so the style box can show even while the
        // folder filter leaves them out of the list. Toggling the filter does not change it.
        m_matrixStyleBox->setVisible(!main->matrixNames().isEmpty());
        const int defaultStyle = main->plot2DSettings().defaultCurveStyle;
        const auto style =
            std::find_if(std::begin(curveStyles), std::end(curveStyles),
                         [defaultStyle](const PlotStyle &s) { return s.type == defaultStyle; });
        // A default style that has no entry in the table selects row 0, Line. Graph::Spline, for
        // example, is found at distance 4 and selects row 4.
        m_curveStyleBox->setCurrentIndex(style == std::end(curveStyles)
                                             ? 0
                                             : int(std::distance(std::begin(curveStyles), style)));
    }
    // Still needed after showCurrentFolder(), which returns before it refreshes the button when
    // there is no host.
    enableAddBtn();
    enableRemoveBtn();

    connect(m_currentFolderBox, &QCheckBox::toggled, this, &CurvesDialog::showCurrentFolder);
    connect(m_showRangeBox, &QCheckBox::toggled, this, &CurvesDialog::showCurveRange);
    connect(m_editRangeButton, &QPushButton::clicked, this, &CurvesDialog::showCurveRangeDialog);
    connect(m_associationsButton, &QPushButton::clicked, this, &CurvesDialog::showPlotAssociations);
    connect(m_editFunctionButton, &QPushButton::clicked, this, &CurvesDialog::showFunctionDialog);
    connect(m_addButton, &QPushButton::clicked, this, &CurvesDialog::addCurves);
    connect(m_removeButton, &QPushButton::clicked, this, &CurvesDialog::removeCurves);
    // OK and Close do the same: additions and removals have already reached the layer, so there is
    // nothing left to confirm or to take back.
    connect(m_okButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_contentsList, &QListWidget::currentRowChanged, this, &CurvesDialog::showCurveBtn);
    connect(m_contentsList, &QListWidget::itemSelectionChanged, this,
            &CurvesDialog::enableRemoveBtn);
    connect(m_availableList, &QListWidget::itemSelectionChanged, this, &CurvesDialog::enableAddBtn);

    // The shortcuts work across the dialog's window and call the slots directly, whatever the
    // state of the arrow buttons. Each acts on the selection of its own list, not on the list with
    // the focus; with nothing selected no curve is added or removed.
    for (const int key : {int(Qt::Key_Delete), int(Qt::Key_Minus)})
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this,
                &CurvesDialog::removeCurves);
    connect(new QShortcut(QKeySequence(Qt::Key_Plus), this), &QShortcut::activated, this,
            &CurvesDialog::addCurves);
}

// A cast across from the parent widget: null without a parent, and also when the parent does not
// implement CurvesDialogHost. Callers therefore test the result before using it.
CurvesDialogHost *CurvesDialog::host() const
{
    return dynamic_cast<CurvesDialogHost *>(parentWidget());
}

QSize CurvesDialog::sizeHint() const
{
    return {700, 400};
}

// Appends to the rows already listed without clearing them, and shows plain titles whatever the
// state of the range box.
void CurvesDialog::setGraph(Graph *layer)
{
    m_graph = layer;
    if (layer) {
        for (const QString &title : layer->plotItemsList())
            appendContentsRow(title, title);
    }
    enableRemoveBtn();
    enableAddBtn();
}

void CurvesDialog::appendContentsRow(const QString &title, const QString &text)
{
    auto *row = new QListWidgetItem(text, m_contentsList);
    // Removal goes by the title, whatever the row shows behind it.
    row->setData(Qt::UserRole, title);
}

int CurvesDialog::curveStyle() const
{
    return styleType(curveStyles, m_curveStyleBox->currentIndex());
}

// Matrix names are tried first, so a name shared by a matrix and a column plots the matrix.
// Whether the layer already shows the name is not checked here, nor is updatePlot() called;
// addCurves() does both around it.
bool CurvesDialog::addCurve(const QString &name)
{
    const CurvesDialogHost *main = host();
    if (!main || !m_graph)
        return false;
    if (main->matrixNames().contains(name)) {
        Matrix *matrix = main->matrix(name);
        if (!matrix)
            return false;
        m_graph->plotSpectrogram(matrix, styleType(matrixStyles, m_matrixStyleBox->currentIndex()));
        m_graph->notifyChanges();
        appendContentsRow(name, name);
        return true;
    }

    const int style = curveStyle();
    Table *table = main->table(name);
    if (!table || !m_graph->insertCurve(table, name, style, 0, -1))
        return false;
    // A colour and a symbol that the layer does not use yet, the user's width and size.
    CurveLayout layout = m_graph->initCurveLayout(style);
    const Plot2DSettings &defaults = main->plot2DSettings();
    layout.lineWidth = defaults.defaultCurveLineWidth;
    layout.symbolSize = defaults.defaultSymbolSize;
    // Relies on insertCurve() having put the new curve last: with three curves before, it sits at
    // index 3 of four. Nothing else may be inserted between the two calls, or the layout would
    // land on another curve.
    m_graph->updateCurveLayout(m_graph->curves() - 1, &layout);
    appendContentsRow(name, name);
    return true;
}

void CurvesDialog::addCurves()
{
    if (!m_graph)
        return;
    QStringList failed;
    for (const QListWidgetItem *item : m_availableList->selectedItems()) {
        // Compared with the titles, not the rows, which may show ranges behind them.
        const QString name = item->text();
        // A name the layer already shows is skipped silently and does not count as failed. A
        // failure does not stop the remaining names.
        if (m_graph->curveIndex(name) < 0 && !addCurve(name))
            failed << name;
    }
    m_graph->updatePlot();
    Graph::showPlotErrorMessage(this, failed);
    // Replaces the rows that addCurve() appended with plain titles, so that new curves show their
    // ranges too while the box is checked.
    showCurveRange(m_showRangeBox->isChecked());
}

void CurvesDialog::removeCurves()
{
    if (!m_graph)
        return;
    // Collected before anything is removed. Titles, unlike row numbers, stay valid while earlier
    // removals shift the items behind them.
    QStringList titles;
    for (const QListWidgetItem *item : m_contentsList->selectedItems())
        titles << item->data(Qt::UserRole).toString();
    for (const QString &title : qAsConst(titles))
        m_graph->removeCurve(title);
    showCurveRange(m_showRangeBox->isChecked());
    m_graph->updatePlot();
}

void CurvesDialog::showCurveRange(bool on)
{
    // Read before clear(), after which the list has no current row to restore.
    const int row = m_contentsList->currentRow();
    m_contentsList->clear();
    // The guarded pointer is tested on each pass, so a layer that is gone leaves the list empty.
    for (int index = 0; m_graph && index < m_graph->curves(); ++index) {
        const QwtPlotItem *item = m_graph->plotItem(index);
        const QString title = item->title().text();
        // Items of another kind have no rows to show and keep the plain title even while \a on.
        // Rows count from 0 in the curve: "Table1_B" with startRow() 0 and endRow() 29 reads
        // "Table1_B[1:30]".
        const auto *c = dynamic_cast<const DataCurve *>(item);
        appendContentsRow(
            title,
            on && c
                ? QStringLiteral("%1[%2:%3]").arg(title).arg(c->startRow() + 1).arg(c->endRow() + 1)
                : title);
    }
    // Only the current row comes back: nothing is selected that the user did not select.
    m_contentsList->setCurrentRow(row, QItemSelectionModel::NoUpdate);
    // The rebuilt rows are unselected, so this disables the remove button until the user selects
    // again.
    enableRemoveBtn();
}

void CurvesDialog::updateCurveRange()
{
    showCurveRange(m_showRangeBox->isChecked());
}

void CurvesDialog::showCurrentFolder(bool on)
{
    CurvesDialogHost *main = host();
    if (!main)
        return;
    main->setCurvesDialogCurrentFolder(on);
    m_availableList->clear();
    m_availableList->addItems(on ? main->currentFolderColumns(Kelvaro::Y)
                                 : main->columnsList(Kelvaro::Y));
    // While \a on, the matrices too are limited to the current folder. Refilling has dropped the
    // selection, hence the refresh of the add button afterwards.
    m_availableList->addItems(on ? main->currentFolderMatrixNames() : main->matrixNames());
    enableAddBtn();
}

int CurvesDialog::currentItem() const
{
    // currentRow() is -1 when no row is current; the editors are then given the first item
    // instead.
    return std::max(m_contentsList->currentRow(), 0);
}

void CurvesDialog::showCurveBtn(int)
{
    // The row is read from the list rather than from the unused argument.
    const QwtPlotItem *item = m_graph ? m_graph->plotItem(m_contentsList->currentRow()) : nullptr;
    if (!item) {
        // Nothing left to edit, after the last item went.
        for (QPushButton *button : {m_editFunctionButton, m_associationsButton, m_editRangeButton})
            button->setEnabled(false);
        return;
    }
    const auto *c = dynamic_cast<const PlotCurve *>(item);
    // Items that are not a PlotCurve get -1. Of the kinds told apart below, a function curve
    // enables only the function editor, error bars only the associations, and a spectrogram
    // neither associations nor range.
    const int type = c ? c->type() : -1;
    const bool spectrogram = item->rtti() == QwtPlotItem::Rtti_PlotSpectrogram;
    m_editFunctionButton->setEnabled(type == Graph::Function);
    m_associationsButton->setEnabled(!spectrogram && type != Graph::Function);
    m_editRangeButton->setEnabled(!spectrogram && type != Graph::Function
                                  && type != Graph::ErrorBars);
}

void CurvesDialog::enableAddBtn()
{
    m_addButton->setEnabled(m_availableList->count() > 0
                            && !m_availableList->selectedItems().isEmpty());
}

void CurvesDialog::enableRemoveBtn()
{
    m_removeButton->setEnabled(m_contentsList->count() > 0
                               && !m_contentsList->selectedItems().isEmpty());
}

void CurvesDialog::showPlotAssociations()
{
    // Taken before close(), so that the index handed on does not depend on what closing does to
    // the dialog.
    const int row = currentItem();
    close();
    if (CurvesDialogHost *main = host())
        main->showPlotAssociations(row);
}

void CurvesDialog::showFunctionDialog()
{
    const int row = currentItem();
    close();
    if (CurvesDialogHost *main = host())
        main->showFunctionDialog(m_graph, row);
}

void CurvesDialog::showCurveRangeDialog()
{
    CurvesDialogHost *main = host();
    if (!main)
        return;
    // The finished signal comes whether the editor was accepted or cancelled, so the ranges are
    // listed anew either way. The connection ends by itself if either dialog is destroyed.
    if (QDialog *range = main->showCurveRangeDialog(m_graph, currentItem()))
        connect(range, &QDialog::finished, this, &CurvesDialog::updateCurveRange);
}

void CurvesDialog::reject()
{
    // The base class would only hide the dialog, without the close event in which the size is
    // stored.
    close();
}

void CurvesDialog::closeEvent(QCloseEvent *event)
{
    if (CurvesDialogHost *main = host())
        main->setCurvesDialogSize(size());
    // Accepted here instead of calling QDialog::closeEvent(), which would call reject() and so
    // lead back to close().
    event->accept();
}

void CurvesDialog::contextMenuEvent(QContextMenuEvent *event)
{
    // Where the mouse is, which a menu key press would not tell.
    const QPoint cursor = QCursor::pos();
    offerListMenu(m_availableList, cursor, tr("&Plot Selection"), tr("&Plot"),
                  &CurvesDialog::addCurves);
    offerListMenu(m_contentsList, cursor, tr("&Delete Selection"), tr("&Delete Curve"),
                  &CurvesDialog::removeCurves);
    event->accept();
}

void CurvesDialog::offerListMenu(QListWidget *list, const QPoint &cursor, const QString &several,
                                 const QString &one, void (CurvesDialog::*command)())
{
    // visualItemRect() answers in viewport coordinates, so the global position is mapped through
    // the viewport and not through the list itself, whose frame would shift it.
    const QListWidgetItem *current = list->currentItem();
    if (!current
        || !list->visualItemRect(current).contains(list->viewport()->mapFromGlobal(cursor)))
        return;
    // The current entry can be unselected, for instance after showCurveRange() restored it. The
    // command works on the whole selection, so the menu needs at least one selected entry.
    const int selected = list->selectedItems().size();
    if (selected == 0)
        return;
    QMenu menu(this);
    menu.addAction(selected > 1 ? several : one, this, command);
    // The chosen command runs before exec() returns and may rebuild the list, which deletes its
    // items; \a current must not be used after this.
    menu.exec(cursor);
}
