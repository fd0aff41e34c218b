/*
 * Translates between a Qt pen style and the row of the combo box that shows it.
 */
#include "dialogs/PenStyleBox.h"

#include "plot2d/Graph.h"

PenStyleBox::PenStyleBox(const QString &dash, QWidget *parent) : QComboBox(parent)
{
    addItems({QStringLiteral("_____"), dash, QStringLiteral("....."), QStringLiteral("_._._"),
              QStringLiteral("_.._..")});
}

void PenStyleBox::setPenStyle(Qt::PenStyle style)
{
    // Qt numbers SolidLine 1 up to DashDotDotLine 5, so DotLine, 3, selects entry 2.
    if (style >= Qt::SolidLine && style <= Qt::DashDotDotLine)
        setCurrentIndex(style - Qt::SolidLine);
}

Qt::PenStyle PenStyleBox::penStyle() const
{
    return Graph::getPenStyle(currentIndex());
}
