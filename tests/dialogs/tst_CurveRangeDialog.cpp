/*
 * Drives the plot range dialog of a curve through the real main window: a worksheet is plotted as
 * two curves, the dialog is opened from the curve menu's action, its controls are found by their
 * visible texts, and the curves' row ranges are read back afterwards. The dialog counts rows from
 * one, the curves from zero. The last two tests turn to modal choosers, for a data set and for the
 * matrix of a 3D plot, which are answered by a callback installed before the call that opens them.
 * The graph window made in init() is the state the helpers work on.
 */
#include "app/ApplicationWindow.h"
#include "common/DialogControls.h"
#include "common/MainWindowTest.h"
#include "common/ModalDialogAnswerer.h"
#include "core/column/Column.h"
#include "dialogs/CurveRangeDialog.h"
#include "matrix/Matrix.h"
#include "plot2d/DataCurve.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "plot3d/Graph3D.h"
#include "table/Table.h"
#include "widgets/Workspace.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

namespace {

// Rows 0 to 29 in the curves appear as 1 to 30 in the dialog.
constexpr int rows = 30;

QSpinBox *spinBox(const QDialog *dialog, const QString &label)
{
    return labelledControl<QSpinBox>(dialog, label);
}

QPushButton *button(const QDialog *dialog, const QString &text)
{
    return buttonWithText(dialog, text);
}

bool shows(const QDialog *dialog, const QString &text)
{
    // The whole text of a label has to match, so a name embedded in a longer label does not count.
    for (const QLabel *label : dialog->findChildren<QLabel *>()) {
        if (label->text() == text)
            return true;
    }
    return false;
}

} // namespace

class TestCurveRangeDialog : public MainWindowTest
{
    Q_OBJECT

private:
    MultiLayer *m_graph = nullptr;

    Graph *layer() const { return m_graph->activeGraph(); }
    DataCurve *dataCurve(int index) const
    {
        // Gives null for a curve of another class, so use it only on the indexes of the
        // worksheet's own curves.
        return dynamic_cast<DataCurve *>(layer()->curve(index));
    }
    void activate(MyWidget *window) { m_main->workspace()->setActiveSubWindow(window->frame()); }

    //! The worksheet Data of 30 rows, x and two Y columns, plotted whole in one graph window.
    void plotFixture()
    {
        QVector<double> x;
        for (int row = 0; row < rows; ++row)
            x << row;
        auto *xColumn = new Column(QStringLiteral("x"), x);
        xColumn->setPlotDesignation(Kelvaro::X);
        QList<Column *> columns{xColumn};
        for (const char *name : {"a", "b"}) {
            columns << new Column(QLatin1String(name), x);
            columns.last()->setPlotDesignation(Kelvaro::Y);
        }
        Table *table = m_main->newTable(QStringLiteral("Data"), QString(), columns);
        // The order of the names fixes the indexes used throughout: Data_a is curve 0 and Data_b
        // is curve 1.
        m_graph = m_main->multilayerPlot(table, {"Data_a", "Data_b"}, Graph::Line);
        QVERIFY(m_graph);
        activate(m_graph);
    }

    //! The range dialog that the curve menu's "Edit &Range..." opens for the curve at \a index.
    CurveRangeDialog *editRange(int index)
    {
        // The action carries the curve's key, not its index. trigger() runs the connected slots at
        // once, so the key has to be set first.
        m_main->actionEditCurveRange->setData(layer()->curveKey(index));
        m_main->actionEditCurveRange->trigger();
        const QList<CurveRangeDialog *> open = m_main->findChildren<CurveRangeDialog *>();
        // A second dialog or a hidden one also gives null, so the caller's QVERIFY catches both.
        return open.size() == 1 && open.first()->isVisible() ? open.first() : nullptr;
    }

private slots:
    void init()
    {
        MainWindowTest::init();
        // A failed check in the base only returns from the base's init(), so it is looked up here
        // before the main window is used.
        if (QTest::currentTestFailed())
            return;
        plotFixture();
    }

    void cleanup()
    {
        MainWindowTest::cleanup();
        m_graph = nullptr;
    }

    void editRangeOpensTheDialogOfThatCurve()
    {
        // The second curve is taken because a dialog that fell back on the first would show
        // Data_a.
        CurveRangeDialog *dialog = editRange(1);
        QVERIFY(dialog);
        QVERIFY(!dialog->isModal());
        QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Plot range"));
        QVERIFY(shows(dialog, QStringLiteral("Data_b")));
    }

    void theRowsAreShownFromOneAndBoundedByTheWorksheet()
    {
        CurveRangeDialog *dialog = editRange(0);
        QVERIFY(dialog);
        for (const char *label : {"From row number", "To row number"}) {
            const QSpinBox *box = spinBox(dialog, QLatin1String(label));
            QVERIFY(box);
            QCOMPARE(box->minimum(), 1);
            QCOMPARE(box->maximum(), rows);
        }
        QCOMPARE(spinBox(dialog, QStringLiteral("From row number"))->value(), 1);
        QCOMPARE(spinBox(dialog, QStringLiteral("To row number"))->value(), rows);
    }

