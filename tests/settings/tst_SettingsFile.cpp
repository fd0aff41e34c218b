/*
 * Sends a complete settings file through one run of the main window: the fixture is written to the
 * store, a window reads it and writes the settings again on closing, and the two byte sequences
 * are compared. The temporary store has to exist before the first QSettings access, since the path
 * of the file comes from QSettings.
 */
#include "app/ApplicationWindow.h"
#include "common/TemporarySettings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QScopeGuard>
#include <QSettings>
#include <QStyle>
#include <QtTest>

namespace {

//! The settings file of the fixture, with the program's own folder where it names it.
QByteArray fixture()
{
    QFile file(QStringLiteral(":/settingsfile/Kelvaro.conf"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().replace("@PROGRAM_FOLDER@",
                                  QCoreApplication::applicationDirPath().toUtf8());
}

QByteArray storeFile()
{
    QFile file(QSettings().fileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeStoreFile(const QByteArray &bytes)
{
    const QString fileName = QSettings().fileName();
    QFile file(fileName);
    return QDir().mkpath(QFileInfo(fileName).path()) && file.open(QIODevice::WriteOnly)
           && file.write(bytes) == bytes.size();
}

void closeSaved(ApplicationWindow *window)
{
    const QPointer<ApplicationWindow> alive(window);
    window->savedProject();
    QVERIFY(window->close());
    // The QPointer turns null once the window has been deleted, so the store is read after that.
    QTRY_VERIFY(alive.isNull());
}

} // namespace

class TestSettingsFile : public QObject
{
    Q_OBJECT

private slots:
    // A file that an earlier build wrote, every value away from its default, is read whole and
    // written back byte for byte.
    void storedFileReadsAndWritesTheSame()
    {
        const TemporarySettings settings;
        const QLocale locale;
        const QString style = QApplication::style()->objectName();
        // Building the window can change the process-wide locale and style; both are put back
        // however the test ends.
        const auto restore = qScopeGuard([locale, style] {
            QLocale::setDefault(locale);
            QApplication::setStyle(style);
        });
        const QByteArray stored = fixture();
        QVERIFY(!stored.isEmpty());
        QVERIFY(writeStoreFile(stored));
        auto *window = new ApplicationWindow;
        // Shows that the window took the stored values and did not just leave the file alone.
        QCOMPARE(window->undoLimit(), 25);
        QCOMPARE(window->plot2DSettings().margin, 7);
        closeSaved(window);
        const QByteArray written = storeFile();
        if (written != stored) {
            const QList<QByteArray> expected = stored.split('\n');
            const QList<QByteArray> lines = written.split('\n');
            // value(i) gives an empty line past the end, so a file cut short fails at its first
            // missing line that is not empty.
            for (int i = 0; i < std::max(lines.size(), expected.size()); ++i)
                QCOMPARE(lines.value(i), expected.value(i));
        }
    }
};

QTEST_MAIN(TestSettingsFile)
#include "tst_SettingsFile.moc"
