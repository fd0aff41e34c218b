#ifndef PLOT2DSETTINGS_H
#define PLOT2DSETTINGS_H

class SettingsTable;

/**
 * \brief The user's defaults for new graph windows, their layers and their curves, as the
 * main window keeps them in the settings groups "2DPlots/General", "2DPlots/Curves" and
 * "2DPlots/Ticks".
 *
 * The plot commands give new curves the style, line width and symbol size kept here, and new
 * windows and layers their title, axes, frame, ticks and the print, rescale and resize
 * behaviour.
 */
struct Plot2DSettings {
    //! New layers get a title, and show all four axes.
    bool title = true;
    bool allAxes = false;
    //! New layers get a frame around their canvas, of this width.
    bool canvasFrame = false;
    int canvasFrameWidth = 0;
    int margin = 0;
    //! Axes are drawn with their backbone lines, of this width.
    bool axesBackbones = true;
    int axesLineWidth = 1;
    //! Layers rescale their axes when their data change.
    bool autoscale = true;
    //! Layers scale their fonts with their height.
    bool autoScaleFonts = true;
    //! Layers follow the size of their graph window.
    bool autoResizeLayers = true;
    bool antialiasing = true;
    //! Graph windows print their layers scaled to the paper, and with crop marks.
    bool scaleLayersOnPrint = false;
    bool printCropmarks = false;

    //! A Graph::CurveType; line and symbols unless the user chose otherwise.
    int defaultCurveStyle = 2;
    int defaultCurveLineWidth = 1;
    int defaultSymbolSize = 7;

    //! Tick types of all four axes: 0 none, 1 out, 2 in and out, 3 in.
    int majorTicksStyle = 1;
    int minorTicksStyle = 1;
    int minorTicksLength = 5;
    int majorTicksLength = 9;

    //! The keys of the three groups below "2DPlots", bound to these values; a missing key, or
    //! a value the program does not offer, gives the default above.
    SettingsTable table();
};

#endif // PLOT2DSETTINGS_H
