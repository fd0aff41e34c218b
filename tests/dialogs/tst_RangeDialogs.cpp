/*
 * Drives the fit, integration, interpolation, smoothing, filter and FFT dialogs through the main
 * window's actions, then checks their fields, message boxes, results log and drawn curves. Before
 * a test function runs, init clears the settings and plotFixture plots curves of known formulas,
 * so expected values can be computed. The Command constants tie an action to the texts that find
 * its dialog's controls. Modeless dialogs are reached with open, which returns while they are
 * showing; modal ones need runModal, because their action does not return until the dialog closes.
 * A MessageBoxRecorder has to exist before the click whose boxes it is to catch.
 */
#include "analysis/FFTFilter.h"
#include "analysis/Fit.h"
#include "analysis/SmoothFilter.h"
#include "app/ApplicationWindow.h"
#include "common/DialogControls.h"
#include "common/MainWindowTest.h"
#include "common/MessageBoxRecorder.h"
#include "common/ModalDialogAnswerer.h"
#include "core/column/Column.h"
#include "dialogs/CurveAnalysisDialog.h"
#include "dialogs/ExpDecayDialog.h"
#include "dialogs/FFTDialog.h"
#include "dialogs/FilterDialog.h"
#include "dialogs/SmoothCurveDialog.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "table/Table.h"
#include "widgets/Workspace.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QtTest>

#include <qwt_plot_curve.h>

#include <cmath>
#include <functional>
#include <numeric>
#include <memory>

namespace {

using W = ApplicationWindow;
using ActionMember = QAction *W::*;

// The first x of the fixture's worksheet: six digits do not write it exactly.
constexpr double firstX = 0.1234564;
// Rows run from 0 to 19, so the last x is 0.1234564 + 1.9 = 2.0234564. Expected point counts and
// row indices in the data functions below depend on this number.
constexpr int points = 20;

// Computes x from the row directly instead of adding 0.1 repeatedly, so a test that calls this
// again gets the same double as the worksheet holds, with no accumulated rounding.
double xAt(int row)
{
    return firstX + 0.1 * row;
}

// Offset 1, amplitude 5 and decay time 0.5. The fit tests expect that 0.5 back, so the constants
// here and in fitsStartFromTheGuessesAsRates_data have to change together.
double decay(double x)
{
    return 1 + 5 * std::exp(-x / 0.5);
}

// Offset 2, amplitude 1 and growth time 0.8, the time that the growth row of
// fitsStartFromTheGuessesAsRates_data expects.
double growth(double x)
{
    return 2 + std::exp(x / 0.8);
}

//! The dialog of class \a className open over \a main; null when none is or more than one.
QDialog *openDialog(const ApplicationWindow &main, const QString &className)
{
    // Collects the matches before deciding, so that a command that opened its dialog twice gives
    // null and fails the caller's check instead of passing on the first one found.
    QList<QDialog *> found;
    for (QDialog *dialog : main.findChildren<QDialog *>()) {
        // The class name is compared exactly, so an object of a derived class does not match.
        // Hidden dialogs are passed over because one may still be a child of the window after it
        // was closed.
        if (dialog->isVisible() && className == QLatin1String(dialog->metaObject()->className()))
            found << dialog;
    }
    return found.size() == 1 ? found.first() : nullptr;
}

QList<QDialog *> analysisDialogs(const ApplicationWindow &main)
{
    // Unlike openDialog this also counts hidden dialogs, so an empty list proves that no
    // CurveAnalysisDialog was even created and left unshown.
    QList<QDialog *> found;
    for (QDialog *dialog : main.findChildren<QDialog *>()) {
        if (qobject_cast<CurveAnalysisDialog *>(dialog))
            found << dialog;
    }
    return found;
}

//! The control that the row labelled \a label of \a dialog holds; null without such a row.
template <class Control>
Control *field(const QDialog *dialog, const QString &label)
{
    return labelledControl<Control>(dialog, label);
}

QPushButton *button(const QDialog *dialog, const QString &text)
{
    return buttonWithText(dialog, text);
}

QStringList items(const QComboBox *box)
{
    // Keeps the order of the box and includes blank entries, as the test of the FFT's Real list
    // needs.
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

//! What the six commands open: the dialog's class, the label of its curve list, its button.
struct Command {
    // A pointer to member rather than to an action: it is applied to m_main at the moment of
    // triggering, so the constants stay usable after restartWithPasteResults has replaced the
    // window.
    ActionMember action;
    // Compared with the name in the dialog's meta object, so it has to be the exact class name.
    const char *dialog;
    // The full label text, including trailing blanks such as the one in "Filter curve: ".
    const char *curveLabel;
    const char *run;
};

// These constants live at namespace scope because the data functions store their addresses in test
// rows, which are read only after the data function has returned.
const Command polynomial{&W::actionFitPolynomial, "PolynomFitDialog", "Polynomial Fit of", "&Fit"};
// The three decay orders and the growth share one dialog class and the same texts. Only the action
// differs, so a test has to ask the dialog for its type to tell them apart.
const Command decayFirst{&W::actionFitExpDecay1, "ExpDecayDialog", "Exponential Fit of", "&Fit"};
const Command decaySecond{&W::actionFitExpDecay2, "ExpDecayDialog", "Exponential Fit of", "&Fit"};
const Command decayThird{&W::actionFitExpDecay3, "ExpDecayDialog", "Exponential Fit of", "&Fit"};
const Command growthFit{&W::actionFitExpGrowth, "ExpDecayDialog", "Exponential Fit of", "&Fit"};
const Command integration{&W::actionIntegrate, "IntDialog", "Integration of", "&Integrate"};
const Command interpolation{&W::actionInterpolate, "InterpolationDialog", "Make curve from",
                            "&Make"};
const Command savitzkyGolay{&W::actionSmoothSavGol, "SmoothCurveDialog", "Curve", "&Smooth"};
const Command movingAverage{&W::actionSmoothAverage, "SmoothCurveDialog", "Curve", "&Smooth"};
const Command lowPass{&W::actionLowPassFilter, "FilterDialog", "Filter curve: ", "&Filter"};
const Command bandPass{&W::actionBandPassFilter, "FilterDialog", "Filter curve: ", "&Filter"};
const Command fourier{&W::actionFFT, "FFTDialog", "Curve", "&OK"};

//! The method or type a smoothing, filter or FFT dialog was made for; 0 for the others.
int typeOf(const QDialog *dialog)
{
    // The casts are tried in turn. A result of 0 alone does not show that no cast matched, since
    // the FFT dialog for a curve is expected to have type 0 too; callers compare the class name
    // first.
    if (const auto *smooth = qobject_cast<const SmoothCurveDialog *>(dialog))
        return smooth->method();
    if (const auto *filter = qobject_cast<const FilterDialog *>(dialog))
        return filter->type();
    if (const auto *fft = qobject_cast<const FFTDialog *>(dialog))
        return fft->type();
    return 0;
}

//! The y values of \a curve.
QVector<double> yValues(const QwtPlotCurve *curve)
{
    // Copies the samples, so two curves can be compared by value whatever objects hold them.
    QVector<double> y;
    for (size_t i = 0; i < curve->dataSize(); ++i)
        y << curve->sample(i).y();
    return y;
}

// Maps the type number of an exponential fit to its command: -1 is growth, 1 and 2 are the decay
// orders. Any other number falls through to the third order, so a mistyped type in a test row
// would run that one.
const Command *commandOfType(int type)
{
    switch (type) {
    case -1:
        return &growthFit;
    case 1:
        return &decayFirst;
    case 2:
        return &decaySecond;
    default:
        return &decayThird;
    }
}

} // namespace

// Lets QVariant carry the pointer, which QTest::addColumn and QFETCH need. The macro has to stand
// at global scope, outside the unnamed namespace, and before the first use of the type as a
// column.
Q_DECLARE_METATYPE(const Command *)

class TestRangeDialogs : public MainWindowTest
{
    Q_OBJECT

private:
    // Nothing here deletes it. It is set by plotFixture, and set again when the main window is
    // rebuilt, because the former graph goes with the former window.
    MultiLayer *m_graph = nullptr;
    Table *m_table = nullptr;

