#ifndef BARSPACINGPAGE_H
#define BARSPACINGPAGE_H

#include <QWidget>

class Graph;
class QSpinBox;
class QwtBarCurve;

/**
 * \brief The "Spacing" page of the plot details dialog: the gap between the bars of a bar
 * curve or histogram and their offset from their points, in percent.
 */
class BarSpacingPage : public QWidget
{
    Q_OBJECT

public:
    explicit BarSpacingPage(QWidget *parent = nullptr);

    void load(const QwtBarCurve *bars);
    //! Gives the bars at \a index of \a layer the gap and offset of the page.
    void apply(Graph *layer, int index) const;

private:
    QSpinBox *m_gap;
    QSpinBox *m_offset;
};

#endif // BARSPACINGPAGE_H
