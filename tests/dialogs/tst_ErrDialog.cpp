/*
 * Drives the error bar dialog through its own controls and checks what it sends: one of two
 * overloaded signals, either for errors held in a column or for errors computed from the data.
 * init() builds two fresh worksheets, dialogFor() hands them to a dialog together with the curve
 * names, and the tests then click, choose and compare. Controls are found by object name or by
 * button text, so renaming one of these or rewording a label breaks the lookup. Signals are
 * recorded by spies that are set up before the add step runs.
 */
#include "common/NumbersTable.h"
#include "dialogs/ErrDialog.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

using ColumnOptions = void (ErrDialog::*)(const QString &, const QString &, int);
using ComputedOptions = void (ErrDialog::*)(const QString &, int, const QString &, int);
// A bare &ErrDialog::options is ambiguous because the signal is overloaded. These typed pointers
// pick one overload each: three arguments for a column, four for a computed error.
constexpr ColumnOptions columnOptions = &ErrDialog::options;
constexpr ComputedOptions computedOptions = &ErrDialog::options;

// Matches the whole text, mnemonic ampersand included: "&X Error Bars" is found, "X Error Bars" is
// not. Gives null when no button has the text, which the language change test uses as its check.
QRadioButton *radio(const ErrDialog &dialog, const QString &text)
{
    for (QRadioButton *button : dialog.findChildren<QRadioButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

QComboBox *box(const ErrDialog &dialog, const char *name)
{
    return dialog.findChild<QComboBox *>(QLatin1String(name));
}

QLineEdit *percent(const ErrDialog &dialog)
{
    return dialog.findChild<QLineEdit *>(QStringLiteral("percent"));
}

QStringList items(const QComboBox *combo)
{
    QStringList texts;
    for (int index = 0; index < combo->count(); ++index)
        texts << combo->itemText(index);
    return texts;
}

//! Chooses entry \a index of \a combo as a choice in its list does.
void choose(QComboBox *combo, int index)
{
    // setCurrentIndex() does not emit activated(), which Qt keeps for a user's choice, so the
    // signal is sent by hand. It comes second, when the box already shows the new entry.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

} // namespace

class TestErrDialog : public QObject
{
    Q_OBJECT

private:
    //! Table1 of A, B, C; Table2 of A, B.
    std::unique_ptr<NumbersTable> m_first;
    std::unique_ptr<NumbersTable> m_second;

    // On return the first name in curves is the current curve and the worksheet box has already
    // been set to match it, so tests can compare the boxes at once.
    std::unique_ptr<ErrDialog> dialogFor(const QStringList &curves) const
    {
        auto dialog = std::make_unique<ErrDialog>(nullptr);
        dialog->setCurveNames(curves);
        dialog->setSrcTables({m_first->window, m_second->window});
        return dialog;
    }

private slots:
    void init()
    {
        m_first = std::make_unique<NumbersTable>(QList<QVector<double>>{{1, 2}, {3, 4}, {5, 6}});
        m_second = std::make_unique<NumbersTable>(QList<QVector<double>>{{1, 2}, {3, 4}});
        m_second->window->setName(QStringLiteral("Table2"));
    }

    // The dialogs are local to the test functions and are gone by now, so no dialog outlives the
    // worksheets it was given.
    void cleanup()
    {
        m_first.reset();
        m_second.reset();
    }

    void sourcesEnableTheirFields_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("percentOn");
        QTest::addColumn<bool>("columnsOn");
        // An empty source means that nothing is clicked and the starting state is checked.
        QTest::newRow("at start") << "" << false << true;
        QTest::newRow("percent of data") << "Percent of data (%)" << true << false;
        QTest::newRow("standard deviation") << "Standard Deviation of Data" << false << false;
        QTest::newRow("back to a column") << "Existing column" << false << true;
    }

    void sourcesEnableTheirFields()
    {
        QFETCH(QString, source);
        QFETCH(bool, percentOn);
        QFETCH(bool, columnsOn);
        const std::unique_ptr<ErrDialog> dialog = dialogFor({QStringLiteral("Table1_B")});
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Error Bars"));
        QVERIFY(radio(*dialog, QStringLiteral("Existing column"))->isChecked());
        QVERIFY(radio(*dialog, QStringLiteral("&Y Error Bars"))->isChecked());
        if (!source.isEmpty()) {
            // Percent is clicked first so that the row going back to a column leaves that button
            // and returns. Clicking a button that is already checked would change nothing.
            radio(*dialog, QStringLiteral("Percent of data (%)"))->click();
            radio(*dialog, source)->click();
        }
        // The percent text stays at 5 whichever source is on; the source changes whether the field
        // is enabled.
        QCOMPARE(percent(*dialog)->text(), QStringLiteral("5"));
        QCOMPARE(percent(*dialog)->isEnabled(), percentOn);
        QCOMPARE(box(*dialog, "tables")->isEnabled(), columnsOn);
        QCOMPARE(box(*dialog, "columns")->isEnabled(), columnsOn);
    }

    void addSendsWhatIsChosen_data()
    {
        QTest::addColumn<QString>("curve");
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("xErrors");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("columns");
        //! The arguments of the signal sent, a column's or a computed one's by their count.
        QTest::addColumn<QVariantList>("sent");

        // The last argument is the direction, 1 for Y and 0 for X. The column sent is the
        // worksheet's name, an underscore and the first entry of the column box, here Table2_A and
        // not the curve's own column B.
        QTest::newRow("the curve's own worksheet")
            << "Table2_B"
            << "" << false << "Table2" << QStringList{"A", "B"}
            << QVariantList{"Table2_B", "Table2_A", 1};
        QTest::newRow("a formula's curve opens on the first worksheet")
            << "y=x"
            << "" << true << "Table1" << QStringList{"A", "B", "C"}
            << QVariantList{"y=x", "Table1_A", 0};
        // With no worksheet matched both boxes are empty, so the column argument shrinks to the
        // underscore that joins the two names.
        QTest::newRow("a curve of no worksheet sends no column")
            << "Other_B"
            << "" << false << "" << QStringList() << QVariantList{"Other_B", "_", 1};
        QTest::newRow("a worksheet goes by its whole name with case")
            << "table1_B"
            << "" << false << "" << QStringList() << QVariantList{"table1_B", "_", 1};
        // A computed error sends the curve, 0 for percent or 1 for standard deviation, the percent
        // text, and the direction.
        QTest::newRow("percent of x")
            << "Table1_B"
            << "Percent of data (%)" << true << "Table1" << QStringList{"A", "B", "C"}
            << QVariantList{"Table1_B", 0, "5", 0};
        QTest::newRow("standard deviation sends the percent text too")
            << "Table1_B"
            << "Standard Deviation of Data" << false << "Table1" << QStringList{"A", "B", "C"}
            << QVariantList{"Table1_B", 1, "5", 1};
    }

    void addSendsWhatIsChosen()
    {
        QFETCH(QString, curve);
        QFETCH(QString, source);
        QFETCH(bool, xErrors);
        QFETCH(QString, table);
        QFETCH(QStringList, columns);
        QFETCH(QVariantList, sent);
        // The curve under test is listed first and becomes the current one. The second belongs to
        // Table1, so the Table2 row shows that the worksheet follows the current curve and not the
        // last one.
        const std::unique_ptr<ErrDialog> dialog = dialogFor({curve, QStringLiteral("Table1_C")});
        QCOMPARE(box(*dialog, "tables")->currentText(), table);
        QCOMPARE(items(box(*dialog, "columns")), columns);
        if (!source.isEmpty())
            radio(*dialog, source)->click();
        if (xErrors)
            radio(*dialog, QStringLiteral("&X Error Bars"))->click();
        QSignalSpy byColumn(dialog.get(), columnOptions);
        QSignalSpy computed(dialog.get(), computedOptions);

        dialog->add();
        // Three expected arguments stand for the column signal, four for the computed one. The sum
        // checked next also rules out that both signals went out.
        QSignalSpy &expected = sent.size() == 3 ? byColumn : computed;
        QCOMPARE(byColumn.count() + computed.count(), 1);
        QCOMPARE(expected.count(), 1);
        const QVariantList arguments = expected.first();
        QCOMPARE(arguments.size(), sent.size());
        for (int index = 0; index < sent.size(); ++index)
            QCOMPARE(arguments.at(index).toString(), sent.at(index).toString());
    }

    void addTwiceSendsTwiceAndTheDialogStays()
    {
        const std::unique_ptr<ErrDialog> dialog = dialogFor({QStringLiteral("Table1_B")});
        // The dialog has to be shown, since one never shown would be invisible at the end whatever
        // adding did.
        dialog->show();
        QSignalSpy byColumn(dialog.get(), columnOptions);
        auto *add = dialog->findChild<QPushButton *>(QStringLiteral("buttonAdd"));
        QCOMPARE(add->text(), QStringLiteral("&Add"));
        QVERIFY(add->isDefault());
        add->click();
        add->click();
        QCOMPARE(byColumn.count(), 2);
        QCOMPARE(byColumn.at(0), byColumn.at(1));
        QVERIFY(dialog->isVisible());
    }

    void onlyAChosenWorksheetChangesTheColumns()
    {
        const std::unique_ptr<ErrDialog> dialog =
            dialogFor({QStringLiteral("Table1_B"), QStringLiteral("Table2_B")});
        // The curve now belongs to Table2, yet the worksheet box stays on Table1. Choosing in the
        // worksheet box is what refills the columns, from A, B, C to A, B.
        choose(box(*dialog, "curves"), 1);
        QCOMPARE(box(*dialog, "tables")->currentText(), QStringLiteral("Table1"));
        QCOMPARE(items(box(*dialog, "columns")), (QStringList{"A", "B", "C"}));
        choose(box(*dialog, "tables"), 1);
        QCOMPARE(items(box(*dialog, "columns")), (QStringList{"A", "B"}));
    }

    void aLanguageChangeSetsThePercentAnew()
    {
        const std::unique_ptr<ErrDialog> dialog = dialogFor({QStringLiteral("Table1_B")});
        percent(*dialog)->setText(QStringLiteral("12"));
        // sendEvent() delivers at once and takes no ownership, so the event can live on the stack
        // and the texts are already reset on the next line.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(dialog.get(), &change);
        QCOMPARE(percent(*dialog)->text(), QStringLiteral("5"));
        QVERIFY(radio(*dialog, QStringLiteral("Existing column")));
    }
};

QTEST_MAIN(TestErrDialog)
#include "tst_ErrDialog.moc"
