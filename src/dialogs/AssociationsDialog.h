#ifndef ASSOCIATIONSDIALOG_H
#define ASSOCIATIONSDIALOG_H

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidgetList>

class DataCurve;
class Graph;
class QLabel;
class QListWidget;
class QTableWidget;
class Table;

/**
 * \brief Shows which worksheet columns feed each data curve of a layer, and binds a curve to
 * other columns of its worksheet: the X and Y columns, the error column and direction of
 * error bars, the end-point or the angle and magnitude columns of vectors.
 *
 * Each curve is a row "table: x(X),y(Y),..." in the list; the grid shows the columns of the
 * row's worksheet with a check for each role. Pressing a check rewrites the row; only
 * "&Update curves" and "&OK" change the curves.
 */
class AssociationsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AssociationsDialog(QWidget *parent = nullptr,
                                Qt::WindowFlags flags = Qt::WindowFlags());

    //! A row for each data curve of \a layer, behind those the list has.
    void setGraph(Graph *layer);
    //! The worksheets whose columns the grid shows; makes row \a curve current, row 0 for a
    //! number that names no row.
    void initTablesList(const QWidgetList &tables, int curve);
    //! The row of the item at \a index of the layer; -1 for an item without a row.
    int rowOfCurve(int index) const;

    bool eventFilter(QObject *object, QEvent *event) override;

private slots:
    //! Shows the columns of the worksheet of list row \a row and checks the row's roles.
    void updateTable(int row);
    //! Applies every row to its curve.
    void updateCurves();
    //! Applies every row, then closes.
    void accept() override;

private:
    //! The curves that get rows, in the layer's order.
    QList<DataCurve *> rowCurves() const;
    //! Unchecks every check of grid column \a column.
    void uncheckColumn(int column);
    //! Binds \a curve to the columns of \a association; nothing when it has them already.
    void applyAssociation(DataCurve *curve, const QString &association);
    //! The curve association that a row text "table: entries" stands for.
    static QString associationFromRow(const QString &text);
    //! The worksheet named by the text of list row \a row; null when it is not offered.
    Table *tableOfRow(int row) const;
    //! The checks and the headers of grid columns 3 and 4 as the current row says.
    void updateChecks();
    //! Rewrites the current row after a press in grid row \a row and grid column \a column.
    void changeRowColumn(int row, int column);

    QPointer<Graph> m_layer;
    QWidgetList m_tables;
    QPointer<Table> m_shownTable;
    //! The text of each list row.
    QStringList m_rows;
    QLabel *m_tableName;
    QTableWidget *m_grid;
    QListWidget *m_curves;
};

#endif // ASSOCIATIONSDIALOG_H
