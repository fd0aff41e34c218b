/*
 * Runs the main window's fitting, differentiation, formula-list and result-log commands on real
 * windows and checks what they leave behind: curves, log text, undo steps and the saved state.
 * Most curve tests go through plotted(), which fills a worksheet from a shape function, so fitted
 * points can be compared with that same function. Objects that answer dialogs or record message
 * boxes are created before the command under test, because a modal dialog holds the command until
 * it is answered. Settings have to be in place before a window is built, so tests that need other
 * values write them and then build a new window.
 */
#include "analysis/LinearFit.h"
#include "analysis/MultiPeakFit.h"
#include "app/ApplicationWindow.h"
#include "common/MainWindowTest.h"
#include "common/MessageBoxRecorder.h"
#include "common/ModalDialogAnswerer.h"
#include "common/ResultCurve.h"
#include "common/ShownMainWindow.h"
#include "core/Project.h"
#include "core/column/Column.h"
#include "plot2d/DataCurve.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "plot2d/PlotToolInterface.h"
#include "table/Table.h"
#include "widgets/Folder.h"
#include "widgets/Workspace.h"

#include "ui_ApplicationWindow.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QInputDialog>
#include <QLabel>
#include <QPen>
#include <QSettings>
#include <QTextEdit>
#include <QUndoStack>
#include <QtTest>

#include <qwt_plot_curve.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// The curve shapes the fixtures plot, over x from 30 to 70: all far from the starting values
// a fit has without guesses.
double gaussPeak(double x)
{
    // Baseline 5 and height 10 at x = 50. The 8 is twice the squared standard deviation 2, so at x
    // = 52 the value is 5 + 10 * exp(-0.5), about 11.07.
    return 5 + 10 * std::exp(-(x - 50) * (x - 50) / 8);
}

double lorentzPeak(double x)
{
    // The top at x = 50 is 5 + 40 / 16 = 7.5. Half of that 2.5 rise is left where 4 * d * d = 16,
    // at d = 2, so the full width at half height is 4.
    return 5 + 40 / (4 * (x - 50) * (x - 50) + 16);
}

double sigmoid(double x)
{
    // Rises from 0 to 10 and passes 5 at x = 50; at x = 52 it is 10 - 10 / (1 + e), about 7.31.
    return 10 - 10 / (1 + std::exp((x - 50) / 2));
}

double twoGaussPeaks(double x)
{
    // The baseline comes in once, through gaussPeak(). The centres 50 and 58 are four standard
    // deviations apart, so midway, at x = 54, each peak adds just 10 * exp(-2), about 1.35.
    return gaussPeak(x) + 10 * std::exp(-(x - 58) * (x - 58) / 8);
}

double line(double x)
{
    return 2 * x + 1;
}

using Shape = double (*)(double);

} // namespace

// Makes the function pointer usable as a test data column. The macro specializes a template in the
// global namespace, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Shape)

class TestApplicationWindowAnalysisCommands : public MainWindowTest
{
    Q_OBJECT

private:
    // Reads what the log window displays, which is not the same as resultsLog(): for an empty log
    // the view holds a notice that the log itself does not contain.
    QString logView() const { return m_main->logWindow()->findChild<QTextEdit *>()->toPlainText(); }

    //! The active layer of a new graph window of the worksheet Table1, whose column A holds x
    //! from 30 to 70 in steps of 0.5 and B, C, ... one shape each, plotted as lines.
    Graph *plotted(const QList<Shape> &shapes)
    {
        QVector<double> x;
        // Steps of 0.5 are exact in binary, so the loop really reaches 70 and gives 81 rows; the
        // point counts in the tests below depend on this.
        for (double value = 30; value <= 70; value += 0.5)
            x << value;
        auto *xColumn = new Column(QStringLiteral("A"), x);
        xColumn->setPlotDesignation(Kelvaro::X);
        QList<Column *> columns{xColumn};
        QStringList names;
        for (Shape shape : shapes) {
            QVector<double> y;
            for (double value : qAsConst(x))
                y << shape(value);
            // The list already holds the x column, so its size is 1 for the first shape and the
            // name is 'B' + 1 - 1 = 'B'; the second shape gets 'C'.
            columns << new Column(QString(QLatin1Char('B' + columns.size() - 1)), y);
            columns.last()->setPlotDesignation(Kelvaro::Y);
            // Curves are addressed as worksheet name, underscore, column name, for example
            // Table1_B.
            names << QStringLiteral("Table1_") + columns.last()->name();
        }
        Table *table = m_main->newTable(QStringLiteral("Table1"), QString(), columns);
        MultiLayer *graph = m_main->multilayerPlot(table, names, Graph::Line);
        // The commands under test take no layer argument and work on the active window, so the new
        // graph has to be that window.
        m_main->workspace()->setActiveSubWindow(graph->frame());
        return graph->activeGraph();
    }

