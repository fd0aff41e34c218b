/*
 * Edits how the layers of a MultiLayer window are arranged. setMultiLayer() copies the window's
 * state into the controls, and update() writes the controls back, first changing the number of
 * layers and then laying them out. Apply runs update() alone, while OK goes through accept(),
 * which also closes the dialog. Values that the window works out itself, such as an automatic
 * grid, are read back into the controls afterwards, so the dialog shows what was really applied.
 */
#include "dialogs/LayerDialog.h"

#include "dialogs/ApplyOkCancelRow.h"
#include "dialogs/GraphPreferences.h"
#include "plot2d/MultiLayer.h"
#include "widgets/MessageBoxHook.h"
#include "widgets/QuestionBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Made without a parent so that it can be used in the constructor's initialiser list; the layout
// that later takes the box gives it an owner.
QSpinBox *spinBox(const char *name, int minimum, int maximum, int step = 1,
                  const QString &suffix = QString())
{
    auto *box = new QSpinBox;
    box->setObjectName(QLatin1String(name));
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    box->setSuffix(suffix);
    return box;
}

QComboBox *comboBox(const char *name, const QStringList &items)
{
    auto *box = new QComboBox;
    box->setObjectName(QLatin1String(name));
    box->addItems(items);
    return box;
}

//! A group box whose grid holds the labels in column 0 and their controls in column 1, one
//! row per control, in the order given.
QGroupBox *labelledGroup(const QString &title, const QList<QPair<QString, QWidget *>> &rows,
                         QWidget *parent)
{
    auto *group = new QGroupBox(title, parent);
    auto *grid = new QGridLayout(group);
    for (int row = 0; row < rows.size(); ++row) {
        grid->addWidget(new QLabel(rows[row].first, group), row, 0);
        // The grid is already installed on the group, so adding a control also makes it a child of
        // the group. This is what gives the parentless controls an owner.
        grid->addWidget(rows[row].second, row, 1);
    }
    return group;
}

} // namespace

