/*
 * Checks the context menus that the main window builds for graph layers, layer buttons, curves and
 * markers, and what their entries do when triggered. Expected menus are flat text lists, joined
 * from shared constants and compared with what menuEntries() makes of a built menu. A test puts
 * the main window into some state, builds the menu from it and reads the entries; menu commands
 * are run by triggering their actions directly, so no popup has to be clicked. Only
 * slotsShowTheirMenus() starts from the graph window's signals and catches the popup that follows.
 */
#include "app/ApplicationWindow.h"
#include "common/MainWindowTest.h"
#include "common/ModalDialogAnswerer.h"
#include "common/PopupMenuCatcher.h"
#include "common/RecordingWindow.h"
#include "common/ShownMainWindow.h"
#include "common/ToolsGraphWindow.h"
#include "dialogs/LineDialog.h"
#include "plot2d/ArrowMarker.h"
#include "plot2d/DataCurve.h"

#include "ui_ApplicationWindow.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

using Menu = std::unique_ptr<QMenu>;

//! The entry reached through the texts of \a path, submenus first; null when there is none.
QAction *entry(const QMenu *menu, const QStringList &path)
{
    // The search follows the first submenu that matches and returns whatever that gives, so a
    // later submenu of the same name is not tried. The path must hold at least one text, because
    // first() is called on it.
    for (QAction *action : menu->actions()) {
        // A submenu is accepted by the text of its action or by the title of its menu. Texts are
        // compared whole, with the ampersand of the shortcut and the trailing dots.
        if (action->text() != path.first()
            && (!action->menu() || action->menu()->title() != path.first()))
            continue;
        // With one text left the match itself is the answer, even if it is a submenu. With more
        // left, a match that has no submenu is passed over and the loop goes on.
        if (path.size() == 1)
            return action;
        if (action->menu())
            return entry(action->menu(), path.mid(1));
    }
    return nullptr;
}

QStringList entries(const Menu &menu)
{
    // A null menu reads as an empty list, so a comparison fails with a message instead of
    // dereferencing null.
    return menu ? menuEntries(*menu) : QStringList();
}

// In these lists a text ending in ">" opens a submenu, "<" closes the innermost open one and "-"
// is a separator. That is how "&FFT Filter..." inside Smooth differs from the submenu "&FFT
// Filter>". The whole block counts 43 entries and closes every submenu it opens, so lists can be
// joined before and after it.
const QStringList analyzeEntries{QStringLiteral("Anal&yze>"),
                                 QStringLiteral("&Translate>"),
                                 QStringLiteral("&Vertical"),
                                 QStringLiteral("&Horizontal"),
                                 QStringLiteral("<"),
                                 QStringLiteral("-"),
                                 QStringLiteral("&Differentiate"),
                                 QStringLiteral("&Integrate ..."),
                                 QStringLiteral("-"),
                                 QStringLiteral("&Smooth>"),
                                 QStringLiteral("&Savitzky-Golay..."),
                                 QStringLiteral("&FFT Filter..."),
                                 QStringLiteral("Moving Window &Average..."),
                                 QStringLiteral("<"),
                                 QStringLiteral("&FFT Filter>"),
                                 QStringLiteral("&Low Pass..."),
                                 QStringLiteral("&High Pass..."),
                                 QStringLiteral("&Band Pass..."),
                                 QStringLiteral("&Band Block..."),
                                 QStringLiteral("<"),
                                 QStringLiteral("-"),
                                 QStringLiteral("Inte&rpolate ..."),
                                 QStringLiteral("&FFT..."),
                                 QStringLiteral("-"),
                                 QStringLiteral("Fit &Linear"),
                                 QStringLiteral("Fit &Polynomial ..."),
                                 QStringLiteral("-"),
                                 QStringLiteral("Fit E&xponential Decay>"),
                                 QStringLiteral("&First Order ..."),
                                 QStringLiteral("&Second Order ..."),
                                 QStringLiteral("&Third Order ..."),
                                 QStringLiteral("<"),
                                 QStringLiteral("Fit Exponential Gro&wth ..."),
                                 QStringLiteral("Fit &Boltzmann (Sigmoidal)"),
                                 QStringLiteral("Fit &Gaussian"),
                                 QStringLiteral("Fit Lorent&zian"),
                                 QStringLiteral("Fit &Multi-Peak>"),
                                 QStringLiteral("&Gaussian..."),
                                 QStringLiteral("&Lorentzian..."),
                                 QStringLiteral("<"),
                                 QStringLiteral("-"),
                                 QStringLiteral("Fit &Wizard..."),
                                 QStringLiteral("<")};

