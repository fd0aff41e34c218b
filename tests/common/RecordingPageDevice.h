#ifndef RECORDINGPAGEDEVICE_H
#define RECORDINGPAGEDEVICE_H

#include "common/DeviceMetric.h"

#include <QList>
#include <QPagedPaintDevice>
#include <QLineF>
#include <QPaintEngine>
#include <QPen>
#include <QStringList>

#include <memory>

// A paged paint device of a chosen size and resolution that keeps, page by page, the texts
// painted on it, so that a test reads what a printer would have put on each page; and the
// lines drawn on any page, each with its pen.
class RecordingPageDevice : public QPagedPaintDevice
{
public:
    // The device keeps no page layout of its own, which is what the deprecated constructor
    // leaves out.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    RecordingPageDevice(int width, int height, int dpi)
        : m_engine(std::make_unique<Engine>(this)), m_width(width), m_height(height), m_dpi(dpi)
    { }
    QT_WARNING_POP

    bool newPage() override
    {
        pages.append(QStringList());
        return true;
    }
    QPaintEngine *paintEngine() const override { return m_engine.get(); }

    struct Line {
        QLineF line;
        QPen pen;
    };

    QList<QStringList> pages{QStringList()};
    QList<Line> lines;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        return deviceMetric(metric, m_width, m_height, m_dpi);
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(RecordingPageDevice *device) : m_device(device) { }
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &state) override
        {
            if (state.state() & QPaintEngine::DirtyPen)
                m_pen = state.pen();
        }
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
        // The base class answers each polygon form with the other.
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
        void drawLines(const QLineF *lines, int count) override
        {
            for (int i = 0; i < count; ++i)
                m_device->lines.append({lines[i], m_pen});
        }
        void drawLines(const QLine *lines, int count) override
        {
            for (int i = 0; i < count; ++i)
                m_device->lines.append({QLineF(lines[i]), m_pen});
        }
        void drawTextItem(const QPointF &, const QTextItem &item) override
        {
            m_device->pages.last().append(item.text());
        }
        Type type() const override { return User; }

    private:
        RecordingPageDevice *m_device;
        QPen m_pen;
    };

    std::unique_ptr<Engine> m_engine;
    int m_width;
    int m_height;
    int m_dpi;
};

#endif // RECORDINGPAGEDEVICE_H
