/*
 * Runs a tool that samples grey levels of a picture along a line and hands them out as a table of
 * columns. A small picture with computable greys is saved once, then drawn and selected on a layer
 * for the tests that need one, so the expected numbers follow from pixel coordinates. record()
 * catches the emitted tables in m_tables, which cleanup() empties after each test. Some tests call
 * the calculation directly; the last two drag the mouse and look at messages and line markers.
 */
#include "common/MessageBoxRecorder.h"
#include "common/ToolLayer.h"
#include "core/column/Column.h"
#include "plot2d/ImageMarker.h"
#include "plot2d/LineProfileTool.h"
#include "widgets/IconLoader.h"

#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The picture's pixel (x, y) has the grey level x + y * y.
QImage picture()
{
    // The largest grey is 29 + 13 * 13 = 198, so no value overflows the 8 bits of a colour
    // channel.
    QImage image(30, 14, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int grey = x + y * y;
            image.setPixel(x, y, qRgb(grey, grey, grey));
        }
    return image;
}

// The layer with picture() drawn at canvas pixel (50, 60), \a scale times its size, and
// selected.
struct PictureLayer : ToolLayer {
    explicit PictureLayer(const QString &fileName, int scale = 1) : ToolLayer({{1}, {1}})
    {
        ImageMarker *marker = layer.addImage(fileName);
        marker->setOrigin(origin);
        // Only the drawn size grows. With scale 2 an image pixel covers 2 x 2 canvas pixels, while
        // the file keeps its 30 x 14.
        marker->setSize(picture().size() * scale);
        // The selection has to stand before a tool is built on the layer, since the tool works on
        // the selected image.
        layer.setSelectedMarker(layer.imageMarkerKeys().last());
    }

    const QPoint origin{50, 60};
};

// Owns its columns and deletes them with itself. Keep it by pointer, because a copy would hold the
// same columns and delete them again.
struct Profile {
    QString name;
    QString label;
    QList<Column *> columns;
    ~Profile() { qDeleteAll(columns); }

    QVector<double> values(int column) const
    {
        QVector<double> result;
        for (int row = 0; row < columns.at(column)->rowCount(); ++row)
            result << columns.at(column)->valueAt(row);
        return result;
    }
};

// The list is captured by reference, so it must outlive the tool, whose destruction ends the
// connection. The lambda takes over the columns.
void record(LineProfileTool *tool, QList<Profile *> &tables)
{
    QObject::connect(tool, &LineProfileTool::createTablePlot,
                     [&tables](const QString &name, const QString &label, QList<Column *> columns) {
                         tables << new Profile{name, label, columns};
                     });
}

} // namespace

