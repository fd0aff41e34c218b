#ifndef FUTURE_MATRIX_H
#define FUTURE_MATRIX_H

#include "matrix/MatrixView.h"
#include "widgets/GridPart.h"

#include <QPointer>
#include <QString>
#include <QVector>
#include <Qt>

class ActionManager;
class QAction;
class QIcon;
class QImage;
class QMenu;
class QPoint;
class QUndoCommand;
class QXmlStreamWriter;
class XmlStreamReader;

namespace future {

/**
 * \brief The matrix part: a rectangle of numbers with coordinates, a display format and a
 * formula, kept by columns.
 *
 * Every change of the cells, the size, the coordinates, the format or the formula is an undo
 * command on the part's record, so each one can be taken back; the record's operations emit
 * the part's signals, which the model and the view of the matrix follow. Out-of-range reads
 * give 0, out-of-range or unallocatable changes are refused before anything happens.
 */
class Matrix : public GridPart
{
    Q_OBJECT

public:
    class Private;

    //! New row sections are this high and new column sections this wide, in pixels.
    static constexpr int DefaultRowHeight = 20;
    static constexpr int DefaultColumnWidth = 120;
    //! The most rows or columns a matrix may have: one column vector must stay addressable.
    static constexpr int MaxCount = 1 << 27;
    //! The most digits a cell is displayed with; more would only spell out binary noise.
    static constexpr int MaxDisplayedDigits = 16;

    Matrix(int rows, int columns, const QString &name);
    //! Also deletes the view.
    ~Matrix() override;

    //! Whether a matrix of \a rows by \a columns fits the count limit and the machine's memory.
    static bool canHold(qint64 rows, qint64 columns);
    //! Whether a matrix of \a rows by \a columns takes a large share of the memory budget, as
    //! a template may ask for with a few bytes.
    static bool takesLargeShare(qint64 rows, qint64 columns);
    //! The one action registry of all matrix parts, made on the first call.
    static ActionManager *actionManager();
    //! A new part, owned by the caller, of the grey values of \a image: a cell per pixel, the
    //! image's bottom row in row 0. Null when the user cancels the conversion in its progress
    //! dialog or the image is too large for a matrix.
    static Matrix *fromImage(const QImage &image);

    QIcon icon() const override;
    //! The aspect's menu, a separator and "&Duplicate".
    QMenu *createContextMenu() const override;
    //! Titles \a menu "&Matrix" and fills it with the matrix commands.
    bool fillProjectMenu(QMenu *menu) override;
    //! Each adds its actions to \a menu, or to a new menu that the caller owns, and returns it.
    QMenu *createSelectionMenu(QMenu *menu = nullptr);
    QMenu *createColumnMenu(QMenu *menu = nullptr);
    QMenu *createRowMenu(QMenu *menu = nullptr);
    QMenu *createMatrixMenu(QMenu *menu = nullptr);
    //! Writes the element "matrix": attributes, comment, formula, display, coordinates, the
    //! cells column by column with every digit, then the column widths and row heights.
    void save(QXmlStreamWriter *writer) const override;
    //! Replaces everything by the "matrix" element at the reader. What was read before a
    //! failure stays; the error is left on the reader.
    bool load(XmlStreamReader *reader) override;
    //! The window that shows the part; null until one is bound.
    MatrixView *view() const override;
    //! Binds the window that shows the part, which the part deletes when it goes. The view
    //! gets the actions, so that their shortcuts work while the focus is inside it, and its
    //! context menu requests.
    void setView(MatrixView *view);

    int rowCount() const override;
    int columnCount() const override;
    double cell(int row, int column) const;
    //! The cell in the default locale with the numeric format and the displayed digits.
    QString text(int row, int column) const;
    double xStart() const;
    double xEnd() const;
    double yStart() const;
    double yEnd() const;
    char numericFormat() const;
    int displayedDigits() const;
    QString formula() const;
    //! 0 outside the matrix.
    int rowHeight(int row) const;
    int columnWidth(int column) const;
    //! Empty for a range that is not inside the matrix.
    QVector<double> columnCells(int column, int firstRow, int lastRow) const;
    QVector<double> rowCells(int row, int firstColumn, int lastColumn) const;

    void insertColumns(int before, int count);
    void removeColumns(int first, int count);
    void insertRows(int before, int count);
    void removeRows(int first, int count);
    //! One undo step: removals first (columns, then rows), then insertions (likewise).
    void setDimensions(int rows, int columns);
    void setCell(int row, int column, double value);
    //! Over the whole column any length is taken: the column keeps its length.
    void setColumnCells(int column, int firstRow, int lastRow, const QVector<double> &values);
    void setRowCells(int row, int firstColumn, int lastColumn, const QVector<double> &values);
    //! Writes a block of equally long column vectors from (firstRow, firstColumn) as one
    //! undo step with one data change; refused unless the block lies inside the matrix.
    void setCells(int firstRow, int firstColumn, const QVector<QVector<double>> &columns);
    void setCoordinates(double xStart, double xEnd, double yStart, double yEnd);
    void setXStart(double value);
    void setXEnd(double value);
    void setYStart(double value);
    void setYEnd(double value);
    void setNumericFormat(char format);
    void setDisplayedDigits(int digits);
    void setFormula(const QString &formula);
    //! Takes over size, cells, section sizes, coordinates, format and formula of \a other;
    //! the view then shows the new section sizes.
    void copy(const Matrix *other);

