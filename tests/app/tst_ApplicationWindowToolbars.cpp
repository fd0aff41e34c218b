#include "app/ApplicationWindow.h"
#include "common/ShownMainWindow.h"
#include "common/TemporarySettings.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"

#include "ui_ApplicationWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QSettings>
#include <QToolBar>
#include <QtTest>

namespace {

//! Counts what reaches the graph tools' dispatcher.
class CountingMainWindow : public ApplicationWindow
{
public:
    int dispatched = 0;
    void pickDataTool(QAction *action) override
    {
        ++dispatched;
        ApplicationWindow::pickDataTool(action);
    }
};

QToolBar *bar(const ApplicationWindow &main, const char *name)
{
    return main.findChild<QToolBar *>(QLatin1String(name));
}

const char *const allBars[] = {"file_tools", "edit_tools",        "graph_tools",   "plot_tools",
                               "table_tools", "matrix_plot_tools", "graph_3D_tools"};

} // namespace

class tst_ApplicationWindowToolbars : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_main = shownMainWindow<CountingMainWindow>(); QVERIFY(m_main); }
    void cleanup() { m_main.reset(); }

    void noWindowLeavesFileAndEditOnly()
    {
        m_main->customToolBars(nullptr);
        for (const char *name : allBars) {
            const bool always = qstrcmp(name, "file_tools") == 0 || qstrcmp(name, "edit_tools") == 0;
            QCOMPARE(bar(*m_main, name)->isEnabled(), always);
        }
    }

    void zoomedLayerChecksZoomWithoutDispatch()
    {
        MultiLayer *plot = m_main->newGraph(QStringLiteral("Graph"));
        QVERIFY(plot && plot->activeGraph());
        plot->activeGraph()->zoom(true);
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
        lock->setChecked(true);
        lock->setChecked(false);
        for (const char *name : allBars)
            QVERIFY(bar(*m_main, name)->isMovable());
        lock->setChecked(true);
        for (const char *name : allBars)
            QVERIFY(!bar(*m_main, name)->isMovable());
        lock->setChecked(false);
        for (const char *name : allBars)
            QVERIFY(bar(*m_main, name)->isMovable());
    }

    void noAxesDisablesTheGrids()
    {
        m_main->actionCoordNone->trigger();
        QVERIFY(!m_main->gridGroup3D->isEnabled());
        m_main->actionCoordFrame->trigger();
        QVERIFY(m_main->gridGroup3D->isEnabled());
        m_main->actionCoordNone->trigger();
        m_main->actionCoordBox->trigger();
        QVERIFY(m_main->gridGroup3D->isEnabled());
    }

    void gridMaskChecksItsSides()
    {
        m_main->custom3DGrids(9);
        QVERIFY(m_main->actionGridLeft->isChecked());
        QVERIFY(m_main->actionGridFloor->isChecked());
        for (QAction *other : {m_main->actionGridRight, m_main->actionGridCeiling, m_main->actionGridFront,
                               m_main->actionGridBack})
            QVERIFY(!other->isChecked());
    }

    void orthogonalSettingStartsWithoutPerspective()
    {
        const TemporarySettings settings;
        QSettings().setValue(QStringLiteral("3DPlots/Orthogonal"), true);
        ApplicationWindow main;
        QVERIFY(!main.actionPerspective->isChecked());
    }

private:
    std::unique_ptr<CountingMainWindow> m_main;
};

QTEST_MAIN(tst_ApplicationWindowToolbars)
#include "tst_ApplicationWindowToolbars.moc"
