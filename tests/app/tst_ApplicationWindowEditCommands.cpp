/*
 * Runs the main window's copy, cut, paste, clear, undo and redo commands on graphs, matrices,
 * worksheets and notes, and compares what is left with what was there before. The main window
 * remembers either a copied layer or a copied marker, and pasting follows that memory, so the copy
 * tests select or deselect a marker before each command. The undo tests mostly start from
 * interleavedLayer(), where Table1 is the last thing created and a single undo takes it away
 * together with its curves. They compare the text that look() makes of the layer before and after.
 * Confirmation questions are off unless a test turns them on.
 */
#include "app/ApplicationWindow.h"
#include "common/LetteredWorksheet.h"
#include "common/MainWindowTest.h"
#include "common/MessageBoxAnswer.h"
#include "common/MessageBoxRecorder.h"
#include "core/column/Column.h"
#include "matrix/Matrix.h"
#include "plot2d/DataCurve.h"
#include "plot2d/Graph.h"
#include "plot2d/Legend.h"
#include "plot2d/MultiLayer.h"
#include "plot2d/QwtErrorPlotCurve.h"
#include "plot2d/Spectrogram.h"
#include "project/FolderListView.h"
#include "scripting/Note.h"
#include "scripting/ScriptEdit.h"
#include "table/Table.h"
#include "table/future_Table.h"
#include "widgets/Workspace.h"

#include "ui_ApplicationWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTextCursor>
#include <QtTest>

#include <qwt_plot_curve.h>
#include <qwt_symbol.h>

#include <memory>

class TestApplicationWindowEditCommands : public MainWindowTest
{
    Q_OBJECT

private:
    void activate(MyWidget *window) { m_main->workspace()->setActiveSubWindow(window->frame()); }

    //! A new graph window made active; its only layer has a legend.
    MultiLayer *activeGraph()
    {
        MultiLayer *graph = m_main->newGraph(QStringLiteral("Graph"));
        activate(graph);
        return graph;
    }

    //! Table1 with the X column A = 1, 2, 3 and the Y column B = 10, 20, 30.
    Table *numbers()
    {
        return letteredWorksheet(
            *m_main, QStringLiteral("Table1"), 3, QStringLiteral("XY"),
            [](int row, int column) { return (column == 0 ? 1 : 10) * (row + 1); });
    }

    // The legend is one of the layer's text markers, and selecting it takes its key. The key is
    // found by comparing pointers; -1 means that no marker is the legend.
    static int legendKey(const Graph *layer)
    {
        for (int key : layer->textMarkerKeys()) {
            if (layer->textMarker(key) == layer->legend())
                return key;
        }
        return -1;
    }

    //! A worksheet made in one step: the X column A = 1, 2, 3, the Y column B = 10, 20, 30
    //! and its errors C = 1, 2, 3.
    Table *createdWorksheet(const QString &name)
    {
        const QList<QPair<QString, Kelvaro::PlotDesignation>> columns{
            {QStringLiteral("A"), Kelvaro::X},
            {QStringLiteral("B"), Kelvaro::Y},
            {QStringLiteral("C"), Kelvaro::yErr}};
        QList<Column *> made;
        // The scale is 10 for the Y column and 1 for the others, which gives B = 10, 20, 30 and A
        // and C = 1, 2, 3.
        for (const auto &column : columns) {
            const double scale = column.second == Kelvaro::Y ? 10 : 1;
            made << new Column(column.first, QVector<double>{scale, 2 * scale, 3 * scale});
            made.last()->setPlotDesignation(column.second);
        }
        // The columns go in already filled, so one undo removes the whole table. Cells set
        // afterwards would be undo steps of their own and would be taken back first.
        return m_main->newTable(name, QString(), made);
    }

