#ifndef WINDOWFACTORY_H
#define WINDOWFACTORY_H

#include <QString>
#include <QStringList>

class ApplicationWindow;
class MyWidget;
class Note;
class Table;
class TableStatistics;

/**
 * \brief Creates the project windows of a main window, registers them with it and its
 * current folder, and makes them again from the header of their project section.
 *
 * Every window it registers reports to the main window through its signals.
 */
class WindowFactory
{
public:
    explicit WindowFactory(ApplicationWindow *app);

    //! A note named \a caption, or by the next free "Notes" name when it is empty or taken;
    //! registered and shown.
    Note *newNote(const QString &caption = QString());
    //! Names, files and connects \a note; it is not shown yet.
    void initNote(Note *note, const QString &caption);
    //! A copy of \a window under the next free name; null for a kind that cannot be copied.
    MyWidget *clone(MyWidget *window);
    //! A note made from the name, geometry and label lines that open its project section.
    Note *openNote(const QStringList &lines);
    //! An empty worksheet of \a rows by \a columns under the next free "Table" name; its part
    //! joins the project, which has its window registered through initTable.
    Table *newTable(int rows, int columns);
    //! Files, shows and connects the window of a worksheet part that joined the project.
    void initTable(Table *window);
    //! A statistics window made from the lines between the tags of its section; null when
    //! they name no worksheet of the main window.
    TableStatistics *openTableStatistics(const QStringList &lines);

private:
    //! Puts \a window into the current folder and the workspace and connects it.
    void registerWindow(MyWidget *window);
    void connectWindow(MyWidget *window);

    ApplicationWindow *m_app;
};

#endif // WINDOWFACTORY_H
