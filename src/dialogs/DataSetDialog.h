#ifndef DATASETDIALOG_H
#define DATASETDIALOG_H

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>

class Graph;
class QComboBox;

/**
 * \brief Lets the user choose one data set by name, the curve of a layer to analyse among
 * them.
 *
 * With an operation set and a layer known, accepting runs the operation on the chosen curve
 * through the parent (a CurveAnalyser, the main window); without an operation it hands the
 * chosen name on with options().
 */
class DataSetDialog : public QDialog
{
    Q_OBJECT

public:
    //! \a text labels the box of names.
    explicit DataSetDialog(const QString &text, QWidget *parent = nullptr,
                           Qt::WindowFlags flags = Qt::WindowFlags());

    QString operationType() const { return m_operation; }

signals:
    void options(const QString &name);

public slots:
    void accept() override;
    //! Remembers \a layer and appends the titles of its analysable curves to the box.
    void setGraph(Graph *layer);
    void setOperationType(const QString &operation) { m_operation = operation; }
    void setCurveNames(const QStringList &names);
    void setCurentDataSet(const QString &name);

private:
    QComboBox *m_names;
    QPointer<Graph> m_layer;
    QString m_operation;
};

#endif // DATASETDIALOG_H
