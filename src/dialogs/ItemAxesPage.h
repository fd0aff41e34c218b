#ifndef ITEMAXESPAGE_H
#define ITEMAXESPAGE_H

#include <QWidget>

class Graph;
class QComboBox;
class QwtPlotItem;

/**
 * \brief The "Axes" page of the plot details dialog: the x axis (bottom or top) and the y axis
 * (left or right) that a plot item is drawn against.
 */
class ItemAxesPage : public QWidget
{
    Q_OBJECT

public:
    explicit ItemAxesPage(QWidget *parent = nullptr);

    void load(const QwtPlotItem *item);
    //! Moves \a item to the chosen axes and rescales \a layer.
    void apply(QwtPlotItem *item, Graph *layer) const;

private:
    QComboBox *m_xAxis;
    QComboBox *m_yAxis;
};

#endif // ITEMAXESPAGE_H
