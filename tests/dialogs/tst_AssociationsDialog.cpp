/*
 * Runs an AssociationsDialog on a layer built from a small worksheet and checks that its curve
 * list, its grid of check boxes and the curves themselves agree. A test opens the dialog, picks a
 * list row, presses boxes in the grid and reads the row text at once; the curves are compared
 * after Apply or OK has been pressed. The helpers reach the widgets by object name, and the tests
 * name curves by their place in the layer, so the order in which the fixture adds them matters.
 * The last test goes through the main window instead and answers the modal dialog from a callback.
 */
#include "common/ModalDialogAnswerer.h"
#include "common/NumbersTable.h"
#include "common/ShownMainWindow.h"
#include "common/TemporarySettings.h"
#include "common/ToolsGraphWindow.h"
#include "dialogs/AssociationsDialog.h"
#include "plot2d/DataCurve.h"
#include "plot2d/FunctionCurve.h"
#include "plot2d/Graph.h"
#include "plot2d/QwtErrorPlotCurve.h"
#include "plot2d/VectorCurve.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include <qwt_point_data.h>

#include <memory>

namespace {

//! Table1 of four rows: A (X) and B to H, numbers all.
struct Worksheet : NumbersTable {
    // The inner lists are columns, not rows: the first becomes A and the eighth H. Adding or
    // removing a list changes the grid's row count and the letters that the tests press.
    Worksheet()
        : NumbersTable({{1, 2, 3, 4},
                        {2, 4, 6, 8},
                        {3, 6, 9, 12},
                        {1, 1, 2, 2},
                        {0.1, 0.2, 0.3, 0.4},
                        {2, 3, 4, 5},
                        {1, 2, 1, 2},
                        {5, 6, 7, 8}})
    { }
};

//! A layer of Table1 (or the worksheet given): B and C over A, X error bars of E on B, vectors
//! from (A, D) to (F, G) and along the angles F with magnitudes G, and a function curve.
struct CurvesLayer {
    // The order of these calls fixes the indices used by the tests: 0 and 1 are the data curves, 2
    // the error bars, 3 and 4 the vectors, 5 the function curve. The function curve gets no row in
    // the dialog, and being last it lets list row and layer index be the same number for 0 to 4.
    explicit CurvesLayer(Table *table)
    {
        const QString t = table->name() + QLatin1Char('_');
        layer.insertCurve(table, t + "A", t + "B", Graph::Line);
        layer.insertCurve(table, t + "A", t + "C", Graph::Line);
        // The A and B curve has to be in the layer already, as it becomes the master of the bars.
        // The last argument picks the direction: 0 here gives a row ending in E(xErr), while 1 in
        // a later test gives yErr.
        layer.addErrorBars(t + "A", t + "B", table, t + "E", 0);
        layer.plotVectorCurve(table, {t + "A", t + "D", t + "F", t + "G"}, Graph::VectXYXY);
        // Same four columns as the line before; the style alone makes the row read F(A),G(M)
        // instead of F(X),G(Y).
        layer.plotVectorCurve(table, {t + "A", t + "D", t + "F", t + "G"}, Graph::VectXYAM);
        layer.addFunctionCurve(nullptr, FunctionCurve::Normal, {QStringLiteral("x")},
                               QStringLiteral("x"), {0, 1}, 3);
    }

    DataCurve *curve(int index) const { return dynamic_cast<DataCurve *>(layer.curve(index)); }
    // Looks the bars up anew at index 2 on each call, so a caller sees whatever curve stands there
    // after an update; the cast gives null if it is of another kind.
    QwtErrorPlotCurve *errorBars() const
    {
        return dynamic_cast<QwtErrorPlotCurve *>(layer.curve(2));
    }