//! What every graph menu ends with.
const QStringList windowEntries{QStringLiteral("-"),
                                QStringLiteral("&Copy>"),
                                QStringLiteral("&Layer"),
                                QStringLiteral("&Window"),
                                QStringLiteral("<"),
                                QStringLiteral("E&xport>"),
                                QStringLiteral("&Layer"),
                                QStringLiteral("&Window"),
                                QStringLiteral("<"),
                                QStringLiteral("&Print>"),
                                QStringLiteral("&Layer"),
                                QStringLiteral("&Window"),
                                QStringLiteral("<"),
                                QStringLiteral("-"),
                                QStringLiteral("&Geometry..."),
                                QStringLiteral("P&roperties..."),
                                QStringLiteral("-"),
                                QStringLiteral("&Delete Layer")};

// These stand directly before the analyze block with no separator between, and are missing from
// the menu of a layer that holds only a pie.
const QStringList curveEntries{QStringLiteral("&Add/Remove Curve..."),
                               QStringLiteral("Add &Function...")};

// The kinds of marker that a layer may have selected.
enum class MarkerKind { Text, Line, Image };

} // namespace

// Lets a QVariant hold the enum, which addColumn() and QFETCH need for the "kind" column. The
// macro has to stand outside any namespace, hence its place after the closing brace.
Q_DECLARE_METATYPE(MarkerKind)

class tst_ApplicationWindowGraphMenus : public MainWindowTest
{
    Q_OBJECT

private:
    // Lives as long as the test object, so a picture written for one test stays on disk until the
    // run ends.
    QTemporaryDir m_dir;

    //! A picture file for image markers.
    QString pictureFile()
    {
        // The name is fixed, so each call overwrites the same file.
        const QString fileName = m_dir.filePath(QStringLiteral("picture.png"));
        // A new QImage has undefined pixels; the fill gives the file a known content.
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        // An empty name stands for a picture that could not be written.
        return picture.save(fileName) ? fileName : QString();
    }

    //! Selects a new marker of \a kind on \a layer.
    void selectNewMarker(Graph *layer, MarkerKind kind)
    {
        // The text branch relies on newLegend() alone, while the other two add a marker and then
        // select it by key. Both take the last key as that of the marker just added. A failed
        // QVERIFY returns from this helper, not from the test that called it.
        if (kind == MarkerKind::Text) {
            layer->newLegend(QStringLiteral("text"));
        } else if (kind == MarkerKind::Line) {
            ArrowMarker source;
            source.setBoundingRect(1, 2, 5, 8);
            layer->addArrow(&source);
            layer->setSelectedMarker(layer->lineMarkerKeys().last());
        } else {
            QVERIFY(layer->addImage(pictureFile()));
            layer->setSelectedMarker(layer->imageMarkerKeys().last());
        }
    }

private slots:
    void graphMenusOfACurveLayer()
    {
        ToolsGraphWindow graph(m_main.get());
        // With no pie activated, the menus are those of the curves layer. The plain graph menu has
        // 2 + 43 + 18 = 63 entries, and neither a paste entry nor "&Show All Curves" among them.
        QCOMPARE(entries(m_main->graphContextMenu()),
                 curveEntries + analyzeEntries + windowEntries);
        const QStringList layerCommands{QStringLiteral("Add &Layer"),
                                        QStringLiteral("&Remove Layer"), QStringLiteral("-")};
        // The layer button offers the whole graph menu with three entries put in front, so a
        // change to the graph menu has to show up in both comparisons.
        QCOMPARE(entries(m_main->layerButtonContextMenu()),
                 layerCommands + curveEntries + analyzeEntries + windowEntries);
    }

