#ifndef IMAGEEXPORTOPTIONS_H
#define IMAGEEXPORTOPTIONS_H

#include "settings/StoredValues.h"

#include <QPageSize>
#include <QSettings>
#include <QString>

/**
 * \brief How plots are written as images and vector files: the choices that the export
 * dialog starts from and copies back when it closes, remembered between exports and sessions.
 */
struct ImageExportOptions {
    //! The name filter the dialog selects first.
    QString imageFileTypeFilter = QStringLiteral(".png");
    int imageQuality = 100;
    int exportResolution = 72;
    bool exportColor = true;
    //! A QPageSize::PageSizeId; Custom keeps the plot's own size as the page.
    int exportPageSize = 30;
    bool exportKeepAspect = true;
    //! 0 portrait, 1 landscape.
    int exportOrientation = 1;
    bool exportTransparency = false;
    //! The dialog opens with its options panel shown.
    bool extendedExportDialog = true;

    //! The "ExportImage" group of \a settings, which stays open with the group it was in; a
    //! value the export dialog does not offer keeps what is here.
    void read(QSettings &settings)
    {
        const StoredValues stored(settings);
        settings.beginGroup(QStringLiteral("ExportImage"));
        imageFileTypeFilter =
            stored.text(QStringLiteral("ImageFileTypeFilter"), imageFileTypeFilter);
        exportTransparency = stored.flag(QStringLiteral("ExportTransparency"), exportTransparency);
        imageQuality = stored.number(QStringLiteral("ImageQuality"), imageQuality, 1, 100);
        exportResolution = stored.number(QStringLiteral("Resolution"), exportResolution, 0, 1000);
        exportColor = stored.flag(QStringLiteral("ExportColor"), exportColor);
        exportPageSize = stored.number(QStringLiteral("ExportPageSize"), exportPageSize, 0,
                                       QPageSize::LastPageSize);
        exportKeepAspect = stored.flag(QStringLiteral("KeepAspect"), exportKeepAspect);
        exportOrientation = stored.number(QStringLiteral("Orientation"), exportOrientation, 0, 1);
        settings.endGroup();
    }
    void write(QSettings &settings) const
    {
        settings.beginGroup(QStringLiteral("ExportImage"));
        settings.setValue(QStringLiteral("ImageFileTypeFilter"), imageFileTypeFilter);
        settings.setValue(QStringLiteral("ImageQuality"), imageQuality);
        settings.setValue(QStringLiteral("Resolution"), exportResolution);
        settings.setValue(QStringLiteral("ExportColor"), exportColor);
        settings.setValue(QStringLiteral("ExportPageSize"), exportPageSize);
        settings.setValue(QStringLiteral("KeepAspect"), exportKeepAspect);
        settings.setValue(QStringLiteral("Orientation"), exportOrientation);
        settings.setValue(QStringLiteral("ExportTransparency"), exportTransparency);
        settings.endGroup();
    }
};

#endif // IMAGEEXPORTOPTIONS_H
