/*
 * Opens the dialogs that edit the active graph window: its layers, curves, axes, titles and
 * markers, with 3D plots passed on to their own commands. A method looks up the active window or
 * layer, gives up if there is none, fills a dialog with the present state and connects the
 * dialog's signals to the setters of the layer or window. Changes thus travel through these
 * connections, which must stand before exec() is called, and no values are read back afterwards.
 * Dialogs that can outlast the call that opened them are also connected to the destruction of what
 * they edit.
 */
#include "app/GraphDialogs.h"

#include "app/ApplicationWindow.h"
#include "app/Plot3DCommands.h"
#include "dialogs/AxesDialog.h"
#include "dialogs/CurvesDialog.h"
#include "dialogs/ImageDialog.h"
#include "dialogs/Plot3DDialog.h"
#include "dialogs/PlotDialog.h"
#include "dialogs/PlotWizard.h"
#include "dialogs/TextDialog.h"
#include "plot2d/Graph.h"
#include "plot2d/ImageMarker.h"
#include "plot2d/Legend.h"
#include "plot2d/MultiLayer.h"
#include "plot2d/Plot.h"
#include "plot3d/Graph3D.h"
#include "widgets/MessageBoxHook.h"
#include "widgets/Workspace.h"

#include <QIcon>

#include <qwt_plot.h>
#include <qwt_text.h>

namespace {

//! The icon of the dialogs that edit what a layer holds.
QIcon layerDialogIcon()
{
    return QIcon(QStringLiteral(":/appicon-16"));
}

//! A title dialog over \a main, deleted when it closes, showing \a text in \a font and
//! \a color with the alignment \a flags.
TextDialog *newTitleDialog(ApplicationWindow *main, const QString &text, const QFont &font,
                           const QColor &color, int flags)
{
    // The fields are filled before callers connect the signals, so filling them in cannot change
    // the layer. The title of the whole layer uses this kind of dialog too.
    auto *dialog = new TextDialog(TextDialog::AxisTitle, main);
    // The dialog is gone once it has closed, so callers must not touch it after exec() returns.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setText(text);
    dialog->setFont(font);
    dialog->setTextColor(color);
    dialog->setAlignment(flags);
    return dialog;
}

//! What an axis title dialog edits: its window title, the axis as the plot numbers it, its
//! entry in Graph::scalesTitles() and the layer's setters of that axis's title.
struct AxisTitleDialog {
    // Kept untranslated, as these constants are built before a translator can be installed;
    // runAxisTitleDialog() translates it when the dialog opens.
    const char *windowTitle;
    int axis;
    // Not the same number as axis: the left axis is entry 1 here, while QwtPlot::yLeft is 0. Both
    // must be given.
    int titleEntry;
    // Member pointers let one function serve the four axes, though the layer has separate setters
    // for each.
    void (Graph::*setFont)(const QFont &);
    void (Graph::*setText)(const QString &);
    void (Graph::*setColor)(const QColor &);
    void (Graph::*setAlignment)(int);
};

const AxisTitleDialog xAxisTitle{QT_TRANSLATE_NOOP("ApplicationWindow", "X Axis Title"),
                                 QwtPlot::xBottom,
                                 0,
                                 &Graph::setXAxisTitleFont,
                                 &Graph::setXAxisTitle,
                                 &Graph::setXAxisTitleColor,
                                 &Graph::setXAxisTitleAlignment};
const AxisTitleDialog yAxisTitle{QT_TRANSLATE_NOOP("ApplicationWindow", "Y Axis Title"),
                                 QwtPlot::yLeft,
                                 1,
                                 &Graph::setYAxisTitleFont,
                                 &Graph::setYAxisTitle,
                                 &Graph::setYAxisTitleColor,
                                 &Graph::setYAxisTitleAlignment};
// The right axis is entry 3 and the top axis entry 2. Nothing checks the entry against the axis or
// the setters, so a mix-up would show the title of one axis and change that of another.
const AxisTitleDialog rightAxisTitle{QT_TRANSLATE_NOOP("ApplicationWindow", "Right Axis Title"),
                                     QwtPlot::yRight,
                                     3,
                                     &Graph::setRightAxisTitleFont,
                                     &Graph::setRightAxisTitle,
                                     &Graph::setRightAxisTitleColor,
                                     &Graph::setRightAxisTitleAlignment};
const AxisTitleDialog topAxisTitle{QT_TRANSLATE_NOOP("ApplicationWindow", "Top Axis Title"),
                                   QwtPlot::xTop,
                                   2,
                                   &Graph::setTopAxisTitleFont,
                                   &Graph::setTopAxisTitle,
                                   &Graph::setTopAxisTitleColor,
                                   &Graph::setTopAxisTitleAlignment};

//! The dialog of the title of \a kind of the active layer of \a main, run modally; nothing
//! without an active layer.
void runAxisTitleDialog(ApplicationWindow *main, Graph *layer, const AxisTitleDialog &kind)
{
    // Callers pass activeLayer() on untested, so the null of a missing window or layer ends here.
    if (!layer)
        return;
    // value() gives an empty text instead of failing if the list has no such entry.
    TextDialog *dialog = newTitleDialog(
        main, layer->scalesTitles().value(kind.titleEntry), layer->axisTitleFont(kind.axis),
        layer->axisTitleColor(kind.axis), layer->axisTitleAlignment(kind.axis));
    // With the layer as receiver, Qt drops these connections when either the dialog or the layer
    // is deleted.
    QObject::connect(dialog, &TextDialog::changeFont, layer, kind.setFont);
    QObject::connect(dialog, &TextDialog::changeText, layer, kind.setText);
    QObject::connect(dialog, &TextDialog::changeColor, layer, kind.setColor);
    QObject::connect(dialog, &TextDialog::changeAlignment, layer, kind.setAlignment);
    // Translated in the context of ApplicationWindow, the one QT_TRANSLATE_NOOP() names for these
    // texts; another context would not find them.
    dialog->setWindowTitle(ApplicationWindow::tr(kind.windowTitle));
    dialog->exec();
}

} // namespace