    // Looks the layer up at each call, through the fixture's graph. Tests that plot a second graph
    // still get the fixture's layer here, and a call before plotFixture has run would go through a
    // null pointer.
    Graph *layer() const { return m_graph->activeGraph(); }

    //! The worksheet Data of x from firstX in steps of 0.1 with a decay and a growth over it,
    //! and the worksheet Back whose y = x² runs over x from 3 down to 1, all three curves
    //! plotted as lines in one graph window, which is active.
    void plotFixture()
    {
        // Both y columns are computed from the stored x, so decay(xAt(row)) in a test reproduces
        // the cell of that row.
        QVector<double> x;
        QVector<double> decays;
        QVector<double> growths;
        for (int row = 0; row < points; ++row) {
            x << xAt(row);
            decays << decay(x.last());
            growths << growth(x.last());
        }
        auto *xColumn = new Column(QStringLiteral("x"), x);
        // The plot call below names Y columns and no x column; this designation is what marks the
        // column as the X of the worksheet.
        xColumn->setPlotDesignation(Kelvaro::X);
        auto *decayColumn = new Column(QStringLiteral("decay"), decays);
        auto *growthColumn = new Column(QStringLiteral("growth"), growths);
        decayColumn->setPlotDesignation(Kelvaro::Y);
        growthColumn->setPlotDesignation(Kelvaro::Y);
        m_table = m_main->newTable(QStringLiteral("Data"), QString(),
                                   {xColumn, decayColumn, growthColumn});
        // Curves are named after worksheet and column. The order matters: Data_decay comes first
        // and is therefore the curve that the dialogs offer when they open.
        m_graph = m_main->multilayerPlot(m_table, {"Data_decay", "Data_growth"}, Graph::Line);
        QVERIFY(m_graph);

        // Falling x, so the first row holds the largest one. A dialog that took the first and last
        // rows for lower and upper limit would offer 3 to 1 instead of 1 to 3.
        auto *backX = new Column(QStringLiteral("x"), QVector<double>{3, 2.5, 2, 1.5, 1});
        backX->setPlotDesignation(Kelvaro::X);
        auto *backY = new Column(QStringLiteral("y"), QVector<double>{9, 6.25, 4, 2.25, 1});
        backY->setPlotDesignation(Kelvaro::Y);
        Table *back = m_main->newTable(QStringLiteral("Back"), QString(), {backX, backY});
        QVERIFY(layer()->insertCurve(back, "Back_x", "Back_y", Graph::Line));
        // The commands act on the active window, and a worksheet has just been created, so the
        // graph is brought to the front explicitly.
        m_main->workspace()->setActiveSubWindow(m_graph->frame());
        // Pins the list order that the later tests build on: open walks down this list, and the
        // default curve is its first entry.
        QCOMPARE(layer()->analysableCurvesList(),
                 (QStringList{"Data_decay", "Data_growth", "Back_y"}));
    }

    //! Triggers the command and gives the dialog it opened, with its curve \a curve chosen as
    //! the user chooses it.
    QDialog *open(const Command &command, const QString &curve = QStringLiteral("Data_decay"))
    {
        (m_main.get()->*command.action)->trigger();
        // Looked up right after the trigger, without running the event loop, so this suits
        // modeless dialogs. An action with a modal dialog would not have returned yet; runModal is
        // for those.
        QDialog *dialog = openDialog(*m_main, QLatin1String(command.dialog));
        if (!dialog)
            return nullptr;
        auto *curves = field<QComboBox>(dialog, QLatin1String(command.curveLabel));
        if (!curves)
            return nullptr;
        // Each key press moves one entry down: Back_y is two presses away from Data_decay. The
        // number of entries bounds the loop, so a curve that is not in the list ends it instead of
        // repeating forever. Entries above the current one cannot be reached.
        for (int tries = curves->count(); tries > 0 && curves->currentText() != curve; --tries)
            QTest::keyClick(curves, Qt::Key_Down);
        // Null stands for a missing dialog, a missing list and an unreachable curve alike, so one
        // QVERIFY in the caller covers the three.
        return curves->currentText() == curve ? dialog : nullptr;
    }

    // QPushButton::click runs the connected slots before it returns, so callers can check the
    // outcome on the next line. A failed QVERIFY leaves this function only, not the test that
    // called it.
    void press(const QDialog *dialog, const QString &text)
    {
        QPushButton *action = button(dialog, text);
        QVERIFY(action);
        action->click();
    }

    //! The texts of the fields of \a dialog, by label, that a decay fit reads and writes.
    static QStringList decayFields(const QDialog *dialog)
    {
        // Labels that the dialog does not have are skipped, so the length of the list depends on
        // the order of the fit. Compare lists taken from the same dialog.
        QStringList texts;
        for (const char *label :
             {"Growth time", "Decay time", "First decay time (t1)", "Amplitude",
              "Second decay time (t2)", "Third decay time (t3)", "Y Offset", "Initial time"}) {
            if (auto *edit = field<QLineEdit>(dialog, QLatin1String(label)))
                texts << edit->text();
        }
        return texts;
    }

    // The order counts: the old window goes first, so nothing it might store on its way out can
    // overwrite the value, and the new one is built after the value is in place. Dialogs, m_graph
    // and m_table taken from the old window are dead afterwards; plotFixture sets the two members
    // anew.
    void restartWithPasteResults(bool on)
    {
        m_main.reset();
        QSettings().setValue(QStringLiteral("Fitting/PasteResultsToPlot"), on);
        m_main = shownMainWindow();
        QVERIFY(m_main);
        plotFixture();
    }

    void closeGraphWindow()
    {
        // Without this, closing could stop at a question to the user, and nobody would answer it
        // in a test.
        m_graph->setConfirmClose(false);
        m_graph->frame()->close();
    }

    // The workspace activates the frame around a window rather than the window itself. Works for
    // worksheets and graphs alike.
    void activate(MyWidget *window) { m_main->workspace()->setActiveSubWindow(window->frame()); }

    //! The worksheet \a name of an X column "x" and a Y column "y".
    Table *xyTable(const QString &name, const QVector<double> &x, const QVector<double> &y)
    {
        // A curve plotted from this table is named after it, for example Short_y for the table
        // Short.
        auto *xColumn = new Column(QStringLiteral("x"), x);
        xColumn->setPlotDesignation(Kelvaro::X);
        auto *yColumn = new Column(QStringLiteral("y"), y);
        yColumn->setPlotDesignation(Kelvaro::Y);
        return m_main->newTable(name, QString(), {xColumn, yColumn});
    }

    //! Triggers \a command and hands the modal dialog it runs to \a answer; the dialog is
    //! then closed unless the answer closed it. False when no modal dialog ran.
    bool runModal(const Command &command, const std::function<void(QDialog *)> &answer)
    {
        // Has to be alive before the trigger, since the dialog runs its own event loop inside that
        // call. The answer runs within this loop, so whatever a test wants to know of the open
        // dialog has to be noted there.
        const ModalDialogAnswerer answerer([&answer](QDialog *dialog) {
            answer(dialog);
            // Rejecting lets the dialog's loop end and the trigger return, also when the answer
            // gave up early because a field was missing. An answer that already closed the dialog,
            // as a successful OK does, is left alone.
            if (dialog->isVisible())
                dialog->reject();
        });
        (m_main.get()->*command.action)->trigger();
        return answerer.seen();
    }

private slots:
    void init()
    {
        // Settings are stored outside the process's windows, so a value such as PasteResultsToPlot
        // from an earlier test would carry over. They are cleared before the base class sets up
        // the window.
        QSettings().clear();
        MainWindowTest::init();
        // A failed check in the base class returns from its init only. Without this test
        // plotFixture would go on with a window that may not exist.
        if (QTest::currentTestFailed())
            return;
        plotFixture();
    }

