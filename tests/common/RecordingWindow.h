#ifndef RECORDINGWINDOW_H
#define RECORDINGWINDOW_H

#include "app/ApplicationWindow.h"

#include <QAction>
#include <QStringList>

//! Keeps the name of every command slot that runs, instead of running it: the slots that
//! are virtual are replaced; the actions that reach one of the others by a connection of
//! their own reach a record of its name instead.
class RecordingWindow : public ApplicationWindow
{
public:
    RecordingWindow()
    {
        using W = ApplicationWindow;
        const struct {
            const char *name;
            void (W::*slot)();
        } connected[] = {
            {"exportGraph", &W::exportGraph},
            {"exportAllGraphs", &W::exportAllGraphs},
            {"exportPDF", &W::exportPDF},
            {"print", qOverload<>(&W::print)},
            {"printAllPlots", &W::printAllPlots},
            {"showExportASCIIDialog", &W::showExportASCIIDialog},
            {"newSurfacePlot", &W::newSurfacePlot},
            {"editSurfacePlot", &W::editSurfacePlot},
            {"add3DData", &W::add3DData},
            {"plot3DRibbon", &W::plot3DRibbon},
            {"plot3DBars", &W::plot3DBars},
            {"plot3DScatter", &W::plot3DScatter},
            {"plot3DTrajectory", &W::plot3DTrajectory},
            {"plot3DWireframe", &W::plot3DWireframe},
            {"plot3DHiddenLine", &W::plot3DHiddenLine},
            {"plot3DPolygons", &W::plot3DPolygons},
            {"plot3DWireSurface", &W::plot3DWireSurface},
            {"autoCorrelate", &W::autoCorrelate},
            {"correlate", &W::correlate},
            {"convolute", &W::convolute},
            {"deconvolute", &W::deconvolute},
            {"showColStatistics", &W::showColStatistics},
            {"showRowStatistics", &W::showRowStatistics},
            {"matrixDeterminant", &W::matrixDeterminant},
            {"invertMatrix", &W::invertMatrix},
            {"showFitPolynomDialog", &W::showFitPolynomDialog},
            {"showExpGrowthDialog", &W::showExpGrowthDialog},
            {"showExpDecayDialog", qOverload<>(&W::showExpDecayDialog)},
            {"showTwoExpDecayDialog", &W::showTwoExpDecayDialog},
            {"showExpDecay3Dialog", &W::showExpDecay3Dialog},
            {"showIntegrationDialog", &W::showIntegrationDialog},
            {"showInterpolationDialog", &W::showInterpolationDialog},
            {"showSmoothSavGolDialog", &W::showSmoothSavGolDialog},
            {"showSmoothFFTDialog", &W::showSmoothFFTDialog},
            {"showSmoothAverageDialog", &W::showSmoothAverageDialog},
            {"lowPassFilterDialog", &W::lowPassFilterDialog},
            {"highPassFilterDialog", &W::highPassFilterDialog},
            {"bandPassFilterDialog", &W::bandPassFilterDialog},
            {"bandBlockFilterDialog", &W::bandBlockFilterDialog},
            {"showFFTDialog", &W::showFFTDialog},
        };
        for (const auto &command : connected)
            recordConnected(command.name, command.slot);
    }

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
    RECORDED(importASCII)
    RECORDED(newGraph)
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
    RECORDED(copyStatusBarText)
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
    //! Each action whose trigger runs \a slot records \a name instead.
    void recordConnected(const char *name, void (ApplicationWindow::*slot)())
    {
        for (QAction *action : findChildren<QAction *>()) {
            if (QObject::disconnect(action, &QAction::triggered, this, slot))
                connect(action, &QAction::triggered, this,
                        [this, name]() { calls << QLatin1String(name); });
        }
    }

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
