#include "table/future_Table.h"

#include "core/ActionManager.h"
#include "core/column/Column.h"
#include "core/column/ColumnStringIO.h"
#include "table/TableInsertColumnsCmd.h"
#include "table/TableModel.h"
#include "table/TableMoveColumnCmd.h"
#include "table/TableRemoveColumnsCmd.h"
#include "table/TableSetNumberOfRowsCmd.h"
#include "table/future_TablePrivate.h"
#include "widgets/WaitCursor.h"

#include <QAction>
#include <QIcon>
#include <QMenu>

#include <algorithm>
#include <climits>

ActionManager *future::Table::s_actionManager = nullptr;

future::Table::Table(ScriptingEnv *, int rows, int columns, const QString &name)
    : AbstractPart(name), d(new Private(this))
{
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

future::Table::Table() : AbstractPart(QStringLiteral("temp"))
{
    createActions();
}

future::Table::~Table()
{
    delete m_view;
    delete d;
}

ActionManager *future::Table::actionManager()
{
    if (!s_actionManager)
        initActionManager();
    return s_actionManager;
}

void future::Table::initActionManager()
{
    if (!s_actionManager)
        s_actionManager = new ActionManager;
    s_actionManager->setTitle(tr("Table"));
    // Its actions register every name with the default shortcuts before a real part's do.
    delete new Table;
}

void future::Table::createActions()
{
    using Entry = ActionManager::Entry<Table>;
    // The two view toggles keep an untranslated text until a menu names them after the
    // view's state.
    static const Entry entries[] = {
        {&Table::m_cutSelectionAction, "cut_selection", QT_TR_NOOP("Cu&t"), nullptr, nullptr},
        {&Table::m_copySelectionAction, "copy_selection", QT_TR_NOOP("&Copy"), nullptr, nullptr},
        {&Table::m_pasteIntoSelectionAction, "paste_into_selection", QT_TR_NOOP("Past&e"),
         nullptr, nullptr},
        {&Table::m_setFormulaAction, "set_formula", QT_TR_NOOP("Assign &Formula"), nullptr,
         QT_TR_NOOP("Alt+Q")},
        {&Table::m_clearSelectionAction, "clear_selection", QT_TR_NOOP("Clea&r"),
         "clear selection", nullptr},
        {&Table::m_recalculateAction, "recalculate", QT_TR_NOOP("Recalculate"), nullptr,
         QT_TR_NOOP("Ctrl+Return")},
        {&Table::m_fillRowNumbersAction, "fill_row_numbers", QT_TR_NOOP("Row Numbers"), nullptr,
         nullptr},
        {&Table::m_fillRandomAction, "fill_random", QT_TR_NOOP("Random Values"), nullptr,
         nullptr},
        {&Table::m_toggleCommentsAction, "toggle_comments", "Show/Hide comments", nullptr,
         nullptr, false},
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
        {&Table::m_setAsNoneAction, "set_as_none", QT_TR_NOOP("None"), "plot designation",
         nullptr},
        {&Table::m_normalizeColumnsAction, "normalize_columns", QT_TR_NOOP("&Normalize Columns"),
         nullptr, nullptr},
        {&Table::m_normalizeSelectionAction, "normalize_selection",
         QT_TR_NOOP("&Normalize Selection"), nullptr, nullptr},
        {&Table::m_sortColumnsAction, "sort_columns", QT_TR_NOOP("&Sort Columns"), nullptr,
         nullptr},
        {&Table::m_statisticsColumnsAction, "statistics_columns",
         QT_TR_NOOP("Column Statisti&cs"), nullptr, nullptr},
        {&Table::m_typeFormatAction, "type_format", QT_TR_NOOP("Change &Type && Format"), nullptr,
         QT_TR_NOOP("Ctrl+Alt+O")},
        {&Table::m_editDescriptionAction, "edit_description",
         QT_TR_NOOP("Edit Column &Description"), nullptr, nullptr},
        {&Table::m_insertRowsAction, "insert_rows", QT_TR_NOOP("&Insert Empty Rows"), nullptr,
         nullptr},
        {&Table::m_removeRowsAction, "remove_rows", QT_TR_NOOP("Remo&ve Rows"), nullptr, nullptr},
        {&Table::m_clearRowsAction, "clear_rows", QT_TR_NOOP("Clea&r Rows"), nullptr, nullptr},
        {&Table::m_addRowsAction, "add_rows", QT_TR_NOOP("&Add Rows"), nullptr, nullptr},
        {&Table::m_statisticsRowsAction, "statistics_rows", QT_TR_NOOP("Row Statisti&cs"),
         nullptr, nullptr},
    };

    actionManager()->createActions(this, entries);
    m_formulaModeAction->setCheckable(true);
}

void future::Table::connectActions()
{
    connect(m_addColumnAction, &QAction::triggered, this, &Table::addColumn);
    connect(m_clearTableAction, &QAction::triggered, this, &Table::clear);
}

QIcon future::Table::icon() const
{
    QIcon icon;
    for (const char *size : {"16x16", "24x24", "32x32"})
        icon.addFile(QStringLiteral(":/%1/table.png").arg(QLatin1String(size)));
    return icon;
}

QMenu *future::Table::createContextMenu() const
{
    QMenu *menu = AbstractPart::createContextMenu();
    menu->addSeparator();
    return menu;
}

QWidget *future::Table::view() const
{
    return m_view;
}

void future::Table::setView(QWidget *view)
{
    m_view = view;
    if (view)
        view->addActions(findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly));
}