    void reversedRowsAreSetInOrder()
    {
        // The dialog deletes itself on closing; the QPointer then turns null, which is what the
        // QTRY_VERIFY below waits for.
        QPointer<CurveRangeDialog> dialog = editRange(0);
        QVERIFY(dialog);
        spinBox(dialog, QStringLiteral("From row number"))->setValue(10);
        spinBox(dialog, QStringLiteral("To row number"))->setValue(3);
        button(dialog, QStringLiteral("&OK"))->click();
        QTRY_VERIFY(dialog.isNull());
        // From 10 to 3 becomes rows 3 to 10, which is 2 to 9 counted from zero, thus 9 - 2 + 1 = 8
        // points. The other curve keeps its last row, 29.
        QCOMPARE(dataCurve(0)->startRow(), 2);
        QCOMPARE(dataCurve(0)->endRow(), 9);
        QCOMPARE(int(dataCurve(0)->dataSize()), 8);
        QCOMPARE(dataCurve(1)->endRow(), rows - 1);
    }

    void closeChangesNothing()
    {
        QPointer<CurveRangeDialog> dialog = editRange(0);
        QVERIFY(dialog);
        spinBox(dialog, QStringLiteral("From row number"))->setValue(5);
        button(dialog, QStringLiteral("&Close"))->click();
        QTRY_VERIFY(dialog.isNull());
        // Had the 5 been applied, the start row would be 4.
        QCOMPARE(dataCurve(0)->startRow(), 0);
    }

    void withoutALayerNothingOpens()
    {
        QCOMPARE(m_main->showCurveRangeDialog(nullptr, 0), nullptr);
        QVERIFY(m_main->findChildren<CurveRangeDialog *>().isEmpty());
    }

    void aCurveRemovedMeanwhileIsLeftAlone()
    {
        QPointer<CurveRangeDialog> dialog = editRange(1);
        QVERIFY(dialog);
        // The dialog is not modal, so its curve can go while it is open. OK must then not fall
        // back on the remaining curve, whose start row would become 3.
        layer()->removeCurve(1);
        spinBox(dialog, QStringLiteral("From row number"))->setValue(4);
        button(dialog, QStringLiteral("&OK"))->click();
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(layer()->curves(), 1);
        QCOMPARE(dataCurve(0)->startRow(), 0);
        QCOMPARE(dataCurve(0)->endRow(), rows - 1);
    }

    void closingTheGraphWindowClosesTheDialog()
    {
        QPointer<CurveRangeDialog> dialog = editRange(0);
        QVERIFY(dialog);
        // Keeps the close from asking for confirmation, which would wait for an answer.
        m_graph->setConfirmClose(false);
        m_graph->frame()->close();
        QTRY_VERIFY(dialog.isNull());
    }

    void theDataSetDialogListsTheAnalysableCurvesInLayerOrder()
    {
        Table *table = layer()->curve(0) ? dataCurve(0)->table() : nullptr;
        QVERIFY(table);
        // Error bars become a further item of the layer, which the list of data sets has to leave
        // out.
        QVERIFY(layer()->addErrorBars(QStringLiteral("Data_a"), table, QStringLiteral("Data_b")));
        QStringList offered;
        QString current;
        // Installed before the dialog opens, because showDataSetDialog() does not return until the
        // dialog is closed; reject() ends it without a choice.
        const ModalDialogAnswerer answerer([&](QDialog *dialog) {
            if (const auto *names = dialog->findChild<QComboBox *>()) {
                for (int i = 0; i < names->count(); ++i)
                    offered << names->itemText(i);
                current = names->currentText();
            }
            dialog->reject();
        });
        m_main->showDataSetDialog(QStringLiteral("fitLinear"));
        QVERIFY(answerer.seen());
        QCOMPARE(offered, (QStringList{"Data_a", "Data_b"}));
        QCOMPARE(current, QStringLiteral("Data_a"));
    }

    void changingTheMatrixOfA3DPlotStartsOnItsOwn()
    {
        Matrix *first = m_main->newMatrix(4, 4);
        Matrix *second = m_main->newMatrix(4, 4);
        // The plot is made from the active matrix. Taking the second one tells a proper
        // preselection from a box that merely starts on its first entry.
        activate(second);
        m_main->plot3DPolygons();
        Graph3D *plot = nullptr;
        for (MyWidget *window : m_main->windowsList()) {
            if (auto *candidate = qobject_cast<Graph3D *>(window))
                plot = candidate;
        }
        QVERIFY(plot);
        activate(plot);
        QString current;
        QString title;
        const ModalDialogAnswerer answerer([&](QDialog *dialog) {
            title = dialog->windowTitle();
            if (const auto *names = dialog->findChild<QComboBox *>())
                current = names->currentText();
            dialog->reject();
        });
        m_main->change3DMatrix();
        QVERIFY(answerer.seen());
        QCOMPARE(title, QStringLiteral("Choose matrix to plot"));
        QCOMPARE(current, second->name());
        // With equal names the comparison above would prove nothing.
        QVERIFY(current != first->name());
    }
};

// The class with Q_OBJECT is declared in a source file, so its moc output has to be included after
// it.
QTEST_MAIN(TestCurveRangeDialog)
#include "tst_CurveRangeDialog.moc"
