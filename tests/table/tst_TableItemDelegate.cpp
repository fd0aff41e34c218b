/*
 * Checks how table cells are painted and edited through TableItemDelegate. Painting is tested by
 * rendering one cell into an image and comparing it with what a plain QItemDelegate draws,
 * counting pure red pixels to detect the hatching of masked cells. Editing is tested by passing
 * text from the model to a line edit and back.
 */
#include "common/TableInProject.h"

#include "core/column/Column.h"
#include "table/TableItemDelegate.h"
#include "table/TableModel.h"
#include "table/future_Table.h"

#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QtTest>

namespace {

// Row 0 plain, row 1 masked; both hold a number.
struct Cells {
    Cells() : table(nullptr, 2, 1, QStringLiteral("T")), model(&table)
    {
        // Number formatting affects the edit text, so it is set to the shortest form. Without it
        // the test could not expect exactly "2.5".
        showNumbersShortest(table.column(0));
        table.column(0)->replaceValues(0, {1.5, 2.5});
        table.column(0)->setMaskedAt(1);
    }

    future::Table table;
    TableModel model;
};

// Renders off screen on a white ground of fixed size, so two delegates given the same cell and
// state can be compared pixel by pixel.
QImage paintCell(const QAbstractItemDelegate &delegate, const QModelIndex &index, bool selected)
{
    QImage image(80, 24, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    option.state = QStyle::State_Enabled | (selected ? QStyle::State_Selected : QStyle::State_None);
    QPainter painter(&image);
    delegate.paint(&painter, option, index);
    return image;
}

int redPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Only exact red counts; blended shades at the edge of a line do not.
            if (image.pixelColor(x, y) == QColor(255, 0, 0))
                ++count;
        }
    }
    return count;
}

} // namespace

class TestTableItemDelegate : public QObject
{
    Q_OBJECT

private slots:
    void maskedCellsAreHatched()
    {
        Cells cells;
        TableItemDelegate delegate;
        QItemDelegate plain;
        const QModelIndex unmasked = cells.model.index(0, 0);
        const QModelIndex masked = cells.model.index(1, 0);
        QCOMPARE(paintCell(delegate, unmasked, false), paintCell(plain, unmasked, false));
        for (bool selected : {false, true}) {
            const QImage hatched = paintCell(delegate, masked, selected);
            const QImage bare = paintCell(plain, masked, selected);
            // The plain delegate's image has no red at all, so any red found must come from the
            // hatching, on selected and unselected cells alike.
            QVERIFY(redPixels(hatched) > 40);
            QCOMPARE(redPixels(bare), 0);
        }
        // The hatching leaves most of the cell, and so its text, as it was.
        const QImage hatched = paintCell(delegate, masked, false);
        // The image has 80 * 24 = 1920 pixels, so fewer than 640 may be red.
        QVERIFY(redPixels(hatched) < hatched.width() * hatched.height() / 3);
    }

    void editorsExchangeTheEditText()
    {
        Cells cells;
        TableItemDelegate delegate;
        QLineEdit editor;
        delegate.setEditorData(&editor, cells.model.index(1, 0));
        QCOMPARE(editor.text(), QStringLiteral("2.5"));
        editor.setText(QStringLiteral("7"));
        delegate.setModelData(&editor, &cells.model, cells.model.index(1, 0));
        QCOMPARE(cells.table.column(0)->valueAt(1), 7.0);
        // Writing a new value through the delegate must leave the mask in place.
        QVERIFY(cells.table.column(0)->isMaskedAt(1));

        // An invalid cell has an empty edit text, so its editor opens blank.
        cells.table.column(0)->setInvalidAt(0);
        delegate.setEditorData(&editor, cells.model.index(0, 0));
        QCOMPARE(editor.text(), QString());
        // The editor is already empty at this point. The filler text makes it visible that an
        // invalid index really clears it.
        editor.setText(QStringLiteral("x"));
        delegate.setEditorData(&editor, QModelIndex());
        QCOMPARE(editor.text(), QString());
    }
};

QTEST_MAIN(TestTableItemDelegate)
#include "tst_TableItemDelegate.moc"
