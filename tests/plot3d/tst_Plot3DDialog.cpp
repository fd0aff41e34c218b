/*
 * Tests the options dialog of 3D plots in two ways: run modally by the main window on a live plot,
 * and built alone with its signals recorded. In the modal tests a handler has to be in place
 * before the dialog opens, because it works while the opening call is still running; it drives the
 * widgets by object name and copies what it sees into locals that the test compares afterwards.
 * The stand-alone tests fill the dialog through its setters, then read back its widgets or the
 * signals it sent. Several data-driven tests carry a function in a data column, so that one body
 * can serve quite different edits.
 */
#include "app/ApplicationWindow.h"
#include "common/FileDialogAnswer.h"
#include "common/LetteredWorksheet.h"
#include "common/MainWindowTest.h"
#include "common/MessageBoxRecorder.h"
#include "common/ModalDialogAnswerer.h"
#include "common/ParserMessage.h"
#include "core/column/Column.h"
#include "dialogs/Plot3DDialog.h"
#include "matrix/Matrix.h"
#include "plot3d/Graph3D.h"
#include "table/Table.h"
#include "widgets/SymbolDialog.h"
#include "widgets/Workspace.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaMethod>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

using SetUp = std::function<void(Plot3DDialog &)>;
// Lets a std::function travel as a test data column, because addColumn and QFETCH find a column's
// type through Qt's meta-type system.
Q_DECLARE_METATYPE(SetUp)

namespace {

// Searches the whole child tree of the plot window and gives null if no surface is in it. Tests
// need the surface itself as the target of double clicks and as the source of facet counts.
Qwt3D::SurfacePlot *surfaceOf(const Graph3D *plot)
{
    return plot->findChild<Qwt3D::SurfacePlot *>();
}

// Finds a child by object name and type together; a mismatch in either gives null, and callers use
// the result without a check. So an object renamed in the dialog must be renamed here too. The
// default type QWidget is enough where a test asks just for isEnabled().
template <typename Widget = QWidget>
Widget *part(const QObject *dialog, const char *name)
{
    return dialog->findChild<Widget *>(QLatin1String(name));
}

QString text(const QObject *dialog, const char *name)
{
    return part<QLineEdit>(dialog, name)->text();
}

// Reads the number through the "value" property, as QAbstractSpinBox has no value() of its own.
// That way one helper serves both QSpinBox and QDoubleSpinBox; an integer 70 comes back as 70.0.
double value(const QObject *dialog, const char *name)
{
    return part<QAbstractSpinBox>(dialog, name)->property("value").toDouble();
}

QTabWidget *tabsOf(const Plot3DDialog *dialog)
{
    return part<QTabWidget>(dialog, "tabs");
}

//! Makes the page whose tab reads \a tabText current.
void choosePage(const Plot3DDialog *dialog, const QString &tabText)
{
    QTabWidget *tabs = tabsOf(dialog);
    for (int index = 0; index < tabs->count(); ++index) {
        // The mnemonic is part of the comparison: "&Colors" finds the page, "Colors" does not.
        // Without a match the current page stays as it is.
        if (tabs->tabText(index) == tabText)
            tabs->setCurrentIndex(index);
    }
}

//! Records what the dialog's own signals sent while it lives.
class SentSignals
{
public:
    // Starts at methodOffset(), which leaves out signals inherited from the base classes, such as
    // finished(). Recording begins at construction, so where a test creates this object decides
    // which sendings count: created after the set-up, it does not see what the set-up sent.
    explicit SentSignals(const Plot3DDialog *dialog)
    {
        const QMetaObject *meta = dialog->metaObject();
        for (int index = meta->methodOffset(); index < meta->methodCount(); ++index) {
            const QMetaMethod method = meta->method(index);
            if (method.methodType() == QMetaMethod::Signal)
                m_spies.emplace_back(QString::fromLatin1(method.name()),
                                     std::make_unique<QSignalSpy>(dialog, method));
        }
    }

    //! The names of the signals sent, in declaration order, once per sending.
    QStringList names() const
    {
        // Groups by signal and not by time: sendings in the order A, B, A come out as A, A, B if A
        // is declared first. A comparison with this list therefore proves which signals were sent
        // and how often, but not their sequence.
        QStringList sent;
        for (const auto &[name, spy] : m_spies) {
            for (int i = 0; i < spy->count(); ++i)
                sent << name;
        }
        return sent;
    }

    //! The arguments of the last sending of \a name.
    QVariantList last(const QString &name) const
    {
        // A signal that was not sent, or a name that does not exist, gives an empty list. Callers
        // read it with value(0), which then yields an invalid QVariant instead of reading out of
        // range.
        for (const auto &[signal, spy] : m_spies) {
            if (signal == name && !spy->isEmpty())
                return spy->last();
        }
        return {};
    }

private:
    // Held by pointer because a QSignalSpy can be neither copied nor moved, which a growing vector
    // of plain spies would need.
    std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> m_spies;
};

} // namespace

// Qt Test runs the private slots as tests and takes the rows of a test from the slot of the same
// name ending in _data. The helpers stand in the ordinary private section so that they are not run
// as tests themselves. The main window m_main comes from the base class.
class TestPlot3DDialog : public MainWindowTest
{
    Q_OBJECT

private:
    // The ranges include negative values on purpose of the tests below: x starts at -1 and the
    // heights at -2, so a logarithmic scale over the unedited limits has to be refused.
    Graph3D *formulaPlot() { return m_main->newPlot3D("x*y", -1, 1, -2, 2, -2, 2); }

    //! Table1 of five rows: A (X), B (Y), C (Z).
    Table *worksheet()
    {
        // The cell values are products of the one-based position: column index 2 at row index 4
        // holds 3 * 5 = 15.
        return letteredWorksheet(*m_main, QString(), 5, QStringLiteral("XYZ"),
                                 [](int row, int column) { return (column + 1) * (row + 1); });
    }

