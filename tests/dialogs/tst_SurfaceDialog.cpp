/*
 * Checks how the surface dialog validates its six limits and its formula, reports errors, and
 * passes accepted values on through its options signal. Most tests fill the fields by object name,
 * call accept() directly without showing the dialog, and read the result from signal spies and
 * recorded message boxes. Others follow formulas into the main window's list of remembered ones.
 * Dialogs from newDialog() delete themselves on closing, so the tests hold them in a QPointer and
 * ask staysOpen() whether they survived.
 */
#include "app/ApplicationWindow.h"
#include "common/MessageBoxRecorder.h"
#include "dialogs/SurfaceDialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {

// Start and end alternate for x, y and z, in the order of the options signal: the field at index i
// arrives as argument i + 1, since argument 0 is the formula.
const char *const limitNames[6] = {"boxXFrom", "boxXTo",   "boxYFrom",
                                   "boxYTo",   "boxZFrom", "boxZTo"};

QComboBox *functionBox(const SurfaceDialog *dialog)
{
    return dialog->findChild<QComboBox *>(QStringLiteral("boxFunction"));
}

//! A dialog as the main window opens it: deleting itself once closed.
SurfaceDialog *newDialog(QWidget *parent = nullptr)
{
    auto *dialog = new SurfaceDialog(parent);
    // Closing deletes through deleteLater(), so the object outlives accept() until the posted
    // deletion is delivered.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    return dialog;
}

//! Whether \a dialog is still there once the deletions it asked for have run.
bool staysOpen(const QPointer<SurfaceDialog> &dialog)
{
    // No event loop runs between the test's steps, so the pending deletions have to be delivered
    // by hand. The null receiver covers all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return !dialog.isNull();
}

// Enters a formula the way a user would, leaving the limits at the dialog's defaults. The dialog
// is given the remembered formulas first, and callers read the outcome from surfaceFunctions().
void define(ApplicationWindow *main, const QString &formula)
{
    SurfaceDialog *dialog = newDialog(main);
    dialog->insertFunctionsList(main->surfaceFunctions());
    dialog->setFunction(formula);
    dialog->accept();
}

} // namespace

class TestSurfaceDialog : public QObject
{
    Q_OBJECT

private slots:
    // An empty errorTitle marks a row that must be accepted. Only those rows use xTo; the others
    // use focus, the object name of the field that must get the focus.
    void acceptChecksLimitsThenFormula_data()
    {
        QTest::addColumn<QStringList>("limits");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("errorTitle");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<double>("xTo");
        const QStringList box = {"-1", "1", "-1", "1", "-1", "1"};
        const QString fromBeforeEnd = QStringLiteral("Input error");
        QTest::newRow("accepted") << QStringList({"0", "2*pi", "-1", "1", "-1", "1"}) << "sin(x)*y"
                                  << ""
                                  << "" << 2 * M_PI;
        // Equal limits count as an error too: 1 < 1 does not hold.
        QTest::newRow("empty x range") << QStringList({"1", "1", "-1", "1", "-1", "1"})
                                       << "sin(x)*y" << fromBeforeEnd << "boxXTo" << 0.0;
        // Only z is wrong here (2 > 1), yet the x end field is expected to get the focus, as in
        // the row above.
        QTest::newRow("only z reversed") << QStringList({"-1", "1", "-1", "1", "2", "1"}) << "x"
                                         << fromBeforeEnd << "boxXTo" << 0.0;
        // Both "1+" entries are faulty, but only the y end is reported: the fields are checked in
        // order and the first error stops the check.
        QTest::newRow("faulty y end, faulty z start after it")
            << QStringList({"-1", "1", "-1", "1+", "1+", "1"}) << "x"
            << "Y End limit error"
            << "boxYTo" << 0.0;
        QTest::newRow("upper-case constant")
            << QStringList({"0", "PI", "-1", "1", "-1", "1"}) << "x"
            << ""
            << "" << M_PI;
        // SQRT(4) gives 2, so upper-case function names work in limits. The next row shows that
        // the formula gets no such conversion, and SIN(x) is refused.
        QTest::newRow("limits read in lower case")
            << QStringList({"0", "SQRT(4)", "-1", "1", "-1", "1"}) << "x"
            << ""
            << "" << 2.0;
        QTest::newRow("formula kept as typed") << box << "SIN(x)"
                                               << "Input function error"
                                               << "boxFunction" << 0.0;
        // Only a formula that cannot be parsed is refused; one without a finite value passes.
        QTest::newRow("division by zero") << box << "x/0"
                                          << ""
                                          << "" << 1.0;
        QTest::newRow("unbalanced parenthesis") << box << "sin(x"
                                                << "Input function error"
                                                << "boxFunction" << 0.0;
    }

