/*
 * Fills a combo box with one swatch and translated name per entry of a fixed colour table, in
 * table order, so an item's index is also its table index. The member functions rest on that:
 * color() passes the current index to the static look-up, and setColor() searches the table and
 * selects the position found. A failed search yields the table size, one past the last valid
 * index, which setColor() and isValidColor() test for.
 */
#include "widgets/ColorBox.h"

#include <QPainter>
#include <QPixmap>

#include <iterator>

namespace {

// The name is only marked for translation here; the constructor translates it when it adds the
// item.
struct ColorEntry {
    QRgb rgb;
    const char *name;
};

// The first entries are the toolkit's global colours with their standard values. Project files
// refer to colours by position in this table: entries may be appended, never moved.
constexpr ColorEntry colorTable[] = {
    {0x000000, QT_TRANSLATE_NOOP("ColorBox", "black")},
    {0xff0000, QT_TRANSLATE_NOOP("ColorBox", "red")},
    {0x00ff00, QT_TRANSLATE_NOOP("ColorBox", "green")},
    {0x0000ff, QT_TRANSLATE_NOOP("ColorBox", "blue")},
    {0x00ffff, QT_TRANSLATE_NOOP("ColorBox", "cyan")},
    {0xff00ff, QT_TRANSLATE_NOOP("ColorBox", "magenta")},
    {0xffff00, QT_TRANSLATE_NOOP("ColorBox", "yellow")},
    {0x808000, QT_TRANSLATE_NOOP("ColorBox", "dark yellow")},
    {0x000080, QT_TRANSLATE_NOOP("ColorBox", "navy")},
    {0x800080, QT_TRANSLATE_NOOP("ColorBox", "purple")},
    {0x800000, QT_TRANSLATE_NOOP("ColorBox", "wine")},
    {0x008000, QT_TRANSLATE_NOOP("ColorBox", "olive")},
    {0x008080, QT_TRANSLATE_NOOP("ColorBox", "dark cyan")},
    {0x0000a0, QT_TRANSLATE_NOOP("ColorBox", "royal")},
    {0xff8000, QT_TRANSLATE_NOOP("ColorBox", "orange")},
    {0x8000ff, QT_TRANSLATE_NOOP("ColorBox", "violet")},
    {0xff0080, QT_TRANSLATE_NOOP("ColorBox", "pink")},
    {0xffffff, QT_TRANSLATE_NOOP("ColorBox", "white")},
    {0xc0c0c0, QT_TRANSLATE_NOOP("ColorBox", "light gray")},
    {0xa0a0a4, QT_TRANSLATE_NOOP("ColorBox", "gray")},
    {0xffff80, QT_TRANSLATE_NOOP("ColorBox", "light yellow")},
    {0x80ffff, QT_TRANSLATE_NOOP("ColorBox", "light cyan")},
    {0xff80ff, QT_TRANSLATE_NOOP("ColorBox", "light magenta")},
    {0x808080, QT_TRANSLATE_NOOP("ColorBox", "dark gray")},
};

// Taken from the array, so an appended entry reaches the items and the look-ups without further
// change.
constexpr int colorTableSize = int(std::size(colorTable));

} // namespace

ColorBox::ColorBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(false);

    // One pixmap serves all items: each swatch is painted over the previous one, outlined by
    // the default black pen, and copied into the item's icon.
    QPixmap icon(28, 16);
    // The plain black fill is already the swatch of entry 0, so the loop starts at 1; the first
    // entry has to stay black.
    icon.fill(Qt::black);
    addItem(QIcon(icon), tr(colorTable[0].name));
    QPainter painter(&icon);
    for (int i = 1; i < colorTableSize; ++i) {
        painter.setBrush(QBrush(color(i)));
        // With the one pixel pen a 27 by 15 rectangle covers all 28 by 16 pixels, leaving nothing
        // of the previous swatch.
        painter.drawRect(0, 0, 27, 15);
        addItem(QIcon(icon), tr(colorTable[i].name));
    }
}

QColor ColorBox::color() const
{
    return color(currentIndex());
}

void ColorBox::setColor(const QColor &color)
{
    const int index = colorIndex(color);
    setCurrentIndex(index < colorTableSize ? index : 0);
}

QColor ColorBox::color(int index)
{
    if (index < 0 || index >= colorTableSize)
        return QColor(Qt::black);
    return QColor(colorTable[index].rgb);
}

int ColorBox::colorIndex(const QColor &color)
{
    for (int i = 0; i < colorTableSize; ++i) {
        // QColor also compares alpha and colour model, so a half-transparent red does not match
        // the opaque table red.
        if (ColorBox::color(i) == color)
            return i;
    }
    return colorTableSize;
}

bool ColorBox::isValidColor(const QColor &color)
{
    return colorIndex(color) < colorTableSize;
}

int ColorBox::numPredefinedColors()
{
    return colorTableSize;
}
