/*
 * Builds a three-tab form for one line marker and writes it back a tab at a time. The constructor
 * loads the options and arrow head pages from the marker, buildGeometryPage() adds the end points
 * through displayCoordinates(), and only then is the record of edited pages created. Apply and Ok
 * both work through applyShownPage(), which writes the current tab to the marker, replots,
 * notifies the layer and marks the page unchanged. The marker is held by a plain pointer, so it
 * must be valid when passed in and stay alive for as long as the dialog uses it.
 */
#include "dialogs/LineDialog.h"

#include "dialogs/EditedPages.h"
#include "dialogs/FieldInput.h"
#include "dialogs/MarkerDefaultsHost.h"
#include "dialogs/NamedButton.h"
#include "dialogs/PageControls.h"
#include "plot2d/ArrowMarker.h"
#include "plot2d/Graph.h"
#include "widgets/ColorButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <qwt_plot.h>

#include <cmath>

namespace {

//! A page of \a tabs holding one untitled group box with \a grid in it.
QWidget *groupPage(QGridLayout *grid)
{
    auto *page = new QWidget;
    auto *group = new QGroupBox(page);
    // The group box takes ownership of the grid, so a caller must not delete it or give it to
    // another widget.
    group->setLayout(grid);
    auto *layout = new QHBoxLayout(page);
    layout->addWidget(group);
    return page;
}

QLineEdit *coordinateEdit(const char *name)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    return edit;
}

//! The X and Y rows of an end point.
QGroupBox *pointBox(const QString &title, QLineEdit *x, QLineEdit *y)
{
    auto *box = new QGroupBox(title);
    auto *grid = new QGridLayout(box);
    addLabelledRow(grid, 0, LineDialog::tr("X"), x);
    addLabelledRow(grid, 1, LineDialog::tr("Y"), y);
    return box;
}

//! The number typed in \a edit, in scale coordinates (a decimal comma read as the point) or
//! in whole pixels; false for a text that is no such number.
bool coordinate(const QLineEdit *edit, bool pixels, double &value)
{
    bool ok = false;
    // In scale coordinates "1,5" gives 1.5 and "1,000" gives 1, as the comma is never a thousands
    // separator; "1,234.5" turns into "1.234.5" and is refused. In pixels "1,5" and "1.5" are both
    // refused. text() returns a copy, so the field keeps what was typed.
    value = pixels
                ? edit->text().trimmed().toInt(&ok)
                : edit->text().replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    return ok && std::isfinite(value);
}

} // namespace

LineDialog::LineDialog(ArrowMarker *line, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags),
      m_line(line),
      m_tabs(new QTabWidget(this)),
      m_color(new ColorButton),
      m_lineType(namedComboBox("boxLineType", {"_____", "- - -", ".....", "_._._", "_.._.."})),
      m_width(namedComboBox("boxLineWidth", {"1", "2", "3", "4", "5"})),
      m_startArrow(namedCheckBox(tr("Arrow at &start"), "startBox")),
      m_endArrow(namedCheckBox(tr("Arrow at &end"), "endBox")),
      m_headLength(namedSpinBox("boxHeadLength", 0, 99)),
      m_headAngle(namedSpinBox("boxHeadAngle", 0, 85, 5)),
      m_filledHead(namedCheckBox(tr("&Filled"), "filledBox"))
{
    setWindowTitle(tr("Line options"));

    m_color->setObjectName(QStringLiteral("colorBox"));
    m_color->setColor(line->color());
    setLineStyle(line->style());
    m_width->setEditable(true);
    m_width->setCurrentIndex(0);
    // Set after the index, since choosing an entry puts that entry's text in the field. A width of
    // 7, which is not in the list, is shown this way too.
    m_width->setEditText(QString::number(line->width()));
    m_startArrow->setChecked(line->hasStartArrow());
    m_endArrow->setChecked(line->hasEndArrow());
    auto *options = new QGridLayout;
    addLabelledRow(options, 0, tr("Color"), m_color);
    addLabelledRow(options, 1, tr("Line type"), m_lineType);
    addLabelledRow(options, 2, tr("Line width"), m_width);
    options->addWidget(m_startArrow, 3, 0);
    options->addWidget(m_endArrow, 3, 1);
    m_optionsPage = groupPage(options);
    m_tabs->addTab(m_optionsPage, tr("Opti&ons"));

    m_headLength->setValue(line->headLength());
    m_headAngle->setValue(line->headAngle());
    m_filledHead->setChecked(line->filledArrowHead());
    auto *head = new QGridLayout;
    addLabelledRow(head, 0, tr("Length"), m_headLength);
    addLabelledRow(head, 1, tr("Angle"), m_headAngle);
    head->addWidget(m_filledHead, 2, 1);
    m_headPage = groupPage(head);
    m_tabs->addTab(m_headPage, tr("Arrow &Head"));

    buildGeometryPage();

    m_setDefault = namedButton(tr("Set &Default"), "buttonDefault", this);
    QPushButton *apply = namedButton(tr("&Apply"), "buttonApply", this);
    QPushButton *ok = namedButton(tr("&Ok"), "buttonOk", this);
    ok->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_setDefault);
    buttons->addWidget(apply);
    buttons->addWidget(ok);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(buttons);

    updateHeadPage();

    connect(m_color, &ColorButton::clicked, this, &LineDialog::pickColor);
    connect(ok, &QPushButton::clicked, this, &LineDialog::accept);
    connect(apply, &QPushButton::clicked, this, &LineDialog::apply);
    // Connected only after the tabs and m_setDefault exist: adding the first tab already emits
    // currentChanged, and the slot uses the button. The button starts enabled, which suits the
    // options page shown first.
    connect(m_tabs, &QTabWidget::currentChanged, this,
            [this](int index) { enableButtonDefault(m_tabs->widget(index)); });
    connect(m_setDefault, &QPushButton::clicked, this, &LineDialog::setDefaultValues);
    // activated comes only from a choice by the user, also when the same entry is chosen again,
    // which then reloads the end points from the marker.
    connect(m_unit, qOverload<int>(&QComboBox::activated), this, &LineDialog::displayCoordinates);

    // Needs the three pages built. Until here m_edited is null, so code that runs during
    // construction has to test it.
    m_edited = new EditedPages(this, m_tabs);
    for (QWidget *page : {m_optionsPage, m_headPage, m_geometryPage})
        m_edited->watch(page);
}

