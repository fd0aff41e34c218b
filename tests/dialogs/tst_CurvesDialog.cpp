/*
 * Checks the dialog that adds curves to a plot layer and removes them, by clicking through its
 * lists, boxes and buttons in a shown main window and comparing the layer's plot items with what
 * is expected. A fresh window with one worksheet and one graph layer is built before each test row
 * and dropped after it. Helpers open the dialog, select entries with the mouse and plot them. The
 * main window is a subclass that records which curve editor the dialog asks for, so the hand-over
 * can be tested without the editors. A function ending in _data supplies the rows for the test of
 * the same name.
 */
#include "app/ApplicationWindow.h"
#include "common/FolderWithRow.h"
#include "common/LetteredWorksheet.h"
#include "common/MessageBoxRecorder.h"
#include "common/PopupMenuCatcher.h"
#include "common/ShownMainWindow.h"
#include "common/TemporarySettings.h"
#include "core/column/Column.h"
#include "dialogs/CurvesDialog.h"
#include "matrix/Matrix.h"
#include "plot2d/DataCurve.h"
#include "plot2d/FunctionCurve.h"
#include "plot2d/Graph.h"
#include "plot2d/LayerButton.h"
#include "plot2d/MultiLayer.h"
#include "table/Table.h"
#include "widgets/ColorBox.h"
#include "widgets/Folder.h"
#include "widgets/SymbolBox.h"
#include "widgets/Workspace.h"

#include "ui_ApplicationWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include <qwt_plot_curve.h>
#include <qwt_symbol.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

//! Keeps what the dialog hands on to the editors of a curve instead of opening them; the range
//! editor is a plain dialog that the test closes.
class CurvesWindow : public ApplicationWindow
{
public:
    // One entry per request in the order of the calls, with the curve's index in brackets, such as
    // "showFunctionDialog(2)". It starts empty in each test row, as the window is new.
    QStringList calls;
    // Turns null by itself once the range editor has closed and been deleted.
    QPointer<QDialog> rangeEditor;

    void showPlotAssociations(int curve) override
    {
        calls << QStringLiteral("showPlotAssociations(%1)").arg(curve);
    }
    void showFunctionDialog(Graph *, int curve) override
    {
        calls << QStringLiteral("showFunctionDialog(%1)").arg(curve);
    }
    QDialog *showCurveRangeDialog(Graph *, int curve) override
    {
        calls << QStringLiteral("showCurveRangeDialog(%1)").arg(curve);
        // A real dialog has to be returned here, unlike in the two editors above, because the
        // curves dialog refreshes its contents when this one is finished.
        rangeEditor = new QDialog(this);
        rangeEditor->setAttribute(Qt::WA_DeleteOnClose);
        rangeEditor->show();
        return rangeEditor;
    }
};

template <class Widget>
Widget *control(const QWidget *dialog, const char *name)
{
    // The lookup goes by Qt object name and widget class together. Renaming a widget in the dialog
    // or changing its class makes this null, so the names used in the tests have to follow.
    return dialog->findChild<Widget *>(QLatin1String(name));
}

QListWidget *available(const CurvesDialog *dialog)
{
    return control<QListWidget>(dialog, "availableList");
}

QListWidget *contents(const CurvesDialog *dialog)
{
    return control<QListWidget>(dialog, "contentsList");
}

QPushButton *button(const CurvesDialog *dialog, const char *name)
{
    return control<QPushButton>(dialog, name);
}

QStringList texts(const QListWidget *list)
{
    QStringList result;
    for (int row = 0; row < list->count(); ++row)
        result << list->item(row)->text();
    return result;
}

QPoint centreOf(const QListWidget *list, const QString &text)
{
    // The result is in viewport coordinates, so events at this point go to the viewport and not to
    // the list itself. value(0) is null when no entry has the text, so the entry must be known to
    // exist; select() checks that first.
    return list->visualItemRect(list->findItems(text, Qt::MatchExactly).value(0)).center();
}

//! Selects the entries \a names of \a list as a user does: a click on the first, Ctrl+clicks
//! on the others.
void select(QListWidget *list, const QStringList &names)
{
    // The first click carries no modifier and so replaces an earlier selection; Ctrl on the later
    // ones extends it. The order of the names is the order of the clicks, on which the plotting
    // order depends.
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    for (const QString &name : names) {
        // A failure returns from this helper only. The calling test is marked as failed but runs
        // on.
        QVERIFY2(!list->findItems(name, Qt::MatchExactly).isEmpty(), qPrintable(name));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, centreOf(list, name));
        modifiers = Qt::ControlModifier;
    }
}

} // namespace

