/*
 * Tests how the dialog for function curves opens, checks its input, adds or changes curves and
 * remembers formulas, driving it through a real main window. Each test reaches the dialog's
 * controls by object name, fills them, presses a button or calls apply(), then looks at the
 * layer's curves, the graph windows and the formula lists held by the main window. The data-driven
 * tests pair a _data slot with the slot that fetches its columns. Message boxes are either
 * recorded and compared or closed after the test, and deferred deletions are flushed by hand
 * before a test asks whether a dialog is gone.
 */
#include "app/ApplicationWindow.h"
#include "common/MessageBoxRecorder.h"
#include "common/ParserMessage.h"
#include "common/ShownMainWindow.h"
#include "common/TemporarySettings.h"
#include "common/ToolsGraphWindow.h"
#include "common/WindowsOfKind.h"
#include "dialogs/FunctionDialog.h"
#include "plot2d/FunctionCurve.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextEdit>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Searches the whole tree of children below the dialog. A name or type that does not match gives
// null, and most callers dereference the result at once, so renaming a control in the form ends in
// a crash here rather than a failed check.
template <class Control>
Control *control(const QWidget *dialog, const QString &name)
{
    return dialog->findChild<Control *>(name);
}

// Reads the formula box of the function page, whichever page is shown; tests also use it to see
// that the text was left alone.
QString formulaText(const FunctionDialog *dialog)
{
    return control<QTextEdit>(dialog, QStringLiteral("boxFunction"))->toPlainText();
}

// click() runs the connected slots before it returns, so a test can check the results on the next
// line. A disabled button would ignore the click.
void press(const FunctionDialog *dialog, const char *button)
{
    control<QPushButton>(dialog, QLatin1String(button))->click();
}

//! Chooses the page of \a type in the type box, as a user does.
void choosePage(FunctionDialog *dialog, int type)
{
    auto *types = control<QComboBox>(dialog, QStringLiteral("boxType"));
    types->setCurrentIndex(type);
    // Setting the index from code does not emit activated(), which Qt reserves for a choice by the
    // user, so it is emitted by hand for slots that listen to it.
    emit types->activated(type);
}

//! The names of the limit fields of each page.
struct PageNames {
    const char *from;
    const char *to;
};
// Indexed by the page number, which is also the index in the type box and the value compared with
// functionType(): 0 function, 1 parametric, 2 polar.
const PageNames pages[3] = {
    {"boxFrom", "boxTo"}, {"boxParametricFrom", "boxParametricTo"}, {"boxPolarFrom", "boxPolarTo"}};

//! Formulas of every page that evaluate over any range.
void fillFormulas(FunctionDialog *dialog)
{
    // All pages are filled, not just the one under test, so that a test can switch pages freely
    // and a rejection can come only from what it sets afterwards.
    control<QTextEdit>(dialog, QStringLiteral("boxFunction"))->setPlainText(QStringLiteral("x*x"));
    control<QComboBox>(dialog, QStringLiteral("boxX"))->setEditText(QStringLiteral("cos(m)"));
    control<QComboBox>(dialog, QStringLiteral("boxY"))->setEditText(QStringLiteral("sin(m)"));
    control<QComboBox>(dialog, QStringLiteral("boxR"))->setEditText(QStringLiteral("1"));
    control<QComboBox>(dialog, QStringLiteral("boxTheta"))->setEditText(QStringLiteral("t"));
}

//! Closes the boxes that a curve opens, without waiting, for formulas it cannot evaluate.
int closeFormulaErrorBoxes()
{
    int closed = 0;
    // These boxes are top-level windows, so they are looked up through the application and not
    // among the main window's children.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(window); box && box->isVisible()) {
            box->close();
            ++closed;
        }
    }
    return closed;
}

} // namespace

// Qt Test runs init() and cleanup() around each test and each data row, so every row starts with a
// new main window and no curves or dialogs from the row before.
class TestFunctionDialog : public QObject
{
    Q_OBJECT

private:
    // Declared before m_main, so it is constructed first and destroyed last and outlives the main
    // window held there.
    TemporarySettings m_settings;
    std::unique_ptr<ApplicationWindow> m_main;