void future::Table::setPlotMenu(QMenu *menu)
{
    m_plotMenu = menu;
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
    const int first = leftFirst ? -1 : 1;
    const int found = findColumn(column + first, first, count, accept);
    return found >= 0 ? found : findColumn(column - first, -first, count, accept);
}

} // namespace

int future::Table::colX(int column) const
{
    if (column < -1 || column > columnCount())
        return -1;
    return nearestColumn(column, columnCount(), true,
                         [this](int i) { return d->column(i)->plotDesignation() == Kelvaro::X; });
}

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
    if (count < 1 || before < 0 || before > rowCount() || count > INT_MAX - rowCount())
        return;
    WaitCursor wait;
    beginMacro(QObject::tr("%1: insert %2 row(s)").arg(name()).arg(count));
    // Read before the columns grow, since a longer column grows the table on its own.
    const int rows = rowCount() + count;
    for (Column *column : d->columns())
        column->insertRows(before, count);
    setRowCount(rows);
    endMacro();
}

void future::Table::removeRows(int first, int count)
{
    if (count < 1 || first < 0 || count > rowCount() - first)
        return;
    WaitCursor wait;
    beginMacro(QObject::tr("%1: remove %2 row(s)").arg(name()).arg(count));
    for (Column *column : d->columns())
        column->removeRows(first, count);
    exec(new TableSetNumberOfRowsCmd(d, rowCount() - count));
    endMacro();
}

void future::Table::insertColumns(int before, const QList<Column *> &columns)
{
    if (columns.isEmpty() || before < 0 || before > columnCount())
        return;
    WaitCursor wait;
    beginMacro(QObject::tr("%1: insert %2 column(s)").arg(name()).arg(columns.size()));
    // The insertion hook puts each column into the table.
    for (int i = 0; i < columns.size(); ++i)
        insertChild(columns.at(i), before + i);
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
    // The removal hook takes each column out of the table; the aspect tree keeps it for undo.
    const QList<Column *> columns = d->columns().mid(first, count);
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

void future::Table::setColumnCount(int columns)
{
    const int present = columnCount();
    if (columns < 0 || columns == present)
        return;
    if (columns < present) {
        removeColumns(columns, present - columns);
        return;
    }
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
    if (from < 0 || from >= columnCount() || to < 0 || to >= columnCount() || from == to)
        return;
    beginMacro(QObject::tr("%1: move column %2 from position %3 to %4.")
                   .arg(name(), d->column(from)->name())
                   .arg(from + 1)
                   .arg(to + 1));
    moveChild(from, to);
    exec(new TableMoveColumnCmd(d, from, to));
    endMacro();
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
    removeColumns(0, columnCount());
    QList<Column *> copies;
    for (const Column *source : other->d->columns()) {
        // Outside the tree the new column's changes leave no undo steps.
        auto *column = new Column(source->name(), source->columnMode());
        column->copy(source);
        column->setPlotDesignation(source->plotDesignation());
        for (const Interval<int> &rows : source->maskedIntervals())
            column->setMasked(rows);
        for (const Interval<int> &rows : source->formulaIntervals())
            column->setFormula(rows, source->formulaAt(rows.start()));
        copies << column;
    }
    insertColumns(0, copies);
    setCaptionSpec(other->captionSpec());
    setComment(other->comment());
    for (int i = 0; i < columnCount(); ++i)
        d->setColumnWidth(i, other->d->columnWidth(i));
    endMacro();
}

void future::Table::completeChildInsertion(AbstractAspect *child, int index)
{
    if (auto *column = qobject_cast<Column *>(child))
        exec(new TableInsertColumnsCmd(d, index, {column}));
}

void future::Table::prepareChildRemoval(AbstractAspect *child)
{
    auto *column = qobject_cast<Column *>(child);
    const int index = column ? columnIndex(column) : -1;
    if (index >= 0)
        exec(new TableRemoveColumnsCmd(d, index, 1, {column}));
}

int future::Table::indexOfSender(const AbstractAspect *sender) const
{
    const Column *column = qobject_cast<const Column *>(sender);
    return column ? columnIndex(column) : -1;
}

void future::Table::announceColumnChange(int index, int first)
{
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

void future::Table::handlePlotDesignationChange(const AbstractColumn *column)
{
    const int index = indexOfSender(column);
    if (index >= 0)
        d->updateHorizontalHeader(index, columnCount() - 1);
}

void future::Table::handleDataChange(const AbstractColumn *column)
{
    const int index = indexOfSender(column);
    if (index < 0)
        return;
    if (column->rowCount() > rowCount() && !isUndoStackReplaying())
        setRowCount(column->rowCount());
    announceColumnChange(index, 0);
}

void future::Table::handleRowsAboutToBeInserted(const AbstractColumn *column, int before, int count)
{
    const int rows = column->rowCount();
    if (rows >= before && rowCount() - count < rows && !isUndoStackReplaying())
        setRowCount(rows + count);
}

void future::Table::handleRowsInserted(const AbstractColumn *column, int before, int)
{
    const int index = indexOfSender(column);
    if (index >= 0 && column->rowCount() >= before)
        announceColumnChange(index, before);
}

void future::Table::handleRowsRemoved(const AbstractColumn *column, int first, int)
{
    const int index = indexOfSender(column);
    if (index >= 0)
        announceColumnChange(index, first);
}