// The tests share no state beyond the fixture members, which init() renews before each row; a test
// may therefore change the layer, the folders or the window's flags freely.
class TestCurvesDialog : public QObject
{
    Q_OBJECT

private:
    // Declared before the window, so it is constructed first and destroyed last.
    TemporarySettings m_settings;
    // Owns the window of the current test row. The raw pointers below own nothing and are set anew
    // by init() along with it.
    std::unique_ptr<CurvesWindow> m_main;
    //! Table1: A (X), B to E numbers on 30 rows, F and G empty; all but A are Y columns.
    Table *m_table = nullptr;
    //! One layer, active, with the curve of B as line and symbols.
    MultiLayer *m_window = nullptr;
    // The active layer of m_window when init() ends. Tests that add a layer or remove this one
    // must not count on it staying active or alive.
    Graph *m_layer = nullptr;

    void activate(MyWidget *window) { m_main->workspace()->setActiveSubWindow(window->frame()); }
    //! The Y columns of Table1, as the dialog offers them.
    static QStringList allColumns()
    {
        return {"Table1_B", "Table1_C", "Table1_D", "Table1_E", "Table1_F", "Table1_G"};
    }

    // Finds dialogs by their parent, the main window. One that is closed but not yet deleted still
    // counts, so a test that opens a second dialog first waits for the first to go.
    QList<CurvesDialog *> dialogs() const { return m_main->findChildren<CurvesDialog *>(); }

    //! The one dialog open after \a open ran; null when there is not exactly one.
    CurvesDialog *opened(const std::function<void()> &open)
    {
        // The dialog is not modal, so the call returns while it is still open and the lookup below
        // can find it.
        open();
        const QList<CurvesDialog *> open_ = dialogs();
        return open_.size() == 1 ? open_.first() : nullptr;
    }
    CurvesDialog *openedOnLayer()
    {
        return opened([this] { m_main->showCurvesDialog(); });
    }

    //! Plots \a names with "+" in the style of the curve style box's entry \a style.
    void plotWithPlus(CurvesDialog *dialog, const QStringList &names,
                      const QString &style = QString())
    {
        // Without a style the box stays on the dialog's own default. The texts of the entries
        // begin with a blank, as in " Line"; for an unknown text findText() gives -1, the box
        // becomes empty and the comparison below fails.
        if (!style.isEmpty()) {
            auto *styles = control<QComboBox>(dialog, "curveStyleBox");
            styles->setCurrentIndex(styles->findText(style));
            QCOMPARE(styles->currentText(), style);
        }
        select(available(dialog), names);
        button(dialog, "addButton")->click();
    }

    //! The layer also shows error bars of E on B, a function curve and a colour map.
    void addItemsOfEveryKind()
    {
        // The order of the additions fixes the indexes that the side button tests use as rows: 0
        // the data curve, 1 the error bars, 2 the function curve, 3 the colour map.
        QVERIFY(
            m_layer->addErrorBars(QStringLiteral("Table1_B"), m_table, QStringLiteral("Table1_E")));
        QVERIFY(m_layer->addFunctionCurve(m_main.get(), FunctionCurve::Normal,
                                          {QStringLiteral("x")}, QStringLiteral("x"), {0, 1}, 10));
        Matrix *matrix = m_main->newMatrix(QStringLiteral("Matrix1"), 3, 3);
        // Fills the matrix with 0 to 8, for example cell 5 by setCell(1, 2, 5), so that the colour
        // map has differing values to show.
        for (int cell = 0; cell < 9; ++cell)
            matrix->setCell(cell / 3, cell % 3, cell);
        m_layer->plotSpectrogram(matrix, Graph::ColorMap);
        // The dialog is opened for the active window, and creating a matrix may have changed which
        // one that is.
        activate(m_window);
        QCOMPARE(m_layer->curves(), 4);
    }

private slots:
    void init()
    {
        m_main = shownMainWindow<CurvesWindow>();
        QVERIFY(m_main);
        // The pattern has one letter per column, A to G. The cell values tell rows and columns
        // apart: row 2 of column 1 gives 21.
        m_table =
            letteredWorksheet(*m_main, QStringLiteral("Table1"), 30, QStringLiteral("XYYYYYY"),
                              [](int row, int column) { return row * 10.0 + column; });
        // Indexes count from zero, so 5 and 6 are F and G. They remain Y columns and are still
        // offered by the dialog, but have nothing to plot.
        m_table->column(5)->clear();
        m_table->column(6)->clear();
        m_window =
            m_main->multilayerPlot(m_table, {QStringLiteral("Table1_B")}, Graph::LineSymbols);
        m_layer = m_window->activeGraph();
        activate(m_window);
        QCOMPARE(m_layer->plotItemsList(), QStringList{"Table1_B"});
    }

    void cleanup()
    {
        m_main->savedProject();
        m_main.reset();
    }