    //! The dialog the main window opened last; null when it opened none.
    FunctionDialog *openedDialog() const
    {
        // The search covers children of the main window, and a dialog that was closed but not yet
        // deleted still counts. Tests that expect a deletion therefore hold a QPointer instead of
        // calling this again.
        const QList<FunctionDialog *> dialogs = m_main->findChildren<FunctionDialog *>();
        return dialogs.isEmpty() ? nullptr : dialogs.last();
    }

    //! An active graph window with a layer holding the function curve y = x*x of 10 points on
    //! [0, 1], or a parametric curve when \a parametric.
    Graph *layerWithFunction(bool parametric = false)
    {
        // The window is made active and the curve gets index 0. Tests rely on both:
        // addFunctionCurve() on the main window finds this layer, and the edit tests pass 0 as the
        // curve index.
        MultiLayer *window = activeGraphWindow(m_main.get());
        Graph *layer = window->addLayer();
        if (parametric)
            layer->addFunctionCurve(m_main.get(), FunctionCurve::Parametric,
                                    {QStringLiteral("cos(m)"), QStringLiteral("sin(m)")},
                                    QStringLiteral("m"), {0.0, 2 * M_PI}, 50);
        else
            layer->addFunctionCurve(m_main.get(), FunctionCurve::Normal, {QStringLiteral("x*x")},
                                    QStringLiteral("x"), {0.0, 1.0}, 10);
        return layer;
    }

private slots:
    void init()
    {
        m_main = shownMainWindow();
        QVERIFY(m_main);
    }

    void cleanup()
    {
        // Comes first, so that no box left open by a bad formula is still showing when the main
        // window is destroyed.
        closeFormulaErrorBoxes();
        m_main->savedProject();
        // Destroys the window here rather than at the next init(), so its children are gone before
        // the following row builds a new one.
        m_main.reset();
    }

    void menuPathsOpenTheDialogForTheirTarget_data()
    {
        QTest::addColumn<QString>("path");
        //! -1: no graph window; 0: one without layers; 1: one layer of a function curve.
        QTest::addColumn<int>("layers");
        //! Empty when no dialog opens.
        QTest::addColumn<QString>("title");
        // The text expected in the formula box when the dialog opens: empty for a new curve, the
        // curve's own formula for an edit.
        QTest::addColumn<QString>("formula");
        //! Where an Apply puts its curve: a new "window", the "layer", or the "edited" curve.
        QTest::addColumn<QString>("target");
        // Every box text that triggering the action may produce, in order; an empty list demands
        // that none appears.
        QTest::addColumn<QStringList>("messages");

        // With -1 neither setup branch runs, so there is no layer to check and the window count
        // must go from 0 to 1.
        QTest::newRow("new function plot, no window active")
            << "actionNewFunctionPlot" << -1 << "Add function curve"
            << ""
            << "window" << QStringList();
        // The existing graph must be ignored: the window count goes from 1 to 2 and the layer
        // keeps its single curve x*x.
        QTest::newRow("new function plot over a graph")
            << "actionNewFunctionPlot" << 1 << "Add function curve"
            << ""
            << "window" << QStringList();
        // The opposite of the row above: the window count stays at 1 and the layer goes from 1
        // curve to 2, with x*x untouched at index 0.
        QTest::newRow("add function to the active layer")
            << "actionAddFunctionCurve" << 1 << "Add function curve"
            << ""
            << "layer" << QStringList();
        // The only row without a dialog. Its empty title makes the test return once the warning
        // has been compared.
        QTest::newRow("add function without layers")
            << "actionAddFunctionCurve" << 0 << ""
            << ""
            << ""
            << QStringList{QStringLiteral(
                   "Warning: <h4>There are no plot layers available in this window.</h4><p><h4>Please "
                   "add a layer and try again!</h4>")};
        // The curve is changed in place: the layer still holds 1 curve, whose formula turns from
        // x*x into 2*x.
        QTest::newRow("edit function of a function curve")
            << "actionEditFunction" << 1 << "Edit function"
            << "x*x"
            << "edited" << QStringList();
    }

