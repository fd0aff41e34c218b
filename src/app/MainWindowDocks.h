#ifndef MAINWINDOWDOCKS_H
#define MAINWINDOWDOCKS_H

#include <QCoreApplication>
#include <QObject>

class ApplicationWindow;
class ConsoleWidget;
class FolderCommands;
class FolderListView;
class QDockWidget;
class ResultsLog;

/**
 * \brief The docks of a main window: the project explorer with its folder tree beside its
 * window list, the results log and the scripting console, all hidden at first.
 *
 * It places them in the window and connects the explorer's requests to the window's commands,
 * which receive them, so that the window's tear-down cuts them with its other connections.
 */
class MainWindowDocks : public QObject
{
    // Its texts were written for the main window and are translated there.
    Q_DECLARE_TR_FUNCTIONS(ApplicationWindow)

public:
    //! The explorer and console docks, children of \a parent, not placed yet.
    explicit MainWindowDocks(ApplicationWindow *parent);

    //! Places the explorer dock with both views, the project folder's row, and connects them;
    //! a new current folder row is opened through \a folders.
    void initExplorer(FolderListView *folderView, FolderListView *windowListView,
                      FolderCommands *folders);
    //! Places the dock of \a log and the console.
    void initLogAndConsole(ResultsLog *log);
    //! Connects the requests that both explorer views make alike.
    void connectExplorerRequests(FolderListView *view) const;
    //! The titles of the docks and the explorer's column headers in the current language.
    void retranslate(ResultsLog *log);

    QDockWidget *explorerWindow() const { return m_explorerWindow; }
    ConsoleWidget *consoleWindow() const { return m_consoleWindow; }

private:
    ApplicationWindow *const m_main;
    QDockWidget *m_explorerWindow;
    ConsoleWidget *m_consoleWindow;
};

#endif // MAINWINDOWDOCKS_H
