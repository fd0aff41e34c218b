/*
 * Builds a tabbed options dialog for a 3D plot and sends what the user sets as signals. The caller
 * fills it through setters, which put values into the controls and into stored lists, colours and
 * fonts. Apply sends the current page through updatePlot(), while OK goes through EditedPages
 * before it closes the dialog. The Scale and Axis pages show one axis at a time, out of flat lists
 * with a fixed number of entries per axis. setPlot() has to come before setScales(), which reads
 * the exact limits from the plot.
 */
#include "dialogs/Plot3DDialog.h"

#include "dialogs/EditedPages.h"
#include "dialogs/FieldInput.h"
#include "dialogs/NamedButton.h"
#include "plot3d/Graph3D.h"
#include "scripting/MyParser.h"
#include "widgets/SymbolDialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

//! \a widget, named \a name so that tests and style sheets find it.
template <typename Widget>
Widget *named(Widget *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Six significant digits with a decimal point whatever the locale, so 1234567 becomes 1.23457e+06.
// shownNumber() can read the result back, since it expects that form.
QString numberText(double value)
{
    return QString::number(value, 'g', 6);
}

//! The number of the plot's text \a text, which is written with a decimal point, as the
//! program's locale writes it; any other text as it is.
QString shownNumber(const QString &text)
{
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    return isNumber ? QLocale().toString(value, 'g', QLocale::FloatingPointShortest) : text;
}

//! Puts \a text at \a index of \a list, which grows as far as needed.
void store(QStringList &list, int index, const QString &text)
{
    // The gap is filled with empty strings: storing at index 5 of an empty list leaves six
    // entries, the first five empty. The index must not be negative.
    while (list.size() <= index)
        list << QString();
    list[index] = text;
}

//! The list of the three axes that chooses which one a page shows.
QListWidget *axisChooser(QWidget *page, const char *name)
{
    auto *list = named(new QListWidget(page), name);
    list->addItems({QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")});
    list->setFixedWidth(50);
    // The row is set before the page connects currentRowChanged. Otherwise the view slots would
    // run while the fields they write to do not exist yet.
    list->setCurrentRow(0);
    return list;
}

QSpinBox *spinBox(QWidget *parent, const char *name, int minimum, int maximum, int step = 1)
{
    auto *box = named(new QSpinBox(parent), name);
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    return box;
}

//! A zoom box in percent: 100 is a factor of 1.
QDoubleSpinBox *zoomBox(QWidget *parent, const char *name)
{
    auto *box = named(new QDoubleSpinBox(parent), name);
    // A QDoubleSpinBox ends at 99.99 unless told otherwise, so without a wider range even a zoom
    // of 100 percent could not be set.
    box->setRange(0, 1e15);
    box->setSingleStep(10);
    return box;
}

//! Adds \a widget labelled \a label as the next row of \a grid.
template <typename Widget>
Widget *addRow(QGridLayout *grid, const QString &label, Widget *widget)
{
    // An empty QGridLayout already reports one row, hence the test on count(). Later calls take
    // the row below the last one in use, so rows appear in the order of the calls. A
    // setRowStretch() for the space below has to follow them, because it adds a row to the count
    // as well.
    const int row = grid->count() == 0 ? 0 : grid->rowCount();
    grid->addWidget(new QLabel(label, widget->parentWidget()), row, 0);
    grid->addWidget(widget, row, 1);
    return widget;
}

//! A new page of the point options stack, laid out as a grid of labelled rows.
QGridLayout *optionsGrid(QStackedWidget *stack, QWidget **page)
{
    *page = new QWidget(stack);
    // The order of these calls gives each page its index in the stack, which has to match the
    // entries of m_pointStyleBox.
    stack->addWidget(*page);
    return new QGridLayout(*page);
}

} // namespace

// Builds the pages, then the buttons, and makes the shared connections last, because the page
// functions create the controls that those connections use.
Plot3DDialog::Plot3DDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags),
      m_tabs(named(new QTabWidget(this), "tabs")),
      m_edited(new EditedPages(this, m_tabs))
{
    setWindowTitle(tr("Surface Plot Options"));

    // The pages come first, so that the keyboard starts in the Scale page's From box and
    // Return presses OK.
    m_tabs->addTab(scalePage(), tr("&Scale"));
    m_tabs->addTab(axisPage(), tr("&Axis"));
    m_tabs->addTab(titlePage(), tr("&Title"));
    m_tabs->addTab(colorsPage(), tr("&Colors"));
    // Other methods rely on this order: showAxisTab() and showTitleTab() use the indexes 1 and 2,
    // and a Points or Bars page is inserted at 4, ahead of General.
    m_tabs->addTab(generalPage(), tr("&General"));

    m_worksheetButton = namedButton(QString(), "buttonWorksheet", this);
    // Stays hidden unless customWorksheetBtn() gives it a text.
    m_worksheetButton->hide();
    QPushButton *applyButton = namedButton(tr("&Apply"), "buttonApply", this);
    QPushButton *okButton = namedButton(tr("&OK"), "buttonOk", this);
    QPushButton *cancelButton = namedButton(tr("&Cancel"), "buttonCancel", this);
    okButton->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_worksheetButton);
    buttons->addWidget(applyButton);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(buttons);

    // These pages always exist. The Points and Bars pages are made on demand and are put under
    // watch at that moment.
    for (QWidget *page : {m_scalePage, m_axisPage, m_titlePage, m_colorsPage, m_generalPage})
        m_edited->watch(page);

    using D = Plot3DDialog;
    connect(okButton, &QPushButton::clicked, this, &D::accept);
    connect(cancelButton, &QPushButton::clicked, this, &D::reject);
    connect(applyButton, &QPushButton::clicked, this, &D::updatePlot);
    connect(m_worksheetButton, &QPushButton::clicked, this, &D::worksheet);

    // These views change cheaply and visibly, so they follow the control whatever page is
    // current.
    connect(m_legendBox, &QCheckBox::toggled, this, &D::showColorLegend);
    // One signal is connected straight to another here, so a setter such as setOrthogonal() also
    // emits when it changes the box, not only a click by the user.
    connect(m_orthoBox, &QCheckBox::toggled, this, &D::setOrtho);
    connect(m_lineWidthBox, qOverload<int>(&QSpinBox::valueChanged), this, &D::updateMeshLineWidth);
    connect(m_resolutionBox, qOverload<int>(&QSpinBox::valueChanged), this, &D::updateResolution);
    connect(m_distanceBox, qOverload<int>(&QSpinBox::valueChanged), this, &D::adjustLabels);
    connect(m_opacityBox, qOverload<int>(&QSpinBox::valueChanged), this, &D::changeTransparency);
    // All four zoom boxes lead to the same slot, which sends the four factors together.
    connect(m_zoomBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &D::changeZoom);
    for (QDoubleSpinBox *box : m_axisZoomBoxes)
        connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &D::changeZoom);
}