    void menuPathsOpenTheDialogForTheirTarget()
    {
        QFETCH(QString, path);
        QFETCH(int, layers);
        QFETCH(QString, title);
        QFETCH(QString, formula);
        QFETCH(QString, target);
        QFETCH(QStringList, messages);
        Graph *layer = nullptr;
        if (layers == 0)
            activeGraphWindow(m_main.get());
        else if (layers == 1)
            layer = layerWithFunction();
        // The form's commands go by their object names; the curve menu's own by member.
        QAction *action = path == QLatin1String("actionEditFunction")
                              ? m_main->actionEditFunction
                              : m_main->findChild<QAction *>(path);
        // Catches a path that names no action, since findChild() then returns null.
        QVERIFY(action);
        // The edit action learns which curve to edit from its data, so the key must be set before
        // the trigger. The other actions are unaffected by it here.
        if (layer)
            m_main->actionEditFunction->setData(layer->curveKey(0));
        // Counted before the trigger, so the later comparison covers windows made by opening the
        // dialog as well as by apply().
        const int windows = windowsOfKind<MultiLayer>(*m_main).size();

        // Created just before the trigger and kept until the end, so it records the boxes of both
        // the action and the later apply().
        MessageBoxRecorder boxes;
        action->trigger();
        QCOMPARE(boxes.texts(), messages);
        FunctionDialog *dialog = openedDialog();
        if (title.isEmpty()) {
            QVERIFY(!dialog);
            return;
        }
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        // The tests that wait for a closed dialog to disappear depend on this attribute.
        QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(dialog->windowTitle(), title);
        QCOMPARE(formulaText(dialog), formula);

        control<QTextEdit>(dialog, QStringLiteral("boxFunction"))
            ->setPlainText(QStringLiteral("2*x"));
        // Called directly instead of through a button, which gives the result as a return value
        // and keeps the dialog open.
        QVERIFY(dialog->apply());
        QVERIFY(boxes.boxes.isEmpty());
        QCOMPARE(windowsOfKind<MultiLayer>(*m_main).size(),
                 windows + (target == QLatin1String("window") ? 1 : 0));
        if (layer) {
            QCOMPARE(layer->curves(), target == QLatin1String("layer") ? 2 : 1);
            // Index 0 is the original curve in every row with a layer, because an added curve goes
            // behind it. It may change only when it is the one being edited.
            const auto *edited = dynamic_cast<const FunctionCurve *>(layer->curve(0));
            QVERIFY(edited);
            QCOMPARE(edited->formulas(),
                     QStringList{target == QLatin1String("edited") ? QStringLiteral("2*x")
                                                                   : QStringLiteral("x*x")});
        }
    }

    void limitsAreConstantExpressionsInOrder_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        //! Empty for an accepted curve.
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        // Object name of the field that must hold the focus after a rejection, so that the user
        // can correct it at once.
        QTest::addColumn<QString>("focus");
        // Start and end are the evaluated limits and are compared for accepted rows only; the 0.0
        // in the rejected rows is a filler.
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");

