#ifndef PLOTDIALOG_H
#define PLOTDIALOG_H

#include <QDialog>
#include <QPointer>
#include <QStringList>

class BarSpacingPage;
class BoxWhiskersPage;
class ContourPage;
class CurveLinePage;
class CurveSymbolPage;
class CurveTreeItem;
class EditedPages;
class ErrorBarsPage;
class HistogramDataPage;
class ItemAxesPage;
class LayerItem;
class LayerLookPage;
class MultiLayer;
class PercentilePage;
class PiePage;
class PlotDetailsHost;
class QComboBox;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class VectorPage;
class WindowFontsPage;
class WindowPrintPage;

/**
 * \brief The "Plot details" dialog of one graph window: a tree of the window, its layers and
 * their plot items on the left, and the pages of the selected node on the right.
 *
 * The pages edit the live layers and items; there is no undo. Apply applies the page that is
 * current, OK every page changed since it was applied as well; many controls apply at once,
 * and what was changed on the pages of one node goes to it before they show another. The dialog follows the window by a guarded
 * pointer and drops the nodes of plot items that leave their layers, so that nothing reaches
 * a window, layer or item that is gone. Whatever needs the main window goes through its
 * parent as a PlotDetailsHost and does nothing without one.
 */
class PlotDialog : public QDialog
{
    Q_OBJECT

public:
    //! With \a showExtended the tree is shown from the start.
    explicit PlotDialog(bool showExtended, QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    //! Builds the tree of \a window, with its active layer current; nothing for null.
    void setMultiLayer(MultiLayer *window);
    //! The full names of the project's columns, "table_column".
    void setColumnNames(const QStringList &names);
    QStringList columnNames() const { return m_columnNames; }
    //! The fonts the Fonts page starts with.
    void initFonts(const QFont &titleFont, const QFont &axesLabelsFont,
                   const QFont &axesNumbersFont, const QFont &legendFont);

public slots:
    //! Shows the tree and the plot type (the extended view), or hides them.
    void showAll(bool on);
    //! Makes the child at \a index of the current layer node current; nothing unless a layer
    //! node is current and has that child.
    void selectCurve(int index);
    //! Applies the current page; false when there was nothing to apply it to.
    bool acceptParams();

protected:
    //! Remembers in the main window whether the tree was shown.
    void closeEvent(QCloseEvent *event) override;
    //! Over the current curve node: delete it, or edit its function or columns.
    void contextMenuEvent(QContextMenuEvent *event) override;

private slots:
    //! "&OK": applies and closes, unless nothing was applied.
    void quit();
    void showWorksheet();
    //! The editor of the current curve's function or columns; the dialog closes.
    void editCurve();
    //! Takes the current curve off its layer, without asking.
    void removeSelectedCurve();
    //! A double click on a node: a spectrogram's matrix, or the editor of the curve.
    void showPlotAssociations(QTreeWidgetItem *item, int column);
    void updateTabWindow(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    //! The folder icon of the window's node follows its expansion.
    void updateTreeWidgetItem(QTreeWidgetItem *item);
    //! The user picked another plot type for the current curve.
    void changePlotType(int index);
    //! Deletes the nodes whose plot items left their layers.
    void removeDeadNodes();
    //! The Error Bars page to the current error bars, as its controls change.
    void applyErrorBars();
    //! A worksheet of the current histogram's bins and its statistics in the results log;
    //! the dialog closes.
    void showStatistics();

private:
    PlotDetailsHost *host() const;
    //! The current node when it is a curve node whose item is still on its layer; a node
    //! whose item is gone is removed, and null returned.
    CurveTreeItem *currentCurveNode();
    //! Fills the plot-type box for \a node; returns the code insertTabs() takes, -1 for none.
    int setPlotType(CurveTreeItem *node);
    //! The pages of a curve of plot-type code \a code.
    void insertTabs(int code);
    void clearTabWidget();
    //! Loads the pages of \a node's item, without applying anything.
    void setActiveCurve(CurveTreeItem *node);
    void setActiveLayer(LayerItem *node);
    //! Applies the current curve page to \a node; see acceptParams().
    bool applyCurvePage(CurveTreeItem *node);
    //! The pages changed for \a node, which is no longer current, go to it.
    void applyEditsTo(QTreeWidgetItem *node);

    QPointer<MultiLayer> m_window;
    QStringList m_columnNames;

    QTreeWidget *m_tree;
    QTabWidget *m_tabs;
    QWidget *m_plotTypeBox;
    QComboBox *m_plotType;
    QPushButton *m_showAllButton;
    QPushButton *m_worksheetButton;
    QPushButton *m_associationsButton;

    ItemAxesPage *m_axesPage;
    CurveLinePage *m_linePage;
    CurveSymbolPage *m_symbolPage;
    HistogramDataPage *m_histogramPage;
    ErrorBarsPage *m_errorBarsPage;
    BarSpacingPage *m_spacingPage;
    VectorPage *m_vectorPage;
    BoxWhiskersPage *m_boxPage;
    PercentilePage *m_percentilePage;
    ContourPage *m_contourPage;
    PiePage *m_piePage;
    LayerLookPage *m_layerPage;
    WindowFontsPage *m_fontsPage;
    WindowPrintPage *m_printPage;
    EditedPages *m_edited;
};

#endif // PLOTDIALOG_H