    //! What the user sees of the items of \a layer: title, type, pen, symbol, the master of
    //! error bars, and the legend's text last.
    static QStringList look(const Graph *layer)
    {
        // One string for each item in drawing order, so a single list comparison catches a changed
        // order as well as a changed look. A curve with a dark red pen of width 3, for instance,
        // contains "pen #800000 3".
        QStringList seen;
        for (int index = 0; index < layer->curves(); ++index) {
            QString text = layer->plotItem(index)->title().text() + QStringLiteral(" type ")
                           + QString::number(layer->curveType(index));
            // An item that is not a curve gives null here and is described by its title and type
            // alone.
            if (const QwtPlotCurve *c = layer->curve(index)) {
                text += QStringLiteral(" pen %1 %2")
                            .arg(c->pen().color().name())
                            .arg(c->pen().widthF());
                if (c->symbol())
                    text += QStringLiteral(" symbol %1 %2")
                                .arg(c->symbol()->style())
                                .arg(c->symbol()->size().width());
                text += QStringLiteral(" points %1").arg(c->dataSize());
            }
            // Error bars that have lost their master end in " on " with nothing after it, so a
            // broken link shows up in the comparison.
            if (const auto *bars = dynamic_cast<const QwtErrorPlotCurve *>(layer->plotItem(index)))
                text += QStringLiteral(" on ")
                        + (bars->masterCurve() ? bars->masterCurve()->title().text() : QString());
            seen << text;
        }
        seen << (layer->legend() ? layer->legend()->text() : QString());
        return seen;
    }

    //! Table2 plotted with Table1 and its error bars between its own two curves, Table1's
    //! curve restyled.
    Graph *interleavedLayer()
    {
        // Table2 comes first and Table1 second, so that the next undo concerns Table1. Plotting
        // them afterwards adds no step that would have to be undone before it.
        Table *second =
            letteredWorksheet(*m_main, QStringLiteral("Table2"), 3, QStringLiteral("XYY"),
                              [](int row, int column) { return double(row + column); });
        createdWorksheet(QStringLiteral("Table1"));
        MultiLayer *graph =
            m_main->multilayerPlot(second, {QStringLiteral("Table2_B")}, Graph::LineSymbols);
        Graph *layer = graph->activeGraph();
        // The items end up as Table2_B, Table1_B, Table1_C, Table2_C. With Table1's pair in the
        // middle, curves that were merely appended on their return would come back in the wrong
        // order.
        layer->insertCurvesList(m_main->table(QStringLiteral("Table1")),
                                {QStringLiteral("Table1_B"), QStringLiteral("Table1_C")},
                                Graph::LineSymbols, 1, 5);
        layer->insertCurve(second, QStringLiteral("Table2_C"), Graph::Scatter);
        // A pen and symbol unlike the defaults show whether the curve comes back as it was or is
        // only plotted afresh.
        const int index = layer->curveIndex(QStringLiteral("Table1_B"));
        layer->setCurvePen(index, QPen(Qt::darkRed, 3));
        layer->setCurveSymbol(index, QwtSymbol(QwtSymbol::Diamond, QBrush(Qt::yellow),
                                               QPen(Qt::blue), QSize(11, 11)));
        activate(graph);
        return layer;
    }

    static QStringList curveTitles(const Graph *layer)
    {
        QStringList titles;
        for (int index = 0; index < layer->curves(); ++index)
            titles << layer->plotItem(index)->title().text();
        return titles;
    }

private slots:
    void init()
    {
        MainWindowTest::init();
        // A failed check in the base init() only returns from that function. Stopping here keeps
        // the next line from using a main window that may not have been set up.
        if (QTest::currentTestFailed())
            return;
        // No command asks for confirmation by default, so a test without an answerer cannot hang
        // on a question. Tests about the questions switch them on again.
        m_main->updateConfirmOptions(false, false, false, false, false);
    }

    void cleanup()
    {
        // This call needs m_main, so it goes before the cleanup of the base class.
        m_main->savedProject();
        MainWindowTest::cleanup();
    }

