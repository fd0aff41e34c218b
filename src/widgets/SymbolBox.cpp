/*
 * Fills a combo box from one constant table of plot symbol styles and converts between a style and
 * its position. The constructor adds the items in table order, so an item's index is also its
 * table position. The instance methods rely on this and hand the current index or a style to the
 * static look-ups, which need no box.
 */
#include "widgets/SymbolBox.h"

#include "widgets/StyleTable.h"

#include <QPainter>
#include <QPixmap>

namespace {

// Project files refer to symbols by position in this table: entries may be appended, never moved.
constexpr StyleTable<QwtSymbol::Style>::Entry symbolEntries[] = {
    {QwtSymbol::NoSymbol, QT_TRANSLATE_NOOP("SymbolBox", "No Symbol")},
    {QwtSymbol::Ellipse, QT_TRANSLATE_NOOP("SymbolBox", "Ellipse")},
    {QwtSymbol::Rect, QT_TRANSLATE_NOOP("SymbolBox", "Rectangle")},
    {QwtSymbol::Diamond, QT_TRANSLATE_NOOP("SymbolBox", "Diamond")},
    {QwtSymbol::Triangle, QT_TRANSLATE_NOOP("SymbolBox", "Triangle")},
    {QwtSymbol::DTriangle, QT_TRANSLATE_NOOP("SymbolBox", "Down Triangle")},
    {QwtSymbol::UTriangle, QT_TRANSLATE_NOOP("SymbolBox", "Up Triangle")},
    {QwtSymbol::LTriangle, QT_TRANSLATE_NOOP("SymbolBox", "Left Triangle")},
    {QwtSymbol::RTriangle, QT_TRANSLATE_NOOP("SymbolBox", "Right Triangle")},
    {QwtSymbol::Cross, QT_TRANSLATE_NOOP("SymbolBox", "Cross")},
    {QwtSymbol::XCross, QT_TRANSLATE_NOOP("SymbolBox", "Diagonal Cross")},
    {QwtSymbol::HLine, QT_TRANSLATE_NOOP("SymbolBox", "Horizontal Line")},
    {QwtSymbol::VLine, QT_TRANSLATE_NOOP("SymbolBox", "Vertical Line")},
    {QwtSymbol::Star1, QT_TRANSLATE_NOOP("SymbolBox", "Star 1")},
    {QwtSymbol::Star2, QT_TRANSLATE_NOOP("SymbolBox", "Star 2")},
    {QwtSymbol::Hexagon, QT_TRANSLATE_NOOP("SymbolBox", "Hexagon")},
};

constexpr StyleTable<QwtSymbol::Style> symbolTable(symbolEntries);

} // namespace

SymbolBox::SymbolBox(QWidget *parent) : QComboBox(parent)
{
    const QRectF area(0, 0, 14, 14);
    QPixmap icon(area.size().toSize());
    icon.fill(Qt::gray);
    QPainter painter(&icon);
    painter.setBackground(QBrush(Qt::gray));

    // NoSymbol has nothing to draw, so its item carries no icon and the loop starts at 1.
    addItem(tr(symbolTable[0].name));
    for (int i = 1; i < symbolTable.size(); ++i) {
        // One pixmap serves the whole loop: without painting it over in the background gray, the
        // symbols would pile up on one another.
        painter.eraseRect(area);
        const QwtSymbol symbol(symbolTable[i].style, QBrush(Qt::white), QPen(),
                               area.size().toSize());
        symbol.drawSymbol(&painter, area);
        // The icon takes the picture as it stands, so the next round may draw over the pixmap.
        addItem(QIcon(icon), tr(symbolTable[i].name));
    }
}

QwtSymbol::Style SymbolBox::selectedSymbol() const
{
    // With no current item currentIndex() is -1, which the table turns into entry 0, NoSymbol.
    return style(currentIndex());
}

void SymbolBox::setStyle(QwtSymbol::Style style)
{
    setCurrentIndex(symbolIndex(style));
}

QwtSymbol::Style SymbolBox::style(int index)
{
    return symbolTable.styleAt(index);
}

int SymbolBox::symbolIndex(QwtSymbol::Style style)
{
    return symbolTable.indexOf(style);
}