QWidget *Plot3DDialog::scalePage()
{
    m_scalePage = new QWidget(m_tabs);
    m_scaleAxes = axisChooser(m_scalePage, "scaleAxes");

    auto *limits = new QGroupBox(m_scalePage);
    auto *limitsGrid = new QGridLayout(limits);
    m_fromBox = addRow(limitsGrid, tr("From"), named(new QLineEdit(limits), "boxFrom"));
    m_toBox = addRow(limitsGrid, tr("To"), named(new QLineEdit(limits), "boxTo"));
    m_scaleTypeBox = addRow(limitsGrid, tr("Type"), named(new QComboBox(limits), "boxType"));
    // The index of the entry is what gets stored and sent as the scale type: 0 for linear, 1 for
    // logarithmic. applyScale() tests for 1, so the order matters.
    m_scaleTypeBox->addItems({tr("linear"), tr("logarithmic")});
    m_fromBox->setMaximumWidth(150);
    m_toBox->setMaximumWidth(150);
    m_scaleTypeBox->setMaximumWidth(150);
    limitsGrid->setRowStretch(3, 1);

    m_ticksGroup = named(new QGroupBox(m_scalePage), "ticksGroup");
    auto *ticksGrid = new QGridLayout(m_ticksGroup);
    m_majorsBox = addRow(ticksGrid, tr("Major Ticks"), spinBox(m_ticksGroup, "boxMajors", 0, 99));
    m_minorsBox = addRow(ticksGrid, tr("Minor Ticks"), spinBox(m_ticksGroup, "boxMinors", 0, 99));
    ticksGrid->setRowStretch(2, 1);

    auto *layout = new QHBoxLayout(m_scalePage);
    layout->addWidget(m_scaleAxes);
    layout->addWidget(limits);
    layout->addWidget(m_ticksGroup);
    connect(m_scaleAxes, &QListWidget::currentRowChanged, this, &Plot3DDialog::viewScaleLimits);
    return m_scalePage;
}

QWidget *Plot3DDialog::axisPage()
{
    m_axisPage = new QWidget(m_tabs);
    m_axisList = axisChooser(m_axisPage, "axisList");

    auto *group = new QGroupBox(m_axisPage);
    auto *grid = new QGridLayout(group);
    m_axisTitleBox = addRow(grid, tr("Title"), named(new QLineEdit(group), "boxAxisTitle"));
    auto *fontRow = new QHBoxLayout;
    QPushButton *fontButton = namedButton(tr("&Choose font"), "buttonAxisFont", group);
    fontRow->addWidget(fontButton);
    addGreekButtons(fontRow, group);
    fontRow->addStretch();
    // Placed by hand, because the second cell is a layout and addRow() takes only widgets. The
    // next addRow() finds two rows in use and goes on at row 2.
    grid->addWidget(new QLabel(tr("Axis Font"), group), 1, 0);
    grid->addLayout(fontRow, 1, 1);
    m_majorLengthBox =
        addRow(grid, tr("Major Ticks Length"), named(new QLineEdit(group), "boxMajorLength"));
    m_minorLengthBox =
        addRow(grid, tr("Minor Ticks Length"), named(new QLineEdit(group), "boxMinorLength"));
    grid->setRowStretch(4, 1);

    auto *layout = new QHBoxLayout(m_axisPage);
    layout->addWidget(m_axisList);
    layout->addWidget(group);
    connect(fontButton, &QPushButton::clicked, this, &Plot3DDialog::pickAxisLabelFont);
    connect(m_axisList, &QListWidget::currentRowChanged, this, &Plot3DDialog::viewAxisOptions);
    return m_axisPage;
}

QWidget *Plot3DDialog::titlePage()
{
    m_titlePage = new QWidget(m_tabs);
    m_titleBox = named(new QLineEdit(m_titlePage), "boxTitle");
    auto *row = new QHBoxLayout;
    row->addStretch();
    addGreekButtons(row, m_titlePage);
    QPushButton *colorButton = namedButton(tr("&Color"), "buttonTitleColor", m_titlePage);
    QPushButton *fontButton = namedButton(tr("&Font"), "buttonTitleFont", m_titlePage);
    row->addWidget(colorButton);
    row->addWidget(fontButton);
    row->addStretch();

    auto *layout = new QVBoxLayout(m_titlePage);
    layout->addWidget(m_titleBox);
    layout->addLayout(row);
    layout->addStretch();
    connect(colorButton, &QPushButton::clicked, this, &Plot3DDialog::pickTitleColor);
    connect(fontButton, &QPushButton::clicked, this, &Plot3DDialog::pickTitleFont);
    return m_titlePage;
}

