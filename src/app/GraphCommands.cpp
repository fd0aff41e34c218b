/*
 * Builds 2D graph windows from worksheet selections, curve descriptions, formulas, matrices and
 * picture files, and reads pictures into matrices. A builder makes an empty window, registers it
 * under a name through initMultilayerPlot(), adds and fills its layers, and then has them
 * arranged. The order of filling, preferences, legend and arrangement matters, because these steps
 * act on what the layer holds at that moment. The curve defaults and the pictures folder come from
 * settings held by reference, so a folder chosen here is written back to them. Selections and
 * unreadable pictures are refused in a message box before a window is made.
 */
#include "app/GraphCommands.h"

#include "app/ApplicationWindow.h"
#include "app/GraphDialogs.h"
#include "dialogs/UserSettings.h"
#include "core/AssociationMark.h"
#include "core/Project.h"
#include "matrix/ImageFileSize.h"
#include "matrix/Matrix.h"
#include "matrix/future_Matrix.h"
#include "plot2d/CurveLayout.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "plot2d/ScaleDraw.h"
#include "table/Table.h"
#include "widgets/MessageBoxHook.h"
#include "widgets/WaitCursor.h"
#include "widgets/Workspace.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <qwt_plot.h>

#include <algorithm>
#include <new>

namespace {

//! Pies, histograms and box plots take any column, without an X column to plot against.
bool plotsColumnsAlone(int style)
{
    // Both the selection check and the choice of columns ask this. A style added here skips the
    // test for X and Y columns and is plotted from the whole column selection instead of the Y
    // columns.
    return style == Graph::Pie || style == Graph::Histogram || style == Graph::Box;
}

//! A graph window without layers, which goes for good once it is closed for good.
MultiLayer *emptyGraphWindow()
{
    auto *window = new MultiLayer(QString());
    // Qt deletes the window once a close is accepted, so a pointer kept beyond that point dangles.
    window->setAttribute(Qt::WA_DeleteOnClose);
    return window;
}

//! One curve description, "table: x(X), y(Y)" with an optional ", e(xErr)" or ", e(yErr)",
//! taken apart into the table's name and the columns' short names.
struct CurveDescription {
    // The text must carry the colon and the marks of X and Y, as the searches are not checked.
    // With "T: A(X), B(Y)" the colon is at 1 and the X mark at 4, which gives "A"; the comma is at
    // 7 and the Y mark at 10, which gives "B".
    explicit CurveDescription(const QString &text)
    {
        const int colon = text.indexOf(QLatin1Char(':'));
        table = text.left(colon);
        const int xEnd = text.indexOf(AssociationMark::x);
        x = between(text, colon, xEnd);
        // The comma is searched for from the X mark on, so a comma within the name of the X column
        // does not cut the Y name short.
        const int yEnd = text.indexOf(AssociationMark::y);
        y = between(text, text.indexOf(QLatin1Char(','), xEnd), yEnd);
        // The error column is the third name, after the first comma behind the Y mark. Were both
        // error marks present, the one of Y would be taken. With neither, errorDirection stays -1
        // and the text describes a data curve.
        if (text.contains(AssociationMark::yErr) || text.contains(AssociationMark::xErr)) {
            errorDirection = text.contains(AssociationMark::yErr) ? 1 : 0;
            error = between(
                text, text.indexOf(QLatin1Char(','), yEnd),
                text.indexOf(errorDirection == 1 ? AssociationMark::yErr : AssociationMark::xErr));
        }
    }

    //! The text from two characters after \a separator, which skips ", " or ": ", up to \a end.
    static QString between(const QString &text, int separator, int end)
    {
        // For a separator at 1 and an end at 4 this is mid(3, 1): one character, from the first
        // one after the blank.
        return text.mid(separator + 2, end - separator - 2);
    }

