// Putting the user settings into effect: the application font and style, the defaults that
// every new worksheet, 2D layer and 3D plot starts with, and the changed defaults that reach
// the open windows.

#include "app/ApplicationWindow.h"

#include "app/MainWindowMenus.h"
#include "core/Project.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "plot2d/Plot.h"
#include "plot3d/Graph3D.h"
#include "table/Table.h"

#include "ui_ApplicationWindow.h"

#include <QApplication>
#include <QLocale>
#include <QMenu>
#include <QStyle>
#include <QStyleFactory>
#include <QUndoStack>

namespace {

//! Every window of \a windows that is a \a Window.
template <class Window>
QList<Window *> windowsOfClass(const QList<MyWidget *> &windows)
{
    QList<Window *> found;
    for (MyWidget *window : windows) {
        if (auto *wanted = qobject_cast<Window *>(window))
            found << wanted;
    }
    return found;
}

//! Every layer of every graph window of \a windows, window by window.
QList<Graph *> layersOf(const QList<MyWidget *> &windows)
{
    QList<Graph *> layers;
    for (const MultiLayer *window : windowsOfClass<MultiLayer>(windows))
        layers += window->layerList();
    return layers;
}

} // namespace

void ApplicationWindow::applyUserSettings()
{
    updateAppFonts();
    setScriptingLang(m_settings.defaultScriptingLang);
}

void ApplicationWindow::updateAppFonts()
{
    QApplication::setFont(m_settings.appFont);
    setFont(m_settings.appFont);
    m_ui->menuFile->setFont(m_settings.appFont);
    for (QMenu *menu : m_menus->appFontMenus()) {
        if (menu)
            menu->setFont(m_settings.appFont);
    }
}

void ApplicationWindow::changeAppFont(const QFont &font)
{
    if (font == m_settings.appFont)
        return;
    m_settings.appFont = font;
    updateAppFonts();
}

void ApplicationWindow::changeAppStyle(const QString &name)
{
    if (name.compare(m_settings.appStyle, Qt::CaseInsensitive) == 0)
        return;
    // The toolkit knows its styles by keys in any letter case.
    if (QStyleFactory::keys().contains(name, Qt::CaseInsensitive))
        QApplication::setStyle(name);
    m_settings.appStyle = QApplication::style()->objectName();
}

void ApplicationWindow::setDefaultLocale(const QLocale &locale)
{
    QLocale::setDefault(locale);
}

void ApplicationWindow::setUndoLimit(int limit)
{
    m_settings.undoLimit = limit;
    // The undo stack takes a limit only while it holds nothing.
    if (m_project->undoStack()->count() == 0)
        m_project->undoStack()->setUndoLimit(limit);
}

void ApplicationWindow::setAppColors(const QColor &workspace, const QColor &panels,
                                     const QColor &panelsText)
{
    m_settings.workspaceColor = workspace;
    m_settings.panelsColor = panels;
    m_settings.panelsTextColor = panelsText;
}

PreferencesHost::TableLook ApplicationWindow::tableLook() const
{
    return {m_settings.tableBackgroundColor, m_settings.tableTextColor,
            m_settings.tableHeaderColor,     m_settings.tableTextFont,
            m_settings.tableHeaderFont,      m_settings.tableCommentsShown};
}

PreferencesHost::Plot2DFonts ApplicationWindow::plot2DFonts() const
{
    return {plotAxesFont, plotNumbersFont, plotLegendFont, plotTitleFont};
}

void ApplicationWindow::setPlot2DFonts(const Plot2DFonts &fonts)
{
    plotAxesFont = fonts.axes;
    plotNumbersFont = fonts.numbers;
    plotLegendFont = fonts.legend;
    plotTitleFont = fonts.title;
}

void ApplicationWindow::customTable(Table *window)
{
    window->setTextFont(m_settings.tableTextFont);
    window->setHeaderFont(m_settings.tableHeaderFont);
    window->showComments(m_settings.tableCommentsShown);
}

void ApplicationWindow::customizeTables(const QColor &background, const QColor &text,
                                        const QColor &header, const QFont &textFont,
                                        const QFont &headerFont, bool showComments)
{
    m_settings.tableBackgroundColor = background;
    m_settings.tableTextColor = text;
    m_settings.tableHeaderColor = header;
    m_settings.tableTextFont = textFont;
    m_settings.tableHeaderFont = headerFont;
    m_settings.tableCommentsShown = showComments;
    for (Table *table : windowsOfClass<Table>(windowsList()))
        customTable(table);
}

