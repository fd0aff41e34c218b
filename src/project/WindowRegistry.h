#ifndef WINDOWREGISTRY_H
#define WINDOWREGISTRY_H

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <memory>

class Folder;
class MyWidget;
class QWidget;

/**
 * \brief The set of project windows of one main window: its folder tree, its current folder
 * and its hidden windows, and the rules for the names of those windows.
 *
 * Window names are the keys by which curves, formulas and scripts find tables and matrices,
 * and a column passes as its table's name, "_" and its own name; so a name is unique in the
 * project, not empty, and made of letters, digits and minus signs only.
 */
class WindowRegistry
{
    // Its messages are the main window's.
    Q_DECLARE_TR_FUNCTIONS(ApplicationWindow)

public:
    //! A registry with an empty root folder named \a rootName, which is also current.
    explicit WindowRegistry(const QString &rootName);
    ~WindowRegistry();

    Folder *projectFolder() const;
    Folder *currentFolder() const;
    void setCurrentFolder(Folder *folder);

    //! Every window once: folder by folder, each folder's windows before its subfolders,
    //! then the hidden windows and those shown outside the workspace that no folder of the
    //! tree lists.
    QList<MyWidget *> windowsList() const;
    //! The first window of windowsList() named exactly \a name; null if none.
    MyWidget *window(const QString &name) const;
    bool alreadyUsedName(const QString &name) const;
    //! \a base followed by a number, so that no window has that name. The number is one more
    //! than the count of the names beginning with \a base (with \a increment off the count
    //! itself, and \a base alone for none), raised further while it is still taken.
    QString makeUniqueWindowName(const QString &base, bool increment = true) const;
    //! True when some window inherits the class named \a className.
    bool hasWindowOf(const char *className) const;

    //! True for the hidden windows and for those shown outside the workspace.
    bool isHidden(const QWidget *window) const;
    //! Adds \a window to the hidden windows unless it is there already.
    void addHidden(MyWidget *window);
    //! \a window counts as hidden no longer, wherever it was.
    void removeHidden(MyWidget *window);
    //! Adds \a window to the windows shown outside the workspace unless it is there already.
    void addOutside(MyWidget *window);

    //! Why \a text cannot become the name of \a window, as the message that says so; empty
    //! when it can, with the name it becomes in \a newName: a minus sign stands for "_".
    QString renameRefusal(const MyWidget *window, const QString &text, QString *newName) const;
    //! True when \a name keeps the rule of window names: not empty, letters, digits and minus
    //! signs only.
    static bool isWindowName(const QString &name);
    //! \a text made a window name: the words between the characters the rule leaves out are
    //! joined, each after the first beginning with a capital ("Curve data 1" gives
    //! "CurveData1"); empty when no letter or digit is left.
    static QString windowNameFrom(const QString &text);

private:
    std::unique_ptr<Folder> m_projectFolder;
    Folder *m_currentFolder;
    QList<MyWidget *> m_hiddenWindows;
    QList<MyWidget *> m_outsideWindows;
};

#endif // WINDOWREGISTRY_H
