/*
 * Creates notes in a main window and checks their names, registration, copies, saved form,
 * execution and export. Most tests act on m_main alone. Those that check a round trip write a
 * geometry line or a whole section there and read it into a second main window, where the note's
 * name is still free. Written lines end in a newline, while the reading side takes them without
 * it.
 */
#include "app/ApplicationWindow.h"
#include "common/FileDialogAnswer.h"
#include "common/MainWindowTest.h"
#include "common/ShownMainWindow.h"
#include "common/WindowNames.h"
#include "project/FolderListView.h"
#include "scripting/Note.h"
#include "scripting/ScriptEdit.h"
#include "widgets/Folder.h"
#include "widgets/Workspace.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

//! Reads a "<note>" section back as the project reader does: the three lines after "<note>"
//! open the note, the lines up to "</note>" fill it.
Note *readSection(ApplicationWindow *main, const QString &section)
{
    const QStringList lines = section.split(QLatin1Char('\n'));
    Note *note = main->openNote(main, lines.mid(1, 3));
    note->restore(lines.mid(4, lines.indexOf(QStringLiteral("</note>")) - 4));
    return note;
}

//! A new note of \a main that takes the geometry line \a line as the project reader passes it.
Note *noteReading(ApplicationWindow *main, const QString &line)
{
    Note *read = main->newNote();
    // chopped(1) drops the final newline, so the line must be passed exactly as
    // windowGeometryInfo() returned it.
    main->restoreWindowGeometry(main, read, line.chopped(1));
    return read;
}

} // namespace

// Expected names such as "Notes2" for a first clone hold only if m_main has no windows when a test
// starts.
class TestApplicationWindowNotes : public MainWindowTest
{
    Q_OBJECT

private slots:
    void newNotesAreNamedRegisteredAndShown()
    {
        ApplicationWindow *main = m_main.get();
        Note *first = main->newNote();
        Note *second = main->newNote();
        Note *memo = main->newNote(QStringLiteral("Memo"));
        Note *taken = main->newNote(QStringLiteral("Memo"));
        // The second request for "Memo" does not become "Memo1": a taken name falls back to the
        // counted series, where Notes3 is the next free one.
        QCOMPARE(windowNames(main->currentFolder()->windowsList()),
                 (QStringList{"Notes1", "Notes2", "Memo", "Notes3"}));
        QCOMPARE(main->workspace()->subWindowList().size(), 4);
        for (Note *note : {first, second, memo, taken}) {
            QCOMPARE(note->folder(), main->currentFolder());
            QCOMPARE(note->windowTitle(), note->name());
            QVERIFY(note->frame()->isVisible());
            QCOMPARE(note->status(), MyWidget::Normal);
            QVERIFY(!note->windowIcon().isNull());
            QVERIFY(note->confirmClose());
        }
        QVERIFY(!main->isSaved());

        main->updateConfirmOptions(true, true, true, true, false);
        QVERIFY(!main->newNote()->confirmClose());

        // Registered: the main window hears of its changes and of its close.
        main->savedProject();
        // The project has just been marked saved, so the modified state checked next can come only
        // from this change.
        first->setText(QStringLiteral("x"));
        QVERIFY(!main->isSaved());
        QPointer<Note> closing = second;
        // Without this the close would stop at a question. Closing takes the note out of its
        // folder at once, but the object is deleted later from the event loop, hence the waiting
        // check on the QPointer.
        second->setConfirmClose(false);
        second->frame()->close();
        QVERIFY(!main->currentFolder()->windowsList().contains(closing));
        QTRY_VERIFY(closing.isNull());
    }