QWidget *Plot3DDialog::colorsPage()
{
    m_colorsPage = new QWidget(m_tabs);
    m_opacityBox = spinBox(m_colorsPage, "boxOpacity", 0, 100, 5);
    auto *opacityRow = new QHBoxLayout;
    opacityRow->addStretch();
    opacityRow->addWidget(new QLabel(tr("Opacity"), m_colorsPage));
    opacityRow->addWidget(m_opacityBox);

    auto *data = new QGroupBox(tr("Data"), m_colorsPage);
    auto *dataColumn = new QVBoxLayout(data);
    QPushButton *maxButton = namedButton(tr("Ma&x"), "buttonMaxColor", data);
    QPushButton *minButton = namedButton(tr("&Min"), "buttonMinColor", data);
    QPushButton *mapButton = namedButton(tr("Color Ma&p"), "buttonColorMap", data);
    for (QPushButton *button : {maxButton, minButton, mapButton})
        dataColumn->addWidget(button);
    dataColumn->addStretch();

    auto *general = new QGroupBox(tr("General"), m_colorsPage);
    auto *generalColumn = new QVBoxLayout(general);
    // Kept as a member so that disableMeshOptions() can grey it out later; the grid button below
    // is kept for disableGridOptions() in the same way.
    m_meshColorButton = namedButton(tr("&Line"), "buttonMeshColor", general);
    QPushButton *bgButton = namedButton(tr("&Background"), "buttonBgColor", general);
    generalColumn->addWidget(m_meshColorButton);
    generalColumn->addWidget(bgButton);
    generalColumn->addStretch();

    m_coordinateColors =
        named(new QGroupBox(tr("Coordinate System"), m_colorsPage), "coordinateColors");
    auto *coordinateGrid = new QGridLayout(m_coordinateColors);
    QPushButton *axesButton = namedButton(tr("&Axes"), "buttonAxesColor", m_coordinateColors);
    QPushButton *labelButton = namedButton(tr("Lab&els"), "buttonLabelColor", m_coordinateColors);
    QPushButton *numbersButton =
        namedButton(tr("&Numbers"), "buttonNumbersColor", m_coordinateColors);
    m_gridColorButton = namedButton(tr("&Grid"), "buttonGridColor", m_coordinateColors);
    coordinateGrid->addWidget(axesButton, 0, 0);
    coordinateGrid->addWidget(labelButton, 0, 1);
    coordinateGrid->addWidget(numbersButton, 1, 0);
    coordinateGrid->addWidget(m_gridColorButton, 1, 1);
    coordinateGrid->setRowStretch(2, 1);

    auto *groups = new QHBoxLayout;
    groups->addWidget(data);
    groups->addWidget(general);
    groups->addWidget(m_coordinateColors);
    auto *layout = new QVBoxLayout(m_colorsPage);
    layout->addLayout(opacityRow);
    layout->addLayout(groups);

    using D = Plot3DDialog;
    connect(maxButton, &QPushButton::clicked, this, &D::pickFromColor);
    connect(minButton, &QPushButton::clicked, this, &D::pickToColor);
    connect(mapButton, &QPushButton::clicked, this, &D::pickDataColorMap);
    connect(m_meshColorButton, &QPushButton::clicked, this, &D::pickMeshColor);
    connect(bgButton, &QPushButton::clicked, this, &D::pickBgColor);
    connect(axesButton, &QPushButton::clicked, this, &D::pickAxesColor);
    connect(labelButton, &QPushButton::clicked, this, &D::pickLabelColor);
    connect(numbersButton, &QPushButton::clicked, this, &D::pickNumberColor);
    connect(m_gridColorButton, &QPushButton::clicked, this, &D::pickGridColor);
    return m_colorsPage;
}

QWidget *Plot3DDialog::generalPage()
{
    m_generalPage = new QWidget(m_tabs);
    auto *view = new QGroupBox(m_generalPage);
    auto *viewGrid = new QGridLayout(view);
    m_legendBox = named(new QCheckBox(tr("Show Legend"), view), "boxLegend");
    m_orthoBox = named(new QCheckBox(tr("Orthogonal"), view), "boxOrtho");
    // Both check boxes share row 0, so the first addRow() below finds one row in use and starts at
    // row 1.
    viewGrid->addWidget(m_legendBox, 0, 0);
    viewGrid->addWidget(m_orthoBox, 0, 1);
    m_lineWidthBox = addRow(viewGrid, tr("Line Width"), spinBox(view, "boxLineWidth", 1, 100));
    m_resolutionBox = addRow(viewGrid, tr("Resolution"), spinBox(view, "boxResolution", 1, 100));
    // A spin box shows its special text in place of the minimum, so a resolution of 1 reads as all
    // data.
    m_resolutionBox->setSpecialValueText(QStringLiteral("1 (all data)"));
    m_numbersFontButton = addRow(viewGrid, tr("Numbers Font"),
                                 namedButton(tr("&Choose Font"), "buttonNumbersFont", view));
    m_distanceBox =
        addRow(viewGrid, tr("Distance labels - axis"), spinBox(view, "boxDistance", 0, 1000, 5));
    viewGrid->setRowStretch(5, 1);

    auto *zoom = new QGroupBox(m_generalPage);
    auto *zoomGrid = new QGridLayout(zoom);
    m_zoomBox = addRow(zoomGrid, tr("Zoom (%)"), zoomBox(zoom, "boxZoom"));
    // The elements of a braced list are evaluated from left to right, so the rows come out as X, Y
    // and Z, and the position in m_axisZoomBoxes is the number of the axis.
    m_axisZoomBoxes = {addRow(zoomGrid, tr("X Zoom (%)"), zoomBox(zoom, "boxXZoom")),
                       addRow(zoomGrid, tr("Y Zoom (%)"), zoomBox(zoom, "boxYZoom")),
                       addRow(zoomGrid, tr("Z Zoom (%)"), zoomBox(zoom, "boxZZoom"))};
    zoomGrid->setRowStretch(4, 1);

    auto *layout = new QHBoxLayout(m_generalPage);
    layout->addWidget(view);
    layout->addWidget(zoom);
    connect(m_numbersFontButton, &QPushButton::clicked, this, &Plot3DDialog::pickNumbersFont);
    return m_generalPage;
}

