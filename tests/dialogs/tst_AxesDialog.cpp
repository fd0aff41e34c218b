/*
 * Drives the general plot options dialog through a real main window and checks what reaches the
 * graph layer. Before each test, init() creates one graph window with known scales. The test then
 * opens the dialog by a user action or an opener, edits controls found by object name, and
 * compares the layer with the expected values or with a snapshot taken beforehand. Three axis
 * numberings meet here: the scale position given to the openers (0 bottom, 1 top, 2 left, 3
 * right), the row in the dialog's lists (0 bottom, 1 left, 3 right) and the QwtPlot axis id used
 * on the layer.
 */
#include "app/ApplicationWindow.h"
#include "common/LetteredWorksheet.h"
#include "common/MainWindowTest.h"
#include "common/MessageBoxRecorder.h"
#include "common/ModalDialogAnswerer.h"
#include "dialogs/AxesDialog.h"
#include "plot2d/Graph.h"
#include "plot2d/Grid.h"
#include "plot2d/MultiLayer.h"
#include "plot2d/Plot.h"
#include "plot3d/Graph3D.h"
#include "table/Table.h"
#include "widgets/ColorButton.h"
#include "widgets/Workspace.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>

#include <qwt_scale_div.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_engine.h>
#include <qwt_scale_widget.h>
#include <qwt_transform.h>

#include <functional>
#include <memory>

namespace {

//! What the user does to ask for the dialog, on the main window and its one graph window.
struct Trigger {
    // Doubles as the name of the test row. surfacePlotGetsItsOwnOptions_data() picks its rows by
    // the prefix "Format", so renaming a menu trigger can drop it from that test.
    const char *name;
    // Gets both windows because a request starts either at the graph window or at a menu action of
    // the main window.
    std::function<void(ApplicationWindow *, MultiLayer *)> run;
    //! The page the dialog opens on, and the current row of that page's list.
    const char *page;
    // A row of the list, not a scale position: the left axis is position 2 but row 1.
    int row;
};

// Sends real mouse events to the scale widget instead of emitting the window's signal, so the
// event handling on the way to the dialog is tested too.
void doubleClickBottomAxis(ApplicationWindow *, MultiLayer *window)
{
    // QwtPlot ids are used on the plot itself, unlike the positions that the window's signals
    // carry.
    QwtScaleWidget *scale = window->activeGraph()->plotWidget()->axisWidget(QwtPlot::xBottom);
    // The point is in the widget's own coordinates: halfway along the axis and 4 pixels below its
    // top edge, which is the edge next to the canvas.
    QTest::mouseDClick(scale, Qt::LeftButton, {}, QPoint(scale->width() / 2, 4));
}

// The order matters: nothingOpensOnAWorksheet_data() starts at index 1 to leave out the mouse
// double click, so that entry has to stay first. The signals carry scale positions, which is why
// the left axis emits 2 and expects row 1.
const Trigger triggers[] = {
    {"double click on the bottom axis", doubleClickBottomAxis, "Scale", 0},
    {"double click on the right axis",
     [](ApplicationWindow *, MultiLayer *window) { emit window->showScaleDialog(3); }, "Scale", 3},
    {"axis properties of the bottom axis",
     [](ApplicationWindow *, MultiLayer *window) { emit window->showAxisDialog(0); }, "Axis", 0},
    {"axis properties of the left axis",
     [](ApplicationWindow *, MultiLayer *window) { emit window->showAxisDialog(2); }, "Axis", 1},
    {"Format > Scales",
     [](ApplicationWindow *main, MultiLayer *) { main->actionShowScaleDialog->trigger(); }, "Scale",
     0},
    {"Format > Axes",
     [](ApplicationWindow *main, MultiLayer *) { main->actionShowAxisDialog->trigger(); }, "Axis",
     0},
    {"Format > Grid",
     [](ApplicationWindow *main, MultiLayer *) { main->actionShowGridDialog->trigger(); }, "Grid",
     0},
};

// Finds a control anywhere below the dialog by its object name and type. A name that exists with
// another widget type counts as not found.
template <class Widget>
Widget *control(const AxesDialog *dialog, const char *name)
{
    auto *widget = dialog->findChild<Widget *>(QLatin1String(name));
    // Callers use the result without a check of their own, so this message tells which name went
    // wrong.
    if (!widget)
        qWarning("no control %s", name);
    return widget;
}

// Takes the first tab widget found below the dialog, so the helpers rely on the dialog's pages
// being the tabs it finds.
QTabWidget *tabs(const AxesDialog *dialog)
{
    return dialog->findChild<QTabWidget *>();
}

QString currentPage(const AxesDialog *dialog)
{
    return tabs(dialog)->tabText(tabs(dialog)->currentIndex());
}

// Goes by the tab's text, so the tests don't depend on the order of the pages. A text that matches
// no tab leaves the current page as it is, which a test notices only through its later checks.
void showPage(const AxesDialog *dialog, const QString &page)
{
    for (int index = 0; index < tabs(dialog)->count(); ++index) {
        if (tabs(dialog)->tabText(index) == page)
            tabs(dialog)->setCurrentIndex(index);
    }
}

//! The list of the Scale, Axis or Grid page.
QListWidget *pageList(const AxesDialog *dialog, const QString &page)
{
    // Any page other than Scale and Axis gets the grid list, a misspelt name included.
    const char *name = page == QLatin1String("Scale")  ? "scaleAxesList"
                       : page == QLatin1String("Axis") ? "axesList"
                                                       : "gridList";
    return control<QListWidget>(dialog, name);
}

void click(const AxesDialog *dialog, const char *button)
{
    // QPushButton::click() does nothing on a disabled button and otherwise runs the connected
    // slots before it returns, so results can be checked on the next line.
    control<QPushButton>(dialog, button)->click();
}

//! What the Scale page may change of an axis: its bounds, step, tick counts, type and
//! direction.
struct ScaleState {
    // Copies the values out of the plot, so an object made before an action can be compared with
    // one made after it. The axis is a QwtPlot id, not a scale position.
    explicit ScaleState(const Graph *layer, int axis)
    {
        const Plot *plot = layer->plotWidget();
        const QwtScaleDiv &division = plot->axisScaleDiv(axis);
        lower = division.lowerBound();
        upper = division.upperBound();
        step = layer->axisStep(axis);
        majors = plot->axisMaxMajor(axis);
        minors = plot->axisMaxMinor(axis);
        const QwtScaleEngine *engine = plot->axisScaleEngine(axis);
        inverted = engine->testAttribute(QwtScaleEngine::Inverted);
        // transformation() hands over a new object that the caller owns, hence the unique_ptr. An
        // engine without a transformation gives null; the cast then gives null too and the scale
        // counts as linear.
        const std::unique_ptr<QwtTransform> transform(engine->transformation());
        logarithmic = dynamic_cast<const QwtLogTransform *>(transform.get()) != nullptr;
    }
    bool operator==(const ScaleState &other) const
    {
        // The doubles are compared exactly on purpose: the operator serves to show that a refused
        // input left the axis untouched, not that two scales are about equal.
        return lower == other.lower && upper == other.upper && step == other.step
               && majors == other.majors && minors == other.minors && inverted == other.inverted
               && logarithmic == other.logarithmic;
    }

