#include "dialogs/AxesDialog.h"

#include "dialogs/NamedButton.h"
#include "dialogs/TableDirectory.h"
#include "plot2d/Graph.h"
#include "plot2d/Plot.h"
#include "scripting/MyParser.h"
#include "widgets/ColorButton.h"
#include "widgets/MessageBoxHook.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <qwt_scale_div.h>
#include <qwt_scale_engine.h>
#include <qwt_transform.h>

#include <algorithm>
#include <memory>

namespace {

//! \a widget, named \a name so that tests find it.
template <class Widget>
Widget *named(Widget *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QSpinBox *spinBox(const char *name, int minimum, int maximum)
{
    auto *box = named(new QSpinBox, name);
    box->setRange(minimum, maximum);
    return box;
}

struct ListRow {
    const char *text;
    const char *picture;
};

//! A list of \a rows with their pictures as icons of the size of \a iconPicture, no wider
//! than its widest text and its icons need.
QListWidget *pictureList(const char *name, const QList<ListRow> &rows, const char *iconPicture)
{
    auto *list = named(new QListWidget, name);
    list->setIconSize(QPixmap(QLatin1String(iconPicture)).size());
    int textWidth = 32;
    for (const ListRow &row : rows) {
        const QString text = AxesDialog::tr(row.text);
        list->addItem(new QListWidgetItem(QIcon(QPixmap(QLatin1String(row.picture))), text));
        textWidth = std::max(textWidth, list->fontMetrics().horizontalAdvance(text));
    }
    const int width = textWidth + list->iconSize().width() + 50;
    list->setMaximumWidth(width);
    list->resize(width, list->height());
    return list;
}

//! The axis list rows of the Scale and the Axis page, each with its picture.
QList<ListRow> axisRows(const std::array<const char *, 4> &pictures)
{
    return {{QT_TRANSLATE_NOOP("AxesDialog", "Bottom"), pictures[0]},
            {QT_TRANSLATE_NOOP("AxesDialog", "Left"), pictures[1]},
            {QT_TRANSLATE_NOOP("AxesDialog", "Top"), pictures[2]},
            {QT_TRANSLATE_NOOP("AxesDialog", "Right"), pictures[3]}};
}

//! A group box without title whose grid gives the row below \a rows all the spare height.
QGridLayout *stretchedGrid(QGroupBox *group, int rows)
{
    auto *grid = new QGridLayout(group);
    grid->setRowStretch(rows, 1);
    return grid;
}

// The step units that time and date axes offer, as the milliseconds or days they hold.
const std::array<double, 4> timeStepUnits{1.0, 1000.0, 60000.0, 3600000.0};
const std::array<double, 2> dateStepUnits{1.0, 7.0};

bool logarithmic(const QwtScaleEngine *engine)
{
    // The engine hands out a new copy of its transformation at each call.
    const std::unique_ptr<QwtTransform> transform(engine->transformation());
    return dynamic_cast<const QwtLogTransform *>(transform.get()) != nullptr;
}

//! The list row of scale position \a position; -1 for any position but 0..3.
int scaleRow(int position)
{
    constexpr std::array<int, 4> rows{0, 2, 1, 3};
    return position >= 0 && position < int(rows.size()) ? rows[position] : -1;
}

} // namespace

AxesDialog::AxesDialog(QWidget *parent, Qt::WindowFlags fl)
    : QDialog(parent, fl),
      m_tabs(new QTabWidget)
{
    setWindowTitle(tr("General Plot Options"));

    buildScalePage();
    buildGridPage();
    buildAxesPage();
    buildGeneralPage();

    QPushButton *applyButton = namedButton(tr("&Apply"), "buttonApply", this);
    QPushButton *okButton = namedButton(tr("&OK"), "buttonOk", this);
    okButton->setDefault(true);
    QPushButton *cancelButton = namedButton(tr("&Cancel"), "buttonCancel", this);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(applyButton);
    buttonRow->addWidget(okButton);
    buttonRow->addWidget(cancelButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(buttonRow);
    m_lastPage = m_scalePage;

    connect(okButton, &QPushButton::clicked, this, &AxesDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &AxesDialog::reject);
    connect(applyButton, &QPushButton::clicked, this, &AxesDialog::updatePlot);
    connect(m_tabs, &QTabWidget::currentChanged, this,
            [this](int index) { pageChanged(m_tabs->widget(index)); });
}

void AxesDialog::buildScalePage()
{
    m_scalePage = new QWidget;
    m_scaleAxesList = pictureList(
            "scaleAxesList",
            axisRows({":/bottom_scl.xpm", ":/left_scl.xpm", ":/top_scl.xpm", ":/right_scl.xpm"}),
            ":/bottom_scl.xpm");

    auto *limitsGroup = new QGroupBox;
    QGridLayout *limits = stretchedGrid(limitsGroup, 4);
    m_fromEdit = named(new QLineEdit, "fromEdit");
    m_toEdit = named(new QLineEdit, "toEdit");
    m_scaleTypeBox = named(new QComboBox, "scaleTypeBox");
    m_scaleTypeBox->addItems({tr("linear"), tr("logarithmic")});
    m_invertedBox = named(new QCheckBox(tr("Inverted")), "invertedBox");
    limits->addWidget(new QLabel(tr("From")), 0, 0);
    limits->addWidget(m_fromEdit, 0, 1);
    limits->addWidget(new QLabel(tr("To")), 1, 0);
    limits->addWidget(m_toEdit, 1, 1);
    limits->addWidget(new QLabel(tr("Type")), 2, 0);
    limits->addWidget(m_scaleTypeBox, 2, 1);
    limits->addWidget(m_invertedBox, 3, 1);

    auto *ticksGroup = new QGroupBox;
    QGridLayout *ticks = stretchedGrid(ticksGroup, 3);
    // Both radio buttons have the group as parent, so one excludes the other.
    m_stepButton = named(new QRadioButton(tr("Step")), "stepButton");
    m_stepButton->setChecked(true);
    m_stepEdit = named(new QLineEdit, "stepEdit");
    m_stepUnitBox = named(new QComboBox, "stepUnitBox");
    m_stepUnitBox->hide();
    auto *stepColumn = new QVBoxLayout;
    stepColumn->addWidget(m_stepEdit);
    stepColumn->addWidget(m_stepUnitBox);
    m_majorTicksButton = named(new QRadioButton(tr("Major Ticks")), "majorTicksButton");
    m_majorTicksBox = named(new QSpinBox, "majorTicksBox");
    m_majorTicksBox->setEnabled(false);
    m_minorTicksBox = named(new QComboBox, "minorTicksBox");
    m_minorTicksBox->setEditable(true);
    m_minorTicksBox->addItems({"0", "1", "4", "9", "14", "19"});
    ticks->addWidget(m_stepButton, 0, 0);
    ticks->addLayout(stepColumn, 0, 1);
    ticks->addWidget(m_majorTicksButton, 1, 0);
    ticks->addWidget(m_majorTicksBox, 1, 1);
    ticks->addWidget(new QLabel(tr("Minor Ticks")), 2, 0);
    ticks->addWidget(m_minorTicksBox, 2, 1);

    auto *layout = new QHBoxLayout(m_scalePage);
    layout->addWidget(m_scaleAxesList);
    layout->addWidget(limitsGroup);
    layout->addWidget(ticksGroup);
    m_tabs->addTab(m_scalePage, tr("Scale"));

    connect(m_invertedBox, &QCheckBox::clicked, this, &AxesDialog::updatePlot);
    connect(m_scaleAxesList, &QListWidget::currentRowChanged, this, &AxesDialog::updateScale);
    connect(m_scaleTypeBox, qOverload<int>(&QComboBox::activated), this,
            &AxesDialog::updateMinorTicksList);
    connect(m_stepButton, &QRadioButton::toggled, m_stepEdit, &QWidget::setEnabled);
    connect(m_stepButton, &QRadioButton::toggled, m_stepUnitBox, &QWidget::setEnabled);
    connect(m_majorTicksButton, &QRadioButton::toggled, m_majorTicksBox, &QWidget::setEnabled);
}

void AxesDialog::buildGridPage()
{
    m_gridPage = new QWidget;
    m_gridList = pictureList("gridList",
                             {{QT_TRANSLATE_NOOP("AxesDialog", "Horizontal"), ":/image3.xpm"},
                              {QT_TRANSLATE_NOOP("AxesDialog", "Vertical"), ":/image2.xpm"}},
                             ":/image3.xpm");
    auto *layout = new QHBoxLayout(m_gridPage);
    layout->addWidget(m_gridList);
    m_tabs->addTab(m_gridPage, tr("Grid"));

    connect(m_gridList, &QListWidget::currentRowChanged, this, &AxesDialog::showGridOptions);
}

void AxesDialog::buildAxesPage()
{
    m_axesPage = new QWidget;
    m_axesList = pictureList(
            "axesList", axisRows({":/image4.xpm", ":/image5.xpm", ":/image6.xpm", ":/image7.xpm"}),
            ":/image6.xpm");
    m_axesList->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    auto *layout = new QHBoxLayout(m_axesPage);
    layout->addWidget(m_axesList);
    m_tabs->addTab(m_axesPage, tr("Axis"));
}

void AxesDialog::buildGeneralPage()
{
    m_generalPage = new QWidget;

    m_frameGroup = named(new QGroupBox(tr("Canvas frame")), "frameGroup");
    m_frameGroup->setCheckable(true);
    m_frameColorButton = named(new ColorButton, "frameColorButton");
    m_frameWidthBox = named(new QSpinBox, "frameWidthBox");
    m_frameWidthBox->setMinimum(1);
    QGridLayout *frame = stretchedGrid(m_frameGroup, 2);
    frame->addWidget(new QLabel(tr("Color")), 0, 0);
    frame->addWidget(m_frameColorButton, 0, 1);
    frame->addWidget(new QLabel(tr("Width")), 1, 0);
    frame->addWidget(m_frameWidthBox, 1, 1);

    auto *axesGroup = new QGroupBox(tr("Axes"));
    m_backbonesBox = named(new QCheckBox(tr("Draw backbones")), "backbonesBox");
    m_axesLinewidthBox = spinBox("axesLinewidthBox", 1, 100);
    m_majorTicksLengthBox = spinBox("majorTicksLengthBox", 0, 1000);
    m_minorTicksLengthBox = spinBox("minorTicksLengthBox", 0, 1000);
    QGridLayout *axes = stretchedGrid(axesGroup, 4);
    axes->addWidget(m_backbonesBox, 0, 1);
    axes->addWidget(new QLabel(tr("Line Width")), 1, 0);
    axes->addWidget(m_axesLinewidthBox, 1, 1);
    axes->addWidget(new QLabel(tr("Major ticks length")), 2, 0);
    axes->addWidget(m_majorTicksLengthBox, 2, 1);
    axes->addWidget(new QLabel(tr("Minor ticks length")), 3, 0);
    axes->addWidget(m_minorTicksLengthBox, 3, 1);

    auto *layout = new QHBoxLayout(m_generalPage);
    layout->addWidget(m_frameGroup);
    layout->addWidget(axesGroup);
    m_tabs->addTab(m_generalPage, tr("General"));

    connect(m_frameColorButton, &ColorButton::clicked, this, &AxesDialog::pickCanvasFrameColor);
    connect(m_backbonesBox, &QCheckBox::toggled, this, &AxesDialog::drawAxesBackbones);
    connect(m_frameGroup, &QGroupBox::toggled, this, &AxesDialog::drawFrame);
    connect(m_frameWidthBox, qOverload<int>(&QSpinBox::valueChanged), this,
            &AxesDialog::updateFrame);
    connect(m_axesLinewidthBox, qOverload<int>(&QSpinBox::valueChanged), this,
            &AxesDialog::changeAxesLinewidth);
    connect(m_majorTicksLengthBox, qOverload<int>(&QSpinBox::valueChanged), this,
            &AxesDialog::changeMajorTicksLength);
    connect(m_minorTicksLengthBox, qOverload<int>(&QSpinBox::valueChanged), this,
            &AxesDialog::changeMinorTicksLength);
}

void AxesDialog::setGraph(Graph *g)
{
    const auto *directory = dynamic_cast<const TableDirectory *>(parentWidget());
    if (!directory || !g)
        return;
    m_graph = g;
    const Plot *plot = g->plotWidget();
    tableNames = directory->projectTableNames();

    for (int row = 0; row < axisCount; ++row) {
        const int axis = Graph::mapToQwtAxis(row);
        axisShown[row] = plot->axisEnabled(axis);
        axisFonts[row] = plot->axisFont(axis);
    }
    majorTicksTypes = plot->getMajorTicksType();
    minorTicksTypes = plot->getMinorTicksType();
    labelsFormatInfo = g->axesLabelsFormatInfo();
    updateTitleBox(0);
    bottomLabelsAngle = g->labelsRotation(QwtPlot::xBottom);
    topLabelsAngle = g->labelsRotation(QwtPlot::xTop);
    tickLabelsShown = g->enabledTickLabels();
    axesBaselines = g->axesBaseline();
    labelsTypes = g->axesType();

    // The Scale page is current, so the General page's controls write none of this back.
    m_axesLinewidthBox->setValue(plot->axesLinewidth());
    m_backbonesBox->setChecked(g->axesBackbones());
    m_frameGroup->setChecked(g->framed());
    m_frameColorButton->setColor(g->canvasFrameColor());
    m_frameWidthBox->setValue(g->canvasFrameWidth());
    m_minorTicksLengthBox->setValue(plot->minorTickLength());
    m_majorTicksLengthBox->setValue(plot->majorTickLength());

    showGridOptions(m_gridList->currentRow());
}

int AxesDialog::exec()
{
    m_scaleAxesList->setCurrentRow(0);
    m_gridList->setCurrentRow(0);
    m_axesList->setCurrentRow(0);
    setModal(true);
    show();
    return 0;
}

void AxesDialog::showGeneralPage()
{
    m_tabs->setCurrentWidget(m_generalPage);
}

void AxesDialog::showAxesPage()
{
    m_tabs->setCurrentWidget(m_axesPage);
}

void AxesDialog::showGridPage()
{
    m_tabs->setCurrentWidget(m_gridPage);
}

void AxesDialog::setCurrentScale(int position)
{
    const int row = scaleRow(position);
    if (m_tabs->currentWidget() == m_scalePage)
        m_scaleAxesList->setCurrentRow(row);
    else if (m_tabs->currentWidget() == m_axesPage)
        m_axesList->setCurrentRow(row);
}

int AxesDialog::mapToQwtAxisId() const
{
    return Graph::mapToQwtAxis(m_axesList->currentRow());
}

void AxesDialog::pageChanged(QWidget *page)
{
    if (m_lastPage == m_scalePage && page == m_axesPage) {
        m_axesList->setCurrentRow(m_scaleAxesList->currentRow());
        m_lastPage = m_axesPage;
    } else if (m_lastPage == m_axesPage && page == m_scalePage) {
        m_scaleAxesList->setCurrentRow(m_axesList->currentRow());
        m_lastPage = m_scalePage;
    }
}

bool AxesDialog::updatePlot()
{
    QWidget *page = m_tabs->currentWidget();
    if (page == m_scalePage)
        return applyScale();
    if (page == m_gridPage)
        updateGrid();
    else if (page == m_generalPage)
        applyGeneral();
    return true;
}

void AxesDialog::accept()
{
    if (updatePlot())
        QDialog::accept();
}

// Scale page

void AxesDialog::updateScale()
{
    m_fromEdit->clear();
    m_toEdit->clear();
    m_stepEdit->clear();
    m_stepUnitBox->hide();
    m_stepUnitBox->clear();
    const int axis = Graph::mapToQwtAxis(m_scaleAxesList->currentRow());
    if (!m_graph || axis < 0)
        return;

    const Plot *plot = m_graph->plotWidget();
    const QwtScaleDiv &division = plot->axisScaleDiv(axis);
    const double lower = division.lowerBound();
    const double upper = division.upperBound();
    m_fromEdit->setText(QString::number(std::min(lower, upper), 'g', 6));
    m_toEdit->setText(QString::number(std::max(lower, upper), 'g', 6));
    const double step = m_graph->axisStep(axis);
    m_stepEdit->setText(QString::number(step, 'g', 6));
    m_majorTicksBox->setValue(division.ticks(QwtScaleDiv::MajorTick).size());

    // The first unit is current, so the stored step reads in milliseconds or days.
    switch (labelsTypes.value(axis)) {
    case Graph::Time:
        m_stepUnitBox->addItems({tr("millisec."), tr("sec."), tr("min."), tr("hours")});
        m_stepUnitBox->show();
        break;
    case Graph::Date:
        m_stepUnitBox->addItems({tr("days"), tr("weeks")});
        m_stepUnitBox->show();
        break;
    default:
        break;
    }

    // Checking one radio button unchecks the other, which enables or disables the fields.
    const bool byCount = step == 0.0;
    (byCount ? m_majorTicksButton : m_stepButton)->setChecked(true);
    m_stepEdit->setEnabled(!byCount);
    m_stepUnitBox->setEnabled(!byCount);
    m_majorTicksBox->setEnabled(byCount);

    const QwtScaleEngine *engine = plot->axisScaleEngine(axis);
    m_invertedBox->setChecked(engine->testAttribute(QwtScaleEngine::Inverted));
    const bool log = logarithmic(engine);
    m_scaleTypeBox->setCurrentIndex(log ? 1 : 0);
    fillMinorTicksBox(log);
}

void AxesDialog::fillMinorTicksBox(bool logarithmic)
{
    m_minorTicksBox->clear();
    if (logarithmic)
        m_minorTicksBox->addItems({"0", "2", "4", "8"});
    else
        m_minorTicksBox->addItems({"0", "1", "4", "9", "14", "19"});
    const int axis = Graph::mapToQwtAxis(m_scaleAxesList->currentRow());
    if (m_graph && axis >= 0)
        m_minorTicksBox->setEditText(QString::number(m_graph->plotWidget()->axisMaxMinor(axis)));
}

void AxesDialog::updateMinorTicksList(int type)
{
    updatePlot();
    fillMinorTicksBox(type != 0);
}

void AxesDialog::stepEnabled()
{
    const bool on = m_stepButton->isChecked();
    m_stepEdit->setEnabled(on);
    m_stepUnitBox->setEnabled(on);
    m_majorTicksBox->setEnabled(!on);
    if (!on)
        m_majorTicksButton->setChecked(true);
}

void AxesDialog::stepDisabled()
{
    const bool on = m_majorTicksButton->isChecked();
    m_stepEdit->setEnabled(!on);
    m_stepUnitBox->setEnabled(!on);
    m_majorTicksBox->setEnabled(on);
    if (!on)
        m_stepButton->setChecked(true);
}

bool AxesDialog::readValue(QLineEdit *field, const QString &title, double &value) const
{
    try {
        MyParser parser;
        // Lower case, so that "PI" reads as pi.
        parser.setExpression(field->text().toLower());
        value = parser.Eval();
        return true;
    } catch (const mu::ParserError &error) {
        MessageBoxHook::show(QMessageBox::Critical, nullptr, title,
                             QString::fromStdString(error.GetMsg()));
        field->setFocus();
        return false;
    }
}

bool AxesDialog::applyScale()
{
    const int axis = Graph::mapToQwtAxis(m_scaleAxesList->currentRow());
    if (!m_graph || axis < 0)
        return true;
    double start = 0.0;
    double end = 0.0;
    if (!readValue(m_fromEdit, tr("Start limit error"), start)
        || !readValue(m_toEdit, tr("End limit error"), end))
        return false;
    double step = 0.0;
    if (m_stepButton->isChecked()) {
        if (!readValue(m_stepEdit, tr("Step input error"), step))
            return false;
        // Not a number is no step either: the scale engine could not divide by it.
        if (!(step > 0.0)) {
            MessageBoxHook::show(QMessageBox::Critical, nullptr, tr("Step input error"),
                                 tr("Please enter a positive step value!"));
            m_stepEdit->setFocus();
            return false;
        }
        const int unit = std::max(0, m_stepUnitBox->currentIndex());
        switch (labelsTypes.value(axis)) {
        case Graph::Time:
            step *= timeStepUnits.at(std::min<size_t>(unit, timeStepUnits.size() - 1));
            break;
        case Graph::Date:
            step *= dateStepUnits.at(std::min<size_t>(unit, dateStepUnits.size() - 1));
            break;
        default:
            break;
        }
    }
    m_graph->setScale(axis, start, end, step, m_majorTicksBox->value(),
                      m_minorTicksBox->currentText().toInt(), m_scaleTypeBox->currentIndex(),
                      m_invertedBox->isChecked());
    m_graph->notifyChanges();
    return true;
}

// General page

bool AxesDialog::generalPageCurrent() const
{
    return m_graph && m_tabs->currentWidget() == m_generalPage;
}

void AxesDialog::drawFrame(bool on)
{
    if (generalPageCurrent())
        m_graph->drawCanvasFrame(on, m_frameWidthBox->value(), m_frameColorButton->color());
}

void AxesDialog::updateFrame(int width)
{
    if (generalPageCurrent())
        m_graph->drawCanvasFrame(m_frameGroup->isChecked(), width, m_frameColorButton->color());
}

void AxesDialog::pickCanvasFrameColor()
{
    const QColor color = QColorDialog::getColor(m_frameColorButton->color(), this);
    if (!color.isValid() || color == m_frameColorButton->color())
        return;
    m_frameColorButton->setColor(color);
    if (m_graph)
        m_graph->drawCanvasFrame(m_frameGroup->isChecked(), m_frameWidthBox->value(), color);
}

void AxesDialog::drawAxesBackbones(bool on)
{
    if (generalPageCurrent())
        m_graph->drawAxesBackbones(on);
}

void AxesDialog::changeAxesLinewidth(int width)
{
    if (generalPageCurrent())
        m_graph->setAxesLinewidth(width);
}

void AxesDialog::changeMajorTicksLength(int major)
{
    if (!generalPageCurrent())
        return;
    m_graph->changeTicksLength(m_minorTicksLengthBox->value(), major);
    m_minorTicksLengthBox->setMaximum(major);
}

void AxesDialog::changeMinorTicksLength(int minor)
{
    if (!generalPageCurrent())
        return;
    m_graph->changeTicksLength(minor, m_majorTicksLengthBox->value());
    m_majorTicksLengthBox->setMinimum(minor);
}

void AxesDialog::applyGeneral()
{
    if (!m_graph)
        return;
    m_graph->setAxesLinewidth(m_axesLinewidthBox->value());
    m_graph->changeTicksLength(m_minorTicksLengthBox->value(), m_majorTicksLengthBox->value());
    m_graph->drawCanvasFrame(m_frameGroup->isChecked(), m_frameWidthBox->value(),
                             m_frameColorButton->color());
    m_graph->drawAxesBackbones(m_backbonesBox->isChecked());
}

// Grid and Axis pages

void AxesDialog::showGridOptions(int)
{
}

void AxesDialog::majorGridEnabled(bool)
{
}

void AxesDialog::minorGridEnabled(bool)
{
}

void AxesDialog::updateGrid()
{
}

void AxesDialog::setAxisType(int)
{
}

void AxesDialog::updateTitleBox(int)
{
}

void AxesDialog::customAxisFont()
{
}

void AxesDialog::showAxis()
{
}

void AxesDialog::updateShowBox(int)
{
}

void AxesDialog::pickAxisColor()
{
}

void AxesDialog::pickAxisNumColor()
{
}

void AxesDialog::updateAxisColor(int)
{
}

void AxesDialog::updateTickLabelsList(bool)
{
}

void AxesDialog::setTicksType(int)
{
}

void AxesDialog::updateMajTicksType(int)
{
}

void AxesDialog::updateMinTicksType(int)
{
}

void AxesDialog::setLabelsNumericFormat(int)
{
}

void AxesDialog::updateLabelsFormat(int)
{
}

void AxesDialog::insertColList(const QStringList &)
{
}

void AxesDialog::showAxisFormatOptions(int)
{
}

void AxesDialog::setBaselineDist(int)
{
}

void AxesDialog::changeBaselineDist(int)
{
}

void AxesDialog::showFormulaBox()
{
}

void AxesDialog::showAxisFormula(int)
{
}

void AxesDialog::customAxisLabelFont()
{
}
