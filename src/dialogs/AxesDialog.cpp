/*
 * Edits the scales, grid lines, axes and general look of one layer on four tabs. setGraph() copies
 * the layer's state into per-axis lists and must run before exec(), whose row selections fill the
 * pages. A new list row first passes keepEditsOfRow(), which applies pending edits to the row
 * left, and then the slots that show the new axis. Edits reach the layer through updatePlot(),
 * which serves the current tab, or at once through a control's own slot; axis options all go
 * through applyAxisOptions(). EditedPages keeps track of pages with edits not yet applied, which
 * accept() applies before closing.
 */
#include "dialogs/AxesDialog.h"

#include "dialogs/ApplyOkCancelRow.h"
#include "dialogs/EditedPages.h"
#include "dialogs/FieldInput.h"
#include "dialogs/TableDirectory.h"
#include "plot2d/Graph.h"
#include "plot2d/Grid.h"
#include "plot2d/Plot.h"
#include "plot2d/ScaleDraw.h"
#include "scripting/MyParser.h"
#include "widgets/ColorBox.h"
#include "widgets/ColorButton.h"
#include "widgets/TextFormatButtons.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPen>
#include <QPixmap>
#include <QRadioButton>
#include <QSpinBox>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextEdit>
#include <QTime>
#include <QVBoxLayout>

#include <qwt_scale_div.h>
#include <qwt_scale_engine.h>
#include <qwt_transform.h>

#include <algorithm>
#include <initializer_list>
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

QComboBox *comboBox(const char *name, const QStringList &items)
{
    auto *box = named(new QComboBox, name);
    box->addItems(items);
    return box;
}

//! The line types of grid lines, at the index of their pen style's code in Graph::getPenStyle().
QStringList gridLineTypes()
{
    return {"_____", "- - -", ".....", "_._._", "_.._.."};
}

//! The tick types at their codes.
QStringList tickTypes()
{
    return {AxesDialog::tr("None"), AxesDialog::tr("Out"), AxesDialog::tr("In & Out"),
            AxesDialog::tr("In")};
}

// The text is only marked for translation here, because the table is built before any dialog
// exists; buildAxesPage() translates it and stores the code as the entry's data.
struct LabelType {
    const char *text;
    int code;
};

// Date and time labels stand between dates and column headings: the list is not in the order
// of the codes.
const LabelType labelTypes[] = {
    {QT_TRANSLATE_NOOP("AxesDialog", "Numeric"), Graph::Numeric},
    {QT_TRANSLATE_NOOP("AxesDialog", "Text from table"), Graph::Txt},
    {QT_TRANSLATE_NOOP("AxesDialog", "Day of the week"), Graph::Day},
    {QT_TRANSLATE_NOOP("AxesDialog", "Month"), Graph::Month},
    {QT_TRANSLATE_NOOP("AxesDialog", "Time"), Graph::Time},
    {QT_TRANSLATE_NOOP("AxesDialog", "Date"), Graph::Date},
    {QT_TRANSLATE_NOOP("AxesDialog", "Date & Time"), Graph::DateTime},
    {QT_TRANSLATE_NOOP("AxesDialog", "Column Headings"), Graph::ColHeader}};

// The index of an entry is the format code that the plot reports and showAxis() takes, so the
// order must not change. Entry 0, the automatic format, has no precision to choose.
QStringList numericFormats()
{
    return {AxesDialog::tr("Automatic"), AxesDialog::tr("Decimal: 100.0"),
            AxesDialog::tr("Scientific: 1e2"), AxesDialog::tr("Scientific: 10^2")};
}

//! Today's weekday or month, by \a name of the system's language, in the short form, the long
//! one and the short one's first letter, so that the entries read as examples.
QStringList nameForms(QString (QLocale::*name)(int, QLocale::FormatType) const, int number)
{
    // For weekday 3 in an English locale the result is "Wed", "Wednesday" and "W". The entry's
    // index, not its text, is what refreshFormatInfo() stores.
    const QLocale locale = QLocale::system();
    const QString shortName = (locale.*name)(number, QLocale::ShortFormat);
    return {shortName, (locale.*name)(number, QLocale::LongFormat), shortName.left(1)};
}

//! The patterns offered for labels of \a type: times, dates, or every date with every time.
QStringList datePatterns(int type)
{
    switch (type) {
    case Graph::Time:
        return {"h",           "h ap",  "h AP",      "h:mm", "h:mm ap", "hh:mm", "h:mm:ss",
                "h:mm:ss.zzz", "mm:ss", "mm:ss.zzz", "hmm",  "hmmss",   "hhmmss"};
    case Graph::Date:
        return {"yyyy-MM-dd", "dd.MM.yyyy", "ddd MMMM d yy", "dd/MM/yyyy"};
    // Nine dates with nine times give 81 patterns, grouped by date: "yyyy-MM-dd hh" comes first.
    default: {
        const QStringList dates{"yyyy-MM-dd", "yyyy/MM/dd", "dd/MM/yyyy", "dd/MM/yy", "dd.MM.yyyy",
                                "dd.MM.yy",   "MM/yyyy",    "dd.MM.",     "yyyyMMdd"};
        const QStringList times{"hh",           "hh ap",        "hh:mm",     "hh:mm ap", "hh:mm:ss",
                                "hh:mm:ss.zzz", "hh:mm:ss:zzz", "mm:ss.zzz", "hhmmss"};
        QStringList patterns;
        for (const QString &date : dates) {
            for (const QString &time : times)
                patterns << date + QLatin1Char(' ') + time;
        }
        return patterns;
    }
    }
}

//! The origin that labels of \a type get when their format information has none. The
//! patterns of dates are no toolkit patterns but what stored files hold: the layer reads
//! them back with the same texts.
QString madeUpOrigin(int type)
{
    const QDate first(1, 1, 1);
    switch (type) {
    case Graph::Time:
        // Midnight, written as "00:00:00".
        return QTime(0, 0).toString();
    case Graph::Date:
        return first.toString(QStringLiteral("YYYY-MM-DD"));
    default:
        return QDateTime(first, QTime(0, 0)).toString(QStringLiteral("YYYY-MM-DDTHH:MM:SS"));
    }
}

// The text is the untranslated source, which pictureList() passes to tr(); the picture is a
// resource path.
struct ListRow {
    const char *text;
    const char *picture;
};

//! A list of \a rows with their pictures as icons of the size of \a iconPicture, no wider
//! than its widest text and its icons need.
QListWidget *pictureList(const char *name, const QList<ListRow> &rows, const char *iconPicture)
{
    // A widest text of 60 pixels and icons 40 pixels wide give a list of 60 + 40 + 50 = 150
    // pixels. Texts narrower than 32 pixels count as 32.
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
    // The order matters: list rows are turned into axes by Graph::mapToQwtAxis(), and scaleRow()
    // gives rows in this same order.
    return {{QT_TRANSLATE_NOOP("AxesDialog", "Bottom"), pictures[0]},
            {QT_TRANSLATE_NOOP("AxesDialog", "Left"), pictures[1]},
            {QT_TRANSLATE_NOOP("AxesDialog", "Top"), pictures[2]},
            {QT_TRANSLATE_NOOP("AxesDialog", "Right"), pictures[3]}};
}

//! A group box without title whose grid gives the row below \a rows all the spare height.
QGridLayout *stretchedGrid(QGroupBox *group, int rows)
{
    // Rows count from 0, so a grid of four rows fills 0 to 3 and row 4 is the empty one that
    // stretches.
    auto *grid = new QGridLayout(group);
    grid->setRowStretch(rows, 1);
    return grid;
}

