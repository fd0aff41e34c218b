/*
 * Drives the plot details dialog through the real main window and checks both what its controls
 * show and what reaches the plots. Before each test a fresh window is built with a curve layer, a
 * pie layer and a colour map layer, and the tests share it through the member pointers. A typical
 * test opens the dialog through a helper that insists on exactly one, picks a tree node, sets
 * controls by object name, then clicks Apply or OK and reads the result from the graph. Tests with
 * a matching data function run once for each of its rows, again on fresh windows.
 */
#include "app/ApplicationWindow.h"
#include "common/LetteredWorksheet.h"
#include "common/MainWindowTest.h"
#include "common/ModalDialogAnswerer.h"
#include "common/PlotDialogProbe.h"
#include "dialogs/CurveTreeItem.h"
#include "dialogs/LayerItem.h"
#include "dialogs/PlotDialog.h"
#include "matrix/Matrix.h"
#include "plot2d/Graph.h"
#include "plot2d/Legend.h"
#include "plot2d/MultiLayer.h"
#include "plot2d/Plot.h"
#include "plot3d/Graph3D.h"
#include "table/Table.h"
#include "widgets/ColorBox.h"
#include "widgets/ColorButton.h"
#include "widgets/Workspace.h"

#include "ui_ApplicationWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_symbol.h>

#include <memory>
#include <vector>

using namespace PlotDialogProbe;

// The private slots are the tests, run by Qt Test through the meta-object, while the helpers above
// them stay outside the slots section so that they are not run as tests. The graph pointers are
// plain views into objects of the main window and hold good only between init and cleanup of one
// test.
class TestPlotDialog : public MainWindowTest
{
    Q_OBJECT

private:
    // Four rows: A is 1, 2, 3, 4, B is 2, 4, 6, 8 and C is 5, 4, 3, 2. The double-click position
    // and the pie's slice sizes in the tests follow from these numbers.
    Table *m_table = nullptr;
    //! Layer 1, active: a line curve of B and a bar curve of C; layer 2 a pie of B; layer 3 a
    //! colour map of a matrix.
    MultiLayer *m_window = nullptr;
    Graph *m_curves = nullptr;
    Graph *m_pie = nullptr;
    Graph *m_map = nullptr;

    // Each value serves both as the curve's index in the graph and as the child index of its node
    // under layer 1. The two stay equal only while no curve is removed: once the line curve goes,
    // the bar curve moves to index 0.
    enum Item { LineCurve = 0, BarCurve = 1 };

    // The workspace activates sub-windows, so the frame around the widget is passed, not the
    // widget itself.
    void activate(MyWidget *window) { m_main->workspace()->setActiveSubWindow(window->frame()); }

    //! The plot details dialogs open now.
    QList<PlotDialog *> dialogs() const { return m_main->findChildren<PlotDialog *>(); }

    //! The one dialog open, after \a open ran; null when there is not exactly one.
    PlotDialog *opened(const std::function<void()> &open)
    {
        // Dialogs are counted after the call, so one left over from an earlier step makes two and
        // the result null. The caller's QVERIFY therefore catches both a dialog that failed to
        // open and a second one.
        open();
        const QList<PlotDialog *> open_ = dialogs();
        return open_.size() == 1 ? open_.first() : nullptr;
    }
    PlotDialog *openedOnLayer()
    {
        // Without a curve key the dialog opens on the active layer, which init makes layer 1.
        return opened([this] { m_main->showPlotDialog(); });
    }

