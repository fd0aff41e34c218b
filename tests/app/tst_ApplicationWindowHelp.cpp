/*
 * Checks how the help action treats a stored, a findable and a missing manual, and what the About
 * dialog shows and how large it may become. Each help test stores a path with startWith(), which
 * also builds the main window, then triggers the action while helper objects record message boxes
 * and answer choosers. File URLs are routed to a recorder, so an opened manual shows up as a list
 * entry. QtTest runs init() and cleanup() around each data row, and a function ending in _data
 * supplies the rows for its namesake.
 */
#include "app/About.h"
#include "app/ApplicationWindow.h"
#include "common/FileDialogAnswer.h"
#include "common/MessageBoxRecorder.h"
#include "common/TemporarySettings.h"
#include "common/UrlRecorder.h"

#include "ui_ApplicationWindow.h"

#include <QDesktopServices>
#include <QLabel>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

// startWith() writes this key, and the tests read it back to see which path the help action left
// behind.
const QString helpKey = QStringLiteral("General/Paths/HelpFile");
// Compared with MessageBoxRecorder::texts(), where one string stands for one box, markup included,
// so a change of wording in the application has to be repeated here.
const QString missingHelp = QStringLiteral(
    "Help Files Not Found!: Please indicate the location of the help file!<br>The manual can be downloaded from "
    "the following internet address:<p><a href = \"https://kelvaro.org/manual/\">https://kelvaro.org/manual/</a></p>");
const QString unableToOpen =
    QStringLiteral("unable to open index.html!: <b>index.html</b> file cannot be opened");

} // namespace

class TestApplicationWindowHelp : public QObject
{
    Q_OBJECT

private:
    // Declared ahead of the window, so it is constructed before it and destroyed after it.
    TemporarySettings m_settings;
    UrlRecorder m_browser;
    std::unique_ptr<ApplicationWindow> m_main;

    // The path is stored before the window is constructed, so it is in place whether the window
    // reads it at startup or only when help is asked for. This is why init() builds no window
    // here.
    void startWith(const QString &helpFile)
    {
        QSettings().setValue(helpKey, helpFile);
        m_main = std::make_unique<ApplicationWindow>();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        // From here on QDesktopServices hands file URLs to the recorder's open slot instead of
        // starting a browser.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_browser, "open");
    }

    void init()
    {
        QSettings().clear();
        m_browser.opened.clear();
    }

    // Runs after a failed test too, so a window never lives on into the next init(), which clears
    // the settings.
    void cleanup() { m_main.reset(); }

    // The notice about missing help files appears even here; what is left out is the folder
    // chooser. The path found is then stored and opened.
    void manualBesideTheProgramIsFoundWithoutAsking()
    {
        QDir program(QCoreApplication::applicationDirPath());
        QVERIFY(program.mkpath(QStringLiteral("manual")));
        // QVERIFY returns from the function on failure, so the removal hangs on a scope guard. A
        // manual left beside the program would be found by folderChoiceThatFindsNoManual(), which
        // relies on there being none.
        const auto removeManual =
            qScopeGuard([&program]() { QDir(program.filePath("manual")).removeRecursively(); });
        const QString manual = program.filePath(QStringLiteral("manual/index.html"));
        QFile file(manual);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        startWith(QString());
        MessageBoxRecorder boxes;
        // Rejecting a dialog keeps an unexpected chooser from blocking the test, and seen()
        // reports afterwards whether one came up.
        const ModalDialogAnswerer chooser([](QDialog *dialog) { dialog->reject(); });
        m_main->ui()->actionHelp->trigger();
        QCOMPARE(boxes.texts(), QStringList{missingHelp});
        QCOMPARE(boxes.boxes.first().icon, QMessageBox::Information);
        QVERIFY(!chooser.seen());
        QCOMPARE(QSettings().value(helpKey).toString(), manual);
        QCOMPARE(m_browser.opened, QList<QUrl>{QUrl::fromLocalFile(manual)});
    }

