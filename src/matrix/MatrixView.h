#ifndef MATRIXVIEW_H
#define MATRIXVIEW_H

#include "widgets/GridPartView.h"

#include <QRect>
#include <QString>
#include <QVector>
#include <Qt>

#include <memory>

class ItemSelectionQuery;
class MatrixModel;
class MatrixViewWidget;
class QEvent;
class QHBoxLayout;
class QHeaderView;
class QPoint;
class QToolButton;

namespace future {
class Matrix;
}

namespace Ui {
class MatrixControlTabs;
}

/**
 * \brief The body of a matrix window: the cell table beside a panel of control tabs.
 *
 * It shows one matrix part through a MatrixModel, answers which rows, columns and cells are
 * selected, keeps header section sizes and the part's stored sizes in step, reports context
 * menu requests on cells and headers, and keeps the coordinates, format and formula tabs in
 * step with the part. A narrow button at the table's edge shows and hides the panel.
 */
class MatrixView : public GridPartView
{
    Q_OBJECT

public:
    //! The view stays empty until setMatrix() binds it.
    explicit MatrixView(const QString &label = QString(), QWidget *parent = nullptr,
                        const QString &name = QString(), Qt::WindowFlags flags = Qt::WindowFlags());
    ~MatrixView() override;

    //! Binds the view to \a matrix once and builds its widgets; the part must outlive the view.
    void setMatrix(future::Matrix *matrix);

    //! Stores a number read in the default locale into one cell; false when the text is no
    //! number or the cell lies outside the matrix. Windows that evaluate expressions extend it.
    virtual bool setText(int row, int column, const QString &text);

    //! \a full asks for wholly selected rows and columns, otherwise touched ones count too.
    bool isColumnSelected(int column, bool full = false) const;
    bool isRowSelected(int row, bool full = false) const;
    //! The answers of the selection queries below, for a walk over many sections.
    ItemSelectionQuery selection() const;
    int selectedColumnCount(bool full = false) const;
    int selectedRowCount(bool full = false) const;
    //! -1 when there is none.
    int firstSelectedColumn(bool full = false) const;
    int firstSelectedRow(bool full = false) const override;
    //! -2 when there is none, so that a loop from first to last runs zero times.
    int lastSelectedColumn(bool full = false) const;
    int lastSelectedRow(bool full = false) const;
    bool isCellSelected(int row, int column) const;
    //! The selected cells as rectangles of columns (x) by rows (y), which may overlap, so
    //! that a walk over many cells asks the selection once.
    QVector<QRect> selectedCellRects() const;
    //! -1 and -1 without a current cell.
    void getCurrentCell(int *row, int *column) const;

    //! Adds one cell to the selection.
    void setCellSelected(int row, int column);
    //! Selects the rectangle between two corner cells in place of what the selection change
    //! before it added, as a mouse drag replaces its own rectangle while it goes on.
    void setCellsSelected(int firstRow, int firstColumn, int lastRow, int lastColumn);

    //! Resizing a section also stores the size in the part.
    void setColumnWidth(int column, int width);
    void setRowHeight(int row, int height);
    int columnWidth(int column) const;
    int rowHeight(int row) const;

    bool isControlTabBarVisible() const;

public slots:
    //! Gives every section the size that the part stores for it.
    void rereadSectionSizes();
    void goToCell(int row, int column) override;
    void selectAll() override;
    void toggleControlTabBar();
    void showControlCoordinatesTab();
    void showControlFormatTab();
    void showControlFormulaTab();
    void applyCoordinates();
    void updateCoordinatesTab();
    void updateFormulaTab();
    void updateFormatTab();
    //! Makes an undo step only for what changed: format, digits, both or neither.
    void applyFormat();
    //! Stores the new width; a drag on one of several wholly selected columns resizes them all.
    void handleHorizontalSectionResized(int column, int oldSize, int newSize);
    void handleVerticalSectionResized(int row, int oldSize, int newSize);

signals:
    void controlTabBarStatusChanged(bool visible);
    //! Context menus asked for at a global position: on the cells, a column or a row header.
    void cellContextMenuRequested(const QPoint &position);
    void columnContextMenuRequested(const QPoint &position);
    void rowContextMenuRequested(const QPoint &position);

protected slots:
    //! Moves the current cell one row down, unless it is in the last row.
    void advanceCell();
    void updateTypeInfo();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

    //! The widgets of the control tabs, for windows that wire the formula page themselves.
    Ui::MatrixControlTabs *controlTabs() const;

private:
    void init();
    void retranslateStrings();
    void setControlTabBarVisible(bool visible);
    void showControlTab(int page);
    void connectSectionResizeHandlers(bool connected);
    //! Gives every section the size that the part stores for it; \a sectionsAtDefault tells
    //! that all sections have the header's default size still, as just after the model came.
    void readSectionSizes(bool sectionsAtDefault);
    //! Gives every wholly selected section of \a orientation the \a size; \a spreading keeps
    //! the resizes this causes from spreading again.
    void spreadSectionSize(Qt::Orientation orientation, int size, bool &spreading);

    MatrixModel *m_model = nullptr;
    std::unique_ptr<Ui::MatrixControlTabs> m_ui;
    MatrixViewWidget *m_table = nullptr;
    QWidget *m_controlTabs = nullptr;
    QToolButton *m_hideButton = nullptr;
    QHBoxLayout *m_mainLayout = nullptr;
    future::Matrix *m_matrix = nullptr;
};

#endif // MATRIXVIEW_H
