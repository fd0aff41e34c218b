/*
 * Puts a worksheet part on the screen and keeps grid and part in step. Nothing but an empty window
 * exists until setTable() hands over the part; it creates the model, and init() then builds the
 * grid, its header and the panel of control tabs, so many methods test their pointers first. The
 * model may hold fewer rows than the part has: shownIndex() has missing rows fetched, and
 * selections that reach the last held row grow as rows arrive. Widths and column moves made in the
 * header go to the part, and its header changes refill the panel. There, choosing a type refills
 * the formats, and choosing a format rewrites the example, until the apply methods carry the
 * settings to columns.
 */
#include "table/TableView.h"

#include "core/column/Column.h"
#include "core/filters/DateTime2StringFilter.h"
#include "core/filters/Double2DateTimeFilter.h"
#include "core/filters/Double2StringFilter.h"
#include "core/filters/String2DateTimeFilter.h"
#include "table/ColumnReferenceModel.h"
#include "table/TableDoubleHeaderView.h"
#include "table/TableItemDelegate.h"
#include "table/TableModel.h"
#include "table/TableViewWidget.h"
#include "table/future_Table.h"
#include "ui_controltabs.h"
#include "widgets/IconLoader.h"
#include "widgets/ItemSelectionQuery.h"
#include "widgets/SectionResizeBatch.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QDate>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLocale>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

namespace {

// One drag moves or resizes sections of whichever view it happens in; the header calls that
// the view's handlers make themselves must not come back through them.
bool s_movingSection = false;
// Set while handleHorizontalSectionResized() gives the other selected columns the new width, so
// that a resize it causes itself is stored but not spread once more.
bool s_spreadingWidths = false;

constexpr int DefaultRowHeight = 20;

//! The rows' default height from the settings, for worksheets with taller rows.
int defaultRowHeight()
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kelvaro"),
                       QStringLiteral("Kelvaro"));
    bool ok = false;
    // A missing setting gives the default. Text that is no number clears ok, and 0 or a negative
    // height fails the range test, so these end at 20 as well.
    const int height =
        settings.value(QStringLiteral("Table/DefaultRawHeight"), DefaultRowHeight).toInt(&ok);
    return ok && height > 0 ? height : DefaultRowHeight;
}

//! The predefined date and time formats: dates, times, then every date with every time.
QStringList dateTimeFormats()
{
    static const char *const dates[] = {"yyyy-MM-dd", "yyyy/MM/dd", "dd/MM/yyyy",
                                        "dd/MM/yy",   "dd.MM.yyyy", "dd.MM.yy",
                                        "MM/yyyy",    "dd.MM.",     "yyyyMMdd"};
    static const char *const times[] = {"hh",           "hh ap",     "hh:mm",
                                        "hh:mm ap",     "hh:mm:ss",  "hh:mm:ss.zzz",
                                        "hh:mm:ss:zzz", "mm:ss.zzz", "hhmmss"};
    // The order decides the default: the first entry, "yyyy-MM-dd", is the one selected when the
    // format box is filled. Nine dates, nine times and 9 x 9 pairs make 99 entries.
    QStringList formats;
    for (const char *date : dates)
        formats << QLatin1String(date);
    for (const char *time : times)
        formats << QLatin1String(time);
    for (const char *date : dates) {
        for (const char *time : times)
            formats << QLatin1String(date) + QLatin1Char(' ') + QLatin1String(time);
    }
    return formats;
}

//! The first day the examples show: 1 January 1900 was a Monday.
const QDate exampleDate(1900, 1, 1);

// The last millisecond of the day tells the time formats apart: "hh:mm" shows 23:59, while "hh ap"
// shows the hour as 11.
QString dateTimeExample(const QString &format)
{
    return QDateTime(exampleDate, QTime(23, 59, 59, 999)).toString(format);
}

} // namespace

// Creates no grid, model or panel. Until setTable() has run those pointers are null, which is why
// sizes and selection queries have an answer for that state.
TableView::TableView(const QString &label, QWidget *parent, const QString &name,
                     Qt::WindowFlags flags)
    : GridPartView(label, parent, name, flags)
{ }

TableView::~TableView()
{
    // The grid lets go of the model before the model goes.
    if (m_tableView)
        m_tableView->setModel(nullptr);
    // The grid is a child widget and is destroyed only after this body, so it still exists here
    // and must no longer point to the model.
    delete m_model;
}

// Works once: a second part, or null, is ignored, since init() would otherwise build a second grid
// and layout over the first. The part and the model must both be set before init(), which reads
// them.
void TableView::setTable(future::Table *table)
{
    if (m_table || !table)
        return;
    m_table = table;
    m_model = new TableModel(table);
    init();
}