    bool isErrorBars() const { return errorDirection >= 0; }
    // Joins the names as the layer's curve calls take them: table "T" and column "A" give "T_A".
    QString fullName(const QString &column) const { return table + QLatin1Char('_') + column; }

    QString table;
    QString x;
    QString y;
    // Set only along with an errorDirection of 0 or 1.
    QString error;
    //! 0 for errors of X, 1 for errors of Y, -1 for a data curve.
    int errorDirection = -1;
};

} // namespace

// GraphDialogs makes itself a QObject child of the main window, which deletes it; this class
// therefore keeps a plain pointer and must not delete it.
GraphCommands::GraphCommands(ApplicationWindow *main, UserSettings &settings,
                             Plot3DCommands *plot3D)
    : m_main(main), m_settings(settings), m_dialogs(new GraphDialogs(main, plot3D))
{ }

Table *GraphCommands::activeTable() const
{
    // The cast gives null for no window as well as for a window of another kind, so callers need a
    // single test.
    return qobject_cast<Table *>(m_main->workspace()->activeProjectWindow());
}

void GraphCommands::plotSelectedRows(Table *table, const QStringList &columns, int style)
{
    // The rows go over as one start and one end, which cannot express gaps between selected rows.
    multilayerPlot(table, columns, style, table->firstSelectedRow(), table->lastSelectedRow());
}

// Call this once the layers are in place: the list is taken at the start, and a layer added
// afterwards gets neither the flags nor a place in the arrangement.
void GraphCommands::layOutNewLayers(MultiLayer *window) const
{
    const QList<Graph *> layers = window->layerList();
    // While the arrangement sizes them they follow it, their fonts as they are.
    for (Graph *layer : layers) {
        layer->setAutoscaleFonts(false);
        layer->setIgnoreResizeEvents(false);
    }
    window->arrangeLayers(false, false);
    window->adjustSize();
    // Now the settings apply again. The second flag is the opposite of its setting: with
    // autoResizeLayers on, resize events are not ignored.
    for (Graph *layer : layers) {
        layer->setAutoscaleFonts(m_settings.plot2DSettings.autoScaleFonts);
        layer->setIgnoreResizeEvents(!m_settings.plot2DSettings.autoResizeLayers);
    }
}

bool GraphCommands::checkSelectionFor2DPlot(Table *table, int style) const
{
    // Takes the message of the first rule broken. Still empty at the end it means the selection is
    // accepted, so a refusal must never have an empty text.
    QString refusal;
    if (plotsColumnsAlone(style)) {
        if (table->selectedColumns().isEmpty())
            refusal = tr("Please select a column to plot!");
    } else {
        // Exactly one X, at least one Y and no Z column pass. Two X and one Y get past the first
        // test and fail the second; one X, two Y and one Z fail the third.
        const int xColumns = table->selectedColumnCount(Kelvaro::X);
        if (xColumns == 0 || table->selectedColumnCount(Kelvaro::Y) == 0)
            refusal = tr("Please select a X & Y column to plot!");
        else if (xColumns > 1)
            refusal = tr("You can only select one X column for this operation!");
        else if (table->selectedColumnCount(Kelvaro::Z) > 0)
            refusal = tr("Please dont select Z column for this operation!");
    }
    if (refusal.isEmpty())
        return true;
    MessageBoxHook::show(QMessageBox::Warning, m_main, tr("Error"), refusal);
    return false;
}

void GraphCommands::selectPlotType(int style)
{
    // The active window decides what a plot type means: a worksheet gives a new graph window,
    // while a graph window has a curve it already holds changed. Other windows, or none, match
    // neither cast and nothing happens.
    MyWidget *window = m_main->workspace()->activeProjectWindow();
    if (auto *table = qobject_cast<Table *>(window)) {
        if (!checkSelectionFor2DPlot(table, style))
            return;
        // Error columns go with the Y columns, to become their error bars.
        plotSelectedRows(table,
                         plotsColumnsAlone(style) ? table->selectedColumns()
                                                  : table->drawableColumnSelection(),
                         style);
    } else if (auto *plot = qobject_cast<MultiLayer *>(window)) {
        // Curves count from 0, so with three of them the last, number 2, changes its type. The
        // test for a positive count keeps -1 from being passed for an empty layer.
        Graph *layer = plot->activeGraph();
        if (layer && layer->curves() > 0)
            layer->setCurveType(layer->curves() - 1, style);
    }
}