LayerDialog::LayerDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags),
      m_layersBox(spinBox("boxLayers", 0, 100)),
      m_autoLayoutBox(new QCheckBox(tr("Automatic &layout"))),
      m_alignHorBox(comboBox("alignHorBox", {tr("Center"), tr("Left"), tr("Right")})),
      m_alignVertBox(comboBox("alignVertBox", {tr("Center"), tr("Top"), tr("Bottom")})),
      m_columnsBox(spinBox("boxX", 1, 100)),
      m_rowsBox(spinBox("boxY", 1, 100)),
      m_widthBox(spinBox("boxCanvasWidth", 0, 10000, 50, tr(" pixels"))),
      m_heightBox(spinBox("boxCanvasHeight", 0, 10000, 50, tr(" pixels"))),
      m_colsGapBox(spinBox("boxColsGap", 0, 1000, 5, tr(" pixels"))),
      m_rowsGapBox(spinBox("boxRowsGap", 0, 1000, 5, tr(" pixels"))),
      m_leftMarginBox(spinBox("boxLeftSpace", 0, 1000, 5, tr(" pixels"))),
      m_rightMarginBox(spinBox("boxRightSpace", 0, 1000, 5, tr(" pixels"))),
      m_topMarginBox(spinBox("boxTopSpace", 0, 1000, 5, tr(" pixels"))),
      m_bottomMarginBox(spinBox("boxBottomSpace", 0, 1000, 5, tr(" pixels")))
{
    setWindowTitle(tr("Arrange Layers"));
    m_autoLayoutBox->setObjectName(QStringLiteral("fitBox"));

    QGroupBox *layersGroup = labelledGroup(tr("Layers"), {{tr("Number"), m_layersBox}}, this);
    // The cast relies on labelledGroup() installing a QGridLayout. Its single labelled control
    // fills row 0, which leaves row 1 for the check box.
    auto *layersGrid = static_cast<QGridLayout *>(layersGroup->layout());
    layersGrid->addWidget(m_autoLayoutBox, 1, 1);
    layersGrid->setRowStretch(2, 1);

    QGroupBox *alignGroup =
        labelledGroup(tr("Alignement"),
                      {{tr("Horizontal"), m_alignHorBox}, {tr("Vertical"), m_alignVertBox}}, this);
    static_cast<QGridLayout *>(alignGroup->layout())->setRowStretch(2, 1);

    m_gridGroup =
        labelledGroup(tr("Grid"), {{tr("Columns"), m_columnsBox}, {tr("Rows"), m_rowsBox}}, this);
    m_canvasSizeGroup = labelledGroup(
        tr("&Layer Canvas Size"), {{tr("Width"), m_widthBox}, {tr("Height"), m_heightBox}}, this);
    // An unchecked group disables the width and height inside it. Its check mark is also the
    // userSize choice in update(), so by default the canvas size is not taken from the boxes.
    m_canvasSizeGroup->setCheckable(true);
    m_canvasSizeGroup->setChecked(false);

    QGroupBox *spacingGroup = labelledGroup(tr("Spacing"),
                                            {{tr("Columns gap"), m_colsGapBox},
                                             {tr("Rows gap"), m_rowsGapBox},
                                             {tr("Left margin"), m_leftMarginBox},
                                             {tr("Right margin"), m_rightMarginBox},
                                             {tr("Top margin"), m_topMarginBox},
                                             {tr("Bottom margin"), m_bottomMarginBox}},
                                            this);

    auto *sizeColumn = new QVBoxLayout;
    sizeColumn->addWidget(m_gridGroup);
    sizeColumn->addWidget(m_canvasSizeGroup);

    auto *form = new QGridLayout;
    form->addWidget(layersGroup, 0, 0);
    form->addWidget(alignGroup, 0, 1);
    form->addLayout(sizeColumn, 1, 0);
    form->addWidget(spacingGroup, 1, 1);
    form->setRowStretch(2, 1);

    const ApplyOkCancelRow buttons(this);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons.row);

    connect(buttons.apply, &QPushButton::clicked, this, &LayerDialog::update);
    connect(buttons.ok, &QPushButton::clicked, this, &LayerDialog::accept);
    connect(buttons.cancel, &QPushButton::clicked, this, &LayerDialog::reject);
    // The check box starts unchecked and both groups start enabled, so the two agree before any
    // signal is sent.
    connect(m_autoLayoutBox, &QCheckBox::toggled, this, &LayerDialog::enableLayoutOptions);
}

// Has to be called before the dialog can do anything, as update() returns at once without a
// window. The automatic layout and canvas size check marks are not part of the window's state and
// stay as they are.
void LayerDialog::setMultiLayer(MultiLayer *window)
{
    m_window = window;
    m_layersBox->setValue(window->layers());
    m_columnsBox->setValue(window->getCols());
    m_rowsBox->setValue(window->getRows());
    const QSize canvasSize = window->layerCanvasSize();
    m_widthBox->setValue(canvasSize.width());
    m_heightBox->setValue(canvasSize.height());
    m_colsGapBox->setValue(window->colsSpacing());
    m_rowsGapBox->setValue(window->rowsSpacing());
    m_leftMarginBox->setValue(window->leftMargin());
    m_rightMarginBox->setValue(window->rightMargin());
    m_topMarginBox->setValue(window->topMargin());
    m_bottomMarginBox->setValue(window->bottomMargin());
    // The alignments are used as box indexes here and passed back as such in update(), so the
    // entries must keep the order of the window's values.
    m_alignHorBox->setCurrentIndex(window->horizontalAlignement());
    m_alignVertBox->setCurrentIndex(window->verticalAlignement());
}

void LayerDialog::accept()
{
    update();
    QDialog::accept();
}

