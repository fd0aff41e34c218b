// The Edit menu's commands: undo and redo of the project's data changes, and copy, cut, paste
// and clear of what the active window has selected.

#include "app/ApplicationWindow.h"
#include "app/ResultsLog.h"

#include "app/GraphClipboard.h"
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
    const auto *graph = qobject_cast<MultiLayer *>(window);
    return graph && graph->layers() > 0 ? graph->activeGraph() : nullptr;
}

//! The command of the window's own kind: \a tableCommand on a worksheet (statistics tables
//! among them), \a matrixCommand on a matrix, \a noteCommand on a note's editor. False for
//! other kinds, which are the caller's.
bool ownCommand(MyWidget *window, void (Table::*tableCommand)(), void (Matrix::*matrixCommand)(),
                void (QTextEdit::*noteCommand)())
{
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
    if (const auto *added = dynamic_cast<const AspectChildAddCmd *>(command))
        parts << added->child();
    for (int child = 0; child < command->childCount(); ++child)
        collectCreatedParts(command->child(child), parts);
}

} // namespace

bool ApplicationWindow::undoConfirmed()
{
    const QUndoStack *stack = m_project->undoStack();
    if (!stack || !stack->canUndo())
        return true;
    QList<const AbstractAspect *> parts;
    collectCreatedParts(stack->command(stack->index() - 1), parts);
    QStringList deleted;
    QStringList plots;
    for (const AbstractAspect *part : qAsConst(parts)) {
        MyWidget *window = partWindow(part);
        const QStringList showing =
            window && window->confirmClose() ? plotsShowing(window) : QStringList();
        if (showing.isEmpty())
            continue;
        deleted << window->name();
        for (const QString &plot : showing) {
            if (!plots.contains(plot))
                plots << plot;
        }
    }
    if (deleted.isEmpty())
        return true;
    const QString text =
        tr("Undo deletes %1, shown in %2. Redo brings back the curves too.\n\nUndo?")
            .arg(deleted.join(QStringLiteral(", ")), plots.join(QStringLiteral(", ")));
    return MessageBoxHook::show(QMessageBox::Question, this, tr("Undo"), text,
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
           == QMessageBox::Yes;
}

void ApplicationWindow::undo()
{
    if (!undoConfirmed())
        return;
    WaitCursor wait;
    m_project->undoStack()->undo();
}

void ApplicationWindow::redo()
{
    WaitCursor wait;
    m_project->undoStack()->redo();
}

void ApplicationWindow::copySelection()
{
    if (m_log->view()->hasFocus()) {
        m_log->view()->copy();
        return;
    }
    MyWidget *window = m_workspace->activeProjectWindow();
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

void ApplicationWindow::cutSelection()
{
    MyWidget *window = m_workspace->activeProjectWindow();
    if (!window)
        return;
    if (!ownCommand(window, &Table::cutSelection, &Matrix::cutSelection, &QTextEdit::cut)
        && window->inherits("MultiLayer")) {
        Graph *layer = activeLayerOf(window);
        if (!layer)
            return;
        if (layer->markerSelected()) {
            copyMarker();
            layer->removeMarker();
        } else {
            copyActiveLayer();
            static_cast<MultiLayer *>(window)->removeLayer();
        }
    }
    emit modified();
}

void ApplicationWindow::pasteSelection()
{
    MyWidget *window = m_workspace->activeProjectWindow();
    if (!window)
        return;
    auto *graph = qobject_cast<MultiLayer *>(window);
    if (!ownCommand(window, &Table::pasteSelection, &Matrix::pasteSelection, &QTextEdit::paste)
        && graph) {
        if (!m_clipboard->paste(graph, activeLayerOf(window)))
            return;
    }
    emit modified();
}

void ApplicationWindow::clearSelection()
{
    if (m_windowListView->hasFocus()) {
        deleteSelectedItems();
        return;
    }
    MyWidget *window = m_workspace->activeProjectWindow();
    if (!window)
        return;
    // A note loses its whole text, not only the selected part.
    if (!ownCommand(window, &Table::clearSelection, &Matrix::clearSelection, &QTextEdit::clear)
        && window->inherits("MultiLayer")) {
        Graph *layer = activeLayerOf(window);
        if (!layer)
            return;
        if (layer->titleSelected())
            layer->removeTitle();
        else if (layer->markerSelected())
            layer->removeMarker();
    }
    emit modified();
}

void ApplicationWindow::clearTable()
{
    MyWidget *window = m_workspace->activeProjectWindow();
    if (!window || !window->inherits("Table"))
        return;
    const int answer = QuestionBox::ask(
        this, tr("Warning"),
        tr("This will clear the contents of all the data associated with the table. Are you sure?"),
        {tr("&Yes"), tr("&No")}, false, QMessageBox::Question);
    if (answer == 0)
        static_cast<Table *>(window)->clear();
}

void ApplicationWindow::copyMarker()
{
    m_clipboard->copyMarker(activeLayerOf(m_workspace->activeProjectWindow()));
}

void ApplicationWindow::copyActiveLayer()
{
    m_clipboard->copyLayer(activeLayerOf(m_workspace->activeProjectWindow()));
}
