/*
 * Fills the form's version and release date labels.
 */
#include "app/About.h"

#include "core/Kelvaro.h"

#include "ui_About.h"

About::About(QWidget *parent) : QDialog(parent), m_ui(std::make_unique<Ui_About>())
{
    m_ui->setupUi(this);
    m_ui->versionLabel->setText(QStringLiteral("Kelvaro ") + Kelvaro::displayVersion()
                                + Kelvaro::extraVersion());
    m_ui->releaseDateLabel->setText(QObject::tr("Released") + QLatin1String(": ")
                                    + Kelvaro::releaseDateString());
}

// Defined here because unique_ptr needs the complete Ui_About to delete it, which the header only
// declares.
About::~About() = default;
