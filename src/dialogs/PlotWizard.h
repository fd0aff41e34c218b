#ifndef PLOTWIZARD_H
#define PLOTWIZARD_H

#include <QDialog>
#include <QStringList>

class PlotWizardHost;
class QComboBox;
class QListWidget;

/**
 * \brief The plot wizard: the user assembles curves from the columns of any worksheet, one
 * curve entry at a time, by giving columns the roles X, Y, Z, X error or Y error.
 *
 * An entry reads "worksheet: x(X), y(Y)", optionally followed by ", e(xErr)" or ", e(yErr)",
 * or carries a Z column instead of the error column. "&Plot" hands the 2D curves to the main
 * window as one list, by plot(), and builds a 3D plot for every entry with a Z column through
 * its parent as a PlotWizardHost; without one it builds no 3D plot.
 */
class PlotWizard : public QDialog
{
    Q_OBJECT

public:
    explicit PlotWizard(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    QSize sizeHint() const override;

signals:
    //! The 2D curve entries to plot in one new graph window.
    void plot(const QStringList &curves);

public slots:
    //! Lists the columns of the worksheet \a table, by their plain names.
    void changeColumnsList(const QString &table);
    void insertTablesList(const QStringList &tables);
    void setColumnsListBoxContents(const QStringList &names);
    //! Remembers the full names of the project's columns, "worksheet_column".
    void setColumnsList(const QStringList &fullNames);
    //! A new curve entry for the current worksheet, which becomes the current entry.
    void addCurve();
    void removeCurve();
    // The current column joins the current entry in its role, unless the entry refuses it.
    void addXCol();
    void addYCol();
    void addXErrCol();
    void addYErrCol();
    //! Plots every entry, each at most once, unless one lacks a Y or Z column: then nothing is
    //! plotted and the wizard stays open.
    void accept() override;
    void addZCol();

private:
    PlotWizardHost *host() const;
    //! Appends the current column tagged \a tag to the current entry, unless \a refusal gives
    //! a message for the entry's text.
    void addColumn(const QString &tag, QString (*refusal)(const QString &text));
    //! A 3D plot of the X, Y and Z columns of each entry, drawn as a trajectory.
    void plotTrajectories(const QStringList &curves) const;
    //! A ribbon of the X and Z columns of each entry.
    void plotRibbons(const QStringList &curves) const;

    QStringList m_columns;
    QComboBox *m_tablesBox;
    QListWidget *m_columnsList;
    QListWidget *m_curvesList;
};

#endif // PLOTWIZARD_H