    // Held by value, while the table is merely pointed to and has to be kept alive by the owner of
    // the worksheet.
    Graph layer;
};

// Expected list texts, indexed like the first five curves of CurvesLayer. The table name stands
// once in front instead of before each column.
const QStringList layerRows{"Table1: A(X),B(Y)", "Table1: A(X),C(Y)", "Table1: A(X),B(Y),E(xErr)",
                            "Table1: A(X),D(Y),F(X),G(Y)", "Table1: A(X),D(Y),F(A),G(M)"};

QListWidget *curveList(const AssociationsDialog &dialog)
{
    return dialog.findChild<QListWidget *>(QStringLiteral("curves"));
}

QTableWidget *grid(const AssociationsDialog &dialog)
{
    return dialog.findChild<QTableWidget *>(QStringLiteral("columns"));
}

QStringList rowTexts(const AssociationsDialog &dialog)
{
    QStringList texts;
    for (int row = 0; row < curveList(dialog)->count(); ++row)
        texts << curveList(dialog)->item(row)->text();
    return texts;
}

//! The check of the column named \a column (A is grid row 0) in grid column \a role.
QCheckBox *check(const AssociationsDialog &dialog, const QString &column, int role)
{
    // The letter is turned into a grid row by its distance from 'A', so "D" gives row 3. This
    // works for one-letter capital names, which is what the worksheet has. Role 1 is X and 2 is Y;
    // what 3 and 4 mean depends on the kind of the selected row.
    return qobject_cast<QCheckBox *>(grid(dialog)->cellWidget(column.at(0).unicode() - 'A', role));
}

//! The names of the columns checked in each grid column 1 to 4, "-" for none.
QStringList checkedColumns(const AssociationsDialog &dialog)
{
    // Names are joined without a separator, so two boxes left checked in one grid column would
    // give "AB" and fail the comparison. The result thus also proves that a new check has cleared
    // the old one.
    QStringList checked;
    for (int role = 1; role <= 4; ++role) {
        QString names;
        for (int row = 0; row < grid(dialog)->rowCount(); ++row) {
            if (qobject_cast<QCheckBox *>(grid(dialog)->cellWidget(row, role))->isChecked())
                names += grid(dialog)->item(row, 0)->text();
        }
        checked << (names.isEmpty() ? QStringLiteral("-") : names);
    }
    return checked;
}

QString header(const AssociationsDialog &dialog, int column)
{
    return grid(dialog)->horizontalHeaderItem(column)->text();
}

void press(QCheckBox *box)
{
    QTest::mousePress(box, Qt::LeftButton);
    QTest::mouseRelease(box, Qt::LeftButton);
}

// Sends the double click event alone, without the press and release that come with a real one, so
// a change could come from nothing but that event. It is delivered before the call returns, which
// lets the event live on the stack.
void doubleClick(QCheckBox *box)
{
    QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(box, &event);
}

void pressButton(const AssociationsDialog &dialog, const char *name)
{
    dialog.findChild<QPushButton *>(QLatin1String(name))->click();
}

} // namespace

// Each test function starts from a fresh worksheet and layer, made in init(), and opens its own
// dialog through dialogOn(). Functions ending in _data feed the rows of the test they are named
// after.
class TestAssociationsDialog : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Worksheet> m_table;
    std::unique_ptr<CurvesLayer> m_curves;
    std::unique_ptr<AssociationsDialog> m_dialog;

    //! The dialog on the fixture's layer with \a row current.
    AssociationsDialog &dialogOn(Graph *layer, int row = 0, const QWidgetList &tables = {})
    {
        // A second call within a test replaces the dialog, and a reference returned earlier then
        // dangles.
        m_dialog = std::make_unique<AssociationsDialog>();
        m_dialog->setGraph(layer);
        // The graph is set first, since the list is filled from its curves. An empty table list
        // stands for the fixture's worksheet; a test with curves from two worksheets has to pass
        // both.
        m_dialog->initTablesList(tables.isEmpty() ? QWidgetList{m_table->window} : tables, row);
        return *m_dialog;
    }

