#include "app/About.h"

#include "core/Kelvaro.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

About::About(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("About Kelvaro"));
    setModal(true);

    auto *name = new QLabel(QStringLiteral("<h2>Kelvaro %1%2</h2>")
                                .arg(Kelvaro::displayVersion().toHtmlEscaped(), Kelvaro::extraVersion().toHtmlEscaped()),
                            this);
    name->setObjectName(QStringLiteral("nameLabel"));
    name->setAlignment(Qt::AlignCenter);
    auto *released = new QLabel(tr("Released: %1").arg(Kelvaro::releaseDateString()), this);
    released->setAlignment(Qt::AlignCenter);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(name);
    layout->addWidget(released);
    layout->addWidget(buttons);
}