    //! The 3D plot of polygons with mesh that the user makes of a new matrix of 6 rows and 9
    //! columns over x from \a xStart to \a xEnd, cell (r, c) holding r c.
    Graph3D *matrixPlot(double xStart, double xEnd)
    {
        Matrix *window = m_main->newMatrix(6, 9);
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < 9; ++column)
                window->setCell(row, column, row * column);
        window->setCoordinates(xStart, xEnd, -1.5, 2.5);
        // The plot command takes no matrix as argument and works on the active window, so the
        // matrix must be activated first.
        m_main->workspace()->setActiveSubWindow(window->frame());
        m_main->plot3DMatrix(4);
        // The command's result is picked up as the window that is active afterwards; if that is
        // not a 3D plot, the cast gives null, which callers check.
        return qobject_cast<Graph3D *>(m_main->workspace()->activeProjectWindow());
    }

    //! A 3D plot made as the user makes it from \a source: "formula", "matrix" or "worksheet".
    Graph3D *plotOf(const QString &source)
    {
        if (source == QLatin1String("matrix"))
            return matrixPlot(1, 10);
        if (source == QLatin1String("worksheet"))
            return m_main->dataPlotXYZ(worksheet(), QStringLiteral("Table1_C"), 0);
        // Reached for "formula", and equally for a name that matches neither comparison above.
        return formulaPlot();
    }

    //! The options dialog of \a plot as the main window runs it, closed with Cancel.
    Plot3DDialog *optionsOf(Graph3D *plot)
    {
        // showPlot3dDialog() works on the active window, so the plot has to be activated before
        // the call.
        m_main->workspace()->setActiveSubWindow(plot->frame());
        // Must exist before the dialog is opened, since it is what closes the dialog and lets the
        // call below return.
        const ModalDialogAnswerer cancel([](QDialog *shown) { shown->reject(); });
        Plot3DDialog *dialog = m_main->showPlot3dDialog();
        // The dialog is closed but not yet deleted here, as its deletion waits for the event loop.
        // Tests may go on using its widgets and slots until deferred deletes are delivered. Null
        // means that no dialog was seen.
        return cancel.seen() ? dialog : nullptr;
    }

    //! Runs the options dialog of \a plot as a user does, who does \a use in it and then, if it
    //! is still open, cancels it. The dialog opens by the main window's command, or by a
    //! double click on the plot when \a doubleClick is set.
    void runOptions(Graph3D *plot, const std::function<void(Plot3DDialog *)> &use,
                    bool doubleClick = false)
    {
        m_main->workspace()->setActiveSubWindow(plot->frame());
        // Capturing by reference works because the answerer ends with this function, before the
        // caller's function object does.
        const ModalDialogAnswerer answerer([&use](QDialog *shown) {
            use(qobject_cast<Plot3DDialog *>(shown));
            // A click on OK in the handler may have closed the dialog already. If it is still
            // open, for instance after refused input or after Apply, it has to be closed here, or
            // the modal call would not return.
            if (shown->isVisible())
                shown->reject();
        });
        if (doubleClick)
            QTest::mouseDClick(surfaceOf(plot), Qt::LeftButton);
        else
            m_main->showPlot3dDialog();
        // A failure here leaves this helper and not the calling test, which goes on with its own
        // checks; the failure is recorded all the same.
        QVERIFY(answerer.seen());
    }

