/*
 * Runs the main window's folder, window and Windows menu commands and compares the resulting
 * properties boxes and geometry dialog with exact texts, icons and numbers. Properties boxes stay
 * open without blocking, so the helpers look for them among the main window's children once the
 * command has returned. The find and geometry dialogs are modal: a ModalDialogAnswerer has to
 * exist before the action is triggered, and its callback reads, fills and closes the dialog while
 * trigger() is still running. What the callback sees reaches the test body through captured
 * locals. The tests of window properties also depend on the current row of the window list, which
 * they set before the command.
 */
#include "app/ApplicationWindow.h"
#include "common/FolderWithRow.h"
#include "common/MainWindowTest.h"
#include "common/ModalDialogAnswerer.h"
#include "dialogs/ImageDialog.h"
#include "matrix/Matrix.h"
#include "plot2d/MultiLayer.h"
#include "plot3d/Graph3D.h"
#include "project/FolderListItem.h"
#include "project/FolderListView.h"
#include "scripting/Note.h"
#include "table/Table.h"
#include "table/TableStatistics.h"
#include "widgets/Folder.h"
#include "widgets/IconLoader.h"
#include "widgets/Workspace.h"

#include "ui_ApplicationWindow.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The whole text has to match, including the ampersand of the shortcut and the trailing dots.
// Submenus are not searched. With no match the result is null, which opened() reports as "no such
// entry".
QAction *entry(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// QImage counts images of different formats as unequal, so both sides of a comparison go through
// the same format and only size and pixels decide.
QImage picture(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The expected dates follow the system locale of the machine that runs the test, so no fixed date
// pattern may be written into the expected texts.
QString dateText(const QDateTime &time)
{
    return QLocale::system().toString(time, QLocale::ShortFormat);
}

// The fields of the geometry dialog: x, y, width, height.
QList<int> fields(const QDialog *dialog)
{
    // The order is that of geometryOf(), so a list read from the dialog can be compared with one
    // read from the frame. The names must be the object names of the spin boxes, since each result
    // is dereferenced at once.
    QList<int> values;
    for (const char *name : {"xBox", "yBox", "widthBox", "heightBox"})
        values << dialog->findChild<QSpinBox *>(QLatin1String(name))->value();
    return values;
}

// The position is relative to the parent of the frame, not to the screen, which is why the numbers
// given to noteAt() come back unchanged.
QList<int> geometryOf(const QWidget *frame)
{
    return {frame->x(), frame->y(), frame->width(), frame->height()};
}

// click() calls directly connected slots before it returns, so a test can read the effect of the
// button in its next statement.
void press(const QDialog *dialog, const char *button)
{
    dialog->findChild<QPushButton *>(QLatin1String(button))->click();
}

} // namespace

class TestApplicationWindowProperties : public MainWindowTest
{
    Q_OBJECT

private:
    FolderListView *list() const { return m_main->windowListView(); }
    FolderListView *tree() const { return m_main->folderView(); }
    Folder *root() const { return m_main->projectFolder(); }

    // value(0) turns an empty result into a null pointer instead of failing, and takes the first
    // row if several have the same name.
    QTreeWidgetItem *row(const QString &name) const
    {
        return list()->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive).value(0);
    }

    //! The properties boxes left open, which go on without waiting for the user.
    QList<QMessageBox *> boxes() const
    {
        QList<QMessageBox *> open;
        for (QMessageBox *box : m_main->findChildren<QMessageBox *>()) {
            // A closed box is hidden but may remain a child for a while, so visibility decides
            // what counts as open.
            if (box->isVisible())
                open << box;
        }
        return open;
    }

    //! What \a action opened: a modal dialog, closed again, as its class and title; a box that
    //! stays open as its title and type line; or "nothing".
    QString opened(QAction *action) const
    {
        if (!action)
            return QStringLiteral("no such entry");
        QString modal;
        // This has to be in place before trigger(), because a modal dialog keeps trigger() from
        // returning until something closes it.
        const ModalDialogAnswerer answerer([&modal](QDialog *dialog) {
            modal = QLatin1String(dialog->metaObject()->className()) + QLatin1Char(' ')
                    + dialog->windowTitle();
            // The title is stored first, then the dialog is closed, which lets trigger() return.
            dialog->reject();
        });
        action->trigger();
        // A modal dialog settles the result, for example "FindDialog Kelvaro - Find", and message
        // boxes are not looked at then.
        if (answerer.seen())
            return modal;
        const QList<QMessageBox *> open = boxes();
        // None or several boxes give a count such as "0 boxes". It matches no expected result, so
        // the failed comparison shows how many there were.
        if (open.size() != 1)
            return QStringLiteral("%1 boxes").arg(open.size());
        // The type has a line of its own in the text. The title "Properties" and the line "Type:
        // Folder" become "QMessageBox Properties, Type: Folder".
        for (const QString &line : open.first()->text().split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("Type: ")))
                return QStringLiteral("QMessageBox ") + open.first()->windowTitle()
                       + QStringLiteral(", ") + line;
        }
        return QStringLiteral("QMessageBox without a type");
    }

    //! The text of the one properties box that \a command opens.
    QString propertiesText(void (ApplicationWindow::*command)(), QPixmap *icon = nullptr) const
    {
        (m_main.get()->*command)();
        // The command does not wait for the box, so it is already open here and no answerer is
        // needed.
        const QList<QMessageBox *> open = boxes();
        if (open.size() != 1)
            return QStringLiteral("%1 boxes").arg(open.size());
        // Icon and text are copied before the box is closed, after which the pointer may no longer
        // be valid.
        if (icon)
            *icon = open.first()->iconPixmap();
        const QString text = open.first()->text();
        // Closing the box lets a test call this several times: a box left open would make the next
        // call find two and return "2 boxes".
        open.first()->close();
        return text;
    }

    //! A note at \a geometry in the workspace, active.
    Note *noteAt(const QRect &geometry) const
    {
        Note *note = m_main->newNote();
        note->setConfirmClose(false);
        // The geometry belongs to the frame around the note, not to the note itself, because the
        // dialog shows and changes the frame.
        note->frame()->setGeometry(geometry);
        // The geometry action works on the active window and opens nothing without one, so the
        // note has to be active before the action is triggered.
        m_main->activateWindow(note);
        return note;
    }

