/*
 * Builds the statistics window and keeps its cells in step with the base worksheet. The
 * constructor shapes the table and fills it at once; later, update() only notes what is stale and
 * starts a timer, whose timeout lets recompute() call computeRows() or computeColumns(). For
 * column statistics, m_targets, m_targetColumns and the rows of the window run in parallel: entry
 * i of each stands for the same base column, so removeCol() must shorten all three. The first two
 * lines that saveToString() writes inside its tags are the ones readLink() takes apart.
 */
#include "table/TableStatistics.h"

#include "core/column/Column.h"
#include "core/filters/Double2StringFilter.h"
#include "table/TableModel.h"
#include "table/TableViewWidget.h"
#include "table/future_Table.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QIODevice>
#include <QMenu>
#include <QToolButton>

#include <gsl/gsl_statistics_double.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// The order is fixed by computeRows(), which writes its result number c into column c. A heading
// moved here needs its index there moved too, and the list of whole-number columns in the
// constructor.
const char *const RowColumns[] = {QT_TRANSLATE_NOOP("TableStatistics", "Row"),
                                  QT_TRANSLATE_NOOP("TableStatistics", "Cols"),
                                  QT_TRANSLATE_NOOP("TableStatistics", "Mean"),
                                  QT_TRANSLATE_NOOP("TableStatistics", "StandardDev"),
                                  QT_TRANSLATE_NOOP("TableStatistics", "Variance"),
                                  QT_TRANSLATE_NOOP("TableStatistics", "Sum"),
                                  QT_TRANSLATE_NOOP("TableStatistics", "Max"),
                                  QT_TRANSLATE_NOOP("TableStatistics", "Min"),
                                  "N"};
// The first two are text columns; computeColumns() writes its value number k into column k + 2, so
// Mean at 2 is value 0 and N at 10 is value 8.
const char *const ColumnColumns[] = {QT_TRANSLATE_NOOP("TableStatistics", "Col"),
                                     QT_TRANSLATE_NOOP("TableStatistics", "Rows"),
                                     QT_TRANSLATE_NOOP("TableStatistics", "Mean"),
                                     QT_TRANSLATE_NOOP("TableStatistics", "StandardDev"),
                                     QT_TRANSLATE_NOOP("TableStatistics", "Variance"),
                                     QT_TRANSLATE_NOOP("TableStatistics", "Sum"),
                                     QT_TRANSLATE_NOOP("TableStatistics", "iMax"),
                                     QT_TRANSLATE_NOOP("TableStatistics", "Max"),
                                     QT_TRANSLATE_NOOP("TableStatistics", "iMin"),
                                     QT_TRANSLATE_NOOP("TableStatistics", "Min"),
                                     "N"};

// The actions that would change the statistics or the table's shape.
const char *const DisabledActions[] = {
    "cut_selection",      "paste_into_selection", "set_formula",
    "clear_selection",    "recalculate",          "fill_row_numbers",
    "fill_random",        "add_column",           "clear_table",
    "sort_table",         "dimensions_dialog",    "insert_columns",
    "remove_columns",     "clear_columns",        "add_columns",
    "normalize_columns",  "normalize_selection",  "sort_columns",
    "statistics_columns", "type_format",          "edit_description",
    "insert_rows",        "remove_rows",          "clear_rows",
    "add_rows",           "statistics_rows",      "toggle_tabbar"};

// Fills each result that is not computed, so that a forgotten cell cannot pass for a real zero.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Mean, standard deviation, variance and sum of \a values, in that order; the last three are
// not a number for a single value.
struct Moments {
    // The fields are set in the order of their declaration, so mean must stand before variance,
    // and variance before sd. The values must not be empty; both callers check that first. For 2
    // and 4 the mean is 3, the variance 2 and the sum 6. For a single 5 the divisor n - 1 is zero,
    // which leaves variance and sd not a number, while mean and sum are 5.
    explicit Moments(const std::vector<double> &values)
        : mean(gsl_stats_mean(values.data(), 1, values.size())),
          variance(gsl_stats_variance_m(values.data(), 1, values.size(), mean)),
          sd(std::sqrt(variance)),
          sum(double(values.size()) * mean)
    { }
    double mean;
    double variance;
    double sd;
    double sum;
};

// Shows row numbers and counts without decimals. The cast is not checked, so the column must
// already be numeric when this is called.
void setFixedFormat(Column *column)
{
    auto *format = static_cast<Double2StringFilter *>(column->outputFilter());
    format->setNumericFormat('f');
    format->setNumDigits(0);
}