GraphDialogs::GraphDialogs(ApplicationWindow *parent, Plot3DCommands *plot3D)
    : QObject(parent), m_main(parent), m_plot3D(plot3D)
{ }

MultiLayer *GraphDialogs::activeGraphWindow() const
{
    return qobject_cast<MultiLayer *>(m_main->workspace()->activeProjectWindow());
}

Graph *GraphDialogs::activeLayer() const
{
    MultiLayer *plot = activeGraphWindow();
    // Null means either that no graph window is active or that it has no active layer; callers
    // treat both alike.
    return plot ? plot->activeGraph() : nullptr;
}

void GraphDialogs::showTextDialog()
{
    Graph *layer = activeLayer();
    // The cast lets null through, so having no layer, no selected marker or a marker of another
    // class all end in the return below.
    const auto *text = layer ? dynamic_cast<const Legend *>(layer->selectedMarkerPtr()) : nullptr;
    if (!text)
        return;
    auto *dialog = new TextDialog(TextDialog::TextMarker, m_main);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // A single signal reports the edited text marker, where the title dialogs have one for each
    // property.
    connect(dialog, &TextDialog::values, layer, &Graph::updateTextMarker);
    dialog->setWindowIcon(layerDialogIcon());
    dialog->setText(text->text());
    dialog->setFont(text->font());
    dialog->setTextColor(text->textColor());
    dialog->setBackgroundColor(text->backgroundColor());
    dialog->setBackgroundType(text->frameStyle());
    dialog->setAngle(text->angle());
    dialog->exec();
}

void GraphDialogs::showPlotDialog(int curveKey)
{
    auto *window = qobject_cast<MultiLayer *>(m_main->workspace()->activeProjectWindow());
    if (!window)
        return;
    // Shown without blocking, so this method returns while the dialog is still open and several
    // can be open at once.
    auto *dialog = new PlotDialog(m_main->extendedPlotDialog, m_main);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog edits the window's layers and items in place: it goes with them.
    connect(window, &QObject::destroyed, dialog, &QWidget::close);
    dialog->setMultiLayer(window);
    dialog->setColumnNames(m_main->columnsList());
    // The caller gives a curve's key, which curveIndex() turns into its index in the layer. A
    // negative key leaves the dialog's own choice of curve as it is.
    const Graph *layer = window->activeGraph();
    if (curveKey >= 0 && layer)
        dialog->selectCurve(layer->curveIndex(curveKey));
    dialog->initFonts(m_main->plotTitleFont, m_main->plotAxesFont, m_main->plotNumbersFont,
                      m_main->plotLegendFont);
    dialog->showAll(m_main->extendedPlotDialog);
    dialog->show();
}

