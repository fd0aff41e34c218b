/*
 * Carries out the editing of a worksheet: it changes rows, columns and cells undoably, builds the
 * actions and menus that start these changes, and announces what changed. Commands on the
 * selection ask the view for it, open an undo macro and then work through the columns. The
 * handlers at the end take up a column's change, grow the table where needed and emit
 * dataChanged(), or only collect the changed area while changeInBulk() is running. Actions have to
 * be created before they are connected, and the view comes later through setView(); without one,
 * commands on the selection do nothing.
 */
#include "table/future_Table.h"

#include "core/ActionManager.h"
#include "core/CreationBatch.h"
#include "core/CellBlockText.h"
#include "core/IntervalBase.h"
#include "core/PartActionIcons.h"
#include "core/column/Column.h"
#include "core/column/ColumnStringIO.h"
#include "core/filters/Double2StringFilter.h"
#include "table/RowPermutation.h"
#include "table/TableInsertColumnsCmd.h"
#include "table/TableModel.h"
#include "table/TableMoveColumnCmd.h"
#include "table/TableRemoveColumnsCmd.h"
#include "table/TableSetNumberOfRowsCmd.h"
#include "table/future_SortDialog.h"
#include "table/future_TablePrivate.h"
#include "widgets/ItemSelectionQuery.h"
#include "widgets/MessageBoxHook.h"
#include "widgets/WaitCursor.h"

#include <QAction>
#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QIcon>
#include <QInputDialog>
#include <QMenu>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QToolBar>

#include <algorithm>
#include <climits>
#include <optional>
#include <utility>
#include <vector>

ActionManager *future::Table::s_actionManager = nullptr;

// Builds numbered numeric columns, the first designated X and the rest Y, then sets the row count
// and makes the actions. With columns = 3 the names are "1", "2" and "3". Zero columns give an
// empty list, which insertColumns() ignores. connectActions() needs the action members that
// createActions() fills, so it comes last.
future::Table::Table(ScriptingEnv *, int rows, int columns, const QString &name)
    : GridPart(name), d(new Private(this))
{
    const CreationBatch batch;
    QList<Column *> newColumns;
    for (int i = 1; i <= columns; ++i) {
        auto *column = new Column(QString::number(i), Kelvaro::Numeric);
        column->setPlotDesignation(i == 1 ? Kelvaro::X : Kelvaro::Y);
        newColumns << column;
    }
    insertColumns(0, newColumns);
    setRowCount(rows);
    createActions();
    connectActions();
}

future::Table::Table() : GridPart(QStringLiteral("temp"))
{
    createActions();
}

future::Table::~Table()
{
    // The view goes first because it reads from this part, which has to outlive it.
    delete m_view;
    delete d;
}

ActionManager *future::Table::actionManager()
{
    return registry(s_actionManager, &Table::initActionManager);
}

void future::Table::initActionManager()
{
    // The registry has to be set before the temporary table is built, because that table's
    // createActions() comes back to actionManager().
    makeRegistry(s_actionManager, tr("Table"));
    // Its actions register every name with the default shortcuts before a real part's do.
    delete new Table;
}

// Fills the action members from one static list that all tables share, then walks the same list
// for object names and shortcut contexts. An entry added there gets all of these without further
// code, but its icon and tool tip come from the second list, and it still has to be connected to
// something.
void future::Table::createActions()
{
    using Entry = ActionManager::Entry<Table>;
    // The two view toggles keep an untranslated text until a menu names them after the
    // view's state.
    static const Entry entries[] = {
        {&Table::m_cutSelectionAction, "cut_selection", QT_TR_NOOP("Cu&t"), nullptr, nullptr},
        {&Table::m_copySelectionAction, "copy_selection", QT_TR_NOOP("&Copy"), nullptr, nullptr},
        {&Table::m_pasteIntoSelectionAction, "paste_into_selection", QT_TR_NOOP("Past&e"), nullptr,
         nullptr},
        {&Table::m_setFormulaAction, "set_formula", QT_TR_NOOP("Assign &Formula"), nullptr,
         QT_TR_NOOP("Alt+Q")},
        {&Table::m_clearSelectionAction, "clear_selection", QT_TR_NOOP("Clea&r"), "clear selection",
         nullptr},
        {&Table::m_recalculateAction, "recalculate", QT_TR_NOOP("Recalculate"), nullptr,
         QT_TR_NOOP("Ctrl+Return")},
        {&Table::m_fillRowNumbersAction, "fill_row_numbers", QT_TR_NOOP("Row Numbers"), nullptr,
         nullptr},
        {&Table::m_fillRandomAction, "fill_random", QT_TR_NOOP("Random Values"), nullptr, nullptr},
        {&Table::m_toggleCommentsAction, "toggle_comments", "Show/Hide comments", nullptr, nullptr,
         false},
        {&Table::m_toggleTabBarAction, "toggle_tabbar", "Show/Hide Controls", nullptr,
         QT_TR_NOOP("F12"), false},
        {&Table::m_formulaModeAction, "formula_mode", QT_TR_NOOP("Formula Edit Mode"), nullptr,
         nullptr},
        {&Table::m_selectAllAction, "select_all", QT_TR_NOOP("Select All"), nullptr, nullptr},
        {&Table::m_addColumnAction, "add_column", QT_TR_NOOP("&Add Column"), nullptr, nullptr},
        {&Table::m_clearTableAction, "clear_table", QT_TR_NOOP("Clear Table"), nullptr, nullptr},
        {&Table::m_exportToTeXAction, "export_to_TeX", QT_TR_NOOP("Export to TeX..."), nullptr,
         nullptr},
        {&Table::m_sortTableAction, "sort_table", QT_TR_NOOP("&Sort Table"), nullptr, nullptr},
        {&Table::m_goToCellAction, "go_to_cell", QT_TR_NOOP("&Go to Cell"), nullptr,
         QT_TR_NOOP("Ctrl+Alt+G")},
        {&Table::m_dimensionsDialogAction, "dimensions_dialog", QT_TR_NOOP("&Dimensions"),
         "table size", nullptr},
        {&Table::m_insertColumnsAction, "insert_columns", QT_TR_NOOP("&Insert Empty Columns"),
         nullptr, nullptr},
        {&Table::m_removeColumnsAction, "remove_columns", QT_TR_NOOP("Remo&ve Columns"), nullptr,
         nullptr},
        {&Table::m_clearColumnsAction, "clear_columns", QT_TR_NOOP("Clea&r Columns"), nullptr,
         nullptr},
        {&Table::m_addColumnsAction, "add_columns", QT_TR_NOOP("&Add Columns"), nullptr, nullptr},
        {&Table::m_setAsXAction, "set_as_x", QT_TR_NOOP("X"), "plot designation", nullptr},
        {&Table::m_setAsYAction, "set_as_y", QT_TR_NOOP("Y"), "plot designation", nullptr},
        {&Table::m_setAsZAction, "set_as_z", QT_TR_NOOP("Z"), "plot designation", nullptr},
        {&Table::m_setAsXErrorAction, "set_as_xerr", QT_TR_NOOP("X Error"), "plot designation",
         nullptr},
        {&Table::m_setAsYErrorAction, "set_as_yerr", QT_TR_NOOP("Y Error"), "plot designation",
         nullptr},
        {&Table::m_setAsNoneAction, "set_as_none", QT_TR_NOOP("None"), "plot designation", nullptr},
        {&Table::m_normalizeColumnsAction, "normalize_columns", QT_TR_NOOP("&Normalize Columns"),
         nullptr, nullptr},
        {&Table::m_normalizeSelectionAction, "normalize_selection",
         QT_TR_NOOP("&Normalize Selection"), nullptr, nullptr},
        {&Table::m_sortColumnsAction, "sort_columns", QT_TR_NOOP("&Sort Columns"), nullptr,
         nullptr},
        {&Table::m_statisticsColumnsAction, "statistics_columns", QT_TR_NOOP("Column Statisti&cs"),
         nullptr, nullptr},
        {&Table::m_typeFormatAction, "type_format", QT_TR_NOOP("Change &Type && Format"), nullptr,
         QT_TR_NOOP("Ctrl+Alt+O")},
        {&Table::m_editDescriptionAction, "edit_description",
         QT_TR_NOOP("Edit Column &Description"), nullptr, nullptr},
        {&Table::m_insertRowsAction, "insert_rows", QT_TR_NOOP("&Insert Empty Rows"), nullptr,
         nullptr},
        {&Table::m_removeRowsAction, "remove_rows", QT_TR_NOOP("Remo&ve Rows"), nullptr, nullptr},
        {&Table::m_clearRowsAction, "clear_rows", QT_TR_NOOP("Clea&r Rows"), nullptr, nullptr},
        {&Table::m_addRowsAction, "add_rows", QT_TR_NOOP("&Add Rows"), nullptr, nullptr},
        {&Table::m_statisticsRowsAction, "statistics_rows", QT_TR_NOOP("Row Statisti&cs"), nullptr,
         nullptr},
    };

    actionManager()->createActions(this, entries);
    // Windows built on the part find its actions by their registered names.
    for (const Entry &entry : entries)
        (this->*entry.member)->setObjectName(QLatin1String(entry.name));
    // Checkable, so that setView() can connect toggled(), which carries the new state to
    // activateFormulaMode().
    m_formulaModeAction->setCheckable(true);

    // A resource path is one pixmap; a bare file name stands for its 16x16 and 32x32 drawings.
    struct Look {
        QAction *Table::*member;
        const char *icon;
        const char *toolTip;
    };
    static const Look looks[] = {
        {&Table::m_cutSelectionAction, ":/cut.xpm", nullptr},
        {&Table::m_copySelectionAction, ":/copy.xpm", nullptr},
        {&Table::m_pasteIntoSelectionAction, ":/paste.xpm", nullptr},
        {&Table::m_setFormulaAction, "fx.png", nullptr},
        {&Table::m_clearSelectionAction, "clear.png", nullptr},
        {&Table::m_recalculateAction, "recalculate.png", nullptr},
        {&Table::m_fillRowNumbersAction, ":/rowNumbers.xpm", nullptr},
        {&Table::m_fillRandomAction, ":/randomNumbers.xpm", nullptr},
        {&Table::m_toggleCommentsAction, "table_header.png", nullptr},
        {&Table::m_toggleTabBarAction, "table_options.png", nullptr},
        {&Table::m_selectAllAction, "select_all.png", nullptr},
        {&Table::m_addColumnAction, "add_column.png",
         QT_TR_NOOP("append a new column to the table")},
        {&Table::m_clearTableAction, "clear_table.png", nullptr},
        {&Table::m_exportToTeXAction, "TeX.png", nullptr},
        {&Table::m_sortTableAction, "sort.png", nullptr},
        {&Table::m_goToCellAction, "go_to_cell.png", nullptr},
        {&Table::m_dimensionsDialogAction, ":/resize.xpm", QT_TR_NOOP("change the table size")},
        {&Table::m_insertColumnsAction, "insert_column.png", nullptr},
        {&Table::m_removeColumnsAction, "remove_column.png", nullptr},
        {&Table::m_clearColumnsAction, "clear_column.png", nullptr},
        {&Table::m_addColumnsAction, "add_columns.png", nullptr},
        {&Table::m_setAsXErrorAction, "x_error.png", nullptr},
        {&Table::m_setAsYErrorAction, "y_error.png", nullptr},
        {&Table::m_normalizeColumnsAction, "normalize.png", nullptr},
        {&Table::m_normalizeSelectionAction, "normalize.png", nullptr},
        {&Table::m_sortColumnsAction, "sort.png", nullptr},
        {&Table::m_statisticsColumnsAction, ":/col_stat.xpm", QT_TR_NOOP("statistics on columns")},
        {&Table::m_typeFormatAction, "column_format_type.png", nullptr},
        {&Table::m_editDescriptionAction, "column_description.png", nullptr},
        {&Table::m_insertRowsAction, "insert_row.png", nullptr},
        {&Table::m_removeRowsAction, "remove_row.png", nullptr},
        {&Table::m_clearRowsAction, "clear_row.png", nullptr},
        {&Table::m_addRowsAction, "add_rows.png", nullptr},
        {&Table::m_statisticsRowsAction, ":/stat_rows.xpm", QT_TR_NOOP("statistics on rows")},
    };
    for (const Look &look : looks) {
        QAction *action = this->*look.member;
        action->setIcon(PartActionIcons::icon(QLatin1String(look.icon)));
        if (look.toolTip)
            action->setToolTip(tr(look.toolTip));
    }
    // Every open worksheet carries the same shortcuts; each must answer only in its own
    // window, or Qt finds them all ambiguous and none fires.
    for (const Entry &entry : entries)
        (this->*entry.member)->setShortcutContext(Qt::WidgetWithChildrenShortcut);
}

