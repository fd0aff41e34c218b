/*
 * Checks how IconLoader turns a name and a mode into an icon: which folder it searches, which file
 * serves each size, what it keeps and what it reports. The loader's state is static, so the init()
 * slot refills its lists and resets the luma before each test function and data row, and a test
 * may change them freely. DebugOutput gathers the messages in a static list that is emptied at the
 * same point. The tests tell which file was picked by the colour of the icon or by its presence in
 * a single folder.
 */
#include "widgets/IconLoader.h"

#include <QtTest>

namespace {

// Collects what the program writes to its debug output while it lives.
class DebugOutput
{
public:
    // The handler is global to the process, so the former one is kept for the destructor to put
    // back. Nested collectors must therefore end in reverse order.
    DebugOutput() { previous = qInstallMessageHandler(&DebugOutput::collect); }
    ~DebugOutput() { qInstallMessageHandler(previous); }

    // Static because a message handler is a plain function with no object to write to. The lines
    // outlive the collector and stay until init() clears them.
    static QStringList lines;

private:
    // The message type is dropped, so the tests compare texts alone.
    static void collect(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        lines << message;
    }

    QtMessageHandler previous;
};

QStringList DebugOutput::lines;

// For size 16 this reads pixel (8, 8). The size must be one the icon can deliver, since QIcon may
// return a smaller pixmap and the point would then be off centre or outside.
QRgb centreOf(const QIcon &icon, int size)
{
    return icon.pixmap(size, size).toImage().pixel(size / 2, size / 2);
}

const QRgb red = qRgb(255, 0, 0);
const QRgb blue = qRgb(0, 0, 255);

} // namespace