void ApplicationWindow::setPreferences(Graph *layer)
{
    const Plot2DSettings &plot = m_settings.plot2DSettings;
    // A pie has no axes to show: its layer keeps those the pie gave it.
    if (!layer->isPiePlot()) {
        if (plot.allAxes) {
            layer->enableAxes(QVector<bool>(QwtPlot::axisCnt, true));
            layer->updateSecondaryAxis(QwtPlot::xTop);
            layer->updateSecondaryAxis(QwtPlot::yRight);
        }
        layer->setMajorTicksType(QList<int>{plot.majorTicksStyle, plot.majorTicksStyle,
                                            plot.majorTicksStyle, plot.majorTicksStyle});
        layer->setMinorTicksType(QList<int>{plot.minorTicksStyle, plot.minorTicksStyle,
                                            plot.minorTicksStyle, plot.minorTicksStyle});
        layer->setTicksLength(plot.minorTicksLength, plot.majorTicksLength);
        layer->setAxesLinewidth(plot.axesLineWidth);
        layer->drawAxesBackbones(plot.axesBackbones);
    }
    layer->initFonts(plotAxesFont, plotNumbersFont);
    const MarkerDefaults &markers = m_settings.markerDefaults;
    layer->setTextMarkerDefaults(markers.textFrameStyle, plotLegendFont, markers.textColor,
                                 markers.textBackground);
    const LineLook &line = markers.line;
    layer->setArrowDefaults(line.width, line.color, line.style, line.headLength, line.headAngle,
                            line.filledHead);
    layer->initTitle(plot.title, plotTitleFont);
    layer->drawCanvasFrame(plot.canvasFrame, plot.canvasFrameWidth);
    layer->plotWidget()->setMargin(plot.margin);
    layer->enableAutoscaling(plot.autoscale);
    layer->setAutoscaleFonts(plot.autoScaleFonts);
    layer->setIgnoreResizeEvents(!plot.autoResizeLayers);
    layer->setAntialiasing(plot.antialiasing, true);
}

void ApplicationWindow::setGraphDefaultSettings(bool autoscale, bool scaleFonts, bool doNotResize,
                                                bool antialiasing)
{
    Plot2DSettings &plot = m_settings.plot2DSettings;
    if (autoscale == plot.autoscale && scaleFonts == plot.autoScaleFonts
        && doNotResize == !plot.autoResizeLayers && antialiasing == plot.antialiasing)
        return;
    plot.autoscale = autoscale;
    plot.autoScaleFonts = scaleFonts;
    plot.autoResizeLayers = !doNotResize;
    plot.antialiasing = antialiasing;
    for (Graph *layer : layersOf(windowsList())) {
        layer->enableAutoscaling(autoscale);
        layer->updateScale();
        layer->setIgnoreResizeEvents(doNotResize);
        layer->setAutoscaleFonts(scaleFonts);
        layer->setAntialiasing(antialiasing, true);
    }
}

void ApplicationWindow::setLegendDefaultSettings(int frameStyle, const QFont &font,
                                                 const QColor &textColor,
                                                 const QColor &backgroundColor)
{
    MarkerDefaults &markers = m_settings.markerDefaults;
    // The alpha counts: it is the transparency of the texts' background.
    if (frameStyle == markers.textFrameStyle && font == plotLegendFont
        && textColor == markers.textColor
        && backgroundColor.rgba() == markers.textBackground.rgba())
        return;
    markers.textFrameStyle = frameStyle;
    plotLegendFont = font;
    markers.textColor = textColor;
    markers.textBackground = backgroundColor;
    for (Graph *layer : layersOf(windowsList()))
        layer->setTextMarkerDefaults(frameStyle, font, textColor, backgroundColor);
    saveSettings();
}

void ApplicationWindow::setArrowDefaultSettings(int width, const QColor &color, Qt::PenStyle style,
                                                int headLength, int headAngle, bool fillHead)
{
    const LineLook look{width, color, style, headLength, headAngle, fillHead};
    if (look == m_settings.markerDefaults.line)
        return;
    m_settings.markerDefaults.line = look;
    for (Graph *layer : layersOf(windowsList()))
        layer->setArrowDefaults(width, color, style, headLength, headAngle, fillHead);
    saveSettings();
}

void ApplicationWindow::customPlot3D(Graph3D *plot)
{
    const Plot3DSettings &defaults = m_settings.plot3DSettings;
    using S = Plot3DSettings;
    // The plot takes the colour of its highest values first.
    plot->setDataColors(defaults.color(S::MaxData), defaults.color(S::MinData));
    plot->updateColors(defaults.color(S::Mesh), defaults.color(S::Axes), defaults.color(S::Numbers),
                       defaults.color(S::Labels), defaults.color(S::Background),
                       defaults.color(S::Grid));
    plot->setResolution(defaults.resolution);
    plot->showColorLegend(defaults.legend);
    plot->setSmoothMesh(defaults.smoothMesh);
    plot->setOrtho(defaults.orthogonal);
    if (defaults.projection)
        plot->setFloorData();
    plot->setNumbersFont(defaults.numbersFont);
    plot->setXAxisLabelFont(defaults.axesFont);
    plot->setYAxisLabelFont(defaults.axesFont);
    plot->setZAxisLabelFont(defaults.axesFont);
    plot->setTitleFont(defaults.titleFont);
}

void ApplicationWindow::setPlot3DSettings(const Plot3DSettings &settings)
{
    m_settings.plot3DSettings = settings;
}

void ApplicationWindow::setPlot3DOptions()
{
    for (Graph3D *plot : windowsOfClass<Graph3D>(windowsList())) {
        plot->setSmoothMesh(m_settings.plot3DSettings.smoothMesh);
        plot->setOrtho(m_settings.plot3DSettings.orthogonal);
        plot->setAutoscale(m_settings.plot3DSettings.autoscale);
    }
}
