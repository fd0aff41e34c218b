/*
 * Compares a grid header with a plain QHeaderView over the same model: both must give the same
 * sizes, but the grid header may not read the header texts again when nothing it measures has
 * changed. One group of tests changes texts, sections, fonts or styles after a size was asked for,
 * so a size kept too long shows up as a difference. The other group resets the model's count of
 * text reads, repeats harmless changes and expects the count to stay at zero.
 */
#include "widgets/GridHeaderView.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

#include <functional>

namespace {

//! Counts the header texts that the headers over it read.
class CountingModel : public QStandardItemModel
{
public:
    using QStandardItemModel::QStandardItemModel;

    // The count covers both headers over the model, so a test that expects zero must not ask the
    // plain header for a size after resetting it.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role == Qt::DisplayRole)
            ++textsRead;
        return QStandardItemModel::headerData(section, orientation, role);
    }

    // Mutable because headerData() is const and yet has to count.
    mutable int textsRead = 0;
};

//! The same model under a header of each kind, the toolkit's one telling the right size.
struct TwoHeaders {
    // Nine sections keep the default numbers at one digit, so that added rows can make them wider.
    explicit TwoHeaders(Qt::Orientation orientation)
        : model(9, 9), grid(orientation), plain(orientation)
    {
        grid.setModel(&model);
        plain.setModel(&model);
    }

    // Declared before the headers, so the model is still there while they are destroyed.
    CountingModel model;
    GridHeaderView grid;
    QHeaderView plain;
};

using Change = std::function<void(TwoHeaders &)>;

} // namespace

// Lets the function type travel in a QVariant, which addColumn() and QFETCH need.
Q_DECLARE_METATYPE(Change)

