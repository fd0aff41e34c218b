/*
 * Edits a linear colour map as a table of levels and colours, one row per stop. setRange() has to
 * come before setColorMap(), which turns stops between 0 and 1 into levels of that range. A user's
 * edit changes the table first, then updateColorMap() builds a new map from all rows; colorMap()
 * hands out a copy of it. The code writes levels with the table's signals blocked, because
 * cellChanged leads to validateLevel(), which is meant for typed input.
 */
#include "widgets/ColorMapEditor.h"

#include "widgets/ColorMapCopy.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <qwt_color_map.h>

#include <cmath>

namespace {

// Levels may be typed with a decimal comma. A text that is not wholly a finite number is
// refused, so that a level stored in the table is always the one the map uses.
double readLevel(const QString &text, bool *ok = nullptr)
{
    QString number = text;
    // "1,5" reads as 1.5, while "1,000.5" ends up with two points and is refused.
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool converted = false;
    const double value = number.toDouble(&converted);
    if (ok)
        *ok = converted && std::isfinite(value);
    return value;
}

// Six significant digits: 0.12345678 becomes 0.123457. Since level() reads this text back, a
// rebuilt map uses the rounded value.
QString levelText(double level)
{
    return QString::number(level, 'g', 6);
}

} // namespace

ColorMapEditor::ColorMapEditor(QWidget *parent)
    : QWidget(parent), editedMap(std::make_unique<QwtLinearColorMap>())
{
    table = new QTableWidget();
    table->setColumnCount(2);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionsClickable(false);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setHorizontalHeaderLabels({tr("Level"), tr("Color")});
    // Without tracking, moves would arrive only while a mouse button is held, and the pointer
    // shape could not follow the cells.
    table->viewport()->setMouseTracking(true);
    // Two filters are needed: mouse events go to the viewport, key presses to the table itself.
    table->viewport()->installEventFilter(this);
    table->installEventFilter(this);
    table->setMinimumHeight(6 * table->horizontalHeader()->height() + 2);

    insertButton = new QPushButton(tr("&Insert"));
    insertButton->setEnabled(false);
    deleteButton = new QPushButton(tr("&Delete"));
    deleteButton->setEnabled(false);
    auto *buttons = new QHBoxLayout();
    buttons->addWidget(insertButton);
    buttons->addWidget(deleteButton);

    scaleColorsBox = new QCheckBox(tr("&Scale Colors"));
    scaleColorsBox->setChecked(true);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->addWidget(table);
    layout->addLayout(buttons);
    layout->addWidget(scaleColorsBox);

    setFocusProxy(table);
    setMaximumWidth(200);

    connect(table, &QTableWidget::cellClicked, this, &ColorMapEditor::showColorDialog);
    connect(table, &QTableWidget::currentCellChanged, this, &ColorMapEditor::enableButtons);
    connect(table, &QTableWidget::cellChanged, this, &ColorMapEditor::validateLevel);
    connect(insertButton, &QPushButton::clicked, this, &ColorMapEditor::insertLevel);
    connect(deleteButton, &QPushButton::clicked, this, &ColorMapEditor::deleteLevel);
    connect(scaleColorsBox, &QCheckBox::toggled, this, &ColorMapEditor::setScaledColors);
}

ColorMapEditor::~ColorMapEditor() = default;

// Only stores the limits; rows already shown keep their levels until setColorMap() fills them
// again.
void ColorMapEditor::setRange(double min, double max)
{
    rangeMin = min;
    rangeMax = max;
}

