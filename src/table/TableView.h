#ifndef TABLEVIEW_H
#define TABLEVIEW_H

#include "core/Interval.h"
#include "core/Kelvaro.h"
#include "core/filters/Double2DateTimeFilter.h"
#include "widgets/GridPartView.h"

#include <QChar>
#include <QDateTime>
#include <QList>
#include <QSize>
#include <QString>
#include <Qt>

#include <memory>

class AbstractAspect;
class Column;
class ItemSelectionQuery;
class QComboBox;
class QEvent;
class QHBoxLayout;
class QItemSelection;
class QModelIndex;
class QResizeEvent;
class QToolButton;
class TableDoubleHeaderView;
class TableItemDelegate;
class TableModel;
class TableViewWidget;

namespace future {
class Table;
}

namespace Ui {
class ControlTabs;
}

/**
 * \brief The body of a worksheet window: the cell grid beside a panel of control tabs.
 *
 * It shows one table part through a TableModel, answers which rows, columns and cells are
 * selected, moves the current cell for the keyboard, keeps the column header's order and
 * sizes in step with the part, and hands context-menu requests on cells and headers to the
 * part. The panel's pages follow the current column and change columns only when applied;
 * a small button floating at the grid's edge shows and hides the panel.
 *
 * Rows and selections are counted in the part's rows. The grid holds the part's first rows and
 * more as it goes further down (see TableModel); a selection that reaches the last row it
 * holds stands for the rows below as well.
 */
class TableView : public GridPartView
{
    Q_OBJECT

public:
    //! The view stays empty until setTable() binds it.
    explicit TableView(const QString &label = QString(), QWidget *parent = nullptr,
                       const QString &name = QString(), Qt::WindowFlags flags = Qt::WindowFlags());
    ~TableView() override;

    //! Binds the view to \a table once and builds its widgets; the part must outlive the view.
    void setTable(future::Table *table);

    //! \a full asks for wholly selected rows and columns, otherwise touched ones count too.
    bool isColumnSelected(int column, bool full = false) const;
    int selectedColumnCount(bool full = false) const;
    //! The columns that the selection touches and that have \a designation.
    int selectedColumnCount(Kelvaro::PlotDesignation designation) const;
    //! Left to right.
    QList<Column *> selectedColumnList(bool full = false) const;
    bool isRowSelected(int row, bool full = false) const;
    int selectedRowCount(bool full = false) const;
    //! Disjoint, in ascending order, neighbouring rows joined into one interval.
    QList<Interval<int>> selectedRowIntervals(bool full = false) const;
    //! -1 when there is none.
    int firstSelectedColumn(bool full = false) const;
    int firstSelectedRow(bool full = false) const override;
    //! -2 when there is none, so that a loop from first to last runs zero times.
    int lastSelectedColumn(bool full = false) const;
    int lastSelectedRow(bool full = false) const;
    //! False outside the part.
    bool isCellSelected(int row, int column) const;
    //! The selection as it is now, for walks that ask about many cells.
    ItemSelectionQuery selection() const;
    //! -1 and -1 without a current cell.
    void getCurrentCell(int *row, int *column) const;
    bool formulaModeActive() const;
    bool commentsShown() const;
    bool isControlTabBarVisible() const;

    //! Adds one cell to the selection, or takes it out.
    void setCellSelected(int row, int column, bool select = true);
    //! Selects the rectangle between two corner cells and makes it current, or deselects it.
    void setCellsSelected(int firstRow, int firstColumn, int lastRow, int lastColumn,
                          bool select = true);

    //! Resizing the section also stores the width in the part.
    void setColumnWidth(int column, int width);
    int columnWidth(int column) const;
    void showComments(bool on = true);

