/*
 * Turns the column bindings of a layer's data curves into rows of text, lets presses in a grid of
 * checks rewrite them, and writes them back to the curves on request. setGraph() fills the rows
 * and must run before initTablesList(), which picks the current row and stops early on an empty
 * list. The current row then drives updateTable() and updateChecks(), while a press goes through
 * eventFilter() to changeRowColumn(). m_rows, the list items and rowCurves() are matched by
 * position alone, so they must keep the same order.
 */
#include "dialogs/AssociationsDialog.h"

#include "core/AssociationMark.h"
#include "dialogs/NamedButton.h"
#include "plot2d/DataCurve.h"
#include "plot2d/Graph.h"
#include "plot2d/QwtErrorPlotCurve.h"
#include "plot2d/VectorCurve.h"
#include "table/Table.h"
#include "widgets/WaitCursor.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The grid's columns: the column names, then a check for each role.
enum GridColumn { NameColumn = 0, XColumn = 1, YColumn = 2, ThirdColumn = 3, FourthColumn = 4 };

//! A row text "table: entries" as the table's name and the entries.
struct RowText {
    // "Table1: A(X),B(Y)" gives the table "Table1" and the entries "A(X)" and "B(Y)". A text
    // without ": " has no entries, and an empty text gives an empty table name too, as value()
    // returns an empty string for a part that is not there.
    explicit RowText(const QString &text)
    {
        const QStringList parts = text.split(QStringLiteral(": "), Qt::SkipEmptyParts);
        table = parts.value(0);
        entries = parts.value(1).split(QLatin1Char(','), Qt::SkipEmptyParts);
    }

    // The inverse of the constructor, so a row can be taken apart, changed in one entry and put
    // together again.
    QString text() const { return table + QStringLiteral(": ") + entries.join(QLatin1Char(',')); }

    QString table;
    QStringList entries;
};

//! \a entry with its role marks taken out.
QString without(QString entry, const QString &mark, const QString &other = QString())
{
    entry.remove(mark);
    if (!other.isEmpty())
        entry.remove(other);
    return entry;
}

// Tells the rows of error bars from the others: their third entry carries one of the two error
// marks.
bool marksErrors(const QString &text)
{
    return text.contains(AssociationMark::xErr) || text.contains(AssociationMark::yErr);
}

} // namespace