    void uniqueWindowNames_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("base");
        QTest::addColumn<bool>("increment");
        QTest::addColumn<QString>("name");
        QTest::newRow("none") << QStringList{} << "Table" << true << "Table1";
        QTest::newRow("counted") << QStringList{"Table1", "Table2"} << "Table" << true << "Table3";
        // Two names start with the base, so the first candidate is Table3; it is in use, and the
        // next one is Table4.
        QTest::newRow("taken candidate")
            << QStringList{"Table1", "Table3"} << "Table" << true << "Table4";
        QTest::newRow("any name with the base counts")
            << QStringList{"Table1", "TableX"} << "Table" << true << "Table3";
        QTest::newRow("case matters") << QStringList{"table1"} << "Table" << true << "Table1";
        QTest::newRow("without counting, free") << QStringList{"Notes1"} << "Fit" << false << "Fit";
        // "Fit" itself is free, but Fit1 starts with it and counts as one, which leads to Fit2.
        QTest::newRow("without counting, taken") << QStringList{"Fit1"} << "Fit" << false << "Fit2";
    }

    void uniqueWindowNames()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, base);
        QFETCH(bool, increment);
        QFETCH(QString, name);
        auto *folder = new Folder(m_main->projectFolder(), QStringLiteral("sub"));
        for (const QString &window : existing) {
            Note *note = m_main->newNote(window);
            // The note must have got the requested name unchanged, or the row would test another
            // set of names.
            QCOMPARE(note->name(), window);
            // Windows of subfolders count too.
            m_main->currentFolder()->removeWindow(note);
            folder->addWindow(note);
        }
        // The name is only proposed, not reserved, so it still counts as unused afterwards.
        QCOMPARE(m_main->makeUniqueWindowName(base, increment), name);
        QVERIFY(!m_main->alreadyUsedName(name));
        for (const QString &window : existing)
            QVERIFY(m_main->alreadyUsedName(window));
    }

    void cloneCopiesTheNoteAsPlainText()
    {
        Note *note = m_main->newNote();
        // A copy made by way of rich text would lose the tags and the leading spaces.
        note->setText(QStringLiteral("<b>bold</b>\n  x = 1"));
        note->setWindowLabel(QStringLiteral("label"));
        note->setCaptionPolicy(MyWidget::Label);
        note->frame()->resize(320, 170);

        auto *copy = qobject_cast<Note *>(m_main->clone(note));
        QVERIFY(copy);
        QCOMPARE(copy->name(), QStringLiteral("Notes2"));
        QCOMPARE(copy->text(), note->text());
        QCOMPARE(copy->windowLabel(), QStringLiteral("label"));
        QCOMPARE(copy->captionPolicy(), MyWidget::Label);
        QCOMPARE(copy->windowTitle(), QStringLiteral("label"));
        QCOMPARE(copy->frame()->size(), QSize(320, 170));
        QCOMPARE(copy->status(), MyWidget::Normal);
        // A wait cursor set during cloning must be gone again by now.
        QVERIFY(!QApplication::overrideCursor());

        MyWidget other(QString(), nullptr, QStringLiteral("Other1"));
        // A plain MyWidget is of no kind that can be cloned: the result is null and no window is
        // added, leaving the note and its copy.
        QCOMPARE(m_main->clone(&other), nullptr);
        QCOMPARE(m_main->windowsList().size(), 2);
    }

    void geometryLine_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<QString>("line");
        QTest::newRow("normal, active")
            << int(MyWidget::Normal) << true << false << "geometry\t10\t20\t400\t300\tactive\n";
        QTest::newRow("normal") << int(MyWidget::Normal) << false << false
                                << "geometry\t10\t20\t400\t300\t\n";
        QTest::newRow("minimized") << int(MyWidget::Minimized) << false << false
                                   << "geometry\t10\t20\t400\t300\tminimized\t\n";
        // The note is made active before it is hidden, yet the line carries only "hidden".
        QTest::newRow("hidden, active")
            << int(MyWidget::Normal) << true << true << "geometry\t10\t20\t400\t300\thidden\n";
        QTest::newRow("maximized, active")
            << int(MyWidget::Maximized) << true << false << "geometry\tmaximized\tactive\n";
        QTest::newRow("maximized")
            << int(MyWidget::Maximized) << false << false << "geometry\tmaximized\n";
    }

    void geometryLine()
    {
        QFETCH(int, status);
        QFETCH(bool, active);
        QFETCH(bool, hidden);
        QFETCH(QString, line);
        Note *note = m_main->newNote();
        note->frame()->setGeometry(10, 20, 400, 300);
        // Only the recorded state counts.
        note->setStatus(MyWidget::Status(status));
        // A new note is the workspace's active window, and so its folder's.
        note->folder()->setActiveWindow(active ? note : nullptr);
        if (hidden)
            m_main->hideWindow(note);
        QCOMPARE(m_main->windowGeometryInfo(note), line);

        // This note has no parent and was never added to a folder, so the line must be built
        // without either; it gets position 0, 0 and size 500 x 400.
        Note outside(m_main->scriptingEnv(), QString(), nullptr, QStringLiteral("Outside"));
        QCOMPARE(m_main->windowGeometryInfo(&outside),
                 QStringLiteral("geometry\t0\t0\t500\t400\t\n"));
    }

    void restoringAGeometryLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("status");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("active");
        // The explorer's View column; empty where the line leaves it as it was.
        QTest::addColumn<QString>("view");
        // The frame as the test sets it before reading. Rows expecting it have a line without
        // usable numbers: a maximized one carries none, and a short one is ignored as a whole.
        const QRect untouched(5, 6, 250, 150);
        const QRect read(30, 40, 320, 200);
        QTest::newRow("maximized, active")
            << "geometry\tmaximized\tactive" << int(MyWidget::Maximized) << untouched << false
            << true << "Maximized";
        QTest::newRow("minimized wins over hidden")
            << "geometry\t30\t40\t320\t200\tminimized\thidden" << int(MyWidget::Minimized) << read
            << false << false << "Minimized";
        QTest::newRow("hidden") << "geometry\t30\t40\t320\t200\thidden" << int(MyWidget::Hidden)
                                << read << true << false << "";
        QTest::newRow("plain") << "geometry\t30\t40\t320\t200\t" << int(MyWidget::Normal) << read
                               << false << false << "";
        QTest::newRow("active") << "geometry\t30\t40\t320\t200\tactive" << int(MyWidget::Normal)
                                << read << false << true << "";
        QTest::newRow("too short")
            << "geometry\t30\t40" << int(MyWidget::Normal) << untouched << false << false << "";
    }

    void restoringAGeometryLine()
    {
        QFETCH(QString, line);
        QFETCH(int, status);
        QFETCH(QRect, geometry);
        QFETCH(bool, hidden);
        QFETCH(bool, active);
        QFETCH(QString, view);
        Note *note = m_main->newNote();
        note->frame()->setGeometry(5, 6, 250, 150);
        // A new note is its folder's active window; here only the line may make it so.
        note->folder()->setActiveWindow(nullptr);
        m_main->savedProject();
        // The note must be listed in the view, as value(0) of an empty result is a null item.
        const auto viewColumn = [this, note]() {
            return m_main->windowListView()
                ->findItems(note->name(), Qt::MatchExactly)
                .value(0)
                ->text(2);
        };
        // Taken before the line is read, so that an empty expectation means "same text as before".
        if (view.isEmpty())
            view = viewColumn();
        // Connected after the setup, so it counts only what reading the line emits. Reading must
        // record the status silently.
        QSignalSpy announced(note, &MyWidget::statusChanged);
        m_main->restoreWindowGeometry(m_main.get(), note, line);
        QCOMPARE(int(note->status()), status);
        QCOMPARE(note->frame()->geometry(), geometry);
        QCOMPARE(m_main->hidden(note), hidden);
        QCOMPARE(note->folder()->activeWindow() == note, active);
        QCOMPARE(announced.count(), 0);
        QCOMPARE(viewColumn(), view);
    }

    void minimizedWindowIsWrittenWithItsNormalFrame()
    {
        Note *note = m_main->newNote();
        note->frame()->setGeometry(10, 20, 400, 300);
        // Two state changes in a row: the line must still hold the frame from before the first
        // one, not the maximized or the shelved size.
        note->setMaximized();
        note->setMinimized();
        // On the shelf the frame is only its title bar.
        QVERIFY(note->frame()->size() != QSize(400, 300));
        note->folder()->setActiveWindow(nullptr);
        const QString line = m_main->windowGeometryInfo(note);
        QCOMPARE(line, QStringLiteral("geometry\t10\t20\t400\t300\tminimized\t\n"));

        auto other = shownMainWindow();
        QVERIFY(other);
        Note *read = noteReading(other.get(), line);
        // Reading the line does not minimize the frame itself, so that is done here. The next line
        // written must still hold the numbers that were read, and setNormal() must bring them
        // back.
        read->setMinimized();
        read->folder()->setActiveWindow(nullptr);
        QCOMPARE(other->windowGeometryInfo(read), line);
        read->setNormal();
        QCOMPARE(read->frame()->geometry(), QRect(10, 20, 400, 300));
    }

    void windowOutsideTheWorkspaceIsWrittenAndReadBackHidden()
    {
        // Owned by the main window, but a window of its own.
        auto *outside = new Note(m_main->scriptingEnv(), QString(), m_main.get(),
                                 QStringLiteral("Outside"), Qt::Window);
        m_main->currentFolder()->addWindow(outside);
        m_main->addOutsideWindow(outside);
        QVERIFY(m_main->windowsList().contains(outside));
        const QString line = m_main->windowGeometryInfo(outside);
        QCOMPARE(line, QStringLiteral("geometry\t0\t0\t500\t400\thidden\n"));

        auto other = shownMainWindow();
        QVERIFY(other);
        Note *read = noteReading(other.get(), line);
        // The reading window places the note in its own workspace, and only the word "hidden"
        // keeps it out of sight.
        QVERIFY(other->hidden(read));
        QCOMPARE(read->status(), MyWidget::Hidden);
        QVERIFY(read->frame()->isHidden());
    }

    void noteSectionSurvivesWritingAndReading()
    {
        Note *note = m_main->newNote();
        // Covers three awkward cases: leading spaces, a text line equal to the closing tag, and
        // two newlines at the end.
        note->setText(QStringLiteral("  a = 2\n</note>\na*3\n\n"));
        note->setWindowLabel(QStringLiteral("my label"));
        note->setCaptionPolicy(MyWidget::Label);
        note->setAutoexec(true);
        note->frame()->setGeometry(10, 20, 400, 300);
        note->folder()->setActiveWindow(note);
        const QString section = note->saveToString(m_main->windowGeometryInfo(note));

        // Opening a project builds a new main window.
        auto other = shownMainWindow();
        QVERIFY(other);
        Note *read = readSection(other.get(), section);
        QCOMPARE(read->name(), note->name());
        QCOMPARE(read->birthDate(), note->birthDate());
        // The two leading spaces and one of the two final newlines are lost; the line that looks
        // like the closing tag comes back intact.
        QCOMPARE(read->text(), QStringLiteral("a = 2\n</note>\na*3\n"));
        QCOMPARE(read->frame()->geometry(), QRect(10, 20, 400, 300));
        QCOMPARE(read->windowTitle(), QStringLiteral("my label"));
        QVERIFY(read->autoexec());
        // Saving what was read gives the same section, so the loss does not grow with each save.
        // This also covers the active state and the caption policy, which are part of the section.
        QCOMPARE(read->saveToString(other->windowGeometryInfo(read)), section);
    }

    void headerWithoutDateKeepsTheBirthDate()
    {
        // The name line has no date after the tab, so the note keeps the one it got when created.
        // A caption policy that is not a number falls back to Name.
        Note *read = m_main->openNote(
            m_main.get(), {"Notes9", "geometry\tmaximized", "WindowLabel\t\tnot a number"});
        QCOMPARE(read->name(), QStringLiteral("Notes9"));
        QVERIFY(!read->birthDate().isEmpty());
        QCOMPARE(read->windowLabel(), QString());
        QCOMPARE(read->captionPolicy(), MyWidget::Name);
        QCOMPARE(read->status(), MyWidget::Maximized);
    }

    void executeNotesRunsTheAutoexecNotesOfTheTopFolder()
    {
        Note *autoexec = m_main->newNote();
        Note *plain = m_main->newNote();
        Note *nested = m_main->newNote();
        auto *folder = new Folder(m_main->projectFolder(), QStringLiteral("sub"));
        m_main->currentFolder()->removeWindow(nested);
        folder->addWindow(nested);
        // An incomplete expression: running it adds an error line starting with "#> " below the
        // code, so a changed text shows that a note was executed. The nested note has autoexec set
        // too and must stay unchanged because it is in a subfolder.
        for (Note *note : {autoexec, plain, nested})
            note->setText(QStringLiteral("1+"));
        autoexec->setAutoexec(true);
        nested->setAutoexec(true);

        m_main->executeNotes();
        QVERIFY(autoexec->text().startsWith(QLatin1String("1+\n#> ")));
        QCOMPARE(plain->text(), QStringLiteral("1+"));
        QCOMPARE(nested->text(), QStringLiteral("1+"));
    }

    void saveNoteAsExportsTheActiveNote()
    {
        QTemporaryDir dir;
        Note *note = m_main->newNote();
        note->setText(QStringLiteral("x = 1"));
        m_main->workspace()->setActiveSubWindow(note->frame());
        // The answer must exist before saveNoteAs(), which does not return until its dialog is
        // closed.
        const FileDialogAnswer answer(dir.filePath(QStringLiteral("saved")));
        m_main->saveNoteAs();
        QVERIFY(answer.answered());
        QCOMPARE(answer.title, QStringLiteral("Save Text to File"));
        // The dialog was answered with "saved"; the suffix is added by the export.
        QFile saved(dir.filePath(QStringLiteral("saved.txt")));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("x = 1"));
    }
};

// The class is declared in a .cpp file, so its generated meta-object code has to be included
// below.
QTEST_MAIN(TestApplicationWindowNotes)
#include "tst_ApplicationWindowNotes.moc"
