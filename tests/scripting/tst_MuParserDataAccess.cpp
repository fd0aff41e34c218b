/*
 * Checks how formulas reach worksheet cells by number, by plain column name and by slash-separated
 * path through a folder tree. The tests share one small project that init() builds anew and
 * cleanup() takes down around each test row, so a test may change cells, names and columns freely.
 * The earlier tests call MuParserDataAccess directly; the later ones evaluate MuParserScript
 * objects over the same worksheets. Helpers turn values, empty results and raised or reported
 * errors into plain strings, so that one expected column in a data table can state success and
 * failure alike.
 */
#include "common/FakeColumn.h"
#include "core/Project.h"
#include "core/column/Column.h"
#include "scripting/EmptySourceError.h"
#include "scripting/MuParserDataAccess.h"
#include "scripting/MuParserScript.h"
#include "scripting/MuParserScripting.h"
#include "table/Table.h"
#include "table/future_Table.h"
#include "widgets/Folder.h"
#include "widgets/IconLoader.h"
#include "widgets/MyWidget.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

//! A window without data of its own, as notes are.
class Note : public MyWidget
{
    Q_OBJECT

public:
    using MyWidget::MyWidget;
};

//! The message of the parser error that \a call raises; "no error" when it raises none.
template <class Call>
QString messageOf(Call call)
{
    // The empty source is caught apart from the parser errors because it stands for a cell without
    // a value, not for a message to the user. Exceptions of other types are not caught here.
    try {
        call();
    } catch (const EmptySourceError &) {
        return QStringLiteral("empty source");
    } catch (const mu::ParserError &error) {
        return QString::fromStdString(error.GetMsg());
    }
    return QStringLiteral("no error");
}

//! "worksheet: column" for the column that \a path finds for \a context, else the message.
QString resolved(const QObject *context, const QString &path)
{
    // Stays null when the lookup throws, because the assignment in the lambda is then never
    // reached; the return statement uses that to choose between column and message.
    Column *column = nullptr;
    const QString message =
        messageOf([&]() { column = MuParserDataAccess::resolveColumnPath(context, path); });
    return column ? column->parentAspect()->name() + QStringLiteral(": ") + column->name()
                  : message;
}

//! What \a script gives: its number, "empty" for the empty text, else the message it reports.
QString outcome(MuParserScript &script)
{
    // The spy has to be connected before eval(), since it records just the signals emitted after
    // its creation.
    QSignalSpy errors(&script, &Script::error);
    const QVariant result = script.eval();
    // QString::number() keeps six significant digits by default, so expected values must be
    // written or formatted the same way.
    if (result.type() == QVariant::Double)
        return QString::number(result.toDouble());
    // An empty text counts as "empty" just when no error was reported; with an error, the message
    // below wins.
    if (result.type() == QVariant::String && result.toString().isEmpty() && errors.isEmpty())
        return QStringLiteral("empty");
    return errors.isEmpty() ? QStringLiteral("no message") : errors.first().first().toString();
}

//! What \a script gives for the rows 1 to 5 as outcome() tells it, evaluated one row at a time
//! or, with \a asRun, all in one run; up to the first error, which ends the list.
QStringList rowOutcomes(MuParserScript &script, bool asRun)
{
    // Two rows more than the worksheet T has, so that rows 4 and 5 also cover reading after the
    // last row.
    constexpr int rows = 5;
    QStringList outcomes;
    if (!asRun) {
        for (int row = 1; row <= rows; ++row) {
            // Set again before each evaluation, so a formula that assigns to i cannot pass its
            // value on to the next row.
            script.setDouble(row, "i");
            outcomes << outcome(script);
            // Messages are told from values by their blanks: "There's no column..." has some, a
            // number or "empty" has none. A new error text without a blank would not end the list.
            if (outcomes.last() != QLatin1String("empty")
                && outcomes.last().contains(QLatin1Char(' ')))
                break;
        }
        return outcomes;
    }
    // Collects the errors of the whole run; as in outcome(), it must exist before the evaluation
    // starts.
    QSignalSpy errors(&script, &Script::error);
    Script::RowValues values;
    // The interval counts from 0 and the row variable from 1, so 0 to 4 here are the rows 1 to 5
    // above. When the run fails, no values are listed, just its first error, which equals the
    // row-by-row list of a formula that fails at row 1.
    const bool evaluated = script.evalRows(Interval<int>(0, rows - 1), values);
    for (int k = 0; evaluated && k < rows; ++k) {
        // A valid entry in others takes the place of the number for that row; an invalid one means
        // that the number at the same index counts.
        const QVariant other = values.others.value(k);
        outcomes << (!other.isValid()             ? QString::number(values.numbers.at(k))
                     : other.toString().isEmpty() ? QStringLiteral("empty")
                                                  : other.toString());
    }
    if (!errors.isEmpty())
        outcomes << errors.first().first().toString();
    return outcomes;
}

} // namespace

