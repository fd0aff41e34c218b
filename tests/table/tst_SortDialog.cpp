/*
 * Drives the sort dialog as a user would, through its combo boxes, buttons and keys, and checks
 * what comes out. Widgets are found by the texts they offer or show, so the tests depend on those
 * texts and not on the dialog's members. The first three tests hand the dialog its columns
 * directly and, where sorting matters, watch its sort signal with a spy. The last one lets a table
 * open its own dialog, answers it from a callback and then checks the sorted cells, the undo stack
 * and the dialog's deletion.
 */
#include "common/ModalDialogAnswerer.h"
#include "common/TableInProject.h"

#include "core/column/Column.h"
#include "table/future_SortDialog.h"
#include "table/future_Table.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The combo box of \a dialog that offers \a item.
QComboBox *boxOffering(const QDialog &dialog, const QString &item)
{
    // The search goes by what a box offers, not by what it shows, so it still finds the same box
    // after a test has changed the choice.
    for (QComboBox *box : dialog.findChildren<QComboBox *>()) {
        if (box->findText(item) >= 0)
            return box;
    }
    return nullptr;
}

QPushButton *button(const QDialog &dialog, const QString &text)
{
    // Texts are compared with their mnemonic, so callers ask for "&Sort", not "Sort".
    for (QPushButton *candidate : dialog.findChildren<QPushButton *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

} // namespace

class TestSortDialog : public QObject
{
    Q_OBJECT

private slots:
    // QSignalSpy keeps arguments as QVariant, so the list type is registered before any spy on
    // sort() is built.
    void initTestCase() { qRegisterMetaType<QList<Column *>>(); }

    void newDialogSortsTogetherAscendingByTheFirstColumn()
    {
        Column a(QStringLiteral("A"), Kelvaro::Numeric);
        Column b(QStringLiteral("B"), Kelvaro::Text);
        future::SortDialog dialog;
        dialog.setColumnsList({&a, &b});
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Sorting Options"));
        QCOMPARE(boxOffering(dialog, "Together")->currentText(), QStringLiteral("Together"));
        QCOMPARE(boxOffering(dialog, "Ascending")->currentText(), QStringLiteral("Ascending"));
        QComboBox *leading = boxOffering(dialog, "B");
        // One entry for each column, the text column included.
        QCOMPARE(leading->count(), 2);
        QCOMPARE(leading->currentText(), QStringLiteral("A"));
        QVERIFY(leading->isEnabled());
        QVERIFY(button(dialog, "&Sort")->isDefault());
    }

    void sortButtonEmitsTheChoices_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("order");
        // Position of the leading column in the list; -1 means that sort() must carry a null
        // column.
        QTest::addColumn<int>("leading");
        QTest::addColumn<bool>("leadingEnabled");
        QTest::addColumn<bool>("ascending");
        QTest::newRow("together by the second") << "Together"
                                                << "Ascending" << 1 << true << true;
        QTest::newRow("descending") << "Together"
                                    << "Descending" << 0 << true << false;
        QTest::newRow("separately") << "Separately"
                                    << "Ascending" << -1 << false << true;
    }

    void sortButtonEmitsTheChoices()
    {
        QFETCH(QString, type);
        QFETCH(QString, order);
        QFETCH(int, leading);
        QFETCH(bool, leadingEnabled);
        QFETCH(bool, ascending);
        Column a(QStringLiteral("A"), Kelvaro::Numeric);
        Column b(QStringLiteral("B"), Kelvaro::Numeric);
        const QList<Column *> columns = {&a, &b};
        future::SortDialog dialog;
        dialog.setColumnsList(columns);
        boxOffering(dialog, "Together")->setCurrentText(type);
        boxOffering(dialog, "Ascending")->setCurrentText(order);
        QComboBox *leadingBox = boxOffering(dialog, "B");
        // For "Separately" the box still gets a real choice, index 0, so a null leading column can
        // come only from the sort type and not from an empty box.
        leadingBox->setCurrentIndex(qMax(leading, 0));
        QCOMPARE(leadingBox->isEnabled(), leadingEnabled);

        QSignalSpy sorts(&dialog, &future::SortDialog::sort);
        dialog.show();
        QTest::mouseClick(button(dialog, "&Sort"), Qt::LeftButton);
        // The second click shows that sorting leaves the dialog open and usable: each click emits
        // once.
        QTest::mouseClick(button(dialog, "&Sort"), Qt::LeftButton);
        QCOMPARE(sorts.count(), 2);
        QVERIFY(dialog.isVisible());
        const QList<QVariant> arguments = sorts.first();
        QCOMPARE(arguments.at(0).value<Column *>(), leading < 0 ? nullptr : columns.at(leading));
        QCOMPARE(arguments.at(1).value<QList<Column *>>(), columns);
        QCOMPARE(arguments.at(2).toBool(), ascending);
    }

    void enterPressesSortAndEscapeCloses()
    {
        Column a(QStringLiteral("A"), Kelvaro::Numeric);
        future::SortDialog dialog;
        dialog.setColumnsList({&a});
        QSignalSpy sorts(&dialog, &future::SortDialog::sort);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The key goes to the dialog, not to a button; Return reaches Sort because that is the
        // default button.
        QTest::keyClick(&dialog, Qt::Key_Return);
        QCOMPARE(sorts.count(), 1);
        QVERIFY(dialog.isVisible());
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
    }

    // The table's own dialog sorts its columns and deletes itself when closed.
    void tableRunsTheDialogOverItsColumns()
    {
        TableInProject fixture(0, 2);
        // The second column is ten times the first. Sorted together, descending by the first, it
        // must read 30, 20, 10, which shows that rows moved as a whole.
        fixture.table->column(0)->replaceValues(0, {3, 1, 2});
        fixture.table->column(1)->replaceValues(0, {30, 10, 20});
        fixture.stack->clear();
        // A QPointer turns null when its object is destroyed, which tells a deleted dialog from
        // one that is merely hidden.
        QPointer<QDialog> shown;
        // Has to exist before sortTable() opens the dialog, as the answer is given while that call
        // is still running.
        ModalDialogAnswerer answerer([&shown](QDialog *dialog) {
            shown = dialog;
            boxOffering(*dialog, "Ascending")->setCurrentText(QStringLiteral("Descending"));
            QTest::mouseClick(button(*dialog, "&Sort"), Qt::LeftButton);
            QTest::mouseClick(button(*dialog, "&Close"), Qt::LeftButton);
        });
        fixture.table->sortTable();
        QVERIFY(answerer.seen());
        QCOMPARE(fixture.table->column(1)->valueAt(0), 30.0);
        QCOMPARE(fixture.table->column(1)->valueAt(2), 10.0);
        // The stack was cleared after filling, so sorting both columns counts as one undo step.
        QCOMPARE(fixture.stack->count(), 1);
        // deleteLater() waits for an event loop, and none runs here, so the pending deletion is
        // delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!shown);
    }
};

QTEST_MAIN(TestSortDialog)
#include "tst_SortDialog.moc"