// Neither the selection nor the table pointer is checked here; callers do that first. The row
// range is handed on to insertCurvesList() as it comes.
MultiLayer *GraphCommands::multilayerPlot(Table *table, const QStringList &columns, int style,
                                          int startRow, int endRow)
{
    const WaitCursor waitCursor;
    MultiLayer *plot = emptyGraphWindow();
    Graph *layer = plot->addLayer();
    layer->insertCurvesList(table, columns, style, m_settings.plot2DSettings.defaultCurveLineWidth,
                            m_settings.plot2DSettings.defaultSymbolSize, startRow, endRow);
    // After the curves, so that a pie keeps the axes it needs none of, and the axes fit the
    // data whatever the autoscale setting; before the legend, which takes the text defaults.
    m_main->setPreferences(layer);
    initMultilayerPlot(plot, m_main->makeUniqueWindowName(tr("Graph")));
    polishGraph(layer, style);
    layer->newLegend();
    // Arranged directly rather than through layOutNewLayers(), so the layer's font scaling and
    // resize flags stay as they are at this point.
    plot->arrangeLayers(false, false);
    m_main->customMenu(plot);
    emit m_main->modified();
    return plot;
}

MultiLayer *GraphCommands::multilayerPlot(int columns, int rows, int style)
{
    Table *table = activeTable();
    if (!table || !checkSelectionFor2DPlot(table, style))
        return nullptr;
    const WaitCursor waitCursor;
    // A layer is made for each name in this list, so it takes the Y columns alone, where
    // selectPlotType() uses a list that has the error columns too.
    const QStringList plotted =
        plotsColumnsAlone(style) ? table->selectedColumns() : table->selectedYColumns();
    // A negative row count asks for as many rows as there are plotted columns: one grid column, -1
    // rows and three plotted columns become three rows with a layer each.
    if (rows < 0)
        rows = plotted.size();

    MultiLayer *plot = emptyGraphWindow();
    initMultilayerPlot(plot, m_main->makeUniqueWindowName(tr("Graph")));
    // The grid limits the layers: five plotted columns in a grid of two by two give four layers
    // and the fifth is left out, while three give three layers.
    const int layers = std::min(int(plotted.size()), columns * rows);
    for (int i = 0; i < layers; ++i) {
        Graph *layer = plot->addLayer();
        // Each layer gets a single column and no row range, so the defaults of insertCurvesList()
        // decide the rows, not the worksheet's row selection.
        layer->insertCurvesList(table, {plotted.at(i)}, style,
                                m_settings.plot2DSettings.defaultCurveLineWidth,
                                m_settings.plot2DSettings.defaultSymbolSize);
        m_main->setPreferences(layer);
        layer->newLegend();
        polishGraph(layer, style);
    }
    plot->setRows(rows);
    plot->setCols(columns);
    layOutNewLayers(plot);
    m_main->customMenu(plot);
    emit m_main->modified();
    return plot;
}

void GraphCommands::plotLayers(int columns, int rows)
{
    multilayerPlot(columns, rows, m_settings.plot2DSettings.defaultCurveStyle);
}

void GraphCommands::plotPie()
{
    Table *table = activeTable();
    if (!table)
        return;
    // Stricter than checkSelectionFor2DPlot(), which accepts several columns for a pie: both none
    // and two are refused here. This command also asks for an X column, which selectPlotType()
    // does not for the same style.
    if (table->selectedColumns().size() != 1) {
        MessageBoxHook::show(QMessageBox::Warning, m_main, tr("Plot error"),
                             tr("You must select exactly one column for plotting!"));
    } else if (table->noXColumn()) {
        MessageBoxHook::show(QMessageBox::Critical, nullptr, tr("Error"),
                             tr("Please set a default X column for this table, first!"));
    } else {
        plotSelectedRows(table, table->selectedColumns(), Graph::Pie);
    }
}

