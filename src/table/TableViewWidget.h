#ifndef TABLEVIEWWIDGET_H
#define TABLEVIEWWIDGET_H

#include <QTableView>

class QKeyEvent;

/**
 * \brief The cell grid of a worksheet view.
 *
 * Return and Enter first ask for the next cell down, which grows the worksheet at its last
 * row, and then take the grid's own handling, so that typing a column of numbers needs no
 * other key. Select all takes every cell as one range, however large the worksheet.
 * Control+End goes to the worksheet's last row, fetching the rows its model does not hold yet.
 */
class TableViewWidget : public QTableView
{
    Q_OBJECT

public:
    explicit TableViewWidget(QWidget *parent = nullptr);

    //! Fetches every row that the model does not hold yet.
    void fetchAllRows();

public slots:
    void selectAll() override;
    //! Lays the column header out again after a change of its texts; the last column then
    //! has the header's default width, as after any header change.
    void updateHeaderGeometry(Qt::Orientation orientation, int first, int last);

signals:
    void advanceCell();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
};

#endif // TABLEVIEWWIDGET_H
