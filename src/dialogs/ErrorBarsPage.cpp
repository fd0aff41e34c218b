/*
 * Shows the settings of one set of error bars and writes them back to its layer. load() copies the
 * curve's values into the controls, and apply() passes all of them to the layer in a single call.
 * The page never applies itself: a click on a check box or a newly picked colour emits
 * applyRequested(), and the receiver is expected to call apply().
 */
#include "dialogs/ErrorBarsPage.h"

#include "dialogs/PageControls.h"
#include "plot2d/Graph.h"
#include "plot2d/QwtErrorPlotCurve.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Editable, so that load() can show a width that is not among the items and the user can type one.
QComboBox *widthBox(const char *name, const QStringList &items)
{
    QComboBox *box = namedComboBox(name, items);
    box->setEditable(true);
    return box;
}

} // namespace

ErrorBarsPage::ErrorBarsPage(QWidget *parent)
    : QWidget(parent),
      m_plus(namedCheckBox(tr("Plus"), "plusBox")),
      m_minus(namedCheckBox(tr("Minus"), "minusBox")),
      m_xErrors(namedCheckBox(tr("&X Error Bar"), "xBox")),
      m_color(new ColorButton),
      m_width(widthBox("widthBox", {tr("1"), tr("2"), tr("3"), tr("4"), tr("5")})),
      m_cap(widthBox("capBox", {tr("8"), tr("10"), tr("12"), tr("16"), tr("20")})),
      m_through(namedCheckBox(tr("Through Symbol"), "throughBox"))
{
    m_color->setObjectName(QStringLiteral("colorBox"));
    auto *direction = new QGroupBox(tr("Direction"));
    auto *column = new QVBoxLayout(direction);
    for (QCheckBox *box : {m_plus, m_minus, m_xErrors})
        column->addWidget(box);
    column->addStretch();
    auto *style = new QGroupBox(tr("Style"));
    auto *grid = new QGridLayout(style);
    fillFormGrid(grid,
                 {{tr("Color"), m_color}, {tr("Line Width"), m_width}, {tr("Cap Width"), m_cap}});
    grid->setRowStretch(3, 0);
    grid->addWidget(m_through, 3, 0);
    // Row 3 keeps the check box at its own height, while the empty row 4 takes the spare height
    // and holds the controls at the top.
    grid->setRowStretch(4, 1);
    auto *page = new QHBoxLayout(this);
    page->addWidget(direction);
    page->addWidget(style);

    connect(m_color, &ColorButton::clicked, this, &ErrorBarsPage::pickErrorBarsColor);
    // clicked() is used and not toggled(), because load() calls setChecked(), which would
    // otherwise request an apply while the page is only half filled. The two width boxes have no
    // connection, so their values go out with the next apply.
    for (QCheckBox *box : {m_xErrors, m_plus, m_minus, m_through})
        connect(box, &QCheckBox::clicked, this, &ErrorBarsPage::applyRequested);
}

void ErrorBarsPage::load(const QwtErrorPlotCurve *errorBars)
{
    m_xErrors->setChecked(errorBars->xErrors());
    m_width->setEditText(QString::number(errorBars->pen().width()));
    m_cap->setEditText(QString::number(errorBars->capLength()));
    m_color->setColor(errorBars->pen().color());
    m_through->setChecked(errorBars->throughSymbol());
    m_plus->setChecked(errorBars->plusSide());
    m_minus->setChecked(errorBars->minusSide());
}

void ErrorBarsPage::apply(Graph *layer, QwtErrorPlotCurve *errorBars) const
{
    // The current text of an editable box is what has been typed, not the item chosen last: "3"
    // gives 3, while "2.5" gives 0.
    layer->updateErrorBars(errorBars, m_xErrors->isChecked(), m_width->currentText().toInt(),
                           m_cap->currentText().toInt(), m_color->color(), m_plus->isChecked(),
                           m_minus->isChecked(), m_through->isChecked());
}

void ErrorBarsPage::pickErrorBarsColor()
{
    if (pickNewColor(m_color, this))
        emit applyRequested();
}
