/*
 * Tests the wizard that turns worksheet columns into curves or 3D plots, from opening it to the
 * plots it makes. Columns are given to entries through the wizard's role buttons, and the result
 * is read back from the entry texts, the recorded messages, the plot signal or the windows of the
 * project. Most cases show a wizard of their own without blocking, while those that trigger the
 * main window's action answer the modal dialog from a callback. Complete 2D entries leave the
 * wizard as one signal carrying a list of texts, whereas 3D entries become windows without that
 * signal.
 */
#include "app/ApplicationWindow.h"
#include "common/LetteredWorksheet.h"
#include "common/MainWindowTest.h"
#include "common/MessageBoxRecorder.h"
#include "common/ModalDialogAnswerer.h"
#include "common/ShownMainWindow.h"
#include "common/WindowsOfKind.h"
#include "dialogs/PlotWizard.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "plot3d/Graph3D.h"
#include "table/Table.h"

#include "ui_ApplicationWindow.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

QListWidget *columnsList(const QWidget *wizard)
{
    return wizard->findChild<QListWidget *>(QStringLiteral("columnsList"));
}

QListWidget *curvesList(const QWidget *wizard)
{
    return wizard->findChild<QListWidget *>(QStringLiteral("curvesList"));
}

// The texts in row order, so comparisons also cover the order of the entries.
QStringList texts(const QListWidget *list)
{
    QStringList result;
    for (int row = 0; row < list->count(); ++row)
        result << list->item(row)->text();
    return result;
}

// Goes through click(), which does nothing on a disabled button, as for a user.
void press(const QWidget *wizard, const char *name)
{
    wizard->findChild<QPushButton *>(QLatin1String(name))->click();
}

//! Gives the current entry its columns as a user does, by \a steps such as "X:A Y:B yErr:C":
//! each step makes the column current and presses the role's button.
void giveColumns(const QWidget *wizard, const QString &steps)
{
    // The roles a step may name, each with the object name of its button. A role missing here
    // would give press() a null name.
    const QMap<QString, const char *> buttons{{"X", "xButton"},
                                              {"Y", "yButton"},
                                              {"Z", "zButton"},
                                              {"xErr", "xErrButton"},
                                              {"yErr", "yErrButton"}};
    // Empty parts are skipped, so an empty string makes no step and leaves the entry without
    // columns. In "yErr:C" the part before the colon picks the button and the part after it the
    // column.
    for (const QString &step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString column = step.section(QLatin1Char(':'), 1);
        // The match is exact because the list shows bare column names, and a partial match could
        // select another column.
        const QList<QListWidgetItem *> found =
            columnsList(wizard)->findItems(column, Qt::MatchExactly);
        // Leaves only this helper on failure, so the remaining steps are dropped while the calling
        // test goes on.
        QVERIFY2(!found.isEmpty(), qPrintable(column));
        columnsList(wizard)->setCurrentItem(found.first());
        press(wizard, buttons.value(step.section(QLatin1Char(':'), 0, 0)));
    }
}

//! A new entry for each of \a entries, given its columns.
void addEntries(const QWidget *wizard, const QStringList &entries)
{
    // The button adds an entry and makes it the current one, which is the entry that giveColumns()
    // then fills.
    for (const QString &steps : entries) {
        press(wizard, "newCurveButton");
        giveColumns(wizard, steps);
    }
}

// The 3D plots among the project's windows; the cast drops windows of other kinds.
QList<Graph3D *> plots3D(const ApplicationWindow &main)
{
    QList<Graph3D *> plots;
    for (MyWidget *window : main.windowsList()) {
        if (auto *plot = qobject_cast<Graph3D *>(window))
            plots << plot;
    }
    return plots;
}

} // namespace

