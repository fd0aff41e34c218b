/*
 * Checks the fixed tables behind three combo boxes for colours, symbols and fill patterns. For
 * each table, one data-driven test goes through the entries, comparing index, value and item text
 * and then selecting the value in a fresh box. A second test covers values and indices outside the
 * table, where the boxes fall back to their first entry. The expected tables are written out here
 * in order, so a list position is the expected index.
 */
#include "widgets/ColorBox.h"
#include "widgets/PatternBox.h"
#include "widgets/SymbolBox.h"

#include <QtTest>

// addColumn and QFETCH pass values through Qt's meta-type system, so both enums are declared to it
// before the first test uses them.
Q_DECLARE_METATYPE(QwtSymbol::Style)
Q_DECLARE_METATYPE(Qt::BrushStyle)

// Project files keep colours, symbols and patterns as indices into these tables, so every entry
// is checked: a moved entry would change the look of every saved graph.
class TestChooserBoxes : public QObject
{
    Q_OBJECT

private slots:
    // New colours can only go at the end without moving the others, and a new entry also changes
    // the count of 24 checked in colorsOutsideTheTable.
    void colorTable_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("name");
        const QList<QPair<QColor, QString>> table = {
            {Qt::black, "black"},
            {Qt::red, "red"},
            {Qt::green, "green"},
            {Qt::blue, "blue"},
            {Qt::cyan, "cyan"},
            {Qt::magenta, "magenta"},
            {Qt::yellow, "yellow"},
            {Qt::darkYellow, "dark yellow"},
            {Qt::darkBlue, "navy"},
            {Qt::darkMagenta, "purple"},
            {Qt::darkRed, "wine"},
            {Qt::darkGreen, "olive"},
            {Qt::darkCyan, "dark cyan"},
            {QColor("#0000A0"), "royal"},
            {QColor("#FF8000"), "orange"},
            {QColor("#8000FF"), "violet"},
            {QColor("#FF0080"), "pink"},
            {Qt::white, "white"},
            {Qt::lightGray, "light gray"},
            {Qt::gray, "gray"},
            {QColor("#FFFF80"), "light yellow"},
            {QColor("#80FFFF"), "light cyan"},
            {QColor("#FF80FF"), "light magenta"},
            {Qt::darkGray, "dark gray"},
        };
        // The item text doubles as the name of the data row, so a failure names the entry at
        // fault.
        for (int i = 0; i < table.size(); ++i)
            QTest::newRow(qPrintable(table[i].second)) << i << table[i].first << table[i].second;
    }

    void colorTable()
    {
        QFETCH(int, index);
        QFETCH(QColor, color);
        QFETCH(QString, name);
        QCOMPARE(ColorBox::color(index), color);
        // The lookup must lead back to the same index, which works only while no colour is in the
        // table twice.
        QCOMPARE(ColorBox::colorIndex(color), index);
        QVERIFY(ColorBox::isValidColor(color));

        ColorBox box;
        QCOMPARE(box.count(), ColorBox::numPredefinedColors());
        QCOMPARE(box.itemText(index), name);
        QVERIFY(!box.itemIcon(index).isNull());
        box.setColor(color);
        QCOMPARE(box.currentIndex(), index);
        QCOMPARE(box.color(), color);
    }

    void colorsOutsideTheTable()
    {
        QCOMPARE(ColorBox::numPredefinedColors(), 24);
        QCOMPARE(ColorBox::color(13), QColor("#0000a0"));
        // An unknown colour gives 24, one past the last index and equal to the number of colours,
        // so callers can tell it from black at 0. Turning 24 or -1 back into a colour gives black.
        QCOMPARE(ColorBox::colorIndex(QColor(1, 2, 3)), 24);
        QCOMPARE(ColorBox::color(24), QColor(Qt::black));
        QCOMPARE(ColorBox::color(-1), QColor(Qt::black));
        QVERIFY(!ColorBox::isValidColor(QColor(1, 2, 3)));
        // Same RGB in another colour model is another colour.
        QCOMPARE(ColorBox::colorIndex(QColor(Qt::red).toHsv()), 24);

        ColorBox box;
        QVERIFY(!box.isEditable());
        // Red is chosen first, so the box stands at index 1 and the unknown colour has to move it
        // to 0. Without this step a call that did nothing would pass too.
        box.setColor(Qt::red);
        box.setColor(QColor(1, 2, 3));
        QCOMPARE(box.currentIndex(), 0);
        // With no item selected the box still reports a colour, black.
        box.setCurrentIndex(-1);
        QCOMPARE(box.color(), QColor(Qt::black));
    }

    void symbolTable_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QwtSymbol::Style>("style");
        QTest::addColumn<QString>("name");
        const QList<QPair<QwtSymbol::Style, QString>> table = {
            {QwtSymbol::NoSymbol, "No Symbol"},
            {QwtSymbol::Ellipse, "Ellipse"},
            {QwtSymbol::Rect, "Rectangle"},
            {QwtSymbol::Diamond, "Diamond"},
            {QwtSymbol::Triangle, "Triangle"},
            {QwtSymbol::DTriangle, "Down Triangle"},
            {QwtSymbol::UTriangle, "Up Triangle"},
            {QwtSymbol::LTriangle, "Left Triangle"},
            {QwtSymbol::RTriangle, "Right Triangle"},
            {QwtSymbol::Cross, "Cross"},
            {QwtSymbol::XCross, "Diagonal Cross"},
            {QwtSymbol::HLine, "Horizontal Line"},
            {QwtSymbol::VLine, "Vertical Line"},
            {QwtSymbol::Star1, "Star 1"},
            {QwtSymbol::Star2, "Star 2"},
            {QwtSymbol::Hexagon, "Hexagon"},
        };
        for (int i = 0; i < table.size(); ++i)
            QTest::newRow(qPrintable(table[i].second)) << i << table[i].first << table[i].second;
    }

    void symbolTable()
    {
        QFETCH(int, index);
        QFETCH(QwtSymbol::Style, style);
        QFETCH(QString, name);
        // NoSymbol is -1 in Qwt and comes first in the box, so an index is the enum value plus
        // one: Ellipse is 0 and has index 1, Hexagon is 14 and has index 15. A table order that
        // differs from the enum breaks this.
        QCOMPARE(index, int(style) + 1);
        QCOMPARE(SymbolBox::style(index), style);
        QCOMPARE(SymbolBox::symbolIndex(style), index);

        SymbolBox box;
        QCOMPARE(box.count(), 16);
        QCOMPARE(box.itemText(index), name);
        // NoSymbol has nothing to draw, so it is the one entry without an icon.
        QCOMPARE(box.itemIcon(index).isNull(), style == QwtSymbol::NoSymbol);
        box.setStyle(style);
        QCOMPARE(box.currentIndex(), index);
        QCOMPARE(box.selectedSymbol(), style);
    }

    void symbolsOutsideTheTable()
    {
        // The 16 entries end at index 15, so 16 is the first one past the end.
        QCOMPARE(SymbolBox::style(16), QwtSymbol::NoSymbol);
        QCOMPARE(SymbolBox::style(-1), QwtSymbol::NoSymbol);
        // Unlike an unknown colour, an unlisted style gives 0, which is also the index of
        // NoSymbol; the result alone does not tell the two apart.
        QCOMPARE(SymbolBox::symbolIndex(QwtSymbol::Path), 0);

        SymbolBox box;
        // Star2 moves the box to index 14 first, so the return to 0 shows that the unlisted style
        // was handled.
        box.setStyle(QwtSymbol::Star2);
        box.setStyle(QwtSymbol::Pixmap);
        QCOMPARE(box.currentIndex(), 0);
        box.setCurrentIndex(-1);
        QCOMPARE(box.selectedSymbol(), QwtSymbol::NoSymbol);
    }

    void patternTable_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<Qt::BrushStyle>("style");
        QTest::addColumn<QString>("name");
        // The order is not that of the Qt::BrushStyle values, where the dense patterns come before
        // the line patterns, so an index cannot be had by casting the style.
        const QList<QPair<Qt::BrushStyle, QString>> table = {
            {Qt::SolidPattern, "Solid"},         {Qt::HorPattern, "Horizontal"},
            {Qt::VerPattern, "Vertical"},        {Qt::CrossPattern, "Cross"},
            {Qt::BDiagPattern, "BDiagonal"},     {Qt::FDiagPattern, "FDiagonal"},
            {Qt::DiagCrossPattern, "DiagCross"}, {Qt::Dense1Pattern, "Dense1"},
            {Qt::Dense2Pattern, "Dense2"},       {Qt::Dense3Pattern, "Dense3"},
            {Qt::Dense4Pattern, "Dense4"},       {Qt::Dense5Pattern, "Dense5"},
            {Qt::Dense6Pattern, "Dense6"},       {Qt::Dense7Pattern, "Dense7"},
        };
        for (int i = 0; i < table.size(); ++i)
            QTest::newRow(qPrintable(table[i].second)) << i << table[i].first << table[i].second;
    }

    void patternTable()
    {
        QFETCH(int, index);
        QFETCH(Qt::BrushStyle, style);
        QFETCH(QString, name);
        // Only the way from style to index is tested directly; the way back is covered below by
        // selecting the style and reading it from the box.
        QCOMPARE(PatternBox::patternIndex(style), index);

        PatternBox box;
        QCOMPARE(box.count(), 14);
        QCOMPARE(box.itemText(index), name);
        QVERIFY(!box.itemIcon(index).isNull());
        box.setPattern(style);
        QCOMPARE(box.currentIndex(), index);
        QCOMPARE(box.selectedPattern(), style);
    }

    void patternsOutsideTheTable()
    {
        // An unlisted style gives 0, the index of the solid pattern, so even NoBrush shows up as a
        // solid fill.
        QCOMPARE(PatternBox::patternIndex(Qt::NoBrush), 0);
        QCOMPARE(PatternBox::patternIndex(Qt::LinearGradientPattern), 0);

        PatternBox box;
        // Dense7 is the last entry, index 13, so the fallback below is a real change of selection.
        box.setPattern(Qt::Dense7Pattern);
        box.setPattern(Qt::NoBrush);
        QCOMPARE(box.currentIndex(), 0);
        QCOMPARE(box.selectedPattern(), Qt::SolidPattern);
        // Having no selection also reads as solid, the same result as for an unlisted style.
        box.setCurrentIndex(-1);
        QCOMPARE(box.selectedPattern(), Qt::SolidPattern);
    }
};

// The generated main creates the application object before any test runs, which the boxes need
// because a widget cannot be built without one.
QTEST_MAIN(TestChooserBoxes)
#include "tst_ChooserBoxes.moc"
