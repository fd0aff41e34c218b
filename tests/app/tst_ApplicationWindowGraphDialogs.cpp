/*
 * Opens dialogs by mouse, menu entry, signal or direct call, and checks which one comes up, what
 * it shows and what accepting it changes. A modal dialog holds up the call that opens it, so a
 * test sets up its ModalDialogAnswerer before the trigger, and the callback reads the dialog and
 * closes it. In the table of paths, follow() takes the way named by a Path and described() turns
 * the dialog into a line of text to compare with the row. Two tests cover the opposite cases: a
 * worksheet for which nothing may open, and the preferences, which are followed by a second
 * dialog.
 */
#include "app/ApplicationWindow.h"
#include "common/DialogControls.h"
#include "common/EventsDelivered.h"
#include "common/MainWindowTest.h"
#include "common/ModalDialogAnswerer.h"
#include "common/ToolsGraphWindow.h"
#include "dialogs/ImageDialog.h"
#include "dialogs/LineDialog.h"
#include "dialogs/Plot3DDialog.h"
#include "dialogs/TextDialog.h"
#include "plot2d/ArrowMarker.h"
#include "plot2d/ImageMarker.h"
#include "plot2d/Legend.h"
#include "plot2d/Plot.h"
#include "plot3d/Graph3D.h"
#include "settings/SettingsDialog.h"

#include "ui_ApplicationWindow.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <qwt_plot.h>
#include <qwt_text_label.h>

namespace {

// The ways to a dialog that the paths table tries.
enum class Path {
    TextDoubleClicked,
    TitleDoubleClicked,
    XAxisTitleAsked,
    LineProperties,
    PictureProperties,
    LayerMenuGeometry,
    TitleMenuEntry,
    LayerGeometryEntry,
};

//! What a dialog showed when it came up: its class, its window title and, by its kind, the
//! text it edits or its four fields.
QString described(const QDialog *dialog)
{
    // The meta object gives the class the dialog was created as, though the pointer is to QDialog.
    // A picture's dialog reads: ImageDialog "Image Geometry" 10,20,120,80.
    QString text = QLatin1String(dialog->metaObject()->className()) + QStringLiteral(" \"")
                   + dialog->windowTitle() + QLatin1Char('"');
    // A dialog of another kind, such as LineDialog, is described by class and title alone.
    if (const auto *texts = qobject_cast<const TextDialog *>(dialog)) {
        text += QStringLiteral(" type %1: %2")
                    .arg(texts->type())
                    .arg(dialog->findChild<QTextEdit *>()->toPlainText());
    } else if (qobject_cast<const ImageDialog *>(dialog)) {
        QStringList fields;
        // Object names of the spin boxes, in the order x, y, width, height that the expected
        // strings use.
        for (const char *name : {"xBox", "yBox", "widthBox", "heightBox"})
            fields << QString::number(dialog->findChild<QSpinBox *>(QLatin1String(name))->value());
        text += QLatin1Char(' ') + fields.join(QLatin1Char(','));
    }
    return text;
}

//! The entry with the text \a text of \a menu; null without one.
QAction *menuEntry(const QMenu *menu, const QString &text)
{
    // The whole text has to match, with the ampersand of the shortcut and the trailing dots, as in
    // "&Properties...".
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

} // namespace

// Lets a Path be stored in a QVariant, which addColumn() and QFETCH need. The macro specializes a
// Qt template and so must stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Path)

class TestApplicationWindowGraphDialogs : public MainWindowTest
{
    Q_OBJECT

private:
    // Lives as long as the test object, so the picture file stays readable through all the tests.
    // The directory is removed with it.
    QTemporaryDir m_dir;

    //! A picture of 120 x 80 pixels at (10, 20) of the canvas of \a layer, selected.
    ImageMarker *selectedPicture(Graph *layer)
    {
        const QString fileName = m_dir.filePath(QStringLiteral("picture.png"));
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        // Null tells the caller that the file could not be written.
        if (!picture.save(fileName))
            return nullptr;
        ImageMarker *image = layer->addImage(fileName);
        // The marker's rectangle is set apart from the size of the file, 8 x 8. These four numbers
        // are the ones the row for a picture's properties expects.
        image->setRect(10, 20, 120, 80);
        // The last key belongs to the picture just added. The marker menu acts on the selected
        // marker, so this must come before the menu is asked for.
        layer->setSelectedMarker(layer->imageMarkerKeys().last());
        return image;
    }