    //! Restarts the main window with \a key of the group "Fitting" set to \a value.
    void restartWithFitting(const QString &key, const QVariant &value)
    {
        // The old window goes first, so nothing it may store while closing can replace the new
        // value. Windows and tables made before this call are gone afterwards, so call it before
        // plotted().
        m_main.reset();
        QSettings().setValue(QStringLiteral("Fitting/") + key, value);
        m_main = shownMainWindow();
    }

private slots:
    void init()
    {
        // Runs before each test and each data row. Clearing comes ahead of the base init so that
        // the window starts without values left by an earlier test.
        QSettings().clear();
        MainWindowTest::init();
    }

    // Adding empty text, or clearing a log that is already empty, must neither open the log window
    // nor mark the project as changed.
    void emptyResultsChangeNothing()
    {
        m_main->updateLog(QString());
        m_main->clearLogInfo();
        QVERIFY(!m_main->logWindow()->isVisible());
        QVERIFY(m_main->isSaved());
    }

    void emptyLogShowsNoticeUntilRealText()
    {
        m_main->showResults(true);
        QVERIFY(m_main->logWindow()->isVisible());
        QCOMPARE(logView(), QStringLiteral("Sorry, there are no results to display!"));
        QVERIFY(m_main->resultsLog().isEmpty());
        // The first real text replaces the notice instead of following it, and it marks the
        // project as changed.
        m_main->updateLog(QStringLiteral("fit report\n"));
        QCOMPARE(logView(), QStringLiteral("fit report\n"));
        QVERIFY(!m_main->isSaved());
        m_main->clearLogInfo();
        QVERIFY(m_main->resultsLog().isEmpty());
        // Clearing empties the log but leaves its window open; hiding it takes showResults(false).
        QVERIFY(m_main->logWindow()->isVisible());
        m_main->showResults(false);
        QVERIFY(!m_main->logWindow()->isVisible());
    }

    void formulaListsKeepNewestOnce()
    {
        m_main->updateSurfaceFuncList(QStringLiteral("x*y"));
        m_main->updateSurfaceFuncList(QStringLiteral("x+y"));
        // Entering a known formula again moves it to the front instead of listing it twice.
        m_main->updateSurfaceFuncList(QStringLiteral("x*y"));
        QCOMPARE(m_main->surfaceFunctions(), QStringList({"x*y", "x+y"}));
        // Eleven more entries on top of the two make 13 candidates, but the list keeps the ten
        // newest: "10" at the front down to "1".
        for (int i = 0; i < 11; ++i)
            m_main->updateSurfaceFuncList(QString::number(i));
        QCOMPARE(m_main->surfaceFunctions().size(), 10);
        QCOMPARE(m_main->surfaceFunctions().first(), QStringLiteral("10"));

        m_main->updateFunctionLists(2, {"t", "sin(t)"});
        m_main->updateFunctionLists(2, {"2*t", "cos(t)"});
        // Type 2 feeds the polar lists, and each list drops duplicates on its own: "t" returns to
        // the front of the r list, while the three different theta formulas all stay, newest
        // first.
        m_main->updateFunctionLists(2, {"t", "tan(t)"});
        QCOMPARE(m_main->rFunctions(), QStringList({"t", "2*t"}));
        QCOMPARE(m_main->thetaFunctions(), QStringList({"tan(t)", "cos(t)", "sin(t)"}));
        QVERIFY(m_main->xFunctions().isEmpty());
        m_main->clearPolarFunctionsList();
        QVERIFY(m_main->rFunctions().isEmpty() && m_main->thetaFunctions().isEmpty());

        QStringList fits;
        for (int i = 0; i < 15; ++i)
            fits << QStringLiteral("a*x");
        // The list of fit functions is stored as given: 15 equal entries survive, with neither the
        // limit of ten nor the removal of duplicates.
        m_main->saveFitFunctionsList(fits);
        QCOMPARE(m_main->fitFunctions(), fits);
    }

