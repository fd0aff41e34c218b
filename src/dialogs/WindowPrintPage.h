#ifndef WINDOWPRINTPAGE_H
#define WINDOWPRINTPAGE_H

#include <QWidget>

class MultiLayer;
class QCheckBox;

/**
 * \brief The "Print" page of the plot details dialog: whether the graph window prints its
 * layers scaled to the paper, and with crop marks.
 */
class WindowPrintPage : public QWidget
{
    Q_OBJECT

public:
    explicit WindowPrintPage(QWidget *parent = nullptr);

    void load(const MultiLayer *window);
    void apply(MultiLayer *window) const;

private:
    QCheckBox *m_scaleLayers;
    QCheckBox *m_cropMarks;
};

#endif // WINDOWPRINTPAGE_H