class TestIconLoader : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        IconLoader::init();
        // Zero selects the dark folder, the starting point for the tests that set no luma.
        IconLoader::paletteLuma = 0;
        DebugOutput::lines.clear();
    }

    void initFillsSizesAndFolders()
    {
        QCOMPARE(IconLoader::iconSizes, (QList<int>{16, 22, 24, 32, 48, 64, 96, 128}));
        QCOMPARE(IconLoader::themeFolders,
                 (QStringList{":icons/dark", ":icons/light", ":icons/common"}));
        // A further call must replace the lists, not add to them: eight sizes and three folders,
        // not sixteen and six.
        IconLoader::init();
        QCOMPARE(IconLoader::iconSizes.size(), 8);
        QCOMPARE(IconLoader::themeFolders.size(), 3);
    }

    void themeFollowsLuma_data()
    {
        QTest::addColumn<int>("luma");
        QTest::addColumn<bool>("found");
        // The limit lies between 99 and 100. The icon is found only under a light luma, so finding
        // it shows which folder was searched.
        QTest::newRow("99 is dark") << 99 << false;
        QTest::newRow("100 is light") << 100 << true;
        QTest::newRow("0 is dark") << 0 << false;
        QTest::newRow("255 is light") << 255 << true;
    }

    void themeFollowsLuma()
    {
        QFETCH(int, luma);
        QFETCH(bool, found);
        IconLoader::paletteLuma = luma;
        const DebugOutput output;
        const QIcon icon = IconLoader::load(QStringLiteral("test-light-only"), IconLoader::Themed);
        QCOMPARE(!icon.isNull(), found);
        const QStringList expected =
            found ? QStringList()
                  : QStringList{QStringLiteral("Couldn't load icon \"test-light-only\"")};
        QCOMPARE(DebugOutput::lines, expected);
    }

    void eachSizeTakesItsOwnFile()
    {
        const QIcon icon = IconLoader::load(QStringLiteral("test-svg16-png22"), IconLoader::Themed);
        QVERIFY(!icon.isNull());
        // Blue at 16 and red at 22 show that two files feed one icon, and that neither is scaled
        // to serve the other size.
        QCOMPARE(centreOf(icon, 16), blue);
        QCOMPARE(centreOf(icon, 22), red);
    }

    void pngWinsOverSvgOfTheSameSize()
    {
        const QIcon icon = IconLoader::load(QStringLiteral("test-png-and-svg"), IconLoader::Common);
        // A single entry means the second file for size 16 added nothing; the colour then tells
        // which of the two was taken.
        QCOMPARE(icon.availableSizes(), (QList<QSize>{QSize(16, 16)}));
        QCOMPARE(centreOf(icon, 16), red);
    }

    void commonIconsIgnoreTheTheme()
    {
        for (const int luma : {0, 200}) {
            IconLoader::paletteLuma = luma;
            QVERIFY(
                !IconLoader::load(QStringLiteral("test-png-and-svg"), IconLoader::Common).isNull());
            // The same name fails as a themed icon under both lumas, so a themed load does not
            // fall back on the common folder.
            QVERIFY(
                IconLoader::load(QStringLiteral("test-png-and-svg"), IconLoader::Themed).isNull());
        }
    }

    // Each icon is looked for and read once, since a worksheet header asks for the icons of
    // its sections over and over; a change of theme forgets the icons kept.
    void loadedIconsAreKeptUntilTheThemeChanges()
    {
        const QString name = QStringLiteral("number-type");
        const QIcon dark = IconLoader::load(name, IconLoader::Themed);
        QVERIFY(!dark.isNull());
        // Copies of a QIcon share their cache key, so an equal key means the kept icon came back
        // instead of one read anew.
        QCOMPARE(IconLoader::load(name, IconLoader::Themed).cacheKey(), dark.cacheKey());
        IconLoader::paletteLuma = 200;
        const QIcon light = IconLoader::load(name, IconLoader::Themed);
        QVERIFY(light.cacheKey() != dark.cacheKey());
        QCOMPARE(IconLoader::load(name, IconLoader::Themed).cacheKey(), light.cacheKey());
        IconLoader::paletteLuma = 0;
        const QIcon darkAgain = IconLoader::load(name, IconLoader::Themed);
        // Back at luma 0 the key is new but the pixels are the same: the first dark icon was
        // forgotten and its file read again.
        QVERIFY(darkAgain.cacheKey() != dark.cacheKey());
        QCOMPARE(darkAgain.pixmap(16).toImage(), dark.pixmap(16).toImage());
    }

    void emptyNameWarnsOnce()
    {
        const DebugOutput output;
        QVERIFY(IconLoader::load(QString(), IconLoader::Themed).isNull());
        // Just one line: a null name ends the load before the "Couldn't load icon" message.
        QCOMPARE(DebugOutput::lines, QStringList{QStringLiteral("Icon name is null")});
    }

    void unknownModeFindsNothing()
    {
        const DebugOutput output;
        QVERIFY(
            IconLoader::load(QStringLiteral("test-png-and-svg"), IconLoader::IconMode(7)).isNull());
        // An unknown mode does not end the load at once. It is reported first, and the ordinary
        // failure message follows.
        QCOMPARE(DebugOutput::lines,
                 (QStringList{QStringLiteral("Unknown IconMode"),
                              QStringLiteral("Couldn't load icon \"test-png-and-svg\"")}));
    }

    void nothingLoadsBeforeInit()
    {
        // Empty lists put the loader in the state of a program that has not called init(). The
        // init() slot fills them again for the next test.
        IconLoader::iconSizes.clear();
        IconLoader::themeFolders.clear();
        const DebugOutput output;
        QVERIFY(IconLoader::load(QStringLiteral("test-png-and-svg"), IconLoader::Common).isNull());
        QCOMPARE(DebugOutput::lines,
                 QStringList{QStringLiteral("Couldn't load icon \"test-png-and-svg\"")});
    }

    void programIconsExistInBothThemes_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"number-type", "text-type", "edit-cut", "edit-copy", "edit-paste",
                                 "edit-delete-selection"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void programIconsExistInBothThemes()
    {
        QFETCH(QString, name);
        for (const int luma : {0, 255}) {
            IconLoader::paletteLuma = luma;
            const QIcon icon = IconLoader::load(name, IconLoader::Themed);
            QVERIFY(!icon.isNull());
            // A QIcon that is not null may still have nothing to draw, so the pixmaps are
            // requested to prove that files were read.
            QVERIFY(!icon.pixmap(16, 16).isNull());
            QVERIFY(!icon.pixmap(22, 22).isNull());
        }
    }
};

QTEST_MAIN(TestIconLoader)
#include "tst_IconLoader.moc"
