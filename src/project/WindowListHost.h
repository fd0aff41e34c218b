#ifndef WINDOWLISTHOST_H
#define WINDOWLISTHOST_H

class Folder;
class MyWidget;
class QString;
class QWidget;

/**
 * \brief The main window's list of project windows as the geometry lines and the project's
 * readers and writer see it: which windows are hidden, the current folder, and the status,
 * date and label that a window's row in the explorer shows.
 *
 * The main window implements it, so that the project's files are read and written without
 * depending on the main window.
 */
class WindowListHost
{
public:
    virtual ~WindowListHost() = default;

    virtual Folder *currentFolder() const = 0;
    //! True for the hidden windows and those shown outside the workspace.
    virtual bool hidden(QWidget *window) const = 0;
    //! Records \a window as hidden and hides it; it stays in its folder and the window list.
    virtual void hideWindow(MyWidget *window) = 0;
    // The row setters act on the row named exactly \a name, if there is one.
    virtual void setListView(const QString &name, const QString &status) = 0;
    virtual void setListViewDate(const QString &name, const QString &date) = 0;
    virtual void setListViewLabel(const QString &name, const QString &label) = 0;
};

#endif // WINDOWLISTHOST_H
