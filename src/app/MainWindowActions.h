#ifndef MAINWINDOWACTIONS_H
#define MAINWINDOWACTIONS_H

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QPair>

class ActionManager;
class ApplicationWindow;
class QAction;
class QIcon;
class QSignalMapper;

/**
 * \brief The main window's commands as actions: creates those that the form does not declare
 * from one list, gives the form's actions their icons, and registers every one with the
 * command it runs in the window's action manager.
 *
 * The list also says what a language switch gives each own action anew. The actions, their
 * groups and the action manager are children of the main window, which keeps the own actions
 * in its members of their names.
 */
class MainWindowActions : public QObject
{
    // The texts of the actions are the main window's and are translated there.
    Q_DECLARE_TR_FUNCTIONS(ApplicationWindow)

public:
    explicit MainWindowActions(ApplicationWindow *parent);

    //! Creates the own actions with their icons, texts and connections, the graph tools and
    //! the 3D toolbar's actions in their groups too, maps the plot-type actions to their curve
    //! types, and gives the form's actions their icons and commands.
    void create();
    //! Null until create().
    ActionManager *manager() const { return m_manager; }
    //! The own action registered under \a name, such as the context menus' entries.
    QAction *action(const char *name) const;
    //! Hands the curve type of the triggered plot action on as mappedInt().
    QSignalMapper *plotTypeMapper() const { return m_plotTypeMapper; }
    //! Every plot-type action reached through plotTypeMapper(), by curve-type code.
    QList<QPair<int, QAction *>> plotTypes() const;
    //! The texts of the own actions in the current language; a note's command keeps the
    //! language it was made in.
    void translate();

    //! The icon of a command: \a name a picture compiled in when it starts with ":/", else a
    //! themed icon; none for null.
    static QIcon icon(const char *name);

private:
    //! Gives the plot-type actions of the form their icons and their curve types.
    void mapPlotTypes();

    ApplicationWindow *const m_main;
    ActionManager *m_manager = nullptr;
    QSignalMapper *m_plotTypeMapper = nullptr;
};

#endif // MAINWINDOWACTIONS_H
