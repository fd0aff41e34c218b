#include "app/ApplicationWindow.h"

// The menu commands that are not carried out yet. Each is a slot of its own, so that its
// menu entry is connected to what will carry it out.

// The explorer's find dialog and properties.

void ApplicationWindow::showFindDialogue()
{
}

void ApplicationWindow::folderProperties()
{
}

void ApplicationWindow::windowProperties()
{
}

// The preferences.

void ApplicationWindow::showPreferencesDialog()
{
}

// The active graph window and its layers.

void ApplicationWindow::showPlotWizard()
{
}

void ApplicationWindow::showCurvesDialog()
{
}

CurveRangeDialog *ApplicationWindow::showCurveRangeDialog(Graph *, int)
{
    return nullptr;
}
