/*
 * Shows a matrix part as a table beside control tabs that can be hidden. setMatrix() has to come
 * first: it creates the model and calls init(), which builds the widgets and connects them. Edits,
 * section sizes and tab settings go from here to the part, and the part's signals refill the tabs.
 * Sizes travel both ways, so the resize handlers are disconnected while the part's sizes are read
 * into the headers.
 */
#include "matrix/MatrixView.h"

#include "matrix/MatrixModel.h"
#include "matrix/MatrixViewWidget.h"
#include "matrix/future_Matrix.h"
#include "ui_matrixcontroltabs.h"
#include "widgets/ItemSelectionQuery.h"
#include "widgets/SectionResizeBatch.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLocale>
#include <QToolButton>

namespace {

// One drag spreads to the selected sections of whichever view it happens in; the resizes it
// causes must not spread again.
bool s_spreadingWidths = false;
// Rows have a flag of their own, so a spread of widths does not hold back one of heights.
bool s_spreadingHeights = false;

} // namespace

MatrixView::MatrixView(const QString &label, QWidget *parent, const QString &name,
                       Qt::WindowFlags flags)
    : GridPartView(label, parent, name, flags)
{ }

// Deleting the Ui object that m_ui holds needs its complete type, which the generated header
// included above provides.
MatrixView::~MatrixView() = default;

void MatrixView::setMatrix(future::Matrix *matrix)
{
    // The first matrix stays for good; taking another would make init() build the widgets and
    // connect them a second time.
    if (m_matrix || !matrix)
        return;
    m_matrix = matrix;
    m_model = new MatrixModel(matrix, this);
    init();
}

void MatrixView::init()
{
    m_mainLayout = new QHBoxLayout(this);
    m_mainLayout->setSpacing(0);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);

    m_table = new MatrixViewWidget(this);
    QHeaderView *columns = m_table->horizontalHeader();
    QHeaderView *rows = m_table->verticalHeader();
    // Set before the model arrives, so that the sections are born with the part's sizes.
    // A font-sized minimum would otherwise stretch the part's 20 pixel rows.
    rows->setMinimumSectionSize(qMin(rows->minimumSectionSize(), future::Matrix::DefaultRowHeight));
    rows->setDefaultSectionSize(future::Matrix::DefaultRowHeight);
    columns->setDefaultSectionSize(future::Matrix::DefaultColumnWidth);
    m_table->setModel(m_model);
    connect(m_table, &MatrixViewWidget::advanceCell, this, &MatrixView::advanceCell);
    m_table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_mainLayout->addWidget(m_table, 1);

    m_hideButton = new QToolButton;
    m_hideButton->setArrowType(Qt::RightArrow);
    m_hideButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_hideButton->setCheckable(false);
    m_mainLayout->addWidget(m_hideButton);
    connect(m_hideButton, &QToolButton::pressed, this, &MatrixView::toggleControlTabBar);

    m_controlTabs = new QWidget;
    m_ui = std::make_unique<Ui::MatrixControlTabs>();
    m_ui->setupUi(m_controlTabs);
    updateCoordinatesTab();
    updateFormulaTab();
    updateFormatTab();
    m_mainLayout->addWidget(m_controlTabs);

    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_table->setFocusPolicy(Qt::StrongFocus);
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
    m_table->setCornerButtonEnabled(true);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);

    for (QHeaderView *header : {columns, rows}) {
        header->setSectionResizeMode(QHeaderView::Interactive);
        header->setSectionsMovable(false);
        // Context menu events of the headers and the table go through eventFilter(), which tells
        // the three apart.
        header->installEventFilter(this);
    }
    m_table->installEventFilter(this);

    // The sections were just made with the default sizes set above, so only those that differ in
    // the part need resizing. This call also connects the resize handlers for the first time.
    readSectionSizes(true);

    connect(m_ui->button_set_coordinates, &QPushButton::pressed, this,
            &MatrixView::applyCoordinates);
    connect(m_ui->button_set_format, &QPushButton::pressed, this, &MatrixView::applyFormat);
    connect(m_ui->format_box, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MatrixView::updateTypeInfo);
    connect(m_ui->digits_box, qOverload<int>(&QSpinBox::valueChanged), this,
            &MatrixView::updateTypeInfo);
    connect(m_matrix, &future::Matrix::coordinatesChanged, this, &MatrixView::updateCoordinatesTab);
    connect(m_matrix, &future::Matrix::formulaChanged, this, &MatrixView::updateFormulaTab);
    connect(m_matrix, &future::Matrix::formatChanged, this, &MatrixView::updateFormatTab);

    // Comes last because it fills the format box and then selects the part's format; with
    // updateTypeInfo() already connected, this also writes the example text.
    retranslateStrings();
}