    static QTreeWidget *tree(const PlotDialog *dialog)
    {
        // The lookup is by object name, so renaming the widget in the dialog makes this null, and
        // the callers use the result unchecked.
        return dialog->findChild<QTreeWidget *>(QStringLiteral("listBox"));
    }
    //! The node of layer \a number (from 1), or of its item at \a index.
    static QTreeWidgetItem *node(const PlotDialog *dialog, int number, int index = -1)
    {
        // Layers count from 1 but tree children from 0, so layer 2 is child 1. The window's own
        // node is the top-level item and cannot be reached from here. A number with no layer gives
        // a null node, which must not be combined with an index.
        QTreeWidgetItem *layer = tree(dialog)->topLevelItem(0)->child(number - 1);
        return index < 0 ? layer : layer->child(index);
    }
    static void select(const PlotDialog *dialog, int number, int index = -1)
    {
        // Changing the current item is what makes the dialog switch pages, and it also writes
        // pending edits to the curve being left.
        tree(dialog)->setCurrentItem(node(dialog, number, index));
    }
    // Looked up on each call, so that a check after Apply reads the curve the graph holds at that
    // moment.
    QwtPlotCurve *line() const { return m_curves->curve(LineCurve); }

private slots:
    // Hides the base class's init, so it has to call it. Qt Test runs it before every test and
    // every data row, which is why tests may freely change or remove curves.
    void init()
    {
        MainWindowTest::init();
        // A failed check in the base init returns only from that function. Without this test the
        // code below would go on with a main window that may not be ready.
        if (QTest::currentTestFailed())
            return;
        // Row and column count from 0: row 1 gives 2, 4 and 4 for A, B and C. A column above 2
        // throws from at().
        const auto cell = [](int row, int column) {
            return std::vector<double>{row + 1.0, (row + 1) * 2.0, 5.0 - row}.at(column);
        };
        m_table =
            letteredWorksheet(*m_main, QStringLiteral("Table1"), 4, QStringLiteral("XYY"), cell);
        m_window = m_main->multilayerPlot(m_table, {QStringLiteral("Table1_B")}, Graph::Line);
        // Taken before further layers are added, while the active graph can only be the one just
        // plotted.
        m_curves = m_window->activeGraph();
        // The bar curve added next gets index 1, as BarCurve expects, only if exactly one curve is
        // there already.
        QCOMPARE(m_curves->curves(), 1);
        QVERIFY(m_curves->insertCurvesList(m_table, {QStringLiteral("Table1_C")},
                                           Graph::VerticalBars, 1, 7));

        Matrix *matrix = m_main->newMatrix(QStringLiteral("Matrix1"), 3, 3);
        // Counts through the nine cells row by row: cell 5 is row 1, column 2 and gets 50.
        for (int cell = 0; cell < 9; ++cell)
            matrix->setCell(cell / 3, cell % 3, cell * 10);
        m_pie = m_window->addLayer();
        m_pie->plotPie(m_table, QStringLiteral("Table1_B"));
        m_map = m_window->addLayer();
        m_map->plotSpectrogram(matrix, Graph::ColorMap);
        m_window->arrangeLayers(true, false);
        // Done after the other layers are added, because the tests that open the dialog on the
        // layer expect to land on layer 1.
        m_window->setActiveGraph(m_curves);
        activate(m_window);
        QCOMPARE(m_main->workspace()->activeProjectWindow(), m_window);
    }

    void cleanup()
    {
        m_main->savedProject();
        MainWindowTest::cleanup();
    }

    // What a user does to open the dialog, and where it opens.
    void userPathsOpenOneDialog_data()
    {
        // The path column is a key into the map of actions in the test, so the two lists must be
        // kept in step. A current item of -1 means the layer's own node.
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("currentItem");
        const int layer = -1;
        QTest::newRow("double click on the line") << "double click" << int(LineCurve);
        QTest::newRow("curve menu") << "curve menu" << int(LineCurve);
        QTest::newRow("curve menu of the bars") << "bars menu" << int(BarCurve);
        QTest::newRow("layer menu") << "layer menu" << layer;
        QTest::newRow("Format menu") << "format menu" << layer;
    }

    void userPathsOpenOneDialog()
    {
        QFETCH(QString, path);
        QFETCH(int, currentItem);
        // Keyed by the path column. A key missing here would yield an empty function, and calling
        // it throws instead of opening anything.
        const QMap<QString, std::function<void()>> paths{
            {"double click",
             [this] {
                 // The second point of the line, where a user double-clicks it.
                 QWidget *canvas = m_curves->plotWidget()->canvas();
                 // Transforms from axis values to canvas pixels, so the click lands on the point
                 // (2, 4) whatever the size of the plot.
                 const QPoint point(qRound(m_curves->plotWidget()->transform(QwtPlot::xBottom, 2)),
                                    qRound(m_curves->plotWidget()->transform(QwtPlot::yLeft, 4)));
                 QTest::mouseDClick(canvas, Qt::LeftButton, {}, point);
             }},
            {"curve menu",
             [this] {
                 const std::unique_ptr<QMenu> menu =
                     m_main->curveContextMenu(m_curves->curveKey(LineCurve));
                 // Entries are found by their exact text, mnemonic ampersand included. If a label
                 // changes, nothing is triggered and the test fails because no dialog opened.
                 for (QAction *action : menu->actions())
                     if (action->text() == QStringLiteral("&Plot details..."))
                         action->trigger();
             }},
            {"bars menu",
             [this] {
                 // The menu's first entry, the curve's title, opens the same details.
                 m_main->curveContextMenu(m_curves->curveKey(BarCurve))
                     ->actions()
                     .first()
                     ->trigger();
             }},
            {"layer menu",
             [this] {
                 const std::unique_ptr<QMenu> menu = m_main->graphContextMenu();
                 for (QAction *action : menu->actions())
                     if (action->text() == QStringLiteral("P&roperties..."))
                         action->trigger();
             }},
            {"format menu", [this] {
                 m_main->actionShowPlotDialog->trigger();
             }}};
        PlotDialog *dialog = opened(paths.value(path));
        QVERIFY(dialog);
        QCOMPARE(dialog->parentWidget(), m_main.get());
        // Other tests depend on this attribute: they close a dialog and expect the object to go
        // away.
        QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
        QTreeWidgetItem *current = tree(dialog)->currentItem();
        QCOMPARE(current, node(dialog, 1, currentItem));
        // The cast holds only for nodes below a layer, so it is skipped when the layer itself is
        // current. Comparing the plot item shows that the node stands for the right curve and not
        // merely for the right position.
        if (currentItem >= 0)
            QCOMPARE(static_cast<CurveTreeItem *>(current)->plotItem(),
                     m_curves->plotItem(currentItem));
        // The tree: the window, its three layers, and the items of each.
        QCOMPARE(tree(dialog)->topLevelItem(0)->text(0), m_window->name());
        QCOMPARE(node(dialog, 1)->text(0), QStringLiteral("Layer1"));
        QCOMPARE(node(dialog, 1, LineCurve)->text(0), QStringLiteral("Table1: A(X),B(Y)"));
        QCOMPARE(node(dialog, 2)->childCount(), 1);
        QCOMPARE(node(dialog, 3)->childCount(), 1);
    }

