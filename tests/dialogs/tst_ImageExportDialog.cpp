/*
 * Checks the save dialog for exported images: its file filters, the options page each filter
 * brings up, and the way settings travel between the dialog and an ImageExportOptions. The tests
 * fill the options first, because the dialog takes its start values from them in its constructor,
 * then drive it through its methods or its child widgets, found by object name. Closing writes the
 * widgets' state back into the same options, which must therefore outlive the dialog. A second
 * dialog built from them shows that the round trip is complete.
 */
#include "dialogs/ImageExportDialog.h"
#include "dialogs/ImageExportOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QtTest>

namespace {

// Indexes of the pages in the advancedOptions stack; they must follow the order in which the
// dialog adds its pages.
const int vectorPage = 0;
const int rasterPage = 1;

// Gives null if no child has both this type and this name. The callers dereference the result at
// once, so renaming a widget in the dialog crashes the test instead of failing a comparison.
template <class Widget>
Widget *part(const QDialog &dialog, const char *name)
{
    return dialog.findChild<Widget *>(QLatin1String(name));
}

QPushButton *toggleOf(const QDialog &dialog)
{
    return part<QPushButton>(dialog, "extensionToggle");
}

int pageOf(const QDialog &dialog)
{
    return part<QStackedWidget>(dialog, "advancedOptions")->currentIndex();
}

} // namespace