void GraphCommands::plotVectors(int style)
{
    Table *table = activeTable();
    if (!table || !checkSelectionFor2DPlot(table, style))
        return;
    const QStringList columns = table->selectedColumns();
    // For a style plotted against X, the check above has already ensured exactly one X, at least
    // one Y and no Z column. The count is tested separately because that check sets no upper limit
    // on Y columns.
    if (columns.size() == 4)
        plotSelectedRows(table, columns, style);
    else
        MessageBoxHook::show(QMessageBox::Warning, m_main, tr("Error"),
                             tr("Please select four columns for this operation!"));
}

MultiLayer *GraphCommands::newWrksheetPlot(const QString &name, const QString &label,
                                           const QList<Column *> &columns)
{
    Table *table = m_main->newTable(name, label, columns);
    // The columns passed in must include one named "intensity". Its full name is built from the
    // table's own name, so that it fits whatever name the table ended up with.
    MultiLayer *plot =
        multilayerPlot(table, {table->name() + QStringLiteral("_intensity")}, Graph::Line, 0, -1);
    // Used without a null test, relying on multilayerPlot() having just added a layer.
    Graph *layer = plot->activeGraph();
    layer->setTitle(QString());
    layer->setXAxisTitle(tr("pixels"));
    layer->setYAxisTitle(tr("pixel intensity (a.u.)"));
    return plot;
}

MultiLayer *GraphCommands::multilayerPlot(const QString &caption)
{
    // Gives a registered window without layers, which callers fill and arrange themselves. The
    // caption is copied before the replacement, as replace() changes the string it is called on:
    // "my_plot" becomes "my-plot".
    MultiLayer *plot = emptyGraphWindow();
    // "_" parts a worksheet's name from a column's in full column names.
    initMultilayerPlot(plot, QString(caption).replace(QLatin1Char('_'), QLatin1Char('-')));
    return plot;
}

MultiLayer *GraphCommands::newGraph(const QString &caption)
{
    MultiLayer *plot = multilayerPlot(m_main->makeUniqueWindowName(caption));
    Graph *layer = plot->addLayer();
    m_main->setPreferences(layer);
    layer->newLegend();
    // The arrangement reports the window changed, which marks the project modified.
    layOutNewLayers(plot);
    m_main->customMenu(plot);
    return plot;
}

void GraphCommands::initMultilayerPlot(MultiLayer *window, const QString &name)
{
    // The windows made by emptyGraphWindow() pass through here once, whether they already have a
    // layer or get theirs later.
    m_main->initBareMultilayerPlot(window, name);
    window->setNormal();
    window->setFocus();
}

void GraphCommands::polishGraph(Graph *layer, int style)
{
    if (style == Graph::VerticalBars || style == Graph::HorizontalBars
        || style == Graph::Histogram) {
        // One entry for each of the plot's four axes.
        const QList<int> outward{ScaleDraw::Out, ScaleDraw::Out, ScaleDraw::Out, ScaleDraw::Out};
        layer->setMajorTicksType(outward);
        layer->setMinorTicksType(outward);
    }
    if (style == Graph::HorizontalBars) {
        layer->setAxisTitle(QwtPlot::yLeft, tr("Y Axis Title"));
        layer->setAxisTitle(QwtPlot::yRight, tr("X Axis Title"));
    }
}