void ColorMapEditor::setColorMap(const QwtLinearColorMap &map)
{
    // This may call setScaledColors() on the old map, which does no harm as that map is replaced
    // at the end.
    scaleColorsBox->setChecked(map.mode() == QwtLinearColorMap::ScaledColors);

    const QVector<double> stops = map.colorStops();
    {
        // Unblocked, filling the first row would raise validateLevel()'s message that the value
        // cannot be edited. In a range from 10 to 20, a stop at 0.25 is shown as 12.5.
        const QSignalBlocker blocker(table);
        table->setRowCount(stops.size());
        for (int i = 0; i < stops.size(); ++i)
            setRow(i, rangeMin + stops[i] * rangeWidth(), colorMapColor(map, stops[i]));
    }
    editedMap.reset(copyColorMap(map));
}

QwtLinearColorMap *ColorMapEditor::colorMap() const
{
    return copyColorMap(*editedMap);
}

// The end rows give only their colours, as they always stand for 0 and 1; rows between them give
// level and colour.
void ColorMapEditor::updateColorMap()
{
    const int rows = table->rowCount();
    if (rows == 0)
        return;

    auto map = std::make_unique<QwtLinearColorMap>(color(0), color(rows - 1));
    // Without a range width the interior levels have no place on the map.
    const double width = rangeWidth();
    if (width > 0) {
        // The reverse of setColorMap(): level 12.5 in a range from 10 to 20 becomes stop 0.25.
        for (int i = 1; i < rows - 1; ++i)
            map->addColorStop((level(i) - rangeMin) / width, color(i));
    }
    editedMap = std::move(map);
    // The new map starts in its default mode, so the check box's choice has to be applied again.
    setScaledColors(scaleColorsBox->isChecked());
}

// Runs after each unblocked cell change. Colour cells are ignored, the two end levels are put
// back, and a bad or out-of-range level is replaced from the map; only an accepted level rebuilds
// it.
void ColorMapEditor::validateLevel(int row, int column)
{
    if (column != 0 || row < 0 || row >= table->rowCount())
        return;

    QTableWidgetItem *item = table->item(row, 0);
    if (row == 0 || row == table->rowCount() - 1) {
        QMessageBox::critical(this, tr("Input Error"), tr("Sorry, you cannot edit this value!"));
        // Setting the text would otherwise emit cellChanged and bring up the same message again.
        const QSignalBlocker blocker(table);
        item->setText(levelText(row == 0 ? rangeMin : rangeMax));
        return;
    }

    bool wellFormed = false;
    const double value = readLevel(item->text(), &wellFormed);
    if (!wellFormed) {
        QMessageBox::critical(this, tr("Input Error"),
                              tr("Please enter a valid color level value!"));
    }
    // Both limits are allowed as levels. A number outside them is put back without a message.
    if (!wellFormed || !(value >= rangeMin && value <= rangeMax)) {
        // Typed levels stay in table order while the map sorts its stops, and close levels may
        // merge into one stop: the row takes the stop of its index or, past the end, the last.
        const QVector<double> stops = editedMap->colorStops();
        // The map has not been rebuilt yet, so it still holds the stops from before this edit.
        const double position = stops.value(qMin(row, stops.size() - 1));
        const QSignalBlocker blocker(table);
        item->setText(levelText(rangeMin + position * rangeWidth()));
        return;
    }
    updateColorMap();
}

// Inserting needs a row above, so the first row forbids it; deleting is barred for both end rows.
// A move to the colour column leaves the buttons as they are.
void ColorMapEditor::enableButtons(int row, int column, int, int)
{
    if (column != 0)
        return;
    if (row == 0) {
        insertButton->setEnabled(false);
        deleteButton->setEnabled(false);
        return;
    }
    insertButton->setEnabled(true);
    deleteButton->setEnabled(row != table->rowCount() - 1);
}

void ColorMapEditor::showColorDialog(int row, int column)
{
    if (column != 1 || row < 0 || row >= table->rowCount())
        return;

    const QColor oldColor = color(row);
    const QColor newColor = QColorDialog::getColor(oldColor, this);
    // A cancelled dialog returns an invalid colour.
    if (!newColor.isValid() || newColor == oldColor)
        return;

    setColorCell(row, newColor);
    // Called directly because validateLevel() ignores changes in the colour column.
    updateColorMap();
}