// Writes without undo steps for as long as it lives.
class UndoOff
{
public:
    explicit UndoOff(future::Table *table) : m_table(table) { table->setUndoEnabled(false); }
    ~UndoOff() { m_table->setUndoEnabled(true); }
    UndoOff(const UndoOff &) = delete;
    UndoOff &operator=(const UndoOff &) = delete;

private:
    future::Table *m_table;
};

} // namespace

// The table starts with one row and one column and gets its real shape below: one row for each
// target, one column for each heading.
TableStatistics::TableStatistics(ScriptingEnv *env, QWidget *parent, Table *base, Type type,
                                 const QList<int> &targets)
    : Table(env, 1, 1, QString(), parent), m_base(base), m_type(type), m_targets(targets)
{
    m_updateTimer.setSingleShot(true);
    // With an interval of zero the timer fires once the event loop runs again; a further start()
    // before that only restarts it.
    m_updateTimer.setInterval(0);
    connect(&m_updateTimer, &QTimer::timeout, this, &TableStatistics::recompute);

    // The lock sits in the model of the view. The statistics are written to the columns directly
    // and do not pass through it.
    if (auto *model = qobject_cast<TableModel *>(tableViewWidget()->model()))
        model->setReadOnly(true);
    if (isControlTabBarVisible())
        toggleControlTabBar();
    if (auto *hide = findChild<QToolButton *>(QString(), Qt::FindDirectChildrenOnly))
        hide->hide();
    for (const char *name : DisabledActions) {
        // A name that finds no action is skipped.
        if (QAction *disabled = action(name))
            disabled->setEnabled(false);
    }

    setCaptionPolicy(Both);
    updateCaption();
    table()->setCaptionSpec(QStringLiteral("%n%C{ - }%c"));

    const bool rows = type == Row;
    UndoOff undoOff(table());
    setName(base->name() + QLatin1Char('-')
            + (rows ? QStringLiteral("RowStats") : QStringLiteral("ColStats")));
    setWindowLabel(
        (rows ? tr("Row Statistics of %1") : tr("Column Statistics of %1")).arg(base->name()));
    updateCaption();
    table()->setRowCount(targets.size());
    const int columns = rows ? int(std::size(RowColumns)) : int(std::size(ColumnColumns));
    table()->setColumnCount(columns);
    for (int i = 0; i < columns; ++i) {
        const char *columnName = rows ? RowColumns[i] : ColumnColumns[i];
        // The headings are translated here, when the window is built. The last one, "N", is not
        // marked for translation and is taken as written.
        setColName(i, i == columns - 1 ? QString::fromLatin1(columnName) : tr(columnName));
        // Column statistics begin with the name of the column and its row range, such as "[1:30]";
        // all other cells are numbers.
        const bool text = !rows && i < 2;
        setColumnType(i, text ? Kelvaro::Text : Kelvaro::Numeric);
    }
    // The whole-number columns: Row, Cols and N for row statistics, iMax, iMin and N for column
    // statistics.
    const QList<int> fixed = rows ? QList<int>{0, 1, 8} : QList<int>{6, 8, 10};
    for (int i : fixed)
        setFixedFormat(column(i));
    setColPlotDesignation(0, Kelvaro::X);

    // Row statistics keep plain indices and no pointers. The leading :: is needed because Column
    // alone means the enumerator of Type inside this class.
    if (!rows) {
        for (int t : targets)
            m_targetColumns << QPointer<::Column>(base->column(t));
    }
    // The first computation does not wait for the timer, because the cells must be filled before
    // fitColumnsToContents() measures them.
    m_allPending = true;
    recompute();
    fitColumnsToContents();
}

void TableStatistics::fitColumnsToContents()
{
    // The cells' own measure is public on the item view only.
    const QAbstractItemView *cells = tableViewWidget();
    const QHeaderView *header = tableViewWidget()->horizontalHeader();
    // The present width counts too, so no column gets narrower: with a width of 100, a heading of
    // 80 and cells of 130 the result is 130.
    for (int i = 0; i < header->count(); ++i)
        setColumnWidth(
            i, std::max({columnWidth(i), header->sectionSizeHint(i), cells->sizeHintForColumn(i)}));
}

QSize TableStatistics::sizeHint() const
{
    return sizeShowing(numCols(), numRows());
}

Table *TableStatistics::base() const
{
    return m_base;
}

TableStatistics::Type TableStatistics::type() const
{
    return m_type;
}

QList<int> TableStatistics::targets() const
{
    return m_targets;
}

