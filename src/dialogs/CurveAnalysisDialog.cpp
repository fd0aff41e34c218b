/*
 * Keeps the form shared by the curve analysis dialogs and its x limit fields in step with a layer.
 * A subclass appends its rows and names its limit fields with setRangeFields() before setGraph()
 * is called, because setGraph() ends in activateCurve(), which skips the fill while no field is
 * known. Later choices in the list and moves of the range selector end in the same writeRange().
 * For a run, checkedCurve() supplies the curve, and setUpFilter() or setUpFit() passes on the
 * colour and settings.
 */
#include "dialogs/CurveAnalysisDialog.h"

#include "analysis/AnalysisHost.h"
#include "analysis/Fit.h"
#include "analysis/FitSettings.h"
#include "dialogs/FieldInput.h"
#include "plot2d/Graph.h"
#include "scripting/MyParser.h"
#include "widgets/ColorBox.h"
#include "widgets/MessageBoxHook.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRectF>
#include <QVBoxLayout>

#include <qwt_plot_curve.h>

#include <algorithm>

CurveAnalysisDialog::CurveAnalysisDialog(Range range, const QString &curveLabel,
                                         const QString &actionText, QWidget *parent,
                                         Qt::WindowFlags flags)
    : QDialog(parent, flags),
      m_range(range),
      m_grid(new QGridLayout),
      m_curveBox(new QComboBox(this)),
      m_buttons(new QVBoxLayout),
      m_actionButton(new QPushButton(actionText, this)),
      m_closeButton(new QPushButton(tr("&Close"), this))
{
    auto *rows = new QGroupBox(this);
    // The grid belongs to the group box from here on, so controls added through addRow() become
    // children of that box, whatever parent they were created with.
    rows->setLayout(m_grid);
    addRow(curveLabel, m_curveBox);

    m_actionButton->setDefault(true);
    m_buttons->addWidget(m_actionButton);
    m_buttons->addWidget(m_closeButton);
    m_buttons->addStretch();

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(rows);
    layout->addLayout(m_buttons);

    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);
    // textActivated() comes from the user's choice alone, so code that changes the current entry
    // has to call activateCurve() itself, as setGraph() does.
    connect(m_curveBox, &QComboBox::textActivated, this, &CurveAnalysisDialog::activateCurve);
}

Graph *CurveAnalysisDialog::graph() const
{
    return qobject_cast<Graph *>(m_layer.data());
}

// Takes the fewest digits that still read back as the same double: 0.1 gives "0.1", not
// "0.10000000000000001".
QString CurveAnalysisDialog::limitText(double value)
{
    // The C locale's text is what the limit readers take: plain numbers and the parser.
    return QLocale::c().toString(value, 'g', QLocale::FloatingPointShortest);
}

void CurveAnalysisDialog::setGraph(Graph *layer)
{
    if (!layer)
        return;
    m_layer = layer;
    m_curveBox->addItems(layer->analysableCurvesList());
    if (m_range == Range::Followed) {
        const QString selected = layer->selectedCurveTitle();
        // A title missing from the list makes findText() return -1, which leaves no entry current;
        // activateCurve() then gets an empty title.
        if (!selected.isEmpty())
            m_curveBox->setCurrentIndex(m_curveBox->findText(selected));
    }
    activateCurve(m_curveBox->currentText());
    if (m_range == Range::Followed) {
        connect(layer, &Graph::closedGraph, this, &QWidget::close);
        connect(layer, &Graph::dataRangeChanged, this, &CurveAnalysisDialog::changeDataRange);
    }
}

QLabel *CurveAnalysisDialog::addRow(const QString &label, QWidget *control)
{
    // An empty QGridLayout already reports one row, so the item count decides whether the first
    // row is 0. Afterwards rowCount() is the next free row.
    const int row = m_grid->count() == 0 ? 0 : m_grid->rowCount();
    auto *text = new QLabel(label, this);
    text->setBuddy(control);
    m_grid->addWidget(text, row, 0);
    m_grid->addWidget(control, row, 1);
    return text;
}

void CurveAnalysisDialog::addRow(QWidget *control)
{
    m_grid->addWidget(control, m_grid->rowCount(), 1);
}

void CurveAnalysisDialog::addColorRow()
{
    m_colorBox = new ColorBox(this);
    m_colorBox->setColor(Qt::red);
    addRow(tr("Color"), m_colorBox);
}

void CurveAnalysisDialog::stretchLastRow()
{
    // Rows count from 0, so rowCount() is the row below the last one: with three rows, row 3 gets
    // the stretch. Call this after the last addRow(), since a row added later would land below the
    // stretched one.
    m_grid->setRowStretch(m_grid->rowCount(), 1);
}

