#ifndef GENERALAPPREANCESETTINGS_H
#define GENERALAPPREANCESETTINGS_H

#include "settings/SettingsPage.h"

#include <memory>

class QStyle;

namespace Ui {
class GeneralAppreanceSettings;
}

/**
 * \brief The "Appearance" page of the settings dialog: the application style, chosen from the
 * toolkit's styles, with a preview of sample widgets in the style chosen.
 *
 * Only the preview changes: the program keeps its own style.
 */
class GeneralAppreanceSettings : public SettingsPage
{
    Q_OBJECT

public:
    explicit GeneralAppreanceSettings(QWidget *parent = nullptr);
    ~GeneralAppreanceSettings() override;

    void applySettings() override { }
    void restoreDefaults() override { }
    void setTitle(const QString &title) override;

private slots:
    //! The preview widgets in the style named \a name; a name of no style changes nothing.
    void stylePreview(const QString &name);

private:
    std::unique_ptr<Ui::GeneralAppreanceSettings> ui;
    //! The style of the preview, owned by the page; null while the preview has the program's.
    QStyle *m_previewStyle = nullptr;
};

#endif // GENERALAPPREANCESETTINGS_H
