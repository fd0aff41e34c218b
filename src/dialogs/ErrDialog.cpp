#include "dialogs/ErrDialog.h"

#include "table/Table.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The ids of the sources in the source group; the computed ones are the types options() sends.
enum Source { PercentSource = 0, DeviationSource = 1, ColumnSource = 2 };

} // namespace

ErrDialog::ErrDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags),
      m_curveBox(new QComboBox(this)),
      m_sourceGroup(new QButtonGroup(this)),
      m_percentBox(new QLineEdit(QStringLiteral("5"), this)),
      m_tableBox(new QComboBox(this)),
      m_columnBox(new QComboBox(this)),
      m_xErrors(new QRadioButton(tr("&X Error Bars"), this))
{
    setWindowTitle(tr("Error Bars"));
    m_curveBox->setObjectName(QStringLiteral("curves"));
    m_percentBox->setObjectName(QStringLiteral("percent"));
    m_tableBox->setObjectName(QStringLiteral("tables"));
    m_columnBox->setObjectName(QStringLiteral("columns"));

    auto *percent = new QRadioButton(tr("Percent of data (%)"), this);
    auto *deviation = new QRadioButton(tr("Standard Deviation of Data"), this);
    auto *column = new QRadioButton(tr("Existing column"), this);
    m_sourceGroup->addButton(percent, PercentSource);
    m_sourceGroup->addButton(deviation, DeviationSource);
    m_sourceGroup->addButton(column, ColumnSource);
    percent->setChecked(true);
    auto *yErrors = new QRadioButton(tr("&Y Error Bars"), this);
    yErrors->setChecked(true);

    auto *form = new QFormLayout;
    form->addRow(tr("Add Error Bars to"), m_curveBox);
    form->addRow(percent, m_percentBox);
    form->addRow(deviation);
    form->addRow(column, m_tableBox);
    form->addRow(QString(), m_columnBox);
    auto *directions = new QHBoxLayout;
    directions->addWidget(m_xErrors);
    directions->addWidget(yErrors);
    form->addRow(directions);

    auto *addButton = new QPushButton(tr("&Add"), this);
    addButton->setDefault(true);
    auto *closeButton = new QPushButton(tr("&Close"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(addButton);
    buttons->addWidget(closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    connect(m_tableBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ErrDialog::showColumns);
    connect(addButton, &QPushButton::clicked, this, &ErrDialog::add);
    connect(closeButton, &QPushButton::clicked, this, &ErrDialog::reject);
}

void ErrDialog::setCurveNames(const QStringList &names)
{
    m_curveBox->clear();
    m_curveBox->addItems(names);
}

void ErrDialog::setSrcTables(const QWidgetList &tables)
{
    m_tables = tables;
    m_tableBox->clear();
    for (const QWidget *window : tables) {
        const auto *table = qobject_cast<const Table *>(window);
        m_tableBox->addItem(table ? table->name() : QString());
    }
}

void ErrDialog::showColumns(int tableIndex)
{
    m_columnBox->clear();
    if (const auto *table = qobject_cast<const Table *>(m_tables.value(tableIndex)))
        m_columnBox->addItems(table->columnsList());
}

void ErrDialog::add()
{
    const QString curve = m_curveBox->currentText();
    const int direction = m_xErrors->isChecked() ? 0 : 1;
    const int source = m_sourceGroup->checkedId();
    // Closed first, so that a refusal can open the dialog anew.
    accept();
    if (source == ColumnSource)
        emit options(curve, m_columnBox->currentText(), direction);
    else
        emit options(curve, source, m_percentBox->text(), direction);
}