void TableStatistics::update(Table *table, const QString &name)
{
    if (table != m_base)
        return;
    // A row of statistics reads across all base columns, so a change in one of them makes every
    // row stale.
    if (m_type == Row) {
        m_allPending = true;
    } else {
        // colIndex() tells where the column stands now, so the targets must be brought up to date
        // before they are compared with it.
        renumberTargets();
        const int index = m_base->colIndex(name);
        // The search goes on after a match, since the same column may be listed as a target more
        // than once.
        for (int i = 0; i < m_targets.size(); ++i) {
            if (m_targets.at(i) == index)
                m_pendingTargets.insert(i);
        }
    }
    // The timer starts even when no target matched; recompute() then has an empty set and writes
    // no cell.
    m_updateTimer.start();
}

// Changes only the name shown in the first cell; the numbers do not depend on it. The names arrive
// with the base in front: in a base T1, "T1_A" matches the row that shows "A".
void TableStatistics::renameCol(const QString &oldName, const QString &newName)
{
    if (m_type == Row)
        return;
    const QString prefix = m_base->name() + QLatin1Char('_');
    UndoOff undoOff(table());
    for (int i = 0; i < m_targets.size(); ++i) {
        if (oldName == prefix + text(i, 0))
            column(0)->setTextAt(i, plainName(newName));
    }
}

void TableStatistics::removeCol(const QString &name)
{
    if (m_type == Row) {
        // The values of the removed column drop out of every row, and the count in Cols falls by
        // one.
        update(m_base, name);
        return;
    }
    const QString prefix = m_base->name() + QLatin1Char('_');
    UndoOff undoOff(table());
    // Runs from the end, so that taking out entry i does not shift the entries still to be
    // visited.
    for (int i = m_targets.size() - 1; i >= 0; --i) {
        if (name != prefix + text(i, 0))
            continue;
        m_targets.removeAt(i);
        m_targetColumns.removeAt(i);
        table()->removeRows(i, 1);
    }
    // The columns after the removed one have moved one place to the left.
    renumberTargets();
}

