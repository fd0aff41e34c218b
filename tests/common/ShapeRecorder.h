#ifndef SHAPERECORDER_H
#define SHAPERECORDER_H

#include "common/DeviceMetric.h"

#include <QBrush>
#include <QLineF>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QRectF>

#include <cmath>
#include <memory>

// A paint device that keeps the lines and polygons painted on it, in device pixels, with the
// painter's pen, brush and rotation at the time, so that a test reads geometry exactly
// instead of guessing it from pixels. Rectangles and the places of pictures (such as the
// symbols the toolkit draws from a cached picture) are kept apart, as rectangles in device
// pixels; a stroked rectangle covers its right and bottom edges too.
class ShapeRecorder : public QPaintDevice
{
public:
    struct Shape {
        QPolygonF points;
        bool closed;
        QPen pen;
        QBrush brush;
        //! Of the painter's x axis, in degrees from the device's, within (-180, 180].
        double rotation;
    };

    ShapeRecorder(int width, int height)
        : m_engine(std::make_unique<Engine>(this)), m_width(width), m_height(height)
    { }

    QPaintEngine *paintEngine() const override { return m_engine.get(); }

    QList<Shape> lines() const { return of(false); }
    QList<Shape> polygons() const { return of(true); }
    //! The lines from the first to the last point of each open shape.
    QList<QLineF> lineSegments() const
    {
        QList<QLineF> segments;
        for (const Shape &shape : lines())
            segments << QLineF(shape.points.first(), shape.points.last());
        return segments;
    }

    QList<Shape> shapes;
    QList<QRectF> rects;
    QList<QRectF> pixmaps;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        return deviceMetric(metric, m_width, m_height, 96);
    }

private:
    QList<Shape> of(bool closed) const
    {
        QList<Shape> found;
        for (const Shape &shape : shapes) {
            if (shape.closed == closed)
                found << shape;
        }
        return found;
    }

    // Takes every primitive untransformed, as the painter hands them to an engine that
    // claims every feature, and maps it itself.
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(ShapeRecorder *device) : QPaintEngine(AllFeatures), m_device(device) { }
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override { }
        void drawPixmap(const QRectF &rect, const QPixmap &, const QRectF &) override
        {
            m_device->pixmaps << painter()->transform().mapRect(rect);
        }
        Type type() const override { return User; }

        void drawLines(const QLineF *lines, int count) override
        {
            for (int i = 0; i < count; ++i)
                record(QPolygonF(QVector<QPointF>{lines[i].p1(), lines[i].p2()}), false);
        }
        void drawLines(const QLine *lines, int count) override
        {
            for (int i = 0; i < count; ++i)
                record(QPolygonF(QVector<QPointF>{lines[i].p1(), lines[i].p2()}), false);
        }
        void drawRects(const QRectF *rects, int count) override
        {
            for (int i = 0; i < count; ++i)
                m_device->rects << painter()->transform().mapRect(rects[i]);
        }
        void drawRects(const QRect *rects, int count) override
        {
            for (int i = 0; i < count; ++i)
                m_device->rects << painter()->transform().mapRect(QRectF(rects[i]));
        }
        void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
        {
            record(QPolygonF(QVector<QPointF>(points, points + count)), mode != PolylineMode);
        }
        void drawPolygon(const QPoint *points, int count, PolygonDrawMode mode) override
        {
            QPolygonF polygon;
            for (int i = 0; i < count; ++i)
                polygon << points[i];
            record(polygon, mode != PolylineMode);
        }

    private:
        void record(const QPolygonF &points, bool closed)
        {
            const QTransform transform = painter()->transform();
            const double rotation = std::atan2(transform.m12(), transform.m11()) * 180.0 / M_PI;
            m_device->shapes.append(
                {transform.map(points), closed, painter()->pen(), painter()->brush(), rotation});
        }

        ShapeRecorder *m_device;
    };

    std::unique_ptr<Engine> m_engine;
    int m_width;
    int m_height;
};

#endif // SHAPERECORDER_H