void Plot3DDialog::addGreekButtons(QHBoxLayout *row, QWidget *page)
{
    // A small alpha marks the button for lower case letters, a capital gamma the one for upper
    // case. Each page that calls this gets a pair of its own, but all pairs lead to the same two
    // slots.
    auto *lower = new QPushButton(QString(QChar(0x03B1)), page);
    auto *upper = new QPushButton(QString(QChar(0x0393)), page);
    row->addWidget(lower);
    row->addWidget(upper);
    connect(lower, &QPushButton::clicked, this, &Plot3DDialog::showLowerGreek);
    connect(upper, &QPushButton::clicked, this, &Plot3DDialog::showUpperGreek);
}

QFont Plot3DDialog::axisFont(int axis) const
{
    // A list without a current row gives -1, which gets the default font here instead of a read
    // outside m_axisFonts.
    return axis >= 0 && axis < 3 ? m_axisFonts[axis] : QFont();
}

// Only the pointer is kept, to read limits and the colour map from. Without a plot, setScales()
// leaves m_plotLimits empty, and each limit is then read from its field.
void Plot3DDialog::setPlot(Graph3D *plot)
{
    m_plot = plot;
}

// Stores the colours without sending anything. When pages are applied, the title colour goes out
// with the Title page and the other six with the Colors page.
void Plot3DDialog::setColors(const QColor &title, const QColor &mesh, const QColor &axes,
                             const QColor &num, const QColor &label, const QColor &bg,
                             const QColor &grid)
{
    m_titleColor = title;
    m_meshColor = mesh;
    m_axesColor = axes;
    m_numColor = num;
    m_labelColor = label;
    m_bgColor = bg;
    m_gridColor = grid;
}

void Plot3DDialog::setDataColors(const QColor &minColor, const QColor &maxColor)
{
    m_fromColor = minColor;
    m_toColor = maxColor;
}

void Plot3DDialog::setTransparency(double t)
{
    // Turns a fraction into percent, 0.5 into 50. The spin box holds anything outside its range of
    // 0 to 100 at the nearer end.
    m_opacityBox->setValue(static_cast<int>(t * 100));
}

void Plot3DDialog::setTitle(const QString &title)
{
    m_titleBox->setText(title);
}

void Plot3DDialog::setTitleFont(const QFont &font)
{
    m_titleFont = font;
}

void Plot3DDialog::setResolution(int r)
{
    m_resolutionBox->setValue(r);
}

void Plot3DDialog::showLegend(bool show)
{
    m_legendBox->setChecked(show);
}

void Plot3DDialog::setOrthogonal(bool on)
{
    m_orthoBox->setChecked(on);
}

void Plot3DDialog::setAxesLabels(const QStringList &list)
{
    m_labels = list;
    // Shows the title of X, the row a new axis list starts with. value() gives an empty title
    // where the list is too short.
    m_axisTitleBox->setText(m_labels.value(0));
}

void Plot3DDialog::setAxesFonts(const QFont &xf, const QFont &yf, const QFont &zf)
{
    m_axisFonts = {xf, yf, zf};
}

void Plot3DDialog::setNumbersFonts(const QFont &f)
{
    m_numbersFont = f;
}

void Plot3DDialog::setScales(const QStringList &list)
{
    m_scales = list;
    // m_scales changes as the user applies new scales, while m_plotScales keeps the texts given
    // here. plotLimit() compares a field with them to tell whether it still shows the plot's own
    // limit.
    m_plotScales = list;
    m_plotLimits.clear();
    if (m_plot) {
        // Start and stop follow each other for each axis, at 2 * axis + end, so the stop of Y is
        // at 2 * 1 + 1 = 3.
        m_plotLimits = {m_plot->xStart(), m_plot->xStop(),  m_plot->yStart(),
                        m_plot->yStop(),  m_plot->zStart(), m_plot->zStop()};
    }
    viewScaleLimits(0);
}

void Plot3DDialog::setAxesTickLengths(const QStringList &list)
{
    // The list holds the major and then the minor length of each axis: X at 0 and 1, Y at 2 and 3,
    // Z at 4 and 5.
    m_tickLengths = list;
    m_majorLengthBox->setText(shownNumber(m_tickLengths.value(0)));
    m_minorLengthBox->setText(shownNumber(m_tickLengths.value(1)));
}

void Plot3DDialog::setMeshLineWidth(double lw)
{
    // The box takes whole widths from 1 up, so 2.7 shows as 2, while 0.4 is cut to 0 and then
    // raised to 1.
    m_lineWidthBox->setValue(static_cast<int>(lw));
}

void Plot3DDialog::setLabelsDistance(int dist)
{
    m_distanceBox->setValue(dist);
}