    //! Large enough to show the first columns and rows of the grid whole, so that a new
    //! window is readable without scrolling; the workspace bounds it.
    QSize sizeHint() const override;

public slots:
    void activateFormulaMode(bool on);
    void goToCell(int row, int column) override;
    //! Gives every column section the width that the part stores for it.
    void rereadSectionSizes();
    void selectAll() override;
    void deselectAll();
    void toggleComments();
    void toggleControlTabBar();
    void showControlDescriptionTab();
    void showControlTypeTab();
    void showControlFormulaTab();
    //! Stores the new width; a drag on one of several wholly selected columns resizes them all.
    void handleHorizontalSectionResized(int column, int oldSize, int newSize);
    //! The cell in the same row of the next or previous column, wrapping at either end.
    void goToNextColumn();
    void goToPreviousColumn();

protected slots:
    //! Moves the current cell one row down, growing the part by a row at its last row.
    void advanceCell();
    //! Undoes the header's own move and moves the column in the part instead, undoably.
    void handleHorizontalSectionMoved(int section, int from, int to);
    void handleHorizontalHeaderDoubleClicked(int section);
    void handleHeaderDataChanged(Qt::Orientation orientation, int first, int last);
    void currentColumnChanged(const QModelIndex &current, const QModelIndex &previous);
    void handleFormatLineEditChange();
    void updateTypeInfo();
    //! Fills the format list for the chosen type.
    void updateFormatBox();
    //! Renames and comments the current column: two undo steps.
    void applyDescription();
    //! Gives every column that the selection touches the chosen type and format.
    void applyType();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

    //! The widgets of the control tabs, for windows that wire the formula page themselves.
    Ui::ControlTabs *controlTabs() const;
    TableViewWidget *tableViewWidget() const;
    //! The size of the window that shows the first \a columns columns and \a rows rows of
    //! the grid without scrolling, and no less than the grid's own size hint.
    QSize sizeShowing(int columns, int rows) const;
    //! Renames \a column inside an undo macro of its own, so that whatever the rename sets
    //! off (formulas that follow the new name) is undone with it in one step.
    static void renameColumn(Column *column, const QString &name);

private:
    void init();
    //! Gives every column the width that the part stores for it; \a sectionsAtDefault tells
    //! that all columns have the header's default width still, as just after the model came.
    void readSectionSizes(bool sectionsAtDefault);
    //! The model's index of the part's cell, its row held from now on.
    QModelIndex shownIndex(int row, int column);
    void extendSelectionToFetchedRows(const QModelIndex &parent, int first, int last);
    void initControlTabs();
    void retranslateStrings();
    //! Fills the pages from column \a column of the part; nothing outside the columns.
    void updateControlTabs(int column);
    void placeHideButton();
    //! The formats of month or day names, written with \a letter.
    static void addNameFormats(QComboBox *formats, QChar letter, const QString &abbreviated,
                               const QString &full);
    void setControlTabBarVisible(bool visible);
    void showControlTab(int page);
    //! Shows the format widgets that are enabled and hides the others.
    void followEnabledFormatWidgets();
    Kelvaro::ColumnMode currentTypeMode() const;
    //! The type page's text with \a description and \a example after the common first line.
    void showTypeInfo(const QString &description, const QString &example);
    //! What the type page says about a change to dates, read before the first column changes.
    struct DateTimeType {
        QString format;
        //! Whether numbers count in \a unit from \a reference.
        bool referenceShown;
        Double2DateTimeFilter::Unit unit;
        QDateTime reference;
    };
    void applyDateTimeType(Column *column, Kelvaro::ColumnMode mode, const DateTimeType &type);

    TableItemDelegate *m_delegate = nullptr;
    TableModel *m_model = nullptr;
    std::unique_ptr<Ui::ControlTabs> m_ui;
    TableViewWidget *m_tableView = nullptr;
    QWidget *m_controlTabs = nullptr;
    QToolButton *m_hideButton = nullptr;
    QHBoxLayout *m_mainLayout = nullptr;
    TableDoubleHeaderView *m_horizontalHeader = nullptr;
    future::Table *m_table = nullptr;
    //! Whether the rows that the model is about to hold were the part's already.
    bool m_heldRowsFetched = false;
};

#endif // TABLEVIEW_H