    // With a worksheet active, neither the menu action nor the direct call for a curve may open a
    // dialog.
    void worksheetOpensNothing()
    {
        activate(m_table);
        m_main->actionShowPlotDialog->trigger();
        m_main->showCurvePlotDialog();
        QVERIFY(dialogs().isEmpty());
    }

    void surfacePlotOpensItsOptionsOnTheGeneralTab()
    {
        Matrix *matrix = m_main->newMatrix(QStringLiteral("Surface"), 3, 3);
        for (int cell = 0; cell < 9; ++cell)
            matrix->setCell(cell / 3, cell % 3, cell);
        activate(matrix);
        m_main->plot3DMatrix(4);
        QVERIFY(qobject_cast<Graph3D *>(m_main->workspace()->activeProjectWindow()));
        // Declared before the answerer, whose callback writes to it by reference.
        QString tab;
        // The options dialog is modal and blocks the trigger below until it is closed, so the
        // answerer must be in place first. The tab's text is read inside the callback, while the
        // dialog is still up.
        const ModalDialogAnswerer answerer([&tab](QDialog *shown) {
            const auto *tabs = shown->findChild<QTabWidget *>();
            tab = tabs->tabText(tabs->currentIndex());
            shown->reject();
        });
        m_main->actionShowPlotDialog->trigger();
        QVERIFY(answerer.seen());
        QCOMPARE(tab, QStringLiteral("&General"));
        // A surface plot has its own options dialog, so the plot details dialog must not appear
        // beside it.
        QVERIFY(dialogs().isEmpty());
    }

    // The menu action declines a window without layers, but the direct call still opens the
    // dialog. It then shows the window's node alone and no pages, accepting fails, and OK leaves
    // it open.
    void windowWithoutLayersHasOnlyItsNode()
    {
        MultiLayer *empty = m_main->multilayerPlot(QStringLiteral("Empty"));
        activate(empty);
        m_main->actionShowPlotDialog->trigger();
        QVERIFY(dialogs().isEmpty());
        PlotDialog *dialog = openedOnLayer();
        QVERIFY(dialog);
        QCOMPARE(tree(dialog)->topLevelItemCount(), 1);
        QCOMPARE(tree(dialog)->topLevelItem(0)->childCount(), 0);
        QCOMPARE(tabs(dialog)->count(), 0);
        QVERIFY(!dialog->acceptParams());
        click(dialog, "btnOk");
        QVERIFY(dialog->isVisible());
    }

    void nodesShowTheirPages_data()
    {
        // Layer 0 stands for the window's node and item -1 for the layer's own node. Pages are
        // listed in tab order, and an empty list of plot types skips that check.
        QTest::addColumn<int>("layer");
        QTest::addColumn<int>("item");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("plotTypes");
        QTest::newRow("window") << 0 << -1 << QStringList{"Print", "Fonts"} << "Print"
                                << "";
        QTest::newRow("layer") << 1 << -1 << QStringList{"Layer"} << "Layer"
                               << "";
        QTest::newRow("line") << 1 << int(LineCurve) << QStringList{"Axes", "Line"} << "Line"
                              << "Line,Scatter,Line + Symbol";
        QTest::newRow("bars") << 1 << int(BarCurve) << QStringList{"Axes", "Pattern", "Spacing"}
                              << "Pattern"
                              << "Vertical Bars";
        QTest::newRow("pie") << 2 << 0 << QStringList{"Pie"} << "Pie"
                             << "Pie";
        QTest::newRow("spectrogram")
            << 3 << 0 << QStringList{"Axes", "Colors / Contour"} << "Colors / Contour"
            << "Contour / Image";
    }

