/*
 * Lets the user choose what to export as text and sends the choice out as a signal, without
 * writing anything itself. The setters prepare the table box and the separator before the dialog
 * is shown. accept() then checks the separator, hides the dialog and emits one signal for a single
 * table or another for all of them. The separator rules come from ColumnSeparatorBox and serve as
 * tooltip, "What's This" text and help message alike.
 */
#include "dialogs/ExportDialog.h"

#include "dialogs/ColumnSeparatorBox.h"
#include "widgets/MessageBoxHook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

ExportDialog::ExportDialog(QWidget *parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    setWindowTitle(tr("Export ASCII"));
    setSizeGripEnabled(true);

    // The grid and the widgets in it are created without a parent. They become the dialog's
    // children once the grid is added to the layout installed on the dialog below, and are deleted
    // with it.
    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Table")), 0, 0);
    m_tableBox = new QComboBox;
    m_tableBox->setObjectName(QStringLiteral("tableBox"));
    m_tableBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    grid->addWidget(m_tableBox, 0, 1);
    m_allBox = new QCheckBox(tr("&All"));
    m_allBox->setObjectName(QStringLiteral("allBox"));
    grid->addWidget(m_allBox, 0, 2);

    const QString rules = ColumnSeparatorBox::rules();
    auto *separatorLabel = new QLabel(tr("Separator"));
    separatorLabel->setToolTip(rules);
    separatorLabel->setWhatsThis(rules);
    grid->addWidget(separatorLabel, 1, 0);
    m_separatorBox = new ColumnSeparatorBox;
    m_separatorBox->setObjectName(QStringLiteral("separatorBox"));
    m_separatorBox->setToolTip(rules);
    m_separatorBox->setWhatsThis(rules);
    grid->addWidget(m_separatorBox, 1, 1);

    m_namesBox = new QCheckBox(tr("Include Column &Names"));
    m_namesBox->setObjectName(QStringLiteral("namesBox"));
    m_namesBox->setChecked(true);
    m_selectionBox = new QCheckBox(tr("Export &Selection"));
    m_selectionBox->setObjectName(QStringLiteral("selectionBox"));

    auto *ok = new QPushButton(tr("&OK"));
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(tr("&Cancel"));
    cancel->setObjectName(QStringLiteral("cancelButton"));
    auto *helpButton = new QPushButton(tr("&Help"));
    helpButton->setObjectName(QStringLiteral("helpButton"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(helpButton);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(m_namesBox);
    layout->addWidget(m_selectionBox);
    layout->addStretch();
    layout->addLayout(buttons);

    // While all tables are exported the name in the table box is not used, so the box is disabled
    // but keeps its entry for when the check is taken off.
    connect(m_allBox, &QCheckBox::toggled, this, &ExportDialog::enableTableName);
    connect(ok, &QPushButton::clicked, this, &ExportDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &ExportDialog::reject);
    connect(helpButton, &QPushButton::clicked, this, &ExportDialog::help);
}

void ExportDialog::setColumnSeparator(const QString &separator)
{
    m_separatorBox->setSeparator(separator);
}

void ExportDialog::setTableNames(const QStringList &names)
{
    m_tableBox->addItems(names);
}

void ExportDialog::setActiveTableName(const QString &name)
{
    m_tableBox->setCurrentIndex(
        m_tableBox->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void ExportDialog::enableTableName(bool all)
{
    m_tableBox->setEnabled(!all);
}

void ExportDialog::accept()
{
    const QString separator = m_separatorBox->separator(QStringLiteral("\t"), Qt::CaseSensitive);
    // Characters of numbers would make the written cells unreadable as columns.
    static const QRegularExpression numberCharacter(QStringLiteral("[0-9.eE+-]"));
    // One such character anywhere is enough: ";" and a tab pass, while "e" and ";1" are refused.
    // Inside the brackets the dot stands for itself, and so does the minus because it comes last.
    if (separator.contains(numberCharacter)) {
        MessageBoxHook::show(
            QMessageBox::Warning, nullptr, tr("Import options error"),
            tr("The separator must not contain the following characters: 0-9eE.+-"));
        // Leaves before hide(), so the dialog stays open with its choices and the separator can be
        // corrected.
        return;
    }
    // Hidden before the signal, because a directly connected receiver runs inside the emit and may
    // open its own dialogs there; this one is then out of the way.
    hide();
    if (m_allBox->isChecked())
        emit exportAllTables(separator, m_namesBox->isChecked(), m_selectionBox->isChecked());
    else
        emit exportTable(m_tableBox->currentText(), separator, m_namesBox->isChecked(),
                         m_selectionBox->isChecked());
    // Comes after the export signal, so accepted() and the dialog's result follow once directly
    // connected receivers have returned.
    QDialog::accept();
}

void ExportDialog::help()
{
    MessageBoxHook::about(nullptr, tr("Help"), ColumnSeparatorBox::rules());
}
