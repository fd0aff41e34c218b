/*
 * Drives the fit wizard through its own widgets, as a user would, and checks what it shows, which
 * user functions it sends on and which fit it starts. Free helpers find widgets by object name and
 * bundle common gestures, while the fixture builds the main window, a line worksheet and its
 * graph. Tests about the pages create the wizard directly; tests about opening and closing trigger
 * the main window's action and do their work in a ModalDialogAnswerer callback, which must be in
 * place before the trigger. Likewise a MessageBoxRecorder has to exist before the click whose
 * message it records. Settings are cleared and the main window is made anew before every test row.
 */
#include "analysis/ExponentialFit.h"
#include "analysis/Fit.h"
#include "analysis/FitSettings.h"
#include "analysis/GaussFit.h"
#include "analysis/LorentzFit.h"
#include "analysis/MultiPeakFit.h"
#include "analysis/PolynomialFit.h"
#include "analysis/SigmoidalFit.h"
#include "app/ApplicationWindow.h"
#include "common/FileDialogAnswer.h"
#include "common/MessageBoxRecorder.h"
#include "common/ModalDialogAnswerer.h"
#include "common/ParserMessage.h"
#include "common/ShownMainWindow.h"
#include "common/TemporarySettings.h"
#include "common/WindowsOfKind.h"
#include "core/column/Column.h"
#include "dialogs/FitDialog.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "plot2d/RangeSelectorTool.h"
#include "scripting/MyParser.h"
#include "table/Table.h"
#include "widgets/Workspace.h"

#include "ui_ApplicationWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Rows of the wizard's category list in display order, so a value goes straight to
// setCurrentRow(). A category inserted or moved in the wizard must be matched here;
// opensOnBasicFunctions() checks the order by its texts.
enum Category { UserDefined = 0, BuiltIn = 1, Basic = 2, Plugins = 3 };

// Looks up a descendant by type and object name and aborts the whole run when there is none, so
// callers use the result without a null check. The dialog keeps ownership, and the pointer is good
// only as long as the widget lives.
template <class Widget>
Widget *part(const QWidget *dialog, const char *name)
{
    // findChild() searches recursively, so it makes no difference which page holds the widget. It
    // also gives a mutable child of a const dialog, which is why the helpers can take const
    // pointers and still operate the wizard.
    Widget *widget = dialog->findChild<Widget *>(QLatin1String(name));
    if (!widget)
        qFatal("the fit wizard has no %s", name);
    return widget;
}

QListWidget *categories(const FitDialog *dialog)
{
    return part<QListWidget>(dialog, "categoryBox");
}

// The entries change with the current category, so a test selects the category first and then a
// row.
QListWidget *functions(const FitDialog *dialog)
{
    return part<QListWidget>(dialog, "funcBox");
}

// Taken as plain text, so that a formula compares without the markup a QTextEdit puts around it.
QString explanation(const FitDialog *dialog)
{
    return part<QTextEdit>(dialog, "explainBox")->toPlainText();
}

// While this box is checked the selected function is used unchanged: the fields show its texts and
// the editor is disabled. It is hidden for basic functions and disabled when the list has nothing
// to use.
QCheckBox *useFunction(const FitDialog *dialog)
{
    return part<QCheckBox>(dialog, "boxUseBuiltIn");
}

// One spin box serves two meanings, the order of a polynomial and the number of peaks; the label
// beside it tells which.
QSpinBox *order(const FitDialog *dialog)
{
    return part<QSpinBox>(dialog, "boxOrder");
}

QPlainTextEdit *editor(const FitDialog *dialog)
{
    return part<QPlainTextEdit>(dialog, "editBox");
}

QLineEdit *nameField(const FitDialog *dialog)
{
    return part<QLineEdit>(dialog, "boxName");
}

QLineEdit *parameterField(const FitDialog *dialog)
{
    return part<QLineEdit>(dialog, "boxParam");
}

// click() emits synchronously, so the effects are there when it returns. It does nothing on a
// disabled button, so a test that depends on the button being usable has to see it in the result.
void click(const FitDialog *dialog, const char *button)
{
    part<QPushButton>(dialog, button)->click();
}

// Keeps the row order, so comparing the result checks the order as well as the contents; an empty
// list gives an empty result.
QStringList texts(const QListWidget *list)
{
    QStringList result;
    for (int row = 0; row < list->count(); ++row)
        result << list->item(row)->text();
    return result;
}

//! Types a user function into the fields and saves it.
void save(const FitDialog *dialog, const QString &name, const QString &parameters,
          const QString &expression)
{
    // Each field is overwritten whole, so nothing that an earlier selection put there gets into
    // the saved function.
    nameField(dialog)->setText(name);
    parameterField(dialog)->setText(parameters);
    editor(dialog)->setPlainText(expression);
    click(dialog, "btnAddFunc");
}

//! Makes \a row of the function list current and uses that function unchanged.
void use(const FitDialog *dialog, int row)
{
    // The row comes first, so that checking the box applies to it. If the box is already checked,
    // setChecked() emits nothing and the change of row alone has to refill the fields.
    functions(dialog)->setCurrentRow(row);
    useFunction(dialog)->setChecked(true);
}

//! The whole list of user functions that \a spy saw last.
QStringList lastSent(const QSignalSpy &spy)
{
    // An empty result means either that nothing was sent or that an empty list was, so a test that
    // expects an empty list also has to check the count.
    return spy.isEmpty() ? QStringList() : spy.last().at(0).toStringList();
}

// FIT_PLUGIN_DIR must expand to a plain string literal, since it is joined to the pattern as
// adjacent literals at compile time. The name "complete" gives the file complete.so in that
// folder.
QString pluginFile(const QString &name)
{
    return QStringLiteral(FIT_PLUGIN_DIR "/%1.so").arg(name);
}

//! Copies the test plug-ins \a names into \a folder.
bool copyPlugins(const QString &folder, const QStringList &names)
{
    // Stops at the first copy that fails. QFile::copy() doesn't overwrite, so the folder must not
    // hold a plug-in of the same name yet; no names at all counts as success.
    for (const QString &name : names) {
        if (!QFile::copy(pluginFile(name),
                         folder + QStringLiteral("/") + name + QStringLiteral(".so")))
            return false;
    }
    return true;
}

//! The value cell of \a row on the fit page.
QTableWidgetItem *valueCell(const FitDialog *dialog, int row)
{
    // Column 0 holds the name, column 1 the value and column 2 the constant mark. The cell is
    // looked up anew at each call, so a rebuilt table does no harm, but item() is null for a row
    // the fit page doesn't have yet.
    return part<QTableWidget>(dialog, "boxParams")->item(row, 1);
}

//! The fit page of the basic expression \a expression in the parameters \a parameters.
void fitPageOf(const FitDialog *dialog, const QString &parameters, const QString &expression)
{
    // In the Basic category no function is taken over unchanged, so the typed texts are what
    // counts. Continue builds the page from the fields, which is why both are filled before the
    // click. The name field is left as it was.
    categories(dialog)->setCurrentRow(Basic);
    parameterField(dialog)->setText(parameters);
    editor(dialog)->setPlainText(expression);
    click(dialog, "btnContinue");
}

//! The fitted x range the results log reports last, as "from to".
QString loggedRange(const QString &log)
{
    // Capturing non-blanks instead of digits takes numbers in the notation of any locale, such as
    // 0,1234564. With "From x = 0 to x = 3" and a line end the result is "0 3".
    const QRegularExpression range(QStringLiteral("From x = (\\S+) to x = (\\S+)\n"));
    QString last;
    // Each match replaces the one before, so after several fits the newest range remains; a log
    // without a range gives an empty string.
    for (auto match = range.globalMatch(log); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        last = found.captured(1) + QLatin1Char(' ') + found.captured(2);
    }
    return last;
}

} // namespace

// Qt Test calls init() before and cleanup() after each test function, and again for each data row,
// so no test builds on another. A slot whose name ends in _data supplies the rows of the slot
// named without that ending. Most graphs show y = 2x+1, so a fit of a*x+b has the known answer a =
// 2 and b = 1.
class TestFitDialog : public QObject
{
    Q_OBJECT

private:
    // Declared before the main window, and so destroyed after it: the settings outlive whatever
    // the window does while it is taken down.
    TemporarySettings m_settings;
    // Owned here from init() to cleanup(). Tests about settings read at the start drop it and make
    // a second one in between.
    std::unique_ptr<ApplicationWindow> m_main;

    //! A wizard as the main window makes it, not shown.
    std::unique_ptr<FitDialog> wizard() const { return std::make_unique<FitDialog>(m_main.get()); }

    //! A worksheet Table1 with x in column A and 2x+1 in B, \a rows rows.
    Table *lineTable(int rows) const
    {
        QVector<double> x;
        // The x values start at 0, so 20 rows run from 0 to 19 and the y values from 1 to 39. The
        // refused limits below rely on 19 as the end of the curve.
        for (int row = 0; row < rows; ++row)
            x << row;
        return lineTable(x);
    }

    //! A worksheet Table1 with \a x in column A and 2x+1 in B.
    Table *lineTable(const QVector<double> &x) const
    {
        QVector<double> y;
        for (double value : x)
            y << 2 * value + 1;
        // The names and designations matter beyond the table: A supplies x, and B in Table1 is
        // what the curve name Table1_B refers to.
        auto *xColumn = new Column(QStringLiteral("A"), x);
        xColumn->setPlotDesignation(Kelvaro::X);
        auto *yColumn = new Column(QStringLiteral("B"), y);
        yColumn->setPlotDesignation(Kelvaro::Y);
        return m_main->newTable(QStringLiteral("Table1"), QString(), {xColumn, yColumn});
    }

