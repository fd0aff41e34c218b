/*
 * Puts a window around a worksheet part: calls by column index or name are passed to the part or
 * its columns, and the part's signals come back as the window's own. Outgoing signals name a
 * column by window and column name together, so they stay clear outside this window. Three pieces
 * of state bridge the time between a signal before a change and the one after it: the names of
 * columns being removed, the names before a rename, and the names gathered during a bulk change. A
 * rename also rewrites the formulas that quote the old name.
 */
#include "table/Table.h"

#include "core/CreationBatch.h"
#include "core/column/Column.h"
#include "core/column/ColumnStringIO.h"
#include "core/filters/DateTime2StringFilter.h"
#include "scripting/ScriptEdit.h"
#include "scripting/ScriptingEnv.h"
#include "table/TableDoubleHeaderView.h"
#include "table/TableViewWidget.h"
#include "table/future_Table.h"
#include "ui_controltabs.h"

#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QHeaderView>
#include <QLocale>
#include <QPalette>
#include <QPushButton>

#include <utility>

namespace {

//! Gives \a role of \a widget's palette a solid \a color in every colour group.
void paint(QWidget *widget, QPalette::ColorRole role, const QColor &color)
{
    // The widget gives its palette read-only, so a copy is changed and set back; the other roles
    // keep their colours.
    QPalette palette = widget->palette();
    palette.setBrush(role, QBrush(color));
    widget->setPalette(palette);
}

bool isErrorDesignation(Kelvaro::PlotDesignation designation)
{
    return designation == Kelvaro::xErr || designation == Kelvaro::yErr;
}

} // namespace

Table::Table(ScriptingEnv *env, int rows, int columns, const QString &label, QWidget *parent,
             const QString &name, Qt::WindowFlags flags)
    : FormulaPartWindow(env, label, parent, name, flags),
      m_table(new future::Table(nullptr, rows, columns, label))
{
    init();
}

Table::~Table() = default;

// Runs once from the constructor, when the part already exists. The part's signals are connected
// to two groups of slots: one announces which columns changed, the other only that the window was
// modified.
void Table::init()
{
    setTable(m_table);
    m_table->setView(this);
    // Straight into the base: reading the text back would cost the time its seconds and,
    // with a two-digit year, its century.
    MyWidget::setBirthDate(birthDate());

    replaceFormulaBox();
    Ui::ControlTabs *ui = controlTabs();
    initFunctionList();
    connect(ui->add_reference_button, &QPushButton::pressed, this, &Table::addReference);
    connect(ui->set_formula_button, &QPushButton::pressed, this, &Table::applyFormula);

    using Part = future::Table;
    connect(m_table, &Part::recalculate, this, qOverload<>(&Table::recalculate));
    connect(m_table, &Part::columnsAboutToBeRemoved, this, &Table::handleColumnsAboutToBeRemoved);
    connect(m_table, &Part::columnsRemoved, this, &Table::handleColumnsRemoved);
    // Inserted or removed rows touch the cells of all columns, so they are announced as a change
    // of every column.
    connect(m_table, &Part::rowsInserted, this, &Table::handleRowChange);
    connect(m_table, &Part::rowsRemoved, this, &Table::handleRowChange);
    connect(m_table, &Part::dataChanged, this,
            qOverload<int, int, int, int>(&Table::handleColumnChange));
    connect(m_table, &Part::columnsReplaced, this, qOverload<int, int>(&Table::handleColumnChange));
    // Between these two signals announceModifiedColumns() only collects names, so a column written
    // many times in a bulk change is announced once at its end.
    connect(m_table, &Part::bulkChangeStarted, this, [this] { m_gatheringChanges = true; });
    connect(m_table, &Part::bulkChangeFinished, this, [this] {
        // The flag must fall before the announcement, or the names would merely be gathered again.
        // The list is emptied before any receiver runs, so a slot that starts another bulk change
        // begins with an empty one.
        m_gatheringChanges = false;
        m_gatheredNameSet.clear();
        const QStringList names = std::exchange(m_gatheredNames, QStringList());
        if (!names.isEmpty())
            announceModifiedColumns(names);
    });
    // These connections are not held back during a bulk change: modifiedWindow() goes out for each
    // signal, while the column names wait for the end.
    connect(m_table, &Part::columnsInserted, this, &Table::handleChange);
    connect(m_table, &Part::columnsReplaced, this, &Table::handleChange);
    connect(m_table, &Part::columnsRemoved, this, &Table::handleChange);
    connect(m_table, &Part::rowsInserted, this, &Table::handleChange);
    connect(m_table, &Part::rowsRemoved, this, &Table::handleChange);
    connect(m_table, &Part::dataChanged, this, &Table::handleChange);
    connect(m_table, &Part::headerDataChanged, this, &Table::handleChange);
    // This signal and the next work as a pair: the one before the change stores the old name,
    // which the one after it needs to tell old from new.
    connect(m_table, &Part::aspectDescriptionChanged, this, &Table::handleAspectDescriptionChange);
    connect(m_table, &Part::aspectDescriptionAboutToChange, this,
            &Table::handleAspectDescriptionAboutToChange);
}