    void nodesShowTheirPages()
    {
        QFETCH(int, layer);
        QFETCH(int, item);
        QFETCH(QStringList, pages);
        QFETCH(QString, current);
        QFETCH(QString, plotTypes);
        PlotDialog *dialog = openedOnLayer();
        QVERIFY(dialog);
        // From another node of each kind, so that every node loads its pages afresh.
        select(dialog, 2, 0);
        select(dialog, 1);
        tree(dialog)->setCurrentItem(layer == 0 ? tree(dialog)->topLevelItem(0)
                                                : node(dialog, layer, item));
        QCOMPARE(tabTexts(dialog), pages);
        QCOMPARE(currentTab(dialog), current);
        if (!plotTypes.isEmpty()) {
            QStringList entries;
            // Called without a template argument, control returns a combo box. The entries are
            // joined with commas to match the data column.
            for (int i = 0; i < control(dialog, "boxPlotType")->count(); ++i)
                entries << control(dialog, "boxPlotType")->itemText(i);
            QCOMPARE(entries.join(','), plotTypes);
        }
        // The button for editing a curve belongs to the curves of layer 1 only, not to the pie,
        // the colour map, a layer or the window. It is checked with isHidden, which tells whether
        // the button itself was hidden and does not depend on its parents being on screen.
        const bool associations = item >= 0 && layer == 1;
        QCOMPARE(!control<QPushButton>(dialog, "btnEditCurve")->isHidden(), associations);
    }

    // The plot type follows from line and symbol together: removing the line turns the curve into
    // a scatter and swaps the Line tab for Symbol. The curve must get a visible symbol at that
    // moment, or nothing of it would be drawn.
    void noLineMakesAScatterCurve()
    {
        PlotDialog *dialog =
            opened([this] { m_main->showPlotDialog(m_curves->curveKey(LineCurve)); });
        QVERIFY(dialog);
        control(dialog, "boxConnect")->setCurrentIndex(0);
        click(dialog, "btnApply");
        QCOMPARE(control(dialog, "boxPlotType")->currentText(), QStringLiteral("Scatter"));
        QCOMPARE(m_curves->curveType(LineCurve), int(Graph::Scatter));
        QCOMPARE(tabTexts(dialog), (QStringList{"Axes", "Symbol"}));
        QCOMPARE(currentTab(dialog), QStringLiteral("Symbol"));
        QCOMPARE(int(line()->style()), int(QwtPlotCurve::NoCurve));
        QVERIFY(line()->symbol() && line()->symbol()->style() != QwtSymbol::NoSymbol);

        // And back: no symbol makes a line curve again.
        control(dialog, "boxSymbolStyle")->setCurrentIndex(0);
        click(dialog, "btnApply");
        QCOMPARE(m_curves->curveType(LineCurve), int(Graph::Line));
        QCOMPARE(tabTexts(dialog), (QStringList{"Axes", "Line"}));
    }

    void connectEntriesApplyAndLoadBack_data()
    {
        // Entry is the index in the connection box, style what Qwt must draw, and recorded the
        // type the graph keeps. The last two are separate because most entries change the drawing
        // but not the record.
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("recorded");
        // After a spline the curve stays one on record, but for steps, which are recorded.
        QTest::newRow("lines") << 1 << int(QwtPlotCurve::Lines) << int(Graph::Spline);
        QTest::newRow("sticks") << 2 << int(QwtPlotCurve::Sticks) << int(Graph::Spline);
        QTest::newRow("steps") << 3 << int(QwtPlotCurve::Steps) << int(Graph::HorizontalSteps);
        QTest::newRow("dots") << 4 << int(QwtPlotCurve::Dots) << int(Graph::Spline);
    }

    // Applies each entry on top of a spline, then closes and reopens the dialog to see that the
    // same entry is shown again.
    void connectEntriesApplyAndLoadBack()
    {
        QFETCH(int, entry);
        QFETCH(int, style);
        QFETCH(int, recorded);
        PlotDialog *dialog =
            opened([this] { m_main->showPlotDialog(m_curves->curveKey(LineCurve)); });
        QVERIFY(dialog);
        // A spline first: the entry must change its drawing.
        control(dialog, "boxConnect")->setCurrentIndex(5);
        click(dialog, "btnApply");
        QCOMPARE(m_curves->curveType(LineCurve), int(Graph::Spline));
        control(dialog, "boxConnect")->setCurrentIndex(entry);
        click(dialog, "btnApply");
        QCOMPARE(int(line()->style()), style);
        QCOMPARE(m_curves->curveType(LineCurve), recorded);
        // The dialog opened again shows the drawing, not the recorded type.
        click(dialog, "btnCancel");
        // Closing only schedules the deletion. Without delivering it here the old dialog would
        // still be found, two would be counted and opened would return null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dialog = opened([this] { m_main->showPlotDialog(m_curves->curveKey(LineCurve)); });
        QVERIFY(dialog);
        QCOMPARE(control(dialog, "boxConnect")->currentIndex(), entry);
    }

