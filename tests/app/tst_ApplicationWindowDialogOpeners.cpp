/*
 * Checks what the main window's dialog openers do for each kind of active window: a worksheet, a
 * pie layer, a layer with nothing to analyse, a 3D surface. A test puts the window in place, often
 * counts the existing dialogs with dialogWindows(), runs the opener, mostly by slot name through
 * call(), and then compares what appeared. Openers take their target from the active window, so
 * the order of activation matters. Where a modal dialog may open, an answerer is installed before
 * the call to reject it and note what it showed; modeless dialogs are read afterwards from
 * shownDialogs().
 */
#include "app/ApplicationWindow.h"
#include "common/EventsDelivered.h"
#include "common/MainWindowTest.h"
#include "common/MessageBoxRecorder.h"
#include "common/ModalDialogAnswerer.h"
#include "common/ToolsGraphWindow.h"
#include "core/column/Column.h"
#include "dialogs/ExpDecayDialog.h"
#include "dialogs/FFTDialog.h"
#include "dialogs/FunctionDialog.h"
#include "dialogs/Plot3DDialog.h"
#include "matrix/Matrix.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "plot3d/Graph3D.h"
#include "table/Table.h"
#include "widgets/Workspace.h"

#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

namespace {

//! The dialogs that exist as windows, shown or not: a refused opener leaves none behind.
int dialogWindows()
{
    // A dialog released with deleteLater() lives on until its DeferredDelete event is handled.
    // Handling those events first keeps dialogs that are already on their way out from being
    // counted, which would upset the before and after comparisons.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QDialog *>(widget))
            ++count;
    }
    return count;
}

//! Rejects the next modal dialog and keeps its class name, its current tab and the caption of
//! its source button (empty while the button is hidden).
struct SeenDialog {
    QString className;
    QString tab;
    QString sourceButton;
};

// The caller owns the returned answerer. The lambda keeps a reference to `seen`, so `seen` must be
// declared before the answerer and outlive it.
ModalDialogAnswerer *seeing(SeenDialog &seen)
{
    return new ModalDialogAnswerer([&seen](QDialog *dialog) {
        seen.className = QLatin1String(dialog->metaObject()->className());
        // A dialog without tabs leaves `tab` empty, which then differs from the caption a test
        // expects.
        if (const auto *tabs = dialog->findChild<QTabWidget *>())
            seen.tab = tabs->tabText(tabs->currentIndex());
        // isVisibleTo() asks whether the button would show together with the dialog, so the answer
        // does not depend on the dialog itself being on screen yet.
        if (const auto *button =
                dialog->findChild<QPushButton *>(QStringLiteral("buttonWorksheet"));
            button && button->isVisibleTo(dialog))
            seen.sourceButton = button->text();
        dialog->reject();
    });
}

// Slots named as strings for call(). They are expected to stay silent on a worksheet and to warn
// on a layer without usable curves, so both tests share the list. showFFTDialog is not in it
// because it does open on a worksheet; the warning test adds it separately.
const QStringList analysisOpeners{
    "showExpGrowthDialog",  "showExpDecayDialog",      "showTwoExpDecayDialog",
    "showExpDecay3Dialog",  "lowPassFilterDialog",     "highPassFilterDialog",
    "bandPassFilterDialog", "bandBlockFilterDialog",   "showSmoothSavGolDialog",
    "showSmoothFFTDialog",  "showSmoothAverageDialog", "showInterpolationDialog",
    "showFitPolynomDialog", "showIntegrationDialog",
};

} // namespace

class TestApplicationWindowDialogOpeners : public MainWindowTest
{
    Q_OBJECT

private:
    //! Table1 of \a rows rows, A (X) and B (Y), the active window.
    Table *table(int rows = 10)
    {
        Table *window = m_main->newTable(rows, 2);
        window->setColName(0, QStringLiteral("A"));
        window->setColName(1, QStringLiteral("B"));
        window->setColPlotDesignation(0, Kelvaro::X);
        window->setColPlotDesignation(1, Kelvaro::Y);
        // Row r holds A = r + 1 and B = 2(r + 1): ten rows run from (1, 2) to (10, 20), and a
        // single row gives just the point (1, 2), which the warning test uses as a curve too short
        // to analyse.
        for (int row = 0; row < rows; ++row) {
            window->column(0)->setValueAt(row, row + 1);
            window->column(1)->setValueAt(row, 2 * (row + 1));
        }
        activate(window);
        return window;
    }

