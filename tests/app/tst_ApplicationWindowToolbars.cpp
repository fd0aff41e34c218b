/*
 * Checks which toolbars the main window enables for each kind of window, what the table toolbar
 * holds, and how the 3D toolbar's actions and the active plot act on each other. Each test runs on
 * a fresh main window. Windows come from the main window's own creating methods or, for 3D plots,
 * from surface() followed by place(), which makes the plot the active one so that triggered
 * actions reach it. Most tests then call customToolBars() themselves and read the state back from
 * the toolbars, which are found by object name, or from the public actions.
 */
#include "app/ApplicationWindow.h"
#include "common/IconImage.h"
#include "common/ShownMainWindow.h"
#include "common/TemporarySettings.h"
#include "matrix/Matrix.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "plot3d/Graph3D.h"
#include "scripting/Note.h"
#include "table/Table.h"
#include "table/future_Table.h"
#include "widgets/Folder.h"
#include "widgets/Workspace.h"

#include "ui_ApplicationWindow.h"

#include <qwt3d_surfaceplot.h>

#include <QAction>
#include <QActionGroup>
#include <QMdiSubWindow>
#include <QSettings>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {

//! Counts what the graph tools' group hands on to its dispatcher, which still runs.
class CountingMainWindow : public ApplicationWindow
{
public:
    CountingMainWindow()
    {
        // The base constructor has run by now, so dataToolsGroup exists. This adds a second
        // receiver beside the base's own. QActionGroup::triggered follows a click or trigger(),
        // not setChecked(), so the count tells a tool that was used from one that was only shown
        // as checked.
        connect(dataToolsGroup, &QActionGroup::triggered, this, [this]() { ++dispatched; });
    }

    int dispatched = 0;
};

// Searches the whole object tree by objectName. findChild() gives null for an unknown name and the
// callers use the result unchecked, so the names passed in must match the toolbars exactly.
QToolBar *bar(const ApplicationWindow &main, const char *name)
{
    return main.findChild<QToolBar *>(QLatin1String(name));
}

// The order matters: enabledBars() reports in this order and the expected lists are compared
// element by element.
const char *const allBars[] = {"file_tools",  "edit_tools",        "graph_tools",   "plot_tools",
                               "table_tools", "matrix_plot_tools", "graph_3D_tools"};

//! The names of the toolbars of \a main that are enabled.
QStringList enabledBars(const ApplicationWindow &main)
{
    QStringList names;
    for (const char *name : allBars) {
        if (bar(main, name)->isEnabled())
            names << QLatin1String(name);
    }
    return names;
}

//! The picture of a toolbar entry: its action's icon, or the icon of the pop-up button it holds.
QIcon entryIcon(const QToolBar &toolBar, QAction *entry)
{
    // Plain actions sit in a QToolButton too, so the menu is what marks a pop-up button. Such a
    // button carries the picture itself, while the action that wraps it may have none.
    if (auto *button = qobject_cast<QToolButton *>(toolBar.widgetForAction(entry));
        button && button->menu())
        return button->icon();
    return entry->icon();
}

//! The 3D toolbar's style action \a name of \a main.
QAction *actionNamed(const ApplicationWindow &main, const QString &name)
{
    using W = ApplicationWindow;
    // Data rows can only carry a name, since no main window exists when they are built. The table
    // therefore holds pointers to members, read from the given window on a match. A name that is
    // not listed gives null, so a new row in toolbarChangesTheActivePlot_data() needs an entry
    // here.
    const QPair<const char *, QAction * W::*> actions[] = {
        {"actionStyleWireframe", &W::actionStyleWireframe},
        {"actionStylePolygons", &W::actionStylePolygons},
        {"actionStyleDots", &W::actionStyleDots},
        {"actionStyleBars", &W::actionStyleBars},
        {"actionFloorIsolines", &W::actionFloorIsolines},
        {"actionFloorData", &W::actionFloorData}};
    for (const auto &action : actions) {
        if (name == QLatin1String(action.first))
            return main.*action.second;
    }
    return nullptr;
}

//! A formula surface, or with \a drawn false a 3D window that draws nothing.
Graph3D *surface(bool drawn = true)
{
    auto *plot = new Graph3D;
    // For x and y within -1 to 1 the product also stays within -1 to 1, so the same limits serve
    // all three pairs.
    plot->addFunction(QStringLiteral("x*y"), -1, 1, -1, 1, -1, 1);
    // Set on the inner plot widget after the function was added, so the window has a function but
    // draws nothing. customToolBars() is expected to treat that as a plot without data.
    if (!drawn)
        plot->findChild<Qwt3D::SurfacePlot *>()->setPlotStyle(Qwt3D::NOPLOT);
    return plot;
}

} // namespace

