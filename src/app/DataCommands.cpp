/*
 * Builds the main window's command objects, handing over to them what their concerns need; as a
 * QObject child of the window they are deleted with it.
 */
#include "app/DataCommands.h"

#include "app/ApplicationWindow.h"

DataCommands::DataCommands(ApplicationWindow *main, UserSettings &settings, WindowFactory *factory,
                           ResultsLog *log, GraphClipboard *clipboard)
    : QObject(main),
      templates(main, settings),
      conversions(main, factory),
      edit(main, log, clipboard),
      ascii(main, settings),
      files(main, settings),
      curves(main),
      formulas(settings),
      scripting(main)
{ }
