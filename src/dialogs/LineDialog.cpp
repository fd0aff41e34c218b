#include "dialogs/LineDialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

LineDialog::LineDialog(ArrowMarker *line, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags),
      m_line(line)
{
    setWindowTitle(tr("Line options"));

    auto *buttonOk = new QPushButton(tr("&Ok"), this);
    buttonOk->setDefault(true);
    connect(buttonOk, &QPushButton::clicked, this, &LineDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(buttonOk);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
}