    void cleanup()
    {
        MainWindowTest::cleanup();
        // The graph belonged to the window that has just been taken down.
        m_graph = nullptr;
    }

    void commandsOpenTheirDialogOnTheLayer_data()
    {
        // The type matters for the exponential fits only: 1 to 3 for the decays and -1 for growth.
        // The other rows carry a 0 that the test does not compare.
        QTest::addColumn<const Command *>("command");
        QTest::addColumn<int>("type");

        QTest::newRow("polynomial fit") << &polynomial << 0;
        QTest::newRow("first order decay") << &decayFirst << 1;
        QTest::newRow("second order decay") << &decaySecond << 2;
        QTest::newRow("third order decay") << &decayThird << 3;
        QTest::newRow("growth") << &growthFit << -1;
        QTest::newRow("integration") << &integration << 0;
        QTest::newRow("interpolation") << &interpolation << 0;
    }

    void commandsOpenTheirDialogOnTheLayer()
    {
        QFETCH(const Command *, command);
        QFETCH(int, type);
        (m_main.get()->*command->action)->trigger();

        QDialog *dialog = openDialog(*m_main, QLatin1String(command->dialog));
        QVERIFY(dialog);
        // Modeless and deleted on close: open relies on the first, and the tests that wait for a
        // QPointer to turn null rely on the second.
        QVERIFY(!dialog->isModal());
        QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
        auto *curves = field<QComboBox>(dialog, QLatin1String(command->curveLabel));
        QVERIFY(curves);
        // The list has to match the layer's own list in content and order, with the first curve
        // chosen, because no range selector is active here.
        QCOMPARE(items(curves), layer()->analysableCurvesList());
        QCOMPARE(curves->currentText(), QStringLiteral("Data_decay"));
        // Reached by cast, so the same test serves dialogs without a type.
        if (auto *exponential = qobject_cast<ExpDecayDialog *>(dialog))
            QCOMPARE(exponential->type(), type);
    }

    void commandsOpenNothingOnAWorksheet()
    {
        // Makes the worksheet the active window, although the graph with its curves is still
        // there: the active window decides, not the presence of a graph.
        m_main->workspace()->setActiveSubWindow(m_table->frame());
        MessageBoxRecorder boxes;
        // The FFT command is left out because it also works on worksheets, as
        // menuEntriesOpenTheirDialogs shows.
        for (const Command *command :
             {&polynomial, &decayFirst, &decaySecond, &decayThird, &growthFit, &integration,
              &interpolation, &savitzkyGolay, &movingAverage, &lowPass, &bandPass})
            (m_main.get()->*command->action)->trigger();
        QVERIFY(analysisDialogs(*m_main).isEmpty());
        // No box either: on a worksheet these commands do nothing at all, in contrast to the
        // warning for a graph without usable curves.
        QCOMPARE(boxes.texts(), QStringList());
    }

    void commandsOnOnePointCurvesOnlyWarn()
    {
        // One row gives a curve of a single point, fewer than the warning below asks for.
        auto *x = new Column(QStringLiteral("x"), QVector<double>{1});
        x->setPlotDesignation(Kelvaro::X);
        auto *y = new Column(QStringLiteral("y"), QVector<double>{2});
        y->setPlotDesignation(Kelvaro::Y);
        Table *single = m_main->newTable(QStringLiteral("Single"), QString(), {x, y});
        MultiLayer *graph = m_main->multilayerPlot(single, {"Single_y"}, Graph::Line);
        QVERIFY(graph);
        // The fixture's graph still has usable curves, so the commands must be looking at this new
        // graph for the warnings to appear.
        m_main->workspace()->setActiveSubWindow(graph->frame());

        MessageBoxRecorder boxes;
        for (const Command *command : {&polynomial, &decayFirst, &growthFit, &integration})
            (m_main.get()->*command->action)->trigger();
        QVERIFY(analysisDialogs(*m_main).isEmpty());
        // The recorder's texts join title and message with a colon, so "Error" is the title of the
        // box.
        const QString warning = QStringLiteral(
            "Error: There are no curves with more than two points on this plot. Operation aborted!");
        // Four commands, four boxes: each trigger warns once.
        QCOMPARE(boxes.texts(), (QStringList{warning, warning, warning, warning}));
    }

    void aRemovedCurveIsReportedAndTheListRefilled_data()
    {
        // The title is a column of its own because the integration dialog words it differently
        // from the others.
        QTest::addColumn<const Command *>("command");
        QTest::addColumn<QString>("title");

        QTest::newRow("polynomial fit") << &polynomial << "Warning";
        QTest::newRow("decay") << &decayFirst << "Warning";
        QTest::newRow("integration") << &integration << "Kelvaro - Warning";
        QTest::newRow("interpolation") << &interpolation << "Warning";
    }

    void aRemovedCurveIsReportedAndTheListRefilled()
    {
        QFETCH(const Command *, command);
        QFETCH(QString, title);
        // The curve is chosen while it still exists; removing it afterwards leaves the dialog with
        // a name that no longer leads to a curve.
        QDialog *dialog = open(*command, QStringLiteral("Data_growth"));
        QVERIFY(dialog);
        layer()->removeCurve(QStringLiteral("Data_growth"));
        // Counted after the removal, so an equal count below means that the refused run drew
        // nothing.
        const int curves = layer()->curves();

        MessageBoxRecorder boxes;
        press(dialog, QLatin1String(command->run));
        QCOMPARE(boxes.texts(),
                 QStringList{title
                             + ": The curve <b> Data_growth </b> doesn't exist anymore! "
                               "Operation aborted!"});
        // The list now holds the two remaining curves in their former order, so the user can go on
        // in the same dialog.
        QCOMPARE(items(field<QComboBox>(dialog, QLatin1String(command->curveLabel))),
                 (QStringList{"Data_decay", "Back_y"}));
        QCOMPARE(layer()->curves(), curves);
        QVERIFY(m_main->resultsLog().isEmpty());
        QVERIFY(dialog->isVisible());
    }

    void closingTheGraphWindowClosesTheDialog_data()
    {
        QTest::addColumn<const Command *>("command");

        QTest::newRow("polynomial fit") << &polynomial;
        QTest::newRow("decay") << &decaySecond;
        QTest::newRow("integration") << &integration;
        QTest::newRow("interpolation") << &interpolation;
    }

    void closingTheGraphWindowClosesTheDialog()
    {
        QFETCH(const Command *, command);
        // The QPointer turns null when the dialog is deleted, which a plain pointer could not
        // show.
        QPointer<QDialog> dialog = open(*command);
        QVERIFY(dialog);
        closeGraphWindow();
        // Deletion on close is deferred to the event loop, so the check is repeated while events
        // are processed instead of being made once.
        QTRY_VERIFY(dialog.isNull());
    }

    void polynomialOrdersGoFromOneToNine()
    {
        QDialog *dialog = open(polynomial);
        QVERIFY(dialog);
        auto *order = field<QSpinBox>(dialog, QStringLiteral("Order (1 - 9, 1 = linear)"));
        QVERIFY(order);
        QCOMPARE(order->minimum(), 1);
        QCOMPARE(order->maximum(), 9);
        // The order offered at first is 2, a parabola.
        QCOMPARE(order->value(), 2);
    }

