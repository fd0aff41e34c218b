/*
 * Edits the row range of one data curve while the layer stays free to change. setCurveToModify()
 * stores the layer and the curve's key and shows the rows; accept() looks the curve up again
 * through curve() before it writes. Rows count from 0 in the curve and from 1 in the spin boxes,
 * so each crossing adds or subtracts one.
 */
#include "dialogs/CurveRangeDialog.h"

#include "plot2d/DataCurve.h"
#include "plot2d/Graph.h"
#include "table/Table.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

CurveRangeDialog::CurveRangeDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags),
      m_title(new QLabel(this)),
      m_from(new QSpinBox(this)),
      m_to(new QSpinBox(this))
{
    setWindowTitle(tr("Plot range"));
    // With 1 as the smallest entry, the row handed to the curve cannot fall below 0.
    m_from->setMinimum(1);
    m_to->setMinimum(1);

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Data set: "), this), 0, 0);
    grid->addWidget(m_title, 0, 1);
    auto *fromLabel = new QLabel(tr("From row number"), this);
    fromLabel->setBuddy(m_from);
    grid->addWidget(fromLabel, 1, 0);
    grid->addWidget(m_from, 1, 1);
    auto *toLabel = new QLabel(tr("To row number"), this);
    toLabel->setBuddy(m_to);
    grid->addWidget(toLabel, 2, 0);
    grid->addWidget(m_to, 2, 1);
    grid->setRowStretch(3, 1);
    auto *rows = new QGroupBox(this);
    rows->setLayout(grid);

    auto *ok = new QPushButton(tr("&OK"), this);
    ok->setDefault(true);
    auto *close = new QPushButton(tr("&Close"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(rows);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &CurveRangeDialog::accept);
    connect(close, &QPushButton::clicked, this, &CurveRangeDialog::reject);
}

void CurveRangeDialog::setCurveToModify(Graph *layer, int curve)
{
    if (!layer)
        return;
    m_layer = layer;
    auto *data = dynamic_cast<DataCurve *>(layer->curve(curve));
    if (!data)
        return;
    // The key is kept instead of the position, which may stand for another curve by the time the
    // dialog is accepted.
    m_curveKey = layer->curveKey(curve);
    if (const Table *table = data->table()) {
        // The maximum has to be set before the values: a spin box clamps to its range, which ends
        // at 99 by default, so row 150 would show as 99.
        m_from->setMaximum(table->numRows());
        m_to->setMaximum(table->numRows());
    }
    m_title->setText(data->title().text());
    m_from->setValue(data->startRow() + 1);
    m_to->setValue(data->endRow() + 1);
}

// Turns the key into the present position on each call, so the result should not be kept between
// events.
DataCurve *CurveRangeDialog::curve() const
{
    if (!m_layer || m_curveKey < 0)
        return nullptr;
    return dynamic_cast<DataCurve *>(m_layer->curve(m_layer->curveIndex(m_curveKey)));
}

void CurveRangeDialog::accept()
{
    if (m_curveKey < 0)
        return;
    if (DataCurve *data = curve()) {
        const int from = m_from->value() - 1;
        const int to = m_to->value() - 1;
        // Entries 10 and 3 become rows 9 and 2 and are stored as 2 to 9.
        data->setRowRange(std::min(from, to), std::max(from, to));
        m_layer->updatePlot();
        m_layer->notifyChanges();
    }
    QDialog::accept();
}
