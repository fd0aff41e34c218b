#ifndef ERRDIALOG_H
#define ERRDIALOG_H

#include <QDialog>
#include <QStringList>
#include <QWidgetList>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

/**
 * \brief The dialog that adds error bars to a curve of a 2D layer.
 *
 * The errors come from an existing column of one of the worksheets offered, from a percentage
 * of the data or from the data's standard deviation. The dialog only asks: every "&Add"
 * reports the choice through one of its options() signals and the dialog stays open for the
 * next, while the main window builds the bars or says why it cannot.
 */
class ErrDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ErrDialog(QWidget *parent, Qt::WindowFlags flags = Qt::WindowFlags());

signals:
    //! An existing column, by its full name; \a direction 0 for X errors, 1 for Y.
    void options(const QString &curveName, const QString &errColumnName, int direction);
    //! A computed column: \a type 0 for \a percent of the data, 1 for its standard deviation.
    void options(const QString &curveName, int type, const QString &percent, int direction);

public slots:
    void add();
    //! Appends \a names to the curves offered.
    void setCurveNames(const QStringList &names);
    //! The worksheets whose columns the existing-column choice offers; the worksheet that the
    //! current curve is named after becomes current.
    void setSrcTables(const QWidgetList &tables);
    //! Lists the columns of the worksheet at \a index of those offered; none below 0.
    void selectSrcTable(int index);

protected slots:
    //! Sets every text anew, the percent field's "5" too.
    void languageChange();

protected:
    void changeEvent(QEvent *event) override;

private:
    QLabel *m_curveLabel;
    QComboBox *m_curveBox;
    QGroupBox *m_sourceBox;
    QRadioButton *m_columnSource;
    QComboBox *m_tableBox;
    QComboBox *m_columnBox;
    QRadioButton *m_percentSource;
    QLineEdit *m_percentBox;
    QRadioButton *m_deviationSource;
    QRadioButton *m_xErrors;
    QRadioButton *m_yErrors;
    QPushButton *m_addButton;
    QPushButton *m_closeButton;
    QWidgetList m_tables;
};

#endif // ERRDIALOG_H