void Table::replaceFormulaBox()
{
    installFormulaBox(controlTabs()->gridLayout1);
    // A formula is plain text, so formatting is dropped from whatever is pasted into the box.
    m_formulaBox->setAcceptRichText(false);
}

future::Table *Table::table() const
{
    return m_table;
}

int Table::numRows() const
{
    return m_table->rowCount();
}

int Table::rowCount() const
{
    return numRows();
}

int Table::numCols() const
{
    return m_table->columnCount();
}

int Table::columnCount() const
{
    return numCols();
}

int Table::numSelectedRows() const
{
    return selectedRowCount(false);
}

int Table::selectedColsNumber() const
{
    return selectedColumnCount(false);
}

Column *Table::column(int index) const
{
    return m_table->column(index);
}

Column *Table::column(const QString &name) const
{
    return m_table->column(name, true);
}

Column *Table::formulaColumn(const QString &name) const
{
    return m_table->column(name);
}

Column *Table::formulaColumn(int index) const
{
    return m_table->column(index);
}

QString Table::formulaPath() const
{
    return m_table->path();
}

QVector<QMetaObject::Connection> Table::watchColumnNames(QObject *receiver,
                                                         const std::function<void()> &changed) const
{
    using Part = future::Table;
    // Returned so that the caller can disconnect them itself; otherwise they end when the receiver
    // or the part is destroyed. The callback gets no arguments and runs after the change, so it
    // has to read the names anew.
    return {connect(m_table, &Part::columnsInserted, receiver, changed),
            connect(m_table, &Part::columnsRemoved, receiver, changed),
            connect(m_table, &Part::columnsReplaced, receiver, changed),
            // The part passes on its columns' renames.
            connect(m_table, &Part::aspectDescriptionChanged, receiver, changed)};
}

int Table::colIndex(const QString &name) const
{
    const Column *found = column(name);
    return found ? m_table->columnIndex(found) : -1;
}

// The form in which columns are named outside the window: column "x" of a window named "Table1" is
// "Table1_x". It is put together on each call, so it follows a rename of either.
QString Table::fullName(const QString &columnName) const
{
    return name() + QLatin1Char('_') + columnName;
}

QString Table::colName(int index) const
{
    const Column *found = column(index);
    return found ? fullName(found->name()) : QString();
}

QString Table::colLabel(int index) const
{
    const Column *found = column(index);
    return found ? found->name() : QString();
}

Kelvaro::PlotDesignation Table::colPlotDesignation(int index) const
{
    const Column *found = column(index);
    return found ? found->plotDesignation() : Kelvaro::noDesignation;
}

// The mode as a plain number, with -1 standing for a missing column.
int Table::columnType(int index) const
{
    const Column *found = column(index);
    return found ? int(found->columnMode()) : -1;
}

// Only columns that are neither numeric nor text can have a format here. The result is also empty
// when the column's output filter is not one that turns date-times into text.
QString Table::columnFormat(int index) const
{
    const Column *found = column(index);
    if (!found || found->columnMode() == Kelvaro::Numeric || found->columnMode() == Kelvaro::Text)
        return QString();
    const auto *format = qobject_cast<const DateTime2StringFilter *>(found->outputFilter());
    return format ? format->format() : QString();
}

QString Table::colComment(int index) const
{
    const Column *found = column(index);
    return found ? found->comment() : QString();
}

int Table::columnWidth(int index) const
{
    // The base class has to be named in the call; without it the method would call itself without
    // end.
    return TableView::columnWidth(index);
}

// The leftmost X column wins when there are several; -1 means there is none.
int Table::firstXCol() const
{
    const QList<Column *> all = columns();
    for (int i = 0; i < all.size(); ++i) {
        if (all.at(i)->plotDesignation() == Kelvaro::X)
            return i;
    }
    return -1;
}

bool Table::noXColumn() const
{
    return m_table->columnCount(Kelvaro::X) == 0;
}

bool Table::noYColumn() const
{
    return m_table->columnCount(Kelvaro::Y) == 0;
}