// Hides QWidget::update(): a call by this name on a LayerDialog arranges the layers and does not
// schedule a repaint.
void LayerDialog::update()
{
    // The window may have gone while the dialog stayed open, or never been given.
    if (!m_window)
        return;

    const int layers = m_layersBox->value();
    const int before = m_window->layers();
    // Positive when layers go, negative when they are added: from 5 to 3 gives 2 and asks first,
    // from 2 to 5 gives -3 and sets up the new ones.
    const int surplus = before - layers;
    if (surplus > 0) {
        const QString text = tr("You are about to delete %1 existing layers.").arg(surplus) + '\n'
                             + tr("Are you sure you want to continue this operation?");
        // Continue is button 0. Other answers leave before the window has been touched.
        if (QuestionBox::ask(nullptr, tr("Delete Layers?"), text, {tr("&Continue"), tr("&Cancel")},
                             false, QMessageBox::Question)
            != 0)
            return;
    }

    m_window->setLayersNumber(layers);
    // With no layers left there is nothing to arrange, and the checks below would refuse even one
    // column.
    if (layers == 0)
        return;
    // Only the added layers get the preferences: going from 2 to 5 starts at number 3, so the
    // settings of layers 1 and 2 are kept.
    if (surplus < 0)
        applyPreferencesFrom(before + 1);

    const bool fit = m_autoLayoutBox->isChecked();
    // Too many columns or rows leave the new number of layers without a layout.
    const auto tooLarge = [layers](QSpinBox *box, const QString &title, const QString &text) {
        // Each box is compared with the layer count by itself: for 4 layers, 5 columns are
        // refused, while 4 columns with 4 rows pass. A refusal of the columns skips the check of
        // the rows, so one message appears at a time.
        if (box->value() <= layers)
            return false;
        MessageBoxHook::about(nullptr, title, text.arg(layers));
        box->setFocus();
        return true;
    };
    // An automatic layout skips the boxes, because their numbers are replaced by the window's own
    // at the end.
    if (!fit) {
        if (tooLarge(
                m_columnsBox, tr("Columns input error"),
                tr("The number of columns you've entered is greater than the number of graphs (%1)!"))
            || tooLarge(
                m_rowsBox, tr("Rows input error"),
                tr("The number of rows you've entered is greater than the number of graphs (%1)!")))
            return;
        m_window->setCols(m_columnsBox->value());
        m_window->setRows(m_rowsBox->value());
    }

    const bool userSize = m_canvasSizeGroup->isChecked();
    if (userSize)
        m_window->setLayerCanvasSize(m_widthBox->value(), m_heightBox->value());
    m_window->setAlignement(m_alignHorBox->currentIndex(), m_alignVertBox->currentIndex());
    m_window->setMargins(m_leftMarginBox->value(), m_rightMarginBox->value(),
                         m_topMarginBox->value(), m_bottomMarginBox->value());
    // Rows come before columns in this call, the reverse of the order on the form; both are plain
    // integers, so a swap would compile unnoticed.
    m_window->setSpacing(m_rowsGapBox->value(), m_colsGapBox->value());
    // Comes after the setters, so that the arrangement can use the grid, size, margins and spacing
    // just given.
    m_window->arrangeLayers(fit, userSize, true);

    // A size typed by the user is left alone; otherwise the boxes take the size that the
    // arrangement produced.
    if (!userSize) {
        const QSize canvasSize = m_window->layerCanvasSize();
        m_widthBox->setValue(canvasSize.width());
        m_heightBox->setValue(canvasSize.height());
    }
    if (fit) {
        m_columnsBox->setValue(m_window->getCols());
        m_rowsBox->setValue(m_window->getRows());
    }
}

// Alignment and spacing stay enabled, since update() passes them on in both modes.
void LayerDialog::enableLayoutOptions(bool on)
{
    m_gridGroup->setEnabled(!on);
    m_canvasSizeGroup->setEnabled(!on);
}

void LayerDialog::applyPreferencesFrom(int from) const
{
    // The preferences come from the parent widget if it also implements GraphPreferences. With
    // another parent, or none, the cast gives null and the new layers stay as the window created
    // them.
    auto *preferences = dynamic_cast<GraphPreferences *>(parentWidget());
    if (!preferences)
        return;
    // Layers are numbered from 1 here, so the last number equals the count and the loop includes
    // it.
    for (int number = from; number <= m_window->layers(); ++number)
        preferences->setPreferences(m_window->layerAt(number));
}