class TestPlotWizard : public MainWindowTest
{
    Q_OBJECT

private:
    //! A wizard on T1 and T12, filled as the main window fills it, shown; the main window is
    //! its parent only with \a withHost.
    std::unique_ptr<PlotWizard> shownWizard(bool withHost = false)
    {
        // The host matters to the cases that look for 3D plots in the main window. The caller owns
        // the wizard even with a parent, and being local to the test it is destroyed before the
        // main window is.
        auto wizard = std::make_unique<PlotWizard>(withHost ? m_main.get() : nullptr);
        wizard->insertTablesList(m_main->projectTableNames());
        wizard->setColumnsList(m_main->columnsList());
        // The choice of T1 comes after both lists are handed over, since it selects from them.
        // show() is used instead of exec() so that the test keeps control.
        wizard->changeColumnsList(QStringLiteral("T1"));
        wizard->show();
        return wizard;
    }

private slots:
    void init()
    {
        MainWindowTest::init();
        if (QTest::currentTestFailed())
            return;
        // T1 has A as X and B, C, D as Y columns, enough for an entry with an error or Z column
        // and one to spare.
        letteredWorksheet(*m_main, QStringLiteral("T1"), 5, QStringLiteral("XYYY"),
                          [](int row, int column) { return row + column * 2.0; });
        Table *longer = letteredWorksheet(*m_main, QStringLiteral("T12"), 5, QStringLiteral("XY"),
                                          [](int row, int) { return row; });
        // Other names than those of T1, so that a column shown for the wrong worksheet can be told
        // apart.
        longer->setColName(0, QStringLiteral("P"));
        longer->setColName(1, QStringLiteral("Q"));
    }

    void cleanup()
    {
        m_main->savedProject();
        MainWindowTest::cleanup();
    }

    // The callback runs while the action is still blocked in the modal dialog, so what it sees is
    // copied into locals and compared after the dialog is gone.
    void opensOnTheProjectsWorksheets()
    {
        QStringList tables;
        QStringList columns;
        // Starts at -1 so that a callback that did not run cannot pass for the expected row 0.
        int currentColumn = -1;
        const ModalDialogAnswerer answerer([&](QDialog *dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Select Columns to Plot"));
            const auto *box = dialog->findChild<QComboBox *>(QStringLiteral("tablesBox"));
            for (int i = 0; i < box->count(); ++i)
                tables << box->itemText(i);
            columns = texts(columnsList(dialog));
            currentColumn = columnsList(dialog)->currentRow();
            dialog->reject();
        });
        m_main->ui()->actionPlotWizard->trigger();
        QVERIFY(answerer.seen());
        // Closed, it is gone.
        QVERIFY(m_main->findChildren<PlotWizard *>().isEmpty());
        QCOMPARE(tables, (QStringList{"T1", "T12"}));
        QCOMPARE(columns, (QStringList{"A", "B", "C", "D"}));
        QCOMPARE(currentColumn, 0);
        // Rejecting the wizard must not leave an empty graph window behind.
        QVERIFY(windowsOfKind<MultiLayer>(*m_main).isEmpty());
    }

    void refusedWithoutWorksheets()
    {
        // A second main window without tables, because init() has already put two into m_main.
        const std::unique_ptr<ApplicationWindow> empty = shownMainWindow();
        QVERIFY(empty);
        const MessageBoxRecorder recorder;
        // No dialog is expected. Should one open all the same, the callback closes it, so the test
        // fails instead of hanging.
        const ModalDialogAnswerer answerer([](QDialog *dialog) { dialog->reject(); });
        empty->ui()->actionPlotWizard->trigger();
        QVERIFY(!answerer.seen());
        QCOMPARE(recorder.texts(),
                 QStringList{"Warning: <h4>There are no tables available in this project.</h4>"
                             "<p><h4>Please create a table and try again!</h4>"});
        QCOMPARE(recorder.boxes.first().parent, empty.get());
    }

