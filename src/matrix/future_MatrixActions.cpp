#include "matrix/future_Matrix.h"

#include "core/ActionManager.h"

#include <QAction>
#include <QIcon>
#include <QMenu>

ActionManager *future::Matrix::s_actionManager = nullptr;

ActionManager *future::Matrix::actionManager()
{
    if (!s_actionManager)
        initActionManager();
    return s_actionManager;
}

void future::Matrix::initActionManager()
{
    if (!s_actionManager)
        s_actionManager = new ActionManager;
    s_actionManager->setTitle(tr("Matrix"));
    // Its actions register every name with the default shortcuts before a real part's do.
    delete new Matrix;
}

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
    actionManager()->createActions(this, entries);

    // The clipboard commands look as they do in every program of the desktop; the rest have
    // drawings of their own, one scalable file for every size.
    static const struct {
        QAction *Matrix::*member;
        const char *name;
    } themedIcons[] = {
        {&Matrix::m_cutAction, "edit-cut"},
        {&Matrix::m_copyAction, "edit-copy"},
        {&Matrix::m_pasteAction, "edit-paste"},
        {&Matrix::m_clearAction, "edit-clear"},
    },
      drawnIcons[] = {
          {&Matrix::m_editFormulaAction, "fx"},
          {&Matrix::m_recalculateAction, "recalculate"},
          {&Matrix::m_toggleTabBarAction, "table_options"},
          {&Matrix::m_selectAllAction, "select_all"},
          {&Matrix::m_clearMatrixAction, "clear_table"},
          {&Matrix::m_goToCellAction, "go_to_cell"},
          {&Matrix::m_duplicateAction, "duplicate"},
          {&Matrix::m_dimensionsDialogAction, "resize"},
          {&Matrix::m_insertColumnsAction, "insert_column"},
          {&Matrix::m_removeColumnsAction, "remove_column"},
          {&Matrix::m_clearColumnsAction, "clear_column"},
          {&Matrix::m_addColumnsAction, "add_columns"},
          {&Matrix::m_insertRowsAction, "insert_row"},
          {&Matrix::m_removeRowsAction, "remove_row"},
          {&Matrix::m_clearRowsAction, "clear_row"},
          {&Matrix::m_addRowsAction, "add_rows"},
      };
    for (const auto &icon : themedIcons)
        (this->*icon.member)->setIcon(QIcon::fromTheme(QLatin1String(icon.name)));
    for (const auto &icon : drawnIcons)
        (this->*icon.member)
            ->setIcon(QIcon(QStringLiteral(":/matrix/%1.svg").arg(QLatin1String(icon.name))));
}

void future::Matrix::connectActions()
{
    const struct {
        QAction *action;
        void (Matrix::*slot)();
    } connections[] = {
        {m_cutAction, &Matrix::cutSelection},
        {m_copyAction, &Matrix::copySelection},
        {m_pasteAction, &Matrix::pasteIntoSelection},
        {m_editFormulaAction, &Matrix::editFormula},
        {m_editCoordinatesAction, &Matrix::editCoordinates},
        {m_editFormatAction, &Matrix::editFormat},
        {m_clearAction, &Matrix::clearSelectedCells},
        {m_recalculateAction, &Matrix::recalculateSelectedCells},
        {m_selectAllAction, &Matrix::selectAll},
        {m_clearMatrixAction, &Matrix::clear},
        {m_transposeAction, &Matrix::transpose},
        {m_mirrorHorizontallyAction, &Matrix::mirrorHorizontally},
        {m_mirrorVerticallyAction, &Matrix::mirrorVertically},
        {m_goToCellAction, &Matrix::goToCell},
        {m_dimensionsDialogAction, &Matrix::dimensionsDialog},
        {m_importImageAction, &Matrix::importImageDialog},
        {m_duplicateAction, &Matrix::duplicate},
        {m_insertColumnsAction, &Matrix::insertEmptyColumns},
        {m_removeColumnsAction, &Matrix::removeSelectedColumns},
        {m_clearColumnsAction, &Matrix::clearSelectedColumns},
        {m_insertRowsAction, &Matrix::insertEmptyRows},
        {m_removeRowsAction, &Matrix::removeSelectedRows},
        {m_clearRowsAction, &Matrix::clearSelectedRows},
        {m_addColumnsAction, &Matrix::addColumns},
        {m_addRowsAction, &Matrix::addRows},
    };
    for (const auto &connection : connections)
        connect(connection.action, &QAction::triggered, this, connection.slot);
}

