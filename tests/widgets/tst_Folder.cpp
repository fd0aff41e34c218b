/*
 * Builds small trees of folders, puts windows into them and checks what the folders report. The
 * tree comes from the parent passed to each new folder, while windows are added and removed by
 * explicit calls that also set the window's link back to its folder. Several look-ups stop at a
 * folder's own windows or direct subfolders, and others go down the tree, so the tests place
 * decoys one level deeper to tell the two apart.
 */
#include "widgets/Folder.h"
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
        auto *c = new Folder(&root, QStringLiteral("c"));
        QCOMPARE(root.parentFolder(), nullptr);
        QCOMPARE(root.rootFolder(), &root);
        QCOMPARE(b->parentFolder(), a);
        QCOMPARE(b->rootFolder(), &root);
        // Direct children only, in the order they were created: b belongs to a and is left out.
        QCOMPARE(root.folders(), (QList<Folder *>{a, c}));
        QCOMPARE(root.subfolders(), (QStringList{"a", "c"}));
        // The path starts with the root's own name and has a slash at both ends, also for the root
        // itself.
        QCOMPARE(root.path(), QStringLiteral("/UNTITLED/"));
        QCOMPARE(b->path(), QStringLiteral("/UNTITLED/a/b/"));
        // Each folder before its subfolders, siblings in child order.
        auto *d = new Folder(b, QStringLiteral("d"));
        // Goes down before it goes sideways: b and d, which hang below a, come before a's sibling
        // c. The folder asked is not part of its own list.
        QCOMPARE(root.foldersBelow(), (QList<Folder *>{a, b, d, c}));
        QVERIFY(d->foldersBelow().isEmpty());
    }

    void newFolder()
    {
        Folder folder(nullptr, QStringLiteral("UNTITLED"));
        QVERIFY(folder.windowsList().isEmpty());
        QCOMPARE(folder.activeWindow(), nullptr);
        QCOMPARE(folder.folderListItem(), nullptr);
        QVERIFY(folder.modificationDate().isEmpty());
        // What the explorer shows and the project file stores: readable as a date again.
        const QLocale locale = QLocale::system();
        QVERIFY(locale.toDateTime(folder.birthDate(), locale.dateTimeFormat(QLocale::ShortFormat))
                    .isValid());
    }

    void windowCount()
    {
        Folder root(nullptr, QStringLiteral("UNTITLED"));
        auto *sub = new Folder(&root, QStringLiteral("sub"));
        auto *deep = new Folder(sub, QStringLiteral("deep"));
        // Declared after root, so the windows are destroyed before the folders that list them.
        MyWidget windows[5];
        root.addWindow(&windows[0]);
        root.addWindow(&windows[1]);
        sub->addWindow(&windows[2]);
        sub->addWindow(&windows[3]);
        deep->addWindow(&windows[4]);
        QCOMPARE(root.windowCount(), 2);
        // The recursive count adds the levels up: two in root, two in sub and one in deep. From
        // sub it is 2 + 1 = 3.
        QCOMPARE(root.windowCount(true), 5);
        QCOMPARE(sub->windowCount(true), 3);
        // Unlike the recursive count, this leaves out the folder's own windows, which is why
        // root's first two are missing and deep has none to give.
        QCOMPARE(root.windowsBelow(), (QList<MyWidget *>{&windows[2], &windows[3], &windows[4]}));
        QCOMPARE(deep->windowsBelow(), QList<MyWidget *>());
    }

    // Each row is one search with its four switches and the name of the window it should find.
    // Names and labels are switched on separately, and the case and partial switches apply to
    // whichever of them is searched.
    void findWindow_data()
    {
        QTest::addColumn<QString>("s");
        QTest::addColumn<bool>("windowNames");
        QTest::addColumn<bool>("labels");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<bool>("partialMatch");
        QTest::addColumn<QString>("found");
        QTest::newRow("partial ignoring case")
            << "table" << true << false << false << true << "Table1";
        QTest::newRow("whole ignoring case")
            << "TABLE1" << true << false << false << false << "Table1";
        QTest::newRow("whole with case") << "TABLE1" << true << false << true << false << "";
        QTest::newRow("partial with case") << "table" << true << false << true << true << "";
        QTest::newRow("prefix needs partial") << "Table" << true << false << false << false << "";
        QTest::newRow("names and labels off") << "Table1" << false << false << false << false << "";
        // "Table1" is the name of a window but the label of none, so a search of labels alone
        // misses it.
        QTest::newRow("names off") << "Table1" << false << true << false << false << "";
        QTest::newRow("label ignoring case")
            << "RESULTS" << false << true << false << false << "Table1";
        QTest::newRow("label with case") << "RESULTS" << false << true << true << false << "";
        QTest::newRow("label partial") << "Res" << false << true << true << true << "Table1";
        QTest::newRow("labels off") << "Results" << true << false << true << false << "";
        // Table0 sits in the folder sub, and the search covers only the windows of the folder it
        // is called on.
        QTest::newRow("subfolders are not searched")
            << "Table0" << true << false << true << false << "";
        // Windows are tried in their order, each by name and then by label.
        QTest::newRow("earlier label before later name")
            << "Notes2" << true << true << true << false << "Notes1";
    }

    void findWindow()
    {
        QFETCH(QString, s);
        QFETCH(bool, windowNames);
        QFETCH(bool, labels);
        QFETCH(bool, caseSensitive);
        QFETCH(bool, partialMatch);
        QFETCH(QString, found);
        Folder folder(nullptr, QStringLiteral("UNTITLED"));
        // The first argument is the label and the last the name. This window's label equals the
        // name of the third one, so a search for "Notes2" in both returns this window, by its
        // label; trying all names before any label would return the third.
        MyWidget notes1(QStringLiteral("Notes2"), nullptr, QStringLiteral("Notes1"));
        MyWidget table1(QStringLiteral("Results"), nullptr, QStringLiteral("Table1"));
        MyWidget notes2(QString(), nullptr, QStringLiteral("Notes2"));
        for (MyWidget *window : {&notes1, &table1, &notes2})
            folder.addWindow(window);
        // The subfolder and its window are in place for every row, so no search may stray into
        // them.
        auto *sub = new Folder(&folder, QStringLiteral("sub"));
        MyWidget below(QString(), nullptr, QStringLiteral("Table0"));
        sub->addWindow(&below);

        const MyWidget *match =
            folder.findWindow(s, windowNames, labels, caseSensitive, partialMatch);
        // A failed search returns null, which is compared as an empty name. That is unambiguous
        // only because each window here has a name.
        QCOMPARE(match ? match->name() : QString(), found);
    }

    // The same name is used for a matrix in root and a table two levels down, so that name, class
    // and depth each decide a result.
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
        // Root does hold a Table1, but of another class, and without the recursive switch the
        // table further down is out of reach.
        QCOMPARE(root.window(QStringLiteral("Table1"), "Table"), nullptr);
        QCOMPARE(root.window(QStringLiteral("Table1"), "Table", true), &deep);
        // Names are matched with their case here; this look-up is given no switch to relax it.
        QCOMPARE(root.window(QStringLiteral("table1"), "Table", true), nullptr);
        // The class test accepts derived classes: a Table is also a MyWidget.
        QCOMPARE(root.window(QStringLiteral("Table2"), "MyWidget", true), &other);
        // With no class given the name alone decides.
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
        // "Re" begins "Results", so it counts as a partial match, while "Da" in the row before
        // fails because the whole name is asked for.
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
        // Deep is a child of Results and not of root, and subfolders are searched one level down
        // only.
        QCOMPARE(root.findSubfolder(QStringLiteral("Deep")), nullptr);
    }

    // Removing a window that is not active leaves the active one alone; removing the active one
    // must clear the pointer, or the folder would go on naming a window it no longer lists.
    // Removal also resets the window's own link to its folder but does not delete the window,
    // which is still used afterwards.
    void removingActiveWindowClearsIt()
    {
        Folder folder(nullptr, QStringLiteral("UNTITLED"));
        MyWidget first(QString(), nullptr, QStringLiteral("Notes1"));
        MyWidget second(QString(), nullptr, QStringLiteral("Notes2"));
        folder.addWindow(&first);
        folder.addWindow(&second);
        QCOMPARE(first.folder(), &folder);
        folder.setActiveWindow(&first);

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
