#ifndef RECORDINGPAGEDEVICE_H
#define RECORDINGPAGEDEVICE_H

#include "common/DeviceMetric.h"

#include <QList>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QStringList>

#include <memory>

// A paged paint device of a chosen size and resolution that keeps, page by page, the texts
// painted on it, so that a test reads what a printer would have put on each page.
class RecordingPageDevice : public QPagedPaintDevice
{
public:
    // The device keeps no page layout of its own, which is what the deprecated constructor
    // leaves out.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    RecordingPageDevice(int width, int height, int dpi)
        : m_engine(std::make_unique<Engine>(this)), m_width(width), m_height(height), m_dpi(dpi)
    {
    }
    QT_WARNING_POP

    bool newPage() override
    {
        pages.append(QStringList());
        return true;
    }
    QPaintEngine *paintEngine() const override { return m_engine.get(); }

    QList<QStringList> pages{QStringList()};

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        return deviceMetric(metric, m_width, m_height, m_dpi);
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(RecordingPageDevice *device) : m_device(device) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawLines(const QLineF *, int) override {}
        void drawLines(const QLine *, int) override {}
        void drawTextItem(const QPointF &, const QTextItem &item) override
        {
            m_device->pages.last().append(item.text());
        }
        Type type() const override { return User; }

    private:
        RecordingPageDevice *m_device;
    };

    std::unique_ptr<Engine> m_engine;
    int m_width;
    int m_height;
    int m_dpi;
};

#endif // RECORDINGPAGEDEVICE_H