    double lower;
    double upper;
    double step;
    int majors;
    int minors;
    bool inverted;
    bool logarithmic;
};

// Lists the entries in their order, so a comparison with a QStringList checks the order and the
// count as well as the texts.
QStringList items(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

//! Chooses the entry \a text of \a box as a pick from its list does.
void choose(QComboBox *box, const QString &text)
{
    const int index = box->findText(text);
    // QVERIFY2 returns from this helper only. The test is marked as failed, but its function goes
    // on after the call.
    QVERIFY2(index >= 0, qPrintable(text));
    // Setting the index in code doesn't emit activated(), which Qt keeps for picks by the user, so
    // the signal is emitted by hand. It goes out even if the entry was already current, as it does
    // when a user picks the same entry again; the tests of unchanged input depend on that.
    box->setCurrentIndex(index);
    emit box->activated(index);
}

//! What the Axis page may change of an axis.
struct AxisState {
    // Reads the per-axis lists with value(), which gives a default for an index out of range where
    // at() would assert. The axis title isn't part of the snapshot, so tests that care about it
    // compare it separately.
    explicit AxisState(const Graph *layer, int axis)
        : shown(layer->plotWidget()->axisEnabled(axis)),
          type(layer->axesType().value(axis)),
          formatInfo(layer->axisFormatInfo(axis)),
          formula(layer->getAxesFormulas().value(axis)),
          format(layer->plotWidget()->axisLabelFormat(axis)),
          precision(layer->plotWidget()->axisLabelPrecision(axis)),
          majorTicks(layer->plotWidget()->getMajorTicksType().value(axis)),
          baseline(layer->axesBaseline().value(axis))
    { }
    // True only if each recorded property is the same, so one comparison covers the settings that
    // a refused or unedited page must leave alone.
    bool operator==(const AxisState &other) const
    {
        return shown == other.shown && type == other.type && formatInfo == other.formatInfo
               && formula == other.formula && format == other.format && precision == other.precision
               && majorTicks == other.majorTicks && baseline == other.baseline;
    }

    bool shown;
    int type;
    QString formatInfo;
    QString formula;
    int format;
    int precision;
    int majorTicks;
    int baseline;
};

} // namespace

class TestAxesDialog : public MainWindowTest
{
    Q_OBJECT

private:
    // Borrowed pointers that init() sets for each test and cleanup() clears. The layer is the
    // active one of the window at the time of init().
    MultiLayer *m_window = nullptr;
    Graph *m_layer = nullptr;

    //! The dialogs that the openers left open.
    QList<AxesDialog *> openDialogs() const
    {
        // Filters by visibility because a closed dialog isn't deleted on close and can still be a
        // child of the main window.
        QList<AxesDialog *> open;
        for (AxesDialog *dialog : m_main->findChildren<AxesDialog *>()) {
            if (dialog->isVisible())
                open << dialog;
        }
        return open;
    }

    //! The dialog of the fixture layer as a double click on the axis at scale \a position
    //! opens it, active.
    AxesDialog *openOnScalePage(int position = 0)
    {
        return active(m_main->showScalePageFromAxisDialog(position));
    }
    //! The same for the axis's properties.
    AxesDialog *openOnAxisPage(int position = 0)
    {
        return active(m_main->showAxisPageFromAxisDialog(position));
    }