    void aCopiedLegendPastesAsTheSameTextInAnotherGraph()
    {
        Graph *source = activeGraph()->activeGraph();
        Legend *legend = source->legend();
        QVERIFY(legend);
        // Text, font, both colours and the frame are all set to values of the test's own, so that
        // losing one of them in the copy is noticed.
        legend->setText(QStringLiteral("copied text"));
        QFont font(QStringLiteral("Serif"), 17);
        font.setItalic(true);
        legend->setFont(font);
        legend->setTextColor(Qt::darkGreen);
        legend->setBackgroundColor(Qt::yellow);
        legend->setFrameStyle(2);
        // With a marker selected, copySelection() takes the marker; with none selected it takes
        // the whole layer.
        source->setSelectedMarker(legendKey(source));
        m_main->copySelection();
        QVERIFY(!m_main->copiedLayer());
        QCOMPARE(m_main->copiedMarkerType(), int(Graph::Text));

        Graph *target = activeGraph()->activeGraph();
        const QList<int> before = target->textMarkerKeys();
        m_main->pasteSelection();
        const QList<int> after = target->textMarkerKeys();
        QCOMPARE(after.size(), before.size() + 1);
        // The new marker is read under the last key of the target, after the size check has shown
        // that exactly one was added.
        const Legend *pasted = target->textMarker(after.last());
        QCOMPARE(pasted->text(), QStringLiteral("copied text"));
        QCOMPARE(pasted->font(), font);
        QCOMPARE(pasted->textColor(), QColor(Qt::darkGreen));
        QCOMPARE(pasted->backgroundColor(), QColor(Qt::yellow));
        QCOMPARE(pasted->frameStyle(), 2);
        // The source keeps its own.
        QCOMPARE(source->textMarkerKeys().size(), 1);
    }

    void aLayerCopyGoesToTheClipboardUntilAMarkerIsCopied()
    {
        MultiLayer *sourceWindow = activeGraph();
        Graph *source = sourceWindow->activeGraph();
        // A selected marker would be copied in place of the layer.
        source->deselectMarker();
        // Emptied first, so that an image found afterwards can only come from this copy.
        QApplication::clipboard()->clear();
        m_main->copySelection();
        QVERIFY(m_main->copiedLayer());
        QVERIFY(m_main->lastCopiedLayer());
        QVERIFY(!QApplication::clipboard()->image().isNull());

        MultiLayer *target = activeGraph();
        m_main->pasteSelection();
        QCOMPARE(target->layers(), 2);
        // A layer pasted holds what the copied one held: here its legend.
        QVERIFY(target->activeGraph()->hasLegend());

        // The source has to be activated again, because making the target graph left that one
        // active. Copying a marker now replaces the remembered layer: the next paste adds a marker
        // and the target stays at two layers.
        activate(sourceWindow);
        source->setSelectedMarker(legendKey(source));
        m_main->copySelection();
        QVERIFY(!m_main->copiedLayer());
        activate(target);
        Graph *layer = target->activeGraph();
        const int markers = layer->textMarkerKeys().size();
        m_main->pasteSelection();
        QCOMPARE(target->layers(), 2);
        QCOMPARE(layer->textMarkerKeys().size(), markers + 1);
    }

    void cuttingALayerTakesItOutOfItsWindow()
    {
        MultiLayer *graph = activeGraph();
        graph->addLayer();
        QCOMPARE(graph->layers(), 2);
        // The layer cut is remembered like a copied one, so the count goes from 2 to 1 and back to
        // 2 on pasting.
        m_main->cutSelection();
        QCOMPARE(graph->layers(), 1);
        QVERIFY(m_main->copiedLayer());
        m_main->pasteSelection();
        QCOMPARE(graph->layers(), 2);
    }

    void aCopiedLayerForgetsTheCurvesOfADeletedTable()
    {
        Table *table = numbers();
        MultiLayer *graph =
            m_main->multilayerPlot(table, {QStringLiteral("Table1_B")}, Graph::Line);
        QVERIFY(graph);
        activate(graph);
        graph->activeGraph()->deselectMarker();
        m_main->copySelection();
        QCOMPARE(curveTitles(m_main->lastCopiedLayer()), QStringList{QStringLiteral("Table1_B")});

        // The copied layer still plots Table1 when the table goes. Its curves must go as well, or
        // a later paste would draw from a table that no longer exists.
        table->table()->remove();
        QVERIFY(!m_main->table(QStringLiteral("Table1")));
        QVERIFY(curveTitles(m_main->lastCopiedLayer()).isEmpty());

        MultiLayer *target = activeGraph();
        m_main->pasteSelection();
        QCOMPARE(target->layers(), 2);
        QVERIFY(curveTitles(target->activeGraph()).isEmpty());

        // Copying a marker when none is selected copies nothing: the layer stays what pastes.
        target->activeGraph()->deselectMarker();
        m_main->copyMarker();
        QVERIFY(m_main->copiedLayer());
        QCOMPARE(m_main->copiedMarkerType(), -1);
        m_main->pasteSelection();
        QCOMPARE(target->layers(), 3);
    }