// The order matters throughout: header before model, model before anything that needs the
// selection model, and the panel before the connections to its widgets.
void TableView::init()
{
    m_mainLayout = new QHBoxLayout(this);
    m_mainLayout->setSpacing(0);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);

    m_tableView = new TableViewWidget(this);
    QHeaderView *rows = m_tableView->verticalHeader();
    // Set before the model arrives, so that millions of rows are born with one size. A
    // font-sized minimum would otherwise stretch the default rows.
    const int rowHeight = defaultRowHeight();
    // Only ever lowers the minimum. With a minimum of 24 and rows of 20 it becomes 20; a minimum
    // of 18 stays, as it does not stand in the way.
    rows->setMinimumSectionSize(qMin(rows->minimumSectionSize(), rowHeight));
    rows->setDefaultSectionSize(rowHeight);
    // The worksheet's own header is in place before the model arrives: the toolkit's default
    // one would otherwise measure every column's text once, only to be replaced.
    m_horizontalHeader = new TableDoubleHeaderView;
    m_horizontalHeader->setSectionsClickable(true);
    m_horizontalHeader->setHighlightSections(true);
    // readSectionSizes(true) below skips the columns whose stored width equals this default, so it
    // has to be set before the model creates the sections.
    m_horizontalHeader->setDefaultSectionSize(future::Table::DefaultColumnWidth);
    // The part hides the comments as soon as it has the view; hidden from the start, they are
    // neither measured with the model nor laid out again over all columns then.
    m_horizontalHeader->showComments(false);
    m_tableView->setHorizontalHeader(m_horizontalHeader);
    m_tableView->setModel(m_model);
    connect(m_tableView, &TableViewWidget::advanceCell, this, &TableView::advanceCell);
    // Rows the model fetches while the part had them all along, rather than rows the part
    // gains, continue the selection.
    connect(m_model, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this] { m_heldRowsFetched = m_model->rowCount() < m_table->rowCount(); });
    // Runs when the new rows are in, but relies on the flag taken just before: with 100 rows held
    // out of 1000 it is true. Afterwards the two counts may be equal and could no longer tell the
    // cases apart.
    connect(m_model, &QAbstractItemModel::rowsInserted, this,
            &TableView::extendSelectionToFetchedRows);
    m_mainLayout->addWidget(m_tableView);

    // Needs the layout made above and comes after the grid was added to it, which places the panel
    // behind the grid in the row.
    initControlTabs();

    m_delegate = new TableItemDelegate(m_tableView);
    m_tableView->setItemDelegate(m_delegate);

    m_tableView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_mainLayout->setStretchFactor(m_tableView, 1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_tableView->setFocusPolicy(Qt::StrongFocus);
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
    m_tableView->setCornerButtonEnabled(true);
    m_tableView->setSelectionMode(QAbstractItemView::ExtendedSelection);

    rows->setSectionResizeMode(QHeaderView::Interactive);
    rows->setSectionsMovable(false);
    m_horizontalHeader->setSectionResizeMode(QHeaderView::Interactive);
    // Columns can be dragged, but the header's own order is put back at once and the move is
    // passed to the part; see handleHorizontalSectionMoved().
    m_horizontalHeader->setSectionsMovable(true);
    connect(m_horizontalHeader, &QHeaderView::sectionMoved, this,
            &TableView::handleHorizontalSectionMoved);
    connect(m_horizontalHeader, &QHeaderView::sectionDoubleClicked, this,
            &TableView::handleHorizontalHeaderDoubleClicked);

    // The two headers and the grid send their context menu events through eventFilter(), which
    // picks the menu by the widget that was asked.
    rows->installEventFilter(this);
    m_horizontalHeader->installEventFilter(this);
    m_tableView->installEventFilter(this);

    connect(m_model, &QAbstractItemModel::headerDataChanged, m_tableView,
            &TableViewWidget::updateHeaderGeometry);
    connect(m_model, &QAbstractItemModel::headerDataChanged, this,
            &TableView::handleHeaderDataChanged);

    // Also makes the first connection to handleHorizontalSectionResized(), at its end. Connecting
    // earlier would send the stored widths back to the part while they are being read.
    readSectionSizes(true);

    // Bound to the grid rather than the window: two worksheets in one main window would make
    // a window-wide shortcut ambiguous, and an ambiguous shortcut does nothing.
    auto *selectAll = new QShortcut(QKeySequence(tr("Ctrl+A", "Table: select all")), m_tableView);
    selectAll->setContext(Qt::WidgetWithChildrenShortcut);
    connect(selectAll, &QShortcut::activated, m_tableView, &TableViewWidget::selectAll);

    connect(m_hideButton, &QToolButton::pressed, this, &TableView::toggleControlTabBar);
    connect(m_ui->type_box, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TableView::updateFormatBox);
    connect(m_ui->format_box, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TableView::updateTypeInfo);
    connect(m_ui->digits_box, qOverload<int>(&QSpinBox::valueChanged), this,
            &TableView::updateTypeInfo);
    connect(m_ui->formatLineEdit, &QLineEdit::textEdited, this,
            &TableView::handleFormatLineEditChange);
    connect(m_ui->previous_column_button, &QToolButton::clicked, this,
            &TableView::goToPreviousColumn);
    connect(m_ui->next_column_button, &QToolButton::clicked, this, &TableView::goToNextColumn);
    // Comes after the connections on purpose: filling the type box triggers updateFormatBox(),
    // which fills the format box, which triggers updateTypeInfo(). Filled before them, the format
    // box and the example would stay empty.
    retranslateStrings();

    // The selection model exists only since setModel(). Giving the grid another model would
    // replace it, and this connection would have to be made again.
    connect(m_tableView->selectionModel(), &QItemSelectionModel::currentColumnChanged, this,
            &TableView::currentColumnChanged);

    connect(m_ui->button_set_description, &QPushButton::pressed, this,
            &TableView::applyDescription);
    connect(m_ui->button_set_type, &QPushButton::pressed, this, &TableView::applyType);
}

// Builds the button and the hidden panel. The button is in no layout: it floats over the grid, and
// placeHideButton() moves it whenever the window or the panel changes.
void TableView::initControlTabs()
{
    m_hideButton = new QToolButton(this);
    m_hideButton->setCheckable(false);
    m_hideButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_hideButton->resize(16, 16);
    m_hideButton->setIcon(IconLoader::load(QStringLiteral("edit-hide"), IconLoader::Themed));
    // Only the icon shows over the grid.
    m_hideButton->setStyleSheet(QStringLiteral(
        "QToolButton {background-color : rgba(0, 0, 0, 0); border-radius: 3px; border: 1px "
        "solid rgba(0, 0, 0, 0);}"));
    m_hideButton->raise();

    // Made without a parent; adding it to the window's layout below gives it one, and with that an
    // owner.
    m_controlTabs = new QWidget;
    m_ui = std::make_unique<Ui::ControlTabs>();
    m_ui->setupUi(m_controlTabs);
    // The reference model belongs to the panel and goes with it.
    m_ui->add_reference_combobox->setModel(new ColumnReferenceModel(m_table, m_controlTabs));
    m_mainLayout->addWidget(m_controlTabs);
    m_controlTabs->hide();
}

