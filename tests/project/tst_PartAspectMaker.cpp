/*
 * Builds projects in memory, saves them to XML text and loads that text into a second project,
 * then compares the two. One test feeds a filled project through this round trip, another edits
 * the saved text before loading it, and a data-driven one loads handwritten XML that has to fail.
 * The helpers reduce a project to an indented outline and an error to its bare message, so that
 * the expected results can be plain strings.
 */
#include "common/AspectXml.h"
#include "common/IntervalText.h"
#include "common/RichColumn.h"
#include "core/Project.h"
#include "core/XmlStreamReader.h"
#include "core/future_Folder.h"
#include "matrix/future_Matrix.h"
#include "table/future_Table.h"

#include <QRegularExpression>
#include <QUndoStack>
#include <QXmlStreamWriter>
#include <QtTest>

namespace {

// The kind and name of every aspect below \a aspect down to the columns, one per line,
// indented by depth.
QString outline(const AbstractAspect *aspect, int depth = 0)
{
    // Depth first, with two spaces per level: a column in a table in a top-level folder has depth
    // 2 and so gets four spaces. A column is listed but not descended into, so whatever it holds
    // stays out of the text.
    QString text;
    for (int i = 0; i < aspect->childCount(); ++i) {
        const AbstractAspect *child = aspect->child(i);
        text += QString(depth * 2, QLatin1Char(' '))
                + QLatin1String(child->metaObject()->className()) + QLatin1Char(' ') + child->name()
                + QLatin1Char('\n');
        if (!qobject_cast<const Column *>(child))
            text += outline(child, depth + 1);
    }
    return text;
}

// A project of a folder that holds a worksheet and a matrix with something of everything.
void fill(Project &project)
{
    auto *folder = new future::Folder(QStringLiteral("F"));
    project.addChild(folder);
    auto *table = new future::Table(nullptr, 0, 0, QStringLiteral("T"));
    table->setComment(QStringLiteral("worksheet"));
    table->appendColumns({richColumn(Kelvaro::Numeric, QStringLiteral("x")).release(),
                          richColumn(Kelvaro::Text, QStringLiteral("t")).release(),
                          richColumn(Kelvaro::DateTime, QStringLiteral("d")).release()});
    table->setColumnWidth(1, 77);
    folder->addChild(table);
    auto *matrix = new future::Matrix(2, 3, QStringLiteral("M"));
    // In doubles this sum is 0.30000000000000004, not 0.3, so a reader that dropped the last
    // digits of the written value would change the second save.
    matrix->setCell(1, 2, 0.1 + 0.2);
    matrix->setFormula(QStringLiteral("i * j"));
    matrix->setCoordinates(-1, 1, 2, 5);
    matrix->setNumericFormat('e');
    matrix->setDisplayedDigits(3);
    matrix->setRowHeight(1, 33);
    project.addChild(matrix);
}

// Strips the position, so that expected errors do not depend on line and column numbers. A text of
// any other form comes back whole behind "unformatted: ", which makes the comparison fail and
// still shows what the reader said.
QString messageOf(const QString &text)
{
    static const QRegularExpression form(
        QStringLiteral("^XML reader error: line \\d+, column \\d+: (.*) \\(loading failed\\)$"));
    const QRegularExpressionMatch match = form.match(text);
    return match.hasMatch() ? match.captured(1) : QStringLiteral("unformatted: ") + text;
}

} // namespace

class TestPartAspectMaker : public QObject
{
    Q_OBJECT

private slots:
    // Worksheets and matrices were once skipped on loading, with a warning.
    void projectReadsBackEveryPartItWrites()
    {
        Project project;
        fill(project);
        const QString xml = savedDocument(project);

        Project loaded;
        XmlStreamReader reader(xml);
        QVERIFY2(loaded.load(&reader), qPrintable(reader.errorString()));
        QCOMPARE(reader.warningStrings(), QStringList());
        QCOMPARE(outline(&loaded), QStringLiteral("future::Folder F\n"
                                                  "  future::Table T\n"
                                                  "    Column x\n"
                                                  "    Column t\n"
                                                  "    Column d\n"
                                                  "future::Matrix M\n"));
        // The outline shows just kinds, names and nesting. Comparing the second save with the
        // first also covers the rest of what is written, such as cell values, formulas and sizes.
        QCOMPARE(savedDocument(loaded), xml);
    }

