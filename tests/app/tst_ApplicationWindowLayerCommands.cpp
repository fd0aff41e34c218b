/*
 * Runs the layer, text, line and image commands of the main window and checks the questions they
 * ask, the warnings they show and the state they leave in the graph window. Message boxes and
 * dialogs wait for an answer, so the recorder or answerer must be created before the command runs
 * and must stay in scope until it has finished. Windows from activeGraphWindow() start without
 * layers and serve the refusal tests, while ToolsGraphWindow supplies one that already has layers
 * and curves. The main window itself, m_main, comes from the base class.
 */
#include "app/ApplicationWindow.h"
#include "common/EventsDelivered.h"
#include "common/FileDialogAnswer.h"
#include "common/MainWindowTest.h"
#include "common/MessageBoxAnswer.h"
#include "common/MessageBoxRecorder.h"
#include "common/ModalDialogAnswerer.h"
#include "common/ToolsGraphWindow.h"
#include "dialogs/LayerDialog.h"
#include "dialogs/LineDialog.h"
#include "dialogs/TextDialog.h"
#include "plot2d/ArrowMarker.h"
#include "plot2d/Legend.h"
#include "plot2d/Plot.h"

#include "ui_ApplicationWindow.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Compared as a whole, so the markup and the leading "Warning: " count too. The text, line and
// marker commands share this warning.
const QString noLayers =
    QStringLiteral("Warning: <h4>There are no plot layers available in this window.</h4>"
                   "<p><h4>Please add a layer and try again!</h4>");

} // namespace

class tst_ApplicationWindowLayerCommands : public MainWindowTest
{
    Q_OBJECT

private slots:
    void textOnTheActiveLayerNeedsALayer()
    {
        activeGraphWindow(m_main.get());
        // Another tool is checked first, so the last check of the test shows that the refused
        // command ends with the tools disabled and does not just leave things as they were.
        m_main->actionZoomIn->setChecked(true);
        const MessageBoxRecorder boxes;
        // Buttons are chosen by their full text, including the "&" of the shortcut.
        const MessageBoxAnswer question(QStringLiteral("On &Active Layer"));
        m_main->ui()->actionAddText->trigger();
        QVERIFY(question.answered);
        QCOMPARE(question.title, QStringLiteral("Add new layer?"));
        QCOMPARE(question.buttons,
                 (QStringList{QStringLiteral("On &New Layer"), QStringLiteral("On &Active Layer"),
                              QStringLiteral("&Cancel")}));
        QCOMPARE(question.defaultButton, QStringLiteral("On &New Layer"));
        QCOMPARE(question.escapeButton, QStringLiteral("&Cancel"));
        // Only the warning is recorded; the question was taken by the answerer and does not appear
        // here.
        QCOMPARE(boxes.texts(), QStringList{noLayers});
        QVERIFY(!m_main->ui()->actionAddText->isChecked());
        QVERIFY(m_main->actionDisableGraphTools->isChecked());
    }