    void polynomialFitsBetweenItsLimits()
    {
        QDialog *dialog = open(polynomial, QStringLiteral("Back_y"));
        QVERIFY(dialog);
        auto *from = field<QLineEdit>(dialog, QStringLiteral("Fit curve Xmin"));
        auto *to = field<QLineEdit>(dialog, QStringLiteral("Fit curve Xmax"));
        // A chosen curve offers its whole x range, the smaller x first.
        QCOMPARE(from->text(), QStringLiteral("1"));
        QCOMPARE(to->text(), QStringLiteral("3"));
        // Set after open has chosen the curve, because choosing one fills the limits again. From 1
        // to 2.5 leaves four of the five points: 2.5, 2, 1.5 and 1.
        from->setText(QStringLiteral("1"));
        to->setText(QStringLiteral("2.5"));
        const int curves = layer()->curves();

        MessageBoxRecorder boxes;
        press(dialog, QStringLiteral("&Fit"));
        QCOMPARE(boxes.texts(), QStringList());
        // One curve more: the fitted polynomial is drawn into the same layer.
        QCOMPARE(layer()->curves(), curves + 1);
        // The log has to name the limits that were typed, not the curve's own range from 1 to 3.
        QVERIFY2(m_main->resultsLog().contains(QStringLiteral("From x = 1 to x = 2.5\n")),
                 qPrintable(m_main->resultsLog()));
        QVERIFY(dialog->isVisible());
    }

    void polynomialFitOpensOnTheWholeCurve()
    {
        QDialog *dialog = open(polynomial);
        QVERIFY(dialog);
        // Expected texts come from limitText, the same conversion that limitsReadBackExactly tests
        // for loss.
        QCOMPARE(field<QLineEdit>(dialog, QStringLiteral("Fit curve Xmin"))->text(),
                 CurveAnalysisDialog::limitText(firstX));
        QCOMPARE(field<QLineEdit>(dialog, QStringLiteral("Fit curve Xmax"))->text(),
                 CurveAnalysisDialog::limitText(xAt(points - 1)));
        const int curves = layer()->curves();

        MessageBoxRecorder boxes;
        press(dialog, QStringLiteral("&Fit"));
        QCOMPARE(boxes.texts(), QStringList());
        QCOMPARE(layer()->curves(), curves + 1);
        // Fifteen digits show whether the limits survived the way through the text fields. With
        // six digits the first one would read 0.123456, which is below the first x, and this text
        // would not be found.
        const QString range = QStringLiteral("From x = %1 to x = %2\n")
                                  .arg(QLocale().toString(firstX, 'g', 15),
                                       QLocale().toString(xAt(points - 1), 'g', 15));
        QVERIFY2(m_main->resultsLog().contains(range), qPrintable(m_main->resultsLog()));
    }

    void choosingACurveFillsTheGuesses_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("curve");
        QTest::addColumn<QString>("start");
        QTest::addColumn<double>("offset");
        QTest::addColumn<double>("amplitude");

        // The guesses come from the ends of the curve: the offset is the smaller end value and the
        // amplitude the difference. For the decay that is about 1.087 and 4.906 - 1.087 = 3.819.
        const double lastX = xAt(points - 1);
        QTest::newRow("decay, rising x")
            << 1 << "Data_decay"
            << "0.1234564" << decay(lastX) << decay(firstX) - decay(lastX);
        QTest::newRow("growth, rising x")
            << -1 << "Data_growth"
            << "0.1234564" << growth(firstX) << growth(lastX) - growth(firstX);
        // Here the rows run backwards: x = 1 is the last row, with y = 1, and x = 3 the first,
        // with y = 9. The guesses must still be start 1, offset 1 and amplitude 9 - 1 = 8.
        QTest::newRow("decay, falling x") << 1 << "Back_y"
                                          << "1" << 1.0 << 8.0;
        // The amplitude of 0 is a filler; with two exponentials the dialog has no such field, so
        // it is not compared.
        QTest::newRow("two exponentials") << 2 << "Back_y"
                                          << "1" << 1.0 << 0.0;
    }

    void choosingACurveFillsTheGuesses()
    {
        QFETCH(int, type);
        QFETCH(QString, curve);
        QFETCH(QString, start);
        QFETCH(double, offset);
        QFETCH(double, amplitude);
        QDialog *dialog = open(*commandOfType(type), curve);
        QVERIFY(dialog);

        QCOMPARE(field<QLineEdit>(dialog, QStringLiteral("Initial time"))->text(), start);
        QCOMPARE(field<QLineEdit>(dialog, QStringLiteral("Y Offset"))->text().toDouble(), offset);
        auto *amplitudeField = field<QLineEdit>(dialog, QStringLiteral("Amplitude"));
        // Checks both directions: growth (-1) and a single decay (1) must have the field, higher
        // orders must not.
        QCOMPARE(amplitudeField != nullptr, type < 2);
        if (amplitudeField)
            QCOMPARE(amplitudeField->text().toDouble(), amplitude);
    }

    void rowsFollowTheNumberOfExponentials_data()
    {
        // The labels of both lists are compared in order, so a new row in the dialog has to be
        // added here at its place.
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");

        QTest::newRow("growth") << -1 << QStringList{"Growth time", "Amplitude"} << QStringList();
        QTest::newRow("one") << 1 << QStringList{"Decay time", "Amplitude"} << QStringList();
        // With two exponentials the third time exists but is hidden, whereas with one its label is
        // not expected at all.
        QTest::newRow("two") << 2 << QStringList{"First decay time (t1)", "Second decay time (t2)"}
                             << QStringList{"Third decay time (t3)"};
        QTest::newRow("three") << 3
                               << QStringList{"First decay time (t1)", "Second decay time (t2)",
                                              "Third decay time (t3)"}
                               << QStringList();
    }

    void rowsFollowTheNumberOfExponentials()
    {
        QFETCH(int, type);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        QDialog *dialog = open(*commandOfType(type));
        QVERIFY(dialog);

        QStringList visible;
        QStringList invisible;
        // Rows are recognised by a label whose buddy is a line edit. A label without a buddy is
        // skipped as well, since the cast of a null pointer gives null. Offset and initial time
        // are left out because they do not depend on the number of exponentials.
        for (const QLabel *label : dialog->findChildren<QLabel *>()) {
            if (!qobject_cast<QLineEdit *>(label->buddy())
                || label->text() == QLatin1String("Y Offset")
                || label->text() == QLatin1String("Initial time"))
                continue;
            (label->isVisible() && label->buddy()->isVisible() ? visible : invisible)
                << label->text();
        }
        // A row counts as visible only when label and field both are, so a row hidden by halves
        // would turn up in the wrong list.
        QCOMPARE(visible, shown);
        QCOMPARE(invisible, hidden);
    }

    void fitsStartFromTheGuessesAsRates_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("curve");
        QTest::addColumn<QString>("timeLabel");
        QTest::addColumn<double>("fittedTime");