void future::Table::connectActions()
{
    connectGridActions();
    // The three actions of the view are connected when the view comes.
    const std::pair<QAction *, void (Table::*)()> handlers[] = {
        {m_cutSelectionAction, &Table::cutSelection},
        {m_copySelectionAction, &Table::copySelection},
        {m_pasteIntoSelectionAction, &Table::pasteIntoSelection},
        {m_setFormulaAction, &Table::setFormulaForSelection},
        {m_clearSelectionAction, &Table::clearSelectedCells},
        {m_fillRowNumbersAction, &Table::fillSelectedCellsWithRowNumbers},
        {m_fillRandomAction, &Table::fillSelectedCellsWithRandomNumbers},
        {m_addColumnAction, &Table::addColumn},
        {m_clearTableAction, &Table::clear},
        {m_sortTableAction, &Table::sortTable},
        {m_exportToTeXAction, &Table::showTeXTableExportDialog},
        {m_setAsXAction, &Table::setSelectedColumnsAsX},
        {m_setAsYAction, &Table::setSelectedColumnsAsY},
        {m_setAsZAction, &Table::setSelectedColumnsAsZ},
        {m_setAsXErrorAction, &Table::setSelectedColumnsAsXError},
        {m_setAsYErrorAction, &Table::setSelectedColumnsAsYError},
        {m_setAsNoneAction, &Table::setSelectedColumnsAsNone},
        {m_normalizeColumnsAction, &Table::normalizeSelectedColumns},
        {m_normalizeSelectionAction, &Table::normalizeSelection},
        {m_sortColumnsAction, &Table::sortSelectedColumns},
        {m_statisticsColumnsAction, &Table::statisticsOnSelectedColumns},
        {m_typeFormatAction, &Table::editTypeAndFormatOfSelectedColumns},
        {m_editDescriptionAction, &Table::editDescriptionOfCurrentColumn},
        {m_clearRowsAction, &Table::clearSelectedCells},
        {m_statisticsRowsAction, &Table::statisticsOnSelectedRows},
    };
    for (const auto &[action, handler] : handlers)
        connect(action, &QAction::triggered, this, handler);
}

QIcon future::Table::icon() const
{
    return sizedIcon("table.png");
}

QMenu *future::Table::createContextMenu() const
{
    QMenu *menu = AbstractPart::createContextMenu();
    menu->addSeparator();
    return menu;
}

TableView *future::Table::view() const
{
    return m_view;
}

GridPartView *future::Table::gridView() const
{
    return m_view;
}

// Attaches the view, from which the commands on the selection work. Null only makes the part
// forget its view. Each call with a view adds connections, so it belongs once to each view:
// connected twice, a toggle would run twice for one click and cancel itself.
void future::Table::setView(TableView *view)
{
    m_view = view;
    if (!view)
        return;
    connect(m_toggleCommentsAction, &QAction::triggered, view, &TableView::toggleComments);
    connect(m_toggleTabBarAction, &QAction::triggered, view, &TableView::toggleControlTabBar);
    connect(m_formulaModeAction, &QAction::toggled, view, &TableView::activateFormulaMode);
    // A shortcut limited to a widget and its children fires only for actions that were added to a
    // widget, so the part's actions are hung on the view here. Only direct children are taken,
    // which leaves out the actions of objects further down.
    view->addActions(findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly));
    view->showComments(false);
}

void future::Table::setPlotMenu(QMenu *menu)
{
    m_plotMenu = menu;
}

QMenu *future::Table::plotMenu() const
{
    return m_plotMenu;
}

QUndoStack *future::Table::undoStack() const
{
    return m_undoEnabled ? AbstractPart::undoStack() : nullptr;
}

void future::Table::setUndoEnabled(bool enabled)
{
    m_undoEnabled = enabled;
}

