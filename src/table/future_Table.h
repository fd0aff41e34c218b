#ifndef FUTURE_TABLE_H
#define FUTURE_TABLE_H

#include "core/Kelvaro.h"
#include "table/TableView.h"
#include "widgets/GridPart.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVector>

#include <memory>
#include <vector>

class AbstractColumn;
class ActionManager;
class CellBlockText;
class Column;
class QAction;
class QIcon;
class QMenu;
class QPoint;
class QToolBar;
class QUndoStack;
class QXmlStreamWriter;
class ScriptingEnv;
class XmlStreamReader;
struct TeXTableSettings;

namespace future {

/**
 * \brief The worksheet part: columns in a fixed order, which are its aspect children, and a
 * row count common to all of them.
 *
 * Every change of the rows, the columns or their order is an undo command on the part's
 * record, and every user operation is one undo macro named after the table. The table grows
 * whenever one of its columns grows beyond it, and shrinks only when asked to. Header texts
 * and row labels are answered from the record without per-row storage.
 */
class Table : public GridPart
{
    Q_OBJECT

public:
    class Private;

    //! A new column section is this wide, in pixels.
    static constexpr int DefaultColumnWidth = 120;
    //! The most columns a table read from a project, a template or a text file, or grown by a
    //! paste, may have; with the column's row limit it keeps a damaged file from making the
    //! table take all memory.
    static constexpr int MaxColumnCount = 100000;

    //! \a engine is accepted for the callers' sake and not used. Columns are named "1", "2",
    //! ..., Numeric, the first X and the others Y.
    Table(ScriptingEnv *engine, int rows, int columns, const QString &name);
    //! Also deletes the view; the columns go with the aspect children.
    ~Table() override;

    //! Whether a table of \a rows by \a columns read from a file stays within the limits.
    static bool canHold(qint64 rows, qint64 columns);
    //! The most rows that a table of \a columns read from a file may have.
    static int mostRows(qint64 columns);
    //! Whether a table of \a rows by \a columns takes a large share of the memory budget, as
    //! a template may ask for with a few bytes.
    static bool takesLargeShare(qint64 rows, qint64 columns);
    //! \a name as a name read from a file may be kept: control characters removed, path
    //! separators turned into "-", since exports build file names from names.
    static QString checkedName(const QString &name);

    //! The one action registry of all worksheet parts, filled on the first call.
    static ActionManager *actionManager();

    QIcon icon() const override;
    //! The part's menu followed by a separator.
    QMenu *createContextMenu() const override;
    //! The window that shows the part; null until one is bound.
    TableView *view() const override;
    //! Binds the window that shows the part, which the part then deletes; the actions are
    //! added to it so that their shortcuts work while it has the focus, and the view's own
    //! actions act on it. The view starts with its comment row hidden.
    void setView(TableView *view);
    //! The main window's plot menu, offered by the context menus; not owned.
    void setPlotMenu(QMenu *menu);
    QMenu *plotMenu() const;
    //! Null while undo is off.
    QUndoStack *undoStack() const override;
    //! While off, changes of the table and its columns run at once and leave no undo step:
    //! for contents that follow other data, which an undo of that data must not find pushed.
    void setUndoEnabled(bool enabled);
    //! The table's entries of the main window's project menu, titled "&Table".
    bool fillProjectMenu(QMenu *menu) override;
    bool fillToolBar(QToolBar *bar) override;

    // The parts of the view's context menus. Each fills \a menu, or a new menu without
    // parent that the caller owns, and returns it.
    QMenu *createSelectionMenu(QMenu *menu = nullptr);
    QMenu *createColumnMenu(QMenu *menu = nullptr);
    QMenu *createRowMenu(QMenu *menu = nullptr);
    QMenu *createTableMenu(QMenu *menu = nullptr);

    int columnCount() const override;
    int columnCount(Kelvaro::PlotDesignation designation) const;
    int rowCount() const override;
    //! Null outside 0 .. columnCount() - 1.
    Column *column(int index) const;
    //! The first column named \a name; with \a legacy also the first whose name is the part of
    //! \a name after its first "_", as in an old full column name "table_column".
    Column *column(const QString &name, bool legacy = false) const;
    //! -1 for a column of another table.
    int columnIndex(const Column *column) const;
    //! The X column that \a column belongs to: the nearest X to the left, else to the right;
    //! -1 when there is no other X column.
    int colX(int column) const;
    //! The Y column that \a column belongs to: for an error column the nearest Y to the left,
    //! else to the right; for other columns the other way round; -1 when there is none.
    int colY(int column) const;
    //! The cell as the column's display format shows it; empty for an invalid cell or outside.
    QString text(int row, int column) const;
    //! 0 outside the columns.
    int columnWidth(int column) const;
    //! Stored without undo whenever the user resizes a section; ignored outside the columns.
    void setColumnWidth(int column, int width);
    //! What the item model shows in the headers: the header texts, icons and comments of the
    //! columns, and the row numbers counted from 1.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const;

