#ifndef TABLE_H
#define TABLE_H

#include "core/Interval.h"
#include "core/Kelvaro.h"
#include "scripting/FormulaPartWindow.h"
#include "scripting/FormulaWorksheet.h"
#include "table/TableTemplate.h"
#include "table/TableView.h"

#include <QHash>
#include <QList>
#include <QLocale>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class AbstractAspect;
class Column;
class QColor;
class QFont;
class QIODevice;
class Script;

namespace future {
class Table;
}

/**
 * \brief The project window of a worksheet: the view of one table part, through which the
 * rest of the program reads and edits the worksheet's columns and cells.
 *
 * The window keeps no data of its own: every read goes to the part and every change is one
 * of the part's or a column's undoable operations. Its label, name and caption policy live
 * in the part too. It turns the part's change signals into notices that name columns by
 * their full names (table, "_", column), so that plots and statistics follow renames and
 * removals, and formulas of the worksheet follow the renames of its columns. The part owns
 * the window: closing it with Delete is the undoable removal of the part.
 */
class Table : public FormulaPartWindow<TableView>, public FormulaWorksheet
{
    Q_OBJECT

public:
    //! A window around a new part of \a rows by \a columns named \a label.
    Table(ScriptingEnv *env, int rows, int columns, const QString &label, QWidget *parent = nullptr,
          const QString &name = QString(), Qt::WindowFlags flags = Qt::WindowFlags());
    //! A window around a part read from the delimited text file \a fileName and named
    //! \a label, labelled with the file name; an empty part when nothing could be read. In
    //! \a separator a backslash followed by "t" stands for a tab.
    Table(ScriptingEnv *env, const QString &fileName, const QString &separator, int ignoredLines,
          bool renameCols, bool stripSpaces, bool simplifySpaces, bool convertToNumeric,
          QLocale numericLocale, const QString &label, QWidget *parent = nullptr,
          const QString &name = QString(), Qt::WindowFlags flags = Qt::WindowFlags());
    //! Leaves the part alone: the part is what deletes the window.
    ~Table() override;

    //! The part the window shows, for the whole life of the window.
    future::Table *table() const;

    int numRows() const;
    int rowCount() const;
    int numCols() const;
    int columnCount() const;
    //! Rows and columns with at least one selected cell.
    int numSelectedRows() const;
    int selectedColsNumber() const;

    //! Null outside the table.
    Column *column(int index) const;
    //! The first column named \a name or, for a full name, the part after its first "_".
    Column *column(const QString &name) const;
    //! -1 when no column answers to \a name.
    int colIndex(const QString &name) const;
    //! The full name; empty outside the table.
    QString colName(int column) const;
    // Outside the table these give an empty text, no designation or -1.
    QString colLabel(int column) const;
    Kelvaro::PlotDesignation colPlotDesignation(int column) const;
    int columnType(int column) const;
    //! The display format of a column of dates, months or days; empty for other columns.
    QString columnFormat(int column) const;
    QString colComment(int column) const;
    int columnWidth(int column) const;
    //! -1 when no column is designated X.
    int firstXCol() const;
    bool noXColumn() const;
    bool noYColumn() const;
    int colX(int column) const;
    int colY(int column) const;

    // Lists in column order; names are full names unless they are said to be plain.
    QStringList columnsList() const;
    //! The plain names.
    QStringList colNames() const;
    QStringList YColumns() const;
    QStringList selectedColumns() const;
    QStringList selectedYColumns() const;
    QStringList selectedErrColumns() const;
    //! The selected Y columns, then the selected error columns.
    QStringList drawableColumnSelection() const;
    //! The plain names of the selected Y columns by their indices.
    QMap<int, QString> selectedYLabels() const;
    QList<int> plotDesignations() const;
    QList<int> columnTypes() const;
    QStringList colComments() const;

    //! The cell's number: 0 outside the table, for an invalid cell, for dates and for a text
    //! that is no number in the default locale.
    double cell(int row, int column) const;
    //! The cell as its column shows it; empty outside the table.
    QString text(int row, int column) const;

    int verticalHeaderWidth() const;
    bool commentsEnabled() const;