    void pieOnlyLayerOffersToRemoveThePie()
    {
        ToolsGraphWindow graph(m_main.get());
        // The graph menu is built for the active layer, so the pie layer has to be made active
        // first.
        graph.window->setActiveGraph(graph.pie);
        const Menu menu = m_main->graphContextMenu();
        QCOMPARE(entries(menu), QStringList{QStringLiteral("Re&move Pie Curve")} + windowEntries);
        // The comparison above has already shown that the entry exists, so the result of entry()
        // needs no null check. The menu is kept in a variable, which also keeps it alive while its
        // action runs.
        entry(menu.get(), {QStringLiteral("Re&move Pie Curve")})->trigger();
        QCOMPARE(graph.pie->curves(), 0);

        // Beside any other curve the pie is one curve among others.
        graph.pie->insertCurve(graph.table, QStringLiteral("Table1_C"), Graph::Line);
        // The layer is empty at this point, so it now holds the line curve and then the pie. Two
        // curves are enough to bring back the full curve menu.
        graph.pie->plotPie(graph.table, QStringLiteral("Table1_B"));
        QCOMPARE(entries(m_main->graphContextMenu()),
                 curveEntries + analyzeEntries + windowEntries);
    }

    void showAllCurvesOnlyWithAHiddenCurve_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<bool>("hidden");
        // Three menus times two states make six rows, named for instance "graph menu, one hidden".
        for (const char *menu : {"curve", "graph", "layer button"}) {
            QTest::addRow("%s menu, all visible", menu) << QString::fromLatin1(menu) << false;
            QTest::addRow("%s menu, one hidden", menu) << QString::fromLatin1(menu) << true;
        }
    }

    void showAllCurvesOnlyWithAHiddenCurve()
    {
        QFETCH(QString, menu);
        QFETCH(bool, hidden);
        ToolsGraphWindow graph(m_main.get());
        // The second curve is hidden while the curve menu below is asked for the first, because a
        // hidden curve gets no menu of its own.
        graph.curves->plotItem(1)->setVisible(!hidden);
        Menu built;
        if (menu == QLatin1String("curve"))
            built = m_main->curveContextMenu(graph.curves->curveKey(0));
        else if (menu == QLatin1String("graph"))
            built = m_main->graphContextMenu();
        else
            built = m_main->layerButtonContextMenu();
        QVERIFY(built);
        // Comparing with the flag tests both directions: the entry must be there with a hidden
        // curve and must be absent without one.
        QCOMPARE(entries(built).contains(QStringLiteral("&Show All Curves")), hidden);
    }

    void curveMenus_data()
    {
        // The column names a situation as well as a curve: curveMenus() picks the clicked curve
        // and the curves to hide from this text. A new row needs a branch there, since any unknown
        // text is handled like "Table1_B, C hidden".
        QTest::addColumn<QString>("curve");
        QTest::addColumn<QStringList>("expected");
        const QString hide = QStringLiteral("&Hide");
        const QString hideOthers = QStringLiteral("Hide &Other Curves");
        const QString sep = QStringLiteral("-");
        // The range entries bring their own closing separator, so a menu without them, as for
        // error bars and functions, does not end up with two in a row.
        const QStringList range{QStringLiteral("Edit &Range..."),
                                QStringLiteral("&Reset to Full Range"), sep};
        const QStringList end{QStringLiteral("&Worksheet"), QStringLiteral("&Plot details..."), sep,
                              QStringLiteral("&Delete")};
        QTest::newRow("data curve")
            << QStringLiteral("Table1_B")
            << QStringList{QStringLiteral("Table1_B"), sep, hide, hideOthers, sep} + range + end;
        // Error bars go by the column their values come from, so the menu is headed Table1_A, not
        // Table1_B.
        QTest::newRow("error bars")
            << QStringLiteral("Table1_A")
            << QStringList{QStringLiteral("Table1_A"), sep, hide, hideOthers, sep} + end;
        // Visible error bars do not count as another curve, so "Hide &Other Curves" is left out
        // although they can still be seen. "&Show All Curves" takes its place because C and the
        // function are hidden.
        QTest::newRow("curve whose only other visible curve is its error bars")
            << QStringLiteral("Table1_B, C hidden")
            << QStringList{QStringLiteral("Table1_B"), sep, hide,
                           QStringLiteral("&Show All Curves"), sep}
                   + range + end;
        QTest::newRow("only visible function") << QStringLiteral("f1")
                                               << QStringList{QStringLiteral("f1"),
                                                              sep,
                                                              hide,
                                                              QStringLiteral("&Show All Curves"),
                                                              sep,
                                                              QStringLiteral("&Edit Function...")}
                                                      + end;
    }

    // The layer holds B and C over A, error bars of B from A, and a function curve.
    void curveMenus()
    {
        QFETCH(QString, curve);
        QFETCH(QStringList, expected);
        ToolsGraphWindow graph(m_main.get());
        Graph *layer = graph.curves;
        QVERIFY(layer->addErrorBars(QStringLiteral("Table1_B"), graph.table,
                                    QStringLiteral("Table1_A")));
        QVERIFY(layer->addFunctionCurve(m_main.get(), 0, {QStringLiteral("x")}, QStringLiteral("x"),
                                        {0.0, 1.0}, 10, QStringLiteral("f1")));
        // Indexes follow the order of adding. With B at 0 and C at 1, the error bars get 2 and the
        // function 3; the type check below guards this reckoning.
        const int function = layer->curves() - 1;
        const int errorBars = function - 1;
        QCOMPARE(layer->curveType(errorBars), int(Graph::ErrorBars));
        // Index 0 is B, the clicked curve in the two situations that do not set another one.
        int clicked = 0;
        if (curve == QLatin1String("Table1_A")) {
            clicked = errorBars;
        } else if (curve == QLatin1String("f1")) {
            clicked = function;
            // Hides every curve before the function, error bars included, so that f1 is the only
            // one left to see.
            for (int index = 0; index < function; ++index)
                layer->plotItem(index)->setVisible(false);
        } else if (curve != QLatin1String("Table1_B")) {
            // Hides the function and C but leaves the error bars of B visible, which is the point
            // of this row.
            layer->plotItem(function)->setVisible(false);
            layer->plotItem(1)->setVisible(false);
        }
        // Menus are asked for by curve key, while plotItem() and curveType() take an index, so the
        // index has to be translated.
        const int key = layer->curveKey(clicked);
        QCOMPARE(entries(m_main->curveContextMenu(key)), expected);
        // All eight actions must carry the key, also those that this menu leaves out, such as the
        // function editor for a data curve. They belong to the main window and keep the key after
        // the menu of the line before is gone.
        for (QAction *command : {m_main->actionHideCurve, m_main->actionHideOtherCurves,
                                 m_main->actionEditFunction, m_main->actionEditCurveRange,
                                 m_main->actionCurveFullRange, m_main->actionShowCurveWorksheet,
                                 m_main->actionShowCurvePlotDialog, m_main->actionRemoveCurve})
            QCOMPARE(command->data(), QVariant(key));
    }

    void curveCommandsActOnTheClickedCurve()
    {
        ToolsGraphWindow graph(m_main.get());
        // The temporary menu lives until the end of the full statement, so it still exists while
        // trigger() runs. The second curve is the one clicked; hiding the first instead would fail
        // both checks below.
        entry(m_main->curveContextMenu(graph.curves->curveKey(1)).get(), {QStringLiteral("&Hide")})
            ->trigger();
        QVERIFY(graph.curves->plotItem(0)->isVisible());
        QVERIFY(!graph.curves->plotItem(1)->isVisible());
    }

    void resetToFullRangeOnlyForANarrowedCurve()
    {
        ToolsGraphWindow graph(m_main.get());
        const int key = graph.curves->curveKey(0);
        const QStringList path{QStringLiteral("&Reset to Full Range")};
        Menu menu = m_main->curveContextMenu(key);
        // The entry is present in both states and only its enabled flag changes, so entry() is
        // expected to find it each time.
        QVERIFY(!entry(menu.get(), path)->isEnabled());

        auto *curve = dynamic_cast<DataCurve *>(graph.curves->curve(0));
        QVERIFY(curve);
        curve->setRowRange(2, 6);
        // The menu is built again after the range has changed, so the flag is read from a menu
        // that could take the new range into account.
        menu = m_main->curveContextMenu(key);
        QVERIFY(entry(menu.get(), path)->isEnabled());
    }

    void pasteEntryNamesWhatWasCopied()
    {
        ToolsGraphWindow graph(m_main.get());
        const QString pasteLayer = QStringLiteral("&Paste Layer");
        // Joining the entries turns contains() into a substring search, which finds a paste entry
        // of any kind. On the list itself it would match whole entries only.
        QVERIFY(!entries(m_main->graphContextMenu())
                     .join(QLatin1Char('|'))
                     .contains(QStringLiteral("&Paste")));

        selectNewMarker(graph.curves, MarkerKind::Image);
        m_main->ui()->actionCopySelection->trigger();
        QStringList shown = entries(m_main->graphContextMenu());
        // Takes the two entries just before the common ending. With 2 + 43 + 2 + 18 = 65 entries,
        // mid(45, 2) gives the separator and the paste entry.
        QCOMPARE(shown.mid(shown.size() - windowEntries.size() - 2, 2),
                 (QStringList{QStringLiteral("-"), QStringLiteral("&Paste Image")}));

        // The menu's own layer copy, which wins over the marker copied before.
        entry(m_main->graphContextMenu().get(), {QStringLiteral("&Copy"), QStringLiteral("&Layer")})
            ->trigger();
        QVERIFY(m_main->copiedLayer());
        shown = entries(m_main->graphContextMenu());
        QCOMPARE(shown.mid(shown.size() - windowEntries.size() - 2, 2),
                 (QStringList{QStringLiteral("-"), pasteLayer}));
        QVERIFY(!shown.contains(QStringLiteral("&Paste Image")));
        // The layer button menu takes in the graph menu's entries, so a paste entry added by both
        // would be counted twice.
        QCOMPARE(entries(m_main->layerButtonContextMenu()).count(pasteLayer), 1);
    }

    void pastedMarkerComesThroughTheGraphWindow()
    {
        ToolsGraphWindow graph(m_main.get());
        selectNewMarker(graph.curves, MarkerKind::Text);
        m_main->ui()->actionCopySelection->trigger();
        // A second graph window becomes the active one, so the text is pasted somewhere other than
        // where it was copied. It needs a layer of its own, because without one there is no graph
        // menu.
        MultiLayer *other = activeGraphWindow(m_main.get(), QStringLiteral("Graph2"));
        Graph *target = other->addLayer();
        // Counted before pasting, since the check is for one text more, whatever the new layer
        // started with.
        const int texts = target->textMarkerKeys().size();
        const Menu menu = m_main->graphContextMenu();
        QAction *paste = entry(menu.get(), {QStringLiteral("&Paste Text")});
        QVERIFY(paste);
        paste->trigger();
        QCOMPARE(target->textMarkerKeys().size(), texts + 1);
    }

    void markerMenus_data()
    {
        QTest::addColumn<MarkerKind>("kind");
        QTest::addColumn<QStringList>("expected");
        // The name of the call that "&Properties..." must lead to, as RecordingWindow notes it. It
        // is the one command that differs for each kind of marker.
        QTest::addColumn<QString>("properties");
        const QStringList common{QStringLiteral("&Cut"), QStringLiteral("&Copy"),
                                 QStringLiteral("&Delete"), QStringLiteral("-"),
                                 QStringLiteral("&Properties...")};
        QTest::newRow("text") << MarkerKind::Text << common << QStringLiteral("showTextDialog");
        QTest::newRow("line") << MarkerKind::Line << common << QStringLiteral("showLineDialog");
        QTest::newRow("image") << MarkerKind::Image
                               << QStringList{QStringLiteral("&View Pixel Line profile"),
                                              QStringLiteral("&Intensity Matrix"),
                                              QStringLiteral("-")}
                                      + common
                               << QStringLiteral("showImageDialog");
    }

    void markerMenus()
    {
        QFETCH(MarkerKind, kind);
        QFETCH(QStringList, expected);
        QFETCH(QString, properties);
        // The usual main window is destroyed before the recording one is made, so the two never
        // exist together. The graph is declared after the new window and therefore goes first at
        // the end of the test.
        m_main.reset();
        auto main = shownMainWindow<RecordingWindow>();
        QVERIFY(main);
        ToolsGraphWindow graph(main.get());
        selectNewMarker(graph.curves, kind);
        const Menu menu = main->markerContextMenu();
        QCOMPARE(entries(menu), expected);
        // Triggers the entries from top to bottom without the separators, so the recorded calls
        // must come in menu order. "&Delete" is expected as clearSelection.
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator())
                action->trigger();
        }
        QStringList commands{QStringLiteral("cutSelection"), QStringLiteral("copySelection"),
                             QStringLiteral("clearSelection"), properties};
        if (kind == MarkerKind::Image)
            commands =
                QStringList{QStringLiteral("pixelLineProfile"), QStringLiteral("intensityTable")}
                + commands;
        QCOMPARE(main->calls, commands);
    }

    void arrowPropertiesOpenTheLineDialog()
    {
        ToolsGraphWindow graph(m_main.get());
        selectNewMarker(graph.curves, MarkerKind::Line);
        const Menu menu = m_main->markerContextMenu();
        QAction *properties = entry(menu.get(), {QStringLiteral("&Properties...")});
        QVERIFY(properties);
        ArrowMarker *edited = nullptr;
        // The answerer is in place before the action is triggered, ready for the dialog that
        // opens. It rejects whatever dialog comes, so an unexpected one is closed too; then edited
        // stays null and the last comparison fails.
        const ModalDialogAnswerer answerer([&edited](QDialog *dialog) {
            if (auto *lines = qobject_cast<LineDialog *>(dialog))
                edited = lines->line();
            dialog->reject();
        });
        properties->trigger();
        QVERIFY(answerer.seen());
        QCOMPARE(edited, graph.curves->arrow(graph.curves->lineMarkerKeys().last()));
    }

    void noMenuWithoutAnActiveLayer_data()
    {
        QTest::addColumn<QString>("active");
        QTest::newRow("no window") << QString();
        QTest::newRow("worksheet") << QStringLiteral("worksheet");
        QTest::newRow("graph window without layers") << QStringLiteral("graph");
    }

    void noMenuWithoutAnActiveLayer()
    {
        QFETCH(QString, active);
        if (active == QLatin1String("worksheet"))
            m_main->newTable();
        else if (active == QLatin1String("graph"))
            activeGraphWindow(m_main.get());
        // All four builders return null when there is no layer to act on. For a worksheet or a
        // graph window without layers this holds even though a window is open.
        QVERIFY(!m_main->curveContextMenu(0));
        QVERIFY(!m_main->markerContextMenu());
        QVERIFY(!m_main->graphContextMenu());
        QVERIFY(!m_main->layerButtonContextMenu());
    }

    void noCurveMenuForAnUnknownOrHiddenCurve()
    {
        ToolsGraphWindow graph(m_main.get());
        const QVector<int> keys = graph.curves->curveKeyList();
        // One above the highest key is a key that no curve has: for keys 0 and 1 it would be 2.
        QVERIFY(!m_main->curveContextMenu(*std::max_element(keys.begin(), keys.end()) + 1));
        graph.curves->plotItem(1)->setVisible(false);
        QVERIFY(!m_main->curveContextMenu(keys.at(1)));
        // The curve that is still visible keeps its menu, so the null results above are not down
        // to the layer itself.
        QVERIFY(m_main->curveContextMenu(keys.at(0)));
    }

    void slotsShowTheirMenus()
    {
        ToolsGraphWindow graph(m_main.get());
        // The expected entries come from building the menu directly, so this test checks only that
        // the signal leads to the same menu; its content is covered by the other tests.
        const QStringList expected = entries(m_main->graphContextMenu());
        const PopupMenuCatcher catcher;
        emit graph.window->showGraphContextMenu();
        QCOMPARE(catcher.entries(), expected);

        const int key = graph.curves->curveKey(1);
        const PopupMenuCatcher curveCatcher;
        emit graph.window->showCurveContextMenu(key);
        // A curve menu starts with the curve's title, so the first entry tells whether the key in
        // the signal reached the builder.
        QCOMPARE(curveCatcher.entries().first(), QStringLiteral("Table1_C"));
    }
};

// Creates the application object that widgets need and runs the private slots. The .moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_ApplicationWindowGraphMenus)
#include "tst_ApplicationWindowGraphMenus.moc"