// Qt Test calls init() and cleanup() around every data row as well as around tests without data,
// so no row sees the changes of another. Rows and columns are counted from 0 in the worksheet
// calls and from 1 in formulas.
class TestMuParserDataAccess : public QObject
{
    Q_OBJECT

private:
    // The folder UNTITLED holds the worksheets T (columns A, B, "a/b"), a (column b), "a/b"
    // and "c\d" (column B each) and the note N2; F holds the worksheet U (columns C, D, B)
    // and the note N; F/G holds the worksheet V (column B).
    std::unique_ptr<Project> project;
    // Top of the folder tree that the paths walk; F and G hang below it by their parent argument.
    std::unique_ptr<Folder> root;
    // Owns the notes; the folders get bare pointers to them.
    std::vector<std::unique_ptr<MyWidget>> notes;
    // Held by a counted reference, taken in init() and given back in cleanup().
    MuParserScripting *env = nullptr;
    // This pointer and the two after it own nothing and are set afresh by init(), so they must not
    // be used across tests.
    Table *t = nullptr;
    Table *u = nullptr;
    MyWidget *note = nullptr;

    // Puts a worksheet into two trees: its table() goes under the project, whose undo stack a
    // later test uses, and its window goes into the folder, where paths look for it. The column
    // count follows from the list of names, which are set by index from 0.
    Table *addTable(Folder *folder, const QString &name, const QStringList &columns, int rows)
    {
        auto *window = new Table(env, rows, columns.size(), QString());
        window->setName(name);
        for (int k = 0; k < columns.size(); ++k)
            window->setColName(k, columns.at(k));
        project->addChild(window->table());
        folder->addWindow(window);
        return window;
    }

    MyWidget *addNote(Folder *folder, const QString &name)
    {
        notes.push_back(std::make_unique<Note>(QString(), nullptr, name));
        folder->addWindow(notes.back().get());
        return notes.back().get();
    }

    //! A script for the worksheet T, with the row variable at \a row unless it is NaN.
    std::unique_ptr<MuParserScript> scriptForT(const QString &code, double row = 1)
    {
        // The script gets T as its context, which is what plain names such as col(A) and paths
        // starting with ".." refer to.
        auto script = std::make_unique<MuParserScript>(env, code, t, QStringLiteral("<T>"));
        // NaN serves as the mark for "leave i unset", as the data row "row never set" needs; it
        // takes isnan() because NaN compares unequal even to itself.
        if (!std::isnan(row))
            script->setDouble(row, "i");
        return script;
    }

private slots:
    // Runs once, ahead of the first init(), so the icons are loaded before any worksheet or note
    // is created.
    void initTestCase() { IconLoader::init(); }

