/*
 * Exercises the aspect tree with future::Folder nodes, either loose or under a Project, whose undo
 * stack records the changes. The checks cover unique sibling names, captions, paths, signal order,
 * undo and redo, the lifetime of removed children and the global settings. dumpTree() and
 * childNames() turn a tree into values that can be compared, while AspectSignalRecorder keeps the
 * signals and status messages that reach the root. Tests that count commands or signals build
 * their tree first and attach the recorder or read the count afterwards, so that the set-up stays
 * out of the result.
 */
#include "common/AspectSignalRecorder.h"
#include "core/AbstractAspect.h"
#include "core/Project.h"
#include "core/future_Folder.h"

#include <QPointer>
#include <QUuid>
#include <QUndoStack>
#include <QtTest>

#include <new>

namespace {

// One line per aspect, indented by depth: everything an undo must put back.
QString dumpTree(const AbstractAspect *aspect, int depth = 0)
{
    // The four-string form of arg() fills the places in one pass, so a name or pattern holding
    // "%1" isn't expanded again. Milliseconds are kept because creation times may differ by less
    // than a second.
    QString text = QString(depth * 2, QLatin1Char(' '))
                   + QStringLiteral("%1|%2|%3|%4\n")
                         .arg(aspect->name(), aspect->comment(), aspect->captionSpec(),
                              aspect->creationTime().toString(Qt::ISODateWithMs));
    for (int i = 0; i < aspect->childCount(); ++i)
        text += dumpTree(aspect->child(i), depth + 1);
    return text;
}

// Direct children only, in index order, so one comparison checks names, positions and count
// together.
QStringList childNames(const AbstractAspect *aspect)
{
    QStringList names;
    for (int i = 0; i < aspect->childCount(); ++i)
        names << aspect->child(i)->name();
    return names;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot with a partner ending in _data once per row
// of that table. The tests share no members, so they can run alone.
class TestAbstractAspect : public QObject
{
    Q_OBJECT

private slots:
    void uniqueNames_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<QString>("unique");
        QTest::newRow("free name kept") << QStringList{"Column 1"} << "Data5"
                                        << "Data5";
        // A taken name is split into a stem and its trailing digits, and counting goes on from
        // there: "Column 1" gives "Column " and 1, so 2 is tried next.
        QTest::newRow("number counts up") << QStringList{"Column 1"} << "Column 1"
                                          << "Column 2";
        QTest::newRow("skips taken") << QStringList{"Column 1", "Column 2"} << "Column 1"
                                     << "Column 3";
        // A stem that doesn't end in a blank gets one before the new number: "Table12" becomes
        // "Table", a blank and 13.
        QTest::newRow("blank inserted") << QStringList{"Table12"} << "Table12"
                                        << "Table 13";
        // The stem is empty here and gets no blank: the answer is "8", not " 8".
        QTest::newRow("digits only") << QStringList{"7"} << "7"
                                     << "8";
        QTest::newRow("no digits") << QStringList{"Table"} << "Table"
                                   << "Table 1";
        QTest::newRow("trailing blank kept") << QStringList{"A "} << "A "
                                             << "A 1";
        QTest::newRow("case sensitive") << QStringList{"table"} << "Table"
                                        << "Table";
    }

    void uniqueNames()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, wanted);
        QFETCH(QString, unique);
        future::Folder folder(QStringLiteral("F"));
        for (const QString &name : present)
            folder.addChild(new future::Folder(name));
        QCOMPARE(folder.uniqueNameFor(wanted), unique);
    }

    void namesStayUniqueAsChildrenComeAndGo()
    {
        // Past a few children the names are looked up in a table kept beside the list; the
        // answers must not change as the children cross that line either way.
        future::Folder folder(QStringLiteral("F"));
        QList<AbstractAspect *> children;
        for (int i = 1; i <= 12; ++i) {
            children << new future::Folder(QStringLiteral("c%1").arg(i));
            folder.addChild(children.last());
        }
        // c12 is taken: stem "c", number 12, so 13 comes next, after the blank that the stem
        // lacks.
        QCOMPARE(folder.uniqueNameFor(QStringLiteral("c12")), QStringLiteral("c 13"));
        // Renaming has to release the old name and claim the new one; the next two checks ask for
        // both.
        children.first()->setName(QStringLiteral("moved"));
        QCOMPARE(folder.uniqueNameFor(QStringLiteral("c1")), QStringLiteral("c1"));
        QCOMPARE(folder.uniqueNameFor(QStringLiteral("moved")), QStringLiteral("moved 1"));

        // The loop walks the test's own list, whose indexes don't shift as the folder shrinks.
        // Outside a project removeChild() deletes the child, so from here on only the first three
        // pointers may be used.
        for (int i = 3; i < children.size(); ++i)
            folder.removeChild(children.at(i));
        QCOMPARE(childNames(&folder), (QStringList{"moved", "c2", "c3"}));
        QCOMPARE(folder.uniqueNameFor(QStringLiteral("c12")), QStringLiteral("c12"));
        QCOMPARE(folder.uniqueNameFor(QStringLiteral("c3")), QStringLiteral("c 4"));
        children.at(1)->setName(QStringLiteral("c3"));
        QCOMPARE(children.at(1)->name(), QStringLiteral("c 4"));

        // The first child still holds "moved", so the ten new ones become "moved 1" to "moved 10";
        // with the three left over that makes 13.
        for (int i = 0; i < 10; ++i)
            folder.addChild(new future::Folder(QStringLiteral("moved")));
        const QStringList names = childNames(&folder);
        QCOMPARE(names.size(), 13);
        QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).size(), 13);
        QCOMPARE(names.last(), QStringLiteral("moved 10"));
    }

    void numbersFreedByManyOfOneNameAreGivenAgain_data()
    {
        QTest::addColumn<QString>("freeing");
        QTest::newRow("removed") << "removed";
        QTest::newRow("renamed") << "renamed";
        QTest::newRow("added undone") << "added undone";
    }

    void numbersFreedByManyOfOneNameAreGivenAgain()
    {
        // Many children of one name go on counting from the last number given; a number
        // that a child gives up must be found again all the same.
        QFETCH(QString, freeing);
        Project project;
        // The first child keeps "F" and the others get "F 1" to "F 19", so child(5) is "F 5".
        for (int i = 0; i < 20; ++i)
            project.addChild(new future::Folder(QStringLiteral("F")));
        QCOMPARE(project.child(19)->name(), QStringLiteral("F 19"));
        QCOMPARE(project.uniqueNameFor(QStringLiteral("F")), QStringLiteral("F 20"));
        // The second question gets the same answer: asking doesn't use up a number.
        QCOMPARE(project.uniqueNameFor(QStringLiteral("F")), QStringLiteral("F 20"));
        QString freed = QStringLiteral("F 5");
        if (freeing == QLatin1String("removed")) {
            project.removeChild(project.child(5));
        } else if (freeing == QLatin1String("renamed")) {
            project.child(5)->setName(QStringLiteral("G"));
        } else {
            // The last command on the stack added "F 19", so that is the name undo frees.
            project.undoStack()->undo();
            freed = QStringLiteral("F 19");
        }
        // A gap is filled before the count goes on: "F 5" rather than "F 20" after a removal or a
        // renaming.
        QCOMPARE(project.uniqueNameFor(QStringLiteral("F")), freed);
        project.addChild(new future::Folder(QStringLiteral("F")));
        QCOMPARE(project.child(project.childCount() - 1)->name(), freed);
        QCOMPARE(project.uniqueNameFor(QStringLiteral("F")), QStringLiteral("F 20"));
    }

    void renaming()
    {
        Project project;
        auto *a = new future::Folder(QStringLiteral("A"));
        auto *b = new future::Folder(QStringLiteral("B"));
        project.addChild(a);
        project.addChild(b);
        AspectSignalRecorder recorder(&project);
        const int commands = project.undoStack()->count();

        // Setting the name already held is no change and puts no command on the stack.
        b->setName(QStringLiteral("B"));
        QCOMPARE(project.undoStack()->count(), commands);

        b->setName(QStringLiteral("x\ty\nz"));
        QCOMPARE(b->name(), QStringLiteral("xyz"));
        QCOMPARE(recorder.status.size(), 1);

        b->setName(QStringLiteral("A"));
        QCOMPARE(b->name(), QStringLiteral("A 1"));
        QCOMPARE(recorder.status.last(),
                 QStringLiteral(
                     "Intended name \"A\" diverted to \"A 1\" in order to avoid name collision."));

        // Equal to the current name only after stripping: the aspect itself counts as a sibling.
        a->setName(QStringLiteral("A\t"));
        // "A" is still a's own name and "A 1" belongs to b, so 2 is the first free number.
        QCOMPARE(a->name(), QStringLiteral("A 2"));
        // One message for stripping b's name, one for its diversion to "A 1", and two for this
        // last call, which both strips and diverts.
        QCOMPARE(recorder.status.size(), 4);

        // An empty name isn't kept: nothing but a number is left, counted from 1. The constructor
        // follows the same rule without any siblings.
        a->setName(QString());
        QCOMPARE(a->name(), QStringLiteral("1"));
        QCOMPARE(future::Folder(QString()).name(), QStringLiteral("1"));
    }

    void addRenamesCollisionBeforeAdding()
    {
        Project project;
        project.addChild(new future::Folder(QStringLiteral("Column 1")));
        AspectSignalRecorder recorder(&project);
        auto *second = new future::Folder(QStringLiteral("Column 1"));
        // The name is checked while the signal is being sent, since listeners must already see the
        // final one. A QCOMPARE that fails in the lambda marks the test as failed but leaves only
        // the lambda.
        QObject::connect(&project, &AbstractAspect::aspectAboutToBeAdded, &recorder,
                         [&]() { QCOMPARE(second->name(), QStringLiteral("Column 2")); });
        project.addChild(second);
        QCOMPARE(childNames(&project), (QStringList{"Column 1", "Column 2"}));
        QCOMPARE(
            recorder.status,
            QStringList{"Renaming \"Column 1\" to \"Column 2\" in order to avoid name collision."});
        project.undoStack()->undo();
        QCOMPARE(project.childCount(), 1);
    }

    void caption_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("caption");
        // %n stands for the name and %c for the comment; the text in %C{...} appears only if there
        // is a comment. So "T" stays "T" without one and becomes "T - x" with "x".
        QTest::newRow("default, no comment") << "%n%C{ - }%c"
                                             << ""
                                             << "T";
        QTest::newRow("default, comment") << "%n%C{ - }%c"
                                          << "x"
                                          << "T - x";
        QTest::newRow("percent") << "%%n"
                                 << ""
                                 << "%n";
        // The inserted comment isn't scanned for escapes; otherwise the "%n" in it would turn into
        // "T".
        QTest::newRow("comment not expanded again") << "%c!"
                                                    << "%n"
                                                    << "%n!";
        // Without a closing brace the conditional text runs to the end of the pattern.
        QTest::newRow("unclosed conditional") << "%n%C{ - "
                                              << "x"
                                              << "T - ";
        QTest::newRow("unknown escape kept") << "%q%n"
                                             << ""
                                             << "%qT";
    }

    void caption()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, comment);
        QFETCH(QString, caption);
        future::Folder folder(QStringLiteral("T"));
        folder.setCaptionSpec(pattern);
        folder.setComment(comment);
        QCOMPARE(folder.caption(), caption);
    }

    void paths()
    {
        Project project;
        auto *folder = new future::Folder(QStringLiteral("F"));
        auto *inner = new future::Folder(QStringLiteral("c"));
        project.addChild(folder);
        folder->addChild(inner);
        // The root adds nothing to a path, be it a project or a loose folder, so paths below it
        // start with the first child's name.
        QCOMPARE(project.path(), QString());
        QCOMPARE(folder->path(), QStringLiteral("/F"));
        QCOMPARE(inner->path(), QStringLiteral("/F/c"));
        QCOMPARE(future::Folder(QStringLiteral("root")).path(), QString());
        QCOMPARE(inner->folder(), inner);
        QVERIFY(inner->isDescendantOf(&project));
        QVERIFY(!folder->isDescendantOf(inner));
        // The three are the project, folder and inner: the starting aspect is included, and a
        // Project passes as a future::Folder.
        QCOMPARE(AbstractAspect::aspectsInheriting(&project, "future::Folder").size(), 3);
    }

    void signalOrderAtRoot_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("expected");
        // An entry holds either the parent's name and the child's index, or the child's name
        // alone. T already has a and b, so the new child lands at index 2.
        QTest::newRow("add") << "add"
                             << QStringList{"aboutToBeAdded(T,2)", "added(T,2)", "added(N)"};
        QTest::newRow("insert") << "insert"
                                << QStringList{"aboutToBeAdded(T,0)", "added(T,0)", "added(N)"};
        QTest::newRow("remove") << "remove"
                                << QStringList{"aboutToBeRemoved(T,0)", "aboutToBeRemoved(a)",
                                               "removed(T,0)"};
        // A move is announced as a removal and then an addition. Once a is out, only b is left, so
        // a lands behind it at 1.
        QTest::newRow("move") << "move"
                              << QStringList{
                                     "aboutToBeRemoved(T,0)", "aboutToBeRemoved(a)", "removed(T,0)",
                                     "aboutToBeAdded(T,1)",   "added(T,1)",          "added(a)"};
        QTest::newRow("reparent") << "reparent" << QStringList{"aboutToBeRemoved(T,0)",
                                                               "aboutToBeRemoved(a)",
                                                               "removed(T,0)",
                                                               "aboutToBeAdded(U,0)",
                                                               "added(U,0)",
                                                               "added(a)"};
        // The recorder notes the name held at the moment of the signal: the old one first, then
        // the new one.
        QTest::newRow("rename grandchild")
            << "rename" << QStringList{"descriptionAboutToChange(a)", "descriptionChanged(r)"};
    }

    void signalOrderAtRoot()
    {
        QFETCH(QString, operation);
        QFETCH(QStringList, expected);
        Project project;
        auto *table = new future::Folder(QStringLiteral("T"));
        auto *other = new future::Folder(QStringLiteral("U"));
        project.addChild(table);
        project.addChild(other);
        auto *a = new future::Folder(QStringLiteral("a"));
        table->addChild(a);
        table->addChild(new future::Folder(QStringLiteral("b")));

        // The changes take place in T or below it, yet a recorder on the project sees them.
        AspectSignalRecorder recorder(&project);
        if (operation == QLatin1String("add"))
            table->addChild(new future::Folder(QStringLiteral("N")));
        else if (operation == QLatin1String("insert"))
            table->insertChild(new future::Folder(QStringLiteral("N")), 0);
        else if (operation == QLatin1String("remove"))
            table->removeChildAt(0);
        else if (operation == QLatin1String("move"))
            table->moveChild(0, 1);
        else if (operation == QLatin1String("reparent"))
            table->reparentChild(other, a, 0);
        else
            a->setName(QStringLiteral("r"));
        QCOMPARE(recorder.log, expected);
    }

    void undoRedoRestoresTree_data()
    {
        QTest::addColumn<QString>("operation");
        // The string is both row name and value and must match a branch of the test; one that
        // matches none falls to the last else, which sets the creation time.
        for (const char *op : {"add", "insert", "remove", "removeAll", "move", "reparent", "rename",
                               "comment", "captionSpec", "creationTime"})
            QTest::newRow(op) << QString::fromLatin1(op);
    }

    void undoRedoRestoresTree()
    {
        QFETCH(QString, operation);
        Project project;
        auto *folder = new future::Folder(QStringLiteral("F"));
        auto *other = new future::Folder(QStringLiteral("G"));
        project.addChild(folder);
        project.addChild(other);
        for (const char *name : {"a", "b", "c"})
            folder->addChild(new future::Folder(QString::fromLatin1(name)));
        // b sits between a and c, so an undo that put it back at the end instead of index 1 would
        // show in the dump.
        AbstractAspect *b = folder->child(1);
        QUndoStack *stack = project.undoStack();
        const QString before = dumpTree(&project);
        const int entries = stack->count();

        // "add" and "rename" ask for the taken name "a", so their command has to cover the change
        // to "a 1" as well.
        if (operation == QLatin1String("add"))
            folder->addChild(new future::Folder(QStringLiteral("a")));
        else if (operation == QLatin1String("insert"))
            folder->insertChild(new future::Folder(QStringLiteral("n")), 1);
        else if (operation == QLatin1String("remove"))
            folder->removeChild(b);
        else if (operation == QLatin1String("removeAll"))
            folder->removeAllChildren();
        else if (operation == QLatin1String("move"))
            folder->moveChild(0, 2);
        else if (operation == QLatin1String("reparent"))
            folder->reparentChildAtEnd(other, b);
        else if (operation == QLatin1String("rename"))
            b->setName(QStringLiteral("a"));
        else if (operation == QLatin1String("comment"))
            b->setComment(QStringLiteral("line\nbreak"));
        else if (operation == QLatin1String("captionSpec"))
            b->setCaptionSpec(QStringLiteral("%c"));
        else
            b->setCreationTime(QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6, 7)));

        // An operation is one undo step, even if it renames a child on the way or removes three of
        // them.
        QCOMPARE(stack->count(), entries + 1);
        const QString after = dumpTree(&project);
        // Without this check an operation that did nothing would pass the comparisons below.
        QVERIFY(after != before);
        // The second round shows that a command still works after it has been undone and redone
        // once.
        for (int round = 0; round < 2; ++round) {
            stack->undo();
            QCOMPARE(dumpTree(&project), before);
            stack->redo();
            QCOMPARE(dumpTree(&project), after);
        }
    }

    void removeAllChildrenIsOneStep()
    {
        Project project;
        for (const char *name : {"a", "b", "c"})
            project.addChild(new future::Folder(QString::fromLatin1(name)));
        AspectSignalRecorder recorder(&project);
        project.removeAllChildren();
        QCOMPARE(project.undoStack()->undoText(), QStringLiteral("Unnamed: remove all children."));
        // The filter is case-sensitive, so "aboutToBeRemoved(" entries stay out. Removal runs from
        // the last child to the first, which keeps the remaining indexes valid.
        QCOMPARE(recorder.log.filter(QStringLiteral("removed(")),
                 (QStringList{"removed(Unnamed,2)", "removed(Unnamed,1)", "removed(Unnamed,0)"}));
        project.undoStack()->undo();
        QCOMPARE(childNames(&project), (QStringList{"a", "b", "c"}));
    }

    void removedChildLivesAsLongAsItsCommand()
    {
        Project project;
        QPointer<AbstractAspect> child = new future::Folder(QStringLiteral("c"));
        project.addChild(child);
        QUndoStack *stack = project.undoStack();

        // The child changes hands: the tree has it after undo, the removal command after redo.
        // Going back and forth must neither delete nor replace it.
        project.removeChild(child);
        stack->undo();
        stack->redo();
        stack->undo();
        QVERIFY(child);
        QCOMPARE(project.indexOfChild(child), 0);
        stack->redo();
        QVERIFY(child);
        // Clearing deletes the removal command, and the child it holds goes with it.
        stack->clear();
        QVERIFY(!child);

        // An undone addition dies with the discarded redo tail.
        QPointer<AbstractAspect> added = new future::Folder(QStringLiteral("d"));
        project.addChild(added);
        stack->undo();
        QVERIFY(added);
        // Pushing a command makes QUndoStack delete the undone ones, here the addition that held
        // the child.
        project.setComment(QStringLiteral("any other command"));
        QVERIFY(!added);
    }

    void removalOutsideProject()
    {
        // Without a project there is no undo stack that could bring a child back, so removeChild()
        // deletes it at once.
        future::Folder folder(QStringLiteral("F"));
        QPointer<AbstractAspect> gone = new future::Folder(QStringLiteral("a"));
        auto *kept = new future::Folder(QStringLiteral("b"));
        folder.addChild(gone);
        folder.addChild(kept);
        folder.removeChild(gone);
        QVERIFY(!gone);
        // With true as second argument the child is only detached. It has no parent then and
        // belongs to the caller, who must delete it.
        folder.removeChild(kept, true);
        QCOMPARE(folder.childCount(), 0);
        QCOMPARE(kept->parentAspect(), nullptr);
        delete kept;
    }

    void reparentUndoPutsChildBack()
    {
        Project project;
        auto *from = new future::Folder(QStringLiteral("from"));
        auto *to = new future::Folder(QStringLiteral("to"));
        project.addChild(from);
        project.addChild(to);
        from->addChild(new future::Folder(QStringLiteral("x")));
        auto *moving = new future::Folder(QStringLiteral("m"));
        from->addChild(moving);
        // The target already has an "m", so the moved child becomes "m 1" there and must get its
        // old name back on undo.
        to->addChild(new future::Folder(QStringLiteral("m")));

        from->reparentChildAtEnd(to, moving);
        QCOMPARE(childNames(to), (QStringList{"m", "m 1"}));
        AspectSignalRecorder recorder(&project);
        // Undo runs the move backwards with the usual signals: removal from index 1 of the target,
        // then addition at index 1 of the old parent, behind x.
        project.undoStack()->undo();
        QCOMPARE(childNames(from), (QStringList{"x", "m"}));
        QCOMPARE(recorder.log.first(), QStringLiteral("aboutToBeRemoved(to,1)"));
        QVERIFY(recorder.log.contains(QStringLiteral("added(from,1)")));

        // A folder never moves below itself.
        const int entries = project.undoStack()->count();
        project.reparentChild(moving, from, 0);
        QCOMPARE(project.undoStack()->count(), entries);
    }

    void nullChildrenAndCommandsAreRefused()
    {
        future::Folder folder(QStringLiteral("F"));
        // The macro accepts this exception type or one derived from it. Nothing may have been
        // added by the time of the throw, which the count at the end confirms.
        QVERIFY_EXCEPTION_THROWN(folder.addChild(nullptr), std::bad_alloc);
        QVERIFY_EXCEPTION_THROWN(folder.insertChild(nullptr, 0), std::bad_alloc);
        QVERIFY_EXCEPTION_THROWN(folder.exec(nullptr), std::bad_alloc);
        QCOMPARE(folder.childCount(), 0);
    }

    void globalSettings()
    {
        // Tests share one settings store, so the keys are new to every run.
        const QString unset = QUuid::createUuid().toString(QUuid::Id128);
        const QString key = QUuid::createUuid().toString(QUuid::Id128);
        QVERIFY(!AbstractAspect::globalSetting(unset).isValid());
        // A default answers as long as nothing is set, here 7; a set value, here 2, goes before
        // it.
        AbstractAspect::setGlobalSettingDefault(key, 7);
        QCOMPARE(AbstractAspect::globalSetting(key).toInt(), 7);
        AbstractAspect::setGlobalSetting(key, 2);
        QCOMPARE(AbstractAspect::globalSetting(key).toInt(), 2);
        // Opened directly, past the class, to show that the value is stored under the prefix
        // "AbstractAspect/" and the key.
        QSettings store(QStringLiteral("Kelvaro"), QStringLiteral("Kelvaro"));
        QCOMPARE(store.value(QStringLiteral("AbstractAspect/") + key).toInt(), 2);
        // The entry would outlive the run, and as keys are new to every run, such entries would
        // pile up.
        store.remove(QStringLiteral("AbstractAspect/") + key);
    }
};

// The class is declared in a .cpp file, so its moc output has to be included after it, or the code
// behind Q_OBJECT would be missing.
QTEST_MAIN(TestAbstractAspect)
#include "tst_AbstractAspect.moc"
