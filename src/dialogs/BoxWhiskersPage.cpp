/*
 * Edits the box and whiskers of a box curve: style, width and the range each part spans. load()
 * copies a curve into the controls, the combo box slots show the input row that fits the chosen
 * range, and apply() writes the controls back. Which row is hidden is shared state, since apply()
 * picks the number to write by it. Combo box entries stand for BoxCurve codes by position, so
 * their order matters.
 */
#include "dialogs/BoxWhiskersPage.h"

#include "dialogs/PageControls.h"
#include "plot2d/BoxCurve.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// The box rounds to two decimals and keeps values within 0 to 100, so a coefficient of 1.234 is
// shown, and later written back, as 1.23.
QDoubleSpinBox *coefficientBox(const char *name)
{
    auto *box = new QDoubleSpinBox;
    box->setObjectName(QLatin1String(name));
    box->setRange(0.0, 100.0);
    box->setSingleStep(0.01);
    box->setDecimals(2);
    box->setValue(1.0);
    return box;
}

QSpinBox *percentageBox(const char *name)
{
    QSpinBox *box = namedSpinBox(name, 50, 100, 5);
    box->setValue(50);
    return box;
}

// The label goes with its control so that no caption is left beside an empty cell. The hidden
// state set here is also what rangeValue() reads.
void showRow(QLabel *label, QWidget *control, bool on)
{
    label->setVisible(on);
    control->setVisible(on);
}

//! Shows the percentage row or the coefficient row, or neither.
void showRangeRows(QLabel *percentageLabel, QWidget *percentage, bool percentageOn,
                   QLabel *coefficientLabel, QWidget *coefficient, bool coefficientOn)
{
    showRow(percentageLabel, percentage, percentageOn);
    showRow(coefficientLabel, coefficient, coefficientOn);
}

//! A range's coefficient, or its percentage for the other kinds of range.
void loadRange(int type, double coefficient, QDoubleSpinBox *coefficientBox,
               QSpinBox *percentageBox)
{
    // Only one of the two boxes is set and the other keeps its earlier value. The cast drops any
    // fraction, so 75.9 becomes 75.
    if (type == BoxCurve::StandardDeviation || type == BoxCurve::StandardError)
        coefficientBox->setValue(coefficient);
    else
        percentageBox->setValue(int(coefficient));
}

//! The coefficient while its row is shown, else the percentage.
double rangeValue(const QDoubleSpinBox *coefficientBox, const QSpinBox *percentageBox)
{
    // isHidden() reports what showRow() set on the box itself. isVisible() would be false whenever
    // the page is not on screen, for instance behind another tab, and the percentage would then be
    // taken every time.
    return coefficientBox->isHidden() ? percentageBox->value() : coefficientBox->value();
}

} // namespace

// Does not settle which rows are shown: that waits for load() or for a choice by the user.
BoxWhiskersPage::BoxWhiskersPage(QWidget *parent)
    : QWidget(parent),
      m_boxStyle(namedComboBox("boxBoxStyle", {tr("No Box"), tr("Rectangle"), tr("Diamond"),
                                               tr("Perc 10, 25, 75, 90"), tr("Notch")})),
      m_boxRange(namedComboBox("boxRange", {tr("Standard Deviation"), tr("Standard Error"),
                                            tr("Perc 25, 75"), tr("Perc 10, 90"), tr("Perc 5, 95"),
                                            tr("Perc 1, 99"), tr("Max-Min"), tr("Constant")})),
      m_boxPercentage(percentageBox("boxPercentile")),
      m_boxCoefficient(coefficientBox("boxCoef")),
      m_boxWidth(namedSpinBox("boxWidth", 0, 100, 5)),
      m_whiskersRange(namedComboBox("boxWhiskersRange",
                                    {tr("No Whiskers"), tr("Standard Deviation"),
                                     tr("Standard Error"), tr("75-25"), tr("90-10"), tr("95-5"),
                                     tr("99-1"), tr("Max-Min"), tr("Constant")})),
      m_whiskersPercentage(percentageBox("whiskerPercentile")),
      m_whiskersCoefficient(coefficientBox("whiskerCoef"))
{
    auto *box = new QGroupBox(tr("Box"));
    const QList<QLabel *> boxLabels =
        fillFormGrid(new QGridLayout(box), {{tr("Type"), m_boxStyle},
                                            {tr("Range"), m_boxRange},
                                            {tr("Percentile (%)"), m_boxPercentage},
                                            {tr("Coefficient"), m_boxCoefficient},
                                            {tr("Box Width"), m_boxWidth}});
    // The labels are picked by row number, counted from 0 for Type, so adding or moving a row
    // above means changing these indexes too.
    m_boxRangeLabel = boxLabels.at(1);
    m_boxPercentageLabel = boxLabels.at(2);
    m_boxCoefficientLabel = boxLabels.at(3);
    auto *whiskers = new QGroupBox(tr("Whiskers"));
    const QList<QLabel *> whiskersLabels =
        fillFormGrid(new QGridLayout(whiskers), {{tr("Range"), m_whiskersRange},
                                                 {tr("Percentile (%)"), m_whiskersPercentage},
                                                 {tr("Coef"), m_whiskersCoefficient}});
    m_whiskersPercentageLabel = whiskersLabels.at(1);
    m_whiskersCoefficientLabel = whiskersLabels.at(2);

    auto *page = new QHBoxLayout(this);
    // The stretch below each group keeps it at the top of its column, as the two groups have
    // different numbers of rows.
    for (QGroupBox *group : {box, whiskers}) {
        auto *column = new QVBoxLayout;
        column->addWidget(group);
        column->addStretch();
        page->addLayout(column);
    }

    // activated() comes only from a choice by the user, not from setCurrentIndex(), which is why
    // load() calls these slots itself.
    connect(m_boxStyle, qOverload<int>(&QComboBox::activated), this, &BoxWhiskersPage::setBoxType);
    connect(m_boxRange, qOverload<int>(&QComboBox::activated), this,
            &BoxWhiskersPage::setBoxRangeType);
    connect(m_whiskersRange, qOverload<int>(&QComboBox::activated), this,
            &BoxWhiskersPage::setWhiskersRange);
}

