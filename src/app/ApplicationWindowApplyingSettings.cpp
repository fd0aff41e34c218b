// Putting the user settings into effect, which the settings applier does; the application font
// reaches the menus that show it here.

#include "app/ApplicationWindow.h"

#include "app/MainWindowMenus.h"
#include "app/SettingsApplier.h"

#include "ui_ApplicationWindow.h"

#include <QApplication>
#include <QLocale>
#include <QMenu>

// Reads m_settings, so the settings must hold their values before this is called. plotFile() runs
// it on a new window before showing that window.
void ApplicationWindow::applyUserSettings()
{
    updateAppFonts();
    setScriptingLang(m_settings.defaultScriptingLang);
}

// Spreads m_settings.appFont and takes no font argument, so a new font has to be stored there
// first.
void ApplicationWindow::updateAppFonts()
{
    QApplication::setFont(m_settings.appFont);
    // A font set explicitly on a widget takes precedence over the application's font, so the
    // window and the menus below are each given the new one directly.
    setFont(m_settings.appFont);
    m_ui->menuFile->setFont(m_settings.appFont);
    for (QMenu *menu : m_menus->appFontMenus()) {
        // The list may hold null entries, which are skipped.
        if (menu)
            menu->setFont(m_settings.appFont);
    }
}

void ApplicationWindow::changeAppFont(const QFont &font)
{
    // Choosing the font already in use ends here, so no widget is given its font again.
    if (font == m_settings.appFont)
        return;
    // Must come before updateAppFonts(), which reads the font from the settings; in the other
    // order the old font would be applied once more.
    m_settings.appFont = font;
    updateAppFonts();
}

void ApplicationWindow::changeAppStyle(const QString &name)
{
    m_settingsApplier->changeAppStyle(name);
}

void ApplicationWindow::setDefaultLocale(const QLocale &locale)
{
    // Sets the default for the whole process, which QLocale objects constructed later without
    // arguments pick up. The locale is not stored in m_settings by this call.
    QLocale::setDefault(locale);
}

void ApplicationWindow::setUndoLimit(int limit)
{
    m_settingsApplier->setUndoLimit(limit);
}

void ApplicationWindow::setAppColors(const QColor &workspace, const QColor &panels,
                                     const QColor &panelsText)
{
    m_settingsApplier->setAppColors(workspace, panels, panelsText);
}

PreferencesHost::TableLook ApplicationWindow::tableLook() const
{
    return m_settingsApplier->tableLook();
}

PreferencesHost::Plot2DFonts ApplicationWindow::plot2DFonts() const
{
    return m_settingsApplier->plot2DFonts();
}

// Counterpart of plot2DFonts(): both go through the settings applier, so reading and writing the
// fonts share one route.
void ApplicationWindow::setPlot2DFonts(const Plot2DFonts &fonts)
{
    m_settingsApplier->setPlot2DFonts(fonts);
}

void ApplicationWindow::customTable(Table *window)
{
    m_settingsApplier->customTable(window);
}

void ApplicationWindow::customizeTables(const QColor &background, const QColor &text,
                                        const QColor &header, const QFont &textFont,
                                        const QFont &headerFont, bool showComments)
{
    m_settingsApplier->customizeTables(background, text, header, textFont, headerFont,
                                       showComments);
}

// Works on the one layer given, whereas setGraphDefaultSettings() below takes values and no layer.
void ApplicationWindow::setPreferences(Graph *layer)
{
    m_settingsApplier->setPreferences(layer);
}

void ApplicationWindow::setGraphDefaultSettings(bool autoscale, bool scaleFonts, bool doNotResize,
                                                bool antialiasing)
{
    m_settingsApplier->setGraphDefaultSettings(autoscale, scaleFonts, doNotResize, antialiasing);
}

void ApplicationWindow::setLegendDefaultSettings(int frameStyle, const QFont &font,
                                                 const QColor &textColor,
                                                 const QColor &backgroundColor)
{
    m_settingsApplier->setLegendDefaultSettings(frameStyle, font, textColor, backgroundColor);
}

void ApplicationWindow::setArrowDefaultSettings(int width, const QColor &color, Qt::PenStyle style,
                                                int headLength, int headAngle, bool fillHead)
{
    m_settingsApplier->setArrowDefaultSettings(width, color, style, headLength, headAngle,
                                               fillHead);
}

void ApplicationWindow::customPlot3D(Graph3D *plot)
{
    m_settingsApplier->customPlot3D(plot);
}

// Only replaces the stored settings; unlike the neighbouring setters it does not call the settings
// applier, so no plot is changed by this call itself.
void ApplicationWindow::setPlot3DSettings(const Plot3DSettings &settings)
{
    m_settings.plot3DSettings = settings;
}

void ApplicationWindow::setPlot3DOptions()
{
    m_settingsApplier->setPlot3DOptions();
}