    void init()
    {
        // The environment comes first because the worksheets and scripts are constructed with a
        // pointer to it.
        env = new MuParserScripting(nullptr);
        env->incref();
        project = std::make_unique<Project>();
        root = std::make_unique<Folder>(nullptr, QStringLiteral("UNTITLED"));
        auto *f = new Folder(root.get(), QStringLiteral("F"));
        auto *g = new Folder(f, QStringLiteral("G"));

        // The values show where they were read: A holds 1, 2, 3, B holds 10, 20, 30 and "a/b"
        // holds 100, 200, 300. A result of 30 can thus come just from row 3 of B.
        t = addTable(root.get(), QStringLiteral("T"), {"A", "B", "a/b"}, 3);
        for (int row = 0; row < 3; ++row) {
            t->setCell(row, 0, row + 1);
            t->setCell(row, 1, 10 * (row + 1));
            t->setCell(row, 2, 100 * (row + 1));
        }
        // Row 2 of B becomes the empty cell inside the data, in contrast to rows outside the
        // worksheet.
        t->clearCell(1, 1);
        // This name, the column "a/b" of T and the column b of the worksheet a can all be written
        // with the text a/b, so the tests can tell whether a slash was taken as a separator or as
        // part of a name.
        addTable(root.get(), QStringLiteral("a/b"), {"B"}, 1);
        addTable(root.get(), QStringLiteral("c\\d"), {"B"}, 1);
        addTable(root.get(), QStringLiteral("a"), {"b"}, 1)->setCell(0, 0, 7);
        addNote(root.get(), QStringLiteral("N2"));
        // C holds 5 and 6, D holds 8 and an empty cell; with two rows, U ends one row before T
        // does.
        u = addTable(f, QStringLiteral("U"), {"C", "D", "B"}, 2);
        u->setCell(0, 0, 5);
        u->setCell(1, 0, 6);
        u->setCell(0, 1, 8);
        u->clearCell(1, 1);
        // Sits in F beside U, so for this context ".." means F and "../.." means the root.
        note = addNote(f, QStringLiteral("N"));
        addTable(g, QStringLiteral("V"), {"B"}, 1);
    }

    void cleanup()
    {
        // The environment is released last, after the project, notes and folders built on top of
        // it are gone.
        project.reset();
        notes.clear();
        root.reset();
        env->decref();
    }

    // The expected numbers follow floor(x + 0.5): 2.5 gives 3, but -2.5 gives -2 and not -3, as
    // std::round() would.
    void roundsHalvesUpwards_data()
    {
        QTest::addColumn<double>("number");
        QTest::addColumn<int>("rounded");
        QTest::newRow("2.5") << 2.5 << 3;
        QTest::newRow("2.49") << 2.49 << 2;
        QTest::newRow("1.5") << 1.5 << 2;
        QTest::newRow("-0.5") << -0.5 << 0;
        QTest::newRow("-2.5") << -2.5 << -2;
        QTest::newRow("-2.6") << -2.6 << -3;
        // A double holds both limits of int exactly, so they must come through unchanged and not
        // be refused by the range check.
        QTest::newRow("largest int")
            << double(std::numeric_limits<int>::max()) << std::numeric_limits<int>::max();
        QTest::newRow("smallest int")
            << double(std::numeric_limits<int>::min()) << std::numeric_limits<int>::min();
    }

    void roundsHalvesUpwards()
    {
        QFETCH(double, number);
        QFETCH(int, rounded);
        QCOMPARE(MuParserDataAccess::roundedIndex(number), rounded);
    }

    // Converting a double that does not fit into int is undefined behaviour in C++, so such
    // numbers have to be refused before the conversion. The caller then treats them like a cell
    // without a value.
    void numberWithoutIntegerIsAnEmptySource_data()
    {
        QTest::addColumn<double>("number");
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
        QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity();
        QTest::newRow("beyond int") << 3e9;
        // 2147483647.5 is still exact as a double but rounds up to 2147483648, one more than int
        // can hold; a check of the number before rounding has to allow for that.
        QTest::newRow("rounds beyond int") << std::numeric_limits<int>::max() + 0.5;
        QTest::newRow("below int") << -3e9;
    }

    void numberWithoutIntegerIsAnEmptySource()
    {
        QFETCH(double, number);
        QVERIFY_EXCEPTION_THROWN(MuParserDataAccess::roundedIndex(number), EmptySourceError);
    }

