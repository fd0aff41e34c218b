/*
 * Routes the Edit commands by keyboard focus and by the kind of the active window. Copy looks
 * first at the log and clear at the window list; after that ownCommand() hands the command to a
 * worksheet, matrix or note and reports whether it did. What remains is for graph windows, whose
 * markers and layers go through the graph clipboard. Undo and redo work on the project's undo
 * stack instead, and undo asks first when the step would delete windows that plots show.
 */
#include "app/EditCommands.h"

#include "app/ApplicationWindow.h"
#include "app/GraphClipboard.h"
#include "app/ResultsLog.h"
#include "core/AbstractPart.h"
#include "core/AspectChildAddCmd.h"
#include "core/Project.h"
#include "matrix/Matrix.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "project/FolderListView.h"
#include "scripting/Note.h"
#include "scripting/ScriptEdit.h"
#include "table/Table.h"
#include "widgets/MessageBoxHook.h"
#include "widgets/QuestionBox.h"
#include "widgets/WaitCursor.h"
#include "widgets/Workspace.h"

#include <QTextEdit>
#include <QUndoStack>

namespace {

//! The active layer of \a window when it is a graph window with layers; else null.
Graph *activeLayerOf(MyWidget *window)
{
    // The cast gives null for a null window too, so callers may pass the active window unchecked.
    const auto *graph = qobject_cast<MultiLayer *>(window);
    return graph && graph->layers() > 0 ? graph->activeGraph() : nullptr;
}

//! The command of the window's own kind: \a tableCommand on a worksheet (statistics tables
//! among them), \a matrixCommand on a matrix, \a noteCommand on a note's editor. False for
//! other kinds, which are the caller's.
bool ownCommand(MyWidget *window, void (Table::*tableCommand)(), void (Matrix::*matrixCommand)(),
                void (QTextEdit::*noteCommand)())
{
    // The tests go by class name and accept derived classes, which is what makes the static casts
    // valid. The window itself must not be null.
    if (window->inherits("Table"))
        (static_cast<Table *>(window)->*tableCommand)();
    else if (window->inherits("Matrix"))
        (static_cast<Matrix *>(window)->*matrixCommand)();
    else if (window->inherits("Note"))
        (static_cast<Note *>(window)->textWidget()->*noteCommand)();
    else
        return false;
    return true;
}

//! The parts whose creation undoing \a command takes back, in the order of the steps.
void collectCreatedParts(const QUndoCommand *command, QList<const AbstractAspect *> &parts)
{
    // A macro keeps its steps as child commands, so the walk goes down through them; a creation
    // nested in a macro is found as well as a single one.
    if (const auto *added = dynamic_cast<const AspectChildAddCmd *>(command))
        parts << added->child();
    for (int child = 0; child < command->childCount(); ++child)
        collectCreatedParts(command->child(child), parts);
}

} // namespace

EditCommands::EditCommands(ApplicationWindow *main, ResultsLog *log, GraphClipboard *clipboard)
    : m_main(main), m_log(log), m_clipboard(clipboard)
{ }