private slots:
    // Qt Test calls this before each test function and again for each data row, so changes made by
    // one row don't reach the next. The worksheet comes first because the curves are built from
    // its window.
    void init()
    {
        m_table = std::make_unique<Worksheet>();
        m_curves = std::make_unique<CurvesLayer>(m_table->window);
    }

    void cleanup()
    {
        // Reverse order of creation: the dialog refers to the layer, and the layer's curves to the
        // table.
        m_dialog.reset();
        m_curves.reset();
        m_table.reset();
    }

    void everyDataCurveHasARowWithoutItsTableName()
    {
        const AssociationsDialog &dialog = dialogOn(&m_curves->layer);
        QCOMPARE(rowTexts(dialog), layerRows);
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("tableName"))->text(),
                 QStringLiteral("Table1"));
        QCOMPARE(grid(dialog)->rowCount(), 8);
        QCOMPARE(grid(dialog)->item(7, 0)->text(), QStringLiteral("H"));
        // Enabled and nothing else: the column names can't be edited or selected.
        QCOMPARE(grid(dialog)->item(7, 0)->flags(), Qt::ItemFlags(Qt::ItemIsEnabled));
        QCOMPARE(checkedColumns(dialog), (QStringList{"A", "B", "-", "-"}));
        QVERIFY(grid(dialog)->isColumnHidden(3));
    }

    // With no curve to show, the grid keeps three rows and the error headers instead of taking up
    // the eight columns of the worksheet. The press on OK has no check after it; the test passes
    // if the call returns.
    void aLayerWithoutDataCurvesGivesNoRows()
    {
        Graph layer;
        const AssociationsDialog &dialog = dialogOn(&layer);
        QCOMPARE(curveList(dialog)->count(), 0);
        QCOMPARE(curveList(dialog)->maximumHeight(), 0);
        QCOMPARE(grid(dialog)->rowCount(), 3);
        QCOMPARE(header(dialog, 3), QStringLiteral("xErr"));
        QCOMPARE(header(dialog, 4), QStringLiteral("yErr"));
        pressButton(dialog, "buttonOk");
    }

    void aCurveNumberOutsideTheRowsSelectsTheFirst_data()
    {
        QTest::addColumn<int>("curve");
        QTest::addColumn<int>("row");
        QTest::newRow("none") << -1 << 0;
        // The five rows are numbered 0 to 4, so 5, the layer index of the function curve, falls
        // outside and selects row 0, as -1 does.
        QTest::newRow("beyond the last") << 5 << 0;
        QTest::newRow("the vectors") << 3 << 3;
    }

    void aCurveNumberOutsideTheRowsSelectsTheFirst()
    {
        QFETCH(int, curve);
        QFETCH(int, row);
        const AssociationsDialog &dialog = dialogOn(&m_curves->layer, curve);
        QCOMPARE(curveList(dialog)->currentRow(), row);
        // All five rows have A as X, so this one check holds for each case and shows that the grid
        // was filled for the selected row.
        QCOMPARE(checkedColumns(dialog).at(0), QStringLiteral("A"));
    }

    void okWithoutChangesTouchesNoCurve()
    {
        // The spy is set up before the dialog exists, so a change signalled while opening it would
        // be counted too.
        QSignalSpy changes(&m_curves->layer, &Graph::modifiedGraph);
        const double firstError = m_curves->errorBars()->errorValue(0);
        AssociationsDialog &dialog = dialogOn(&m_curves->layer, 2);
        // Walking through the rows refills the grid each time with other checks. Those
        // programmatic changes must not be taken for edits by the user, or OK would update curves.
        for (int row = 0; row < layerRows.size(); ++row)
            curveList(dialog)->setCurrentRow(row);
        pressButton(dialog, "buttonOk");
        QCOMPARE(changes.count(), 0);
        QCOMPARE(m_curves->layer.curves(), 6);
        QCOMPARE(m_curves->errorBars()->errorValue(0), firstError);
        QCOMPARE(m_curves->errorBars()->masterCurve(), m_curves->curve(0));
    }

    // The dialog opens on row "before" and then moves to "row", so the headers are tested as a
    // change from another kind, not just as a starting state.
    void headersFollowTheRowsKind_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<QStringList>("checked");
        QTest::newRow("error bars")
            << 3 << 2 << QStringList{"xErr", "yErr"} << false << QStringList{"A", "B", "E", "-"};
        QTest::newRow("end points")
            << 0 << 3 << QStringList{"xEnd", "yEnd"} << false << QStringList{"A", "D", "F", "G"};
        QTest::newRow("angles and magnitudes")
            << 0 << 4 << QStringList{"Angle", "Magn."} << false << QStringList{"A", "D", "F", "G"};
        // From the angle vectors to a data curve: the two columns are hidden and not renamed, so
        // "Angle" and "Magn." remain underneath.
        QTest::newRow("a data curve keeps the headers before")
            << 4 << 1 << QStringList{"Angle", "Magn."} << true << QStringList{"A", "C", "-", "-"};
    }

    void headersFollowTheRowsKind()
    {
        QFETCH(int, before);
        QFETCH(int, row);
        QFETCH(QStringList, headers);
        QFETCH(bool, hidden);
        QFETCH(QStringList, checked);
        const AssociationsDialog &dialog = dialogOn(&m_curves->layer, before);
        curveList(dialog)->setCurrentRow(row);
        QCOMPARE((QStringList{header(dialog, 3), header(dialog, 4)}), headers);
        QCOMPARE(grid(dialog)->isColumnHidden(3), hidden);
        QCOMPARE(grid(dialog)->isColumnHidden(4), hidden);
        QCOMPARE(checkedColumns(dialog), checked);
    }

    // "text" and "checked" describe the dialog right after the press; "master", "xErrors",
    // "errors" and "changes" describe the layer after Apply. "master" is a layer index, and
    // "changes" counts the modifiedGraph signals.
    void pressesOnAnErrorBarsRow_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("doubleClicked");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<int>("master");
        QTest::addColumn<bool>("xErrors");
        QTest::addColumn<QString>("errors");
        QTest::addColumn<int>("changes");

        // Bars have one direction, so checking F as yErr also clears E from xErr, and the checks
        // go from A, B, E, - to A, B, -, F.
        QTest::newRow("yErr of another column turns the bars vertical")
            << "F" << 4 << false << "Table1: A(X),B(Y),F(yErr)" << QStringList{"A", "B", "-", "F"}
            << 0 << false << "Table1_F" << 1;
        // A(X) with C(Y) is the pair of curve 1, so Apply makes that curve the master; the error
        // column E stays.
        QTest::newRow("the Y of another curve moves the bars to it")
            << "C" << 2 << false << "Table1: A(X),C(Y),E(xErr)" << QStringList{"A", "C", "E", "-"}
            << 1 << true << "Table1_E" << 1;
        // No data curve is drawn from A and D; the vectors starting there don't count. The row
        // shows the choice, but Apply finds no master for it and leaves the bars on curve 0
        // without a signal.
        QTest::newRow("columns of no curve leave the bars")
            << "D" << 2 << false << "Table1: A(X),D(Y),E(xErr)" << QStringList{"A", "D", "E", "-"}
            << 0 << true << "Table1_E" << 0;
        // The boxes of a grid column act like radio buttons: pressing the checked one must not
        // leave the role empty.
        QTest::newRow("a checked box stays checked")
            << "E" << 3 << false << "Table1: A(X),B(Y),E(xErr)" << QStringList{"A", "B", "E", "-"}
            << 0 << true << "Table1_E" << 0;
        QTest::newRow("a double click changes nothing")
            << "F" << 4 << true << "Table1: A(X),B(Y),E(xErr)" << QStringList{"A", "B", "E", "-"}
            << 0 << true << "Table1_E" << 0;
    }

    void pressesOnAnErrorBarsRow()
    {
        QFETCH(QString, column);
        QFETCH(int, role);
        QFETCH(bool, doubleClicked);
        QFETCH(QString, text);
        QFETCH(QStringList, checked);
        QFETCH(int, master);
        QFETCH(bool, xErrors);
        QFETCH(QString, errors);
        QFETCH(int, changes);
        AssociationsDialog &dialog = dialogOn(&m_curves->layer, 2);
        QSignalSpy changed(&m_curves->layer, &Graph::modifiedGraph);
        if (doubleClicked)
            doubleClick(check(dialog, column, role));
        else
            press(check(dialog, column, role));
        QCOMPARE(curveList(dialog)->item(2)->text(), text);
        QCOMPARE(checkedColumns(dialog), checked);
        // Nothing reaches the curves before they are updated.
        QCOMPARE(m_curves->errorBars()->title().text(), QStringLiteral("Table1_E"));

        pressButton(dialog, "buttonApply");
        // Looked up after Apply, so the checks hold whether the bars were altered in place or
        // replaced.
        QwtErrorPlotCurve *bars = m_curves->errorBars();
        QCOMPARE(bars->masterCurve(), m_curves->curve(master));
        QCOMPARE(bars->xErrors(), xErrors);
        QCOMPARE(bars->title().text(), errors);
        QCOMPARE(changed.count(), changes);
        QCOMPARE(m_curves->curve(0)->plotAssociation(), QStringLiteral("Table1_A(X),Table1_B(Y)"));
    }

    // Error bars name the X and Y of their master in their own association. Moving curve 0 to D(X)
    // must therefore rewrite row 2 as well, or the bars would lose their curve; row 1 shares the
    // old X column but is a curve of its own and keeps it.
    void anXColumnChangeCarriesTheCurvesErrorBars()
    {
        AssociationsDialog &dialog = dialogOn(&m_curves->layer, 0);
        press(check(dialog, QStringLiteral("D"), 1));
        QCOMPARE(rowTexts(dialog).mid(0, 3), (QStringList{"Table1: D(X),B(Y)", "Table1: A(X),C(Y)",
                                                          "Table1: D(X),B(Y),E(xErr)"}));
        pressButton(dialog, "buttonOk");
        QCOMPARE(m_curves->curve(0)->plotAssociation(), QStringLiteral("Table1_D(X),Table1_B(Y)"));
        QCOMPARE(m_curves->errorBars()->masterCurve(), m_curves->curve(0));
        QCOMPARE(m_curves->errorBars()->plotAssociation(),
                 QStringLiteral("Table1_D(X),Table1_B(Y),Table1_E(xErr)"));
    }

    void anotherWorksheetsErrorBarsKeepTheirRow()
    {
        // "MyTable1: ..." holds "Table1: ..." as a part, not as its curve.
        Worksheet other;
        // Renamed before any curve is made from it, because the curves are found by the full names
        // "MyTable1_A" and so on.
        other.window->setName(QStringLiteral("MyTable1"));
        CurvesLayer both(m_table->window);
        both.layer.insertCurve(other.window, "MyTable1_A", "MyTable1_B", Graph::Line);
        both.layer.addErrorBars("MyTable1_A", "MyTable1_B", other.window, "MyTable1_E", 1);
        AssociationsDialog &dialog = dialogOn(&both.layer, 0, {m_table->window, other.window});
        // Rows 0 to 4 belong to the fixture's curves. The function curve at index 5 has no row, so
        // rows 5 and 6 stand for layer indices 6 and 7.
        QCOMPARE(rowTexts(dialog).mid(5),
                 (QStringList{"MyTable1: A(X),B(Y)", "MyTable1: A(X),B(Y),E(yErr)"}));
        press(check(dialog, QStringLiteral("D"), 1));
        QCOMPARE(rowTexts(dialog).mid(5),
                 (QStringList{"MyTable1: A(X),B(Y)", "MyTable1: A(X),B(Y),E(yErr)"}));
        pressButton(dialog, "buttonOk");
        const auto *bars =
            dynamic_cast<const QwtErrorPlotCurve *>(both.layer.curve(both.layer.curves() - 1));
        QVERIFY(bars);
        QCOMPARE(bars->plotAssociation(),
                 QStringLiteral("MyTable1_A(X),MyTable1_B(Y),MyTable1_E(yErr)"));
    }

    // In each case column H takes over one role and the other three columns must stay. The letters
    // in brackets come from the vector style: role 4 gives H(M) on the angle row, whereas role 3
    // gives H(X) on the end point row.
    void vectorEndsFollowTheirChecks_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("association");
        QTest::newRow("end x") << 3 << 3 << "Table1: A(X),D(Y),H(X),G(Y)"
                               << "Table1_A(X),Table1_D(Y),Table1_H(X),Table1_G(Y)";
        QTest::newRow("magnitude") << 4 << 4 << "Table1: A(X),D(Y),F(A),H(M)"
                                   << "Table1_A(X),Table1_D(Y),Table1_F(A),Table1_H(M)";
        QTest::newRow("start y") << 3 << 2 << "Table1: A(X),H(Y),F(X),G(Y)"
                                 << "Table1_A(X),Table1_H(Y),Table1_F(X),Table1_G(Y)";
    }

    void vectorEndsFollowTheirChecks()
    {
        QFETCH(int, row);
        QFETCH(int, role);
        QFETCH(QString, text);
        QFETCH(QString, association);
        AssociationsDialog &dialog = dialogOn(&m_curves->layer, row);
        press(check(dialog, QStringLiteral("H"), role));
        QCOMPARE(curveList(dialog)->item(row)->text(), text);
        pressButton(dialog, "buttonApply");
        const auto *vectors = dynamic_cast<const VectorCurve *>(m_curves->layer.curve(row));
        QVERIFY(vectors);
        QCOMPARE(vectors->plotAssociation(), association);
        // One end point for each of the four worksheet rows, so the ends are still complete after
        // the update.
        QCOMPARE(vectors->vectorEnd()->size(), size_t(4));
    }

    void aPieRowIsShownAndAppliedUntouched()
    {
        Graph pie;
        pie.plotPie(m_table->window, QStringLiteral("Table1_B"));
        QSignalSpy changes(&pie, &Graph::modifiedGraph);
        AssociationsDialog &dialog = dialogOn(&pie);
        QCOMPARE(rowTexts(dialog), QStringList{QStringLiteral("Table1: B")});
        // The single column of a pie is shown as Y, with no X checked.
        QCOMPARE(checkedColumns(dialog), (QStringList{"-", "B", "-", "-"}));
        // A pie's column has no role to move: the checks come back as the row is.
        for (int role = 1; role <= 4; ++role)
            press(check(dialog, QStringLiteral("C"), role));
        QCOMPARE(rowTexts(dialog), QStringList{QStringLiteral("Table1: B")});
        QCOMPARE(checkedColumns(dialog), (QStringList{"-", "B", "-", "-"}));
        pressButton(dialog, "buttonOk");
        QCOMPARE(changes.count(), 0);
        QCOMPARE(pie.curves(), 1);
        QCOMPARE(pie.curve(0)->title().text(), QStringLiteral("Table1_B"));
    }

    void theOpenerRunsItModalAndOnTop()
    {
        // Declared before the main window and so destroyed after it; the temporary settings last
        // as long as the window does.
        TemporarySettings settings;
        std::unique_ptr<ApplicationWindow> main = shownMainWindow();
        QVERIFY(main);
        // With no graph window created yet by the test, the call must return without leaving a
        // dialog behind.
        main->showPlotAssociations(0);
        QVERIFY(main->findChildren<AssociationsDialog *>().isEmpty());

        ToolsGraphWindow graph(main.get());
        QStringList seen;
        bool onTop = false;
        // Has to be in place before the dialog is opened, since showPlotAssociations() doesn't
        // return while the modal dialog runs. The callback works inside that call and leaves its
        // findings in the two locals above, which are compared afterwards.
        ModalDialogAnswerer answer([&](QDialog *shown) {
            // Closed before anything is checked, so that a fault cannot leave it running.
            shown->reject();
            auto *dialog = qobject_cast<AssociationsDialog *>(shown);
            if (!dialog)
                return;
            onTop = dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            seen = rowTexts(*dialog);
            // The current row is appended as text, so one comparison covers the rows and the
            // selection.
            seen << QString::number(curveList(*dialog)->currentRow());
        });
        // The curve goes by its place among all items of the layer.
        graph.curves->addFunctionCurve(main.get(), FunctionCurve::Normal, {QStringLiteral("x")},
                                       QStringLiteral("x"), {0, 1}, 3);
        graph.curves->insertCurve(graph.table, QStringLiteral("Table1_B"),
                                  QStringLiteral("Table1_C"), Graph::Line);
        // The layer holds two data curves, the function curve at 2 and the new curve at 3. The
        // opener has to turn 3 into list row 2; used directly as a row, 3 would lie outside 0 to 2
        // and select the first.
        main->showPlotAssociations(3);
        QVERIFY(answer.seen());
        QVERIFY(onTop);
        QCOMPARE(seen,
                 (QStringList{"Table1: A(X),B(Y)", "Table1: A(X),C(Y)", "Table1: B(X),C(Y)", "2"}));
        // Gone once closed.
        QVERIFY(main->findChildren<AssociationsDialog *>().isEmpty());
        main->savedProject();
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// below it; otherwise its meta-object code would be missing when linking.
QTEST_MAIN(TestAssociationsDialog)
#include "tst_AssociationsDialog.moc"
