/*
 * Sends key, mouse, drag and context menu events to the folder list view and checks the signals it
 * emits in return. Before each test, init() builds a three-level folder tree and a flat list with
 * one folder row and two window rows; cleanup() takes them down again. Tests that need row
 * positions, editors or key input call showViews() first. A drag blocks inside its own event loop,
 * so a test that starts one must arrange its cancellation beforehand, through the signal that
 * reports the dragged rows.
 */
#include "common/EventsDelivered.h"
#include "project/FolderListItem.h"
#include "project/FolderListView.h"
#include "project/WindowListItem.h"
#include "widgets/Folder.h"
#include "widgets/IconLoader.h"
#include "widgets/MyWidget.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

// Lets row pointers travel in a QVariant, which is how QSignalSpy keeps signal arguments and how
// the tests read them back.
Q_DECLARE_METATYPE(QTreeWidgetItem *)

namespace {

// QTest moves the real pointer for a widget; a drag follows the events the view is sent.
void moveMouse(QWidget *viewport, const QPoint &pos)
{
    // A move has no button that caused it, so the first button argument is empty; the second says
    // that the left button is held meanwhile.
    QMouseEvent move(QEvent::MouseMove, pos, viewport->mapToGlobal(pos), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    // Delivered synchronously: if the move starts a drag, this call returns only when that drag
    // has ended.
    QApplication::sendEvent(viewport, &move);
}

// Ends the drag that the view runs as soon as it has reported its rows.
void cancelDragsOf(FolderListView *view)
{
    // The signal comes before the drag's event loop runs, so cancelling right in the slot would be
    // too early. The zero timer fires inside that loop and ends it; without it moveMouse() would
    // not return.
    QObject::connect(view, &FolderListView::dragItems, view,
                     []() { QTimer::singleShot(0, []() { QDrag::cancel(); }); });
}

// The toolkit delivers drag events only from drags that its windowing system runs, so the
// list is handed them directly.
class ExplorerList : public FolderListView
{
public:
    using FolderListView::dragMoveEvent;
    using FolderListView::dropEvent;
};

} // namespace

class TestFolderListView : public QObject
{
    Q_OBJECT

private:
    // A folder tree as the explorer's folder view shows it: root, data, data/raw.
    std::unique_ptr<Folder> m_root;
    // Its rows refer to folders below m_root, so the view has to be destroyed before them.
    std::unique_ptr<FolderListView> m_tree;
    // Rows belong to their view. These pointers are only for access, and are set anew by init()
    // for each test.
    FolderListItem *m_rootItem = nullptr;
    FolderListItem *m_dataItem = nullptr;
    FolderListItem *m_rawItem = nullptr;
    // A flat list as the window list shows it: one folder row, two window rows.
    std::unique_ptr<ExplorerList> m_list;
    // The windows outlive the single tests; init() only gives them their names again.
    MyWidget m_first;
    MyWidget m_second;
    FolderListItem *m_folderRow = nullptr;
    WindowListItem *m_firstRow = nullptr;
    WindowListItem *m_secondRow = nullptr;

    // Row rectangles and editors need views that are laid out and on screen. The height of 200
    // leaves free space below the three rows of the list, which several tests aim at.
    void showViews()
    {
        // The cast gives both entries the same type, which the braced list needs.
        for (FolderListView *view : {m_tree.get(), static_cast<FolderListView *>(m_list.get())}) {
            view->resize(300, 200);
            view->show();
            QVERIFY(QTest::qWaitForWindowExposed(view));
        }
    }

private slots:
    void initTestCase()
    {
        IconLoader::init();
        qRegisterMetaType<QTreeWidgetItem *>();
        qRegisterMetaType<QList<QTreeWidgetItem *>>();
    }