void Plot3DDialog::setZoom(double zoom)
{
    // Factors are shown as percent, and emitZoom() turns them back: 1.5 appears as 150 and is sent
    // as 1.5 again.
    m_zoomBox->setValue(zoom * 100);
}

void Plot3DDialog::setScaling(double xVal, double yVal, double zVal)
{
    const double factors[3] = {xVal, yVal, zVal};
    for (int axis = 0; axis < 3; ++axis)
        m_axisZoomBoxes[axis]->setValue(factors[axis] * 100);
}

// Greys out the controls that make sense only with a coordinate system drawn. The limits on the
// Scale page and the other colour groups stay usable.
void Plot3DDialog::disableAxesOptions()
{
    m_ticksGroup->setEnabled(false);
    m_tabs->setTabEnabled(m_tabs->indexOf(m_axisPage), false);
    m_coordinateColors->setEnabled(false);
    m_distanceBox->setEnabled(false);
    m_numbersFontButton->setEnabled(false);
}

void Plot3DDialog::disableMeshOptions()
{
    m_meshColorButton->setEnabled(false);
    m_lineWidthBox->setEnabled(false);
}

void Plot3DDialog::disableLegend()
{
    m_legendBox->setEnabled(false);
}

void Plot3DDialog::disableGridOptions()
{
    m_gridColorButton->setEnabled(false);
}

void Plot3DDialog::initPointsOptionsStack()
{
    // A second call leaves the page and its values alone. The first has to come before
    // showPointsTab(), showCrossHairTab() and showConesTab(), which do nothing while the page is
    // missing.
    if (m_pointsPage)
        return;
    m_pointsPage = new QWidget(m_tabs);
    m_pointStyleBox = named(new QComboBox(m_pointsPage), "boxPointStyle");
    m_pointStyleBox->addItems({tr("Dot"), tr("Cross Hair"), tr("Cone")});
    auto *styleRow = new QHBoxLayout;
    styleRow->addStretch();
    styleRow->addWidget(new QLabel(tr("Style"), m_pointsPage));
    styleRow->addWidget(m_pointStyleBox);

    m_pointOptions = new QStackedWidget(m_pointsPage);
    m_pointOptions->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    // Serves the three option pages in turn: each optionsGrid() call points it at the new page,
    // which becomes the parent of the fields created next.
    QWidget *page = nullptr;
    QGridLayout *dot = optionsGrid(m_pointOptions, &page);
    m_dotWidthBox =
        addRow(dot, tr("Width"), named(new QLineEdit(QStringLiteral("5"), page), "boxDotWidth"));
    m_smoothDotsBox = addRow(dot, tr("Smooth angles"), named(new QCheckBox(page), "boxSmoothDots"));
    dot->setRowStretch(2, 1);

    QGridLayout *cross = optionsGrid(m_pointOptions, &page);
    m_crossRadiusBox = addRow(cross, tr("Radius"),
                              named(new QLineEdit(QStringLiteral("0.01"), page), "boxCrossRadius"));
    m_crossWidthBox = addRow(cross, tr("Line Width"),
                             named(new QLineEdit(QStringLiteral("1"), page), "boxCrossWidth"));
    m_smoothCrossBox =
        addRow(cross, tr("Smooth line"), named(new QCheckBox(page), "boxSmoothCross"));
    m_smoothCrossBox->setChecked(true);
    m_boxedCrossBox = addRow(cross, tr("Boxed"), named(new QCheckBox(page), "boxBoxedCross"));
    cross->setRowStretch(4, 1);

    QGridLayout *cone = optionsGrid(m_pointOptions, &page);
    m_coneWidthBox = addRow(cone, tr("Width"),
                            named(new QLineEdit(QStringLiteral("0.5"), page), "boxConeWidth"));
    m_coneQualityBox = addRow(cone, tr("Quality"), spinBox(page, "boxConeQuality", 0, 40));
    m_coneQualityBox->setValue(32);
    cone->setRowStretch(2, 1);

    auto *layout = new QVBoxLayout(m_pointsPage);
    layout->addLayout(styleRow);
    layout->addWidget(m_pointOptions);
    // activated fires only for a choice by the user. Code that sets the style has to switch the
    // stack as well, as showPointStyle() does.
    connect(m_pointStyleBox, qOverload<int>(&QComboBox::activated), m_pointOptions,
            &QStackedWidget::setCurrentIndex);
    m_tabs->insertTab(4, m_pointsPage, tr("Points"));
    m_edited->watch(m_pointsPage);
}

// One number selects both the entry and its page of options: 0 for dot, 1 for cross hair, 2 for
// cone.
void Plot3DDialog::showPointStyle(int style)
{
    m_pointStyleBox->setCurrentIndex(style);
    m_pointOptions->setCurrentIndex(style);
}

void Plot3DDialog::showPointsTab(double rad, bool smooth)
{
    if (!m_pointsPage)
        return;
    showPointStyle(0);
    // Rounded to six significant digits and written in the program's locale.
    m_dotWidthBox->setText(QLocale().toString(rad, 'g', 6));
    m_smoothDotsBox->setChecked(smooth);
}

void Plot3DDialog::showCrossHairTab(double rad, double linewidth, bool smooth, bool boxed)
{
    if (!m_pointsPage)
        return;
    showPointStyle(1);
    m_crossRadiusBox->setText(QLocale().toString(rad, 'g', 6));
    m_crossWidthBox->setText(QLocale().toString(linewidth, 'g', 6));
    m_smoothCrossBox->setChecked(smooth);
    m_boxedCrossBox->setChecked(boxed);
}

void Plot3DDialog::showConesTab(double rad, int quality)
{
    if (!m_pointsPage)
        return;
    showPointStyle(2);
    m_coneWidthBox->setText(QLocale().toString(rad, 'g', 6));
    m_coneQualityBox->setValue(quality);
}