    void textOnANewLayerWaitsForTheClick()
    {
        MultiLayer *window = activeGraphWindow(m_main.get());
        const MessageBoxRecorder boxes;
        const MessageBoxAnswer question(QStringLiteral("On &New Layer"));
        m_main->ui()->actionAddText->trigger();
        QVERIFY(question.answered);
        QVERIFY(boxes.boxes.isEmpty());
        QVERIFY(m_main->ui()->actionAddText->isChecked());
        // While the command waits for a click, a widget inside the graph window holds the mouse
        // grab. Asking for the grabber is how the test finds where to click.
        QWidget *canvas = QWidget::mouseGrabber();
        QVERIFY(canvas);
        QVERIFY(window->isAncestorOf(canvas));
        // The text placed opens for editing, and the add-text tool ends.
        bool textDialog = false;
        const ModalDialogAnswerer answerer([&textDialog](QDialog *dialog) {
            // The cast gives null for any other kind of dialog, so the flag becomes true only for
            // a text dialog.
            textDialog = qobject_cast<TextDialog *>(dialog);
            dialog->reject();
        });
        QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(30, 30));
        // There is no waiting here: the dialog must have been opened and answered by the time
        // mouseClick() returns.
        QVERIFY(answerer.seen());
        QVERIFY(textDialog);
        QVERIFY(!m_main->ui()->actionAddText->isChecked());
        // Rejecting the text dialog does not take back the layer that was added for the text.
        QCOMPARE(window->layers(), 1);
        QVERIFY(!QWidget::mouseGrabber());
    }

    void textOnTheActiveLayerStartsTheTextMode()
    {
        ToolsGraphWindow graph(m_main.get());
        const MessageBoxAnswer question(QStringLiteral("On &Active Layer"));
        m_main->ui()->actionAddText->trigger();
        QVERIFY(graph.curves->drawTextActive());
        QVERIFY(m_main->ui()->actionAddText->isChecked());
        // Ends the text mode started above, so that it is not still on when the graph goes out of
        // scope.
        graph.curves->drawText(false);
    }

    void linesNeedALayer_data()
    {
        QTest::addColumn<bool>("arrow");
        QTest::newRow("line") << false;
        QTest::newRow("arrow") << true;
    }

    void linesNeedALayer()
    {
        // Runs once for each row: first on a window with layers, where the drawing mode must start
        // with the right arrow setting, then on one without, where it must be refused.
        QFETCH(bool, arrow);
        QAction *action = arrow ? m_main->ui()->actionDrawArrow : m_main->ui()->actionDrawLine;
        {
            // The helper lives only in this block, so it is gone before the window without layers
            // is made.
            ToolsGraphWindow graph(m_main.get());
            action->trigger();
            QVERIFY(graph.curves->drawLineActive());
            QCOMPARE(graph.curves->drawArrow(), arrow);
            QVERIFY(action->isChecked());
        }
        activeGraphWindow(m_main.get(), QStringLiteral("Graph2"));
        const MessageBoxRecorder boxes;
        arrow ? m_main->drawArrow() : m_main->drawLine();
        QCOMPARE(boxes.texts(), QStringList{noLayers});
        QVERIFY(m_main->actionDisableGraphTools->isChecked());
    }

    void markersNeedALayer()
    {
        activeGraphWindow(m_main.get());
        const MessageBoxRecorder boxes;
        m_main->newLegend();
        m_main->addTimeStamp();
        // No answerer for a file dialog stands by, so the missing layer has to be noticed before a
        // file is asked for.
        m_main->addImage();
        QCOMPARE(boxes.texts(), (QStringList{noLayers, noLayers, noLayers}));
    }

    void automaticLayoutSetsMarginsAndGapsOf5()
    {
        ToolsGraphWindow graph(m_main.get());
        // Start from values other than 5, and different for margins and gaps, so that a value left
        // untouched shows up in the comparison.
        graph.window->setMargins(10, 10, 10, 10);
        graph.window->setSpacing(20, 20);
        m_main->ui()->actionAutomaticLayout->trigger();
        const QList<int> margins{graph.window->leftMargin(),  graph.window->rightMargin(),
                                 graph.window->topMargin(),   graph.window->bottomMargin(),
                                 graph.window->rowsSpacing(), graph.window->colsSpacing()};
        QCOMPARE(margins, (QList<int>{5, 5, 5, 5, 5, 5}));
    }

    void fontsScaleBackWithTheLayer()
    {
        MultiLayer *window = m_main->newGraph(QStringLiteral("Graph"));
        Graph *layer = window->activeGraph();
        QVERIFY(layer->legend());
        layer->setAutoscaleFonts(true);
        // The fonts are scaled in answer to a change of size, so resize events must not be ignored
        // here.
        layer->setIgnoreResizeEvents(false);
        // The first layout fixes the reference geometry. The same command is run again at the end
        // and has to come back to exactly this rectangle and these font sizes.
        m_main->ui()->actionAutomaticLayout->trigger();
        const QRect laidOut = layer->geometry();
        // Reads the sizes afresh on each call, in the order legend, bottom axis numbers, left axis
        // title, plot title. A failure message gives the position in this list, so "2" means the
        // axis title.
        const auto sizes = [layer] {
            return QList<double>{layer->legend()->font().pointSizeF(),
                                 layer->axisFont(QwtPlot::xBottom).pointSizeF(),
                                 layer->axisTitleFont(QwtPlot::yLeft).pointSizeF(),
                                 layer->plotWidget()->title().font().pointSizeF()};
        };
        const QList<double> before = sizes();

        // Layer Geometry: twice as high, and the legend grows with the other texts.
        window->setGraphGeometry(laidOut.x(), laidOut.y(), laidOut.width() * 2,
                                 laidOut.height() * 2);
        const QList<double> grown = sizes();
        // Width and height both double, so each font must double: a 10 point text has to become 20
        // points. The small tolerance allows for rounding in floating point.
        for (int text = 0; text < before.size(); ++text)
            QVERIFY2(qAbs(grown.at(text) - 2 * before.at(text)) < 1e-6,
                     qPrintable(QString::number(text)));

        // Shrinking must undo the growth without drift, for otherwise the texts would change a
        // little with every layout.
        m_main->ui()->actionAutomaticLayout->trigger();
        QCOMPARE(layer->geometry(), laidOut);
        const QList<double> back = sizes();
        for (int text = 0; text < before.size(); ++text)
            QVERIFY2(qAbs(back.at(text) - before.at(text)) < 1e-6,
                     qPrintable(QString::number(text)));
    }

    void imageDialogOffersEveryFormatAndKeepsItsFolder()
    {
        ToolsGraphWindow graph(m_main.get());
        const QString folder = m_main->imagesDirPath();
        {
            // Made without a file name, this answer closes the dialog with nothing chosen. The
            // folder and the image markers must then stay as they were.
            FileDialogAnswer answer;
            m_main->ui()->actionAddImage->trigger();
            QVERIFY(answer.answered());
            QCOMPARE(answer.title, QStringLiteral("Insert image from file"));
            const QList<QByteArray> formats = QImageReader::supportedImageFormats();
            // All formats in one pair of parentheses, one entry for each, and the empty one after
            // the last ";;".
            QCOMPARE(answer.filters.size(), formats.size() + 2);
            const QString all = answer.filters.first();
            QVERIFY(all.startsWith(QStringLiteral("Images (")));
            QCOMPARE(all.count(QLatin1Char('(')), 1);
            // The spaces on both sides make each pattern match whole: "*.svgz" does not pass for
            // "*.svg". They also require a space after the last pattern, before the closing
            // parenthesis.
            for (const QByteArray &format : formats)
                QVERIFY(
                    all.contains(QStringLiteral(" *.") + QLatin1String(format) + QLatin1Char(' ')));
            QVERIFY(answer.filters.last().isEmpty());
        }
        QCOMPARE(m_main->imagesDirPath(), folder);
        QVERIFY(graph.curves->imageMarkerKeys().isEmpty());

        QTemporaryDir dir;
        QImage picture(8, 6, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QString file = dir.filePath(QStringLiteral("red.png"));
        QVERIFY(picture.save(file));
        {
            FileDialogAnswer answer(file);
            m_main->addImage();
            QVERIFY(answer.answered());
        }
        // Compared as QDir objects, so that two spellings of the same directory count as equal.
        QCOMPARE(QDir(m_main->imagesDirPath()), QDir(dir.path()));
        QCOMPARE(graph.curves->imageMarkerKeys().size(), 1);
    }

    void newLayerGoesAtTheTopLeftInTheWindowSize()
    {
        ToolsGraphWindow graph(m_main.get());
        const QRect others = graph.curves->geometry();
        const QSize size = graph.window->size();
        // Marks the project as saved, so that the last check can show that adding a layer marks it
        // as changed.
        m_main->savedProject();
        const MessageBoxAnswer question(QStringLiteral("&Top-left corner"));
        m_main->ui()->actionAddLayer->trigger();
        QCOMPARE(question.title, QStringLiteral("Guess best origin for the new layer?"));
        QCOMPARE(question.defaultButton, QStringLiteral("&Guess"));
        QCOMPARE(question.escapeButton, QStringLiteral("&Cancel"));
        // One layer was added to the three that the helper's window starts with.
        QCOMPARE(graph.window->layers(), 4);
        // The new layer becomes the active one and fills the window from its top left corner,
        // while the layer measured before keeps its place.
        QCOMPARE(graph.window->activeGraph()->geometry(), QRect(QPoint(0, 0), size));
        QCOMPARE(graph.curves->geometry(), others);
        QVERIFY(!m_main->isSaved());
    }

    void guessedLayerIsArrangedAlone()
    {
        MultiLayer *window = activeGraphWindow(m_main.get());
        {
            // The block ends the first answerer before the second one is made, so that only one is
            // waiting for each question.
            const MessageBoxAnswer question(QStringLiteral("&Cancel"));
            m_main->addLayer();
            QVERIFY(question.answered);
        }
        QVERIFY(window->isEmpty());
        const MessageBoxAnswer question(QStringLiteral("&Guess"));
        m_main->addLayer();
        QCOMPARE(window->layers(), 1);
        // With a single layer the guessed grid is one row by one column.
        QCOMPARE(window->getRows(), 1);
        QCOMPARE(window->getCols(), 1);
    }

    void layerDialogNeedsALayer()
    {
        activeGraphWindow(m_main.get());
        const MessageBoxRecorder boxes;
        m_main->ui()->actionArrangeLayers->trigger();
        // This command has a warning of its own, without the markup of noLayers.
        QCOMPARE(boxes.texts(),
                 QStringList{QStringLiteral(
                     "Warning: There are no plot layers available in this window.")});
    }

    void layerDialogShowsTheWindow()
    {
        ToolsGraphWindow graph(m_main.get());
        // A QPointer turns null when its object is deleted. The test can therefore watch the
        // dialog go without touching freed memory, and QTRY_VERIFY keeps events running until a
        // deferred deletion has happened.
        QPointer<QDialog> shown;
        bool arranges = false;
        const ModalDialogAnswerer answerer([&shown, &arranges](QDialog *dialog) {
            shown = dialog;
            arranges = qobject_cast<LayerDialog *>(dialog);
            dialog->reject();
        });
        m_main->showLayerDialog();
        QVERIFY(answerer.seen());
        QVERIFY(arranges);
        // Deleted once closed.
        QTRY_VERIFY(!shown);
    }

    void removingTheOnlyLayerAsksNothing()
    {
        MultiLayer *window = activeGraphWindow(m_main.get());
        window->addLayer();
        // No answerer stands by, because removing the only layer must not ask which one is meant.
        m_main->ui()->actionRemoveLayer->trigger();
        QVERIFY(window->isEmpty());
    }

    void doubleClickedLineOpensItsDialog()
    {
        ToolsGraphWindow graph(m_main.get());
        ArrowMarker source;
        source.setBoundingRect(1, 2, 5, 8);
        graph.curves->addArrow(&source);
        // Signal and comparison both use the marker that the graph holds, found by its key, and
        // not the local one passed to addArrow().
        ArrowMarker *line = graph.curves->arrow(graph.curves->lineMarkerKeys().last());
        // Stays null if some other dialog opens, and the final comparison then fails.
        ArrowMarker *edited = nullptr;
        const ModalDialogAnswerer answerer([&edited](QDialog *dialog) {
            if (auto *lines = qobject_cast<LineDialog *>(dialog))
                edited = lines->line();
            dialog->reject();
        });
        // Sends the marker's request directly, which spares the test from having to hit the line
        // with the mouse.
        emit line->optionsDialogRequested(line);
        QVERIFY(answerer.seen());
        QCOMPARE(edited, line);
    }

    void selectedTextOpensNoLineDialog()
    {
        ToolsGraphWindow graph(m_main.get());
        graph.curves->newLegend(QStringLiteral("text"));
        // Makes sure of the precondition: a marker is selected, but it is a text and not a line.
        QVERIFY(graph.curves->markerSelected());
        const ModalDialogAnswerer answerer;
        m_main->showLineDialog();
        // Pending events are handled first, so that a dialog opened with a delay would be noticed
        // as well.
        QVERIFY(eventsDelivered());
        QVERIFY(shownDialogs().isEmpty());
        QVERIFY(!answerer.seen());
    }
};

QTEST_MAIN(tst_ApplicationWindowLayerCommands)
#include "tst_ApplicationWindowLayerCommands.moc"
