/*
 * Fills a combo box with an icon and a name for each entry of a fixed pattern table, and converts
 * between table index and brush style. Items are added in table order, so the current index of the
 * box is also the index that project files store. The instance methods rely on this when they go
 * through the static conversions.
 */
#include "widgets/PatternBox.h"

#include "widgets/StyleTable.h"

#include <QPainter>
#include <QPixmap>

namespace {

// Project files refer to patterns by position in this table: entries may be appended, never moved.
constexpr StyleTable<Qt::BrushStyle>::Entry patternEntries[] = {
    {Qt::SolidPattern, QT_TRANSLATE_NOOP("PatternBox", "Solid")},
    {Qt::HorPattern, QT_TRANSLATE_NOOP("PatternBox", "Horizontal")},
    {Qt::VerPattern, QT_TRANSLATE_NOOP("PatternBox", "Vertical")},
    {Qt::CrossPattern, QT_TRANSLATE_NOOP("PatternBox", "Cross")},
    {Qt::BDiagPattern, QT_TRANSLATE_NOOP("PatternBox", "BDiagonal")},
    {Qt::FDiagPattern, QT_TRANSLATE_NOOP("PatternBox", "FDiagonal")},
    {Qt::DiagCrossPattern, QT_TRANSLATE_NOOP("PatternBox", "DiagCross")},
    {Qt::Dense1Pattern, QT_TRANSLATE_NOOP("PatternBox", "Dense1")},
    {Qt::Dense2Pattern, QT_TRANSLATE_NOOP("PatternBox", "Dense2")},
    {Qt::Dense3Pattern, QT_TRANSLATE_NOOP("PatternBox", "Dense3")},
    {Qt::Dense4Pattern, QT_TRANSLATE_NOOP("PatternBox", "Dense4")},
    {Qt::Dense5Pattern, QT_TRANSLATE_NOOP("PatternBox", "Dense5")},
    {Qt::Dense6Pattern, QT_TRANSLATE_NOOP("PatternBox", "Dense6")},
    {Qt::Dense7Pattern, QT_TRANSLATE_NOOP("PatternBox", "Dense7")},
};

constexpr StyleTable<Qt::BrushStyle> patternTable(patternEntries);

} // namespace

PatternBox::PatternBox(QWidget *parent) : QComboBox(parent)
{
    const QRect area(0, 0, 28, 14);
    QPixmap icon(area.size());
    icon.fill(Qt::white);
    QPainter painter(&icon);
    painter.setBackground(QBrush(Qt::white));
    for (int i = 0; i < patternTable.size(); ++i) {
        // The pixmap starts out white, so the first turn has nothing to erase. Later turns do:
        // hatched and dense brushes leave gaps through which the previous pattern would show.
        if (i > 0)
            painter.eraseRect(area);
        painter.fillRect(area, QBrush(Qt::darkGray, patternTable[i].style));
        // A one-pixel outline of the full area would fall half outside the pixmap.
        painter.drawRect(area.adjusted(0, 0, -1, -1));
        // The table only marks its names for translation; tr() looks them up here, in the same
        // PatternBox context.
        addItem(QIcon(icon), tr(patternTable[i].name));
    }
}

Qt::BrushStyle PatternBox::selectedPattern() const
{
    return brushStyle(currentIndex());
}

void PatternBox::setPattern(Qt::BrushStyle style)
{
    // Qt::NoBrush does not survive a round trip: it selects item 0, and selectedPattern() then
    // returns Qt::SolidPattern.
    setCurrentIndex(patternIndex(style));
}

int PatternBox::patternIndex(Qt::BrushStyle style)
{
    return patternTable.indexOf(style);
}

Qt::BrushStyle PatternBox::brushStyle(int index)
{
    return patternTable.styleAt(index);
}
