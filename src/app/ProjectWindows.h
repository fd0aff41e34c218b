#ifndef PROJECTWINDOWS_H
#define PROJECTWINDOWS_H

#include "core/Kelvaro.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QWidgetList>

class AbstractAspect;
class ApplicationWindow;
class Folder;
class Matrix;
class MyWidget;
class PartCurvesKeeper;
class PlotIndex;
class QTreeWidgetItem;
class Table;
class TableStatistics;
class WindowRegistry;
struct UserSettings;

/**
 * \brief The project windows of a main window as the user sees them: their rows in the
 * explorer's window list, their names, which of them show and in which state, and the
 * worksheets, matrices and columns found among them.
 *
 * It registers the windows of the worksheet and matrix parts that join the project and takes
 * out those that leave, keeping the curves that leave with them until they come back.
 */
class ProjectWindows : public QObject
{
    // Its messages were written for the main window and are translated there.
    Q_DECLARE_TR_FUNCTIONS(ApplicationWindow)

public:
    //! The windows of \a parent, which \a windows files in folders; \a settings hold the
    //! policy of the windows shown and the questions asked on closing.
    ProjectWindows(ApplicationWindow *parent, WindowRegistry *windows, UserSettings &settings,
                   PlotIndex *plots);

    // Each as the main window's member of the same name.
    bool renameWindow(MyWidget *window, const QString &text);
    void renameWindow(QTreeWidgetItem *item, const QString &text);
    void renameActiveWindow();
    void addListViewItem(MyWidget *window);
    void addFolderListViewItem(Folder *folder);
    //! Sets \a column of the window list's row named exactly \a name, if there is one.
    void setWindowListText(const QString &name, int column, const QString &text);
    QString listViewDate(const QString &name) const;
    void folderItemChanged(QTreeWidgetItem *item);
    void folderItemDoubleClicked(QTreeWidgetItem *item);
    void deactivateFolders();

    void showWindow(MyWidget *window, void (MyWidget::*show)());
    void activateWindow(MyWidget *window);
    void windowActivated(QWidget *widget);
    void maximizeWindow(QTreeWidgetItem *item);
    void hideWindow(MyWidget *window);
    void updateWindowStatus(MyWidget *window);
    void closeWindow(MyWidget *window);
    void removeWindowFromLists(MyWidget *window);
    void hideFolderWindows(Folder *folder);
    void hideAllFolderWindows();
    void showAllFolderWindows();
    void setShowWindowsPolicy(int policy);
    void cascade();
    void windowsMenuActivated(int index);
    void showMoreWindows();
    void resizeActiveWindow();
    void resizeWindow();
    void setWindowGeometry(int x, int y, int w, int h);
    void updateConfirmOptions(bool tables, bool matrices, bool plots2D, bool plots3D, bool notes);

    TableStatistics *newTableStatistics(Table *base, int type, const QList<int> &targets,
                                        const QString &caption);
    //! Registers the window of a worksheet or matrix part that joined the project; the curves
    //! that left with it come back.
    void partAdded(const AbstractAspect *parent, int index);
    //! Takes the window of a worksheet or matrix part that leaves the project out of every
    //! list and the workspace; the part keeps it, and its curves are kept until it is back.
    void partAboutToBeRemoved(const AbstractAspect *parent, int index);
    static MyWidget *partWindow(const AbstractAspect *part);

    Table *table(const QString &name) const;
    Matrix *matrix(const QString &name) const;
    QWidgetList tableList() const;
    QStringList matrixNames() const;
    QStringList currentFolderMatrixNames() const;
    QStringList columnsList(Kelvaro::PlotDesignation plotType) const;
    QStringList currentFolderColumns(Kelvaro::PlotDesignation plotType) const;
    QStringList columnsList() const;

private:
    //! The window list's first row whose name column reads exactly \a name; null if none.
    QTreeWidgetItem *windowListRow(const QString &name) const;
    //! Removes the statistics windows of a worksheet part that leaves the project, each as
    //! one undo step.
    void removeDependentTableStatistics(const AbstractAspect *aspect);

    ApplicationWindow *const m_main;
    WindowRegistry *const m_windows;
    UserSettings &m_settings;
    PartCurvesKeeper *m_partCurves;
};

#endif // PROJECTWINDOWS_H