bool GraphCommands::newFunctionPlot(int type, const QStringList &formulas, const QString &var,
                                    const QList<double> &ranges, int points)
{
    MultiLayer *plot = m_main->newGraph(tr("Graph"));
    // False tells that the curve was not added; the new window stays. The formulas reach
    // updateFunctionLists() only after the curve was accepted.
    if (!plot->activeGraph()->addFunctionCurve(m_main, type, formulas, var, ranges, points))
        return false;
    m_main->updateFunctionLists(type, formulas);
    return true;
}

MultiLayer *GraphCommands::multilayerPlot(const QStringList &curves)
{
    const WaitCursor waitCursor;
    MultiLayer *plot = multilayerPlot(m_main->makeUniqueWindowName(tr("Graph")));
    Graph *layer = plot->addLayer();
    // Set before the curves are inserted, unlike in the worksheet overload, so the line width and
    // symbol size are applied to each data curve below.
    m_main->setPreferences(layer);
    const int style = m_settings.plot2DSettings.defaultCurveStyle;
    polishGraph(layer, style);

    // All texts are taken apart before any curve is drawn, because the layout of even the first
    // curve depends on the number of data curves.
    QList<CurveDescription> descriptions;
    for (const QString &text : curves)
        descriptions << CurveDescription(text);
    const int errorDescriptions =
        int(std::count_if(descriptions.cbegin(), descriptions.cend(),
                          [](const CurveDescription &d) { return d.isErrorBars(); }));
    for (const CurveDescription &description : descriptions) {
        // The plot wizard names only existing worksheets; a vanished one plots nothing.
        Table *table = m_main->table(description.table);
        if (!table)
            continue;
        const QString xName = description.fullName(description.x);
        const QString yName = description.fullName(description.y);
        if (description.isErrorBars()) {
            // Bars need the data curve of their columns, described before them.
            layer->addErrorBars(xName, yName, table, description.fullName(description.error),
                                description.errorDirection);
        } else if (layer->insertCurve(table, xName, yName, style)) {
            // The second argument is the number of data curves described: a curve and its error
            // bars are two descriptions, of which one is for errors, which leaves 1.
            CurveLayout layout =
                layer->initCurveLayout(style, int(descriptions.size()) - errorDescriptions);
            layout.lineWidth = m_settings.plot2DSettings.defaultCurveLineWidth;
            layout.symbolSize = m_settings.plot2DSettings.defaultSymbolSize;
            // The curve just inserted is the last one. Its layout has to be applied before the
            // next insertion, when curves() - 1 means another curve.
            layer->updateCurveLayout(layer->curves() - 1, &layout);
        }
    }
    layer->newLegend();
    layer->updatePlot();
    // Fitting the layer to the window must not scale its fonts down from the layer's first size.
    layOutNewLayers(plot);
    m_main->customMenu(plot);
    emit m_main->modified();
    return plot;
}

MultiLayer *GraphCommands::plotSpectrogram(Matrix *matrix, int type)
{
    if (!matrix)
        return nullptr;
    const WaitCursor waitCursor;
    MultiLayer *plot = multilayerPlot(m_main->makeUniqueWindowName(tr("Graph")));
    Graph *layer = plot->addLayer();
    m_main->setPreferences(layer);
    layer->plotSpectrogram(matrix, type);
    layOutNewLayers(plot);
    emit m_main->modified();
    return plot;
}

void GraphCommands::plotActiveMatrix(int type)
{
    // The cast gives null unless a matrix is active, and plotSpectrogram() returns at once for
    // null.
    plotSpectrogram(qobject_cast<Matrix *>(m_main->workspace()->activeProjectWindow()), type);
}

void GraphCommands::loadImage()
{
    const QString fileName = QFileDialog::getOpenFileName(
        m_main, tr("Load image from file"), m_settings.imagesDirPath, imageFilesFilter());
    if (fileName.isEmpty())
        return;
    m_main->loadImage(fileName);
    // Remembered whether or not the picture could be shown. importImage() starts its file dialog
    // in the same folder.
    m_settings.imagesDirPath = QFileInfo(fileName).absolutePath();
}