    void acceptChecksLimitsThenFormula()
    {
        QFETCH(QStringList, limits);
        QFETCH(QString, formula);
        QFETCH(QString, errorTitle);
        QFETCH(QString, focus);
        QFETCH(double, xTo);
        // Has to be in place before accept(), which would otherwise bring up a real message box
        // and wait for an answer.
        MessageBoxRecorder recorder;
        QPointer<SurfaceDialog> dialog = newDialog();
        for (int index = 0; index < 6; ++index)
            dialog->findChild<QLineEdit *>(QLatin1String(limitNames[index]))
                ->setText(limits[index]);
        dialog->setFunction(formula);
        QSignalSpy options(dialog.data(), &SurfaceDialog::options);
        QSignalSpy toolBar(dialog.data(), &SurfaceDialog::custom3DToolBar);

        dialog->accept();
        if (errorTitle.isEmpty()) {
            QVERIFY(recorder.boxes.isEmpty());
            QCOMPARE(options.count(), 1);
            QCOMPARE(options.at(0).at(0).toString(), formula);
            // Argument 2 is the x end, already evaluated: "2*pi" arrives as 6.283... Argument 6 is
            // the z end, which is "1" in every accepted row.
            QCOMPARE(options.at(0).at(2).toDouble(), xTo);
            QCOMPARE(options.at(0).at(6).toDouble(), 1.0);
            QCOMPARE(toolBar.count(), 1);
            QVERIFY(!staysOpen(dialog));
            return;
        }
        QCOMPARE(recorder.boxes.size(), 1);
        const MessageBoxHook::Request &box = recorder.boxes.first();
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.title, errorTitle);
        // Above the dialog, which it belongs to.
        QCOMPARE(box.parent, dialog.data());
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        if (errorTitle == QLatin1String("Input error"))
            QCOMPARE(box.text, QStringLiteral("Please enter limits that satisfy: from < end!"));
        else
            QVERIFY(!box.text.isEmpty());
        // focusWidget() names the child that last received setFocus(), so this works although the
        // dialog was never shown.
        QCOMPARE(dialog->focusWidget()->objectName(), focus);
        QCOMPARE(options.count(), 0);
        QVERIFY(staysOpen(dialog));
        // A refused entry stays as typed, for example "1+", so that the user can correct it.
        QCOMPARE(dialog->findChild<QLineEdit *>(QLatin1String(limitNames[3]))->text(), limits[3]);
        // A refused dialog was not closed and has no parent, so nothing else would delete it.
        delete dialog;
    }

    void rememberedFormulasNewestFirstAtMostTen()
    {
        ApplicationWindow main;
        // Eleven formulas, x+0 to x+10, go into a list that holds ten, so the oldest, x+0, drops
        // out.
        for (int n = 0; n <= 10; ++n)
            define(&main, QStringLiteral("x+%1").arg(n));
        QStringList expected;
        for (int n = 10; n >= 1; --n)
            expected << QStringLiteral("x+%1").arg(n);
        QCOMPARE(main.surfaceFunctions(), expected);

        // Entering a remembered formula again moves it to the front without a duplicate: x+4,
        // x+10, x+9 and so on, still ten entries.
        define(&main, QStringLiteral("x+4"));
        expected.removeAll(QStringLiteral("x+4"));
        expected.prepend(QStringLiteral("x+4"));
        QCOMPARE(main.surfaceFunctions(), expected);
    }

    void clearingTheListKeepsTheDialogOpen()
    {
        ApplicationWindow main;
        define(&main, QStringLiteral("x*y"));
        QPointer<SurfaceDialog> dialog = newDialog(&main);
        connect(dialog.data(), &SurfaceDialog::clearFunctionsList, &main,
                &ApplicationWindow::clearSurfaceFunctionsList);
        dialog->insertFunctionsList(main.surfaceFunctions());
        // finished() is emitted by accept() and reject() alike, so a count of zero rules out both.
        QSignalSpy finished(dialog.data(), &QDialog::finished);

        dialog->findChild<QPushButton *>(QStringLiteral("buttonClear"))->click();
        QCOMPARE(functionBox(dialog)->count(), 0);
        QVERIFY(main.surfaceFunctions().isEmpty());
        QVERIFY(staysOpen(dialog));
        QCOMPARE(finished.count(), 0);
    }

    void listedFormulasComeAfterTheFirst()
    {
        SurfaceDialog dialog;
        dialog.insertFunctionsList({"x*y"});
        dialog.insertFunctionsList({"sin(x)", "cos(y)"});
        QComboBox *box = functionBox(&dialog);
        QCOMPARE(box->count(), 3);
        QCOMPARE(box->itemText(0), QStringLiteral("x*y"));
        QCOMPARE(box->itemText(1), QStringLiteral("sin(x)"));

        // An exact match selects the listed entry, here index 2. "COS(y)" below matches none, so
        // it becomes the current text without adding a fourth entry.
        dialog.setFunction(QStringLiteral("cos(y)"));
        QCOMPARE(box->currentIndex(), 2);
        dialog.setFunction(QStringLiteral("COS(y)"));
        QCOMPARE(box->currentText(), QStringLiteral("COS(y)"));
        QCOMPARE(box->count(), 3);
    }

    void limitsFollowTheProgramsLocale()
    {
        const QLocale before;
        // The default locale is shared by the whole process. The guard puts it back even when a
        // failing QCOMPARE leaves the function early.
        const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
        QLocale::setDefault(QLocale(QLocale::German));
        MessageBoxRecorder recorder;
        QPointer<SurfaceDialog> dialog = newDialog();
        dialog->setLimits(-2.5, 2.5, -1, 1, -0.5, 0.5);
        QCOMPARE(dialog->findChild<QLineEdit *>(QLatin1String(limitNames[0]))->text(),
                 QStringLiteral("-2,5"));
        dialog->findChild<QLineEdit *>(QLatin1String(limitNames[1]))
            ->setText(QStringLiteral("3,25"));
        // An expression still works beside numbers written with a decimal comma.
        dialog->findChild<QLineEdit *>(QLatin1String(limitNames[5]))
            ->setText(QStringLiteral("2*pi"));
        dialog->setFunction(QStringLiteral("x*y"));
        QSignalSpy options(dialog.data(), &SurfaceDialog::options);
        dialog->accept();
        QVERIFY(recorder.boxes.isEmpty());
        QCOMPARE(options.count(), 1);
        QCOMPARE(options.at(0).at(1).toDouble(), -2.5);
        QCOMPARE(options.at(0).at(2).toDouble(), 3.25);
        QCOMPARE(options.at(0).at(6).toDouble(), 2 * M_PI);
    }

    void limitsShownWithSixDigits()
    {
        SurfaceDialog dialog;
        // The z range is reversed on purpose, 123456789 to 1: setLimits() shows what it is given,
        // and the order is checked only on accept().
        dialog.setLimits(0, 2 * M_PI, -1.5, 1e-7, 123456789, 1);
        QStringList texts;
        for (const char *name : limitNames)
            texts << dialog.findChild<QLineEdit *>(QLatin1String(name))->text();
        // Six significant digits, not six decimals: 123456789 becomes 1.23457e+08, and trailing
        // zeros are left out.
        QCOMPARE(texts, QStringList({"0", "6.28319", "-1.5", "1e-07", "1.23457e+08", "1"}));
    }
};

QTEST_MAIN(TestSurfaceDialog)
#include "tst_SurfaceDialog.moc"
