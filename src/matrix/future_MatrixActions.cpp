/*
 * Creates the actions of a matrix, gives them icons, connects them to the part and its view, and
 * assembles the menus that offer them. createActions() has to run first, because connectActions(),
 * setView() and the menu builders take the action members as already filled. The builders pass
 * their actions on to withActions(), and the context menu slots give pointers to those builders to
 * fillViewMenu(). The action manager is static, so one registry of names and shortcuts serves the
 * class rather than a single matrix.
 */
#include "matrix/future_Matrix.h"

#include "core/ActionManager.h"
#include "core/PartActionIcons.h"

#include <QAction>
#include <QMenu>

#include <initializer_list>

namespace {

//! \a menu, or a new one that the caller owns, with \a actions added in order; a null action
//! stands for a separator.
QMenu *withActions(QMenu *menu, std::initializer_list<QAction *> actions)
{
    // The new menu has no parent, so no Qt object deletes it on the caller's behalf.
    if (!menu)
        menu = new QMenu;
    // Adding an action to a menu does not transfer its ownership, so one action can sit in several
    // menus and outlive them. An action member that was still unset would show up here as a
    // separator. The column menu, for example, passes five entries with a null fourth: three
    // column actions, a separator, then the coordinates.
    for (QAction *action : actions) {
        if (action)
            menu->addAction(action);
        else
            menu->addSeparator();
    }
    return menu;
}

} // namespace

ActionManager *future::Matrix::s_actionManager = nullptr;

// Passes both the static pointer and the function that fills it, so callers go through here
// instead of reading s_actionManager themselves.
ActionManager *future::Matrix::actionManager()
{
    return registry(s_actionManager, &Matrix::initActionManager);
}

void future::Matrix::initActionManager()
{
    // The registry has to exist before the temporary matrix does, since createActions() asks
    // actionManager() for it.
    makeRegistry(s_actionManager, tr("Matrix"));
    // Its actions register every name with the default shortcuts before a real part's do.
    delete new Matrix;
}

