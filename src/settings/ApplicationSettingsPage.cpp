/*
 * Builds the page from its generated form, whose label shows the title handed in.
 */
#include "settings/ApplicationSettingsPage.h"

#include "ui_ApplicationSettingsPage.h"

#include <QIcon>

ApplicationSettingsPage::ApplicationSettingsPage(QWidget *parent)
    : SettingsPage(parent), ui(std::make_unique<Ui::ApplicationSettingsPage>())
{
    ui->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/data/document-open-remote.png")));
    setWindowTitle(tr("Application"));
    ui->scrollArea->setFrameShape(QFrame::NoFrame);
}

// Defined here, where the form's class is complete: the header only declares it, and the
// unique_ptr could not delete it there.
ApplicationSettingsPage::~ApplicationSettingsPage() = default;

void ApplicationSettingsPage::setTitle(const QString &title)
{
    ui->label->setText(title);
}