AssociationsDialog::AssociationsDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags),
      m_tableName(new QLabel(this)),
      m_grid(new QTableWidget(3, 5, this)),
      m_curves(new QListWidget(this))
{
    setWindowTitle(tr("Plot Associations"));
    setSizeGripEnabled(true);

    m_tableName->setObjectName(QStringLiteral("tableName"));
    auto *tableRow = new QHBoxLayout;
    tableRow->addWidget(new QLabel(tr("Spreadsheet: "), this));
    tableRow->addWidget(m_tableName, 1);

    m_grid->setObjectName(QStringLiteral("columns"));
    m_grid->setHorizontalHeaderLabels({tr("Column"), tr("X"), tr("Y"), tr("xErr"), tr("yErr")});
    m_grid->horizontalHeader()->setSectionsClickable(false);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Eight rows of the first row's height at most; a worksheet with more columns scrolls.
    m_grid->setMaximumHeight(8 * m_grid->rowHeight(0));

    m_curves->setObjectName(QStringLiteral("curves"));
    m_curves->setSelectionMode(QAbstractItemView::SingleSelection);

    auto *updateButton = namedButton(tr("&Update curves"), "buttonApply", this);
    auto *okButton = namedButton(tr("&OK"), "buttonOk", this);
    okButton->setDefault(true);
    auto *cancelButton = namedButton(tr("&Cancel"), "buttonCancel", this);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(updateButton);
    buttonRow->addWidget(okButton);
    buttonRow->addWidget(cancelButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(tableRow);
    layout->addWidget(m_grid);
    layout->addWidget(m_curves);
    layout->addStretch();
    layout->addLayout(buttonRow);
    setFocus();

    // Each change of the current row, by the user or by initTablesList(), refills the grid.
    connect(m_curves, &QListWidget::currentRowChanged, this, &AssociationsDialog::updateTable);
    connect(okButton, &QPushButton::clicked, this, &AssociationsDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &AssociationsDialog::close);
    connect(updateButton, &QPushButton::clicked, this, &AssociationsDialog::updateCurves);
}

// Row n of the list stands for curve n of this result. Items that are no data curves are passed
// over, so a row number is not an index into the layer.
QList<DataCurve *> AssociationsDialog::rowCurves() const
{
    QList<DataCurve *> curves;
    if (!m_layer)
        return curves;
    // Function curves and spectrograms take no columns; every data curve does, those of
    // error bars, vectors, bars, pies and boxes among them.
    for (int index = 0; index < m_layer->curves(); ++index) {
        if (auto *curve = dynamic_cast<DataCurve *>(m_layer->plotItem(index)))
            curves << curve;
    }
    return curves;
}

void AssociationsDialog::setGraph(Graph *layer)
{
    m_layer = layer;
    QStringList rows;
    // The association "Table1_A(X),Table1_B(Y)" becomes the row "Table1: A(X),B(Y)": the table
    // name moves to the front once and goes from each entry. associationFromRow() puts it back,
    // and applyAssociation() compares that result with the curve's own text, so the two
    // conversions must stay exact opposites.
    for (const DataCurve *curve : rowCurves()) {
        const QString table = curve->table() ? curve->table()->name() : QString();
        QString association = curve->plotAssociation();
        association.remove(table + QLatin1Char('_'));
        rows << table + QStringLiteral(": ") + association;
    }
    m_rows << rows;
    m_curves->addItems(rows);
    const int rowHeight =
        m_rows.isEmpty() ? 0 : m_curves->visualItemRect(m_curves->item(0)).height();
    // Room for one row more than there are: three curves of 20 pixels each allow 80 pixels.
    m_curves->setMaximumHeight((m_rows.size() + 1) * rowHeight);
}

void AssociationsDialog::initTablesList(const QWidgetList &tables, int curve)
{
    // Forgetting the shown worksheet makes updateTable() rebuild the grid even when the same one
    // comes up again, whose columns may differ by now.
    m_shownTable = nullptr;
    m_tables = tables;
    const int row = curve < 0 || curve >= m_curves->count() ? 0 : curve;
    if (m_curves->count() == 0)
        return;
    // The grid is built anew for the worksheets just given, also when the row stays current.
    if (m_curves->currentRow() == row)
        updateTable(row);
    else
        m_curves->setCurrentRow(row);
}

// With a function curve at index 0 and data curves at 1 and 2, index 2 gives row 1 and index 0
// gives -1.
int AssociationsDialog::rowOfCurve(int index) const
{
    auto *curve = m_layer ? dynamic_cast<DataCurve *>(m_layer->plotItem(index)) : nullptr;
    return curve ? int(rowCurves().indexOf(curve)) : -1;
}

// The name is what stands before the first colon of the row. The first window of that object name
// decides: if it is no Table, the cast gives null and no later window is tried.
Table *AssociationsDialog::tableOfRow(int row) const
{
    const QListWidgetItem *item = m_curves->item(row);
    if (!item)
        return nullptr;
    const QString name = item->text().split(QLatin1Char(':'), Qt::SkipEmptyParts).value(0);
    for (QWidget *window : m_tables) {
        if (window && window->objectName() == name)
            return qobject_cast<Table *>(window);
    }
    return nullptr;
}

void AssociationsDialog::updateTable(int row)
{
    Table *table = tableOfRow(row);
    if (!table)
        return;
    // Cells are built only when the worksheet changes. Rows of the same worksheet share them and
    // differ just in the checks, which updateChecks() sets below in either case.
    if (table != m_shownTable) {
        m_shownTable = table;
        m_tableName->setText(table->name());
        // The header items survive clearContents(); updateChecks() needs them, as it changes their
        // texts in place.
        m_grid->clearContents();
        const QStringList names = table->colNames();
        m_grid->setRowCount(table->numCols());
        for (int gridRow = 0; gridRow < m_grid->rowCount(); ++gridRow) {
            auto *name = new QTableWidgetItem(names.value(gridRow));
            name->setBackground(Qt::lightGray);
            // Enabled only: the name can be neither selected nor edited, and changeRowColumn()
            // reads it back as the column's name.
            name->setFlags(Qt::ItemIsEnabled);
            m_grid->setItem(gridRow, NameColumn, name);
            for (int column = XColumn; column <= FourthColumn; ++column) {
                auto *cell = new QTableWidgetItem;
                cell->setBackground(Qt::lightGray);
                m_grid->setItem(gridRow, column, cell);
                auto *check = new QCheckBox(m_grid);
                // The mouse alone sets a role, through the press that rewrites the row.
                check->setFocusPolicy(Qt::NoFocus);
                // The filter sees the mouse press before the check box does, so eventFilter()
                // decides whether the check changes at all.
                check->installEventFilter(this);
                m_grid->setCellWidget(gridRow, column, check);
            }
        }
    }
    updateChecks();
}

// Reads the current row's entries by position: X, Y, then either one error column or the two
// columns of a vector's end. For a row with A as X, B as Y and C as X error, the third grid column
// is checked at C, the X column at A, the Y column at B, and the fourth column stays empty.
void AssociationsDialog::updateChecks()
{
    const RowText row(m_rows.value(m_curves->currentRow()));
    const QStringList &entries = row.entries;
    // A pie or a box names one column, without a role: it is the curve's data, its Y.
    QString xName;
    QString yName = entries.value(0);
    if (entries.size() >= 2) {
        xName = without(entries.at(0), AssociationMark::x);
        yName = without(entries.at(1), AssociationMark::y);
    }
    // Two entries or fewer describe a plain curve, a pie or a box, which have no use for the last
    // two grid columns.
    const bool moreColumns = entries.size() > 2;
    m_grid->setColumnHidden(ThirdColumn, !moreColumns);
    m_grid->setColumnHidden(FourthColumn, !moreColumns);

    // At most one mode applies. It decides which of the last two columns may carry checks, so an
    // error name is never checked under the wrong direction.
    enum Mode { NoMode, XErrors, YErrors, Vectors } mode = NoMode;
    QString errName;
    QString endX;
    QString endY;
    const auto setHeaders = [this](const QString &third, const QString &fourth) {
        m_grid->horizontalHeaderItem(ThirdColumn)->setText(third);
        m_grid->horizontalHeaderItem(FourthColumn)->setText(fourth);
    };
    if (moreColumns) {
        const QString &third = entries.at(2);
        const QString fourth = entries.value(3);
        // The headers may still be those of a vector row shown before, so error rows set them
        // again.
        if (marksErrors(third))
            setHeaders(tr("xErr"), tr("yErr"));
        if (third.contains(AssociationMark::xErr)) {
            errName = without(third, AssociationMark::xErr);
            mode = XErrors;
        } else if (third.contains(AssociationMark::yErr)) {
            errName = without(third, AssociationMark::yErr);
            mode = YErrors;
        } else if (entries.size() > 3 && third.contains(AssociationMark::x)
                   && fourth.contains(AssociationMark::y)) {
            endX = without(third, AssociationMark::x);
            endY = without(fourth, AssociationMark::y);
            setHeaders(tr("xEnd"), tr("yEnd"));
            mode = Vectors;
        } else if (entries.size() > 3 && third.contains(AssociationMark::angle)
                   && fourth.contains(AssociationMark::magnitude)) {
            endX = without(third, AssociationMark::angle);
            endY = without(fourth, AssociationMark::magnitude);
            setHeaders(tr("Angle"), tr("Magn.", "Magnitude, vector length"));
            mode = Vectors;
        }
    }

    for (int gridRow = 0; gridRow < m_grid->rowCount(); ++gridRow) {
        const QTableWidgetItem *item = m_grid->item(gridRow, NameColumn);
        if (!item)
            continue;
        const QString name = item->text();
        // Indexed by GridColumn; the first value only fills the place of the name column. Names
        // that the row did not set are empty strings and match no named column.
        const bool checked[5] = {
            false, name == xName, name == yName,
            (mode == XErrors || mode == Vectors) && (name == errName || name == endX),
            (mode == YErrors || mode == Vectors) && (name == errName || name == endY)};
        // Setting checks from here rewrites no row, because rows change on a mouse press alone and
        // not on the state of a check.
        for (int column = XColumn; column <= FourthColumn; ++column) {
            if (auto *check = qobject_cast<QCheckBox *>(m_grid->cellWidget(gridRow, column)))
                check->setChecked(checked[column]);
        }
    }
}

// Makes the checks of a grid column behave like radio buttons. Returning true swallows the event,
// so the check box never toggles by itself; the new state is set here instead.
bool AssociationsDialog::eventFilter(QObject *object, QEvent *event)
{
    auto *check = qobject_cast<QCheckBox *>(object);
    if (!check)
        return QDialog::eventFilter(object, event);
    // The second press of a fast pair arrives as a double click, which a check box would otherwise
    // take as a press of its own.
    if (event->type() == QEvent::MouseButtonDblClick)
        return true;
    // Releases and other events go through. A release toggles nothing, since the check box has not
    // seen the press before it.
    if (event->type() != QEvent::MouseButtonPress)
        return false;
    // A role is moved to another column, never taken away.
    if (check->isChecked())
        return true;
    // The check does not know its place, so the grid is searched for the cell that holds it.
    for (int gridRow = 0; gridRow < m_grid->rowCount(); ++gridRow) {
        for (int column = XColumn; column <= FourthColumn; ++column) {
            if (m_grid->cellWidget(gridRow, column) != check)
                continue;
            // The old holder of the role is cleared first; clearing after the check is set would
            // clear the new one as well.
            uncheckColumn(column);
            check->setChecked(true);
            changeRowColumn(gridRow, column);
            return true;
        }
    }
    return true;
}

void AssociationsDialog::uncheckColumn(int column)
{
    for (int gridRow = 0; gridRow < m_grid->rowCount(); ++gridRow) {
        if (auto *check = qobject_cast<QCheckBox *>(m_grid->cellWidget(gridRow, column)))
            check->setChecked(false);
    }
}

// Replaces one entry of the current row by the pressed column's name and the role's mark, then
// updates the error bar rows that depend on it. Pressing X at column D turns "Table1: A(X),B(Y)"
// into "Table1: D(X),B(Y)". Both m_rows and the list text are written, as updateCurves() reads the
// one and tableOfRow() the other.
void AssociationsDialog::changeRowColumn(int row, int column)
{
    const int current = m_curves->currentRow();
    const QTableWidgetItem *item = m_grid->item(row, NameColumn);
    if (current < 0 || current >= m_rows.size() || !item)
        return;
    const QString oldText = m_rows.at(current);
    const QString name = item->text();
    RowText edited(oldText);
    QStringList &entries = edited.entries;
    bool changed = false;
    // A row of fewer entries than the role needs, a pie's or a box's, keeps them.
    const auto setEntry = [&](int index, const QString &mark) {
        // A curve of two entries has no entry 2 or 3, so a role it lacks is refused rather than
        // added.
        if (entries.size() < 2 || index >= entries.size())
            return false;
        entries[index] = name + mark;
        changed = true;
        return true;
    };
    switch (column) {
    case XColumn:
        setEntry(0, AssociationMark::x);
        break;
    case YColumn:
        setEntry(1, AssociationMark::y);
        break;
    case ThirdColumn:
        // The marks already in the row tell its kind: an angle mark means vectors by angle and
        // magnitude, one X mark means error bars, and two X marks mean vectors with an end-point.
        if (oldText.contains(AssociationMark::angle))
            setEntry(2, AssociationMark::angle);
        else if (oldText.count(AssociationMark::x) == 1) {
            if (setEntry(2, AssociationMark::xErr))
                uncheckColumn(FourthColumn);
        } else if (oldText.count(AssociationMark::x) == 2)
            setEntry(2, AssociationMark::x);
        break;
    case FourthColumn:
        if (oldText.contains(AssociationMark::magnitude))
            setEntry(3, AssociationMark::magnitude);
        else if (oldText.count(AssociationMark::x) == 1) {
            // Both error directions use entry 2, since a row of error bars has three entries.
            // Writing the Y mark there replaces an X error, and so the other column's check has to
            // go.
            if (setEntry(2, AssociationMark::yErr))
                uncheckColumn(ThirdColumn);
        } else if (oldText.count(AssociationMark::y) == 2)
            setEntry(3, AssociationMark::y);
        break;
    default:
        break;
    }
    if (!changed) {
        // The checks show the row as it still is.
        updateChecks();
        return;
    }

    // When "Table1: A(X),B(Y)" becomes "Table1: D(X),B(Y)", an error bar row that began with the
    // old text gets the new beginning and keeps its own third entry. The comma after the old text
    // makes sure that the Y entry matches whole.
    const QString newText = edited.text();
    // The error bars of an edited curve follow it: their rows are its row and their error
    // column. Only whole rows count, so that a worksheet whose name ends in this one's keeps
    // its rows.
    for (int other = 0; other < m_rows.size(); ++other) {
        const QString &text = m_rows.at(other);
        if (other == current || !text.startsWith(oldText + QLatin1Char(',')) || !marksErrors(text))
            continue;
        m_rows[other] =
            newText + QLatin1Char(',') + text.split(QLatin1Char(','), Qt::SkipEmptyParts).value(2);
        m_curves->item(other)->setText(m_rows.at(other));
    }
    m_rows[current] = newText;
    m_curves->item(current)->setText(newText);
}

// "Table1: A(X),B(Y)" gives "Table1_A(X),Table1_B(Y)", the form in which curves state their
// association.
QString AssociationsDialog::associationFromRow(const QString &text)
{
    const RowText row(text);
    QStringList names;
    for (const QString &entry : row.entries)
        names << row.table + QLatin1Char('_') + entry;
    return names.join(QLatin1Char(','));
}

void AssociationsDialog::updateCurves()
{
    if (!m_layer)
        return;
    const WaitCursor waitCursor;
    // The curves are taken before any changes, as a curve that loses its data leaves the
    // layer and the rows would no longer line up with what is left.
    const QList<DataCurve *> curves = rowCurves();
    // Rows are applied from the top. A curve that left the layer while an earlier row was applied
    // is skipped, as the layer no longer finds it.
    for (int row = 0; row < m_rows.size() && row < curves.size(); ++row) {
        if (m_layer->plotItemIndex(curves.at(row)) >= 0)
            applyAssociation(curves.at(row), associationFromRow(m_rows.at(row)));
    }
    m_layer->updatePlot();
}

// The kind of the curve decides how many entries are needed: three for error bars, four for
// vectors, two for the rest. Any other number leaves the curve as it is. Names keep their table
// prefix here, as in "Table1_A".
void AssociationsDialog::applyAssociation(DataCurve *curve, const QString &association)
{
    if (curve->plotAssociation() == association)
        return;
    const QStringList entries = association.split(QLatin1Char(','), Qt::SkipEmptyParts);
    const QString x = without(entries.value(0), AssociationMark::x);
    const QString y = without(entries.value(1), AssociationMark::y);
    if (auto *errorBars = dynamic_cast<QwtErrorPlotCurve *>(curve)) {
        if (entries.size() != 3)
            return;
        // Error bars take X and Y from their master, so the new names must belong to a curve of
        // the layer. Without one they keep their binding.
        DataCurve *master = m_layer->masterCurve(x, y);
        if (!master)
            return;
        // Direction and error column are set before the data is loaded, because loading has to
        // find the new choice.
        errorBars->setXErrors(association.contains(AssociationMark::xErr));
        errorBars->setTitle(without(entries.at(2), AssociationMark::xErr, AssociationMark::yErr));
        if (master == errorBars->masterCurve())
            errorBars->loadData();
        else
            errorBars->setMasterCurve(master);
    } else if (auto *vectors = dynamic_cast<VectorCurve *>(curve)) {
        if (entries.size() != 4)
            return;
        vectors->setXColumnName(x);
        vectors->setTitle(y);
        const QString endA = without(entries.at(2), AssociationMark::x, AssociationMark::angle);
        const QString endB = without(entries.at(3), AssociationMark::y, AssociationMark::magnitude);
        // New end columns go in through setVectorEnd(); if only X or Y changed, reloading is
        // enough.
        if (endA != vectors->endXColumnName() || endB != vectors->endYColumnName())
            vectors->setVectorEnd(endA, endB);
        else
            vectors->loadData();
    } else {
        if (entries.size() != 2)
            return;
        // The title holds the Y column's name, so setting it is what binds the curve to the new Y
        // column.
        curve->setXColumnName(x);
        curve->setTitle(y);
        curve->loadData();
    }
    m_layer->notifyChanges();
}

void AssociationsDialog::accept()
{
    updateCurves();
    QDialog::accept();
}
