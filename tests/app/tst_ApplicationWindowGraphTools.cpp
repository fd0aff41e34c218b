/*
 * Runs the tool commands of the main window (zoom, readers, range selectors, point editing,
 * translation, line profile) against a graph window with a curve layer, a pie layer and an empty
 * layer. The checks cover which tool ends up on which layer, which action is checked and which
 * messages appear. The window is built before each test on top of the base class's main window and
 * released before it. Data rows carry pointers to member functions or to QAction members of
 * ApplicationWindow, so one test body serves several commands. Helpers that record or answer boxes
 * and dialogs are set up before the command runs.
 */
#include "app/ApplicationWindow.h"
#include "common/MainWindowTest.h"
#include "common/MessageBoxAnswer.h"
#include "common/MessageBoxRecorder.h"
#include "common/ModalDialogAnswerer.h"
#include "common/ToolsGraphWindow.h"
#include "plot2d/DataPickerTool.h"
#include "plot2d/LineProfileTool.h"
#include "plot2d/ScreenPickerTool.h"

#include "ui_ApplicationWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include <memory>

namespace {

using Command = void (ApplicationWindow::*)();
using ActionMember = QAction *ApplicationWindow::*;

// Compared as a whole with what MessageBoxRecorder::texts() returns, so the prefix and the markup
// have to match to the character. The rescale and range selector rows below expect shorter
// wordings of their own.
const QString noLayers =
    QStringLiteral("Warning: <h4>There are no plot layers available in this window.</h4>"
                   "<p><h4>Please add a layer and try again!</h4>");
const QString pieRefusal =
    QStringLiteral("Warning: This functionality is not available for pie plots!");
const QString noCurves = QStringLiteral("Warning: There are no curves available on this plot!");

//! Which window the command meets: the tools window with one of its layers active, or a graph
//! window without layers.
enum Target { CurvesLayer, PieLayer, EmptyLayer, NoLayers };

} // namespace

// QTest keeps column values in QVariant, which needs these types declared. The macro specialises a
// Qt template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(Target)
Q_DECLARE_METATYPE(ActionMember)

class tst_ApplicationWindowGraphTools : public MainWindowTest
{
    Q_OBJECT

private:
    std::unique_ptr<ToolsGraphWindow> m_graph;

    //! Makes the graph window of \a target the active one; null for the window without layers.
    Graph *activate(Target target)
    {
        // The null result tells the caller that there is no layer whose tools could be checked
        // afterwards.
        if (target == NoLayers) {
            activeGraphWindow(m_main.get(), QStringLiteral("Graph2"));
            return nullptr;
        }
        // NoLayers has been dealt with above, so the last branch stands for EmptyLayer.
        Graph *layer = target == CurvesLayer ? m_graph->curves
                       : target == PieLayer  ? m_graph->pie
                                             : m_graph->empty;
        m_graph->window->setActiveGraph(layer);
        return layer;
    }

    // The rtti of the active tool, or -1 without one; the data rows use the same -1 to expect no
    // tool.
    static int toolType(const Graph *layer)
    {
        return layer->activeTool() ? layer->activeTool()->rtti() : -1;
    }

private slots:
    void init()
    {
        // A failed check in the base init() returns from that function alone, so the failure is
        // asked for here before m_main is used.
        MainWindowTest::init();
        if (QTest::currentTestFailed())
            return;
        m_graph = std::make_unique<ToolsGraphWindow>(m_main.get());
    }
    void cleanup()
    {
        // The helper was built on the main window, so it is released before the base class cleans
        // up.
        m_graph.reset();
        MainWindowTest::cleanup();
    }

    void disableToolsEndsEveryToolOfTheActiveLayer()
    {
        Graph *layer = m_graph->curves;
        QVERIFY(layer->enableRangeSelectors());
        layer->zoom(true);
        layer->drawLine(true);
        layer->setActiveTool(new ScreenPickerTool(layer));
        // Checking another action first makes sure that the pointer's check mark at the end comes
        // from the trigger and was not there from the start.
        m_main->actionZoomIn->setChecked(true);
        const MessageBoxRecorder boxes;
        m_main->actionDisableGraphTools->trigger();
        QVERIFY(!layer->zoomOn());
        QVERIFY(!layer->drawLineActive());
        QVERIFY(!layer->rangeSelectorsEnabled());
        QVERIFY(!layer->activeTool());
        QVERIFY(m_main->actionDisableGraphTools->isChecked());
        QVERIFY(boxes.boxes.isEmpty());
    }

