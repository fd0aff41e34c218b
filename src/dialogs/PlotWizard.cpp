/*
 * Collects curve descriptions as lines of text and turns them into plots when the dialog is
 * accepted. The text of a list entry is the whole record of a curve: the role buttons append a
 * column name and its tag through addColumn(), after a refusal function has examined the text, and
 * accept() reads the same text back to sort the entries. 2D curves leave by the plot() signal,
 * while 3D plots are made through the parent widget as a PlotWizardHost. The separators, the tags
 * and the order in which columns may be added therefore form one format that writers and readers
 * must share.
 */
#include "dialogs/PlotWizard.h"

#include "core/AssociationMark.h"
#include "dialogs/PlotWizardHost.h"
#include "plot3d/Graph3D.h"
#include "table/Table.h"
#include "widgets/MessageBoxHook.h"
#include "widgets/WaitCursor.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// An entry is the worksheet's name and this, then its columns with their tags between these.
const QString worksheetEnd = QStringLiteral(": ");
// taggedColumn() splits at this whole string but masterCurve() at the comma alone, so a change
// here must keep both in step.
const QString columnSeparator = QStringLiteral(", ");

// Either direction counts, which limits an entry to one error column in errorRefusal().
bool hasErrorColumn(const QString &text)
{
    return text.contains(AssociationMark::xErr) || text.contains(AssociationMark::yErr);
}

// What each role refuses, by the entry's text: the message, or nothing.

QString xRefusal(const QString &text)
{
    return text.contains(AssociationMark::x)
               ? PlotWizard::tr("You have already defined a X column!")
               : QString();
}

// A Z column is no obstacle, so Y may follow Z; readers must find columns by tag, not by position.
QString yRefusal(const QString &text)
{
    if (!text.contains(AssociationMark::x))
        return PlotWizard::tr("You must define a X column first!");
    if (text.contains(AssociationMark::y))
        return PlotWizard::tr("You have already defined a Y column!");
    return {};
}

// Y is not required here: an entry with X and Z alone is a ribbon in accept().
QString zRefusal(const QString &text)
{
    if (hasErrorColumn(text))
        return PlotWizard::tr("This kind of curve is not handled by Kelvaro!");
    if (!text.contains(AssociationMark::x))
        return PlotWizard::tr("You must define a X column first!");
    if (text.contains(AssociationMark::z))
        return PlotWizard::tr("You have already defined a Z column!");
    return {};
}

// Once an error column is in, all the refusal functions turn down further columns: X and Y are
// already there, and Z and a second error column are refused. The error column is thus the last
// one, which masterCurve() relies on.
QString errorRefusal(const QString &text)
{
    if (text.contains(AssociationMark::z))
        return PlotWizard::tr("This kind of curve is not handled by Kelvaro!");
    if (!text.contains(AssociationMark::x))
        return PlotWizard::tr("You must define a X column first!");
    if (!text.contains(AssociationMark::y))
        return PlotWizard::tr("You must define a Y column first!");
    if (hasErrorColumn(text))
        return PlotWizard::tr("You have already defined an error-bars column!");
    return {};
}

QString worksheetOf(const QString &text)
{
    // Takes the text before the first colon: "Table1: " gives "Table1".
    return text.section(QLatin1Char(':'), 0, 0);
}

//! The full name of the column tagged \a tag in the entry \a text; empty when none is.
QString taggedColumn(const QString &text, const QString &tag)
{
    // Skips the worksheet's name, so that only columns are compared. If B carries the tag asked
    // for in an entry of "Table1", the result is "Table1_B"; an entry with no columns yet splits
    // into nothing and gives an empty string.
    const int start = text.indexOf(worksheetEnd) + worksheetEnd.size();
    for (const QString &part : text.mid(start).split(columnSeparator, Qt::SkipEmptyParts)) {
        if (part.endsWith(tag))
            return worksheetOf(text) + QLatin1Char('_') + part.chopped(tag.size());
    }
    return {};
}