    void readsCells_data()
    {
        QTest::addColumn<double>("row");
        QTest::addColumn<QString>("result");
        QTest::newRow("first row") << 1.0 << "1.5";
        QTest::newRow("rounded to the first") << 1.4 << "1.5";
        QTest::newRow("last row") << 3.0 << "3.5";
        QTest::newRow("invalid cell") << 2.0 << "empty source";
        QTest::newRow("after the last") << 4.0 << "empty source";
        QTest::newRow("row 0") << 0.0 << "empty source";
        QTest::newRow("negative row") << -1.0 << "empty source";
        // Going from this row to an index counted from 0 would overflow int when 1 is subtracted
        // before the range is checked.
        QTest::newRow("smallest int") << double(std::numeric_limits<int>::min()) << "empty source";
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << "empty source";
    }

    void readsCells()
    {
        QFETCH(double, row);
        QFETCH(QString, result);
        FakeColumn column(QVector<double>{1.5, 2.5, 3.5});
        // Index 1 is row 2 for cellValue(), so the stored 2.5 must not show up in a result.
        column.setInvalid(Interval<int>(1, 1));
        QString value;
        const QString message = messageOf(
            [&]() { value = QString::number(MuParserDataAccess::cellValue(&column, row)); });
        // A value is compared when nothing was thrown, else the text of the exception, which lets
        // one data column hold both.
        QCOMPARE(message == QLatin1String("no error") ? value : message, result);
    }

