/*
 * Checks the layer arrangement dialog against a graph window that is really shown and holds real
 * layers. An Arrangement sets up window, layers and dialog; a test then fills in the form, presses
 * a button and compares the window with what was entered. The dialog's parent notes which layers
 * were to receive the graph defaults. Questions and error messages are caught by helper objects,
 * which have to be created before the click that may raise them.
 */
#include "common/MessageBoxAnswer.h"
#include "common/MessageBoxRecorder.h"
#include "dialogs/GraphPreferences.h"
#include "dialogs/LayerDialog.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

namespace {

// The main window's part: it records the layers it was asked to give the graph defaults.
struct PreferencesParent : QWidget, GraphPreferences {
    // Keeps the layers in the order of the calls, so a test can check both which layers were
    // passed and in what sequence. The pointers are not owned.
    void setPreferences(Graph *layer) override { layers << layer; }
    QList<Graph *> layers;
};

// A shown graph window of 600 x 500 with \a count layers, and its dialog, as the main window
// opens it: a child of the main window that deletes itself once closed.
struct Arrangement {
    explicit Arrangement(int count)
    {
        window.resize(600, 500);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (int i = 0; i < count; ++i)
            window.addLayer();
        // For two layers this gives two columns, the grid that tooLargeGridIsReported() expects to
        // find untouched.
        window.arrangeLayers(true, false);
        dialog = new LayerDialog(&parent);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        // Comes after the layers are arranged, because this call fills the form from the window as
        // it is at that moment.
        dialog->setMultiLayer(&window);
        dialog->show();
    }

    QSpinBox *box(const char *name) const
    {
        return dialog->findChild<QSpinBox *>(QLatin1String(name));
    }
    QComboBox *combo(const char *name) const
    {
        return dialog->findChild<QComboBox *>(QLatin1String(name));
    }
    QCheckBox *autoLayout() const
    {
        return dialog->findChild<QCheckBox *>(QStringLiteral("fitBox"));
    }
    // The title is compared as stored, ampersand included. The result is null when no group box
    // carries it.
    QGroupBox *group(const QString &title) const
    {
        for (QGroupBox *group : dialog->findChildren<QGroupBox *>())
            if (group->title() == title)
                return group;
        return nullptr;
    }
    QGroupBox *canvasSize() const { return group(QStringLiteral("&Layer Canvas Size")); }
    void click(const char *button) const
    {
        dialog->findChild<QPushButton *>(QLatin1String(button))->click();
    }
    bool closed() const
    {
        // A dialog with WA_DeleteOnClose is deleted by a posted event, which would otherwise wait
        // for the event loop. Delivering that event here makes the pointer null at once if the
        // dialog was closed, and changes nothing if it is still open.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return dialog.isNull();
    }

    // Margins left, right, top, bottom, then the row and the column gap.
    QList<int> spacing() const
    {
        // The row gap comes before the column gap, in the same order as the values set by
        // changeSpacing(), which therefore read back as 15, 20, 25, 30, 35, 40.
        return {window.leftMargin(),   window.rightMargin(), window.topMargin(),
                window.bottomMargin(), window.rowsSpacing(), window.colsSpacing()};
    }
    // Form values that differ from the window's own.
    void changeSpacing() const
    {
        box("boxLeftSpace")->setValue(15);
        box("boxRightSpace")->setValue(20);
        box("boxTopSpace")->setValue(25);
        box("boxBottomSpace")->setValue(30);
        box("boxRowsGap")->setValue(35);
        box("boxColsGap")->setValue(40);
    }

    // Owns the dialog as its QWidget parent, so a dialog that a test leaves open is deleted along
    // with it. Being declared first, it is destroyed last.
    PreferencesParent parent;
    MultiLayer window{QStringLiteral("Graph1")};
    // Turns null by itself when the dialog is deleted, which is what closed() tests.
    QPointer<LayerDialog> dialog;
};

} // namespace

