#ifndef RECORDINGWINDOW_H
#define RECORDINGWINDOW_H

#include "app/ApplicationWindow.h"

#include <QStringList>

//! Keeps the name of every command slot that runs, instead of running it.
class RecordingWindow : public ApplicationWindow
{
public:
    using ApplicationWindow::activateWindow;
    using ApplicationWindow::importASCII;
    using ApplicationWindow::maximizeWindow;
    using ApplicationWindow::newTable;

    QStringList calls;

#define RECORDED(slot) \
    void slot() override \
    { \
        calls << QStringLiteral(#slot); \
    }
    RECORDED(newKvw)
    RECORDED(addText)
    RECORDED(openKvw)
    RECORDED(loadImage)
    RECORDED(openTemplate)
    RECORDED(saveAsTemplate)
    RECORDED(exportGraph)
    RECORDED(exportAllGraphs)
    RECORDED(exportPDF)
    RECORDED(print)
    RECORDED(printAllPlots)
    RECORDED(showExportASCIIDialog)
    RECORDED(importASCII)
    RECORDED(newGraph)
    RECORDED(newSurfacePlot)
    RECORDED(editSurfacePlot)
    RECORDED(add3DData)
    RECORDED(undo)
    RECORDED(redo)
    RECORDED(cutSelection)
    RECORDED(copySelection)
    RECORDED(pasteSelection)
    RECORDED(clearSelection)
    RECORDED(deleteFitTables)
    RECORDED(clearLogInfo)
    RECORDED(showUndoRedoHistory)
    RECORDED(showPreferencesDialog)
    RECORDED(showPlotWizard)
    RECORDED(showCurvesDialog)
    RECORDED(showGeneralPlotDialog)
    RECORDED(showCurvePlotDialog)
    RECORDED(addErrorBars)
    RECORDED(addFunctionCurve)
    RECORDED(addTimeStamp)
    RECORDED(addImage)
    RECORDED(newLegend)
    RECORDED(autoArrangeLayers)
    RECORDED(addLayer)
    RECORDED(deleteLayer)
    RECORDED(showLayerDialog)
    RECORDED(plotPie)
    RECORDED(plotVectXYXY)
    RECORDED(plotVectXYAM)
    RECORDED(plotStackedHistograms)
    RECORDED(plot2VerticalLayers)
    RECORDED(plot2HorizontalLayers)
    RECORDED(plot4Layers)
    RECORDED(plotStackedLayers)
    RECORDED(plot3DRibbon)
    RECORDED(plot3DBars)
    RECORDED(plot3DScatter)
    RECORDED(plot3DTrajectory)
    RECORDED(plot3DWireframe)
    RECORDED(plot3DHiddenLine)
    RECORDED(plot3DPolygons)
    RECORDED(plot3DWireSurface)
    RECORDED(plotColorMap)
    RECORDED(plotContour)
    RECORDED(plotGrayScale)
    RECORDED(showScriptingLangDialog)
    RECORDED(restartScriptingEnv)
    RECORDED(showHelp)
    RECORDED(showHomePage)
    RECORDED(showForums)
    RECORDED(showBugTracker)
    RECORDED(about)
    RECORDED(differentiate)
    RECORDED(fitLinear)
    RECORDED(fitSigmoidal)
    RECORDED(fitGauss)
    RECORDED(fitLorentz)
    RECORDED(fitMultiPeakGauss)
    RECORDED(fitMultiPeakLorentz)
    RECORDED(showFitDialog)
    RECORDED(showFitPolynomDialog)
    RECORDED(showExpGrowthDialog)
    RECORDED(showExpDecayDialog)
    RECORDED(showTwoExpDecayDialog)
    RECORDED(showExpDecay3Dialog)
    RECORDED(showIntegrationDialog)
    RECORDED(showInterpolationDialog)
    RECORDED(showSmoothSavGolDialog)
    RECORDED(showSmoothFFTDialog)
    RECORDED(showSmoothAverageDialog)
    RECORDED(lowPassFilterDialog)
    RECORDED(highPassFilterDialog)
    RECORDED(bandPassFilterDialog)
    RECORDED(bandBlockFilterDialog)
    RECORDED(showFFTDialog)
    RECORDED(copyStatusBarText)
    RECORDED(showColStatistics)
    RECORDED(showRowStatistics)
    RECORDED(autoCorrelate)
    RECORDED(correlate)
    RECORDED(convolute)
    RECORDED(deconvolute)
    RECORDED(invertMatrix)
    RECORDED(matrixDeterminant)
    RECORDED(renameActiveWindow)
    RECORDED(closeActiveWindow)
    RECORDED(resizeActiveWindow)
    RECORDED(resizeWindow)
    RECORDED(hideActiveWindow)
    RECORDED(activateWindow)
    RECORDED(minimizeWindow)
    RECORDED(maximizeWindow)
    RECORDED(saveNoteAs)
    RECORDED(setAutoScale)
    RECORDED(translateCurveHor)
    RECORDED(translateCurveVert)
    RECORDED(showCurveWorksheet)
    RECORDED(showFunctionDialog)
    RECORDED(showCurveRangeDialog)
    RECORDED(setCurveFullRange)
    RECORDED(removeCurve)
    RECORDED(hideCurve)
    RECORDED(hideOtherCurves)
    RECORDED(showAllCurves)
    RECORDED(showAxisDialog)
    RECORDED(showGridDialog)
    RECORDED(showTitleDialog)
    RECORDED(showPlotGeometryDialog)
#undef RECORDED
    using ApplicationWindow::showCurveWorksheet;
    using ApplicationWindow::showFunctionDialog;
    using ApplicationWindow::showCurveRangeDialog;
    using ApplicationWindow::showExpDecayDialog;

#define RECORDED_NULL(type, slot) \
    type *slot() override \
    { \
        calls << QStringLiteral(#slot); \
        return nullptr; \
    }

    RECORDED_NULL(Table, newTable)
    RECORDED_NULL(Matrix, importImage)
    Matrix *newMatrix(int, int) override
    {
        calls << QStringLiteral("newMatrix");
        return nullptr;
    }
    MyWidget *clone(MyWidget *) override
    {
        calls << QStringLiteral("clone");
        return nullptr;
    }
    RECORDED_NULL(Table, convertMatrixToTable)
    RECORDED_NULL(Matrix, convertTableToMatrix)
    RECORDED_NULL(QDialog, showScaleDialog)
    RECORDED_NULL(FunctionDialog, functionDialog)
#undef RECORDED_NULL
    Note *newNote(const QString &) override
    {
        calls << QStringLiteral("newNote");
        return nullptr;
    }
    bool saveProject() override
    {
        calls << QStringLiteral("saveProject");
        return false;
    }
    bool saveProjectAs() override
    {
        calls << QStringLiteral("saveProjectAs");
        return false;
    }

private:
    void selectPlotType(int type) override
    {
        calls << QStringLiteral("selectPlotType(%1)").arg(type);
    }
    void lockToolbars(bool lock) override
    {
        calls << QStringLiteral("lockToolbars(%1)")
                     .arg(lock ? QStringLiteral("true") : QStringLiteral("false"));
    }
};

#endif // RECORDINGWINDOW_H
