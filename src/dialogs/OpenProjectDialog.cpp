/*
 * Sets up a file dialog for picking one existing project file, with an extra panel that asks how
 * to open it. The choice stays in the combo box, which callers read through openModeBox().
 */
#include "dialogs/OpenProjectDialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

OpenProjectDialog::OpenProjectDialog(QWidget *parent, bool extended, Qt::WindowFlags flags)
    : ExtensibleFileDialog(parent, extended, flags)
{
    setWindowTitle(tr("Open Project"));
    setFileMode(QFileDialog::ExistingFile);
    setNameFilters({tr("Kelvaro project") + QStringLiteral(" (*.kvw)"),
                    tr("Compressed Kelvaro project") + QStringLiteral(" (*.kvw.gz)"),
                    tr("Backup files") + QStringLiteral(" (*.kvw~ *.kvw.gz~)"),
                    tr("All files") + QStringLiteral(" (*)")});

    auto *panel = new QWidget(this);
    auto *layout = new QHBoxLayout(panel);
    layout->addWidget(new QLabel(tr("Open As"), panel));
    m_openModeBox = new QComboBox(panel);
    m_openModeBox->setObjectName(QStringLiteral("openModeBox"));
    // The enumerators serve as insertion positions, so their values decide the order of the
    // entries.
    m_openModeBox->insertItem(NewProject, tr("New Project Window"));
    m_openModeBox->insertItem(NewFolder, tr("New Folder"));
    layout->addWidget(m_openModeBox);
    setExtensionWidget(panel);

    connect(this, &QFileDialog::filterSelected, this, &OpenProjectDialog::updateAdvancedOptions);
    // filterSelected reports only a choice by the user, so the initial filter is handled by a
    // direct call.
    updateAdvancedOptions(selectedNameFilter());
}

QComboBox *OpenProjectDialog::openModeBox() const
{
    return m_openModeBox;
}

void OpenProjectDialog::closeEvent(QCloseEvent *event)
{
    // The extended state is reported before the base class handles the close.
    if (extensionWidget())
        emit closedExtended(isExtended());
    // Closed from the title bar, the dialog still ends as rejected.
    ExtensibleFileDialog::closeEvent(event);
}

void OpenProjectDialog::updateAdvancedOptions(const QString &filter)
{
    // The toggle is enabled whatever the filter.
    Q_UNUSED(filter)
    extensionToggle()->setEnabled(true);
}
