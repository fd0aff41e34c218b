/*
 * Carries the commands and action wiring common to grid-shaped parts and leaves the cell
 * operations to virtual methods of the derived part. Triggered actions run slots, and those
 * defined here reach the selection through gridView(), asked anew in each call because it may be
 * null.
 */
#include "widgets/GridPart.h"

#include "core/ActionManager.h"
#include "widgets/GridPartView.h"
#include "widgets/WaitCursor.h"

#include <QAction>
#include <QIcon>
#include <QInputDialog>

GridPart::GridPart(const QString &name) : AbstractPart(name)
{ }

ActionManager *GridPart::registry(ActionManager *&registry, void (*init)())
{
    // init() has to store into the same variable that the parameter refers to, as the return reads
    // it again.
    if (!registry)
        init();
    return registry;
}

void GridPart::makeRegistry(ActionManager *&registry, const QString &title)
{
    if (!registry)
        registry = new ActionManager;
    // Runs for an existing registry too, which then takes the new title.
    registry->setTitle(title);
}

QIcon GridPart::sizedIcon(const char *file)
{
    QIcon icon;
    for (const char *size : {"16x16", "24x24", "32x32"})
        icon.addFile(QStringLiteral(":/%1/%2").arg(QLatin1String(size), QLatin1String(file)));
    return icon;
}

void GridPart::connectGridActions()
{
    // The table copies the action pointers, so the derived part must have created these actions
    // before the call. A second call would connect them again and run each command twice per
    // trigger.
    const struct {
        QAction *action;
        void (GridPart::*slot)();
    } connections[] = {
        {m_recalculateAction, &GridPart::recalculateSelectedCells},
        {m_selectAllAction, &GridPart::selectAll},
        {m_goToCellAction, &GridPart::goToCell},
        {m_dimensionsDialogAction, &GridPart::dimensionsDialog},
        {m_insertColumnsAction, &GridPart::insertEmptyColumns},
        {m_removeColumnsAction, &GridPart::removeSelectedColumns},
        {m_clearColumnsAction, &GridPart::clearSelectedColumns},
        {m_addColumnsAction, &GridPart::addColumns},
        {m_insertRowsAction, &GridPart::insertEmptyRows},
        {m_removeRowsAction, &GridPart::removeSelectedRows},
        {m_addRowsAction, &GridPart::addRows},
    };
    for (const auto &connection : connections)
        connect(connection.action, &QAction::triggered, this, connection.slot);
}

void GridPart::cutSelection()
{
    const GridPartView *view = gridView();
    if (!view || view->firstSelectedRow() < 0)
        return;
    WaitCursor wait;
    // Opened only after the selection check, so that no empty macro is started. Copying must
    // precede clearing, which would empty the cells to be copied.
    beginMacro(QObject::tr("%1: cut selected cell(s)").arg(name()));
    copySelection();
    clearSelectedCells();
    endMacro();
}

void GridPart::selectAll()
{
    if (GridPartView *view = gridView())
        view->selectAll();
}

void GridPart::goToCell()
{
    // An empty grid would give the dialogs a maximum of 0, below their minimum of 1.
    if (!gridView() || columnCount() < 1 || rowCount() < 1)
        return;
    bool ok = false;
    const int column = QInputDialog::getInt(nullptr, tr("Go to Cell"), tr("Enter column"), 1, 1,
                                            columnCount(), 1, &ok);
    if (!ok)
        return;
    const int row =
        QInputDialog::getInt(nullptr, tr("Go to Cell"), tr("Enter row"), 1, 1, rowCount(), 1, &ok);
    // The view may have gone while the dialogs ran.
    GridPartView *view = gridView();
    // The dialogs count from 1, the view from 0 and row first: column 3 and row 10 become
    // goToCell(9, 2).
    if (ok && view)
        view->goToCell(row - 1, column - 1);
}
