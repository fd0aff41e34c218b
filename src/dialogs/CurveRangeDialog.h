#ifndef CURVERANGEDIALOG_H
#define CURVERANGEDIALOG_H

#include <QDialog>
#include <QPointer>

class DataCurve;
class Graph;
class QLabel;
class QSpinBox;

/**
 * \brief Sets the first and the last table row that a data curve of a layer reads, counted
 * from 1 as the worksheet shows them.
 *
 * The dialog stays open beside the graph, so the layer and the curve may go meanwhile: it
 * keeps the layer guarded and the curve by its key, and a curve no longer on the layer is
 * left alone.
 */
class CurveRangeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CurveRangeDialog(QWidget *parent, Qt::WindowFlags flags = Qt::WindowFlags());

public slots:
    //! Shows the rows of the curve at \a curve of \a layer, bounded by its worksheet; a
    //! position without a data curve leaves the dialog empty. Nothing for a null layer.
    void setCurveToModify(Graph *layer, int curve);
    //! Gives the curve the rows shown, the smaller first, and closes; a curve gone from the
    //! layer is left as it is. Without a curve, nothing.
    void accept() override;

private:
    //! The curve while it is still on the layer; null otherwise.
    DataCurve *curve() const;

    QPointer<Graph> m_layer;
    //! The curve's key on the layer; -1 for none.
    int m_curveKey = -1;
    QLabel *m_title;
    QSpinBox *m_from;
    QSpinBox *m_to;
};

#endif // CURVERANGEDIALOG_H
