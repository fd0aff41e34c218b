/*
 * Tests a graph window for layers and, when it has none, shows a modal-style warning over the
 * parent; true means the message was already shown, so the caller needs none of its own.
 */
#include "app/NoLayersMessage.h"

#include "plot2d/MultiLayer.h"
#include "widgets/MessageBoxHook.h"

#include <QCoreApplication>

bool NoLayersMessage::shownFor(QWidget *parent, const MultiLayer &graph)
{
    if (!graph.isEmpty())
        return false;
    MessageBoxHook::show(QMessageBox::Warning, parent, QCoreApplication::translate("ApplicationWindow", "Warning"),
                         QCoreApplication::translate("ApplicationWindow",
                                                     "<h4>There are no plot layers available in this window.</h4>"
                                                     "<p><h4>Please add a layer and try again!</h4>"));
    return true;
}
