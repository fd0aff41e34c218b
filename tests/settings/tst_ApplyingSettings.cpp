/*
 * Checks that stored settings shape new windows, that changed defaults reach windows already open,
 * and that the choices are written back to QSettings. A test usually stores its keys and builds
 * the main window through openWindow(), then works through menu actions or setters and compares
 * the layers, tables and 3D plots it gets. Every test has a TemporarySettings object of its own,
 * made in init() before the window and dropped in cleanup() after it. Values saved only on leaving
 * the program are read after closeMainWindow(), which also empties m_main.
 */
#include "app/ApplicationWindow.h"
#include "common/ShownMainWindow.h"
#include "common/TemporarySettings.h"
#include "common/WindowsOfKind.h"
#include "core/column/Column.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "plot2d/Plot.h"
#include "plot3d/Graph3D.h"
#include "table/Table.h"
#include "table/TableViewWidget.h"
#include "widgets/SharedIconStyle.h"
#include "widgets/Workspace.h"

#include "ui_ApplicationWindow.h"

#include <QApplication>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

#include <qwt_scale_div.h>
#include <qwt_text.h>

#include <qwt3d_surfaceplot.h>

#include <memory>

namespace {

// A default-constructed QSettings goes by the application's own organisation and name, so the
// values land where other default-constructed objects, such as those in the tests, look for them.
void store(const QVariantMap &values)
{
    QSettings settings;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings.setValue(it.key(), it.value());
}

//! Family, point size, boldness and slant: what the settings keep of a font.
QString described(const QFont &font)
{
    // A bold 10 point font of the family Sans gives "Sans 10 bold". Fonts that differ in other
    // properties still compare equal this way; tests that want a closer match use toString().
    return QStringLiteral("%1 %2%3%4")
        .arg(font.family())
        .arg(font.pointSize())
        .arg(font.bold() ? QStringLiteral(" bold") : QString())
        .arg(font.italic() ? QStringLiteral(" italic") : QString());
}

//! The application font, \a sizeStep points larger, bold or not.
QString appFont(int sizeStep, bool bold)
{
    // With a 10 point application font, a step of 2 gives 12 points. The application font has to
    // be sized in points, since pointSize() is -1 for one sized in pixels.
    QFont font = QApplication::font();
    font.setPointSize(font.pointSize() + sizeStep);
    font.setBold(bold);
    return described(font);
}

//! The cells of \a table.
const TableViewWidget *grid(const Table *table)
{
    return table->findChild<TableViewWidget *>();
}

// A plot reports its tick types as a list with one entry for each of Qwt's four axes.
QList<int> fourTimes(int value)
{
    return {value, value, value, value};
}

} // namespace