// Called at the end of init() and again when the language changes. It refills the boxes, as their
// entries are translated when they are added.
void TableView::retranslateStrings()
{
    m_hideButton->setToolTip(tr("Show/hide control tabs"));
    m_ui->retranslateUi(m_controlTabs);

    // Each entry carries its mode as data, and the other methods look entries up by that data, so
    // the entries can be reordered without touching them.
    static const struct {
        const char *text;
        Kelvaro::ColumnMode mode;
    } types[] = {
        {QT_TR_NOOP("Numeric"), Kelvaro::Numeric},        {QT_TR_NOOP("Text"), Kelvaro::Text},
        {QT_TR_NOOP("Month names"), Kelvaro::Month},      {QT_TR_NOOP("Day names"), Kelvaro::Day},
        {QT_TR_NOOP("Date and time"), Kelvaro::DateTime},
    };
    // Clearing reports index -1, which updateFormatBox() ignores. The first entry added then
    // becomes current by itself and fills the format box.
    m_ui->type_box->clear();
    for (const auto &type : types)
        m_ui->type_box->addItem(tr(type.text), int(type.mode));
    m_ui->type_box->setCurrentIndex(0);

    // Indexed by the units of the numbers-to-dates conversion.
    static const char *const units[] = {QT_TR_NOOP("years"),       QT_TR_NOOP("months"),
                                        QT_TR_NOOP("days"),        QT_TR_NOOP("hours"),
                                        QT_TR_NOOP("minutes"),     QT_TR_NOOP("seconds"),
                                        QT_TR_NOOP("milliseconds")};
    m_ui->date_time_interval->clear();
    for (int unit = 0; unit < int(std::size(units)); ++unit)
        m_ui->date_time_interval->addItem(tr(units[unit]), unit);
    m_ui->date_time_interval->setCurrentIndex(0);
}

// An unchanged name returns before the macro is opened, so that pressing the button without an
// edit leaves no step behind.
void TableView::renameColumn(Column *column, const QString &name)
{
    if (name == column->name())
        return;
    // The text is made while the column still has its old name. Both names go into one arg() call,
    // so a "%2" inside the old name is not taken for the second placeholder.
    column->beginMacro(QObject::tr("%1: rename to %2").arg(column->name(), name));
    column->setName(name);
    column->endMacro();
}

Ui::ControlTabs *TableView::controlTabs() const
{
    return m_ui.get();
}

TableViewWidget *TableView::tableViewWidget() const
{
    return m_tableView;
}

// Smaller worksheets count with what they have: 3 columns and 40 rows ask for room for 3 columns
// and 15 rows.
QSize TableView::sizeHint() const
{
    // As much of a worksheet as a window usually shows before one scrolls.
    constexpr int shownColumns = 6;
    constexpr int shownRows = 15;
    if (!m_table)
        return MyWidget::sizeHint();
    return sizeShowing(std::min(m_table->columnCount(), shownColumns),
                       std::min(m_table->rowCount(), shownRows));
}

// Adds up the real section sizes rather than count times a default, so columns of different widths
// are measured as they stand. Counts above the number of sections are cut to it.
QSize TableView::sizeShowing(int columns, int rows) const
{
    if (!m_tableView)
        return MyWidget::sizeHint();
    const QHeaderView *top = m_tableView->horizontalHeader();
    const QHeaderView *side = m_tableView->verticalHeader();
    // Goes by position on the screen and translates to the section there, so it measures the
    // sections that are seen first.
    const auto extent = [](const QHeaderView *header, int count) {
        int sum = 0;
        for (int visual = 0; visual < std::min(count, header->count()); ++visual)
            sum += header->sectionSize(header->logicalIndex(visual));
        return sum;
    };
    const int frame = 2 * m_tableView->frameWidth();
    const QSize grid(side->sizeHint().width() + extent(top, columns)
                         + m_tableView->verticalScrollBar()->sizeHint().width() + frame,
                     top->sizeHint().height() + extent(side, rows)
                         + m_tableView->horizontalScrollBar()->sizeHint().height() + frame);
    // What the window lays out around its grid, the control tabs among it, stays.
    const QSize around = MyWidget::sizeHint() - m_tableView->sizeHint();
    // The hint is never less than the window's own. If that is 500 wide and the grid's share 250,
    // then 250 lie around it; a grid needing 700 gives 950, one needing 200 still gives 500.
    return around + grid.expandedTo(m_tableView->sizeHint());
}

// The source of the selection answers below. The part's row count goes in because the model may
// hold only some of the rows. Before setTable() the query is made without a selection model.
ItemSelectionQuery TableView::selection() const
{
    return m_tableView ? ItemSelectionQuery(m_tableView->selectionModel(), m_table->rowCount())
                       : ItemSelectionQuery(nullptr);
}

bool TableView::isColumnSelected(int column, bool full) const
{
    return selection().isSelected(Qt::Horizontal, column, full);
}

int TableView::selectedColumnCount(bool full) const
{
    return selection().count(Qt::Horizontal, full);
}

// Counts among the columns of selectedColumnList(false), the same list that applyType() changes.
int TableView::selectedColumnCount(Kelvaro::PlotDesignation designation) const
{
    int count = 0;
    for (const Column *column : selectedColumnList(false)) {
        if (column->plotDesignation() == designation)
            ++count;
    }
    return count;
}

// Runs include both ends, so a run from 2 to 4 adds columns 2, 3 and 4. The pointers are the
// part's own columns, not copies.
QList<Column *> TableView::selectedColumnList(bool full) const
{
    QList<Column *> columns;
    for (const auto &run : selection().selectedRuns(Qt::Horizontal, full)) {
        for (int column = run.first; column <= run.second; ++column)
            columns << m_table->column(column);
    }
    return columns;
}

