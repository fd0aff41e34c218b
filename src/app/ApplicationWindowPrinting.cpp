// The main window's printing, which its plot exporter carries out, the pictures that
// GraphCommands shows in graph windows or reads into matrices, and the undo history.

#include "app/ApplicationWindow.h"

#include "app/GraphCommands.h"
#include "app/PlotExporter.h"
#include "core/Project.h"
#include "project/FolderListView.h"
#include "widgets/MyWidget.h"
#include "widgets/Workspace.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QUndoStack>
#include <QUndoView>
#include <QVBoxLayout>

void ApplicationWindow::print()
{
    m_plotExporter->print(m_workspace->activeProjectWindow());
}

void ApplicationWindow::print(QWidget *window)
{
    m_plotExporter->print(window);
}

void ApplicationWindow::printWindow()
{
    m_plotExporter->printRow(m_windowListView->currentItem());
}

void ApplicationWindow::printAllPlots()
{
    m_plotExporter->printAll(windowsList());
}

void ApplicationWindow::loadImage()
{
    m_graphs->loadImage();
}

MultiLayer *ApplicationWindow::loadImage(const QString &fileName)
{
    return m_graphs->loadImage(fileName);
}

Matrix *ApplicationWindow::importImage()
{
    return m_graphs->importImage();
}

Matrix *ApplicationWindow::importImage(const QString &fileName)
{
    return m_graphs->importImage(fileName);
}

void ApplicationWindow::showUndoRedoHistory()
{
    // Without an undo stack there is no history to show, and no dialog opens.
    QUndoStack *stack = project()->undoStack();
    if (!stack)
        return;
    QDialog dialog;
    dialog.setWindowTitle(tr("Undo/Redo History"));
    auto *layout = new QVBoxLayout(&dialog);
    // The dialog is the parent of the view, the layout and the buttons, so they go with it at the
    // end of the method; the stack is only shown and stays with the project.
    layout->addWidget(new QUndoView(stack, &dialog));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Must be noted before the dialog runs, because a click in the undo view moves the stack at
    // once. If the index is 5 and the user clicks back to 2, Cancel calls setIndex(5), which
    // redoes the three commands; OK leaves it at 2. Closing the dialog by Escape counts as Cancel.
    const int index = stack->index();
    if (dialog.exec() != QDialog::Accepted)
        stack->setIndex(index);
}