int future::Table::columnCount() const
{
    return d->columnCount();
}

int future::Table::columnCount(Kelvaro::PlotDesignation designation) const
{
    return static_cast<int>(std::count_if(
        d->columns().cbegin(), d->columns().cend(),
        [designation](const Column *column) { return column->plotDesignation() == designation; }));
}

int future::Table::rowCount() const
{
    return d->rowCount();
}

Column *future::Table::column(int index) const
{
    return index >= 0 && index < columnCount() ? d->column(index) : nullptr;
}

// With legacy on, the part after the first underscore is accepted too: "Table1_2" finds the column
// "2", and "a_b_c" is also tried as "b_c". Columns are walked from left to right, and the first
// that matches in either way is returned, or null if none does.
Column *future::Table::column(const QString &name, bool legacy) const
{
    const int cut = name.indexOf(QLatin1Char('_'));
    const QString columnName = cut < 0 ? name : name.mid(cut + 1);
    for (Column *column : d->columns()) {
        if (column->name() == name || (legacy && column->name() == columnName))
            return column;
    }
    return nullptr;
}

int future::Table::columnIndex(const Column *column) const
{
    return d->columnIndex(column);
}

namespace {

//! The first index from \a start on in steps of \a step (+1 or -1) that \a accept takes;
//! -1 when none does.
template <typename Accept>
int findColumn(int start, int step, int count, Accept accept)
{
    // Tests both ends whatever the direction, so a start outside the range simply gives -1 and
    // callers may begin one step beyond the edge.
    for (int i = start; i >= 0 && i < count; i += step) {
        if (accept(i))
            return i;
    }
    return -1;
}

//! Searches the nearest column on one side of \a column first, then on the other.
template <typename Accept>
int nearestColumn(int column, int count, bool leftFirst, Accept accept)
{
    // The column itself is never tried. For column 2 of 5 with leftFirst the order is 1, 0, 3, 4.
    const int first = leftFirst ? -1 : 1;
    const int found = findColumn(column + first, first, count, accept);
    return found >= 0 ? found : findColumn(column - first, -first, count, accept);
}

} // namespace

// Accepts the positions just outside the table as well: -1 searches rightwards from the first
// column, columnCount() leftwards from the last. The left side wins even when the right one is
// nearer: with the designations X, Y, Y, X, column 2 finds 0 and not 3.
int future::Table::colX(int column) const
{
    if (column < -1 || column > columnCount())
        return -1;
    return nearestColumn(column, columnCount(), true,
                         [this](int i) { return d->column(i)->plotDesignation() == Kelvaro::X; });
}

// An error column looks to its left first, every other column to its right. With X, Y, yErr, Y,
// column 2 finds 1, and so does column 0. Unlike in colX(), the column has to exist, because its
// designation picks the direction.
int future::Table::colY(int column) const
{
    if (column < 0 || column >= columnCount())
        return -1;
    const Kelvaro::PlotDesignation designation = d->column(column)->plotDesignation();
    const bool errorColumn = designation == Kelvaro::xErr || designation == Kelvaro::yErr;
    return nearestColumn(column, columnCount(), errorColumn,
                         [this](int i) { return d->column(i)->plotDesignation() == Kelvaro::Y; });
}

QString future::Table::text(int row, int column) const
{
    const Column *cells = this->column(column);
    if (!cells || row < 0 || cells->isInvalidAt(row))
        return QString();
    return cells->stringIO()->textAt(row);
}

int future::Table::columnWidth(int column) const
{
    return column >= 0 && column < columnCount() ? d->columnWidth(column) : 0;
}

void future::Table::setColumnWidth(int column, int width)
{
    if (column >= 0 && column < columnCount())
        d->setColumnWidth(column, width);
}

// Rows get their number counted from 1, for display and tool tip only; columns get a text, icon or
// comment by role. Anything outside the table and any other role gives an invalid QVariant, on
// which Qt's views fall back to their defaults.
QVariant future::Table::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section < 0)
        return QVariant();
    if (orientation == Qt::Vertical) {
        if (section >= rowCount() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
            return QVariant();
        return section + 1;
    }
    if (section >= columnCount())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::ToolTipRole:
        return d->headerText(section);
    case Qt::DecorationRole:
        return d->column(section)->icon();
    case TableModel::ColumnCommentRole:
        return d->column(section)->comment();
    default:
        return QVariant();
    }
}

template <typename Change>
void future::Table::changeInBulk(Change change)
{
    // The depth lets bulk changes nest: only the outermost call announces the start and the end.
    // Changes reported in between are gathered by announceColumnChange() into one area.
    if (m_bulkDepth++ == 0)
        emit bulkChangeStarted();
    // Also when the change fails part way: what did change is announced.
    const auto finish = qScopeGuard([this] {
        if (--m_bulkDepth > 0)
            return;
        // The collected area is reset before anything is emitted, so that a slot which changes the
        // table again starts with an empty record.
        const int firstRow = std::exchange(m_bulkFirstRow, -1);
        const int left = std::exchange(m_bulkLeft, -1);
        const int right = std::exchange(m_bulkRight, -1);
        // The collected rows may be gone by now: removing rows 7 to 9 of 10 records row 7, but
        // rowCount() is then 7 and there is nothing left to report. A value of -1 means that no
        // change was recorded.
        if (firstRow >= 0 && firstRow < rowCount() && right < columnCount())
            emit dataChanged(firstRow, left, rowCount() - 1, right);
        emit bulkChangeFinished();
    });
    change();
}

// Cuts the longer columns first and then sets the table's own count, in one macro, so that undo
// brings back both. From 10 rows to 6, a column of 8 rows loses rows 6 and 7, while one of 5 rows
// is left alone. Growing touches no column, since a column may be shorter than the table. A
// negative or unchanged count does nothing.
void future::Table::setRowCount(int rows)
{
    if (rows < 0 || rows == rowCount())
        return;
    WaitCursor wait;
    beginMacro(QObject::tr("%1: set the number of rows to %2").arg(name()).arg(rows));
    for (Column *column : d->columns()) {
        if (column->rowCount() > rows)
            column->removeRows(rows, column->rowCount() - rows);
    }
    exec(new TableSetNumberOfRowsCmd(d, rows));
    endMacro();
}

void future::Table::insertRows(int before, int count)
{
    // before may equal rowCount(), which adds rows at the end. The last test subtracts, because
    // the sum of rowCount() and count could overflow an int.
    if (count < 1 || before < 0 || before > rowCount() || count > INT_MAX - rowCount())
        return;
    WaitCursor wait;
    changeInBulk([&] {
        beginMacro(QObject::tr("%1: insert %2 row(s)").arg(name()).arg(count));
        // Read before the columns grow, since a longer column grows the table on its own.
        const int rows = rowCount() + count;
        // This can already grow the table through handleRowsAboutToBeInserted(): in a table of 10
        // rows with a full column, 3 rows inserted at 2 give 13 at once, and setRowCount() below
        // then has nothing to do. If the columns are too short to cause this, setRowCount() does
        // the growing.
        for (Column *column : d->columns())
            column->insertRows(before, count);
        setRowCount(rows);
        endMacro();
    });
}

void future::Table::removeRows(int first, int count)
{
    // A range that reaches past the end is refused as a whole, not cut short: with 10 rows, first
    // = 8 and count = 3 does nothing.
    if (count < 1 || first < 0 || count > rowCount() - first)
        return;
    WaitCursor wait;
    changeInBulk([&] {
        beginMacro(QObject::tr("%1: remove %2 row(s)").arg(name()).arg(count));
        for (Column *column : d->columns())
            column->removeRows(first, count);
        // The command is used directly, without the cutting step of setRowCount(), since the
        // columns were dealt with above.
        exec(new TableSetNumberOfRowsCmd(d, rowCount() - count));
        endMacro();
    });
}

void future::Table::insertColumns(int before, const QList<Column *> &columns)
{
    // A refused call returns before insertChild(), so the columns stay with the caller. before may
    // equal columnCount(), which appends.
    if (columns.isEmpty() || before < 0 || before > columnCount())
        return;
    WaitCursor wait;
    beginMacro(QObject::tr("%1: insert %2 column(s)").arg(name()).arg(columns.size()));
    {
        // The aspect tree takes the columns one by one, the table as one block, so that its
        // header texts are made and announced once however many columns come.
        const QScopedValueRollback<bool> block(m_insertingColumnBlock, true);
        for (int i = 0; i < columns.size(); ++i)
            insertChild(columns.at(i), before + i);
    }
    // completeChildInsertion() kept quiet while the flag was set; otherwise it would already have
    // put each column into the table, and this command would add them a second time.
    exec(new TableInsertColumnsCmd(d, before, columns));
    endMacro();
}

