#ifndef IMAGEEXPORTOPTIONS_H
#define IMAGEEXPORTOPTIONS_H

#include "settings/SettingsTable.h"

#include <QPageSize>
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

    //! The keys of the "ExportImage" group, bound to these options; a value the export dialog
    //! does not offer gives the default. The dialog's panel is kept with the other dialogs.
    SettingsTable table()
    {
        const ImageExportOptions initial;
        const QString group = QStringLiteral("ExportImage/");
        SettingsTable table;
        table
            .text(group + QLatin1String("ImageFileTypeFilter"), &imageFileTypeFilter,
                  initial.imageFileTypeFilter)
            .flag(group + QLatin1String("ExportTransparency"), &exportTransparency,
                  initial.exportTransparency)
            .number(group + QLatin1String("ImageQuality"), &imageQuality, initial.imageQuality, 1,
                    100)
            .number(group + QLatin1String("Resolution"), &exportResolution,
                    initial.exportResolution, 0, 1000)
            .flag(group + QLatin1String("ExportColor"), &exportColor, initial.exportColor)
            .number(group + QLatin1String("ExportPageSize"), &exportPageSize,
                    initial.exportPageSize, 0, QPageSize::LastPageSize)
            .flag(group + QLatin1String("KeepAspect"), &exportKeepAspect, initial.exportKeepAspect)
            .number(group + QLatin1String("Orientation"), &exportOrientation,
                    initial.exportOrientation, 0, 1);
        return table;
    }
};

#endif // IMAGEEXPORTOPTIONS_H