class TestApplyingSettings : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TemporarySettings> m_settings;
    // Null until openWindow() has run, and null again after closeMainWindow().
    std::unique_ptr<ApplicationWindow> m_main;

    //! A main window built on the settings \a values.
    void openWindow(const QVariantMap &values = {})
    {
        // Storing comes first, so that the window finds the values while it is being built.
        store(values);
        m_main = shownMainWindow();
        QVERIFY(m_main);
    }

    //! Closes the main window with nothing unsaved, as the user leaves the program: closing
    //! writes the settings.
    void closeMainWindow()
    {
        // The window deletes itself once it is closed, so the unique_ptr has to let go of it first
        // or it would be deleted twice. The QPointer turns null when that deletion happens.
        const QPointer<ApplicationWindow> alive(m_main.release());
        alive->savedProject();
        QVERIFY(alive->close());
        // The deletion may wait for the event loop, and QTRY_VERIFY processes events until it has
        // happened or the time is up.
        QTRY_VERIFY(alive.isNull());
    }

    //! The layer of a graph window made by the "New Graph" command.
    Graph *newGraphLayer()
    {
        // The command leaves the new window active, which is how it is found again. The result is
        // null if the active window is not a graph window.
        m_main->ui()->actionNewGraph->trigger();
        const MultiLayer *window =
            qobject_cast<MultiLayer *>(m_main->workspace()->activeProjectWindow());
        return window ? window->activeGraph() : nullptr;
    }

    //! A worksheet whose column B holds 1 to 4, all of it selected, active.
    Table *selectedColumnB()
    {
        Table *table = m_main->newTable();
        // Rows 0 to 3 get 0, 1, 2, 3 in the first column and 1, 2, 3, 4 in the second, which has
        // index 1.
        for (int row = 0; row < 4; ++row) {
            table->column(0)->setValueAt(row, row);
            table->column(1)->setValueAt(row, row + 1);
        }
        // The plot commands take their data from the active window, so the table has to be brought
        // to the front before one is triggered.
        m_main->workspace()->setActiveSubWindow(table->frame());
        // The corners are given as top row, left column, bottom row, right column, so this covers
        // column 1 down to the last row.
        table->setCellsSelected(0, 1, table->numRows() - 1, 1);
        return table;
    }

    //! Two graph windows, the second with two layers.
    QList<Graph *> threeLayers()
    {
        newGraphLayer();
        newGraphLayer();
        // The window made last is the active one, so the extra layer goes into the second window:
        // one layer plus two gives the three.
        auto *second = qobject_cast<MultiLayer *>(m_main->workspace()->activeProjectWindow());
        // This layer is added directly and not by a menu command, so the main window's preferences
        // are applied to it by hand.
        m_main->setPreferences(second->addLayer());
        QList<Graph *> layers;
        for (const MultiLayer *window : windowsOfKind<MultiLayer>(*m_main))
            layers += window->layerList();
        return layers;
    }