QPushButton *CurveAnalysisDialog::addButton(const QString &text)
{
    auto *button = new QPushButton(text, this);
    // Inserting at the position of "&Close" pushes it down: the first extra button takes position
    // 1 and "&Close" moves to 2, where the next one goes. Extra buttons thus stand in the order
    // they were added.
    m_buttons->insertWidget(m_buttons->indexOf(m_closeButton), button);
    return button;
}

void CurveAnalysisDialog::setRangeFields(QLineEdit *from, QLineEdit *to)
{
    m_fromField = from;
    m_toField = to;
}

// Takes the ends in either order: 5 and 2 write 2 into "from" and 5 into "to". A field that was
// not registered is passed over.
void CurveAnalysisDialog::writeRange(double a, double b)
{
    if (m_fromField)
        writeLimit(m_fromField, std::min(a, b));
    if (m_toField)
        writeLimit(m_toField, std::max(a, b));
}

void CurveAnalysisDialog::writeLimit(QLineEdit *field, double value)
{
    field->setText(limitText(value));
}

AnalysisHost *CurveAnalysisDialog::host() const
{
    // The host is an interface beside the widget class, hence the dynamic_cast across; it also
    // gives null for a null parent.
    return dynamic_cast<AnalysisHost *>(parentWidget());
}

QwtPlotCurve *CurveAnalysisDialog::layerCurve(const QString &title) const
{
    const Graph *layer = graph();
    return layer ? layer->curve(layer->curveIndex(title)) : nullptr;
}

void CurveAnalysisDialog::curveXExtent(const QwtPlotCurve *curve, double *left, double *right)
{
    // The rectangle's right edge is its left edge plus its width, which can round below the
    // largest x: a limit taken from it would leave the last point out.
    const QRectF rect = curve->boundingRect();
    *left = rect.left();
    *right = rect.right();
    // Each sample can only widen the limits, so the room the rectangle adds for symbols stays. A
    // curve without samples keeps the rectangle's edges.
    for (size_t i = 0; i < curve->dataSize(); ++i) {
        const double x = curve->sample(i).x();
        *left = std::min(*left, x);
        *right = std::max(*right, x);
    }
}

QwtPlotCurve *CurveAnalysisDialog::checkedCurve(const QString &boxTitle)
{
    // Read before the list is cleared below, since the message needs the title that was current.
    const QString title = m_curveBox->currentText();
    const Graph *layer = graph();
    // The title must still be among the analysable curves; being found on the layer is not enough.
    if (layer && layer->analysableCurvesList().contains(title)) {
        if (QwtPlotCurve *curve = layerCurve(title))
            return curve;
    }
    MessageBoxHook::show(
        QMessageBox::Critical, this, boxTitle,
        tr("The curve <b> %1 </b> doesn't exist anymore! Operation aborted!").arg(title));
    m_curveBox->clear();
    if (layer)
        m_curveBox->addItems(layer->analysableCurvesList());
    return nullptr;
}

bool CurveAnalysisDialog::evaluate(QLineEdit *field, const QString &text, const QString &errorTitle,
                                   double *value)
{
    return readField(
        field, field->window(), errorTitle, [&text] { return MyParser::constantValue(text); },
        value);
}

void CurveAnalysisDialog::setUpFilter(Filter *filter) const
{
    if (m_colorBox)
        filter->setColorIndex(m_colorBox->currentIndex());
}

void CurveAnalysisDialog::setUpFit(Fit *fit) const
{
    // The colour goes in first, so a fit gets it even when there is no host to read settings from.
    setUpFilter(fit);
    const AnalysisHost *main = host();
    if (!main)
        return;
    const FitSettings &settings = main->fitSettings();
    fit->setScaleErrors(settings.scaleErrors);
    fit->setOutputPrecision(settings.outputPrecision);
    fit->setGenerateFunction(settings.generateFunction, settings.points);
}

void CurveAnalysisDialog::activateCurve(const QString &title)
{
    const Graph *layer = graph();
    if (!m_fromField || !layer || !host())
        return;
    const int index = layer->curveIndex(title);
    double start = 0.0;
    double end = 0.0;
    // A range() result of zero or less leaves the fields with the text they had.
    if (layer->curve(index) && layer->range(index, &start, &end) > 0)
        writeRange(start, end);
}

void CurveAnalysisDialog::changeDataRange()
{
    const Graph *layer = graph();
    if (m_fromField && layer && host())
        writeRange(layer->selectedXStartValue(), layer->selectedXEndValue());
}