class TestLineProfileTool : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        IconLoader::init();
        QLocale::setDefault(QLocale::c());
        QVERIFY(m_folder.isValid());
        // PNG keeps pixels without loss, so the greys read back are exactly those of picture().
        QVERIFY(picture().save(fileName(), "png"));
    }

    // Qt Test calls this after every data row too, which is why a test can count on m_tables
    // starting empty.
    void cleanup()
    {
        qDeleteAll(m_tables);
        m_tables.clear();
    }

    // An even number is raised to the next odd one, so that the pixel itself stays in the middle:
    // 4 gives 5 and 0 gives 1. Around (10, 5) the rows 3 to 7 add 9, 16, 25, 36 and 49, a mean of
    // 27, hence 10 + 27.
    void averagesAnOddNumberOfPixels_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("used");
        QTest::addColumn<int>("acrossY");
        QTest::addColumn<int>("grey");
        // The squares of y - 2 ... y + 2 average 2 above y * y.
        QTest::newRow("4 takes 5") << 4 << 5 << 1 << 10 + 25 + 2;
        QTest::newRow("1 takes the pixel") << 1 << 1 << 1 << 10 + 25;
        QTest::newRow("0 takes the pixel") << 0 << 1 << 1 << 10 + 25;
        // Pixels 9, 10 and 11 of row 5 are 34, 35 and 36, so the mean equals the middle one.
        QTest::newRow("along x") << 3 << 3 << 0 << 10 + 25;
    }

    void averagesAnOddNumberOfPixels()
    {
        QFETCH(int, asked);
        QFETCH(int, used);
        QFETCH(int, acrossY);
        QFETCH(int, grey);
        PictureLayer fixture(fileName());
        LineProfileTool tool(&fixture.layer, asked);
        QCOMPARE(tool.averagePixels(), used);
        QCOMPARE(tool.rtti(), int(PlotToolInterface::LineProfile));
        QCOMPARE(tool.averageImagePixel(picture(), 10, 5, acrossY), grey);
    }

    // The first pixel is not sampled; a picture drawn larger samples its own pixels.
    void horizontalLineGivesARowPerPixel_data()
    {
        QTest::addColumn<int>("scale");
        QTest::newRow("own size") << 1;
        QTest::newRow("twice its size") << 2;
    }

    void horizontalLineGivesARowPerPixel()
    {
        QFETCH(int, scale);
        PictureLayer fixture(fileName(), scale);
        LineProfileTool tool(&fixture.layer, 1);
        record(&tool, m_tables);
        // With scale 2 the line runs from canvas (56, 70) to (76, 70), yet still crosses only
        // image pixels 3 to 13 of row 5.
        tool.calculateLineProfile(fixture.origin + QPoint(3, 5) * scale,
                                  fixture.origin + QPoint(13, 5) * scale);
        QCOMPARE(m_tables.size(), 1);
        const Profile *table = m_tables.first();
        QCOMPARE(table->name, QStringLiteral("Line profile 1"));
        QCOMPARE(table->label, QString());
        QStringList names;
        QList<int> designations;
        for (const Column *column : table->columns) {
            names << column->name();
            designations << int(column->plotDesignation());
        }
        QCOMPARE(names, (QStringList{"pixel", "x", "y", "intensity"}));
        QCOMPARE(designations, (QList<int>{Kelvaro::X, Kelvaro::Y, Kelvaro::Y, Kelvaro::Y}));
        QVector<double> pixel, x, y, grey;
        // Ten rows for pixels 4 to 13, with greys from 29 to 38.
        for (int i = 0; i < 10; ++i) {
            pixel << i;
            x << 4 + i;
            y << 5;
            grey << 4 + i + 25;
        }
        QCOMPARE(table->values(0), pixel);
        QCOMPARE(table->values(1), x);
        QCOMPARE(table->values(2), y);
        QCOMPARE(table->values(3), grey);

        // A second profile is named alike.
        tool.calculateLineProfile(fixture.origin, fixture.origin + QPoint(0, 3) * scale);
        QCOMPARE(m_tables.last()->name, QStringLiteral("Line profile 1"));
        QCOMPARE(m_tables.last()->values(2), (QVector<double>{1, 2, 3}));
    }

    // Leaving out the first pixel leaves nothing here, but a table with its columns is still
    // emitted.
    void zeroLengthGivesNoRows()
    {
        PictureLayer fixture(fileName());
        LineProfileTool tool(&fixture.layer, 1);
        record(&tool, m_tables);
        tool.calculateLineProfile(fixture.origin + QPoint(2, 2), fixture.origin + QPoint(2, 2));
        QCOMPARE(m_tables.size(), 1);
        QCOMPARE(m_tables.first()->columns.first()->rowCount(), 0);
    }

    void dragOutsideThePictureLeavesOnlyTheLine()
    {
        MessageBoxRecorder boxes;
        PictureLayer fixture(fileName());
        auto *tool = new LineProfileTool(&fixture.layer, 1);
        fixture.layer.setActiveTool(tool);
        // Activating the tool clears the selection, so from here on the tool cannot look the
        // picture up there.
        QVERIFY(!fixture.layer.selectedMarkerPtr());
        record(tool, m_tables);
        const QPoint start = fixture.origin + QPoint(2, 2);
        QTest::mousePress(tool, Qt::LeftButton, {}, start);
        // The end is image pixel (102, 2), far past the width of 30.
        QTest::mouseRelease(tool, Qt::LeftButton, {}, start + QPoint(100, 0));
        QCOMPARE(boxes.texts(), QStringList{"Pixel selection warning: Please select the end line "
                                            "point inside the image rectangle!"});
        QVERIFY(m_tables.isEmpty());
        QCOMPARE(fixture.layer.lineMarkerKeys().size(), 1);
        QVERIFY(!fixture.layer.activeTool());
    }

    void withoutAPictureTheReleaseOnlyDrawsTheLine()
    {
        MessageBoxRecorder boxes;
        ToolLayer fixture({{1}, {1}});
        auto *tool = new LineProfileTool(&fixture.layer, 1);
        fixture.layer.setActiveTool(tool);
        // The warning is already there before any mouse event.
        QCOMPARE(boxes.texts(),
                 QStringList{"Pixel selection warning: Please select an image marker first."});
        record(tool, m_tables);
        QTest::mousePress(tool, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(tool, Qt::LeftButton, {}, QPoint(30, 10));
        QVERIFY(m_tables.isEmpty());
        QCOMPARE(fixture.layer.lineMarkerKeys().size(), 1);
    }

private:
    QString fileName() const { return m_folder.filePath(QStringLiteral("picture.png")); }

    QTemporaryDir m_folder;
    // Owned here; record() fills it.
    QList<Profile *> m_tables;
};

QTEST_MAIN(TestLineProfileTool)
#include "tst_LineProfileTool.moc"