//! The entry without its last column: the curve that an error column belongs to.
QString masterCurve(const QString &text)
{
    // Splitting at the bare comma leaves the space at the head of each following part, so the join
    // restores the text exactly. The result equals the entry of the same curve without error bars,
    // and accept() can recognise the two as duplicates. The text must have at least one part, or
    // removeLast() has nothing to remove.
    QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    parts.removeLast();
    return parts.join(QLatin1Char(','));
}

//! A 3D plot for each of the entries \a curves whose worksheet \a main still holds: \a plot
//! makes it from the worksheet and the entry, or gives null where the entry's columns are gone.
template <typename MakePlot>
void plotEach(PlotWizardHost *main, const QStringList &curves, MakePlot plot)
{
    // A null host is a parent that cannot make 3D plots; the entries are then dropped silently.
    if (!main || curves.isEmpty())
        return;
    const WaitCursor wait;
    for (const QString &text : curves) {
        // A worksheet that is gone skips its own entry only, and the remaining ones are still
        // plotted.
        Table *table = main->table(worksheetOf(text) + QLatin1Char('_'));
        if (!table)
            continue;
        if (Graph3D *made = plot(table, text))
            made->update();
    }
}

void warnNoCurve()
{
    MessageBoxHook::show(QMessageBox::Warning, nullptr, PlotWizard::tr("Error"),
                         PlotWizard::tr("You must add a new curve first!"));
}

QPushButton *button(const char *name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    // Push buttons in a dialog are auto-default unless told otherwise, and the focused one would
    // then take Enter from the default button.
    b->setAutoDefault(false);
    return b;
}

//! A role button: its label behind an arrow.
QPushButton *roleButton(const char *name, const QString &label, QWidget *parent)
{
    return button(name, QStringLiteral("<->") + label, parent);
}

} // namespace