    void init()
    {
        m_root = std::make_unique<Folder>(nullptr, QStringLiteral("UNTITLED"));
        auto *data = new Folder(m_root.get(), QStringLiteral("data"));
        auto *raw = new Folder(data, QStringLiteral("raw"));
        m_tree = std::make_unique<FolderListView>(nullptr, QStringLiteral("folders"));
        // Gives top-level rows a handle and shifts all rows right by one indentation, which the
        // drag test relies on to hit the handle of the data row.
        m_tree->setRootIsDecorated(true);
        m_rootItem = new FolderListItem(m_tree.get(), m_root.get());
        m_dataItem = new FolderListItem(m_rootItem, data);
        m_rawItem = new FolderListItem(m_dataItem, raw);

        m_list = std::make_unique<ExplorerList>();
        m_list->setColumnCount(5);
        m_list->setRootIsDecorated(false);
        // Allows several selected rows, as needed for selecting all and for dragging two rows at
        // once.
        m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        m_folderRow = new FolderListItem(m_list.get(), data);
        // Folder rows are created selected, so this one is deactivated to let tests start without
        // a selection.
        m_folderRow->setActive(false);
        m_first.setName(QStringLiteral("Table1"));
        m_second.setName(QStringLiteral("Notes1"));
        for (MyWidget *window : {&m_first, &m_second}) {
            auto *row = new WindowListItem(m_list.get(), window);
            row->setText(0, window->name());
            row->setIcon(0, QIcon(QStringLiteral(":/note.xpm")));
        }
        // The folder row was added first and holds index 0, so the windows follow at 1 and 2.
        m_firstRow = static_cast<WindowListItem *>(m_list->topLevelItem(1));
        m_secondRow = static_cast<WindowListItem *>(m_list->topLevelItem(2));
    }

    void cleanup()
    {
        // Views go before the folders, as their rows still point to them.
        m_list.reset();
        m_tree.reset();
        m_root.reset();
    }

    void constructed()
    {
        QCOMPARE(m_tree->objectName(), QStringLiteral("folders"));
        QVERIFY(m_tree->acceptDrops());
        QVERIFY(m_tree->viewport()->acceptDrops());
        QVERIFY(!m_tree->isRenaming());
    }

    // The signal column names the one signal a key should cause, or none; allSelected tells
    // whether the whole list ends up selected.
    void keys_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<bool>("allSelected");
        QTest::newRow("F2 renames") << "window" << int(Qt::Key_F2) << 0 << "renameItem" << false;
        QTest::newRow("F2 without current row") << "" << int(Qt::Key_F2) << 0 << "" << false;
        QTest::newRow("F7 adds a folder")
            << "window" << int(Qt::Key_F7) << 0 << "addFolderItem" << false;
        QTest::newRow("F8 deletes")
            << "folder" << int(Qt::Key_F8) << 0 << "deleteSelection" << false;
        // Opening by keyboard is reported through the signal of a double click, so both ways reach
        // the same receivers.
        QTest::newRow("Return on a folder row opens it")
            << "folder" << int(Qt::Key_Return) << 0 << "itemDoubleClicked" << false;
        QTest::newRow("keypad Enter on a folder row opens it")
            << "folder" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "itemDoubleClicked"
            << false;
        QTest::newRow("Return on a window row does not open it")
            << "window" << int(Qt::Key_Return) << 0 << "" << false;
        QTest::newRow("Ctrl+A selects all")
            << "window" << int(Qt::Key_A) << int(Qt::ControlModifier) << "" << true;
        // The modifiers have to match exactly: an additional Shift turns the shortcut off.
        QTest::newRow("Ctrl+Shift+A does not")
            << "window" << int(Qt::Key_A) << int(Qt::ControlModifier | Qt::ShiftModifier) << ""
            << false;
    }

