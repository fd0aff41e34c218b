/*
 * Exercises folder trees through the links between parents and children, window look-up by name
 * and class, subfolder search, and the record of the active window. Each test builds its own tree
 * below a root on the stack; subfolders come from new and are attached by passing their parent to
 * the constructor. Windows are stack objects that a folder refers to once addWindow() has been
 * called. They are declared after the root, so they are destroyed before it.
 */
#include "project/Folder.h"
#include "widgets/MyWidget.h"

#include <QtTest>

namespace {

// Stand-ins for the window kinds that look-ups ask for by class name.
class Table : public MyWidget
{
    Q_OBJECT

public:
    using MyWidget::MyWidget;
};

// Adds nothing to MyWidget but its own Q_OBJECT, which gives it a class name that a look-up can
// tell from Table.
class Matrix : public MyWidget
{
    Q_OBJECT

public:
    using MyWidget::MyWidget;
};

} // namespace

class TestFolder : public QObject
{
    Q_OBJECT

private slots:
    void tree()
    {
        Folder root(nullptr, QStringLiteral("UNTITLED"));
        auto *a = new Folder(&root, QStringLiteral("a"));
        auto *b = new Folder(a, QStringLiteral("b"));
        QCOMPARE(root.parentFolder(), nullptr);
        QCOMPARE(root.rootFolder(), &root);
        QCOMPARE(b->parentFolder(), a);
        QCOMPARE(b->rootFolder(), &root);
        // Only direct children are listed: b hangs below a, so the root reports a alone.
        QCOMPARE(root.folders(), QList<Folder *>{a});
        QVERIFY(b->windowsList().isEmpty());
        QCOMPARE(b->activeWindow(), nullptr);
    }

    void windowByNameAndClass()
    {
        Folder root(nullptr, QStringLiteral("UNTITLED"));
        auto *a = new Folder(&root, QStringLiteral("a"));
        auto *b = new Folder(a, QStringLiteral("b"));
        Matrix matrix(QString(), nullptr, QStringLiteral("Table1"));
        Table deep(QString(), nullptr, QStringLiteral("Table1"));
        Table other(QString(), nullptr, QStringLiteral("Table2"));
        root.addWindow(&matrix);
        a->addWindow(&other);
        b->addWindow(&deep);

        QCOMPARE(root.window(QStringLiteral("Table1"), "Matrix"), &matrix);
        // The name exists in the root, but on a Matrix. The Table of that name lies two levels
        // down and is reached only when the third argument asks for subfolders.
        QCOMPARE(root.window(QStringLiteral("Table1"), "Table"), nullptr);
        QCOMPARE(root.window(QStringLiteral("Table1"), "Table", true), &deep);
        QCOMPARE(root.window(QStringLiteral("table1"), "Table", true), nullptr);
        // A base class name matches too, so the Table two is found as a MyWidget.
        QCOMPARE(root.window(QStringLiteral("Table2"), "MyWidget", true), &other);
        QCOMPARE(root.window(QStringLiteral("Table1")), &matrix);
    }

    void findSubfolder_data()
    {
        QTest::addColumn<QString>("s");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<bool>("partialMatch");
        QTest::addColumn<QString>("found");
        QTest::newRow("exact") << "Data" << true << false << "Data";
        QTest::newRow("exact, wrong case") << "data" << true << false << "";
        QTest::newRow("ignoring case") << "DATA" << false << false << "Data";
        QTest::newRow("prefix needs partial") << "Da" << false << false << "";
        QTest::newRow("partial prefix") << "Re" << true << true << "Results";
        QTest::newRow("partial ignoring case") << "da" << false << true << "Data";
        QTest::newRow("partial, wrong case") << "da" << true << true << "";
        QTest::newRow("first match wins") << "" << true << true << "Data";
    }

    void findSubfolder()
    {
        QFETCH(QString, s);
        QFETCH(bool, caseSensitive);
        QFETCH(bool, partialMatch);
        QFETCH(QString, found);
        Folder root(nullptr, QStringLiteral("UNTITLED"));
        new Folder(&root, QStringLiteral("Data"));
        auto *results = new Folder(&root, QStringLiteral("Results"));
        new Folder(results, QStringLiteral("Deep"));
        Folder *match = root.findSubfolder(s, caseSensitive, partialMatch);
        QCOMPARE(match ? match->objectName() : QString(), found);
        // Deep lies below Results, so this shows that the search covers direct children only.
        QCOMPARE(root.findSubfolder(QStringLiteral("Deep")), nullptr);
    }

    void removingActiveWindowClearsIt()
    {
        Folder folder(nullptr, QStringLiteral("UNTITLED"));
        MyWidget first(QString(), nullptr, QStringLiteral("Notes1"));
        MyWidget second(QString(), nullptr, QStringLiteral("Notes2"));
        folder.addWindow(&first);
        folder.addWindow(&second);
        // addWindow() also sets the window's link back to its folder; removeWindow() has to clear
        // it again, as checked at the end.
        QCOMPARE(first.folder(), &folder);
        folder.setActiveWindow(&first);

        // Removing a window that is not active must leave the active one alone.
        folder.removeWindow(&second);
        QCOMPARE(folder.activeWindow(), &first);
        folder.removeWindow(&first);
        QCOMPARE(folder.activeWindow(), nullptr);
        QCOMPARE(first.folder(), nullptr);
        QVERIFY(folder.windowsList().isEmpty());
    }
};

QTEST_MAIN(TestFolder)
#include "tst_Folder.moc"