void future::Matrix::setView(MatrixView *view)
{
    m_view = view;
    if (!view)
        return;
    connect(m_toggleTabBarAction, &QAction::triggered, view, &MatrixView::toggleControlTabBar);
    const QList<QAction *> viewActions{
        m_cutAction,          m_copyAction,          m_pasteAction,
        m_editFormulaAction,  m_editCoordinatesAction, m_editFormatAction,
        m_clearAction,        m_recalculateAction,   m_toggleTabBarAction,
        m_selectAllAction,    m_clearMatrixAction,   m_transposeAction,
        m_mirrorHorizontallyAction, m_mirrorVerticallyAction, m_goToCellAction,
        m_dimensionsDialogAction, m_importImageAction, m_insertColumnsAction,
        m_removeColumnsAction, m_clearColumnsAction, m_insertRowsAction,
        m_removeRowsAction,   m_clearRowsAction,     m_addColumnsAction,
        m_addRowsAction,
    };
    // Each matrix window has its own actions with the same shortcuts: bound to the window
    // that has the focus, they never compete with those of the others.
    for (QAction *action : viewActions)
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    view->addActions(viewActions);
    connect(view, &MatrixView::controlTabBarStatusChanged, this, &Matrix::adjustTabBarAction);
    connect(view, &MatrixView::cellContextMenuRequested, this,
            &Matrix::showMatrixViewContextMenu);
    connect(view, &MatrixView::columnContextMenuRequested, this,
            &Matrix::showMatrixViewColumnContextMenu);
    connect(view, &MatrixView::rowContextMenuRequested, this,
            &Matrix::showMatrixViewRowContextMenu);
    adjustTabBarAction(true);
}

void future::Matrix::adjustTabBarAction(bool visible)
{
    m_toggleTabBarAction->setText(visible ? tr("Hide Controls") : tr("Show Controls"));
}

QMenu *future::Matrix::createSelectionMenu(QMenu *menu)
{
    if (!menu)
        menu = new QMenu;
    menu->addAction(m_cutAction);
    menu->addAction(m_copyAction);
    menu->addAction(m_pasteAction);
    menu->addAction(m_clearAction);
    return menu;
}

QMenu *future::Matrix::createColumnMenu(QMenu *menu)
{
    if (!menu)
        menu = new QMenu;
    menu->addAction(m_insertColumnsAction);
    menu->addAction(m_removeColumnsAction);
    menu->addAction(m_clearColumnsAction);
    menu->addSeparator();
    menu->addAction(m_editCoordinatesAction);
    return menu;
}

QMenu *future::Matrix::createRowMenu(QMenu *menu)
{
    if (!menu)
        menu = new QMenu;
    menu->addAction(m_insertRowsAction);
    menu->addAction(m_removeRowsAction);
    menu->addAction(m_clearRowsAction);
    menu->addSeparator();
    menu->addAction(m_editCoordinatesAction);
    return menu;
}

QMenu *future::Matrix::createMatrixMenu(QMenu *menu)
{
    if (!menu)
        menu = new QMenu;
    menu->addAction(m_toggleTabBarAction);
    menu->addSeparator();
    menu->addAction(m_selectAllAction);
    menu->addAction(m_clearMatrixAction);
    menu->addSeparator();
    menu->addAction(m_editFormulaAction);
    menu->addAction(m_recalculateAction);
    menu->addSeparator();
    menu->addAction(m_editFormatAction);
    menu->addSeparator();
    menu->addAction(m_goToCellAction);
    return menu;
}

void future::Matrix::showMatrixViewContextMenu(const QPoint &position)
{
    if (!m_view)
        return;
    QMenu menu;
    createSelectionMenu(&menu);
    menu.addSeparator();
    createMatrixMenu(&menu);
    menu.addSeparator();
    menu.exec(position);
}

void future::Matrix::showMatrixViewColumnContextMenu(const QPoint &position)
{
    QMenu menu;
    createColumnMenu(&menu);
    menu.exec(position);
}

void future::Matrix::showMatrixViewRowContextMenu(const QPoint &position)
{
    QMenu menu;
    createRowMenu(&menu);
    menu.exec(position);
}

QMenu *future::Matrix::createContextMenu() const
{
    QMenu *menu = AbstractPart::createContextMenu();
    menu->addSeparator();
    menu->addAction(m_duplicateAction);
    return menu;
}

bool future::Matrix::fillProjectMenu(QMenu *menu)
{
    menu->setTitle(tr("&Matrix"));
    menu->addAction(m_toggleTabBarAction);
    menu->addSeparator();
    menu->addAction(m_editCoordinatesAction);
    menu->addAction(m_dimensionsDialogAction);
    menu->addAction(m_editFormatAction);
    menu->addSeparator();
    menu->addAction(m_editFormulaAction);
    menu->addAction(m_recalculateAction);
    menu->addSeparator();
    menu->addAction(m_clearMatrixAction);
    menu->addAction(m_transposeAction);
    menu->addAction(m_mirrorHorizontallyAction);
    menu->addAction(m_mirrorVerticallyAction);
    menu->addSeparator();
    menu->addAction(m_importImageAction);
    menu->addSeparator();
    menu->addAction(m_goToCellAction);
    return true;
}
