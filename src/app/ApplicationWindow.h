#ifndef APPLICATIONWINDOW_H
#define APPLICATIONWINDOW_H

#include "scripting/scripted.h"

#include <QList>
#include <QMainWindow>

#include <memory>

class Folder;
class MyWidget;
class Project;
class QEvent;
class Workspace;

/**
 * \brief The main window: one per open project.
 *
 * It owns the workspace in which every project window lives, the folder tree that lists those
 * windows, and the project's aspect tree with its undo stack. Project windows report to it
 * through their signals when they close, hide, change state or content. It holds the
 * scripting environment of the whole program and shows the errors that scripts report.
 */
class ApplicationWindow : public QMainWindow, public scripted
{
    Q_OBJECT

public:
    //! Deletes itself when it is closed.
    ApplicationWindow();
    ~ApplicationWindow() override;

    Workspace *workspace() const;
    Project *project() const;
    //! Every project window, folder by folder, a folder before its subfolders.
    QList<MyWidget *> windowsList() const;
    //! True while the project has no unsaved change.
    bool isSaved() const;

public slots:
    Folder *currentFolder() const;
    Folder *projectFolder() const;

    void savedProject();
    void modifiedProject();
    void modifiedProject(QWidget *window);

    //! Takes a closed window out of every list and its folder, then lets it go: tables and
    //! matrices only leave the workspace (their parts own them), others are deleted later.
    void closeWindow(MyWidget *window);
    void hideWindow(MyWidget *window);
    void removeWindowFromLists(MyWidget *window);
    bool hidden(QWidget *window) const;
    //! Only one window of the current folder keeps the status Maximized.
    void updateWindowStatus(MyWidget *window);

    //! Stores each changed confirmation setting and switches the close question of every window
    //! of that kind.
    void updateConfirmOptions(bool tables, bool matrices, bool plots2D, bool plots3D, bool notes);

    void showWindowTitleBarMenu();
    void showWindowMenu(MyWidget *window);

    //! Switches every scriptable object to a new environment of \a lang; without \a force
    //! the current language stays as it is. False, keeping the current environment, when
    //! \a lang is unknown or its environment fails to initialize.
    bool setScriptingLang(const QString &lang, bool force = false);
    //! Shows \a message in a critical box; the script name and line are not shown.
    void scriptError(const QString &message, const QString &scriptName, int lineNumber);
    //! Script output is dropped.
    void scriptPrint(const QString &output);

signals:
    void modified();

protected:
    void customEvent(QEvent *event) override;

private:
    void connectScriptingEnv(ScriptingEnv *env);

    Workspace *m_workspace;
    std::unique_ptr<Folder> m_projectFolder;
    Folder *m_currentFolder;
    std::unique_ptr<Project> m_project;
    QList<MyWidget *> m_hiddenWindows;
    bool m_saved = true;
    bool m_confirmCloseTable = true;
    bool m_confirmCloseMatrix = true;
    bool m_confirmClosePlot2D = true;
    bool m_confirmClosePlot3D = true;
    bool m_confirmCloseNotes = true;
};

#endif // APPLICATIONWINDOW_H
