/*
 * Configures the view once as a fixed grid of icons that can be neither moved nor edited, and
 * sizes it to its rows on request, which has to be repeated after its width or its items change.
 */
#include "settings/kSettingsListView.h"

kSettingsListView::kSettingsListView(QWidget *parent) : QListView(parent)
{
    const QColor base = palette().color(QPalette::Base);
    // The alpha of 0 makes the background fully transparent.
    setStyleSheet(QStringLiteral("QListView{background-color : rgba(%1,%2,%3,%4);}")
                      .arg(base.red())
                      .arg(base.green())
                      .arg(base.blue())
                      .arg(0));
    setViewMode(QListView::IconMode);
    setIconSize(QSize(32, 32));
    setWordWrap(true);
    setGridSize(QSize(100, 100));
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

bool kSettingsListView::fitHeightToItems()
{
    if (!isVisible())
        return false;
    const int rows = model() ? model()->rowCount() : 0;
    if (rows == 0) {
        setFixedHeight(0);
        return true;
    }
    const int firstBottom = visualRect(model()->index(0, 0)).bottom();
    const int lastBottom = visualRect(model()->index(rows - 1, 0)).bottom();
    const int gridHeight = gridSize().height();
    // Bottoms 200 apart in a grid 100 high mean two further rows: 100 * (200 / 100 + 1) + 5 = 305.
    setFixedHeight(gridHeight * ((lastBottom - firstBottom) / gridHeight + 1) + 5);
    return true;
}
