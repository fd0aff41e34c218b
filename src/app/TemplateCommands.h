#ifndef TEMPLATECOMMANDS_H
#define TEMPLATECOMMANDS_H

#include <QCoreApplication>

class ApplicationWindow;
struct UserSettings;

/**
 * \brief Saves the form of the main window's active window, without its data, as a template
 * file, and makes new windows of the same kind and look from such files.
 *
 * The templates of the older Trenvik programs have the same layout and open as ours. The
 * folders that the file dialogs start in are the main window's settings.
 */
class TemplateCommands
{
    // Its messages were written for the main window and are translated there.
    Q_DECLARE_TR_FUNCTIONS(ApplicationWindow)

public:
    TemplateCommands(ApplicationWindow *main, UserSettings &settings);

    // Each as the main window's member of the same name.
    void saveAsTemplate();
    void openTemplate();

private:
    ApplicationWindow *const m_main;
    UserSettings &m_settings;
};

#endif // TEMPLATECOMMANDS_H