void MatrixView::retranslateStrings()
{
    m_hideButton->setToolTip(tr("Show/hide control tabs"));
    m_ui->retranslateUi(m_controlTabs);

    // QT_TR_NOOP only marks the names for translation; tr() looks them up below on each call, so a
    // new language takes effect. The character goes into the item's data, where applyFormat() and
    // updateTypeInfo() read it back.
    static const struct {
        const char *text;
        char format;
    } formats[] = {
        {QT_TR_NOOP("Decimal"), 'f'},        {QT_TR_NOOP("Scientific (e)"), 'e'},
        {QT_TR_NOOP("Scientific (E)"), 'E'}, {QT_TR_NOOP("Automatic (e)"), 'g'},
        {QT_TR_NOOP("Automatic (E)"), 'G'},
    };
    // A language change runs this again, so the entries in the old language have to go first.
    m_ui->format_box->clear();
    for (const auto &format : formats)
        m_ui->format_box->addItem(tr(format.text), QChar(QLatin1Char(format.format)));
    // Filling the box makes its first entry current; showing that instead of the part's own
    // format would turn the part's format into it on the next Apply.
    updateFormatTab();
}

Ui::MatrixControlTabs *MatrixView::controlTabs() const
{
    return m_ui.get();
}

bool MatrixView::setText(int row, int column, const QString &text)
{
    if (!m_matrix || row < 0 || column < 0 || row >= m_matrix->rowCount()
        || column >= m_matrix->columnCount())
        return false;
    bool ok = false;
    // The whole text has to be a number in the default locale. One such as 12abc leaves the cell
    // alone and returns false, which MatrixModel::setData() passes on.
    const double value = QLocale().toDouble(text, &ok);
    if (!ok)
        return false;
    m_matrix->setCell(row, column, value);
    return true;
}

ItemSelectionQuery MatrixView::selection() const
{
    // A new query for each call makes the answers follow the present selection. Before init()
    // there is no table, and the query gets a null selection model.
    return ItemSelectionQuery(m_table ? m_table->selectionModel() : nullptr);
}

bool MatrixView::isColumnSelected(int column, bool full) const
{
    return selection().isSelected(Qt::Horizontal, column, full);
}

bool MatrixView::isRowSelected(int row, bool full) const
{
    return selection().isSelected(Qt::Vertical, row, full);
}

int MatrixView::selectedColumnCount(bool full) const
{
    return selection().count(Qt::Horizontal, full);
}

int MatrixView::selectedRowCount(bool full) const
{
    return selection().count(Qt::Vertical, full);
}

int MatrixView::firstSelectedColumn(bool full) const
{
    return selection().first(Qt::Horizontal, full);
}

int MatrixView::firstSelectedRow(bool full) const
{
    return selection().first(Qt::Vertical, full);
}

int MatrixView::lastSelectedColumn(bool full) const
{
    return selection().last(Qt::Horizontal, full);
}

int MatrixView::lastSelectedRow(bool full) const
{
    return selection().last(Qt::Vertical, full);
}

