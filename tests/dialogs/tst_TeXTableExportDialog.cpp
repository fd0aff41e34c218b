/*
 * Checks the option panel that a save dialog for TeX tables carries and the settings it hands
 * back. Each test builds and shows its own dialog, finds the panel's buttons by object name and
 * reads the outcome through texTableSettings(), so no choice carries over from one test to the
 * next. The settings are read while the dialog is still open, without a file being chosen.
 */
#include "dialogs/TeXTableExportDialog.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

class TestTeXTableExportDialog : public QObject
{
    Q_OBJECT

private slots:
    void newDialogShowsTheDefaults();
    void settingsFollowThePanel_data();
    void settingsFollowThePanel();
    void alignmentButtonsExcludeEachOther();
};

void TestTeXTableExportDialog::newDialogShowsTheDefaults()
{
    TeXTableExportDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("TeX table export dialog"));
    QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
    // A child widget counts as visible only once its window is shown, so this has to come before
    // the extension is queried.
    dialog.show();
    QVERIFY(dialog.extensionWidget()->isVisible());
    QVERIFY(dialog.isExtended());
    QCOMPARE(dialog.findChild<QCheckBox *>(QStringLiteral("captionCheckBox"))->text(),
             QStringLiteral("Table caption"));
    QCOMPARE(dialog.findChild<QCheckBox *>(QStringLiteral("labelsCheckBox"))->text(),
             QStringLiteral("Table labes"));
    const TeXTableSettings settings = dialog.texTableSettings();
    QCOMPARE(settings.with_caption, false);
    QCOMPARE(settings.with_labels, false);
    // With no button clicked the value is 1; the data rows below get 0 from leftButton and 2 from
    // rightButton.
    QCOMPARE(settings.columns_alignment, 1);
}

void TestTeXTableExportDialog::settingsFollowThePanel_data()
{
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<bool>("caption");
    QTest::addColumn<bool>("labels");
    QTest::addColumn<int>("alignment");
    // Each row clicks one button on a fresh dialog, so the other columns keep their defaults: this
    // one expects true, false and 1.
    QTest::newRow("caption") << QStringLiteral("captionCheckBox") << true << false << 1;
    QTest::newRow("labels") << QStringLiteral("labelsCheckBox") << false << true << 1;
    QTest::newRow("left") << QStringLiteral("leftButton") << false << false << 0;
    QTest::newRow("right") << QStringLiteral("rightButton") << false << false << 2;
}

void TestTeXTableExportDialog::settingsFollowThePanel()
{
    QFETCH(QString, clicked);
    QFETCH(bool, caption);
    QFETCH(bool, labels);
    QFETCH(int, alignment);
    TeXTableExportDialog dialog;
    dialog.show();
    // QAbstractButton is the common base of check boxes and radio buttons, so one lookup serves
    // both. An unknown name gives null and ends the row at the next line.
    auto *button = dialog.findChild<QAbstractButton *>(clicked);
    QVERIFY(button);
    button->click();
    const TeXTableSettings settings = dialog.texTableSettings();
    QCOMPARE(settings.with_caption, caption);
    QCOMPARE(settings.with_labels, labels);
    QCOMPARE(settings.columns_alignment, alignment);
}

void TestTeXTableExportDialog::alignmentButtonsExcludeEachOther()
{
    TeXTableExportDialog dialog;
    dialog.show();
    const QStringList names{QStringLiteral("leftButton"), QStringLiteral("centerButton"),
                            QStringLiteral("rightButton")};
    for (const QString &chosen : names) {
        // All three states are read again after each click: once rightButton is clicked they must
        // be false, false, true.
        dialog.findChild<QRadioButton *>(chosen)->click();
        for (const QString &name : names)
            QCOMPARE(dialog.findChild<QRadioButton *>(name)->isChecked(), name == chosen);
    }
}

QTEST_MAIN(TestTeXTableExportDialog)
#include "tst_TeXTableExportDialog.moc"