class TestImageExportDialog : public QObject
{
    Q_OBJECT

private slots:
    void filtersAreTheWritersFormatsAndTheVectorOnes()
    {
        const QStringList filters = ImageExportDialog::formatFilters();
        QStringList sorted = filters;
        sorted.sort();
        QCOMPARE(filters, sorted);
        // removeDuplicates changes the list it is called on and returns how many entries it
        // dropped, hence the temporary copy and the expected 0.
        QCOMPARE(QStringList(filters).removeDuplicates(), 0);
        for (const char *vector : {"*.eps", "*.pdf", "*.ps", "*.svg"})
            QVERIFY2(filters.contains(QLatin1String(vector)), vector);
        // Formats are compared in lower case, so a filter must be written in lower case even if a
        // plugin reports its format otherwise.
        for (const QByteArray &format : QImageWriter::supportedImageFormats())
            QVERIFY(filters.contains(QStringLiteral("*.") + QString::fromLatin1(format).toLower()));
        // The tiff plugin is part of what the program installs.
        QVERIFY(filters.contains(QStringLiteral("*.tif")));
        QVERIFY(filters.contains(QStringLiteral("*.tiff")));
        ImageExportOptions options;
        ImageExportDialog dialog(nullptr, &options);
        QCOMPARE(dialog.nameFilters(), filters);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Choose a filename to save under"));
        QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog.fileMode(), QFileDialog::AnyFile);
    }

    void pageFollowsTheFilter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("page");
        QTest::newRow("eps") << "*.eps"
                             << "*.eps" << vectorPage;
        QTest::newRow("ps") << "*.ps"
                            << "*.ps" << vectorPage;
        QTest::newRow("pdf") << "*.pdf"
                             << "*.pdf" << vectorPage;
        QTest::newRow("png") << "*.png"
                             << "*.png" << rasterPage;
        QTest::newRow("jpg") << "*.jpg"
                             << "*.jpg" << rasterPage;
        // The settings' default names no filter: the first stays selected.
        QTest::newRow("stored default") << ".png"
                                        << "*.bmp" << rasterPage;
    }

    void pageFollowsTheFilter()
    {
        QFETCH(QString, filter);
        QFETCH(QString, selected);
        QFETCH(int, page);
        ImageExportOptions options;
        ImageExportDialog dialog(nullptr, &options);
        // A text that matches no filter is ignored. The stored default ".png" lacks the asterisk,
        // so the selection remains on "*.bmp", the first of the sorted filters, and its raster
        // page is shown.
        dialog.selectFilter(filter);
        QCOMPARE(dialog.selectedNameFilter(), selected);
        QCOMPARE(pageOf(dialog), page);
        QVERIFY(toggleOf(dialog)->isEnabled());
        QVERIFY(toggleOf(dialog)->isChecked());
    }

    void svgHidesTheOptionsUntilAnotherFilter()
    {
        ImageExportOptions options;
        ImageExportDialog dialog(nullptr, &options);
        dialog.show();
        dialog.selectFilter(QStringLiteral("*.png"));
        QPushButton *toggle = toggleOf(dialog);
        QVERIFY(dialog.extensionWidget()->isVisible());

        // selectNameFilter changes the selection without emitting filterSelected, which Qt sends
        // when the user picks a filter. The test emits it by hand to trigger the dialog's
        // reaction.
        dialog.selectNameFilter(QStringLiteral("*.svg"));
        emit dialog.filterSelected(QStringLiteral("*.svg"));
        QVERIFY(!toggle->isChecked());
        QVERIFY(!toggle->isEnabled());
        QVERIFY(!dialog.extensionWidget()->isVisible());
        // The svg filter does not switch the page; the one used for png stays current behind the
        // hidden options.
        QCOMPARE(pageOf(dialog), rasterPage);

        dialog.selectNameFilter(QStringLiteral("*.eps"));
        emit dialog.filterSelected(QStringLiteral("*.eps"));
        QVERIFY(toggle->isEnabled());
        // Leaving svg makes the toggle usable again but does not reopen the options: it stays
        // unchecked until someone presses it.
        QVERIFY(!toggle->isChecked());
        QCOMPARE(pageOf(dialog), vectorPage);
    }

    void pageEntries()
    {
        ImageExportOptions options;
        ImageExportDialog dialog(nullptr, &options);
        const auto *sizes = part<QComboBox>(dialog, "pageSizeBox");
        QCOMPARE(sizes->count(), 30);
        // The entries' texts are compared literally, including the dash that the A and B sizes
        // have and Letter or Tabloid lack. The lookups with findText below depend on the same
        // spelling.
        QCOMPARE(sizes->itemText(0), QStringLiteral("A0 - 841 x 1189 mm"));
        QCOMPARE(sizes->itemText(19), QStringLiteral("B9 - 45 x 64 mm"));
        QCOMPARE(sizes->itemText(20), QStringLiteral("B10 - 32 x 45 mm"));
        QCOMPARE(sizes->itemText(29), QStringLiteral("Tabloid 279 x 432 mm"));
        // The numbers are the page size ids of the printer.
        QCOMPARE(sizes->itemData(sizes->findText(QStringLiteral("A4 - 210 x 297 mm"))).toInt(),
                 int(QPageSize::A4));
        QCOMPARE(sizes->itemData(sizes->findText(QStringLiteral("Letter 216 x 279 mm"))).toInt(),
                 int(QPageSize::Letter));
        QCOMPARE(sizes->itemData(29).toInt(), int(QPageSize::Tabloid));
        const auto *orientation = part<QComboBox>(dialog, "orientationBox");
        QCOMPARE(orientation->count(), 2);
        QCOMPARE(orientation->itemText(0), QStringLiteral("Portrait"));
        QCOMPARE(orientation->itemData(1).toInt(), int(QPageLayout::Landscape));
    }

    void startPageSize_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("standard");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("pageSize");
        // 30 stands for a custom size and is no entry of the list: the standard page box starts
        // unchecked, the list rests on its first entry, A0, and pageSize() still reports 30.
        QTest::newRow("custom") << 30 << false << "A0 - 841 x 1189 mm" << 30;
        QTest::newRow("A4") << 0 << true << "A4 - 210 x 297 mm" << 0;
        QTest::newRow("Legal") << 3 << true << "Legal 216 x 356 mm" << 3;
        // An unknown number is not treated as custom: the standard page box is checked and the
        // size falls back to A4, whose id is 0 here.
        QTest::newRow("number of no entry") << 77 << true << "A4 - 210 x 297 mm" << 0;
    }

    void startPageSize()
    {
        QFETCH(int, stored);
        QFETCH(bool, standard);
        QFETCH(QString, shown);
        QFETCH(int, pageSize);
        ImageExportOptions options;
        options.exportPageSize = stored;
        ImageExportDialog dialog(nullptr, &options);
        auto *standardPage = part<QCheckBox>(dialog, "standardPageBox");
        const auto *sizes = part<QComboBox>(dialog, "pageSizeBox");
        const auto *orientation = part<QComboBox>(dialog, "orientationBox");
        QCOMPARE(standardPage->isChecked(), standard);
        QCOMPARE(sizes->isEnabled(), standard);
        QCOMPARE(orientation->isEnabled(), standard);
        QCOMPARE(sizes->currentText(), shown);
        QCOMPARE(dialog.pageSize(), pageSize);

        standardPage->click();
        QCOMPARE(sizes->isEnabled(), !standard);
        QCOMPARE(orientation->isEnabled(), !standard);
        // The click flips the box, and pageSize() follows it. Starting from Legal it goes from 3
        // to 30; starting from custom it goes from 30 to the id of the entry on show, A0.
        QCOMPARE(dialog.pageSize(), standard ? 30 : sizes->currentData().toInt());
    }

    void vectorOptionsCanBeDisabled_data()
    {
        QTest::addColumn<bool>("vectorOptions");
        QTest::newRow("graph window") << true;
        QTest::newRow("3D plot") << false;
    }

    void vectorOptionsCanBeDisabled()
    {
        QFETCH(bool, vectorOptions);
        ImageExportOptions options;
        ImageExportDialog dialog(nullptr, &options, vectorOptions);
        dialog.show();
        // A group counts as visible only on the current page of a shown dialog, so an eps filter
        // is needed to bring the vector page up. With vector options switched off the group is
        // still displayed, but greyed out.
        dialog.selectFilter(QStringLiteral("*.eps"));
        const auto *group = part<QGroupBox>(dialog, "vectorOptions");
        QVERIFY(group->isVisible());
        QCOMPARE(group->isEnabled(), vectorOptions);
        // isEnabled does not depend on visibility, so the raster group can be checked while its
        // page is in the background.
        QVERIFY(part<QGroupBox>(dialog, "rasterOptions")->isEnabled());
        // The resolution is shown, never edited.
        QVERIFY(!part<QSpinBox>(dialog, "resolutionBox")->isEnabled());
    }

    void startsFromTheStoredOptions()
    {
        ImageExportOptions options;
        options.imageQuality = 42;
        options.exportResolution = 300;
        options.exportColor = false;
        options.exportKeepAspect = false;
        options.exportOrientation = 0;
        // The last argument is the toggle's start state; false opens the dialog with its options
        // folded away.
        ImageExportDialog dialog(nullptr, &options, true, false);
        dialog.show();
        QCOMPARE(dialog.quality(), 42);
        QCOMPARE(dialog.resolution(), 300);
        QVERIFY(!dialog.inColor());
        QVERIFY(!dialog.keepAspect());
        QCOMPARE(dialog.pageOrientation(), 0);
        QVERIFY(!dialog.isExtended());
        QVERIFY(!dialog.extensionWidget()->isVisible());
    }

    void closingCopiesTheOptionsBack_data()
    {
        QTest::addColumn<bool>("accepted");
        // Both rows expect the same result: the options are written back on cancel as well as on
        // accept.
        QTest::newRow("accepted") << true;
        QTest::newRow("cancelled") << false;
    }

    void closingCopiesTheOptionsBack()
    {
        QFETCH(bool, accepted);
        ImageExportOptions options;
        ImageExportDialog dialog(nullptr, &options);
        dialog.show();
        dialog.selectFilter(QStringLiteral("*.pdf"));
        part<QSpinBox>(dialog, "qualityBox")->setValue(55);
        // The box is disabled for the user, but setValue still works on a disabled widget, and the
        // value is copied back like the others.
        part<QSpinBox>(dialog, "resolutionBox")->setValue(150);
        part<QCheckBox>(dialog, "colorBox")->setChecked(false);
        part<QCheckBox>(dialog, "keepAspectBox")->setChecked(false);
        // pageSize() reports 30 as long as this box is unchecked, so it has to be checked for the
        // Letter size to reach the options.
        part<QCheckBox>(dialog, "standardPageBox")->setChecked(true);
        dialog.setPageSize(int(QPageSize::Letter));
        dialog.setPageOrientation(0);
        toggleOf(dialog)->setChecked(false);
        // QFileDialog declares done as protected while QDialog has it public, hence the cast. The
        // call is virtual and still runs the dialog's own override; calling it directly also
        // avoids the file name checks that accept would make.
        static_cast<QDialog &>(dialog).done(accepted ? QDialog::Accepted : QDialog::Rejected);

        QCOMPARE(options.imageFileTypeFilter, QStringLiteral("*.pdf"));
        QCOMPARE(options.imageQuality, 55);
        QCOMPARE(options.exportResolution, 150);
        QVERIFY(!options.exportColor);
        QVERIFY(!options.exportKeepAspect);
        QCOMPARE(options.exportPageSize, int(QPageSize::Letter));
        QCOMPARE(options.exportOrientation, 0);
        QVERIFY(!options.extendedExportDialog);

        // The next dialog starts where this one ended.
        ImageExportDialog next(nullptr, &options, true, options.extendedExportDialog);
        // The filter is handed over by this call and the toggle's state by the constructor
        // argument, while page size and quality are taken from the options.
        next.selectFilter(options.imageFileTypeFilter);
        QCOMPARE(next.selectedNameFilter(), QStringLiteral("*.pdf"));
        QCOMPARE(next.pageSize(), int(QPageSize::Letter));
        QCOMPARE(next.quality(), 55);
        QVERIFY(!next.isExtended());
    }
};

QTEST_MAIN(TestImageExportDialog)
#include "tst_ImageExportDialog.moc"
