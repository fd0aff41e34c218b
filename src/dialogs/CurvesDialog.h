#ifndef CURVESDIALOG_H
#define CURVESDIALOG_H

#include <QDialog>
#include <QPointer>

class CurvesDialogHost;
class Graph;
class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;

/**
 * \brief The "Add/Remove curves" dialog of one 2D graph layer: the worksheet columns and
 * matrices that could be plotted on the left, the layer's curves and spectrograms on the right.
 *
 * Adding a column plots it on the layer in the chosen style, with a colour and a symbol that
 * the layer does not use yet; adding a matrix plots it in the chosen matrix style; removing
 * takes the item off the layer. Side buttons hand the current item on to the editors of its
 * columns, its function or its rows. Whatever needs the main window goes through its parent as
 * a CurvesDialogHost and does nothing without one. The layer is followed by a guarded pointer,
 * so that nothing reaches a layer that is gone.
 */
class CurvesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CurvesDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    //! Lists the items of \a layer, which the buttons then change.
    void setGraph(Graph *layer);
    //! Plots the available entry \a name on the layer; false when it could not be plotted.
    bool addCurve(const QString &name);

    QSize sizeHint() const override;

public slots:
    //! Escape closes the dialog as its Close button does, so that its size is kept.
    void reject() override;

protected:
    //! Remembers the size in the main window.
    void closeEvent(QCloseEvent *event) override;
    //! Over the current entry of either list, the command that moves the selection across.
    void contextMenuEvent(QContextMenuEvent *event) override;

private slots:
    //! Plots the selected available entries that the layer does not show yet, in selection
    //! order; those that could not be plotted are reported together.
    void addCurves();
    void removeCurves();
    //! The curves dialog stays open beside the range editor and lists the new range once that
    //! is done.
    void showCurveRangeDialog();
    //! The dialog closes on its way to the editor.
    void showPlotAssociations();
    //! The dialog closes on its way to the editor.
    void showFunctionDialog();
    //! Enables the side buttons that suit the item at the current row of the contents.
    void showCurveBtn(int row);
    void enableAddBtn();
    void enableRemoveBtn();
    //! Lists the layer's items anew, with each data curve's rows, counted from 1, behind its
    //! title while \a on.
    void showCurveRange(bool on);
    void updateCurveRange();
    //! Offers the Y columns of the current folder's worksheets, or while off of the whole
    //! project, followed by the project's matrices; the main window remembers the choice.
    void showCurrentFolder(bool on);

private:
    //! The Graph::CurveType of new curves.
    int curveStyle() const;
    CurvesDialogHost *host() const;
    //! The current row of the contents, 0 when there is none.
    int currentItem() const;
    //! A row of the contents for the layer's item titled \a title, reading \a text.
    void appendContentsRow(const QString &title, const QString &text);
    //! The menu of \a list when the mouse cursor, at \a cursor, lies over its current entry:
    //! \a several or \a one by the number of selected entries, running \a command.
    void offerListMenu(QListWidget *list, const QPoint &cursor, const QString &several,
                       const QString &one, void (CurvesDialog::*command)());

    QPointer<Graph> m_graph;
    QPushButton *m_addButton;
    QPushButton *m_removeButton;
    QPushButton *m_okButton;
    QPushButton *m_closeButton;
    QPushButton *m_associationsButton;
    QPushButton *m_editFunctionButton;
    QPushButton *m_editRangeButton;
    QListWidget *m_availableList;
    QListWidget *m_contentsList;
    QComboBox *m_curveStyleBox;
    QComboBox *m_matrixStyleBox;
    QCheckBox *m_showRangeBox;
    QCheckBox *m_currentFolderBox;
};

#endif // CURVESDIALOG_H