bool EditCommands::undoConfirmed() const
{
    const QUndoStack *stack = m_main->project()->undoStack();
    if (!stack || !stack->canUndo())
        return true;
    // The stack's index counts the commands done, so the next undo takes the one before it: at
    // index 3 that is command 2. canUndo() above rules out index 0.
    QList<const AbstractAspect *> parts;
    collectCreatedParts(stack->command(stack->index() - 1), parts);
    QStringList deleted;
    QStringList plots;
    for (const AbstractAspect *part : qAsConst(parts)) {
        const auto *created = qobject_cast<const AbstractPart *>(part);
        MyWidget *window = created ? qobject_cast<MyWidget *>(created->view()) : nullptr;
        // A part without a window, or whose window closes without asking, counts as shown nowhere
        // and so raises no question.
        const QStringList showing =
            window && window->confirmClose() ? m_main->plotsShowing(window) : QStringList();
        if (showing.isEmpty())
            continue;
        deleted << window->name();
        // Two deleted worksheets may be shown in the same plot, which is to be named once.
        for (const QString &plot : showing) {
            if (!plots.contains(plot))
                plots << plot;
        }
    }
    if (deleted.isEmpty())
        return true;
    // Both names go into one arg() call, which fills the places in a single pass; a window name
    // containing "%2" would be replaced in a second one.
    const QString text =
        tr("Undo deletes %1, shown in %2. Redo brings back the curves too.\n\nUndo?")
            .arg(deleted.join(QStringLiteral(", ")), plots.join(QStringLiteral(", ")));
    return MessageBoxHook::show(QMessageBox::Question, m_main, tr("Undo"), text,
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
           == QMessageBox::Yes;
}

void EditCommands::undo()
{
    // The question comes before the wait cursor, which is meant for the undo itself.
    if (!undoConfirmed())
        return;
    WaitCursor wait;
    m_main->project()->undoStack()->undo();
}

void EditCommands::redo()
{
    WaitCursor wait;
    m_main->project()->undoStack()->redo();
}

void EditCommands::copySelection()
{
    // With the focus in the log its text is meant, whatever window is active in the workspace.
    if (m_log->view()->hasFocus()) {
        m_log->view()->copy();
        return;
    }
    MyWidget *window = m_main->workspace()->activeProjectWindow();
    if (!window)
        return;
    if (ownCommand(window, &Table::copySelection, &Matrix::copySelection, &QTextEdit::copy))
        return;
    if (Graph *layer = activeLayerOf(window)) {
        if (layer->markerSelected())
            copyMarker();
        else
            copyActiveLayer();
    }
}

void EditCommands::cutSelection()
{
    MyWidget *window = m_main->workspace()->activeProjectWindow();
    if (!window)
        return;
    // ownCommand() carries out the cut while being tested; the branch is entered only when it
    // found no kind of its own.
    if (!ownCommand(window, &Table::cutSelection, &Matrix::cutSelection, &QTextEdit::cut)
        && window->inherits("MultiLayer")) {
        Graph *layer = activeLayerOf(window);
        if (!layer)
            return;
        if (layer->markerSelected()) {
            // Copying has to precede the removal, which takes away what is to be copied.
            copyMarker();
            layer->removeMarker();
        } else {
            copyActiveLayer();
            static_cast<MultiLayer *>(window)->removeLayer();
        }
    }
    emit m_main->modified();
}

void EditCommands::pasteSelection()
{
    MyWidget *window = m_main->workspace()->activeProjectWindow();
    if (!window)
        return;
    auto *graph = qobject_cast<MultiLayer *>(window);
    if (!ownCommand(window, &Table::pasteSelection, &Matrix::pasteSelection, &QTextEdit::paste)
        && graph) {
        // A clipboard that pasted nothing leaves the project unmarked. The layer is null for a
        // graph window without layers, where there may still be something to paste.
        if (!m_clipboard->paste(graph, activeLayerOf(window)))
            return;
    }
    emit m_main->modified();
}

void EditCommands::clearSelection()
{
    // In the window list, clearing means deleting the selected entries, not emptying the active
    // window.
    if (m_main->windowListView()->hasFocus()) {
        m_main->deleteSelectedItems();
        return;
    }
    MyWidget *window = m_main->workspace()->activeProjectWindow();
    if (!window)
        return;
    // A note loses its whole text, not only the selected part.
    if (!ownCommand(window, &Table::clearSelection, &Matrix::clearSelection, &QTextEdit::clear)
        && window->inherits("MultiLayer")) {
        Graph *layer = activeLayerOf(window);
        if (!layer)
            return;
        // The title has precedence: with a marker selected as well, one call removes just the
        // title.
        if (layer->titleSelected())
            layer->removeTitle();
        else if (layer->markerSelected())
            layer->removeMarker();
    }
    emit m_main->modified();
}

void EditCommands::clearTable()
{
    MyWidget *window = m_main->workspace()->activeProjectWindow();
    if (!window || !window->inherits("Table"))
        return;
    // The answer is the position in the list of buttons, so 0 stands for Yes.
    const int answer = QuestionBox::ask(
        m_main, tr("Warning"),
        tr("This will clear the contents of all the data associated with the table. Are you sure?"),
        {tr("&Yes"), tr("&No")}, false, QMessageBox::Question);
    if (answer == 0)
        static_cast<Table *>(window)->clear();
}

void EditCommands::copyMarker()
{
    // The layer is looked up anew here and in copyActiveLayer(), since both are also commands of
    // their own; it is null when no graph window with layers is active.
    m_clipboard->copyMarker(activeLayerOf(m_main->workspace()->activeProjectWindow()));
}

void EditCommands::copyActiveLayer()
{
    m_clipboard->copyLayer(activeLayerOf(m_main->workspace()->activeProjectWindow()));
}