    //! Writes the element "table": attributes, comment, the columns in order, then their widths.
    void save(QXmlStreamWriter *writer) const override;
    //! Replaces everything by the "table" element at the reader; false with the reader's error.
    bool load(XmlStreamReader *reader) override;

    void setRowCount(int rows);
    void insertRows(int before, int count);
    void removeRows(int first, int count);
    //! The table takes over \a columns; a name already present is made unique.
    void insertColumns(int before, const QList<Column *> &columns);
    void appendColumns(const QList<Column *> &columns);
    void removeColumns(int first, int count);
    void removeColumn(Column *column);
    //! New columns are named "1", "2", ... up to the number added, Numeric and Y.
    void setColumnCount(int columns);
    //! Takes over the columns with their data, designations, masks and formulas, the comment,
    //! caption and widths of \a other; the row count only grows.
    void copy(const Table *other);
    //! Runs the sort dialog, which deletes itself when closed, over \a columns; nothing for
    //! an empty list.
    void showSortDialog(const QList<Column *> &columns);
    //! Gives every selected column \a designation: one undo step.
    void setSelectionAs(Kelvaro::PlotDesignation designation);

public slots:
    void clear() override;
    void addColumn();
    void moveColumn(int from, int to);
    void sortTable();
    void sortSelectedColumns();

    // The commands on the view's selection: each change of data is one undo step, writing
    // whole runs of cells at once.
    //! Cells as tab-separated rows, numbers with every digit they need; an unselected or
    //! invalid cell of the block is an empty field.
    void copySelection() override;
    //! Into a selection of one cell or none the block goes at the current cell, and the table
    //! grows to hold it, unless it would grow wider than MaxColumnCount: then the user is told
    //! and nothing changes. A larger selection takes what fits in it.
    void pasteIntoSelection() override;
    void clearSelectedCells() override;
    void setFormulaForSelection();
    void editTypeAndFormatOfSelectedColumns();
    void editDescriptionOfCurrentColumn();
    void recalculateSelectedCells() override;
    void statisticsOnSelectedColumns();
    void statisticsOnSelectedRows();
    void setSelectedColumnsAsX() { setSelectionAs(Kelvaro::X); }
    void setSelectedColumnsAsY() { setSelectionAs(Kelvaro::Y); }
    void setSelectedColumnsAsZ() { setSelectionAs(Kelvaro::Z); }
    void setSelectedColumnsAsXError() { setSelectionAs(Kelvaro::xErr); }
    void setSelectedColumnsAsYError() { setSelectionAs(Kelvaro::yErr); }
    void setSelectedColumnsAsNone() { setSelectionAs(Kelvaro::noDesignation); }
    void clearSelectedColumns() override;
    void removeSelectedColumns() override;
    void addColumns() override;
    void addRows() override;
    void insertEmptyRows() override;
    void insertEmptyColumns() override;
    void removeSelectedRows() override;
    void normalizeSelectedColumns();
    //! Divides the numbers of each numeric column by its largest positive valid value; other
    //! columns, and columns without such a value, stay.
    void normalizeColumns(const QList<Column *> &columns);
    //! Divides the selected numbers by the largest positive one among them.
    void normalizeSelection();
    void fillSelectedCellsWithRowNumbers();
    //! Numbers from 0 to 1, their texts, or date-times from the year 1 to 2999, by mode.
    void fillSelectedCellsWithRandomNumbers();
    //! Asks for the numbers of rows and columns: the column change and the row change are
    //! one undo step each.
    void dimensionsDialog() override;
    //! Asks whoever shows dialogs for the file and the options of the export, which then
    //! calls export_to_TeX().
    void showTeXTableExportDialog();
    //! Writes the columns and rows that the view's selection touches, or the whole table when
    //! nothing is selected or there is no view, as a TeX tabular. False, after telling the
    //! user, when the file could not be written.
    bool export_to_TeX(QString fileName, TeXTableSettings &settings);
    //! One undo step. With a \a leading column every column of \a columns takes the order of
    //! its rows (the leading column's own rows), else each column is sorted by itself. Cells
    //! move with their validity and masks; row count and column order stay.
    void sortColumns(Column *leading, const QList<Column *> &columns, bool ascending);
    //! The menus that the view asks for at the global \a position: of the cells, of the
    //! column header and of the row header. Nothing without a view.
    void showTableViewContextMenu(const QPoint &position);
    void showTableViewColumnContextMenu(const QPoint &position);
    void showTableViewRowContextMenu(const QPoint &position);

signals:
    void columnsAboutToBeInserted(int before, const QList<Column *> &columns);
    void columnsAboutToBeReplaced(int first, int count);
    void columnsReplaced(int first, int count);
    void headerDataChanged(Qt::Orientation orientation, int first, int last);
    //! An operation on the rows of every column begins: its notices come before
    //! bulkChangeFinished(), and the changes of the columns' data are announced once, at the
    //! end, so that followers may gather what comes in between and act once.
    void bulkChangeStarted();
    void bulkChangeFinished();
    void requestRowStatistics();
    void requestColumnStatistics();
    //! The TeX export command ran: the file and the options are to be asked for.
    void texTableExportRequested(future::Table *table);

private slots:
    //! Names the two show/hide actions after what they would do now.
    void adjustActionNames();

protected:
    //! A new column child joins the table at \a index.
    void completeChildInsertion(AbstractAspect *child, int index) override;
    //! A column child leaves the table.
    void prepareChildRemoval(AbstractAspect *child) override;

private:
    //! The throw-away instance "temp" that registers every action name with the registry.
    Table();
    static void initActionManager();
    void createActions();
    void connectActions();
    GridPartView *gridView() const override;
    //! Runs \a menu at \a position until it closes, after the plot menu when \a withPlotMenu
    //! asks for it; a menu with nothing to offer does not show.
    void showViewMenu(QMenu &menu, const QPoint &position, bool withPlotMenu) const;
    //! The submenus that several menus share, added to \a menu.
    void addDesignationMenu(QMenu *menu);
    void addFillMenu(QMenu *menu);
    //! The view's selectedRowIntervals(); none without a view.
    QList<Interval<int>> selectedRowBlocks() const;
    //! Runs \a change on each selected column inside the undo macro \a text; nothing without
    //! a view.
    template <typename Change>
    void changeSelectedColumns(const QString &text, Change change);
    //! Calls \a fill with each selected column's cells from the first to the last selected
    //! row inside the undo macro \a text; nothing without a selection.
    template <typename Fill>
    void fillSelection(const QString &text, Fill fill);
    //! Writes row i of \a block's column \a blockColumn into row \a row + i of \a column
    //! wherever \a write says so, as formulas or as typed cells: one undo step per run of
    //! rows that are written.
    void pasteColumn(Column *column, const CellBlockText &block, int blockColumn, int row,
                     const QVector<bool> &write, bool formulas);