    void columnsOfTheChosenWorksheetOnly()
    {
        const std::unique_ptr<PlotWizard> wizard = shownWizard();
        auto *box = wizard->findChild<QComboBox *>(QStringLiteral("tablesBox"));
        box->setFocus();
        // A key press changes the box as a user would, which also sends the signals that a call to
        // setCurrentIndex() leaves out.
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->currentText(), QStringLiteral("T12"));
        QCOMPARE(texts(columnsList(wizard.get())), (QStringList{"P", "Q"}));
        QTest::keyClick(box, Qt::Key_Up);
        // T12's columns begin with "T1" too, and are not T1's.
        QCOMPARE(texts(columnsList(wizard.get())), (QStringList{"A", "B", "C", "D"}));
    }

    // Return in the column list must add an entry and not close the dialog through some other
    // button. The new entry reads as the worksheet's name with no columns after it, and it becomes
    // the current one.
    void enterAddsAnEntry()
    {
        const std::unique_ptr<PlotWizard> wizard = shownWizard();
        QTest::keyClick(columnsList(wizard.get()), Qt::Key_Return);
        QCOMPARE(texts(curvesList(wizard.get())), QStringList{"T1: "});
        QCOMPARE(curvesList(wizard.get())->currentRow(), 0);
        QVERIFY(wizard->isVisible());
    }

    // Removes the first of two entries, so the one left shows that the current row was taken and
    // not the last.
    void entryRemoved()
    {
        const std::unique_ptr<PlotWizard> wizard = shownWizard();
        addEntries(wizard.get(), {"X:A", "X:B"});
        curvesList(wizard.get())->setCurrentRow(0);
        press(wizard.get(), "deleteCurveButton");
        QCOMPARE(texts(curvesList(wizard.get())), QStringList{"T1: B(X)"});
    }

    // What the role buttons append, and what they refuse.
    void roles_data()
    {
        // The steps, the message expected from the last of them, and the text of the entry
        // afterwards. A refused step leaves the entry as the steps before it built it.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("entry");
        QTest::newRow("X, Y, Y error") << "X:A Y:B yErr:C"
                                       << ""
                                       << "T1: A(X), B(Y), C(yErr)";
        QTest::newRow("X, Y, X error") << "X:A Y:B xErr:C"
                                       << ""
                                       << "T1: A(X), B(Y), C(xErr)";
        // The entry lists the columns in the order they were given, not sorted by role.
        QTest::newRow("X, Z, Y") << "X:A Z:C Y:B"
                                 << ""
                                 << "T1: A(X), C(Z), B(Y)";
        QTest::newRow("Y first") << "Y:B"
                                 << "You must define a X column first!"
                                 << "T1: ";
        QTest::newRow("Z first") << "Z:B"
                                 << "You must define a X column first!"
                                 << "T1: ";
        QTest::newRow("error first") << "yErr:B"
                                     << "You must define a X column first!"
                                     << "T1: ";
        QTest::newRow("X twice") << "X:A X:B"
                                 << "You have already defined a X column!"
                                 << "T1: A(X)";
        QTest::newRow("Y twice") << "X:A Y:B Y:C"
                                 << "You have already defined a Y column!"
                                 << "T1: A(X), B(Y)";
        QTest::newRow("Z twice") << "X:A Z:B Z:C"
                                 << "You have already defined a Z column!"
                                 << "T1: A(X), B(Z)";
        QTest::newRow("error without Y") << "X:A xErr:B"
                                         << "You must define a Y column first!"
                                         << "T1: A(X)";
        // One error column is the limit for an entry, even when the second is for the other
        // direction.
        QTest::newRow("second error") << "X:A Y:B yErr:C xErr:D"
                                      << "You have already defined an error-bars column!"
                                      << "T1: A(X), B(Y), C(yErr)";
        // Z and error bars exclude each other, whichever of them is given first, as this row and
        // the next show.
        QTest::newRow("Z after an error") << "X:A Y:B yErr:C Z:D"
                                          << "This kind of curve is not handled by Kelvaro!"
                                          << "T1: A(X), B(Y), C(yErr)";
        QTest::newRow("error after Z") << "X:A Y:B Z:C yErr:D"
                                       << "This kind of curve is not handled by Kelvaro!"
                                       << "T1: A(X), B(Y), C(Z)";
    }

    void roles()
    {
        QFETCH(QString, steps);
        QFETCH(QString, refusal);
        QFETCH(QString, entry);
        const std::unique_ptr<PlotWizard> wizard = shownWizard();
        press(wizard.get(), "newCurveButton");
        // Created after the entry is added, so the recorded messages come from the role buttons.
        // The whole list is compared, which means a second message would fail the case too.
        const MessageBoxRecorder recorder;
        giveColumns(wizard.get(), steps);
        QCOMPARE(recorder.texts(),
                 refusal.isEmpty() ? QStringList() : QStringList{"Error: " + refusal});
        if (!refusal.isEmpty())
            QCOMPARE(recorder.boxes.first().parent, wizard.get());
        QCOMPARE(texts(curvesList(wizard.get())), QStringList{entry});
    }

    // With no entry there is nothing to take the column, and the button must not create an entry
    // by itself.
    void roleWithoutEntryAsksForOne()
    {
        const std::unique_ptr<PlotWizard> wizard = shownWizard();
        const MessageBoxRecorder recorder;
        press(wizard.get(), "xButton");
        QCOMPARE(recorder.texts(), QStringList{"Error: You must add a new curve first!"});
        QVERIFY(texts(curvesList(wizard.get())).isEmpty());
    }

    // "&Plot".
    void plotWithoutEntryStaysOpen()
    {
        const std::unique_ptr<PlotWizard> wizard = shownWizard();
        // The spy has to exist before the button is pressed, as it records only what is emitted
        // from then on.
        const QSignalSpy plotted(wizard.get(), &PlotWizard::plot);
        const MessageBoxRecorder recorder;
        press(wizard.get(), "plotButton");
        QCOMPARE(recorder.texts(), QStringList{"Error: You must add a new curve first!"});
        QVERIFY(plotted.isEmpty());
        QVERIFY(wizard->isVisible());
    }

    void incompleteEntryPlotsNothing_data()
    {
        // The entries to add, and the one the message must name.
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("named");
        QTest::newRow("X only") << QStringList{"X:A"} << "T1: A(X)";
        // The entry of X and Z counts as complete although it has no Y, so the message must pass
        // over it and name the last one.
        QTest::newRow("X only after a complete entry")
            << QStringList{"X:A Y:B", "X:C Z:D", "X:A"} << "T1: A(X)";
        QTest::newRow("no column yet") << QStringList{"X:A Y:B", ""} << "T1: ";
    }

    // One incomplete entry stops all the others, including complete ones before it: neither the
    // signal nor a 3D window may appear. The wizard has its host here so that a 3D plot made too
    // early would show up in the main window.
    void incompleteEntryPlotsNothing()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, named);
        const std::unique_ptr<PlotWizard> wizard = shownWizard(true);
        addEntries(wizard.get(), entries);
        const QSignalSpy plotted(wizard.get(), &PlotWizard::plot);
        const MessageBoxRecorder recorder;
        press(wizard.get(), "plotButton");
        QCOMPARE(
            recorder.texts(),
            QStringList{"Error: Please define a Y column for the following curve:\n\n" + named});
        QCOMPARE(recorder.boxes.first().icon, QMessageBox::Critical);
        QVERIFY(plotted.isEmpty());
        QVERIFY(plots3D(*m_main).isEmpty());
        QVERIFY(wizard->isVisible());
    }

    void curvesHandedOn_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("curves");
        // Error bars need a curve to belong to, so the entry without its error column is put in
        // front of them.
        QTest::newRow("error bars alone: their curve, then they")
            << QStringList{"X:A Y:B yErr:C"}
            << QStringList{"T1: A(X), B(Y)", "T1: A(X), B(Y), C(yErr)"};
        QTest::newRow("the same entry twice, once")
            << QStringList{"X:A Y:B", "X:A Y:B"} << QStringList{"T1: A(X), B(Y)"};
        // The two plain curves come out in reverse, C before B, and the error bars after them. The
        // curve of A and C is already there for the error bars and is not added again.
        QTest::newRow("curves last first, error bars last")
            << QStringList{"X:A Y:B", "X:A Y:C", "X:A Y:C xErr:D"}
            << QStringList{"T1: A(X), C(Y)", "T1: A(X), B(Y)", "T1: A(X), C(Y), D(xErr)"};
        // Entries with a Z column are left out of the list, and when nothing remains the signal is
        // not sent.
        QTest::newRow("3D entries only") << QStringList{"X:A Y:B Z:C", "X:A Z:D"} << QStringList();
    }

    // All curves travel in a single signal, so they land in one graph. The wizard closes as
    // accepted in each case, even when no signal was due.
    void curvesHandedOn()
    {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, curves);
        const std::unique_ptr<PlotWizard> wizard = shownWizard();
        addEntries(wizard.get(), entries);
        const QSignalSpy plotted(wizard.get(), &PlotWizard::plot);
        press(wizard.get(), "plotButton");
        QCOMPARE(plotted.size(), curves.isEmpty() ? 0 : 1);
        if (!curves.isEmpty())
            QCOMPARE(plotted.first().first().toStringList(), curves);
        QVERIFY(!wizard->isVisible());
        QCOMPARE(wizard->result(), int(QDialog::Accepted));
    }

    // Runs the whole way from the menu action to the graph window: the callback fills and plots
    // while the action is blocked. The single entry must yield two items, the curve of B and then
    // its error bars from C.
    void plotsAGraphWindow()
    {
        const ModalDialogAnswerer answerer([](QDialog *dialog) {
            addEntries(dialog, {"X:A Y:B yErr:C"});
            press(dialog, "plotButton");
        });
        m_main->ui()->actionPlotWizard->trigger();
        QVERIFY(answerer.seen());
        const QList<MultiLayer *> windows = windowsOfKind<MultiLayer>(*m_main);
        QCOMPARE(windows.size(), 1);
        const Graph *layer = windows.first()->activeGraph();
        QCOMPARE(layer->plotItemsList(), (QStringList{"T1_B", "T1_C"}));
        QCOMPARE(layer->curveType(1), int(Graph::ErrorBars));
        QVERIFY(m_main->findChildren<PlotWizard *>().isEmpty());
    }

    void threeDimensionalPlots_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("sources");
        // The formula is written in the order X, Y, Z, although the entry lists Z before Y; the
        // roles decide, not the order of the clicks.
        QTest::newRow("X, Z, Y: each column in its role")
            << QStringList{"X:A Z:C Y:B"} << QStringList{"T1_A(X),T1_B(Y),T1_C(Z)"};
        // Without a Y column the one given as Z takes the place of Y in the formula.
        QTest::newRow("ribbon of X and Z")
            << QStringList{"X:A Z:D"} << QStringList{"T1_A(X),T1_D(Y)"};
        QTest::newRow("the same entry twice, once")
            << QStringList{"X:A Y:B Z:C", "X:A Y:B Z:C"} << QStringList{"T1_A(X),T1_B(Y),T1_C(Z)"};
    }

    // The wizard needs its host here, since the plots are looked for among the main window's
    // windows. Comparing the whole list also shows that a repeated entry makes no second plot.
    void threeDimensionalPlots()
    {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, sources);
        const std::unique_ptr<PlotWizard> wizard = shownWizard(true);
        addEntries(wizard.get(), entries);
        press(wizard.get(), "plotButton");
        QStringList made;
        for (const Graph3D *plot : plots3D(*m_main))
            made << plot->formula();
        QCOMPARE(made, sources);
    }
};

// Provides a main() with the application object that the widgets need before any of them is
// created.
QTEST_MAIN(TestPlotWizard)
#include "tst_PlotWizard.moc"
