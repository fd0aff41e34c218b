/*
 * Checks the rows that stand for folders and windows in a tree widget: their type numbers, icons,
 * selection, expansion, drag and drop flags, and ancestry. Rows are created with new and belong to
 * the view or parent row passed to them, so no test deletes them. Icons are compared as rendered
 * images, which needs the icon loader to be initialised before the first test.
 */
#include "project/FolderListItem.h"
#include "project/WindowListItem.h"
#include "widgets/Folder.h"
#include "widgets/IconLoader.h"
#include "widgets/MyWidget.h"

#include <QTreeWidget>
#include <QtTest>

namespace {

// Icons have no equality operator, so both helpers render to the same 16 by 16 size and the images
// are compared pixel by pixel.
QImage iconImage(const QTreeWidgetItem *item)
{
    return item->icon(0).pixmap(16, 16).toImage();
}

QImage folderIcon(const char *name)
{
    return IconLoader::load(QLatin1String(name), IconLoader::Common).pixmap(16, 16).toImage();
}

} // namespace

class TestFolderListItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { IconLoader::init(); }

    void folderRows()
    {
        Folder root(nullptr, QStringLiteral("UNTITLED"));
        auto *sub = new Folder(&root, QStringLiteral("data"));
        QTreeWidget view;
        auto *top = new FolderListItem(&view, &root);
        auto *child = new FolderListItem(top, sub);

        // A new row starts out expanded, selected and with the open icon, whichever constructor
        // made it.
        for (FolderListItem *item : {top, child}) {
            QCOMPARE(item->rtti(), 1001);
            QCOMPARE(item->text(0), item->folder()->objectName());
            QVERIFY(item->isExpanded());
            QVERIFY(item->isSelected());
            QCOMPARE(iconImage(item), folderIcon("folder-open"));
        }
        QCOMPARE(top->folder(), &root);
        QCOMPARE(child->parent(), top);
        // Only the top-level form takes part in drag and drop.
        QVERIFY(top->flags() & Qt::ItemIsDragEnabled);
        QVERIFY(top->flags() & Qt::ItemIsDropEnabled);
        QVERIFY(!(child->flags() & (Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled)));
    }

    void setActiveChangesLookNotExpansion()
    {
        Folder root(nullptr, QStringLiteral("UNTITLED"));
        QTreeWidget view;
        auto *item = new FolderListItem(&view, &root);
        // If the two icons looked alike, the icon checks below would pass whatever setActive()
        // did.
        QVERIFY(folderIcon("folder-open") != folderIcon("folder-closed"));

        item->setActive(false);
        QCOMPARE(iconImage(item), folderIcon("folder-closed"));
        QVERIFY(!item->isSelected());
        QVERIFY(item->isExpanded());

        // Folded by hand first, so that activating the row would show up here if it also expanded
        // it.
        item->setExpanded(false);
        item->setActive(true);
        QCOMPARE(iconImage(item), folderIcon("folder-open"));
        QVERIFY(item->isSelected());
        QVERIFY(!item->isExpanded());
    }

    void isChildOf()
    {
        Folder root(nullptr, QStringLiteral("UNTITLED"));
        auto *a = new Folder(&root, QStringLiteral("a"));
        auto *b = new Folder(a, QStringLiteral("b"));
        QTreeWidget view;
        auto *top = new FolderListItem(&view, &root);
        auto *middle = new FolderListItem(top, a);
        auto *bottom = new FolderListItem(middle, b);
        // Shows the same folder as middle but in a separate top-level row. Ancestry follows the
        // rows and not the folders, so bottom is no child of it.
        auto *other = new FolderListItem(&view, a);

        QVERIFY(bottom->isChildOf(top));
        QVERIFY(bottom->isChildOf(middle));
        QVERIFY(!top->isChildOf(bottom));
        // A row does not count as its own child, and a null ancestor gives false.
        QVERIFY(!bottom->isChildOf(bottom));
        QVERIFY(!bottom->isChildOf(other));
        QVERIFY(!top->isChildOf(nullptr));
    }

    void windowRow()
    {
        QTreeWidget view;
        MyWidget window(QString(), nullptr, QStringLiteral("Table1"));
        auto *item = new WindowListItem(&view, &window);
        // Folder rows answer 1001 here, so the number tells the two kinds of row apart.
        QCOMPARE(item->rtti(), 0);
        QCOMPARE(item->window(), &window);
        QCOMPARE(item->treeWidget(), &view);
        QVERIFY(item->flags() & Qt::ItemIsDragEnabled);
        QVERIFY(!(item->flags() & Qt::ItemIsDropEnabled));
    }
};

QTEST_MAIN(TestFolderListItem)
#include "tst_FolderListItem.moc"
