#ifndef FFTDIALOG_H
#define FFTDIALOG_H

#include <QDialog>
#include <QPointer>

class Graph;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class Table;

/**
 * \brief Runs a forward or inverse discrete Fourier transform of a curve of a layer (type 0)
 * or of a worksheet's real and imaginary columns (type 1), then closes.
 *
 * The sampling interval starts as the step between the first two x values of the curve or of
 * the worksheet's X column and is read as an expression.
 */
class FFTDialog : public QDialog
{
    Q_OBJECT

public:
    FFTDialog(int type, QWidget *parent, Qt::WindowFlags flags = Qt::WindowFlags());

    int type() const { return m_type; }

public slots:
    //! Lists the analysable curves of \a layer, the first current, and its sampling interval.
    void setGraph(Graph *layer);
    //! Lists the columns of \a table; its X column gives the sampling interval, its first two
    //! selected columns the real and the imaginary parts.
    void setTable(Table *table);
    //! The sampling interval of the curve or column named \a name; nothing for one of fewer
    //! than two values.
    void activateCurve(const QString &name);
    //! Runs the transform and closes; a refused interval or a missing real part leaves the
    //! dialog open.
    void accept() override;

private:
    //! Makes the blank entry of \a box, which stands for no column, current.
    static void chooseNoColumn(QComboBox *box);
    //! The step from row 0 to row 1 of the column at \a column of the table, if it has two rows.
    void setIntervalFromColumn(int column);
    void setInterval(double interval);

    const int m_type;
    QPointer<Graph> m_layer;
    QPointer<Table> m_table;
    QRadioButton *m_inverse;
    //! The curve, or the sampling column.
    QComboBox *m_first;
    QComboBox *m_real = nullptr;
    QComboBox *m_imaginary = nullptr;
    QLineEdit *m_interval;
    QCheckBox *m_normalize;
    QCheckBox *m_shift;
};

#endif // FFTDIALOG_H
