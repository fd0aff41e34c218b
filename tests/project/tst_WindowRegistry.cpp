/*
 * Checks how a registry of project windows lists, finds and names them, whether they are filed in
 * a tree of folders, hidden or kept outside the workspace. The cases build folders below the
 * project folder, add small named widgets and compare the answers with exact names and texts. The
 * widgets made by the helper belong to the test, which releases the registry before it releases
 * them. The renaming cases also pin the wording of the refusals and the name handed back.
 */
#include "common/TableWindow.h"
#include "common/WindowNames.h"
#include "project/WindowRegistry.h"
#include "widgets/Folder.h"
#include "widgets/MyWidget.h"

#include <QtTest>

#include <memory>
#include <vector>

namespace {

const QString chooseAnother = QStringLiteral("<p>Please choose another name!");
// Built from chooseAnother, which must stay defined above it: within one file, globals are
// initialised in the order they are written.
const QString invalid =
    QStringLiteral("The name you chose is not valid: only letters and digits are allowed!")
    + chooseAnother;

// Expects the name as it would be stored, not as typed: entering "Other_1" is refused with
// taken("Other-1").
QString taken(const QString &name)
{
    return QStringLiteral("Name <b>%1</b> already exists!").arg(name) + chooseAnother
           + QStringLiteral(
               "<p>Warning: for internal consistency reasons the underscore character is replaced with a minus sign.");
}

} // namespace

// Qt Test calls init before and cleanup after each test function, and around every row of a
// data-driven one, so no folder or window carries over to the next.
class TestWindowRegistry : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<WindowRegistry> m_registry;
    // Owns the widgets, while folders and registry are given raw pointers. Growth of the vector
    // moves only the smart pointers, so addresses already handed out stay valid.
    std::vector<std::unique_ptr<MyWidget>> m_windows;

    // A null folder leaves the window unfiled, so the registry learns of it only through addHidden
    // or addOutside. The returned pointer is borrowed and lasts until cleanup.
    MyWidget *addWindow(const QString &name, Folder *folder)
    {
        m_windows.push_back(std::make_unique<MyWidget>(QString(), nullptr, name));
        if (folder)
            folder->addWindow(m_windows.back().get());
        return m_windows.back().get();
    }