    //! A graph window of the line of \a rows points, made active.
    MultiLayer *lineGraph(int rows) const { return lineGraph(lineTable(rows)); }

    //! A graph window of the line at \a x, made active.
    MultiLayer *lineGraph(const QVector<double> &x) const { return lineGraph(lineTable(x)); }

    // Plots column B by its full name, so the given table has to be called Table1, as lineTable()
    // names it.
    MultiLayer *lineGraph(Table *table) const
    {
        MultiLayer *graph =
            m_main->multilayerPlot(table, {QStringLiteral("Table1_B")}, Graph::Line);
        // The wizard's action works on the active window, so the graph is activated explicitly
        // instead of relying on a new window taking that place.
        m_main->workspace()->setActiveSubWindow(graph->frame());
        return graph;
    }

    //! A wizard on the active layer of \a graph, filled as the main window fills it, shown.
    std::unique_ptr<FitDialog> wizardOn(const MultiLayer *graph) const
    {
        // The caller owns the wizard and lets it go at the end of the test, before cleanup()
        // deletes the main window it was made with.
        auto dialog = wizard();
        dialog->setGraph(graph->activeGraph());
        dialog->setSrcTables(m_main->tableList());
        dialog->show();
        return dialog;
    }

    //! The fit of the Analysis menu's quick fit of the built-in model \a name on \a layer.
    std::unique_ptr<Fit> quickFit(const QString &name, Graph *layer) const
    {
        // The names are those of the wizard's built-in list. Every name not compared here falls
        // through to the exponential fit, so a new model needs its own branch or it is compared
        // with the wrong guesses.
        if (name == QLatin1String("Gauss"))
            return std::make_unique<GaussFit>(m_main.get(), layer);
        if (name == QLatin1String("Lorentz"))
            return std::make_unique<LorentzFit>(m_main.get(), layer);
        if (name == QLatin1String("Boltzmann"))
            return std::make_unique<SigmoidalFit>(m_main.get(), layer);
        return std::make_unique<ExponentialFit>(m_main.get(), layer, false);
    }

    //! The fit the wizard keeps, a child of the main window; null before a fit.
    Fit *keptFit() const
    {
        // Restricted to direct children, so fits held deeper in the object tree don't count.
        // Children are listed in the order they were added, which makes the last one the newest.
        const QList<Fit *> fits =
            m_main->findChildren<Fit *>(QString(), Qt::FindDirectChildrenOnly);
        return fits.isEmpty() ? nullptr : fits.last();
    }

private slots:
    void init()
    {
        // QVERIFY() returns from init() on failure, so clear() isn't reached unless the temporary
        // settings are valid.
        QVERIFY(m_settings.isValid());
        // Cleared before the window is made, because the window reads its settings when it starts.
        QSettings().clear();
        m_main = shownMainWindow();
        QVERIFY(m_main);
    }

    void cleanup()
    {
        // The window goes first, still under the locale of its test. The default locale is then
        // put back to C, since limitsAreReadAtFullPrecision() can leave a German one that would
        // change how later tests write numbers.
        m_main.reset();
        QLocale::setDefault(QLocale::c());
    }

    void wizardOpensOnACurveToFit_data()
    {
        QTest::addColumn<QString>("active");
        QTest::addColumn<bool>("opens");
        //! The warning instead of the wizard, as title ": " text.
        QTest::addColumn<QString>("warning");
        // Graph windows expected afterwards. A worksheet with a selected column is plotted first
        // and so goes from none to one, while the refused graph stays at the one it had.
        QTest::addColumn<int>("graphs");
        QTest::newRow("graph of one curve") << "graph" << true << "" << 1;
        QTest::newRow("worksheet with one Y column selected")
            << "selected worksheet" << true << "" << 1;
        QTest::newRow("layer of one-point curves")
            << "one-point graph" << false
            << "Error: There are no curves with more than two points on this plot. Operation aborted!"
            << 1;
        QTest::newRow("worksheet with nothing to plot selected")
            << "worksheet" << false << "Error: Please select a column to plot!" << 0;
    }

    void wizardOpensOnACurveToFit()
    {
        QFETCH(QString, active);
        QFETCH(bool, opens);
        QFETCH(QString, warning);
        QFETCH(int, graphs);
        // Both "graph" and "one-point graph" end in this word; the exact comparison then picks 20
        // points or a single one, which is too few to fit.
        if (active.endsWith(QLatin1String("graph"))) {
            lineGraph(active == QLatin1String("graph") ? 20 : 1);
        } else {
            Table *table = lineTable(20);
            // Selects rows 0 to 19 of column 1, which is the whole of column B.
            if (active == QLatin1String("selected worksheet"))
                table->setCellsSelected(0, 1, 19, 1);
            m_main->workspace()->setActiveSubWindow(table->frame());
        }

        // The dialog is gone once the action returns, so the callback copies what the checks need.
        // The QPointer turns null when the wizard is deleted.
        QPointer<FitDialog> opened;
        bool modal = false;
        QWidget *parent = nullptr;
        QString title;
        // Declared after the variables its lambda captures by reference, so it is destroyed before
        // them.
        const ModalDialogAnswerer answerer([&](QDialog *dialog) {
            opened = qobject_cast<FitDialog *>(dialog);
            modal = dialog->isModal();
            parent = dialog->parentWidget();
            title = dialog->windowTitle();
            // The action doesn't return until the dialog ends, so the callback has to close it.
            dialog->close();
        });
        const MessageBoxRecorder boxes;
        m_main->actionFitWizard->trigger();

        QCOMPARE(answerer.seen(), opens);
        // An empty warning column demands that no box appeared at all, so a wizard that opens with
        // a message fails too.
        QCOMPARE(boxes.texts(), warning.isEmpty() ? QStringList() : QStringList{warning});
        QCOMPARE(windowsOfKind<MultiLayer>(*m_main).size(), graphs);
        if (!opens)
            return;
        QCOMPARE(modal, true);
        QCOMPARE(parent, m_main.get());
        QCOMPARE(title, QStringLiteral("Fit Wizard"));
        // Deleted once closed.
        QVERIFY(!opened);
    }

    // Checks both directions: functions the main window holds show up in the wizard, and those
    // saved or cleared there come back to the main window.
    void wizardKeepsTheMainWindowsUserFunctions()
    {
        m_main->saveFitFunctionsList({"g(x, c)=c*x"});
        lineGraph(20);
        QStringList listed;
        const ModalDialogAnswerer answerer([&](QDialog *dialog) {
            auto *wizard = qobject_cast<FitDialog *>(dialog);
            categories(wizard)->setCurrentRow(UserDefined);
            listed = texts(functions(wizard));
            // The line break shows that a function is stored as a single line: "a/x" and "+b"
            // become a/x+b, while the parameters keep the separator they were typed with.
            save(wizard, QStringLiteral("f1"), QStringLiteral("a; b"), QStringLiteral("a/x\n+b"));
            dialog->close();
        });
        m_main->actionFitWizard->trigger();
        QVERIFY(answerer.seen());
        QCOMPARE(listed, QStringList{"g"});
        QCOMPARE(m_main->fitFunctions(), QStringList({"g(x, c)=c*x", "f1(x, a; b)=a/x+b"}));

        // A second wizard on the same main window starts from the list the first one left, so
        // clearing it has to remove both functions.
        const ModalDialogAnswerer clearing([](QDialog *dialog) {
            auto *wizard = qobject_cast<FitDialog *>(dialog);
            categories(wizard)->setCurrentRow(UserDefined);
            click(wizard, "buttonClearUsrList");
            dialog->close();
        });
        m_main->actionFitWizard->trigger();
        QVERIFY(clearing.seen());
        QVERIFY(m_main->fitFunctions().isEmpty());
    }

