// The ASCII import, which the ASCII importer carries out with the options the window keeps.

#include "app/ApplicationWindow.h"

#include "app/DataCommands.h"

// Returns a reference into the window's settings, not a copy: it shows later changes and must not
// outlive the window.
const AsciiImportOptions &ApplicationWindow::asciiImportOptions() const
{
    return m_settings.asciiImportOptions;
}

void ApplicationWindow::importASCII()
{
    commands().ascii.importASCII();
}

void ApplicationWindow::importASCII(const QStringList &files, int importMode,
                                    const QString &separator, int ignoredLines, bool renameColumns,
                                    bool stripSpaces, bool simplifySpaces, bool convertToNumeric,
                                    const QLocale &numericLocale)
{
    // The braces fill the options by position, so their order must match the type's. Swapping
    // neighbouring flags, such as stripSpaces and simplifySpaces, would still compile.
    commands().ascii.importFiles(files, importMode,
                                 {separator, ignoredLines, renameColumns, stripSpaces,
                                  simplifySpaces, convertToNumeric, numericLocale});
}