    void formulaListsComeFromTheSettings()
    {
        QSettings().setValue(QStringLiteral("UserFunctions/xFunctions"), QStringList({"cos(t)"}));
        QSettings().setValue(QStringLiteral("UserFunctions/yFunctions"), QStringList({"sin(t)"}));
        // The lists are read while a window is built, so the values written above need a new
        // window to show up.
        m_main = shownMainWindow();
        QCOMPARE(m_main->xFunctions(), QStringList({"cos(t)"}));
        QCOMPARE(m_main->yFunctions(), QStringList({"sin(t)"}));
    }

    void oneCurveRunsAtOnceSeveralAreChosen_data()
    {
        QTest::addColumn<int>("curves");
        //! The entry the data-set dialog gets, or -1 when it is cancelled.
        QTest::addColumn<int>("chosen");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("fitted");
        QTest::newRow("one curve") << 1 << 0 << false << "Table1_B";
        QTest::newRow("two curves, the second chosen") << 2 << 1 << true << "Table1_C";
        QTest::newRow("two curves, cancelled") << 2 << -1 << true << "";
    }

    void oneCurveRunsAtOnceSeveralAreChosen()
    {
        QFETCH(int, curves);
        QFETCH(int, chosen);
        QFETCH(bool, asked);
        QFETCH(QString, fitted);
        // Cuts the list of two lines to the wanted number of curves: 1 leaves Table1_B, 2 adds
        // Table1_C.
        Graph *layer = plotted(QList<Shape>{line, line}.mid(0, curves));
        QStringList offered;
        QString title;
        const ModalDialogAnswerer answerer([&](QDialog *dialog) {
            title = dialog->windowTitle();
            auto *names = dialog->findChild<QComboBox *>();
            for (int i = 0; i < names->count(); ++i)
                offered << names->itemText(i);
            if (chosen < 0)
                return dialog->reject();
            names->setCurrentIndex(chosen);
            dialog->accept();
        });
        m_main->fitLinear();
        QCOMPARE(answerer.seen(), asked);
        if (asked) {
            QCOMPARE(title, QStringLiteral("Select data set"));
            QCOMPARE(offered, QStringList({"Table1_B", "Table1_C"}));
        }
        // A fit adds one result curve to the layer: with two curves and the second chosen there
        // are 3 afterwards, after a cancel still 2.
        QCOMPARE(layer->curves(), curves + (fitted.isEmpty() ? 0 : 1));
        // When no fit is expected, the search is for the bare prefix, so a report on either curve
        // would fail the check.
        QCOMPARE(m_main->resultsLog().contains(QStringLiteral("fit of dataset: ") + fitted),
                 !fitted.isEmpty());
    }