    // Returns null both when the opener gave no axes dialog and when the dialog didn't become
    // active in time, so one QVERIFY(dialog) in the test covers both. The wait is needed because
    // the focus checks and key presses that follow work on the active window.
    static AxesDialog *active(QDialog *opened)
    {
        auto *dialog = qobject_cast<AxesDialog *>(opened);
        if (dialog && !QTest::qWaitForWindowActive(dialog))
            return nullptr;
        return dialog;
    }

private slots:
    void init()
    {
        // A failed check in the base class returns only from the base init(), so the state is
        // asked for before going on with a main window that may not be usable.
        MainWindowTest::init();
        if (QTest::currentTestFailed())
            return;
        m_window = m_main->newGraph(QStringLiteral("Graph"));
        QVERIFY(m_window);
        m_layer = m_window->activeGraph();
        QVERIFY(m_layer);
        // The tests count on these numbers: bottom 0 to 10 with step 2, left -5 to 5 with step 1.
        // The different ranges also show which axis the fields display.
        m_layer->setScale(QwtPlot::xBottom, 0, 10, 2);
        m_layer->setScale(QwtPlot::yLeft, -5, 5, 1);
        // The mouse double click needs a window that is on the screen, with its axis widgets laid
        // out.
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    void cleanup()
    {
        // The base class cleans up first; the pointers are then dropped so that none is carried
        // into the next test.
        MainWindowTest::cleanup();
        m_window = nullptr;
        m_layer = nullptr;
    }

    void openedThroughTheUsersPaths_data()
    {
        // The column holds an index into the table, as a Trigger with its std::function would
        // first have to be made known to Qt's meta-type system.
        QTest::addColumn<int>("trigger");
        for (int index = 0; index < int(std::size(triggers)); ++index)
            QTest::newRow(triggers[index].name) << index;
    }

    void openedThroughTheUsersPaths()
    {
        QFETCH(int, trigger);
        const Trigger &row = triggers[trigger];
        // Returns while the dialog is still open. The dialog is modal but must not block here, or
        // the checks below would wait for someone to close it.
        row.run(m_main.get(), m_window);
        const QList<AxesDialog *> open = openDialogs();
        QCOMPARE(open.size(), 1);
        AxesDialog *dialog = open.first();
        QCOMPARE(dialog->parent(), m_main.get());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("General Plot Options"));
        QVERIFY(dialog->isModal());
        // The dialog must outlive its closing: other tests read its visibility and even its
        // controls after it has closed.
        QVERIFY(!dialog->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(currentPage(dialog), QString::fromUtf8(row.page));
        // Compares with the list row from the table, so a mix-up of position and row shows here:
        // position 2 must select row 1.
        QCOMPARE(pageList(dialog, QString::fromUtf8(row.page))->currentRow(), row.row);
    }

    void nothingOpensOnAWorksheet_data()
    {
        QTest::addColumn<int>("trigger");
        // A double click on the graph window would make it the active window again.
        for (int index = 1; index < int(std::size(triggers)); ++index)
            QTest::newRow(triggers[index].name) << index;
    }

    void nothingOpensOnAWorksheet()
    {
        QFETCH(int, trigger);
        Table *table = m_main->newTable(5, 2);
        // The graph window still exists and can still emit its signals; only the active window
        // decides that no dialog opens.
        m_main->workspace()->setActiveSubWindow(table->frame());
        QCOMPARE(m_main->workspace()->activeProjectWindow(), table);
        triggers[trigger].run(m_main.get(), m_window);
        // The openers are also called directly and must return null, which is how their callers
        // learn that there is no dialog.
        QCOMPARE(m_main->showScaleDialog(), nullptr);
        QCOMPARE(m_main->showScalePageFromAxisDialog(1), nullptr);
        QCOMPARE(m_main->showAxisPageFromAxisDialog(1), nullptr);
        // Looks for any axes dialog, hidden ones included, so one that was created but not shown
        // fails the test too.
        QVERIFY(m_main->findChildren<AxesDialog *>().isEmpty());
    }

    void surfacePlotGetsItsOwnOptions_data()
    {
        QTest::addColumn<int>("trigger");
        QTest::addColumn<QString>("tab");
        // The graph window's own requests and double clicks do not come from a 3D plot.
        for (int index = 0; index < int(std::size(triggers)); ++index) {
            // Keeps the three menu triggers. Only Format > Axes leads to the axis tab; Format >
            // Scales and Format > Grid both expect the scale tab. The ampersands belong to the tab
            // texts as mnemonics.
            if (QByteArray(triggers[index].name).startsWith("Format"))
                QTest::newRow(triggers[index].name)
                    << index
                    << (triggers[index].page == QLatin1String("Axis") ? "&Axis" : "&Scale");
        }
    }

    void surfacePlotGetsItsOwnOptions()
    {
        QFETCH(int, trigger);
        QFETCH(QString, tab);
        Graph3D *plot = m_main->newPlot3D("x*y", -1, 1, -2, 2, -2, 2);
        QVERIFY(plot);
        // The menu actions go by the active window, so the 3D plot must be the active one before
        // the trigger runs.
        m_main->workspace()->setActiveSubWindow(plot->frame());
        QString shownTab;
        // Set up before the trigger, because the result is read right after the trigger returns.
        // The callback notes the current tab and rejects the dialog, so nothing is applied to the
        // plot and the trigger can finish.
        const ModalDialogAnswerer answerer([&shownTab](QDialog *shown) {
            const auto *tabs = shown->findChild<QTabWidget *>();
            shownTab = tabs ? tabs->tabText(tabs->currentIndex()) : QString();
            shown->reject();
        });
        triggers[trigger].run(m_main.get(), m_window);
        // Without this check a trigger that opened nothing would show up only as an empty tab
        // text.
        QVERIFY(answerer.seen());
        QCOMPARE(shownTab, tab);
        QVERIFY(m_main->findChildren<AxesDialog *>().isEmpty());
    }

    void axisRowFollowsBetweenScaleAndAxisPages()
    {
        // Position 3 is the right axis. The test follows the selected axis from page to page,
        // using setCurrentScale() with positions and reading the texts of the rows.
        AxesDialog *dialog = openOnScalePage(3);
        QVERIFY(dialog);
        QListWidget *scaleList = pageList(dialog, "Scale");
        QListWidget *axesList = pageList(dialog, "Axis");
        QCOMPARE(scaleList->currentItem()->text(), QStringLiteral("Right"));

        dialog->showAxesPage();
        QCOMPARE(axesList->currentItem()->text(), QStringLiteral("Right"));
        // Position 3 comes back as the QwtPlot id of the right axis, the numbering that calls on
        // the layer need.
        QCOMPARE(dialog->mapToQwtAxisId(), int(QwtPlot::yRight));
        // Called while the Axis page is current, so that list moves first; the Scale list has to
        // show the same axis once its page is opened.
        dialog->setCurrentScale(1);
        QCOMPARE(axesList->currentItem()->text(), QStringLiteral("Top"));
        showPage(dialog, "Scale");
        QCOMPARE(scaleList->currentItem()->text(), QStringLiteral("Top"));

        // A detour over another page carries the row all the same.
        dialog->setCurrentScale(2);
        QCOMPARE(scaleList->currentItem()->text(), QStringLiteral("Left"));
        dialog->showGeneralPage();
        dialog->showAxesPage();
        QCOMPARE(axesList->currentItem()->text(), QStringLiteral("Left"));

        // On the Grid page the rows stand for directions, not axes. setCurrentScale(0) therefore
        // leaves both axis lists at row 1, the left axis chosen before, instead of moving them to
        // the bottom axis.
        dialog->showGridPage();
        dialog->setCurrentScale(0);
        QCOMPARE(axesList->currentRow(), 1);
        QCOMPARE(scaleList->currentRow(), 1);
        QCOMPARE(pageList(dialog, "Grid")->currentRow(), 0);

        // No axis row: nothing is shown or applied.
        showPage(dialog, "Scale");
        // 7 is outside the positions 0 to 3, so no row is selected.
        dialog->setCurrentScale(7);
        QCOMPARE(scaleList->currentRow(), -1);
        QVERIFY(control<QLineEdit>(dialog, "fromEdit")->text().isEmpty());
        // True although there was no axis to apply to: having nothing to do doesn't count as a
        // refusal.
        QVERIFY(dialog->updatePlot());
    }

    void refusedScaleInputAppliesNothing_data()
    {
        // Each row spoils one field. An empty message stands for a text that comes with the
        // expression error; for those rows the test asks only that the text isn't empty.
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::newRow("step 0") << QByteArray("stepEdit") << "0"
                                << "Step input error"
                                << "Please enter a positive step value!";
        QTest::newRow("negative step") << QByteArray("stepEdit") << "-2"
                                       << "Step input error"
                                       << "Please enter a positive step value!";
        // The expression can be evaluated but gives NaN, so the message is the one for a bad step
        // and not one about syntax. NaN is false in every ordered comparison, so a test for "step
        // <= 0" alone would let it through.
        QTest::newRow("step of no number") << QByteArray("stepEdit") << "sqrt(-1)"
                                           << "Step input error"
                                           << "Please enter a positive step value!";
        // A name that the expression doesn't know fails in the evaluation itself, before the sign
        // of the step can matter.
        QTest::newRow("unknown step") << QByteArray("stepEdit") << "s"
                                      << "Step input error" << QString();
        QTest::newRow("incomplete start") << QByteArray("fromEdit") << "1+"
                                          << "Start limit error" << QString();
        QTest::newRow("unknown end") << QByteArray("toEdit") << "ten"
                                     << "End limit error" << QString();
        // The test sets From to 1, so 0.5 lies below it.
        QTest::newRow("to below from") << QByteArray("toEdit") << "0.5"
                                       << "Input error"
                                       << "Please enter scale limits that satisfy: from < to!";
        // Equal limits are refused as well, since a scale from 1 to 1 would have no length.
        QTest::newRow("to at from") << QByteArray("toEdit") << "1"
                                    << "Input error"
                                    << "Please enter scale limits that satisfy: from < to!";
    }

    void refusedScaleInputAppliesNothing()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QString, message);
        AxesDialog *dialog = openOnScalePage();
        QVERIFY(dialog);
        // Taken before the fields are edited and compared at the end, to show that a refusal
        // applies none of the valid fields either.
        const ScaleState before(m_layer, QwtPlot::xBottom);
        // Every other field holds a value that would change the scale.
        control<QLineEdit>(dialog, "fromEdit")->setText("1");
        control<QLineEdit>(dialog, "toEdit")->setText("50");
        control<QLineEdit>(dialog, "stepEdit")->setText("5");
        control<QComboBox>(dialog, "minorTicksBox")->setEditText("9");
        // Overwrites one of the valid values just entered, so the input has exactly one bad field.
        auto *edit = control<QLineEdit>(dialog, field.constData());
        edit->setText(text);