void Plot3DDialog::showBarsTab(double rad)
{
    // The page is built on the first call only; later calls just put the new width into its field.
    if (!m_barsPage) {
        m_barsPage = new QWidget(m_tabs);
        auto *row = new QHBoxLayout;
        row->addWidget(new QLabel(tr("Width"), m_barsPage));
        m_barsWidthBox = named(new QLineEdit(m_barsPage), "boxBarsWidth");
        row->addWidget(m_barsWidthBox);
        auto *layout = new QVBoxLayout(m_barsPage);
        layout->addLayout(row);
        layout->addStretch();
        m_tabs->insertTab(4, m_barsPage, tr("Bars"));
        m_edited->watch(m_barsPage);
    }
    m_barsWidthBox->setText(QLocale().toString(rad, 'g', 6));
}

void Plot3DDialog::customWorksheetBtn(const QString &text)
{
    if (text.isEmpty())
        return;
    m_worksheetButton->setText(text);
    m_worksheetButton->show();
}

void Plot3DDialog::showTitleTab()
{
    // A fixed index works for Title and Axis, because pages added later go in behind them.
    m_tabs->setCurrentIndex(2);
}

void Plot3DDialog::showAxisTab()
{
    m_tabs->setCurrentIndex(1);
}

void Plot3DDialog::showGeneralTab()
{
    // Chosen by widget, since a Points or Bars page moves General to a higher index.
    m_tabs->setCurrentWidget(m_generalPage);
}

// Works directly on the colour member it is given. A cancelled dialog returns an invalid colour,
// which leaves the member as it was, and the member's value is returned either way. Nothing is
// sent to the plot here; that waits until updatePlot() runs for the page.
QColor Plot3DDialog::chooseColor(QColor &stored)
{
    const QColor chosen = QColorDialog::getColor(stored, this);
    if (chosen.isValid())
        stored = chosen;
    return stored;
}

QColor Plot3DDialog::pickFromColor()
{
    return chooseColor(m_fromColor);
}

QColor Plot3DDialog::pickToColor()
{
    return chooseColor(m_toColor);
}

QColor Plot3DDialog::pickMeshColor()
{
    return chooseColor(m_meshColor);
}

QColor Plot3DDialog::pickAxesColor()
{
    return chooseColor(m_axesColor);
}

QColor Plot3DDialog::pickTitleColor()
{
    return chooseColor(m_titleColor);
}

QColor Plot3DDialog::pickNumberColor()
{
    return chooseColor(m_numColor);
}

QColor Plot3DDialog::pickBgColor()
{
    return chooseColor(m_bgColor);
}

QColor Plot3DDialog::pickLabelColor()
{
    return chooseColor(m_labelColor);
}

QColor Plot3DDialog::pickGridColor()
{
    return chooseColor(m_gridColor);
}

void Plot3DDialog::chooseFont(QFont &stored)
{
    // The flag is needed because getFont() returns a usable font after a cancel too, so the font
    // alone does not tell whether the user agreed.
    bool accepted = false;
    const QFont chosen = QFontDialog::getFont(&accepted, stored, this);
    if (accepted)
        stored = chosen;
}

void Plot3DDialog::pickTitleFont()
{
    chooseFont(m_titleFont);
}

void Plot3DDialog::pickAxisLabelFont()
{
    // The font belongs to the axis selected in the list. With no row selected the index is -1 and
    // no font dialog opens.
    const int axis = m_axisList->currentRow();
    if (axis >= 0 && axis < 3)
        chooseFont(m_axisFonts[axis]);
}

void Plot3DDialog::pickNumbersFont()
{
    chooseFont(m_numbersFont);
}

// Unlike a picked colour, a chosen map is sent at once and does not wait for Apply. Cancelling
// gives an empty file name, and nothing is sent.
void Plot3DDialog::pickDataColorMap()
{
    // Without a map of its own the plot has no folder to start in: the user's folder then.
    const QString current = m_plot ? m_plot->colorMap() : QString();
    const QString fileName = QFileDialog::getOpenFileName(
        this, QString(), current.isEmpty() ? QDir::homePath() : current,
        tr("Colormap files") + QStringLiteral(" (*.map *.MAP)"));
    if (!fileName.isEmpty())
        emit setDataColorMap(fileName);
}

void Plot3DDialog::showGreek(int charSet)
{
    auto *chooser = new SymbolDialog(SymbolDialog::CharSet(charSet), this, Qt::Tool);
    // show() returns at once and leaves the dialog usable, so the chooser has to free itself when
    // it closes. Without this attribute each click would leave another one behind until the dialog
    // is destroyed.
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    connect(chooser, &SymbolDialog::addLetter, this, &Plot3DDialog::addSymbol);
    chooser->show();
    chooser->activateWindow();
}

void Plot3DDialog::showLowerGreek()
{
    showGreek(SymbolDialog::lowerGreek);
}

void Plot3DDialog::showUpperGreek()
{
    showGreek(SymbolDialog::upperGreek);
}

void Plot3DDialog::addSymbol(const QString &letter)
{
    // The page current when the letter arrives takes it, whichever page opened the chooser.
    const QWidget *page = m_tabs->currentWidget();
    // insert() writes at the cursor and replaces any selected text. On a page other than Title and
    // Axis the letter is dropped.
    if (page == m_titlePage)
        m_titleBox->insert(letter);
    else if (page == m_axisPage)
        m_axisTitleBox->insert(letter);
}