// Works from two static tables that hold pointers to members, not to actions, so one copy of each
// serves every matrix and is applied to this one through the member pointers. QT_TR_NOOP only
// marks a text for translation and leaves the string as it is. A new action needs a row in the
// first table; a row in the second is optional, and transpose, for one, has none.
void future::Matrix::createActions()
{
    using Entry = ActionManager::Entry<Matrix>;
    // The controls action keeps its text untranslated until a view names it.
    static const Entry entries[] = {
        {&Matrix::m_cutAction, "cut_selection", QT_TR_NOOP("Cu&t"), nullptr, nullptr},
        {&Matrix::m_copyAction, "copy_selection", QT_TR_NOOP("&Copy"), nullptr, nullptr},
        {&Matrix::m_pasteAction, "paste_into_selection", QT_TR_NOOP("Past&e"), nullptr, nullptr},
        {&Matrix::m_clearAction, "clear_selection", QT_TR_NOOP("Clea&r"), "clear selection",
         nullptr},
        {&Matrix::m_editFormulaAction, "set_formula", QT_TR_NOOP("Assign &Formula"), nullptr,
         QT_TR_NOOP("Alt+Q")},
        {&Matrix::m_recalculateAction, "recalculate", QT_TR_NOOP("Recalculate"), nullptr,
         QT_TR_NOOP("Ctrl+Return")},
        {&Matrix::m_toggleTabBarAction, "toggle_tabbar", "Show/Hide Controls", nullptr,
         QT_TR_NOOP("F12"), false},
        {&Matrix::m_selectAllAction, "select_all", QT_TR_NOOP("Select All"), nullptr, nullptr},
        {&Matrix::m_clearMatrixAction, "clear_matrix", QT_TR_NOOP("Clear Matrix"), nullptr,
         nullptr},
        {&Matrix::m_goToCellAction, "go_to_cell", QT_TR_NOOP("&Go to Cell"), nullptr,
         QT_TR_NOOP("Ctrl+Alt+G")},
        {&Matrix::m_transposeAction, "transpose", QT_TR_NOOP("&Transpose"), nullptr, nullptr},
        {&Matrix::m_mirrorHorizontallyAction, "mirror_horizontally",
         QT_TR_NOOP("Mirror &Horizontally"), nullptr, nullptr},
        {&Matrix::m_mirrorVerticallyAction, "mirror_vertically", QT_TR_NOOP("Mirror &Vertically"),
         nullptr, nullptr},
        {&Matrix::m_importImageAction, "import_image", QT_TR_NOOP("&Import Image"),
         "import image as matrix", nullptr},
        {&Matrix::m_duplicateAction, "duplicate", QT_TR_NOOP("&Duplicate"), "duplicate matrix",
         nullptr},
        {&Matrix::m_dimensionsDialogAction, "dimensions_dialog", QT_TR_NOOP("&Dimensions"),
         "matrix size", nullptr},
        {&Matrix::m_editCoordinatesAction, "edit_coordinates", QT_TR_NOOP("Set &Coordinates"),
         nullptr, nullptr},
        {&Matrix::m_editFormatAction, "edit_format", QT_TR_NOOP("Set Display &Format"), nullptr,
         nullptr},
        {&Matrix::m_insertColumnsAction, "insert_columns", QT_TR_NOOP("&Insert Empty Columns"),
         nullptr, nullptr},
        {&Matrix::m_removeColumnsAction, "remove_columns", QT_TR_NOOP("Remo&ve Columns"), nullptr,
         nullptr},
        {&Matrix::m_clearColumnsAction, "clear_columns", QT_TR_NOOP("Clea&r Columns"), nullptr,
         nullptr},
        {&Matrix::m_addColumnsAction, "add_columns", QT_TR_NOOP("&Add Columns"), nullptr, nullptr},
        {&Matrix::m_insertRowsAction, "insert_rows", QT_TR_NOOP("&Insert Empty Rows"), nullptr,
         nullptr},
        {&Matrix::m_removeRowsAction, "remove_rows", QT_TR_NOOP("Remo&ve Rows"), nullptr, nullptr},
        {&Matrix::m_clearRowsAction, "clear_rows", QT_TR_NOOP("Clea&r Rows"), nullptr, nullptr},
        {&Matrix::m_addRowsAction, "add_rows", QT_TR_NOOP("&Add Rows"), nullptr, nullptr},
    };
    // Must come before the icon loop, which dereferences the members without a check. A member
    // listed among the icons but not among the entries would be used unset.
    actionManager()->createActions(this, entries);

    // A resource path is one pixmap; a bare file name stands for its 16x16 and 32x32
    // drawings, which the matrix shares with the worksheet.
    static const struct {
        QAction *Matrix::*member;
        const char *icon;
    } icons[] = {
        {&Matrix::m_cutAction, ":/cut.xpm"},
        {&Matrix::m_copyAction, ":/copy.xpm"},
        {&Matrix::m_pasteAction, ":/paste.xpm"},
        {&Matrix::m_clearAction, "clear.png"},
        {&Matrix::m_editFormulaAction, "fx.png"},
        {&Matrix::m_recalculateAction, "recalculate.png"},
        {&Matrix::m_toggleTabBarAction, "table_options.png"},
        {&Matrix::m_selectAllAction, "select_all.png"},
        {&Matrix::m_clearMatrixAction, "clear_table.png"},
        {&Matrix::m_goToCellAction, "go_to_cell.png"},
        {&Matrix::m_duplicateAction, ":/matrix/duplicate.svg"},
        {&Matrix::m_dimensionsDialogAction, ":/resize.xpm"},
        {&Matrix::m_insertColumnsAction, "insert_column.png"},
        {&Matrix::m_removeColumnsAction, "remove_column.png"},
        {&Matrix::m_clearColumnsAction, "clear_column.png"},
        {&Matrix::m_addColumnsAction, "add_columns.png"},
        {&Matrix::m_insertRowsAction, "insert_row.png"},
        {&Matrix::m_removeRowsAction, "remove_row.png"},
        {&Matrix::m_clearRowsAction, "clear_row.png"},
        {&Matrix::m_addRowsAction, "add_rows.png"},
    };
    for (const auto &look : icons)
        (this->*look.member)->setIcon(PartActionIcons::icon(QLatin1String(look.icon)));
}