bool TableView::isRowSelected(int row, bool full) const
{
    return selection().isSelected(Qt::Vertical, row, full);
}

int TableView::selectedRowCount(bool full) const
{
    return selection().count(Qt::Vertical, full);
}

QList<Interval<int>> TableView::selectedRowIntervals(bool full) const
{
    // The runs come merged already, so a selection of millions of rows costs a few intervals.
    QList<Interval<int>> intervals;
    for (const auto &run : selection().selectedRuns(Qt::Vertical, full))
        intervals << Interval<int>(run.first, run.second);
    return intervals;
}

int TableView::firstSelectedColumn(bool full) const
{
    return selection().first(Qt::Horizontal, full);
}

int TableView::firstSelectedRow(bool full) const
{
    return selection().first(Qt::Vertical, full);
}

int TableView::lastSelectedColumn(bool full) const
{
    return selection().last(Qt::Horizontal, full);
}

int TableView::lastSelectedRow(bool full) const
{
    return selection().last(Qt::Vertical, full);
}

bool TableView::isCellSelected(int row, int column) const
{
    return selection().isCellSelected(row, column);
}

// Row and column are both -1 when there is no current cell or no grid yet. Both pointers are
// written unconditionally and must not be null.
void TableView::getCurrentCell(int *row, int *column) const
{
    const QModelIndex current = m_tableView ? m_tableView->currentIndex() : QModelIndex();
    *row = current.isValid() ? current.row() : -1;
    *column = current.isValid() ? current.column() : -1;
}

bool TableView::formulaModeActive() const
{
    return m_model && m_model->formulaModeActive();
}

bool TableView::commentsShown() const
{
    return m_horizontalHeader && m_horizontalHeader->areCommentsShown();
}

// Asks whether the panel itself was hidden, not whether it can be seen: in a window that is not on
// the screen an open panel still counts as shown.
bool TableView::isControlTabBarVisible() const
{
    return m_controlTabs && !m_controlTabs->isHidden();
}

// Adds the cell to the selection or takes it out and leaves other cells alone. The cell's row may
// be fetched first.
void TableView::setCellSelected(int row, int column, bool select)
{
    if (m_tableView)
        m_tableView->selectionModel()->select(shownIndex(row, column),
                                              select ? QItemSelectionModel::Select
                                                     : QItemSelectionModel::Deselect);
}

void TableView::setCellsSelected(int firstRow, int firstColumn, int lastRow, int lastColumn,
                                 bool select)
{
    if (!m_tableView)
        return;
    // Resolved before the last row on purpose: this can fetch rows, and the test below must see
    // the number held afterwards.
    const QModelIndex first = shownIndex(firstRow, firstColumn);
    // To the last row is to the last row held: the selection reaches on from there.
    const QModelIndex last = lastRow == m_table->rowCount() - 1 && lastRow >= m_model->rowCount()
                                 ? m_model->index(m_model->rowCount() - 1, lastColumn)
                                 : shownIndex(lastRow, lastColumn);
    // With 100 of 1000 rows held, rows 0 to 999 become a range ending at row 99, and nothing is
    // fetched for it; extendSelectionToFetchedRows() continues it later. A range ending at row 499
    // has its rows fetched now, as it would otherwise grow past its end.
    const QItemSelection cells(first, last);
    // SelectCurrent replaces the range the selection model took last instead of adding to it, so a
    // caller that wants nothing else selected clears the selection first.
    m_tableView->selectionModel()->select(cells, select ? QItemSelectionModel::SelectCurrent
                                                        : QItemSelectionModel::Deselect);
}

// Gives the model index of a cell that may lie below the rows held so far. Use it in place of the
// model's index() wherever the row comes from the part's count.
QModelIndex TableView::shownIndex(int row, int column)
{
    // Remembered to notice whether showRow() fetched anything; the layout is done only then, so
    // cells already held cost no relayout.
    const int held = m_model->rowCount();
    m_model->showRow(row);
    // The grid lays new rows out later; a scroll to one of them before that would meet the
    // scroll bar's old end, and reaching the end fetches more rows.
    if (m_model->rowCount() != held)
        m_tableView->doItemsLayout();
    return m_model->index(row, column);
}

// Called after each insertion into the model. Rows the part itself has just gained must stay
// unselected, so only insertions marked by the flag pass.
void TableView::extendSelectionToFetchedRows(const QModelIndex &parent, int first, int last)
{
    // Rows fetched below a range that reached the last row held were selected already.
    if (parent.isValid() || !m_heldRowsFetched)
        return;
    m_heldRowsFetched = false;
    QItemSelection fetched;
    // With rows 0 to 99 held and columns 2 to 3 selected down to row 99, fetching 100 to 199 adds
    // those columns for the new rows. A range ending at row 50 does not touch them and stays as it
    // is.
    for (const QItemSelectionRange &range : m_tableView->selectionModel()->selection()) {
        if (range.bottom() == first - 1)
            fetched.select(m_model->index(first, range.left()),
                           m_model->index(last, range.right()));
    }
    if (!fetched.isEmpty())
        m_tableView->selectionModel()->select(fetched, QItemSelectionModel::Select);
}

// Goes through the header, so the resize reaches handleHorizontalSectionResized(), which stores
// the width in the part and hands it on to fully selected columns.
void TableView::setColumnWidth(int column, int width)
{
    if (m_tableView)
        m_tableView->setColumnWidth(column, width);
}

int TableView::columnWidth(int column) const
{
    return m_tableView ? m_tableView->columnWidth(column) : 0;
}

void TableView::showComments(bool on)
{
    if (!m_horizontalHeader)
        return;
    m_horizontalHeader->showComments(on);
    m_tableView->update();
}

void TableView::activateFormulaMode(bool on)
{
    if (!m_model)
        return;
    m_model->setFormulaMode(on);
    m_tableView->viewport()->update();
}

