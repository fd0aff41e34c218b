/*
 * Gathers the options of a Fourier transform, for a curve of a layer or for columns of a table,
 * and runs it on OK. The type given to the constructor must fit the source: 0 goes with
 * setGraph(), any other value with setTable(). Both fill the boxes and suggest a sampling
 * interval, which is suggested anew when the user picks another entry. accept() checks the input,
 * builds the FFT for whichever source was set, passes the options on and closes the dialog.
 */
#include "dialogs/FFTDialog.h"

#include "analysis/AnalysisHost.h"
#include "analysis/FFT.h"
#include "dialogs/CurveAnalysisDialog.h"
#include "dialogs/FieldInput.h"
#include "plot2d/Graph.h"
#include "table/Table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <qwt_plot_curve.h>

#include <memory>

FFTDialog::FFTDialog(int type, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags),
      m_type(type),
      m_inverse(new QRadioButton(tr("&Inverse"), this)),
      m_first(new QComboBox(this)),
      m_interval(new QLineEdit(this)),
      m_normalize(new QCheckBox(tr("&Normalize Amplitude"), this)),
      m_shift(new QCheckBox(tr("&Shift Results"), this))
{
    setWindowTitle(tr("FFT Options"));

    auto *direction = new QGroupBox(this);
    auto *directions = new QHBoxLayout(direction);
    auto *forward = new QRadioButton(tr("&Forward"), direction);
    forward->setChecked(true);
    directions->addWidget(forward);
    directions->addWidget(m_inverse);

    auto *sources = new QGroupBox(this);
    auto *grid = new QGridLayout(sources);
    const auto addRow = [this, grid, sources](const QString &label, QWidget *control) {
        // Each row puts two items into the grid, so half the count is the next free row: 0 items
        // give row 0, and 6 give row 3.
        const int row = grid->count() / 2;
        auto *text = new QLabel(label, sources);
        text->setBuddy(control);
        grid->addWidget(text, row, 0);
        grid->addWidget(control, row, 1);
    };
    if (type == 0) {
        addRow(tr("Curve"), m_first);
    } else {
        // Only table data has these two boxes. setTable() tests m_real and ignores a table when
        // the dialog was built for a curve.
        m_real = new QComboBox(this);
        m_imaginary = new QComboBox(this);
        addRow(tr("Sampling"), m_first);
        addRow(tr("Real"), m_real);
        addRow(tr("Imaginary"), m_imaginary);
    }
    addRow(tr("Sampling Interval"), m_interval);

    m_normalize->setChecked(true);
    m_shift->setChecked(true);
    auto *left = new QVBoxLayout;
    left->addWidget(direction);
    left->addWidget(sources);
    left->addWidget(m_normalize);
    left->addWidget(m_shift);
    left->addStretch();

    auto *ok = new QPushButton(tr("&OK"), this);
    ok->setDefault(true);
    auto *close = new QPushButton(tr("&Close"), this);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(close);
    buttons->addStretch();

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(buttons);
    setFocusProxy(m_first);

    // textActivated() reports the user's choice only, so setGraph() and setTable() have to set the
    // first interval themselves.
    connect(m_first, &QComboBox::textActivated, this, &FFTDialog::activateCurve);
    connect(ok, &QPushButton::clicked, this, &FFTDialog::accept);
    connect(close, &QPushButton::clicked, this, &FFTDialog::reject);
}

void FFTDialog::setGraph(Graph *layer)
{
    if (!layer)
        return;
    m_layer = layer;
    m_first->addItems(layer->analysableCurvesList());
    activateCurve(m_first->currentText());
}

void FFTDialog::setTable(Table *table)
{
    if (!table || !m_real)
        return;
    m_table = table;
    const QStringList columns = table->columnsList();
    for (QComboBox *box : {m_first, m_real, m_imaginary})
        box->addItems(columns);
    const int x = table->firstXCol();
    if (x >= 0) {
        // The column number serves as the box index, which holds only while the box lists one
        // entry for each column in table order. The blank entry of chooseNoColumn() therefore goes
        // into the other two boxes and not into this one.
        m_first->setCurrentIndex(x);
        setIntervalFromColumn(x);
    }
    // The first selected column becomes the real part and the second the imaginary one; further
    // ones are ignored.
    const QStringList selected = table->selectedColumns();
    if (selected.isEmpty())
        chooseNoColumn(m_real);
    else
        m_real->setCurrentIndex(m_real->findText(selected.at(0)));
    if (selected.size() < 2)
        chooseNoColumn(m_imaginary);
    else
        m_imaginary->setCurrentIndex(m_imaginary->findText(selected.at(1)));
}

void FFTDialog::chooseNoColumn(QComboBox *box)
{
    // A blank entry of its own, so that every column stays there to be chosen.
    int blank = box->findText(QString());
    if (blank < 0) {
        box->insertItem(0, QString());
        blank = 0;
    }
    box->setCurrentIndex(blank);
}

void FFTDialog::activateCurve(const QString &name)
{
    if (m_layer) {
        const QwtPlotCurve *curve = m_layer->curve(m_layer->curveIndex(name));
        // The interval is the distance between the first two points, so x values of 0 and 0.5
        // suggest 0.5. With fewer than two points, or an unknown name, the field keeps its text.
        if (curve && curve->dataSize() >= 2)
            setInterval(curve->sample(1).x() - curve->sample(0).x());
    } else if (m_table) {
        setIntervalFromColumn(m_table->colIndex(name));
    }
}

void FFTDialog::setIntervalFromColumn(int column)
{
    // An unknown column name arrives as a negative index and changes nothing, and neither does a
    // table of fewer than two rows.
    if (column >= 0 && m_table->numRows() >= 2)
        setInterval(m_table->cell(1, column) - m_table->cell(0, column));
}

void FFTDialog::setInterval(double interval)
{
    // accept() evaluates this text again, so the transform works with six significant digits:
    // 0.123456789 is used as 0.123457 unless the user types more.
    m_interval->setText(QString::number(interval, 'g', 6));
}

void FFTDialog::accept()
{
    double interval = 0.0;
    // Every early return in this function skips QDialog::accept(), so the dialog stays open with
    // its settings. The interval is checked first, for curves and tables alike, before an FFT is
    // created.
    if (!CurveAnalysisDialog::evaluate(m_interval, m_interval->text(), tr("Sampling value error"),
                                       &interval))
        return;
    const QString refusal = FFT::samplingIntervalError(interval);
    if (!refusal.isEmpty()) {
        refuseField(m_interval, this, tr("Sampling value error"), refusal);
        return;
    }
    // The parent widget has to implement AnalysisHost as well; with any other parent OK does
    // nothing.
    auto *main = dynamic_cast<AnalysisHost *>(parentWidget());
    if (!main)
        return;
    std::unique_ptr<FFT> fft;
    if (m_layer) {
        fft = std::make_unique<FFT>(main, m_layer, m_first->currentText());
    } else if (m_table) {
        if (m_real->currentText().isEmpty()) {
            refuseField(m_real, this, tr("Error"),
                        tr("Please choose a column for the real part of the data!"));
            return;
        }
        fft =
            std::make_unique<FFT>(main, m_table, m_real->currentText(), m_imaginary->currentText());
    } else {
        return;
    }
    // The options have to be set before run(), since the object is destroyed right after it.
    fft->setInverse(m_inverse->isChecked());
    fft->setSamplingInterval(interval);
    fft->setNormalizeAmplitude(m_normalize->isChecked());
    fft->setShiftResults(m_shift->isChecked());
    fft->run();
    fft.reset();
    QDialog::accept();
}
