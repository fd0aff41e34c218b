#ifndef SETTINGSAPPLIER_H
#define SETTINGSAPPLIER_H

#include "dialogs/PreferencesHost.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QPair>
#include <QStringList>

class ApplicationWindow;
class Graph;
class Graph3D;
class QColor;
class QFont;
class SettingsDialog;
class SettingsTable;
class Table;
struct UserSettings;
struct ViewToggle;

/**
 * \brief Reads the user settings of a main window from the settings store, writes them back,
 * and puts them into effect: the application style, the undo limit, and the defaults that new
 * worksheets, 2D layers and 3D plots start with, which a change gives to the open ones too.
 *
 * Its table of the settings tree is the one place of each key, its default and its range. It
 * keeps the settings dialog of the window.
 */
class SettingsApplier : public QObject
{
    // Its texts were written for the main window and are translated there.
    Q_DECLARE_TR_FUNCTIONS(ApplicationWindow)

public:
    //! The settings \a settings of \a parent, whose settings dialog it makes.
    SettingsApplier(ApplicationWindow *parent, UserSettings &settings);

    //! The default fonts of tables, 2D layers and 3D plots, derived from the application font.
    void initFonts();
    //! Every key of the settings tree, bound to the value that holds it, in the order of
    //! reading: the window's own keys, the View keys of \a toggles after the dock and toolbar
    //! state, so that these decide what shows, and the formula lists \a functionLists below
    //! "UserFunctions".
    SettingsTable table(const QList<ViewToggle> &toggles,
                        const QList<QPair<QStringList *, QString>> &functionLists);
    SettingsDialog *dialog() const { return m_dialog; }

    // Each as the main window's member of the same name.
    void changeAppStyle(const QString &name);
    void setUndoLimit(int limit);
    void setAppColors(const QColor &workspace, const QColor &panels, const QColor &panelsText);
    PreferencesHost::TableLook tableLook() const;
    PreferencesHost::Plot2DFonts plot2DFonts() const;
    void setPlot2DFonts(const PreferencesHost::Plot2DFonts &fonts);
    void customTable(Table *window);
    void customizeTables(const QColor &background, const QColor &text, const QColor &header,
                         const QFont &textFont, const QFont &headerFont, bool showComments);
    void setPreferences(Graph *layer);
    void setGraphDefaultSettings(bool autoscale, bool scaleFonts, bool doNotResize,
                                 bool antialiasing);
    void setLegendDefaultSettings(int frameStyle, const QFont &font, const QColor &textColor,
                                  const QColor &backgroundColor);
    void setArrowDefaultSettings(int width, const QColor &color, Qt::PenStyle style, int headLength,
                                 int headAngle, bool fillHead);
    void customPlot3D(Graph3D *plot);
    void setPlot3DOptions();

private:
    //! The remembered ASCII import options, in the group "ImportASCII".
    SettingsTable asciiImportSettings();

    ApplicationWindow *const m_main;
    UserSettings &m_settings;
    SettingsDialog *m_dialog;
};

#endif // SETTINGSAPPLIER_H
