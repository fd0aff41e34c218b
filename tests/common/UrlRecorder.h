#ifndef URLRECORDER_H
#define URLRECORDER_H

#include <QList>
#include <QObject>
#include <QUrl>

// Takes the addresses that the program hands to the desktop in place of the browser: install
// it with QDesktopServices::setUrlHandler(scheme, recorder, "open").
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened << url; }
};

#endif // URLRECORDER_H
