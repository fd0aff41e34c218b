#ifndef MAINWINDOWTOOLBARS_H
#define MAINWINDOWTOOLBARS_H

#include <QCoreApplication>
#include <QList>
#include <QObject>

class ApplicationWindow;
class Graph;
class Graph3D;
class MainWindowActions;
class QAction;
class QLabel;
class QToolBar;
class QWidget;

/**
 * \brief The main window's seven toolbars and its status-bar label: what each toolbar holds,
 * the graph tools they share with the graph window's menu, and how the toolbars follow the
 * active window.
 *
 * The 3D toolbar carries its commands over to the active 3D plot and mirrors that plot's
 * state. The toolbars and the label are children of the main window.
 */
class MainWindowToolbars : public QObject
{
    // The tool tips were written for the main window and are translated there.
    Q_DECLARE_TR_FUNCTIONS(ApplicationWindow)

public:
    //! The toolbars of \a parent, empty until build(); \a actions gives the plot types.
    MainWindowToolbars(ApplicationWindow *parent, const MainWindowActions *actions);

    QToolBar *fileTools() const { return m_fileTools; }
    QToolBar *editTools() const { return m_editTools; }
    QToolBar *graphTools() const { return m_graphTools; }
    QToolBar *plotTools() const { return m_plotTools; }
    QToolBar *tableTools() const { return m_tableTools; }
    QToolBar *matrixPlotTools() const { return m_matrixPlotTools; }
    QToolBar *graph3DTools() const { return m_graph3DTools; }
    //! The seven toolbars in the order of their titles.
    QList<QToolBar *> toolBars() const;
    //! Null until build().
    QLabel *statusLabel() const { return m_statusLabel; }

    //! Fills the toolbars, places them in the window with the status-bar label, and connects
    //! the tool groups; the window's actions exist already.
    void build();
    // Each as the main window's slot of the same name.
    void lockToolbars(bool lock);
    void customToolBars(QWidget *window);
    void pickPlotStyle(QAction *action);
    void pickCoordSystem(QAction *action);
    void pickFloorStyle(QAction *action);
    void custom3DActions(QWidget *window);
    void custom3DGrids(int sides);
    void setFramed3DPlot();
    void setBoxed3DPlot();
    void removeAxes3DPlot();

private:
    void buildPlot3DToolBar();
    //! The exclusive group of the graph tools, the pointer checked.
    void initGraphTools();
    //! The graph tool that shows what \a layer does now; null for none.
    QAction *checkedTool(const Graph *layer) const;
    //! The active window when it is a 3D plot, else null.
    Graph3D *active3DPlot() const;

    ApplicationWindow *const m_main;
    const MainWindowActions *const m_actions;
    QToolBar *const m_fileTools;
    QToolBar *const m_editTools;
    QToolBar *const m_graphTools;
    QToolBar *const m_plotTools;
    QToolBar *const m_tableTools;
    QToolBar *const m_matrixPlotTools;
    QToolBar *const m_graph3DTools;
    QLabel *m_statusLabel = nullptr;
};

#endif // MAINWINDOWTOOLBARS_H