    //! Stored without undo when the user resizes a header section; ignored outside the matrix.
    void setRowHeight(int row, int height);
    void setColumnWidth(int column, int width);

public slots:
    void clear() override;
    void transpose();
    void mirrorHorizontally();
    void mirrorVertically();

    // The commands on the view's selection; each change is one undo step.
    //! The selected cells as text for the clipboard: tabs between columns, line feeds between
    //! rows, every number written in the default locale so that it reads back exactly.
    void copySelection() override;
    //! Writes the clipboard's text from the selection's corner, or from the current cell when
    //! at most one cell is selected, growing the matrix then. A field read neither in the
    //! default locale nor in C leaves its cell as it was.
    void pasteIntoSelection() override;
    void clearSelectedCells() override;
    //! Every run of selected columns gets as many empty columns in front of it.
    void insertEmptyColumns() override;
    void insertEmptyRows() override;
    void removeSelectedColumns() override;
    void removeSelectedRows() override;
    //! Whole columns or rows become 0, their unselected cells too.
    void clearSelectedColumns() override;
    void clearSelectedRows();
    void addColumns() override;
    void addRows() override;
    void recalculateSelectedCells() override;
    //! Asks for the column and the row count, each bounded by what the memory can hold.
    void dimensionsDialog() override;
    void editFormat();
    void editCoordinates();
    void editFormula();
    //! Duplicating a window is the main window's command; the part's own does nothing.
    void duplicate();
    //! Asks for an image file and replaces everything by its grey values, as one undo step.
    void importImageDialog();
    //! The same for the file \a fileName; false, after a message, when it cannot be read, is
    //! larger than a matrix may hold or the user cancels.
    bool importImage(const QString &fileName);

signals:
    void columnsAboutToBeInserted(int before, int count);
    void coordinatesChanged();
    void formulaChanged();
    void formatChanged();

private slots:
    //! Names the controls action after what it will do to tabs that are \a visible or not.
    void adjustTabBarAction(bool visible);
    void showMatrixViewContextMenu(const QPoint &position);
    void showMatrixViewColumnContextMenu(const QPoint &position);
    void showMatrixViewRowContextMenu(const QPoint &position);

private:
    struct LoadedCells;

    //! The throw-away instance "temp" that registers every action name with the registry.
    Matrix();
    static void initActionManager();

    void createActions();
    void connectActions();
    GridPartView *gridView() const override;
    void execInMacro(const QString &text, QUndoCommand *command);
    //! Calls \a change with (first, count) of each run of sections of \a orientation that the
    //! selection touches, from the last run to the first, inside the macro \a text; nothing
    //! without a selection.
    template <typename Change>
    void changeSelectedRuns(Qt::Orientation orientation, const QString &text, Change change);

    //! Readers of the children of "matrix", each called at the child's start tag.
    bool readFormulaElement(XmlStreamReader *reader);
    bool readDisplayElement(XmlStreamReader *reader);
    bool readCoordinatesElement(XmlStreamReader *reader);
    bool readCellElement(XmlStreamReader *reader, LoadedCells *cells);
    bool readRowHeightElement(XmlStreamReader *reader);
    bool readColumnWidthElement(XmlStreamReader *reader);
    //! Gives the matrix \a rows and \a columns as a file asks, telling \a reader's progress
    //! hook of the steps; false when it cancelled.
    bool growTo(XmlStreamReader *reader, int rows, int columns);
    //! Reads the children, then hands the gathered cells to the matrix in one step.
    bool readChildren(XmlStreamReader *reader);

    static ActionManager *s_actionManager;

    QAction *m_cutAction = nullptr;
    QAction *m_copyAction = nullptr;
    QAction *m_pasteAction = nullptr;
    QAction *m_clearAction = nullptr;
    QAction *m_clearMatrixAction = nullptr;
    QAction *m_editFormatAction = nullptr;
    QAction *m_editCoordinatesAction = nullptr;
    QAction *m_editFormulaAction = nullptr;
    QAction *m_importImageAction = nullptr;
    QAction *m_duplicateAction = nullptr;
    QAction *m_transposeAction = nullptr;
    QAction *m_mirrorVerticallyAction = nullptr;
    QAction *m_mirrorHorizontallyAction = nullptr;

    QPointer<MatrixView> m_view;
    Private *d = nullptr;
};

} // namespace future

#endif // FUTURE_MATRIX_H
