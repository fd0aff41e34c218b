// The Edit menu's commands, which the edit commands carry out.

#include "app/ApplicationWindow.h"

#include "app/DataCommands.h"

// As in the other commands here, commands() is asked again on each call and nothing is kept in
// between, so the window itself holds no state for undo, redo or the clipboard in these methods.
void ApplicationWindow::undo()
{
    commands().edit.undo();
}

void ApplicationWindow::redo()
{
    commands().edit.redo();
}

void ApplicationWindow::copySelection()
{
    commands().edit.copySelection();
}

void ApplicationWindow::cutSelection()
{
    commands().edit.cutSelection();
}

void ApplicationWindow::pasteSelection()
{
    commands().edit.pasteSelection();
}

void ApplicationWindow::clearSelection()
{
    commands().edit.clearSelection();
}

void ApplicationWindow::clearTable()
{
    commands().edit.clearTable();
}

void ApplicationWindow::copyMarker()
{
    commands().edit.copyMarker();
}

void ApplicationWindow::copyActiveLayer()
{
    commands().edit.copyActiveLayer();
}