// Connects the actions whose receiver is the matrix itself. The one that toggles the tab bar is
// absent because its receiver is the view, so setView() connects it.
void future::Matrix::connectActions()
{
    connectGridActions();
    // Not static, unlike the tables in createActions(): it holds the action pointers of this very
    // matrix, and a static table would keep those of the first one.
    const struct {
        QAction *action;
        // The slots take no argument, so the checked flag that triggered() carries is dropped.
        void (Matrix::*slot)();
    } connections[] = {
        {m_cutAction, &Matrix::cutSelection},
        {m_copyAction, &Matrix::copySelection},
        {m_pasteAction, &Matrix::pasteIntoSelection},
        {m_editFormulaAction, &Matrix::editFormula},
        {m_editCoordinatesAction, &Matrix::editCoordinates},
        {m_editFormatAction, &Matrix::editFormat},
        {m_clearAction, &Matrix::clearSelectedCells},
        {m_clearMatrixAction, &Matrix::clear},
        {m_transposeAction, &Matrix::transpose},
        {m_mirrorHorizontallyAction, &Matrix::mirrorHorizontally},
        {m_mirrorVerticallyAction, &Matrix::mirrorVertically},
        {m_importImageAction, &Matrix::importImageDialog},
        {m_duplicateAction, &Matrix::duplicate},
        {m_clearRowsAction, &Matrix::clearSelectedRows},
    };
    for (const auto &connection : connections)
        connect(connection.action, &QAction::triggered, this, connection.slot);
}

// Gives the view that setView() stored as its grid base class; it can be null.
GridPartView *future::Matrix::gridView() const
{
    return m_view;
}

// Stores the view, then ties the actions to it in both directions: the view receives the actions
// and their shortcuts, and its signals come back to the slots of this class. Call it once for each
// view, because the connections are not unique: a second call with the same view would toggle the
// tab bar twice for one trigger.
void future::Matrix::setView(MatrixView *view)
{
    m_view = view;
    // A null view is stored too, which clears the pointer, but there is nothing to connect.
    if (!view)
        return;
    connect(m_toggleTabBarAction, &QAction::triggered, view, &MatrixView::toggleControlTabBar);
    // The duplicate action is left out, so the view does not carry it; createContextMenu() offers
    // it instead.
    const QList<QAction *> viewActions{
        m_cutAction,
        m_copyAction,
        m_pasteAction,
        m_editFormulaAction,
        m_editCoordinatesAction,
        m_editFormatAction,
        m_clearAction,
        m_recalculateAction,
        m_toggleTabBarAction,
        m_selectAllAction,
        m_clearMatrixAction,
        m_transposeAction,
        m_mirrorHorizontallyAction,
        m_mirrorVerticallyAction,
        m_goToCellAction,
        m_dimensionsDialogAction,
        m_importImageAction,
        m_insertColumnsAction,
        m_removeColumnsAction,
        m_clearColumnsAction,
        m_insertRowsAction,
        m_removeRowsAction,
        m_clearRowsAction,
        m_addColumnsAction,
        m_addRowsAction,
    };
    // Each matrix window has its own actions with the same shortcuts: bound to the window
    // that has the focus, they never compete with those of the others.
    for (QAction *action : viewActions)
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The shortcut context set above is judged by the widgets an action was added to. Adding the
    // actions to the view is therefore what makes their keys work while the view or one of its
    // children has the focus.
    view->addActions(viewActions);
    connect(view, &MatrixView::controlTabBarStatusChanged, this, &Matrix::adjustTabBarAction);
    connect(view, &MatrixView::cellContextMenuRequested, this, &Matrix::showMatrixViewContextMenu);
    connect(view, &MatrixView::columnContextMenuRequested, this,
            &Matrix::showMatrixViewColumnContextMenu);
    connect(view, &MatrixView::rowContextMenuRequested, this,
            &Matrix::showMatrixViewRowContextMenu);
    // Sets the first text by hand, without asking the view, on the footing that its controls start
    // out visible. Later changes arrive through controlTabBarStatusChanged.
    adjustTabBarAction(true);
}