    //! Follows \a path on the active layer of \a graph.
    void follow(Path path, const ToolsGraphWindow &graph)
    {
        Graph *layer = graph.curves;
        // There is no default case, so that a compiler can warn when a new Path has no branch
        // here.
        switch (path) {
        case Path::TextDoubleClicked: {
            const Legend *text = layer->newLegend(QStringLiteral("a label"));
            // The double click must land on the text itself, so its position is the centre of the
            // text's rectangle on the canvas.
            QTest::mouseDClick(layer->plotWidget()->canvas(), Qt::LeftButton, Qt::NoModifier,
                               text->rect().center());
            break;
        }
        case Path::TitleDoubleClicked:
            // The title is a widget of its own next to the canvas, so the event is sent to that
            // label.
            QTest::mouseDClick(layer->plotWidget()->titleLabel(), Qt::LeftButton);
            break;
        case Path::XAxisTitleAsked:
            // Emits the window's signal in place of a gesture on the axis, which tests the
            // connection to the main window alone.
            emit graph.window->showXAxisTitleDialog();
            break;
        case Path::LineProperties: {
            ArrowMarker source;
            source.setBoundingRect(1, 2, 5, 8);
            layer->addArrow(&source);
            // Selected before the menu is made, since "&Properties..." concerns the selected
            // marker.
            layer->setSelectedMarker(layer->lineMarkerKeys().last());
            // Keep this in one statement: if the menu's owner is a temporary, it lives until the
            // statement ends, and so the entry still exists while trigger() runs.
            menuEntry(m_main->markerContextMenu().get(), QStringLiteral("&Properties..."))
                ->trigger();
            break;
        }
        case Path::PictureProperties:
            // A failure here returns from follow() alone. The test then goes on and also fails in
            // its wait for a dialog.
            QVERIFY(selectedPicture(layer));
            menuEntry(m_main->markerContextMenu().get(), QStringLiteral("&Properties..."))
                ->trigger();
            break;
        case Path::LayerMenuGeometry:
            menuEntry(m_main->graphContextMenu().get(), QStringLiteral("&Geometry..."))->trigger();
            break;
        case Path::TitleMenuEntry:
            m_main->actionShowTitleDialog->trigger();
            break;
        case Path::LayerGeometryEntry:
            m_main->actionLayerGeometry->trigger();
            break;
        }
    }

private slots:
    // Takes the place of the base class's slot of the same name, so it has to call that one
    // itself, before its own check.
    void initTestCase()
    {
        MainWindowTest::initTestCase();
        QVERIFY(m_dir.isValid());
    }

    void pathsOpenTheirDialogs_data()
    {
        QTest::addColumn<Path>("path");
        QTest::addColumn<QString>("shown");

        // The four places stay open because the layer's geometry is known only once a window
        // exists. The test fills them in.
        const QString layerGeometry = QStringLiteral("ImageDialog \"Layer Geometry\" %1,%2,%3,%4");
        QTest::newRow("double click on a text")
            << Path::TextDoubleClicked << "TextDialog \"Text options\" type 0: a label";
        QTest::newRow("double click on the title")
            << Path::TitleDoubleClicked << "TextDialog \"Text options\" type 1: Title";
        QTest::newRow("x axis title")
            << Path::XAxisTitleAsked << "TextDialog \"X Axis Title\" type 1: X Axis Title";
        QTest::newRow("properties of a line")
            << Path::LineProperties << "LineDialog \"Line options\"";
        QTest::newRow("properties of a picture")
            << Path::PictureProperties << "ImageDialog \"Image Geometry\" 10,20,120,80";
        QTest::newRow("geometry in the layer menu") << Path::LayerMenuGeometry << layerGeometry;
        QTest::newRow("format title entry")
            << Path::TitleMenuEntry << "TextDialog \"Text options\" type 1: Title";
        QTest::newRow("layer geometry entry") << Path::LayerGeometryEntry << layerGeometry;
    }