// The step units that time and date axes offer, as the milliseconds or days they hold.
const std::array<double, 4> timeStepUnits{1.0, 1000.0, 60000.0, 3600000.0};
// The factors stand in the order of the entries that updateScale() puts into the unit box: 2 weeks
// are stored as 2 * 7 = 14 days.
const std::array<double, 2> dateStepUnits{1.0, 7.0};

// The copy belongs to the caller, hence the unique_ptr. If the engine has no transformation, the
// cast of null gives null and the scale counts as linear.
bool logarithmic(const QwtScaleEngine *engine)
{
    // The engine hands out a new copy of its transformation at each call.
    const std::unique_ptr<QwtTransform> transform(engine->transformation());
    return dynamic_cast<const QwtLogTransform *>(transform.get()) != nullptr;
}

//! The list row of scale position \a position; -1 for any position but 0..3.
int scaleRow(int position)
{
    // Positions 1 and 2 are swapped against the list: position 1 gives row 2, Top, and position 2
    // gives row 1, Left.
    constexpr std::array<int, 4> rows{0, 2, 1, 3};
    return position >= 0 && position < int(rows.size()) ? rows[position] : -1;
}

} // namespace

// The pages are built before anything refers to them. The tab signal is connected last, since
// adding the first tab already changes the current one and pageChanged() needs m_lastPage to be
// set.
AxesDialog::AxesDialog(QWidget *parent, Qt::WindowFlags fl)
    : QDialog(parent, fl), m_tabs(new QTabWidget)
{
    setWindowTitle(tr("General Plot Options"));

    buildScalePage();
    buildGridPage();
    buildAxesPage();
    buildGeneralPage();

    const ApplyOkCancelRow buttons(this);
    buttons.ok->setDefault(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(buttons.row);
    m_lastPage = m_scalePage;

    // Watching starts once the pages hold all their controls.
    m_edited = new EditedPages(this, m_tabs);
    for (QWidget *page : {m_scalePage, m_gridPage, m_axesPage, m_generalPage})
        m_edited->watch(page);

    connect(buttons.ok, &QPushButton::clicked, this, &AxesDialog::accept);
    connect(buttons.cancel, &QPushButton::clicked, this, &AxesDialog::reject);
    connect(buttons.apply, &QPushButton::clicked, this, &AxesDialog::updatePlot);
    connect(m_tabs, &QTabWidget::currentChanged, this,
            [this](int index) { pageChanged(m_tabs->widget(index)); });
}

// Builds the page for limits, scale type and ticks of the axis chosen in its list. The fields stay
// empty until a row becomes current and updateScale() fills them.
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
    // Step is the initial choice, so the tick count is disabled below to match; the toggled
    // signals that keep the two in step are connected only at the end.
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
    // Editable, as the entries are mere suggestions; another count can be typed, and
    // fillMinorTicksBox() shows stored counts that are not in the list.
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

    // A click applies the whole page, so limits typed but not yet applied go to the layer with it.
    connect(m_invertedBox, &QCheckBox::clicked, this, &AxesDialog::updatePlot);
    // Slots run in the order of their connection. This one must come before updateScale(), which
    // empties the fields and would lose the edits of the row left.
    connect(m_scaleAxesList, &QListWidget::currentRowChanged, this,
            [this] { keepEditsOfRow(m_scaleAxesList, m_scalePage, m_shownScaleRow); });
    connect(m_scaleAxesList, &QListWidget::currentRowChanged, this, &AxesDialog::updateScale);
    // activated() fires for a choice of the user only, so updateScale() can set the type without
    // applying it.
    connect(m_scaleTypeBox, qOverload<int>(&QComboBox::activated), this,
            &AxesDialog::updateMinorTicksList);
    connect(m_stepButton, &QRadioButton::toggled, m_stepEdit, &QWidget::setEnabled);
    connect(m_stepButton, &QRadioButton::toggled, m_stepUnitBox, &QWidget::setEnabled);
    connect(m_majorTicksButton, &QRadioButton::toggled, m_majorTicksBox, &QWidget::setEnabled);
}

// Builds the page for grid lines. The line controls exist once for major and once for minor lines
// and are shared by both directions; showGridOptions() fills them for the direction chosen in the
// list.
void AxesDialog::buildGridPage()
{
    m_gridPage = new QWidget;
    m_gridList = pictureList("gridList",
                             {{QT_TRANSLATE_NOOP("AxesDialog", "Horizontal"), ":/image3.xpm"},
                              {QT_TRANSLATE_NOOP("AxesDialog", "Vertical"), ":/image2.xpm"}},
                             ":/image3.xpm");

    m_majorGridBox = named(new QCheckBox(tr("Major Grids")), "majorGridBox");
    m_majorGridBox->setChecked(true);
    m_minorGridBox = named(new QCheckBox(tr("Minor Grids")), "minorGridBox");
    m_majorPen = {named(new ColorBox, "majorColorBox"), comboBox("majorStyleBox", gridLineTypes()),
                  spinBox("majorWidthBox", 1, 20)};
    m_minorPen = {named(new ColorBox, "minorColorBox"), comboBox("minorStyleBox", gridLineTypes()),
                  spinBox("minorWidthBox", 1, 20)};
    // Fits the unchecked "Minor Grids" box; minorGridEnabled() enables the controls when it gets
    // checked.
    m_minorPen.setEnabled(false);
    m_xAxisBox = comboBox("xAxisBox", {tr("Bottom"), tr("Top")});
    m_yAxisBox = comboBox("yAxisBox", {tr("Left"), tr("Right")});
    m_xZeroLineBox = named(new QCheckBox(tr("X=0")), "xZeroLineBox");
    m_xZeroLineBox->setEnabled(false);
    m_yZeroLineBox = named(new QCheckBox(tr("Y=0")), "yZeroLineBox");

    auto *group = new QGroupBox;
    auto *grid = new QGridLayout(group);
    grid->addWidget(m_majorGridBox, 0, 1);
    grid->addWidget(m_minorGridBox, 0, 2);
    const QList<QPair<QString, QPair<QWidget *, QWidget *>>> rows{
        {tr("Line Color"), {m_majorPen.color, m_minorPen.color}},
        {tr("Line Type"), {m_majorPen.style, m_minorPen.style}},
        {tr("Thickness"), {m_majorPen.width, m_minorPen.width}},
        {tr("Axes"), {m_xAxisBox, m_yAxisBox}},
        {tr("Additional lines"), {m_xZeroLineBox, m_yZeroLineBox}}};
    // Row 0 holds the two check boxes, so entry n stands in grid row n + 1; the five entries end
    // at row 5 and row 6 takes the spare height.
    for (int row = 0; row < rows.size(); ++row) {
        grid->addWidget(new QLabel(rows[row].first), row + 1, 0);
        grid->addWidget(rows[row].second.first, row + 1, 1);
        grid->addWidget(rows[row].second.second, row + 1, 2);
    }
    grid->setRowStretch(6, 1);
    grid->setColumnStretch(4, 1);

    auto *layout = new QHBoxLayout(m_gridPage);
    layout->addWidget(m_gridList);
    layout->addWidget(group);
    m_tabs->addTab(m_gridPage, tr("Grid"));

    connect(m_gridList, &QListWidget::currentRowChanged, this, &AxesDialog::showGridOptions);
    connect(m_majorGridBox, &QCheckBox::toggled, this, &AxesDialog::majorGridEnabled);
    connect(m_minorGridBox, &QCheckBox::toggled, this, &AxesDialog::minorGridEnabled);
    // The loop works on copies, which is enough because they hold pointers to the same widgets.
    // Unlike activated(), valueChanged() of the width also fires when the program sets the value,
    // which is why showGridOptions() blocks it.
    for (const GridPenControls &pen : {m_majorPen, m_minorPen}) {
        connect(pen.color, qOverload<int>(&QComboBox::activated), this, &AxesDialog::updateGrid);
        connect(pen.style, qOverload<int>(&QComboBox::activated), this, &AxesDialog::updateGrid);
        connect(pen.width, qOverload<int>(&QSpinBox::valueChanged), this, &AxesDialog::updateGrid);
    }
    // Every change of the page applies at once, the axes the grid follows too.
    connect(m_xAxisBox, qOverload<int>(&QComboBox::activated), this, &AxesDialog::updateGrid);
    connect(m_yAxisBox, qOverload<int>(&QComboBox::activated), this, &AxesDialog::updateGrid);
    connect(m_xZeroLineBox, &QCheckBox::clicked, this, &AxesDialog::updatePlot);
    connect(m_yZeroLineBox, &QCheckBox::clicked, this, &AxesDialog::updatePlot);
}

