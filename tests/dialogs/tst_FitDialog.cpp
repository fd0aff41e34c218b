#include "analysis/MultiPeakFit.h"
#include "analysis/PolynomialFit.h"
#include "app/ApplicationWindow.h"
#include "common/FileDialogAnswer.h"
#include "common/MessageBoxRecorder.h"
#include "common/ModalDialogAnswerer.h"
#include "common/ShownMainWindow.h"
#include "common/TemporarySettings.h"
#include "common/WindowsOfKind.h"
#include "core/column/Column.h"
#include "dialogs/FitDialog.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "scripting/MyParser.h"
#include "table/Table.h"
#include "widgets/Workspace.h"

#include "ui_ApplicationWindow.h"

#include <QAction>
#include <QCheckBox>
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

#include <memory>

namespace {

enum Category { UserDefined = 0, BuiltIn = 1, Basic = 2, Plugins = 3 };

template <class Widget>
Widget *part(const QWidget *dialog, const char *name)
{
    Widget *widget = dialog->findChild<Widget *>(QLatin1String(name));
    if (!widget)
        qFatal("the fit wizard has no %s", name);
    return widget;
}

QListWidget *categories(const FitDialog *dialog)
{
    return part<QListWidget>(dialog, "categoryBox");
}

QListWidget *functions(const FitDialog *dialog)
{
    return part<QListWidget>(dialog, "funcBox");
}

QString explanation(const FitDialog *dialog)
{
    return part<QTextEdit>(dialog, "explainBox")->toPlainText();
}

QCheckBox *useFunction(const FitDialog *dialog)
{
    return part<QCheckBox>(dialog, "boxUseBuiltIn");
}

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

void click(const FitDialog *dialog, const char *button)
{
    part<QPushButton>(dialog, button)->click();
}

QStringList texts(const QListWidget *list)
{
    QStringList result;
    for (int row = 0; row < list->count(); ++row)
        result << list->item(row)->text();
    return result;
}

//! Types a user function into the fields and saves it.
void save(const FitDialog *dialog, const QString &name, const QString &parameters, const QString &expression)
{
    nameField(dialog)->setText(name);
    parameterField(dialog)->setText(parameters);
    editor(dialog)->setPlainText(expression);
    click(dialog, "btnAddFunc");
}

//! Makes \a row of the function list current and uses that function unchanged.
void use(const FitDialog *dialog, int row)
{
    functions(dialog)->setCurrentRow(row);
    useFunction(dialog)->setChecked(true);
}

//! The whole list of user functions that \a spy saw last.
QStringList lastSent(const QSignalSpy &spy)
{
    return spy.isEmpty() ? QStringList() : spy.last().at(0).toStringList();
}

QString pluginFile(const QString &name)
{
    return QStringLiteral(FIT_PLUGIN_DIR "/%1.so").arg(name);
}

//! Copies the test plug-ins \a names into \a folder.
bool copyPlugins(const QString &folder, const QStringList &names)
{
    for (const QString &name : names) {
        if (!QFile::copy(pluginFile(name), folder + QStringLiteral("/") + name + QStringLiteral(".so")))
            return false;
    }
    return true;
}

} // namespace

class TestFitDialog : public QObject
{
    Q_OBJECT

private:
    TemporarySettings m_settings;
    std::unique_ptr<ApplicationWindow> m_main;

    //! A wizard as the main window makes it, not shown.
    std::unique_ptr<FitDialog> wizard() const { return std::make_unique<FitDialog>(m_main.get()); }

    //! A worksheet Table1 with x in column A and 2x+1 in B, \a rows rows.
    Table *lineTable(int rows) const
    {
        QVector<double> x;
        QVector<double> y;
        for (int row = 0; row < rows; ++row) {
            x << row;
            y << 2 * row + 1;
        }
        auto *xColumn = new Column(QStringLiteral("A"), x);
        xColumn->setPlotDesignation(Kelvaro::X);
        auto *yColumn = new Column(QStringLiteral("B"), y);
        yColumn->setPlotDesignation(Kelvaro::Y);
        return m_main->newTable(QStringLiteral("Table1"), QString(), {xColumn, yColumn});
    }

    //! A graph window of the line of \a rows points, made active.
    MultiLayer *lineGraph(int rows) const
    {
        Table *table = lineTable(rows);
        MultiLayer *graph = m_main->multilayerPlot(table, {QStringLiteral("Table1_B")}, Graph::Line);
        m_main->workspace()->setActiveSubWindow(graph->frame());
        return graph;
    }

private slots:
    void init()
    {
        QVERIFY(m_settings.isValid());
        QSettings().clear();
        m_main = shownMainWindow();
        QVERIFY(m_main);
    }

