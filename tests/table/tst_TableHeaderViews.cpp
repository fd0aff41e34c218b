/*
 * Checks the two-row column header of a table view, where a comment row sits under the column
 * names, and the small model that feeds the comment row. The header tests build a Shown, which
 * puts a live table behind a TableModel and a visible view, then change the table or header and
 * read back sizes and section counts. The model tests need no window: they put a
 * TableCommentsHeaderModel on a TableModel and query it or spy on its signals. A size hint is
 * compared at once, while an actual height is polled, because the view lays itself out later in
 * the event loop.
 */
#include "core/column/Column.h"
#include "table/TableCommentsHeaderModel.h"
#include "table/TableDoubleHeaderView.h"
#include "table/TableModel.h"
#include "table/future_Table.h"
#include "widgets/IconLoader.h"

#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

#include <memory>

namespace {

// A worksheet view as the window builds it: the double header over the table model.
struct Shown {
    // The view must be on screen before a test measures it, since the tests compare the header's
    // real height as well as its hint.
    explicit Shown(int columns) : table(nullptr, 3, columns, QStringLiteral("T")), model(&table)
    {
        header = new TableDoubleHeaderView;
        // The view takes ownership of the header, so the raw pointer is never deleted here. The
        // later setModel() call also hands the model to the header.
        view.setHorizontalHeader(header);
        view.setModel(&model);
        view.resize(600, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }

    // Members are destroyed in reverse order, so the view goes first, then the model, then the
    // table it points to. Keep the table declared first.
    future::Table table;
    TableModel model;
    QTableView view;
    TableDoubleHeaderView *header;
};

// The header texts a plain header over the same model is as high as.
int oneRowHeight(QAbstractItemModel *model)
{
    // This header is never shown. Its size hint gives the one-row height under the current font
    // and style, which spares the tests a fixed pixel number.
    QHeaderView plain(Qt::Horizontal);
    plain.setDefaultAlignment(Qt::AlignLeft | Qt::AlignTop);
    plain.setModel(model);
    return plain.sizeHint().height();
}

} // namespace

class TestTableHeaderViews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        IconLoader::init();
        // QSignalSpy can record the arguments of headerDataChanged only if their types are known
        // to the meta-type system.
        qRegisterMetaType<Qt::Orientation>();
    }

    void commentRowFollowsTheSwitch()
    {
        Shown shown(2);
        QVERIFY(shown.header->areCommentsShown());
        const int oneRow = oneRowHeight(&shown.model);
        const int twoRows = shown.header->sizeHint().height();
        QVERIFY(twoRows > oneRow);
        // The qualified call bypasses the override and asks the base class, which shows that the
        // comment row adds height but no width.
        QCOMPARE(shown.header->sizeHint().width(), shown.header->QHeaderView::sizeHint().width());

        shown.header->showComments(false);
        QVERIFY(!shown.header->areCommentsShown());
        QCOMPARE(shown.header->sizeHint().height(), oneRow);
        // The hint has already changed, but the header gets its new height only when the view
        // updates its geometry, so this retries while events run.
        QTRY_COMPARE(shown.header->height(), oneRow);
        shown.header->showComments(true);
        QTRY_COMPARE(shown.header->height(), twoRows);
    }

    void longerCommentsMakeTheHeaderTaller()
    {
        Shown shown(2);
        const int before = shown.header->sizeHint().height();
        // The starting height is that of a header without comments. Three lines need more room
        // than that, and clearing the text below must bring back exactly the old hint.
        shown.table.column(1)->setComment(QStringLiteral("one\ntwo\nthree"));
        QVERIFY(shown.header->sizeHint().height() > before);
        QTRY_COMPARE(shown.header->height(), shown.header->sizeHint().height());
        shown.table.column(1)->setComment(QString());
        QCOMPARE(shown.header->sizeHint().height(), before);
    }

    void columnInsertionReachesBothRowsOnce()
    {
        Shown shown(2);
        const QHeaderView *comments = shown.header->commentHeader();
        QCOMPARE(comments->count(), 2);
        // The spy starts after construction, so the first two sections are not counted. Inserting
        // two columns as one block must then give a single change from 2 to 4 sections.
        QSignalSpy counted(shown.header, &QHeaderView::sectionCountChanged);
        shown.table.insertColumns(1, {new Column(QStringLiteral("a"), Kelvaro::Numeric),
                                      new Column(QStringLiteral("b"), Kelvaro::Numeric)});
        QCOMPARE(shown.header->count(), 4);
        QCOMPARE(comments->count(), 4);
        QCOMPARE(counted.count(), 1);

        // The new column's comment row is empty until it gets a comment, then it shows.
        const int before = shown.header->sizeHint().height();
        shown.table.column(2)->setComment(QStringLiteral("x\ny\nz"));
        QVERIFY(shown.header->sizeHint().height() > before);

        // Takes away the first original column and both inserted ones, which leaves the original
        // second column as section 0 in both rows.
        shown.table.removeColumns(0, 3);
        QCOMPARE(shown.header->count(), 1);
        QCOMPARE(comments->count(), 1);
    }

    void resizedLastColumnKeepsItsWidthOnRefresh()
    {
        Shown shown(2);
        shown.header->resizeSection(1, 77);
        shown.table.column(1)->setComment(QStringLiteral("changed"));
        // Neither the comment change nor the explicit refresh may put the section back to a
        // default width.
        shown.header->refresh();
        QCOMPARE(shown.header->sectionSize(1), 77);
    }

    void commentModelOffersOnlyComments_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("comment") << 1 << int(Qt::Horizontal) << int(Qt::DisplayRole)
                                 << QVariant("second");
        // A column that exists but has no comment answers with an empty string. A wrong
        // orientation, another role or a section outside 0 to 1 answers with an invalid variant.
        QTest::newRow("no comment")
            << 0 << int(Qt::Horizontal) << int(Qt::DisplayRole) << QVariant(QString());
        QTest::newRow("vertical") << 1 << int(Qt::Vertical) << int(Qt::DisplayRole) << QVariant();
        QTest::newRow("other role")
            << 1 << int(Qt::Horizontal) << int(Qt::ToolTipRole) << QVariant();
        QTest::newRow("past the columns")
            << 2 << int(Qt::Horizontal) << int(Qt::DisplayRole) << QVariant();
        QTest::newRow("before the columns")
            << -1 << int(Qt::Horizontal) << int(Qt::DisplayRole) << QVariant();
    }

    void commentModelOffersOnlyComments()
    {
        QFETCH(int, section);
        QFETCH(int, orientation);
        QFETCH(int, role);
        QFETCH(QVariant, expected);
        future::Table table(nullptr, 3, 2, QStringLiteral("T"));
        table.column(1)->setComment(QStringLiteral("second"));
        TableModel model(&table);
        TableCommentsHeaderModel comments(&model);
        // Orientation and role travel through the data table as plain integers, so the orientation
        // is cast back here.
        QCOMPARE(comments.headerData(section, Qt::Orientation(orientation), role), expected);
        QCOMPARE(comments.rowCount(), 3);
        QCOMPARE(comments.columnCount(), 2);
        // The model has the table's dimensions but no cell contents. Its cells can be selected but
        // not edited, and an invalid index is merely enabled.
        QVERIFY(!comments.data(comments.index(0, 0)).isValid());
        QCOMPARE(comments.flags(comments.index(0, 0)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        QCOMPARE(comments.flags(QModelIndex()), Qt::ItemIsEnabled);
    }

    void commentModelIsEmptyOnceTheTableModelIsGone()
    {
        future::Table table(nullptr, 3, 2, QStringLiteral("T"));
        auto model = std::make_unique<TableModel>(&table);
        TableCommentsHeaderModel comments(model.get());
        // The comment model outlives its source here. It has to notice the deletion and report no
        // rows, columns or headers instead of following the old pointer.
        model.reset();
        QCOMPARE(comments.columnCount(), 0);
        QCOMPARE(comments.rowCount(), 0);
        QVERIFY(!comments.headerData(0, Qt::Horizontal).isValid());
    }

    void commentModelRelaysColumnChangesOnce()
    {
        future::Table table(nullptr, 3, 2, QStringLiteral("T"));
        TableModel model(&table);
        TableCommentsHeaderModel comments(&model);
        QSignalSpy aboutToInsert(&comments, &QAbstractItemModel::columnsAboutToBeInserted);
        QSignalSpy inserted(&comments, &QAbstractItemModel::columnsInserted);
        QSignalSpy aboutToRemove(&comments, &QAbstractItemModel::columnsAboutToBeRemoved);
        QSignalSpy removed(&comments, &QAbstractItemModel::columnsRemoved);
        QSignalSpy header(&comments, &QAbstractItemModel::headerDataChanged);
        table.addColumn();
        QCOMPARE(aboutToInsert.count(), 1);
        // mid(1) drops the parent index and keeps first and last. The table had columns 0 and 1,
        // so the added one is announced as 2 to 2.
        QCOMPARE(inserted.takeFirst().mid(1), QVariantList({2, 2}));
        table.removeColumns(0, 1);
        QCOMPARE(aboutToRemove.count(), 1);
        QCOMPARE(removed.takeFirst().mid(1), QVariantList({0, 0}));
        QVERIFY(!header.isEmpty());
    }
};

// QTEST_MAIN supplies the main function with an application object, which widgets need. The moc
// file is included below because the Q_OBJECT class lives in this source file.
QTEST_MAIN(TestTableHeaderViews)
#include "tst_TableHeaderViews.moc"
