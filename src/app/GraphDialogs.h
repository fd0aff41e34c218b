#ifndef GRAPHDIALOGS_H
#define GRAPHDIALOGS_H

#include <QCoreApplication>
#include <QObject>

class ApplicationWindow;
class Graph;
class MultiLayer;
class Plot3DCommands;
class QDialog;

/**
 * \brief Opens the dialogs that edit the active graph window and its active layer: the plot
 * details, the curves, the scales, axes and grid, the titles, texts and pictures, and the
 * layer's geometry, as well as the plot wizard.
 *
 * A 3D plot that is active instead gets the tab of its own options dialog that matches. The
 * dialogs are children of the main window; a modeless one closes with what it edits.
 */
class GraphDialogs : public QObject
{
    // Its messages were written for the main window and are translated there.
    Q_DECLARE_TR_FUNCTIONS(ApplicationWindow)

public:
    //! The dialogs of \a parent's windows; \a plot3D runs the options dialog of a 3D plot.
    GraphDialogs(ApplicationWindow *parent, Plot3DCommands *plot3D);

    // Each as the main window's member of the same name, which calls on the others through
    // the main window's members.
    void showTextDialog();
    void showPlotDialog(int curveKey);
    void showGeneralPlotDialog();
    void showCurvesDialog();
    void showPlotWizard();
    QDialog *showScaleDialog();
    void showAxisDialog();
    void showGridDialog();
    QDialog *showScalePageFromAxisDialog(int alignment);
    QDialog *showAxisPageFromAxisDialog(int alignment);
    void showXAxisTitleDialog();
    void showYAxisTitleDialog();
    void showRightAxisTitleDialog();
    void showTopAxisTitleDialog();
    void showImageDialog();
    void showTitleDialog();
    void showPlotGeometryDialog();

private:
    //! The active window when it is a graph window, else null.
    MultiLayer *activeGraphWindow() const;
    //! Its active layer; null without one.
    Graph *activeLayer() const;

    ApplicationWindow *const m_main;
    Plot3DCommands *const m_plot3D;
};

#endif // GRAPHDIALOGS_H