        const QString xOrder = QStringLiteral("Please enter x limits that satisfy: from < end!");
        const QString parameterOrder =
            QStringLiteral("Please enter parameter limits that satisfy: from < end!");
        // Equal limits are refused just like reversed ones, since the rule is strictly from < end.
        // For an order error the focus goes to the end field.
        QTest::newRow("equal x limits") << 0 << "1"
                                        << "1"
                                        << "Input error" << xOrder << "boxTo" << 0.0 << 0.0;
        QTest::newRow("reversed parameter limits")
            << 1 << "2"
            << "1"
            << "Input error" << parameterOrder << "boxParametricTo" << 0.0 << 0.0;
        QTest::newRow("equal polar limits")
            << 2 << "1"
            << "1"
            << "Input error" << parameterOrder << "boxPolarTo" << 0.0 << 0.0;
        // The constant is recognised as PI and as Pi, so the range becomes π to 2π.
        QTest::newRow("pi in any case") << 0 << "PI"
                                        << "2*Pi"
                                        << ""
                                        << ""
                                        << "" << M_PI << 2 * M_PI;
        // Limits are evaluated, not just read as numbers: -sqrt(4) gives -2 and pi/2 gives about
        // 1.5708, which is in order and accepted.
        QTest::newRow("constant expressions") << 1 << "-sqrt(4)"
                                              << "pi/2"
                                              << ""
                                              << ""
                                              << "" << -2.0 << M_PI / 2;
        // A limit has to be constant, so the curve's own parameter t is unknown there. The error
        // names the start limit and the focus goes to the start field.
        QTest::newRow("the parameter in a limit")
            << 2 << "t"
            << "pi"
            << "Start limit error" << parserMessage(QStringLiteral("t")) << "boxPolarFrom" << 0.0
            << 0.0;
        // The start 0 is valid, so the error must be reported for the end limit, with the parser's
        // own message for the incomplete sum.
        QTest::newRow("an unfinished end")
            << 0 << "0"
            << "1+"
            << "End limit error" << parserMessage(QStringLiteral("1+")) << "boxTo" << 0.0 << 0.0;
    }

    void limitsAreConstantExpressionsInOrder()
    {
        QFETCH(int, page);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QFETCH(double, start);
        QFETCH(double, end);
        Graph *layer = layerWithFunction();
        m_main->addFunctionCurve();
        // A QPointer turns null when the dialog is deleted, which is how an accepted input is
        // recognised below; a plain pointer would dangle.
        QPointer<FunctionDialog> dialog = openedDialog();
        QVERIFY(dialog);
        // Valid formulas everywhere leave the limits as the only possible reason for a rejection.
        fillFormulas(dialog);
        choosePage(dialog, page);
        control<QLineEdit>(dialog, QLatin1String(pages[page].from))->setText(from);
        control<QLineEdit>(dialog, QLatin1String(pages[page].to))->setText(to);
        // Kept to show that rejected input does not get into the remembered formulas.
        const QStringList xFormulas = m_main->xFunctions();

        MessageBoxRecorder boxes;
        press(dialog, "buttonOk");
        // A dialog that deletes itself on close is only scheduled for deletion, and no event loop
        // runs here to carry that out. Without this call the pointer would still be set after a
        // successful OK.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (title.isEmpty()) {
            QVERIFY(boxes.boxes.isEmpty());
            QVERIFY(dialog.isNull());
            QCOMPARE(layer->curves(), 2);
            // Index 0 is the curve made by the setup, so the one the dialog added is at index 1.
            const auto *curve = dynamic_cast<const FunctionCurve *>(layer->curve(1));
            QVERIFY(curve);
            QCOMPARE(curve->functionType(), page);
            // QCOMPARE allows for rounding between doubles, so the parser's result need not match
            // the C++ expression bit for bit.
            QCOMPARE(curve->rangeStart(), start);
            QCOMPARE(curve->rangeEnd(), end);
            return;
        }
        QCOMPARE(boxes.boxes.size(), 1);
        const MessageBoxHook::Request &box = boxes.boxes.first();
        QCOMPARE(box.icon, QMessageBox::Critical);
        QVERIFY(!box.parent);
        QCOMPARE(box.title, title);
        QCOMPARE(box.text, message);
        // Guards the comparison above: if the helper supplied an empty expected text, an empty box
        // would otherwise pass.
        QVERIFY(!message.isEmpty());
        QVERIFY(!dialog.isNull());
        // Asks the dialog for its own focus widget, which does not depend on the dialog being the
        // active window, unlike the application-wide focus.
        QCOMPARE(dialog->focusWidget()->objectName(), focus);
        QCOMPARE(layer->curves(), 1);
        QCOMPARE(m_main->xFunctions(), xFormulas);
    }

    void aFormulaThatDoesNotEvaluateKeepsTheDialog()
    {
        Graph *layer = layerWithFunction();
        m_main->addFunctionCurve();
        QPointer<FunctionDialog> dialog = openedDialog();
        QVERIFY(dialog);
        control<QTextEdit>(dialog, QStringLiteral("boxFunction"))
            ->setPlainText(QStringLiteral("x+"));
        // Puts the focus elsewhere first, so that finding it in the formula box at the end proves
        // that the rejection moved it.
        control<QLineEdit>(dialog, QStringLiteral("boxFrom"))->setFocus();
        // No recorder is set up here; a box opened for the bad formula is left for cleanup() to
        // close.
        press(dialog, "buttonOk");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!dialog.isNull());
        QCOMPARE(layer->curves(), 1);
        QCOMPARE(formulaText(dialog), QStringLiteral("x+"));
        QCOMPARE(dialog->focusWidget()->objectName(), QStringLiteral("boxFunction"));
    }

    void applyTwiceWithoutLayerMakesTwoGraphWindows()
    {
        // Requested without a layer, so each apply() has to create its own graph window instead of
        // adding a second curve to the first one.
        FunctionDialog *dialog = m_main->functionDialog();
        fillFormulas(dialog);
        QVERIFY(dialog->apply());
        QVERIFY(dialog->apply());
        const QList<MultiLayer *> windows = windowsOfKind<MultiLayer>(*m_main);
        QCOMPARE(windows.size(), 2);
        for (const MultiLayer *window : windows) {
            QCOMPARE(window->activeGraph()->curves(), 1);
            QCOMPARE(
                dynamic_cast<const FunctionCurve *>(window->activeGraph()->curve(0))->formulas(),
                QStringList{QStringLiteral("x*x")});
        }
    }

    void parametricAndPolarFormulasAreRemembered()
    {
        FunctionDialog *dialog = m_main->functionDialog();
        fillFormulas(dialog);
        // Each apply() stores the formulas of the page shown, so both pages are applied in turn
        // before the four lists are checked.
        choosePage(dialog, 1);
        QVERIFY(dialog->apply());
        choosePage(dialog, 2);
        QVERIFY(dialog->apply());
        // An exact comparison with one entry also shows that the list started out empty and that
        // the later polar apply() added nothing to it.
        QCOMPARE(m_main->xFunctions(), QStringList{QStringLiteral("cos(m)")});
        QCOMPARE(m_main->yFunctions(), QStringList{QStringLiteral("sin(m)")});
        QCOMPARE(m_main->rFunctions(), QStringList{QStringLiteral("1")});
        QCOMPARE(m_main->thetaFunctions(), QStringList{QStringLiteral("t")});

        // The first dialog is still open; this request must offer the formulas that were just
        // remembered.
        FunctionDialog *next = m_main->functionDialog();
        QCOMPARE(control<QComboBox>(next, QStringLiteral("boxX"))->currentText(),
                 QStringLiteral("cos(m)"));
        QCOMPARE(control<QComboBox>(next, QStringLiteral("boxTheta"))->currentText(),
                 QStringLiteral("t"));
    }

    void clearingEmptiesThePageShown_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("button");
        // How often each clear signal must be emitted by one click. The function page has no list,
        // so it expects 0 for both.
        QTest::addColumn<int>("paramSignals");
        QTest::addColumn<int>("polarSignals");
        QTest::newRow("function: the formula only") << 0 << "Clear Function" << 0 << 0;
        QTest::newRow("parametric: the list too") << 1 << "Clear list" << 1 << 0;
        QTest::newRow("polar: the list too") << 2 << "Clear list" << 0 << 1;
    }

    void clearingEmptiesThePageShown()
    {
        QFETCH(int, page);
        QFETCH(QString, button);
        QFETCH(int, paramSignals);
        QFETCH(int, polarSignals);
        // Gives each of the four lists one entry before the dialog is requested. A box that the
        // button leaves alone must therefore still count 1, and a cleared one 0.
        m_main->updateFunctionLists(1, {QStringLiteral("cos(m)"), QStringLiteral("sin(m)")});
        m_main->updateFunctionLists(2, {QStringLiteral("1"), QStringLiteral("t")});
        FunctionDialog *dialog = m_main->functionDialog();
        control<QTextEdit>(dialog, QStringLiteral("boxFunction"))
            ->setPlainText(QStringLiteral("x"));
        choosePage(dialog, page);
        auto *clear = control<QPushButton>(dialog, QStringLiteral("buttonClear"));
        // The caption follows the page, so this also confirms that choosePage() took effect before
        // the click.
        QCOMPARE(clear->text(), button);
        // The spies are attached after the page was chosen, so they count only what the click
        // emits.
        QSignalSpy param(dialog, &FunctionDialog::clearParamFunctionsList);
        QSignalSpy polar(dialog, &FunctionDialog::clearPolarFunctionsList);

        clear->click();
        QCOMPARE(param.count(), paramSignals);
        QCOMPARE(polar.count(), polarSignals);
        // The formula is emptied on page 0 only; on the other two pages the x typed earlier must
        // survive.
        QCOMPARE(formulaText(dialog).isEmpty(), page == 0);
        for (const char *box : {"boxX", "boxY"}) {
            QCOMPARE(control<QComboBox>(dialog, QLatin1String(box))->count(), page == 1 ? 0 : 1);
            // The count alone is not enough: an editable box can keep text in its edit field after
            // its list is emptied.
            QCOMPARE(control<QComboBox>(dialog, QLatin1String(box))->currentText().isEmpty(),
                     page == 1);
        }
        for (const char *box : {"boxR", "boxTheta"})
            QCOMPARE(control<QComboBox>(dialog, QLatin1String(box))->count(), page == 2 ? 0 : 1);
        // The main window's lists must be emptied along with the boxes, or the old formulas would
        // be offered again by the next dialog.
        QCOMPARE(m_main->xFunctions().isEmpty(), page == 1);
        QCOMPARE(m_main->rFunctions().isEmpty(), page == 2);
    }

    void editingAParametricCurveShowsItsPage()
    {
        Graph *layer = layerWithFunction(true);
        // The x formula was used before, the y formula not.
        m_main->updateFunctionLists(1, {QStringLiteral("cos(m)"), QStringLiteral("m")});
        // After both calls the x list holds cos(m) and m*m, while sin(m) was never put into the y
        // list.
        m_main->updateFunctionLists(1, {QStringLiteral("m*m"), QStringLiteral("m")});
        m_main->showFunctionDialog(layer, 0);
        FunctionDialog *dialog = openedDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Edit function"));
        QCOMPARE(dialog->curveToModify(), 0);
        QCOMPARE(control<QComboBox>(dialog, QStringLiteral("boxType"))->currentIndex(), 1);
        // The type box and the stacked pages are separate widgets, so both are checked to have
        // moved to page 1.
        QCOMPARE(dialog->findChild<QStackedWidget *>()->currentIndex(), 1);
        QCOMPARE(control<QPushButton>(dialog, QStringLiteral("buttonClear"))->text(),
                 QStringLiteral("Clear list"));
        auto *x = control<QComboBox>(dialog, QStringLiteral("boxX"));
        auto *y = control<QComboBox>(dialog, QStringLiteral("boxY"));
        QCOMPARE(x->currentText(), QStringLiteral("cos(m)"));
        // The formula is in the list, so the matching entry must be selected rather than only its
        // text shown.
        QCOMPARE(x->currentIndex(), x->findText(QStringLiteral("cos(m)")));
        QCOMPARE(y->currentText(), QStringLiteral("sin(m)"));
        // The y formula is shown although the list lacks it: -1 means that it stands in the edit
        // field without having been added as an entry.
        QCOMPARE(y->findText(QStringLiteral("sin(m)")), -1);
        QCOMPARE(control<QLineEdit>(dialog, QStringLiteral("boxParametricParameter"))->text(),
                 QStringLiteral("m"));
        QCOMPARE(control<QLineEdit>(dialog, QStringLiteral("boxParametricFrom"))->text(),
                 QStringLiteral("0"));
        // The value is 2π written with 15 significant digits. This text is what apply() reads back
        // as the end limit.
        QCOMPARE(control<QLineEdit>(dialog, QStringLiteral("boxParametricTo"))->text(),
                 QStringLiteral("6.28318530717959"));
        QCOMPARE(control<QSpinBox>(dialog, QStringLiteral("boxParametricPoints"))->value(), 50);

        // Applying the definition as shown changes the same curve.
        control<QSpinBox>(dialog, QStringLiteral("boxParametricPoints"))->setValue(20);
        QVERIFY(dialog->apply());
        QCOMPARE(layer->curves(), 1);
        // The new point count on an unchanged number of curves shows that curve 0 itself was
        // redefined. The cast gives QCOMPARE two operands of the same type.
        QCOMPARE(int(layer->curve(0)->dataSize()), 20);
    }

    void aCurveThatIsNoFunctionIsNotEdited_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("a data curve") << 0;
        // Index 7 lies beyond the curves of the layer; it must lead to the same dialog for adding
        // as a curve of the wrong kind.
        QTest::newRow("no curve") << 7;
    }

    void aCurveThatIsNoFunctionIsNotEdited()
    {
        QFETCH(int, index);
        ToolsGraphWindow graph(m_main.get());
        Graph *layer = graph.curves;
        // Kept to check after apply() that the curve at index 0 was not replaced.
        const QString title = layer->curve(0)->title().text();
        m_main->showFunctionDialog(layer, index);
        FunctionDialog *dialog = openedDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Add function curve"));
        // -1 stands for no curve to modify, so apply() adds a curve instead of changing one.
        QCOMPARE(dialog->curveToModify(), -1);
        QCOMPARE(formulaText(dialog), QString());

        control<QTextEdit>(dialog, QStringLiteral("boxFunction"))
            ->setPlainText(QStringLiteral("x"));
        QVERIFY(dialog->apply());
        // The new curve is the third, at index 2, behind the two that the window already had.
        QCOMPARE(layer->curves(), 3);
        QCOMPARE(layer->curve(0)->title().text(), title);
        QVERIFY(dynamic_cast<const FunctionCurve *>(layer->curve(2)));
    }

    void aDialogOnALayerClosesWithItsGraphWindow_data()
    {
        QTest::addColumn<QString>("opener");
        // Dialogs opened for a layer must go when its window does; the one for a new plot has no
        // layer and must stay usable.
        QTest::addColumn<bool>("closes");
        QTest::newRow("edit function") << "edit" << true;
        QTest::newRow("add function") << "add" << true;
        QTest::newRow("new function plot") << "new" << false;
    }

    void aDialogOnALayerClosesWithItsGraphWindow()
    {
        QFETCH(QString, opener);
        QFETCH(bool, closes);
        Graph *layer = layerWithFunction();
        if (opener == QLatin1String("edit"))
            m_main->showFunctionDialog(layer, 0);
        else if (opener == QLatin1String("add"))
            m_main->addFunctionCurve();
        else
            m_main->functionDialog();
        QPointer<FunctionDialog> dialog = openedDialog();
        QVERIFY(dialog);

        // value(0) gives the only graph window, the one made by the setup, and the QPointer
        // reports when it has been deleted.
        QPointer<MultiLayer> window = windowsOfKind<MultiLayer>(*m_main).value(0);
        window->setConfirmClose(false);
        window->frame()->close();
        // The window is deleted some time after close(), so this keeps processing events until it
        // is gone or the wait times out.
        QTRY_VERIFY(window.isNull());
        // Flushes deletions still pending, so the result is final in both directions: a dialog due
        // to close is gone, and one that survives was not merely waiting to be deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(dialog.isNull(), closes);
    }
};

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestFunctionDialog)
#include "tst_FunctionDialog.moc"