QAction *TableStatistics::action(const char *name) const
{
    return table()->findChild<QAction *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

QString TableStatistics::plainName(const QString &fullName) const
{
    // The prefix is tried first because the base's name may itself hold an underscore: for the
    // base "my_T", "my_T_A" gives "A", where cutting at the first underscore would give "T_A".
    // That cut serves just for names with another prefix.
    const QString prefix = m_base->name() + QLatin1Char('_');
    return fullName.startsWith(prefix) ? fullName.mid(prefix.size())
                                       : fullName.section(QLatin1Char('_'), 1);
}

// Looks up each remembered column by its pointer. If column 0 of the base goes away, the targets 1
// and 3 become 0 and 2. A column that was deleted or is no longer in the base keeps its last
// index.
void TableStatistics::renumberTargets()
{
    for (int i = 0; i < m_targetColumns.size(); ++i) {
        const ::Column *target = m_targetColumns.at(i);
        const int index = target ? m_base->table()->columnIndex(target) : -1;
        if (index >= 0)
            m_targets[i] = index;
    }
}

void TableStatistics::recompute()
{
    // The constructor calls this directly, so a timer that is already waiting is answered here as
    // well.
    m_updateTimer.stop();
    UndoOff undoOff(table());
    if (m_type == Row) {
        // Row statistics keep no list of single stale rows: it is all of them or none.
        if (m_allPending)
            computeRows();
    } else {
        renumberTargets();
        // These numbers are rows of this window, not column indices of the base.
        QSet<int> rows = m_pendingTargets;
        if (m_allPending) {
            for (int i = 0; i < m_targets.size(); ++i)
                rows.insert(i);
        }
        computeColumns(rows);
    }
    m_allPending = false;
    m_pendingTargets.clear();
}

// Collects the results by column in memory and then writes each column with a single call. The
// index in out is the column of the window, in the order of RowColumns.
void TableStatistics::computeRows()
{
    const int columns = m_base->numCols();
    const int count = m_targets.size();
    QVector<QVector<double>> out(9, QVector<double>(count, NaN));
    for (int i = 0; i < count; ++i) {
        const int r = m_targets.at(i);
        std::vector<double> values;
        for (int j = 0; j < columns; ++j) {
            const ::Column *c = m_base->column(j);
            // The bounds are tested before the cell is asked for, since columns may be shorter
            // than the target row. Cells that are text or invalid do not count, so N can be less
            // than Cols: the cells 2, a text and 4 give Cols 3, N 2, Mean 3 and Sum 6.
            if (r >= 0 && r < c->rowCount() && c->columnMode() == Kelvaro::Numeric
                && !c->isInvalidAt(r))
                values.push_back(c->valueAt(r));
        }
        // The row number counted from 1, also for the largest target a section may name.
        out[0][i] = double(r) + 1;
        out[1][i] = columns;
        out[8][i] = double(values.size());
        // The extremes and moments need at least one value; the row keeps not a number in columns
        // 2 to 7 until they are marked invalid below.
        if (values.empty())
            continue;
        const Moments moments(values);
        double min = 0;
        double max = 0;
        gsl_stats_minmax(&min, &max, values.data(), 1, values.size());
        out[2][i] = moments.mean;
        out[3][i] = moments.sd;
        out[4][i] = moments.variance;
        out[5][i] = moments.sum;
        out[6][i] = max;
        out[7][i] = min;
    }
    for (int c = 0; c < out.size(); ++c)
        column(c)->replaceValues(0, out.at(c));
    // Without values there are no statistics to show; the deviation and variance of a single
    // value stay what they compute to, not a number.
    for (int i = 0; i < count; ++i) {
        // Row, Cols and N stay valid, so such a row still shows its number and a count of 0.
        if (out[8][i] == 0) {
            for (int c = 2; c < 8; ++c)
                column(c)->setInvalidAt(i);
        }
    }
}

void TableStatistics::computeColumns(const QSet<int> &rows)
{
    for (int i : rows) {
        // A row noted as stale may have been removed before the timer fired.
        if (i < 0 || i >= m_targets.size())
            continue;
        const int index = m_targets.at(i);
        const ::Column *target =
            i < m_targetColumns.size() ? m_targetColumns.at(i).data() : nullptr;
        // A column that has left the base, or an index that names none, is not read.
        if (!target || m_base->table()->columnIndex(target) != index)
            target = m_base->column(index);
        // When the base has no such column, the name already shown is kept; the range then reads
        // "[1:0]" and N is 0.
        const QString name = target ? target->name() : text(i, 0);
        QVector<double> values(9, NaN);
        values[8] = 0;
        if (target) {
            std::vector<double> cells;
            // Cells that are invalid leave gaps, so a position in cells is not a row; this list
            // leads back to it. With 3, 9 and 1 in rows 0, 2 and 5, the maximum is at position 1,
            // which is row 2 and shown as 3, and the minimum at position 2, which is row 5 and
            // shown as 6.
            std::vector<int> cellRows;
            if (target->columnMode() == Kelvaro::Numeric) {
                for (int r = 0; r < target->rowCount(); ++r) {
                    if (!target->isInvalidAt(r)) {
                        cells.push_back(target->valueAt(r));
                        cellRows.push_back(r);
                    }
                }
            }
            values[8] = double(cells.size());
            if (!cells.empty()) {
                const Moments moments(cells);
                // The first of equal extremes counts.
                const size_t iMax = gsl_stats_max_index(cells.data(), 1, cells.size());
                const size_t iMin = gsl_stats_min_index(cells.data(), 1, cells.size());
                values[0] = moments.mean;
                values[1] = moments.sd;
                values[2] = moments.variance;
                values[3] = moments.sum;
                values[4] = cellRows[iMax] + 1;
                values[5] = cells[iMax];
                values[6] = cellRows[iMin] + 1;
                values[7] = cells[iMin];
            }
        }
        column(0)->setTextAt(i, name);
        column(1)->setTextAt(i, QStringLiteral("[1:%1]").arg(target ? target->rowCount() : 0));
        for (int k = 0; k < values.size(); ++k)
            column(k + 2)->setValueAt(i, values.at(k));
        // A column emptied or turned to other data shows no stale statistics.
        if (values.at(8) == 0) {
            // Columns 2 to 9 hold the statistics; N in column 10 stays valid and shows the 0.
            for (int k = 2; k < 10; ++k)
                column(k)->setInvalidAt(i);
        }
    }
}

// The line with the names and the line of targets must come first and in this order, because
// readLink() finds them by position and not by their keys. What follows the geometry has the same
// lines as a worksheet template.
QString TableStatistics::saveToString(const QString &geometryInfo) const
{
    QString section = QStringLiteral("<TableStatistics>\n");
    section += name() + QLatin1Char('\t') + m_base->name() + QLatin1Char('\t')
               + (m_type == Row ? QStringLiteral("row") : QStringLiteral("col")) + QLatin1Char('\t')
               + birthDate() + QLatin1Char('\n');
    section += QStringLiteral("Targets");
    for (int t : m_targets)
        section += QLatin1Char('\t') + QString::number(t);
    section += QLatin1Char('\n');
    section += geometryInfo;
    section +=
        saveHeader() + saveColumnWidths() + saveCommands() + saveColumnTypes() + saveComments();
    section += QStringLiteral("WindowLabel\t") + windowLabel() + QLatin1Char('\t')
               + QString::number(captionPolicy()) + QLatin1Char('\n');
    section += QStringLiteral("</TableStatistics>\n");
    return section;
}

bool TableStatistics::saveToDevice(QIODevice *device, const QString &geometry)
{
    // A worksheet section would bring the window back as a plain table, cut off its base.
    const QByteArray section = saveToString(geometry).toUtf8();
    // Both sides count bytes of UTF-8, not characters. A failed or partial write gives another
    // number and so returns false.
    return device->write(section) == section.size();
}

// The lines start after the opening tag. The result is gathered in a local Link and copied at the
// end, so a false return leaves the caller's link untouched.
bool TableStatistics::readLink(const QStringList &lines, Link *link)
{
    const QStringList fields = lines.value(0).split(QLatin1Char('\t'));
    // Without a base there is nothing to link to.
    if (lines.size() < 2 || fields.size() < 2)
        return false;
    Link read;
    read.name = fields.at(0);
    read.baseName = fields.at(1);
    // Every text other than "row", also an absent field, is taken as column statistics.
    read.type = fields.value(2) == QLatin1String("row") ? Row : Column;
    read.birthDate = fields.value(3);
    // After the key, which is not compared; a target that is no number reads as 0.
    const QStringList targets = lines.at(1).split(QLatin1Char('\t'));
    // The line "Targets", 0, 2, split at its tabs, gives the targets 0 and 2.
    for (int i = 1; i < targets.size(); ++i)
        read.targets << targets.at(i).toInt();
    *link = read;
    return true;
}

// Replaces the context menus of the worksheet, whose entries could change the statistics; every
// other event goes to the base class.
bool TableStatistics::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ContextMenu)
        return Table::eventFilter(watched, event);
    const QPoint position = static_cast<QContextMenuEvent *>(event)->globalPos();
    TableViewWidget *grid = tableViewWidget();
    if (watched == grid->verticalHeader()) {
        // Rows of statistics have nothing to offer.
    } else if (watched == grid->horizontalHeader()) {
        showHeaderMenu(position);
    } else if (watched == grid) {
        showCellMenu(position);
    } else {
        return Table::eventFilter(watched, event);
    }
    // Also reached for the row header, where the event is swallowed so that no worksheet menu
    // opens in its place.
    event->accept();
    return true;
}

