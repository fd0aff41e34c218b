#ifndef ERRORBARSPAGE_H
#define ERRORBARSPAGE_H

#include <QWidget>

class ColorButton;
class Graph;
class QCheckBox;
class QComboBox;
class QwtErrorPlotCurve;

/**
 * \brief The "Error Bars" page of the plot details dialog: the direction and sides of error
 * bars, their colour, line width and cap width, and whether they cross the symbol.
 *
 * Its check boxes and its colour button ask for the page to be applied at once
 * (applyRequested()), with the widths typed so far.
 */
class ErrorBarsPage : public QWidget
{
    Q_OBJECT

public:
    explicit ErrorBarsPage(QWidget *parent = nullptr);

    void load(const QwtErrorPlotCurve *errorBars);
    //! A width that does not read as a whole number is 0. The layer changes nothing when
    //! everything is as it is.
    void apply(Graph *layer, QwtErrorPlotCurve *errorBars) const;

signals:
    void applyRequested();

private slots:
    void pickErrorBarsColor();

private:
    QCheckBox *m_plus;
    QCheckBox *m_minus;
    QCheckBox *m_xErrors;
    ColorButton *m_color;
    QComboBox *m_width;
    QComboBox *m_cap;
    QCheckBox *m_through;
};

#endif // ERRORBARSPAGE_H