void BoxWhiskersPage::setBoxRangeType(int index)
{
    // The box range box has no entry for "no range": its entries start at the deviation.
    const int type = index + 1;
    // Entry 0, Standard Deviation, gives type 1 and shows the coefficient row. With no entry
    // selected, index -1 gives type 0 and both rows are hidden.
    showRangeRows(m_boxPercentageLabel, m_boxPercentage, type == BoxCurve::UserPercentile,
                  m_boxCoefficientLabel, m_boxCoefficient,
                  type == BoxCurve::StandardDeviation || type == BoxCurve::StandardError);
}

void BoxWhiskersPage::setBoxType(int index)
{
    // These two styles take no range, so the range row and both value rows go. Returning to
    // another style brings back the row that suits the range still selected.
    const bool ranged = index != BoxCurve::NoBox && index != BoxCurve::PercentileBox;
    showRow(m_boxRangeLabel, m_boxRange, ranged);
    if (ranged)
        setBoxRangeType(m_boxRange->currentIndex());
    else
        showRangeRows(m_boxPercentageLabel, m_boxPercentage, false, m_boxCoefficientLabel,
                      m_boxCoefficient, false);
}

// Unlike the box range, the index is compared unshifted, because this list has an entry for no
// whiskers at position 0.
void BoxWhiskersPage::setWhiskersRange(int index)
{
    showRangeRows(m_whiskersPercentageLabel, m_whiskersPercentage,
                  index == BoxCurve::UserPercentile, m_whiskersCoefficientLabel,
                  m_whiskersCoefficient,
                  index == BoxCurve::StandardDeviation || index == BoxCurve::StandardError);
}

void BoxWhiskersPage::load(const BoxCurve *curve)
{
    m_boxRange->setCurrentIndex(curve->boxRangeType() - 1);
    m_boxStyle->setCurrentIndex(curve->boxStyle());
    m_boxWidth->setValue(curve->boxWidth());
    setBoxRangeType(m_boxRange->currentIndex());
    // Has to follow the call above, which may show a value row by range alone; for a style without
    // a range this one hides it again.
    setBoxType(m_boxStyle->currentIndex());
    loadRange(curve->boxRangeType(), curve->boxRange(), m_boxCoefficient, m_boxPercentage);
    m_whiskersRange->setCurrentIndex(curve->whiskersRangeType());
    setWhiskersRange(m_whiskersRange->currentIndex());
    loadRange(curve->whiskersRangeType(), curve->whiskersRange(), m_whiskersCoefficient,
              m_whiskersPercentage);
}

void BoxWhiskersPage::apply(BoxCurve *curve) const
{
    curve->setBoxWidth(m_boxWidth->value());
    curve->setBoxStyle(m_boxStyle->currentIndex());
    // Adding 1 undoes the subtraction in load(): type 1 is shown as entry 0 and written as 1
    // again.
    curve->setBoxRange(m_boxRange->currentIndex() + 1,
                       rangeValue(m_boxCoefficient, m_boxPercentage));
    curve->setWhiskersRange(m_whiskersRange->currentIndex(),
                            rangeValue(m_whiskersCoefficient, m_whiskersPercentage));
}