// The index is found first because its row may have to be fetched. A cell that does not exist
// gives an invalid index, and then neither the scroll position nor the current cell changes.
void TableView::goToCell(int row, int column)
{
    const QModelIndex index = m_model ? shownIndex(row, column) : QModelIndex();
    if (!index.isValid())
        return;
    m_tableView->scrollTo(index, QAbstractItemView::EnsureVisible);
    m_tableView->setCurrentIndex(index);
}

void TableView::rereadSectionSizes()
{
    readSectionSizes(false);
}

// Copies the part's widths to the header. The handler is disconnected meanwhile, since it would
// write every width back and spread it over the selected columns.
void TableView::readSectionSizes(bool sectionsAtDefault)
{
    if (!m_tableView)
        return;
    disconnect(m_horizontalHeader, &QHeaderView::sectionResized, this,
               &TableView::handleHorizontalSectionResized);
    {
        // Each resize looks up the section's place and the header's least size, which the
        // toolkit measures from the font every time; sections just made have the default size.
        const int made = sectionsAtDefault ? m_horizontalHeader->defaultSectionSize() : -1;
        SectionResizeBatch batch(m_horizontalHeader);
        for (int column = 0; column < m_table->columnCount(); ++column) {
            const int width = m_table->columnWidth(column);
            // After the first build with a default of 100, stored widths of 100, 80 and 100 resize
            // the middle column only. On a reread the value compared is -1, which leaves no column
            // out, as sections may have any size by then.
            if (width != made)
                m_horizontalHeader->resizeSection(column, width);
        }
    }
    connect(m_horizontalHeader, &QHeaderView::sectionResized, this,
            &TableView::handleHorizontalSectionResized);
}

void TableView::selectAll()
{
    if (m_tableView)
        m_tableView->selectAll();
}

void TableView::deselectAll()
{
    if (m_tableView)
        m_tableView->clearSelection();
}

void TableView::toggleComments()
{
    showComments(!commentsShown());
}

void TableView::handleHorizontalSectionResized(int column, int, int newSize)
{
    // Stored before the test of the flag, so that the columns resized by the loop below get their
    // width into the part by the same line.
    m_table->setColumnWidth(column, newSize);
    if (s_spreadingWidths)
        return;
    s_spreadingWidths = true;
    {
        SectionResizeBatch batch(m_horizontalHeader);
        // With columns 1 to 3 fully selected and column 2 dragged to 120, columns 1 and 3 follow
        // and come back here with the flag set. Column 2 already has that size, so it reports
        // nothing.
        for (const auto &run : selection().selectedRuns(Qt::Horizontal, true)) {
            for (int selected = run.first; selected <= run.second; ++selected)
                m_horizontalHeader->resizeSection(selected, newSize);
        }
    }
    s_spreadingWidths = false;
}

void TableView::goToNextColumn()
{
    // Without columns the remainder below would divide by zero.
    if (m_table->columnCount() == 0)
        return;
    const QModelIndex current = m_tableView->currentIndex();
    // Wraps around: in 5 columns, column 4 leads to (4 + 1) % 5 = 0. Without a current cell the
    // column is computed from -1, but the invalid index chosen below keeps it unused.
    const int column = (current.column() + 1) % m_table->columnCount();
    m_tableView->setCurrentIndex(current.isValid() ? m_model->index(current.row(), column)
                                                   : QModelIndex());
}

void TableView::goToPreviousColumn()
{
    const int columns = m_table->columnCount();
    if (columns == 0)
        return;
    const QModelIndex current = m_tableView->currentIndex();
    // The added column count keeps the sum from going negative, since a remainder in C++ takes the
    // sign of the dividend: from column 0 of 5 it gives (0 + 5 - 1) % 5 = 4.
    const int column = (current.column() + columns - 1) % columns;
    m_tableView->setCurrentIndex(current.isValid() ? m_model->index(current.row(), column)
                                                   : QModelIndex());
}

// Moves one row down in the same column. Below the last row it first adds a row to the part, so
// one can go on typing.
void TableView::advanceCell()
{
    const QModelIndex current = m_tableView->currentIndex();
    const int next = current.row() + 1;
    if (next < m_table->rowCount()) {
        m_tableView->setCurrentIndex(shownIndex(next, current.column()));
        return;
    }
    // What is typed into the last row goes in as the current cell moves on, after the row it
    // moves to was added: the two are one step, undone together.
    const bool editing = current.isValid() && m_tableView->indexWidget(current);
    // The next row's index is also the current row's number counted from 1: for the last row with
    // index 9 the step is named after row 10.
    if (editing)
        m_table->beginMacro(tr("%1: edit row %2 and add a row").arg(m_table->name()).arg(next));
    // Closes the macro when the function is left, after the move of the current cell; ended by
    // hand before that move, it would not contain the typed value.
    const auto end = qScopeGuard([this, editing] {
        if (editing)
            m_table->endMacro();
    });
    m_table->setRowCount(m_table->rowCount() + 1);
    // Only possible now that the part has the row; the model may still have to fetch it.
    m_tableView->setCurrentIndex(shownIndex(next, current.column()));
}

// Both numbers are positions on the screen. As every move is undone in the header, they equal the
// part's column numbers and can be passed to it as they are.
void TableView::handleHorizontalSectionMoved(int, int from, int to)
{
    if (s_movingSection)
        return;
    // The header never shows an order of its own: the part's column order is the order.
    s_movingSection = true;
    // Dragging column 1 to place 4 is answered by moving 4 back to 1 and then asking the part for
    // 1 to 4. Moving back reports a move as well, which the flag stops; without it the two would
    // call each other.
    m_horizontalHeader->moveSection(to, from);
    s_movingSection = false;
    m_table->moveColumn(from, to);
}

void TableView::handleHorizontalHeaderDoubleClicked(int)
{
    showControlDescriptionTab();
}

