/*
 * Checks which translation files the main window uses at start and which of its texts change when
 * the language is switched. Each test runs in a new, empty working directory that init() enters
 * and cleanup() leaves, so a folder "translations" exists there only if the test makes one.
 * startIn() stores the language in the settings before it builds the window, because the window
 * takes its first language from there. The German and French checks need the .qm files in the
 * folder beside the test program.
 */
#include "app/ApplicationWindow.h"
#include "common/TemporarySettings.h"
#include "project/FolderListView.h"

#include "ui_ApplicationWindow.h"

#include <QAction>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <memory>

namespace {

//! The titles of the entries that open the analysis and quick-fit submenus.
QStringList submenuTitles(const ApplicationWindow &main)
{
    // Keep this order in step with englishSubmenus and germanSubmenus: the lists are compared
    // position by position.
    return {main.translateMenuID->text(), main.smoothMenuID->text(), main.filterMenuID->text(),
            main.fitExpMenuID->text(), main.multiPeakMenuID->text()};
}

// These are the source texts, so they are expected both for "en" and for a language that has no
// files.
const QStringList englishSubmenus = {"&Translate", "&Smooth", "&FFT Filter",
                                     "Fit E&xponential Decay", "Fit &Multi-Peak"};
const QStringList germanSubmenus = {"&Verschieben", "&Glätten", "&FFT-Filter",
                                    "E&xponentieller Zerfall", "&Mehrere Peaks"};

QStringList headers(const QTreeWidget &view)
{
    QStringList texts;
    for (int column = 0; column < view.columnCount(); ++column)
        texts << view.headerItem()->text(column);
    return texts;
}

QString toolkitCancel()
{
    // translate() returns the source text when no installed translator knows it, so "Cancel" means
    // that no translation of the toolkit's own texts is in force. Context and text must both match
    // the entry in Qt's catalogue.
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

QString besideTheProgram()
{
    // An absolute path, so it still holds after init() has changed the working directory.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
}

} // namespace

class TestApplicationWindowLanguages : public QObject
{
    Q_OBJECT

private:
    TemporarySettings m_settings;
    // Held by pointer so that every test gets a new directory and cleanup() can delete the old
    // one.
    std::unique_ptr<QTemporaryDir> m_workingDir;
    QString m_startDir;

    // The returned pointer is owned by the test, so the window is destroyed when the test function
    // ends, even after a failed check, and before cleanup() takes the working directory away.
    std::unique_ptr<ApplicationWindow> startIn(const QString &language)
    {
        QSettings().setValue(QStringLiteral("General/Language"), language);
        return std::make_unique<ApplicationWindow>();
    }

private slots:
    void initTestCase() { m_startDir = QDir::currentPath(); }

    void init()
    {
        m_workingDir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_workingDir->isValid());
        QVERIFY(QDir::setCurrent(m_workingDir->path()));
    }

    void cleanup()
    {
        // Leave the directory before deleting it: some platforms refuse to remove the current
        // directory of a running process.
        QDir::setCurrent(m_startDir);
        m_workingDir.reset();
    }

    void filesBesideTheProgramWhenTheWorkingDirectoryHasNone()
    {
        // The folder exists but is empty, which must not be enough for it to be chosen.
        QVERIFY(QDir().mkdir(QStringLiteral("translations")));
        const auto main = startIn(QStringLiteral("de"));
        QCOMPARE(main->qmPath(), besideTheProgram());
        QCOMPARE(main->locales(), (QStringList{"de", "en", "fr"}));
        QCOMPARE(submenuTitles(*main), germanSubmenus);
        QCOMPARE(toolkitCancel(), QStringLiteral("Abbrechen"));
        QCOMPARE(main->windowTitle(), QStringLiteral("Kelvaro - unbenannt"));
    }

    void filesOfTheWorkingDirectoryComeFirst()
    {
        QVERIFY(QDir().mkpath(QStringLiteral("translations/qt")));
        // The German file is stored under another code. German texts for "pt_BR" can then only
        // come from this copy, and the code with an underscore of its own must be read whole from
        // the file name.
        QVERIFY(QFile::copy(besideTheProgram() + QStringLiteral("/Kelvaro_de.qm"),
                            QStringLiteral("translations/Kelvaro_pt_BR.qm")));
        QVERIFY(QFile::copy(besideTheProgram() + QStringLiteral("/qt/qt_de.qm"),
                            QStringLiteral("translations/qt/qt_pt_BR.qm")));
        const auto main = startIn(QStringLiteral("pt_BR"));
        QCOMPARE(main->qmPath(), QStringLiteral("./translations"));
        // "de" and "fr" are missing, so the two folders are not merged. "en" is listed although no
        // file for it was copied.
        QCOMPARE(main->locales(), (QStringList{"en", "pt_BR"}));
        QCOMPARE(submenuTitles(*main), germanSubmenus);
        QCOMPARE(toolkitCancel(), QStringLiteral("Abbrechen"));
    }