PlotWizard::PlotWizard(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags),
      m_tablesBox(new QComboBox(this)),
      m_columnsList(new QListWidget(this)),
      m_curvesList(new QListWidget(this))
{
    setWindowTitle(tr("Select Columns to Plot"));
    setSizeGripEnabled(true);
    m_tablesBox->setObjectName(QStringLiteral("tablesBox"));
    m_columnsList->setObjectName(QStringLiteral("columnsList"));
    m_curvesList->setObjectName(QStringLiteral("curvesList"));

    QPushButton *xButton = roleButton("xButton", tr("&X"), this);
    QPushButton *yButton = roleButton("yButton", tr("&Y"), this);
    QPushButton *zButton = roleButton("zButton", tr("&Z"), this);
    QPushButton *xErrButton = roleButton("xErrButton", tr("x&Err"), this);
    QPushButton *yErrButton = roleButton("yErrButton", tr("yE&rr"), this);
    QPushButton *newCurveButton = button("newCurveButton", tr("&New curve"), this);
    QPushButton *deleteCurveButton = button("deleteCurveButton", tr("&Delete curve"), this);
    QPushButton *plotButton = button("plotButton", tr("&Plot"), this);
    QPushButton *closeButton = button("closeButton", tr("&Close"), this);
    // Enter adds a curve entry, whichever control has the focus.
    newCurveButton->setDefault(true);

    auto *roles = new QGridLayout;
    roles->addWidget(xButton, 0, 0);
    roles->addWidget(xErrButton, 0, 1);
    roles->addWidget(yButton, 1, 0);
    roles->addWidget(yErrButton, 1, 1);
    roles->addWidget(zButton, 2, 0);
    // The empty fourth row takes the spare height, which keeps the role buttons together at the
    // top.
    roles->setRowStretch(3, 1);

    auto *curveButtons = new QHBoxLayout;
    curveButtons->addWidget(newCurveButton);
    curveButtons->addWidget(deleteCurveButton);

    auto *controls = new QVBoxLayout;
    controls->addLayout(roles);
    controls->addStretch();
    controls->addLayout(curveButtons);

    auto *group = new QGroupBox(this);
    auto *grid = new QGridLayout(group);
    grid->addWidget(new QLabel(tr("Worksheet"), group), 0, 0);
    grid->addWidget(m_tablesBox, 0, 1);
    grid->addWidget(m_columnsList, 1, 0);
    // Installing the layouts moves the buttons, the worksheet box and the columns list from the
    // dialog to the group box, which then owns them.
    grid->addLayout(controls, 1, 1);

    auto *bottomRow = new QHBoxLayout;
    bottomRow->addStretch();
    bottomRow->addWidget(plotButton);
    bottomRow->addWidget(closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(m_curvesList);
    layout->addLayout(bottomRow);

    // textActivated comes only from a choice by the user. Filling the box in insertTablesList()
    // does not list any columns; the caller has to do that for the first worksheet.
    connect(m_tablesBox, &QComboBox::textActivated, this, &PlotWizard::changeColumnsList);
    connect(plotButton, &QPushButton::clicked, this, &PlotWizard::accept);
    connect(closeButton, &QPushButton::clicked, this, &PlotWizard::reject);
    connect(newCurveButton, &QPushButton::clicked, this, &PlotWizard::addCurve);
    connect(deleteCurveButton, &QPushButton::clicked, this, &PlotWizard::removeCurve);
    connect(xButton, &QPushButton::clicked, this, &PlotWizard::addXCol);
    connect(yButton, &QPushButton::clicked, this, &PlotWizard::addYCol);
    connect(zButton, &QPushButton::clicked, this, &PlotWizard::addZCol);
    connect(xErrButton, &QPushButton::clicked, this, &PlotWizard::addXErrCol);
    connect(yErrButton, &QPushButton::clicked, this, &PlotWizard::addYErrCol);
}

// Null when there is no parent or it does not implement the interface; plotEach() checks for this
// before anything uses the host.
PlotWizardHost *PlotWizard::host() const
{
    return dynamic_cast<PlotWizardHost *>(parentWidget());
}

QSize PlotWizard::sizeHint() const
{
    return {350, 400};
}

void PlotWizard::insertTablesList(const QStringList &tables)
{
    m_tablesBox->addItems(tables);
}

// Only stores the names; the visible list changes with the next changeColumnsList().
void PlotWizard::setColumnsList(const QStringList &fullNames)
{
    m_columns = fullNames;
}

void PlotWizard::changeColumnsList(const QString &table)
{
    // The whole worksheet name and its "_": Table1 must not list the columns of Table12.
    const QString prefix = table + QLatin1Char('_');
    QStringList names;
    for (const QString &name : qAsConst(m_columns)) {
        // The list shows "A" for "Table1_A"; taggedColumn() puts the worksheet's name back when
        // plotting.
        if (name.startsWith(prefix))
            names << name.mid(prefix.size());
    }
    setColumnsListBoxContents(names);
}

void PlotWizard::setColumnsListBoxContents(const QStringList &names)
{
    m_columnsList->clear();
    m_columnsList->addItems(names);
    // Preselects a column so that a role button works at once. With no names there is no current
    // item, and addColumn() then does nothing.
    m_columnsList->setCurrentRow(0);
}

void PlotWizard::addCurve()
{
    // The constructor adds the entry to the list, which owns it. Making it current directs the
    // next role button to it.
    auto *entry = new QListWidgetItem(m_tablesBox->currentText() + worksheetEnd, m_curvesList);
    m_curvesList->setCurrentItem(entry);
}

void PlotWizard::removeCurve()
{
    // Deleting an item also takes it out of its list, and with no current item this deletes null,
    // which is harmless.
    delete m_curvesList->currentItem();
}

// Appends the selected column to the current entry unless refusal returns a message; an empty
// message means the column is allowed. Starting from "Table1: ", X with column A gives "Table1: A"
// plus the X tag, and Y with B then adds ", B" plus the Y tag.
void PlotWizard::addColumn(const QString &tag, QString (*refusal)(const QString &))
{
    if (m_curvesList->count() == 0) {
        warnNoCurve();
        return;
    }
    QListWidgetItem *entry = m_curvesList->currentItem();
    const QListWidgetItem *column = m_columnsList->currentItem();
    if (!entry || !column)
        return;
    const QString text = entry->text();
    const QString message = refusal(text);
    if (!message.isEmpty()) {
        MessageBoxHook::show(QMessageBox::Warning, this, tr("Error"), message);
        return;
    }
    // The X column comes first, right after the worksheet's name.
    entry->setText(text + (tag == AssociationMark::x ? QString() : columnSeparator) + column->text()
                   + tag);
}

void PlotWizard::addXCol()
{
    addColumn(AssociationMark::x, xRefusal);
}

void PlotWizard::addYCol()
{
    addColumn(AssociationMark::y, yRefusal);
}

void PlotWizard::addZCol()
{
    addColumn(AssociationMark::z, zRefusal);
}

void PlotWizard::addXErrCol()
{
    addColumn(AssociationMark::xErr, errorRefusal);
}

void PlotWizard::addYErrCol()
{
    addColumn(AssociationMark::yErr, errorRefusal);
}

// Sorts all entries before plotting any, so one incomplete entry leaves the dialog open with
// nothing plotted. Identical entries are plotted once.
void PlotWizard::accept()
{
    if (m_curvesList->count() == 0) {
        warnNoCurve();
        return;
    }
    QStringList curves2D;
    QStringList curves3D;
    QStringList ribbons;
    for (int row = 0; row < m_curvesList->count(); ++row) {
        const QString text = m_curvesList->item(row)->text();
        // An entry with an X column alone, or with no column yet, describes no curve.
        if (!text.contains(AssociationMark::y) && !text.contains(AssociationMark::z)) {
            MessageBoxHook::show(QMessageBox::Critical, this, tr("Error"),
                                 tr("Please define a Y column for the following curve")
                                     + QStringLiteral(":\n\n") + text);
            return;
        }
        if (text.contains(AssociationMark::z)) {
            // With both Y and Z the entry is a trajectory, with Z alone a ribbon.
            QStringList &plots = text.contains(AssociationMark::y) ? curves3D : ribbons;
            if (!plots.contains(text))
                plots << text;
        } else if (hasErrorColumn(text)) {
            // Error bars need their curve, which goes in front of them.
            const QString master = masterCurve(text);
            // The curve may already be there from its own entry or from another error column on
            // it, and must not be drawn twice.
            if (!curves2D.contains(master))
                curves2D.prepend(master);
            if (!curves2D.contains(text))
                curves2D << text;
        } else if (!curves2D.contains(text)) {
            // Prepending keeps plain curves ahead of all error entries, in reverse order of the
            // list. Rows P, then Q with errors, then R give R, Q, P, Q with errors.
            curves2D.prepend(text);
        }
    }
    if (!curves2D.isEmpty())
        emit plot(curves2D);
    plotTrajectories(curves3D);
    plotRibbons(ribbons);
    QDialog::accept();
}

void PlotWizard::plotTrajectories(const QStringList &curves) const
{
    PlotWizardHost *main = host();
    plotEach(main, curves, [main](Table *table, const QString &text) -> Graph3D * {
        // Each column in the role it was given, whatever order it was given in.
        const int x = table->colIndex(taggedColumn(text, AssociationMark::x));
        const int y = table->colIndex(taggedColumn(text, AssociationMark::y));
        const int z = table->colIndex(taggedColumn(text, AssociationMark::z));
        // Checked before newPlot3D(), so that a missing column does not leave an empty plot
        // behind.
        if (x < 0 || y < 0 || z < 0)
            return nullptr;
        Graph3D *plot = main->newPlot3D();
        plot->addData(table, x, y, z, 1);
        return plot;
    });
}

void PlotWizard::plotRibbons(const QStringList &curves) const
{
    PlotWizardHost *main = host();
    plotEach(main, curves, [main](Table *table, const QString &text) -> Graph3D * {
        const QString x = taggedColumn(text, AssociationMark::x);
        const QString z = taggedColumn(text, AssociationMark::z);
        // The indexes serve only to check that the columns exist; this addData() takes the full
        // names.
        if (table->colIndex(x) < 0 || table->colIndex(z) < 0)
            return nullptr;
        Graph3D *plot = main->newPlot3D();
        plot->addData(table, x, z);
        return plot;
    });
}
