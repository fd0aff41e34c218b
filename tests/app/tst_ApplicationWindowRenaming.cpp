/*
 * Renames windows by every route tested here, a direct call, an edited row of the window list, the
 * rename dialog and the command for the active window, and checks that name, title, list row and
 * saved state agree afterwards. Each test starts from the notes "Notes1" and "Other" in a project
 * marked as saved, so isSaved() tells whether anything was changed. Objects that answer message
 * boxes or modal dialogs have to be created before the call that opens them, because that call
 * does not return until the box is closed. A last group of tests asks the project which kinds of
 * windows it holds, including those in subfolders.
 */
#include "app/ApplicationWindow.h"
#include "app/RenameWindowDialog.h"
#include "common/EventsDelivered.h"
#include "common/MainWindowTest.h"
#include "common/MessageBoxAnswer.h"
#include "common/ModalDialogAnswerer.h"
#include "core/Project.h"
#include "matrix/Matrix.h"
#include "matrix/future_Matrix.h"
#include "plot2d/MultiLayer.h"
#include "plot3d/Graph3D.h"
#include "project/FolderListItem.h"
#include "project/FolderListView.h"
#include "project/WindowListItem.h"
#include "scripting/Note.h"
#include "table/Table.h"
#include "table/future_Table.h"
#include "widgets/Folder.h"
#include "widgets/Workspace.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

// The shared ending of the refusals for invalid names, taken names and names of columns. It is
// compared literally, markup included.
const QString chooseAnother = QStringLiteral("<p>Please choose another name!");

// Returns the first descendant of the given type, or null. Only buttons are told apart by their
// text, ampersand included; for other widgets the text is ignored.
template <class Widget>
Widget *child(QObject *parent, const QString &text = QString())
{
    for (Widget *widget : parent->findChildren<Widget *>()) {
        // The branch has to be decided at compile time, since a QPlainTextEdit has no text() and
        // the comparison would not compile for it.
        if constexpr (std::is_base_of_v<QAbstractButton, Widget>) {
            if (widget->text() != text)
                continue;
        }
        return widget;
    }
    return nullptr;
}

} // namespace

class TestApplicationWindowRenaming : public MainWindowTest
{
    Q_OBJECT

private:
    // Created anew by init() for each test, and named "Notes1" at first.
    Note *m_note = nullptr;

private slots:
    void init()
    {
        MainWindowTest::init();
        // A check that fails in the base init() does not stop this function, so it is asked for
        // before m_main is used.
        if (QTest::currentTestFailed())
            return;
        m_note = m_main->newNote();
        m_main->newNote(QStringLiteral("Other"));
        // Creating the notes changes the project, so it is marked as saved only after that.
        m_main->savedProject();
    }

    void renameChecksTheName_data()
    {
        // An empty message means that the rename succeeds. The name is the one the note has
        // afterwards, so refused texts expect the old "Notes1".
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("name");
        // An underscore is no reason to refuse: "my_data" is accepted without a box and becomes
        // "my-data".
        QTest::newRow("underscore") << "my_data"
                                    << ""
                                    << "my-data";
        QTest::newRow("blank")
            << "my data"
            << "The name you chose is not valid: only letters and digits are allowed!"
                   + chooseAnother
            << "Notes1";
        // The note about underscores is part of this message even though the refused name contains
        // none.
        QTest::newRow("taken")
            << "Other"
            << "Name <b>Other</b> already exists!" + chooseAnother
                   + "<p>Warning: for internal consistency reasons the underscore character is "
                     "replaced with a minus sign."
            << "Notes1";
    }

    void renameChecksTheName()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(QString, name);
        m_note->setWindowLabel(QStringLiteral("memo"));
        // The project is marked as saved again after the label is set, so that isSaved() below
        // depends on the rename alone.
        m_main->savedProject();
        const bool renamed = message.isEmpty();

