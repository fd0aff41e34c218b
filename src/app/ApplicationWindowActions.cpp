#include "app/ApplicationWindow.h"

#include "widgets/IconLoader.h"
#include "widgets/Workspace.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QPixmap>

// The main window's own commands: those that the form does not declare. One table gives what
// they are made of and what a language switch gives them anew, so that both stay in step.

namespace {

using W = ApplicationWindow;

//! The translatable texts of a command as the translators see them, in the context
//! "ApplicationWindow"; null where the command has none.
struct ActionTexts {
    const char *text;
    const char *shortcut = nullptr;
    const char *toolTip = nullptr;
    //! Whether the text is followed by an untranslated "...".
    bool ellipsis = false;
};

struct OwnAction {
    QAction *W::*member;
    ActionTexts texts;
    //! As ApplicationWindow::actionIcon() takes it.
    const char *icon;
    //! Null while the command has no slot to carry it out.
    void (W::*slot)();
};

const OwnAction ownActions[] = {
    // Analyses of curves.
    {&W::actionDifferentiate,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "&Differentiate")},
     nullptr,
     &W::differentiate},
    {&W::actionIntegrate,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "&Integrate ...")},
     nullptr,
     &W::showIntegrationDialog},
    {&W::actionInterpolate,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "Inte&rpolate ...")},
     nullptr,
     &W::showInterpolationDialog},
    {&W::actionTranslateHorizontal,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "&Horizontal")},
     nullptr,
     &W::translateCurveHor},
    {&W::actionTranslateVertical,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "&Vertical")},
     nullptr,
     &W::translateCurveVert},
    {&W::actionSmoothSavGol,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "&Savitzky-Golay...")},
     nullptr,
     &W::showSmoothSavGolDialog},
    {&W::actionSmoothFFT,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "&FFT Filter...")},
     nullptr,
     &W::showSmoothFFTDialog},
    {&W::actionSmoothAverage,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "Moving Window &Average...")},
     nullptr,
     &W::showSmoothAverageDialog},
    {&W::actionLowPassFilter,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "&Low Pass...")},
     nullptr,
     &W::lowPassFilterDialog},
    {&W::actionHighPassFilter,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "&High Pass...")},
     nullptr,
     &W::highPassFilterDialog},
    {&W::actionBandPassFilter,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "&Band Pass...")},
     nullptr,
     &W::bandPassFilterDialog},
    {&W::actionBandBlockFilter,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "&Band Block...")},
     nullptr,
     &W::bandBlockFilterDialog},
    {&W::actionFFT,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "&FFT...")},
     nullptr,
     &W::showFFTDialog},
    {&W::actionFitLinear,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "Fit &Linear")},
     nullptr,
     &W::fitLinear},
    {&W::actionFitPolynomial,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "Fit &Polynomial ...")},
     nullptr,
     &W::showFitPolynomDialog},
    {&W::actionFitExpDecay1,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "&First Order ...")},
     nullptr,
     &W::showExpDecayDialog},
    {&W::actionFitExpDecay2,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "&Second Order ...")},
     nullptr,
     &W::showTwoExpDecayDialog},
    {&W::actionFitExpDecay3,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "&Third Order ...")},
     nullptr,
     &W::showExpDecay3Dialog},
    {&W::actionFitExpGrowth,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "Fit Exponential Gro&wth ...")},
     nullptr,
     &W::showExpGrowthDialog},
    {&W::actionFitBoltzmann,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "Fit &Boltzmann (Sigmoidal)")},
     nullptr,
     &W::fitSigmoidal},
    {&W::actionFitGauss,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "Fit &Gaussian")},
     nullptr,
     &W::fitGauss},
    {&W::actionFitLorentz,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "Fit Lorent&zian")},
     nullptr,
     &W::fitLorentz},
    {&W::actionFitMultiPeakGauss,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "&Gaussian...")},
     nullptr,
     &W::fitMultiPeakGauss},
    {&W::actionFitMultiPeakLorentz,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "&Lorentzian...")},
     nullptr,
     &W::fitMultiPeakLorentz},
    {&W::actionFitWizard,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "Fit &Wizard..."),
      QT_TRANSLATE_NOOP("ApplicationWindow", "Ctrl+Y")},
     nullptr,
     &W::showFitDialog},

    // Worksheets and matrices.
    {&W::actionStatisticsOnColumns,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "Statistics on &Columns"), nullptr,
      QT_TRANSLATE_NOOP("ApplicationWindow", "Selected columns statistics")},
     ":/col_stat.xpm",
     &W::showColStatistics},
    {&W::actionStatisticsOnRows,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "Statistics on &Rows"), nullptr,
      QT_TRANSLATE_NOOP("ApplicationWindow", "Selected rows statistics")},
     ":/stat_rows.xpm",
     &W::showRowStatistics},
    {&W::actionCorrelate,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "Co&rrelate")},
     nullptr,
     &W::correlate},
    {&W::actionAutoCorrelate,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "&Autocorrelate")},
     nullptr,
     &W::autoCorrelate},
    {&W::actionConvolute,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "&Convolute")},
     nullptr,
     &W::convolute},
    {&W::actionDeconvolute,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "&Deconvolute")},
     nullptr,
     &W::deconvolute},
    {&W::actionConvertTableToMatrix,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "Convert to &Matrix")},
     nullptr,
     nullptr},
    {&W::actionConvertMatrixToTable,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "&Convert to Table")},
     nullptr,
     nullptr},
    {&W::actionInvertMatrix,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "&Invert")},
     nullptr,
     &W::invertMatrix},
    {&W::actionMatrixDeterminant,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "&Determinant")},
     nullptr,
     &W::matrixDeterminant},

    // Graph formats and export.
    {&W::actionShowPlotDialog,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "&Plot ...")},
     nullptr,
     &W::showGeneralPlotDialog},
    {&W::actionShowScaleDialog,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "&Scales...")},
     nullptr,
     nullptr},
    {&W::actionShowAxisDialog,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "&Axes...")},
     nullptr,
     &W::showAxisDialog},
    {&W::actionShowGridDialog,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "&Grid ...")},
     nullptr,
     &W::showGridDialog},
    {&W::actionShowTitleDialog,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "&Title ...")},
     nullptr,
     &W::showTitleDialog},
    {&W::actionRescaleToShowAll,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "&Rescale to Show All"),
      QT_TRANSLATE_NOOP("ApplicationWindow", "Ctrl+Shift+R"),
      QT_TRANSLATE_NOOP("ApplicationWindow", "Best fit")},
     ":/unzoom.xpm",
     &W::setAutoScale},
    {&W::actionLayerGeometry,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "&Layer Geometry")},
     ":/resize.xpm",
     &W::showPlotGeometryDialog},
    {&W::actionExportPDF,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "&Export PDF"),
      QT_TRANSLATE_NOOP("ApplicationWindow", "Ctrl+Alt+P"),
      QT_TRANSLATE_NOOP("ApplicationWindow", "Export to PDF"), true},
     "application-pdf",
     &W::exportPDF},

    // The active window. Duplicating takes the active window, so it is connected apart.
    {&W::actionDuplicateWindow,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "&Duplicate"), nullptr,
      QT_TRANSLATE_NOOP("ApplicationWindow", "Duplicate window")},
     ":/duplicate.xpm",
     nullptr},
    {&W::actionRenameWindow,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "&Rename Window")},
     nullptr,
     &W::renameActiveWindow},
    {&W::actionCloseWindow,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "Close &Window"),
      QT_TRANSLATE_NOOP("ApplicationWindow", "Ctrl+W")},
     ":/close.xpm",
     &W::closeActiveWindow},
    {&W::actionWindowGeometry,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "Window &Geometry...")},
     ":/resize.xpm",
     &W::resizeActiveWindow},
    {&W::actionHideWindow,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "&Hide Window")},
     nullptr,
     &W::hideActiveWindow},
    {&W::actionActivateWindow,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "&Activate Window")},
     nullptr,
     &W::activateWindow},
    {&W::actionMinimizeWindow,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "Mi&nimize Window")},
     nullptr,
     &W::minimizeWindow},
    {&W::actionMaximizeWindow,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "Ma&ximize Window")},
     nullptr,
     &W::maximizeWindow},
    {&W::actionResizeWindow,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "Re&size Window...")},
     ":/resize.xpm",
     &W::resizeWindow},
    {&W::actionEditSurfacePlot,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "&Surface...")},
     nullptr,
     &W::editSurfacePlot},
    {&W::actionAdd3DData,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "&Data Set...")},
     nullptr,
     &W::add3DData},
    {&W::actionSaveNoteAs,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "Save Note As...")},
     nullptr,
     &W::saveNoteAs},

    // Curves and the status bar.
    {&W::actionShowCurvePlotDialog,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "&Plot details...")},
     nullptr,
     &W::showCurvePlotDialog},
    {&W::actionShowCurveWorksheet,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "&Worksheet")},
     nullptr,
     &W::showCurveWorksheet},
    {&W::actionEditFunction,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "&Edit Function...")},
     nullptr,
     &W::showFunctionDialog},
    {&W::actionEditCurveRange,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "Edit &Range...")},
     nullptr,
     &W::showCurveRangeDialog},
    {&W::actionCurveFullRange,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "&Reset to Full Range")},
     nullptr,
     &W::setCurveFullRange},
    {&W::actionRemoveCurve,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "&Delete")},
     ":/close.xpm",
     &W::removeCurve},
    {&W::actionHideCurve,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "&Hide")},
     nullptr,
     &W::hideCurve},
    {&W::actionHideOtherCurves,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "Hide &Other Curves")},
     nullptr,
     &W::hideOtherCurves},
    {&W::actionShowAllCurves,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "&Show All Curves")},
     nullptr,
     &W::showAllCurves},
    {&W::actionCopyStatusBarText,
     {QT_TRANSLATE_NOOP("ApplicationWindow", "&Copy status bar text")},
     nullptr,
     &W::copyStatusBarText},
};