    void fitsStartFromTheirGuessesAndDrawTheirPoints_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<Shape>("shape");
        QTest::addColumn<bool>("twoPoints");
        QTest::addColumn<int>("points");
        // The cast gives the row the registered type Shape; a bare function name would be deduced
        // as another type. The setting for two points is also on in the peak rows, which shows
        // that it leaves their 100 points alone.
        QTest::newRow("line of two points") << "fitLinear" << Shape(line) << true << 2;
        QTest::newRow("line of the usual points") << "fitLinear" << Shape(line) << false << 100;
        QTest::newRow("gauss") << "fitGauss" << Shape(gaussPeak) << true << 100;
        QTest::newRow("lorentz") << "fitLorentz" << Shape(lorentzPeak) << true << 100;
        QTest::newRow("sigmoidal") << "fitSigmoidal" << Shape(sigmoid) << true << 100;
    }

    void fitsStartFromTheirGuessesAndDrawTheirPoints()
    {
        QFETCH(QString, command);
        QFETCH(Shape, shape);
        QFETCH(bool, twoPoints);
        QFETCH(int, points);
        restartWithFitting(QStringLiteral("TwoPointsLinearFit"), twoPoints);
        Graph *layer = plotted({shape});
        // Calls the command by its name, which works for slots and invokable methods; the result
        // is false when no such method exists, so a misspelt row fails here.
        QVERIFY(QMetaObject::invokeMethod(m_main.get(), command.toLatin1().constData()));
        QCOMPARE(layer->curves(), 2);
        const QwtPlotCurve *result = layer->curve(1);
        QCOMPARE(int(result->dataSize()), points);
        // Started from a flat guess, the peak fits would end far from the curve.
        for (size_t i = 0; i < result->dataSize(); ++i) {
            // Compares at the x of each result point, so the check holds for 2 points as well as
            // for 100. The data carry no noise, which allows the tight limit of 1e-3.
            const QPointF p = result->sample(i);
            QVERIFY2(std::abs(p.y() - shape(p.x())) < 1e-3, qPrintable(QString::number(p.x())));
        }
    }

    void derivativeGoesToAGraphOfItsOwnWithoutALogEntry()
    {
        Graph *layer = plotted({line});
        m_main->differentiate();
        QCOMPARE(layer->curves(), 1);
        const DataCurve *derivative = onlyResultCurve(*m_main, QStringLiteral("PlotDerivative1"));
        QVERIFY(derivative);
        // The 81 plotted rows give two points fewer in the derivative, and the slope of 2 * x + 1
        // is 2 from the first of them on.
        QCOMPARE(int(derivative->dataSize()), 79);
        QCOMPARE(derivative->sample(0).y(), 2.0);
        QVERIFY(m_main->resultsLog().isEmpty());
    }

    void layerWithoutCurvesIsRefused()
    {
        MultiLayer *graph = m_main->newGraph(QStringLiteral("Graph"));
        m_main->workspace()->setActiveSubWindow(graph->frame());
        const MessageBoxRecorder boxes;
        m_main->fitGauss();
        QCOMPARE(boxes.texts(),
                 QStringList{"Warning: There are no curves available on this plot!"});
        QCOMPARE(graph->activeGraph()->curves(), 0);
    }

    void fitTablesGoUndoablyWithTheirCurves()
    {
        Graph *layer = plotted({line, twoGaussPeaks});
        // A result drawn as a function has no worksheet to remove.
        LinearFit lineFit(m_main.get(), layer);
        QVERIFY(lineFit.setDataFromCurve(QStringLiteral("Table1_B")));
        // Drawn as a function over two points, this becomes curve 2, after the two data curves 0
        // and 1.
        lineFit.setGenerateFunction(true, 2);
        lineFit.fit();
        MultiPeakFit peaksFit(m_main.get(), layer, MultiPeakFit::Gauss, 2);
        QVERIFY(peaksFit.setDataFromCurve(QStringLiteral("Table1_C")));
        // Seven values for two peaks. The second and fifth, 49 and 57, lie one below the true
        // centres 50 and 58, and the last, 4, is close to the baseline 5.
        const double guesses[] = {40, 49, 3, 40, 57, 3, 4};
        peaksFit.setInitialGuesses(guesses);
        peaksFit.setGenerateFunction(false, 100);
        peaksFit.fit();
        // The sum and the two peaks, on one hidden worksheet.
        QCOMPARE(layer->curves(), 6);
        QCOMPARE(layer->fitCurvesList().size(), 4);
        // Keeps the worksheet's name rather than a pointer, since the worksheet is removed,
        // restored and removed again below.
        const QString result = dynamic_cast<DataCurve *>(layer->curve(3))->table()->name();
        QVERIFY(m_main->table(result));
        const QStringList before = layer->plotItemsList();
        const QPen sumPen = layer->curve(3)->pen();
        // Marks the project as saved, so that the later isSaved() check sees the change made by
        // the deletion alone.
        m_main->savedProject();

        QUndoStack *stack = m_main->project()->undoStack();
        const int steps = stack->count();
        m_main->deleteFitTables();
        // The worksheet and its three curves go in a single undo step. What stays is the first
        // three plot items: both data curves and the line drawn as a function.
        QCOMPARE(stack->count(), steps + 1);
        QVERIFY(!m_main->table(result));
        QVERIFY(m_main->table(QStringLiteral("Table1")));
        QCOMPARE(layer->plotItemsList(), before.mid(0, 3));
        QCOMPARE(layer->fitCurvesList().size(), 1);
        QVERIFY(!m_main->isSaved());

        stack->undo();
        QVERIFY(m_main->table(result));
        QCOMPARE(layer->plotItemsList(), before);
        QCOMPARE(layer->fitCurvesList().size(), 4);
        // Undo brings back the points too. There is one for each of the 81 data rows, not 100,
        // because the fit was not drawn as a function.
        QCOMPARE(int(layer->curve(5)->dataSize()), 81);
        QCOMPARE(layer->curve(3)->pen(), sumPen);

        stack->redo();
        QVERIFY(!m_main->table(result));
        QCOMPARE(layer->curves(), 3);
    }

    void multiPeakFitRefusals_data()
    {
        QTest::addColumn<QString>("layer");
        QTest::addColumn<QString>("message");
        QTest::newRow("no layers")
            << "none"
            << "Warning: <h4>There are no plot layers available in this window.</h4>"
               "<p><h4>Please add a layer and try again!</h4>";
        QTest::newRow("no curves") << "empty"
                                   << "Warning: There are no curves available on this plot!";
        QTest::newRow("pie") << "pie"
                             << "Warning: This functionality is not available for pie plots!";
    }

    void multiPeakFitRefusals()
    {
        QFETCH(QString, layer);
        QFETCH(QString, message);
        MultiLayer *graph = nullptr;
        if (layer == QLatin1String("pie")) {
            // The graph made here is not the one tested; the call provides the worksheet Table1
            // that the pie is drawn from.
            plotted({gaussPeak});
            graph = m_main->newGraph(QStringLiteral("Graph"));
            graph->activeGraph()->plotPie(m_main->table(QStringLiteral("Table1")),
                                          QStringLiteral("Table1_B"));
        } else {
            graph = m_main->newGraph(QStringLiteral("Graph"));
            // A new graph window comes with one empty layer, so the "empty" row needs nothing more
            // and "none" has to remove it.
            if (layer == QLatin1String("none"))
                graph->removeLayer();
        }
        m_main->workspace()->setActiveSubWindow(graph->frame());
        // Picks a tool beforehand, so that the check on actionDisableGraphTools below can tell
        // whether the command took it away.
        m_main->actionDataReader->setChecked(true);
        const MessageBoxRecorder boxes;
        // The refusal has to come before the question for the number of peaks, so the input dialog
        // must not appear at all.
        bool inputAsked = false;
        const ModalDialogAnswerer answerer([&](QDialog *dialog) {
            inputAsked = true;
            dialog->reject();
        });
        m_main->fitMultiPeakGauss();
        QCOMPARE(boxes.texts(), QStringList{message});
        QVERIFY(!inputAsked);
        // Only the window without layers takes the data tool away.
        QCOMPARE(m_main->actionDisableGraphTools->isChecked(), layer == QLatin1String("none"));
        // Without layers there is no active graph to ask.
        if (graph->activeGraph())
            QVERIFY(!graph->activeGraph()->activeTool());
    }

    void multiPeakFitAsksForThePeaks_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("three peaks") << true;
        QTest::newRow("cancelled") << false;
    }

    void multiPeakFitAsksForThePeaks()
    {
        QFETCH(bool, accepted);
        Graph *layer = plotted({gaussPeak});
        QString title;
        QString label;
        QList<int> bounds;
        const ModalDialogAnswerer answerer([&](QDialog *dialog) {
            auto *input = qobject_cast<QInputDialog *>(dialog);
            title = input->windowTitle();
            label = input->labelText();
            // The order is start value, minimum, maximum, step; the expected {2, 2, 1000000, 1}
            // means that fewer than two peaks cannot be entered.
            bounds = {input->intValue(), input->intMinimum(), input->intMaximum(),
                      input->intStep()};
            if (!accepted)
                return input->reject();
            input->setIntValue(3);
            input->accept();
        });
        m_main->fitMultiPeakLorentz();
        QVERIFY(answerer.seen());
        QCOMPARE(title, QStringLiteral("Enter the number of peaks"));
        QCOMPARE(label, QStringLiteral("Peaks"));
        QCOMPARE(bounds, QList<int>({2, 2, 1000000, 1}));
        if (!accepted) {
            QVERIFY(!layer->activeTool());
            return;
        }
        // Accepting does not fit yet: it installs a tool on the layer that waits for clicks on the
        // peaks, and the status text asks for them.
        QVERIFY(layer->activeTool());
        QCOMPARE(layer->activeTool()->rtti(), int(PlotToolInterface::MultiPeakFit));
        QVERIFY(
            m_main->statusInfoLabel()->text().startsWith(QStringLiteral("Move cursor and click")));
        // Takes the waiting tool off the layer, so the window is not torn down in the middle of
        // picking peaks.
        layer->setActiveTool(nullptr);
    }
};

QTEST_MAIN(TestApplicationWindowAnalysisCommands)
#include "tst_ApplicationWindowAnalysisCommands.moc"
