#ifndef PIEPAGE_H
#define PIEPAGE_H

#include <QWidget>

class ColorBox;
class PatternBox;
class PenStyleBox;
class QSpinBox;
class QwtPieCurve;

/**
 * \brief The "Pie" page of the plot details dialog: the border of a pie, its fill pattern, the
 * colour of its first slice and its radius.
 */
class PiePage : public QWidget
{
    Q_OBJECT

public:
    explicit PiePage(QWidget *parent = nullptr);

    void load(const QwtPieCurve *pie);
    void apply(QwtPieCurve *pie) const;

private:
    ColorBox *m_borderColor;
    PenStyleBox *m_borderStyle;
    QSpinBox *m_borderWidth;
    ColorBox *m_firstColor;
    PatternBox *m_pattern;
    QSpinBox *m_radius;
};

#endif // PIEPAGE_H