        MessageBoxRecorder boxes;
        click(dialog, "buttonOk");
        // One box only: the check stops at the first bad field and doesn't go on to report others.
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().icon, QMessageBox::Critical);
        QCOMPARE(boxes.boxes.first().title, title);
        if (!message.isEmpty())
            QCOMPARE(boxes.boxes.first().text, message);
        else
            QVERIFY(!boxes.boxes.first().text.isEmpty());
        // The focus must go to the field at fault. It may settle only when later events are
        // handled, so the comparison is repeated until it holds or times out.
        QTRY_COMPARE(QApplication::focusWidget(), edit);
        QVERIFY(dialog->isVisible());
        QVERIFY(ScaleState(m_layer, QwtPlot::xBottom) == before);
    }

    void logarithmicLimitsAtOrBelowZeroAreRefused_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        // The scale runs from 1 to 1000, so each row replaces one valid limit and leaves the other
        // one valid.
        QTest::newRow("from 0") << QByteArray("fromEdit") << "0"
                                << "Start limit error"
                                << "The From value of a logarithmic scale must be above 0!";
        QTest::newRow("from below 0") << QByteArray("fromEdit") << "-3"
                                      << "Start limit error"
                                      << "The From value of a logarithmic scale must be above 0!";
        // -1 is also below the From value of 1, so this row fixes the order of the checks: the one
        // for positive limits has to speak before the one for from < to.
        QTest::newRow("to below 0") << QByteArray("toEdit") << "-1"
                                    << "End limit error"
                                    << "The To value of a logarithmic scale must be above 0!";
    }

    void logarithmicLimitsAtOrBelowZeroAreRefused()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QString, message);
        // The last argument makes the scale logarithmic; the same call without it in
        // logarithmicScaleAppliesAtOnce() gives a linear one. The step of 0 leaves the division to
        // the tick counts.
        m_layer->setScale(QwtPlot::xBottom, 1, 1000, 0, 5, 8, 1);
        AxesDialog *dialog = openOnScalePage();
        QVERIFY(dialog);
        const ScaleState before(m_layer, QwtPlot::xBottom);
        auto *edit = control<QLineEdit>(dialog, field.constData());
        edit->setText(text);
        MessageBoxRecorder boxes;
        click(dialog, "buttonOk");
        // texts() joins title and text with a colon, and comparing the whole list also proves that
        // there was just one box.
        QCOMPARE(boxes.texts(), QStringList{title + ": " + message});
        QTRY_COMPARE(QApplication::focusWidget(), edit);
        QVERIFY(dialog->isVisible());
        QVERIFY(ScaleState(m_layer, QwtPlot::xBottom) == before);
    }

    void turnedLogarithmicTheScaleShowsThePositiveData()
    {
        // The smallest positive x is 0.5 and the largest is 100. The values at or below zero can't
        // be placed on a logarithmic scale and must not affect its lower bound.
        const double x[] = {-2, -1, 0, 0.5, 10, 100};
        Table *table = letteredWorksheet(
            *m_main, QStringLiteral("Table1"), 6, QStringLiteral("XY"),
            [&x](int row, int column) { return column == 0 ? x[row] : row + 1.0; });
        QVERIFY(m_layer->insertCurve(table, QStringLiteral("Table1_A"), QStringLiteral("Table1_B"),
                                     Graph::LineSymbols));
        // Starts from a linear range that begins below zero, so the old lower bound can't be kept
        // when the type changes.
        m_layer->setScale(QwtPlot::xBottom, -5, 105);
        // The dialog opens only for an active graph window, and a worksheet has been created since
        // init().
        m_main->workspace()->setActiveSubWindow(m_window->frame());
        AxesDialog *dialog = openOnScalePage();
        QVERIFY(dialog);
        auto *typeBox = control<QComboBox>(dialog, "scaleTypeBox");
        MessageBoxRecorder boxes;
        typeBox->setFocus();
        // A key press in the combo box counts as a choice by the user, so the type is changed
        // without choose().
        QTest::keyClick(typeBox, Qt::Key_Down);
        // No refusal although From showed -5: the change of type finds a new range by itself
        // instead of checking the old limits.
        QVERIFY(boxes.boxes.isEmpty());
        const ScaleState scale(m_layer, QwtPlot::xBottom);
        QVERIFY(scale.logarithmic);
        // The bounds are open to rounding: any start above 0 and up to 0.5 will do, and the end
        // must reach 100 without going on to 1000.
        QVERIFY2(scale.lower > 0 && scale.lower <= 0.5, qPrintable(QString::number(scale.lower)));
        QVERIFY2(scale.upper >= 100 && scale.upper < 1000,
                 qPrintable(QString::number(scale.upper)));
        // The field must show the new start, or a later OK would send the old -5 back and be
        // refused.
        QCOMPARE(control<QLineEdit>(dialog, "fromEdit")->text(),
                 QString::number(scale.lower, 'g', 6));
    }

    void okAppliesEveryChangedPage()
    {
        AxesDialog *dialog = openOnScalePage();
        QVERIFY(dialog);
        Grid *grid = m_layer->plotWidget()->grid();
        // Changed behind the dialog's back, so the grid starts with its horizontal major lines off
        // whatever the default is.
        grid->enableY(false);
        control<QLineEdit>(dialog, "fromEdit")->setText("1");
        control<QLineEdit>(dialog, "toEdit")->setText("9");
        showPage(dialog, "Grid");
        auto *major = control<QCheckBox>(dialog, "majorGridBox");
        // Puts the box in a known state, so the click that follows is sure to check it.
        major->setChecked(false);
        major->click();
        // The grid box acts on the click itself, before OK. The limits typed on the Scale page are
        // still waiting at this point.
        QVERIFY(grid->yEnabled());
        click(dialog, "buttonOk");
        QVERIFY(!dialog->isVisible());
        const ScaleState scale(m_layer, QwtPlot::xBottom);
        // OK is pressed on the Grid page, yet the limits from the Scale page must be applied too.
        QCOMPARE(scale.lower, 1.0);
        QCOMPARE(scale.upper, 9.0);
    }

    void okStopsAtTheFirstRefusalOnItsPage()
    {
        AxesDialog *dialog = openOnScalePage();
        QVERIFY(dialog);
        // From is still 0, so -9 breaks from < to.
        control<QLineEdit>(dialog, "toEdit")->setText("-9");
        dialog->showAxesPage();
        const AxisState before(m_layer, QwtPlot::xBottom);
        // A valid edit on a later page, which must not be applied once the Scale page has been
        // refused.
        control<QTextEdit>(dialog, "titleEdit")->setPlainText("Distance");
        MessageBoxRecorder boxes;
        click(dialog, "buttonOk");
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().title, QStringLiteral("Input error"));
        QVERIFY(dialog->isVisible());
        // The dialog goes back from the Axis page to the page with the bad input, so the user sees
        // the field the message is about.
        QCOMPARE(currentPage(dialog), QStringLiteral("Scale"));
        // Checked apart from the snapshot, which doesn't hold the title.
        QVERIFY(m_layer->axisTitle(QwtPlot::xBottom) != QLatin1String("Distance"));
        QVERIFY(AxisState(m_layer, QwtPlot::xBottom) == before);
    }

    void anotherAxisTakesTheEditsToTheAxisBefore()
    {
        AxesDialog *dialog = openOnScalePage();
        QVERIFY(dialog);
        control<QLineEdit>(dialog, "fromEdit")->setText("2");
        control<QLineEdit>(dialog, "toEdit")->setText("4");
        // Row 1 is the left axis. Selecting it applies the pending 2 and 4 to the bottom axis,
        // with neither OK nor Apply pressed.
        pageList(dialog, "Scale")->setCurrentRow(1);
        QCOMPARE(ScaleState(m_layer, QwtPlot::xBottom).lower, 2.0);
        QCOMPARE(ScaleState(m_layer, QwtPlot::xBottom).upper, 4.0);
        // The fields are refilled from the left axis after the edits were applied. In the other
        // order the typed 2 would be lost; without the refill it could end up on the left axis.
        QCOMPARE(control<QLineEdit>(dialog, "fromEdit")->text(), QStringLiteral("-5"));
        QCOMPARE(ScaleState(m_layer, QwtPlot::yLeft).lower, -5.0);
    }

    void appliedScale_data()
    {
        QTest::addColumn<int>("labelType");
        QTest::addColumn<QString>("step");
        // -1 means that there is no unit to choose, as for numbers; other values are indexes into
        // the unit list of the row.
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("handedStep");
        QTest::addColumn<QStringList>("units");
        const QStringList timeUnits{"millisec.", "sec.", "min.", "hours"};
        const QStringList dateUnits{"days", "weeks"};
        QTest::newRow("numbers") << int(Graph::Numeric) << "2.5" << -1 << 2.5 << QStringList();
        QTest::newRow("time in milliseconds")
            << int(Graph::Time) << "250" << 0 << 250.0 << timeUnits;
        // The layer keeps a time step in milliseconds: 3 seconds are 3 * 1000 = 3000, 2 minutes
        // are 2 * 60000 = 120000 and 1 hour is 3600000.
        QTest::newRow("time in seconds") << int(Graph::Time) << "3" << 1 << 3000.0 << timeUnits;
        QTest::newRow("time in minutes") << int(Graph::Time) << "2" << 2 << 120000.0 << timeUnits;
        QTest::newRow("time in hours") << int(Graph::Time) << "1" << 3 << 3600000.0 << timeUnits;
        QTest::newRow("date in days") << int(Graph::Date) << "3" << 0 << 3.0 << dateUnits;
        // A date step is kept in days, so 3 weeks are 3 * 7 = 21.
        QTest::newRow("date in weeks") << int(Graph::Date) << "3" << 1 << 21.0 << dateUnits;
    }

    void appliedScale()
    {
        QFETCH(int, labelType);
        QFETCH(QString, step);
        QFETCH(int, unit);
        QFETCH(double, handedStep);
        QFETCH(QStringList, units);
        // A numeric axis needs no preparation. For the others the format text holds the origin and
        // the display pattern, separated by a semicolon.
        if (labelType != Graph::Numeric)
            m_layer->setLabelsDateTimeFormat(QwtPlot::xBottom, labelType,
                                             labelType == Graph::Time ? "00:00:00;hh:mm"
                                                                      : "2000-01-01;yyyy-MM-dd");
        AxesDialog *dialog = openOnScalePage();
        QVERIFY(dialog);
        auto *unitBox = control<QComboBox>(dialog, "stepUnitBox");
        QCOMPARE(unitBox->isVisible(), !units.isEmpty());
        QCOMPARE(items(unitBox), units);
        // An empty combo box has the index -1; a filled one starts at its smallest unit, index 0,
        // so the step of the layer can be shown as it is.
        QCOMPARE(unitBox->currentIndex(), units.isEmpty() ? -1 : 0);
        // The 2 is the step from init(), which shows that changing the label type didn't touch it.
        QCOMPARE(control<QLineEdit>(dialog, "stepEdit")->text(), QStringLiteral("2"));

        // Limits may be expressions: the text is evaluated on Apply and the layer gets the number.
        control<QLineEdit>(dialog, "fromEdit")->setText("2*PI");
        control<QLineEdit>(dialog, "toEdit")->setText("100");
        control<QLineEdit>(dialog, "stepEdit")->setText(step);
        // Chosen after the step was typed, and only Apply turns the two into the step for the
        // layer: "2" with index 2 gives 120000, not 2.
        unitBox->setCurrentIndex(unit);
        control<QComboBox>(dialog, "minorTicksBox")->setEditText("4");
        click(dialog, "buttonApply");
        QVERIFY(dialog->isVisible());

        const ScaleState scale(m_layer, QwtPlot::xBottom);
        QCOMPARE(scale.lower, 2 * M_PI);
        QCOMPARE(scale.upper, 100.0);
        QCOMPARE(scale.step, handedStep);
        QCOMPARE(scale.minors, 4);
        // Shown again, the start is written with six digits.
        dialog->setCurrentScale(2);
        // Going to the left axis and back refills the field from the layer, so the text is now the
        // rounded number and no longer the expression 2*PI.
        dialog->setCurrentScale(0);
        QCOMPARE(control<QLineEdit>(dialog, "fromEdit")->text(), QStringLiteral("6.28319"));
    }

    void majorTicksHandTheCountAndNoStep()
    {
        AxesDialog *dialog = openOnScalePage();
        QVERIFY(dialog);
        auto *countBox = control<QSpinBox>(dialog, "majorTicksBox");
        // The fixture set the scale by a step of 2, so the tick count is off at first. Exactly one
        // of the two inputs is enabled at a time.
        QVERIFY(!countBox->isEnabled());
        control<QRadioButton>(dialog, "majorTicksButton")->click();
        QVERIFY(countBox->isEnabled());
        QVERIFY(!control<QLineEdit>(dialog, "stepEdit")->isEnabled());
        countBox->setValue(7);
        click(dialog, "buttonOk");
        QVERIFY(!dialog->isVisible());
        // A step of 0 tells the layer that the division comes from the count. The old step of 2
        // must not be handed over along with it.
        QCOMPARE(m_layer->axisStep(QwtPlot::xBottom), 0.0);
        QCOMPARE(m_layer->plotWidget()->axisMaxMajor(QwtPlot::xBottom), 7);

        // Shown again, a scale set by its tick count offers the count.
        dialog = openOnScalePage();
        QVERIFY(dialog);
        QVERIFY(control<QRadioButton>(dialog, "majorTicksButton")->isChecked());
        QVERIFY(!control<QRadioButton>(dialog, "stepButton")->isChecked());
        QVERIFY(control<QSpinBox>(dialog, "majorTicksBox")->isEnabled());
    }

    void logarithmicScaleAppliesAtOnce()
    {
        // Linear, with a step of 0, at most 5 major and 8 minor ticks. The range above zero allows
        // the change to a logarithmic scale.
        m_layer->setScale(QwtPlot::xBottom, 1, 1000, 0, 5, 8);
        AxesDialog *dialog = openOnScalePage();
        QVERIFY(dialog);
        auto *typeBox = control<QComboBox>(dialog, "scaleTypeBox");
        auto *minorBox = control<QComboBox>(dialog, "minorTicksBox");
        QCOMPARE(items(minorBox), (QStringList{"0", "1", "4", "9", "14", "19"}));
        // 8 isn't among the entries for a linear scale. The box is editable, so it still shows the
        // real count instead of the nearest entry.
        QCOMPARE(minorBox->currentText(), QStringLiteral("8"));
        typeBox->setFocus();
        QTest::keyClick(typeBox, Qt::Key_Down);
        QCOMPARE(typeBox->currentText(), QStringLiteral("logarithmic"));
        // Neither OK nor Apply was pressed: the scale type is one of the settings that act as soon
        // as they change.
        QVERIFY(ScaleState(m_layer, QwtPlot::xBottom).logarithmic);
        // The choice of minor ticks depends on the type. Swapping the entries must keep the
        // current 8, which would be lost if the refilled box fell back to its first entry.
        QCOMPARE(items(minorBox), (QStringList{"0", "2", "4", "8"}));
        QCOMPARE(minorBox->currentText(), QStringLiteral("8"));
    }

    void cancelKeepsImmediateChanges()
    {
        AxesDialog *dialog = openOnScalePage();
        QVERIFY(dialog);
        // Inverting acts on the click, so the layer has changed before Cancel is pressed.
        control<QCheckBox>(dialog, "invertedBox")->click();
        QVERIFY(ScaleState(m_layer, QwtPlot::xBottom).inverted);
        click(dialog, "buttonCancel");
        QVERIFY(!dialog->isVisible());
        // Cancel closes the dialog without undoing what was already applied; it drops only edits
        // that were still waiting.
        QVERIFY(ScaleState(m_layer, QwtPlot::xBottom).inverted);
    }

    void removedLayerClosesTheDialog()
    {
        AxesDialog *dialog = openOnScalePage();
        QVERIFY(dialog);
        dialog->showGeneralPage();
        // Removes the active layer, the one the dialog works on. m_layer isn't used after this
        // line, as the layer it pointed to is gone.
        m_window->removeLayer();
        QTRY_VERIFY(!dialog->isVisible());
        // What is left of the dialog reaches no layer.
        control<QSpinBox>(dialog, "majorTicksLengthBox")->setValue(20);
        // With no layer to work on there is nothing to refuse, so the result is true.
        QVERIFY(dialog->updatePlot());
    }

    void generalPageActsAtOnce()
    {
        m_layer->drawCanvasFrame(true, 3, Qt::red);
        // Takes the minor length first: 4 is the minor and 11 the major length, as the checks
        // below show.
        m_layer->changeTicksLength(4, 11);
        m_layer->setAxesLinewidth(2);
        m_layer->drawAxesBackbones(false);
        // Connected after the layer was prepared and before the dialog opens, so a count above 0
        // can come only from the dialog filling its controls.
        QSignalSpy changes(m_layer, &Graph::modifiedGraph);
        AxesDialog *dialog = openOnScalePage();
        QVERIFY(dialog);
        auto *frame = control<QGroupBox>(dialog, "frameGroup");
        auto *majorBox = control<QSpinBox>(dialog, "majorTicksLengthBox");
        auto *minorBox = control<QSpinBox>(dialog, "minorTicksLengthBox");
        // The controls show the layer and write nothing back.
        QVERIFY(frame->isChecked());
        QCOMPARE(control<QSpinBox>(dialog, "frameWidthBox")->value(), 3);
        QCOMPARE(control<ColorButton>(dialog, "frameColorButton")->color(), QColor(Qt::red));
        QCOMPARE(control<QSpinBox>(dialog, "axesLinewidthBox")->value(), 2);
        QVERIFY(!control<QCheckBox>(dialog, "backbonesBox")->isChecked());
        QCOMPARE(majorBox->value(), 11);
        QCOMPARE(minorBox->value(), 4);
        QCOMPARE(changes.count(), 0);

        dialog->showGeneralPage();
        majorBox->setValue(6);
        // The two lengths bound each other so that a minor tick can't be longer than a major one:
        // major 6 gives the minor box a maximum of 6, then minor 3 gives the major box a minimum
        // of 3.
        QCOMPARE(m_layer->majorTickLength(), 6);
        QCOMPARE(minorBox->maximum(), 6);
        minorBox->setValue(3);
        QCOMPARE(m_layer->minorTickLength(), 3);
        QCOMPARE(majorBox->minimum(), 3);
        // Below the minimum of 3, so the spin box itself limits the value to 3.
        majorBox->setValue(1);
        QCOMPARE(majorBox->value(), 3);

        frame->setChecked(false);
        QVERIFY(!m_layer->framed());
        // Switching the frame on again must bring back the width 3 and the red colour of before,
        // not some default frame.
        frame->setChecked(true);
        QVERIFY(m_layer->framed());
        QCOMPARE(m_layer->canvasFrameWidth(), 3);
        QCOMPARE(m_layer->canvasFrameColor(), QColor(Qt::red));

        // The backbones were switched off above, so this click switches them on.
        control<QCheckBox>(dialog, "backbonesBox")->click();
        QVERIFY(m_layer->axesBackbones());
        control<QSpinBox>(dialog, "axesLinewidthBox")->setValue(4);
        QCOMPARE(m_layer->plotWidget()->axesLinewidth(), 4);
    }

    void typedTickLengthCountsWhenTypedWhole()
    {
        m_layer->changeTicksLength(5, 9);
        AxesDialog *dialog = openOnScalePage();
        QVERIFY(dialog);
        dialog->showGeneralPage();
        auto *majorBox = control<QSpinBox>(dialog, "majorTicksLengthBox");
        majorBox->setFocus();
        // Selects the old 9, so the typed digits replace it instead of being added to it.
        majorBox->selectAll();
        // Its first digit alone would bound the minor length to 1.
        QTest::keyClicks(majorBox, "15");
        // Return completes the entry; until then the digits are only text in the box.
        QTest::keyClick(majorBox, Qt::Key_Return);
        QCOMPARE(m_layer->majorTickLength(), 15);
        // The minor length is still 5. Had the digit 1 been applied on its own, the minor length
        // would have been cut to 1 and the later 15 wouldn't have restored it.
        QCOMPARE(m_layer->minorTickLength(), 5);
        QCOMPARE(control<QSpinBox>(dialog, "minorTicksLengthBox")->value(), 5);
    }

    void axisRowShowsItsAxis()
    {
        m_layer->setAxisLabelRotation(QwtPlot::xBottom, 30);
        m_layer->setAxisTitle(QwtPlot::yLeft, QStringLiteral("Height"));
        // Position 2 is the left axis, while the rotation was set on the bottom one, so the angle
        // box must not show the 30 yet.
        AxesDialog *dialog = openOnAxisPage(2);
        QVERIFY(dialog);
        auto *angle = control<QSpinBox>(dialog, "angleBox");
        QCOMPARE(pageList(dialog, "Axis")->currentItem()->text(), QStringLiteral("Left"));
        // The left axis has no label rotation to offer here: the box is disabled and set to 0
        // instead of keeping the number of another axis.
        QVERIFY(!angle->isEnabled());
        QCOMPARE(angle->value(), 0);
        QCOMPARE(control<QTextEdit>(dialog, "titleEdit")->toPlainText(), QStringLiteral("Height"));
        QCOMPARE(control<QComboBox>(dialog, "labelTypeBox")->currentText(),
                 QStringLiteral("Numeric"));
        // Changing the row refills the page: the bottom axis brings back the enabled box with its
        // 30.
        dialog->setCurrentScale(0);
        QVERIFY(angle->isEnabled());
        QCOMPARE(angle->value(), 30);
    }

    void hiddenAxisDisablesItsControls()
    {
        AxesDialog *dialog = openOnAxisPage(2);
        QVERIFY(dialog);
        auto *show = control<QCheckBox>(dialog, "showAxisBox");
        QVERIFY(show->isChecked());
        show->click();
        QVERIFY(!m_layer->plotWidget()->axisEnabled(QwtPlot::yLeft));
        // Looked up as plain QWidget, since the names belong to controls of several types and only
        // their enabled state matters. The name serves as the failure message.
        for (const char *name : {"titleEdit", "titleGroup", "axisColorButton", "labelsColorButton",
                                 "axisFontButton", "showLabelsGroup", "majorTicksTypeBox",
                                 "minorTicksTypeBox", "labelTypeBox", "standoffBox"})
            QVERIFY2(!control<QWidget>(dialog, name)->isEnabled(), name);
        // Shown again for another row and back, the axis keeps what the box said.
        dialog->setCurrentScale(0);
        // The bottom axis is still shown, so the box must follow the row and not keep the state of
        // the hidden left axis.
        QVERIFY(show->isChecked());
        dialog->setCurrentScale(2);
        QVERIFY(!show->isChecked());
        // The show box itself must stay usable for a hidden axis, or the axis couldn't be brought
        // back from this page.
        show->click();
        QVERIFY(m_layer->plotWidget()->axisEnabled(QwtPlot::yLeft));
        QVERIFY(control<QWidget>(dialog, "standoffBox")->isEnabled());
    }

    void tickTypeAppliesOnlyWhenItChanges()
    {
        AxesDialog *dialog = openOnAxisPage(2);
        QVERIFY(dialog);
        auto *major = control<QComboBox>(dialog, "majorTicksTypeBox");
        QSignalSpy changes(m_layer, &Graph::modifiedGraph);
        // Picks the entry that is already current. activated() is still emitted, so the dialog has
        // to compare with the layer and leave it alone.
        choose(major, major->currentText());
        QCOMPARE(changes.count(), 0);
        choose(major, "In & Out");
        // The per-axis lists are indexed by QwtPlot id. "In & Out" is stored as 2, and the single
        // signal shows that one pick modifies the graph once.
        QCOMPARE(m_layer->plotWidget()->getMajorTicksType().at(QwtPlot::yLeft), 2);
        QCOMPARE(changes.count(), 1);
    }

    void unchangedAxisPageAppliesNothing()
    {
        m_layer->setAxisTitle(QwtPlot::yLeft, QStringLiteral("Height"));
        // Gives the format and precision that the page will show. The test then enters the same
        // values again.
        m_layer->setLabelsNumericFormat(QwtPlot::yLeft, 1, 2);
        AxesDialog *dialog = openOnAxisPage(2);
        QVERIFY(dialog);
        QSignalSpy changes(m_layer, &Graph::modifiedGraph);
        auto *format = control<QComboBox>(dialog, "formatBox");
        // Repeats the current format by a pick, and the next line repeats the precision of 2. A
        // spin box that already holds the value emits no change.
        choose(format, format->currentText());
        control<QSpinBox>(dialog, "precisionBox")->setValue(2);
        click(dialog, "buttonApply");
        // Even an explicit Apply must not mark the graph as modified when the page matches the
        // layer.
        QCOMPARE(changes.count(), 0);
        QCOMPARE(m_layer->axisTitle(QwtPlot::yLeft), QStringLiteral("Height"));
    }

    void standOffAppliesWithTheEditedTitle()
    {
        AxesDialog *dialog = openOnAxisPage(0);
        QVERIFY(dialog);
        control<QTextEdit>(dialog, "titleEdit")->setPlainText(QStringLiteral("Time (s)"));
        // The stand-off acts at once and takes the pending title with it. If it redrew the page
        // from the layer first, the typed title would be lost.
        control<QSpinBox>(dialog, "standoffBox")->setValue(12);
        QCOMPARE(m_layer->axisTitle(QwtPlot::xBottom), QStringLiteral("Time (s)"));
        // Indexed by the QwtPlot id of the bottom axis, not by position 0 with which the page was
        // opened.
        QCOMPARE(m_layer->axesBaseline().at(QwtPlot::xBottom), 12);
    }

    void rowChangeKeepsTheNewAxisFormat()
    {
        m_layer->setLabelsNumericFormat(QwtPlot::xBottom, 1, 3);
        // The list goes by QwtPlot ids, whose first is the left axis, so the 8 belongs to the left
        // axis.
        m_layer->setAxesBaseline(QList<int>{8, 0, 0, 0});
        // Taken after the layer was prepared, so the stand-off of 8 is part of what must stay the
        // same.
        const AxisState left(m_layer, QwtPlot::yLeft);
        AxesDialog *dialog = openOnAxisPage(0);
        QVERIFY(dialog);
        QCOMPARE(control<QSpinBox>(dialog, "precisionBox")->value(), 3);
        // The controls still hold the precision 3 of the bottom axis when the row changes. Filling
        // them one after another must not write such a leftover value to the left axis.
        dialog->setCurrentScale(2);
        QCOMPARE(control<QSpinBox>(dialog, "standoffBox")->value(), 8);
        QCOMPARE(control<QSpinBox>(dialog, "precisionBox")->value(), left.precision);
        QVERIFY(AxisState(m_layer, QwtPlot::yLeft) == left);
    }

    // A row either prepares the axis with type and formatInfo or picks chosenType in the dialog.
    // An empty chosenType keeps the type that the axis has.
    void labelFormats_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("formatInfo");
        QTest::addColumn<QString>("chosenType");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("current");
        // The month and weekday entries are examples made from today's date in the system's
        // language, so the expected texts are worked out the same way and not written down.
        const QDate today = QDate::currentDate();
        const QLocale locale = QLocale::system();
        QTest::newRow("time with its own pattern")
            << int(Graph::Time) << "00:00:00;hh:mm" << QString() << 14 << "hh:mm"
            << "hhmmss"
            << "hh:mm";
        QTest::newRow("date and time chosen")
            << int(Graph::Numeric) << QString() << "Date & Time" << 81 << "yyyy-MM-dd hh"
            << "yyyyMMdd hhmmss"
            << "yyyy-MM-dd hh";
        QTest::newRow("date chosen")
            << int(Graph::Numeric) << QString() << "Date" << 4 << "yyyy-MM-dd"
            << "dd/MM/yyyy"
            << "yyyy-MM-dd";
        // Format 1 selects the long month name, while the list itself starts with the short name
        // and ends with its first letter.
        QTest::newRow("month by its long name")
            << int(Graph::Month) << "1" << QString() << 3
            << locale.monthName(today.month(), QLocale::ShortFormat)
            << locale.monthName(today.month(), QLocale::ShortFormat).left(1)
            << locale.monthName(today.month(), QLocale::LongFormat);
        // A newly chosen type starts at the first entry of its list, here the short name of the
        // day.
        QTest::newRow("weekday chosen")
            << int(Graph::Numeric) << QString() << "Day of the week" << 3
            << locale.dayName(today.dayOfWeek(), QLocale::ShortFormat)
            << locale.dayName(today.dayOfWeek(), QLocale::ShortFormat).left(1)
            << locale.dayName(today.dayOfWeek(), QLocale::ShortFormat);
        QTest::newRow("numbers") << int(Graph::Numeric) << QString() << QString() << 4
                                 << "Automatic"
                                 << "Scientific: 10^2"
                                 << "Automatic";
    }

    void labelFormats()
    {
        QFETCH(int, type);
        QFETCH(QString, formatInfo);
        QFETCH(QString, chosenType);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, current);
        // Only the time and month rows need an axis prepared; the others start numeric and change
        // the type in the dialog, if at all.
        if (type == Graph::Time)
            m_layer->setLabelsDateTimeFormat(QwtPlot::xBottom, type, formatInfo);
        else if (type == Graph::Month)
            m_layer->setLabelsMonthFormat(QwtPlot::xBottom, formatInfo.toInt());
        AxesDialog *dialog = openOnAxisPage(0);
        QVERIFY(dialog);
        if (!chosenType.isEmpty())
            choose(control<QComboBox>(dialog, "labelTypeBox"), chosenType);
        auto *format = control<QComboBox>(dialog, "formatBox");
        QVERIFY(format->isVisible());
        QCOMPARE(format->count(), count);
        QCOMPARE(format->itemText(0), first);
        QCOMPARE(format->itemText(count - 1), last);
        QCOMPARE(format->currentText(), current);
        // The precision has a meaning only for numbers, so the box must be hidden both for an axis
        // that already had another type and for one just switched.
        QCOMPARE(control<QSpinBox>(dialog, "precisionBox")->isVisible(),
                 type == Graph::Numeric && chosenType.isEmpty());
    }

    void dateWithoutOriginGetsTheMadeUpOne()
    {
        AxesDialog *dialog = openOnAxisPage(0);
        QVERIFY(dialog);
        choose(control<QComboBox>(dialog, "labelTypeBox"), "Date");
        click(dialog, "buttonApply");
        QCOMPARE(m_layer->axesType().at(QwtPlot::xBottom), int(Graph::Date));
        const QStringList info = m_layer->axisFormatInfo(QwtPlot::xBottom).split(';');
        // Qt's date format knows no capital Y or D, so toString() fills in only the month and the
        // expected origin is the text "YYYY-01-DD". The second part is the first pattern of the
        // date list.
        QCOMPARE(info, (QStringList{QDate(1, 1, 1).toString("YYYY-MM-DD"), "yyyy-MM-dd"}));
        // The layer reads the made-up origin back as the first day of 1900.
        const QwtScaleDraw *draw = m_layer->plotWidget()->axisScaleDraw(QwtPlot::xBottom);
        // Scale values count days from the origin: 0 is the origin itself, and 31 days after 1
        // January is 1 February.
        QCOMPARE(draw->label(0).text(), QStringLiteral("1900-01-01"));
        QCOMPARE(draw->label(31).text(), QStringLiteral("1900-02-01"));
    }

    void axisFormula_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("double x on the bottom axis") << 0 << "2*x" << true;
        // Capital letters are accepted, and the formula is kept as typed: the test expects "2*X"
        // back from the layer.
        QTest::newRow("capital X") << 0 << "2*X" << true;
        QTest::newRow("exp of y on the left axis") << 2 << "exp(y)" << true;
        QTest::newRow("unknown z") << 0 << "2*z" << false;
        // The formula is in x when the name x occurs, else in y: never in both.
        QTest::newRow("x and y") << 0 << "x+y" << false;
        // The x in "max" is part of a longer name, so it doesn't count as the variable and the
        // formula is in y.
        QTest::newRow("max of y, a name holding an x") << 2 << "max(y,1)" << true;
        // "xx" isn't the name x either, so the formula is taken to be in y and xx is left as an
        // unknown name.
        QTest::newRow("a name beginning with x") << 0 << "xx*2" << false;
        QTest::newRow("incomplete") << 2 << "y+" << false;
    }

    void axisFormula()
    {
        QFETCH(int, position);
        QFETCH(QString, formula);
        QFETCH(bool, accepted);
        AxesDialog *dialog = openOnAxisPage(position);
        QVERIFY(dialog);
        // The dialog translates its current row, since the position given to the opener can't be
        // used as an index on the layer.
        const int axis = dialog->mapToQwtAxisId();
        const AxisState before(m_layer, axis);
        // The formula field appears only once the box is checked, hence the check for visibility
        // before typing.
        control<QCheckBox>(dialog, "formulaBox")->click();
        auto *edit = control<QTextEdit>(dialog, "formulaEdit");
        QVERIFY(edit->isVisible());
        edit->setPlainText(formula);
        MessageBoxRecorder boxes;
        click(dialog, "buttonOk");
        // OK closes the dialog for an accepted formula and leaves it open for a refused one.
        QCOMPARE(dialog->isVisible(), !accepted);
        if (accepted) {
            QVERIFY(boxes.boxes.isEmpty());
            QCOMPARE(m_layer->getAxesFormulas().at(axis), formula);
            return;
        }
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().title, QStringLiteral("Formula input error"));
        // The box must belong to the dialog rather than to the main window, as the modal dialog is
        // the window the user is working in.
        QCOMPARE(boxes.boxes.first().parent, dialog);
        // Only the fixed hint at the end is compared; the text before it depends on the error in
        // the formula.
        QVERIFY(boxes.boxes.first().text.endsWith(
            "\nValid variables are 'x' for Top/Bottom axes and 'y' for Left/Right axes!"));
        QTRY_COMPARE(QApplication::focusWidget(), edit);
        QVERIFY(AxisState(m_layer, axis) == before);
    }

    void gridPageShowsOneDirection()
    {
        Grid *grid = m_layer->plotWidget()->grid();
        // The two directions get different pens, so a mix-up shows: setMajorPen() and
        // setMinorPen() are for the vertical lines, the calls ending in PenY for the horizontal
        // ones.
        grid->setMajorPen(QPen(Qt::blue, 2, Qt::SolidLine));
        grid->setMajPenY(QPen(Qt::red, 1, Qt::NoPen));
        grid->setMinorPen(QPen(Qt::green, 3, Qt::DotLine));
        grid->setMinPenY(QPen(Qt::gray, 1, Qt::DotLine));
        QSignalSpy changes(m_layer, &Graph::modifiedGraph);
        m_main->actionShowGridDialog->trigger();
        const QList<AxesDialog *> open = openDialogs();
        QCOMPARE(open.size(), 1);
        AxesDialog *dialog = open.first();
        // The page opens on the horizontal lines, which belong to the y direction, so only the y
        // controls are enabled.
        QCOMPARE(pageList(dialog, "Grid")->currentItem()->text(), QStringLiteral("Horizontal"));
        QVERIFY(!control<QCheckBox>(dialog, "xZeroLineBox")->isEnabled());
        QVERIFY(!control<QComboBox>(dialog, "xAxisBox")->isEnabled());
        QVERIFY(control<QCheckBox>(dialog, "yZeroLineBox")->isEnabled());
        QVERIFY(control<QComboBox>(dialog, "yAxisBox")->isEnabled());
        // The horizontal major pen draws no line.
        QCOMPARE(control<QComboBox>(dialog, "majorStyleBox")->currentIndex(), -1);

        // Other widths on the vertical row write nothing while they are shown.
        pageList(dialog, "Grid")->setCurrentRow(1);
        // The widths go from 1 to 2 and from 1 to 3 when the row changes. If these changes were
        // taken for edits, they would be written back to the grid in the middle of filling the
        // page.
        QCOMPARE(control<QSpinBox>(dialog, "majorWidthBox")->value(), 2);
        QCOMPARE(control<QSpinBox>(dialog, "minorWidthBox")->value(), 3);
        QCOMPARE(grid->minorPen(), QPen(Qt::green, 3, Qt::DotLine));
        QCOMPARE(changes.count(), 0);

        // Only the style changes: the vertical major pen must keep its blue colour and its width
        // of 2, and the horizontal pen its style without a line.
        choose(control<QComboBox>(dialog, "majorStyleBox"), "- - -");
        QCOMPARE(grid->majorPen().style(), Qt::DashLine);
        QCOMPARE(grid->majorPen().color(), QColor(Qt::blue));
        QCOMPARE(grid->majorPen().width(), 2);
        QCOMPARE(grid->majPenY().style(), Qt::NoPen);

        // Ties the vertical lines to the top axis. The axis of the horizontal lines must stay the
        // left one.
        choose(control<QComboBox>(dialog, "xAxisBox"), "Top");
        QCOMPARE(grid->xAxis(), int(QwtPlot::xTop));
        QCOMPARE(grid->yAxis(), int(QwtPlot::yLeft));

        auto *major = control<QCheckBox>(dialog, "majorGridBox");
        // The default of the major grid isn't assumed; the checks only ask that the click turns it
        // over and that the style box is enabled along with it.
        const bool on = major->isChecked();
        major->click();
        QCOMPARE(grid->xEnabled(), !on);
        QCOMPARE(control<QComboBox>(dialog, "majorStyleBox")->isEnabled(), !on);
        control<QCheckBox>(dialog, "xZeroLineBox")->click();
        QVERIFY(grid->xZeroLineEnabled());
        QVERIFY(!grid->yZeroLineEnabled());
    }
};

// Provides main() with a QApplication, as widgets need. The class with Q_OBJECT is declared in
// this source file itself, so the moc output has to be included after it.
QTEST_MAIN(TestAxesDialog)
#include "tst_AxesDialog.moc"