    void cleanup() { m_main.reset(); }

    void wizardOpensOnACurveToFit_data()
    {
        QTest::addColumn<QString>("active");
        QTest::addColumn<bool>("opens");
        //! The warning instead of the wizard, as title ": " text.
        QTest::addColumn<QString>("warning");
        QTest::addColumn<int>("graphs");
        QTest::newRow("graph of one curve") << "graph" << true << "" << 1;
        QTest::newRow("worksheet with one Y column selected") << "selected worksheet" << true << "" << 1;
        QTest::newRow("layer of one-point curves")
            << "one-point graph" << false
            << "Error: There are no curves with more than two points on this plot. Operation aborted!" << 1;
        QTest::newRow("worksheet with nothing to plot selected")
            << "worksheet" << false << "Error: Please select a column to plot!" << 0;
    }

    void wizardOpensOnACurveToFit()
    {
        QFETCH(QString, active);
        QFETCH(bool, opens);
        QFETCH(QString, warning);
        QFETCH(int, graphs);
        if (active.endsWith(QLatin1String("graph"))) {
            lineGraph(active == QLatin1String("graph") ? 20 : 1);
        } else {
            Table *table = lineTable(20);
            if (active == QLatin1String("selected worksheet"))
                table->setCellsSelected(0, 1, 19, 1);
            m_main->workspace()->setActiveSubWindow(table->frame());
        }

        QPointer<FitDialog> opened;
        bool modal = false;
        QWidget *parent = nullptr;
        QString title;
        const ModalDialogAnswerer answerer([&](QDialog *dialog) {
            opened = qobject_cast<FitDialog *>(dialog);
            modal = dialog->isModal();
            parent = dialog->parentWidget();
            title = dialog->windowTitle();
            dialog->close();
        });
        const MessageBoxRecorder boxes;
        m_main->actionFitWizard->trigger();

        QCOMPARE(answerer.seen(), opens);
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

    void wizardKeepsTheMainWindowsUserFunctions()
    {
        m_main->saveFitFunctionsList({"g(x, c)=c*x"});
        lineGraph(20);
        QStringList listed;
        const ModalDialogAnswerer answerer([&](QDialog *dialog) {
            auto *wizard = qobject_cast<FitDialog *>(dialog);
            categories(wizard)->setCurrentRow(UserDefined);
            listed = texts(functions(wizard));
            save(wizard, QStringLiteral("f1"), QStringLiteral("a; b"), QStringLiteral("a/x\n+b"));
            dialog->close();
        });
        m_main->actionFitWizard->trigger();
        QVERIFY(answerer.seen());
        QCOMPARE(listed, QStringList{"g"});
        QCOMPARE(m_main->fitFunctions(), QStringList({"g(x, c)=c*x", "f1(x, a; b)=a/x+b"}));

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

    void closingTheGraphWindowClosesTheWizard()
    {
        MultiLayer *graph = lineGraph(20);
        QPointer<MultiLayer> window(graph);
        const ModalDialogAnswerer answerer([&](QDialog *) {
            m_main->closeWindow(graph);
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
        QCOMPARE(texts(categories(dialog.get())), QStringList({"User defined", "Built-in", "Basic", "Plugins"}));
        QCOMPARE(texts(functions(dialog.get())), MyParser::functionsList());
        QCOMPARE(functions(dialog.get())->currentRow(), 0);
        QCOMPARE(explanation(dialog.get()), MyParser::explainFunction(0));
        QVERIFY(!useFunction(dialog.get())->isVisibleTo(dialog.get()));
        QVERIFY(!order(dialog.get())->isVisibleTo(dialog.get()));
        QCOMPARE(nameField(dialog.get())->text(), QStringLiteral("user1"));
        QCOMPARE(parameterField(dialog.get())->text(), QStringLiteral("a, b"));
        QCOMPARE(part<QStackedWidget>(dialog.get(), "pages")->currentIndex(), 0);
    }

    void savingStoresOneLineAndSendsTheWholeList()
    {
        const auto dialog = wizard();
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
        use(dialog.get(), 1);
        QCOMPARE(explanation(dialog.get()), QStringLiteral("a/x+b"));
        QCOMPARE(editor(dialog.get())->toPlainText(), QStringLiteral("a/x+b"));
        QCOMPARE(parameterField(dialog.get())->text(), QStringLiteral("a; b"));
        QVERIFY(!editor(dialog.get())->isEnabled());
        useFunction(dialog.get())->setChecked(false);
        QVERIFY(editor(dialog.get())->isEnabled());
        QCOMPARE(editor(dialog.get())->toPlainText(), QStringLiteral("a/x+b"));
    }

    void savingInTheUserCategoryListsTheNewFunction()
    {
        const auto dialog = wizard();
        categories(dialog.get())->setCurrentRow(UserDefined);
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
        dialog->addUserFunctions({"  step(x,  a)=a*(x>=0)  ", "   "});
        categories(dialog.get())->setCurrentRow(UserDefined);
        QCOMPARE(texts(functions(dialog.get())), QStringList{"step"});
        use(dialog.get(), 0);
        QCOMPARE(explanation(dialog.get()), QStringLiteral("a*(x>=0)"));
        QCOMPARE(parameterField(dialog.get())->text(), QStringLiteral("a"));
    }

    void unusableFunctionsAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        const QString builtIn = QStringLiteral("Error: function name: <p><b>Gauss</b> is a built-in function "
                                               "name<p>You must choose another name for your function!");
        QTest::newRow("built-in name") << "Gauss" << "a, b" << "a*x" << builtIn << "editBox";
        QTest::newRow("built-in name among blanks") << " Gauss " << "a, b" << "a*x" << builtIn << "editBox";
        QTest::newRow("name in its own expression")
            << "a" << "a, b" << "a/x" << "Input function error: You can't define functions recursevely!"
            << "editBox";
        QTest::newRow("separators and blanks for parameters")
            << "f" << ",; " << "x" << "Input function error: Please enter at least one parameter name!"
            << "boxParam";
        QTest::newRow("empty expression") << "f" << "a" << " \n "
                                          << "Input function error: Please enter a valid function!" << "editBox";
        QTest::newRow("empty name") << "" << "a" << "a*x" << "Input function error: Please enter a function name!"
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
        QSignalSpy sent(dialog.get(), &FitDialog::saveFunctionsList);
        const MessageBoxRecorder boxes;
        save(dialog.get(), name, parameters, expression);
        QCOMPARE(boxes.texts(), QStringList{message});
        QCOMPARE(boxes.boxes.first().icon, QMessageBox::Critical);
        QCOMPARE(dialog->focusWidget()->objectName(), focus);
        QCOMPARE(sent.count(), 0);
        QCOMPARE(texts(functions(dialog.get())), QStringList{"g"});
    }

    void removingKeepsNamesTextsAndParametersInStep()
    {
        const auto dialog = wizard();
        dialog->addUserFunctions({"f1(x, a, b)=a*x+b", "f2(x, a, b)=a/x+b", "f3(x, c)=c*x"});
        QSignalSpy sent(dialog.get(), &FitDialog::saveFunctionsList);
        categories(dialog.get())->setCurrentRow(UserDefined);
        functions(dialog.get())->setCurrentRow(0);
        click(dialog.get(), "btnDelFunc");
        QCOMPARE(lastSent(sent), QStringList({"f2(x, a, b)=a/x+b", "f3(x, c)=c*x"}));
        QCOMPARE(texts(functions(dialog.get())), QStringList({"f2", "f3"}));
        QCOMPARE(functions(dialog.get())->currentRow(), 0);
        QCOMPARE(explanation(dialog.get()), QStringLiteral("a/x+b"));

        use(dialog.get(), 1);
        QCOMPARE(nameField(dialog.get())->text(), QStringLiteral("f3"));
        QCOMPARE(editor(dialog.get())->toPlainText(), QStringLiteral("c*x"));
        QCOMPARE(parameterField(dialog.get())->text(), QStringLiteral("c"));
        functions(dialog.get())->setCurrentRow(0);
        QCOMPARE(parameterField(dialog.get())->text(), QStringLiteral("a, b"));

        // Removing the last one leaves nothing to use, and the fields free.
        click(dialog.get(), "btnDelFunc");
        click(dialog.get(), "btnDelFunc");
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
        QSignalSpy cleared(dialog.get(), &FitDialog::clearFunctionsList);
        categories(dialog.get())->setCurrentRow(UserDefined);
        click(dialog.get(), "buttonClearUsrList");
        QCOMPARE(cleared.count(), 1);
        QVERIFY(texts(functions(dialog.get())).isEmpty());
        QVERIFY(explanation(dialog.get()).isEmpty());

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
        QTest::newRow("polynomial of order 3")
            << 8 << 3 << "Polynomial Order" << PolynomialFit::generateFormula(3)
            << PolynomialFit::generateParameterList(3).join(", ");
        QTest::newRow("two Gauss peaks") << 6 << 2 << "Peaks"
                                         << MultiPeakFit::generateFormula(2, MultiPeakFit::Gauss)
                                         << MultiPeakFit::generateParameterList(2).join(", ");
        QTest::newRow("three Lorentz peaks") << 7 << 3 << "Peaks"
                                             << MultiPeakFit::generateFormula(3, MultiPeakFit::Lorentz)
                                             << MultiPeakFit::generateParameterList(3).join(", ");
    }

    void builtInFunctionsFollowTheOrder()
    {
        QFETCH(int, row);
        QFETCH(int, chosenOrder);
        const auto dialog = wizard();
        categories(dialog.get())->setCurrentRow(BuiltIn);
        QCOMPARE(texts(functions(dialog.get())),
                 QStringList({"Boltzmann", "ExpGrowth", "ExpDecay1", "ExpDecay2", "ExpDecay3", "GaussAmp", "Gauss",
                              "Lorentz", "Polynomial"}));
        use(dialog.get(), row);
        order(dialog.get())->setValue(chosenOrder);
        QVERIFY(order(dialog.get())->isVisibleTo(dialog.get()));
        QTEST(part<QLabel>(dialog.get(), "polynomOrderLabel")->text(), "label");
        QTEST(explanation(dialog.get()), "formula");
        QTEST(editor(dialog.get())->toPlainText(), "formula");
        QTEST(parameterField(dialog.get())->text(), "parameters");

        // A function of fixed form hides the order and starts the next ordered one from 1.
        functions(dialog.get())->setCurrentRow(2);
        QVERIFY(!order(dialog.get())->isVisibleTo(dialog.get()));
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
        QTest::newRow("selection wrapped in the call") << int(Basic) << "sin()" << "2/x" << 0 << "sin(2/x)";
        QTest::newRow("selection inside the expression") << int(Basic) << "sqrt()" << "1+x" << 2 << "1+sqrt(x)";
        QTest::newRow("empty call without a selection") << int(Basic) << "abs()" << "1+" << -1 << "1+abs()";
        QTest::newRow("built-in formula whole") << int(BuiltIn) << "ExpGrowth" << "1+" << -1 << "1+y0+A*exp(x/t)";
    }

    void addingAnExpression()
    {
        QFETCH(int, category);
        QFETCH(QString, function);
        QFETCH(QString, typed);
        QFETCH(int, selectedFrom);
        const auto dialog = wizard();
        categories(dialog.get())->setCurrentRow(category);
        const QList<QListWidgetItem *> found = functions(dialog.get())->findItems(function, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        functions(dialog.get())->setCurrentItem(found.first());
        QPlainTextEdit *edit = editor(dialog.get());
        edit->setPlainText(typed);
        QTextCursor cursor = edit->textCursor();
        cursor.movePosition(QTextCursor::End);
        if (selectedFrom >= 0)
            cursor.setPosition(selectedFrom, QTextCursor::KeepAnchor);
        edit->setTextCursor(cursor);
        click(dialog.get(), "btnAddTxt");
        QTEST(edit->toPlainText(), "result");
    }

    void addingTheNameOfTheFunction()
    {
        const auto dialog = wizard();
        categories(dialog.get())->setCurrentRow(BuiltIn);
        functions(dialog.get())->setCurrentRow(5);
        editor(dialog.get())->setPlainText(QStringLiteral("2*"));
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
        QTest::addColumn<QStringList>("libraries");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("only a library without parameters") << QStringList{"no_parameters"} << QStringList();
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
        QFile notALibrary(folder.filePath(QStringLiteral("readme.txt")));
        QVERIFY(notALibrary.open(QIODevice::WriteOnly));
        notALibrary.write("not a library\n");
        notALibrary.close();
        m_main->setFitPluginsFolder(folder.path());

        const MessageBoxRecorder boxes;
        const auto dialog = wizard();
        categories(dialog.get())->setCurrentRow(Plugins);
        QVERIFY(boxes.texts().isEmpty());
        QCOMPARE(texts(functions(dialog.get())), listed);
        QVERIFY(part<QPushButton>(dialog.get(), "buttonPlugins")->isVisibleTo(dialog.get()));
        QCOMPARE(useFunction(dialog.get())->isEnabled(), !listed.isEmpty());
        if (listed.isEmpty())
            return;
        QCOMPARE(explanation(dialog.get()), QStringLiteral("a*x+b"));
        useFunction(dialog.get())->setChecked(true);
        QCOMPARE(nameField(dialog.get())->text(), QStringLiteral("Line"));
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
        QVERIFY(texts(functions(dialog.get())).isEmpty());

        {
            const FileDialogAnswer cancelled;
            click(dialog.get(), "buttonPlugins");
            QVERIFY(cancelled.answered());
            QCOMPARE(cancelled.title, QStringLiteral("Choose the plugins folder"));
            QCOMPARE(cancelled.directory, QDir::currentPath());
        }
        QCOMPARE(m_main->fitPluginsFolder(), started);

        {
            const FileDialogAnswer answer(folder.path());
            click(dialog.get(), "buttonPlugins");
            QVERIFY(answer.answered());
        }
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
        const QString programPlugins = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("fitPlugins"));
        QCOMPARE(m_main->fitPluginsFolder(), programPlugins);

        // Neither the folder the program runs in nor a stored folder takes its place.
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        QVERIFY(QDir(elsewhere.path()).mkdir(QStringLiteral("fitPlugins")));
        QVERIFY(copyPlugins(elsewhere.filePath(QStringLiteral("fitPlugins")), {"complete"}));
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        {
            const auto dialog = wizard();
            categories(dialog.get())->setCurrentRow(Plugins);
            QVERIFY(texts(functions(dialog.get())).isEmpty());
        }
        QCOMPARE(m_main->fitPluginsFolder(), programPlugins);

        m_main->setFitPluginsFolder(elsewhere.path());
        const QPointer<ApplicationWindow> closing(m_main.release());
        QVERIFY(closing->close());
        QTRY_VERIFY(closing.isNull());
        QCOMPARE(QSettings().value(QStringLiteral("General/Paths/FitPlugins")).toString(), elsewhere.path());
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
        QTest::newRow("basic expression") << int(Basic) << false << " a,  b;c ;; d" << QStringList{"a", "b", "c", "d"}
                                          << true;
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
        const QString one = QLocale().toString(1.0, 'f', 15);
        for (int row = 0; row < names.size(); ++row) {
            QCOMPARE(table->item(row, 0)->text(), names.at(row));
            QCOMPARE(table->item(row, 0)->flags(), Qt::NoItemFlags);
            QCOMPARE(table->item(row, 1)->text(), one);
            if (constants)
                QCOMPARE(table->item(row, 2)->checkState(), Qt::Unchecked);
        }
        QCOMPARE(!table->isColumnHidden(2), constants);
        if (unchanged) {
            QCOMPARE(part<QLabel>(dialog.get(), "lblFunction")->text(), QStringLiteral("Boltzmann (x, A1, A2, x0, dx)"));
            QCOMPARE(part<QTextEdit>(dialog.get(), "boxFunction")->toPlainText(),
                     QStringLiteral("(A1-A2)/(1+exp((x-x0)/dx))+A2"));
        } else {
            QCOMPARE(part<QLabel>(dialog.get(), "lblFunction")->text(),
                     QStringLiteral("user1 (x, ") + parameters.simplified() + QLatin1Char(')'));
            QCOMPARE(part<QTextEdit>(dialog.get(), "boxFunction")->toPlainText(), QStringLiteral("a*x + b"));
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
        parameterField(dialog.get())->setText(QStringLiteral("k, b, c"));
        click(dialog.get(), "btnContinue");
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("k"));
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("2.5"));
        QCOMPARE(table->item(1, 2)->checkState(), Qt::Unchecked);
        QCOMPARE(table->item(2, 1)->text(), QLocale().toString(1.0, 'f', 15));
    }

    void outputPageStartsFromTheFitSettings()
    {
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
        QVERIFY(part<QRadioButton>(dialog.get(), "samePointsBtn")->isChecked());
        QVERIFY(!points->isVisibleTo(dialog.get()));
        part<QRadioButton>(dialog.get(), "generatePointsBtn")->setChecked(true);
        QVERIFY(points->isVisibleTo(dialog.get()));

        click(dialog.get(), "btnBack2");
        QCOMPARE(part<QStackedWidget>(dialog.get(), "pages")->currentIndex(), 1);
        QCOMPARE(part<QTableWidget>(dialog.get(), "boxParams")->item(0, 1)->text(), QLocale().toString(1.0, 'f', 3));
    }
};

QTEST_MAIN(TestFitDialog)
#include "tst_FitDialog.moc"