    // The callback leaves the dialog alone and closes the graph window under it, so that the
    // action returns at all shows that the end of the window also ended the wizard.
    void closingTheGraphWindowClosesTheWizard()
    {
        MultiLayer *graph = lineGraph(20);
        QPointer<MultiLayer> window(graph);
        const ModalDialogAnswerer answerer([&](QDialog *) {
            m_main->closeWindow(graph);
            // Sends deferred deletions right away, while the wizard is still running, instead of
            // leaving them to a later turn of the event loop.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        m_main->actionFitWizard->trigger();
        QVERIFY(answerer.seen());
        QVERIFY(!window);
    }

    void opensOnBasicFunctions()
    {
        const auto dialog = wizard();
        QCOMPARE(categories(dialog.get())->currentItem()->text(), QStringLiteral("Basic"));
        QCOMPARE(texts(categories(dialog.get())),
                 QStringList({"User defined", "Built-in", "Basic", "Plugins"}));
        // Compared with the parser's own list, so a function added to the parser needs no change
        // here.
        QCOMPARE(texts(functions(dialog.get())), MyParser::functionsList());
        QCOMPARE(functions(dialog.get())->currentRow(), 0);
        QCOMPARE(explanation(dialog.get()), MyParser::explainFunction(0));
        // The wizard isn't shown, so isVisible() would be false for every widget. isVisibleTo()
        // tells whether the widget would appear if the dialog were shown.
        QVERIFY(!useFunction(dialog.get())->isVisibleTo(dialog.get()));
        QVERIFY(!order(dialog.get())->isVisibleTo(dialog.get()));
        QCOMPARE(nameField(dialog.get())->text(), QStringLiteral("user1"));
        QCOMPARE(parameterField(dialog.get())->text(), QStringLiteral("a, b"));
        QCOMPARE(part<QStackedWidget>(dialog.get(), "pages")->currentIndex(), 0);
    }

    void savingStoresOneLineAndSendsTheWholeList()
    {
        const auto dialog = wizard();
        // The spy counts from the start, so the single signal expected after the first save also
        // shows that addUserFunctions() sends nothing.
        QSignalSpy sent(dialog.get(), &FitDialog::saveFunctionsList);
        dialog->addUserFunctions({"g(x, c)=c*x"});
        save(dialog.get(), QStringLiteral("f1"), QStringLiteral("a; b"), QStringLiteral("a/x\n+b"));
        QCOMPARE(sent.count(), 1);
        QCOMPARE(lastSent(sent), QStringList({"g(x, c)=c*x", "f1(x, a; b)=a/x+b"}));

        // The same name replaces the function where it stands.
        save(dialog.get(), QStringLiteral("g"), QStringLiteral("c, d"), QStringLiteral("c*x+d"));
        QCOMPARE(lastSent(sent), QStringList({"g(x, c, d)=c*x+d", "f1(x, a; b)=a/x+b"}));

        categories(dialog.get())->setCurrentRow(UserDefined);
        QCOMPARE(texts(functions(dialog.get())), QStringList({"g", "f1"}));
        // Row 1 is f1, since the replaced g kept its place.
        use(dialog.get(), 1);
        QCOMPARE(explanation(dialog.get()), QStringLiteral("a/x+b"));
        QCOMPARE(editor(dialog.get())->toPlainText(), QStringLiteral("a/x+b"));
        QCOMPARE(parameterField(dialog.get())->text(), QStringLiteral("a; b"));
        QVERIFY(!editor(dialog.get())->isEnabled());
        // Unchecking frees the editor but leaves the text in it, so a stored function can serve as
        // the start of a new one.
        useFunction(dialog.get())->setChecked(false);
        QVERIFY(editor(dialog.get())->isEnabled());
        QCOMPARE(editor(dialog.get())->toPlainText(), QStringLiteral("a/x+b"));
    }

    void savingInTheUserCategoryListsTheNewFunction()
    {
        const auto dialog = wizard();
        categories(dialog.get())->setCurrentRow(UserDefined);
        // Without user functions there is nothing to take over, so the box starts disabled. The
        // first save has to make its function current and enable both this box and the clear
        // button.
        QVERIFY(!useFunction(dialog.get())->isEnabled());
        save(dialog.get(), QStringLiteral("f1"), QStringLiteral("a"), QStringLiteral("a*x"));
        QCOMPARE(texts(functions(dialog.get())), QStringList{"f1"});
        QCOMPARE(functions(dialog.get())->currentRow(), 0);
        QCOMPARE(explanation(dialog.get()), QStringLiteral("a*x"));
        QVERIFY(useFunction(dialog.get())->isEnabled());
        QVERIFY(part<QPushButton>(dialog.get(), "buttonClearUsrList")->isEnabled());
    }

    void formulaIsAllAfterTheFirstEqualsSign()
    {
        const auto dialog = wizard();
        // Splitting at the first equals sign keeps the one inside ">=", so the formula is
        // a*(x>=0). Blanks around the line and its parameters are dropped, and the blank entry
        // adds no function.
        dialog->addUserFunctions({"  step(x,  a)=a*(x>=0)  ", "   "});
        categories(dialog.get())->setCurrentRow(UserDefined);
        QCOMPARE(texts(functions(dialog.get())), QStringList{"step"});
        use(dialog.get(), 0);
        QCOMPARE(explanation(dialog.get()), QStringLiteral("a*(x>=0)"));
        QCOMPARE(parameterField(dialog.get())->text(), QStringLiteral("a"));
    }

    void unusableFunctionsAreRefused_data()
    {
        // Each row spoils one input and leaves the others usable, so the message can be traced to
        // a single cause. The focus column holds the object name of the field that should have the
        // focus afterwards.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        const QString builtIn =
            QStringLiteral("Error: function name: <p><b>Gauss</b> is a built-in function "
                           "name<p>You must choose another name for your function!");
        QTest::newRow("built-in name") << "Gauss"
                                       << "a, b"
                                       << "a*x" << builtIn << "editBox";
        // Blanks around the name are ignored in the comparison, so they can't be used to hide a
        // built-in name; the message shows the name without them.
        QTest::newRow("built-in name among blanks") << " Gauss "
                                                    << "a, b"
                                                    << "a*x" << builtIn << "editBox";
        // The function is called a and its expression a/x uses a, which counts as a function
        // defined by itself.
        QTest::newRow("name in its own expression")
            << "a"
            << "a, b"
            << "a/x"
            << "Input function error: You can't define functions recursevely!"
            << "editBox";
        // The field isn't empty, but splitting it at commas and semicolons leaves no name.
        QTest::newRow("separators and blanks for parameters")
            << "f"
            << ",; "
            << "x"
            << "Input function error: Please enter at least one parameter name!"
            << "boxParam";
        // Blanks and line breaks alone count as no expression.
        QTest::newRow("empty expression") << "f"
                                          << "a"
                                          << " \n "
                                          << "Input function error: Please enter a valid function!"
                                          << "editBox";
        QTest::newRow("empty name") << ""
                                    << "a"
                                    << "a*x"
                                    << "Input function error: Please enter a function name!"
                                    << "boxName";
    }

    void unusableFunctionsAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, parameters);
        QFETCH(QString, expression);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        const auto dialog = wizard();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        dialog->addUserFunctions({"g(x, c)=c*x"});
        categories(dialog.get())->setCurrentRow(UserDefined);
        // Made after the known function is added, so a signal counted here could come only from
        // the refused save.
        QSignalSpy sent(dialog.get(), &FitDialog::saveFunctionsList);
        const MessageBoxRecorder boxes;
        save(dialog.get(), name, parameters, expression);
        QCOMPARE(boxes.texts(), QStringList{message});
        QCOMPARE(boxes.boxes.first().icon, QMessageBox::Critical);
        // focusWidget() gives the child that last took the focus within the dialog, whether or not
        // its window is active, so the check doesn't depend on the window manager.
        QCOMPARE(dialog->focusWidget()->objectName(), focus);
        QCOMPARE(sent.count(), 0);
        // A refused save leaves the list as it was, without a new or a changed entry.
        QCOMPARE(texts(functions(dialog.get())), QStringList{"g"});
    }

    void removingKeepsNamesTextsAndParametersInStep()
    {
        const auto dialog = wizard();
        // f3 differs from the others in both formula and parameters, so a list of names, texts or
        // parameters that lags behind the others shows up as a wrong text.
        dialog->addUserFunctions({"f1(x, a, b)=a*x+b", "f2(x, a, b)=a/x+b", "f3(x, c)=c*x"});
        QSignalSpy sent(dialog.get(), &FitDialog::saveFunctionsList);
        categories(dialog.get())->setCurrentRow(UserDefined);
        functions(dialog.get())->setCurrentRow(0);
        click(dialog.get(), "btnDelFunc");
        QCOMPARE(lastSent(sent), QStringList({"f2(x, a, b)=a/x+b", "f3(x, c)=c*x"}));
        QCOMPARE(texts(functions(dialog.get())), QStringList({"f2", "f3"}));
        // After row 0 is removed, f2 moves up into it and becomes current, so its formula shows
        // without another selection.
        QCOMPARE(functions(dialog.get())->currentRow(), 0);
        QCOMPARE(explanation(dialog.get()), QStringLiteral("a/x+b"));

        // The former row 2 is now row 1. Had the parameters kept their old places, this row would
        // show "a, b" instead of "c".
        use(dialog.get(), 1);
        QCOMPARE(nameField(dialog.get())->text(), QStringLiteral("f3"));
        QCOMPARE(editor(dialog.get())->toPlainText(), QStringLiteral("c*x"));
        QCOMPARE(parameterField(dialog.get())->text(), QStringLiteral("c"));
        // The box is still checked, so changing the row alone has to bring the parameters of f2
        // into the field.
        functions(dialog.get())->setCurrentRow(0);
        QCOMPARE(parameterField(dialog.get())->text(), QStringLiteral("a, b"));

        // Removing the last one leaves nothing to use, and the fields free.
        click(dialog.get(), "btnDelFunc");
        click(dialog.get(), "btnDelFunc");
        // An empty list alone could also mean that nothing was sent. Three signals for three
        // removals show that the last one did send the emptied list.
        QCOMPARE(lastSent(sent), QStringList());
        QCOMPARE(sent.count(), 3);
        QVERIFY(!useFunction(dialog.get())->isEnabled());
        QVERIFY(!useFunction(dialog.get())->isChecked());
        QVERIFY(editor(dialog.get())->isEnabled());
        QVERIFY(!part<QPushButton>(dialog.get(), "buttonClearUsrList")->isEnabled());
    }