// The picture is read here merely to test it; the layer is later given the file name, not these
// pixels.
MultiLayer *GraphCommands::loadImage(const QString &fileName)
{
    // A graph window around a picture that cannot be shown would be an empty frame.
    if (QImageReader(fileName).read().isNull()) {
        MessageBoxHook::show(QMessageBox::Warning, m_main, tr("Error"),
                             tr("Could not read the image file <p><b> %1 </b>").arg(fileName));
        return nullptr;
    }
    WaitCursor wait;
    MultiLayer *plot = emptyGraphWindow();
    initMultilayerPlot(plot, m_main->makeUniqueWindowName(tr("Graph")));
    plot->setWindowLabel(fileName);
    plot->setCaptionPolicy(MyWidget::Both);
    m_main->setListViewLabel(plot->name(), fileName);
    plot->setNormal();
    // The layer takes the window's size as it is now, so whatever changes that size belongs above
    // this line.
    Graph *layer = plot->addLayer(0, 0, plot->width(), plot->height());
    layer->setTitle(QString());
    layer->enableAxes(QVector<bool>(4, false));
    layer->removeLegend();
    // Lets the layer follow the window's size, whatever autoResizeLayers says.
    layer->setIgnoreResizeEvents(false);
    layer->addImage(fileName);
    return plot;
}

Matrix *GraphCommands::importImage()
{
    const QString fileName = QFileDialog::getOpenFileName(
        m_main, tr("Import image from file"), m_settings.imagesDirPath, imageFilesFilter());
    if (fileName.isEmpty())
        return nullptr;
    m_settings.imagesDirPath = QFileInfo(fileName).absolutePath();
    // Null reaches the caller after a cancelled file dialog as well as after a failed import; the
    // failure has been told to the user by then.
    return importImage(fileName);
}

Matrix *GraphCommands::importImage(const QString &fileName)
{
    // The header tells the size: an image that no matrix could hold, or that its file cannot
    // hold, is refused before its pixels take any memory or time. A format that does not
    // tell is read, and the matrix checks its size then.
    QImageReader reader(fileName);
    const QString refusal = ImageFileSize::refusal(reader, fileName);
    if (!refusal.isEmpty()) {
        MessageBoxHook::show(QMessageBox::Critical, m_main, tr("Error importing image"), refusal);
        return nullptr;
    }
    // Declared outside the try block and null until an import succeeds. If memory runs out midway
    // the assignment never happens, so the one test below covers an unreadable image, a refused
    // matrix and a failed allocation.
    Matrix *matrix = nullptr;
    try {
        const QImage image = reader.read();
        matrix = image.isNull() ? nullptr : Matrix::fromImage(image, m_main->scriptingEnv());
    } catch (const std::bad_alloc &) {
        // Told as any image that could not be read: nothing of it is left.
    }
    if (!matrix) {
        MessageBoxHook::show(QMessageBox::Critical, m_main, tr("Error importing image"),
                             tr("Import of image '%1' failed").arg(fileName));
        return nullptr;
    }
    matrix->setName(m_main->makeUniqueWindowName(tr("Matrix")));
    // The project is given what matrix() returns, while the caller gets the Matrix itself, named
    // beforehand.
    m_main->project()->addChild(matrix->matrix());
    return matrix;
}

// All formats together first, then one of each, in the reader's order; the filter ends with
// ";;".
QString GraphCommands::imageFilesFilter()
{
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    QString all;
    QString each;
    for (const QByteArray &format : formats) {
        // With the formats bmp and png the result is "Images ( *.bmp  *.png );; *.bmp;; *.png;;":
        // one entry for both, then one for each.
        const QString pattern = QStringLiteral(" *.") + QString::fromLatin1(format);
        all += pattern + QLatin1Char(' ');
        each += pattern + QStringLiteral(";;");
    }
    return tr("Images") + QStringLiteral(" (") + all + QStringLiteral(");;") + each;
}
