/*
 * Checks the registry that ties QAction objects to names. Several actions can share a name, and
 * one action can have several. Shortcuts belong to the name: the first registration or an explicit
 * assignment fixes them for actions that come later. The manager doesn't keep actions alive; the
 * tests own and destroy them, after which the name, its shortcuts and its last text remain.
 */
#include "core/ActionManager.h"

#include <QAction>
#include <QtTest>

#include <memory>

namespace {

using Keys = QList<QKeySequence>;

// The action has no parent and belongs to the caller, so a test can end its life with reset(). An
// empty shortcut sets none.
std::unique_ptr<QAction> action(const QString &text, const QString &shortcut = QString())
{
    auto made = std::make_unique<QAction>(text, nullptr);
    if (!shortcut.isEmpty())
        made->setShortcut(QKeySequence(shortcut));
    return made;
}

} // namespace

class TestActionManager : public QObject
{
    Q_OBJECT

private slots:
    void firstRegistrationSetsShortcuts_data()
    {
        // Both actions are registered under one name, first before later; shared is the list that
        // the name and both actions end up with.
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("later");
        QTest::addColumn<Keys>("shared");
        QTest::newRow("later has another") << "Alt+Q"
                                           << "Ctrl+F" << Keys{QKeySequence("Alt+Q")};
        QTest::newRow("later has none") << "Alt+Q"
                                        << "" << Keys{QKeySequence("Alt+Q")};
        // Even an empty list counts as set: the later action loses its Ctrl+F.
        QTest::newRow("first has none") << ""
                                        << "Ctrl+F" << Keys{};
    }

    void firstRegistrationSetsShortcuts()
    {
        QFETCH(QString, first);
        QFETCH(QString, later);
        QFETCH(Keys, shared);
        ActionManager manager;
        auto a = action(QStringLiteral("Set Formula"), first);
        auto b = action(QStringLiteral("Set Formula"), later);
        manager.addAction(a.get(), QStringLiteral("set_formula"));
        manager.addAction(b.get(), QStringLiteral("set_formula"));
        QCOMPARE(manager.shortcutsFor(QStringLiteral("set_formula")), shared);
        QCOMPARE(a->shortcuts(), shared);
        QCOMPARE(b->shortcuts(), shared);
    }

    void secondRegistrationResetsShortcutsAndText()
    {
        ActionManager manager;
        auto a = action(QStringLiteral("Copy"), QStringLiteral("Ctrl+C"));
        manager.addAction(a.get(), QStringLiteral("copy_selection"));
        // Changed without telling the manager. Registering again puts the name's Ctrl+C back,
        // while the new text is taken over.
        a->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
        a->setText(QStringLiteral("&Copy"));
        manager.addAction(a.get(), QStringLiteral("copy_selection"));
        QCOMPARE(a->shortcuts(), Keys{QKeySequence("Ctrl+C")});
        QCOMPARE(manager.displayText(QStringLiteral("copy_selection")), QStringLiteral("&Copy"));

        // Listed once: the newest live action of the name stays the one added last.
        auto b = action(QStringLiteral("Copy too"));
        manager.addAction(b.get(), QStringLiteral("copy_selection"));
        manager.addAction(a.get(), QStringLiteral("copy_selection"));
        // Adding a once more doesn't move it behind b, so b still supplies the text and is the
        // action returned.
        QCOMPARE(manager.displayText(QStringLiteral("copy_selection")), QStringLiteral("Copy too"));
        QCOMPARE(manager.action(QStringLiteral("copy_selection")), b.get());

        // Taken out explicitly, it records its text then and is forgotten.
        manager.removeAction(a.get());
        b->setText(QStringLiteral("Copy, last"));
        manager.removeAction(b.get());
        // The text was recorded at removal, so this change no longer reaches the manager.
        b->setText(QStringLiteral("later text"));
        QCOMPARE(manager.displayText(QStringLiteral("copy_selection")),
                 QStringLiteral("Copy, last"));
    }