void TableView::handleHeaderDataChanged(Qt::Orientation orientation, int first, int last)
{
    if (orientation != Qt::Horizontal)
        return;
    // The panel shows the current column alone, so changes elsewhere are skipped. Without a
    // current cell the column is -1, which lies before any range.
    const int current = m_tableView->selectionModel()->currentIndex().column();
    if (current >= first && current <= last)
        updateControlTabs(current);
}

void TableView::currentColumnChanged(const QModelIndex &current, const QModelIndex &)
{
    updateControlTabs(current.column());
}

// Takes over context menu events of the grid and its headers; all else goes on to the base class.
// Before the grid exists there is nothing to compare with.
bool TableView::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_tableView || event->type() != QEvent::ContextMenu)
        return MyWidget::eventFilter(watched, event);
    auto *request = static_cast<QContextMenuEvent *>(event);
    const QPoint position = request->globalPos();
    if (watched == m_tableView->verticalHeader()) {
        m_table->showTableViewRowContextMenu(position);
    } else if (watched == m_horizontalHeader) {
        // The column menu acts on the selected columns, so the clicked one must be among them.
        const int column = m_horizontalHeader->logicalIndexAt(request->pos().x());
        // A column that is already selected keeps the whole selection, so the menu can act on
        // several. Otherwise the old selection is cleared first, as selecting the column would not
        // remove all of it. Beyond the last column the index is -1, which is not selected.
        if (!isColumnSelected(column, true)) {
            m_tableView->clearSelection();
            if (column >= 0 && m_table->rowCount() > 0)
                setCellsSelected(0, column, m_table->rowCount() - 1, column);
        }
        m_table->showTableViewColumnContextMenu(position);
    } else if (watched == m_tableView) {
        m_table->showTableViewContextMenu(position);
    } else {
        return MyWidget::eventFilter(watched, event);
    }
    // Accepted and reported as handled, so that neither the watched widget nor its parent answers
    // the same click with another menu.
    request->accept();
    return true;
}

// A resize can arrive before setTable(), when there is no button yet.
void TableView::resizeEvent(QResizeEvent *)
{
    if (m_hideButton)
        placeHideButton();
}

void TableView::changeEvent(QEvent *event)
{
    // The event can arrive before the panel is built; init() then sets the texts in the language
    // of that time.
    if (event->type() == QEvent::LanguageChange && m_ui)
        retranslateStrings();
    MyWidget::changeEvent(event);
}

// Puts the button at the right edge, left of the scroll bar and the open panel. Needs the grid and
// the panel, so it is for use after init().
void TableView::placeHideButton()
{
    const QScrollBar *scrollBar = m_tableView->verticalScrollBar();
    // The bar takes room only if there is something to scroll. At a width of 800 with a bar and a
    // button of 16 each, x is 768; an open panel of 250 moves it to 518.
    const int scrollBarWidth =
        scrollBar->maximum() > 0 ? style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    int x = width() - scrollBarWidth - m_hideButton->width();
    if (!m_controlTabs->isHidden())
        x -= m_controlTabs->width();
    m_hideButton->move(x, m_controlTabs->y() + 60);
}

// Uses the panel and the button without a test; the two callers here check for the panel first.
void TableView::setControlTabBarVisible(bool visible)
{
    m_controlTabs->setVisible(visible);
    m_hideButton->setIcon(IconLoader::load(
        visible ? QStringLiteral("edit-hide") : QStringLiteral("edit-unhide"), IconLoader::Themed));
    // The panel's width counts in the button's place once the layout has made room for it.
    m_mainLayout->activate();
    placeHideButton();
}

void TableView::toggleControlTabBar()
{
    if (m_controlTabs)
        setControlTabBarVisible(m_controlTabs->isHidden());
}

// The page is a position in the tab widget: 0, 1 and 2 for the three methods below, which have to
// follow if the pages change places.
void TableView::showControlTab(int page)
{
    if (!m_controlTabs)
        return;
    setControlTabBarVisible(true);
    m_ui->tab_widget->setCurrentIndex(page);
    m_ui->tab_widget->setFocus();
}

void TableView::showControlDescriptionTab()
{
    showControlTab(0);
}

void TableView::showControlTypeTab()
{
    showControlTab(1);
}

void TableView::showControlFormulaTab()
{
    showControlTab(2);
}

// Fills the panel from one column and changes nothing in it. Edits not yet applied are
// overwritten, which is why the apply methods read their widgets before they touch a column.
void TableView::updateControlTabs(int index)
{
    const Column *column = m_table->column(index);
    if (!column)
        return;
    m_ui->name_edit->setText(column->name());
    m_ui->comment_box->setPlainText(column->comment());
    // Must come before the formats below: a change of type refills the format box and selects its
    // first entry, which would undo a format set earlier. With the same type the entries stay and
    // are only searched.
    m_ui->type_box->setCurrentIndex(m_ui->type_box->findData(int(column->columnMode())));

    // More than looks: applyType() takes the unit and reference date into account only while
    // date_time_interval is not hidden.
    const auto hideReferenceRow = [this] {
        for (QWidget *widget : {static_cast<QWidget *>(m_ui->date_time_interval_label),
                                static_cast<QWidget *>(m_ui->date_time_interval),
                                static_cast<QWidget *>(m_ui->date_time_0_label),
                                static_cast<QWidget *>(m_ui->date_time_0)})
            widget->hide();
    };
    switch (column->columnMode()) {
    case Kelvaro::Numeric:
        if (const auto *format =
                qobject_cast<const Double2StringFilter *>(column->outputFilter())) {
            // The entries carry the format's character code as a number, so the filter's format is
            // searched as an int: 'e' is found as 101.
            m_ui->format_box->setCurrentIndex(
                m_ui->format_box->findData(int(format->numericFormat())));
            m_ui->digits_box->setValue(format->numDigits());
        }
        hideReferenceRow();
        break;
    case Kelvaro::Month:
    case Kelvaro::Day:
    case Kelvaro::DateTime:
        if (const auto *format =
                qobject_cast<const DateTime2StringFilter *>(column->outputFilter())) {
            // Set before the box: a format outside the predefined ones is not found and makes the
            // index -1, and updateTypeInfo() then takes its example from this line.
            m_ui->formatLineEdit->setText(format->format());
            m_ui->format_box->setCurrentIndex(m_ui->format_box->findData(format->format()));
        }
        break;
    case Kelvaro::Text:
        hideReferenceRow();
        break;
    }
    // The formula of row 0 stands for the column here; those of other rows are not shown.
    m_ui->formula_box->setPlainText(column->formulaAt(0));
}

