#ifndef PAGEIMAGE_H
#define PAGEIMAGE_H

#include <QColor>
#include <QImage>

// A white sheet of \a width x \a height pixels at 100 dots per inch, for painting a printed
// page into; 2 cm are then 78 pixels and 1 cm 39.
inline QImage pageImage(int width, int height)
{
    QImage page(width, height, QImage::Format_ARGB32);
    page.fill(Qt::white);
    // 100 dots per inch in dots per metre, as the image keeps its resolution.
    page.setDotsPerMeterX(3937);
    page.setDotsPerMeterY(3937);
    return page;
}

#endif // PAGEIMAGE_H