    void keys()
    {
        QFETCH(QString, current);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, signal);
        QFETCH(bool, allSelected);
        showViews();
        FolderListView *view = m_list.get();
        QTreeWidgetItem *item = current == QLatin1String("folder")
                                    ? static_cast<QTreeWidgetItem *>(m_folderRow)
                                : current == QLatin1String("window") ? m_firstRow
                                                                     : nullptr;
        // Selects exactly this row, so that one of three rows is selected before the key arrives
        // and only Ctrl+A can make it three of three.
        view->setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect);
        if (!item)
            view->setCurrentItem(nullptr);

        // The spies are set up after the current row has been chosen, so they record only what the
        // key causes.
        QSignalSpy renames(view, &FolderListView::renameItem);
        QSignalSpy additions(view, &FolderListView::addFolderItem);
        QSignalSpy deletions(view, &FolderListView::deleteSelection);
        QSignalSpy opened(view, &QTreeWidget::itemDoubleClicked);
        QTest::keyClick(view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        // Every spy is checked in every case: the expected signal must come once and the other
        // three not at all.
        QCOMPARE(renames.count(), signal == QLatin1String("renameItem") ? 1 : 0);
        QCOMPARE(additions.count(), signal == QLatin1String("addFolderItem") ? 1 : 0);
        QCOMPARE(deletions.count(), signal == QLatin1String("deleteSelection") ? 1 : 0);
        QCOMPARE(opened.count(), signal == QLatin1String("itemDoubleClicked") ? 1 : 0);
        if (!renames.isEmpty())
            QCOMPARE(renames.first().first().value<QTreeWidgetItem *>(), item);
        if (!opened.isEmpty())
            QCOMPARE(opened.first().first().value<QTreeWidgetItem *>(), item);
        QCOMPARE(view->selectedItems().size() == view->topLevelItemCount(), allSelected);
    }

    void keysWaitWhileRenaming()
    {
        showViews();
        // An editor opens only on an editable row, and editItem() does not set that flag itself.
        m_firstRow->setFlags(m_firstRow->flags() | Qt::ItemIsEditable);
        m_list->setCurrentItem(m_firstRow);
        m_list->editItem(m_firstRow, 0);
        QVERIFY(m_list->isRenaming());
        QSignalSpy additions(m_list.get(), &FolderListView::addFolderItem);
        QSignalSpy renames(m_list.get(), &FolderListView::renameItem);
        // The keys go to the view and not to its editor, so it is the view that must hold them
        // back while a name is being edited.
        QTest::keyClick(m_list.get(), Qt::Key_F7);
        QTest::keyClick(m_list.get(), Qt::Key_F2);
        QVERIFY(additions.isEmpty());
        QVERIFY(renames.isEmpty());
    }

    void onlyTypedNamesAreRenames()
    {
        showViews();
        QSignalSpy renamed(m_list.get(), &FolderListView::itemRenamed);
        // Both changes come from code with no editor open; neither may be reported as a rename.
        m_firstRow->setText(0, QStringLiteral("Other"));
        m_firstRow->setText(4, QStringLiteral("label"));

        m_firstRow->setFlags(m_firstRow->flags() | Qt::ItemIsEditable);
        m_list->editItem(m_firstRow, 0);
        // The open editor is a child of the view. The test types into it directly.
        QLineEdit *editor = m_list->findChild<QLineEdit *>();
        QVERIFY(editor);
        // Texts and icons set by code while the editor is open are not typed by the user either.
        m_firstRow->setText(2, QStringLiteral("Hidden"));
        m_firstRow->setIcon(0, QIcon(QStringLiteral(":/matrix.xpm")));
        // Another row than the edited one, changed both outside and inside the name column.
        m_secondRow->setText(4, QStringLiteral("changed"));
        m_secondRow->setText(0, QStringLiteral("Renamed"));
        QVERIFY(renamed.isEmpty());

        QSignalSpy abandoned(m_list.get(), &FolderListView::renameAbandoned);
        editor->setText(QStringLiteral("Typed"));
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate commits and closes through queued calls after Return, so the result has to
        // be waited for.
        QTRY_COMPARE(renamed.count(), 1);
        // The signal carries the row, the column and the new text.
        QCOMPARE(renamed.first().at(0).value<QTreeWidgetItem *>(), m_firstRow);
        QCOMPARE(renamed.first().at(1).toInt(), 0);
        QCOMPARE(renamed.first().at(2).toString(), QStringLiteral("Typed"));
        QVERIFY(!m_list->isRenaming());
        // A rename that succeeds must not be reported as abandoned as well.
        QVERIFY(abandoned.isEmpty());
    }

    void editsLeftWithoutANewNameAreReported_data()
    {
        QTest::addColumn<int>("key");
        // Return with the text unchanged counts as giving up, just like Escape: no rename, one
        // report.
        QTest::newRow("name kept") << int(Qt::Key_Return);
        QTest::newRow("cancelled") << int(Qt::Key_Escape);
    }

    void editsLeftWithoutANewNameAreReported()
    {
        QFETCH(int, key);
        showViews();
        QSignalSpy renamed(m_tree.get(), &FolderListView::itemRenamed);
        QSignalSpy abandoned(m_tree.get(), &FolderListView::renameAbandoned);
        // Unlike editItem(), this makes the row editable by itself; the test sets no flag
        // beforehand.
        m_tree->startRename(m_dataItem);
        QVERIFY(m_dataItem->flags() & Qt::ItemIsEditable);
        QVERIFY(m_tree->isRenaming());
        auto *editor = m_tree->findChild<QLineEdit *>();
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key(key));
        QTRY_VERIFY(!m_tree->isRenaming());
        QCOMPARE(abandoned.count(), 1);
        // The report names the row whose edit ended, and the row keeps its old text.
        QCOMPARE(abandoned.first().first().value<QTreeWidgetItem *>(),
                 static_cast<QTreeWidgetItem *>(m_dataItem));
        QVERIFY(renamed.isEmpty());
        QCOMPARE(m_dataItem->text(0), QStringLiteral("data"));
    }

    void renamingLaterWaitsForTheEditThatCloses()
    {
        showViews();
        // The flag is set at once but the editor opens only from the event loop, so the view is
        // not renaming yet right after the call.
        m_list->startRenameLater(m_firstRow);
        QVERIFY(m_firstRow->flags() & Qt::ItemIsEditable);
        QVERIFY(!m_list->isRenaming());
        QTRY_VERIFY(m_list->isRenaming());
        QVERIFY(m_list->itemWidget(m_firstRow, 0));

        // A row that goes before its editor opens is left alone.
        QTest::keyClick(m_list->itemWidget(m_firstRow, 0), Qt::Key_Escape);
        QTRY_VERIFY(!m_list->isRenaming());
        m_list->startRenameLater(m_secondRow);
        // Deleting a row also takes it out of the view. The pending request must notice this
        // instead of opening an editor on a row that is gone.
        delete m_secondRow;
        QVERIFY(eventsDelivered());
        QVERIFY(!m_list->isRenaming());
    }

    void dragStartsOnARowAwayFromItsHandle_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("distance");
        QTest::addColumn<bool>("released");
        QTest::addColumn<int>("drags");
        // The pointer has to move farther than the start distance. With a distance of 10, moving
        // 11 pixels starts a drag, while far - 1, exactly 10, does not.
        const int far = QApplication::startDragDistance() + 1;
        QTest::newRow("on the text, far enough") << "text" << far << false << 1;
        QTest::newRow("on the text, not far enough") << "text" << far - 1 << false << 0;
        QTest::newRow("released before moving") << "text" << far << true << 0;
        QTest::newRow("on the expand handle") << "handle" << far << false << 0;
    }

    void dragStartsOnARowAwayFromItsHandle()
    {
        QFETCH(QString, press);
        QFETCH(int, distance);
        QFETCH(bool, released);
        QFETCH(int, drags);
        showViews();
        QWidget *viewport = m_tree->viewport();
        const QRect rect = m_tree->visualItemRect(m_dataItem);
        // The text is hit 8 pixels inside the row's rectangle. The handle lies in the indentation
        // before it: with an indentation of 20 the data row starts at 40, and its handle is hit at
        // 30.
        const QPoint at = press == QLatin1String("text")
                              ? QPoint(rect.left() + 8, rect.center().y())
                              : QPoint(rect.left() - m_tree->indentation() / 2, rect.center().y());
        cancelDragsOf(m_tree.get());
        QSignalSpy dragged(m_tree.get(), &FolderListView::dragItems);

        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, at);
        if (released)
            QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
        // The move claims a held left button even after the release, so the view must remember for
        // itself that the press is over.
        moveMouse(viewport, at + QPoint(distance, 0));
        QCOMPARE(dragged.count(), drags);
        if (drags)
            QCOMPARE(dragged.first().first().value<QList<QTreeWidgetItem *>>(),
                     QList<QTreeWidgetItem *>{m_dataItem});
        // A press on the handle folds the row instead.
        QCOMPARE(m_dataItem->isExpanded(), press == QLatin1String("text"));
    }

    void dragTakesTheSelectedRowsInOrder()
    {
        showViews();
        cancelDragsOf(m_list.get());
        QSignalSpy dragged(m_list.get(), &FolderListView::dragItems);
        // Selected before the folder row, yet expected after it below: the rows are reported in
        // list order, not in the order of selection.
        m_secondRow->setSelected(true);
        // The first row of a list without root decoration may be dragged.
        const QPoint at = m_list->visualItemRect(m_folderRow).center();
        // Control adds the pressed row to the selection; a plain press would drop the second row
        // from it.
        QTest::mousePress(m_list->viewport(), Qt::LeftButton, Qt::ControlModifier, at);
        QCOMPARE(m_list->currentItem(), m_folderRow);
        moveMouse(m_list->viewport(), at + QPoint(0, 40));
        QCOMPARE(dragged.count(), 1);
        QCOMPARE(dragged.first().first().value<QList<QTreeWidgetItem *>>(),
                 (QList<QTreeWidgetItem *>{m_folderRow, m_secondRow}));
    }

    void rootFolderIsNeverDragged()
    {
        showViews();
        cancelDragsOf(m_tree.get());
        QSignalSpy dragged(m_tree.get(), &FolderListView::dragItems);
        const QPoint at = m_tree->visualItemRect(m_rootItem).center();
        QTest::mousePress(m_tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        // Proves that the press did hit the root row, so the missing drag is not due to a missed
        // click.
        QCOMPARE(m_tree->currentItem(), m_rootItem);
        moveMouse(m_tree->viewport(), at + QPoint(0, 40));
        QVERIFY(dragged.isEmpty());
    }

    void dropsLandOnFolderRowsOnly_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("folder row") << "folder" << true;
        QTest::newRow("window row") << "window" << false;
        QTest::newRow("empty space") << "empty" << false;
    }

    void dropsLandOnFolderRowsOnly()
    {
        QFETCH(QString, target);
        QFETCH(bool, accepted);
        showViews();
        // The last case is a point 5 pixels above the lower edge of the viewport, below all rows.
        const QPoint at =
            target == QLatin1String("folder")   ? m_list->visualItemRect(m_folderRow).center()
            : target == QLatin1String("window") ? m_list->visualItemRect(m_secondRow).center()
                                                : QPoint(20, m_list->viewport()->height() - 5);
        QSignalSpy dropped(m_list.get(), &FolderListView::dropItems);
        QMimeData data;
        // Drop events start out ignored, so this one is accepted only if the view does so.
        QDropEvent drop(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        m_list->dropEvent(&drop);
        QCOMPARE(drop.isAccepted(), accepted);
        QCOMPARE(dropped.count(), accepted ? 1 : 0);
        if (accepted)
            QCOMPARE(dropped.first().first().value<QTreeWidgetItem *>(), m_folderRow);
    }

    void contextMenuRequestsNameTheRowAndTheScreenPosition()
    {
        showViews();
        QSignalSpy spy(m_list.get(), &FolderListView::contextMenuRequested);
        QWidget *viewport = m_list->viewport();
        const QPoint onRow = m_list->visualItemRect(m_secondRow).center();
        const QPoint offRows(20, viewport->height() - 5);
        // One request on a row and one below all rows; both must be reported.
        for (const QPoint &pos : {onRow, offRows}) {
            QContextMenuEvent request(QContextMenuEvent::Mouse, pos, viewport->mapToGlobal(pos));
            QApplication::sendEvent(viewport, &request);
        }
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).value<QTreeWidgetItem *>(),
                 static_cast<QTreeWidgetItem *>(m_secondRow));
        QCOMPARE(spy.at(0).at(1).toPoint(), viewport->mapToGlobal(onRow));
        // Off the rows the item is null, but the position is still given so that a menu can open
        // there.
        QCOMPARE(spy.at(1).at(0).value<QTreeWidgetItem *>(), nullptr);
        QCOMPARE(spy.at(1).at(1).toPoint(), viewport->mapToGlobal(offRows));
    }

    void dragsFromTheExplorerAreTakenAnywhere()
    {
        showViews();
        QMimeData data;
        const QPoint empty(20, m_list->viewport()->height() - 5);
        // Dragged things from elsewhere are left to the main window.
        QDragMoveEvent foreign(empty, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        // No drag of explorer rows is running at this moment, so the list must leave the event
        // ignored.
        m_list->dragMoveEvent(&foreign);
        QVERIFY(!foreign.isAccepted());

        // While rows of the folder tree are dragged, the list takes them over any spot.
        QList<bool> taken;
        // Used instead of cancelDragsOf() because the list has to be tried while the drag is still
        // running. The timer fires inside the drag's event loop. The captured locals outlive it,
        // as moveMouse() returns only after the drag has ended.
        QObject::connect(m_tree.get(), &FolderListView::dragItems, m_tree.get(), [&]() {
            QTimer::singleShot(0, [&]() {
                // Empty space and a window row are the two spots where a drop is refused, yet
                // moving over them is accepted during such a drag.
                for (const QPoint &pos : {empty, m_list->visualItemRect(m_secondRow).center()}) {
                    QDragMoveEvent move(pos, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
                    m_list->dragMoveEvent(&move);
                    taken << move.isAccepted();
                }
                // Comes last, since the list would no longer see a running drag after it.
                QDrag::cancel();
            });
        });
        const QPoint at = m_tree->visualItemRect(m_rawItem).center();
        QTest::mousePress(m_tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        moveMouse(m_tree->viewport(), at + QPoint(40, 0));
        // Two entries also prove that the drag took place; without one the list would be empty.
        QCOMPARE(taken, (QList<bool>{true, true}));
    }
};

QTEST_MAIN(TestFolderListView)
#include "tst_FolderListView.moc"
