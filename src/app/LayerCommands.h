#ifndef LAYERCOMMANDS_H
#define LAYERCOMMANDS_H

#include <QCoreApplication>
#include <QString>

class ApplicationWindow;
class Graph;
class MultiLayer;
class QAction;
struct UserSettings;

/**
 * \brief The main window's commands on the layers of the active graph window: the graph
 * tools, which tool goes on which layer and what the window must offer first; the legends,
 * time stamps, texts, lines and pictures on the active layer; adding, removing and arranging
 * layers.
 *
 * A command that cannot start tells the user why and checks the pointer tool again. The tools
 * themselves belong to the layers.
 */
class LayerCommands
{
    // Its messages were written for the main window and are translated there.
    Q_DECLARE_TR_FUNCTIONS(ApplicationWindow)

public:
    //! The layers of \a main's graph windows; \a settings keep the folder of pictures. Both
    //! outlive the commands.
    LayerCommands(ApplicationWindow *main, UserSettings &settings);

    //! The active window when it is a graph window, else null.
    MultiLayer *activeGraphWindow() const;
    //! The active layer of the active window when that is a graph window, else null.
    Graph *activeLayer() const;
    //! The active graph window when it has layers. A graph window without any is refused with
    //! the warning \a refusal, by default the one that asks for a layer, and with
    //! \a resetTools the pointer is checked; null then.
    MultiLayer *graphWindowWithLayers(bool resetTools, const QString &refusal = QString()) const;

    // Each as the main window's member of the same name.
    void pickDataTool(QAction *action);
    void zoomIn();
    void zoomOut();
    void setAutoScale();
    void showCursor();
    void showScreenReader();
    void showRangeSelectors();
    //! What movePoints() and removePoints() do; \a mode is a DataPickerTool::Mode.
    void startDataEditor(int mode);
    //! What both curve translations do; \a direction is a TranslateCurveTool::Direction.
    void startCurveTranslation(int direction);
    void pixelLineProfile();
    void intensityTable();
    void newLegend();
    void addTimeStamp();
    void addText();
    void disableAddText();
    //! What drawLine() and drawArrow() do.
    void startLineDrawing(bool arrow);
    void addImage();
    void showLineDialog();
    void addLayer();
    void deleteLayer();
    void autoArrangeLayers();
    void showLayerDialog();

private:
    void warn(const QString &text) const;
    //! Pies have nothing for these tools: true, after telling the user and checking the
    //! pointer, for a pie layer.
    bool refusedAsPie(const Graph *layer) const;
    //! The layer commands that change worksheet cells start only once the user agrees.
    bool confirmDataChange() const;

    ApplicationWindow *const m_main;
    UserSettings &m_settings;
};

#endif // LAYERCOMMANDS_H
