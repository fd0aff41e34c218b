#ifndef ASCIIIMPORTER_H
#define ASCIIIMPORTER_H

#include <QCoreApplication>

class ApplicationWindow;
struct AsciiImportOptions;
struct UserSettings;
class QLocale;
class QString;
class QStringList;

/**
 * \brief The main window's ASCII import: the dialog that asks for the files and the options,
 * and the ways the columns of the files join the project.
 *
 * The files become new worksheets, or columns or rows of the active worksheet. The options,
 * the folder and the filter the dialog was left with are kept in the main window's settings.
 */
class AsciiImporter
{
    // Its messages were written for the main window and are translated there.
    Q_DECLARE_TR_FUNCTIONS(ApplicationWindow)

public:
    AsciiImporter(ApplicationWindow *main, UserSettings &settings);

    //! As the main window's importASCII().
    void importASCII();
    //! Imports \a files by \a importMode, one of ImportASCIIDialog::ImportMode, as the main
    //! window's importASCII() of the files does.
    void importFiles(const QStringList &files, int importMode, const AsciiImportOptions &options);

private:
    ApplicationWindow *const m_main;
    UserSettings &m_settings;
};

#endif // ASCIIIMPORTER_H
