#ifndef PROJECT_H
#define PROJECT_H

#include "core/future_Folder.h"

class QUndoStack;

/**
 * \brief The folder at the root of a project's aspect tree.
 *
 * It owns the undo stack on which every aspect command of the project is pushed, and keeps
 * the default visibility of sub-windows and the project's file name.
 */
class Project : public future::Folder
{
    Q_OBJECT

public:
    Project();
    ~Project() override;

    const Project *project() const override { return this; }
    Project *project() override { return this; }
    QUndoStack *undoStack() const override;
    QString path() const override;
    QMenu *createContextMenu() const override;

    void setMdiWindowVisibility(int visibility);
    int mdiWindowVisibility() const;
    void setFileName(const QString &fileName);
    QString fileName() const;

    //! The context menu of one of this project's folders; none by default.
    virtual QMenu *createFolderContextMenu(const future::Folder *folder) const;

private:
    class Private;
    Private *d;
};

#endif // PROJECT_H
