#ifndef ERRDIALOG_H
#define ERRDIALOG_H

#include <QDialog>
#include <QStringList>
#include <QWidgetList>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QRadioButton;

/**
 * \brief The dialog that adds error bars to a curve of a 2D layer.
 *
 * The errors come from a percentage of the data, from the data's standard deviation, or from
 * an existing column of one of the worksheets offered. The dialog only asks: "&Add" reports the
 * choice through one of its options() signals and closes, and the main window does the rest.
 */
class ErrDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ErrDialog(QWidget *parent, Qt::WindowFlags flags = Qt::WindowFlags());

public slots:
    void setCurveNames(const QStringList &names);
    //! The worksheets whose columns the existing-column choice offers.
    void setSrcTables(const QWidgetList &tables);

signals:
    //! An existing column, by its full name; \a direction 0 for X errors, 1 for Y.
    void options(const QString &curveName, const QString &errColumnName, int direction);
    //! A computed column: \a type 0 for \a percent of the data, 1 for its standard deviation.
    void options(const QString &curveName, int type, const QString &percent, int direction);

private:
    //! Lists the columns of the worksheet chosen in the worksheet box.
    void showColumns(int tableIndex);
    void add();

    QComboBox *m_curveBox;
    QButtonGroup *m_sourceGroup;
    QLineEdit *m_percentBox;
    QComboBox *m_tableBox;
    QComboBox *m_columnBox;
    QRadioButton *m_xErrors;
    QWidgetList m_tables;
};

#endif // ERRDIALOG_H