    void folderChoiceThatFindsNoManual_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<QStringList>("shown");
        // Both rows begin with the notice and end with the failure to open; a folder without the
        // file adds one box between them.
        QTest::newRow("cancelled") << true << QStringList{missingHelp, unableToOpen};
        QTest::newRow("folder without index.html")
            << false
            << QStringList{
                   missingHelp,
                   "index.html File Not Found!: There is no file called <b>index.html</b> in this "
                   "folder.<br>Please choose another folder!",
                   unableToOpen};
    }

    void folderChoiceThatFindsNoManual()
    {
        QFETCH(bool, cancelled);
        QFETCH(QStringList, shown);
        QTemporaryDir empty;
        startWith(QString());
        MessageBoxRecorder boxes;
        // A null path stands for cancelling the chooser, while the other row picks a fresh folder
        // that holds no index.html.
        FileDialogAnswer chooser(cancelled ? QString() : empty.path());
        // Starts as false, so the check below also fails if the callback never runs. The option
        // has to be read inside the callback, while the dialog is open.
        bool foldersOnly = false;
        chooser.beforeAnswer = [&foldersOnly](QFileDialog *dialog) {
            foldersOnly = dialog->testOption(QFileDialog::ShowDirsOnly);
        };
        m_main->ui()->actionHelp->trigger();
        QVERIFY(chooser.answered());
        QCOMPARE(chooser.title, QStringLiteral("Choose the location of the Kelvaro help folder!"));
        QCOMPARE(chooser.directory, QCoreApplication::applicationDirPath());
        QVERIFY(foldersOnly);
        QCOMPARE(boxes.texts(), shown);
        // The unchanged path is stored all the same.
        QVERIFY(QSettings().contains(helpKey));
        // An absent key would also read as an empty string, which is why contains() is checked
        // first.
        QCOMPARE(QSettings().value(helpKey).toString(), QString());
        QVERIFY(m_browser.opened.isEmpty());
    }

    void storedManualOpensAtOnce()
    {
        QTemporaryDir folder;
        const QString manual = folder.filePath(QStringLiteral("index.html"));
        // An empty file is enough, because the test asks only that the path be opened, not that
        // the page have content.
        QFile file(manual);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        startWith(manual);
        MessageBoxRecorder boxes;
        m_main->ui()->actionHelp->trigger();
        QCOMPARE(boxes.texts(), QStringList());
        QCOMPARE(m_browser.opened, QList<QUrl>{QUrl::fromLocalFile(manual)});
    }

    void aboutShowsVersionAndReleaseDate()
    {
        const About dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("About Kelvaro"));
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("versionLabel"))->text(),
                 QStringLiteral("Kelvaro 0.01A-alpha"));
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("releaseDateLabel"))->text(),
                 QStringLiteral("Released: March 10, 2016"));
        QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("authorLabel"))
                    ->text()
                    .startsWith("Original Author: "));
        const auto *credits = dialog.findChild<QTextEdit *>(QStringLiteral("creditsBox"));
        QVERIFY(credits && credits->isReadOnly());
        QVERIFY(credits->toPlainText().startsWith(QLatin1String("Credits")));
    }

    // The width is held at 500 and the height between 450 and 500: asking for 700 x 480 gives 500
    // x 480, and 900 x 900 gives 500 x 500.
    void aboutKeepsItsSizeWithinBounds_data()
    {
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<QSize>("given");
        // A default QSize is invalid, so the test skips resize() and sees the size the dialog
        // takes by itself.
        QTest::newRow("as built") << QSize() << QSize(500, 450);
        QTest::newRow("too large") << QSize(900, 900) << QSize(500, 500);
        QTest::newRow("too small") << QSize(100, 100) << QSize(500, 450);
        QTest::newRow("within") << QSize(700, 480) << QSize(500, 480);
    }

    void aboutKeepsItsSizeWithinBounds()
    {
        QFETCH(QSize, asked);
        QFETCH(QSize, given);
        About dialog;
        dialog.show();
        // The size is compared only once the window is on screen, when showing it can no longer
        // change the layout's first result.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        if (asked.isValid())
            dialog.resize(asked);
        QCOMPARE(dialog.size(), given);
        const auto *logo = dialog.findChild<QLabel *>(QStringLiteral("logoLabel"));
        QVERIFY(logo && !logo->pixmap(Qt::ReturnByValue).isNull());
        // The label may be smaller than the picture but not larger, whereas the pixmap itself has
        // to be exactly 96 x 96.
        QVERIFY(logo->width() <= 96 && logo->height() <= 96);
        QCOMPARE(logo->pixmap(Qt::ReturnByValue).size(), QSize(96, 96));
    }
};

QTEST_MAIN(TestApplicationWindowHelp)
#include "tst_ApplicationWindowHelp.moc"
