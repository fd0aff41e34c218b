#ifndef EXPORTDIALOG_H
#define EXPORTDIALOG_H

#include <QDialog>
#include <QStringList>

class ColumnSeparatorBox;
class QCheckBox;
class QComboBox;

/**
 * \brief The dialog of the ASCII export: which table, or all of them, with which column
 * separator, whether with the column names and whether only the selection.
 *
 * It checks the separator and hands the choice on by a signal; asking for the file or the
 * folder and writing are the receiver's.
 */
class ExportDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ExportDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

signals:
    void exportTable(const QString &tableName, const QString &separator, bool withNames,
                     bool selectionOnly);
    void exportAllTables(const QString &separator, bool withNames, bool selectionOnly);

public slots:
    //! Selects the entry of \a separator, or shows it in codes.
    void setColumnSeparator(const QString &separator);
    //! Appends \a names to the table box.
    void setTableNames(const QStringList &names);
    //! Selects the table box's entry that reads exactly \a name; none when there is no such one.
    void setActiveTableName(const QString &name);
    //! The table box takes a choice only while \a all is off.
    void enableTableName(bool all);
    //! A separator that holds a character of numbers is refused and the dialog stays; otherwise
    //! the dialog hides, announces the export and closes.
    void accept() override;
    void help();

private:
    QComboBox *m_tableBox;
    QCheckBox *m_allBox;
    ColumnSeparatorBox *m_separatorBox;
    QCheckBox *m_namesBox;
    QCheckBox *m_selectionBox;
};

#endif // EXPORTDIALOG_H