    void destroyedActionsLeaveEveryList()
    {
        ActionManager manager;
        auto a = action(QStringLiteral("Old"), QStringLiteral("Alt+Q"));
        auto b = action(QStringLiteral("Other"));
        manager.addAction(a.get(), QStringLiteral("set_formula"));
        manager.addAction(a.get(), QStringLiteral("recalculate"));
        manager.addAction(b.get(), QStringLiteral("recalculate"));
        QCOMPARE(manager.displayText(QStringLiteral("recalculate")), QStringLiteral("Other"));

        // The text that remains is the one held when the action dies, not the one it was
        // registered with.
        a->setText(QStringLiteral("Last words"));
        a.reset();
        QCOMPARE(manager.displayText(QStringLiteral("set_formula")), QStringLiteral("Last words"));
        // b is still alive under this name, so the death of a doesn't change the text.
        QCOMPARE(manager.displayText(QStringLiteral("recalculate")), QStringLiteral("Other"));
        QCOMPARE(manager.action(QStringLiteral("recalculate")), b.get());
        QCOMPARE(manager.action(QStringLiteral("set_formula")), nullptr);
        b.reset();
        // With no live action left the last text stays, while action() gives null.
        QCOMPARE(manager.displayText(QStringLiteral("recalculate")), QStringLiteral("Other"));
        QCOMPARE(manager.action(QStringLiteral("recalculate")), nullptr);

        // Names and shortcut lists outlive their actions.
        QCOMPARE(manager.registeredNames(), (QStringList{"recalculate", "set_formula"}));
        QCOMPARE(manager.shortcutsFor(QStringLiteral("set_formula")), Keys{QKeySequence("Alt+Q")});
        // So does what they run.
        manager.setCommand(QStringLiteral("set_formula"), QStringLiteral("setFormula"));
        QCOMPARE(manager.command(QStringLiteral("set_formula")), QStringLiteral("setFormula"));
        auto c = action(QStringLiteral("New"));
        manager.addAction(c.get(), QStringLiteral("set_formula"));
        // c brought no shortcut and gets the one that a left with the name.
        QCOMPARE(c->shortcuts(), Keys{QKeySequence("Alt+Q")});
    }

    void assignedShortcutsWin()
    {
        ActionManager manager;
        const Keys assigned{QKeySequence("Ctrl+1"), QKeySequence("F9")};
        // Assigning before any action exists registers the name, which also serves as display text
        // until an action supplies one.
        manager.assignShortcuts(QStringLiteral("go_to_cell"), assigned);
        QCOMPARE(manager.registeredNames(), QStringList{"go_to_cell"});
        QCOMPARE(manager.displayText(QStringLiteral("go_to_cell")), QStringLiteral("go_to_cell"));

        auto a = action(QStringLiteral("Go to Cell"), QStringLiteral("Ctrl+Alt+G"));
        manager.addAction(a.get(), QStringLiteral("go_to_cell"));
        // The action's own Ctrl+Alt+G gives way to the assigned pair.
        QCOMPARE(a->shortcuts(), assigned);

        const Keys changed{QKeySequence("Ctrl+2")};
        manager.assignShortcuts(QStringLiteral("go_to_cell"), changed);
        // A new assignment reaches actions already registered and replaces their list instead of
        // adding to it.
        QCOMPARE(a->shortcuts(), changed);
        QCOMPARE(manager.shortcutsFor(QStringLiteral("go_to_cell")), changed);
    }

    void unknownNamesAndNullActions()
    {
        ActionManager manager;
        manager.addAction(nullptr, QStringLiteral("x"));
        manager.removeAction(static_cast<QAction *>(nullptr));
        QVERIFY(manager.registeredNames().isEmpty());
        // An unknown name gives a null string, unlike a name registered without an action, which
        // gives itself.
        QVERIFY(manager.displayText(QStringLiteral("x")).isNull());
        QVERIFY(manager.shortcutsFor(QStringLiteral("x")).isEmpty());
        QCOMPARE(manager.action(QStringLiteral("x")), nullptr);
        QVERIFY(manager.command(QStringLiteral("x")).isEmpty());
    }

    void namesInCodeUnitOrder()
    {
        ActionManager manager;
        auto a = action(QStringLiteral("A"));
        for (const char *name : {"b", "B", "a", "_z"})
            manager.addAction(a.get(), QString::fromLatin1(name));
        // Sorted by character code: B is 0x42, _ is 0x5F, a is 0x61 and b is 0x62. An order that
        // ignored case would put a before B.
        QCOMPARE(manager.registeredNames(), (QStringList{"B", "_z", "a", "b"}));
    }
};

QTEST_MAIN(TestActionManager)
#include "tst_ActionManager.moc"
