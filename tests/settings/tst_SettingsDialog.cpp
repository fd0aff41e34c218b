/*
 * Drives a SettingsDialog with simulated mouse and keyboard input and checks what its child
 * widgets show. Qt Test calls init() before and cleanup() after every test function and data row,
 * so each starts with a new dialog on its root page. Widgets are reached by object name through
 * child(), so those names and the page indexes are a contract between dialog and tests. The
 * settings store is shared by the whole run, because its fixture lives as long as the test object.
 */
#include "settings/SettingsDialog.h"
#include "common/TemporarySettings.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

#include <memory>

namespace {

const QStringList categoryViews{"generalListView", "tableListView",   "plot2dListView",
                                "plot3dListView",  "fittingListView", "scriptingListView"};

// Reads column 0 of the model from top to bottom, so the result keeps the row order and repeated
// texts. The view must already have a model.
QStringList rowTexts(const QListView *view)
{
    QStringList texts;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        texts << view->model()->index(row, 0).data().toString();
    return texts;
}

//! Every key of the settings store with its value.
QMap<QString, QVariant> storedValues()
{
    // A new QSettings object sees what another one in this process has just set for the same file.
    // A QMap compares keys and values, so two snapshots differ if a key was added, removed or
    // changed.
    QSettings settings;
    QMap<QString, QVariant> values;
    for (const QString &key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

} // namespace

class TestSettingsDialog : public QObject
{
    Q_OBJECT

private:
    TemporarySettings m_settings;
    std::unique_ptr<QWidget> m_parent;
    // Owned by m_parent through the QObject tree, so it must not be deleted here. It can be used
    // between init() and cleanup().
    SettingsDialog *m_dialog = nullptr;

    template <class Widget>
    Widget *child(const char *name) const
    {
        // Searches all descendants, not just direct children, and gives null if no widget of this
        // type has the name. The callers use the result at once, so every name passed in has to
        // exist in the dialog.
        return m_dialog->findChild<Widget *>(QLatin1String(name));
    }
    QListView *view(const char *name) const { return child<QListView>(name); }
    QStackedWidget *stack() const { return child<QStackedWidget>("stackedWidget"); }
    void doubleClick(QListView *list, int row) const
    {
        // visualRect() answers in viewport coordinates, which is why the clicks go to the viewport
        // and not to the list itself.
        const QPoint centre = list->visualRect(list->model()->index(row, 0)).center();
        // The first click of a double click is an ordinary one, as a user's is.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    }
    void click(QListView *list, int row) const
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualRect(list->model()->index(row, 0)).center());
    }
    bool atTheRoot() const
    {
        // isVisible() also needs every ancestor to be shown, so this can hold only while the
        // dialog is on screen. Index 0 is the root page, and the settings button, which leads back
        // there, is disabled on it.
        return stack()->currentIndex() == 0 && child<QLineEdit>("searchBox")->isVisible()
               && child<QPushButton>("configureButton")->isVisible()
               && !child<QPushButton>("settingsButton")->isEnabled();
    }

private slots:
    void initTestCase() { QVERIFY(m_settings.isValid()); }

    // Shown without its modal loop, kept by a parent as the main window keeps it.
    void init()
    {
        m_parent = std::make_unique<QWidget>();
        m_dialog = new SettingsDialog(m_parent.get());
        m_dialog->setModal(false);
        m_dialog->show();
        // The clicks take their positions from visualRect() and so need the lists laid out; the
        // test waits until the window is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
    }

    void cleanup() { m_parent.reset(); }

    void looksAsTheRootPage()
    {
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Settings"));
        QCOMPARE(m_dialog->minimumSize(), QSize(610, 420));
        QCOMPARE(m_dialog->sizeHint(), QSize(610, 420));
        QVERIFY(atTheRoot());
        QCOMPARE(child<QLineEdit>("searchBox")->placeholderText(), QStringLiteral("Search"));
        QCOMPARE(child<QPushButton>("settingsButton")->text(), QStringLiteral("All Settings"));
        QVERIFY(!child<QPushButton>("settingsButton")->icon().isNull());
        QVERIFY(!child<QPushButton>("configureButton")->icon().isNull());
        // Page 0 is the root, and pages 1 to 3 belong to the three rows of the general list.
        QCOMPARE(stack()->count(), 5);
    }

    void theGeneralListShowsItsThreePages()
    {
        const QListView *general = view("generalListView");
        QCOMPARE(rowTexts(general), (QStringList{"Application", "Application", "Appearance"}));
        const QAbstractItemModel *model = general->model();
        QVERIFY(!model->index(0, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
        QVERIFY(!model->index(1, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
        QVERIFY(model->index(2, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
    }

    void onlyTheGeneralHeadingShows()
    {
        QStringList shown;
        for (const char *label : {"generalLabel", "tableLabel", "plot2dLabel", "plot3dLabel",
                                  "fittingLabel", "scriptingLabel"}) {
            if (child<QLabel>(label)->isVisible())
                shown << QLatin1String(label);
        }
        QCOMPARE(shown, QStringList{"generalLabel"});
        const QListView *placeholders = view("plot2dListView");
        QCOMPARE(placeholders->model()->rowCount(), 7);
        QCOMPARE(rowTexts(placeholders).last(), QStringLiteral("Qt"));
        for (int row = 0; row < 7; ++row)
            QVERIFY(!placeholders->model()
                         ->index(row, 0)
                         .data(Qt::DecorationRole)
                         .value<QIcon>()
                         .isNull());
        // A list's height may settle only when the layout has handled pending events, so the check
        // is repeated until it holds or the time runs out.
        for (const char *empty :
             {"tableListView", "plot3dListView", "fittingListView", "scriptingListView"})
            QTRY_COMPARE(view(empty)->height(), 0);
        QVERIFY(view("generalListView")->height() > 0);
    }

    void doubleClickShowsThePage_data()
    {
        QTest::addColumn<int>("row");
        // The object name of the page's heading, not its text: the application pages use "label",
        // the appearance page "titleLabel".
        QTest::addColumn<QString>("titleLabel");
        QTest::addColumn<QString>("title");

        QTest::newRow("first application page") << 0 << "label"
                                                << "General Application";
        QTest::newRow("second application page") << 1 << "label"
                                                 << "General Application";
        QTest::newRow("appearance page") << 2 << "titleLabel"
                                         << "General Appearance";
    }

    void doubleClickShowsThePage()
    {
        QFETCH(int, row);
        QFETCH(QString, titleLabel);
        QFETCH(QString, title);

        doubleClick(view("generalListView"), row);
        // The root takes index 0, so row 2, the appearance row, opens page 3.
        QCOMPARE(stack()->currentIndex(), row + 1);
        // The search starts at the current page because both application pages have a child called
        // "label"; from the dialog it could find the one on the other page.
        QCOMPARE(stack()->currentWidget()->findChild<QLabel *>(titleLabel)->text(), title);
        QVERIFY(!child<QLineEdit>("searchBox")->isVisible());
        QVERIFY(!child<QPushButton>("configureButton")->isVisible());
        QVERIFY(child<QPushButton>("settingsButton")->isEnabled());

        QTest::mouseClick(child<QPushButton>("settingsButton"), Qt::LeftButton);
        QVERIFY(atTheRoot());
    }

    void aPlaceholderOpensNothing()
    {
        doubleClick(view("plot2dListView"), 3);
        QVERIFY(atTheRoot());
    }

    void oneIconIsSelectedAtATime()
    {
        click(view("generalListView"), 1);
        QCOMPARE(view("generalListView")->selectionModel()->selectedIndexes().size(), 1);
        // Every view has a selection model of its own, so a click in one list does not by itself
        // clear another; the dialog has to do that.
        click(view("plot2dListView"), 4);
        QVERIFY(view("generalListView")->selectionModel()->selectedIndexes().isEmpty());
        const QModelIndexList selected =
            view("plot2dListView")->selectionModel()->selectedIndexes();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().row(), 4);
    }

    void theViewChoicesOnlyMoveTheirCheckMark()
    {
        const QList<QAction *> actions = child<QPushButton>("configureButton")->menu()->actions();
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions.at(0)->text(), QStringLiteral("Tree view"));
        QCOMPARE(actions.at(1)->text(), QStringLiteral("Icon view"));
        QVERIFY(!actions.at(0)->isChecked() && !actions.at(1)->isChecked());
        actions.at(0)->trigger();
        actions.at(1)->trigger();
        // Two triggers in a row leave one mark, on the later choice, so the actions behave as an
        // exclusive pair that starts with neither checked.
        QVERIFY(!actions.at(0)->isChecked());
        QVERIFY(actions.at(1)->isChecked());
        for (const QString &name : categoryViews)
            QCOMPARE(view(qPrintable(name))->viewMode(), QListView::IconMode);
    }

    void theSearchFiltersNothing()
    {
        // "Appear" matches one of the three general rows, so a filter at work would shorten the
        // list to "Appearance".
        QTest::keyClicks(child<QLineEdit>("searchBox"), QStringLiteral("Appear"));
        QCOMPARE(rowTexts(view("generalListView")),
                 (QStringList{"Application", "Application", "Appearance"}));
        QCOMPARE(view("plot2dListView")->model()->rowCount(), 7);
    }

    void thePreviewAloneTakesTheChosenStyle()
    {
        doubleClick(view("generalListView"), 2);
        QWidget *page = stack()->currentWidget();
        auto *styles = page->findChild<QComboBox *>(QStringLiteral("styleComboBox"));
        auto *button = page->findChild<QPushButton *>(QStringLiteral("previewPushButton"));
        // A widget without a style of its own returns the application's style object, so comparing
        // pointers tells whether the widget was given one.
        QStyle *application = QApplication::style();
        QVERIFY(styles->count() > 0);
        QCOMPARE(styles->currentIndex(), 0);
        // The first entry is shown, but the preview keeps the program's style until a choice.
        QCOMPARE(button->style(), application);
        const QString chosen = styles->itemText(styles->count() - 1);
        styles->setCurrentIndex(styles->count() - 1);
        // The combo box entry and the style's object name may differ in case, so both are lowered
        // first.
        QCOMPARE(button->style()->objectName().toLower(), chosen.toLower());
        QCOMPARE(QApplication::style(), application);
        QCOMPARE(page->findChild<QPushButton *>(QStringLiteral("pushButton"))->style(),
                 application);
    }

    void proxyValuesAreNeverSaved()
    {
        QSettings().setValue(QStringLiteral("General/Language"), QStringLiteral("en"));
        const QMap<QString, QVariant> before = storedValues();
        doubleClick(view("generalListView"), 0);
        QWidget *page = stack()->currentWidget();
        QTest::keyClicks(page->findChild<QLineEdit *>(QStringLiteral("proxy_hostname")),
                         QStringLiteral("proxy.lan"));
        page->findChild<QSpinBox *>(QStringLiteral("proxy_port"))->setValue(3128);
        QTest::keyClicks(page->findChild<QLineEdit *>(QStringLiteral("proxy_password")),
                         QStringLiteral("secret"));
        QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("pushButton")),
                          Qt::LeftButton);
        m_dialog->close();
        QCOMPARE(storedValues(), before);

        // Kept for the next showing, on the page last shown.
        m_dialog->show();
        QCOMPARE(stack()->currentWidget(), page);
        QCOMPARE(page->findChild<QLineEdit *>(QStringLiteral("proxy_hostname"))->text(),
                 QStringLiteral("proxy.lan"));
        QCOMPARE(page->findChild<QLineEdit *>(QStringLiteral("proxy_password"))->echoMode(),
                 QLineEdit::Password);
    }
};

// Supplies main() with the QApplication that widgets need. The .moc file is included because a
// class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestSettingsDialog)
#include "tst_SettingsDialog.moc"
