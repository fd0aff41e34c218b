/*
 * Measures where the layer of a graph window lies on its canvas, before and after the window
 * changes size, is saved and opened again, or is copied. share() gives the position as fractions,
 * sameShare() compares two of them, and layersInside() checks that nothing sticks out. Most tests
 * start from linePlot(), which plots through the menu action, and change() then does to the frame
 * what a user would. Events are processed before measuring, since resizes may still be on their
 * way to the layer. A project opened again gets a main window of its own, m_opened, which
 * cleanup() deletes.
 */
#include "app/ApplicationWindow.h"
#include "common/LetteredWorksheet.h"
#include "common/MainWindowTest.h"
#include "common/ModalDialogAnswerer.h"
#include "matrix/Matrix.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "plot2d/Plot.h"
#include "table/Table.h"
#include "widgets/Workspace.h"

#include <QAction>
#include <QCheckBox>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Layers are child widgets of the canvas, so the active one leads to it. The window must have an
// active layer.
QWidget *canvasOf(const MultiLayer *window)
{
    return window->activeGraph()->parentWidget();
}

//! The share of its canvas that the only layer of \a window spans across and down, and
//! where it starts, all as fractions of the canvas.
QRectF share(const MultiLayer *window)
{
    // QSizeF makes the divisions floating point. A layer at 6,4 of 588 x 392 on a canvas of 600 x
    // 400 gives 0.01, 0.01, 0.98 and 0.98; whole numbers would give 0.
    const QSizeF canvas = canvasOf(window)->size();
    const QRect layer = window->activeGraph()->geometry();
    return QRectF(layer.x() / canvas.width(), layer.y() / canvas.height(),
                  layer.width() / canvas.width(), layer.height() / canvas.height());
}

//! Every layer of \a window lies inside its canvas, its plot as large as the layer.
bool layersInside(const MultiLayer *window)
{
    const QRect canvas = canvasOf(window)->rect();
    for (const Graph *layer : window->layerList()) {
        // The plot's size is compared too, because a layer can take a new size while the plot in
        // it keeps the old one. A window without layers passes.
        if (!canvas.contains(layer->geometry()) || layer->plotWidget()->size() != layer->size())
            return false;
    }
    return true;
}

//! The shares of \a a and \a b differ by at most two hundredths.
bool sameShare(const QRectF &a, const QRectF &b)
{
    // Leaves room for rounding to whole pixels: on a canvas 600 pixels wide, 0.02 is 12 pixels.
    return qAbs(a.x() - b.x()) <= 0.02 && qAbs(a.y() - b.y()) <= 0.02
           && qAbs(a.width() - b.width()) <= 0.02 && qAbs(a.height() - b.height()) <= 0.02;
}

//! What a user does to a graph window's frame.
enum class FrameChange { Resize, Maximize, MaximizeAndRestore, Tile };

