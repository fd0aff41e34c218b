#ifndef PLOT2DSETTINGS_H
#define PLOT2DSETTINGS_H

class QSettings;

/**
 * \brief The user's defaults for new graph windows and their curves, as the main window read
 * them at start from the settings group "2DPlots".
 *
 * The plot commands give new curves the style, line width and symbol size kept here, and new
 * windows and layers the print, rescale and resize behaviour.
 */
struct Plot2DSettings {
    //! A Graph::CurveType; line and symbols unless the user chose otherwise.
    int defaultCurveStyle = 2;
    int defaultCurveLineWidth = 1;
    int defaultSymbolSize = 7;
    //! Layers rescale their axes when their data change.
    bool autoscale = true;
    //! Layers scale their fonts with their height.
    bool autoScaleFonts = true;
    //! Layers follow the size of their graph window.
    bool autoResizeLayers = true;
    //! Graph windows print their layers scaled to the paper, and with crop marks.
    bool scaleLayersOnPrint = false;
    bool printCropmarks = false;

    //! The values stored under "2DPlots/Curves" and "2DPlots/General"; a missing key keeps
    //! its default.
    static Plot2DSettings read(QSettings &settings);
};

#endif // PLOT2DSETTINGS_H