    //! The project section: "<table>", the length of the part's XML in UTF-16 code units, the
    //! XML, \a geometry, an empty line and "</table>".
    QString saveToString(const QString &geometry) const override;
    //! The template body: size, \a geometryInfo, names and designations, widths, formulas,
    //! modes and comments of the columns, without cells.
    QString saveAsTemplate(const QString &geometryInfo) const override;
    //! Applies the lines of a template body that follow its geometry line, block by block
    //! through the setters below, as far as the lines go.
    void restore(const QStringList &lines) override;
    //! Applies the blocks that \a body holds through the setters below.
    void applyTemplateBody(const TableTemplate::Body &body);
    //! What the last import from a file has to tell: why it read nothing, or how many lines
    //! lost fields beyond those of the first line; empty when it read the whole file.
    QString importReport() const;

public slots:
    void setNumRows(int rows);
    void setNumCols(int columns);
    //! Appends a numeric column designated \a designation: up to two undo steps.
    void addCol(Kelvaro::PlotDesignation designation = Kelvaro::Y);
    void addColumns(int count);
    //! Inserts \a count numeric columns without designation before \a start (the front for a
    //! negative one); nothing for no columns or a place beyond the last column.
    void insertCols(int start, int count);
    //! Removes each column that one of \a names names, one undo step each.
    void removeCol(const QStringList &names);

    // The part's operations on the rows, columns and cells that the selection touches; each
    // is one undo step, and an empty selection changes nothing.
    //! As many empty numeric columns before the selected columns as are selected.
    void insertCol();
    //! As many empty rows before the selected rows as are selected.
    void insertRow();
    void removeCol();
    void deleteSelectedRows();
    void clearCol();
    void clearSelection();
    void cutSelection();
    void copySelection();
    void pasteSelection();
    //! Gives every selected column \a designation.
    void setPlotDesignation(Kelvaro::PlotDesignation designation);
    //! Renames the column with the naming rules of the project; nothing outside the table.
    void setColName(int column, const QString &text);
    void setColComment(int column, const QString &comment);
    void setColPlotDesignation(int column, Kelvaro::PlotDesignation designation);
    void setColumnType(int column, Kelvaro::ColumnMode mode);
    void setCell(int row, int column, double value);
    //! Enters \a text as typed into the cell: read by the column's input filter.
    void setText(int row, int column, const QString &text);
    //! Empties the cell and marks it invalid: four undo steps.
    void clearCell(int row, int column);
    void selectAllTable();
    void deselect();

    void setTableBackgroundColor(const QColor &color);
    void setTableTextColor(const QColor &color);
    void setHeaderColor(const QColor &color);
    void setTextFont(const QFont &font);
    void setHeaderFont(const QFont &font);

    //! Writes the project section to \a device in UTF-8, the XML through a temporary file.
    //! False when that file could not be written; errors of \a device are left to its owner.
    //! The bytes go to the device directly: a caller that writes through a text stream on it
    //! flushes that stream first.
    virtual bool saveToDevice(QIODevice *device, const QString &geometry);
    // The blocks of the template body, each ending with its line feed.
    QString saveHeader() const;
    QString saveColumnWidths() const;
    QString saveCommands() const;
    QString saveColumnTypes() const;
    QString saveComments() const;

    // The setters of the template blocks work on the first columns, column i taking entry i,
    // up to the end of the list or of the table; each change is one of the part's steps.
    //! Names with designation marks, as templates and older files carry them; empty entries
    //! are skipped.
    void importV0x0001XXHeader(const QStringList &header);
    //! Renames the first columns as they are; their order stays.
    void setHeader(const QStringList &header);
    //! Widths in pixels; an entry that is no width leaves its column alone.
    void setColWidths(const QStringList &widths);
    //! The formula of every row, without white space at either end.
    void setCommands(const QStringList &commands);
    //! A tab-separated line whose first field is a key.
    void setCommands(const QString &line);
    //! Nothing outside the table.
    void setCommand(int column, const QString &command);
    //! Old type entries, code and format part ("2;0/6"); a code without a mode changes nothing.
    void setColumnTypes(const QStringList &types);
    void setColumnTypes(const QList<int> &codes);
    void setColComments(const QStringList &comments);

    //! Evaluates the formulas of \a column on its formula rows, or only on those in rows with
    //! a selected cell; one script per formula interval, one step per interval. False for a
    //! column outside the table, a formula that does not compile, or a row without a value;
    //! the column then stays as it was, in every interval. Memory that runs out is reported to
    //! the user.
    bool recalculate(int column, bool onlySelectedRows);
    bool recalculate(int column);
    //! Every column from the first to the last one touched by the selection, as one step;
    //! when one fails, nothing changes.
    bool recalculate();

    //! Makes this table a copy of \a other's part; nothing for null.
    void copy(Table *other);
    void clear();

