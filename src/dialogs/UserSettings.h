#ifndef USERSETTINGS_H
#define USERSETTINGS_H

#include "analysis/FitSettings.h"
#include "dialogs/AsciiImportOptions.h"
#include "dialogs/ImageExportOptions.h"
#include "plot2d/MarkerDefaults.h"
#include "settings/Plot2DSettings.h"
#include "settings/Plot3DSettings.h"

#include <QChar>
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

/**
 * \brief The values of the user settings that the main window keeps: its folders, the
 * questions it asks, the defaults of new windows and the options its dialogs were left with.
 *
 * The main window's settings table binds each key of the settings tree to one of these values,
 * reads them at its start and writes them back; the commands, and the preferences dialog
 * through PreferencesHost, read and change them in between.
 */
struct UserSettings {
    //! The application font and style that the program starts with.
    UserSettings();

    //! One of ApplicationWindow::ShowWindowsPolicy.
    int showWindowsPolicy = 0;
    QString workingDir;
    QString templatesDir;
    bool autoSave = false;
    int autoSaveTime = 0;
    QString appLanguage;
    QString asciiDir;
    QString imagesDirPath;
    QStringList recentProjects;
    QString defaultScriptingLang;
    QString helpFilePath;
    MarkerDefaults markerDefaults;
    bool confirmCloseTable = false;
    bool confirmCloseMatrix = false;
    bool confirmClosePlot2D = false;
    bool confirmClosePlot3D = false;
    bool confirmCloseNotes = false;
    bool confirmCloseFolder = false;
    QChar defaultNumericFormat;
    int decimalDigits = 0;
    QFont appFont;
    bool maximized = false;
    QStringList xFunctions;
    QStringList yFunctions;
    QStringList rFunctions;
    QStringList thetaFunctions;
    QStringList fitFunctions;
    QStringList surfaceFunctions;

    // The remembered options of the ASCII import and the state its dialog was left in.
    AsciiImportOptions asciiImportOptions;
    QString asciiFileTypeFilter;
    bool extendedImportAsciiDialog = false;
    //! Whether the project open dialog shows its panel, as it was left.
    bool extendedOpenDialog = false;
    ImageExportOptions imageExportOptions;
    FitSettings fitSettings;
    Plot2DSettings plot2DSettings;

    // The rest of the settings tree; applied to the program and to new windows elsewhere.
    //! The object name of the application style.
    QString appStyle;
    int undoLimit = 0;
    QColor workspaceColor;
    QColor panelsColor;
    QColor panelsTextColor;
    QString fitPluginsFolder;
    bool tableCommentsShown = false;
    QFont tableTextFont;
    QFont tableHeaderFont;
    QColor tableHeaderColor;
    //! Invalid while none is chosen.
    QColor tableBackgroundColor;
    //! Held for the preferences, never stored; invalid while none is chosen.
    QColor tableTextColor;
    Plot3DSettings plot3DSettings;
};

#endif // USERSETTINGS_H