    // Such an interval, taken as it stood, merged into the intervals around it or cut them.
    void aBackwardsFormulaIntervalIsLeftOutWithAWarning()
    {
        Project project;
        auto *table = new future::Table(nullptr, 6, 1, QStringLiteral("S"));
        project.addChild(table);
        table->column(0)->setFormula(Interval<int>(0, 2), QStringLiteral("i"));
        // Rows 3 and 4 stay without a formula, which leaves a gap for the backwards interval to go
        // wrong in.
        table->column(0)->setFormula(Interval<int>(5, 5), QStringLiteral("x"));
        QString xml = savedDocument(project);
        const QString last = QStringLiteral("<formula start_row=\"5\"");
        // Replacing a text that is not found does nothing, so without this check a changed
        // attribute layout would leave the XML unedited.
        QVERIFY(xml.contains(last));
        // The bad element goes between the two good ones, so the reader has already met 0..2 and
        // still has 5..5 to come.
        xml.replace(last, QStringLiteral("<formula start_row=\"4\" end_row=\"2\">sin(i)</formula>")
                              + last);

        Project loaded;
        XmlStreamReader reader(xml);
        QVERIFY2(loaded.load(&reader), qPrintable(reader.errorString()));
        // The count is checked first because calling first() on an empty list is not allowed.
        QCOMPARE(reader.warningStrings().size(), 1);
        QVERIFY2(reader.warningStrings().first().endsWith(
                     QStringLiteral("the formula of rows 4 to 2 runs backwards and was left out")),
                 qPrintable(reader.warningStrings().first()));
        const auto *read = qobject_cast<const future::Table *>(loaded.child(0));
        QVERIFY(read);
        QCOMPARE(intervalsText(read->column(0)->formulaIntervals()), QStringLiteral("0..2, 5..5"));
        // Row 4 is the start of the backwards interval and must stay empty; row 2 is its end and
        // must keep the formula of 0..2.
        QCOMPARE(read->column(0)->formulaAt(4), QString());
        QCOMPARE(read->column(0)->formulaAt(2), QStringLiteral("i"));
    }

    // Qt Test runs the test of the same name without the suffix once for each row added here.
    void brokenPartFailsWithItsOwnError_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("error");
        QTest::newRow("worksheet") << "<table name=\"T\" columns=\"1\" rows=\"-1\"/>"
                                   << "invalid row or column count";
        QTest::newRow("matrix")
            << "<matrix name=\"M\" columns=\"1\" rows=\"1\"><display numeric_format=\"\"/></matrix>"
            << "invalid or missing numeric format";
    }

    void brokenPartFailsWithItsOwnError()
    {
        QFETCH(QString, part);
        QFETCH(QString, error);
        Project project;
        project.addChild(new future::Folder(QStringLiteral("keep")));
        // Adding the folder may leave a command on the stack. Clearing it lets the final count of
        // 0 speak for the failed load alone.
        project.undoStack()->clear();
        // The broken part sits inside a folder, so its error has to come up through the loading of
        // the parent unchanged.
        XmlStreamReader reader(
            QStringLiteral("<Kelvaro_project version=\"1\"><project_root>"
                           "<folder name=\"P\"><child_aspect>%1</child_aspect></folder>"
                           "</project_root></Kelvaro_project>")
                .arg(part));
        QVERIFY(!project.load(&reader));
        QCOMPARE(messageOf(reader.errorString()), error);
        // A failed load must leave the project as it was: "keep" is still there and nothing of
        // folder "P" has been added.
        QCOMPARE(outline(&project), QStringLiteral("future::Folder keep\n"));
        QCOMPARE(project.undoStack()->count(), 0);
    }
};

QTEST_MAIN(TestPartAspectMaker)
#include "tst_PartAspectMaker.moc"