    void aLanguageWithoutFilesShowsTheSourceTexts()
    {
        const auto main = startIn(QStringLiteral("it"));
        // The requested code is kept as the current language even though nothing could be loaded
        // for it.
        QCOMPARE(main->appLanguage(), QStringLiteral("it"));
        QCOMPARE(submenuTitles(*main), englishSubmenus);
        QCOMPARE(toolkitCancel(), QStringLiteral("Cancel"));
    }

    void switchingSetsTheWindowsOwnTextsAgain()
    {
        const auto main = startIn(QStringLiteral("en"));
        const Ui_ApplicationWindow *ui = main->ui();
        QCOMPARE(submenuTitles(*main), englishSubmenus);
        QCOMPARE(main->multiPeakMenu->title(), QStringLiteral("Fit &Multi-Peak"));

        main->switchToLanguage(QStringLiteral("de"));
        QCOMPARE(main->appLanguage(), QStringLiteral("de"));
        QCOMPARE(submenuTitles(*main), germanSubmenus);
        QCOMPARE(headers(*main->windowListView()),
                 (QStringList{"Bezeichnung", "Typ", "Ansicht", "Erstellt", "Beschriftung"}));
        QCOMPARE(main->explorerWindow()->windowTitle(), QStringLiteral("Projektübersicht"));
        QCOMPARE(main->findChild<QToolBar *>(QStringLiteral("graph_3D_tools"))->windowTitle(),
                 QStringLiteral("3D-Fläche"));
        QCOMPARE(main->menuBar()->actions().first()->text(), QStringLiteral("&Datei"));
        QCOMPARE(main->menuBar()->actions().last()->text(), QStringLiteral("&Hilfe"));
        QCOMPARE(main->actionDifferentiate->text(), QStringLiteral("&Differenzieren"));
        QCOMPARE(toolkitCancel(), QStringLiteral("Abbrechen"));
        // The form's entries keep the language they were built in.
        QCOMPARE(ui->menuNew->title(), QStringLiteral("&New"));
        QCOMPARE(ui->actionOpenKvw->text(), QStringLiteral("&Open..."));

        // Going back has to undo both translations, that of the program and that of the toolkit.
        main->switchToLanguage(QStringLiteral("en"));
        QCOMPARE(submenuTitles(*main), englishSubmenus);
        QCOMPARE(headers(*main->windowListView()),
                 (QStringList{"Name", "Type", "View", "Created", "Label"}));
        QCOMPARE(main->menuBar()->actions().first()->text(), QStringLiteral("&File"));
        QCOMPARE(main->actionDifferentiate->text(), QStringLiteral("&Differentiate"));
        QCOMPARE(toolkitCancel(), QStringLiteral("Cancel"));
    }

    void switchingByPosition()
    {
        const auto main = startIn(QStringLiteral("en"));
        // The cast picks the overload that takes a position in locales() rather than a code.
        main->switchToLanguage(int(main->locales().indexOf(QStringLiteral("fr"))));
        QCOMPARE(main->appLanguage(), QStringLiteral("fr"));
        QCOMPARE(main->translateMenuID->text(), QStringLiteral("&Translater"));
        // Loading another language replaces what the translator held.
        QCOMPARE(main->smoothMenuID->text(), QStringLiteral("&Smooth"));
    }

    void switchesThatChangeNothing_data()
    {
        // A QVariant column lets one table hold codes and positions; the type stored in a row
        // decides below which overload is called.
        QTest::addColumn<QVariant>("language");
        QTest::newRow("the current language") << QVariant(QStringLiteral("de"));
        QTest::newRow("an unlisted code") << QVariant(QStringLiteral("it"));
        QTest::newRow("a code differing in case") << QVariant(QStringLiteral("DE"));
        QTest::newRow("a position before the list") << QVariant(-1);
        // The list is "de", "en", "fr", so 0 to 2 are valid, and -1 and 3 are the nearest
        // positions outside it.
        QTest::newRow("a position past the list") << QVariant(3);
    }

    void switchesThatChangeNothing()
    {
        QFETCH(QVariant, language);
        const auto main = startIn(QStringLiteral("de"));
        // A retranslation would set the entry's title again.
        main->translateMenuID->setText(QStringLiteral("unchanged"));
        if (language.type() == QVariant::Int)
            main->switchToLanguage(language.toInt());
        else
            main->switchToLanguage(language.toString());
        QCOMPARE(main->appLanguage(), QStringLiteral("de"));
        QCOMPARE(main->translateMenuID->text(), QStringLiteral("unchanged"));
        // This entry was left alone and must still be German, which shows that the translation
        // loaded at start was not dropped either.
        QCOMPARE(main->smoothMenuID->text(), QStringLiteral("&Glätten"));
    }
};

QTEST_MAIN(TestApplicationWindowLanguages)
#include "tst_ApplicationWindowLanguages.moc"