void TableStatistics::showHeaderMenu(const QPoint &position)
{
    // addMenu() takes no ownership, so both menus can live on the stack: exec() returns only after
    // the menu has closed.
    QMenu menu;
    QMenu designations(tr("S&et Column(s) As"));
    designations.addActions({action("set_as_x"), action("set_as_y"), action("set_as_z")});
    designations.addSeparator();
    designations.addActions({action("set_as_xerr"), action("set_as_yerr")});
    designations.addSeparator();
    designations.addAction(action("set_as_none"));
    if (QMenu *plots = table()->plotMenu()) {
        menu.addMenu(plots);
        menu.addSeparator();
    }
    menu.addMenu(&designations);
    menu.addSeparator();
    menu.addAction(action("toggle_comments"));
    // Runs just before the menu appears. The slot is looked up by its name at run time, so
    // renaming it would not stop the build but would leave the connection unmade.
    connect(&menu, SIGNAL(aboutToShow()), table(), SLOT(adjustActionNames()));
    menu.exec(position);
}

// Offers copying, selecting and moving about, but no entry that writes to cells.
void TableStatistics::showCellMenu(const QPoint &position)
{
    QMenu menu;
    if (QMenu *plots = table()->plotMenu()) {
        menu.addMenu(plots);
        menu.addSeparator();
    }
    menu.addAction(action("copy_selection"));
    menu.addSeparator();
    menu.addAction(action("toggle_comments"));
    menu.addSeparator();
    menu.addAction(action("select_all"));
    menu.addSeparator();
    menu.addAction(action("go_to_cell"));
    connect(&menu, SIGNAL(aboutToShow()), table(), SLOT(adjustActionNames()));
    menu.exec(position);
}