    //! A 4 x 5 matrix whose cells hold the sum of their row and column.
    Matrix *rampMatrix()
    {
        // The values run from 0 in the first cell to 3 + 4 = 7 in the last. The matrix is not
        // activated here; a caller whose command works on the active window does that itself.
        Matrix *matrix = m_main->newMatrix(4, 5);
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 5; ++column)
                matrix->setCell(row, column, row + column);
        return matrix;
    }

    //! A graph window whose only layer is active and empty.
    Graph *onlyLayer()
    {
        MultiLayer *window = activeGraphWindow(m_main.get(), QStringLiteral("Graph2"));
        Graph *layer = window->addLayer();
        window->setActiveGraph(layer);
        activate(window);
        return layer;
    }

    // The workspace manages the subwindow frames, not the project windows inside them, so the
    // frame is what gets activated.
    void activate(MyWidget *window) { m_main->workspace()->setActiveSubWindow(window->frame()); }

    //! Calls the slot \a name of the main window with no argument.
    void call(const QString &name)
    {
        // invokeMethod() returns false when no invokable method of that name takes no arguments.
        // Without this check a renamed slot would look like an opener that rightly did nothing.
        QVERIFY2(QMetaObject::invokeMethod(m_main.get(), name.toLatin1().constData()),
                 qPrintable(name));
    }