// m_scales holds five texts per axis: from, to, major ticks, minor ticks and scale type. Z, axis
// 2, starts at 10 and has its type at 14. A missing entry reads as empty text, which blanks a
// limit and counts as 0 for the ticks and the type.
void Plot3DDialog::viewScaleLimits(int axis)
{
    m_fromBox->setText(shownNumber(m_scales.value(5 * axis)));
    m_toBox->setText(shownNumber(m_scales.value(5 * axis + 1)));
    m_majorsBox->setValue(m_scales.value(5 * axis + 2).toInt());
    m_minorsBox->setValue(m_scales.value(5 * axis + 3).toInt());
    m_scaleTypeBox->setCurrentIndex(m_scales.value(5 * axis + 4).toInt());
    // Filling the fields is not an edit by the user, so the page is marked as unchanged
    // afterwards. Values typed for the previous axis and not applied have been overwritten by now.
    m_edited->setUnchanged(m_scalePage);
}

// Takes the title and both tick lengths of the chosen axis from the stored lists, where
// applyAxis() has put the values applied last.
void Plot3DDialog::viewAxisOptions(int axis)
{
    m_axisTitleBox->setText(m_labels.value(axis));
    m_majorLengthBox->setText(shownNumber(m_tickLengths.value(2 * axis)));
    m_minorLengthBox->setText(shownNumber(m_tickLengths.value(2 * axis + 1)));
    m_edited->setUnchanged(m_axisPage);
}

// Builds the five texts of an axis in the order viewScaleLimits() reads them, and stores the same
// five in m_scales so that the page can show them when the axis is chosen again. The limits are
// rounded to six digits. The caller gets a copy, so what applyScale() changes in it does not reach
// m_scales.
QStringList Plot3DDialog::scaleOptions(int axis, double start, double end, const QString &majors,
                                       const QString &minors)
{
    const QStringList options = {numberText(start), numberText(end), majors, minors,
                                 QString::number(m_scaleTypeBox->currentIndex())};
    for (int entry = 0; entry < options.size(); ++entry)
        store(m_scales, 5 * axis + entry, options.at(entry));
    return options;
}

// Sends the settings of the current page only. False means that a field was refused and the user
// has been told; nothing has been sent in that case.
bool Plot3DDialog::updatePlot()
{
    const QWidget *page = m_tabs->currentWidget();
    if (page == m_barsPage) {
        const std::optional<double> width = numberIn(m_barsWidthBox, tr("bar width"));
        if (!width)
            return false;
        emit updateBars(*width);
    } else if (page == m_pointsPage) {
        return applyPointOptions();
    } else if (page == m_titlePage) {
        emit updateTitle(m_titleBox->text(), m_titleColor, m_titleFont);
    } else if (page == m_colorsPage) {
        // Percent becomes a fraction again: 80 is sent as 0.8.
        emit updateTransparency(m_opacityBox->value() * 0.01);
        emit updateDataColors(m_fromColor, m_toColor);
        emit updateColors(m_meshColor, m_axesColor, m_numColor, m_labelColor, m_bgColor,
                          m_gridColor);
    } else if (page == m_generalPage) {
        applyGeneral();
    } else if (page == m_scalePage) {
        if (!applyScale())
            return false;
    } else if (page == m_axisPage) {
        if (!applyAxis())
            return false;
    }
    // A refused field returns earlier, so its page is not marked as unchanged here.
    m_edited->setUnchanged(page);
    return true;
}

bool Plot3DDialog::applyPointOptions()
{
    // The chosen style decides which fields are read, so a bad number in the fields of another
    // style does not get in the way.
    switch (m_pointStyleBox->currentIndex()) {
    case 0:
        if (const std::optional<double> width = numberIn(m_dotWidthBox, tr("dot width"))) {
            emit updatePoints(*width, m_smoothDotsBox->isChecked());
            return true;
        }
        return false;
    case 1: {
        const std::optional<double> radius = numberIn(m_crossRadiusBox, tr("cross hair radius"));
        // The width is read only after a good radius, so two bad fields give one message and not
        // two. An empty width then stands for either failure, and past the check below both values
        // can be used.
        const std::optional<double> width =
            radius ? numberIn(m_crossWidthBox, tr("line width")) : std::nullopt;
        if (!width)
            return false;
        emit updateCross(*radius, *width, m_smoothCrossBox->isChecked(),
                         m_boxedCrossBox->isChecked());
        return true;
    }
    case 2:
        if (const std::optional<double> width = numberIn(m_coneWidthBox, tr("cone width"))) {
            emit updateCones(*width, m_coneQualityBox->value());
            return true;
        }
        return false;
    // Without a selected style the index is -1: there is nothing to send and nothing to refuse.
    default:
        return true;
    }
}

// Sends the whole page, including values that already went out when their control changed. The
// numbers font is sent from here only, so a newly picked one waits for this call.
void Plot3DDialog::applyGeneral()
{
    emit showColorLegend(m_legendBox->isChecked());
    emit updateMeshLineWidth(m_lineWidthBox->value());
    emit adjustLabels(m_distanceBox->value());
    emit updateResolution(m_resolutionBox->value());
    emit setOrtho(m_orthoBox->isChecked());
    emit setNumbersFont(m_numbersFont);
    emitZoom();
}

// Shared by applyGeneral() and changeZoom(), so both send the overall factor first and then the
// factors of the three axes.
void Plot3DDialog::emitZoom()
{
    emit updateZoom(m_zoomBox->value() * 0.01);
    emit updateScaling(m_axisZoomBoxes[0]->value() * 0.01, m_axisZoomBoxes[1]->value() * 0.01,
                       m_axisZoomBoxes[2]->value() * 0.01);
}

