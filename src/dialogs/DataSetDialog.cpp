/*
 * Wraps one combo box of names in a small modal-style choice, with accept() deciding what becomes
 * of the chosen name. Both setGraph() and setCurveNames() append to the box, so their names add
 * up. The operation and the layer have to be set before accept() runs, as it reads them only then.
 */
#include "dialogs/DataSetDialog.h"

#include "dialogs/CurveAnalyser.h"
#include "plot2d/Graph.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DataSetDialog::DataSetDialog(const QString &text, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_names(new QComboBox(this))
{
    setWindowTitle(tr("Select data set"));
    auto *choice = new QGroupBox(this);
    auto *row = new QHBoxLayout(choice);
    row->addWidget(new QLabel(text, choice));
    row->addWidget(m_names, 1);

    auto *ok = new QPushButton(tr("&OK"), this);
    ok->setAutoDefault(true);
    ok->setDefault(true);
    auto *cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setAutoDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    connect(ok, &QPushButton::clicked, this, &DataSetDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &DataSetDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(choice);
    layout->addLayout(buttons);
}

void DataSetDialog::accept()
{
    const QString name = m_names->currentText();
    // The guarded pointer turns null when the layer is deleted. With an operation set but no
    // layer, neither branch runs and the dialog just closes.
    if (!m_operation.isEmpty() && m_layer) {
        if (auto *analyser = dynamic_cast<CurveAnalyser *>(parentWidget()))
            analyser->analyzeCurve(m_layer, m_operation, name);
    } else if (m_operation.isEmpty()) {
        emit options(name);
    }
    QDialog::accept();
}

void DataSetDialog::setGraph(Graph *layer)
{
    m_layer = layer;
    if (layer)
        m_names->addItems(layer->analysableCurvesList());
}

void DataSetDialog::setCurveNames(const QStringList &names)
{
    m_names->addItems(names);
}

void DataSetDialog::setCurentDataSet(const QString &name)
{
    // findText() gives -1 for an unknown name, which leaves nothing chosen, so the names must be
    // added first.
    m_names->setCurrentIndex(m_names->findText(name));
}
