#ifndef RESULTCOLUMNS_H
#define RESULTCOLUMNS_H

#include <QString>
#include <QVector>

class Table;

/**
 * \brief The two columns that an operation on worksheet columns appends to the worksheet for
 * its result: the running x (a row index or a lag), designated X, and the values.
 *
 * Both names end in the smallest number that neither has in the worksheet yet, so that a
 * result of which only one column was deleted is never mistaken for a free number. Adding,
 * naming and filling both columns is one undo step, each column filled as one block.
 */
class ResultColumns
{
public:
    //! Appends \a x and \a y to \a table as the columns \a xWord and \a yWord followed by
    //! the number.
    ResultColumns(Table *table, const QString &xWord, const QString &yWord,
                  const QVector<double> &x, const QVector<double> &y);

    //! The full names the columns got.
    QString xName() const { return m_xName; }
    QString yName() const { return m_yName; }

private:
    QString m_xName;
    QString m_yName;
};

#endif // RESULTCOLUMNS_H
