#ifndef CURVECOMMANDS_H
#define CURVECOMMANDS_H

#include <QCoreApplication>
#include <QString>

class ApplicationWindow;
class FunctionDialog;
class Graph;
class LayerCommands;
class QAction;
class QDialog;

/**
 * \brief The main window's commands on single curves of the active layer: showing, hiding and
 * removing them, their ranges and the worksheets behind them, error bars from an existing or
 * a computed column, and the dialogs of function curves and of the columns and rows that data
 * curves read.
 *
 * The commands of the curve context menu act on the curve whose key their action carries.
 */
class CurveCommands
{
    // Its messages were written for the main window and are translated there.
    Q_DECLARE_TR_FUNCTIONS(ApplicationWindow)

public:
    //! The curves of \a main's graph windows, whose active window \a layers finds. Both
    //! outlive the commands.
    CurveCommands(ApplicationWindow *main, const LayerCommands &layers);

    //! The curve of the context menu that \a action belongs to shown alone, hidden or removed.
    void hideCurve(const QAction &action);
    void hideOtherCurves(const QAction &action);
    void removeCurve(const QAction &action);
    void setCurveFullRange(const QAction &action);
    //! The range, function or worksheet of the curve of the context menu's \a action.
    void showCurveRangeDialog(const QAction &action);
    void showFunctionDialog(const QAction &action);
    void showCurveWorksheet(const QAction &action);

    // Each as the main window's member of the same name.
    void showAllCurves();
    void showCurveWorksheet(Graph *layer, int curveIndex);
    void showTable(const QString &curveName);
    void addColToTable();
    void addErrorBars();
    void defineErrorBars(const QString &curveName, int type, const QString &percent, int direction);
    void defineErrorBars(const QString &curveName, const QString &errColumnName, int direction);
    FunctionDialog *functionDialog();
    void addFunctionCurve();
    void showFunctionDialog(Graph *layer, int curve);
    void showPlotAssociations(int curve);
    QDialog *showCurveRangeDialog(Graph *layer, int curve);

private:
    //! The active layer; null unless the active window is a graph window with one.
    Graph *activeLayer() const;

    ApplicationWindow *const m_main;
    const LayerCommands &m_layers;
};

#endif // CURVECOMMANDS_H
