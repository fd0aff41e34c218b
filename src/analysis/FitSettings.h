#ifndef FITSETTINGS_H
#define FITSETTINGS_H

/**
 * \brief The user's choices for fits and filters, as the main window read them at start from
 * the settings group "Fitting".
 *
 * Analysis operations take what they need from here when they are made; the quick-fit
 * commands use the rest.
 */
struct FitSettings {
    //! Significant digits of the numbers in reports, legends and result tables.
    int outputPrecision = 15;
    //! Fits write their report to the results log only while this is on.
    bool writeResultsToLog = true;
    //! The quick fits add their legend to the layer.
    bool pasteResultsToPlot = false;
    //! The quick fits draw their result as a function curve of \a points points.
    bool generateFunction = true;
    int points = 100;
    //! Multi-peak fits also draw one curve per peak, in the colour of index \a peaksColor.
    bool generatePeakCurves = true;
    int peaksColor = 2;
    //! Parameter errors are scaled by the square root of the chi-square per degree of freedom.
    bool scaleErrors = false;
    //! The straight-line quick fit draws its result with two points.
    bool twoPointsLinearFit = true;
};

#endif // FITSETTINGS_H