void LineDialog::buildGeometryPage()
{
    m_unit = namedComboBox("unitBox", {tr("Scale Coordinates"), tr("Pixels")});
    m_startX = coordinateEdit("xStartBox");
    m_startY = coordinateEdit("yStartBox");
    m_endX = coordinateEdit("xEndBox");
    m_endY = coordinateEdit("yEndBox");

    auto *unit = new QHBoxLayout;
    auto *unitLabel = new QLabel(tr("Unit"));
    unitLabel->setBuddy(m_unit);
    unit->addWidget(unitLabel);
    unit->addWidget(m_unit);
    auto *points = new QHBoxLayout;
    points->addWidget(pointBox(tr("Start Point"), m_startX, m_startY));
    points->addWidget(pointBox(tr("End Point"), m_endX, m_endY));

    m_geometryPage = new QWidget;
    auto *layout = new QVBoxLayout(m_geometryPage);
    layout->addLayout(unit);
    layout->addLayout(points);
    m_tabs->addTab(m_geometryPage, tr("&Geometry"));

    // Unit 0 matches the entry the new combo box starts on. The texts and the selected unit must
    // agree, because applyGeometry() reads the fields in the unit the box shows.
    displayCoordinates(0);
}

void LineDialog::enableButtonDefault(QWidget *page)
{
    m_setDefault->setEnabled(page != m_geometryPage);
}

void LineDialog::setDefaultValues()
{
    // The values come from the form, whether or not they were applied to the marker. Without a
    // parent, or with one that is no MarkerDefaultsHost, nothing happens.
    if (auto *host = dynamic_cast<MarkerDefaultsHost *>(parentWidget()))
        host->setArrowDefaultSettings(lineWidth(), m_color->color(), penStyle(),
                                      m_headLength->value(), m_headAngle->value(),
                                      m_filledHead->isChecked());
}

void LineDialog::displayCoordinates(int unit)
{
    if (unit == 0) {
        const QPointF start = m_line->startPointCoord();
        const QPointF end = m_line->endPointCoord();
        // Six significant digits are shown: 1234.5678 appears as 1234.57, and that text is what
        // applyGeometry() later reads.
        m_startX->setText(QString::number(start.x(), 'g', 6));
        m_startY->setText(QString::number(start.y(), 'g', 6));
        m_endX->setText(QString::number(end.x(), 'g', 6));
        m_endY->setText(QString::number(end.y(), 'g', 6));
    } else {
        const QPoint start = m_line->startPoint();
        const QPoint end = m_line->endPoint();
        m_startX->setText(QString::number(start.x()));
        m_startY->setText(QString::number(start.y()));
        m_endX->setText(QString::number(end.x()));
        m_endY->setText(QString::number(end.y()));
    }
    // The page shows the line as it is.
    if (m_edited)
        m_edited->setUnchanged(m_geometryPage);
}

