#ifndef MATRIXVIEWWIDGET_H
#define MATRIXVIEWWIDGET_H

#include <QTableView>

class QKeyEvent;

/**
 * \brief The cell table of a matrix view.
 *
 * After the table's own handling of Return or Enter it asks for the next cell down, so that
 * typing a column of numbers needs no other key; select all takes every cell as one range.
 */
class MatrixViewWidget : public QTableView
{
    Q_OBJECT

public:
    explicit MatrixViewWidget(QWidget *parent = nullptr);

public slots:
    void selectAll() override;

signals:
    void advanceCell();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

#endif // MATRIXVIEWWIDGET_H
