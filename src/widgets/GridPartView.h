#ifndef GRIDPARTVIEW_H
#define GRIDPARTVIEW_H

#include "widgets/MyWidget.h"

#include <QString>

/**
 * \brief The base of the windows that show a part as a grid of cells, worksheets and
 * matrices: what the commands that both kinds of part share ask of their view.
 *
 * The commands ask where the selection starts, and have the view select everything or move
 * the current cell.
 */
class GridPartView : public MyWidget
{
    Q_OBJECT

public:
    //! -1 when no row is selected; \a full asks for wholly selected rows.
    virtual int firstSelectedRow(bool full = false) const = 0;

public slots:
    virtual void selectAll() = 0;
    //! Makes the cell at \a row and \a column, counted from 0, current and visible.
    virtual void goToCell(int row, int column) = 0;

protected:
    GridPartView(const QString &label, QWidget *parent, const QString &name, Qt::WindowFlags flags)
        : MyWidget(label, parent, name, flags)
    { }
};

#endif // GRIDPARTVIEW_H