    // Bars have no connection between points, so the box is disabled with no entry chosen.
    // Applying another change, here the fill colour, must leave the curve's drawing style as it
    // was.
    void barsHandNoConnection()
    {
        PlotDialog *dialog =
            opened([this] { m_main->showPlotDialog(m_curves->curveKey(BarCurve)); });
        QVERIFY(dialog);
        QComboBox *connect = control(dialog, "boxConnect");
        QVERIFY(!connect->isEnabled());
        QCOMPARE(connect->currentIndex(), -1);
        control<QGroupBox>(dialog, "fillGroupBox")->setChecked(true);
        control(dialog, "boxAreaColor")->setCurrentIndex(3);
        const QwtPlotCurve *bars = m_curves->curve(BarCurve);
        // Read before Apply, as the reference for the check that follows.
        const int style = bars->style();
        click(dialog, "btnApply");
        QCOMPARE(int(bars->style()), style);
        QCOMPARE(bars->brush().color(), ColorBox::color(3));
        // The line curve's page connects again.
        select(dialog, 1, LineCurve);
        QVERIFY(connect->isEnabled());
    }

    void penStylesAndWidths_data()
    {
        // Each row gives a pen set on the curve, then the width and style expected after an Apply
        // with nothing edited. Width 0 becomes 1, and a style the dialog does not offer, such as
        // no pen or custom dashes, becomes a solid line.
        QTest::addColumn<QPen>("pen");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("style");
        QTest::newRow("width 0") << QPen(Qt::red, 0, Qt::DashLine) << 1 << int(Qt::DashLine);
        QTest::newRow("no pen") << QPen(Qt::NoPen) << 1 << int(Qt::SolidLine);
        QTest::newRow("own dashes")
            << QPen(Qt::blue, 3, Qt::CustomDashLine) << 3 << int(Qt::SolidLine);
    }

    void penStylesAndWidths()
    {
        QFETCH(QPen, pen);
        QFETCH(int, width);
        QFETCH(int, style);
        m_curves->setCurvePen(LineCurve, pen);
        PlotDialog *dialog =
            opened([this] { m_main->showPlotDialog(m_curves->curveKey(LineCurve)); });
        QVERIFY(dialog);
        QCOMPARE(control<QSpinBox>(dialog, "boxLineWidth")->value(), width);
        // Apply writes back what the page shows, so the loaded values reach the curve even though
        // no control was touched.
        click(dialog, "btnApply");
        QCOMPARE(line()->pen().width(), width);
        QCOMPARE(int(line()->pen().style()), style);
    }

    // The opacity acts on the plot at once, without Apply. At 0 the box shows a word instead of
    // the number and the colour button is disabled, since a colour would have no effect.
    void backgroundOpacity()
    {
        PlotDialog *dialog = openedOnLayer();
        QVERIFY(dialog);
        auto *opacity = control<QSpinBox>(dialog, "boxBackgroundTransparency");
        auto *button = control<ColorButton>(dialog, "boxBackgroundColor");
        opacity->setValue(0);
        QVERIFY(!button->isEnabled());
        QCOMPARE(m_curves->plotWidget()->paletteBackgroundColor().alpha(), 0);
        QCOMPARE(opacity->text(), QStringLiteral("Transparent"));
        // Stepping below 0 wraps round to 255, full opacity, which also enables the colour button
        // again.
        opacity->stepDown();
        QCOMPARE(opacity->value(), 255);
        QVERIFY(button->isEnabled());
        QCOMPARE(m_curves->plotWidget()->paletteBackgroundColor().alpha(), 255);
    }

    void marginReachesTheChosenLayers_data()
    {
        QTest::addColumn<bool>("allLayers");
        QTest::newRow("selected layer") << false;
        QTest::newRow("all layers") << true;
    }

    void marginReachesTheChosenLayers()
    {
        QFETCH(bool, allLayers);
        PlotDialog *dialog = openedOnLayer();
        QVERIFY(dialog);
        // One value serves as the starting point for all layers, so the test counts on the pie and
        // the colour map having equal margins at first.
        const int before = m_pie->plotWidget()->margin();
        // Must be set before the margin, because the margin acts as soon as its value changes and
        // reads this choice then.
        control<QCheckBox>(dialog, "boxAll")->setChecked(allLayers);
        control<QSpinBox>(dialog, "boxMargin")->setValue(before + 25);
        QCOMPARE(m_curves->plotWidget()->margin(), before + 25);
        QCOMPARE(m_pie->plotWidget()->margin(), allLayers ? before + 25 : before);
        QCOMPARE(m_map->plotWidget()->margin(), allLayers ? before + 25 : before);
        // Apply on the Layer page changes nothing more, and OK closes.
        click(dialog, "btnOk");
        QVERIFY(!dialog->isVisible());
    }

