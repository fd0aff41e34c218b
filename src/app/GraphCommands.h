#ifndef GRAPHCOMMANDS_H
#define GRAPHCOMMANDS_H

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class ApplicationWindow;
class Column;
class Graph;
class GraphDialogs;
class Matrix;
class MultiLayer;
class Plot3DCommands;
class Table;
struct UserSettings;

/**
 * \brief Makes the main window's graph windows: of the selection of a worksheet, of curve
 * descriptions, of formulas, of matrices and of pictures, which it also reads into matrices;
 * it opens the dialogs of graph windows through the GraphDialogs it keeps.
 *
 * New windows take the 2D defaults of the settings, are registered by the main window and
 * mark the project modified where the menu commands make them.
 */
class GraphCommands
{
    // Its messages were written for the main window and are translated there.
    Q_DECLARE_TR_FUNCTIONS(ApplicationWindow)

public:
    //! The graph windows of \a main, with the defaults of \a settings, which keep the folder
    //! of pictures too; \a plot3D runs the options dialog of a 3D plot that the graph dialogs
    //! meet. All outlive the commands.
    GraphCommands(ApplicationWindow *main, UserSettings &settings, Plot3DCommands *plot3D);

    //! The dialogs of the active graph window.
    GraphDialogs &dialogs() const { return *m_dialogs; }

    // Each as the main window's member of the same name.
    void layOutNewLayers(MultiLayer *window) const;
    bool checkSelectionFor2DPlot(Table *table, int style) const;
    void selectPlotType(int style);
    MultiLayer *multilayerPlot(Table *table, const QStringList &columns, int style, int startRow,
                               int endRow);
    MultiLayer *multilayerPlot(int columns, int rows, int style);
    //! multilayerPlot(columns, rows, style) with the default curve style.
    void plotLayers(int columns, int rows);
    MultiLayer *multilayerPlot(const QString &caption);
    MultiLayer *multilayerPlot(const QStringList &curves);
    void plotPie();
    //! A vector plot of the four selected columns of the active worksheet; \a style, a
    //! Graph::CurveType, tells how the last two give the vectors' ends.
    void plotVectors(int style);
    MultiLayer *newWrksheetPlot(const QString &name, const QString &label,
                                const QList<Column *> &columns);
    MultiLayer *newGraph(const QString &caption);
    void initMultilayerPlot(MultiLayer *window, const QString &name);
    static void polishGraph(Graph *layer, int style);
    bool newFunctionPlot(int type, const QStringList &formulas, const QString &var,
                         const QList<double> &ranges, int points);
    //! A graph window of \a matrix as \a type, a Graph::CurveType of spectrograms; null for
    //! no matrix.
    MultiLayer *plotSpectrogram(Matrix *matrix, int type);
    //! plotSpectrogram() of the active matrix; nothing unless a matrix is active.
    void plotActiveMatrix(int type);
    void loadImage();
    MultiLayer *loadImage(const QString &fileName);
    Matrix *importImage();
    Matrix *importImage(const QString &fileName);
    //! The open-file filter of every picture format the image reader knows.
    static QString imageFilesFilter();

private:
    //! The active window when it is a worksheet, else null.
    Table *activeTable() const;
    //! A graph window of \a columns of \a table over the rows of its selection.
    void plotSelectedRows(Table *table, const QStringList &columns, int style);

    ApplicationWindow *const m_main;
    UserSettings &m_settings;
    GraphDialogs *const m_dialogs;
};

#endif // GRAPHCOMMANDS_H