std::optional<double> Plot3DDialog::numberIn(QLineEdit *box, const QString &what)
{
    // Stays empty when the parser throws. A text that cannot be parsed and a result that is
    // infinite or not a number therefore end in the same refusal below, and callers need to check
    // only for an empty value.
    std::optional<double> value;
    try {
        value = MyParser::fieldValue(box->text().toLower());
    } catch (const mu::ParserError &) {
    }
    if (value && std::isfinite(*value))
        return value;
    refuseField(box, this, tr("Input error"), tr("Please enter a number for the %1!").arg(what));
    return std::nullopt;
}

// Leaves the evaluation to readField() and passes it a title, so that the two limits can be told
// apart in an error message.
std::optional<double> Plot3DDialog::limitOf(QLineEdit *box, const QString &errorTitle)
{
    return readField(box, this, errorTitle,
                     [box] { return MyParser::fieldValue(box->text().toLower()); });
}

// Returns the plot's exact limit while the field still shows the text from setScales(); end is 0
// for the start and 1 for the stop. If a limit of 1/3 was given as "0.333333", an untouched field
// yields the full value and not the six digits on show. An edited field, or a dialog without plot
// limits, yields nothing, and the caller reads the field instead.
std::optional<double> Plot3DDialog::plotLimit(int axis, int end, const QLineEdit *box) const
{
    const int index = 2 * axis + end;
    if (index < 0 || index >= m_plotLimits.size()
        || box->text() != shownNumber(m_plotScales.value(5 * axis + end)))
        return std::nullopt;
    return m_plotLimits.at(index);
}

bool Plot3DDialog::applyScale()
{
    const int axis = m_scaleAxes->currentRow();
    const std::optional<double> plotStart = plotLimit(axis, 0, m_fromBox);
    const std::optional<double> plotEnd = plotLimit(axis, 1, m_toBox);
    const std::optional<double> start =
        plotStart ? plotStart : limitOf(m_fromBox, tr("Start limit error"));
    if (!start)
        return false;
    const std::optional<double> end = plotEnd ? plotEnd : limitOf(m_toBox, tr("End limit error"));
    if (!end)
        return false;
    // Written as a negation so that a limit that is not a number is refused along with equal or
    // reversed ones: no comparison with it is true.
    if (!(*start < *end)) {
        refuseField(m_toBox, this, tr("Input error"),
                    tr("Please enter scale limits that satisfy: from < to!"));
        return false;
    }
    // Logarithms of numbers up to 0 do not exist: such an axis cannot be drawn.
    if (m_scaleTypeBox->currentIndex() == 1 && !(*start > 0)) {
        // Testing the start is enough, as the end is known to be greater by now.
        refuseField(m_fromBox, this, tr("Input error"),
                    tr("A logarithmic scale needs limits greater than 0!"));
        return false;
    }
    QStringList options =
        scaleOptions(axis, *start, *end, m_majorsBox->text(), m_minorsBox->text());
    // An untouched limit is sent with as many digits as it takes to read the same number back, so
    // applying the page does not shift that end of the axis. A typed limit keeps the six digits of
    // scaleOptions(): 0.12345678 is sent as 0.123457.
    if (plotStart)
        options[0] = QString::number(*start, 'g', QLocale::FloatingPointShortest);
    if (plotEnd)
        options[1] = QString::number(*end, 'g', QLocale::FloatingPointShortest);
    emit updateScale(axis, options);
    return true;
}

bool Plot3DDialog::applyAxis()
{
    const int axis = m_axisList->currentRow();
    const std::optional<double> major = numberIn(m_majorLengthBox, tr("major ticks length"));
    const std::optional<double> minor =
        major ? numberIn(m_minorLengthBox, tr("minor ticks length")) : std::nullopt;
    // Both lengths are checked before anything is stored or sent, so a refused field leaves the
    // title, font and lengths of the axis as they were. As in applyPointOptions(), the empty
    // second value covers a failure of the first.
    if (!minor)
        return false;
    const QString title = m_axisTitleBox->text();
    store(m_labels, axis, title);
    emit updateLabel(axis, title, axisFont(axis));
    emit updateTickLength(axis, *major, *minor);
    // Stored with a decimal point and without rounding, the form that shownNumber() expects when
    // viewAxisOptions() shows the axis again.
    store(m_tickLengths, 2 * axis, QString::number(*major, 'g', QLocale::FloatingPointShortest));
    store(m_tickLengths, 2 * axis + 1,
          QString::number(*minor, 'g', QLocale::FloatingPointShortest));
    return true;
}

// Runs the same updatePlot() as Apply for the edited pages and closes only if applyEdited()
// reports success. The callback ignores the page it is given, because updatePlot() goes by the
// current tab.
void Plot3DDialog::accept()
{
    if (m_edited->applyEdited([this](QWidget *) { return updatePlot(); }))
        QDialog::accept();
}

// Sends the request and then closes the dialog, without applying any page first.
void Plot3DDialog::worksheet()
{
    emit showWorksheet();
    close();
}

// The new value is not needed, since emitZoom() reads all four boxes. The page test keeps
// setZoom() and setScaling() quiet when they fill the boxes while another page is current. Without
// it, setScaling() could send up to three rounds of factors, the first ones with some axes still
// at their old values.
void Plot3DDialog::changeZoom(double)
{
    if (m_tabs->currentWidget() == m_generalPage)
        emitZoom();
}

// Sends the opacity while the user turns the box on the Colors page. When setTransparency() fills
// the box with another page current, nothing goes out.
void Plot3DDialog::changeTransparency(int val)
{
    if (m_tabs->currentWidget() == m_colorsPage)
        emit updateTransparency(val * 0.01);
}