class TestLayerDialog : public QObject
{
    Q_OBJECT

private slots:
    void controlsKeepTheirLimits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("suffix");
        // The number of layers may go down to 0, which removes them all, whereas a grid needs at
        // least one column and one row.
        QTest::newRow("number") << "boxLayers" << 0 << 100 << 1 << "";
        QTest::newRow("columns") << "boxX" << 1 << 100 << 1 << "";
        QTest::newRow("rows") << "boxY" << 1 << 100 << 1 << "";
        QTest::newRow("width") << "boxCanvasWidth" << 0 << 10000 << 50 << " pixels";
        QTest::newRow("height") << "boxCanvasHeight" << 0 << 10000 << 50 << " pixels";
        QTest::newRow("columns gap") << "boxColsGap" << 0 << 1000 << 5 << " pixels";
        QTest::newRow("rows gap") << "boxRowsGap" << 0 << 1000 << 5 << " pixels";
        QTest::newRow("left margin") << "boxLeftSpace" << 0 << 1000 << 5 << " pixels";
        QTest::newRow("right margin") << "boxRightSpace" << 0 << 1000 << 5 << " pixels";
        QTest::newRow("top margin") << "boxTopSpace" << 0 << 1000 << 5 << " pixels";
        QTest::newRow("bottom margin") << "boxBottomSpace" << 0 << 1000 << 5 << " pixels";
    }

    void controlsKeepTheirLimits()
    {
        QFETCH(QString, name);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, step);
        QFETCH(QString, suffix);
        // No window is set here, so the limits have to come from the dialog itself.
        LayerDialog dialog;
        const auto *box = dialog.findChild<QSpinBox *>(name);
        // Reports a missing box as a failure before the pointer is used.
        QVERIFY(box);
        QCOMPARE(box->minimum(), minimum);
        QCOMPARE(box->maximum(), maximum);
        QCOMPARE(box->singleStep(), step);
        QCOMPARE(box->suffix(), suffix);
    }

    void formShowsTheWindowsLayout()
    {
        Arrangement a(3);
        a.window.setCols(3);
        a.window.setRows(1);
        // The margins go in as left, right, top, bottom and the spacing as rows, then columns. The
        // values differ from one another, so two swapped boxes would be noticed.
        a.window.setMargins(11, 12, 13, 14);
        a.window.setSpacing(21, 22);
        a.window.setLayerCanvasSize(250, 150);
        a.window.setAlignement(2, 1);
        // The form was filled before these changes, so the window has to be set again for them to
        // appear.
        a.dialog->setMultiLayer(&a.window);
        QCOMPARE(a.dialog->windowTitle(), QStringLiteral("Arrange Layers"));
        const QList<QPair<const char *, int>> shown = {{"boxLayers", 3},
                                                       {"boxX", 3},
                                                       {"boxY", 1},
                                                       {"boxCanvasWidth", 250},
                                                       {"boxCanvasHeight", 150},
                                                       {"boxColsGap", 22},
                                                       {"boxRowsGap", 21},
                                                       {"boxLeftSpace", 11},
                                                       {"boxRightSpace", 12},
                                                       {"boxTopSpace", 13},
                                                       {"boxBottomSpace", 14}};
        // The box name is passed as the failure message, since the condition alone would not tell
        // which box is wrong.
        for (const auto &[name, value] : shown)
            QVERIFY2(a.box(name)->value() == value, name);
        QCOMPARE(a.combo("alignHorBox")->currentText(), QStringLiteral("Right"));
        QCOMPARE(a.combo("alignVertBox")->currentText(), QStringLiteral("Top"));
        QVERIFY(!a.autoLayout()->isChecked());
        QCOMPARE(a.autoLayout()->text(), QStringLiteral("Automatic &layout"));
        QVERIFY(a.canvasSize()->isCheckable());
        // The size is shown in the boxes, yet the group stays unticked: showing a canvas size does
        // not mean that it will be imposed.
        QVERIFY(!a.canvasSize()->isChecked());
    }

    void applyLaysTheLayersOutWithTheForm()
    {
        // Four layers fill the grid of two columns and two rows entered below exactly.
        Arrangement a(4);
        a.box("boxX")->setValue(2);
        a.box("boxY")->setValue(2);
        a.changeSpacing();
        a.combo("alignHorBox")->setCurrentIndex(1);
        a.combo("alignVertBox")->setCurrentIndex(2);
        a.click("buttonApply");
        QCOMPARE(a.window.getCols(), 2);
        QCOMPARE(a.window.getRows(), 2);
        QCOMPARE(a.spacing(), (QList<int>{15, 20, 25, 30, 35, 40}));
        QCOMPARE(a.window.horizontalAlignement(), 1);
        QCOMPARE(a.window.verticalAlignement(), 2);
        // Two layers side by side, the second row below the first.
        QCOMPARE(a.window.layerAt(1)->pos(), QPoint(15, 25));
        // Layers count from 1 and run along a row first: layer 2 shares the top margin of 25 with
        // layer 1, and layer 3 starts the next row.
        QCOMPARE(a.window.layerAt(2)->y(), 25);
        // QRect::bottom() is the last row of pixels inside the rectangle. A layer 200 high at y 25
        // has its bottom at 224, so with a row gap of 35 the next row may start at 259 or lower.
        QVERIFY(a.window.layerAt(3)->y() >= a.window.layerAt(1)->geometry().bottom() + 35);
        // The boxes show the canvas size the layout computed.
        QCOMPARE(a.box("boxCanvasWidth")->value(), a.window.layerCanvasSize().width());
        QCOMPARE(a.box("boxCanvasHeight")->value(), a.window.layerCanvasSize().height());
        // Apply leaves the dialog open, unlike Ok.
        QVERIFY(!a.closed());
    }

    // Nothing changes before the question is answered with "&Continue".
    void loweringTheNumberAsksFirst_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("layers");
        // Continuing leaves the 2 layers asked for; the other two answers keep all 4.
        QTest::newRow("continue") << "&Continue" << 2;
        QTest::newRow("cancel") << "&Cancel" << 4;
        QTest::newRow("escape") << "" << 4;
    }

    void loweringTheNumberAsksFirst()
    {
        QFETCH(QString, answer);
        QFETCH(int, layers);
        Arrangement a(4);
        const QList<int> spacing = a.spacing();
        a.box("boxLayers")->setValue(2);
        a.changeSpacing();
        // Has to exist before the click, because the question is asked while the click is still
        // being handled.
        MessageBoxAnswer question(answer);
        a.click("buttonApply");
        QVERIFY(question.answered);
        QCOMPARE(question.icon, QMessageBox::Question);
        QCOMPARE(question.title, QStringLiteral("Delete Layers?"));
        // The text gives the number of layers that will go, 4 - 2 = 2, not the number that will
        // remain.
        QCOMPARE(question.text,
                 QStringLiteral("You are about to delete 2 existing layers.\n"
                                "Are you sure you want to continue this operation?"));
        QCOMPARE(question.buttons, (QStringList{"&Continue", "&Cancel"}));
        QCOMPARE(question.defaultButton, QStringLiteral("&Continue"));
        QCOMPARE(question.escapeButton, QStringLiteral("&Cancel"));
        QCOMPARE(a.window.layers(), layers);
        // The two sides are both truth values: the spacing must be unchanged exactly when the 4
        // layers were kept. After "&Continue" the new spacing must have been applied as well.
        QCOMPARE(a.spacing() == spacing, layers == 4);
        // No layer was added, so no defaults may have been asked for.
        QVERIFY(a.parent.layers.isEmpty());
    }

    void raisingTheNumberGivesTheNewLayersTheDefaults()
    {
        Arrangement a(2);
        a.box("boxLayers")->setValue(4);
        a.box("boxX")->setValue(2);
        a.box("boxY")->setValue(2);
        MessageBoxAnswer question;
        a.click("buttonApply");
        // Handles events that the click left in the queue before the checks look at the outcome.
        QCoreApplication::processEvents();
        QVERIFY(!question.answered);
        QCOMPARE(a.window.layers(), 4);
        // The two layers that were there already are left out, and the new ones are passed in the
        // order of their numbers.
        QCOMPARE(a.parent.layers, (QList<Graph *>{a.window.layerAt(3), a.window.layerAt(4)}));
        QCOMPARE(a.window.getRows(), 2);
    }

    void numberZeroRemovesAllAndChangesNothingElse()
    {
        Arrangement a(3);
        const QList<int> spacing = a.spacing();
        // Read from the window instead of written as a number, so the test does not depend on how
        // three layers are arranged at first.
        const int cols = a.window.getCols();
        a.box("boxLayers")->setValue(0);
        a.box("boxX")->setValue(1);
        a.changeSpacing();
        MessageBoxAnswer question(QStringLiteral("&Continue"));
        a.click("buttonApply");
        QVERIFY(question.answered);
        // Takes the first line only; the full wording is checked in loweringTheNumberAsksFirst().
        QCOMPARE(question.text.section('\n', 0, 0),
                 QStringLiteral("You are about to delete 3 existing layers."));
        QCOMPARE(a.window.layers(), 0);
        QVERIFY(a.window.layerList().isEmpty());
        // The column box said 1 and the spacing boxes were all changed, but with no layers left
        // the rest of the form must not reach the window.
        QCOMPARE(a.window.getCols(), cols);
        QCOMPARE(a.spacing(), spacing);
    }

    void automaticLayoutChoosesTheGrid()
    {
        Arrangement a(5);
        a.box("boxX")->setValue(5);
        a.box("boxY")->setValue(5);
        // From here on the grid and canvas size boxes are locked, so the 5 by 5 entered above must
        // not be used.
        a.autoLayout()->setChecked(true);
        QVERIFY(!a.box("boxX")->isEnabled());
        QVERIFY(!a.box("boxY")->isEnabled());
        QVERIFY(!a.box("boxCanvasWidth")->isEnabled());
        MessageBoxRecorder errors;
        a.click("buttonApply");
        QVERIFY(errors.boxes.isEmpty());
        // Five layers go into 3 columns and 2 rows, which leaves one of the 6 cells empty.
        QCOMPARE(a.window.getCols(), 3);
        QCOMPARE(a.window.getRows(), 2);
        // The form takes over the grid that was chosen, so unticking the box afterwards starts
        // from the real layout.
        QCOMPARE(a.box("boxX")->value(), 3);
        QCOMPARE(a.box("boxY")->value(), 2);
        a.autoLayout()->setChecked(false);
        QVERIFY(a.box("boxX")->isEnabled());
        QVERIFY(a.canvasSize()->isEnabled());
    }

    void checkedCanvasSizeSizesTheLayers()
    {
        Arrangement a(2);
        a.box("boxX")->setValue(2);
        // Ticking the group makes the entered size binding; unticked, the boxes only show what the
        // layout computed.
        a.canvasSize()->setChecked(true);
        a.box("boxCanvasWidth")->setValue(200);
        a.box("boxCanvasHeight")->setValue(150);
        a.click("buttonApply");
        QCOMPARE(a.window.layerCanvasSize(), QSize(200, 150));
        QCOMPARE(a.box("boxCanvasWidth")->value(), 200);
        // The window fits around the layers, keeping the right and bottom margins.
        const QRect layers =
            a.window.layerAt(1)->geometry().united(a.window.layerAt(2)->geometry());
        QCOMPARE(a.window.size(), layers.size() + QSize(5, 5 + 20));
    }

    // The layer count changes first; the layout stays as it was.
    void tooLargeGridIsReported_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("focus");
        // With 3 layers both 4 columns and 4 rows are too many, but only the columns are reported,
        // so they are checked first.
        QTest::newRow("columns")
            << 4 << 4
            << "Columns input error: The number of columns you've entered is greater than the "
               "number of graphs (3)!"
            << "boxX";
        // Three columns equal the number of layers and pass, which lets the check reach the 4
        // rows.
        QTest::newRow("rows")
            << 3 << 4
            << "Rows input error: The number of rows you've entered is greater than the number "
               "of graphs (3)!"
            << "boxY";
    }

    void tooLargeGridIsReported()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(QString, report);
        QFETCH(QString, focus);
        Arrangement a(2);
        const QList<int> spacing = a.spacing();
        // One layer more than the window holds, so the 3 in the message is the new count, not the
        // old one.
        a.box("boxLayers")->setValue(3);
        a.box("boxX")->setValue(columns);
        a.box("boxY")->setValue(rows);
        a.changeSpacing();
        MessageBoxRecorder errors;
        a.click("buttonApply");
        QCOMPARE(errors.texts(), QStringList{report});
        QCOMPARE(errors.boxes.first().parent, nullptr);
        // The focus goes to the box that has to be corrected.
        QCOMPARE(a.dialog->focusWidget()->objectName(), focus);
        QCOMPARE(a.window.layers(), 3);
        // The added layer has already received its defaults by the time the grid is refused.
        QCOMPARE(a.parent.layers.size(), 1);
        QCOMPARE(a.window.getCols(), 2);
        QCOMPARE(a.spacing(), spacing);
    }

    void okAppliesAndCloses_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("errors");
        QTest::newRow("valid") << 2 << 0;
        // Three columns for two layers is one too many, so one error is expected. Ok still closes
        // the dialog, and the top margin keeps its 5.
        QTest::newRow("input error") << 3 << 1;
    }

    void okAppliesAndCloses()
    {
        QFETCH(int, columns);
        QFETCH(int, errors);
        Arrangement a(2);
        a.box("boxX")->setValue(columns);
        a.box("boxTopSpace")->setValue(40);
        MessageBoxRecorder recorder;
        a.click("buttonOk");
        QCOMPARE(recorder.boxes.size(), errors);
        QCOMPARE(a.window.topMargin(), errors ? 5 : 40);
        QVERIFY(a.closed());
    }

    void cancelClosesWithoutApplying()
    {
        Arrangement a(2);
        // Lowering the number would raise a question on Apply; Cancel has to drop it along with
        // the margin.
        a.box("boxLayers")->setValue(1);
        a.box("boxTopSpace")->setValue(40);
        a.click("buttonCancel");
        QVERIFY(a.closed());
        QCOMPARE(a.window.layers(), 2);
        QCOMPARE(a.window.topMargin(), 5);
    }
};

QTEST_MAIN(TestLayerDialog)
#include "tst_LayerDialog.moc"