    // Readers of the children of "table", each called at the child's start tag.
    //! Adds the column to \a read, which the caller puts into the table; a column that does
    //! not read empties \a read and the table.
    bool readColumnElement(XmlStreamReader *reader, std::vector<std::unique_ptr<Column>> *read);
    bool readColumnWidthElement(XmlStreamReader *reader);

    // The columns' signals, received through the record. Each one that changes the table
    // first asks isUndoStackReplaying(): the commands being replayed redo the table's own
    // changes themselves.
    void handleDescriptionChange(const AbstractAspect *aspect);
    void handleModeChange(const AbstractColumn *column);
    void handlePlotDesignationChange(const AbstractColumn *column);
    void handleDataChange(const AbstractColumn *column);
    void handleRowsAboutToBeInserted(const AbstractColumn *column, int before, int count);
    void handleRowsInserted(const AbstractColumn *column, int before, int count);
    void handleRowsRemoved(const AbstractColumn *column, int first, int count);
    //! -1 for a sender that is not a column of the table.
    int indexOfSender(const AbstractAspect *sender) const;
    //! The rows from \a first to the end of the table changed in column \a index.
    void announceColumnChange(int index, int first);
    //! Runs \a change as one bulk change (see bulkChangeStarted()).
    template <typename Change>
    void changeInBulk(Change change);

    static ActionManager *s_actionManager;

    QPointer<QMenu> m_plotMenu;
    bool m_undoEnabled = true;
    //! While insertColumns() hands its columns to the aspect tree, which must not put them
    //! into the table one by one.
    bool m_insertingColumnBlock = false;
    //! How deep bulk changes nest, and the columns and the first row that changed in them.
    int m_bulkDepth = 0;
    int m_bulkFirstRow = -1;
    int m_bulkLeft = -1;
    int m_bulkRight = -1;
    QAction *m_cutSelectionAction = nullptr;
    QAction *m_copySelectionAction = nullptr;
    QAction *m_pasteIntoSelectionAction = nullptr;
    QAction *m_setFormulaAction = nullptr;
    QAction *m_clearSelectionAction = nullptr;
    QAction *m_fillRowNumbersAction = nullptr;
    QAction *m_fillRandomAction = nullptr;
    QAction *m_toggleCommentsAction = nullptr;
    QAction *m_formulaModeAction = nullptr;
    QAction *m_addColumnAction = nullptr;
    QAction *m_clearTableAction = nullptr;
    QAction *m_exportToTeXAction = nullptr;
    QAction *m_sortTableAction = nullptr;
    QAction *m_setAsXAction = nullptr;
    QAction *m_setAsYAction = nullptr;
    QAction *m_setAsZAction = nullptr;
    QAction *m_setAsXErrorAction = nullptr;
    QAction *m_setAsYErrorAction = nullptr;
    QAction *m_setAsNoneAction = nullptr;
    QAction *m_normalizeColumnsAction = nullptr;
    QAction *m_normalizeSelectionAction = nullptr;
    QAction *m_sortColumnsAction = nullptr;
    QAction *m_statisticsColumnsAction = nullptr;
    QAction *m_typeFormatAction = nullptr;
    QAction *m_editDescriptionAction = nullptr;
    QAction *m_statisticsRowsAction = nullptr;

    QPointer<TableView> m_view;
    Private *d = nullptr;
};

} // namespace future

#endif // FUTURE_TABLE_H
