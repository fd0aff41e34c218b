#ifndef GRIDPART_H
#define GRIDPART_H

#include "core/AbstractPart.h"

#include <QMenu>
#include <QString>

#include <initializer_list>

class ActionManager;
class GridPartView;
class QAction;
class QIcon;

/**
 * \brief The base of the parts that a window shows as a grid of cells, worksheets and
 * matrices: their announcements of rows, columns and cells, the actions that both kinds
 * offer, and the commands on the view's selection that act alike on either.
 *
 * Each kind keeps an action registry of its own, so that the user can give the same command
 * different shortcuts in worksheets and in matrices. The actions here have the same names,
 * texts and default shortcuts in both; every command they trigger is a slot, so that menus
 * and scripts reach it by name on the derived part as well.
 */
class GridPart : public AbstractPart
{
    Q_OBJECT

public:
    virtual int rowCount() const = 0;
    virtual int columnCount() const = 0;

public slots:
    virtual void clear() = 0;

    // Commands on the cells, rows and columns that the view selects, where a row or column
    // counts as selected when one of its cells is. Without a view they do nothing.
    virtual void copySelection() = 0;
    virtual void pasteIntoSelection() = 0;
    virtual void clearSelectedCells() = 0;
    //! Copies, then clears the selected cells, as one undo step; nothing without a selection.
    void cutSelection();
    void selectAll();
    virtual void recalculateSelectedCells() = 0;
    virtual void insertEmptyColumns() = 0;
    virtual void insertEmptyRows() = 0;
    virtual void removeSelectedColumns() = 0;
    virtual void removeSelectedRows() = 0;
    virtual void clearSelectedColumns() = 0;
    //! Appends as many columns, or rows, as the selection touches.
    virtual void addColumns() = 0;
    virtual void addRows() = 0;
    //! Asks for the numbers of columns and rows.
    virtual void dimensionsDialog() = 0;
    //! Asks for a column and a row, counted from 1, and makes that cell current.
    void goToCell();

signals:
    void columnsInserted(int first, int count);
    void columnsAboutToBeRemoved(int first, int count);
    void columnsRemoved(int first, int count);
    void rowsAboutToBeInserted(int before, int count);
    void rowsInserted(int first, int count);
    void rowsAboutToBeRemoved(int first, int count);
    void rowsRemoved(int first, int count);
    void dataChanged(int top, int left, int bottom, int right);
    //! Asks the window to compute the formulas of the selected cells.
    void recalculate();

protected:
    explicit GridPart(const QString &name);

    //! The window showing the part as the shared commands see it; null without one.
    virtual GridPartView *gridView() const = 0;

    //! The registry kept in \a registry; \a init makes and fills it on the first call.
    static ActionManager *registry(ActionManager *&registry, void (*init)());
    //! A new registry titled \a title in \a registry, unless one is there already.
    static void makeRegistry(ActionManager *&registry, const QString &title);
    //! The icon of the drawing \a file in its sizes 16x16, 24x24 and 32x32.
    static QIcon sizedIcon(const char *file);

    //! Connects the actions below, except the one clearing rows, to their commands; the
    //! derived part creates them, in its own order and with its own icons and tool tips.
    void connectGridActions();

    QAction *m_toggleTabBarAction = nullptr;
    QAction *m_selectAllAction = nullptr;
    QAction *m_recalculateAction = nullptr;
    QAction *m_goToCellAction = nullptr;
    QAction *m_dimensionsDialogAction = nullptr;
    QAction *m_insertColumnsAction = nullptr;
    QAction *m_removeColumnsAction = nullptr;
    QAction *m_clearColumnsAction = nullptr;
    QAction *m_addColumnsAction = nullptr;
    QAction *m_insertRowsAction = nullptr;
    QAction *m_removeRowsAction = nullptr;
    QAction *m_clearRowsAction = nullptr;
    QAction *m_addRowsAction = nullptr;

    //! Fills \a menu, a context menu of the view, with the menus of \a parts, such as
    //! createSelectionMenu(), separators between them; false, leaving it as it is, without
    //! a view.
    template <typename Part>
    bool fillViewMenu(QMenu &menu, std::initializer_list<QMenu *(Part::*)(QMenu *)> parts)
    {
        if (!gridView())
            return false;
        for (QMenu *(Part::*part)(QMenu *) : parts) {
            if (!menu.isEmpty())
                menu.addSeparator();
            (static_cast<Part *>(this)->*part)(&menu);
        }
        return true;
    }
};

#endif // GRIDPART_H