private slots:
    void doubleClickRunsTheOptionsFilledFromThePlot_data()
    {
        QTest::addColumn<QString>("source");
        // The caption expected on the button that leads to the data; an empty one means that the
        // button must be hidden.
        QTest::addColumn<QString>("sourceButton");
        QTest::newRow("formula: no source button") << "formula"
                                                   << "";
        QTest::newRow("matrix") << "matrix"
                                << "&Matrix";
        QTest::newRow("worksheet columns") << "worksheet"
                                           << "&Worksheet";
    }

    void doubleClickRunsTheOptionsFilledFromThePlot()
    {
        QFETCH(QString, source);
        QFETCH(QString, sourceButton);
        Graph3D *plot = plotOf(source);
        QVERIFY(plot && plot->hasData());
        // Read before the dialog opens, so that the comparison is with the plot as it was and not
        // as the dialog may have left it.
        const QStringList limits = plot->scaleLimits();

        // A QPointer turns null when its object is destroyed, which the last check of this test
        // relies on.
        QPointer<Plot3DDialog> shown;
        bool modal = false;
        QStringList scale;
        const ModalDialogAnswerer cancel([&](QDialog *dialog) {
            shown = qobject_cast<Plot3DDialog *>(dialog);
            modal = dialog->isModal();
            // Taken while the dialog is open, so that the texts are those a user would see.
            scale << text(dialog, "boxFrom") << text(dialog, "boxTo");
            dialog->reject();
        });
        QTest::mouseDClick(surfaceOf(plot), Qt::LeftButton);
        QVERIFY(cancel.seen());
        QVERIFY(shown);
        QVERIFY(modal);
        QCOMPARE(shown->windowTitle(), QStringLiteral("Surface Plot Options"));
        // The list holds five strings for an axis, x first, so the first two are the start and end
        // of x.
        QCOMPARE(scale, limits.mid(0, 2));
        QCOMPARE(shown->parent(), m_main.get());
        auto *button = part<QPushButton>(shown, "buttonWorksheet");
        // Asks isHidden() because the dialog is closed by now: isVisible() would be false for the
        // button in either case, while isHidden() tells the button's own state.
        QCOMPARE(!button->isHidden(), !sourceButton.isEmpty());
        QCOMPARE(button->text(), sourceButton);
        // Closed, the dialog goes once the events go on.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!shown);
    }

    void everyUseMakesADialogThatGoesWhenItCloses()
    {
        Graph3D *plot = formulaPlot();
        // Still there for the caller, then gone.
        const QPointer<Plot3DDialog> first = optionsOf(plot);
        QVERIFY(first);
        // The first dialog is still waiting for its deletion, so two exist side by side at this
        // point. Neither may be reused for the next command.
        QVERIFY(optionsOf(plot));
        m_main->workspace()->setActiveSubWindow(plot->frame());
        const ModalDialogAnswerer cancel([](QDialog *shown) { shown->reject(); });
        m_main->showTitleDialog();
        QVERIFY(cancel.seen());
        // With no receiver given, this delivers the pending deletions of all objects at once, so
        // the three dialogs opened above must be gone after it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        QVERIFY(m_main->findChildren<Plot3DDialog *>().isEmpty());
    }

    void opacityShowsTheTransparencyAndChangesIt()
    {
        Graph3D *plot = formulaPlot();
        plot->setTransparency(0.7);
        // A value no opacity box should show, so the comparison below fails if the handler did not
        // run.
        double shown = -1;
        runOptions(plot, [&shown](Plot3DDialog *dialog) {
            shown = value(dialog, "boxOpacity");
            choosePage(dialog, "&Colors");
            // No Apply or OK follows and runOptions() cancels the dialog, so the 0.4 found
            // afterwards shows that the box takes effect at once and that Cancel does not undo it.
            // The box counts in percent: 0.7 shows as 70, and 40 is sent as 0.4.
            part<QSpinBox>(dialog, "boxOpacity")->setValue(40);
        });
        QCOMPARE(shown, 70.0);
        QCOMPARE(plot->transparency(), 0.4);
        // The changed value must also reach the text saved with the project, where it stands
        // between tabs.
        QVERIFY(plot->saveToString(QString()).contains(QStringLiteral("\t0.4\t")));

        // Applying the page without an edit must send back the same value: 0.4 shows as 40 and
        // returns as 0.4, with no drift on the way.
        runOptions(plot, [](Plot3DDialog *dialog) {
            choosePage(dialog, "&Colors");
            part<QPushButton>(dialog, "buttonApply")->click();
        });
        QCOMPARE(plot->transparency(), 0.4);
    }

    void valuesThatCannotBeDrawnOrReadAreRefused_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<SetUp>("edit");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("focus");
        // Builds the edit for one row: choose a page, then type into one of its boxes. The lambda
        // copies the pointers and not the characters, so the arguments must be string literals,
        // which outlive the row.
        const auto typed = [](const char *page, const char *box, const char *text) {
            return SetUp([=](Plot3DDialog &d) {
                choosePage(&d, page);
                part<QLineEdit>(&d, box)->setText(text);
            });
        };
        // Row 2 of the axis list is z, whose limits start at -2. Changing just the scale type must
        // therefore be enough to have the page refused.
        QTest::newRow("logarithmic z over negative heights") << "" << SetUp([](Plot3DDialog &d) {
            part<QListWidget>(&d, "scaleAxes")->setCurrentRow(2);
            part<QComboBox>(&d, "boxType")->setCurrentIndex(1);
        }) << "Input error: A logarithmic scale needs limits greater than 0!"
                                                             << "boxFrom";
        // Zero itself is refused, not just negative numbers, because the logarithm needs limits
        // strictly above 0.
        QTest::newRow("logarithmic x from 0") << "" << SetUp([](Plot3DDialog &d) {
            part<QLineEdit>(&d, "boxFrom")->setText("0");
            part<QComboBox>(&d, "boxType")->setCurrentIndex(1);
        }) << "Input error: A logarithmic scale needs limits greater than 0!"
                                              << "boxFrom";
        QTest::newRow("major tick length abc")
            << "" << typed("&Axis", "boxMajorLength", "abc")
            << "Input error: Please enter a number for the major ticks length!"
            << "boxMajorLength";
        QTest::newRow("empty minor tick length")
            << "" << typed("&Axis", "boxMinorLength", "")
            << "Input error: Please enter a number for the minor ticks length!"
            << "boxMinorLength";
        // The style column matters here: the Bars page exists only for a plot drawn as bars, just
        // as the Points page below needs a point style.
        QTest::newRow("bar width abc") << "bars" << typed("Bars", "boxBarsWidth", "abc")
                                       << "Input error: Please enter a number for the bar width!"
                                       << "boxBarsWidth";
        QTest::newRow("dot width abc") << "dots" << typed("Points", "boxDotWidth", "abc")
                                       << "Input error: Please enter a number for the dot width!"
                                       << "boxDotWidth";
    }

    void valuesThatCannotBeDrawnOrReadAreRefused()
    {
        QFETCH(QString, style);
        QFETCH(SetUp, edit);
        QFETCH(QString, box);
        QFETCH(QString, focus);
        Graph3D *plot = formulaPlot();
        // The style is set before the dialog opens, as the dialog chooses its optional page from
        // the plot when it is filled.
        if (style == QLatin1String("bars"))
            plot->setBarsPlot();
        else if (style == QLatin1String("dots"))
            plot->setPointsMesh();
        // The saved text serves as a snapshot of the whole plot, so that a change to some property
        // the row does not mention would be noticed too.
        const QString before = plot->saveToString(QString());
        const MessageBoxRecorder boxes;
        bool open = false;
        QString focused;
        QStringList sent;
        runOptions(plot, [&](Plot3DDialog *dialog) {
            edit(*dialog);
            // Created after the edit, so that just the signals sent by the click on OK are
            // counted.
            const SentSignals log(dialog);
            part<QPushButton>(dialog, "buttonOk")->click();
            open = dialog->isVisible();
            // focusWidget() is null when no widget of the dialog has had the focus, which becomes
            // an empty name and fails the comparison instead of crashing.
            focused = dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString();
            sent = log.names();
        });
        QCOMPARE(boxes.texts(), QStringList{box});
        QVERIFY(qobject_cast<Plot3DDialog *>(boxes.boxes.first().parent));
        // Refused input keeps the dialog open with the focus in the box at fault, so that the user
        // can correct it. Nothing may have been sent, not even for the parts of the page that were
        // valid.
        QVERIFY(open);
        QCOMPARE(focused, focus);
        QCOMPARE(sent, QStringList());
        QCOMPARE(plot->saveToString(QString()), before);
    }

    void colourMapChooserStartsInTheHomeFolderWithoutAMap()
    {
        Plot3DDialog dialog;
        const QSignalSpy chosen(&dialog, &Plot3DDialog::setDataColorMap);
        const FileDialogAnswer cancel;
        dialog.pickDataColorMap();
        QVERIFY(cancel.answered());
        // Compared as directories and not as strings, so that a different spelling of the same
        // path does not matter.
        QCOMPARE(QDir(cancel.directory), QDir::home());
        QCOMPARE(chosen.count(), 0);
    }

    void numbersFollowTheProgramsLocale()
    {
        const QLocale before;
        // Copies the locale by value and restores it on leaving the scope. A failing QCOMPARE
        // returns early, and without the guard later tests would then run with German numbers.
        const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
        // Set before the dialog is made, so that both filling the boxes and reading them back
        // happen under the German locale.
        QLocale::setDefault(QLocale(QLocale::German));
        Graph3D *plot = m_main->newPlot3D("x*y", -1.5, 1, -2, 2, -2, 2);
        QString from;
        runOptions(plot, [&from](Plot3DDialog *dialog) {
            from = text(dialog, "boxFrom");
            part<QLineEdit>(dialog, "boxTo")->setText("2,5");
            // Applied once for each page, before leaving it, so that the limits and the tick
            // length are each sent from their own page.
            part<QPushButton>(dialog, "buttonApply")->click();
            choosePage(dialog, "&Axis");
            part<QLineEdit>(dialog, "boxMajorLength")->setText("0,25");
            part<QPushButton>(dialog, "buttonApply")->click();
        });
        QCOMPARE(from, QStringLiteral("-1,5"));
        QCOMPARE(plot->xStop(), 2.5);
        // The comma belongs to the dialog alone: typed as "0,25", the length is kept by the plot
        // as "0.25".
        QCOMPARE(plot->axisTickLengths().at(0), QStringLiteral("0.25"));
    }

    void emptyPlotOrOtherWindowGetNoOptions()
    {
        const MessageBoxRecorder boxes;
        Graph3D *empty = m_main->newPlot3D();
        // Emits the plot's own request for the options directly, with no need of a surface to
        // double-click.
        emit empty->showOptionsDialog();
        QCOMPARE(boxes.texts(), {"Warning: Not available for empty 3D surface plots!"});
        QCOMPARE(boxes.boxes.first().icon, QMessageBox::Warning);
        Table *window = worksheet();
        m_main->workspace()->setActiveSubWindow(window->frame());
        // A window that is not a 3D plot gives null without a message, so the count below stays at
        // the one box of the empty plot.
        QVERIFY(!m_main->showPlot3dDialog());
        QCOMPARE(boxes.boxes.size(), 1);
        QVERIFY(m_main->findChildren<Plot3DDialog *>().isEmpty());
    }

    void setUpValuesShowClampedByTheBoxes_data()
    {
        QTest::addColumn<SetUp>("setUp");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<double>("shown");
        const QStringList axisZooms = {"boxXZoom", "boxYZoom", "boxZZoom"};
        // The setters take factors and the boxes show percent, so a factor of 1 has to appear as
        // 100 in the boxes of all three axes.
        QTest::newRow("scaling 1 is 100 %")
            << SetUp([](Plot3DDialog &d) { d.setScaling(1, 1, 1); }) << axisZooms << 100.0;
        QTest::newRow("zoom 1.5 is 150 %")
            << SetUp([](Plot3DDialog &d) { d.setZoom(1.5); }) << QStringList{"boxZoom"} << 150.0;
        QTest::newRow("transparency 0.5") << SetUp([](Plot3DDialog &d) { d.setTransparency(0.5); })
                                          << QStringList{"boxOpacity"} << 50.0;
        QTest::newRow("transparency never set")
            << SetUp([](Plot3DDialog &) {}) << QStringList{"boxOpacity"} << 0.0;
        // The box holds whole numbers and the fraction is cut off: 2.9 shows as 2, where rounding
        // would give 3.
        QTest::newRow("line width truncated")
            << SetUp([](Plot3DDialog &d) { d.setMeshLineWidth(2.9); })
            << QStringList{"boxLineWidth"} << 2.0;
        // Fifteen strings, five for an axis: start, end, major ticks, minor ticks and scale type.
        // The third one, 120, goes beyond the box, which stops at 99.
        QTest::newRow("tick count 120") << SetUp([](Plot3DDialog &d) {
            d.setScales(
                {"0", "1", "120", "3", "0", "0", "1", "5", "5", "0", "0", "1", "5", "5", "0"});
        }) << QStringList{"boxMajors"} << 99.0;
        QTest::newRow("resolution 150") << SetUp([](Plot3DDialog &d) { d.setResolution(150); })
                                        << QStringList{"boxResolution"} << 100.0;
        // The stack of point options is set up before the cones page that shows it. The quality of
        // 50 is above the box's maximum and shows as 40.
        QTest::newRow("cone quality 50") << SetUp([](Plot3DDialog &d) {
            d.initPointsOptionsStack();
            d.showConesTab(0.5, 50);
        }) << QStringList{"boxConeQuality"}
                                         << 40.0;
    }

    void setUpValuesShowClampedByTheBoxes()
    {
        QFETCH(SetUp, setUp);
        QFETCH(QStringList, boxes);
        QFETCH(double, shown);
        Plot3DDialog dialog;
        setUp(dialog);
        for (const QString &box : boxes)
            QCOMPARE(value(&dialog, box.toLatin1().constData()), shown);
    }

    void switchingTheAxisDropsUnappliedEdits()
    {
        Graph3D *plot = formulaPlot();
        const QStringList limits = plot->scaleLimits();
        // The dialog is already closed here but still alive, and its widgets go on reacting to the
        // list selections made below.
        Plot3DDialog *dialog = optionsOf(plot);
        QVERIFY(dialog);
        auto *axes = part<QListWidget>(dialog, "scaleAxes");
        part<QLineEdit>(dialog, "boxFrom")->setText("0.25");
        axes->setCurrentRow(1);
        // Row 1 is y, whose five strings start at index 1 * 5, so its limits are at 5 and 6.
        QCOMPARE(text(dialog, "boxFrom"), limits.at(5));
        QCOMPARE(text(dialog, "boxTo"), limits.at(6));
        axes->setCurrentRow(0);
        // Shows the plot's limit again and not the 0.25 typed above: leaving an axis without
        // applying discards what was typed for it.
        QCOMPARE(text(dialog, "boxFrom"), limits.at(0));

        auto *titleAxes = part<QListWidget>(dialog, "axisList");
        part<QLineEdit>(dialog, "boxAxisTitle")->setText("edited");
        titleAxes->setCurrentRow(2);
        QCOMPARE(text(dialog, "boxAxisTitle"), plot->axesLabels().at(2));
        // Tick lengths come in pairs of major and minor, so those of z start at index 2 * 2 = 4,
        // while the titles have one entry per axis.
        QCOMPARE(text(dialog, "boxMajorLength"), plot->axisTickLengths().at(4));
        titleAxes->setCurrentRow(0);
        QCOMPARE(text(dialog, "boxAxisTitle"), plot->axesLabels().at(0));
    }

    void plotStylesChooseThePagesAndOptions_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("optionalPage");
        QTest::addColumn<bool>("meshOptions");
        QTest::addColumn<bool>("legendOption");
        QTest::addColumn<bool>("axisTab");
        // -1 means that the style has no point page, and the choice of point style is then not
        // checked.
        QTest::addColumn<int>("pointStyle");
        QTest::newRow("filled mesh") << "filled mesh"
                                     << "" << true << true << true << -1;
        QTest::newRow("polygons without mesh") << "polygons"
                                               << "" << false << true << true << -1;
        QTest::newRow("wireframe") << "wireframe"
                                   << "" << true << false << true << -1;
        QTest::newRow("dots") << "dots"
                              << "Points" << false << true << true << 0;
        QTest::newRow("cross hair") << "cross hair"
                                    << "Points" << false << true << true << 1;
        QTest::newRow("cones") << "cones"
                               << "Points" << false << true << true << 2;
        QTest::newRow("bars keep the mesh options") << "bars"
                                                    << "Bars" << true << true << true << -1;
        QTest::newRow("no axes") << "no axes"
                                 << "" << true << true << false << -1;
    }

    void plotStylesChooseThePagesAndOptions()
    {
        QFETCH(QString, style);
        QFETCH(QString, optionalPage);
        QFETCH(bool, meshOptions);
        QFETCH(bool, legendOption);
        QFETCH(bool, axisTab);
        QFETCH(int, pointStyle);
        Graph3D *plot = formulaPlot();
        // Maps the row's style name to the plot method that sets it. A name without an entry would
        // yield a null member pointer, so a new row needs an entry here as well.
        const QMap<QString, void (Graph3D::*)()> styles = {
            {"filled mesh", &Graph3D::setFilledMesh}, {"polygons", &Graph3D::setNoGrid},
            {"wireframe", &Graph3D::setLineGrid},     {"dots", &Graph3D::setPointsMesh},
            {"cross hair", &Graph3D::setCrossMesh},   {"cones", &Graph3D::setConesMesh},
            {"bars", &Graph3D::setBarsPlot},          {"no axes", &Graph3D::setNoAxes}};
        (plot->*styles.value(style))();
        Plot3DDialog *dialog = optionsOf(plot);
        QVERIFY(dialog);

        QTabWidget *tabs = tabsOf(dialog);
        QCOMPARE(tabs->count(), optionalPage.isEmpty() ? 5 : 6);
        // The optional page is put in at index 4, before the general page, which moves from 4 to
        // 5. The first four pages keep their places.
        QCOMPARE(tabs->tabText(4),
                 optionalPage.isEmpty() ? QStringLiteral("&General") : optionalPage);
        // Bars keep these enabled although they have a page of their own, whereas point styles
        // turn them off.
        QCOMPARE(part(dialog, "boxLineWidth")->isEnabled(), meshOptions);
        QCOMPARE(part(dialog, "buttonMeshColor")->isEnabled(), meshOptions);
        QCOMPARE(part(dialog, "boxLegend")->isEnabled(), legendOption);
        QCOMPARE(tabs->isTabEnabled(1), axisTab);
        for (const char *name :
             {"ticksGroup", "coordinateColors", "boxDistance", "buttonNumbersFont"})
            QCOMPARE(part(dialog, name)->isEnabled(), axisTab);
        if (pointStyle >= 0)
            QCOMPARE(part<QComboBox>(dialog, "boxPointStyle")->currentIndex(), pointStyle);
        if (style == QLatin1String("cones"))
            QCOMPARE(value(dialog, "boxConeQuality"), double(plot->coneQuality()));

        dialog->showGeneralTab();
        // Index 4 or 5, depending on the optional page, so the general page cannot be chosen by a
        // fixed index.
        QCOMPARE(tabs->currentIndex(), optionalPage.isEmpty() ? 4 : 5);
        dialog->showTitleTab();
        QCOMPARE(tabs->currentIndex(), 2);
        dialog->showAxisTab();
        // Expected for the style without axes too, where this tab is disabled: disabling keeps the
        // user from choosing the page, but not this call.
        QCOMPARE(tabs->currentIndex(), 1);
    }

    void disabledAxisTabCannotBeChosen()
    {
        Plot3DDialog dialog;
        dialog.disableAxesOptions();
        dialog.show();
        // The clicks below need real tab positions, which exist once the window is shown and laid
        // out.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTabBar *bar = tabsOf(&dialog)->tabBar();
        QCOMPARE(bar->tabText(1), QStringLiteral("&Axis"));
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        QCOMPARE(bar->currentIndex(), 0);
        // A control for the refused click: tab 2 does react, so the first click changed nothing
        // because tab 1 is disabled and not because clicks fail to arrive.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
        QCOMPARE(bar->currentIndex(), 2);
    }

    void greekLettersGoToTheTitleOfThePageCurrentWhenChosen_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("axisTitle");
        const QString alpha(QChar(0x03B1));
        // These pages hold neither title, so a letter chosen while one of them is current must
        // leave both texts as they were.
        for (const char *other : {"&Scale", "&Colors", "&General", "Points", "Bars"})
            QTest::newRow(other) << other << "T"
                                 << "X";
        QTest::newRow("title") << "&Title"
                               << "T" + alpha << "X";
        QTest::newRow("axis, opened on the title page") << "&Axis"
                                                        << "T"
                                                        << "X" + alpha;
    }

    void greekLettersGoToTheTitleOfThePageCurrentWhenChosen()
    {
        QFETCH(QString, page);
        QFETCH(QString, title);
        QFETCH(QString, axisTitle);
        Plot3DDialog dialog;
        // This and the next call add the optional pages, so that rows naming "Points" or "Bars"
        // find a tab to choose.
        dialog.initPointsOptionsStack();
        dialog.showBarsTab(0.1);
        dialog.setTitle("T");
        dialog.setAxesLabels({"X", "Y", "Z"});
        dialog.show();
        // The chooser is opened on the title page and the row's page is chosen afterwards. This
        // tells a target looked up at the click from one fixed at opening: on "&Axis" the alpha
        // must go to the axis title, "X" becoming "X" with alpha, and "T" must stay.
        dialog.showTitleTab();
        dialog.showLowerGreek();
        auto *chooser = dialog.findChild<SymbolDialog *>();
        QVERIFY(chooser && chooser->isVisible());
        QVERIFY(chooser->windowFlags().testFlag(Qt::Tool));
        choosePage(&dialog, page);
        QPushButton *alpha = nullptr;
        for (QPushButton *button : chooser->findChildren<QPushButton *>()) {
            if (button->text() == QString(QChar(0x03B1)))
                alpha = button;
        }
        QVERIFY(alpha);
        alpha->click();
        QCOMPARE(text(&dialog, "boxTitle"), title);
        QCOMPARE(text(&dialog, "boxAxisTitle"), axisTitle);
    }

    void sourceButtonShowsOnlyWithACaption()
    {
        Plot3DDialog dialog;
        auto *button = part<QPushButton>(&dialog, "buttonWorksheet");
        dialog.customWorksheetBtn(QString());
        // The dialog is not shown in this test, so isVisible() would be false for both captions;
        // isHidden() tells them apart.
        QVERIFY(button->isHidden());
        dialog.customWorksheetBtn("&Matrix");
        QVERIFY(!button->isHidden());
        QCOMPARE(button->text(), QStringLiteral("&Matrix"));
    }

    void okAfterADoubleClickAppliesTheTitleToThePlot()
    {
        Graph3D *plot = formulaPlot();
        bool closed = false;
        runOptions(
            plot,
            [&closed](Plot3DDialog *dialog) {
                choosePage(dialog, "&Title");
                part<QLineEdit>(dialog, "boxTitle")->setText("Heights");
                part<QPushButton>(dialog, "buttonOk")->click();
                // Has to be read inside the handler: once runOptions() returns, the dialog is
                // closed whichever way that happened.
                closed = !dialog->isVisible();
            },
            true);
        QVERIFY(closed);
        QCOMPARE(plot->plotTitle(), QStringLiteral("Heights"));
    }

    void sourceButtonShowsTheWorksheetWithoutApplying()
    {
        Table *window = worksheet();
        Graph3D *plot = m_main->dataPlotXYZ(window, QStringLiteral("Table1_C"), 0);
        const QString title = plot->plotTitle();
        bool closed = false;
        runOptions(plot, [&closed](Plot3DDialog *dialog) {
            choosePage(dialog, "&Title");
            part<QLineEdit>(dialog, "boxTitle")->setText("not applied");
            part<QPushButton>(dialog, "buttonWorksheet")->click();
            // Shows that the button itself closes the dialog, before runOptions() could cancel it.
            closed = !dialog->isVisible();
        });
        QVERIFY(closed);
        QCOMPARE(window->status(), MyWidget::Maximized);
        // The title was edited on the current page, so its unchanged value shows that the button
        // does not apply as OK does.
        QCOMPARE(plot->plotTitle(), title);
    }

    void scaleLimitsAreCheckedBeforeTheyAreSent_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("focus");
        // The two limits expected in the signal; an empty list marks a row that is refused and
        // sends nothing.
        QTest::addColumn<QStringList>("sent");
        const QString order = "Input error: Please enter scale limits that satisfy: from < to!";
        QTest::newRow("equal limits") << "0"
                                      << "0" << order << "boxTo" << QStringList();
        QTest::newRow("reversed limits") << "3"
                                         << "-3" << order << "boxTo" << QStringList();
        // Limits are expressions: 2*PI is evaluated and sent with six significant digits as
        // 6.28319.
        QTest::newRow("upper-case constant, rounded") << "2*PI"
                                                      << "10"
                                                      << ""
                                                      << "" << QStringList{"6.28319", "10"};
        // The expected text is joined from the dialog's prefix and the parser's own message, so
        // the wording of the parser is not repeated here.
        QTest::newRow("empty start")
            << ""
            << "10"
            << "Start limit error: " + parserMessage("") << "boxFrom" << QStringList();
        QTest::newRow("faulty end")
            << "1"
            << "1+"
            << "End limit error: " + parserMessage("1+") << "boxTo" << QStringList();
    }

    void scaleLimitsAreCheckedBeforeTheyAreSent()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, box);
        QFETCH(QString, focus);
        QFETCH(QStringList, sent);
        Graph3D *plot = formulaPlot();
        const QStringList limits = plot->scaleLimits();
        const MessageBoxRecorder boxes;
        QString focused;
        bool open = false;
        QVariantList scale;
        runOptions(plot, [&](Plot3DDialog *dialog) {
            const SentSignals log(dialog);
            part<QLineEdit>(dialog, "boxFrom")->setText(from);
            part<QLineEdit>(dialog, "boxTo")->setText(to);
            part<QPushButton>(dialog, "buttonOk")->click();
            open = dialog->isVisible();
            focused = dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString();
            scale = log.last("updateScale");
        });
        QCOMPARE(boxes.texts(), box.isEmpty() ? QStringList() : QStringList{box});
        if (!box.isEmpty()) {
            QCOMPARE(boxes.boxes.first().icon, QMessageBox::Critical);
            QVERIFY(qobject_cast<Plot3DDialog *>(boxes.boxes.first().parent));
        }
        // A message and an open dialog go together: refused limits keep it open, accepted ones
        // close it without a box.
        QCOMPARE(open, !box.isEmpty());
        if (open) {
            QCOMPARE(focused, focus);
            QVERIFY(scale.isEmpty());
            QCOMPARE(plot->scaleLimits(), limits);
        } else {
            // The signal carries the axis index first, 0 for x, and then the list of strings whose
            // first two are the limits.
            QCOMPARE(scale.value(0).toInt(), 0);
            QCOMPARE(scale.value(1).toStringList().mid(0, 2), sent);
            QCOMPARE(plot->xStart(), 6.28319);
        }
    }

    void unchangedScalePageLeavesTheDataAsItIs_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<double>("start");
        // Has more digits than six significant ones can hold, at which it would become 0.123457.
        // Reading the box back as it stands would then shift the limit.
        QTest::newRow("unedited") << "" << 0.1234567;
        QTest::newRow("edited start") << "0.2" << 0.2;
    }

    void unchangedScalePageLeavesTheDataAsItIs()
    {
        QFETCH(QString, from);
        QFETCH(double, start);
        Graph3D *plot = matrixPlot(0.1234567, 9.8765432);
        QVERIFY(plot);
        // Makes sure that the plot starts out with the exact value; otherwise the comparison after
        // Apply would prove little.
        QCOMPARE(plot->xStart(), 0.1234567);
        const auto facets = surfaceOf(plot)->facets();
        int scales = 0;
        runOptions(plot, [&](Plot3DDialog *dialog) {
            const SentSignals log(dialog);
            if (!from.isEmpty())
                part<QLineEdit>(dialog, "boxFrom")->setText(from);
            part<QPushButton>(dialog, "buttonApply")->click();
            scales = log.names().count("updateScale");
        });
        // The signal is sent even when nothing was edited, so the exact limits must survive the
        // sending itself.
        QCOMPARE(scales, 1);
        QCOMPARE(plot->xStart(), start);
        // The end is not edited in either row and must keep all its digits, even when the start
        // beside it changes.
        QCOMPARE(plot->xStop(), 9.8765432);
        // Unedited limits must cut nothing off the surface, so the facets stay equal. Moving the
        // start from 0.1234567 to 0.2 leaves out data at the lower end of x, and the first facet
        // count falls.
        if (from.isEmpty())
            QCOMPARE(surfaceOf(plot)->facets(), facets);
        else
            QVERIFY(surfaceOf(plot)->facets().first < facets.first);
    }

    void okSendsOnlyTheCurrentPage()
    {
        Plot3DDialog dialog;
        dialog.setColors(Qt::black, Qt::black, Qt::black, Qt::black, Qt::black, Qt::white,
                         Qt::black);
        const SentSignals log(&dialog);
        const ModalDialogAnswerer red([](QDialog *chooser) {
            qobject_cast<QColorDialog *>(chooser)->setCurrentColor(Qt::red);
            chooser->accept();
        });
        choosePage(&dialog, "&Colors");
        // Calls the picker directly on a dialog that is not shown, where the next test clicks the
        // button in a shown one. The new colour is not expected to count as a change by the user,
        // so OK sends the title alone.
        QCOMPARE(dialog.pickMeshColor(), QColor(Qt::red));
        QVERIFY(red.seen());
        dialog.setTitle("T");
        dialog.showTitleTab();
        dialog.accept();
        QCOMPARE(log.names(), {"updateTitle"});
        QCOMPARE(log.last("updateTitle").value(0).toString(), QStringLiteral("T"));
    }

    void okSendsEveryPageTheUserChanged()
    {
        Plot3DDialog dialog;
        dialog.setColors(Qt::black, Qt::black, Qt::black, Qt::black, Qt::black, Qt::white,
                         Qt::black);
        dialog.setTitle("T");
        dialog.show();
        const SentSignals log(&dialog);
        const ModalDialogAnswerer red([](QDialog *chooser) {
            qobject_cast<QColorDialog *>(chooser)->setCurrentColor(Qt::red);
            chooser->accept();
        });
        choosePage(&dialog, "&Colors");
        // Goes through the button, as a user does, so the colours page counts as changed and OK
        // must send it although the title page is current by then.
        part<QPushButton>(&dialog, "buttonMeshColor")->click();
        QVERIFY(red.seen());
        dialog.showTitleTab();
        part<QLineEdit>(&dialog, "boxTitle")->setText("Surface");
        part<QPushButton>(&dialog, "buttonOk")->click();
        // Checks that the signal is among those sent and not the exact list, as the test makes no
        // claim about what else goes out with the two pages.
        QVERIFY(log.names().contains("updateColors"));
        QCOMPARE(log.last("updateColors").value(0).value<QColor>(), QColor(Qt::red));
        QCOMPARE(log.last("updateTitle").value(0).toString(), QStringLiteral("Surface"));
        QVERIFY(!dialog.isVisible());
    }

    void zoomIsSentAtOnceOnlyFromTheGeneralPage_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("general") << "&General";
        QTest::newRow("scale") << "&Scale";
        QTest::newRow("colors") << "&Colors";
    }

    void zoomIsSentAtOnceOnlyFromTheGeneralPage()
    {
        QFETCH(QString, page);
        Plot3DDialog dialog;
        dialog.setZoom(1.5);
        dialog.setScaling(1, 0.5, 3);
        choosePage(&dialog, page);
        // Created after the setters and the choice of page, so that the log starts empty and holds
        // just what the box causes.
        const SentSignals log(&dialog);
        part<QDoubleSpinBox>(&dialog, "boxXZoom")->setValue(200);
        // 200 % is sent as the factor 2.0. The other two factors travel along unchanged, as the
        // signal carries all three axes.
        const QVariantList scaling{2.0, 0.5, 3.0};
        if (page == QLatin1String("&General")) {
            QCOMPARE(log.names(), QStringList({"updateZoom", "updateScaling"}));
        } else {
            // Away from the general page the edit is kept but not sent; choosing that page and
            // applying it must then send the same values as the direct way.
            QVERIFY(log.names().isEmpty());
            choosePage(&dialog, "&General");
            dialog.updatePlot();
        }
        QCOMPARE(log.last("updateZoom"), QVariantList{1.5});
        QCOMPARE(log.last("updateScaling"), scaling);
    }

    void appliedTickLengthsStayWithTheirAxis()
    {
        Graph3D *plot = formulaPlot();
        Plot3DDialog *dialog = optionsOf(plot);
        QVERIFY(dialog);
        dialog->showAxisTab();
        auto *axes = part<QListWidget>(dialog, "axisList");
        axes->setCurrentRow(1);
        part<QLineEdit>(dialog, "boxMajorLength")->setText("0.25");
        part<QLineEdit>(dialog, "boxMinorLength")->setText("0.125");
        // Applies the current page through the closed dialog, whose signals still reach the plot;
        // the result is true when the input was accepted.
        QVERIFY(dialog->updatePlot());
        // The pair of y is at indexes 2 and 3, major before minor.
        QCOMPARE(plot->axisTickLengths().mid(2, 2), QStringList({"0.25", "0.125"}));
        axes->setCurrentRow(0);
        QCOMPARE(text(dialog, "boxMajorLength"), plot->axisTickLengths().at(0));
        // Going to x and back reloads the boxes. The applied lengths must return, unlike edits
        // that were not applied, so the dialog has to keep its own values up to date when it
        // applies.
        axes->setCurrentRow(1);
        QCOMPARE(text(dialog, "boxMajorLength"), QStringLiteral("0.25"));
        QCOMPARE(text(dialog, "boxMinorLength"), QStringLiteral("0.125"));
    }

    void viewControlsSendAtOnce_data()
    {
        QTest::addColumn<SetUp>("change");
        QTest::addColumn<QString>("signal");
        // A QVariant, because some controls send a bool and others an int.
        QTest::addColumn<QVariant>("sent");
        QTest::newRow("orthogonal")
            << SetUp([](Plot3DDialog &d) { part<QCheckBox>(&d, "boxOrtho")->click(); })
            << "setOrtho" << QVariant(true);
        QTest::newRow("legend") << SetUp([](Plot3DDialog &d) {
            part<QCheckBox>(&d, "boxLegend")->click();
        }) << "showColorLegend" << QVariant(true);
        QTest::newRow("line width")
            << SetUp([](Plot3DDialog &d) { part<QSpinBox>(&d, "boxLineWidth")->setValue(3); })
            << "updateMeshLineWidth" << QVariant(3);
        QTest::newRow("resolution")
            << SetUp([](Plot3DDialog &d) { part<QSpinBox>(&d, "boxResolution")->setValue(4); })
            << "updateResolution" << QVariant(4);
        QTest::newRow("labels distance")
            << SetUp([](Plot3DDialog &d) { part<QSpinBox>(&d, "boxDistance")->setValue(15); })
            << "adjustLabels" << QVariant(15);
    }

    void viewControlsSendAtOnce()
    {
        QFETCH(SetUp, change);
        QFETCH(QString, signal);
        QFETCH(QVariant, sent);
        Plot3DDialog dialog;
        const SentSignals log(&dialog);
        change(dialog);
        // One change must cause exactly one signal, so a control that also set off another, or
        // sent twice, would fail here.
        QCOMPARE(log.names(), QStringList{signal});
        QCOMPARE(log.last(signal), QVariantList{sent});
    }
};

// Supplies main() with an application object. The moc output is included below because the test
// class, with its Q_OBJECT, is declared in this source file and not in a header.
QTEST_MAIN(TestPlot3DDialog)
#include "tst_Plot3DDialog.moc"