class TestGridHeaderView : public QObject
{
    Q_OBJECT

private slots:
    void sizeHintFollowsWhatItMeasures_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("grows");
        const auto vertical = int(Qt::Vertical);
        const auto horizontal = int(Qt::Horizontal);
        // 9 + 991 = 1000 rows, so the widest number goes from one digit to four.
        QTest::newRow("row numbers gain digits")
            << vertical << Change([](TwoHeaders &headers) { headers.model.insertRows(9, 991); })
            << true;
        QTest::newRow("rows go") << vertical << Change([](TwoHeaders &headers) {
            headers.model.insertRows(9, 991);
            // Asking here makes the header measure the four-digit numbers. After the rows have
            // gone it must return to the size for nine rows, not repeat this one.
            headers.grid.sizeHint();
            headers.model.removeRows(9, 991);
        }) << false;
        QTest::newRow("a column text grows") << horizontal << Change([](TwoHeaders &headers) {
            headers.model.setHeaderData(3, Qt::Horizontal,
                                        QStringLiteral("a much longer text\non two lines"));
        }) << true;
        QTest::newRow("columns go and come with longer texts")
            << horizontal << Change([](TwoHeaders &headers) {
                   // All nine columns go and nine come back, so the number of sections ends as it
                   // began and cannot by itself reveal the change.
                   headers.model.removeColumns(0, 9);
                   headers.model.insertColumns(0, 9);
                   headers.model.setHeaderData(0, Qt::Horizontal,
                                               QStringLiteral("wider than before"));
               })
            << true;
        QTest::newRow("the font grows") << horizontal << Change([](TwoHeaders &headers) {
            QFont font = headers.plain.font();
            font.setPointSize(font.pointSize() * 3);
            // Both headers get the same font, or the plain one could no longer tell the right
            // size.
            headers.grid.setFont(font);
            headers.plain.setFont(font);
        }) << true;
    }

    void sizeHintFollowsWhatItMeasures()
    {
        QFETCH(int, orientation);
        QFETCH(Change, change);
        QFETCH(bool, grows);
        TwoHeaders headers{Qt::Orientation(orientation)};
        // Asked before the change on purpose: only a header that has already measured can hold an
        // outdated size.
        const QSize before = headers.grid.sizeHint();
        QCOMPARE(before, headers.plain.sizeHint());
        change(headers);
        QCOMPARE(headers.grid.sizeHint(), headers.plain.sizeHint());
        // Guards against a change without effect, for which the comparison above would hold even
        // with an outdated size.
        QCOMPARE(headers.grid.sizeHint() != before, grows);
    }

    // The view asks for the new size as soon as the header tells it of the new font.
    void sizeAskedOnFontChangeIsNew()
    {
        TwoHeaders headers{Qt::Horizontal};
        headers.grid.sizeHint();
        QSize asked;
        // The size is asked for inside the signal, so anything kept for the old font has to be
        // dropped before the header emits it. If the signal never came, asked would stay an
        // invalid size and the comparison would fail.
        connect(&headers.grid, &QHeaderView::geometriesChanged, this,
                [&headers, &asked] { asked = headers.grid.sizeHint(); });
        QFont font = headers.plain.font();
        font.setPointSize(font.pointSize() * 3);
        headers.grid.setFont(font);
        headers.plain.setFont(font);
        QCOMPARE(asked, headers.plain.sizeHint());
    }

    void fontsThatMeasureAlikeReadNoText_data()
    {
        QTest::addColumn<QStringList>("families");
        QTest::newRow("the same font again") << QStringList();
        // The null strings stand for the header's own family, which is not known yet while the
        // rows are being built.
        QTest::newRow("its family in the list too") << QStringList{QString()};
        QTest::newRow("its family twice") << QStringList{QString(), QString()};
    }

    // A window on its way into the workspace is handed its font again and again.
    void fontsThatMeasureAlikeReadNoText()
    {
        QFETCH(QStringList, families);
        TwoHeaders headers{Qt::Horizontal};
        const QSize hint = headers.grid.sizeHint();
        QFont font = headers.grid.font();
        // Puts the header's family in place of each empty entry. The font is then described
        // differently but measures the same.
        families.replaceInStrings(QRegularExpression(QStringLiteral("^$")), font.family());
        font.setFamilies(families);
        // Reset only now, because the first size hint had to read the texts.
        headers.model.textsRead = 0;
        headers.grid.setFont(font);
        QCOMPARE(headers.grid.sizeHint(), hint);
        QCOMPARE(headers.model.textsRead, 0);
    }

    void sectionsMeasureAsTheToolkitsAfterAnotherHeader_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<Change>("change");
        const auto vertical = int(Qt::Vertical);
        const auto horizontal = int(Qt::Horizontal);
        // Rows without a change check that a second header of the same kind measures correctly
        // after the first.
        const auto nothing = Change([](TwoHeaders &) {});
        QTest::newRow("row numbers") << vertical << nothing;
        QTest::newRow("column numbers") << horizontal << nothing;
        QTest::newRow("a larger font") << horizontal << Change([](TwoHeaders &headers) {
            QFont font = headers.plain.font();
            font.setPointSize(font.pointSize() * 3);
            headers.grid.setFont(font);
            headers.plain.setFont(font);
        });
        QTest::newRow("another style") << vertical << Change([](TwoHeaders &headers) {
            // QWidget::setStyle() does not take ownership, so the style is static: it outlives
            // both headers and is created only once.
            static QStyle *const style = QStyleFactory::create(QStringLiteral("Windows"));
            headers.grid.setStyle(style);
            headers.plain.setStyle(style);
        });
        QTest::newRow("an icon") << horizontal << Change([](TwoHeaders &headers) {
            QPixmap pixmap(16, 16);
            pixmap.fill(Qt::red);
            const QIcon icon(pixmap);
            for (int section = 0; section < 9; ++section)
                headers.model.setHeaderData(section, Qt::Horizontal, icon, Qt::DecorationRole);
        });
        QTest::newRow("a pixmap") << horizontal << Change([](TwoHeaders &headers) {
            // One section alone gets a picture, so its size must not be carried over to the
            // others.
            QPixmap pixmap(40, 40);
            pixmap.fill(Qt::blue);
            headers.model.setHeaderData(2, Qt::Horizontal, pixmap, Qt::DecorationRole);
        });
        QTest::newRow("a bold font of its own") << vertical << Change([](TwoHeaders &headers) {
            QFont font = headers.plain.font();
            // Section 4 alone gets a font of its own, at twice the size, and the rest must keep
            // the measures of the header's font.
            font.setPointSize(font.pointSize() * 2);
            headers.model.setHeaderData(4, Qt::Vertical, font, Qt::FontRole);
        });
        QTest::newRow("a size of its own") << horizontal << Change([](TwoHeaders &headers) {
            // A size given by the model replaces the measured one, so this section must report 300
            // by 70 whatever its text is.
            headers.model.setHeaderData(1, Qt::Horizontal, QSize(300, 70), Qt::SizeHintRole);
        });
    }

    // Each worksheet and matrix numbers its sections alike: the measures of one header serve
    // the next, and must be the toolkit's for each section.
    void sectionsMeasureAsTheToolkitsAfterAnotherHeader()
    {
        QFETCH(int, orientation);
        QFETCH(Change, change);
        const auto direction = Qt::Orientation(orientation);
        {
            // This pair measures plain numbers and is gone at the end of the block. Whatever it
            // leaves behind for later headers is in place before the next pair is built and
            // changed.
            TwoHeaders earlier{direction};
            earlier.grid.sizeHint();
        }
        TwoHeaders headers{direction};
        headers.grid.sizeHint();
        change(headers);
        QCOMPARE(headers.grid.sizeHint(), headers.plain.sizeHint());
        // Goes through the sections one by one, since the overall hint reflects the largest and
        // would hide a wrong smaller one.
        for (int section = 0; section < headers.grid.count(); ++section)
            QCOMPARE(headers.grid.sectionSizeHint(section), headers.plain.sectionSizeHint(section));
    }

    // Laying a window out resizes its headers and their sections many times over.
    void resizingReadsNoText()
    {
        TwoHeaders headers{Qt::Horizontal};
        // Painting reads the texts, as it must; it is kept out of the count.
        headers.grid.setUpdatesEnabled(false);
        headers.grid.resize(300, 30);
        headers.grid.show();
        const QSize hint = headers.grid.sizeHint();
        // Showing the header and the first hint may read texts; only reads from here on count.
        headers.model.textsRead = 0;
        headers.grid.resizeSection(2, 250);
        headers.grid.resize(500, 40);
        // Delivers events that the resizing left waiting, so that texts read while handling them
        // are counted too.
        QCoreApplication::processEvents();
        QCOMPARE(headers.grid.sizeHint(), hint);
        QCOMPARE(headers.model.textsRead, 0);
    }
};

QTEST_MAIN(TestGridHeaderView)
#include "tst_GridHeaderView.moc"