void future::Table::appendColumns(const QList<Column *> &columns)
{
    insertColumns(columnCount(), columns);
}

void future::Table::removeColumns(int first, int count)
{
    if (count < 1 || first < 0 || count > columnCount() - first)
        return;
    WaitCursor wait;
    beginMacro(QObject::tr("%1: remove %2 column(s)").arg(name()).arg(count));
    // The table lets go of the block at once; the aspect tree then keeps each column for
    // undo, and its removal hook finds them out of the table already.
    const QList<Column *> columns = d->columns().mid(first, count);
    exec(new TableRemoveColumnsCmd(d, first, count, columns));
    for (Column *column : columns)
        removeChild(column);
    endMacro();
}

void future::Table::removeColumn(Column *column)
{
    const int index = columnIndex(column);
    if (index >= 0)
        removeColumns(index, 1);
}

// Shrinking removes from the right: going from 5 to 3 takes columns 3 and 4. Growing adds Y
// columns at the right end, created with names that count from "1" in each call: going from 3 to 5
// creates "1" and "2".
void future::Table::setColumnCount(int columns)
{
    const int present = columnCount();
    if (columns < 0 || columns == present)
        return;
    if (columns < present) {
        removeColumns(columns, present - columns);
        return;
    }
    const CreationBatch batch;
    QList<Column *> newColumns;
    for (int i = 1; i <= columns - present; ++i) {
        auto *column = new Column(QString::number(i), Kelvaro::Numeric);
        column->setPlotDesignation(Kelvaro::Y);
        newColumns << column;
    }
    insertColumns(present, newColumns);
}

void future::Table::addColumn()
{
    beginMacro(QObject::tr("%1: add column").arg(name()));
    setColumnCount(columnCount() + 1);
    endMacro();
}

void future::Table::moveColumn(int from, int to)
{
    // Both positions have to be those of existing columns, so the last place is columnCount() - 1
    // and not columnCount().
    if (from < 0 || from >= columnCount() || to < 0 || to >= columnCount() || from == to)
        return;
    beginMacro(QObject::tr("%1: move column %2 from position %3 to %4.")
                   .arg(name(), d->column(from)->name())
                   .arg(from + 1)
                   .arg(to + 1));
    // The aspect tree and the table each keep an order of the columns, and
    // completeChildInsertion() uses a child's index as the column's index, so the two moves belong
    // together.
    moveChild(from, to);
    exec(new TableMoveColumnCmd(d, from, to));
    endMacro();
}

void future::Table::showViewMenu(QMenu &menu, const QPoint &position, bool withPlotMenu) const
{
    if (withPlotMenu && m_plotMenu) {
        // The plot menu becomes the first entry; for an empty menu value(0) is null and Qt appends
        // it. Afterwards value(1) is the entry that was first before, so the separator lands right
        // behind the plot menu. insertMenu() takes no ownership, so the plot menu outlives this
        // short-lived one.
        menu.insertMenu(menu.actions().value(0), m_plotMenu);
        menu.insertSeparator(menu.actions().value(1));
    }
    if (!menu.isEmpty())
        menu.exec(position);
}

void future::Table::showTableViewContextMenu(const QPoint &position)
{
    QMenu menu;
    if (!fillViewMenu(menu, {&Table::createSelectionMenu, &Table::createTableMenu}))
        return;
    menu.addSeparator();
    showViewMenu(menu, position, true);
}

void future::Table::showTableViewColumnContextMenu(const QPoint &position)
{
    QMenu menu;
    if (!fillViewMenu(menu, {&Table::createColumnMenu}))
        return;
    menu.addSeparator();
    showViewMenu(menu, position, true);
}

void future::Table::showTableViewRowContextMenu(const QPoint &position)
{
    QMenu menu;
    if (fillViewMenu(menu, {&Table::createRowMenu}))
        showViewMenu(menu, position, false);
}

// The submenu is a child of menu and is deleted with it, while the actions stay with the part. The
// same action objects therefore stand in several menus and share one text and one state.
void future::Table::addDesignationMenu(QMenu *menu)
{
    auto *submenu = new QMenu(tr("S&et Column(s) As"), menu);
    submenu->addAction(m_setAsXAction);
    submenu->addAction(m_setAsYAction);
    submenu->addAction(m_setAsZAction);
    submenu->addSeparator();
    submenu->addAction(m_setAsXErrorAction);
    submenu->addAction(m_setAsYErrorAction);
    submenu->addSeparator();
    submenu->addAction(m_setAsNoneAction);
    menu->addMenu(submenu);
}

void future::Table::addFillMenu(QMenu *menu)
{
    auto *submenu = new QMenu(tr("Fi&ll Selection with"), menu);
    submenu->addAction(m_fillRowNumbersAction);
    submenu->addAction(m_fillRandomAction);
    menu->addMenu(submenu);
}

// Null asks for a new menu, which the caller then owns. Otherwise the entries go to the end of the
// given menu, so that several builders can fill one menu in turn, as showTableViewContextMenu()
// does. The builders for columns, rows and the table below keep the same rule.
QMenu *future::Table::createSelectionMenu(QMenu *menu)
{
    if (!menu)
        menu = new QMenu;
    addFillMenu(menu);
    menu->addSeparator();
    menu->addActions({m_cutSelectionAction, m_copySelectionAction, m_pasteIntoSelectionAction,
                      m_clearSelectionAction});
    menu->addSeparator();
    menu->addAction(m_normalizeSelectionAction);
    menu->addSeparator();
    menu->addActions({m_setFormulaAction, m_recalculateAction});
    menu->addSeparator();
    return menu;
}

QMenu *future::Table::createColumnMenu(QMenu *menu)
{
    if (!menu)
        menu = new QMenu;
    addDesignationMenu(menu);
    menu->addSeparator();
    addFillMenu(menu);
    menu->addSeparator();
    menu->addActions(
        {m_insertColumnsAction, m_removeColumnsAction, m_clearColumnsAction, m_addColumnsAction});
    menu->addSeparator();
    menu->addActions({m_normalizeColumnsAction, m_sortColumnsAction});
    menu->addSeparator();
    menu->addActions({m_editDescriptionAction, m_typeFormatAction});
    // The show and hide texts depend on the state of the view, so they are set each time the menu
    // opens. The unique connection keeps this to one call when several builders fill the same
    // menu.
    connect(menu, &QMenu::aboutToShow, this, &Table::adjustActionNames, Qt::UniqueConnection);
    menu->addAction(m_toggleCommentsAction);
    menu->addSeparator();
    menu->addAction(m_statisticsColumnsAction);
    return menu;
}

QMenu *future::Table::createRowMenu(QMenu *menu)
{
    if (!menu)
        menu = new QMenu;
    menu->addActions({m_insertRowsAction, m_removeRowsAction, m_clearRowsAction, m_addRowsAction});
    menu->addSeparator();
    addFillMenu(menu);
    menu->addSeparator();
    menu->addAction(m_statisticsRowsAction);
    return menu;
}

QMenu *future::Table::createTableMenu(QMenu *menu)
{
    if (!menu)
        menu = new QMenu;
    connect(menu, &QMenu::aboutToShow, this, &Table::adjustActionNames, Qt::UniqueConnection);
    menu->addActions({m_toggleCommentsAction, m_toggleTabBarAction, m_formulaModeAction});
    menu->addSeparator();
    menu->addActions({m_selectAllAction, m_clearTableAction, m_exportToTeXAction});
    menu->addSeparator();
    menu->addAction(m_addColumnAction);
    menu->addSeparator();
    menu->addAction(m_goToCellAction);
    return menu;
}

