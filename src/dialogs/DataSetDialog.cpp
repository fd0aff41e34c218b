#include "dialogs/DataSetDialog.h"

#include "dialogs/CurveAnalyser.h"
#include "plot2d/Graph.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DataSetDialog::DataSetDialog(const QString &text, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_names(new QComboBox(this))
{
    setWindowTitle(tr("Select data set"));
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(text, this));
    row->addWidget(m_names, 1);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(QDialogButtonBox::Ok)->setDefault(true);
    buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &DataSetDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &DataSetDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
}

void DataSetDialog::accept()
{
    const QString name = m_names->currentText();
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
    m_names->setCurrentIndex(m_names->findText(name));
}