int Table::colX(int index) const
{
    return m_table->colX(index);
}

int Table::colY(int index) const
{
    return m_table->colY(index);
}

// A fresh list of pointers in table order. Loops over it keep their own list, but the columns
// still belong to the part.
QList<Column *> Table::columns() const
{
    QList<Column *> all;
    for (int i = 0; i < numCols(); ++i)
        all << m_table->column(i);
    return all;
}

// Keeps the order of the given columns and lets the caller choose by plot designation alone. The
// list methods below differ only in the columns they pass in and in this test.
template <typename Accept>
QStringList Table::fullNames(const QList<Column *> &columns, Accept accept) const
{
    QStringList names;
    for (const Column *column : columns) {
        if (accept(column->plotDesignation()))
            names << fullName(column->name());
    }
    return names;
}

QStringList Table::columnsList() const
{
    return fullNames(columns(), [](Kelvaro::PlotDesignation) { return true; });
}

QStringList Table::colNames() const
{
    QStringList names;
    for (const Column *column : columns())
        names << column->name();
    return names;
}

QStringList Table::YColumns() const
{
    return fullNames(columns(), [](Kelvaro::PlotDesignation d) { return d == Kelvaro::Y; });
}

QStringList Table::selectedColumns() const
{
    return fullNames(selectedColumnList(), [](Kelvaro::PlotDesignation) { return true; });
}

QStringList Table::selectedYColumns() const
{
    return fullNames(selectedColumnList(),
                     [](Kelvaro::PlotDesignation d) { return d == Kelvaro::Y; });
}

QStringList Table::selectedErrColumns() const
{
    return fullNames(selectedColumnList(), isErrorDesignation);
}

// Groups by kind instead of keeping the order of the selection: with Y column a, error column b
// and Y column c selected, the result is a, c, b.
QStringList Table::drawableColumnSelection() const
{
    return selectedYColumns() + selectedErrColumns();
}

// The key is the column's index in the part, so going through the map runs from left to right.
QMap<int, QString> Table::selectedYLabels() const
{
    QMap<int, QString> labels;
    for (const Column *column : selectedColumnList()) {
        if (column->plotDesignation() == Kelvaro::Y)
            labels.insert(m_table->columnIndex(column), column->name());
    }
    return labels;
}

QList<int> Table::plotDesignations() const
{
    QList<int> designations;
    for (const Column *column : columns())
        designations << int(column->plotDesignation());
    return designations;
}

QList<int> Table::columnTypes() const
{
    QList<int> types;
    for (const Column *column : columns())
        types << int(column->columnMode());
    return types;
}

QStringList Table::colComments() const
{
    QStringList comments;
    for (const Column *column : columns())
        comments << column->comment();
    return comments;
}

// A missing column and an invalid cell both give 0.0, which a caller cannot tell from a stored
// zero.
double Table::cell(int row, int index) const
{
    const Column *found = column(index);
    if (!found || found->isInvalidAt(row))
        return 0.0;
    // Text is read in the default locale, so "1,5" is 1.5 where the comma is the decimal sign.
    // Text that is not a number gives 0.
    if (found->columnMode() == Kelvaro::Text)
        return QLocale().toDouble(found->textAt(row));
    return found->valueAt(row);
}

// Reads through the column's string interface instead of the column's own textAt(), so that cells
// of other kinds than text can be asked for as well.
QString Table::text(int row, int index) const
{
    const Column *found = column(index);
    return found ? found->stringIO()->textAt(row) : QString();
}

int Table::verticalHeaderWidth() const
{
    return tableViewWidget()->verticalHeader()->width();
}

bool Table::commentsEnabled() const
{
    return commentsShown();
}

void Table::setNumRows(int rows)
{
    m_table->setRowCount(rows);
}

void Table::setNumCols(int columns)
{
    m_table->setColumnCount(columns);
}

// The new column is taken to be the last one, so mode and designation are set on whatever stands
// at the end after the part has added it.
void Table::addCol(Kelvaro::PlotDesignation designation)
{
    m_table->addColumn();
    Column *last = column(numCols() - 1);
    last->setColumnMode(Kelvaro::Numeric);
    last->setPlotDesignation(designation);
}

void Table::addColumns(int count)
{
    insertCols(numCols(), count);
}