void GraphDialogs::showGeneralPlotDialog()
{
    MyWidget *active = m_main->workspace()->activeProjectWindow();
    // A graph window without layers gets no dialog and no message. Windows that are neither 2D nor
    // 3D plots are passed over too.
    if (const auto *window = qobject_cast<MultiLayer *>(active)) {
        if (window->layers() > 0)
            m_main->showPlotDialog();
    } else if (qobject_cast<Graph3D *>(active)) {
        m_plot3D->runOptionsDialog(&Plot3DDialog::showGeneralTab);
    }
}

void GraphDialogs::showCurvesDialog()
{
    // The checks run from the window to what its layer holds. A missing graph window or active
    // layer ends silently, while a window without layers and a pie plot are told to the user.
    MultiLayer *window = activeGraphWindow();
    if (!window)
        return;
    if (window->isEmpty()) {
        MessageBoxHook::show(QMessageBox::Warning, m_main, tr("Error"),
                             tr("<h4>There are no plot layers available in this window.</h4>"
                                "<p><h4>Please add a layer and try again!</h4>"));
        return;
    }
    Graph *layer = window->activeGraph();
    if (!layer)
        return;
    if (layer->isPiePlot()) {
        MessageBoxHook::show(QMessageBox::Warning, m_main, tr("Error"),
                             tr("This functionality is not available for pie plots!"));
        return;
    }
    auto *dialog = new CurvesDialog(m_main);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog is modeless: it goes with its layer rather than act on one that is gone.
    connect(layer, &QObject::destroyed, dialog, &QWidget::close);
    dialog->setGraph(layer);
    // The size comes from the main window, not from the dialog's own layout.
    dialog->resize(m_main->addRemoveCurvesSize);
    dialog->show();
}

void GraphDialogs::showPlotWizard()
{
    const QStringList tables = m_main->projectTableNames();
    if (tables.isEmpty()) {
        MessageBoxHook::show(QMessageBox::Warning, m_main, tr("Warning"),
                             tr("<h4>There are no tables available in this project.</h4>"
                                "<p><h4>Please create a table and try again!</h4>"));
        return;
    }
    auto *wizard = new PlotWizard(m_main);
    wizard->setAttribute(Qt::WA_DeleteOnClose);
    // The main window has several multilayerPlot() overloads; qOverload picks the one that takes a
    // list of curve descriptions, which is what the wizard sends.
    connect(wizard, &PlotWizard::plot, m_main,
            qOverload<const QStringList &>(&ApplicationWindow::multilayerPlot));
    wizard->insertTablesList(tables);
    wizard->setColumnsList(m_main->columnsList());
    // first() needs a list that is not empty, which the check at the top ensures.
    wizard->changeColumnsList(tables.first());
    wizard->exec();
}

QDialog *GraphDialogs::showScaleDialog()
{
    QWidget *window = m_main->workspace()->activeProjectWindow();
    if (!window)
        return nullptr;
    // Compared by class name and tested before the cast to MultiLayer, since a 3D plot has a
    // dialog of its own, which is returned in place of an AxesDialog.
    if (window->inherits("Graph3D"))
        return m_main->showPlot3dDialog();
    auto *plot = qobject_cast<MultiLayer *>(window);
    // One null stands for a window of another kind, one without layers and one without an active
    // layer.
    Graph *layer = plot && !plot->isEmpty() ? plot->activeGraph() : nullptr;
    if (!layer)
        return nullptr;
    // Not set to delete itself on closing: the pointer is returned, and showAxisDialog() and
    // others still call the dialog after exec().
    auto *dialog = new AxesDialog(m_main);
    // The dialog outlives its layer only hidden, so that none of its controls reach it.
    connect(layer, &QObject::destroyed, dialog, &QWidget::close);
    dialog->setGraph(layer);
    dialog->exec();
    return dialog;
}

void GraphDialogs::showAxisDialog()
{
    QWidget *window = m_main->workspace()->activeProjectWindow();
    if (window && window->inherits("Graph3D")) {
        // The 3D dialog blocks while it runs: its tab is chosen before.
        m_plot3D->runOptionsDialog(&Plot3DDialog::showAxisTab);
        return;
    }
    // The result can be null when there is no layer to edit, and the cast then skips the page.
    if (auto *dialog = qobject_cast<AxesDialog *>(m_main->showScaleDialog()))
        dialog->showAxesPage();
}

