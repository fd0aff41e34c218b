/*
 * Shows a small form with three choices and turns each press of the sort button into one sort()
 * signal. The constructor makes and wires the widgets, setColumnsList() fills the leading-column
 * box, and accept() reads the boxes back. A position in the leading box is also a position in
 * m_columns, so both have to be filled together and in the same order.
 */
#include "table/future_SortDialog.h"

#include "core/column/Column.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

future::SortDialog::SortDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags),
      m_sortButton(new QPushButton(tr("&Sort"))),
      m_closeButton(new QPushButton(tr("&Close"))),
      m_typeBox(new QComboBox),
      m_orderBox(new QComboBox),
      m_leadingBox(new QComboBox)
{
    setWindowIcon(QApplication::windowIcon());
    setWindowTitle(tr("Sorting Options"));
    setSizeGripEnabled(true);

    m_typeBox->addItems({tr("Separately"), tr("Together")});
    // Set before the connection below is made, so changeType() does not run for it; the leading
    // box starts enabled, which fits "Together".
    m_typeBox->setCurrentIndex(1);
    m_orderBox->addItems({tr("Ascending"), tr("Descending")});

    auto *group = new QGroupBox;
    auto *grid = new QGridLayout(group);
    grid->addWidget(new QLabel(tr("Sort columns")), 0, 0);
    grid->addWidget(m_typeBox, 0, 1);
    grid->addWidget(new QLabel(tr("Order")), 1, 0);
    grid->addWidget(m_orderBox, 1, 1);
    grid->addWidget(new QLabel(tr("Leading column")), 2, 0);
    grid->addWidget(m_leadingBox, 2, 1);
    grid->setRowStretch(3, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_sortButton);
    buttons->addWidget(m_closeButton);
    m_sortButton->setDefault(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);

    connect(m_sortButton, &QPushButton::clicked, this, &SortDialog::accept);
    connect(m_closeButton, &QPushButton::clicked, this, &SortDialog::close);
    connect(m_typeBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SortDialog::changeType);
}

void future::SortDialog::setColumnsList(const QList<Column *> &columns)
{
    m_columns = columns;
    for (const Column *column : columns)
        m_leadingBox->addItem(column->name());
    m_leadingBox->setCurrentIndex(0);
}

void future::SortDialog::changeType(int index)
{
    m_leadingBox->setEnabled(index == 1);
}

// Skips QDialog::accept(), which would hide the dialog and end exec().
void future::SortDialog::accept()
{
    // Stays null for "Separately"; value() also yields null when the leading box is empty and its
    // index is -1.
    Column *leading = nullptr;
    if (m_typeBox->currentIndex() == 1)
        leading = m_columns.value(m_leadingBox->currentIndex());
    emit sort(leading, m_columns, m_orderBox->currentIndex() == 0);
}