private slots:
    // Qt Test calls init() before and cleanup() after each test function, and for each data row as
    // well, so no test finds values another one stored.
    void init()
    {
        m_settings = std::make_unique<TemporarySettings>();
        QVERIFY(m_settings->isValid());
    }

    void cleanup()
    {
        // The window goes first, while the temporary settings are still in place for anything it
        // does on its way out. After closeMainWindow() the pointer is already null and this does
        // nothing.
        m_main.reset();
        m_settings.reset();
    }

    // The new layer has no curves, so the top and right axes have no data to be scaled by. Their
    // bounds are therefore compared with those of the bottom and left axes.
    void allAxesOnANewGraphFollowBottomAndLeft()
    {
        openWindow({{QStringLiteral("2DPlots/General/AllAxes"), true},
                    {QStringLiteral("2DPlots/Ticks/MajTicksStyle"), 3},
                    {QStringLiteral("2DPlots/Ticks/MinTicksStyle"), 0},
                    {QStringLiteral("2DPlots/General/Margin"), 7}});
        Graph *layer = newGraphLayer();
        QVERIFY(layer);
        const Plot *plot = layer->plotWidget();
        for (int axis = 0; axis < QwtPlot::axisCnt; ++axis)
            QVERIFY2(plot->axisEnabled(axis), qPrintable(QString::number(axis)));
        const QwtScaleDiv bottom = plot->axisScaleDiv(QwtPlot::xBottom);
        const QwtScaleDiv left = plot->axisScaleDiv(QwtPlot::yLeft);
        QCOMPARE(plot->axisScaleDiv(QwtPlot::xTop).lowerBound(), bottom.lowerBound());
        QCOMPARE(plot->axisScaleDiv(QwtPlot::xTop).upperBound(), bottom.upperBound());
        QCOMPARE(plot->axisScaleDiv(QwtPlot::yRight).lowerBound(), left.lowerBound());
        QCOMPARE(plot->axisScaleDiv(QwtPlot::yRight).upperBound(), left.upperBound());
        // The single stored numbers, 3 and 0, have to arrive on all four axes.
        QCOMPARE(plot->getMajorTicksType(), fourTimes(3));
        QCOMPARE(plot->getMinorTicksType(), fourTimes(0));
        QCOMPARE(plot->contentsMargins().left(), 7);
    }

    // A pie has no axes to show, so the stored axis and tick keys must pass it by, while the title
    // and the fonts still apply.
    void pieLayerKeepsItsAxesAndGetsFontsAndTitle()
    {
        openWindow({{QStringLiteral("2DPlots/General/AllAxes"), true},
                    {QStringLiteral("2DPlots/Ticks/MajTicksStyle"), 3},
                    {QStringLiteral("2DPlots/General/Title"), true}});
        // The pie command needs a selected column of numbers in the active table.
        selectedColumnB();
        m_main->ui()->actionPlot2DPie->trigger();
        const auto *window = qobject_cast<MultiLayer *>(m_main->workspace()->activeProjectWindow());
        QVERIFY(window);
        const Graph *layer = window->activeGraph();
        QVERIFY(layer->isPiePlot());
        const Plot *plot = layer->plotWidget();
        for (int axis = 0; axis < QwtPlot::axisCnt; ++axis)
            QVERIFY2(!plot->axisEnabled(axis), qPrintable(QString::number(axis)));
        // Only the difference matters: the pie may keep any tick types of its own as long as the
        // stored 3 has not been set on all four axes.
        QVERIFY(plot->getMajorTicksType() != fourTimes(3));
        QCOMPARE(plot->title().text(), QStringLiteral("Title"));
        QCOMPARE(described(plot->title().font()), appFont(2, true));
        QCOMPARE(described(layer->axisTitleFont(QwtPlot::xBottom)), appFont(0, true));
        QCOMPARE(described(layer->axisFont(QwtPlot::xBottom)), appFont(0, false));
    }

    void fontsWithoutFontKeysDeriveFromTheApplicationFont()
    {
        // Nothing is stored, so the fallbacks show. With a 10 point application font the titles
        // are 12 points and bold, the axis titles 10 points and bold, and the axis numbers 10
        // points and plain.
        openWindow();
        const Graph *layer = newGraphLayer();
        QVERIFY(layer);
        for (const int axis : {QwtPlot::xBottom, QwtPlot::yLeft}) {
            QCOMPARE(described(layer->axisTitleFont(axis)), appFont(0, true));
            QCOMPARE(described(layer->axisFont(axis)), appFont(0, false));
        }
        QCOMPARE(described(layer->plotWidget()->title().font()), appFont(2, true));
        // This font and those of the table are the application font unchanged, so toString()
        // compares more of their properties than described() would.
        QCOMPARE(layer->defaultTextMarkerFont().toString(), QApplication::font().toString());

        const Table *table = m_main->newTable();
        QCOMPARE(grid(table)->font().toString(), QApplication::font().toString());
        QCOMPARE(grid(table)->horizontalHeader()->font().toString(),
                 QApplication::font().toString());

        // The six numbers are the lower and upper bounds of x, y and z. With x and y between -1
        // and 1, x*y stays between -1 and 1 too.
        const Graph3D *plot = m_main->newPlot3D(QStringLiteral("x*y"), -1, 1, -1, 1, -1, 1);
        QVERIFY(plot);
        QCOMPARE(described(plot->xAxisLabelFont()), appFont(0, true));
        QCOMPARE(described(plot->zAxisLabelFont()), appFont(0, true));
        QCOMPARE(described(plot->numbersFont()), appFont(0, false));
        QCOMPARE(described(plot->titleFont()), appFont(2, true));
    }

    void storedFontsReachNewWindows()
    {
        const QString family = QApplication::font().family();
        // Two fonts of four entries each: family, point size, weight and italic flag. The first is
        // for the cells, the second for the header, where weight 75 has to come out as bold and 1
        // as italic.
        const QStringList tableFonts{family, "13", "50", "0", family, "9", "75", "1"};
        openWindow({{QStringLiteral("Tables/Fonts"), tableFonts},
                    {QStringLiteral("Tables/DisplayComments"), true}});
        const Table *table = m_main->newTable();
        QCOMPARE(grid(table)->font().pointSize(), 13);
        const QFont header = grid(table)->horizontalHeader()->font();
        QCOMPARE(header.pointSize(), 9);
        QVERIFY(header.bold() && header.italic());
        QVERIFY(table->commentsShown());
    }

    // Neither row may change anything: one names the style already in use in other letter case,
    // the other names a style that does not exist.
    void changeAppStyle_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("the current one in capitals")
            << QApplication::style()->objectName().toUpper();
        QTest::newRow("no style's name") << "NoSuchStyle";
    }

    void changeAppStyle()
    {
        QFETCH(QString, name);
        openWindow();
        const QStyle *before = QApplication::style();
        const QString styleName = m_main->appStyle();
        QCOMPARE(styleName, before->objectName());
        m_main->changeAppStyle(name);
        // The pointers are compared, so replacing the style by a new object of the same kind would
        // fail as well.
        QCOMPARE(QApplication::style(), before);
        QCOMPARE(m_main->appStyle(), styleName);
    }

    void changeAppStyleToAnotherStyle()
    {
        openWindow();
        const QString original = m_main->appStyle();
        // The style belongs to the application and outlives the main window, so the guard puts it
        // back even when a check returns early. It goes by name, because setting another style
        // deletes the earlier style object.
        const auto restore = qScopeGuard([&original] { QApplication::setStyle(original); });
        QString other;
        // Keeps the last key that differs from the current style. Case is ignored because a
        // style's object name is in lower case while its key can have capitals, as in "Fusion".
        for (const QString &key : QStyleFactory::keys()) {
            if (key.compare(original, Qt::CaseInsensitive) != 0)
                other = key;
        }
        if (other.isEmpty())
            QSKIP("The toolkit offers one style only");
        m_main->changeAppStyle(other);
        QCOMPARE(QApplication::style()->objectName(), other.toLower());
        // The new style shares its standard icons as the one before did.
        QVERIFY(qobject_cast<SharedIconStyle *>(QApplication::style()));
        QCOMPARE(m_main->appStyle(), other.toLower());
        // The style is looked up in the settings only after closing, as that is when it is
        // written.
        closeMainWindow();
        QCOMPARE(QSettings().value(QStringLiteral("General/Style")).toString(), other.toLower());
    }

    void changeAppFontReachesTheMenus()
    {
        openWindow();
        const QFont original = QApplication::font();
        // The application font would otherwise stay three points larger for the tests that follow.
        const auto restore = qScopeGuard([&original] { QApplication::setFont(original); });
        QFont larger = original;
        larger.setPointSize(original.pointSize() + 3);
        m_main->changeAppFont(larger);
        QCOMPARE(QApplication::font().toString(), larger.toString());
        QCOMPARE(m_main->font().toString(), larger.toString());
        // A menu is a window of its own and does not inherit its parent's font by default, so the
        // menus are checked separately. One comes from the form, the other is a member of the main
        // window.
        QCOMPARE(m_main->ui()->menuFile->font().toString(), larger.toString());
        QCOMPARE(m_main->analysisMenu->font().toString(), larger.toString());
    }

    void doNotResizeReachesEveryLayer()
    {
        openWindow();
        const QList<Graph *> layers = threeLayers();
        QCOMPARE(layers.size(), 3);
        for (const Graph *layer : layers)
            QVERIFY(!layer->ignoresResizeEvents());
        const Plot2DSettings before = m_main->plot2DSettings();
        // The third argument means "do not resize", the opposite of autoResizeLayers: true here
        // has to turn that setting off and make the layers ignore resize events.
        m_main->setGraphDefaultSettings(before.autoscale, before.autoScaleFonts, true,
                                        before.antialiasing);
        QVERIFY(!m_main->plot2DSettings().autoResizeLayers);
        for (const Graph *layer : layers)
            QVERIFY(layer->ignoresResizeEvents());
        closeMainWindow();
        QCOMPARE(QSettings().value(QStringLiteral("2DPlots/General/AutoResizeLayers")).toBool(),
                 false);
    }

    void unchangedGraphDefaultsTouchNoLayer()
    {
        openWindow();
        Graph *layer = newGraphLayer();
        // Sets the layer apart from the defaults, so that applying them again would show.
        layer->setAutoscaleFonts(!m_main->plot2DSettings().autoScaleFonts);
        const Plot2DSettings stored = m_main->plot2DSettings();
        // The stored resize setting is negated to fit the parameter's opposite sense. All four
        // values thus equal the current defaults, and the layer must keep its own font scaling.
        m_main->setGraphDefaultSettings(stored.autoscale, stored.autoScaleFonts,
                                        !stored.autoResizeLayers, stored.antialiasing);
        QCOMPARE(layer->autoscaleFonts(), !stored.autoScaleFonts);
    }

    void arrowDefaults()
    {
        openWindow();
        const QList<Graph *> layers = threeLayers();
        const LineLook stored = m_main->markerDefaults().line;
        // A look of its own, which only a change of the defaults replaces.
        layers.first()->setArrowDefaults(9, Qt::green, Qt::DotLine, 8, 30, false);
        // These are the values already in force, so the call must neither replace the first
        // layer's width of 9 nor store a key.
        m_main->setArrowDefaultSettings(stored.width, stored.color, stored.style, stored.headLength,
                                        stored.headAngle, stored.filledHead);
        QCOMPARE(layers.first()->arrowDefaultWidth(), 9);
        // Holds only if building the window and adding the layers store nothing either.
        QVERIFY(QSettings().allKeys().isEmpty());

        // One changed value is enough to send the whole set to every layer: the first one loses
        // its green colour and its angle of 30 along with its width.
        m_main->setArrowDefaultSettings(stored.width + 2, stored.color, stored.style,
                                        stored.headLength, stored.headAngle, stored.filledHead);
        QCOMPARE(m_main->markerDefaults().line.width, stored.width + 2);
        for (const Graph *layer : layers) {
            QCOMPARE(layer->arrowDefaultWidth(), stored.width + 2);
            QCOMPARE(layer->arrowDefaultColor(), stored.color);
            QCOMPARE(layer->arrowHeadDefaultAngle(), stored.headAngle);
        }
        // The setter stores the width at once, so the window need not be closed first.
        QCOMPARE(QSettings().value(QStringLiteral("2DPlots/Arrows/Width")).toInt(),
                 stored.width + 2);
    }

    void legendDefaultsCountTheAlpha()
    {
        openWindow();
        const QList<Graph *> layers = threeLayers();
        const MarkerDefaults stored = m_main->markerDefaults();
        m_main->setLegendDefaultSettings(stored.textFrameStyle, m_main->plotLegendFont,
                                         stored.textColor, stored.textBackground);
        QVERIFY(QSettings().allKeys().isEmpty());

        // The red, green and blue parts stay as they were, so a comparison that left out the alpha
        // would take this for no change.
        QColor background = stored.textBackground;
        background.setAlpha(200);
        m_main->setLegendDefaultSettings(stored.textFrameStyle, m_main->plotLegendFont,
                                         stored.textColor, background);
        for (const Graph *layer : layers)
            QCOMPARE(layer->textMarkerDefaultBackground().alpha(), 200);
        // Despite the key's name the number is the alpha itself, where 0 is fully transparent and
        // 255 opaque.
        QCOMPARE(QSettings().value(QStringLiteral("2DPlots/Legend/Transparency")).toInt(), 200);
    }

    void customizeTablesReachesOpenWorksheets()
    {
        openWindow();
        const Table *table = m_main->newTable();
        // Fonts as a font dialog or the settings give them, every property set: a font that
        // leaves its size unset takes the size of the worksheet's text font.
        const QFont application = QApplication::font();
        // The two fonts differ in size and slant, four points more for the cells and italic for
        // the header, so mixing them up would be noticed.
        const QFont text(application.family(), application.pointSize() + 4);
        QFont header(application.family(), application.pointSize());
        header.setItalic(true);
        m_main->customizeTables(Qt::yellow, Qt::blue, Qt::red, text, header, true);
        QCOMPARE(grid(table)->font().toString(), text.toString());
        QCOMPARE(grid(table)->horizontalHeader()->font().toString(), header.toString());
        QVERIFY(table->commentsShown());
        closeMainWindow();
        QCOMPARE(QSettings().value(QStringLiteral("Tables/Colors/Background")).value<QColor>(),
                 QColor(Qt::yellow));
    }

    void plot3DDefaults()
    {
        openWindow({{QStringLiteral("3DPlots/Colors/MinData"), QStringLiteral("#00ff00")},
                    {QStringLiteral("3DPlots/Resolution"), 2},
                    {QStringLiteral("3DPlots/Autoscale"), false}});
        const Graph3D *plot = m_main->newPlot3D(QStringLiteral("x*y"), -1, 1, -1, 1, -1, 1);
        QVERIFY(plot);
        // The colour named for the lowest data values colours them, the other the highest.
        Qwt3D::ColorVector ramp;
        // createVector() is not const while dataColor() hands out a const pointer, hence the cast.
        // The call fills the ramp from the colour of the lowest values to that of the highest.
        const_cast<Qwt3D::Color *>(plot->findChild<Qwt3D::SurfacePlot *>()->dataColor())
            ->createVector(ramp);
        QVERIFY(!ramp.empty());
        QCOMPARE(Qwt3D::GL2Qt(ramp.front().r, ramp.front().g, ramp.front().b), QColor(Qt::green));
        const QColor highest = Qwt3D::GL2Qt(ramp.back().r, ramp.back().g, ramp.back().b);
        // No key is stored for this colour, so it is the default blue, checked with some margin
        // instead of for an exact match.
        QVERIFY(highest.blue() > 250 && highest.green() < 5);
        QCOMPARE(plot->minDataColor(), QColor(Qt::blue));
        QCOMPARE(plot->maxDataColor(), QColor(Qt::green));
        QCOMPARE(plot->resolution(), 2);
        QVERIFY(plot->isLegendOn());
        // A new plot keeps its own autoscaling.
        QVERIFY(plot->autoscale());
    }

    void changed3DDefaultsReachOpenPlotsInPart()
    {
        openWindow();
        Graph3D *open = m_main->newPlot3D(QStringLiteral("x*y"), -1, 1, -1, 1, -1, 1);
        QVERIFY(open);
        QVERIFY(open->isLegendOn());
        // A copy of the current settings with three values changed, so whatever differs afterwards
        // comes from these three.
        Plot3DSettings changed = m_main->plot3DSettings();
        changed.legend = false;
        changed.orthogonal = true;
        changed.autoscale = false;
        m_main->setPlot3DSettings(changed);
        m_main->setPlot3DOptions();
        // The open plot takes over the projection and the autoscaling but keeps its legend. The
        // plot made afterwards follows the new legend setting too.
        QVERIFY(open->isLegendOn());
        QVERIFY(open->isOrthogonal());
        QVERIFY(!open->autoscale());

        // With x and y between -1 and 1, x+y runs from -2 to 2, hence the wider z range.
        const Graph3D *made = m_main->newPlot3D(QStringLiteral("x+y"), -1, 1, -1, 1, -2, 2);
        QVERIFY(!made->isLegendOn());
        QVERIFY(made->isOrthogonal());
    }
};

// Widgets, styles and fonts need a full QApplication.
QTEST_MAIN(TestApplyingSettings)
#include "tst_ApplyingSettings.moc"
