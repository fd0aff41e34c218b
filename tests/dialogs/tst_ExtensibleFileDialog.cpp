/*
 * Checks a file dialog that carries an extra panel with a toggle button to show and hide it, and
 * the project dialog that uses the same panel to ask how a project is opened. The first tests
 * install, replace and remove panels and watch visibility, layout and height. The later ones run
 * exec(), which blocks until the dialog closes, so the answer and extra clicks are arranged
 * beforehand. They then check the result and the signal that reports whether the panel was
 * showing.
 */
#include "common/FileDialogAnswer.h"

#include "dialogs/ExtensibleFileDialog.h"
#include "dialogs/OpenProjectDialog.h"

#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Takes the common base QFileDialog, so it serves both dialogs tested here.
QPushButton *toggleOf(const QFileDialog &dialog)
{
    return dialog.findChild<QPushButton *>(QStringLiteral("extensionToggle"));
}

// A panel tall enough to change the dialog's height.
QWidget *panel(const QString &text)
{
    // Made without a parent. Installing it makes the dialog its parent, which then deletes it, so
    // the tests never do.
    auto *label = new QLabel(text);
    label->setMinimumHeight(120);
    return label;
}

} // namespace

class TestExtensibleFileDialog : public QObject
{
    Q_OBJECT

private slots:
    void nullExtensionHidesTheToggleAndThePanel();
    void installingTheSameExtensionAgainChangesNothing();
    void replacedExtensionNoLongerFollowsTheToggle();
    void createdExtendedShowsThePanelWithoutResizing();
    void togglingRestoresTheHeight();

    void openDialogOffersProjectFilesAndOpensInANewWindow();
    void openDialogReportsTheExtendedStateHoweverItCloses_data();
    void openDialogReportsTheExtendedStateHoweverItCloses();
    void openDialogClosedFromTheTitleBarIsRejected();
    void openDialogWithoutPanelReportsNothing();

private:
    QTemporaryDir m_dir;
};

void TestExtensibleFileDialog::nullExtensionHidesTheToggleAndThePanel()
{
    // Without arguments the dialog starts extended, so the panel shows together with the dialog.
    ExtensibleFileDialog dialog;
    QWidget *options = panel(QStringLiteral("options"));
    dialog.setExtensionWidget(options);
    dialog.show();
    QVERIFY(toggleOf(dialog)->isVisible());
    QVERIFY(options->isVisible());

    dialog.setExtensionWidget(nullptr);
    QVERIFY(!dialog.extensionWidget());
    QVERIFY(!toggleOf(dialog)->isVisible());
    QVERIFY(!options->isVisible());
    // The removed panel stays the dialog's child.
    QCOMPARE(options->parent(), &dialog);
}

void TestExtensibleFileDialog::installingTheSameExtensionAgainChangesNothing()
{
    ExtensibleFileDialog dialog;
    QWidget *options = panel(QStringLiteral("options"));
    dialog.setExtensionWidget(options);
    dialog.show();
    const int items = dialog.layout()->count();
    // Hidden directly and not by the toggle, so that an install that ran again in full would show
    // it and be noticed. The item count likewise reveals a second layout entry.
    options->hide();

    dialog.setExtensionWidget(options);
    QCOMPARE(dialog.layout()->count(), items);
    QVERIFY(!options->isVisible());
    QCOMPARE(dialog.extensionWidget(), options);
}