void setTexts(QAction *action, const ActionTexts &texts)
{
    QString text = W::tr(texts.text);
    if (texts.ellipsis)
        text += QLatin1String("...");
    action->setText(text);
    if (texts.shortcut)
        action->setShortcut(QKeySequence(W::tr(texts.shortcut)));
    if (texts.toolTip)
        action->setToolTip(W::tr(texts.toolTip));
}

} // namespace

QIcon ApplicationWindow::actionIcon(const char *name)
{
    if (!name)
        return QIcon();
    const QString icon = QLatin1String(name);
    if (icon.startsWith(QLatin1String(":/")))
        return QIcon(QPixmap(icon));
    return IconLoader::load(icon, IconLoader::Themed);
}

void ApplicationWindow::createOwnActions()
{
    for (const OwnAction &own : ownActions) {
        auto *action = new QAction(actionIcon(own.icon), QString(), this);
        this->*own.member = action;
        setTexts(action, own.texts);
        if (own.slot)
            connect(action, &QAction::triggered, this, own.slot);
    }
    connect(actionDuplicateWindow, &QAction::triggered, this,
            [this]() { clone(m_workspace->activeProjectWindow()); });
    // The conversions answer with the window they made, which a menu has no use for.
    connect(actionConvertTableToMatrix, &QAction::triggered, this,
            [this]() { convertTableToMatrix(); });
    connect(actionConvertMatrixToTable, &QAction::triggered, this,
            [this]() { convertMatrixToTable(); });
    // So does the scales dialog's opener with its dialog.
    connect(actionShowScaleDialog, &QAction::triggered, this, [this]() { showScaleDialog(); });
    // The Windows menu is filled only when it opens: the shortcuts work while it is closed too.
    addActions({m_actionNextWindow, m_actionPrevWindow, actionCloseWindow});
}

void ApplicationWindow::translateActionsStrings()
{
    for (const OwnAction &own : ownActions) {
        // A note's command keeps the language it was made in, as the form's commands do.
        if (own.member != &W::actionSaveNoteAs)
            setTexts(this->*own.member, own.texts);
    }
    translateToolbarStrings();
}
