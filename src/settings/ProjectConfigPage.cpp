/*
 * Shows the stored default visibility of sub-windows in a combo box when the page is built, and
 * stores the chosen index only when apply() runs.
 */
#include "settings/ProjectConfigPage.h"

#include "core/AbstractAspect.h"
#include "ui_ProjectConfigPage.h"

namespace {

const QString visibilityKey = QStringLiteral("default_mdi_window_visibility");

} // namespace

ProjectConfigPage::ProjectConfigPage() : ui(std::make_unique<Ui::ProjectConfigPage>())
{
    ui->setupUi(this);
    // A stored value outside the three choices leaves no choice selected.
    ui->default_subwindow_visibility_combobox->setCurrentIndex(
        AbstractAspect::globalSetting(visibilityKey).toInt());
}

// Defined here because the unique_ptr needs the complete form class to delete it.
ProjectConfigPage::~ProjectConfigPage() = default;

void ProjectConfigPage::apply()
{
    // Without a selection the index is -1, and the stored value stays as it was.
    const int index = ui->default_subwindow_visibility_combobox->currentIndex();
    if (index >= 0 && index <= 2)
        AbstractAspect::setGlobalSetting(visibilityKey, index);
}

QString ProjectConfigPage::label()
{
    return QObject::tr("General");
}