// Adds a row above the current one, halfway between the two levels: 10 and 20 give 15.
void ColorMapEditor::insertLevel()
{
    const int row = table->currentRow();
    if (row <= 0 || row >= table->rowCount())
        return;

    const double newLevel = 0.5 * (level(row) + level(row - 1));
    // The new stop takes the colour the map already shows there, so the map's look is kept.
    const double width = rangeWidth();
    const QColor newColor =
        width > 0 ? colorMapColor(*editedMap, (newLevel - rangeMin) / width) : color(row - 1);
    {
        const QSignalBlocker blocker(table);
        table->insertRow(row);
        setRow(row, newLevel, newColor);
    }
    // The table's signals were blocked during the insertion, so the buttons are updated by hand.
    enableButtons(table->currentRow(), 0);
    updateColorMap();
}

void ColorMapEditor::deleteLevel()
{
    const int row = table->currentRow();
    // The end rows stay, so at least two rows remain for updateColorMap() to take its end colours
    // from.
    if (row <= 0 || row >= table->rowCount() - 1)
        return;

    table->removeRow(row);
    enableButtons(table->currentRow(), 0);
    updateColorMap();
}

void ColorMapEditor::setScaledColors(bool scale)
{
    editedMap->setMode(scale ? QwtLinearColorMap::ScaledColors : QwtLinearColorMap::FixedColors);
}

bool ColorMapEditor::eventFilter(QObject *object, QEvent *event)
{
    if (object == table->viewport()) {
        switch (event->type()) {
        case QEvent::MouseMove: {
            // The table sees no pointer moves: over its cells they only show which cells open
            // the colour dialog.
            const QPoint pos = static_cast<QMouseEvent *>(event)->pos();
            const int row = table->rowAt(pos.y());
            // rowAt() gives -1 below the last row, where the arrow is kept.
            const bool overColor =
                table->columnAt(pos.x()) == 1 && row >= 0 && row < table->rowCount();
            setCursor(overColor ? Qt::PointingHandCursor : Qt::ArrowCursor);
            return true;
        }
        case QEvent::Leave:
            setCursor(Qt::ArrowCursor);
            return true;
        default:
            break;
        }
    } else if (object == table && event->type() == QEvent::KeyPress) {
        // Return on a colour cell does what a click does; the keypad's Enter is a different key
        // code and passes through.
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Return
            && table->currentColumn() == 1) {
            showColorDialog(table->currentRow(), 1);
            return true;
        }
    }
    return QWidget::eventFilter(object, event);
}

// An inverted range counts as zero width: setColorMap() then shows the lower limit in every row,
// and updateColorMap() leaves out the inner stops.
double ColorMapEditor::rangeWidth() const
{
    return rangeMin <= rangeMax ? rangeMax - rangeMin : 0.0;
}

double ColorMapEditor::level(int row) const
{
    return readLevel(table->item(row, 0)->text());
}

// The text has the form #rrggbb, so a colour's alpha does not survive the table.
QColor ColorMapEditor::color(int row) const
{
    return QColor(table->item(row, 1)->text());
}

void ColorMapEditor::setRow(int row, double level, const QColor &color)
{
    table->setItem(row, 0, new QTableWidgetItem(levelText(level)));
    setColorCell(row, color);
}

void ColorMapEditor::setColorCell(int row, const QColor &color)
{
    QTableWidgetItem *item = table->item(row, 1);
    if (!item) {
        item = new QTableWidgetItem();
        // Without flags the cell cannot be typed into, so its text stays a colour name that
        // color() can read.
        item->setFlags(Qt::NoItemFlags);
        table->setItem(row, 1, item);
    }
    // The colour is read back from the text; the brushes only make the cell a plain swatch.
    item->setText(color.name());
    item->setBackground(color);
    item->setForeground(color);
}