bool future::Table::fillProjectMenu(QMenu *menu)
{
    menu->setTitle(tr("&Table"));
    addDesignationMenu(menu);
    menu->addSeparator();
    addFillMenu(menu);
    menu->addSeparator();
    connect(menu, &QMenu::aboutToShow, this, &Table::adjustActionNames, Qt::UniqueConnection);
    menu->addActions({m_toggleCommentsAction, m_toggleTabBarAction, m_formulaModeAction,
                      m_editDescriptionAction, m_typeFormatAction});
    menu->addSeparator();
    menu->addActions({m_clearTableAction, m_sortTableAction});
    menu->addSeparator();
    menu->addActions({m_setFormulaAction, m_recalculateAction});
    menu->addSeparator();
    menu->addActions({m_addColumnAction, m_dimensionsDialogAction});
    menu->addSeparator();
    menu->addAction(m_goToCellAction);
    return true;
}

bool future::Table::fillToolBar(QToolBar *bar)
{
    bar->addActions({m_dimensionsDialogAction, m_addColumnAction, m_statisticsColumnsAction,
                     m_statisticsRowsAction});
    return true;
}

// Names what a click would do next: while comments are shown, the text is "Hide Comments". The
// actions are shared, so the new text appears in every menu that holds them. Without a view there
// is no state to go by, and the texts stay as they are.
void future::Table::adjustActionNames()
{
    if (!m_view)
        return;
    m_toggleCommentsAction->setText(m_view->commentsShown() ? tr("Hide Comments")
                                                            : tr("Show Comments"));
    m_toggleTabBarAction->setText(m_view->isControlTabBarVisible() ? tr("Hide Controls")
                                                                   : tr("Show Controls"));
}

void future::Table::clear()
{
    WaitCursor wait;
    beginMacro(QObject::tr("%1: clear").arg(name()));
    for (Column *column : d->columns())
        column->clear();
    endMacro();
}

void future::Table::copy(const Table *other)
{
    // Copying a table onto itself would remove the columns it is about to read.
    if (!other || other == this)
        return;
    WaitCursor wait;
    beginMacro(QObject::tr("%1: copy %2").arg(name(), other->name()));
    // All present columns go first, so that the copies get the same positions as in other and the
    // widths below can be matched index by index.
    removeColumns(0, columnCount());
    const CreationBatch batch;
    QList<Column *> copies;
    for (const Column *source : other->d->columns()) {
        // Outside the tree the new column's changes leave no undo steps.
        auto *column = new Column(source->name(), source->columnMode());
        column->copy(source);
        column->setPlotDesignation(source->plotDesignation());
        for (const Interval<int> &rows : source->maskedIntervals())
            column->setMasked(rows);
        // Each interval stands for rows with one common formula, so reading it at the first row is
        // enough.
        for (const Interval<int> &rows : source->formulaIntervals())
            column->setFormula(rows, source->formulaAt(rows.start()));
        copies << column;
    }
    insertColumns(0, copies);
    setCaptionSpec(other->captionSpec());
    setComment(other->comment());
    for (int i = 0; i < columnCount(); ++i)
        d->setColumnWidth(i, other->d->columnWidth(i));
    if (m_view)
        m_view->rereadSectionSizes();
    endMacro();
}

void future::Table::sortTable()
{
    showSortDialog(d->columns());
}

// The dialog deletes itself on closing. Until then exec() stays in this call, and each press of
// the sort button runs sortColumns() meanwhile, so one opening can leave several undo steps.
void future::Table::showSortDialog(const QList<Column *> &columns)
{
    if (columns.isEmpty())
        return;
    auto *dialog = new SortDialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setColumnsList(columns);
    connect(dialog, &SortDialog::sort, this, &Table::sortColumns);
    dialog->exec();
}

// A leading column gives all columns the same new row order, which keeps rows together; without
// one each column is sorted by itself. Take A = 3, 1, 2 and B = a, b, c in ascending order: led by
// A they become 1, 2, 3 and b, c, a, while sorted separately B stays a, b, c.
void future::Table::sortColumns(Column *leading, const QList<Column *> &columns, bool ascending)
{
    if (columns.isEmpty())
        return;
    WaitCursor wait;
    beginMacro(QObject::tr("%1: sort column(s)").arg(name()));
    if (leading) {
        // Worked out before any column is touched, because the leading column is itself in the
        // list that the dialog sends. Asked for again in the loop, it would read keys that are
        // already sorted.
        const RowPermutation order = RowPermutation::sortingBy(*leading, ascending);
        for (Column *column : columns)
            order.applyTo(column);
    } else {
        for (Column *column : columns) {
            if (column)
                RowPermutation::sortingBy(*column, ascending).applyTo(column);
        }
    }
    endMacro();
}

void future::Table::sortSelectedColumns()
{
    if (m_view)
        showSortDialog(m_view->selectedColumnList());
}

namespace {

//! Writes \a cells into \a column from row \a first on as one undo step; the rows of
//! \a invalid, counted from \a first, become invalid and the others valid.
template <typename List>
void writeCells(Column *column, int first, const List &cells, const QList<Interval<int>> &invalid)
{
    const Column block(QStringLiteral("temp"), cells, invalid);
    column->copyRows(&block, 0, first, cells.size());
}

//! The rows, counted from \a first, of \a count rows of \a column that are not \a written
//! and read as empty now, so that a block written over them leaves them empty.
template <typename Written>
QList<Interval<int>> emptyRowsKept(const Column *column, int first, int count, Written written)
{
    // Rows past the column's end count as empty too. For a column of 5 valid rows with first = 3,
    // count = 4 and rows 3 and 6 written, only row 5 stays empty, which gives the interval 2 to 2
    // counted from first.
    const int own = column->rowCount();
    return IntervalBase<int>::runsWhere(0, count, [&](int k) {
        const int row = first + k;
        return !written(row) && (row >= own || column->isInvalidAt(row));
    });
}

//! The cells of one selected column that a fill writes: \a count rows from \a first, of which
//! the \a selected ones get new values and the others keep theirs; \a empty are the rows,
//! counted from \a first, that stay empty.
template <typename Selected>
struct FillTarget {
    Column *column;
    int first;
    int count;
    // Held by reference, so the predicate has to live as long as the target; fillSelection() uses
    // both within one pass of its loop.
    const Selected &selected;
    QList<Interval<int>> empty;

    //! Each writes made(row) into the selected rows, as one undo step.
    template <typename Made>
    void writeNumbers(Made made) const
    {
        write<QVector<double>>(made, [this](int row) { return column->valueAt(row); });
    }
    template <typename Made>
    void writeTexts(Made made) const
    {
        write<QStringList>(made, [this](int row) { return column->textAt(row); });
    }
    template <typename Made>
    void writeDateTimes(Made made) const
    {
        write<QList<QDateTime>>(made, [this](int row) { return column->dateTimeAt(row); });
    }

private:
    // Builds one block for the whole span, so that a patchy selection is still a single write:
    // with rows 2 and 4 selected out of 2 to 4, row 3 is written back with its own value. made()
    // runs once for each selected row, from the top down.
    template <typename List, typename Made, typename Kept>
    void write(Made made, Kept kept) const
    {
        List cells;
        for (int row = first; row < first + count; ++row)
            cells << (selected(row) ? made(row) : kept(row));
        writeCells(column, first, cells, empty);
    }
};

//! Numbered columns "1", "2", ... of \a mode, designated Y, for the table to take over.
QList<Column *> newColumns(int count, Kelvaro::ColumnMode mode)
{
    const CreationBatch batch;
    QList<Column *> columns;
    for (int i = 1; i <= count; ++i) {
        auto *column = new Column(QString::number(i), mode);
        column->setPlotDesignation(Kelvaro::Y);
        columns << column;
    }
    return columns;
}

//! The runs (first, last) of consecutive numbers in the ascending \a numbers.
QVector<QPair<int, int>> runsOf(const QVector<int> &numbers)
{
    QVector<QPair<int, int>> runs;
    // For 1, 2, 4, 5, 7 the runs are (1, 2), (4, 5) and (7, 7). A repeated number would open a new
    // run, so each may occur only once.
    for (int number : numbers) {
        if (!runs.isEmpty() && runs.last().second + 1 == number)
            runs.last().second = number;
        else
            runs.append({number, number});
    }
    return runs;
}

} // namespace

