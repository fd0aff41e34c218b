#ifndef APPLICATIONSETTINGSPAGE_H
#define APPLICATIONSETTINGSPAGE_H

#include "settings/SettingsPage.h"

#include <memory>

namespace Ui {
class ApplicationSettingsPage;
}

/**
 * \brief The "Application" page of the settings dialog: how the program would reach the
 * network (the system's proxy, a direct connection, or a proxy of its own with its login).
 *
 * What is typed stays in the fields while the dialog lives; nothing is saved and no
 * connection changes.
 */
class ApplicationSettingsPage : public SettingsPage
{
    Q_OBJECT

public:
    explicit ApplicationSettingsPage(QWidget *parent = nullptr);
    ~ApplicationSettingsPage() override;

    void applySettings() override { }
    void restoreDefaults() override { }
    void setTitle(const QString &title) override;

private:
    std::unique_ptr<Ui::ApplicationSettingsPage> ui;
};

#endif // APPLICATIONSETTINGSPAGE_H