    void borderColorActsOnlyWhenNew_data()
    {
        QTest::addColumn<bool>("newColor");
        QTest::newRow("the colour shown") << false;
        QTest::newRow("another colour") << true;
    }

    // Choosing the colour already shown must not mark the window as modified, while another colour
    // must do so.
    void borderColorActsOnlyWhenNew()
    {
        QFETCH(bool, newColor);
        PlotDialog *dialog = openedOnLayer();
        QVERIFY(dialog);
        auto *button = control<ColorButton>(dialog, "boxBorderColor");
        const QColor before = m_curves->plotWidget()->frameColor();
        QCOMPARE(button->color(), before);
        // Picks dark magenta, or dark cyan if the frame is already dark magenta, so a new colour
        // differs from the old one in either case.
        const QColor chosen =
            newColor ? QColor(before == Qt::darkMagenta ? Qt::darkCyan : Qt::darkMagenta) : before;
        // Created after the dialog is open, so that only signals caused by the colour choice are
        // counted.
        const QSignalSpy modified(m_window, &MultiLayer::modifiedWindow);
        // The colour dialog blocks the click below until it is answered, so the answerer has to
        // exist first.
        const ModalDialogAnswerer answerer([chosen](QDialog *shown) {
            if (auto *colors = qobject_cast<QColorDialog *>(shown))
                colors->setCurrentColor(chosen);
            shown->accept();
        });
        button->findChild<QPushButton *>()->click();
        QVERIFY(answerer.seen());
        QCOMPARE(m_curves->plotWidget()->frameColor(), chosen);
        QCOMPARE(button->color(), chosen);
        QCOMPARE(modified.isEmpty(), !newColor);
    }

    void fontsAndPrintApplyToTheWindow()
    {
        // Both options start as the opposite of what the dialog will set, so the checks below fail
        // if Apply does nothing.
        m_window->setScaleLayersOnPrint(true);
        m_window->printCropmarks(false);
        PlotDialog *dialog = openedOnLayer();
        QVERIFY(dialog);
        tree(dialog)->setCurrentItem(tree(dialog)->topLevelItem(0));
        control<QCheckBox>(dialog, "boxScaleLayers")->setChecked(false);
        control<QCheckBox>(dialog, "boxPrintCrops")->setChecked(true);
        click(dialog, "btnApply");
        QVERIFY(!m_window->scaleLayersOnPrint());
        QVERIFY(m_window->printCropmarksEnabled());

        QFont title(QStringLiteral("Serif"), 31);
        // Only the title font differs from the main window's fonts. The size 31 is later looked
        // for on layer 3, which is not the active one, to show that the fonts go to the whole
        // window.
        dialog->initFonts(title, m_main->plotAxesFont, m_main->plotNumbersFont,
                          m_main->plotLegendFont);
        // Tab 1 is Fonts. Apply handles the current page only, so the switch must come before the
        // click.
        tabs(dialog)->setCurrentIndex(1);
        click(dialog, "btnApply");
        QCOMPARE(m_map->plotWidget()->title().font().pointSize(), 31);
    }

    // The fonts page starts from the main window's four plot fonts, the legend's among them.
    void fontsPageStartsFromTheMainWindowsFonts()
    {
        // Set before the dialog opens, because the page takes its fonts from the main window then.
        // The two sizes differ so that a mix-up of title and legend shows.
        m_main->plotTitleFont = QFont(QStringLiteral("Serif"), 29);
        m_main->plotLegendFont = QFont(QStringLiteral("Serif"), 27);
        QVERIFY(m_curves->legend());
        PlotDialog *dialog = openedOnLayer();
        QVERIFY(dialog);
        tree(dialog)->setCurrentItem(tree(dialog)->topLevelItem(0));
        tabs(dialog)->setCurrentIndex(1);
        click(dialog, "btnApply");
        QCOMPARE(m_curves->plotWidget()->title().font().pointSize(), 29);
        QCOMPARE(m_curves->legend()->font().pointSize(), 27);
    }

    // The box holds half the symbol's width, and applying n gives a width of 2n + 1 so that the
    // symbol has a centre pixel. A width of 10 is shown as 5 and comes back as 11. A symbol
    // without a brush must stay unfilled on the way.
    void symbolSizeIsHalfTheWidth()
    {
        m_curves->setCurveType(LineCurve, Graph::LineSymbols);
        m_curves->setCurveSymbol(
            LineCurve, QwtSymbol(QwtSymbol::Rect, QBrush(), QPen(Qt::black), QSize(10, 10)));
        PlotDialog *dialog =
            opened([this] { m_main->showPlotDialog(m_curves->curveKey(LineCurve)); });
        QVERIFY(dialog);
        QCOMPARE(control<QSpinBox>(dialog, "boxSymbolSize")->value(), 5);
        QVERIFY(!control<QCheckBox>(dialog, "boxFillSymbol")->isChecked());
        QCOMPARE(currentTab(dialog), QStringLiteral("Symbol"));
        click(dialog, "btnApply");
        QCOMPARE(line()->symbol()->size(), QSize(11, 11));
        QCOMPARE(line()->symbol()->brush(), QBrush());
    }