// Copies the smallest rectangle that holds the selection. Cells in it that are not selected become
// empty texts, which keeps the others in their places: with only (1, 1) and (3, 2) selected, the
// result has 3 rows of 2 cells, 4 of them empty.
void future::Table::copySelection()
{
    if (!m_view)
        return;
    const int firstColumn = m_view->firstSelectedColumn();
    const int firstRow = m_view->firstSelectedRow();
    if (firstColumn < 0 || firstRow < 0)
        return;
    WaitCursor wait;
    const int lastColumn = m_view->lastSelectedColumn();
    const int lastRow = m_view->lastSelectedRow();
    const ItemSelectionQuery selection = m_view->selection();
    const bool formulas = m_view->formulaModeActive();
    QVector<QStringList> rows(lastRow - firstRow + 1);
    for (int index = firstColumn; index <= lastColumn; ++index) {
        const Column *cells = d->column(index);
        const auto *numbers = cells->dataType() == Kelvaro::TypeDouble
                                  ? qobject_cast<const Double2StringFilter *>(cells->outputFilter())
                                  : nullptr;
        // The order of the tests matters: an unselected cell is empty in either mode, and in
        // formula mode the formula is copied even from an invalid cell. The row is checked against
        // the column's own length, since a column can be shorter than the table.
        const auto cellText = [&](int row) {
            if (!selection.isCellSelected(row, index))
                return QString();
            if (formulas)
                return cells->formulaAt(row);
            if (!numbers)
                return text(row, index);
            if (row >= cells->rowCount() || cells->isInvalidAt(row))
                return QString();
            return CellBlockText::numberText(cells->valueAt(row), numbers->numericFormat());
        };
        // Each column appends one cell to every row list, empty or not, so that all rows end up
        // equally long.
        for (int row = firstRow; row <= lastRow; ++row)
            rows[row - firstRow] << cellText(row);
    }
    QGuiApplication::clipboard()->setText(CellBlockText::join(rows));
}

// Works in one of two ways. With nothing or a single cell selected, the block is laid down whole
// from the current cell, and the worksheet grows to take it. With a larger selection only cells
// that are selected and present in the block are written, and nothing grows: a block of 4 rows and
// 3 columns over a selection of 2 rows and 5 columns writes 2 rows and 3 columns.
void future::Table::pasteIntoSelection()
{
    if (!m_view || columnCount() < 1 || rowCount() < 1)
        return;
    // Kept in an optional so that the busy cursor can be taken away before the message box opens.
    std::optional<WaitCursor> wait(std::in_place);
    const QString text = QGuiApplication::clipboard()->text();
    const CellBlockText block(text);
    int firstRow = m_view->firstSelectedRow();
    int firstColumn = m_view->firstSelectedColumn();
    int lastRow = m_view->lastSelectedRow();
    int lastColumn = m_view->lastSelectedColumn();
    const bool atCurrentCell = firstRow < 0 || (firstRow == lastRow && firstColumn == lastColumn);
    if (atCurrentCell) {
        // Without a current cell both values come back as -1, and the paste then starts at the top
        // left cell.
        m_view->getCurrentCell(&firstRow, &firstColumn);
        firstRow = std::max(firstRow, 0);
        firstColumn = std::max(firstColumn, 0);
        lastRow = firstRow + block.rowCount() - 1;
        lastColumn = firstColumn + block.columnCount() - 1;
        // Added in 64 bits so that a wide block cannot overflow the sum, and tested before the
        // macro opens, so that a refusal changes nothing and leaves no undo step.
        if (!text.isEmpty() && qint64(firstColumn) + block.columnCount() > MaxColumnCount) {
            wait.reset();
            MessageBoxHook::show(
                QMessageBox::Warning, nullptr, tr("Paste"),
                tr("The clipboard holds %1 columns: pasted at column %2 they would make the "
                   "worksheet wider than the %3 columns it may have. Nothing was pasted.")
                    .arg(block.columnCount())
                    .arg(firstColumn + 1)
                    .arg(MaxColumnCount));
            return;
        }
    }
    beginMacro(QObject::tr("%1: paste from clipboard").arg(name()));
    if (!text.isEmpty()) {
        if (atCurrentCell) {
            m_view->setCellSelected(firstRow, firstColumn);
            if (lastColumn >= columnCount())
                appendColumns(newColumns(lastColumn + 1 - columnCount(), Kelvaro::Text));
            if (lastRow >= rowCount())
                insertRows(rowCount(), lastRow + 1 - rowCount());
            // The cells being filled have to be selected, because the write mask below is taken
            // from the selection; this can only happen once the table has grown.
            m_view->setCellsSelected(firstRow, firstColumn, lastRow, lastColumn);
        }
        const ItemSelectionQuery selection = m_view->selection();
        const bool formulas = m_view->formulaModeActive();
        const int rows = std::min(block.rowCount(), lastRow - firstRow + 1);
        const int columns = std::min(block.columnCount(), lastColumn - firstColumn + 1);
        for (int j = 0; j < columns && firstColumn + j < columnCount(); ++j) {
            // The rows of the block may differ in length. With 3 cells in the first row and 1 in
            // the second, the second row writes block column 0 only and leaves the cells for
            // columns 1 and 2 as they are.
            QVector<bool> write(rows);
            for (int i = 0; i < rows; ++i)
                write[i] = j < block.cellCount(i)
                           && selection.isCellSelected(firstRow + i, firstColumn + j);
            pasteColumn(d->column(firstColumn + j), block, j, firstRow, write, formulas);
        }
        // Asked for while the macro is still open, so that what a directly connected slot changes
        // is undone together with the paste.
        recalculateSelectedCells();
    }
    endMacro();
}

// Splits write into runs of cells to be written and handles each run at once, leaving the gaps
// untouched: true, true, false, true gives the rows 0 to 1 and then row 3. i and end count within
// the block, and adding row turns them into rows of the column.
void future::Table::pasteColumn(Column *column, const CellBlockText &block, int blockColumn,
                                int row, const QVector<bool> &write, bool formulas)
{
    const auto cell = [&](int i) {
        return block.cell(i, blockColumn);
    };
    for (int i = 0; i < write.size();) {
        if (!write.at(i)) {
            ++i;
            continue;
        }
        int end = i + 1;
        while (end < write.size() && write.at(end))
            ++end;
        const int count = end - i;
        if (formulas) {
            // Neighbouring cells with the same formula are set as one interval, so that "a", "a",
            // "b" takes two calls of setFormula() and not three.
            for (int k = i; k < end;) {
                int same = k + 1;
                while (same < end && cell(same) == cell(k))
                    ++same;
                column->setFormula(Interval<int>(row + k, row + same - 1), cell(k).toString());
                k = same;
            }
            column->setInvalid(Interval<int>(row + i, row + end - 1), false);
        } else if (column->dataType() == Kelvaro::TypeDouble) {
            // Numbers are read in the locale they were most likely copied in; the column's
            // own input reads only the default locale.
            QVector<double> values(count);
            std::vector<bool> unreadable(count);
            for (int k = 0; k < count; ++k) {
                bool ok = false;
                values[k] = CellBlockText::readNumber(cell(i + k), &ok);
                unreadable[k] = !ok;
            }
            // Cells that could not be read are handed over as invalid rows, counted from the start
            // of the run: if the second of three fails, that is the interval 1 to 1.
            writeCells(column, row + i, values, IntervalBase<int>::runsWhere(0, count, [&](int k) {
                           return bool(unreadable[k]);
                       }));
        } else {
            QStringList texts;
            texts.reserve(count);
            for (int k = i; k < end; ++k)
                texts << cell(k).toString();
            column->stringIO()->replaceTexts(row + i, texts);
        }
        i = end;
    }
}

void future::Table::clearSelectedCells()
{
    if (!m_view || m_view->firstSelectedRow() < 0)
        return;
    WaitCursor wait;
    beginMacro(QObject::tr("%1: clear selected cell(s)").arg(name()));
    const bool formulas = m_view->formulaModeActive();
    const QList<Interval<int>> intervals = m_view->selectedRowIntervals();
    for (Column *column : m_view->selectedColumnList()) {
        for (const Interval<int> &rows : intervals) {
            // Read again for each interval, since the one before may have shortened the column.
            const int own = column->rowCount();
            // Outside formula mode, for a column of 10 rows, the interval 7 to 12 removes rows 7
            // to 9, 12 to 14 changes nothing, and 3 to 4 gets two empty texts, so that the rows
            // below it stay where they are.
            if (formulas) {
                column->setFormula(rows, QString());
            } else if (rows.end() >= own - 1) {
                // Cleared cells at the end of the data go, so that the column never grows
                // by empty cells.
                if (rows.start() < own)
                    column->removeRows(rows.start(), own - rows.start());
            } else {
                column->stringIO()->replaceTexts(
                    rows.start(), QVector<QString>(rows.end() - rows.start() + 1).toList());
            }
        }
    }
    endMacro();
}

