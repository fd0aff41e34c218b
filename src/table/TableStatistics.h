#ifndef TABLESTATISTICS_H
#define TABLESTATISTICS_H

#include "table/Table.h"

#include <QList>
#include <QPointer>
#include <QSize>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

class Column;
class QAction;
class QEvent;
class QIODevice;
class QObject;
class ScriptingEnv;

/**
 * \brief A worksheet window whose read-only cells hold descriptive statistics of chosen rows
 * or columns of another worksheet, its base, and follow that base as it changes.
 *
 * The window's creator connects the base's notices to update(), renameCol() and removeCol().
 * Statistics are written without undo steps, since they follow the base and an undo of the
 * base must not find new steps pushed while it runs; the notices of one change are gathered
 * and answered by one recomputation when control returns to the event loop. The window's
 * own notices then tell curves drawn from the statistics which columns changed.
 */
class TableStatistics : public Table
{
    Q_OBJECT

public:
    enum Type : int { Row = 0, Column = 1 };

    //! What the first lines of a statistics section name: enough to build the window again
    //! on its base.
    struct Link {
        QString name;
        QString baseName;
        Type type = Row;
        QList<int> targets;
        QString birthDate;
    };

    //! Statistics of the rows or columns \a targets of \a base, computed at once.
    TableStatistics(ScriptingEnv *env, QWidget *parent, Table *base, Type type,
                    const QList<int> &targets);

    Table *base() const;
    Type type() const;
    QList<int> targets() const;

    //! The "<TableStatistics>" section.
    QString saveToString(const QString &geometryInfo) const override;
    //! The "<TableStatistics>" section too, in UTF-8, so that a project brings the window
    //! back on its base.
    bool saveToDevice(QIODevice *device, const QString &geometry) override;
    //! Reads the name, base, type, birth date and targets from the header and target lines,
    //! the first two of the lines between the tags of a statistics section; false when they
    //! name no base.
    static bool readLink(const QStringList &lines, Link *link);

    //! Large enough to show every column and every row of the statistics; the workspace
    //! bounds it.
    QSize sizeHint() const override;

public slots:
    //! The values of base column \a name, or for row statistics any of the base, may have
    //! changed; notices from other tables are ignored.
    void update(Table *table, const QString &name);
    void renameCol(const QString &oldName, const QString &newName);
    void removeCol(const QString &name);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    //! Brings the targets of column statistics up to where their columns now stand.
    void renumberTargets();
    //! Widens each column to its heading and its numbers, which come with all their digits.
    void fitColumnsToContents();
    void recompute();
    void computeRows();
    //! Rows \a rows of the statistics, one per target given there.
    void computeColumns(const QSet<int> &rows);
    //! The part's action registered as \a name.
    QAction *action(const char *name) const;
    //! The column name in a full name of a base column.
    QString plainName(const QString &fullName) const;
    void showHeaderMenu(const QPoint &position);
    void showCellMenu(const QPoint &position);

    Table *m_base;
    Type m_type;
    QList<int> m_targets;
    //! The base columns of column statistics, so that targets follow moves and removals.
    QList<QPointer<::Column>> m_targetColumns;
    QTimer m_updateTimer;
    bool m_allPending = false;
    QSet<int> m_pendingTargets;
};

#endif // TABLESTATISTICS_H
