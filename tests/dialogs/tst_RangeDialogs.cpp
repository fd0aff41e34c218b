#include "analysis/Fit.h"
#include "app/ApplicationWindow.h"
#include "common/MainWindowTest.h"
#include "common/MessageBoxRecorder.h"
#include "core/column/Column.h"
#include "dialogs/CurveAnalysisDialog.h"
#include "dialogs/ExpDecayDialog.h"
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

#include <cmath>
#include <functional>
#include <memory>

namespace {

using W = ApplicationWindow;
using ActionMember = QAction *W::*;

// The first x of the fixture's worksheet: six digits do not write it exactly.
constexpr double firstX = 0.1234564;
constexpr int points = 20;

double xAt(int row)
{
    return firstX + 0.1 * row;
}

double decay(double x)
{
    return 1 + 5 * std::exp(-x / 0.5);
}

double growth(double x)
{
    return 2 + std::exp(x / 0.8);
}

//! The dialog of class \a className open over \a main; null when none is or more than one.
QDialog *openDialog(const ApplicationWindow &main, const QString &className)
{
    QList<QDialog *> found;
    for (QDialog *dialog : main.findChildren<QDialog *>()) {
        if (dialog->isVisible() && className == QLatin1String(dialog->metaObject()->className()))
            found << dialog;
    }
    return found.size() == 1 ? found.first() : nullptr;
}

QList<QDialog *> analysisDialogs(const ApplicationWindow &main)
{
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
    for (const QLabel *text : dialog->findChildren<QLabel *>()) {
        if (text->text() == label)
            return qobject_cast<Control *>(text->buddy());
    }
    return nullptr;
}

QPushButton *button(const QDialog *dialog, const QString &text)
{
    for (QPushButton *candidate : dialog->findChildren<QPushButton *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

QStringList items(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

//! What the six commands open: the dialog's class, the label of its curve list, its button.
struct Command {
    ActionMember action;
    const char *dialog;
    const char *curveLabel;
    const char *run;
};

const Command polynomial{&W::actionFitPolynomial, "PolynomFitDialog", "Polynomial Fit of", "&Fit"};
const Command decayFirst{&W::actionFitExpDecay1, "ExpDecayDialog", "Exponential Fit of", "&Fit"};
const Command decaySecond{&W::actionFitExpDecay2, "ExpDecayDialog", "Exponential Fit of", "&Fit"};
const Command decayThird{&W::actionFitExpDecay3, "ExpDecayDialog", "Exponential Fit of", "&Fit"};
const Command growthFit{&W::actionFitExpGrowth, "ExpDecayDialog", "Exponential Fit of", "&Fit"};
const Command integration{&W::actionIntegrate, "IntDialog", "Integration of", "&Integrate"};

const Command *commandOfType(int type)
{
    switch (type) {
    case -1: return &growthFit;
    case 1: return &decayFirst;
    case 2: return &decaySecond;
    default: return &decayThird;
    }
}

} // namespace

Q_DECLARE_METATYPE(const Command *)

class TestRangeDialogs : public MainWindowTest
{
    Q_OBJECT

private:
    MultiLayer *m_graph = nullptr;
    Table *m_table = nullptr;

    Graph *layer() const { return m_graph->activeGraph(); }

    //! The worksheet Data of x from firstX in steps of 0.1 with a decay and a growth over it,
    //! and the worksheet Back whose y = x² runs over x from 3 down to 1, all three curves
    //! plotted as lines in one graph window, which is active.
    void plotFixture()
    {
        QVector<double> x;
        QVector<double> decays;
        QVector<double> growths;
        for (int row = 0; row < points; ++row) {
            x << xAt(row);
            decays << decay(x.last());
            growths << growth(x.last());
        }
        auto *xColumn = new Column(QStringLiteral("x"), x);
        xColumn->setPlotDesignation(Kelvaro::X);
        auto *decayColumn = new Column(QStringLiteral("decay"), decays);
        auto *growthColumn = new Column(QStringLiteral("growth"), growths);
        decayColumn->setPlotDesignation(Kelvaro::Y);
        growthColumn->setPlotDesignation(Kelvaro::Y);
        m_table = m_main->newTable(QStringLiteral("Data"), QString(), {xColumn, decayColumn, growthColumn});
        m_graph = m_main->multilayerPlot(m_table, {"Data_decay", "Data_growth"}, Graph::Line);
        QVERIFY(m_graph);

        auto *backX = new Column(QStringLiteral("x"), QVector<double>{3, 2.5, 2, 1.5, 1});
        backX->setPlotDesignation(Kelvaro::X);
        auto *backY = new Column(QStringLiteral("y"), QVector<double>{9, 6.25, 4, 2.25, 1});
        backY->setPlotDesignation(Kelvaro::Y);
        Table *back = m_main->newTable(QStringLiteral("Back"), QString(), {backX, backY});
        QVERIFY(layer()->insertCurve(back, "Back_x", "Back_y", Graph::Line));
        m_main->workspace()->setActiveSubWindow(m_graph->frame());
        QCOMPARE(layer()->analysableCurvesList(), (QStringList{"Data_decay", "Data_growth", "Back_y"}));
    }

    //! Triggers the command and gives the dialog it opened, with its curve \a curve chosen as
    //! the user chooses it.
    QDialog *open(const Command &command, const QString &curve = QStringLiteral("Data_decay"))
    {
        (m_main.get()->*command.action)->trigger();
        QDialog *dialog = openDialog(*m_main, QLatin1String(command.dialog));
        if (!dialog)
            return nullptr;
        auto *curves = field<QComboBox>(dialog, QLatin1String(command.curveLabel));
        if (!curves)
            return nullptr;
        for (int tries = curves->count(); tries > 0 && curves->currentText() != curve; --tries)
            QTest::keyClick(curves, Qt::Key_Down);
        return curves->currentText() == curve ? dialog : nullptr;
    }

    void press(const QDialog *dialog, const QString &text)
    {
        QPushButton *action = button(dialog, text);
        QVERIFY(action);
        action->click();
    }

    //! The texts of the fields of \a dialog, by label, that a decay fit reads and writes.
    static QStringList decayFields(const QDialog *dialog)
    {
        QStringList texts;
        for (const char *label : {"Growth time", "Decay time", "First decay time (t1)", "Amplitude",
                                  "Second decay time (t2)", "Third decay time (t3)", "Y Offset",
                                  "Initial time"}) {
            if (auto *edit = field<QLineEdit>(dialog, QLatin1String(label)))
                texts << edit->text();
        }
        return texts;
    }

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
        m_graph->setConfirmClose(false);
        m_graph->frame()->close();
    }

private slots:
    void init()
    {
        QSettings().clear();
        MainWindowTest::init();
        if (QTest::currentTestFailed())
            return;
        plotFixture();
    }

    void cleanup()
    {
        MainWindowTest::cleanup();
        m_graph = nullptr;
    }

    void commandsOpenTheirDialogOnTheLayer_data()
    {
        QTest::addColumn<const Command *>("command");
        QTest::addColumn<int>("type");

        QTest::newRow("polynomial fit") << &polynomial << 0;
        QTest::newRow("first order decay") << &decayFirst << 1;
        QTest::newRow("second order decay") << &decaySecond << 2;
        QTest::newRow("third order decay") << &decayThird << 3;
        QTest::newRow("growth") << &growthFit << -1;
        QTest::newRow("integration") << &integration << 0;
    }

    void commandsOpenTheirDialogOnTheLayer()
    {
        QFETCH(const Command *, command);
        QFETCH(int, type);
        (m_main.get()->*command->action)->trigger();

        QDialog *dialog = openDialog(*m_main, QLatin1String(command->dialog));
        QVERIFY(dialog);
        QVERIFY(!dialog->isModal());
        QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
        auto *curves = field<QComboBox>(dialog, QLatin1String(command->curveLabel));
        QVERIFY(curves);
        QCOMPARE(items(curves), layer()->analysableCurvesList());
        QCOMPARE(curves->currentText(), QStringLiteral("Data_decay"));
        if (auto *exponential = qobject_cast<ExpDecayDialog *>(dialog))
            QCOMPARE(exponential->type(), type);
    }

    void commandsOpenNothingOnAWorksheet()
    {
        m_main->workspace()->setActiveSubWindow(m_table->frame());
        MessageBoxRecorder boxes;
        for (const Command *command : {&polynomial, &decayFirst, &decaySecond, &decayThird, &growthFit, &integration})
            (m_main.get()->*command->action)->trigger();
        QVERIFY(analysisDialogs(*m_main).isEmpty());
        QCOMPARE(boxes.texts(), QStringList());
    }

    void commandsOnOnePointCurvesOnlyWarn()
    {
        auto *x = new Column(QStringLiteral("x"), QVector<double>{1});
        x->setPlotDesignation(Kelvaro::X);
        auto *y = new Column(QStringLiteral("y"), QVector<double>{2});
        y->setPlotDesignation(Kelvaro::Y);
        Table *single = m_main->newTable(QStringLiteral("Single"), QString(), {x, y});
        MultiLayer *graph = m_main->multilayerPlot(single, {"Single_y"}, Graph::Line);
        QVERIFY(graph);
        m_main->workspace()->setActiveSubWindow(graph->frame());

        MessageBoxRecorder boxes;
        for (const Command *command : {&polynomial, &decayFirst, &growthFit, &integration})
            (m_main.get()->*command->action)->trigger();
        QVERIFY(analysisDialogs(*m_main).isEmpty());
        const QString warning = QStringLiteral(
                "Error: There are no curves with more than two points on this plot. Operation aborted!");
        QCOMPARE(boxes.texts(), (QStringList{warning, warning, warning, warning}));
    }

    void aRemovedCurveIsReportedAndTheListRefilled_data()
    {
        QTest::addColumn<const Command *>("command");
        QTest::addColumn<QString>("title");

        QTest::newRow("polynomial fit") << &polynomial << "Warning";
        QTest::newRow("decay") << &decayFirst << "Warning";
        QTest::newRow("integration") << &integration << "Kelvaro - Warning";
    }

    void aRemovedCurveIsReportedAndTheListRefilled()
    {
        QFETCH(const Command *, command);
        QFETCH(QString, title);
        QDialog *dialog = open(*command, QStringLiteral("Data_growth"));
        QVERIFY(dialog);
        layer()->removeCurve(QStringLiteral("Data_growth"));
        const int curves = layer()->curves();

        MessageBoxRecorder boxes;
        press(dialog, QLatin1String(command->run));
        QCOMPARE(boxes.texts(), QStringList{title + ": The curve <b> Data_growth </b> doesn't exist anymore! "
                                                    "Operation aborted!"});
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
    }

    void closingTheGraphWindowClosesTheDialog()
    {
        QFETCH(const Command *, command);
        QPointer<QDialog> dialog = open(*command);
        QVERIFY(dialog);
        closeGraphWindow();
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
        QCOMPARE(order->value(), 2);
    }

    void polynomialFitsBetweenItsLimits()
    {
        QDialog *dialog = open(polynomial, QStringLiteral("Back_y"));
        QVERIFY(dialog);
        auto *from = field<QLineEdit>(dialog, QStringLiteral("Fit curve Xmin"));
        auto *to = field<QLineEdit>(dialog, QStringLiteral("Fit curve Xmax"));
        // A chosen curve waits for limits.
        QCOMPARE(from->text(), QStringLiteral("0"));
        QCOMPARE(to->text(), QStringLiteral("0"));
        from->setText(QStringLiteral("1"));
        to->setText(QStringLiteral("2.5"));
        const int curves = layer()->curves();

        MessageBoxRecorder boxes;
        press(dialog, QStringLiteral("&Fit"));
        QCOMPARE(boxes.texts(), QStringList());
        QCOMPARE(layer()->curves(), curves + 1);
        QVERIFY2(m_main->resultsLog().contains(QStringLiteral("From x = 1 to x = 2.5\n")),
                 qPrintable(m_main->resultsLog()));
        QVERIFY(dialog->isVisible());
    }

    void choosingACurveFillsTheGuesses_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("curve");
        QTest::addColumn<QString>("start");
        QTest::addColumn<double>("offset");
        QTest::addColumn<double>("amplitude");

        const double lastX = xAt(points - 1);
        QTest::newRow("decay, rising x") << 1 << "Data_decay" << "0.1234564" << decay(lastX)
                                         << decay(firstX) - decay(lastX);
        QTest::newRow("growth, rising x") << -1 << "Data_growth" << "0.1234564" << growth(firstX)
                                          << growth(lastX) - growth(firstX);
        QTest::newRow("decay, falling x") << 1 << "Back_y" << "1" << 1.0 << 8.0;
        QTest::newRow("two exponentials") << 2 << "Back_y" << "1" << 1.0 << 0.0;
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
        QCOMPARE(amplitudeField != nullptr, type < 2);
        if (amplitudeField)
            QCOMPARE(amplitudeField->text().toDouble(), amplitude);
    }

    void rowsFollowTheNumberOfExponentials_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");

        QTest::newRow("growth") << -1 << QStringList{"Growth time", "Amplitude"} << QStringList();
        QTest::newRow("one") << 1 << QStringList{"Decay time", "Amplitude"} << QStringList();
        QTest::newRow("two") << 2 << QStringList{"First decay time (t1)", "Second decay time (t2)"}
                             << QStringList{"Third decay time (t3)"};
        QTest::newRow("three")
                << 3 << QStringList{"First decay time (t1)", "Second decay time (t2)", "Third decay time (t3)"}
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
        for (const QLabel *label : dialog->findChildren<QLabel *>()) {
            if (!qobject_cast<QLineEdit *>(label->buddy()) || label->text() == QLatin1String("Y Offset")
                || label->text() == QLatin1String("Initial time"))
                continue;
            (label->isVisible() && label->buddy()->isVisible() ? visible : invisible) << label->text();
        }
        QCOMPARE(visible, shown);
        QCOMPARE(invisible, hidden);
    }