void TestExtensibleFileDialog::replacedExtensionNoLongerFollowsTheToggle()
{
    ExtensibleFileDialog dialog;
    QWidget *first = panel(QStringLiteral("first"));
    QWidget *second = panel(QStringLiteral("second"));
    dialog.setExtensionWidget(first);
    dialog.show();
    dialog.setExtensionWidget(second);
    QVERIFY(!first->isVisible());
    QVERIFY(second->isVisible());

    QPushButton *toggle = toggleOf(dialog);
    // The toggle goes through a full round, hide and show, because a first panel still connected
    // to it would reappear at the second click.
    toggle->click();
    QVERIFY(!second->isVisible());
    toggle->click();
    QVERIFY(second->isVisible());
    QVERIFY(!first->isVisible());
    // The new panel takes the old one's place, left of the toggle.
    auto *grid = qobject_cast<QGridLayout *>(dialog.layout());
    QVERIFY(grid);
    int row, column, rows, columns;
    grid->getItemPosition(grid->indexOf(toggle), &row, &column, &rows, &columns);
    // Kept aside because the next getItemPosition() call writes into the same variables.
    const int toggleRow = row;
    QCOMPARE(column, grid->columnCount() - 1);
    grid->getItemPosition(grid->indexOf(second), &row, &column, &rows, &columns);
    QCOMPARE(row, toggleRow);
    // The panel starts in the first column of the toggle's row, two rows high, and covers every
    // column but the toggle's. In a grid of four columns it would take 0 to 2, with the toggle in
    // 3.
    QCOMPARE(column, 0);
    QCOMPARE(rows, 2);
    QCOMPARE(columns, grid->columnCount() - 1);
}

void TestExtensibleFileDialog::createdExtendedShowsThePanelWithoutResizing()
{
    ExtensibleFileDialog plain(nullptr, false);
    ExtensibleFileDialog extended(nullptr, true);
    // Compared before a panel is installed: being created extended does not by itself make the
    // dialog larger.
    QCOMPARE(extended.size(), plain.size());
    QVERIFY(extended.isExtended());
    QVERIFY(!plain.isExtended());

    QWidget *options = panel(QStringLiteral("options"));
    extended.setExtensionWidget(options);
    extended.show();
    QVERIFY(QTest::qWaitForWindowExposed(&extended));
    QVERIFY(options->isVisible());
    QVERIFY(toggleOf(extended)->isChecked());
    QCOMPARE(toggleOf(extended)->text(), QStringLiteral("<< &Advanced"));
}

void TestExtensibleFileDialog::togglingRestoresTheHeight()
{
    ExtensibleFileDialog dialog(nullptr, false);
    QWidget *options = panel(QStringLiteral("options"));
    dialog.setExtensionWidget(options);
    dialog.resize(700, 500);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!options->isVisible());
    // Read after the window is exposed, so that it is the size really shown, which the last check
    // has to find again.
    const QSize before = dialog.size();

    toggleOf(dialog)->click();
    QVERIFY(options->isVisible());
    // The dialog grows by the panel's height hint less 44, so a hint of 120 adds 76. The new size
    // may take a few events to settle, hence the retrying compare.
    QTRY_COMPARE(dialog.height(), before.height() + options->sizeHint().height() - 44);
    QCOMPARE(dialog.width(), before.width());
    toggleOf(dialog)->click();
    QVERIFY(!options->isVisible());
    QTRY_COMPARE(dialog.size(), before);
}

void TestExtensibleFileDialog::openDialogOffersProjectFilesAndOpensInANewWindow()
{
    OpenProjectDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Open Project"));
    QCOMPARE(dialog.fileMode(), QFileDialog::ExistingFile);
    QCOMPARE(dialog.nameFilters(),
             QStringList({QStringLiteral("Kelvaro project (*.kvw)"),
                          QStringLiteral("Compressed Kelvaro project (*.kvw.gz)"),
                          QStringLiteral("Backup files (*.kvw~ *.kvw.gz~)"),
                          QStringLiteral("All files (*)")}));
    QCOMPARE(dialog.selectedNameFilter(), dialog.nameFilters().constFirst());
    QComboBox *mode = dialog.openModeBox();
    // The enum values double as indexes into the box, so the order of its entries has to follow
    // the enum.
    QCOMPARE(mode->currentIndex(), int(OpenProjectDialog::NewProject));
    QCOMPARE(mode->itemText(OpenProjectDialog::NewProject), QStringLiteral("New Project Window"));
    QCOMPARE(mode->itemText(OpenProjectDialog::NewFolder), QStringLiteral("New Folder"));

    // Every filter leaves the choice available.
    dialog.show();
    dialog.selectNameFilter(dialog.nameFilters().at(2));
    // selectNameFilter() does not send this signal, which Qt emits when a user picks a filter, so
    // it is sent by hand. Index 2 is the filter for backup files.
    emit dialog.filterSelected(dialog.nameFilters().at(2));
    QVERIFY(toggleOf(dialog)->isEnabled());
    QVERIFY(mode->isVisible());
}

