#include "app/ApplicationWindow.h"
#include "common/LetteredWorksheet.h"
#include "common/MainWindowTest.h"
#include "common/MessageBoxAnswer.h"
#include "core/column/Column.h"
#include "plot2d/Graph.h"
#include "plot2d/Legend.h"
#include "plot2d/MultiLayer.h"
#include "project/FolderListView.h"
#include "scripting/Note.h"
#include "scripting/ScriptEdit.h"
#include "table/Table.h"
#include "table/future_Table.h"
#include "widgets/Workspace.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTextCursor>
#include <QtTest>

#include <qwt_plot_curve.h>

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
        return letteredWorksheet(*m_main, QStringLiteral("Table1"), 3, QStringLiteral("XY"),
                                 [](int row, int column) { return (column == 0 ? 1 : 10) * (row + 1); });
    }

    static int legendKey(const Graph *layer)
    {
        for (int key : layer->textMarkerKeys()) {
            if (layer->textMarker(key) == layer->legend())
                return key;
        }
        return -1;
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
        if (QTest::currentTestFailed())
            return;
        m_main->updateConfirmOptions(false, false, false, false, false);
    }

    void cleanup()
    {
        m_main->savedProject();
        MainWindowTest::cleanup();
    }

    void aCopiedLegendPastesAsTheSameTextInAnotherGraph()
    {
        Graph *source = activeGraph()->activeGraph();
        Legend *legend = source->legend();
        QVERIFY(legend);
        legend->setText(QStringLiteral("copied text"));
        QFont font(QStringLiteral("Serif"), 17);
        font.setItalic(true);
        legend->setFont(font);
        legend->setTextColor(Qt::darkGreen);
        legend->setBackgroundColor(Qt::yellow);
        legend->setFrameStyle(2);
        source->setSelectedMarker(legendKey(source));
        m_main->copySelection();
        QVERIFY(!m_main->copiedLayer());
        QCOMPARE(m_main->copiedMarkerType(), int(Graph::Text));

        Graph *target = activeGraph()->activeGraph();
        const QList<int> before = target->textMarkerKeys();
        m_main->pasteSelection();
        const QList<int> after = target->textMarkerKeys();
        QCOMPARE(after.size(), before.size() + 1);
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
        source->deselectMarker();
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
        m_main->cutSelection();
        QCOMPARE(graph->layers(), 1);
        QVERIFY(m_main->copiedLayer());
        m_main->pasteSelection();
        QCOMPARE(graph->layers(), 2);
    }

    void aCopiedLayerForgetsTheCurvesOfADeletedTable()
    {
        Table *table = numbers();
        MultiLayer *graph = m_main->multilayerPlot(table, {QStringLiteral("Table1_B")}, Graph::Line);
        QVERIFY(graph);
        activate(graph);
        graph->activeGraph()->deselectMarker();
        m_main->copySelection();
        QCOMPARE(curveTitles(m_main->lastCopiedLayer()), QStringList{QStringLiteral("Table1_B")});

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
        cursor.setPosition(5);
        cursor.setPosition(10, QTextCursor::KeepAnchor);
        note->textWidget()->setTextCursor(cursor);
        m_main->clearSelection();
        QVERIFY(note->text().isEmpty());
    }

    void clearingWithTheWindowListFocusedDeletesTheSelectedWindows()
    {
        m_main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
        Note *kept = m_main->newNote();
        kept->setText(QStringLiteral("kept"));
        QPointer<Note> deleted = m_main->newNote();
        activate(kept);
        FolderListView *list = m_main->windowListView();
        list->clearSelection();
        list->findItems(deleted->name(), Qt::MatchExactly).value(0)->setSelected(true);
        list->setFocus();
        QVERIFY(QTest::qWaitFor([list] { return list->hasFocus(); }));
        m_main->clearSelection();
        QVERIFY(QTest::qWaitFor([&deleted] { return deleted.isNull(); }));
        QCOMPARE(kept->text(), QStringLiteral("kept"));
        QVERIFY(m_main->window(kept->name()));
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
        QCOMPARE(box.text,
                 QStringLiteral("This will clear the contents of all the data associated with the table. Are you sure?"));
        QCOMPARE(box.defaultButton, QStringLiteral("&Yes"));
        QCOMPARE(box.escapeButton, QStringLiteral("&No"));
        QCOMPARE(table->text(2, 1).isEmpty(), cleared);
        if (!cleared)
            QCOMPARE(table->cell(2, 1), 30.0);
    }
};

QTEST_MAIN(TestApplicationWindowEditCommands)
#include "tst_ApplicationWindowEditCommands.moc"