    // copyMarker() is called directly, since copySelection() without a selected marker would copy
    // the layer and replace the remembered marker.
    void copyingNoMarkerKeepsTheCopiedMarker()
    {
        Graph *source = activeGraph()->activeGraph();
        source->setSelectedMarker(legendKey(source));
        m_main->copySelection();
        source->deselectMarker();
        m_main->copyMarker();
        QCOMPARE(m_main->copiedMarkerType(), int(Graph::Text));

        Graph *target = activeGraph()->activeGraph();
        const int markers = target->textMarkerKeys().size();
        m_main->pasteSelection();
        QCOMPARE(target->textMarkerKeys().size(), markers + 1);
    }

    void clearingANoteEmptiesAllOfIt()
    {
        Note *note = m_main->newNote();
        note->setText(QStringLiteral("some words and more words"));
        activate(note);
        QTextCursor cursor = note->textWidget()->textCursor();
        // Positions 5 to 10 select the first "words". The whole note must still end up empty, not
        // just that selection.
        cursor.setPosition(5);
        cursor.setPosition(10, QTextCursor::KeepAnchor);
        note->textWidget()->setTextCursor(cursor);
        m_main->clearSelection();
        QVERIFY(note->text().isEmpty());
    }

    void clearingWithTheWindowListFocusedDeletesTheSelectedWindows()
    {
        // clearSelection() acts on the window list only if the list has the keyboard focus, and a
        // widget gets that only in an active window. The test therefore waits for the activation
        // first and for the focus later.
        m_main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
        Note *kept = m_main->newNote();
        kept->setText(QStringLiteral("kept"));
        QPointer<Note> deleted = m_main->newNote();
        // The note to be kept is the active window, so clearing the active window by mistake would
        // empty it and fail the text check below.
        activate(kept);
        FolderListView *list = m_main->windowListView();
        list->clearSelection();
        list->findItems(deleted->name(), Qt::MatchExactly).value(0)->setSelected(true);
        list->setFocus();
        QVERIFY(QTest::qWaitFor([list] { return list->hasFocus(); }));
        m_main->clearSelection();
        // The deletion may be deferred, so the guarded pointer is polled until it turns null.
        QVERIFY(QTest::qWaitFor([&deleted] { return deleted.isNull(); }));
        QCOMPARE(kept->text(), QStringLiteral("kept"));
        QVERIFY(m_main->window(kept->name()));
    }

    void undoingAndRedoingAWorksheetsCreationGivesBackItsCurvesAsTheyWere()
    {
        Graph *layer = interleavedLayer();
        const QStringList before = look(layer);
        // Two curves of Table2, one of Table1 and its error bars.
        QCOMPARE(layer->curves(), 4);
        const Ui_ApplicationWindow *ui = m_main->ui();

        ui->actionUndo->trigger();
        QVERIFY(!m_main->table(QStringLiteral("Table1")));
        QCOMPARE(curveTitles(layer),
                 (QStringList{QStringLiteral("Table2_B"), QStringLiteral("Table2_C")}));
        QVERIFY(!layer->legend()->text().contains(QStringLiteral("Table1")));
        // The curve after the ones that left keeps its own line in the legend.
        QVERIFY(layer->legend()->text().contains(QStringLiteral("\\c{2}Table2_C")));

        ui->actionRedo->trigger();
        QVERIFY(m_main->table(QStringLiteral("Table1")));
        QCOMPARE(look(layer), before);

        // Once more: what came back leaves and returns again.
        ui->actionUndo->trigger();
        ui->actionRedo->trigger();
        QCOMPARE(look(layer), before);
    }

    // Here the curves leave through a deletion and return through its undo, whereas the test above
    // removes them by undoing the creation.
    void undoingADeletionGivesBackTheCurvesTheDeletionTook()
    {
        Graph *layer = interleavedLayer();
        const QStringList before = look(layer);
        m_main->table(QStringLiteral("Table1"))->table()->remove();
        QCOMPARE(layer->curves(), 2);
        m_main->ui()->actionUndo->trigger();
        QCOMPARE(look(layer), before);
    }