bool MatrixView::isCellSelected(int row, int column) const
{
    return selection().isCellSelected(row, column);
}

QVector<QRect> MatrixView::selectedCellRects() const
{
    QVector<QRect> rects;
    if (!m_table)
        return rects;
    const QItemSelection ranges = m_table->selectionModel()->selection();
    rects.reserve(ranges.size());
    // Columns become x and rows become y. A QRect made from two corners includes both, so columns
    // 1 to 2 and rows 0 to 4 give a width of 2 and a height of 5.
    for (const QItemSelectionRange &range : ranges)
        rects.append(
            QRect(QPoint(range.left(), range.top()), QPoint(range.right(), range.bottom())));
    return rects;
}

void MatrixView::getCurrentCell(int *row, int *column) const
{
    // Both results are -1 when there is no table or no current cell. They are written in either
    // case, so neither pointer may be null.
    const QModelIndex current = m_table ? m_table->currentIndex() : QModelIndex();
    *row = current.isValid() ? current.row() : -1;
    *column = current.isValid() ? current.column() : -1;
}

void MatrixView::setCellSelected(int row, int column)
{
    if (m_table)
        m_table->selectionModel()->select(m_model->index(row, column), QItemSelectionModel::Select);
}

void MatrixView::setCellsSelected(int firstRow, int firstColumn, int lastRow, int lastColumn)
{
    if (!m_table)
        return;
    const QModelIndex topLeft = m_model->index(firstRow, firstColumn);
    const QModelIndex bottomRight = m_model->index(lastRow, lastColumn);
    // SelectCurrent replaces the latest selection still in progress and keeps the ranges committed
    // before it, whereas the plain Select in setCellSelected() adds to what is there.
    m_table->selectionModel()->select(QItemSelection(topLeft, bottomRight),
                                      QItemSelectionModel::SelectCurrent);
}

void MatrixView::setColumnWidth(int column, int width)
{
    // The header treats this like a drag: its sectionResized signal makes the handler store the
    // width in the part and spread it to the selected columns.
    if (m_table)
        m_table->setColumnWidth(column, width);
}

void MatrixView::setRowHeight(int row, int height)
{
    if (m_table)
        m_table->setRowHeight(row, height);
}

int MatrixView::columnWidth(int column) const
{
    return m_table ? m_table->columnWidth(column) : 0;
}

int MatrixView::rowHeight(int row) const
{
    return m_table ? m_table->rowHeight(row) : 0;
}

bool MatrixView::isControlTabBarVisible() const
{
    // Asks isHidden() rather than isVisible(), so the tabs count as shown even while the window
    // around them is not on screen.
    return m_controlTabs && !m_controlTabs->isHidden();
}

// Switches the path by which header sizes reach the part. Connecting twice without disconnecting
// between would run each handler twice for one resize, so readSectionSizes() turns it off before
// it turns it on.
void MatrixView::connectSectionResizeHandlers(bool connected)
{
    QHeaderView *columns = m_table->horizontalHeader();
    QHeaderView *rows = m_table->verticalHeader();
    if (connected) {
        connect(columns, &QHeaderView::sectionResized, this,
                &MatrixView::handleHorizontalSectionResized);
        connect(rows, &QHeaderView::sectionResized, this,
                &MatrixView::handleVerticalSectionResized);
    } else {
        disconnect(columns, &QHeaderView::sectionResized, this,
                   &MatrixView::handleHorizontalSectionResized);
        disconnect(rows, &QHeaderView::sectionResized, this,
                   &MatrixView::handleVerticalSectionResized);
    }
}

void MatrixView::rereadSectionSizes()
{
    readSectionSizes(false);
}

