#ifndef TABLEDIRECTORY_H
#define TABLEDIRECTORY_H

class QString;
class QStringList;
class Table;

/**
 * \brief The worksheets of a project as the dialogs that offer them see them: their names,
 * the full names of their columns, and the worksheet that a name points to. The main window
 * answers for its project.
 */
class TableDirectory
{
public:
    virtual ~TableDirectory() = default;

    //! The names of every worksheet of the project.
    virtual QStringList projectTableNames() const = 0;
    //! Every worksheet column as its table name, "_" and its column name.
    virtual QStringList columnsList() const = 0;
    //! The worksheet named as \a name up to its first "_", so that a column's full name finds
    //! it; null when there is none.
    virtual Table *table(const QString &name) const = 0;
};

#endif // TABLEDIRECTORY_H
