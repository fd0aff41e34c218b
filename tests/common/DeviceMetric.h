#ifndef DEVICEMETRIC_H
#define DEVICEMETRIC_H

#include <QPaintDevice>

#include <climits>

// What a paint device of \a width by \a height pixels at \a dpi answers for \a metric, with a
// pixel ratio of 1, for the test devices that only record what is painted on them.
inline int deviceMetric(QPaintDevice::PaintDeviceMetric metric, int width, int height, int dpi)
{
    switch (metric) {
    case QPaintDevice::PdmWidth:
        return width;
    case QPaintDevice::PdmHeight:
        return height;
    case QPaintDevice::PdmWidthMM:
        return width * 254 / (10 * dpi);
    case QPaintDevice::PdmHeightMM:
        return height * 254 / (10 * dpi);
    case QPaintDevice::PdmDpiX:
    case QPaintDevice::PdmDpiY:
    case QPaintDevice::PdmPhysicalDpiX:
    case QPaintDevice::PdmPhysicalDpiY:
        return dpi;
    case QPaintDevice::PdmDepth:
        return 32;
    case QPaintDevice::PdmNumColors:
        return INT_MAX;
    case QPaintDevice::PdmDevicePixelRatio:
        return 1;
    case QPaintDevice::PdmDevicePixelRatioScaled:
        return int(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
}

#endif // DEVICEMETRIC_H
