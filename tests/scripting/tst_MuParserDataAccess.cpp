#include "common/FakeColumn.h"
#include "project/Folder.h"
#include "scripting/EmptySourceError.h"
#include "scripting/MuParserDataAccess.h"
#include "scripting/MuParserScript.h"
#include "scripting/MuParserScripting.h"
#include "widgets/MyWidget.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Stand-ins for the window kinds that folders tell apart by class name.
class Table : public MyWidget
{
    Q_OBJECT

public:
    using MyWidget::MyWidget;
};

class Note : public MyWidget
{
    Q_OBJECT

public:
    using MyWidget::MyWidget;
};

//! The message of the parser error that \a call raises; "no error" when it raises none.
template<class Call>
QString messageOf(Call call)
{
    try {
        call();
    } catch (const EmptySourceError &) {
        return QStringLiteral("empty source");
    } catch (const mu::ParserError &error) {
        return QString::fromStdString(error.GetMsg());
    }
    return QStringLiteral("no error");
}

} // namespace

class TestMuParserDataAccess : public QObject
{
    Q_OBJECT

private:
    // UNTITLED holds T, "a/b", "c\d" and the note N2; F holds U and the note N (the
    // context); F/G holds V.
    std::unique_ptr<Folder> root;
    std::vector<std::unique_ptr<MyWidget>> windows;
    MyWidget *note = nullptr;

    template<class Window>
    Window *addWindow(Folder *folder, const QString &name)
    {
        auto *window = new Window(QString(), nullptr, name);
        windows.emplace_back(window);
        if (folder)
            folder->addWindow(window);
        return window;
    }

private slots:
    void init()
    {
        root = std::make_unique<Folder>(nullptr, QStringLiteral("UNTITLED"));
        auto *f = new Folder(root.get(), QStringLiteral("F"));
        auto *g = new Folder(f, QStringLiteral("G"));
        addWindow<Table>(root.get(), QStringLiteral("T"));
        addWindow<Table>(root.get(), QStringLiteral("a/b"));
        addWindow<Table>(root.get(), QStringLiteral("c\\d"));
        addWindow<Note>(root.get(), QStringLiteral("N2"));
        addWindow<Table>(f, QStringLiteral("U"));
        note = addWindow<Note>(f, QStringLiteral("N"));
        addWindow<Table>(g, QStringLiteral("V"));
    }

    void cleanup()
    {
        windows.clear();
        root.reset();
    }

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
        QTest::newRow("largest int") << double(std::numeric_limits<int>::max())
                                     << std::numeric_limits<int>::max();
        QTest::newRow("smallest int") << double(std::numeric_limits<int>::min())
                                      << std::numeric_limits<int>::min();
    }

    void roundsHalvesUpwards()
    {
        QFETCH(double, number);
        QFETCH(int, rounded);
        QCOMPARE(MuParserDataAccess::roundedIndex(number), rounded);
    }

    void numberWithoutIntegerIsAnEmptySource_data()
    {
        QTest::addColumn<double>("number");
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
        QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity();
        QTest::newRow("beyond int") << 3e9;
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
        QTest::newRow("smallest int") << double(std::numeric_limits<int>::min()) << "empty source";
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << "empty source";
    }

    void readsCells()
    {
        QFETCH(double, row);
        QFETCH(QString, result);
        FakeColumn column(QVector<double>{1.5, 2.5, 3.5});
        column.setInvalid(Interval<int>(1, 1));
        QString value;
        const QString message = messageOf([&]() {
            value = QString::number(MuParserDataAccess::cellValue(&column, row));
        });
        QCOMPARE(message == QLatin1String("no error") ? value : message, result);
    }

    void pathMessages_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        // The worksheet was found when it has no column B (the stand-ins have no columns).
        const auto found = [](const char *table) {
            return QStringLiteral("There's no column named B in table %1!").arg(table);
        };
        const QString notSupported =
            QStringLiteral("Accessing table values is not (yet) supported in this context.");
        QTest::newRow("plain name outside a worksheet") << "B" << notSupported;
        QTest::newRow("escaped slash is a plain name") << "a\\/b" << notSupported;
        QTest::newRow("table anywhere: root") << "T/B" << found("T");
        QTest::newRow("table anywhere: subfolder") << "V/B" << found("V");
        QTest::newRow("table nowhere") << "X/B" << "Couldn't find a table named /X.";
        QTest::newRow("window that is no table") << "N2/B" << "Couldn't find a table named /N2.";
        QTest::newRow("escaped slash in a table name") << "a\\/b/B" << found("a/b");
        QTest::newRow("escaped backslash in a table name") << "c\\\\d/B" << found("c\\d");
        QTest::newRow("unescaped slash starts a folder")
            << "a/b/B" << "Couldn't find a table named a/b.";
        QTest::newRow("from the root") << "/T/B" << found("T");
        QTest::newRow("root does not descend") << "/U/B" << "Couldn't find a table named /U.";
        QTest::newRow("root and folders") << "/F/G/V/B" << found("V");
        QTest::newRow("own folder") << "../U/B" << found("U");
        QTest::newRow("own folder does not descend") << "../V/B" << "Couldn't find a table named ../V.";
        QTest::newRow("parent folder") << "../../T/B" << found("T");
        QTest::newRow("down again") << "../G/V/B" << found("V");
        QTest::newRow("up and down inside a path") << "/F/G/../G/V/B" << found("V");
        QTest::newRow("above the root") << "../../../T/B" << "Couldn't find a table named ../T.";
        QTest::newRow("missing folder") << "/F/X/V/B" << "Couldn't find a table named X/V.";
        QTest::newRow("folders match case") << "/f/U/B" << "Couldn't find a table named f/U.";
        QTest::newRow("empty folder name matches none") << "/F//V/B" << "Couldn't find a table named /V.";
        QTest::newRow("relative start") << "F/U/B" << "Couldn't find a table named F/U.";
    }

    void pathMessages()
    {
        QFETCH(QString, path);
        QFETCH(QString, message);
        QCOMPARE(messageOf([&]() { MuParserDataAccess::resolveColumnPath(note, path); }), message);
    }

    void pathsNeedAWindow()
    {
        const QString notSupported =
            QStringLiteral("Accessing table values is not (yet) supported in this context.");
        QObject plain;
        QCOMPARE(messageOf([&]() { MuParserDataAccess::resolveColumnPath(&plain, "T/B"); }),
                 notSupported);
        QCOMPARE(messageOf([&]() { MuParserDataAccess::resolveColumnPath(nullptr, "T/B"); }),
                 notSupported);
        Note outside(QString(), nullptr, QStringLiteral("outside"));
        QCOMPARE(messageOf([&]() { MuParserDataAccess::resolveColumnPath(&outside, "T/B"); }),
                 QStringLiteral("Couldn't find a table named /T."));
        QCOMPARE(messageOf([&]() { MuParserDataAccess::resolveColumnPath(&outside, "../T/B"); }),
                 QStringLiteral("Couldn't find a table named ../T."));
    }

    void functionsNeedTheirKindOfWindow()
    {
        // The functions read the window of the script being evaluated.
        auto *env = new MuParserScripting(nullptr);
        MuParserScript script(env, QStringLiteral("1"), note, QStringLiteral("<N>"));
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
        QCOMPARE(messageOf([]() { MuParserDataAccess::cell("T/B", 1); }),
                 QStringLiteral("There's no column named B in table T!"));
    }
};

QTEST_MAIN(TestMuParserDataAccess)
#include "tst_MuParserDataAccess.moc"