// A negative start inserts at the front and a start equal to numCols() appends, which is how
// addColumns() uses it. A start beyond that or a count below 1 changes nothing.
void Table::insertCols(int start, int count)
{
    // Refused before the columns are made, since the part would not take them over.
    if (count < 1 || start > numCols())
        return;
    const CreationBatch batch;
    QList<Column *> columns;
    // The columns are numbered within this call: a count of 3 makes "1", "2" and "3", wherever
    // they are inserted.
    for (int i = 1; i <= count; ++i)
        columns << new Column(QString::number(i), Kelvaro::Numeric);
    m_table->insertColumns(qMax(start, 0), columns);
}

void Table::removeCol(const QStringList &names)
{
    // The index is looked up again for each name because every removal shifts the columns to its
    // right. Removing a and c from a, b, c takes index 0 and then index 1, not 2. Names that match
    // no column are skipped.
    for (const QString &name : names) {
        const int index = colIndex(name);
        if (index >= 0)
            m_table->removeColumns(index, 1);
    }
}

void Table::insertCol()
{
    m_table->insertEmptyColumns();
}

void Table::insertRow()
{
    m_table->insertEmptyRows();
}

void Table::removeCol()
{
    m_table->removeSelectedColumns();
}

void Table::deleteSelectedRows()
{
    m_table->removeSelectedRows();
}

void Table::clearCol()
{
    m_table->clearSelectedColumns();
}

void Table::clearSelection()
{
    m_table->clearSelectedCells();
}

void Table::cutSelection()
{
    m_table->cutSelection();
}

void Table::copySelection()
{
    m_table->copySelection();
}

void Table::pasteSelection()
{
    m_table->pasteIntoSelection();
}

void Table::setPlotDesignation(Kelvaro::PlotDesignation designation)
{
    m_table->setSelectionAs(designation);
}

// Without a column at the index nothing happens; the other setters by index below keep to the same
// rule.
void Table::setColName(int index, const QString &text)
{
    if (Column *found = column(index))
        renameColumn(found, text);
}

void Table::setColComment(int index, const QString &comment)
{
    if (Column *found = column(index))
        found->setComment(comment);
}

void Table::setColPlotDesignation(int index, Kelvaro::PlotDesignation designation)
{
    if (Column *found = column(index))
        found->setPlotDesignation(designation);
}

void Table::setColumnType(int index, Kelvaro::ColumnMode mode)
{
    if (Column *found = column(index))
        found->setColumnMode(mode);
}

void Table::setCell(int row, int index, double value)
{
    if (Column *found = column(index))
        found->setValueAt(row, value);
}

// The counterpart of text(): the string interface takes the text for a column of any mode, where
// the column's own setTextAt() changes only text columns.
void Table::setText(int row, int index, const QString &text)
{
    if (Column *found = column(index))
        found->stringIO()->setTextAt(row, text);
}

void Table::clearCell(int row, int index)
{
    Column *found = column(index);
    if (!found)
        return;
    // Each write changes only a column of its own kind; the last one marks any kind.
    found->setTextAt(row, QString());
    found->setValueAt(row, 0.0);
    found->setDateTimeAt(row, QDateTime());
    found->setInvalidAt(row);
}

void Table::selectAllTable()
{
    selectAll();
}

void Table::deselect()
{
    deselectAll();
}

void Table::setTableBackgroundColor(const QColor &color)
{
    paint(tableViewWidget(), tableViewWidget()->backgroundRole(), color);
}

void Table::setTableTextColor(const QColor &color)
{
    paint(tableViewWidget(), tableViewWidget()->foregroundRole(), color);
}

void Table::setHeaderColor(const QColor &color)
{
    QHeaderView *header = tableViewWidget()->horizontalHeader();
    paint(header, header->foregroundRole(), color);
}

void Table::setTextFont(const QFont &font)
{
    tableViewWidget()->setFont(font);
}

void Table::setHeaderFont(const QFont &font)
{
    tableViewWidget()->horizontalHeader()->setFont(font);
}

// Copies from part to part, not from window to window; a null source leaves this table as it is.
void Table::copy(Table *other)
{
    if (other)
        m_table->copy(other->m_table);
}

void Table::clear()
{
    m_table->clear();
}

void Table::handleChange()
{
    emit modifiedWindow(this);
}

void Table::handleRowChange()
{
    handleColumnChange(0, numCols());
}

// Names are looked up by position after the change, so inserted rows and replaced columns are
// announced under the names now in place. First 2 and count 3 cover columns 2, 3 and 4.
void Table::handleColumnChange(int first, int count)
{
    QStringList names;
    names.reserve(count);
    for (int i = first; i < first + count; ++i)
        names << colName(i);
    announceModifiedColumns(names);
}