void MatrixView::readSectionSizes(bool sectionsAtDefault)
{
    if (!m_table)
        return;
    // With the handlers connected, each resize below would write the size back to the part and
    // spread it to the selected sections.
    connectSectionResizeHandlers(false);
    // Sections that already have their size cost little, but still a look up of their place
    // each; sections just made have the default size, so only the others are resized.
    const auto read = [sectionsAtDefault](QHeaderView *header, int count, auto sizeOf) {
        // When the sections may have been resized before, -1 stands for no known size and each one
        // is set. Otherwise, with rows made 20 high, a row of 20 is skipped and one of 35 is
        // resized.
        const int made = sectionsAtDefault ? header->defaultSectionSize() : -1;
        SectionResizeBatch batch(header);
        for (int section = 0; section < count; ++section) {
            const int size = sizeOf(section);
            if (size != made)
                header->resizeSection(section, size);
        }
    };
    read(m_table->horizontalHeader(), m_matrix->columnCount(),
         [this](int column) { return m_matrix->columnWidth(column); });
    read(m_table->verticalHeader(), m_matrix->rowCount(),
         [this](int row) { return m_matrix->rowHeight(row); });
    connectSectionResizeHandlers(true);
}

void MatrixView::handleHorizontalSectionResized(int column, int, int newSize)
{
    // Stores the size of the dragged column only. The other selected columns are stored as
    // spreadSectionSize() resizes them and their own signals arrive here.
    m_matrix->setColumnWidth(column, newSize);
    spreadSectionSize(Qt::Horizontal, newSize, s_spreadingWidths);
}

void MatrixView::handleVerticalSectionResized(int row, int, int newSize)
{
    m_matrix->setRowHeight(row, newSize);
    spreadSectionSize(Qt::Vertical, newSize, s_spreadingHeights);
}

void MatrixView::spreadSectionSize(Qt::Orientation orientation, int size, bool &spreading)
{
    // The resizes made below come back through the handlers, which store each size in the part and
    // then stop here instead of starting another round.
    if (spreading)
        return;
    spreading = true;
    QHeaderView *header =
        orientation == Qt::Horizontal ? m_table->horizontalHeader() : m_table->verticalHeader();
    {
        // The inner block destroys the batch before the flag is cleared, so a resize signal that
        // arrives as the batch ends does not spread again.
        SectionResizeBatch batch(header);
        for (int section : selection().selectedSections(orientation, true))
            header->resizeSection(section, size);
    }
    spreading = false;
}

void MatrixView::goToCell(int row, int column)
{
    // Without a model, or when it gives no valid index for the position, neither the scroll
    // position nor the current cell changes.
    const QModelIndex index = m_model ? m_model->index(row, column) : QModelIndex();
    if (!index.isValid())
        return;
    m_table->scrollTo(index, QAbstractItemView::EnsureVisible);
    m_table->setCurrentIndex(index);
}

void MatrixView::selectAll()
{
    if (m_table)
        m_table->selectAll();
}

void MatrixView::setControlTabBarVisible(bool visible)
{
    // Needs the widgets that init() makes; toggleControlTabBar() and showControlTab() check for
    // them before they call this.
    m_controlTabs->setVisible(visible);
    // The arrow shows which way the tabs will move: right to fold them away, left to bring them
    // back.
    m_hideButton->setArrowType(visible ? Qt::RightArrow : Qt::LeftArrow);
    emit controlTabBarStatusChanged(visible);
}

void MatrixView::toggleControlTabBar()
{
    if (m_controlTabs)
        setControlTabBarVisible(m_controlTabs->isHidden());
}

void MatrixView::showControlTab(int page)
{
    if (!m_controlTabs)
        return;
    setControlTabBarVisible(true);
    m_ui->tab_widget->setCurrentIndex(page);
    m_ui->tab_widget->setFocus();
}

void MatrixView::showControlCoordinatesTab()
{
    // The page numbers follow the order of the tabs in the form, so moving a tab there means
    // changing the number in these three methods.
    showControlTab(0);
}

void MatrixView::showControlFormatTab()
{
    showControlTab(1);
}

void MatrixView::showControlFormulaTab()
{
    showControlTab(2);
}