void change(ApplicationWindow &main, MultiLayer *window, FrameChange what)
{
    switch (what) {
    case FrameChange::Resize:
        // Grows the frame by unequal amounts, 200 and 120, so the proportions of the window change
        // along with its size.
        window->frame()->resize(window->frame()->width() + 200, window->frame()->height() + 120);
        break;
    case FrameChange::Maximize:
        window->setMaximized();
        break;
    // Ends in the normal state again, so any scaling on the way up has to be undone on the way
    // down.
    case FrameChange::MaximizeAndRestore:
        window->setMaximized();
        window->setNormal();
        break;
    case FrameChange::Tile:
        main.workspace()->tileSubWindows();
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(FrameChange)

// Graph windows as the user meets them: their layers fill the window's canvas when they come
// up, whether a plot command, a copy or a project file made them, and keep their share of it
// as the window is resized, maximized, restored or tiled.
class TestApplicationWindowGraphGeometry : public MainWindowTest
{
    Q_OBJECT

private:
    // Made anew in init(), so that a project file from one test or row is not there for the next.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Becomes null when the window is deleted, so cleanup() can tell whether there is still one to
    // delete.
    QPointer<ApplicationWindow> m_opened;

    //! A line plot of the two columns of a new worksheet, through the menu's action.
    MultiLayer *linePlot()
    {
        // The first column holds the row number and the second twice that: row 4 has 4 and 8.
        Table *table = letteredWorksheet(*m_main, QString(), 10, QStringLiteral("XY"),
                                         [](int row, int column) { return row * (column + 1); });
        // The order matters: the action works on the active window and its selection, so the
        // worksheet is activated and rows 0 to 9 of both columns are selected before the trigger.
        m_main->workspace()->setActiveSubWindow(table->frame());
        table->setCellsSelected(0, 0, 9, 1);
        m_main->findChild<QAction *>(QStringLiteral("actionPlot2DLine"))->trigger();
        // The new graph is taken to be the active window. If something else is active, the cast
        // gives null, which the callers check.
        return qobject_cast<MultiLayer *>(m_main->workspace()->activeProjectWindow());
    }

    //! The graph windows of the project \a main saved and opened again, in their order.
    QList<MultiLayer *> reopened()
    {
        const QString fileName = m_dir->filePath(QStringLiteral("graphs.kvw"));
        // Names the file before saving, so that saveProject() writes to the path that is opened
        // again below.
        m_main->setProjectName(fileName);
        if (!m_main->saveProject())
            return {};
        m_opened = m_main->openProject(fileName);
        // Waits until the window is on screen, as the layers are to be measured as the user sees
        // them. On failure the empty list makes the caller's count of graphs fail.
        if (!m_opened || !QTest::qWaitForWindowExposed(m_opened))
            return {};
        return m_opened->findChildren<MultiLayer *>();
    }

private slots:
    void init()
    {
        // A new directory replaces the last one, whose files are removed with it. The base class's
        // init() is hidden by this one and has to be called.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        MainWindowTest::init();
    }

    void cleanup()
    {
        if (m_opened) {
            // Marks the project as saved before its window goes, so that it is not deleted with
            // changes pending. The same is done for m_main before the base class's cleanup.
            m_opened->savedProject();
            // Deleting the window also clears the QPointer, so the next cleanup() does not touch
            // it again.
            delete m_opened;
        }
        m_main->savedProject();
        MainWindowTest::cleanup();
    }

    void windowGeometryOfAMaximizedWindowRestoresIt()
    {
        MultiLayer *graph = linePlot();
        QVERIFY(graph);
        // Maximizes the frame directly, not through setMaximized() of the graph, so the graph's
        // status has to follow the frame.
        graph->frame()->showMaximized();
        QTRY_VERIFY(graph->frame()->isMaximized());
        const ModalDialogAnswerer answerer([](QDialog *dialog) {
            dialog->findChild<QCheckBox *>()->setChecked(false);
            // The values differ from one another, so that two fields swapped on the way to the
            // frame would show.
            const QList<QPair<const char *, int>> fields{
                {"xBox", 30}, {"yBox", 40}, {"widthBox", 420}, {"heightBox", 310}};
            for (const auto &field : fields)
                dialog->findChild<QSpinBox *>(QLatin1String(field.first))->setValue(field.second);
            dialog->findChild<QPushButton *>(QStringLiteral("buttonOk"))->click();
        });
        m_main->actionWindowGeometry->trigger();
        QVERIFY(answerer.seen());
        QMdiSubWindow *frame = graph->frame();
        // A maximized frame must leave that state to take the geometry entered, and the graph's
        // own status must agree.
        QVERIFY(!frame->isMaximized());
        QCOMPARE(frame->geometry(), QRect(30, 40, 420, 310));
        QCOMPARE(graph->status(), MyWidget::Normal);
        // The frame draws its title bar again: the window sits below it.
        QVERIFY(frame->widget()->geometry().top() > 5);
    }

    void layersKeepTheirShareOfTheWindow_data()
    {
        QTest::addColumn<FrameChange>("what");
        QTest::newRow("resized") << FrameChange::Resize;
        QTest::newRow("maximized") << FrameChange::Maximize;
        QTest::newRow("maximized and restored") << FrameChange::MaximizeAndRestore;
        QTest::newRow("tiled") << FrameChange::Tile;
    }

    void layersKeepTheirShareOfTheWindow()
    {
        QFETCH(FrameChange, what);
        MultiLayer *window = linePlot();
        QVERIFY(window);
        QVERIFY(layersInside(window));
        const QRectF before = share(window);
        // Makes the later comparison mean something: a layer too small from the start would keep
        // its share as well.
        QVERIFY2(before.width() > 0.9 && before.height() > 0.9, "the new layer fills its window");

        change(*m_main, window, what);
        QCoreApplication::processEvents();
        QVERIFY(layersInside(window));
        QVERIFY(sameShare(share(window), before));
    }

    void reopenedGraphsKeepTheirLayersInTheirWindows_data()
    {
        QTest::addColumn<bool>("maximized");
        QTest::newRow("normal") << false;
        QTest::newRow("maximized") << true;
    }

    void reopenedGraphsKeepTheirLayersInTheirWindows()
    {
        QFETCH(bool, maximized);
        MultiLayer *window = linePlot();
        QVERIFY(window);
        // Sets a fixed size before saving, so the geometry read back can be told from that of a
        // newly made window.
        window->frame()->resize(640, 480);
        if (maximized)
            window->setMaximized();
        QCoreApplication::processEvents();
        // Taken after the events and before saving, since the window read from the file is
        // compared with these values.
        const QRectF saved = share(window);
        const QRect savedLayer = window->activeGraph()->geometry();

        const QList<MultiLayer *> graphs = reopened();
        QCOMPARE(graphs.size(), 1);
        MultiLayer *read = graphs.first();
        // The state is part of what the file keeps: a window saved maximized must come back
        // maximized.
        QCOMPARE(read->status(), maximized ? MyWidget::Maximized : MyWidget::Normal);
        QVERIFY(layersInside(read));
        QVERIFY(sameShare(share(read), saved));
        // Pixels are compared in the normal state alone. A maximized window takes its size from
        // the workspace it is opened in, so there the share has to do.
        if (!maximized)
            QCOMPARE(read->activeGraph()->geometry(), savedLayer);

        // Neither maximizing nor restoring scales it beyond its window.
        change(*m_opened, read, FrameChange::MaximizeAndRestore);
        QCoreApplication::processEvents();
        QVERIFY(layersInside(read));
        QVERIFY(sameShare(share(read), saved));
    }

    void windowsOfCommandsFitTheirLayers_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("contour") << QStringLiteral("contour");
        QTest::newRow("colour map") << QStringLiteral("colour map");
        QTest::newRow("duplicate") << QStringLiteral("duplicate");
    }

    void windowsOfCommandsFitTheirLayers()
    {
        QFETCH(QString, command);
        MultiLayer *made = nullptr;
        if (command == QLatin1String("duplicate")) {
            MultiLayer *source = linePlot();
            QVERIFY(source);
            // Gives the source a size of its own, so that equal sizes below mean that the copy
            // took it over.
            source->frame()->resize(560, 440);
            QCoreApplication::processEvents();
            made = qobject_cast<MultiLayer *>(m_main->clone(source));
            QVERIFY(made);
            // The frames must match exactly, whereas the layers are compared within the tolerance
            // of sameShare().
            QCOMPARE(made->frame()->size(), source->frame()->size());
            QVERIFY(sameShare(share(made), share(source)));
        } else {
            Matrix *matrix = m_main->newMatrix(10, 10);
            m_main->workspace()->setActiveSubWindow(matrix->frame());
            // These methods are given the matrix and return the window, so no search for the new
            // graph is needed.
            made = command == QLatin1String("contour") ? m_main->plotContour(matrix)
                                                       : m_main->plotColorMap(matrix);
            QVERIFY(made);
        }
        QCoreApplication::processEvents();
        QVERIFY(layersInside(made));
        const QRectF taken = share(made);
        // Holds for the duplicate too: a copy has to fill its window, not merely resemble its
        // source.
        QVERIFY(taken.width() > 0.9 && taken.height() > 0.9);
        // A subwindow's geometry is in the coordinates of the workspace's viewport, so the two
        // rectangles compare directly. The frame must be wholly visible without scrolling.
        QVERIFY(m_main->workspace()->viewport()->rect().contains(made->frame()->geometry()));
    }
};

QTEST_MAIN(TestApplicationWindowGraphGeometry)
#include "tst_ApplicationWindowGraphGeometry.moc"