    void fitsStartFromTheGuessesAsRates_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("curve");
        QTest::addColumn<QString>("timeLabel");
        QTest::addColumn<double>("fittedTime");

        QTest::newRow("decay") << 1 << "Data_decay" << "Decay time" << 0.5;
        QTest::newRow("growth") << -1 << "Data_growth" << "Growth time" << 0.8;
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
        QCOMPARE(time->text(), QStringLiteral("1"));

        MessageBoxRecorder boxes;
        press(dialog, QStringLiteral("&Fit"));
        QCOMPARE(boxes.texts(), QStringList());
        const Fit *kept = dialog->findChild<Fit *>();
        QVERIFY(kept);
        QCOMPARE(kept->initialValues()[1], double(type));
        const double fitted = time->text().toDouble();
        QVERIFY2(std::fabs(fitted - fittedTime) < 1e-6, qPrintable(time->text()));

        // The next fit starts from the fitted time and replaces the kept fit.
        press(dialog, QStringLiteral("&Fit"));
        QCOMPARE(dialog->findChildren<Fit *>().size(), 1);
        QCOMPARE(dialog->findChild<Fit *>()->initialValues()[1], type / fitted);
    }

    void aFailedFitLeavesTheFieldsAsTheyWere()
    {
        QDialog *dialog = open(decayFirst);
        QVERIFY(dialog);
        // A time of 0 is an infinite rate, from which the solver cannot start.
        field<QLineEdit>(dialog, QStringLiteral("Decay time"))->setText(QStringLiteral("0"));
        const QStringList before = decayFields(dialog);
        const int curves = layer()->curves();

        MessageBoxRecorder boxes;
        press(dialog, QStringLiteral("&Fit"));
        // The fit ran and reported, drawing nothing.
        QVERIFY2(m_main->resultsLog().contains(QStringLiteral("Status = ")), qPrintable(m_main->resultsLog()));
        QVERIFY(!m_main->resultsLog().contains(QStringLiteral("Status = success")));
        QCOMPARE(decayFields(dialog), before);
        QCOMPARE(layer()->curves(), curves);
        QVERIFY(!dialog->findChild<Fit *>());
    }

    void closingAfterAFitPastesItsLegendOnce_data()
    {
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
        restartWithPasteResults(paste);
        QPointer<QDialog> dialog = open(decayFirst);
        QVERIFY(dialog);
        press(dialog, QStringLiteral("&Fit"));
        QPointer<Fit> kept = dialog->findChild<Fit *>();
        QVERIFY(kept);
        const int markers = layer()->textMarkerKeys().size();

        if (escape)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            press(dialog, QStringLiteral("&Close"));
        QVERIFY(kept.isNull());
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(layer()->textMarkerKeys().size(), markers + pasted);
    }

    void closingTheGraphWindowAfterAFitPastesNothing()
    {
        restartWithPasteResults(true);
        QPointer<QDialog> dialog = open(decayFirst);
        QVERIFY(dialog);
        press(dialog, QStringLiteral("&Fit"));
        QPointer<Fit> kept = dialog->findChild<Fit *>();
        QVERIFY(kept);

        closeGraphWindow();
        QTRY_VERIFY(dialog.isNull());
        QVERIFY(kept.isNull());
    }

    void integrationLimits_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("fromAfter");
        QTest::addColumn<QString>("toAfter");
        QTest::addColumn<QString>("log");

        const QString lastX = CurveAnalysisDialog::limitText(xAt(points - 1));
        // The fields as the dialog fills them: the curve's own x range.
        QTest::newRow("written limits") << QString() << QString() << QString() << "0.1234564" << lastX
                                        << "Points: 20 from x = 0.123456 to x = 2.02346";
        QTest::newRow("quarter of pi") << "pi/4" << QString() << QString() << "pi/4" << lastX
                                       << "Points: 13 from x = 0.823456 to x = 2.02346";
        QTest::newRow("blank before min") << " min" << QString() << "Start limit error" << "" << lastX << "";
        QTest::newRow("malformed end") << QString() << "2*" << "End limit error" << "0.1234564" << "" << "";
        QTest::newRow("MIN is the first x") << "MIN" << QString() << "" << "0.1234564" << lastX << "";
        QTest::newRow("Max is the last x") << "Max" << QString() << "" << lastX << lastX << "";
        QTest::newRow("end beyond the curve")
                << QString() << "100" << "" << "0.1234564" << lastX << "Points: 20 from x = 0.123456";
        QTest::newRow("start below the curve")
                << "0.1" << QString() << "Input error" << "" << lastX << "";
        QTest::newRow("start beyond the curve")
                << "100" << QString() << "Input error" << "" << lastX << "";
        QTest::newRow("start not a number")
                << "sqrt(-1)" << QString() << "Input error" << "" << lastX << "";
        QTest::newRow("end below the curve")
                << QString() << "0" << "Input error" << "0.1234564" << "" << "";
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
        if (!from.isNull())
            lower->setText(from);
        if (!to.isNull())
            upper->setText(to);

        MessageBoxRecorder boxes;
        press(dialog, QStringLiteral("&Integrate"));
        QCOMPARE(boxes.boxes.size(), box.isEmpty() ? 0 : 1);
        if (!box.isEmpty()) {
            QCOMPARE(boxes.boxes.first().title, box);
            QCOMPARE(dialog->focusWidget(), fromAfter.isEmpty() ? lower : upper);
        }
        QCOMPARE(lower->text(), fromAfter);
        QCOMPARE(upper->text(), toAfter);
        const QString results = m_main->resultsLog();
        QVERIFY2(log.isEmpty() ? results.isEmpty() : results.contains(log), qPrintable(results));
    }

    void theRangeSelectorFillsTheLimits_data()
    {
        QTest::addColumn<const Command *>("command");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");

        QTest::newRow("polynomial fit") << &polynomial << "Fit curve Xmin" << "Fit curve Xmax";
        QTest::newRow("decay") << &decayFirst << "Initial time" << QString();
        QTest::newRow("integration") << &integration << "Lower limit" << "Upper limit";
    }

    void theRangeSelectorFillsTheLimits()
    {
        QFETCH(const Command *, command);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QVERIFY(layer()->enableRangeSelectors());
        const QString selected = layer()->selectedCurveTitle();
        QVERIFY(!selected.isEmpty());
        (m_main.get()->*command->action)->trigger();
        QDialog *dialog = openDialog(*m_main, QLatin1String(command->dialog));
        QVERIFY(dialog);
        QCOMPARE(field<QComboBox>(dialog, QLatin1String(command->curveLabel))->currentText(), selected);

        emit layer()->dataRangeChanged();
        QCOMPARE(field<QLineEdit>(dialog, from)->text(),
                 CurveAnalysisDialog::limitText(layer()->selectedXStartValue()));
        if (!to.isNull())
            QCOMPARE(field<QLineEdit>(dialog, to)->text(),
                     CurveAnalysisDialog::limitText(layer()->selectedXEndValue()));
    }

    void limitsReadBackExactly_data()
    {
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
        QVERIFY2(text.toDouble() == value, qPrintable(text));
    }
};

QTEST_MAIN(TestRangeDialogs)
#include "tst_RangeDialogs.moc"