    // The context of these paths is the note N in F, which has a folder but no columns. In the C++
    // literals each backslash is doubled: "a\\/b" is the path text a\/b.
    void pathMessages_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("found");
        const QString notSupported =
            QStringLiteral("Accessing table values is not (yet) supported in this context.");
        QTest::newRow("plain name outside a worksheet") << "B" << notSupported;
        QTest::newRow("escaped slash is a plain name") << "a\\/b" << notSupported;
        // A lone table name before the column is searched for in the whole tree: T lies in the
        // root and V two levels down, and both are found from F. The messages put a slash before
        // such a name.
        QTest::newRow("table anywhere: root") << "T/B"
                                              << "T: B";
        QTest::newRow("table anywhere: subfolder") << "V/B"
                                                   << "V: B";
        QTest::newRow("table nowhere") << "X/B"
                                       << "Couldn't find a table named /X.";
        QTest::newRow("window that is no table") << "N2/B"
                                                 << "Couldn't find a table named /N2.";
        QTest::newRow("no such column") << "U/Q"
                                        << "There's no column named Q in table /U!";
        QTest::newRow("columns match case") << "U/c"
                                            << "There's no column named c in table /U!";
        // The backslash makes the first slash part of the name, leaving the table a/b and the
        // column B; without it, the path below asks for a table b in a folder a.
        QTest::newRow("escaped slash in a table name") << "a\\/b/B"
                                                       << "a/b: B";
        QTest::newRow("escaped backslash in a table name") << "c\\\\d/B"
                                                           << "c\\d: B";
        QTest::newRow("unescaped slash starts a folder") << "a/b/B"
                                                         << "Couldn't find a table named a/b.";
        // A leading slash fixes the start at the root, and from there on a table is sought just in
        // the folder reached. So /T/B works while /U/B fails, as U lies in F.
        QTest::newRow("from the root") << "/T/B"
                                       << "T: B";
        QTest::newRow("root does not descend") << "/U/B"
                                               << "Couldn't find a table named /U.";
        QTest::newRow("root and folders") << "/F/G/V/B"
                                          << "V: B";
        // The first ".." leads from the window to its own folder F, not to the parent of F; each
        // further one climbs a folder.
        QTest::newRow("own folder") << "../U/B"
                                    << "U: B";
        QTest::newRow("own folder does not descend") << "../V/B"
                                                     << "Couldn't find a table named ../V.";
        QTest::newRow("parent folder") << "../../T/B"
                                       << "T: B";
        QTest::newRow("down again") << "../G/V/B"
                                    << "V: B";
        QTest::newRow("up and down inside a path") << "/F/G/../G/V/B"
                                                   << "V: B";
        // The first two steps reach the root and the third has nowhere to go. The message shows
        // the part of the path that was left at that point, here ../T.
        QTest::newRow("above the root") << "../../../T/B"
                                        << "Couldn't find a table named ../T.";
        // F is found and dropped from the message, which starts at the folder that is missing.
        QTest::newRow("missing folder") << "/F/X/V/B"
                                        << "Couldn't find a table named X/V.";
        QTest::newRow("folders match case") << "/f/U/B"
                                            << "Couldn't find a table named f/U.";
        QTest::newRow("empty folder name matches none") << "/F//V/B"
                                                        << "Couldn't find a table named /V.";
        // F exists below the root, yet a path that begins with a folder name, without a slash or
        // "..", does not find it from a note inside F.
        QTest::newRow("relative start") << "F/U/B"
                                        << "Couldn't find a table named F/U.";
    }

    void pathMessages()
    {
        QFETCH(QString, path);
        QFETCH(QString, found);
        QCOMPARE(resolved(note, path), found);
    }

    // With T as context a name without a separator is one of its own columns. An unescaped slash
    // still makes the text a path, even though T has a column of exactly that name.
    void plainNamesReadTheContextWorksheet_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("found");
        QTest::newRow("plain name") << "A"
                                    << "T: A";
        QTest::newRow("escaped slash") << "a\\/b"
                                       << "T: a/b";
        QTest::newRow("unescaped slash names a table") << "a/b"
                                                       << "a: b";
        QTest::newRow("no such column") << "Q"
                                        << "There's no column named Q in table /T!";
        // T_A is the form that removeCol() takes in followsTheWorksheet(); the lookup wants the
        // bare A.
        QTest::newRow("full names are no plain names")
            << "T_A"
            << "There's no column named T_A in table /T!";
    }

    void plainNamesReadTheContextWorksheet()
    {
        QFETCH(QString, path);
        QFETCH(QString, found);
        QCOMPARE(resolved(t, path), found);
    }

    // An object that is no window, or none at all, is refused before any search.
    void pathsNeedAWindow()
    {
        const QString notSupported =
            QStringLiteral("Accessing table values is not (yet) supported in this context.");
        QObject plain;
        QCOMPARE(messageOf([&]() { MuParserDataAccess::resolveColumnPath(&plain, "T/B"); }),
                 notSupported);
        QCOMPARE(messageOf([&]() { MuParserDataAccess::resolveColumnPath(nullptr, "T/B"); }),
                 notSupported);
        // A window outside every folder is a permitted context, but has no tree to search, so the
        // message changes to that of a missing table.
        Note outside(QString(), nullptr, QStringLiteral("outside"));
        QCOMPARE(messageOf([&]() { MuParserDataAccess::resolveColumnPath(&outside, "T/B"); }),
                 QStringLiteral("Couldn't find a table named /T."));
        QCOMPARE(messageOf([&]() { MuParserDataAccess::resolveColumnPath(&outside, "../T/B"); }),
                 QStringLiteral("Couldn't find a table named ../T."));
    }

    void functionsNeedTheirKindOfWindow()
    {
        // The functions read the window of the script being evaluated.
        MuParserScript script(env, QStringLiteral("1"), note, QStringLiteral("<N>"));
        // Must come before the direct calls below: they take no context argument and rely on the
        // note being the window of the script evaluated last.
        script.eval();
        const QString tablesOnly = QStringLiteral("cell() works only on tables and matrices!");
        QCOMPARE(messageOf([]() { MuParserDataAccess::columnByNumber(1); }),
                 QStringLiteral("col() works only on tables!"));
        QCOMPARE(messageOf([]() { MuParserDataAccess::tableColumn("T", 1); }),
                 QStringLiteral("tablecol() works only on tables!"));
        QCOMPARE(messageOf([]() { MuParserDataAccess::cellByNumber(1, 1); }), tablesOnly);
        QCOMPARE(messageOf([]() { MuParserDataAccess::matrixCell(1, 1); }), tablesOnly);
        QCOMPARE(messageOf([]() { MuParserDataAccess::column("B"); }),
                 QStringLiteral("Accessing table values is not (yet) supported in this context."));
        // A path names its worksheet itself, so this function works from a note too; row 3 of A
        // holds 3.
        QCOMPARE(MuParserDataAccess::cell("T/A", 3), 3.0);
    }

    // The scripts belong to T, and the row column of the data becomes i. Where a formula gives no
    // row of its own, i selects it.
    void worksheetFormulas_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("row");
        QTest::addColumn<QString>("result");
        const double unset = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("quoted name") << "col(\"A\")" << 2.0 << "2";
        QTest::newRow("bare name") << "col(A) + col(B)" << 3.0 << "33";
        // Row 1 gives 1*2 + sin(10); the expected text is formatted like outcome() formats the
        // result, so both are cut to the same digits.
        QTest::newRow("two columns")
            << "col(\"A\")*2+sin(col(\"B\"))" << 1.0 << QString::number(2 + std::sin(10.0));
        QTest::newRow("row rounded") << "col(A)" << 2.5 << "3";
        QTest::newRow("empty cell") << "col(B)" << 2.0 << "empty";
        // One cell without a value empties the whole result; it is not counted as 0.
        QTest::newRow("empty cell in a sum") << "1 + col(B)" << 2.0 << "empty";
        QTest::newRow("row after the last") << "col(A)" << 4.0 << "empty";
        QTest::newRow("row 0") << "col(A)" << 0.0 << "empty";
        QTest::newRow("row beyond int") << "col(A)" << 1e10 << "empty";
        QTest::newRow("row never set") << "col(A)" << unset << "empty";
        QTest::newRow("column number") << "col(2)" << 3.0 << "30";
        QTest::newRow("column number expression") << "col(1 + 1)" << 1.0 << "10";
        QTest::newRow("column 0") << "col(0)" << 1.0 << "There's no column 0 in table T!";
        QTest::newRow("column beyond") << "col(4)" << 1.0 << "There's no column 4 in table T!";
        // A worksheet formula refuses a name without a value, where the column would read NaN.
        QTest::newRow("column by a name without value")
            << "col(x)" << 1.0 << "Unexpected token \"x\" found at position 8.";
        // A failed lookup by name tells the table as a path, /T, while a failed lookup by number
        // tells the bare name T.
        QTest::newRow("no such name")
            << "col(\"Q\")" << 1.0 << "There's no column named Q in table /T!";
        // In col() the quoted text is a column name of T, giving 100. The same text in cell()
        // further down is a path to the column b of the worksheet a, giving 7.
        QTest::newRow("slash in a column name") << "col(\"a/b\")" << 1.0 << "100";
        QTest::newRow("name and row") << "col(A, 3)" << 1.0 << "3";
        QTest::newRow("number and row") << "col(2, i + 2)" << 1.0 << "30";
        QTest::newRow("cell by name") << "cell(\"B\", 3)" << 1.0 << "30";
        // The column comes first and the row second: column 3 is "a/b", whose row 2 holds 200.
        QTest::newRow("cell by number") << "cell(3, 2)" << 1.0 << "200";
        QTest::newRow("empty cell by number") << "cell(2, 2)" << 1.0 << "empty";
        QTest::newRow("cell after the last row") << "cell(1, 4)" << 1.0 << "empty";
        QTest::newRow("cell before the first row") << "cell(\"A\", -1)" << 1.0 << "empty";
        QTest::newRow("cell of column 0")
            << "cell(0, 1)" << 1.0 << "There's no column 0 in table T!";
        QTest::newRow("cell path") << "cell(\"a/b\", 1)" << 1.0 << "7";
        // T lies in the root, so ".." is the root here and the path has to name F; from the note
        // in F, ../U was enough.
        QTest::newRow("cell path into a folder") << "cell(\"../F/U/D\", 1)" << 1.0 << "8";
        QTest::newRow("cell path, own folder only")
            << "cell(\"../U/D\", 1)" << 1.0 << "Couldn't find a table named ../U.";
        QTest::newRow("cell path from the root") << "cell(\"/F/U/C\", 2)" << 1.0 << "6";
        QTest::newRow("cell path, no table")
            << "cell(\"X/A\", 1)" << 1.0 << "Couldn't find a table named /X.";
        QTest::newRow("tablecol by names") << "tablecol(\"U\",\"C\")" << 2.0 << "6";
        QTest::newRow("tablecol by number") << "tablecol(\"U\", 2)" << 1.0 << "8";
        QTest::newRow("tablecol empty cell") << "tablecol(\"U\", 2)" << 2.0 << "empty";
        QTest::newRow("tablecol after the last row") << "tablecol(\"U\", 1)" << 3.0 << "empty";
        // By number the missing table is reported as X, by two names as /X, like a path.
        QTest::newRow("tablecol, no table")
            << "tablecol(\"X\", 1)" << 1.0 << "Couldn't find a table named X.";
        QTest::newRow("tablecol, no table by names")
            << "tablecol(\"X\",\"C\")" << 1.0 << "Couldn't find a table named /X.";
        QTest::newRow("tablecol, no column")
            << "tablecol(\"U\", 4)" << 1.0 << "There's no column 4 in table U!";
        QTest::newRow("tablecol, no column by name")
            << "tablecol(\"U\",\"Q\")" << 1.0 << "There's no column named Q in table /U!";
        // Just the spelling without a blank between comma and quote is read as a pair of names.
        // With the blank, the second string ends up where a number is expected.
        QTest::newRow("a blank hides the quote of a tablecol name")
            << "tablecol(\"U\", \"C\")" << 1.0
            << "String value used where a numerical argument is expected.";
        // The inner col(A) gives 2 at row 2, so the outer one reads row 3 of A, which holds 3.
        QTest::newRow("nested") << "col(A, col(A) + 1)" << 2.0 << "3";
    }

    void worksheetFormulas()
    {
        QFETCH(QString, code);
        QFETCH(double, row);
        QFETCH(QString, result);
        QCOMPARE(outcome(*scriptForT(code, row)), result);
    }

    // A run over many rows reads the named columns of its worksheet as variables; each row
    // must give what evaluating it alone gives, empty cells and errors included.
    void runsOfRowsGiveWhatEachRowGives_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("one column") << "col(\"A\")*2+1";
        // B is empty at row 2 and rows 4 and 5 do not exist, so the list is 11, empty, 33, empty,
        // empty.
        QTest::newRow("empty cell and rows after the last") << "col(B) + col(A)";
        // Row 2 gives -1 although B is empty there. A run that fetches the columns ahead must not
        // empty a row whose formula never uses the cell.
        QTest::newRow("empty cell on a branch not taken") << "i == 2 ? -1 : col(B)";
        QTest::newRow("empty cell on the branch taken") << "i == 2 ? col(B) : -1";
        QTest::newRow("same column at a fixed row") << "col(A) + col(A, 1)";
        QTest::newRow("cell at the row variable") << "sin(col(A)) + cell(\"B\", i)";
        QTest::newRow("unset variable") << "col(A) + j";
        QTest::newRow("assignment") << "s = col(A); s*2";
        // The formula changes the row variable before it reads A, so a run has to pick the same
        // cell as the single evaluation does.
        QTest::newRow("assignment of the row") << "i = 1; col(A)";
        QTest::newRow("slash in a column name") << "col(\"a/b\") + col(A)";
        QTest::newRow("column number") << "col(2) + col(A)";
        QTest::newRow("no such column") << "col(A) + col(\"Q\")";
        // Without a column nothing ties the rows to the length of T: rows 4 and 5 give 16 and 25.
        QTest::newRow("no column read") << "i*i";
    }

    void runsOfRowsGiveWhatEachRowGives()
    {
        QFETCH(QString, code);
        // Two scripts of the same code, so that the run cannot profit from anything the single
        // evaluations left behind.
        const auto single = scriptForT(code);
        const auto run = scriptForT(code);
        const QStringList expected = rowOutcomes(*single, false);
        QCOMPARE(rowOutcomes(*run, true), expected);
        // The worksheet may change between runs.
        t->setCell(0, 0, 8);
        // A now holds 8, 2 and an empty cell. Both scripts are used a second time, so a run that
        // kept the old cells would differ; the first formula, for instance, must give 17, 5 and
        // then empty.
        t->clearCell(2, 0);
        QCOMPARE(rowOutcomes(*run, true), rowOutcomes(*single, false));
    }

    // A compiled formula reads the worksheet as it is now, not as it was when it first ran.
    void followsTheWorksheet()
    {
        const auto byName = scriptForT(QStringLiteral("col(A)"), 1);
        const auto byNumber = scriptForT(QStringLiteral("col(1)"), 1);
        const auto elsewhere = scriptForT(QStringLiteral("tablecol(\"U\",\"C\")"), 1);
        // The first evaluations compile the formulas; the checks after them use the same scripts
        // against a changed worksheet.
        QCOMPARE(outcome(*byName), QStringLiteral("1"));
        QCOMPARE(outcome(*byNumber), QStringLiteral("1"));
        QCOMPARE(outcome(*elsewhere), QStringLiteral("5"));

        t->setCell(0, 0, 4);
        QCOMPARE(outcome(*byName), QStringLiteral("4"));

        // The new column takes index 0 and pushes A to index 1. The formula by name follows A and
        // still gives 4, while col(1) stays with the position and gives the new 9.
        t->insertCols(0, 1);
        t->setCell(0, 0, 9);
        QCOMPARE(outcome(*byName), QStringLiteral("4"));
        QCOMPARE(outcome(*byNumber), QStringLiteral("9"));

        // Index 1 is the former A. Once it is renamed the name finds nothing, until the new first
        // column takes it over.
        t->setColName(1, QStringLiteral("Z"));
        QCOMPARE(outcome(*byName), QStringLiteral("There's no column named A in table /T!"));
        t->setColName(0, QStringLiteral("A"));
        QCOMPARE(outcome(*byName), QStringLiteral("9"));

        t->removeCol({QStringLiteral("T_A")});
        QCOMPARE(outcome(*byName), QStringLiteral("There's no column named A in table /T!"));
        // Undoing the removal brings the column back, and the formula finds it again without being
        // compiled anew by the test.
        project->undoStack()->undo();
        QCOMPARE(outcome(*byName), QStringLiteral("9"));

        u->setColName(0, QStringLiteral("E"));
        QCOMPARE(outcome(*elsewhere), QStringLiteral("There's no column named C in table /U!"));
        // C is still missing in this worksheet, but the message is now about the table, because
        // the table is looked up before its column.
        u->table()->setName(QStringLiteral("W"));
        QCOMPARE(outcome(*elsewhere), QStringLiteral("Couldn't find a table named /U."));
    }

    void formulaOfAnotherWorksheetReadsItsOwn()
    {
        MuParserScript script(env, QStringLiteral("col(\"C\") + col(1)"), u, QStringLiteral("<U>"));
        script.setDouble(2, "i");
        // Both terms read the first column of U at row 2, so the sum is 6 + 6. Reading T by
        // mistake could not give this, as T has no column C.
        QCOMPARE(outcome(script), QStringLiteral("12"));
        script.setContext(t);
        // A new context compiles the formula again, for the columns of that worksheet.
        QCOMPARE(outcome(script), QStringLiteral("There's no column named C in table /T!"));
    }
};

// Worksheets and notes are widgets, so the tests need a full application object and not the one
// without a GUI.
QTEST_MAIN(TestMuParserDataAccess)
#include "tst_MuParserDataAccess.moc"