// Outside a bulk change each name gets its own modifiedData(), followed by one columnsModified()
// for the whole list, so a receiver can follow single columns or handle them together.
void Table::announceModifiedColumns(const QStringList &names)
{
    if (m_gatheringChanges) {
        for (const QString &name : names) {
            // The set answers quickly whether a name is known, and the list keeps the order of
            // first changes: b, a, b is gathered as b, a. Both must be filled and emptied
            // together.
            if (!m_gatheredNameSet.contains(name)) {
                m_gatheredNameSet.insert(name);
                m_gatheredNames << name;
            }
        }
        return;
    }
    for (const QString &name : names)
        emit modifiedData(this, name);
    emit columnsModified(this, names);
}

// Turns a cell range with inclusive borders into a first column and a count: left 1 and right 3
// give 3 columns. The rows are ignored because changes are announced by whole columns.
void Table::handleColumnChange(int, int left, int, int right)
{
    handleColumnChange(left, right - left + 1);
}

// Runs while the columns still exist, the last moment at which their names can be read by index.
// Receivers of aboutToRemoveCol() can therefore still use the column, and the stored names serve
// handleColumnsRemoved().
void Table::handleColumnsAboutToBeRemoved(int first, int count)
{
    m_removedNames.clear();
    for (int i = first; i < first + count; ++i) {
        m_removedNames << colName(i);
        emit aboutToRemoveCol(m_removedNames.last());
    }
}

void Table::handleColumnsRemoved(int, int)
{
    // The columns are gone: their names are the ones they had before.
    const QStringList names = m_removedNames;
    // Emptied before the signals go out: the loop runs over its own copy, so a slot that removes
    // further columns can refill the member without disturbing it.
    m_removedNames.clear();
    for (const QString &name : names)
        emit removedCol(name);
}

// Remembers the name only for columns of this part; other aspects that report through the same
// signal are ignored. A later change of the same column overwrites its entry.
void Table::handleAspectDescriptionAboutToChange(const AbstractAspect *aspect)
{
    const auto *found = qobject_cast<const Column *>(aspect);
    if (found && m_table->columnIndex(found) >= 0)
        m_namesBeforeChange.insert(aspect, found->name());
}

void Table::handleAspectDescriptionChange(const AbstractAspect *aspect)
{
    // The part's own change concerns the window's name, not a column header.
    if (aspect == m_table) {
        followPartName();
        return;
    }
    const auto *found = qobject_cast<const Column *>(aspect);
    const auto stored = m_namesBeforeChange.constFind(aspect);
    if (!found || m_table->columnIndex(found) < 0 || stored == m_namesBeforeChange.cend())
        return;
    // Copied before the signal below, since a slot that renames a column would change the map
    // under the iterator. The signal goes out even when both names are equal; only the formulas
    // depend on a real difference.
    const QString oldName = stored.value();
    const QString newName = found->name();
    emit changedColHeader(fullName(oldName), fullName(newName));
    // Undo and redo bring the formulas back with their own commands.
    if (oldName != newName && !m_table->isUndoStackReplaying())
        rewriteFormulas(oldName, newName);
}

// Looks for the name together with its quotes, so that renaming x to y turns col("x") into
// col("y") and leaves col("x2") alone. Each interval of rows shares one formula, so it is read at
// the first row and written back for the whole interval.
void Table::rewriteFormulas(const QString &oldName, const QString &newName)
{
    const QString quotedOld = QLatin1Char('"') + oldName + QLatin1Char('"');
    const QString quotedNew = QLatin1Char('"') + newName + QLatin1Char('"');
    bool rewriting = false;
    for (Column *column : columns()) {
        for (const Interval<int> &rows : column->formulaIntervals()) {
            QString formula = column->formulaAt(rows.start());
            if (!formula.contains(quotedOld))
                continue;
            // The macro opens at the first formula that needs a change, so a rename that no
            // formula mentions adds no undo entry. All rewrites after it, in whatever column, are
            // undone in one step, and endMacro() runs only if it was opened.
            if (!rewriting) {
                m_table->beginMacro(
                    tr("%1: follow the rename of column %2 in formulas").arg(name(), newName));
                rewriting = true;
            }
            column->setFormula(rows, formula.replace(quotedOld, quotedNew));
        }
    }
    if (rewriting)
        m_table->endMacro();
}

void Table::addReference()
{
    // Goes in at the cursor and replaces any selected text in the box.
    m_formulaBox->insertPlainText(controlTabs()->add_reference_combobox->currentText());
}

const char *Table::closeQuestionContext() const
{
    return "Table";
}

AbstractAspect *Table::shownPart() const
{
    return m_table;
}
