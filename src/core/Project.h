#ifndef PROJECT_H
#define PROJECT_H

#include "core/future_Folder.h"

class QUndoStack;

/**
 * \brief The folder at the root of a project's aspect tree.
 *
 * It owns the undo stack on which every aspect command of the project is pushed, keeps the
 * default visibility of sub-windows and the project's file name, and writes and reads the
 * whole tree as one XML document.
 */
class Project : public future::Folder
{
    Q_OBJECT

public:
    Project();
    ~Project() override;

    const Project *project() const override { return this; }
    Project *project() override { return this; }
    //! Null while undo is off.
    QUndoStack *undoStack() const override;
    //! While off, every change of the project runs at once and leaves no undo step: for
    //! windows read from files, which an undo must not take apart, while the steps already on
    //! the stack stay as they were.
    void setUndoEnabled(bool enabled);
    QString path() const override;
    QMenu *createContextMenu() const override;

    void setMdiWindowVisibility(int visibility);
    int mdiWindowVisibility() const;
    void setFileName(const QString &fileName);
    QString fileName() const;

    //! Writes the whole tree as a document with the root element "Kelvaro_project".
    void save(QXmlStreamWriter *writer) const override;
    //! Reads a project document into this project. A document that fails to load leaves the
    //! project as it was, and the reader's error names the line and column.
    bool load(XmlStreamReader *reader) override;

    //! The context menu of one of this project's folders; none by default.
    virtual QMenu *createFolderContextMenu(const future::Folder *folder) const;

private:
    bool readProjectElement(XmlStreamReader *reader);

    class Private;
    Private *d;
};

#endif // PROJECT_H