private slots:
    // One row for each opener, named after its slot: 17 that work on graphs and the 14 analysis
    // openers, 31 in all.
    void graphOpenersDoNothingOnAWorksheet_data()
    {
        QTest::addColumn<QString>("opener");
        for (const char *name :
             {"showCurvesDialog", "showPlotDialog", "showCurvePlotDialog", "showGeneralPlotDialog",
              "showScaleDialog", "showAxisDialog", "showGridDialog", "showPlot3dDialog",
              "showTitleDialog", "showXAxisTitleDialog", "showYAxisTitleDialog",
              "showRightAxisTitleDialog", "showTopAxisTitleDialog", "showTextDialog",
              "showImageDialog", "showPlotGeometryDialog", "addFunctionCurve"})
            QTest::newRow(name) << QString::fromLatin1(name);
        for (const QString &name : analysisOpeners)
            QTest::newRow(qPrintable(name)) << name;
    }

    void graphOpenersDoNothingOnAWorksheet()
    {
        QFETCH(QString, opener);
        table();
        // Counted after the table is made, so that a difference can only come from the opener.
        const int before = dialogWindows();
        const MessageBoxRecorder boxes;
        // Nothing should need rejecting here. The answerer keeps an unexpected modal dialog from
        // blocking the run, and its seen() reports that there was one.
        const ModalDialogAnswerer answerer([](QDialog *dialog) { dialog->reject(); });
        call(opener);
        QVERIFY(eventsDelivered());
        QVERIFY(!answerer.seen());
        // On a worksheet the refusal is silent, unlike the warning box that a layer without
        // analysable curves gets.
        QCOMPARE(boxes.texts(), QStringList());
        QCOMPARE(dialogWindows(), before);
    }

    // These openers are called directly because their result is what counts, and call() discards
    // return values.
    void scaleOpenersGiveNothingOnAWorksheet()
    {
        table();
        QCOMPARE(m_main->showScaleDialog(), nullptr);
        QCOMPARE(m_main->showScalePageFromAxisDialog(0), nullptr);
        QCOMPARE(m_main->showAxisPageFromAxisDialog(2), nullptr);
    }

    // The expected text is the class name of the dialog; for an FFTDialog a space and its type()
    // follow, so the column FFT reads "FFTDialog 1".
    void worksheetOpenersOpenOnAWorksheet_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plot wizard") << "showPlotWizard"
                                     << "PlotWizard";
        QTest::newRow("column FFT") << "showFFTDialog"
                                    << "FFTDialog 1";
    }

    void worksheetOpenersOpenOnAWorksheet()
    {
        QFETCH(QString, opener);
        QFETCH(QString, shown);
        table();
        QString seen;
        const ModalDialogAnswerer answerer([&seen](QDialog *dialog) {
            seen = QLatin1String(dialog->metaObject()->className());
            if (const auto *fft = qobject_cast<FFTDialog *>(dialog))
                seen += QStringLiteral(" %1").arg(fft->type());
            dialog->reject();
        });
        call(opener);
        QVERIFY(answerer.seen());
        QCOMPARE(seen, shown);
    }

    // The QPointer becomes null once the dialog is destroyed, so the last check shows that closing
    // deletes the dialog and does not merely hide it. It polls because the deletion may come only
    // after control returns to the event loop.
    void functionDialogOpensOnAnyWindow()
    {
        table();
        QPointer<FunctionDialog> dialog = m_main->functionDialog();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        dialog->close();
        QTRY_VERIFY(dialog.isNull());
    }

    void pieLayerRefusesOnlyTheCurvesDialog()
    {
        Table *source = table();
        Graph *layer = onlyLayer();
        layer->plotPie(source, QStringLiteral("Table1_B"));
        QVERIFY(layer->isPiePlot());
        {
            // The inner block ends the recorder's life, so it covers the refused curves dialog and
            // not the two openers that follow.
            const MessageBoxRecorder boxes;
            const int before = dialogWindows();
            m_main->showCurvesDialog();
            QCOMPARE(boxes.texts(),
                     QStringList{"Error: This functionality is not available for pie plots!"});
            QCOMPARE(dialogWindows(), before);
        }
        // Counted anew for the openers that do work on a pie layer. The plot dialog is checked
        // while it is the only one shown; the options dialog then makes the total `before` + 2.
        const int before = dialogWindows();
        m_main->showPlotDialog();
        QCOMPARE(shownDialogs().size(), 1);
        QCOMPARE(QLatin1String(shownDialogs().first()->metaObject()->className()),
                 QLatin1String("PlotDialog"));
        QDialog *options = m_main->showScaleDialog();
        QVERIFY(options);
        QVERIFY(options->isVisible());
        QCOMPARE(dialogWindows(), before + 2);
    }

    // Sixteen openers, each tried on two kinds of layer, give 32 rows.
    void layersWithoutAnalysableCurvesGetTheWarning_data()
    {
        QTest::addColumn<bool>("spectrogram");
        QTest::addColumn<QString>("opener");
        for (const QString &name :
             analysisOpeners + QStringList{"showFFTDialog", "showFitDialog"}) {
            QTest::newRow(qPrintable(QStringLiteral("spectrogram, ") + name)) << true << name;
            QTest::newRow(qPrintable(QStringLiteral("one point, ") + name)) << false << name;
        }
    }

    void layersWithoutAnalysableCurvesGetTheWarning()
    {
        QFETCH(bool, spectrogram);
        QFETCH(QString, opener);
        // Neither layer is empty, which the checks on plotItem(0) and curves() confirm before the
        // opener runs. The spectrogram layer has an item that is no curve, and the other has a
        // curve of one point.
        if (spectrogram) {
            Matrix *matrix = rampMatrix();
            Graph *layer = onlyLayer();
            layer->plotSpectrogram(matrix, Graph::ColorMap);
            QVERIFY(layer->plotItem(0));
        } else {
            Table *source = table(1);
            Graph *layer = onlyLayer();
            QVERIFY(layer->insertCurve(source, QStringLiteral("Table1_B"), Graph::LineSymbols));
            QCOMPARE(layer->curves(), 1);
        }
        const int before = dialogWindows();
        const MessageBoxRecorder boxes;
        const ModalDialogAnswerer answerer([](QDialog *dialog) { dialog->reject(); });
        call(opener);
        QVERIFY(eventsDelivered());
        QVERIFY(!answerer.seen());
        // Exactly one warning is expected. A QMessageBox is a QDialog too, so the equal count
        // below also shows that no box is left behind.
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().icon, QMessageBox::Warning);
        QCOMPARE(dialogWindows(), before);
    }

    // The expected captions are the raw tab texts with their mnemonic ampersand. Grid and scale
    // lead to the same tab.
    void surfaceOptionsOpenOnTheTabOfTheCommand_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("tab");
        QTest::newRow("axis") << "showAxisDialog"
                              << "&Axis";
        QTest::newRow("title") << "showTitleDialog"
                               << "&Title";
        QTest::newRow("grid") << "showGridDialog"
                              << "&Scale";
        QTest::newRow("scale") << "showScaleDialog"
                               << "&Scale";
    }

    void surfaceOptionsOpenOnTheTabOfTheCommand()
    {
        QFETCH(QString, opener);
        QFETCH(QString, tab);
        QVERIFY(m_main->newPlot3D(QStringLiteral("x*y"), -1, 1, -1, 1, -1, 1));
        SeenDialog seen;
        const std::unique_ptr<ModalDialogAnswerer> answerer(seeing(seen));
        call(opener);
        QVERIFY(answerer->seen());
        QCOMPARE(seen.className, QStringLiteral("Plot3DDialog"));
        QCOMPARE(seen.tab, tab);
    }

    // A surface made from a formula has no source window, so its button is hidden and seeing()
    // leaves the caption empty.
    void surfaceOptionsShowTheSourceOfTheData_data()
    {
        QTest::addColumn<bool>("onMatrix");
        QTest::addColumn<QString>("button");
        QTest::newRow("matrix") << true << "&Matrix";
        QTest::newRow("formula") << false << "";
    }

    void surfaceOptionsShowTheSourceOfTheData()
    {
        QFETCH(bool, onMatrix);
        QFETCH(QString, button);
        if (onMatrix) {
            Matrix *matrix = rampMatrix();
            activate(matrix);
            m_main->plot3DMatrix(5);
        } else {
            QVERIFY(m_main->newPlot3D(QStringLiteral("x*y"), -1, 1, -1, 1, -1, 1));
        }
        // Makes sure the surface is the active window, since showPlot3dDialog() is given no window
        // to work on.
        QVERIFY(qobject_cast<Graph3D *>(m_main->workspace()->activeProjectWindow()));
        SeenDialog seen;
        const std::unique_ptr<ModalDialogAnswerer> answerer(seeing(seen));
        QVERIFY(m_main->showPlot3dDialog());
        QVERIFY(answerer->seen());
        QCOMPARE(seen.sourceButton, button);
    }

    // Growth and decay share ExpDecayDialog and differ in the type handed to it, -1 against 1.
    void exponentialOpenersPassTheirType_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<int>("type");
        QTest::newRow("growth") << "showExpGrowthDialog" << -1;
        QTest::newRow("decay") << "showExpDecayDialog" << 1;
    }

    void exponentialOpenersPassTheirType()
    {
        QFETCH(QString, opener);
        QFETCH(int, type);
        const ToolsGraphWindow graph(m_main.get());
        call(opener);
        // No answerer is needed: the dialog is modeless, so call() returns with it still open.
        const QList<QDialog *> shown = shownDialogs();
        QCOMPARE(shown.size(), 1);
        auto *dialog = qobject_cast<ExpDecayDialog *>(shown.first());
        QVERIFY(dialog);
        QCOMPARE(dialog->type(), type);
    }

    void curveRangeNeedsALayer()
    {
        const int before = dialogWindows();
        QCOMPARE(m_main->showCurveRangeDialog(nullptr, 0), nullptr);
        QCOMPARE(dialogWindows(), before);
    }

    void closingTheGraphWindowClosesItsDialogs()
    {
        const ToolsGraphWindow graph(m_main.get());
        m_main->showPlotDialog();
        m_main->showCurvesDialog();
        QVERIFY(m_main->showScaleDialog());
        m_main->showInterpolationDialog();
        QVERIFY(m_main->showCurveRangeDialog(graph.curves, 0));
        m_main->showFunctionDialog(graph.curves, 0);
        // Closing may destroy the dialogs, and a plain pointer would then dangle. The guarded ones
        // let the last loop accept a dialog that is either gone or hidden.
        QList<QPointer<QDialog>> open;
        QStringList kinds;
        for (QDialog *dialog : shownDialogs()) {
            open << dialog;
            kinds << QLatin1String(dialog->metaObject()->className());
        }
        // Sorted so that the comparison does not depend on the order in which the dialogs are
        // listed.
        kinds.sort();
        QCOMPARE(kinds, (QStringList{"AxesDialog", "CurveRangeDialog", "CurvesDialog",
                                     "FunctionDialog", "InterpolationDialog", "PlotDialog"}));
        // With the close question on, close() would wait for an answer that nobody gives.
        graph.window->setConfirmClose(false);
        graph.window->close();
        QVERIFY(eventsDelivered());
        QTRY_VERIFY(shownDialogs().isEmpty());
        for (const QPointer<QDialog> &dialog : open)
            QVERIFY(!dialog || !dialog->isVisible());
    }
};

QTEST_MAIN(TestApplicationWindowDialogOpeners)
#include "tst_ApplicationWindowDialogOpeners.moc"
