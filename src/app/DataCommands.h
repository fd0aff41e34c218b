#ifndef DATACOMMANDS_H
#define DATACOMMANDS_H

#include "app/AsciiImporter.h"
#include "app/CurveAnalyses.h"
#include "app/EditCommands.h"
#include "app/FileOpener.h"
#include "app/FormulaHistory.h"
#include "app/ScriptingCommands.h"
#include "app/TemplateCommands.h"
#include "app/WindowConversions.h"

#include <QObject>

class GraphClipboard;
class ResultsLog;
class WindowFactory;

/**
 * \brief The collaborators that carry out the main window's data commands, one concern each:
 * the templates, the conversions and duplicates of windows, the Edit menu, the ASCII import,
 * the opening of files, the quick curve analyses, the remembered formulas and the scripting
 * environment.
 *
 * A child of the main window, which hands each command to the collaborator of its concern.
 */
class DataCommands : public QObject
{
public:
    //! The commands of \a main, on the settings it keeps in \a settings; new worksheets and
    //! matrices join its project through \a factory, its log and graph clipboard take part in
    //! the Edit menu.
    DataCommands(ApplicationWindow *main, UserSettings &settings, WindowFactory *factory,
                 ResultsLog *log, GraphClipboard *clipboard);

    TemplateCommands templates;
    WindowConversions conversions;
    EditCommands edit;
    AsciiImporter ascii;
    FileOpener files;
    CurveAnalyses curves;
    FormulaHistory formulas;
    ScriptingCommands scripting;
};

#endif // DATACOMMANDS_H