// Without a chosen entry the data is empty and the number 0, which is a mode like any other to the
// cast. Callers therefore test the box's index before relying on the result.
Kelvaro::ColumnMode TableView::currentTypeMode() const
{
    return Kelvaro::ColumnMode(m_ui->type_box->currentData().toInt());
}

void TableView::addNameFormats(QComboBox *formats, QChar letter, const QString &abbreviated,
                               const QString &full)
{
    // One letter for the number, two with a leading zero, three and four for the names.
    const QString texts[] = {tr("Number without leading zero"), tr("Number with leading zero"),
                             abbreviated, full};
    // The letter repeated is the format itself. For 1 January 1900, "M" to "MMMM" give 1, 01 and
    // the short and full month name; "d" to "dddd" give 1, 01 and the names for Monday.
    for (int count = 1; count <= 4; ++count)
        formats->addItem(texts[count - 1], QString(count, letter));
}

// Refills the format box for the chosen type. It decides which format widgets are enabled, and
// followEnabledFormatWidgets() turns that into what is seen.
void TableView::updateFormatBox()
{
    if (m_ui->type_box->currentIndex() < 0)
        return;
    m_ui->format_box->clear();
    // Comes after the clear, because emptying the box can run updateTypeInfo(), which enables the
    // format line for dates. All are switched off here and each type enables what it needs.
    for (QWidget *widget :
         {static_cast<QWidget *>(m_ui->digits_box), static_cast<QWidget *>(m_ui->formatLineEdit),
          static_cast<QWidget *>(m_ui->date_time_interval),
          static_cast<QWidget *>(m_ui->date_time_0)})
        widget->setEnabled(false);

    QComboBox *formats = m_ui->format_box;
    switch (currentTypeMode()) {
    case Kelvaro::Numeric: {
        static const struct {
            const char *text;
            char format;
        } numeric[] = {
            {QT_TR_NOOP("Decimal"), 'f'},        {QT_TR_NOOP("Scientific (e)"), 'e'},
            {QT_TR_NOOP("Scientific (E)"), 'E'}, {QT_TR_NOOP("Automatic (e)"), 'g'},
            {QT_TR_NOOP("Automatic (E)"), 'G'},
        };
        for (const auto &format : numeric)
            formats->addItem(tr(format.text), int(format.format));
        m_ui->digits_box->setEnabled(true);
        break;
    }
    case Kelvaro::Text:
        formats->addItem(tr("Text"));
        break;
    case Kelvaro::Month:
        addNameFormats(formats, QLatin1Char('M'), tr("Abbreviated month name"),
                       tr("Full month name"));
        break;
    case Kelvaro::Day:
        addNameFormats(formats, QLatin1Char('d'), tr("Abbreviated day name"), tr("Full day name"));
        break;
    case Kelvaro::DateTime: {
        // Built once and kept, which works because these formats are not translated. The names of
        // the other types are translated anew each time, so they follow a change of language.
        static const QStringList all = dateTimeFormats();
        for (const QString &format : all)
            formats->addItem(format, format);
        m_ui->formatLineEdit->setEnabled(true);
        m_ui->date_time_interval->setEnabled(true);
        m_ui->date_time_0->setEnabled(true);
        break;
    }
    }
    formats->setCurrentIndex(0);
    followEnabledFormatWidgets();
}

// The enabled state is the one setting to change; label and widget are shown or hidden from it, so
// showing a widget directly lasts only until the next call.
void TableView::followEnabledFormatWidgets()
{
    const auto follow = [](QWidget *label, QWidget *widget) {
        label->setVisible(widget->isEnabled());
        widget->setVisible(widget->isEnabled());
    };
    follow(m_ui->digits_label, m_ui->digits_box);
    follow(m_ui->format_label2, m_ui->formatLineEdit);
    m_ui->format_label->setText(m_ui->formatLineEdit->isEnabled() ? tr("Predefined:")
                                                                  : tr("Format:"));
    follow(m_ui->date_time_interval_label, m_ui->date_time_interval);
    follow(m_ui->date_time_0_label, m_ui->date_time_0);
}

// The description has to end with its own line break, as the example follows it directly.
void TableView::showTypeInfo(const QString &description, const QString &example)
{
    m_ui->type_info->setPlainText(tr("Selected column type:") + QLatin1Char('\n') + description
                                  + tr("Example: ") + example);
}

