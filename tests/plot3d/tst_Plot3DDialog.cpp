#include "app/ApplicationWindow.h"
#include "app/Workspace.h"
#include "common/MessageBoxRecorder.h"
#include "common/ModalDialogAnswerer.h"
#include "common/ShownMainWindow.h"
#include "common/TemporarySettings.h"
#include "core/column/Column.h"
#include "dialogs/Plot3DDialog.h"
#include "matrix/Matrix.h"
#include "plot3d/Graph3D.h"
#include "table/Table.h"
#include "widgets/SymbolDialog.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <functional>
#include <memory>

using SetUp = std::function<void(Plot3DDialog &)>;
Q_DECLARE_METATYPE(SetUp)

namespace {

Qwt3D::SurfacePlot *surfaceOf(const Graph3D *plot)
{
    return plot->findChild<Qwt3D::SurfacePlot *>();
}

template <typename Widget = QWidget>
Widget *part(const QObject *dialog, const char *name)
{
    return dialog->findChild<Widget *>(QLatin1String(name));
}

QString text(const QObject *dialog, const char *name)
{
    return part<QLineEdit>(dialog, name)->text();
}

double value(const QObject *dialog, const char *name)
{
    return part<QAbstractSpinBox>(dialog, name)->property("value").toDouble();
}

QTabWidget *tabsOf(const Plot3DDialog *dialog)
{
    return part<QTabWidget>(dialog, "tabs");
}

//! Makes the page whose tab reads \a tabText current.
void choosePage(const Plot3DDialog *dialog, const QString &tabText)
{
    QTabWidget *tabs = tabsOf(dialog);
    for (int index = 0; index < tabs->count(); ++index) {
        if (tabs->tabText(index) == tabText)
            tabs->setCurrentIndex(index);
    }
}

} // namespace

class TestPlot3DDialog : public QObject
{
    Q_OBJECT

private:
    TemporarySettings m_settings;
    std::unique_ptr<ApplicationWindow> m_main;

    Graph3D *formulaPlot() { return m_main->newPlot3D("x*y", -1, 1, -2, 2, -2, 2); }

    //! Table1 of five rows: A (X), B (Y), C (Z).
    Table *worksheet()
    {
        Table *window = m_main->newTable(5, 3);
        const Kelvaro::PlotDesignation designations[] = {Kelvaro::X, Kelvaro::Y, Kelvaro::Z};
        for (int column = 0; column < 3; ++column) {
            window->setColName(column, QString(QChar('A' + column)));
            window->setColPlotDesignation(column, designations[column]);
            for (int row = 0; row < 5; ++row)
                window->column(column)->setValueAt(row, (column + 1) * (row + 1));
        }
        return window;
    }

    //! A 3D plot made as the user makes it from \a source: "formula", "matrix" or "worksheet".
    Graph3D *plotOf(const QString &source)
    {
        if (source == QLatin1String("matrix")) {
            Matrix *window = m_main->newMatrix(4, 5);
            for (int row = 0; row < 4; ++row)
                for (int column = 0; column < 5; ++column)
                    window->setCell(row, column, row + column);
            m_main->workspace()->setActiveSubWindow(window->frame());
            m_main->plot3DMatrix(4);
            return qobject_cast<Graph3D *>(m_main->workspace()->activeProjectWindow());
        }
        if (source == QLatin1String("worksheet"))
            return m_main->dataPlotXYZ(worksheet(), QStringLiteral("Table1_C"), 0);
        return formulaPlot();
    }

    //! The options dialog of \a plot as the main window runs it, closed with Cancel.
    Plot3DDialog *optionsOf(Graph3D *plot)
    {
        m_main->workspace()->setActiveSubWindow(plot->frame());
        const ModalDialogAnswerer cancel([](QDialog *shown) { shown->reject(); });
        Plot3DDialog *dialog = m_main->showPlot3dDialog();
        return cancel.seen() ? dialog : nullptr;
    }

private slots:
    void initTestCase() { QVERIFY(m_settings.isValid()); }

