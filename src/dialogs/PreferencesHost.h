#ifndef PREFERENCESHOST_H
#define PREFERENCESHOST_H

#include <QChar>
#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

class MyWidget;
class QLocale;
struct AsciiImportOptions;
struct FitSettings;
struct Plot2DSettings;
struct Plot3DSettings;

/**
 * \brief What the preferences dialog asks of its parent, the main window: every user setting
 * it shows, and the setters that keep a changed setting and pass it on to the open windows.
 *
 * The dialog reads these while it is built and when the language changes; it calls the
 * setters only when the user applies it.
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

    // The language, style, font, scripting language, autosave and undo history.
    //! The language codes offered, sorted, and the folder their translation files are in.
    virtual const QStringList &locales() const = 0;
    virtual QString qmPath() const = 0;
    virtual QString appLanguage() const = 0;
    //! Switches the whole program to the language at \a index of locales() at once.
    virtual void switchToLanguage(int index) = 0;
    virtual QString appStyle() const = 0;
    virtual void changeAppStyle(const QString &name) = 0;
    virtual QFont appFont() const = 0;
    virtual void changeAppFont(const QFont &font) = 0;
    //! The scripting language new projects start with.
    virtual QString defaultScriptingLang() const = 0;
    virtual void setDefaultScriptingLang(const QString &lang) = 0;
    virtual bool autoSave() const = 0;
    virtual int autoSaveTime() const = 0;
    virtual void setSaveSettings(bool autoSaving, int minutes) = 0;
    virtual int undoLimit() const = 0;
    virtual void setUndoLimit(int limit) = 0;

    // The questions asked before windows close.
    virtual bool confirmCloseFolder() const = 0;
    virtual void setConfirmCloseFolder(bool ask) = 0;
    virtual bool confirmCloseTables() const = 0;
    virtual bool confirmCloseMatrices() const = 0;
    virtual bool confirmClosePlots2D() const = 0;
    virtual bool confirmClosePlots3D() const = 0;
    virtual bool confirmCloseNotes() const = 0;
    virtual void updateConfirmOptions(bool tables, bool matrices, bool plots2D, bool plots3D,
                                      bool notes) = 0;

    // The colours of the workspace and of the panels.
    virtual QColor workspaceColor() const = 0;
    virtual QColor panelsColor() const = 0;
    virtual QColor panelsTextColor() const = 0;
    virtual void setAppColors(const QColor &workspace, const QColor &panels,
                              const QColor &panelsText) = 0;

    // How numbers are written.
    virtual int decimalDigits() const = 0;
    virtual void setDecimalDigits(int digits) = 0;
    virtual QChar defaultNumericFormat() const = 0;
    virtual void setDefaultNumericFormat(QChar format) = 0;
    //! Makes \a locale the default locale of the process, which the settings then keep.
    virtual void setDefaultLocale(const QLocale &locale) = 0;

    // Worksheets and the ASCII import.
    virtual TableLook tableLook() const = 0;
    virtual void customizeTables(const QColor &background, const QColor &text, const QColor &header,
                                 const QFont &textFont, const QFont &headerFont,
                                 bool showComments) = 0;
    virtual const AsciiImportOptions &asciiImportOptions() const = 0;
    virtual void setAsciiColumnSeparator(const QString &separator) = 0;

    // 2D graphs.
    virtual const Plot2DSettings &plot2DSettings() const = 0;
    //! Takes \a settings as the defaults of new graph windows and curves; open ones keep theirs.
    virtual void setPlot2DSettings(const Plot2DSettings &settings) = 0;
    virtual void setGraphDefaultSettings(bool autoscale, bool scaleFonts, bool doNotResize,
                                         bool antialiasing) = 0;
    virtual Plot2DFonts plot2DFonts() const = 0;
    virtual void setPlot2DFonts(const Plot2DFonts &fonts) = 0;
    //! Every project window, the graph windows among them.
    virtual QList<MyWidget *> windowsList() const = 0;

    // 3D plots and fits.
    virtual const Plot3DSettings &plot3DSettings() const = 0;
    virtual void setPlot3DSettings(const Plot3DSettings &settings) = 0;
    //! Gives the open 3D plots what they follow of the 3D defaults.
    virtual void setPlot3DOptions() = 0;
    virtual const FitSettings &fitSettings() const = 0;
    virtual void setFitSettings(const FitSettings &fit) = 0;

    //! Writes every user setting to the settings store.
    virtual void saveSettings() = 0;
};

#endif // PREFERENCESHOST_H
