#ifndef MAINWINDOWMENUS_H
#define MAINWINDOWMENUS_H

#include <QCoreApplication>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

class ApplicationWindow;
class MainWindowActions;
class Note;
class QAction;
class QMenu;
class QWidget;

/**
 * \brief The main window's menu bar: the menus that the window builds itself besides the
 * form's, the menu bar rebuilt for the kind of the active window, and the Windows menu, filled
 * each time it opens, with the commands that step to the next and the previous window.
 *
 * The menus it builds are children of the main window, which keeps them in its members of
 * their names; those that show the application font are listed here.
 */
class MainWindowMenus : public QObject
{
    // The titles of the menus were written for the main window and are translated there.
    Q_DECLARE_TR_FUNCTIONS(ApplicationWindow)

public:
    //! The menus of \a parent, whose workspace exists; the Windows menu's entries come from
    //! \a actions.
    MainWindowMenus(ApplicationWindow *parent, const MainWindowActions *actions);

    //! Builds the window's own menus once, then disables the commands that need a suitable
    //! active window.
    void build();
    //! Null until build().
    QMenu *windowsMenu() const { return m_windowsMenu; }
    //! The menus built here that show the application font.
    const QList<QPointer<QMenu>> &appFontMenus() const { return m_appFontMenus; }
    // Each as the main window's slot of the same name.
    void customMenu(QWidget *window);
    void windowsMenuAboutToShow();

private:
    void initTableAnalysisMenu();
    void initPlotDataMenu();
    //! Disables the commands that need a suitable active window.
    void disableActions();
    //! Routes Execute, Execute All and Evaluate to \a note alone.
    void routeNoteCommands(Note *note);

    ApplicationWindow *const m_main;
    const MainWindowActions *const m_actions;
    QAction *const m_actionNextWindow;
    QAction *const m_actionPrevWindow;
    QMenu *m_windowsMenu = nullptr;
    //! The connections of the note commands to the note that was active last.
    QList<QMetaObject::Connection> m_noteCommands;
    QList<QPointer<QMenu>> m_appFontMenus;
};

#endif // MAINWINDOWMENUS_H