        // The expected times are the constants in decay and growth at the top.
        QTest::newRow("decay") << 1 << "Data_decay"
                               << "Decay time" << 0.5;
        QTest::newRow("growth") << -1 << "Data_growth"
                                << "Growth time" << 0.8;
    }

    void fitsStartFromTheGuessesAsRates()
    {
        QFETCH(int, type);
        QFETCH(QString, curve);
        QFETCH(QString, timeLabel);
        QFETCH(double, fittedTime);
        QDialog *dialog = open(*commandOfType(type), curve);
        QVERIFY(dialog);
        auto *time = field<QLineEdit>(dialog, timeLabel);
        // The time guess is 1 whatever the curve, so the first fit starts from a rate of 1 for the
        // decay and -1 for the growth.
        QCOMPARE(time->text(), QStringLiteral("1"));

        MessageBoxRecorder boxes;
        press(dialog, QStringLiteral("&Fit"));
        QCOMPARE(boxes.texts(), QStringList());
        // The dialog keeps the fit as its child object, which is how the test gets at its starting
        // values.
        const Fit *kept = dialog->findChild<Fit *>();
        QVERIFY(kept);
        // The second parameter is a rate, type / time: 1 / 1 = 1 for the decay, -1 / 1 = -1 for
        // the growth. The sign turns the same formula from decay to growth.
        QCOMPARE(kept->initialValues()[1], double(type));
        // Read before the second fit, which writes its own result into this field. It is the text
        // that counts, since the next fit starts from what the field says.
        const double fitted = time->text().toDouble();
        QVERIFY2(std::fabs(fitted - fittedTime) < 1e-6, qPrintable(time->text()));

        // The next fit starts from the fitted time and replaces the kept fit.
        press(dialog, QStringLiteral("&Fit"));
        // A single child shows that the former fit was removed and not merely joined by a new one.
        QCOMPARE(dialog->findChildren<Fit *>().size(), 1);
        // With the fitted times the starting rates are about 1 / 0.5 = 2 for the decay and -1 /
        // 0.8 = -1.25 for the growth.
        QCOMPARE(dialog->findChild<Fit *>()->initialValues()[1], type / fitted);
    }

    void aFailedFitLeavesTheFieldsAsTheyWere()
    {
        QDialog *dialog = open(decayFirst);
        QVERIFY(dialog);
        // A time of 0 is an infinite rate, from which the solver cannot start.
        field<QLineEdit>(dialog, QStringLiteral("Decay time"))->setText(QStringLiteral("0"));
        // Taken after the 0 was typed, so the comparison also demands that this 0 is still there
        // after the failure.
        const QStringList before = decayFields(dialog);
        const int curves = layer()->curves();

        MessageBoxRecorder boxes;
        press(dialog, QStringLiteral("&Fit"));
        // The fit ran and reported, drawing nothing.
        QVERIFY2(m_main->resultsLog().contains(QStringLiteral("Status = ")),
                 qPrintable(m_main->resultsLog()));
        // A status line alone would also appear after a good fit, so success has to be ruled out
        // separately.
        QVERIFY(!m_main->resultsLog().contains(QStringLiteral("Status = success")));
        QCOMPARE(decayFields(dialog), before);
        QCOMPARE(layer()->curves(), curves);
        // A failed fit is not kept, in contrast to the successful one in the test above.
        QVERIFY(!dialog->findChild<Fit *>());
    }

    void closingAfterAFitPastesItsLegendOnce_data()
    {
        // The four rows cross the setting with the way of closing. The number of pasted legends
        // follows the setting alone, so Escape has to do the same work as the Close button.
        QTest::addColumn<bool>("paste");
        QTest::addColumn<bool>("escape");
        QTest::addColumn<int>("pasted");

        QTest::newRow("closed, pasting") << true << false << 1;
        QTest::newRow("closed, not pasting") << false << false << 0;
        QTest::newRow("Escape, pasting") << true << true << 1;
        QTest::newRow("Escape, not pasting") << false << true << 0;
    }

    void closingAfterAFitPastesItsLegendOnce()
    {
        QFETCH(bool, paste);
        QFETCH(bool, escape);
        QFETCH(int, pasted);
        // Has to come before open: it destroys the main window and every dialog on it.
        restartWithPasteResults(paste);
        QPointer<QDialog> dialog = open(decayFirst);
        QVERIFY(dialog);
        press(dialog, QStringLiteral("&Fit"));
        // The fit is watched separately from the dialog because the two go at different moments.
        QPointer<Fit> kept = dialog->findChild<Fit *>();
        QVERIFY(kept);
        // Counted after the fit and before closing, so the difference below is what closing itself
        // added.
        const int markers = layer()->textMarkerKeys().size();

        if (escape)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            press(dialog, QStringLiteral("&Close"));
        // Checked at once, without processing events: closing deletes the fit directly, while the
        // dialog is deleted later by the event loop.
        QVERIFY(kept.isNull());
        QTRY_VERIFY(dialog.isNull());
        // The layer outlives the dialog, so the markers can still be counted here.
        QCOMPARE(layer()->textMarkerKeys().size(), markers + pasted);
    }

    void closingTheGraphWindowAfterAFitPastesNothing()
    {
        // Pasting is switched on, so that closing does meet a fit whose legend would otherwise go
        // into the layer.
        restartWithPasteResults(true);
        QPointer<QDialog> dialog = open(decayFirst);
        QVERIFY(dialog);
        press(dialog, QStringLiteral("&Fit"));
        QPointer<Fit> kept = dialog->findChild<Fit *>();
        QVERIFY(kept);

        // From here on the test does not go through layer(), as its window has been closed.
        closeGraphWindow();
        QTRY_VERIFY(dialog.isNull());
        // The fit must not outlive the dialog that kept it.
        QVERIFY(kept.isNull());
    }

    void integrationLimits_data()
    {
        // For from and to a null string means that the field is left as the dialog filled it. For
        // box and log, an empty text means that no message box and no log entry may appear.
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("fromAfter");
        QTest::addColumn<QString>("toAfter");
        QTest::addColumn<QString>("log");

        const QString lastX = CurveAnalysisDialog::limitText(xAt(points - 1));
        // The fields as the dialog fills them: the curve's own x range.
        QTest::newRow("written limits") << QString() << QString() << QString() << "0.1234564"
                                        << lastX << "Points: 20 from x = 0.123456 to x = 2.02346";
        // pi/4 is about 0.785, and the first x above it is row 7 with 0.8234564, which leaves 20 -
        // 7 = 13 points. The field keeps the expression as typed.
        QTest::newRow("quarter of pi") << "pi/4" << QString() << QString() << "pi/4" << lastX
                                       << "Points: 13 from x = 0.823456 to x = 2.02346";
        // The word is recognised without surrounding blanks only; with one in front it goes to the
        // parser and fails there.
        QTest::newRow("blank before min") << " min" << QString() << "Start limit error"
                                          << "" << lastX << "";
        QTest::newRow("malformed end") << QString() << "2*"
                                       << "End limit error"
                                       << "0.1234564"
                                       << ""
                                       << "";
        // The word is accepted in any of the spellings used here and replaced in the field by the
        // number it stands for, so MIN turns into 0.1234564.
        QTest::newRow("MIN is the first x") << "MIN" << QString() << ""
                                            << "0.1234564" << lastX << "";
        QTest::newRow("Max is the last x") << "Max" << QString() << "" << lastX << lastX << "";
        // An end of 100 is not refused: it is drawn back to the last x, and the field shows this
        // value afterwards.
        QTest::newRow("end beyond the curve")
            << QString() << "100"
            << ""
            << "0.1234564" << lastX << "Points: 20 from x = 0.123456";
        // 0.1 is just below the first x of 0.1234564. A start outside the curve is refused, unlike
        // an end beyond it.
        QTest::newRow("start below the curve") << "0.1" << QString() << "Input error"
                                               << "" << lastX << "";
        QTest::newRow("start beyond the curve") << "100" << QString() << "Input error"
                                                << "" << lastX << "";
        // The expression parses but gives NaN, so this is reported as an input error and not as a
        // malformed limit.
        QTest::newRow("start not a number") << "sqrt(-1)" << QString() << "Input error"
                                            << "" << lastX << "";
        QTest::newRow("end below the curve") << QString() << "0"
                                             << "Input error"
                                             << "0.1234564"
                                             << ""
                                             << "";
    }

    void integrationLimits()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, box);
        QFETCH(QString, fromAfter);
        QFETCH(QString, toAfter);
        QFETCH(QString, log);
        QDialog *dialog = open(integration);
        QVERIFY(dialog);
        auto *lower = field<QLineEdit>(dialog, QStringLiteral("Lower limit"));
        auto *upper = field<QLineEdit>(dialog, QStringLiteral("Upper limit"));
        // Tests for null, not for empty, so a row could also type an empty text into the field.
        if (!from.isNull())
            lower->setText(from);
        if (!to.isNull())
            upper->setText(to);

        MessageBoxRecorder boxes;
        press(dialog, QStringLiteral("&Integrate"));
        // At most one box per click: the first bad limit ends the run.
        QCOMPARE(boxes.boxes.size(), box.isEmpty() ? 0 : 1);
        if (!box.isEmpty()) {
            QCOMPARE(boxes.boxes.first().title, box);
            // The refused field is the one that was emptied, and it has to hold the focus, so
            // fromAfter tells which of the two is meant.
            QCOMPARE(dialog->focusWidget(), fromAfter.isEmpty() ? lower : upper);
        }
        QCOMPARE(lower->text(), fromAfter);
        QCOMPARE(upper->text(), toAfter);
        const QString results = m_main->resultsLog();
        // Without an expected text the log must be empty; otherwise it only has to contain the
        // text, so a row may give just the beginning of a line.
        QVERIFY2(log.isEmpty() ? results.isEmpty() : results.contains(log), qPrintable(results));
    }

    void theRangeSelectorFillsTheLimits_data()
    {
        QTest::addColumn<const Command *>("command");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");

        QTest::newRow("polynomial fit") << &polynomial << "Fit curve Xmin"
                                        << "Fit curve Xmax";
        // The decay dialog takes only a start from the selector. The null second label makes the
        // test skip the upper limit.
        QTest::newRow("decay") << &decayFirst << "Initial time" << QString();
        QTest::newRow("integration") << &integration << "Lower limit"
                                     << "Upper limit";
        QTest::newRow("interpolation") << &interpolation << "From Xmin"
                                       << "To Xmax";
    }

    void theRangeSelectorFillsTheLimits()
    {
        QFETCH(const Command *, command);
        QFETCH(QString, from);
        QFETCH(QString, to);
        // Switched on before the command is triggered, so that the dialog finds a selected curve
        // when it opens.
        QVERIFY(layer()->enableRangeSelectors());
        const QString selected = layer()->selectedCurveTitle();
        QVERIFY(!selected.isEmpty());
        (m_main.get()->*command->action)->trigger();
        QDialog *dialog = openDialog(*m_main, QLatin1String(command->dialog));
        QVERIFY(dialog);
        // With a selector active, the dialog starts on the selected curve.
        QCOMPARE(field<QComboBox>(dialog, QLatin1String(command->curveLabel))->currentText(),
                 selected);

        // Stands in for the user moving a selector. The fields are compared right after, without
        // processing events, so the dialog has to be updated within this call.
        emit layer()->dataRangeChanged();
        QCOMPARE(field<QLineEdit>(dialog, from)->text(),
                 CurveAnalysisDialog::limitText(layer()->selectedXStartValue()));
        if (!to.isNull())
            QCOMPARE(field<QLineEdit>(dialog, to)->text(),
                     CurveAnalysisDialog::limitText(layer()->selectedXEndValue()));
    }

    void menuEntriesOpenTheirDialogs_data()
    {
        // The type column uses the dialog's own numbering, read through typeOf. The FFT has 0 for
        // a curve and 1 for a worksheet; the rows without a dialog do not get as far as comparing
        // it.
        QTest::addColumn<const Command *>("command");
        QTest::addColumn<bool>("worksheet");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("modal");

        QTest::newRow("interpolation on a graph")
            << &interpolation << false << "InterpolationDialog" << 0 << false;
        QTest::newRow("moving average on a graph")
            << &movingAverage << false << "SmoothCurveDialog" << 3 << true;
        QTest::newRow("band pass on a graph") << &bandPass << false << "FilterDialog" << 3 << true;
        QTest::newRow("FFT on a graph") << &fourier << false << "FFTDialog" << 0 << true;
        QTest::newRow("FFT on a worksheet") << &fourier << true << "FFTDialog" << 1 << true;
        QTest::newRow("interpolation on a worksheet") << &interpolation << true << "" << 0 << false;
        QTest::newRow("moving average on a worksheet")
            << &movingAverage << true << "" << 0 << false;
        QTest::newRow("band pass on a worksheet") << &bandPass << true << "" << 0 << false;
    }

    void menuEntriesOpenTheirDialogs()
    {
        QFETCH(const Command *, command);
        QFETCH(bool, worksheet);
        QFETCH(QString, dialog);
        QFETCH(int, type);
        QFETCH(bool, modal);
        if (worksheet)
            activate(m_table);
        QString opened;
        int openedType = -1;
        bool wasModal = false;
        QPointer<QDialog> shown;
        // Serves both kinds of dialog: called from within the loop of a modal one or afterwards
        // for a modeless one. It copies what is needed, since a modal dialog is already closed
        // when the comparisons run.
        const auto record = [&](QDialog *candidate) {
            shown = candidate;
            opened = QLatin1String(candidate->metaObject()->className());
            openedType = typeOf(candidate);
            wasModal = candidate->isModal();
        };
        MessageBoxRecorder boxes;
        // False means that no modal dialog ran: the command opened a modeless one, which is then
        // among the visible children, or nothing at all.
        if (!runModal(*command, record)) {
            for (QDialog *candidate : m_main->findChildren<QDialog *>()) {
                if (candidate->isVisible())
                    record(candidate);
            }
        }
        // When nothing opened, the text is still null, and a null QString compares equal to an
        // empty one.
        QCOMPARE(opened, dialog);
        QCOMPARE(boxes.texts(), QStringList());
        if (dialog.isEmpty())
            return;
        QCOMPARE(openedType, type);
        QCOMPARE(wasModal, modal);
        // runModal has closed a modal dialog already; a modeless one is still open and has to be
        // closed here for the wait below to end.
        if (!modal)
            shown->close();
        QTRY_VERIFY(shown.isNull());
    }

    void interpolationLimits_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("focusOnTo");
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("last");

        // In the refused rows first and last are fillers, because the test returns before it
        // compares them.
        const double lastX = xAt(points - 1);
        // The spline starts at the first point of the curve from the lower limit on.
        QTest::newRow("decimal comma")
            << "1,5" << QString() << QString() << false << xAt(14) << lastX;
        // pi/2 is about 1.571, which lies between row 14 (1.5234564) and row 15 (1.6234564), so
        // the curve starts at row 15. With 1.5 in the row above, row 14 is already far enough.
        QTest::newRow("half of pi")
            << "pi/2" << QString() << QString() << false << xAt(15) << lastX;
        // Equal limits are refused as well as reversed ones, and the focus goes to the upper
        // limit.
        QTest::newRow("equal limits")
            << "1"
            << "1"
            << "Input error: Please enter x limits that satisfy: from < to!" << true << 0.0 << 0.0;
        QTest::newRow("malformed start")
            << "2*" << QString() << "Start limit error" << false << 0.0 << 0.0;
        QTest::newRow("the curve's own range")
            << QString() << QString() << QString() << false << firstX << lastX;
    }

    void interpolationLimits()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, box);
        QFETCH(bool, focusOnTo);
        QFETCH(double, first);
        QFETCH(double, last);
        QDialog *dialog = open(interpolation);
        QVERIFY(dialog);
        auto *fromField = field<QLineEdit>(dialog, QStringLiteral("From Xmin"));
        auto *toField = field<QLineEdit>(dialog, QStringLiteral("To Xmax"));
        QVERIFY(fromField && toField);
        if (!from.isNull())
            fromField->setText(from);
        if (!to.isNull())
            toField->setText(to);
        const int curves = layer()->curves();

        MessageBoxRecorder boxes;
        press(dialog, QStringLiteral("&Make"));
        QVERIFY(dialog->isVisible());
        if (!box.isEmpty()) {
            QCOMPARE(boxes.boxes.size(), 1);
            // A box text with ": " is compared with title and message together. Otherwise only the
            // title is checked, which leaves the wording of the parser's message open.
            QCOMPARE(box.contains(QLatin1String(": ")) ? boxes.texts().first()
                                                       : boxes.boxes.first().title,
                     box);
            QCOMPARE(dialog->focusWidget(), focusOnTo ? toField : fromField);
            QCOMPARE(layer()->curves(), curves);
            return;
        }
        QCOMPARE(boxes.texts(), QStringList());
        QCOMPARE(layer()->curves(), curves + 1);
        // The count before the run is also the index of the curve added by it.
        const QwtPlotCurve *result = layer()->curve(curves);
        // The number of points the dialog offers at first; the last sample therefore has index
        // 999.
        QCOMPARE(int(result->dataSize()), 1000);
        QCOMPARE(result->sample(0).x(), first);
        QCOMPARE(result->sample(999).x(), last);
        // Beyond the curve's end points the spline has no value.
        QVERIFY(std::isfinite(result->sample(0).y()));
        QVERIFY(std::isfinite(result->sample(999).y()));
    }

    void savitzkyGolaySmoothsWithItsWindow_data()
    {
        // Two rows have unequal sides, because a symmetrical window could not show left and right
        // being mixed up. Each order stays below left + right = 4, as the dialog demands.
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("order");

        QTest::newRow("as it opens") << 2 << 2 << 2;
        QTest::newRow("three before, one after") << 3 << 1 << 2;
        QTest::newRow("one before, three after") << 1 << 3 << 3;
    }

    void savitzkyGolaySmoothsWithItsWindow()
    {
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(int, order);
        QStringList opened;
        MessageBoxRecorder boxes;
        QVERIFY(runModal(savitzkyGolay, [&](QDialog *dialog) {
            auto *orderBox = field<QSpinBox>(dialog, QStringLiteral("Polynomial Order"));
            auto *leftBox = field<QSpinBox>(dialog, QStringLiteral("Points to the Left"));
            auto *rightBox = field<QSpinBox>(dialog, QStringLiteral("Points to the Right"));
            // Leaves opened empty, so that the comparison after the dialog fails instead of a null
            // pointer being used here.
            if (!orderBox || !leftBox || !rightBox)
                return;
            // Noted before the values are changed: order, left and right as the dialog offers
            // them.
            opened << QStringLiteral("%1 %2 %3")
                          .arg(orderBox->value())
                          .arg(leftBox->value())
                          .arg(rightBox->value());
            leftBox->setValue(left);
            rightBox->setValue(right);
            orderBox->setValue(order);
            button(dialog, QStringLiteral("&Smooth"))->click();
        }));
        QCOMPARE(opened, QStringList{"2 2 2"});
        QCOMPARE(boxes.texts(), QStringList());

        // Counted after the dialog has run, so its result is the curve at curves - 1, and the
        // reference made below gets the index curves.
        const int curves = layer()->curves();
        // The reference runs the filter directly on the same curve, so the test checks what the
        // dialog passes on, not the arithmetic of the filter.
        SmoothFilter expected(m_main.get(), layer(), QStringLiteral("Data_decay"),
                              SmoothFilter::SavitzkyGolay);
        // The right side is passed first, the opposite order of the test's columns.
        expected.setSmoothPoints(right, left);
        expected.setPolynomOrder(order);
        QVERIFY(expected.run());
        QCOMPARE(layer()->curves(), curves + 1);
        QCOMPARE(yValues(layer()->curve(curves - 1)), yValues(layer()->curve(curves)));
    }

    void savitzkyGolayRefusesAnOrderAboveItsWindow()
    {
        const int curves = layer()->curves();
        MessageBoxRecorder boxes;
        QVERIFY(runModal(savitzkyGolay, [](QDialog *dialog) {
            auto *orderBox = field<QSpinBox>(dialog, QStringLiteral("Polynomial Order"));
            auto *leftBox = field<QSpinBox>(dialog, QStringLiteral("Points to the Left"));
            auto *rightBox = field<QSpinBox>(dialog, QStringLiteral("Points to the Right"));
            if (!orderBox || !leftBox || !rightBox)
                return;
            // An order of 9 against a window of 1 + 1 = 2, far from the smallest order that would
            // be refused.
            orderBox->setValue(9);
            leftBox->setValue(1);
            rightBox->setValue(1);
            button(dialog, QStringLiteral("&Smooth"))->click();
        }));
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().text,
                 QStringLiteral(
                     "The polynomial order must be lower than the number of left points plus the "
                     "number of right points!"));
        // A refused smoothing draws nothing.
        QCOMPARE(layer()->curves(), curves);
    }

    void movingAverageTakesAtMostHalfTheCurve()
    {
        QVector<double> x(100);
        std::iota(x.begin(), x.end(), 1.0);
        // Nine points for the first curve and a hundred for the second; the values do not matter,
        // only the lengths.
        Table *shortTable = xyTable(QStringLiteral("Short"), x.mid(0, 9), x.mid(0, 9));
        Table *longTable = xyTable(QStringLiteral("Long"), x, x);
        MultiLayer *graph = m_main->multilayerPlot(shortTable, {"Short_y"}, Graph::Line);
        QVERIFY(graph);
        QVERIFY(graph->activeGraph()->insertCurve(longTable, "Long_x", "Long_y", Graph::Line));
        activate(graph);

        QList<int> maxima;
        QVERIFY(runModal(movingAverage, [&maxima](QDialog *dialog) {
            auto *curves = field<QComboBox>(dialog, QStringLiteral("Curve"));
            auto *pointsBox = field<QSpinBox>(dialog, QStringLiteral("Points"));
            if (!curves || !pointsBox)
                return;
            maxima << pointsBox->maximum();
            // Moves to the long curve. The maximum has to follow the choice, so it is noted once
            // before and once after.
            QTest::keyClick(curves, Qt::Key_Down);
            maxima << pointsBox->maximum();
        }));
        // Half the number of points, rounded down: 9 / 2 gives 4 and 100 / 2 gives 50.
        QCOMPARE(maxima, (QList<int>{4, 50}));
    }

    void filterFrequencies_data()
    {
        // A null high frequency marks a filter with a single cutoff. The test takes from it which
        // label the first field has and whether a second field has to exist.
        QTest::addColumn<const Command *>("command");
        QTest::addColumn<QString>("low");
        QTest::addColumn<QString>("high");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("focusOnHigh");

        QTest::newRow("decimal comma") << &lowPass << "2,5" << QString() << QString() << false;
        QTest::newRow("negative")
            << &lowPass << "-1" << QString()
            << "Frequency input error: Please enter positive frequency values!" << false;
        QTest::newRow("equal band limits")
            << &bandPass << "1"
            << "1"
            << "Frequency input error: Please enter frequency limits that satisfy: Low < High !"
            << true;
    }

    void filterFrequencies()
    {
        QFETCH(const Command *, command);
        QFETCH(QString, low);
        QFETCH(QString, high);
        QFETCH(QString, box);
        QFETCH(bool, focusOnHigh);
        // Counted before the dialog here, so its result is at index curves and the reference made
        // later at curves + 1.
        const int curves = layer()->curves();
        bool focused = false;
        bool stayed = false;
        MessageBoxRecorder boxes;
        QVERIFY(runModal(*command, [&](QDialog *dialog) {
            // The low field is labelled as a cutoff when the filter has just one frequency.
            auto *lowField =
                field<QLineEdit>(dialog, high.isNull() ? QStringLiteral("Frequency cutoff (Hz)")
                                                       : QStringLiteral("Low Frequency (Hz)"));
            auto *highField = field<QLineEdit>(dialog, QStringLiteral("High Frequency (Hz)"));
            // The second field must be there exactly when the row has a high frequency. On a
            // mismatch the answer ends early, stayed keeps its false and the check after runModal
            // fails.
            if (!lowField || high.isNull() != !highField)
                return;
            lowField->setText(low);
            if (highField)
                highField->setText(high);
            button(dialog, QStringLiteral("&Filter"))->click();
            // Both flags are read inside the answer, since runModal rejects the dialog as soon as
            // this function returns.
            focused = dialog->focusWidget() == (focusOnHigh ? highField : lowField);
            stayed = dialog->isVisible();
        }));
        // The dialog stays open after a successful run as well as after a refused one.
        QVERIFY(stayed);
        if (!box.isEmpty()) {
            QCOMPARE(boxes.texts(), QStringList{box});
            QVERIFY(focused);
            QCOMPARE(layer()->curves(), curves);
            return;
        }
        QCOMPARE(boxes.texts(), QStringList());
        QCOMPARE(layer()->curves(), curves + 1);
        // Rows without a box are compared with a low pass at 2.5, the value of "2,5". Another
        // accepted row would need its own reference.
        FFTFilter expected(m_main.get(), layer(), QStringLiteral("Data_decay"), FFTFilter::LowPass);
        expected.setCutoff(2.5);
        QVERIFY(expected.run());
        QCOMPARE(yValues(layer()->curve(curves)), yValues(layer()->curve(curves + 1)));
    }

    void fftOfACurveStepsByItsFirstTwoX()
    {
        Table *quarters = xyTable(QStringLiteral("Quarters"), {0, 0.25, 0.5, 0.75}, {1, 2, 3, 4});
        MultiLayer *graph = m_main->multilayerPlot(quarters, {"Quarters_y"}, Graph::Line);
        QVERIFY(graph);
        activate(graph);
        QString interval;
        QVERIFY(runModal(fourier, [&interval](QDialog *dialog) {
            if (const auto *edit = field<QLineEdit>(dialog, QStringLiteral("Sampling Interval")))
                interval = edit->text();
        }));
        // The step is taken from the data: 0.25 - 0 = 0.25.
        QCOMPARE(interval, QStringLiteral("0.25"));
    }

    void fftOfAWorksheetTakesTheFirstTwoSelectedColumns()
    {
        // The t column gives a sampling interval of 1.5 - 1 = 0.5.
        QList<Column *> columns{new Column(QStringLiteral("t"), QVector<double>{1, 1.5, 2})};
        columns.first()->setPlotDesignation(Kelvaro::X);
        for (const char *name : {"a", "b", "c"})
            columns << new Column(QLatin1String(name), QVector<double>{1, 0, -1});
        Table *waves = m_main->newTable(QStringLiteral("Waves"), QString(), columns);
        // Selects the three rows of a, b and c but not t. Three columns are selected on purpose:
        // only the first two may be used.
        waves->setCellsSelected(0, 1, 2, 3);
        activate(waves);
        QStringList opened;
        QVERIFY(runModal(fourier, [&opened](QDialog *dialog) {
            const auto *real = field<QComboBox>(dialog, QStringLiteral("Real"));
            const auto *imaginary = field<QComboBox>(dialog, QStringLiteral("Imaginary"));
            const auto *interval = field<QLineEdit>(dialog, QStringLiteral("Sampling Interval"));
            // If a control is missing, opened stays empty and the comparison below fails.
            if (real && imaginary && interval)
                opened << real->currentText() << imaginary->currentText() << interval->text();
        }));
        QCOMPARE(opened, (QStringList{"Waves_a", "Waves_b", "0.5"}));
    }

    void fftOfAWorksheetWithoutSelectionAsksForTheRealPart()
    {
        activate(m_table);
        QStringList reals;
        QString current;
        bool stayed = false;
        MessageBoxRecorder boxes;
        QVERIFY(runModal(fourier, [&](QDialog *dialog) {
            auto *real = field<QComboBox>(dialog, QStringLiteral("Real"));
            if (!real)
                return;
            // List and current text are copied before the click, as they are compared after the
            // dialog is gone.
            reals = items(real);
            current = real->currentText();
            button(dialog, QStringLiteral("&OK"))->click();
            // After the refusal the dialog must still be open, with the focus on the list the user
            // has to fill.
            stayed = dialog->isVisible() && dialog->focusWidget() == real;
        }));
        QCOMPARE(current, QString());
        // The blank entry is one of its own: every column can still be chosen.
        QCOMPARE(reals, (QStringList{"", "Data_x", "Data_decay", "Data_growth"}));
        QCOMPARE(boxes.texts(),
                 QStringList{"Error: Please choose a column for the real part of the data!"});
        QVERIFY(stayed);
    }

    void fftRefusesAnUnusableInterval_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");

        const QString noScale =
            QStringLiteral("The sampling interval must be a finite number other than 0!");
        // An empty message: the parser's own.
        QTest::newRow("malformed") << "1/" << QString();
        // The three rows from here on parse without error but give 0, infinity and NaN, none of
        // which can serve as a scale, so they share one message.
        QTest::newRow("zero") << "0" << noScale;
        QTest::newRow("infinite") << "1/0" << noScale;
        QTest::newRow("not a number") << "sqrt(-1)" << noScale;
    }

    void fftRefusesAnUnusableInterval()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        // A finished transform would add windows to the project, so the count shows whether one
        // ran in spite of the refusal.
        const int windows = m_main->windowsList().size();
        bool stayed = false;
        bool focused = false;
        MessageBoxRecorder boxes;
        QVERIFY(runModal(fourier, [&](QDialog *dialog) {
            auto *interval = field<QLineEdit>(dialog, QStringLiteral("Sampling Interval"));
            if (!interval)
                return;
            interval->setText(text);
            button(dialog, QStringLiteral("&OK"))->click();
            stayed = dialog->isVisible();
            // Read while the dialog is still open, because runModal rejects it once this answer
            // returns.
            focused = dialog->focusWidget() == interval;
        }));
        QVERIFY(stayed);
        QVERIFY(focused);
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().title, QStringLiteral("Sampling value error"));
        if (!message.isEmpty())
            QCOMPARE(boxes.boxes.first().text, message);
        QCOMPARE(m_main->windowsList().size(), windows);
    }

    void fftClosesAfterItsRunEvenWhenTheTransformFails()
    {
        const int windows = m_main->windowsList().size();
        bool closed = false;
        QVERIFY(runModal(fourier, [&](QDialog *dialog) {
            // The transform no longer finds the chosen curve.
            layer()->removeCurve(QStringLiteral("Data_decay"));
            button(dialog, QStringLiteral("&OK"))->click();
            // Noted inside the answer: afterwards the dialog is closed in either case. A bad
            // interval keeps the dialog open, but a transform that was started closes it even if
            // it fails.
            closed = !dialog->isVisible();
        }));
        QVERIFY(closed);
        // The failed transform must leave no empty result window behind.
        QCOMPARE(m_main->windowsList().size(), windows);
    }

    void limitsReadBackExactly_data()
    {
        // The values strain the text in different ways: 1/3 has no finite binary or decimal form,
        // and 1.25e-300 would be lost in a notation with a fixed number of decimals.
        QTest::addColumn<double>("value");

        QTest::newRow("seven digits") << firstX;
        QTest::newRow("a third") << 1.0 / 3.0;
        QTest::newRow("tiny") << 1.25e-300;
        QTest::newRow("negative") << -2.0234564;
        QTest::newRow("zero") << 0.0;
    }

    void limitsReadBackExactly()
    {
        QFETCH(double, value);
        const QString text = CurveAnalysisDialog::limitText(value);
        // Compared with == on purpose. QCOMPARE treats doubles that are nearly equal as equal and
        // would let a text with too few digits pass.
        QVERIFY2(text.toDouble() == value, qPrintable(text));
    }
};

// Supplies main with the application object that the widgets need. The class with Q_OBJECT is
// defined in this source file and not in a header, which is why its moc output is included after
// it.
QTEST_MAIN(TestRangeDialogs)
#include "tst_RangeDialogs.moc"