// An empty file name stands for cancelling. The state reported at the end is the starting one,
// flipped if the toggle was clicked: extended and toggled gives false, not extended and toggled
// gives true.
void TestExtensibleFileDialog::openDialogReportsTheExtendedStateHoweverItCloses_data()
{
    QTest::addColumn<bool>("extended");
    QTest::addColumn<bool>("toggled");
    QTest::addColumn<QString>("file");
    QTest::newRow("cancelled as created") << true << false << QString();
    QTest::newRow("cancelled after hiding") << true << true << QString();
    QTest::newRow("cancelled after showing") << false << true << QString();
    QTest::newRow("opened as created") << false << false << QStringLiteral("a.kvw");
    QTest::newRow("opened after hiding") << true << true << QStringLiteral("a.kvw");
}

void TestExtensibleFileDialog::openDialogReportsTheExtendedStateHoweverItCloses()
{
    QFETCH(bool, extended);
    QFETCH(bool, toggled);
    QFETCH(QString, file);
    // The dialog accepts existing files, so the one to be opened is created first, empty.
    QFile project(m_dir.filePath(QStringLiteral("a.kvw")));
    QVERIFY(project.open(QIODevice::WriteOnly));
    project.close();

    OpenProjectDialog dialog(nullptr, extended);
    dialog.setDirectory(m_dir.path());
    QSignalSpy closed(&dialog, &OpenProjectDialog::closedExtended);
    // Queued with a zero timer because exec() does not return until the dialog is closed; the
    // click runs inside its event loop.
    if (toggled)
        QTimer::singleShot(0, toggleOf(dialog), &QPushButton::click);
    const FileDialogAnswer answer(file);
    const int result = dialog.exec();
    QVERIFY(answer.answered());
    QCOMPARE(result, int(file.isEmpty() ? QDialog::Rejected : QDialog::Accepted));
    QCOMPARE(closed.count(), 1);
    QCOMPARE(closed.at(0).at(0).toBool(), extended != toggled);
}

void TestExtensibleFileDialog::openDialogClosedFromTheTitleBarIsRejected()
{
    OpenProjectDialog dialog(nullptr, true);
    QSignalSpy closed(&dialog, &OpenProjectDialog::closedExtended);
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    // Closing the window has to count as a rejection, sent once, and still report the panel's
    // state, which is true as nothing toggled it.
    const ModalDialogAnswerer answer([](QDialog *shown) { shown->close(); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(answer.seen());
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(closed.count(), 1);
    QCOMPARE(closed.at(0).at(0).toBool(), true);
}

void TestExtensibleFileDialog::openDialogWithoutPanelReportsNothing()
{
    // As the append command uses it.
    OpenProjectDialog dialog(nullptr, false);
    // Removing the panel also silences the report: closedExtended is not sent, however the state
    // was at creation.
    dialog.setExtensionWidget(nullptr);
    QSignalSpy closed(&dialog, &OpenProjectDialog::closedExtended);
    const FileDialogAnswer answer;
    dialog.exec();
    QVERIFY(answer.answered());
    QVERIFY(closed.isEmpty());
    QVERIFY(!toggleOf(dialog)->isVisible());
}

QTEST_MAIN(TestExtensibleFileDialog)
#include "tst_ExtensibleFileDialog.moc"