// Each private slot is a test, and a slot ending in _data supplies the rows of its namesake.
// QtTest calls the _data slots before init(), so they must not touch m_main.
class tst_ApplicationWindowToolbars : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A failed check in init() keeps the test itself from running, so the tests can use m_main
        // without checking it.
        m_main = shownMainWindow<CountingMainWindow>();
        QVERIFY(m_main);
    }
    // Runs after every data row as well, so no checked action or open window carries over to the
    // next row.
    void cleanup() { m_main.reset(); }

    void windowKindSetsTheToolbars_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("enabled");
        const QStringList always{"file_tools", "edit_tools"};
        // plot_tools stands before table_tools because allBars lists them that way; swapping them
        // would fail the comparison.
        QTest::newRow("worksheet without matrices")
            << "Table" << always + QStringList{"plot_tools", "table_tools"};
        QTest::newRow("matrix") << "Matrix" << always + QStringList{"matrix_plot_tools"};
        QTest::newRow("note") << "Note" << always;
        QTest::newRow("3D plot without data") << "NOPLOT" << always;
        QTest::newRow("3D surface") << "Graph3D" << always + QStringList{"graph_3D_tools"};
    }

    // The last branch takes both 3D kinds: "NOPLOT" passes false to surface(), "Graph3D" passes
    // true. A new kind of window needs its own branch, or it would be tested as a surface.
    void windowKindSetsTheToolbars()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, enabled);
        MyWidget *window = nullptr;
        if (kind == QLatin1String("Table"))
            window = m_main->newTable();
        else if (kind == QLatin1String("Matrix"))
            window = m_main->newMatrix();
        else if (kind == QLatin1String("Note"))
            window = m_main->newNote();
        else
            window = place(surface(kind != QLatin1String("NOPLOT")));
        QVERIFY(window);
        m_main->customToolBars(window);
        QCOMPARE(enabledBars(*m_main), enabled);
    }

    void closingTheLastWindowDisablesItsToolbars()
    {
        Table *table = m_main->newTable();
        QVERIFY(bar(*m_main, "table_tools")->isEnabled());
        // removeSubWindow() takes the frame out of the workspace without deleting it, so the test
        // has to delete it. The deletion waits for the event loop, which QTRY_COMPARE keeps
        // running until the toolbars match or the time is up.
        m_main->workspace()->removeSubWindow(table->frame());
        table->frame()->deleteLater();
        QTRY_COMPARE(enabledBars(*m_main), (QStringList{"file_tools", "edit_tools"}));
    }

    void activeWorksheetFillsTheTableToolbar()
    {
        Table *first = m_main->newTable();
        Table *second = m_main->newTable();
        QVERIFY(first && second);
        // Returning to the first table shows that the toolbar is refilled on every activation, not
        // just when a table is new.
        for (Table *table : {first, second, first}) {
            m_main->activateWindow(table);
            QToolBar own;
            // A scratch toolbar filled by the table itself is the reference. The lists compare
            // pointers, so the main window's toolbar must hold this table's very actions, not
            // equal-looking ones of the other table.
            table->table()->fillToolBar(&own);
            QCOMPARE(bar(*m_main, "table_tools")->actions(), own.actions());
        }
    }

    void everyToolbarEntryHasAPicture()
    {
        // The table toolbar takes its entries from the active worksheet, so one has to be active
        // for the loop to see them.
        m_main->activateWindow(m_main->newTable());
        for (const char *name : allBars) {
            const QToolBar *toolBar = bar(*m_main, name);
            for (QAction *entry : toolBar->actions()) {
                if (!entry->isSeparator())
                    QVERIFY2(!entryIcon(*toolBar, entry).isNull(),
                             qPrintable(name + (" " + entry->text())));
            }
        }
        // entryIcon() sees only the icon of a pop-up button, not those of the tools in its menu,
        // so the group's actions are checked on their own.
        for (QAction *tool : m_main->dataToolsGroup->actions())
            QVERIFY2(!tool->icon().isNull(), qPrintable(tool->text()));
    }

    void noWindowLeavesFileAndEditOnly()
    {
        m_main->customToolBars(nullptr);
        for (const char *name : allBars) {
            // The names are C strings, so they are compared by content; == would compare
            // addresses.
            const bool always =
                qstrcmp(name, "file_tools") == 0 || qstrcmp(name, "edit_tools") == 0;
            QCOMPARE(bar(*m_main, name)->isEnabled(), always);
        }
    }

    void zoomedLayerChecksZoomWithoutDispatch()
    {
        MultiLayer *plot = m_main->newGraph(QStringLiteral("Graph"));
        QVERIFY(plot && plot->activeGraph());
        plot->activeGraph()->zoom(true);
        // Setting up and zooming the graph may already have used a tool, so counting starts just
        // before the call under test.
        m_main->dispatched = 0;
        m_main->customToolBars(plot);
        QVERIFY(m_main->actionZoomIn->isChecked());
        QCOMPARE(m_main->dispatched, 0);
        QVERIFY(bar(*m_main, "graph_tools")->isEnabled());
        // The layer has no curve yet.
        QVERIFY(!bar(*m_main, "plot_tools")->isEnabled());
    }

    void lockingFixesEveryToolbar()
    {
        QAction *lock = m_main->ui()->actionLockToolbars;
        // setChecked() emits toggled() only on a change. Going to true first makes the step to
        // false a real change whatever state the action started in.
        lock->setChecked(true);
        lock->setChecked(false);
        for (const char *name : allBars)
            QVERIFY(bar(*m_main, name)->isMovable());
        QCOMPARE(iconImage(lock->icon()), expectedIconImage(QStringLiteral("unlock")));
        lock->setChecked(true);
        for (const char *name : allBars)
            QVERIFY(!bar(*m_main, name)->isMovable());
        QCOMPARE(iconImage(lock->icon()), expectedIconImage(QStringLiteral("lock")));
        lock->setChecked(false);
        for (const char *name : allBars)
            QVERIFY(bar(*m_main, name)->isMovable());
        QCOMPARE(iconImage(lock->icon()), expectedIconImage(QStringLiteral("unlock")));
        // Two null images compare equal, and so would two identical pictures. These last checks
        // make sure that the icon comparisons above can tell locked from unlocked.
        QVERIFY(!iconImage(lock->icon()).isNull());
        QVERIFY(iconImage(lock->icon()) != expectedIconImage(QStringLiteral("lock")));
    }

    void noAxesDisablesTheGrids_data()
    {
        QTest::addColumn<bool>("framed");
        QTest::newRow("box") << false;
        QTest::newRow("frame") << true;
    }

    // Leaves the style without axes by each of the two other actions in turn: a true row triggers
    // actionCoordFrame and expects FRAME, a false row triggers actionCoordBox and expects BOX.
    // Either must enable the axis dialog and all grid actions again.
    void noAxesDisablesTheGrids()
    {
        QFETCH(bool, framed);
        Graph3D *plot = place(surface());
        m_main->customToolBars(plot);
        m_main->actionCoordNone->trigger();
        QCOMPARE(plot->coordStyle(), Qwt3D::NOCOORD);
        QVERIFY(!m_main->actionShowAxisDialog->isEnabled());
        for (QAction *grid : m_main->gridGroup3D->actions())
            QVERIFY(!grid->isEnabled());
        (framed ? m_main->actionCoordFrame : m_main->actionCoordBox)->trigger();
        QCOMPARE(plot->coordStyle(), framed ? Qwt3D::FRAME : Qwt3D::BOX);
        QVERIFY(m_main->actionShowAxisDialog->isEnabled());
        for (QAction *grid : m_main->gridGroup3D->actions())
            QVERIFY(grid->isEnabled());
    }

    void resetRotationFromAnyView_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("z");
        QTest::newRow("turned about every axis") << 75.0 << 120.0 << 200.0;
        QTest::newRow("upside down") << 180.0 << 0.0 << 0.0;
        QTest::newRow("already reset") << 30.0 << 0.0 << 15.0;
    }

    // The action sets fixed angles instead of turning back by some amount: 75/120/200, 180/0/0 and
    // 30/0/15 all end at 30/0/15.
    void resetRotationFromAnyView()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, z);
        Graph3D *plot = place(surface());
        plot->setRotation(x, y, z);
        m_main->actionResetRotation->trigger();
        QCOMPARE(plot->xRotation(), 30.0);
        QCOMPARE(plot->yRotation(), 0.0);
        QCOMPARE(plot->zRotation(), 15.0);
    }

    void toolbarChangesTheActivePlot_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("plotStyle");
        QTest::addColumn<int>("pointStyle");
        QTest::addColumn<int>("floorStyle");
        // Enums travel as int, which QtTest can store without registering a type. Dots and bars
        // both report the plot style USER, so only the point style column tells them apart. The
        // floor rows keep FILLEDMESH, because a floor action must leave the surface style alone.
        QTest::newRow("wireframe") << "actionStyleWireframe" << int(Qwt3D::WIREFRAME)
                                   << int(Graph3D::NoPoints) << int(Qwt3D::NOFLOOR);
        QTest::newRow("polygons only") << "actionStylePolygons" << int(Qwt3D::FILLED)
                                       << int(Graph3D::NoPoints) << int(Qwt3D::NOFLOOR);
        QTest::newRow("dots") << "actionStyleDots" << int(Qwt3D::USER) << int(Graph3D::Dots)
                              << int(Qwt3D::NOFLOOR);
        QTest::newRow("bars") << "actionStyleBars" << int(Qwt3D::USER) << int(Graph3D::VerticalBars)
                              << int(Qwt3D::NOFLOOR);
        QTest::newRow("floor isolines") << "actionFloorIsolines" << int(Qwt3D::FILLEDMESH)
                                        << int(Graph3D::NoPoints) << int(Qwt3D::FLOORISO);
        QTest::newRow("floor data") << "actionFloorData" << int(Qwt3D::FILLEDMESH)
                                    << int(Graph3D::NoPoints) << int(Qwt3D::FLOORDATA);
    }

    void toolbarChangesTheActivePlot()
    {
        QFETCH(QString, action);
        QFETCH(int, plotStyle);
        QFETCH(int, pointStyle);
        QFETCH(int, floorStyle);
        Graph3D *plot = place(surface());
        // A known start that differs from each row's expected state, so an action that did nothing
        // would be noticed.
        plot->setFilledMesh();
        // Created after the plot is placed, so that only the triggered action counts. It must
        // report exactly one modification.
        QSignalSpy modified(m_main.get(), &ApplicationWindow::modified);
        actionNamed(*m_main, action)->trigger();
        QCOMPARE(int(plot->plotStyle()), plotStyle);
        QCOMPARE(int(plot->pointType()), pointStyle);
        QCOMPARE(int(plot->floorStyle()), floorStyle);
        QCOMPARE(modified.count(), 1);
    }

    void gridActionsShowTheirSides()
    {
        Graph3D *plot = place(surface());
        plot->setGrid(int(Qwt3D::NOSIDEGRID));
        // Brings the grid actions in line with the plot, which shows no sides now. Each trigger
        // then flips one side: floor and left go on, and the second floor trigger leaves only
        // left.
        m_main->customToolBars(plot);
        m_main->actionGridFloor->trigger();
        m_main->actionGridLeft->trigger();
        QCOMPARE(plot->grids(), int(Qwt3D::FLOOR | Qwt3D::LEFT));
        m_main->actionGridFloor->trigger();
        QCOMPARE(plot->grids(), int(Qwt3D::LEFT));
    }

    void perspectiveFollowsTheAction()
    {
        Graph3D *plot = place(surface());
        m_main->actionPerspective->setChecked(true);
        QVERIFY(!plot->isOrthogonal());
        // The call above is no change if the action starts checked, and then its check covers the
        // plot's initial state. This one is always a change.
        m_main->actionPerspective->setChecked(false);
        QVERIFY(plot->isOrthogonal());
    }

    void conesCheckOnlyTheirStyle()
    {
        Graph3D *plot = place(surface());
        // The style is set on the plot and not through an action, so the checked state can only
        // come from customToolBars() reading the plot.
        plot->setConesMesh();
        m_main->customToolBars(plot);
        QVERIFY(m_main->actionStyleCones->isChecked());
        for (QAction *other :
             {m_main->actionStyleWireframe, m_main->actionStyleHiddenLine,
              m_main->actionStylePolygons, m_main->actionStyleMeshPolygons, m_main->actionStyleDots,
              m_main->actionStyleBars, m_main->actionStyleCrosshairs})
            QVERIFY2(!other->isChecked(), qPrintable(other->text()));
    }

    void gridMaskChecksItsSides()
    {
        // 9 is 8 + 1, two bits, so exactly two sides may be checked. They are the pair that
        // gridActionsShowTheirSides() builds as FLOOR | LEFT.
        m_main->custom3DGrids(9);
        QVERIFY(m_main->actionGridLeft->isChecked());
        QVERIFY(m_main->actionGridFloor->isChecked());
        for (QAction *other : {m_main->actionGridRight, m_main->actionGridCeiling,
                               m_main->actionGridFront, m_main->actionGridBack})
            QVERIFY(!other->isChecked());
    }

    void orthogonalSettingStartsWithoutPerspective()
    {
        // The order matters: temporary settings first, then the value, then the window that reads
        // it while it is built. The window from init() is older than the value, so a second one is
        // needed. It is destroyed before the settings object, being declared after it.
        const TemporarySettings settings;
        QSettings().setValue(QStringLiteral("3DPlots/Orthogonal"), true);
        ApplicationWindow main;
        QVERIFY(!main.actionPerspective->isChecked());
    }

private:
    std::unique_ptr<CountingMainWindow> m_main;

    //! \a window in the current folder and the workspace, made the active one.
    template <class Window>
    Window *place(Window *window)
    {
        m_main->currentFolder()->addWindow(window);
        m_main->workspace()->addWindow(window);
        // Activation comes last, since the window has to be in the workspace before it can be the
        // active one there.
        m_main->activateWindow(window);
        return window;
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(tst_ApplicationWindowToolbars)
#include "tst_ApplicationWindowToolbars.moc"