// The text names what the next trigger will do, not the present state: visible controls give "Hide
// Controls".
void future::Matrix::adjustTabBarAction(bool visible)
{
    m_toggleTabBarAction->setText(visible ? tr("Hide Controls") : tr("Show Controls"));
}

// This builder and the three after it share one signature because fillViewMenu() receives them as
// member pointers; changing one means changing them all. A null menu makes withActions() create
// one.
QMenu *future::Matrix::createSelectionMenu(QMenu *menu)
{
    return withActions(menu, {m_cutAction, m_copyAction, m_pasteAction, m_clearAction});
}

QMenu *future::Matrix::createColumnMenu(QMenu *menu)
{
    return withActions(menu, {m_insertColumnsAction, m_removeColumnsAction, m_clearColumnsAction,
                              nullptr, m_editCoordinatesAction});
}

QMenu *future::Matrix::createRowMenu(QMenu *menu)
{
    return withActions(menu, {m_insertRowsAction, m_removeRowsAction, m_clearRowsAction, nullptr,
                              m_editCoordinatesAction});
}

QMenu *future::Matrix::createMatrixMenu(QMenu *menu)
{
    return withActions(menu, {m_toggleTabBarAction, nullptr, m_selectAllAction, m_clearMatrixAction,
                              nullptr, m_editFormulaAction, m_recalculateAction, nullptr,
                              m_editFormatAction, nullptr, m_goToCellAction});
}

// The menu can live on the stack because exec() returns only once it is closed. Its actions belong
// elsewhere and survive it.
void future::Matrix::showMatrixViewContextMenu(const QPoint &position)
{
    QMenu menu;
    // The builders are listed in menu order, selection entries before those for the whole matrix.
    // When fillViewMenu() returns false, no menu appears.
    if (!fillViewMenu(menu, {&Matrix::createSelectionMenu, &Matrix::createMatrixMenu}))
        return;
    menu.addSeparator();
    // exec() expects global screen coordinates, so the view's signal has to deliver the position
    // in those and not relative to the widget.
    menu.exec(position);
}

void future::Matrix::showMatrixViewColumnContextMenu(const QPoint &position)
{
    QMenu menu;
    if (fillViewMenu(menu, {&Matrix::createColumnMenu}))
        menu.exec(position);
}

void future::Matrix::showMatrixViewRowContextMenu(const QPoint &position)
{
    QMenu menu;
    if (fillViewMenu(menu, {&Matrix::createRowMenu}))
        menu.exec(position);
}

// Extends the menu of the base class instead of building one, so the common entries stay on top.
// The result is used unchecked and must not be null.
QMenu *future::Matrix::createContextMenu() const
{
    QMenu *menu = AbstractPart::createContextMenu();
    menu->addSeparator();
    menu->addAction(m_duplicateAction);
    return menu;
}

// Needs an existing menu: the title is set before withActions() could replace a null one, and its
// return value is ignored. The part always reports that it has a project menu.
bool future::Matrix::fillProjectMenu(QMenu *menu)
{
    menu->setTitle(tr("&Matrix"));
    withActions(menu, {m_toggleTabBarAction, nullptr, m_editCoordinatesAction,
                       m_dimensionsDialogAction, m_editFormatAction, nullptr, m_editFormulaAction,
                       m_recalculateAction, nullptr, m_clearMatrixAction, m_transposeAction,
                       m_mirrorHorizontallyAction, m_mirrorVerticallyAction, nullptr,
                       m_importImageAction, nullptr, m_goToCellAction});
    return true;
}
