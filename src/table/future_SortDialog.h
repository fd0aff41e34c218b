#ifndef FUTURE_SORTDIALOG_H
#define FUTURE_SORTDIALOG_H

#include <QDialog>
#include <QList>

class Column;
class QComboBox;
class QPushButton;

namespace future {

/**
 * \brief Asks how worksheet columns are to be sorted: each on its own or all by one leading
 * column, ascending or descending.
 *
 * It sorts nothing itself: its sort button emits sort(), and it stays open for further sorts
 * until it is closed.
 */
class SortDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SortDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    //! The columns offered, which the dialog does not own; call once, before showing it.
    void setColumnsList(const QList<Column *> &columns);

signals:
    //! \a leading is null for sorting each column on its own.
    void sort(Column *leading, const QList<Column *> &columns, bool ascending);

private slots:
    //! Emits sort() with the choices shown, and keeps the dialog open.
    void accept() override;
    void changeType(int index);

private:
    QList<Column *> m_columns;
    QPushButton *m_sortButton;
    QPushButton *m_closeButton;
    QComboBox *m_typeBox;
    QComboBox *m_orderBox;
    QComboBox *m_leadingBox;
};

} // namespace future

#endif // FUTURE_SORTDIALOG_H
