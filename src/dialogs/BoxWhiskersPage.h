#ifndef BOXWHISKERSPAGE_H
#define BOXWHISKERSPAGE_H

#include <QWidget>

class BoxCurve;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;

/**
 * \brief The "Box/Whiskers" page of the plot details dialog: the shape, range and width of a
 * box curve's box, and the range of its whiskers.
 *
 * Its choices only show the rows that fit them; the page takes effect with Apply.
 */
class BoxWhiskersPage : public QWidget
{
    Q_OBJECT

public:
    explicit BoxWhiskersPage(QWidget *parent = nullptr);

    void load(const BoxCurve *curve);
    void apply(BoxCurve *curve) const;

private slots:
    //! Only the styles with a range of their own show the box range rows.
    void setBoxType(int index);
    //! The percentage row for "Constant", the coefficient row for the deviation and the error.
    void setBoxRangeType(int index);
    void setWhiskersRange(int index);

private:
    QComboBox *m_boxStyle;
    QLabel *m_boxRangeLabel;
    QComboBox *m_boxRange;
    QLabel *m_boxPercentageLabel;
    QSpinBox *m_boxPercentage;
    QLabel *m_boxCoefficientLabel;
    QDoubleSpinBox *m_boxCoefficient;
    QSpinBox *m_boxWidth;
    QComboBox *m_whiskersRange;
    QLabel *m_whiskersPercentageLabel;
    QSpinBox *m_whiskersPercentage;
    QLabel *m_whiskersCoefficientLabel;
    QDoubleSpinBox *m_whiskersCoefficient;
};

#endif // BOXWHISKERSPAGE_H