    //! Reads the delimited text file \a fileName as texts into the columns, which keep their
    //! modes; surplus columns go, missing ones come as numeric Y columns. \a newTable is
    //! kept for the callers and has no effect.
    void importASCII(const QString &fileName, const QString &separator, int ignoredLines,
                     bool renameCols, bool stripSpaces, bool simplifySpaces, bool newTable);
    //! Writes the cells, or those of the rows and columns the selection touches, as
    //! delimited text. False, after telling the user, when the file could not be written.
    bool exportASCII(const QString &fileName, const QString &separator, bool withLabels = false,
                     bool exportSelection = false);

    //! Prints the cells as a ruled grid under their headers into the PDF file \a fileName,
    //! or through the print dialog when the name is empty.
    void print(const QString &fileName);
    void print() override;
    void exportPDF(const QString &fileName) override;

    // The part's change signals, turned into the window's notices.
    void handleChange();
    void handleRowChange();
    void handleColumnChange(int first, int count);
    void handleColumnChange(int top, int left, int bottom, int right);
    void handleColumnsAboutToBeRemoved(int first, int count);
    void handleColumnsRemoved(int first, int count);
    void handleAspectDescriptionAboutToChange(const AbstractAspect *aspect);
    void handleAspectDescriptionChange(const AbstractAspect *aspect);

    //! Tells the followers that the values of the columns of the full \a names may have
    //! changed: modifiedData() for each name, then columnsModified() once. During a change of
    //! the part that spans many columns the names are gathered and told once it ends.
    void announceModifiedColumns(const QStringList &names);

signals:
    //! A column was renamed or described anew; the names are full names.
    void changedColHeader(const QString &oldName, const QString &newName);
    void aboutToRemoveCol(const QString &name);
    void removedCol(const QString &name);
    //! The values of the column \a name may have changed.
    void modifiedData(Table *table, const QString &name);
    //! The values of the columns of \a names may have changed, all in one change: for
    //! followers that redraw once per change rather than once per column.
    void columnsModified(Table *table, const QStringList &names);

protected slots:
    //! Gives every column the selection touches the formula box's text on all rows and
    //! evaluates it, as one undo step; stops at the first column that fails.
    void applyFormula();
    void addReference();

protected:
    const char *closeQuestionContext() const override;
    AbstractAspect *shownPart() const override;

private:
    // What formulas read of the worksheet: the part's columns by exact name.
    Column *formulaColumn(const QString &name) const override;
    Column *formulaColumn(int index) const override;
    QString formulaPath() const override;
    QVector<QMetaObject::Connection> watchColumnNames(
        QObject *receiver, const std::function<void()> &changed) const override;

    void init();
    void replaceFormulaBox();
    QString fullName(const QString &columnName) const;
    //! The full names of the columns that pass \a accept, in column order.
    template <typename Accept>
    QStringList fullNames(const QList<Column *> &columns, Accept accept) const;
    //! The columns of the part in column order.
    QList<Column *> columns() const;
    //! Rewrites every formula that quotes \a oldName to quote \a newName, as one undo step.
    void rewriteFormulas(const QString &oldName, const QString &newName);
    //! Takes the first columns out, gives them \a names and, where given, \a designations,
    //! and puts them back where they were; a name that a column left in the table has is
    //! made unique then.
    void renameFirstColumns(const QStringList &names,
                            const QList<Kelvaro::PlotDesignation> *designations);
    //! Sets \a formula on all rows of \a column.
    void setFormulaOfAllRows(Column *column, const QString &formula);
    //! recalculate() for one column, letting a failed allocation through to the caller.
    bool recalculateColumn(int index, bool onlySelectedRows);
    void reportLackOfMemory();
    //! Runs \a compute, as one undo step named \a macro when that is not empty; when it fails,
    //! or runs out of memory, which is reported, every change it made is taken back. Gives
    //! whether it succeeded.
    bool computeOrChangeNothing(const QString &macro, const std::function<bool()> &compute);
    //! Evaluates \a script on \a rows of \a column and writes the results as one step.
    bool evaluateRows(Script &script, Column *column, const Interval<int> &rows);

    future::Table *m_table;
    //! The name each column had when its description was about to change.
    QHash<const AbstractAspect *, QString> m_namesBeforeChange;
    //! The full names of the columns that are being removed.
    QStringList m_removedNames;
    //! While the part changes many columns in one go: the names changed so far, in order.
    bool m_gatheringChanges = false;
    QStringList m_gatheredNames;
    QSet<QString> m_gatheredNameSet;
    QString m_importReport;
};

#endif // TABLE_H