    void okAppliesEveryChangedPage_data()
    {
        QTest::addColumn<QString>("lastPage");
        QTest::newRow("OK on the Line page") << "Line";
        QTest::newRow("OK on the Symbol page") << "Symbol";
    }

    // Edits one page, moves to the other, edits that too and presses OK. Both edits must arrive
    // whichever page is in front: a line width of 4 and a symbol size of 4, which gives 2 * 4 + 1
    // = 9 pixels.
    void okAppliesEveryChangedPage()
    {
        QFETCH(QString, lastPage);
        m_curves->setCurveType(LineCurve, Graph::LineSymbols);
        PlotDialog *dialog =
            opened([this] { m_main->showPlotDialog(m_curves->curveKey(LineCurve)); });
        QVERIFY(dialog);
        QCOMPARE(tabTexts(dialog), (QStringList{"Axes", "Line", "Symbol"}));
        const QString firstPage = lastPage == QLatin1String("Line") ? "Symbol" : "Line";
        tabs(dialog)->setCurrentIndex(tabTexts(dialog).indexOf(firstPage));
        control<QSpinBox>(dialog,
                          firstPage == QLatin1String("Line") ? "boxLineWidth" : "boxSymbolSize")
            ->setValue(4);
        tabs(dialog)->setCurrentIndex(tabTexts(dialog).indexOf(lastPage));
        control<QSpinBox>(dialog,
                          lastPage == QLatin1String("Line") ? "boxLineWidth" : "boxSymbolSize")
            ->setValue(4);
        click(dialog, "btnOk");
        QVERIFY(!dialog->isVisible());
        QCOMPARE(line()->pen().width(), 4);
        QCOMPARE(line()->symbol()->size(), QSize(9, 9));
    }

    // Unlike OK, Apply writes the page in front and leaves edits on other pages pending. The
    // symbol therefore keeps its size until OK, when 12 becomes 2 * 12 + 1 = 25 pixels.
    void applyKeepsToTheCurrentPage()
    {
        m_curves->setCurveType(LineCurve, Graph::LineSymbols);
        PlotDialog *dialog =
            opened([this] { m_main->showPlotDialog(m_curves->curveKey(LineCurve)); });
        QVERIFY(dialog);
        const QSize symbol = line()->symbol()->size();
        control<QSpinBox>(dialog, "boxSymbolSize")->setValue(12);
        tabs(dialog)->setCurrentIndex(tabTexts(dialog).indexOf("Line"));
        control<QSpinBox>(dialog, "boxLineWidth")->setValue(5);
        click(dialog, "btnApply");
        QCOMPARE(line()->pen().width(), 5);
        QCOMPARE(line()->symbol()->size(), symbol);
        // What is left goes with OK.
        click(dialog, "btnOk");
        QCOMPARE(line()->symbol()->size(), QSize(25, 25));
    }

    // Both curves use the same line width box, so the edit has to be written to the line curve
    // before the bar curve's values are loaded into it. Otherwise the 6 would be lost or end up on
    // the bars.
    void anotherCurveTakesTheEditsToTheCurveBefore()
    {
        PlotDialog *dialog =
            opened([this] { m_main->showPlotDialog(m_curves->curveKey(LineCurve)); });
        QVERIFY(dialog);
        control<QSpinBox>(dialog, "boxLineWidth")->setValue(6);
        select(dialog, 1, BarCurve);
        QCOMPARE(line()->pen().width(), 6);
        QCOMPARE(m_curves->curve(BarCurve)->pen().width(), 1);
        QCOMPARE(control<QSpinBox>(dialog, "boxLineWidth")->value(), 1);
        click(dialog, "btnOk");
        QCOMPARE(m_curves->curve(BarCurve)->pen().width(), 1);
        QCOMPARE(line()->pen().width(), 6);
    }