private slots:
    void init() { m_registry = std::make_unique<WindowRegistry>(QStringLiteral("UNTITLED")); }

    void cleanup()
    {
        // The registry goes first, so that it never outlives the windows it was told about.
        m_registry.reset();
        m_windows.clear();
    }

    void rootIsCurrent()
    {
        QCOMPARE(m_registry->projectFolder()->objectName(), QStringLiteral("UNTITLED"));
        QCOMPARE(m_registry->currentFolder(), m_registry->projectFolder());
        QVERIFY(m_registry->windowsList().isEmpty());
    }

    // A folder's own windows come before those of its subfolders, and each subfolder is finished
    // before its next sibling: root, a, deep, b. The windows are added in another order, so a list
    // in order of creation would fail.
    void windowsListWalksFoldersInOrder()
    {
        Folder *root = m_registry->projectFolder();
        auto *a = new Folder(root, QStringLiteral("a"));
        auto *deep = new Folder(a, QStringLiteral("deep"));
        auto *b = new Folder(root, QStringLiteral("b"));
        addWindow(QStringLiteral("b1"), b);
        addWindow(QStringLiteral("deep1"), deep);
        addWindow(QStringLiteral("root1"), root);
        addWindow(QStringLiteral("a1"), a);
        addWindow(QStringLiteral("root2"), root);
        QCOMPARE(windowNames(m_registry->windowsList()),
                 (QStringList{"root1", "root2", "a1", "deep1", "b1"}));
    }

    void hiddenWindowsAreListedOnce()
    {
        Folder *root = m_registry->projectFolder();
        auto *sub = new Folder(root, QStringLiteral("sub"));
        MyWidget *filed = addWindow(QStringLiteral("Table2"), sub);
        addWindow(QStringLiteral("Table1"), root);
        MyWidget *loose = addWindow(QStringLiteral("Loose"), nullptr);
        // Both windows are added twice, yet each may appear only once below.
        for (MyWidget *window : {filed, loose, filed, loose})
            m_registry->addHidden(window);
        QVERIFY(m_registry->isHidden(filed));

        // Table2 is hidden but keeps its place in its folder's turn; Loose has no folder and
        // follows the filed windows.
        QCOMPARE(windowNames(m_registry->windowsList()),
                 (QStringList{"Table1", "Table2", "Loose"}));
        // Table1 and the hidden Table2 are both in use, so the first free number is 3.
        QCOMPARE(m_registry->makeUniqueWindowName(QStringLiteral("Table")),
                 QStringLiteral("Table3"));
        QCOMPARE(m_registry->window(QStringLiteral("Loose")), loose);

        // A folder that is gone is never read: its windows still count as unfiled.
        delete sub;
        QCOMPARE(windowNames(m_registry->windowsList()),
                 (QStringList{"Table1", "Table2", "Loose"}));
        // One removal undoes both earlier calls of addHidden. As its folder is gone too, the
        // window then drops out of the list.
        m_registry->removeHidden(filed);
        QVERIFY(!m_registry->isHidden(filed));
        QCOMPARE(windowNames(m_registry->windowsList()), (QStringList{"Table1", "Loose"}));
    }

    void windowsOutsideTheWorkspaceCountAsHidden()
    {
        MyWidget *outside = addWindow(QStringLiteral("Outside"), nullptr);
        MyWidget *both = addWindow(QStringLiteral("Both"), nullptr);
        m_registry->addOutside(outside);
        m_registry->addOutside(both);
        m_registry->addHidden(both);
        QVERIFY(m_registry->isHidden(outside));
        // Both was reported outside after Outside but is listed first, because the hidden windows
        // precede those that are only outside. Being in both groups does not list it twice.
        QCOMPARE(windowNames(m_registry->windowsList()), (QStringList{"Both", "Outside"}));
        // removeHidden has to clear either kind of record, since no separate call takes a window
        // back from outside.
        for (MyWidget *window : {outside, both})
            m_registry->removeHidden(window);
        QVERIFY(!m_registry->isHidden(outside));
        QVERIFY(!m_registry->isHidden(both));
        QCOMPARE(m_registry->windowsList().size(), 0);
    }

    void lookUpByExactName()
    {
        // Two levels of folders make the lookup descend the tree; a search of the project folder
        // alone would miss the window.
        auto *deep = new Folder(new Folder(m_registry->projectFolder(), QStringLiteral("a")),
                                QStringLiteral("b"));
        MyWidget *window = addWindow(QStringLiteral("Table1"), deep);
        QCOMPARE(m_registry->window(QStringLiteral("Table1")), window);
        // Neither another case nor a mere beginning of the name matches, and a failed lookup gives
        // null.
        QCOMPARE(m_registry->window(QStringLiteral("table1")), nullptr);
        QCOMPARE(m_registry->window(QStringLiteral("Table")), nullptr);
        QVERIFY(m_registry->alreadyUsedName(QStringLiteral("Table1")));
        QVERIFY(!m_registry->alreadyUsedName(QStringLiteral("Table11")));
    }

    // An empty refusal means the name is accepted, and the last column then holds the name to use.
    // Refused rows expect that name to stay empty.
    void renameRefusal_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("name");
        QTest::newRow("minus sign") << "my-data"
                                    << ""
                                    << "my-data";
        QTest::newRow("underscore") << "my_data"
                                    << ""
                                    << "my-data";
        QTest::newRow("letters of any script")
            << QStringLiteral("Daten\u00e9\u03b1") << "" << QStringLiteral("Daten\u00e9\u03b1");
        // The letter and its accent are two code points here; they pass the check and come back
        // uncomposed.
        QTest::newRow("combining mark")
            << QStringLiteral("e\u0301") << "" << QStringLiteral("e\u0301");
        QTest::newRow("digits only") << "2024"
                                     << ""
                                     << "2024";
        QTest::newRow("empty") << ""
                               << "Please enter a valid name!"
                               << "";
        QTest::newRow("blank") << "my data" << invalid << "";
        QTest::newRow("dot") << "a.b" << invalid << "";
        QTest::newRow("taken") << "Other" << taken("Other") << "";
        // The underscore becomes a minus sign before the search for duplicates, so "Other_1"
        // collides with the existing "Other-1".
        QTest::newRow("taken after the underscore") << "Other_1" << taken("Other-1") << "";
        // The window being renamed is not left out of the search, so its present name counts as
        // taken.
        QTest::newRow("own name") << "Table1" << taken("Table1") << "";
    }

    void renameRefusal()
    {
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        QFETCH(QString, name);
        MyWidget *window = addWindow(QStringLiteral("Table1"), m_registry->projectFolder());
        addWindow(QStringLiteral("Other"), m_registry->projectFolder());
        // Filed in a subfolder to show that names must be unique across the whole project, not
        // just within one folder.
        addWindow(QStringLiteral("Other-1"),
                  new Folder(m_registry->projectFolder(), QStringLiteral("sub")));
        QString newName;
        QCOMPARE(m_registry->renameRefusal(window, text, &newName), refusal);
        QCOMPARE(newName, name);
    }

    void worksheetNamesDifferFromTheirColumns()
    {
        TableWindow table({QStringLiteral("x"), QStringLiteral("y-1")});
        m_registry->projectFolder()->addWindow(table.window);
        const QString refusal =
            QStringLiteral("The table name must be different from the names of its columns!")
            + chooseAnother;
        QString newName;
        QCOMPARE(m_registry->renameRefusal(table.window, QStringLiteral("x"), &newName), refusal);
        // Column names are compared after the replacement too: "y_1" turns into "y-1", which is
        // the second column.
        QCOMPARE(m_registry->renameRefusal(table.window, QStringLiteral("y_1"), &newName), refusal);
        QVERIFY(newName.isEmpty());
        // Case matters, as it does for every name.
        QCOMPARE(m_registry->renameRefusal(table.window, QStringLiteral("X"), &newName), QString());
        QCOMPARE(newName, QStringLiteral("X"));
    }
};

// Widgets need a full application object, which this macro creates. The moc include below it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestWindowRegistry)
#include "tst_WindowRegistry.moc"