private slots:
    void init()
    {
        MainWindowTest::init();
        // A failed check in the base init() only leaves that function, so the failure has to be
        // caught here before m_main is used.
        if (QTest::currentTestFailed())
            return;
        // Explorer and list policy are set for each test, so that what tree() and row() find does
        // not rest on defaults.
        m_main->ui()->actionShowExplorer->setChecked(true);
        m_main->setShowWindowsPolicy(ApplicationWindow::ActiveFolderWindows);
    }

    // Where a menu entry is: the folder tree's menu on the project folder or on a subfolder,
    // the window list's menu on a folder row or on a worksheet row, or the Windows menu.
    void menuEntriesOpenTheirDialogs_data()
    {
        // The first column is a key that the test turns into a menu, the second the exact entry
        // text, and the third the string that opened() has to return.
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");

        QTest::newRow("find") << "project folder"
                              << "&Find..."
                              << "FindDialog Kelvaro - Find";
        QTest::newRow("find from a subfolder") << "subfolder"
                                               << "&Find..."
                                               << "FindDialog Kelvaro - Find";
        QTest::newRow("project properties") << "project folder"
                                            << "&Properties..."
                                            << "QMessageBox Properties, Type: Project";
        QTest::newRow("folder properties") << "subfolder"
                                           << "&Properties..."
                                           << "QMessageBox Properties, Type: Folder";
        // The same box as for the subfolder, but reached through the menu of the window list
        // instead of that of the folder tree.
        QTest::newRow("folder properties of a folder row")
            << "folder row"
            << "&Properties..."
            << "QMessageBox Properties, Type: Folder";
        QTest::newRow("window properties") << "window row"
                                           << "&Properties..."
                                           << "QMessageBox Properties, Type: Table";
        QTest::newRow("resize window") << "window row"
                                       << "Re&size Window..."
                                       << "ImageDialog Window Geometry";
        QTest::newRow("window geometry") << "Windows"
                                         << "Window &Geometry..."
                                         << "ImageDialog Window Geometry";
    }

    void menuEntriesOpenTheirDialogs()
    {
        QFETCH(QString, menu);
        QFETCH(QString, text);
        QFETCH(QString, result);
        // The table is made before the subfolder, so it belongs to the project folder. It is the
        // row "Table1" that the window row case looks up.
        m_main->newTable();
        Folder *raw = folderWithRow(root(), QStringLiteral("raw"));
        // The project folder has to be the open one before row() is asked for "raw" or "Table1",
        // as both lie directly in it.
        m_main->changeFolder(root(), true);

        // The context menus are built for each call and belong to the test, while the Windows menu
        // is only borrowed from the main window. Hence an owning pointer for the former and a
        // plain one that can point to either. The owner has to live until the entry has been
        // triggered.
        std::unique_ptr<QMenu> built;
        QMenu *shown = nullptr;
        if (menu == QLatin1String("project folder")) {
            built = m_main->folderMenu(root()->folderListItem(), true);
        } else if (menu == QLatin1String("subfolder")) {
            // A click on the row opens the folder first.
            tree()->setCurrentItem(raw->folderListItem());
            built = m_main->folderMenu(raw->folderListItem(), true);
        } else if (menu == QLatin1String("folder row")) {
            built = m_main->windowListMenu(row(QStringLiteral("raw")));
        } else if (menu == QLatin1String("window row")) {
            // windowProperties() takes no window and goes by the current row of the list, so
            // building the menu for a row is not enough.
            list()->setCurrentItem(row(QStringLiteral("Table1")));
            built = m_main->windowListMenu(row(QStringLiteral("Table1")));
        } else {
            // The menu is never popped up here, so the step that prepares it for showing is called
            // by hand before its entries are searched.
            m_main->windowsMenuAboutToShow();
            shown = m_main->windowsMenu();
        }
        if (built)
            shown = built.get();
        QVERIFY(shown);
        QCOMPARE(opened(entry(shown, text)), result);
    }

    void anUnsavedProjectHasNoFile()
    {
        // Without a file the box has no path, size or modification date, and the creation date is
        // that of the project folder rather than that of a file.
        QCOMPARE(
            propertiesText(&ApplicationWindow::folderProperties),
            "UNTITLED\n\n\n\n\nType: Project\n\nContents: 0 windows, 0 folders\n\n\n\n\nCreated: "
                + root()->birthDate() + "\n\n");
    }

    void aSavedProjectShowsItsFile()
    {
        const QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString fileName = dir.filePath(QStringLiteral("measured.kvw"));
        m_main->newNote()->setConfirmClose(false);
        // The name is set first so that saveProject() has a file to write to.
        m_main->setProjectName(fileName);
        QVERIFY(m_main->saveProject());

        QPixmap icon;
        const QString text = propertiesText(&ApplicationWindow::folderProperties, &icon);
        // QFileInfo caches what it reads, so it is created after saving and sees the finished
        // file.
        const QFileInfo file(fileName);
        // A file size of zero would let the text comparison pass with "0 bytes" on both sides.
        QVERIFY(file.size() > 0);
        // File systems without birth times count the last change of the file's metadata.
        const QDateTime created =
            file.birthTime().isValid() ? file.birthTime() : file.metadataChangeTime();
        QCOMPARE(text, "UNTITLED\n\n\n\n\nType: Project\n\nPath: " + fileName
                           + "\n\nSize: " + QString::number(file.size())
                           + " bytes\n\nContents: 1 windows, 0 folders\n\n\n\n\nCreated: "
                           + dateText(created) + "\n\nModified: " + dateText(file.lastModified())
                           + "\n\n");
        // An invalid time gives an empty text on both sides of the comparison above, so the date
        // is checked separately.
        QVERIFY(!dateText(created).isEmpty());
        QVERIFY(!icon.isNull());
    }

    // Every window of the project counts, but only the folders right below the one shown, and
    // "folders" stays plural.
    void contentsCountWindowsAndFolders()
    {
        m_main->newNote()->setConfirmClose(false);
        Folder *raw = folderWithRow(root(), QStringLiteral("raw"));
        Folder *empty = folderWithRow(raw, QStringLiteral("empty"));
        // Making the row current opens the folder, so the next two notes go into "raw" and not
        // into the project folder.
        tree()->setCurrentItem(raw->folderListItem());
        m_main->newNote()->setConfirmClose(false);
        m_main->newNote()->setConfirmClose(false);

        tree()->setCurrentItem(root()->folderListItem());
        // One note in the project folder and two in "raw" make 3 windows, while "empty" is one
        // level too deep and leaves 1 folder. The line breaks on both sides keep a longer number
        // such as 13 from matching.
        QVERIFY(propertiesText(&ApplicationWindow::folderProperties)
                    .contains("\nContents: 3 windows, 1 folders\n"));

        tree()->setCurrentItem(raw->folderListItem());
        QPixmap icon;
        // A subfolder counts its own two notes but not the one above it. Its path starts and ends
        // with a slash and includes the project name, and unlike the project it has just one blank
        // line before the creation date.
        QCOMPARE(
            propertiesText(&ApplicationWindow::folderProperties, &icon),
            "raw\n\n\n\n\nType: Folder\n\nPath: /UNTITLED/raw/\n\nContents: 2 windows, 1 folders\n\nCreated: "
                + raw->birthDate() + "\n\n");
        QCOMPARE(picture(icon),
                 picture(IconLoader::load(QStringLiteral("folder-open"), IconLoader::Common)
                             .pixmap(16, 16)));

        tree()->setCurrentItem(empty->folderListItem());
        QVERIFY(propertiesText(&ApplicationWindow::folderProperties)
                    .contains("\nContents: 0 windows, 0 folders\n"));
    }

    void windowBoxes_data()
    {
        // An empty type means that the box has no type line at all. The icon is either the name of
        // a themed icon, a resource path starting with ":/", or empty for no icon.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("icon");

        QTest::newRow("worksheet") << "Table"
                                   << "Table"
                                   << "table";
        // A statistics table is expected to look like an ordinary worksheet, with the same type
        // and icon.
        QTest::newRow("statistics table") << "TableStatistics"
                                          << "Table"
                                          << "table";
        QTest::newRow("matrix") << "Matrix"
                                << "Matrix"
                                << ":/matrix.xpm";
        QTest::newRow("note") << "Note"
                              << "Note"
                              << ":/note.xpm";
        QTest::newRow("graph") << "MultiLayer"
                               << "Graph"
                               << ":/graph.xpm";
        QTest::newRow("3D plot") << "Graph3D"
                                 << "3D Graph"
                                 << ":/trajectory.xpm";
        // A plain MyWidget stands for a window of no known kind: the box still opens, but without
        // type line and icon.
        QTest::newRow("other kind") << "MyWidget"
                                    << ""
                                    << "";
    }

    void windowBoxes()
    {
        QFETCH(QString, kind);
        QFETCH(QString, type);
        QFETCH(QString, icon);
        // This owns only the windows created directly by the test. Those made through the main
        // window are reached through the plain pointer alone.
        std::unique_ptr<MyWidget> standIn;
        MyWidget *window = nullptr;
        if (kind == QLatin1String("Table") || kind == QLatin1String("TableStatistics")) {
            window = m_main->newTable();
            // The statistics table is built from the worksheet just made and replaces it as the
            // window under test.
            if (kind == QLatin1String("TableStatistics"))
                window = m_main->newTableStatistics(static_cast<Table *>(window), 1, {0});
        } else if (kind == QLatin1String("Matrix")) {
            window = m_main->newMatrix();
        } else if (kind == QLatin1String("Note")) {
            window = m_main->newNote();
        } else {
            // Windows that need not be drawn for their properties, listed in the project folder.
            if (kind == QLatin1String("MultiLayer"))
                standIn = std::make_unique<MultiLayer>(QString());
            else if (kind == QLatin1String("Graph3D"))
                standIn = std::make_unique<Graph3D>();
            else
                standIn = std::make_unique<MyWidget>();
            window = standIn.get();
            window->setName(QStringLiteral("Shown"));
            // The main window did not create this one, so it is entered by hand into the folder,
            // which gives it the path "/UNTITLED/", and into the list, which gives row() something
            // to find.
            root()->addWindow(window);
            m_main->addListViewItem(window);
        }
        window->setConfirmClose(false);
        window->setWindowLabel(QStringLiteral("measured"));
        list()->setCurrentItem(row(window->name()));

        QPixmap shownIcon;
        // The blank line belongs to the type line and goes with it. "Table" gives "Type: Table"
        // and two line breaks, an empty type gives nothing.
        const QString typeLine = type.isEmpty() ? QString() : "Type: " + type + "\n\n";
        // The status is taken from the third column of the window's row, so box and list have to
        // agree on it whatever its wording.
        QCOMPARE(propertiesText(&ApplicationWindow::windowProperties, &shownIcon),
                 window->name() + "\n\n\n\n\nLabel: measured\n\n" + typeLine
                     + "Path: /UNTITLED/\n\nCreated: " + window->birthDate()
                     + "\n\nStatus: " + row(window->name())->text(2) + "\n\n");
        // The themed icon is loaded at 16 by 16 pixels, the size the box is expected to use, while
        // the resource pictures are compared at their own size.
        if (icon.isEmpty())
            QVERIFY(shownIcon.isNull());
        else if (icon == QLatin1String("table"))
            QCOMPARE(picture(shownIcon),
                     picture(IconLoader::load(icon, IconLoader::Themed).pixmap(16, 16)));
        else
            QCOMPARE(picture(shownIcon), picture(QPixmap(icon)));
        // The window is destroyed at the end of the function, so the folder has to give it up
        // first or it would keep a dangling pointer.
        if (standIn)
            root()->removeWindow(window);
    }

    void windowBoxesNeedAWindowRow()
    {
        folderWithRow(root(), QStringLiteral("raw"));
        m_main->changeFolder(root(), true);
        // The first call comes before any row is picked, the second with a folder row current.
        // Nothing closes a box in between, so the single check at the end covers both calls.
        m_main->windowProperties();
        list()->setCurrentItem(row(QStringLiteral("raw")));
        m_main->windowProperties();
        QVERIFY(boxes().isEmpty());
    }

    void theGeometryDialogShowsTheFrame()
    {
        const Note *note = noteAt(QRect(20, 30, 400, 300));
        QList<int> shown;
        const ModalDialogAnswerer answerer([&shown](QDialog *dialog) {
            shown = fields(dialog);
            dialog->reject();
        });
        m_main->actionWindowGeometry->trigger();
        QVERIFY(answerer.seen());
        QCOMPARE(shown, (QList<int>{20, 30, 400, 300}));
        // The dialog was rejected, so opening it and reading its fields must not have moved or
        // resized the frame.
        QCOMPARE(geometryOf(note->frame()), (QList<int>{20, 30, 400, 300}));
    }

    void applyResizesEachTime()
    {
        const Note *note = noteAt(QRect(20, 30, 400, 300));
        QList<QList<int>> applied;
        bool stayedOpen = false;
        const ModalDialogAnswerer answerer([&applied, &stayedOpen, note](QDialog *dialog) {
            auto *width = dialog->findChild<QSpinBox *>(QStringLiteral("widthBox"));
            // Setting the width also sets the height at the ratio 400 to 300. A width of 500 gives
            // 500 * 300 / 400 = 375, and a later width of 200 gives 150.
            width->setValue(500);
            press(dialog, "buttonApply");
            // The frame is measured right after each press, since the final geometry alone would
            // not show that the first one took effect.
            applied << geometryOf(note->frame());
            dialog->findChild<QSpinBox *>(QStringLiteral("xBox"))->setValue(5);
            width->setValue(200);
            press(dialog, "buttonApply");
            applied << geometryOf(note->frame());
            // This is read before Cancel is pressed, because it has to show that Apply alone
            // leaves the dialog open.
            stayedOpen = dialog->isVisible();
            press(dialog, "buttonCancel");
        });
        m_main->actionWindowGeometry->trigger();
        QVERIFY(answerer.seen());
        // The height follows the width at the frame's ratio.
        QCOMPARE(applied, (QList<QList<int>>{{20, 30, 500, 375}, {5, 30, 200, 150}}));
        QVERIFY(stayedOpen);
        // Cancel closes the dialog but does not take back what Apply has done.
        QCOMPARE(geometryOf(note->frame()), (QList<int>{5, 30, 200, 150}));
    }

    void aFrameBeyondTheBoundIsSetToIt()
    {
        // The width of 2500 is above the limit of 2000, so the field shows 2000. The height stays
        // at 300 instead of shrinking with the width to 240, and OK then gives the frame exactly
        // the numbers shown.
        const Note *note = noteAt(QRect(0, 10, 2500, 300));
        QList<int> shown;
        const ModalDialogAnswerer answerer([&shown](QDialog *dialog) {
            shown = fields(dialog);
            press(dialog, "buttonOk");
        });
        m_main->actionWindowGeometry->trigger();
        QVERIFY(answerer.seen());
        QCOMPARE(shown, (QList<int>{0, 10, 2000, 300}));
        QCOMPARE(geometryOf(note->frame()), (QList<int>{0, 10, 2000, 300}));
    }

    void resizingAWindowOfTheListTakesThatWindow()
    {
        const Note *first = noteAt(QRect(20, 30, 400, 300));
        // The second note is now the active window, so a dialog that simply took the active one
        // would show 60, 70, 200, 100.
        noteAt(QRect(60, 70, 200, 100));
        QList<int> shown;
        const ModalDialogAnswerer answerer([&shown](QDialog *dialog) {
            shown = fields(dialog);
            dialog->reject();
        });
        std::unique_ptr<QMenu> menu = m_main->windowListMenu(row(first->name()));
        QVERIFY(menu);
        // The menu has to outlive this call, since the entry belongs to it and the dialog runs
        // inside trigger().
        entry(menu.get(), QStringLiteral("Re&size Window..."))->trigger();
        QVERIFY(answerer.seen());
        QCOMPARE(shown, (QList<int>{20, 30, 400, 300}));
        // Choosing the entry also makes the window of that row the active one.
        QCOMPARE(m_main->workspace()->activeProjectWindow(), first);
    }

    void noActiveWindowNoGeometryDialog()
    {
        // No window is created in this test, so both actions and the direct call to
        // setWindowGeometry() have to return without a dialog and without touching a missing
        // window.
        const ModalDialogAnswerer answerer;
        m_main->actionWindowGeometry->trigger();
        m_main->actionResizeWindow->trigger();
        m_main->setWindowGeometry(1, 2, 3, 4);
        QVERIFY(!answerer.seen());
    }
};

// The class with Q_OBJECT is defined in a source file, so the moc output has to be included below
// it.
QTEST_MAIN(TestApplicationWindowProperties)
#include "tst_ApplicationWindowProperties.moc"
