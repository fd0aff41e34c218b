#ifndef EDITCOMMANDS_H
#define EDITCOMMANDS_H

#include <QCoreApplication>

class ApplicationWindow;
class GraphClipboard;
class ResultsLog;

/**
 * \brief The Edit menu's commands of the main window: undo and redo of the project's data
 * changes, and copy, cut, paste and clear of what the active window has selected.
 *
 * Worksheets, matrices and notes do their own; graph windows copy and paste their texts,
 * pictures and layers through the main window's graph clipboard.
 */
class EditCommands
{
    // Its messages were written for the main window and are translated there.
    Q_DECLARE_TR_FUNCTIONS(ApplicationWindow)

public:
    //! The commands of \a main, whose results log copies its own selection and whose graph
    //! items go through \a clipboard.
    EditCommands(ApplicationWindow *main, ResultsLog *log, GraphClipboard *clipboard);

    // Each as the main window's member of the same name.
    void undo();
    void redo();
    void copySelection();
    void cutSelection();
    void pasteSelection();
    void clearSelection();
    void clearTable();
    void copyMarker();
    void copyActiveLayer();

private:
    //! False when the user declines the next undo, which deletes worksheets or matrices that
    //! plots show; asked only for windows whose closing asks.
    bool undoConfirmed() const;

    ApplicationWindow *const m_main;
    ResultsLog *const m_log;
    GraphClipboard *const m_clipboard;
};

#endif // EDITCOMMANDS_H