    void afterClearingANewFunctionShowsItsOwnParameters()
    {
        const auto dialog = wizard();
        dialog->addUserFunctions({"f1(x, a, b)=a*x+b"});
        // Clearing has a signal of its own, apart from the one that sends the saved list.
        QSignalSpy cleared(dialog.get(), &FitDialog::clearFunctionsList);
        categories(dialog.get())->setCurrentRow(UserDefined);
        click(dialog.get(), "buttonClearUsrList");
        QCOMPARE(cleared.count(), 1);
        QVERIFY(texts(functions(dialog.get())).isEmpty());
        QVERIFY(explanation(dialog.get()).isEmpty());

        // h takes row 0, where f1 stood. Parameters of f1 left behind by the clearing would show
        // here as "a, b" instead of "p".
        save(dialog.get(), QStringLiteral("h"), QStringLiteral("p"), QStringLiteral("p*x"));
        use(dialog.get(), 0);
        QCOMPARE(parameterField(dialog.get())->text(), QStringLiteral("p"));
        QCOMPARE(editor(dialog.get())->toPlainText(), QStringLiteral("p*x"));
    }

    void builtInFunctionsFollowTheOrder_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("chosenOrder");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("parameters");
        // The expected texts come from the fit classes' own generators, so the test checks that
        // the wizard passes the order on to them, not how the formulas are written. The row
        // numbers are positions in the list that the test compares first.
        QTest::newRow("polynomial of order 3")
            << 8 << 3 << "Polynomial Order" << PolynomialFit::generateFormula(3)
            << PolynomialFit::generateParameterList(3).join(", ");
        QTest::newRow("two Gauss peaks")
            << 6 << 2 << "Peaks" << MultiPeakFit::generateFormula(2, MultiPeakFit::Gauss)
            << MultiPeakFit::generateParameterList(2).join(", ");
        QTest::newRow("three Lorentz peaks")
            << 7 << 3 << "Peaks" << MultiPeakFit::generateFormula(3, MultiPeakFit::Lorentz)
            << MultiPeakFit::generateParameterList(3).join(", ");
    }

    void builtInFunctionsFollowTheOrder()
    {
        QFETCH(int, row);
        QFETCH(int, chosenOrder);
        const auto dialog = wizard();
        categories(dialog.get())->setCurrentRow(BuiltIn);
        QCOMPARE(texts(functions(dialog.get())),
                 QStringList({"Boltzmann", "ExpGrowth", "ExpDecay1", "ExpDecay2", "ExpDecay3",
                              "GaussAmp", "Gauss", "Lorentz", "Polynomial"}));
        use(dialog.get(), row);
        // Set after the function is already in use, so the explanation, the editor and the
        // parameters must all follow a later change of the order.
        order(dialog.get())->setValue(chosenOrder);
        QVERIFY(order(dialog.get())->isVisibleTo(dialog.get()));
        // QTEST() fetches the expected value from the named column itself, which is why label,
        // formula and parameters have no QFETCH().
        QTEST(part<QLabel>(dialog.get(), "polynomOrderLabel")->text(), "label");
        QTEST(explanation(dialog.get()), "formula");
        QTEST(editor(dialog.get())->toPlainText(), "formula");
        QTEST(parameterField(dialog.get())->text(), "parameters");

        // A function of fixed form hides the order and starts the next ordered one from 1.
        functions(dialog.get())->setCurrentRow(2);
        QVERIFY(!order(dialog.get())->isVisibleTo(dialog.get()));
        // The chosen value of 2 or 3 must not linger in the hidden box, or the next polynomial or
        // peak function would start from it.
        QCOMPARE(order(dialog.get())->value(), 1);
        QCOMPARE(explanation(dialog.get()), QStringLiteral("y0+A*exp(-x/t)"));
        QCOMPARE(nameField(dialog.get())->text(), QStringLiteral("ExpDecay1"));
        QCOMPARE(parameterField(dialog.get())->text(), QStringLiteral("A, t, y0"));
    }

    void addingAnExpression_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("typed");
        //! Selected from this position to the end; -1 for no selection, the cursor at the end.
        QTest::addColumn<int>("selectedFrom");
        QTest::addColumn<QString>("result");
        // A value streamed into a data row must have exactly the type of its column, so the
        // enumerator is cast to int. The empty call takes the selected text between its
        // parentheses.
        QTest::newRow("selection wrapped in the call") << int(Basic) << "sin()"
                                                       << "2/x" << 0 << "sin(2/x)";
        // Position 2 of "1+x" selects just the x, so the text before it stays and the call goes
        // around x.
        QTest::newRow("selection inside the expression") << int(Basic) << "sqrt()"
                                                         << "1+x" << 2 << "1+sqrt(x)";
        QTest::newRow("empty call without a selection") << int(Basic) << "abs()"
                                                        << "1+" << -1 << "1+abs()";
        // A built-in function adds its formula, not its name; adding the name is what another
        // button does.
        QTest::newRow("built-in formula whole") << int(BuiltIn) << "ExpGrowth"
                                                << "1+" << -1 << "1+y0+A*exp(x/t)";
    }

    void addingAnExpression()
    {
        QFETCH(int, category);
        QFETCH(QString, function);
        QFETCH(QString, typed);
        QFETCH(int, selectedFrom);
        const auto dialog = wizard();
        categories(dialog.get())->setCurrentRow(category);
        // Found by name, so the position in the parser's list doesn't matter; an exact match must
        // be unique, or the test could pick the wrong entry.
        const QList<QListWidgetItem *> found =
            functions(dialog.get())->findItems(function, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        functions(dialog.get())->setCurrentItem(found.first());
        QPlainTextEdit *edit = editor(dialog.get());
        edit->setPlainText(typed);
        QTextCursor cursor = edit->textCursor();
        // Moving to the end first puts the anchor there. KeepAnchor then stretches the selection
        // back to the given position: for "1+x" from 2 the anchor is 3 and the cursor 2. For -1
        // the cursor stays at the end with nothing selected.
        cursor.movePosition(QTextCursor::End);
        if (selectedFrom >= 0)
            cursor.setPosition(selectedFrom, QTextCursor::KeepAnchor);
        // textCursor() returned a copy, so the editor doesn't know the new selection until it is
        // set.
        edit->setTextCursor(cursor);
        click(dialog.get(), "btnAddTxt");
        QTEST(edit->toPlainText(), "result");
    }

    void addingTheNameOfTheFunction()
    {
        const auto dialog = wizard();
        categories(dialog.get())->setCurrentRow(BuiltIn);
        // Row 5 of the built-in list is GaussAmp.
        functions(dialog.get())->setCurrentRow(5);
        editor(dialog.get())->setPlainText(QStringLiteral("2*"));
        // setPlainText() leaves the cursor at the start, where the name would land before "2*".
        editor(dialog.get())->moveCursor(QTextCursor::End);
        click(dialog.get(), "btnAddName");
        QCOMPARE(editor(dialog.get())->toPlainText(), QStringLiteral("2*GaussAmp"));
        click(dialog.get(), "buttonClear");
        QVERIFY(editor(dialog.get())->toPlainText().isEmpty());
        QVERIFY(nameField(dialog.get())->text().isEmpty());
        QVERIFY(parameterField(dialog.get())->text().isEmpty());
    }

    void pluginsNeedNameFunctionAndParameters_data()
    {
        // Base names of the libraries to copy, without the .so ending; listed holds the function
        // names that should result from them.
        QTest::addColumn<QStringList>("libraries");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("only a library without parameters")
            << QStringList{"no_parameters"} << QStringList();
        QTest::newRow("only a library without a name") << QStringList{"no_name"} << QStringList();
        QTest::newRow("a complete library") << QStringList{"complete"} << QStringList{"Line"};
        QTest::newRow("complete among incomplete ones")
            << QStringList{"no_parameters", "complete", "no_name"} << QStringList{"Line"};
        QTest::newRow("empty folder") << QStringList() << QStringList();
    }

    void pluginsNeedNameFunctionAndParameters()
    {
        QFETCH(QStringList, libraries);
        QFETCH(QStringList, listed);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(copyPlugins(folder.path(), libraries));
        // A file that isn't a library has to be passed over without a message, which the recorder
        // checks below.
        QFile notALibrary(folder.filePath(QStringLiteral("readme.txt")));
        QVERIFY(notALibrary.open(QIODevice::WriteOnly));
        notALibrary.write("not a library\n");
        // Closed before the wizard looks at the folder, so the text is on disk by then.
        notALibrary.close();
        m_main->setFitPluginsFolder(folder.path());

        const MessageBoxRecorder boxes;
        const auto dialog = wizard();
        categories(dialog.get())->setCurrentRow(Plugins);
        QVERIFY(boxes.texts().isEmpty());
        QCOMPARE(texts(functions(dialog.get())), listed);
        QVERIFY(part<QPushButton>(dialog.get(), "buttonPlugins")->isVisibleTo(dialog.get()));
        // An incomplete library must not count as something to use: with nothing listed the box
        // stays disabled.
        QCOMPARE(useFunction(dialog.get())->isEnabled(), !listed.isEmpty());
        if (listed.isEmpty())
            return;
        QCOMPARE(explanation(dialog.get()), QStringLiteral("a*x+b"));
        useFunction(dialog.get())->setChecked(true);
        QCOMPARE(nameField(dialog.get())->text(), QStringLiteral("Line"));
        // Here the list has no blank after the comma, unlike the lists of the built-in functions.
        QCOMPARE(parameterField(dialog.get())->text(), QStringLiteral("a,b"));
    }

    void choosingAPluginsFolderHoldsForTheRun()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(copyPlugins(folder.path(), {"complete", "no_parameters"}));
        const QString started = m_main->fitPluginsFolder();
        const auto dialog = wizard();
        categories(dialog.get())->setCurrentRow(Plugins);
        // The starting folder yields no entries, so whatever is listed later comes from the chosen
        // folder.
        QVERIFY(texts(functions(dialog.get())).isEmpty());

        {
            // An answer without a path stands for cancelling. The block ends it before the next
            // answer is set up.
            const FileDialogAnswer cancelled;
            click(dialog.get(), "buttonPlugins");
            QVERIFY(cancelled.answered());
            QCOMPARE(cancelled.title, QStringLiteral("Choose the plugins folder"));
            QCOMPARE(cancelled.directory, QDir::currentPath());
        }
        // Cancelling must keep the folder in use and not replace it with an empty path.
        QCOMPARE(m_main->fitPluginsFolder(), started);

        {
            const FileDialogAnswer answer(folder.path());
            click(dialog.get(), "buttonPlugins");
            QVERIFY(answer.answered());
        }
        // Choosing a folder takes effect in the open wizard at once: the list is filled, its first
        // entry is current and can be used.
        QCOMPARE(m_main->fitPluginsFolder(), folder.path());
        QCOMPARE(texts(functions(dialog.get())), QStringList{"Line"});
        QCOMPARE(functions(dialog.get())->currentRow(), 0);
        QCOMPARE(explanation(dialog.get()), QStringLiteral("a*x+b"));
        QVERIFY(useFunction(dialog.get())->isEnabled());

        // The next wizard of the same run reads the chosen folder.
        const auto next = wizard();
        categories(next.get())->setCurrentRow(Plugins);
        QCOMPARE(texts(functions(next.get())), QStringList{"Line"});
    }

    void pluginsFolderIsBesideTheProgram()
    {
        const QString programPlugins =
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("fitPlugins"));
        QCOMPARE(m_main->fitPluginsFolder(), programPlugins);

        // Neither the folder the program runs in nor a stored folder takes its place.
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        // A complete library in a folder of the expected name is bait: if the name were resolved
        // against the current directory, Line would appear in the list.
        QVERIFY(QDir(elsewhere.path()).mkdir(QStringLiteral("fitPlugins")));
        QVERIFY(copyPlugins(elsewhere.filePath(QStringLiteral("fitPlugins")), {"complete"}));
        // Kept to be restored at the end, since the current directory belongs to the whole process
        // and later tests would inherit it.
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        {
            const auto dialog = wizard();
            categories(dialog.get())->setCurrentRow(Plugins);
            QVERIFY(texts(functions(dialog.get())).isEmpty());
        }
        QCOMPARE(m_main->fitPluginsFolder(), programPlugins);

        m_main->setFitPluginsFolder(elsewhere.path());
        // The window deletes itself on closing, so the unique_ptr gives it up first; otherwise it
        // would be deleted twice.
        const QPointer<ApplicationWindow> closing(m_main.release());
        QVERIFY(closing->close());
        // Waits in the event loop, because the deletion may come after close() has returned.
        QTRY_VERIFY(closing.isNull());
        // The folder did reach the settings, so the next check shows that a new start ignores a
        // stored value and not that none was stored.
        QCOMPARE(QSettings().value(QStringLiteral("General/Paths/FitPlugins")).toString(),
                 elsewhere.path());
        // Made while the current directory is still the other folder, so both possible wrong
        // sources are present when the new window settles on its plug-ins folder.
        m_main = shownMainWindow();
        QVERIFY(QDir::setCurrent(before));
        QCOMPARE(m_main->fitPluginsFolder(), programPlugins);
    }

    void fitPageHasARowForEachParameter_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("unchanged");
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("constants");
        // Commas and semicolons both separate names, blanks around them are dropped and the empty
        // piece between two semicolons is skipped, which leaves four names.
        QTest::newRow("basic expression")
            << int(Basic) << false << " a,  b;c ;; d" << QStringList{"a", "b", "c", "d"} << true;
        // A built-in model used unchanged has no constants, so the third column is hidden. Edited,
        // as in the next row, it counts as an expression and gets the column back.
        QTest::newRow("built-in function unchanged")
            << int(BuiltIn) << true << "" << QStringList{"A1", "A2", "x0", "dx"} << false;
        QTest::newRow("built-in function edited")
            << int(BuiltIn) << false << "A1, A2" << QStringList{"A1", "A2"} << true;
    }

    void fitPageHasARowForEachParameter()
    {
        QFETCH(int, category);
        QFETCH(bool, unchanged);
        QFETCH(QString, parameters);
        QFETCH(QStringList, names);
        QFETCH(bool, constants);
        const auto dialog = wizard();
        categories(dialog.get())->setCurrentRow(category);
        if (unchanged) {
            use(dialog.get(), 0);
        } else {
            parameterField(dialog.get())->setText(parameters);
            editor(dialog.get())->setPlainText(QStringLiteral("a*x +\nb"));
        }
        click(dialog.get(), "btnContinue");

        QCOMPARE(part<QStackedWidget>(dialog.get(), "pages")->currentIndex(), 1);
        auto *table = part<QTableWidget>(dialog.get(), "boxParams");
        QCOMPARE(table->rowCount(), names.size());
        // The value each parameter starts with, written with 15 decimals in the current locale.
        const QString one = QLocale().toString(1.0, 'f', 15);
        for (int row = 0; row < names.size(); ++row) {
            QCOMPARE(table->item(row, 0)->text(), names.at(row));
            // Without flags the name cell can be neither edited nor selected; names are changed on
            // the first page.
            QCOMPARE(table->item(row, 0)->flags(), Qt::NoItemFlags);
            QCOMPARE(table->item(row, 1)->text(), one);
            // Items of column 2 are looked at only where the column is in use.
            if (constants)
                QCOMPARE(table->item(row, 2)->checkState(), Qt::Unchecked);
        }
        QCOMPARE(!table->isColumnHidden(2), constants);
        if (unchanged) {
            QCOMPARE(part<QLabel>(dialog.get(), "lblFunction")->text(),
                     QStringLiteral("Boltzmann (x, A1, A2, x0, dx)"));
            QCOMPARE(part<QTextEdit>(dialog.get(), "boxFunction")->toPlainText(),
                     QStringLiteral("(A1-A2)/(1+exp((x-x0)/dx))+A2"));
        } else {
            // The label shows the parameters as typed with runs of blanks reduced, here "a, b;c ;;
            // d". The rows of the table drop the empty piece, the label doesn't.
            QCOMPARE(part<QLabel>(dialog.get(), "lblFunction")->text(),
                     QStringLiteral("user1 (x, ") + parameters.simplified() + QLatin1Char(')'));
            // A line break becomes a blank here, so the two typed lines show as one.
            QCOMPARE(part<QTextEdit>(dialog.get(), "boxFunction")->toPlainText(),
                     QStringLiteral("a*x + b"));
        }
    }

    void fitPageKeepsValuesAndClearsConstantMarks()
    {
        const auto dialog = wizard();
        parameterField(dialog.get())->setText(QStringLiteral("a, b"));
        click(dialog.get(), "btnContinue");
        auto *table = part<QTableWidget>(dialog.get(), "boxParams");
        table->item(0, 1)->setText(QStringLiteral("2.5"));
        table->item(1, 2)->setCheckState(Qt::Checked);

        click(dialog.get(), "btnBack");
        QCOMPARE(part<QStackedWidget>(dialog.get(), "pages")->currentIndex(), 0);
        // Renames the first parameter, keeps the second and adds a third, which tells apart what
        // is kept by row and what by name.
        parameterField(dialog.get())->setText(QStringLiteral("k, b, c"));
        click(dialog.get(), "btnContinue");
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("k"));
        // Values stay with their row, not with the name: the 2.5 typed for a now belongs to k.
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("2.5"));
        // The mark is gone although b is still in row 1, so constants have to be marked again
        // after going back.
        QCOMPARE(table->item(1, 2)->checkState(), Qt::Unchecked);
        QCOMPARE(table->item(2, 1)->text(), QLocale().toString(1.0, 'f', 15));
    }

    void outputPageStartsFromTheFitSettings()
    {
        // The window reads the fit settings when it starts, so the old one is dropped, the values
        // are stored and a new one is made.
        m_main.reset();
        QSettings().setValue(QStringLiteral("Fitting/GenerateFunction"), false);
        QSettings().setValue(QStringLiteral("Fitting/Points"), 250);
        QSettings().setValue(QStringLiteral("Fitting/OutputPrecision"), 3);
        m_main = shownMainWindow();
        const auto dialog = wizard();
        click(dialog.get(), "btnContinue");
        click(dialog.get(), "btnAdvanced");
        QCOMPARE(part<QStackedWidget>(dialog.get(), "pages")->currentIndex(), 2);
        auto *points = part<QSpinBox>(dialog.get(), "generatePointsBox");
        QCOMPARE(points->value(), 250);
        QCOMPARE(part<QSpinBox>(dialog.get(), "boxPrecision")->value(), 3);
        // With GenerateFunction off the fit curve uses the points of the data, so a number of
        // points has no use and its box is hidden until the other button is chosen.
        QVERIFY(part<QRadioButton>(dialog.get(), "samePointsBtn")->isChecked());
        QVERIFY(!points->isVisibleTo(dialog.get()));
        part<QRadioButton>(dialog.get(), "generatePointsBtn")->setChecked(true);
        QVERIFY(points->isVisibleTo(dialog.get()));

        click(dialog.get(), "btnBack2");
        QCOMPARE(part<QStackedWidget>(dialog.get(), "pages")->currentIndex(), 1);
        // Going back writes the starting values anew with the output precision, here 1 with three
        // decimals.
        QCOMPARE(part<QTableWidget>(dialog.get(), "boxParams")->item(0, 1)->text(),
                 QLocale().toString(1.0, 'f', 3));
    }

    void wizardFitsFromTheMenuAndMakesItsTables()
    {
        MultiLayer *graph = lineGraph(20);
        Graph *layer = graph->activeGraph();
        QList<double> fitted;
        const ModalDialogAnswerer answerer([&](QDialog *dialog) {
            auto *wizard = qobject_cast<FitDialog *>(dialog);
            fitPageOf(wizard, QStringLiteral("a, b"), QStringLiteral("a*x+b"));
            click(wizard, "buttonOk");
            // Read inside the callback, while the wizard exists. After the fit the value cells
            // hold the results instead of the guesses.
            for (int row = 0; row < 2; ++row)
                fitted << QLocale().toDouble(valueCell(wizard, row)->text());
            click(wizard, "btnAdvanced");
            part<QLineEdit>(wizard, "paramTableName")->setText(QStringLiteral("Parameters"));
            // The same name is used twice: the first click takes it as it is, the second must not
            // replace that table and gets a number appended.
            click(wizard, "btnParamTable");
            click(wizard, "btnParamTable");
            dialog->close();
        });
        // The qualified call reaches QWidget's function even if the derived class declares one of
        // the same name. The shortcut below needs an active window, hence the wait.
        m_main->QWidget::activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
        // Opens the wizard by its keyboard shortcut, Ctrl+Y, where other tests trigger the action
        // directly.
        QTest::keyClick(m_main.get(), Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(answerer.seen());

        QCOMPARE(layer->fitCurvesList().size(), 1);
        QCOMPARE(fitted.size(), 2);
        // The data lie exactly on 2x+1, so the fit has to reach 2 and 1 almost to rounding.
        QVERIFY(qAbs(fitted.at(0) - 2.0) < 1e-9);
        QVERIFY(qAbs(fitted.at(1) - 1.0) < 1e-9);
        const QString log = m_main->resultsLog();
        QVERIFY(log.contains(QStringLiteral("using function: a*x+b")));
        QVERIFY(log.contains(QStringLiteral("a  = 2")));
        QStringList names;
        for (const Table *table : windowsOfKind<Table>(*m_main))
            names << table->name();
        QVERIFY(names.contains(QStringLiteral("Parameters")));
        // Digits after the name are required, so the plain "Parameters" doesn't match and just the
        // second table is counted.
        const QStringList numbered =
            names.filter(QRegularExpression(QStringLiteral("^Parameters\\d+$")));
        QCOMPARE(numbered.size(), 1);
    }

    void refusedFieldsStartNoFit_data()
    {
        // Either the object name of a line edit or "value " and a row of the parameter table.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        //! The box as title ": " text.
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        const QString limits =
            QStringLiteral("Input error: Please enter x limits that satisfy: from < end!");
        const QString tolerance = QStringLiteral(
            "Tolerance input error: The tolerance value must be positive and less than 1!");
        // The curve ends at 19, so a start of 19 leaves an empty range; the limits have to differ.
        // The focus goes to the upper limit although the lower one was changed.
        QTest::newRow("start equal to end") << "boxFrom"
                                            << "19" << limits << "boxTo";
        QTest::newRow("start above end") << "boxFrom"
                                         << "20" << limits << "boxTo";
        QTest::newRow("empty value cell")
            << "value 1"
            << ""
            << "Input error: Please enter initial guesses for your parameters!"
            << "boxParams";
        // "2*" lacks its second operand. The expected text comes from parserMessage() for the same
        // input, so the test doesn't fix the parser's wording.
        QTest::newRow("value the parser refuses")
            << "value 0"
            << "2*"
            << "Start limit error: " + parserMessage("2*") << "boxParams";
        QTest::newRow("upper limit the parser refuses")
            << "boxTo"
            << "2*"
            << "End limit error: " + parserMessage("2*") << "boxTo";
        QTest::newRow("lower limit the parser refuses")
            << "boxFrom"
            << "(1"
            << "Start limit error: " + parserMessage("(1") << "boxFrom";
        QTest::newRow("tolerance of 1") << "boxTolerance"
                                        << "1" << tolerance << "boxTolerance";
        QTest::newRow("negative tolerance") << "boxTolerance"
                                            << "-0.1" << tolerance << "boxTolerance";
        QTest::newRow("tolerance the parser refuses")
            << "boxTolerance"
            << "2*"
            << "Tolerance input error: " + parserMessage("2*") << "boxTolerance";
    }

    void refusedFieldsStartNoFit()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        const MultiLayer *graph = lineGraph(20);
        const auto dialog = wizardOn(graph);
        fitPageOf(dialog.get(), QStringLiteral("a, b"), QStringLiteral("a*x+b"));
        auto *table = part<QTableWidget>(dialog.get(), "boxParams");
        int row = -1;
        // "value " has six characters, so mid(6) of "value 1" gives row 1. For a line edit the row
        // stays -1 and the check of the current row is skipped.
        if (field.startsWith(QLatin1String("value "))) {
            row = field.mid(6).toInt();
            table->item(row, 1)->setText(text);
        } else {
            // The byte array from toLatin1() lives to the end of the full expression, so its
            // pointer holds for the lookup.
            part<QLineEdit>(dialog.get(), field.toLatin1().constData())->setText(text);
        }
        const QStringList curves = graph->activeGraph()->curvesList();
        const MessageBoxRecorder boxes;
        click(dialog.get(), "buttonOk");

        QCOMPARE(boxes.texts(), QStringList{message});
        QCOMPARE(dialog->focusWidget(), part<QWidget>(dialog.get(), focus.toLatin1().constData()));
        // The focus is on the table as a whole, so the current row is what points to the refused
        // parameter.
        if (row >= 0)
            QCOMPARE(table->currentRow(), row);
        // A refused field must stop everything before the fit: no curve is added and no fit is
        // kept.
        QCOMPARE(graph->activeGraph()->curvesList(), curves);
        QVERIFY(!keptFit());
    }

    // The lower end belongs to the accepted range: 0 starts a fit, while 1 and -0.1 are refused
    // above.
    void toleranceZeroStartsTheFit()
    {
        const MultiLayer *graph = lineGraph(20);
        const auto dialog = wizardOn(graph);
        fitPageOf(dialog.get(), QStringLiteral("a, b"), QStringLiteral("a*x+b"));
        part<QLineEdit>(dialog.get(), "boxTolerance")->setText(QStringLiteral("0"));
        const MessageBoxRecorder boxes;
        click(dialog.get(), "buttonOk");
        QCOMPARE(boxes.texts(), QStringList());
        QVERIFY(keptFit());
    }

    void modelTextDefinesWhatTheExpressionUses_data()
    {
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<QString>("expression");
        //! The rows held constant, with their values.
        QTest::addColumn<QList<int>>("constant");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<int>("freeParameters");
        // However often the expression uses a user function, its definition stands once before it.
        // The second known function, unused, must not appear.
        QTest::newRow("user function used twice")
            << "a, b"
            << "line+0*line" << QList<int>() << "line=a*x+b\nline+0*line" << 2;
        QTest::newRow("user function used once, another not")
            << "a, b"
            << "line" << QList<int>() << "line=a*x+b\nline" << 2;
        // Row 1 is c, marked constant at 2.5. It turns into a definition before the expression and
        // drops out of the fit, so three names leave two free parameters.
        QTest::newRow("constant parameter first")
            << "a, c, b"
            << "a*x+b+c" << QList<int>{1} << "c=2.5\na*x+b+c" << 2;
    }

    void modelTextDefinesWhatTheExpressionUses()
    {
        QFETCH(QString, parameters);
        QFETCH(QString, expression);
        QFETCH(QList<int>, constant);
        QFETCH(QString, formula);
        QFETCH(int, freeParameters);
        const MultiLayer *graph = lineGraph(20);
        const auto dialog = wizardOn(graph);
        dialog->addUserFunctions(
            {QStringLiteral("line(x, a, b)=a*x+b"), QStringLiteral("unused(x, k)=k*x")});
        fitPageOf(dialog.get(), parameters, expression);
        for (int row : constant) {
            // Written in the current locale, which is how the value cells are read.
            valueCell(dialog.get(), row)->setText(QLocale().toString(2.5));
            part<QTableWidget>(dialog.get(), "boxParams")->item(row, 2)->setCheckState(Qt::Checked);
        }
        const MessageBoxRecorder boxes;
        click(dialog.get(), "buttonOk");
        QCOMPARE(boxes.texts(), QStringList());

        const Fit *fit = keptFit();
        QVERIFY(fit);
        // The label before the formula and the blank line after it bound the match, so an extra
        // definition on either side would fail.
        QVERIFY(fit->legendInfo().contains(QStringLiteral("Function: ") + formula
                                           + QStringLiteral("\n\n")));
        QCOMPARE(int(fit->initialValues().size()), freeParameters);
        QCOMPARE(graph->activeGraph()->fitCurvesList().size(), 1);
        // The fit writes its results into the value cells, and a constant has to come out with the
        // value it went in with.
        for (int row : constant)
            QCOMPARE(valueCell(dialog.get(), row)->text(), QLocale().toString(2.5));
    }

    void builtInFitsStartFromTheirRates_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QList<double>>("guesses");
        // The page shows a time where the fit works with a rate: 4 becomes 1/4 = 0.25.
        QTest::newRow("ExpDecay1") << 2 << QStringList{"1", "4", "0"} << QList<double>{1, 0.25, 0};
        // Growth is fitted as decay with a negative rate, since exp(x/4) is exp(-(-0.25)*x); the
        // time 4 therefore becomes -0.25.
        QTest::newRow("ExpGrowth") << 1 << QStringList{"1", "4", "0"} << QList<double>{1, -0.25, 0};
        // A polynomial is solved directly: its guesses stay those every fit starts with.
        QTest::newRow("Polynomial") << 8 << QStringList{"5", "6", "7"} << QList<double>{1, 1, 1};
    }

    void builtInFitsStartFromTheirRates()
    {
        QFETCH(int, row);
        QFETCH(QStringList, values);
        QFETCH(QList<double>, guesses);
        const MultiLayer *graph = lineGraph(20);
        const auto dialog = wizardOn(graph);
        categories(dialog.get())->setCurrentRow(BuiltIn);
        use(dialog.get(), row);
        // Order 2 gives the polynomial three coefficients, the same number of rows as the
        // exponential models, whose order box is hidden.
        order(dialog.get())->setValue(2);
        click(dialog.get(), "btnContinue");
        QCOMPARE(part<QTableWidget>(dialog.get(), "boxParams")->rowCount(), values.size());
        for (int index = 0; index < values.size(); ++index)
            valueCell(dialog.get(), index)->setText(values.at(index));
        const MessageBoxRecorder boxes;
        click(dialog.get(), "buttonOk");

        const Fit *fit = keptFit();
        QVERIFY(fit);
        const std::vector<double> &start = fit->initialValues();
        // The fit returns a std::vector, copied here into the list type of the data column so that
        // QCOMPARE() can take both.
        QCOMPARE(QList<double>(start.begin(), start.end()), guesses);
    }

    void builtInModelsStartFromTheCurve_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QVector<double>>("y");
        QTest::addColumn<QVector<double>>("fitted");
        // Noisy data made by numpy at x = 0, 0.25, ..., 10, fitted by scipy's curve_fit.
        QTest::newRow("Gauss") << 6
                               << QVector<double>{0.5612, 0.4233, 0.5126, 0.483,  0.4866, 0.4943,
                                                  0.4421, 0.5012, 0.4968, 0.6572, 0.6386, 0.7636,
                                                  1.0088, 1.365,  1.8418, 2.4214, 2.9822, 3.3499,
                                                  3.5287, 3.351,  2.9685, 2.4795, 1.8899, 1.3699,
                                                  1.0118, 0.7904, 0.6899, 0.5494, 0.5154, 0.5382,
                                                  0.4761, 0.492,  0.5267, 0.5175, 0.5028, 0.5201,
                                                  0.4152, 0.5306, 0.4712, 0.4499, 0.5083}
                               << QVector<double>{6.040077033188578, 4.506115604723139,
                                                  1.6009656504541974, 0.4966412669571809};
        QTest::newRow("Lorentz") << 7
                                 << QVector<double>{0.5312, 0.4977, 0.4798, 0.5141, 0.513,  0.5584,
                                                    0.5405, 0.526,  0.5561, 0.5197, 0.5019, 0.5519,
                                                    0.5578, 0.5414, 0.5342, 0.5778, 0.5143, 0.6361,
                                                    0.6696, 0.6689, 0.8292, 1.0076, 1.5093, 2.4255,
                                                    3.4726, 2.5078, 1.5213, 0.9718, 0.8125, 0.7279,
                                                    0.6366, 0.6631, 0.5534, 0.5815, 0.5262, 0.59,
                                                    0.5396, 0.5232, 0.4782, 0.5764, 0.5454}
                                 << QVector<double>{3.2695288748256472, 6.005931913773968,
                                                    0.6993347398631271, 0.49992702602725053};
        // The fitted values follow the rows of the page, here A1, A2, x0 and dx: two plateaus near
        // 0.30 and 1.99, the middle near 5.47 and a width near 0.88.
        QTest::newRow("Boltzmann")
            << 0 << QVector<double>{0.3188, 0.3277, 0.3135, 0.2958, 0.2954, 0.299,  0.3471,
                                    0.2967, 0.3222, 0.3383, 0.363,  0.388,  0.3745, 0.3944,
                                    0.4661, 0.537,  0.5852, 0.6436, 0.7147, 0.8209, 0.9149,
                                    1.049,  1.1341, 1.27,   1.378,  1.4959, 1.5835, 1.7117,
                                    1.7599, 1.8172, 1.793,  1.8642, 1.8883, 1.9342, 1.8959,
                                    1.9788, 1.9872, 1.948,  1.9607, 1.969,  1.9895}
            << QVector<double>{0.3008095052953953, 1.988219366309138, 5.471025688157581,
                               0.8759259113947301};
        // In the order A, t, y0, with the second value a time and not a rate. A and y0 add up to
        // about 4.52, close to the first data value.
        QTest::newRow("ExpDecay1")
            << 2 << QVector<double>{4.5128, 4.1453, 3.7438, 3.4418, 3.1401, 2.9113, 2.6559,
                                    2.4566, 2.2168, 2.0626, 1.8952, 1.8019, 1.6592, 1.5265,
                                    1.4214, 1.3481, 1.2415, 1.1622, 1.123,  1.102,  0.9931,
                                    0.9377, 0.881,  0.8377, 0.8388, 0.8129, 0.7668, 0.7469,
                                    0.7188, 0.6978, 0.6452, 0.6492, 0.6449, 0.6129, 0.6063,
                                    0.588,  0.5874, 0.6018, 0.5682, 0.5657, 0.5783}
            << QVector<double>{4.0258482091075924, 2.398230525784136, 0.49624890738709315};
    }

    // A built-in model starts from the values its quick fit guesses from the curve, and Fit
    // on those values finds the model that scipy finds.
    void builtInModelsStartFromTheCurve()
    {
        QFETCH(int, row);
        QFETCH(QVector<double>, y);
        QFETCH(QVector<double>, fitted);
        QVector<double> x;
        // Has to repeat the spacing the data were made with: index 40 gives x = 10.
        for (int i = 0; i < y.size(); ++i)
            x << 0.25 * i;
        Table *table = lineTable(x);
        // Column 1 is B. Its straight line is replaced before the graph is made, so the curve has
        // the noisy data from the start.
        table->column(1)->replaceValues(0, y);
        const MultiLayer *graph = lineGraph(table);
        const auto dialog = wizardOn(graph);
        categories(dialog.get())->setCurrentRow(BuiltIn);
        use(dialog.get(), row);
        const QString name = functions(dialog.get())->currentItem()->text();
        click(dialog.get(), "btnContinue");

        // What the quick fit of the model starts from, times for the rates.
        const std::unique_ptr<Fit> quick = quickFit(name, graph->activeGraph());
        // The guesses are drawn from the curve, so the data must be set before
        // guessInitialValues() is called.
        QVERIFY(quick && quick->setDataFromCurve(QStringLiteral("Table1_B")));
        quick->guessInitialValues();
        std::vector<double> start = quick->initialValues();
        // The quick fit guesses a rate and the page shows a time, so the second value is inverted
        // before comparing. The other models here are shown as guessed.
        if (name == QLatin1String("ExpDecay1"))
            start[1] = 1.0 / start[1];
        for (int index = 0; index < fitted.size(); ++index)
            QCOMPARE(QLocale().toDouble(valueCell(dialog.get(), index)->text()),
                     start[size_t(index)]);

        // Set up after the guesses have been compared; from here on the cells hold fitted values.
        const MessageBoxRecorder boxes;
        click(dialog.get(), "buttonOk");
        QCOMPARE(boxes.texts(), QStringList());
        for (int index = 0; index < fitted.size(); ++index) {
            const double value = QLocale().toDouble(valueCell(dialog.get(), index)->text());
            // As near as the default tolerance of 1e-4 gets.
            QVERIFY2(std::fabs(value - fitted[index]) < 1e-5 * std::fabs(fitted[index]),
                     qPrintable(valueCell(dialog.get(), index)->text()));
        }
        // Typed values stay when the page is shown again for the same model and curve.
        valueCell(dialog.get(), 0)->setText(QStringLiteral("7"));
        // Going to the output page and back shows the fit page again, which is when fresh guesses
        // could overwrite what was typed.
        click(dialog.get(), "btnAdvanced");
        click(dialog.get(), "btnBack2");
        QCOMPARE(valueCell(dialog.get(), 0)->text(), QStringLiteral("7"));
    }

    void errorSourceChoosesTheDatasetLists()
    {
        const MultiLayer *graph = lineGraph(20);
        const auto dialog = wizardOn(graph);
        auto *source = part<QComboBox>(dialog.get(), "boxYErrorSource");
        auto *tables = part<QComboBox>(dialog.get(), "tableNamesBox");
        auto *columns = part<QComboBox>(dialog.get(), "colNamesBox");
        QCOMPARE(tables->currentText(), QStringLiteral("Table1"));
        QCOMPARE(columns->count(), 2);
        // Starting and returning to 3 covers the change in both directions: the lists have to be
        // enabled again after being disabled, and disabled for each of the other sources.
        for (int index : {3, 0, 1, 3, 2}) {
            source->setCurrentIndex(index);
            // activated() is meant for a user's choice and isn't emitted by setCurrentIndex(), so
            // it is emitted by hand.
            emit source->activated(index);
            QCOMPARE(tables->isEnabled(), index == 3);
            QCOMPARE(columns->isEnabled(), index == 3);
        }
    }

    void backToTheFitPageAppliesTheOutputAndClearsConstants()
    {
        const MultiLayer *graph = lineGraph(20);
        const auto dialog = wizardOn(graph);
        fitPageOf(dialog.get(), QStringLiteral("a, b"), QStringLiteral("a*x+b"));
        auto *table = part<QTableWidget>(dialog.get(), "boxParams");
        table->item(0, 2)->setCheckState(Qt::Checked);
        table->item(1, 2)->setCheckState(Qt::Checked);
        click(dialog.get(), "btnAdvanced");
        part<QSpinBox>(dialog.get(), "boxPrecision")->setValue(4);
        part<QCheckBox>(dialog.get(), "plotLabelBox")->setChecked(true);
        part<QCheckBox>(dialog.get(), "logBox")->setChecked(false);
        part<QCheckBox>(dialog.get(), "scaleErrorsBox")->setChecked(true);
        part<QRadioButton>(dialog.get(), "samePointsBtn")->setChecked(true);
        // Set although the points of the data are chosen, to check below that the number is stored
        // even while it isn't used.
        part<QSpinBox>(dialog.get(), "generatePointsBox")->setValue(300);
        // The edits on this page are still pending. Going back has to apply them, after which the
        // button is disabled again.
        QVERIFY(part<QPushButton>(dialog.get(), "btnApply")->isEnabled());
        click(dialog.get(), "btnBack2");

        QCOMPARE(part<QStackedWidget>(dialog.get(), "pages")->currentIndex(), 1);
        QCOMPARE(table->item(0, 2)->checkState(), Qt::Unchecked);
        QCOMPARE(table->item(1, 2)->checkState(), Qt::Unchecked);
        QVERIFY(!part<QPushButton>(dialog.get(), "btnApply")->isEnabled());
        const FitSettings &settings = m_main->fitSettings();
        QCOMPARE(settings.outputPrecision, 4);
        QCOMPARE(settings.pasteResultsToPlot, true);
        QCOMPARE(settings.writeResultsToLog, false);
        QCOMPARE(settings.scaleErrors, true);
        QCOMPARE(settings.generateFunction, false);
        QCOMPARE(settings.points, 300);
        // The values reach the stored settings as well as the window's own, so they survive the
        // end of the program.
        QCOMPARE(QSettings().value(QStringLiteral("Fitting/OutputPrecision")).toInt(), 4);
        QCOMPARE(QSettings().value(QStringLiteral("Fitting/PasteResultsToPlot")).toBool(), true);
    }

    void limitsAreReadAtFullPrecision_data()
    {
        QTest::addColumn<QVector<double>>("x");
        //! Empty for the locale's own, "comma" for a decimal comma.
        QTest::addColumn<QString>("locale");
        //! Where the limits come from: "curve", "selector" or the texts "from to".
        QTest::addColumn<QString>("limits");
        // Decimals of the output. They may shorten what is shown, but must not round the limits
        // the fit uses.
        QTest::addColumn<int>("digits");
        //! The first and last fitted x as the log shows them.
        QTest::addColumn<QString>("range");
        const double twoPi = 2 * M_PI;
        QTest::newRow("curve's limits, decimal comma")
            << QVector<double>{0.1234564, 1, 2, 3, twoPi} << "comma"
            << "curve" << 15 << "0,1234564 6,28318530717959";
        // The selectors enclose the last two points, so the fit starts at the point at two pi and
        // ends at 7.
        QTest::newRow("range selector's limits, decimal comma")
            << QVector<double>{0.1234564, 1, 2, 3, twoPi, 7} << "comma"
            << "selector" << 15 << "6,28318530717959 7";
        // A limit may be an expression. The point at two pi is fitted only if the limit isn't
        // below it; a value rounded down would end the range at 6.
        QTest::newRow("2*pi as upper limit") << QVector<double>{0, 1, 2, 3, 4, 5, 6, twoPi, 7} << ""
                                             << "0 2*pi" << 15 << "0 6.28318530717959";
        // With 0 decimals a rounded limit would be 0 and take in the point at 0.11. The log has to
        // start at 0.1234564 instead.
        QTest::newRow("a number read unrounded") << QVector<double>{0.11, 0.1234564, 1, 2, 3} << ""
                                                 << "0.1234564 3" << 0 << "0.1234564 3";
    }

    void limitsAreReadAtFullPrecision()
    {
        QFETCH(QVector<double>, x);
        QFETCH(QString, locale);
        QFETCH(QString, limits);
        QFETCH(int, digits);
        QFETCH(QString, range);
        // Set before the graph and the wizard are made, so the limits are already written with a
        // decimal comma. cleanup() restores the default.
        if (!locale.isEmpty())
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const MultiLayer *graph = lineGraph(x);
        Graph *layer = graph->activeGraph();
        const auto dialog = wizardOn(graph);
        auto *from = part<QLineEdit>(dialog.get(), "boxFrom");
        auto *to = part<QLineEdit>(dialog.get(), "boxTo");
        if (limits == QLatin1String("selector")) {
            QVERIFY(layer->enableRangeSelectors());
            RangeSelectorTool *selector = layer->rangeSelectorTool();
            // Moves one selector to the last point but one, index 4 of 6, and leaves the other at
            // the end. The open wizard has to follow at once.
            selector->setActivePoint(x.size() - 2);
            QCOMPARE(from->text(), QStringLiteral("6,283185307179586"));
            QCOMPARE(to->text(), QStringLiteral("7"));
        } else if (limits != QLatin1String("curve")) {
            // The two limits are separated by one blank, so the texts themselves must not contain
            // any: "0 2*pi" gives "0" and "2*pi".
            from->setText(limits.section(QLatin1Char(' '), 0, 0));
            to->setText(limits.section(QLatin1Char(' '), 1, 1));
        }
        // The fields are left as the wizard filled them from the curve, with all digits, so that
        // reading them back meets the end points exactly.
        if (limits == QLatin1String("curve")) {
            QCOMPARE(from->text(), QStringLiteral("0,1234564"));
            QCOMPARE(to->text(), QStringLiteral("6,283185307179586"));
        }
        fitPageOf(dialog.get(), QStringLiteral("a, b"), QStringLiteral("a*x+b"));
        click(dialog.get(), "btnAdvanced");
        part<QSpinBox>(dialog.get(), "boxPrecision")->setValue(digits);
        // Going back applies the precision. The limits set before have to outlast both the new
        // page and this detour.
        click(dialog.get(), "btnBack2");
        const MessageBoxRecorder boxes;
        click(dialog.get(), "buttonOk");
        QCOMPARE(boxes.texts(), QStringList());
        QCOMPARE(loggedRange(m_main->resultsLog()), range);
    }

    void closingTheGraphWindowPastesNothing()
    {
        MultiLayer *graph = lineGraph(20);
        QPointer<MultiLayer> window(graph);
        QPointer<FitDialog> opened;
        // -1 can't be a count, so it would give away a handler that didn't run: the count before
        // closing is at least 0.
        int markersBefore = -1;
        int markersAtTheEnd = -1;
        const ModalDialogAnswerer answerer([&](QDialog *dialog) {
            auto *wizard = qobject_cast<FitDialog *>(dialog);
            opened = wizard;
            fitPageOf(wizard, QStringLiteral("a, b"), QStringLiteral("a*x+b"));
            // A finished fit and the checked box below are what closing needs to paste a legend,
            // so an unchanged count isn't merely for want of something to paste.
            click(wizard, "buttonOk");
            click(wizard, "btnAdvanced");
            part<QCheckBox>(wizard, "plotLabelBox")->setChecked(true);
            // The window's end closes the wizard first, then this counts the layer's texts
            // while the window still holds its layers.
            Graph *layer = graph->activeGraph();
            markersBefore = layer->textMarkerKeys().size();
            // A widget emits destroyed() before it deletes its children, so the captured layer
            // pointer can still be used in the handler.
            connect(graph, &QObject::destroyed, [&markersAtTheEnd, layer] {
                markersAtTheEnd = layer->textMarkerKeys().size();
            });
            m_main->closeWindow(graph);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        m_main->actionFitWizard->trigger();
        QVERIFY(answerer.seen());
        QVERIFY(!window);
        QVERIFY(!opened);
        // The kept fit is a child of the main window, so it outlives both the wizard and the
        // graph.
        QVERIFY(keptFit());
        // With its window going away the layer must not receive a legend, even though one was
        // asked for.
        QCOMPARE(markersAtTheEnd, markersBefore);
    }

    void closingPastesTheLegendOfTheKeptFit()
    {
        const MultiLayer *graph = lineGraph(20);
        Graph *layer = graph->activeGraph();
        auto dialog = wizardOn(graph);
        fitPageOf(dialog.get(), QStringLiteral("a, b"), QStringLiteral("a*x+b"));
        click(dialog.get(), "buttonOk");
        part<QCheckBox>(dialog.get(), "plotLabelBox")->setChecked(true);
        // Counted after the fit and right before closing, so the one additional text can come only
        // from the closing itself.
        const int before = layer->textMarkerKeys().size();
        dialog->close();
        QCOMPARE(layer->textMarkerKeys().size(), before + 1);
    }
};

// Creates the QApplication that widgets need and runs the slots. The .moc include after it is
// required because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestFitDialog)
#include "tst_FitDialog.moc"