    void pathsOpenTheirDialogs()
    {
        QFETCH(Path, path);
        QFETCH(QString, shown);

        ToolsGraphWindow graph(m_main.get());
        // Gives the layer known titles, which the title rows expect to find in the dialog, and the
        // title label something to click on.
        graph.curves->setTitle(QStringLiteral("Title"));
        graph.curves->setXAxisTitle(QStringLiteral("X Axis Title"));
        // QFETCH made a local copy, so filling the places does not alter the table. The position
        // is taken from the layer and the size from its plot: a layer at 5,5 with a plot of 400 x
        // 300 would end in 5,5,400,300.
        if (shown.contains(QLatin1String("Layer Geometry"))) {
            const Graph *layer = graph.curves;
            const QSize size = layer->plotWidget()->size();
            shown = shown.arg(layer->x()).arg(layer->y()).arg(size.width()).arg(size.height());
        }
        QString seen;
        // Must exist before follow() is called. It writes to seen by reference, which is declared
        // earlier and therefore outlives it.
        const ModalDialogAnswerer answerer([&seen](QDialog *dialog) {
            seen = described(dialog);
            dialog->reject();
        });
        follow(path, graph);
        // Waits while events are processed, because a dialog may come up after follow() has
        // returned.
        QTRY_VERIFY(answerer.seen());
        QCOMPARE(seen, shown);
    }

    void aSurfacePlotsTitleOpensItsOptionsOnTheTitleTab()
    {
        QVERIFY(m_main->newPlot3D(QStringLiteral("x*y"), -1, 1, -2, 2, -2, 2));
        // Stays -1 when a dialog of another class comes up, which then fails the comparison with
        // 2.
        int tab = -1;
        // Turns null by itself when the dialog is deleted, which is how the end of the test can
        // tell that it is gone.
        QPointer<QDialog> shown;
        const ModalDialogAnswerer answerer([&](QDialog *dialog) {
            shown = dialog;
            if (qobject_cast<Plot3DDialog *>(dialog))
                tab = dialog->findChild<QTabWidget *>()->currentIndex();
            dialog->reject();
        });
        m_main->actionShowTitleDialog->trigger();
        QVERIFY(answerer.seen());
        QCOMPARE(tab, 2);
        // Not kept as the other options dialogs of a 3D plot are.
        QTRY_VERIFY(shown.isNull());
    }

    void nothingOpensWithoutItsWindow_data()
    {
        QTest::addColumn<bool>("title");

        QTest::newRow("format title entry") << true;
        QTest::newRow("layer geometry entry") << false;
    }

    void nothingOpensWithoutItsWindow()
    {
        QFETCH(bool, title);

        m_main->newTable(10, 2);
        // Without a callback, as no dialog is expected. It is asked afterwards whether one came
        // up.
        const ModalDialogAnswerer answerer;
        QAction *entry = title ? m_main->actionShowTitleDialog : m_main->actionLayerGeometry;
        // Whether the menus offer it or not, the command refuses a worksheet itself.
        entry->setEnabled(true);
        entry->trigger();
        // Lets pending events run first, so that a dialog opened with a delay would be noticed as
        // well.
        QVERIFY(eventsDelivered());
        QVERIFY(!answerer.seen());
        QVERIFY(shownDialogs().isEmpty());
    }

    void appliedTitleReachesTheLayer()
    {
        ToolsGraphWindow graph(m_main.get());
        graph.curves->setTopAxisTitle(QStringLiteral("old"));
        const ModalDialogAnswerer answerer([](QDialog *dialog) {
            auto *texts = qobject_cast<TextDialog *>(dialog);
            texts->setText(QStringLiteral("new top"));
            texts->setAlignment(Qt::AlignLeft);
            // Clicks the button instead of calling accept(), so that the way from the button to
            // the layer is tested too.
            buttonWithText(texts, QStringLiteral("&OK"))->click();
        });
        m_main->showTopAxisTitleDialog();
        QVERIFY(answerer.seen());
        // The two checks number the axes differently: the top title is at index 2 of the list,
        // while xTop is 3 in Qwt's axis enum.
        QCOMPARE(graph.curves->scalesTitles().value(2), QStringLiteral("new top"));
        QCOMPARE(graph.curves->axisTitleAlignment(QwtPlot::xTop), int(Qt::AlignLeft));
    }