void LineDialog::setLineStyle(Qt::PenStyle style)
{
    // The entries stand for the pen styles from the solid line on, in the order of Qt's.
    if (style >= Qt::SolidLine && style <= Qt::DashDotDotLine)
        m_lineType->setCurrentIndex(int(style) - int(Qt::SolidLine));
}

void LineDialog::pickColor()
{
    // Only the button changes here; the marker takes the colour in applyShownPage().
    pickNewColor(m_color, this);
}

void LineDialog::accept()
{
    // The callback ignores the page it is handed and applies the current tab, so the page in
    // question has to be the shown one when it is called. The dialog ends through close() rather
    // than QDialog::accept(), so accepted() is not emitted.
    if (m_edited->applyEdited([this](QWidget *) { return applyShownPage(); }))
        close();
}

void LineDialog::apply()
{
    applyShownPage();
}

bool LineDialog::applyShownPage()
{
    QWidget *page = m_tabs->currentWidget();
    // Geometry is tried first because it alone can be refused; returning here skips the replot and
    // leaves the page marked as edited. When it succeeds, neither branch below matches and control
    // goes on to the replot.
    if (page == m_geometryPage && !applyGeometry(m_unit->currentIndex()))
        return false;
    if (page == m_optionsPage) {
        m_line->setStyle(penStyle());
        m_line->setColor(m_color->color());
        m_line->setWidth(lineWidth());
        m_line->drawEndArrow(m_endArrow->isChecked());
        m_line->drawStartArrow(m_startArrow->isChecked());
    } else if (page == m_headPage) {
        // The head setters are called only for values that differ from the marker's.
        if (m_headLength->value() != m_line->headLength())
            m_line->setHeadLength(m_headLength->value());
        if (m_headAngle->value() != m_line->headAngle())
            m_line->setHeadAngle(m_headAngle->value());
        if (m_filledHead->isChecked() != m_line->filledArrowHead())
            m_line->fillArrowHead(m_filledHead->isChecked());
    }
    // An item attached to no plot returns null here; its values are then set without a redraw or a
    // notification.
    if (QwtPlot *plot = m_line->plot()) {
        plot->replot();
        if (auto *layer = qobject_cast<Graph *>(plot->parent()))
            layer->notifyChanges();
    }
    updateHeadPage();
    m_edited->setUnchanged(page);
    return true;
}

bool LineDialog::applyGeometry(int unit)
{
    const bool pixels = unit != 0;
    // The order of the fields fixes the meaning of values below: 0 and 1 are the start's X and Y,
    // 2 and 3 the end's. QT_TR_NOOP only marks the names for translation; tr() looks them up when
    // a message is built.
    const struct {
        QLineEdit *edit;
        const char *name;
    } fields[] = {{m_startX, QT_TR_NOOP("X of the Start Point")},
                  {m_startY, QT_TR_NOOP("Y of the Start Point")},
                  {m_endX, QT_TR_NOOP("X of the End Point")},
                  {m_endY, QT_TR_NOOP("Y of the End Point")}};
    double values[4];
    // All four texts are read before the marker is touched, so a bad last field cannot leave the
    // line half moved. The first refused field ends the check.
    for (int i = 0; i < 4; ++i) {
        if (coordinate(fields[i].edit, pixels, values[i]))
            continue;
        refuseField(fields[i].edit, this, tr("Input error"),
                    (pixels ? tr("Please enter a whole number of pixels for %1!")
                            : tr("Please enter a number for %1!"))
                        .arg(tr(fields[i].name)));
        return false;
    }
    // The start first: moving it keeps the end where it is, so both land where typed.
    if (!pixels) {
        m_line->setStartPointCoord(values[0], values[1]);
        m_line->setEndPointCoord(values[2], values[3]);
    } else {
        // A double holds every 32-bit integer exactly, so casting back gives the pixel that was
        // typed.
        m_line->setStartPoint(QPoint(int(values[0]), int(values[1])));
        m_line->setEndPoint(QPoint(int(values[2]), int(values[3])));
    }
    return true;
}

void LineDialog::updateHeadPage()
{
    // Reads the check boxes, not the marker. It runs at construction and after a successful apply,
    // so ticking an arrow box does not open the head page by itself.
    m_tabs->setTabEnabled(m_tabs->indexOf(m_headPage),
                          m_startArrow->isChecked() || m_endArrow->isChecked());
}

Qt::PenStyle LineDialog::penStyle() const
{
    return Graph::getPenStyle(m_lineType->currentIndex());
}

int LineDialog::lineWidth() const
{
    // The text is read instead of the index because the box is editable and may hold a width
    // outside its list.
    return m_width->currentText().toInt();
}
