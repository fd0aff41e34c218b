#ifndef EXPLORERPROPERTIES_H
#define EXPLORERPROPERTIES_H

#include <QCoreApplication>

class ApplicationWindow;

/**
 * \brief What the explorer of a main window knows of the project, the current folder and a
 * window, shown in a box that stays open while the program goes on.
 */
class ExplorerProperties
{
    // Its texts were written for the main window and are translated there.
    Q_DECLARE_TR_FUNCTIONS(ApplicationWindow)

public:
    explicit ExplorerProperties(ApplicationWindow *main);

    // Each as the main window's member projectProperties(), folderProperties() and
    // windowProperties().
    void showProject() const;
    void showFolder() const;
    void showWindow() const;

private:
    ApplicationWindow *const m_main;
};

#endif // EXPLORERPROPERTIES_H