    // Accepting the text dialog without a change keeps the text but sets its angle from 30 back to
    // 0.
    void appliedTextComesBackUpright()
    {
        ToolsGraphWindow graph(m_main.get());
        Legend *text = graph.curves->newLegend(QStringLiteral("turned"));
        text->setAngle(30);
        const ModalDialogAnswerer answerer([](QDialog *dialog) { dialog->accept(); });
        m_main->showTextDialog();
        QVERIFY(answerer.seen());
        // Read through the selection and not through the earlier pointer, so the check does not
        // depend on the dialog keeping the same marker object.
        const auto *edited = dynamic_cast<const Legend *>(graph.curves->selectedMarkerPtr());
        QVERIFY(edited);
        QCOMPARE(edited->text(), QStringLiteral("turned"));
        QCOMPARE(edited->angle(), 0);
    }

    void placingATextEndsTheAddTextTool()
    {
        ToolsGraphWindow graph(m_main.get());
        QAction *addText = m_main->ui()->actionAddText;
        addText->setChecked(true);
        m_main->ui()->actionDrawLine->setChecked(true);
        // setChecked() does not emit triggered(), so the layer is put into its text mode directly.
        graph.curves->drawText(true);
        QString seen;
        const ModalDialogAnswerer answerer([&seen](QDialog *dialog) {
            seen = described(dialog);
            dialog->reject();
        });
        QTest::mouseClick(graph.curves->plotWidget()->canvas(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(40, 40));
        QTRY_VERIFY(answerer.seen());
        // The new text opens at once for editing.
        QCOMPARE(seen, QStringLiteral("TextDialog \"Text options\" type 0: enter your text here"));
        // The tool ends in three places, the action, the main window's choice of tool and the
        // layer's own state, even though the dialog was rejected.
        QVERIFY(!addText->isChecked());
        QVERIFY(m_main->actionDisableGraphTools->isChecked());
        QVERIFY(!graph.curves->drawTextActive());
    }

    // However the preferences close, the settings dialog follows; it is answered too.
    void settingsFollowThePreferences_data()
    {
        QTest::addColumn<QString>("closedBy");

        QTest::newRow("accepted") << "accept";
        QTest::newRow("rejected") << "reject";
        QTest::newRow("closed") << "close";
    }

    void settingsFollowThePreferences()
    {
        QFETCH(QString, closedBy);

        QStringList seen;
        // Both answerers get a copy of this function, and the copies add to the same list, so seen
        // holds the dialogs in the order they came up.
        const auto answer = [&seen, closedBy](QDialog *dialog) {
            seen << QLatin1String(dialog->metaObject()->className());
            // The settings dialog is rejected in all rows; closedBy decides only how the dialog
            // before it closes.
            if (qobject_cast<SettingsDialog *>(dialog) || closedBy == QLatin1String("reject"))
                dialog->reject();
            else if (closedBy == QLatin1String("accept"))
                dialog->accept();
            else
                dialog->close();
        };
        // The preferences dialog first, when there is one, then the settings dialog.
        const ModalDialogAnswerer first(answer);
        const ModalDialogAnswerer second(answer);
        m_main->ui()->actionPreferences->trigger();
        // The second answerer is not checked: without a preferences dialog the settings dialog
        // goes to the first one, and the second has nothing to do.
        QVERIFY(first.seen());
        QVERIFY(!seen.isEmpty());
        QCOMPARE(seen.last(), QStringLiteral("SettingsDialog"));
        // Last and exactly once: it must neither be missing after a rejected dialog nor open twice
        // after an accepted one.
        QCOMPARE(seen.count(QStringLiteral("SettingsDialog")), 1);
        QVERIFY(shownDialogs().isEmpty());
    }
};

QTEST_MAIN(TestApplicationWindowGraphDialogs)
#include "tst_ApplicationWindowGraphDialogs.moc"