void GraphDialogs::showGridDialog()
{
    // For a 3D plot showScaleDialog() returns another kind of dialog, or null; the cast drops
    // both, so no grid page is asked for.
    if (auto *dialog = qobject_cast<AxesDialog *>(m_main->showScaleDialog()))
        dialog->showGridPage();
}

QDialog *GraphDialogs::showScalePageFromAxisDialog(int alignment)
{
    QDialog *dialog = m_main->showScaleDialog();
    // The axis is chosen only in an AxesDialog, but the dialog is returned whatever its kind, so
    // callers must expect null or the dialog of a 3D plot.
    if (auto *axesDialog = qobject_cast<AxesDialog *>(dialog))
        axesDialog->setCurrentScale(alignment);
    return dialog;
}

QDialog *GraphDialogs::showAxisPageFromAxisDialog(int alignment)
{
    QDialog *dialog = m_main->showScaleDialog();
    if (auto *axesDialog = qobject_cast<AxesDialog *>(dialog)) {
        // The page is turned first, so the axis is chosen with the axes page already in front.
        axesDialog->showAxesPage();
        axesDialog->setCurrentScale(alignment);
    }
    return dialog;
}

void GraphDialogs::showXAxisTitleDialog()
{
    runAxisTitleDialog(m_main, activeLayer(), xAxisTitle);
}

void GraphDialogs::showYAxisTitleDialog()
{
    runAxisTitleDialog(m_main, activeLayer(), yAxisTitle);
}

void GraphDialogs::showRightAxisTitleDialog()
{
    runAxisTitleDialog(m_main, activeLayer(), rightAxisTitle);
}

void GraphDialogs::showTopAxisTitleDialog()
{
    runAxisTitleDialog(m_main, activeLayer(), topAxisTitle);
}

void GraphDialogs::showImageDialog()
{
    Graph *layer = activeLayer();
    // The same test as for texts, here letting only pictures through. The marker is read just for
    // its rectangle; the change goes back through Graph::updateImageMarker().
    const auto *image =
        layer ? dynamic_cast<const ImageMarker *>(layer->selectedMarkerPtr()) : nullptr;
    if (image)
        ImageDialog::run(m_main, image->rect(), layer, &Graph::updateImageMarker, QString(),
                         layerDialogIcon());
}

void GraphDialogs::showTitleDialog()
{
    QWidget *window = m_main->workspace()->activeProjectWindow();
    // Has to come before activeLayer(), which gives null for a 3D plot and would end the method
    // without a dialog.
    if (window && window->inherits("Graph3D")) {
        m_plot3D->runOptionsDialog(&Plot3DDialog::showTitleTab);
        return;
    }
    Graph *layer = activeLayer();
    if (!layer)
        return;
    // A copy of the title, from which the dialog takes its starting values; in Qwt the render
    // flags hold the alignment.
    const QwtText title = layer->plotWidget()->title();
    TextDialog *dialog =
        newTitleDialog(m_main, title.text(), title.font(), title.color(), title.renderFlags());
    // The same four signals as in runAxisTitleDialog(), but connected to the setters of the
    // layer's own title, which is no axis and so has no AxisTitleDialog entry.
    connect(dialog, &TextDialog::changeFont, layer, &Graph::setTitleFont);
    connect(dialog, &TextDialog::changeText, layer, &Graph::setTitle);
    connect(dialog, &TextDialog::changeColor, layer, &Graph::setTitleColor);
    connect(dialog, &TextDialog::changeAlignment, layer, &Graph::setTitleAlignment);
    dialog->exec();
}

void GraphDialogs::showPlotGeometryDialog()
{
    MultiLayer *window = activeGraphWindow();
    const Graph *layer = window ? window->activeGraph() : nullptr;
    // The rectangle joins the layer's position with the size of its plot widget: a layer at (10,
    // 20) with a plot of 300 by 200 gives QRect(10, 20, 300, 200). The receiver is the window, not
    // the layer, as setGraphGeometry() belongs to MultiLayer.
    if (layer)
        ImageDialog::run(m_main, QRect(layer->pos(), layer->plotWidget()->size()), window,
                         &MultiLayer::setGraphGeometry, tr("Layer Geometry"), layerDialogIcon());
}