    // What a user does to open the dialog, and what it opens on.
    void userPathsOpenOneDialog_data()
    {
        // The path is the key of an entry in the test's map, so both spellings have to agree.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("Graph menu") << "menu" << QStringList{"Table1_B"};
        QTest::newRow("layer button menu") << "button menu" << QStringList{"Table1_B"};
        QTest::newRow("double click on the second layer's button")
            << "double click" << QStringList{"Table1_C"};
    }

    void userPathsOpenOneDialog()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, items);
        // The second layer shows another column, so the contents of the dialog reveal which layer
        // it was opened on. The first layer is made active again, since the two menu paths work on
        // the active one.
        Graph *second = m_window->addLayer();
        QVERIFY(second->insertCurve(m_table, QStringLiteral("Table1_C"), Graph::Line));
        m_window->setActiveGraph(m_layer);
        // Building the map runs none of the paths; opened() calls just the one chosen. A path
        // missing from the map would give an empty function, and calling that throws.
        const QMap<QString, std::function<void()>> paths{
            {"menu",
             [this] {
                 m_main->ui()->actionAddRemoveCurve->trigger();
             }},
            {"button menu",
             [this] {
                 // The context menu is only checked for holding the action. The action is then
                 // triggered directly, without showing the menu.
                 const std::unique_ptr<QMenu> menu = m_main->layerButtonContextMenu();
                 // Inside the lambda a failed check leaves only the lambda, and the test goes on
                 // to the check of the dialog.
                 QVERIFY(menu->actions().contains(m_main->ui()->actionAddRemoveCurve));
                 m_main->ui()->actionAddRemoveCurve->trigger();
             }},
            {"double click", [this] {
                 const QList<LayerButton *> buttons = m_window->findChildren<LayerButton *>();
                 QCOMPARE(buttons.size(), 2);
                 // The first click of the two makes its layer active.
                 QTest::mouseClick(buttons.at(1), Qt::LeftButton);
                 QTest::mouseDClick(buttons.at(1), Qt::LeftButton);
             }}};
        CurvesDialog *dialog = opened(paths.value(path));
        QVERIFY(dialog);
        QCOMPARE(dialog->parentWidget(), m_main.get());
        QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->isModal());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Add/Remove curves"));
        // The size used as long as no other has been remembered.
        QCOMPARE(dialog->size(), QSize(700, 400));
        QCOMPARE(texts(contents(dialog)), items);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("graph window without layers")
            << "empty"
            << QStringList{"Error: <h4>There are no plot layers available in this window.</h4>"
                           "<p><h4>Please add a layer and try again!</h4>"};
        QTest::newRow("pie layer")
            << "pie" << QStringList{"Error: This functionality is not available for pie plots!"};
        // A worksheet has no layer to work on, but this is no error: neither a message nor a
        // dialog is expected.
        QTest::newRow("worksheet") << "worksheet" << QStringList();
    }

    void refusals()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, boxes);
        if (window == QLatin1String("empty")) {
            // Given just a name, multilayerPlot() makes a graph window with no layers, while the
            // window from newGraph() below comes with an active one.
            activate(m_main->multilayerPlot(QStringLiteral("Empty")));
        } else if (window == QLatin1String("pie")) {
            MultiLayer *pie = m_main->newGraph(QStringLiteral("Pie"));
            pie->activeGraph()->plotPie(m_table, QStringLiteral("Table1_B"));
            activate(pie);
        } else {
            activate(m_table);
        }
        // Has to exist before the action is triggered, because a message box would otherwise wait
        // for a user. It also shows that the worksheet brings up no box at all.
        const MessageBoxRecorder recorder;
        m_main->ui()->actionAddRemoveCurve->trigger();
        QCOMPARE(recorder.texts(), boxes);
        QVERIFY(dialogs().isEmpty());
    }

    // What the dialog offers, with and without matrices in the project.
    void availableData_data()
    {
        QTest::addColumn<bool>("withMatrix");
        QTest::addColumn<QStringList>("entries");
        const QStringList columns = allColumns();
        QTest::newRow("no matrix: Y columns only") << false << columns;
        QTest::newRow("a matrix after the columns") << true << columns + QStringList{"Matrix1"};
    }

    void availableData()
    {
        QFETCH(bool, withMatrix);
        QFETCH(QStringList, entries);
        if (withMatrix) {
            m_main->newMatrix(QStringLiteral("Matrix1"), 3, 3);
            // The new matrix may have become the active window, and showCurvesDialog() needs the
            // graph window to be active.
            activate(m_window);
        }
        CurvesDialog *dialog = openedOnLayer();
        QVERIFY(dialog);
        QCOMPARE(texts(available(dialog)), entries);
        // isVisibleTo() tells whether the box itself was hidden, whatever the state of the dialog
        // around it. With no matrix to plot there is no style to choose.
        QCOMPARE(control<QComboBox>(dialog, "matrixStyleBox")->isVisibleTo(dialog), withMatrix);
        // The user's default style, line and symbols, is the style of new curves.
        QCOMPARE(control<QComboBox>(dialog, "curveStyleBox")->currentText(),
                 QStringLiteral(" Line + Symbol"));
        // Nothing is selected yet.
        QVERIFY(!button(dialog, "addButton")->isEnabled());
        QVERIFY(!button(dialog, "removeButton")->isEnabled());
        // Toggling the folder filter on and off offers the same again.
        auto *currentFolder = control<QCheckBox>(dialog, "currentFolderBox");
        currentFolder->setChecked(true);
        currentFolder->setChecked(false);
        QCOMPARE(texts(available(dialog)), entries);
    }

    // Matrix1 shares the worksheet's folder, Matrix2 has one of its own, and one more folder
    // holds nothing.
    void currentFolderOnly_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("folder with the worksheet and a matrix")
            << "" << allColumns() + QStringList{"Matrix1"};
        QTest::newRow("folder with a matrix only") << "Other" << QStringList{"Matrix2"};
        QTest::newRow("folder without windows") << "Empty" << QStringList();
    }

    void currentFolderOnly()
    {
        QFETCH(QString, folder);
        QFETCH(QStringList, entries);
        // A new matrix lands in the folder that is current at that moment, so the order of these
        // steps decides the outcome: Matrix1 joins Table1 in the root, then Matrix2 is made while
        // Other is current. The root is made current again at the end.
        Folder *root = m_main->projectFolder();
        m_main->newMatrix(QStringLiteral("Matrix1"), 3, 3);
        Folder *other = folderWithRow(root, QStringLiteral("Other"));
        QVERIFY(m_main->changeFolder(other));
        m_main->newMatrix(QStringLiteral("Matrix2"), 3, 3);
        folderWithRow(root, QStringLiteral("Empty"));
        QVERIFY(m_main->changeFolder(root));
        // When the row names no folder, the root stays current.
        if (!folder.isEmpty())
            QVERIFY(m_main->changeFolder(root->findSubfolder(folder, true, false)));
        // Set before the dialog is built, which takes the initial state of its check box from it.
        m_main->addRemoveCurvesCurrentFolder = true;
        // Built directly and not through the main window, so the layer has to be handed over by
        // setGraph(). The plot's window need not be active this way, whichever folder is current.
        CurvesDialog dialog(m_main.get());
        dialog.setGraph(m_layer);
        dialog.show();
        QVERIFY(control<QCheckBox>(&dialog, "currentFolderBox")->isChecked());
        QCOMPARE(texts(available(&dialog)), entries);
        QCOMPARE(button(&dialog, "addButton")->isEnabled(), false);
        if (!entries.isEmpty()) {
            // The filter alone enables nothing; the button follows the selection.
            select(available(&dialog), {entries.first()});
            QVERIFY(button(&dialog, "addButton")->isEnabled());
        }
        // The main window keeps the choice for the next dialog; the whole project is offered.
        control<QCheckBox>(&dialog, "currentFolderBox")->setChecked(false);
        QVERIFY(!m_main->addRemoveCurvesCurrentFolder);
        QCOMPARE(texts(available(&dialog)), allColumns() + QStringList({"Matrix1", "Matrix2"}));
    }

    // Adding curves.
    void plottedInSelectionOrderWithFreshLooks()
    {
        CurvesDialog *dialog = openedOnLayer();
        QVERIFY(dialog);
        // Neither the order of the worksheet nor its reverse, so a dialog that walked the list
        // from top to bottom would be found out.
        plotWithPlus(dialog, {"Table1_E", "Table1_C", "Table1_D"});
        const QStringList plotted{"Table1_B", "Table1_E", "Table1_C", "Table1_D"};
        QCOMPARE(m_layer->plotItemsList(), plotted);
        QCOMPARE(texts(contents(dialog)), plotted);
        // The first curve is black with the first symbol; each new one takes the next colour
        // and the next symbol, which no curve has yet.
        for (int index = 0; index < plotted.size(); ++index) {
            // Colours are counted from the curve's index and symbols from one above it: Table1_C
            // at index 2 has colour 2 and symbol style 3.
            const QwtPlotCurve *c = m_layer->curve(index);
            QCOMPARE(c->pen().color(), ColorBox::color(index));
            QCOMPARE(c->pen().width(), 1);
            QCOMPARE(c->symbol()->style(), SymbolBox::style(index + 1));
            QCOMPARE(c->symbol()->size(), QSize(7, 7));
            QCOMPARE(m_layer->curveType(index), int(Graph::LineSymbols));
        }
    }

    void columnOnLayerNotPlottedAgain()
    {
        CurvesDialog *dialog = openedOnLayer();
        QVERIFY(dialog);
        // Table1_B is already on the layer and is passed over without stopping Table1_C from being
        // plotted.
        plotWithPlus(dialog, {"Table1_B", "Table1_C"});
        QCOMPARE(m_layer->plotItemsList(), (QStringList{"Table1_B", "Table1_C"}));
        // Also while the contents show ranges behind the titles.
        control<QCheckBox>(dialog, "showRangeBox")->setChecked(true);
        // The contents now read like "Table1_C[1:30]", so comparing these texts with the plain
        // column name would miss that the column is already there.
        plotWithPlus(dialog, {"Table1_C"});
        QCOMPARE(m_layer->plotItemsList(), (QStringList{"Table1_B", "Table1_C"}));
    }

    void styles_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<bool>("blackOutline");
        QTest::addColumn<bool>("symbol");
        QTest::addColumn<int>("connectCode");
        // Marks the bar styles, for which no connect code is compared.
        const int none = -1;
        QTest::newRow("vertical bars: filled, black outline, no symbol")
            << " Vertical Bars" << int(Graph::VerticalBars) << true << true << false << none;
        QTest::newRow("horizontal bars")
            << " Horizontal Bars" << int(Graph::HorizontalBars) << true << true << false << none;
        QTest::newRow("spline keeps the symbol")
            << " Spline" << int(Graph::Spline) << false << false << true << 5;
        QTest::newRow("line without symbol")
            << " Line" << int(Graph::Line) << false << false << false << 1;
        QTest::newRow("scatter") << " Scatter" << int(Graph::Scatter) << false << false << true
                                 << 0;
        QTest::newRow("area") << " Area" << int(Graph::Area) << true << false << false << 1;
        QTest::newRow("drop lines") << " Vertical drop lines" << int(Graph::VerticalDropLines)
                                    << false << false << true << 2;
        QTest::newRow("horizontal steps")
            << " Horizontal steps" << int(Graph::HorizontalSteps) << false << false << false << 3;
        QTest::newRow("vertical steps")
            << " Vertical steps" << int(Graph::VerticalSteps) << false << false << false << 6;
    }

    void styles()
    {
        QFETCH(QString, style);
        QFETCH(int, type);
        QFETCH(bool, filled);
        QFETCH(bool, blackOutline);
        QFETCH(bool, symbol);
        QFETCH(int, connectCode);
        CurvesDialog *dialog = openedOnLayer();
        QVERIFY(dialog);
        // The new curve gets index 1, as Table1_B holds 0.
        plotWithPlus(dialog, {"Table1_C"}, style);
        QCOMPARE(m_layer->curves(), 2);
        const QwtPlotCurve *c = m_layer->curve(1);
        QCOMPARE(m_layer->curveType(1), type);
        // The second colour, which the first curve does not have.
        const QColor colour = ColorBox::color(1);
        QCOMPARE(c->brush().style() != Qt::NoBrush, filled);
        if (filled)
            QCOMPARE(c->brush().color(), colour);
        // In bars the curve's colour fills the brush and the outline is black. An area is filled
        // as well, but its line keeps the curve's colour.
        QCOMPARE(c->pen().color(), blackOutline ? QColor(Qt::black) : colour);
        QCOMPARE(c->symbol()->style() != QwtSymbol::NoSymbol, symbol);
        // The codes are plain numbers here, so a change to what Graph::connectCode() returns has
        // to be repeated in the rows above.
        if (connectCode >= 0)
            QCOMPARE(Graph::connectCode(c, type), connectCode);
    }

    void matrixPlottedInMatrixStyle()
    {
        m_main->newMatrix(QStringLiteral("Matrix1"), 3, 3);
        activate(m_window);
        CurvesDialog *dialog = openedOnLayer();
        QVERIFY(dialog);
        auto *styles = control<QComboBox>(dialog, "matrixStyleBox");
        QCOMPARE(styles->count(), 3);
        styles->setCurrentIndex(1);
        QCOMPARE(styles->currentText(), QStringLiteral("Contour Lines"));
        // No curve style is given, as a matrix takes its look from the matrix style box set above.
        plotWithPlus(dialog, {"Matrix1"});
        QCOMPARE(m_layer->plotItemsList(), (QStringList{"Table1_B", "Matrix1"}));
        QCOMPARE(m_layer->curveType(1), int(Graph::ContourMap));
        // The item's class and its type are checked separately: the same kind of plot item serves
        // contour lines and colour maps, and only the curve type distinguishes them.
        QCOMPARE(m_layer->plotItem(1)->rtti(), int(QwtPlotItem::Rtti_PlotSpectrogram));
    }

    void emptyColumnsReportedTogether()
    {
        CurvesDialog *dialog = openedOnLayer();
        QVERIFY(dialog);
        const MessageBoxRecorder recorder;
        // The column with data stands between the two empty ones. It must be plotted all the same,
        // and the single expected text shows that both empty columns share one message.
        plotWithPlus(dialog, {"Table1_F", "Table1_C", "Table1_G"});
        QCOMPARE(m_layer->plotItemsList(), (QStringList{"Table1_B", "Table1_C"}));
        QCOMPARE(recorder.texts(),
                 QStringList{"Warning: The columns: <p><b>Table1_F</b></p><p><b>Table1_G</b></p>"
                             "are empty and will not be added to the plot!"});
        QCOMPARE(texts(contents(dialog)), (QStringList{"Table1_B", "Table1_C"}));
    }

    // Ranges and removing.
    void rangeShownAndCurveRemoved()
    {
        CurvesDialog *dialog = openedOnLayer();
        QVERIFY(dialog);
        control<QCheckBox>(dialog, "showRangeBox")->setChecked(true);
        // The range is shown counted from one and includes both ends, so rows 0 to 29 read as
        // [1:30].
        QCOMPARE(texts(contents(dialog)), QStringList{"Table1_B[1:30]"});
        // The range belongs to the entry's text now, so the plain curve name would find nothing.
        select(contents(dialog), {"Table1_B[1:30]"});
        QVERIFY(button(dialog, "removeButton")->isEnabled());
        button(dialog, "removeButton")->click();
        QCOMPARE(m_layer->curves(), 0);
        QVERIFY(texts(contents(dialog)).isEmpty());
        // With the list empty there is no selection left, and the button has to notice.
        QVERIFY(!button(dialog, "removeButton")->isEnabled());
    }

    void rangeEditorRefreshesTheList()
    {
        CurvesDialog *dialog = openedOnLayer();
        QVERIFY(dialog);
        control<QCheckBox>(dialog, "showRangeBox")->setChecked(true);
        contents(dialog)->setCurrentRow(0);
        button(dialog, "editRangeButton")->click();
        QCOMPARE(m_main->calls, QStringList{"showCurveRangeDialog(0)"});
        QVERIFY(m_main->rangeEditor);
        // The curve is changed behind the dialog's back, as the real editor would do it. The list
        // must keep its old text until the editor is finished.
        static_cast<DataCurve *>(m_layer->curve(0))->setRowRange(4, 9);
        QCOMPARE(texts(contents(dialog)), QStringList{"Table1_B[1:30]"});
        // Finishing the editor triggers the refresh: rows 4 to 9 counted from zero become [5:10].
        m_main->rangeEditor->accept();
        QCOMPARE(texts(contents(dialog)), QStringList{"Table1_B[5:10]"});
        QVERIFY(dialog->isVisible());
    }

    void sideButtonsSuitTheCurrentItem_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("associations");
        QTest::addColumn<bool>("range");
        QTest::addColumn<bool>("function");
        // The row numbers are the positions in which addItemsOfEveryKind() adds the items.
        QTest::newRow("data curve") << 0 << true << true << false;
        QTest::newRow("error bars: associations only") << 1 << true << false << false;
        QTest::newRow("function curve") << 2 << false << false << true;
        QTest::newRow("spectrogram: none") << 3 << false << false << false;
    }

    void sideButtonsSuitTheCurrentItem()
    {
        QFETCH(int, row);
        QFETCH(bool, associations);
        QFETCH(bool, range);
        QFETCH(bool, function);
        addItemsOfEveryKind();
        CurvesDialog *dialog = openedOnLayer();
        QVERIFY(dialog);
        // The dialog opens with no current item, so all three buttons start disabled.
        QVERIFY(!button(dialog, "associationsButton")->isEnabled());
        QVERIFY(!button(dialog, "editRangeButton")->isEnabled());
        QVERIFY(!button(dialog, "editFunctionButton")->isEnabled());
        // From another row, so that every button has to follow.
        contents(dialog)->setCurrentRow(row == 0 ? 2 : 0);
        // Going from 2 to 0 flips all three buttons; going from 0 to 3 has to switch off the two
        // that a data curve enables.
        contents(dialog)->setCurrentRow(row);
        QCOMPARE(button(dialog, "associationsButton")->isEnabled(), associations);
        QCOMPARE(button(dialog, "editRangeButton")->isEnabled(), range);
        QCOMPARE(button(dialog, "editFunctionButton")->isEnabled(), function);
    }

    void sideButtonsHandTheItemOn_data()
    {
        QTest::addColumn<QByteArray>("buttonName");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("call");
        QTest::addColumn<bool>("staysOpen");
        // Only the range editor leaves the dialog open, because the list is refreshed afterwards.
        // The other two replace it.
        QTest::newRow("associations of the error bars")
            << QByteArray("associationsButton") << 1 << "showPlotAssociations(1)" << false;
        QTest::newRow("function") << QByteArray("editFunctionButton") << 2
                                  << "showFunctionDialog(2)" << false;
        QTest::newRow("range") << QByteArray("editRangeButton") << 0 << "showCurveRangeDialog(0)"
                               << true;
    }

    void sideButtonsHandTheItemOn()
    {
        QFETCH(QByteArray, buttonName);
        QFETCH(int, row);
        QFETCH(QString, call);
        QFETCH(bool, staysOpen);
        addItemsOfEveryKind();
        // Two of the buttons close the dialog, which then deletes itself; a plain pointer could
        // not tell.
        QPointer<CurvesDialog> dialog = openedOnLayer();
        QVERIFY(dialog);
        contents(dialog)->setCurrentRow(row);
        button(dialog, buttonName.constData())->click();
        // Comparing the whole list also shows that no second editor was asked for.
        QCOMPARE(m_main->calls, QStringList{call});
        if (staysOpen)
            QVERIFY(dialog->isVisible());
        else
            QTRY_VERIFY(!dialog);
    }

    void keysRemoveAndAdd_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("plotted");
        // The keys start from Table1_B and Table1_C on the layer. Delete and minus take away the
        // selected Table1_B, while plus adds Table1_D.
        QTest::newRow("Delete") << int(Qt::Key_Delete) << QStringList{"Table1_C"};
        QTest::newRow("minus") << int(Qt::Key_Minus) << QStringList{"Table1_C"};
        QTest::newRow("plus") << int(Qt::Key_Plus)
                              << QStringList{"Table1_B", "Table1_C", "Table1_D"};
    }

    void keysRemoveAndAdd()
    {
        QFETCH(int, key);
        QFETCH(QStringList, plotted);
        CurvesDialog *dialog = openedOnLayer();
        QVERIFY(dialog);
        plotWithPlus(dialog, {"Table1_C"});
        // Both lists have a selection at the same time, so the key alone decides which one is
        // acted on.
        select(contents(dialog), {"Table1_B"});
        select(available(dialog), {"Table1_D"});
        dialog->activateWindow();
        // Qt matches shortcuts only in the active window, and activation arrives from the window
        // system with a delay.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QTest::keyClick(dialog, Qt::Key(key));
        QCOMPARE(m_layer->plotItemsList(), plotted);
    }

    // The menus of the two lists, over their current entries.
    void listMenus_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<bool>("overCurrent");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("one column") << QByteArray("availableList") << QStringList{"Table1_C"}
                                    << true << QStringList{"&Plot"};
        QTest::newRow("two columns")
            << QByteArray("availableList") << QStringList{"Table1_C", "Table1_D"} << true
            << QStringList{"&Plot Selection"};
        QTest::newRow("one curve") << QByteArray("contentsList") << QStringList{"Table1_B"} << true
                                   << QStringList{"&Delete Curve"};
        QTest::newRow("two curves")
            << QByteArray("contentsList") << QStringList{"Table1_B", "Table1_E"} << true
            << QStringList{"&Delete Selection"};
        // The curve is still selected here; the position of the click alone keeps the menu away.
        QTest::newRow("off the current curve")
            << QByteArray("contentsList") << QStringList{"Table1_B"} << false << QStringList();
    }

    void listMenus()
    {
        QFETCH(QByteArray, list);
        QFETCH(QStringList, selection);
        QFETCH(bool, overCurrent);
        QFETCH(QStringList, entries);
        CurvesDialog *dialog = openedOnLayer();
        QVERIFY(dialog);
        // Gives the contents a second curve, which the row with two curves selects.
        plotWithPlus(dialog, {"Table1_E"});
        QListWidget *widget = control<QListWidget>(dialog, list.constData());
        select(widget, selection);
        // The second point lies near the lower left corner of the viewport, below the two entries.
        const QPoint where = overCurrent ? widget->visualItemRect(widget->currentItem()).center()
                                         : QPoint(5, widget->viewport()->height() - 5);
        // The cursor is moved as well as the event's position, so the menu code finds the same
        // point whichever of them it reads. The move may take effect late, hence the wait.
        QCursor::setPos(widget->viewport()->mapToGlobal(where));
        QTRY_COMPARE(QCursor::pos(), widget->viewport()->mapToGlobal(where));
        // Has to be in place before the event is sent, since a popup menu would otherwise wait for
        // a user.
        const PopupMenuCatcher catcher;
        // Sent to the viewport, whose coordinates the point is given in and which would receive a
        // real click.
        QContextMenuEvent event(QContextMenuEvent::Mouse, where,
                                widget->viewport()->mapToGlobal(where));
        QApplication::sendEvent(widget->viewport(), &event);
        QCOMPARE(catcher.entries(), entries);
    }

    void menuEntriesMoveTheSelection_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QStringList>("plotted");
        QTest::newRow("plot") << QByteArray("availableList") << "&Plot"
                              << "Table1_C" << QStringList{"Table1_B", "Table1_C"};
        QTest::newRow("delete") << QByteArray("contentsList") << "&Delete Curve"
                                << "Table1_B" << QStringList();
    }

    void menuEntriesMoveTheSelection()
    {
        QFETCH(QByteArray, list);
        QFETCH(QString, entry);
        QFETCH(QString, selected);
        QFETCH(QStringList, plotted);
        CurvesDialog *dialog = openedOnLayer();
        QVERIFY(dialog);
        QListWidget *widget = control<QListWidget>(dialog, list.constData());
        select(widget, {selected});
        const QPoint where = centreOf(widget, selected);
        QCursor::setPos(widget->viewport()->mapToGlobal(where));
        QTRY_COMPARE(QCursor::pos(), widget->viewport()->mapToGlobal(where));
        // Given a text, the catcher chooses that entry, so the effect on the layer can be checked
        // and not just the menu's contents.
        const PopupMenuCatcher catcher(entry);
        QContextMenuEvent event(QContextMenuEvent::Mouse, where,
                                widget->viewport()->mapToGlobal(where));
        QApplication::sendEvent(widget->viewport(), &event);
        QCOMPARE(m_layer->plotItemsList(), plotted);
    }

    // Memory and lifetime.
    void sizeRemembered_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Close") << "Close";
        QTest::newRow("OK") << "OK";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("window's close button") << "window";
    }

    void sizeRemembered()
    {
        QFETCH(QString, way);
        QPointer<CurvesDialog> first = openedOnLayer();
        QVERIFY(first);
        // Differs from the initial 700 by 400 in both directions, so neither value can match by
        // chance.
        first->resize(800, 500);
        // Escape is sent to the list and not to the dialog, so it also has to get through from a
        // child that has the focus.
        if (way == QLatin1String("Close"))
            button(first, "closeButton")->click();
        else if (way == QLatin1String("OK"))
            button(first, "okButton")->click();
        else if (way == QLatin1String("Escape"))
            QTest::keyClick(available(first), Qt::Key_Escape);
        else
            first->close();
        // The wait is needed for the second opening too: with the first dialog still present,
        // openedOnLayer() would count two and give null.
        QTRY_VERIFY(!first);
        QCOMPARE(m_main->addRemoveCurvesSize, QSize(800, 500));
        CurvesDialog *next = openedOnLayer();
        QVERIFY(next);
        QCOMPARE(next->size(), QSize(800, 500));
    }

    void closesWithItsLayer()
    {
        QPointer<CurvesDialog> dialog = openedOnLayer();
        QVERIFY(dialog);
        // Watches the deletion of the layer. m_layer itself keeps its old value and must not be
        // used after the removal.
        QPointer<Graph> layer = m_layer;
        // The window has a single layer, so this removes the one the dialog works on.
        m_window->removeLayer();
        QTRY_VERIFY(!layer);
        QTRY_VERIFY(!dialog);
    }

    void settingsKeptBetweenSessions()
    {
        // Written before the second window is made, because that window reads its settings while
        // it is being constructed.
        QSettings settings;
        settings.setValue(QStringLiteral("General/Dialogs/AddRemoveCurves/Width"), 640);
        settings.setValue(QStringLiteral("General/Dialogs/AddRemoveCurves/Height"), 480);
        settings.setValue(QStringLiteral("General/Dialogs/AddRemoveCurves/ShowCurrentFolder"),
                          true);
        // Nothing here owns this window; closing it has to delete it, and the QPointer shows when
        // that has happened.
        QPointer<ApplicationWindow> other = new ApplicationWindow;
        QCOMPARE(other->addRemoveCurvesSize, QSize(640, 480));
        QVERIFY(other->addRemoveCurvesCurrentFolder);
        // Both values and the flag differ from those read in, so finding them in the settings
        // proves that they were written anew.
        other->addRemoveCurvesSize = QSize(820, 510);
        other->addRemoveCurvesCurrentFolder = false;
        other->savedProject();
        other->close();
        QTRY_VERIFY(!other);
        // QSettings objects on the same store within one process see each other's changes, so the
        // object from the start of the test can read them.
        QCOMPARE(settings.value(QStringLiteral("General/Dialogs/AddRemoveCurves/Width")).toInt(),
                 820);
        QCOMPARE(settings.value(QStringLiteral("General/Dialogs/AddRemoveCurves/Height")).toInt(),
                 510);
        QCOMPARE(settings.value(QStringLiteral("General/Dialogs/AddRemoveCurves/ShowCurrentFolder"))
                     .toBool(),
                 false);
    }
};

QTEST_MAIN(TestCurvesDialog)
#include "tst_CurvesDialog.moc"
