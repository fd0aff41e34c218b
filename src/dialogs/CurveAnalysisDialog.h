#ifndef CURVEANALYSISDIALOG_H
#define CURVEANALYSISDIALOG_H

#include <QDialog>
#include <QPointer>
#include <QString>

class AnalysisHost;
class ColorBox;
class Filter;
class Fit;
class Graph;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QwtPlotCurve;

/**
 * \brief The base of the dialogs that set up an analysis of one curve of a 2D layer: a grid of
 * labelled controls headed by the list of the layer's curves, with the action button above
 * "&Close" beside it.
 *
 * A range dialog also follows the layer: it starts on the curve under the range selector,
 * fills its x limit fields from the chosen curve and from every move of the selector, and
 * closes with the layer. The dialog's parent is the main window, which runs the analyses
 * (AnalysisHost); the layer is not owned and may go while the dialog is open.
 */
class CurveAnalysisDialog : public QDialog
{
    Q_OBJECT

public:
    //! Null once the layer is gone, and while it is being destroyed.
    Graph *graph() const;

    //! The shortest text that reads back as exactly \a value, so that a limit written from a
    //! curve's own x never falls outside that curve.
    static QString limitText(double value);
    //! Evaluates \a text as an expression into \a value; a refused one is shown in a critical
    //! box over the window of \a field titled \a errorTitle, \a field gets the focus, and
    //! false.
    static bool evaluate(QLineEdit *field, const QString &text, const QString &errorTitle,
                         double *value);

public slots:
    //! Remembers \a layer and lists its analysable curves, the first current, and calls
    //! activateCurve() with it. A range dialog makes the range selector's curve current
    //! first, when there is one, and follows the layer's range selector and its closing.
    //! Nothing for a null layer.
    virtual void setGraph(Graph *layer);

protected:
    enum class Range { Followed, Ignored };

    //! The form with the curve list labelled \a curveLabel in its first row and the action
    //! button \a actionText, the default one, whose clicks the subclass connects.
    CurveAnalysisDialog(Range range, const QString &curveLabel, const QString &actionText,
                        QWidget *parent, Qt::WindowFlags flags);

    QComboBox *curveBox() const { return m_curveBox; }
    QPushButton *actionButton() const { return m_actionButton; }

    //! Appends a row of \a control labelled \a label; the label.
    QLabel *addRow(const QString &label, QWidget *control);
    //! Appends a row of \a control alone, in the column of the controls.
    void addRow(QWidget *control);
    //! Appends the row of the result colour, preset to red.
    void addColorRow();
    //! Lets the row after the last take the spare height.
    void stretchLastRow();
    //! A further button, placed above "&Close".
    QPushButton *addButton(const QString &text);

    //! The fields the range of the curve goes into, the smaller x first; \a to may be null
    //! where the range has one end only.
    void setRangeFields(QLineEdit *from, QLineEdit *to = nullptr);
    //! The smaller of \a a and \a b into the "from" field, the larger into the "to" field.
    void writeRange(double a, double b);
    static void writeLimit(QLineEdit *field, double value);

    //! The main window that runs the analyses; null when the parent is none.
    AnalysisHost *host() const;
    //! The curve of the layer titled \a title, null for none or for another item.
    QwtPlotCurve *layerCurve(const QString &title) const;
    //! The left and right edges of the rectangle of \a curve as the layer draws it, widened
    //! by its symbols, and never narrower than the curve's own x values.
    static void curveXExtent(const QwtPlotCurve *curve, double *left, double *right);
    //! The current curve while the layer still has it to analyse. Otherwise a critical box
    //! titled \a boxTitle says it has gone, the list is filled anew from the layer, and null.
    QwtPlotCurve *checkedCurve(const QString &boxTitle);

    //! The chosen colour into \a filter.
    void setUpFilter(Filter *filter) const;
    //! The chosen colour and the main window's fit settings into \a fit, as a fit needs them
    //! before it runs.
    void setUpFit(Fit *fit) const;

protected slots:
    //! Fills the range fields with the x range of the curve titled \a title; nothing for a
    //! title without a curve.
    virtual void activateCurve(const QString &title);
    //! Fills the range fields with the range selector's x range.
    virtual void changeDataRange();

private:
    const Range m_range;
    //! The layer. A layer's destroyed() comes from the widget's destructor, before this
    //! guard is cleared: graph() tells a layer being torn down by its type, no longer a Graph.
    QPointer<QObject> m_layer;
    QGridLayout *m_grid;
    QComboBox *m_curveBox;
    QVBoxLayout *m_buttons;
    QPushButton *m_actionButton;
    QPushButton *m_closeButton;
    ColorBox *m_colorBox = nullptr;
    QLineEdit *m_fromField = nullptr;
    QLineEdit *m_toField = nullptr;
};

#endif // CURVEANALYSISDIALOG_H