void future::Table::setFormulaForSelection()
{
    if (m_view)
        m_view->showControlFormulaTab();
}

void future::Table::editTypeAndFormatOfSelectedColumns()
{
    if (m_view)
        m_view->showControlTypeTab();
}

void future::Table::editDescriptionOfCurrentColumn()
{
    if (m_view)
        m_view->showControlDescriptionTab();
}

void future::Table::recalculateSelectedCells()
{
    // The window computes the selection as one step, which it takes back when a formula fails.
    if (m_view)
        emit recalculate();
}

void future::Table::statisticsOnSelectedColumns()
{
    emit requestColumnStatistics();
}

void future::Table::statisticsOnSelectedRows()
{
    emit requestRowStatistics();
}

// Applies change to each column that the selection touches, inside one macro. The list is fetched
// once before the first call, so change may remove the column it is given, as
// removeSelectedColumns() does.
template <typename Change>
void future::Table::changeSelectedColumns(const QString &text, Change change)
{
    if (!m_view)
        return;
    WaitCursor wait;
    beginMacro(text);
    for (Column *column : m_view->selectedColumnList())
        change(column);
    endMacro();
}

void future::Table::setSelectionAs(Kelvaro::PlotDesignation designation)
{
    changeSelectedColumns(
        QObject::tr("%1: set plot designation(s)").arg(name()),
        [designation](Column *column) { column->setPlotDesignation(designation); });
}

void future::Table::clearSelectedColumns()
{
    const bool formulas = m_view && m_view->formulaModeActive();
    changeSelectedColumns(QObject::tr("%1: clear selected column(s)").arg(name()),
                          [formulas](Column *column) {
                              if (formulas)
                                  column->clearFormulas();
                              else
                                  column->clear();
                          });
}

// Each removal looks up the column's present index, so earlier removals do not mislead it: with
// columns 1 and 2 selected, index 1 is removed twice.
void future::Table::removeSelectedColumns()
{
    changeSelectedColumns(QObject::tr("%1: remove selected column(s)").arg(name()),
                          [this](Column *column) { removeColumn(column); });
}

// Adds as many columns as the selection touches, at the right end of the table;
// insertEmptyColumns() is the one that puts them in front of the selected ones.
void future::Table::addColumns()
{
    if (!m_view)
        return;
    WaitCursor wait;
    const int count = m_view->selectedColumnCount();
    beginMacro(QObject::tr("%1: add %2 column(s)").arg(name()).arg(count));
    setColumnCount(columnCount() + count);
    endMacro();
}

// Adds as many rows as the selection touches, at the end. The columns stay as they are, since
// cells below a column's data read as empty. A total beyond the range of int is refused.
void future::Table::addRows()
{
    if (!m_view)
        return;
    WaitCursor wait;
    const int count = m_view->selectedRowCount();
    if (count > INT_MAX - rowCount())
        return;
    beginMacro(QObject::tr("%1: add %2 rows(s)").arg(name()).arg(count));
    exec(new TableSetNumberOfRowsCmd(d, rowCount() + count));
    endMacro();
}

// Empty without a view, so a caller that gets blocks may use m_view without a test of its own.
QList<Interval<int>> future::Table::selectedRowBlocks() const
{
    return m_view ? m_view->selectedRowIntervals() : QList<Interval<int>>();
}

void future::Table::insertEmptyRows()
{
    const QList<Interval<int>> blocks = selectedRowBlocks();
    if (blocks.isEmpty())
        return;
    WaitCursor wait;
    QVector<int> columns;
    for (const Column *column : m_view->selectedColumnList())
        columns << columnIndex(column);
    beginMacro(QObject::tr("%1: insert empty rows(s)").arg(name()));
    // Each insertion moves the blocks below it down by its size.
    QList<Interval<int>> moved;
    int inserted = 0;
    // With rows 2 to 3 and row 6 selected, two rows go in at 2, which moves row 6 to 8, and then
    // one goes in at 8. The old rows end at 4 to 5 and at 9, which is what moved holds.
    for (const Interval<int> &block : blocks) {
        const int size = block.end() - block.start() + 1;
        insertRows(block.start() + inserted, size);
        inserted += size;
        moved << Interval<int>(block.start() + inserted, block.end() + inserted);
    }
    endMacro();
    // The item model sees the table grow at its end only, so the selection is taken along
    // with the rows by hand.
    m_view->deselectAll();
    for (const Interval<int> &block : qAsConst(moved)) {
        for (const QPair<int, int> &run : runsOf(columns)) {
            // A single cell first closes the rectangle selected before.
            m_view->setCellSelected(block.start(), run.first);
            m_view->setCellsSelected(block.start(), run.first, block.end(), run.second);
        }
    }
}

void future::Table::insertEmptyColumns()
{
    if (!m_view)
        return;
    QVector<int> selected;
    for (const Column *column : m_view->selectedColumnList())
        selected << columnIndex(column);
    if (selected.isEmpty())
        return;
    WaitCursor wait;
    beginMacro(QObject::tr("%1: insert empty column(s)").arg(name()));
    // Carries the shift caused by earlier insertions: with columns 1, 2 and 4 selected, two
    // columns go in at 1 and then one at 4 + 2 = 6, where the old column 4 stands by then.
    int inserted = 0;
    for (const QPair<int, int> &block : runsOf(selected)) {
        const int size = block.second - block.first + 1;
        insertColumns(block.first + inserted, newColumns(size, Kelvaro::Numeric));
        inserted += size;
    }
    endMacro();
}

// Takes the rows out of the whole table, whichever columns are selected.
void future::Table::removeSelectedRows()
{
    const QList<Interval<int>> blocks = selectedRowBlocks();
    if (blocks.isEmpty())
        return;
    WaitCursor wait;
    beginMacro(QObject::tr("%1: remove selected rows(s)").arg(name()));
    // From the bottom up, so that the blocks still to go keep their rows.
    for (auto block = blocks.crbegin(); block != blocks.crend(); ++block)
        removeRows(block->start(), block->end() - block->start() + 1);
    endMacro();
}

void future::Table::normalizeSelectedColumns()
{
    if (m_view)
        normalizeColumns(m_view->selectedColumnList());
}

// Divides each numeric column by its own largest value: 2, 4, 1 become 0.5, 1, 0.25. A column
// without a value above zero is skipped, which also rules out a division by zero. Null entries in
// the list are passed over.
void future::Table::normalizeColumns(const QList<Column *> &columns)
{
    WaitCursor wait;
    beginMacro(QObject::tr("%1: normalize column(s)").arg(name()));
    for (Column *column : columns) {
        if (!column || column->dataType() != Kelvaro::TypeDouble)
            continue;
        // Invalid cells are empty to the user: they neither set the scale nor get a value.
        const int rows = column->rowCount();
        double maximum = 0.0;
        for (int row = 0; row < rows; ++row) {
            if (column->valueAt(row) > maximum && !column->isInvalidAt(row))
                maximum = column->valueAt(row);
        }
        if (maximum == 0.0)
            continue;
        QVector<double> values(rows);
        for (int row = 0; row < rows; ++row)
            values[row] = column->valueAt(row) / maximum;
        writeCells(column, 0, values, column->invalidIntervals());
    }
    endMacro();
}

