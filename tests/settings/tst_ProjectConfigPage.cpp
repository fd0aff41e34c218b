/*
 * Checks the settings page for projects: its form, its label, and how the chosen subwindow
 * visibility is stored and picked up by new projects. The index in the combo box is the stored
 * number, which the page reads when it is built and writes in apply(). The tests share one
 * temporary settings folder, so those that depend on the number store it first.
 */
#include "core/Project.h"
#include "settings/ProjectConfigPage.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

const QString visibilityKey = QStringLiteral("default_mdi_window_visibility");

QComboBox *choices(QWidget *page)
{
    return page->findChild<QComboBox *>(QStringLiteral("default_subwindow_visibility_combobox"));
}

} // namespace

class TestProjectConfigPage : public QObject
{
    Q_OBJECT

private slots:
    // The settings this test writes must not reach tests running beside it.
    void initTestCase()
    {
        QVERIFY(settingsFolder.isValid());
        // Has to run before the first QSettings object is made, since setPath() does not affect
        // existing ones.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
    }

    void pageShowsItsForm()
    {
        ProjectConfigPage page;
        QCOMPARE(page.objectName(), QStringLiteral("ProjectConfigPage"));
        QCOMPARE(page.windowTitle(), QStringLiteral("Form"));
        QCOMPARE(page.size(), QSize(519, 305));
        QVERIFY(page.findChild<QVBoxLayout *>(QStringLiteral("vboxLayout")));
        QVERIFY(page.findChild<QHBoxLayout *>(QStringLiteral("hboxLayout")));
        const auto *label =
            page.findChild<QLabel *>(QStringLiteral("default_subwindow_visibility_label"));
        QCOMPARE(label->text(), QStringLiteral("By default, show the subwindows ..."));
        const QComboBox *box = choices(&page);
        QCOMPARE(box->count(), 3);
        QCOMPARE(box->itemText(0), QStringLiteral("in the current folder"));
        QCOMPARE(box->itemText(1), QStringLiteral("in the current folder and its subfolders"));
        QCOMPARE(box->itemText(2), QStringLiteral("all subwindows in the project"));
        QCOMPARE(box->minimumSize(), QSize(200, 0));
        QCOMPARE(box->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(box->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    }

    void appliedChoiceReachesNewProjects()
    {
        // Starts from 2, so that the later choices of 0 and 1 each change the stored number.
        AbstractAspect::setGlobalSetting(visibilityKey, 2);
        const std::unique_ptr<ConfigPageWidget> page = std::make_unique<ProjectConfigPage>();
        QVERIFY(qobject_cast<ProjectConfigPage *>(page.get()));
        QCOMPARE(choices(page.get())->currentText(),
                 QStringLiteral("all subwindows in the project"));
        choices(page.get())->setCurrentIndex(0);
        page->apply();
        QCOMPARE(AbstractAspect::globalSetting(visibilityKey).toInt(), 0);
        // A fresh Project is made for each check, because the number is the default a project
        // starts with.
        QCOMPARE(Project().mdiWindowVisibility(), 0);
        choices(page.get())->setCurrentIndex(1);
        page->apply();
        QCOMPARE(Project().mdiWindowVisibility(), 1);
    }

    void storedValueOutsideTheChoicesIsKept()
    {
        // The choices have the indexes 0 to 2, so 7 selects none and the box reports -1. apply()
        // must not write that -1 over the stored 7.
        AbstractAspect::setGlobalSetting(visibilityKey, 7);
        ProjectConfigPage page;
        QCOMPARE(choices(&page)->currentIndex(), -1);
        page.apply();
        QCOMPARE(AbstractAspect::globalSetting(visibilityKey).toInt(), 7);
    }

    void pageLabel() { QCOMPARE(ProjectConfigPage::label(), QStringLiteral("General")); }

private:
    // Removes the folder from disk when the test object is destroyed, after the last test.
    QTemporaryDir settingsFolder;
};

QTEST_MAIN(TestProjectConfigPage)
#include "tst_ProjectConfigPage.moc"