    void undoingAMatrixCreationAndRedoingItGivesBackItsMap()
    {
        Matrix *matrix = m_main->newMatrix(QStringLiteral("Matrix1"), 4, 4);
        MultiLayer *graph = m_main->newGraph(QStringLiteral("Graph"));
        Graph *layer = graph->activeGraph();
        layer->plotSpectrogram(matrix, Graph::ColorMap);
        const auto *map = dynamic_cast<const Spectrogram *>(layer->plotItem(0));
        QVERIFY(map && map->hasColorScale());

        m_main->ui()->actionUndo->trigger();
        QCOMPARE(layer->curves(), 0);
        m_main->ui()->actionRedo->trigger();
        QCOMPARE(layer->curves(), 1);
        // The same object has to return, not an equal copy, so the map must stay alive while it is
        // off the layer.
        QCOMPARE(layer->plotItem(0), map);
        QVERIFY(map->hasColorScale());
        QCOMPARE(map->matrix(), matrix);
    }

    // With the close question off, the answer in the last row is never used: no box appears and
    // the undo goes through.
    void undoingTheCreationOfAPlottedWorksheetAsksFirst_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("undone");
        QTest::newRow("no keeps it") << true << int(QMessageBox::No) << false;
        QTest::newRow("yes deletes it") << true << int(QMessageBox::Yes) << true;
        QTest::newRow("without the close question none") << false << int(QMessageBox::No) << true;
    }

    void undoingTheCreationOfAPlottedWorksheetAsksFirst()
    {
        QFETCH(bool, confirm);
        QFETCH(int, answer);
        QFETCH(bool, undone);
        m_main->updateConfirmOptions(confirm, false, false, false, false);
        Graph *layer = interleavedLayer();
        // The recorder must exist before the undo is triggered, as it supplies the answer to the
        // box.
        MessageBoxRecorder boxes{QMessageBox::StandardButton(answer)};
        m_main->ui()->actionUndo->trigger();
        QCOMPARE(boxes.boxes.size(), confirm ? 1 : 0);
        if (confirm) {
            QCOMPARE(boxes.boxes.first().title, QStringLiteral("Undo"));
            QVERIFY(boxes.boxes.first().text.contains(QStringLiteral("Table1")));
            QVERIFY(boxes.boxes.first().text.contains(layer->parentPlotName()));
        }
        // A refused undo leaves Table1 and all 4 items; a completed one removes the table and
        // leaves Table2's 2 curves.
        QCOMPARE(!m_main->table(QStringLiteral("Table1")), undone);
        QCOMPARE(layer->curves(), undone ? 2 : 4);
    }

    void undoingOtherStepsAsksNothing()
    {
        m_main->updateConfirmOptions(true, true, false, false, false);
        Graph *layer = interleavedLayer();
        Table *table = m_main->table(QStringLiteral("Table1"));
        // This edit is now the newest step, so undo takes back the cell, from 99 to 10, and not
        // the table's creation. Only undoing the creation would remove curves, so no question may
        // appear although the options are on.
        table->setCell(0, 1, 99);
        MessageBoxRecorder boxes(QMessageBox::No);
        m_main->ui()->actionUndo->trigger();
        QVERIFY(boxes.boxes.isEmpty());
        QCOMPARE(table->cell(0, 1), 10.0);
        QCOMPARE(layer->curves(), 4);
    }

    void clearTableAsksFirst_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("no keeps the cells") << QStringLiteral("&No") << false;
        QTest::newRow("yes clears them") << QStringLiteral("&Yes") << true;
    }

    void clearTableAsksFirst()
    {
        QFETCH(QString, answer);
        QFETCH(bool, cleared);
        Table *table = numbers();
        activate(table);
        MessageBoxAnswer box(answer);
        m_main->clearTable();
        QVERIFY(box.answered);
        QCOMPARE(box.title, QStringLiteral("Warning"));
        QCOMPARE(
            box.text,
            QStringLiteral(
                "This will clear the contents of all the data associated with the table. Are you sure?"));
        // Return would clear the table and Escape would keep it.
        QCOMPARE(box.defaultButton, QStringLiteral("&Yes"));
        QCOMPARE(box.escapeButton, QStringLiteral("&No"));
        // Row 2, column 1 is the last cell of B. It is empty after a yes and still holds 10 * (2 +
        // 1) = 30 after a no.
        QCOMPARE(table->text(2, 1).isEmpty(), cleared);
        if (!cleared)
            QCOMPARE(table->cell(2, 1), 30.0);
    }
};

QTEST_MAIN(TestApplicationWindowEditCommands)
#include "tst_ApplicationWindowEditCommands.moc"