void future::Table::normalizeSelection()
{
    if (!m_view)
        return;
    WaitCursor wait;
    beginMacro(QObject::tr("%1: normalize selection").arg(name()));
    const ItemSelectionQuery selection = m_view->selection();
    const QList<Interval<int>> intervals = m_view->selectedRowIntervals();
    QList<Column *> numeric;
    double maximum = 0.0;
    for (Column *column : m_view->selectedColumnList()) {
        if (column->dataType() != Kelvaro::TypeDouble)
            continue;
        numeric << column;
        const int index = columnIndex(column);
        for (const Interval<int> &rows : intervals) {
            const int last = std::min(rows.end(), column->rowCount() - 1);
            for (int row = rows.start(); row <= last; ++row) {
                // The row intervals belong to the selection as a whole, so a cell inside them can
                // still be unselected in this column and has to be asked about singly.
                if (column->valueAt(row) > maximum && selection.isCellSelected(row, index)
                    && !column->isInvalidAt(row))
                    maximum = column->valueAt(row);
            }
        }
    }
    if (maximum != 0.0) {
        for (Column *column : qAsConst(numeric)) {
            const int index = columnIndex(column);
            // The whole column is written back, with unselected values unchanged and the invalid
            // rows passed along, so that each column takes one write however scattered the
            // selection is.
            QVector<double> values(column->rowCount());
            for (int row = 0; row < values.size(); ++row) {
                values[row] = column->valueAt(row);
                if (selection.isCellSelected(row, index))
                    values[row] /= maximum;
            }
            if (!values.isEmpty())
                writeCells(column, 0, values, column->invalidIntervals());
        }
    }
    endMacro();
}

// The common frame of the fill commands: it opens the macro, takes the selection once and hands
// fill one target for each column touched. Every target spans the first to the last selected row
// of the whole selection; a row in between that is not selected in the column keeps its value or
// stays empty. fill may leave a target unused, and that column then does not change.
template <typename Fill>
void future::Table::fillSelection(const QString &text, Fill fill)
{
    if (!m_view || m_view->firstSelectedColumn() < 0 || m_view->firstSelectedRow() < 0)
        return;
    WaitCursor wait;
    beginMacro(text);
    const ItemSelectionQuery selection = m_view->selection();
    const int first = m_view->firstSelectedRow();
    const int count = m_view->lastSelectedRow() - first + 1;
    for (Column *column : m_view->selectedColumnList()) {
        const int index = columnIndex(column);
        const auto selected = [&](int row) {
            return selection.isCellSelected(row, index);
        };
        fill(FillTarget<decltype(selected)>{column, first, count, selected,
                                            emptyRowsKept(column, first, count, selected)});
    }
    endMacro();
}

// Numbers follow the vertical header and not the selection: the fifth row gets 5 wherever the
// selection starts. Text columns get the digits as text, and columns of other modes are left
// unchanged.
void future::Table::fillSelectedCellsWithRowNumbers()
{
    fillSelection(QObject::tr("%1: fill cells with row numbers").arg(name()),
                  [](const auto &target) {
                      if (target.column->columnMode() == Kelvaro::Numeric)
                          target.writeNumbers([](int row) { return double(row + 1); });
                      else if (target.column->columnMode() == Kelvaro::Text)
                          target.writeTexts([](int row) { return QString::number(row + 1); });
                  });
}

void future::Table::fillSelectedCellsWithRandomNumbers()
{
    QRandomGenerator generator(quint32(QTime::currentTime().msec()));
    constexpr int Top = 32767;
    // Yields 0 to Top inclusive, since bounded() excludes its argument; divided by Top, this
    // covers 0 to 1 with both ends.
    const auto draw = [&generator] {
        return int(generator.bounded(Top + 1));
    };
    const QDate firstDay(1, 1, 1);
    const qint64 days = firstDay.daysTo(QDate(2999, 12, 31));
    // The row passed in is ignored. The product needs 64 bits, because 32767 times 86400000 does
    // not fit an int. A draw of 16384 gives 43201318 milliseconds, which is 12:00:01.318.
    const auto dateTime = [&](int) {
        // The time first, then the date; a draw of the top value is midnight again.
        const QTime time = QTime(0, 0).addMSecs(int(qint64(draw()) * 86400000 / Top));
        const QDate date = firstDay.addDays(qint64(days * (draw() / double(Top))));
        return QDateTime(date, time);
    };
    fillSelection(QObject::tr("%1: fill cells with random values").arg(name()),
                  [&](const auto &target) {
                      switch (target.column->columnMode()) {
                      case Kelvaro::Numeric:
                          target.writeNumbers([&](int) { return draw() / double(Top); });
                          break;
                      case Kelvaro::Text:
                          target.writeTexts(
                              [&](int) { return QString::number(draw() / double(Top), 'g', 6); });
                          break;
                      case Kelvaro::Month:
                      case Kelvaro::Day:
                      case Kelvaro::DateTime:
                          target.writeDateTimes(dateTime);
                          break;
                      }
                  });
}

// Serves columns that enter the aspect tree by another way than insertColumns(): the table takes
// them up at the child's index. Children of other kinds are ignored.
void future::Table::completeChildInsertion(AbstractAspect *child, int index)
{
    auto *column = qobject_cast<Column *>(child);
    if (column && !m_insertingColumnBlock)
        exec(new TableInsertColumnsCmd(d, index, {column}));
}

// Takes a column out of the table before the tree lets it go, with a command of its own, so that
// undo can bring it back. A column that removeColumns() has already taken out is not found here
// and is left alone.
void future::Table::prepareChildRemoval(AbstractAspect *child)
{
    auto *column = qobject_cast<Column *>(child);
    const int index = column ? columnIndex(column) : -1;
    if (index >= 0)
        exec(new TableRemoveColumnsCmd(d, index, 1, {column}));
}

// -1 stands both for a sender that is not a column and for a column that is not in the table; the
// handlers that ask here then ignore the signal.
int future::Table::indexOfSender(const AbstractAspect *sender) const
{
    const Column *column = qobject_cast<const Column *>(sender);
    return column ? columnIndex(column) : -1;
}

// During a bulk change only the smallest area covering all reports is kept: column 3 from row 5
// and then column 1 from row 2 leave columns 1 to 3 from row 2. changeInBulk() announces it at the
// end.
void future::Table::announceColumnChange(int index, int first)
{
    if (m_bulkDepth > 0) {
        m_bulkFirstRow = m_bulkFirstRow < 0 ? first : std::min(m_bulkFirstRow, first);
        m_bulkLeft = m_bulkLeft < 0 ? index : std::min(m_bulkLeft, index);
        m_bulkRight = std::max(m_bulkRight, index);
        return;
    }
    // Rows below the column's data read as empty, so a shorter column changes them too.
    if (first >= 0 && first < rowCount())
        emit dataChanged(first, index, rowCount() - 1, index);
}

void future::Table::handleDescriptionChange(const AbstractAspect *aspect)
{
    const int index = indexOfSender(aspect);
    if (index >= 0)
        d->updateHorizontalHeader(index, index);
}

void future::Table::handleModeChange(const AbstractColumn *column)
{
    handleDescriptionChange(column);
}

// Refreshes the headers from this column to the last one, where a changed description refreshes a
// single header.
void future::Table::handlePlotDesignationChange(const AbstractColumn *column)
{
    const int index = indexOfSender(column);
    if (index >= 0)
        d->updateHorizontalHeader(index, columnCount() - 1);
}

// Grows the table to the column's length first, so that the area announced afterwards takes in the
// new rows; a shorter column does not shrink the table. While the undo stack replays, the table
// must not record a further step, so the growing is left to the steps already recorded.
void future::Table::handleDataChange(const AbstractColumn *column)
{
    const int index = indexOfSender(column);
    if (index < 0)
        return;
    if (column->rowCount() > rowCount() && !isUndoStackReplaying())
        setRowCount(column->rowCount());
    announceColumnChange(index, 0);
}

// Makes room in the table before the column gets its new rows. The second test amounts to
// rowCount() < rows + count, so the table only ever grows here: with a column of 10 rows and 3 to
// insert, a table of 10 rows goes to 13 and one of 20 stays. An insertion beyond the column's end
// is passed over.
void future::Table::handleRowsAboutToBeInserted(const AbstractColumn *column, int before, int count)
{
    const int rows = column->rowCount();
    if (rows >= before && rowCount() - count < rows && !isUndoStackReplaying())
        setRowCount(rows + count);
}

// The rows from before on have moved down, so the change is announced from there to the end of the
// table. An insertion beyond the column's end is not announced.
void future::Table::handleRowsInserted(const AbstractColumn *column, int before, int)
{
    const int index = indexOfSender(column);
    if (index >= 0 && column->rowCount() >= before)
        announceColumnChange(index, before);
}

// Everything below the first removed row has moved up, and the rows at the column's old end now
// read as empty, so the change reaches from first to the last row of the table.
void future::Table::handleRowsRemoved(const AbstractColumn *column, int first, int)
{
    const int index = indexOfSender(column);
    if (index >= 0)
        announceColumnChange(index, first);
}
