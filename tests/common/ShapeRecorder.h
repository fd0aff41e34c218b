#ifndef SHAPERECORDER_H
#define SHAPERECORDER_H

#include <QLineF>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPolygonF>
#include <QRectF>

#include <memory>

// A paint device that keeps the rectangles, lines, polygons and pictures painted on it, as the painter
// handed them over, so that a test reads the geometry a curve drew. Rectangles are kept as
// the pixels their outline covers: the right and bottom edges included.
class ShapeRecorder : public QPaintDevice
{
public:
    explicit ShapeRecorder(int width = 400, int height = 400)
        : m_engine(std::make_unique<Engine>(this)), m_width(width), m_height(height)
    {
    }

    QPaintEngine *paintEngine() const override { return m_engine.get(); }

    QList<QRectF> rects;
    QList<QLineF> lines;
    QList<QPolygonF> polygons;
    //! Where pictures went, such as the symbols that the toolkit draws from a cached picture.
    QList<QRectF> pixmaps;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_width;
        case PdmHeight:
            return m_height;
        case PdmWidthMM:
        case PdmHeightMM:
            return 100;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(ShapeRecorder *device) : m_device(device) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &rect, const QPixmap &, const QRectF &) override
        {
            m_device->pixmaps << rect;
        }
        Type type() const override { return User; }

        void drawRects(const QRectF *rects, int count) override
        {
            for (int i = 0; i < count; ++i)
                m_device->rects << rects[i];
        }
        void drawRects(const QRect *rects, int count) override
        {
            for (int i = 0; i < count; ++i)
                m_device->rects << QRectF(rects[i].x(), rects[i].y(), rects[i].width(),
                                          rects[i].height());
        }
        void drawLines(const QLineF *lines, int count) override
        {
            for (int i = 0; i < count; ++i)
                m_device->lines << lines[i];
        }
        void drawLines(const QLine *lines, int count) override
        {
            for (int i = 0; i < count; ++i)
                m_device->lines << QLineF(lines[i]);
        }
        void drawPolygon(const QPointF *points, int count, PolygonDrawMode) override
        {
            m_device->polygons << QPolygonF(QVector<QPointF>(points, points + count));
        }
        void drawPolygon(const QPoint *points, int count, PolygonDrawMode) override
        {
            QPolygonF polygon;
            for (int i = 0; i < count; ++i)
                polygon << QPointF(points[i]);
            m_device->polygons << polygon;
        }

    private:
        ShapeRecorder *m_device;
    };

    std::unique_ptr<Engine> m_engine;
    int m_width;
    int m_height;
};

#endif // SHAPERECORDER_H