        MessageBoxAnswer box;
        QCOMPARE(m_main->renameWindow(m_note, text), renamed);
        QCOMPARE(box.answered, !renamed);
        if (!renamed) {
            QCOMPARE(box.title, QStringLiteral("Error"));
            QCOMPARE(box.text, message);
        }
        QCOMPARE(m_note->name(), name);
        QCOMPARE(m_note->windowTitle(), name + QStringLiteral(" - memo"));
        QCOMPARE(m_main->window(name), m_note);
        // Exactly one row may have the name, which rules out both a missing row and a duplicate
        // one.
        QCOMPARE(m_main->windowListView()->findItems(name, Qt::MatchExactly).size(), 1);
        QCOMPARE(m_main->isSaved(), !renamed);
        // A null window is refused with false rather than dereferenced.
        QVERIFY(!m_main->renameWindow(nullptr, QStringLiteral("x")));
    }

    void worksheetRenames()
    {
        auto *table = new Table(m_main->scriptingEnv(), 2, 2, QString());
        table->setName(QStringLiteral("Table1"));
        // The worksheet is created directly, so its inner table is added to the project by hand.
        // Its renames then go onto the undo stack of the project.
        m_main->project()->addChild(table->table());
        QUndoStack *stack = m_main->project()->undoStack();
        // Counted after the table was added, so that only the renames can change the number.
        const int steps = stack->count();

        MessageBoxAnswer refused;
        // The name "2" is also that of a column of this table. The refusal must leave the name,
        // the title and the undo stack as they were.
        QVERIFY(!m_main->renameWindow(table, QStringLiteral("2")));
        QCOMPARE(refused.text,
                 "The table name must be different from the names of its columns!" + chooseAnother);
        QCOMPARE(table->name(), QStringLiteral("Table1"));
        QCOMPARE(table->windowTitle(), QStringLiteral("Table1"));
        QCOMPARE(stack->count(), steps);

        QVERIFY(m_main->renameWindow(table, QStringLiteral("Data")));
        QCOMPARE(table->table()->name(), QStringLiteral("Data"));
        QCOMPARE(table->windowTitle(), QStringLiteral("Data"));
        QCOMPARE(m_main->window(QStringLiteral("Data")), table);
        // The whole rename is one undo step, so a single undo would be enough to take it back.
        QCOMPARE(stack->count(), steps + 1);
    }

    void windowRowRenamesInPlace()
    {
        // Rows of the window list, a view of the explorer.
        FolderListView view;
        // The view has to be on screen because the test later waits for a cell editor to open in
        // it.
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto *row = new WindowListItem(&view, m_note);
        row->setText(0, m_note->name());
        auto *folderRow = new FolderListItem(&view, m_main->projectFolder());
        auto *plainRow = new QTreeWidgetItem(&view);

        // Rows that are no window rows, and the window's own name, rename nothing.
        {
            // The inner block ends the life of this answerer before the next one is created for
            // the refusal further down.
            MessageBoxAnswer none;
            m_main->renameWindow(nullptr, 0, QStringLiteral("x"));
            m_main->renameWindow(folderRow, 0, QStringLiteral("x"));
            m_main->renameWindow(plainRow, 0, QStringLiteral("x"));
            // The name is already in use, but by this very window, so it must not be reported as
            // taken.
            m_main->renameWindow(row, 0, QStringLiteral("Notes1"));
            QVERIFY(!none.answered);
        }
        QCOMPARE(m_main->projectFolder()->objectName(), QStringLiteral("UNTITLED"));
        QVERIFY(m_main->isSaved());

        m_main->renameWindow(row, 0, QStringLiteral("Memo"));
        QCOMPARE(m_note->name(), QStringLiteral("Memo"));

        MessageBoxAnswer refused;
        // This puts the row into the state an edit leaves behind: the cell already holds the new
        // text when the rename is asked for.
        row->setText(0, QStringLiteral("a b"));
        m_main->renameWindow(row, 0, QStringLiteral("a b"));
        QVERIFY(refused.answered);
        QCOMPARE(m_note->name(), QStringLiteral("Memo"));
        // The refusal puts the old name back into the cell, so the list never keeps a name that
        // the window does not have.
        QCOMPARE(row->text(0), QStringLiteral("Memo"));
        QVERIFY(row->flags() & Qt::ItemIsEditable);
        const QModelIndex index = view.model()->index(0, 0);
        // The editor opens again only after the call has returned, through the event loop, so the
        // test has to wait for it.
        QTRY_VERIFY(view.indexWidget(index));
        QTest::keyClick(view.indexWidget(index), Qt::Key_Escape);
        // Closing the editor is not finished when the key press returns. The last part of the test
        // needs a view without an editor, so it waits here too.
        QTRY_VERIFY(!view.indexWidget(index));

        // A row that goes before its editor could open again is left alone.
        MessageBoxAnswer again;
        m_main->renameWindow(row, 0, QStringLiteral("a.b"));
        QVERIFY(again.answered);
        // The row is deleted while the request to edit it is still pending. Delivering the events
        // then runs that request, which must neither use the deleted row nor open an editor on the
        // row that has moved up.
        delete row;
        QVERIFY(eventsDelivered());
        QVERIFY(!view.indexWidget(view.model()->index(0, 0)));
    }

    void dialogShowsTheWindow()
    {
        m_note->setWindowLabel(QStringLiteral("memo"));
        // Label and policy are set before setWidget(), which is when the dialog fills its fields
        // from the window.
        m_note->setCaptionPolicy(MyWidget::Label);
        RenameWindowDialog dialog(m_main.get());
        dialog.setWidget(m_note);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Rename Window"));
        QCOMPARE(child<QLineEdit>(&dialog)->text(), QStringLiteral("Notes1"));
        QCOMPARE(child<QPlainTextEdit>(&dialog)->toPlainText(), QStringLiteral("memo"));
        QVERIFY(child<QRadioButton>(&dialog, QStringLiteral("&Label"))->isChecked());
        QCOMPARE(dialog.focusProxy(), child<QLineEdit>(&dialog));
        QVERIFY(child<QPushButton>(&dialog, QStringLiteral("&OK"))->isDefault());

        // The dialog starts with the label choice, so clicking in this order changes the choice
        // each time and ends where it began.
        const struct {
            const char *button;
            MyWidget::CaptionPolicy policy;
        } choices[] = {{"&Name (single word)", MyWidget::Name},
                       {"&Both Name and Label", MyWidget::Both},
                       {"&Label", MyWidget::Label}};
        for (const auto &choice : choices) {
            child<QRadioButton>(&dialog, QLatin1String(choice.button))->click();
            QCOMPARE(dialog.getCaptionPolicy(), choice.policy);
        }
    }

    void dialogAccepts_data()
    {
        // The first two columns are typed into the dialog, the others are expected afterwards. An
        // empty warning means that no box may appear.
        QTest::addColumn<QString>("typedName");
        QTest::addColumn<QString>("typedLabel");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        // Blanks, the tab and the equals sign are removed from the name, so "My = Note\t1" becomes
        // "MyNote1" instead of being refused. In the label, the line break and the tab each become
        // one blank.
        QTest::newRow("equals and blanks dropped") << "My = Note\t1"
                                                   << "first\nsecond\tthird"
                                                   << ""
                                                   << "MyNote1"
                                                   << "first second third";
        // The warning only informs: the dialog still closes as accepted and the name becomes
        // "my-note".
        QTest::newRow("underscore") << "my_note"
                                    << ""
                                    << "For internal consistency reasons the underscore "
                                       "character is replaced with a minus sign."
                                    << "my-note"
                                    << "";
        // An unchanged name must not count as taken, and the new label has to be stored all the
        // same.
        QTest::newRow("same name, new label") << "Notes1"
                                              << "new"
                                              << ""
                                              << "Notes1"
                                              << "new";
    }

    void dialogAccepts()
    {
        QFETCH(QString, typedName);
        QFETCH(QString, typedLabel);
        QFETCH(QString, warning);
        QFETCH(QString, name);
        QFETCH(QString, label);
        RenameWindowDialog dialog(m_main.get());
        dialog.setWidget(m_note);
        // The dialog is shown so that its being invisible later proves that OK closed it.
        dialog.show();
        child<QLineEdit>(&dialog)->setText(typedName);
        child<QPlainTextEdit>(&dialog)->setPlainText(typedLabel);
        child<QRadioButton>(&dialog, QStringLiteral("&Both Name and Label"))->click();

        MessageBoxAnswer box;
        child<QPushButton>(&dialog, QStringLiteral("&OK"))->click();
        QCOMPARE(box.answered, !warning.isEmpty());
        if (box.answered) {
            QCOMPARE(box.title, QStringLiteral("Warning"));
            QCOMPARE(box.text, warning);
        }
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(m_note->name(), name);
        QCOMPARE(m_note->windowLabel(), label);
        QCOMPARE(m_note->captionPolicy(), MyWidget::Both);
        // With the policy for both, the title joins name and label with a dash, but an empty label
        // leaves the name alone without the dash.
        QCOMPARE(m_note->windowTitle(),
                 label.isEmpty() ? name : name + QStringLiteral(" - ") + label);
        // The fifth column of the window's row holds the label and has to follow the change.
        QCOMPARE(m_main->windowListView()->findItems(name, Qt::MatchExactly).value(0)->text(4),
                 label);
        // This holds for the case with the same name too, so a new label alone already marks the
        // project as changed.
        QVERIFY(!m_main->isSaved());
    }

    void dialogStaysOpenOnARefusedName()
    {
        m_note->setWindowLabel(QStringLiteral("old"));
        RenameWindowDialog dialog(m_main.get());
        dialog.setWidget(m_note);
        dialog.show();
        child<QLineEdit>(&dialog)->setText(QStringLiteral("Other"));
        child<QPlainTextEdit>(&dialog)->setPlainText(QStringLiteral("new"));

        MessageBoxAnswer box;
        child<QPushButton>(&dialog, QStringLiteral("&OK"))->click();
        QCOMPARE(box.title, QStringLiteral("Error"));
        // The dialog stays open with the typed text, so the user can correct the name instead of
        // starting again.
        QVERIFY(dialog.isVisible());
        QCOMPARE(child<QLineEdit>(&dialog)->text(), QStringLiteral("Other"));
        QCOMPARE(m_note->name(), QStringLiteral("Notes1"));
        // The label is not taken over when the name is refused: either both are applied or neither
        // is.
        QCOMPARE(m_note->windowLabel(), QStringLiteral("old"));
        QVERIFY(m_main->isSaved());

        // Without a main window to rename through, nothing happens.
        RenameWindowDialog orphan;
        orphan.setWidget(m_note);
        child<QLineEdit>(&orphan)->setText(QStringLiteral("Lonely"));
        // accept() is called directly, as the OK button would do, and must return without a rename
        // and without marking the dialog as accepted.
        orphan.accept();
        QCOMPARE(m_note->name(), QStringLiteral("Notes1"));
        QVERIFY(orphan.result() != QDialog::Accepted);
    }

    void renameActiveWindowAsks()
    {
        m_main->workspace()->setActiveSubWindow(nullptr);
        {
            // No dialog is expected here. Should one appear, it is rejected, so the test fails at
            // the check instead of hanging.
            ModalDialogAnswerer unseen([](QDialog *dialog) { dialog->reject(); });
            m_main->renameActiveWindow();
            QVERIFY(!unseen.seen());
        }

        // The workspace activates frames, so the frame of the note is passed and not the note.
        m_main->workspace()->setActiveSubWindow(m_note->frame());
        ModalDialogAnswerer answer([](QDialog *dialog) {
            child<QLineEdit>(dialog)->setText(QStringLiteral("Renamed"));
            child<QPushButton>(dialog, QStringLiteral("&OK"))->click();
        });
        m_main->renameActiveWindow();
        QVERIFY(answer.seen());
        QCOMPARE(m_note->name(), QStringLiteral("Renamed"));
        // The dialog may outlive the call until its deletion has been handled by the event loop,
        // so the test waits for it to go.
        QTRY_VERIFY(!m_main->findChild<RenameWindowDialog *>());
    }

    void projectContents_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("matrices");
        QTest::addColumn<bool>("plots2D");
        QTest::addColumn<bool>("plots3D");
        QTest::newRow("matrix") << "Matrix" << true << false << false;
        QTest::newRow("graph") << "MultiLayer" << false << true << false;
        QTest::newRow("3D plot") << "Graph3D" << false << false << true;
        // The two notes from init() are the only windows here, and none of the three questions may
        // count them.
        QTest::newRow("notes only") << "" << false << false << false;
    }

    void projectContents()
    {
        QFETCH(QString, kind);
        QFETCH(bool, matrices);
        QFETCH(bool, plots2D);
        QFETCH(bool, plots3D);
        // At most one of the two owners is filled in each case. They keep the window alive until
        // the end of the function.
        std::unique_ptr<MyWidget> standIn;
        // A matrix part deletes its window.
        std::unique_ptr<future::Matrix> matrixPart;
        if (kind == QLatin1String("Matrix"))
            matrixPart.reset((new Matrix(m_main->scriptingEnv(), 2, 2, QString()))->matrix());
        else if (kind == QLatin1String("MultiLayer"))
            standIn = std::make_unique<MultiLayer>(QString());
        else if (kind == QLatin1String("Graph3D"))
            standIn = std::make_unique<Graph3D>();
        // For "notes only" both owners are empty and this is null, which is why adding and
        // removing the window are both conditional.
        MyWidget *window = matrixPart ? matrixPart->view() : standIn.get();
        // Windows of subfolders count.
        auto *sub = new Folder(m_main->projectFolder(), QStringLiteral("sub"));
        if (window)
            sub->addWindow(window);
        QCOMPARE(m_main->projectHasMatrices(), matrices);
        QCOMPARE(m_main->projectHas2DPlots(), plots2D);
        QCOMPARE(m_main->projectHas3DPlots(), plots3D);
        if (window)
            sub->removeWindow(window);
    }
};

QTEST_MAIN(TestApplicationWindowRenaming)
#include "tst_ApplicationWindowRenaming.moc"