    void init()
    {
        m_main = shownMainWindow();
        QVERIFY(m_main);
    }

    void cleanup() { m_main.reset(); }

    void doubleClickRunsTheOptionsFilledFromThePlot_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("sourceButton");
        QTest::newRow("formula: no source button") << "formula" << "";
        QTest::newRow("matrix") << "matrix" << "&Matrix";
        QTest::newRow("worksheet columns") << "worksheet" << "&Worksheet";
    }

    void doubleClickRunsTheOptionsFilledFromThePlot()
    {
        QFETCH(QString, source);
        QFETCH(QString, sourceButton);
        Graph3D *plot = plotOf(source);
        QVERIFY(plot && plot->hasData());
        const QStringList limits = plot->scaleLimits();

        QPointer<Plot3DDialog> shown;
        bool modal = false;
        QStringList scale;
        const ModalDialogAnswerer cancel([&](QDialog *dialog) {
            shown = qobject_cast<Plot3DDialog *>(dialog);
            modal = dialog->isModal();
            scale << text(dialog, "boxFrom") << text(dialog, "boxTo");
            dialog->reject();
        });
        QTest::mouseDClick(surfaceOf(plot), Qt::LeftButton);
        QVERIFY(cancel.seen());
        QVERIFY(shown);
        QVERIFY(modal);
        QCOMPARE(shown->windowTitle(), QStringLiteral("Surface Plot Options"));
        QCOMPARE(scale, limits.mid(0, 2));
        // Closed, the dialog stays with the main window.
        QCOMPARE(shown->parent(), m_main.get());
        auto *button = part<QPushButton>(shown, "buttonWorksheet");
        QCOMPARE(!button->isHidden(), !sourceButton.isEmpty());
        QCOMPARE(button->text(), sourceButton);
    }

    void emptyPlotOrOtherWindowGetNoOptions()
    {
        const MessageBoxRecorder boxes;
        Graph3D *empty = m_main->newPlot3D();
        emit empty->showOptionsDialog();
        QCOMPARE(boxes.texts(), {"Warning: Not available for empty 3D surface plots!"});
        QCOMPARE(boxes.boxes.first().icon, QMessageBox::Warning);
        Table *window = worksheet();
        m_main->workspace()->setActiveSubWindow(window->frame());
        QVERIFY(!m_main->showPlot3dDialog());
        QCOMPARE(boxes.boxes.size(), 1);
        QVERIFY(m_main->findChildren<Plot3DDialog *>().isEmpty());
    }

    void setUpValuesShowClampedByTheBoxes_data()
    {
        QTest::addColumn<SetUp>("setUp");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<double>("shown");
        const QStringList axisZooms = {"boxXZoom", "boxYZoom", "boxZZoom"};
        QTest::newRow("scaling 1 is 100 %")
            << SetUp([](Plot3DDialog &d) { d.setScaling(1, 1, 1); }) << axisZooms << 100.0;
        QTest::newRow("zoom 1.5 is 150 %")
            << SetUp([](Plot3DDialog &d) { d.setZoom(1.5); }) << QStringList{"boxZoom"} << 150.0;
        QTest::newRow("transparency 0.5")
            << SetUp([](Plot3DDialog &d) { d.setTransparency(0.5); }) << QStringList{"boxOpacity"}
            << 50.0;
        QTest::newRow("transparency never set")
            << SetUp([](Plot3DDialog &) {}) << QStringList{"boxOpacity"} << 0.0;
        QTest::newRow("line width truncated")
            << SetUp([](Plot3DDialog &d) { d.setMeshLineWidth(2.9); })
            << QStringList{"boxLineWidth"} << 2.0;
        QTest::newRow("tick count 120")
            << SetUp([](Plot3DDialog &d) {
                   d.setScales({"0", "1", "120", "3", "0", "0", "1", "5", "5", "0", "0", "1", "5",
                                "5", "0"});
               })
            << QStringList{"boxMajors"} << 99.0;
        QTest::newRow("resolution 150")
            << SetUp([](Plot3DDialog &d) { d.setResolution(150); })
            << QStringList{"boxResolution"} << 100.0;
        QTest::newRow("cone quality 50")
            << SetUp([](Plot3DDialog &d) {
                   d.initPointsOptionsStack();
                   d.showConesTab(0.5, 50);
               })
            << QStringList{"boxConeQuality"} << 40.0;
    }

    void setUpValuesShowClampedByTheBoxes()
    {
        QFETCH(SetUp, setUp);
        QFETCH(QStringList, boxes);
        QFETCH(double, shown);
        Plot3DDialog dialog;
        setUp(dialog);
        for (const QString &box : boxes)
            QCOMPARE(value(&dialog, box.toLatin1().constData()), shown);
    }

    void switchingTheAxisDropsUnappliedEdits()
    {
        Graph3D *plot = formulaPlot();
        const QStringList limits = plot->scaleLimits();
        Plot3DDialog *dialog = optionsOf(plot);
        QVERIFY(dialog);
        auto *axes = part<QListWidget>(dialog, "scaleAxes");
        part<QLineEdit>(dialog, "boxFrom")->setText("0.25");
        axes->setCurrentRow(1);
        QCOMPARE(text(dialog, "boxFrom"), limits.at(5));
        QCOMPARE(text(dialog, "boxTo"), limits.at(6));
        axes->setCurrentRow(0);
        QCOMPARE(text(dialog, "boxFrom"), limits.at(0));

        auto *titleAxes = part<QListWidget>(dialog, "axisList");
        part<QLineEdit>(dialog, "boxAxisTitle")->setText("edited");
        titleAxes->setCurrentRow(2);
        QCOMPARE(text(dialog, "boxAxisTitle"), plot->axesLabels().at(2));
        QCOMPARE(text(dialog, "boxMajorLength"), plot->axisTickLengths().at(4));
        titleAxes->setCurrentRow(0);
        QCOMPARE(text(dialog, "boxAxisTitle"), plot->axesLabels().at(0));
    }

    void plotStylesChooseThePagesAndOptions_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("optionalPage");
        QTest::addColumn<bool>("meshOptions");
        QTest::addColumn<bool>("legendOption");
        QTest::addColumn<bool>("axisTab");
        QTest::addColumn<int>("pointStyle");
        QTest::newRow("filled mesh") << "filled mesh" << "" << true << true << true << -1;
        QTest::newRow("polygons without mesh") << "polygons" << "" << false << true << true << -1;
        QTest::newRow("wireframe") << "wireframe" << "" << true << false << true << -1;
        QTest::newRow("dots") << "dots" << "Points" << false << true << true << 0;
        QTest::newRow("cross hair") << "cross hair" << "Points" << false << true << true << 1;
        QTest::newRow("cones") << "cones" << "Points" << false << true << true << 2;
        QTest::newRow("bars keep the mesh options") << "bars" << "Bars" << true << true << true << -1;
        QTest::newRow("no axes") << "no axes" << "" << true << true << false << -1;
    }

    void plotStylesChooseThePagesAndOptions()
    {
        QFETCH(QString, style);
        QFETCH(QString, optionalPage);
        QFETCH(bool, meshOptions);
        QFETCH(bool, legendOption);
        QFETCH(bool, axisTab);
        QFETCH(int, pointStyle);
        Graph3D *plot = formulaPlot();
        const QMap<QString, void (Graph3D::*)()> styles = {
            {"filled mesh", &Graph3D::setFilledMesh}, {"polygons", &Graph3D::setNoGrid},
            {"wireframe", &Graph3D::setLineGrid},     {"dots", &Graph3D::setPointsMesh},
            {"cross hair", &Graph3D::setCrossMesh},   {"cones", &Graph3D::setConesMesh},
            {"bars", &Graph3D::setBarsPlot},          {"no axes", &Graph3D::setNoAxes}};
        (plot->*styles.value(style))();
        Plot3DDialog *dialog = optionsOf(plot);
        QVERIFY(dialog);

        QTabWidget *tabs = tabsOf(dialog);
        QCOMPARE(tabs->count(), optionalPage.isEmpty() ? 5 : 6);
        QCOMPARE(tabs->tabText(4), optionalPage.isEmpty() ? QStringLiteral("&General") : optionalPage);
        QCOMPARE(part(dialog, "boxLineWidth")->isEnabled(), meshOptions);
        QCOMPARE(part(dialog, "buttonMeshColor")->isEnabled(), meshOptions);
        QCOMPARE(part(dialog, "boxLegend")->isEnabled(), legendOption);
        QCOMPARE(tabs->isTabEnabled(1), axisTab);
        for (const char *name : {"ticksGroup", "coordinateColors", "boxDistance", "buttonNumbersFont"})
            QCOMPARE(part(dialog, name)->isEnabled(), axisTab);
        if (pointStyle >= 0)
            QCOMPARE(part<QComboBox>(dialog, "boxPointStyle")->currentIndex(), pointStyle);
        if (style == QLatin1String("cones"))
            QCOMPARE(value(dialog, "boxConeQuality"), double(plot->coneQuality()));

        dialog->showGeneralTab();
        QCOMPARE(tabs->currentIndex(), optionalPage.isEmpty() ? 4 : 5);
        dialog->showTitleTab();
        QCOMPARE(tabs->currentIndex(), 2);
        dialog->showAxisTab();
        QCOMPARE(tabs->currentIndex(), 1);
    }

    void disabledAxisTabCannotBeChosen()
    {
        Plot3DDialog dialog;
        dialog.disableAxesOptions();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTabBar *bar = tabsOf(&dialog)->tabBar();
        QCOMPARE(bar->tabText(1), QStringLiteral("&Axis"));
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        QCOMPARE(bar->currentIndex(), 0);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
        QCOMPARE(bar->currentIndex(), 2);
    }

    void greekLettersGoToTheTitleOfThePageCurrentWhenChosen_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("axisTitle");
        const QString alpha(QChar(0x03B1));
        for (const char *other : {"&Scale", "&Colors", "&General", "Points", "Bars"})
            QTest::newRow(other) << other << "T" << "X";
        QTest::newRow("title") << "&Title" << "T" + alpha << "X";
        QTest::newRow("axis, opened on the title page") << "&Axis" << "T" << "X" + alpha;
    }

    void greekLettersGoToTheTitleOfThePageCurrentWhenChosen()
    {
        QFETCH(QString, page);
        QFETCH(QString, title);
        QFETCH(QString, axisTitle);
        Plot3DDialog dialog;
        dialog.initPointsOptionsStack();
        dialog.showBarsTab(0.1);
        dialog.setTitle("T");
        dialog.setAxesLabels({"X", "Y", "Z"});
        dialog.show();
        dialog.showTitleTab();
        dialog.showLowerGreek();
        auto *chooser = dialog.findChild<SymbolDialog *>();
        QVERIFY(chooser && chooser->isVisible());
        QVERIFY(chooser->windowFlags().testFlag(Qt::Tool));
        choosePage(&dialog, page);
        QPushButton *alpha = nullptr;
        for (QPushButton *button : chooser->findChildren<QPushButton *>()) {
            if (button->text() == QString(QChar(0x03B1)))
                alpha = button;
        }
        QVERIFY(alpha);
        alpha->click();
        QCOMPARE(text(&dialog, "boxTitle"), title);
        QCOMPARE(text(&dialog, "boxAxisTitle"), axisTitle);
    }

    void sourceButtonShowsOnlyWithACaption()
    {
        Plot3DDialog dialog;
        auto *button = part<QPushButton>(&dialog, "buttonWorksheet");
        dialog.customWorksheetBtn(QString());
        QVERIFY(button->isHidden());
        dialog.customWorksheetBtn("&Matrix");
        QVERIFY(!button->isHidden());
        QCOMPARE(button->text(), QStringLiteral("&Matrix"));
    }
};

QTEST_MAIN(TestPlot3DDialog)
#include "tst_Plot3DDialog.moc"