    // zoomChecked picks the action that is checked beforehand: Zoom in if true, the data reader if
    // false. pointerChecked tells whether the pointer action is checked once the command has
    // returned.
    void refusalsWarnAndCheckThePointer_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<Target>("target");
        QTest::addColumn<bool>("zoomChecked");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("pointerChecked");
        using W = ApplicationWindow;
        QTest::newRow("data reader on a pie")
            << &W::showCursor << PieLayer << true << QStringList{pieRefusal} << true;
        QTest::newRow("data reader without layers")
            << &W::showCursor << NoLayers << true << QStringList{noLayers} << true;
        QTest::newRow("zoom in on a pie, zoom checked")
            << &W::zoomIn << PieLayer << true << QStringList{pieRefusal} << true;
        // Same command and layer as the row above, but with the data reader checked beforehand: no
        // message is expected, yet the pointer still ends up checked.
        QTest::newRow("zoom in on a pie, zoom not checked")
            << &W::zoomIn << PieLayer << false << QStringList() << true;
        // Zooming out where it cannot work is silent and does not hand the check mark to the
        // pointer.
        QTest::newRow("zoom out without layers")
            << &W::zoomOut << NoLayers << true << QStringList() << false;
        QTest::newRow("zoom out on a pie")
            << &W::zoomOut << PieLayer << true << QStringList() << false;
        QTest::newRow("rescale without layers")
            << &W::setAutoScale << NoLayers << true
            << QStringList{QStringLiteral(
                   "Warning: <h4>There are no plot layers available in this window.</h4>")}
            << false;
        QTest::newRow("range selector without curves")
            << &W::showRangeSelectors << EmptyLayer << true << QStringList{noCurves} << true;
        QTest::newRow("range selector without layers")
            << &W::showRangeSelectors << NoLayers << true
            << QStringList{QStringLiteral(
                   "Warning: There are no plot layers available in this window!")}
            << true;
        QTest::newRow("range selector on a pie")
            << &W::showRangeSelectors << PieLayer << true << QStringList{pieRefusal} << true;
        QTest::newRow("screen reader without layers")
            << &W::showScreenReader << NoLayers << true << QStringList{noLayers} << true;
        QTest::newRow("move points on a pie")
            << &W::movePoints << PieLayer << true << QStringList{pieRefusal} << true;
        QTest::newRow("remove points without curves")
            << &W::removePoints << EmptyLayer << true << QStringList{noCurves} << true;
        QTest::newRow("translation on a pie")
            << &W::translateCurveHor << PieLayer << true << QStringList{pieRefusal} << true;
        // The message appears as on the pie above, but here the check mark does not go to the
        // pointer.
        QTest::newRow("translation without curves")
            << &W::translateCurveVert << EmptyLayer << true << QStringList{noCurves} << false;
    }

    void refusalsWarnAndCheckThePointer()
    {
        QFETCH(Command, command);
        QFETCH(Target, target);
        QFETCH(bool, zoomChecked);
        QFETCH(QStringList, messages);
        QFETCH(bool, pointerChecked);
        const Graph *layer = activate(target);
        (zoomChecked ? m_main->actionZoomIn : m_main->actionDataReader)->setChecked(true);
        // Created after the set-up, so that the list holds just the boxes of the command itself.
        const MessageBoxRecorder boxes;
        (m_main.get()->*command)();
        // The complete list is compared, so a second box fails the test as well as a missing one.
        QCOMPARE(boxes.texts(), messages);
        QCOMPARE(m_main->actionDisableGraphTools->isChecked(), pointerChecked);
        // A refused command must not leave a half-started tool behind on the layer it met.
        if (layer) {
            QVERIFY(!layer->activeTool());
            QVERIFY(!layer->zoomOn());
            QVERIFY(!layer->rangeSelectorsEnabled());
        }
    }

    // The three numbers are the tool types expected on each layer after one trigger, with -1 for
    // no tool. The data reader starts on the curves alone and reports the empty layer; the screen
    // reader starts on all three without a message.
    void toolsStartOnTheirLayers_data()
    {
        QTest::addColumn<ActionMember>("action");
        QTest::addColumn<int>("onCurves");
        QTest::addColumn<int>("onPie");
        QTest::addColumn<int>("onEmpty");
        QTest::addColumn<QStringList>("messages");
        using W = ApplicationWindow;
        const int picker = PlotToolInterface::DataPicker;
        const int screen = PlotToolInterface::ScreenPicker;
        QTest::newRow("data reader")
            << &W::actionDataReader << picker << -1 << -1 << QStringList{noCurves};
        QTest::newRow("screen reader")
            << &W::actionScreenReader << screen << screen << screen << QStringList();
    }

    void toolsStartOnTheirLayers()
    {
        QFETCH(ActionMember, action);
        QFETCH(int, onCurves);
        QFETCH(int, onPie);
        QFETCH(int, onEmpty);
        QFETCH(QStringList, messages);
        const MessageBoxRecorder boxes;
        (m_main.get()->*action)->trigger();
        QCOMPARE(toolType(m_graph->curves), onCurves);
        QCOMPARE(toolType(m_graph->pie), onPie);
        QCOMPARE(toolType(m_graph->empty), onEmpty);
        // The layer without curves says so itself.
        QCOMPARE(boxes.texts(), messages);
        QVERIFY((m_main.get()->*action)->isChecked());
    }

    void zoomInLeavesPiesAlone()
    {
        m_main->actionZoomIn->trigger();
        QVERIFY(m_graph->curves->zoomOn());
        QVERIFY(m_graph->empty->zoomOn());
        QVERIFY(!m_graph->pie->zoomOn());
        QVERIFY(m_main->actionZoomIn->isChecked());
        // Unlike the zoomOut() rows above, which leave the pointer unchecked, zooming out after a
        // successful zoom in ends with the pointer checked.
        m_main->actionZoomOut->trigger();
        QVERIFY(m_main->actionDisableGraphTools->isChecked());
    }

    // The answer is the label of the button to press. A mode of -1 means that no data picker is
    // active after the command.
    void editingPointsAsksFirst_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("pointerChecked");
        using W = ApplicationWindow;
        QTest::newRow("move, continue")
            << &W::movePoints << QStringLiteral("Continue") << int(DataPickerTool::Move) << false;
        QTest::newRow("remove, continue") << &W::removePoints << QStringLiteral("Continue")
                                          << int(DataPickerTool::Remove) << false;
        QTest::newRow("move, cancel") << &W::movePoints << QStringLiteral("Cancel") << -1 << true;
        // Cancel moves the check mark to the pointer, while Escape leaves it where it was. So
        // pointerChecked is false here although no tool started.
        QTest::newRow("remove, escape") << &W::removePoints << QString() << -1 << false;
    }

    void editingPointsAsksFirst()
    {
        QFETCH(Command, command);
        QFETCH(QString, answer);
        QFETCH(int, mode);
        QFETCH(bool, pointerChecked);
        // The command is called directly and not through its action, so the check mark is set by
        // hand. The remove rows start from this action too; the last comparison depends on it.
        m_main->actionMoveDataPoints->setChecked(true);
        const MessageBoxAnswer box(answer);
        (m_main.get()->*command)();
        QVERIFY(box.answered);
        QCOMPARE(box.title, QStringLiteral("Kelvaro"));
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.text, QStringLiteral("This will modify the data in the worksheets!\n"
                                          "Are you sure you want to continue?"));
        QCOMPARE(box.defaultButton, QStringLiteral("Cancel"));
        // The cast gives null both without a tool and with a tool of another type; either case
        // counts as -1.
        const auto *tool = dynamic_cast<const DataPickerTool *>(m_graph->curves->activeTool());
        QCOMPARE(tool ? int(tool->mode()) : -1, mode);
        QCOMPARE(m_main->actionDisableGraphTools->isChecked(), pointerChecked);
        // Leaving the box without an answer leaves the tools as they were.
        QCOMPARE(m_main->actionMoveDataPoints->isChecked(), !pointerChecked);
    }

    void translationRunsUnderThePointer()
    {
        // The translation tool runs while the pointer is the checked action, so a checked pointer
        // does not prove that the layer has no active tool.
        m_main->actionZoomIn->setChecked(true);
        m_main->actionTranslateHorizontal->trigger();
        QCOMPARE(toolType(m_graph->curves), int(PlotToolInterface::TranslateCurve));
        QVERIFY(m_main->actionDisableGraphTools->isChecked());
    }

    void lineProfileTakesOneTo2000Pixels()
    {
        bool refused = false;
        // Runs while pixelLineProfile() waits in its modal dialog; the checks after that call see
        // what was noted here.
        const ModalDialogAnswerer answerer([&refused](QDialog *dialog) {
            auto *input = qobject_cast<QInputDialog *>(dialog);
            auto *spin = dialog->findChild<QSpinBox *>();
            auto *buttons = dialog->findChild<QDialogButtonBox *>();
            // An unexpected dialog is rejected so that the waiting command can return. The flag
            // then stays false and the test fails on it.
            if (!input || !spin || !buttons) {
                dialog->reject();
                return;
            }
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Set the number of pixels to average"));
            QCOMPARE(input->labelText(), QStringLiteral("Number of averaged pixels"));
            QCOMPARE(spin->value(), 1);
            // Starting at 1 with a step of 2, the arrows offer 1, 3, 5 and so on.
            QCOMPARE(spin->singleStep(), 2);
            auto *field = spin->findChild<QLineEdit *>();
            QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
            // The flag starts as true and each step can turn it false: 0 and 2001 have to disable
            // OK, and 2000 has to enable it again.
            refused = true;
            for (const char *typed : {"0", "2001"}) {
                // Text goes in through the line edit because setValue() would clamp the number to
                // the range before OK could react to it.
                field->setText(QLatin1String(typed));
                refused = refused && !ok->isEnabled();
            }
            field->setText(QStringLiteral("2000"));
            refused = refused && ok->isEnabled();
            dialog->reject();
        });
        const MessageBoxRecorder boxes;
        m_main->pixelLineProfile();
        QVERIFY(answerer.seen());
        QVERIFY(refused);
        // Cancelled: no tool, and no word about a missing picture.
        QVERIFY(!m_graph->curves->activeTool());
        QVERIFY(boxes.boxes.isEmpty());
    }

    void lineProfileStartsWithoutAPictureToo()
    {
        const ModalDialogAnswerer answerer([](QDialog *dialog) {
            if (auto *input = qobject_cast<QInputDialog *>(dialog))
                input->setIntValue(4);
            dialog->accept();
        });
        // The 4 entered above arrives in the tool as 5. The message about the missing image
        // appears as well, but does not keep the tool from starting.
        const MessageBoxRecorder boxes;
        m_main->pixelLineProfile();
        const auto *tool = dynamic_cast<const LineProfileTool *>(m_graph->curves->activeTool());
        QVERIFY(tool);
        QCOMPARE(tool->averagePixels(), 5);
        QCOMPARE(boxes.texts(),
                 QStringList{QStringLiteral(
                     "Pixel selection warning: Please select an image marker first.")});
    }

    void closingTheGraphWindowChecksThePointer_data()
    {
        QTest::addColumn<ActionMember>("tool");
        QTest::newRow("zoom") << &ApplicationWindow::actionZoomIn;
        QTest::newRow("screen reader") << &ApplicationWindow::actionScreenReader;
    }

    void closingTheGraphWindowChecksThePointer()
    {
        QFETCH(ActionMember, tool);
        // The row holds a pointer to a data member, which becomes an action only together with
        // this test's main window.
        QAction *action = m_main.get()->*tool;
        // Chosen on the toolbar, as the user does.
        action->trigger();
        QVERIFY(action->isChecked());
        // Makes sure that something was running before the window closes: zoom shows in zoomOn(),
        // the screen reader in activeTool().
        QVERIFY(m_graph->curves->activeTool() || m_graph->curves->zoomOn());
        // Without the close question, closeActiveWindow() can run through with nobody to answer.
        m_graph->window->setConfirmClose(false);
        m_main->closeActiveWindow();
        QVERIFY(!m_main->windowsList().contains(m_graph->window));
        QVERIFY(m_main->actionDisableGraphTools->isChecked());
        QVERIFY(!action->isChecked());
    }

    void toolsWaitForAGraphWindow()
    {
        // The new table becomes the active window, while the graph window from init() stays open
        // behind it.
        m_main->newTable();
        m_main->actionZoomIn->setChecked(true);
        const MessageBoxRecorder boxes;
        // The six commands run in a row without a reset, so a box or a lost check mark from one of
        // them still shows in the checks at the end.
        for (Command command :
             {&ApplicationWindow::zoomIn, &ApplicationWindow::showCursor,
              &ApplicationWindow::showRangeSelectors, &ApplicationWindow::movePoints,
              &ApplicationWindow::pixelLineProfile, &ApplicationWindow::setAutoScale})
            (m_main.get()->*command)();
        QVERIFY(boxes.boxes.isEmpty());
        QVERIFY(m_main->actionZoomIn->isChecked());
    }
};

// The class with Q_OBJECT is defined in this source file, so the output of moc is included here,
// after the class.
QTEST_MAIN(tst_ApplicationWindowGraphTools)
#include "tst_ApplicationWindowGraphTools.moc"