// Builds the page for one axis: title, label type, fonts, colours, ticks and tick labels. Many of
// its controls apply at once through their own slots, while a title or formula waits for Apply or
// for the next control that applies.
void AxesDialog::buildAxesPage()
{
    m_axesPage = new QWidget;
    m_axesList = pictureList(
        "axesList", axisRows({":/image4.xpm", ":/image5.xpm", ":/image6.xpm", ":/image7.xpm"}),
        ":/image6.xpm");
    m_axesList->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    const int threeLines = 3 * fontMetrics().lineSpacing();

    m_showAxisBox = named(new QCheckBox(tr("Show")), "showAxisBox");
    m_showAxisBox->setChecked(true);
    m_titleGroup = named(new QGroupBox(tr("Title")), "titleGroup");
    m_titleEdit = named(new QTextEdit, "titleEdit");
    m_titleEdit->setMaximumHeight(threeLines);
    m_titleFontButton = named(new QPushButton(tr("&Font")), "titleFontButton");
    auto *formatButtons = new TextFormatButtons(m_titleEdit);
    formatButtons->toggleCurveButton(false);
    // The title field gets no wider than the row of buttons below it.
    m_titleEdit->setMaximumWidth(m_titleFontButton->sizeHint().width()
                                 + formatButtons->sizeHint().width());
    auto *titleButtons = new QHBoxLayout;
    titleButtons->setContentsMargins(0, 0, 0, 0);
    titleButtons->setSpacing(2);
    titleButtons->addWidget(m_titleFontButton);
    titleButtons->addWidget(formatButtons);
    titleButtons->addStretch();
    auto *title = new QVBoxLayout(m_titleGroup);
    title->setSpacing(2);
    title->addWidget(m_titleEdit);
    title->addLayout(titleButtons);
    auto *firstRow = new QHBoxLayout;
    firstRow->addWidget(m_showAxisBox);
    firstRow->addWidget(m_titleGroup);

    m_labelTypeBox = named(new QComboBox, "labelTypeBox");
    // The code travels as item data, so currentLabelType() and setAxisType() do not depend on the
    // order of the entries.
    for (const LabelType &type : labelTypes)
        m_labelTypeBox->addItem(tr(type.text), type.code);
    m_axisFontButton = named(new QPushButton(tr("Axis &Font")), "axisFontButton");
    m_axisColorButton = named(new ColorButton, "axisColorButton");
    m_majorTicksTypeBox = comboBox("majorTicksTypeBox", tickTypes());
    m_minorTicksTypeBox = comboBox("minorTicksTypeBox", tickTypes());
    m_standoffBox = spinBox("standoffBox", 0, 1000);
    auto *axisGroup = new QGroupBox;
    QGridLayout *axis = stretchedGrid(axisGroup, 6);
    const QList<QPair<QString, QWidget *>> axisRows{{tr("Type"), m_labelTypeBox},
                                                    {tr("Font"), m_axisFontButton},
                                                    {tr("Color"), m_axisColorButton},
                                                    {tr("Major Ticks"), m_majorTicksTypeBox},
                                                    {tr("Minor Ticks"), m_minorTicksTypeBox},
                                                    {tr("Stand-off"), m_standoffBox}};
    for (int row = 0; row < axisRows.size(); ++row) {
        axis->addWidget(new QLabel(axisRows[row].first), row, 0);
        axis->addWidget(axisRows[row].second, row, 1);
    }

    m_showLabelsGroup = named(new QGroupBox(tr("Show Labels")), "showLabelsGroup");
    m_showLabelsGroup->setCheckable(true);
    m_showLabelsGroup->setChecked(true);
    m_columnLabel = new QLabel(tr("Column"));
    m_columnBox = named(new QComboBox, "columnBox");
    m_tableLabel = new QLabel(tr("Table"));
    m_tableBox = named(new QComboBox, "tableBox");
    m_formatLabel = new QLabel(tr("Format"));
    m_formatBox = named(new QComboBox, "formatBox");
    m_precisionLabel = new QLabel(tr("Precision"));
    m_precisionBox = spinBox("precisionBox", 0, 10);
    m_angleBox = spinBox("angleBox", -90, 90);
    m_angleBox->setSingleStep(5);
    m_labelsColorButton = named(new ColorButton, "labelsColorButton");
    m_formulaBox = named(new QCheckBox(tr("For&mula")), "formulaBox");
    m_formulaEdit = named(new QTextEdit, "formulaEdit");
    m_formulaEdit->setMaximumHeight(threeLines);
    // Hidden until a formula exists or its box is checked; see showAxisFormula() and
    // showFormulaBox().
    m_formulaEdit->hide();
    QGridLayout *labels = stretchedGrid(m_showLabelsGroup, 7);
    const QList<QPair<QWidget *, QWidget *>> labelRows{
        {m_columnLabel, m_columnBox},          {m_tableLabel, m_tableBox},
        {m_formatLabel, m_formatBox},          {m_precisionLabel, m_precisionBox},
        {new QLabel(tr("Angle")), m_angleBox}, {new QLabel(tr("Color")), m_labelsColorButton},
        {m_formulaBox, m_formulaEdit}};
    for (int row = 0; row < labelRows.size(); ++row) {
        labels->addWidget(labelRows[row].first, row, 0);
        labels->addWidget(labelRows[row].second, row, 1);
    }
    auto *secondRow = new QHBoxLayout;
    secondRow->addWidget(axisGroup);
    secondRow->addWidget(m_showLabelsGroup);

    auto *options = new QVBoxLayout;
    options->addLayout(firstRow);
    options->addLayout(secondRow);
    options->addStretch();
    auto *layout = new QHBoxLayout(m_axesPage);
    layout->addWidget(m_axesList);
    layout->addLayout(options);
    m_tabs->addTab(m_axesPage, tr("Axis"));

    // A row change runs these in this order: the label type comes before the stand-off,
    // which comes before the numeric format.
    connect(m_titleFontButton, &QPushButton::clicked, this, &AxesDialog::customAxisLabelFont);
    // Connected ahead of the slots below, so that pending edits reach the axis left before its
    // controls are overwritten.
    connect(m_axesList, &QListWidget::currentRowChanged, this,
            [this] { keepEditsOfRow(m_axesList, m_axesPage, m_shownAxisRow); });
    for (void (AxesDialog::*rowSlot)(int) :
         {&AxesDialog::updateShowBox, &AxesDialog::updateAxisColor, &AxesDialog::updateTitleBox,
          &AxesDialog::setTicksType, &AxesDialog::setAxisType, &AxesDialog::setBaselineDist,
          &AxesDialog::updateLabelsFormat})
        connect(m_axesList, &QListWidget::currentRowChanged, this, rowSlot);
    // Filling the controls is no edit by the user, so the page is marked unchanged after the last
    // slot has filled it.
    connect(m_axesList, &QListWidget::currentRowChanged, this,
            [this] { m_edited->setUnchanged(m_axesPage); });
    // clicked() and not toggled(): updateShowBox() sets this box for each new axis, and that must
    // not count as a change of the labels.
    connect(m_showLabelsGroup, &QGroupBox::clicked, this, &AxesDialog::updateTickLabelsList);
    connect(m_axisColorButton, &ColorButton::clicked, this, &AxesDialog::pickAxisColor);
    connect(m_labelsColorButton, &ColorButton::clicked, this, &AxesDialog::pickAxisNumColor);
    connect(m_formulaBox, &QCheckBox::clicked, this, &AxesDialog::showFormulaBox);
    connect(m_majorTicksTypeBox, qOverload<int>(&QComboBox::activated), this,
            &AxesDialog::updateMajTicksType);
    connect(m_minorTicksTypeBox, qOverload<int>(&QComboBox::activated), this,
            &AxesDialog::updateMinTicksType);
    connect(m_showAxisBox, &QCheckBox::clicked, this, &AxesDialog::showAxis);
    connect(m_formatBox, qOverload<int>(&QComboBox::activated), this,
            &AxesDialog::setLabelsNumericFormat);
    connect(m_axisFontButton, &QPushButton::clicked, this, &AxesDialog::customAxisFont);
    // This signal also fires for values set by the program; setBaselineDist() blocks it for that
    // reason.
    connect(m_standoffBox, qOverload<int>(&QSpinBox::valueChanged), this,
            &AxesDialog::changeBaselineDist);
    connect(m_labelTypeBox, qOverload<int>(&QComboBox::activated), this,
            &AxesDialog::showAxisFormatOptions);
    connect(m_precisionBox, qOverload<int>(&QSpinBox::valueChanged), this,
            &AxesDialog::setLabelsNumericFormat);
}

