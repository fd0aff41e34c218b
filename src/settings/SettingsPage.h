#ifndef SETTINGSPAGE_H
#define SETTINGSPAGE_H

#include <QWidget>

class QString;

/**
 * \brief One page of the settings dialog, listed under a category of its root page by its
 * window title and window icon.
 *
 * A page shows its controls and takes the title the dialog gives it; it neither reads nor
 * writes the settings store.
 */
class SettingsPage : public QWidget
{
    Q_OBJECT

public:
    explicit SettingsPage(QWidget *parent = nullptr) : QWidget(parent) { }

    //! Whether the values shown may be taken; every page's may.
    virtual bool settingsChangeCheck() { return true; }
    //! Takes the values shown.
    virtual void applySettings() = 0;
    //! Shows the values a new installation starts with.
    virtual void restoreDefaults() = 0;
    //! Shows the values in use.
    virtual void loadSettings() { }
    //! Shows \a title above the page's controls.
    virtual void setTitle(const QString &title) = 0;
};

#endif // SETTINGSPAGE_H