    void pieRadiusShows()
    {
        PlotDialog *dialog = openedOnLayer();
        QVERIFY(dialog);
        // The pie is the only item of layer 2, hence index 0.
        select(dialog, 2, 0);
        QCOMPARE(tabTexts(dialog), QStringList{"Pie"});
        QWidget *canvas = m_pie->plotWidget()->canvas();
        // The colour of the last slice, the largest, in pixels of the canvas; the texts are
        // black as the first slice is.
        const auto lastSlice = [canvas] {
            // Grabs the canvas as drawn, so this tests the visible result and not just a stored
            // radius. Only exact matches of the colour count, which leaves out blended pixels.
            const QImage image = canvas->grab().toImage();
            int pixels = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x)
                    pixels += QColor(image.pixel(x, y)) == ColorBox::color(3);
            }
            return pixels;
        };
        const int before = lastSlice();
        // Makes sure that the slice is really drawn, and keeps the division below from having a
        // zero or tiny divisor. The slice is 8 of a total of 20, so 40 percent of the pie.
        QVERIFY(before > 100);
        auto *radius = control<QSpinBox>(dialog, "boxRadius");
        QCOMPARE(radius->value(), 100);
        radius->setValue(60);
        click(dialog, "btnApply");
        // The area goes with the square of the radius.
        const double share = double(lastSlice()) / before;
        // From radius 100 to 60 the expected share is 0.6 * 0.6 = 0.36. The bounds leave room for
        // rounding at the edges and for texts that cover part of the slice.
        QVERIFY2(share > 0.3 && share < 0.42, qPrintable(QString::number(share)));
    }

    // Removes the very curve the dialog is showing. Accepting must then fail, and it drops the
    // stale node at once, without the event loop running. The node left belongs to the bar curve,
    // now at index 0.
    void removedCurveLeavesTheTree()
    {
        PlotDialog *dialog =
            opened([this] { m_main->showPlotDialog(m_curves->curveKey(LineCurve)); });
        QVERIFY(dialog);
        m_curves->removeCurve(LineCurve);
        QVERIFY(!dialog->acceptParams());
        QCOMPARE(node(dialog, 1)->childCount(), 1);
        QCOMPARE(static_cast<CurveTreeItem *>(node(dialog, 1, 0))->plotItem(),
                 m_curves->plotItem(0));
    }

    void removedCurveNodeGoesOnItsOwn()
    {
        PlotDialog *dialog =
            opened([this] { m_main->showPlotDialog(m_curves->curveKey(BarCurve)); });
        QVERIFY(dialog);
        m_curves->removeCurve(BarCurve);
        // Here nothing is accepted first, so the node goes only once events are processed, and the
        // check has to wait for that.
        QTRY_COMPARE(node(dialog, 1)->childCount(), 1);
        // Leaving the node of a deleted curve and applying on the remaining one must not touch the
        // curve that is gone. Getting through these two steps is the whole check.
        select(dialog, 1, LineCurve);
        click(dialog, "btnApply");
    }

    void deleteKeyRemovesTheCurve()
    {
        PlotDialog *dialog =
            opened([this] { m_main->showPlotDialog(m_curves->curveKey(BarCurve)); });
        QVERIFY(dialog);
        QShortcut *deleteKey = dialog->findChild<QShortcut *>();
        QCOMPARE(deleteKey->key(), QKeySequence(QKeySequence::Delete));
        // The signal is emitted directly, because a simulated key press would depend on the dialog
        // having the focus. The key itself is checked just above.
        emit deleteKey->activated();
        QCOMPARE(m_curves->curves(), 1);
        QCOMPARE(node(dialog, 1)->childCount(), 1);
    }

    void closingTheWindowClosesTheDialog()
    {
        // The guarded pointer turns null when the dialog is deleted, which is the only way to
        // observe it here. A plain pointer would dangle.
        QPointer<PlotDialog> dialog = openedOnLayer();
        QVERIFY(dialog);
        // No answerer is installed in this test, so the window has to close without asking.
        m_window->setConfirmClose(false);
        m_window->frame()->close();
        QTRY_VERIFY(dialog.isNull());
    }

    void closingRemembersTheExtendedView_data()
    {
        QTest::addColumn<bool>("extended");
        QTest::newRow("tree shown") << true;
        QTest::newRow("tree hidden") << false;
    }

    void closingRemembersTheExtendedView()
    {
        QFETCH(bool, extended);
        // Starts from the opposite setting, so that the toggle below leads to the state the row
        // names. For the row with the tree shown, the dialog opens with it hidden.
        m_main->extendedPlotDialog = !extended;
        PlotDialog *dialog = openedOnLayer();
        QVERIFY(dialog);
        QCOMPARE(tree(dialog)->isHidden(), extended);
        control<QPushButton>(dialog, "btnMore")->toggle();
        QCOMPARE(tree(dialog)->isHidden(), !extended);
        // The view setting is kept even when the dialog is cancelled, since it is not one of the
        // edits to the plot.
        click(dialog, "btnCancel");
        QCOMPARE(m_main->extendedPlotDialog, extended);
    }
};

// Supplies main, which creates the application object and runs the test class. The moc file is
// included after it because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(TestPlotDialog)
#include "tst_PlotDialog.moc"