void MatrixView::applyCoordinates()
{
    // The column boxes hold the x range and the row boxes the y range. All four are read before
    // the call, since the part's coordinatesChanged signal refills them.
    m_matrix->setCoordinates(m_ui->first_col_spinbox->value(), m_ui->last_col_spinbox->value(),
                             m_ui->first_row_spinbox->value(), m_ui->last_row_spinbox->value());
}

void MatrixView::updateCoordinatesTab()
{
    m_ui->first_col_spinbox->setValue(m_matrix->xStart());
    m_ui->last_col_spinbox->setValue(m_matrix->xEnd());
    m_ui->first_row_spinbox->setValue(m_matrix->yStart());
    m_ui->last_row_spinbox->setValue(m_matrix->yEnd());
}

void MatrixView::updateFormulaTab()
{
    // Replaces whatever stands in the box, so text typed but not yet applied is lost when the
    // part's formula changes.
    m_ui->formula_box->setPlainText(m_matrix->formula());
}

void MatrixView::updateFormatTab()
{
    m_ui->digits_box->setValue(m_matrix->displayedDigits());
    // findData() gives -1 for a format that the box does not list, which leaves no entry current;
    // applyFormat() and updateTypeInfo() both check for that.
    m_ui->format_box->setCurrentIndex(
        m_ui->format_box->findData(QChar(QLatin1Char(m_matrix->numericFormat()))));
}

void MatrixView::applyFormat()
{
    // Read first: a format change refills the tab from the part, digits included.
    const int digits = m_ui->digits_box->value();
    // With no entry current there is no format to hand over, so the part keeps its own and only
    // the digits are set.
    if (m_ui->format_box->currentIndex() >= 0)
        m_matrix->setNumericFormat(m_ui->format_box->currentData().toChar().toLatin1());
    m_matrix->setDisplayedDigits(digits);
}

void MatrixView::updateTypeInfo()
{
    if (m_ui->format_box->currentIndex() < 0)
        return;
    const char format = m_ui->format_box->currentData().toChar().toLatin1();
    // The digits are decimals for f and e but significant digits for g: f with 2 gives 100.12, e
    // with 2 gives 1.00e+02 and g with 4 gives 100.1. QString::number() writes a decimal point in
    // any locale.
    m_ui->type_info->setPlainText(
        tr("Example: %1")
            .arg(QString::number(100.12345678901235, format, m_ui->digits_box->value())));
}

void MatrixView::advanceCell()
{
    const QModelIndex current = m_table->currentIndex();
    // The current cell moves down within its column and stays put in the last row: with 10 rows,
    // row 9 has no next one.
    if (!current.isValid() || current.row() + 1 >= m_matrix->rowCount())
        return;
    m_table->setCurrentIndex(m_model->index(current.row() + 1, current.column()));
}

bool MatrixView::eventFilter(QObject *watched, QEvent *event)
{
    if (m_table && event->type() == QEvent::ContextMenu) {
        // The position is in screen coordinates, so a receiver can open a menu there without
        // knowing which widget was clicked.
        const QPoint position = static_cast<QContextMenuEvent *>(event)->globalPos();
        bool consumed = true;
        if (watched == m_table->verticalHeader())
            emit rowContextMenuRequested(position);
        else if (watched == m_table->horizontalHeader())
            emit columnContextMenuRequested(position);
        else if (watched == m_table)
            emit cellContextMenuRequested(position);
        else
            consumed = false;
        // Returning true ends the event here, so the watched widget does not handle it as well.
        // Events of other kinds or from other objects go on to the base class.
        if (consumed) {
            event->accept();
            return true;
        }
    }
    return MyWidget::eventFilter(watched, event);
}

void MatrixView::changeEvent(QEvent *event)
{
    // A language change can arrive before init() has run, when there are no tabs and no button to
    // translate.
    if (event->type() == QEvent::LanguageChange && m_ui)
        retranslateStrings();
    MyWidget::changeEvent(event);
}