// Builds the page for settings that the whole layer shares. It has no axis list, so setGraph()
// fills it once and its slots write straight to the layer.
void AxesDialog::buildGeneralPage()
{
    m_generalPage = new QWidget;

    m_frameGroup = named(new QGroupBox(tr("Canvas frame")), "frameGroup");
    m_frameGroup->setCheckable(true);
    m_frameColorButton = named(new ColorButton, "frameColorButton");
    m_frameWidthBox = named(new QSpinBox, "frameWidthBox");
    // A frame has at least width 1; to have none, the group is unchecked.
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
    // The two lengths bound each other: a typed length counts once it is typed whole, so that
    // the first digit of "15" does not cut the minor length down to 1.
    m_majorTicksLengthBox->setKeyboardTracking(false);
    m_minorTicksLengthBox->setKeyboardTracking(false);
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

// Does nothing unless the dialog's parent is a TableDirectory and a layer is given; the other
// methods then find no layer and leave the plot alone. The boxes for tables and columns are
// appended to, so the method is meant to be called once for a dialog.
void AxesDialog::setGraph(Graph *g)
{
    const auto *directory = dynamic_cast<const TableDirectory *>(parentWidget());
    if (!directory || !g)
        return;
    m_graph = g;
    const Plot *plot = g->plotWidget();
    tableNames = directory->projectTableNames();
    m_tableBox->addItems(tableNames);
    m_columnBox->addItems(directory->columnsList());

    // axisShown and axisFonts are indexed by list row, while the lists copied below are indexed by
    // Qwt axis. Bottom is row 0 but axis 2, so the two kinds of index must not be mixed.
    for (int row = 0; row < axisCount; ++row) {
        const int axis = Graph::mapToQwtAxis(row);
        axisShown[row] = plot->axisEnabled(axis);
        axisFonts[row] = plot->axisFont(axis);
    }
    majorTicksTypes = plot->getMajorTicksType();
    minorTicksTypes = plot->getMinorTicksType();
    labelsFormatInfo = g->axesLabelsFormatInfo();
    // The title of the first row, Bottom, is shown already; the list itself has no current row
    // before exec().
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

    // The grid list may have no current row yet. The zero lines and the axes the grid follows are
    // shown even then, the pens once a row is chosen.
    showGridOptions(m_gridList->currentRow());
}

// Unlike QDialog::exec(), this returns at once: it opens the dialog as modal and gives 0 whatever
// the user does later. The dialog therefore has to outlive the call. Making row 0 current in each
// list fires the signals that fill the pages, so setGraph() must have run.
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

// Works on the current tab, so the page has to be chosen first; on the Grid and General pages it
// does nothing. Position 2 selects Left, and a position outside 0 to 3 leaves no row selected.
void AxesDialog::setCurrentScale(int position)
{
    const int row = scaleRow(position);
    if (m_tabs->currentWidget() == m_scalePage)
        m_scaleAxesList->setCurrentRow(row);
    else if (m_tabs->currentWidget() == m_axesPage)
        m_axesList->setCurrentRow(row);
}

// Callers take a negative result as "no axis", the case before a row is chosen.
int AxesDialog::mapToQwtAxisId() const
{
    return Graph::mapToQwtAxis(m_axesList->currentRow());
}

// Carries the chosen axis between the Scale and the Axis page. m_lastPage remembers only these
// two: going from Scale by way of Grid to Axis still finds the Scale page there and takes over its
// row.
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

// Applies the page in front. False means that a field was refused; the page then stays marked as
// edited, so its input is neither lost nor taken as applied. The grid and the general settings
// have nothing to refuse.
bool AxesDialog::updatePlot()
{
    QWidget *page = m_tabs->currentWidget();
    bool applied = true;
    if (page == m_scalePage)
        applied = applyScale();
    else if (page == m_axesPage)
        applied = applyAxis();
    else if (page == m_gridPage)
        updateGrid();
    else if (page == m_generalPage)
        applyGeneral();
    if (applied)
        m_edited->setUnchanged(page);
    return applied;
}

// The dialog closes only if no edited page was refused. updatePlot() finds the page by the current
// tab and not by the argument of the callback.
void AxesDialog::accept()
{
    if (m_edited->applyEdited([this](QWidget *) { return updatePlot(); }))
        QDialog::accept();
}

// With Bottom edited and Left clicked, the list is already at row 1 when this runs. It goes back
// to row 0, because applyScale() and applyAxis() take their axis from the current row, applies the
// edits there and returns to row 1. A negative shownRow means that no row has been shown yet, so
// there is nothing to keep.
void AxesDialog::keepEditsOfRow(QListWidget *list, QWidget *page, int &shownRow)
{
    const int row = list->currentRow();
    if (m_edited->isEdited(page) && shownRow >= 0 && shownRow != row) {
        {
            // Without the blocker, stepping back would run the slots of the list again and
            // overwrite the very edits to be applied.
            const QSignalBlocker blocker(list);
            list->setCurrentRow(shownRow);
        }
        // A refusal has told the user; the list goes on to the row chosen.
        if (page == m_scalePage ? applyScale() : applyAxis())
            m_edited->setUnchanged(page);
        // Blocked again: the signal that led here is still being delivered, and the slots after
        // this one show the chosen row anyway.
        const QSignalBlocker blocker(list);
        list->setCurrentRow(row);
    }
    // Remembered even without edits, since the next change of row needs to know which axis the
    // controls belong to.
    shownRow = row;
}

// Scale page

void AxesDialog::updateScale()
{
    // Everything is emptied first, so that without a layer or a row no values of another axis
    // remain.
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
    // An inverted axis can have its bounds in falling order. Bounds of 10 and 0 are shown as From
    // 0 and To 10, and the direction appears in the "Inverted" box alone.
    const double lower = division.lowerBound();
    const double upper = division.upperBound();
    m_fromEdit->setText(QString::number(std::min(lower, upper), 'g', 6));
    m_toEdit->setText(QString::number(std::max(lower, upper), 'g', 6));
    // A step of 0 means that the axis is divided by a number of major ticks instead; applyScale()
    // writes the same 0 back for that choice.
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
    // Set directly as well, because a button that was checked before sends no toggled signal.
    m_stepEdit->setEnabled(!byCount);
    m_stepUnitBox->setEnabled(!byCount);
    m_majorTicksBox->setEnabled(byCount);

    const QwtScaleEngine *engine = plot->axisScaleEngine(axis);
    m_invertedBox->setChecked(engine->testAttribute(QwtScaleEngine::Inverted));
    const bool log = logarithmic(engine);
    m_scaleTypeBox->setCurrentIndex(log ? 1 : 0);
    fillMinorTicksBox(log);
    // The values just shown are the layer's own and must not count as edits.
    m_edited->setUnchanged(m_scalePage);
}

// Offers counts that suit the scale type and then writes the axis's stored limit into the edit
// field, whether or not the list has it: a stored 5 is shown as 5.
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

// Applies a newly chosen scale type at once. While m_typeSwitch is set, applyScale() lets limits
// at or below 0 pass for a logarithmic scale, because the user has had no chance to change them
// yet. It must be cleared right after, or a later Apply would skip that check.
void AxesDialog::updateMinorTicksList(int type)
{
    m_typeSwitch = true;
    const bool applied = updatePlot();
    m_typeSwitch = false;
    // The page shows what the layer took, the positive part of its data perhaps.
    if (applied)
        updateScale();
    else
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

// The text goes through MyParser and not through a plain number conversion, so that constants can
// be typed by name. After false the value is not to be used; the callers stop there.
bool AxesDialog::readValue(QLineEdit *field, const QString &title, double &value) const
{
    // Lower case, so that "PI" reads as pi.
    return readField(
        field, nullptr, title, [field] { return MyParser::constantValue(field->text().toLower()); },
        &value);
}

// All fields are read and checked before the one call that changes the layer, so a refused entry
// leaves the axis as it was. Without a layer or an axis there is nothing to refuse, and true keeps
// the dialog from being held open.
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
    const bool logarithmic = m_scaleTypeBox->currentIndex() == 1;
    // 0 and below have no place on a logarithmic scale.
    const auto placed = [this, logarithmic](QLineEdit *field, double value, const QString &title) {
        // The check is for logarithmic scales alone and is left out during a type switch.
        if (!logarithmic || m_typeSwitch || value > 0.0)
            return true;
        refuseField(field, nullptr, title,
                    field == m_fromEdit
                        ? tr("The From value of a logarithmic scale must be above 0!")
                        : tr("The To value of a logarithmic scale must be above 0!"));
        return false;
    };
    if (!placed(m_fromEdit, start, tr("Start limit error"))
        || !placed(m_toEdit, end, tr("End limit error")))
        return false;
    // A scale just made logarithmic over limits at or below 0 takes the data's instead.
    if (!(start < end) && !(logarithmic && m_typeSwitch && !(qMin(start, end) > 0.0))) {
        // The negated comparison also catches a limit that is not a number. On a linear scale 5 to
        // 5 and 10 to 0 both end here; a falling axis is made with the "Inverted" box.
        refuseField(m_toEdit, nullptr, tr("Input error"),
                    tr("Please enter scale limits that satisfy: from < to!"));
        return false;
    }
    // Stays 0 when "Major Ticks" is chosen, which tells setScale() to go by the count.
    double step = 0.0;
    if (m_stepButton->isChecked()) {
        if (!readValue(m_stepEdit, tr("Step input error"), step))
            return false;
        // Not a number is no step either: the scale engine could not divide by it.
        if (!(step > 0.0)) {
            refuseField(m_stepEdit, nullptr, tr("Step input error"),
                        tr("Please enter a positive step value!"));
            return false;
        }
        // An axis without step units has an empty box with index -1, which is raised to 0 here.
        const int unit = std::max(0, m_stepUnitBox->currentIndex());
        switch (labelsTypes.value(axis)) {
        case Graph::Time:
            // A step of 2 with "min." chosen becomes 2 * 60000 = 120000 milliseconds. The index is
            // held within the table.
            step *= timeStepUnits.at(std::min<size_t>(unit, timeStepUnits.size() - 1));
            break;
        case Graph::Date:
            step *= dateStepUnits.at(std::min<size_t>(unit, dateStepUnits.size() - 1));
            break;
        default:
            break;
        }
    }
    // A minor tick text that is no whole number counts as 0.
    m_graph->setScale(axis, start, end, step, m_majorTicksBox->value(),
                      m_minorTicksBox->currentText().toInt(), m_scaleTypeBox->currentIndex(),
                      m_invertedBox->isChecked());
    m_graph->notifyChanges();
    return true;
}

// General page

bool AxesDialog::generalPageCurrent() const
{
    // The slots of this page that hang on toggled or valueChanged signals ask this first, as those
    // signals fire for values set by the program too.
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

// True only for a new colour, which the button then shows. A cancelled dialog gives an invalid
// colour, and that or the same colour returns false, so callers leave the layer alone.
bool AxesDialog::pickColor(ColorButton *button)
{
    const QColor color = QColorDialog::getColor(button->color(), this);
    if (!color.isValid() || color == button->color())
        return false;
    button->setColor(color);
    return true;
}

// Needs no test for the current page: the button is never clicked by the program, only by a user
// who sees it.
void AxesDialog::pickCanvasFrameColor()
{
    if (pickColor(m_frameColorButton) && m_graph)
        m_graph->drawCanvasFrame(m_frameGroup->isChecked(), m_frameWidthBox->value(),
                                 m_frameColorButton->color());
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

// The new major length becomes the upper bound of the minor one. If the minor box holds 12 and the
// major length is set to 9, setMaximum() cuts the minor value to 9, and that change runs
// changeMinorTicksLength(), which applies 9 for both.
void AxesDialog::changeMajorTicksLength(int major)
{
    if (!generalPageCurrent())
        return;
    m_graph->changeTicksLength(m_minorTicksLengthBox->value(), major);
    m_minorTicksLengthBox->setMaximum(major);
}

// The counterpart of changeMajorTicksLength(): the minor length becomes the lower bound of the
// major one.
void AxesDialog::changeMinorTicksLength(int minor)
{
    if (!generalPageCurrent())
        return;
    m_graph->changeTicksLength(minor, m_majorTicksLengthBox->value());
    m_majorTicksLengthBox->setMinimum(minor);
}

// Writes every setting of the page, also those its slots have applied before, so Apply and OK do
// not depend on which signals fired.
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

// Grid page

void AxesDialog::GridPenControls::show(const QPen &pen) const
{
    // A pen without a line has no entry.
    style->setCurrentIndex(int(pen.style()) - 1);
    color->setColor(pen.color());
    width->setValue(pen.width());
}

// The way back from show(): a dashed pen has Qt's style code 2, is shown at index 1 and is turned
// back into its style by that index.
QPen AxesDialog::GridPenControls::pen() const
{
    return QPen(QBrush(color->color()), width->value(), Graph::getPenStyle(style->currentIndex()));
}

// Const, since it changes the widgets and not the pointers kept here.
void AxesDialog::GridPenControls::setEnabled(bool on) const
{
    color->setEnabled(on);
    style->setEnabled(on);
    width->setEnabled(on);
}

void AxesDialog::showGridOptions(int row)
{
    const Grid *grid = m_graph ? m_graph->plotWidget()->grid() : nullptr;
    if (!grid)
        return;
    // Showing the other direction's lines writes nothing to the grid: a width shown before the
    // other pen of that row would otherwise give it the pen of the row left.
    const QSignalBlocker majorGridBlocker(m_majorGridBox);
    const QSignalBlocker minorGridBlocker(m_minorGridBox);
    const QSignalBlocker majorWidthBlocker(m_majorPen.width);
    const QSignalBlocker minorWidthBlocker(m_minorPen.width);
    // Any other row, such as -1 before exec(), leaves the direction's own controls untouched.
    if (row == 0 || row == 1) {
        // Vertical lines stand at positions of the X axis, so they use the grid's X settings, the
        // X=0 line and the choice between Bottom and Top.
        const bool vertical = row == 1;
        m_majorGridBox->setChecked(vertical ? grid->xEnabled() : grid->yEnabled());
        m_minorGridBox->setChecked(vertical ? grid->xMinEnabled() : grid->yMinEnabled());
        m_xZeroLineBox->setEnabled(vertical);
        m_yZeroLineBox->setEnabled(!vertical);
        m_xAxisBox->setEnabled(vertical);
        m_yAxisBox->setEnabled(!vertical);
        m_majorPen.show(vertical ? grid->majorPen() : grid->majPenY());
        m_minorPen.show(vertical ? grid->minorPen() : grid->minPenY());
    }
    // The blocked check boxes do not run majorGridEnabled() and minorGridEnabled(), so their pens
    // are enabled or disabled here.
    m_majorPen.setEnabled(m_majorGridBox->isChecked());
    m_minorPen.setEnabled(m_minorGridBox->isChecked());
    // Qwt numbers Left 0, Right 1, Bottom 2 and Top 3. Subtracting xBottom gives index 0 for
    // Bottom and 1 for Top; the Y axes need no shift. updateGrid() adds it back.
    m_xAxisBox->setCurrentIndex(grid->xAxis() - QwtPlot::xBottom);
    m_yAxisBox->setCurrentIndex(grid->yAxis());
    m_xZeroLineBox->setChecked(grid->xZeroLineEnabled());
    m_yZeroLineBox->setChecked(grid->yZeroLineEnabled());
    m_edited->setUnchanged(m_gridPage);
}

// The slot also runs while another tab is in front; updateGrid() then returns before it touches
// the grid.
void AxesDialog::majorGridEnabled(bool on)
{
    m_majorPen.setEnabled(on);
    updateGrid();
}

void AxesDialog::minorGridEnabled(bool on)
{
    m_minorPen.setEnabled(on);
    updateGrid();
}

void AxesDialog::updateGrid()
{
    // The controls are taken as the user's wish only while their page is in front.
    if (!m_graph || m_tabs->currentWidget() != m_gridPage)
        return;
    Plot *plot = m_graph->plotWidget();
    Grid *grid = plot->grid();
    if (!grid)
        return;
    // Check boxes and pens are written for the chosen direction only, as the shared controls show
    // nothing of the other one. Zero lines and axes have controls of their own and are written for
    // both.
    if (m_gridList->currentRow() == 1) {
        grid->enableX(m_majorGridBox->isChecked());
        grid->enableXMin(m_minorGridBox->isChecked());
        grid->setMajorPen(m_majorPen.pen());
        grid->setMinorPen(m_minorPen.pen());
    } else {
        grid->enableY(m_majorGridBox->isChecked());
        grid->enableYMin(m_minorGridBox->isChecked());
        grid->setMajPenY(m_majorPen.pen());
        grid->setMinPenY(m_minorPen.pen());
    }
    grid->enableZeroLineX(m_xZeroLineBox->isChecked());
    grid->enableZeroLineY(m_yZeroLineBox->isChecked());
    grid->setAxes(m_xAxisBox->currentIndex() + QwtPlot::xBottom, m_yAxisBox->currentIndex());
    // The grid's setters change its settings only; the replot makes them visible.
    plot->replot();
    m_graph->notifyChanges();
}

// Axis page

int AxesDialog::currentLabelType() const
{
    // The code from the item data, as the list is not in the order of the codes; 0 when no entry
    // is current.
    return m_labelTypeBox->currentData().toInt();
}

// Collects what the Axis page shows into one set, by position, so the values must stay in the
// order of the struct's fields. The format information comes from labelsFormatInfo and not from
// the controls: after a change of pattern, column or table, refreshFormatInfo() has to run first.
AxesDialog::AxisOptions AxesDialog::currentAxisOptions() const
{
    const int axis = mapToQwtAxisId();
    return {axis,
            currentLabelType(),
            labelsFormatInfo.value(axis),
            m_showAxisBox->isChecked(),
            m_majorTicksTypeBox->currentIndex(),
            m_minorTicksTypeBox->currentIndex(),
            m_showLabelsGroup->isChecked(),
            m_axisColorButton->color(),
            m_formatBox->currentIndex(),
            m_precisionBox->value(),
            m_angleBox->value(),
            m_standoffBox->value(),
            m_formulaBox->isChecked() ? m_formulaEdit->toPlainText() : QString(),
            m_labelsColorButton->color()};
}

// The one place where axis options reach the layer. Labels from a text column or from column
// headings need their worksheet; if the format information names none that is found, nothing is
// applied. Other label types go on without a worksheet.
void AxesDialog::applyAxisOptions(const AxisOptions &options)
{
    const auto *directory = dynamic_cast<const TableDirectory *>(parentWidget());
    if (!directory || !m_graph || options.axis < 0)
        return;
    Table *table = directory->table(options.formatInfo);
    if (!table && (options.type == Graph::Txt || options.type == Graph::ColHeader))
        return;
    m_graph->showAxis(options.axis, options.type, options.formatInfo, table, options.axisOn,
                      options.majTicksType, options.minTicksType, options.labelsOn,
                      options.axisColor, options.format, options.prec, options.rotation,
                      options.baselineDist, options.formula, options.labelsColor);
}

// Covers what depends on "Show" alone. Format, angle and precision also depend on the labels being
// shown, so callers set those themselves.
void AxesDialog::enableShownAxisControls(bool on)
{
    for (QWidget *control : std::initializer_list<QWidget *>{
             m_titleEdit, m_axisColorButton, m_labelsColorButton, m_axisFontButton,
             m_showLabelsGroup, m_majorTicksTypeBox, m_minorTicksTypeBox, m_labelTypeBox,
             m_standoffBox, m_titleGroup})
        control->setEnabled(on);
}

// The first slot for a new row that fills controls. Whether the axis is shown is looked up by list
// row, whether its labels are shown by axis.
void AxesDialog::updateShowBox(int row)
{
    const int axis = Graph::mapToQwtAxis(row);
    if (axis >= 0) {
        const bool shown = axisShown[row];
        const bool labels = tickLabelsShown.value(axis).toInt() != 0;
        m_showAxisBox->setChecked(shown);
        m_showLabelsGroup->setChecked(labels);
        m_formatBox->setEnabled(labels && shown);
        // Only horizontal axes have a label angle, each with its own remembered value. For Left
        // and Right the box is disabled and shows 0.
        if (axis == QwtPlot::xBottom || axis == QwtPlot::xTop) {
            m_angleBox->setEnabled(labels && shown);
            m_angleBox->setValue(axis == QwtPlot::xBottom ? bottomLabelsAngle : topLabelsAngle);
        } else {
            m_angleBox->setEnabled(false);
            m_angleBox->setValue(0);
        }
    }
    // Runs after the check box is set, since it passes on that box's new state.
    enableShownAxisControls(m_showAxisBox->isChecked());
}

void AxesDialog::updateAxisColor(int)
{
    const int axis = mapToQwtAxisId();
    if (!m_graph || axis < 0)
        return;
    m_axisColorButton->setColor(m_graph->axisColor(axis));
    m_labelsColorButton->setColor(m_graph->axisNumbersColor(axis));
}

// Takes the row as an argument, as setGraph() calls it before the list has a current one.
void AxesDialog::updateTitleBox(int row)
{
    const int axis = Graph::mapToQwtAxis(row);
    if (m_graph && axis >= 0)
        m_titleEdit->setPlainText(m_graph->axisTitle(axis));
}

// Setting an index sends no activated() signal, so nothing is applied to the axis just shown.
void AxesDialog::setTicksType(int)
{
    const int axis = mapToQwtAxisId();
    m_majorTicksTypeBox->setCurrentIndex(majorTicksTypes.value(axis));
    m_minorTicksTypeBox->setCurrentIndex(minorTicksTypes.value(axis));
}

void AxesDialog::setBaselineDist(int)
{
    // The stand-off shown is the layer's own: showing it applies nothing, which would hand the
    // new axis the numeric format still shown of the axis left.
    const QSignalBlocker blocker(m_standoffBox);
    m_standoffBox->setValue(axesBaselines.value(mapToQwtAxisId()));
}

void AxesDialog::showAxis()
{
    const bool on = m_showAxisBox->isChecked();
    enableShownAxisControls(on);
    const int row = m_axesList->currentRow();
    const int axis = Graph::mapToQwtAxis(row);
    if (axis < 0)
        return;
    // Remembered for updateShowBox(), which restores the state when the user comes back to this
    // axis.
    axisShown[row] = on;
    // Format, column and formula make sense only when both the axis and its tick labels are shown.
    const bool labels = tickLabelsShown.value(axis) == QLatin1String("1") && on;
    for (QWidget *control :
         std::initializer_list<QWidget *>{m_formatBox, m_columnBox, m_formulaBox, m_formulaEdit})
        control->setEnabled(labels);
    m_angleBox->setEnabled(labels && (axis == QwtPlot::xBottom || axis == QwtPlot::xTop));
    // Format 0 is the automatic one, which takes no precision.
    m_precisionBox->setEnabled(labels && m_formatBox->currentIndex() != 0);
    applyAxisOptions(currentAxisOptions());
}

void AxesDialog::customAxisFont()
{
    const int row = m_axesList->currentRow();
    const int axis = Graph::mapToQwtAxis(row);
    if (!m_graph || axis < 0)
        return;
    bool ok = false;
    // A cancelled dialog gives back the font it started from.
    const QFont font = QFontDialog::getFont(&ok, axisFonts[row], this);
    // The next font dialog for this axis starts from the remembered font.
    if (ok)
        axisFonts[row] = font;
    m_graph->setAxisFont(axis, font);
}

// The current title font is asked from the layer each time, so unlike the axis fonts it needs no
// copy here.
void AxesDialog::customAxisLabelFont()
{
    const int axis = mapToQwtAxisId();
    if (!m_graph || axis < 0)
        return;
    const QFont current = m_graph->axisTitleFont(axis);
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, current, this);
    if (ok && font != current)
        m_graph->setAxisTitleFont(axis, font);
}

// A new colour is applied together with all the other options the page shows, since
// applyAxisOptions() takes the set as a whole.
void AxesDialog::pickAxisColor()
{
    if (pickColor(m_axisColorButton))
        applyAxisOptions(currentAxisOptions());
}

void AxesDialog::pickAxisNumColor()
{
    if (pickColor(m_labelsColorButton))
        applyAxisOptions(currentAxisOptions());
}

void AxesDialog::updateMajTicksType(int)
{
    applyTicksType(m_majorTicksTypeBox, majorTicksTypes);
}

void AxesDialog::updateMinTicksType(int)
{
    applyTicksType(m_minorTicksTypeBox, minorTicksTypes);
}

// Shared by major and minor ticks; the list passed in is the one that setTicksType() reads for the
// next row. Choosing the type the axis already has ends here without redrawing.
void AxesDialog::applyTicksType(const QComboBox *box, QList<int> &types)
{
    const int axis = mapToQwtAxisId();
    const int type = box->currentIndex();
    if (axis < 0 || axis >= types.size() || type == types.at(axis))
        return;
    types[axis] = type;
    applyAxisOptions(currentAxisOptions());
}

// Applies at once while the box is turned. A title typed but not yet applied goes to the layer
// along with it.
void AxesDialog::changeBaselineDist(int value)
{
    const int axis = mapToQwtAxisId();
    if (!m_graph || axis < 0 || axis >= axesBaselines.size())
        return;
    axesBaselines[axis] = value;
    if (m_titleEdit->toPlainText() != m_graph->axisTitle(axis))
        m_graph->setAxisTitle(axis, m_titleEdit->toPlainText());
    applyAxisOptions(currentAxisOptions());
}

void AxesDialog::updateTickLabelsList(bool on)
{
    const int axis = mapToQwtAxisId();
    if (axis < 0 || axis >= tickLabelsShown.size())
        return;
    if (axis == QwtPlot::xBottom || axis == QwtPlot::xTop)
        m_angleBox->setEnabled(on);
    m_precisionBox->setEnabled(on && m_formatBox->currentIndex() != 0);
    // The states are kept as the texts "1" and "0", as the layer gives them.
    const QString shown = QString::number(int(on));
    if (tickLabelsShown.at(axis) == shown)
        return;
    tickLabelsShown[axis] = shown;
    // Brings the stored format information up to date before currentAxisOptions() reads it.
    refreshFormatInfo(axis, currentLabelType(), true);
    applyAxisOptions(currentAxisOptions());
}

// Applies the whole Axis page. The lists are updated first, because currentAxisOptions() and later
// visits to this axis read them. False means a refused formula, and the layer's options are then
// not touched; true is also the answer when there is no axis to apply to.
bool AxesDialog::applyAxis()
{
    const int axis = mapToQwtAxisId();
    if (!m_graph || axis < 0 || axis >= labelsTypes.size() || axis >= axesBaselines.size())
        return true;
    const int type = currentLabelType();
    labelsTypes[axis] = type;
    axesBaselines[axis] = m_standoffBox->value();
    // Numeric labels have no format information to store but may have a formula, which must
    // evaluate before it is handed to the layer.
    if (type != Graph::Numeric)
        refreshFormatInfo(axis, type);
    else if (!formulaAccepted())
        return false;
    if (m_titleEdit->toPlainText() != m_graph->axisTitle(axis))
        m_graph->setAxisTitle(axis, m_titleEdit->toPlainText());
    // Kept for updateShowBox(), which shows the angle again when the row comes back.
    if (axis == QwtPlot::xBottom)
        bottomLabelsAngle = m_angleBox->value();
    else if (axis == QwtPlot::xTop)
        topLabelsAngle = m_angleBox->value();
    applyAxisOptions(currentAxisOptions());
    return true;
}

// Label types and formats

void AxesDialog::setAxisType(int)
{
    const int axis = mapToQwtAxisId();
    if (!m_graph || axis < 0)
        return;
    // The type is asked from the layer, so a type chosen for this axis but never applied is not
    // shown.
    const int type = m_graph->axesType().value(axis);
    const int index = m_labelTypeBox->findData(type);
    m_labelTypeBox->setCurrentIndex(index);
    // Called directly, because setting the index does not send the activated() signal that would
    // run it.
    showAxisFormatOptions(index);
    if (type != Graph::Txt)
        return;
    // For text labels the format information is the name of the column that supplies them.
    const QString column = labelsFormatInfo.value(axis);
    const int entry = m_columnBox->findText(column, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (entry >= 0)
        m_columnBox->setCurrentIndex(entry);
    else if (m_columnBox->currentIndex() >= 0)
        m_columnBox->setItemText(m_columnBox->currentIndex(), column);
}

// Hides every control that depends on the label type and then shows those of the chosen type, so
// each case lists only what it needs. The format box is shared by several types and therefore
// emptied and made read-only first.
void AxesDialog::showAxisFormatOptions(int index)
{
    const int axis = mapToQwtAxisId();
    m_formatBox->clear();
    m_formatBox->setEditable(false);
    for (QWidget *control : std::initializer_list<QWidget *>{
             m_formatBox, m_precisionBox, m_columnBox, m_columnLabel, m_formatLabel,
             m_precisionLabel, m_formulaBox, m_formulaEdit, m_tableBox, m_tableLabel})
        control->hide();

    const QString info = labelsFormatInfo.value(axis);
    // The type comes from the entry passed in, which setAxisType() and the activated() signal both
    // make the current one.
    const int type = m_labelTypeBox->itemData(index).toInt();
    switch (type) {
    case Graph::Numeric:
        m_formatLabel->show();
        m_formatBox->show();
        m_formatBox->addItems(numericFormats());
        if (m_graph && axis >= 0)
            m_formatBox->setCurrentIndex(m_graph->plotWidget()->axisLabelFormat(axis));
        m_precisionLabel->show();
        m_precisionBox->show();
        m_formulaBox->show();
        showAxisFormula(axis);
        break;
    case Graph::Txt:
        m_columnLabel->show();
        m_columnBox->show();
        break;
    case Graph::Day:
    case Graph::Month: {
        m_formatLabel->show();
        m_formatBox->show();
        const QDate today = QDate::currentDate();
        m_formatBox->addItems(type == Graph::Day ? nameForms(&QLocale::dayName, today.dayOfWeek())
                                                 : nameForms(&QLocale::monthName, today.month()));
        // For weekdays and months the format information is the index of the chosen form: "1"
        // selects the long name.
        m_formatBox->setCurrentIndex(info.toInt());
        break;
    }
    case Graph::Time:
    case Graph::Date:
    case Graph::DateTime: {
        m_formatLabel->show();
        m_formatBox->show();
        m_formatBox->setEditable(true);
        // The axis's own pattern comes first, chosen.
        const QStringList parts = info.split(QLatin1Char(';'));
        // The information reads "origin;pattern": from "08:00:00;hh:mm" the pattern "hh:mm"
        // becomes the first entry. Without exactly two parts the offered patterns start the list.
        if (parts.size() == 2)
            m_formatBox->addItem(parts.at(1));
        m_formatBox->addItems(datePatterns(type));
        m_formatBox->setCurrentIndex(0);
        break;
    }
    case Graph::ColHeader:
        m_tableLabel->show();
        // The information names a worksheet. If the project has none of that name, the box keeps
        // its current entry.
        if (tableNames.contains(info))
            m_tableBox->setCurrentIndex(
                m_tableBox->findText(info, Qt::MatchExactly | Qt::MatchCaseSensitive));
        m_tableBox->show();
        break;
    default:
        break;
    }
}

void AxesDialog::updateLabelsFormat(int)
{
    // Has to run after setAxisType(), because it goes by the label type shown, which until then is
    // that of the axis left.
    const int axis = mapToQwtAxisId();
    if (!m_graph || axis < 0 || currentLabelType() != Graph::Numeric)
        return;
    const Plot *plot = m_graph->plotWidget();
    const int format = plot->axisLabelFormat(axis);
    m_formatBox->setCurrentIndex(format);
    // A changed value runs setLabelsNumericFormat(). That finds both format and precision equal to
    // the plot's and returns, but only because the format was set first; in the other order the
    // axis could be handed the old format.
    m_precisionBox->setValue(plot->axisLabelPrecision(axis));
    m_precisionBox->setEnabled(format != 0);
    showAxisFormula(axis);
}

// The layer holds an empty text for an axis without a formula; the box is then unchecked and the
// field emptied and hidden, so nothing of the previous axis remains.
void AxesDialog::showAxisFormula(int axis)
{
    const QString formula = m_graph ? m_graph->getAxesFormulas().value(axis) : QString();
    m_formulaBox->setChecked(!formula.isEmpty());
    if (formula.isEmpty())
        m_formulaEdit->clear();
    else
        m_formulaEdit->setPlainText(formula);
    m_formulaEdit->setVisible(!formula.isEmpty());
}

void AxesDialog::showFormulaBox()
{
    // Only the field appears or disappears. The layer gets the formula, or an empty one for an
    // unchecked box, the next time the axis options are applied.
    m_formulaEdit->setVisible(m_formulaBox->isChecked());
}

void AxesDialog::insertColList(const QStringList &names)
{
    m_columnBox->addItems(names);
}

void AxesDialog::refreshFormatInfo(int axis, int type, bool dropEmptyParts)
{
    // Writes the controls' choice into the stored text of one axis in place. What the text means
    // depends on the type: an index, an origin with a pattern, a column or a worksheet. Numeric
    // labels fall to the default and leave it alone.
    if (axis < 0 || axis >= labelsFormatInfo.size())
        return;
    QString &info = labelsFormatInfo[axis];
    switch (type) {
    case Graph::Day:
    case Graph::Month:
        info = QString::number(m_formatBox->currentIndex());
        break;
    case Graph::Time:
    case Graph::Date:
    case Graph::DateTime: {
        // With "h:mm" chosen, "08:00:00;hh:mm" becomes "08:00:00;h:mm". A time axis with no stored
        // origin gets "00:00:00;h:mm". Dropping empty parts matters for "08:00:00;": it then has a
        // single part and gets a new origin too, whereas otherwise its origin is kept.
        QStringList parts =
            info.split(QLatin1Char(';'), dropEmptyParts ? Qt::SkipEmptyParts : Qt::KeepEmptyParts);
        // A stored origin stays, with the pattern shown in place of its own.
        if (parts.size() > 1 && !parts.at(0).isEmpty())
            parts[1] = m_formatBox->currentText();
        else
            parts = QStringList{madeUpOrigin(type), m_formatBox->currentText()};
        info = parts.join(QLatin1Char(';'));
        break;
    }
    case Graph::Txt:
        info = m_columnBox->currentText();
        break;
    case Graph::ColHeader:
        info = m_tableBox->currentText();
        break;
    default:
        break;
    }
}

void AxesDialog::setLabelsNumericFormat(int)
{
    // Serves both the format and the precision box, and in spite of its name all label types that
    // use the format box.
    const int axis = mapToQwtAxisId();
    if (!m_graph || axis < 0 || axis >= labelsTypes.size())
        return;
    const int type = currentLabelType();
    const int format = m_formatBox->currentIndex();
    if (type == Graph::Numeric) {
        const Plot *plot = m_graph->plotWidget();
        // Nothing changed against the plot. This also ends the call that comes from
        // updateLabelsFormat() showing the plot's own precision.
        if (format == plot->axisLabelFormat(axis)
            && m_precisionBox->value() == plot->axisLabelPrecision(axis))
            return;
        m_precisionBox->setEnabled(format != 0);
    } else {
        // For the other types the choice is part of the format information, which must be renewed
        // before the options are collected.
        refreshFormatInfo(axis, type);
    }
    applyAxisOptions(currentAxisOptions());
    labelsTypes[axis] = type;
}

bool AxesDialog::formulaAccepted()
{
    // The text of an unchecked formula is not used, so it may be anything.
    if (!m_formulaBox->isChecked())
        return true;
    // Only whether Eval() throws matters; the result is dropped. With the variable at 1, "2*x" on
    // a Bottom axis gives 2 and passes, while an unknown name or an open bracket throws.
    try {
        // Checked as the layer evaluates it, in the one name the formula is written in.
        double value = 1.0;
        MyParser parser;
        ScaleDraw::setFormulaOf(parser, m_formulaEdit->toPlainText().toLower(), &value);
        parser.Eval();
        return true;
    } catch (const mu::ParserError &error) {
        // The parser's own message comes first, then the hint about the variable names.
        refuseField(m_formulaEdit, this, tr("Formula input error"),
                    QString::fromStdString(error.GetMsg()) + QLatin1Char('\n')
                        + tr("Valid variables are 'x' for Top/Bottom axes and 'y' for "
                             "Left/Right axes!"));
        return false;
    }
}