// Has three cases: no type, a type without a predefined format, and both chosen. The middle one is
// lasting only for dates with a format of one's own; for other types it passes while the box is
// refilled.
void TableView::updateTypeInfo()
{
    const bool typeChosen = m_ui->type_box->currentIndex() >= 0;
    const bool formatChosen = m_ui->format_box->currentIndex() >= 0;
    const Kelvaro::ColumnMode mode = currentTypeMode();
    const QVariant format = m_ui->format_box->currentData();
    if (!typeChosen) {
        m_ui->type_info->setPlainText(tr("Selected column type:") + QLatin1Char('\n'));
    } else if (!formatChosen) {
        if (mode == Kelvaro::DateTime) {
            m_ui->formatLineEdit->setEnabled(true);
            showTypeInfo(tr("Dates and/or times") + QLatin1Char('\n'),
                         dateTimeExample(m_ui->formatLineEdit->text()));
        } else {
            m_ui->type_info->setPlainText(tr("Selected column type:") + QLatin1Char('\n'));
        }
    } else {
        switch (mode) {
        case Kelvaro::Numeric: {
            // The entry's data is the character code, so 102 is 'f'. With 2 digits the example is
            // 123.12 for 'f' and 1.23e+02 for 'e'; for 'g' the digits count all significant ones,
            // which gives 1.2e+02.
            const int code = format.toInt();
            const char character = code > 255 ? 0 : char(code);
            m_ui->digits_box->setEnabled(true);
            showTypeInfo(tr("Double precision\nfloating point values\n"),
                         QString::number(123.12345678901235, character, m_ui->digits_box->value()));
            break;
        }
        case Kelvaro::Text:
            showTypeInfo(tr("Text\n"), tr("Hello world!\n"));
            break;
        case Kelvaro::Month:
            showTypeInfo(tr("Month names\n"), QLocale().toString(exampleDate, format.toString()));
            break;
        case Kelvaro::Day:
            showTypeInfo(tr("Days of the week\n"),
                         QLocale().toString(exampleDate, format.toString()));
            break;
        case Kelvaro::DateTime:
            m_ui->formatLineEdit->setEnabled(true);
            // Setting the text from code does not emit textEdited, so handleFormatLineEditChange()
            // is not called back from here.
            m_ui->formatLineEdit->setText(format.toString());
            m_ui->date_time_0->setDisplayFormat(format.toString());
            showTypeInfo(tr("Dates and/or times\n"), dateTimeExample(format.toString()));
            break;
        }
    }
    followEnabledFormatWidgets();
}

// Runs for typed text only. The format box keeps its entry even if the text no longer matches it,
// so for dates this line, not the box, holds the format that applyType() takes.
void TableView::handleFormatLineEditChange()
{
    if (m_ui->type_box->currentIndex() < 0 || currentTypeMode() != Kelvaro::DateTime)
        return;
    const QString format = m_ui->formatLineEdit->text();
    showTypeInfo(tr("Dates and/or times\n"), dateTimeExample(format));
    m_ui->date_time_0->setDisplayFormat(format);
}

// Acts on the column of the current cell, whatever is selected, since the page shows that column's
// name and comment.
void TableView::applyDescription()
{
    const QModelIndex current = m_tableView->selectionModel()->currentIndex();
    Column *column = current.isValid() ? m_table->column(current.column()) : nullptr;
    if (!column)
        return;
    // Read first: the rename refills the page from the column.
    const QString comment = m_ui->comment_box->toPlainText();
    renameColumn(column, m_ui->name_edit->text());
    column->setComment(comment);
}

// Gives the chosen type to the selected columns, not just to the one whose settings the page
// shows.
void TableView::applyType()
{
    // An empty format box alone does not stop it: a date format that is not predefined leaves the
    // box at -1 and is valid.
    if (m_ui->type_box->currentIndex() < 0 && m_ui->format_box->currentIndex() < 0)
        return;
    // Read first: every change of a column refills the pages from the current column.
    const Kelvaro::ColumnMode mode = currentTypeMode();
    const QVariant format = m_ui->format_box->currentData();
    const int digits = m_ui->digits_box->value();
    // Dates take the format from the line, which may hold one's own; months and days take the
    // entry's data, such as "MMM". For those two the interval is hidden, so no reference goes with
    // them.
    const DateTimeType dates{
        mode == Kelvaro::DateTime ? m_ui->formatLineEdit->text() : format.toString(),
        !m_ui->date_time_interval->isHidden(),
        Double2DateTimeFilter::Unit(m_ui->date_time_interval->currentData().toInt()),
        m_ui->date_time_0->dateTime()};
    // The list is made once before the first change, so what the changes do to the panel or the
    // selection does not alter which columns are treated.
    for (Column *column : selectedColumnList(false)) {
        switch (mode) {
        case Kelvaro::Numeric:
            column->beginMacro(QObject::tr("%1: change column type").arg(column->name()));
            column->setColumnMode(Kelvaro::Numeric);
            // Asked for after the mode was set, because the output filter depends on the mode: one
            // fetched earlier could be the date filter of the old mode. If it is of another class,
            // format and digits are left alone.
            if (auto *numbers = qobject_cast<Double2StringFilter *>(column->outputFilter())) {
                numbers->setNumericFormat(char(format.toInt()));
                numbers->setNumDigits(digits);
            }
            column->endMacro();
            break;
        case Kelvaro::Text:
            column->setColumnMode(Kelvaro::Text);
            break;
        case Kelvaro::Month:
        case Kelvaro::Day:
        case Kelvaro::DateTime:
            applyDateTimeType(column, mode, dates);
            break;
        }
    }
}

// Changes mode and format as one step, with a conversion that suits the mode the column has
// before.
void TableView::applyDateTimeType(Column *column, Kelvaro::ColumnMode mode,
                                  const DateTimeType &type)
{
    column->beginMacro(QObject::tr("%1: change column type").arg(column->name()));
    AbstractSimpleFilter *conversion = nullptr;
    // Has to be decided before the mode is set, since it looks at the old one. Numbers are
    // converted by unit and reference only if those are on show, and text is read by the same
    // format that is then used for display. In other cases the conversion stays null.
    if (column->columnMode() == Kelvaro::Numeric && type.referenceShown)
        conversion = new Double2DateTimeFilter(type.unit, type.reference);
    else if (column->columnMode() == Kelvaro::Text)
        conversion = new String2DateTimeFilter(type.format);
    column->setColumnMode(mode, conversion);
    // The format goes to the filter that belongs to the new mode, so this must follow the change
    // of mode.
    if (auto *dates = qobject_cast<DateTime2StringFilter *>(column->outputFilter()))
        dates->setFormat(type.format);
    column->endMacro();
}
