#ifndef CROPMARKS_H
#define CROPMARKS_H

#include "common/RecordingPageDevice.h"

#include <QLineF>
#include <QList>
#include <QRect>
#include <QSize>

// The crop marks that \a device recorded: its dashed lines, each checked for the marks' pen.
inline QList<QLineF> cropMarks(const RecordingPageDevice &device)
{
    QList<QLineF> marks;
    for (const RecordingPageDevice::Line &line : device.lines) {
        if (line.pen.style() != Qt::DashLine)
            continue;
        if (line.pen.widthF() != 0.5 || line.pen.color() != Qt::black
            || line.pen.capStyle() != Qt::SquareCap || line.pen.joinStyle() != Qt::BevelJoin)
            return {};
        marks << line.line;
    }
    return marks;
}

// Crop marks across a sheet of \a sheet that frame \a picture: one pixel above and left of
// it, two below and right of its last row and column.
inline QList<QLineF> cropMarksAround(const QRect &picture, const QSize &sheet)
{
    const int right = sheet.width() - 1;
    const int bottom = sheet.height() - 1;
    return {QLineF(0, picture.top() - 1, right, picture.top() - 1),
            QLineF(0, picture.bottom() + 2, right, picture.bottom() + 2),
            QLineF(picture.left() - 1, 0, picture.left() - 1, bottom),
            QLineF(picture.right() + 2, 0, picture.right() + 2, bottom)};
}

#endif // CROPMARKS_H
