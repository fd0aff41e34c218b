#ifndef PREFERENCESHOST_H
#define PREFERENCESHOST_H

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

class MyWidget;
class QLocale;
struct UserSettings;

/**
 * \brief What the preferences dialog asks of its parent, the main window: the values of the
 * user settings, and what puts a changed setting into effect in the program and its open
 * windows.
 *
 * The dialog reads the values while it is built and when the language changes. Only when the
 * user applies it does it change them: a value that only new windows or the next start
 * follow it writes into the values itself, the others it passes on to the setters below.
 */
class PreferencesHost
{
public:
    //! The look of new worksheets, as the settings group "Tables" keeps it.
    struct TableLook {
        QColor background;
        QColor text;
        QColor header;
        QFont textFont;
        QFont headerFont;
        bool showComments;
    };
    //! The fonts of new 2D layers: axes labels, axes numbers, legends and texts, titles.
    struct Plot2DFonts {
        QFont axes;
        QFont numbers;
        QFont legend;
        QFont title;
    };

    virtual ~PreferencesHost() = default;

    //! The values of the user settings, as the settings store keeps them.
    virtual const UserSettings &userSettings() const = 0;
    virtual UserSettings &userSettings() = 0;

    // The language, style, font, autosave and undo history.
    //! The language codes offered, sorted, and the folder their translation files are in.
    virtual const QStringList &locales() const = 0;
    virtual QString qmPath() const = 0;
    //! Switches the whole program to the language at \a index of locales() at once.
    virtual void switchToLanguage(int index) = 0;
    virtual void changeAppStyle(const QString &name) = 0;
    virtual void changeAppFont(const QFont &font) = 0;
    virtual void setSaveSettings(bool autoSaving, int minutes) = 0;
    virtual void setUndoLimit(int limit) = 0;

    //! The questions asked before windows of each kind close.
    virtual void updateConfirmOptions(bool tables, bool matrices, bool plots2D, bool plots3D,
                                      bool notes) = 0;

    //! Makes \a locale the default locale of the process, which the settings then keep.
    virtual void setDefaultLocale(const QLocale &locale) = 0;

    // Worksheets.
    virtual void customizeTables(const QColor &background, const QColor &text, const QColor &header,
                                 const QFont &textFont, const QFont &headerFont,
                                 bool showComments) = 0;

    // 2D graphs.
    virtual void setGraphDefaultSettings(bool autoscale, bool scaleFonts, bool doNotResize,
                                         bool antialiasing) = 0;
    virtual Plot2DFonts plot2DFonts() const = 0;
    virtual void setPlot2DFonts(const Plot2DFonts &fonts) = 0;
    //! Every project window, the graph windows among them.
    virtual QList<MyWidget *> windowsList() const = 0;

    // 3D plots.
    //! Gives the open 3D plots what they follow of the 3D defaults.
    virtual void setPlot3DOptions() = 0;

    //! Writes every user setting to the settings store.
    virtual void saveSettings() = 0;
};

#endif // PREFERENCESHOST_H
